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
constexpr const char* kFootOrTop =
    "the network evaluation diagram's result block (its Fmax/Vmax lines) or its legend ends up to 3.7 mm "
    "below the page's foot: the diagram's placement and scale do not count the lines it draws";
constexpr const char* kOverTheRim =
    "over the crest the table routing, holding the pond at the HWL as the direct does, passes the inflow of "
    "the step it fills on: where it fills on a steep limb the few millimetres between the two methods below "
    "the crest become a few percent of outflow (or a pond fed from upstream takes a larger inflow)";
constexpr const char* kTableBalance =
    "the table routing refuses for its water balance a pond the direct routing routes: a pond of gates alone "
    "keeps the storage its table gives (-0.3 to -0.5 % of the inflow), a raised orifice held at the HWL";
constexpr const char* kFinestPitch =
    "at the table's finest pitch (0.01 m), where the table routing's allowance is stated, a pond of gates "
    "alone is refused for its balance: its storage kept as the table gives it";
constexpr const char* kBelowTheCrest =
    "below the crest the table routing peaks apart from the direct beyond the stated allowance: a pond fed "
    "by upstream ponds routed by the other method, a trench pond the direct routes off the reference, a "
    "raised or second orifice that both methods miss by centimetres";
constexpr const char* kBalanceRefusal =
    "the routing refuses a pond for its water balance at and above its top that the plan gives no reason to "
    "refuse (a raised orifice)";

// The set's known faults, by seed.
constexpr KnownFault kKnownFaults[] = {
    {1, "table-agrees-with-direct-over-the-crest", kOverTheRim},
    {4, "table-agrees-with-direct", kBelowTheCrest},
    {10, "layout-outside", kFootOrTop},
    {15, "layout-outside", kFootOrTop},
    {18, "layout-outside", kFootOrTop},
    {18, "table-agrees-with-direct-over-the-crest", kOverTheRim},
    {19, "layout-outside", kFootOrTop},
    {32, "layout-outside", kFootOrTop},
    {38, "layout-outside", kFootOrTop},
    {39, "table-agrees-with-direct", kTableBalance},
    {40, "table-agrees-with-direct-over-the-crest", kOverTheRim},
    {44, "table-agrees-with-direct", kBelowTheCrest},
    {49, "layout-outside", kFootOrTop},
    {50, "refused-only-for-a-reason", kBalanceRefusal},
    {51, "layout-outside", kFootOrTop},
    {51, "table-agrees-with-direct", kBelowTheCrest},
    {51, "table-agrees-with-direct-over-the-crest", kOverTheRim},
    {55, "table-agrees-with-direct", kTableBalance},
    {62, "table-agrees-with-direct-over-the-crest", kOverTheRim},
    {66, "layout-outside", kFootOrTop},
    {69, "layout-outside", kFootOrTop},
    {76, "layout-outside", kFootOrTop},
    {78, "layout-outside", kFootOrTop},
    {90, "table-agrees-with-direct", kTableBalance},
    {97, "table-agrees-with-direct-over-the-crest", kOverTheRim},
    {103, "layout-outside", kFootOrTop},
    {104, "table-agrees-with-direct", kFinestPitch},
    {117, "layout-outside", kFootOrTop},
    {122, "table-agrees-with-direct", kFinestPitch},
    {124, "table-agrees-with-direct", kBelowTheCrest},
    {136, "layout-outside", kFootOrTop},
    {145, "layout-outside", kFootOrTop},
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
