/*
 * Builds small reference ponds by hand in a Model, writing to stage 1 and, for tables and slots,
 * to pond 1. Each builder sizes the model first, then enters settings, outlet slots,
 * level-area-volume tables and result tables, and finally generates an inflow series. Rows, slots
 * and steps count from 1, and a spillway takes the slot after the last counted facility. The
 * table-routed pond ends by computing its level-discharge table, which rests on what was entered
 * before it. The tables are shared state in the Model, so a setter called later overwrites what an
 * earlier one left.
 */
#include "tests/routing/pond_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/model/modelalloc.h"
#include "core/routing/hqtable.h"

namespace kelvo::fixture {

// The counts are set ahead of ModelAlloc because they give the size to allocate. The current
// indices are set after it, so they stand at 1 on return. Call this before any helper that writes
// to the model's arrays.
Model& SizeOnePond(Model& m)
{
    m.StageCount = 1;
    m.MaxPondsPerStage = 1;
    ModelAlloc(m);
    m.CurStage = 1;
    m.CurPond = 1;
    m.CurSectionCase = 1;
    return m;
}

void SetEndlessRun(Model& m, float dt, int32_t steps, int pond)
{
    m.RoutingOption = kRoutingDirect;
    m.FlowRoundFactor = 10000.0f;
    m.RoundFactor4 = 10000.0f;
    m.DeltaT = dt;
    m.RoutingResultStep = dt;
    m.RainDurationMin = 1.0e9f;  // the rain never ends: no stop test
    // One step past the last routed one, so with 400 steps the rain would end at step 401.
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
    // The peak cut reads 100 as no allowable discharge, so together with the general standard the
    // whole inflow enters the pond.
    m.AllowableQc(1, pond) = 100.0f;
    m.RiverLevelInfluence(1, pond) = kNoCode;
    m.PondFacilityClass(1, pond) = kFacilityClassStorage;
}

// Copies h, a and v as given, so the caller must keep the volumes consistent with the areas. The
// count goes to HvUsedRowCount; the Build functions set HvUsedRowCountBase instead, and this
// leaves that one alone. An empty list writes no row and sets the count to 0.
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
    // Readers go by this count, since the loop does not clear rows a longer table left beyond n.
    // It is 16 bits wide, so n must stay at or below 32767.
    m.LevelTableRowCount(1, 1) = static_cast<int16_t>(n);
}

void SetRoutingSlot(Model& m, int slot, int16_t kind, double level, float bl, float dl, double c1, float c2, int c)
{
    m.OutletRtShape(1, 1, slot, c) = kind;
    m.OutletRtLevel(1, 1, slot, c) = level;
    m.OutletPrintLevel(1, 1, slot, c) = level;
    // The entered level has no case index: when several cases set the same slot, the last call
    // decides it for all of them.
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
    // For n facilities the routing writes the slots' flows in columns 1 to n+1 (spillway last),
    // the total in n+2, infiltration in n+4 and downstream flow in n+5. So `columns` must be at
    // least n+5, for example 7 for two facilities.
    m.RoutingResultTable.redim({columns, steps, cases});
}

void GrowCaseMaxima(Model& m, int cases)
{
    for (auto* t : {&m.CaseQoMax, &m.CaseQohorMax, &m.CaseQsMax, &m.CaseHMax, &m.CaseFMax, &m.CaseVMax}) {
        t->growLast(cases);
    }
}

// Only makes room and sets the step count; the caller still fills the inflow and, where the river
// acts, its levels.
void SizePondSeries(Model& m, int steps, int pond)
{
    m.PondStepCount(1, pond) = steps;
    m.PondInflowSeries.growLast(steps);
    m.PondInfilSeries.growLast(steps);
    m.RiverLevelAtStep.growLast(steps);
    m.PondSummarySeries.growLast(steps);
    m.TankOverflowSeries.growLast(steps);
    m.TankReturnSeries.growLast(steps);
}

void SizeSearchTables(Model& m, int columns, int steps, int hqRows)
{
    SizeResultTables(m, columns, steps, 1);
    m.HqLevel.redim({1, hqRows});
    m.HqVolume.redim({1, hqRows});
    // The same `columns` serves this table and the routing result table, so pass the larger need:
    // BuildPrismaticPond gives them n+3 and n+5.
    m.HqDischarge.redim({1, 2, columns, hqRows});
    GrowCaseMaxima(m, 1);
}

