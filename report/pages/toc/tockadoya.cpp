// The Kadoya and PWRI concentration-time reports (see tockadoya.h).
#include "report/pages/toc/tockadoya.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/format/formatr.h"
#include "core/model/model.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbtext.h"
#include "report/print/formulatext.h"
#include "report/print/pagelines.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"

namespace kelvo::report {
namespace {

constexpr float kTitleMm = 5.0f;
constexpr float kTableTextMm = 4.0f;

// --- Kadoya

constexpr float kTableInsetMm = 10.0f;       // the iteration table's inset from PrintLeftMm
constexpr float kReTermMm = 34.0f;    // where "×re^^-0.35" continues the tp formula
constexpr int kHeaderRows = 2;
constexpr int kResultGap = 2;                // lines from the table's last row to the result line
// Lines from the line above "仮定強度" down to the result line, besides the trial rows: the heading
// (2), the table's top (1), its header rows (2) and the result line (2).
constexpr int kTrialBlockLines = 7;
constexpr int kRestartTwo = -2;              // the heading's first +2 step lands on line 0
constexpr int kTimeUnitMinutes = 1;
constexpr std::string_view kBMaskDefault = "####0.000";
constexpr std::string_view kIntensityMask = "####0.00";

// --- PWRI

constexpr double kDokenKMin = 4000.0;
constexpr float kDokenKMax = 400000.0f;
constexpr int kBasinNatural = 1;
constexpr int kBasinUrban = 2;

// The float and double overloads pass a value on in its own type. An int argument would be
// ambiguous between them and needs a cast.
std::string R(double v, std::string_view mask) { return FormatR(v, mask); }
std::string R(float v, std::string_view mask) { return FormatR(v, mask); }
std::string F(double v, std::string_view mask) { return VbFormat(v, mask); }
std::string F(float v, std::string_view mask) { return VbFormat(v, mask); }

// The page prints the conditions and formulas on fixed lines, then the trials, then the result.
// Its numbers come from the model. After the intensity formula the lines are relative, so a
// formula that takes more room pushes everything after it down.
class KadoyaPage : PageLines {
public:
    using PageLines::PageLines;

    void print()
    {
        // The clamp keeps the trial indexes within 1..kKadoyaTrials. A value of 0 prints the table
        // with no trial rows and leaves out the result line.
        steps_ = std::clamp<int>(m_.KadoyaConvergedStep, 0, kKadoyaTrials);
        const std::string unit = m_.KadoyaTiUnitText;
        m_.PrintLineNo = 0;
        title("角屋式による洪水到達時間算定表", kTitleMm);
        lineAt(3, Blanks(2) + "1.流域条件");
        lineAt(5, areaLine());
        lineAt(7, coefficientLine());
        lineAt(9, Blanks(2) + "2.降雨強度式(ti:" + unit + ")");
        lineAt(11, Blanks(5) + "re = F･r(i)");
        m_.PrintLineNo = 13;
        intensityFormula();
        line(2, Blanks(2) + "3.洪水到達時間 tp(" + unit + ")");
        step(2);
        pp_.prnUnitText({.x = left(), .y = y(), .text = Blanks(5) + "tp = C･A^^0.22 "});
        pp_.prnUnitText({.x = left() + kReTermMm, .y = y(), .text = "×re^^-0.35 "});
        step(2);
        // One km2 is 100 ha, so 250 ha is 2.5 km2. The fraction shows the division, while the
        // figure after it is the model's stored area.
        fraction(left(), Blanks(5) + "A(km2) = ", "CA(ha)", "100");
        text(m_.PrintPosX, " = " + F(m_.TocKadoyaAreaKm2, "#0.0000") + "(km2)");
        std::string c = Blanks(5) + "係数 C=" + R(m_.TocKadoyaC, "##0");
        // The remark on the weighted mean of C needs both part areas to be non-zero and
        // KadoyaCoefCMode 1; otherwise C stands alone.
        if (m_.KadoyaArea1 != 0 && m_.KadoyaCoefCMode == 1 && m_.KadoyaArea2 != 0)
            c += "(開発流域(C=60)､非開発流域(C=180)の流域面積による加重平均)";
        line(2, std::move(c));
        line(1, Blanks(5) + "仮定強度の初期値はr=300とし、その後はr=r(i-1)の値を用いる。");
        line(1, Blanks(5) + "仮定強度 r と r(i)の差分の絶対値がIr-r(i)I≦0.05のとき");
        line(1, Blanks(5) + "計算は収束したものとみなす。");
        trialTable();
        if (steps_ > 0) resultLine();
        pp_.prnPageNo(1);
    }

private:
    std::string areaLine() const
    {
        std::string s = Blanks(5) + "流域面積 CA=" + R(m_.KadoyaArea, "###0.00") + "ha";
        // The split is shown when both parts are non-zero. With one part at 0 the total area says
        // everything.
        if (m_.KadoyaArea1 != 0 && m_.KadoyaArea2 != 0)
            s += "(開発流域CA1=" + R(m_.KadoyaArea1, "###0.00 ") + "非開発流域CA2=" + R(m_.KadoyaArea2, "###0.00") + ")";
        return s;
    }

