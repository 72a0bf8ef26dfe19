// Text helpers of the report pages and the screens that show report values: taking a marker out of
// a text, finding the routing position of an infiltration facility, and fitting a formatted number
// into its mask's width.
#pragma once

#include <string>
#include <string_view>

namespace kelvo {

struct Model;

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

// The routing position (1..OutletFacilityCount, section case 1) of the current pond (CurStage,
// CurPond) whose facility equals facility `n` of the report copy: the first position whose kind is
// an infiltration kind (trench 5, infiltration pond 9, cylindrical basin 10, rectangular basin 11,
// large storage-infiltration facility 12), equals the kind of facility n, and whose DL, BL, LenN
// (and for kind 11 also C1) equal n's after rounding each to three decimals. 0 when none matches,
// when n is of another kind, or when n or the current pond lie outside the tables.
int FindSameFacility(const Model& m, int n);

// `value` formatted with `mask` and right-aligned with blanks to the mask's length: the sign is
// kept (never on a value that formats as zero) and blanks are removed; a text longer than the mask
// loses decimals from its end (no rounding) until it fits, drops the point with the last decimal,
// and is the integer part alone, unpadded, when even that is too long; a text without a point that
// is too long is returned whole. FormatFit(5, "00") gives "05", FormatFit(12.3456, "0.00") "12.3".
std::string FormatFit(double value, std::string_view mask);

}  // namespace kelvo
