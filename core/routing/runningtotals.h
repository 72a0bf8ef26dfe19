// Rounded running totals of a step's discharges: the sum of q(1), q(2), .. rounded after every
// term with Round5(., R), and beside it the same sum over the flagged terms, kept at or above 0.
//
// The chained form (RunningTotalsChained) divides by R at every term, each division waiting for
// the one before. RunningTotals gives the same doubles bit for bit without that chain: where every
// term is close to a whole multiple of 1/R, the rounded total after each term is J / R for a whole
// number J, and J only grows by whole numbers:
//   let T = fl(J / R) and q R = M + d, M the whole number nearest fl(q R), |fl(q R) - M| <= 1/8.
//   fl(fl(T + q) R) = J + M + d + e with |e| <= 3u (|J| + |q R|) + O(u^2), u = 2^-53; with
//   |fl(q R)| < 2^40 and fewer than 64 terms (|J| < 2^46) that is |d + e| < 1/8 + 2^-6, the sum
//   plus 0.5 lies within (J + M + 1/4, J + M + 3/4) after its own rounding (at most 2^-6), so
//   Int(fl(T + q) R + 0.5) = J + M exactly, and Round5(T + q, R) = fl((J + M) / R).
// Where any term is not (a NaN, an infinity, a term off the grid, a huge one) or R is not a
// positive finite number, RunningTotals falls back on the chained form.
#pragma once

#include <cmath>

#include "core/vb/vbmath.h"

namespace kelvo {

struct RunningTotalValues {
    double all = 0.0;      // every term
    double flagged = 0.0;  // the flagged terms, at or above 0
};

// q(k) = q[k] for the k = 0..count-1 that counted(k) admits; flagged(k) true for the terms of the
// second total (counted ones only).
template <class Counted, class Flagged>
RunningTotalValues RunningTotalsChained(const double* q, int count, double R, Counted counted, Flagged flagged)
{
    RunningTotalValues t;
    for (int k = 0; k < count; ++k) {
        if (!counted(k)) continue;
        t.all = Round5(t.all + q[k], R);
        if (flagged(k)) {
            t.flagged = Round5(t.flagged + q[k], R);
            if (t.flagged < 0.0) t.flagged = 0.0;
        }
    }
    return t;
}

template <class Counted, class Flagged>
RunningTotalValues RunningTotals(const double* q, int count, double R, Counted counted, Flagged flagged)
{
    constexpr double kLargest = 0x1p40;     // |q R| stays below it
    constexpr int kMostTerms = 64;          // and with fewer terms |J| below 2^46
    constexpr double kOffGrid = 0.125;      // at most this far from a whole multiple of 1/R
    constexpr double kRoundShift = 0x1.8p52;  // adding and taking it away rounds to a whole number
    if (!(R > 0.0 && R < kLargest) || count >= kMostTerms) return RunningTotalsChained(q, count, R, counted, flagged);
    double all = 0.0, part = 0.0;  // J of each total: whole numbers
    bool exact = true;
    for (int k = 0; k < count; ++k) {
        if (!counted(k)) continue;
        const double scaled = q[k] * R;
        // the nearest whole number (for |scaled| < 2^51; a larger one fails the test below)
        const double whole = (scaled + kRoundShift) - kRoundShift;
        // both tests on every term, without a branch (they have no side effect to skip)
        exact = exact & (std::fabs(scaled - whole) <= kOffGrid) & (std::fabs(scaled) < kLargest);
        all += whole;
        if (flagged(k)) {
            part += whole;
            if (part < 0.0) part = 0.0;
        }
    }
    if (!exact) return RunningTotalsChained(q, count, R, counted, flagged);
    // J = 0 gives +0.0, as Int of a sum in [0.37, 0.63] does
    return {(all + 0.0) / R, (part + 0.0) / R};
}

}  // namespace kelvo
