// The calendar clock of dated rows: the days of a month on the Gregorian calendar and a clock of
// date and time that runs on by minutes, read from and written as the texts yyyy.mm.dd and hh:mm.
// The recorded-rainfall row tables and the river's step labels count with it.
#pragma once

#include <string>

namespace kelvo {

// Days of `month` (1..12) in `year` on the Gregorian calendar (1900 and 2100 have a 28-day
// February, 2000 a 29-day one); a month outside 1..12 counts 31 days.
int CalendarMonthDays(int year, int month);

// A running clock: the parts of a date yyyy.mm.dd and a time hh:mm.
struct CalendarClock {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
};

// The clock `minutes` later: the minute grows by `minutes`, taken to the nearest whole minute
// (halves to even); whole hours go into the hour, whole days into the day, a day beyond its month's
// length into the month and a month beyond 12 into the year. A month outside 1..12 (a text that
// was not a date) carries no days.
void AdvanceClock(CalendarClock& clock, double minutes);

// "yyyy.mm.dd" and "hh:mm" of the clock (a one-digit month, day, hour or minute gets a "0").
std::string ClockDateText(const CalendarClock& clock);
std::string ClockTimeText(const CalendarClock& clock);

// The clock of a well-formed date yyyy.mm.dd and time hh:mm, read by character position.
CalendarClock ReadClock(const std::string& date, const std::string& time);

}  // namespace kelvo
