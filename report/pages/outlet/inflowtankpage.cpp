// The two-tank pond's figures (see inflowtankpage.h).
#include "report/pages/outlet/inflowtankpage.h"

#include <string>

#include "core/model/model.h"
#include "report/pages/outlet/facilitysketch.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {

namespace {

constexpr float kThickPenMm = 0.5f;   // walls and structures
constexpr float kCaptionMm = 4.0f;    // title and section letters, whatever the text height
constexpr int kAngleHorizontal = 0;
constexpr int kAngleVertical = 1;
constexpr int kPumpGreen = 10;        // palette colour of the pump
// The arrow into the tank's orifice stands half a unit above the orifice's caption, clear of it.
constexpr float kOrificeArrowB = 11.5f;

// Points (a, b) of the figure stand for (x + a u, y + b u).
class Figure {
public:
    Figure(PagePrinter& pp, float x, float y, float u, float h) : pp_(pp), m_(pp.model()), x_(x), y_(y), u_(u), h_(h) {}

    void moveOrigin(float da, float db)
    {
        x_ += da * u_;
        y_ += db * u_;
    }
    float X(float a) const { return x_ + a * u_; }
    float Y(float b) const { return y_ + b * u_; }

    void thick(float a1, float b1, float a2, float b2) { line(a1, b1, a2, b2, kThickPenMm); }
    void thin(float a1, float b1, float a2, float b2) { line(a1, b1, a2, b2, m_.ThinLineWidth); }
    void box(float a1, float b1, float a2, float b2)
    {
        pp_.prnBox({.x1 = X(a1), .y1 = Y(b1), .x2 = X(a2), .y2 = Y(b2), .width = kThickPenMm});
    }
    void filled(float a1, float b1, float a2, float b2, int colour)
    {
        pp_.prnFilledBox({.x1 = X(a1), .y1 = Y(b1), .x2 = X(a2), .y2 = Y(b2), .colour = colour});
    }
    void text(float a, float b, const std::string& s, float height = 0)
    {
        m_.PrintText = s;
        pp_.prnText({.x = X(a), .y = Y(b), .text = m_.PrintText, .height = height > 0 ? height : h_});
    }
    void waterMark(float a, float b) { pp_.prnWaterLevelMark(X(a), Y(b), " "); }

private:
    void line(float a1, float b1, float a2, float b2, float width)
    {
        pp_.prnLine({.x1 = X(a1), .y1 = Y(b1), .x2 = X(a2), .y2 = Y(b2), .width = width});
    }

