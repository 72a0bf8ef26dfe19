// The recorded-rainfall screen's controller: the rows dated on the calendar from the start at the
// pitch (leap days, month and year ends), the row counts, a span too long for the table refused
// without emptying anything, the date and time checks, the pitch check of Enter and of "次画面",
// the entry count and the routes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "input/rain/jiseki.h"
#include "app/chain/sekkeishurui.h"
#include "core/files/pattern.h"
#include "input/rain/jisekisave.h"
#include "tests/files/model_fixture.h"
#include "tests/input/rain/recordedrain_fixture.h"

namespace kelvo::gui {
namespace {

using recordedraintest::Kind;
using recordedraintest::Screen;
using recordedraintest::Library;

// Each case runs `load()` and then `jkeisan()`, and reads back three things: the number of rows
// laid out, the number belonging to the span, and the text of chosen rows. `jkeisan()` does not
// judge the pitch, so 70 and 120 are dated like the others.
TEST(RecordedRainScreen, RowsAreDatedOnTheCalendarAtThePitch)
{
    struct Case {
        const char* what;
        std::string sd, st, ed, et;
        float pitch;
        // `spanCount` includes both ends, while `rowCount` goes up in tens with at least ten rows.
        // 720 minutes at pitch 10 are 72 steps, giving 73 span rows and 80 laid out; 800 minutes
        // give 81 and 90; a span of 0 gives 1 and 10.
        int rowCount, spanCount;
        std::vector<std::pair<int, std::string>> rows;
    };
    const std::vector<Case> cases = {
        {"a month end", "1987.02.28", "23:50", "1987.03.01", "00:20", 10, 10, 4,
         {{1, "1987.02.28 23:50"}, {2, "1987.03.01 00:00"}, {4, "1987.03.01 00:20"}, {10, "1987.03.01 01:20"}}},
        {"a leap day", "1988.02.28", "23:50", "1988.02.29", "00:30", 10, 10, 5, {{2, "1988.02.29 00:00"}}},
        {"a year end", "1987.12.31", "23:30", "1988.01.01", "00:30", 30, 10, 3, {{2, "1988.01.01 00:00"}}},
        {"span 720", "1987.06.01", "00:00", "1987.06.01", "12:00", 10, 80, 73, {{73, "1987.06.01 12:00"}}},
        {"span 800", "1987.06.01", "00:00", "1987.06.01", "13:20", 10, 90, 81, {}},
        {"span 0", "1987.06.01", "00:00", "1987.06.01", "00:00", 10, 10, 1, {{1, "1987.06.01 00:00"}}},
        {"pitch 70", "1987.06.01", "13:55", "1987.06.01", "16:15", 70, 10, 3, {{2, "1987.06.01 15:05"}}},
        {"pitch 120", "1987.06.01", "13:15", "1987.06.01", "17:15", 120, 10, 3, {{2, "1987.06.01 15:15"}}},
        {"two month ends: 43 200 min at pitch 60", "1987.01.31", "00:00", "1987.03.02", "00:00", 60, 730, 721,
         {{2, "1987.01.31 01:00"}, {721, "1987.03.02 00:00"}}},
    };
    for (const Case& k : cases) {
        Screen s;
        s.bounds(k.sd, k.st, k.ed, k.et);
        s.m.JisekiPitch(1, 1) = k.pitch;
        s.c.load();  // the rows are prepared as the screen opens
        // The pitch is set again so that `jkeisan()` works with the case's own pitch, whatever
        // `load()` leaves in the model.
        s.m.JisekiPitch(1, 1) = k.pitch;
        s.c.jkeisan();
        EXPECT_EQ(s.m.RecRainRowCount(1, 1), k.rowCount) << k.what;
        EXPECT_EQ(s.m.RecRainSpanCount(1), k.spanCount) << k.what;
        for (const auto& [r, text] : k.rows) EXPECT_EQ(s.row(r), text) << k.what << " row " << r;
        // `row()` joins date and time with a space, so a lone space means that both are empty:
        // nothing is dated beyond the last row laid out.
        EXPECT_EQ(s.row(k.rowCount + 1), " ") << k.what;
    }
}

TEST(RecordedRainScreen, ASpanTooLongForTheTableIsRefusedAndNothingIsEmptied)
{
    // 1987.01.31 to 03.02 is 43 200 minutes: 4321 values at pitch 10
    Screen s;
    s.m.RecRainValues.growLast(1000);
    // Row 5 gets a value and a date before `load()`, as markers. Preparing rows normally rewrites
    // both, so finding them unchanged shows that the refusal comes before the table is touched.
    s.m.RecRainValues(1, 1, 5) = 3.5;
    s.m.RecRainDates.growLast(1000);
    s.m.RecRainDates(1, 1, 5) = "1987.01.31";
    s.bounds("1987.01.31", "00:00", "1987.03.02", "00:00");
    s.c.load();
    EXPECT_NE(s.lastMessage().find("実績降雨の期間が長すぎます"), std::string::npos);
    EXPECT_EQ(s.m.RecRainValues(1, 1, 5), 3.5);
    EXPECT_EQ(s.m.RecRainDates(1, 1, 5), "1987.01.31");
    // The refusal at opening is not enough by itself: the bounds stay in the model, so `next()`
    // has to refuse them as well.
    EXPECT_FALSE(s.c.next().has_value());
}

TEST(RecordedRainScreen, DatesAndTimesAreCheckedOnEnterAndCompletedOnLeaving)
{
    struct Case {
        const char* what;
        const char* field;
        std::string typed;
        // What the model holds after the field is left. Parts are padded with zeros and no century
        // is added, so "87.2.11" becomes year 0087; an hour alone gets ":00"; an impossible month
        // leaves the date empty.
        std::string stored;
        // All messages in the order shown; the bad date gives two, the general one first and then
        // the one naming the start date.
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases = {
        {"1987.2.1", "Text2", "1987.2.1", "1987.02.01", {}},
        {"87.2.11", "Text2", "87.2.11", "0087.02.11", {}},
        {"1987.13.1", "Text2", "1987.13.1", "", {"年月日を正確に入力して下さい", "開始年月日の入力が不適切です"}},
        {"9:5", "Text4", "9:5", "09:05", {}},
        {"13", "Text4", "13", "13:00", {}},
        {"1315", "Text4", "1315", "13:00", {}},
        {"25:70", "Text4", "25:70", "25:70", {}},
    };
    for (const Case& k : cases) {
        Screen s;
        s.c.load();
        s.c.textChanged(k.field, k.typed);
        const bool date = std::string(k.field) == "Text2";
        // The flag picks the end of the span: false is the start (Text2, Text4), true is the
        // completion.
        if (date) s.c.dateLeft(false);
        else s.c.timeLeft(false);
        // Only one of the two start fields is typed in a case and the other is still empty, so the
        // joined text is the typed field alone.
        EXPECT_EQ(s.m.RecRainStartDate(1, 1) + s.m.RecRainStartTime(1, 1), k.stored) << k.what;
        EXPECT_EQ(s.prompt.texts(Kind::Message), k.messages) << k.what;
    }
    // the end before the start
    Screen s;
    // The end is earlier in both date and time, so the checks can be met one by one: correcting
    // the date to the start's day lets the date pass, and only then does 09:00 against 10:00 stop
    // the time.
    s.bounds("1987.02.12", "10:00", "1987.02.11", "09:00");
    s.c.load();
    EXPECT_EQ(s.c.dateEntered(true), "");
    EXPECT_EQ(s.lastMessage(), "完了年月日は\r\n開始年月日より後の年月日を入力すること");
    s.m.RecRainEndDate(1, 1) = "1987.02.12";
    EXPECT_EQ(s.c.dateEntered(true), "Text5");
    EXPECT_EQ(s.c.timeEntered(true), "");
    EXPECT_EQ(s.lastMessage(), "完了時分は\r\n開始時分より後の時分を入力すること");
    s.m.RecRainEndTime(1, 1) = "10:00";  // equal times on the same date pass
    EXPECT_EQ(s.c.timeEntered(true), "Text6");
}

TEST(RecordedRainScreen, ThePitchIsCheckedOnEnterAndOnNextAndTakesWholeMinutes)
{
    // With Δt 10 and t 20, the pitches 10, 20 and 40 pass. 5 is refused although it divides both,
    // and 30 is refused although it is a multiple of Δt, because it does not fit t.
    for (const auto& [pitch, ok] : std::vector<std::pair<double, bool>>{{10, true}, {20, true}, {40, true}, {5, false},
                                                                         {15, false}, {30, false}, {0, false}}) {
        Screen s;
        s.bounds("1987.06.01", "00:00", "1987.06.01", "02:00");
        s.c.load();
        const FieldRow* r = FindField(s.rows, "Text6");
        // The value goes through the field's rule into the model first; `entered()` then checks
        // what is stored, and an empty answer means refused.
        r->cell.set(r->rule.toStorage(pitch));
        EXPECT_EQ(r->entered().empty(), !ok) << pitch;
        s.m.RecRainValues(1, 1, 1) = 1;
        EXPECT_EQ(s.c.next().has_value(), ok) << pitch;
        if (!ok) {
            EXPECT_EQ(s.lastMessage(), "入力時間ピッチは\r\n計算時間ピッチ(Δt)かつ洪水到達時間(t)で割切れる値を入力のこと");
        }
    }
    Screen s;
    s.c.load();
    const FieldRow* r = FindField(s.rows, "Text6");
    // The rule's conversion alone drops the fraction, as neither `entered()` nor `next()` is
    // called here.
    r->cell.set(r->rule.toStorage(12.5));
    EXPECT_EQ(s.m.JisekiPitch(1, 1), 12.0f);
}

TEST(RecordedRainScreen, NextCountsTheRowsUpToTheLastRainAndLeadsByClass)
{
    Screen s;
    s.bounds("1987.06.01", "00:00", "1987.06.01", "12:00");
    s.c.load();
    // 720 minutes at pitch 10 lay out 80 rows, of which 57 get rain. `next()` lowers the entry
    // count to 57, so the empty rows at the end are not counted.
    for (int k = 1; k <= 57; ++k) s.m.RecRainValues(1, 1, k) = 1;
    EXPECT_EQ(s.c.next(), Route::next(kOutletSheetScreen));
    EXPECT_EQ(s.m.RecRainEntryCount(1, 1), 57);
    EXPECT_EQ(s.c.state().text("Label10"), "計算時間ﾋﾟｯﾁ Δt=10(分)､洪水到達時間t=20(分)で割切れる値");
    EXPECT_EQ(s.m.RrlK(1, 1), 0.0f);

    Screen rrl(kRunoffModifiedRrl);
    rrl.bounds("1987.06.01", "00:00", "1987.06.01", "12:00");
    // A value other than zero is set before opening, so the later check shows that neither
    // `load()` nor `next()` changes it for this runoff method.
    rrl.m.RrlK(1, 1) = 0.522f;
    rrl.c.load();
    EXPECT_EQ(rrl.m.JisekiPitch(1, 1), 10.0f);
    EXPECT_EQ(rrl.c.state().text("Label10"), "  10分固定");
    EXPECT_EQ(rrl.c.next(), Route::next(kRrlFixScreen));
    EXPECT_EQ(rrl.m.RrlK(1, 1), 0.522f);
    EXPECT_EQ(rrl.c.back(), Route::back(kRainfallScreen));
}

// A full table keeps its last value: "一行追加" is refused, as on the river basin's screen.
TEST(RecordedRainScreen, AddingARowToAThousandValuesIsRefused)
{
    Screen s;
    s.bounds("1987.01.01", "00:00", "1987.01.07", "22:30");  // 9990 minutes at 10: 1000 rows
    s.c.load();
    ASSERT_EQ(s.m.RecRainEntryCount(1, 1), 1000);
    // The last row holds rain, so inserting at row 5 would push this 7 to a row 1001 that the
    // table does not have.
    s.m.RecRainValues(1, 1, 1000) = 7;
    s.c.touched(5);
    s.c.addRow();
    EXPECT_EQ(s.lastMessage(), kJisekiRowsFull);
    EXPECT_EQ(s.m.RecRainValues(1, 1, 1000), 7.0);
    EXPECT_EQ(s.m.RecRainEntryCount(1, 1), 1000);
}

TEST(RecordedRainScreen, RowCommandsMoveTheRainAndTheDatesAreRebuilt)
{
    Screen s;
    s.bounds("1987.06.01", "00:00", "1987.06.01", "00:30");
    s.c.load();
    for (int k = 1; k <= 4; ++k) s.c.storeCell(k, 3, std::to_string(k));
    // After `load()` the count is that of the rows laid out, ten for 30 minutes, and not the four
    // typed; it is cut to the last rain only in `next()`.
    EXPECT_EQ(s.m.RecRainEntryCount(1, 1), 10);
    // The touched row is where both `addRow()` and `deleteRow()` act. Adding moves the rain 2 from
    // row 2 to row 3 and leaves 0 behind; deleting brings it back.
    s.c.touched(2);
    s.c.addRow();
    EXPECT_EQ(s.m.RecRainValues(1, 1, 2), 0);
    EXPECT_EQ(s.m.RecRainValues(1, 1, 3), 2);
    EXPECT_EQ(s.row(2), "1987.06.01 00:10");  // the dates rebuilt from the start
    s.c.deleteRow();
    EXPECT_EQ(s.m.RecRainValues(1, 1, 2), 2);
    // Clearing asks first: a refusal leaves the rain as it was, and consent empties both the rain
    // and the dates.
    s.prompt.answers = {false};
    s.c.clearRows();
    EXPECT_EQ(s.m.RecRainValues(1, 1, 2), 2);
    s.prompt.answers = {true};
    s.c.clearRows();
    EXPECT_EQ(s.m.RecRainValues(1, 1, 2), 0);
    EXPECT_EQ(s.row(1), " ");
}

TEST(RecordedRainScreen, OpeningKeepsTheStoredPatternAndLoadsItOnce)
{
    Library lib;
    Screen& s = lib.s;
    // Opening replaces the pond's own 99 with pattern 5, whose rows hold 51, 52 and 53 (number x
    // 10 + row).
    s.c.load();
    EXPECT_EQ(s.m.PatternNo, 5);
    EXPECT_EQ(s.m.AreaNo, 2);
    EXPECT_EQ(s.m.RecRainEntryCount(1, 1), 10);  // the rows prepared for the span after the load
    EXPECT_EQ(s.m.RecRainValues(1, 1, 1), 51);
    EXPECT_EQ(s.m.RecRainValues(1, 1, 3), 53);
    EXPECT_EQ(s.m.RecRainValues(1, 1, 4), 0);
    EXPECT_EQ(s.m.KouuBairitsu, 1.0f);  // 0 reads as 1.0
    EXPECT_EQ(s.m.PatternPlaceName, "津");
    EXPECT_EQ(s.c.state().text("Label15"), "三重県");
    // The place name is padded to 26 columns, a full-width character counting as two: "津" takes 2
    // and 24 spaces, "未登録" takes 6 and 20.
    EXPECT_EQ(s.c.state().text("Command5_5"), "降雨パターン⑤  津" + std::string(24, ' '));
    EXPECT_EQ(s.c.state().text("Command5_1"), "降雨パターン①  未登録" + std::string(20, ' '));
    EXPECT_EQ(s.c.state().backColour("Command5_5"), 11);  // the selected one light cyan
    EXPECT_EQ(s.c.state().backColour("Command5_1"), 15);  // an unregistered one white
    EXPECT_EQ(s.c.next(), Route::next(kOutletSheetScreen));

    // another pattern, then an unregistered one: no rain, and "次画面" refuses
    s.c.choosePattern(7);
    // Choosing a pattern keeps its registered count of one row, unlike opening, which lays out ten
    // rows for the span. Row 2 must read 0, or rain of pattern 5 would remain.
    EXPECT_EQ(s.m.RecRainEntryCount(1, 1), 1);
    EXPECT_EQ(s.m.RecRainValues(1, 1, 2), 0);
    s.c.choosePattern(3);
    EXPECT_EQ(s.m.RecRainValues(1, 1, 1), 0);
    EXPECT_FALSE(s.c.next().has_value());
    EXPECT_EQ(s.lastMessage(), "未登録の降雨パターンが選択されています\r\n登録されている降雨パターンを選択してください");
    // a region chosen: its pattern 1
    s.c.chooseRegion(0);
    // `chooseRegion()` counts from 0 and `AreaNo` from 1.
    EXPECT_EQ(s.m.AreaNo, 1);
    EXPECT_EQ(s.m.PatternNo, 1);
}

TEST(RecordedRainScreen, TheMultiplierIsCheckedOnEnterOnLeavingAndOnNext)
{
    Library lib;
    Screen& s = lib.s;
    // `Screen` builds its rows before `Library` switches the pattern library on, so they are built
    // again before Text1 is looked up.
    s.rows = s.c.fields();
    s.c.load();
    const FieldRow* r = FindField(s.rows, "Text1");
    ASSERT_NE(r, nullptr);
    // A typed 0 is refused, while a stored 0 is read as 1.0 when the screen opens.
    r->cell.set(r->rule.toStorage(0));
    EXPECT_EQ(r->entered(), "");
    EXPECT_EQ(s.lastMessage(), "降雨倍率は\r\n0より大きい値を入力のこと");
    // Emptying the record ensures that the next message comes from leaving the field and not from
    // the Enter before it.
    s.prompt.events.clear();
    r->cell.set(r->rule.toStorage(-1));
    r->left();
    EXPECT_EQ(s.lastMessage(), "降雨倍率は\r\n0より大きい値を入力のこと");
    EXPECT_FALSE(s.c.next().has_value());
    r->cell.set(r->rule.toStorage(1.5));
    EXPECT_EQ(r->entered(), "Command21");
    EXPECT_EQ(s.c.next(), Route::next(kOutletSheetScreen));
    // A name is cut after 26 characters, not 26 columns: 27 letters lose one, but 14 full-width
    // characters stay whole.
    EXPECT_EQ(PatternButtonCaption(9, true, std::string(27, 'a')), "降雨パターン⑨  " + std::string(26, 'a'));
    const std::string wide = "あいうえおかきくけこさしすせ";  // 14 full-width: 28 bytes, shown whole
    EXPECT_EQ(PatternButtonCaption(1, true, wide), "降雨パターン①  " + wide);
}

}  // namespace
}  // namespace kelvo::gui
