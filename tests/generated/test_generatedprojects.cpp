// Whole projects no one wrote by hand, each generated from its seed, written, opened as 開く opens
// it, calculated, printed and held to every rule of projectrules.h. The fixed seeds run in the
// test suite; KELVO_GEN_PROJECTS=N KELVO_GEN_SEED=S runs N projects from seed S and prints the
// summary of the rules checked and the failures by rule (KELVO_GEN_KEEP=<folder> keeps each
// failing project's file there).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <regex>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "core/files/projectwrite.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "tests/files/model_fixture.h"
#include "tests/generated/projectgen.h"
#include "tests/generated/projectrules.h"

namespace kelvo::generated {
namespace {

// The suite's projects: at most 6 ponds each (3 stages of up to 3), so that the set runs well within
// its time; the seeds below and the kept projects were drawn by the generator's first dimensions.
constexpr Limits kSuiteLimits{3, 3, 6, Dimensions::First};
// The longer run's: every dimension, within the suite's bounds (KELVO_GEN_SMALL) or the whole range.
constexpr Limits kSmallLimits{3, 3, 6, Dimensions::All};
constexpr Limits kWholeRange{9, 10, 90, Dimensions::All};
// The seeds of 1 to 149 whose projects calculate and hold every rule but the cross-check; the
// seeds left out fail one of the classes listed in tests/data/generated/README.txt (the table
// routing against the direct, the report's layout, the cross-check) or are refused by the
// calculation, and their projects are kept there as fixtures.
constexpr uint64_t kSuiteSeeds[] = {2,  9,  20, 27,  28,  30,  33,  47,  52,  67,  71,  83,  87,  92,
                                    96, 98, 100, 108, 111, 114, 116, 118, 126, 132, 137, 138, 140};
// The seeds among them whose reports also pass the cross-check (each written to PDF and read back).
constexpr uint64_t kCrossCheckedSeeds[] = {33, 47, 52, 67, 71};

std::string KeepFolder()
{
    if (const char* keep = std::getenv("KELVO_GEN_KEEP")) return keep;
    return "generated-failures";  // beside the test run (ctest runs in the build tree)
}

void Report(const ProjectOutcome& o)
{
    if (!o.failures.empty() || !o.said.empty()) std::cout << Describe(DrawProject(o.seed, o.limits));
    for (const std::string& said : o.said) std::cout << "  said: " << said << "\n";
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

// Every dimension built since the first version is drawn by some of the longer run's ponds, and
// the first version's draws are left as they were (the same stages and ponds).
TEST(GeneratedProjects, EveryNewDimensionIsDrawn)
{
    const char* const dimensions[] = {"formula a/(t+b)^x", "formula a/(sqrt t+b)^x", "0.1 min", "infiltration-type",
                                      "no facility", "levels and volumes", "land uses", "more upper orifices",
                                      "pump", "constant infiltration", "trench", "raised orifice", "river computed",
                                      "river entered"};
    std::map<std::string, int> ponds;
    int all = 0;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        const ProjectPlan plan = DrawProject(seed, kSmallLimits), first = DrawProject(seed, kSuiteLimits);
        ASSERT_EQ(plan.stages.size(), first.stages.size()) << seed;
        for (std::size_t st = 0; st < plan.stages.size(); ++st) {
            ASSERT_EQ(plan.stages[st].size(), first.stages[st].size()) << seed;
            for (const PondPlan& p : plan.stages[st]) {
                ++all;
                for (const std::string& d : NewDimensionsOf(plan, p)) ++ponds[d];
            }
            for (const PondPlan& p : first.stages[st]) EXPECT_TRUE(NewDimensionsOf(first, p).empty()) << seed;
        }
    }
    std::cout << "ponds of seeds 1-200 (" << all << " in all) that drew each new dimension:";
    for (const char* d : dimensions) {
        EXPECT_GT(ponds[d], 0) << d;
        std::cout << " " << d << " " << ponds[d] << ";";
    }
    std::cout << "\n";
}

TEST(GeneratedProjects, EveryRuleHoldsOnTheSuitesSeeds)
{
    RunOptions options;
    options.keepFolder = KeepFolder();
    std::vector<ProjectOutcome> outcomes;
    for (const uint64_t seed : kSuiteSeeds) {
        options.crossCheck = std::find(std::begin(kCrossCheckedSeeds), std::end(kCrossCheckedSeeds), seed) !=
                             std::end(kCrossCheckedSeeds);
        outcomes.push_back(CheckProject(seed, kSuiteLimits, options));
        Report(outcomes.back());
        // these seeds calculate: a message is a project refused that was routed before
        EXPECT_TRUE(outcomes.back().said.empty()) << "seed " << seed << " was refused: " << outcomes.back().said[0];
    }
    std::cout << Summarise(outcomes);
}

// The projects kept under tests/data/generated are what their seeds draw and the writer writes,
// the temporary folder of their pond files aside: a seed named in a note still shows its fault.
TEST(GeneratedProjects, TheKeptProjectsAreTheirSeedsProjects)
{
    struct Kept {
        uint64_t seed;
        Limits limits;
        const char* file;
    };
    const Kept kept[] = {{1, kSuiteLimits, "seed_1.kel"}, {2, kSuiteLimits, "seed_2.kel"},
                         {3, kSuiteLimits, "seed_3.kel"}, {4, kSuiteLimits, "seed_4.kel"},
                         {6, kSuiteLimits, "seed_6.kel"}, {7, kSuiteLimits, "seed_7.kel"},
                         {141, kSuiteLimits, "seed_141.kel"},
                         {146, kSuiteLimits, "seed_146.kel"},
                         {1001, Limits{9, 10, 90, Dimensions::First}, "seed_1001_whole_range.kel"},
                         {70, kSmallLimits, "seed_70_all_dimensions.kel"},
                         {137, kSmallLimits, "seed_137_all_dimensions.kel"},
                         {44, kSmallLimits, "seed_44_all_dimensions.kel"},
                         {147, kSmallLimits, "seed_147_all_dimensions.kel"}};
    // the pond files' folder the writer names, which differs from run to run
    const std::regex folder(R"(/tmp/kelvo-[0-9]+-[A-Za-z-]+/)");
    auto text = [&](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        return std::regex_replace(bytes, folder, "");
    };
    for (const Kept& k : kept) {
        fixture::TempFolder temp;
        Model m;
        FillProject(m, DrawProject(k.seed, k.limits), temp.root());
        std::string path = temp / "drawn.kel";
        ScriptedPrompt quiet;
        ASSERT_TRUE(ProjectWrite(m, path, quiet).ok) << k.file;
        const std::string want = text(std::string(KELVO_TESTS_DIR) + "/data/generated/" + k.file);
        ASSERT_FALSE(want.empty()) << k.file;
        EXPECT_TRUE(std::regex_replace(text(path), std::regex(temp.root()), "") == want) << k.file;
    }
}

// KELVO_GEN_PROJECTS=N [KELVO_GEN_SEED=S] [KELVO_GEN_CROSSCHECK=0] [KELVO_GEN_LIMITS=S,P,T]: a longer
// run over the whole range or the limits given.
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
    // KELVO_GEN_SMALL: the suite's limits instead of the whole range; KELVO_GEN_LIMITS=S,P,T: at most
    // S stages of P ponds, T ponds in all; KELVO_GEN_FIRST=1: the first dimensions alone, as the kept seeds
    Limits limits = std::getenv("KELVO_GEN_SMALL") ? kSmallLimits : kWholeRange;
    if (const char* given = std::getenv("KELVO_GEN_LIMITS")) {
        if (std::sscanf(given, "%d,%d,%d", &limits.maxStages, &limits.maxPonds, &limits.maxTotal) != 3 ||
            limits.maxStages < 1 || limits.maxPonds < 1 || limits.maxTotal < 1)
            GTEST_FAIL() << "KELVO_GEN_LIMITS=" << given << ": give stages,ponds,total, e.g. 9,10,12";
    }
    const char* firstOnly = std::getenv("KELVO_GEN_FIRST");
    if (firstOnly && std::string(firstOnly) == "1") limits.dimensions = Dimensions::First;
    for (int i = 0; i < n; ++i) {
        outcomes.push_back(CheckProject(seed + static_cast<uint64_t>(i), limits, options));
        std::cout << "seed " << seed + static_cast<uint64_t>(i) << ": " << outcomes.back().failures.size()
                  << " failures" << (outcomes.back().said.empty() ? ", calculated\n" : ", refused\n");
        Report(outcomes.back());
        if ((i + 1) % 50 == 0) std::cout << Summarise(outcomes) << std::flush;
    }
    std::cout << Summarise(outcomes);
}

}  // namespace
}  // namespace kelvo::generated
