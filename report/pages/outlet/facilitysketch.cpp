// The drawing pieces of the outlet facilities' input-item pages (see facilitysketch.h).
#include "report/pages/outlet/facilitysketch.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/model/model.h"
#include "core/vb/cp932.h"
#include "core/vb/vbformat.h"
#include "report/print/formulatext.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {

namespace {

constexpr float kWallPenMm = 0.5f;      // walls and structures
constexpr float kDiscPenMm = 2.0f;      // the pen width that asks prnCircle2 for a disc
constexpr float kSheetOriginUnits = 5;  // the sheet variant's origin, in sketch units
constexpr float kSheetScaleMax = 3;     // above this zoom the sheet keeps the origin it passed
constexpr int kCase = 1;                // the pages print section case 1
constexpr int kDimHorizontal = 1, kDimVertical = 2;
constexpr int kShortSpanEnd = 1;        // a short dimension's label stands below or left of it
constexpr int kSideBelow = 2;           // a label below a horizontal dimension, right of a vertical one
constexpr float kAnchorTopCentre = 7, kAnchorMiddleLeft = 3;
// How far the end marks of a dimension reach across it, in the figure symbols' layout units: a
// horizontal one's ticks 2 above and below its line, a vertical one's at most 5 either side.
constexpr float kTickAcrossH = 2, kTickAcrossV = 5;
constexpr float kLabelGapMm = 0.3f;     // between a dimension's marks and the label the report sets

constexpr const char* kLengthMask = "#0.000";
constexpr const char* kLevelMask = "###0.000";

// Byte length in the Japanese code page of the C1 caption of the orifice pages' sheet variant,
// after which the note on the usual C1 stands.
constexpr float kC1CaptionBytes = 24;
constexpr float kFormulaB = 21;         // first formula line of a single-tank page
constexpr float kFormulaColumn = 25;    // where a sheet's formulas stand right of their captions
constexpr float kUsualAbove = 4.5f;     // the usual C1 above the C1 formula in a narrow picture, in units
constexpr float kClearMm = 0.5f;        // the least room left to a narrow picture's edge

// `t` without its leading blanks, which placed it off the symbol's marks where the symbol sets it.
std::string Trimmed(const std::string& t)
{
    const std::size_t from = t.find_first_not_of(' ');
    return from == std::string::npos ? std::string() : t.substr(from);
}

}  // namespace

FacilitySketch::FacilitySketch(PagePrinter& pp, FacilityPageArgs& a, std::string_view sheetHeading,
                               std::string_view reportHeading)
    : pp_(pp), m_(pp.model())
{
    if (a.x == 0) {
        if (a.scale <= kSheetScaleMax) {
            a.x = a.y = kSheetOriginUnits * a.scale;
            a.height = FacilitySheetTextMm(a.scale);
        }
        report_ = false;
        item_ = kSketchItemColour;
    }
    x_ = a.x, y_ = a.y, s_ = a.scale, h_ = a.height, facility_ = a.facility;
    inflowTank_ = report_ && a.inflowTank;
    pictureRight_ = report_ ? 0 : a.pictureRightMm;
    const std::string heading =
        report_ ? "No1-" + std::to_string(a.facility) + std::string(reportHeading) : std::string(sheetHeading);
    pp_.prnText({.x = x_, .y = y_, .text = heading, .height = h_, .colour = item_});
}

float FacilitySketch::repBL() const
{
    const int st = m_.CurStage, p = m_.CurPond;
    return inflowTank_ ? m_.TankCalcBL(st, p, facility_, kCase) : m_.OutletRepBL(st, p, facility_, kCase);
}
float FacilitySketch::repDL() const
{
    const int st = m_.CurStage, p = m_.CurPond;
    return inflowTank_ ? m_.TankCalcDL(st, p, facility_, kCase) : m_.OutletRepDL(st, p, facility_, kCase);
}
float FacilitySketch::repC1() const
{
    const int st = m_.CurStage, p = m_.CurPond;
    return inflowTank_ ? static_cast<float>(m_.TankCalcC1(st, p, facility_, kCase))
                       : m_.OutletRepC1(st, p, facility_, kCase);
}
float FacilitySketch::repC2() const
{
    const int st = m_.CurStage, p = m_.CurPond;
    return inflowTank_ ? m_.TankCalcC2(st, p, facility_, kCase) : m_.OutletRepC2(st, p, facility_, kCase);
}
float FacilitySketch::repM2() const
{
    const int st = m_.CurStage, p = m_.CurPond;
    return inflowTank_ ? m_.TankCalcM2(st, p, facility_, kCase) : m_.OutletRepM2(st, p, facility_, kCase);
}
double FacilitySketch::printLevel() const
{
    const int st = m_.CurStage, p = m_.CurPond;
    return inflowTank_ ? m_.TankCalcSill(st, p, facility_, kCase) : m_.OutletPrintLevel(st, p, facility_, kCase);
}

