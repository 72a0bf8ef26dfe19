// The preview window "プレビュー" (KPrinter): draws one report as a document of pages, shows it beside
// the list of the report's sections and prints it (all pages or the page on show), copies the page
// on show to the clipboard or saves the document as a PDF file. For the main design report it also
// carries the paper orientation, the corrections of the result-graph axes, the printed duration of
// the routing results and, for a lateral pond, the supercritical-flow message; each change draws
// the document again. KPrinter holds the rules without widgets; KPrinterForm
// (printframe/kprinterform.h) is the window, ShowPreviewWindow its entry point.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/files/printersettings.h"
#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/progresssink.h"
#include "core/seams/prompt.h"
#include "report/canvas/pagecanvas.h"
#include "report/print/printdispatch.h"
#include "gui/headless/fieldrows.h"

namespace kelvo::report {
class PagePrinter;
}

namespace kelvo::gui {

// Captions and messages.
inline const std::string kPreviewFrameCaption = "プレビュー";
inline const std::string kPreviewCaptionHead = "【データファイル名】";
inline const std::string kLateralSectionLabel = "各河道断面水位";
inline const std::string kOrificeSectionLabel = "ｵﾘﾌｨｽごとの計算放流量";
inline const std::string kLandscapeRefused = "用紙の位置を横方向に\r\n変更することができませんでした";
inline const std::string kNoPrinterNote = "プリンターがないため印刷できません";
inline const std::string kPrintFailed = "印刷できませんでした";
inline const std::string kCopyFailed = "頁をコピーできませんでした";
inline const std::string kCopyDone = "頁をコピーしました";
inline const std::string kPdfFailed = "PDFファイルを出力できませんでした";
inline const std::string kPdfWritten = "PDFファイルを出力しました";  // the file's full name follows on a line
inline const std::string kPdfNothingDrawn =
    "プレビューの頁に何も描かれていないため、PDFファイルは出力しませんでした。\r\n"
    "「結果のプリントアウトの内容指定」で印刷する池と項目を選び、もう一度プレビューしてください。";
inline const std::string kPdfFilterHead = "ﾃﾞｰﾀﾌｧｲﾙ(*.";
inline const std::string kPdfFilterAll = "|全てのﾌｧｲﾙ(*.*)|*.*";
inline const std::string kPdfExt = "pdf";
inline const std::string kHourMaxMessage = "横軸Maxは\r\n0より大きく";
inline const std::string kRainMaxMessage = "縦(雨量Max)は\r\n0より大きい数値を入力のこと";
inline const std::string kFlowMaxMessage = "縦(流量max)は\r\n0より大きい数値を入力のこと";
inline const std::string kPrintMinutesMessage = "指定時間は\r\n0より大きく計算時間より小さい数値を入力のこと";

// The eight section labels Label3(0..7); label i stands for print item i + 1, label 7 for the
// graph items 8, 9 and 10.
inline constexpr int kSectionLabels = 8;
std::string SectionLabelCaption(int i);

// Colour numbers of the section labels and the PDF button.
inline constexpr int kColourBlack = 0;
inline constexpr int kColourDarkGrey = 8;
inline constexpr int kColourGreen = 10;
inline constexpr int kColourCyan = 11;
inline constexpr int kColourRed = 12;

// The page margins of the preview window's documents (mm): top, bottom, left, right.
inline constexpr float kPreviewMarginTopMm = 25, kPreviewMarginBottomMm = 20;
inline constexpr float kPreviewMarginLeftMm = 25, kPreviewMarginRightMm = 20;
inline constexpr float kFooterHeightMm = 4.0f;   // the page-number footer's font height
inline constexpr const char* kPageNumberFooter = "||%d";

// What the window prints, copies and writes through: the printers, the PDF writer, the clipboard
// and the printer-settings file (the Qt backend in the window; fakes in tests).
class PrintOutput {
public:
    virtual ~PrintOutput() = default;
    // The installed printers (empty: printing is not possible).
    virtual std::vector<std::string> printerNames() const = 0;
    // Whether `printer` takes landscape paper (the orientation read back).
    virtual bool acceptsLandscape(const std::string& printer) const = 0;
    // Prints pages `from`..`to` (1-based) of `doc`; false with `error` set when it failed.
    virtual bool printPages(const report::PageDocument& doc, const std::string& printer, int from, int to,
                            std::string* error) = 0;
    // Puts page `page` (1-based) on the clipboard; false with `error` set when it failed.
    virtual bool copyPage(const report::PageDocument& doc, int page, std::string* error) = 0;
    // Writes `doc` as a PDF file; false with `error` set when it failed (nothing counts as written).
    virtual bool writePdf(const report::PageDocument& doc, const std::string& path, std::string* error) = 0;
    // Writes the printer-settings file "Zeze.prn"; false with `error` set when it failed.
    virtual bool writePrinterSettings(const Model& m, std::string* error) = 0;
    // The text sizes of the report fonts.
    virtual const report::TextMetrics& metrics() const = 0;
};

// The preview modes of the printer settings: 1 the report is drawn into the preview, 2 it goes to
// the printer without one.
inline constexpr int16_t kPreviewModeOn = 1, kPreviewModeOff = 2;
// A preview mode as the print frame takes it: 1 or 2 as they are, any other value (a damaged
// "Zeze.prn" holds 0, or a value the set-up never gives) the default 1, the preview.
int16_t CheckedPreviewMode(int16_t mode);
// The checked read of the printer settings: the file "Zeze.prn" of DataFolder as
// PrinterSettingsRead reads it (nothing without a data folder), then PreviewMode as
// CheckedPreviewMode takes it.
void PrinterSettingsReadChecked(Model& m);

// The footer of the page set-up: "||%d" when page numbering is on with every one of its five
// settings at 1, else "".
std::string PreviewFooter(const Model& m);
// "PDF出力": `doc` written as the PDF file the save dialog `dialog` names (its extension made
// ".pdf"), the written path or the failure said; a cancelled dialog writes and says nothing. A
// document with nothing drawn on its pages (DocumentHasContent) writes nothing: the dialog does not
// open and kPdfNothingDrawn says why. The button's colour `pdfColour` is red meanwhile and cyan
// afterwards.
void ExportPdf(const report::PageDocument& doc, const FileDialogRequest& dialog, FileChooser& files,
               PrintOutput& output, Prompt& prompt, int& pdfColour);
// Whether any page of `doc` holds a shape or a text that is not blank (the footer's page number is
// the set-up's, not a page's).
bool DocumentHasContent(const report::PageDocument& doc);

// The page of a screen's sketch as a one-page document (the outlet sheets' and the unit design
// tool's sketches, their "頁コピー"): A4 portrait, margins 35/20/25/20 mm, the page-number footer in a
// 4 mm font, the printer's font and duplex mode; the print state (Margin*Mm, the page geometry,
// PageCounter, PrintLineNo, PrinterFontIndex 0 → 1, PrinterOutputFlag 1 while `sketch` draws, 0
// after); an unset printer font scale counts as 1 while drawing and is restored after.
inline constexpr float kSketchMarginTopMm = 35, kSketchMarginBottomMm = 20;
inline constexpr float kSketchMarginLeftMm = 25, kSketchMarginRightMm = 20;
inline constexpr float kSketchFontMm = 4.0f;
void PrintSketchPage(Model& m, report::PageCanvas& canvas, const std::function<void(report::PagePrinter&)>& sketch);

// Page margins (mm).
struct PageMarginsMm {
    float top, bottom, left, right;
};
// The set-up of a document drawn for a preview on `device`: the printer font and duplex mode of
// the settings, the paper's orientation (PaperOrientation), the margins (kept in the model's
// margin fields, which the pages read) and the page-number footer in `printer`'s scale.
report::DocSetup PreviewDocSetup(Model& m, const report::PagePrinter& printer, const std::string& device,
                                 const PageMarginsMm& margins);
// The title a written document carries (a PDF's Title): a network's (more than one pond, from a
// project file) the project file's name without its extension; else the current pond's title as the
// cover prints it (PondName of CurStage, CurPond), or the data file's name when the pond has none.
std::string ReportTitle(const Model& m);
// The PDF name proposed for data file `dataFile`: the name up to and including its last dot,
// then "pdf" ("pdf" alone for a name without a dot).
std::string PdfProposal(const std::string& dataFile);
// A tool's report and the file it was made from. The tools that keep their own data file in the
// model (the simplified method, the planned sediment, the design infiltration, the probability
// rainfall, the non-uniform flow, the facility sizing and the unit design infiltration) name it;
// the others have none.
struct ToolReportSource {
    std::string name;   // the tool's name as the tools menu shows it ("" for the main report)
    std::string file;   // the tool's data file (full path), "" before its first save or read
};
// The tool of print job `kind` (`subKind` tells the two intensity-formula tools apart).
ToolReportSource ToolReportOf(const Model& m, int16_t kind, int16_t subKind);
// The tool's file name, or before a save its name.
std::string ToolReportLabel(const ToolReportSource& tool);
// The PDF save dialog for a tool's report: in its file's folder, its file's base name with ".pdf",
// or the tool's name with ".pdf" when it has no file yet.
FileDialogRequest ToolPdfDialog(const ToolReportSource& tool);
// Default print items of the main report when the report choice was not opened since the last
// calculation (ReportChoiceDone 0): results on, the items and the last stage's ponds chosen, and
// every assumed-section case of every pond (OrificeCaseMode every case when none is set).
void ApplyPreviewItemDefaults(Model& m);
// "計算書全体" chosen on the main window: the whole report with every item, whatever a report
// choice left: the results and all ten items on, every pond of every stage ticked (the network's
// report, from the final stage), every case of every pond ticked and printed.
void ChooseWholeReport(Model& m);
// The page number the section label i (0..7) jumps to, SectionStartPage counted as the page
// numbers print; label 7 takes the first graph section (items 8..10) with a page, else 0.
int SectionTargetPage(const Model& m, int i);
// The default axis maxima of the current pond's result graphs (GraphHourMax.. GraphFlowMax).
void PreviewAxisDefaults(Model& m);

// The window's rules. Every reference must outlive the controller.
class KPrinter {
public:
    KPrinter(Model& m, Prompt& prompt, FileChooser& files, PrintOutput& output,
             const report::PageProcedures& pages, ProgressSink& progress);

