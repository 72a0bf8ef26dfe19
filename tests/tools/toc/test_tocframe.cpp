// The frame of the concentration-time method screens: the result handed over in minutes, or nothing,
// and the result of the current formula taken when it is cleared.
#include <gtest/gtest.h>

#include "core/model/runvalues.h"
#include "tests/tools/toc/toc_fixture.h"
#include "tools/toc/tocframe.h"

namespace kelvo::gui {
namespace {


TEST(TocHandOver, ResultInMinutesOrNothing)
{
    struct Case {
        const char* what;
        int16_t formula, step, unit;
        float result;
        std::optional<double> minutes;
    };
    // The result of 9 in the Kadoya rows is a decoy: the time must come from the trial at the
    // converged step, 33.4637 as it is for unit 1 and x 60 = 2007.822 for unit 2.
    const Case cases[] = {
        {"PWRI", kTocPwri, 0, 0, 63.2f, 63.2f},
        {"no result", kTocKraven, 0, 0, 0, std::nullopt},
        {"Kadoya in minutes", kTocKadoya, 5, 1, 9, 33.4637},
        {"Kadoya in hours", kTocKadoya, 5, 2, 9, 33.4637 * 60},
        {"Kadoya without agreement", kTocKadoya, 0, 1, 9, std::nullopt},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Model m;
        m.TocFormula = k.formula;
        m.TocResult = k.result;
        m.KadoyaConvergedStep = k.step;
        m.KadoyaTimeUnit = k.unit;
        // Trial 5 is filled in every case, so in the last one only the converged step of 0 holds
        // the time back.
        m.TocKadoyaTpTrial(5) = 33.4637;
        const auto got = TocHandOverMinutes(m);
        // Stops here on a mismatch, so the expected minutes are read below only when they are set.
        ASSERT_EQ(got.has_value(), k.minutes.has_value());
        if (got) {
            // The PWRI row expects 63.2f, not 63.2: widened to double the two differ by about
            // 8E-7, more than this tolerance.
            EXPECT_NEAR(*got, *k.minutes, 1e-9);
        }
    }
}

TEST(TocHandOver, ClearingTakesTheResultOfTheCurrentFormula)
{
    Model m;
    m.TocFormula = kTocKadoya;
    m.KadoyaConvergedStep = 5;
    m.TocResult = 12;
    m.TocStoredTime = 33;
    // Under Kadoya the converged step is what marks a result, so the 12 that the other formulas
    // use has to survive.
    TocClearResult(m);
    EXPECT_EQ(m.KadoyaConvergedStep, 0);
    EXPECT_EQ(m.TocResult, 12.0f);
    EXPECT_EQ(m.TocStoredTime, 0.0f);
    m.TocFormula = kTocPwri;
    // Same model, only the formula switched: now the 12 goes.
    TocClearResult(m);
    EXPECT_EQ(m.TocResult, 0.0f);
}

}  // namespace
}  // namespace kelvo::gui
