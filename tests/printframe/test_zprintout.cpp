// The report choice's controller: the pond grid (labels shown per stage count, hints, toggling, the
// stage and all/none commands, the default ticks), the items and options (frame 1 and the items
// driving each other, outlet flag 0, the decimals, the cover date rewriting the settings file), the
// axis limits (あり/なし, the refusal of unusable limits) and the buttons.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "printframe/zprintout.h"
#include "core/model/modelalloc.h"
#include "tests/printframe/reportchoice_fixture.h"

namespace kelvo::gui {
namespace {

using reportchoicetest::kAll;
using reportchoicetest::MakeNetwork;

struct Opened {
    Model m;
    ScriptedPrompt prompt;
    int writes = 0;
    ReportChoice choice;
    explicit Opened(int stages, int cases = 1, ReportItemsAvailable available = kAll)
        : choice(m, prompt, available, {{}, [this](const Model&, std::string*) { return ++writes, true; }, {}, {}})
    {
        MakeNetwork(m, stages, 3, cases);
        choice.open();
    }
};

TEST(ReportChoiceGrid, LabelsShownPerStageCount)
{
    for (int n : {1, 3, 9, 10}) {
        SCOPED_TRACE(n);
        Opened o(n);
        const ReportChoice& c = o.choice;
        EXPECT_EQ(c.gridHeight(), n == 10 ? 5300 : 1095 + 480 * (n - 1));
        for (int r = 1; r <= 10; ++r)
            for (int s = 1; s <= 10; ++s) {
                if (r == 10 && s != 5) continue;
                const bool upperUsed = r < n && r <= 9 && s >= 4 && s <= 6;  // three ponds: slots 5, 6, 4
                const bool final = r == n && s == 5;
                EXPECT_EQ(c.labelShown(r, s), upperUsed || final) << r << "," << s;
                EXPECT_EQ(c.lineShown(r, s), upperUsed) << r << "," << s;
                EXPECT_EQ(c.finalLabel(r, s), final);
            }
        EXPECT_EQ(c.labelCaption(n, 5), "最終池");
        // nothing upper ticked at opening: the final pond is
        EXPECT_TRUE(c.ticked(n, 5));
        EXPECT_EQ(c.stageChoices().size(), static_cast<std::size_t>(n));
        EXPECT_EQ(c.stageChoices().front(), "1段目選択");
    }
}

TEST(ReportChoiceGrid, HintIsTheFileNameWithoutItsExtension)
{
    EXPECT_EQ(PondLabelHint("/d/pond.dat"), "pond");
    EXPECT_EQ(PondLabelHint("C:\\d\\調節池Ａ.dat"), "調節池Ａ");
    EXPECT_EQ(PondLabelHint("/d.x/pond"), "pond");
    EXPECT_EQ(PondLabelHint("/d/a.b"), "");
    Opened o(2);
    EXPECT_EQ(o.choice.labelHint(1, 6), "P12");  // pond 2 sits in slot 6
    EXPECT_EQ(o.choice.labelHint(1, 1), "");
}

TEST(ReportChoiceGrid, TogglingStageChoiceAllAndNone)
{
    Opened o(3);
    ReportChoice& c = o.choice;
    c.labelClick(1, 6);
    EXPECT_EQ(o.m.PrintPondSelect(1, 2), 1);
    c.labelClick(1, 6);
    EXPECT_EQ(o.m.PrintPondSelect(1, 2), 0);
    c.labelClick(1, 1);  // an empty slot does nothing
    c.chooseStage(1);
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(o.m.PrintPondSelect(1, p), 1);
    c.chooseStage(2);
    c.chooseStage(2);  // choosing never unticks
    EXPECT_EQ(o.m.PrintPondSelect(2, 1), 1);
    c.clearAll();
    EXPECT_FALSE(c.ticked(3, 5));
    c.selectAll();
    for (int s = 1; s <= 3; ++s) EXPECT_TRUE(c.ticked(s, 5));
}

TEST(ReportChoiceGrid, DefaultSelectionAtOpeningAndConfirm)
{
    Model m;
    ScriptedPrompt prompt;
    MakeNetwork(m, 3);
    m.PrintPondSelect(1, 2) = 1;  // an upper pond ticked, the final one not: both stay so
    {
        ReportChoice c(m, prompt, kAll);
        c.open();
        EXPECT_FALSE(c.ticked(3, 5));
        EXPECT_TRUE(c.ticked(1, 6));
        c.clearAll();
        c.confirm();  // nothing ticked: the final stage is
        EXPECT_TRUE(c.ticked(3, 5));
        EXPECT_EQ(m.NetworkPagesOn, 1);
    }
    m.PrintPondSelect(1, 2) = 0;
    m.PrintPondSelect(3, 1) = 0;  // unticked by the user, nothing upper: ticked again at opening
    ReportChoice c(m, prompt, kAll);
    c.open();
    EXPECT_TRUE(c.ticked(3, 5));
}

TEST(ReportChoiceItems, OpeningDefaults)
{
    Model m;
    ScriptedPrompt prompt;
    MakeNetwork(m, 1);
    m.LevelDecimals = 7;
    m.HvUsedRowCountBase(1, 1) = 21;
    ReportChoice c(m, prompt, kAll);
    c.open();
    EXPECT_EQ(m.ReportChoiceDone, 1);
    EXPECT_EQ(m.ResultPrintOn, 1);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(m.PrintItemFlags(i), 1) << i;
    EXPECT_EQ(m.HVTableWithGraph, 2);  // more than 20 H-V rows
    EXPECT_EQ(c.hvTableCaption(), "無");
    EXPECT_EQ(m.OrificeCaseMode, 1);
    EXPECT_EQ(m.CoverDateFlag, 1);
    EXPECT_EQ(c.decimalsShown(), 6);
    EXPECT_FALSE(c.caseFrameShown());  // no pond with two cases
    EXPECT_FALSE(c.printShown());
    EXPECT_EQ(m.GraphScaleMode, 2);
    EXPECT_EQ(c.initialText(kAxisHourMax), "    13");
    EXPECT_EQ(c.initialText(kAxisLevelMax), "  12.6");
}

TEST(ReportChoiceItems, NoOutletSectionGreysItemsFiveToEight)
{
    Opened o(1, 0);
    ReportChoice& c = o.choice;
    EXPECT_EQ(c.outletFlag(), 0);
    for (int i = 5; i <= 8; ++i) {
        EXPECT_TRUE(c.itemGreyed(i));
        EXPECT_FALSE(c.itemEnabled(i));
        EXPECT_EQ(c.itemShown(i), 0);
        EXPECT_EQ(o.m.PrintItemFlags(i), 2);
    }
    EXPECT_EQ(o.m.PrintItemFlags(9), 0);  // never set before: opens at 無
    EXPECT_EQ(c.itemShown(9), 2);
    c.resultMouseUp(1);  // every enabled item 有; items 5 to 8 stay 無
    EXPECT_EQ(o.m.PrintItemFlags(9), 1);
    EXPECT_EQ(o.m.PrintItemFlags(6), 2);
}

TEST(ReportChoiceItems, AllItemsOffTurnsFrameOneOffAndConfirmCloses)
{
    Opened o(2, 2);
    ReportChoice& c = o.choice;
    EXPECT_TRUE(c.caseFrameShown());
    for (int i = 1; i <= 9; ++i) c.chooseItem(i, 2);
    EXPECT_EQ(c.resultShown(), 1);
    EXPECT_EQ(c.caseShown(), 1);
    c.chooseItem(10, 2);
    EXPECT_EQ(c.resultShown(), 2);
    EXPECT_EQ(o.m.ResultPrintOn, 2);
    EXPECT_EQ(c.caseShown(), 0);
    c.chooseItem(3, 1);  // one item back: frame 1 is 有 again and its click ticks item 1
    EXPECT_EQ(o.m.ResultPrintOn, 1);
    EXPECT_EQ(o.m.PrintItemFlags(1), 1);
    EXPECT_EQ(c.caseShown(), 1);
    c.chooseResult(2);
    o.m.PageNumberOn = 1;
    c.confirm();
    EXPECT_TRUE(c.closed());
    EXPECT_FALSE(c.printShown());
    EXPECT_EQ(o.m.NetworkPagesOn, 2);
    EXPECT_EQ(o.m.PageNumberOn, 0);
}

TEST(ReportChoiceItems, CoverDateRewritesTheSettingsFileEachTime)
{
    Opened o(1);
    o.choice.toggleCoverDate();
    EXPECT_EQ(o.m.CoverDateFlag, 2);
    EXPECT_EQ(o.choice.coverDateCaption(), "表紙の日付なし");
    o.choice.toggleCoverDate();
    EXPECT_EQ(o.choice.coverDateCaption(), "表紙の日付あり");
    EXPECT_EQ(o.writes, 2);
    EXPECT_EQ(o.m.OptionsChanged, 1);

    // a failed write is reported
    Model m;
    ScriptedPrompt prompt;
    MakeNetwork(m, 1);
    ReportChoice c(m, prompt, kAll, {{}, [](const Model&, std::string* e) { return *e = "disk full", false; }, {}, {}});
    c.open();
    c.toggleCoverDate();
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message),
              std::vector<std::string>{kPrinterSettingsWriteFailed + "\r\ndisk full"});
}

