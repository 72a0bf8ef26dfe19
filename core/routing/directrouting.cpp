// Direct routing of a single-tank pond (DirectRouting1) and its steps.
#include "core/routing/directrouting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "core/model/emptylevel.h"
#include "core/routing/directsearch.h"
#include "core/routing/directstep.h"
#include "core/routing/pondempty.h"
#include "core/routing/riverstep.h"
#include "core/routing/routingsummary.h"
#include "core/routing/stepdischarge.h"
#include "core/vb/units.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

constexpr double kVolumeRoundFactor = 1000.0;    // volumes kept to 0.001 m3
constexpr double kVolumeHalfUnit = 0.5 / kVolumeRoundFactor;  // m3: what a kept volume may round away
constexpr double kInfilRoundFactor = 1000.0;     // equivalent area (m2), rate per metre of head and model levels
constexpr double kBaseBelowZero = 0.5001;        // m: the search base of a facility at or below 0 lies a metre lower
constexpr double kHeldAboveHwl = 0.0000001;      // m: a pond held full is recorded this much above the HWL
constexpr double kEmptyWithinDigit = 0.0000015;  // m: one digit of the level search, and half of one more for its rounding
constexpr double kLevelAboveRow = 0.00001;       // m: a level this close above a row takes the row's volume
constexpr double kRationalDivisor = 360.0;       // Q (m3/s) = r (mm/hr) x A (ha) / 360
constexpr int kProgressPerCutoff = 3;            // progress is full after PondStepCount / (CalcCutoffCode x 3) steps
// OutletMix
// NoOrificeCase
// RoutingEndState
constexpr char kEndedMark = 'E';                 // WorkText once the run has ended

// OutletMix 1, 2 and 5: the case has infiltration facilities.
bool MixHasInfiltration(int16_t mix) { return mix == kMixAllInfiltrate || mix == kMixSomeInfiltrate || mix == kMixInfilPump; }

bool InfiltrationTypePond(const Model& m) { return GuidelineInfiltrationTypePond(m, m.CurStage, m.CurPond); }

// Enlarges dimension `dim` (1-based) of `a` to at least `hi`, keeping the contents.
template <class T, int N>
void GrowDimension(VbArray<T, N>& a, int dim, int hi)
{
    if (!a.allocated() || a.ubound(dim) >= hi) return;
    std::array<Dim, N> dims = a.dims();
    dims[dim - 1].hi = hi;
    VbArray<T, N> grown;
    grown.redimBounds(dims);
    const std::array<Dim, N>& old = a.dims();
    std::array<int, N> idx;
    for (int k = 0; k < N; ++k) {
        if (old[k].count() == 0) return;  // nothing to keep
        idx[k] = old[k].lo;
    }
    for (;;) {
        std::apply([&](auto... k) { grown(k...) = a(k...); }, idx);
        int k = 0;
        while (k < N && ++idx[k] > old[k].hi) {
            idx[k] = old[k].lo;
            ++k;
        }
        if (k == N) break;
    }
    a = std::move(grown);
}

// Level to volume of the recomputation after the loop: the first row above the level brackets it;
// beyond the last row the volume of the top-volume row; a flat segment keeps `previous`. The row is
// looked for beside `near` (DirectLevelRowNear), and left there for the next level.
double LevelToVolume(const DirectRun& run, double h, double previous, int& near)
{
    const int r = DirectLevelRowNear(run, h, near);
    near = r;
    if (r == 0) return run.tableV[run.topVolumeRow];
    if (run.tableH[r] == run.tableH[r - 1]) return previous;
    // d = H - H(r-1), 0 when not above 0.00001 m
    double d = h - run.tableH[r - 1];
    if (d <= kLevelAboveRow) d = 0.0;
    // V = V(r-1) + (Vr - V(r-1)) d / (Hr - H(r-1))
    return run.tableV[r - 1] + (run.tableV[r] - run.tableV[r - 1]) * d / (run.tableH[r] - run.tableH[r - 1]);
}

// Area at level h by the rows that bracket it (step 11), the last two rows beyond the last;
// `previous` on a flat segment. The row is looked for beside `near`, and left there.
double LevelToArea(const DirectRun& run, double h, double previous, int& near)
{
    const int found = DirectLevelRowNear(run, h, near);
    near = found;
    const int r = found != 0 ? found : std::max(run.rows, 2);
    if (run.tableH[r] == run.tableH[r - 1]) return previous;
    if (h >= run.holdHwl) return run.tableA[run.heldRow];  // PondHWL, as the case set-up read it
    // A = A(r-1) + (Ar - A(r-1)) (H - H(r-1)) / (Hr - H(r-1))
    return run.tableA[r - 1] + (run.tableA[r] - run.tableA[r - 1]) * (h - run.tableH[r - 1]) /
                                   (run.tableH[r] - run.tableH[r - 1]);
}

}  // namespace

