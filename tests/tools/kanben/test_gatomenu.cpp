// The simplified method's print step: "当初" and "ﾒﾆｭｰ" by JobKind and KanbenFromHfv, "次画面" with and
// without printing (the preview first, the graph pens, HeadingNumber), "前画面" by standard, kind
// and site, and a cover date that cannot be stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "chains/pondchains.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "tools/kanben/gatomenu.h"

namespace kelvo::gui {
namespace {

// load() alone settles which buttons show, and either condition is enough to hide them: the tools
// job hides both with KanbenFromHfv at 0, and the pond chain hides both only when it carries
// kReturnFromRoughVolume. Frame4 and Frame13 stay hidden in all three cases.
TEST(PrintStepMenu, FirstAndMenuHideForTheToolsMenuAndTheLevelTable)
{
    struct Case {
        int16_t job, hfv;
        bool shown;
    };
    for (const Case c : {Case{kJobKanbenTool, 0, false}, Case{kJobPondChain, kReturnFromRoughVolume, false},
                         Case{kJobPondChain, 0, true}}) {
        Model m;
        ScriptedPrompt prompt;
        m.JobKind = c.job;
        m.KanbenFromHfv = c.hfv;
        PrintStepMenu menu(m, prompt);
        menu.load();
        EXPECT_EQ(menu.state().shown("Command3"), c.shown) << c.job;
        EXPECT_EQ(menu.state().shown("Command4"), c.shown) << c.job;
        EXPECT_FALSE(menu.state().shown("Frame4"));
        EXPECT_FALSE(menu.state().shown("Frame13"));
    }
}

TEST(PrintStepMenu, NextPreviewsWhenPrintingThenGoesOnToTheSaveStep)
{
    for (const int print : {1, 2}) {
        Model m;
        ScriptedPrompt prompt;
        m.JobKind = kJobKanbenTool;
        // Starts away from 0, so the 0 expected after leaving shows that Next reset it, with or
        // without printing.
        m.HeadingNumber = 5;
        int previews = 0;
        // The job arrives as the callback's argument, so it is checked in here; the counter proves
        // afterwards that the callback ran once for print 1 and not at all for print 2.
        PrintStepMenu menu(m, prompt, [&previews](const ReportJob& job) {
            ++previews;
            EXPECT_EQ(job, (ReportJob{kPrintJobKanben, kPrintSubKanben}));  // the model holds no job
        });
        menu.load();
        menu.panel().chooseResultPrint(print);
        EXPECT_EQ(menu.state().text("Command21"), print == 1 ? "印刷" : "次画面");
        menu.panel().chooseColour(print);  // colour with printing, black and white without
        EXPECT_EQ(menu.leave(KanbenButton::Next), Route::next("fileout")) << print;
        EXPECT_EQ(previews, print == 1 ? 1 : 0);
        EXPECT_EQ(m.HeadingNumber, 0);
        EXPECT_EQ(m.PenColor(1), print == 1 ? 9 : 0);  // the colour set's first pen, else black
    }
}

TEST(PrintStepMenu, BackReturnsToTheCalculationScreenBeforeIt)
{
    struct Case {
        int16_t standard, kind, site;
        const char* screen;
    };
    // A standard of 1 outranks the rest: kind 3 at site 2 goes to Gkaninp2 with it and to
    // Gkanoffgraph without it. Under standard 0, site matters for kind 3, where site 1 gives
    // Gkaninp instead.
    const Case cases[] = {{1, 3, 2, "Gkaninp2"},    {0, 1, 1, "Gkaninp"},    {0, 2, 0, "Gkaninp"},
                          {0, 3, 2, "Gkanoffgraph"}, {0, 3, 1, "Gkaninp"},    {0, 4, 0, "Gteigenryo"},
                          {0, 5, 0, "Gkaninp"}};
    for (const Case& c : cases) {
        Model m;
        ScriptedPrompt prompt;
        m.KanbenStd = c.standard;
        m.KanbenKind = c.kind;
        m.KanbenSite = c.site;
        PrintStepMenu menu(m, prompt);
        menu.load();
        // target() gives the bare destination and leave() the full route with its direction; both
        // must name the same screen.
        EXPECT_EQ(menu.target(KanbenButton::Back), RouteTarget(c.screen)) << c.kind;
        EXPECT_EQ(menu.leave(KanbenButton::Back), Route::back(c.screen)) << c.kind;
    }
    Model m;
    ScriptedPrompt prompt;
    PrintStepMenu menu(m, prompt);
    menu.load();
    EXPECT_EQ(menu.leave(KanbenButton::First), Route::first("FileDialog"));
    EXPECT_EQ(menu.leave(KanbenButton::Menu), Route::menu());
}

TEST(PrintStepMenu, ACoverDateThatCannotBeStoredIsTold)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "kelvo_gatomenu_blocked";
    // Clears what an interrupted run left behind; a directory of this name would keep the stream
    // below from creating the file.
    std::filesystem::remove_all(dir);
    // The unnamed stream closes at the end of this statement, so the file is on disk before load()
    // runs.
    std::ofstream(dir.string()) << "x";  // a file where the data folder should be
    Model m;
    ScriptedPrompt prompt;
    m.DataFolder = dir.string();
    PrintStepMenu menu(m, prompt);
    menu.load();
    EXPECT_EQ(m.CoverDateFlag, 1);
    // The flag goes from 1 to 2 even though the save fails: the model keeps the choice and one
    // message reports the failure.
    menu.toggleCoverDate();
    EXPECT_EQ(m.CoverDateFlag, 2);
    ASSERT_EQ(prompt.texts(ScriptedPrompt::Kind::Message).size(), 1u);
    // rfind with position 0 matches only at the start, so the text after this sentence is left
    // open.
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message)[0].rfind("プリンター設定ファイルを保存できませんでした", 0), 0u);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kelvo::gui
