// The infiltration pond's page (see infilpondpage.h).
#include "report/pages/infiltration/infilpondpage.h"

#include <string>

#include "core/model/model.h"
#include "core/vb/vbformat.h"
#include "report/pages/infiltration/alphabetatext.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {

namespace {

// The pond's own dimensions are read under the first index 5, while its coefficients go by the
// caller's item. The bottom position is what the β text is asked for, as a pond infiltrates
// through its bottom.
constexpr int kTaniPond = 5, kFirstPosition = 1, kBottomPosition = 2;
constexpr float kLabel = 5;
constexpr int kFormulaLine = 29;
constexpr float kCorrectionMm = 2.0f;  // the correction text stands this far right of the origin (mm)
constexpr float kGravel = 0.5f;
constexpr float kVoidNameA = 13, kVoidValueA = 9;  // where the void ratio's name and value start
constexpr int kSideLeft = 1, kEndLower = 1;
// The gravel rows from the bottom and their circles (the third row stays empty for the void ratio).
struct GravelRow {
    int row, count;
};
// Row 3 must stay out of this list: its circles would lie at y = 11.25, where the void ratio text
// with its base line at 12.4 is written.
constexpr GravelRow kGravelRows[] = {{1, 9}, {2, 11}, {4, 14}, {5, 12}};

// Coordinates are drawing units with y growing downwards: the water surface is at y = 7 and the
// bottom at y = 15, between x = 8 and 23.
void Section(InfilPage& k)
{
    const float thin = k.m().ThinLineWidth;
    k.outline(2, 7, 8, 15);
    k.outline(8, 15, 23, 15);
    k.outline(23, 15, 29, 7);
    k.thin(2, 7, 29, 7);
    k.levelMark(22, 7, " ");
    // circle i of row j at (9 + (i - j + 1) × 1.5, 14.25 - (j - 1) × 1.5)
    for (const GravelRow& g : kGravelRows)
        for (int i = 1; i <= g.count; ++i) {
            // Each higher row starts 1.5 units further left, following the sloping left bank: row
            // 1 runs from x = 10.5 to 22.5 at y = 14.25, row 5 from x = 4.5 to 21 at y = 8.25.
            k.circle(9 + static_cast<float>(i - g.row + 1) * 1.5f, 14.25f - static_cast<float>(g.row - 1) * 1.5f,
                     kGravel, thin);
        }
    for (int i = 1; i <= 4; ++i) {
        const float x = 8 + 3.0f * static_cast<float>(i);
        k.arrow(x, 15.5f, x, 18.5f, x - 1, 16.5f, x + 1, 16.5f);
    }
    k.thin(30, 7, 32, 7);
}

}  // namespace

