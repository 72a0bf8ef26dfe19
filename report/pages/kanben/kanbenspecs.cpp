// The combined infiltration facilities' section (see kanbenspecs.h).
#include "report/pages/kanben/kanbenspecs.h"

#include <string>

#include "core/model/model.h"
#include "core/vb/vbmath.h"
#include "report/pages/kanben/kanbentext.h"
#include "report/print/formulatext.h"
#include "report/print/pagetable.h"

namespace kelvo::report {
namespace {

// Indents in mm from PrintLeftMm; the tables and the sub-area heading use them, while the other
// texts are indented by leading blanks.
constexpr float kFacilityTableIndentMm = 4;
constexpr float kSubAreaHeadingIndentMm = 4;
constexpr float kSubAreaTableIndentMm = 6;
constexpr double kSquareMetresPerHa = 10000;
constexpr double kThousandths = 1000;

float Y(const Model& m) { return KanbenLineY(m, m.PrintLineNo); }
void Step(Model& m, int n) { m.PrintLineNo = static_cast<int16_t>(m.PrintLineNo + n); }
std::string Bl(int blanks) { return std::string(static_cast<std::size_t>(blanks), ' '); }

// Draws on the current row without advancing, so callers step first. The text is also left in the
// model's PrintText.
void Text(PagePrinter& pp, float x, const std::string& text, bool unit = false)
{
    Model& m = pp.model();
    m.PrintText = text;
    if (unit) pp.prnUnitText({.x = x, .y = Y(m), .text = text});
    else pp.prnText({.x = x, .y = Y(m), .text = text});
}

// The legend lines at 10 blanks, one line apart after the first (+2).
void Legend(PagePrinter& pp, std::initializer_list<std::pair<bool, std::string>> lines)
{
    Model& m = pp.model();
    int step = 2;
    for (const auto& [unit, text] : lines) {
        // Stepping before drawing leaves PrintLineNo on the last legend row, which lets SubAreas
        // add its ft line just one row further down.
        Step(m, step);
        step = 1;
        Text(pp, m.PrintLeftMm, Bl(10) + text, unit);
    }
}

// Model fields are reused here under other meanings: KanbenFacVolume holds fc, KanbenFacQ the
// length L, KanbenSumQcs the sum of L and KanbenVcr the sum of rc･Ai. In SubAreas KanbenVcr is the
// sum of Qi･Ni instead.
void Facilities(PagePrinter& pp)
{
    Model& m = pp.model();
    const int n = m.KanbenFacilityRows;
    Text(pp, m.PrintLeftMm, KanbenR(static_cast<double>(m.HeadingNumber), "0") + ". 併用浸透施設の諸元");
    Step(m, 1);
    auto& T = m.PageText;
    T(1, 1) = "    浸透施設名    ";
    T(1, 2) = "  集水面積 ";
    T(1, 3) = " 単位設計浸透量 ";
    T(1, 4) = "  設置量  ";
    // The division by 10**4 takes Ai from ha to m2, and litres per m2 are mm: fc 200, L 50 and Ai
    // 0.1 give 200×50/10000/0.1 = 10 mm/hr. The value itself is read from KanbenFacRc, not worked
    // out here.
    T(1, 5) = "rc=fc･L/10**4/Ai";
    T(1, 6) = "   rc･Ai   ";
    T(2, 2) = "Ai(ha)";
    T(2, 3) = "fc(ι/hr･m)";
    T(2, 4) = "L(m)";
    T(2, 5) = "(mm/hr)";
    // Two heading rows come first, so facility i fills row i + 2; with n = 3 the facilities take
    // rows 3 to 5, the sum names row 6 and the sums row 7.
    for (int i = 1; i <= n; ++i) {
        T(i + 2, 1) = m.KanbenFacilityName(i);
        T(i + 2, 2) = KanbenR(m.KanbenFacArea(i), "####0.000");
        T(i + 2, 3) = KanbenR(m.KanbenFacVolume(i), "##########0.000");
        T(i + 2, 4) = KanbenR(m.KanbenFacQ(i), "####0.000");
        T(i + 2, 5) = KanbenR(m.KanbenFacRc(i), "####0.000");
        T(i + 2, 6) = KanbenR(Round5(m.KanbenFacRc(i) * m.KanbenFacArea(i), kThousandths), "####0.000");
    }
    // the sums under their names, each in its column at the table's size
    T(n + 3, 1) = "計";
    T(n + 3, 2) = "Σ(Ai)";
    T(n + 3, 4) = "Σ(L)";
    T(n + 3, 6) = "Σ(rc･Ai)";
    T(n + 4, 2) = KanbenR(m.KanbenSumArea, "####0.000");
    T(n + 4, 4) = KanbenR(m.KanbenSumQcs, "####0.000");
    T(n + 4, 6) = KanbenR(m.KanbenVcr, "####0.000");
    KanbenPrintTable(pp, m.PrintLeftMm + kFacilityTableIndentMm, 2, n, 2);
    // Moves past the same rows the table call was given: 2 heading, n facility and 2 sum rows, 7
    // lines for n = 3. Change both together.
    Step(m, 2 + n + 2);

    // Writes the model, and both formulas below print the result, so this must come before them. A
    // sum of 12.5 over 0.8 ha gives 15.625. With a zero area there is no division and KanbenRcc
    // keeps its earlier value.
    if (m.KanbenSumArea > 0) m.KanbenRcc = Round5(m.KanbenVcr / m.KanbenSumArea, kThousandths);
    Step(m, 2);
    float y = Y(m);
    pp.prnFormula({.x = m.PrintLeftMm, .y = y, .lead = Bl(3) + "rcc=", .numerator = "Σ(rc･Ai)", .denominator = "Σ(Ai)"});
    // Continues at PrintPosX, where the previous formula ended, with the same y; the pieces of one
    // equation therefore have to be printed from left to right.
    pp.prnFormula({.x = m.PrintPosX, .y = y, .lead = " = ", .numerator = KanbenF(m.KanbenVcr, "####0.000"),
                   .denominator = KanbenF(m.KanbenSumArea, "####0.000")});
    Text(pp, m.PrintPosX, " = " + KanbenR(m.KanbenRcc, "####0.000") + " (mm/hr)");
    Step(m, 2);
    Text(pp, m.PrintLeftMm, Bl(2) + "従って、池の流域面積に対する平均浸透強度Fc(mm/hr)は、");
    Step(m, 2);
    y = Y(m);
    pp.prnFormula({.x = m.PrintLeftMm, .y = y, .lead = Bl(3) + "Fc=rcc･", .numerator = "Σ(Ai)", .denominator = "A"});
    // Shows the substitution only; the result printed after it is KanbenFc from the model. For
    // example 15.625×0.8/2.5 = 5.000 mm/hr.
    pp.prnFormula({.x = m.PrintPosX, .y = y, .lead = " = " + KanbenF(m.KanbenRcc, "####0.000") + "×",
                   .numerator = KanbenF(m.KanbenSumArea, "####0.000"), .denominator = KanbenF(m.KanbenArea, "####0.000")});
    Text(pp, m.PrintPosX, " = " + KanbenF(m.KanbenFc, "####0.000") + " (mm/hr)");
    Legend(pp, {{false, "Ai :個々の浸透施設の集水面積(ha)"},
                {false, "fc :Ai内の浸透施設の単位設計浸透量(ι/hr･m)"},
                {false, "L  :Aiに対する浸透施設の設置量(m)"},
                {false, "rc :Ai内の浸透施設の単位面積当り計画浸透強度(mm/hr)"},
                {false, "rcc:浸透施設への総集水面積に対する平均浸透強度(mm/hr)"},
                {false, "Fc :池の流域面積に対する平均浸透強度(mm/hr)"}});
}

// A facility counts only with an area and at least one non-zero quantity. The callers skip the
// others without closing up the rows, so table positions and line steps still go by n.
bool Shown(const Model& m, int i)
{
    return m.KanbenFacArea(i) != 0 && (m.KanbenSubBasinQ(i) != 0 || m.KanbenSubTrenchQ(i) != 0 || m.KanbenSubPavementQ(i) != 0);
}

// The Q×N column's cells in column `col`.
void QtimesNColumn(Model& m, int col, int n)
{
    // The four quantities share one cell as a single spaced text, so the blanks in these headings
    // set the alignment with the row and total texts. The column is 4 on landscape paper and 2 on
    // portrait.
    auto& T = m.PageText;
    T(1, col) = "              設計浸透量(Qi×Ni)             ";
    T(2, col) = "浸透ます  浸透ﾄﾚﾝﾁ等 浸透舗装等　　 計";
    T(3, col) = "  (m3/hr)    (m3/hr)     (m3/hr)    (m3/hr)";
    for (int i = 1; i <= n; ++i)
        if (Shown(m, i)) T(i + 3, col) = KanbenFacilityQtimesN(m, i);
    T(n + 4, col) = KanbenQtimesNTotals(m);
}

// Prints areas in m2, unlike Facilities, which works in ha. It takes KanbenRcc and KanbenFc from
// the model as they stand and calculates neither.
void SubAreas(PagePrinter& pp)
{
    Model& m = pp.model();
    const int n = m.KanbenFacilityRows;
    const float x = m.PrintLeftMm + kSubAreaTableIndentMm;
    Text(pp, m.PrintLeftMm, KanbenR(static_cast<double>(m.HeadingNumber), "0") + ". 併用浸透施設の諸元");
    Step(m, 2);
    Text(pp, m.PrintLeftMm + kSubAreaHeadingIndentMm, "(1) 浸透処理区域の諸元");
    Step(m, 1);
    auto& T = m.PageText;
    T(1, 1) = "    浸透施設名    ";
    T(1, 2) = "  面積  ";
    T(2, 2) = "Ai(m2)";
    T(1, 3) = "         単位設計浸透量(Qi)と設置数量(Ni)         ";
    T(2, 3) = "浸透ます     浸透ﾄﾚﾝﾁ等     浸透舗装等";
    T(3, 3) = "  (m3/hr･個)  (個) (m3/hr･m)   (m) (m3/hr･m2)   (m2)";
    // Three heading rows here, so facility i goes to row i + 3 and the single total row is n + 4;
    // QtimesNColumn relies on the same numbering.
    for (int i = 1; i <= n; ++i) {
        if (!Shown(m, i)) continue;
        T(i + 3, 1) = m.KanbenFacilityName(i);
        T(i + 3, 2) = KanbenR(m.KanbenFacArea(i), "#######0");
        T(i + 3, 3) = KanbenFacilityQandN(m, i);
    }
    T(n + 4, 1) = "計";
    T(n + 4, 2) = KanbenR(m.KanbenA1Infil, "#######0");
    // Landscape paper takes the Qi×Ni column as the fourth column of one table; portrait prints it
    // as a second table that repeats the facility names.
    if (m.PaperOrientation == kPaperLandscape) {
        QtimesNColumn(m, 4, n);
        KanbenPrintTable(pp, x, 3, n, 1);
        Step(m, 3 + n + 1);
    } else {
        KanbenPrintTable(pp, x, 3, n, 1);
        // Must stand between the two prints: the second table fills two columns only, and the
        // third column of the first would otherwise still be in the shared buffer.
        ClearTableBuffer(m);
        // The additional line separates the two tables: n = 4 moves 9 lines here, but 8 after the
        // second table.
        Step(m, 3 + n + 1 + 1);
        T(1, 1) = "    　　　　　    ";
        T(2, 1) = "浸透施設名";
        for (int i = 1; i <= n; ++i)
            if (Shown(m, i)) T(i + 3, 1) = m.KanbenFacilityName(i);
        T(n + 4, 1) = "計";
        QtimesNColumn(m, 2, n);
        KanbenPrintTable(pp, x, 3, n, 1);
        Step(m, 3 + n + 1);
    }

    // With FcFormula 1 the runoff coefficient ft enters the denominator of rcc, and its legend
    // line is added at the end.
    const bool withF = m.FcFormula == 1;
    Step(m, 2);
    float y = Y(m);
    // The factor 1000 turns m3/hr per m2, which is m/hr, into mm/hr: 12 m3/hr over 800 m2 gives 15
    // mm/hr, and with ft = 0.8 the denominator is 640 and rcc 18.75.
    pp.prnFormula({.x = m.PrintLeftMm, .y = y, .lead = Bl(3) + "rcc= ", .numerator = "Σ(Qi･Ni)×1000",
                   .denominator = withF ? "ft･Σ(Ai)" : "Σ(Ai)"});
    pp.prnFormula({.x = m.PrintPosX, .y = y, .lead = " = ", .numerator = KanbenF(m.KanbenVcr, "#####0.000") + "×1000",
                   .denominator = withF ? KanbenF(static_cast<double>(m.KanbenCoefF) * m.KanbenSumArea, "#######0.0")
                                        : KanbenF(m.KanbenSumArea, "#######0")});
    Text(pp, m.PrintPosX, " = " + KanbenF(m.KanbenRcc, "####0.000") + " (mm/hr)");
    Step(m, 2);
    Text(pp, m.PrintLeftMm, Bl(2) + "従って、池の流域面積に対する平均浸透強度Fc(mm/hr)は、");
    Step(m, 2);
    y = Y(m);
    // Σ(Ai) stays in m2 as the tables and rcc give it; the formula converts it to the ha of A.
    pp.prnFormula({.x = m.PrintLeftMm, .y = y, .lead = Bl(4) + "Fc= rcc× ", .numerator = "Σ(Ai)", .denominator = "10000･A"});
    // With rcc 15, 800 m2 and A = 0.5 ha this reads 15×800/(10000×0.5) = 2.4 mm/hr.
    pp.prnFormula({.x = m.PrintPosX, .y = y, .lead = " = " + KanbenF(m.KanbenRcc, "#####0.000") + "×",
                   .numerator = KanbenF(m.KanbenSumArea, "#######0"),
                   .denominator = KanbenF(kSquareMetresPerHa, "0") + "×" + KanbenF(m.KanbenArea, "####0.000")});
    Text(pp, m.PrintPosX, " = " + KanbenF(m.KanbenFc, "#####0.000") + " (mm/hr)");
    Legend(pp, {{true, "Ai :個々の浸透施設の集水面積(m2)"},
                {true, "Qi :Ai内の浸透施設の単位設計浸透量(m3/hr･個,m3/hr･ｍ,m3/hr･㎡)"},
                {false, "Ni :Aiに対する浸透施設の設置量"},
                {false, "rcc:浸透施設への総集水面積に対する平均浸透強度(mm/hr)"},
                {false, "Fc :池の流域面積に対する平均浸透強度(mm/hr)"},
                {false, "A  :流域面積(ha)"}});
    if (withF) {
        Step(m, 1);
        Text(pp, m.PrintLeftMm, Bl(10) + "ft :流出率（暫定基準：流出係数）ft=" + KanbenF(m.KanbenCoefF, "0.000"));
    }
}

}  // namespace

void PrintCombinedInfilSpecs(PagePrinter& pp, int kind)
{
    Model& m = pp.model();
    // A sub-area request for a site other than 1, or an unknown kind, returns before the page is
    // ended, so it uses up neither a page nor a heading number.
    if (kind == kSpecsFacilities) Facilities(pp);
    else if (kind == kSpecsSubAreas && m.KanbenSite == 1) SubAreas(pp);
    else return;
    KanbenEndPage(pp, true, kKanbenRestartOne);
    // Raised only after the section has printed its own number, so that the next section continues
    // the count.
    ++m.HeadingNumber;
}

}  // namespace kelvo::report
