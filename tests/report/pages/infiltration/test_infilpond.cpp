// The infiltration pond's page: the recorded blocks, the lines of the notes with and without the Qd
// text, the title of a tenth facility, the Cw masks, and every facility's own correction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/pages/infiltration/alphabetatext.h"
#include "report/pages/infiltration/infilpondpage.h"
#include "tests/report/pages/infiltration/infilpages2fixture.h"

namespace kelvo::testing {
namespace {

using namespace report;

constexpr double kMmTol = 0.05;

TEST(InfilPondPage, RecordedBlocks)
{
    struct Case {
        const char* name;
        void (*draw)(PageBench&);
    };
    const Case cases[] = {
        {"infilpond_facility", [](PageBench& b) { Facility2(b, PrintInfilPondPage, 3); }},
        {"infilpond_sheet_zoom1", [](PageBench& b) { Facility2(b, PrintInfilPondPage, 0, 0); }},
        {"infilpond_unit", [](PageBench& b) { Unit2(b, PrintInfilPondPage, 5, 1); }},
    };
    for (const Case& c : cases) {
        PageBench bench;
        c.draw(bench);
        EXPECT_EQ(ApproveTexts(bench, c.name), "") << c.name;
    }
}

TEST(InfilPondPage, TheNotesFollowTheQdLines)
{
    {
        PageBench bench;  // the sheet's sketch at (5, 5) mm: no Qd, notes on lines 31 and 33
        const InfilPageArgs a = Facility2(bench, PrintInfilPondPage, 0, 0);
        EXPECT_NEAR(a.x, 5, kMmTol);
        EXPECT_NEAR(Find2(bench, "※付加水圧あり(H>D)").bottom, 5 + 31, kMmTol);
        EXPECT_NEAR(Find2(bench, "  次の補正係数βをかけて求める｡(h=H-D)").bottom, 5 + 33, kMmTol);
        EXPECT_FALSE(Has2(bench, "Qd="));
        EXPECT_TRUE(Has2(bench, "設計浸透量Q(m /s)=ko×(0.014×H+1.287)×Cw×Cm×S1/3600"));
    }
    PageBench bench;  // facility 3 at (25, 30): a Qd text of two lines, 31 and 33, notes 35, 37
    Facility2(bench, PrintInfilPondPage, 3);
    EXPECT_NEAR(Find2(bench, "H=Dの浸透量Qd=").bottom, 30 + 31, kMmTol);
    EXPECT_NEAR(Find2(bench, " =0.003").bottom, 30 + 33, kMmTol);
    EXPECT_NEAR(Find2(bench, "※付加水圧あり(H>D)").bottom, 30 + 35, kMmTol);
    EXPECT_NEAR(Find2(bench, "  次の補正係数βをかけて求める｡(h=H-D)").bottom, 30 + 37, kMmTol);
    // the facility's own β (bottom, its depth and width), from line 39, 2 mm right of the origin
    PageProcedures::AlphaBetaArgs own;
    own.facilityCode = kCorrPond, own.layout = 2, own.form = 2, own.dim1 = 1.0f, own.dim2 = 20, own.symbol = 1,
    own.headFlag = 1;
    const std::string text = AlphaBetaText(own);
    ASSERT_FALSE(text.empty());
    const Printed2 beta = Find2(bench, text.substr(0, text.find('@')));
    EXPECT_NEAR(beta.bottom, 30 + 39, kMmTol);
    EXPECT_NEAR(beta.x, 25 + 2, kMmTol);
}

TEST(InfilPondPage, ATenthFacilitysTitleAndTheMasksOfCw)
{
    PageBench bench;
    std::vector<InfilFacility> f(10, Facilities2()[2]);
    f[9].cw = 1.0f, f[9].cm = 1.0f;
    InfilPond(bench.model(), f);
    InfilPageArgs a{.x = 25, .y = 30, .height = 2, .item = 10};
    PrintInfilPondPage(bench.printer(), a);
    EXPECT_TRUE(Has2(bench, "No1-10段目 浸透池(敷高=施設上面になるように自動セット)"));
    EXPECT_TRUE(Has2(bench, "=ko×(0.014×H+1.287)×1.0×1.0×S1/3600"));
    PageBench unit;
    Unit2(unit, PrintInfilPondPage, 5, 1);
    EXPECT_TRUE(Has2(unit, "単位設計浸透量Qo(m /hr/㎡)=ko×(0.014×H+1.287)×0.900×1.000"));
    EXPECT_NEAR(Find2(unit, "浸透池(底面浸透の場合)").bottom, 30 + 25, kMmTol);
    EXPECT_FALSE(Has2(unit, "敷高"));
}

TEST(InfilPondPage, TheToolsSketchAtZoomThree)
{
    PageBench bench;
    const InfilPageArgs a = Unit2(bench, PrintInfilPondPage, 5, 1, 0, 3);
    EXPECT_NEAR(a.x, 15, kMmTol);
    EXPECT_NEAR(a.y, 15, kMmTol);
    EXPECT_EQ(a.height, 4);
    EXPECT_TRUE(Has2(bench, "×Cw×Cm"));
    EXPECT_FALSE(Has2(bench, "浸透池(底面浸透の場合)"));
}

}  // namespace
}  // namespace kelvo::testing
