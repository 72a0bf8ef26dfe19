// The tools menu's preview pane (Printerprintm and the buttons of its frame "プレビュー"): draws the
// report of the tool used last (PrintJobKind) into a document, prints it whole ("全印刷") or the
// page on show ("頁印刷"), copies the page on show ("頁コピー"), exports it as a PDF file ("PDF出力")
// and carries the paper orientation ("縦" / "横"). Until a report has been drawn in this opening,
// the buttons have nothing to work on and are disabled. No widgets: the menu's form shows it.
#pragma once

#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/progresssink.h"
#include "core/seams/prompt.h"
#include "printframe/kprinter.h"
#include "report/canvas/pagecanvas.h"
#include "report/print/printdispatch.h"

namespace kelvo::gui {

// The menu's page margins (mm): a deeper top margin than the preview window's.
inline constexpr float kMenuMarginTopMm = 35, kMenuMarginBottomMm = 20;
inline constexpr float kMenuMarginLeftMm = 25, kMenuMarginRightMm = 20;
// Said when a printer is asked for that is not installed (the printer's name follows on a line).
inline const std::string kPrinterGone = "指定されたプリンターが見つかりません";

// The PDF name the export proposes: for the main design report its data file with "pdf" after the
// dot of its name; for a tool's report the tool's own file (ToolPdfDialog), in the file's folder.
FileDialogRequest MenuPdfDialog(const Model& m);

class MenuPreview {
public:
    // Every reference must outlive the pane.
    MenuPreview(Model& m, Prompt& prompt, FileChooser& files, PrintOutput& output,
                const report::PageProcedures& pages, ProgressSink& progress);

    // Printerprintm: the page set-up of the menu and the report of PrintJobKind (PrintJobSubKind
    // for kind 6) drawn through the print dispatcher. The document stays on show however the
    // drawing ends.
    void printerprintm();
    // Whether a report has been drawn since the pane was made (the buttons' enablement).
    bool rendered() const { return rendered_; }
    // Counts every change of the document (a drawing, a discarding), for the page area to follow.
    int revision() const { return revision_; }
    const report::PageDocument& document() const { return doc_; }
    int pageCount() const { return static_cast<int>(doc_.pages.size()); }
    // "全印刷" is shown unless the document has exactly one page.
    bool printAllShown() const { return pageCount() != 1; }
    // The preview document discarded (全印刷, OK).
    void discard();

    // "全印刷": every page to the printer; true when it was sent (the menu then closes).
    bool printAll();
    // "頁印刷": page `page` (1-based) to the printer.
    void printPage(int page);
    // "頁コピー": page `page` to the clipboard; says that it was copied, or why not.
    void copyPage(int page);
    // "PDF出力": the save dialog and the checked write; says where it was written, or why not.
    void exportPdf();
    // The back colour of "PDF出力" (kColourCyan, kColourRed while the export runs).
    int pdfColour() const { return pdfColour_; }

    // "縦" / "横", the click: the orientation and its line metrics; a printer that refuses
    // landscape is said, and portrait stays.
    void choosePortrait();
    void chooseLandscape();
    // The mouse release on either: draws again, then writes the printer settings file.
    void orientationReleased();

private:
    std::string printerName() const;
    bool printerReady(std::string* name);
    void writeSettings();

    Model& m_;
    Prompt& prompt_;
    FileChooser& files_;
    PrintOutput& output_;
    const report::PageProcedures& pages_;
    ProgressSink& progress_;
    report::PageDocument doc_;
    bool rendered_ = false;
    int revision_ = 0;
    int pdfColour_ = kColourCyan;
};

}  // namespace kelvo::gui
