// The pond-bottom sketches of the level-area-volume screen (see hfvsketches.h).
#include "report/figures/hfvsketches.h"

#include <array>
#include <utility>

namespace kelvo::report {

namespace {

constexpr int kWaterColour = 11;     // light cyan of the 16-colour palette
constexpr int kSedimentColour = 6;   // brown
constexpr int kLineColour = 0;       // black
// Levels as parts of the picture's height, from its top.
constexpr double kGround = 0.18, kWater = 0.36, kSediment = 0.62, kBottom = 0.78, kPitBottom = 0.86;
constexpr double kChannelBottom = 0.92, kChannelWater = 0.42;
constexpr double kPipeRise = 0.04;  // the pipe's height, up from the pit's bottom
// Across a lateral sketch: the channel, the pit, the pond.
constexpr double kChannelLeft = 0.03, kChannelRight = 0.23, kPitLeft = 0.28, kPitRight = 0.36;
constexpr double kLateralPondLeft = 0.40, kLateralPondRight = 0.97;
// The caption boxes of the lateral pit and orifice (twips).
constexpr int kPitCaptionWidth = 240, kOrificeCaptionWidth = 600, kCaptionHeight = 240;

using Point = std::pair<double, double>;

// A pond's cross-section between x0 and x1 (twips) with sloped walls: its ponded water, its
// sediment, its outline.
void PondSection(DrawSurface& s, double x0, double x1, double h)
{
    const double slope = (x1 - x0) * 0.12;
    const double yg = kGround * h, yb = kBottom * h;
    auto leftAt = [&](double y) { return x0 + slope * (y - yg) / (yb - yg); };
    auto rightAt = [&](double y) { return x1 - slope * (y - yg) / (yb - yg); };
    auto band = [&](double top, double bottom, int colour) {
        const std::array<Point, 4> corners = {Point{leftAt(top), top}, Point{rightAt(top), top},
                                              Point{rightAt(bottom), bottom}, Point{leftAt(bottom), bottom}};
        s.setBrushColor(PaletteColor(colour));
        s.setBrushStyle(BrushStyle::Solid);
        s.polygon(corners);
    };
    band(kWater * h, kSediment * h, kWaterColour);
    band(kSediment * h, yb, kSedimentColour);
    const std::array<Point, 4> outline = {Point{x0, yg}, Point{leftAt(yb), yb}, Point{rightAt(yb), yb}, Point{x1, yg}};
    s.polyline(outline);
}

// `text` centred across x0..x1 with its top at y.
void CentredText(DrawSurface& s, double x0, double x1, double y, const char* text)
{
    s.text((x0 + x1 - s.textWidth(text)) / 2, y, text);
}

// The pit between x0 and x1 down to its bottom.
void Pit(DrawSurface& s, double x0, double x1, double h)
{
    s.setBrushStyle(BrushStyle::Transparent);
    s.rectangle(x0, kGround * h, x1, kPitBottom * h);
}

}  // namespace

LateralOutletPartsTw LateralOutletParts(double w, double h)
{
    const int pipeTop = static_cast<int>((kPitBottom - kPipeRise) * h), pipeBottom = static_cast<int>(kPitBottom * h);
    const int from = static_cast<int>(kPitLeft * w), to = static_cast<int>(kChannelRight * w);
    const int pitMiddle = static_cast<int>((kPitLeft + kPitRight) / 2 * w);
    return {{from, pipeTop, to, pipeTop},
            {from, pipeBottom, to, pipeBottom},
            {pitMiddle - kPitCaptionWidth / 2, static_cast<int>(kGround * h) - kCaptionHeight - 30, kPitCaptionWidth,
             kCaptionHeight},
            {pitMiddle - kOrificeCaptionWidth / 2, pipeBottom + 45, kOrificeCaptionWidth, kCaptionHeight}};
}

void DrawPondBottomSketch(DrawSurface& s, PondSketch kind, bool outlets, double w, double h)
{
    s.setFontName(kGothicFontName);
    s.setFontSize(kSketchTextPoints);
    s.setTextColor(PaletteColor(kLineColour));
    s.setPenColor(PaletteColor(kLineColour));
    s.setPenWidth(0);
    s.setPenStyle(PenStyle::Solid);
    const double th = s.textHeight();
    if (kind == PondSketch::Pond) {
        const double x0 = 0.05 * w, x1 = 0.70 * w;
        PondSection(s, x0, x1, h);
        CentredText(s, x0, x1, (kWater + kSediment) / 2 * h - th / 2, kSketchPonded);
        CentredText(s, x0, x1, (kSediment + kBottom) / 2 * h - th / 2, kSketchSediment);
        if (outlets) {
            const double p0 = 0.74 * w, p1 = 0.84 * w, pipeTop = (kPitBottom - kPipeRise) * h;
            Pit(s, p0, p1, h);
            s.line(p1, pipeTop, 0.97 * w, pipeTop);
            s.line(p1, kPitBottom * h, 0.97 * w, kPitBottom * h);
            CentredText(s, p0, p1, kGround * h - th - 30, kSketchPit);
            s.text(w * 0.97 - s.textWidth(kSketchOrifice), kPitBottom * h + 45, kSketchOrifice);
        }
        return;
    }
    // the channel on the left, its right bank the overflow weir, the pond on the right
    const double c0 = kChannelLeft * w, c1 = kChannelRight * w;
    if (kind == PondSketch::LateralRiverLevel) {
        const std::array<Point, 4> water = {Point{c0, kChannelWater * h}, Point{c1, kChannelWater * h},
                                            Point{c1, kChannelBottom * h}, Point{c0, kChannelBottom * h}};
        s.setBrushColor(PaletteColor(kWaterColour));
        s.setBrushStyle(BrushStyle::Solid);
        s.polygon(water);
    }
    const std::array<Point, 4> channel = {Point{c0, kGround * h}, Point{c0, kChannelBottom * h},
                                          Point{c1, kChannelBottom * h}, Point{c1, (kGround + 0.08) * h}};
    s.polyline(channel);
    CentredText(s, c0, c1, kGround * h - th - 30, kSketchChannel);
    const double x0 = kLateralPondLeft * w, x1 = kLateralPondRight * w;
    PondSection(s, x0, x1, h);
    CentredText(s, x0, x1, kGround * h - th - 30, kSketchLateralPond);
    CentredText(s, x0, x1, (kWater + kSediment) / 2 * h - th / 2, kSketchPonded);
    CentredText(s, x0, x1, (kSediment + kBottom) / 2 * h - th / 2, kSketchSediment);
    if (outlets) {
        Pit(s, kPitLeft * w, kPitRight * w, h);
        CentredText(s, c1, kPitRight * w, (kPitBottom - kPipeRise) * h - th - 15, kSketchOutflowArrow);
    }
}

}  // namespace kelvo::report
