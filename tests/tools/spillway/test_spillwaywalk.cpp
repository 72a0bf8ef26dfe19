// The spillway and overflow-weir tools walked from the tools menu through the registered screens:
// "洪水吐" calculates on activation and "印刷" (the report left to the menu) closes it; the menu
// draws the report in its pane and lists L, H and S of the adopted candidate. Then "越流堰" on the
// same inputs opens with its own μ and designs its own width, listed under its own button beside the
// spillway's. Then "越流堰" with inputs that fit no width: closing hands on none and only the weir's
// lines go.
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
    // Q = 0.9 × 100 × 10 / 360 = 2.5 and Qd = 1.8436 × 2.5 = 4.609 m3/s, Ho = 101 - 100 - 0.6 = 0.4 m.
    m.SpillRainFactor = 1.0f, m.SpillQFactor = 1.8436f, m.SpillFreeboard = 0.6f;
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
        shown.push_back(drive.text("Text9") + " " + drive.text(name == "Kouzibaki" ? "Label22" : "Label10"));
        drive.click("Command21");                // 印刷: stored, back to the menu
        if (screen.isVisible()) screen.close();  // a screen that stayed fails the test below
    });
    walker.start();
    h.click("Command14");
    walker.stop();

    // The spillway (C 1.8 by default): Lo = 4.609 / (0.4^1.5 × 1.8) = 10.12, so L = 11 with
    // H = (4.609 / (1.8 × 11))^(2/3) = 0.378.
    EXPECT_EQ(walker.seen(), std::vector<std::string>{"Kouzibaki"});
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_EQ(shown, std::vector<std::string>{" 1.800  11.0"});
    EXPECT_EQ(m.PrintJobKind, 8);
    EXPECT_EQ(m.SpillwayL, 11.0f);
    EXPECT_EQ(h.text("Label11_7"), "L=11.0m");
    EXPECT_EQ(h.text("Label11_8"), "H=0.38m");
    EXPECT_EQ(h.text("Label11_9"), "S=0.62m");
    EXPECT_EQ(m.SpillAdoptedRow, 11);
    EXPECT_GT(menu.pagePreview().pageCount(), 0);

    // The weir on the same inputs opens with its own μ 0.35: Q = μ L Ho √(2g Ho) gives
    // Lo = 4.609 / (0.35 × 0.4 × √7.84) = 11.758, so L = 12 with
    // H = ((4.609 / (0.35 × 12))² / 19.6)^(1/3) = 0.3946, kept as 0.395 and listed to two decimals as
    // the tool's second diagram shows it (0.40), and S = 1 - 0.395. The spillway's lines stay.
    walker.start();
    h.click("Command4");
    walker.stop();
    EXPECT_EQ(walker.seen(), (std::vector<std::string>{"Kouzibaki", "EtsuryuZeki"}));
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_EQ(shown, (std::vector<std::string>{" 1.800  11.0", " 0.350  11.758"}));
    EXPECT_EQ(m.PrintJobKind, 13);
    EXPECT_EQ(m.SpillCrestCoef, 1.8f);
    EXPECT_EQ(m.SpillWeirMu, 0.35f);
    EXPECT_EQ(m.SpillWeirL, 12.0f);
    EXPECT_EQ(m.SpillwayL, 11.0f);
    const std::vector<std::string> both{"L=11.0m", "H=0.38m", "S=0.62m", "L=12.0m", "H=0.40m", "S=0.61m"};
    const auto listed = [&] {
        std::vector<std::string> texts;
        for (const int i : {7, 8, 9, 11, 12, 13}) texts.push_back(h.text("Label11_" + std::to_string(i)));
        return texts;
    };
    EXPECT_EQ(listed(), both);
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});  // each line within its button's width

    // The weir with Qd 4.609 × 6 / 1.8436 = 15.0 and Ho 0.1: L0 = 15 / (0.1 × √1.96 × 0.35) = 306,
    // no width fits; only the weir's lines go.
    m.SpillTopLevel = 100.7f, m.SpillQFactor = 6.0f;
    walker.start();
    h.click("Command4");
    walker.stop();
    EXPECT_EQ(walker.seen(), (std::vector<std::string>{"Kouzibaki", "EtsuryuZeki", "EtsuryuZeki"}));
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_EQ(m.SpillCurvePoint, 0);
    EXPECT_EQ(m.SpillWeirL, 0.0f);
    EXPECT_EQ(m.SpillwayL, 11.0f);
    EXPECT_EQ(listed(), (std::vector<std::string>{"L=11.0m", "H=0.38m", "S=0.62m", "", "", ""}));
    EXPECT_EQ(m.SpillAdoptedRow, 0);
    EXPECT_EQ(h.messages(), std::vector<std::string>{});
    EXPECT_EQ(drive.messages(), std::vector<std::string>{});
    h.click("Command21");
}

}  // namespace
}  // namespace kelvo::gui
