// The state of one table-routing run and the readings of its tables (see tablerun.h).
#include "core/routing/tablerun.h"

#include <algorithm>
#include <cstddef>

#include "core/model/emptylevel.h"
#include "core/routing/stepdischarge.h"
#include "core/vb/vbmath.h"

namespace kelvo {

// --- frame --------------------------------------------------------------------------------------

TableRunState::TableRunState(const Model& m)
{
    st = m.CurStage;
    p = m.CurPond;
    c = m.CurSectionCase;
    n = m.OutletFacilityCount(st, p);
    l1 = m.OutletRtLevel(st, p, 1, c);
    lowest = LowestDrainedLevel(m, st, p, c);
    hwl = m.PondHWL(st, p);
    spillAtEntryLevel1 = m.PondType(st, p) == kPondTypeInfiltration && m.OutletEntryLevel(st, p, 1) == m.OutletEntryLevel(st, p, n + 1);
    guideline = m.GuidelineInfiltration == kGuidelineSheet;

    slots.assign(static_cast<std::size_t>(n + 2), RoutingFacility{});
    for (int f = 1; f <= n + 1; ++f) slots[static_cast<std::size_t>(f)] = ReadRoutingFacility(m, st, p, f, c);
    slotRule.assign(slots.size(), SlotRule::Rate);
    slotInfiltrates.assign(slots.size(), 0);
    for (std::size_t f = 1; f < slots.size(); ++f) {
        const int16_t kind = slots[f].kind;
        slotInfiltrates[f] = IsInfiltrationKind(kind) ? 1 : 0;
        if (kind == kOutletBottom) slotRule[f] = SlotRule::PondBottom;
        else if (kind == kOutletPump) slotRule[f] = SlotRule::Pump;
        else if (guideline && IsInfiltrationKind(kind)) slotRule[f] = SlotRule::TabledInfiltration;
        else if (IsTableDischargeKind(kind)) slotRule[f] = SlotRule::OwnColumn;
    }

    // The table of the case; a set or row the driver did not size reads as 0.
    hqRows = m.HqRowCount(st, p);
    const auto rowSlots = static_cast<std::size_t>(hqRows + 1);
    hqLevel.assign(rowSlots, 0.0);
    hqVolume.assign(rowSlots, 0.0);
    hqQ.assign(static_cast<std::size_t>(2 * (n + 3)) * rowSlots, 0.0);
    for (int r = 1; r <= hqRows; ++r) {
        if (m.HqLevel.inBounds({c, r})) hqLevel[static_cast<std::size_t>(r)] = m.HqLevel(c, r);
        if (m.HqVolume.inBounds({c, r})) hqVolume[static_cast<std::size_t>(r)] = m.HqVolume(c, r);
        for (int set = kSetAsEntered; set <= kSetAfterRain; ++set)
            for (int col = 1; col <= n + 3; ++col)
                if (m.HqDischarge.inBounds({c, set, col, r}))
                    hqQ[static_cast<std::size_t>((set - 1) * (n + 3) + (col - 1)) * rowSlots + static_cast<std::size_t>(r)] =
                        m.HqDischarge(c, set, col, r);
    }

    pitchRows = m.LevelTableRowCount(st, p);
    // At least rows 0..2, so that a table of fewer than two rows reads as a flat segment of zeros.
    const auto pitchSlots = static_cast<std::size_t>(std::max(pitchRows, 2) + 1);
    pitchH.assign(pitchSlots, 0.0);
    pitchA.assign(pitchSlots, 0.0);
    pitchV.assign(pitchSlots, 0.0);
    for (int r = 1; r <= pitchRows; ++r) {
        pitchH[static_cast<std::size_t>(r)] = m.HvPitchH(st, p, r);
        pitchA[static_cast<std::size_t>(r)] = m.HvPitchA(st, p, r);
        pitchV[static_cast<std::size_t>(r)] = m.HvPitchV(st, p, r);
    }
    bool volumesRise = true;
    for (int r = 2; r <= hqRows; ++r) volumesRise = volumesRise && hqVolume[static_cast<std::size_t>(r - 1)] <= hqVolume[static_cast<std::size_t>(r)];
    for (int set = kSetAsEntered; set <= kSetAfterRain; ++set)
        for (int limb = 0; limb <= 1; ++limb) {
            bool rise = volumesRise;
            for (int r = 2; r <= hqRows && rise; ++r) rise = hqAt(set, n + 2 + limb, r - 1) <= hqAt(set, n + 2 + limb, r);
            hqRowsRising[set - 1][limb] = rise;
        }
    heldRow = static_cast<std::size_t>(std::clamp(TopVolumeRow(m), 0, pitchRows));
    for (int r = 2; r <= hqRows; ++r) hqLevelsRising = hqLevelsRising && !(hqLevel[static_cast<std::size_t>(r)] < hqLevel[static_cast<std::size_t>(r - 1)]);
    for (int r = 2; r <= pitchRows; ++r) {
        const auto ur = static_cast<std::size_t>(r);
        pitchLevelsRising = pitchLevelsRising && !(pitchH[ur] < pitchH[ur - 1]);
        pitchVolumesRising = pitchVolumesRising && !(pitchV[ur] < pitchV[ur - 1]);
    }
}

// The row searches below scan the rows in order as the routing describes them; on rows that never
// fall (as the builders make them) a binary search finds the same row.

int TableRunState::hqBracketRow(double h) const
{
    if (!hqLevelsRising) {
        for (int r = 2; r <= hqRows; ++r) {
            const auto ur = static_cast<std::size_t>(r);
            if (hqLevel[ur - 1] <= h && h <= hqLevel[ur]) return r;
        }
        return 0;
    }
    if (hqRows < 2) return 0;
    // On rising levels a row whose lower level lies below h and whose upper level reaches it is the
    // first to hold h: every row before it ends at or below its lower level, below h.
    const auto found = static_cast<std::size_t>(hqRowFound);
    if (hqRowFound >= 2 && hqRowFound <= hqRows && hqLevel[found - 1] < h && h <= hqLevel[found]) return hqRowFound;
    // The first row from 2 at or above h; the row below it lies below h unless it is row 1.
    const auto first = hqLevel.begin() + 2, last = hqLevel.begin() + hqRows + 1;
    const auto it = std::lower_bound(first, last, h);
    if (it == last) return 0;
    const int r = static_cast<int>(it - hqLevel.begin());
    if (!(hqLevel[static_cast<std::size_t>(r - 1)] <= h)) return 0;
    hqRowFound = r;
    return r;
}

int TableRunState::pitchRowAboveLevel(double h) const
{
    const int none = std::max(pitchRows, 2);  // the last row (row 2 of a table of fewer rows)
    if (!pitchLevelsRising) {
        for (int r = 2; r <= pitchRows; ++r)
            if (pitchH[static_cast<std::size_t>(r)] > h) return r;
        return none;
    }
    if (pitchRows < 2) return none;
    // On rising levels a row above h whose row before lies at or below h (or which is row 2) is the
    // first above h.
    const auto found = static_cast<std::size_t>(pitchLevelRowFound);
    if (pitchLevelRowFound >= 2 && pitchLevelRowFound <= pitchRows && h < pitchH[found] &&
        (pitchLevelRowFound == 2 || pitchH[found - 1] <= h))
        return pitchLevelRowFound;
    const auto first = pitchH.begin() + 2, last = pitchH.begin() + pitchRows + 1;
    const auto it = std::upper_bound(first, last, h);
    if (it == last) return none;
    pitchLevelRowFound = static_cast<int>(it - pitchH.begin());
    return pitchLevelRowFound;
}

int TableRunState::pitchRowAboveVolume(double v) const
{
    if (!pitchVolumesRising) {
        int r = 2;
        while (r <= pitchRows && !(v < pitchV[static_cast<std::size_t>(r)])) ++r;
        return r;
    }
    if (pitchRows < 2) return pitchRows + 1;
    // as pitchRowAboveLevel, on the volumes
    const auto found = static_cast<std::size_t>(pitchVolumeRowFound);
    if (pitchVolumeRowFound >= 2 && pitchVolumeRowFound <= pitchRows && v < pitchV[found] &&
        (pitchVolumeRowFound == 2 || pitchV[found - 1] <= v))
        return pitchVolumeRowFound;
    const auto first = pitchV.begin() + 2, last = pitchV.begin() + pitchRows + 1;
    const int r = static_cast<int>(std::upper_bound(first, last, v) - pitchV.begin());
    if (r <= pitchRows) pitchVolumeRowFound = r;
    return r;
}

void ReadRun(Model& m, TableRunState& w)
{
    w.run.outletMix = m.OutletMix(w.st, w.p);
    w.run.riverInfluence = m.RiverLevelInfluence(w.st, w.p) == kYesCode;
    w.run.riverActs = RiverActsOnOutlets(m, w.st, w.p);
    w.run.hyetoShape = m.HyetoShape(w.st, w.p);
    w.run.peakInflow = m.PeakInflow(w.st, w.p);
    w.run.sedimentLevel = m.SedimentLevel(w.st, w.p);
    w.run.combinedNone = m.CombinedUse(w.st, w.p) == kCombinedNone;
    w.run.levelArea = m.HvInputMode(w.st, w.p) == kHvLevelArea;
    w.run.steps = m.PondStepCount(w.st, w.p);
    w.run.maxima = CaseMaxima::Of(m, w.st, w.p, w.c);
    w.runRead = true;
    w.resLevel = CaseStepRun(m.ResLevel, w.c);
    w.resOutflow = CaseStepRun(m.ResInflow, w.c);
    w.resArea = CaseStepRun(m.ResArea, w.c);
    w.resStorage = CaseStepRun(m.ResStorage, w.c);
    w.resColumns = CaseColumnRun(m.RoutingResultTable, w.c);
}

void EnterStep(Model& m, TableRunState& w, int32_t t)
{
    // the inflow before step t is the last step's own where the last step was t - 1
    const bool next = w.inflowCell != nullptr && w.Step == t - 1;
    if (!w.inflowSteps.bound()) w.inflowSteps = m.PondInflowSeries.runCursor(w.st, w.p);
    auto inflow = [&](int32_t k) -> double* { return &w.inflowSteps[k]; };
    w.inflowPrevCell = next ? w.inflowCell : inflow(t - 1);
    w.inflowCell = inflow(t);
    w.Step = t;
}

// --- step helpers -------------------------------------------------------------------------------

void LevelFromStorage(Model& m, TableRunState& w)
{
    const int32_t t = w.Step;
    const double v = RunStorage(m, w, t);
    const int r = w.pitchRowAboveVolume(v);
    w.StorageLevelStep = t;
    if (r > w.pitchRows && w.pitchRows < 2) {
        RunLevel(m, w, t) = w.hwl;  // no segment to follow: the HWL, unrounded
        w.StorageLevel = w.hwl;
        return;
    }
    // Beyond the refined table the pond rises on its last segment, as the level-discharge-storage
    // table's rows above it hold their storage (a flood over the rim rises above the table's top).
    const auto ur = static_cast<std::size_t>(std::min(r, w.pitchRows));
    const double dv = w.pitchV[ur] - w.pitchV[ur - 1];
    // H = H(r-1) + (H(r) - H(r-1)) (V - V(r-1)) / (V(r) - V(r-1))
    const double h = dv != 0 ? w.pitchH[ur - 1] + (w.pitchH[ur] - w.pitchH[ur - 1]) * (v - w.pitchV[ur - 1]) / dv
                             : RunLevel(m, w, t - 1);
    w.StorageLevel = h;
    RunLevel(m, w, t) = Round5To3(h);
}

// The refined table's storage at level h (linear between its rows; its first row's below them).
double StorageAtLevel(const TableRunState& w, double h)
{
    for (int r = 2; r <= w.pitchRows; ++r) {
        const auto ur = static_cast<std::size_t>(r);
        if (h > w.pitchH[ur]) continue;
        const double dh = w.pitchH[ur] - w.pitchH[ur - 1];
        return dh > 0 ? w.pitchV[ur - 1] + (w.pitchV[ur] - w.pitchV[ur - 1]) * (h - w.pitchH[ur - 1]) / dh : w.pitchV[ur - 1];
    }
    if (w.pitchRows < 2) return w.pitchRows >= 1 ? w.pitchV[1] : 0.0;
    // above the table, on its last segment
    const auto top = static_cast<std::size_t>(w.pitchRows);
    const double dh = w.pitchH[top] - w.pitchH[top - 1];
    return dh > 0 ? w.pitchV[top] + (w.pitchV[top] - w.pitchV[top - 1]) * (h - w.pitchH[top]) / dh : w.pitchV[top];
}

}  // namespace kelvo