double DirectSearchBase(double rt1)
{
    // Int(Rt1) above 0, else Int(Rt1 - 0.5001): the first trial lies a whole metre above the base
    return rt1 > 0.0 ? Int(rt1) : Int(rt1 - kBaseBelowZero);
}

void DirectResetCase(Model& m, DirectRun& run)
{
    run.st = m.CurStage;
    run.p = m.CurPond;
    run.c = m.CurSectionCase;
    run.n = m.OutletFacilityCount(run.st, run.p);
    // the infiltration-type pond has no facility 1: its model's depth starts at 0 (a level its
    // routing copy kept from outlets the pond had before it became one is not read)
    run.rt1 = InfiltrationTypePond(m) && run.n == 0 ? 0.0 : m.OutletRtLevel(run.st, run.p, 1, run.c);
    run.infilPeak = 0.0;
    const int st = run.st, p = run.p, c = run.c;

    m.WorkText.clear();
    m.CaseQoMax(st, p, c) = 0.0;
    m.CaseQohorMax(st, p, c) = 0.0;
    m.CaseQsMax(st, p, c) = 0.0;
    m.CaseFMax(st, p, c) = 0.0;
    m.CaseVMax(st, p, c) = 0.0;
    m.CaseHMax(st, p, c) = run.rt1;
    m.RoutingEndState(st, p) = kRoutingEndRanThrough;
    m.SectionCutoffMark(st, p, c).clear();
    m.RoutedStepCount = 0;
    m.CaseStepCount(st, p, c) = 0;
    m.CurCaseStepCount = m.RainEndStep;
    // steps 1.. of the case's column of each per-step table, the columns side by side in memory
    m.ResInflow.fillFirst(0.0, 1, m.ResInflow.ubound(1), c);
    m.ResLevel.fillFirst(0.0, 1, m.ResLevel.ubound(1), c);
    m.ResArea.fillFirst(0.0, 1, m.ResArea.ubound(1), c);
    m.ResStorage.fillFirst(0.0, 1, m.ResStorage.ubound(1), c);
    // columns 1.. of steps 1.. of the case: one run in memory when the columns start at 1
    const int resultCols = m.RoutingResultTable.ubound(1), resultSteps = m.RoutingResultTable.ubound(2);
    if (m.RoutingResultTable.lbound(1) == 1 && m.RoutingResultTable.lbound(2) <= 1 && resultCols >= 1 && resultSteps >= 1) {
        double* first = &m.RoutingResultTable(1, 1, c);
        std::fill(first, &m.RoutingResultTable(resultCols, resultSteps, c) + 1, 0.0);
    } else {
        for (int k = 1; k <= resultSteps; ++k) m.RoutingResultTable.fillFirst(0.0, 1, resultCols, k, c);
    }
    m.PondFullFlag = 0;
    // Computed by the case set-up only when facility 1 is a pond bottom without outlet and facility 2
    // is not; otherwise 0, which adds nothing to the outflow limit (an empty pond is already in it)
    // and keeps a value of the pond routed before out of this run.
    m.LowestOutletVolume = 0.0;
}

void DirectInitialState(Model& m, DirectRun& run)
{
    const int st = run.st, p = run.p, c = run.c;
    m.ResLevel(1, c) = run.rt1;
    m.ResArea(1, c) = m.HvPitchA(st, p, 1);
    // V(1) = HqVolume(c, 1): no table is built in this routing mode, so 0
    m.ResStorage(1, c) = m.HqVolume.inBounds({c, 1}) ? m.HqVolume(c, 1) : 0.0;
    m.SedimentLevel(st, p) = Round5001(m.SedimentLevel(st, p), kDirectLevelRoundFactor);
}

double DirectEmptyLevel(const Model& m, const DirectRun& run)
{
    const double printed = m.OutletPrintLevel(run.st, run.p, 1, run.c);
    const double sediment = m.SedimentLevel(run.st, run.p);
    const double spillway = m.OutletRtLevel(run.st, run.p, run.n + 1, run.c);
    // the lowest level a facility drains the pond to: facility 1's, or a lower one's beside it
    const double lowest = InfiltrationTypePond(m) && run.n == 0 ? run.rt1 : LowestDrainedLevel(m, run.st, run.p, run.c);
    // the sediment level counts when it lies below the spillway and at or above that level, facility
    // 1's printed level lying at or below it; a sediment level below the lowest facility (one never
    // entered reads 0) is a level the pond never drains to, and the run would go on to its last
    // step as if the pond never emptied
    const bool sedimentCounts = sediment <= spillway && printed <= lowest && sediment >= lowest;
    return sedimentCounts ? sediment : Round5001(lowest, kDirectLevelRoundFactor);
}