void FacilitySketch::text(float a, float b, const std::string& t, int colour)
{
    pp_.prnText({.x = X(a), .y = Y(b), .text = t, .height = h_, .colour = colour});
}

void FacilitySketch::unitText(float a, float b, const std::string& t, int colour)
{
    pp_.prnUnitText({.x = X(a), .y = Y(b), .text = t, .height = h_, .colour = colour});
}

void FacilitySketch::label(float a, float b, const std::string& sheet, const std::string& rep)
{
    text(a, b, report_ ? rep : sheet, item_);
}

void FacilitySketch::line(float a1, float b1, float a2, float b2, float width, int colour)
{
    pp_.prnLine({.x1 = X(a1), .y1 = Y(b1), .x2 = X(a2), .y2 = Y(b2), .width = width, .colour = colour});
}

void FacilitySketch::thin(float a1, float b1, float a2, float b2) { line(a1, b1, a2, b2, m_.ThinLineWidth); }

void FacilitySketch::box(float a1, float b1, float a2, float b2)
{
    pp_.prnBox({.x1 = X(a1), .y1 = Y(b1), .x2 = X(a2), .y2 = Y(b2), .width = m_.ThinLineWidth});
}

void FacilitySketch::fill(float a1, float b1, float a2, float b2, int colour)
{
    pp_.prnFilledBox({.x1 = X(a1), .y1 = Y(b1), .x2 = X(a2), .y2 = Y(b2), .colour = colour});
}

void FacilitySketch::circle(float a, float b, float r)
{
    pp_.prnCircle({.x = X(a), .y = Y(b), .radius = r * s_, .width = m_.ThinLineWidth});
}

void FacilitySketch::disc(float a, float b, float r, int colour)
{
    pp_.prnCircle2({.x = X(a), .y = Y(b), .radius = r * s_, .width = kDiscPenMm, .colour = colour});
}

void FacilitySketch::wall(std::initializer_list<Pt> points, int colour)
{
    std::vector<Pt> mm;
    for (const Pt& p : points) mm.emplace_back(X(p.first), Y(p.second));
    pp_.prnPolyline(mm, kWallPenMm, 0, colour);
}

void FacilitySketch::water(float a1, float a2, float b, float aMark)
{
    thin(a1, b, a2, b);
    pp_.prnWaterLevelMark(X(aMark), Y(b), " ");
}

// In the report a label below a horizontal dimension stands centred under it and a label beside a
// vertical one stands upright right of it, each clear of the dimension's ticks and arrows (the
// symbol's own placement sets them over the marks); a sheet keeps the symbol's placement.
void FacilitySketch::dimH(float a1, float b, float a2, const std::string& label, int side, int colour)
{
    const bool own = report_ && side == kSideBelow;
    pp_.prnDimension({.mode = kDimHorizontal, .x1 = X(a1), .y1 = Y(b), .x2 = X(a2), .y2 = Y(b),
                      .label = own ? std::string() : label, .labelSide = side, .labelEnd = kShortSpanEnd,
                      .labelHeight = h_, .labelColour = colour});
    if (!own) return;
    const float v = m_.PrintScaleY * m_.MmPerTwip;
    pp_.prnText({.x = (X(a1) + X(a2)) / 2, .y = Y(b) + kTickAcrossH * v + kLabelGapMm, .text = Trimmed(label),
                 .anchor = kAnchorTopCentre, .height = h_, .colour = colour});
}

