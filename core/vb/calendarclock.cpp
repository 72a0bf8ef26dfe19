#include "core/vb/calendarclock.h"

#include <algorithm>
#include <cstdio>

#include "core/vb/units.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

std::string Two(int v)
{
    char b[16];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

int Digits(const std::string& t, std::size_t at, std::size_t n)
{
    int v = 0;
    for (std::size_t i = at; i < at + n && i < t.size(); ++i)
        if (t[i] >= '0' && t[i] <= '9') v = v * 10 + (t[i] - '0');
    return v;
}

}  // namespace

int CalendarMonthDays(int year, int month)
{
    constexpr int kDays[units::kMonthsPerYearInt] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > units::kMonthsPerYearInt) return kDays[0];
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

void AdvanceClock(CalendarClock& c, double minutes)
{
    constexpr double kLimit = 1e9;  // far beyond any span the tables hold, and within int
    c.minute = static_cast<int>(std::clamp(RoundHalfEven(c.minute + minutes), -kLimit, kLimit));
    c.hour += c.minute / units::kMinutesPerHourInt;
    c.minute %= units::kMinutesPerHourInt;
    c.day += c.hour / units::kHoursPerDayInt;
    c.hour %= units::kHoursPerDayInt;
    if (c.month < 1 || c.month > units::kMonthsPerYearInt) return;
    while (c.day > CalendarMonthDays(c.year, c.month)) {
        c.day -= CalendarMonthDays(c.year, c.month);
        if (++c.month > units::kMonthsPerYearInt) {
            c.month = 1;
            ++c.year;
        }
    }
}

std::string ClockDateText(const CalendarClock& c) { return std::to_string(c.year) + "." + Two(c.month) + "." + Two(c.day); }
std::string ClockTimeText(const CalendarClock& c) { return Two(c.hour) + ":" + Two(c.minute); }

CalendarClock ReadClock(const std::string& date, const std::string& time)
{
    return {Digits(date, 0, 4), Digits(date, 5, 2), Digits(date, 8, 2), Digits(time, 0, 2), Digits(time, 3, 2)};
}

}  // namespace kelvo
