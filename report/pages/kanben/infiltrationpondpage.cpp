// The infiltration-pond required volume page of the simplified method (see infiltrationpondpage.h).
#include "report/pages/kanben/infiltrationpondpage.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "core/model/model.h"
#include "core/vb/vbformat.h"
#include "report/pages/kanben/kanbentext.h"
#include "report/pages/kanben/pitchvolumetable.h"
#include "report/print/formulatext.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {

namespace {

// x offsets (mm from PrintLeftMm): the continuation lines of a coefficient on portrait paper, and
// the column of the symbol definitions.
constexpr float kContinuationMm = 10.0f;
constexpr float kDefinitionsMm = 80.0f;
// The continuation lines of the root statement.
constexpr float kRootIndentMm = 4.0f;
// Blanks before the rounded adopted volume.
constexpr std::size_t kRoundedIndent = 14;
// The root fraction of form 2 starts this far above its line (mm); the exponent m/n of the time
// formula stands this far below the point where the fraction ends.
constexpr float kRootRaiseMm = 4.0f;
constexpr float kExponentDropMm = 2.5f;
// Formula (5), a fraction, stands half a line below its line, so that its numerator stays clear of
// formula (4) one line above.
constexpr float kFormulaFiveDropMm = 2.5f;
// The last line of the definitions column.
constexpr int kLastDefinitionLine = 13;
// The restart line of a block that begins on a new page: its first +2 step lands on line 0.
constexpr int kRestart = kKanbenRestartTwo;
// Block sizes (lines) of the block checks.
constexpr int kScanBlock = 10;
constexpr int kDerivativeBlock = 6;
constexpr int kCoefficientsPortrait = 12;
constexpr int kCoefficientsLandscape = 8;
constexpr int kEquationBlock = 12;
constexpr int kEquationBlockChanged = 14;
constexpr int kVolumeBlock = 10;
constexpr int kLongestBlock = 2;  // the sentence on the longest duration

constexpr std::string_view kFMask = "0.000";
constexpr std::string_view kAreaMask = "###0.000";
constexpr std::string_view kKMask = "0.0000000";
constexpr std::string_view kPondAreaMask = "##,###,##0";
constexpr std::string_view kAMask = "#####0.000";
constexpr std::string_view kNMMask = "####0";
constexpr std::string_view kQoMask = "##0.0000000";
constexpr std::string_view kQuadAMask = "###0.000000";
constexpr std::string_view kRootMask = "####0.000";
constexpr std::string_view kVolumeMask = "##,###,##0.000";
constexpr std::string_view kTimeMask = "######0.000";
constexpr std::string_view kDurationMask = "####,##0.000";

class InfiltrationPondPage {
public:
    explicit InfiltrationPondPage(PagePrinter& pp) : pp_(pp), m_(pp.model()) {}

    void print()
    {
        m_.PrintLineNo = 0;
        nm_ = KanbenExpNM(m_);
        mn_ = KanbenExpMN(m_);
        ratio_ = KanbenRatioNM(m_);
        hours_ = m_.KanbenTiUnit == 2;
        k_ = m_.KanbenValueChoice == 2 ? 2 : 1;
        designFormulas();
        definitions();
        volumeFormula();
        substituted();
        const int16_t form = m_.KanbenFormulaForm;
        bool found = true;
        if (form == kFormulaFormNagano || form == kFormulaFormKinki) {
            found = scanResult();
        } else if (form == kFormulaFormGeneral) {
            derivative();
            found = quadratic();
            if (found) {
                duration();
                volume();
            }
        }
        pp_.prnPageNo(1);
        // A page family that ends without a volume starts no new page (no table follows it).
        if (found && m_.KanbenPitchPrint == 1) {
            pp_.canvas().newPage();
            PrintTiViTable(pp_);
        }
    }

private:
    float y() const { return pp_.lineY(); }
    float left() const { return m_.PrintLeftMm; }
    void step(int lines) { m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + lines); }
    void text(float x, std::string s) { pp_.prnText({.x = x, .y = y(), .text = std::move(s)}); }
    void unit(float x, std::string s) { pp_.prnUnitText({.x = x, .y = y(), .text = std::move(s)}); }
    void line(int advance, std::string s)
    {
        step(advance);
        text(left(), std::move(s));
    }
    void unitLine(int advance, std::string s)
    {
        step(advance);
        unit(left(), std::move(s));
    }
    bool landscape() const { return m_.PaperOrientation == kPaperLandscape; }

