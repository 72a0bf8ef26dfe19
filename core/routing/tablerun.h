// The state of one table-routing run (TableRunState): the frame it reads from the model when it
// starts and the work values its procedures hand each other, with the readings of the run's tables
// that the routing's step helpers share (tablerouting.h, facilitydischarges.h, riverlevelsearch.h,
// tablecorrections.h). Notation as in tablerouting.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/routing/casemaxima.h"
#include "core/routing/routingfacility.h"
#include "core/vb/seriesarray.h"
#include "core/vb/vbarray.h"

namespace kelvo {

// One step table of the case routed (ResLevel, ResInflow, ResArea, ResStorage: step t of case c)
// seen as that case's run of steps. The first index varies fastest, so the steps of one case lie
// side by side and step t is one element read: the same element the table's checked look-up finds,
// which costs more than the arithmetic of the step around it. A step outside the bounds the run
// was set up with (or a run set up on a table of other bounds) reads nothing here: has() is false
// and the caller goes to the table itself, which throws as it always did. The tables keep their
// bounds through a run, so the elements stay where they were.
class CaseStepRun {
public:
    CaseStepRun() = default;
    CaseStepRun(VbArray<double, 2>& table, int c)
    {
        const auto& dims = table.dims();
        if (!table.inBounds({1, c}) || dims[0].lo != 1) return;
        first_ = &table(1, c);
        last_ = dims[0].hi;
    }
    // t in 1..last_ (last_ >= 1 here, else 0): one unsigned comparison, t <= 0 wrapping above it
    bool has(int32_t t) const { return static_cast<std::uint32_t>(t) - 1u < static_cast<std::uint32_t>(last_); }
    double& operator[](int32_t t) const { return first_[t - 1]; }

private:
    double* first_ = nullptr;  // step 1
    int32_t last_ = 0;         // the last step (0: none read here)
};

// The result columns of the case routed (RoutingResultTable: column k, step t, case c) seen as that
// case's steps, each a run of columns side by side; as CaseStepRun, a column or step outside the
// bounds the run was set up with reads nothing here.
class CaseColumnRun {
public:
    CaseColumnRun() = default;
    CaseColumnRun(VbArray<double, 3>& table, int c)
    {
        const auto& dims = table.dims();
        if (!table.inBounds({1, 1, c}) || dims[0].lo != 1 || dims[1].lo != 1) return;
        first_ = &table(1, 1, c);
        columns_ = dims[0].hi;
        last_ = dims[1].hi;
    }
    // k in 1..columns_ and t in 1..last_ (each 0 when none), one unsigned comparison each
    bool has(int k, int32_t t) const
    {
        return static_cast<std::uint32_t>(k) - 1u < static_cast<std::uint32_t>(columns_) &&
               static_cast<std::uint32_t>(t) - 1u < static_cast<std::uint32_t>(last_);
    }
    double& at(int k, int32_t t) const
    {
        return first_[static_cast<std::size_t>(t - 1) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(k - 1)];
    }

private:
    double* first_ = nullptr;  // column 1 of step 1
    int columns_ = 0;
    int32_t last_ = 0;
};

// The river water level acts on the outlets of pond (st, p): RiverConditions 1 ("考慮する") and
// RiverLevelInfluence 1 ("有").
inline bool RiverActsOnOutlets(const Model& m, int st, int p)
{
    return m.RiverConditions == kRiverConditionsOn && m.RiverLevelInfluence(st, p) == kYesCode;
}

// Kinds whose discharge the table routing reads from their own column of the level-discharge-
// storage table: the orifices (0, 1, 2), the trapezoidal weir (7) and the rectangular spillway weir
// (8), which the table builder computes as the direct routing does (weir formula and rim overflow).
inline bool IsTableDischargeKind(int16_t kind) { return IsOrificeOrWeirKind(kind); }

// State of one table-routing run: the frame read from the model when the run starts (fixed for the
// run) and the work values that the run's procedures hand each other from step to step. Nothing in
// it outlives the run.
struct TableRunState {
    TableRunState() = default;
    // Reads the frame of the current pond (CurStage, CurPond) and case CurSectionCase: the routing
    // copy of its slots, its level-discharge-storage table and its refined level table. The work
    // values start as a run starts them (0, empty end marker).
    explicit TableRunState(const Model& m);