void DirectTableRows(Model& m, DirectRun& run)
{
    const int st = run.st, p = run.p;
    if (m.HvUsedRowCountBase(st, p) < 1) m.HvUsedRowCountBase(st, p) = 1;
    const double topLevel = m.HvUsedH(st, p, m.HvUsedRowCountBase(st, p));
    const int rows = m.LevelTableRowCount(st, p);
    int entered = 0;
    for (int r = 1; r <= rows; ++r) {
        if (m.HvPitchH(st, p, r) == topLevel) {
            entered = r;
            break;
        }
    }
    m.HvEnteredTopRow(st, p) = static_cast<int16_t>(entered);
    run.topVolumeRow = TopVolumeRow(m);
    // where no refined row has the top level of the used table, the pond is held at the top row
    run.heldRow = entered > 0 ? entered : run.topVolumeRow;

    // the run's copy of the refined table, rows 1..max(rows, 2) (row 2 of a one-row table is the
    // cleared row after it)
    run.rows = rows;
    const int copied = std::min(std::max(rows, 2), m.HvPitchH.ubound(3));
    run.tableH.assign(static_cast<std::size_t>(copied) + 1, 0.0);
    run.tableA.assign(static_cast<std::size_t>(copied) + 1, 0.0);
    run.tableV.assign(static_cast<std::size_t>(copied) + 1, 0.0);
    for (int r = 1; r <= copied; ++r) {
        run.tableH[r] = m.HvPitchH(st, p, r);
        run.tableA[r] = m.HvPitchA(st, p, r);
        run.tableV[r] = m.HvPitchV(st, p, r);
    }
    run.volumesRise = true;
    run.levelsRise = true;
    for (int r = 3; r <= rows; ++r) {
        if (run.tableV[r] < run.tableV[r - 1]) run.volumesRise = false;
        if (!(run.tableH[r] >= run.tableH[r - 1])) run.levelsRise = false;  // a level that is no number neither
    }
}

bool DirectNoSectionPond(Model& m, DirectRun& run)
{
    const int st = run.st, p = run.p, c = run.c;
    if (m.SectionCaseCount(st, p) != 0 || InfiltrationTypePond(m)) return false;

    const int steps = m.PondInflowSeries.ubound(3);
    GrowDimension(m.ResInflow, 1, steps);
    GrowDimension(m.RoutingResultTable, 2, steps);
    m.PondInfilSeries.growLast(steps);
    m.PondSummarySeries.growLast(steps);

    // the outflow is the inflow: columns 2 and 3 carry it, column 4 the basin's infiltration
    constexpr int kColFlow = 2, kColFlowCopy = 3, kColInfil = 4;
    m.NoOutletPond(st, p) = kFlagOn;
    m.CaseQoMax(st, p, 1) = 0.0;
    int lastFlowing = 0;
    for (int i = 1; i <= steps; ++i) {
        const double q = m.PondInflowSeries(st, p, i);
        m.ResInflow(i, 1) = q;
        m.RoutingResultTable(kColFlow, i, 1) = q;
        m.RoutingResultTable(kColFlowCopy, i, 1) = q;
        if (m.PondFacilityClass(st, p) == kFacilityClassNone) {
            m.PondInfilSeries(st, p, i) = 0.0;
            m.RoutingResultTable(kColInfil, i, 1) = 0.0;
        } else {
            m.RoutingResultTable(kColInfil, i, 1) = m.PondInfilSeries(st, p, i);
        }
        if (q > m.CaseQoMax(st, p, 1)) m.CaseQoMax(st, p, 1) = q;
        m.PondSummarySeries(st, p, 1, i) = m.RoutingResultTable(kColFlow, i, 1);
        m.PondSummarySeries(st, p, 2, i) = m.RoutingResultTable(kColInfil, i, 1);
        m.PondSummarySeries(st, p, 3, i) = 0.0;
        if (q > 0.0) lastFlowing = i;
    }
    m.CaseStepCount(st, p, c) = lastFlowing > 0 ? lastFlowing + 1 : m.PondStepCount(st, p);
    return true;
}

