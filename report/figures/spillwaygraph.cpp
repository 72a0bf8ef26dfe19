// The spillway depth-width graph (see spillwaygraph.h).
#include "report/figures/spillwaygraph.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/format/formatr.h"
#include "core/vb/vbmath.h"

namespace kelvo::report {

namespace {

// Frame (twips from the origin).
constexpr double kAxisX = 500, kAxisTop = 100, kAxisBottom = 1500, kAxisRight = 3000;
// Six ticks of 400 twips end at 2400, leaving a quarter step of the 2500 twip width axis; ten
// ticks of 140 fill the 1400 twip depth axis exactly.
constexpr double kTickX = 400, kTickY = 140, kTickLength = 50;
constexpr int kTicksX = 6, kTicksY = 10;
constexpr double kPrintedX0 = 9500, kPrintedY0 = 4000;
constexpr double kCaptionPt = 9, kLabelPt = 7;
constexpr double kDeepestDrawnM = 10;  // a point deeper than this starts no segment
constexpr int kBlack = 0, kLightRed = 12;
constexpr double kDottedPenTwips = 1;

// Label steps of the width axis and of the depth axis, smallest first.
constexpr double kStepsX[] = {1, 2, 3, 5, 10, 20};
constexpr double kStepsY[] = {0.1, 0.5, 1, 2, 5};

double Round(double v) { return RoundHalfEven(v); }

// Whole values print without decimals, others with one, so a step of 1 m labels its ticks 0, 1, 2.
std::string Plain(double v)
{
    if (v == std::floor(v)) return std::to_string(static_cast<long long>(v));
    return FormatR(v, "0.0");
}

}  // namespace

// Takes the first step in each ascending table whose axis reaches the maximum. For lMax = 15 the
// reach is 6.25 steps: step 2 gives 12.5 m, too short, and step 3 gives 18.75 m, so a metre is 400
// / 3 = 133.3 twips.
SpillGraphScale SpillGraphScaleFor(double lMax, double hMax)
{
    SpillGraphScale s;
    // the width axis reaches (kAxisRight - kAxisX) / (kTickX / step) metres
    const double reach = (kAxisRight - kAxisX) / kTickX;
    // The largest step stands unless the loop finds a smaller one, so it also serves a width
    // beyond 125 m or a negative one.
    s.labelStepX = kStepsX[std::size(kStepsX) - 1];
    if (lMax >= 0)
        for (const double step : kStepsX)
            if (lMax <= reach * step) {
                s.labelStepX = step;
                break;
            }
    s.twipsPerMetreX = kTickX / s.labelStepX;
    // Likewise 5 m remains for a depth over 50 m; hMax = 3 takes 0.5, as ten such steps reach 5 m.
    s.labelStepY = kStepsY[std::size(kStepsY) - 1];
    if (hMax >= 0)
        for (const double step : kStepsY)
            if (hMax <= kTicksY * step) {
                s.labelStepY = step;
                break;
            }
    s.twipsPerMetreY = kTickY / s.labelStepY;
    return s;
}

void DrawSpillwayGraph(DrawSurface& s, const SpillCurve& c, bool printed)
{
    // Clamping keeps the i - 1 subscripts inside the arrays. If rowFirst exceeds rowLast, the scan
    // below is skipped and both maxima stay 0, which selects the smallest steps.
    const int first = std::clamp(c.rowFirst, 1, kSpillCurvePoints), last = std::clamp(c.rowLast, 1, kSpillCurvePoints);
    const auto L = [&](int i) { return static_cast<double>(c.widthM[static_cast<std::size_t>(i - 1)]); };
    const auto H = [&](int i) { return static_cast<double>(c.depthM[static_cast<std::size_t>(i - 1)]); };
    double lMax = 0, hMax = 0;
    for (int i = first; i <= last; ++i) {
        // The first row replaces the initial 0, so a table of negative values keeps its negative
        // maximum.
        lMax = i == first ? L(i) : std::max(lMax, L(i));
        hMax = i == first ? H(i) : std::max(hMax, H(i));
    }
    const SpillGraphScale k = SpillGraphScaleFor(lMax, hMax);
    const double x0 = printed ? kPrintedX0 : 0, y0 = printed ? kPrintedY0 : 0;
    const Rgb black = PaletteColor(kBlack);
    const Rgb mark = PaletteColor(printed ? kBlack : kLightRed);
    const double ax = x0 + kAxisX, ab = y0 + kAxisBottom;
    // Metres become whole twips with the form's origin already included; depth is subtracted
    // because y grows downwards.
    const auto px = [&](double metres) { return Round(ax + k.twipsPerMetreX * metres); };
    const auto py = [&](double metres) { return Round(ab - k.twipsPerMetreY * metres); };
    s.setPenStyle(PenStyle::Solid);
    s.setPenColor(black);
    s.setTextColor(black);

    if (printed && c.requiredWidthM > 0) {
        // the legend of the required width's dotted mark
        const double penWidth = s.penWidth();
        s.setPenWidth(kDottedPenTwips);
        s.setPenStyle(PenStyle::Dot);
        s.line(x0 + 3500, y0 + 1000, x0 + 4000, y0 + 1000);
        s.setPenWidth(penWidth);
        s.setPenStyle(PenStyle::Solid);
        s.setFontSize(kLabelPt);
        s.text(x0 + 4100, y0 + 900, "変曲点 L=" + FormatR(static_cast<double>(c.requiredWidthM), "##0.000") + "(m)");
    }
    // frame and captions
    s.line(ax, y0 + kAxisTop, ax, ab);
    s.line(ax, ab, x0 + kAxisRight, ab);
    s.setFontSize(kCaptionPt);
    s.text(x0 + 3050, y0 + 1400, "L(m)");
    s.text(x0 + 70, y0 + 650, "H");
    s.text(x0, y0 + 800, "(m)");
    // ticks and labels
    s.setFontSize(kLabelPt);
    for (int j = 0; j <= kTicksX; ++j) {
        const double x = ax + kTickX * j;
        s.line(x, ab, x, ab + kTickLength);
        s.text(x - kTickLength, ab + kTickLength, Plain(j * k.labelStepX));
    }
    for (int j = 0; j <= kTicksY; ++j) {
        const double y = ab - kTickY * j;
        s.line(ax, y, ax - kTickLength, y);
        // The label's y is 60 twips above its tick, at 1440 against 1500 from the origin.
        s.text(x0 + 230, y0 + 1440 - kTickY * j, FormatR(j * k.labelStepY, "#0.0"));
    }
    // the curve: no segment starts from a point deeper than 10 m or above the depth axis
    const double deepest = std::min(kDeepestDrawnM, kTicksY * k.labelStepY);
    // Starts at point 1 whatever rowFirst is, so points left out of the scaling are drawn too.
    // Only a segment's start is tested; its end may lie deeper.
    for (int i = 2; i <= last; ++i)
        if (H(i - 1) <= deepest) s.line(px(L(i - 1)), py(H(i - 1)), px(L(i)), py(H(i)));
    // the width the available depth needs
    s.setPenColor(mark);
    const double rx = px(c.requiredWidthM), ry = py(c.availableDepthM);
    const double penWidth = s.penWidth();
    if (printed) {
        s.setPenWidth(kDottedPenTwips);
        s.setPenStyle(PenStyle::Dot);
    }
    s.line(rx, ry, rx, ab);
    // With step 1, a required width of 7 m falls at 3300 twips, past the axis end at 3000, and
    // only the vertical part is drawn.
    if (rx <= x0 + kAxisRight) s.line(rx, ry, ax, ry);
    s.setPenWidth(penWidth);
    s.setPenStyle(PenStyle::Solid);
    // the adopted point
    s.setPenColor(black);
    // An index outside 1..50 draws no mark, where clamping would mark a point that was not
    // adopted.
    if (c.adopted >= 1 && c.adopted <= kSpillCurvePoints) {
        const double x = px(L(c.adopted)), y = py(H(c.adopted));
        s.line(x, y, x, ab);
        s.line(x, y, ax, y);
    }
}

}  // namespace kelvo::report
