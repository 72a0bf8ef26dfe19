// GridCellRule: the one rule a grid cell's text goes through before the screen stores it, whether
// it was typed into the floating edit box or pasted by the edit menu: the text is read as a number
// (full-width digits, signs and the point as their half-width forms), and it is refused when it is
// not a number, not finite, beyond what the column's storage holds or outside the column's range.
// A refusal names the cell as the screen names it. The screen's grid controller supplies the rule
// of each column (GridEditing::rule, GridEditHooks::rule); the editor and the menu apply it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gui/headless/numericrule.h"

namespace kelvo::gui {

// A cell's text that is not a number.
inline constexpr std::string_view kGridNotNumberMessage = NumericRule::kNotNumberMessage;
// What a paste left out: the cells whose text the rule refused, and the lines below the grid's last
// row ("貼り付けなかったセル：3個", "表に入りきらない5行は貼り付けませんでした").
inline constexpr std::string_view kGridPasteRefusedHead = "貼り付けなかったセル：";
inline constexpr std::string_view kGridPasteRefusedTail = "個";
inline constexpr std::string_view kGridPasteDroppedHead = "表に入りきらない";
inline constexpr std::string_view kGridPasteDroppedTail = "行は貼り付けませんでした";

// The rule of one cell of a numeric column: `rule` gives the storage kind of the model value
// behind the column and the column's refusal checks with their messages (its mask and typing limit
// are not used: the screen shows the stored value as before); `cell` names the cell as the screen
// names its row and column ("No.3 流量(m3/s)").
struct GridCellRule {
    NumericRule rule;
    std::string cell;
};

// The verdict of the rule on a cell's text.
struct GridCellVerdict {
    // The refusal: the cell's name, CR LF, then why (kGridNotNumberMessage; the storage's
    // NumericRule::kBeyondStorageMessage for a number that is not finite or that the storage
    // cannot hold; the message of the column's first failing check). nullopt when accepted.
    std::optional<std::string> refusal;
    // The accepted text as the screen reads it: half-width, blanks removed (an empty text stays
    // empty); Val of it gives `value` before the storage's conversion.
    std::string text;
    // The accepted number converted to the storage (NumericRule::toStorage).
    double value = 0;
};
GridCellVerdict CheckGridCell(const GridCellRule& rule, std::string_view text);

// The message after a paste that left something out: the first refusal (as CheckGridCell gave
// it), then, when more than one cell was refused, how many were; then how many lines fell below
// the grid's last row. Lines joined by CR LF; "" when nothing was left out.
std::string GridPasteReport(const std::optional<std::string>& firstRefusal, int refusedCells, int droppedLines);

}  // namespace kelvo::gui