void DirectCaseSetup(Model& m, DirectRun& run)
{
    const int st = run.st, p = run.p, c = run.c, n = run.n;
    int nonOrifice = 0, infiltration = 0, pumps = 0;
    for (int f = 1; f <= n; ++f) {
        const int16_t kind = m.OutletRtShape(st, p, f, c);
        if (kind >= kOutletConstInfil) ++nonOrifice;
        if (IsInfiltrationKind(kind)) ++infiltration;
        if (kind == kOutletPump) ++pumps;
    }
    m.NoOrificeCase = nonOrifice == n ? kCaseWithoutOrifice : kCaseWithOrifice;
    int16_t mix = infiltration == n ? kMixAllInfiltrate : (infiltration > 0 ? kMixSomeInfiltrate : kMixNoneInfiltrate);
    if (pumps == n) mix = kMixAllPumps;
    if ((mix == kMixAllInfiltrate || mix == kMixSomeInfiltrate) && pumps > 0) mix = kMixInfilPump;
    m.OutletMix(st, p) = mix;
    run.infilMix = MixHasInfiltration(mix);

    if (m.RiverConditions == kRiverConditionsOn && m.RiverLevelInfluence(st, p) == kYesCode && m.RiverLevelMethod(st, p) == kRiverLevelComputed) {
        RoutingStep(m);
    }

    // Storage up to the level of facility 2 when facility 1 is a pond bottom without outlet:
    // V = V(r-1) + (Vr - V(r-1)) (L2 - H(r-1)) / (Hr - H(r-1)), r the first row above L2
    const int16_t kind1 = m.OutletRtShape(st, p, 1, c);
    if (kind1 == kOutletBottom && m.OutletRtShape(st, p, 2, c) != kOutletBottom) {
        const double level2 = m.OutletRtLevel(st, p, 2, c);
        int r = run.rows;
        for (int k = 2; k <= run.rows; ++k) {
            if (run.tableH[k] > level2) {
                r = k;
                break;
            }
        }
        if (r >= 2 && run.tableH[r] != run.tableH[r - 1]) {
            const double v = run.tableV[r - 1] + (run.tableV[r] - run.tableV[r - 1]) * (level2 - run.tableH[r - 1]) /
                                                     (run.tableH[r] - run.tableH[r - 1]);
            m.LowestOutletVolume = Round5(v, kVolumeRoundFactor);
        }
    }

    run.searchBase = DirectSearchBase(run.rt1);
    run.singlePit = kind1 == kOutletBottom && n == 1 &&
                    (m.PeakCutStd != kPeakCutKumamoto || m.PeakCutMethod(st, p) == kPeakCutGeneral || PeakCutActive(m));
    run.storage2 = PeakCutStorageFormula2(m);
    run.inflowPrev = 0.0;
    run.inflowCur = 0.0;
    run.stepCase = PrepareStepCase(m);
    run.levelMemo = StepLevelMemo(run.stepCase, m.PondStepCount(st, p));
    if (run.bracketing) run.pieces = DirectCasePieces(run, run.stepCase);
    run.reachKnown = false;  // the work values the case's evaluations write
    run.holdHwl = run.stepCase.hwl;  // PondHWL(st, p)
    run.heldVolumeRounded = Round5001(run.tableV[run.heldRow], kVolumeRoundFactor);
    run.spillwayEntry = m.OutletEntryLevel.inBounds({st, p, n + 1}) ? &m.OutletEntryLevel(st, p, n + 1) : nullptr;
    run.inflowRun = m.PondInflowSeries.runCursor(st, p);
    run.inflowStep = 0;
}

void DirectInflowPair(Model& /*m: the run reads the inflow by its cursor*/, DirectRun& run, int32_t i)
{
    // the peak-cut settings as the case set-up read them (DirectCaseSetup): the routing changes none.
    // The inflow of step i - 1 is the one the pair of step i - 1 took, where that pair was the last
    // read: the routing writes no inflow.
    run.inflowPrev = run.inflowStep == i - 1 ? run.inflowCur : PeakCutInflow(run.stepCase, run.inflowRun[i - 1]);
    run.inflow = run.inflowRun[i];
    run.inflowCur = PeakCutInflow(run.stepCase, run.inflow);
    run.inflowStep = i;
    // the step's evaluations read it afresh (DirectStepFrame), from the frame of the step before
    // where the frame holds that step
    if (run.frame.i == i) run.frame.i = 0;
}

namespace {

// The level search trying every level of each digit in turn; leaves ResLevel(i) unrounded.
void DigitByDigitSearch(Model& m, DirectRun& run, int32_t i, bool infilMix)
{
    double& level = m.ResLevel(i, run.c);  // H(i): the trial, replaced by the level of its storage
    double best = run.searchBase;
    bool searchEnded = false;
    for (int d = 0; d < kDirectDigits && !searchEnded; ++d) {
        const double increment = kDirectDecade[static_cast<std::size_t>(d)];
        const int trials = d == 0 ? kDirectMetreTrials : kDirectDigitTrials;
        double trial = best;
        for (int t = 0; t < trials; ++t) {
            trial = trial + increment;
            best = trial;
            level = trial;
            DirectEvaluateStep(m, run, i, true);
            if (run.singlePit) {
                // one facility, a pit: the level of the storage is the answer
                DirectEvaluateStep(m, run, i, false);
                searchEnded = true;
                break;
            }
            if (level >= trial) continue;  // the storage still stands at or above the trial
            // too high: the digit is the one before
            best = trial - increment;
            if (d == kDirectLastDigit && infilMix) {
                level = trial;
                DirectEvaluateStep(m, run, i, false);
            }
            break;
        }
    }
}

}  // namespace