    // The number texts of the page.
    std::string f() const { return VbFormat(m_.KanbenCoefF, kFMask); }
    std::string area() const { return VbFormat(m_.KanbenArea, kAreaMask); }
    std::string a() const { return VbFormat(m_.KanbenA, kAMask); }
    std::string qo() const { return VbFormat(m_.KanbenInfilQo, kQoMask); }
    std::string b() const
    {
        return VbFormat(m_.KanbenB, m_.FormulaBFormat.empty() ? std::string(kKanbenBMaskDefault) : m_.FormulaBFormat);
    }
    // The sign text ("-" for a negative b, otherwise "+") and the magnitude of b in a substituted
    // denominator.
    std::string signedB() const { return (m_.KanbenB < 0 ? "-" : "+") + KanbenBMagnitude(m_); }

    // The fraction a / ((√ti + b)^(n/m)) of form 2 at (x, yy), the root in the denominator.
    void rootIntensity(float x, float yy, std::string lead, std::string after, std::string numerator)
    {
        std::string open = "(";
        pp_.prnFormulaMulti({.x = x, .y = yy, .lead = std::move(lead), .b = open, .r = "ti", .a = std::move(after),
                             .o1 = std::move(numerator), .rootSize = 1, .rowOrder = 2});
    }

    // 1. The heading and the design formulas (1) to (5).
    void designFormulas()
    {
        text(left(), "浸透池の必要調節容量を求める。");
        line(1, "Vi=Qi-qi  ･･･････････････････････(1)");
        line(1, std::string("Qi=1/360･f･ri･A･60･ti") + (hours_ ? "･60 ････････(2)" : " ･･･････････(2)"));
        line(1, hours_ ? "qi=qo･60･ti･60 ･･････････････････(3)" : "qi=qo･60･ti ･････････････････････(3)");
        line(1, "qo=K･a'/100  ････････････････････(4)");
        step(1);
        // Formula (5) is two rows high on a one-line step: it stands lower by its drop, below (4)
        // and clear of it, in the free lines the definitions column leaves on the left.
        const float y5 = y() + kFormulaFiveDropMm;
        switch (m_.KanbenFormulaForm) {
        case kFormulaFormKinki:
            rootIntensity(left(), y5, "ri= ", "+ b)**n/m", "a");
            pp_.prnText({.x = m_.PrintPosX, .y = m_.PrintPosY, .text = "  ･･･････････(5)"});
            break;
        case kFormulaFormNagano:
        case kFormulaFormGeneral:
            pp_.prnFormula({.x = left(), .y = y5, .lead = "ri= ", .numerator = "a",
                            .denominator = m_.KanbenFormulaForm == kFormulaFormNagano ? "(ti + b)**n/m" : "ti**n/m + b"});
            pp_.prnText({.x = m_.PrintPosX, .y = y5, .text = "  ････････････････(5)"});
            break;
        default: break;
        }
    }

    // 2. The definitions beside the formulas, lines 1 to 13.
    void definitions()
    {
        const float x = left() + kDefinitionsMm;
        const std::string& u = m_.KanbenTiUnitText;
        const int top = m_.PrintLineNo;
        auto def = [&](int lineNo, bool units, std::string s) {
            const float yy = LineTopMm(m_, lineNo);
            if (units) pp_.prnUnitText({.x = x, .y = yy, .text = std::move(s)});
            else pp_.prnText({.x = x, .y = yy, .text = std::move(s)});
        };
        def(1, true, "Vi :貯水容量 (m3)");
        def(2, true, "Qi :ti" + u + "における雨水流出量 (m3)");
        def(3, true, "qi :ti" + u + "における浸透量 (m3)");
        def(4, false, "f  :流出率（暫定基準:流出係数） f=" + f());
        def(5, false, "ri :ti" + u + "の降雨強度 (mm/hr)");
        def(6, false, "A  :流域面積 (ha)  A=" + area());
        def(7, false, "ti :任意の降雨継続時間 " + KanbenTiUnitInParentheses(m_));
        def(8, true, "qo :浸透容量 (m3/s)");
        def(9, false, "K  :浸透係数 (cm/s)  K=" + VbFormat(m_.KanbenInfilK, kKMask));
        def(10, true, "a' :浸透池底面積 (m2)  a'=" + VbFormat(m_.KanbenInfilPondArea, kPondAreaMask));
        def(11, false, "a,b,n,m :降雨強度曲線式の定数");
        def(12, false, "  a=" + a() + "  b=" + b());
        def(13, false, "  n=" + VbFormat(m_.KanbenN, kNMMask) + "  m=" + VbFormat(m_.KanbenM, kNMMask));
        m_.PrintLineNo = static_cast<int16_t>(std::max(top, kLastDefinitionLine));
    }

