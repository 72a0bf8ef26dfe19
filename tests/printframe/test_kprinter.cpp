// The preview window: the page set-up (margins, orientation, footer, page counter, pens, the
// printer-settings file written on every drawing), the section list's jumps, the PDF file (name,
// cancel, a refused path never counted as written), printing without printers, the orientation
// refused by a printer, the axis fields (a valid correction kept while tabbing through unchanged
// levels) and the printed duration, closing only by 全印刷 / 中止; and the window drawn from a fake
// page procedure: its pages, a jump, a PDF in a temporary folder, and the layout in each state.
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "printframe/kprinter.h"
#include "printframe/kprinterform.h"
#include "core/model/modelalloc.h"
#include "gui/print/pagepainter.h"
#include "gui/print/pagepreview.h"
#include "report/print/pageprinter.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

namespace fs = std::filesystem;

// The output of the window without devices: printers as the test says, calls recorded, the PDF
// written by the real writer.
class FakeOutput : public PrintOutput {
public:
    std::vector<std::string> printers{"Office"};
    bool landscape = true;
    bool settingsOk = true;
    int settingsWrites = 0;
    std::vector<std::pair<int, int>> printed;
    std::vector<int> copied;
    std::vector<std::string> pdfs;

    std::vector<std::string> printerNames() const override { return printers; }
    bool acceptsLandscape(const std::string&) const override { return landscape; }
    bool printPages(const report::PageDocument&, const std::string&, int from, int to, std::string*) override
    {
        printed.emplace_back(from, to);
        return true;
    }
    std::string copyError;  // not empty: the copy fails with this reason
    bool copyPage(const report::PageDocument&, int page, std::string* error) override
    {
        if (!copyError.empty()) {
            if (error) *error = copyError;
            return false;
        }
        copied.push_back(page);
        return true;
    }
    bool writePdf(const report::PageDocument& doc, const std::string& path, std::string* error) override
    {
        QString message;
        const bool ok = WritePdf(doc, QString::fromStdString(path), &message);
        if (ok) pdfs.push_back(path);
        if (!ok && error) *error = message.toStdString();
        return ok;
    }
    bool writePrinterSettings(const Model&, std::string* error) override
    {
        ++settingsWrites;
        if (!settingsOk && error) *error = "disk full";
        return settingsOk;
    }
    const report::TextMetrics& metrics() const override { return metrics_; }

private:
    report::FixedPitchMetrics metrics_;
};

// A one-pond project whose peak-value page procedure draws three pages: the cover section on
// page 1, the conditions on page 2 and the graphs on page 3 (as the report pages record them).
void SetUpProject(Model& m)
{
    fixture::OneStageOfPonds(m);
    m.SectionCaseCount(1, 1) = 1;
    m.PrintJobKind = 1;
    m.PreviewKind = 6;
    m.PreviewMode = 1;
    m.PaperOrientation = kPaperPortrait;
    m.PageNumberOn = m.PageNumberStart = m.PageNumberFromPage = m.PageNumberStyle = m.PageNumberPosition = 1;
    m.ColorPrint = 1;
    m.GraphHourMax = 24;
    m.GraphRainMax = 20;
    m.GraphLevelMax = 12;
    m.GraphLevelMin = 8;
    m.GraphFlowMax = 5;
    m.PrintMinutes = {600, 600};
    m.RoutingResultStep = 1;
    m.DataFileName = "/data/a.v2/池データ.dat";
}

report::PageProcedures ThreePages()
{
    report::PageProcedures pages;
    pages.PrintPeakResults = [](report::PagePrinter& printer) {
        Model& m = printer.model();
        const char* titles[] = {"表紙の頁", "計算条件の頁", "グラフの頁"};
        const int items[] = {1, 2, 9};
        for (int k = 0; k < 3; ++k) {
            if (k > 0) printer.canvas().newPage();
            m.SectionStartPage(items[k]) = static_cast<int16_t>(m.PageCounter + 1 + k);
            printer.canvas().text(2000, 2000, titles[k]);
        }
    };
    return pages;
}

struct Fixture {
    Model m;
    ScriptedPrompt prompt;
    ScriptedFileChooser files;
    FakeOutput output;
    NullProgress progress;
    report::PageProcedures pages = ThreePages();
    KPrinter printer{m, prompt, files, output, pages, progress};

    Fixture() { SetUpProject(m); }
    void open()
    {
        ASSERT_TRUE(printer.load());
        printer.activate();
    }
};

