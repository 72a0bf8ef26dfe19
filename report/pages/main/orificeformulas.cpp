// The outlet tables of the calculation conditions and the texts after them: the peak-cut method,
// the facility survey, the inflow tank's heading and the rectangular and circular orifice formulas
// (see outletsections.h).
#include <array>
#include <string>

#include "core/format/circlednumeral.h"
#include "core/model/model.h"
#include "core/vb/cp932.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbtext.h"
#include "report/pages/main/outletsections.h"
#include "report/print/formulatext.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {
namespace {

// --- the peak-cut method
constexpr const char* kPeakCutTitle = "（ピークカット法による計算）";
constexpr const char* kPeakCutMethod = "許容放流量以上の流入量を調節池に貯留する方法";
constexpr const char* kPeakCutStore = "○ Qi(t)-Qc≧0のとき　V(t)={Qi(t)-Qo(t)}×Δt";
constexpr const char* kPeakCutNone = "○ Qi(t)-Qc＜0のとき  V(t)=0";
constexpr std::array<const char*, 4> kPeakCutLegend = {"Qi(t):調節池流入量", "Qo(t):調節池放流量",
                                                       "   Qc:許容放流量", " V(t):調節池貯留量"};
constexpr float kPeakCutLegendMm = 115;  // the legend's x from the left edge

constexpr const char* kInflowTank = "（流入槽）";

// --- orifices
constexpr const char* kRectTitle = "（矩形オリフィスの放流量）";
constexpr const char* kCircTitle = "（円形オリフィスの放流量）";
constexpr const char* kCircAsSquare = "-円の中心と断面積を同じくした正方形断面に換算";

// One line of an orifice formula: its blanks, its text, and whether it goes through the unit text.
struct FormulaLine {
    int blanks;
    const char* text;
    Markup markup;
};

// The lines of the rectangular orifice after its title, up to the root formula of the last line,
// with `formulaBlanks` on the formula lines.
std::array<FormulaLine, 6> RectangularLines(int formulaBlanks)
{
    return {{{12, "○ H≦HL+1.2･DL のとき", Markup::Plain},
             {formulaBlanks, "Q = C2･BL(H-HL)**1.5", Markup::Unit},
             {12, "○ HL+1.2･DL＜H＜HL+1.8･DL のとき", Markup::Plain},
             {formulaBlanks, "この区間は、H=HL+1.2･DLでのQとH=HL+1.8･DL", Markup::Plain},
             {formulaBlanks, "でのQを用いて直線近似", Markup::Plain},
             {12, "○ HL+1.8･DL≦Hのとき", Markup::Plain}}};
}
constexpr const char* kRectRoot = "2g(H-HL-0.5･DL)";

// The circular orifice computed as a circle: the lines between its strip formula and its full
// formula.
constexpr std::array<FormulaLine, 4> kCircleMiddle = {{{12, "○ HL+R＜H＜HL+1.8･R のとき", Markup::Plain},
                                                       {15, "この区間は、H=HL+RでのQとH=HL+1.8･R", Markup::Plain},
                                                       {15, "でのQを用いて直線近似", Markup::Plain},
                                                       {12, "○ HL+1.8･R≦Hのとき", Markup::Plain}}};

constexpr int kOrificeLines = 13;  // a block of orifice formulas

// The x (mm) just after `blanks` blanks and `text` printed at the left edge, less `backMm`.
float AfterText(const Model& m, int blanks, const std::string& text, float backMm)
{
    return m.PrintLeftMm + 2.0f * static_cast<float>(AnsiLenB(Blanks(blanks) + text)) - backMm;
}

// A peak-cut calculation applies to the pond: the standard and the pond use it, and it has an
// allowable discharge (0 < Qc < 100; 100 stands for none).
bool PeakCutApplies(const Model& m, int st, int p)
{
    const float qc = m.AllowableQc(st, p);
    return m.PeakCutMethod(st, p) == kPeakCutKumamoto && m.PeakCutStd == kPeakCutKumamoto && qc > 0 &&
           qc < kNoAllowableLimit;
}

// The outlet table of the current pond through PrintOutletTable, once for each pond of the network
// that the final pond lists, each under its stage and pond; any other pond's report (a pond of a
// one-stage network too) prints the pond's own table alone.
void OutletTables(PagePrinter& pp, const PageProcedures& pages)
{
    Model& m = pp.model();
    if (!pages.PrintOutletTable) return;
    const int curStage = m.CurStage, curPond = m.CurPond;
    if (m.StageCount <= 1 || m.CurStage < m.StageCount) {
        pages.PrintOutletTable(pp);
        return;
    }
    const int stages = m.stageBound();
    for (int s = 1; s <= stages; ++s) {
        if (!(m.AutoHydroCalc == kHydroCalculated || (s == stages && m.AutoHydroCalc == kHydroByHand))) continue;
        for (int p = 1; p <= m.PondsPerStage(s); ++p) {
            if (m.SectionCaseCount(s, p) <= 0) continue;
            m.CurStage = static_cast<int16_t>(s);
            m.CurPond = static_cast<int16_t>(p);
            const int perCase = PondFacilities(m, s, p) + 1;
            constexpr int kTableLines = 4;
            const int lines = (m.OrificeCaseMode == kPrintEveryCase ? PondCases(m, s, p) * perCase : perCase) + kTableLines;
            SectionBlockCheck(pp, lines, -1, BlockFit::ReachesLastLine);
            if (m.StageCount > 1) {
                m.PrintLineNo += 1;
                constexpr float kStageLineIndentMm = 1.0f;
                m.PrintText = Blanks(5) + VbFormat(s, "#0") + "段目" + kCircledNumerals[static_cast<std::size_t>(p - 1)] +
                              "(" + m.PondFileName(s, p) + ")";
                pp.prnText({.x = m.PrintLeftMm + kStageLineIndentMm, .y = LineY(m), .text = m.PrintText});
            }
            pages.PrintOutletTable(pp);
        }
    }
    m.CurStage = static_cast<int16_t>(curStage);
    m.CurPond = static_cast<int16_t>(curPond);
}

// The peak-cut method and its legend.
void PeakCutText(PagePrinter& pp)
{
    Model& m = pp.model();
    PrintNextLine(pp, 8, kPeakCutTitle);
    m.PrintLineNo += 2;
    PrintLine(pp, 12, kPeakCutMethod);
    const int legendLine = m.PrintLineNo;
    m.PrintLineNo += 2;
    PrintLine(pp, 12, kPeakCutStore);
    m.PrintLineNo += 2;
    PrintLine(pp, 12, kPeakCutNone);
    for (std::size_t k = 0; k < kPeakCutLegend.size(); ++k)
        pp.prnText({.x = m.PrintLeftMm + kPeakCutLegendMm,
                    .y = LineTopMm(m, legendLine + 1 + static_cast<int>(k)),
                    .text = kPeakCutLegend[k]});
}

// The rectangular orifice (kinds 0 and 1), or the circular one converted to the square of the same
// centre and area (`circular`: its title, 15 blanks and DL before BL in the last formula).
void RectangularOrifice(PagePrinter& pp, bool circular)
{
    Model& m = pp.model();
    SectionBlockCheck(pp, kOrificeLines, -2);
    m.PrintLineNo += 2;
    const int formulaBlanks = circular ? 15 : 18;
    if (circular)
        PrintLine(pp, 8, std::string(kCircTitle) + kCircAsSquare);
    else
        PrintLine(pp, 8, kRectTitle);
    for (const FormulaLine& line : RectangularLines(formulaBlanks))
        PrintNextLine(pp, line.blanks, line.text, line.markup);
    m.PrintLineNo += 1;
    pp.prnFormulaFit({.x = m.PrintLeftMm, .y = LineY(m),
                      .lead = Blanks(formulaBlanks) + (circular ? "Q = C1･DL･BL･" : "Q = C1･BL･DL･"),
                      .upper = kRectRoot});
}

// The circular orifice computed as a set of thin horizontal strips.
void CircularOrifice(PagePrinter& pp)
{
    Model& m = pp.model();
    SectionBlockCheck(pp, kOrificeLines, -2);
    m.PrintLineNo += 2;
    PrintLine(pp, 8, kCircTitle);
    PrintNextLine(pp, 12, "○ H≦HL+R のとき");
    const std::string strips = "Q=ΣdQ=Σ(C2･BL･dZ･";
    PrintNextLine(pp, 15, strips, Markup::Unit);
    constexpr float kStripRootBackMm = 5, kFullRootBackMm = 9;
    pp.prnFormulaFit({.x = AfterText(m, 15, strips, kStripRootBackMm), .y = LineY(m), .upper = "2g･Z"});
    pp.prnUnitText({.x = m.PrintPosX, .y = LineY(m), .text = ")"});
    constexpr float kNoteMm = 3.5f;
    PrintNextLine(pp, 17, "(微小オリフィスの集合で計算する BL:幅 dZ:高さ Z:水位-オリフィス間の高さ)", Markup::Unit, kNoteMm);
    for (const FormulaLine& line : kCircleMiddle)
        PrintNextLine(pp, line.blanks, line.text, line.markup);
    const std::string full = "Q = C1･π･(R/2)**2･";
    PrintNextLine(pp, 15, full, Markup::Unit);
    pp.prnFormulaFit({.x = AfterText(m, 15, full, kFullRootBackMm), .y = LineY(m), .upper = "2g(H-HL-0.5･R)"});
}

}  // namespace

