// The fixed tables of the probability-rainfall tool: the probability paper on which its graphs plot
// the annual maxima, the logarithmic rainfall axis of those graphs, and Gumbel's table of the
// expected mean and standard deviation of the reduced extremes for a record of n years. They are
// constants of the program: the tool's graphs read the paper and the axis directly.
#pragma once

#include <array>
#include <cstdint>

namespace kelvo {

// One tick of the probability paper's axis.
struct ProbPaperTick {
    float kind;     // kind code of the tick: 1, 2 or 3
    float years;    // return period written at the tick (years)
    float percent;  // non-exceedance probability of the tick (%)
    float z;        // standard normal variate of that probability
    float pos;      // position along the axis in the paper's drawing units (row 1 one end, row 35 the other)
    float labelOn;  // 1 the tick carries a label, 0 it does not
};

// A row of Gumbel's table.
struct GumbelRow {
    int16_t n;  // record length (years)
    float yn;   // expected mean of the reduced extremes
    float sn;   // their standard deviation
};

inline constexpr int kProbPaperRows = 35;
inline constexpr int kRainAxisRows = 30;
inline constexpr int kGumbelRows = 66;

// The probability paper, rows 1..35 (index 0..34), from a return period of 10000 years (99.99 %) to
// 1.001 years (0.1 %). Row 7 stands at the same position as row 6, as the paper has always been drawn.
extern const std::array<ProbPaperTick, kProbPaperRows> kProbPaper;

// The rainfall values of the logarithmic axis, rows 1..30 (index 0..29): 1 to 1000.
extern const std::array<float, kRainAxisRows> kRainAxisValues;

// The common logarithm of rainfall-axis row `row` (1..30): ln(value) × 0.434294481, rounded to a
// Single. Rows outside 1..30 give 0.
float RainAxisLog(int row);

// Gumbel's table, rows in increasing n: 15..60 in steps of 1, then 62..100 in steps of 2, as it is
// printed (some rows a few units off in the last places). The probability calculation does not read
// it: it computes ȳn and σn of every record length from their definition.
extern const std::array<GumbelRow, kGumbelRows> kGumbelTable;

}  // namespace kelvo
