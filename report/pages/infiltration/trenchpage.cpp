// The infiltration trench's page (see trenchpage.h).
#include "report/pages/infiltration/trenchpage.h"

#include <string>

#include "core/model/model.h"
#include "core/vb/vbformat.h"
#include "report/pages/infiltration/alphabetatext.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {

namespace {

constexpr float kPipeRadiusMm = 2.5f;      // the conduit pipe of the oblique view, whatever the scale
constexpr float kPositionDropMm = 1.0f;    // the position text stands this far above its row
constexpr float kGravelRadius = 0.8f;      // drawing units
constexpr float kFilterDotMm = 0.1f;
constexpr float kUnitPipeRadius = 4.0f;
constexpr int kGuidelineUsed = 2;
constexpr float kFirstFormulaLine = 12;    // the facility's first formula line, units under the block's base
constexpr int kSideAbove = 1, kSideBelow = 2, kSideUnder = 3;
constexpr int kEndLower = 1, kEndUpper = 0;
// Where the void ratio stands: its name on the side face, its value right of the body.
constexpr float kVoidNameA = 21.5f, kVoidNameB = 20.5f, kVoidValueA = 52, kVoidValueB = 11;

// The label form's y (mm) and its origin across (units of the scale) in each mode.
float LabelY(float scale) { return scale <= 1 ? 3.0f : scale <= 2 ? 5.0f : 7.0f; }
constexpr float kFacilityLabelX = 5, kUnitLabelX = 10;

// The arrow groups of a position: A bottom, B right side, C left side.
struct Groups {
    bool bottom, right, left;
};

Groups ArrowGroups(int position, bool unit)
{
    switch (position) {
    case 1: return {true, true, unit};
    case 2: return {true, false, false};
    case 3: return {false, true, unit};
    case 4: return {true, true, false};
    case 5: return {false, true, false};
    default: return {false, false, false};
    }
}

// The arrows of the position under and beside the body; `bottom` is the sketch's lower edge.
void Arrows(InfilPage& k, int position, bool unit, float bottom)
{
    const Groups g = ArrowGroups(position, unit);
    if (g.bottom)
        for (int i = 1; i <= 3; ++i) {
            const float x = 8 + 3.0f * static_cast<float>(i);
            k.arrow(x, bottom + 1, x, bottom + 5, x - 1, bottom + 3, x + 1, bottom + 3);
        }
    for (int i = 1; i <= 4; ++i) {
        const float y = 13 + 2.5f * static_cast<float>(i);
        if (g.right) k.arrow(32.5f, y, 36, y + 2, 34, y, 33.5f, y + 1.5f);
        if (g.left) k.arrow(-2.5f, y, -6, y + 2, -4, y, -3.5f, y + 1.5f);
    }
}

// Gravel circles in the upper left and lower right corners of the box (left, top)-(right, bottom).
void Gravel(InfilPage& k, float left, float top, float right, float bottom)
{
    for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 5 - j; ++i) {
            const float di = 1.8f * static_cast<float>(i - 1), dj = 1.5f * static_cast<float>(j - 1);
            k.circle(left + 0.9f + di, top + 0.75f + dj, kGravelRadius, k.m().ThinLineWidth);
            k.circle(right - 0.9f - di, bottom - 0.75f - dj, kGravelRadius, k.m().ThinLineWidth);
        }
}

