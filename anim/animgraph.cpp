// The graph panel of the simulation picture (see animgraph.h).
#include "anim/animgraph.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "anim/animlayout.h"
#include "core/format/formatr.h"
#include "core/format/pens.h"
#include "core/model/model.h"
#include "core/vb/vbmath.h"

namespace kelvo::anim {

namespace {

using report::DrawSurface;
using report::PaletteColor;

// Font sizes (points) of the captions and the tick labels.
constexpr double kCaptionPt = 10;
constexpr double kAxisCaptionPt = 7;
constexpr double kTickLabelPt = 7;
// Caption places relative to the panel (twips).
constexpr double kTimeCaptionRight = 600;   // "T(hr)" right of the panel's width
constexpr double kTimeCaptionBelowTop = 10;
// "R(mm)" under the end of the rainfall axis, right of it: the band there is free, since the
// rainfall never reaches below the axis's end.
constexpr double kRainCaptionRightOfAxis = 30;
constexpr double kRainCaptionBelowAxis = 20;
// "T(hr)" keeps this far inside the picture's right edge (a video frame cuts the picture to an even
// number of pixels).
constexpr double kCaptionInsideRight = 30;
// Ticks (twips): plain and labelled lengths; label places for the screen and for the printer.
constexpr double kTickShort = 30;
constexpr double kTickLong = 50;
constexpr double kRainLabelGap = 30;        // a label ends this far left of the long ticks
constexpr double kRainLabelLeftPrinter = 300;
constexpr double kRainLabelAbove = 70;
constexpr double kTimeLabelLeft = 150;
constexpr double kTimeLabelLeftPrinter = 90;
constexpr double kTimeLabelAbove = 200;
constexpr double kTimeLabelBelow = 60;      // a time axis with its ticks below it
// A time label above the axis keeps this far left of "T(hr)", which stands beside the axis's end.
constexpr double kTimeCaptionGap = 60;
constexpr int kRainLabelEvery = 10;
constexpr int kTimeLabelEvery = 5;
constexpr double kMinutesPerHour = 60;
constexpr double kTwipsPerPixel = 15;

// The pen width of LineWidthThick (pixels) in twips.
double ThickPen(const Model& m) { return m.LineWidthThick * kTwipsPerPixel; }

// The old For loop over a 16-bit counter: start, end and step are rounded (half to even) once.
struct TickLoop {
    int from, to, step;
    TickLoop(double a, double b, double st)
        : from(static_cast<int>(RoundHalfEven(a))), to(static_cast<int>(RoundHalfEven(b))),
          step(static_cast<int>(RoundHalfEven(st)))
    {
    }
    bool inside(int v) const { return step >= 0 ? v <= to : v >= to; }
};

}  // namespace

std::string RainAxisMask(float tickValue) { return tickValue == 0.001f ? "##0.00" : "###0.0"; }

std::string TimeAxisMask(float tickValue)
{
    if (tickValue == 0.001f) return "0.000";
    if (tickValue == 0.01f || tickValue == 0.1f) return "#0.00";
    return "###0";
}

void grjoken(AnimGraphState& g, double printPosX, double printPosY)
{
    const double a = g.axisDataRange;
    // step factor by the range; a range of 10000 or more keeps the last one
    if (a < 0.1) g.axisStepFactor = 100.0f;
    else if (a < 1) g.axisStepFactor = 10.0f;
    else if (a < 10) g.axisStepFactor = 1.0f;
    else if (a < 100) g.axisStepFactor = 0.1f;
    else if (a < 1000) g.axisStepFactor = 0.01f;
    else if (a < 10000) g.axisStepFactor = 0.001f;
    const float factor = g.axisStepFactor;
    const float factor10 = factor * 10.0f;  // single, as the old product of a single and an integer
    g.axisTickValue = 1.0f / factor10;
    // rounded range = Int((tick + a) * factor * 10) / (factor * 10), the product in double
    const double rounded =
        Int((static_cast<double>(g.axisTickValue) + a) * static_cast<double>(factor) * 10.0) / factor10;
    g.axisRoundedUnits = static_cast<float>(rounded * static_cast<double>(factor));
    const float given = g.axisDivisionsGiven;
    double length = 0;
    bool fit = true;
    if (given == 0.0f) length = printPosX;
    else if (given == 1.0f || given == 2.0f || given == 3.0f || given == 4.0f || given == 5.0f) length = printPosY;
    else fit = false;
    if (fit) {
        g.axisDivisions = g.axisRoundedUnits * 10.0f;
        g.panelDivisionLength = g.axisDivisions != 0.0f ? Round5001(length / g.axisDivisions, 1000.0) : 0.0;
    }
    g.axisLength = static_cast<float>(g.axisDivisions * g.panelDivisionLength);
}

namespace {

void DrawRainTicks(const AnimLayout& layout, const AnimGraphState& g, DrawSurface& s, double thickPen, bool printer)
{
    const double x0 = layout.graphX0;
    const std::string mask = RainAxisMask(g.axisTickValue);
    const TickLoop loop(g.graphY0, g.graphY0 + g.axisLength, g.panelDivisionLength);
    int k = 0;
    for (int y = loop.from; loop.inside(y); y += loop.step, ++k) {
        if (k > kGraphMaxTickIndex) break;
        double len = kTickShort;
        if (k % kRainLabelEvery != 0) {
            s.setPenWidth(thickPen);
        } else {
            len = kTickLong;
            s.setTextColor(PaletteColor(0));
            s.setFontSize(kTickLabelPt);
            const std::string label = FormatR(g.axisTickValue * static_cast<float>(k), mask);
            // right-aligned, clear of the ticks
            const double x = printer ? x0 - kRainLabelLeftPrinter : x0 - kTickLong - kRainLabelGap - s.textWidth(label);
            s.text(x, y - kRainLabelAbove, label);
            s.setPenWidth(2 * thickPen);
        }
        s.setPenStyle(report::PenStyle::Solid);
        s.setPenColor(PaletteColor(0));
        s.line(x0, y, x0 - len, y);
    }
}

// The x of "T(hr)" (in the current font): beside the end of the time axis, inside the picture.
double TimeCaptionX(const AnimLayout& layout, const DrawSurface& s)
{
    const double x = layout.printPosX + kTimeCaptionRight;
    if (layout.pictureWidth <= 0) return x;
    report::FontSpec font = s.font();
    font.pt = kCaptionPt;
    return std::min(x, layout.pictureWidth - kCaptionInsideRight - s.metrics().width("T(hr)", font));
}

void DrawTimeTicks(const AnimLayout& layout, const AnimGraphState& g, char side, DrawSurface& s, double thickPen,
                   bool printer)
{
    const double x0 = layout.graphX0, y0 = g.graphY0;
    const double dir = side == kTimeTicksAbove ? -1.0 : 1.0;
    const std::string mask = TimeAxisMask(g.axisTickValue);
    // the loop counts the ticks; each stands at its time's place on the axis
    const TickLoop loop(x0, x0 + g.axisLength, g.panelDivisionLength);
    int k = 0;
    for (int at = loop.from; loop.inside(at); at += loop.step, ++k) {
        if (k > kGraphMaxTickIndex) break;
        const double x = TimeAxisX(layout, static_cast<double>(g.axisTickValue) * k);
        double len = kTickShort;
        if (k % kTimeLabelEvery != 0) {
            s.setPenWidth(thickPen);
        } else {
            len = kTickLong;
            s.setPenStyle(report::PenStyle::Solid);
            s.setPenWidth(2 * thickPen);
            s.setTextColor(PaletteColor(0));
            s.setFontSize(kTickLabelPt);
            const double labelY = side == kTimeTicksAbove ? y0 - kTimeLabelAbove : y0 + kTimeLabelBelow;
            const std::string label = FormatR(g.axisTickValue * static_cast<float>(k), mask);
            double labelX = x - (printer ? kTimeLabelLeftPrinter : kTimeLabelLeft);
            // the label at the axis's end moves left, clear of the caption
            const double captionLeft = TimeCaptionX(layout, s);
            if (side == kTimeTicksAbove && labelX + s.textWidth(label) > captionLeft - kTimeCaptionGap)
                labelX = captionLeft - kTimeCaptionGap - s.textWidth(label);
            s.text(labelX, labelY, label);
        }
        s.setPenColor(PaletteColor(0));
        s.line(x, y0, x, y0 + dir * len);
    }
}

void DrawRainCurve(const Model& m, const AnimData& d, const AnimLayout& layout, const AnimGraphState& g,
                   DrawSurface& s, double thickPen)
{
    s.setPenWidth(thickPen);
    double x1 = layout.graphX0, y1 = g.graphY0;
    const double yBase = RoundHalfEven(g.graphY0);
    const double stepWidth = g.graphStepWidth;
    const double divisionLength = g.axisDivisionLength;
    s.setPenStyle(report::PenStyle::Solid);
    s.setPenColor(PaletteColor(kPenLightBlue));
    double x2 = x1, y2 = y1;
    for (int i = 1; i <= d.rainSteps; ++i) {
        const double r = m.RainSeries.get(d.graphStage, d.graphPond, i);
        x2 = layout.graphX0 + i * stepWidth;
        y2 = g.rainTickValue != 0.0f ? yBase + divisionLength * r / g.rainTickValue : yBase;
        s.line(x1, y1, x1, y2);
        s.line(x1, y2, x2, y2);
        x1 = x2;
        y1 = y2;
    }
    s.line(x2, y2, x2, g.graphY0);
    s.setPenWidth(thickPen);
    s.setPenColor(PaletteColor(0));
}

}  // namespace

namespace {

// The level axis: its ticks and labels right of it, its top this far below the time axis (room for
// "T(hr)" and "H(m)" above its labels); the legend's rows and pen samples (twips).
constexpr double kLevelAxisHeadroom = 400;
// The level axis's foot stands this far above the panel's bottom edge, so that its labels keep out
// of the band under the rainfall axis (a video frame's time caption stands there).
constexpr double kLevelAxisFootroom = 100;
constexpr double kLevelCaptionBelowAxis = 40;
constexpr double kLegendRow = 170;
constexpr double kLegendSample = 240;
constexpr double kLegendPad = 40;
constexpr double kCurvePen = 2 * kTwipsPerPixel;

using Trace = std::vector<std::pair<double, double>>;

// Whether DrawLevelCurves draws the level curves of the river's pond, and their legend.
bool LevelCurvesShown(const AnimData& d)
{
    const PondFrames* f = d.pond(d.levelStage, d.levelPond);
    return f && f->riverSteps >= 1;
}

// The legend's width for texts `textWidth` wide, and the width of the texts by the layout's measure
// (the half-width pitch of the picture's gothic), which needs no drawing surface.
double LegendWidth(double textWidth) { return kLegendPad + kLegendSample + kLegendPad + textWidth + kLegendPad; }
double LegendTextWidth()
{
    return std::max(StaticLabelWidth(kPondLevelLegend, kTickLabelPt), StaticLabelWidth(kRiverLevelLegend, kTickLabelPt));
}

// The room the time axis leaves at its end for the legend, where the level curves are drawn: the
// legend stands there, beyond the last time, so that neither the time cursor nor a curve ever runs
// under it.
double LegendRoom(const AnimData& d)
{
    return LevelCurvesShown(d) ? LegendWidth(LegendTextWidth()) + 2 * kLegendPad : 0;
}

// The mask of the level axis's top end, in the figures of its tick (0.1 m and more: those of the
// labels).
std::string LevelEndMask(float tickValue)
{
    if (tickValue >= 0.1f) return RainAxisMask(tickValue);
    return tickValue >= 0.01f ? "###0.00" : "###0.000";
}

// The labelled ticks of a level axis of `ticks` divisions of `division` twips, for labels
// `textHeight` high: the foot, every 10th, 20th, 50th, 100th ... tick (the least step that sets
// the labels a text's height of room apart), and the top end; a round label too close under the
// top end gives way to it, and an axis too short for two labels shows its foot alone.
std::vector<int> LevelLabelTicks(int ticks, double division, double textHeight)
{
    constexpr int kSteps[] = {1, 2, 5};
    const double pitch = 2 * textHeight;
    int every = kRainLabelEvery, decade = kRainLabelEvery;
    for (int i = 1; every * division < pitch && every < ticks; ++i) {
        if (i % 3 == 0) decade *= 10;
        every = decade * kSteps[i % 3];
    }
    std::vector<int> out{0};
    for (int k = every; k < ticks; k += every)
        if ((ticks - k) * division >= pitch) out.push_back(k);
    if (ticks > 0 && ticks * division >= pitch) out.push_back(ticks);
    return out;
}

}  // namespace

void DrawLevelCurves(const AnimData& d, const AnimLayout& layout, const AnimGraphState& g, DrawSurface& s)
{
    if (!LevelCurvesShown(d) || g.hoursPerDivision == 0.0f || g.panelDivisionLength <= 0) return;
    const PondFrames* f = d.pond(d.levelStage, d.levelPond);
    const int S = d.levelStage, P = d.levelPond;
    // the range of the two curves, from a whole metre
    double lo = d.pondLevelBottom.at(S, P), hi = lo;
    for (int t = 1; t <= f->steps; ++t) hi = std::max(hi, d.frameLevel(S, P, t));
    for (int t = 1; t <= f->riverSteps; ++t) {
        lo = std::min(lo, d.frameRiverLevel(S, P, t));
        hi = std::max(hi, d.frameRiverLevel(S, P, t));
    }
    const double base = std::floor(lo);
    AnimGraphState axis;
    axis.axisDivisionsGiven = 1;
    axis.axisDataRange = hi - base > 0 ? hi - base : 1.0;
    const double height = layout.printPosY - kLevelAxisHeadroom - kLevelAxisFootroom;
    if (height <= 0) return;
    grjoken(axis, layout.printPosX, height);
    const double tick = axis.axisTickValue, division = axis.panelDivisionLength;
    if (tick <= 0 || division <= 0) return;
    const double xr = layout.graphX0 + layout.printPosX, yb = g.graphY0 + layout.printPosY - kLevelAxisFootroom;
    auto yOf = [&](double v) { return std::clamp(yb - (v - base) / tick * division, g.graphY0, yb); };
    auto xOf = [&](int t) { return TimeAxisX(layout, StepHours(d, t)); };

    // the level axis, its ticks and labels
    s.setPenStyle(report::PenStyle::Solid);
    s.setPenColor(PaletteColor(0));
    s.setTextColor(PaletteColor(0));
    s.setPenWidth(kTwipsPerPixel);
    s.line(xr, yb, xr, yb - axis.axisLength);
    s.setFontSize(kTickLabelPt);
    const int ticks = std::min(static_cast<int>(RoundHalfEven(axis.axisDivisions)), kGraphMaxTickIndex);
    const std::vector<int> labelled = LevelLabelTicks(ticks, division, s.textHeight());
    const std::string mask = RainAxisMask(axis.axisTickValue);
    for (int k = 0; k <= ticks; ++k) {
        const double y = yb - k * division;
        const bool label = std::find(labelled.begin(), labelled.end(), k) != labelled.end();
        s.setPenWidth(label ? 2 * kTwipsPerPixel : kTwipsPerPixel);
        s.line(xr, y, xr + (label ? kTickLong : kTickShort), y);
        if (!label) continue;
        // the top end's value in the figures of a tick, where it falls between the round labels
        const std::string text = FormatR(static_cast<float>(base + tick * k),
                                         k == ticks && k % kRainLabelEvery != 0 ? LevelEndMask(axis.axisTickValue) : mask);
        s.text(xr + kTickLong + kRainLabelGap, y - s.textHeight() / 2, text);
    }
    s.text(xr + kTickLong + kRainLabelGap, g.graphY0 + kLevelCaptionBelowAxis, "H(m)");

    // the two curves
    std::vector<Trace> traces(2);
    for (int t = 1; t <= f->steps; ++t) traces[0].emplace_back(xOf(t), yOf(d.frameLevel(S, P, t)));
    for (int t = 1; t <= f->riverSteps; ++t) traces[1].emplace_back(xOf(t), yOf(d.frameRiverLevel(S, P, t)));
    const int colours[] = {kPondLevelColour, kRiverLevelColour};
    const report::PenStyle styles[] = {report::PenStyle::Solid, report::PenStyle::Dash};
    s.setPenWidth(kCurvePen);
    for (int i = 0; i < 2; ++i) {
        if (traces[i].size() < 2) continue;
        s.setPenColor(PaletteColor(colours[i]));
        s.setPenStyle(styles[i]);
        s.polyline(traces[i]);
    }

    // the legend, white under it, beyond the end of the time axis (the room graphkozi left there),
    // under the time axis
    const char* names[] = {kPondLevelLegend, kRiverLevelLegend};
    double textWidth = LegendTextWidth();
    for (const char* n : names) textWidth = std::max(textWidth, s.textWidth(n));
    const double w = LegendWidth(textWidth);
    const double h = 2 * kLegendRow + kLegendPad;
    const std::pair<double, double> at{layout.graphX0 + g.axisLength + kLegendPad, g.graphY0 + kTickLong + kLegendPad};
    s.setPenStyle(report::PenStyle::Solid);
    s.setPenWidth(kTwipsPerPixel);
    s.setPenColor(PaletteColor(0));
    s.setBrushColor(report::Rgb{255, 255, 255});
    s.setBrushStyle(report::BrushStyle::Solid);
    s.rectangle(at.first, at.second, at.first + w, at.second + h);
    s.setBrushStyle(report::BrushStyle::Transparent);
    for (int i = 0; i < 2; ++i) {
        const double y = at.second + kLegendPad / 2 + kLegendRow * i;
        s.setPenColor(PaletteColor(colours[i]));
        s.setPenStyle(styles[i]);
        s.setPenWidth(kCurvePen);
        s.line(at.first + kLegendPad, y + kLegendRow / 2, at.first + kLegendPad + kLegendSample, y + kLegendRow / 2);
        s.text(at.first + 2 * kLegendPad + kLegendSample, y + (kLegendRow - s.textHeight()) / 2, names[i]);
    }
    s.setPenStyle(report::PenStyle::Solid);
    s.setPenWidth(kTwipsPerPixel);
    s.setPenColor(PaletteColor(0));
}

void TATE(const Model& m, const AnimLayout& layout, const AnimGraphState& g, DrawSurface& s)
{
    DrawRainTicks(layout, g, s, ThickPen(m), m.PrinterOutputFlag == 1);
}

void YOKO(const Model& m, const AnimLayout& layout, const AnimGraphState& g, char side, DrawSurface& s)
{
    DrawTimeTicks(layout, g, side, s, ThickPen(m), m.PrinterOutputFlag == 1);
}

void Graphyoji(const Model& m, const AnimData& d, const AnimLayout& layout, const AnimGraphState& g, DrawSurface& s)
{
    DrawRainCurve(m, d, layout, g, s, ThickPen(m));
}

void graphkozi(const Model& m, const AnimData& d, AnimLayout& layout, AnimGraphState& g, int frameCount,
               double rainPeak, int mode, DrawSurface* s)
{
    const bool draw = mode == kGraphDraw && s != nullptr;
    const double thickPen = ThickPen(m);
    const bool printer = m.PrinterOutputFlag == 1;
    layout.graphX0 = kGraphOriginX;
    g.graphY0 = layout.graphTop + kGraphAxisBelowTop;
    // PanelHours = Int(DeltaT * steps / 60 * 10 + 0.5001) / 10
    g.panelHours = Round5001(d.deltaT * frameCount / kMinutesPerHour, 10.0);
    if (draw) {
        s->setPenColor(PaletteColor(0));
        s->setTextColor(PaletteColor(0));
        s->setFontSize(kCaptionPt);
        s->text(TimeCaptionX(layout, *s), layout.graphTop + kTimeCaptionBelowTop, "T(hr)");
        s->setFontSize(kAxisCaptionPt);
        s->text(layout.graphX0 + kRainCaptionRightOfAxis,
                layout.printPosY + layout.graphTop + kGraphAxisBelowTop + kRainCaptionBelowAxis, "R(mm)");
        s->setFontSize(kCaptionPt);
        s->setPenWidth(thickPen);
        s->setPenStyle(report::PenStyle::Solid);
        s->line(layout.graphX0, g.graphY0, layout.graphX0, g.graphY0 + layout.printPosY);
        s->line(layout.graphX0, g.graphY0, layout.graphX0 + layout.printPosX, g.graphY0);
    }
    // the rainfall axis
    g.axisDivisionsGiven = 1;
    g.axisDataRange = rainPeak > 0 ? rainPeak : 1.0;
    grjoken(g, layout.printPosX, layout.printPosY);
    g.axisDivisionLength = static_cast<float>(g.panelDivisionLength);
    g.rainTickValue = g.axisTickValue;
    if (draw) DrawRainTicks(layout, g, *s, thickPen, printer);
    // the time axis, short of the level curves' legend where they are drawn; there its divisions
    // take whole twips, so that the tick loop, which rounds its step, reaches the axis's end
    g.axisDivisionsGiven = 0;
    g.axisDataRange = g.panelHours;
    const double legendRoom = LegendRoom(d);
    grjoken(g, layout.printPosX - legendRoom, layout.printPosY);
    if (legendRoom > 0 && g.axisDivisions > 0 && g.panelDivisionLength >= 1)
        grjoken(g, std::floor(g.panelDivisionLength) * g.axisDivisions, layout.printPosY);
    g.hoursPerDivision = g.axisTickValue;
    layout.graphHoursPerDivision = g.hoursPerDivision;
    layout.graphDivisionLength = g.panelDivisionLength;
    const float rainPitch = m.RainPitch.get(d.graphStage, d.graphPond);
    if (rainPitch != 0.0f && g.hoursPerDivision != 0.0f)
        g.graphStepWidth =
            static_cast<float>(g.panelDivisionLength / ((kMinutesPerHour / rainPitch) * g.hoursPerDivision));
    if (!draw) return;
    DrawTimeTicks(layout, g, kTimeTicksAbove, *s, thickPen, printer);
    DrawRainCurve(m, d, layout, g, *s, thickPen);
    DrawLevelCurves(d, layout, g, *s);
    g.cursorX = layout.graphX0;
    g.cursorTop = layout.graphTop + kGraphAxisBelowTop;
    g.cursorBottom = layout.graphTop + 2 * kGraphAxisBelowTop + layout.printPosY;
    g.cursorVisible = true;
}

double TimeAxisX(const AnimLayout& layout, double hours)
{
    if (layout.graphHoursPerDivision == 0.0f || layout.graphDivisionLength <= 0) return layout.graphX0;
    return layout.graphX0 + hours / layout.graphHoursPerDivision * layout.graphDivisionLength;
}

double StepHours(const AnimData& d, int step) { return (step - 1) * d.deltaT / kMinutesPerHour; }

void DrawTimeCursor(DrawSurface& s, double x, double top, double bottom, report::Rgb colour)
{
    s.setPenStyle(report::PenStyle::Solid);
    s.setPenWidth(kTwipsPerPixel);
    s.setPenColor(colour);
    s.line(x, top, x, bottom);
    s.setPenColor(PaletteColor(0));
}

}  // namespace kelvo::anim
