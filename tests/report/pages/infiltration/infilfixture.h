// A pond for the infiltration facilities' pages: the current pond (1, 1) of a one-pond network under
// the infiltration guideline, with infiltration facilities in its report and routing copies (equal
// dimensions, so that FindSameFacility finds them) with their positions in both, their Qd texts,
// and the unit design tool's tables filled by hand.
#pragma once

#include <string>
#include <vector>

#include "core/model/model.h"
#include "tests/report/pages/main/pagefixture.h"

namespace kelvo::testing {

// One facility of the fixture pond.
struct InfilFacility {
    int16_t kind = kOutletTrench;
    float d = 1.0f, w = 0.5f, lenN = 30.0f, c1 = 0.0f;  // DL, BL, LenN (trench L, basin N), C1 (basin L)
    int position = 1;
    int addHead = 1;
    float cw = 0.9f, cm = 0.9f;
};

// The pond (1, 1) with `facilities` 1..n and a rectangular weir as its spillway (n + 1).
inline void InfilPond(Model& m, const std::vector<InfilFacility>& facilities)
{
    SetUpNetwork(m, {1});
    m.CurStage = m.CurPond = 1;
    m.GuidelineInfiltration = 2;
    const int n = static_cast<int>(facilities.size());
    m.OutletFacilityCount(1, 1) = static_cast<int16_t>(n);
    for (int k = 1; k <= n; ++k) {
        const InfilFacility& f = facilities[static_cast<std::size_t>(k - 1)];
        m.OutletRepShape(1, 1, k, 1) = m.OutletRtShape(1, 1, k, 1) = f.kind;
        m.OutletRepDL(1, 1, k, 1) = m.OutletRtDL(1, 1, k, 1) = f.d;
        m.OutletRepBL(1, 1, k, 1) = m.OutletRtBL(1, 1, k, 1) = f.w;
        m.OutletRepLenN(1, 1, k, 1) = m.OutletRtLenN(1, 1, k, 1) = f.lenN;
        m.OutletRepC1(1, 1, k, 1) = f.c1;
        m.OutletRtC1(1, 1, k, 1) = f.c1;
        m.OutletRepC2(1, 1, k, 1) = 0.036f;
        m.OutletRepM2(1, 1, k, 1) = 40;
        m.OutletRepCw(1, 1, k, 1) = f.cw;
        m.OutletRepCm(1, 1, k, 1) = f.cm;
        m.OutletRepInfilPos(1, 1, k, 1) = m.OutletRtInfilPos(1, 1, k, 1) = f.position;
        m.OutletRepAddHead(1, 1, k, 1) = m.OutletRtAddHead(1, 1, k, 1) = f.addHead;
        m.OutletPrintLevel(1, 1, k, 1) = 10.5 + k;
        m.OutletQdText(1, 1, k) = "0.036×4.440×0.9×0.9×" + std::to_string(k) + "0.0/3600@ =0.00" + std::to_string(k) +
                                  "0000(m3/s)";
    }
    m.OutletRepShape(1, 1, n + 1, 1) = kOutletRectWeir;
    m.OutletPrintLevel(1, 1, n + 1, 1) = 13.0;
}

// The unit design tool's tables of kinds 1 (trench) and 3 (rectangular basin): every position of
// kind 1 the trench D 1, W 0.6, R 0.15, porosity 40 (position 3 D 1.5, W 0.8); kind 3 positions 1
// and 3 a square basin 1.2 × 1.2 m, D 1, R 0.6, D2 0.9, position 2 (bottom) W 1.5, L 3.0; Cw and
// Cm 0.9.
inline void TaniTables(Model& m)
{
    for (int p = 1; p <= 5; ++p) {
        m.TaniD(1, p) = 1.0f, m.TaniW(1, p) = 0.6f, m.TaniR1(1, p) = 0.15f, m.TaniPorosity(1, p) = 40;
        m.TaniCw(1, p) = m.TaniCm(1, p) = 0.9f;
    }
    m.TaniD(1, 3) = 1.5f, m.TaniW(1, 3) = 0.8f;
    for (int p = 1; p <= 3; ++p) {
        m.TaniD(3, p) = 1.0f, m.TaniW(3, p) = 1.2f, m.TaniL(3, p) = 1.2f, m.TaniR1(3, p) = 0.6f;
        m.TaniD2(3, p) = 0.9f, m.TaniPorosity(3, p) = 40;
        m.TaniCw(3, p) = m.TaniCm(3, p) = 0.9f;
    }
    m.TaniW(3, 2) = 1.5f, m.TaniL(3, 2) = 3.0f;
}

}  // namespace kelvo::testing
