// The sketches of the spillway and overflow-weir screens (see spillsketch.h).
#include "tools/spillway/spillsketch.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kelvo::gui {

namespace {

using report::BrushStyle;
using report::DrawSurface;
using report::PaletteColor;
using report::PenStyle;
using Point = std::pair<double, double>;

constexpr int kLineColour = 0;   // black
constexpr int kBodyColour = 7;   // light grey: the concrete
constexpr int kWaterColour = 11; // light cyan
constexpr int kWhite = 15;
constexpr double kMargin = 60;   // twips kept free along the picture's edges
constexpr double kGap = 60;      // between a mark and its name
constexpr double kHead = 60;     // arrowhead length
constexpr double kMarkSize = 70; // half the width of the flood-level triangle
constexpr double kOverhang = 60; // an extension line beyond its dimension line
// The side-length caption under the plan (twips).
constexpr int kSideCaptionWidth = 600, kSideCaptionHeight = 240;

void Pen(DrawSurface& s, PenStyle style = PenStyle::Solid)
{
    s.setPenColor(PaletteColor(kLineColour));
    s.setPenWidth(0);
    s.setPenStyle(style);
}

void Fill(DrawSurface& s, int colour)
{
    s.setBrushColor(PaletteColor(colour));
    s.setBrushStyle(BrushStyle::Solid);
}

void Font(DrawSurface& s)
{
    s.setFontName(report::kGothicFontName);
    s.setFontSize(kSpillSketchPoints);
    s.setFontBold(false);
    s.setTextColor(PaletteColor(kLineColour));
}

void CentredText(DrawSurface& s, double x0, double x1, double y, std::string_view text)
{
    s.text((x0 + x1 - s.textWidth(text)) / 2, y, text);
}

// A text beside a vertical mark, its middle at the middle of y0..y1.
void TextBeside(DrawSurface& s, double x, double y0, double y1, std::string_view text)
{
    s.text(x, (y0 + y1 - s.textHeight()) / 2, text);
}

// A dimension line with an arrowhead at each end, horizontal or vertical.
void Dimension(DrawSurface& s, double x1, double y1, double x2, double y2)
{
    Pen(s);
    s.line(x1, y1, x2, y2);
    const double head = std::min(kHead, (std::abs(x2 - x1) + std::abs(y2 - y1)) / 3);
    const double side = head / 2;
    const auto tip = [&](double x, double y, double dx, double dy) {
        // (dx, dy): the unit direction from the tip back along the line
        s.line(x, y, x + dx * head - dy * side, y + dy * head + dx * side);
        s.line(x, y, x + dx * head + dy * side, y + dy * head - dx * side);
    };
    if (y1 == y2) {
        const double d = x2 > x1 ? 1 : -1;
        tip(x1, y1, d, 0);
        tip(x2, y2, -d, 0);
    } else {
        const double d = y2 > y1 ? 1 : -1;
        tip(x1, y1, 0, d);
        tip(x2, y2, 0, -d);
    }
}

// The flood-level mark: a small triangle standing on the water surface at x.
void FloodMark(DrawSurface& s, double x, double surface)
{
    Pen(s);
    Fill(s, kWhite);
    const std::array<Point, 3> corners = {Point{x - kMarkSize, surface - 2 * kMarkSize},
                                          Point{x + kMarkSize, surface - 2 * kMarkSize}, Point{x, surface}};
    s.polygon(corners);
}

// The marks of the freeboard (top down to the flood level) and of the depth H (the flood level
// down to the crest) at x, with their extension lines from `from` and their names right of x.
void LevelMarks(DrawSurface& s, double from, double x, double top, double flood, double crest)
{
    Pen(s, PenStyle::Dot);
    for (const double y : {top, flood, crest}) s.line(from, y, x + kOverhang, y);
    Dimension(s, x, top, x, flood);
    Dimension(s, x, flood, x, crest);
    TextBeside(s, x + kGap, top, flood, kSpillMarkFreeboard);
    TextBeside(s, x + kGap, flood, crest, kSpillMarkDepth);
}

// The x of the vertical marks: room for their widest name right of them.
double LevelMarksX(const DrawSurface& s, double width)
{
    return width - kMargin - s.textWidth(kSpillMarkFreeboard) - kGap;
}

}  // namespace

