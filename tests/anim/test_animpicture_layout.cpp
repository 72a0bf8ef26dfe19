// The simulation picture laid out in the window's own sizes, normal and maximised, for networks of
// one to five stages of up to five ponds: every label of every stage inside the picture, the
// labels of neighbouring ponds apart, the ponds above the graph panel, and the time axis's last
// label clear of "T(hr)". Measured with the recording canvas's fixed pitch, which is the half-width
// pitch of the picture's gothic.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "anim/animlayout.h"
#include "tests/anim/animpicturecheck.h"
#include "tests/anim/test_animpicture_scene.h"

namespace kelvo::anim {
namespace {

using report::TextOp;
using testing::AnimScene;
using testing::PondShape;

// The window's frames and its client width normal and maximised on a 1920-pixel screen.
constexpr AnimFrameSizes kWindowFrames{2580, 1500};
constexpr double kNormalWindowWidth = 12600;
constexpr double kMaximisedWindowWidth = 28800;

struct Net {
    const char* name;
    std::vector<int> stages;
};

const Net kNets[] = {
    {"1", {1}},          {"3", {3}},           {"5", {5}},           {"2x4", {4, 4}},
    {"2x5", {5, 5}},     {"3x4", {4, 4, 4}},   {"3x5", {5, 5, 5}},   {"4x5", {5, 5, 5, 5}},
    {"5x5", {5, 5, 5, 5, 5}}, {"5x1", {1, 1, 1, 1, 1}}, {"1-3-2-3-1", {1, 3, 2, 3, 1}},
};

// The scene of `stages` in the window's sizes for `state`, its frames spread over `hours`.
AnimScene Scene(const std::vector<std::vector<PondShape>>& stages, int state, double hours = 2)
{
    AnimScene scene(stages);
    scene.d.frameCount = static_cast<int>(hours * 60 / scene.d.deltaT);
    ResizeLayout(scene.d, state, state == kAnimStateNormal ? kNormalWindowWidth : kMaximisedWindowWidth, kWindowFrames,
                 scene.l);
    return scene;
}

// The faults of the static picture with the peak frame painted over it (the warnings showing).
std::vector<std::string> Faults(AnimScene& scene)
{
    const auto doc = scene.record({testing::kScenePeakStep});
    std::vector<report::DrawOp> page = doc.pages.at(1);
    page.insert(page.end(), doc.pages.at(0).begin(), doc.pages.at(0).end());
    return testing::PictureFaults(page, scene.metrics, scene.l.pictureWidth, scene.l.pictureHeight, scene.l.graphTop);
}

TEST(AnimPictureLayout, EveryLabelStandsInsideThePictureAndApart)
{
    for (const int state : {kAnimStateNormal, kAnimStateMaximised})
        for (const Net& n : kNets) {
            AnimScene scene = Scene(AnimScene::Singles(n.stages), state);
            SCOPED_TRACE(std::string(n.name) + (state == kAnimStateNormal ? " normal" : " maximised"));
            EXPECT_EQ(Faults(scene), std::vector<std::string>{});
        }
}

TEST(AnimPictureLayout, TheLateralSectionStandsInsideThePicture)
{
    for (const int state : {kAnimStateNormal, kAnimStateMaximised}) {
        AnimScene scene(AnimScene::Lateral{});
        ResizeLayout(scene.d, state, state == kAnimStateNormal ? kNormalWindowWidth : kMaximisedWindowWidth,
                     kWindowFrames, scene.l);
        SCOPED_TRACE(state);
        EXPECT_EQ(Faults(scene), std::vector<std::string>{});
    }
}

TEST(AnimPictureLayout, PondsOfMixedSizesAndKindsKeepTheirLabelsApart)
{
    // the widest and the narrowest ponds side by side, three-figure levels, large volumes
    std::vector<std::vector<PondShape>> stages = AnimScene::Singles({5, 5, 3});
    stages[0][1] = PondShape{kPondKindSingle, 120.5, 124.25, 250000};
    stages[0][2] = PondShape{kPondKindSingle, 98, 99, 1200};
    stages[1][0] = PondShape{kPondKindTwoTank, 10, 13, 30000};
    stages[1][3].top = stages[1][3].bottom;  // no table top: a flat line without labels
    stages[2][2].volumeTop = 4800;
    for (const int state : {kAnimStateNormal, kAnimStateMaximised}) {
        AnimScene scene = Scene(stages, state);
        SCOPED_TRACE(state);
        EXPECT_EQ(Faults(scene), std::vector<std::string>{});
    }
}

TEST(AnimPictureLayout, ThePartsPlacesStayWhereTheirLabelsFit)
{
    // two stages of three ponds fit the normal window as the table places them
    AnimScene scene = Scene(AnimScene::Singles({3, 3}), kAnimStateNormal);
    const double width = scene.l.pictureWidth, height = scene.l.pictureHeight;
    EXPECT_DOUBLE_EQ(scene.l.pondGap, 1500);
    EXPECT_DOUBLE_EQ(scene.l.stagePitch, 3000);
    EXPECT_DOUBLE_EQ(scene.l.pondCentreX.at(1, 2), width / 2 + 3000);
    EXPECT_DOUBLE_EQ(scene.l.pondRowTop.at(2, 1), height / 3 - 1500 - 1100 + 3000);
    EXPECT_EQ(StaticLabelPoints(scene.d, scene.l), kStaticLabelPt);
}

TEST(AnimPictureLayout, FiveStagesMoveDownAndCloserOnlyAsFarAsNeeded)
{
    AnimScene scene = Scene(AnimScene::Singles({5, 5, 5, 5, 5}), kAnimStateNormal);
    const AnimLayout& l = scene.l;
    // the table's first row would put the top pond's captions above the picture
    const double tableTop = l.pictureHeight / 6 - 800 - 1100;
    EXPECT_GT(l.pondRowTop.at(1, 1), tableTop);
    EXPECT_LT(l.stagePitch, 800 * 1.8);
    EXPECT_GT(l.stagePitch, 800 * 1.8 - 150) << "the pitch shrinks by the least";
    const PondBox top = AnimPondBox(scene.m, l, 1, 1);
    EXPECT_GE(top.T - 300, kLabelMargin);
    EXPECT_LT(top.T - 300, kLabelMargin + 10);
    const PondBox last = AnimPondBox(scene.m, l, 5, 1);
    EXPECT_LE(last.B + last.U3 + 150, l.graphTop - kLabelMargin);
    EXPECT_GT(last.B + last.U3 + 150, l.graphTop - kLabelMargin - 10);
    // four stages only move down
    AnimScene four = Scene(AnimScene::Singles({1, 1, 1, 1}), kAnimStateNormal);
    EXPECT_DOUBLE_EQ(four.l.stagePitch, 900 * 1.8);
    EXPECT_GT(four.l.pondRowTop.at(1, 1), four.l.pictureHeight / 5 - 900 - 1100);
}

TEST(AnimPictureLayout, FivePondsNarrowTheGapAndTheLabelsOnlyAsFarAsNeeded)
{
    AnimScene scene = Scene(AnimScene::Singles({5, 5, 5}), kAnimStateNormal);
    const AnimLayout& l = scene.l;
    EXPECT_LT(l.pondGap, 1000) << "five slots and their labels are wider than the picture";
    const double pt = StaticLabelPoints(scene.d, l);
    EXPECT_LT(pt, kStaticLabelPt);
    EXPECT_GE(pt, kLeastStaticLabelPt);
    // one size larger and the neighbours' labels would meet: the size is the largest that fits
    const auto doc = scene.record({});
    for (const auto& op : doc.pages.at(0)) {
        if (const auto* t = std::get_if<TextOp>(&op); t && t->text == "H(m)") {
            EXPECT_EQ(t->font.pt, pt);
        }
    }
    // the collector still joins the slots: its run is the slot pitch
    EXPECT_DOUBLE_EQ(l.pondCentreX.at(1, 2) - l.pondCentreX.at(1, 1), l.pondBoxSize + l.pondGap);
}

TEST(AnimPictureLayout, TheTimeAxissLastLabelKeepsClearOfItsCaption)
{
    for (const double hours : {2.0, 6.0, 24.0, 150.0})
        for (const int state : {kAnimStateNormal, kAnimStateMaximised}) {
            AnimScene scene = Scene(AnimScene::Singles({2}), state, hours);
            SCOPED_TRACE(std::to_string(hours) + "h " + std::to_string(state));
            const auto doc = scene.record({});
            const TextOp* caption = nullptr;
            double lastRight = 0;
            for (const auto& op : doc.pages.at(0))
                if (const auto* t = std::get_if<TextOp>(&op)) {
                    if (t->text == "T(hr)") caption = t;
                    else if (caption && t->y == scene.l.graphTop)  // the time labels above the axis
                        lastRight = std::max(lastRight, t->x + scene.metrics.width(t->text, t->font));
                }
            ASSERT_NE(caption, nullptr);
            ASSERT_GT(lastRight, 0);
            EXPECT_GE(caption->x - lastRight, 60);
        }
}

}  // namespace
}  // namespace kelvo::anim
