// The tool directory against the rest of the program: every tool's screens are in the screen index
// and the main window registers them, every tool's print job draws pages through the print
// dispatcher, and the tools menu shows exactly the directory's tools with their captions and tool
// tips.
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/chain/pondscreens.h"
#include "app/chain/startscreens.h"
#include "chains/screenindex.h"
#include "chains/tooldirectory.h"
#include "core/model/model.h"
#include "core/seams/progresssink.h"
#include "gui/navigator.h"
#include "report/canvas/pagecanvas.h"
#include "report/print/pageprinter.h"
#include "report/print/printdispatch.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tests/tools/menu/menu_fixture.h"
#include "tools/infilsizing/usuisinkanben.h"
#include "tools/menu/zsonotakeisanform.h"
#include "tools/unitinfil/tanifiles.h"

namespace kelvo::gui {
namespace {

namespace fs = std::filesystem;

// The screens as the main window registers them.
struct Registered {
    Registered()
    {
        RegisterPondScreens(registry, m, prompt, files);
        RegisterStartScreens(registry, m, prompt, files);
    }
    std::set<std::string> names() const
    {
        const std::vector<std::string> all = registry.names();
        return {all.begin(), all.end()};
    }
    Model m;
    ScriptedPrompt prompt;
    ScriptedFileChooser files;
    ScreenRegistry registry;
};

TEST(ToolDirectory, EveryToolsScreensAreIndexedAndRegistered)
{
    Registered r;
    const std::set<std::string> registered = r.names();
    std::map<std::string, std::string> toolOfScreen;  // every screen listed, and the tool listing it
    for (const ToolEntry& t : ToolDirectory()) {
        EXPECT_TRUE(fs::is_directory(fs::path(KELVO_SOURCE_DIR) / t.folder)) << t.caption << ": " << t.folder;
        ASSERT_FALSE(t.screens.empty()) << t.caption;
        ASSERT_FALSE(t.chain.order.empty()) << t.caption;
        EXPECT_EQ(t.chain.jobKind, t.jobKind) << t.caption;
        EXPECT_TRUE(t.chain.tool) << t.caption;
        EXPECT_EQ(registered.count(t.chain.order.front()), 1u) << t.caption << ": its chain's start";
        for (const std::string& screen : t.screens) {
            const ScreenIndexEntry* e = FindScreenEntry(screen);
            ASSERT_NE(e, nullptr) << t.caption << ": " << screen << " is not in the screen index";
            EXPECT_TRUE(e->built) << t.caption << ": " << screen;
            EXPECT_EQ(registered.count(screen), 1u) << t.caption << ": " << screen << " is not registered";
            const auto [at, first] = toolOfScreen.emplace(screen, t.caption);
            EXPECT_TRUE(first) << screen << " is listed by " << at->second << " and " << t.caption;
        }
        EXPECT_EQ(FindToolOfJob(t.jobKind), &t) << t.caption << ": its JobKind is another tool's";
    }
    // and the other way round: every screen the index places in a tool's folder belongs to a tool
    for (const ScreenIndexEntry& e : ScreenIndex()) {
        if (e.folder.substr(0, 6) != "tools/") continue;
        EXPECT_EQ(toolOfScreen.count(std::string(e.name)), 1u) << e.name << " of " << e.folder << " is no tool's";
    }
    EXPECT_EQ(FindToolOfJob(kJobPondChain), nullptr);
    // the last-folder files of the two tools whose names live in their folders
    EXPECT_EQ(FindToolOfJob(kJobInfilSizingTool)->settingsFile, kLastDirInfilSizing);
    EXPECT_EQ(FindToolOfJob(kJobUnitInfiltration)->settingsFile, kLastDirUnitInfil);
}

// Every page procedure of the tools' reports, recording its name when called.
report::PageProcedures RecordingToolPages(std::vector<std::string>& called)
{
    report::PageProcedures P;
    const auto rec = [&called](const char* name) {
        return [&called, name](report::PagePrinter&) { called.emplace_back(name); };
    };
    P.PrintGuidelineCover = rec("GuidelineCover"), P.PrintGuidelinePond = rec("GuidelinePond");
    P.PrintKanbenCover = rec("KanbenCover"), P.PrintPondRequiredVolume = rec("PondRequiredVolume");
    P.PrintInfiltrationPondVolume = rec("InfiltrationPondVolume"), P.PrintMixedAreaVolume = rec("MixedAreaVolume");
    P.PrintCombinedReduction = rec("CombinedReduction");
    P.PrintTcToryu = rec("TcToryu"), P.PrintTcKraben = rec("TcKraben"), P.PrintTcRuciha = rec("TcRuciha");
    P.PrintTcDoken = rec("TcDoken"), P.PrintTcKadoya = rec("TcKadoya");
    P.PrintInletSection = rec("InletSection"), P.PrintSedimentSchedule = rec("SedimentSchedule");
    P.PrintSedimentRemoval = rec("SedimentRemoval"), P.PrintIntensityMerge = rec("IntensityMerge");
    P.PrintIntensityUnitConversion = rec("IntensityUnitConversion"), P.PrintTestInfiltration = rec("TestInfiltration");
    P.PrintSpillwayDesign = rec("SpillwayDesign"), P.PrintNonUniformFlow = rec("NonUniformFlow");
    P.PrintInfilSizing = rec("InfilSizing"), P.PrintUnitInfiltration = rec("UnitInfiltration");
    P.PrintProbRainCover = rec("ProbRainCover"), P.PrintProbRainResults = rec("ProbRainResults");
    return P;
}

TEST(ToolDirectory, EveryToolsPrintJobDrawsPagesThroughTheDispatcher)
{
    std::set<int16_t> printJobs;
    std::map<std::pair<int16_t, int16_t>, std::vector<std::string>> pagesOfJob;
    for (const ToolEntry& t : ToolDirectory()) {
        report::FixedPitchMetrics metrics;
        report::RecordingCanvas canvas{metrics};
        Model m;
        report::PagePrinter printer{canvas, m};
        m.LinesPerPage = 50;
        m.PrintJobKind = t.printJobKind;
        m.PrintJobSubKind = t.printJobSubKind;
        // the reports that choose their pages by the data: a method or formula of the tool's
        m.KanbenKind = 1;
        m.TocFormula = 1;
        m.SedimentMethod = 1, m.SedimentYears = 1;
        std::vector<std::string> called;
        NullProgress progress;
        report::PrintDispatch(printer, RecordingToolPages(called), report::kDispatchDraw, progress);
        EXPECT_FALSE(called.empty()) << t.caption << ": PrintJobKind " << t.printJobKind << " draws no page";
        printJobs.insert(t.printJobKind);
        pagesOfJob[{t.printJobKind, t.printJobSubKind}] = called;
    }
    // every tool report of the dispatcher (2..13) is some tool's, and two tools share a report only
    // where they share their print job (the spillway and the overflow weir share their page)
    EXPECT_EQ(printJobs, (std::set<int16_t>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(pagesOfJob.size(), ToolDirectory().size()) << "two tools print as one print job and sub kind";
}

TEST(ToolDirectory, TheToolsMenuShowsExactlyTheDirectorysTools)
{
    ScreenHarness h;
    Registered r;
    ScriptedFileChooser files;
    ScreenRegistry screens;
    menutest::FakeOutput output;
    menutest::FakeStarter starter{h.m};
    starter.screens = r.names();
    fixture::OneStageOfPonds(h.m);  // the summary reads the current pond
    h.m.PaperOrientation = kPaperPortrait;
    const report::PageProcedures pages;
    ZSonotaKeisanForm form(h.m, h.prompt, files, screens, pages, nullptr, &starter, &output);
    h.open(form);
    std::vector<std::string> shown;  // the tool buttons the window shows, in the directory's order
    for (const QPushButton* b : form.findChildren<QPushButton*>()) {
        const std::string name = b->objectName().toStdString();
        if (name.rfind("Command", 0) != 0 || name == "Command21" || name == "Command1") continue;  // "OK", "PDF出力"
        if (b->isVisible()) shown.push_back(name);
    }
    std::vector<std::string> listed;
    for (const ToolEntry& t : ToolDirectory()) {
        listed.push_back(t.button);
        const QPushButton& b = h.find<QPushButton>(t.button.c_str());
        EXPECT_EQ(b.text().toStdString(), t.caption) << t.button;
        EXPECT_EQ(b.toolTip().toStdString(), t.toolTip) << t.button;
        EXPECT_TRUE(b.isEnabled()) << t.button;
    }
    std::sort(shown.begin(), shown.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(shown, listed);
}

}  // namespace
}  // namespace kelvo::gui