bool PrintOutletTablesStep(PagePrinter& pp, const PageProcedures& pages)
{
    Model& m = pp.model();
    const int st = m.CurStage, p = m.CurPond;
    if (!GuidelineInfiltrationPond(m, st, p)) OutletTables(pp, pages);
    const int cases = PondCases(m, st, p);
    if (cases > 0 && m.MieC1TablePending == 1) {
        if (pages.PrintOrificeC1Table) pages.PrintOrificeC1Table(pp);
        return false;
    }
    if (cases == 0) return false;

    // The block estimate of the formulas: more with a trapezoidal facility, a computed river level
    // and the peak-cut method.
    bool trapezoid = false;
    for (int i = 1; i <= PondFacilities(m, st, p); ++i)
        for (int j = 1; j <= cases; ++j)
            if (CasePrinted(m, st, p, j) && m.OutletRtShape(st, p, i, j) == kOutletTrapWeir) trapezoid = true;
    constexpr int kTrapezoidLines = 15, kPlainLines = 9, kExtraLines = 8;
    int lines = trapezoid ? kTrapezoidLines : kPlainLines;
    if (m.RiverConditions == kRiverConditionsOn && m.RiverLevelInfluence(st, p) == kYesCode &&
        m.RiverLevelMethod(st, p) == 1.0f)
        lines += kExtraLines;
    if (PeakCutApplies(m, st, p)) lines += kExtraLines;
    SectionBlockCheck(pp, lines, -1);
    return true;
}

FacilitySurvey PrintOrificeFormulas(PagePrinter& pp)
{
    Model& m = pp.model();
    const int st = m.CurStage, p = m.CurPond;
    if (PeakCutApplies(m, st, p)) PeakCutText(pp);
    const FacilitySurvey survey = SurveyFacilities(m, st, p);
    if (m.PondKind(st, p) == kPondKindTwoTank) {
        constexpr int kInflowTankLines = 15;
        SectionBlockCheck(pp, kInflowTankLines, -2);
        m.PrintLineNo += 2;
        PrintLine(pp, 6, kInflowTank);
    }
    if (survey.kindPresent[kOutletRectOrifice] == 1) RectangularOrifice(pp, false);
    if (survey.kindPresent[kOutletCircOrifice] == 1) {
        if (m.CircularOrificeCalc == kCircularAsSquare)
            RectangularOrifice(pp, true);
        else
            CircularOrifice(pp);
    }
    return survey;
}

}  // namespace kelvo::report
