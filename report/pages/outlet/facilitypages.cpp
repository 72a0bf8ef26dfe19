// The input-item pages of the outlet facilities (see facilitypages.h).
#include "report/pages/outlet/facilitypages.h"

#include <array>
#include <string>

#include "core/model/model.h"
#include "core/model/orificediameter.h"
#include "core/vb/vbformat.h"
#include "report/pages/outlet/facilitysketch.h"
#include "report/print/formulatext.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {

namespace {

constexpr int kBlack = kSketchBlack;
constexpr int kPumpColour = 10;         // light green
constexpr int kCase = 1;                // the pages print section case 1
// Side argument of dimH and dimV alike; for a vertical dimension it still takes one of these two
// values.
constexpr int kSideAbove = 1, kSideBelow = 2;
constexpr float kSameLines = 0;         // the formula blocks at their single-tank lines
// The last argument of RectFormulasReport: 28 on the two pages with a rectangular opening, 29 on
// the circular page when the opening is computed as a rectangle.
constexpr float kRectLastB = 28, kCircLastB = 29;  // the rectangle formulas' last line

constexpr const char* kRateMask = "#0.000000";
constexpr const char* kHeadCoefMask = "###0.00000";

// The orifice sketch: the pond's section with the outlet in its right side, the inlet's front view
// with a circular or rectangular opening, the sill's leader and the water surface.
void OrificeSketch(FacilitySketch& k, bool circular)
{
    // Points are sketch units with y growing downwards: the banks stand at 6, the pond floor at
    // 16, and the step at 13 in the right slope carries the outlet. The surface drawn below must
    // end on the slopes: at y = 9 the left one is at 8 + 5 × 3/10 = 9.5 and the right one at 29.5,
    // so moving a wall point means recomputing the water line.
    k.wall({{5, 6}, {8, 6}, {13, 16}, {23, 16}, {24.5f, 13}, {27.5f, 13}, {31, 6}, {34, 6}});
    k.box(26.5f, 10.5f, 27.5f, 14);
    k.thin(27.5f, 13, 30, 15);
    k.thin(27.7f, 12.5f, 30.5f, 14.8f);
    k.box(30.5f, 10.5f, 33.5f, 14);
    if (circular) {
        Model& m = k.m();
        // prnCircle takes page millimetres, so one sketch unit is converted as X(1) - X(0). Centre
        // (32, 12) with radius 1 fills the same square, 31 to 33 by 11 to 13, as the rectangular
        // opening, which keeps the dimension lines valid for both.
        k.pp().prnCircle({.x = k.X(32), .y = k.Y(12), .radius = k.X(1) - k.X(0), .width = m.ThinLineWidth});
    } else {
        k.box(31, 11, 33, 13);
    }
    // the sill's leader to its label; in the report it starts after the opening's upright DL label
    k.thin(k.report() ? 38.0f : 37.0f, 13, 39, 13);
    k.water(9.5f, 29.5f, 9, 15);
}

// Measures from the surface at 9 to the floor at 16, so it fits only sketches that use those two
// heights; pages with other heights draw their own depth dimension.
void WaterDepth(FacilitySketch& k) { k.dimV(7, 9, 16, "  水位", kSideAbove, kBlack); }

// The rectangular opening's two dimensions.
void OpeningDimensions(FacilitySketch& k)
{
    // The end points repeat the rectangular opening of OrificeSketch (31 to 33 across, 11 to 13
    // down) and must change with it.
    k.dimH(31, 16, 33, " BL", kSideBelow, k.item());
    k.dimV(35, 11, 13, "   DL", kSideBelow, k.item());
}

// Indexed directly by the facility kind, so the order must follow the kOutlet values. The empty
// sixth entry holds its place: without it the three headings after it would move to the wrong
// kinds.
constexpr std::array<std::string_view, 9> kSheetHeadings = {
    "静岡県榊野市指導による雨降後のオリフィス高変更のときの入力項目",
    "矩形オリフィスの入力項目",
    "円形オリフィスの入力項目",
    "浸透施設 浸透-一定量差引モデルの入力項目",
    "ポンプのときの入力項目",
    "",
    "穴無底(施設のない池底)のときの入力項目",
    "台形堰(洪水吐のみ)断面の入力項目",
    "矩形堰(洪水吐のみ)断面の入力項目",
};

// Does no range check; callers pass a fixed kind or, as FacilitySheetHeading does, test it first.
std::string_view Heading(int kind) { return kSheetHeadings[static_cast<std::size_t>(kind)]; }

// The pump drawn as a body and a riser, filled light green.
void Pump(FacilitySketch& k, float bodyTop, float bodyBottom, float riserTop, float aText, float bText)
{
    // Body and riser both start from bodyTop, the body going down and the riser up. The riser,
    // 16.5 to 17.5, is centred on the body, 16 to 18; these x positions are fixed, so a page can
    // place the pump only vertically.
    k.pp().prnFilledBox({.x1 = k.X(16), .y1 = k.Y(bodyTop), .x2 = k.X(18), .y2 = k.Y(bodyBottom), .colour = kPumpColour});
    k.pp().prnFilledBox({.x1 = k.X(16.5f), .y1 = k.Y(bodyTop), .x2 = k.X(17.5f), .y2 = k.Y(riserTop), .colour = kPumpColour});
    k.text(aText, bText, "ポンプ");
}

// `qo` is printed only in the report; on a sheet the item's name stands alone and the callers pass
// 0.
void PumpCapacity(FacilitySketch& k, float a, float b, double qo)
{
    k.unitText(a, b, k.report() ? "ポンプ仕事量Qo=" + VbFormat(qo, kRateMask) + "(m3/s)" : "ポンプ仕事量Qo(m3/s)", k.item());
}

}  // namespace

