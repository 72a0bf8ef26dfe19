// The preview window's rules (see kprinter.h).
#include "printframe/kprinter.h"

#include <algorithm>
#include <array>
#include <variant>

#include "core/files/paths.h"
#include "core/format/pens.h"
#include "core/model/pondrouting.h"
#include "core/vb/vbmath.h"
#include "printframe/reportjob.h"
#include "report/print/graphaxes.h"
#include "report/print/pageprinter.h"
#include "report/print/reportcheck.h"

namespace kelvo::gui {

namespace {

// Indexed from 0, while the print items they stand for count from 1: caption i belongs to
// PrintItemFlags(i + 1). The last caption stands for several graph items together, see
// SectionTargetPage.
const std::array<std::string, kSectionLabels> kSectionCaptions = {
    "表紙", "計算条件", "計算結果（ピーク値）", "雨量･降雨強度･流出量", "水位･放流量･貯留量",
    "洪水調節計算結果", kOrificeSectionLabel, "結果曲線グラフ"};

constexpr int16_t kAbortClosable = -1;
constexpr int16_t kPreviewOn = kPreviewModeOn;
constexpr int16_t kPreviewOff = kPreviewModeOff;
constexpr int16_t kOn = 1;
constexpr int16_t kLateralType1 = 11, kLateralType2 = 12;
constexpr int16_t kGuidelinePondType = 9;
constexpr int16_t kGuidelineSheet = 2;
// The items that share the last section button.
constexpr int kFirstGraphItem = 8, kLastGraphItem = 10;

// PreviewKind of the main report.
constexpr int16_t kWholeReport = 0, kEvaluation = 1, kHvGraph = 2, kFloodGraph = 3, kInOutGraph = 4,
                  kWholeReportChosen = 5, kPeakValues = 6;

// Paper metrics by orientation.
constexpr int16_t kPortraitLines = 48, kPortraitChars = 37, kLandscapeLines = 31, kLandscapeChars = 61;
constexpr float kPortraitWidthMm = 160, kLandscapeWidthMm = 245;
// PageText rows of the peak-value pages.
constexpr int kLateralPeakRows = 15, kPeakRows = 5;
// Results pages of the compact flood graph.
constexpr int16_t kLoopLateralOutlet = 7, kLoopLateral = 6, kLoopPlain = 4, kLoopInfiltrating = 5;

// Strips blanks and tabs only, not line ends. A string of nothing else gives an empty result
// before the second search is made; for "  ab " the first hit is 2 and the last 3, so 3 - 2 + 1 =
// 2 characters are kept.
std::string Trim(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// Returns the cell itself, so that reading, storing and copying the user's axes share one
// numbering. The numbers 1 to 5 are also the indexes of GraphAxisUser; a number outside 1 to 4
// lands on the flow maximum.
float& AxisCell(Model& m, int field)
{
    switch (field) {
    case 1: return m.GraphHourMax;
    case 2: return m.GraphRainMax;
    case 3: return m.GraphLevelMax;
    case 4: return m.GraphLevelMin;
    default: return m.GraphFlowMax;
    }
}

}  // namespace

std::string SectionLabelCaption(int i) { return kSectionCaptions.at(static_cast<std::size_t>(i)); }

// Only the exact off value survives as off. Anything else, such as an unset or damaged setting,
// turns the preview on, so the user gets to see the report.
int16_t CheckedPreviewMode(int16_t mode) { return mode == kPreviewOff ? kPreviewOff : kPreviewOn; }

// The mode is checked even when there is no data folder and nothing is read, so the model holds
// one of the two modes afterwards in either case.
void PrinterSettingsReadChecked(Model& m)
{
    if (!m.DataFolder.empty()) PrinterSettingsRead(m, m.DataFolder);
    m.PreviewMode = CheckedPreviewMode(m.PreviewMode);
}

// The footer is given only when all five page-number settings are 1. One different setting, for
// instance a start number of 3, leaves the footer empty.
std::string PreviewFooter(const Model& m)
{
    const bool allOne = m.PageNumberOn == 1 && m.PageNumberStart == 1 && m.PageNumberFromPage == 1 &&
                        m.PageNumberStyle == 1 && m.PageNumberPosition == 1;
    return allOne ? kPageNumberFooter : "";
}

// Draws a sketch as a document of its own, outside the report. The font scale is put back at the
// end, but the sketch margins, the page and line counters and a defaulted font index stay in the
// model, so a later document has to set its own, as PreviewDocSetup and printerprint do.
void PrintSketchPage(Model& m, report::PageCanvas& canvas, const std::function<void(report::PagePrinter&)>& sketch)
{
    // before the printer settings are read the font scale is unset: the page is drawn at full size
    const float fontScale = m.PrinterFontScale;
    // Written as a negated comparison so that a NaN scale is caught together with zero and
    // negative ones. It is set before the PagePrinter is made.
    if (!(fontScale > 0)) m.PrinterFontScale = 1.0f;
    report::PagePrinter printer(canvas, m);
    m.MarginTopMm = kSketchMarginTopMm;
    m.MarginBottomMm = kSketchMarginBottomMm;
    m.MarginLeftMm = kSketchMarginLeftMm;
    m.MarginRightMm = kSketchMarginRightMm;
    report::DocSetup setup;
    setup.device = m.PrinterDeviceName;
    if (!m.PrinterFontName.empty()) setup.fontName = m.PrinterFontName;
    setup.duplex = m.DuplexMode == 2 ? 2 : 1;
    setup.marginTop = report::MmToTwips(m.MarginTopMm);
    setup.marginBottom = report::MmToTwips(m.MarginBottomMm);
    setup.marginLeft = report::MmToTwips(m.MarginLeftMm);
    setup.marginRight = report::MmToTwips(m.MarginRightMm);
    setup.footer = PreviewFooter(m);
    setup.footerPt = printer.mmToPoints(kSketchFontMm);
    canvas.startDoc(setup);
    if (m.PrinterFontIndex == 0) m.PrinterFontIndex = 1;
    printer.setPageGeometry();
    // One less than the first number, so that counting up for the first page arrives at
    // PageNumberStart: a start of 1 gives 0 here.
    m.PageCounter = static_cast<float>(m.PageNumberStart - 1);
    m.PrinterOutputFlag = 1;
    m.PrintLineNo = 0;
    if (sketch) sketch(printer);
    // The flag is 1 only while the sketch callback draws.
    m.PrinterOutputFlag = 0;
    m.PrinterFontScale = fontScale;
    canvas.endDoc();
}

// Fills the setup and also writes the margins into the model, which is why the model is not const:
// the setup carries them in twips, while the model keeps them in millimetres. The orientation is
// read from the model, so it must be settled before this call.
report::DocSetup PreviewDocSetup(Model& m, const report::PagePrinter& printer, const std::string& device,
                                 const PageMarginsMm& margins)
{
    report::DocSetup setup;
    setup.device = device;
    if (!m.PrinterFontName.empty()) setup.fontName = m.PrinterFontName;
    setup.duplex = m.DuplexMode == 2 ? 2 : 1;
    setup.landscape = m.PaperOrientation != kPaperPortrait;
    m.MarginTopMm = margins.top;
    m.MarginBottomMm = margins.bottom;
    m.MarginLeftMm = margins.left;
    m.MarginRightMm = margins.right;
    setup.marginTop = report::MmToTwips(m.MarginTopMm);
    setup.marginBottom = report::MmToTwips(m.MarginBottomMm);
    setup.marginLeft = report::MmToTwips(m.MarginLeftMm);
    setup.marginRight = report::MmToTwips(m.MarginRightMm);
    setup.footer = PreviewFooter(m);
    setup.footerPt = printer.mmToPoints(kFooterHeightMm);
    return setup;
}

std::string ReportTitle(const Model& m)
{
    // a network's report is the project's: named by its project file, not by the pond that is current
    int ponds = 0;
    // Ponds are counted over all stages: stages with 2 and 1 ponds give 3 and make it a network.
    // With a single pond the title is the pond's name, or the data file's name when the pond has
    // none.
    for (int s = 1; s <= m.stageBound(); ++s) ponds += m.PondsPerStage.get(s);
    if (ponds > 1 && !m.ProjectFilePath.empty()) {
        const std::string file = SplitPath(m.ProjectFilePath).file;
        const auto dot = file.rfind('.');
        // Only the last extension is cut, so "a.b.prj" becomes "a.b". A name that starts with its
        // only dot is kept whole, since cutting it would leave nothing.
        return dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
    }
    const std::string title = m.PondName.get(m.CurStage, m.CurPond);
    return title.empty() ? SplitPath(m.DataFileName).file : title;
}

std::string PdfProposal(const std::string& dataFile)
{
    const auto dot = dataFile.rfind('.');
    return dot == std::string::npos ? kPdfExt : dataFile.substr(0, dot + 1) + kPdfExt;
}

// Gives the name and file under which a tool's report is shown and saved. Tools that keep no file
// return an empty one, and ToolReportLabel and ToolPdfDialog then fall back on the name. The
// sub-kind matters for the intensity tools alone, and an unlisted kind gives both parts empty.
ToolReportSource ToolReportOf(const Model& m, int16_t kind, int16_t subKind)
{
    switch (kind) {
    case kPrintJobKanben: return {"簡便法", m.ToolFilePath};
    case kPrintJobToc: return {"洪水到達時間", {}};
    case kPrintJobInlet: return {"呑口断面", {}};
    case kPrintJobTaisa: return {"堆砂量", m.TaisaFilePath};
    case kPrintJobIntensityTools: return {subKind == kPrintSubConv ? "分･時間式変換" : "２強度式の合成", {}};
    case kPrintJobSinto: return {"設計浸透量", m.SintoFilePath};
    case kPrintJobSpillway: return {"洪水吐", {}};
    case kPrintJobRit: return {"確率雨量･降雨強度式", m.RitFilePath};
    case kPrintJobNonUniformFlow: return {"不等流", m.FutoFileName};
    case kPrintJobInfilSizing: return {"浸透施設規模決定(簡便法)", m.KanbnFilePath};
    case kPrintJobUnitInfiltration: return {"単位設計浸透量", m.TaniFilePath};
    case kPrintJobOverflowWeir: return {"越流堰", {}};
    default: return {};
    }
}

namespace {

// The file-name part of `path` (a bare name is its own file name).
std::string FilePart(const std::string& path)
{
    const PathParts parts = SplitPath(path);
    // When splitting yields neither a folder nor a file, the path itself is taken as the name. A
    // path that has a folder but no file gives an empty name.
    return parts.file.empty() && parts.folder.empty() ? path : parts.file;
}

}  // namespace

std::string ToolReportLabel(const ToolReportSource& tool)
{
    const std::string file = FilePart(tool.file);
    return file.empty() ? tool.name : file;
}

// Proposes a file beside the tool's own. A tool without a file is proposed under its name; a file
// without an extension, or with just a leading dot, gets the PDF extension added; otherwise the
// last extension is replaced, so "x.y.dat" keeps "x.y.".
FileDialogRequest ToolPdfDialog(const ToolReportSource& tool)
{
    const std::string file = FilePart(tool.file);
    const auto dot = file.rfind('.');
    std::string proposal;
    if (file.empty()) proposal = tool.name + "." + kPdfExt;
    else if (dot == std::string::npos || dot == 0) proposal = file + "." + kPdfExt;
    else proposal = file.substr(0, dot + 1) + kPdfExt;
    return FileDialogRequest{{}, SplitPath(tool.file).folder, proposal,
                             kPdfFilterHead + kPdfExt + ")|*." + kPdfExt + kPdfFilterAll};
}

// Fills in print choices still at 0, where 1 means on and 2 off. Most explicit choices are kept;
// the exceptions are the long level table, the case of no item being on, and the network pages,
// which are worked out afresh.
void ApplyPreviewItemDefaults(Model& m)
{
    if (m.ResultPrintOn == 0) m.ResultPrintOn = 1;
    if (m.HVTableWithGraph == 0) m.HVTableWithGraph = 1;
    constexpr int kLongLevelTable = 20;  // more used rows than this: the graph without its table
    // This goes over a choice already made: 20 used rows keep the table beside the graph, 21 set
    // the value to 2. Without a current pond there is no row count to look up.
    if (m.CurStage > 0 && m.CurPond > 0 && m.HvUsedRowCountBase(m.CurStage, m.CurPond) > kLongLevelTable)
        m.HVTableWithGraph = 2;
    const int items = kPrintItems;
    bool anyOn = false;
    for (int i = 1; i <= items; ++i) anyOn = anyOn || m.PrintItemFlags(i) == 1;
    // A report that is switched on but has no item on would be empty, so all items are turned on,
    // including those set to 2. If at least one item is 1, those at 2 stay off and only the zeros
    // are filled in below.
    if (m.ResultPrintOn == 1 && !anyOn)
        for (int i = 1; i <= items; ++i) m.PrintItemFlags(i) = 1;
    for (int i = 1; i <= items; ++i)
        if (m.PrintItemFlags(i) == 0) m.PrintItemFlags(i) = 1;
    const int last = static_cast<int>(m.StageCount);
    if (last >= 1) {
        // Only the ponds of the last stage are selected by default. An unselected pond of an
        // earlier stage stays at 0.
        for (int p = 1; p <= m.PondsPerStage(last); ++p)
            if (m.PrintPondSelect(last, p) == 0) m.PrintPondSelect(last, p) = 1;
    }
    // Runs after the last stage has had its defaults, so that ponds selected a moment ago count.
    // With more than one stage the network pages follow the selection: 1 if some pond is selected,
    // 2 if none is.
    if (last > 1) {
        bool any = false;
        for (int st = 1; st <= last; ++st)
            for (int p = 1; p <= m.PondsPerStage(st); ++p) any = any || m.PrintPondSelect(st, p) == 1;
        m.NetworkPagesOn = any ? 1 : 2;
    }
    // the pages of every case: without a case chosen, a pond prints its graphs alone
    if (m.OrificeCaseMode == 0) m.OrificeCaseMode = kPrintEveryCase;
    for (int st = 1; st <= last; ++st)
        for (int p = 1; p <= m.PondsPerStage(st); ++p)
            for (int c = 1; c <= m.SectionCaseCount(st, p); ++c)
                if (m.CaseSelect(st, p, c) == 0) m.CaseSelect(st, p, c) = 1;
}

// Unlike the defaults, this overrides choices the user had switched off, and it selects the ponds
// of every stage, not just the last. The defaults are applied at the end because the network pages
// are derived from the pond selection made here.
void ChooseWholeReport(Model& m)
{
    m.ResultPrintOn = 1;
    for (int i = 1; i <= kPrintItems; ++i) m.PrintItemFlags(i) = 1;
    const int last = static_cast<int>(m.StageCount);
    for (int st = 1; st <= last; ++st)
        for (int p = 1; p <= m.PondsPerStage(st); ++p) {
            m.PrintPondSelect(st, p) = 1;
            for (int c = 1; c <= m.SectionCaseCount(st, p); ++c) m.CaseSelect(st, p, c) = 1;
        }
    m.OrificeCaseMode = kPrintEveryCase;
    ApplyPreviewItemDefaults(m);
}

// Indexes below the last one lead to the start page of item i + 1. The last index takes the first
// graph item that has a page: with start pages 0, 12 and 15 for items 8 to 10 the result is 12. A
// result of 0 means no page.
int SectionTargetPage(const Model& m, int i)
{
    if (i < kSectionLabels - 1) return m.SectionStartPage(i + 1);
    for (int item = kFirstGraphItem; item <= kLastGraphItem; ++item)
        if (m.SectionStartPage(item) > 0) return m.SectionStartPage(item);
    return 0;
}

void PreviewAxisDefaults(Model& m)
{
    const report::GraphAxisLimits limits = report::PondAxisLimits(m);
    m.GraphHourMax = limits.hourMax;
    m.GraphRainMax = limits.rainMax;
    m.GraphLevelMax = limits.levelMax;
    m.GraphLevelMin = limits.levelMin;
    m.GraphFlowMax = limits.flowMax;
}

KPrinter::KPrinter(Model& m, Prompt& prompt, FileChooser& files, PrintOutput& output,
                   const report::PageProcedures& pages, ProgressSink& progress)
    : m_(m), prompt_(prompt), files_(files), output_(output), pages_(pages), progress_(progress)
{
}

// Both the pond type and the product mode have to be lateral. The test on the current stage and
// pond comes first because they index the pond table, and they can be 0 while no pond is chosen.
bool KPrinter::pondIsLateral() const
{
    if (m_.CurStage < 1 || m_.CurPond < 1) return false;
    const int16_t type = m_.PondType(m_.CurStage, m_.CurPond);
    return (type == kLateralType1 || type == kLateralType2) && m_.ProductMode == kProductLateral;
}

// Prepares the window and returns false when none should open. The refusal is tested before the
// axes, the supercritical flag and the print defaults are touched, so a refused report leaves
// those as they were.
bool KPrinter::load()
{
    m_.PrintAbort = 0;
    // a mode the settings cannot hold would neither show nor print the report
    m_.PreviewMode = CheckedPreviewMode(m_.PreviewMode);
    if (mainReport() && m_.CurStage == 0 && m_.CurPond == 0) return false;
    // a project whose report cannot be drawn is said, and no window opens
    if (mainReport())
        if (const std::optional<std::string> why = report::MainReportRefusal(m_)) {
            prompt_.refuse(*why);
            return false;
        }
    // An override of -1 means that the user's own axis limits replace those in the model.
    if (m_.GraphAxisOverride == -1)
        for (int f = 1; f <= 5; ++f) AxisCell(m_, f) = m_.GraphAxisUser(f);
    supercritical_ = false;
    // Both limits are exclusive: a count of exactly 100 does not raise the flag. The message mode
    // is set only if it is still 0, so an earlier choice survives opening the window again.
    if (mainReport() && pondIsLateral() && m_.FroudeMax > 1 && m_.SupercriticalCount > 100) {
        supercritical_ = true;
        if (m_.SupercriticalMsgMode == 0) m_.SupercriticalMsgMode = 1;
    }
    if (mainReport() && m_.ReportChoiceDone == 0) ApplyPreviewItemDefaults(m_);
    // The list is taken once here. printerName() chooses from it, so it is empty until load() has
    // got this far.
    printers_ = output_.printerNames();
    return true;
}

std::string KPrinter::caption() const
{
    // a tool's report is named by the tool's own file, never by the project that happens to be open
    if (!mainReport()) return kPreviewCaptionHead + ToolReportLabel(ToolReportOf(m_, m_.PrintJobKind, m_.PrintJobSubKind));
    return kPreviewCaptionHead + SplitPath(reportFile()).file;
}

std::string KPrinter::reportFile() const
{
    // the whole network's report prints every pond: it is the project's, named by its file
    if (report::PrintsWholeNetwork(m_, m_.CurStage) && !m_.ProjectFilePath.empty()) return m_.ProjectFilePath;
    return m_.DataFileName;
}

// The orientation and the axis limits have to be settled before the drawing, and the drawing
// before any printing, since printing sends the recorded pages. The automatic print request is
// cleared at the end, so that it counts for one activation.
void KPrinter::activate()
{
    applyOrientation();
    if (mainReport()) {
        // Axis limits already present are kept only for a project of a single pond. With several
        // ponds they may belong to another one, so they are taken again. The lowest level is not
        // part of the test, as 0 can be a real level.
        const bool onePond = m_.StageCount == 1 && m_.PondsPerStage(1) == 1;
        const bool keep = m_.GraphHourMax != 0 && m_.GraphRainMax != 0 && m_.GraphLevelMax != 0 && onePond;
        if (!keep) {
            if (m_.GraphAxisOverride == -1)
                for (int f = 1; f <= 5; ++f) AxisCell(m_, f) = m_.GraphAxisUser(f);
            else
                PreviewAxisDefaults(m_);
        }
    }
    drawWhenAllowed();
    if (m_.PreviewMode != kPreviewOn) {
        // Without preview the pages go to the printer as soon as they are drawn.
        if (printersAvailable() && pageCount() > 0) {
            std::string error;
            if (!output_.printPages(doc_, printerName(), 1, pageCount(), &error)) prompt_.message(kPrintFailed + "\r\n" + error);
        }
        m_.PrintAbort = kAbortClosable;
        // Without a preview the window closes even if printing failed or there was no printer; a
        // failure has been told in a message by then.
        close_ = true;
    } else if (m_.AutoPrintRequest == 1) {
        printAll();
    }
    m_.AutoPrintRequest = 0;
}

// With the preview off, drawing needs PrintAbort at 0. activate() sets it to -1 once it has
// finished, so the pages are not drawn a second time until load() resets it.
void KPrinter::drawWhenAllowed()
{
    if (m_.PreviewMode == kPreviewOn || (m_.PreviewMode == kPreviewOff && m_.PrintAbort == 0)) printerprint();
}

// Prefers the printer chosen in the program, then the system's, then the first one installed. A
// remembered name that is no longer installed is passed over; with no printers at all the result
// is empty.
std::string KPrinter::printerName() const
{
    auto installed = [this](const std::string& name) {
        return std::find(printers_.begin(), printers_.end(), name) != printers_.end();
    };
    if (!m_.PrinterDeviceName.empty() && installed(m_.PrinterDeviceName)) return m_.PrinterDeviceName;
    if (!m_.SystemPrinterName.empty() && installed(m_.SystemPrinterName)) return m_.SystemPrinterName;
    return printers_.empty() ? std::string() : printers_.front();
}

// Draws the report into a recording canvas and keeps the result in doc_, from which showing,
// printing, copying and the PDF all work. Nothing goes to a printer here.
void KPrinter::printerprint()
{
    report::RecordingCanvas canvas(output_.metrics());
    report::PagePrinter printer(canvas, m_);

    // Repeated here because a redraw can come without activate(), as after a change of
    // orientation. The setup below and the lines per page both depend on it.
    applyOrientation();
    report::DocSetup setup = PreviewDocSetup(
        m_, printer, m_.PrinterDeviceName,
        {kPreviewMarginTopMm, kPreviewMarginBottomMm, kPreviewMarginLeftMm, kPreviewMarginRightMm});
    setup.title = ReportTitle(m_);
    canvas.startDoc(setup);
    if (m_.PrinterFontIndex == 0) m_.PrinterFontIndex = 1;
    printer.setPageGeometry();
    progress_.setValue(0);
    m_.PageCounter = static_cast<float>(m_.PageNumberStart - 1);
    writeSettings();

    m_.PrinterOutputFlag = 1;
    // The probability-rainfall report's own colour choice is not kept yet; its pens follow
    // ColorPrint as every other report's do.
    if (m_.ColorPrint == 1)
        SetPenSetColor(m_);
    else
        SetPenSetMono(m_);
    // During an automatic calculation the whole report is drawn, whatever part was chosen before.
    if (m_.AutoCalcActive == 1) m_.PreviewKind = kWholeReportChosen;
    m_.PrintLineNo = 0;

    std::optional<std::string> refused;
    {
        // The document ends however the drawing ends; it stays on show only when the drawing came to
        // its end (or was stopped at the page question). A drawing that throws anything else keeps no
        // page: the pages drawn before the fault are no report, and are neither shown, printed nor
        // written as one (the error boundary says what went wrong).
        struct EndDocument {
            KPrinter& self;
            report::RecordingCanvas& canvas;
            bool whole = false;
            // Runs on a normal end and when an exception passes through. The canvas is ended
            // before its document is taken, and whole is still false unless the drawing reached
            // the line that sets it, so a failed drawing replaces the earlier document with an
            // empty one.
            ~EndDocument()
            {
                self.m_.PrinterOutputFlag = 0;
                canvas.endDoc();
                self.doc_ = canvas.takeDocument();
                if (!whole) self.doc_ = report::PageDocument{};
                self.progress_.setValue(0);
            }
        } end{*this, canvas};
        canvas.setPageLimit(report::kReportPagesAsked, [this] { return prompt_.askYesNo(report::kReportPagesQuestion); });
        // Being stopped at the page question is caught inside, so it counts as a finished drawing.
        // A refusal comes back as a text, and another exception goes through and leaves whole at
        // false.
        refused = report::DrawOrRefuse([&] {
            try {
                drawDocument(printer);
            } catch (const report::ReportStopped&) {
                // the pages drawn until the question stay on show
            }
        });
        end.whole = true;
    }
    // Tested after the block, when the output flag and the progress are already reset, so the
    // message appears with the drawing fully ended.
    if (refused) {
        // a refused page shows nothing of the report, only why
        doc_ = report::PageDocument{};
        prompt_.refuse(*refused);
    }
}

// A tool's report goes straight to the dispatcher. For the main report PreviewKind picks the whole
// report or one part of it; each page procedure of a single part may be empty, so it is tested
// before it is called.
void KPrinter::drawDocument(report::PagePrinter& printer)
{
    const int16_t firstPage = static_cast<int16_t>(m_.PageNumberStart - 1);
    if (!mainReport()) {
        m_.PageCounter = firstPage;
        report::PrintDispatch(printer, pages_, report::kDispatchDraw, progress_);
        return;
    }
    const int st = m_.CurStage, p = m_.CurPond;
    switch (m_.PreviewKind) {
    case kWholeReport:
        report::PrintDispatch(printer, pages_, report::kDispatchDraw, progress_);
        break;
    case kWholeReportChosen:
        m_.PageCounter = firstPage;
        report::PrintDispatch(printer, pages_, report::kDispatchDraw, progress_);
        break;
    case kEvaluation:
        if (pages_.PrintEvaluationDiagram) pages_.PrintEvaluationDiagram(printer, m_.UsedSlotMin, m_.UsedSlotMax);
        if (pages_.PrintEvaluationValues) pages_.PrintEvaluationValues(printer);
        break;
    case kHvGraph:
        // A pond with no level table rows has nothing to plot, so no page is made.
        if (m_.LevelTableRowCount(st, p) != 0 && pages_.PrintHVGraph) pages_.PrintHVGraph(printer, 0, 0);
        break;
    case kFloodGraph:
        if (pondIsLateral())
            m_.PrintLoopLimit = m_.LatOutletPresent(st, p) == 1 ? kLoopLateralOutlet : kLoopLateral;
        else {
            // Outlet mixes 1, 2 and 5 or an infiltration zone take one results page more. Mix 3
            // without such a zone gives a limit of 4, mix 2 gives 5.
            const int16_t mix = m_.OutletMix(st, p);
            const bool plain = mix != 1 && mix != 2 && mix != 5 && m_.InfilZonePresent(st, p) != 1;
            m_.PrintLoopLimit = plain ? kLoopPlain : kLoopInfiltrating;
        }
        if (pages_.PrintRainLevelFlowGraph) pages_.PrintRainLevelFlowGraph(printer, 0);
        break;
    case kInOutGraph:
        if (pages_.PrintInflowOutflowGraph) pages_.PrintInflowOutflowGraph(printer);
        break;
    case kPeakValues:
        if (pondIsLateral()) {
            m_.PageTextRows = kLateralPeakRows;
            m_.PageText.resize(kLateralPeakRows);
            if (pages_.PrintLateralPeakResults) pages_.PrintLateralPeakResults(printer);
        } else {
            m_.PageTextRows = kPeakRows;
            m_.PageText.resize(kPeakRows);
            // The peak-value page switches on the first case in the model itself, and that choice
            // stays after the drawing.
            m_.CaseSelect(st, p, 1) = 1;
            m_.PageCounter = firstPage;
            if (pages_.PrintPeakResults) pages_.PrintPeakResults(printer);
        }
        break;
    default:
        break;  // 7 and above draw nothing
    }
}

// A failed write is told to the user but stops nothing: printerprint goes on to draw the report.
void KPrinter::writeSettings()
{
    std::string error;
    if (!output_.writePrinterSettings(m_, &error)) prompt_.message(kPrinterSettingsWriteFailed + "\r\n" + error);
}

void KPrinter::printAll()
{
    if (!printersAvailable()) return;
    std::string error;
    // A failure returns before close_ is set, so the window stays open with its pages and the user
    // can try again.
    if (!output_.printPages(doc_, printerName(), 1, pageCount(), &error)) {
        prompt_.message(kPrintFailed + "\r\n" + error);
        return;
    }
    m_.PrintAbort = kAbortClosable;
    // Back to the whole report, so that a part chosen for this preview does not carry over to the
    // next one.
    m_.PreviewKind = 0;
    close_ = true;
}

// Pages count from 1 within the document, not by their printed number. The window stays open after
// a single page, unlike after printAll().
void KPrinter::printPage(int page)
{
    if (!printersAvailable() || page < 1 || page > pageCount()) return;
    std::string error;
    if (!output_.printPages(doc_, printerName(), page, page, &error)) prompt_.message(kPrintFailed + "\r\n" + error);
}

void KPrinter::copyPage(int page)
{
    if (page < 1 || page > pageCount()) return;
    std::string error;
    if (!output_.copyPage(doc_, page, &error)) {
        prompt_.message(error.empty() ? kCopyFailed : kCopyFailed + "\r\n" + error);
        return;
    }
    prompt_.message(kCopyDone);
}

FileDialogRequest KPrinter::pdfDialog() const
{
    if (!mainReport()) return ToolPdfDialog(ToolReportOf(m_, m_.PrintJobKind, m_.PrintJobSubKind));
    const PathParts parts = SplitPath(reportFile());
    return FileDialogRequest{{}, parts.folder, PdfProposal(parts.file),
                             kPdfFilterHead + kPdfExt + ")|*." + kPdfExt + kPdfFilterAll};
}

// Everything up to the written file is decided here: an empty document is refused before the file
// dialog appears, and a cancelled dialog ends without a message.
void ExportPdf(const report::PageDocument& doc, const FileDialogRequest& dialog, FileChooser& files,
               PrintOutput& output, Prompt& prompt, int& pdfColour)
{
    pdfColour = kColourRed;
    // The guard puts the colour back when the function is left, so the early returns for an empty
    // document, a cancel and a failed write need no reset of their own.
    struct Idle {
        int& colour;
        ~Idle() { colour = kColourCyan; }
    } idle{pdfColour};
    if (!DocumentHasContent(doc)) {
        prompt.refuse(kPdfNothingDrawn);
        return;
    }
    // A path of blanks alone becomes empty here and is treated as a cancel.
    std::string path = Trim(files.saveFile(dialog));
    if (path.empty()) return;  // cancelled: nothing written, nothing said
    EnsureExt(path, kPdfExt);
    std::string error;
    if (!output.writePdf(doc, path, &error)) {
        prompt.refuse(kPdfFailed + "\r\n" + error);
        return;
    }
    prompt.message(kPdfWritten + "\r\n" + path);
}

// One mark is enough. A drawing operation other than text counts at once, even a single line; a
// text counts only if something is left after trimming. Pages holding nothing but blank texts are
// therefore empty.
bool DocumentHasContent(const report::PageDocument& doc)
{
    for (const auto& page : doc.pages)
        for (const report::DrawOp& op : page) {
            const auto* text = std::get_if<report::TextOp>(&op);
            if (!text || !Trim(text->text).empty()) return true;
        }
    return false;
}

void KPrinter::exportPdf() { ExportPdf(doc_, pdfDialog(), files_, output_, prompt_, pdfColour_); }

void KPrinter::cancel()
{
    m_.PreviewKind = 0;
    GiveBackCallerJob(m_);
    m_.SkipMainRefresh = 1;
    m_.PrintAbort = kAbortClosable;
    close_ = true;
}

// The orifice section's caption is replaced for a lateral pond; its index, and with it its print
// item, stays the same.
std::string KPrinter::sectionCaption(int i) const
{
    if (i == 6 && pondIsLateral()) return kLateralSectionLabel;
    return SectionLabelCaption(i);
}

// A tool's report and a state without a current pond leave all sections enabled. For the main
// report the answer depends on the pond: lateral ponds have their own two conditions, and other
// ponds without section cases lose sections 4 to 6.
bool KPrinter::sectionEnabled(int i) const
{
    if (!mainReport() || m_.CurStage < 1 || m_.CurPond < 1) return true;
    const int st = m_.CurStage, p = m_.CurPond;
    bool enabled = true;
    if (pondIsLateral()) {
        if (i == 3 && m_.InflowMethod(st, p) != 1) enabled = false;
        if (i == 4 && m_.LatOutletPresent(st, p) != 1) enabled = false;
    } else if (m_.SectionCaseCount(st, p) == 0 && i >= 4 && i <= 6) {
        const bool guidelinePond = m_.PondType(st, p) == kGuidelinePondType && m_.GuidelineInfiltration == kGuidelineSheet;
        // The one exception to that loss: section 5 stays for a guideline pond whose infiltration
        // setting is the sheet.
        enabled = i == 5 && guidelinePond;
    }
    // Applied last and to both kinds of pond. It can only take section 4 away, not bring it back.
    if (i == 4 && !RoutedThroughTable(m_, st, p)) enabled = false;
    return enabled;
}

// The section jumped to last is green, ahead of its print flag. Otherwise black means that the
// section is printed and grey that it is not.
int KPrinter::sectionColour(int i) const
{
    if (jumped_ == i) return kColourGreen;
    return m_.PrintItemFlags(i + 1) == 1 ? kColourBlack : kColourDarkGrey;
}

// Returns the page to show, or nothing when the section is not printed or has no page. The jump is
// remembered before the page is looked up, so a section without a page still turns green.
std::optional<int> KPrinter::sectionClick(int i)
{
    if (m_.PrintItemFlags(i + 1) != 1) return std::nullopt;
    jumped_ = i;
    m_.PageJumpIndex = static_cast<int16_t>(i);
    const int target = SectionTargetPage(m_, i);
    // A start page of 0 is a section with no page, not the page numbered 0.
    if (target == kNoSectionPage) return std::nullopt;
    // Start pages are kept as printed numbers, while the document counts from 1. With numbering
    // from 5, a section starting on page 7 is page 7 - 5 + 1 = 3 of the document.
    const int page = target - m_.PageNumberStart + 1;
    if (page < 1 || page > pageCount()) return std::nullopt;
    return page;
}

void KPrinter::choosePortrait()
{
    m_.PaperOrientation = kPaperPortrait;
    m_.LinesPerPage = kPortraitLines;
    m_.CharsPerLine = kPortraitChars;
    m_.PrintWidthMm = kPortraitWidthMm;
}

// The landscape metrics are set only if the printer accepts the orientation. After a refusal just
// the orientation is put back to portrait; applyOrientation() then sets the portrait metrics, so
// callers that need both should go through it.
void KPrinter::chooseLandscape()
{
    m_.PaperOrientation = kPaperLandscape;
    if (output_.acceptsLandscape(printerName())) {
        m_.LinesPerPage = kLandscapeLines;
        m_.CharsPerLine = kLandscapeChars;
        m_.PrintWidthMm = kLandscapeWidthMm;
        return;
    }
    prompt_.message(kLandscapeRefused);
    m_.PaperOrientation = kPaperPortrait;
}

void KPrinter::applyOrientation()
{
    if (m_.PaperOrientation == kPaperPortrait)
        choosePortrait();
    else
        chooseLandscape();
    // A refused landscape leaves portrait chosen; its metrics follow at once.
    if (m_.PaperOrientation == kPaperPortrait) choosePortrait();
}

void KPrinter::orientationReleased()
{
    printerprint();
    writeSettings();
}

void KPrinter::chooseSupercritical(int mode) { m_.SupercriticalMsgMode = static_cast<int16_t>(mode); }

// AxisCell needs a model it could change; the const is cast away only to read the value through
// the same numbering.
double KPrinter::axisValue(int field) const { return AxisCell(const_cast<Model&>(m_), field); }

// Stores a limit and decides whether the graph uses a fixed scale. The hour maximum switches the
// mode both ways, rain and flow can only switch it on, and a level switches it on only if it has
// changed.
void KPrinter::storeAxis(int field, double value)
{
    float& cell = AxisCell(m_, field);
    const float before = cell;
    cell = static_cast<float>(value);
    switch (field) {
    case 1:
        m_.GraphScaleMode = cell > 0 ? 1 : 0;
        break;
    case 2:
    case 5:
        if (cell > 0) m_.GraphScaleMode = 1;
        break;
    default:
        // A level changed by the user is a correction; passing through unchanged keeps the mode.
        if (cell != before) m_.GraphScaleMode = 1;
        break;
    }
}

// Builds the input rows for the five axis limits and the print duration. The rules and bindings
// refer back to this object, so the rows must not outlive it.
FieldRows KPrinter::fields()
{
    struct Axis {
        const char* name;
        int field;
        const std::string* message;  // nullptr: any value
        const char* next;
    };
    const Axis axes[] = {{"Text1", 1, &kHourMaxMessage, "Text2"},
                         {"Text2", 2, &kRainMaxMessage, "Text3"},
                         {"Text3", 3, nullptr, "Text4"},
                         {"Text4", 4, nullptr, "Text5"},
                         {"Text5", 5, &kFlowMaxMessage, "Cancel"}};
    FieldRows rows;
    for (const Axis& axis : axes) {
        NumericRule rule(axis.field == 1 ? "#####0" : "###0.0");
        rule.setTypingLimit(6);
        // The two levels carry no message and so accept any value, since a level may be zero or
        // negative. Hours, rain and flow must be above 0.
        if (axis.message) rule.refuseUnless([](double v) { return v > 0; }, *axis.message);
        // Copied because the bindings run long after the local axis table is gone.
        const int f = axis.field;
        rows.push_back(FieldRow(axis.name, std::move(rule),
                                BindThrough<float>([this, f] { return AxisCell(m_, f); },
                                                   [this, f](float v) { storeAxis(f, v); }))
                           .enterTo(axis.next));
    }
    NumericRule minutes("######0");
    minutes.setTypingLimit(7);
    minutes.refuseUnless([this](double v) { return printMinutesValid(v); }, kPrintMinutesMessage);
    rows.push_back(FieldRow("Text6", std::move(minutes),
                            BindThrough<double>([this] { return static_cast<double>(m_.PrintMinutes[1]); },
                                                [this](double v) { storePrintMinutes(v); }))
                       .enterTo("Cancel"));
    return rows;
}

// Stores the duration first and checks it afterwards: an invalid value stays in PrintMinutes[1],
// but the end times keep their earlier values.
void KPrinter::storePrintMinutes(double value)
{
    // Halves go to the even number, so 2.5 becomes 2 and 3.5 becomes 4.
    const auto typed = static_cast<int32_t>(RoundHalfEven(value));
    // the shown duration stored again unchanged is no choice of the user's: every case keeps its own end
    const bool changed = typed != m_.PrintMinutes[1];
    m_.PrintMinutes[1] = typed;
    if (printMinutesValid(m_.PrintMinutes[1])) {
        // The end lies one result step beyond the typed duration: a step of 10 with 1440 minutes
        // gives 1450.
        m_.PrintEndMinutes = static_cast<float>(RoundHalfEven(m_.RoutingResultStep + static_cast<float>(m_.PrintMinutes[1])));
        // Once an end has been chosen, storing the same duration again still renews it, so it
        // follows a changed result step. Without an earlier choice an unchanged value leaves it at
        // 0.
        if (changed || m_.PrintEndChosen > 0.0f) m_.PrintEndChosen = m_.PrintEndMinutes;
    }
}

}  // namespace kelvo::gui