void DrawOverflowSketch(DrawSurface& s, std::string_view floodLevel, double w, double h)
{
    Font(s);
    const double th = s.textHeight();
    // levels, from the top: the width mark with its name above it, EL, the flood level, the
    // crest with its name under it, the foot of the body
    const double widthMark = kMargin + th + kGap;
    const double top = widthMark + 2 * kGap;
    const double foot = h - kMargin;
    const double crest = foot - th - 2 * kGap;
    const double flood = top + (crest - top) * 0.4;
    // across: the left block, the notch, the right block, the level marks
    const double marks = LevelMarksX(s, w);
    const double right = marks - 2 * kGap;
    const double notchLeft = kMargin + (right - kMargin) * 0.25;
    const double notchRight = right - (right - kMargin) * 0.15;

    // the water over the crest, then the body with the notch over it
    Pen(s);
    Fill(s, kWaterColour);
    s.rectangle(notchLeft, flood, notchRight, crest);
    Fill(s, kBodyColour);
    const std::array<Point, 8> body = {Point{kMargin, top},      Point{notchLeft, top},   Point{notchLeft, crest},
                                       Point{notchRight, crest}, Point{notchRight, top},  Point{right, top},
                                       Point{right, foot},       Point{kMargin, foot}};
    s.polygon(body);
    CentredText(s, notchLeft, notchRight, crest + kGap, kSpillMarkCrest);
    s.text(kMargin, top - th - kGap / 2, kSpillMarkTop);

    // the flood level with its name in the water
    const double markX = notchLeft + kGap + kMarkSize;
    FloodMark(s, markX, flood);
    s.text(notchLeft + kGap, flood + kGap / 2, floodLevel);

    // the width L of the notch above it
    Pen(s, PenStyle::Dot);
    s.line(notchLeft, top, notchLeft, widthMark - kOverhang);
    s.line(notchRight, top, notchRight, widthMark - kOverhang);
    Dimension(s, notchLeft, widthMark, notchRight, widthMark);
    CentredText(s, notchLeft, notchRight, kMargin, kSpillMarkWidth);

    LevelMarks(s, notchRight, marks, top, flood, crest);
}

SpillSketchBox DrainTowerSideCaption(double w, double h)
{
    // the plan: a square in the left part, room for the inflow arrows around it and for the
    // side-length mark and its caption under it
    const double region = w * 0.36 - kMargin;
    const double side = std::min(region - 4 * kGap, h - 2 * kMargin - 2 * kGap - kSideCaptionHeight - 3 * kGap);
    const double left = kMargin + (region - side) / 2;
    const double mark = kMargin + 2 * kGap + side + 2 * kGap;
    return {static_cast<int>(left + side / 2 - kSideCaptionWidth / 2.0), static_cast<int>(mark + kGap),
            kSideCaptionWidth, kSideCaptionHeight};
}

void DrawDrainTowerSketch(DrawSurface& s, std::string_view floodLevel, double w, double h)
{
    Font(s);
    const double th = s.textHeight();

    // --- the plan: the tower's square with its wall, inflow from the four sides, the side mark
    {
        const double region = w * 0.36 - kMargin;
        const double side = std::min(region - 4 * kGap, h - 2 * kMargin - 2 * kGap - kSideCaptionHeight - 3 * kGap);
        const double x0 = kMargin + (region - side) / 2, y0 = kMargin + 2 * kGap;
        const double x1 = x0 + side, y1 = y0 + side;
        const double wall = side * 0.12;
        Pen(s);
        Fill(s, kBodyColour);
        s.rectangle(x0, y0, x1, y1);
        Fill(s, kWhite);
        s.rectangle(x0 + wall, y0 + wall, x1 - wall, y1 - wall);
        const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, reach = 2 * kGap;
        const auto inflow = [&](double fromX, double fromY, double toX, double toY) {
            Pen(s);
            s.line(fromX, fromY, toX, toY);
            const double dx = toX > fromX ? -1 : toX < fromX ? 1 : 0, dy = toY > fromY ? -1 : toY < fromY ? 1 : 0;
            const double head = kHead * 0.7, half = head / 2;
            s.line(toX, toY, toX + dx * head - dy * half, toY + dy * head + dx * half);
            s.line(toX, toY, toX + dx * head + dy * half, toY + dy * head - dx * half);
        };
        inflow(cx, y0 - reach, cx, y0);
        inflow(cx, y1 + reach, cx, y1);
        inflow(x0 - reach, cy, x0, cy);
        inflow(x1 + reach, cy, x1, cy);
        const double mark = y1 + 2 * kGap;
        Pen(s, PenStyle::Dot);
        s.line(x0, y1 + reach / 2, x0, mark + kOverhang);
        s.line(x1, y1 + reach / 2, x1, mark + kOverhang);
        Dimension(s, x0, mark, x1, mark);
    }

    // --- the section: the pond water around the tower, the tower's walls up to the crest
    const double x0 = w * 0.42;
    const double marks = LevelMarksX(s, w);
    const double x1 = marks - 2 * kGap;
    const double top = kMargin + th + kGap;
    const double bottom = h - kMargin;
    const double crest = top + (bottom - top) * 0.6;
    const double flood = top + (crest - top) * 0.45;
    const double towerLeft = x0 + (x1 - x0) * 0.55, towerRight = x0 + (x1 - x0) * 0.85;
    const double wall = (towerRight - towerLeft) * 0.22;
    Pen(s);
    Fill(s, kWaterColour);
    s.rectangle(x0, flood, x1, bottom);
    Fill(s, kWhite);
    s.rectangle(towerLeft + wall, crest, towerRight - wall, bottom);
    Fill(s, kBodyColour);
    s.rectangle(towerLeft, crest, towerLeft + wall, bottom);
    s.rectangle(towerRight - wall, crest, towerRight, bottom);
    s.line(x0, bottom, x1, bottom);

    // EL, the top of the non-overflow part, over the pond
    Pen(s, PenStyle::Dash);
    s.line(x0, top, x1, top);
    s.text(x0, top - th - kGap / 2, kSpillMarkTop);

    // the flood level with its name in the water left of the tower
    FloodMark(s, x0 + kGap + kMarkSize, flood);
    s.text(x0 + kGap, flood + kGap / 2, floodLevel);

    LevelMarks(s, towerRight, marks, top, flood, crest);
}

}  // namespace kelvo::gui
