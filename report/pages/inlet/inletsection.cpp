// The inlet-section report (see inletsection.h).
#include "report/pages/inlet/inletsection.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/format/formatr.h"
#include "core/model/model.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbtext.h"
#include "report/print/formulatext.h"
#include "report/print/pagelines.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {
namespace {

constexpr float kTitleMm = 5.0f;
constexpr int kTaskIndent = 2;          // the task's second line, in half-width places
// The rectangle's recalculation down to its final size, and the final statement: the page ends
// before either when it does not fit, the block's first +2 step landing on line 0 of the next.
constexpr int kRecalcLines = 12;
constexpr int kStatementLines = 2;
constexpr int kRestart = -2;
// The symbol list: seven rows from the row after its start row, in a column this far right of the
// left edge. Beside the body from row 12, except on a portrait page with a circle, where the list
// follows the final statement.
constexpr int kListStartRow = 12;
constexpr float kListPortraitMm = 90.0f;
constexpr float kListLandscapeMm = 130.0f;
constexpr float kListCircleMm = 30.0f;
constexpr double kGravity = 9.8;

std::string F(double v, std::string_view mask) { return VbFormat(v, mask); }
std::string R(double v, std::string_view mask) { return FormatR(v, mask); }

class InletPage : PageLines {
public:
    using PageLines::PageLines;

    void print()
    {
        m_.PrintLineNo = 0;
        text(left(), "防災調節池の呑口（オリフィス）断面計算", kTitleMm);
        step(3);
        pp_.prnWrapped(Blanks(2) + "下流許容放流量(Ｑｃ)､調節池計画高水位(ＨＨＬ)､呑口(オリフィス)､敷高(ＨＬ)より"
                                   "呑口断面寸法を求める。",
                       kTaskIndent);
        step(2);
        orifice(Blanks(2), "C1", "2･g･HO", "Qc");
        step(2);
        orifice(Blanks(2), F(m_.InletC1, "0.000"),
                "2×9.8×(" + F(m_.InletHHL, "###0.000") + " -" + F(m_.InletHL, "###0.000") + ")",
                F(m_.InletQc, "##0.000"));
        areaResult(m_.InletAo);
        step(1);
        const bool rectangle = m_.InletSectionShape == kInletRectangle;
        if (rectangle)
            rectangleSection();
        else
            circleSection();
        symbolList(rectangle);
        pp_.prnPageNo(1);
    }

private:
    // `lead`, then the root over the fraction upper over lower.
    void rootOfFraction(float x, std::string lead, std::string upper, std::string lower)
    {
        pp_.prnFormulaFit({.x = x, .y = y(), .lead = std::move(lead), .upper = std::move(upper),
                           .lower = std::move(lower), .rootForm = 2});
    }
    // `indent` + "Ao = ", then `qc` over `c1` √`head`, the root in the denominator.
    void orifice(const std::string& indent, std::string c1, std::string head, std::string qc)
    {
        pp_.prnFormulaMulti({.x = left(), .y = y(), .lead = indent + "Ao = ", .b = c1, .r = std::move(head),
                             .o1 = std::move(qc), .rootSize = 1, .rowOrder = 2});
    }
    // " = " + the area after the orifice formula, on the line of the formula's lead.
    void areaResult(double area)
    {
        unitText(m_.PrintPosX, rootLeadY(y()), " = " + F(area, "#0.000 ") + "(m2)");
    }
    // The orifice formula with the head down to the centre of the first section of height or
    // diameter InletH1, and its area.
    void recalculatedArea(const std::string& indent)
    {
        orifice(indent, F(m_.InletC1, "0.000"),
                "2×9.8×(" + F(m_.InletHHL, "###0.000") + "-" + F(m_.InletHL, "###0.000") + "-" +
                    F(m_.InletH1, "##0.00") + "/2)",
                F(m_.InletQc, "##0.000"));
        areaResult(m_.InletAo2);
    }

    std::string alpha() const { return F(m_.InletAlpha, "#0.00"); }
    std::string beta() const { return F(m_.InletBeta, "#0.00"); }

    // B = √(Ao･β/α) = √(area×β/α) = width
    void widthLine(double area, const std::string& width)
    {
        rootOfFraction(left(), Blanks(3) + "B = ", "Ao･β", "α");
        rootOfFraction(m_.PrintPosX, " = ", F(area, "#0.000") + "×" + beta(), alpha());
        text(m_.PrintPosX, " = " + width + "(m)");
    }
    // H = B×α/β = width×α/β = height
    void heightLine(const std::string& width, const std::string& height)
    {
        fraction(left(), Blanks(3) + "H = B×", "α", "β");
        fraction(m_.PrintPosX, " = " + width + "×", alpha(), beta());
        text(m_.PrintPosX, " = " + height + "(m)");
    }

