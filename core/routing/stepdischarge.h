// Facility discharges of one step of the direct routing of a single-tank pond: at the level being
// tried, the discharge of every outlet facility and of the spillway, the in-pond infiltration and
// the discharge to the downstream side, written into the step's columns of RoutingResultTable.
//
// Columns of step i, case CurSectionCase, n = OutletFacilityCount (m3/s):
//   1..n  facility f (infiltration kinds: its infiltration)    n+1  spillway
//   n+2   total outflow, rounded with RoundFactor4              n+3  not written here
//   n+4   in-pond infiltration (>= 0)                           n+5  n+2 - n+4 (>= 0)
// Levels are elevations in m; the outlet evaluation point (RtLevel, RtSillOffset) is measured from
// the level L1 of facility 1, as OutletDischarge expects.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "core/model/model.h"
#include "core/routing/outletdischarge.h"
#include "core/routing/routingfacility.h"

namespace kelvo {

// The inflow of one step as the storage equation takes it (m3/s): under the peak-cut method
// (PeakCutMethod of the pond 1, PeakCutStd 1 and 0 < AllowableQc < 100) an inflow q that is, as a
// single, at least Qc enters as q - Qc and a smaller one as 0; otherwise q itself.
//   Qc 0.5: q 0.4 -> 0, q 0.7 -> 0.2.
double PeakCutInflow(const Model& m, double q);

// True when the peak-cut method applies to pond (CurStage, CurPond).
bool PeakCutActive(const Model& m);

// True when the storage equation of the peak-cut method, V(i) = V(i-1) + (I(i) - O(i)) dt, applies:
// PeakCutMethod 1, PeakCutStd 1 and PeakCutStorageFormula 2 (whatever Qc is).
bool PeakCutStorageFormula2(const Model& m);

// Row of the refined table (HvPitchH/A/V) whose level is the high water level: the first row whose
// level equals Int(PondHWL x 100000 + 0.5001) / 100000; LevelTableRowCount when none; 1 when the
// table has no row.
int TopVolumeRow(const Model& m);

// Row whose volume a full pond is held at: HvEnteredTopRow, or the top row of the table
// (TopVolumeRow) when HvEnteredTopRow is 0 (no refined row has the top level of the used table),
// so that a held pond never reads row 0.
int HeldTopRow(const Model& m);

// The routing copy of the current case as the step reads it: per slot 1..n+1 its kind, level and
// columns and the limits that depend on nothing else (rounded with FlowRoundFactor), and the
// settings the step reads. The routing changes none of these during a run, so a run reads them
// once (PrepareStepCase) instead of at every trial level.
// The limits (OpeningLimits) are above facility 1: the after-rain ones under OrificeRaiseRule 1, a
// circle's for a circular orifice on the guideline sheet.
struct StepSlot : OpeningLimits, RoutingFacility {
    FacilityView fv;                                 // the slot as the discharge formulas read it
    FacilityView fvRaised;                           // a kind-0 orifice after the rain: its height DL2
    bool infilTotal = false;                         // it adds to the in-pond infiltration (column n+4)
    bool formula = false;                            // its rule evaluates a discharge formula (FacilityQ)
    bool circleLimits = false;                       // it writes RtCircleTop and RtCircleOrificeLimit
    // A facility (not the spillway) of the simple sheet whose discharge is the weir-orifice rule at
    // its limits alone: an orifice without the Mie set, a kind-0 one only without the after-rain
    // rule, in a case whose river does not act on the outlets.
    bool plainOrifice = false;
};
struct StepCase {
    int st = 1, p = 1, c = 1, n = 0;
    double L1 = 0;            // level of facility 1 (m): datum of the evaluation point
    double hwl = 0;           // PondHWL (m)
    double F = 0;             // FlowRoundFactor
    double rf4 = 0;           // RoundFactor4
    double dt = 0;            // DeltaT (min)
    double vTop = 0;          // volume (m3) of the row a full pond is held at (HeldTopRow)
    bool guideline = false;   // rules of the infiltration guideline (else the simple outlet sheet)
    bool levelsEqual = false; // facility 1 at the level of the spillway
    bool raise = false;       // OrificeRaiseRule 1: the after-rain value is written after the rain
    bool mie = false;         // MieFlowFormula 1
    bool river = false;       // the river level acts on the outlets
    bool storage2 = false;    // storage formula 2 of the peak-cut method
    bool peakCut = false;     // the peak-cut method applies (PeakCutActive) ...
    float qc = 0;             // ... with the allowable discharge Qc (m3/s)
    bool slotsReadColumns = true;  // a facility's rule reads the columns before it (a guideline weir when full)
    std::vector<StepSlot> slots;  // 1..n+1 (element 0 unused)
};

// Reads the routing copy of case CurSectionCase of pond (CurStage, CurPond) and the settings of the
// step. Sets nothing.
StepCase PrepareStepCase(const Model& m);

// PeakCutInflow with the peak-cut settings of the case read beforehand (sc.peakCut, sc.qc).
double PeakCutInflow(const StepCase& sc, double q);

// One step as every evaluation of it at a trial level reads it, read once a step (the level search
// changes none of it): the inflows, the river level and the storage of the step before, and where
// the columns and the level and storage of the step lie.
struct StepFrame {
    int32_t i = 0;                   // the step (0: none read)
    double ip = 0, ic = 0;           // inflows of steps i-1 and i (m3/s), peak-cut adjusted
    double rv = 0;                   // river level of step i (m), when the river acts on the pond
    double vPrev = 0;                // ResStorage(i - 1, case) (m3)
    double levelPrev = 0;            // ResLevel(i - 1, case) (m)
    // The outflow the pond can give in the step without being drawn below its floor (m3/s): the
    // total the storage equation of the step turns into a storage of exactly the floor (0, or the
    // storage up to facility 2 above a pond bottom without outlet). It depends on the step alone
    // (the storage and outflow of the step before and the inflows), never on a trial level.
    double allowedOutflow = 0;
    // The after-rain rule applies and the rain is over: a kind-0 orifice passes with its raised
    // height DL2 (during the rain, with the height entered).
    bool afterRain = false;
    double* col = nullptr;           // col[k - 1] = RoutingResultTable(k, i, case), k = 1..n+5
    const double* colPrev = nullptr; // the same of step i - 1
    double* level = nullptr;         // ResLevel(i, case)
    double* storage = nullptr;       // ResStorage(i, case)
};

// Reads step i (2..PondStepCount) of case `sc`; the table bounds are checked here, once.
StepFrame PrepareStepFrame(Model& m, const StepCase& sc, int32_t i);

// Moves `fr`, the frame of step fr.i, on to step fr.i + 1, `ic` the inflow of that step as
// PrepareStepFrame reads it (peak-cut adjusted): `fr` is then the frame PrepareStepFrame gives, where
// the tables were not re-dimensioned and the inflow of step fr.i not changed since `fr` was read.
// The step's elements lie one step beyond those of the step before, the step before's inflow is
// fr.ic, and its level and storage are read where `fr` points; a step beyond a table's bounds is
// read by PrepareStepFrame, which reports it (leaving `fr` as it was).
void AdvanceStepFrame(Model& m, const StepCase& sc, StepFrame& fr, double ic);

// InfiltrationRouting: fills columns 1..n+2, n+4 and n+5 of step `i` (2..PondStepCount) of
// RoutingResultTable, case CurSectionCase of pond (CurStage, CurPond), at the level
// ResLevel(i, case). The caller clears the columns before every call. Reads the previous step's
// storage and total outflow (the outflow limit of a pond that would empty in the step),
// PondFullFlag and LowestOutletVolume. Sets the outlet work values (RtLevel,
// RtSillOffset, RtWeirLimit, ..., FacilityQ) and LoopI as its last evaluation left them. No message.
void InfiltrationRouting(Model& m, int32_t& i);

// The same with the case read beforehand by PrepareStepCase (the direct routing reads it once a run).
void InfiltrationRouting(Model& m, int32_t& i, const StepCase& sc);

// The same with the step read beforehand by PrepareStepFrame, at the level *fr.level; writes every
// column 1..n+5 of the step itself (n+3 as 0), so that the caller need not clear them.
void InfiltrationRouting(Model& m, const StepCase& sc, const StepFrame& fr);

// The facility columns of a case at the levels its routing evaluated before. Where every
// facility's rule reads nothing but the level and the case (no river acting on the outlets, no
// rule reading the columns before it, none of the guideline's infiltration curves), an evaluation
// at a level evaluated before gives facilities 1..n the columns it gave them then and leaves the
// outlet work values they wrote as they were left then: the routing takes both from here instead
// of evaluating the formulas again, and below the spillway the totals of those columns too. The
// spillway and the outflow limit read the step and are evaluated every time. Levels are matched
// bit for bit; a few thousand are held, one per place, a level taking the place of the one held
// there before.
class StepLevelMemo {
public:
    StepLevelMemo() = default;  // holds nothing
    // For case `sc` of a run of `steps` steps; holds nothing where a rule reads more than the level.
    StepLevelMemo(const StepCase& sc, int32_t steps);

