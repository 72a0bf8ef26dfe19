#include "anim/animlayout.h"

#include <algorithm>

namespace kelvo::anim {
namespace {

// Picture, scroll bar and progress bar heights of the normal window and of the others.
constexpr double kPictureHeightNormal = 8300, kPictureHeightLarge = 13500;
constexpr double kScrollHeightNormal = 195, kScrollHeightLarge = 250;
constexpr double kProgressHeightNormal = 285, kProgressHeightLarge = 400;
constexpr double kPictureTop = 60, kPictureLeft = 180;
constexpr double kFramesFromRight = 2700;

}  // namespace

bool PondBoxSizes(int state, int stages, int ponds, PondBoxTable& out)
{
    const bool few = ponds <= 3, four = ponds <= 4;
    if (state == kAnimStateNormal) {
        switch (stages) {
        case 1: out = {3000, 1000, 2, 8}; return true;
        case 2: out = few ? PondBoxTable{1500, 1500, 2, 8} : PondBoxTable{1000, 1000, 2, 6}; return true;
        case 3: out = four ? PondBoxTable{1300, 1000, 1.7, 7} : PondBoxTable{1000, 1000, 1.7, 6}; return true;
        case 4: out = {900, 1000, 1.8, 5}; return true;
        case 5: out = {800, 1000, 1.8, 5}; return true;
        default: return false;
        }
    }
    if (state == kAnimStateMaximised) {
        switch (stages) {
        case 1: out = {5000, 2000, 2, 8}; return true;
        case 2: out = few ? PondBoxTable{2500, 2000, 2, 8} : PondBoxTable{2000, 1300, 2, 8}; return true;
        case 3: out = four ? PondBoxTable{2000, 1300, 1.8, 8} : PondBoxTable{1500, 1300, 1.8, 6}; return true;
        case 4: out = {1200, 1300, 2, 8}; return true;
        case 5: out = {1200, 1300, 1.8, 8}; return true;
        default: return false;
        }
    }
    return false;
}

void ResizeLayout(const AnimData& d, int state, double windowWidth, const AnimFrameSizes& frames, AnimLayout& l)
{
    l.windowState = state;
    const bool normal = state == kAnimStateNormal;
    AnimControlPlaces& c = l.controls;
    c.picture.height = normal ? kPictureHeightNormal : kPictureHeightLarge;
    c.scroll.height = normal ? kScrollHeightNormal : kScrollHeightLarge;
    c.progress.height = normal ? kProgressHeightNormal : kProgressHeightLarge;
    c.picture.top = kPictureTop;
    c.picture.left = kPictureLeft;
    c.picture.width = std::max(0.0, windowWidth - frames.frame1Width - 540);
    c.videoFrameLeft = windowWidth - kFramesFromRight;
    c.videoFrameTop = 360;
    c.playFrameLeft = windowWidth - kFramesFromRight;
    c.playFrameTop = c.picture.top + c.picture.height - frames.frame3Height;
    c.scroll.top = c.picture.top + c.picture.height + 20;
    c.progress.top = c.scroll.top + c.scroll.height + 45;
    c.scroll.left = c.picture.left + 200;
    c.progress.left = c.picture.left;
    if (state == kAnimStateNormal) {
        l.printPosX = c.picture.width - 1105;
        l.printPosY = 900;
    } else if (state == kAnimStateMaximised) {
        l.printPosX = c.picture.width - 1105;
        l.printPosY = 1300;
    }
    c.captionTop = c.scroll.top;
    c.captionLeft = c.picture.left + c.picture.width + 15;
    l.pictureWidth = c.picture.width;
    l.pictureHeight = c.picture.height;
    l.graphTop = c.picture.top + c.picture.height - l.printPosY - 480;
    LayoutPonds(d, l);
    c.scroll.width = std::max(0.0, c.picture.width - 500);
    l.timeAxisWidth = c.picture.width - 1100;
    c.progress.width = c.picture.width;
}

void LayoutPonds(const AnimData& d, AnimLayout& l)
{
    int largest = 0;
    for (int s = d.firstStage; s <= d.lastStage; ++s) largest = std::max(largest, d.pondsOfStage(s));
    PondBoxTable t;
    if (PondBoxSizes(l.windowState, d.lastStage, std::max(largest, d.pondBound), t)) {
        l.pondBoxSize = t.box;
        l.pondGap = t.gap;
        l.stagePitch = t.box * t.pitchFactor;
        l.labelFontSize = t.fontSize;
    }
    const double box = l.pondBoxSize, half = box / 2;
    for (int s = d.firstStage; s <= d.lastStage; ++s) {
        for (int p = 1; p <= d.pondsOfStage(s); ++p) {
            const int slot = d.pondSlot.at(s, p);
            if (slot >= 1 && slot <= kAnimGrid) l.pondCentreX.set(s, p, l.pictureWidth / 2 + (slot - 5) * (box + l.pondGap));
            l.pondRowTop.set(s, p, l.pictureHeight / (d.lastStage + 1) - box - 1100 + (s - 1) * l.stagePitch);
            if (d.pondDrawFlag.at(s, p) != 1) {
                l.pondDrawHeight.set(s, p, 0);
                l.pondDrawWidth.set(s, p, half);
                continue;
            }
            const int kind = d.pondKind.at(s, p);
            if (kind == 1) {
                const double bottom = d.pondLevelBottom.at(s, p), top = d.pondLevelTop.at(s, p);
                double h = l.pondDrawHeight.at(s, p), w = l.pondDrawWidth.at(s, p);
                if (d.maxPondDepth > 0) h = (top - bottom) * box / d.maxPondDepth;
                h = std::max(h, half);
                if (d.productMode == 1) h = half;
                if (top != bottom && d.maxPondMeanArea >= 1) w = box * d.pondVolumeTop.at(s, p) / (top - bottom) / d.maxPondMeanArea;
                w = std::max(w, half);
                l.pondDrawHeight.set(s, p, h);
                l.pondDrawWidth.set(s, p, w);
            } else if (kind == 2) {
                l.pondDrawHeight.set(s, p, box);
                l.pondDrawWidth.set(s, p, box);
            }
        }
    }
}

}  // namespace kelvo::anim
