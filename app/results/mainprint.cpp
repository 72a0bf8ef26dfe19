// The main window's preview and printing (see mainprint.h).
#include "app/results/mainprint.h"

#include <algorithm>
#include <exception>

#include "core/calc/network.h"
#include "core/files/paths.h"
#include "core/files/resultfile.h"
#include "core/format/pens.h"
#include "core/model/model.h"
#include "core/seams/progresssink.h"
#include "core/vb/units.h"
#include "gui/headless/printjob.h"
#include "report/print/pageprinter.h"
#include "report/print/printdispatch.h"
#include "report/print/reportcheck.h"
#include "printframe/kprinter.h"

namespace kelvo::gui {

namespace {

// View 1 follows the chosen result kind and paper; views 2 and 3 are the compact graphs, which
// RenderMainView draws without touching the line metrics.
constexpr int kViewChosen = 1;
constexpr int16_t kLinesPortrait = 48, kCharsPortrait = 37;
constexpr int16_t kLinesLandscape = 31, kCharsLandscape = 61;
constexpr float kWidthPortraitMm = 160.0f, kWidthLandscapeMm = 245.0f;

// Stages and ponds count from 1, so a 0 in either index means that no pond is chosen.
bool PondChosen(const Model& m) { return m.CurStage > 0 && m.CurPond > 0; }

// Sets the print flag while a view is drawn and clears it however the drawing ends.
class OutputFlag {
public:
    // The destructor writes 0 rather than the earlier value, so two of these must not be nested:
    // the inner one would clear the flag while the outer drawing still runs.
    explicit OutputFlag(Model& m) : m_(m) { m_.PrinterOutputFlag = 1; }
    ~OutputFlag() { m_.PrinterOutputFlag = 0; }
    OutputFlag(const OutputFlag&) = delete;
    OutputFlag& operator=(const OutputFlag&) = delete;

private:
    Model& m_;
};

// "結果数値": the peak tables of the current pond, or of a lateral-overflow pond.
void DrawResultValues(Model& m, report::PagePrinter& printer, const report::PageProcedures& pages)
{
    const int st = m.CurStage, p = m.CurPond;
    if (IsLateralPond(m, st, p)) {
        if (pages.PrintLateralPeakResults) pages.PrintLateralPeakResults(printer);
        return;
    }
    if (!pages.PrintPeakResults) return;
    // The whole selection is copied because the loop below switches on the cases of this pond that
    // are off. With three cases selected 0, 2, 0 the result is 1, 2, 1: values other than 0 stay
    // as they are.
    const auto saved = m.CaseSelect;
    const int cases = m.SectionCaseCount.get(st, p);
    for (int k = 1; k <= cases; ++k)
        if (m.CaseSelect.get(st, p, k) == 0) m.CaseSelect(st, p, k) = 1;
    // A pond without cases never enters the loop, so slot 1 is selected here instead.
    if (cases == 0) m.CaseSelect(st, p, 1) = 1;
    // Each pond named by the file it has now (a name kept from a project closed since, or from a
    // file saved under another name, is never shown).
    const int lastStage = std::min(m.stageBound(), kMaxStages);
    for (int s = 1; s <= lastStage; ++s)
        for (int q = 1; q <= std::min<int>(m.PondsPerStage.get(s), kMaxPondsPerStage); ++q)
            m.PondFileName(s, q) = SplitPath(m.PondFilePath.get(s, q)).file;
    // The counter starts one below the first page number: a PageNumberStart of 5 gives 4.
    m.PageCounter = static_cast<float>(m.PageNumberStart - 1);
    pages.PrintPeakResults(printer);
    // The selection is put back just for pond type 9 with GuidelineInfiltration 2. For other ponds
    // the cases switched on above stay on in the model after the drawing.
    if (m.PondType.get(st, p) == 9 && m.GuidelineInfiltration == 2) m.CaseSelect = saved;
}

// What view 1 draws for the result kind PreviewKind; a kind whose pages do not exist yet draws
// nothing (and prepares nothing for them).
void DrawChosenKind(Model& m, report::PagePrinter& printer, const report::PageProcedures& pages,
                    ProgressSink& progress)
{
    switch (m.PreviewKind) {
    case kPreviewEvaluation:
        if (pages.PrintEvaluationDiagram) pages.PrintEvaluationDiagram(printer, m.UsedSlotMin, m.UsedSlotMax);
        if (pages.PrintEvaluationValues) pages.PrintEvaluationValues(printer);
        break;
    case kPreviewLevelGraph:
        if (!pages.PrintHVGraph) break;
        report::PrepareMainReport(printer, pages, progress);
        // The row count is read after the preparation, so the test sees the table as the
        // preparation leaves it. With 0 rows no graph is drawn.
        if (m.LevelTableRowCount.get(m.CurStage, m.CurPond) != 0) pages.PrintHVGraph(printer, 0, 0);
        break;
    case kPreviewFloodGraph:
        if (!pages.PrintRainLevelFlowGraph) break;
        report::PrepareMainReport(printer, pages, progress);
        // The limit must be set before the graph is drawn. A lateral-overflow pond gets 7 when
        // LatOutletPresent is 1 and 6 otherwise; other ponds take the number from PondGraphCurves.
        m.PrintLoopLimit = static_cast<int16_t>(
            IsLateralPond(m, m.CurStage, m.CurPond) ? (m.LatOutletPresent.get(m.CurStage, m.CurPond) == 1 ? 7 : 6)
                                                    : report::PondGraphCurves(m, m.CurStage, m.CurPond));
        pages.PrintRainLevelFlowGraph(printer, 0);
        break;
    case kPreviewFlowGraph:
        if (!pages.PrintInflowOutflowGraph) break;
        report::PrepareMainReport(printer, pages, progress);
        pages.PrintInflowOutflowGraph(printer);
        break;
    case kPreviewWholeReport:
        // until the report choice has been opened, the whole report holds every item
        if (m.ReportChoiceDone == 0) ApplyPreviewItemDefaults(m);
        m.PageCounter = static_cast<float>(m.PageNumberStart - 1);
        report::PrintDispatch(printer, pages, report::kDispatchDraw, progress);
        break;
    case kPreviewResultValues: DrawResultValues(m, printer, pages); break;
    default: break;
    }
}

}  // namespace

void ChooseMainPrinter(Model& m, const std::vector<std::string>& printers, const std::string& defaultPrinter)
{
    const bool known = std::find(printers.begin(), printers.end(), m.PrinterDeviceName) != printers.end();
    // A stored printer that is no longer in the list is replaced by the default. The default
    // itself is not looked up, so an empty one is stored as it is.
    if (m.PrinterDeviceName.empty() || !known) m.PrinterDeviceName = defaultPrinter;
}

void SetPortrait(Model& m)
{
    // Orientation, lines, characters and width belong together: code that changes the orientation
    // alone leaves the metrics of the other paper in place.
    m.PaperOrientation = kPaperPortrait;
    m.LinesPerPage = kLinesPortrait;
    m.CharsPerLine = kCharsPortrait;
    m.PrintWidthMm = kWidthPortraitMm;
}

bool SetLandscape(Model& m, bool accepted)
{
    m.PaperOrientation = kPaperLandscape;
    // A refusal sets the orientation to portrait but leaves the three metrics untouched. They fit
    // if portrait was in force before the call; a caller coming from another state has to run
    // SetPortrait as well.
    if (!accepted) {
        m.PaperOrientation = kPaperPortrait;
        return false;
    }
    m.LinesPerPage = kLinesLandscape;
    m.CharsPerLine = kCharsLandscape;
    m.PrintWidthMm = kWidthLandscapeMm;
    return true;
}

report::DocSetup MainDocSetup(const Model& m, int view)
{
    report::DocSetup s;
    s.device = m.PrinterDeviceName;
    s.fontName = m.PrinterFontName.empty() ? std::string(report::kGothicFontName) : m.PrinterFontName;
    // The compact views are landscape whatever paper is chosen; view 1 follows the model.
    s.landscape = view == kViewChosen ? m.PaperOrientation == kPaperLandscape : true;
    s.duplex = m.DuplexMode == 2 ? 2 : 1;
    s.marginTop = MmToTwips(kMainMarginTopMm);
    s.marginBottom = MmToTwips(kMainMarginBottomMm);
    s.marginLeft = MmToTwips(kMainMarginLeftMm);
    s.marginRight = MmToTwips(kMainMarginRightMm);
    s.footer = PreviewFooter(m);
    s.title = ReportTitle(m);  // a PDF printed from the main window names the project as the preview's does
    if (!s.footer.empty()) {
        const float scale = m.PrinterFontScale > 0 ? m.PrinterFontScale : kFontScale105pt;
        // One point is 25.4 / 72 = 0.35278 mm, so the division turns the footer height into points
        // before the font scale is applied. A scale of 0 or less falls back to kFontScale105pt.
        s.footerPt = kFooterHeightMm / 0.35278f * scale;
    }
    return s;
}

// Draws one view into a recorded document. An empty result means nothing was attempted: no pond is
// chosen, or the report is refused beforehand. A refusal during the drawing still returns a
// document, without pages and with the reason in `refused`. The model is changed on the way
// (margins, line metrics, counters), so a caller that must keep it passes a copy, as
// CountReportPages does.
std::optional<MainViewDocument> RenderMainView(Model& m, int view, const report::PageProcedures& pages,
                                               const report::TextMetrics& metrics, ProgressSink& progress)
{
    // Kinds up to kPreviewEvaluation may be drawn without a pond; the later ones read data by
    // CurStage and CurPond.
    if (m.PreviewKind > kPreviewEvaluation && !PondChosen(m)) return std::nullopt;
    // a project the report cannot be drawn from shows nothing (the calculation has said why)
    if (report::MainReportRefusal(m)) return std::nullopt;
    if (view == kViewChosen) {
        // The metrics are derived again from the orientation, since they may have been left by
        // something else. Any orientation other than landscape becomes portrait.
        if (m.PaperOrientation == kPaperLandscape) SetLandscape(m, true);
        else SetPortrait(m);
    }
    report::RecordingCanvas canvas(metrics);
    const report::DocSetup setup = MainDocSetup(m, view);
    canvas.setFontName(setup.fontName);
    canvas.startDoc(setup);
    // These are the millimetre values of the margins that MainDocSetup gives the canvas in twips;
    // both must come from the same constants.
    m.MarginTopMm = kMainMarginTopMm;
    m.MarginBottomMm = kMainMarginBottomMm;
    m.MarginLeftMm = kMainMarginLeftMm;
    m.MarginRightMm = kMainMarginRightMm;
    report::PagePrinter printer(canvas, m);
    {
        // The compact graphs leave the line metrics of the chosen orientation alone.
        const int16_t lines = m.LinesPerPage, chars = m.CharsPerLine;
        const float width = m.PrintWidthMm;
        // This call may replace the line metrics, so they are saved before it. View 1 keeps the
        // new values, while views 2 and 3 get the old ones back.
        printer.setPageGeometry();
        if (view != kViewChosen) {
            m.LinesPerPage = lines;
            m.CharsPerLine = chars;
            m.PrintWidthMm = width;
        }
    }
    progress.setValue(0);
    std::optional<std::string> refused;
    {
        // The inner block ends the flag's life before endDoc, on a refusal or an exception too.
        const OutputFlag drawing(m);
        m.PrintLineNo = 0;
        SetPenSetColor(m);
        refused = report::DrawOrRefuse([&] {
            if (view == kViewChosen) DrawChosenKind(m, printer, pages, progress);
            else if (view == 2 && pages.PrintHVGraph) pages.PrintHVGraph(printer, 1, 0);
            else if (view == 3 && pages.PrintRainLevelFlowGraph) pages.PrintRainLevelFlowGraph(printer, 1);
        });
    }
    canvas.endDoc();
    progress.setValue(0);
    MainViewDocument out;
    out.doc = canvas.takeDocument();
    if (refused) {
        // Pages drawn before the refusal are dropped, so no partial report is shown.
        out.doc.pages.clear();
        out.refused = refused;
        return out;
    }
    // For view 1 the result is true with 0 pages or with 2 and more, and false with exactly one.
    out.okVisible = view == kViewChosen && out.doc.pages.size() != 1;
    return out;
}

std::string MainPrintJobName(const Model& m)
{
    const std::string title = m.PondName.get(m.CurStage, m.CurPond);
    // The file name from the project path stands in when the project has no file title.
    const std::string file = m.ProjectFileTitle.empty() ? SplitPath(m.ProjectFilePath).file : m.ProjectFileTitle;
    return PrintJobName(title, file);
}

std::optional<int> CountReportPages(const Model& m, const report::PageProcedures& pages,
                                    const report::TextMetrics& metrics)
{
    try {
        // RenderMainView writes to the model, so the count runs on a copy and the preview kind and
        // page state of the caller stay as they were. No value means the pages could not be
        // counted; 0 means there is nothing to print.
        Model copy = m;
        copy.PreviewKind = kPreviewWholeReport;
        NullProgress progress;
        const std::optional<MainViewDocument> drawn = RenderMainView(copy, kViewChosen, pages, metrics, progress);
        if (!drawn || drawn->refused) return std::nullopt;
        // a choice whose ponds print nothing draws one empty page: there is nothing to print
        if (!DocumentHasContent(drawn->doc)) return 0;
        return static_cast<int>(drawn->doc.pages.size());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

report::PageDocument RenderVolumeTrial(Model& m, int trial, const report::PageProcedures& pages,
                                       const report::TextMetrics& metrics)
{
    constexpr int kViewTrial = kViewChosen;  // the set-up of the chosen view, with portrait paper
    report::DocSetup setup = MainDocSetup(m, kViewTrial);
    // MainDocSetup follows the chosen paper for view 1, so portrait is forced afterwards, before
    // startDoc receives the setup.
    setup.landscape = false;
    report::RecordingCanvas canvas(metrics);
    canvas.setFontName(setup.fontName);
    canvas.startDoc(setup);
    m.MarginTopMm = kMainMarginTopMm;
    m.MarginBottomMm = kMainMarginBottomMm;
    m.MarginLeftMm = kMainMarginLeftMm;
    m.MarginRightMm = kMainMarginRightMm;
    report::PagePrinter printer(canvas, m);
    {
        // The page bounds only: the graph leaves the line metrics of the chosen paper alone.
        const int16_t lines = m.LinesPerPage, chars = m.CharsPerLine;
        const float width = m.PrintWidthMm;
        printer.setPageGeometry();
        m.LinesPerPage = lines;
        m.CharsPerLine = chars;
        m.PrintWidthMm = width;
    }
    {
        // Unlike RenderMainView, nothing here turns a failed drawing into a refusal: an exception
        // goes on to the caller, with the flag cleared.
        const OutputFlag drawing(m);
        m.PrintLineNo = 0;
        SetPenSetColor(m);
        if (pages.PrintHVGraph) pages.PrintHVGraph(printer, 1, trial);
    }
    canvas.endDoc();
    return canvas.takeDocument();
}

// `k` counts labels from 0, while PrintItemFlags and SectionStartPage count from 1, hence the k +
// 1. No value means the click is ignored and nothing changes; 0 means the label is chosen but has
// no page to go to.
std::optional<int> PageListClick(Model& m, PageListState& state, int k)
{
    if (k < 0 || k >= kPageListLabels) return std::nullopt;
    if (m.PrintItemFlags.get(k + 1) != 1) return std::nullopt;
    state.colour[static_cast<std::size_t>(k)] = kPageLabelChosen;
    // The previous label is read before PageJumpIndex is overwritten. It turns plain only if it is
    // a different, valid label whose item is printed; clicking the same label again keeps its
    // chosen colour.
    const int last = m.PageJumpIndex;
    if (last != k && last >= 0 && last < kPageListLabels && m.PrintItemFlags.get(last + 1) == 1)
        state.colour[static_cast<std::size_t>(last)] = kPageLabelPlain;
    m.PageJumpIndex = static_cast<int16_t>(k);
    // A start page of 0 is a section with no page, not the page numbered 0.
    const int16_t recorded = m.SectionStartPage.get(k + 1);
    if (recorded == kNoSectionPage) return 0;
    // Printed numbers become positions in the document: with PageNumberStart 5, a section recorded
    // at 7 is page 3. One recorded at 3 would give -1, which is returned as 0.
    const int page = recorded - m.PageNumberStart + 1;
    return page >= 1 ? page : 0;
}

}  // namespace kelvo::gui
