// The spillway and overflow-weir tools walked from the tools menu through the registered screens:
// "洪水吐" calculates on activation and "印刷" (the report left to the menu) closes it; the menu
// draws the report in its pane and lists L, H and S of the adopted candidate. Then "越流堰" with
// inputs that fit no width: closing hands on none and the summary lists none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/chain/pondscreens.h"
#include "core/seams/filechooser.h"
#include "gui/print/pagepreview.h"
#include "report/pages/reportpages.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tests/tools/menu/menu_fixture.h"
#include "tools/menu/zsonotakeisanform.h"

namespace kelvo::gui {
namespace {

TEST(SpillwayMenuWalk, FromTheMenuToPrintAndBackTheAdoptedWidthListed)
{
    fixture::TempFolder folder;
    ScreenHarness h;
    Model& m = h.m;
    fixture::OneStageOfPonds(m);
    m.CurStage = m.CurPond = 1;
    m.DataFolder = folder / "data";
    m.FormulaBFormat = "####0.000";
    m.PaperOrientation = kPaperPortrait;
    m.ResultPrintOn = 1;
    m.PageNumberOn = 1;
    m.PreviewScale = 2;  // the tool leaves its report to the menu
    m.SpillBasinArea = 10, m.SpillRunoffCoef = 0.9f, m.SpillArrivalTime = 10;
    m.SpillRainA = 5000, m.SpillRainB = 40, m.SpillRainN = 1, m.SpillRainM = 1;
    m.SpillRainFactor = 1.0f, m.SpillQFactor = 1.2f, m.SpillWeirCoef = 1.8f, m.SpillFreeboard = 0.6f;
    m.SpillTopLevel = 101.0f, m.SpillCrestLevel = 100.0f;
    ScriptedFileChooser files;
    ScreenRegistry screens;
    RegisterPondScreens(screens, m, h.prompt, files);
    menutest::FakeOutput output;
    ZSonotaKeisanForm menu(m, h.prompt, files, screens, report::ReportPages(), nullptr, nullptr, &output);
    h.open(menu);
    ASSERT_TRUE(h.enabled("Command14"));
    ASSERT_TRUE(h.enabled("Command4"));

    ScreenHarness drive;
    std::vector<std::string> faults;
    std::vector<std::string> shown;
    ChainWalker walker([&](QWidget& screen, const std::string& name) {
        drive.open(screen);
        ScreenHarness::settle();
        for (const std::string& f : drive.layoutFaults()) faults.push_back(name + ": " + f);
        shown.push_back(drive.text(name == "Kouzibaki" ? "Label22" : "Label10"));
        drive.click("Command21");                // 印刷: stored, back to the menu
        if (screen.isVisible()) screen.close();  // a screen that stayed fails the test below
    });
    walker.start();
    h.click("Command14");
    walker.stop();

    EXPECT_EQ(walker.seen(), std::vector<std::string>{"Kouzibaki"});
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_EQ(shown, std::vector<std::string>{"  7.0"});
    EXPECT_EQ(m.PrintJobKind, 8);
    EXPECT_EQ(m.SpillwayL, 7.0f);
    EXPECT_EQ(h.text("Label11_7"), "L=7.0m");
    EXPECT_EQ(h.text("Label11_8"), "H=0.38m");
    EXPECT_EQ(h.text("Label11_9"), "S=0.62m");
    EXPECT_EQ(m.SpillAdoptedRow, 7);
    EXPECT_GT(menu.pagePreview().pageCount(), 0);

    // The weir (μ = C = 1.8, shared) with Qd 15 and Ho 0.1: L0 = 15 / (0.1 × √1.96 × 1.8) = 59.5,
    // no width fits.
    m.SpillTopLevel = 100.7f, m.SpillQFactor = 6.0f;
    walker.start();
    h.click("Command4");
    walker.stop();
    EXPECT_EQ(walker.seen(), (std::vector<std::string>{"Kouzibaki", "EtsuryuZeki"}));
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_EQ(m.SpillCurvePoint, 0);
    EXPECT_EQ(m.SpillwayL, 0.0f);
    EXPECT_EQ(h.text("Label11_7"), "");
    EXPECT_EQ(h.text("Label11_8"), "");
    EXPECT_EQ(h.text("Label11_9"), "");
    EXPECT_EQ(m.SpillAdoptedRow, 0);
    EXPECT_EQ(h.messages(), std::vector<std::string>{});
    EXPECT_EQ(drive.messages(), std::vector<std::string>{});
    h.click("Command21");
}

}  // namespace
}  // namespace kelvo::gui