// ---- the reference ponds -----------------------------------------------------------------------

namespace {
// Not exactly twice kPi, which carries fewer digits. Deriving one from the other would shift the
// last digits of the inflow series.
constexpr double kTwoPi = 6.283185307179586;
constexpr double kPi = 3.14159265358979;
}  // namespace

// Position decides the slot: the first entry goes to slot 1, and a spillway must come last.
// OutletFacilityCount is left to the caller and must not count the spillway. Slots beyond the set
// keep what they held.
void PutSlots(Model& m, const std::vector<PondSlot>& set)
{
    for (std::size_t i = 0; i < set.size(); ++i) {
        const PondSlot& f = set[i];
        const int slot = static_cast<int>(i) + 1;
        SetRoutingSlot(m, slot, f.kind, f.level, f.bl, f.dl, f.c1, f.c2);
        m.OutletRtM2(1, 1, slot, 1) = f.m2;
        m.OutletRtLenN(1, 1, slot, 1) = f.lenN;
    }
}

void BuildTenFacilityDirectPond(Model& m, int steps, double stormPeriod)
{
    constexpr int kFacilities = 10;
    constexpr int kRows = 61;          // refined table every 0.1 m from 10 to 16 m
    constexpr double kBottom = 10.0;   // m
    constexpr double kRowPitch = 0.1;  // m
    constexpr double kHwl = 14.0;      // m
    SizeOnePond(m);
    SetEndlessRun(m, 1.0f, steps);
    SetSingleTankDesign(m);
    m.SectionCaseCount(1, 1) = 1;
    m.PondCircumference(1, 1) = 600.0;

    m.HvPitchH.growLast(kRows);
    m.HvPitchA.growLast(kRows);
    m.HvPitchV.growLast(kRows);
    m.LevelTableRowCount(1, 1) = kRows;
    for (int k = 1; k <= kRows; ++k) {
        const double h = kBottom + kRowPitch * (k - 1);
        m.HvPitchH(1, 1, k) = h;
        m.HvPitchA(1, 1, k) = 20000.0 + 2000.0 * (h - kBottom);
        // Trapezoid sum over the rows, so the area of this row must be written first and the rows
        // taken in rising order. Row 2 gets 0.1 x (20200 + 20000) / 2 = 2010 m3.
        m.HvPitchV(1, 1, k) =
            k == 1 ? 0.0 : m.HvPitchV(1, 1, k - 1) + kRowPitch * (m.HvPitchA(1, 1, k) + m.HvPitchA(1, 1, k - 1)) / 2.0;
    }
    m.HvUsedRowCountBase(1, 1) = 1;
    // The used table is a single row at the HWL. It matches refined row 41 (10 + 0.1 x 40 = 14 m),
    // the row at which a full pond is held.
    m.HvUsedH(1, 1, 1) = kHwl;
    m.PondHWL(1, 1) = kHwl;

    m.OutletFacilityCount(1, 1) = kFacilities;
    PutSlots(m, {{kOutletRectOrifice, 10.0, 0.6f, 0.5f, 0.6, 1.6f, 0, 0},
                 {kOutletCircOrifice, 10.3, 0.4f, 0.4f, 0.6, 1.6f, 0, 0},
                 {kOutletRaisedOrifice, 10.6, 0.5f, 0.3f, 0.6, 1.6f, 0.5f, 0},
                 {kOutletConstInfil, 10.0, 0.0f, 11.0f, 0.02, 0.01f, 0, 0},
                 {kOutletTrench, 10.1, 0.5f, 1.0f, 0.0005, 0.001f, 0, 50.0f},
                 {kOutletPump, 10.2, 0.0f, 13.0f, 0.1, 0.0f, 0, 0},
                 {kOutletRectOrifice, 11.0, 0.8f, 0.6f, 0.6, 1.6f, 0, 0},
                 {kOutletTrapWeir, 11.5, 2.0f, 1.0f, 0.0, 0.6f, 0.5f, 0},
                 {kOutletRectOrifice, 12.0, 1.0f, 0.6f, 0.6, 1.6f, 0, 0},
                 {kOutletRectOrifice, 12.5, 1.2f, 0.8f, 0.6, 1.6f, 0, 0},
                 {kOutletRectOrifice, kHwl, 10.0f, 1.0f, 0.6, 1.8f, 0, 0}});  // spillway

    m.PondStepCount(1, 1) = steps;
    SizeResultTables(m, kFacilities + 5, steps, 1);
    m.HqVolume.redim({1, 1});
    m.PondInflowSeries.growLast(steps);
    m.PondSummarySeries.growLast(steps);
    for (int i = 1; i <= steps; ++i) {
        // Step 1 is t = 0 and a step is 1 min. Only the positive half of the sine makes a storm:
        // with a period of 360 the flow peaks at 6.2 m3/s at step 91 and is the base 0.2 from 180
        // to 360 min.
        const double s = std::sin(kTwoPi * (i - 1) / stormPeriod);
        m.PondInflowSeries(1, 1, i) = 0.2 + (s > 0.0 ? 6.0 * s * s : 0.0);
    }
}

