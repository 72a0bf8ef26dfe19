// The generator's rain family: two intensity formulas and ti in hours, drawn for a fair share of
// the ponds of a formula rain, from a dice of their own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstddef>

#include "core/model/identitytables.h"
#include "tests/generated/projectgen.h"

namespace kelvo::generated {
namespace {

constexpr Limits kFamily{3, 3, 6, Dimensions::All};
constexpr uint64_t kSeeds = 300;

// The mean intensity (mm/hr) of a / (t^x + b) or the project's other forms at t in the formula's unit.
double Intensity(int16_t form, double a, double b, double x, double t)
{
    if (form == kFormulaFormNagano) return a / std::pow(t + b, x);
    if (form == kFormulaFormKinki) return a / std::pow(std::sqrt(t) + b, x);
    return a / (std::pow(t, x) + b);
}

// A seed's project with the family is the project without it but for the family's own fields
// (formula 2, the merge, the unit, and formula 1 rewritten for hours): the other streams of dice
// are untouched. Each choice is drawn for a fair share of the ponds of a formula rain; a formula
// rewritten for hours is the same curve, and formula 2 meets formula 1 at the junction.
TEST(GeneratedRainFamily, DrawnForAShareOfThePondsAndNothingElseChanges)
{
    Limits without = kFamily;
    without.rainFamily = false;
    int ponds = 0, two = 0, leastSquares = 0, mean = 0, hours = 0;
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        const ProjectPlan on = DrawProject(seed, kFamily);
        ProjectPlan off = DrawProject(seed, without);
        ASSERT_EQ(on.stages.size(), off.stages.size()) << seed;
        for (std::size_t st = 0; st < on.stages.size(); ++st) {
            ASSERT_EQ(on.stages[st].size(), off.stages[st].size()) << seed;
            for (std::size_t k = 0; k < on.stages[st].size(); ++k) {
                const PondPlan& p = on.stages[st][k];
                PondPlan& minutes = off.stages[st][k];
                const double x = p.formulaN / p.formulaM;
                if (p.rainMore.hours) {
                    // the curve at 10 min and at the day's end, to the three decimals' rounding
                    for (double t : {10.0, 1440.0})
                        EXPECT_NEAR(Intensity(on.formulaForm, p.formulaA, p.formulaB, x, t / 60),
                                    Intensity(on.formulaForm, minutes.formulaA, minutes.formulaB, x, t),
                                    0.01 * Intensity(on.formulaForm, minutes.formulaA, minutes.formulaB, x, t))
                            << seed << " pond " << st + 1 << "-" << k + 1 << " at " << t << " min";
                }
                if (p.rainMore.two && p.rainMore.junction != kFormulaJunctionMean) {
                    const double unit = p.rainMore.hours ? 60 : 1, at = p.rainMore.junction / unit;
                    const double one = Intensity(on.formulaForm, p.formulaA, p.formulaB, x, at);
                    EXPECT_NEAR(Intensity(on.formulaForm, p.rainMore.a2, p.rainMore.b2, p.rainMore.n2 / p.rainMore.m2, at),
                                one, 0.01 * one)
                        << seed << " pond " << st + 1 << "-" << k + 1;
                }
                if (p.rain != Rain::Recorded) {
                    ++ponds;
                    two += p.rainMore.two;
                    leastSquares += p.rainMore.two && p.rainMore.merge == kFormulaMergeLeastSquares;
                    mean += p.rainMore.two && p.rainMore.junction == kFormulaJunctionMean;
                    hours += p.rainMore.hours;
                } else {
                    EXPECT_FALSE(p.rainMore.two || p.rainMore.hours) << seed;
                }
                minutes.rainMore = p.rainMore;
                minutes.formulaA = p.formulaA;
                minutes.formulaB = p.formulaB;
            }
        }
        off.dimensions = on.dimensions;
        EXPECT_EQ(Describe(on), Describe(off)) << seed;
    }
    // shares of the ponds of a formula rain, around the drawn 25 % and 20 %
    EXPECT_GT(two, ponds * 0.15);
    EXPECT_LT(two, ponds * 0.35);
    EXPECT_GT(hours, ponds * 0.12);
    EXPECT_LT(hours, ponds * 0.3);
    EXPECT_GT(leastSquares, 0);
    EXPECT_GT(mean, 0);
    EXPECT_GT(two - leastSquares, 0);
}

}  // namespace
}  // namespace kelvo::generated
