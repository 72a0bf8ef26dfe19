// The inlet-section tool walked from a pond's outlet sheet through the registered screens: the
// sheet's "呑口断面概略計算" hands the pond's values over, the tool calculates on activation, its
// "戻る" leads back to the sheet, which shows the section (縦/横 for a rectangle, φ for a circle).
#include <QDialog>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chains/pondchains.h"
#include "core/format/formatr.h"
#include "tests/app/chain/chainwalk_fixture.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tools/inlet/oorfis.h"

namespace kelvo::gui {
namespace {

// Pond (1, 1) of a one-stage network on its outlet sheet in the pond chain.
void SheetPond(Model& m, const std::string& folder)
{
    fixture::SetNetworkSettings(m, 10.0f, 1);
    fixture::SizeNetwork(m, {1}, folder, 10.0f);
    fixture::FillDesignPond(m, 1, 1, {});
    m.DataFolder = folder + "data";
    m.InputCaptionHead = "厳密解法データ入力";
    m.CurStage = m.CurPond = m.SelStage = m.SelPond = 1;
    m.JobKind = kJobPondChain;
    m.PrintJobKind = kPrintJobMainReport;
    m.GuidelineInfiltration = 1;
    m.ResultPrintOn = 2;  // no report on the way back
}

// The three outlet sheets that call the tool: the simple sheet, the detailed sheet of a single-tank
// pond, the regulating pond's sheet of a two-tank pond.
enum class Sheet { Simple, Detailed, TwoTank };
struct WalkCase {
    Sheet sheet;
    bool circle;
};

class InletSheetWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(InletSheetWalk, FromTheOutletSheetToTheToolAndBackTheSectionShown)
{
    const bool circle = GetParam().circle;
    const Sheet kind = GetParam().sheet;
    fixture::TempFolder folder;
    Model m;
    SheetPond(m, folder.root());
    std::string sheet = kOutletSheetScreen;
    if (kind != Sheet::Simple) {
        m.GuidelineInfiltration = 0;
        sheet = kOutletInfilSheetScreen;
    }
    if (kind == Sheet::TwoTank) {
        fixture::MakeTwoTankPond(m, 1, 1);
        sheet = kTankRegulatingSheetScreen;
    }
    for (int c = 1; c <= 2; ++c) m.OutletShape(1, 1, 1, c) = circle ? kOutletCircOrifice : kOutletRectOrifice;
    chainwalk::PondChainWalk walk(m);
    walk.standIn(kLevelTableScreen, Route::menu());
    walk.standIn(kTwoTankLevelsScreen, Route::menu());
    std::string vertical, horizontal;
    bool horizontalShown = true;
    walk.steps[sheet] = [&](ScreenHarness& h, int visit) {
        if (visit == 1) {
            h.click("Command3");  // 呑口断面概略計算
            return;
        }
        EXPECT_TRUE(h.shown("Label34"));
        vertical = h.text("Label34");
        horizontalShown = h.shown("Label36");
        horizontal = h.text("Label36");
        h.click("Command21");  // on to the level tables, which end the walk
    };
    double height = 0, width = -1;
    walk.steps[kInletToolScreen] = [&](ScreenHarness& h, int) {
        // the pond's values handed over, the section calculated on activation
        EXPECT_EQ(m.InletHHL, m.OutletSill(1, 1, 11));
        EXPECT_EQ(m.InletHL, m.OutletSill(1, 1, 1));
        EXPECT_EQ(m.InletSectionShape, circle ? 2 : 1);
        EXPECT_NE(h.text("Label19_2"), "");
        height = m.InletHeight;
        width = m.InletWidth;
        EXPECT_EQ(h.text("Command20"), "戻る");
        EXPECT_FALSE(h.shown("Command21"));  // no print: the storing button is hidden
        h.click("Command20");
    };
    walk.run(Chain{{sheet}, kJobPondChain, false});

    EXPECT_EQ(walk.seen(), (std::vector<std::string>{sheet, kInletToolScreen, sheet}));
    EXPECT_EQ(walk.faults(), std::vector<std::string>{});
    EXPECT_EQ(walk.messages(), std::vector<std::string>{});
    ASSERT_GT(height, 0);
    if (circle) {
        EXPECT_EQ(width, 0);
        EXPECT_EQ(vertical, "φ" + FormatR(height, "##0.000"));
        EXPECT_FALSE(horizontalShown);
    } else {
        EXPECT_GT(width, 0);
        const char* mask = kind == Sheet::TwoTank ? "##0.000" : "#0.000";
        EXPECT_EQ(vertical, "縦" + FormatR(height, mask));
        EXPECT_EQ(horizontal, "横" + FormatR(width, mask));
    }
    EXPECT_EQ(m.ReturnContext, 0);
}

std::string CaseName(const ::testing::TestParamInfo<WalkCase>& info)
{
    static const char* const kSheets[] = {"Simple", "Detailed", "TwoTank"};
    return std::string(kSheets[static_cast<int>(info.param.sheet)]) + (info.param.circle ? "Circle" : "Rectangle");
}

INSTANTIATE_TEST_SUITE_P(SheetsAndShapes, InletSheetWalk,
                         ::testing::Values(WalkCase{Sheet::Simple, false}, WalkCase{Sheet::Simple, true},
                                           WalkCase{Sheet::Detailed, false}, WalkCase{Sheet::Detailed, true},
                                           WalkCase{Sheet::TwoTank, false}, WalkCase{Sheet::TwoTank, true}),
                         CaseName);

}  // namespace
}  // namespace kelvo::gui