void DirectLevelSearch(Model& m, DirectRun& run, int32_t i)
{
    // the step as every evaluation of the search reads it, read before the search: the search
    // changes none of what it reads
    const StepFrame& fr = DirectStepFrame(m, run, i);
    // the OutletMix as the case set-up left it (DirectCaseSetup): the routing changes it nowhere
    if (DirectBracketingAllowed(m, run, i)) {
        DirectBracketSearch(m, run, i, run.infilMix);
    } else {
        DigitByDigitSearch(m, run, i, run.infilMix);
    }
    double& level = fr.i == i ? *fr.level : m.ResLevel(i, run.c);
    level = Round5001(level, kDirectLevelRoundFactor);
}

void DirectHoldAtHwl(Model& m, DirectRun& run, int32_t i)
{
    const int st = run.st, p = run.p, c = run.c, n = run.n;
    const double hwl = run.holdHwl;
    const double heldVolume = run.tableV[run.heldRow];
    // the step's level, storage and columns where its search read the step (StepFrame), else looked up
    const StepFrame& fr = run.frame;
    const bool framed = fr.i == i;
    double& level = framed ? *fr.level : m.ResLevel(i, c);
    double& storage = framed ? *fr.storage : m.ResStorage(i, c);
    const bool keep = level < hwl &&
                      (hwl != (run.spillwayEntry ? *run.spillwayEntry : m.OutletEntryLevel(st, p, n + 1)) ||
                       !((framed ? fr.col[n] : m.RoutingResultTable(n + 1, i, c)) > 0.0)) &&
                      run.heldVolumeRounded >= storage;
    if (keep) {
        m.PondFullFlag = 0;
        return;
    }
    // Held at the HWL: the step is evaluated once more at the held level, so that its columns are
    // those of a full pond (the spillway passing what the pond cannot hold, by the full-pond rule
    // of the flag the step began with) and its storage is what they leave. The step in which the
    // pond fills keeps the half step its spill still differs from the held one below the top
    // volume; no step keeps more than the top volume.
    level = hwl + kHeldAboveHwl;
    DirectEvaluateStep(m, run, i, false);
    m.PondFullFlag = kFlagOn;
    storage = std::min(storage, heldVolume);
}

void DirectBookkeepingSetup(Model& m, DirectRun& run)
{
    const int st = run.st, p = run.p, c = run.c;
    run.maxima = CaseMaxima::Of(m, st, p, c);
    run.levelArea = m.HvInputMode(st, p) == kHvLevelArea;
    run.progressFullAt = static_cast<double>(m.PondStepCount(st, p)) / (m.CalcCutoffCode * kProgressPerCutoff);
    for (int k = 0; k < 3; ++k) run.summaryRuns[static_cast<std::size_t>(k)] = m.PondSummarySeries.runCursor(st, p, k + 1);
    const int32_t steps = m.PondStepCount(st, p);
    const bool areasHeld = steps >= 1 && m.ResArea.inBounds({1, c}) && m.ResArea.inBounds({steps, c});
    run.areas = areasHeld ? FirstIndexRun(m.ResArea, steps, c) : nullptr;
    run.areaSteps = areasHeld ? steps : 0;
    run.rainRecorded = m.HyetoShape(st, p) == kHyetoShapeRecorded;
    run.riverActs = m.RiverLevelInfluence(st, p) == kYesCode;
}

void DirectStepBookkeeping(Model& m, DirectRun& run, int32_t i, ProgressSink& progress)
{
    const int c = run.c, n = run.n;
    // columns 1..n+5 of the step, their bounds checked at column n+5 (where the step's search read
    // the step, when it did)
    const StepFrame& fr = run.frame;
    const bool framed = fr.i == i;
    const double* col = framed ? fr.col : &m.RoutingResultTable(n + 5, i, c) - (n + 4);
    const double total = col[n + 1];
    const double infil = col[n + 3];
    const double down = col[n + 4];
    if (c == 1) {
        run.summaryRuns[0][i] = total;
        run.summaryRuns[1][i] = infil;
        run.summaryRuns[2][i] = down;
    }
    const double level = framed ? *fr.level : m.ResLevel(i, c);
    run.maxima.keep(framed ? *fr.storage : m.ResStorage(i, c), down, level, run.infilMix, infil);
    if (run.levelArea) {
        // steps 1..PondStepCount of the case's areas lie side by side (run.areas), i among them
        const bool inRun = run.areas != nullptr && i <= run.areaSteps;
        double area = LevelToArea(run, level, inRun ? run.areas[i - 1] : m.ResArea(i - 1, c), run.areaRow);
        if (area < 0.0) area = 0.0;
        (inRun ? run.areas[i] : m.ResArea(i, c)) = area;
        *run.maxima.fMax = std::max(*run.maxima.fMax, area);
    }
    // CInt(i / (PondStepCount / (CalcCutoffCode x 3)) x 100), at most 100
    double percent = static_cast<double>(i) / run.progressFullAt * units::kPercent;
    if (!(percent >= 0.0)) percent = 0.0;
    progress.setValue(CInt(std::min(percent, units::kPercent)));
}

