// The result frame "計算結果" of the main window (see resultframe.h).
#include "app/results/resultframe.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/calc/network.h"
#include "core/routing/pondshape.h"
#include "core/format/formatr.h"
#include "core/format/pens.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "gui/headless/busycursor.h"
#include "report/print/reportcheck.h"

namespace kelvo::gui {

namespace {

constexpr double kMillimetre = 1000.0;                 // steps per metre of the level rounding

// The "Over" mark of a comparison.
const std::string& Mark(bool over) { return over ? kOverMark : kWithinMark; }

}  // namespace

// --- LevelGrid ---------------------------------------------------------------------------------

std::string LevelGrid::cell(int row, int col) const
{
    // The row is tested before the column because the column limit is the length of that row's own
    // vector, which can only be read once the row is known to exist.
    if (row < 0 || row >= rows() || col < 0 || col >= static_cast<int>(cells[static_cast<size_t>(row)].size()))
        return {};
    return cells[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

void LevelGrid::setCell(int row, int col, const std::string& text)
{
    // A grid that has no columns yet drops every cell here, so the growth loop below can count on
    // at least column 0 for its row number.
    if (row < 0 || col < 0 || col >= cols()) return;
    // With a heading and two data rows (rows() is 3), setting row 4 appends rows numbered "3" and
    // "4"; rows() is read before the push, so it equals the index of the new row.
    while (rows() <= row) {
        std::vector<std::string> line(static_cast<size_t>(cols()));
        line[0] = std::to_string(rows());  // a grown row numbers itself as the laid-out ones
        cells.push_back(std::move(line));
    }
    cells[static_cast<size_t>(row)][static_cast<size_t>(col)] = text;
}

// --- ResultFrameState --------------------------------------------------------------------------

ResultFrameState::ResultFrameState()
{
    // Every label needs an entry from the start, because text() and shown() look names up with
    // at(), which throws on a missing one.
    for (const char* name : {"Label43", "Label44", "Label47", "Label40", "Label41", "Label49", "Label53", "Label34",
                             "Label42", "Label38", "Label39"})
        labels[name] = {};
    labels["Label45"] = {kInitialCaption, true};
    labels["Label46"] = {kEnteredTableCaption, false};
    labels["Label37"] = {kCalculatingCaption, false};
}

// --- ResultFrameController ---------------------------------------------------------------------

ResultFrameController::ResultFrameController(Model& m, ProgressSink& progress, MainWindowPort& main,
                                             ResultFrameWindow& window)
    : m_(m), progress_(progress), main_(main), window_(window)
{
}

void ResultFrameController::setBusy(bool on)
{
    window_.setBusy(on);
}

void ResultFrameController::setPitchText(const std::string& text)
{
    window_.setPitchText(text);
}

// Only texts change, not visibility. In an accepted run started by Jidokeisan, ShowPeakValues
// writes these labels again from the stored results.
void ResultFrameController::setResultValues(const std::string& outflow, const std::string& outflowMark,
                                            const std::string& level, const std::string& levelMark)
{
    state_.labels["Label49"].text = outflow;
    state_.labels["Label53"].text = outflowMark;
    state_.labels["Label34"].text = level;
    state_.labels["Label42"].text = levelMark;
}

void ResultFrameController::setPageTab(CalcPageTab tab, const std::string& caption, bool enabled)
{
    window_.setPageTab(tab, caption, enabled);
}

void ResultFrameController::setHydroCaseReleaseVisible(bool visible)
{
    window_.setHydroCaseReleaseVisible(visible);
}

double ResultFrameController::PondHwl() const
{
    const int st = m_.CurStage, p = m_.CurPond;
    // Both branches read the entry one past the last outlet: a single-tank pond with three
    // facilities takes entry 4, a two-tank pond whose tank 1 has two outlets takes sill 3.
    if (m_.PondKind.get(st, p) == kPondKindTwoTank) {
        const int top = m_.TankOutletCount.get(st, p, 1) + 1;
        return m_.TankCalcSill.get(st, p, top, 1);
    }
    return m_.OutletEntryLevel.get(st, p, m_.OutletFacilityCount.get(st, p) + 1);
}

// Needs the peaks of a finished calculation, and must run before ShowPeakValues, which copies the
// marks of case 1 into the labels.
void ResultFrameController::SetAutoCalcOverMarks()
{
    const int st = m_.CurStage, p = m_.CurPond;
    const int16_t kind = m_.PondKind.get(st, p);
    const bool twoTank = kind == kPondKindTwoTank;
    const float qc = m_.AllowableQc.get(st, p);
    const double channel = m_.StartSectionHWL.get(st, p);
    // The limit level: the channel start section's HWL where the pond has one, else the spillway.
    double limit = m_.OutletEntryLevel.get(st, p, m_.OutletFacilityCount.get(st, p) + 1);
    // The test differs by pond kind: a two-tank pond takes the channel level when it is above 0,
    // any other pond when LatOutletPresent is kNoCode, whatever the level is.
    if (twoTank ? channel > 0 : m_.LatOutletPresent.get(st, p) == kNoCode) limit = channel;
    const int cases = m_.SectionCaseCount.get(st, p);
    for (int k = 1; k <= cases; ++k) {
        // The case count may exceed what the mark arrays hold; the loop stops at the first case
        // outside either of them.
        if (!m_.SectionQOverMark.inBounds({st, p, k}) || !m_.SectionHOverMark.inBounds({st, p, k})) break;
        // The peak is narrowed to float to match qc. A limit of 0.7 is held as about 0.69999999,
        // so a double peak of 0.7 would otherwise count as over. A two-tank pond reads a fixed
        // tank index instead of k, which gives all its cases the same marks.
        const auto q = static_cast<float>(m_.CaseQoMax.get(st, p, twoTank ? kInflowTankIndex : k));
        const double h = m_.CaseHMax.get(st, p, twoTank ? kRegulatingPondIndex : k);
        m_.SectionQOverMark(st, p, k) = Mark(qc != kNoAllowableLimit && q > qc);
        m_.SectionHOverMark(st, p, k) = LevelMarkOf(m_, h, limit);
    }
}

// Walks the same cases with the same bounds stop as SetAutoCalcOverMarks, so it reaches exactly
// the marks that method can write.
void ResultFrameController::ClearOverMarks()
{
    const int st = m_.CurStage, p = m_.CurPond;
    const int cases = m_.SectionCaseCount.get(st, p);
    for (int k = 1; k <= cases; ++k) {
        if (!m_.SectionQOverMark.inBounds({st, p, k}) || !m_.SectionHOverMark.inBounds({st, p, k})) break;
        m_.SectionQOverMark(st, p, k) = kNoResultMark;
        m_.SectionHOverMark(st, p, k) = kNoResultMark;
    }
}

// The order matters: labels are emptied first, then the calculation, the marks, the value labels
// and the previews follow, and the captions are stored last so that they hold the final texts.
void ResultFrameController::Jidokeisan(int flag)
{
    auto& L = state_.labels;
    for (const char* name : {"Label47", "Label49", "Label34", "Label38", "Label39", "Label40", "Label41", "Label53",
                             "Label42"})
        L[name].text.clear();
    state_.printer3Visible = true;
    state_.fb.visible = false;
    m_.GraphAxisExtendPct = kResultGraphAxisExtend;
    // During start-up the method ends before any drawing or calculation, and the kept captions are
    // not overwritten with the emptied labels.
    if (m_.StartingUp == kFlagOn) return;

    const BusyCursor busy;
    m_.PrinterOutputFlag = 0;
    SetPenSetColor(m_);
    window_.resetPrinter3();

    const int st = m_.CurStage, p = m_.CurPond;
    const int16_t mode = m_.AutoCalcMode.get(st, p);
    L["Label40"].text = kQcPrefix + VbFormat(m_.AllowableQc.get(st, p), kQcMask);
    L["Label41"].text = kHwlPrefix + VbFormat(PondHwl(), kHwlMask);
    // Drawn before the calculation. The minimum-volume mode is left out because its search shows
    // its own trial pages on Printer3 through drawVolumeTrial.
    if (m_.SectionCaseCount.get(st, p) != 0 && mode != kAutoCalcMinVolume) main_.printerPrintm(kViewLevelVolumeGraph);

    if (flag == 1) {
        main_.mainCalc(kCalcFromCurrentStage);
        // Written as a negated >= so that a NaN pitch is refused too; a plain < would let it pass.
        if (!(m_.DeltaT >= kMinCalcPitch)) {
            // The calculation refused the pitch: no peak or mark of an earlier run stays shown.
            ClearOverMarks();
            // Replaces the captions of an earlier run with the emptied value labels; the Qc and
            // HWL texts set above are kept with them.
            StoreCaptions();
            return;
        }
        SetAutoCalcOverMarks();
    } else {
        // The shape text goes into Label47, where ShowPeakValues may still replace it with the
        // notice that the pond has no results.
        PondShapeText(m_, L["Label47"].text);
    }

    ShowPeakValues();
    if (mode != kAutoCalcNone) L["Label47"].visible = true;

    // The minimum-volume mode shows the level table in place of Printer3; the other modes keep
    // Printer3 and draw the compact graphs on it.
    if (mode == kAutoCalcMinVolume) {
        state_.printer3Visible = false;
        state_.fb.visible = true;
        Hdisp();
    } else {
        const int16_t mix = m_.OutletMix.get(st, p);
        const bool infiltrates = mix == kMixAllInfiltrate || mix == kMixSomeInfiltrate || mix == kMixInfilPump || m_.InfilZonePresent.get(st, p) == kFlagOn;
        m_.PrintLoopLimit = infiltrates ? kResultPagesInfil : kResultPagesPlain;
        // Only an unset scale mode gets the default, so a mode already chosen survives a
        // recalculation.
        if (m_.GraphScaleMode == kCodeUnset) m_.GraphScaleMode = kGraphScaleAuto;
        // Printer3 may already hold the level-volume graph drawn above; it is discarded so that
        // the compact graphs start on a fresh document.
        window_.resetPrinter3();
        main_.printerPrintm(kViewCompactGraphs);
        main_.repaintWindow();
    }

    window_.showResultChoice();
    main_.printerPrintm(kViewChosenKind);
    StoreCaptions();
}

// Reads stored results and calculates no hydraulics, so it can be called at any time for a valid
// current pond. It also writes NetCaseVolume to the model, not just label texts.
void ResultFrameController::ShowPeakValues()
{
    auto& L = state_.labels;
    const int st = m_.CurStage, p = m_.CurPond;
    // A pitch the calculation refuses calculates nothing: no result then is of the data in force.
    if (!(m_.DeltaT >= kMinCalcPitch) || report::PondLeftWithoutResults(m_, st, p)) {
        // nothing of an earlier run stands for the data in force
        for (const char* name : {"Label49", "Label53", "Label34", "Label42", "Label38", "Label39"}) L[name].text.clear();
        L["Label47"].text = kNotRecalculatedNotice;
        L["Label47"].visible = true;
        state_.noticeAlert = true;
        return;
    }
    // The adopted results: case 1; a two-tank pond's level, area and storage are the regulating pond's.
    const int j = m_.PondKind.get(st, p) == kPondKindTwoTank ? kRegulatingPondIndex : kInflowTankIndex;
    // The outflow is read at index 1 for both pond kinds, while level, area and storage follow j.
    const double qmax = m_.CaseQoMax.get(st, p, 1);
    L["Label49"].text = VbFormat(qmax, m_.FlowFormat);
    L["Label53"].text = m_.SectionQOverMark.get(st, p, 1);
    L["Label34"].text = VbFormat(m_.CaseHMax.get(st, p, j), m_.LevelFormat);
    L["Label42"].text = m_.SectionHOverMark.get(st, p, 1);
    const bool areas = m_.HvInputMode.get(st, p) == kHvLevelArea;
    if (areas) L["Label38"].text = VbFormat(m_.CaseFMax.get(st, p, j), kAreaVolumeMask);
    L["Label38"].visible = areas;
    // The void storage is taken off the peak storage and the result is held at 0: 1200 less 150
    // gives 1050, but 100 less 150 gives 0.
    m_.NetCaseVolume =
        std::max(0.0, m_.CaseVMax.get(st, p, j) - static_cast<double>(m_.CaseVoidVolume.get(st, p, 1)));
    L["Label39"].text = VbFormat(m_.NetCaseVolume, kAreaVolumeMask);
    // Label47 is shared with the shape text and the calculation's notices, so it is emptied only
    // when it holds exactly the no-results notice.
    if (L["Label47"].text == kNotRecalculatedNotice) {
        L["Label47"].text.clear();
        state_.noticeAlert = false;
    }
}

// Current stage and pond count from 1, so a lower value means none is chosen. Marks are shown as
// stored, and no preview is redrawn.
void ResultFrameController::RefreshAfterCalculation()
{
    if (!state_.visible || m_.CurStage < 1 || m_.CurPond < 1) return;
    auto& L = state_.labels;
    L["Label40"].text = kQcPrefix + VbFormat(m_.AllowableQc.get(m_.CurStage, m_.CurPond), kQcMask);
    L["Label41"].text = kHwlPrefix + VbFormat(PondHwl(), kHwlMask);
    ShowPeakValues();
    StoreCaptions();
}

void ResultFrameController::LayoutLevelGrids()
{
    const int st = m_.CurStage, p = m_.CurPond;
    const bool areas = m_.HvInputMode.get(st, p) == kHvLevelArea;
    const int cols = areas ? 4 : 3;
    auto layout = [&](LevelGrid& grid, int dataRows) {
        grid.widthTwips = areas ? kGridWidthAreas : kGridWidthVolumes;
        // The first three widths add up to 2660 and all four to 4260, matching kGridWidthVolumes
        // and kGridWidthAreas; a changed column width needs the total changed as well.
        grid.colWidths.assign(std::begin(kGridColWidths), std::begin(kGridColWidths) + cols);
        grid.tintedCol = areas ? 3 : -1;
        // A count of 0 or less still leaves the heading row, which the next lines write to. All
        // earlier cell texts are discarded.
        grid.cells.assign(static_cast<size_t>(std::max(dataRows, 0) + 1), std::vector<std::string>(static_cast<size_t>(cols)));
        grid.cells[0][0] = kGridNo;
        grid.cells[0][1] = kGridLevel;
        grid.cells[0][2] = areas ? kGridArea : kGridVolume;
        if (areas) grid.cells[0][3] = kGridVolume;
        for (int r = 1; r < grid.rows(); ++r) grid.cells[static_cast<size_t>(r)][0] = std::to_string(r);
    };
    // The row count follows the same AdoptedCaseTable choice as Hdisp, so the numbered rows fit
    // the table filled in later.
    layout(state_.fb, AdoptedCaseTable() ? m_.CasePitchRowCount.get(st, p, 1) : m_.LevelTableRowCount.get(st, p));
    layout(state_.fa, m_.HvEntRowCount.get(st, p));
}

// The bounds test comes before the row count is read. A count below 1 sends the callers back to
// the HvPitch table.
bool ResultFrameController::AdoptedCaseTable() const
{
    const int st = m_.CurStage, p = m_.CurPond;
    return m_.SectionCaseCount.get(st, p) > 1 && m_.CasePitchRowCount.inBounds({st, p, 1}) &&
           m_.CasePitchRowCount.get(st, p, 1) >= 1;
}

void ResultFrameController::fillGrid(LevelGrid& grid, int rows, const std::function<double(int row, int col)>& value)
{
    const int16_t input = m_.HvInputMode.get(m_.CurStage, m_.CurPond);
    // Input code 1 gives three body columns and code 2 gives two, which must agree with the
    // columns LayoutLevelGrids made besides the number column; setCell drops any surplus.
    const int bodyCols = 4 - input;
    for (int c = 1; c <= bodyCols; ++c) {
        const char* mask = c == 1 ? kGridLevelMask : (c == 2 && input == kHvLevelArea) ? kGridAreaMask : kGridVolumeMask;
        for (int r = 1; r <= rows; ++r) grid.setCell(r, c, FormatR(value(r, c), mask));
    }
}

// The grid must have been laid out first, since setCell ignores every cell of a grid without
// columns. Without areas, column 2 falls through to the volume.
void ResultFrameController::Hdisp()
{
    const int st = m_.CurStage, p = m_.CurPond;
    const bool areas = m_.HvInputMode.get(st, p) == kHvLevelArea;
    if (AdoptedCaseTable()) {
        fillGrid(state_.fb, m_.CasePitchRowCount.get(st, p, 1), [&](int r, int c) {
            if (c == 1) return m_.CasePitchH.get(st, p, 1, r);
            if (c == 2 && areas) return m_.CasePitchA.get(st, p, 1, r);
            return m_.CasePitchV.get(st, p, 1, r);
        });
        return;
    }
    fillGrid(state_.fb, m_.LevelTableRowCount.get(st, p), [&](int r, int c) {
        if (c == 1) return m_.HvPitchH.get(st, p, r);
        if (c == 2 && areas) return m_.HvPitchA.get(st, p, r);
        return m_.HvPitchV.get(st, p, r);
    });
}

void ResultFrameController::Hdisp2()
{
    const int st = m_.CurStage, p = m_.CurPond;
    const int16_t kind = m_.PondKind.get(st, p);
    const bool areas = m_.HvInputMode.get(st, p) == kHvLevelArea;
    if (kind == kPondKindSingle) {
        fillGrid(state_.fa, m_.HvEntRowCount.get(st, p), [&](int r, int c) {
            if (c == 1) return m_.HvEntH.get(st, p, r);
            if (c == 2 && areas) return m_.HvEntA.get(st, p, r);
            return m_.HvEntV.get(st, p, r);
        });
        return;
    }
    // Any other pond kind leaves fa as it stands.
    if (kind != kPondKindTwoTank) return;
    const int rows = m_.HvUsedRowCount.get(st, p);
    if (areas) {
        // The volumes from the areas, the level step rounded to the millimetre (trapezoid rule);
        // a row at the first facility's sill with no area starts again from 0.
        //   V(1) = 0;  V(r) = V(r-1) + Int((H(r) - H(r-1)) × 1000 + 0.5) / 1000 × (A(r) + A(r-1)) / 2
        const double sill = m_.OutletSill.get(st, p, 1);
        // Rows must run upwards, because each volume builds on the one just stored for the row
        // before. Volumes depend only on levels and areas, so a repeated call gives the same
        // values.
        for (int r = 1; r <= rows && m_.HvUsedV.inBounds({st, p, r}); ++r) {
            const double h = m_.HvUsedH(st, p, r), a = m_.HvUsedA(st, p, r);
            double v = 0;
            if (r > 1 && !(h == sill && a == 0)) {
                // From level 10.000 to 10.500 with areas 100 and 120, dh is 0.5 and the volume
                // grows by 0.5 × 220 × 0.5 = 55. Rounding removes binary noise: a difference of
                // 0.4999999 also becomes 0.5.
                const double dh = Round5(h - m_.HvUsedH(st, p, r - 1), kMillimetre);
                v = m_.HvUsedV(st, p, r - 1) + dh * (a + m_.HvUsedA(st, p, r - 1)) * 0.5;
            }
            m_.HvUsedV(st, p, r) = v;
        }
    }
    // LayoutLevelGrids sized fa by HvEntRowCount, so setCell adds rows when the used table is
    // longer.
    fillGrid(state_.fa, rows, [&](int r, int c) {
        if (c == 1) return m_.HvUsedH.get(st, p, r);
        if (c == 2 && areas) return m_.HvUsedA.get(st, p, r);
        return m_.HvUsedV.get(st, p, r);
    });
}

// The position in kKeptResultLabels, counted from 1, is the storage index; reordering that list
// would put kept captions on the wrong labels. Visibility and the alert colour are not kept.
void ResultFrameController::StoreCaptions()
{
    const int st = m_.CurStage, p = m_.CurPond;
    for (size_t i = 0; i < kKeptResultLabels.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        if (!m_.PondResultCaptions.inBounds({st, p, k})) return;
        m_.PondResultCaptions(st, p, k) = state_.labels[kKeptResultLabels[i]].text;
    }
}

// After the copy, ShowPeakValues overwrites the value labels, so what really survives from the
// kept captions is the other texts, such as Qc and HWL. A kept no-results notice disappears once
// the pond has results.
void ResultFrameController::RestoreCaptions()
{
    const int st = m_.CurStage, p = m_.CurPond;
    for (size_t i = 0; i < kKeptResultLabels.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        if (!m_.PondResultCaptions.inBounds({st, p, k})) return;
        state_.labels[kKeptResultLabels[i]].text = m_.PondResultCaptions(st, p, k);
    }
    // The values are those of the pond's data in force, not those the captions were kept with.
    ShowPeakValues();
}

}  // namespace kelvo::gui