void BuildTwoTankPond(Model& m, int steps)
{
    constexpr float kStep = 0.1f;            // min
    constexpr double kStormMinutes = 360.0;  // one storm every 6 hours
    constexpr double kBottom = 10.0;         // m
    // A float on purpose of equality: the weir crest and the weir slots of both tanks take the
    // same value, whereas a double 11.2 in one of them would differ in the last digits.
    constexpr float kCrest = 11.2f;          // m
    constexpr double kPondHwl = 12.5;        // m
    constexpr int kTankRows = 31;            // inflow tank's table every 0.1 m from 10 to 13 m
    constexpr int kPondRows = 61;            // regulating pond's table every 0.05 m from 10 to 13 m
    SizeOnePond(m);
    SetEndlessRun(m, kStep, steps);
    m.PondKind(1, 1) = kPondKindTwoTank;
    m.SectionCaseCount(1, 1) = 1;
    m.PondCircumference(1, 1) = 200.0;
    m.WeirCrest(1, 1) = kCrest;
    m.WeirWidth(1, 1) = 3.0f;
    m.WeirCoefCase(1, 1) = 1;

    const PondSlot tank[] = {{kOutletRectOrifice, 10.0, 0.3f, 0.3f, 0.6, 1.8f, 0, 0},
                             {kOutletCircOrifice, 10.4, 0.3f, 0.3f, 0.6, 1.8f, 0, 0},
                             {kOutletRectOrifice, 10.8, 0.4f, 0.3f, 0.6, 1.8f, 0, 0},
                             {kOutletTankWeir, kCrest, 0.0f, 0.0f, 0.0, 0.0f, 0, 0},
                             {kOutletRectWeir, 13.0, 5.0f, 0.0f, 0.0, 1.8f, 0, 0}};
    // Four outlets are counted, while the loop fills five slots: the fifth is the tank's spillway
    // at 13 m.
    m.TankOutletCount(1, 1, 1) = 4;
    for (int s = 1; s <= 5; ++s) {
        const PondSlot& f = tank[s - 1];
        m.TankCalcKind(1, 1, s, 1) = f.kind;
        m.TankCalcSill(1, 1, s, 1) = f.level;
        m.TankCalcBL(1, 1, s, 1) = f.bl;
        m.TankCalcDL(1, 1, s, 1) = f.dl;
        m.TankCalcC1(1, 1, s, 1) = f.c1;
        m.TankCalcC2(1, 1, s, 1) = f.c2;
    }
    m.TankHvCount(1, 1, 1) = kTankRows;
    for (int r = 1; r <= kTankRows; ++r) {
        m.TankHvH(1, 1, r, 1) = kBottom + 0.1 * (r - 1);
        m.TankHvA(1, 1, r, 1) = 300.0;
        // A constant 300 m2 over 0.1 m adds 30 m3 a row, up to 900 m3 at row 31.
        m.TankHvV(1, 1, r, 1) = 30.0 * (r - 1);
    }

    m.OutletFacilityCount(1, 1) = 2;
    PutSlots(m, {{kOutletRectOrifice, 10.0, 0.4f, 0.4f, 0.6, 1.8f, 0, 0},
                 {kOutletTankWeir, kCrest, 0.0f, 0.0f, 0.0, 0.0f, 0, 0},
                 {kOutletRectWeir, kPondHwl, 8.0f, 0.0f, 0.0, 1.8f, 0, 0}});
    m.HvPitchH.growLast(kPondRows);
    m.HvPitchA.growLast(kPondRows);
    m.HvPitchV.growLast(kPondRows);
    m.LevelTableRowCount(1, 1) = kPondRows;
    for (int r = 1; r <= kPondRows; ++r) {
        const double h = kBottom + 0.05 * (r - 1);
        m.HvPitchH(1, 1, r) = h;
        m.HvPitchA(1, 1, r) = 3000.0 + 500.0 * (h - kBottom);
        // Row 2 gets 0.05 x (3025 + 3000) / 2 = 150.625 m3; the HWL of 12.5 m falls on row 51.
        m.HvPitchV(1, 1, r) =
            r == 1 ? 0.0 : m.HvPitchV(1, 1, r - 1) + 0.05 * (m.HvPitchA(1, 1, r) + m.HvPitchA(1, 1, r - 1)) / 2.0;
    }
    m.HvUsedRowCountBase(1, 1) = 1;
    m.HvUsedH(1, 1, 1) = kPondHwl;
    m.PondHWL(1, 1) = kPondHwl;

    m.PondStepCount(1, 1) = steps;
    // The inflow tank's four outlets set the width, 4 + 5 = 9 columns, as the regulating pond has
    // only two facilities.
    SizeResultTables(m, 4 + 5, steps, 3);
    GrowCaseMaxima(m, 3);
    m.PondInflowSeries.growLast(steps);
    m.PondSummarySeries.growLast(steps);
    m.TankOverflowSeries.growLast(steps);
    m.TankReturnSeries.growLast(steps);
    double peak = 0.0;
    for (int i = 1; i <= steps; ++i) {
        const double s = std::sin(kTwoPi * (i - 1) * kStep / kStormMinutes);
        const double q = 0.05 + (s > 0.0 ? 5.0 * s * s : 0.0);
        m.PondInflowSeries(1, 1, i) = q;
        // Taken from the generated steps, so a run shorter than 90 min, where the first storm
        // peaks at 5.05 m3/s, records its own largest inflow.
        peak = std::max(peak, q);
    }
    m.PeakInflow(1, 1) = peak;
}

