#include "tests/routing/pond_fixture.h"

#include <cstddef>

#include "core/model/modelalloc.h"

namespace kelvo::fixture {

void SizeOnePond(Model& m)
{
    m.StageCount = 1;
    m.MaxPondsPerStage = 1;
    ModelAlloc(m);
    m.CurStage = 1;
    m.CurPond = 1;
    m.CurSectionCase = 1;
}

void SetEndlessRun(Model& m, float dt, int32_t steps, int pond)
{
    m.RoutingOption = kRoutingDirect;
    m.FlowRoundFactor = 10000.0f;
    m.RoundFactor4 = 10000.0f;
    m.DeltaT = dt;
    m.RoutingResultStep = dt;
    m.RainDurationMin = 1.0e9f;  // the rain never ends: no stop test
    m.RainEndStep = steps + 1;
    m.CalcCutoffCode = 1;
    m.GuidelineInfiltration = kGuidelineSimpleSheet;
    m.CircularOrificeCalc = kCircularAsSquare;
    m.PondType(1, pond) = kPondTypeRegulatingStorage;
    m.HyetoShape(1, pond) = kHyetoShapeFront;
    m.HvInputMode(1, pond) = kHvLevelArea;
}

void SetSingleTankDesign(Model& m, int pond)
{
    m.RiverConditions = kRiverConditionsOff;
    m.PeakCutStd = kPeakCutGeneral;
    m.PondKind(1, pond) = kPondKindSingle;
    m.PeakCutMethod(1, pond) = kPeakCutGeneral;
    m.AllowableQc(1, pond) = 100.0f;
    m.RiverLevelInfluence(1, pond) = kNoCode;
    m.PondFacilityClass(1, pond) = kFacilityClassStorage;
}

void FillUsedTable(Model& m, const std::vector<Row>& rows)
{
    const int n = static_cast<int>(rows.size());
    m.HvUsedH.growLast(n);
    m.HvUsedA.growLast(n);
    m.HvUsedV.growLast(n);
    for (int r = 1; r <= n; ++r) {
        const Row& row = rows[static_cast<std::size_t>(r - 1)];
        m.HvUsedH(1, 1, r) = row.h;
        m.HvUsedA(1, 1, r) = row.a;
        m.HvUsedV(1, 1, r) = row.v;
    }
    m.HvUsedRowCount(1, 1) = static_cast<int16_t>(n);
}

void FillRefinedTable(Model& m, const std::vector<Row>& rows)
{
    const int n = static_cast<int>(rows.size());
    m.HvPitchH.growLast(n);
    m.HvPitchA.growLast(n);
    m.HvPitchV.growLast(n);
    for (int r = 1; r <= n; ++r) {
        const Row& row = rows[static_cast<std::size_t>(r - 1)];
        m.HvPitchH(1, 1, r) = row.h;
        m.HvPitchA(1, 1, r) = row.a;
        m.HvPitchV(1, 1, r) = row.v;
    }
    m.LevelTableRowCount(1, 1) = static_cast<int16_t>(n);
}

void SetRoutingSlot(Model& m, int slot, int16_t kind, double level, float bl, float dl, double c1, float c2, int c)
{
    m.OutletRtShape(1, 1, slot, c) = kind;
    m.OutletRtLevel(1, 1, slot, c) = level;
    m.OutletPrintLevel(1, 1, slot, c) = level;
    m.OutletEntryLevel(1, 1, slot) = level;
    m.OutletRtBL(1, 1, slot, c) = bl;
    m.OutletRtDL(1, 1, slot, c) = dl;
    m.OutletRtC1(1, 1, slot, c) = c1;
    m.OutletRtC2(1, 1, slot, c) = c2;
}

void SizeResultTables(Model& m, int columns, int steps, int cases)
{
    m.ResLevel.redim({steps, cases});
    m.ResStorage.redim({steps, cases});
    m.ResArea.redim({steps, cases});
    m.ResInflow.redim({steps, cases});
    m.RoutingResultTable.redim({columns, steps, cases});
}

void GrowCaseMaxima(Model& m, int cases)
{
    for (auto* t : {&m.CaseQoMax, &m.CaseQohorMax, &m.CaseQsMax, &m.CaseHMax, &m.CaseFMax, &m.CaseVMax}) {
        t->growLast(cases);
    }
}

}  // namespace kelvo::fixture
