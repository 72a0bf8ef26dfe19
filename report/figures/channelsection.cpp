// The drawing of a coordinate channel section (see channelsection.h).
#include "report/figures/channelsection.h"

#include <algorithm>
#include <vector>

namespace kelvo::report {

// Draws channel sections and explanatory sketches into a box of a given width and height, with y
// growing downward. A section given by coordinates is first scaled to places in the box and then
// joined by lines; an empty list of places means that nothing can be drawn. The other sketches are
// schematic: their outlines are fractions of the box, while the gaps around labels are fixed
// distances added to measured text sizes. They set font, pen and brush before they measure or
// draw, and the drawing state they change stays on the surface afterwards.
std::vector<std::pair<double, double>> CoordinateSectionPlaces(std::span<const std::pair<float, float>> points,
                                                               double widthTw, double heightTw)
{
    // One point makes no line, and front() below needs at least one point.
    if (points.size() < 2) return {};
    double maxX = 0, maxY = 0;
    double minX = points.front().first, minY = points.front().second;
    for (const auto& [x, y] : points) {
        maxX = std::max<double>(maxX, x);
        maxY = std::max<double>(maxY, y);
        minX = std::min<double>(minX, x);
        minY = std::min<double>(minY, y);
    }
    const double wX = maxX - minX, wY = maxY - minY;
    // A section on one vertical or horizontal line has no scale in that direction.
    if (wX <= 0 || wY <= 0) return {};
    // The two directions are scaled separately, so the section fills the box but does not keep its
    // proportions. With 4000 left after the spare width and a section 8 wide, sx is 500, and a
    // point 2 from the left edge lands 1000 right of the margin.
    const double sx = (widthTw - kSectionWidthSpareTw) / wX;
    const double sy = (heightTw - kSectionHeightSpareTw) / wY;
    std::vector<std::pair<double, double>> places;
    places.reserve(points.size());
    // The y axis is turned over: the lowest point lands kSectionMarginTw above the bottom of the
    // box and higher points get smaller y. Order and number of the points are kept, since the
    // caller joins neighbours.
    for (const auto& [x, y] : points)
        places.emplace_back((x - minX) * sx + kSectionMarginTw, heightTw - kSectionMarginTw - (y - minY) * sy);
    return places;
}

bool DrawCoordinateSection(DrawSurface& s, std::span<const std::pair<float, float>> points, double widthTw,
                           double heightTw)
{
    const std::vector<std::pair<double, double>> places = CoordinateSectionPlaces(points, widthTw, heightTw);
    // Leaves before the pen is touched, so the caller can draw something else with its state
    // unchanged.
    if (places.empty()) return false;
    s.setPenColor(Rgb{0, 0, 0});
    s.setPenWidth(kSectionPenTw);
    s.setPenStyle(PenStyle::Solid);
    // The outline stays open: n points give n - 1 lines and the last is not joined to the first.
    for (std::size_t k = 1; k < places.size(); ++k)
        s.line(places[k - 1].first, places[k - 1].second, places[k].first, places[k].second);
    return true;
}

}  // namespace kelvo::report