// The extern declaration in the header gives this const external linkage. The vector is filled at
// program start-up, so static initialisers in other source files must not rely on it.
const std::vector<PondSlot> kTenTableFacilities = {
    {kOutletRectOrifice, 10.0, 0.4f, 0.4f, 0.6, 1.8f, 0, 0},   {kOutletRectOrifice, 10.5, 0.5f, 0.3f, 0.6, 1.8f, 0, 0},
    {kOutletCircOrifice, 11.0, 0.6f, 0.6f, 0.6, 1.8f, 0, 0},   {kOutletRaisedOrifice, 11.4, 0.5f, 0.5f, 0.6, 1.8f, 0.8f, 0},
    {kOutletTrench, 10.2, 0, 0, 0.002, 0.01f, 0, 40.0f},       {kOutletRectOrifice, 12.0, 1.0f, 0.5f, 0.6, 1.8f, 0, 0},
    {kOutletTrapWeir, 12.5, 2.0f, 2.0f, 0.6, 0.6f, 0.5f, 0},   {kOutletRectOrifice, 13.0, 1.0f, 1.0f, 0.6, 1.8f, 0, 0},
    {kOutletConstInfil, 10.1, 0, 14.0f, 0.01, 0.001f, 0, 0},   {kOutletRectOrifice, 14.0, 2.0f, 1.0f, 0.6, 1.8f, 0, 0}};
const PondSlot kTenTableSpillway{kOutletRectOrifice, 15.5, 10.0f, 0.5f, 0.6, 1.8f, 0, 0};