void FacilitySketch(InfilPage& k, int colour)
{
    Model& m = k.m();
    const bool value = !k.label();
    const bool guideline = m.GuidelineInfiltration == kGuidelineUsed;
    // the body in oblique view
    k.box(6, 13, 21, 25, kInfilOutlineMm);
    k.circleMm(14, 19, kPipeRadiusMm, kInfilOutlineMm);
    k.polygon(6, 13, 36, 3, 51, 3, 21, 13, kInfilOutlineMm);
    k.polygon(21, 13, 51, 3, 51, 13, 21, 25, kInfilOutlineMm);
    Arrows(k, k.position(), false, 25);
    // sill, porosity, ko
    k.thin(23, 13, 26, 13);
    k.text(27, 14, value ? "敷高HL=" + VbFormat(k.printLevel(), "###0.000") + "(m)" : "敷高HL(m)", colour);
    // the value stands right of the body, clear of its edges and of the side's arrows; the shorter
    // name of the label form on the side face
    const float voidA = value ? kVoidValueA : kVoidNameA, voidB = value ? kVoidValueB : kVoidNameB;
    if (guideline)
        k.text(voidA, voidB, value ? "空隙率=" + VbFormat(k.repM2(), "##0.0") + "(%)" : "空隙率(%)", colour);
    else
        k.text(voidA, voidB, "空隙率=" + VbFormat(k.repM2(), "##0.000"), colour);
    if (guideline)
        k.text(24, 28,
               value ? "土壌の飽和透水係数ko(Qt/Kt)=" + VbFormat(k.repC2(), "#0.0###") + "(m/hr)"
                     : "土壌の飽和透水係数ko(Qt/Kt)(m/hr)",
               colour);
    // the position, a millimetre above its row
    m.PrintText = value ? std::string(InfilPositionText(k.position())) : "側面･底面､底面､側面､片側面･底面､片側面の浸透別";
    k.pp().prnText({.x = k.X(2), .y = k.Y(3) - kPositionDropMm, .text = m.PrintText, .height = k.h(),
                    .colour = value ? kInfilBlack : kInfilLabelColour});
    // D, W, L
    k.dimV(1, 13, 25, value ? "D=" + VbFormat(k.repDL(), "#0.000") + "(m)" : "  D(m)≦2", kSideAbove, kEndLower, colour);
    k.dimH(6, 33, 21, 33, value ? "W=" + VbFormat(k.repBL(), "###0.000") + "(m)" : "  W(m)≦1.5", kSideAbove, kEndLower,
           colour);
    k.thin(3, 13, 0, 13);
    k.thin(33, 3, 28, 3);
    if (value)
        k.text(2, 8, "L=" + VbFormat(k.repLenN(), "####0.000") + "(m)", colour);
    else
        k.text(12, 8, "L(m)", colour);
    k.dimH(1, 13, 31, 3, "", kSideAbove, kEndLower, colour);
    Gravel(k, 6, 13, 21, 25);
}

void UnitSketch(InfilPage& k)
{
    Model& m = k.m();
    const float d = m.TaniD(kTaniTrench, 1), w = m.TaniW(kTaniTrench, 1);
    k.thin(-5, -5, 30, -5);
    k.groundMark(-2, -5);
    k.groundMark(20, -5);
    k.box(0, 0, 25, 25, kInfilOutlineMm);
    k.box(0, 25, 25, 28, kInfilOutlineMm);
    k.circle(12.5f, 12.5f, kUnitPipeRadius, kInfilOutlineMm);
    k.dimV(28, 0, 25, "D=" + VbFormat(d, " #0.000") + "(m)", kSideBelow, kEndLower, kInfilBlack);
    k.dimH(0, 33, 25, 33, "W=" + VbFormat(w, "#0.000") + "(m)", kSideUnder, kEndLower, kInfilBlack);
    k.dimH(8.5f, 20, 16.5f, 20, VbFormat(m.TaniR1(kTaniTrench, 1), "#0.000") + "(m)", kSideUnder, kEndUpper,
           kInfilBlack);
    Gravel(k, 0, 0, 25, 25);
    k.text(2, 12, "砕石");
    k.text(4, 7, "空隙率=" + VbFormat(m.TaniPorosity(kTaniTrench, 1), "#0.0") + "(%)");
    k.text(5, 28, "フィルター層");
    for (int j = 1; j <= 5; ++j)
        for (int i = 1; i <= 10; ++i)
            k.circleMm(0.5f * static_cast<float>(i), 25 + 0.5f * static_cast<float>(j), kFilterDotMm, m.ThinLineWidth);
    Arrows(k, k.position(), true, 27);
}

