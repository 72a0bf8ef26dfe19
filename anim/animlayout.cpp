#include "anim/animlayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/format/formatr.h"
#include "core/model/runvalues.h"
#include "core/vb/cp932.h"
#include "core/vb/vbformat.h"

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
    if (state != kAnimStateMinimised) KeepLabelsInside(d, l);
    c.scroll.width = std::max(0.0, c.picture.width - 500);
    l.timeAxisWidth = c.picture.width - 1100;
    c.progress.width = c.picture.width;
}

namespace {

int LargestStage(const AnimData& d)
{
    int largest = 0;
    for (int s = d.firstStage; s <= d.lastStage; ++s) largest = std::max(largest, d.pondsOfStage(s));
    return std::max(largest, d.pondBound);
}

void ApplyBoxTable(const PondBoxTable& t, AnimLayout& l)
{
    l.pondBoxSize = t.box;
    l.pondGap = t.gap;
    l.stagePitch = t.box * t.pitchFactor;
    l.labelFontSize = t.fontSize;
}

// Every pond's centre, row top and drawn size for the box sizes of `l`.
void PlacePonds(const AnimData& d, AnimLayout& l);

}  // namespace

void LayoutPonds(const AnimData& d, AnimLayout& l)
{
    PondBoxTable t;
    if (PondBoxSizes(l.windowState, d.lastStage, LargestStage(d), t)) ApplyBoxTable(t, l);
    PlacePonds(d, l);
}

