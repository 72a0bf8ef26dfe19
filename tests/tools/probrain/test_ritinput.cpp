// The probability-rainfall input screen's controller: the activation defaults, the bounded fields,
// the grids' commits and stepping, the checks of "次画面" in their order and the message naming
// what the calculation could not compute.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "tools/probrain/ritinput.h"

namespace kelvo::gui {
namespace {

// The controller under test with what it works on. `screen` takes m, prompt and cur in its braces,
// so those three are declared above it: members are built in declaration order. `cur` is the
// current duration, counted from 1; it starts at 0 and load() brings it into range.
struct RitScreen {
    Model m;
    ScriptedPrompt prompt;
    int16_t cur = 0;
    RitInput screen{m, prompt, cur};

    // `durations` durations of 10, 20, 30... minutes and `years` complete years of records.
    void fill(int durations, int years)
    {
        m.RitDurationCount = static_cast<int16_t>(durations);
        m.RitYearCount = static_cast<int16_t>(years);
        // Written straight into the model, past the commits. The rainfall of year j is d * (20 +
        // (j * 37) % 23): for duration 1 it gives 34 in year 1 and 25 in year 2. It is never below
        // 20, so no cell counts as missing, and up to 23 years the values of a duration all
        // differ, which gives the fits their spread.
        for (int d = 1; d <= durations; ++d) {
            m.RitDurations(d) = static_cast<int16_t>(10 * d);
            for (int j = 1; j <= years; ++j) {
                // The years run from S31 on; past j = 33 they would leave the era, which ends in
                // its 63rd year.
                m.RitDates(d, j) = "S" + std::to_string(30 + j) + ".07.12";
                m.RitRain(d, j) = static_cast<float>(d * (20 + (j * 37) % 23));
            }
        }
    }
    // A beep and its message are separate events of the prompt, so a test can tell a refusal with
    // a beep from a silent one.
    std::vector<std::string> messages() const { return prompt.texts(ScriptedPrompt::Kind::Message); }
    int beeps() const { return static_cast<int>(prompt.texts(ScriptedPrompt::Kind::Beep).size()); }
};

// Throws on an unknown name, so a renamed field fails its test with that name instead of through a
// null pointer. The callers keep `rows` in a local while they use the row.
const FieldRow& Field(const FieldRows& rows, const char* name)
{
    const FieldRow* row = FindField(rows, name);
    if (!row) throw std::logic_error(name);
    return *row;
}

TEST(RitInputScreen, NewDataOpensWithTheDefaults)
{
    RitScreen s;
    // The model is as constructed, so the values below are what load() puts in place of the zeros.
    s.screen.load();
    const Model& m = s.m;
    EXPECT_EQ(m.RitDurationCount, 2);
    EXPECT_EQ(m.RitDurationUnit, 1);
    EXPECT_EQ(m.RitYearCount, 10);
    EXPECT_EQ(m.RitCalendar, 1);
    EXPECT_EQ(m.RitMethod, 1);
    EXPECT_EQ(m.RitThomasPoints, 1);
    EXPECT_EQ(m.RitThomasTopN, 10);
    EXPECT_EQ(m.RitYearPlusOne, 2);
    EXPECT_EQ(m.IntensityFormulaType, 1);
    EXPECT_EQ(s.cur, 1);
    const ScreenState& st = s.screen.state();
    EXPECT_TRUE(st.shown("Label5"));
    EXPECT_FALSE(st.shown("Label6"));
    EXPECT_TRUE(st.shown("Frame4"));
    EXPECT_FALSE(st.shown("Text3"));
    EXPECT_TRUE(st.checked("Option7"));
    EXPECT_TRUE(st.checked("Option12"));
    EXPECT_TRUE(st.enabled("Text2"));
    EXPECT_NE(st.text("Label5").find("R:令和"), std::string::npos);
    // RitPlotting 0 is not Thomas: method 2 and the points caption name Hazen.
    EXPECT_EQ(s.screen.methodNames().at(1), "ヘイズンプロット法");
    EXPECT_EQ(st.text("Label10"), "ﾍｲｽﾞﾝの計算点数");
}

TEST(RitInputScreen, ActivationBringsCountsIntoTheirBounds)
{
    RitScreen s;
    s.m.RitDurationCount = 45;
    s.m.RitYearCount = 250;
    s.m.RitPlotting = 1;
    // The duration is held to the count already reduced: 45 becomes 30 first, then 40 becomes 30.
    // Held to the former 45, it would stay at 40 and point beyond the durations.
    s.cur = 40;
    s.screen.load();
    EXPECT_EQ(s.m.RitDurationCount, 30);
    EXPECT_EQ(s.m.RitYearCount, 200);
    EXPECT_EQ(s.cur, 30);
    EXPECT_EQ(s.screen.methodNames().at(1), "トーマスプロット法");
}

TEST(RitInputScreen, FieldsRefuseCountsOutsideTheirBounds)
{
    RitScreen s;
    s.fill(3, 20);
    s.screen.load();
    const FieldRows rows = s.screen.fields();
    struct Case {
        const char* field;
        double value;
        const std::string* refusal;  // nullptr: accepted
    };
    const Case cases[] = {
        {"Text1", 0, &kRitCountMessage},   {"Text1", 31, &kRitCountLimitMessage}, {"Text1", 1, nullptr},
        {"Text1", 30, nullptr},            {"Text2", 9, &kRitYearsMessage},       {"Text2", 201, &kRitYearsLimitMessage},
        {"Text2", 10, nullptr},            {"Text3", 0, &kRitTopNMessage},        {"Text3", 21, &kRitTopNLimitMessage},
        {"Text3", 20, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.value));
        // The rule is asked without storing the value, so the cases do not affect each other. The
        // limit for Text3 follows the 20 years filled above: 20 passes and 21 is refused.
        const auto refusal = Field(rows, c.field).rule.refusal(c.value, NumericRule::Occasion::Leave);
        if (c.refusal) EXPECT_EQ(refusal, *c.refusal);
        else EXPECT_FALSE(refusal);
    }
}

TEST(RitInputScreen, ALoweredCountTakesTheCurrentDurationAlongAndOneDurationHasNoFormula)
{
    RitScreen s;
    s.fill(5, 12);
    s.cur = 5;
    s.screen.load();
    FieldRows rows = s.screen.fields();
    // The setter does more than store the count: it also pulls the current duration down from 5 to
    // 1 and refreshes the formula options.
    Field(rows, "Text1").cell.set(1);
    EXPECT_EQ(s.cur, 1);
    // A formula describes intensity over the duration, and a single duration gives no curve to
    // fit. The four options are therefore both disabled and unchecked, and the focus passes over
    // them to Command21.
    for (const char* option : {"Option7", "Option8", "Option9", "Option10"}) {
        EXPECT_FALSE(s.screen.state().enabled(option));
        EXPECT_FALSE(s.screen.state().checked(option));
    }
    EXPECT_EQ(s.screen.focusAfterPlusOne(), "Command21");
    Field(rows, "Text1").cell.set(4);
    // Raising the count again has to choose a formula anew, since going down to one duration left
    // none checked.
    EXPECT_TRUE(s.screen.state().checked("Option7"));
    EXPECT_EQ(s.screen.focusAfterPlusOne(), "Option7");
}

TEST(RitInputScreen, DurationsCommitAndStepAndRefuseOutOfRange)
{
    RitScreen s;
    s.fill(3, 10);
    s.screen.load();
    // The result is the row and column Enter goes to. The committed row becomes the current
    // duration while the cell moves on; after the last row both wrap to 1, as the commit in row 3
    // shows.
    EXPECT_EQ(s.screen.commitFa(2, "45", true), (std::pair{3, 1}));
    EXPECT_EQ(s.m.RitDurations(2), 45);
    EXPECT_EQ(s.cur, 2);
    EXPECT_EQ(s.screen.state().text("Label8"), " 45分");
    EXPECT_EQ(s.screen.commitFa(3, "60", true), (std::pair{1, 1}));
    EXPECT_EQ(s.cur, 1);
    const GridCellRule rule = *s.screen.faRule(1, 1);
    // Durations are held in 16 bits, so 32767 is the largest accepted and 40000 is refused rather
    // than wrapped to a negative number. Zero stands for a missing duration and is refused as
    // well.
    for (const char* text : {"0", "-5", "40000"}) EXPECT_TRUE(CheckGridCell(rule, text).refusal) << text;
    EXPECT_FALSE(CheckGridCell(rule, "32767").refusal);
    EXPECT_EQ(s.screen.faCell(0, 1), "継続時間(分)");
    s.screen.chooseUnit(2);
    EXPECT_EQ(s.screen.faCell(0, 1), "継続時間(時間)");
}

TEST(RitInputScreen, SteppingWrapsAtBothEnds)
{
    RitScreen s;
    s.fill(4, 10);
    s.screen.load();
    s.screen.previousDuration();
    EXPECT_EQ(s.cur, 4);
    // The year count is shared by the durations and can be edited while the first one is current;
    // stepping to duration 4 locks it, and coming back to 1 opens the options again.
    EXPECT_FALSE(s.screen.state().enabled("Text2"));
    s.screen.nextDuration();
    EXPECT_EQ(s.cur, 1);
    EXPECT_TRUE(s.screen.state().enabled("Option3"));
    // The controller leaves the cell to go to for the form to fetch. After two steps it names row
    // 1, from the later step, not row 4.
    const auto cursor = s.screen.takeCursor();
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->grid, RitGrid::Durations);
    EXPECT_EQ(cursor->row, 1);
}

