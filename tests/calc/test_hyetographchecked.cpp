// The checked mean intensity of an intensity formula: the value where it is defined, nothing where a
// bracket is not above 0 under a fractional exponent, a denominator vanishes or the value is not
// finite.
#include <gtest/gtest.h>

#include <cmath>

#include "core/calc/hyetograph.h"

namespace kelvo {
namespace {

// Checks the intensity function that returns an optional from two sides. Hand-worked points,
// traceable with a = 100, fix where each of the three forms has a value and where it has none. A
// grid of ordinary durations then compares it with the version that reports through an out
// parameter, so the two cannot drift apart.
TEST(FormulaMeanIntensityChecked, DefinedAndUndefinedPoints)
{
    struct Case {
        const char* name;
        int16_t form;
        double b, x, t;
        bool defined;
        double r;  // a = 100
    };
    // A negative result still counts as defined: form 0 with b = -5.5 gives 4^0.5 - 5.5 = -3.5 and
    // so -100 / 3.5. Rows marked undefined carry 0 in the last column, which is not compared.
    const Case cases[] = {
        {"form 0", kFormulaFormGeneral, 4, 1, 6, true, 10},                  // 100 / (6 + 4)
        {"form 0 negative", kFormulaFormGeneral, -5.5, 0.5, 4, true, -100 / 3.5},
        {"form 0 zero denominator", kFormulaFormGeneral, -1, 1, 1, false, 0},
        {"form 0 t 0, exponent below 0", kFormulaFormGeneral, 4, -0.5, 0, false, 0},
        {"form 1", kFormulaFormNagano, 4, 0.5, 5, true, 100.0 / 3},          // 100 / 9^0.5
        {"form 1 bracket below 0, fractional", kFormulaFormNagano, -5, 0.5, 4, false, 0},
        {"form 1 bracket below 0, whole", kFormulaFormNagano, -5, 2, 4, true, 100},  // 100 / (-1)^2
        {"form 1 bracket 0", kFormulaFormNagano, -4, 0.75, 4, false, 0},
        {"form 2", kFormulaFormKinki, 1, 1, 9, true, 25},                    // 100 / (3 + 1)
        {"form 2 at t 0", kFormulaFormKinki, 2, 1, 0, true, 50},
        {"form 2 bracket below 0, fractional", kFormulaFormKinki, -2.5, 0.5, 1, false, 0},
        {"form 2 bracket below 0, whole", kFormulaFormKinki, -2.5, 1, 1, true, -100 / 1.5},
        {"form 2 negative t", kFormulaFormKinki, 2, 1, -1, false, 0},
        {"unknown form", 3, 4, 1, 6, false, 0},
    };
    for (const Case& c : cases) {
        const auto r = FormulaMeanIntensityChecked(c.form, 100, c.b, c.x, c.t);
        // Must stop the test on a mismatch, because the next step dereferences the optional and an
        // empty one has no value to read.
        ASSERT_EQ(r.has_value(), c.defined) << c.name;
        if (c.defined) {
            EXPECT_NEAR(*r, c.r, 1e-12) << c.name;
        }
    }
}

TEST(FormulaMeanIntensityChecked, AgreesWithTheUncheckedFormWhereDefined)
{
    for (int16_t form : {kFormulaFormGeneral, kFormulaFormNagano, kFormulaFormKinki})
        for (double t : {0.5, 1.0, 10.0, 1440.0}) {
            double r = 0;
            ASSERT_TRUE(FormulaMeanIntensity(form, 500, 3, 0.7, t, r));
            const auto checked = FormulaMeanIntensityChecked(form, 500, 3, 0.7, t);
            ASSERT_TRUE(checked);
            // Exact equality on purpose: both functions have to do the same arithmetic, not merely
            // come close.
            EXPECT_EQ(*checked, r) << form << " " << t;
        }
}

}  // namespace
}  // namespace kelvo
