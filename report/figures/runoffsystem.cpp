// The runoff system diagram of the simplified method's off-site calculation (see runoffsystem.h).
#include "report/figures/runoffsystem.h"

#include <array>
#include <string>
#include <utility>

#include "core/vb/vbformat.h"
#include "report/figures/markuptext.h"

namespace kelvo::report {

namespace {

// The two axes scale independently: at a width of 10000 twips one unit across is 10000 / 8180,
// about 1.22 twips, and a picture of other proportions stretches the shapes. Font sizes and pen
// widths do not follow this scale.
constexpr double kScaleWidth = 8180, kScaleHeight = 5860;  // the diagram's units over the picture
constexpr double kOriginX = 1500, kOriginY = 1200;         // relative coordinates start here
constexpr double kTitleX = 1000, kTitleY = 200;            // absolute
constexpr double kTitlePoints = 12, kTextPoints = 9;
constexpr double kPixelTwips = 15;                         // the thick line width, one pixel
constexpr double kSquareMetresPerHa = 10000;
constexpr double kPrinterQcShift = 400;
constexpr int kBlack = 0, kColourA = 13, kColourB = 9;
constexpr const char* kAreaMask = "##0.0000";
constexpr const char* kCoefMask = "   0.000";
constexpr const char* kFlowMask = "###0.000";
constexpr const char* kVolumeMask = "#####0.000";
// the unit's exponent two thirds of the label's size
constexpr const char* kFlowUnit = "(m%M3%N/s)";
constexpr const char* kVolumeUnit = "(m%M3%N)";

// Turns the diagram's units into twips before anything reaches the surface. It keeps only a
// reference, so the surface must outlive it.
class Drawing {
public:
    Drawing(DrawSurface& s, double width, double height)
        : s_(s), sx_(width / kScaleWidth), sy_(height / kScaleHeight) {}

