// The window of the river basin's recorded rainfall: the layout in the free and the fixed-pitch
// modes and with a filled table, the dates, times and pitch typed into their fields, rain typed
// into the table, a row inserted, "戻る" refusing a pitch that Enter refuses, and "Cancel".
#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/flexgrid.h"
#include "input/river/kadojisekiform.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

// Pond (1, 1): Δt 10, the pond's arrival time t 20.
void RiverPond(Model& m)
{
    fixture::OneStageOfPonds(m, 1);
    m.MieRainPattern = kMiePatternNotUsed;
    m.DeltaT = 10;
    m.ArrivalTime(1, 1) = 20;
    // A pitch has to divide both Δt 10 and t 20. 10 does, so a test meets the pitch message only
    // after typing another value.
    m.RiverJisekiPitch(1, 1) = 10;
    m.InputCaption = "調整池 1-1";
}

const std::string kPitchMessage = "入力時間ピッチは\r\n計算時間ピッチ(Δt)かつ洪水到達時間(t)で\r\n割切れる値を入力のこと";

TEST(RiverRecordedRainWindow, DatesTimesPitchAndRainTypedAndBackCloses)
{
    ScreenHarness h;
    RiverPond(h.m);
    // Declared before the form built on it, so it is destroyed after the form.
    RiverRecordedRain rain(h.m, h.prompt);
    RiverRecordedRainForm form(rain, h.prompt);
    h.open(form);
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    EXPECT_EQ(form.windowTitle().toStdString(), "調整池 1-1");
    EXPECT_EQ(h.text("Label10"), "計算時間ﾋﾟｯﾁ Δt=10.0(分)､洪水到達時間t=20(分)で割切れる値");
    // Each Enter completes the text and moves the focus on: start date, start time, end date, end
    // time, pitch, then the table. The short forms typed here are stored padded, 9:25 as 09:25.
    h.type("Text2", "1987.2.11");
    h.pressEnter();
    EXPECT_EQ(h.focused(), "Text4");
    h.type("Text4", "13:15");
    h.pressEnter();
    EXPECT_EQ(h.focused(), "Text3");
    h.type("Text3", "1987.2.12");
    h.pressEnter();
    h.type("Text5", "9:25");
    h.pressEnter();
    EXPECT_EQ(h.focused(), "Text6");
    h.type("Text6", "10");
    h.pressEnter();
    auto& grid = h.find<FlexGrid>("fa");
    // The focus may sit on the grid itself or on a child widget inside it, so both are accepted.
    EXPECT_TRUE(grid.hasFocus() || grid.isAncestorOf(QApplication::focusWidget())) << h.focused();
    EXPECT_EQ(h.m.RiverRecRainStartDate(1, 1), "1987.02.11");
    EXPECT_EQ(h.m.RiverRecRainEndTime(1, 1), "09:25");
    h.click("Command2");  // 時刻の計算
    EXPECT_EQ(grid.TextMatrix(2, 1).toStdString(), "1987.02.11");
    EXPECT_EQ(grid.TextMatrix(2, 2).toStdString(), "13:25");
    // Row 130 lies 129 pitches after the start: 1290 minutes from 13:15 is 10:45 the next day. The
    // dated rows run past the end time, and row 131 is the first empty one.
    EXPECT_EQ(grid.TextMatrix(130, 2).toStdString(), "10:45");
    EXPECT_EQ(grid.TextMatrix(131, 1).toStdString(), "");
    // From 13:15 to 09:25 the next day is 1210 minutes, so 1210 / 10 + 1 = 122 values, fewer than
    // the 130 rows dated.
    EXPECT_EQ(h.m.RiverStepCount(1), 122);
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    for (int r = 1; r <= 4; ++r) TypeCell(h, grid, r, 3, QString::number(r * 2));
    EXPECT_EQ(grid.TextMatrix(3, 3).toStdString(), "   6.000");
    EXPECT_EQ(h.m.RiverRecRain(1, 1, 4), 8.0);

    // a row inserted at row 3 (the row last typed into): the rain one pitch later
    TypeCell(h, grid, 3, 3, "6");
    // Only the rain moves down. The times stay with their rows, so row 3 still reads 13:35, two
    // pitches after 13:15.
    h.click("Command8");
    EXPECT_EQ(grid.TextMatrix(3, 3).toStdString(), "   0.000");
    EXPECT_EQ(grid.TextMatrix(4, 3).toStdString(), "   6.000");
    EXPECT_EQ(grid.TextMatrix(3, 2).toStdString(), "13:35");
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});

    h.click("Command21");
    EXPECT_EQ(h.messages(), std::vector<std::string>{});
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // The rain is now 2, 4, 0, 6, 8. Going back cuts the count from 130 to the last row with rain,
    // and the zero in row 3 still counts.
    EXPECT_EQ(h.m.RiverRecRainCount(1, 1), 5);
    EXPECT_EQ(h.m.NavBackFlag, 0);
}

TEST(RiverRecordedRainWindow, BackRefusesAPitchThatEnterRefusesAndCancelKeepsTheEdits)
{
    ScreenHarness h;
    RiverPond(h.m);
    // Whole, ordered dates and times leave the pitch as the one thing to refuse.
    h.m.RiverRecRainStartDate(1, 1) = "1987.06.10";
    h.m.RiverRecRainStartTime(1, 1) = "00:00";
    h.m.RiverRecRainEndDate(1, 1) = "1987.06.10";
    h.m.RiverRecRainEndTime(1, 1) = "01:40";
    RiverRecordedRain rain(h.m, h.prompt);
    RiverRecordedRainForm form(rain, h.prompt);
    h.open(form);
    h.type("Text6", "30");
    h.pressEnter();
    EXPECT_EQ(h.messages(), std::vector<std::string>{kPitchMessage});
    EXPECT_EQ(h.focused(), "Text6");
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    h.click("Command21");
    // The list accumulates: the first message came from Enter, the second from the button.
    EXPECT_EQ(h.messages(), (std::vector<std::string>{kPitchMessage, kPitchMessage}));
    EXPECT_TRUE(form.isVisible());
    // A refused pitch is already in the model, which is why Cancel has nothing to discard and
    // leaves 30 there.
    EXPECT_EQ(h.m.RiverJisekiPitch(1, 1), 30.0f);
    h.click("Command1");  // Cancel: the pitch typed stays
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(h.m.RiverJisekiPitch(1, 1), 30.0f);
    EXPECT_EQ(h.m.RiverRecRainStartDate(1, 1), "1987.06.10");
}

TEST(RiverRecordedRainWindow, TheMiePatternsFixThePitch)
{
    ScreenHarness h;
    RiverPond(h.m);
    h.m.MieRainPattern = kMiePatternUsed;
    // Loading must overwrite this 30 with the fixed 10, as the disabled field gives the user no
    // way to correct it.
    h.m.RiverJisekiPitch(1, 1) = 30;
    RiverRecordedRain rain(h.m, h.prompt);
    RiverRecordedRainForm form(rain, h.prompt);
    h.open(form);
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    EXPECT_FALSE(h.enabled("Text6"));
    EXPECT_EQ(h.text("Label10"), "  10分固定");
    EXPECT_EQ(h.m.RiverJisekiPitch(1, 1), 10.0f);
}

}  // namespace
}  // namespace kelvo::gui