bool DirectEndTest(Model& m, DirectRun& run, int32_t i)
{
    const int st = run.st, p = run.p, c = run.c, n = run.n;
    // the hyetograph's shape as the bookkeeping set-up read it (DirectBookkeepingSetup)
    const bool rainOver = run.rainRecorded ? i >= m.RainEndStep
                                           : static_cast<float>(static_cast<double>(m.RoutingResultStep) * i) > m.RainDurationMin;
    if (!rainOver) return false;

    // the inflow as the step's pair read it, and the level where the step's search read the step
    const double inflow = run.inflowStep == i ? run.inflow : m.PondInflowSeries(st, p, i);
    double& level = run.frame.i == i ? *run.frame.level : m.ResLevel(i, c);
    const double h = Round5(level, kDirectLevelRoundFactor);
    // With infiltration facilities the step keeps its search's first trial above the level of its
    // storage, one digit of the search (0.000001 m) above an empty pond: empty is within that digit.
    const double emptyAt = run.infilMix ? run.emptyLevel + kEmptyWithinDigit : run.emptyLevel;
    bool ended = false;
    if (run.riverActs) {  // RiverLevelInfluence, as the bookkeeping set-up read it
        // with the river acting, an empty pond goes on while there is inflow; a pond the river holds
        // (nothing flows out any more) is empty within a small tolerance of its sill
        if (RiverPondRunEnds(m, st, p, i, inflow, m.RoutingResultTable(n + 2, i, c), h, emptyAt)) {
            m.RoutingEndState(st, p) = kRoutingEndEmpty;
            ended = true;
        }
    } else if (InflowStillToRise(run.laterInflow, i, inflow)) {
        // an upstream pond's release still to come: the pond is not done, empty or steady
    } else if (StandsAtEmptyLevel(h, emptyAt) && !(level > m.ResLevel(i - 1, c)) &&
               (run.basinModel ||
                m.ResStorage(i, c) <= Round5(LevelToVolume(run, run.emptyLevel, 0.0, run.emptyRow), kVolumeRoundFactor) + kVolumeHalfUnit)) {
        // The pond stands at its empty level and its facilities have given all it held above it
        // (the outflow limit drains the last of it within a step): it is empty. While the half
        // millimetre above the empty level still holds water that the facilities pass, the run goes
        // on until they have passed it; where they pass nothing any more, the pond is steady below.
        // (A basin infiltration model keeps its own storage, not the pond's: its depth tells.) A
        // pond that still rises is filling, not empty: below its lowest sill (the square of a
        // circle stands higher than the circle's invert) it gathers what comes in until it spills.
        m.RoutingEndState(st, p) = kRoutingEndEmpty;
        ended = true;
    } else if (inflow == 0.0 && m.RoutingResultTable(n + 2, i, c) == 0.0 &&
               m.ResStorage(i, c) == m.ResStorage(i - 1, c) && level != 0.0 && level == m.ResLevel(i - 1, c)) {
        // steady: nothing comes in, nothing goes out. The pond keeps what it holds, over a pond
        // bottom without outlet as above a facility whose flow now rounds to nothing (the last
        // millimetres of an orifice's weir flow): the run ends with that water in the pond, which
        // the report then shows as left in it (the level stands above the empty level, or the
        // first branch had ended the run); counting it empty would lose it from the balance. A
        // basin infiltration model whose facilities no longer take anything counts as empty, as its
        // model has it.
        if (run.basinModel && m.OutletRtShape(st, p, 1, c) != kOutletBottom) {
            m.ResStorage(i, c) = 0.0;
            m.ResArea(i, c) = run.tableA[1];
            level = run.emptyLevel;
            m.RoutingEndState(st, p) = kRoutingEndEmpty;
        } else {
            m.RoutingEndState(st, p) = kRoutingEndSteadyBottom;
        }
        ended = true;
    }
    // a pond at its empty level, as the report prints it, is empty: its last row stands there with
    // nothing stored (the half millimetre above it is no storage to print). A pond standing below
    // it keeps its level: the water under the lowest sill stays in it, and raising the level would
    // store water that never came in.
    if (ended && m.RoutingEndState(st, p) == kRoutingEndEmpty && StandsAtEmptyLevel(h, emptyAt) &&
        h >= run.emptyLevel - kEmptyWithin)
        level = run.emptyLevel;
    if (ended) {
        // WorkText "E": the run ended (built by push_back: GCC 12 warns falsely on assigning a literal)
        m.WorkText.clear();
        m.WorkText.push_back(kEndedMark);
    }
    return ended;
}