    bool active() const { return n_ > 0; }
    // The memo holds the columns of the rain's steps or of those after it: under the after-rain rule
    // a level evaluated during the rain gives other columns after it (a raised orifice's height), so
    // the first step after the rain finds it emptied.
    void holdFor(bool afterRain)
    {
        if (afterRain == afterRain_) return;
        afterRain_ = afterRain;
        for (Entry& e : entries_) e.used = false;
    }

    // What facilities 1..n left at one level: their columns (columns() of the place) and the work values.
    struct Entry {
        uint64_t level = 0;       // the level's bits
        double rtLevel = 0;       // RtLevel of the last formula evaluated ...
        float facilityQ = 0;      // ... its FacilityQ ...
        int16_t regime = 0;       // ... and its RtFlowRegime (0: none evaluated)
        int16_t lastSlot = 0;     // the last facility reached (0: none): LoopI and its limits
        int16_t lastCircle = 0;   // the last one reached that writes the circle's limits (0: none)
        bool used = false;
        bool totalsHeld = false;  // the level lies below the spillway: the totals of the columns ...
        double total = 0;         // ... n+2 ...
        double infiltration = 0;  // ... and n+4, before the outflow limit
    };
    // The total of the columns of facilities 1..n, before the outflow limit, that an evaluation at
    // level H of a step of the rain (or, with `afterRain`, after it) takes from the memo: where the
    // memo holds H below the spillway for such steps.
    bool heldTotal(double H, bool afterRain, double& total) const
    {
        if (n_ == 0 || afterRain != afterRain_) return false;
        uint64_t key;
        std::memcpy(&key, &H, sizeof key);
        const Entry& e = entries_[place(key)];
        if (!(e.used && e.level == key && e.totalsHeld)) return false;
        total = e.total;
        return true;
    }