// The formula block under the sketch, its lines counted from the base line `base` (drawing units
// below the origin).
void FormulaBlock(InfilPage& k, float base)
{
    Model& m = k.m();
    const std::string pos(InfilPositionText(k.position()));
    const float b0 = k.Y(base);  // the block's base line (mm)
    const auto line = [&](float a, int n, const std::string& t, float heightMm = 0) { k.unitText(a, base + static_cast<float>(n), t, kInfilBlack, heightMm); };
    int counter = 0;
    if (k.facilityMode()) {
        if (!k.label()) {
            line(1, 12, "設計浸透量Q(m3/s)=ko×(3.093×H+1.34×W+0.677)×α×β×" + VbFormat(k.repCw(), "0.0##") + "×" +
                            VbFormat(k.repCm(), "0.0##") + "×L/3600");
            line(2, 14, "(H≦D)の場合 α(" + pos + "の補正係数),β=1");
            line(4, 16, k.correction(kCorrTrench, k.position(), 2, 0, k.repBL()));
            counter = k.qdLine(k.X(4), b0, 16);
        } else {
            line(1, 12, "設計浸透量Q(m3/s)=ko×(3.093×H+1.34×W+0.677)×α×β×Cw×Cm×L/3600");
            line(2, 14, "(H≦D)の場合 α(浸透位置による補正係数),β=1");
            counter = k.atLines(k.correction(kCorrTrench, kCorrEveryLine, 0), k.X(4), b0, 14);
        }
        counter += 2;
        line(2, counter, "(H＞D)付加水圧ありの場合 β(付加水圧による補正係数):h=H-D");
    } else {
        const int kind = k.args().item, p = k.args().position;
        if (!k.label()) {
            line(1, 10, "浸透トレンチ(" + pos + "の場合)", kInfilCaseTitleMm);
            line(1, 14, "単位設計浸透量Qo(m3/hr/m)=ko×(3.093×D+1.34×W+0.677)×α×β×" + VbFormat(m.TaniCw(kind, p), "0.000") +
                            "×" + VbFormat(m.TaniCm(kind, p), "0.000"));
            line(2, 16, "付加水圧なしの場合 α(" + pos + "の場合),β=1");
            line(4, 18, k.correction(kCorrTrench, k.position(), 2, m.TaniD(kind, p), m.TaniW(kind, p)));
            counter = 18;
        } else {
            line(1, 14, "単位設計浸透量Qo(m3/hr/m)=ko×(3.093×D+1.34×W+0.677)×α×β×Cw×Cm");
            line(2, 16, "付加水圧なしの場合 α(浸透位置による補正係数),β=1");
            counter = k.atLines(k.correction(kCorrTrench, k.position(), 1), k.X(4), b0, 16);
        }
        counter += 2;
        line(2, counter, "付加水圧ありの場合 β(付加水圧による補正係数),h:付加水位(m)");
    }
    // the corrections with the additional head
    std::string beta;
    if (k.hasFacility())
        beta = k.correction(kCorrTrench, k.position(), 4, k.repDL(), k.repBL(), k.repLenN());
    else if (k.facilityMode())
        beta = k.correction(kCorrTrench, kCorrEveryAlphaBeta, 0);
    else
        beta = k.correction(kCorrTrench, k.position(), 3);
    counter = k.atLines(beta, k.X(4), b0, counter);
    counter += 2;
    line(4, counter, k.facilityMode() ? "設計浸透量Qの式にH=Dとα,βの値を代入して求める｡"
                                      : "設計浸透量Qoの式にH=Dとα,βの値を代入して求める｡");
}

}  // namespace

void PrintTrenchPage(PagePrinter& pp, InfilPageArgs& a)
{
    InfilPage k(pp, a);
    Model& m = k.m();
    const bool unit = !k.facilityMode();
    if (k.label()) k.labelForm((unit ? kUnitLabelX : kFacilityLabelX) * a.scale, LabelY(a.scale));
    if (!unit) {
        const int colour = k.label() ? kInfilLabelColour : kInfilBlack;
        m.PrintText = k.label() ? std::string("浸透トレンチの入力項目(適用範囲：設計水頭≦2m)")
                                : "No1-" + std::to_string(a.item) + "段目 浸透トレンチ(敷高=施設上面になるように自動セット)";
        pp.prnText({.x = a.x, .y = a.y, .text = m.PrintText, .height = a.height, .colour = colour});
        FacilitySketch(k, colour);
    } else {
        UnitSketch(k);
    }
    if (m.GuidelineInfiltration != kGuidelineUsed) return;
    const float base = unit ? 30.0f : 25.0f;
    k.formulaLines(base + kFirstFormulaLine);
    FormulaBlock(k, base);
}

}  // namespace kelvo::report
