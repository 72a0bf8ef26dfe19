// Whole projects no one wrote by hand, each generated from its seed, written, opened as 開く opens
// it, calculated, printed and held to every rule of projectrules.h. The fixed seeds run in the
// test suite; KELVO_GEN_PROJECTS=N KELVO_GEN_SEED=S runs N projects from seed S and prints the
// summary of the rules checked and the failures by rule (KELVO_GEN_KEEP=<folder> keeps each
// failing project's file there; KELVO_GEN_DUMP=<file> writes the texts of the last drawn report
// there, page by page with their places, and says how many of its tables the rules read).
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
// The kept projects' draws: every dimension of the time they were kept (the dimensions added since
// are left out, so that each kept file stays its seed's project): the files kept before the outlets,
// the rain family and the runoff methods were drawn, and those kept with one of these families; a
// file kept before the pumps' stop levels were drawn above their start levels leaves `pumpsRun` off.
constexpr Limits KeptWith(bool outlets, bool rainFamily, bool runoffMethods, bool pumpsRun = false)
{
    Limits l = kSmallLimits;
    l.outlets = outlets;
    l.rainFamily = rainFamily;
    l.runoffMethods = runoffMethods;
    l.pumpsRun = pumpsRun;
    return l;
}
constexpr Limits kKeptLimits = KeptWith(false, false, false);
constexpr Limits kKeptOutletLimits = KeptWith(true, false, false);
constexpr Limits kKeptRainLimits = KeptWith(false, true, false);
constexpr Limits kKeptRunoffLimits = KeptWith(false, false, true);
constexpr Limits kKeptFamiliesLimits = KeptWith(true, true, true);
constexpr Limits kKeptPumpsRunLimits = KeptWith(true, true, true, true);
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
                                      "river entered",
                                      // the outlets
                                      "river sluice gate", "river Mie", "Mie code", "Mie standard",
                                      "compound river section", "infiltration upper level", "pond bottom",
                                      "circular flap gate",
                                      // the rain family
                                      "two formulas, least squares", "two formulas, side by side",
                                      "two formulas' mean", "ti in hours",
                                      // the runoff methods
                                      "triangular unit hydrograph", "modified RRL", "RRL surface storage"};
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

// The balance from the kept series finds water lost at one step, and bounds a step held at the top
// by half the step's change of I - O (and no more).
TEST(GeneratedProjects, TheStepBalanceFindsWaterLostAtAStepAndBoundsAHeldOne)
{
    constexpr double kStep = 60;  // s
    WaterSeries w;
    w.name = "pond";
    w.top = 13;
    w.in = {1, 1, 1, 1, 1};
    w.out = {0.5, 0.5, 0.5, 0.5, 0.5};
    w.storage = {0, 30, 60, 90, 120};
    w.area = {100, 100, 100, 100, 100};
    w.level = {10, 10.3, 10.6, 10.9, 11.2};
    EXPECT_FALSE(StepBalanceFault(w, kStep));
    WaterSeries lost = w;  // 10 m3 more stored at step 3 than came in over it
    for (std::size_t k = 2; k < lost.storage.size(); ++k) lost.storage[k] += 10;
    const auto fault = StepBalanceFault(lost, kStep);
    ASSERT_TRUE(fault);
    EXPECT_NE(fault->find("at step 3"), std::string::npos) << *fault;
    // held at the top from step 4: the spillway takes the rest, its flow jumping within the step,
    // where the trapezoid counts 15 m3 more out than the pond let go (half the step times 0.5 m3/s)
    WaterSeries held = w;
    held.out = {0.5, 0.5, 0.5, 1, 1};
    held.storage = {0, 30, 60, 90, 90};
    held.level = {10, 10.3, 10.6, 13, 13};
    EXPECT_FALSE(StepBalanceFault(held, kStep));
    WaterSeries notHeld = held;  // the same below the top: no step is exempted
    notHeld.level = {10, 10.3, 10.6, 12.9, 12.9};
    EXPECT_TRUE(StepBalanceFault(notHeld, kStep));
    held.storage = {0, 30, 60, 96, 96};  // 6 m3 beyond what the jump can leave
    EXPECT_TRUE(StepBalanceFault(held, kStep));
}

