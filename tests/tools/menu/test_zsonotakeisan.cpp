// The tools menu without widgets: opening and "OK", the tool buttons and their availability, the
// activation after a tool (with or without a result), the ways out handing back alike, and the
// preview pane's buttons with nothing or something drawn.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chains/screennames.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "tests/files/model_fixture.h"
#include "tests/tools/menu/menu_fixture.h"
#include "tools/menu/zsonotakeisan.h"

namespace kelvo::gui {
namespace {

using menutest::FakeOutput;
using menutest::FakeStarter;
using menutest::ToolIndex;

// The menu's constructor needs a progress sink; this one drops each value, so nothing about
// progress can affect a check.
class NullProgress : public ProgressSink {
public:
    void setValue(int) override {}
};

// The main window's state before the menu opens: page numbering 3 from page 2, counter 7.
struct MenuFixture {
    // Declared before the starter, which is bound to it while the members are being initialised in
    // order.
    Model m;
    ScriptedPrompt prompt;
    ScriptedFileChooser files;
    FakeOutput output;
    NullProgress progress;
    // Only a starting value: the constructor replaces it with the page count asked for.
    report::PageProcedures pages = menutest::InletPages(2);
    FakeStarter starter{m};
    // Declared last, so the menu is destroyed before the model and the fakes it was built on.
    std::unique_ptr<ZSonotaKeisan> menu;

