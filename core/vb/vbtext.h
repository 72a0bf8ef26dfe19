// Number text of the old runtime: Val (reading the leading number of a text) and the number text
// that the data files store (what Write # wrote for a Single, a Double or an integer).
//
// Both are independent of the C locale: the decimal point is always ".".
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace kelvo {

// Significant digits of the number text of a Single and of a Double.
inline constexpr int kSingleDigits = 7;
inline constexpr int kDoubleDigits = 15;

// Trim(text): `text` without its leading and trailing half-width blanks (other characters, tabs and
// ideographic spaces included, stay).
std::string Trim(std::string_view text);

// Val(text): the leading numeric value of `text`, as the old Val read it.
//
// Blanks, tabs and line feeds are dropped wherever they stand (leading ones and also "1 000", which
// reads 1000, as the old Val did); then an optional sign, digits with at most one ".", and an optional
// exponent (E, e, D or d, an optional sign and digits) make the number; reading stops at the first
// character that does not fit ("12abc" is 12, "1,000" is 1, "1.2.3" is 1.2, "1e" is 1).
// ".5" and "0.5" both read 0.5. An empty or non-numeric text is 0. "&H"/"&O" prefixes are not read.
// A magnitude beyond the double range gives +/-infinity (the old runtime stopped with an overflow
// here; callers that must refuse such a value test std::isfinite), one below it gives 0.
double Val(std::string_view text);

// The same reading rounded once, straight to single precision (no double rounding on the way):
// what Input # stored into a Single. Beyond the single range gives +/-infinity.
float ValF(std::string_view text);

// The number a data file writes at the start of [first, end): an optional sign, digits with at most
// one ".", and an optional exponent (E or e, an optional sign, digits). Returns the end of that
// number, with `out` = Val of its text; nullptr, leaving `out`, where the text does not start with
// one, or where it reads as an infinity or underflows to 0 (Val reads those the general way). A
// reader that finds the number's field ends there has the field's value without taking it out.
const char* ValPlainNumber(const char* first, const char* end, double& out);

// Val and ValF by the general reading alone: every text went this way before the fast path took
// the texts that are a number alone. The reference the fast path is checked against: the same
// values, bit for bit.
double ValGeneral(std::string_view text);
float ValFGeneral(std::string_view text);

// Number text of a Single as the data files store it: at most 7 significant digits (rounded from the
// exact single value), no leading blank, trailing zeros and a trailing "." removed, "0" before the
// point ("0.5", "-0.25"), zero (also -0) as "0". Plain notation when the decimal exponent e of the
// rounded value satisfies -5 < e < 7, otherwise the trimmed mantissa, "E", a sign and at least two
// exponent digits: "1E-05", "1.5E+20", "1.234568E+07".
// 0.1f gives "0.1", 1.0f/3 gives "0.3333333". A value that is not finite gives the old runtime's
// "1.#INF", "-1.#INF" or "-1.#IND" (the program never stores one on purpose).
std::string NumText(float value);

// Number text of a Double: as for a Single with at most 15 significant digits and plain notation
// for -5 < e < 15 ("1E+15", "123456789012345", "0.3" for 0.1 + 0.2).
std::string NumText(double value);

// The decimal a Single stands for, as a Double: the shortest decimal that reads back as it (the one
// entered or stored, for every decimal of up to 6 significant digits), read as a Double. 0.8f gives
// 0.8 where the conversion gives 0.800000011920929. A calculation in double precision that starts from
// a single-precision input starts here, so that its result agrees with the operands a page prints
// (0.8 × 1000 × 10 = 8000, not 8000.000119). A value that is not finite is converted as it is.
double SingleValue(float value);

// The same texts written into a buffer of the caller, without allocating: the view is valid as long
// as `buf` is.
inline constexpr std::size_t kNumTextMaxChars = 32;
using NumTextBuffer = std::array<char, kNumTextMaxChars>;
std::string_view NumText(float value, NumTextBuffer& buf);
std::string_view NumText(double value, NumTextBuffer& buf);

// The general formatter alone, for a finite value and 7 or 15 `digits`: every number text went this
// way before the fast path took the values whose digits fit one integer. The reference the fast path
// is checked and timed against; the same bytes as NumText.
std::string_view NumTextGeneral(double value, int digits, NumTextBuffer& buf);

// `n` half-width blanks (the old Space$), none for n below 1.
inline std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n > 0 ? n : 0), ' '); }

// Number text of an Integer or Long (any integer type): plain decimal digits, "-" for negatives.
template <std::integral T>
    requires(!std::same_as<T, bool>)
std::string NumText(T value)
{
    return std::to_string(value);
}

}  // namespace kelvo
