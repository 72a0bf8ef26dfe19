// The guideline pond volume screen's controller: the load's defaults and buttons, the formula fields
// that write their row only when the value passes, the plain fields that keep what was typed, Enter
// in B1, the ti unit that neither converts nor calculates, the formula display of each standard, and
// "次画面": on with fresh results, recalculating stale ones, staying after a refusal, adopting the
// widened spillway.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "chains/pondchains.h"
#include "chains/screennames.h"
#include "core/format/formatr.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "tests/tools/guideline/guideline_fixture.h"
#include "tools/guideline/gkaninp2.h"
#include "tools/kanben/gkaninp.h"

namespace kelvo::gui {
namespace {

struct GuideScreen {
    Model m;
    ScriptedPrompt prompt;
    Gkaninp2 screen{m, prompt};
    FieldRows rows;

    explicit GuideScreen(bool pond = true)
    {
        if (pond) fixture::GuidelinePond(m);
        m.FormulaBDecimals = 2;
        m.FormulaBFormat = "####0.0000";
    }
    void open()
    {
        screen.load();
        rows = screen.fields();
        screen.activate();
    }
    const FieldRow& field(const std::string& name) const
    {
        const FieldRow* row = FindField(rows, name);
        if (!row) throw std::logic_error(name);
        return *row;
    }
    // The user gives `name` the focus, types `value` and presses Enter: where the focus goes.
    std::string enter(const std::string& name, double value)
    {
        const FieldRow& f = field(name);
        if (f.focused) f.focused();
        f.cell.set(value);
        return f.entered();
    }
    // The user gives `name` the focus, types `value` and leaves it.
    void leave(const std::string& name, double value)
    {
        const FieldRow& f = field(name);
        if (f.focused) f.focused();
        f.cell.set(value);
        if (f.left) f.left();
    }
    std::vector<std::string> messages() const { return prompt.texts(ScriptedPrompt::Kind::Message); }
    int beeps() const { return static_cast<int>(prompt.texts(ScriptedPrompt::Kind::Beep).size()); }
    std::string text(const char* name) const { return screen.state().text(name); }
};

TEST(Gkaninp2Screen, NewDataOpensWithTheGuidelinesDefaultsSilentlyAndStopsAtA1WhenCalculated)
{
    GuideScreen s(false);
    s.m.KanbenStd = kKanbenStdShizuoka;
    s.open();
    const KanbenTool& t = s.m;
    EXPECT_EQ(t.KanbenCoefF1, 0.9f);
    EXPECT_EQ(t.KanbenCoefF2, 0.6f);
    EXPECT_EQ(t.KanbenTiUnit, kKanbenTiMinutes);
    EXPECT_EQ(t.KanbenTiFactor, 1.0f);
    EXPECT_EQ(t.KanbenTiUnitText, "　分");
    EXPECT_EQ(t.KanbenGuideTi, 30.0f);
    EXPECT_EQ(t.KanbenA50, 697.7);
    EXPECT_EQ(t.KanbenB1y, -0.841);
    EXPECT_EQ(t.KanbenM1y, 5.0f);
    EXPECT_EQ(t.KanbenB100, 2.0454);
    // the working copy holds the 1/100-year formula after the load
    EXPECT_EQ(t.KanbenA, 768.3);
    EXPECT_EQ(t.KanbenN, 1.0f);
    EXPECT_TRUE(s.screen.state().checked("Option1"));
    EXPECT_EQ(s.text(kGuideTiUnitLabel), "(　分)");
    EXPECT_EQ(s.text("Label1"), "静岡県土地利用事業の適正化に関する指導要綱による解法");
    // opening tells nothing; the user's calculation and "次画面" tell the missing A1
    EXPECT_EQ(s.messages(), std::vector<std::string>{});
    EXPECT_EQ(s.beeps(), 0);
    EXPECT_EQ(s.text(kGuideQcLabel), "");
    EXPECT_EQ(s.m.ToolCalcFresh, 1);
    EXPECT_EQ(s.screen.next(), std::nullopt);
    s.screen.calculate();
    EXPECT_EQ(s.messages(), std::vector<std::string>(2, "A1＞0の数値を入力のこと"));
    EXPECT_EQ(s.beeps(), 2);
}

TEST(Gkaninp2Screen, AFormulaWithItsAKeepsItsZeroMAndCalculatesNothing)
{
    GuideScreen s;
    s.m.KanbenA50 = 500;
    s.m.KanbenM50 = 0;
    s.open();
    EXPECT_EQ(s.m.KanbenM50, 0.0f);
    EXPECT_EQ(s.m.KanbenB50, 1.8698);
    EXPECT_EQ(s.messages(), std::vector<std::string>{});
    EXPECT_EQ(s.m.ToolCalcFresh, 0);
    // "次画面" cannot go on with nothing calculated
    EXPECT_EQ(s.screen.next(), std::nullopt);
    EXPECT_EQ(s.messages(), std::vector<std::string>{"0＜m1＜10000の数値を入力のこと"});
}

TEST(Gkaninp2Screen, TheWorkedPondOpensCalculated)
{
    GuideScreen s;
    s.open();
    EXPECT_EQ(s.text(kGuideQcLabel), "  0.1325");
    EXPECT_EQ(s.text(kGuideRcLabel), "    20.8");
    EXPECT_EQ(s.text(kGuideVolumeLabel), "      2784");
    EXPECT_EQ(s.messages(), std::vector<std::string>{});
    EXPECT_EQ(s.m.RoughVolume, 2784);
}

// ti is the guideline's own: the simplified method's rain duration T (1440 min there) is neither
// shown nor calculated with, and a ti typed here leaves T alone.
TEST(Gkaninp2Screen, TiOpensAtItsOwnValueNotAtTheRainDuration)
{
    struct Case {
        const char* name;
        bool pond;
        float duration, guideTi;  // T and the guideline's ti before the screen opens
        float tiShown;
        const char* volume;       // the volume of the opening calculation
    };
    const Case cases[] = {
        {"fresh start", false, 0, 0, 30, ""},
        {"after the simplified method", true, 1440, 0, 30, "      2784"},
        {"its own ti stored", true, 1440, 30, 30, "      2784"},
    };
    for (const Case& c : cases) {
        GuideScreen s(c.pond);
        s.m.KanbenStd = kKanbenStdShizuoka;
        s.m.KanbenDuration = c.duration;
        s.m.KanbenGuideTi = c.guideTi;
        s.open();
        EXPECT_EQ(s.m.KanbenGuideTi, c.tiShown) << c.name;
        EXPECT_EQ(s.field("Text8").cell.get(), c.tiShown) << c.name;
        EXPECT_EQ(s.text(kGuideVolumeLabel), c.volume) << c.name;
        EXPECT_EQ(s.m.KanbenDuration, c.duration) << c.name;
    }
    GuideScreen s;
    s.m.KanbenDuration = 1440;
    s.open();
    s.enter("Text8", 60);
    s.screen.calculate();
    EXPECT_EQ(s.m.KanbenGuideTi, 60.0f);
    EXPECT_EQ(s.m.KanbenDuration, 1440.0f);
    EXPECT_NE(s.text(kGuideVolumeLabel), "      2784");  // calculated with the 60 typed
}

TEST(Gkaninp2Screen, FirstAndMenuHideForTheToolsMenuAndTheLevelTable)
{
    struct Case {
        int16_t jobKind, fromHfv;
        bool shown;
    };
    for (const Case c : {Case{0, 0, true}, Case{kJobKanbenTool, 0, false}, Case{0, kReturnFromRoughVolume, false}}) {
        GuideScreen s;
        s.m.JobKind = c.jobKind;
        s.m.KanbenFromHfv = c.fromHfv;
        s.open();
        EXPECT_EQ(s.screen.state().shown("Command1"), c.shown) << c.jobKind << c.fromHfv;
        EXPECT_EQ(s.screen.state().shown("Command4"), c.shown) << c.jobKind << c.fromHfv;
    }
}

TEST(Gkaninp2Screen, AFormulaFieldWritesItsRowOnlyWhenTheValuePasses)
{
    GuideScreen s;
    s.open();
    const FieldRow& n = s.field("Text6_1");
    EXPECT_EQ(n.cell.get(), 2.0);  // the row's n while another field has the focus
    s.leave("Text6_1", 0);
    EXPECT_EQ(s.messages(), std::vector<std::string>{"0＜n＜10000の数値を入力のこと"});
    EXPECT_EQ(s.beeps(), 1);
    EXPECT_EQ(s.m.KanbenN1y, 2.0f);
    EXPECT_EQ(s.m.KanbenN, 0.0f);  // the refused value stays in the working copy only
    EXPECT_EQ(s.m.ToolCalcFresh, 1);
    EXPECT_EQ(n.cell.get(), 2.0);  // shown again: the row's value
    n.focused();
    EXPECT_EQ(n.cell.get(), 2.0);

    EXPECT_EQ(s.enter("Text6_1", 0), "");  // Enter with a refused value stays
    EXPECT_EQ(s.enter("Text6_1", 3), "Text7_1");
    EXPECT_EQ(s.m.KanbenN1y, 3.0f);
    EXPECT_EQ(s.m.ToolCalcFresh, 0);
    // Enter in m moves to a of the next row, from the last row to ti
    EXPECT_EQ(s.enter("Text7_0", 2), "Text4_1");
    EXPECT_EQ(s.enter("Text7_2", 2), "Text8");
    EXPECT_EQ(s.enter("Text5_0", -5), "Text6_0");  // b has no lower bound
    EXPECT_EQ(s.m.KanbenB50, -5.0);
    EXPECT_EQ(s.enter("Text4_2", 1000000), "");
    EXPECT_EQ(s.m.KanbenA100, 768.3);
}

TEST(Gkaninp2Screen, PlainFieldsKeepWhatWasTypedAndTell)
{
    GuideScreen s;
    s.open();
    EXPECT_EQ(s.enter("Text1", 0), "");
    EXPECT_EQ(s.m.KanbenAreaInside, 0.0);
    EXPECT_EQ(s.beeps(), 1);
    EXPECT_EQ(s.enter("Text2", 0), "Text3");
    s.leave("Text2", -1);  // A2 tells without a beep
    EXPECT_EQ(s.m.KanbenAreaOutside, -1.0);
    EXPECT_EQ(s.beeps(), 1);
    EXPECT_EQ(s.messages(), (std::vector<std::string>{"A1＞0の数値を入力のこと", "A2≧0の数値を入力のこと"}));
    EXPECT_EQ(s.enter("Text13", 2), "");
    EXPECT_EQ(s.enter("Text13", 1.999), "Text14");
    EXPECT_EQ(s.m.KanbenCoefF, 0.0f);  // Enter does not make f1 the coefficient in use
    s.leave("Text13", 0.85);
    EXPECT_EQ(s.m.KanbenCoefF, 0.85f);
    EXPECT_EQ(s.enter("Text14", 0.6), "Text4_0");
    EXPECT_EQ(s.m.ToolCalcFresh, 0);
}

TEST(Gkaninp2Screen, EnterInB1CalculatesAndMovesToNext)
{
    GuideScreen s;
    s.m.KanbenSpillB1 = 0;
    s.open();
    EXPECT_EQ(s.text(kGuideVolumeLabel), "");
    EXPECT_EQ(s.enter("Text15", 0), "");
    EXPECT_EQ(s.enter("Text15", 4), "Command21");
    EXPECT_EQ(s.text(kGuideVolumeLabel), "      2784");
    EXPECT_EQ(s.m.ToolCalcFresh, 1);
}

TEST(Gkaninp2Screen, TheTiUnitNeitherConvertsNorCalculates)
{
    GuideScreen s;
    s.open();
    s.screen.chooseTiUnit(2);
    EXPECT_EQ(s.m.KanbenTiFactor, 60.0f);
    EXPECT_EQ(s.m.KanbenTiUnitText, "時間");
    EXPECT_EQ(s.text(kGuideTiUnitLabel), "(時間)");
    EXPECT_EQ(s.m.KanbenGuideTi, 30.0f);
    EXPECT_EQ(s.text(kGuideVolumeLabel), "      2784");
    EXPECT_EQ(s.m.ToolCalcFresh, 0);  // but the results are stale now
    EXPECT_EQ(s.screen.takeFocus(), "Text4_0");
}

TEST(Gkaninp2Screen, TheFormulaShowsTheFormItIsEvaluatedInPlacedAsOnTheSimplifiedMethodScreen)
{
    struct Case {
        int16_t form;
        const char* denominator;
    };
    for (const Case c : {Case{0, "ti       + b"}, Case{1, "(ti + b)"}, Case{2, "(√ti + b)"}}) {
        SCOPED_TRACE(c.form);
        GuideScreen s;
        s.m.KanbenFormulaForm = c.form;
        const Gkaninp simplified(s.m, s.prompt);
        const GkFormulaDisplay f = s.screen.formula(), same = simplified.formula();
        EXPECT_EQ(f.denominator, c.denominator);
        EXPECT_EQ(f.denominator, same.denominator);
        EXPECT_EQ(f.exponent, same.exponent);
        EXPECT_EQ(f.exponentLeft, same.exponentLeft);
    }
}

TEST(Gkaninp2Screen, NextGoesOnWithFreshResultsAndRecalculatesStaleOnes)
{
    GuideScreen s;
    s.open();
    s.leave("Text1", 6);  // stale now
    EXPECT_EQ(s.m.RoughVolume, 2784);
    EXPECT_EQ(s.screen.next(), Route::next(kSimplifiedMenuScreen));
    EXPECT_GT(s.m.RoughVolume, 2784);
    EXPECT_EQ(s.text(kGuideVolumeLabel), FormatR(s.m.KanbenVolume, kGuideVolumeMask));
    EXPECT_EQ(s.screen.target(KanbenButton::Next), RouteTarget(kSimplifiedMenuScreen));
    EXPECT_EQ(s.screen.back(), Route::first(kFileDialogScreen));
    EXPECT_EQ(s.screen.first(), Route::first(kFileDialogScreen));
    EXPECT_EQ(s.screen.menu(), Route::menu());
}

// The other ways out follow the tools' rule: without an edit nothing runs and V stands; after one
// the inputs shown are calculated first (A1 3.1: the V "計算実行" adopts), and a calculation that
// adopts no volume hands none on, told why (A1 6.0: the spillway too small, whose widened widths
// only "次画面" adopts; A3 2.0: Qc < 0).
TEST(Gkaninp2Screen, BackFirstAndMenuCalculateFirstAfterAnEdit)
{
    GuideScreen reference;
    reference.open();
    reference.leave("Text1", 3.1);
    reference.screen.calculate();
    ASSERT_EQ(reference.screen.lastResult().end, GuidelineEnd::Adopted);
    const float adopted = reference.m.RoughVolume;
    ASSERT_GT(adopted, 2784);

    struct Case {
        const char* name;
        double value;
        float volume;
        size_t messages;
    };
    const Case cases[] = {{nullptr, 0, 2784, 0}, {"Text1", 3.1, adopted, 0}, {"Text1", 6, 0, 1}, {"Text3", 2.0, 0, 1}};
    for (const Case& c : cases) {
        for (Route (Gkaninp2::*way)() : {&Gkaninp2::back, &Gkaninp2::first, &Gkaninp2::menu}) {
            SCOPED_TRACE(c.name ? c.name + std::string(" ") + std::to_string(c.value) : "no edit");
            GuideScreen s;
            s.open();
            ASSERT_EQ(s.m.RoughVolume, 2784);
            if (c.name) s.leave(c.name, c.value);
            (s.screen.*way)();
            EXPECT_EQ(s.m.RoughVolume, c.volume);
            EXPECT_EQ(s.messages().size(), c.messages);
        }
    }
}

TEST(Gkaninp2Screen, NextStaysWhileTheLastCalculationWasRefused)
{
    GuideScreen s;
    s.m.KanbenAreaDirect = 2.0;  // Qc < 0
    s.open();
    EXPECT_EQ(s.messages().size(), 0u);  // opening tells nothing
    EXPECT_EQ(s.screen.next(), std::nullopt);
    ASSERT_EQ(s.messages().size(), 1u);
    EXPECT_EQ(s.messages()[0].rfind("許容放流量Qc=", 0), 0u);
    EXPECT_EQ(s.screen.next(), std::nullopt);
    EXPECT_EQ(s.messages().size(), 2u);  // told again
    EXPECT_EQ(s.messages()[1], s.messages()[0]);
    s.leave("Text3", 0.2);
    EXPECT_EQ(s.screen.next(), Route::next(kSimplifiedMenuScreen));
    EXPECT_EQ(s.messages().size(), 2u);
}

TEST(Gkaninp2Screen, NextAdoptsTheWidenedSpillwayAndGoesOnAfterTheIntensityNotice)
{
    GuideScreen s;
    s.m.KanbenSpillB0 = 0.5f;
    s.m.KanbenSpillB1 = 0.8f;
    s.open();
    EXPECT_EQ(s.messages().size(), 0u);  // the results stand; their note waits for "次画面"
    EXPECT_EQ(s.screen.next(), Route::next(kSimplifiedMenuScreen));
    ASSERT_EQ(s.messages().size(), 1u);
    EXPECT_EQ(s.messages()[0].rfind("洪水吐が過小", 0), 0u);
    EXPECT_EQ(s.m.KanbenSpillB0, s.m.KanbenSpillB0Min);
    EXPECT_NEAR(s.m.KanbenRootX2, 1.352, 1e-12);
    EXPECT_EQ(s.m.RoughVolume, 2784);

    GuideScreen low;
    low.m.KanbenAreaDirect = 0.8883;  // Qc 0: the 15 mm/hr notice
    low.open();
    EXPECT_EQ(low.messages(), std::vector<std::string>{});
    EXPECT_EQ(low.screen.next(), Route::next(kSimplifiedMenuScreen));
    EXPECT_EQ(low.messages(), std::vector<std::string>{kGuideLowIntensityMessage});
    // told once: "計算実行" then "次画面" tells it with the calculation only
    low.screen.calculate();
    EXPECT_EQ(low.screen.next(), Route::next(kSimplifiedMenuScreen));
    EXPECT_EQ(low.messages().size(), 2u);
}

}  // namespace
}  // namespace kelvo::gui
