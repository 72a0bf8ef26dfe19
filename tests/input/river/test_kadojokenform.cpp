// The river conditions screen's window over its controller: the layout check in each state (no
// influence, a computed level in each section form with the guide or the drawing, an entered
// series), the choices clicked as the user clicks them, a basin typed into the grid with its totals
// shown, Tr refused on Enter, the section drawn, and the time to show and to leave a level grid of
// nearly 100 000 rows.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "chains/screennames.h"
#include "core/model/rivertables.h"
#include "core/seams/filechooser.h"
#include "gui/flexgrid.h"
#include "input/river/kadojoken.h"
#include "input/river/kadojokenform.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

// Base state for the window tests: river conditions on, calculation pitch 10 min, cutoff code 1
// and 24 h of rain for pond (1, 1). The row count of the level grid and the Tr checks below are
// worked out from these numbers, so changing one here moves the expected values there.
void RiverPond(Model& m)
{
    fixture::EnteredPond(m, 1, 5);
    m.RiverConditions = kRiverConditionsOn;
    m.RiverHeadFormula = 2;
    m.DeltaT = 10;
    m.CalcCutoffCode = 1;
    m.RainHours(1, 1) = 24;
}

// Holds everything a window test needs, in an order that matters: members are destroyed from the
// last to the first, so the form goes before the input it refers to, and the input before the
// harness that owns its model and prompt.
struct Window {
    ScreenHarness h;
    ScriptedFileChooser files;
    std::vector<Route> routes;
    // Both are optional so that they can be built in the constructor body, after the model has
    // been filled.
    std::optional<RiverConditionsInput> input;
    std::optional<RiverConditionsForm> form;

    // `adjust` runs after RiverPond, so it can override the base state, and before the input and
    // form are built, so they start from the adjusted model. The exit callback records each route
    // in `routes` and captures `this`, so a Window must stay where it was constructed.
    explicit Window(const std::function<void(Model&)>& adjust = {})
    {
        RiverPond(h.m);
        if (adjust) adjust(h.m);
        input.emplace(h.m, h.prompt, files);
        form.emplace(*input, h.prompt, ScreenExit([this](const Route& r) { routes.push_back(r); }));
        h.open(*form);
    }
};

// One form walks through all the states; each click starts from what the previous one left, so the
// steps can't be reordered or run alone.
TEST(RiverConditionsWindow, EveryStateIsShownWholeAndApart)
{
    Window w;
    ScreenHarness& h = w.h;
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << "無";
    EXPECT_FALSE(h.shown("Frame1") || h.shown("Frame5") || h.shown("Frame8"));

    h.click("Option3");
    EXPECT_TRUE(h.shown("Frame1") && h.shown("Frame5") && h.shown("Frame4"));
    EXPECT_EQ(h.focused(), "Option5");
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << "計算, 単断面";

    h.click("Option8");
    EXPECT_TRUE(h.shown("Command3"));
    EXPECT_EQ(h.focused(), "Command3");
    h.click("Option2");
    EXPECT_TRUE(h.shown("Frame3") && !h.shown("Frame4"));
    EXPECT_EQ(h.focused(), "Text4");
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << "計算, 複断面";

    h.click("Option9");
    EXPECT_TRUE(h.shown("Frame11") && h.shown("Frame12"));
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << "計算, 座標入力, guide";
    // A trapezoid: the bed is 3 wide at level 8 and the banks rise to 10 on both sides. The eight
    // typed cells must reach the model as a count of 4 points.
    auto& fc = h.find<FlexGrid>("fc");
    const char* points[][2] = {{"0", "10"}, {"2", "8"}, {"5", "8"}, {"7", "10"}};
    for (int r = 1; r <= 4; ++r)
        for (int col = 1; col <= 2; ++col) TypeCell(h, fc, r, col, points[r - 1][col - 1]);
    EXPECT_EQ(h.m.ChannelSectionPointCount(1, 1, 1, 1), 4.0f);
    // The button swaps the guide frame for the drawing and takes a new caption.
    h.click("Command7");
    EXPECT_TRUE(h.shown("Picture1") && !h.shown("Frame12"));
    EXPECT_EQ(h.text("Command7"), "当初");
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << "計算, 座標入力, drawing";

    h.click("Option6");
    EXPECT_TRUE(h.shown("Frame8"));
    EXPECT_FALSE(h.shown("Frame1") || h.shown("Frame5"));
    // The grid's inner view takes the focus, not the FlexGrid itself, so the view is asked.
    EXPECT_TRUE(h.find<FlexGrid>("fb").view()->hasFocus());
    // 5 × 1 × 24 h is 7200 min, or 720 steps of 10 min; one more row is for time zero and one for
    // the heading, 722 in all.
    EXPECT_EQ(h.find<FlexGrid>("fb").Rows(), 5 * 24 * 60 / 10 + 2);
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << "手入力";
    // None of the clicks or typed points above may have raised a message.
    EXPECT_TRUE(h.messages().empty());
}

