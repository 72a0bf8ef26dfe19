// The weir conditions of a lateral-overflow pond (see lateralconditions.h).
#include "report/pages/lateral/lateralconditions.h"

#include <string>

#include "core/model/model.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"
#include "report/pages/lateral/lateralblocks.h"
#include "report/pages/lateral/weirfigures.h"
#include "report/pages/main/weircoefficients.h"
#include "report/print/formulatext.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {

namespace {

// Spacing of the legend rows beside the formulas; everything else in the section is placed by
// PrintLineNo.
constexpr float kLineMm = 5.0f;
constexpr float kTextMm = 4.0f;
constexpr float kSlopeTableMm = 12;
constexpr float kGateTableMm = 30;      // from the paper's left edge
constexpr float kCoefTableMm = 16;
constexpr float kLegendDxMm = 10;
constexpr float kFractionDropMm = 2.5f;
constexpr const char* kSlopeNote =
    "距離L(m)は堰下流端(起点:L=0)から上流端に向かっての距離(前の距離からその距離迄が右の勾配)";
constexpr const char* kGateNote =
    "転倒ゲートを設けた場合、河道水位が越流堰天端を越えても、横越流計算を行わず、河道水位が、転倒ゲートの転倒水位と"
    "なったときに堰が転倒して越流堰天端高での横越流計算を行うものとする。(No1は、越流堰下流端の敷高)";

// Prints the section top to bottom through the model's PrintLineNo, which stays on the line last
// written rather than the next free one. Each step therefore advances before it prints, and the
// order of the calls in print() is the order on paper.
class WeirConditions {
public:
    // Stage and pond are read once here, while PrintLevelFlowTable reads CurStage and CurPond
    // again for itself, so neither may change while print() runs.
    explicit WeirConditions(PagePrinter& pp) : pp_(pp), m_(pp.model()), st_(m_.CurStage), p_(m_.CurPond) {}

    void print()
    {
        // In this class the second argument of pageCheck is the negative of the line advance that
        // follows: -2 before a step of two lines, -1 before next(), 0 where no step follows.
        // Change the two together.
        pp_.pageCheck(8, -2);
        m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + 2);
        line("  " + headingNumber() + "越流堰の条件");
        next("    ○堰延長　　　　 L=" + VbFormat(m_.WeirWidth.get(st_, p_), "##0.000") + "(m)");
        next("    ○最下流端敷高  Hc=" + VbFormat(m_.WeirCrest.get(st_, p_), "##0.000") + "(m)");
        const float ratio = m_.WeirSlope.get(st_, p_);
        // A ratio of 0 is shown as WeirSlopeRatio returns it, without parentheses. The text is
        // dropped altogether when the slope mode is 1.
        const std::string entered = ratio != 0 ? "(" + WeirSlopeRatio(ratio) + ")" : WeirSlopeRatio(ratio);
        next("    ○縦断勾配" + std::string(m_.WeirSlopeMode.get(st_, p_) == 1 ? "(河道勾配と同じ)" : " ir=" + entered));
        pp_.printWrappedLine(kSlopeNote, 6, 6);
        slopeTable();
        pp_.pageCheck(4, -1);
        next("    ○越流堰のﾌﾙｰﾄﾞ数 Fr=" + VbFormat(m_.WeirFroude.get(st_, p_), "0.00"));
        next("    ○流速水頭の補正係数=" + VbFormat(m_.WeirVelocityHeadFactor.get(st_, p_), "0.00"));
        formulas();
        coefficients();
        if (m_.GatePresent.get(st_, p_) == 1) gate();
        PrintLateralChannelConditions(pp_);
    }

private:
    float y() const { return pp_.lineY(); }
    // Writes on the current line and leaves PrintLineNo there, so two calls in a row would print
    // over each other; next() steps down first.
    void line(const std::string& t)
    {
        pp_.printLine({.text = t, .advance = 0});
    }
    void next(const std::string& t)
    {
        ++m_.PrintLineNo;
        line(t);
    }