    // --- frame
    int st = 1, p = 1, c = 1;  // pond index pair and case being routed
    int n = 0;                 // facilities of the case (slot n+1 is the spillway)
    double l1 = 0;             // level of facility 1 (m): the datum of the table's discharges
    double lowest = 0;         // the empty pond's level (m): the lowest a facility drains it to
    std::vector<double> LaterInflow;  // LaterInflowPeaks of the pond: the most inflow after each step (m3/s)
    double hwl = 0;            // PondHWL (m)
    bool spillAtEntryLevel1 = false;  // PondType 9 whose entry level 1 equals entry level n+1
    bool guideline = false;           // the infiltration guideline's rules (else the simple outlet sheet)
    std::vector<RoutingFacility> slots;  // 1..n+1 (element 0 unused)
    // How each slot gives its discharge at a step (FacilityDischarges), by its kind and the sheet:
    // a pond bottom without outlet (6); a pump (4); the guideline's infiltration facilities (3, 5,
    // 9..12), which read their own column of the table where the builder puts their design
    // infiltration; the orifices and weirs, which read their own column (IsTableDischargeKind); the
    // other kinds' rates (the simple sheet's 3 and 5, 9..13).
    enum class SlotRule : std::uint8_t { PondBottom, Pump, TabledInfiltration, OwnColumn, Rate };
    std::vector<SlotRule> slotRule;             // 1..n+1
    std::vector<std::uint8_t> slotInfiltrates;  // 1..n+1: 1 for the infiltration kinds (IsInfiltrationKind)
    int hqRows = 0;                   // rows of the level-discharge-storage table
    std::vector<double> hqLevel;      // 1..hqRows: level (m) of each row
    std::vector<double> hqVolume;     // 1..hqRows: storage (m3) at each row
    std::vector<double> hqQ;          // discharges (m3/s) by set 1..2, column 1..n+3, row 1..hqRows
    int pitchRows = 0;                // rows of the refined level table (LevelTableRowCount)
    std::vector<double> pitchH, pitchA, pitchV;  // 1..pitchRows: level (m), area (m2), volume (m3)

    // The refined row a full pond is held at (TopVolumeRow, within the table): the table and the HWL
    // it is found from stay as they are through the run.
    std::size_t heldRow = 0;

    // The case's step tables and result columns as runs of the case, and the inflow of the step
    // being routed and of the step before it (EnterStep): read through RunInflow .. RunColumn.
    CaseStepRun resLevel, resOutflow, resArea, resStorage;
    CaseColumnRun resColumns;
    double* inflowCell = nullptr;      // I(Step)
    double* inflowPrevCell = nullptr;  // I(Step - 1)
    // PondInflowSeries and columns 1..3 of PondSummarySeries of the pond along its steps (EnterStep,
    // RunSummary), each made at its first use: the series keep their bounds through a run
    SeriesArray<double, 3>::RunCursor inflowSteps;
    mutable std::array<SeriesArray<double, 4>::RunCursor, 3> summarySteps;

    // What every step reads of the pond that nothing in the run's loop changes, read once the
    // run's set-up has written it (ReadRun); a state made for a step alone reads the model's.
    struct RunValues {
        int16_t outletMix = 0;        // OutletMix
        bool riverInfluence = false;  // RiverLevelInfluence is 1 ("有")
        bool riverActs = false;       // RiverActsOnOutlets
        int16_t hyetoShape = 0;       // HyetoShape
        double peakInflow = 0;        // PeakInflow (m3/s)
        double sedimentLevel = 0;     // SedimentLevel (m)
        bool combinedNone = false;    // CombinedUse is kCombinedNone: the pond is used alone
        bool levelArea = false;       // HvInputMode is kHvLevelArea
        int32_t steps = 0;            // PondStepCount
        CaseMaxima maxima;  // the case's, which the loop keeps up to date
    };
    bool runRead = false;  // ReadRun has read `run`
    RunValues run;
    int16_t outletMix(const Model& m) const { return runRead ? run.outletMix : m.OutletMix(st, p); }
    bool riverInfluence(const Model& m) const { return runRead ? run.riverInfluence : m.RiverLevelInfluence(st, p) == kYesCode; }
    bool riverActs(const Model& m) const { return runRead ? run.riverActs : RiverActsOnOutlets(m, st, p); }
    int16_t hyetoShape(const Model& m) const { return runRead ? run.hyetoShape : m.HyetoShape(st, p); }
    double peakInflow(const Model& m) const { return runRead ? run.peakInflow : m.PeakInflow(st, p); }
    double sedimentLevel(const Model& m) const { return runRead ? run.sedimentLevel : m.SedimentLevel(st, p); }