TEST(PreviewFooter, OnlyWhenAllFivePageNumberSettingsAreOne)
{
    Model m;
    m.PageNumberOn = m.PageNumberStart = m.PageNumberFromPage = m.PageNumberStyle = m.PageNumberPosition = 1;
    EXPECT_EQ(PreviewFooter(m), "||%d");
    int16_t* settings[] = {&m.PageNumberOn, &m.PageNumberStart, &m.PageNumberFromPage, &m.PageNumberStyle,
                           &m.PageNumberPosition};
    for (int16_t* s : settings) {
        *s = 2;
        EXPECT_EQ(PreviewFooter(m), "");
        *s = 1;
    }
}

TEST(PreviewSetUp, DocumentMarginsFooterCounterAndSettingsFile)
{
    Fixture f;
    f.m.PageNumberStart = 1;
    f.open();
    const report::DocSetup& setup = f.printer.document().setup;
    EXPECT_NEAR(setup.marginTop, 25 * 56.7, 0.01);     // twips: 56.7 a millimetre
    EXPECT_NEAR(setup.marginBottom, 20 * 56.7, 0.01);
    EXPECT_NEAR(setup.marginLeft, 25 * 56.7, 0.01);
    EXPECT_NEAR(setup.marginRight, 20 * 56.7, 0.01);
    EXPECT_FALSE(setup.landscape);
    EXPECT_EQ(setup.footer, "||%d");
    EXPECT_EQ(f.printer.pageCount(), 3);
    EXPECT_EQ(f.m.PrintTopMm, 25.0f);
    EXPECT_NEAR(f.m.PrintRightMm, 210.0f - 20.0f, 0.01f);
    EXPECT_EQ(f.m.LinesPerPage, 48);
    EXPECT_EQ(f.m.PrinterOutputFlag, 0);          // only while drawing
    EXPECT_EQ(f.m.PenColor(7), 12);               // colour pens: "Over" in red
    EXPECT_EQ(f.output.settingsWrites, 1);        // every drawing writes the settings file
    EXPECT_EQ(f.m.SectionStartPage(1), 1);        // PageCounter began at PageNumberStart - 1

    f.m.ColorPrint = 2;
    f.m.PaperOrientation = kPaperLandscape;
    f.printer.orientationReleased();
    EXPECT_TRUE(f.printer.document().setup.landscape);
    EXPECT_EQ(f.m.LinesPerPage, 31);
    EXPECT_EQ(f.m.PenColor(7), 0);                // black pens
    EXPECT_EQ(f.output.settingsWrites, 3);        // drawn and written once more
}

TEST(PreviewSetUp, FailedSettingsFileIsSaid)
{
    Fixture f;
    f.output.settingsOk = false;
    f.open();
    ASSERT_EQ(f.prompt.texts(ScriptedPrompt::Kind::Message).size(), 1u);
    EXPECT_EQ(f.prompt.texts(ScriptedPrompt::Kind::Message)[0], kPrinterSettingsWriteFailed + "\r\ndisk full");
}

TEST(PreviewSetUp, LandscapeRefusedByThePrinterStaysPortrait)
{
    Fixture f;
    f.output.landscape = false;
    f.m.PaperOrientation = kPaperLandscape;
    f.open();
    EXPECT_EQ(f.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{kLandscapeRefused});
    EXPECT_EQ(f.m.PaperOrientation, kPaperPortrait);
    EXPECT_EQ(f.m.LinesPerPage, 48);
    EXPECT_FALSE(f.printer.document().setup.landscape);
}

struct JumpCase {
    int label;
    int pageNumberStart;
    int page;  // 0: no jump
};

TEST(PreviewSections, LabelsJumpToTheFirstPageOfTheirItem)
{
    const JumpCase cases[] = {
        {0, 1, 1}, {1, 1, 2},
        {7, 1, 3},   // the graphs: the first of items 8..10 with a page (item 9)
        {2, 1, 0},   // an item without a page
        {1, 5, 2},   // page numbers counted from 5: the page is the same
        {2, 0, 0},   // without a page also when the numbers start at 0 (0 is no page, not the cover)
        {2, -2, 0},  // ... or below it (never the page numbered 0, the third)
        {1, -2, 2},  // a recorded page counted from -2
    };
    for (const JumpCase& c : cases) {
        Fixture f;
        f.m.PageNumberStart = static_cast<int16_t>(c.pageNumberStart);
        f.open();
        const auto page = f.printer.sectionClick(c.label);
        EXPECT_EQ(page.value_or(0), c.page) << c.label;
        EXPECT_EQ(f.printer.sectionColour(c.label), kColourGreen);
    }
    Fixture f;
    f.open();
    f.m.PrintItemFlags(2) = 2;  // not printed: the label does nothing
    EXPECT_FALSE(f.printer.sectionClick(1));
    EXPECT_EQ(f.printer.sectionColour(1), kColourDarkGrey);
}