    // 3. Formula (6): (2) and (3) substituted into (1).
    void volumeFormula()
    {
        line(2, "本計算は任意tiに対するViを求め、最大となる値をもって必要調節容量とするものである。");
        line(1, "(1)式に(2)及び(3)式を代入する。");
        step(2);
        pp_.prnFormula({.x = left(), .y = y(), .lead = "Vi=", .numerator = hours_ ? "ti･60" : "ti", .denominator = "6"});
        if (m_.KanbenFormulaForm == kFormulaFormKinki) {
            m_.PrintPosY = y() - kRootRaiseMm;
            rootIntensity(m_.PrintPosX, m_.PrintPosY, "･f･", " + b)**n/m", "a");
        } else {
            pp_.prnFormula({.x = m_.PrintPosX, .y = y(), .lead = "･f･", .numerator = "a",
                            .denominator = m_.KanbenFormulaForm == kFormulaFormNagano ? "(ti + b)**n/m" : "ti**n/m + b"});
            m_.PrintPosY = y();
        }
        pp_.prnText({.x = m_.PrintPosX, .y = m_.PrintPosY,
                     .text = std::string("･A - qo･60･ti") + (hours_ ? "･60" : "") + " ･････････(6)"});
    }

    // The substituted denominator of the intensity by the formula form (t the text of the time).
    std::string denominator(const std::string& t) const
    {
        if (m_.KanbenFormulaForm == kFormulaFormNagano) return RaisedText("(" + t + " " + signedB() + ")", nm_);
        return RaisedText(t, nm_) + " " + signedB();
    }

    // 4. The intensity formula and qo with numbers.
    void substituted()
    {
        step(2);
        if (m_.KanbenFormulaForm == kFormulaFormKinki) {
            rootIntensity(left(), y(), "ri=", RaisedText(signedB() + ")", nm_), a());
            step(1);
        } else {
            pp_.prnFormula({.x = left(), .y = y(), .lead = "ri=", .numerator = a(), .denominator = denominator("ti")});
        }
        unitLine(2, "qo=K･a'/100=" + VbFormat(m_.KanbenInfilK, kKMask) + "×" +
                        VbFormat(m_.KanbenInfilPondArea, kPondAreaMask) + "/100=" + qo() + " (m3/s)");
    }

    // 5. The result of the scan (forms 1 and 2). Whether a volume was found.
    bool scanResult()
    {
        KanbenPageCheck(pp_, kScanBlock, kRestart);
        line(2, "(6)式にri及びqoを代入して、");
        step(2);
        pp_.prnFormula({.x = left(), .y = y(), .lead = "Vi=", .numerator = hours_ ? "ti×60" : "ti", .denominator = "6"});
        const std::string lead = "×" + f() + "×";
        if (m_.KanbenFormulaForm == kFormulaFormKinki) {
            m_.PrintPosY = y() - kRootRaiseMm;
            rootIntensity(m_.PrintPosX, m_.PrintPosY, lead, RaisedText(signedB() + ")", nm_), a());
        } else {
            pp_.prnFormula({.x = m_.PrintPosX, .y = y(), .lead = lead, .numerator = a(), .denominator = denominator("ti")});
        }
        text(m_.PrintPosX, "×" + area() + " - " + qo() + "×60×ti" + (hours_ ? "×60" : ""));
        // The scan runs over ti in the unit of ti: 0.1 to 5760 minutes, or hours likewise.
        line(2, KanbenScanStatement(m_));
        if (m_.KanbenNoMaximum == 1) {
            line(2, "Viが最大となるtiは存在しないため、必要調節容量は０です。");
            return false;
        }
        unitLine(2, "Viが最大となるtiとViの値は､ti=" + VbFormat(m_.KanbenTiMax, "####,##0.0") + m_.KanbenTiUnitText +
                        "､必要調節容量 Vi=" + VbFormat(m_.KanbenRootV(k_), kVolumeMask) + " (m3)である。");
        roundedLine(m_.KanbenRootV(k_), m_.KanbenRootVAdopted(k_));
        return true;
    }

