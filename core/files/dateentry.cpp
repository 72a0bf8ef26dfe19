// Date and time text entry (see dateentry.h).
//
// The texts are handled as sequences of characters (code points), as the old string functions
// counted them, so a full-width character typed into a date counts as one position.
#include "core/files/dateentry.h"
#include "core/vb/units.h"

#include <cstddef>
#include <string>

#include "core/vb/cp932.h"
#include "core/vb/utf8.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"

namespace kelvo {

namespace {

// Blank removals and the characters kept after each removal.
constexpr int kDateBlankPasses = 10;
constexpr std::size_t kDateKeepAfterBlank = 10;
constexpr int kTimeBlankPasses = 5;
constexpr std::size_t kTimeKeepAfterBlank = 10;
// Positions examined for stray characters and the characters kept after each removal.
constexpr std::size_t kDateStrayPositions = 10;
constexpr std::size_t kTimeStrayPositions = 5;
constexpr std::size_t kKeepAfterStray = 9;
// Characters of the day text after the second dot; of the minute text after the ":".
constexpr std::size_t kDayChars = 2;
constexpr std::size_t kMinuteChars = 10;
// Ranges of the date parts.
constexpr int kMaxDay = 31;
constexpr int kMaxMonth = 12;
constexpr int kMaxYear = 3000;
constexpr int kMaxYearDigits4 = 9999;

using Chars = std::u32string;

// Left$, Mid$ and InStr on characters, with the old 1-based positions.
Chars Left(const Chars& s, std::size_t n) { return s.substr(0, n); }
Chars Mid(const Chars& s, std::size_t start, std::size_t n = Chars::npos)
{
    if (start < 1 || start > s.size()) return {};
    return s.substr(start - 1, n);
}
// Position (from 1) of the first `c` at or after `start`, 0 when none.
std::size_t InStr(std::size_t start, const Chars& s, char32_t c)
{
    if (start < 1) start = 1;
    for (std::size_t i = start; i <= s.size(); ++i)
        if (s[i - 1] == c) return i;
    return 0;
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// The numeric value of a text rounded to a whole number, halves to even (a value assigned to an
// Integer); a value too large for a whole number counts as out of every range.
long WholeValue(const Chars& s)
{
    double v = Val(EncodeUtf8(s));
    if (!(v > -1e9 && v < 1e9)) return -1;
    return static_cast<long>(RoundHalfEven(v));
}

Chars UpperCase(const Chars& s)
{
    Chars out = s;
    for (char32_t& c : out)
        if (c >= U'a' && c <= U'z') c = c - U'a' + U'A';
    return out;
}

// Removes the first blank `passes` times; each removal keeps at most `keep` characters after it.
void RemoveBlanks(Chars& s, int passes, std::size_t keep)
{
    for (int k = 0; k < passes; ++k) {
        std::size_t p = InStr(1, s, U' ');
        if (p > 0) s = Left(s, p - 1) + Mid(s, p + 1, keep);
    }
}

// At positions 1..positions, removes a character that is neither `mark` nor a digit, keeping at
// most 9 characters after it. The position is not examined again after a removal.
void RemoveStrays(Chars& s, std::size_t positions, char32_t mark)
{
    for (std::size_t i = 1; i <= positions && i <= s.size(); ++i) {
        char32_t c = s[i - 1];
        if (c == mark || IsDigit(c)) continue;
        std::size_t p = InStr(i, s, c);
        s = Left(s, p - 1) + Mid(s, p + 1, kKeepAfterStray);
    }
}

// Year.month.day with the dots at p1 and p2. False when a part is out of range.
bool NormaliseYearMonthDay(Chars& s, std::size_t p1, std::size_t p2)
{
    Chars monthText = Mid(s, p1 + 1, p2 - p1 - 1);
    Chars dayText = Mid(s, p2 + 1, kDayChars);
    long month = WholeValue(monthText);
    long day = WholeValue(dayText);

    if (day == 0) {
        dayText = U"01";
        s = Left(s, p2) + dayText;
    } else if (day >= 1 && day <= 9) {
        if (dayText.size() == 1) s = Left(s, p2) + U"0" + dayText;
    } else if (!(day >= 10 && day <= kMaxDay)) {
        return false;
    }
    dayText = Mid(s, p2 + 1, kDayChars);

    if (month == 0) {
        s = Left(s, p1) + U"01" + U"." + dayText;
    } else if (month >= 1 && month <= 9) {
        if (monthText.size() == 1) s = Left(s, p1) + U"0" + monthText + U"." + dayText;
    } else if (!(month >= 10 && month <= kMaxMonth)) {
        return false;
    }

    p1 = InStr(1, s, U'.');
    p2 = InStr(p1 + 1, s, U'.');
    monthText = Mid(s, p1 + 1, p2 - p1 - 1);
    dayText = Mid(s, p2 + 1, kDayChars);
    Chars yearText = Left(s, p1 - 1);
    long year = WholeValue(yearText);

    if (year >= 1 && year <= 99) {
        if (yearText.size() == 2) s = U"00" + yearText + U"." + monthText + U"." + dayText;
    } else if (year >= 100 && year <= 999) {
        if (yearText.size() == 3) s = U"0" + yearText + U"." + monthText + U"." + dayText;
    } else if (!(year >= 1000 && year <= kMaxYearDigits4)) {
        return false;
    }
    return year >= 1 && year <= kMaxYear;
}

// Month.day with the dot at p1; `typed` is the upper-cased input. False when out of range.
bool NormaliseMonthDay(Chars& s, std::size_t p1, const Chars& typed)
{
    Chars monthText = Left(s, p1 - 1);
    Chars dayText = Mid(s, p1 + 1, kDayChars);
    long day = WholeValue(dayText);
    if (day >= 1 && day <= 9) {
        if (dayText.size() == 1) s = Left(s, p1) + U"0" + dayText;
    } else if (!(day >= 10 && day <= kMaxDay)) {
        return false;
    }
    dayText = Mid(s, p1 + 1, kDayChars);

    long month = WholeValue(monthText);
    if (month >= 1 && month <= 9) {
        if (monthText.size() == 1) s = U"0" + monthText + U"." + dayText;
    } else if (!(month >= 10 && month <= kMaxMonth)) {
        return false;
    }

    // The typed text before its first "." stands in front of the month.
    std::size_t typedDot = InStr(1, typed, U'.');
    Chars head = typedDot > 0 ? Left(typed, typedDot - 1) : typed;
    s = head + U"." + s;
    return true;
}

// An hour or minute text of the time: "00" when empty or a single blank, a leading "0" when one
// wide, else its first two characters.
Chars TimePart(const Chars& text, std::size_t width)
{
    if (text.empty() || text == U" ") return U"00";
    if (width == 1) return U"0" + text;
    return Left(text, 2);
}

}  // namespace

std::string DateParse(const std::string& text, int showMessage, Prompt& prompt)
{
    const Chars typed = UpperCase(DecodeUtf8(text));
    Chars s = typed;
    RemoveBlanks(s, kDateBlankPasses, kDateKeepAfterBlank);
    RemoveStrays(s, kDateStrayPositions, U'.');

    bool ok = false;
    std::size_t p1 = InStr(1, s, U'.');
    if (p1 > 0) {
        std::size_t p2 = InStr(p1 + 1, s, U'.');
        ok = p2 > 0 ? NormaliseYearMonthDay(s, p1, p2) : NormaliseMonthDay(s, p1, typed);
    }
    if (!ok) {
        DateError(showMessage, prompt);
        return {};
    }
    return EncodeUtf8(s);
}

void DateError(int showMessage, Prompt& prompt)
{
    if (showMessage != 1) return;
    prompt.refuse(kDateErrorMessage);
}

std::string TimeParse(const std::string& text)
{
    Chars s = DecodeUtf8(text);
    RemoveBlanks(s, kTimeBlankPasses, kTimeKeepAfterBlank);
    RemoveStrays(s, kTimeStrayPositions, U':');

    std::size_t p = InStr(1, s, U':');
    if (p == 0) return EncodeUtf8(Left(s, 2) + U":00");

    Chars hour = Left(s, p - 1);
    Chars minute = Mid(s, p + 1, kMinuteChars);
    Chars h = TimePart(hour, hour.size());
    Chars mm = TimePart(minute, static_cast<std::size_t>(AnsiLenB(EncodeUtf8(minute))));
    return EncodeUtf8(h + U":" + mm);
}

int DaysInMonth(int year, int month)
{
    constexpr int kDays[units::kMonthsPerYearInt] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    constexpr int kLeapFebruary = 29, kLeapCycle = 4;
    if (month < 1 || month > units::kMonthsPerYearInt) return kDays[0];
    if (month == 2 && year % kLeapCycle == 0) return kLeapFebruary;
    return kDays[month - 1];
}

}  // namespace kelvo
