// The preview's controller: the page set-up (margins, orientation, footer, page counter, pens, the
// printer-settings file written on every drawing), the section list's jumps, the PDF file (name,
// cancel, a refused path never counted as written), printing without printers, the orientation
// refused by a printer, the axis fields (a valid correction kept while tabbing through unchanged
// levels) and the printed duration, closing only by 全印刷 / 中止; a page meeting a value that is not
// finite shows no page and says why.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "printframe/kprinter.h"
#include "core/model/modelalloc.h"
#include "gui/print/pagepainter.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "report/print/pageprinter.h"
#include "report/print/reportcheck.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/pdf/pdfcheck.h"
#include "tests/printframe/preview_fixture.h"

namespace kelvo::gui {
namespace {

namespace fs = std::filesystem;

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

// A report that grows beyond its page limit asks once whether to go on: "いいえ" keeps the pages
// drawn so far on show, "はい" draws the rest.
TEST(PreviewSetUp, AReportBeyondItsPageLimitAsksOnce)
{
    for (bool goOn : {false, true}) {
        Fixture f;
        f.pages.PrintPeakResults = [](report::PagePrinter& printer) {
            for (int k = 1; k < report::kReportPagesAsked + 5; ++k) printer.canvas().newPage();
        };
        f.prompt.answers = {goOn};
        f.open();
        EXPECT_EQ(f.prompt.texts(ScriptedPrompt::Kind::Question),
                  std::vector<std::string>{report::kReportPagesQuestion});
        EXPECT_EQ(f.printer.pageCount(), goOn ? report::kReportPagesAsked + 5 : report::kReportPagesAsked);
        EXPECT_EQ(f.m.PrinterOutputFlag, 0);
    }
}

// A page that meets a value that is not finite, as a number it formats or as a text holding one,
// after pages already drawn: the preview shows no page and says why, and nothing goes to the printer.
TEST(PreviewSetUp, APageMeetingAValueThatIsNotFiniteShowsNoPageAndSaysWhy)
{
    const std::function<void(report::PagePrinter&)> pages[] = {
        [](report::PagePrinter& printer) {
            printer.canvas().newPage();
            printer.prnText({.x = 30, .y = 40, .text = "Vi=" + VbFormat(std::numeric_limits<float>::infinity(), "0.0")});
        },
        [](report::PagePrinter& printer) {
            printer.canvas().newPage();
            printer.prnText({.x = 30, .y = 40, .text = "Qi=" + std::to_string(std::nan(""))});
        },
    };
    for (const auto& page : pages)
        for (int16_t mode : {kPreviewModeOn, kPreviewModeOff}) {
            Fixture f;
            f.m.PreviewMode = mode;
            f.pages.PrintPeakResults = page;
            f.open();
            EXPECT_EQ(f.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{report::kPageNonFiniteRefused});
            EXPECT_EQ(f.printer.pageCount(), 0);
            EXPECT_TRUE(f.output.printed.empty());
            EXPECT_EQ(f.m.PrinterOutputFlag, 0);
            EXPECT_FALSE(NonFiniteRefused::active());
        }
}

// A page that throws anything else (a CInt overflow, an index outside a table) after pages were
// drawn, first at the opening and then at a redraw of a good report: the preview keeps none of the
// pages drawn before the fault, nothing goes to the printer and PDF出力 writes no file, so that no
// report cut short is ever taken for the report.
TEST(PreviewSetUp, AReportThatFailsToDrawKeepsNoPage)
{
    const struct {
        const char* what;
        std::function<void()> fault;
    } faults[] = {
        {"overflow", [] { throw VbOverflow("CInt overflow"); }},
        {"index", [] { throw std::out_of_range("cell outside rows"); }},
    };
    for (const auto& fault : faults)
        for (int16_t mode : {kPreviewModeOn, kPreviewModeOff}) {
            Fixture f;
            f.m.PreviewMode = mode;
            bool failing = true;
            f.pages.PrintPeakResults = [&](report::PagePrinter& printer) {
                for (int k = 0; k < 3; ++k) printer.canvas().newPage();
                printer.prnText({.x = 30, .y = 40, .text = "Q=1.0"});
                if (failing) fault.fault();
            };
            ASSERT_TRUE(f.printer.load());
            EXPECT_ANY_THROW(f.printer.activate()) << fault.what;
            EXPECT_EQ(f.printer.pageCount(), 0) << fault.what;
            EXPECT_TRUE(f.output.printed.empty()) << fault.what;
            EXPECT_EQ(f.m.PrinterOutputFlag, 0);
            f.files.answers.push_back((fs::temp_directory_path() / ("kelvo-partial-" + std::to_string(::getpid()) + ".pdf")).string());
            f.printer.exportPdf();
            EXPECT_TRUE(f.output.pdfs.empty()) << fault.what;
            EXPECT_EQ(f.prompt.texts(ScriptedPrompt::Kind::Message).back(), kPdfNothingDrawn);

            // on show: a good drawing, then a redraw that fails: the good pages go as well
            if (mode != kPreviewModeOn) continue;
            failing = false;
            f.printer.redraw();
            EXPECT_EQ(f.printer.pageCount(), 4);  // the document's first page and three more
            failing = true;
            EXPECT_ANY_THROW(f.printer.redraw());
            EXPECT_EQ(f.printer.pageCount(), 0) << fault.what;
        }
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

// The label of the level-outflow-storage table (item 5) is offered only for a pond routed through
// its table: not under the direct routing, and not for a two-tank pond, whose tanks are routed
// directly under the table routing too.
TEST(PreviewSections, TheLevelOutflowStorageTableOnlyForAPondRoutedThroughIt)
{
    struct Case {
        const char* what;
        int16_t routing, kind;
        bool enabled;
    };
    const Case cases[] = {
        {"table routing, single tank", kRoutingTable, kPondKindSingle, true},
        {"direct routing, single tank", kRoutingDirect, kPondKindSingle, false},
        {"table routing, two tanks", kRoutingTable, kPondKindTwoTank, false},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.m.RoutingOption = c.routing;
        f.m.PondKind(1, 1) = c.kind;
        f.m.CurStage = f.m.CurPond = 1;
        f.open();
        EXPECT_EQ(f.printer.sectionEnabled(4), c.enabled) << c.what;
        EXPECT_TRUE(f.printer.sectionEnabled(5)) << c.what;
    }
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

// A tool's preview is titled with the tool's own file and proposes that file's name for its PDF;
// before a save (or for a tool without a data file) the tool's name. The project that happens to be
// open never names a tool's report.
TEST(PreviewNames, AToolsReportIsNamedByItsOwnFileOrElseByTheTool)
{
    struct Case {
        int16_t kind, subKind;
        std::string Model::*file;  // the tool's own file, null for a tool without one
        const char* name;
    };
    const Case cases[] = {
        {2, 0, &Model::ToolFilePath, "簡便法"},   {3, 0, nullptr, "洪水到達時間"},
        {4, 0, nullptr, "呑口断面"},              {5, 0, &Model::TaisaFilePath, "堆砂量"},
        {6, 1, nullptr, "２強度式の合成"},        {6, 2, nullptr, "分･時間式変換"},
        {7, 0, &Model::SintoFilePath, "設計浸透量"}, {8, 0, nullptr, "洪水吐"},
        {9, 0, &Model::RitFilePath, "確率雨量･降雨強度式"}, {10, 0, &Model::FutoFileName, "不等流"},
        {11, 0, &Model::KanbnFilePath, "浸透施設規模決定(簡便法)"}, {12, 0, &Model::TaniFilePath, "単位設計浸透量"},
        {13, 0, nullptr, "越流堰"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;  // a project is open: its file is DataFileName
        ASSERT_FALSE(f.m.DataFileName.empty());
        f.m.PrintJobKind = c.kind;
        f.m.PrintJobSubKind = c.subKind;
        EXPECT_EQ(f.printer.caption(), kPreviewCaptionHead + c.name);
        EXPECT_EQ(f.printer.pdfDialog().fileName, std::string(c.name) + ".pdf");
        if (!c.file) continue;
        f.m.*c.file = "/home/kato/tools/site.v2.dat";
        EXPECT_EQ(f.printer.caption(), kPreviewCaptionHead + "site.v2.dat");
        const FileDialogRequest dialog = f.printer.pdfDialog();
        EXPECT_EQ(dialog.folder, "/home/kato/tools/");
        EXPECT_EQ(dialog.fileName, "site.v2.pdf");
        EXPECT_EQ(dialog.filter, "ﾃﾞｰﾀﾌｧｲﾙ(*.pdf)|*.pdf|全てのﾌｧｲﾙ(*.*)|*.*");
    }
}

// The whole network's report (the final stage's, network pages on) prints every pond: its caption
// and PDF name are the project's file, not the current pond's; one pond's report keeps its own.
TEST(PreviewButtons, TheWholeNetworksReportIsNamedByTheProject)
{
    Fixture f;
    f.m.StageCount = 2;
    f.m.ProjectFilePath = "/data/west/西山造成.kel";
    f.m.DataFileName = "/data/west/nishi2.dat";
    struct Case {
        int16_t stage;
        int16_t networkPages;
        const char* caption;
        const char* pdf;
        const char* folder;
    };
    const Case cases[] = {
        {2, kYesCode, "西山造成.kel", "西山造成.pdf", "/data/west/"},
        {2, 2, "nishi2.dat", "nishi2.pdf", "/data/west/"},
        {1, kYesCode, "nishi2.dat", "nishi2.pdf", "/data/west/"},
    };
    for (const Case& c : cases) {
        f.m.CurStage = c.stage;
        f.m.NetworkPagesOn = c.networkPages;
        EXPECT_EQ(f.printer.caption(), kPreviewCaptionHead + c.caption) << c.stage << " " << c.networkPages;
        const FileDialogRequest dialog = f.printer.pdfDialog();
        EXPECT_EQ(dialog.fileName, c.pdf);
        EXPECT_EQ(dialog.folder, c.folder);
    }
    f.m.CurStage = 2;
    f.m.NetworkPagesOn = kYesCode;
    f.m.ProjectFilePath.clear();  // a network never saved as a project: the pond's file still names it
    EXPECT_EQ(f.printer.caption(), kPreviewCaptionHead + "nishi2.dat");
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

// A document with nothing drawn on its pages (a blank page, a page of blank texts) is not written:
// no save dialog, the user told why; one text on a page is something to write.
TEST(PreviewButtons, NothingDrawnIsNotWrittenAsAPdf)
{
    Fixture f;
    f.open();
    const fs::path dir = fs::temp_directory_path() / ("kelvo_kprinter_blank_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    report::TextOp blank, one;
    blank.text = "   ";
    one.text = "1";
    struct Case {
        const char* name;
        std::vector<std::vector<report::DrawOp>> pages;
        bool written;
    };
    const Case cases[] = {
        {"no page", {}, false},
        {"one blank page", {{}}, false},
        {"blank texts", {{blank}, {blank}}, false},
        {"a text", {{}, {one}}, true},
    };
    for (const Case& c : cases) {
        report::PageDocument doc;
        doc.pages = c.pages;
        EXPECT_EQ(DocumentHasContent(doc), c.written) << c.name;
        f.prompt.events.clear();
        f.files.requests.clear();
        f.output.pdfs.clear();
        f.files.answers = {(dir / "out.pdf").string()};
        int colour = 0;
        ExportPdf(doc, f.printer.pdfDialog(), f.files, f.output, f.prompt, colour);
        EXPECT_EQ(f.output.pdfs.size(), c.written ? 1u : 0u) << c.name;
        EXPECT_EQ(f.files.requests.size(), c.written ? 1u : 0u) << c.name;
        const std::vector<std::string> said = f.prompt.texts(ScriptedPrompt::Kind::Message);
        ASSERT_EQ(said.size(), 1u) << c.name;
        EXPECT_EQ(said[0] == kPdfNothingDrawn, !c.written) << c.name;
        EXPECT_EQ(colour, kColourCyan) << c.name;
    }
    fs::remove_all(dir);
}

// The written PDF's Title is the pond's title as the cover prints it, or the data file's name when
// the pond has none.
TEST(PreviewButtons, PdfTitleIsTheReportsTitle)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "pdfinfo is not installed";
    struct Case {
        std::string pondName;
        std::string title;
    };
    const Case cases[] = {{"東谷第二調整池", "東谷第二調整池"}, {"", "池データ.dat"}};
    const fs::path dir = fs::temp_directory_path() / ("kelvo_kprinter_title_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const Case& c : cases) {
        Fixture f;
        f.m.PondName(1, 1) = c.pondName;
        f.open();
        EXPECT_EQ(f.printer.document().setup.title, c.title);
        const std::string path = (dir / "titled.pdf").string();
        f.files.answers.push_back(path);
        f.printer.exportPdf();
        ASSERT_TRUE(fs::exists(path));
        EXPECT_EQ(testing::ReadPdfInfo(path).title, c.title);
        fs::remove(path);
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
    g.m.ReturnContext = kReturnFromSynthTool;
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

TEST(PreviewButtons, APreviewModeTheSettingsNeverGiveShowsThePreview)
{
    // 0 (a damaged settings file) or any other stray value: the report is drawn and stays on show,
    // nothing goes to the printer and the window waits for 全印刷 or 中止
    for (const int16_t mode : {int16_t{0}, int16_t{3}, int16_t{-1}, int16_t{32767}}) {
        Fixture f;
        f.m.PreviewMode = mode;
        f.open();
        EXPECT_EQ(f.m.PreviewMode, kPreviewModeOn) << mode;
        EXPECT_EQ(f.printer.pageCount(), 3) << mode;
        EXPECT_TRUE(f.output.printed.empty()) << mode;
        EXPECT_FALSE(f.printer.closeRequested()) << mode;
    }
}

TEST(PrinterSettingsChecked, AStrayPreviewModeReadsAsThePreview)
{
    struct Case {
        const char* line;  // the settings file
        int16_t preset;    // PreviewMode before the read
        int16_t want;
        int16_t orientation;
    };
    const Case cases[] = {
        {"\"LP\",\"Mincho\",\"\",\"\",2,0,1,0.926,1,1", 2, kPreviewModeOn, 2},   // the damaged file's 0
        {"\"LP\",\"Mincho\",\"\",\"\",2,2,2,0.926,1,1", 1, kPreviewModeOff, 2},  // a sound one as it is
        {"\"LP\",\"Mincho\",\"\",\"\",2,9,1,0.926,1,1", 0, kPreviewModeOn, 1},   // refused whole: the default
        {"\"LP\",\"Mincho\",\"\",\"\",2", 7, kPreviewModeOn, 2},                 // short: read up to it
    };
    for (const Case& c : cases) {
        fixture::TempFolder folder;
        Model m;
        m.DataFolder = folder / "data";
        fs::create_directories(m.DataFolder + "/SystemData");
        std::ofstream(m.DataFolder + "/SystemData/Zeze.prn", std::ios::binary) << c.line << "\r\n";
        m.PreviewMode = c.preset;
        m.PaperOrientation = 1;
        PrinterSettingsReadChecked(m);
        EXPECT_EQ(m.PreviewMode, c.want) << c.line;
        EXPECT_EQ(m.PaperOrientation, c.orientation) << c.line;
    }
    // without a data folder only the mode is checked
    Model none;
    none.PreviewMode = 0;
    PrinterSettingsReadChecked(none);
    EXPECT_EQ(none.PreviewMode, kPreviewModeOn);
    for (const int16_t mode : {int16_t{1}, int16_t{2}}) EXPECT_EQ(CheckedPreviewMode(mode), mode);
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
    f.m.PrintMinutes[1] = 400;
    f.printer.storePrintMinutes(400);  // the shown duration stored again: no cut-off of the user's
    EXPECT_EQ(f.m.PrintEndChosen, 0.0f);
    f.printer.storePrintMinutes(300.5);  // halves to even: 300
    EXPECT_EQ(f.m.PrintMinutes[1], 300);
    EXPECT_EQ(f.m.PrintEndMinutes, 302.0f);  // round(2.5 + 300) = 302 (half to even)
    EXPECT_EQ(f.m.PrintEndChosen, 302.0f);   // the user's: every case is cut there
    EXPECT_TRUE(f.printer.printMinutesValid(600));
    EXPECT_FALSE(f.printer.printMinutesValid(601));
    EXPECT_FALSE(f.printer.printMinutesValid(0));
    f.printer.storePrintMinutes(700);  // refused: PrintEndMinutes kept
    EXPECT_EQ(f.m.PrintEndMinutes, 302.0f);
    EXPECT_EQ(f.m.PrintEndChosen, 302.0f);
}

// A written report is titled by what it is: a network's by its project, a single pond's by the pond.
TEST(ReportTitle, NamesTheProjectOfANetworkAndThePondOfOnePond)
{
    struct Case {
        const char* what;
        std::vector<int> ponds;  // per stage
        const char* project;
        const char* expected;
    };
    const Case cases[] = {
        {"a network from its project", {2, 1}, "/d/東谷団地.kel", "東谷団地"},
        {"a network not yet saved", {2, 1}, "", "最終池"},
        {"one pond of a project", {1}, "/d/東谷団地.kel", "最終池"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::TempFolder folder;
        Model m;
        fixture::SizeNetwork(m, c.ponds, folder.root(), 10.0f);
        const int last = static_cast<int>(c.ponds.size());
        m.PondName(last, 1) = "最終池";
        m.CurStage = static_cast<int16_t>(last);
        m.CurPond = 1;
        m.ProjectFilePath = c.project;
        EXPECT_EQ(ReportTitle(m), c.expected);
    }
}

}  // namespace
}  // namespace kelvo::gui