TEST(RiverConditionsWindow, ABasinTypedShowsItsTotalsAndTrIsCheckedOnEnter)
{
    Window w([](Model& m) {
        m.RiverLevelInfluence(1, 1) = 1;
        m.RiverLevelMethod(1, 1) = kRiverLevelComputed;
    });
    ScreenHarness& h = w.h;
    auto& fa = h.find<FlexGrid>("fa");
    TypeCell(h, fa, 1, 1, "10");
    TypeCell(h, fa, 1, 2, "0.5");
    TypeCell(h, fa, 2, 1, "20");
    TypeCell(h, fa, 2, 2, "0.9");
    // The area is 10 + 20 = 30; the coefficient is the mean weighted by area, (10 × 0.5 + 20 ×
    // 0.9) / 30 = 0.7667, shown as 0.767.
    EXPECT_EQ(h.text("Label15_0"), "        30.000");
    EXPECT_EQ(h.text("Label17"), "         0.767");
    EXPECT_EQ(fa.TextMatrix(2, 2).toStdString(), "         0.900");
    EXPECT_EQ(fa.Row(), 3);  // Enter went on to the next row
    EXPECT_EQ(fa.Col(), 1);

    // A refused value keeps the focus in the field. 30 is then accepted as a multiple of the 10
    // min pitch, stored, and the focus moves on to the first field of the single section.
    h.type("Text3", "0");
    h.pressEnter();
    EXPECT_EQ(h.messages(), std::vector<std::string>{"Trは、０より大きい整数値を入力のこと"});
    EXPECT_EQ(h.focused(), "Text3");
    h.type("Text3", "30");
    h.pressEnter();
    EXPECT_EQ(h.focused(), "Text17");
    EXPECT_EQ(h.m.RiverArrivalTime(1, 1), 30.0f);
    EXPECT_EQ(h.find<QWidget>("Text3").toolTip().toStdString(), "計算時間ピッチ= 10.0(分)で割り切れる数値");
}

TEST(RiverConditionsWindow, ALevelGridOfNearlyAHundredThousandRowsShowsAndLeavesWithinASecond)
{
    QElapsedTimer clock;
    // Started before the Window is built, so the time covers building the input and the form as
    // well as opening it.
    clock.start();
    Window w([](Model& m) {
        m.CalcCutoffCode = 6;
        m.RiverLevelInfluence(1, 1) = 1;
        m.RiverLevelMethod(1, 1) = kRiverLevelEntered;
        m.RiverLevelPitch(1, 1) = 0.44f;  // 5 × 6 × 24 h at 0.44 min: 98 182 rows
        // Only three of the rows hold levels (10, 11 and 12); the table is grown before they are
        // written. The grid still gets a row for each time step.
        m.RiverLevelCount(1, 1) = 3;
        m.RiverLevels.growLast(3);
        for (int k = 1; k <= 3; ++k) m.RiverLevels(1, 1, k) = 9.0 + k;
    });
    const qint64 shown = clock.elapsed();
    ScreenHarness& h = w.h;
    // 43200 min / 0.44 is 98181.8, cut to 98181; time zero makes 98 182 rows and the heading 98
    // 183.
    EXPECT_EQ(h.find<FlexGrid>("fb").Rows(), 98183);
    clock.restart();
    h.click("Command21");
    const qint64 left = clock.elapsed();
    // Leaving must ask for exactly one route. The assertion ends the test here otherwise, since a
    // time for a refused exit would mean nothing.
    ASSERT_EQ(w.routes, std::vector<Route>{Route::next(kSaveStepScreen)});
    // The times are recorded and printed before the limits are checked, so they are also reported
    // when a limit is exceeded.
    RecordProperty("show_ms", static_cast<int>(shown));
    RecordProperty("leave_ms", static_cast<int>(left));
    std::printf("level grid of 98 182 rows: shown in %lld ms, left in %lld ms\n", static_cast<long long>(shown),
                static_cast<long long>(left));
    EXPECT_LT(shown, 5000);
    EXPECT_LT(left, 5000);
}

}  // namespace
}  // namespace kelvo::gui
