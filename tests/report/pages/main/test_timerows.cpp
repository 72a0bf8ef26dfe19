// The row selection of the time tables, the pitch note and the last step of a routing table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/model.h"
#include "report/pages/main/timerows.h"

namespace kelvo::report {
namespace {

std::vector<int> Range(int from, int to, int by = 1)
{
    std::vector<int> v;
    for (int i = from; i <= to; i += by) v.push_back(i);
    return v;
}

std::vector<int> Join(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> v;
    for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}

struct RowCase {
    const char* name;
    int last, pitch;
    std::vector<int> peaks;  // windows around these steps
    std::vector<int> expected;
};

TEST(TimeRowRule, SelectsPitchStepsPeakWindowsAndTheLastStep)
{
    const RowCase cases[] = {
        // k = 5, P = 40 on 100 steps: 1, 6, ... 26, 30..50, 51, 56, ... 96 and the last step 100
        {"pitch 5 peak 40", 100, 5, {40}, Join({Range(1, 26, 5), Range(30, 50), Range(51, 96, 5), {100}})},
        // no peak found: steps 1..10 in full, then every 5th
        {"no peak", 30, 5, {0}, Join({Range(1, 10), Range(11, 26, 5), {30}})},
        // k = 1 prints everything
        {"pitch 1", 7, 1, {3}, Range(1, 7)},
        // a peak near the end: the window stops at the last step
        {"peak at end", 25, 10, {24}, Join({{1, 11}, Range(14, 25)})},
        // L - 1 a multiple of k: the last step is one row
        {"last on pitch", 21, 10, {}, {1, 11, 21}},
        // two peaks far apart (two-tank pond) each print their window
        {"two peaks", 80, 20, {15, 65}, Join({{1}, Range(5, 25), {41}, Range(55, 75), {80}})},
        // a pitch below 1 counts as 1
        {"pitch 0", 3, 0, {}, {1, 2, 3}},
    };
    for (const RowCase& c : cases) {
        TimeRowRule rule(c.last, c.pitch);
        for (int p : c.peaks) rule.peak(p);
        EXPECT_EQ(rule.steps(), c.expected) << c.name;
        EXPECT_FALSE(rule.printed(0)) << c.name;
        EXPECT_FALSE(rule.printed(c.last + 1)) << c.name;
    }
}

// The upstream-inflow table: one window from the smallest to the largest peak bound.
TEST(TimeRowRule, AnExplicitWindowPrintsInFull)
{
    TimeRowRule rule(60, 10);
    rule.window(15, 33);
    EXPECT_EQ(rule.steps(), Join({{1, 11}, Range(15, 33), {41, 51, 60}}));
}

TEST(PitchNoteText, StatesBothPitchesOnlyWhenThePrintPitchIsLonger)
{
    Model m;
    m.DeltaT = 1.5f;
    m.DeltaTFormat = "####0.0";
    m.PrintPitch = 15.0f;
    m.PrintPitchFormat = "####0";
    EXPECT_EQ(PitchNoteText(m, 4),
              "    計算は1.5(分)毎に行っていますが､出力はピーク時間前後を除き15(分)毎に行っています");
    EXPECT_EQ(PitchNoteText(m, 2).substr(0, 8), "  計算");
    m.PrintPitch = 1.5f;
    EXPECT_EQ(PitchNoteText(m, 4), "");
}

// Decision: the routing table's last row is the row at the printed duration's end.
TEST(RoutingLastStep, EndsAtThePrintedDurationOrTheResults)
{
    struct Case {
        float end, step;
        int results, expected;
    };
    const Case cases[] = {
        {600, 5, 200, 121},   // 600 / 5 = 120 < 200: 121, the row at 600 minutes
        {1000, 5, 200, 200},  // 200 is not below 200: the results' end
        {1200, 5, 200, 200},
        {17, 2, 100, 10},     // 8.5 rounds to 8 (even), 9.5 rounds to 10
        {600, 0, 90, 90},     // no step length: the results' end
    };
    for (const Case& c : cases) {
        Model m;
        m.PrintEndMinutes = c.end;
        m.RoutingResultStep = c.step;
        m.ResultStepCount = c.results;
        EXPECT_EQ(RoutingLastStep(m), c.expected) << c.end << "/" << c.step;
    }
}

}  // namespace
}  // namespace kelvo::report