    // HqVolume and the total column (n+2+limb) of set 1..2 never fall from row to row, none of them
    // a NaN: by set - 1 and limb
    bool hqRowsRising[2][2] = {{false, false}, {false, false}};

    bool hqLevelsRising = true;    // HqLevel never falls from row to row (the builder sorts it)
    bool pitchLevelsRising = true; // HvPitchH never falls
    bool pitchVolumesRising = true;// HvPitchV never falls

    // The first row r from 2 with HqLevel(r-1) <= h <= HqLevel(r); 0 when none.
    int hqBracketRow(double h) const;
    // The first refined row r from 2 whose level exceeds h; the last row when none does.
    int pitchRowAboveLevel(double h) const;
    // The first refined row r from 2 whose volume exceeds v; pitchRows + 1 when none does.
    int pitchRowAboveVolume(double v) const;
    // The row each of the three found last (0: none yet): a step's level and storage mostly lie on
    // the rows the step before found, and there no search is needed.
    mutable int hqRowFound = 0, pitchLevelRowFound = 0, pitchVolumeRowFound = 0;

    // HqDischarge(case, set, column, row) of the frame.
    double hqAt(int set, int column, int row) const
    {
        return hqQ[(static_cast<std::size_t>((set - 1) * (n + 3) + (column - 1))) * static_cast<std::size_t>(hqRows + 1) +
                   static_cast<std::size_t>(row)];
    }

    // --- work values of the step being routed
    int32_t Step = 0;               // t, the step being routed (2..PondStepCount)
    int16_t TableSet = kSetAsEntered;           // discharge set of the step: 2 after the rain when OrificeRaiseRule is 1, else 1
    int16_t FallingLimbFlag = 0;    // 1: the step reads the second total column (falling limb)
    double StorageIndication = 0;   // V(t-1) + (I(t-1) + I(t) - O(t-1)) x dt x 30 (m3)
    double TrialOutflow = 0;        // Qo: the outflow solved on a table segment, the accepted outflow of the step (m3/s)
    double SlopeA = 0;              // a of the segment written as V = a Q + b (s)
    double InterceptB = 0;          // b of that segment (m3)
    double RowQ1 = 0, RowQ2 = 0;    // totals Q(r-1), Q(r) of the last table row examined (m3/s)
    double SearchTolerance = 0;     // bracket tolerance of the table search (m3/s)
    int32_t SearchIteration = 0;    // widened passes of the table search in this step
    int16_t SearchPass = 0;         // exhausted passes of the table search in this step
    int16_t SearchEndRow = 0;       // last row of a search pass
    double CheckStorage = 0;        // storage (m3) recomputed from the facility discharges at the routed level
    double StorageLevel = 0;        // level (m) of V(t) in the refined table before its rounding to 0.001 m
    int32_t StorageLevelStep = 0;   // the step whose V(t) StorageLevel holds the level of (0: none)
    int16_t PassThroughFlag = 0;    // 1 when the step passed the inflow straight through an empty pond
    int16_t DryFacilityCount = 0;   // facilities 1..n that discharge nothing at the routed level
    bool OutflowCut = false;        // the last evaluation of the step cut the facilities to what the pond can give

    // --- work values of the run (set when the run starts)
    double EmptyLevel = 0;          // level (m) at or below which the pond counts as empty after the rain
    int32_t PeakStep = 0;           // step of the peak inflow
    int16_t PumpCount = 0;          // P: pumps (kind 4) among facilities 1..n
    double HwlStorage = 0;          // storage (m3) of the refined table at the HWL
    bool SubStepped = false;        // the step was solved on sub-steps (StiffStep)
    bool LevelPool = false;         // every slot's discharge follows the level alone (no pump, constant-rate
                                    // infiltration, pond bottom or tank weir): the pond is a level pool
    int16_t HwlHoldCount = 0;       // steps held at the HWL so far
    int32_t HeldStep = 0;           // the last step held at the HWL (0: none yet)
    int16_t LevelHoldFlag = 0;      // 1 once a falling-limb step repeated the previous level
    int16_t BackflowFlag = 0;       // 1 when the pond stood at or below the river level at a gate facility
    int16_t LastPumpSlot = 0;       // last pump found running while the pond held water
    std::string EndMarker;          // "E" when the run ended because the pond emptied

