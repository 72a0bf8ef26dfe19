// A small seeded generator for the tests that build many ponds at random: splitmix64, so that the
// same seed gives the same ponds on every machine and with every standard library.
#pragma once

#include <cstdint>

namespace kelvo::fixture {

class Dice {
public:
    explicit Dice(uint64_t seed) : s_(seed) {}
    uint64_t next()
    {
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A real number in [lo, hi), from the 53 high bits.
    double real(double lo, double hi) { return lo + (hi - lo) * static_cast<double>(next() >> 11) * 0x1p-53; }
    // A whole number in [lo, hi].
    int whole(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<uint64_t>(hi - lo + 1)); }
    // True with probability p.
    bool chance(double p) { return real(0.0, 1.0) < p; }

private:
    uint64_t s_;
};

}  // namespace kelvo::fixture
