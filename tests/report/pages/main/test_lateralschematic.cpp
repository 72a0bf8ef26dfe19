// The lateral-overflow pond sketch: the cross-section from the sketch's origin, the dotted water
// levels, the overflow arrow, the names (every one at the sketch's 3 mm, clear of the lines), the outlet line (blue, thick) into the channel or away from
// it by LatRiverInfluence, the five lines it takes, and the approved recording.
#include "report/pages/main/lateralschematic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/report/layoutcheck/layoutcheck.h"
#include "tests/report/pages/main/pagefixture.h"

namespace kelvo::testing {
namespace {

using report::DrawLateralSchematic;

constexpr double kMmTol = 0.01;
constexpr double kTwipsPerMm = 56.7;

// The sketch drawn on line 6 of the page bench (origin x 25 + 10 = 35 mm, y 25 + 30 = 55 mm).
PageBench& Drawn(PageBench& bench, int16_t influence)
{
    Model& m = bench.model();
    SetUpNetwork(m, {1});
    m.LatRiverInfluence(1, 1) = influence;
    m.PrintLineNo = 6;
    DrawLateralSchematic(bench.printer());
    return bench;
}

// The line ops in mm from the sketch's origin.
struct Seg {
    double x1, y1, x2, y2;
    report::PenStyle style;
    report::Rgb pen;
};
std::vector<Seg> Segments(const PageBench& bench)
{
    std::vector<Seg> out;
    for (const report::ShapeOp& s : ShapesOf(bench))
        if (s.kind == report::ShapeOp::Line)
            out.push_back({s.coords[0] / kTwipsPerMm - 35, s.coords[1] / kTwipsPerMm - 55, s.coords[2] / kTwipsPerMm - 35,
                           s.coords[3] / kTwipsPerMm - 55, s.penStyle, s.pen});
    return out;
}

bool HasSegment(const std::vector<Seg>& segs, double x1, double y1, double x2, double y2)
{
    for (const Seg& s : segs)
        if (std::abs(s.x1 - x1) < kMmTol && std::abs(s.y1 - y1) < kMmTol && std::abs(s.x2 - x2) < kMmTol &&
            std::abs(s.y2 - y2) < kMmTol)
            return true;
    return false;
}

TEST(DrawLateralSchematic, SectionLevelsArrowAndNames)
{
    PageBench bench;
    Drawn(bench, kYesCode);
    const std::vector<Seg> segs = Segments(bench);
    const double section[][2] = {{0, 0}, {5, 0}, {10, 17}, {25, 17}, {30, 5}, {40, 5}, {45, 20}, {55, 20}, {65, 0}, {70, 0}};
    for (std::size_t i = 1; i < std::size(section); ++i)
        EXPECT_TRUE(HasSegment(segs, section[i - 1][0], section[i - 1][1], section[i][0], section[i][1])) << i;
    for (const auto& l : {std::array<double, 4>{7, 5, 30, 5}, std::array<double, 4>{40, 4, 63, 4}}) {
        const auto it = std::find_if(segs.begin(), segs.end(), [&](const Seg& s) {
            return std::abs(s.x1 - l[0]) < kMmTol && std::abs(s.y1 - l[1]) < kMmTol && std::abs(s.x2 - l[2]) < kMmTol;
        });
        ASSERT_NE(it, segs.end()) << l[0];
        EXPECT_EQ(it->style, report::PenStyle::Dot) << l[0];
    }
    EXPECT_TRUE(HasSegment(segs, 32, 2, 38, 2));
    EXPECT_TRUE(HasSegment(segs, 32, 2, 33, 1));
    EXPECT_TRUE(HasSegment(segs, 32, 2, 33, 3));
    const struct {
        const char* text;
        double x, y;
    } names[] = {{"河道", 47, 14}, {"堰", 34, 8}, {"遊水池", 13, 12}, {"HWL", -1, -1}};
    for (const auto& n : names) {
        const PageText t = FindText(bench, n.text);
        ASSERT_EQ(t.text, n.text);
        if (n.x < 0) {
            // the level mark's name at the sketch's size, under the HWL line right of the mark
            EXPECT_NEAR(t.height, 3.0, kMmTol);
            EXPECT_GT(t.bottom - 55 - t.height, 5.0);
            continue;
        }
        EXPECT_NEAR(t.x - 35, n.x, kMmTol) << n.text;
        EXPECT_NEAR(t.bottom - 55, n.y, kMmTol) << n.text;
        EXPECT_NEAR(t.height, 3.0, kMmTol) << n.text;
    }
    EXPECT_EQ(bench.model().PrintLineNo, 11);
    for (const char* check : {"overlap", "crossed", "small"})
        EXPECT_EQ(layoutcheck::RunCheck(check, bench.canvas().document()), std::vector<std::string>{}) << check;
}

TEST(DrawLateralSchematic, OutletLineByRiverInfluence)
{
    const struct {
        int16_t influence;
        double x1, y1, x2, y2;  // the blue line
        double labelX, labelY;
    } cases[] = {
        {1, 25, 16.5, 45, 19.5, 28, 22},    // into the channel
        {2, 10, 17, 0, 19.5, -2.5, 17},     // away from it
        {0, 10, 17, 0, 19.5, -2.5, 17},     // not set
    };
    for (const auto& c : cases) {
        PageBench bench;
        Drawn(bench, c.influence);
        const std::vector<Seg> segs = Segments(bench);
        std::vector<Seg> blue;
        for (const Seg& s : segs)
            if (s.pen == report::PaletteColor(1)) blue.push_back(s);
        ASSERT_EQ(blue.size(), 1u) << c.influence;
        EXPECT_NEAR(blue[0].x1, c.x1, kMmTol);
        EXPECT_NEAR(blue[0].y1, c.y1, kMmTol);
        EXPECT_NEAR(blue[0].x2, c.x2, kMmTol);
        EXPECT_NEAR(blue[0].y2, c.y2, kMmTol);
        const PageText t = FindText(bench, "放流施設");
        EXPECT_NEAR(t.x - 35, c.labelX, kMmTol) << c.influence;
        EXPECT_NEAR(t.bottom - 55, c.labelY, kMmTol) << c.influence;
    }
}

TEST(DrawLateralSchematic, Approved)
{
    PageBench bench;
    Drawn(bench, kYesCode);
    EXPECT_EQ(bench.approve("lateralschematic"), "");
}

}  // namespace
}  // namespace kelvo::testing
