// The unit design infiltration tool walked from the tools menu through the registered screens:
// the menu's "単位設計浸透量" opens the screen, typed values are saved, "ﾌﾟﾚﾋﾞｭｰ" opens the preview
// of print job 12 over the screen, titled with the file saved, "ﾒﾆｭｰ" leaves back to the menu, whose
// pane then shows the same report and proposes the file's name for its PDF.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "report/canvas/pagecanvas.h"
#include "tests/tools/menu/menuwalk_fixture.h"
#include "tools/menu/menupreview.h"
#include "tools/unitinfil/usuisintani.h"

namespace kelvo::gui {
namespace {

// The texts of every page of `doc`, one after the other.
std::string DocumentText(const report::PageDocument& doc)
{
    std::string texts;
    for (const auto& page : doc.pages)
        for (const report::DrawOp& op : page)
            if (const auto* t = std::get_if<report::TextOp>(&op)) texts += t->text + "\n";
    return texts;
}

TEST(UnitInfilWalk, FromTheMenuThroughSaveAndPreviewAndBack)
{
    menutest::MenuWalk w("walk");
    Model& m = w.m;
    ZSonotaKeisanForm& menu = w.openMenu();
    ASSERT_TRUE(w.h.enabled("Command3"));

    ScreenHarness& drive = w.drive;
    int openings = 0;
    const std::vector<std::string> seen = w.walk("Command3", [&](QWidget&, const std::string& name) {
        if (name != kUnitInfilToolScreen) return;
        ++openings;
        drive.type("Text21", "0.6");
        drive.pressEnter();
        drive.type("Text18", "1");
        drive.pressEnter();
        drive.pressEnter();
        drive.type("Text19", "0.15");
        drive.pressEnter();
        drive.type("Text1", "0.36");
        drive.pressEnter();
        drive.click("Command13");  // saved
        drive.click("Command21");  // the preview over the screen
        drive.click("Command20");  // back to the menu
    });

    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), kUnitInfilToolScreen);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(w.faults, std::vector<std::string>{});
    EXPECT_EQ(w.previewJob, kPrintJobUnitInfiltration);
    EXPECT_GT(w.previewPages, 0);
    EXPECT_TRUE(std::filesystem::exists(m.DataFolder + "/walk.usi"));
    // The preview and the menu's PDF出力 name the file saved.
    EXPECT_EQ(w.previewTitle, "【データファイル名】walk.usi");
    EXPECT_EQ(MenuPdfDialog(m).fileName, "walk.pdf");
    EXPECT_EQ(MenuPdfDialog(m).folder, m.DataFolder + "/");
    EXPECT_GT(m.TaniQo(1, 1), 0.0f);
    EXPECT_EQ(m.DataChanged, 0);
    // The menu's pane shows the tool's report, print job 12, with the pages the preview had.
    EXPECT_EQ(m.PrintJobKind, kPrintJobUnitInfiltration);
    EXPECT_EQ(menu.pagePreview().pageCount(), w.previewPages);
    const std::string shown = DocumentText(menu.pagePreview().document());
    EXPECT_NE(shown.find("単位設計浸透量の計算"), std::string::npos) << shown;
    EXPECT_EQ(w.h.messages(), std::vector<std::string>{});
    EXPECT_EQ(w.h.layoutFaults(), std::vector<std::string>{});
}

}  // namespace
}  // namespace kelvo::gui
