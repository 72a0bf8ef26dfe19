// The fixed figures of the river conditions screen (see riversketches.h).
#include "report/figures/riversketches.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace kelvo::report {

namespace {

const Rgb kBlack{0, 0, 0};
constexpr int kWaterColour = 11;  // light cyan of the 16-colour palette
constexpr double kPenTw = 15;     // one pixel
constexpr double kTextGapTw = 30;  // between a caption and the line it names
constexpr double kPointMarkTw = 30;  // half the side of a point's mark

void StartDrawing(DrawSurface& s)
{
    s.setFontName(kGothicFontName);
    s.setFontSize(kRiverSketchTextPoints);
    s.setFontBold(false);
    s.setTextColor(kBlack);
    s.setTextAngle(0);
    s.setPenColor(kBlack);
    s.setPenWidth(kPenTw);
    s.setPenStyle(PenStyle::Solid);
    s.setBrushStyle(BrushStyle::Transparent);
}

// `text` centred across x with its top at y, kept within 0 .. w across.
void CentredText(DrawSurface& s, double x, double y, std::string_view text, double w)
{
    const double tw = s.textWidth(text);
    s.text(std::clamp(x - tw / 2, 0.0, std::max(0.0, w - tw)), y, text);
}

// The water-level mark ▽ standing on the surface at (x, y).
void LevelMark(DrawSurface& s, double x, double y, double size)
{
    const std::pair<double, double> corners[] = {{x - size, y - size * 1.4}, {x + size, y - size * 1.4}, {x, y}};
    s.setBrushStyle(BrushStyle::Transparent);
    s.polygon(corners);
}

}  // namespace

void DrawRiverInfluenceSketch(DrawSurface& s, double widthTwips, double heightTwips)
{
    const double w = widthTwips, h = heightTwips;
    StartDrawing(s);
    const double th = s.textHeight();
    // Heights: the bank tops and the embankment crest, the two water levels, the pond's bottom
    // and the river's bed; across: the pond, the embankment and the channel.
    const double ground = h * 0.22;
    const double pondLevel = h * 0.40, riverLevel = h * 0.58;
    const double pondBottom = h * 0.88, riverBed = h * 0.92;
    const double pondL = w * 0.03, pondBotL = w * 0.09, pondBotR = w * 0.40, pondR = w * 0.45;
    const double crestR = w * 0.56, riverBedL = w * 0.63, riverBedR = w * 0.90, riverR = w * 0.97;
    auto along = [](double x1, double y1, double x2, double y2, double y) {
        return x1 + (x2 - x1) * (y - y1) / (y2 - y1);
    };

    // the water of the pond and of the river
    s.setBrushColor(PaletteColor(kWaterColour));
    s.setBrushStyle(BrushStyle::Solid);
    s.setPenStyle(PenStyle::Null);
    const std::pair<double, double> pondWater[] = {{along(pondL, ground, pondBotL, pondBottom, pondLevel), pondLevel},
                                                   {pondBotL, pondBottom},
                                                   {pondBotR, pondBottom},
                                                   {along(pondR, ground, pondBotR, pondBottom, pondLevel), pondLevel}};
    s.polygon(pondWater);
    const std::pair<double, double> riverWater[] = {
        {along(crestR, ground, riverBedL, riverBed, riverLevel), riverLevel},
        {riverBedL, riverBed},
        {riverBedR, riverBed},
        {along(riverR, ground, riverBedR, riverBed, riverLevel), riverLevel}};
    s.polygon(riverWater);
    s.setPenStyle(PenStyle::Solid);
    s.setBrushStyle(BrushStyle::Transparent);

    // the ground: the pond's banks, the embankment between pond and river, the channel
    const std::pair<double, double> outline[] = {{0, ground},           {pondL, ground},       {pondBotL, pondBottom},
                                                 {pondBotR, pondBottom}, {pondR, ground},       {crestR, ground},
                                                 {riverBedL, riverBed},  {riverBedR, riverBed}, {riverR, ground},
                                                 {w, ground}};
    s.polyline(outline);
    // the water surfaces with their marks
    const double pondSurfaceL = along(pondL, ground, pondBotL, pondBottom, pondLevel);
    const double pondSurfaceR = along(pondR, ground, pondBotR, pondBottom, pondLevel);
    const double riverSurfaceL = along(crestR, ground, riverBedL, riverBed, riverLevel);
    const double riverSurfaceR = along(riverR, ground, riverBedR, riverBed, riverLevel);
    s.line(pondSurfaceL, pondLevel, pondSurfaceR, pondLevel);
    s.line(riverSurfaceL, riverLevel, riverSurfaceR, riverLevel);
    const double mark = std::max(30.0, h * 0.04);
    LevelMark(s, (pondSurfaceL + pondSurfaceR) / 2 + w * 0.08, pondLevel, mark);
    LevelMark(s, (riverSurfaceL + riverSurfaceR) / 2 + w * 0.06, riverLevel, mark);

    // the orifice: a pipe through the foot of the embankment, from the pond's bottom to the channel
    const double pipeBottom = pondBottom - h * 0.02, pipeTop = pipeBottom - std::max(45.0, h * 0.07);
    const double pipeL = along(pondR, ground, pondBotR, pondBottom, pipeTop) - w * 0.01;
    const double pipeR = along(crestR, ground, riverBedL, riverBed, pipeBottom) + w * 0.01;
    s.line(pipeL, pipeTop, pipeR, pipeTop);
    s.line(pipeL, pipeBottom, pipeR, pipeBottom);
    s.line(pipeL, pipeTop, pipeL, pipeBottom);

    // the captions: the pond's and the river's in their water, the orifice's over its pipe
    CentredText(s, (pondBotL + pondBotR) / 2, (pondLevel + pondBottom) / 2 - th / 2, kRiverSketchPond, w);
    CentredText(s, (riverBedL + riverBedR) / 2, (riverLevel + riverBed) / 2 - th / 2, kRiverSketchChannel, w);
    CentredText(s, (pondR + crestR) / 2, pipeTop - th - kTextGapTw, kRiverSketchOrifice, w);
}