void DirectAfterLoop(Model& m, DirectRun& run, int32_t s)
{
    const int st = run.st, p = run.p, c = run.c;
    const int32_t steps = m.PondStepCount(st, p);
    const int32_t last = std::min(s, m.ResStorage.ubound(1));

    if (!InfiltrationTypePond(m)) {
        // The storage of every step again from its level, where the level is its routed storage's:
        // the two differ there by the level's last digits alone. A step whose level is not its
        // storage's keeps the storage it was routed to, the one its flows leave: the step that
        // fills the pond, held at the HWL with its storage half a step of spill below the top
        // volume, and a step whose outflow jumps at a level (a river level crossing an outlet),
        // which no level returns its storage for, the search ending at the jump. The step the run
        // ended at stands at the empty level, whose storage it takes.
        double& vMax = m.CaseVMax(st, p, c);
        vMax = 0.0;
        const double hwl = m.PondHWL(st, p);
        // steps 1..last of the case's levels and storages, each table's run checked at both ends
        double* const levels = last >= 1 ? FirstIndexRun(m.ResLevel, last, c) : nullptr;
        double* const storages = last >= 1 ? FirstIndexRun(m.ResStorage, last, c) : nullptr;
        int row = 0;       // the row of the storage of the step before
        int levelRow = 0;  // the row of its level
        for (int32_t k = 1; k <= last; ++k) {
            double v;
            if (k == 1) {
                // every case starts at the pond bottom, empty, as its routing does (a later case
                // shown at its facility 1 with the volume below it would print water that the
                // routing never held)
                levels[1] = run.tableH[1];
                v = 0.0;
            } else {
                const double level = levels[k], routed = storages[k];
                v = LevelToVolume(run, level, storages[k - 1], levelRow);
                row = DirectVolumeRowNear(run, routed, row);
                const bool itsLevel = std::abs(DirectLevelOnRow(run, row, routed, level, hwl) - level) <= kLevelAboveRow;
                if (!itsLevel && k != s) v = routed;
            }
            v = Round5(v, kVolumeRoundFactor);
            if (v < 0.0) v = 0.0;
            storages[k] = v;
            vMax = std::max(vMax, v);
        }
    }

    const int32_t routed = (s >= steps || m.RoutingEndState(st, p) == kRoutingEndSteadyBottom) ? s - 1 : s;
    m.RoutedStepCount = routed;
    m.CaseStepCount(st, p, c) = routed;
    MarkWaterLeft(m, st, p, c,
                  routed >= 1 && routed <= m.ResLevel.ubound(1) && !StandsAtEmptyLevel(m.ResLevel(routed, c), run.emptyLevel));
    // Int(RoutingResultStep x (CaseStepCount - 1) + 0.5), kept as a single
    const float endTime = static_cast<float>(Int(static_cast<double>(m.RoutingResultStep) * (routed - 1) + 0.5));
    m.CaseEndTime(st, p, c) = endTime;
    for (int32_t k = routed + 1; k <= steps; ++k) {
        if (k <= m.ResLevel.ubound(1)) m.ResLevel(k, c) = 0.0;
        if (k <= m.ResArea.ubound(1)) m.ResArea(k, c) = 0.0;
        if (k <= m.ResStorage.ubound(1)) m.ResStorage(k, c) = 0.0;
    }
    const int16_t type = m.PondType(st, p);
    if (type == kPondTypeOnsiteStorage || type == kPondTypeOnsiteMixed) {
        // hours after the end of the rain
        const float rain = m.HyetoShape(st, p) == kHyetoShapeRecorded ? m.JisekiDurationMin : m.RainDurationMin;
        m.CaseEmptyTime(st, p, c) = (endTime - rain) / static_cast<float>(units::kMinutesPerHour);
    } else {
        m.CaseEmptyTime(st, p, c) = endTime;
    }
}

int32_t DirectPeakStep(const Model& m, const DirectRun& run)
{
    const int32_t steps = std::min(m.PondStepCount(run.st, run.p), m.RoutingResultTable.ubound(2));
    const int32_t stored = m.PeakInflowStep(run.st, run.p);
    if (stored >= 1 && stored <= steps) return stored;
    int32_t peak = 1;
    for (int32_t k = 2; k <= steps && k <= m.PondInflowSeries.ubound(3); ++k) {
        if (m.PondInflowSeries(run.st, run.p, k) > m.PondInflowSeries(run.st, run.p, peak)) peak = k;
    }
    return peak;
}

