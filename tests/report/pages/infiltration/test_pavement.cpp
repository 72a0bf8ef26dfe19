// The permeable pavement's page: the recorded blocks, the label form's origins and heights, and
// the last line of the report's block.
#include <gtest/gtest.h>

#include "report/pages/infiltration/pavementpage.h"
#include "tests/report/pages/infiltration/infilpages2fixture.h"

namespace kelvo::testing {
namespace {

using namespace report;

constexpr double kMmTol = 0.05;

TEST(PavementPage, RecordedBlocks)
{
    // The drawing is a plain function pointer, so a case's lambda cannot capture anything and must
    // take all it needs from the bench.
    struct Case {
        const char* name;
        void (*draw)(PageBench&);
    };
    const Case cases[] = {
        {"pavement_unit", [](PageBench& b) { Unit2(b, PrintPavementPage, 6, 1, 25, 2); }},
        {"pavement_screen", [](PageBench& b) { Unit2(b, PrintPavementPage, 6, 1, 0); }},
    };
    for (const Case& c : cases) {
        // A new bench for each case keeps one drawing's texts out of the next one's recording.
        PageBench bench;
        c.draw(bench);
        EXPECT_EQ(ApproveTexts(bench, c.name), "") << c.name;
    }
}

TEST(PavementPage, TheLabelFormsOriginAndHeightFollowTheZoom)
{
    // The origin is (10, 5) mm times the zoom and the text height is the zoom plus 1: zoom 3 gives
    // (30, 15) and 4.
    const struct {
        float zoom, x, y, h;
    } cases[] = {{1, 10, 5, 2}, {2, 20, 10, 3}, {3, 30, 15, 4}};
    for (const auto& c : cases) {
        PageBench bench;
        // Only x 0 and the zoom go in here; the origin and height checked below are read from the
        // arguments handed back.
        const InfilPageArgs a = Unit2(bench, PrintPavementPage, 6, 1, 0, c.zoom);
        EXPECT_NEAR(a.x, c.x, kMmTol) << c.zoom;
        EXPECT_NEAR(a.y, c.y, kMmTol) << c.zoom;
        EXPECT_EQ(a.height, c.h) << c.zoom;
        EXPECT_TRUE(Has2(bench, "=ko×(0.014×H+1.287)×Cw×Cm")) << c.zoom;
        EXPECT_FALSE(Has2(bench, "透水性舗装@")) << c.zoom;
    }
}

TEST(PavementPage, TheReportsLastLineStandsTwentyFourUnitsBelowTheOrigin)
{
    PageBench bench;
    const InfilPageArgs a = Unit2(bench, PrintPavementPage, 6, 1, 25, 2);
    EXPECT_EQ(a.x, 25);
    // The search text holds 0.900 and 1.000 where the label form keeps Cw and Cm, so finding it
    // also shows that the values were substituted.
    const Printed2 last = Find2(bench, "=ko×(0.014×H+1.287)×0.900×1.000");
    // With a unit of 2 mm and the origin at 30 mm, 24 units put this line at 78 mm; the void
    // ratio's line, at 18 units, stands at 66 mm.
    EXPECT_NEAR(last.bottom, 30 + 48, kMmTol);
    EXPECT_NEAR(Find2(bench, "透水性舗装の平均的な空隙率=20.0(%)").bottom, 30 + 36, kMmTol);
    EXPECT_TRUE(Has2(bench, "0.050(m)"));
    EXPECT_TRUE(Has2(bench, "0.300(m)"));
}

}  // namespace
}  // namespace kelvo::testing
