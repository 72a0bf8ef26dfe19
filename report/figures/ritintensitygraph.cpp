// The intensity-duration graph of the probability-rainfall tool (see ritintensitygraph.h).
#include "report/figures/ritintensitygraph.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/calc/ritfit.h"
#include "core/format/formatr.h"
#include "core/model/model.h"
#include "core/vb/cp932.h"
#include "core/vb/units.h"
#include "core/vb/vbtext.h"
#include "report/figures/ritpens.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {

namespace {

// ---- the graph (t in the duration unit, r in mm/hr) --------------------------------------------

constexpr double kRMax = 300;         // top of the intensity axis
// The samples fall at t = 1, 11, 21, ..., 1431, so the first possible segment runs from 1 to 11.
constexpr int kCurveFirstT = 1, kCurveLastT = 1431, kCurveStepT = 10;
constexpr double kCurveMinT = 5;      // no segment ends before this t
constexpr int kTimeTicks = 15;        // t = 0, 100, ..., 1400
constexpr double kTimeTickStep = 100;
constexpr int kIntensityTicks = 6;    // r = 50, 100, ..., 300
constexpr double kIntensityTickStep = 50;
constexpr double kLandscapeLegendDropMm = 1.5;
constexpr int kLegendRows = 8;        // legend entries a column holds (the third takes the rest)
constexpr int kFirstSingleView = 2, kLastSingleView = 26;  // views of one return period (k = view - 1)
constexpr int kCurvePen = 3;
constexpr int kBlack = 0;
constexpr const char* kTimeTitlePrefix = "降雨継続時間(t:";
constexpr std::array<const char*, 4> kIntensityTitle = {"降", "雨", "強", "度"};
constexpr const char* kIntensityUnit = "(mm/hr)";
constexpr const char* kViewAllText = "全確率";
constexpr const char* kViewOnePrefix = "確率 1/";
constexpr const char* kCaptionPrefix = "降雨強度";
constexpr const char* kPeriodName = "確率年";

bool SingleView(int view) { return view >= kFirstSingleView && view <= kLastSingleView; }

struct Spot {
    double x = 0, y = 0;
};

// Where everything stands on one target, in twips of the surface.
struct Placement {
    // x = xAt0 + xPerT · t, y = yAt0 - yPerR · r
    double xAt0 = 0, xPerT = 0, yAt0 = 0, yPerR = 0;
    bool bottomLeft = false;  // texts stand on their bottom left corner (page) or hang from the top left
    double curvePen = 0, axisPen = 0, tickPen = 0;
    Spot timeTitle;
    double titlePt = 0;
    std::array<Spot, 4> intensityTitle{};
    Spot unitTitle;
    double unitPt = 0;
    double timeAxisEndT = 0;
    bool timeAxisFirst = false;   // the screen draws the time axis first, the page the intensity axis
    double timeTickLength = 0, timeLabelDx = 0, timeLabelY = 0;
    bool paddedTimeLabels = false;
    double intensityTickLength = 0, intensityLabelX = 0, intensityLabelDy = 0;
    double tickPt = 0;
    // Unlike the other places here, the legend's are in the unit its WriteFormula takes:
    // millimetres on the page, twips in the picture box.
    std::array<double, 3> legendX{};
    double legendY0 = 0, legendDy = 0;
    // On the page this is a text height in millimetres that goes into TableFontSize; in the
    // picture box it is a size in points for setFontSize.
    double legendPt = 0;
};

std::string TimeTitle(const RitResults& r) { return kTimeTitlePrefix + r.RitTimeUnit + ")"; }

Placement PagePlacement(PagePrinter& pp, const RitResults& r)
{
    Model& m = pp.model();
    const bool landscape = m.PaperOrientation == kPaperLandscape;
    const double W = landscape ? 220 : 140, H = landscape ? 120 : 115;
    const double x0 = m.PrintLeftMm + 20.0, y0 = m.PrintTopMm + 5.0;  // GraphX0, GraphY0
    const double x1 = x0, y1 = y0, y2 = y0 + H;                      // the panel's frame
    const auto tw = [](double mm) { return mm * units::kTwipsPerMm; };
    Placement p;
    p.xAt0 = tw(x0);
    p.xPerT = tw(W / units::kMinutesPerDayInt);
    p.yAt0 = tw(y2);
    p.yPerR = tw(H / kRMax);
    p.bottomLeft = true;
    p.curvePen = tw(m.ThinLineWidth);
    p.axisPen = tw(5 * m.ThinLineWidth);
    p.tickPen = tw(2 * m.ThinLineWidth);
    // Centres the title under the frame by taking 2 mm per byte at font scale 1, half of the 4 mm
    // text height. A title of 18 bytes is then 36 mm wide, so in portrait it starts (140 - 36) / 2
    // = 52 mm from the axis. A title wider than the frame gives a negative s and starts at the
    // axis instead.
    const double s = (W - m.PrinterFontScale * 2.0 * AnsiLenB(TimeTitle(r))) / 2;
    p.timeTitle = {tw(x0 + (s > 0 ? s : 0)), tw(y2 + 13)};
    p.titlePt = pp.mmToPoints(4);
    for (std::size_t i = 0; i < p.intensityTitle.size(); ++i)
        p.intensityTitle[i] = {tw(x0 - 17), tw(y1 + 40 + 10.0 * static_cast<double>(i))};
    p.unitTitle = {tw(x0 - 20), tw(y1 + 80)};
    p.unitPt = pp.mmToPoints(3);
    p.timeAxisEndT = units::kMinutesPerDayInt;
    p.timeTickLength = tw(2);
    p.timeLabelDx = tw(-4.5);
    p.timeLabelY = tw(y2 + 6);
    p.paddedTimeLabels = true;
    p.intensityTickLength = tw(2);
    p.intensityLabelX = tw(x1 - 8);
    p.intensityLabelDy = tw(2);
    p.tickPt = pp.mmToPoints(4);
    const double P = landscape ? 100 : 50, Q = landscape ? 50 : 40;
    for (std::size_t c = 0; c < p.legendX.size(); ++c)
        p.legendX[c] = m.PrintLeftMm + P + Q * static_cast<double>(c);  // mm: the page writer's unit
    // the landscape's 4 mm fractions lowered so that the first row's numerator stays inside the
    // printable area
    p.legendY0 = m.PrintTopMm + (landscape ? kLandscapeLegendDropMm : 0);
    p.legendDy = 10;
    p.legendPt = landscape ? 4 : 3;  // TableFontSize (mm)
    return p;
}

// Texts hang from their top left here, since bottomLeft stays false. The scales come from the
// model and must already hold the box's values: with 12.7 and 14.6 the graph's origin falls at x =
// 300 + 40 × 12.7 = 808, y = -200 + 350 × 14.6 = 4910, and r = 300 at y = 530.
Placement ScreenPlacement(const Model& m)
{
    const double sx = m.PrintScaleX, sy = m.PrintScaleY;
    constexpr double kOriginX = 300, kOriginY = -200;  // GraphX0, GraphY0 of the screen
    // gx = 40 + 0.4 t, gy = 350 - r; x = 300 + 12.7 gx, y = -200 + 14.6 gy
    const auto X = [&](double gx) { return kOriginX + gx * sx; };
    const auto Y = [&](double gy) { return kOriginY + gy * sy; };
    Placement p;
    p.xAt0 = X(40);
    p.xPerT = 0.4 * sx;
    p.yAt0 = Y(350);
    p.yPerR = sy;
    p.curvePen = p.axisPen = p.tickPen = 15;  // LineWidthThick: one pixel
    p.timeTitle = {3500, 5500};
    p.titlePt = 12;
    for (std::size_t i = 0; i < p.intensityTitle.size(); ++i)
        p.intensityTitle[i] = {100, 1000 + 500.0 * static_cast<double>(i)};
    p.unitTitle = {0, 3000};
    p.unitPt = 9;
    p.timeAxisEndT = 1500;
    p.timeAxisFirst = true;
    p.timeTickLength = 5 * sy;
    p.timeLabelDx = -12 * sx;
    p.timeLabelY = Y(360);
    p.intensityTickLength = 5 * sx;
    p.intensityLabelX = X(10);
    p.intensityLabelDy = -6 * sy;
    p.tickPt = 10;
    // Three columns 1650 twips apart, the last ending inside the box: an entry in the screen's
    // 9 pt font is about 1500 twips wide.
    p.legendX = {3200, 4850, 6500};
    p.legendY0 = 250;
    p.legendDy = 400;
    p.legendPt = 9;
    return p;
}

// Draws one graph on a surface. The callers run titles(), then curve(), legendPen() and the legend
// text for each period shown, and axes() last so that the black axes lie over the curves. The
// placement and the results are held by reference and must outlive the object.
class Graph {
public:
    Graph(DrawSurface& s, const Placement& p, const RitResults& r, int colour) : s_(s), p_(p), r_(r), colour_(colour)
    {
    }