    // The number starts at 2 and grows by one for inflow from rain and by one for outlets: rain
    // without outlets gives "(3)", both give "(4)".
    std::string headingNumber() const
    {
        const bool outlets = m_.LatOutletPresent.get(st_, p_) == 1;
        const bool rain = m_.InflowMethod.get(st_, p_) == kInflowFromRain;
        // after the basin and rainfall, or the given inflow "(1)調節前流量", and the outlets
        return outlets ? (rain ? "(4)" : "(3)") : (rain ? "(3)" : "(2)");
    }

    void slopeTable()
    {
        pp_.pageCheck(10, 0);
        const int down = m_.WeirDownPoint.get(st_, p_);
        // Sections after the weir's downstream point, one row each: a count of 12 with the point
        // at 4 gives 8 rows, for sections 5 to 12. With none, the method returns before
        // LateralBlocks clears the table buffer and writes headings.
        const int items = static_cast<int>(RoundHalfEven(m_.CalcSectionCount.get(st_, p_, 1))) - down;
        if (items <= 0) return;
        // With bandAdvance, finish() moves PrintLineNo by the tallest block of the last row of
        // blocks. At 4 mm text the factor is 1, so 8 rows in one block plus 2 heading rows advance
        // it by 10.
        LateralBlocks blocks(pp_, {.offsetMm = kSlopeTableMm, .fontMm = kTextMm, .reserve = 0, .bandAdvance = true},
                             [this] {
                                 m_.PageText(1, 1) = "番  号";
                                 m_.PageText(1, 2) = " 距離(L) ";
                                 m_.PageText(1, 3) = " 勾配(ir) ";
                                 m_.PageText(2, 2) = "(m)";
                             });
        // Distances are shown from the downstream point: with the base at 50, a section at 62.5
        // prints as 12.500. The point itself is L=0 and gets no row.
        const double base = m_.CalcSectionDistance.get(st_, p_, 1, down);
        for (int i = 1; i <= items; ++i) {
            const int q = down + i;
            const int r = blocks.addRow();
            blocks.cell(r, 1) = VbFormat(i, "##0");
            blocks.cell(r, 2) = VbFormat(m_.CalcSectionDistance.get(st_, p_, 1, q) - base, "###0.000");
            blocks.cell(r, 3) = "1/" + VbFormat(m_.CalcSectionWeirSlope.get(st_, p_, 1, q), "####0.0");
            // Must come after the cells are filled: it may print the block and clear the buffer,
            // after which addRow() counts from 1 again and r is stale.
            blocks.itemDone(i == items);
        }
        blocks.finish();
    }

