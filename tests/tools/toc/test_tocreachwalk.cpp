// The reach screens walked through the registered screens: from a pond's basin screen
// ("洪水到達時間計算") through the formula choice to the velocity / Kraven or the Rziha screen, the
// reaches typed into the grid, "計算実行", back by "戻る" (result print off), and the basin screen
// showing and taking over the concentration time as the pond's arrival time.
#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/chain/pondscreens.h"
#include "chains/pondchains.h"
#include "gui/flexgrid.h"
#include "tests/app/chain/chainwalk_fixture.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tools/toc/tocframe.h"

namespace kelvo::gui {
namespace {

struct Walk {
    const char* name;
    const char* option;  // the formula on the formula choice
    std::string screen;
    std::vector<std::vector<const char*>> reaches;  // typed cells of each reach
    const char* t;       // Label19
    const char* label;   // the basin screen's Label34(1)
    float arrival;
};

// Velocity: 300 / 1.5 / 60 = 3.3 + t1 5 = 8.3. Kraven: 1000 m with H 5 -> 3.0 m/s, 5.6 + 5 = 10.6.
// Rziha: (1000, 10, natural) 13.2 + (500, 5, urbanised) 1.8 + 5 = 20.0.
const Walk kWalks[] = {
    {"velocity", "Option1", kTocVelocityScreen, {{"300", "1.5"}}, "  8.3", "  8.3(分)", 8},
    {"kraven", "Option2", kTocVelocityScreen, {{"1000", "5"}}, " 10.6", " 10.6(分)", 11},
    {"rziha", "Option3", kTocRzihaScreen, {{"1000", "10", "1"}, {"500", "5", "2"}}, " 20.0", " 20.0(分)", 20},
};

class TocReachWalk : public ::testing::TestWithParam<Walk> {};

TEST_P(TocReachWalk, FromTheBasinScreenAndBackTheArrivalTimeTakenOver)
{
    const Walk& w = GetParam();
    fixture::TempFolder folder;
    Model m;
    fixture::SetNetworkSettings(m, 10.0f, 1);
    fixture::SizeNetwork(m, {1}, folder.root(), 10.0f);
    fixture::FillDesignPond(m, 1, 1, {});
    m.DataFolder = folder.root() + "data";
    m.InputCaptionHead = "厳密解法データ入力";
    m.CurStage = m.CurPond = m.SelStage = m.SelPond = 1;
    m.PrintJobKind = kPrintJobMainReport;
    m.GuidelineInfiltration = 1;
    m.ArrivalTime(1, 1) = 0;

    chainwalk::PondChainWalk walk(m);
    walk.standIn(kDesignTypeScreen, Route::menu());
    std::string label;
    walk.steps[kBasinScreen] = [&label](ScreenHarness& h, int visit) {
        if (visit == 1) {
            h.click("Command3");  // 洪水到達時間計算
            return;
        }
        EXPECT_TRUE(h.shown("Label34_1"));
        label = h.text("Label34_1");
        h.click("Command20");
    };
    walk.steps[kTocToolScreen] = [&w](ScreenHarness& h, int) {
        h.click(w.option);
        h.click("Command21");
    };
    walk.steps[w.screen] = [&w](ScreenHarness& h, int) {
        EXPECT_EQ(h.text("Label19"), "");  // an empty table: nothing calculated, nothing said
        EXPECT_TRUE(h.messages().empty());
        h.type("Text1", "5");
        h.pressEnter();
        auto& fa = h.find<FlexGrid>("fa");
        for (size_t r = 0; r < w.reaches.size(); ++r)
            for (size_t c = 0; c < w.reaches[r].size(); ++c)
                TypeCell(h, fa, static_cast<int>(r), static_cast<int>(c) + 1, w.reaches[r][c]);
        h.click("Command2");
        EXPECT_EQ(h.text("Label19"), w.t);
        h.click("Option2");  // no print
        EXPECT_EQ(h.text("Command21"), "戻る");
        h.click("Command21");
    };
    walk.run(Chain{{kBasinScreen}, kJobPondChain, false});

    EXPECT_EQ(walk.seen(), (std::vector<std::string>{kBasinScreen, kTocToolScreen, w.screen, kBasinScreen}));
    EXPECT_EQ(walk.faults(), std::vector<std::string>{});
    EXPECT_EQ(walk.messages(), std::vector<std::string>{});
    EXPECT_EQ(label, w.label);
    EXPECT_EQ(m.ArrivalTime(1, 1), w.arrival);
    EXPECT_EQ(m.ReturnContext, 0);
}

INSTANTIATE_TEST_SUITE_P(Methods, TocReachWalk, ::testing::ValuesIn(kWalks),
                         [](const ::testing::TestParamInfo<Walk>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace kelvo::gui
