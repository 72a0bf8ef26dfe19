// Length in minutes of a recorded rainfall on the calendar, in 32-bit arithmetic, and its check
// against the rows the recorded-rainfall tables hold.
#include "core/calc/recordedrain.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "core/files/readprep.h"
#include "core/vb/units.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"

namespace kelvo {

namespace {

// Character positions (1-based) and widths of the stored date yyyy.mm.dd and time hh:mm.
constexpr std::size_t kYearPos = 1;
constexpr std::size_t kYearChars = 4;
constexpr std::size_t kMonthPos = 6;
constexpr std::size_t kDayPos = 9;
constexpr std::size_t kHourPos = 1;
constexpr std::size_t kMinutePos = 4;
constexpr std::size_t kFieldChars = 2;

constexpr int32_t kFebruary = 2;
constexpr int32_t kDaysInFebruaryLeap = 29;
constexpr int32_t kDaysInMonth[units::kMonthsPerYearInt] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr double kValuesRound = 1.5;  // Int(span / pitch + 1.5): the values from the start to the end
// The minutes taken for a span beyond 32 bits: more steps than a pond may have at any input pitch
// (up to 1440 min), and still a whole number of rows at the smallest input pitch (0.1 min).
constexpr float kBeyondRangeMinutes = 2.0e8f;

// The whole number at characters pos..pos+chars-1 of the text: blanks may lead, then digits only
// up to the field's end or the text's end; nothing when the field holds no digit or another
// character.
std::optional<int32_t> Field(const std::string& text, std::size_t pos, std::size_t chars)
{
    if (pos - 1 >= text.size()) return std::nullopt;
    const std::string part = text.substr(pos - 1, chars);
    int32_t value = 0;
    bool digit = false;
    for (const char c : part) {
        if (c == ' ' && !digit) continue;
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        digit = true;
    }
    if (!digit) return std::nullopt;
    return value;
}

bool LeapYear(int32_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int32_t MonthDays(int32_t y, int32_t month)
{
    return month == kFebruary && LeapYear(y) ? kDaysInFebruaryLeap : kDaysInMonth[month - 1];
}

// Days from 0000-03-01 to the date (proleptic Gregorian calendar); years 0..9999 stay well
// within 32 bits.
int32_t DayNumber(int32_t y, int32_t month, int32_t day)
{
    constexpr int32_t kDaysPer400Years = 146097;
    constexpr int32_t kMonthsFromMarch = 9;  // March is month 0 of the shifted year
    if (month <= 2) --y;
    const int32_t era = y / 400;  // y >= 0: the year is at least 1
    const int32_t yoe = y - era * 400;
    const int32_t mp = (month + kMonthsFromMarch) % units::kMonthsPerYearInt;
    const int32_t doy = (153 * mp + 2) / 5 + day - 1;
    const int32_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * kDaysPer400Years + doe;
}

// Minutes of the day 0..1440 of a time hh:mm, and the day number of a date; nothing when either
// is not a calendar date or a clock time.
struct Moment {
    int32_t day = 0;
    int32_t minute = 0;
};
std::optional<Moment> ReadMoment(const std::string& date, const std::string& time)
{
    const auto y = Field(date, kYearPos, kYearChars);
    const auto mo = Field(date, kMonthPos, kFieldChars);
    const auto d = Field(date, kDayPos, kFieldChars);
    const auto h = Field(time, kHourPos, kFieldChars);
    const auto mi = Field(time, kMinutePos, kFieldChars);
    if (!y || !mo || !d || !h || !mi) return std::nullopt;
    if (*y < 1 || *mo < 1 || *mo > units::kMonthsPerYearInt || *d < 1 || *d > MonthDays(*y, *mo)) return std::nullopt;
    if (*mi >= units::kMinutesPerHourInt || *h > units::kHoursPerDayInt || (*h == units::kHoursPerDayInt && *mi != 0))
        return std::nullopt;
    return Moment{DayNumber(*y, *mo, *d), *h * units::kMinutesPerHourInt + *mi};
}

}  // namespace

RecordedSpan RecordedRainSpan(const std::string& startDate, const std::string& startTime, const std::string& endDate,
                              const std::string& endTime, float pitch, int32_t maxValues)
{
    RecordedSpan r;
    r.pitch = pitch;
    const auto start = ReadMoment(startDate, startTime);
    const auto end = ReadMoment(endDate, endTime);
    if (!start || !end) {
        r.status = RecordedSpanStatus::BadDate;
        return r;
    }
    // the days apart times 1440 must leave room for the minutes of the day within 32 bits
    constexpr int32_t kMaxDays = (std::numeric_limits<int32_t>::max() - units::kMinutesPerDayInt) / units::kMinutesPerDayInt;
    const int32_t days = end->day - start->day;
    if (days > kMaxDays || days < -kMaxDays) {
        r.status = RecordedSpanStatus::TooLong;
        return r;
    }
    r.minutes = days * units::kMinutesPerDayInt + end->minute - start->minute;
    if (pitch > 0) {
        r.maxMinutes = static_cast<int32_t>(std::floor(static_cast<double>(maxValues - 1) * pitch));
        if (r.minutes >= 0 && r.minutes <= r.maxMinutes)
            r.values = static_cast<int32_t>(std::floor(r.minutes / static_cast<double>(pitch) + kValuesRound));
    }
    if (r.minutes < 0) r.status = RecordedSpanStatus::EndBeforeStart;
    else if (pitch > 0 && r.minutes > r.maxMinutes) r.status = RecordedSpanStatus::TooLong;
    return r;
}

std::string RecordedSpanMessage(const RecordedSpan& span)
{
    switch (span.status) {
    case RecordedSpanStatus::Ok:
        return {};
    case RecordedSpanStatus::BadDate:
        return kSpanBadDateText;
    case RecordedSpanStatus::EndBeforeStart:
        return kSpanBackwardText;
    case RecordedSpanStatus::TooLong:
        if (span.pitch > 0 && span.maxMinutes > 0)
            return kSpanLongText1 + NumText(span.pitch) + kSpanLongText2 + std::to_string(span.maxMinutes) + kSpanLongText3;
        return kSpanHugeText;
    }
    return {};
}

float RecordedSpanUsedMinutes(const RecordedSpan& span)
{
    switch (span.status) {
    case RecordedSpanStatus::Ok:
    case RecordedSpanStatus::EndBeforeStart:
        return static_cast<float>(span.minutes);
    case RecordedSpanStatus::TooLong:
        // the whole span, so that the calculation's step limits see it
        return span.minutes != 0 ? static_cast<float>(span.minutes) : kBeyondRangeMinutes;
    case RecordedSpanStatus::BadDate:
        break;
    }
    return 0.0f;
}

void RecordedRainAtRunPitch(Model& m, int st, int p, bool river)
{
    if (!(m.DeltaT > 0)) return;
    if (m.JisekiPitch.get(st, p) > 0) RecRainSeriesRebuild(m, st, p);
    if (river && m.RiverJisekiPitch.get(st, p) > 0) RiverStepRainBuild(m, st, p);
}

int32_t RecordedRainSteps(const Model& m, int st, int p)
{
    const float dt = m.DeltaT;
    if (dt == 0) return 0;
    const float pitch = m.JisekiPitch.get(st, p);
    const int16_t count = m.RecRainEntryCount.get(st, p);
    const float perStep = pitch / dt;
    const float steps = m.MieRainPattern == kMiePatternUsed && pitch < dt ? count * pitch / dt + 1.0f
                                                                          : count * pitch / dt + perStep - 1.0f;
    const double rounded = RoundHalfEven(steps);
    constexpr double kLargest = 1.0e9;  // more steps than a count holds
    if (!(rounded > 0)) return 0;
    return static_cast<int32_t>(std::min(rounded, kLargest));
}

float RecordedRainMinutes(const Model& m) { return RecordedRainMinutesOf(m, m.CurStage, m.CurPond); }

float RecordedRainMinutesOf(const Model& m, int st, int p)
{
    if (!m.RecRainStartDate.allocated() || !m.RecRainStartDate.inBounds({st, p})) return 0.0f;
    return RecordedSpanUsedMinutes(RecordedRainSpan(m.RecRainStartDate(st, p), m.RecRainStartTime(st, p),
                                                    m.RecRainEndDate(st, p), m.RecRainEndTime(st, p),
                                                    m.JisekiPitch.get(st, p)));
}

float RecordedRainMinutesRiver(const Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    if (!m.RiverRecRainStartDate.allocated() || !m.RiverRecRainStartDate.inBounds({st, p})) return 0.0f;
    return RecordedSpanUsedMinutes(RecordedRainSpan(m.RiverRecRainStartDate(st, p), m.RiverRecRainStartTime(st, p),
                                                    m.RiverRecRainEndDate(st, p), m.RiverRecRainEndTime(st, p),
                                                    m.RiverJisekiPitch.get(st, p)));
}

}  // namespace kelvo
