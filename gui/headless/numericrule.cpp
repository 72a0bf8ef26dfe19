// The rules of a numeric input box (see numericrule.h).
#include "gui/headless/numericrule.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "core/format/formatr.h"
#include "core/vb/utf8.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"
#include "gui/headless/gridnumber.h"

namespace kelvo::gui {

namespace {

constexpr double kIntegerMin = std::numeric_limits<int16_t>::min();
constexpr double kIntegerMax = std::numeric_limits<int16_t>::max();
constexpr double kSingleMax = std::numeric_limits<float>::max();
// The most whole-number digits a box's widest value is looked for with.
constexpr int kMostWholeDigits = 18;

// The digits a mask shows after its decimal point.
int MaskDecimals(std::string_view mask)
{
    // Counts only the 0 and # places, so "##0.000" gives 3 and "#,##0" gives 0; any other
    // character after the point is passed over.
    const auto point = mask.find('.');
    if (point == std::string_view::npos) return 0;
    int decimals = 0;
    for (const char c : mask.substr(point + 1))
        if (c == '0' || c == '#') ++decimals;
    return decimals;
}

}  // namespace

// --- NumericRule ----------------------------------------------------------------------------

NumericRule::NumericRule(std::string mask, NumericStorage storage)
    : mask_(std::move(mask)), storage_(storage), typingLimit_(static_cast<int>(Utf8CharCount(mask_)))
{
}

NumericRule& NumericRule::setTypingLimit(int chars)
{
    // A negative limit becomes 0, which fits and typingRoom read as no limit at all.
    typingLimit_ = std::max(chars, 0);
    return *this;
}

NumericRule& NumericRule::setBeepOnRefusal(bool beep)
{
    beep_ = beep;
    return *this;
}

NumericRule& NumericRule::setMessageTitle(std::string title)
{
    title_ = std::move(title);
    return *this;
}

NumericRule& NumericRule::setStorage(NumericStorage storage)
{
    storage_ = storage;
    return *this;
}

NumericRule& NumericRule::setBlankForZero(bool blank)
{
    blankForZero_ = blank;
    return *this;
}

NumericRule& NumericRule::setJudgesUntouchedOnLeave(bool judges)
{
    judgesUntouched_ = judges;
    return *this;
}

NumericRule& NumericRule::refuseOutside(NumericRange accepted, std::string message, std::string enterMessage)
{
    return refuseUnless([accepted](double v) { return accepted.contains(v); }, std::move(message),
                        std::move(enterMessage));
}

NumericRule& NumericRule::refuseUnless(Test accepts, std::string message, std::string enterMessage)
{
    // Left empty when there is no separate Enter text: an empty Composer is what makes notNumber,
    // unheld and refusal fall back to the ordinary message. A lambda returning an empty string
    // would count as set and give a blank message.
    Composer enter;
    if (!enterMessage.empty()) enter = [text = std::move(enterMessage)](double) { return text; };
    return refuseUnless(std::move(accepts), [text = std::move(message)](double) { return text; }, std::move(enter));
}

NumericRule& NumericRule::refuseOutside(NumericRange accepted, Composer message, Composer enterMessage)
{
    return refuseUnless([accepted](double v) { return accepted.contains(v); }, std::move(message),
                        std::move(enterMessage));
}

NumericRule& NumericRule::refuseUnless(Test accepts, Composer message, Composer enterMessage)
{
    // Order matters beyond refusal: notNumber and unheld take the front check's message for a text
    // or number that is never put to the checks, so the first check added also words those cases.
    refusals_.push_back({std::move(accepts), std::move(message), std::move(enterMessage)});
    return *this;
}

NumericRule& NumericRule::warnOutside(NumericRange recommended, std::string message)
{
    return warnUnless([recommended](double v) { return recommended.contains(v); }, std::move(message));
}

NumericRule& NumericRule::warnUnless(Test recommended, std::string message)
{
    warnings_.push_back({std::move(recommended), [text = std::move(message)](double) { return text; }, {}});
    return *this;
}

double NumericRule::Parse(std::string_view text)
{
    return Val(text);
}

std::optional<std::string> NumericRule::notNumber(std::string_view typed, Occasion occasion) const
{
    const std::string half = HalfWidthNumberText(typed);
    // Blank is tested apart because ReadGridNumber reads an empty text as 0 and would let it pass.
    const bool blank = half.find_first_not_of(" \t\r\n") == std::string::npos;
    if (blank ? blankForZero_ : ReadGridNumber(half).has_value()) return std::nullopt;
    if (refusals_.empty()) return std::string(kNotNumberMessage);
    const Check& c = refusals_.front();
    if (occasion == Occasion::Enter && c.enterMessage) return c.enterMessage(0);
    return c.message(0);
}

double NumericRule::ReadTyped(std::string_view typed)
{
    const std::string half = HalfWidthNumberText(typed);
    // A text that is not one whole number, such as "12abc", goes on to Val, which gives 12;
    // notNumber has to be asked as well if such a text is to be refused.
    if (const std::optional<double> number = ReadGridNumber(half)) return *number;
    return Parse(typed);
}

bool NumericRule::holds(double typed) const
{
    // Infinity, as from "1e400", and NaN are turned away for every storage, Double included.
    if (!std::isfinite(typed)) return false;
    switch (storage_) {
    case NumericStorage::Single:
        return std::abs(typed) <= kSingleMax;
    case NumericStorage::Integer: {
        // Rounded before the range test: 32767.4 becomes 32767 and is held, 32767.5 becomes 32768
        // and is not, while -32768.5 goes to the even -32768 and is held.
        const double rounded = RoundHalfEven(typed);
        return rounded >= kIntegerMin && rounded <= kIntegerMax;
    }
    case NumericStorage::Double:
        break;
    }
    return true;
}

bool NumericRule::fits(double stored) const
{
    if (typingLimit_ == 0) return true;
    const int maskChars = static_cast<int>(Utf8CharCount(mask_));
    // With mask "##0.000" and a typing limit of 5 the width is 7, so 123.456 fits and -123.456, at
    // 8 characters, does not.
    return static_cast<int>(Utf8CharCount(display(stored))) <= std::max(typingLimit_, maskChars);
}

std::optional<std::string> NumericRule::unheld(double typed, Occasion occasion) const
{
    // Must come before toStorage, which would turn 40000 in an Integer box into 32767 and let the
    // checks judge a number the user did not type.
    if (!holds(typed)) {
        if (refusals_.empty()) return std::string(kBeyondStorageMessage);
        const Check& c = refusals_.front();
        if (occasion == Occasion::Enter && c.enterMessage) return c.enterMessage(typed);
        return c.message(typed);
    }
    const double stored = toStorage(typed);
    if (fits(stored)) return std::nullopt;
    // A value the field refuses anyway is told so; only one it would take hears the box's limit.
    if (auto message = refusal(stored, occasion)) return message;
    return widthMessage(stored);
}

std::string NumericRule::widthMessage(double stored) const
{
    // The widest value of that sign shown whole: all nines, one whole-number digit more at a time,
    // as long as the box shows it whole (an integer up to the end of its range).
    const double sign = stored < 0 ? -1 : 1;
    const int decimals = MaskDecimals(mask_);
    // One unit of the mask's last decimal; a power of ten less this step is all nines. Mask
    // "##0.000" with limit 7 tries 0.999, 9.999, 99.999 and 999.999, then stops at 9999.999, so
    // the bound is 999.999. For a negative number the sign takes a place and the bound is -99.999.
    const double step = std::pow(10.0, -decimals);
    std::string bound;
    for (int digits = 0; digits <= kMostWholeDigits; ++digits) {
        const double nines = sign * (std::pow(10.0, digits) - step);
        // Without decimals, zero digits give 1 - 1 = 0, which is no bound.
        if (nines == 0) continue;
        const double kept = toStorage(nines);
        if (!fits(kept)) break;
        bound = Trim(FormatR(storage_ == NumericStorage::Integer ? kept : nines, mask_));
        // toStorage clamps 99999 to 32767, so with mask "####0" the bound is 32767 and more digits
        // would only repeat it.
        if (storage_ == NumericStorage::Integer && kept != nines) break;  // the end of its range
    }
    if (bound.empty()) return std::string(kBeyondStorageMessage);
    return std::string(kWidthMessageHead) + bound +
           std::string(sign < 0 ? kWidthMessageAtLeast : kWidthMessageAtMost);
}

double NumericRule::toStorage(double typed) const
{
    switch (storage_) {
    case NumericStorage::Single:
        // Tested before the cast, since converting a double beyond float's range is undefined in
        // C++.
        if (std::abs(typed) > kSingleMax) return std::copysign(std::numeric_limits<double>::infinity(), typed);
        return static_cast<double>(static_cast<float>(typed));
    case NumericStorage::Integer:
        // std::clamp does not bring a NaN into range, because its comparisons with both ends are
        // false.
        if (std::isnan(typed)) return 0;
        return std::clamp(RoundHalfEven(typed), kIntegerMin, kIntegerMax);
    case NumericStorage::Double:
        break;
    }
    return typed;
}

std::string NumericRule::display(double stored) const
{
    if (blankForZero_ && stored == 0) return {};
    // Passed as a float so that the digits a single gains when widened, such as
    // 0.10000000149011612 for a typed 0.1, are not formatted as a double's.
    const std::string text = storage_ == NumericStorage::Single ? FormatR(static_cast<float>(stored), mask_)
                                                                : FormatR(stored, mask_);
    return RightAlignText(text, typingLimit_);
}

std::optional<std::string> NumericRule::refusal(double stored, Occasion occasion) const
{
    // The checks are meant for the converted value, not the typed one: unheld passes 2.5 in an
    // Integer box as 2.
    for (const Check& c : refusals_) {
        if (c.passes(stored)) continue;
        if (occasion == Occasion::Enter && c.enterMessage) return c.enterMessage(stored);
        return c.message(stored);
    }
    return std::nullopt;
}

std::optional<std::string> NumericRule::warning(double stored) const
{
    for (const Check& c : warnings_)
        if (!c.passes(stored)) return c.message(stored);
    return std::nullopt;
}

int NumericRule::typingRoom(int textChars, int selectedChars) const
{
    if (typingLimit_ == 0) return std::numeric_limits<int>::max();
    // With limit 7, a box of 7 characters with 2 selected has room for 2. A stored value shown 10
    // characters wide gives -3, held at 0.
    return std::max(typingLimit_ - (textChars - selectedChars), 0);
}

}  // namespace kelvo::gui