    // The place of a level: its entry, and its columns at columns(place).
    std::size_t place(uint64_t levelBits) const { return static_cast<std::size_t>((levelBits * kSpread) >> shift_); }
    Entry& entry(std::size_t place) { return entries_[place]; }
    double* columns(std::size_t place) { return columns_.data() + place * static_cast<std::size_t>(n_); }

private:
    static constexpr uint64_t kSpread = 0x9E3779B97F4A7C15ull;  // spreads neighbouring levels over the places
    int n_ = 0;          // facilities 1..n held (0: none)
    unsigned shift_ = 63;
    std::vector<Entry> entries_;
    bool afterRain_ = false;  // the columns held are those after the rain
    std::vector<double> columns_;  // n per place
};

// InfiltrationRouting of a step read beforehand, with the facilities' columns at a level evaluated
// before taken from `memo` (the same columns and work values bit for bit).
void InfiltrationRouting(Model& m, const StepCase& sc, const StepFrame& fr, StepLevelMemo& memo);

// The groups of outlet work values an evaluation of the step at level H writes (see
// InfiltrationRouting): kStepWritesSlot LoopI, RtSillOffset and the limits (a slot at or below H),
// kStepWritesCircle the circle's limits, kStepWritesFormula RtFlowRegime, RtLevel and FacilityQ (a
// slot whose rule evaluates a formula, its sill reached). A group an evaluation does not write keeps
// what an earlier one left. The groups grow with H.
enum StepWrites : unsigned {
    kStepWritesSlot = 1,
    kStepWritesCircle = 2,
    kStepWritesFormula = 4,
};
unsigned StepWorkWrites(const StepCase& sc, double H);

// Formula 2 of the river head ("もぐりｵﾘﾌｨｽ公式") in the form of the direct step: the discharge
// (m3/s) of slot `slot` at pond level H under the river level rv (elevations, m), rv above the
// slot's level. `weirLimit` and `orificeLimit` are the slot's limits above facility 1 (m), and the
// level is compared with them as its height above facility 1, H - L1. `guideline` selects the
// guideline sheet's opening area for a circular orifice computed as a circle. `height`, when given,
// is the opening's height DL (m) in place of the routing copy's: an orifice raised after the rain
// (kind 0) has its raised height then, with the limits of that height.
double DirectSubmergedOrifice(Model& m, int16_t slot, double H, double rv, double weirLimit,
                              double orificeLimit, bool guideline, std::optional<double> height = std::nullopt);

}  // namespace kelvo