void DirectInfiltrationModel(Model& m, DirectRun& run, int32_t i)
{
    const int st = run.st, p = run.p, c = run.c, n = run.n;
    RoutingSummary(m);
    for (int col = 1; col <= n + 5; ++col) m.RoutingResultTable(col, i, c) = 0.0;
    double& col1 = m.RoutingResultTable(1, i, c);
    double& colTotal = m.RoutingResultTable(n + 2, i, c);
    double& colInfil = m.RoutingResultTable(n + 4, i, c);
    double& colDown = m.RoutingResultTable(n + 5, i, c);
    const double q = m.PondInflowSeries(st, p, i);
    const double frf = m.FlowRoundFactor;
    const double infilQ = m.BasinInfilQ(st, p);
    const double dt = m.DeltaT;

    switch (m.InfilModel(st, p)) {
    case kInfilModelEffectiveRain: {
        // rain on the infiltration zone R and what the zone infiltrates in a pitch F (mm)
        const double rain = Round5001(m.CoefInfilZone(st, p) * m.RainSeries(st, p, i - 1), frf);
        const double pitch = m.RainPitch(st, p);
        const double capacity = Round5001(pitch * m.BasinInfilFc(st, p) / units::kMinutesPerHour, frf);
        col1 = rain < capacity ? rain : capacity;
        // the rest runs off: (R - col 1) / 360 x 60 / RainPitch x AreaInfilZone
        if (pitch > 0.0) {
            colDown = Round5001((rain - col1) / kRationalDivisor * units::kMinutesPerHour / pitch * m.AreaInfilZone(st, p), frf);
        }
        colInfil = q < infilQ ? q : infilQ;
        break;
    }
    case kInfilModelConstant:
        col1 = q < infilQ ? q : infilQ;
        colTotal = q;
        colInfil = col1;
        colDown = q - colInfil;
        m.ResLevel(i, c) = 0.0;
        m.ResStorage(i, c) = 0.0;
        break;
    case kInfilModelStorage: {
        // W = dt Q(i) 60 + V(i-1): the water of the step
        double water = dt * q * units::kSecondsPerMinute + m.ResStorage(i - 1, c);
        if (water < 0.0) water = 0.0;
        const double meanHead = m.BasinMeanHead(st, p);
        double equivArea = 0.0, ratePerHead = 0.0;
        if (meanHead > 0.0) {
            // Ae = void storage / mean head; q = design infiltration / mean head / 3600
            equivArea = Round5001(m.BasinVoidFacilitiesTotal(st, p) / meanHead, kInfilRoundFactor);
            ratePerHead = Round5001(m.BasinInfilQNTotal(st, p) / meanHead / units::kSecondsPerHour, kInfilRoundFactor);
        }
        const double head = equivArea > 0.0 ? water / equivArea : 0.0;
        col1 = std::min(Round5001(ratePerHead * head, frf), infilQ);
        colInfil = col1;
        const double infiltrated = dt * col1 * units::kSecondsPerMinute;
        const double voids = m.BasinVoidFacilitiesTotal(st, p);
        if (!(infiltrated + voids > water) && dt > 0.0) colDown = (water - infiltrated - voids) / (dt * units::kSecondsPerMinute);
        colTotal = colInfil + colDown;
        double v = Round5001(water - (col1 + colDown) * dt * units::kSecondsPerMinute, kVolumeRoundFactor);
        if (v < 0.0) v = 0.0;
        m.ResStorage(i, c) = v;
        if (equivArea > 0.0) m.ResLevel(i, c) = Round5001(v / equivArea, kInfilRoundFactor);
        break;
    }
    default:
        break;  // the columns stay 0
    }

    run.infilPeak = std::max(run.infilPeak, colInfil);
    m.CaseQsMax(st, p, 1) = run.infilPeak;
    m.CaseQoMax(st, p, 1) = m.RoutingResultTable(n + 5, DirectPeakStep(m, run), c);
}

void DirectRouting1(Model& m, ProgressSink& progress, DirectSearch search)
{
    DirectRun run;
    run.bracketing = search == DirectSearch::Bracketing;
    DirectResetCase(m, run);
    DirectInitialState(m, run);
    run.emptyLevel = DirectEmptyLevel(m, run);
    DirectTableRows(m, run);
    // the pond starts empty at its bottom (DirectAfterLoop prints its first row there): its peak
    // level is the highest it stood at from there, which may lie below facility 1's sill
    if (!InfiltrationTypePond(m) && run.tableH.size() > 1) m.CaseHMax(run.st, run.p, run.c) = run.tableH[1];
    if (DirectNoSectionPond(m, run)) return;
    DirectCaseSetup(m, run);

    const int32_t steps = m.PondStepCount(run.st, run.p);
    if (run.c == 1) m.PondSummarySeries.growLast(steps);
    run.laterInflow = LaterInflowPeaks(m, run.st, run.p, steps);
    DirectBookkeepingSetup(m, run);
    const int16_t facilityClass = m.PondFacilityClass(run.st, run.p);
    const bool infiltrationModel = (facilityClass == kFacilityClassInfilType || facilityClass == kFacilityClassMixed) &&
                                   m.GuidelineInfiltration == kGuidelineSheet;
    run.basinModel = infiltrationModel;

    int32_t endStep = steps + 1;  // the loop ran through
    for (int32_t i = 2; i <= steps; ++i) {
        DirectInflowPair(m, run, i);
        if (infiltrationModel) {
            DirectInfiltrationModel(m, run, i);
        } else {
            DirectLevelSearch(m, run, i);
            DirectHoldAtHwl(m, run, i);
        }
        DirectStepBookkeeping(m, run, i, progress);
        if (DirectEndTest(m, run, i)) {
            endStep = i;
            break;
        }
    }
    DirectAfterLoop(m, run, endStep);
}

}  // namespace kelvo