    PagePrinter& pp_;
    Model& m_;
    float x_, y_, u_, h_;
};

void ReferenceFigure(PagePrinter& pp, int pageKind, float u, float x, float y, float h)
{
    Model& m = pp.model();
    Figure f(pp, x, y, u, h);
    f.moveOrigin(-4.5f, 1.0f);
    f.text(9, 0, "２槽式洪水調節池参考図  (平面図)                  (a-a'断面図)", kCaptionMm);

    // plan
    f.thin(6.5f, 10, 7.7f, 10);
    f.text(5.7f, 10.5f, "a", kCaptionMm);
    f.thin(30.5f, 10, 31.7f, 10);
    f.text(32, 10.5f, "a'", kCaptionMm);
    f.thick(9, 1, 9, 6);
    f.thick(14, 1, 14, 6);
    f.box(8, 6, 15, 13);
    f.box(10.5f, 12.8f, 12.5f, 13);
    f.thick(10, 13, 10, 18);
    f.thick(13, 13, 13, 18);
    f.box(15, 3, 30, 16);
    f.box(14.8f, 8.5f, 15, 10.5f);
    f.text(10.5f, 3, "水路");
    f.text(10.5f, 16, "水路");
    f.text(9, 10, "流入槽");
    f.text(20, 10, "調節池");
    f.text(11, 4, "↓");
    f.text(11, kOrificeArrowB, "↓");
    f.text(10, 12.8f, "ｵﾘﾌｨｽ");
    f.text(11, 17, "↓");
    for (int b = 8; b <= 12; ++b) f.text(13, static_cast<float>(b), "→");  // the overflow into the pond
    m.PrintTextAngleMode = kAngleVertical;
    f.text(16, 8, "ﾌﾗｯﾌﾟｹﾞｰﾄ");
    m.PrintTextAngleMode = kAngleHorizontal;
    f.text(16, 10, "←");

    // section a-a'
    f.moveOrigin(25.5f, -2.0f);
    f.thick(8, 6, 8, 16);
    f.thick(8, 16, 15, 16);
    f.thick(15, 14, 15, 9);
    f.thick(15, 16, 29.5f, 16);
    f.thick(29.5f, 16, 29.5f, 6);
    f.thin(8, 11, 15, 11);
    f.waterMark(10.5f, 11);
    f.thin(15, 10, 29.5f, 10);
    f.waterMark(21, 10);
    f.box(10.5f, 14, 12.5f, 16);
    f.text(10, 6, "流入槽");
    f.text(14, 8.5f, "越流堰");
    f.text(20, 6, "調節池");
    f.text(11, 15, "ｵﾘﾌ");
    f.text(11, 16, "ｨｽ");
    if (pageKind == kTankPageFlapGate) {
        f.thick(13.5f, 15, 15, 14);  // the flap plate hanging from the top of the opening
        f.text(15.5f, 16, "ﾌﾗｯﾌﾟｹﾞｰﾄ(ｵﾘﾌｨｽ)");
    } else {
        f.thick(15, 14, 15, 16.2f);  // the wall closed below the weir
        f.filled(16, 15, 18, 16, kPumpGreen);
        f.filled(16.5f, 15, 17.5f, 9, kPumpGreen);
        f.text(18, 16, "ポンプ");
    }
}


// --- the facility pages of a two-tank pond

constexpr int kSideBelow = 2;
constexpr float kTankFormulaLines = 1;  // the formula blocks stand one unit below the single-tank pages'
constexpr float kRectLastB = 28, kCircAsRectLastB = 29;

constexpr const char* kSheetHeadings[] = {"流入槽内オリフィスの入力項目", "調節池内フラップゲート(オリフィス)の入力項目",
                                          "流入槽内越流堰(入力不要)"};
constexpr const char* kReportHeadings[] = {"段目 流入槽内オリフィス", "段目 調節池内フラップゲート(オリフィス)",
                                           "段目 流入槽内越流堰"};
constexpr const char* kFlapGate = "ﾌﾗｯﾌﾟｹﾞｰﾄ(ｵﾘﾌｨｽ)";
constexpr const char* kGateRule = "もぐりｵﾘﾌｨｽ公式(札幌市建設局土木部基準)を使用";

// The values a page prints: sill, width (or diameter), height and the two coefficients.
struct TankValues {
    double hl = 0;
    float bl = 0, dl = 0, c1 = 0, c2 = 0;  // the weir: bl its width L
};

// The values of facility `n`, case `c` of the current pond: the inflow tank's calculation copy for
// its orifice, the regulating pond's report copy for the flap gate (the gate as the routing sizes
// it: a circular gate routed as its rectangle shows the rectangle's sides and sill), the crest and
// width for the overflow weir. A slot or case outside the tables reads as zeros.
TankValues ReadTankValues(const Model& m, int pageKind, int n, int c)
{
    TankValues v;
    const int st = m.CurStage, p = m.CurPond;
    if (pageKind == kTankPageWeir) {
        v.hl = m.WeirCrest(st, p);
        v.bl = m.WeirWidth(st, p);
        return v;
    }
    if (n < 1 || n > kOutletSlots || c < 1 || c > kSectionCases) return v;
    if (pageKind == kTankPageOrifice) {
        v = {m.TankCalcSill(st, p, n, c), m.TankCalcBL(st, p, n, c), m.TankCalcDL(st, p, n, c),
             static_cast<float>(m.TankCalcC1(st, p, n, c)), m.TankCalcC2(st, p, n, c)};
    } else {
        v = {m.OutletPrintLevel(st, p, n, c), m.OutletRepBL(st, p, n, c), m.OutletRepDL(st, p, n, c),
             m.OutletRepC1(st, p, n, c), m.OutletRepC2(st, p, n, c)};
    }
    return v;
}

// The item texts: the values in the report, the items' names on a sheet.
struct TankItems {
    std::string width, height, diameter, sill;
};

TankItems ItemTexts(const FacilitySketch& k, const TankValues& v)
{
    if (!k.report()) return {"呑口断面幅(BL)", "呑口断面高さ(DL)", "呑口断面径(R:直径)", "敷高(HL)"};
    return {"BL=" + SketchLength(v.bl) + "(m)", "DL=" + SketchLength(v.dl) + "(m)",
            "直径R=" + SketchLength(v.bl) + "(m)", "敷高HL=" + SketchLevel(v.hl) + "(m)"};
}

// The section through tank, weir and pond; the page's own part in the mark colour.
void TankSection(FacilitySketch& k, int pageKind)
{
    const auto own = [&](int kind) { return kind == pageKind ? k.mark() : kSketchBlack; };
    k.wall({{8, 6}, {8, 16}, {15, 16}});
    k.wall({{15, 16}, {15, 9}}, own(kTankPageWeir));
    k.wall({{15, 16}, {29.5f, 16}, {29.5f, 6}});
    k.thin(6, 6, 8, 6);
    k.text(2, 7, "HHWL");
    k.water(8, 15, 11, 9.5f);
    k.text(9, 5, "流入槽", own(kTankPageOrifice));
    k.text(12, 8.5f, "越流堰", own(kTankPageWeir));
    k.text(18, 5, "調節池", own(kTankPageGate));
}

// The inflow tank's orifice in the section. The weir's page shows it as a plain outline; the
// orifice's page marks it and gives its dimensions; the flap gate's page shows it only on a sheet.
void TankOrifice(FacilitySketch& k, int pageKind, int shape, const TankItems& items)
{
    if (shape != kTankShapeRect && shape != kTankShapeCircle) return;
    const bool rect = shape == kTankShapeRect;
    const auto outline = [&] { rect ? k.box(10.5f, 14, 12.5f, 16) : k.circle(11.5f, 15, 1); };
    if (pageKind == kTankPageWeir) {
        outline();
        return;
    }
    const bool own = pageKind == kTankPageOrifice;
    if (!k.report()) {
        const int colour = own ? k.mark() : kSketchBlack;
        rect ? k.fill(10.5f, 14, 12.5f, 16, colour) : k.disc(11.5f, 15, 1, colour);
    } else if (own) {
        outline();
    } else {
        return;  // the flap gate's report page prints nothing of the tank's orifice
    }
    if (rect) {
        k.text(32, 9.5f, items.width, k.item());
        if (own) {
            k.dimH(10.5f, 17, 12.5f, " BL", kSideBelow, k.item());
            k.dimV(16.5f, 14, 16, "   DL", kSideBelow, k.item());
        }
        k.text(32, 11.5f, items.height, k.item());
    } else {
        k.text(32, 11.5f, items.diameter, k.item());
        if (own) k.dimH(10.5f, 17, 12.5f, " R", kSideBelow, k.item());
    }
}

// The flap gate: its plate at the foot of the weir wall, the section of its orifice, its sill.
void FlapGate(FacilitySketch& k, int shape, const TankItems& items)
{
    const auto part = [&](float a1, float b1, float a2, float b2) {
        k.report() ? k.box(a1, b1, a2, b2) : k.fill(a1, b1, a2, b2, k.mark());
    };
    part(14.5f, 14.5f, 15, 16);
    part(13, 14, 15, 14.5f);
    if (shape == kTankShapeRect) {
        part(35, 14.5f, 36.5f, 16);
        k.text(32, 5.5f, items.width, k.item());
        k.dimH(35, 17, 36.5f, " BL", kSideBelow, k.item());
        k.dimV(37.5f, 14.5f, 16, "   DL", kSideBelow, k.item());
        k.text(32, 7.5f, items.height, k.item());
    } else if (shape == kTankShapeCircle) {
        k.report() ? k.circle(35.75f, 15.25f, 0.75f) : k.disc(35.75f, 15.25f, 0.75f, k.mark());
        k.text(32, 7.5f, items.diameter, k.item());
        k.dimH(35, 17, 36.5f, " R", kSideBelow, k.item());
    }
    k.thin(29, 16, 31, 16);
    k.text(31.5f, 17, "HL", k.item());
    k.text(32, 9.5f, items.sill, k.item());
    k.text(32, 13.5f, std::string(kFlapGate) + "断面図");
    k.text(14, 18.5f, kFlapGate);
}

// The formula lines of the tank's orifice by its shape, the prefectural formula and how a circular
// orifice is routed.
void TankOrificeFormulas(FacilitySketch& k, int shape, const TankValues& v)
{
    const Model& m = k.m();
    const bool rep = k.report();
    if (shape == kTankShapeRect) {
        if (m.MieFlowFormula == 1)
            rep ? MieFormulasReport(k, kTankFormulaLines) : MieFormulasSheet(k, kTankFormulaLines);
        else if (rep)
            RectFormulasReport(k, kTankFormulaLines, v.c1, v.c2, kRectLastB);
        else
            RectFormulasSheet(k, kTankFormulaLines);
    } else if (shape == kTankShapeCircle) {
        const bool asRect = m.CircularOrificeCalc == kCircularAsSquare;
        if (rep && asRect)
            RectFormulasReport(k, kTankFormulaLines, v.c1, v.c2, kCircAsRectLastB);
        else if (rep)
            CircleFormulasReport(k, kTankFormulaLines, v.c1, v.c2);
        else if (asRect)
            CircleAsRectFormulasSheet(k, kTankFormulaLines);
        else
            CircleFormulasSheet(k, kTankFormulaLines);
    }
}

void FacilityPage(PagePrinter& pp, int pageKind, int tankShape, int gateShape, float u, float x, float y, float h,
                  int n, int c)
{
    if (pageKind < kTankPageOrifice || pageKind > kTankPageWeir) return;
    FacilityPageArgs args{.mode = 1, .scale = u, .x = x, .y = y, .height = h, .facility = n};
    const std::size_t i = static_cast<std::size_t>(pageKind - 1);
    FacilitySketch k(pp, args, kSheetHeadings[i], kReportHeadings[i]);
    const TankValues v = k.report() ? ReadTankValues(pp.model(), pageKind, n, c) : TankValues{};
    const TankItems items = ItemTexts(k, v);
    TankSection(k, pageKind);
    TankOrifice(k, pageKind, tankShape, items);
    if (pageKind == kTankPageOrifice) {
        k.thin(6.5f, 16, 7.5f, 16);
        k.text(4, 17, "HL", k.item());
        k.text(32, 13.5f, items.sill, k.item());
        TankOrificeFormulas(k, tankShape, v);
    } else if (pageKind == kTankPageGate) {
        FlapGate(k, gateShape, items);
        if (gateShape == kTankShapeRect) {
            k.text(5, 22, kGateRule);
        } else if (gateShape == kTankShapeCircle) {
            k.text(5, 22, "微小オリフィスの集合および");
            k.text(5, 25, kGateRule);
        }
    } else {
        k.thin(15.5f, 9, 19, 9);
        k.text(19.5f, 10, "HL", k.item());
        k.text(32, 13.5f, items.sill, k.item());
        // the weir's width, as the outlet table lists it (the sheet asks nothing of the weir)
        if (k.report()) k.text(32, 11.5f, "堰幅L=" + SketchLength(v.bl) + "(m)", k.item());
    }
}

}  // namespace

void PrintInflowTankPage(PagePrinter& pp, int figureKind, int pageKind, int tankShape, int gateShape, float unitMm,
                         float x, float y, float heightMm, int facility, int sectionCase)
{
    if (figureKind == kTankFigureReference)
        ReferenceFigure(pp, pageKind, unitMm, x, y, heightMm);
    else if (figureKind == kTankFigureFacility)
        FacilityPage(pp, pageKind, tankShape, gateShape, unitMm, x, y, heightMm, facility, sectionCase);
}

}  // namespace kelvo::report