namespace kelvo::report {

namespace {
constexpr double kPlanTextPt = 8.0;
const Rgb kBlack{0, 0, 0};
const Rgb kRed{255, 0, 0};
const Rgb kBlue{0, 0, 255};
const Rgb kWater{0, 128, 255};
}  // namespace

// constantRate changes just the place of section No1 and, with it, the length of the interval line
// at the foot.
void DrawChannelPlanSketch(DrawSurface& s, bool constantRate, double widthTw, double heightTw)
{
    const double w = widthTw, h = heightTw;
    s.setFontName(kGothicFontName);
    s.setFontSize(kPlanTextPt);
    s.setTextColor(kBlack);
    s.setPenStyle(PenStyle::Solid);
    s.setBrushStyle(BrushStyle::Transparent);
    // the channel: two banks across the box, the flow from left to right
    const double bankTop = h * 0.22, bankBottom = h * 0.50;
    s.setPenColor(kBlack);
    s.setPenWidth(15);
    s.line(w * 0.04, bankTop, w * 0.96, bankTop);
    s.line(w * 0.04, bankBottom, w * 0.96, bankBottom);
    s.setTextColor(kWater);
    s.text(w * 0.06, bankTop + (bankBottom - bankTop) * 0.30, "→→流れ");
    s.setTextColor(kBlack);
    // the side weir on the lower bank, downstream end (red) and upstream end (blue); the flow runs
    // from left to right, so the upstream end is on the left
    const double weirUp = w * 0.36, weirDown = w * 0.78;
    // A pen three times as thick as the bank's, drawn over the bank line, makes the weir stand
    // out; the width goes back to 15 for the lines that follow.
    s.setPenWidth(45);
    s.line(weirUp, bankBottom, weirDown, bankBottom);
    s.setPenWidth(15);
    s.text(weirUp + (weirDown - weirUp) * 0.35, bankBottom - s.textHeight() - 20, "越流堰");
    const double dot = 60;
    s.setPenColor(kRed);
    s.setBrushColor(kRed);
    s.setBrushStyle(BrushStyle::Solid);
    // Drawn after the weir so that the dots lie on top of its ends.
    s.circle(weirDown, bankBottom, dot);
    s.setPenColor(kBlue);
    s.setBrushColor(kBlue);
    s.circle(weirUp, bankBottom, dot);
    // Without this the pond's rectangle would be filled with the blue of the last dot.
    s.setBrushStyle(BrushStyle::Transparent);
    // the pond behind the weir
    s.setPenColor(kBlack);
    s.rectangle(weirUp, bankBottom + 60, weirDown, h * 0.78);
    s.text(weirUp + (weirDown - weirUp) * 0.38, bankBottom + (h * 0.78 - bankBottom) * 0.35, "遊水池");
    // the sections: Non at the upstream end, No1 at the downstream end or below it
    const double no1 = constantRate ? weirDown : w * 0.90;
    s.setPenStyle(PenStyle::Dash);
    s.line(weirUp, bankTop - 60, weirUp, bankBottom);
    s.line(no1, bankTop - 60, no1, bankBottom);
    s.setPenStyle(PenStyle::Solid);
    // Half the measured width is taken off to centre the name on its dashed line, and the text
    // height lifts it clear of the line's upper end.
    s.text(weirUp - s.textWidth("Non") / 2, bankTop - 60 - s.textHeight(), "Non");
    s.text(no1 - s.textWidth("No1") / 2, bankTop - 60 - s.textHeight(), "No1");
    const double below = h * 0.82;
    s.text(w * 0.62, below, "計算開始断面");
    // Runs from Non to No1, one text line and 40 below the top of the caption above it, so it
    // follows both the font size and the place of No1.
    s.line(weirUp, below + s.textHeight() + 40, no1, below + s.textHeight() + 40);
    s.text(weirUp, below + s.textHeight() + 60, "断面計算区間");
}

}  // namespace kelvo::report

namespace kelvo::report {

// Draws either a simple trapezoid or, for a compound section, a lower channel with berms and an
// upper part. Both are symmetrical about the middle of the box and share the font, the pen and the
// heights set first.
void DrawSectionShapeSketch(DrawSurface& s, bool compound, double widthTw, double heightTw)
{
    const double w = widthTw, h = heightTw;
    s.setFontName(kGothicFontName);
    s.setFontSize(kPlanTextPt);
    s.setTextColor(kBlack);
    s.setPenColor(kBlack);
    s.setPenWidth(15);
    s.setPenStyle(PenStyle::Solid);
    s.setBrushStyle(BrushStyle::Transparent);
    const double th = s.textHeight();
    // One text line and 40 are kept free above and below for the labels. With h = 3000 and a text
    // height of 160 the outline runs from 200 to 2800.
    const double bottom = h - th - 40, top = th + 40;
    const double cx = w / 2;
    // Centres a text on x; y is the top of the text. It measures with the surface's current font,
    // so the font has to be set before it is used.
    auto label = [&s](double x, double y, std::string_view text) { s.text(x - s.textWidth(text) / 2, y, text); };
    if (!compound) {
        // the trapezoid: bottom B, banks HL and HR up the slopes DL and DR
        const double half = w * 0.18, spread = w * 0.16;
        // Half the bottom and one slope make 0.34 of the width, so the outline spans 0.16 to 0.84
        // of the box and leaves the sides for HL and HR.
        const std::pair<double, double> outline[] = {
            {cx - half - spread, top}, {cx - half, bottom}, {cx + half, bottom}, {cx + half + spread, top}};
        s.polyline(outline);
        label(cx, bottom + 20, "B");
        // Texts start at their left edge, so a label left of the outline has its own width
        // subtracted; HR on the right needs just the gap.
        s.text(cx - half - spread - s.textWidth("HL") - 60, (top + bottom) / 2, "HL");
        s.text(cx + half + spread + 60, (top + bottom) / 2, "HR");
        label(cx - half - spread / 2, top - th - 10, "DL");
        label(cx + half + spread / 2, top - th - 10, "DR");
        return;
    }
    // the lower channel, the berms and the upper part
    const double mid = (top + bottom) / 2;
    // The four parts add up to 0.35 of the width on each side of the middle, which leaves 0.15 of
    // the box at either edge for HUL and HUR.
    const double half = w * 0.10, spread = w * 0.07, berm = w * 0.12, upper = w * 0.06;
    // The upper ends of the lower channel's slopes, where the berms begin; the outline and most
    // labels are placed from these two.
    const double lx = cx - half - spread, rx = cx + half + spread;
    const std::pair<double, double> outline[] = {
        {lx - berm - upper, top}, {lx - berm, mid}, {lx, mid},           {cx - half, bottom},
        {cx + half, bottom},      {rx, mid},        {rx + berm, mid},     {rx + berm + upper, top}};
    s.polyline(outline);
    label(cx, bottom + 20, "B");
    s.text(lx - s.textWidth("HL") - 40, (mid + bottom) / 2 - th / 2, "HL");
    s.text(rx + 40, (mid + bottom) / 2 - th / 2, "HR");
    label(lx - berm / 2, mid - th - 10, "BL");
    label(rx + berm / 2, mid - th - 10, "BR");
    // The average of the slope's two ends is its middle, at the same height as the label; the 40
    // moves the text inside the channel.
    s.text((lx + cx - half) / 2 + 40, (mid + bottom) / 2 - th / 2, "DL");
    s.text((rx + cx + half) / 2 - 40 - s.textWidth("DR"), (mid + bottom) / 2 - th / 2, "DR");
    s.text(lx - berm - upper - s.textWidth("HUL") - 40, (top + mid) / 2 - th / 2, "HUL");
    s.text(rx + berm + upper + 40, (top + mid) / 2 - th / 2, "HUR");
    label(lx - berm - upper / 2, top - th - 10, "UL");
    label(rx + berm + upper / 2, top - th - 10, "UR");
}

}  // namespace kelvo::report

