// The river basin's rainfall screen's controller: the defaults and rounding of its load, the field
// rules, R as the user's, the merge flag of its own, formula 3 on every way out, the checks of the
// confirmation and the recorded-rain way out.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/calc/riverrainformula.h"
#include "core/format/formatr.h"
#include "input/river/kadokouu.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui {
namespace {

using Kind = ScriptedPrompt::Kind;

// Pond (1, 1) of type 1 with the river tables sized; the pond's own rainfall: back-loaded, 24 h,
// one formula, R 1440.
void RiverPond(Model& m)
{
    // The basin tables are read at (1, 1) by all the helpers below, so a test that builds its
    // Model by hand has to go through this function before it sets a river value.
    m.RiverConditions = kRiverConditionsOn;
    fixture::OneStageOfPonds(m, 1);
    m.FormulaForm = kFormulaFormGeneral;
    m.FormulaBDecimals = 1;
    // 1000 is ten to the third: b is kept to three decimals, as the "####0.000" of Label43 shows
    // it. The decimals setting above and this factor have to be changed together.
    m.CoefBRoundFactor = 1000;
    m.PondType(1, 1) = 1;
    m.HyetoShape(1, 1) = kHyetoShapeBack;
    m.RainHours(1, 1) = 24;
    m.FormulaCount(1, 1) = 1;
    m.FormulaJunction(1, 1) = 1440;
    m.ArrivalTime(1, 1) = 10;
    m.DeltaT = 10;
}

// Any `which` other than 1 writes formula 2, so 3 must not be passed here; formula 3 is set
// through SetRiverAdoptedFormula. Each conditional picks a whole table first and then indexes it,
// which needs both tables to be of one type.
void SetFormula(Model& m, int which, RainFormula f)
{
    (which == 1 ? m.RiverFormulaA1 : m.RiverFormulaA2)(1, 1) = f.a;
    (which == 1 ? m.RiverFormulaB1 : m.RiverFormulaB2)(1, 1) = f.b;
    (which == 1 ? m.RiverFormulaN1 : m.RiverFormulaN2)(1, 1) = f.n;
    (which == 1 ? m.RiverFormulaM1 : m.RiverFormulaM2)(1, 1) = f.m;
}

// Here 3, like any other number but 1 and 2, reads formula 3, the one the calculation uses.
RainFormula Formula(const Model& m, int which)
{
    if (which == 1) return {m.RiverFormulaA1(1, 1), m.RiverFormulaB1(1, 1), m.RiverFormulaN1(1, 1), m.RiverFormulaM1(1, 1)};
    if (which == 2) return {m.RiverFormulaA2(1, 1), m.RiverFormulaB2(1, 1), m.RiverFormulaN2(1, 1), m.RiverFormulaM2(1, 1)};
    return {m.RiverFormulaA3(1, 1), m.RiverFormulaB3(1, 1), m.RiverFormulaN3(1, 1), m.RiverFormulaM3(1, 1)};
}

// a and b are compared as doubles, n and m as floats, so an expected n such as 0.667f matches the
// rounded stored value without a tolerance of its own.
void ExpectFormula(const RainFormula& got, const RainFormula& want)
{
    EXPECT_DOUBLE_EQ(got.a, want.a);
    EXPECT_DOUBLE_EQ(got.b, want.b);
    EXPECT_FLOAT_EQ(got.n, want.n);
    EXPECT_FLOAT_EQ(got.m, want.m);
}

// A river rainfall that passes every check: front-loaded, 24 h, N 50, one formula 5000/40/3/4.
void ValidRiver(Model& m)
{
    // The duration mode and the merge choice are not set here; a test that depends on either sets
    // it itself.
    m.RiverHyetoShape(1, 1) = kHyetoShapeFront;
    m.RiverRainHours(1, 1) = 24;
    m.RiverReturnPeriod(1, 1) = 50;
    m.RiverFormulaCount(1, 1) = 1;
    m.RiverFormulaJunction(1, 1) = 1440;
    SetFormula(m, 1, {5000, 40, 3, 4});
}

// Two formulas made one: 1000/10/3/4 up to 180 min, 2000/20/4/5 beyond.
void TwoMerged(Model& m)
{
    // ValidRiver comes first because it writes count 1 and R 1440, which the lines below replace
    // with two formulas meeting at 180 min.
    ValidRiver(m);
    SetFormula(m, 1, {1000, 10, 3, 4});
    SetFormula(m, 2, {2000, 20, 4, 5});
    m.RiverFormulaCount(1, 1) = 2;
    m.RiverFormulaMerge(1, 1) = kFormulaMergeLeastSquares;
    m.RiverFormulaJunction(1, 1) = 180;
}

// Members are built in the order written: the controller needs the model and the prompt, and the
// rows need the controller. The constructor's body runs last, so the controller and its field rows
// are made on a model whose pond is not yet filled. The callback holds `this`, so a Screen must
// not be copied or moved.
struct Screen {
    Screen() { RiverPond(m); }
    Model m;
    ScriptedPrompt prompt;
    int recordedOpened = 0;
    RiverRainfallInput c{m, prompt, {[this] { ++recordedOpened; }}};
    FieldRows rows = c.fields();
    const ScreenState& s() const { return c.state(); }
    // A field name that is not in the table throws, so a mistyped name fails the test with that
    // name instead of following a null pointer.
    const FieldRow& row(const char* field) const
    {
        const FieldRow* r = FindField(rows, field);
        if (!r) throw std::logic_error(std::string("no field row ") + field);
        return *r;
    }
    // Plays Enter: the typed number goes through the field's own storage rule into the cell, and
    // the row's handler then names the next field. An empty string means that the entry was
    // refused and the focus stays.
    std::string enter(const char* field, double typed)
    {
        const FieldRow& r = row(field);
        r.cell.set(r.rule.toStorage(typed));
        return r.entered();
    }
    // Plays leaving the field. The value is stored before the handler checks it, so a refused
    // value can remain in the model. Unlike the other two handlers, `left` may be missing for a
    // row.
    void leave(const char* field, double typed)
    {
        const FieldRow& r = row(field);
        r.cell.set(r.rule.toStorage(typed));
        if (r.left) r.left();
    }
    void focus(const char* field) { row(field).focused(); }
    std::vector<std::string> messages() const { return prompt.texts(Kind::Message); }
    bool merged() const { return m.RiverLsqSynthDone(1, 1) == 1; }
};

// --- load ------------------------------------------------------------------------------------------

TEST(RiverRainLoad, ANewRiverRainfallTakesThePondsAndThePreviousFormula)
{
    // The return period follows the pond's type: type 1 gives 50 years, type 3 gives 30 and type 5
    // gives 10. The remaining defaults are the same for the three types.
    struct Row {
        int16_t pondType, returnPeriod;
    };
    for (const Row& r : {Row{1, 50}, Row{3, 30}, Row{5, 10}}) {
        SCOPED_TRACE(r.pondType);
        Screen x;
        x.m.PondType(1, 1) = r.pondType;
        x.m.FormulaA1Prev = 900;
        x.m.FormulaB1Prev = 5;
        x.m.FormulaN1Saved = 2;
        x.m.FormulaM1Saved = 3;
        x.c.load();
        EXPECT_EQ(x.m.RiverHyetoShape(1, 1), kHyetoShapeBack);
        EXPECT_EQ(x.m.RiverRainHours(1, 1), 24);
        EXPECT_EQ(x.m.RiverFormulaCount(1, 1), 1);
        EXPECT_EQ(x.m.RiverFormulaJunction(1, 1), 1440);
        EXPECT_EQ(x.m.RiverDurationMode(1, 1), kDurationModeOwn);
        // 24 h × 60 = 1440 min, the same number as R: a single formula covers the whole duration,
        // which is why Text8 is disabled below.
        EXPECT_EQ(x.m.RainMinutes, 1440);
        EXPECT_EQ(x.m.RiverReturnPeriod(1, 1), r.returnPeriod);
        EXPECT_EQ(x.m.RiverTiUnit(1, 1), kTiUnitMinutes);
        EXPECT_EQ(x.m.RiverTiUnitFactor(1, 1), 1.0f);
        EXPECT_EQ(x.m.RiverTiUnitText(1, 1), "分");
        EXPECT_EQ(x.m.RiverPeakPosition(1, 1), 0.5f);
        ExpectFormula(Formula(x.m, 1), {900, 5, 2, 3});
        EXPECT_TRUE(x.s().checked("Option3"));
        EXPECT_EQ(x.s().text("Command21"), "戻る");
        EXPECT_FALSE(x.s().shown("Command20"));
        EXPECT_FALSE(x.s().enabled("Text8"));
        EXPECT_EQ(x.m.LsqSynthDone(1, 1), 0);
    }
}

// The previous formula is filled with other values so that a load which took b = 0 for "not
// entered" would show up as 5000/40/3/4. Instead a goes from 12.34567 to 12.346 and n from
// 0.6666667 to 0.667, in the model as well as on the screen.
TEST(RiverRainLoad, FormulaOneIsStoredAsShownAndADeliberateBZeroStays)
{
    Screen x;
    ValidRiver(x.m);
    SetFormula(x.m, 1, {12.34567, 0, 0.6666667f, 1});
    x.m.FormulaA1Prev = 5000;
    x.m.FormulaB1Prev = 40;
    x.m.FormulaN1Saved = 3;
    x.m.FormulaM1Saved = 4;
    x.c.load();
    ExpectFormula(Formula(x.m, 1), {12.346, 0, 0.667f, 1});
    // The text is padded on the left to ten characters: four blanks and the six of 12.346.
    EXPECT_EQ(x.s().text("Text10"), "    12.346");
    EXPECT_EQ(x.s().text("Label30"), "－");
    EXPECT_EQ(x.s().text("Label43"), FormatR(0.0, "####0.000"));
}

// R after the load depends on the shape: two front-loaded formulas keep their 180, Ishiguro takes
// 48 × 60 = 2880 in spite of its count of 2, and recorded rain leaves the 180 alone.
TEST(RiverRainLoad, TheShapeSetsTheLayout)
{
    struct Row {
        const char* what;
        int16_t shape, count;
        float hours;
        int16_t junctionAfter;
        bool durationShown, peakShown, countShown, panelShown, back20Shown;
        const char* confirmCaption;
    };
    const Row rows[] = {
        {"front, 48 h, two formulas", kHyetoShapeFront, 2, 48, 180, true, false, true, true, false, "戻る"},
        {"Ishiguro 48 h", kHyetoShapeIshiguro, 2, 48, 2880, false, true, false, true, false, "戻る"},
        {"recorded", kHyetoShapeRecorded, 1, 24, 180, false, false, false, false, true, "次画面"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Screen x;
        ValidRiver(x.m);
        x.m.RiverHyetoShape(1, 1) = r.shape;
        x.m.RiverFormulaCount(1, 1) = r.count;
        x.m.RiverRainHours(1, 1) = r.hours;
        x.m.RiverFormulaJunction(1, 1) = 180;
        x.c.load();
        EXPECT_EQ(x.m.RiverFormulaJunction(1, 1), r.junctionAfter);
        EXPECT_EQ(x.s().shown("Frame2"), r.durationShown);
        EXPECT_EQ(x.s().shown("Text9"), r.peakShown);
        EXPECT_EQ(x.s().shown("Frame3"), r.countShown);
        EXPECT_EQ(x.s().shown("Text10"), r.panelShown);
        EXPECT_EQ(x.s().shown("Frame11"), r.panelShown);
        EXPECT_EQ(x.s().shown("Command20"), r.back20Shown);
        EXPECT_EQ(x.s().text("Command21"), r.confirmCaption);
    }
}

// --- fields ----------------------------------------------------------------------------------------

TEST(RiverRainFields, TheDurationOnEnterAndOnLeaving)
{
    struct Row {
        double typed;
        bool enterAccepted;
        float storedOnLeaving;
        bool leavingAccepted;
    };
    // Enter judges the number as typed, leaving judges it after rounding. So 24.4 is refused by
    // Enter but stored as 24 on leaving, and 47.5 becomes 48, while 47.4 becomes 47 and is refused
    // both times. A refused duration is still stored, rounded.
    const Row rows[] = {{24.4, false, 24, true}, {0.5, false, 1, true}, {47.5, false, 48, true},
                        {47.4, false, 47, false}, {48, true, 48, true},  {72, true, 72, true},
                        {96, true, 96, true},     {120, true, 120, true}, {25, false, 25, false},
                        {47, false, 47, false},   {49, false, 49, false}, {71, false, 71, false},
                        {97, false, 97, false},   {119, false, 119, false}, {121, false, 121, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed);
        Screen x;
        ValidRiver(x.m);
        x.c.load();
        x.focus("Text2");
        const std::string to = x.enter("Text2", r.typed);
        EXPECT_EQ(to.empty(), !r.enterAccepted);
        EXPECT_EQ(x.messages().size(), r.enterAccepted ? 0u : 1u);
        x.leave("Text2", r.typed);
        EXPECT_EQ(x.m.RiverRainHours(1, 1), r.storedOnLeaving);
        // A refused Enter has already left one message, so leaving is measured by what it adds to
        // that count.
        const size_t before = r.enterAccepted ? 0u : 1u;
        EXPECT_EQ(x.messages().size(), before + (r.leavingAccepted ? 0u : 1u));
        if (!x.messages().empty()) {
            EXPECT_EQ(x.messages().back(), kRainHoursMessage);
        }
    }
}

TEST(RiverRainFields, PeakAndCoefficientsAreStoredAsShown)
{
    Screen x;
    ValidRiver(x.m);
    x.m.RiverHyetoShape(1, 1) = kHyetoShapeIshiguro;
    x.c.load();
    // Set after the load, so that it is the focus that has to replace the negative position with
    // 0.5.
    x.m.RiverPeakPosition(1, 1) = -0.2f;
    x.focus("Text9");
    EXPECT_EQ(x.s().text("Text9"), "0.500");
    EXPECT_EQ(x.m.RiverPeakPosition(1, 1), 0.5f);
    // Getting the focus is enough to round the stored value, 1.23456 to 1.235; nothing is typed
    // here.
    x.m.RiverFormulaA1(1, 1) = 1.23456;
    x.focus("Text10");
    EXPECT_DOUBLE_EQ(x.m.RiverFormulaA1(1, 1), 1.235);
    // a without a beep, n with one
    x.enter("Text10", 0);
    x.enter("Text12", 0);
    EXPECT_EQ(x.prompt.texts(Kind::Beep).size(), 1u);
    EXPECT_EQ(x.messages().size(), 2u);
}

TEST(RiverRainFields, RAcceptedForFormulaOneOfTwo)
{
    struct Row {
        int16_t merge;
        double typed;
        const char* message;  // nullptr: accepted
    };
    // With T = 24 h the limit is 1440. Side by side, R has to stay below it, so 1439 passes and
    // 1440 does not; merged, 1440 itself still passes. 9999 is accepted in both cases although it
    // is above the limit. 40000 does not fit the 16-bit R and gets a message of its own.
    const Row rows[] = {
        {kFormulaMergeSideBySide, 9999, nullptr},
        {kFormulaMergeLeastSquares, 9999, nullptr},
        {kFormulaMergeSideBySide, 1439, nullptr},
        {kFormulaMergeSideBySide, 1440, "Rは､1440より小さな値を入力"},
        {kFormulaMergeLeastSquares, 1440, nullptr},
        {kFormulaMergeLeastSquares, 1441, "Rは､1440より小さな値を入力"},
        {kFormulaMergeSideBySide, 1441, "Rは､1440より小さな値を入力"},
        {kFormulaMergeLeastSquares, 0, "Rは､1440より小さな値を入力"},
        {kFormulaMergeSideBySide, 40000, "Rは､32767以下の数値を入力のこと"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed);
        Screen x;
        TwoMerged(x.m);
        x.m.RiverFormulaMerge(1, 1) = r.merge;
        x.c.load();
        EXPECT_EQ(x.m.RainMinutes, 1440);
        const std::string to = x.enter("Text8", r.typed);
        if (!r.message) {
            EXPECT_EQ(to, "Text10");
            EXPECT_TRUE(x.messages().empty());
            // The cast cannot overflow: the largest value among the accepted rows is 9999.
            EXPECT_EQ(x.m.RiverFormulaJunction(1, 1), static_cast<int16_t>(r.typed));
        } else {
            EXPECT_EQ(to, "");
            ASSERT_EQ(x.messages().size(), 1u);
            EXPECT_EQ(x.messages()[0], r.message);
        }
    }
}

// Leaving a duration of 12 h gives 12 × 60 = 720 min. With one formula or Ishiguro, R follows to
// 720; with two front-loaded formulas the 180 is the user's and stays. RainMinutes follows in each
// case.
TEST(RiverRainFields, LeavingTheDurationSetsROnlyForOneFormulaOrIshiguro)
{
    struct Row {
        int16_t shape, count;
        int16_t junctionAfter;
    };
    for (const Row& r : {Row{kHyetoShapeFront, 1, 720}, Row{kHyetoShapeIshiguro, 1, 720}, Row{kHyetoShapeFront, 2, 180}}) {
        SCOPED_TRACE(r.shape * 10 + r.count);
        Screen x;
        TwoMerged(x.m);
        x.m.RiverHyetoShape(1, 1) = r.shape;
        x.m.RiverFormulaCount(1, 1) = r.count;
        x.c.load();
        // Put back to 180 after the load, because the load may itself set R to the whole duration,
        // as it does for Ishiguro.
        x.m.RiverFormulaJunction(1, 1) = 180;
        x.focus("Text2");
        x.leave("Text2", 12);
        EXPECT_EQ(x.m.RiverFormulaJunction(1, 1), r.junctionAfter);
        EXPECT_EQ(x.m.RainMinutes, 720);
    }
}

// --- the merge flag of its own, formula 3 on every way out ------------------------------------------

TEST(RiverRainMerge, TheFirstConfirmationShowsTheMergeAndTheSecondLeaves)
{
    Screen x;
    TwoMerged(x.m);
    x.m.LsqSynthDone(1, 1) = 1;  // the pond's own flag tells nothing about the river's formulas
    x.c.load();
    // False without a message is not a refusal: the merge has been made and is shown, and the
    // screen waits for a second confirmation.
    EXPECT_FALSE(x.c.confirm());
    ASSERT_TRUE(x.messages().empty()) << x.messages()[0];
    EXPECT_TRUE(x.merged());
    EXPECT_TRUE(x.c.awaitingConfirmation());
    EXPECT_TRUE(x.s().shown("Label41"));
    EXPECT_FALSE(x.s().shown("Command18"));
    // The expected formula is computed from the model's own inputs, so this checks that the merge
    // result is stored as formula 3 and formula 1 is left alone, not the numbers of the fit.
    const SynthesisResult want = FormulaSynthesis(RiverSynthesisInputs(x.m, 1, 1));
    ExpectFormula(Formula(x.m, 3), want.formula);
    ExpectFormula(Formula(x.m, 1), {1000, 10, 3, 4});
    EXPECT_TRUE(x.c.confirm());
    EXPECT_EQ(x.m.LsqSynthDone(1, 1), 1);
    EXPECT_EQ(x.m.RainScreenResume, 0);
}

TEST(RiverRainMerge, AChangeOfTheInputsClearsTheFlag)
{
    struct Row {
        const char* what;
        std::function<void(Screen&)> change;
        bool cleared;
    };
    // Selecting formula 2 for editing clears the flag even though no value is typed. The return
    // period is no input of the merge, so changing it keeps the flag.
    const std::vector<Row> rows = {
        {"formula 1 a", [](Screen& x) { x.leave("Text10", 1100); }, true},
        {"formula 2 n", [](Screen& x) { x.c.editFormula(2); }, true},
        {"R", [](Screen& x) { x.leave("Text8", 240); }, true},
        {"T", [](Screen& x) { x.focus("Text2"); x.leave("Text2", 12); }, true},
        {"unit", [](Screen& x) { x.c.chooseTiUnit(2); }, true},
        {"return period", [](Screen& x) { x.leave("Text3", 100); }, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Screen x;
        TwoMerged(x.m);
        x.c.load();
        x.c.confirm();
        ASSERT_TRUE(x.merged());
        // Back from the shown merge to the entry with the flag still set, so that a cleared flag
        // can only come from the change that follows.
        x.c.reenter();
        r.change(x);
        EXPECT_EQ(x.merged(), !r.cleared);
    }
}

TEST(RiverRainMerge, EveryWayOutLeavesFormulaThreeAsTheCalculationReadsIt)
{
    // One formula: formula 3 is formula 1 after Cancel and after 戻る.
    for (int way = 0; way < 2; ++way) {
        Screen x;
        ValidRiver(x.m);
        x.c.load();
        x.leave("Text10", 4321);
        EXPECT_TRUE(way == 0 ? x.c.cancel() : x.c.back());
        ExpectFormula(Formula(x.m, 3), {4321, 40, 3, 4});
    }
    // Merged formulas changed since their merge are merged again on the way out.
    {
        Screen x;
        TwoMerged(x.m);
        x.c.load();
        x.c.confirm();
        x.c.reenter();
        // The new a clears the merge flag, so formula 3 is out of date until cancel merges again
        // and sets the flag once more.
        x.leave("Text10", 1500);
        EXPECT_TRUE(x.c.cancel());
        EXPECT_TRUE(x.merged());
        ExpectFormula(Formula(x.m, 3), FormulaSynthesis(RiverSynthesisInputs(x.m, 1, 1)).formula);
    }
    // A merge refused on the way out leaves no formula 3.
    {
        Screen x;
        TwoMerged(x.m);
        x.m.FormulaForm = kFormulaFormNagano;
        // A leftover formula 3 is planted so that the test sees it being emptied. The refusal does
        // not hold the user on the screen: cancel still returns true.
        SetRiverAdoptedFormula(x.m, 1, 1, {1, 1, 1, 1});
        x.c.load();
        EXPECT_TRUE(x.c.cancel());
        ExpectFormula(Formula(x.m, 3), {});
        EXPECT_FALSE(RiverFormulaEntered(x.m, 1, 1));
    }
}

// Editing during the wait for the second confirmation withdraws it: the next confirm merges and
// shows again, and only the one after that leaves.
TEST(RiverRainMerge, AChangeWhileTheMergeIsShownIsMergedAgainByTheNextConfirmation)
{
    Screen x;
    TwoMerged(x.m);
    x.c.load();
    x.c.confirm();
    const RainFormula first = Formula(x.m, 3);
    x.c.editFormula(1);
    x.leave("Text10", 1500);
    EXPECT_FALSE(x.c.confirm()) << "the changed formulas are merged and shown again";
    EXPECT_NE(Formula(x.m, 3).a, first.a);
    EXPECT_TRUE(x.c.confirm());
}

// --- confirmation ----------------------------------------------------------------------------------

TEST(RiverRainConfirm, TheChecksInOrder)
{
    struct Row {
        const char* what;
        std::function<void(Model&)> spoil;
        std::string message;
        const char* focus;
    };
    // Each row spoils one thing in a valid rainfall, and does so after the load, whose defaults
    // could otherwise fill the gap. One message is expected, with the focus on the field to
    // correct.
    const std::vector<Row> rows = {
        {"no duration", [](Model& m) { m.RiverRainHours(1, 1) = 0; }, std::string(kNoRainHoursMessage), "Text2"},
        {"R24 above R48",
         [](Model& m) {
             m.RiverRainHours(1, 1) = 48;
             m.RiverDurationMode(1, 1) = kDurationMode24h;
             // 1440^(3/4) is about 233.8, so R24 = 5000 / (233.8 + 40) × 24, about 438 mm. That is
             // more than the 400 mm given for 48 h, which cannot be less than the rain of its own
             // 24 h.
             m.RiverRain48(1, 1) = 400;
         },
         "48時間雨量＞24時間雨量:R24={a/(1440^(n/m)+b)}*24=438", "Text14"},
        {"no return period", [](Model& m) { m.RiverReturnPeriod(1, 1) = -1; }, std::string(kNoReturnPeriodMessage), "Text3"},
        {"m of formula 2", [](Model& m) {
             m.RiverFormulaCount(1, 1) = 2;
             m.RiverFormulaMerge(1, 1) = kFormulaMergeSideBySide;
             m.RiverFormulaJunction(1, 1) = 180;
             SetFormula(m, 2, {2000, 20, 4, 0});
         },
         std::string(kBadCoefficientsMessage), "Text10"},
        {"R of two side-by-side formulas at the end of the span", [](Model& m) {
             m.RiverFormulaCount(1, 1) = 2;
             m.RiverFormulaMerge(1, 1) = kFormulaMergeSideBySide;
             // 1440 is refused because the formulas stand side by side: the second would have no
             // part of the 24 h left. Formula 2 is made complete so that the coefficient check
             // does not answer first.
             m.RiverFormulaJunction(1, 1) = 1440;
             SetFormula(m, 2, {2000, 20, 4, 5});
         },
         "Rは､1440より小さな値を入力", "Text8"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Screen x;
        ValidRiver(x.m);
        x.c.load();
        r.spoil(x.m);
        EXPECT_FALSE(x.c.confirm());
        ASSERT_EQ(x.messages().size(), 1u);
        EXPECT_EQ(x.messages()[0], r.message);
        EXPECT_EQ(x.c.takeFocus(), r.focus);
    }
}

// With n/m = 1 and b = -20 the intensity at 10 min is 1000 / (10 - 20) = -100. The scan lists 1440
// / 10 = 144 rows, and reenter hides the listing again.
TEST(RiverRainConfirm, ANegativeIntensityListsTheScan)
{
    Screen x;
    ValidRiver(x.m);
    x.m.ArrivalTime(1, 1) = 0;
    SetFormula(x.m, 1, {1000, -20, 1, 1});
    x.c.load();
    EXPECT_FALSE(x.c.confirm());
    EXPECT_EQ(x.c.listingRows().size(), 144u);
    EXPECT_TRUE(x.s().shown("fb"));
    x.c.reenter();
    EXPECT_FALSE(x.s().shown("fb"));
}

// One formula over 24 h uses neither formula 2 nor a 48-hour rain, and a formula shape uses no
// recorded rain, so confirming empties all of them. The confirmed a is also kept as the previous
// formula, which the load offers to a new rainfall.
TEST(RiverRainConfirm, LeavingClearsWhatTheConditionsDoNotUse)
{
    Screen x;
    ValidRiver(x.m);
    SetFormula(x.m, 2, {2000, 20, 4, 5});
    x.m.RiverRain48(1, 1) = 300;
    x.m.RiverRecRainCount(1, 1) = 5;
    x.m.RiverRecRainStartDate(1, 1) = "1987.02.11";
    x.c.load();
    EXPECT_TRUE(x.c.confirm());
    ExpectFormula(Formula(x.m, 3), {5000, 40, 3, 4});
    ExpectFormula(Formula(x.m, 2), {});
    EXPECT_EQ(x.m.RiverRain48(1, 1), 0);
    EXPECT_EQ(x.m.RiverRecRainCount(1, 1), 0);
    EXPECT_EQ(x.m.RiverRecRainStartDate(1, 1), "");
    EXPECT_EQ(x.m.FormulaA1Prev, 5000);
    EXPECT_EQ(x.recordedOpened, 0);
}

// The shape has to survive the clearing, since it alone still says that the rain is recorded. The
// valid formula set before the load shows that the coefficients are really emptied.
TEST(RiverRainConfirm, RecordedRainClearsTheFormulasAndOpensItsScreen)
{
    Screen x;
    ValidRiver(x.m);
    x.m.RiverHyetoShape(1, 1) = kHyetoShapeRecorded;
    x.c.load();
    EXPECT_TRUE(x.c.confirm());
    EXPECT_EQ(x.recordedOpened, 1);
    EXPECT_EQ(x.m.RiverHyetoShape(1, 1), kHyetoShapeRecorded);
    EXPECT_EQ(x.m.RiverRainHours(1, 1), 0);
    EXPECT_EQ(x.m.RiverReturnPeriod(1, 1), 0);
    ExpectFormula(Formula(x.m, 1), {});
    EXPECT_TRUE(x.messages().empty());
}

// --- options ---------------------------------------------------------------------------------------

TEST(RiverRainOptions, IshiguroTakesTheWholeDurationAsR)
{
    Screen x;
    ValidRiver(x.m);
    x.m.RiverFormulaMerge(1, 1) = kFormulaMergeSideBySide;
    x.m.RiverDurationMode(1, 1) = kDurationModeOwn;
    x.c.load();
    x.c.chooseShape(kHyetoShapeIshiguro);
    // The side-by-side choice made above does not matter: Ishiguro fixes R at 24 × 60 = 1440 and
    // locks the field.
    EXPECT_EQ(x.m.RiverFormulaJunction(1, 1), 1440);
    EXPECT_EQ(x.s().text("Text8"), " 1440");
    EXPECT_FALSE(x.s().enabled("Text8"));
    EXPECT_TRUE(x.s().shown("Text9"));
    x.c.optionMouseUp(4);
    EXPECT_EQ(x.c.takeFocus(), "Text2");
    // Recorded rain, then front-loaded again: the panel is back, the formula unchanged.
    x.c.chooseShape(kHyetoShapeRecorded);
    EXPECT_FALSE(x.s().shown("Frame11"));
    x.c.chooseShape(kHyetoShapeFront);
    EXPECT_TRUE(x.s().shown("Frame11"));
    EXPECT_TRUE(x.s().shown("Text10"));
    // Choosing recorded rain only hides the formula; it is emptied on confirming, so switching
    // shapes back and forth loses nothing.
    ExpectFormula(Formula(x.m, 1), {5000, 40, 3, 4});
}

// Two formulas start side by side. Going back to one sets the choice to 0, so a merge chosen
// earlier cannot linger for a single formula.
TEST(RiverRainOptions, TwoThenOneFormulaResetsTheMergeChoice)
{
    Screen x;
    ValidRiver(x.m);
    x.c.load();
    x.c.chooseFormulaCount(2);
    EXPECT_EQ(x.m.RiverFormulaMerge(1, 1), kFormulaMergeSideBySide);
    EXPECT_TRUE(x.s().checked("Option11"));
    EXPECT_TRUE(x.s().enabled("Text8"));
    x.c.chooseFormulaCount(1);
    EXPECT_EQ(x.m.RiverFormulaMerge(1, 1), 0);
    EXPECT_FALSE(x.s().shown("Command19"));
}

}  // namespace
}  // namespace kelvo::gui

namespace kelvo::gui {
namespace {

// Enter on m of formula 1 of two goes on to formula 2: the field then shows formula 2's empty m,
// and leaving it so is no entry of that m; a later leave with m 0 is refused again.
TEST(RiverRainFields, EnterOnMOfFormulaOneGoesOnWithoutRefusingFormulaTwosEmptyM)
{
    Screen x;
    x.c.load();
    x.c.chooseFormulaCount(2);
    // Formula 2's m has to be empty for the case to arise: Text13 shows it as soon as Enter has
    // moved the entry on.
    x.m.RiverFormulaM2(1, 1) = 0;
    x.c.editFormula(1);
    // Enter on the last coefficient of formula 1 leads to the first field of the panel, which now
    // stands for formula 2.
    EXPECT_EQ(x.enter("Text13", 4), "Text10");
    EXPECT_EQ(x.m.FormulaEntry, 2);
    // This is the leave that follows from the Enter itself. It is let through once and must not
    // write its 0 into formula 1, whose m stays 4.
    x.leave("Text13", 0);
    EXPECT_TRUE(x.messages().empty());
    EXPECT_EQ(x.m.RiverFormulaM1(1, 1), 4.0f);
    // The exemption is used up, so the same 0 now counts as an entry for formula 2 and brings the
    // range message.
    x.leave("Text13", 0);
    EXPECT_EQ(x.messages(), std::vector<std::string>{std::string(kFormulaMRange.message)});
}

}  // namespace
}  // namespace kelvo::gui