namespace {

// A page holding one routing table of the given rows (No, time, inflow, discharge, level, area,
// storage), at the places the report prints them.
report::PageDocument RoutingTablePage(const std::vector<std::vector<std::string>>& rows)
{
    report::PageDocument doc;
    doc.pages.emplace_back();
    auto text = [&](double x, double y, const std::string& s) {
        report::TextOp t;
        t.x = x;
        t.y = y;
        t.text = s;
        doc.pages.back().push_back(t);
    };
    const double columns[] = {1673, 2221, 3185, 4149, 5112, 6360, 7891};  // twips
    const char* headings[] = {"  No  ",          " 時　刻 ",         "  流入量  ",       "  放流量  ",
                              "   水   位   ", "    湛水面積   ", "   貯 留 量    "};
    for (int c = 0; c < 7; ++c) text(columns[c], 3482, headings[c]);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 7; ++c) text(columns[c] + 40, 4049 + 284 * static_cast<double>(r), rows[r][static_cast<std::size_t>(c)]);
    return doc;
}

// A per-outlet table too wide for one page, printed as the report prints it in two parts: the
// facilities on the title's page, the spillway, the total and its split on the next, each part
// under its own time column; rows of time, orifice, infiltration | spillway, total, (浸透計),
// (放流量計).
report::PageDocument OutletTableInParts(const std::vector<std::vector<std::string>>& rows)
{
    report::PageDocument doc;
    auto text = [&](double x, double y, const std::string& s) {
        report::TextOp t;
        t.x = x;
        t.y = y;
        t.text = s;
        doc.pages.back().push_back(t);
    };
    const std::vector<std::vector<const char*>> headings = {{" 時  刻 ", "   ｵﾘﾌｨｽ   ", " 一定量浸透 "},
                                                            {" 時  刻 ", "   余水吐   ", "流出量合計", " (浸透計) ", "(放流量計)"}};
    std::size_t from = 1;
    for (const auto& part : headings) {
        doc.pages.emplace_back();
        if (doc.pages.size() == 1) text(1418, 1759, "7. 計算時刻における各放流施設､洪水吐ごとの流出量  ");
        for (std::size_t c = 0; c < part.size(); ++c) {
            const double x = 1811 + 1100 * static_cast<double>(c);  // twips
            text(x, 2666, part[c]);
            text(x, 2950, "  (m /s)  ");
            for (std::size_t r = 0; r < rows.size(); ++r)
                text(x + 40, 3800 + 284 * static_cast<double>(r), c == 0 ? rows[r][0] : rows[r][from + c - 1]);
        }
        from += part.size() - 1;
    }
    return doc;
}

ProjectPlan OnePondPlan(int16_t routing)
{
    ProjectPlan plan;
    plan.deltaT = 1;
    plan.routing = routing;
    plan.stages = {{PondPlan{}}};
    return plan;
}

}  // namespace

// The printed routing table is read by its headings; a row whose storage does not follow the
// inflow less the discharge over its step, and a storage wider than its field, are found.
TEST(GeneratedProjects, ThePrintedTableRulesFindARowThatDoesNotAddUpAndAValueTooWide)
{
    const ProjectPlan plan = OnePondPlan(kRoutingDirect);
    const report::PageDocument doc = RoutingTablePage({
        {"1", "0.0", "1.0000", "0.5000", "10.000", "100.00", "0.00"},
        {"2", "1.0", "1.0000", "0.5000", "10.300", "100.00", "30.00"},
        {"3", "2.0", "1.0000", "0.5000", "10.600", "100.00", "70.00"},  // 60.00 adds up
        {"4", "3.0", "1.0000", "0.5000", "10.900", "100.00", "12,345,678.90"}});
    bool row2 = false, row3 = false, wide = false;
    for (const Failure& f : PrintedTableFaults(plan, doc, std::string("###0.0000").size())) {
        const bool adds = f.rule == kRuleTableAddsUp;
        row2 = row2 || (adds && f.detail.find("row 2 ") != std::string::npos);
        row3 = row3 || (adds && f.detail.find("row 3 ") != std::string::npos);
        wide = wide || (f.rule == kRuleFieldRange && f.detail.find("row 4 ") != std::string::npos &&
                        f.detail.find("wider") != std::string::npos);
    }
    EXPECT_FALSE(row2);
    EXPECT_TRUE(row3);
    EXPECT_TRUE(wide);
}