namespace {

void PlacePonds(const AnimData& d, AnimLayout& l)
{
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

}  // namespace

// --- the labels kept inside the picture and apart ------------------------------------------------

namespace {

constexpr const char* kLevelMask = "###0.000";
constexpr const char* kVolumeMask = "######0.00";
constexpr const char* kLevelCaption = "H(m)";
constexpr const char* kVolumeCaption = "V(m )";
// Where the 8-point caption "H(m)" and the volumes stand beside the pond's left edge L and right
// edge L + W.
constexpr double kLevelCaptionFromLeft = 500;
constexpr double kVolumeFromRight = 150;
// The pond's left wall (its line at L - 30, half its 30-twip pen either side) and the ledge at its
// top, drawn from the wall out to L - 100 at T + 10.
constexpr double kLedgePenHalf = 15;
constexpr double kWallOuterFromLeft = 30 + kLedgePenHalf;
constexpr double kLedgeFromTop = 10;
// Above the pond's top T: the captions at T - 180, a frame's warning at T - 300. Below the base
// line B: the outlet pipe goes on to B + U / 3 + 150.
constexpr double kWarningAboveTop = 300;
constexpr double kPipeBelowFloor = 150;
// The pond's left edge and top as the picture computes them can lie up to this far from the
// unrounded values.
constexpr double kRoundingSlack = 2;

bool Lateral(const AnimData& d) { return d.productMode == kProductLateral; }

// A pond whose body is drawn with its labels.
bool Labelled(const AnimData& d, int s, int p) { return d.pondDrawFlag.at(s, p) == 1; }

double LeftEdge(const AnimLayout& l, int s, int p)
{
    return std::floor(l.pondCentreX.at(s, p) - l.pondDrawWidth.at(s, p) / 2);
}

// The x reach of a pond's labels (their ink: a level's leading blanks are none).
struct Reach {
    double left = 0, right = 0;
};

// The left end of a level's ink when the text ends at `right`.
double InkLeft(const std::string& text, double right, double pt)
{
    const std::size_t lead = text.find_first_not_of(' ');
    return right - StaticLabelWidth(lead == std::string::npos ? std::string() : text.substr(lead), pt);
}

Reach LabelReach(const AnimData& d, const AnimLayout& l, int s, int p, double pt)
{
    const PondLabelTexts t = StaticLabelTexts(d, s, p);
    const double L = LeftEdge(l, s, p), W = l.pondDrawWidth.at(s, p);
    Reach r;
    r.left = std::min({InkLeft(t.levelBottom, LevelLabelRight(L), pt), InkLeft(t.levelTop, LevelLabelRight(L), pt),
                       LevelCaptionX(L, pt)});
    r.right = VolumeLabelX(L, W) + std::max({StaticLabelWidth(t.volumeBottom, pt), StaticLabelWidth(t.volumeTop, pt),
                                             StaticLabelWidth(kVolumeCaption, pt)});
    return r;
}

// The labelled ponds of stage s from left to right with their reach.
std::vector<Reach> RowReaches(const AnimData& d, const AnimLayout& l, int s, double pt)
{
    std::vector<std::pair<double, Reach>> row;
    for (int p = 1; p <= d.pondsOfStage(s); ++p)
        if (Labelled(d, s, p)) row.emplace_back(l.pondCentreX.at(s, p), LabelReach(d, l, s, p, pt));
    std::sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Reach> out;
    for (const auto& [x, r] : row) out.push_back(r);
    return out;
}

bool LabelsFit(const AnimData& d, const AnimLayout& l, double pt)
{
    for (int s = d.firstStage; s <= d.lastStage; ++s) {
        const std::vector<Reach> row = RowReaches(d, l, s, pt);
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (l.pictureWidth > 0 && (row[i].left < kLabelMargin || row[i].right > l.pictureWidth - kLabelMargin))
                return false;
            if (i > 0 && row[i - 1].right + kLabelGap > row[i].left) return false;
        }
    }
    return true;
}

// Moves the rows down until the top row's texts stand inside the picture, then narrows the stage
// pitch until the last row keeps off the graph panel.
void KeepRowsInside(const AnimData& d, AnimLayout& l)
{
    if (l.pictureHeight <= 0 || l.graphTop <= 0 || d.lastStage < d.firstStage) return;
    const double U = l.pondBoxSize;
    auto rowTop = [&](int s) { return l.pondRowTop.at(s, 1); };
    auto base = [&](int s) { return std::floor(1.5 * U + rowTop(s) + 40); };
    auto top = [&](int s) {
        double hd = 0;
        bool labels = false;
        for (int p = 1; p <= d.pondsOfStage(s); ++p) {
            hd = std::max(hd, l.pondDrawHeight.at(s, p));
            labels = labels || Labelled(d, s, p);
        }
        return std::floor(base(s) - hd - 40) - (labels ? kWarningAboveTop : 0) - kRoundingSlack;
    };
    auto bottom = [&](int s) { return base(s) + std::floor(U / 3) + kPipeBelowFloor + kRoundingSlack; };
    auto move = [&](double dy, double pitchCut) {
        for (int s = d.firstStage; s <= d.lastStage; ++s)
            for (int p = 1; p <= d.pondsOfStage(s); ++p)
                l.pondRowTop.set(s, p, l.pondRowTop.at(s, p) + dy - (s - d.firstStage) * pitchCut);
    };
    double highest = top(d.firstStage);
    for (int s = d.firstStage; s <= d.lastStage; ++s) highest = std::min(highest, top(s));
    if (highest < kLabelMargin) move(std::ceil(kLabelMargin - highest), 0);
    const double excess = bottom(d.lastStage) - (l.graphTop - kLabelMargin);
    if (excess > 0 && d.lastStage > d.firstStage) {
        const double cut = std::ceil(excess / (d.lastStage - d.firstStage));
        move(0, cut);
        l.stagePitch -= cut;
    }
}

// The slot pitch (box and gap) and the sideways shift at which the rows' labels at `pt` stand
// inside the picture, starting from the table's pitch `pitch0`: the pitch only as narrow as the
// picture needs it.
void FitSlots(const AnimData& d, AnimLayout& l, double pitch0, double pt)
{
    const double U = l.pondBoxSize, mid = l.pictureWidth / 2;
    struct Offsets {
        int slot;
        double left, right;  // reach relative to the pond's centre
    };
    std::vector<Offsets> ponds;
    auto place = [&](double pitch, double dx) {
        for (int s = d.firstStage; s <= d.lastStage; ++s)
            for (int p = 1; p <= d.pondsOfStage(s); ++p) {
                const int slot = d.pondSlot.at(s, p);
                if (slot >= 1 && slot <= kAnimGrid) l.pondCentreX.set(s, p, mid + (slot - 5) * pitch + dx);
            }
        l.pondGap = pitch - U;
    };
    place(pitch0, 0);
    for (int s = d.firstStage; s <= d.lastStage; ++s)
        for (int p = 1; p <= d.pondsOfStage(s); ++p) {
            const int slot = d.pondSlot.at(s, p);
            if (!Labelled(d, s, p) || slot < 1 || slot > kAnimGrid) continue;
            const Reach r = LabelReach(d, l, s, p, pt);
            const double c = l.pondCentreX.at(s, p);
            ponds.push_back({slot, r.left - c - kRoundingSlack, r.right - c + kRoundingSlack});
        }
    if (ponds.empty()) return;
    auto span = [&](double pitch, double& lo, double& hi) {
        lo = 1e300;
        hi = -1e300;
        for (const Offsets& o : ponds) {
            lo = std::min(lo, mid + (o.slot - 5) * pitch + o.left);
            hi = std::max(hi, mid + (o.slot - 5) * pitch + o.right);
        }
    };
    const double room = l.pictureWidth - 2 * kLabelMargin;
    double lo = 0, hi = 0, pitch = pitch0;
    span(pitch, lo, hi);
    if (hi - lo > room) {
        // the widest pitch not above the table's at which the row fits, to the twip
        double narrow = U, wide = pitch0;
        span(narrow, lo, hi);
        if (hi - lo > room) {
            pitch = narrow;
        } else {
            while (wide - narrow > 1) {
                const double m = std::floor((narrow + wide) / 2);
                span(m, lo, hi);
                (hi - lo > room ? wide : narrow) = m;
            }
            pitch = narrow;
        }
        span(pitch, lo, hi);
    }
    double dx = 0;
    if (lo < kLabelMargin) dx = std::ceil(kLabelMargin - lo);
    else if (hi > l.pictureWidth - kLabelMargin) dx = std::floor(l.pictureWidth - kLabelMargin - hi);
    place(pitch, dx);
}

}  // namespace

