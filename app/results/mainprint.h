// The main window's preview and printing, kept free of widgets: the printer choice, the paper
// orientation and its line metrics, the page set-up, the drawing of each view into a recorded
// document, and the page list that jumps to the first page of a report section.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "report/canvas/pagecanvas.h"

namespace kelvo {
struct Model;
class ProgressSink;
}  // namespace kelvo

namespace kelvo::report {
struct PageProcedures;
}

namespace kelvo::gui {

// Margins of the main window's documents (mm): the top is 35 here, 25 only in the preview window.
inline constexpr float kMainMarginTopMm = 35.0f;
inline constexpr float kMainMarginBottomMm = 20.0f;
inline constexpr float kMainMarginLeftMm = 25.0f;
inline constexpr float kMainMarginRightMm = 20.0f;
// The main window's message when the printer refuses landscape paper.
inline const std::string kMainLandscapeRefused = "用紙の位置を横方向に変更することができませんでした";

// The page list "表示ページ": its labels Label24(0..7) stand for report items 1..8.
inline constexpr int kPageListLabels = 8;
inline constexpr int kPageLabelPlain = 0;   // palette colour of a label not chosen
inline constexpr int kPageLabelChosen = 10; // palette colour of the label clicked last

// The printer the page control takes: PrinterDeviceName when the system has a printer of that
// name, else the system's default; PrinterDeviceName then names the device really used ("" when the
// system has no printer).
void ChooseMainPrinter(Model& m, const std::vector<std::string>& printers, const std::string& defaultPrinter);

// "縦": portrait with its line metrics (48 lines, 37 characters, 160 mm).
void SetPortrait(Model& m);
// "横": landscape with its line metrics (31 lines, 61 characters, 245 mm) when the page control
// accepts it; otherwise PaperOrientation goes back to portrait, the line metrics stay and false
// comes back (the caller shows kLandscapeRefused).
bool SetLandscape(Model& m, bool accepted);

// The set-up of a main-window document for `view`: the printer font, A4, duplex, the orientation
// (view 1 PaperOrientation, the compact graphs always landscape), the margins and the footer.
report::DocSetup MainDocSetup(const Model& m, int view);

struct MainViewDocument {
    report::PageDocument doc;
    bool okVisible = false;  // "全印刷" shows when the document has more than one page (view 1 only)
    // The print frame's message when a page refused itself (DrawOrRefuse); the document is then empty.
    std::optional<std::string> refused;
};

// Printerprintm: draws `view` (1 the kind PreviewKind names, 2 the compact level-volume graph, 3 the
// compact rainfall-level-flow graph) into a new recorded document measured with `metrics`, through
// the page procedures that exist. Nothing (nullopt) when a result kind above 1 has no current pond,
// or when the project cannot be printed (MainReportRefusal).
// View 1 applies PaperOrientation as its option's click does. A page that refuses itself leaves the
// document empty and its message in `refused`; other errors of a page procedure reach the caller; the print state (PrinterOutputFlag) is put back however the drawing ends.
std::optional<MainViewDocument> RenderMainView(Model& m, int view, const report::PageProcedures& pages,
                                               const report::TextMetrics& metrics, ProgressSink& progress);

// The number of pages of the whole report as the model chooses it (PreviewKind taken as the whole
// report), drawn on a copy of `m` so that nothing of the project or its print state changes;
// nullopt when it cannot be drawn (a page procedure failed, or the project is refused); 0 when the
// chosen ponds print nothing (no pond chosen has its data and results yet).
std::optional<int> CountReportPages(const Model& m, const report::PageProcedures& pages,
                                    const report::TextMetrics& metrics);

// The page of one trial of the minimum-volume automatic calculation on Printer3: a new recorded
// document measured with `metrics`, set up as the search sets its page control up (the report
// printer and font, A4 portrait, the main window's margins, duplex, the footer page number; the
// page bounds from the margins, the colour pens, PrinterOutputFlag 1 and PrintLineNo 0 while it
// draws), holding the compact level-volume graph of the current pond for trial number `trial`
// (1, 2, ...) through `pages`, or an empty page when that page procedure does not exist. The line
// metrics of the chosen paper stay and PrinterOutputFlag is put back to 0 however the drawing ends.
report::PageDocument RenderVolumeTrial(Model& m, int trial, const report::PageProcedures& pages,
                                       const report::TextMetrics& metrics);

// The name the print queue shows for a print of the main window: PrintJobName of the current pond's
// title (PondName, "ﾀｲﾄﾙ名") and the project's file name (ProjectFileTitle, or the file part of
// ProjectFilePath when that is empty): "KELVO - <title>", "KELVO - <file>" or "KELVO".
std::string MainPrintJobName(const Model& m);

// The page list's labels: their colours and the label clicked last (PageJumpIndex).
struct PageListState {
    std::array<int, kPageListLabels> colour{};
};

// A click on label k (0..7): nothing when item k + 1 is not printed (no value returned); else the
// label turns green, the label clicked before turns back to black (when its item is printed), and
// the page to show comes back: SectionStartPage(k + 1) - PageNumberStart + 1, or 0 (keep the page)
// when that is below 1 or the section recorded no page (SectionStartPage 0, whatever number the
// pages start from).
std::optional<int> PageListClick(Model& m, PageListState& state, int k);

}  // namespace kelvo::gui
