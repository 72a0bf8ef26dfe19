// The numbers a page prints, read back with their precision: for the tests that recompute a
// formula line's result from the operands it prints and require agreement to the last digit.
#pragma once

#include <cmath>
#include <regex>
#include <string>
#include <vector>

namespace kelvo::testing {

// A printed number ("-79,640.000") and half a unit of its last digit.
struct PrintedNumber {
    double value, halfUnit;
};

inline PrintedNumber ParsePrinted(const std::string& text)
{
    std::string digits;
    for (char c : text)
        if (c != ',') digits += c;
    const auto point = digits.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(digits.size() - point - 1);
    return {std::stod(digits), 0.5 * std::pow(10.0, -decimals)};
}

// The groups of the first text that `pattern` matches as a whole, parsed; empty when none does.
template <class Texts, class TextOf>
std::vector<PrintedNumber> MatchPrinted(const Texts& texts, const std::string& pattern, TextOf textOf)
{
    const std::regex re(pattern);
    for (const auto& t : texts) {
        const std::string& text = textOf(t);
        std::smatch g;
        if (!std::regex_match(text, g, re)) continue;
        std::vector<PrintedNumber> out;
        for (std::size_t i = 1; i < g.size(); ++i) out.push_back(ParsePrinted(g[i].str()));
        return out;
    }
    return {};
}

}  // namespace kelvo::testing