TEST(RitInputScreen, RecordsCommitADateThenARainfallAndDeriveTheNextDate)
{
    RitScreen s;
    s.fill(2, 10);
    // Year 2 is emptied because a derived date is put into an empty cell only; the date filled in
    // would be left as it is.
    s.m.RitDates(1, 2).clear();
    s.screen.load();
    // The grid counts by year and column (1 date, 2 rainfall), the model by duration and year:
    // cell (1, 2) is the rainfall of year 1, while RitDates(1, 2) is the date of year 2.
    const auto date = s.screen.commitFb(1, 1, "s45.7.12", true);
    EXPECT_FALSE(date.refused);
    EXPECT_EQ(date.moveTo, (std::pair{1, 2}));
    EXPECT_EQ(s.m.RitDates(1, 1), "S45.07.12");
    // The shown text has a leading blank that the stored date lacks.
    EXPECT_EQ(s.screen.fbCell(1, 1), " S45.07.12");
    const auto rain = s.screen.commitFb(1, 2, "85.5", true);
    EXPECT_EQ(rain.moveTo, (std::pair{2, 2}));  // down the rainfall column
    EXPECT_EQ(s.m.RitRain(1, 1), 85.5f);
    EXPECT_EQ(s.m.RitDates(1, 2), "S46.07.12");
    const std::string before = s.m.RitDates(1, 3);
    ASSERT_FALSE(before.empty());
    const auto bad = s.screen.commitFb(3, 1, "S30/5/5", true);
    EXPECT_TRUE(bad.refused);
    EXPECT_FALSE(bad.moveTo);
    EXPECT_EQ(s.messages().back(), kRitDateErrorMessage);
    EXPECT_EQ(s.m.RitDates(1, 3), before);  // the refused text is not kept: the date held before stays
}