    std::string coefficientLine() const
    {
        if (m_.TocKadoyaCoef1 != 0 && m_.TocKadoyaCoef2 != 0)
            return Blanks(5) + "流出係数  F=" + R(m_.TocKadoyaF, "0.000    ") + "(開発流域 F1=" +
                   R(m_.TocKadoyaCoef1, "0.000   ") + "非開発流域 F2=" + R(m_.TocKadoyaCoef2, "0.000") + ")";
        return Blanks(5) + "流出係数  F=" + R(m_.TocKadoyaF, "0.000");
    }

    std::string exponent() const { return ExponentText(m_.KadoyaN, m_.KadoyaM); }
    std::string sign() const { return m_.KadoyaB < 0 ? " -" : " +"; }
    // b is printed as a sign and an absolute value, so the sign can join the formula text: -0.5
    // with the default mask gives " -" and "0.500", and 0 gives " +" and "0.000".
    std::string magnitude() const
    {
        const std::string mask = m_.FormulaBFormat.empty() ? std::string(kBMaskDefault) : m_.FormulaBFormat;
        return F(std::fabs(m_.KadoyaB), mask);
    }
    std::string aText() const { return F(m_.KadoyaA, "#####0.000"); }

    // r(i) = a / ... symbolic, then " = " with the values, by the formula form.
    void intensityFormula()
    {
        const std::string lead = Blanks(5) + "r(i) = ";
        switch (m_.KadoyaFormulaForm) {
        case kFormulaFormGeneral:
            fraction(left(), lead, "a", "ti**n/m + b");
            fraction(m_.PrintPosX, " = ", aText(), RaisedText("ti", exponent()) + sign() + magnitude());
            return;
        case kFormulaFormNagano:
            fraction(left(), lead, "a", "(ti + b)**n/m");
            fraction(m_.PrintPosX, " = ", aText(), RaisedText("(ti " + sign() + magnitude() + ")", exponent()) + " ");
            return;
        case kFormulaFormKinki:
            rootFraction(left(), y(), lead, " (", "ti", "+ b)**n/m", "a");
            // The vertical position is put back to the current line so that the fraction with the
            // values stands level with the symbolic one. PrintPosX is kept, as the second fraction
            // continues from it.
            m_.PrintPosY = y();
            rootFraction(m_.PrintPosX, m_.PrintPosY, " = ", " (", "ti", RaisedText(sign() + magnitude() + ")", exponent()),
                         aText());
            // The root form takes one line more than the other two, and this step moves the rest
            // of the page down by it.
            step(1);
            return;
        default: return;  // no form chosen: the line stays empty
        }
    }