std::string_view FacilitySheetHeading(int kind)
{
    if (kind < 0 || kind >= static_cast<int>(kSheetHeadings.size())) return "";
    return Heading(kind);
}

void PrintRectOrificePage(PagePrinter& pp, FacilityPageArgs& a)
{
    if (a.mode != 1) return;
    FacilitySketch k(pp, a, Heading(kOutletRectOrifice), "段目 矩形オリフィス");
    OrificeSketch(k, false);
    const bool rep = k.report();
    // The second text holds the stored value and is built only in the report. The condition also
    // keeps a sheet, whose facility slot is 0, from reading any facility data here.
    k.label(40, 14, "敷高(HL)", rep ? "敷高HL=" + SketchLevel(k.printLevel()) + "(m)" : "");
    k.label(40, 9.5f, "呑口断面幅(BL)", rep ? "BL=" + SketchLength(k.repBL()) + "(m)" : "");
    k.label(40, 11.5f, "呑口断面高さ(DL)", rep ? "DL=" + SketchLength(k.repDL()) + "(m)" : "");
    OpeningDimensions(k);
    // The setting chooses the formula family in both variants, and the report or sheet choice then
    // picks values or symbols. Only the ordinary report formulas are handed the coefficients C1
    // and C2.
    const bool mie = k.m().MieFlowFormula == 1;
    if (rep && !mie)
        RectFormulasReport(k, kSameLines, k.repC1(), k.repC2(), kRectLastB);
    else if (rep)
        MieFormulasReport(k, kSameLines);
    else if (mie)
        MieFormulasSheet(k, kSameLines);
    else
        RectFormulasSheet(k, kSameLines);
    WaterDepth(k);
}

void PrintCircOrificePage(PagePrinter& pp, FacilityPageArgs& a)
{
    if (a.mode != 1) return;
    FacilitySketch k(pp, a, Heading(kOutletCircOrifice), "段目 円形オリフィス");
    Model& m = k.m();
    OrificeSketch(k, true);
    const bool rep = k.report();
    const bool square = m.CircularOrificeCalc == kCircularAsSquare;  // computed as the rectangle of equal area
    if (rep) {
        // When the circle is computed as a rectangle, the sill comes from the entry level instead
        // of the level the other pages print.
        const double sill = square ? m.OutletEntryLevel(m.CurStage, m.CurPond, a.facility) : k.printLevel();
        const float diameter = PrintedDiameter(m, m.OutletRepDiameter(m.CurStage, m.CurPond, a.facility, kCase), k.repBL());
        k.label(40, 14, "", "敷高HL=" + SketchLevel(sill) + "(m)");
        k.label(40, 11.5f, "", "直径R=" + SketchLength(diameter) + "(m)");
    } else {
        k.label(40, 14, "敷高(HL)", "");
        k.label(40, 11.5f, "呑口断面径(R:直径)", "");
    }
    // Spans the circle's full height, 11 to 13, so the dimension is the diameter although it is
    // lettered R.
    k.dimV(35, 11, 13, "   R", kSideBelow, k.item());
    if (rep && square)
        RectFormulasReport(k, kSameLines, k.repC1(), k.repC2(), kCircLastB);
    else if (rep)
        CircleFormulasReport(k, kSameLines, k.repC1(), k.repC2());
    else if (square)
        CircleAsRectFormulasSheet(k, kSameLines);
    else
        CircleFormulasSheet(k, kSameLines);
    WaterDepth(k);
}

