// The main window's preview and printing without widgets: the page set-up of each view
// (orientation, line metrics, margins, footer), a result kind above 1 without a current pond,
// "結果数値" and the cases it marks, the print flag put back after a failing page, the refused
// landscape paper, the page list's jumps and colours, and the printer chosen.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "app/results/mainprint.h"
#include "tests/calc/network_fixture.h"
#include "core/seams/progresssink.h"
#include "report/print/pageprinter.h"
#include "report/print/printdispatch.h"
#include "report/pages/reportpages.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui {
namespace {

constexpr int kView = 1, kCompactLevel = 2, kCompactGraphs = 3;

void SetUpProject(Model& m)
{
    fixture::OneStageOfPonds(m);
    m.PrintJobKind = 1;
    m.PaperOrientation = kPaperPortrait;
    m.PrinterFontScale = kFontScale105pt;
    m.PageNumberOn = m.PageNumberStart = m.PageNumberFromPage = m.PageNumberStyle = m.PageNumberPosition = 1;
    m.PondFilePath(1, 1) = "/data/a.v2/池1.dat";
}

// Page procedures whose evaluation diagram draws `pages` pages and whose peak tables record what
// they saw of the model.
struct Pages {
    int evaluationPages = 1;
    std::vector<int> slots;
    std::vector<int> casesSeen;
    float pageCounter = -1;
    std::string fileName;

    report::PageProcedures procedures()
    {
        report::PageProcedures p;
        p.PrintEvaluationDiagram = [this](report::PagePrinter& printer, int lo, int hi) {
            slots = {lo, hi};
            for (int k = 1; k <= evaluationPages; ++k) {
                if (k > 1) printer.canvas().newPage();
                printer.prnText({.x = 30, .y = 50, .text = "評価図"});
            }
        };
        p.PrintPeakResults = [this](report::PagePrinter& printer) {
            Model& m = printer.model();
            for (int c = 1; c <= 2; ++c) casesSeen.push_back(m.CaseSelect(1, 1, c));
            pageCounter = m.PageCounter;
            fileName = m.PondFileName(1, 1);
        };
        return p;
    }
};

struct MainPrintTest : ::testing::Test {
    Model m;
    Pages pages;
    report::FixedPitchMetrics metrics;
    NullProgress progress;

    MainPrintTest() { SetUpProject(m); }
    std::optional<MainViewDocument> render(int view)
    {
        return RenderMainView(m, view, pages.procedures(), metrics, progress);
    }
};

TEST_F(MainPrintTest, EachViewSetsUpItsPaperMarginsAndLineMetrics)
{
    struct Case {
        int view;
        int16_t orientation;
        bool landscape;
        int16_t lines, chars;
        float widthMm;
    };
    // The compact graphs are always landscape and leave the line metrics of the chosen paper.
    const Case cases[] = {
        {kView, kPaperPortrait, false, 48, 37, 160},
        {kView, kPaperLandscape, true, 31, 61, 245},
        {kCompactLevel, kPaperPortrait, true, 48, 37, 160},
        {kCompactGraphs, kPaperPortrait, true, 48, 37, 160},
    };
    m.DataFileName = "/data/a.v2/池1.dat";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        m.PaperOrientation = c.orientation;
        SetPortrait(m);
        if (c.orientation == kPaperLandscape) SetLandscape(m, true);
        m.PreviewKind = kPreviewEvaluation;
        const auto drawn = render(c.view);
        ASSERT_TRUE(drawn);
        EXPECT_EQ(drawn->doc.setup.landscape, c.landscape);
        EXPECT_EQ(drawn->doc.setup.title, "池1.dat");  // a pond without a title: its file's name
        EXPECT_EQ(m.LinesPerPage, c.lines);
        EXPECT_EQ(m.CharsPerLine, c.chars);
        EXPECT_FLOAT_EQ(m.PrintWidthMm, c.widthMm);
        EXPECT_NEAR(drawn->doc.setup.marginTop, 35 * 56.7, 0.01);
        EXPECT_NEAR(drawn->doc.setup.marginLeft, 25 * 56.7, 0.01);
        EXPECT_FLOAT_EQ(m.PrintTopMm, 35);
        EXPECT_NEAR(m.PrintBottomMm, (c.landscape ? 210 : 297) - 20, 0.01);
        EXPECT_EQ(m.PrinterOutputFlag, 0);
        EXPECT_EQ(m.PaperOrientation, c.orientation);
    }
}

