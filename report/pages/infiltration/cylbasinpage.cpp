// The page of the cylindrical infiltration basin (see cylbasinpage.h).
#include "report/pages/infiltration/cylbasinpage.h"

#include <string>
#include <utility>

#include "core/model/model.h"
#include "core/vb/vbformat.h"
#include "report/pages/infiltration/alphabetatext.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {

namespace {

// Draws one basin block at the caller's origin: a sketch, formula text placed by a running line
// number, and arrows for the faces that infiltrate. PrintCylBasinPage first gathers names, numbers
// and the face into one Values, which the sketches, Formulas and Arrows then read. The formulas
// are only printed as text, not evaluated; R merely picks the range shown. Order matters: the
// label form sets the origin before anything is drawn, the sketch precedes the stretching of the
// formula pitch, and in unit design mode the arrows come last because they shift the caller's
// origin.
constexpr int kTaniCylinder = 2;       // the unit design tool's kind of the basin
constexpr int kSketchPosition = 1;     // the unit design sketch shows the sides-and-bottom dimensions
constexpr int kFaceBoth = 1, kFaceBottom = 2, kFaceSides = 3;
// These label-form origins are multiplied by the scale before use, so the margin grows with the
// zoom.
constexpr float kFacilityLabel = 5, kUnitLabelX = 10, kUnitLabelY = 15;
constexpr int kReportFirstLine = 41, kUnitSketchFirstLine = 43, kUnitHeadingStep = 4;
constexpr float kCorrectionMm = 2.0f;  // the correction text stands this far right of the origin (mm)
constexpr float kGravel = 0.3f, kStone = 0.7f, kFilterDot = 0.1f;
constexpr int kSideAbove = 1, kSideBelow = 2, kEndLower = 1, kEndUpper = 0;
// Ellipse angles in radians: 0 to 6.28 draws a whole ellipse, 3.14 to 6.28 only one half of it.
constexpr double kHalfFrom = 3.14, kHalfTo = 6.28, kWhole = 6.28;
// Indents the second line of a formula by 22 blanks, so that it reads as a continuation of the
// line above.
const std::string kRestIndent(22, ' ');

// What the page prints of its source.
struct Values {
    // Decides names and ranges as well as sketch: with it set the symbols are Qo and D and the
    // ×N/3600 factor is dropped; otherwise they are Q and H.
    bool unit = false;       // the unit design tool's tables
    bool value = false;      // values (report) rather than the label form's names
    int colour = kInfilBlack;
    std::string quantity, factor, symbol, head, cwCm;
    // Stays 0 in facility mode without a facility; the label form then prints both ranges and
    // never looks at it.
    float r = 0;             // the diameter R the formulas are chosen by (m)
    int face = kFaceBoth;
};

// Each caption has two wordings chosen by v.value, the measured value or the item's name with its
// limit, at the same place in both forms. The drawing itself has fixed proportions and does not
// follow the facility's dimensions.
void FacilitySketch(InfilPage& k, const Values& v)
{
    Model& m = k.m();
    const float thin = m.ThinLineWidth;
    const int c = v.colour;
    const InfilPageArgs& a = k.args();
    k.text(0, 0, v.value ? "No1-" + std::to_string(a.item) + "段目 浸透円筒ます(敷高=施設上面になるように自動セット)"
                         : "浸透円筒ますの入力項目(適用範囲：設計水頭≦2m)",
           c);
    k.ellipse(10, 5, 27, 11, 0, kWhole, kInfilOutlineMm);
    k.ellipse(10, 25, 27, 31, 0, kWhole, kInfilOutlineMm);
    k.thin(10, 7.5f, 10, 28.5f);
    k.thin(27, 7.5f, 27, 28.5f);
    k.ellipse(13, 5, 24, 8, 0, kWhole, kInfilOutlineMm);
    k.ellipse(13, 6.5f, 24, 9.5f, kHalfFrom, kHalfTo, kInfilOutlineMm);
    k.ellipse(13, 26.5f, 24, 29.5f, 0, kWhole, kInfilOutlineMm);
    k.thin(13, 6.5f, 13, 28.5f);
    k.thin(24, 6.5f, 24, 28.5f);
    for (int i = 1; i <= 15; ++i) {
        // Fifteen stones per column, from 7.75 down to 7.75 + 1.5 × 14 = 28.75, in the gap between
        // the outer side at 10 and the inner one at 13; the next loop fills the gap from 24 to 27
        // alike.
        const float b = 7.75f + 1.5f * static_cast<float>(i - 1);
        for (float x : {11.0f, 12.0f}) k.circle(x, b, kGravel, thin);
    }
    for (int i = 1; i <= 15; ++i) {
        const float b = 7.75f + 1.5f * static_cast<float>(i - 1);
        for (float x : {26.0f, 25.0f}) k.circle(x, b, kGravel, thin);
    }
    k.circle(18, 30.25f, kGravel, thin);
    k.circle(19.5f, 30.25f, kGravel, thin);
    k.text(32, 6, v.value ? "ます個数N=" + VbFormat(k.repLenN(), "#####0") : "円筒ますの個数N", c);
    k.dimV(4, 8, 28, v.value ? "D=" + VbFormat(k.repDL(), "#0.000") + "(m)" : "  D(m)≦2", kSideAbove, kEndLower, c);
    k.thin(28, 8, 31, 8);
    k.text(32, 9, v.value ? "敷高HL=" + VbFormat(k.printLevel(), "###0.000") + "(m)" : "敷高(HL)", c);
    k.dimH(10, 37, 27, 37, v.value ? "直径R=" + VbFormat(v.r, "###0.000") + "(m)" : "  R(m)≦10", kSideAbove, kEndLower,
           c);
    k.text(28, 12, v.value ? "空隙率=" + VbFormat(k.repM2(), "##0.0") + "(%)" : "空隙率(%)", c);
    k.text(25, 33,
           v.value ? "土壌の飽和透水係数ko(Qt/Kt)=" + VbFormat(k.repC2(), "#0.0###") + "(m/hr)"
                   : "土壌の飽和透水係数ko(Qt/Kt)(m/hr)",
           c);
    k.text(2, 3, v.value ? std::string(InfilPositionText(v.face)) : "側面･底面浸透､底面浸透､側面浸透の別", c);
}

void UnitSketch(InfilPage& k, const Values& v)
{
    Model& m = k.m();
    const float thin = m.ThinLineWidth;
    // The dimensions come from the fixed kind and position constants and not from the arguments,
    // so this sketch may show other numbers than the formulas below it, which use v.r.
    const float d = m.TaniD(kTaniCylinder, kSketchPosition), r = m.TaniW(kTaniCylinder, kSketchPosition);
    const float r1 = m.TaniR1(kTaniCylinder, kSketchPosition), d2 = m.TaniD2(kTaniCylinder, kSketchPosition);
    k.thin(-5, -5, 30, -5);
    k.groundMark(-3, -5);
    k.groundMark(24, -5);
    k.box(0, 0, 25, 30, kInfilOutlineMm);
    k.box(0, 30, 25, 33, kInfilOutlineMm);
    k.outline(3, -5, 3, 26), k.outline(3, 26, 22, 26), k.outline(22, 26, 22, -5);
    k.outline(4, -5, 4, 25), k.outline(4, 25, 21, 25), k.outline(21, 25, 21, -5);
    k.levelMark(12, 0, " ");
    k.dimV(28, 0, 30, v.head + "=" + VbFormat(d, "#0.000") + "(m)", kSideBelow, kEndLower, kInfilBlack);
    k.dimH(3, 27, 22, 27, VbFormat(r1, "#0.000") + "(m)", kSideBelow, kEndLower, kInfilBlack);
    k.dimV(8, 0, 25, VbFormat(d2, "#0.000") + "(m)", kSideBelow, kEndLower, kInfilBlack, true);
    for (int row = 1; row <= 2; ++row)
        for (int c = 1; c <= 3 - row; ++c) {
            // Three stones in a triangle per corner: two in row 1, one in row 2. The other corners
            // mirror the first within the 25 × 30 body, so x = 0.9 becomes 25.6 - 1.5 = 24.1 and y
            // = 0.75 becomes 29.25.
            const float fc = 1.5f * static_cast<float>(c), fr = 1.5f * static_cast<float>(row);
            k.circle(-0.6f + fc, -0.75f + fr, kStone, thin);
            k.circle(-0.6f + fc, 30.75f - fr, kStone, thin);
            k.circle(25.6f - fc, -0.75f + fr, kStone, thin);
            k.circle(25.6f - fc, 30.75f - fr, kStone, thin);
        }
    k.thin(2, 20, -3, 38);
    k.text(-3, 41, "砕石空隙率=" + VbFormat(m.TaniPorosity(kTaniCylinder, kSketchPosition), "#0.0") + "(%)");
    for (int row = 1; row <= 5; ++row)
        for (int c = 1; c <= 10; ++c)
            k.circle(0.5f * static_cast<float>(c), 30 + 0.5f * static_cast<float>(row), kFilterDot, thin);
    k.text(5, 33, "フィルター層");
    // the plan, 35 units to the right
    k.moveOrigin(35, 0);
    k.circle(12.5f, 12.5f, 12.5f, kInfilOutlineMm);
    k.circle(12.5f, 12.5f, 8, kInfilOutlineMm);
    k.ellipse(9.5f, 9.5f, 11.5f, 15.5f, 0, kWhole, thin);
    k.ellipse(13.5f, 9.5f, 15.5f, 15.5f, 0, kWhole, thin);
    k.dimH(0, 30, 25, 30, "R=" + VbFormat(r, "#0.000") + "(m)", kSideBelow, kEndLower, kInfilBlack);
    k.dimH(4.25f, -5, 20.75f, -5, VbFormat(r1, "#0.000") + "(m)", kSideBelow, kEndUpper, kInfilBlack);
    for (int row = 1; row <= 3; ++row)
        for (int c = 1; c <= 5 - row; ++c) {
            // Six stones per corner of the plan, in rows of 3, 2 and 1. The left corners count c
            // from 2 and the right ones from 1, so the two conditions skip a different end of each
            // row.
            const float fc = static_cast<float>(c), fr = 1.5f * static_cast<float>(row);
            if (c >= 2) {
                k.circle(3.2f + 1.8f * fc, 1.3f + fr, 0.8f, thin);
                k.circle(3.5f + 1.5f * fc, 23.7f - fr, kStone, thin);
            }
            if (c < 5 - row) {
                k.circle(19.5f - 1.5f * fc, 1.3f + fr, kStone, thin);
                k.circle(19.5f - 1.5f * fc, 24 - fr, kStone, thin);
            }
        }
    // Undoes the shift to the plan. The formulas and arrows that follow are placed from the same
    // origin, so without this they would stand 35 units too far right.
    k.moveOrigin(-35, 0);
}

// The arrows of the faces, in the origin in force.
void BottomArrows(InfilPage& k)
{
    for (int i = 1; i <= 4; ++i) {
        const float x = 11 + 3.0f * static_cast<float>(i);
        k.arrow(x, 31.5f, x, 34, x - 1, 32, x + 1, 32);
    }
}
// The four shafts start half a unit outside r0 and fall by 2 units to the tip. With r0 = 27 the
// first runs from (27.5, 13.5) to (31, 15.5).
void RightArrows(InfilPage& k, float r0)
{
    for (int i = 1; i <= 4; ++i) {
        const float b = 11 + 2.5f * static_cast<float>(i), tx = r0 + 4, ty = b + 2;
        k.arrow(r0 + 0.5f, b, tx, ty, tx - 2, ty - 2, tx - 2.5f, ty - 0.5f);
    }
}
void LeftArrows(InfilPage& k)
{
    for (int i = 1; i <= 4; ++i) {
        const float b = 11 + 2.5f * static_cast<float>(i), tx = 6, ty = b + 2;
        k.arrow(9.5f, b, tx, ty, tx + 2, ty - 2, tx + 2.5f, ty - 0.5f);
    }
}

// Expects a face of 1 to 3, which PrintCylBasinPage checks before calling. In unit design mode the
// bottom face alone gets no arrows.
void Arrows(InfilPage& k, const Values& v)
{
    constexpr float kFacilityRight = 27;  // the outer cylinder's right side
    if (!v.unit) {
        // The label form shows the arrows of all faces, whatever face the facility has.
        const bool all = !v.value;
        if (all || v.face == kFaceBoth || v.face == kFaceSides) RightArrows(k, kFacilityRight), LeftArrows(k);
        if (all || v.face == kFaceBoth || v.face == kFaceBottom) BottomArrows(k);
        return;
    }
    // the unit design sketch's arrows stand off its body: the caller's origin moves with them
    if (v.face == kFaceBoth) {
        // The shifts add up, since each one starts from the last: bottom arrows at (-5, 2), right
        // ones at (-5, 4), left ones at (-13, 4). The extra 5 in the right arrows' r0 cancels the
        // first shift, so their shafts start at 32.5 in the original units.
        k.moveOrigin(-5, 2);
        BottomArrows(k);
        k.moveOrigin(0, 2);
        RightArrows(k, 32 + 5);
        k.moveOrigin(-8, 0);
        LeftArrows(k);
    } else if (v.face == kFaceSides) {
        k.moveOrigin(0, 2);
        RightArrows(k, 31);
        k.moveOrigin(-13, 0);
        LeftArrows(k);
    }
}

// The formula of block 1 (sides and bottom) or 2 (bottom) for R > 1 (`wide`) or R ≤ 1: the range
// text and first line, the second line.
std::pair<std::string, std::string> Formula(const Values& v, int block, bool wide)
{
    const std::string cwCm = v.value ? v.cwCm : "Cw×Cm";
    const std::string& q = v.symbol;
    const std::string& h = v.head;
    if (block == kFaceBoth) {
        if (wide) return {"   1＜R(m)≦10 " + q + "=ko×{(6.244×R+2.853)×" + h + "+0.93×R**2+1.606",
                          kRestIndent + "×R-0.773}×" + cwCm + v.factor};
        // Only this range of the sides-and-bottom formula is quadratic in the head. The lower
        // limit of R in the text depends on the mode, but the coefficients do not.
        return {(v.unit ? " 0.2≦R(m)≦1  " : "   0＜R(m)≦1  ") + q + "=ko×{(0.475×R+0.945)×" + h + "**2+(6.07×R+1.01)",
                kRestIndent + "×" + h + "+2.570×R-0.188}×" + cwCm + v.factor};
    }
    if (wide) return {"   1＜R(m)≦10 " + q + "=ko×{(2.556×R-2.052)×" + h + "+0.924×R**2+0.993×R-0.087}",
                      kRestIndent + "×" + cwCm + v.factor};
    return {(v.unit ? " 0.3≦R(m)≦1  " : "   0＜R(m)≦1  ") + q + "=ko×{(1.497×R-0.100)×" + h + "+1.13×R**2+0.638×R-0.011}",
            kRestIndent + "×" + cwCm + v.factor};
}

// Prints the formula text downwards while line_ remembers the last line used. It keeps references
// to the page and the Values, so both must outlive it, as the locals of PrintCylBasinPage do.
class Formulas {
public:
    Formulas(InfilPage& k, const Values& v, int line) : k_(k), v_(v), line_(line) {}
    int& line() { return line_; }
    void print(float a, const std::string& t, float heightMm = 0)
    {
        line_ += 2;
        k_.unitText(a, static_cast<float>(line_), t, kInfilBlack, heightMm);
    }
    void block(int which)
    {
        // The circled numbers appear only for the sides face, whose amount is a difference: ③ = ①
        // - ②, so the lines need names to refer to.
        const std::string mark = v_.face == kFaceSides ? std::string(which == 1 ? "①" : which == 2 ? "②" : "③") : "";
        if (which == kFaceSides) {
            print(0, mark + "側面浸透の場合の" + v_.quantity);
            print(2, v_.symbol + "=側面･底面浸透量①-底面浸透量②");
            return;
        }
        print(0, mark + (which == kFaceBoth ? "側面･底面浸透の場合の" : "底面浸透の場合の") + v_.quantity);
        for (bool wide : {false, true}) {
            // With values only the range that holds R is printed: R = 1 still takes the first, R =
            // 1.2 the second. The label form prints both.
            if (v_.value && wide != (v_.r > 1)) continue;
            const auto [first, rest] = Formula(v_, which, wide);
            print(0, first);
            print(0, rest);
        }
    }
    void blocks()
    {
        if (v_.face == kFaceBoth) block(kFaceBoth);
        else if (v_.face == kFaceBottom) block(kFaceBottom);
        else block(kFaceSides), block(kFaceBoth), block(kFaceBottom);
    }
    void closing()
    {
        const InfilPageArgs& a = k_.args();
        // Qd is printed in facility mode only. The counter comes back unchanged when there is no
        // Qd line, so the note then moves up without a gap.
        if (!v_.unit) line_ = k_.qdLine(k_.X(2), a.y, line_);
        print(0, v_.unit ? "※付加水圧ありの場合は､求めたQoに" : "※付加水圧あり(H>D)の場合は､上式にH=Dを代入し求めたQに");
        print(0, v_.unit ? "  次の補正係数βをかけて求める｡(h:付加水位(m))" : "  次の補正係数βをかけて求める｡(h=H-D)");
        std::string beta;
        // Unit design mode asks for the text of its face without dimensions; a facility with
        // values also passes its own dimensions; the remaining case, mainly the sketch in symbols,
        // asks for every line.
        if (v_.unit) beta = k_.correction(kCorrCylinder, v_.face, 1);
        else if (k_.hasFacility() && v_.value) beta = k_.correction(kCorrCylinder, v_.face, 1, k_.repDL(), v_.r);
        else beta = k_.correction(kCorrCylinder, kCorrEveryLine, 0);
        // Passing a.y as the base makes the base offset zero, so these lines continue the same
        // counter. The indent is in millimetres and does not grow with the scale.
        line_ = k_.atLines(beta, a.x + kCorrectionMm, a.y, line_);
    }

private:
    InfilPage& k_;
    const Values& v_;
    int line_;
};

}  // namespace

