// Date and time entry: the stored forms yyyy.mm.dd and hh:mm, the quirks of the normalisation
// included, and the one message.
#include "core/files/dateentry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvo {
namespace {

struct DateCase {
    const char* typed;
    const char* stored;  // "" for a failure
};

TEST(DateEntry, DatesAreStoredAsYearMonthDay)
{
    const std::vector<DateCase> cases = {
        {"2004.3.5", "2004.03.05"},
        {"2004.3.0", "2004.03.01"},    // day 0 becomes the first
        {"2004.0.15", "2004.01.15"},   // month 0 becomes January
        {"16.3.5", "0016.03.05"},
        {"H16.3.5", "0016.03.05"},     // the era letter is dropped, the year is not converted
        {"h16.3.5", "0016.03.05"},     // upper-cased first, then dropped
        {"2004 . 3 . 5", "2004.03.05"},
        {" 2004.3.5 ", "2004.03.05"},
        {"2004.03.05", "2004.03.05"},  // a stored date reads back unchanged
        {"0016.03.05", "0016.03.05"},
        {"123.12.31", "0123.12.31"},
        {"2004.2.31", "2004.02.31"},   // the length of the month is not checked
        {"3000.1.1", "3000.01.01"},
        {"2004.3.123", "2004.03.12"},  // only two day digits are kept once the month is filled
        {"2004..5", "2004.01.05"},     // an empty month reads 0
        {"3.5", "3.03.05"},            // month.day: the typed text before the dot stays in front
        {"12.25", "12.12.25"},
        {"2004.13.1", ""},
        {"2004.2.32", ""},
        {"3001.1.1", ""},
        {"0.1.1", ""},
        {"10000.1.1", ""},
        {"20040305", ""},              // no dot
        {"", ""},
        {"3.0", ""},                   // month.day: day 0 fails
        {"13.5", ""},
    };
    for (const DateCase& c : cases) {
        ScriptedPrompt prompt;
        EXPECT_EQ(DateParse(c.typed, 0, prompt), c.stored) << c.typed;
        EXPECT_TRUE(prompt.events.empty()) << c.typed;
    }
}

TEST(DateEntry, TwoStrayCharactersInARowLeaveTheSecond)
{
    // Position 1 loses "H"; position 1 is not looked at again, so "S" stays and makes the year 0.
    ScriptedPrompt prompt;
    EXPECT_EQ(DateParse("HS16.3.5", 0, prompt), "");
    // Stray characters apart from each other are both removed.
    EXPECT_EQ(DateParse("H16.x3.5", 0, prompt), "0016.03.05");
}

TEST(DateEntry, AFailureIsReportedOnlyWhenAskedFor)
{
    ScriptedPrompt quiet;
    EXPECT_EQ(DateParse("2004.13.1", 0, quiet), "");
    EXPECT_TRUE(quiet.events.empty());

    ScriptedPrompt loud;
    EXPECT_EQ(DateParse("2004.13.1", 1, loud), "");
    ASSERT_EQ(loud.events.size(), 2u);
    EXPECT_EQ(loud.events[0].kind, ScriptedPrompt::Kind::Beep);
    EXPECT_EQ(loud.events[1].kind, ScriptedPrompt::Kind::Message);
    EXPECT_EQ(loud.events[1].text, "年月日を正確に入力して下さい");

    ScriptedPrompt fine;
    EXPECT_EQ(DateParse("2004.3.5", 1, fine), "2004.03.05");
    EXPECT_TRUE(fine.events.empty());
}

struct TimeCase {
    const char* typed;
    const char* stored;
};

TEST(DateEntry, TimesAreStoredAsHourMinute)
{
    const std::vector<TimeCase> cases = {
        {"9:5", "09:05"},
        {"09:05", "09:05"},
        {"930", "93:00"},      // without ":" the first two characters are the hour
        {"9", "9:00"},
        {":", "00:00"},
        {"", ":00"},
        {"23:59", "23:59"},
        {"25:75", "25:75"},    // no range check
        {"9 : 5", "09:05"},
        {"9:a5", "09:05"},
        {"123:456", "12:45"},
        {"9:５", "09:00"},     // a full-width digit is not a digit: it is dropped
        // Only positions 1..5 are cleaned; a full-width minute is two bytes wide: no "0" in front.
        {"123456:５", "12:５"},
    };
    for (const TimeCase& c : cases) EXPECT_EQ(TimeParse(c.typed), c.stored) << c.typed;
}

}  // namespace
}  // namespace kelvo

namespace kelvo {
namespace {

// The old calendar rule: every year divisible by 4 has a 29-day February (1900 too).
TEST(DaysInMonth, FollowsTheOldCalendarRule)
{
    struct Case {
        int year, month, days;
    };
    for (const Case& c : {Case{2023, 1, 31}, Case{2023, 2, 28}, Case{2024, 2, 29}, Case{1900, 2, 29},
                          Case{2023, 4, 30}, Case{2023, 12, 31}, Case{2023, 0, 31}, Case{2023, 13, 31}})
        EXPECT_EQ(DaysInMonth(c.year, c.month), c.days) << c.year << "." << c.month;
}

}  // namespace
}  // namespace kelvo
