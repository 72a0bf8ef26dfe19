// The exceedance-probability chart of the probability-rainfall tool (see ritexceedance.h).
#include "report/figures/ritexceedance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "core/calc/probtables.h"
#include "core/calc/ritfit.h"
#include "core/calc/ritnormal.h"
#include "core/format/formatr.h"
#include "core/model/model.h"
#include "core/vb/cp932.h"
#include "core/vb/units.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"
#include "report/figures/ritpens.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {

namespace {

// ---- the probability paper (chart units: the positions of the paper's table) ----------------

constexpr int kFirstRow = 1, kLastRow = kProbPaperRows;
constexpr int kTickHidden = 2;          // a row of this kind is neither ruled nor labelled
constexpr double kBottomZ = -3.09;      // deviate of the bottom edge (0.1 %)
constexpr double kBottomV = 350;        // chart position of the bottom edge
constexpr double kUnitsPerZ = 50;       // chart units per unit of deviate (5 per 0.1)
constexpr double kLnToLog10 = 0.434294481;  // log10 x = ln x × this, as the rainfall axis has it
constexpr double kDecades = 3;          // the rainfall axis: 1 to 1000 mm
constexpr double kRootPi = 1.77245;     // √π of the exceedance probability of ξ
constexpr double kFourDecimals = 10000;

// Rainfall-axis rows with a grid line and rows with a label.
constexpr std::array<int, 17> kGridRows = {1, 5, 10, 15, 17, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
constexpr std::array<int, 11> kLabelRows = {1, 5, 10, 15, 17, 20, 22, 25, 27, 29, 30};

const ProbPaperTick& Row(int r) { return kProbPaper[static_cast<std::size_t>(r - 1)]; }
double Pos(int r) { return Row(r).pos; }
double AxisValue(int i) { return kRainAxisValues[static_cast<std::size_t>(i - 1)]; }
double Log10(double x) { return std::log(x) * kLnToLog10; }
// Chart position of the standard normal deviate z.
double VOfZ(double z) { return kBottomV - kUnitsPerZ * (z - kBottomZ); }

// ---- the five methods --------------------------------------------------------------------------

struct MethodRow {
    const char* legend;       // legend text on the screen ("" for the plot method: Thomas or Hazen)
    const char* paperLegend;  // on paper, every name in full-width characters, so the entries are one size
    double paperDyMm;         // legend row below the legend origin (mm)
    double screenV;           // legend row (chart units)
};
constexpr std::array<MethodRow, kRitMethodSlots> kMethods = {{
    {"", "", 0, 232},
    {"ｶﾞﾝﾍﾞﾙ", "ガンベル", 7, 248},
    {"対数正規", "対数正規", 14, 264},
    {"岩井(片側)", "岩井(片側)", 21, 280},
    {"岩井(両側)", "岩井(両側)", 28, 296},
}};
constexpr const char* kThomasLegend = "ﾄｰﾏｽ";
constexpr const char* kHazenLegend = "ﾍｲｽﾞﾝ";
constexpr const char* kThomasPaperLegend = "トーマス";
constexpr const char* kHazenPaperLegend = "ヘイズン";
constexpr const char* kThomasCaption = "F(%)は､ﾄｰﾏｽ分布";
constexpr const char* kHazenCaption = "F(%)は､ﾍｲｽﾞﾝ分布";
constexpr const char* kYearsHead = "T(年)";
constexpr const char* kPercentHead = "F(%)";
constexpr const char* kRainHead = "X(mm)";
constexpr const char* kDurationName = "継続時間";
constexpr int kDotPen = kRitSlotIwai1;  // the annual maxima take the colour of pen 4
constexpr int kBlack = 0;

// ---- placement: where everything stands on one target, in twips of the surface -------------

struct Spot {
    double x = 0, y = 0;
};

struct Placement {
    // x = xAt0 + xPerDecade · log10 X, y = yAt0 + yPerUnit · v (v a chart position of the paper)
    double xAt0 = 0, xPerDecade = 0, yAt0 = 0, yPerUnit = 0;
    bool bottomLeft = false;  // texts stand on their bottom left corner (page) or hang from the top left
    double linePen = 0;       // pen width of every line
    double titlePt = 0, textPt = 0, captionPt = 0;
    bool drawTitle = false;
    Spot title, yearsHead, percentHead, rainHead, caption;
    double rowYearsX = 0, rowPercentX = 0, rowTextDy = 0;  // row labels: x, and y from the row line
    double gridTopV = 0;
    bool gridAtFirstRow = false;  // the 1 mm grid line (the page closes its frame with it)
    bool frame = false;           // the screen's own frame lines
    double frameTopV = 0;
    double labelY = 0;
    std::array<double, 4> labelDx{};  // axis label's shift left by digits 1, 2, 3, 4
    double legendX = 0, legendLineEnd = 0, legendTextX = 0, legendTextDy = 0;
    std::array<double, kRitMethodSlots> legendY{};
    bool legendInPenColour = false;
    bool paperLegend = false;  // the legend's full-width names
    double dotRadius = 0;
    double endPt = 0;  // font size left behind (0: as the last text left it)
    // Row-label texts: the shortest number text (page) or the box's number format (screen).
    bool boxNumbers = false;
};

std::string BoxNumber(float v)
{
    // a blank in place of a plus sign and no zero before the decimal point: 0.1 shows as " .1"
    std::string t = NumText(v);
    const bool negative = !t.empty() && t[0] == '-';
    if (negative) t.erase(0, 1);
    if (t.size() > 1 && t[0] == '0' && t[1] == '.') t.erase(0, 1);
    return (negative ? "-" : " ") + t;
}

constexpr double kMmPerPoint = 25.4 / 72;
constexpr double kScreenTextPt = 10, kScreenTitlePt = 16;
constexpr double kScreenDotRadius = 30, kPrinterDotRadius = 10;
constexpr double kScreenLinePen = 15;  // LineWidthThick: one pixel

Placement PagePlacement(PagePrinter& pp)
{
    const Model& m = pp.model();
    const bool landscape = m.PaperOrientation == kPaperLandscape;
    // portrait's 130 mm leave the closest rainfall labels (70 and 100) a character apart
    const double W = landscape ? 150 : 130, H = 130;
    const double xL = m.PrintLeftMm + 30.0, yT = m.PrintTopMm + (landscape ? 3.0 : 5.0);
    const double span = Pos(kLastRow) - Pos(kFirstRow);
    const double sP = span != 0 ? H / span : 0, sX = W / kDecades;
    const double xR = xL + kDecades * sX, yB = yT + span * sP;
    const auto tw = [](double mm) { return mm * units::kTwipsPerMm; };
    Placement p;
    p.xAt0 = tw(xL - Log10(AxisValue(1)) * sX);
    p.xPerDecade = tw(sX);
    p.yAt0 = tw(yT - Pos(kFirstRow) * sP);
    p.yPerUnit = tw(sP);
    p.bottomLeft = true;
    p.linePen = tw(m.ThinLineWidth);
    p.titlePt = pp.mmToPoints(5);
    p.textPt = pp.mmToPoints(4);
    p.captionPt = pp.mmToPoints(3.5f);
    p.drawTitle = true;
    // the title centred over the rainfall axis by its estimated width, 2.5 mm a byte
    p.title = {tw(xL), tw(m.PrintTopMm)};
    p.yearsHead = {tw(m.PrintLeftMm), tw(m.PrintTopMm)};
    p.percentHead = {tw(m.PrintLeftMm + 19.0), tw(m.PrintTopMm)};
    p.rainHead = {tw(xL + W / 2), tw(yB + 10)};
    p.caption = {tw(xL + 1), tw(yT - 2)};
    p.rowYearsX = tw(m.PrintLeftMm);
    p.rowPercentX = tw(m.PrintLeftMm + 18.0);
    p.rowTextDy = tw(2);
    p.gridTopV = Pos(kFirstRow);
    p.gridAtFirstRow = true;
    p.labelY = tw(yB + 5);
    p.labelDx = {tw(1), tw(2), tw(3), tw(4)};  // each label centred under its line
    const double X0 = landscape ? xR + 2 : xR - 30, Y0 = landscape ? yB - 57 : yB + 15;
    p.legendX = tw(X0);
    p.legendLineEnd = tw(X0 + 12);
    p.legendTextX = tw(X0 + 13);
    p.legendTextDy = tw(2);
    for (std::size_t i = 0; i < kMethods.size(); ++i) p.legendY[i] = tw(Y0 + kMethods[i].paperDyMm);
    p.legendInPenColour = true;
    p.paperLegend = true;
    p.dotRadius = tw(0.3);
    return p;
}

Placement ScreenPlacement(const Model& m)
{
    const double sx = m.PrintScaleX, sy = m.PrintScaleY;
    const bool printing = m.PrinterOutputFlag == 1;
    Placement p;
    // u = 150 + 120 log10 X, drawn at (u · 12.7, v · 14.6)
    p.xAt0 = 150 * sx;
    p.xPerDecade = 120 * sx;
    p.yAt0 = 0;
    p.yPerUnit = sy;
    p.linePen = kScreenLinePen;
    p.titlePt = kScreenTitlePt;
    p.textPt = printing ? 4 / kMmPerPoint : kScreenTextPt;
    p.captionPt = p.textPt;
    p.drawTitle = printing;
    p.title = {3600, 10};
    p.yearsHead = {700, 10};
    p.percentHead = {1400, 10};
    p.rainHead = {4000, 5500};
    p.caption = {2000, 10};
    p.rowYearsX = 50 * sx;
    p.rowPercentX = 105 * sx;
    p.rowTextDy = -4 * sy;
    p.gridTopV = 20;
    p.frame = true;
    p.frameTopV = 18;
    p.labelY = 355 * sy;
    p.labelDx.fill(6 * sx);
    p.legendX = 515 * sx;
    p.legendLineEnd = 540 * sx;
    p.legendTextX = 545 * sx;
    p.legendTextDy = -5 * sy;
    for (std::size_t i = 0; i < kMethods.size(); ++i) p.legendY[i] = kMethods[i].screenV * sy;
    p.dotRadius = printing ? kPrinterDotRadius : kScreenDotRadius;
    p.endPt = 4 / kMmPerPoint;
    p.boxNumbers = true;
    return p;
}

// ---- one point of a method's line -------------------------------------------------------------

// A point in chart terms: log10 of the rainfall and the chart position down the paper.
struct ChartPoint {
    double lg = 0, v = 0;
};

class Chart {
public:
    Chart(DrawSurface& s, const Placement& p, const Model& m, const RitResults& r, int d)
        : s_(s), p_(p), m_(m), r_(r), d_(d), pens_(RitPensOf(m))
    {
    }

    void draw()
    {
        s_.setPenStyle(PenStyle::Solid);
        s_.setBrushStyle(BrushStyle::Transparent);
        titles();
        probabilityAxis();
        rainAxis();
        text(p_.caption, m_.RitPlotting == 1 ? kThomasCaption : kHazenCaption, p_.captionPt, kBlack);
        if (d_ >= 1 && d_ <= r_.DurationCount) {
            for (const int method : methods()) line(method);
            annualMaxima();
        }
        s_.setPenColor(PaletteColor(kBlack));
        s_.setPenStyle(PenStyle::Solid);
        if (p_.endPt > 0) s_.setFontSize(p_.endPt);
    }

private:
    // -- drawing helpers
    double X(double lg) const { return p_.xAt0 + p_.xPerDecade * lg; }
    double Y(double v) const { return p_.yAt0 + p_.yPerUnit * v; }

    void text(Spot at, std::string_view t, double pt, int colour)
    {
        s_.setFontSize(pt);
        s_.setTextColor(PaletteColor(colour));
        s_.text(at.x, p_.bottomLeft ? at.y - s_.textHeight() : at.y, t);
        s_.setTextColor(PaletteColor(kBlack));
    }
    void segment(double x1, double y1, double x2, double y2, int colour, int style)
    {
        const auto ps = static_cast<PenStyle>(std::clamp(style, 0, static_cast<int>(PenStyle::DashDotDot)));
        s_.setPenColor(PaletteColor(colour));
        s_.setPenStyle(ps);
        // a styled line is drawn with the thinnest pen on paper (the old page control's rule)
        s_.setPenWidth(ps != PenStyle::Solid && p_.bottomLeft ? 0.0 : p_.linePen);
        s_.line(x1, y1, x2, y2);
        s_.setPenColor(PaletteColor(kBlack));
    }
    void rule(double x1, double y1, double x2, double y2) { segment(x1, y1, x2, y2, kBlack, 0); }

    // -- the fixed parts
    void titles()
    {
        if (p_.drawTitle) {
            const std::string title = ExceedanceChartTitle(m_, r_, d_);
            Spot at = p_.title;
            if (p_.bottomLeft) {
                const double axisMm = p_.xPerDecade * kDecades / units::kTwipsPerMm;
                const double widthMm = AnsiLenB(title) * 2.5 * m_.PrinterFontScale;
                at.x += axisMm >= widthMm ? RoundHalfEven((axisMm - widthMm) / 2) * units::kTwipsPerMm : 0;
            }
            text(at, title, p_.titlePt, kBlack);
        }
        text(p_.yearsHead, kYearsHead, p_.textPt, kBlack);
        text(p_.percentHead, kPercentHead, p_.textPt, kBlack);
    }

    void probabilityAxis()
    {
        std::string lastYears;
        for (int r = kFirstRow; r <= kLastRow; ++r) {
            const ProbPaperTick& t = Row(r);
            if (t.kind == kTickHidden) continue;
            const double y = Y(t.pos);
            rule(X(0), y, X(kDecades), y);
            const auto number = [&](float v) { return p_.boxNumbers ? BoxNumber(v) : NumText(v); };
            // the 10 % and 5 % rows both round to 1.1 years: the period is written once, at the first
            const std::string years = number(t.years);
            if (years != lastYears) text({p_.rowYearsX, y + p_.rowTextDy}, years, p_.textPt, kBlack);
            lastYears = years;
            text({p_.rowPercentX, y + p_.rowTextDy}, number(t.percent), p_.textPt, kBlack);
        }
    }

    void rainAxis()
    {
        text(p_.rainHead, kRainHead, p_.textPt, kBlack);
        for (const int i : kGridRows) {
            if (i == 1 && !p_.gridAtFirstRow) continue;
            const double x = X(RainAxisLog(i));
            rule(x, Y(p_.gridTopV), x, Y(kBottomV));
        }
        // A label that would stand within half a digit of the one drawn before it is left out, so
        // that no two run together: on the screen's box 70 after 50 and 500 after 300; the page's
        // wider decades keep every label.
        s_.setFontSize(p_.textPt);
        const double leastGap = s_.textWidth("0") / 2;
        double lastRight = -std::numeric_limits<double>::infinity();
        for (const int i : kLabelRows) {
            const std::string label = std::to_string(static_cast<int>(AxisValue(i)));
            const std::size_t digits = std::min<std::size_t>(label.size(), p_.labelDx.size());
            const double left = X(RainAxisLog(i)) - p_.labelDx[digits - 1];
            if (left - lastRight < leastGap) continue;
            text({left, p_.labelY}, label, p_.textPt, kBlack);
            lastRight = left + s_.textWidth(label);
        }
        if (p_.frame) {
            rule(X(0), Y(p_.frameTopV), X(0), Y(kBottomV));
            rule(X(0), Y(kBottomV), X(kDecades), Y(kBottomV));
        }
    }

    // -- the methods
    std::vector<int> methods() const
    {
        const int code = m_.RitMethod;
        if (code >= kRitMethodPlot && code <= kRitMethodIwai2) return {code - 1};
        return {kRitSlotPlot, kRitSlotGumbel, kRitSlotLogNormal, kRitSlotIwai1, kRitSlotIwai2};
    }
    float oneYear(int method) const { return r_.ProbRain(method).get(d_, kRitReturnPeriods); }
    float fiveHundredYears(int method) const { return r_.ProbRain(method).get(d_, 1); }

    // The points of the line of `method` in drawing order; a point without a defined place is empty.
    std::vector<std::optional<ChartPoint>> points(int method) const
    {
        std::vector<std::optional<ChartPoint>> pts;
        if (method == kRitSlotGumbel) {
            int k = 0;
            for (int row = kFirstRow; row <= kLastRow; ++row) {
                if (Row(row).labelOn != 1) continue;
                const double x = r_.GumbelX0.get(d_) + static_cast<double>(r_.GumbelInvA.get(d_)) * r_.GumbelY.get(++k);
                if (!(x > 0) || !std::isfinite(x)) continue;  // not on the logarithmic axis: passed over
                pts.push_back(ChartPoint{Log10(x), Pos(row)});
            }
            return pts;
        }
        const double lo = oneYear(method), hi = fiveHundredYears(method);
        const auto firstAbove = [](double value) {
            for (int i = 1; i <= kRainAxisRows; ++i)
                if (AxisValue(i) > value) return i;
            return 0;
        };
        const int above = firstAbove(lo);
        const int first = above == 0 ? kRainAxisRows : std::max(1, above - 1);
        const int last = firstAbove(hi) == 0 ? kRainAxisRows : firstAbove(hi);
        for (int i = first; i <= last; ++i) {
            double a = AxisValue(i);
            if (method == kRitSlotIwai1 || method == kRitSlotIwai2) {
                // the Iwai lines end at the method's own 1-year and 500-year values
                if (i == first && first != 1)
                    a = lo;
                else if (i == last && last != 1)
                    a = hi;
            }
            pts.push_back(point(method, i, a));
        }
        return pts;
    }

    std::optional<ChartPoint> point(int method, int i, double a) const
    {
        const double lgV = RainAxisLog(i);
        std::optional<double> z;
        switch (method) {
        case kRitSlotPlot:
            z = r_.PlotSlope.get(d_) * lgV + r_.PlotIntercept.get(d_);
            return Place(lgV, z);
        case kRitSlotLogNormal: {
            const double sd = r_.LogStdDev.get(d_);
            if (sd == 0) return std::nullopt;
            return Place(lgV, (lgV - r_.LogMean.get(d_)) / sd);
        }
        default:
            break;
        }
        if (!(a > 0)) return std::nullopt;
        const std::optional<double> xi = IwaiXi(method, a);
        if (!xi) return std::nullopt;
        const std::optional<double> v = IwaiV(*xi);
        if (!v || !std::isfinite(*v)) return std::nullopt;
        return ChartPoint{Log10(a), *v};
    }

    static std::optional<ChartPoint> Place(double lg, std::optional<double> z)
    {
        if (!z || !std::isfinite(*z) || !std::isfinite(lg)) return std::nullopt;
        return ChartPoint{lg, VOfZ(*z)};
    }

    // ξ of rainfall a (> 0) by the one- or two-sided Iwai method, rounded to four decimals; none
    // where the method's argument is not positive or its divisor 0.
    std::optional<double> IwaiXi(int method, double a) const
    {
        double xi = 0;
        if (method == kRitSlotIwai1) {
            const double w = a + r_.IwaiB.get(d_), invA = r_.IwaiInvA.get(d_);
            if (!(w > 0) || invA == 0) return std::nullopt;
            xi = (Log10(w) - r_.IwaiLogX0.get(d_)) / invA;
        } else {
            const double den = (r_.Iwai2G.get(d_) - a) * r_.Iwai2C.get(d_);
            if (den == 0) return std::nullopt;
            const double w = a / den;
            if (!(w > 0)) return std::nullopt;
            xi = r_.Iwai2A.get(d_) * Log10(w);
        }
        if (!std::isfinite(xi)) return std::nullopt;
        return Round5(xi, kFourDecimals);
    }

    // The chart position of an Iwai point of variate ξ: its non-exceedance probability less one half
    // (q), moved to the return period one year less with the year option (q'), then the deviate of
    // q'. Below the 50 % line the point is the mirror image of the upper half: z = -z(-q'). With the
    // year option a point whose return period falls below one year has no place.
    std::optional<double> IwaiV(double xi) const
    {
        const double sign = xi >= 0 ? 1 : -1;
        const double integral = NormalIntegral2(static_cast<float>(std::fabs(xi)));
        const double exceed = (1 - (2 / kRootPi) * integral) / 2;
        const double q = sign * (0.5 - exceed);
        double qq = q;
        if (m_.RitYearPlusOne == 1) {
            // T = 100 / (100 - (100 q + 50)), T' = T - 1, q' = (1 - 1 / T') - 0.5
            const double T = 100 / (100 - (100 * q + 50));
            const double T1 = T - 1;
            if (T1 == 1) return kBottomV;         // a return period of one year: the bottom edge
            if (!(T1 > 1)) return std::nullopt;  // below one year: no probability, no point
            qq = (1 - 1 / T1) - 0.5;
        }
        const auto deviate = [](double p) {
            return Round5(static_cast<double>(NormalQuantile1(static_cast<float>(p))), kFourDecimals);
        };
        const double z = qq >= 0 ? deviate(qq) : -deviate(-qq);
        return VOfZ(z);
    }

    // Draws the line of `method`: each point joined to the last drawn one, except the first and any
    // point below the bottom edge, where the line starts afresh; segments clipped to the frame.
    void line(int method)
    {
        if (!r_.ProbRainOk(method, d_)) return;
        const int colour = pens_.colour(method), style = pens_.style(method);
        std::optional<ChartPoint> prev;
        bool legend = false;
        for (const std::optional<ChartPoint>& pt : points(method)) {
            if (!pt) continue;
            const bool start = !prev || pt->v > kBottomV;
            if (!start) {
                ChartPoint a = *prev, b = *pt;
                if (Clip(a, b)) segment(X(a.lg), Y(a.v), X(b.lg), Y(b.v), colour, style);
                if (!legend) legendEntry(method, colour, style);
                legend = true;
            }
            prev = pt;
        }
    }

    // Liang–Barsky clipping of a segment to the frame (log10 X 0..3, v from the top row to the
    // bottom edge); false when nothing of it lies inside.
    static bool Clip(ChartPoint& a, ChartPoint& b)
    {
        double t0 = 0, t1 = 1;
        const double dx = b.lg - a.lg, dy = b.v - a.v;
        const auto edge = [&](double p, double q) {
            if (p == 0) return q >= 0;
            const double t = q / p;
            if (p < 0) {
                if (t > t1) return false;
                t0 = std::max(t0, t);
            } else {
                if (t < t0) return false;
                t1 = std::min(t1, t);
            }
            return true;
        };
        if (!edge(-dx, a.lg - 0) || !edge(dx, kDecades - a.lg) || !edge(-dy, a.v - Pos(kFirstRow)) ||
            !edge(dy, kBottomV - a.v))
            return false;
        const ChartPoint from = a;
        a = {from.lg + t0 * dx, from.v + t0 * dy};
        b = {from.lg + t1 * dx, from.v + t1 * dy};
        return true;
    }

    void legendEntry(int method, int colour, int style)
    {
        const std::size_t i = static_cast<std::size_t>(method - 1);
        const double y = p_.legendY[i];
        segment(p_.legendX, y, p_.legendLineEnd, y, colour, style);
        const bool thomas = m_.RitPlotting == 1;
        const char* name = method == kRitSlotPlot
                               ? (p_.paperLegend ? (thomas ? kThomasPaperLegend : kHazenPaperLegend)
                                                 : (thomas ? kThomasLegend : kHazenLegend))
                               : (p_.paperLegend ? kMethods[i].paperLegend : kMethods[i].legend);
        text({p_.legendTextX, y + p_.legendTextDy}, name, p_.textPt, p_.legendInPenColour ? colour : kBlack);
    }

    // -- the annual maxima
    void annualMaxima()
    {
        // no dot below the smallest 1-year value of the methods drawn
        double threshold = 0;
        bool any = false;
        for (const int method : methods())
            if (r_.ProbRainOk(method, d_)) {
                threshold = any ? std::min(threshold, static_cast<double>(oneYear(method))) : oneYear(method);
                any = true;
            }
        const int colour = pens_.colour(kDotPen);
        s_.setPenColor(PaletteColor(colour));
        s_.setPenStyle(PenStyle::Solid);
        s_.setPenWidth(p_.bottomLeft ? 0.0 : p_.linePen);
        s_.setBrushColor(PaletteColor(colour));
        s_.setBrushStyle(BrushStyle::Solid);
        for (int j = 1; j <= r_.YearCount; ++j) {
            const double x = r_.RitSortedRain.get(d_, j);
            if (!(x >= threshold && x > 0)) continue;
            const double lg = Log10(x);
            const double P = m_.RitPlotting == 1 ? r_.ThomasPos.get(j) : r_.HazenPos.get(j);
            const std::optional<double> z = PaperZ((1 - P) * units::kPercent);
            if (!z || lg < 0 || lg > kDecades) continue;
            s_.circle(X(lg), Y(VOfZ(*z)), p_.dotRadius);
        }
        s_.setPenColor(PaletteColor(kBlack));
        s_.setBrushColor(PaletteColor(kBlack));
        s_.setBrushStyle(BrushStyle::Transparent);
    }

    // The deviate of non-exceedance probability F (%) interpolated in the paper's table; none
    // outside the table (above 99.99 % or below 0.1 %).
    static std::optional<double> PaperZ(double F)
    {
        for (int r = kFirstRow + 1; r <= kLastRow; ++r) {
            const double hiP = Row(r - 1).percent, loP = Row(r).percent;
            if (loP <= F && F <= hiP) {
                const double z0 = Row(r - 1).z, z1 = Row(r).z;
                return z0 + (z1 - z0) * (hiP - F) / (hiP - loP);
            }
        }
        return std::nullopt;
    }

    DrawSurface& s_;
    const Placement& p_;
    const Model& m_;
    const RitResults& r_;
    int d_;
    RitPens pens_;
};

}  // namespace

std::string ExceedanceChartTitle(const Model& m, const RitResults& r, int d)
{
    return "超過確率図(" + std::to_string(m.RitDurations.get(d)) + r.RitTimeUnit + ")";
}

void PrintExceedanceChart(PagePrinter& pp, const RitResults& r, int d)
{
    Model& m = pp.model();
    m.PrintLineNo = 0;
    const Placement p = PagePlacement(pp);
    Chart(pp.canvas(), p, m, r, d).draw();
}

RitChartLabels ShowExceedanceChart(DrawSurface& box, Model& m, const RitResults& r, int d)
{
    SetRitPenColour(m);
    const Placement p = ScreenPlacement(m);
    Chart(box, p, m, r, d).draw();
    return {ExceedanceChartTitle(m, r, d), FormatR(static_cast<double>(m.RitDurations.get(d)), "##0") + r.RitTimeUnit,
            kDurationName};
}

}  // namespace kelvo::report