// A trial of the minimum-volume search: portrait whatever the chosen paper, the main window's
// margins and footer, the compact level-volume graph drawn for the trial with the printer's pens,
// and the chosen paper's line metrics and the print flag as they were.
TEST_F(MainPrintTest, VolumeSearchTrialIsTheCompactLevelGraphOnAPortraitPage)
{
    SetLandscape(m, true);
    std::vector<std::string> calls;
    report::PageProcedures p;
    p.PrintHVGraph = [&](report::PagePrinter& printer, int mode, int trial) {
        const Model& pm = printer.model();
        calls.push_back(std::to_string(mode) + " " + std::to_string(trial) + " flag " +
                        std::to_string(pm.PrinterOutputFlag) + " line " + std::to_string(pm.PrintLineNo) + " top " +
                        std::to_string(static_cast<int>(pm.PrintTopMm)) + " left " +
                        std::to_string(static_cast<int>(pm.PrintLeftMm)));
        printer.prnText({.x = 30, .y = 50, .text = "水"});
    };
    m.PrintLineNo = 7;
    const report::PageDocument doc = RenderVolumeTrial(m, 3, p, metrics);
    EXPECT_EQ(calls, (std::vector<std::string>{"1 3 flag 1 line 0 top 35 left 25"}));
    EXPECT_FALSE(doc.setup.landscape);
    EXPECT_EQ(doc.pages.size(), 1u);
    EXPECT_EQ(doc.setup.footer, "||%d");
    EXPECT_NEAR(doc.setup.marginTop, 35 * 56.7, 0.01);
    EXPECT_EQ(m.LinesPerPage, 31);  // the landscape paper's metrics stay
    EXPECT_FLOAT_EQ(m.PrintWidthMm, 245);
    EXPECT_EQ(m.PrinterOutputFlag, 0);

    // without the graph's page procedure: one empty page
    const report::PageDocument empty = RenderVolumeTrial(m, 1, report::PageProcedures{}, metrics);
    ASSERT_EQ(empty.pages.size(), 1u);
    EXPECT_TRUE(empty.pages[0].empty());
}

TEST_F(MainPrintTest, TheFooterPageNumberOnlyWithAllFivePageSettingsAtOne)
{
    m.PreviewKind = kPreviewEvaluation;
    EXPECT_EQ(render(kView)->doc.setup.footer, "||%d");
    m.PageNumberStart = 2;
    EXPECT_EQ(render(kView)->doc.setup.footer, "");
}

TEST_F(MainPrintTest, AKindAboveOneNeedsACurrentPondAndTheEvaluationDiagramDoesNot)
{
    m.CurStage = 0;
    m.PreviewKind = kPreviewLevelGraph;
    EXPECT_FALSE(render(kView));
    m.PreviewKind = kPreviewEvaluation;
    m.UsedSlotMin = 3;
    m.UsedSlotMax = 7;
    EXPECT_TRUE(render(kView));
    EXPECT_EQ(pages.slots, (std::vector<int>{3, 7}));
}