// The row that empties a pond drops what its level still held within the empty level's unit (the
// surface times 1 mm), down to what the empty pond holds: nothing, or the water below a raised lowest
// sill, which the table's first row shows. A larger drop, or one that stops above that storage, is
// still found.
TEST(GeneratedProjects, ThePrintedTableRuleTakesTheEmptiedRowDownToTheWaterBelowTheSill)
{
    const ProjectPlan plan = OnePondPlan(kRoutingTable);
    auto rowFaults = [&](const std::string& lastV) {
        const report::PageDocument doc = RoutingTablePage({
            {"1", "0.0", "0.0000", "0.0000", "10.022", "4,099.85", "103.27"},
            {"2", "1.0", "0.0000", "0.0000", "10.023", "4,100.71", "105.62"},
            {"3", "2.0", "0.0000", "0.0000", "10.022", "4,099.85", lastV}});
        int faults = 0;
        for (const Failure& f : PrintedTableFaults(plan, doc, std::string("###0.0000").size()))
            faults += f.rule == kRuleTableAddsUp && f.detail.find("row 3 ") != std::string::npos ? 1 : 0;
        return faults;
    };
    EXPECT_EQ(rowFaults("103.27"), 0);  // 2.35 m3 within 4,100 m2 x 1 mm
    EXPECT_EQ(rowFaults("103.28"), 0);  // the empty pond's storage, rounded the other way
    EXPECT_EQ(rowFaults("103.29"), 1);  // two units above it: no emptied row
    EXPECT_EQ(rowFaults("104.00"), 1);  // above the empty pond's storage: no emptied row
    EXPECT_EQ(rowFaults("100.00"), 1);  // below it
}

// A table routing's step that falls from over the rim (HWL 13.0 m here) is solved on sub-steps, its
// outflow falling within the step: the trapezoid of its ends may miscount up to half the step times
// the change of its outflow. A step wholly below the rim gets no such room.
TEST(GeneratedProjects, ThePrintedTableRuleGivesAStepFromOverTheRimItsSubSteps)
{
    auto rowFaults = [](double depth) {
        ProjectPlan plan = OnePondPlan(kRoutingTable);
        plan.deltaT = 0.5;
        plan.stages[0][0].depth = depth;
        const report::PageDocument doc = RoutingTablePage({
            {"1", "0.0", "0.0000", "0.0000", "10.000", "365.00", "0.00"},
            {"2", "0.5", "1.9971", "2.0457", "13.001", "365.00", "1,083.65"},
            {"3", "1.0", "1.8972", "2.0053", "12.996", "364.96", "1,081.56"}});  // 2.35 m3 by the trapezoid
        int faults = 0;
        for (const Failure& f : PrintedTableFaults(plan, doc, std::string("###0.0000").size()))
            faults += f.rule == kRuleTableAddsUp && f.detail.find("row 3 ") != std::string::npos ? 1 : 0;
        return faults;
    };
    EXPECT_EQ(rowFaults(3.0), 0);  // from over the rim: 0.26 m3 within 30 s x 0.0404 m3/s
    EXPECT_EQ(rowFaults(3.1), 1);  // below the rim throughout
}

