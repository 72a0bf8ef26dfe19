// The circled numerals that name ponds 1..10 of a stage ("①".."⑩") in file names, messages and
// report pages.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace kelvo {

inline constexpr std::array<const char*, 10> kCircledNumerals = {"①", "②", "③", "④", "⑤",
                                                                "⑥", "⑦", "⑧", "⑨", "⑩"};

// The circled numeral of pond `pond` (1..10); empty outside that range.
inline std::string CircledNumeral(int pond)
{
    if (pond < 1 || pond > static_cast<int>(kCircledNumerals.size())) return {};
    return kCircledNumerals[static_cast<std::size_t>(pond - 1)];
}

}  // namespace kelvo