// A double click opens the editor with the cell's text, the blanks an empty date cell shows, and the
// date is typed after them: the padding is no part of the date in either notation.
TEST(RitInputScreen, ADateTypedAfterADoubleClickOnAnEmptyCellIsTaken)
{
    struct Case {
        int16_t calendar;
        const char* typed;
        const char* stored;
    };
    for (const Case c : {Case{kRitCalendarEra, "h2.3.4", "H02.03.04"}, Case{kRitCalendarEra, "S45.07.12", "S45.07.12"},
                         Case{kRitCalendarWestern, "1990.5.5", "1990.05.05"}}) {
        RitScreen s;
        s.fill(2, 10);
        s.m.RitCalendar = c.calendar;
        s.m.RitDates(1, 4).clear();
        s.screen.load();
        const std::string shown = s.screen.fbCell(4, 1);
        ASSERT_EQ(shown, std::string(10, ' '));
        // The commit receives ten blanks followed by the typed text. Unless they are dropped, the
        // date would be measured with its padding and refused.
        const auto done = s.screen.commitFb(4, 1, shown + c.typed, true);
        EXPECT_FALSE(done.refused) << c.typed;
        EXPECT_EQ(done.moveTo, (std::pair{4, 2}));
        EXPECT_EQ(s.m.RitDates(1, 4), c.stored);
        EXPECT_TRUE(s.messages().empty()) << c.typed;
    }
    // Opened and left without a date, the empty cell stays empty without a message.
    RitScreen s;
    s.fill(2, 10);
    s.m.RitDates(1, 4).clear();
    s.screen.load();
    // Blanks alone must be told apart from a bad date: TidyRitDate answers an empty text with an
    // error, yet here the commit accepts it and Enter goes on to the rainfall.
    const auto left = s.screen.commitFb(4, 1, s.screen.fbCell(4, 1), true);
    EXPECT_FALSE(left.refused);
    EXPECT_EQ(left.moveTo, (std::pair{4, 2}));
    EXPECT_EQ(s.m.RitDates(1, 4), "");
    EXPECT_TRUE(s.messages().empty());
}

