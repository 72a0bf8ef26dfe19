// The combinations of the unit design infiltration tool (see tanicombination.h).
#include "tools/unitinfil/tanicombination.h"

#include "tools/unitinfil/teikeisan.h"

namespace kelvo {

namespace {

// The combination before the first of each kind 1..4.
constexpr int kOffsets[] = {0, 5, 8, 11};
constexpr int kPondCombination = 15;
constexpr int kPavementCombination = 16;

}  // namespace

void NoSub(int n, int16_t& kind, int16_t& position)
{
    if (n >= 1 && n <= kPondCombination - 1) {
        int k = kTaniLarge;
        while (n <= kOffsets[k - 1]) --k;
        kind = static_cast<int16_t>(k);
        position = static_cast<int16_t>(n - kOffsets[k - 1]);
    } else if (n == kPondCombination) {
        kind = kTaniPond;
        position = 1;
    } else if (n == kPavementCombination) {
        kind = kTaniPavement;
        position = 1;
    }
}

int16_t NoSub2(int kind, int position, int16_t current)
{
    if (kind >= kTaniTrench && kind <= kTaniLarge) return static_cast<int16_t>(position + kOffsets[kind - 1]);
    if (kind == kTaniPond) return kPondCombination;
    if (kind == kTaniPavement) return kPavementCombination;
    return current;
}

bool TaniIsCombination(int kind, int position)
{
    return position >= 1 && position <= TaniPositionCount(kind);
}

}  // namespace kelvo
