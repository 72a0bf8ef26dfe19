// Small helpers of the unit design infiltration tests: one cell's dimensions at a time.
#pragma once

#include "core/model/toolrecords.h"

namespace kelvo::tanitest {

struct Dims {
    float w = 0, l = 0, d = 0, h = 0;
};

// Sets W, L, D and h of (kind, position).
inline void SetDims(UsuiTaniTool& t, int kind, int position, Dims dims)
{
    t.TaniW(kind, position) = dims.w;
    t.TaniL(kind, position) = dims.l;
    t.TaniD(kind, position) = dims.d;
    t.TaniH(kind, position) = dims.h;
}

// Sets Ko, Cw, Cm and the porosity (%) of (kind, position).
inline void SetSoil(UsuiTaniTool& t, int kind, int position, float ko, float cw = 0.9f, float cm = 0.9f, float porosity = 0)
{
    t.TaniKo(kind, position) = ko;
    t.TaniCw(kind, position) = cw;
    t.TaniCm(kind, position) = cm;
    t.TaniPorosity(kind, position) = porosity;
}

}  // namespace kelvo::tanitest