TEST(PreviewItemDefaults, NothingChosenPrintsEverythingOfTheLastStage)
{
    Model m;
    m.StageCount = 2;
    m.MaxPondsPerStage = 2;
    ModelAlloc(m);
    m.PondsPerStage(1) = 1;
    m.PondsPerStage(2) = 2;
    m.CurStage = 2;
    m.CurPond = 1;
    m.PrintItemFlags(3) = 2;
    ApplyPreviewItemDefaults(m);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(m.PrintItemFlags(i), 1) << i;
    EXPECT_EQ(m.PrintPondSelect(2, 1), 1);
    EXPECT_EQ(m.PrintPondSelect(2, 2), 1);
    EXPECT_EQ(m.PrintPondSelect(1, 1), 0);
    EXPECT_EQ(m.NetworkPagesOn, 1);
    EXPECT_EQ(m.ResultPrintOn, 1);
    EXPECT_EQ(m.HVTableWithGraph, 1);
}

TEST(PreviewButtons, PdfNameCancelAndRefusedPath)
{
    Fixture f;
    f.open();
    const FileDialogRequest dialog = f.printer.pdfDialog();
    EXPECT_EQ(dialog.folder, "/data/a.v2/");
    EXPECT_EQ(dialog.fileName, "池データ.pdf");
    EXPECT_EQ(dialog.filter, "ﾃﾞｰﾀﾌｧｲﾙ(*.pdf)|*.pdf|全てのﾌｧｲﾙ(*.*)|*.*");
    EXPECT_EQ(PdfProposal("noext"), "pdf");

    f.printer.exportPdf();  // cancelled: nothing written, nothing said
    EXPECT_TRUE(f.output.pdfs.empty());
    EXPECT_TRUE(f.prompt.texts(ScriptedPrompt::Kind::Message).empty());

    f.files.answers.push_back("/no/such/folder/out");
    f.printer.exportPdf();
    EXPECT_TRUE(f.output.pdfs.empty());
    ASSERT_EQ(f.prompt.texts(ScriptedPrompt::Kind::Message).size(), 1u);
    EXPECT_EQ(f.prompt.texts(ScriptedPrompt::Kind::Message)[0].rfind(kPdfFailed, 0), 0u);
    EXPECT_EQ(f.printer.pdfButtonColour(), kColourCyan);
}

// 頁コピー and PDF出力 say what they did: the page copied, the file written (its full name);
// a failure says why.
TEST(PreviewButtons, CopyAndPdfSayWhatTheyDidOrWhyNot)
{
    Fixture f;
    f.open();
    const auto messages = [&] { return f.prompt.texts(ScriptedPrompt::Kind::Message); };

    f.printer.copyPage(2);
    EXPECT_EQ(f.output.copied, std::vector<int>{2});
    EXPECT_EQ(messages(), std::vector<std::string>{"頁をコピーしました"});
    f.prompt.events.clear();
    f.output.copyError = "クリップボードを使えません。";
    f.printer.copyPage(3);
    EXPECT_EQ(messages(), std::vector<std::string>{"頁をコピーできませんでした\r\nクリップボードを使えません。"});

    const fs::path dir = fs::temp_directory_path() / ("kelvo_kprinter_said_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    struct Case {
        std::string answer;   // the name the dialog gives
        std::string written;  // the file written
    };
    for (const Case& c : {Case{(dir / "out").string(), (dir / "out.pdf").string()},
                          Case{(dir / "b.pdf").string(), (dir / "b.pdf").string()}}) {
        f.prompt.events.clear();
        f.files.answers.push_back(c.answer);
        f.printer.exportPdf();
        EXPECT_TRUE(fs::exists(c.written)) << c.written;
        EXPECT_EQ(messages(), std::vector<std::string>{"PDFファイルを出力しました\r\n" + c.written});
    }
    fs::remove_all(dir);
}

