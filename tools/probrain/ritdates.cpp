// The record grids' date and commit rules of the probability-rainfall input screen (see ritdates.h).
#include "tools/probrain/ritdates.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/calc/ritfit.h"
#include "core/model/toolrecords.h"
#include "core/seams/prompt.h"
#include "core/vb/utf8.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"

namespace kelvo::gui {

namespace {

using U = std::u32string;
using UV = std::u32string_view;

constexpr int kBlankPasses = 5;        // blanks removed at most
constexpr int kKeptAfterBlank = 10;    // characters kept after a removed blank
constexpr int kKeptAfterForeign = 9;   // characters kept after a removed foreign character
constexpr int kEraScan = 9;            // positions scanned for foreign characters, era notation
constexpr int kWesternScan = 10;       // the same, Western notation
constexpr double kMaxDay = 31, kMaxMonth = 12;
constexpr double kMaxEraYear = 64;     // any era year above is an error
constexpr double kMaxWesternYear = 3000;
constexpr double kMaxWesternDigits = 9999;

// The eras, oldest first: the highest year accepted when typed, and the era's last year, which is
// also the first year of the next era (0: the current era).
struct EraRule {
    char32_t letter;
    int maxTyped;
    int lastYear;
};
constexpr std::array<EraRule, 5> kEraRules{{
    {U'M', 45, 45},
    {U'T', 15, 15},
    {U'S', 63, 64},
    {U'H', 31, 31},
    {U'R', 64, 0},
}};
static_assert(kEraRules.size() == kRitEras.size(), "one rule per era");

const EraRule* EraOf(char32_t c)
{
    for (const EraRule& e : kEraRules)
        if (e.letter == c) return &e;
    return nullptr;
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

U Upper(std::string_view text)
{
    U t = DecodeUtf8(text);
    for (char32_t& c : t)
        if (c >= U'a' && c <= U'z') c = c - U'a' + U'A';
    return t;
}

double ValOf(UV t) { return Val(EncodeUtf8(t)); }

bool Allowed(char32_t c, bool era) { return c == U'.' || IsDigit(c) || (era && EraOf(c) != nullptr); }

enum class Tidied { Full, MonthDay, Error };

// The day and month texts read as numbers rounded half to even, and whether they lie in 1..31 and
// 1..12. A value 1..9 written with one digit is padded with a "0" (NeedsPad); 10 and above, and a
// two-character 1..9 ("05"), stay as written.
bool DayOk(UV d, double& value)
{
    value = RoundHalfEven(ValOf(d));
    return value >= 1 && value <= kMaxDay;
}
bool MonthOk(UV m, double& value)
{
    value = RoundHalfEven(ValOf(m));
    return value >= 1 && value <= kMaxMonth;
}
bool NeedsPad(double value, UV text) { return value <= 9 && text.size() == 1; }

Tidied Tidy(std::string_view text, bool era, std::string_view previous, U& t)
{
    t = Upper(text);
    // blanks
    for (int k = 0; k < kBlankPasses; ++k) {
        const int p = InStrChars(1, t, U" ");
        if (p == 0) break;
        t = LeftChars(t, p - 1) + MidChars(t, p + 1, kKeptAfterBlank);
    }
    // foreign characters: a character moved into position i is not looked at again
    const int scan = era ? kEraScan : kWesternScan;
    for (int i = 1; i <= scan; ++i) {
        if (i > static_cast<int>(t.size())) continue;
        if (!Allowed(t[static_cast<std::size_t>(i - 1)], era))
            t = LeftChars(t, i - 1) + MidChars(t, i + 1, kKeptAfterForeign);
    }

    const int p1 = InStrChars(1, t, U".");
    if (p1 == 0) return Tidied::Error;
    int p2 = InStrChars(p1 + 1, t, U".");
    double day = 0, month = 0;

    if (p2 == 0) {  // month and day, the year taken from the cell's earlier date
        const U prev = Upper(previous);
        const int pp = InStrChars(1, prev, U".");
        if (prev.empty() || pp == 0) return Tidied::MonthDay;
        const U year = LeftChars(prev, pp - 1);
        if (!t.empty() && EraOf(t[0]) != nullptr) return Tidied::Error;
        const U m = LeftChars(t, p1 - 1);
        U d = MidChars(t, p1 + 1, 2);
        if (!DayOk(d, day)) return Tidied::Error;
        if (NeedsPad(day, d)) t = LeftChars(t, p1) + U"0" + d;
        d = MidChars(t, p1 + 1, 2);
        if (!MonthOk(m, month)) return Tidied::Error;
        if (NeedsPad(month, m)) t = U"0" + m + U"." + d;
        t = year + U"." + t;
        return Tidied::Full;
    }

    // day
    U d = MidChars(t, p2 + 1, 2);
    if (!DayOk(d, day)) return Tidied::Error;
    if (NeedsPad(day, d)) t = LeftChars(t, p2) + U"0" + d;
    d = MidChars(t, p2 + 1, 2);
    // month
    U m = MidChars(t, p1 + 1, p2 - p1 - 1);
    if (!MonthOk(m, month)) return Tidied::Error;
    if (NeedsPad(month, m)) t = LeftChars(t, p1) + U"0" + m + U"." + d;
    p2 = InStrChars(p1 + 1, t, U".");
    m = MidChars(t, p1 + 1, p2 - p1 - 1);
    d = MidChars(t, p2 + 1, 2);

    if (era) {
        const EraRule* e = EraOf(t[0]);
        const double year = ValOf(MidChars(t, 2, 2));
        if (e == nullptr) return Tidied::Error;
        if (year < 1 || year > kMaxEraYear) return Tidied::Error;
        if (year <= 9 && p1 == 3) t = U(1, t[0]) + U"0" + MidChars(t, 2, 1) + U"." + m + U"." + d;
        if (year > e->maxTyped) return Tidied::Error;
        return Tidied::Full;
    }
    const U y = LeftChars(t, p1 - 1);
    const double year = ValOf(y);
    if (year < 1 || year > kMaxWesternDigits) return Tidied::Error;
    if (year <= 99 && y.size() == 2)
        t = U"00" + y + U"." + m + U"." + d;
    else if (year >= 100 && year <= 999 && y.size() == 3)
        t = U"0" + y + U"." + m + U"." + d;
    if (year > kMaxWesternYear) return Tidied::Error;
    return Tidied::Full;
}

bool InTable(int d, int y) { return d >= 1 && d <= kRitDurations && y >= 1 && y <= kRitYears; }
bool IsEra(int16_t calendar) { return calendar != kRitCalendarWestern; }
int Durations(const RitTool& t) { return std::clamp<int>(t.RitDurationCount, 0, kRitDurations); }
int Years(const RitTool& t) { return std::clamp<int>(t.RitYearCount, 0, kRitYears); }

}  // namespace

std::optional<std::string> TidyRitDate(std::string_view text, int16_t calendar, std::string_view previous)
{
    U t;
    if (Tidy(text, IsEra(calendar), previous, t) == Tidied::Error) return std::nullopt;
    return EncodeUtf8(t);
}

std::optional<std::string> NextRitDate(std::string_view text, int16_t calendar)
{
    const U p = DecodeUtf8(text);
    const auto dotAt = [&](int pos) { return static_cast<int>(p.size()) >= pos && p[static_cast<std::size_t>(pos - 1)] == U'.'; };
    const auto digits = [&](int from, int n) {
        for (int i = from; i < from + n; ++i)
            if (!IsDigit(p[static_cast<std::size_t>(i - 1)])) return false;
        return true;
    };
    if (IsEra(calendar)) {
        if (InStrChars(1, p, U".") != 4 || !dotAt(7) || !digits(2, 2)) return std::nullopt;
        const EraRule* e = EraOf(p[0]);
        if (e == nullptr) return std::nullopt;
        int year = static_cast<int>(ValOf(MidChars(p, 2, 2))) + 1;
        // the year an era ends in is the first of the next one
        while (e->lastYear != 0 && year >= e->lastYear) {
            year -= e->lastYear - 1;
            ++e;
        }
        if (year > 99) return std::nullopt;
        const U yy = year < 10 ? U"0" + DecodeUtf8(std::to_string(year)) : DecodeUtf8(std::to_string(year));
        return EncodeUtf8(U(1, e->letter) + yy + MidChars(p, 4, 6));
    }
    if (InStrChars(1, p, U".") != 5 || !dotAt(8) || !digits(1, 4)) return std::nullopt;
    const int year = static_cast<int>(ValOf(LeftChars(p, 4))) + 1;
    if (year > kMaxWesternDigits) return std::nullopt;
    std::string yyyy = std::to_string(year);
    yyyy.insert(0, 4 - yyyy.size(), '0');
    return yyyy + EncodeUtf8(MidChars(p, 5, 6));
}

bool NMDseiri(RitTool& t, int d, int y, std::string_view previous)
{
    if (!InTable(d, y)) return false;
    auto tidied = TidyRitDate(t.RitDates(d, y), t.RitCalendar, previous);
    if (!tidied) return false;
    t.RitDates(d, y) = std::move(*tidied);
    return true;
}

void NMDsub(int mode, int16_t& dateErrorFlag, Prompt& prompt)
{
    if (mode != 1) return;
    dateErrorFlag = 1;
    prompt.refuse(kRitDateErrorMessage);
}

bool NMDnext(RitTool& t, int d, int y)
{
    if (!InTable(d, y) || !InTable(d, y + 1)) return false;
    auto next = NextRitDate(t.RitDates(d, y), t.RitCalendar);
    if (!next) return false;
    t.RitDates(d, y + 1) = std::move(*next);
    return true;
}

bool RitAutoDates(RitTool& t, int d)
{
    if (!InTable(d, 1) || t.RitDates(d, 1).empty()) return false;
    for (int y = 1; y < Years(t); ++y) NMDnext(t, d, y);
    return true;
}

void RitClearDates(RitTool& t, int d)
{
    if (!InTable(d, 1)) return;
    for (int y = 1; y <= Years(t); ++y) t.RitDates(d, y).clear();
}

void RitTidyAllDates(RitTool& t)
{
    const bool era = IsEra(t.RitCalendar);
    for (int d = 1; d <= Durations(t); ++d)
        for (int y = 1; y <= Years(t); ++y) {
            U tidied;
            if (Tidy(t.RitDates(d, y), era, {}, tidied) == Tidied::Full) t.RitDates(d, y) = EncodeUtf8(tidied);
        }
}

RitDurationCommit CommitRitDuration(RitTool& t, int r, std::string_view text, bool enter)
{
    RitDurationCommit c;
    const double v = RoundHalfEven(Val(text));
    if (r < 1 || r > kRitDurations || !(v >= INT16_MIN && v <= INT16_MAX)) {
        c.refused = true;
        return c;
    }
    t.RitDurations(r) = static_cast<int16_t>(v);
    c.curDuration = r;
    if (enter) {
        if (r < t.RitDurationCount) {
            c.next = RitGridCell{r + 1, 1};
        } else {
            c.next = RitGridCell{1, 1};
            c.curDuration = 1;
        }
    }
    return c;
}

RitRecordCommit CommitRitRecord(RitTool& t, int d, int y, int col, std::string_view text, bool enter)
{
    RitRecordCommit c;
    if (!InTable(d, y)) return c;
    if (col == 1) {
        // The cell shows its date right-aligned in blanks, and an editor opened on it by a double
        // click holds them: the padding is no part of the date typed after it.
        const std::string typed = Trim(text);
        const std::string previous = t.RitDates(d, y);
        if (typed.empty() && previous.empty()) {  // an empty cell left empty: no date to tidy
            if (enter) c.next = RitGridCell{y, 2};
            return c;
        }
        t.RitDates(d, y) = typed;
        c.dateError = !NMDseiri(t, d, y, previous);
        // a refused date is not kept: the cell goes back to the date it held before
        if (c.dateError) t.RitDates(d, y) = previous;
    } else if (col == 2) {
        const float rain = ValF(text);
        t.RitRain(d, y) = std::isfinite(rain) ? rain : 0.0f;  // a number beyond the range is no record
    }
    if (!enter || c.dateError) return c;
    if (col == 1) {
        c.next = RitGridCell{y, 2};
    } else if (col == 2 && y < Years(t)) {
        c.next = RitGridCell{y + 1, 2};  // the rainfalls are typed down their column
        if (t.RitDates(d, y + 1).empty()) c.derivedNext = NMDnext(t, d, y);
    }
    return c;
}

bool DeriveRitDateOnClick(RitTool& t, int d, int row, int col)
{
    if (col != 1 || row < 2 || !InTable(d, row) || !t.RitDates(d, row).empty()) return false;
    return NMDnext(t, d, row - 1);
}

int RitPrevDuration(int cur, int count) { return cur >= 2 && cur <= count ? cur - 1 : std::max(count, 1); }
int RitNextDuration(int cur, int count) { return cur >= 1 && cur < count ? cur + 1 : 1; }

}  // namespace kelvo::gui
