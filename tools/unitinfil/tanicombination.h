// The combinations of the unit design infiltration tool: combination 1..16 (the order of the
// combination list) and its facility kind 1..6 and infiltration position 1..5.
#pragma once

#include <cstdint>

namespace kelvo {

// NoSub: kind and position of combination n: 1-5 → (1, n), 6-8 → (2, n − 5), 9-11 → (3, n − 8),
// 12-14 → (4, n − 11), 15 → (5, 1), 16 → (6, 1); any other n leaves kind and position unchanged.
void NoSub(int n, int16_t& kind, int16_t& position);

// NoSub2: the combination of (kind, position): (1, p) → p, (2, p) → p + 5, (3, p) → p + 8,
// (4, p) → p + 11, kind 5 → 15, kind 6 → 16; any other kind gives `current` unchanged.
int16_t NoSub2(int kind, int position, int16_t current);

// Whether (kind, position) is one of the sixteen combinations.
bool TaniIsCombination(int kind, int position);

}  // namespace kelvo