    Model& model() { return m_; }
    const Model& model() const { return m_; }
    bool mainReport() const { return m_.PrintJobKind == kPrintJobMainReport; }

    // Loading: clears PrintAbort, applies the standing axis values, the frames by the pond's kind,
    // the item defaults and the fallback printer. False when the main report has no current pond,
    // or when its project cannot be printed (MainReportRefusal, told with a beep); then nothing
    // else is set up.
    bool load();
    // The window's activation: the orientation, the axes, the drawing, the durations; then, without
    // preview, the document goes to the printer and the window closes; with AutoPrintRequest 1 it
    // prints all pages and closes.
    void activate();
    // The page set-up and the drawing of the document (Printerprint).
    void printerprint();

    const report::PageDocument& document() const { return doc_; }
    int pageCount() const { return static_cast<int>(doc_.pages.size()); }
    // The window asks to be closed (after 全印刷, 中止 or printing without preview).
    bool closeRequested() const { return close_; }
    // Whether the window may close now: only once PrintAbort is -1.
    bool canClose() const { return m_.PrintAbort == -1; }
    std::string caption() const;
    // The file the report is named by (caption, PDF proposal): the pond's data file, or the project's
    // file for the whole network's report.
    std::string reportFile() const;

    // --- the buttons
    bool printersAvailable() const { return !printers_.empty(); }
    void printAll();            // 全印刷
    void printPage(int page);   // 1頁印刷: the page on show (1-based)
    // 頁コピー: kCopyDone, or kCopyFailed and the reason on the next line.
    void copyPage(int page);
    // PDF出力: the save dialog and the checked write; kPdfWritten and the file's name, or a beep,
    // kPdfFailed and the reason on the next line.
    void exportPdf();
    void cancel();              // 中止
    int pdfButtonColour() const { return pdfColour_; }
    FileDialogRequest pdfDialog() const;