// A per-outlet table printed in parts adds up over its parts: the total on the second part is the
// sum of the facilities on the first and the spillway beside it, row by row of the same time; a row
// whose total holds more than its columns is still found, on the total's page.
TEST(GeneratedProjects, ThePerOutletRuleAddsTheTotalUpOverTheTablesParts)
{
    const report::PageDocument doc = OutletTableInParts({{"    0.0", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000"},
                                                         {"   10.0", "0.0100", "0.0203", "0.0000", "0.0303", "0.0203", "0.0100"},
                                                         {"   20.0", "0.0300", "0.0203", "0.0150", "0.0753", "0.0203", "0.0550"}});
    std::vector<std::string> adds;
    for (const Failure& f : PrintedTableFaults(OnePondPlan(kRoutingDirect), doc, std::string("###0.0000").size()))
        if (f.rule == kRuleTableAddsUp) adds.push_back(f.detail);
    ASSERT_EQ(adds.size(), 1u);
    EXPECT_NE(adds[0].find("from p.2 at 20.0 min: the facilities' flows sum to 0.0653, the total prints 0.0753"),
              std::string::npos)
        << adds[0];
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

// Projects of every dimension whose printed pages once broke the layout, each held to the rule it
// broke: a conditions row cut at the page's foot, its values read off the next page (24); a long
// combined floor area over its legend (319); a model's heading (713) and a river basin table's
// title (735) over the top margin.
TEST(GeneratedProjects, PagesOnceOutOfLayoutHoldTheirRules)
{
    struct Case {
        uint64_t seed;
        const char* rule;
        bool crossCheck;
    };
    const Case cases[] = {{24, "crosscheck-sketch-vs-conditions", true},
                          {319, "layout-overlap", false},
                          {713, "layout-outside", false},
                          {735, "layout-outside", false}};
    RunOptions options;
    options.keepFolder = KeepFolder();
    for (const Case& c : cases) {
        options.crossCheck = c.crossCheck;
        const ProjectOutcome o = CheckProject(c.seed, kKeptLimits, options);
        EXPECT_TRUE(o.said.empty()) << "seed " << c.seed;
        for (const Failure& f : o.failures)
            EXPECT_NE(f.rule, c.rule) << "seed " << c.seed << " | " << f.detail;
    }
}

// Projects that once failed a rule, each now calculated with every rule holding: a two-tank pond fed
// by five ponds whose submerged weir turned back faster than the inflow tank's orifice discharged,
// the tank's total below 0 by the return, refused (185); a receiving pond with a trench at its floor
// whose table routing, empty, gave the inflow to the orifice at its sill, Qomax 0.4018 against the
// direct routing's 0.2562 (3765); a table-routed pond under a river, emptied at a step that left its
// level where it was, that ended a step after its last and printed that row as zeros, 池空迄 with
// none of the 400.97 m3 below its raised sill (2084, the cross-check's rule); a table-routed pond
// under a river with a constant infiltration at its floor, whose level search stopped at the floor
// where the infiltration passes nothing and kept the step's water there, millimetres over its
// level, refused for a balance 14.1 m3 out (242, every family drawn); a table-routed pond with a
// pump, full at its HWL at 10-minute steps, whose step a millimetre below it was read again over the
// rim and let 0.1494 m3/s go against an inflow of 0.0126, the direct routing's Qomax 0.0455 (4566,
// every family drawn); a pond of 2,759 m2 at 10-minute steps whose step reaching the rim on its
// segment kept its sub-steps' storage below it, 110 m3 off its printed flows, refused (1947); an
// empty pond beside a trench at its capacity that gave the last 0.0002 m3/s of its inflow to the
// orifice at its sill, the direct routing's Qomax 0 (529); a pond over a constant infiltration of
// 0.425 m3/s at its floor, 10-minute steps, whose step after the one that emptied it passed its
// inflow alone and dropped 38.6 m3 that step's trapezoid had left, refused (1164); a receiving
// pond whose orifice is raised when the rain ends while its upstream inflow still rises, the table
// routing's outflow cut to the inflow there, its Hmax 9.5 mm above the direct's (3567); a two-tank
// pond behind a pumped pond at 0.1-minute steps, its regulating pond held at its HWL and refilled
// again and again as the swinging inflow let the inflow tank fall below it, each refill losing the
// half step its spill differed from the held one, 893 m3 of 42,722 m3 in all (1999); a pond whose
// constant infiltration of 2.867 m3/s takes all of its inflow (peak 1.7604), the direct routing's
// kept infiltration a unit short of the inflow at its first step and each step making up the one
// before, until it swung 0.0004 m3/s above the peak inflow and the pond was refused (1409). All kept.
TEST(GeneratedProjects, ProjectsOnceFailingHoldEveryRule)
{
    struct Case {
        uint64_t seed;
        bool crossCheck;
        Limits limits;
    };
    RunOptions options;
    options.keepFolder = KeepFolder();
    for (const Case& c : {Case{185, false, kKeptLimits}, Case{3765, false, kKeptLimits}, Case{2084, true, kKeptLimits},
                          Case{242, false, kKeptFamiliesLimits}, Case{4566, false, kKeptFamiliesLimits},
                          Case{1947, false, kKeptFamiliesLimits}, Case{529, false, kKeptFamiliesLimits},
                          Case{1164, false, kKeptPumpsRunLimits}, Case{3567, false, kKeptPumpsRunLimits},
                          Case{1999, false, kKeptPumpsRunLimits}, Case{1409, false, kKeptPumpsRunLimits}}) {
        options.crossCheck = c.crossCheck;
        const ProjectOutcome o = CheckProject(c.seed, c.limits, options);
        EXPECT_TRUE(o.said.empty()) << "seed " << c.seed << ": " << testing::PrintToString(o.said);
        for (const Failure& f : o.failures) ADD_FAILURE() << "seed " << c.seed << " | " << f.rule << " | " << f.detail;
    }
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
                         {62, kSuiteLimits, "seed_62.kel"}, {76, kSuiteLimits, "seed_76.kel"},
                         {141, kSuiteLimits, "seed_141.kel"}, {180, kSuiteLimits, "seed_180.kel"},
                         {146, kSuiteLimits, "seed_146.kel"},
                         {1001, Limits{9, 10, 90, Dimensions::First}, "seed_1001_whole_range.kel"},
                         {70, kKeptLimits, "seed_70_all_dimensions.kel"},
                         {137, kKeptLimits, "seed_137_all_dimensions.kel"},
                         {44, kKeptLimits, "seed_44_all_dimensions.kel"},
                         {147, kKeptLimits, "seed_147_all_dimensions.kel"},
                         {30, kKeptLimits, "seed_30_all_dimensions.kel"},
                         {219, kKeptLimits, "seed_219_all_dimensions.kel"},
                         {335, kKeptLimits, "seed_335_all_dimensions.kel"},
                         {2002, kKeptLimits, "seed_2002_all_dimensions.kel"},
                         {56, kKeptLimits, "seed_56_all_dimensions.kel"},
                         {55, kKeptLimits, "seed_55_all_dimensions.kel"},
                         {584, kKeptLimits, "seed_584_all_dimensions.kel"},
                         {4119, kKeptLimits, "seed_4119_all_dimensions.kel"},
                         {4208, kKeptLimits, "seed_4208_all_dimensions.kel"},
                         {2016, kKeptLimits, "seed_2016_all_dimensions.kel"},
                         {566, kKeptLimits, "seed_566_all_dimensions.kel"},
                         {212, kKeptOutletLimits, "seed_212_outlets.kel"},
                         {292, kKeptOutletLimits, "seed_292_outlets.kel"},
                         {104, kKeptOutletLimits, "seed_104_outlets.kel"},
                         {185, kKeptLimits, "seed_185_all_dimensions.kel"},
                         {3765, kKeptLimits, "seed_3765_all_dimensions.kel"},
                         {2084, kKeptLimits, "seed_2084_all_dimensions.kel"},
                         {38, kKeptRainLimits, "seed_38_rain_family.kel"},
                         {47, kKeptRainLimits, "seed_47_rain_family.kel"},
                         {12, kKeptRunoffLimits, "seed_12_runoff.kel"},
                         {17, kKeptRunoffLimits, "seed_17_runoff.kel"},
                         {242, kKeptFamiliesLimits, "seed_242_every_family.kel"},
                         {4566, kKeptFamiliesLimits, "seed_4566_every_family.kel"},
                         {1947, kKeptFamiliesLimits, "seed_1947_every_family.kel"},
                         {529, kKeptFamiliesLimits, "seed_529_every_family.kel"},
                         {1164, kKeptPumpsRunLimits, "seed_1164_every_family.kel"},
                         {3567, kKeptPumpsRunLimits, "seed_3567_every_family.kel"},
                         {1999, kKeptPumpsRunLimits, "seed_1999_every_family.kel"},
                         {1409, kKeptPumpsRunLimits, "seed_1409_every_family.kel"},
                         // left: the two routings part by more than the rule allows (README.txt)
                         {2170, kKeptPumpsRunLimits, "seed_2170_every_family.kel"},
                         {4367, kKeptPumpsRunLimits, "seed_4367_every_family.kel"}};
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
        Limits limits = k.limits;
        FillProject(m, DrawProject(k.seed, limits), temp.root());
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
    // KELVO_GEN_PUMPS=0: the pumps' stop levels below their start levels, as the seeds of earlier
    // runs drew them
    const char* pumps = std::getenv("KELVO_GEN_PUMPS");
    if (pumps && std::string(pumps) == "0") limits.pumpsRun = false;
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