    void formulas()
    {
        pp_.pageCheck(10, -1);
        next("    ○越流計算公式と係数");
        m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + 2);
        // Kept because the legend is drawn last but starts level with the first formula, when
        // PrintLineNo has already moved down.
        const float first = y();
        pp_.prnFormulaFit({.x = m_.PrintLeftMm, .y = first, .lead = Blanks(6) + "1)完全越流　" + Blanks(3) + "q =μ･h1",
                           .upper = "2･g･h1", .height = kTextMm, .rootForm = 1});
        m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + 2);
        std::string b = "h1";
        pp_.prnFormulaMulti({.x = m_.PrintLeftMm, .y = y(), .lead = Blanks(6) + "2)不完全越流" + Blanks(3), .b = b,
                             .r = "2･g･h1", .o1 = "q", .height = kTextMm, .rootSize = 1, .rowOrder = 2});
        m_.PrintPosY = y() + kFractionDropMm;
        // Continues at the PrintPosX left by the formula before it, so the pieces of this line
        // must be drawn in this order.
        pp_.prnFormula({.x = m_.PrintPosX, .y = m_.PrintPosY, .lead = "=α", .numerator = "h2", .denominator = "h1",
                        .height = kTextMm});
        // Taken after the fraction and before "+β" is printed, so the legend column follows the
        // width of the second formula.
        const float legendX = m_.PrintPosX + kLegendDxMm;
        m_.PrintText = "+β";
        pp_.prnText({.x = m_.PrintPosX, .y = m_.PrintPosY, .text = m_.PrintText});
        m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + 3);
        pp_.prnFormulaFit({.x = m_.PrintLeftMm, .y = y(), .lead = Blanks(6) + "3)潜り越流　" + Blanks(3) + "q =μ'･h2",
                           .upper = "2g(h1-h2)", .height = kTextMm, .rootForm = 1});
        const char* legend[] = {"　μ:完全越流の流量係数", "　μ':潜り越流の流量係数", "α,β:常数",
                                "h1,h2:堰頂を基準とする上流及び下流", " 水深(m)-逆流時:h1,h2が入れ替わる｡"};
        m_.PrintText = "　  q:単位あたり越流量(m3/s･m)";
        pp_.prnUnitText({.x = legendX, .y = first, .text = m_.PrintText});
        // The bound must match the number of legend entries. The unit line sits at `first`, and
        // these follow 5 to 25 mm below it.
        for (int k = 0; k < 5; ++k) {
            m_.PrintText = legend[k];
            pp_.prnText({.x = legendX, .y = first + kLineMm * static_cast<float>(k + 1), .text = m_.PrintText});
        }
    }

    void coefficients()
    {
        pp_.pageCheck(10, -2);
        m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + 2);
        line(Blanks(8) + "台形堰の流量係数");
        float size = m_.PaperOrientation == kPaperLandscape ? 4.0f : 3.0f;
        m_.TableFontSize = size;
        PrintWeirCoefficientTable(pp_, m_.PrintLeftMm + kCoefTableMm, size);
        const int used = m_.WeirCoefCase.get(st_, p_);
        // The face slopes are printed for every case but the rectangular one, as m/n pairs,
        // downstream face first.
        if (used != kWeirCoefCaseRectangular)
            next(Blanks(11) + "下流面勾配 m2/n2=" + VbFormat(m_.WeirM2.get(st_, p_), "#000") + "/" +
                 VbFormat(m_.WeirN2.get(st_, p_), "#000") + "  上流面勾配 m1/n1=" + VbFormat(m_.WeirM1.get(st_, p_), "#000") +
                 "/" + VbFormat(m_.WeirN1.get(st_, p_), "#000"));
        next(Blanks(11) + "※1 W:堰高さ ※2 アンダーラインは、計算使用Ｃａｓｅ");
    }

    void gate()
    {
        pp_.pageCheck(15, -2);
        m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + 2);
        line("    ○転倒ゲートの水位・流量（越流堰下流端）");
        pp_.printWrappedLine(kGateNote, 6, 6);
        m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + 2);
        line(Blanks(6) + "転倒水位（越流堰下流端）=" + VbFormat(m_.GateTripLevel.get(st_, p_, 1), "##0.000") + "(m)");
        // line() left PrintLineNo on the trip level's line, so step off it before the table is
        // placed.
        ++m_.PrintLineNo;
        // A count that rounds to 0 or less prints no table, but the heading, note and trip level
        // above still appear.
        const int rows = static_cast<int>(RoundHalfEven(m_.GateTableRowCount.get(st_, p_, 1)));
        PrintLevelFlowTable(pp_, {.offsetMm = kGateTableMm, .fontMm = kTextMm, .reserve = 0, .bandAdvance = true,
                                  .fromPageEdge = true},
                            rows, m_.GateTableLevel, m_.GateTableFlow, "###0.000");
    }

    PagePrinter& pp_;
    // Declared before st_ and p_ because members are initialised in declaration order and both are
    // read through it.
    Model& m_;
    int st_, p_;
};

}  // namespace

void PrintLateralConditions(PagePrinter& pp) { WeirConditions(pp).print(); }

}  // namespace kelvo::report