TEST_F(MainPrintTest, PrintAllShowsOnlyForADocumentOfSeveralPages)
{
    m.PreviewKind = kPreviewEvaluation;
    EXPECT_FALSE(render(kView)->okVisible);
    pages.evaluationPages = 3;
    const auto drawn = render(kView);
    EXPECT_TRUE(drawn->okVisible);
    EXPECT_EQ(drawn->doc.pages.size(), 3u);
    // A kind whose pages do not exist yet gives a single empty page.
    m.PreviewKind = kPreviewFlowGraph;
    const auto empty = render(kView);
    ASSERT_EQ(empty->doc.pages.size(), 1u);
    EXPECT_TRUE(empty->doc.pages[0].empty());
}

TEST_F(MainPrintTest, ResultValuesMarkTheCasesLeftUnsetExceptForAGuidelineInfiltrationPond)
{
    m.PreviewKind = kPreviewResultValues;
    m.PageNumberStart = 5;
    struct Case {
        int sections, type, guideline;
        std::vector<int> before, seen, after;
    };
    const Case cases[] = {
        {2, 1, 1, {0, 2}, {1, 2}, {1, 2}},  // unset cases become listed and stay so
        {0, 1, 1, {0, 0}, {1, 0}, {1, 0}},  // no assumed section: case 1
        {2, 9, 2, {0, 0}, {1, 1}, {0, 0}},  // the guideline infiltration pond gets its table back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        m.SectionCaseCount(1, 1) = static_cast<int16_t>(c.sections);
        m.PondType(1, 1) = static_cast<int16_t>(c.type);
        m.GuidelineInfiltration = static_cast<int16_t>(c.guideline);
        m.PondFileName(1, 1) = "";
        for (int k = 1; k <= 2; ++k) m.CaseSelect(1, 1, k) = static_cast<int16_t>(c.before[k - 1]);
        pages.casesSeen.clear();
        ASSERT_TRUE(render(kView));
        EXPECT_EQ(pages.casesSeen, c.seen);
        EXPECT_EQ((std::vector<int>{m.CaseSelect(1, 1, 1), m.CaseSelect(1, 1, 2)}), c.after);
        EXPECT_FLOAT_EQ(pages.pageCounter, 4);
        EXPECT_EQ(pages.fileName, "池1.dat");
    }
}

// "結果数値" names each pond by the file it has now: a name a closed project (or the pond's file
// before a save under another name) left is not shown.
TEST_F(MainPrintTest, ResultValuesNameEachPondByItsFileNow)
{
    m.PreviewKind = kPreviewResultValues;
    m.SectionCaseCount(1, 1) = 1;
    m.PondFileName(1, 1) = "nishi1.dat";
    ASSERT_TRUE(render(kView));
    EXPECT_EQ(pages.fileName, "池1.dat");
}

// With the program's own page procedures "結果数値" shows the peak results page: its unnumbered
// heading and the pond's table, on one page without a page end.
TEST_F(MainPrintTest, ResultValuesShowThePeakResultsPage)
{
    m.PreviewKind = kPreviewResultValues;
    m.SectionCaseCount(1, 1) = 1;
    m.CaseSelect(1, 1, 1) = 1;
    m.FlowFormat = "###0.000";
    m.LevelFormat = "##0.000";
    const auto drawn = RenderMainView(m, kView, report::ReportPages(), metrics, progress);
    ASSERT_TRUE(drawn);
    ASSERT_EQ(drawn->doc.pages.size(), 1u);
    std::vector<std::string> texts;
    for (const report::DrawOp& op : drawn->doc.pages[0])
        if (const auto* t = std::get_if<report::TextOp>(&op)) texts.push_back(t->text);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0], "　計算結果（仮定断面ごとの各項目最大値）");
    // (the heading centred in its column, as wide as its widest cell)
    EXPECT_NE(std::find_if(texts.begin(), texts.end(),
                           [](const std::string& t) { return t.find_first_not_of(' ') == t.find("仮定断面"); }),
              texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "No 1"), texts.end());
}

