// The texts a page bench recorded with their pages and places, for the concentration-time page tests.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "tests/report/pagebench.h"

namespace kelvo::report::toctest {

inline constexpr double kTwipsPerMm = 1440 / 25.4;

struct Cell {
    std::string text;  // as drawn
    std::string trimmed;
    int page = 0;  // 1-based
    double x = 0, y = 0;  // mm
};

inline std::string TrimBlanks(const std::string& s)
{
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

inline std::vector<Cell> Cells(testing::PageBench& bench)
{
    std::vector<Cell> out;
    int page = 0;
    for (const auto& ops : bench.canvas().document().pages) {
        ++page;
        for (const auto& op : ops)
            if (const auto* t = std::get_if<TextOp>(&op))
                out.push_back({t->text, TrimBlanks(t->text), page, t->x / kTwipsPerMm, t->y / kTwipsPerMm});
    }
    return out;
}

// The cells whose trimmed text is `text`, in the order drawn.
inline std::vector<Cell> Find(const std::vector<Cell>& cells, const std::string& text)
{
    std::vector<Cell> out;
    for (const Cell& c : cells)
        if (c.trimmed == text) out.push_back(c);
    return out;
}

// The first cell whose text holds `part`; an empty cell (page 0) when none does.
inline Cell FindPart(const std::vector<Cell>& cells, const std::string& part)
{
    for (const Cell& c : cells)
        if (c.text.find(part) != std::string::npos) return c;
    return {};
}

}  // namespace kelvo::report::toctest