// What the grids' edit menu stores: a pasted duration as a whole number in column 1 only, a pasted
// date as it came (tidied later by "年月日整理"), rainfall up to the year count only; a cut clears.
TEST(RitInputScreen, PastedAndCutCellsGoIntoTheRecord)
{
    RitScreen s;
    s.fill(2, 10);
    s.screen.load();
    // Rounded to a whole number: 30.4 becomes 30.
    s.screen.storeFa(2, 1, "30.4");
    EXPECT_EQ(s.m.RitDurations(2), 30);
    s.screen.storeFa(2, 2, "99");  // the second column of a pasted block holds nothing
    EXPECT_EQ(s.m.RitDurations(2), 30);
    s.screen.storeFa(1, 1, "abc");  // not a number: the duration stays
    EXPECT_EQ(s.m.RitDurations(1), 10);
    s.screen.clearFa(1, 1);
    EXPECT_EQ(s.m.RitDurations(1), 0);

    // The record grid writes to the current duration, so the checks read it from `cur`.
    const int d = s.cur;
    ASSERT_GE(d, 1);
    s.screen.storeFb(3, 1, "h2.7.1");
    EXPECT_EQ(s.m.RitDates(d, 3), "h2.7.1");
    s.screen.storeFb(3, 2, "123.5");
    EXPECT_EQ(s.m.RitRain(d, 3), 123.5f);
    s.screen.storeFb(11, 2, "50");  // below the year count
    EXPECT_EQ(s.m.RitRain(d, 11), 0.0f);
    // Each column is cleared by itself: the date becomes an empty text, the rainfall 0, which
    // next() takes for a missing record.
    s.screen.clearFb(3, 1);
    s.screen.clearFb(3, 2);
    EXPECT_EQ(s.m.RitDates(d, 3), "");
    EXPECT_EQ(s.m.RitRain(d, 3), 0.0f);
}

TEST(RitInputScreen, DateCommandsWorkOnTheCurrentDuration)
{
    RitScreen s;
    s.fill(2, 10);
    s.screen.load();
    s.screen.nextDuration();
    s.screen.clearDates();
    EXPECT_TRUE(s.m.RitDates(2, 10).empty());
    // Duration 1 keeps its dates; year 10 was filled as S(30 + 10).
    EXPECT_EQ(s.m.RitDates(1, 10), "S40.07.12");
    s.screen.autoDates();
    EXPECT_EQ(s.messages().back(), kRitFirstDateMessage);
    EXPECT_EQ(s.beeps(), 0);
    s.m.RitDates(2, 1) = "S63.07.12";
    // Each date derives from the one above it. S63 leads to H01 in year 2, so year j gets H(j - 1)
    // and year 10 ends at H09.
    s.screen.autoDates();
    EXPECT_EQ(s.m.RitDates(2, 2), "H01.07.12");
    EXPECT_EQ(s.m.RitDates(2, 10), "H09.07.12");
    s.m.RitDates(1, 4) = "s 1.5.5";
    // Unlike the two commands before, tidying reaches beyond the current duration: the date
    // corrected here belongs to duration 1 while duration 2 is current.
    s.screen.tidyDates();
    EXPECT_EQ(s.m.RitDates(1, 4), "S01.05.05");
    EXPECT_EQ(s.cur, 2);
}

