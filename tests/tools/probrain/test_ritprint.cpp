// The probability-rainfall print selection without widgets: the defaults of its activation, the
// print on/off rules of the items and return periods, "印刷" with and without return periods, and
// the formula adopted on leaving.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/seams/prompt.h"
#include "tests/tools/probrain/ritrecord_fixture.h"
#include "tools/probrain/ritinput.h"
#include "tools/probrain/ritprint.h"

namespace kelvo::gui {
namespace {

using fixture::kRitT10;
using fixture::PutRitRecord;

struct Screen {
    explicit Screen(int durations = 4, int16_t type = kRitFormulaTalbot)
    {
        PutRitRecord(m, durations, type);
        s = std::make_unique<RitPrint>(m, prompt, [this](const ReportJob& job) {
            ++previews;
            EXPECT_EQ(job, (ReportJob{kPrintJobRit, kPrintSubRit}));  // the model holds no job
        });
        s->load();
        s->activate();
    }
    Model m;
    ScriptedPrompt prompt;
    int previews = 0;
    std::unique_ptr<RitPrint> s;
};

TEST(RitPrint, ActivationPrintsEverythingAndAdoptsOneInFifty)
{
    Screen x;
    EXPECT_TRUE(x.s->printing());
    EXPECT_TRUE(x.s->settingsShown());
    EXPECT_EQ(x.s->mainCaption(), "印刷");
    EXPECT_EQ(x.s->adoptedPeriod(), 10);  // 1/50
    for (int k = 1; k <= kRitReturnPeriods; ++k) EXPECT_TRUE(x.s->periodChecked(k)) << k;
    for (int i = 1; i <= kProbRainPrintItems; ++i) EXPECT_TRUE(x.s->itemOn(i)) << i;
    EXPECT_EQ(x.s->coverDateCaption(), "表紙の日付あり");
    EXPECT_EQ(x.s->formulaShowCaption(), "雨量公式表示有");
    // after "全ｸﾘｱ" a new showing ticks every return period again
    x.s->checkAllPeriods(false);
    x.s->activate();
    EXPECT_TRUE(x.s->periodChecked(kRitT10));
}

TEST(RitPrint, OneDurationHidesTheFormulaItemsAndAdoptsNothing)
{
    Screen x(1);
    EXPECT_FALSE(x.s->formulasShown());
    EXPECT_TRUE(x.s->itemShown(6));
    EXPECT_FALSE(x.s->itemShown(7));
    x.m.RitAdoptA = 1234.5f;
    x.s->leave();
    EXPECT_EQ(x.m.RitAdoptA, 1234.5f);
}

TEST(RitPrint, EveryItemOffSwitchesPrintingOffAndOneOnAgainBack)
{
    Screen x;
    for (int i = 1; i < kProbRainPrintItems; ++i) x.s->chooseItem(i, false);
    EXPECT_TRUE(x.s->printing());
    x.s->chooseItem(kProbRainPrintItems, false);
    EXPECT_FALSE(x.s->printing());
    EXPECT_FALSE(x.s->settingsShown());
    EXPECT_EQ(x.s->mainCaption(), "次画面");
    x.s->chooseItem(3, true);
    EXPECT_TRUE(x.s->printing());
    EXPECT_TRUE(x.s->settingsShown());
    EXPECT_TRUE(x.s->printerListShown());
}

TEST(RitPrint, PrintingOffClearsItemsAndPeriodsAndGoesStraightToTheSaveStep)
{
    Screen x;
    x.s->choosePrinting(false);
    EXPECT_FALSE(x.s->periodChecked(1));
    EXPECT_FALSE(x.s->itemOn(1));
    EXPECT_EQ(x.s->print(), Route::next(kSaveStepScreen));
    EXPECT_EQ(x.previews, 0);
    // "有" again: the cover on, every period ticked; its release puts every item on
    x.s->choosePrinting(true);
    EXPECT_TRUE(x.s->itemOn(1));
    EXPECT_FALSE(x.s->itemOn(2));
    EXPECT_TRUE(x.s->periodChecked(25));
    x.s->printingOnReleased();
    EXPECT_TRUE(x.s->itemOn(9));
}

TEST(RitPrint, PrintWithoutReturnPeriods)
{
    struct Case {
        const char* name;
        bool formulaItems;  // items 7..9 chosen
        bool goesOn;
    };
    const Case cases[] = {
        {"formula items need a return period", true, false},
        {"items 1 to 6 print without one", false, true},
    };
    for (const Case& c : cases) {
        Screen x;
        x.s->checkAllPeriods(false);
        if (!c.formulaItems)
            for (int i = kRitFirstFormulaItem; i <= kProbRainPrintItems; ++i) x.s->chooseItem(i, false);
        const std::optional<Route> route = x.s->print();
        EXPECT_EQ(route.has_value(), c.goesOn) << c.name;
        EXPECT_EQ(x.previews, c.goesOn ? 1 : 0) << c.name;
        EXPECT_EQ(x.prompt.texts(ScriptedPrompt::Kind::Message).size(), c.goesOn ? 0u : 1u) << c.name;
        EXPECT_EQ(x.m.RitPrintPeriodCount, 0) << c.name;
        if (c.goesOn) {
            EXPECT_EQ(*route, Route::next(kSaveStepScreen)) << c.name;
        }
    }
}

TEST(RitPrint, LeavingAdoptsTheTickedPeriodsFormulaByType)
{
    struct Case {
        int16_t type;
        float a, b;
        const char* n;
    };
    const Case cases[] = {
        {kRitFormulaTalbot, 7189.576f, 44.571f, ""},
        {kRitFormulaKunoIshiguro, 561.417f, 0.869f, ""},
        {kRitFormulaSherman, 383.334f, 0, "0.43"},
        {kRitFormulaKimijima, 1372.786f, 5.408f, "2/3"},
    };
    for (const Case& c : cases) {
        Screen x(4, c.type);
        x.s->adopt(kRitT10);
        EXPECT_EQ(x.s->back(), Route::back(kRitResultsScreen));
        EXPECT_EQ(x.m.RitAdoptIndex, static_cast<float>(kRitT10));
        EXPECT_EQ(x.m.RitAdoptYears, 10.0f);
        EXPECT_NEAR(x.m.RitAdoptA, c.a, c.a * 1e-5f) << c.type;  // the fit's sums are singles
        EXPECT_NEAR(x.m.RitAdoptB, c.b, 0.0006f) << c.type;
        EXPECT_EQ(x.m.RitAdoptN, c.n) << c.type;
    }
}

TEST(RitPrint, APeriodWithoutFormulaIsNotAdopted)
{
    Screen x;
    for (int j = 1; j <= x.m.RitYearCount; ++j)
        for (int d = 1; d <= 4; ++d) x.m.RitRain(d, j) = 25;  // nothing to fit
    RitPrint s(x.m, x.prompt);
    s.load();
    s.activate();
    EXPECT_FALSE(s.adoptable(kRitT10));
    s.adopt(kRitT10);
    EXPECT_EQ(s.adoptedPeriod(), 10);
    EXPECT_EQ(x.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{kRitAdoptRefusedMessage});
    x.m.RitAdoptA = 0;
    s.leave();
    EXPECT_EQ(x.m.RitAdoptA, 0.0f);  // nothing adopted
    // the period already adopted: nothing changes, nothing said
    Screen y;
    y.s->adopt(10);
    EXPECT_TRUE(y.prompt.events.empty());
}


// The adopted formula the tools menu lists stays through visits of the input screen without an
// edit (and through a store of the value a cell holds); an input stored and "前画面" withdraws it,
// since only the print selection adopts a formula; an input stored and "次画面" through to the
// print selection adopts the formula of the new inputs.
TEST(RitPrint, TheAdoptedFormulaStaysUntilAnInputIsStored)
{
    struct Case {
        const char* what;
        std::function<void(RitInput&)> edit;
        bool throughPrint;  // left by "次画面" and the print selection's "前画面", else by "前画面"
        bool kept, withdrawn;
    };
    const Case cases[] = {
        {"a visit", [](RitInput&) {}, false, true, false},
        {"a visit through the print", [](RitInput&) {}, true, true, false},
        {"the same rainfall stored", [](RitInput& s) { s.storeFb(1, 2, "16.8"); }, false, true, false},
        {"a rainfall", [](RitInput& s) { s.storeFb(3, 2, "40"); }, false, false, true},
        {"the method", [](RitInput& s) { s.chooseMethod(3); }, false, false, true},
        {"the unit", [](RitInput& s) { s.chooseUnit(2); }, false, false, true},
        {"a rainfall, then the print", [](RitInput& s) { s.storeFb(3, 2, "40"); }, true, false, false},
    };
    for (const Case& c : cases) {
        Screen x;
        x.s->adopt(kRitT10);
        x.s->back();
        const float adopted = x.m.RitAdoptA;
        ASSERT_NEAR(adopted, 7189.576f, 0.1f);
        int16_t cur = 0;
        RitInput input(x.m, x.prompt, cur);
        input.load();
        c.edit(input);
        if (c.throughPrint) {
            ASSERT_TRUE(input.next()) << c.what;
            RitPrint print(x.m, x.prompt);
            print.load();
            print.activate();
            print.back();
        } else {
            EXPECT_EQ(input.back(), Route::back(kFileDialogScreen)) << c.what;
        }
        EXPECT_EQ(x.m.RitAdoptIndex, static_cast<float>(kRitT10)) << c.what;  // the choice stays
        if (c.kept) {
            EXPECT_EQ(x.m.RitAdoptA, adopted) << c.what;
        } else if (c.withdrawn) {
            EXPECT_EQ(x.m.RitAdoptA, 0.0f) << c.what;
            EXPECT_EQ(x.m.RitAdoptB, 0.0f) << c.what;
            EXPECT_EQ(x.m.RitAdoptYears, 0.0f) << c.what;
        } else {
            // the formula of the new inputs, as the print selection adopts it from them afresh
            Model fresh = x.m;
            fresh.RitAdoptA = 0;
            RitPrint again(fresh, x.prompt);
            again.load();
            again.back();
            EXPECT_NE(x.m.RitAdoptA, adopted) << c.what;
            EXPECT_EQ(x.m.RitAdoptA, fresh.RitAdoptA) << c.what;
            EXPECT_EQ(x.m.RitAdoptB, fresh.RitAdoptB) << c.what;
        }
        EXPECT_EQ(x.m.ToolEditedSinceResult, 0) << c.what;
    }
}

}  // namespace
}  // namespace kelvo::gui