    void header()
    {
        const bool minutes = m_.KadoyaTimeUnit == kTimeUnitMinutes;
        const char* cells[5][2] = {{"r=r(i-1)", "(mm/hr)"},
                                   {" re=F･r ", "(mm/hr)"},
                                   {"  re^^-0.35", ""},
                                   {"   tp=C･A**0.22×re^^-0.35", minutes ? "(分)" : "(時間)"},
                                   {"r(i)(ti=tp)", "(mm/hr)"}};
        for (int c = 1; c <= 5; ++c) {
            m_.PageText(1, c) = cells[c - 1][0];
            m_.PageText(2, c) = cells[c - 1][1];
        }
    }

    // The columns follow one pass of the iteration: assumed r, re = F･r, re to the power -0.35,
    // tp, and r(i) at ti = tp. With F 0.7 and r 300, re is 210 and its power about 0.154, printed
    // as 0.15. `row` is the buffer row and `k` the trial, and the two differ once the table
    // continues on another page.
    void trialRow(int row, int k)
    {
        const bool minutes = m_.KadoyaTimeUnit == kTimeUnitMinutes;
        m_.PageText(row, 1) = R(m_.TocKadoyaRTrial(k), kIntensityMask);
        m_.PageText(row, 2) = R(m_.TocKadoyaReTrial(k), kIntensityMask);
        m_.PageText(row, 3) = R(m_.TocKadoyaRePowTrial(k), kIntensityMask);
        m_.PageText(row, 4) = R(m_.TocKadoyaTpTrial(k), minutes ? "##0.0" : "#0.000");
        m_.PageText(row, 5) = R(m_.TocKadoyaRFormulaTrial(k), kIntensityMask);
    }

    // The heading "仮定強度" and the trials 1..s with their two header rows, on this page when the
    // block down to the result line fits, else from the top of the next; a table longer than a page
    // goes on under its header rows again, at least one trial row staying with the result line.
    void trialTable()
    {
        pp_.pageCheck(steps_ + kTrialBlockLines, kRestartTwo);
        line(2, Blanks(5) + "仮定強度");
        step(1);
        int done = 0;
        do {
            // This is the number of trial rows that fit under the header rows on this page. It is
            // at least 1, so the loop moves on even when the page has hardly any room.
            const int room = std::max(1, m_.LinesPerPage - m_.PrintLineNo - kHeaderRows);
            const int rest = steps_ - done;
            int take = rest;
            // When the rest doesn't fit together with the result line, one row at least is held
            // back for the next page. With room 45 and 44 trials left, 44 + 2 is too many, so 43
            // are taken and 1 follows; with 60 left, 45 are taken.
            if (rest + kResultGap > room) take = std::max(1, std::min(room, rest - 1));
            ClearTableBuffer(m_);
            header();
            for (int j = 1; j <= take; ++j) trialRow(kHeaderRows + j, done + j);
            m_.TableFontSize = kTableTextMm;
            m_.TableRuleCount = 2;
            m_.TableRuleRows(1) = kHeaderRows;
            m_.TableRuleRows(2) = static_cast<int16_t>(take);
            float height = m_.TableFontSize;
            PrintTableBuffer(pp_, left() + kTableInsetMm, 0, 0, height, 0, 0);
            done += take;
            if (done < steps_)
                pp_.breakPage(0);
            else
                step(kHeaderRows + take + kResultGap);
        } while (done < steps_);
    }

    // print() calls this with steps_ at 1 or more, since the last trial is used as the index.
    void resultLine()
    {
        const double tp = m_.TocKadoyaTpTrial(steps_);
        const std::string unit = "(" + m_.KadoyaTiUnitText + ")";
        if (m_.KadoyaTimeUnit == kTimeUnitMinutes) {
            text(left(), Blanks(5) + "計算結果より tp= " + F(tp, "##0.0") + "=" + F(tp, "##0  ") + unit);
            return;
        }
        // Hours become whole minutes with halves rounded up: 1.258 h is 75.48 min and prints as
        // 75.
        const double minutes = std::floor(tp * 60 + 0.5);
        text(left(), Blanks(5) + "計算結果より tp= " + F(tp, "#0.000 ") + unit + " =" + F(minutes, "##0 ") + "(分)");
    }

