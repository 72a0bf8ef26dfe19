// The test run's set of generated projects: seeds 1 to 150 drawn with every dimension, networks of
// up to 9 stages of 10 ponds and 12 ponds in all, each opened, calculated, printed, cross-checked
// through PDF and held to every rule. The set runs in batches that the test run spreads over its
// processes. A rule a project still fails for a fault not yet mended is listed below with its
// cause: any other failure fails the set, and a listed fault that no longer shows fails it too, so
// that the list says what the program still does wrong and no more.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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

// The set's known faults, by seed, each with its cause: a fault of the program not mended yet, what
// is seen and where it lies as far as it is known. None is left.
constexpr std::array<KnownFault, 0> kKnownFaults{};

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
