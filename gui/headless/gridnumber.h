// The number a grid cell's text holds: the full-width forms of a number's characters read as their
// half-width forms, and the one number a whole text spells. The cell rule (gridcellrule.h) and the
// numeric rule (numericrule.h) read typed text so.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelvo::gui {

// `text` with the full-width digits, plus and minus signs (also U+2212), point and exponent
// letters (Ｅ, ｅ, Ｄ, ｄ) as their half-width forms and the full-width space as a blank; every other
// character is kept. UTF-8 in and out.
std::string HalfWidthNumberText(std::string_view text);

// The number a cell's text holds when the whole text is one number: blanks (space, TAB, CR, LF)
// anywhere are ignored, as Val ignores them; then an optional sign, digits with at most one point
// (at least one digit), and an optional exponent (E, e, D or d, an optional sign, digits). An
// empty text reads as 0 (a cell emptied). nullopt for any other text ("abc", "12abc", "1.2.3",
// "-"). The number may be infinite ("1e400"). Half-width text only (see HalfWidthNumberText).
std::optional<double> ReadGridNumber(std::string_view text);

}  // namespace kelvo::gui
