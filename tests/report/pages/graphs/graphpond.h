// The small routed pond of the time-table pages with what the result graphs read besides: one
// section case of 30 steps of 5 minutes, a hyetograph of 15 blocks of 10 minutes, the pond's
// bottom at 10 m, its HWL at 11 m, Qc 1 m3/s, an emptying time of 3 hours.
#pragma once

#include "core/model/model.h"
#include "tests/report/pages/main/routingfixture.h"
#include "tests/report/pages/main/twotankfixture.h"

namespace kelvo::testing {

// What the result graphs read besides the routing results.
inline void FillGraphValues(Model& m)
{
    m.CaseStepCount(1, 1, 1) = 30;
    m.RainStepCount = 15;
    m.LevelTableRowCount(1, 1) = 1;
    m.HvPitchH(1, 1, 1) = 10;
    m.OutletEntryLevel(1, 1, 3) = 11;  // the spillway of the two facilities: the HWL
    m.CaseHMax(1, 1, 1) = 10.85;
    m.CaseQoMax(1, 1, 1) = 0.75;
    m.AllowableQc(1, 1) = 1.0f;
    m.PondEmptyTimeMax(1, 1) = 180;
    m.PeakRain = 15;
    m.PeakOutflow = 0.75;
    m.SectionQOverMark(1, 1, 1) = "    ";
    m.SectionHOverMark(1, 1, 1) = "    ";
    m.FineRoundFactor = 10000;
    m.RoundFactor4 = 10000;
    m.PrintLoopLimit = 4;
    m.StageCount = 1;
    m.PrintPondSelect(1, 1) = kYesCode;
}

inline void FillGraphPond(Model& m)
{
    FillRoutingFixture(m, {});
    FillGraphValues(m);
}

// The graph pond with two chosen cases of 30 steps, case c peaking at qo0 + dq·c m3/s and h0 + dh·c m,
// neither over its limits.
inline void FillTwoCaseGraphPond(Model& m, double qo0, double dq, double h0, double dh)
{
    FillGraphPond(m);
    m.SectionCaseCount(1, 1) = 2;
    m.OrificeCaseMode = kPrintEveryCase;
    for (auto* t : {&m.CaseQoMax, &m.CaseHMax}) t->growLast(2);
    m.CaseStepCount.growLast(2);
    for (int c = 1; c <= 2; ++c) {
        m.CaseSelect(1, 1, c) = kYesCode;
        m.CaseStepCount(1, 1, c) = 30;
        m.CaseQoMax(1, 1, c) = qo0 + dq * c;
        m.CaseHMax(1, 1, c) = h0 + dh * c;
        m.SectionQOverMark(1, 1, c) = "    ";
        m.SectionHOverMark(1, 1, c) = "    ";
    }
}

// The two-tank pond of the two-tank pages (twotankfixture.h) with the same graph values: its inflow
// tank's orifice □0.300×0.300 and overflow weir, its regulating pond's flap gate □0.300×0.300 and
// the weir from the tank.
inline void FillTwoTankGraphPond(Model& m)
{
    FillTwoTankFixture(m, {});
    FillGraphValues(m);
}

}  // namespace kelvo::testing