    // The adopted volume to whole hundreds under a volume of 10000 m3 or more, as the tool adopted
    // it, indented as on the regulating-pond page.
    void roundedLine(double volume, double adopted)
    {
        if (!KanbenVolumeRounded(volume)) return;
        unitLine(1, std::string(kRoundedIndent, ' ') + KanbenRoundedVolumeText(adopted));
    }

    // The three texts of a coefficient line: one line on landscape paper, three lines on portrait.
    void coefficient(int advance, const std::string& p1, const std::string& p2, const std::string& p3)
    {
        if (landscape()) {
            line(advance, p1 + p2 + p3);
            return;
        }
        line(advance, p1);
        step(1);
        text(left() + kContinuationMm, p2);
        step(1);
        text(left() + kContinuationMm, p3);
    }

    // 6. The derivative and the coefficients of the quadratic (form 0).
    void derivative()
    {
        KanbenPageCheck(pp_, kDerivativeBlock, kRestart);
        line(2, "貯水容量Viが最大となるのは、dV/dti=0のときであるから(6)式を微分して０とおくと、");
        step(2);
        pp_.prnFormula({.x = left(), .y = y(), .lead = "", .numerator = "dV", .denominator = "dti"});
        pp_.prnFormula({.x = m_.PrintPosX, .y = y(), .lead = "=", .numerator = "1", .denominator = "6"});
        pp_.prnFormula({.x = m_.PrintPosX, .y = y(), .lead = "･a･f･A･", .numerator = "b-(n/m-1)･ti**n/m",
                        .denominator = "(ti**n/m +b)^^2"});
        text(m_.PrintPosX, "-60･qo=0");
        unitLine(2, "となり、ti**n/m = X とおいて上式を整理すると");
        unitLine(2, "360･qo･X**2 + {720･b･qo+(n/m-1)･a･f･A}･X + b･(360･qo･b-a･f･A) = 0  ･････(7)");
        KanbenPageCheck(pp_, landscape() ? kCoefficientsLandscape : kCoefficientsPortrait, kRestart);
        line(2, "(7)式の各係数を計算");
        line(2, "  360･qo = 360×" + qo() + " = " + VbFormat(m_.KanbenQuadA, kQuadAMask));
        // b with its own sign in these lines
        coefficient(2, "  {720･b･qo+(n/m-1)･a･f･A}",
                    " = {720×" + b() + "×" + qo() + " + (" + ratio_ + "-1)×" + a() + "×" + f() + "×" + area() + "}",
                    " = " + VbFormat(m_.KanbenQuadB, "######0.000"));
        coefficient(1, "  b･(360･qo･b-a･f･A)",
                    " = " + b() + "×(360×" + qo() + "×" + b() + " - " + a() + "×" + f() + "×" + area() + ")",
                    " = " + VbFormat(m_.KanbenQuadC, "######0.000"));
    }

    // 7. The quadratic with numbers and its roots (form 0). Whether a maximum exists.
    bool quadratic()
    {
        const bool noMaximum = m_.KanbenNoMaximum == 1 || (m_.KanbenRootX1 == 0 && m_.KanbenRootX2 == 0);
        const bool two = !noMaximum && m_.KanbenRootX1 != 0 && m_.KanbenRootX2 != 0;
        // The root statement takes three lines on portrait paper with two roots, two with none.
        const int extra = noMaximum ? (landscape() ? 0 : 1) : two ? (landscape() ? 1 : 2) : 0;
        KanbenPageCheck(pp_, (m_.KanbenTimeBasis == 1 ? kEquationBlockChanged : kEquationBlock) + extra, kRestart);
        line(2, "係数を(7)式に代入すると、");
        const std::string sB = m_.KanbenQuadB < 0 ? "" : "+";
        const std::string sC = m_.KanbenQuadC < 0 ? "" : "+";
        unitLine(2, "  " + VbFormat(m_.KanbenQuadA, kQuadAMask) + " X**2 " + sB + VbFormat(m_.KanbenQuadB, "####0.000") +
                        " X " + sC + VbFormat(m_.KanbenQuadC, "#,###,##0.000") + " = 0");
        const std::string r0 = "２次方程式より、Viが最大となるtの値は、";
        const float l4 = left() + kRootIndentMm;
        if (noMaximum) {
            if (landscape()) {
                line(2, r0 + kKanbenNoRootText);
            } else {
                line(2, r0);
                step(1);
                text(l4, kKanbenNoRootText);
            }
            return false;
        }
        if (!two) {
            line(2, r0 + "(Xの２値のうち、１つは負の値で不適)");
            return true;
        }
        const std::string both = "２値存在(X=" + VbFormat(m_.KanbenSolutionX(1), kRootMask) + "､" +
                                 VbFormat(m_.KanbenSolutionX(2), kRootMask) + ")するため、";
        const std::string chosen = "X=" + VbFormat(m_.KanbenSolutionX(k_), kRootMask) + "を採用";
        if (landscape()) {
            line(2, r0 + both);
        } else {
            line(2, r0);
            step(1);
            text(l4, both);
        }
        step(1);
        text(l4, chosen);
        return true;
    }

