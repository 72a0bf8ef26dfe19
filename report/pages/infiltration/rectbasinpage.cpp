// The rectangular infiltration basin's page: its values and sketches (see rectbasinpage.h); the
// formula section is rectbasinformulas.cpp.
#include "report/pages/infiltration/rectbasinpage.h"

#include <string>

#include "core/model/model.h"
#include "core/vb/vbformat.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {

namespace {

constexpr int kSideAbove = 1, kSideBelow = 2;
constexpr int kEndLower = 1, kEndUpper = 0;
constexpr double kHalfStart = 3.14, kHalfEnd = 6.28, kWhole = 6.28;
constexpr float kStoneDot = 0.3f, kCornerDot = 0.7f, kPlanDot = 0.8f, kFilterDotMm = 0.1f;
constexpr float kPlanShift = 35;   // the plan view stands this far right of the section (drawing units)

// The label form's origin across in facility mode, by the scale (units of the scale).
float FacilityLabelX(float scale) { return scale <= 1 ? 5.0f : scale <= 2 ? 10.0f : 7.0f; }
constexpr float kFacilityLabelY = 5, kUnitLabelX = 10, kUnitLabelY = 15;

// The crushed-stone dots of a triangular cluster: `rows` rows, row i holding `first` − i dots,
// from (a, b) by `da` across and `db` down per row.
void Cluster(InfilPage& k, int rows, int first, float a, float b, float da, float db, float r)
{
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= first - i; ++j)
            k.circle(a + da * static_cast<float>(j - 1), b + db * static_cast<float>(i - 1), r, k.m().ThinLineWidth);
}

constexpr float kVoidValueA = 46, kVoidValueB = 11;  // where the void ratio's value stands
// where its name stands in the label form: on the side face right of the cylinder's outline, above
// the face's lower edge and under its stones at every zoom
constexpr float kVoidNameA = 29.4f, kVoidNameB = 16;

void FacilitySketch(InfilPage& k, const RectBasinValues& v, int colour)
{
    Model& m = k.m();
    const bool value = !k.label();
    const float thinPen = m.ThinLineWidth;
    m.PrintText = value ? "No1-" + std::to_string(k.args().item) + "段目 浸透矩形ます(敷高=施設上面になるように自動セット)"
                        : std::string("浸透矩形ますの入力項目(適用範囲：設計水頭≦2m)");
    k.text(0, 0, m.PrintText, colour);
    // the box in oblique projection and the cylinder in it
    k.polygon(25, 2, 40, 2, 22, 12, 7, 12, kInfilOutlineMm);
    k.polygon(7, 12, 22, 12, 22, 27, 7, 27, kInfilOutlineMm);
    k.polygon(22, 12, 40, 2, 40, 17, 22, 27, kInfilOutlineMm);
    k.polygon(22, 27, 7, 27, 25, 17, 40, 17, thinPen);
    k.ellipse(19, 5.5f, 29, 8.5f, kHalfStart, kHalfEnd, kInfilOutlineMm);
    k.ellipse(19, 4, 29, 7, 0, kWhole, kInfilOutlineMm);
    k.ellipse(19, 20, 29, 23, 0, kWhole, thinPen);
    k.thin(19, 5, 19, 22);
    k.thin(29, 5, 29, 22);
    Cluster(k, 5, 8, 8, 15.75f, 1.5f, 1.5f, kStoneDot);
    Cluster(k, 3, 5, 18.25f, 26.25f, -1.5f, -1.5f, kStoneDot);
    Cluster(k, 5, 8, 39.1f, 7.75f, -1.5f, 1.5f, kStoneDot);
    // the input items
    k.text(0, 8, value ? "ます個数N=" + VbFormat(k.repLenN(), "#####0") : "矩形ますの個数N", colour);
    k.dimV(0, 12, 27, value ? "D=" + VbFormat(v.d, "#0.000") + "(m)" : "  D(m)≦2", kSideAbove, kEndLower, colour);
    k.thin(41, 2, 43, 2);
    k.text(44, 3, value ? "敷高HL=" + VbFormat(k.printLevel(), "###0.000") + "(m)" : "敷高(HL)", colour);
    k.dimH(7, 34, 22, 34, value ? "W=" + VbFormat(v.w, "###0.000") + "(m)" : "W(m)", kSideAbove, kEndLower, colour);
    if (!value) k.text(-4, 37, "正方形ます(W≦80m),矩形ます(W≦4m)");
    k.thin(40, 23, 40, 25);
    k.dimH(22, 34, 40, 24, value ? "L=" + VbFormat(v.l, "###0.000") + "(m)" : "L(m)", kSideBelow, kEndLower, colour, true);
    if (!value) k.text(33, 34, "正方形ます(L≦80m),矩形ます(L≦200m)");
    // the value right of the box and of its side's arrows, clear of the cylinder's outline; the
    // shorter name on the side face
    if (value)
        k.text(kVoidValueA, kVoidValueB, "空隙率=" + VbFormat(k.repM2(), "##0.0") + "(%)", colour);
    else
        k.text(kVoidNameA, kVoidNameB, "空隙率(%)", colour);
    k.text(24, 39,
           value ? "土壌の飽和透水係数ko(Qt/Kt)=" + VbFormat(k.repC2(), "#0.0###") + "(m/hr)"
                 : "土壌の飽和透水係数ko(Qt/Kt)(m/hr)",
           colour);
    if (value)
        k.text(2, 3, std::string(InfilPositionText(k.position())));
    else
        k.text(-3, 2, "側面･底面､底面､側面の浸透箇所別", kInfilLabelColour);
}

