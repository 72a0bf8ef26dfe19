// The on-site input screen's controller: the layout of each kind, the fields that store before they
// check, the options, "計算実行" with the intensity check and its table, "再計算開始"'s refusals, and
// "次画面"'s checks in their order, its refusal of a result without a maximum and its recalculation
// of a stale one.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "chains/pondchains.h"
#include "core/files/newinput.h"
#include "core/model/kanbenpole.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "tools/kanben/gkaninp.h"

namespace kelvo::gui {
namespace {

// Runs the on-site input controller on a small data set whose answer can be worked out by hand,
// then spoils or edits single values to see what the controller refuses, recalculates or hands on.
// load() lays out the screen without calculating, activate() runs the first calculation, and
// open() does both in that order. ToolCalcFresh is 1 while the result matches the inputs; a
// changed cell value resets it, and next() then solves again before leaving. RoughVolume is the
// volume passed on, so most outcomes are read there, beside the labels and the scripted prompt's
// events.
struct GkScreen {
    Model m;
    ScriptedPrompt prompt;
    Gkaninp screen{m, prompt};

    // Kind 1 on-site, form 0 in minutes: A 20 ha, f 0.9, a 100, b 4, n = m = 1, T 60, Qc 0.25,
    // Z 1.25 give rc 5, P 4, F6 3 and one solution t = 6 min, V' = (100/10 − 4)·3·6 = 108 m3.
    explicit GkScreen(int16_t kind = kKanbenKindStorage, int16_t site = kKanbenOnSite)
    {
        // The values satisfy rc = 360·Qc / (f·A) = 90 / 18 = 5 and F6 = f·A / 6 = 3. Many
        // expectations below rest on the resulting 6 min and 108 m3, so changing one number here
        // shifts them all. The ponding data are filled in as well, because the on-site case asks
        // for them in next().
        KanbenTool& t = m;
        t.KanbenKind = kind;
        t.KanbenSite = site;
        t.KanbenArea = 20;
        t.KanbenCoefF = 0.9f;
        t.KanbenA = 100;
        t.KanbenB = 4;
        t.KanbenN = 1;
        t.KanbenM = 1;
        t.KanbenDuration = 60;
        t.KanbenQc = 0.25f;
        t.KanbenZ = 1.25f;
        t.KanbenInfilPondArea = 1000;
        t.KanbenInfilK = 0.001f;
        t.DrainArea = 1000;
        t.DrainCoefC = 0.6f;
        t.DrainOrificeArea = 0.1f;
        t.DrainH1(1) = 2;
        t.DrainH2 = 0.5f;
        m.FormulaBDecimals = 1;
        m.FormulaBFormat = "####0.000";
    }
    // Tests that need an uncalculated screen call load() alone; activate() is the step that
    // solves.
    void open()
    {
        screen.load();
        screen.activate();
    }
    std::vector<std::string> messages() const { return prompt.texts(ScriptedPrompt::Kind::Message); }
    int beeps() const { return static_cast<int>(prompt.texts(ScriptedPrompt::Kind::Beep).size()); }
    const ScreenState& st() const { return screen.state(); }
};

// Throws with the control's name when the row is absent, so the failing case is readable. The rows
// have to stay alive as long as the returned reference is used.
const FieldRow& Field(const FieldRows& rows, const char* name)
{
    const FieldRow* row = FindField(rows, name);
    if (!row) throw std::logic_error(name);
    return *row;
}

TEST(GkaninpScreen, EachKindLaysOutItsRows)
{
    struct Case {
        int16_t kind, site;
        const char* name;      // Label1
        const char* title;     // Frame1
        const char* row5;      // Label13
        const char* note;      // Label23
        const char* result;    // Label36
        const char* volume;    // Label17
        bool ponding, rcLine, fcRow, formula;
        float z;               // Z when it was 0
    };
    // Site is 0 for the kinds that make no on-site/off-site distinction. Z starts from 1.25 for
    // the on-site kinds 1 and 3 and from 2 for the others, infiltration included.
    const Case cases[] = {
        {1, 1, "貯留施設の単独計算(オンサイト)", "調節池単独での必要調節容量計算", "(５)許容放流量　　　　 Qc=",
         "ｵﾝｻｲﾄは､5/4=1.25", "(単独での必要調節容量)計算結果", "貯留量(V) =", true, true, false, true, 1.25f},
        {1, 2, "貯留施設の単独計算(オフサイト)", "調節池単独での必要調節容量計算", "(５)許容放流量　　　　 Qc=",
         "ｵﾌｻｲﾄは､Z=2", "(単独での必要調節容量)計算結果", "貯留量(V) =", false, true, false, true, 2},
        {2, 0, "浸透施設の単独計算", "浸透池単独での必要調節容量計算データの入力", "(５)浸透池底面積　　　 a'=", "(cm/s)",
         "計算結果(浸透池での必要貯水容量)", "貯留量(V)", true, false, false, false, 2},
        {3, 1, "貯留施設と浸透施設の併用計算(オンサイト)", "貯留施設と浸透施設との併用計算(ｵﾝｻｲﾄ)",
         "(５)許容放流量　　　　 Qc=", "ｵﾝｻｲﾄは､5/4=1.25", "計算結果", "貯留量(V) =", true, true, true, true, 1.25f},
        {4, 0, "併用施設による容量計算(貯留施設を併用)", "１．調節池単独での必要調節容量", "(５)許容放流量　　　　 Qc=",
         "ｵﾌｻｲﾄは､Z=2", "(単独での必要調節容量)計算結果", "貯留量(V')=", false, true, false, true, 2},
        {5, 0, "併用施設による容量計算(浸透施設を併用)", "併用施設による容量計算(浸透施設を併用)",
         "(５)許容放流量　　　　 Qc=", "ｵﾌｻｲﾄは､Z=2", "計算結果", "貯留量(V) =", false, true, false, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GkScreen s(c.kind, c.site);
        // The fixture fills in 1.25, so Z is emptied here to make load() supply the default of the
        // kind.
        s.m.KanbenZ = 0;
        s.screen.load();
        EXPECT_EQ(s.st().text("Label1"), c.name);
        EXPECT_EQ(s.st().text("Frame1"), c.title);
        EXPECT_EQ(s.st().text("Label13"), c.row5);
        EXPECT_EQ(s.st().text("Label23"), c.note);
        EXPECT_EQ(s.st().text("Label36"), c.result);
        EXPECT_EQ(s.st().text("Label17"), c.volume);
        EXPECT_EQ(s.st().shown("Command6"), c.ponding);
        EXPECT_EQ(s.st().shown("Text1"), c.rcLine);
        EXPECT_EQ(s.st().shown("Option11_1"), c.fcRow);
        EXPECT_EQ(s.st().shown("Label35"), c.formula);
        // The ponding row takes a number of its own, so the per-pitch row after it moves from 7 to
        // 8 whenever Command6 is shown.
        EXPECT_EQ(s.st().text("Label28"), c.ponding ? "(８)計算ﾋﾟｯﾁ毎の容量印刷" : "(７)計算ﾋﾟｯﾁ毎の容量印刷");
        EXPECT_FALSE(s.st().shown("Label18_1"));
        EXPECT_FALSE(s.st().shown("Frame5"));
        EXPECT_FALSE(s.st().shown("Frame7"));
        EXPECT_EQ(s.m.KanbenZ, c.z);
        // After load() alone nothing may count as calculated, whatever the kind.
        EXPECT_EQ(s.m.ToolCalcFresh, 0);
    }
}

TEST(GkaninpScreen, TheFormulaDisplayFollowsTheForm)
{
    GkScreen s;
    for (int16_t form : {0, 1, 2}) {
        s.m.KanbenFormulaForm = form;
        // formula() is asked again after each change of form without a new load, so it has to read
        // the model at the time of the call.
        const GkFormulaDisplay f = s.screen.formula();
        EXPECT_EQ(f.denominator, form == 0 ? "ti       + b" : form == 1 ? "(ti + b)" : "(√ti + b)");
        EXPECT_EQ(f.exponent, form == 1 ? "        n/m" : "n/m");
    }
    // The loop leaves the form at 2, so this position belongs to the square-root layout.
    EXPECT_EQ(s.screen.formula().exponentLeft, 700);
}

TEST(GkaninpScreen, OpeningCalculatesAndShowsTheSolution)
{
    GkScreen s;
    s.open();
    // The streamed front() is evaluated only when the expectation fails, that is when a message
    // exists, so it does not touch an empty vector.
    EXPECT_TRUE(s.messages().empty()) << s.messages().front();
    EXPECT_EQ(s.m.ToolCalcFresh, 1);
    // Time and volume are right-aligned in ten characters, so the leading blanks are part of the
    // expected text.
    EXPECT_EQ(s.st().text("Label18_0"), "         6");
    EXPECT_EQ(s.st().text("Label19_0"), "       108");
    EXPECT_EQ(s.st().text("Label20_0"), "　分");
    EXPECT_FALSE(s.st().shown("Label18_1"));
    EXPECT_TRUE(s.st().checked("Option6"));
    EXPECT_TRUE(s.st().checked("Option8"));
    EXPECT_EQ(s.screen.takeFocus(), "Text2");
    EXPECT_DOUBLE_EQ(s.m.RoughVolume, 108);
}

TEST(GkaninpScreen, NothingIsCalculatedWhileAOrMIsZero)
{
    GkScreen s;
    // M is the divisor of the exponent n/m, so opening with 0 must skip the calculation. It does
    // so silently, leaving the labels blank and the result marked as not fresh.
    s.m.KanbenM = 0;
    s.open();
    EXPECT_EQ(s.m.ToolCalcFresh, 0);
    EXPECT_EQ(s.st().text("Label18_0"), "");
    EXPECT_TRUE(s.messages().empty());
}

TEST(GkaninpScreen, NewDataWaitForTheCalculationButton)
{
    // New data taken over from the pond (a formula that may be of another form) open uncalculated,
    // kind 4 as the storage kinds; "計算実行" solves them, and once solved the screen opens calculated.
    GkScreen s(kKanbenKindWithStorage);
    s.m.KanbenInputOrigin = kOriginNew;
    s.open();
    EXPECT_EQ(s.m.ToolCalcFresh, 0);
    EXPECT_EQ(s.st().text("Label19_0"), "");
    EXPECT_EQ(s.m.KanbenSolutionCount, 0);
    EXPECT_DOUBLE_EQ(s.m.RoughVolume, 0);
    EXPECT_TRUE(s.messages().empty());
    s.screen.calculate();
    EXPECT_EQ(s.st().text("Label19_0"), "       108");
    // The second controller shares only the model and the prompt with the first, so its label
    // shows that the model now allows opening with a calculation.
    Gkaninp again(s.m, s.prompt);
    again.load();
    again.activate();
    EXPECT_EQ(again.state().text("Label19_0"), "       108");
    EXPECT_DOUBLE_EQ(s.m.RoughVolume, 108);
}

TEST(GkaninpScreen, TwoSolutionsAreBothShownWithTheLargerVolumeChosen)
{
    // b < 0 with n/m < 1: both roots positive
    GkScreen s;
    // By hand rc = 180 / 9 = 20 and P = 20 / 1.25 = 16. With x = √t the maximum condition becomes
    // 4x² − 129x + 126 = 0, whose roots 1.01 and 31.2 put the two times near 1 and 976 minutes.
    s.m.KanbenArea = 10;
    s.m.KanbenQc = 0.5f;
    s.m.KanbenA = 1000;
    s.m.KanbenB = -0.5;
    s.m.KanbenM = 2;
    s.open();
    ASSERT_EQ(s.m.KanbenSolutionCount, 2) << (s.messages().empty() ? "" : s.messages().front());
    EXPECT_TRUE(s.st().shown("Label18_1"));
    EXPECT_TRUE(s.st().shown("Frame5"));
    EXPECT_EQ(s.st().text("Label31_0"), "(値1)");
    EXPECT_EQ(s.st().text("Label32_1"), "(値2)");
    // The roots are numbered from 1, so 3 − larger is the index of the other one. The strict
    // comparison that follows rules out a tie, which would leave the choice untested.
    const int larger = s.m.KanbenRootV(1) >= s.m.KanbenRootV(2) ? 1 : 2;
    ASSERT_GT(s.m.KanbenRootV(larger), s.m.KanbenRootV(3 - larger));
    EXPECT_EQ(s.m.KanbenValueChoice, larger);
    EXPECT_TRUE(s.st().checked(larger == 1 ? "Option9" : "Option10"));
    // Choosing the other value leaves RoughVolume at the larger one; the choice alone does not
    // hand on a different volume.
    s.screen.chooseValue(larger == 1 ? 2 : 1);  // recomputes nothing
    EXPECT_DOUBLE_EQ(s.m.RoughVolume, s.m.KanbenRootV(larger));
}

TEST(GkaninpScreen, ANegativeIntensityShowsTheTableOfAllDurations)
{
    // a = 500, b = −5.5, n/m = 1/2: ri < 0 for t = 1 .. 30
    GkScreen s;
    // r = 500 / (√t − 5.5) is negative while √t < 5.5, that is t < 30.25, which covers the whole
    // minutes 1 to 30.
    s.m.KanbenA = 500;
    s.m.KanbenB = -5.5;
    s.m.KanbenM = 2;
    s.open();
    EXPECT_EQ(s.screen.intensityCheck(), kKanbenIntensityIsNegative);
    ASSERT_FALSE(s.messages().empty());
    EXPECT_EQ(s.messages().back(), kKanbenIntensityNegative);
    EXPECT_TRUE(s.st().shown("Frame7"));
    // The controller asks for the grid to be filled through a flag that is taken once the table is
    // up. Row 0 holds the headings, so durations start at row 1 and the last one, 1440 minutes,
    // sits at index kKanbenCheckDurations.
    EXPECT_TRUE(s.screen.takeGridRefill());
    EXPECT_EQ(s.screen.fbCell(0, 0), " 継続時間(　分)");
    EXPECT_EQ(s.screen.fbCell(0, 1), " 降雨強度(mm/hr)");
    EXPECT_EQ(s.screen.fbCell(1, 0), "          1");
    EXPECT_EQ(s.screen.fbCell(kKanbenCheckDurations, 0), "       1440");
    EXPECT_NE(s.screen.fbCell(kKanbenCheckDurations, 1), "");
    // Going back to the input hides the table and puts the focus on Text4, the a of the formula.
    s.screen.reenter();
    EXPECT_FALSE(s.st().shown("Frame7"));
    EXPECT_EQ(s.screen.takeFocus(), "Text4");
}

TEST(GkaninpScreen, FieldsKeepARefusedValueStoredAndSayWhy)
{
    GkScreen s;
    s.screen.load();
    FieldRows rows = s.screen.fields();
    struct Case {
        const char* field;
        double refused;
        const std::string& enterMessage;
        const std::string& leaveMessage;
        int leaveBeeps;
    };
    // The area is the exception: it has one message for Enter and another for leaving, and leaving
    // does not beep. For the other rows both paths give the same message and one beep.
    const Case cases[] = {
        {"Text2", 0, kGkAreaEnterMessage, kGkAreaMessage, 0},
        {"Text3", 2, kGkCoefMessage, kGkCoefMessage, 1},
        {"Text4", 1000000, kGkAMessage, kGkAMessage, 1},
        {"Text5", 100000, kGkBMessage, kGkBMessage, 1},
        {"Text6", 0, kGkNMessage, kGkNMessage, 1},
        {"Text7", 10000, kGkMMessage, kGkMMessage, 1},
        {"Text8", 0, kGkTMessage, kGkTMessage, 1},
        {"Text9", -1, kGkQcMessage, kGkQcMessage, 1},
        {"Text10", 1.26, kGkZMessage, kGkZMessage, 1},
        {"Text11", 0, kGkPitchMessage, kGkPitchMessage, 1},
        {"Text1", 0, kGkRcMessage, kGkRcMessage, 1},
    };
    // All cases share one screen, so the values refused earlier are still stored while the next
    // field is tried. Exactly one message per case therefore shows that a field checks only
    // itself.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const FieldRow& row = Field(rows, c.field);
        EXPECT_EQ(row.rule.refusal(c.refused, NumericRule::Occasion::Enter), std::nullopt) << "stored first";
        row.cell.set(c.refused);
        // A Single cell rounds on storing: 1.26 comes back as the nearest float, which differs
        // from the double 1.26. The expected value goes through the same cast before it is
        // compared.
        EXPECT_EQ(row.cell.get(), static_cast<double>(row.cell.storage == NumericStorage::Single
                                                          ? static_cast<float>(c.refused)
                                                          : c.refused));
        // Events are cleared before Enter and again before leaving, so each path is counted by
        // itself.
        s.prompt.events.clear();
        EXPECT_EQ(row.entered(), "");
        EXPECT_EQ(s.messages(), std::vector<std::string>{c.enterMessage});
        EXPECT_EQ(s.beeps(), 1);
        s.prompt.events.clear();
        row.left();
        EXPECT_EQ(s.messages(), std::vector<std::string>{c.leaveMessage});
        EXPECT_EQ(s.beeps(), c.leaveBeeps);
    }
    EXPECT_EQ(s.m.KanbenZ, 1.26f) << "a refused Z stays stored";
}

TEST(GkaninpScreen, EnterMovesTheFocusAlongTheRows)
{
    GkScreen s;
    s.m.KanbenTiUnit = 2;
    s.m.KanbenPitchPrint = 1;
    // Text11 refuses 0, so a pitch must be in place before its Enter can move on.
    s.m.KanbenPitch = 10;
    s.screen.load();
    FieldRows rows = s.screen.fields();
    // Text3, Text10 and Text11 lead to option buttons and not to the next text box. The fixture's
    // values pass every check on the way.
    const std::pair<const char*, const char*> moves[] = {
        {"Text2", "Text3"}, {"Text3", "Option2"}, {"Text4", "Text5"},  {"Text5", "Text6"},
        {"Text6", "Text7"}, {"Text7", "Text8"},   {"Text8", "Text9"},  {"Text9", "Text10"},
        {"Text10", "Option3"}, {"Text11", "Option6"},
    };
    for (const auto& [field, next] : moves) EXPECT_EQ(Field(rows, field).entered(), next) << field;
}

TEST(GkaninpScreen, AQcOfZeroIsHeldAsAMillionthAndAPitchOfZeroBecomesTen)
{
    GkScreen s;
    s.screen.load();
    FieldRows rows = s.screen.fields();
    Field(rows, "Text9").cell.set(0);
    // Enter is not needed for the substitution; leaving the field makes it. The display has three
    // decimals, so the user still reads 0.000 while the model holds a value above zero.
    Field(rows, "Text9").left();
    EXPECT_EQ(s.m.KanbenQc, kGkLeastQc);
    EXPECT_EQ(Field(rows, "Text9").rule.display(Field(rows, "Text9").cell.get()), "  0.000");
    // Written past the cell on purpose: it is receiving the focus that turns an empty pitch into
    // 10, before the field's own check could refuse 0. The pitch later divides the time range into
    // steps.
    s.m.KanbenPitch = 0;
    Field(rows, "Text11").focused();
    EXPECT_EQ(s.m.KanbenPitch, 10.0f);
    EXPECT_TRUE(s.messages().empty());
}

TEST(GkaninpScreen, ATypedTimeIsStoredThenTakenWhole)
{
    GkScreen s;
    s.open();
    s.screen.chooseTimeChange(kKanbenChangeYes);  // saves the time before: 6
    EXPECT_EQ(s.screen.takeFocus(), "Text12");
    EXPECT_EQ(s.m.KanbenTimeBeforeChange(1), 6);
    FieldRows rows = s.screen.fields();
    const FieldRow& t = Field(rows, "Text12");
    // Enter leaves the fraction alone and only names the next control; leaving the field then
    // rounds 45.6 to 46. The recalculation is run after both, so it sees the whole number.
    t.cell.set(45.6);
    EXPECT_EQ(t.entered(), "Command21");
    EXPECT_DOUBLE_EQ(s.m.KanbenTiMax, 45.6);
    t.left();
    EXPECT_DOUBLE_EQ(s.m.KanbenTiMax, 46);
    EXPECT_EQ(s.m.KanbenTimeBasis, 1);
    s.screen.recalculate();
    EXPECT_TRUE(s.messages().empty()) << s.messages().front();
    // The typed 46 replaces the solved 6 min in the label, so this path evaluates at the given
    // time and does not search for the maximum again.
    EXPECT_EQ(s.st().text("Label18_0"), "        46");
    EXPECT_TRUE(s.st().checked("Option8"));
}

TEST(GkaninpScreen, RecalculationRefusesWhatCannotBeRecalculated)
{
    struct Case {
        const char* why;
        int16_t kind;
        bool negativeDiscriminant, rcChange, timeChange;
        float rc;
        double time;
        const std::string& message;
    };
    // In the first case both changes are chosen and rc and the time are valid, so only the missing
    // maximum can refuse it. For kind 2 an rc change does not count, in keeping with its layout,
    // which hides the rc line.
    const Case cases[] = {
        {"no maximum of the quadratic", 1, true, true, true, 5, 6, kGkNoMaximumMessage},
        {"both changes なし", 1, false, false, false, 5, 6, kGkNothingChangedMessage},
        {"kind 2 without a time change", 2, false, true, false, 5, 6, kGkNothingChangedMessage},
        {"rc not above 0", 1, false, true, false, 0, 6, kGkRcMessage},
        {"a time of 0", 1, false, false, true, 5, 0, kGkTimeMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GkScreen s(c.kind);
        s.open();
        s.prompt.events.clear();
        // Has to follow open(), whose calculation writes the discriminant itself and would replace
        // this value.
        if (c.negativeDiscriminant) s.m.KanbenDiscriminant(1) = -1;
        if (c.rcChange) s.screen.chooseRcChange(kKanbenChangeYes);
        if (c.timeChange) s.screen.chooseTimeChange(kKanbenChangeYes);
        // The values are typed after the choices, as on the screen, because choosing a change
        // first saves the computed ones.
        s.m.KanbenRc = c.rc;
        s.m.KanbenTiMax = c.time;
        s.m.KanbenSolutionT(1) = c.time;
        s.screen.recalculate();
        EXPECT_EQ(s.messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(s.beeps(), 1);
    }
}

TEST(GkaninpScreen, ATypedRcRecalculatesTheMaximum)
{
    GkScreen s;
    s.open();
    s.screen.chooseRcChange(kKanbenChangeYes);
    // The second discriminant element serves as the store for the computed rc, so it must not be
    // taken for a discriminant once a change is chosen.
    EXPECT_EQ(s.m.KanbenDiscriminant(2), 5.0f) << "the computed rc is kept";
    s.m.KanbenRc = 2.5f;  // P = 2.5 / 1.25 = 2
    // With P = 2 the maximum moves to (t + 4)² = 200, about 10.1 min, and the volume rises to
    // about 154 m3.
    s.screen.recalculate();
    EXPECT_TRUE(s.messages().empty());
    EXPECT_EQ(s.m.KanbenRc, 2.5f);
    EXPECT_GT(s.m.RoughVolume, 108);
    // Recalculating sets the choice back to なし, so another rc needs the change to be chosen again.
    EXPECT_EQ(s.m.KanbenRcChange, kKanbenChangeNo);
}

// "次画面": each check in its order, from data that passes them all.
TEST(GkaninpScreen, NextChecksItsInputsInOrder)
{
    struct Case {
        const char* why;
        void (*spoil)(Model&);
        const std::string* message;  // nullptr: leaves
    };
    // Each entry spoils sound data in one respect, so the first message names the check that
    // caught it. The last entry shows that Z = 2 passes on-site too, although 1.25 is the default
    // there.
    const Case cases[] = {
        {"area", [](Model& m) { m.KanbenArea = 0; }, &kGkAreaMessage},
        {"f", [](Model& m) { m.KanbenCoefF = 2; }, &kGkCoefMessage},
        {"a", [](Model& m) { m.KanbenA = 0; }, &kGkAMessage},
        {"n", [](Model& m) { m.KanbenN = 0; }, &kGkNMessage},
        {"m", [](Model& m) { m.KanbenM = 10000; }, &kGkMMessage},
        {"T", [](Model& m) { m.KanbenDuration = 0; }, &kGkTMessage},
        {"Qc", [](Model& m) { m.KanbenQc = 10000; }, &kGkQcMessage},
        {"Z 1.26", [](Model& m) { m.KanbenZ = 1.26f; }, &kGkZMessage},
        {"ponding C·a", [](Model& m) { m.DrainOrificeArea = 0; }, &kGkPondingMessage},
        {"ponding H2", [](Model& m) { m.DrainH2 = 0; }, &kGkPondingMessage},
        {"a = 500, b = −5.5, n/m = 1/2",
         [](Model& m) {
             m.KanbenA = 500;
             m.KanbenB = -5.5;
             m.KanbenM = 2;
         },
         &kKanbenIntensityNegative},
        {"form 2, b = −2.5",
         [](Model& m) {
             // The bracket √t − 2.5 is negative for t below 6.25, so form 2 is refused for its
             // bracket, with a message of its own and without the table.
             m.KanbenFormulaForm = 2;
             m.KanbenB = -2.5;
         },
         &kKanbenIntensityBracket},
        {"Z 2", [](Model& m) { m.KanbenZ = 2; }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GkScreen s;
        s.screen.load();
        // Spoiled only after load(), which fills in defaults such as Z and could repair the value
        // again.
        c.spoil(s.m);
        const std::optional<Route> left = s.screen.next();
        if (c.message) {
            EXPECT_EQ(left, std::nullopt);
            ASSERT_FALSE(s.messages().empty());
            EXPECT_EQ(s.messages().front(), *c.message);
            // Compares addresses, which works because the case points at the message constant
            // itself. Only the negative intensity opens the table.
            EXPECT_EQ(s.st().shown("Frame7"), c.message == &kKanbenIntensityNegative);
            continue;
        }
        EXPECT_EQ(left, Route::next(kSimplifiedMenuScreen));
        EXPECT_EQ(s.m.ToolCalcFresh, 1) << "calculated: nothing ran since the load";
    }
}

TEST(GkaninpScreen, NextHoldsAQcOfZeroAsAMillionthAndFindsNoMaximumWithIt)
{
    GkScreen s;
    s.screen.load();
    // Set straight in the model, so no field is left and next() has to make the substitution by
    // itself.
    s.m.KanbenQc = 0;
    EXPECT_EQ(s.screen.next(), std::nullopt);
    EXPECT_EQ(s.m.KanbenQc, kGkLeastQc);
    ASSERT_FALSE(s.messages().empty());
    // rfind with position 0 matches only at the start, so this is a prefix test that allows
    // further text after the constant.
    EXPECT_EQ(s.messages().front().rfind(kKanbenNoMaximum, 0), 0u) << s.messages().front();
}

TEST(GkaninpScreen, NextAsksNoPondingDataOffSiteOrForAnInfiltrationPond)
{
    for (const auto& [kind, site] : {std::pair<int16_t, int16_t>{1, 2}, {2, 0}, {4, 0}, {5, 0}}) {
        GkScreen s(kind, site);
        // An H2 of 0 is what stops the on-site storage case with the ponding message, so its
        // absence here shows that these kinds skip the check.
        s.m.DrainH2 = 0;
        s.m.KanbenZ = 2;
        s.screen.load();
        const std::optional<Route> left = s.screen.next();
        for (const std::string& m : s.messages()) EXPECT_NE(m, kGkPondingMessage) << kind;
        if (kind != kKanbenKindCombinedInfil) {  // kind 5 has no facility table here: nothing to carry on
            EXPECT_TRUE(left.has_value()) << kind << (s.messages().empty() ? "" : s.messages().front());
        }
    }
}

TEST(GkaninpScreen, NextCarriesNoResultWithoutAMaximum)
{
    // Qc 0 with n ≠ m: P = 0 and no maximum
    GkScreen s;
    s.m.KanbenN = 2;
    s.m.KanbenQc = 0;
    s.open();
    ASSERT_EQ(s.m.KanbenNoMaximum, 1);
    // Opening has already reported the missing maximum. Clearing the events makes sure that the
    // message below is next()'s own, since a finished calculation without a result must still
    // block the way.
    s.prompt.events.clear();
    EXPECT_EQ(s.screen.next(), std::nullopt);
    ASSERT_FALSE(s.messages().empty());
    EXPECT_EQ(s.messages().front().rfind(kKanbenNoMaximum, 0), 0u) << s.messages().front();
}

TEST(GkaninpScreen, AStorageLargestNextToThePoleIsRefusedAndCarriedNowhere)
{
    // r = 81 / (t^0.75 - 0.841): V(1 min) = (509.4 - 4) 3 = 1,516 m3 is above every later V
    GkScreen s;
    s.m.KanbenA = 81, s.m.KanbenB = -0.841, s.m.KanbenN = 3, s.m.KanbenM = 4;
    s.open();
    ASSERT_EQ(s.messages(), std::vector<std::string>{kKanbenLargestAtPole});
    EXPECT_EQ(s.beeps(), 1);
    EXPECT_EQ(s.m.KanbenNoMaximum, kKanbenNoMaximumAtPole);
    EXPECT_EQ(s.m.KanbenSolutionCount, 0);
    // The solution count and the volume are both 0, so a later screen finds no leftover of the
    // refused peak.
    EXPECT_EQ(s.m.RoughVolume, 0);
    s.prompt.events.clear();
    EXPECT_EQ(s.screen.next(), std::nullopt);
    EXPECT_EQ(s.messages(), std::vector<std::string>{kKanbenLargestAtPole});
}

TEST(GkaninpScreen, AnEditAfterTheCalculationMakesNextCalculateAgain)
{
    GkScreen s;
    s.open();
    ASSERT_EQ(s.m.ToolCalcFresh, 1);
    FieldRows rows = s.screen.fields();
    // A cell compares before it marks, so typing the same number again does not cost a
    // recalculation.
    Field(rows, "Text2").cell.set(20);  // unchanged
    EXPECT_EQ(s.m.ToolCalcFresh, 1);
    Field(rows, "Text2").cell.set(40);
    EXPECT_EQ(s.m.ToolCalcFresh, 0);
    EXPECT_EQ(s.screen.next(), Route::next(kSimplifiedMenuScreen));
    GkScreen fresh;  // the same data opened afresh
    fresh.m.KanbenArea = 40;
    fresh.open();
    // With 40 ha rc drops to 2.5 and P to 2 while F6 becomes 6, giving about 309 m3. Comparing
    // with a newly opened screen shows that no part of the earlier result was reused.
    EXPECT_NE(s.m.RoughVolume, 108);
    EXPECT_DOUBLE_EQ(s.m.RoughVolume, fresh.m.RoughVolume);
}

// The volume handed on stands through a visit; after an edit "前画面", "当初" and "ﾒﾆｭｰ" calculate first,
// and a refused calculation withdraws it, saying why.
TEST(GkaninpScreen, TheWaysOutKeepTheVolumeOrFollowAnEdit)
{
    enum class Way { Back, First, Menu };
    struct Case {
        const char* what;
        Way way;
        // 0 is itself an edit, the refused one, so a negative area stands for leaving the data
        // alone.
        float area;  // stored before leaving; < 0: no edit
        bool kept;   // 108 stands; else that of the area, or 0 when refused
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"visit, ﾒﾆｭｰ", Way::Menu, -1, true, {}},
        {"visit, 前画面", Way::Back, -1, true, {}},
        {"area 40, ﾒﾆｭｰ", Way::Menu, 40, false, {}},
        {"area 40, 当初", Way::First, 40, false, {}},
        {"area 40, 前画面", Way::Back, 40, false, {}},
        {"area 0, ﾒﾆｭｰ", Way::Menu, 0, false, {kGkAreaMessage}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GkScreen s;
        s.open();
        ASSERT_DOUBLE_EQ(s.m.RoughVolume, 108);
        if (c.area >= 0) {
            FieldRows rows = s.screen.fields();
            Field(rows, "Text2").cell.set(c.area);
        }
        // The returned routes are ignored; what counts is the volume and the messages each way out
        // leaves behind.
        switch (c.way) {
        case Way::Back: s.screen.back(); break;
        case Way::First: s.screen.first(); break;
        case Way::Menu: s.screen.menu(); break;
        }
        // Has its own model and prompt, so its messages do not mix with those under test. Its
        // volume is read only for the cases with a positive new area; the others expect 108 or 0.
        GkScreen fresh;  // the same data opened afresh
        fresh.m.KanbenArea = c.area;
        fresh.open();
        EXPECT_DOUBLE_EQ(s.m.RoughVolume, c.kept ? 108.0 : c.area > 0 ? fresh.m.RoughVolume : 0.0);
        EXPECT_EQ(s.messages(), c.messages);
        // Cleared after a refusal too, since the withdrawn volume leaves nothing stale behind.
        EXPECT_EQ(s.m.ToolEditedSinceResult, 0);
    }
}

TEST(GkaninpScreen, NextFillsThePerPitchTable)
{
    GkScreen s;
    s.m.KanbenPitchPrint = kKanbenPitchPrintYes;
    s.m.KanbenPitch = 10;
    s.open();
    ASSERT_TRUE(s.screen.next().has_value());
    EXPECT_EQ(s.m.KanbenStepCount, 16);  // max(6, 60) / 10 + 10
    // The upper bound is 57 while the step count is 16, so the size of the array does not tell how
    // many steps there are.
    EXPECT_EQ(s.m.KanbenPitchVolumes.ubound(1), 16 + 41);
}

TEST(GkaninpScreen, TheWaysOutFollowTheChain)
{
    GkScreen s(kKanbenKindWithStorage, 0);
    s.m.KanbenZ = 2;
    s.open();
    // Kind 4 goes on to the reduction screen, whereas kind 1 leaves for the simplified menu.
    EXPECT_EQ(s.screen.next(), Route::next(kKanbenReductionScreen));
    EXPECT_EQ(s.screen.back(), Route::back(kKanbenKindScreen));
    EXPECT_EQ(s.screen.ponding().screen, kKanbenPondingScreen);
    // ponding() records where the user will return from before the other screen takes over.
    EXPECT_EQ(s.m.ReturnContext, kReturnFromPondingTime);
    GkScreen tool;
    // The job kind is set before load(), which decides on the buttons. Both Command1 and Command4
    // disappear here, unlike on the ponding-time screen, where Command4 stays as "Cancel".
    tool.m.JobKind = kJobKanbenTool;
    tool.screen.load();
    EXPECT_FALSE(tool.st().shown("Command1"));
    EXPECT_FALSE(tool.st().shown("Command4"));
}

}  // namespace
}  // namespace kelvo::gui