    double X(double t) const { return p_.xAt0 + p_.xPerT * t; }
    double Y(double r) const { return p_.yAt0 - p_.yPerR * r; }

    void titles()
    {
        s_.setPenStyle(PenStyle::Solid);
        text(p_.timeTitle, TimeTitle(r_), p_.titlePt);
        for (std::size_t i = 0; i < kIntensityTitle.size(); ++i) text(p_.intensityTitle[i], kIntensityTitle[i], p_.titlePt);
        text(p_.unitTitle, kIntensityUnit, p_.unitPt);
    }

    // The curve of return period k: samples every 10 units of t, each joined to the one before when
    // both lie on the intensity axis (0..300) and the later one is at t >= 5.
    void curve(int k)
    {
        // Empty while the sample before had no usable value, so a gap in the results breaks the
        // curve instead of being bridged.
        std::optional<double> prev;
        double prevT = 0;
        for (int t = kCurveFirstT; t <= kCurveLastT; t += kCurveStepT) {
            const std::string& text = r_.FitCurveText(k, t);
            std::optional<double> rt;
            // Blank text is sorted out before Val so that it counts as a gap and not as a number.
            if (!Trim(text).empty()) {
                const double v = Val(text);
                if (std::isfinite(v)) rt = v;
            }
            // Segments are left out whole, not cut at the frame. With r = 350 at t = 11, 280 at t
            // = 21 and 240 at t = 31, nothing is drawn up to t = 21 and the curve starts with the
            // segment from 21 to 31.
            if (rt && prev && *rt >= 0 && *rt <= kRMax && t >= kCurveMinT && *prev >= 0 && *prev <= kRMax)
                line(X(prevT), Y(*prev), X(t), Y(*rt), colour_, p_.curvePen);
            // Stored even when no segment was drawn or the value is missing, so the next sample is
            // compared with its direct neighbour and not with an older one.
            prev = rt;
            prevT = t;
        }
    }

