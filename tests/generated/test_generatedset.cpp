// The test run's set of generated projects: seeds 1 to 150 drawn with every dimension, networks of
// up to 9 stages of 10 ponds and 12 ponds in all, each opened, calculated, printed, cross-checked
// through PDF and held to every rule. The set runs in batches that the test run spreads over its
// processes. A rule a project still fails for a fault not yet mended is listed below with its
// cause: any other failure fails the set, and a listed fault that no longer shows fails it too, so
// that the list says what the program still does wrong and no more.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/generated/projectgen.h"
#include "tests/generated/projectrules.h"

namespace kelvo::generated {
namespace {

constexpr Limits kSetLimits{9, 10, 12, Dimensions::All};
constexpr uint64_t kFirstSeed = 1;
constexpr int kBatches = 30;
constexpr int kSeedsPerBatch = 5;

// A rule that a seed of the set still fails, and why.
struct KnownFault {
    uint64_t seed;
    const char* rule;
    const char* cause;
};

// The causes, each a fault of the program not mended yet: what is seen, and where it lies as far
// as it is known.
constexpr const char* kOutletTotal =
    "the per-outlet table of an infiltration-type pond or a pond with a trench prints a total that its "
    "facilities' columns do not hold (the infiltration counted in the total, printed in no column)";
constexpr const char* kStorageStep =
    "a printed routing row whose storage does not follow the printed Qi - Qo over its step (a step that "
    "leaves the hold at the HWL; an infiltration beside the orifice on the rising limb)";
constexpr const char* kFootOrTop =
    "the evaluation graph's Fmax/Vmax lines with their units' exponents, or a legend, end up to 2.9 mm "
    "below the page's foot; a network block's pond label stands 3 mm above the top margin";
constexpr const char* kCombinedArea =
    "the combined facilities' floor area \"=113263.636(m2)\" printed over the text after it "
    "(\"A:統合した施設の底面積\") when the number is long";
constexpr const char* kOverTheRim =
    "over the crest the table routing passes more than the held direct routing (up to twice as much) "
    "or rises more than the rim's head allows: the two methods' spill over the rim not yet reconciled";
constexpr const char* kTableBalance =
    "the table routing refuses for its water balance a pond the direct routing routes (a pump, a "
    "constant infiltration or a raised orifice beside the orifice)";
constexpr const char* kBelowTheCrest =
    "below the crest the table routing peaks apart from the direct beyond the stated allowance (an "
    "orifice between its weir and orifice regimes; a pond fed by upstream ponds routed by the other "
    "method; a facility beside the orifice)";
constexpr const char* kRmaxPitch =
    "at a 0.1 min pitch the graph's Rmax label is read against a rain-table row a hundred times it (the "
    "label's pitch not read by the cross-check, or printed in another unit)";
constexpr const char* kBalanceRefusal =
    "the routing refuses a pond for its water balance that the plan gives no reason to refuse (a pump, "
    "a constant infiltration, a trench or a raised orifice, mostly under the table routing)";
constexpr const char* kDataRefusal =
    "a constant infiltration larger than the pond's basin can feed is refused as an error in the data "
    "without saying which value";
constexpr const char* kCombinedAfterRain =
    "a receiving pond's rain table prints Qc = Qo alone in the rows after the rain ends, where the "
    "upstream inflow Qok still flows";
constexpr const char* kEmptyWithWater =
    "a routing table says 池空迄 while its last row still holds water (a pond beside a river level or "
    "with a facility beside its orifice)";
constexpr const char* kLargerFlood =
    "over the crest the table routing gives a lower peak level (by up to 8 mm) under the rain x 1.1, "
    "or a peak outflow above the peak inflow, a pond with a facility beside its orifice";
constexpr const char* kRowCutAtFoot =
    "a conditions row cut at the page's foot: its values open the next page under a repeated header, "
    "so the page number is read as a value";
constexpr const char* kTwoTankJump =
    "a two-tank pond's inflow tank jumps to its top storage in one 0.1 min step while the tanks are "
    "joined (about 100 m3 that never came in, 0.5 % of the inflow)";

// The set's known faults, by seed.
constexpr KnownFault kKnownFaults[] = {
    {1, "table-agrees-with-direct-over-the-crest", kOverTheRim},
    {2, "crosscheck-peak-vs-labels", kRmaxPitch},
    {3, "refused-only-for-a-reason", kBalanceRefusal},
    {4, "table-agrees-with-direct", kBelowTheCrest},
    {4, "table-agrees-with-direct-over-the-crest", kOverTheRim},
    {8, "table-agrees-with-direct-over-the-crest", kOverTheRim},
    {10, "layout-outside", kFootOrTop},
    {11, "table-agrees-with-direct-over-the-crest", kOverTheRim},
    {13, "table-agrees-with-direct", kBelowTheCrest},
    {15, "crosscheck-peak-vs-time-tables", kCombinedAfterRain},
    {15, "layout-outside", kFootOrTop},
    {18, "layout-outside", kFootOrTop},
    {18, "table-agrees-with-direct-over-the-crest", kOverTheRim},
    {19, "layout-outside", kFootOrTop},
    {21, "table-agrees-with-direct-over-the-crest", kOverTheRim},
    {30, "refused-only-for-a-reason", kBalanceRefusal},
    {32, "layout-outside", kFootOrTop},
    {32, "routing-table-adds-up", kOutletTotal},
    {34, "table-agrees-with-direct", kTableBalance},
    {37, "refused-only-for-a-reason", kBalanceRefusal},
    {38, "crosscheck-peak-vs-labels", kRmaxPitch},
    {38, "crosscheck-sketch-vs-conditions", kRowCutAtFoot},
    {38, "layout-outside", kFootOrTop},
    {38, "routing-table-adds-up", kOutletTotal},
    {39, "table-agrees-with-direct", kTableBalance},
    {40, "table-agrees-with-direct-over-the-crest", kOverTheRim},
    {41, "crosscheck-peak-vs-time-tables", kCombinedAfterRain},
    {41, "routing-table-adds-up", kOutletTotal},
    {43, "table-agrees-with-direct", kBelowTheCrest},
    {44, "table-agrees-with-direct", kBelowTheCrest},
    {45, "table-agrees-with-direct", kBelowTheCrest},
    {49, "crosscheck-peak-vs-time-tables", kCombinedAfterRain},
    {49, "layout-outside", kFootOrTop},
    {50, "refused-only-for-a-reason", kBalanceRefusal},
    {51, "crosscheck-empty-or-ended", kEmptyWithWater},
    {51, "layout-outside", kFootOrTop},
    {51, "table-agrees-with-direct", kBelowTheCrest},
    {51, "table-agrees-with-direct-over-the-crest", kOverTheRim},
    {56, "crosscheck-empty-or-ended", kEmptyWithWater},
    {56, "larger-flood-not-lower", kLargerFlood},
    {56, "peak-out-within-peak-in", kLargerFlood},
    {56, "routing-table-adds-up", kOutletTotal},
    {56, "table-agrees-with-direct-over-the-crest", kOverTheRim},
    {57, "refused-only-for-a-reason", kBalanceRefusal},
    {59, "layout-outside", kFootOrTop},
    {60, "routing-table-adds-up", kOutletTotal},
    {62, "routing-table-adds-up", kStorageStep},
    {62, "table-agrees-with-direct-over-the-crest", kOverTheRim},
    {64, "crosscheck-peak-vs-labels", kRmaxPitch},
    {65, "crosscheck-empty-or-ended", kEmptyWithWater},
    {65, "crosscheck-peak-vs-labels", kRmaxPitch},
    {65, "table-agrees-with-direct", kTableBalance},
    {66, "layout-outside", kFootOrTop},
    {66, "table-agrees-with-direct", kTableBalance},
    {68, "table-agrees-with-direct", kTableBalance},
    {69, "layout-outside", kFootOrTop},
    {70, "table-agrees-with-direct", kTableBalance},
    {73, "table-agrees-with-direct-over-the-crest", kOverTheRim},
    {74, "balance-from-the-kept-series", kTwoTankJump},
    {74, "crosscheck-peak-vs-labels", kRmaxPitch},
    {75, "refused-only-for-a-reason", kBalanceRefusal},
    {76, "crosscheck-peak-vs-time-tables", kCombinedAfterRain},
    {76, "layout-outside", kFootOrTop},
    {77, "refused-only-for-a-reason", kBalanceRefusal},
    {78, "layout-outside", kFootOrTop},
    {78, "routing-table-adds-up", kOutletTotal},
    {79, "table-agrees-with-direct-over-the-crest", kOverTheRim},
    {80, "crosscheck-empty-or-ended", kEmptyWithWater},
    {80, "larger-flood-not-lower", kLargerFlood},
    {80, "routing-table-adds-up", kOutletTotal},
    {80, "table-agrees-with-direct-over-the-crest", kOverTheRim},
    {81, "crosscheck-peak-vs-labels", kRmaxPitch},
    {82, "table-agrees-with-direct-over-the-crest", kOverTheRim},
    {86, "table-agrees-with-direct", kTableBalance},
    {89, "crosscheck-peak-vs-labels", kRmaxPitch},
    {90, "crosscheck-peak-vs-labels", kRmaxPitch},
    {91, "crosscheck-empty-or-ended", kEmptyWithWater},
    {91, "crosscheck-peak-vs-labels", kRmaxPitch},
    {92, "table-agrees-with-direct", kTableBalance},
    {93, "layout-overlap", kCombinedArea},
    {95, "table-agrees-with-direct-over-the-crest", kOverTheRim},
    {97, "table-agrees-with-direct", kBelowTheCrest},
    {97, "table-agrees-with-direct-over-the-crest", kOverTheRim},
    {98, "table-agrees-with-direct", kTableBalance},
    {101, "crosscheck-peak-vs-labels", kRmaxPitch},
    {103, "layout-outside", kFootOrTop},
    {103, "layout-overlap", kCombinedArea},
    {104, "crosscheck-peak-vs-labels", kRmaxPitch},
    {106, "table-agrees-with-direct", kTableBalance},
    {107, "table-agrees-with-direct-over-the-crest", kOverTheRim},
    {112, "crosscheck-peak-vs-labels", kRmaxPitch},
    {112, "table-agrees-with-direct", kTableBalance},
    {113, "refused-only-for-a-reason", kBalanceRefusal},
    {115, "crosscheck-peak-vs-labels", kRmaxPitch},
    {115, "crosscheck-peak-vs-time-tables", kCombinedAfterRain},
    {117, "layout-outside", kFootOrTop},
    {117, "table-agrees-with-direct-over-the-crest", kOverTheRim},
    {120, "crosscheck-peak-vs-labels", kRmaxPitch},
    {123, "crosscheck-empty-or-ended", kEmptyWithWater},
    {124, "table-agrees-with-direct", kBelowTheCrest},
    {124, "table-agrees-with-direct-over-the-crest", kOverTheRim},
    {127, "crosscheck-peak-vs-labels", kRmaxPitch},
    {127, "table-agrees-with-direct", kTableBalance},
    {128, "table-agrees-with-direct", kBelowTheCrest},
    {129, "routing-table-adds-up", kOutletTotal},
    {130, "layout-overlap", kCombinedArea},
    {131, "refused-only-for-a-reason", kBalanceRefusal},
    {133, "routing-table-adds-up", kOutletTotal},
    {136, "layout-outside", kFootOrTop},
    {145, "layout-outside", kFootOrTop},
    {146, "refused-only-for-a-reason", kDataRefusal},
    {149, "crosscheck-empty-or-ended", kEmptyWithWater},
    {149, "table-agrees-with-direct-over-the-crest", kOverTheRim},
    {150, "crosscheck-peak-vs-labels", kRmaxPitch},
};

std::set<std::string> KnownRules(uint64_t seed)
{
    std::set<std::string> rules;
    for (const KnownFault& k : kKnownFaults)
        if (k.seed == seed) rules.insert(k.rule);
    return rules;
}

class GeneratedSet : public ::testing::TestWithParam<int> {};

TEST_P(GeneratedSet, EveryRuleHoldsButTheListedFaults)
{
    RunOptions options;
    if (const char* keep = std::getenv("KELVO_GEN_KEEP")) options.keepFolder = keep;
    else options.keepFolder = "generated-failures";  // beside the test run
    std::vector<ProjectOutcome> outcomes;
    const uint64_t first = kFirstSeed + static_cast<uint64_t>(GetParam() * kSeedsPerBatch);
    for (uint64_t seed = first; seed < first + kSeedsPerBatch; ++seed) {
        outcomes.push_back(CheckProject(seed, kSetLimits, options));
        const ProjectOutcome& o = outcomes.back();
        const std::set<std::string> known = KnownRules(seed);
        std::set<std::string> failed;
        for (const Failure& f : o.failures) {
            failed.insert(f.rule);
            if (!known.count(f.rule))
                ADD_FAILURE() << "seed " << seed << " | " << f.rule << " | " << f.detail
                              << (o.keptAt.empty() ? "" : " | kept at " + o.keptAt);
        }
        for (const std::string& rule : known)
            EXPECT_TRUE(failed.count(rule)) << "seed " << seed << " no longer fails " << rule
                                            << ": strike it from the known faults";
        if (!o.failures.empty()) std::cout << Describe(DrawProject(seed, kSetLimits));
    }
    std::cout << Summarise(outcomes);
}

INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedSet, ::testing::Range(0, kBatches));

}  // namespace
}  // namespace kelvo::generated