// The whole report before the report choice has been opened holds every item (the choice's
// defaults), not only the graphs whose items need no flag; once opened, its choice holds.
TEST_F(MainPrintTest, TheWholeReportBeforeTheChoiceHoldsEveryItem)
{
    m.PreviewKind = kPreviewWholeReport;
    for (int i = 1; i <= kPrintItems; ++i) m.PrintItemFlags(i) = 0;
    ASSERT_TRUE(render(kView));
    for (int i = 1; i <= kPrintItems; ++i) EXPECT_EQ(m.PrintItemFlags(i), 1) << i;

    m.ReportChoiceDone = 1;
    m.PrintItemFlags(3) = 2;  // the peak values left out in the choice
    ASSERT_TRUE(render(kView));
    EXPECT_EQ(m.PrintItemFlags(3), 2);
}

// The report choice's page count: the whole report's pages, drawn without touching the project;
// a page that fails gives no count instead of an error.
TEST(CountReportPages, CountsTheWholeReportAndLeavesTheProjectAsItWas)
{
    fixture::TempFolder folder;
    Model m;
    fixture::SetNetworkSettings(m, 5.0f, kRoutingDirect);
    fixture::SizeNetwork(m, {1}, folder.root(), 10.0f);
    fixture::FillDesignPond(m, 1, 1, {});
    ASSERT_EQ(fixture::CalculateForWholeReport(m, folder / "data", "2026/12/18"), std::vector<std::string>{});
    m.PreviewKind = kPreviewEvaluation;
    const report::FixedPitchMetrics metrics;
    const std::optional<int> count = CountReportPages(m, report::ReportPages(), metrics);
    EXPECT_EQ(m.PreviewKind, kPreviewEvaluation);
    EXPECT_EQ(m.PrinterOutputFlag, 0);
    Model whole = m;
    whole.PreviewKind = kPreviewWholeReport;
    NullProgress progress;
    const auto drawn = RenderMainView(whole, kView, report::ReportPages(), metrics, progress);
    ASSERT_TRUE(drawn && count);
    EXPECT_GT(*count, 3);
    EXPECT_EQ(static_cast<std::size_t>(*count), drawn->doc.pages.size());

    report::PageProcedures failing = report::ReportPages();
    failing.PrintMainCover = [](report::PagePrinter&, int) { throw std::runtime_error("page"); };
    EXPECT_EQ(CountReportPages(m, failing, metrics), std::nullopt);
}

TEST_F(MainPrintTest, AFailingPageLeavesThePrintFlagOff)
{
    report::PageProcedures failing;
    failing.PrintEvaluationDiagram = [](report::PagePrinter&, int, int) { throw std::runtime_error("page"); };
    m.PreviewKind = kPreviewEvaluation;
    EXPECT_THROW(RenderMainView(m, kView, failing, metrics, progress), std::runtime_error);
    EXPECT_EQ(m.PrinterOutputFlag, 0);
}

TEST_F(MainPrintTest, RefusedLandscapeKeepsPortraitAndItsLineMetrics)
{
    SetPortrait(m);
    EXPECT_FALSE(SetLandscape(m, false));
    EXPECT_EQ(m.PaperOrientation, kPaperPortrait);
    EXPECT_EQ(m.LinesPerPage, 48);
    EXPECT_TRUE(SetLandscape(m, true));
    EXPECT_EQ(m.PaperOrientation, kPaperLandscape);
    EXPECT_EQ(m.CharsPerLine, 61);
}