// Draws heading, section, item texts and formula lines in that order, for unit design or a pond's
// facility, each with values or as labels. The line counter runs through the whole lower part, so
// a line added there moves everything after it.
void PrintInfilPondPage(PagePrinter& pp, InfilPageArgs& a)
{
    InfilPage k(pp, a);
    Model& m = k.m();
    const bool unit = !k.facilityMode();
    // This has to precede the drawing, because it writes the origin back into the arguments, and
    // the Qd line and the β text below read a.x and a.y directly. At scale 2 the origin becomes
    // (10, 10) mm.
    if (k.label()) k.labelForm(kLabel * a.scale, kLabel * a.scale);
    const bool value = !k.label();
    const int colour = !unit && !value ? kInfilLabelColour : kInfilBlack;
    const std::string quantity = unit ? "単位設計浸透量Qo(m3/hr/㎡)" : "設計浸透量Q(m3/s)";
    // A facility's quantity is for the whole bottom area and per second, hence S1 and the division
    // by 3600; the unit quantity is per square metre and hour and needs neither.
    const std::string factor = unit ? "" : "×S1/3600";
    std::string cwCm;
    if (unit)
        cwCm = VbFormat(m.TaniCw(a.item, kFirstPosition), "0.000") + "×" +
               VbFormat(m.TaniCm(a.item, kFirstPosition), "0.000");
    else if (k.hasFacility())
        cwCm = VbFormat(k.repCw(), "0.0##") + "×" + VbFormat(k.repCm(), "0.0##");

    if (!unit)
        k.text(0, 0,
               value ? "No1-" + std::to_string(a.item) + "段目 浸透池(敷高=施設上面になるように自動セット)"
                     : "浸透池の入力項目(適用範囲：設計水頭≦2m)",
               colour);
    Section(k);
    if (unit) {
        k.dimV(-1, 7, 15, "D=" + VbFormat(m.TaniD(kTaniPond, kFirstPosition), "#0.000") + "(m)", kSideLeft, kEndLower,
               kInfilBlack);
        k.text(33, 6, "池上面水面積S2=" + VbFormat(m.TaniW(kTaniPond, kFirstPosition), "#0.000") + "(㎡)");
        k.text(25, 16, "池底面積S1=" + VbFormat(m.TaniL(kTaniPond, kFirstPosition), "#0.000") + "(㎡)");
        k.text(13, 12.4f, "空隙率=" + VbFormat(m.TaniPorosity(kTaniPond, kFirstPosition), "#0.0") + "(%)");
    } else {
        k.text(33, 8, value ? "敷高HL=" + VbFormat(k.printLevel(), "###0.000") + "(m)" : "敷高(HL)", colour);
        k.dimV(-1, 7, 15, value ? "D=" + VbFormat(k.repDL(), "###0.000") + "(m)" : " 高さD(m)≦2", kSideLeft, kEndLower,
               colour);
        k.unitText(33, 6, value ? "池上面水面積S2=" + VbFormat(k.repLenN(), "######0.000") + "(m2)" : "池上面水面積S2(m2)≧S1",
                   colour);
        k.unitText(25, 16, value ? "池底面積S1=" + VbFormat(k.repC1(), "######0.000") + "(m2)" : "池底面積S1(m2)≧400",
                   colour);
        k.text(13, 5, "浸透池");
        // the value centred between the banks, its end clear of the right bank
        k.text(value ? kVoidValueA : kVoidNameA, 12.4f, value ? "空隙率=" + VbFormat(k.repM2(), "##0.0") + "(%)" : "空隙率(%)",
               colour);
        k.text(15, 21,
               value ? "土壌の飽和透水係数ko(Qt/Kt)=" + VbFormat(k.repC2(), "#0.0###") + "(m/hr)"
                     : "土壌の飽和透水係数ko(Qt/Kt)(m/hr)",
               colour);
    }
    if (unit && value) k.unitText(0, 25, "浸透池(底面浸透の場合)", kInfilBlack, kInfilCaseTitleMm);
    k.formulaLines(kFormulaLine);
    int line = kFormulaLine;
    k.unitText(0, static_cast<float>(line),
               quantity + "=ko×(0.014×H+1.287)×" + (value ? cwCm : std::string("Cw×Cm")) + factor);
    if (!unit && value) line = k.qdLine(k.X(0), a.y, line);
    line += 2;
    k.unitText(0, static_cast<float>(line),
               unit ? "※付加水圧ありの場合は､求めたQoに" : "※付加水圧あり(H>D)の場合は､上式にH=Dを代入し求めたQに");
    line += 2;
    k.unitText(0, static_cast<float>(line),
               unit ? "  次の補正係数βをかけて求める｡(h:付加水位(m))" : "  次の補正係数βをかけて求める｡(h=H-D)");
    std::string beta;
    // Unit design and a real facility ask for the bottom's β, the facility with its own depth and
    // width; the sketch has no dimensions and asks for every line.
    if (unit) beta = k.correction(kCorrPond, kBottomPosition, 1);
    else if (k.hasFacility()) beta = k.correction(kCorrPond, kBottomPosition, 2, k.repDL(), k.repBL());
    else beta = k.correction(kCorrPond, kCorrEveryLine, 0);
    k.atLines(beta, a.x + kCorrectionMm, a.y, line);
}

}  // namespace kelvo::report