PondLabelTexts StaticLabelTexts(const AnimData& d, int stage, int pond)
{
    return {FormatR(d.pondLevelBottom.at(stage, pond), kLevelMask), FormatR(d.pondLevelTop.at(stage, pond), kLevelMask),
            VbFormat(d.pondVolumeBottom.at(stage, pond), kVolumeMask),
            VbFormat(d.pondVolumeTop.at(stage, pond), kVolumeMask)};
}

double StaticLabelWidth(const std::string& text, double pt) { return AnsiLenB(text) * pt * 10.0; }

double LevelLabelRight(double L) { return L - kWallOuterFromLeft - kWallGap; }

double TopLevelLabelY(double T) { return T + kLedgeFromTop + kLedgePenHalf + kWallGap; }

double LevelCaptionX(double L, double pt)
{
    return L - kLevelCaptionFromLeft + StaticLabelWidth(kLevelCaption, kStaticLabelPt) -
           StaticLabelWidth(kLevelCaption, pt);
}

double VolumeLabelX(double L, double W) { return L + W + kVolumeFromRight; }

double StaticLabelPoints(const AnimData& d, const AnimLayout& l)
{
    if (Lateral(d)) return kStaticLabelPt;
    for (double pt = kStaticLabelPt; pt >= kLeastStaticLabelPt; pt -= 1)
        if (LabelsFit(d, l, pt)) return pt;
    return kLeastStaticLabelPt;
}

void KeepLabelsInside(const AnimData& d, AnimLayout& l)
{
    if (Lateral(d) || d.maxPondDepth == 0) return;
    // The table's sizes first; when its row is wider than the picture even with the slots closed
    // up (one stage in the normal window gives three ponds and more a box wider than a third of
    // it), the sizes the table gives the next larger network.
    for (int rows = d.lastStage; rows <= std::max(d.lastStage, kAnimMaxStages); ++rows) {
        PondBoxTable t;
        if (rows > d.lastStage) {
            if (!PondBoxSizes(l.windowState, rows, LargestStage(d), t)) return;
            ApplyBoxTable(t, l);
            PlacePonds(d, l);
        }
        KeepRowsInside(d, l);
        if (l.pictureWidth <= 0) return;
        const double pitch0 = l.pondBoxSize + l.pondGap;
        for (double pt = kStaticLabelPt; pt >= kLeastStaticLabelPt; pt -= 1) {
            FitSlots(d, l, pitch0, pt);
            if (LabelsFit(d, l, pt)) return;
        }
    }
}

}  // namespace kelvo::anim
