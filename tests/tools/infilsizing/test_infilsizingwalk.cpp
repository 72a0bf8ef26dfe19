// The sizing tool walked from the tools menu through the registered screens: the menu's
// "浸透施設規模決定(簡便法)" opens the screen, typed cells show the save frame, "次画面" asks
// about the unsaved data and saves the file after Yes, then shows the report (print job 11) in the
// preview window titled with that file and, once it is closed, leaves back to the menu, whose pane
// then shows the tool's report and proposes the file's name for its PDF.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gui/flexgrid.h"
#include "tests/tools/menu/menuwalk_fixture.h"
#include "tools/menu/menupreview.h"
#include "tools/infilsizing/usuisinkanben.h"

namespace kelvo::gui {
namespace {

TEST(InfilSizingWalk, FromTheMenuThroughTheSaveFrameAndThePreviewAndBack)
{
    menutest::MenuWalk w("walk");
    Model& m = w.m;
    m.KanbnTarget = 1;
    ZSonotaKeisanForm& menu = w.openMenu();
    ASSERT_TRUE(w.h.enabled("Command2"));

    ScreenHarness& drive = w.drive;
    const std::vector<std::string> seen = w.walk("Command2", [&](QWidget&, const std::string& name) {
        if (name != kInfilSizingToolScreen) return;
        auto& grid = drive.find<FlexGrid>(kSizingGrid);
        TypeCell(drive, grid, kSizingHeadRows, 3, "3");
        TypeCell(drive, grid, kSizingHeadRows, 6, "1000");
        TypeCell(drive, grid, kSizingHeadRows, 9, "0.1");
        EXPECT_TRUE(drive.shown(kSizingSaveFrame));  // unsaved
        w.h.answerNext(true);
        drive.click(kSizingNextButton);  // Yes to the question: saved, the preview, then back to the menu
    });

    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), kInfilSizingToolScreen);
    EXPECT_EQ(w.faults, std::vector<std::string>{});
    EXPECT_EQ(w.previewJob, kPrintJobInfilSizing);
    EXPECT_GT(w.previewPages, 0);
    EXPECT_TRUE(std::filesystem::exists(m.DataFolder + "/walk.ukn"));
    // The preview and the menu's PDF出力 name the file saved.
    EXPECT_EQ(w.previewTitle, "【データファイル名】walk.ukn");
    EXPECT_EQ(MenuPdfDialog(m).fileName, "walk.pdf");
    EXPECT_EQ(MenuPdfDialog(m).folder, m.DataFolder + "/");
    EXPECT_DOUBLE_EQ(m.KanbnIntensity, 3.333);  // 100 m3/hr over 3 ha
    EXPECT_EQ(m.DataChanged, 0);
    EXPECT_EQ(w.h.messages(), std::vector<std::string>{});
    EXPECT_GT(menu.pagePreview().pageCount(), 0);
    EXPECT_EQ(w.h.layoutFaults(), std::vector<std::string>{});
}

// With nothing entered there is no result: "次画面" says what is missing and stays, and the menu,
// reached by "ﾒﾆｭｰ", prints no page of zeros ("0.000/(0.0000×10)=0.000(mm/hr)≧0.000 ＯＫ").
TEST(InfilSizingWalk, NothingEnteredIsRefusedAndTheMenuPrintsNoPage)
{
    menutest::MenuWalk w("empty");
    ZSonotaKeisanForm& menu = w.openMenu();
    ScreenHarness& drive = w.drive;
    const std::vector<std::string> seen = w.walk("Command2", [&](QWidget&, const std::string& name) {
        if (name != kInfilSizingToolScreen) return;
        EXPECT_EQ(drive.text(kSizingResultLabel), "");
        drive.click(kSizingNextButton);
        EXPECT_TRUE(drive.shown(kSizingGrid)) << "the screen stays";
        drive.click(kSizingMenuButton);
    });
    ASSERT_FALSE(seen.empty());
    const std::vector<std::string> said = w.h.messages();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said.front().find("流域面積(S)"), std::string::npos) << said.front();
    EXPECT_EQ(w.previewJob, 0);
    EXPECT_EQ(menu.pagePreview().pageCount(), 0);
    EXPECT_EQ(w.faults, std::vector<std::string>{});
}

}  // namespace
}  // namespace kelvo::gui