// Shares the rectangular orifice's sketch but uses the rectangle formulas whatever MieFlowFormula
// says. The opening height after the rain, DL2, is kept in the M2 field, which the trapezoid
// weir's page reads as its side slope.
void PrintAfterRainOrificePage(PagePrinter& pp, FacilityPageArgs& a)
{
    if (a.mode != 1) return;
    FacilitySketch k(pp, a, Heading(kOutletRaisedOrifice), "段目 静岡県榊野市指導(雨降後のオリフィス高変更)");
    OrificeSketch(k, false);
    const bool rep = k.report();
    k.label(40, 14, "敷高(HL)", rep ? "敷高HL=" + SketchLevel(k.printLevel()) + "(m)" : "");
    k.label(40, 7.5f, "呑口断面幅(BL)", rep ? "BL=" + SketchLength(k.repBL()) + "(m)" : "");
    k.label(40, 9.5f, "雨降中の呑口高さ(DL)", rep ? "DL=" + SketchLength(k.repDL()) + "(m)" : "");
    k.label(40, 11.5f, "雨降後の呑口高さ(DL2)", rep ? "雨降後呑口高さDL2=" + SketchLength(k.repM2()) + "(m)" : "");
    OpeningDimensions(k);
    if (rep)
        RectFormulasReport(k, kSameLines, k.repC1(), k.repC2(), kRectLastB);
    else
        RectFormulasSheet(k, kSameLines);
    WaterDepth(k);
}

void PrintConstInfilPage(PagePrinter& pp, FacilityPageArgs& a)
{
    if (a.mode != 1) return;
    FacilitySketch k(pp, a, Heading(kOutletConstInfil), "段目 一定量浸透差引モデル");
    k.wall({{5, 6}, {8, 6}, {13, 16}, {23, 16}, {24.5f, 13}, {27.5f, 13}, {31, 6}, {34, 6}});
    // Each arrow is a shaft from the step at 13 down to 16, with two strokes running back up to
    // 14, one unit to either side.
    for (const float ax : {25.0f, 27.0f}) {  // the infiltration arrows under the facility's step
        k.thin(ax, 13, ax, 16);
        k.thin(ax, 16, ax - 1, 14);
        k.thin(ax, 16, ax + 1, 14);
    }
    const bool rep = k.report();
    k.thin(29, 13, 31, 13);
    k.label(32, 14, "浸透施設敷高(HL)", rep ? "敷高HL=" + SketchLevel(k.printLevel()) + "(m)" : "");
    k.unitText(20, 19, rep ? "浸透量Qo=" + VbFormat(k.repC1(), kRateMask) + "(m3/s)" : "浸透量Qo(m3/s)", k.item());
    // A sheet has no facility, so its coefficient counts as 0 and it shows the sentence for
    // infiltration that does not change with the head. The test below uses the unrounded value:
    // any non-zero coefficient, 0.0025 for example, gives the head-dependent text.
    const float coef = a.facility != 0 ? k.repC2() : 0.0f;
    k.text(8, 27, coef == 0 ? std::string("水頭(H)により浸透量が変化しない")
                            : "Qo＋" + TrimZeros(VbFormat(coef, kHeadCoefMask)) + "×水頭(H) により浸透量が変化");
    k.water(9.5f, 29.5f, 9, 15);
    WaterDepth(k);
}

void PrintPumpPage(PagePrinter& pp, FacilityPageArgs& a)
{
    if (a.mode != 1) return;
    FacilitySketch k(pp, a, Heading(kOutletPump), "段目 ポンプ");
    k.text(0, 4, "ポンプはその敷高から作動開始し、停止敷高で停止する");
    // The orifice pages' section moved 5 units left and 4 down, so the floor is at 20 and the step
    // at 17. That is why this page draws its own depth dimension, from 13 to 20, instead of
    // calling WaterDepth.
    k.wall({{0, 10}, {3, 10}, {8, 20}, {18, 20}, {19.5f, 17}, {22.5f, 17}, {26, 10}, {29, 10}});
    k.water(4.5f, 24.5f, 13, 10);
    Pump(k, 19, 20, 10, 14, 9);
    const bool rep = k.report();
    PumpCapacity(k, 23, 9, rep ? k.repC1() : 0.0f);
    k.dimV(2, 13, 20, "  水位", kSideAbove, k.item());
    k.thin(20, 20, 24.5f, 20);
    k.label(25, 21, "ポンプ開始敷高HL", rep ? "開始敷高HL=" + SketchLevel(k.printLevel()) + "(m)" : "");
    k.thin(23, 17, 24.5f, 17);
    // For a pump the DL field holds the stopping level, not an opening height, so it is formatted
    // as a level.
    k.label(25, 18, "ポンプ停止敷高Hu", rep ? "停止敷高Hu=" + SketchLevel(k.repDL()) + "(m)" : "");
}

