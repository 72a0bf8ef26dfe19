// The planned sediment volume's windows: laid out well in every state (item counts 1..4, opened
// from the level-area-volume screen and from the tools menu, result print on and off), the fields
// wired to the model, the area table's Enter advance within the years 1..20, the item count's
// refusals and the ways out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chains/screennames.h"
#include "gui/flexgrid.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tools/taisa/ptaisajokyoform.h"
#include "tools/taisa/ptaisakoukuform.h"
#include "tools/taisa/ptaisashuruiform.h"

namespace kelvo::gui {
namespace {

struct Setting {
    int items;
    bool fromLevelTable;
    int16_t print;
};

void Prepare(ScreenHarness& h, const fixture::TempFolder& folder, const Setting& s)
{
    h.m.DataFolder = folder / "data";
    h.m.AreaFormatWide = "##0.0000";
    h.m.ReturnContext = s.fromLevelTable ? kReturnFromSedimentTool : 0;
    h.m.JobKind = s.fromLevelTable ? kJobPondChain : kJobTaisaTool;
    h.m.InputCaption = "厳密解法データ入力 [池１]";
    h.m.SedimentItemCount = static_cast<int16_t>(s.items);
    h.m.ResultPrintOn = s.print;
    for (int i = 1; i <= 4; ++i) h.m.TaisaArea(i, 1) = 1.25 * i;
}

std::vector<Setting> Settings()
{
    std::vector<Setting> out;
    for (int items = 1; items <= 4; ++items)
        for (bool hfv : {false, true})
            for (int16_t print : {int16_t(1), int16_t(2)}) out.push_back({items, hfv, print});
    return out;
}

TEST(TaisaForms, EveryStateIsLaidOutWell)
{
    for (const Setting& s : Settings()) {
        const std::string at = CaseName("items", s.items, "hfv", s.fromLevelTable ? 1 : 0, "print", s.print);
        {
            fixture::TempFolder folder;
            ScreenHarness h;
            Prepare(h, folder, s);
            SedimentSchedule screen(h.m, h.prompt, {}, {"プリンタA"}, "プリンタA");
            SedimentScheduleForm form(screen, h.prompt, ScreenExit([](const Route&) {}));
            h.open(form);
            EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << "schedule " << at;
            EXPECT_EQ(h.shown("Text3_" + std::to_string(s.items - 1)), true) << at;
            if (s.items < 4) {
                EXPECT_FALSE(h.shown("Text4_" + std::to_string(s.items))) << at;
            }
            EXPECT_EQ(h.shown("Command1"), !s.fromLevelTable) << at;
            EXPECT_EQ(h.find<FlexGrid>("fa").Cols(), s.items + 1) << at;
        }
        {
            fixture::TempFolder folder;
            ScreenHarness h;
            Prepare(h, folder, s);
            SedimentRemoval screen(h.m, h.prompt, {}, {"プリンタA"}, "プリンタA");
            SedimentRemovalForm form(screen, h.prompt, ScreenExit([](const Route&) {}));
            h.open(form);
            EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << "removal " << at;
            if (s.items < 4) {
                EXPECT_FALSE(h.shown("Text5_" + std::to_string(s.items))) << at;
            }
            EXPECT_EQ(h.text("Command21"), s.print == 1 ? "印刷" : s.fromLevelTable ? "戻る" : "次画面") << at;
        }
    }
    for (bool hfv : {false, true}) {
        ScreenHarness h;
        h.m.ReturnContext = hfv ? kReturnFromSedimentTool : 0;
        SedimentMethodChoice choice(h.m);
        SedimentMethodForm form(choice, h.prompt, ScreenExit([](const Route&) {}));
        h.open(form);
        EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << "choice hfv " << hfv;
        EXPECT_EQ(h.shown("Command4"), !hfv);
    }
}

TEST(TaisaForms, TheChoiceLeavesForTheChosenMethod)
{
    ScreenHarness h;
    h.m.JobKind = kJobTaisaTool;
    std::vector<Route> left;
    SedimentMethodChoice choice(h.m);
    SedimentMethodForm form(choice, h.prompt, ScreenExit([&left](const Route& r) { left.push_back(r); }));
    h.open(form);
    EXPECT_EQ(h.text("Command20"), "戻る");
    h.click("Option2");
    EXPECT_EQ(h.m.SedimentMethod, 2);
    h.click("Command21");
    EXPECT_EQ(left, std::vector<Route>{Route::next(kSedimentByRemovalScreen)});
}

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

TEST(TaisaForms, TheRemovalFieldsStoreAndTheLastAreaShowsTheTotal)
{
    fixture::TempFolder folder;
    ScreenHarness h;
    Prepare(h, folder, {2, true, 2});
    std::vector<Route> left;
    SedimentRemoval screen(h.m, h.prompt, {}, {"プリンタA"}, "プリンタA");
    SedimentRemovalForm form(screen, h.prompt, ScreenExit([&left](const Route& r) { left.push_back(r); }));
    h.open(form);
    h.type("Text2", "51");
    h.pressEnter();
    EXPECT_EQ(h.messages().back(), kTaisaYearsMessage);
    EXPECT_EQ(h.m.SedimentYears, 5);
    h.type("Text2", "50");
    h.pressEnter();
    EXPECT_EQ(h.focused(), "Text3_0");
    h.type("Text3_0", "宅地　造成");
    h.pressEnter();
    EXPECT_EQ(h.m.TaisaAreaName(1), "宅地　造成");
    EXPECT_EQ(h.focused(), "Text3_1");
    h.type("Text5_1", "10000");
    h.pressEnter();
    EXPECT_EQ(h.messages().back(), kTaisaAreaMessage);
    h.type("Text5_1", "1.5");
    h.pressEnter();
    EXPECT_EQ(h.focused(), "Command2");
    EXPECT_EQ(h.text("Label24"), "  2.7500");
    EXPECT_EQ(h.m.ToolEditedSinceResult, 1);
    h.click("Command21");  // stale: the checks and the calculation run first
    EXPECT_EQ(left, std::vector<Route>{Route::to(kLevelTableScreen)});
    EXPECT_EQ(h.m.TaisaPlanVolume, 375 + 450);  // 150 · 1.25 · 2 and 150 · 1.5 · 2, just below
}

}  // namespace
}  // namespace kelvo::gui