std::array<std::pair<double, double>, 10> SectionOrderGuidePoints(double widthTwips, double heightTwips)
{
    const double w = widthTwips, h = heightTwips;
    // fractions of the picture: the banks' tops high at the sides, the berms half-way down, the
    // bed low in the middle; the lowest points leave room for their labels below them
    constexpr std::pair<double, double> kFractions[] = {{0.06, 0.10}, {0.16, 0.38}, {0.28, 0.38}, {0.36, 0.58},
                                                        {0.44, 0.76}, {0.58, 0.76}, {0.66, 0.58}, {0.74, 0.38},
                                                        {0.84, 0.38}, {0.94, 0.10}};
    std::array<std::pair<double, double>, 10> points{};
    for (std::size_t k = 0; k < points.size(); ++k) points[k] = {kFractions[k].first * w, kFractions[k].second * h};
    return points;
}

void DrawSectionOrderGuide(DrawSurface& s, double widthTwips, double heightTwips)
{
    const double w = widthTwips, h = heightTwips;
    StartDrawing(s);
    const double th = s.textHeight();
    const auto points = SectionOrderGuidePoints(w, h);
    s.polyline(points);
    s.setBrushColor(kBlack);
    s.setBrushStyle(BrushStyle::Solid);
    for (const auto& [x, y] : points) s.rectangle(x - kPointMarkTw, y - kPointMarkTw, x + kPointMarkTw, y + kPointMarkTw);
    s.setBrushStyle(BrushStyle::Transparent);
    // Each label below its point, on the ground side of the outline: on the slopes (points 1, 4,
    // 7 and 10) beside the slope, the left bank's to the left and the right bank's to the right;
    // on the berms and the bed straight under the point.
    for (std::size_t k = 0; k < points.size(); ++k) {
        const std::string label = std::to_string(k + 1);
        const double tw = s.textWidth(label);
        const auto [x, y] = points[k];
        double left = x - tw / 2;
        double top = y + kPointMarkTw + kTextGapTw;
        if (k == 0 || k == 3) left = x - tw - kTextGapTw * 2;
        else if (k == 6 || k == 9) left = x + kTextGapTw * 2;
        if (k == 0 || k == 3 || k == 6 || k == 9) top = y + kTextGapTw;
        s.text(std::clamp(left, 0.0, std::max(0.0, w - tw)), std::clamp(top, 0.0, std::max(0.0, h - th)), label);
    }
}

}  // namespace kelvo::report
