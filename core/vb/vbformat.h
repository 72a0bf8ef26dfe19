// VbFormat: the old Format function for the numeric masks the screens and reports use.
//
// A mask is made of digit positions and two marks:
//   "0"  a digit position that always shows a digit (leading or trailing zero when needed)
//   "#"  a digit position that shows a digit only when it is significant
//   "."  the decimal point (the first one); the digit positions after it are the decimals
//   ","  between integer digit positions: group the integer part in threes with ","; a comma
//        elsewhere is ignored
// Text before the first and after the last of these characters is copied as it stands.
// The result carries no padding; FormatR pads it to the mask's width.
#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kelvo {

// What VbFormat throws for a value that is not finite while a NonFiniteRefused scope is open; its
// text is the one a screen shows should it reach the error boundary.
class NonFiniteNumber : public std::domain_error {
public:
    NonFiniteNumber() : std::domain_error("計算結果に数値で表せない値（無限大または非数）があります。") {}
};

// While one lives on a thread, VbFormat throws NonFiniteNumber there for a value that is not
// finite. A report page printer holds one, so that no page prints an infinity or a NaN; a copy
// holds the scope open as well.
class NonFiniteRefused {
public:
    NonFiniteRefused();
    NonFiniteRefused(const NonFiniteRefused&);
    NonFiniteRefused& operator=(const NonFiniteRefused&) { return *this; }
    ~NonFiniteRefused();
    // Whether a scope is open on this thread.
    static bool active();
};

// Formats `value` with the numeric `mask` as the old runtime's Format did.
//
// The value is first reduced to 15 significant digits, then rounded to the mask's decimals with
// halves away from zero (1.005 with "0.00" gives "1.01"; -2.5 with "0" gives "-3"). Integer digits
// beyond the mask's positions are all shown (12345 with "##0" gives "12345"). A mask with only "#"
// before the point shows no zero there (0.5 with "#.##" gives ".5"). Optional decimals ("#" after
// the point) drop their trailing zeros, but the point itself stays: 5 with "0.##" gives "5." and
// 0 with "#.##" gives "." exactly as the old runtime did.
// A negative value is preceded by "-"; a negative value that rounds to zero shows no sign
// (-0.4 with "0" gives "0", -0.001 with "0.00" gives "0.00"), which is how the screens want it.
// An empty mask gives the general number form with at most 15 significant digits (7 for a single).
// A value that is not finite is never written as a number: while a NonFiniteRefused scope is open
// on the thread (a report page is being drawn) it throws NonFiniteNumber, so that the page is
// refused instead of printed; elsewhere (a screen's field) it gives "", nothing of the value.
std::string VbFormat(double value, std::string_view mask);

// A single is reduced to 7 significant digits instead, as the old runtime formatted a Single:
// 2.675f (stored as 2.67499995...) with "0.00" gives "2.68", 0.1f with "0.0000000000" gives
// "0.1000000000".
std::string VbFormat(float value, std::string_view mask);

// Whole numbers (Integer, Long) are exact as doubles.
template <std::integral T>
std::string VbFormat(T value, std::string_view mask)
{
    return VbFormat(static_cast<double>(value), mask);
}

}  // namespace kelvo
