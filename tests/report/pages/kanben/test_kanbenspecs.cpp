// The combined infiltration facilities' section: the facility table and rcc of kind 5, the
// sub-area tables of kind 3 on site in both orientations, and the page it closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "core/model/model.h"
#include "report/pages/kanben/kanbenspecs.h"
#include "report/print/pagetable.h"
#include "tests/report/pagebench.h"

namespace kelvo::report {
namespace {

// Prints the section into a recorded document and checks its texts, its approved pages and the
// counters it leaves in the model. The order matters: Start sizes the page and resets the
// counters, a loader fills the facility rows for one kind, and then the print runs. The loaders
// store sums and products ready-made instead of calculating them with the tool, so their numbers
// must agree with each other by hand. The texts of a page are read in drawing order, with pages
// counted from 1.
std::vector<std::string> Texts(testing::PageBench& bench, int page)
{
    std::vector<std::string> out;
    for (const DrawOp& op : bench.canvas().document().pages.at(static_cast<std::size_t>(page - 1)))
        if (const auto* t = std::get_if<TextOp>(&op)) out.push_back(t->text);
    return out;
}

// Gives the page at least 21 text rows, whatever LinesPerPage holds, and starts from heading 1 and
// row 0, so that later counter values show what the section itself changed.
void Start(testing::PageBench& bench)
{
    Model& m = bench.model();
    SizePageText(m, std::max<int>(21, m.LinesPerPage));
    m.HeadingNumber = 1;
    m.PrintLineNo = 0;
}

// The totals follow from the rows: areas 0.5 + 0.25 = 0.75, Q 100 + 50 = 150, and rc times area 4
// * 0.5 + 6 * 0.25 = 3.5, which is KanbenVcr. KanbenRcc is left unset here, so the value the test
// expects has to come from the print.
void Facilities(Model& m)
{
    m.KanbenKind = 5;
    m.KanbenFacilityRows = 2;
    m.KanbenFacilityName(1) = "浸透トレンチ";
    m.KanbenFacArea(1) = 0.5;
    m.KanbenFacVolume(1) = 0.2;
    m.KanbenFacQ(1) = 100;
    m.KanbenFacRc(1) = 4.0;
    m.KanbenFacilityName(2) = "浸透ます";
    m.KanbenFacArea(2) = 0.25;
    m.KanbenFacVolume(2) = 0.3;
    m.KanbenFacQ(2) = 50;
    m.KanbenFacRc(2) = 6.0;
    m.KanbenSumArea = 0.75;
    m.KanbenSumQcs = 150;
    m.KanbenVcr = 3.5;
    m.KanbenArea = 2.0;
    m.KanbenFc = 1.167;
}

// Row 2 has quantities but no area, and the totals leave it out: basins give 0.5 * 10 = 5 without
// its 0.5 * 4 = 2, trenches give 4 + 12 = 16, together 21. KanbenRcc is 21 / 1300 * 1000 = 16.154.
// Change a row and these stored totals must change with it.
void SubAreas(Model& m, int16_t fcFormula)
{
    m.KanbenKind = 3;
    m.KanbenSite = 1;
    m.KanbenFacilityRows = 3;
    m.FcFormula = fcFormula;
    m.KanbenCoefF = 0.9f;
    const char* names[] = {"住宅地", "未利用地", "道路"};
    const double area[] = {1000, 0, 300}, basinQ[] = {0.5, 0.5, 0}, basinN[] = {10, 4, 0}, trenchQ[] = {0.2, 0, 0.3},
                 trenchN[] = {20, 0, 40};
    for (int i = 1; i <= 3; ++i) {
        m.KanbenFacilityName(i) = names[i - 1];
        m.KanbenFacArea(i) = area[i - 1];
        m.KanbenSubBasinQ(i) = basinQ[i - 1];
        m.KanbenSubBasinN(i) = basinN[i - 1];
        m.KanbenSubTrenchQ(i) = trenchQ[i - 1];
        m.KanbenSubTrenchN(i) = trenchN[i - 1];
        m.KanbenSubBasinQN(i) = basinQ[i - 1] * basinN[i - 1];
        m.KanbenSubTrenchQN(i) = trenchQ[i - 1] * trenchN[i - 1];
        m.KanbenSubQN(i) = m.KanbenSubBasinQN(i) + m.KanbenSubTrenchQN(i);
    }
    m.KanbenA1Infil = 1300;
    m.KanbenSumArea = 1300;
    m.KanbenQNBasinsSum = 5;
    m.KanbenQNTrenchSum = 16;
    m.KanbenRm = 21;
    m.KanbenVcr = 21;
    m.KanbenRcc = 16.154;
    m.KanbenArea = 2.0;
    m.KanbenFc = 1.050;
}

TEST(CombinedInfilSpecs, FacilitiesWithRccAndTheClosedPage)
{
    testing::PageBench bench;
    Start(bench);
    Facilities(bench.model());
    PrintCombinedInfilSpecs(bench.printer(), kSpecsFacilities);
    EXPECT_EQ(bench.approve("kanbenspecs_facilities"), "");
    const Model& m = bench.model();
    EXPECT_DOUBLE_EQ(m.KanbenRcc, 4.667);  // 3.5 / 0.75 to 0.001
    // Start left row 0 and heading 1; the section uses up one heading number, opens page 2 and
    // leaves the row counter at -1.
    EXPECT_EQ(m.PrintLineNo, -1);
    EXPECT_EQ(m.HeadingNumber, 2);
    EXPECT_EQ(bench.canvas().pageCount(), 2);
    const auto texts = Texts(bench, 1);
    // rc･Ai of each row, and the sums of columns 2, 4 and 6 under their names, each whole in its cell
    for (const char* s : {"    2.000", "    1.500", "Σ(Ai)", "    0.750", "Σ(L)", "  150.000", "Σ(rc･Ai)", "    3.500"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), s), texts.end()) << s;
}

struct SubAreaCase {
    const char* page;
    bool landscape;
    int16_t fcFormula;
    int nameCount;  // the name of a shown row: once per table
};

class CombinedSubAreas : public ::testing::TestWithParam<SubAreaCase> {};

TEST_P(CombinedSubAreas, TablesAsApproved)
{
    const SubAreaCase& c = GetParam();
    testing::PageBench bench({.landscape = c.landscape});
    Start(bench);
    SubAreas(bench.model(), c.fcFormula);
    PrintCombinedInfilSpecs(bench.printer(), kSpecsSubAreas);
    EXPECT_EQ(bench.approve(c.page), "");
    const auto texts = Texts(bench, 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "住宅地"), c.nameCount);
    // a row without an area stays empty in every table
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "未利用地"), 0);
    const bool ftLine = std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return t.find("ft :流出率") != std::string::npos; });
    EXPECT_EQ(ftLine, c.fcFormula == 1);
}

// Portrait splits the columns over two tables, so a sub-area's name appears twice; landscape holds
// them in one. The landscape case also covers formula 1, the one that prints the ft line.
INSTANTIATE_TEST_SUITE_P(Orientations, CombinedSubAreas,
                         ::testing::Values(SubAreaCase{"kanbenspecs_subareas", false, 0, 2},
                                           SubAreaCase{"kanbenspecs_subareas_landscape", true, 1, 1}));

TEST(CombinedInfilSpecs, OtherKindsPrintNothing)
{
    testing::PageBench bench;
    Start(bench);
    SubAreas(bench.model(), 0);
    // SubAreas sets site 1, so this must come after it. A section that prints nothing must not use
    // up a heading number either, or the next heading would skip one.
    bench.model().KanbenSite = 2;
    PrintCombinedInfilSpecs(bench.printer(), kSpecsSubAreas);
    PrintCombinedInfilSpecs(bench.printer(), 1);
    EXPECT_TRUE(Texts(bench, 1).empty());
    EXPECT_EQ(bench.model().HeadingNumber, 1);
}

}  // namespace
}  // namespace kelvo::report
