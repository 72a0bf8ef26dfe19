// The triangular unit hydrograph's inflow formula: the weights of every concentration time as the
// report prints them (unreduced), the times that print nothing, the pieces of a row in order with
// their fractions and character heights, the lines they take by orientation (the landscape formula
// a line lower, the second line of a long formula two lines down, the line under the last one kept for
// its denominators), and the approved recording of the
// tc 60 formula.
#include "report/pages/main/runoffformula.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/report/layoutcheck/layoutcheck.h"
#include "tests/report/pages/main/pagefixture.h"

namespace kelvo::testing {
namespace {

using report::PrintRunoffFormula;
using report::RunoffWeight;
using report::TriangularRunoffWeights;

constexpr double kMmTol = 0.01;

std::string WeightsText(const std::vector<RunoffWeight>& w)
{
    std::string out;
    for (const RunoffWeight& x : w) {
        if (!out.empty()) out += ", ";
        out += x.numerator == x.denominator ? "1" : std::to_string(x.numerator) + "/" + std::to_string(x.denominator);
    }
    return out;
}

TEST(TriangularRunoffWeights, AsPrintedForEveryConcentrationTime)
{
    const struct {
        float tc;
        const char* weights;
    } cases[] = {
        {10, "1, 1/3"},
        {20, "1/2, 1, 2/3, 1/3"},
        {30, "1/3, 2/3, 1, 7/9, 5/9, 3/9, 1/9"},
        {40, "1/4, 2/4, 3/4, 1, 5/6, 4/6, 3/6, 2/6, 1/6"},
        {50, "1/5, 2/5, 3/5, 4/5, 1, 13/15, 11/15, 9/15, 7/15, 5/15, 3/15, 1/15"},
        {60, "1/6, 2/6, 3/6, 4/6, 5/6, 1, 8/9, 7/9, 6/9, 5/9, 4/9, 3/9, 2/9, 1/9"},
        {10.9f, "1, 1/3"},  // the whole part
        {35, ""},
        {70, ""},
        {0, ""},
        {9.9f, ""},
        {-10, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(WeightsText(TriangularRunoffWeights(c.tc)), c.weights) << c.tc;
}

struct Drawn {
    std::vector<PageText> texts;
    int lineNo = 0;
    float fontSize = 0;
};

Drawn Draw(float tc, bool landscape, float indent = 8)
{
    PageBench bench({.landscape = landscape});
    Model& m = bench.model();
    SetUpNetwork(m, {1});
    m.ArrivalTime(1, 1) = tc;
    m.PrintLineNo = 4;
    m.TableFontSize = 9;
    PrintRunoffFormula(bench.printer(), indent);
    return {TextsOf(bench), m.PrintLineNo, m.TableFontSize};
}

// The row's texts in order (leads, numerators, denominators and the closing text), joined by "|".
std::string Joined(const std::vector<PageText>& texts)
{
    std::string out;
    for (const PageText& t : texts) out += (out.empty() ? "" : "|") + t.text;
    return out;
}

TEST(PrintRunoffFormula, RowsInOrder)
{
    const struct {
        float tc;
        const char* texts;  // each fraction's lead, denominator and numerator as recorded, then the closing text
    } cases[] = {
        {10, "Qo=|3.6･tc|0.8･f･A|{Ri+|3|1|R(i-1)}"},
        {20, "Qo=|3.6･tc|0.8･f･A|{|2|1|Ri+ R(i-1)+|3|2|R(i-2)+|3|1|R(i-3)}"},
        {30, "Qo=|3.6･tc|0.8･f･A|{|3|1|Ri+|3|2|R(i-1)+ R(i-2)+|9|7|R(i-3)+|9|5|R(i-4)+|9|3|R(i-5)+|9|1|R(i-6)}"},
        {60, "Qo=|3.6･tc|0.8･f･A|{|6|1|Ri+|6|2|R(i-1)+|6|3|R(i-2)+|6|4|R(i-3)+|6|5|R(i-4)+ R(i-5)+|9|8|R(i-6)+|9|7|"
             "R(i-7)|     +|9|6|R(i-8)+|9|5|R(i-9)+|9|4|R(i-10)+|9|3|R(i-11)+|9|2|R(i-12)+|9|1|R(i-13)}"},
    };
    for (const auto& c : cases) EXPECT_EQ(Joined(Draw(c.tc, false).texts), c.texts) << c.tc;
}

TEST(PrintRunoffFormula, HeightsAndLinesByOrientation)
{
    const struct {
        float tc;
        bool landscape;
        float height;
        int lastLine;  // PrintLineNo after the call, from line 4: below the formula's last line
    } cases[] = {
        {10, false, 3.0f, 5}, {30, false, 3.0f, 5}, {40, false, 3.0f, 7}, {50, false, 3.0f, 7},
        {60, false, 3.0f, 7}, {10, true, 4.0f, 6},  {40, true, 4.0f, 6},  {50, true, 4.0f, 8},
        {60, true, 4.0f, 8},
    };
    for (const auto& c : cases) {
        const Drawn d = Draw(c.tc, c.landscape);
        EXPECT_FLOAT_EQ(d.fontSize, c.height) << c.tc;
        EXPECT_EQ(d.lineNo, c.lastLine) << c.tc;
        for (const PageText& t : d.texts) EXPECT_NEAR(t.height, c.height, kMmTol) << c.tc << " " << t.text;
        // "Qo=" at the indent on line 4 (landscape: 5); the closing brace on the last line
        EXPECT_NEAR(d.texts.front().x, 25 + 8, kMmTol);
        EXPECT_NEAR(d.texts.front().bottom, 25 + 5.0 * (c.landscape ? 5 : 4), kMmTol) << c.tc;
        EXPECT_NEAR(d.texts.back().bottom, 25 + 5.0 * (c.lastLine - 1), kMmTol) << c.tc;
    }
    // the second line starts again at the indent
    const Drawn d = Draw(50, false, 22);
    const auto lead = std::find_if(d.texts.begin(), d.texts.end(), [](const PageText& t) { return t.text == "     +"; });
    ASSERT_NE(lead, d.texts.end());
    EXPECT_NEAR(lead->x, 25 + 22, kMmTol);
    EXPECT_NEAR(lead->bottom, 25 + 5.0 * 6, kMmTol);
}

// Every formula, at both indents the rain conditions page gives it, keeps inside the printable area
// and at the least legible height (the layout check of the report pages).
TEST(PrintRunoffFormula, FitsThePageAtALegibleHeight)
{
    for (const bool landscape : {false, true})
        for (const float tc : {10.0f, 20.0f, 30.0f, 40.0f, 50.0f, 60.0f})
            for (const float indent : {22.0f, 26.0f}) {
                PageBench bench({.landscape = landscape});
                Model& m = bench.model();
                SetUpNetwork(m, {1});
                m.ArrivalTime(1, 1) = tc;
                m.PrintLineNo = 4;
                PrintRunoffFormula(bench.printer(), indent);
                for (const char* check : {"outside", "small", "overlap"})
                    EXPECT_EQ(layoutcheck::RunCheck(check, bench.canvas().document()), std::vector<std::string>{})
                        << check << ": tc " << tc << (landscape ? " landscape" : " portrait") << ", indent " << indent;
            }
}

TEST(PrintRunoffFormula, OtherTimesPrintNothingAndChangeNothing)
{
    for (const float tc : {35.0f, 70.0f, 0.0f, 5.0f}) {
        const Drawn d = Draw(tc, false);
        EXPECT_TRUE(d.texts.empty()) << tc;
        EXPECT_EQ(d.lineNo, 4) << tc;
        EXPECT_FLOAT_EQ(d.fontSize, 9) << tc;
    }
}

TEST(PrintRunoffFormula, ApprovedSixtyMinutes)
{
    PageBench bench;
    Model& m = bench.model();
    SetUpNetwork(m, {1});
    m.ArrivalTime(1, 1) = 60;
    m.PrintLineNo = 3;
    PrintRunoffFormula(bench.printer(), 22);
    EXPECT_EQ(bench.approve("runoffformula_60"), "");
}

}  // namespace
}  // namespace kelvo::testing
