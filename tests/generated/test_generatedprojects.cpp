// Whole projects no one wrote by hand, each generated from its seed, written, opened as 開く opens
// it, calculated, printed and held to every rule of projectrules.h. The fixed seeds run in the
// test suite; KELVO_GEN_PROJECTS=N KELVO_GEN_SEED=S runs N projects from seed S and prints the
// summary of the rules checked and the failures by rule (KELVO_GEN_KEEP=<folder> keeps each
// failing project's file there).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "tests/generated/projectgen.h"
#include "tests/generated/projectrules.h"

namespace kelvo::generated {
namespace {

// The suite's projects: at most 12 ponds each, so that the set runs well within its time.
constexpr Limits kSuiteLimits{4, 4, 12};
constexpr uint64_t kSuiteFirstSeed = 1;
constexpr int kSuiteProjects = 60;

std::string KeepFolder()
{
    if (const char* keep = std::getenv("KELVO_GEN_KEEP")) return keep;
    return "generated-failures";  // beside the test run (ctest runs in the build tree)
}

void Report(const ProjectOutcome& o)
{
    for (const Failure& f : o.failures)
        ADD_FAILURE() << "seed " << o.seed << " | " << f.rule << " | " << f.detail
                      << (o.keptAt.empty() ? "" : " | kept at " + o.keptAt);
}

// The same seed draws the same project.
TEST(GeneratedProjects, ASeedDrawsTheSameProjectEveryTime)
{
    for (uint64_t seed : {1u, 77u, 4242u})
        EXPECT_EQ(Describe(DrawProject(seed, Limits{})), Describe(DrawProject(seed, Limits{}))) << seed;
    EXPECT_NE(Describe(DrawProject(1, Limits{})), Describe(DrawProject(2, Limits{})));
}

TEST(GeneratedProjects, EveryRuleHoldsOnTheSuitesSeeds)
{
    RunOptions options;
    options.keepFolder = KeepFolder();
    std::vector<ProjectOutcome> outcomes;
    for (int i = 0; i < kSuiteProjects; ++i) {
        outcomes.push_back(CheckProject(kSuiteFirstSeed + static_cast<uint64_t>(i), kSuiteLimits, options));
        Report(outcomes.back());
    }
    std::cout << Summarise(outcomes);
}

// KELVO_GEN_PROJECTS=N [KELVO_GEN_SEED=S] [KELVO_GEN_CROSSCHECK=0]: a longer run over the whole range.
TEST(GeneratedProjects, LongerRunFromTheEnvironment)
{
    const char* count = std::getenv("KELVO_GEN_PROJECTS");
    if (!count) GTEST_SKIP() << "KELVO_GEN_PROJECTS not set";
    const char* first = std::getenv("KELVO_GEN_SEED");
    const char* cross = std::getenv("KELVO_GEN_CROSSCHECK");
    const uint64_t seed = first ? std::strtoull(first, nullptr, 10) : 1000;
    RunOptions options;
    options.keepFolder = KeepFolder();
    options.crossCheck = !(cross && std::string(cross) == "0");
    std::vector<ProjectOutcome> outcomes;
    const int n = std::atoi(count);
    for (int i = 0; i < n; ++i) {
        outcomes.push_back(CheckProject(seed + static_cast<uint64_t>(i), Limits{}, options));
        Report(outcomes.back());
        if ((i + 1) % 50 == 0) std::cout << Summarise(outcomes) << std::flush;
    }
    std::cout << Summarise(outcomes);
}

}  // namespace
}  // namespace kelvo::generated
