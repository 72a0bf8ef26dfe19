// Whole-number conversions and the two rounding forms of the old runtime.
//
// `Int` is floor, also for negatives. A conversion to a whole number that is not called Int
// rounds half to even (the old CInt/CLng and every implicit conversion to an integer).
// Calculated values are rounded by one of two forms, always called by name:
//   Round5001(x, F) = Int(x * F + 0.5001) / F      Round5(x, F) = Int(x * F + 0.5) / F
// The `f` variants form the product x * F in single precision first, as the old code did when
// both x and F were singles (or F an integer literal); the addition and the division are double.
#pragma once

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace kelvo {

// Raised where the old runtime raised "overflow" (error 6) on a conversion.
class VbOverflow : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};

// Int(x): the largest whole number not above x, bit for bit what std::floor gives (-0.0 stays
// -0.0). Done inline with a truncating conversion, as the library floor is an out-of-line call
// on the x86-64 baseline. From 2^52 up every double is whole; that, inf and NaN come back as they
// are, a signalling NaN included.
inline double Int(double x)
{
    if (std::fabs(x) < 0x1p52) {
        double t = static_cast<double>(static_cast<int64_t>(x));  // toward zero
        if (t > x) t -= 1.0;                                      // negative, not whole
        return std::copysign(t, x);                               // keeps -0.0
    }
    return x;
}

// Rounds to the nearest whole number, halves to the even one (banker's rounding).
inline double RoundHalfEven(double x) { return std::nearbyint(x); }

// CInt: 16-bit integer, halves to even; outside -32768..32767 raises VbOverflow.
inline int16_t CInt(double x)
{
    double r = RoundHalfEven(x);
    if (!(r >= -32768.0 && r <= 32767.0)) throw VbOverflow("CInt overflow");
    return static_cast<int16_t>(r);
}

// CLng: 32-bit integer, halves to even; outside the range raises VbOverflow.
inline int32_t CLng(double x)
{
    double r = RoundHalfEven(x);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw VbOverflow("CLng overflow");
    return static_cast<int32_t>(r);
}

// Int(x * F + 0.5001) / F
inline double Round5001(double x, double F) { return Int(x * F + 0.5001) / F; }
// Int(x * F + 0.5) / F
inline double Round5(double x, double F) { return Int(x * F + 0.5) / F; }

// The whole counts of 1/F the two forms divide back: Int(x * F + 0.5001) and Int(x * F + 0.5),
// for comparing levels as whole millimetres and the like.
inline double Count5001(double x, double F) { return Int(x * F + 0.5001); }
inline double Count5(double x, double F) { return Int(x * F + 0.5); }

// The same forms with the product x * F taken in single precision.
inline double Round5001f(float x, float F)
{
    float p = x * F;
    return Int(static_cast<double>(p) + 0.5001) / static_cast<double>(F);
}
inline double Round5f(float x, float F)
{
    float p = x * F;
    return Int(static_cast<double>(p) + 0.5) / static_cast<double>(F);
}
inline double Count5001f(float x, float F)
{
    float p = x * F;
    return Int(static_cast<double>(p) + 0.5001);
}

// The two forms to three decimals (F = 1000), the resolution of most levels, areas, volumes and
// coefficients; Round5001fTo3 forms x * 1000 in single precision.
inline double Round5001To3(double x) { return Round5001(x, 1000.0); }
inline double Round5To3(double x) { return Round5(x, 1000.0); }
inline double Round5001fTo3(float x) { return Round5001f(x, 1000.0f); }
// The thousandths (whole millimetres of a level) by each form: Int(x * 1000 + 0.5001), Int(x * 1000 + 0.5).
inline double Thousandths5001(double x) { return Count5001(x, 1000.0); }
inline double Thousandths5(double x) { return Count5(x, 1000.0); }

}  // namespace kelvo
