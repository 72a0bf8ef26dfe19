// The maxima of a routed case that its routing keeps up to date step by step, looked up once
// before the loop: the direct and the table routing keep the same ones.
#pragma once

#include <algorithm>

#include "core/model/model.h"

namespace kelvo {

struct CaseMaxima {
    double* vMax = nullptr;      // CaseVMax: storage (m3)
    double* qoMax = nullptr;     // CaseQoMax: discharge downstream (m3/s)
    double* hMax = nullptr;      // CaseHMax: level (m)
    double* qohorMax = nullptr;  // CaseQohorMax: discharge downstream beside infiltration (m3/s)
    double* qsMax = nullptr;     // CaseQsMax: infiltration (m3/s)
    double* fMax = nullptr;      // CaseFMax: water surface (m2)

    static CaseMaxima Of(Model& m, int st, int p, int c)
    {
        return {&m.CaseVMax(st, p, c), &m.CaseQoMax(st, p, c), &m.CaseHMax(st, p, c),
                &m.CaseQohorMax(st, p, c), &m.CaseQsMax(st, p, c), &m.CaseFMax(st, p, c)};
    }

    // A step's storage, downstream discharge and level; with `infiltrating` (an outlet mix with
    // infiltration facilities) its downstream discharge beside the infiltration and the infiltration.
    void keep(double storage, double down, double level, bool infiltrating, double infiltration) const
    {
        *vMax = std::max(*vMax, storage);
        *qoMax = std::max(*qoMax, down);
        *hMax = std::max(*hMax, level);
        if (infiltrating) {
            *qohorMax = std::max(*qohorMax, down);
            *qsMax = std::max(*qsMax, infiltration);
        }
    }
};

}  // namespace kelvo