    // 8. The duration t of the maximum (form 0).
    void duration()
    {
        const double tk = m_.KanbenSolutionT(k_);
        step(2);
        std::string before = VbFormat(-m_.KanbenQuadB, "######0.000") + m_.KanbenSignText(k_);
        pp_.prnFormulaMulti({.x = left(), .y = y(), .lead = " t =｛", .b = before,
                             .r = "(" + VbFormat(m_.KanbenQuadB, "#####0.000") + ")**2-4×(" +
                                  VbFormat(m_.KanbenQuadA, kQuadAMask) + ")×(" +
                                  VbFormat(m_.KanbenQuadC, "########0.000") + ")      ",
                             .a = "", .o1 = "2×" + VbFormat(m_.KanbenQuadA, kQuadAMask), .rootSize = 1, .rowOrder = 1});
        pp_.prnUnitText({.x = m_.PrintPosX, .y = m_.PrintPosY + kExponentDropMm, .text = RaisedText("｝", mn_)});
        step(1);
        // t*: the time as computed, before the user changed it
        // the root's own time, beyond the longest duration the volume is taken at
        const double root = KanbenRootTime(m_, k_);
        const double shown = m_.KanbenTimeBasis == 1 ? m_.KanbenTimeBeforeChange(2) : root;
        unitLine(2, "   = " + RaisedText(VbFormat(m_.KanbenSolutionX(k_), kRootMask), mn_) + " = " +
                        VbFormat(shown, "##,###,##0.000 ") + m_.KanbenTiUnitText);
        if (m_.KanbenTimeBasis != 1) {
            if (root > tk) {
                KanbenPageCheck(pp_, kLongestBlock, kRestart);
                line(2, "  " + KanbenLongestDurationSentence(root, m_.KanbenTiUnitText));
            }
            return;
        }
        const double td = m_.KanbenTFormula;
        // The sentence names the time the volume below is computed with, the changed one.
        if (td >= tk) {
            line(2, "  t=" + VbFormat(shown, kVolumeMask) + "であるが､降雨継続時間" + VbFormat(tk, kDurationMask) +
                        "を使用する。");
        } else {
            line(2, "  " + VbFormat(td, kDurationMask) + "(降雨継続時間)<" + VbFormat(tk, kVolumeMask) + "であるが、t=" +
                        VbFormat(tk, kDurationMask) + "を採用する。");
        }
    }

    // 9. The required volume at t (form 0).
    void volume()
    {
        KanbenPageCheck(pp_, kVolumeBlock, kRestart);
        line(2, "この時の必要調節容量(V)は、(6)式にti=tを代入して、");
        m_.KanbenTAdopted = m_.KanbenSolutionT(k_);
        const std::string t = VbFormat(m_.KanbenTAdopted, kTimeMask);
        step(2);
        pp_.prnFormula({.x = left(), .y = y(), .lead = "  ",
                        .numerator = hours_ ? VbFormat(m_.KanbenTAdopted, "##,##0.000") + "×60" : t, .denominator = "6"});
        pp_.prnFormula({.x = m_.PrintPosX, .y = y(), .lead = "×" + f() + "×", .numerator = a(),
                        .denominator = RaisedText(t, nm_) + " " + signedB()});
        text(m_.PrintPosX, "×" + area() + " - " + qo() + "×60×" + t + (hours_ ? "×60" : ""));
        unitLine(2, "   = " + VbFormat(m_.KanbenRootV(k_), kVolumeMask) + " (m3)");
        roundedLine(m_.KanbenRootV(k_), m_.KanbenRootVAdopted(k_));
    }

    PagePrinter& pp_;
    Model& m_;
    std::string nm_, mn_, ratio_;
    bool hours_ = false;
    int k_ = 1;
};

}  // namespace

void PrintInfiltrationPondVolume(PagePrinter& pp) { InfiltrationPondPage(pp).print(); }

}  // namespace kelvo::report
