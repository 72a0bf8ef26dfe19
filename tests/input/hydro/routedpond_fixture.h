// The hydrograph output's tests' pond: a routed pond with the facilities and cases they ask for.
#pragma once

#include <string>
#include <vector>

#include "core/model/model.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui::hydrotest {

// One single-tank pond of `n` facilities (kinds given) and `cases` cases, routed: each case's
// outflow of facility j at step i is j × 0.1 + i × 0.01, each case 60 minutes until empty
// (case c: 60 + 10 (c − 1)).
inline void RoutedPond(Model& m, std::vector<int> kinds, int cases, const std::string& dataFile = "")
{
    fixture::OneStageOfPonds(m);
    const int n = static_cast<int>(kinds.size()) - 1;  // the last kind is the spillway's
    const int steps = 12;
    m.JobKind = kJobHydroOut;
    m.AutoHydroCalc = kHydroCalculated;
    m.PondKind(1, 1) = kPondKindSingle;
    m.PondType(1, 1) = kPondTypeRegulatingStorage;
    m.AutoCalcMode(1, 1) = kAutoCalcNone;
    m.OutletFacilityCount(1, 1) = static_cast<int16_t>(n);
    m.SectionCaseCount(1, 1) = static_cast<int16_t>(cases);
    m.PondName(1, 1) = "A池";
    m.FlowFormat = "###0.000";
    m.LevelFormat = "###0.000";
    m.AllowableQc(1, 1) = 0.5f;
    m.RoutingResultStep = 10;
    m.DeltaT = 10;
    m.RoundFactor4 = 10000;
    m.RainDurationMin = 120;
    m.DataFileName = dataFile;
    m.PondFilePath(1, 1) = dataFile;
    for (auto* t : {&m.CaseQoMax, &m.CaseHMax, &m.CaseVMax, &m.CaseQsMax}) t->growLast(5);
    m.OutletEntryLevel(1, 1, n + 1) = 12.5;
    m.HvEnteredTopRow(1, 1) = 3;
    m.HvPitchV(1, 1, 3) = 5000;
    m.RoutingResultTable.redim({n + 5, steps, std::max(cases, 1)});
    for (int c = 1; c <= std::max(cases, 1); ++c) {
        m.CaseEndTime(1, 1, c) = 60.0f + 10.0f * static_cast<float>(c - 1);
        m.CaseQoMax(1, 1, c) = 0.25 * c;
        m.CaseHMax(1, 1, c) = 10 + c;
        m.CaseVMax(1, 1, c) = 1000.0 * c;
        for (int k = 1; k <= n + 1; ++k) m.OutletRtShape(1, 1, k, c) = static_cast<int16_t>(kinds[k - 1]);
        for (int i = 1; i <= steps; ++i)
            for (int j = 1; j <= n + 1; ++j) m.RoutingResultTable(j, i, c) = j * 0.1 + i * 0.01;
    }
}

}  // namespace kelvo::gui::hydrotest