TEST_F(MainPrintTest, PageListJumpsToTheFirstPageOfAPrintedSection)
{
    PageListState list;
    for (int i = 1; i <= 10; ++i) m.PrintItemFlags(i) = 1;
    m.PrintItemFlags(4) = 2;
    m.PageNumberStart = 5;
    m.SectionStartPage(1) = 5;
    m.SectionStartPage(2) = 7;
    m.SectionStartPage(3) = 0;  // recorded by no page: the page on show stays
    m.PageJumpIndex = 0;

    EXPECT_EQ(PageListClick(m, list, 1), 3);
    EXPECT_EQ(list.colour[1], kPageLabelChosen);
    EXPECT_EQ(PageListClick(m, list, 0), 1);
    EXPECT_EQ(list.colour[0], kPageLabelChosen);
    EXPECT_EQ(list.colour[1], kPageLabelPlain);
    EXPECT_EQ(PageListClick(m, list, 2), 0);
    EXPECT_EQ(m.PageJumpIndex, 2);
    // An item not printed changes nothing.
    EXPECT_FALSE(PageListClick(m, list, 3));
    EXPECT_EQ(list.colour[3], kPageLabelPlain);
    EXPECT_EQ(m.PageJumpIndex, 2);
    // The same label twice stays chosen.
    PageListClick(m, list, 2);
    EXPECT_EQ(list.colour[2], kPageLabelChosen);
}

// A section start page of 0 is "no page recorded", never the page numbered 0: whatever number the
// pages start from, such a label keeps the page on show; a recorded section is found counted from
// the first page number, which may be 0 or below when a project file holds it.
TEST_F(MainPrintTest, PageListSectionWithoutAPageKeepsThePageWhateverTheFirstNumber)
{
    struct Case {
        int16_t firstNumber;  // PageNumberStart
        int16_t recorded;     // SectionStartPage of the label's item
        int page;             // page shown, 0 none
    };
    const Case cases[] = {
        {1, 0, 0}, {5, 0, 0}, {0, 0, 0}, {-2, 0, 0},  // no page recorded
        {1, 3, 3}, {0, 2, 3}, {-2, -1, 2}, {-2, 1, 4},  // recorded pages
    };
    for (const Case& c : cases) {
        PageListState list;
        m.PrintItemFlags(3) = 1;
        m.PageNumberStart = c.firstNumber;
        m.SectionStartPage(3) = c.recorded;
        EXPECT_EQ(PageListClick(m, list, 2), c.page) << c.firstNumber << " " << c.recorded;
    }
}

TEST_F(MainPrintTest, ThePrinterOfTheSettingsWinsWhenTheSystemHasIt)
{
    const std::vector<std::string> printers{"A", "B"};
    m.PrinterDeviceName = "B";
    ChooseMainPrinter(m, printers, "A");
    EXPECT_EQ(m.PrinterDeviceName, "B");
    m.PrinterDeviceName = "gone";
    ChooseMainPrinter(m, printers, "A");
    EXPECT_EQ(m.PrinterDeviceName, "A");
    m.PrinterDeviceName = "";
    ChooseMainPrinter(m, {}, "");
    EXPECT_EQ(m.PrinterDeviceName, "");
}

// The print queue names a job of the main window after the current pond's title, else after the
// project's file.
TEST_F(MainPrintTest, PrintJobsAreNamedAfterTheTitleOrTheFile)
{
    struct Case {
        const char* title;
        const char* fileTitle;
        const char* filePath;
        int pond;
        const char* name;
    };
    const Case cases[] = {
        {"調節池1-1", "net.kel", "/d/net.kel", 1, "KELVO - 調節池1-1"},
        {"", "net.kel", "/d/net.kel", 1, "KELVO - net.kel"},
        {"", "", "/d/池 2.kel", 1, "KELVO - 池 2.kel"},  // the file of the project's path
        {"調節池1-1", "net.kel", "", 0, "KELVO - net.kel"},  // no pond current: no title
        {"", "", "", 1, "KELVO"},
    };
    for (const Case& c : cases) {
        m.PondName(1, 1) = c.title;
        m.ProjectFileTitle = c.fileTitle;
        m.ProjectFilePath = c.filePath;
        m.CurStage = static_cast<int16_t>(c.pond);
        m.CurPond = static_cast<int16_t>(c.pond);
        EXPECT_EQ(MainPrintJobName(m), c.name) << c.title << "|" << c.fileTitle << "|" << c.pond;
    }
}

}  // namespace
}  // namespace kelvo::gui