    // Where legend entry c (1..25) stands, in the legend writer's unit.
    Spot legendAt(int c) const
    {
        // Entry 8 is column 0, row 7; entry 9 is column 1, row 0. The column stops at 2, so entry
        // 25 goes to row 25 - 1 - 16 = 8, a ninth row.
        const int column = c <= kLegendRows ? 0 : c <= 2 * kLegendRows ? 1 : 2;
        const int row = c - 1 - kLegendRows * column;
        return {p_.legendX[static_cast<std::size_t>(column)], p_.legendY0 + p_.legendDy * row};
    }

    // The legend's fraction bar is drawn in the pen the graph leaves set: black, solid.
    void legendPen()
    {
        s_.setPenColor(PaletteColor(kBlack));
        s_.setPenStyle(PenStyle::Solid);
        // Set here as well as in line(), because a curve with no drawable segment does not call
        // line() and would leave an earlier width in force.
        s_.setPenWidth(p_.curvePen);
    }

    void axes()
    {
        if (p_.timeAxisFirst) {
            timeAxis();
            timeTicks();
            intensityTicks();
            intensityAxis();
        } else {
            intensityAxis();
            timeAxis();
            timeTicks();
            intensityTicks();
        }
        s_.setPenColor(PaletteColor(kBlack));
    }

private:
    void text(Spot at, std::string_view t, double pt)
    {
        // The size must be set before textHeight() is asked, since the page moves a text up by its
        // own height to stand it on the given point.
        s_.setFontSize(pt);
        s_.setTextColor(PaletteColor(kBlack));
        s_.text(at.x, p_.bottomLeft ? at.y - s_.textHeight() : at.y, t);
    }
    void line(double x1, double y1, double x2, double y2, int colour, double width)
    {
        s_.setPenColor(PaletteColor(colour));
        s_.setPenStyle(PenStyle::Solid);
        s_.setPenWidth(width);
        s_.line(x1, y1, x2, y2);
        s_.setPenColor(PaletteColor(kBlack));
    }
    void intensityAxis() { line(X(0), Y(kRMax), X(0), Y(0), kBlack, p_.axisPen); }
    void timeAxis() { line(X(0), Y(0), X(p_.timeAxisEndT), Y(0), kBlack, p_.axisPen); }
    void timeTicks()
    {
        for (int i = 1; i <= kTimeTicks; ++i) {
            const double t = kTimeTickStep * (i - 1), x = X(t);
            line(x, Y(0), x, Y(0) + p_.timeTickLength, kBlack, p_.tickPen);
            // On the page the mask's padding gives short labels the same character count as 1400,
            // so one offset, timeLabelDx, serves them all. The screen writes the bare number.
            const std::string label = p_.paddedTimeLabels ? FormatR(t, "###0") : NumText(static_cast<int>(t));
            text({x + p_.timeLabelDx, p_.timeLabelY}, label, p_.tickPt);
        }
    }
    void intensityTicks()
    {
        for (int i = 1; i <= kIntensityTicks; ++i) {
            const double r = kIntensityTickStep * i, y = Y(r);
            line(X(0), y, X(0) - p_.intensityTickLength, y, kBlack, p_.tickPen);
            text({p_.intensityLabelX, y + p_.intensityLabelDy}, FormatR(r, "##0"), p_.tickPt);
        }
    }

