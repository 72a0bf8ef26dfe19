// Grid editing without widgets: the clipboard text splitter and the paste block (see the header).
#include "gui/headless/gridclipboard.h"

#include <algorithm>

namespace kelvo::gui {

namespace {

// Removes spaces (only the space character) at both ends.
std::string_view TrimSpaces(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string GridTabTable::cell(int line, int col) const
{
    if (line < 0 || line >= static_cast<int>(cells.size())) return {};
    const auto& row = cells[static_cast<size_t>(line)];
    if (col < 0 || col >= static_cast<int>(row.size())) return {};
    return row[static_cast<size_t>(col)];
}

GridTabTable GridSplitTabs(std::string_view text)
{
    // Lines: cut at the first line break (CR LF, LF or CR) of the trimmed rest until the rest is empty.
    std::vector<std::string_view> lines;
    std::string_view rest = TrimSpaces(text);
    while (!rest.empty()) {
        const std::size_t brk = rest.find_first_of("\r\n");
        if (brk == std::string_view::npos) {
            lines.push_back(rest);  // already trimmed
            break;
        }
        const std::size_t after = rest.compare(brk, 2, "\r\n") == 0 ? brk + 2 : brk + 1;
        lines.push_back(TrimSpaces(rest.substr(0, brk)));
        rest = TrimSpaces(rest.substr(after));
    }

    GridTabTable table;
    if (lines.empty()) return table;
    table.lines = static_cast<int>(lines.size());
    table.cols = static_cast<int>(std::count(lines.front().begin(), lines.front().end(), '\t')) + 1;
    table.cells.reserve(lines.size());
    for (std::string_view line : lines) {
        std::vector<std::string> row(static_cast<size_t>(table.cols));
        for (std::size_t k = 0; k < row.size(); ++k) {
            const std::size_t tab = line.find('\t');
            row[k] = TrimSpaces(line.substr(0, tab));
            if (tab == std::string_view::npos) break;
            line.remove_prefix(tab + 1);
        }
        table.cells.push_back(std::move(row));
    }
    return table;
}

GridBlock GridPasteBlock(const GridTabTable& table, int row, int col, int gridRows, int gridCols)
{
    if (table.lines <= 0 || table.cols <= 0) return {};
    if (row < 0 || col < 0 || row >= gridRows || col >= gridCols) return {};
    return GridBlock{row, col, std::min(row + table.lines, gridRows) - 1, std::min(col + table.cols, gridCols) - 1};
}

}  // namespace kelvo::gui