    void rectangleSection()
    {
        line(2, Blanks(2) + "呑口断面を長方形とすると、縦、横(縦横比率α:β=" + alpha() + ":" + beta() +
                    ")の長さＨ(m)､Ｂ(m)は、");
        step(2);
        fraction(left(), Blanks(3) + "Ao =  B×H = B×(B×", "α", "β");
        text(m_.PrintPosX, ")");
        step(2);
        widthLine(m_.InletAo, F(m_.InletB1, "0.00"));
        step(2);
        heightLine(F(m_.InletB1, "0.00"), F(m_.InletH1, "0.00"));
        line(2, Blanks(2) + "このＨの値を第一次近似として再計算すると､");
        pp_.pageCheck(kRecalcLines, kRestart);
        step(2);
        recalculatedArea(Blanks(2));
        step(3);
        widthLine(m_.InletAo2, F(m_.InletWidth, "0.000"));
        step(2);
        heightLine(F(m_.InletWidth, "0.000"), F(m_.InletHeight, "0.000"));
        pp_.pageCheck(kStatementLines, kRestart);
        line(2, Blanks(2) + "よって、呑口断面（横×縦）は、" + R(m_.InletWidth, "0.000 ") + "(m)  × " +
                    R(m_.InletHeight, "0.000 ") + "(m)  です。");
    }

    // R = √(Ao/π)×2 = √(area/3.14159)×2 = diameter; `lead` is "R =  " or "R = ".
    void diameterLine(const std::string& lead, double area, const std::string& diameter)
    {
        rootOfFraction(left(), Blanks(3) + lead, "Ao", "π");
        rootOfFraction(m_.PrintPosX, "×2 = ", F(area, "#0.000"), "3.14159");
        text(m_.PrintPosX, "×2 = " + diameter + "(m)");
    }

    void circleSection()
    {
        line(2, Blanks(2) + "呑口断面を円形とすると、直径Ｒ(m)は、");
        step(2);
        unitText(left(), y(), Blanks(3) + "Ao = π×r**2    R=r×2(r:半径)");
        step(2);
        diameterLine("R =  ", m_.InletAo, F(m_.InletH1, "0.00"));
        line(2, Blanks(3) + "このＲの値を第一次近似として再計算すると､");
        step(2);
        recalculatedArea(Blanks(3));
        step(4);
        diameterLine("R = ", m_.InletAo2, F(m_.InletHeight, "0.000"));
        pp_.pageCheck(kStatementLines, kRestart);
        line(2, Blanks(2) + "よって、呑口円形断面の直径は、" + R(m_.InletHeight, "0.000 ") + "(m)  です。");
    }

    // The seven symbols with their values, one row apart; PrintLineNo stays.
    void symbolList(bool rectangle)
    {
        const bool portrait = m_.PaperOrientation == kPaperPortrait;
        const int start = portrait && !rectangle ? m_.PrintLineNo + 1 : kListStartRow;
        const float x = left() + (!portrait ? kListLandscapeMm : rectangle ? kListPortraitMm : kListCircleMm);
        const auto row = [&](int k) { return LineTopMm(m_, start + k); };
        unitText(x, row(1), " Ao : 呑口断面積　　 (m2)");
        unitText(x, row(2), " Qc : 下流許容放流量 ( " + R(m_.InletQc, "##0.0000") + " m3/s)");
        listText(x, row(3), " HO : 湛水深　　　　 (HHL-HL m)");
        listText(x, row(4), "HHL : 池の計画高水位 (" + R(m_.InletHHL, "###0.0000") + " m  HWL)");
        listText(x, row(5), " HL : 呑口の敷高　　 (" + R(m_.InletHL, "###0.0000") + " m)");
        listText(x, row(6), " C1 : 流量係数　　　 ( " + R(m_.InletC1, "##0.000") + ")");
        unitText(x, row(7), "  g : 重力の加速度　 ( " + R(kGravity, "##0.000") + " m/s**2)");
    }
    void listText(float x, float at, std::string s)
    {
        m_.PrintText = std::move(s);
        pp_.prnText({.x = x, .y = at, .text = m_.PrintText});
    }
};

}  // namespace

void PrintInletSection(PagePrinter& pp) { InletPage(pp).print(); }

}  // namespace kelvo::report