    // --- memory of the table search over the run, by discharge set (1..2) and limb (0..1): each row's
    // segment V = a Q + b (as the search forms it) and the lowest storage indication at which the
    // first pass solved an outflow above the row's discharge plus the first tolerance (the row lay
    // wholly below the solution; it does at every larger storage indication too). Kept for one dt.
    struct SearchRows {
        std::vector<double> slopeA, interceptB;  // 2..hqRows (rows with a flat segment unused)
        std::vector<double> below;              // 2..hqRows: +infinity until seen below
    };
    SearchRows searchRows[2][2];
    double searchDt30 = -1;         // the dt x 30 the memory holds for
};

// The case's step tables at step t: I (PondInflowSeries), O (ResInflow), H (ResLevel), A (ResArea),
// V (ResStorage) and the result column k (RoutingResultTable), each the model's own element, read
// through the run's views where they reach it and through the model's table elsewhere.
inline double& RunInflow(Model& m, const TableRunState& w, int32_t t)
{
    if (t == w.Step && w.inflowCell != nullptr) return *w.inflowCell;
    if (t == w.Step - 1 && w.inflowPrevCell != nullptr) return *w.inflowPrevCell;
    return m.PondInflowSeries(w.st, w.p, t);
}
inline double& RunOutflow(Model& m, const TableRunState& w, int32_t t)
{
    return w.resOutflow.has(t) ? w.resOutflow[t] : m.ResInflow(t, w.c);
}
inline double& RunLevel(Model& m, const TableRunState& w, int32_t t)
{
    return w.resLevel.has(t) ? w.resLevel[t] : m.ResLevel(t, w.c);
}
inline double& RunArea(Model& m, const TableRunState& w, int32_t t)
{
    return w.resArea.has(t) ? w.resArea[t] : m.ResArea(t, w.c);
}
inline double& RunStorage(Model& m, const TableRunState& w, int32_t t)
{
    return w.resStorage.has(t) ? w.resStorage[t] : m.ResStorage(t, w.c);
}
inline double& RunColumn(Model& m, const TableRunState& w, int k, int32_t t)
{
    return w.resColumns.has(k, t) ? w.resColumns.at(k, t) : m.RoutingResultTable(k, t, w.c);
}

// Column j (1..3) of PondSummarySeries at step t for the pond of the run: the element the table's
// own look-up returns.
inline double& RunSummary(Model& m, const TableRunState& w, int j, int32_t t)
{
    auto& steps = w.summarySteps[static_cast<std::size_t>(j - 1)];
    if (!steps.bound()) steps = m.PondSummarySeries.runCursor(w.st, w.p, j);
    return steps[t];
}

// The same, read from a model the caller does not change.
inline double RunInflow(const Model& m, const TableRunState& w, int32_t t)
{
    if (t == w.Step && w.inflowCell != nullptr) return *w.inflowCell;
    if (t == w.Step - 1 && w.inflowPrevCell != nullptr) return *w.inflowPrevCell;
    return m.PondInflowSeries(w.st, w.p, t);
}
inline double RunOutflow(const Model& m, const TableRunState& w, int32_t t)
{
    return w.resOutflow.has(t) ? w.resOutflow[t] : m.ResInflow(t, w.c);
}
inline double RunStorage(const Model& m, const TableRunState& w, int32_t t)
{
    return w.resStorage.has(t) ? w.resStorage[t] : m.ResStorage(t, w.c);
}

// Once the run's set-up has written the pond's OutletMix and sediment level: the step tables of the
// case as runs of the case (the model's tables are sized for the run before it starts) and the
// run's values (w.run).
void ReadRun(Model& m, TableRunState& w);

// Step t becomes the step routed: w.Step, and the cells of its inflow and the inflow before it.
void EnterStep(Model& m, TableRunState& w, int32_t t);

// LevelFromStorage: H(t) from V(t) in the refined level table, linear between the two rows whose
// volumes bracket it and rounded to 0.001 m; a segment of equal volumes keeps H(t-1); a storage
// above the last row's volume rises on the last segment (PondHWL, unrounded, where the table has
// no segment). The level before its rounding is kept in StorageLevel for step t.
void LevelFromStorage(Model& m, TableRunState& w);

// StorageAtLevel: the refined table's storage (m3) at level h (m), linear between its rows; above
// the last row on the last segment.
double StorageAtLevel(const TableRunState& w, double h);

// Whether the pond of the run has gates and weirs alone (no infiltration, no pump): its facilities
// are read from their table columns at the level of the step's storage, and that storage follows
// the outflow the step records.
inline bool GatesAndWeirsAlone(const Model& m, const TableRunState& w)
{
    return w.outletMix(m) == kMixNoneInfiltrate && w.PumpCount == 0;
}

}  // namespace kelvo
