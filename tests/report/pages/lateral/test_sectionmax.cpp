// The largest level per channel section: the numbering by start-section mode, the underlined row
// of the weir's downstream end, the page check before the heading, and the approved recording.
#include "report/pages/lateral/sectionmax.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/report/pages/lateral/lateralpagefixture.h"

namespace kelvo::testing {
namespace {

using report::PrintLateralSectionMax;

TEST(SectionMax, NumberingByModeAndUnderlinedWeirEnd)
{
    struct Case {
        float mode;
        int weirEnd;
        std::string firstNo, underlinedNo;
    };
    for (const Case& c : {Case{1, 1, "0", "0"}, Case{2, 3, "1", "3"}}) {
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
        // every cell of the weir end's row underlined, no other
        const std::vector<std::string> under = UnderlinedTexts(bench);
        ASSERT_EQ(under.size(), 4u);
        EXPECT_EQ(under[0], c.underlinedNo);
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