    DrawSurface& s_;
    const Placement& p_;
    const RitResults& r_;
    int colour_;
};

}  // namespace

// Looks up the adopted method and exponent candidate first, then fetches the constants with them.
// A period without an adopted formula still gets its fields filled, but its computed flag is
// false, so the writer puts "計算不能" instead of these numbers.
RitFormula RitLegendFormulaOf(const Model& m, const RitResults& r, int k)
{
    const int type = m.IntensityFormulaType;
    const int method = r.FitBestMethod.get(k), e = r.FitBestExponent.get(k);
    const double b = type != kRitFormulaSherman ? r.FitB.get(method, k, e) : 0;
    std::string n = type == kRitFormulaKimijima || type == kRitFormulaSherman ? r.FitNText.get(method, k) : "";
    return RitFormulaOf(m, type, r.ReturnPeriods.get(k), r.FitA.get(method, k, e), b, std::move(n), r.FitBestOk(k));
}

std::string IntensityGraphViewText(const RitResults& r, int view)
{
    if (!SingleView(view)) return kViewAllText;
    return kViewOnePrefix + NumText(r.ReturnPeriods.get(view - 1));
}

void PrintIntensityGraph(PagePrinter& pp, const RitResults& r)
{
    Model& m = pp.model();
    const bool landscape = m.PaperOrientation == kPaperLandscape;
    // The same sizes as W and H in PagePlacement, so the two places have to be changed together.
    m.PrintPosX = landscape ? 220.0f : 140.0f;
    m.PrintPosY = landscape ? 120.0f : 115.0f;
    m.PrintLineNo = 0;
    const Placement p = PagePlacement(pp, r);
    // The pens are read as the model holds them, so a preset has to be loaded before the call: pen
    // 3 has colour 9 after the colour preset and 0 after the black one.
    Graph g(pp.canvas(), p, r, RitPensOf(m).colour(kCurvePen));
    g.titles();
    // Counts the periods drawn, not k, so the legend has no holes: if just k = 3 and k = 7
    // qualify, they take places 1 and 2.
    int c = 0;
    for (int k = 1; k <= kRitReturnPeriods; ++k) {
        if (!r.FitBestOk(k) || m.ProbRainPrintPeriods.get(k) != 1) continue;
        g.curve(k);
        const Spot at = g.legendAt(++c);
        m.TableFontSize = static_cast<float>(p.legendPt);
        g.legendPen();
        WriteFormula(pp, RitLegendFormulaOf(m, r, k), static_cast<float>(at.x), static_cast<float>(at.y));
    }
    g.axes();
    pp.prnPageNo(1);
}

RitChartLabels ShowIntensityGraph(DrawSurface& box, Model& m, const RitResults& r)
{
    // Must come before RitPensOf below, which copies the model's pens. It overwrites entries 1..5
    // in the model, so a black preset loaded for printing does not survive this call.
    SetRitPenColour(m);
    const int view = m.RitGraphPeriod;
    const Placement p = ScreenPlacement(m);
    Graph g(box, p, r, RitPensOf(m).colour(kCurvePen));
    g.titles();
    int c = 0;
    for (int k = 1; k <= kRitReturnPeriods; ++k) {
        // View 4 lets through only k = 3, whose formula then takes legend place 1. If the chosen
        // period has no adopted formula, the titles and axes are still drawn.
        if ((SingleView(view) && k != view - 1) || !r.FitBestOk(k)) continue;
        g.curve(k);
        const Spot at = g.legendAt(++c);
        box.setFontSize(p.legendPt);
        g.legendPen();
        WriteFormula(box, RitLegendFormulaOf(m, r, k), at.x, at.y);
    }
    g.axes();
    const std::string viewText = IntensityGraphViewText(r, view);
    return {std::string(kCaptionPrefix) + "(" + viewText + ")", viewText, kPeriodName};
}

}  // namespace kelvo::report
