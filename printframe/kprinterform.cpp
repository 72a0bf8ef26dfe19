// The preview window (see kprinterform.h).
#include "printframe/kprinterform.h"

#include "gui/freedmemory.h"

#include <QCloseEvent>
#include <QLabel>
#include <algorithm>
#include <QGroupBox>
#include <QPageLayout>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>

#include "core/files/printersettings.h"
#include "gui/freedmemory.h"
#include "gui/mouseup.h"
#include "gui/numericfield.h"
#include "gui/optiongroup.h"
#include "gui/palette16.h"
#include "gui/print/pagepainter.h"
#include "gui/print/pagepreview.h"
#include "gui/print/printers.h"
#include "gui/print/qtmetrics.h"
#include "gui/programicon.h"
#include "gui/twips.h"

namespace kelvo::gui {

namespace {

// The window's own sizes (twips): the left column of controls, the margins around the frame and
// the smallest client area that shows every control whole.
constexpr int kGap = 120;
// The preview's left edge follows from this: 120 + 2775 + 120 = 3015 twips inside Frame3. A wider
// column takes its width from the preview.
constexpr int kColumnWidth = 2775;
constexpr int kProgressHeight = 240;
// The height must hold the lowest frame of the column. With the supercritical message shown,
// Frame1 starts at 8400 and ends at 9840, while Frame3 is 10800 - 240 - 360 = 10200 high at this
// minimum.
constexpr int kMinClientWidth = 12000, kMinClientHeight = 10800;
constexpr int kStartClientWidth = 15000, kStartClientHeight = 10800;

// Places inside Frame3.
constexpr int kListTop = 240, kListHeight = 2385;
// Eight labels at this step end at 240 + 7 * 255 + 240 = 2265, inside the list frame's height of
// 2385.
constexpr int kLabelStep = 255, kLabelHeight = 240;
constexpr int kButtonWidth = 1335, kButtonHeight = 420;
// The list frame ends at 240 + 2385 = 2625, so the buttons start one gap below it.
constexpr int kButtonsTop = 2745;
constexpr int kPaperTop = 4650;
constexpr int kFieldLeft = 1440, kFieldWidth = 1095, kRowHeight = 270, kRowStep = 285;
// Holds the title row, five value rows and the button, which ends at 570 + 5 * 285 - 15 + 285 =
// 2265.
constexpr int kAxesHeight = 2280;
// The axes frame takes this same place when the message frame is hidden. When it is shown it ends
// at 5400 + 660 = 6060 and KPrinter::axesTop gives 6120, so a change here must be matched in
// axesTop and durationTop.
constexpr int kSupercriticalTop = 5400;

// The order must match fields 1 to 5 of KPrinter::storeAxis, since these captions stand beside
// Text1 to Text5.
const std::string kAxisLabels[] = {"横軸(hr)max", "雨量 max", "水位 max", "     min", "流量 max"};

// Places are in twips, relative to the frame a row names, and each frame stands before the rows
// that name it. The names are the keys used by control, place, setShown and onClick below, so a
// renamed row must be renamed there too. The places of Frame3, Printer1 and Progress1 are starting
// values that layOut replaces, and the constructor places Frame7, Frame1 and, without a printer,
// lblNoPrinter again.
constexpr ControlRow kControls[] = {
    {"Frame3", ControlKind::Frame, "プレビュー", {kGap, kGap, kStartClientWidth - 2 * kGap, kStartClientHeight - 3 * kGap}},
    {"Frame2", ControlKind::Frame, "表示ページ", {kGap, kListTop, kColumnWidth, kListHeight}, "Frame3"},
    {"Label3", ControlKind::Label, "", {120, 240, kColumnWidth - 240, kLabelHeight}, "Frame2", kAllLayouts, kNoTab, "",
     Repeat{0, kSectionLabels, 0, kLabelStep}},
    {"Ok", ControlKind::CommandButton, "全印刷", {kGap, kButtonsTop, kButtonWidth, kButtonHeight}, "Frame3", kAllLayouts, 0},
    {"PrintPage", ControlKind::CommandButton, "1頁印刷", {kGap + kColumnWidth - kButtonWidth, kButtonsTop, kButtonWidth, kButtonHeight}, "Frame3", kAllLayouts, 1},
    {"CopyPage", ControlKind::CommandButton, "頁コピー", {kGap, kButtonsTop + 480, kButtonWidth, kButtonHeight}, "Frame3", kAllLayouts, 2},
    {"Command1", ControlKind::CommandButton, "PDF出力", {kGap + kColumnWidth - kButtonWidth, kButtonsTop + 480, kButtonWidth, kButtonHeight}, "Frame3", kAllLayouts, 3},
    {"Cancel", ControlKind::CommandButton, "中止", {kGap, kButtonsTop + 960, kColumnWidth, kButtonHeight}, "Frame3", kAllLayouts, 4},
    Styled({"lblNoPrinter", ControlKind::Label, "", {kGap, kButtonsTop + 1260, kColumnWidth, 0}, "Frame3"},
           {.wrap = true}),
    {"Frame15", ControlKind::Frame, "Ａ４用紙", {kGap, kPaperTop, kColumnWidth, 720}, "Frame3"},
    {"Option21", ControlKind::OptionButton, "縦", {240, 300, 1000, 300}, "Frame15", kAllLayouts, 5},
    {"Option22", ControlKind::OptionButton, "横", {1440, 300, 1000, 300}, "Frame15", kAllLayouts, 6},
    {"Frame6", ControlKind::Frame, "射流ﾒｯｾｰｼﾞ", {kGap, kSupercriticalTop, kColumnWidth, 660}, "Frame3"},
    {"Option2", ControlKind::OptionButton, "有", {240, 300, 1000, 300}, "Frame6", kAllLayouts, 7},
    {"Option3", ControlKind::OptionButton, "無", {1440, 300, 1000, 300}, "Frame6", kAllLayouts, 8},
    {"Frame7", ControlKind::Frame, "ｸﾞﾗﾌ最大(最小)修正", {kGap, 5400, kColumnWidth, kAxesHeight}, "Frame3"},
    {"Label8", ControlKind::Label, "項　　目", {120, 270, 1200, 240}, "Frame7"},
    {"Label9", ControlKind::Label, "指定値", {kFieldLeft, 270, kFieldWidth, 240}, "Frame7"},
    {"Label10", ControlKind::Label, "", {120, 570, 1300, kRowHeight}, "Frame7", kAllLayouts, kNoTab, "",
     Repeat{1, 5, 0, kRowStep, kAxisLabels}},
    {"Text1", ControlKind::NumericField, "", {kFieldLeft, 570, kFieldWidth, kRowHeight}, "Frame7", kAllLayouts, 10},
    {"Text2", ControlKind::NumericField, "", {kFieldLeft, 570 + kRowStep, kFieldWidth, kRowHeight}, "Frame7", kAllLayouts, 11},
    {"Text3", ControlKind::NumericField, "", {kFieldLeft, 570 + 2 * kRowStep, kFieldWidth, kRowHeight}, "Frame7", kAllLayouts, 12},
    {"Text4", ControlKind::NumericField, "", {kFieldLeft, 570 + 3 * kRowStep, kFieldWidth, kRowHeight}, "Frame7", kAllLayouts, 13},
    {"Text5", ControlKind::NumericField, "", {kFieldLeft, 570 + 4 * kRowStep, kFieldWidth, kRowHeight}, "Frame7", kAllLayouts, 14},
    {"Command2", ControlKind::CommandButton, "再表示", {kFieldLeft, 570 + 5 * kRowStep - 15, kFieldWidth, 285}, "Frame7", kAllLayouts, 15},
    {"Frame1", ControlKind::Frame, "調節結果印刷時間", {kGap, 7680, kColumnWidth, 1440}, "Frame3"},
    {"Label11", ControlKind::Label, "計算", {120, 300, 600, kRowHeight}, "Frame1"},
    {"Label7", ControlKind::Label, "", {720, 300, 1200, kRowHeight}, "Frame1"},
    {"Label12", ControlKind::Label, "分", {2040, 300, 400, kRowHeight}, "Frame1"},
    {"Label13", ControlKind::Label, "指定", {120, 630, 600, kRowHeight}, "Frame1"},
    {"Text6", ControlKind::NumericField, "", {720, 630, 1200, kRowHeight}, "Frame1", kAllLayouts, 16},
    {"Label14", ControlKind::Label, "分", {2040, 630, 400, kRowHeight}, "Frame1"},
    {"Command3", ControlKind::CommandButton, "再表示", {kFieldLeft, 990, kFieldWidth, 360}, "Frame1", kAllLayouts, 17},
    {"Printer1", ControlKind::Custom, "", {kGap + kColumnWidth + kGap, 240, 9000, 8500}, "Frame3"},
    {"Progress1", ControlKind::ProgressBar, "", {kGap, kStartClientHeight - kProgressHeight - kGap, kStartClientWidth - 2 * kGap, kProgressHeight}},
    {"Label35", ControlKind::Label, "", {0, 0, 0, 0}},
};

// The repeated row Label3 yields one control for each index, so section 0 is "Label3_0" and
// section 7 is "Label3_7".
std::string SectionName(int i) { return "Label3_" + std::to_string(i); }

// fromStdString reads the bytes as UTF-8, so the Japanese captions have to be stored in that
// encoding.
QString Text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// --- the Qt output -------------------------------------------------------------------------------

QtPrintOutput::QtPrintOutput() : metrics_(std::make_unique<QtTextMetrics>()) {}
// Defined here because the unique_ptr needs the complete type QtTextMetrics to delete it.
QtPrintOutput::~QtPrintOutput() = default;

// An empty list makes KPrinter::printersAvailable false, which disables both print buttons and
// shows the note.
std::vector<std::string> QtPrintOutput::printerNames() const
{
    std::vector<std::string> names;
    for (const QString& name : PrinterNames()) names.push_back(name.toStdString());
    return names;
}

// Sets landscape on a device made for this question alone and reads the layout back; a printer
// that keeps portrait gives false. No printing is started.
bool QtPrintOutput::acceptsLandscape(const std::string& printer) const
{
    QPrinter device;
    // The name is set before the orientation, so that the answer is about this printer. An empty
    // name leaves the default device of QPrinter.
    if (!printer.empty()) device.setPrinterName(Text(printer));
    device.setPageOrientation(QPageLayout::Landscape);
    return device.pageLayout().orientation() == QPageLayout::Landscape;
}

// The reason is copied out only on failure and only when the caller passed a place for it, so
// error keeps its old content on success. copyPage and writePdf follow the same rule.
bool QtPrintOutput::printPages(const report::PageDocument& doc, const std::string& printer, int from, int to,
                               std::string* error)
{
    QString message;
    const bool ok = PrintPages(doc, Text(printer), from, to, &message);
    if (!ok && error) *error = message.toStdString();
    return ok;
}

bool QtPrintOutput::copyPage(const report::PageDocument& doc, int page, std::string* error)
{
    QString message;
    const bool ok = CopyPageToClipboard(doc, page, &message);
    if (!ok && error) *error = message.toStdString();
    return ok;
}

bool QtPrintOutput::writePdf(const report::PageDocument& doc, const std::string& path, std::string* error)
{
    QString message;
    const bool ok = WritePdf(doc, Text(path), &message);
    if (!ok && error) *error = message.toStdString();
    return ok;
}

bool QtPrintOutput::writePrinterSettings(const Model& m, std::string* error)
{
    // The target folder is the model's DataFolder, and error is handed on as it came, null
    // included.
    return PrinterSettingsWrite(m, m.DataFolder, error);
}

// The reference is valid as long as this output object lives.
const report::TextMetrics& QtPrintOutput::metrics() const { return *metrics_; }

void BarProgress::setValue(int percent)
{
    // There is no bar until the form's constructor attaches one, so values reported before that
    // are dropped.
    if (!bar_) return;
    bar_->setValue(std::clamp(percent, 0, 100));
    // Painted at once, because a drawing that runs on the window's thread does not return to the
    // event loop, where an ordinary update would wait.
    bar_->repaint();
}

// --- the window ----------------------------------------------------------------------------------

KPrinterForm::KPrinterForm(KPrinter& printer, BarProgress& progress, Prompt& prompt, QWidget* parent)
    : Form(prompt, parent), printer_(printer)
{
    setObjectName(QStringLiteral("KPrinter"));
    setWindowIcon(ProgramIcon());
    // Printer1 is the one Custom row of the table, so the factory can build a PagePreview without
    // looking at the row.
    build(kControls, [](const ControlRow&, QWidget& parentWidget) -> QWidget* { return new PagePreview(&parentWidget); });
    const QSize least(Twips::ToPixels(kMinClientWidth), Twips::ToPixels(kMinClientHeight));
    setMinimumSize(least);
    resize(Twips::ToPixels(kStartClientWidth), Twips::ToPixels(kStartClientHeight));
    progress.attach(control<QProgressBar>("Progress1"));
    setShown("Label35", false);

    // What stays while the window is open: the frames of the main report and their places.
    const bool main = printer_.mainReport();
    // These answers are settled by KPrinter::load, which must therefore have run before the form
    // is built.
    setShown("Frame2", printer_.sectionShown());
    setShown("Frame7", printer_.axesShown());
    setShown("Frame1", printer_.durationShown());
    setShown("Frame6", printer_.supercriticalShown());
    // Without the message frame the axes stand at 5400 and the duration at 5400 + 2280 = 7680;
    // with it they stand at 6120 and 8400.
    place("Frame7", {kGap, printer_.axesTop(), kColumnWidth, kAxesHeight});
    place("Frame1", {kGap, printer_.durationTop(), kColumnWidth, 1440});
    // For a tool's report the loop does not run, as its section list is hidden.
    for (int i = 0; main && i < kSectionLabels; ++i) {
        setCaption(SectionName(i), printer_.sectionCaption(i));
        control<QLabel>(SectionName(i)).setToolTip(Text(printer_.sectionCaption(i)));
    }
    if (!printer_.printersAvailable()) {
        // Without a printer only the page copy and the PDF file remain.
        setCaption("lblNoPrinter", kNoPrinterNote);
        // Fits between the Cancel button, which ends at 2745 + 960 + 420 = 4125, and the paper
        // frame at 4650: the note runs from 4155 to 4635.
        place("lblNoPrinter", {kGap, kButtonsTop + 1410, kColumnWidth, 480});
        control<QPushButton>("Ok").setToolTip(Text(kNoPrinterNote));
        control<QPushButton>("PrintPage").setToolTip(Text(kNoPrinterNote));
    }
    setShown("lblNoPrinter", !printer_.printersAvailable());

    // Must come before refreshForm, because refresh uses paper_ and message_, which are set in
    // here.
    wire();
    wireAxisFields();
    refreshForm();
    layOut();
    // The drawing waits until the window is shown; the constructor itself leaves the preview
    // without a document.
    onFirstShown([this] { activate(); }, FirstShown::OnceStanding);
}

PagePreview& KPrinterForm::preview() const { return control<PagePreview>("Printer1"); }

void KPrinterForm::wire()
{
    onClick("Ok", [this] {
        // Printing everything may ask for the window to close, so the request is looked at right
        // afterwards.
        printer_.printAll();
        closeWhenAsked();
    });
    // The page is read at the click, so it is the one on show then, counted from 1.
    onClick("PrintPage", [this] { printer_.printPage(preview().currentPage()); });
    onClick("CopyPage", [this] { printer_.copyPage(preview().currentPage()); });
    onClick("Command1", [this] {
        refreshForm();  // the button shows red while the file is written
        printer_.exportPdf();
        control<QPushButton>("Cancel").setFocus();
    });
    onClick("Cancel", [this] {
        printer_.cancel();
        closeWhenAsked();
    });
    for (int i = 0; i < kSectionLabels; ++i)
        onClick(SectionName(i), [this, i] {
            // A section without a recorded page gives no value, and the preview stays where it is.
            if (auto page = printer_.sectionClick(i)) preview().setCurrentPage(*page);
        });

    paper_ = &optionGroup({{"Option21", kPaperPortrait}, {"Option22", kPaperLandscape}});
    // The choice goes to the controller first; the drawing follows at the mouse release below.
    onChoice(*paper_, [this](int v) {
        if (v == kPaperPortrait)
            printer_.choosePortrait();
        else
            printer_.chooseLandscape();
    });
    onMouseUp(*paper_, [this](int) {
        // Read before the new document goes into the preview, so that the user returns to the same
        // page number.
        const int page = preview().currentPage();
        printer_.orientationReleased();
        showDocument(page);
    });
    message_ = &optionGroup({{"Option2", 1}, {"Option3", 2}});
    onChoice(*message_, [this](int v) { printer_.chooseSupercritical(v); });
    // Goes through the form's redraw, since KPrinter::supercriticalReleased draws the document but
    // does not bring it into the preview.
    onMouseUp(*message_, [this](int) { redraw(); });
    // Both buttons do the same, as one drawing takes in the axis values and the printed duration
    // together.
    onClick("Command2", [this] { redraw(); });
    onClick("Command3", [this] { redraw(); });
}

// The rules of these rows hold a reference to the controller, so it must outlive the form.
void KPrinterForm::wireAxisFields() { bindFields(printer_.fields()); }

// Brings captions, colours and enabled states in line with the controller and the model. It
// changes neither, so it can run after any step.
void KPrinterForm::refresh()
{
    const Model& m = printer_.model();
    setWindowTitle(Text(printer_.caption()));
    // Printing needs a printer and at least one page, while the page copy and the PDF file below
    // need only a page.
    const bool printers = printer_.printersAvailable() && printer_.pageCount() > 0;
    enableControl("Ok", printers);
    enableControl("PrintPage", printers);
    enableControl("CopyPage", printer_.pageCount() > 0);
    enableControl("Command1", printer_.pageCount() > 0);
    auto& pdf = control<QPushButton>("Command1");
    QPalette palette = pdf.palette();
    palette.setColor(QPalette::Button, Palette16(printer_.pdfButtonColour()));
    pdf.setPalette(palette);
    pdf.setAutoFillBackground(true);
    // The condition on sectionShown stands in the loop header, so tool reports skip the labels.
    for (int i = 0; printer_.sectionShown() && i < kSectionLabels; ++i) {
        auto& label = control<QLabel>(SectionName(i));
        QPalette p = label.palette();
        p.setColor(QPalette::WindowText, Palette16(printer_.sectionColour(i)));
        label.setPalette(p);
        enableControl(SectionName(i), printer_.sectionEnabled(i));
    }
    // Any value other than portrait is shown as landscape, so one of the two options is marked
    // even for an unexpected value.
    paper_->show(m.PaperOrientation == kPaperPortrait ? kPaperPortrait : kPaperLandscape);
    message_->show(m.SupercriticalMsgMode);
    // This is the upper limit that printMinutesValid accepts for Text6.
    if (printer_.mainReport()) setCaption("Label7", std::to_string(m.PrintMinutes[0]));
}

void KPrinterForm::activate()
{
    // The controller draws here and may also print and ask to close, when the preview is off or
    // automatic printing is requested. The result is shown first and the request answered last.
    run(kScreenWorkDoing, [this] { printer_.activate(); });
    showDocument();
    closeWhenAsked();
}

// Has to follow every drawing, because the preview works on its own copy of the document. The
// document is set before the page, as the number refers to the new pages, and the buttons are
// refreshed last from the new page count.
void KPrinterForm::showDocument(int page)
{
    preview().setDocument(printer_.document());
    preview().setCurrentPage(page);
    refreshForm();
}

void KPrinterForm::redraw()
{
    const int page = preview().currentPage();
    try {
        printer_.redraw();
    } catch (...) {
        // a drawing that failed keeps no page: the preview shows none before the error is said
        showDocument(page);
        // Passed on so that the caller can report it; the focus change below is skipped then.
        throw;
    }
    showDocument(page);
    control<QPushButton>("Cancel").setFocus();
}

// Needs both the wish to close and PrintAbort at -1. accept ends the exec call in
// ShowPreviewWindow.
void KPrinterForm::closeWhenAsked()
{
    if (printer_.closeRequested() && printer_.canClose()) accept();
}

void KPrinterForm::closeEvent(QCloseEvent* event)
{
    // The title bar's close button has no effect while the window is open.
    if (printer_.canClose())
        event->accept();
    else
        event->ignore();
}

void KPrinterForm::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    layOut();
}

void KPrinterForm::layOut()
{
    // The local name hides the member function from its own initialiser on, hence the explicit
    // this.
    const int width = Twips::FromPixels(this->width());
    const int height = Twips::FromPixels(this->height());
    // Three gaps are left: above the frame, between frame and bar, and below the bar. At a height
    // of 10800 the frame is 10200 high and ends at 10320, and the bar starts at 10440.
    const int frameHeight = height - kProgressHeight - 3 * kGap;
    place("Frame3", {kGap, kGap, width - 2 * kGap, frameHeight});
    const int previewLeft = kGap + kColumnWidth + kGap;
    // At a client width of 15000 the preview is 15000 - 240 - 3015 - 120 = 11625 wide and ends one
    // gap inside the frame. The left column keeps its size, so all extra room goes to the preview.
    place("Printer1", {previewLeft, 240, width - 2 * kGap - previewLeft - kGap, frameHeight - 240 - kGap});
    place("Progress1", {kGap, height - kProgressHeight - kGap, width - 2 * kGap, kProgressHeight});
}

void ShowPreviewWindow(QWidget* parent, Model& m, const report::PageProcedures& pages, Prompt& prompt,
                       FileChooser& files)
{
    {
        // The order of these objects matters: the controller refers to output and progress, and
        // the form refers to the controller. They are destroyed in reverse, so nothing outlives
        // what it refers to.
        QtPrintOutput output;
        BarProgress progress;
        KPrinter printer(m, prompt, files, output, pages, progress);
        // A refused report ends here before any window exists; load has already told the user
        // where a message is due.
        if (!printer.load()) return;
        KPrinterForm form(printer, progress, prompt, parent);
        form.showMaximized();
        // Blocks until the window closes, which keeps the local objects above alive for as long as
        // the form uses them.
        form.exec();
    }
    // the drawn document, its copy in the preview and the pictures of its pages are freed now
    ReturnFreedMemory();
}

void ShowPreviewWindow(QWidget* parent, Model& m, const ReportJob& job, const report::PageProcedures& pages,
                       Prompt& prompt, FileChooser& files)
{
    // The job must be in the model first, because load and the form's layout depend on the kind of
    // report found there.
    TakeReportJob(m, job);
    ShowPreviewWindow(parent, m, pages, prompt, files);
}

}  // namespace kelvo::gui
