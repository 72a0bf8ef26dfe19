// The rule of a grid cell's text (see gridcellrule.h).
#include "gui/headless/gridcellrule.h"

#include <string>

#include "gui/headless/gridnumber.h"

namespace kelvo::gui {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

GridCellVerdict CheckGridCell(const GridCellRule& rule, std::string_view text)
{
    GridCellVerdict verdict;
    const std::string half = HalfWidthNumberText(text);
    // Blanks go only after the half-width conversion, which turns a full-width space into a plain
    // one; blanks inside the number go too, so "1 2" becomes "12".
    for (char c : half)
        if (!IsBlank(c)) verdict.text += c;
    const auto refuse = [&](std::string_view why) {
        verdict.refusal = rule.cell + "\r\n" + std::string(why);
        return verdict;
    };
    // An empty text reads as 0 here, so a blanked cell still has to pass the column's checks as 0.
    const std::optional<double> read = ReadGridNumber(verdict.text);
    if (!read) return refuse(kGridNotNumberMessage);
    if (!rule.rule.holds(*read)) return refuse(NumericRule::kBeyondStorageMessage);
    verdict.value = rule.rule.toStorage(*read);
    // The checks see the converted number, the one the model would hold, not the number as typed.
    if (const auto why = rule.rule.refusal(verdict.value, NumericRule::Occasion::Leave)) return refuse(*why);
    return verdict;
}

std::string GridPasteReport(const std::optional<std::string>& firstRefusal, int refusedCells, int droppedLines)
{
    std::string report;
    const auto line = [&report](const std::string& text) {
        if (!report.empty()) report += "\r\n";
        report += text;
    };
    if (firstRefusal) line(*firstRefusal);
    // The count includes the refusal already shown: one refused cell adds no line, three add a
    // line saying 3.
    if (refusedCells > 1)
        line(std::string(kGridPasteRefusedHead) + std::to_string(refusedCells) + std::string(kGridPasteRefusedTail));
    if (droppedLines > 0)
        line(std::string(kGridPasteDroppedHead) + std::to_string(droppedLines) + std::string(kGridPasteDroppedTail));
    return report;
}

}  // namespace kelvo::gui