namespace kelvo::report {

void DrawStartSectionSketch(DrawSurface& s, double widthTw, double heightTw)
{
    const double w = widthTw, h = heightTw;
    s.setFontName(kGothicFontName);
    s.setFontSize(kPlanTextPt);
    s.setTextColor(kBlack);
    s.setPenColor(kBlack);
    s.setPenWidth(15);
    s.setPenStyle(PenStyle::Solid);
    s.setBrushStyle(BrushStyle::Transparent);
    const double th = s.textHeight();
    // The left column is reserved for the point names and the right one for HWL, both measured, so
    // the outline gives way when the font is wider.
    const double labelW = s.textWidth("NoDn") + 80;
    // Names are centred on their points, so half a text line is kept at both ends: the lowest name
    // ends 20 above the bottom of the box.
    const double top = th / 2 + 20, bottom = h - th / 2 - 20;
    const double left = labelW, right = w - s.textWidth("HWL") - 80;
    const double slope = (right - left) * 0.22;
    // the channel
    const std::pair<double, double> outline[] = {
        {left, top}, {left + slope, bottom}, {right - slope, bottom}, {right, top}};
    s.polyline(outline);
    // the points of the table: NoD1 at the bed, NoDn at the bank top
    const double step = (bottom - top) / 3;
    const char* names[] = {"NoD1", "NoD2", "NoD3", "NoDn"};
    for (int k = 0; k < 4; ++k) {
        const double y = bottom - step * k;
        // How far the bank has moved inward at this height: 0 at the top, the whole slope at the
        // bed. With a slope of 220, NoD2, a third of the way up, gets about 147.
        const double inset = slope * (y - top) / (bottom - top);
        s.setPenStyle(PenStyle::Dot);
        // Dotted lines cross the channel at the two middle points; the bed is already part of the
        // outline and the bank top stays open.
        if (k > 0 && k < 3) s.line(left + inset, y, right - inset, y);
        s.setPenStyle(PenStyle::Solid);
        s.text(0, y - th / 2, names[k]);
        // The solid leader from the name to the bank needs the pen style put back first.
        s.line(s.textWidth(names[k]) + 20, y, left + inset, y);
    }
    // the HWL between NoD3 and NoDn
    const double hwl = top + step * 0.5;
    const double inset = slope * (hwl - top) / (bottom - top);
    s.setPenColor(Rgb{0, 0, 255});
    s.setPenStyle(PenStyle::Dash);
    s.line(left + inset, hwl, right - inset, hwl);
    s.setPenStyle(PenStyle::Solid);
    s.setTextColor(Rgb{0, 0, 255});
    s.text(right - inset + 40, hwl - th / 2, "HWL");
    s.setTextColor(kBlack);
    s.setPenColor(kBlack);
}

}  // namespace kelvo::report