    // pageCount is the length of the report the inlet tool yields, which decides whether the pane
    // offers to print all pages.
    explicit MenuFixture(int pageCount = 2)
    {
        pages = menutest::InletPages(pageCount);
        fixture::OneStageOfPonds(m);
        // The numbering differs from what opening sets (the start becomes 1), so a value of 3
        // after closing can only come from the hand-back.
        m.PageNumberStart = 3;
        m.PageNumberFromPage = 2;
        m.PageCounter = 7;
        m.PrintJobKind = 1;
        m.PaperOrientation = kPaperPortrait;
        m.SkipMainRefresh = 1;
        // Just the inlet tool can be started by default; a case that needs another tool adds or
        // replaces screens first.
        starter.screens = {kInletToolScreen};
        menu = std::make_unique<ZSonotaKeisan>(m, prompt, files, output, pages, progress, starter);
        // load() comes before activate(), and this first activation is used up here, so that a
        // later one, after a tool, is free to draw a report.
        menu->load();
        menu->activate();  // the first activation, right after loading
    }
    // The inlet tool run with a rectangular result (`result` false: closed without one).
    void runInlet(bool result)
    {
        // The starter calls this with the shared model in place of the tool's screen. Returning
        // early leaves the inlet height and width untouched, which stands for a tool closed
        // without a result.
        starter.tool = [result](Model& t) {
            if (!result) return;
            t.InletSectionShape = 1;
            t.InletHeight = 1.2;
            t.InletWidth = 0.8;
        };
        // Nothing else needs calling: when startTool returns, the tool has run and the preview and
        // the summary labels are up to date.
        menu->startTool(ToolIndex("Command10"));
    }
};

TEST(ToolsMenu, OpeningThenOkHandsTheMainWindowsStateBack)
{
    MenuFixture f;
    EXPECT_EQ(f.m.PageNumberStart, 1);
    EXPECT_EQ(f.m.JobKind, 0);
    EXPECT_FALSE(f.menu->preview().rendered());  // the first activation draws nothing
    f.menu->ok();
    EXPECT_EQ(f.m.SkipMainRefresh, 1);  // no tool opened: the main window need not redraw
    EXPECT_EQ(f.m.PrintJobKind, 1);
    // The fixture never sets the sub-kind, so this 1 is written by the menu on its way out.
    EXPECT_EQ(f.m.PrintJobSubKind, 1);
    EXPECT_EQ(f.m.PageNumberStart, 3);
    EXPECT_EQ(f.m.PageNumberFromPage, 2);
    EXPECT_EQ(f.m.PageCounter, 7.0f);
    EXPECT_EQ(f.m.PrintAbort, -1);
    EXPECT_TRUE(f.menu->closed());
}

TEST(ToolsMenu, AToolWithAResultShowsItsReportAndSummary)
{
    MenuFixture f;
    f.runInlet(true);
    // The starter records the tool's own number, 6, which is not its print job kind, 4; the two
    // must not be mixed up.
    EXPECT_EQ(f.starter.ran, std::vector<int16_t>{6});
    EXPECT_EQ(f.m.PrintJobKind, 4);
    EXPECT_TRUE(f.menu->preview().rendered());
    EXPECT_EQ(f.menu->preview().pageCount(), 2);
    EXPECT_TRUE(f.menu->preview().printAllShown());
    // Section shape 1 is listed as height and width with two decimals: 1.2 and 0.8 become 1.20 and
    // 0.80.
    EXPECT_EQ(f.menu->labels()[2], "縦1.20･横0.80");
    f.menu->ok();
    EXPECT_EQ(f.m.SkipMainRefresh, 0);  // a tool was opened: the main window redraws
    EXPECT_EQ(f.m.PrintJobKind, 1);
}

TEST(ToolsMenu, AToolClosedWithoutAResultRendersNothing)
{
    MenuFixture f;
    f.runInlet(false);
    // With no inlet result the print is marked as skipped, and that keeps the pane empty although
    // a tool was run.
    EXPECT_EQ(f.m.SkipToolPrint, 1);
    EXPECT_FALSE(f.menu->preview().rendered());
    EXPECT_EQ(f.menu->labels()[2], "");
}

// A tool that hands on its result but leaves without asking for its print (its "ﾒﾆｭｰ" sets
// SkipToolPrint) has the result listed at once, not only after the next tool.
TEST(ToolsMenu, AResultLeftWithoutItsPrintIsListed)
{
    MenuFixture f;
    f.starter.tool = [](Model& t) {
        t.InletSectionShape = 1;
        t.InletHeight = 1.2;
        t.InletWidth = 0.8;
    };
    f.starter.withoutPrint = true;
    f.menu->startTool(ToolIndex("Command10"));
    EXPECT_FALSE(f.menu->preview().rendered());
    EXPECT_EQ(f.menu->labels()[2], "縦1.20･横0.80");
}

TEST(ToolsMenu, AOnePageReportHidesPrintAll)
{
    MenuFixture f(1);
    f.runInlet(true);
    EXPECT_EQ(f.menu->preview().pageCount(), 1);
    EXPECT_FALSE(f.menu->preview().printAllShown());
}

TEST(ToolsMenu, PrintAllHandsBackWhatOkHandsBack)
{
    MenuFixture f;
    f.runInlet(true);
    EXPECT_TRUE(f.menu->printAll());
    // One print job whose pair is the first and the last page, so a two-page report gives {1, 2}
    // and not two entries.
    EXPECT_EQ(f.output.printed, (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_TRUE(f.menu->closed());
    EXPECT_EQ(f.m.PrintJobKind, 1);
    EXPECT_EQ(f.m.PrintJobSubKind, 1);
    EXPECT_EQ(f.m.SkipMainRefresh, 0);
    EXPECT_EQ(f.m.PageNumberStart, 3);
    EXPECT_EQ(f.m.PageCounter, 7.0f);
}

TEST(ToolsMenu, ButtonsOfThePaneDoNothingBeforeAReportIsDrawn)
{
    MenuFixture f;
    // A name is ready for the file dialog, so an export that went ahead would succeed and be
    // noticed. The empty request list below shows that the dialog is not even opened.
    f.files.answers.push_back("/tmp/x.pdf");
    EXPECT_FALSE(f.menu->printAll());
    f.menu->preview().printPage(1);
    f.menu->preview().copyPage(1);
    f.menu->preview().exportPdf();
    EXPECT_TRUE(f.output.printed.empty());
    EXPECT_TRUE(f.output.copied.empty());
    EXPECT_TRUE(f.output.pdfs.empty());
    EXPECT_TRUE(f.files.requests.empty());
    EXPECT_FALSE(f.menu->closed());
}

TEST(ToolsMenu, APrinterThatIsGoneIsSaid)
{
    MenuFixture f;
    f.runInlet(true);
    // Changed after the report is drawn: the printer is looked up when printing is asked for. A
    // failure leaves the menu open with the report still in it.
    f.m.PrinterDeviceName = "Gone";
    EXPECT_FALSE(f.menu->printAll());
    EXPECT_TRUE(f.output.printed.empty());
    EXPECT_EQ(f.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{kPrinterGone + "\r\nGone"});
    EXPECT_FALSE(f.menu->closed());
}

TEST(ToolsMenu, APdfThatCannotBeWrittenIsSaid)
{
    MenuFixture f;
    f.runInlet(true);
    // The output's own reason is passed on as the second line of the message, below the menu's
    // fixed text.
    f.output.pdfError = "書き込めません";
    f.files.answers.push_back("/ro/x.pdf");
    f.menu->preview().exportPdf();
    EXPECT_EQ(f.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{kPdfFailed + "\r\n書き込めません"});
    EXPECT_EQ(f.menu->preview().pdfColour(), kColourCyan);
}

// The name as the file dialog returns it, and the path that must reach the output.
struct PdfCase {
    const char* chosen;
    const char* written;
};

class MenuPdfNames : public ::testing::TestWithParam<PdfCase> {};

TEST_P(MenuPdfNames, ChosenNameGetsThePdfExtension)
{
    MenuFixture f;
    f.runInlet(true);
    f.files.answers.push_back(GetParam().chosen);
    f.menu->preview().exportPdf();
    EXPECT_EQ(f.output.pdfs, std::vector<std::string>{GetParam().written});
}

// Another extension is replaced rather than added to, an existing PDF extension is kept in its own
// case, and blanks around the name go before the extension is added.
const PdfCase kPdfCases[] = {
    {"/out/report.txt", "/out/report.pdf"},
    {"/out/x.PDF", "/out/x.PDF"},
    {"  /out/site  ", "/out/site.pdf"},
};

// The index names each case, since a path has slashes and dots, which are not allowed in a test
// name.
INSTANTIATE_TEST_SUITE_P(Names, MenuPdfNames, ::testing::ValuesIn(kPdfCases),
                         [](const ::testing::TestParamInfo<PdfCase>& info) { return "case" + std::to_string(info.index); });

TEST(ToolsMenuPdf, ProposalFromTheJobsDataFile)
{
    Model m;
    // The job kind picks the path field: 5 reads TaisaFilePath, 9 reads RitFilePath, and 4 has
    // none. The folder keeps its final backslash and .dat gives way to .pdf.
    m.PrintJobKind = 5;
    m.TaisaFilePath = "C:\\data\\site.dat";
    const FileDialogRequest dialog = MenuPdfDialog(m);
    EXPECT_EQ(dialog.folder, "C:\\data\\");
    EXPECT_EQ(dialog.fileName, "site.pdf");
    EXPECT_EQ(dialog.filter, "ﾃﾞｰﾀﾌｧｲﾙ(*.pdf)|*.pdf|全てのﾌｧｲﾙ(*.*)|*.*");
    // a tool without a file, or before its first save, proposes its name, whatever project is open
    m.DataFileName = "C:\\data\\project.prj";
    m.PrintJobKind = 4;
    EXPECT_EQ(MenuPdfDialog(m).fileName, "呑口断面.pdf");
    m.PrintJobKind = 9;
    EXPECT_EQ(MenuPdfDialog(m).fileName, "確率雨量･降雨強度式.pdf");
    m.RitFilePath = "C:\\data\\rain.rid";
    EXPECT_EQ(MenuPdfDialog(m).fileName, "rain.pdf");
}

TEST(ToolsMenu, AToolWhoseScreensAreNotRegisteredIsNotAvailable)
{
    MenuFixture f;
    // Three states: a tool with its screen registered, one whose second screen is added step by
    // step, and one with none.
    const size_t inlet = ToolIndex("Command10"), kanben = ToolIndex("Command8"), weir = ToolIndex("Command4");
    EXPECT_TRUE(f.menu->available(inlet));
    EXPECT_EQ(f.menu->toolTip(inlet), MenuTools()[inlet].toolTip);
    EXPECT_FALSE(f.menu->available(weir));
    EXPECT_EQ(f.menu->toolTip(weir), kToolNotAvailableTip);
    // the start screen alone is not enough: the screen it goes on to must be there too
    f.starter.screens.insert(kFileDialogScreen);
    EXPECT_FALSE(f.menu->available(kanben));
    f.starter.screens.insert(kKanbenKindScreen);
    EXPECT_TRUE(f.menu->available(kanben));
    // startTool checks availability itself, so a call that bypasses the disabled button runs no
    // tool.
    f.menu->startTool(weir);  // nothing happens
    EXPECT_TRUE(f.starter.ran.empty());
}

TEST(ToolsMenu, TheTwoIntensityToolsShareTheirPrintJobApartBySubKind)
{
    MenuFixture f;
    // Replaces the fixture's set, so the inlet tool is no longer available here.
    f.starter.screens = {kSynthMethodScreen, kConvScreen};
    f.menu->startTool(ToolIndex("Command12_0"));
    EXPECT_EQ(f.m.PrintJobKind, 6);
    EXPECT_EQ(f.m.PrintJobSubKind, 1);
    // Started straight after the first without leaving the menu, so the sub-kind must be set anew
    // at each start: tool 81 gives 1, tool 82 gives 2.
    f.menu->startTool(ToolIndex("Command12_1"));
    EXPECT_EQ(f.m.PrintJobKind, 6);
    EXPECT_EQ(f.m.PrintJobSubKind, 2);
    EXPECT_EQ(f.starter.ran, (std::vector<int16_t>{81, 82}));
}

TEST(ToolsMenu, ProbabilityRainfallStartsAndEndsWithoutItsDataNames)
{
    MenuFixture f;
    f.starter.screens = {kFileDialogScreen, kRitInputScreen};
    f.m.RitTitle = "前の題", f.m.RitOffice = "前の事務所", f.m.RitFilePath = "/old.dat";
    // A marker that is not empty, so the check for an empty title fails if the tool never ran.
    std::string titleInTool = "?";
    f.starter.tool = [&titleInTool](Model& t) {
        titleInTool = t.RitTitle;
        t.RitTitle = "新しい題";
        t.RitFilePath = "/new.dat";
        t.RitAdoptA = 500;
    };
    f.menu->startTool(ToolIndex("Command16"));
    EXPECT_EQ(titleInTool, "");
    // The names are cleared once the tool is done, yet the report is still drawn from its result.
    EXPECT_TRUE(f.menu->preview().rendered());
    EXPECT_EQ(f.m.RitTitle, "");
    EXPECT_EQ(f.m.RitFilePath, "");
}

TEST(ToolsMenu, SpillwayAndWeirEachHaveTheirOwnKeyResult)
{
    Model m;
    // In a new model both lengths are zero, which counts as missing. Kind 10 looks at SpillwayL
    // alone and kind 18 at SpillWeirL alone, so 3 in the first leaves 18 missing, and 12 in the
    // second leaves 10 missing.
    EXPECT_TRUE(KeyResultMissing(m, 10));
    EXPECT_TRUE(KeyResultMissing(m, 18));
    m.SpillwayL = 3;
    EXPECT_FALSE(KeyResultMissing(m, 10));
    EXPECT_TRUE(KeyResultMissing(m, 18));
    m.SpillwayL = 0, m.SpillWeirL = 12;
    EXPECT_TRUE(KeyResultMissing(m, 10));
    EXPECT_FALSE(KeyResultMissing(m, 18));
    EXPECT_FALSE(KeyResultMissing(m, 15));  // non-uniform flow has no key result
}

TEST(ToolsMenu, LandscapeRefusedByThePrinterStaysPortrait)
{
    MenuFixture f;
    f.runInlet(true);
    // The output turns landscape down, so the model's orientation and the drawn page must both go
    // back to portrait. A single settings write is expected over the two calls below.
    f.output.landscape = false;
    f.menu->preview().chooseLandscape();
    f.menu->preview().orientationReleased();
    EXPECT_EQ(f.m.PaperOrientation, kPaperPortrait);
    EXPECT_EQ(f.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{kLandscapeRefused});
    EXPECT_EQ(f.output.settingsWrites, 1);
    EXPECT_LT(f.menu->preview().document().width, f.menu->preview().document().height);
}

}  // namespace
}  // namespace kelvo::gui
