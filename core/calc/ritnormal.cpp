/*
 * Computes upper-tail probabilities of the standard normal distribution, their inverse, and
 * integrals of two bell curves, in single precision. NormalQ evaluates a continued fraction, and
 * NormalZ inverts it by a closed estimate plus one correction. NormalIntegral1 and NormalIntegral2
 * share one trapezoid loop, and NormalQuantile1 bisects on the former. No state is kept between
 * calls.
 */
#include "core/calc/ritnormal.h"

#include <cmath>
#include <limits>

namespace kelvo {

namespace {

constexpr float kInvSqrt2Pi = 0.398942f;

// e^(−a²/2) / √(2π) with the tool's constant.
float Phi(float a)
{
    return kInvSqrt2Pi * static_cast<float>(std::exp(-static_cast<double>(a) * a / 2.0));
}

// Trapezoid rule over [min(x, 0), max(x, 0)] with 10, 20, 30, ... strips until two successive rounds
// agree within 0.0001. The number of rounds is bounded so that an absurd argument still returns.
template <class F>
float Trapezoid(float x, F f)
{
    const float lo = x < 0 ? x : 0.0f;
    const float hi = x > 0 ? x : 0.0f;
    constexpr int kMaxRounds = 500;
    float previous = 0;
    int n = 10;
    for (int round = 1;; ++round, n += 10) {
        const float h = (hi - lo) / static_cast<float>(n);
        float s1 = 0, s2 = 0;
        for (int i = 1; i <= n; ++i) {
            s1 += h * f(lo + h * static_cast<float>(i));
            s2 += h * f(lo + h * static_cast<float>(i - 1));
        }
        const float integral = (s1 + s2) / 2.0f;
        // Round 1 has only the initial 0 to compare with, so a small integral would pass without a
        // real check.
        if (round > 1 && std::fabs(previous - integral) <= 0.0001f) return integral;
        if (round >= kMaxRounds) return integral;
        previous = integral;
    }
}

}  // namespace

float NormalQ(float z)
{
    const float a = std::fabs(z);
    float q = 0;
    // Beyond |z| of about 17.3 the tail stays 0, which gives 1 for negative z.
    if (!(a * a > 300.0f)) {
        const float phi = Phi(a);
        if (a < 2.4f) {
            int m = 12;
            float s = -1;
            // Runs from the innermost term (m = 12) outwards, the sign alternating to end at + for
            // m = 1.
            for (int r = 0; r < 12; ++r) {
                const float den = static_cast<float>(2 * m + 1) + s * q;
                if (den != 0) q = static_cast<float>(m) * a * a / den;
                s = -s;
                --m;
            }
            if (1.0f - q != 0) q = 0.5f - phi * a / (1.0f - q);
        } else {
            int m = 12;
            for (int r = 0; r < 12; ++r) {
                if (a + q != 0) q = static_cast<float>(m) / (a + q);
                --m;
            }
            if (a + q != 0) q = phi / (a + q);
        }
    }
    if (z < 0) q = 1.0f - q;
    return q;
}

float NormalZ(float p)
{
    float q = p > 0.5f ? 1.0f - p : p;
    // Keeps the logarithm finite at p = 0 or 1.
    if (!(q >= std::numeric_limits<float>::min())) q = std::numeric_limits<float>::min();
    const float t = static_cast<float>(std::sqrt(-2.0 * std::log(static_cast<double>(q))));
    const float z0 = t - (2.30753f + 0.27061f * t) / (1.0f + 0.99229f * t + 0.04481f * t * t);
    // One Newton step, as the slope of NormalQ is −Phi: p = 0.01 gives z0 ≈ 2.328, then 2.326; p =
    // 0.99 gives −2.326.
    const float z1 = z0 + (NormalQ(z0) - q) / Phi(z0);
    return p > 0.5f ? -z1 : z1;
}

float NormalIntegral1(float x)
{
    return Trapezoid(x, [](float u) { return static_cast<float>(std::exp(-static_cast<double>(u) * u / 2.0)); });
}

float NormalIntegral2(float x)
{
    return Trapezoid(x, [](float u) { return static_cast<float>(std::exp(-static_cast<double>(u) * u)); });
}

// p is the area between 0 and the result, not the cumulative probability: 0.3413 gives about 1.
// Above 0.5 the search runs to its limit of 10.
float NormalQuantile1(float p)
{
    const float target = p * static_cast<float>(std::sqrt(2.0 * 3.141592654));
    float lo = 0, hi = 10, mid = 0;
    for (int count = 0; count < 100; ++count) {
        mid = (lo + hi) / 2.0f;
        const float integral = NormalIntegral1(mid);
        if (std::fabs(integral - target) <= 1e-11f) return mid;
        if (integral >= target) hi = mid;
        else lo = mid;
    }
    return mid;
}

}  // namespace kelvo
