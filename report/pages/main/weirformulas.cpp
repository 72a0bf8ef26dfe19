// The overflow-weir formulas of a two-tank pond's inflow tank in the calculation conditions:
// complete, incomplete and submerged overflow after Honma's trapezoid-weir formula, their legend,
// and the table of the trapezoid weir's coefficients with the pond's case underlined and its face
// slopes (see outletsections.h).
#include <array>
#include <string>

#include "core/model/model.h"
#include "core/vb/vbformat.h"
#include "report/pages/main/outletsections.h"
#include "report/pages/main/weircoefficients.h"
#include "report/print/formulatext.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {
namespace {

constexpr int kWeirLines = 10;  // the formulas' block, and the coefficient table's

// The legend right of the formulas, one line apart from the complete-overflow line down.
struct LegendLine {
    const char* text;
    Markup markup;
};
constexpr std::array<LegendLine, 5> kLegend = {{{"　  q:単位あたり越流量(m3/s･m)", Markup::Unit},
                                                {"　 μ:完全越流の流量係数", Markup::Plain},
                                                {"　μ':潜り越流の流量係数", Markup::Plain},
                                                {"α,β:常数", Markup::Plain},
                                                {"h1,h2:堰頂を基準とする上流及び下流", Markup::Plain}}};
constexpr float kLegendHeightMm = 3.5f;
constexpr float kLegendGapMm = 10;  // the legend starts this far right of "+β"

constexpr int kRectangularCase = 4;  // case ④: a rectangular section, no face slopes
constexpr int kTitleAdvance = 2;          // lines from the block check to the table's title
constexpr int kCoefficientTableRows = 6;  // the table's heading rows and case rows, one line each
constexpr float kFrameDropMm = 0.5f;      // the table's bottom rule lies this far below its last line
constexpr float kTableIndentMm = 24;
constexpr float kTableHeightPortraitMm = 3.0f, kTableHeightLandscapeMm = 4.0f;

}  // namespace

void PrintOverflowWeirFormulas(PagePrinter& pp, const FacilitySurvey& survey)
{
    Model& m = pp.model();
    const int st = m.CurStage, p = m.CurPond;
    // The two-tank pond's explanation promises these formulas, whichever outlet sheet the project
    // uses: they follow wherever its inflow tank's overflow weir is printed.
    if (survey.kindPresent[kOutletTankWeir] != 1 && m.PondKind(st, p) != kPondKindTwoTank) return;
    SectionBlockCheck(pp, kWeirLines, -2);
    m.PrintLineNo += 2;
    PrintLine(pp, 8, "（越流堰の放流量）", Markup::Unit);
    m.PrintLineNo += 2;
    const int legendLine = m.PrintLineNo;

    // q = μ･h1 √(2･g･h1)
    pp.prnFormulaFit({.x = m.PrintLeftMm, .y = LineY(m), .lead = std::string(12, ' ') + "○完全越流　" + "   q =μ･h1",
                      .upper = "2･g･h1"});
    // q / (h1 √(2･g･h1)) = α h2/h1 + β
    m.PrintLineNo += 2;
    std::string denominatorLead = "h1";
    pp.prnFormulaMulti({.x = m.PrintLeftMm, .y = LineY(m), .lead = std::string(12, ' ') + "○不完全越流" + "   ",
                        .b = denominatorLead, .r = "2･g･h1", .o1 = "q", .rootSize = 1, .rowOrder = 2});
    constexpr float kFractionDropMm = 2.5f;
    m.PrintPosY = LineY(m) + kFractionDropMm;
    pp.prnFormula({.x = m.PrintPosX, .y = m.PrintPosY, .lead = "=α", .numerator = "h2", .denominator = "h1"});
    pp.prnText({.x = m.PrintPosX, .y = m.PrintPosY, .text = "+β"});
    const float legendX = m.PrintPosX + kLegendGapMm;
    // q = μ'･h2 √(2g(h1-h2))
    m.PrintLineNo += 3;
    constexpr float kSubmergedHeightMm = 3.8f;
    pp.prnFormulaFit({.x = m.PrintLeftMm, .y = LineY(m), .lead = std::string(13, ' ') + "○潜り越流　" + "   q =μ'･h2",
                      .upper = "2g(h1-h2)", .height = kSubmergedHeightMm});
    for (std::size_t k = 0; k < kLegend.size(); ++k) {
        const TextArgs legend{.x = legendX,
                              .y = LineTopMm(m, legendLine + static_cast<int>(k)),
                              .text = kLegend[k].text, .height = kLegendHeightMm};
        if (kLegend[k].markup == Markup::Unit)
            pp.prnUnitText(legend);
        else
            pp.prnText(legend);
    }

    // The coefficient table under its title, the pond's case underlined. The title stays with its
    // table: when the table's rows (and the slopes' line) would run below the page's foot, which
    // the line count alone does not see when the margins leave fewer lines than LinesPerPage, the
    // page ends before the title, as the writer would otherwise carry the table over alone.
    SectionBlockCheck(pp, kWeirLines, -2);
    const int weirCase = m.WeirCoefCase(st, p);
    const int tableEnd = m.PrintLineNo + kTitleAdvance + kCoefficientTableRows + (weirCase != kRectangularCase ? 1 : 0);
    if (m.PrintLineNo > -kTitleAdvance && LineTopMm(m, tableEnd) + kFrameDropMm > m.PrintBottomMm)
        pp.breakPage(-kTitleAdvance);
    m.PrintLineNo += kTitleAdvance;
    PrintLine(pp, 14, "台形堰の流量係数");
    float height = m.PaperOrientation == kPaperPortrait ? kTableHeightPortraitMm : kTableHeightLandscapeMm;
    PrintWeirCoefficientTable(pp, m.PrintLeftMm + kTableIndentMm, height);
    if (weirCase != kRectangularCase) {
        PrintNextLine(pp, 14, "下流面勾配 m2/n2=" + VbFormat(m.WeirM2(st, p), "#000") + "/" + VbFormat(m.WeirN2(st, p), "#000") +
                                  "  上流面勾配 m1/n1=" + VbFormat(m.WeirM1(st, p), "#000") + "/" +
                                  VbFormat(m.WeirN1(st, p), "#000"));
    }
}

}  // namespace kelvo::report