// Here `mode` is no draw switch: the page draws for every value, and `mode` selects the shape of
// the opening in the smaller tank. The report values are read straight from the pond's outlet
// arrays in the model, not through the sketch's rep getters.
void PrintPumpPageTwoTank(PagePrinter& pp, FacilityPageArgs& a)
{
    FacilitySketch k(pp, a, Heading(kOutletPump), "段目 ポンプ");
    Model& m = k.m();
    k.text(0, 4, "ポンプはその敷高から作動開始し、停止敷高で停止する");
    // The wall between the tanks, at x = 15, ends at 9 while the surface lies at 8, so one water
    // line spans both tanks from 8 to 29.5.
    k.wall({{8, 6}, {8, 16}, {15, 16}, {15, 9}});
    k.wall({{15, 16}, {29.5f, 16}, {29.5f, 6}});
    k.thin(6, 6, 8, 6);
    k.text(2, 7, "HHWL");
    k.water(8, 29.5f, 8, 23);
    k.text(9, 13, "調整槽");
    // Circle and box cover the same square, 10.5 to 12.5 by 14 to 16.
    if (a.mode == kOutletCircOrifice)
        pp.prnCircle2({.x = k.X(11.5f), .y = k.Y(15), .radius = k.X(1) - k.X(0), .width = 2.0f, .colour = kBlack});
    else
        k.box(10.5f, 14, 12.5f, 16);
    k.text(21, 13, "調節池");
    Pump(k, 15, 16, 10, 15.5f, 10);
    const bool rep = k.report();
    const int st = m.CurStage, p = m.CurPond, f = a.facility;
    PumpCapacity(k, 35, 8, rep ? m.OutletC1(st, p, f, kCase) : 0.0);
    k.thin(30, 16, 33, 16);
    k.label(35, 17, "ポンプ開始敷高HL", rep ? "開始敷高HL=" + SketchLevel(m.OutletSill(st, p, f)) + "(m)" : "");
    k.thin(30, 12, 33, 12);
    k.label(35, 13, "ポンプ停止敷高Hu", rep ? "停止敷高Hu=" + SketchLevel(m.OutletDL(st, p, f, kCase)) + "(m)" : "");
}

void PrintTrapWeirPage(PagePrinter& pp, FacilityPageArgs& a)
{
    if (a.mode != 1) return;
    FacilitySketch k(pp, a, Heading(kOutletTrapWeir), "段目 台形堰(洪水吐のみ)");
    Model& m = k.m();
    const bool rep = k.report();
    k.wall({{5, 6}, {8, 6}, {13, 16}, {23, 16}, {28, 6}, {31, 6}});
    k.water(9.5f, 26.5f, 9, 20);
    // The surface width is taken where the slopes meet y = 9, at 9.5 and 26.5, matching the water
    // line above.
    k.dimH(9.5f, 5, 26.5f, "水面幅BH(m)", kSideAbove, kBlack);
    k.dimH(13, 19, 23, rep ? "下幅BL=" + SketchLength(k.repBL()) + "(m)" : "下幅BL(m)", kSideAbove, k.item());
    k.dimV(2, 6, 16, rep ? "DL=" + SketchLength(k.repDL()) + "(m)" : "高さDL(m)", kSideAbove, k.item());
    k.dimV(7, 9, 16, "水位H(m)", kSideAbove, kBlack);
    k.thin(25, 16, 30, 16);
    k.label(32, 17, "敷高(HL)", rep ? "敷高HL=" + SketchLevel(k.printLevel()) + "(m)" : "");
    k.label(26, 12, "法勾配(1:m2)", rep ? "法勾配(1:" + SketchLength(k.repM2()) + ")" : "");
    k.text(17, 13, "洪水吐");
    if (!rep) k.text(5, 23, "堰の流量係数C2(C2=0.6～0.66)", k.item());
    // One formula in three pieces, each starting at the PrintPosX the piece before it left, so
    // their order is fixed. PrintPosX is already in page millimetres and must not go through k.X,
    // while the 26 given to k.root is in sketch units. With BH = BL the bracket is 5･BL and 2/15 ×
    // 5 = 2/3, the usual rectangular-weir factor.
    pp.prnFormula({.x = k.X(2), .y = k.Y(26), .lead = "放流量Q=", .numerator = "2", .denominator = "15", .height = k.h()});
    k.root(m.PrintPosX, 26, (rep ? SketchLength(k.repC2()) : std::string("C2")) + "･", "2g");
    pp.prnUnitText({.x = m.PrintPosX, .y = k.Y(26), .text = "(3･BL+2･BH)･(H-HL)**1.5", .height = k.h()});
}

