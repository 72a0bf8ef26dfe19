// The static network picture: the collector rules under the ponds (by pond number, as the network
// lays its ponds out), a neighbour that does not exist drawing nothing, the lateral-overflow
// section's base level and labels, and the recorded picture and frames of five networks against
// their approved texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "anim/animpicture.h"
#include "tests/anim/test_animpicture_scene.h"
#include "tests/report/approvedtext.h"

namespace kelvo::anim {
namespace {

using report::ShapeOp;
using report::TextOp;
using testing::AnimScene;
using testing::PondShape;

std::vector<ShapeOp> Lines(const std::vector<report::DrawOp>& page)
{
    std::vector<ShapeOp> out;
    for (const auto& op : page)
        if (const auto* s = std::get_if<ShapeOp>(&op); s && s->kind == ShapeOp::Line) out.push_back(*s);
    return out;
}

bool HasLine(const std::vector<report::DrawOp>& page, double x1, double y1, double x2, double y2)
{
    const std::vector<double> want{x1, y1, x2, y2};
    for (const ShapeOp& s : Lines(page))
        if (s.coords == want) return true;
    return false;
}

// The x where the level lines of the page that start at (x, y) end (a point is no line).
std::vector<double> FloorEnds(const std::vector<report::DrawOp>& page, double x, double y)
{
    std::vector<double> ends;
    for (const ShapeOp& s : Lines(page))
        if (s.coords[0] == x && s.coords[1] == y && s.coords[3] == y && s.coords[2] != x) ends.push_back(s.coords[2]);
    return ends;
}

bool HasText(const std::vector<report::DrawOp>& page, const std::string& text)
{
    for (const auto& op : page)
        if (const auto* t = std::get_if<TextOp>(&op); t && t->text == text) return true;
    return false;
}

TEST(AnimPicture, TheCollectorFloorTestsCountSlotsByPondNumber)
{
    AnimScene scene(AnimScene::Singles({5, 5}));
    // pond: slot 5, 6, 4, 7, 3; to the right only pond 3 (slot 4) finds the centre within 5 - P slots
    const int right[] = {0, 0, 0, 1, 0, 0};
    const int left[] = {0, 0, 1, 1, 1, 0};
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(HORYUR2(scene.m, scene.d, 1, p), right[p]) << p;
        EXPECT_EQ(HORYUL2(scene.m, scene.d, 1, p), left[p]) << p;
    }
    // a pond that is not drawn finds nothing
    scene.d.pondDrawFlag.set(1, 3, 2);
    EXPECT_EQ(HORYUR2(scene.m, scene.d, 1, 3), 0);
}

TEST(AnimPicture, TwoStagesOfThreePondsConnectTheirPondsByNumber)
{
    AnimScene scene(AnimScene::Singles({3, 3}));
    const auto doc = scene.record({});
    const auto& page = doc.pages.at(0);
    const double gap = scene.l.pondGap, U = scene.l.pondBoxSize;
    const PondBox p1 = AnimPondBox(scene.m, scene.l, 1, 1), p2 = AnimPondBox(scene.m, scene.l, 1, 2);
    const PondBox p3 = AnimPondBox(scene.m, scene.l, 1, 3);
    // pond 2 (slot 6) runs its ceiling towards pond 1 by -(U + gap) + 80
    const double y1 = p2.B + p2.U3 - 80;
    EXPECT_TRUE(HasLine(page, p2.C - 40, y1, p2.C - 40 - (U + gap) + 80, y1));
    // pond 1 (slot 5) carries its pipe walls on 150 below the floor
    EXPECT_TRUE(HasLine(page, p1.C - 40, p1.B + p1.U3, p1.C - 40, p1.B + p1.U3 + 150));
    EXPECT_TRUE(HasLine(page, p1.C + 40, p1.B + p1.U3, p1.C + 40, p1.B + p1.U3 + 150));
    // pond 3 (slot 4) draws no segment (there is no pond 4) and no floor; its left wall goes down
    // to the floor, slot 3 being empty
    const double f3 = p3.B + p3.U3;
    EXPECT_FALSE(HasLine(page, p3.C + 40, f3 - 80, p3.C + 40 + U + gap - 80, f3 - 80));
    EXPECT_EQ(FloorEnds(page, p3.C - 40, f3), std::vector<double>{p3.C + 40})
        << "only the floor under its own pipe: no floor with a run found for another pond";
    EXPECT_TRUE(HasLine(page, p3.C - 40, p3.B, p3.C - 40, f3));
}

TEST(AnimPicture, ARightPondWhoseNeighbourIsOutsideTheSpanDrawsNoFloor)
{
    // pond 1 has no table top: the span starts at pond 2 (slot 6), whose floor would run to pond 1
    std::vector<std::vector<PondShape>> stages = AnimScene::Singles({3, 1});
    stages[0][0].top = stages[0][0].bottom;
    AnimScene scene(stages);
    ASSERT_EQ(scene.d.stageFirstDrawn[1], 2);
    ASSERT_EQ(HORYUL2(scene.m, scene.d, 1, 2), 1);
    const auto doc = scene.record({});
    const PondBox p2 = AnimPondBox(scene.m, scene.l, 1, 2);
    EXPECT_TRUE(FloorEnds(doc.pages.at(0), p2.C + 40, p2.B + p2.U3).empty());
    // pond 1 itself is the flat line at its bottom
    const PondBox p1 = AnimPondBox(scene.m, scene.l, 1, 1);
    EXPECT_TRUE(HasLine(doc.pages.at(0), p1.L - 30, p1.B, p1.L + p1.W + 30, p1.B));
}

TEST(AnimPicture, ASlotBeyondTheLastCountsAsEmpty)
{
    AnimScene scene(AnimScene::Singles({2, 1}));
    // pond 2 moved to the outermost right slot
    scene.m.SlotPond(1, 6) = 0;
    scene.m.SlotPond(1, 10) = 2;
    scene.m.PondSlot(1, 2) = 10;
    scene.d.pondSlot.set(1, 2, 10);
    LayoutPonds(scene.d, scene.l);
    const auto doc = scene.record({});
    const PondBox p2 = AnimPondBox(scene.m, scene.l, 1, 2);
    EXPECT_TRUE(HasLine(doc.pages.at(0), p2.C + 40, p2.B, p2.C + 40, p2.B + p2.U3));
}

TEST(AnimPicture, NoPondIsDrawnWhileNoPondHasADepth)
{
    AnimScene scene(AnimScene::Singles({2, 1}));
    scene.d.maxPondDepth = 0;
    const auto doc = scene.record({});
    EXPECT_FALSE(HasText(doc.pages.at(0), "H(m)"));
    EXPECT_TRUE(HasText(doc.pages.at(0), "T(hr)")) << "the graph panel alone";
}

TEST(AnimPicture, ATwoTankPondsWeirStandsAtItsCrestOnTheBoxScale)
{
    AnimScene scene({{PondShape{kPondKindTwoTank}}});
    scene.record({});
    // crest 1 m above the bottom of a 3 m pond: a third of the box
    EXPECT_NEAR(scene.st.crestDrawHeight.at(1, 1), scene.l.pondBoxSize / 3, 1e-9);
    // with no depth of its own the deepest pond's depth scales it
    scene.d.pondDepth.set(1, 1, 0.0f);
    scene.d.maxPondDepth = 2.0;
    scene.record({});
    EXPECT_NEAR(scene.st.crestDrawHeight.at(1, 1), scene.l.pondBoxSize / 2, 1e-9);
}

TEST(AnimPicture, TheLateralSectionStandsOnTheLowerOfPondBottomAndRiverBed)
{
    AnimScene scene(AnimScene::Lateral{});
    const double maxDepth = scene.d.maxPondDepth;
    const auto doc = scene.record({});
    const auto& page = doc.pages.at(0);
    EXPECT_DOUBLE_EQ(scene.st.drawBaseLevel, 9.5) << "the pond bottom lies below the bed";
    // range: bank top 14 - 9.5 against pond top 13 - 9.5
    EXPECT_DOUBLE_EQ(scene.st.sectionDepth, 4.5);
    EXPECT_EQ(scene.d.maxPondDepth, maxDepth) << "the ponds' depth is kept apart";
    const double Hd = scene.l.pondDrawHeight.at(1, 1);
    EXPECT_NEAR(scene.st.bedDrawHeight, 0.5 * Hd / 4.5, 0.0005);
    EXPECT_EQ(scene.st.bottomDrawHeight, 0);
    EXPECT_NEAR(scene.st.crestDrawHeight.at(1, 1), 2.0 * Hd / 4.5, 1e-9);
    EXPECT_TRUE(HasText(page, " HWL=12.500(m)"));
    EXPECT_TRUE(HasText(page, "Ho(m)"));
    // the raised "3" stands 255 twips right of the start of "V(m )", at the same y
    const TextOp* caption = nullptr;
    const TextOp* three = nullptr;
    for (const auto& op : page)
        if (const auto* t = std::get_if<TextOp>(&op)) {
            if (t->text == "V(m )") caption = t;
            if (t->text == "3" && t->font.pt == kRaisedUnitPt) three = t;
        }
    ASSERT_TRUE(caption && three);
    EXPECT_EQ(three->x, caption->x + 255);
    EXPECT_EQ(three->y, caption->y);
    // no pipe or collector under the one pond: every line lies within the section's reach
    const PondBox b = AnimPondBox(scene.m, scene.l, 1, 1);
    for (const ShapeOp& s : Lines(page)) {
        if (s.pen == report::PaletteColor(0) && s.coords[1] < scene.l.graphTop) {
            EXPECT_LE(s.coords[3], b.B + 80);
        }
    }

    // the river bed below the pond bottom carries the base line instead; equal levels too
    for (const float bed : {9.0f, 9.5f}) {
        scene.m.RiverBedLevel(1, 1) = bed;
        scene.record({});
        EXPECT_DOUBLE_EQ(scene.st.drawBaseLevel, bed);
    }
}

// Every network of the picture's approved texts: the static picture, then some of frame 0
// (everything cleared, nothing painted), the rising, peak and falling frames.
TEST(AnimPicture, ThePictureAndItsFramesAsApproved)
{
    struct Net {
        const char* name;
        std::vector<std::vector<PondShape>> stages;
        std::vector<int> frames;
    };
    const int peak = testing::kScenePeakStep;
    std::vector<std::vector<PondShape>> mixed = AnimScene::Singles({1, 3, 2, 3, 1});
    mixed[1][1].infiltrates = true;   // infiltrates and discharges: two band halves
    mixed[3][2].infiltrates = true;   // infiltrates only: one band, no collector
    mixed[3][2].discharges = false;
    mixed[2][1].top = mixed[2][1].bottom;  // no table top: a flat line
    const std::vector<Net> nets = {
        {"net1x1", AnimScene::Singles({1}), {0, peak, 9}},
        {"net3x5", mixed, {peak, 9}},
        {"net5x5", AnimScene::Singles({5, 5, 5, 5, 5}), {peak}},
        {"twotank", {{PondShape{kPondKindTwoTank}, PondShape{}}, {PondShape{kPondKindTwoTank}}}, {0, 5, 9}},
    };
    for (const Net& n : nets) {
        AnimScene scene(n.stages);
        const std::string path = std::string(KELVO_SOURCE_DIR) + "/tests/anim/approved/" + n.name + ".approved.txt";
        EXPECT_EQ(kelvo::testing::CompareWithApprovedText(scene.dump(n.frames), path), "")
            << n.name;
    }
    AnimScene lateral(AnimScene::Lateral{});
    const std::string path = std::string(KELVO_SOURCE_DIR) + "/tests/anim/approved/lateral.approved.txt";
    EXPECT_EQ(kelvo::testing::CompareWithApprovedText(lateral.dump({0, 4, peak, 9}), path), "");
}

}  // namespace
}  // namespace kelvo::anim
