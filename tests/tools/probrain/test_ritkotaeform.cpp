// The probability-rainfall results window: its tables and graphs laid out well in every view, the
// graph buttons and the stepper wired, the ways out by route.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/flexgrid.h"
#include "tests/gui/screenharness.h"
#include "tests/tools/probrain/ritrecord_fixture.h"
#include "tools/probrain/ritkotaeform.h"

namespace kelvo::gui {
namespace {

// One pass has four durations, so both tables show. The other has a single duration, where the
// formula table and its graph button are hidden and the stepper has nowhere to go.
TEST(RitKotaeForm, EveryViewIsLaidOutAndTheButtonsSwitchIt)
{
    for (const int durations : {4, 1}) {
        ScreenHarness h;
        fixture::PutRitRecord(h.m, durations, kRitFormulaTalbot, kRitMethodAll);
        // Declared before the form because the exit callback writes to it by reference; the form
        // is destroyed first.
        std::vector<Route> left;
        RitKotae kotae(h.m);
        RitKotaeForm form(kotae, h.prompt, ScreenExit([&left](const Route& r) { left.push_back(r); }));
        h.open(form);
        EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << durations;
        // Five method rows a duration plus the heading row: 21 rows for four durations, 6 for one.
        EXPECT_EQ(h.find<FlexGrid>("fb").Rows(), 5 * durations + 1);
        EXPECT_EQ(h.shown("fc"), durations == 4);
        EXPECT_EQ(h.shown("Command3"), durations == 4);
        EXPECT_FALSE(h.shown("Picture3"));

        h.click("Command2");
        EXPECT_TRUE(h.shown("Picture3"));
        EXPECT_FALSE(h.shown("fb"));
        EXPECT_EQ(h.text("Command2"), "数値表示");
        EXPECT_EQ(h.text("Label1_0"), "超過確率図(10分)");
        EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << durations;
        h.click("Command6");
        // A step forward moves from duration 1 to 2, which is 30 minutes; with one duration it
        // stays at 10.
        EXPECT_EQ(h.text("Label1_0"), durations == 4 ? "超過確率図(30分)" : "超過確率図(10分)");
        if (durations == 4) {
            h.click("Command3");
            EXPECT_EQ(h.text("Command2"), "確率雨量のグラフ");
            EXPECT_EQ(h.text("Label8"), "全確率");
            // Stepping back from all return periods (1) wraps round to the last position (26),
            // which reads 1/1.
            h.click("Command5");
            EXPECT_EQ(h.text("Label8"), "確率 1/1");
            EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
        }
        h.click("Command21");
        // Comparing the whole list also proves that no earlier click left the screen.
        EXPECT_EQ(left, std::vector<Route>{Route::next(kRitPrintScreen)}) << durations;
    }
}

TEST(RitKotaeForm, TheNoteOfATwoSidedIwaiMethodLeftOutStandsWholeUnderTheTables)
{
    ScreenHarness h;
    fixture::PutBoundedIwaiRecord(h.m);
    RitKotae kotae(h.m);
    RitKotaeForm form(kotae, h.prompt, ScreenExit([](const Route&) {}));
    h.open(form);
    EXPECT_TRUE(h.shown("Label9"));
    // The label reads back with a bare \n where exclusionNote() has \r\n, so the two strings can't
    // be compared directly.
    EXPECT_EQ(h.text("Label9"), kRitIwai2ExcludedLead + "\n" + kRitIwai2ExcludedTail + "60分)");
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    h.click("Command2");  // the exceedance chart, whose line of the method is still drawn
    EXPECT_TRUE(h.shown("Label9"));
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
}

}  // namespace
}  // namespace kelvo::gui