    int steps_ = 0;
};

// The page has fixed lines down to the formula and relative ones after it. The basin kind decides
// both the formula printed and the line where section 5 starts.
class DokenPage : PageLines {
public:
    using PageLines::PageLines;

    void print()
    {
        const std::string l = F(m_.DokenL, "####0.00");
        const std::string s = F(m_.DokenS, "0.00000");
        m_.PrintLineNo = 0;
        title("土研式による洪水到達時間算定表", kTitleMm);
        lineAt(3, "1.懸案地点から流域最遠点までの距離(m)  L= " + l + " (m)");
        lineAt(5, "2.懸案地点と流域最遠点の標高差(m)      H= " + F(m_.DokenH, "###0.00") + " (m)");
        lineAt(7, "3.流域平均勾配 S");
        m_.PrintLineNo = 9;
        fraction(left(), Blanks(2) + "S = ", "H", "L");
        fraction(m_.PrintPosX, " = ", F(m_.DokenH, "##0.00"), l);
        text(m_.PrintPosX, " = " + s);
        lineAt(11, "4.洪水到達時間(分)");
        const int kind = m_.TocRowCode(1);
        if (kind == kBasinNatural || kind == kBasinUrban) {
            const bool natural = kind == kBasinNatural;
            const std::string factor = natural ? "1.67×10**-3×(" : "2.40×10**-4×(";
            lineAt(13, Blanks(2) + (natural ? "自然流域における到達時間式" : "都市流域における到達時間式"));
            m_.PrintLineNo = 15;
            rootFraction(left(), y(), Blanks(2) + "tc = " + factor, "", "S", "", "L");
            rootFraction(m_.PrintPosX, y(), ")**0.7= " + factor, "", s, "", l);
            // TocResult is in minutes and is divided by 60 for the hours: 90 prints as 1.50 hours
            // and 90 minutes. The text starts where the root fraction ended, at the height
            // rootLeadY() gives for this line.
            pp_.prnUnitText({.x = m_.PrintPosX, .y = rootLeadY(y()),
                             .text = ")**0.7=" + F(m_.TocResult / 60.0f, "##0.00") + "(時間)" + " = " +
                                     F(m_.TocResult, "##0") + "(分)"});
        } else {
            m_.PrintLineNo = 12;
        }
        line(3, "5.土研式の適用範囲");
        step(2);
        rootFraction(left(), y(), Blanks(2) + "K = ", "", "S", "", "L");
        rootFraction(m_.PrintPosX, y(), " = ", "", s, "", l);
        const std::string k = F(m_.DokenK, "#####0");
        std::string range = DokenKInRange(m_.DokenK) ? "(4000≦K=" + k + "≦400000 土研式の範囲内)"
                                                      : "K=" + F(m_.DokenK, "#####0 ") + "(4000～400000)   土研式の範囲外";
        pp_.prnText({.x = m_.PrintPosX, .y = rootLeadY(y()), .text = " = " + k + "  " + range});
        pp_.prnPageNo(1);
    }
};

}  // namespace

// Narrowing the upper comparison to float admits values a hair above the bound: 400000.01 becomes
// 400000 and is in range, while 400000.02 becomes 400000.03125 and is not. The lower bound is
// compared in double. A NaN is out of range.
bool DokenKInRange(double k) { return k >= kDokenKMin && static_cast<float>(k) <= kDokenKMax; }

void PrintTcKadoya(PagePrinter& pp) { KadoyaPage(pp).print(); }
void PrintTcDoken(PagePrinter& pp) { DokenPage(pp).print(); }

}  // namespace kelvo::report