void FacilitySketch::dimV(float a, float b1, float b2, const std::string& label, int side, int colour)
{
    const bool own = report_ && side == kSideBelow;
    m_.PrintTextAngleMode = own ? 0 : 1;
    pp_.prnDimension({.mode = kDimVertical, .x1 = X(a), .y1 = Y(b1), .x2 = X(a), .y2 = Y(b2),
                      .label = own ? std::string() : label, .labelSide = side, .labelEnd = kShortSpanEnd,
                      .labelHeight = h_, .labelColour = colour});
    m_.PrintTextAngleMode = 0;
    if (!own) return;
    // centred on the span, its foot no lower than a gap above the span's lower end
    const float u = m_.PrintScaleX * m_.MmPerTwip;
    const float middle = std::min((Y(b1) + Y(b2)) / 2, Y(b2) - kLabelGapMm - h_ / 2);
    pp_.prnText({.x = X(a) + kTickAcrossV * u + kLabelGapMm, .y = middle, .text = Trimmed(label),
                 .anchor = kAnchorMiddleLeft, .height = h_, .colour = colour});
}

void FacilitySketch::root(float xMm, float b, const std::string& lead, const std::string& radicand)
{
    pp_.prnFormulaFit({.x = xMm, .y = Y(b), .lead = lead, .upper = radicand, .height = h_});
}

float FacilitySketch::after(float xMm, const std::string& piece, float back) const
{
    return xMm + h_ * static_cast<float>(AnsiLenB(piece)) / 2 - back;
}

float FacilitySketch::textEnd(float xMm, const std::string& t) const
{
    int bytes = AnsiLenB(t);
    for (const char* mark : {"**", "^^"})
        for (std::size_t at = t.find(mark); at != std::string::npos; at = t.find(mark, at + 2)) bytes -= 2;
    return xMm + h_ * static_cast<float>(bytes) / 2;
}

std::string SketchLength(float v) { return VbFormat(v, kLengthMask); }
std::string SketchLevel(double v) { return VbFormat(v, kLevelMask); }

void RectFormulasReport(FacilitySketch& k, float db, float c1, float c2, float lastB)
{
    const float b = kFormulaB + db;
    k.root(k.X(0), b, "放流量Q (HL+1.8･DL≦H) Q=" + SketchLength(c1) + "･DL･BL", "2g(H-HL-0.5･DL)");
    k.unitText(0, b + 4, "　　　  (H≦HL+1.2･DL) Q=" + SketchLength(c2) + "･BL(H-HL)^^3/2 ");
    k.text(0, lastB + db, "　　　  (HL+1.2･DL<H<HL+1.8･DL) 直線近似");
}

namespace {

// The coefficient block of a rectangular opening on a sheet after the C1 formula at line b (PrintPosX
// just after it): the usual C1 at `noteX`, the C2 caption and formula with its usual value on the
// line four units lower. Where that runs past the sheet's picture (zoom 1) the usual C1 stands
// above the end of the C1 formula, under the items' names, and the C2 line is drawn a little smaller
// so that it ends inside the picture, each kClearMm short of its edge.
void CoefficientNotes(FacilitySketch& k, float b, float noteX, const std::string& c1Note)
{
    const std::string c2 = "Q=C2･BL(H-HL)^^3/2  (一般にC2=1.8)", usual = "(一般にC1=0.6)";
    const float c2X = k.X(kFormulaColumn);
    const bool spread = k.inPicture(k.textEnd(noteX, c1Note)) && k.inPicture(k.textEnd(c2X, c2));
    const float edge = k.pictureRight() - kClearMm;
    const float usualX = edge - k.textEnd(0, usual);
    const bool closed = !spread && k.inPicture(k.m().PrintPosX) && usualX >= k.X(0);
    if (closed)
        k.pp().prnText({.x = usualX, .y = k.Y(b - kUsualAbove), .text = usual, .height = k.h()});
    else
        k.pp().prnText({.x = noteX, .y = k.Y(b), .text = c1Note, .height = k.h()});
    k.text(0, b + 4, "堰の流量係数(C2)", k.item());
    const int fit = closed ? static_cast<int>(std::floor(edge - c2X)) : 0;
    k.pp().prnUnitText({.x = c2X, .y = k.Y(b + 4), .fitWidth = fit, .text = c2, .height = k.h()});
}

}  // namespace

