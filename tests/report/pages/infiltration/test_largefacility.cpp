// The large storage-infiltration facility's page: the recorded blocks, the rows the width chooses
// and their notes, a width outside the table, the rows' two pieces, the scale's pitch, every
// facility's own correction, and the position as entered whatever the routing order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/vb/cp932.h"
#include "report/pages/infiltration/alphabetatext.h"
#include "report/pages/infiltration/largefacilitypage.h"
#include "tests/report/pages/infiltration/infilpages2fixture.h"

namespace kelvo::testing {
namespace {

using namespace report;

constexpr double kMmTol = 0.05;

TEST(LargeFacilityPage, RecordedBlocks)
{
    struct Case {
        const char* name;
        void (*draw)(PageBench&);
    };
    const Case cases[] = {
        {"largefacility_facility_both", [](PageBench& b) { Facility2(b, PrintLargeFacilityPage, 2); }},
        {"largefacility_sheet_zoom1", [](PageBench& b) { Facility2(b, PrintLargeFacilityPage, 0, 0); }},
        {"largefacility_unit_bottom", [](PageBench& b) { Unit2(b, PrintLargeFacilityPage, 4, 2, 25, 2); }},
    };
    for (const Case& c : cases) {
        PageBench bench;
        c.draw(bench);
        EXPECT_EQ(ApproveTexts(bench, c.name), "") << c.name;
    }
}

TEST(LargeFacilityPage, TheWidthChoosesItsRowsOrTheTwoAroundIt)
{
    const struct {
        float w;
        std::vector<int> rows;
    } cases[] = {{5, {5}},          {7.5f, {5, 10}},   {10, {10}},   {15, {10, 20}}, {20, {20}},
                 {29.9f, {20, 30}}, {30, {30}},        {35, {30, 40}}, {40, {40}},   {45, {40, 50}},
                 {50, {50}},        {4.999f, {}},      {3, {}},      {50.001f, {}},  {60, {}}};
    for (const auto& c : cases) EXPECT_EQ(LargeFacilityRows(c.w), c.rows) << c.w;
}

// The facility 2 of the fixture pond with width w.
void WithWidth(PageBench& bench, float w)
{
    std::vector<InfilFacility> f = Facilities2();
    f[1].w = w;
    InfilPond(bench.model(), f);
    InfilPageArgs a{.x = 25, .y = 30, .height = 2, .item = 2};
    PrintLargeFacilityPage(bench.printer(), a);
}

TEST(LargeFacilityPage, TheNotesFollowTheWidth)
{
    const struct {
        float w;
        int rows;
        bool between, outside;
    } cases[] = {{7.5f, 2, true, false}, {10, 1, false, false}, {50, 1, false, false},
                 {3, 0, false, true},    {60, 0, false, true}};
    for (const auto& c : cases) {
        PageBench bench;
        WithWidth(bench, c.w);
        EXPECT_EQ(Count2(bench, "  W(m)="), c.rows) << c.w;
        EXPECT_EQ(Has2(bench, "※1 Wのポイント間は両ポイントの按分"), c.between) << c.w;
        EXPECT_EQ(Has2(bench, "※1 Wが係数表の範囲(5≦W(m)≦50)外のため算定式はありません"), c.outside) << c.w;
        const bool note = c.between || c.outside;
        EXPECT_EQ(Has2(bench, "※2 付加水圧あり(H>D)の場合は､"), note) << c.w;
        EXPECT_EQ(Has2(bench, "※ 付加水圧あり(H>D)の場合は､"), !note) << c.w;
    }
}

TEST(LargeFacilityPage, ARowIsTwoPiecesTheSecondAfterTheFirstsBytes)
{
    PageBench bench;
    WithWidth(bench, 7.5f);
    const Printed2 first = Find2(bench, "  W(m)=5  Q=ko×{8.83χ");
    const Printed2 second = Find2(bench, "×H + 7.03}×120.000×0.9×1.0/3600");
    ASSERT_FALSE(first.text.empty());
    ASSERT_FALSE(second.text.empty());
    EXPECT_NEAR(second.bottom, first.bottom, kMmTol);
    // the byte count as millimetres, less 13 quarters of the text height (2 mm × 0.9)
    EXPECT_NEAR(second.x, first.x + AnsiLenB("  W(m)=5  Q=ko×{8.83χ^^-0.461 ") - 13 * 2.0 / 4, kMmTol);
    EXPECT_TRUE(Has2(bench, "Qd="));
}

TEST(LargeFacilityPage, TheMainReportsRowsStandTwoUnitsApartAndFollowTheTextsWidth)
{
    // the main report's outlet pages: a drawing unit of 1.5 mm, text 3 mm × 0.9; the rows stand
    // 2 units (3 mm) apart, and the second piece follows the first's bytes at 1.35 mm each
    PageBench bench;
    InfilPond(bench.model(), Facilities2());
    InfilPageArgs a{.mode = kInfilFacilityMode, .scale = 1.5f, .x = 25, .y = 30, .height = 2.7f, .item = 2};
    PrintLargeFacilityPage(bench.printer(), a);
    const Printed2 row5 = Find2(bench, "  W(m)=5  Q=ko×{8.83χ"), row10 = Find2(bench, "  W(m)=10 Q=ko×{7.88χ");
    ASSERT_FALSE(row5.text.empty());
    ASSERT_FALSE(row10.text.empty());
    EXPECT_NEAR(row10.bottom - row5.bottom, 3, kMmTol);
    const Printed2 second = Find2(bench, "×H + 7.03}×120.000×0.9×1.0/3600");
    ASSERT_FALSE(second.text.empty());
    EXPECT_NEAR(second.x, row5.x + AnsiLenB("  W(m)=5  Q=ko×{8.83χ^^-0.461 ") * 1.35 - 13 * 2.7 / 4, kMmTol);
}

TEST(LargeFacilityPage, TheSheetSketchAtZoomTwoSpacesItsRowsFourMillimetres)
{
    PageBench bench;
    InfilPond(bench.model(), Facilities2());
    InfilPageArgs a{.scale = 2};
    PrintLargeFacilityPage(bench.printer(), a);
    EXPECT_EQ(a.height, 3);
    const Printed2 row5 = Find2(bench, "  W(m)=5  Q=ko×{1.94χ"), row10 = Find2(bench, "  W(m)=10 Q=ko×{2.29χ");
    EXPECT_NEAR(row10.bottom - row5.bottom, 4, kMmTol);
    const Printed2 second = Find2(bench, "×H +51.16}×L×Cw×Cm/3600");
    const Printed2 first40 = Find2(bench, "  W(m)=40 Q=ko×{1.96χ");
    EXPECT_NEAR(second.x, first40.x + AnsiLenB("  W(m)=40 Q=ko×{1.96χ^^-0.554 ") + 7.5, kMmTol);
    EXPECT_EQ(Count2(bench, "  W(m)="), 12);
    EXPECT_EQ(Find2(bench, "大型貯留浸透施設の入力項目(適用範囲：設計水頭≦5m)").colour, PaletteColor(kInfilLabelColour));
}

TEST(LargeFacilityPage, EveryFacilityPrintsTheCorrectionOfItsOwnDimensions)
{
    PageBench bench;
    std::vector<InfilFacility> f = Facilities2();
    f[0] = f[1];  // facility 1 and 2 both large facilities
    f[1].w = 10, f[1].position = 3;
    InfilPond(bench.model(), f);
    InfilPageArgs a{.x = 25, .y = 30, .height = 2, .item = 2};
    PrintLargeFacilityPage(bench.printer(), a);
    PageProcedures::AlphaBetaArgs own;
    own.facilityCode = kCorrLarge, own.layout = 3, own.form = 2, own.dim1 = 3, own.dim2 = 10, own.dim3 = 120,
    own.symbol = 1, own.headFlag = 1;
    const std::string text = AlphaBetaText(own);
    ASSERT_FALSE(text.empty());
    EXPECT_TRUE(Has2(bench, text.substr(0, text.find('@'))));
}

TEST(LargeFacilityPage, ThePageShowsThePositionOfItsReportSlotNotTheRoutingSlotsAfterReordering)
{
    // the routing copy is reordered by level after the report copy is taken: its slot 2 then holds
    // another facility, whose position the page must not print (nor the entered table's, which the
    // automatic calculation may hold in another order)
    const struct {
        int entered, routed;
        const char* text;
    } cases[] = {{1, 2, "側面･底面浸透"}, {2, 1, "底面浸透"}, {3, 2, "側面浸透"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entered);
        PageBench bench;
        std::vector<InfilFacility> f = Facilities2();
        f[1].position = c.entered;
        InfilPond(bench.model(), f);
        bench.model().OutletInfilPos(1, 1, 2, 1) = bench.model().OutletRtInfilPos(1, 1, 2, 1) = c.routed;
        InfilPageArgs a{.x = 25, .y = 30, .height = 2, .item = 2};
        PrintLargeFacilityPage(bench.printer(), a);
        int named = 0;
        for (const Printed2& t : Texts2(bench)) named += t.text == c.text;
        EXPECT_EQ(named, 1);
        PageProcedures::AlphaBetaArgs own;
        own.facilityCode = kCorrLarge, own.layout = c.entered, own.form = 2, own.dim1 = 3, own.dim2 = 7.5f,
        own.dim3 = 120, own.symbol = 1, own.headFlag = 1;
        const std::string beta = AlphaBetaText(own);
        ASSERT_FALSE(beta.empty());
        EXPECT_TRUE(Has2(bench, beta.substr(0, beta.find('@'))));
    }
}

}  // namespace
}  // namespace kelvo::testing