    // The origin is added before scaling, so negative coordinates are usable: -500 across becomes
    // (1500 - 500) * sx, still inside the picture.
    double X(double rel) const { return (kOriginX + rel) * sx_; }
    double Y(double rel) const { return (kOriginY + rel) * sy_; }
    void line(double x1, double y1, double x2, double y2) { s_.line(X(x1), Y(y1), X(x2), Y(y2)); }
    // Needs at least one point, since the first is read unconditionally; a single point draws
    // nothing. The shape is not closed by itself, so callers repeat the first point at the end.
    void polyline(std::initializer_list<std::pair<double, double>> points)
    {
        std::pair<double, double> prev = *points.begin();
        for (auto it = points.begin() + 1; it != points.end(); ++it) {
            line(prev.first, prev.second, it->first, it->second);
            prev = *it;
        }
    }
    void text(double x, double y, const std::string& t) { s_.text(X(x), Y(y), t); }
    // MarkupText is given no coordinates, so the position is set on the surface first. The colour
    // stays set afterwards and carries over to later plain texts.
    void markup(double x, double y, int colour, const std::string& t)
    {
        s_.setTextColor(PaletteColor(colour));
        s_.setCurrentPos(X(x), Y(y));
        MarkupText(s_, t);
    }
    double sx() const { return sx_; }
    double sy() const { return sy_; }

private:
    DrawSurface& s_;
    double sx_, sy_;
};

std::string Flow(float q) { return VbFormat(q, kFlowMask); }
std::string Volume(double v) { return VbFormat(v, kVolumeMask); }
// The area comes in square metres and is written in hectares: 12345 becomes 1.2345.
std::string AreaLine(const char* head, double area, const char* coefHead, float coef)
{
    return std::string(head) + VbFormat(area / kSquareMetresPerHa, kAreaMask) + "ha , " + coefHead + VbFormat(coef, kCoefMask);
}

}  // namespace

RunoffSystemValues KanbenRunoffSystemValues(const KanbenTool& t)
{
    constexpr int16_t kPondNeeded = 1;
    constexpr int kWholeAreaRow = 3, kWholeAreaCol = 1;  // the root table's row of the whole area
    RunoffSystemValues v;
    v.a1 = t.KanbenA1Infil;
    v.a2 = t.KanbenA2Direct;
    v.area = t.KanbenSumArea;
    v.f1 = t.KanbenOffCoefInfil;
    v.f2 = t.KanbenOffCoefDirect;
    v.f = t.KanbenOffCoefTotal;
    v.q1 = t.KanbenOffFlow1;
    v.fc = t.KanbenOffFc;
    v.q2 = t.KanbenOffFlow2;
    v.q3 = t.KanbenOffFlow3(1);
    v.q4 = t.KanbenOffFlow4;
    v.qc = t.KanbenQc;
    v.pondNeeded = t.KanbenOffPondNeeded == kPondNeeded;
    // Without a pond the volumes keep their zero defaults, so the V1 and V2 labels still appear,
    // written as zero.
    if (v.pondNeeded) {
        v.v1 = t.KanbenV1;
        v.v2 = t.KanbenV2;
        v.volume = t.KanbenVolumeRounded;
        v.volumeNoInfil = t.KanbenOffRootV(kWholeAreaRow, kWholeAreaCol);
    }
    return v;
}

void RunoffSystemDiagram(DrawSurface& s, const RunoffSystemValues& v, double widthTwips, double heightTwips,
                         const RunoffSystemStyle& style)
{
    Drawing d(s, widthTwips, heightTwips);
    s.setPenStyle(PenStyle::Solid);
    s.setBrushStyle(BrushStyle::Transparent);
    s.setPenColor(PaletteColor(kBlack));
    s.setTextColor(PaletteColor(kBlack));
    s.setFontName(kGothicFontName);
    s.setFontBold(false);
    s.setFontUnderline(false);
    s.setFontItalic(false);
    s.setTextAngle(0);

    // the title, at an absolute place
    s.setFontSize(kTitlePoints);
    // Scaled directly rather than through X and Y, which would add the origin's 1500 and 1200 to
    // the title's place.
    s.text(kTitleX * d.sx(), kTitleY * d.sy(), kRunoffSystemTitle);

    // the zones, the infiltration facility and the pond, thick
    s.setPenWidth(2 * kPixelTwips);
    d.polyline({{0, 0}, {2000, 0}, {1000, 1200}, {0, 0}});
    d.polyline({{3000, 0}, {5000, 0}, {4000, 1200}, {3000, 0}});
    d.polyline({{650, 1700}, {1350, 1700}, {1350, 2000}, {650, 2000}, {650, 1700}});
    d.polyline({{2000, 3000}, {3000, 3000}, {2800, 3500}, {2200, 3500}, {2000, 3000}});
    // the connections
    s.setPenWidth(kPixelTwips);
    // Both zones run down to a common line at 2500, the left one by way of the facility; from its
    // point at 2500 across, the flow enters the pond and leaves below it.
    d.line(1000, 1200, 1000, 1700);
    d.line(4000, 1200, 4000, 2500);
    d.line(1000, 2000, 1000, 2500);
    d.line(1000, 2500, 4000, 2500);
    d.line(2500, 2500, 2500, 3000);
    d.line(2500, 3500, 2500, 4000);

    // colourPrint counts only on the printer; on the screen the colours stay even when it is
    // false.
    const bool black = style.onPrinter && !style.colourPrint;
    const int a = black ? kBlack : kColourA, b = black ? kBlack : kColourB;
    // In diagram units, so it scales with the width: the label moves from 1400 to 1800 before
    // scaling.
    const double qcShift = style.onPrinter ? kPrinterQcShift : 0;

    s.setFontSize(kTextPoints);
    d.text(-500, -500, AreaLine("浸透処理区域 A1=", v.a1, "f1=", v.f1));
    d.text(2700, -500, AreaLine("直接流出域 A2=", v.a2, "f2=", v.f2));
    d.text(1400, -300, AreaLine("区域計 A=", v.area, "f=", v.f));
    d.text(680, 1760, "浸透施設");
    d.text(2200, 3200, "調整池");

    // each label beside the line it belongs to, right of it, clear of every line
    d.markup(1050, 1300, a, "▼流出量①" + Flow(v.q1) + kFlowUnit);
    d.markup(1450, 1800, b, "◆浸透量(Ir)" + Flow(v.fc) + kFlowUnit);
    // With no facility nothing infiltrates, so the value in parentheses is the first flow
    // unchanged.
    d.markup(1050, 2030, a, "▼流出量②" + Flow(v.q2) + "(" + Flow(v.q1) + ")" + kFlowUnit);
    // The direct zone's storage is the same in both cases, so the rest of the whole volume falls
    // to this zone: 500 in all less 200 for V2 gives 300 in parentheses.
    d.markup(1050, 2260, b, "▽貯留量(V1)" + Volume(v.v1) + "(" + Volume(v.volumeNoInfil - v.v2) + ")" + kVolumeUnit);
    d.markup(4050, 1300, a, "▼流出量③" + Flow(v.q3) + "(同)" + kFlowUnit);
    d.markup(4050, 1500, b, "▽貯留量(V2)" + Volume(v.v2) + "(同)" + kVolumeUnit);
    // The parentheses add the first flow, before infiltration, to the third: 0.300 and 0.100 give
    // 0.400.
    d.markup(2550, 2600, a, "▼流出量④" + Flow(v.q4) + "(" + Flow(v.q1 + v.q3) + ")" + kFlowUnit);
    d.markup(1400 + qcShift, 4100, a, "▼許容放流量⑤" + Flow(v.qc) + kFlowUnit);
    if (v.pondNeeded) {
        d.markup(3100, 3250, b, "▽調整池容量(V)" + Volume(v.volume) + "(" + Volume(v.volumeNoInfil) + ")" + kVolumeUnit);
    } else {
        // Unlike markup, text takes no colour, so it has to be set here.
        s.setTextColor(PaletteColor(b));
        d.text(3100, 3250, kRunoffSystemNoPond);
    }
    // The labels above may have left the text colour at b; the legend is black in every style.
    s.setTextColor(PaletteColor(kBlack));
    d.text(4000, 4200, kRunoffSystemLegend);
}

}  // namespace kelvo::report
