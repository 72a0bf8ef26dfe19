// The network calculation driver (MainCalc) and the values it derives from each pond's results:
// the adopted case, the "Over" marks, the diagram values, the stage inflow totals.
#include "core/calc/network.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/calc/calcbudget.h"
#include "core/calc/pondcheck.h"
#include "core/calc/pondrun.h"
#include "core/files/pitch.h"
#include "core/files/resultfile.h"
#include "core/model/currentpond.h"
#include "core/model/networkshape.h"
#include "core/model/pondrouting.h"
#include "core/format/formatr.h"
#include "core/vb/units.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"

namespace kelvo {

namespace {

constexpr int kSummaryInfil = 2;            // PondSummarySeries column of the in-pond infiltration

// Outlet mixes that hold infiltration facilities (OutletMix 1 all, 2 some, 5 with pumps).
bool MixInfiltrates(int16_t mix, bool withPumps) { return mix == kMixAllInfiltrate || mix == kMixSomeInfiltrate || (withPumps && mix == kMixInfilPump); }

int StageCountOf(const Model& m) { return std::min(m.stageBound(), kMaxStages); }
int PondsOf(const Model& m, int st) { return std::min<int>(m.PondsPerStage(st), kMaxPondsPerStage); }


// Step 2.1: the page tabs for the current pond.
void LabelPageTabs(const Model& m, CalcView& view)
{
    const int st = m.CurStage, p = m.CurPond;
    const int16_t type = m.PondType.get(st, p);
    const bool lateral = (type == kPondTypeLateralStorage || type == kPondTypeLateralInfil) && m.ProductMode == kProductLateral;
    bool rainTab = true, levelTab = true;
    if (lateral) {
        view.setPageTab(CalcPageTab::FacilityFlows, kTabChannelLevels, true);
        rainTab = m.InflowMethod.get(st, p) == kInflowFromRain;
        levelTab = m.LatOutletPresent.get(st, p) == kYesCode;
    } else {
        view.setPageTab(CalcPageTab::FacilityFlows, kTabFacilityFlows, true);
    }
    if (!RoutedThroughTable(m, st, p)) levelTab = false;
    view.setPageTab(CalcPageTab::RainRunoff, {}, rainTab);
    view.setPageTab(CalcPageTab::LevelFlowStorage, {}, levelTab);
}

// Steps 3 to 5: what a run must not inherit.
void ResetRunState(Model& m, bool all)
{
    for (int s = 1; s <= StageCountOf(m); ++s) {
        m.StageInflowTotals(s, 1) = 0;
        m.StageInflowTotals(s, 2) = 0;
        if (!all) continue;
        for (int p = 1; p <= PondsOf(m, s); ++p)
            if (m.AutoCalcMode(s, p) <= kAutoCalcNone) m.HydroFileEndTime(s, p) = 0;
    }
    m.PondEmptyTimeMax(m.CurStage, m.CurPond) = 0;
    if (!all) return;
    for (int s = 1; s <= StageCountOf(m); ++s) {
        for (int p = 1; p <= PondsOf(m, s); ++p) {
            if (m.AutoCalcMode(s, p) != kCodeUnset) continue;
            m.AutoCalcMode(s, p) = kAutoCalcNone;
            for (int k = 1; k <= kAutoCalcModes; ++k) m.AutoCalcOption(s, p, k) = k == 1 ? 1 : 0;
            m.AutoVolumeScaled(s, p) = 0;
        }
    }
    if (m.AutoCalcMode(m.CurStage, m.CurPond) != kAutoCalcNone) return;
    for (int s = 1; s <= StageCountOf(m); ++s)
        for (int p = 1; p <= PondsOf(m, s); ++p)
            for (int c = 1; c <= m.CaseSelect.ubound(3); ++c)
                m.CaseSelect(s, p, c) = c <= m.SectionCaseCount(s, p) ? 1 : 0;
}

// The progress of position p of stage s: ((s − 1) × ponds + p) / (stages × ponds) × 100, in single
// precision.
int Progress(const Model& m, int s, int p)
{
    const int ponds = m.PondsPerStage(s);
    const float done = static_cast<float>((s - 1) * ponds + p) / (m.StageCount * static_cast<float>(ponds));
    return CInt(done * units::kPercentF);
}

// Int(x × RoundFactor4 + 0.5001) / RoundFactor4 of an outflow (double) and of Qc (single).
double MarkRound(double q, float factor) { return Round5001(q, factor); }

// The faults of the ponds a run calculates: each is named in one message (the first few, then how
// many more), loses its old results, and the run stops before anything is calculated. The ponds
// downstream, which take a refused pond's outflow, lose theirs too and are named; no other pond's
// results change.
bool RefuseFaultyPonds(Model& m, bool all, Prompt& prompt)
{
    const std::vector<PondFault> faults = PondDataFaults(m, all ? 1 : m.CurStage);
    if (faults.empty()) return false;
    const std::string text = PondFaultsText(m, faults);
    for (const PondFault& f : faults) MarkPondNotCalculated(m, f.stage, f.pond);
    // the ponds that take a refused pond's outflow keep nothing of the network as it was
    int first = StageCountOf(m) + 1;
    std::vector<std::pair<int, int>> refused;
    for (const PondFault& f : faults) {
        first = std::min(first, f.stage);
        refused.emplace_back(f.stage, f.pond);
    }
    const std::string downstream = MarkDownstreamPondsNotCalculated(m, first, refused);
    prompt.refuse(downstream.empty() ? text : text + kCalcLineBreak + kCalcLineBreak + downstream);
    return true;
}

}  // namespace

std::vector<PondFault> PondDataFaults(const Model& m, int fromStage)
{
    std::vector<PondFault> faults;
    for (int s = fromStage; s <= StageCountOf(m); ++s)
        for (int p = 1; p <= PondsOf(m, s); ++p)
            if (!m.PondFilePath(s, p).empty() && StageIsCalculated(m, s))
                if (auto fault = CheckPondData(m, s, p)) faults.push_back(std::move(*fault));
    return faults;
}

bool StageIsCalculated(const Model& m, int st)
{
    constexpr int kHydrographStage = 2;
    return m.AutoHydroCalc == kHydroCalculated ||
           (m.AutoHydroCalc == kHydroByHand && (CInt(m.StageCount) == 1 || st == kHydrographStage));
}

bool IsReceivingPond(const Model& m, int st, int p)
{
    return st > 1 && m.PondSlot.get(st, p) == kReceivingSlot && m.CombinedUse.get(st, p) == kCombinedWithOthers;
}

int FeasibleCase(const Model& m, int st, int p)
{
    const int sections = m.SectionCaseCount(st, p);
    const int n = m.OutletFacilityCount(st, p);
    const double crest = m.OutletEntryLevel.get(st, p, n + 1);
    const float qc = m.AllowableQc(st, p);
    const bool twoTank = m.PondKind(st, p) == kPondKindTwoTank;
    int held = 0;
    double heldVolume = 0;
    for (int c = 1; c <= sections; ++c) {
        const double q = m.CaseQoMax.get(st, p, twoTank ? kInflowTankIndex : c);
        const double h = m.CaseHMax.get(st, p, twoTank ? kRegulatingPondIndex : c);
        const bool withinQc = qc == kNoAllowableLimit || static_cast<float>(q) <= qc;
        if (!withinQc || !(h <= crest)) continue;
        const double volume = std::max(0.0, m.CaseVMax.get(st, p, c) - m.CaseVoidVolume.get(st, p, c));
        if (heldVolume == 0 || heldVolume > volume) {
            held = c;
            heldVolume = volume;
        }
    }
    return held;
}

int AdoptedCase(const Model& m, int st, int p)
{
    const int cases = m.SectionCaseCount.get(st, p);
    const int hydro = m.HydroFileCase.get(st, p);
    if (hydro >= 1 && hydro <= cases) return hydro;
    const int feasible = m.NoOutletPond.get(st, p);
    return feasible >= 1 && feasible <= cases ? feasible : 0;
}

double MarkLimitLevel(const Model& m, int st, int p)
{
    const double crest = m.OutletEntryLevel.get(st, p, m.OutletFacilityCount(st, p) + 1);
    const double channel = m.StartSectionHWL.get(st, p);
    const int16_t type = m.PondType.get(st, p);
    if (m.PondKind(st, p) == kPondKindTwoTank) return channel > 0 ? channel : crest;
    const bool lateralType = type >= kPondTypeLateralStorage && type <= kPondTypeLateralVariant;
    if (lateralType && m.LatOutletPresent.get(st, p) == kNoCode) return channel;
    return crest;
}

const std::string& LevelMarkOf(const Model& m, double h, double limit)
{
    constexpr int kFewest = 2, kMost = 6, kUsual = 3;
    const int decimals = m.LevelDecimals >= kFewest && m.LevelDecimals <= kMost ? m.LevelDecimals : kUsual;
    const double factor = std::pow(10.0, decimals);
    const auto printed = [factor](double x) { return Count5(x, factor); };
    if (printed(h) > printed(limit)) return kOverMark;
    return h > limit ? kFullMark : kWithinMark;
}

void SetOverMarks(Model& m, int st, int p)
{
    const int16_t kind = m.PondKind(st, p);
    if (kind != kPondKindSingle && kind != kPondKindTwoTank) return;
    const bool twoTank = kind == kPondKindTwoTank;
    const float qc = m.AllowableQc(st, p);
    const float factor = m.RoundFactor4;
    const double limit = MarkLimitLevel(m, st, p);
    const int cases = std::min<int>(m.SectionCaseCount(st, p), m.SectionQOverMark.ubound(3));
    for (int c = 1; c <= cases; ++c) {
        const double q = m.CaseQoMax.get(st, p, twoTank ? kInflowTankIndex : c);
        const double h = m.CaseHMax.get(st, p, twoTank ? kRegulatingPondIndex : c);
        const bool qWithin = qc == kNoAllowableLimit || Round5001f(qc, factor) >= MarkRound(q, factor);
        m.SectionQOverMark(st, p, c) = qWithin ? kWithinMark : kOverMark;
        m.SectionHOverMark(st, p, c) = LevelMarkOf(m, h, limit);
    }
}

void SetDiagramValues(Model& m, int st, int p)
{
    const int adopted = std::max(AdoptedCase(m, st, p), 1);
    const int k = m.PeakInflowStep(st, p);
    const bool twoTank = m.PondKind(st, p) == kPondKindTwoTank;
    m.PondQoDiagram(st, p) = m.CaseQoMax.get(st, p, twoTank ? kInflowTankIndex : adopted);
    if (!IsReceivingPond(m, st, p)) {
        m.PondQiDiagram(st, p) = m.PeakInflow(st, p);
        if (MixInfiltrates(m.OutletMix(st, p), true) || m.InfilZonePresent(st, p) == kFlagOn) {
            m.PondQsDiagram(st, p) = m.CaseQsMax.get(st, p, 1) + m.PondInfilSeries.get(st, p, k);
        } else if (m.SectionCaseCount(st, p) == 0) {
            m.PondQsDiagram(st, p) = m.BasinInfilQ(st, p);
        }
        return;
    }
    if (k == 0) return;
    const int up = st - 1;
    m.PondQiDiagram(st, p) = m.InflowFlows.get(st, p, k) + m.UpstreamInflowSum.get(up, k);
    for (int j = 1; j <= PondsOf(m, up); ++j) {
        m.UpstreamQAtPeak(up, j) = m.UpstreamLagged.get(up, j, k);
        if (MixInfiltrates(m.OutletMix(up, j), false) || m.InfilZonePresent(up, j) == kFlagOn) {
            m.UpstreamQsAtPeak(up, j) =
                m.PondSummarySeries.get(up, j, kSummaryInfil, k) + m.PondInfilSeries.get(up, j, k);
        } else if (m.SectionCaseCount(up, j) == 0) {
            m.UpstreamQsAtPeak(up, j) = m.BasinInfilQ(up, j);
        }
    }
}

void SumStageInflowTotals(Model& m)
{
    const int stages = StageCountOf(m);
    for (int s = 1; s <= stages; ++s) {
        m.StageInflowTotals(s, 1) = 0;
        m.StageInflowTotals(s, 2) = 0;
    }
    if (stages == 1) {
        const int k = m.PeakInflowStep(1, 1);
        if (k != 0) m.StageInflowTotals(1, 1) = m.InflowFlows.get(1, 1, k);
        m.StageInflowTotals(1, 2) = m.StageInflowTotals(1, 1);
        return;
    }
    double running = 0;
    for (int s = 1; s < stages; ++s) {
        m.StageInflowTotals(s + 1, 2) = 0;
        for (int j = 1; j <= PondsOf(m, s); ++j) {
            const int k = m.PeakInflowStep(s, j);
            if (k != 0) m.StageInflowTotals(s, 1) += m.InflowFlows.get(s, j, k);
        }
        running += m.StageInflowTotals(s, 1);
        const int first = m.SlotPond(s, kReceivingSlot);
        const int next = m.SlotPond(s + 1, kReceivingSlot);
        const int k = m.PeakInflowStep.get(s, first);
        if (k != 0) m.StageInflowTotals(s + 1, 2) = m.InflowFlows.get(s + 1, next, k) + running;
    }
}

namespace {

// Leaves every pond with a data file that `after` picks, in a run's order from stage `from` on
// (stages not calculated skipped), as MarkPondNotCalculated leaves it, ReadStatus aside (the
// stop's own status stands); gives the names of those `named` picks, a line each.
template <class Pick, class Named>
std::string MarkPondsNotCalculated(Model& m, int from, Pick after, Named named)
{
    const int16_t status = m.ReadStatus;
    std::string names;
    for (int s = from; s <= StageCountOf(m); ++s) {
        if (!StageIsCalculated(m, s)) continue;
        for (int q = 1; q <= PondsOf(m, s); ++q) {
            if (m.PondFilePath(s, q).empty() || !after(s, q)) continue;
            MarkPondNotCalculated(m, s, q);
            if (named(s, q)) names += kCalcLineBreak + PondName(m, s, q);
        }
    }
    m.ReadStatus = status;
    return names;
}

}  // namespace

void MarkLaterPondsNotCalculated(Model& m, int st, int p, Prompt& prompt)
{
    const std::string names = MarkPondsNotCalculated(
        m, st, [&](int s, int q) { return s > st || q > p; }, [](int, int) { return true; });
    if (!names.empty()) prompt.message(kNotCalculatedHead + names + kCalcLineBreak + kNotCalculatedTail);
}

void MarkEveryPondNotCalculated(Model& m, Prompt& prompt)
{
    const std::string names = MarkPondsNotCalculated(m, 1, [](int, int) { return true; }, [](int, int) { return true; });
    if (!names.empty()) prompt.message(kPitchNotCalculatedHead + names + kCalcLineBreak + kPitchNotCalculatedTail);
}

std::string MarkDownstreamPondsNotCalculated(Model& m, int st, const std::vector<std::pair<int, int>>& refused)
{
    const std::string names = MarkPondsNotCalculated(
        m, st + 1, [&](int s, int q) { return IsReceivingPond(m, s, q); },
        [&](int s, int q) { return std::find(refused.begin(), refused.end(), std::make_pair(s, q)) == refused.end(); });
    return names.empty() ? std::string() : kDownstreamNotCalculatedHead + names + kCalcLineBreak + kDownstreamNotCalculatedTail;
}

namespace {

// What is refused before anything of a run happens: a pitch below 0.1 minute, and a network whose
// shape does not fit its tables (a damaged or hand-edited project), before any of its tables is
// indexed.
bool RefusedBeforeRun(Model& m, Prompt& prompt)
{
    if (!(m.DeltaT >= kMinCalcPitch)) {
        prompt.beep();
        prompt.message(kPitchBelowMinimum, "");
        return true;
    }
    if (!NetworkShapeFits(m)) {
        prompt.refuse(kNetworkShapeFault);
        m.ReadStatus = kReadStatusOtherKind;
        return true;
    }
    return false;
}

// Step 2 of a whole run: the page tabs and the pitch checks, the pitch box showing the pitch a check
// changed. False when either check was cancelled: the results on show are of the network as it
// was, and none of them is shown or printed.
bool TabsAndPitchChecks(Model& m, CalcView& view, Prompt& prompt)
{
    LabelPageTabs(m, view);
    const float before = m.DeltaT;
    const bool pitchCancel = PitchCheck(m, prompt, 1).cancel;
    if (m.DeltaT != before) view.setPitchText(RightAlignText(FormatR(m.DeltaT, kPitchMask), kPitchBoxLength));
    const bool linkCancel = DownstreamPitchCheck(m, prompt);
    if (!pitchCancel && !linkCancel) return true;
    MarkEveryPondNotCalculated(m, prompt);
    return false;
}

// The pointers of pond (s, p) and what its calculation must not inherit from the pond before.
void StartPond(Model& m, int s, int p, bool all)
{
    m.CurPond = static_cast<int16_t>(p);
    m.DataFileName = m.PondFilePath(s, p);
    m.StageCombinedFlag(s) = 0;
    m.CurSectionCase = 0;
    m.RoutingDoneMark = 0;
    m.ToolCalcFresh = 0;
    m.HdgName.clear();
    if (!all) m.StageFloodName(p).clear();
}

// A receiving pond takes the stage's combined inflow; in a whole run its arrival time must be a
// multiple of the pitch, or the run stops there (true), neither this pond nor any after it keeping
// results of the network as it was.
bool ArrivalRefused(Model& m, int s, int p, bool all, Prompt& prompt)
{
    m.StageCombinedFlag(s) = kFlagOn;
    const float arrival = m.ArrivalTime(s, p);
    if (!all || IsNotMultiple(arrival, m.DeltaT) != 1) return false;
    prompt.message(kArrivalText1 + NumText(arrival) + kArrivalText2 + kCalcLineBreak + kArrivalText3 +
                   NumText(m.DeltaT) + kArrivalText4);
    const int16_t status = m.ReadStatus;
    MarkPondNotCalculated(m, s, p);
    m.ReadStatus = status;
    MarkLaterPondsNotCalculated(m, s, p, prompt);
    return true;
}

// The calculation of pond (s, p) of a calculated stage. False when the run stops at it: a refused
// pond, a stopped routing or a result that is not a number leave it and every pond after it without
// results (a stopped whole run's progress at 0), and so does a whole run whose routing refused
// the pond, the pond itself keeping what the routing left.
bool CalculatePond(Model& m, CalcView& view, int calcMode, int startStage, int startPond, int s, int p,
                   Prompt& prompt)
{
    const bool all = calcMode == kCalcAll;
    const NodeOutcome outcome = NodeCalcPond(m, view, calcMode, startStage, startPond, prompt);
    const bool refused = outcome == NodeOutcome::ArrivalRefused || outcome == NodeOutcome::CountRefused;
    if (!refused && m.ReadStatus != kReadStatusOtherKind) {
        // a result that is not a number is never shown, written or passed on
        if (auto fault = CheckPondResults(m, s, p)) {
            MarkPondNotCalculated(m, s, p);
            prompt.refuse(PondFaultText(m, *fault));
            MarkLaterPondsNotCalculated(m, s, p, prompt);
            return false;
        }
    }
    if (refused || outcome == NodeOutcome::RoutingStopped) {
        // its old results are not this run's, and a stopped routing's are none: nothing of them is
        // shown, written or passed on
        MarkPondNotCalculated(m, s, p);
        MarkLaterPondsNotCalculated(m, s, p, prompt);
        if (all) view.progress().setValue(0);
        return false;
    }
    if (all) {
        view.setHydroCaseReleaseVisible(m.MultiCaseNetwork == kYesCode && m.HydroCaseAnyMismatch == kHydroCaseDiffers);
        if (m.ReadStatus == kReadStatusOtherKind) {
            MarkLaterPondsNotCalculated(m, s, p, prompt);
            return false;
        }
    }
    return true;
}

// What pond (s, p) keeps of the run: its flood's name, its diagram values and "Over" marks, and
// the result file of a calculated pond.
void KeepPondResults(Model& m, int s, int p, bool calculated)
{
    m.HdgName = m.StageFloodName(p);
    if (calculated) m.HydroFloodName(s, p) = m.HdgName;
    SetDiagramValues(m, s, p);
    SetOverMarks(m, s, p);
    if (calculated) StageResultWrite(m);
}

// Step 6 for pond (s, p), which has a data file; false when the run stops at it.
bool RunPond(Model& m, CalcView& view, int calcMode, int startStage, int startPond, int s, int p, Prompt& prompt)
{
    const bool all = calcMode == kCalcAll;
    StartPond(m, s, p, all);
    if (IsReceivingPond(m, s, p) && ArrivalRefused(m, s, p, all, prompt)) return false;
    const bool calculated = StageIsCalculated(m, s);
    if (calculated && !CalculatePond(m, view, calcMode, startStage, startPond, s, p, prompt)) return false;
    KeepPondResults(m, s, p, calculated);
    return true;
}

}  // namespace

void MainCalc(Model& m, CalcView& view, int calcMode, Prompt& prompt)
{
    if (m.CurStage == 0 || m.CurPond == 0) return;
    if (RefusedBeforeRun(m, prompt)) return;
    const bool all = calcMode == kCalcAll;

    // 1. and 2. the pointers, the page tabs and the pitch checks
    m.PrintChoiceMade = 0;
    view.setBusy(true);
    m.ReadStatus = kReadStatusOk;  // a run starts afresh: no stop of an earlier run carries over
    // No pond is calculated from data its input screens would refuse; every count of the run
    // within its limit and the run within the memory budget, before any sizing.
    if ((all && !TabsAndPitchChecks(m, view, prompt)) || RefuseFaultyPonds(m, all, prompt) ||
        !CalcCountsCheck(m, calcMode, prompt)) {
        view.setBusy(false);
        return;
    }
    // 3. to 5. what the run must not inherit
    ResetRunState(m, all);

    // 6. every pond from the first stage of the mode on
    const int16_t startStage = m.CurStage, startPond = m.CurPond;
    for (int s = all ? 1 : startStage; s <= StageCountOf(m); ++s) {
        m.CurStage = static_cast<int16_t>(s);
        for (int p = 1; p <= PondsOf(m, s); ++p) {
            if (!m.PondFilePath(s, p).empty() && !RunPond(m, view, calcMode, startStage, startPond, s, p, prompt)) {
                view.setBusy(false);
                return;
            }
            if (all) view.progress().setValue(Progress(m, s, p));
        }
    }

    // 7. the normal end
    if (all) view.progress().setValue(0);
    view.setBusy(false);
    m.CurStage = startStage;
    m.CurPond = startPond;
}

bool RunMainCalc(Model& m, CalcView& view, int calcMode, Prompt& prompt)
{
    // MainCalc itself refuses a pitch below 0.1 minute with its message
    MainCalc(m, view, calcMode, prompt);
    return m.DeltaT >= kMinCalcPitch;
}

bool RunMainCalc(Model& m, CalcView& view, int calcMode, Prompt& prompt, PitchRefusalNotice& notice)
{
    if (m.DeltaT >= kMinCalcPitch) {
        notice.toldPitch.reset();
        return RunMainCalc(m, view, calcMode, prompt);
    }
    if (notice.toldPitch == m.DeltaT) {
        prompt.beep();
        return false;
    }
    // MainCalc tells the refusal only when a pond is current.
    if (m.CurStage != 0 && m.CurPond != 0) notice.toldPitch = m.DeltaT;
    return RunMainCalc(m, view, calcMode, prompt);
}

void ResampleRiverLevels(Model& m)
{
    const CurrentPondScope keep(m);
    const int stages = std::min(m.stageBound(), kMaxStages);
    for (int st = 1; st <= stages; ++st) {
        for (int p = 1; p <= m.PondsPerStage(st); ++p) {
            if (!m.RiverLevelMethod.inBounds({st, p}) || m.RiverLevelMethod(st, p) != kRiverLevelEntered) continue;
            m.CurStage = static_cast<int16_t>(st);
            m.CurPond = static_cast<int16_t>(p);
            SeriesResample(m, m.RiverLevelPitch, m.RiverLevelCount, m.RiverLevels, m.RiverLevelSteps,
                           m.RiverLevelAtStep);
        }
    }
}

}  // namespace kelvo
