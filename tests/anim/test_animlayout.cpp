// The layout of the simulation window: the box table by window state and network size, the ponds'
// places and drawn sizes, and the control places.
#include <gtest/gtest.h>

#include "anim/animlayout.h"
#include "core/model/projectvalues.h"

namespace kelvo::anim {
namespace {

// A network of `stages` (ponds per stage), every pond a drawn single-tank pond from 10 to 13 m of
// 30000 m3 at its top, in the diagram slots in the program's order.
AnimData Network(const std::vector<int>& stages)
{
    AnimData d;
    d.lastStage = static_cast<int>(stages.size());
    for (int s = 1; s <= d.lastStage; ++s) {
        d.stagePondCount[s] = stages[s - 1];
        d.pondBound = std::max(d.pondBound, stages[s - 1]);
        for (int p = 1; p <= stages[s - 1]; ++p) {
            d.pondSlot.set(s, p, static_cast<int16_t>(kSlotOrder[p - 1]));
            d.pondKind.set(s, p, 1);
            d.pondDrawFlag.set(s, p, 1);
            d.pondLevelBottom.set(s, p, 10);
            d.pondLevelTop.set(s, p, 13);
            d.pondVolumeTop.set(s, p, 30000);
        }
    }
    d.maxPondDepth = 3;
    d.maxPondMeanArea = 10000;
    return d;
}

TEST(AnimLayout, TheBoxTable)
{
    struct Case {
        int state;
        std::vector<int> stages;
        double box, gap, pitch;
        int font;
    };
    const Case cases[] = {
        {kAnimStateNormal, {4, 2}, 1000, 1000, 2000, 6},
        {kAnimStateNormal, {3, 3}, 1500, 1500, 3000, 8},
        {kAnimStateNormal, {1}, 3000, 1000, 6000, 8},  // one stage: a gap of 1000
        {kAnimStateNormal, {4, 4, 4}, 1300, 1000, 2210, 7},
        {kAnimStateNormal, {1, 1, 1, 1, 1}, 800, 1000, 1440, 5},
        {kAnimStateMaximised, {5, 5, 5}, 1500, 1300, 2700, 6},
        {kAnimStateMaximised, {1}, 5000, 2000, 10000, 8},
        {kAnimStateMaximised, {2, 3, 1, 1}, 1200, 1300, 2400, 8},
    };
    for (const Case& c : cases) {
        const AnimData d = Network(c.stages);
        AnimLayout l;
        l.windowState = c.state;
        LayoutPonds(d, l);
        SCOPED_TRACE(::testing::PrintToString(c.stages));
        EXPECT_DOUBLE_EQ(l.pondBoxSize, c.box);
        EXPECT_DOUBLE_EQ(l.pondGap, c.gap);
        EXPECT_NEAR(l.stagePitch, c.pitch, 1e-9);
        EXPECT_EQ(l.labelFontSize, c.font);
    }
}

TEST(AnimLayout, PondsStandInTheirSlotsAndRows)
{
    const AnimData d = Network({4, 2});
    AnimLayout l;
    l.windowState = kAnimStateNormal;
    l.pictureWidth = 9660;
    l.pictureHeight = 8300;
    LayoutPonds(d, l);
    // pond 4 of the first stage stands in slot 7: two slot pitches of 2000 right of the middle
    EXPECT_DOUBLE_EQ(l.pondCentreX.at(1, 4), 9660 / 2.0 + 4000);
    EXPECT_DOUBLE_EQ(l.pondCentreX.at(1, 1), 9660 / 2.0);
    EXPECT_DOUBLE_EQ(l.pondCentreX.at(1, 3), 9660 / 2.0 - 2000);
    EXPECT_DOUBLE_EQ(l.pondRowTop.at(1, 1), 8300 / 3.0 - 1000 - 1100);
    EXPECT_DOUBLE_EQ(l.pondRowTop.at(2, 1), 8300 / 3.0 - 1000 - 1100 + 2000);
}

TEST(AnimLayout, DrawnSizesFollowDepthAndMeanArea)
{
    AnimData d = Network({3});
    d.pondLevelTop.set(1, 2, 11.5);    // half as deep
    d.pondVolumeTop.set(1, 2, 1500);   // a tenth of the largest mean area
    d.pondKind.set(1, 3, 2);           // a two-tank pond: a full box
    d.pondDrawFlag.set(1, 1, 2);       // not drawn
    AnimLayout l;
    l.windowState = kAnimStateNormal;
    LayoutPonds(d, l);
    const double box = l.pondBoxSize;
    EXPECT_DOUBLE_EQ(l.pondDrawHeight.at(1, 1), 0);
    EXPECT_DOUBLE_EQ(l.pondDrawWidth.at(1, 1), box / 2);
    EXPECT_DOUBLE_EQ(l.pondDrawHeight.at(1, 2), box / 2);
    EXPECT_DOUBLE_EQ(l.pondDrawWidth.at(1, 2), box / 2);
    EXPECT_DOUBLE_EQ(l.pondDrawHeight.at(1, 3), box);
    EXPECT_DOUBLE_EQ(l.pondDrawWidth.at(1, 3), box);

    d.productMode = 1;  // the lateral pond: half a box high
    d.pondDrawFlag.set(1, 1, 1);
    LayoutPonds(d, l);
    EXPECT_DOUBLE_EQ(l.pondDrawHeight.at(1, 1), box / 2);
    EXPECT_DOUBLE_EQ(l.pondDrawWidth.at(1, 1), box * 30000 / 3 / 10000);
}

TEST(AnimLayout, TheControlsFollowTheWindowState)
{
    const AnimData d = Network({2, 2});
    AnimLayout l;
    ResizeLayout(d, kAnimStateNormal, 12600, {2400, 1500}, l);
    const AnimControlPlaces& c = l.controls;
    EXPECT_DOUBLE_EQ(c.picture.width, 12600 - 2400 - 540);
    EXPECT_DOUBLE_EQ(c.picture.height, 8300);
    EXPECT_DOUBLE_EQ(c.scroll.top, 60 + 8300 + 20);
    EXPECT_DOUBLE_EQ(c.scroll.width, c.picture.width - 500);
    EXPECT_DOUBLE_EQ(c.progress.top, c.scroll.top + 195 + 45);
    EXPECT_DOUBLE_EQ(c.playFrameTop, 60 + 8300 - 1500);
    EXPECT_DOUBLE_EQ(l.printPosY, 900);
    EXPECT_DOUBLE_EQ(l.printPosX, c.picture.width - 1105);
    EXPECT_DOUBLE_EQ(l.graphTop, 60 + 8300 - 900 - 480);
    EXPECT_DOUBLE_EQ(l.timeAxisWidth, c.picture.width - 1100);
    EXPECT_LT(c.picture.left + c.picture.width, c.videoFrameLeft) << "the picture leaves the frames free";

    ResizeLayout(d, kAnimStateMaximised, 28800, {2400, 1500}, l);
    EXPECT_DOUBLE_EQ(l.controls.picture.height, 13500);
    EXPECT_DOUBLE_EQ(l.printPosY, 1300);
    EXPECT_DOUBLE_EQ(l.pondBoxSize, 2500);

    // minimised: the table and the graph size stay
    ResizeLayout(d, kAnimStateMinimised, 3000, {2400, 1500}, l);
    EXPECT_EQ(l.windowState, kAnimStateMinimised);
    EXPECT_DOUBLE_EQ(l.pondBoxSize, 2500);
    EXPECT_DOUBLE_EQ(l.printPosY, 1300);
}

}  // namespace
}  // namespace kelvo::anim