void RectFormulasSheet(FacilitySketch& k, float db)
{
    const float b = kFormulaB + db;
    k.text(0, b, "オリフィスの流量係数(C1)", k.item());
    k.root(k.X(kFormulaColumn), b, "Q=C1･DL･BL", "2g(H-HL-0.5･DL)");
    const std::size_t blanks = static_cast<std::size_t>(std::floor(7 * k.scale()));
    const std::string note = std::string(blanks, ' ') + "(一般にC1=0.6)";
    // after the caption's width; further right only where the measured formula runs past it
    const float noteX =
        std::max(k.X(kFormulaColumn) + kC1CaptionBytes, k.m().PrintPosX - static_cast<float>(blanks) * k.h() / 2);
    CoefficientNotes(k, b, noteX, note);
}

void MieFormulasReport(FacilitySketch& k, float db)
{
    const float b = kFormulaB + db;
    k.root(k.X(0), b, "放流量Q (HL≦H≦HL+DL) Q=0.6･", "g");
    k.pp().prnUnitText({.x = k.m().PrintPosX, .y = k.Y(b), .text = "･BL(H-HL)**1.5", .height = k.h()});
    k.root(k.X(0), b + 4, "　　　  (HL+DL＜H) Q=C1･DL･BL", "2g(H-HL-0.5･DL)");
}

void MieFormulasSheet(FacilitySketch& k, float db)
{
    const float b = kFormulaB + db;
    k.text(0, b, "オリフィスの流量係数(C1)", k.item());
    k.unitText(0, b + 4, " C1=9.0を入力した場合 hi/aによりC1が変化");
    k.text(0, b + 8, " C1=9.9を入力した場合 C1=0.85(ﾍﾞﾙﾏｳｽ)固定");
}

void CircleFormulasReport(FacilitySketch& k, float db, float c1, float c2)
{
    const float b = kFormulaB + db;
    const std::string orifice = "(HL+1.8･R≦H) Q=" + SketchLength(c1) + "･π･(R/2)**2･";
    k.unitText(0, b, orifice);
    k.root(k.after(k.X(0), orifice, 2 * k.h()), b, "", "2g(H-HL-0.5･R)");
    const std::string strips = "(H≦HL+R) Q=Σ(" + SketchLength(c2) + "･BL･dZ･";
    k.unitText(0, b + 5, strips);
    k.root(k.after(k.X(0), strips, k.h()), b + 5, "", "2g･Z");
    k.pp().prnUnitText({.x = k.m().PrintPosX, .y = k.Y(b + 5), .text = ")", .height = k.h()});
    k.text(5, b + 9, "(微小ｵﾘﾌｨｽの集合で計算 BL:幅 dZ:高さ Z:水位-ｵﾘﾌｨｽ間の高さ)");
    k.text(0, b + 14, "(HL+R<H<HL+1.8･R) 直線近似");
}

void CircleFormulasSheet(FacilitySketch& k, float db)
{
    const float b = kFormulaB + db;
    k.text(0, b, "ｵﾘﾌｨｽの流量係数(C1)", k.item());
    const std::string orifice = "Q=C1･π･(R/2)**2･";
    k.unitText(kFormulaColumn, b, orifice);
    k.root(k.after(k.X(kFormulaColumn), orifice, 7 * k.h() / 4), b, "", "2g(H-HL-0.5･R)");
    k.pp().prnText({.x = k.m().PrintPosX, .y = k.Y(b), .text = "  (HL+1.8･R≦H)", .height = k.h()});
    k.text(0, b + 8, "微小ｵﾘﾌｨｽの流量係数(C2)", k.item());
    const std::string strips = "Q=Σ(C2･BL･dZ･";
    k.unitText(kFormulaColumn, b + 8, strips);
    k.root(k.after(k.X(kFormulaColumn), strips, 0), b + 8, "", "2g･Z");
    k.pp().prnText({.x = k.m().PrintPosX, .y = k.Y(b + 8), .text = ")  (H≦HL+R)", .height = k.h()});
    k.text(27, b + 13, "(微小ｵﾘﾌｨｽの集合で計算)");
}

void CircleAsRectFormulasSheet(FacilitySketch& k, float db)
{
    const float b = kFormulaB + db;
    k.text(0, b, "ｵﾘﾌｨｽの流量係数(C1)", k.item());
    k.root(k.X(kFormulaColumn), b, "Q=C1･DL･BL", "2g(H-HL-0.5･DL)");
    CoefficientNotes(k, b, k.m().PrintPosX, "(一般にC1=0.6)");
}

}  // namespace kelvo::report