// Writes to the caller's arguments: the label form replaces origin and text height, and the unit
// design arrows leave the origin shifted.
void PrintCylBasinPage(PagePrinter& pp, InfilPageArgs& a)
{
    InfilPage k(pp, a);
    Model& m = k.m();
    Values v;
    v.unit = !k.facilityMode();
    v.quantity = v.unit ? "単位設計浸透量Qo(m3/hr/個)" : "設計浸透量Q(m3/s)";
    v.factor = v.unit ? "" : "×N/3600";
    v.symbol = v.unit ? "Qo" : "Q";
    v.head = v.unit ? "D" : "H";
    v.face = k.position();
    if (v.unit) {
        v.r = m.TaniW(a.item, a.position);
        v.cwCm = VbFormat(m.TaniCw(a.item, a.position), "0.000") + "×" + VbFormat(m.TaniCm(a.item, a.position), "0.000");
    } else if (k.hasFacility()) {
        v.r = k.repBL();
        v.cwCm = VbFormat(k.repCw(), "0.0##") + "×" + VbFormat(k.repCm(), "0.0##");
    }
    if (k.label()) {
        if (v.unit) k.labelForm(kUnitLabelX * a.scale, kUnitLabelY * a.scale);
        else k.labelForm(kFacilityLabel * a.scale, kFacilityLabel * a.scale);
        v.colour = v.unit ? kInfilBlack : kInfilLabelColour;
    }
    // label() still holds what was asked for when the page was constructed, although labelForm has
    // by now overwritten the x that signalled it.
    v.value = !k.label();
    if (v.unit) UnitSketch(k, v);
    else FacilitySketch(k, v);

    // Other positions, such as 4 and 5, have no formulas or arrows here and end with the sketch.
    if (v.face < kFaceBoth || v.face > kFaceSides) return;
    if (!v.value && !v.unit) {
        // the sheet's sketch: every face, both ranges, in symbols
        Formulas f(k, v, kReportFirstLine);
        // Arrows may come before the formulas here because facility mode does not move the origin.
        Arrows(k, v);
        f.block(kFaceBoth), f.block(kFaceBottom), f.block(kFaceSides);
        f.closing();
        return;
    }
    if (!v.value) {
        if (v.face == kFaceBottom) return;
        Formulas f(k, v, kUnitSketchFirstLine);
        f.blocks();
        f.closing();
        Arrows(k, v);
        return;
    }
    // Must follow the sketch, whose lowest text at 41 lies below the anchor at 39 and would
    // otherwise move. The arrows drawn later reach no further than 34 and so stay in place.
    k.formulaLines(kReportFirstLine);
    Formulas f(k, v, kReportFirstLine);
    if (v.unit) {
        f.line() += kUnitHeadingStep;
        k.unitText(0, static_cast<float>(f.line()), "浸透円筒ます(" + std::string(InfilPositionText(v.face)) + "の場合)",
                   kInfilBlack, kInfilCaseTitleMm);
        f.line() += 2;
    }
    f.blocks();
    f.closing();
    Arrows(k, v);
}

}  // namespace kelvo::report
