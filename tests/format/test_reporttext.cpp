// The text helpers of the report pages: fitting a number into its mask, taking markers out, and
// matching an infiltration facility of the report copy to its routing position.
#include <gtest/gtest.h>

#include <string>

#include "core/format/reporttext.h"
#include "core/model/model.h"
#include "core/model/modelalloc.h"

namespace kelvo {
namespace {

struct FitCase {
    double value;
    const char* mask;
    const char* text;
};

class FormatFitCases : public ::testing::TestWithParam<FitCase> {};

TEST_P(FormatFitCases, FitsTheMaskWidth)
{
    EXPECT_EQ(FormatFit(GetParam().value, GetParam().mask), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(ReportText, FormatFitCases,
                         ::testing::Values(FitCase{5, "00", "05"},
                                           FitCase{-0.0004, "0.000", "0.000"},  // no negative zero
                                           FitCase{12.3456, "0.00", "12.3"},    // "12.35" loses one decimal, no rounding
                                           FitCase{12345, "000", "12345"},      // no point: longer than the mask
                                           FitCase{-1.5, "0.0", " -1"},         // decimals equal the excess: point dropped
                                           FitCase{123.456, "0.0", "123"},      // too few decimals: integer part alone
                                           FitCase{2.5, "0.00", "2.50"}, FitCase{7, "###0", "   7"}));

TEST(ReportText, RemoveMarker)
{
    EXPECT_EQ(RemoveMarker("Qd=@ 1.2@ ×3", "@ "), "Qd=1.2×3");
    EXPECT_EQ(RemoveMarker("no marker here", "@ "), "no marker here");
    const std::string tail(250, 'x');
    EXPECT_EQ(RemoveMarker("a@ " + tail, "@ "), "a" + std::string(200, 'x'));
    // With twenty occurrences everything after the twentieth is dropped.
    std::string many;
    for (int i = 0; i < 21; ++i) many += std::to_string(i % 10) + "@ ";
    EXPECT_EQ(RemoveMarker(many, "@ "), "01234567890123456789");
}

TEST(ReportText, FindSameFacilityMapsToTheFirstMatchingRoutingPosition)
{
    Model m;
    m.StageCount = 1;
    m.MaxPondsPerStage = 1;
    ModelAlloc(m);
    m.CurStage = 1;
    m.CurPond = 1;
    m.OutletFacilityCount(1, 1) = 4;
    auto rt = [&](int i, int16_t kind, float dl) {
        m.OutletRtShape(1, 1, i, 1) = kind;
        m.OutletRtDL(1, 1, i, 1) = dl;
        m.OutletRtBL(1, 1, i, 1) = 0.6f;
        m.OutletRtLenN(1, 1, i, 1) = 20;
    };
    auto rep = [&](int n, int16_t kind, float dl) {
        m.OutletRepShape(1, 1, n, 1) = kind;
        m.OutletRepDL(1, 1, n, 1) = dl;
        m.OutletRepBL(1, 1, n, 1) = 0.6f;
        m.OutletRepLenN(1, 1, n, 1) = 20;
    };
    rt(1, 2, 0.3f);    // circular orifice
    rt(2, 5, 0.8f);    // trench
    rt(3, 5, 0.9f);    // another trench
    rt(4, 5, 0.8f);    // the same trench again
    rep(1, 2, 0.3f);
    rep(2, 5, 0.9f);
    rep(4, 5, 0.8004f);  // equal at three decimals
    EXPECT_EQ(FindSameFacility(m, 4), 2);
    EXPECT_EQ(FindSameFacility(m, 2), 3);
    EXPECT_EQ(FindSameFacility(m, 1), 0);  // not an infiltration facility
}

}  // namespace
}  // namespace kelvo