void PrintRectWeirPage(PagePrinter& pp, FacilityPageArgs& a)
{
    if (a.mode != 1) return;
    FacilitySketch k(pp, a, Heading(kOutletRectWeir), "段目 矩形堰(洪水吐のみ)");
    const bool rep = k.report();
    k.wall({{5, 6}, {8, 6}, {8, 16}, {28, 16}, {28, 6}, {31, 6}});
    k.water(8, 28, 9, 20);
    k.dimV(2, 6, 16, rep ? "DL=" + SketchLength(k.repDL()) + "(m)" : "高さDL(m)", kSideAbove, k.item());
    k.dimV(6, 9, 16, "水位H(m)", kSideAbove, kBlack);
    k.dimH(8, 18, 28, rep ? "BL=" + SketchLength(k.repBL()) + "(m)" : "幅BL(m)", kSideBelow, k.item());
    k.thin(30, 16, 33, 16);
    k.label(33, 17, "敷高(HL)", rep ? "敷高HL=" + SketchLevel(k.printLevel()) + "(m)" : "");
    k.text(17, 13, "洪水吐");
    // This C2 already includes 2/3 and √(2g), unlike the trapezoid weir's: 2/3 × 0.6 × √(2 × 9.8)
    // is about 1.77, close to the 1.8 named here. The two coefficients are not interchangeable.
    if (!rep) k.text(8, 23, "堰の流量係数C2(一般にC2=1.8)", k.item());
    k.unitText(8, 26, "放流量Q=" + (rep ? SketchLength(k.repC2()) : std::string("C2")) + "･BL･(H-HL)**1.5");
}

void PrintOpenBottomPage(PagePrinter& pp, FacilityPageArgs& a)
{
    if (a.mode != 1) return;
    FacilitySketch k(pp, a, Heading(kOutletBottom), "段目 穴無底(施設のない池底)");
    const bool rep = k.report();
    k.text(0, 4, "放流施設がなく、堀り込んだ池底を作る場合(ため池を");
    k.text(0, 6, "兼用する場合等)に、最下段に使用し、池底の敷高設定");
    // The trapezoid weir's section moved 2 units down, below the two lines of explanation, so the
    // floor is at 18 and the surface at 11.
    k.wall({{5, 8}, {8, 8}, {13, 18}, {23, 18}, {28, 8}, {31, 8}});
    k.water(9.5f, 26.5f, 11, 20);
    k.thin(27, 10, 35, 12);
    k.thin(27, 10.5f, 35, 12.5f);
    k.text(36, 13.5f, "放流施設");
    k.dimV(7, 11, 18, "水位H(m)", kSideAbove, kBlack);
    k.thin(25, 18, 30, 18);
    k.label(32, 19, "池底の敷高(HL)", rep ? "敷高HL=" + SketchLevel(k.printLevel()) + "(m)" : "");
    k.text(17, 15, "ため池");
}

// Returns false, with nothing drawn, for a kind without a page. The two-tank pump page is not
// reachable from here.
bool PrintFacilitySheetSketch(PagePrinter& pp, int kind, float scale, float pictureRightMm)
{
    using Page = void (*)(PagePrinter&, FacilityPageArgs&);
    Page page = nullptr;
    switch (kind) {
    case kOutletRaisedOrifice: page = PrintAfterRainOrificePage; break;
    case kOutletRectOrifice: page = PrintRectOrificePage; break;
    case kOutletCircOrifice: page = PrintCircOrificePage; break;
    case kOutletConstInfil: page = PrintConstInfilPage; break;
    case kOutletPump: page = PrintPumpPage; break;
    case kOutletBottom: page = PrintOpenBottomPage; break;
    case kOutletTrapWeir: page = PrintTrapWeirPage; break;
    case kOutletRectWeir: page = PrintRectWeirPage; break;
    default: return false;
    }
    // Mode 1 is required, as the pages chosen above return at once for any other value; x = 0
    // selects the sheet variant and facility 0 means no stored facility. The pages take the
    // arguments by non-const reference, so they need this named object.
    FacilityPageArgs args{.mode = 1, .scale = scale, .x = 0, .y = 0, .height = 0, .facility = 0,
                          .pictureRightMm = pictureRightMm};
    page(pp, args);
    return true;
}

}  // namespace kelvo::report