void BuildPrismaticPond(Model& m, const PrismaticPond& c)
{
    SizeOnePond(m);
    m.RoutingOption = kRoutingTable;
    m.FlowDecimals = c.decimals;
    // Any code other than kDecimalsFour rounds flows to 0.001 m3/s.
    m.FlowRoundFactor = c.decimals == kDecimalsFour ? 10000.0f : 1000.0f;
    m.RoundFactor4 = 10000;
    m.CircularOrificeCalc = kCircularAsSquare;
    m.OrificeRaiseRule = c.raiseRule;
    m.RiverConditions = kRiverConditionsOff;
    m.DeltaT = 1.0f;
    m.RoutingResultStep = 1.0f;
    m.CalcCutoffCode = 6;
    m.RainDurationMin = c.rainMinutes;
    // Step 1 is t = 0, so 180 min of rain end at step 181; a fraction of a minute is dropped.
    m.RainEndStep = static_cast<int32_t>(c.rainMinutes) + 1;
    m.DataVersion(1, 1) = 6.02f;
    m.HyetoShape(1, 1) = kHyetoShapeCentral;
    m.PondType(1, 1) = kPondTypeRegulatingStorage;
    m.CombinedUse(1, 1) = kCombinedWithOthers;
    m.PondFacilityClass(1, 1) = kFacilityClassStorage;
    m.HvInputMode(1, 1) = kHvLevelArea;
    m.SectionCaseCount(1, 1) = 1;
    m.RiverLevelInfluence(1, 1) = kNoCode;
    const int n = static_cast<int>(c.facilities.size());
    m.OutletFacilityCount(1, 1) = static_cast<int16_t>(n);
    std::vector<PondSlot> slots = c.facilities;
    // Appended to a copy after n was taken, so the spillway lands in slot n+1 without being
    // counted as a facility.
    slots.push_back(c.spillway);
    PutSlots(m, slots);
    m.PondHWL(1, 1) = c.spillway.level;
    // Circumference of a circle of the same area: 10000 m2 gives about 354.5 m.
    m.PondCircumference(1, 1) = 2 * std::sqrt(kPi * c.area);
    m.SedimentLevel(1, 1) = c.bottom;

    // Rounded, not truncated, because the division can come out just under a whole number and lose
    // the top row. From 10 to 16 m gives 61 rows.
    const int rows = static_cast<int>(std::lround((c.top - c.bottom) / 0.1)) + 1;
    m.HvPitchH.growLast(rows);
    m.HvPitchA.growLast(rows);
    m.HvPitchV.growLast(rows);
    m.HvUsedH.growLast(rows);
    for (int r = 1; r <= rows; ++r) {
        const double h = c.bottom + (r - 1) * 0.1;
        m.HvPitchH(1, 1, r) = h;
        m.HvPitchA(1, 1, r) = c.area;
        m.HvPitchV(1, 1, r) = c.area * (h - c.bottom);
        // Here the used table repeats every refined level, so its top is `top`, not the HWL as in
        // the other two ponds.
        m.HvUsedH(1, 1, r) = h;
    }
    m.LevelTableRowCount(1, 1) = static_cast<int16_t>(rows);
    m.HvUsedRowCountBase(1, 1) = static_cast<int16_t>(rows);
    m.DischargePitch(1, 1) = 0.05f;
    m.HqTableRowCount(1, 1) = kPrismaticTableRows;

    m.PondStepCount(1, 1) = c.steps;
    m.PondInflowSeries.growLast(c.steps);
    m.PondInfilSeries.growLast(c.steps);
    m.RiverLevelAtStep.growLast(c.steps);
    m.PondSummarySeries.growLast(c.steps);
    double peak = 0;
    for (int t = 1; t <= c.steps; ++t) {
        // Phase runs from 0 up to but not including 1 within each flood, so `period` must not be
        // 0. With a period of 120, step 31 has phase 0.25 and a quarter of the peak (sin^4 of 45
        // degrees), and step 61 the full peak.
        const double phase = std::fmod(t - 1, c.period) / c.period;
        const double q = c.peak * std::pow(std::sin(kPi * phase), 4);
        m.PondInflowSeries(1, 1, t) = q;
        peak = std::max(peak, q);
    }
    m.PeakInflow(1, 1) = peak;
    SizeResultTables(m, n + 5, c.steps, 1);
    m.HqLevel.redim({1, kPrismaticTableRows});
    m.HqVolume.redim({1, kPrismaticTableRows});
    m.HqDischarge.redim({1, 2, n + 3, kPrismaticTableRows});
    // Must stay last: it needs the slots, levels and table sizes set above. Changing a slot
    // afterwards leaves the table out of date until this is called again.
    LevelDischargeTable(m);
}

}  // namespace kelvo::fixture