    // --- the section list
    bool sectionShown() const { return mainReport(); }
    std::string sectionCaption(int i) const;
    bool sectionEnabled(int i) const;
    int sectionColour(int i) const;
    // A click on label i: the page of the document to show (1-based), or nothing (also for a
    // section that recorded no page, whatever number the pages start from).
    std::optional<int> sectionClick(int i);

    // --- the frames of the main report and their places (twips)
    bool axesShown() const { return mainReport(); }              // Frame7
    bool durationShown() const { return mainReport(); }          // Frame1
    bool supercriticalShown() const { return supercritical_; }   // Frame6
    int axesTop() const { return supercritical_ ? 6120 : 5400; }
    int durationTop() const { return supercritical_ ? 8400 : 7680; }

    // --- orientation and the supercritical-flow message
    // 縦 / 横 (the click); a printer that refuses landscape is said, and portrait stays.
    void choosePortrait();
    void chooseLandscape();
    // The mouse release on 縦 or 横: draw again, then write the printer settings once more.
    void orientationReleased();
    void chooseSupercritical(int mode);   // 1 有, 2 無 (the click)
    void supercriticalReleased() { redraw(); }

    // --- the graph axes and the printed duration
    // Stores the value of Text1..Text5 (field 1..5: hour max, rain max, level max, level min, flow
    // max) and sets GraphScaleMode: a valid hour, rain or flow maximum sets 1, an invalid hour
    // maximum 0; a changed level sets 1, an unchanged one leaves the mode.
    void storeAxis(int field, double value);
    double axisValue(int field) const;
    // The fields Text1..Text6 as rows: the axes (singles; "#####0" for the hours, else "###0.0",
    // six characters; hour, rain and flow maxima above 0 or their message), Enter on to the next
    // one and from Text5 to Cancel; the printed duration ("######0", seven characters, stored as
    // the typed number and rounded here; kPrintMinutesMessage), Enter to Cancel. Their rules keep
    // a reference to the controller.
    FieldRows fields();
    // Text6: the printed duration (whole minutes, halves to even); a valid one sets PrintEndMinutes.
    void storePrintMinutes(double value);
    bool printMinutesValid(double value) const { return value > 0 && value <= m_.PrintMinutes[0]; }
    // 再表示 (Command2, Command3): draws again.
    void redraw() { drawWhenAllowed(); }

private:
    void drawWhenAllowed();
    void applyOrientation();
    void drawDocument(report::PagePrinter& printer);
    std::string printerName() const;
    void showAxisValues();
    void writeSettings();
    bool pondIsLateral() const;

    Model& m_;
    Prompt& prompt_;
    FileChooser& files_;
    PrintOutput& output_;
    const report::PageProcedures& pages_;
    ProgressSink& progress_;
    report::PageDocument doc_;
    std::vector<std::string> printers_;
    bool supercritical_ = false;
    bool close_ = false;
    int jumped_ = -1;  // the section label clicked last
    int pdfColour_ = kColourCyan;
};

}  // namespace kelvo::gui
