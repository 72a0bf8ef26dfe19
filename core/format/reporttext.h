// Text helpers of the report pages and the screens that show report values: taking a marker out of
// a text and fitting a formatted number into its mask's width.
#pragma once

#include <string>
#include <string_view>

namespace kelvo {

// Most occurrences of the marker that RemoveMarker takes out, and the characters it keeps of the
// text after the last occurrence.
inline constexpr int kRemoveMarkerMaxHits = 20;
inline constexpr int kRemoveMarkerTailChars = 200;

// `text` without the occurrences of `marker` (searched left to right, each search starting after
// the previous occurrence): the pieces before, between and after them joined. At most
// kRemoveMarkerMaxHits occurrences are taken; with fewer, the piece after the last one keeps its
// first kRemoveMarkerTailChars characters, with that many everything after the last is dropped.
// A text without the marker (or an empty marker) comes back unchanged. Characters are UTF-8
// characters, not bytes.
std::string RemoveMarker(const std::string& text, const std::string& marker);

// `value` formatted with `mask` and right-aligned with blanks to the mask's length: the sign is
// kept (never on a value that formats as zero) and blanks are removed; a text longer than the mask
// loses decimals from its end (no rounding) until it fits, drops the point with the last decimal,
// and is the integer part alone, unpadded, when even that is too long; a text without a point that
// is too long is returned whole. FormatFit(5, "00") gives "05", FormatFit(12.3456, "0.00") "12.3".
std::string FormatFit(double value, std::string_view mask);

}  // namespace kelvo
