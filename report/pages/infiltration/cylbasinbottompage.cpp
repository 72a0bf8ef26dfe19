// The cylindrical basin's bottom-infiltration page (see cylbasinbottompage.h).
#include "report/pages/infiltration/cylbasinbottompage.h"

#include <string>

#include "core/model/model.h"
#include "core/vb/vbformat.h"
#include "report/pages/infiltration/alphabetatext.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {

namespace {

// Draws the bottom-infiltration page of the cylindrical basin: a section and a plan, the two
// formulas with their factor lines, the note on the additional head and the β text. Sketch draws
// the figure and PrintCylBasinBottomPage places the text by line number, both through the
// InfilPage frame. In label mode the factors appear as letters, otherwise as values from the
// model.
constexpr int kTaniCylinder = 2, kBottomPosition = 2;
constexpr float kLabelX = 10, kLabelY = 5;
constexpr float kFilterNameMm = 3.0f;  // the filter layer's name is this high (mm)
constexpr float kStone = 0.7f, kFilterDot = 0.1f;
constexpr int kSideBelow = 2, kEndLower = 1;
constexpr int kLastNoteLine = 60;
// The parentheses matter: with braces the string would hold the two characters 22 and blank
// instead of 22 blanks.
const std::string kRestIndent(22, ' ');

// The figure is not to scale: d and r change the dimension texts and nothing else.
void Sketch(InfilPage& k, float d, float r)
{
    const float thin = k.m().ThinLineWidth;
    constexpr float x2 = 25, y2 = 30;  // the basin's right edge and bottom
    k.thin(-5, -5, x2 + 5, -5);
    k.groundMark(-3, -5);
    k.groundMark(x2 - 1, -5);
    k.box(0, y2 - 4, x2, y2 + 3, kInfilOutlineMm);
    k.box(0, y2, x2, y2 + 3, kInfilOutlineMm);
    for (float a : {3.0f, 4.0f, x2 - 4, x2 - 3}) k.outline(a, -5, a, y2 - 4);
    k.thin(4, 0, x2 - 4, 0);
    k.levelMark(12, 0, " ");
    const std::string rText = "R=" + VbFormat(r, "#0.000") + "(m)";
    k.dimV(x2 + 3, 0, y2, "D=" + VbFormat(d, "#0.000") + "(m)", kSideBelow, kEndLower, kInfilBlack);
    k.dimH(0, -8, x2, -8, rText, kSideBelow, kEndLower, kInfilBlack);
    for (float a : {0.9f, 2.4f}) k.circle(a, y2 - 0.75f, kStone, thin);
    k.circle(0.9f, y2 - 2.25f, kStone, thin);
    for (float a : {0.9f, 2.4f}) k.circle(x2 - a, y2 - 0.75f, kStone, thin);
    k.circle(x2 - 0.9f, y2 - 2.25f, kStone, thin);
    // Fifty dots from x = 0.5 to 5 and from 0.5 to 2.5 below y2, which keeps them inside the
    // filter layer's box of height 3.
    for (int i = 1; i <= 10; ++i)
        for (int j = 1; j <= 5; ++j)
            k.circle(0.5f * static_cast<float>(i), y2 + 0.5f * static_cast<float>(j), kFilterDot, thin);
    k.text(5, y2 + 3, "フィルター層", kInfilBlack, kFilterNameMm);
    // the plan
    k.circle(47.5f, 12.5f, 12.5f, kInfilOutlineMm);
    k.circle(47.5f, 12.5f, 8, kInfilOutlineMm);
    k.dimH(35, 30, 60, 30, rText, kSideBelow, kEndLower, kInfilBlack);
}

}  // namespace

void PrintCylBasinBottomPage(PagePrinter& pp, InfilPageArgs& a)
{
    // Left before the frame is built, so that the arguments stay untouched.
    if (a.mode == kInfilFacilityMode) return;
    InfilPage k(pp, a);
    Model& m = k.m();
    if (k.label()) k.labelForm(kLabelX * a.scale, kLabelY * a.scale);
    Sketch(k, m.TaniD(kTaniCylinder, kBottomPosition), m.TaniW(kTaniCylinder, kBottomPosition));
    // Built once because both formulas carry the same factor line; the indent sets it in under
    // them.
    const std::string factor =
        kRestIndent + (k.label() ? "×Cw×Cm"
                                 : "×" + VbFormat(m.TaniCw(a.item, a.position), "0.000") + "×" +
                                       VbFormat(m.TaniCm(a.item, a.position), "0.000"));
    const auto at = [&](int line, const std::string& t, float heightMm = 0) {
        k.unitText(0, static_cast<float>(line), t, kInfilBlack, heightMm);
    };
    at(44, "浸透円筒ます(底面浸透の場合)", kInfilCaseTitleMm);
    at(48, "単位設計浸透量Qo(m3/hr/個)");
    at(50, "   0.3≦R(m)≦1  Qo=ko×{(1.497×R-0.100)×D+1.13×R**2+0.638×R-0.011}");
    at(52, factor);
    at(54, "     1＜R(m)≦10 Qo=ko×{(2.556×R-2.052)×D+0.924×R**2+0.993×R-0.087}");
    at(56, factor);
    at(58, "※付加水圧ありの場合は､求めたQoに");
    at(kLastNoteLine, "  次の補正係数βをかけて求める｡(h:付加水位(m))");
    // the β of the position, always with the additional head (the page's head flag is 1)
    k.atLines(k.correction(kCorrCylinder, a.position, 1), k.X(2), a.y, kLastNoteLine);
    // Four arrows at x = 8, 11, 14 and 17, starting just below the section's lower edge at 33.
    for (int i = 1; i <= 4; ++i) {
        const float x = 5 + 3.0f * static_cast<float>(i);
        k.arrow(x, 33.5f, x, 36, x - 1, 34, x + 1, 34);
    }
}

}  // namespace kelvo::report