// "次画面" checks in order; the first failure tells its message and the screen stays.
TEST(RitInputScreen, NextRefusesWithTheFirstFailedCheck)
{
    struct Case {
        const char* what;
        void (*spoil)(Model&);
        std::string message;
        bool beep;
        int16_t cur;  // the current duration afterwards
    };
    const Case cases[] = {
        {"no duration", [](Model& m) { m.RitDurationCount = 0; }, kRitCountMessage, true, 1},
        {"a duration missing", [](Model& m) { m.RitDurations(2) = 0; }, kRitDurationMissingMessage, true, 1},
        {"a record missing in duration 3", [](Model& m) { m.RitRain(3, 7) = 0; },
         "継続時間30分における\r\n降雨データの一部が未入力", true, 3},
        {"a date missing", [](Model& m) { m.RitDates(2, 14).clear(); },
         "継続時間20分における\r\n降雨データの一部が未入力", true, 2},
        {"Gumbel with 14 years", [](Model& m) { m.RitYearCount = 14; }, kRitGumbelMessage, false, 1},
        {"N above the years",
         [](Model& m) {
             m.RitThomasPoints = 2;
             m.RitThomasTopN = 16;
         },
         kRitTopNLimitMessage, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RitScreen s;
        s.fill(3, 15);
        s.screen.load();
        // Spoilt after load(), which would otherwise repair the model: a duration count of 0, for
        // example, would become the default 2.
        c.spoil(s.m);
        EXPECT_FALSE(s.screen.next());
        // Exactly one message: the first failed check ends the run. Where a record is incomplete,
        // the current duration moves to it, so the user sees the grid the message speaks of.
        ASSERT_EQ(s.messages().size(), 1u);
        EXPECT_EQ(s.messages().front(), c.message);
        EXPECT_EQ(s.beeps(), c.beep ? 1 : 0);
        EXPECT_EQ(s.cur, c.cur);
    }
}

TEST(RitInputScreen, NextClearsBeyondTheCountsAndLeadsToTheResults)
{
    struct Case {
        int16_t method;
        int years;
    };
    // Methods 1 and 3 need the 15 years that the Gumbel check asks for, the others pass with 10.
    for (const Case c : {Case{1, 15}, Case{3, 15}, Case{2, 10}, Case{4, 10}, Case{6, 10}}) {
        SCOPED_TRACE(c.method);
        RitScreen s;
        s.fill(4, 20);
        s.m.RitMethod = c.method;
        s.screen.load();
        // Lowered directly in the model and after load(), so the records of duration 4 and of the
        // later years are still there when next() starts.
        s.m.RitDurationCount = 3;
        s.m.RitYearCount = static_cast<int16_t>(c.years);
        const auto route = s.screen.next();
        ASSERT_TRUE(route);
        EXPECT_EQ(*route, Route::next(kRitResultsScreen));
        EXPECT_EQ(s.m.RitDurations(4), 0);
        // 20 * 37 = 740 leaves 4 over 23, so this is 4 * 24 = 96. Of a duration beyond the count
        // the minutes are cleared but the rainfall stays, while a counted duration loses its years
        // beyond the count, checked below.
        EXPECT_EQ(s.m.RitRain(4, 20), 4.0f * (20 + (20 * 37) % 23));  // beyond the count: kept
        EXPECT_EQ(s.m.RitRain(3, c.years + 1), 0.0f);
        EXPECT_TRUE(s.m.RitDates(3, c.years + 1).empty());
        EXPECT_EQ(s.screen.results().DurationCount, 3);
        EXPECT_TRUE(s.screen.results().FitDone);
    }
}

TEST(RitInputScreen, NextNamesWhatCouldNotBeComputed)
{
    RitScreen s;
    s.fill(2, 15);
    s.m.RitMethod = 3;  // Gumbel
    // Without spread the Gumbel fit has no scale to work with. Duration 1 keeps its varied values,
    // so part of the result exists and next() still leads on, with a message naming the rest.
    for (int j = 1; j <= 15; ++j) s.m.RitRain(2, j) = 50;  // all equal: no spread
    s.screen.load();
    EXPECT_TRUE(s.screen.next());
    ASSERT_EQ(s.messages().size(), 1u);
    const std::string text = s.messages().front();
    // rfind with position 0 finds the head only at the very start of the text.
    EXPECT_EQ(text.rfind(kRitNotComputedHead, 0), 0u) << text;
    EXPECT_NE(text.find("ガンベル法：継続時間 20分"), std::string::npos) << text;
    EXPECT_NE(text.find("君島式：全ての確率年"), std::string::npos) << text;

    RitScreen none;
    none.fill(1, 15);
    none.m.RitMethod = 3;
    // The sole duration has no spread either, so no value at all comes out. Now next() gives no
    // route and the screen stays, unlike the partial result above.
    for (int j = 1; j <= 15; ++j) none.m.RitRain(1, j) = 50;
    none.screen.load();
    EXPECT_FALSE(none.screen.next());
    EXPECT_EQ(none.messages().back(), kRitNothingComputedMessage);
}

}  // namespace
}  // namespace kelvo::gui