TEST(PreviewButtons, ClosesOnlyByPrintAllOrCancel)
{
    Fixture f;
    f.open();
    EXPECT_FALSE(f.printer.canClose());
    f.printer.printPage(2);
    f.printer.copyPage(3);
    EXPECT_EQ(f.output.printed, (std::vector<std::pair<int, int>>{{2, 2}}));
    EXPECT_EQ(f.output.copied, std::vector<int>{3});
    EXPECT_FALSE(f.printer.closeRequested());
    f.printer.printAll();
    EXPECT_EQ(f.output.printed.back(), std::make_pair(1, 3));
    EXPECT_TRUE(f.printer.canClose());
    EXPECT_EQ(f.m.PreviewKind, 0);

    Fixture g;  // a tool called from a design screen gets the design screen's job back
    g.m.PrintJobKind = 4;
    g.m.PrintJobKindSaved = 1;
    g.m.PrintJobSubKindSaved = 3;
    g.m.ReturnContext = 61;
    g.open();
    g.printer.cancel();
    EXPECT_TRUE(g.printer.canClose());
    EXPECT_EQ(g.m.PrintJobKind, 1);
    EXPECT_EQ(g.m.PrintJobSubKind, 3);
    EXPECT_EQ(g.m.SkipMainRefresh, 1);
}

TEST(PreviewButtons, WithoutPrintersNothingPrints)
{
    Fixture f;
    f.output.printers.clear();
    f.m.AutoPrintRequest = 1;
    f.open();
    f.printer.printAll();
    f.printer.printPage(1);
    EXPECT_TRUE(f.output.printed.empty());
    EXPECT_FALSE(f.printer.canClose());
    EXPECT_EQ(f.m.AutoPrintRequest, 0);
}

TEST(PreviewButtons, AutoPrintAndPrintingWithoutPreviewClose)
{
    Fixture f;
    f.m.AutoPrintRequest = 1;
    f.open();
    EXPECT_EQ(f.output.printed, (std::vector<std::pair<int, int>>{{1, 3}}));
    EXPECT_TRUE(f.printer.closeRequested());
    EXPECT_EQ(f.m.AutoPrintRequest, 0);

    Fixture g;
    g.m.PreviewMode = 2;
    g.open();
    EXPECT_EQ(g.output.printed, (std::vector<std::pair<int, int>>{{1, 3}}));
    EXPECT_TRUE(g.printer.closeRequested());
    EXPECT_TRUE(g.printer.canClose());
}

TEST(PreviewAxes, TabbingThroughUnchangedLevelsKeepsAValidCorrection)
{
    Fixture f;
    f.open();
    f.m.GraphScaleMode = 0;
    f.printer.storeAxis(1, 30);                 // a valid hour maximum
    EXPECT_EQ(f.m.GraphScaleMode, 1);
    f.printer.storeAxis(3, f.m.GraphLevelMax);  // Text3 left unchanged
    f.printer.storeAxis(4, f.m.GraphLevelMin);  // Text4 too
    EXPECT_EQ(f.m.GraphScaleMode, 1);
    f.printer.storeAxis(1, 0);                  // an invalid hour maximum: scaled from the data
    EXPECT_EQ(f.m.GraphScaleMode, 0);
    f.printer.storeAxis(4, 7.5);                // a changed level is a correction
    EXPECT_EQ(f.m.GraphScaleMode, 1);
    EXPECT_EQ(f.m.GraphLevelMin, 7.5f);
}

TEST(PreviewAxes, PrintedDuration)
{
    Fixture f;
    f.open();
    f.m.RoutingResultStep = 2.5f;
    f.printer.storePrintMinutes(300.5);  // halves to even: 300
    EXPECT_EQ(f.m.PrintMinutes[1], 300);
    EXPECT_EQ(f.m.PrintEndMinutes, 302.0f);  // round(2.5 + 300) = 302 (half to even)
    EXPECT_TRUE(f.printer.printMinutesValid(600));
    EXPECT_FALSE(f.printer.printMinutesValid(601));
    EXPECT_FALSE(f.printer.printMinutesValid(0));
    f.printer.storePrintMinutes(700);  // refused: PrintEndMinutes kept
    EXPECT_EQ(f.m.PrintEndMinutes, 302.0f);
}

// --- the window ----------------------------------------------------------------------------------

struct WindowFixture {
    ScreenHarness h;
    ScriptedFileChooser files;
    FakeOutput output;
    BarProgress progress;
    report::PageProcedures pages = ThreePages();
    std::unique_ptr<KPrinter> printer;
    std::unique_ptr<KPrinterForm> form;

    void open()
    {
        printer = std::make_unique<KPrinter>(h.m, h.prompt, files, output, pages, progress);
        ASSERT_TRUE(printer->load());
        form = std::make_unique<KPrinterForm>(*printer, progress, h.prompt);
        h.open(*form);
        ScreenHarness::settle();  // the activation draws the document
    }
};

