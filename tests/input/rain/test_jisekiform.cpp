// The recorded-rainfall screen's window: the layout check in the free and the fixed-pitch modes,
// the dates, times and pitch typed into their fields, rain typed into the table, and "次画面".
#include <QLineEdit>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "chains/pondchains.h"
#include "gui/flexgrid.h"
#include "gui/palette16.h"
#include "input/rain/jisekiform.h"
#include "input/rain/jisekisaveform.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tests/input/rain/jiseki_fixture.h"

namespace kelvo::gui {
namespace {

using jisekitest::RecordedPond;
using jisekitest::Picture;

TEST(RecordedRainWindow, DatesTimesPitchAndRainTypedGoOn)
{
    for (const int16_t runoff : {kRunoffRational, kRunoffModifiedRrl}) {
        ScreenHarness h;
        RecordedPond(h.m, runoff);
        RecordedRain rain(h.m, h.prompt);
        std::vector<Route> routes;
        RecordedRainForm form(rain, h.prompt, ScreenExit([&](const Route& r) { routes.push_back(r); }));
        h.open(form);
        EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << runoff;
        EXPECT_EQ(h.enabled("Text6"), runoff == kRunoffRational);
        h.type("Text2", "1988.2.28");
        h.pressEnter();
        EXPECT_EQ(h.focused(), "Text4");
        h.type("Text4", "23:50");
        h.pressEnter();
        h.type("Text3", "1988.2.29");
        h.pressEnter();
        h.type("Text5", "0:30");
        h.pressEnter();
        if (runoff == kRunoffRational) {
            EXPECT_EQ(h.focused(), "Text6");
            h.type("Text6", "10");
            h.leave();
        }
        EXPECT_EQ(h.m.RecRainStartDate(1, 1), "1988.02.28");
        EXPECT_EQ(h.m.RecRainEndTime(1, 1), "00:30");
        auto& grid = h.find<FlexGrid>("fa");
        h.click("Command3");  // 時刻の計算
        EXPECT_EQ(grid.TextMatrix(2, 1).toStdString(), "1988.02.29");
        EXPECT_EQ(grid.TextMatrix(2, 2).toStdString(), "00:00");
        for (int r = 1; r <= 5; ++r) TypeCell(h, grid, r, 3, QString::number(r * 2));
        EXPECT_EQ(grid.TextMatrix(3, 3).toStdString(), "   6.000");
        Picture(form, "jiseki_" + std::to_string(runoff));
        h.click("Command21");
        EXPECT_EQ(h.messages(), std::vector<std::string>{}) << runoff;
        EXPECT_EQ(routes, std::vector<Route>{Route::next(runoff == kRunoffRational ? kOutletSheetScreen : kRrlFixScreen)});
        EXPECT_EQ(h.m.RecRainEntryCount(1, 1), 5);
        EXPECT_EQ(h.m.RecRainValues(1, 1, 5), 10.0);
    }
}

// "時刻の計算" lays the rows out in tens: the rows after the entered end are shown grey and the note
// beside the table says why they are there and what rain typed into them does; a span that ends on
// a tenth row leaves no such row and no note.
TEST(RecordedRainWindow, RowsPastTheEndAreGreyAndTheNoteSaysWhy)
{
    struct Case {
        const char* end;   // the end time on 1988.2.29; the start is 1988.2.28 23:50, pitch 10 min
        int span;          // rows from the start to the end: Int(minutes / 10 + 1.5)
        int shown;         // rows laid out: Int(minutes / 10 / 10 + 1) x 10
    };
    // 40 min: 5 rows of the span, 10 laid out; 90 min: 10 and 10 (none after the end);
    // 100 min: 11 rows of the span, 10 + 10 laid out
    const Case cases[] = {{"0:30", 5, 10}, {"1:20", 10, 10}, {"1:30", 11, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        ScreenHarness h;
        RecordedPond(h.m, kRunoffRational);
        RecordedRain rain(h.m, h.prompt);
        RecordedRainForm form(rain, h.prompt, ScreenExit([](const Route&) {}));
        h.open(form);
        h.type("Text2", "1988.2.28");
        h.pressEnter();
        h.type("Text4", "23:50");
        h.pressEnter();
        h.type("Text3", "1988.2.29");
        h.pressEnter();
        h.type("Text5", c.end);
        h.pressEnter();
        h.type("Text6", "10");
        h.leave();
        h.click("Command3");  // 時刻の計算
        auto& grid = h.find<FlexGrid>("fa");
        EXPECT_EQ(rain.shownRows(), c.shown);
        EXPECT_EQ(rain.spanRows(), c.span);
        const std::string note = c.shown > c.span ? kJisekiPastEndHead + std::to_string(c.span + 1) + "～" +
                                                        std::to_string(c.shown) + kJisekiPastEndTail
                                                  : std::string();
        EXPECT_EQ(h.text("LabelPastEnd"), note);
        EXPECT_FALSE(grid.CellBackColor(c.span, 3) == Palette16(kPaletteWhite));  // the end's row: as any
        if (c.shown > c.span) {
            for (int col = 1; col <= 3; ++col)
                EXPECT_EQ(grid.CellBackColor(c.span + 1, col), Palette16(kPaletteWhite)) << col;
            EXPECT_EQ(grid.CellBackColor(c.shown, 3), Palette16(kPaletteWhite));
        }
        EXPECT_FALSE(grid.CellBackColor(c.shown + 1, 3) == Palette16(kPaletteWhite));
        EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
        EXPECT_EQ(h.messages(), std::vector<std::string>{});
    }
}

TEST(RecordedRainWindow, TheLibrarysFrameIsWholeAndApart)
{
    for (const int16_t runoff : {kRunoffRational, kRunoffTriangular}) {
        fixture::TempFolder folder;
        ScreenHarness h;
        RecordedPond(h.m, runoff);
        h.m.MieRainPattern = kMiePatternUsed;
        h.m.DataFolder = folder.root() + "data";
        h.m.AreaNo = 3;
        RecordedRain rain(h.m, h.prompt);
        RecordedRainForm form(rain, h.prompt, ScreenExit([](const Route&) {}));
        h.open(form);
        EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << runoff;
        EXPECT_TRUE(h.shown("Frame1"));
        EXPECT_EQ(h.shown("Text1"), runoff == kRunoffRational);
        EXPECT_FALSE(h.enabled("Text6"));
        EXPECT_EQ(h.text("Command5_2"), "降雨パターン②  未登録" + std::string(20, ' '));
        h.click("Command5_4");
        EXPECT_EQ(h.m.PatternNo, 4);
        EXPECT_FALSE(h.shown("Frame3"));
        h.click("Command11");  // 説明
        EXPECT_TRUE(h.shown("Frame3"));
        EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << runoff;
        Picture(form, "jiseki_explain_" + std::to_string(runoff));
        h.click("Command12");
        EXPECT_FALSE(h.shown("Frame3"));
        Picture(form, "jiseki_library_" + std::to_string(runoff));
    }
}

}  // namespace
}  // namespace kelvo::gui
