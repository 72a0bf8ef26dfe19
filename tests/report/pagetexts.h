// The texts a page bench recorded, for the page tests that look for a sentence rather than compare
// the whole recording.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "tests/report/pagebench.h"

namespace kelvo::testing::pagetexts {

// Every text the bench's document holds, page after page, in the order drawn.
inline std::vector<std::string> Texts(PageBench& bench)
{
    std::vector<std::string> out;
    for (const auto& page : bench.canvas().document().pages)
        for (const auto& op : page)
            if (const auto* t = std::get_if<report::TextOp>(&op)) out.push_back(t->text);
    return out;
}

// Whether one of `texts` is `s` to the letter.
inline bool Has(const std::vector<std::string>& texts, const std::string& s)
{
    for (const std::string& t : texts)
        if (t == s) return true;
    return false;
}

// Whether one of `texts` holds `s`.
inline bool HasPart(const std::vector<std::string>& texts, const std::string& s)
{
    for (const std::string& t : texts)
        if (t.find(s) != std::string::npos) return true;
    return false;
}

}  // namespace kelvo::testing::pagetexts