void UnitSketch(InfilPage& k)
{
    Model& m = k.m();
    const float thinPen = m.ThinLineWidth;
    const auto at = [&m](const FixedTable<float, 2>& t) { return t(kTaniRectBasin, 1); };
    const std::string d = VbFormat(at(m.TaniD), "#0.000"), r = VbFormat(at(m.TaniR1), "#0.000");
    // the section
    k.thin(-5, -5, 30, -5);
    k.groundMark(-3, -5);
    k.groundMark(24, -5);
    k.box(0, 0, 25, 30, kInfilOutlineMm);
    k.box(0, 30, 25, 33, kInfilOutlineMm);
    k.outline(3, -5, 3, 26);
    k.outline(3, 26, 22, 26);
    k.outline(22, 26, 22, -5);
    k.outline(4, -5, 4, 25);
    k.outline(4, 25, 21, 25);
    k.outline(21, 25, 21, -5);
    k.levelMark(12, 0, " ");
    k.dimV(28, 0, 30, "D=" + d + "(m)", kSideBelow, kEndLower, kInfilBlack);
    k.dimH(3, -8, 22, -8, r + "(m)", kSideBelow, kEndLower, kInfilBlack);
    k.dimV(8, 0, 25, VbFormat(at(m.TaniD2), "#0.000") + "(m)", kSideBelow, kEndLower, kInfilBlack, true);
    Cluster(k, 2, 3, 0.9f, 0.75f, 1.5f, 1.5f, kCornerDot);
    Cluster(k, 2, 3, 0.9f, 29.25f, 1.5f, -1.5f, kCornerDot);
    Cluster(k, 2, 3, 24.1f, 0.75f, -1.5f, 1.5f, kCornerDot);
    Cluster(k, 2, 3, 24.1f, 29.25f, -1.5f, -1.5f, kCornerDot);
    k.thin(2, 20, -3, 38);
    k.text(-3, 41, "砕石空隙率=" + VbFormat(at(m.TaniPorosity), "#0.0") + "(%)");
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 10; ++j)
            k.circleMm(0.5f * static_cast<float>(j), 30 + 0.5f * static_cast<float>(i), kFilterDotMm, thinPen);
    k.text(5, 33, "フィルター層");
    // the plan view, the origin moved to it
    k.moveOrigin(kPlanShift, 0);
    k.box(0, 0, 25, 25, kInfilOutlineMm);
    k.circle(12.5f, 12.5f, 8, kInfilOutlineMm);
    k.ellipse(9.5f, 9.5f, 11.5f, 15.5f, 0, kWhole, thinPen);
    k.ellipse(13.5f, 9.5f, 15.5f, 15.5f, 0, kWhole, thinPen);
    k.dimV(28, 0, 25, "L=" + VbFormat(at(m.TaniL), "#0.000") + "(m)", kSideBelow, kEndLower, kInfilBlack);
    k.dimH(0, 30, 25, 30, "W=" + VbFormat(at(m.TaniW), "#0.000") + "(m)", kSideBelow, kEndLower, kInfilBlack);
    k.dimH(4.25f, -5, 20.75f, -5, r + "(m)", kSideBelow, kEndUpper, kInfilBlack);
    Cluster(k, 3, 5, 0.9f, 0.75f, 1.8f, 1.5f, kPlanDot);
    Cluster(k, 3, 5, 0.9f, 24.25f, 1.5f, -1.5f, kCornerDot);
    Cluster(k, 3, 5, 24.1f, 0.75f, -1.5f, 1.5f, kCornerDot);
    Cluster(k, 3, 5, 24.1f, 24.25f, -1.5f, -1.5f, kCornerDot);
}

}  // namespace

RectBasinValues RectBasinPageValues(InfilPage& k)
{
    Model& m = k.m();
    RectBasinValues v;
    if (k.facilityMode()) {
        v.d = k.repDL();
        v.w = k.repBL();
        v.l = k.repC1();
        if (k.hasFacility()) v.cwCm = VbFormat(k.repCw(), "0.0##") + "×" + VbFormat(k.repCm(), "0.0##");
        v.caption = "設計浸透量Q(m3/s)";
        v.symbol = "Q";
        v.factor = "×N/3600";
        v.head = "H";
    } else {
        const int kind = k.args().item, p = k.args().position;
        v.d = m.TaniD(kind, p);
        v.w = m.TaniW(kind, p);
        v.l = m.TaniL(kind, p);
        v.cwCm = VbFormat(m.TaniCw(kind, p), "0.000") + "×" + VbFormat(m.TaniCm(kind, p), "0.000");
        v.caption = "単位設計浸透量Qo(m3/hr/個)";
        v.symbol = "Qo";
        v.head = "D";
    }
    return v;
}

void PrintRectBasinPage(PagePrinter& pp, InfilPageArgs& a)
{
    InfilPage k(pp, a);
    const RectBasinValues v = RectBasinPageValues(k);
    if (k.facilityMode()) {
        if (k.label()) k.labelForm(FacilityLabelX(a.scale) * a.scale, kFacilityLabelY * a.scale);
        FacilitySketch(k, v, k.label() ? kInfilLabelColour : kInfilBlack);
    } else {
        if (k.label()) k.labelForm(kUnitLabelX * a.scale, kUnitLabelY * a.scale);
        UnitSketch(k);
    }
    k.formulaLines(kRectBasinFormulaLine);
    PrintRectBasinFormulas(k, v);
}

}  // namespace kelvo::report
