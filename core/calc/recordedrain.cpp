// Length in minutes of a recorded rainfall, computed with the 16-bit date and time arithmetic of the
// recorded-rainfall screens.
#include "core/calc/recordedrain.h"

#include <array>
#include <cstdint>
#include <string>

#include "core/vb/units.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"

namespace kelvo {

namespace {

// Month lengths; February always counts 28 days.
constexpr std::array<int16_t, units::kMonthsPerYearInt> kDaysInMonth = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int16_t kSpanMax = INT16_MAX;  // the span is a 16-bit number of minutes
constexpr int16_t kSpanMin = INT16_MIN;

// Character positions (1-based) and widths of the stored date yyyy.mm.dd and time hh:mm.
constexpr std::size_t kMonthPos = 6;
constexpr std::size_t kDayPos = 9;
constexpr std::size_t kHourPos = 1;
constexpr std::size_t kMinutePos = 4;
constexpr std::size_t kFieldChars = 2;

// The whole number at characters pos..pos+1 of the text, read as Val reads it (0 when it is not a
// number) and rounded half to even; the two characters always fit 16 bits.
int16_t Field(const std::string& text, std::size_t pos)
{
    const std::string part = pos - 1 < text.size() ? text.substr(pos - 1, kFieldChars) : std::string();
    return CInt(Val(part));
}

// Days of month `month` (1..12); a month outside 1..12 counts no days.
int16_t MonthDays(int16_t month)
{
    return month >= 1 && month <= units::kMonthsPerYearInt ? kDaysInMonth[static_cast<std::size_t>(month - 1)] : int16_t{0};
}

// Minutes from the start to the end date and time: the end lies in the start month or the month
// after it. Each step stays within 16 bits for any two-digit fields; the result, limited to the
// 16-bit range, is returned in single precision.
float SpanMinutes(const std::string& startDate, const std::string& startTime, const std::string& endDate,
                  const std::string& endTime)
{
    const int16_t ms = Field(startDate, kMonthPos), ds = Field(startDate, kDayPos);
    const int16_t me = Field(endDate, kMonthPos), de = Field(endDate, kDayPos);
    const int16_t hs = Field(startTime, kHourPos), ns = Field(startTime, kMinutePos);
    const int16_t he = Field(endTime, kHourPos), ne = Field(endTime, kMinutePos);

    // minutes, borrowing one hour when negative
    int minutes = ne - ns;
    int borrowHour = 0;
    if (minutes < 0) {
        minutes += units::kMinutesPerHourInt;
        borrowHour = 1;
    }
    // hours, borrowing one day when negative
    int hours = he - borrowHour - hs;
    int borrowDay = 0;
    if (hours < 0) {
        hours += units::kHoursPerDayInt;
        borrowDay = 1;
    }
    // days: within the start month, or across one month end
    const int days = ms == me ? de - borrowDay - ds : MonthDays(ms) + de - ds - borrowDay;

    // span = d x 1440 + h x 60 + m
    const long span = static_cast<long>(days) * units::kMinutesPerDayInt + static_cast<long>(hours) * units::kMinutesPerHourInt + minutes;
    if (span > kSpanMax) return static_cast<float>(kSpanMax);
    if (span < kSpanMin) return static_cast<float>(kSpanMin);
    return static_cast<float>(span);
}

}  // namespace

float RecordedRainMinutes(const Model& m) { return RecordedRainMinutesOf(m, m.CurStage, m.CurPond); }

float RecordedRainMinutesOf(const Model& m, int st, int p)
{
    if (!m.RecRainStartDate.allocated() || !m.RecRainStartDate.inBounds({st, p})) return 0.0f;
    return SpanMinutes(m.RecRainStartDate(st, p), m.RecRainStartTime(st, p), m.RecRainEndDate(st, p),
                       m.RecRainEndTime(st, p));
}

float RecordedRainMinutesRiver(const Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    if (!m.RiverRecRainStartDate.allocated() || !m.RiverRecRainStartDate.inBounds({st, p})) return 0.0f;
    return SpanMinutes(m.RiverRecRainStartDate(st, p), m.RiverRecRainStartTime(st, p),
                       m.RiverRecRainEndDate(st, p), m.RiverRecRainEndTime(st, p));
}

}  // namespace kelvo
