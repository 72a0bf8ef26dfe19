// The probability-rainfall results screen, its rules (see ritkotae.h).
#include "tools/probrain/ritkotae.h"

#include <cmath>

#include "core/format/formatr.h"
#include "core/vb/vbformat.h"
#include "report/canvas/pagecanvas.h"
#include "report/figures/ritexceedance.h"
#include "report/figures/ritformula.h"
#include "report/figures/ritintensitygraph.h"

namespace kelvo::gui {

namespace {

// Fits the rainfall record once on construction, then answers the window cell by cell: table
// texts, sizes and scroll state come from the stored results together with the method, formula
// type and masks the model holds at the time of the call. Two toggles and the current graph decide
// whether tables or a drawing are on show. Opening a graph or stepping brings the position into
// range and then draws once off screen, so that the labels are ready before the window paints. The
// position lives in the model and so survives a switch back to the tables.
constexpr int16_t kTablesShown = 1, kGraphShown = 2;  // RitGraphToggle
constexpr int kChart = 0, kGraph = 1;                 // its two entries
constexpr int kViews = kRitReturnPeriods + 1;         // RitGraphPeriod 1..26
constexpr int kFbHeightSlack = 50;                    // twips below the fitted rows

const char* const kRainMask = "##0.000";
const char* const kDurationMask = "   ###,##0";
const char* const kAMask = "#####0.000";
const char* const kDefaultBMask = "####0.000";

// The method column's names by method slot 1..5 (the plot method by RitPlotting).
std::string MethodName(const Model& m, int slot)
{
    switch (slot) {
    case kRitSlotPlot: return m.RitPlotting == 1 ? "トーマス" : "ヘイズン";
    case kRitSlotGumbel: return "ガンベル";
    case kRitSlotLogNormal: return "対数正規";
    case kRitSlotIwai1: return "岩井法片";
    case kRitSlotIwai2: return "岩井法両";
    default: return {};
    }
}

bool AllMethods(const Model& m) { return m.RitMethod == kRitMethodAll; }

// The method slot of a single-method run (RitMethod 2..6 → slots 1..5).
int SingleSlot(const Model& m)
{
    // RitMethod 4 gives slot 3. Anything outside 2..6 falls back to the plot method, so the result
    // can index the stored tables. One slot cannot stand for a run of every method, which is why
    // callers ask AllMethods first.
    const int slot = m.RitMethod - 1;
    return slot >= kRitSlotPlot && slot <= kRitSlotIwai2 ? slot : kRitSlotPlot;
}

std::string BMask(const Model& m) { return m.FormulaBFormat.empty() ? kDefaultBMask : m.FormulaBFormat; }

// A number as the tables show it; a value that is not finite never reaches the screen.
std::string Shown(double v, std::string_view mask)
{
    return std::isfinite(v) ? VbFormat(v, mask) : kRitNotComputed;
}

int Wrap(int v, int lo, int hi)
{
    // Meant for steps of one: an overshoot lands on the opposite end and its size is not carried
    // over. With 26 views, 27 becomes 1 and 0 becomes 26.
    if (v > hi) return lo;
    if (v < lo) return hi;
    return v;
}

}  // namespace

// The results stay as fitted here, while the table texts read method, formula type and durations
// from the model at each call. If those change in the model, a new controller is needed, or old
// numbers would stand under new headings.
RitKotae::RitKotae(Model& m) : m_(m), r_(std::make_unique<RitResults>())
{
    RitFit(static_cast<const RitTool&>(m_), m_.CoefBRoundFactor, *r_);
    activate();
}

void RitKotae::activate()
{
    toggle_ = {kTablesShown, kTablesShown};
    graph_ = RitGraph::None;
    caption_.clear();
    value_.clear();
    name_.clear();
}

// --- fb ------------------------------------------------------------------------------------------

int RitKotae::fbDataRows() const { return AllMethods(m_) ? kRitMethodSlots * durations() : durations(); }

int RitKotae::fbWidth() const { return AllMethods(m_) ? kRitResultWidthAll : kRitResultWidthOne; }

int RitKotae::fbColWidth(int col)
{
    // The fixed columns take 2850 twips and the 25 periods 21500, far more than the grid's 6600,
    // so later periods are reached by scrolling sideways.
    static constexpr int kFixed[kRitResultFixedCols] = {500, 1350, 1000};
    constexpr int kPeriodCol = 860;
    return col >= 0 && col < kRitResultFixedCols ? kFixed[col] : kPeriodCol;
}

int RitKotae::fbHeight(int rowHeight) const
{
    const int rows = fbDataRows();
    // The two rows beyond the data are the heading and one row of spare room. Ten data rows of 240
    // twips give 240 * 12 + 50 = 2930.
    return fbVerticalScroll() ? kRitResultFullHeight : rowHeight * (rows + 2) + kFbHeightSlack;
}

bool RitKotae::fbVerticalScroll() const
{
    const int rows = fbDataRows();
    // An empty table counts as scrolling and so gets the full height. With every method, 4
    // durations make 20 rows and fit, while 5 make 25 and scroll.
    return rows < 1 || rows > kRitResultFittedRows;
}

std::string RitKotae::fbText(int row, int col) const
{
    const RitResults& r = *r_;
    if (row == 0) {
        if (col == 0) return " No";
        if (col == 1) return "継続時間(" + r.RitTimeUnit + ")";
        if (col == 2) return "　解 法";
        // Column 3 is period 1 and column 27 is period 25; the data rows below use the same shift.
        const int k = col - 2;
        if (k >= 1 && k <= kRitReturnPeriods) return VbFormat(r.ReturnPeriods(k), "0") + "年";
        return {};
    }
    if (row > fbDataRows() || col < 0 || col >= kRitResultCols) return {};
    if (col == 0) return std::to_string(row);
    const bool all = AllMethods(m_);
    // With every method, each duration fills five neighbouring rows. Row 7 gives d = 6 / 5 + 1 = 2
    // and slot = 6 % 5 + 1 = 2, the second method of the second duration. The duration itself is
    // printed only in the first row of its group.
    const int d = all ? (row - 1) / kRitMethodSlots + 1 : row;
    const int slot = all ? (row - 1) % kRitMethodSlots + 1 : SingleSlot(m_);
    if (col == 1) return !all || slot == 1 ? FormatR(m_.RitDurations(d), kDurationMask) : std::string();
    if (col == 2) return MethodName(m_, slot);
    const int k = col - 2;
    // This flag covers a method and duration together, so the whole row of periods reads as not
    // computed; Shown handles a single value that is not finite.
    if (!r.ProbRainOk(slot, d)) return kRitNotComputed;
    return Shown(r.ProbRain(slot).get(d, k), kRainMask);
}

// --- fc ------------------------------------------------------------------------------------------

int RitKotae::fcCols() const { return m_.IntensityFormulaType == kRitFormulaKimijima ? 5 : 4; }

int RitKotae::fcWidth() const { return fcCols() == 5 ? kRitFormulaWideWidth : kRitFormulaNarrowWidth; }

int RitKotae::fcColWidth(int col)
{
    // Each table width is the sum of its columns plus 40 twips: 4600 + 40 with all five, 3700 + 40
    // without the last. Change the two together.
    static constexpr int kWidths[5] = {700, 900, 1200, 900, 900};
    return col >= 0 && col < 5 ? kWidths[col] : 0;
}

std::string RitKotae::fcText(int row, int col) const
{
    const RitResults& r = *r_;
    const int16_t type = m_.IntensityFormulaType;
    if (row == 0) {
        switch (col) {
        case 0: return " 確率";
        case 1: return "雨量公式";
        case 2: return "     a";
        case 3: return type == kRitFormulaSherman ? "   n" : "   b";
        case 4: return type == kRitFormulaKimijima ? "   n" : "";
        default: return {};
        }
    }
    if (row < 1 || row >= kRitFormulaRows || col >= fcCols()) return {};
    const int k = row;
    // The label index runs against the row: row 1 reads ReturnPeriodsUp(25) and row 25 reads
    // ReturnPeriodsUp(1), while the fit is read with the row number itself.
    if (col == 0) return "1/" + VbFormat(r.ReturnPeriodsUp(kRitReturnPeriods + 1 - row), "0");
    if (!formulasShown()) return {};
    // Without a formula of least deviation the period has nothing to show but that.
    if (!r.FitBestOk(k)) return col == 2 ? kRitNotComputed : std::string();
    // Slot and exponent together name the formula chosen for this period. Coefficients read with
    // another pair would belong to a different fit.
    const int slot = r.FitBestMethod(k), e = r.FitBestExponent(k);
    switch (col) {
    case 1: return r.RitMethodShortNames(AllMethods(m_) ? slot : SingleSlot(m_));
    case 2: return Shown(r.FitA(slot, k, e), kAMask);
    case 3:
        // For Sherman this column carries n in place of b, matching the heading. Column 4 is
        // reached for Kimijima alone, because fcCols() turns it away above for the other types.
        if (type == kRitFormulaSherman) return r.FitNText(slot, k);
        return Shown(r.FitB(slot, k, e), BMask(m_));
    case 4: return r.FitNText(slot, k);
    default: return {};
    }
}

std::string RitKotae::exclusionNote() const
{
    return formulasShown() ? RitIwai2ExclusionNote(*r_, m_.RitDurations) : std::string();
}

std::string RitKotae::fcCaption() const { return "降雨強度結果(T:" + r_->RitTimeUnit + ")"; }

void RitKotae::drawFormulaCaption(report::DrawSurface& box) const
{
    constexpr double kCaptionPt = 9, kFormulaPt = 11;
    constexpr double kCaptionX = 50, kCaptionY = 160, kFormulaX = 2000, kFormulaY = 160;
    box.setFontSize(kCaptionPt);
    box.text(kCaptionX, kCaptionY, fcCaption());
    box.setFontSize(kFormulaPt);
    report::ShowFormula(box, m_.IntensityFormulaType, kFormulaX, kFormulaY);
}

// --- graphs --------------------------------------------------------------------------------------

void RitKotae::pressChart() { press(RitGraph::Exceedance); }
void RitKotae::pressGraph()
{
    if (formulasShown()) press(RitGraph::Intensity);
}

void RitKotae::press(RitGraph which)
{
    const int own = which == RitGraph::Exceedance ? kChart : kGraph;
    // Clearing the other toggle first lets one press go straight from one graph to the other and
    // keeps both buttons from offering the tables at once.
    toggle_[1 - own] = kTablesShown;
    if (toggle_[own] == kGraphShown) {
        toggle_[own] = kTablesShown;
        graph_ = RitGraph::None;
        return;
    }
    toggle_[own] = kGraphShown;
    graph_ = which;
    // The position has to be in range before relabel(), since the drawing is made for it. A value
    // kept from a longer record may lie past the last duration.
    if (which == RitGraph::Exceedance && (m_.RitCurDuration < 1 || m_.RitCurDuration > durations()))
        m_.RitCurDuration = 1;
    if (which == RitGraph::Intensity && (m_.RitGraphPeriod < 1 || m_.RitGraphPeriod > kViews)) m_.RitGraphPeriod = 1;
    relabel();
}

std::string RitKotae::chartButtonCaption() const
{
    return toggle_[kChart] == kGraphShown ? kRitTablesButton : kRitChartButton;
}

std::string RitKotae::graphButtonCaption() const
{
    return toggle_[kGraph] == kGraphShown ? kRitTablesButton : kRitGraphButton;
}

void RitKotae::stepForward()
{
    if (graph_ == RitGraph::Exceedance)
        m_.RitCurDuration = static_cast<int16_t>(Wrap(m_.RitCurDuration + 1, 1, std::max(durations(), 1)));
    else if (graph_ == RitGraph::Intensity)
        m_.RitGraphPeriod = static_cast<int16_t>(Wrap(m_.RitGraphPeriod + 1, 1, kViews));
    else
        return;
    relabel();
}

void RitKotae::stepBack()
{
    // The upper bound is held at 1 or more: without that, stepping back from 1 with no durations
    // would give 0.
    if (graph_ == RitGraph::Exceedance)
        m_.RitCurDuration = static_cast<int16_t>(Wrap(m_.RitCurDuration - 1, 1, std::max(durations(), 1)));
    else if (graph_ == RitGraph::Intensity)
        m_.RitGraphPeriod = static_cast<int16_t>(Wrap(m_.RitGraphPeriod - 1, 1, kViews));
    else
        return;
    relabel();
}

void RitKotae::drawGraph(report::DrawSurface& box)
{
    report::RitChartLabels labels;
    if (graph_ == RitGraph::Exceedance) {
        labels = report::ShowExceedanceChart(box, m_, *r_, m_.RitCurDuration);
    } else if (graph_ == RitGraph::Intensity) {
        labels = report::ShowIntensityGraph(box, m_, *r_);
    } else {
        // With no graph shown, the box and the previous labels stay untouched.
        return;
    }
    caption_ = labels.caption;
    value_ = labels.value;
    name_ = labels.name;
}

void RitKotae::relabel()
{
    // The labels come with the drawing: draw once on a recording to learn them.
    report::FixedPitchMetrics metrics;
    // The recording is thrown away; only the labels that drawGraph stores are wanted.
    report::RecordingCanvas scratch(metrics);
    drawGraph(scratch);
}

}  // namespace kelvo::gui
