// The largest level per channel section: the numbering by start-section mode, the underlined row
// of the weir's downstream end, the page check before the heading, and the approved recording.
#include "report/pages/lateral/sectionmax.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/report/pages/lateral/lateralpagefixture.h"

namespace kelvo::testing {
namespace {

using report::PrintLateralSectionMax;

// Whether a text of page 1 reads `text`, blanks trimmed.
bool HasText(const PageBench& bench, const std::string& text)
{
    for (const PageText& t : TextsOf(bench))
        if (Trimmed(t.text) == text) return true;
    return false;
}

// The rows of the channel conditions table, numbered as it numbers them: a reach divided between
// its two end sections (mode 1) lists no row for its start section, which stands at the weir's
// downstream end (point 2), so no section "0"; an irregular reach (mode 2) lists every point.
TEST(SectionMax, NumberingByModeAndUnderlinedWeirEnd)
{
    struct Case {
        float mode;
        int weirEnd;
        std::string firstNo, underlinedNo, firstDistance;
    };
    for (const Case& c : {Case{1, 2, "1", "1", "10.000"}, Case{2, 3, "1", "3", "0.000"}}) {
        PageBench bench;
        Model& m = bench.model();
        SetUpLateralPond(m, {.points = 5});
        m.WidthChangeRule(1, 1, 1) = c.mode;
        m.WeirDownPoint(1, 1) = static_cast<int16_t>(c.weirEnd);
        m.PrintLineNo = 5;
        PrintLateralSectionMax(bench.printer());
        EXPECT_EQ(FindText(bench, "    (2)河道各断面の計算最大水位").bottom, m.PrintTopMm + 5 * 7.0);
        const std::vector<PageText> texts = TextsOf(bench);
        std::vector<std::string> numbers;
        for (const PageText& t : texts)
            if (t.text.size() <= 2 && !t.text.empty() && std::isdigit(static_cast<unsigned char>(t.text[0])))
                numbers.push_back(t.text);
        ASSERT_FALSE(numbers.empty());
        EXPECT_EQ(numbers.front(), c.firstNo);
        EXPECT_TRUE(HasText(bench, c.firstDistance)) << c.firstDistance;
        // every cell of the weir end's row underlined, no other
        const std::vector<std::string> under = UnderlinedTexts(bench);
        ASSERT_EQ(under.size(), 4u);
        EXPECT_EQ(under[0], c.underlinedNo);
    }
}

// The largest levels print at the routing table's decimals (LevelDecimals), from the level as
// computed: a level of 101.5963364 m is 101.596336 at six decimals, not the single's seven
// significant digits 101.596300.
TEST(SectionMax, LevelsAtTheTablesDecimalsFromTheComputedValue)
{
    struct Case {
        int16_t decimals;
        const char* printed;
    };
    for (const Case& c : {Case{3, "101.596"}, Case{6, "101.596336"}, Case{4, "101.5963"}}) {
        PageBench bench;
        Model& m = bench.model();
        SetUpLateralPond(m, {.points = 3});
        m.LevelFormat = "###0.000000";  // the results' own mask is not the tables'
        m.LevelDecimals = c.decimals;
        m.WidthChangeRule(1, 1, 1) = 2;
        m.PointLevelMax(1, 1, 1) = 101.5963364f;
        PrintLateralSectionMax(bench.printer());
        EXPECT_TRUE(HasText(bench, c.printed)) << c.printed;
    }
}

// Fewer than 15 lines left: the heading goes to line 0 of the next page.
TEST(SectionMax, HeadingOnANewPageWhenTheBlockDoesNotFit)
{
    PageBench bench;
    Model& m = bench.model();
    SetUpLateralPond(m, {.points = 5});
    m.PrintLineNo = static_cast<int16_t>(m.LinesPerPage - 14);
    PrintLateralSectionMax(bench.printer());
    EXPECT_EQ(FindText(bench, "    (2)河道各断面の計算最大水位", 2).bottom, m.PrintTopMm);
}

TEST(SectionMax, ApprovedRecording)
{
    PageBench bench;
    SetUpLateralPond(bench.model(), {.points = 70});
    bench.model().PrintLineNo = 30;
    PrintLateralSectionMax(bench.printer());
    EXPECT_EQ(bench.approve("lateralsectionmax"), "");
}

}  // namespace
}  // namespace kelvo::testing