TEST(PreviewWindow, ShowsPagesJumpsWritesPdfAndRefusesClosing)
{
    WindowFixture w;
    SetUpProject(w.h.m);
    w.open();
    PagePreview& preview = w.h.find<PagePreview>("Printer1");
    EXPECT_EQ(preview.pageCount(), 3);
    EXPECT_EQ(w.h.text("Label3_6"), "ｵﾘﾌｨｽごとの計算放流量");
    EXPECT_EQ(w.h.layoutFaults(), std::vector<std::string>{});

    w.h.click("Label3_7");
    EXPECT_EQ(preview.currentPage(), 3);
    w.h.click("Label3_1");
    EXPECT_EQ(preview.currentPage(), 2);

    const fs::path dir = fs::temp_directory_path() / "kelvo_kprinter_test";
    fs::create_directories(dir);
    w.files.answers.push_back((dir / "out").string());
    w.h.click("Command1");
    EXPECT_TRUE(fs::exists(dir / "out.pdf"));
    EXPECT_GT(fs::file_size(dir / "out.pdf"), 0u);
    EXPECT_EQ(w.h.focused(), "Cancel");
    w.files.answers.push_back((dir / "missing" / "out").string());
    w.h.click("Command1");
    EXPECT_FALSE(fs::exists(dir / "missing" / "out.pdf"));
    ASSERT_FALSE(w.h.messages().empty());
    EXPECT_EQ(w.h.messages().back().rfind(kPdfFailed, 0), 0u);
    fs::remove_all(dir);

    EXPECT_FALSE(w.form->close());  // the title bar's close is refused
    w.h.click("Cancel");
    EXPECT_TRUE(w.h.m.PrintAbort == -1);
    EXPECT_FALSE(w.form->isVisible());
}

TEST(PreviewWindow, AxisFieldsAndRedraw)
{
    WindowFixture w;
    SetUpProject(w.h.m);
    w.open();
    w.h.m.GraphScaleMode = 0;
    w.h.type("Text1", "30");
    w.h.pressEnter();
    EXPECT_EQ(w.h.focused(), "Text2");
    w.h.leave();
    w.h.leave();  // through Text3 and Text4 unchanged
    w.h.leave();
    EXPECT_EQ(w.h.m.GraphHourMax, 30.0f);
    EXPECT_EQ(w.h.m.GraphScaleMode, 1);
    w.h.type("Text5", "0");
    w.h.pressEnter();
    EXPECT_EQ(w.h.messages().back(), kFlowMaxMessage);
    EXPECT_EQ(w.h.focused(), "Text5");
    w.h.type("Text5", "4");
    w.h.click("Command2");
    EXPECT_EQ(w.h.find<PagePreview>("Printer1").pageCount(), 3);
    EXPECT_EQ(w.h.text("Label7"), "600");
}

TEST(PreviewWindow, LayoutInEachState)
{
    {   // no printer: the print buttons are disabled with a note
        WindowFixture w;
        SetUpProject(w.h.m);
        w.output.printers.clear();
        w.open();
        EXPECT_FALSE(w.h.enabled("Ok"));
        EXPECT_FALSE(w.h.enabled("PrintPage"));
        EXPECT_TRUE(w.h.enabled("CopyPage"));
        EXPECT_EQ(w.h.text("lblNoPrinter"), kNoPrinterNote);
        EXPECT_EQ(w.h.layoutFaults(), std::vector<std::string>{});
    }
    {   // a lateral pond with supercritical flow: the message frame above the axes
        WindowFixture w;
        SetUpProject(w.h.m);
        w.h.m.ProductMode = kProductLateral;
        ModelAlloc(w.h.m);
        w.h.m.PondsPerStage(1) = 1;
        w.h.m.PondType(1, 1) = 11;
        w.h.m.FroudeMax = 1.5f;
        w.h.m.SupercriticalCount = 200;
        w.open();
        EXPECT_TRUE(w.h.shown("Frame6"));
        EXPECT_EQ(w.h.m.SupercriticalMsgMode, 1);
        EXPECT_EQ(w.h.text("Label3_6"), "各河道断面水位");
        EXPECT_EQ(w.h.layoutFaults(), std::vector<std::string>{});
    }
    {   // a tool's report: no section list, no axis frames
        WindowFixture w;
        SetUpProject(w.h.m);
        w.h.m.PrintJobKind = 4;
        w.open();
        EXPECT_FALSE(w.h.shown("Frame2"));
        EXPECT_FALSE(w.h.shown("Frame7"));
        EXPECT_FALSE(w.h.shown("Frame1"));
        EXPECT_EQ(w.h.layoutFaults(), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace kelvo::gui
