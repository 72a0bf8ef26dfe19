// The river basin's recorded rainfall without widgets: the rows dated on the calendar at the pitch
// (month, year and leap-day ends, a span too long for the table refused with nothing emptied),
// the pitch test of Enter and of "戻る", the date and time completion, the row commands and the
// count taken again after the edit menu's paste and cut.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/calc/recordedrows.h"
#include "core/files/riverlevel.h"
#include "core/seams/prompt.h"
#include "input/river/kadojiseki.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui {
namespace {

using Kind = ScriptedPrompt::Kind;

// Pond (1, 1) of one stage: Δt 10, the pond's arrival time t 20, river pitch 10.
struct Screen {
    Screen()
    {
        fixture::OneStageOfPonds(m, 1);
        m.MieRainPattern = kMiePatternNotUsed;
        m.DeltaT = 10;
        m.ArrivalTime(1, 1) = 20;
        m.RiverJisekiPitch(1, 1) = 10;
    }
    Model m;
    ScriptedPrompt prompt;
    RiverRecordedRain c{m, prompt};
    FieldRows rows = c.fields();

    void bounds(const std::string& sd, const std::string& st, const std::string& ed, const std::string& et)
    {
        m.RiverRecRainStartDate(1, 1) = sd;
        m.RiverRecRainStartTime(1, 1) = st;
        m.RiverRecRainEndDate(1, 1) = ed;
        m.RiverRecRainEndTime(1, 1) = et;
    }
    std::string row(int k) const { return m.RiverRecRainDates(1, 1, k) + " " + m.RiverRecRainTimes(1, 1, k); }
    std::string lastMessage() const
    {
        const std::vector<std::string> t = prompt.texts(Kind::Message);
        return t.empty() ? std::string() : t.back();
    }
    void typePitch(double pitch)
    {
        const FieldRow* r = FindField(rows, "Text6");
        r->cell.set(r->rule.toStorage(pitch));
    }
    std::string enterPitch() { return FindField(rows, "Text6")->entered(); }
};

TEST(RiverRecordedRain, RowsAreDatedOnTheCalendarAtThePitch)
{
    struct Case {
        std::string sd, st, ed, et;
        float pitch;
        int rows, values;
        std::vector<std::pair<int, std::string>> dated;
    };
    const std::vector<Case> cases = {
        {"1987.02.11", "13:15", "1987.02.12", "09:25", 10, 130, 122,
         {{2, "1987.02.11 13:25"}, {122, "1987.02.12 09:25"}, {130, "1987.02.12 10:45"}}},
        {"1987.06.10", "00:00", "1987.06.10", "01:40", 20, 10, 6, {{6, "1987.06.10 01:40"}}},
        {"1987.01.31", "23:50", "1987.02.01", "00:20", 10, 10, 4, {{2, "1987.02.01 00:00"}}},
        {"1987.12.31", "23:30", "1988.01.01", "00:30", 30, 10, 3, {{2, "1988.01.01 00:00"}}},
        {"1988.02.28", "23:00", "1988.03.01", "01:00", 60, 30, 27, {{2, "1988.02.29 00:00"}, {27, "1988.03.01 01:00"}}},
        {"1987.02.11", "13:45", "1987.02.12", "09:45", 120, 20, 11, {{2, "1987.02.11 15:45"}, {11, "1987.02.12 09:45"}}},
        // 2100 is no leap year: 120 minutes, February 28 is followed by March 1
        {"2100.02.28", "23:00", "2100.03.01", "01:00", 60, 10, 3, {{2, "2100.03.01 00:00"}, {3, "2100.03.01 01:00"}}},
        // two month ends: 41 760 minutes
        {"1987.01.31", "12:00", "1987.03.01", "12:00", 60, 700, 697, {{2, "1987.01.31 13:00"}, {697, "1987.03.01 12:00"}}},
        {"1987.01.01", "00:00", "1987.01.08", "00:00", 20, 510, 505, {{505, "1987.01.08 00:00"}}},
    };
    for (const Case& k : cases) {
        Screen s;
        s.bounds(k.sd, k.st, k.ed, k.et);
        s.m.RiverJisekiPitch(1, 1) = k.pitch;
        s.c.load();  // the rows are laid out as the screen opens
        const std::string what = k.sd + " " + k.st + " at " + std::to_string(k.pitch);
        EXPECT_EQ(s.m.RiverRecRainRows(1, 1), k.rows) << what;
        EXPECT_EQ(s.m.RiverStepCount(1), k.values) << what;
        EXPECT_EQ(s.m.RiverRecRainCount(1, 1), k.rows) << what;
        EXPECT_EQ(s.row(1), k.sd + " " + k.st) << what;
        for (const auto& [r, text] : k.dated) EXPECT_EQ(s.row(r), text) << what << " row " << r;
        EXPECT_EQ(s.row(k.rows + 1), " ") << what;
        EXPECT_EQ(s.prompt.texts(Kind::Message), std::vector<std::string>{}) << what;
        EXPECT_EQ(s.m.DataChanged, 0);
    }
}

TEST(RiverRecordedRain, ASpanTooLongForTheTableIsRefusedAndNothingIsEmptied)
{
    // seven days at pitch 10 are 1009 values
    Screen s;
    s.m.RiverRecRain.growLast(1000);
    s.m.RiverRecRainDates.growLast(1000);
    s.m.RiverRecRainTimes.growLast(1000);
    s.m.RiverRecRain(1, 1, 5) = 3.5;
    s.m.RiverRecRainDates(1, 1, 5) = "1986.12.31";
    s.m.RiverRecRainTimes(1, 1, 5) = "00:40";
    s.m.RiverRecRainRows(1, 1) = 20;
    s.bounds("1987.01.01", "00:00", "1987.01.08", "00:00");
    s.c.load();
    EXPECT_NE(s.lastMessage().find("実績降雨の期間が長すぎます"), std::string::npos);
    EXPECT_EQ(s.m.RiverRecRain(1, 1, 5), 3.5);
    EXPECT_EQ(s.row(5), "1986.12.31 00:40");
    EXPECT_EQ(s.m.RiverRecRainRows(1, 1), 20);
}

TEST(RiverRecordedRain, RiverStepLabelsCountOnTheSameCalendarAsTheRows)
{
    // the step labels of the calculation advance the clock of the rows: 2100 has no February 29,
    // 2000 has one, and a step of two hours carries whole hours
    Screen s;
    s.bounds("2100.02.28", "22:00", "2100.03.01", "02:00");
    s.m.RiverJisekiPitch(1, 1) = 120;
    s.c.load();
    const std::vector<std::string> labels = RiverStepLabels("2100.02.28", "22:00", 120, 4);
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_EQ(labels[2], s.row(2));
    EXPECT_EQ(labels[3], s.row(3));
    EXPECT_EQ(labels[3], "2100.03.01 02:00");
    CalendarClock c = ReadClock("2000.02.28", "23:30");
    AdvanceClock(c, 150);
    EXPECT_EQ(ClockDateText(c) + " " + ClockTimeText(c), "2000.02.29 02:00");
}

TEST(RiverRecordedRain, ThePitchIsTestedOnEnterAndByBackAndTakesWholeMinutes)
{
    for (const auto& [pitch, ok] : std::vector<std::pair<double, bool>>{
             {10, true}, {20, true}, {40, true}, {5, false}, {15, false}, {30, false}, {0, false}}) {
        Screen s;
        s.bounds("1987.06.01", "00:00", "1987.06.01", "02:00");
        s.c.load();
        s.typePitch(pitch);
        EXPECT_EQ(s.enterPitch(), ok ? "fa" : "") << pitch;
        EXPECT_EQ(s.c.back(), ok) << pitch;
        if (!ok) {
            EXPECT_EQ(s.lastMessage(), "入力時間ピッチは\r\n計算時間ピッチ(Δt)かつ洪水到達時間(t)で\r\n割切れる値を入力のこと");
            EXPECT_EQ(s.c.takeFocus(), "Text6");
        }
    }
    Screen s;
    s.c.load();
    s.typePitch(12.5);
    EXPECT_EQ(s.m.RiverJisekiPitch(1, 1), 12.0f);

    // leaving stores a refused pitch and lays the rows out with it
    Screen left;
    left.bounds("1987.06.01", "00:00", "1987.06.01", "02:00");
    left.c.load();
    left.typePitch(30);
    FindField(left.rows, "Text6")->left();
    EXPECT_EQ(left.m.RiverJisekiPitch(1, 1), 30.0f);
    EXPECT_EQ(left.row(2), "1987.06.01 00:30");
    EXPECT_EQ(left.m.RiverStepCount(1), 5);
}

TEST(RiverRecordedRain, LoadTakesTheArrivalTimeAndTheMiePitch)
{
    Screen s;
    s.m.RiverArrivalTime(1, 1) = 0;
    s.m.RiverJisekiPitch(1, 1) = 0;
    s.c.load();
    EXPECT_EQ(s.m.RiverArrivalTime(1, 1), 10.0f);
    EXPECT_EQ(s.m.RiverJisekiPitch(1, 1), 10.0f);
    EXPECT_EQ(s.c.state().text("Label10"), "計算時間ﾋﾟｯﾁ Δt=10.0(分)､洪水到達時間t=20(分)で割切れる値");
    EXPECT_TRUE(s.c.state().enabled("Text6"));

    Screen mie;
    mie.m.MieRainPattern = kMiePatternUsed;
    mie.m.RiverJisekiPitch(1, 1) = 30;
    mie.c.load();
    EXPECT_EQ(mie.m.RiverJisekiPitch(1, 1), 10.0f);
    EXPECT_EQ(mie.c.state().text("Label10"), "  10分固定");
    EXPECT_FALSE(mie.c.state().enabled("Text6"));
}

TEST(RiverRecordedRain, DatesAndTimesAreCompletedOnLeavingAndCheckedInOrder)
{
    struct Case {
        const char* field;
        std::string typed, stored;
    };
    for (const Case& k : {Case{"Text2", "1987.2.11", "1987.02.11"}, Case{"Text2", "1987.2.1", "1987.02.01"},
                          Case{"Text4", "9:5", "09:05"}, Case{"Text4", "9", "09:00"}}) {
        Screen s;
        s.c.load();
        s.c.textChanged(k.field, k.typed);
        if (std::string(k.field) == "Text2") s.c.dateLeft(false);
        else s.c.timeLeft(false);
        EXPECT_EQ(s.m.RiverRecRainStartDate(1, 1) + s.m.RiverRecRainStartTime(1, 1), k.stored) << k.typed;
        EXPECT_EQ(s.prompt.texts(Kind::Message), std::vector<std::string>{}) << k.typed;
    }
    // an end equal to the start is refused by the end time and by "戻る"; a later time passes
    Screen s;
    s.bounds("1987.02.11", "10:00", "1987.02.11", "10:00");
    s.c.load();
    EXPECT_EQ(s.c.dateEntered(true), "Text5");
    EXPECT_EQ(s.c.timeEntered(true), "");
    EXPECT_EQ(s.lastMessage(), "完了時分は\r\n開始時分より後の時分を入力すること");
    EXPECT_FALSE(s.c.back());
    EXPECT_EQ(s.lastMessage(), "完了時分は\r\n開始時分より後の時分を入力すること");
    EXPECT_EQ(s.c.takeFocus(), "Text5");
    s.c.textChanged("Text5", "10:10");
    EXPECT_EQ(s.c.timeEntered(true), "Text6");
    EXPECT_TRUE(s.c.back());
    // the end date before the start date
    s.c.textChanged("Text3", "1987.2.10");
    EXPECT_EQ(s.c.dateEntered(true), "");
    EXPECT_EQ(s.lastMessage(), "完了年月日は\r\n開始年月日より後の年月日を入力すること");
    // an unreadable start date: DateParse's message, then the field's own without a beep
    const int beeps = static_cast<int>(s.prompt.texts(Kind::Beep).size());
    s.c.textChanged("Text2", "1987.13.1");
    EXPECT_EQ(s.c.dateEntered(false), "");
    EXPECT_EQ(s.lastMessage(), "開始年月日の入力が不適切です");
    EXPECT_EQ(static_cast<int>(s.prompt.texts(Kind::Beep).size()), beeps + 1);
}

// 130 dated rows at pitch 10 with rain k / 10 in row k.
struct Dated : Screen {
    Dated()
    {
        bounds("1987.02.11", "13:15", "1987.02.12", "09:25");
        c.load();
        for (int k = 1; k <= 130; ++k) m.RiverRecRain(1, 1, k) = k / 10.0;
    }
};

TEST(RiverRecordedRain, RowCommandsMoveTheRainAndTheRowsAreDatedAgain)
{
    Dated ins;
    ins.c.touched(3);
    ins.c.addRow();
    EXPECT_EQ(ins.m.RiverRecRain(1, 1, 3), 0.0);
    EXPECT_EQ(ins.m.RiverRecRain(1, 1, 4), 0.3);
    EXPECT_EQ(ins.m.RiverRecRain(1, 1, 130), 12.9);  // 13.0 of row 130 falls off
    EXPECT_EQ(ins.m.RiverRecRain(1, 1, 131), 0.0);
    EXPECT_EQ(ins.row(3), "1987.02.11 13:35");
    EXPECT_EQ(ins.m.RiverRecRainCount(1, 1), 130);
    EXPECT_EQ(ins.c.cellText(3, 3), "   0.000");
    EXPECT_EQ(ins.m.DataChanged, 1);

    Dated del;
    del.c.touched(3);
    del.c.deleteRow();
    EXPECT_EQ(del.m.RiverRecRain(1, 1, 3), 0.4);
    EXPECT_EQ(del.m.RiverRecRain(1, 1, 129), 13.0);
    EXPECT_EQ(del.m.RiverRecRain(1, 1, 130), 0.0);
    EXPECT_EQ(del.row(130), "1987.02.12 10:45");

    // with the end before the start a row command only gives the table the focus
    Dated back;
    back.m.RiverRecRainEndDate(1, 1) = "1987.02.10";
    back.c.touched(3);
    back.c.addRow();
    EXPECT_EQ(back.m.RiverRecRain(1, 1, 3), 0.3);
    EXPECT_EQ(back.c.takeFocus(), "fa");
}

TEST(RiverRecordedRain, AddingARowToAThousandValuesIsRefused)
{
    Screen s;
    s.bounds("1987.01.01", "00:00", "1987.01.07", "22:30");  // 9990 minutes: 1000 rows
    s.c.load();
    ASSERT_EQ(s.m.RiverRecRainCount(1, 1), 1000);
    s.m.RiverRecRain(1, 1, 1000) = 7;
    s.c.touched(5);
    s.c.addRow();
    EXPECT_EQ(s.lastMessage(), kRiverJisekiRowsFull);
    EXPECT_EQ(s.m.RiverRecRain(1, 1, 1000), 7.0);
    EXPECT_EQ(s.m.RiverRecRainCount(1, 1), 1000);
}

TEST(RiverRecordedRain, ClearingEmptiesTheRowsAndTheCalculationDatesThemAgain)
{
    Dated s;
    s.m.RiverRecRain(1, 1, 5) = 3;
    s.c.clearRows();  // answered No: nothing erased
    EXPECT_EQ(s.m.RiverRecRain(1, 1, 5), 3.0);
    s.prompt.answers.push_back(true);
    s.c.clearRows();
    EXPECT_EQ(s.row(1), " ");
    EXPECT_EQ(s.m.RiverRecRain(1, 1, 5), 0.0);
    EXPECT_EQ(s.m.RiverRecRainRows(1, 1), 130);
    s.c.timeCalc();
    EXPECT_EQ(s.row(130), "1987.02.12 10:45");
}

TEST(RiverRecordedRain, CellsAreStoredAndPastesAndCutsAreCountedAgain)
{
    Dated s;
    EXPECT_EQ(s.c.storeCell(2, 3, "2.5"), "   2.500");
    EXPECT_EQ(s.c.storeCell(2, 2, "9:5"), "09:05");
    EXPECT_EQ(RiverRecordedRain::enterMove(5, 1), (std::pair{5, 2}));
    EXPECT_EQ(RiverRecordedRain::enterMove(5, 3), (std::pair{6, 3}));
    EXPECT_EQ(RiverRecordedRain::enterMove(1000, 3), std::nullopt);
    // a pasted row after the count, its date and time tidied
    s.c.pasteCell(140, 1, "1987.2.12");
    s.c.pasteCell(140, 2, "12:5");
    s.c.pasteCell(140, 3, "4.25");
    s.c.cellsChanged();
    EXPECT_EQ(s.row(140), "1987.02.12 12:05");
    EXPECT_EQ(s.m.RiverRecRain(1, 1, 140), 4.25);
    EXPECT_EQ(s.m.RiverRecRainCount(1, 1), 140);
    EXPECT_TRUE(s.c.takeGridFill());
    // a cut of the last rows shortens the count
    for (int r = 121; r <= 140; ++r) s.c.cutRow(r);
    s.c.cellsChanged();
    EXPECT_EQ(s.m.RiverRecRainCount(1, 1), 120);
    EXPECT_EQ(s.m.RiverRecRain(1, 1, 125), 0.0);

    // nothing is stored while the start and end are not whole
    Screen bare;
    bare.c.load();
    bare.c.storeCell(1, 3, "5");
    EXPECT_EQ(bare.lastMessage(), "実績日時の入力を正しく行って下さい");
    EXPECT_EQ(bare.m.RiverRecRain(1, 1, 1), 0.0);
}

TEST(RiverRecordedRain, BackCountsToTheLastRainAndKeepsTheCountWithoutRain)
{
    Dated s;
    for (int k = 1; k <= 130; ++k) s.m.RiverRecRain(1, 1, k) = k <= 57 ? 1 : 0;
    s.m.NavBackFlag = -1;
    EXPECT_TRUE(s.c.back());
    EXPECT_EQ(s.m.RiverRecRainCount(1, 1), 57);
    EXPECT_EQ(s.m.NavBackFlag, 0);
    for (int k = 1; k <= 130; ++k) s.m.RiverRecRain(1, 1, k) = 0;
    EXPECT_TRUE(s.c.back());
    EXPECT_EQ(s.m.RiverRecRainCount(1, 1), 57);
}

}  // namespace
}  // namespace kelvo::gui
