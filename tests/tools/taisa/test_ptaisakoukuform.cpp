// The schedule method's window Ptaisakouku: the area table's Enter advance within the years 1..20, the
// item count's refusals and its columns rebuilt, "計算実行" and the way on; a unit volume of 0
// refused, and the area rows headed by the yearly area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chains/screennames.h"
#include "gui/flexgrid.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tests/tools/taisa/taisa_formfixture.h"
#include "tools/taisa/ptaisakoukuform.h"

namespace kelvo::gui {
namespace {

using taisatest::Prepare;

TEST(TaisaForms, TheScheduleTableTakesYearsOneToTwentyAndTheCountStaysWithinFour)
{
    fixture::TempFolder folder;
    ScreenHarness h;
    Prepare(h, folder, {2, false, 2});
    std::vector<Route> left;
    SedimentSchedule screen(h.m, h.prompt, {}, {"プリンタA"}, "プリンタA");
    SedimentScheduleForm form(screen, h.prompt, ScreenExit([&left](const Route& r) { left.push_back(r); }));
    h.open(form);
    auto& fa = h.find<FlexGrid>("fa");
    TypeCell(h, fa, 0, 1, "2");
    EXPECT_EQ(fa.Row(), 0);
    EXPECT_EQ(fa.Col(), 2);
    TypeCell(h, fa, 0, 2, "1");
    EXPECT_EQ(fa.Row(), 1);
    EXPECT_EQ(fa.Col(), 1);
    EXPECT_EQ(h.m.SedimentYears, 1);
    TypeCell(h, fa, 19, 2, "3");  // the last cell of year 20: Enter stays
    EXPECT_EQ(fa.Row(), 19);
    EXPECT_EQ(fa.Col(), 2);
    EXPECT_EQ(fa.Rows(), 20);

    // a count of 7: Enter makes it 1, without a beep
    h.type("Text1", "7");
    h.pressEnter();
    ScreenHarness::settle();
    EXPECT_EQ(h.messages().back(), kTaisaCountMessage);
    EXPECT_EQ(h.beeps(), 0);
    EXPECT_EQ(h.m.SedimentItemCount, 1);
    EXPECT_EQ(h.text("Text1"), " 1");
    EXPECT_EQ(h.focused(), "Text1");
    // leaving with a count of 9 tells and keeps the count; the focus goes on
    h.type("Text1", "9");
    h.leave();
    EXPECT_EQ(h.messages().back(), kTaisaCountMessage);
    EXPECT_EQ(h.m.SedimentItemCount, 1);
    EXPECT_EQ(h.focused(), "Text2");
    // 3 and Enter rebuilds three columns, item 3 with its default name and Vt
    h.m.TaisaAreaName(3).clear();
    h.m.TaisaUnitVolume(3) = 0;
    h.type("Text1", "3");
    h.pressEnter();
    EXPECT_EQ(h.find<FlexGrid>("fa").Cols(), 4);
    EXPECT_EQ(h.text("Text3_2"), "原地");
    EXPECT_EQ(h.m.TaisaUnitVolume(3), 150);
    EXPECT_EQ(h.focused(), "Text2");

    h.click("Command2");  // 計算実行
    EXPECT_EQ(h.m.ToolEditedSinceResult, 0);
    // 150 · 2 + 150 · 1 in year 1; the load's calculation cleared item 3 (then beyond the count)
    EXPECT_EQ(h.m.TaisaPlanVolume, 450);
    h.click("Command21");
    EXPECT_EQ(left, std::vector<Route>{Route::next(kSaveStepScreen)});
}

// A unit volume of 0 is outside the method (Vt > 0): typed and left by Enter or by Tab it is refused
// with the field's message and the Vt typed before stays, never replaced by the default 150. The
// schedule's area rows are the areas developed in each year, A(k), as its report heads them.
TEST(TaisaForms, TheScheduleRefusesAVtOfZeroAndHeadsItsRowsByTheYearlyArea)
{
    fixture::TempFolder folder;
    ScreenHarness h;
    Prepare(h, folder, {2, false, 2});
    h.m.TaisaUnitVolume(1) = 80;
    SedimentSchedule screen(h.m, h.prompt, {}, {"プリンタA"}, "プリンタA");
    SedimentScheduleForm form(screen, h.prompt, ScreenExit([](const Route&) {}));
    h.open(form);
    EXPECT_NE(h.text("Label17").find("造成"), std::string::npos);
    EXPECT_NE(h.text("Label17").find("A(k)"), std::string::npos);
    EXPECT_EQ(h.text("Label17").find("集水"), std::string::npos);
    EXPECT_NE(h.text("Label4").find("年造成面積A(k)(ha)"), std::string::npos);
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    struct Leaving {
        const char* how;
        bool enter;
    };
    for (const Leaving l : {Leaving{"Enter", true}, Leaving{"Tab", false}}) {
        SCOPED_TRACE(l.how);
        const std::size_t before = h.messages().size();
        h.type("Text4_0", "0");
        if (l.enter) h.pressEnter();
        else h.leave();
        ScreenHarness::settle();
        ASSERT_EQ(h.messages().size(), before + 1);
        EXPECT_EQ(h.messages().back(), kTaisaUnitVolumeMessage);
        EXPECT_EQ(h.m.TaisaUnitVolume(1), 80);
    }
    EXPECT_EQ(h.text("Text4_0"), "         80.000");
}

}  // namespace
}  // namespace kelvo::gui
