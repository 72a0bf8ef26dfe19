// The record grids' date rules of the probability-rainfall input screen: tidying typed dates in both
// notations (with 令和), the month-and-day shortcut, next year's date across the eras, the commits'
// Enter moves and the three date commands.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/model/toolrecords.h"
#include "core/seams/prompt.h"
#include "tools/probrain/ritdates.h"

namespace kelvo::gui {
namespace {

constexpr int16_t kEra = kRitCalendarEra, kWest = kRitCalendarWestern;
const std::optional<std::string> kError;

TEST(RitDates, TidyTable)
{
    struct Case {
        const char* typed;
        int16_t calendar;
        const char* previous;
        std::optional<std::string> tidied;
    } cases[] = {
        {"s1.5.5", kEra, "", "S01.05.05"},
        {"S01.05.05", kEra, "", "S01.05.05"},
        {"H 2. 3. 4", kEra, "", "H02.03.04"},
        {"S30.2.30", kEra, "", "S30.02.30"},  // the day is checked against 1..31 only
        {"S64.1.7", kEra, "", kError},
        {"T16.1.1", kEra, "", kError},
        {"M46.1.1", kEra, "", kError},
        {"H0.5.5", kEra, "", kError},
        {"S30/5/5", kEra, "", kError},         // the slashes go, no point is left
        {"S30.13.1", kEra, "", kError},
        {"S30.1.32", kEra, "", kError},
        {"1990.5.5", kEra, "", kError},        // no era letter
        // 令和 is an era: R is kept; 平成 ends with its 31st year
        {"R01.07.12", kEra, "", "R01.07.12"},
        {"r1.7.12", kEra, "", "R01.07.12"},
        {"H31.4.30", kEra, "", "H31.04.30"},
        {"H32.1.1", kEra, "", kError},
        {"X01.07.12", kEra, "", kError},        // X goes, "01.07.12" has no era letter
        {"1990.5.5", kWest, "", "1990.05.05"},
        {"90.5.5", kWest, "", "0090.05.05"},
        {"990.5.5", kWest, "", "0990.05.05"},
        {"5.5.5", kWest, "", "5.05.05"},
        {"3001.1.1", kWest, "", kError},
        {"S45.7.12", kWest, "", "0045.07.12"},  // letters are foreign to the Western notation
        {"", kEra, "", kError},
        {"0", kEra, "", kError},
        // one point: month and day in the year of the cell's earlier date
        {"5.15", kEra, "S45.07.12", "S45.05.15"},
        {"12.1", kEra, "s45.07.12", "S45.12.01"},
        {"5.15", kWest, "1990.07.12", "1990.05.15"},
        {"5.15", kEra, "", "5.15"},             // no earlier date: kept, no error
        {"5.15", kEra, "S45", "5.15"},
        {"S5.15", kEra, "S45.07.12", kError},   // an era letter in a month and day
        {"13.15", kEra, "S45.07.12", kError},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TidyRitDate(c.typed, c.calendar, c.previous), c.tidied) << c.typed << " / " << c.previous;
}

TEST(RitDates, NextYearTable)
{
    struct Case {
        const char* date;
        int16_t calendar;
        std::optional<std::string> next;
    } cases[] = {
        {"S45.07.12", kEra, "S46.07.12"},
        {"S63.07.12", kEra, "H01.07.12"},
        {"M44.07.12", kEra, "T01.07.12"},
        {"T14.07.12", kEra, "S01.07.12"},
        {"H30.07.12", kEra, "R01.07.12"},
        {"H31.03.12", kEra, "R02.03.12"},  // H31 is R01 already
        {"M45.07.12", kEra, "T02.07.12"},
        {"R01.07.12", kEra, "R02.07.12"},
        {"H09.07.12", kEra, "H10.07.12"},
        {"S1.7.12", kEra, kError},         // not the normal form
        {"X45.07.12", kEra, kError},
        {"", kEra, kError},
        {"1999.07.12", kWest, "2000.07.12"},
        {"0099.07.12", kWest, "0100.07.12"},
        {"0008.07.12", kWest, "0009.07.12"},
        {"9999.07.12", kWest, kError},
        {"S45.07.12", kWest, kError},
    };
    for (const Case& c : cases) EXPECT_EQ(NextRitDate(c.date, c.calendar), c.next) << c.date;
}

class RitRecord : public ::testing::Test {
protected:
    RitRecord()
    {
        t.RitCalendar = kEra;
        t.RitDurationCount = 4;
        t.RitYearCount = 3;
    }
    std::unique_ptr<RitTool> owner = std::make_unique<RitTool>();  // large: off the stack
    RitTool& t = *owner;
};

TEST_F(RitRecord, DateThenRainLeadsToTheNextYearsRainfallWithItsDate)
{
    RitRecordCommit c = CommitRitRecord(t, 2, 1, 1, "s45.7.12", true);
    EXPECT_FALSE(c.dateError);
    EXPECT_EQ(c.next, (RitGridCell{1, 2}));
    EXPECT_EQ(t.RitDates(2, 1), "S45.07.12");
    c = CommitRitRecord(t, 2, 1, 2, " 123.45", true);
    EXPECT_FLOAT_EQ(t.RitRain(2, 1), 123.45f);
    EXPECT_EQ(c.next, (RitGridCell{2, 2}));  // down the rainfall column, the next date derived
    EXPECT_TRUE(c.derivedNext);
    EXPECT_EQ(t.RitDates(2, 2), "S46.07.12");
    // a date already there is not replaced
    t.RitDates(2, 3) = "S50.01.01";
    c = CommitRitRecord(t, 2, 2, 2, "1", true);
    EXPECT_FALSE(c.derivedNext);
    EXPECT_EQ(t.RitDates(2, 3), "S50.01.01");
    // the last year's rainfall stays on its row; without Enter nothing moves
    EXPECT_EQ(CommitRitRecord(t, 2, 3, 2, "1", true).next, std::nullopt);
    EXPECT_EQ(CommitRitRecord(t, 2, 1, 1, "S45.7.12", false).next, std::nullopt);
    // a month and day typed over a date takes its year
    CommitRitRecord(t, 2, 1, 1, "5.15", true);
    EXPECT_EQ(t.RitDates(2, 1), "S45.05.15");
}

TEST_F(RitRecord, BadDateIsRefusedKeepsTheFormerDateAndStopsTheMove)
{
    // an empty cell stays empty, a cell with a date keeps that date
    RitRecordCommit c = CommitRitRecord(t, 1, 1, 1, "S64.1.7", true);
    EXPECT_TRUE(c.dateError);
    EXPECT_EQ(c.next, std::nullopt);
    EXPECT_EQ(t.RitDates(1, 1), "");
    t.RitDates(1, 2) = "S45.07.12";
    c = CommitRitRecord(t, 1, 2, 1, "16.5", true);
    EXPECT_TRUE(c.dateError);
    EXPECT_EQ(t.RitDates(1, 2), "S45.07.12");
    ScriptedPrompt prompt;
    int16_t flag = 0;
    NMDsub(2, flag, prompt);
    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(prompt.events.empty());
    NMDsub(1, flag, prompt);
    EXPECT_EQ(flag, 1);
    ASSERT_EQ(prompt.events.size(), 2u);
    EXPECT_EQ(prompt.events[0].kind, ScriptedPrompt::Kind::Beep);
    EXPECT_EQ(prompt.events[1].text, "年月日を正確に入力して下さい");
}

TEST_F(RitRecord, RainWithoutANumberStoresZero)
{
    CommitRitRecord(t, 1, 1, 2, "abc", false);
    EXPECT_EQ(t.RitRain(1, 1), 0.0f);
    CommitRitRecord(t, 1, 1, 2, "1e400", false);  // beyond the range: no record, never inf
    EXPECT_EQ(t.RitRain(1, 1), 0.0f);
}

TEST_F(RitRecord, DurationCommitsAndWraps)
{
    RitDurationCommit c = CommitRitDuration(t, 2, "30.5", true);  // halves to even
    EXPECT_EQ(t.RitDurations(2), 30);
    EXPECT_EQ(c.curDuration, 2);
    EXPECT_EQ(c.next, (RitGridCell{3, 1}));
    c = CommitRitDuration(t, 4, "120", true);
    EXPECT_EQ(c.next, (RitGridCell{1, 1}));
    EXPECT_EQ(c.curDuration, 1);
    EXPECT_EQ(CommitRitDuration(t, 4, "60", false).curDuration, 4);
    c = CommitRitDuration(t, 3, "40000", true);
    EXPECT_TRUE(c.refused);
    EXPECT_EQ(t.RitDurations(3), 0);

    struct Step {
        int cur, count, prev, next;
    } steps[] = {{1, 4, 4, 2}, {4, 4, 3, 1}, {2, 4, 1, 3}, {1, 1, 1, 1}};
    for (const Step& s : steps) {
        EXPECT_EQ(RitPrevDuration(s.cur, s.count), s.prev);
        EXPECT_EQ(RitNextDuration(s.cur, s.count), s.next);
    }
}

TEST_F(RitRecord, DateCommands)
{
    t.RitYearCount = 5;
    EXPECT_FALSE(RitAutoDates(t, 1));  // an empty first date: the screen asks for it
    EXPECT_EQ(kRitFirstDateMessage, "最初の年月日を\r\n入力して下さい");

    t.RitDates(1, 1) = "H29.07.12";
    t.RitDates(1, 3) = "junk";
    EXPECT_TRUE(RitAutoDates(t, 1));
    EXPECT_EQ(t.RitDates(1, 2), "H30.07.12");
    EXPECT_EQ(t.RitDates(1, 3), "R01.07.12");  // overwritten
    EXPECT_EQ(t.RitDates(1, 5), "R03.07.12");
    t.RitDates(1, 1) = "H29.7.12";  // not the normal form: the row below keeps its text
    t.RitDates(1, 2) = "R05.01.01";  // and the chain goes on from it
    RitAutoDates(t, 1);
    EXPECT_EQ(t.RitDates(1, 2), "R05.01.01");
    EXPECT_EQ(t.RitDates(1, 3), "R06.01.01");
    EXPECT_EQ(t.RitDates(1, 5), "R08.01.01");

    // a click on an empty date below another derives it
    t.RitCalendar = kWest;
    t.RitDates(2, 1) = "1999.07.12";
    EXPECT_FALSE(DeriveRitDateOnClick(t, 2, 2, 2));
    EXPECT_TRUE(DeriveRitDateOnClick(t, 2, 2, 1));
    EXPECT_EQ(t.RitDates(2, 2), "2000.07.12");
    EXPECT_FALSE(DeriveRitDateOnClick(t, 2, 2, 1));  // no longer empty

    RitClearDates(t, 1);
    for (int y = 1; y <= 5; ++y) EXPECT_EQ(t.RitDates(1, y), "");
    EXPECT_EQ(t.RitDates(2, 1), "1999.07.12");
}

TEST_F(RitRecord, TidyAllLeavesWhatItCannotTidy)
{
    t.RitDates(1, 1) = "s1.5.5";
    t.RitDates(1, 2) = "S64.1.7";
    t.RitDates(4, 3) = "h 2. 3. 4";
    t.RitDates(2, 1) = "5.15";  // a month and day: no earlier text to take a year from
    t.RitDates(2, 2) = "";
    t.RitDates(2, 4) = "s1.5.5";  // beyond RitYearCount: untouched
    RitTidyAllDates(t);
    EXPECT_EQ(t.RitDates(1, 1), "S01.05.05");
    EXPECT_EQ(t.RitDates(1, 2), "S64.1.7");
    EXPECT_EQ(t.RitDates(4, 3), "H02.03.04");
    EXPECT_EQ(t.RitDates(2, 1), "5.15");
    EXPECT_EQ(t.RitDates(2, 2), "");
    EXPECT_EQ(t.RitDates(2, 4), "s1.5.5");
}

}  // namespace
}  // namespace kelvo::gui