TEST(ReportChoiceAxes, GivenLimitsResetToInitialWhenOneMaximumIsZero)
{
    Opened o(1);
    ReportChoice& c = o.choice;
    o.m.GraphHourMax = 20, o.m.GraphRainMax = 30, o.m.GraphFlowMax = 0;
    c.chooseScaleMode(1);
    EXPECT_FLOAT_EQ(o.m.GraphHourMax, 13);
    EXPECT_FLOAT_EQ(o.m.GraphLevelMin, 10);
    o.m.GraphHourMax = 20;  // all non-zero: kept
    c.chooseScaleMode(1);
    EXPECT_FLOAT_EQ(o.m.GraphHourMax, 20);
    c.chooseScaleMode(2);
    EXPECT_FLOAT_EQ(o.m.GraphHourMax, 0);
    c.chooseScaleMode(1);  // なし then あり: the initial values again
    EXPECT_FLOAT_EQ(o.m.GraphHourMax, 13);
}

TEST(ReportChoiceAxes, ConfirmRefusesLimitsThatMakeNoAxis)
{
    struct Case {
        const char* what;
        float hour, rain, levelMax, levelMin, flow;
        bool accepted;
    };
    const Case cases[] = {
        {"valid", 20, 30, 12, 10, 5, true},         {"hour 0", 0, 30, 12, 10, 5, false},
        {"rain negative", 20, -1, 12, 10, 5, false}, {"flow 0", 20, 30, 12, 10, 0, false},
        {"min above max", 20, 30, 12, 13, 5, false}, {"min equals max", 20, 30, 12, 12, 5, false},
        // levels are elevations: a maximum of 0 or below makes an axis while the minimum lies under it
        {"level max 0", 20, 30, 0, -1, 5, true},     {"level max negative", 20, 30, -2.5f, -4, 5, true},
        {"negative level min equals max", 20, 30, -2.5f, -2.5f, 5, false},
        {"level max 0, min 0", 20, 30, 0, 0, 5, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Opened o(1);
        o.choice.chooseScaleMode(1);
        o.m.GraphHourMax = k.hour, o.m.GraphRainMax = k.rain, o.m.GraphLevelMax = k.levelMax;
        o.m.GraphLevelMin = k.levelMin, o.m.GraphFlowMax = k.flow;
        o.choice.confirm();
        EXPECT_EQ(o.choice.printShown(), k.accepted);
        EXPECT_EQ(o.prompt.texts(ScriptedPrompt::Kind::Message).size(), k.accepted ? 0u : 1u);
        EXPECT_EQ(o.m.GraphAxisOverride, k.accepted ? -1 : 0);
        if (k.accepted) {
            EXPECT_FLOAT_EQ(o.m.GraphAxisUser(kAxisLevelMax), k.levelMax);
            EXPECT_FLOAT_EQ(o.m.GraphAxisUser(kAxisLevelMin), k.levelMin);
        }
    }
}

TEST(ReportChoiceButtons, ConfirmStoresAutomaticLimitsAsShownThenPrintOrPreview)
{
    Opened o(1);
    ReportChoice& c = o.choice;
    c.chooseDecimals(3);
    c.confirm();
    EXPECT_FALSE(c.closed());
    EXPECT_TRUE(c.printShown());
    EXPECT_EQ(o.m.PreviewKind, 5);
    EXPECT_EQ(o.m.LevelDecimals, 3);
    EXPECT_EQ(o.m.GraphAxisOverride, 0);
    EXPECT_FLOAT_EQ(o.m.GraphAxisUser(kAxisLevelMax), 12.6f);
    EXPECT_FLOAT_EQ(o.m.GraphAxisUser(kAxisFlowMax), 3.8f);
    c.preview();
    EXPECT_TRUE(c.closed());
    EXPECT_EQ(o.m.AutoPrintRequest, 2);

    Opened p(1);
    p.choice.back();
    EXPECT_EQ(p.m.SkipMainRefresh, 1);
    EXPECT_EQ(p.m.PreviewKind, 1);
    EXPECT_EQ(p.m.AutoPrintRequest, 0);
}

// The print pitch in force (Δt when none is set or it is below Δt) shows from the opening; the
// page count is asked for on "設定了", with the items as confirmed, and only when printing.
TEST(ReportChoiceButtons, ShowsThePrintPitchAndCountsThePagesOnConfirm)
{
    struct Case {
        float deltaT, pitch;
        const char* text;
    };
    const Case cases[] = {
        {1.0f, 0.0f, "印刷ピッチ 1分（計算時間ピッチΔt 1分）"},
        {1.0f, 10.0f, "印刷ピッチ 10分（計算時間ピッチΔt 1分）"},
        {5.0f, 2.0f, "印刷ピッチ 5分（計算時間ピッチΔt 5分）"},
        {0.5f, 2.5f, "印刷ピッチ 2.5分（計算時間ピッチΔt 0.5分）"},
    };
    for (const Case& c : cases) {
        Model m;
        ScriptedPrompt prompt;
        m.DeltaT = c.deltaT;
        m.PrintPitch = c.pitch;
        ReportChoice choice(m, prompt, kAll);
        EXPECT_EQ(choice.pitchText(), c.text);
        EXPECT_FLOAT_EQ(m.PrintPitch, c.pitch);  // shown, not changed
    }

    Model m;
    ScriptedPrompt prompt;
    std::vector<int> itemThreeSeen;
    ReportChoiceHooks hooks;
    hooks.countPages = [&](const Model& chosen) -> std::optional<int> {
        itemThreeSeen.push_back(chosen.PrintItemFlags(3));
        return 196;
    };
    ReportChoice choice(m, prompt, kAll, hooks);
    MakeNetwork(m, 1);
    choice.open();
    EXPECT_EQ(choice.pageCountText(), kPagesNotCounted);
    choice.chooseItem(3, 2);
    choice.confirm();
    EXPECT_EQ(itemThreeSeen, std::vector<int>{2});
    EXPECT_EQ(choice.pageCountText(), "設定了の時点の印刷頁数：196頁");

    choice.chooseResult(2);  // nothing printed: nothing counted
    choice.confirm();
    EXPECT_EQ(itemThreeSeen.size(), 1u);
}

// A choice whose ponds print nothing (the count draws no page with anything on it) is said, and
// neither "印刷" nor "ﾌﾟﾚﾋﾞｭｰ" is offered: no blank page is previewed or printed. Choosing again a
// report that prints offers them again.
TEST(ReportChoice, AChoiceThatPrintsNothingIsSaidAndOffersNoPreview)
{
    Model m;
    ScriptedPrompt prompt;
    int pages = 0;
    ReportChoiceHooks hooks;
    hooks.countPages = [&](const Model&) -> std::optional<int> { return pages; };
    ReportChoice choice(m, prompt, kAll, hooks);
    MakeNetwork(m, 1);
    choice.open();
    choice.confirm();
    EXPECT_FALSE(choice.printShown());
    EXPECT_FALSE(choice.closed());
    EXPECT_EQ(choice.pageCountText(), kPagesNothingToPrint);
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{kNothingToPrintMessage});
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Beep).size(), 1u);

    pages = 12;
    choice.confirm();
    EXPECT_TRUE(choice.printShown());
    EXPECT_EQ(choice.pageCountText(), "設定了の時点の印刷頁数：12頁");
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message).size(), 1u);
}

}  // namespace
}  // namespace kelvo::gui
