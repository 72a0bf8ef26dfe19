// FormatR and RightAlignText: right-aligned number text for the fixed-width columns of the
// screens and report pages.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace kelvo {

// Formats `value` with `mask` (VbFormat) and pads it on the left with blanks to the mask's length
// in characters ("##0.000" is 7 wide, "#,###,##0.00" 12: the commas count). A formatted text that
// is already as long as the mask or longer is returned whole, never cut.
std::string FormatR(double value, std::string_view mask);
// A single keeps 7 significant digits before it is rounded to the mask (see VbFormat).
std::string FormatR(float value, std::string_view mask);
template <std::integral T>
std::string FormatR(T value, std::string_view mask)
{
    return FormatR(static_cast<double>(value), mask);
}

// The same for a text: a text that holds a number (blanks around it allowed) is formatted as that
// number; any other text (also the empty one) goes through unchanged and is then padded like a
// formatted number, as the old Format handed such a text back to FormatR.
std::string FormatR(std::string_view text, std::string_view mask);

// Right-aligns the text of an input box within the box's maximum length `maxLength` (characters):
// blanks followed by the text, exactly maxLength characters in all. maxLength 0 (unlimited) leaves
// the text unchanged. A text already longer than maxLength (a value wider than its mask, put there
// by a screen) is also left unchanged: the old routine would have asked for a negative number of
// blanks, which it did not define.
std::string RightAlignText(const std::string& text, int maxLength);

}  // namespace kelvo
