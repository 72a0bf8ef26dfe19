// The volume reduction by facilities combined with the pond (see combinedreduction.h).
#include "report/pages/kanben/combinedreduction.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/model/model.h"
#include "core/vb/cp932.h"
#include "report/pages/kanben/kanbentext.h"
#include "report/print/formulatext.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"

namespace kelvo::report {

namespace {

// The reduction kinds of KanbenReductionKind.
constexpr int kStorageOnly = 1;
constexpr int kInfilOnly = 2;
constexpr int kBoth = 3;

// x offsets (mm from PrintLeftMm): the legend of the infiltration formulas and its two wider
// lines; the facility table.
constexpr float kLegendMm = 75.0f;
constexpr float kLegendR1R2Mm = 71.0f;
constexpr float kLegendConstantsMm = 67.0f;
constexpr float kTableMm = 8.0f;
// The limits of a Σ stand this far above and below it, at the page's least text size.
constexpr float kLimitGapMm = 0.3f;
// prnText's anchors: a text's bottom centre, top centre.
constexpr float kBottomCentre = 1, kTopCentre = 7;
// The exponent n/m - 1 of the last bracket of the rc formula: 2 mm high, 3.5 mm above the row,
// 9 mm back from where the fraction ends; the closing brace 2 mm above the row.
constexpr float kSmallExponentMm = 2.0f;
constexpr float kSmallExponentDyMm = -3.5f;
constexpr float kSmallExponentDxMm = -9.0f;
constexpr float kBraceDyMm = -2.0f;
// Beyond the exponent's own width the brace's place advances this far (5 mm: a five-character
// exponent such as "2/3-1" leaves the brace where a 2 mm advance a character put it).
constexpr float kBraceAfterExponentMm = 5.0f;
constexpr float kBraceDxSymbolicMm = -14.0f;
constexpr float kBraceDxSubstitutedMm = -13.0f;
constexpr float kTailDxSubstitutedMm = -8.0f;
// The exponent m/n after the substituted t1 formula stands 2.5 mm below the fraction's end.
constexpr float kExponentDropMm = 2.5f;
// Text heights (mm): the substituted R1 lines.
constexpr float kR1Mm = 3.5f;
// Block sizes (lines) of the block checks.
constexpr int kFormula4Block = 4;
constexpr int kLegendBlock = 10;
constexpr int kTableSlack = 8;
constexpr int kResultsBlock = 13;
constexpr int kInfilBlock = 10;
constexpr int kR1Block = 8;
constexpr int kR2Block = 5;
constexpr int kSummaryBlock = 11;
constexpr int kSummaryBlockBoth = 13;
constexpr int kLegendRestart = kKanbenRestartOne;
constexpr int kRestart = kKanbenRestartTwo;

// Half the last digit of a volume held to 0.001 m3.
constexpr double kHalfLitre = 0.0005;

constexpr std::string_view kAreaMask = "####0.000";
constexpr std::string_view kVolumeMask = "##,###,##0.000";
constexpr std::string_view kTermMask = "####0.000";
constexpr std::string_view kRcMask = "###0.000";
constexpr std::string_view kAMask = "#####0.000";
constexpr std::string_view kFMask = "0.000";
constexpr std::string_view kT1TermMask = "####0.00000";
constexpr std::string_view kT1Mask = "####0.000 ";

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

class CombinedReductionPage {
public:
    explicit CombinedReductionPage(PagePrinter& pp) : pp_(pp), m_(pp.model()) {}

    void print()
    {
        kind_ = reductionKind();
        nm_ = KanbenExpNM(m_);
        mn_ = KanbenExpMN(m_);
        ratio_ = KanbenRatioNM(m_);
        hours_ = m_.KanbenTiUnit == 2;
        form_ = m_.KanbenFormulaForm;
        storage_ = kind_ == kStorageOnly || kind_ == kBoth;
        infil_ = kind_ == kInfilOnly || kind_ == kBoth;
        heading();
        formulas();
        table();
        results();
        summary();
        pp_.prnPageNo(1);
    }

private:
    // KanbenReductionKind, or for a value outside 1..3 the kind the reduction calculation gives
    // the totals: storage only without infiltration, infiltration only without storage, else both.
    int reductionKind() const
    {
        const int k = m_.KanbenReductionKind;
        if (k == kStorageOnly || k == kInfilOnly || k == kBoth) return k;
        if (m_.KanbenVcr != 0 && m_.KanbenSumQcs == 0) return kStorageOnly;
        if (m_.KanbenVcr == 0) return kInfilOnly;
        return kBoth;
    }

    float y() const { return pp_.lineY(); }
    float left() const { return m_.PrintLeftMm; }
    void step(int lines) { m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + lines); }
    void text(int advance, int indent, std::string s, float height = kBodyTextMm)
    {
        step(advance);
        pp_.prnText({.x = left(), .y = y(), .text = Blanks(indent) + std::move(s), .height = height});
    }
    void unit(int advance, int indent, std::string s)
    {
        step(advance);
        pp_.prnUnitText({.x = left(), .y = y(), .text = Blanks(indent) + std::move(s)});
    }
    void at(float x, float yy, std::string s, float height = kBodyTextMm)
    {
        pp_.prnText({.x = x, .y = yy, .text = std::move(s), .height = height});
    }
    void check(int lines, int restart = kRestart) { KanbenPageCheck(pp_, lines, restart); }
    // The limits of the Σ on the current line whose text up to the Σ is `before` (at the body size
    // from the left edge): `upper` above it and `lower` below it, centred on it, at the least size.
    void sigmaLimits(const std::string& before, const std::string& upper, const std::string& lower)
    {
        PageCanvas& c = pp_.canvas();
        c.setFontSize(pp_.mmToPoints(kBodyTextMm));
        const float mmPerTwip = m_.MmPerTwip;
        const float centre = left() + static_cast<float>(c.textWidth(before) + c.textWidth("Σ") / 2) * mmPerTwip;
        const float foot = y(), head = foot - static_cast<float>(c.textHeight()) * mmPerTwip;
        pp_.prnText({.x = centre, .y = head - kLimitGapMm, .text = upper, .anchor = kBottomCentre, .height = kLeastTextMm});
        pp_.prnText({.x = centre, .y = foot + kLimitGapMm, .text = lower, .anchor = kTopCentre, .height = kLeastTextMm});
    }
    // Whether the page writes formula (4) as the rc condition of forms 1 and 2 (form 1 only under
    // the general standard), and whether as the closed form of form 0.
    bool searchedForm() const
    {
        return form_ == kFormulaFormKinki || (form_ == kFormulaFormNagano && m_.KanbenStd == 0);
    }
    bool rootForm() const { return form_ == kFormulaFormKinki; }

    std::string b() const
    {
        return KanbenF(m_.KanbenB, m_.FormulaBFormat.empty() ? std::string(kKanbenBMaskDefault) : m_.FormulaBFormat);
    }
    std::string f() const { return KanbenF(m_.KanbenCoefF, kFMask); }
    std::string a() const { return KanbenF(m_.KanbenA, kAMask); }
    std::string rc() const { return KanbenF(m_.KanbenRcMean, kRcMask); }

    void heading()
    {
        ++m_.HeadingNumber;
        m_.PrintLineNo = 0;
        text(0, 0, KanbenR(static_cast<double>(m_.HeadingNumber), "0") + ". 併用施設による容量低減量の計算");
    }

    // --- section (1), the formulas

    void formulas()
    {
        text(2, 2, "(1)計算公式");
        if (kind_ == kBoth) {
            text(2, 4, "Vc=(Vcr+Vcs)");
            unit(2, 8, "Vc :貯留・浸透施設による総容量低減量(m3)");
            unit(1, 8, "Vcr:貯留施設による容量低減量(m3)");
            unit(1, 8, "Vcs:浸透施設による容量低減量(m3)");
        }
        if (storage_) storageFormula();
        if (infil_) infiltrationFormulas();
    }

    void storageFormula()
    {
        const std::string& mark = m_.KanbenStorageMark;
        text(2, 4, mark + "貯留施設併用の場合");
        step(1);  // the line of the upper limit
        if (kind_ == kStorageOnly) text(1, 9, "Vc=ΣVci    ････････････････････････････････････ " + mark + "-(1)");
        else text(1, 8, "Vcr=ΣVci   ････････････････････････････････････ " + mark + "-(1)");
        sigmaLimits(kind_ == kStorageOnly ? Blanks(9) + "Vc=" : Blanks(8) + "Vcr=", "M", "i=1");
        step(1);  // the line of the lower limit
        text(1, 12, " M :貯留施設数");
        text(1, 12, kind_ == kStorageOnly ? "Vc :貯留施設による容量低減量" : "Vcr:貯留施設による容量低減量");
        unit(1, 12, "Vci:各貯留施設の貯留可能容量(m3)");
    }

    // The symbolic denominator of the rain factor of time `t` ("T" or "t1") in the form's shape.
    std::string rainDenominator(const std::string& t) const
    {
        if (form_ == kFormulaFormKinki) return "(√" + t + "+b)**n/m";
        if (form_ == kFormulaFormNagano && m_.KanbenStd == 0) return "(" + t + "+b)**n/m";
        return t + "**n/m +b";
    }

    void infiltrationFormulas()
    {
        const std::string& mark = m_.KanbenInfilMark;
        text(2, 4, mark + "浸透施設併用の場合");
        if (kind_ == kInfilOnly) text(2, 8, "Vc=(R1+R2)･S･10   ･････････････････････････････････････ " + mark + "-(1)");
        else text(2, 8, "Vcs=(R1+R2)･S･10   ････････････････････････････････････ " + mark + "-(1)");
        // R1
        step(2);
        pp_.prnFormula({.x = left(), .y = y(), .lead = Blanks(8) + "R1=(", .numerator = "1",
                        .denominator = rainDenominator("T")});
        pp_.prnFormula({.x = m_.PrintPosX, .y = y(), .lead = "･T - ", .numerator = "1",
                        .denominator = rainDenominator("t1")});
        pp_.prnFormula({.x = m_.PrintPosX, .y = y(), .lead = "･t1)･", .numerator = "ft･a", .denominator = "60"});
        at(m_.PrintPosX, y(), std::string(hours_ ? "･60    ･････････ " : "    ････････････ ") + mark + "-(2)");
        // R2
        step(2);
        pp_.prnFormula({.x = left(), .y = y(), .lead = Blanks(8) + "R2=rc･", .numerator = "t1", .denominator = "60"});
        at(m_.PrintPosX, y(),
           std::string(hours_ ? "･60          ････････････････････････････････ "
                              : "          ･･･････････････････････････････････ ") +
               mark + "-(3)");
        // (4)
        check(kFormula4Block);
        step(2);
        if (form_ == kFormulaFormGeneral) {
            std::string before = "1 - (n/m) +";
            // the quarter of ft･a written on the root's line, at its size
            pp_.prnFormulaMulti({.x = left(), .y = y(), .lead = Blanks(8) + "t1=(", .b = before,
                                 .r = "(1-(n/m))**2 +ft･a/4･b･(n/m)･rc", .a = "", .o1 = "2･rc", .o2 = "ft･a",
                                 .rootSize = 1, .rowOrder = 1});
            pp_.prnUnitText({.x = m_.PrintPosX, .y = m_.PrintPosY, .text = " - b)^^m/n  ･･ " + mark + "-(4)"});
            step(3);
        } else if (searchedForm()) {
            const std::string t = rootForm() ? "√t1" : "t1";
            const std::string factor = rootForm() ? "n/m･√t1/2" : "n/m･t1";
            pp_.prnFormula({.x = left(), .y = y(), .lead = Blanks(8) + "rc=",
                            .numerator = "ft･a･{(" + t + "+b)^^n/m -" + factor + "･(" + t + "+b)    ",
                            .denominator = "(" + t + "+b)^^(2･n/m)"});
            closeBracket("n/m-1", kBraceDxSymbolicMm, 0, "    ････････ " + mark + "-(4)");
            step(2);
        }
        // (5)
        pp_.prnFormula({.x = left(), .y = y(), .lead = Blanks(8) + "rc=", .numerator = "Σ(rci･Si)", .denominator = "ΣSi"});
        pp_.prnFormula({.x = m_.PrintPosX, .y = y(), .lead = " = ", .numerator = "rm", .denominator = "S"});
        at(m_.PrintPosX, y(), "    ･････････････････････････････ " + mark + "-(5)");
        legend();
    }

    // The exponent of the last bracket of the rc formula, its closing brace and the rest of the
    // line, after the fraction whose end PrintPosX holds.
    void closeBracket(const std::string& exponent, float braceDx, float tailDx, const std::string& tail)
    {
        at(m_.PrintPosX + kSmallExponentDxMm, y() + kSmallExponentDyMm, exponent, kSmallExponentMm);
        // The brace follows the exponent as wide as it prints (a half-width character of the 2 mm
        // font is 1 mm wide), so that a short exponent ("1-1") keeps clear of it.
        m_.PrintPosX += kSmallExponentMm / 2 * static_cast<float>(AnsiLenB(exponent)) + kBraceAfterExponentMm;
        at(m_.PrintPosX + braceDx, y() + kBraceDyMm, "}");
        m_.PrintPosX += static_cast<float>(AnsiLenB("}"));
        at(m_.PrintPosX + tailDx, y(), tail);
    }

    void legend()
    {
        check(kLegendBlock, kLegendRestart);
        step(1);
        const float x = left() + kLegendMm;
        pp_.prnUnitText({.x = x, .y = y(),
                         .text = kind_ == kInfilOnly ? "Vc :浸透施設による容量低減量(m3)" : "Vcs:浸透施設による容量低減量(m3)"});
        auto next = [&](float xx, std::string s) {
            step(1);
            at(xx, y(), std::move(s));
        };
        next(left() + kLegendR1R2Mm, "R1,R2:浸透強度(rc)以下の総雨量(mm)");
        next(x, " S :浸透処理面積(ha)");
        next(x, " Si:各浸透施設の処理面積(ha)");
        next(x, "rc :平均浸透強度(mm/hr)");
        next(x, "rci:各施設ごとの浸透強度(mm/hr)");
        next(x, "rm :Σ(rci･Si)の値");
        next(x, " ft:流出係数");
        next(left() + kLegendConstantsMm, "a,b,n,m:降雨強度式の定数");
        next(x, " T :降雨継続時間" + KanbenTiUnitInParentheses(m_));
        check(rows() + kTableSlack);
    }

    int rows() const { return std::clamp<int>(m_.KanbenFacilityRows, 0, kKanbenRows); }

    // --- section (2), the facility table

    void table()
    {
        const int n = rows();
        text(2, 2, "(2)条件");
        step(1);
        ClearTableBuffer(m_);
        auto& t = m_.PageText;
        int c = 0;
        auto column = [&](std::string h1, std::string h2) {
            ++c;
            t(1, c) = std::move(h1);
            t(2, c) = std::move(h2);
            return c;
        };
        const int no = column(" No ", "");
        const int name = column("    　施設名　    ", "");
        const int areaCol = column(" 集水面積  ", "Si(ha) ");
        const int volumeCol = storage_ ? column("貯留可能容量", "Vci(m3)") : 0;
        const int qCol = infil_ ? column(" 浸透量  ", "Qcsi(m3/s)") : 0;
        const int rcCol = infil_ ? column(" 浸透強度 ", "rci(mm/hr)") : 0;
        const int siRcCol = infil_ ? column("   Si･rci    ", "") : 0;
        for (int i = 1; i <= n; ++i) {
            const int r = i + 2;
            t(r, no) = KanbenR(static_cast<double>(i), "#0");
            t(r, name) = m_.KanbenFacilityName(i);
            t(r, areaCol) = KanbenR(m_.KanbenFacArea(i), "####0.000");
            if (volumeCol) t(r, volumeCol) = KanbenR(m_.KanbenFacVolume(i), "#######0.00");
            if (qCol) t(r, qCol) = KanbenR(m_.KanbenFacQ(i), "##0.000###");  // every decimal rci is formed with
            if (rcCol) t(r, rcCol) = KanbenR(m_.KanbenFacRc(i), "###0.000");
            if (siRcCol) t(r, siRcCol) = KanbenR(m_.KanbenFacSiRc(i), "######0.000");
        }
        const int t1 = n + 3, t2 = n + 4;
        t(t1, name) = "計";
        t(t1, areaCol) = KanbenR(m_.KanbenSumArea, "####0.000");
        // the infiltration facilities' part of the area, named beside its cell so that both keep
        // the table's size
        if (infil_) {
            t(t2, name) = "浸透施設分";
            t(t2, areaCol) = "(S=" + KanbenF(m_.KanbenS, "####0.000") + ")";
        }
        if (volumeCol) {
            t(t1, volumeCol) = KanbenR(m_.KanbenVcr, "#######0.00");
            t(t2, volumeCol) = kind_ == kStorageOnly ? "(Vc)" : "(Vcr)";
        }
        if (qCol) {
            t(t1, qCol) = KanbenR(m_.KanbenSumQcs, "##0.000");
            t(t2, qCol) = kind_ == kInfilOnly ? "(Qcs)" : "(Qcs) ";
        }
        if (siRcCol) {
            t(t1, siRcCol) = kind_ == kInfilOnly ? KanbenF(m_.KanbenRm, "######0.000") : KanbenR(m_.KanbenRm, "######0.000");
            t(t2, siRcCol) = "(rm)";
        }
        m_.TableFontSize = kBodyTextMm;
        m_.TableRuleCount = 3;
        m_.TableRuleRows(1) = 2;
        m_.TableRuleRows(2) = static_cast<int16_t>(n);
        m_.TableRuleRows(3) = 2;
        float height = m_.TableFontSize;
        PrintTableBuffer(pp_, left() + kTableMm, 0, 0, height, 0, 0);
        step(2 + n + 2);
    }

    // --- section (3), the results

    void results()
    {
        check(kResultsBlock);
        text(2, 2, "(3)計算結果");
        if (storage_) storageResults();
        if (infil_) infiltrationResults();
    }

    void storageResults()
    {
        const std::string& mark = m_.KanbenStorageMark;
        text(2, 4, mark + "貯留施設併用の場合");
        text(2, 8, "式" + mark + "-(1)より、貯留施設の貯留可能容量の合計値が、容量低減量となる。");
        text(2, 8, "(2)条件の項参照");
        step(2);
        const std::string total = "=ΣVi=" + KanbenF(m_.KanbenVcr, kVolumeMask) + " (m3)";
        if (kind_ == kStorageOnly) unit(0, 9, "Vc" + total);
        else unit(0, 8, "Vcr" + total);
        sigmaLimits(kind_ == kStorageOnly ? Blanks(9) + "Vc=" : Blanks(8) + "Vcr=",
                    KanbenF(static_cast<double>(m_.KanbenFacilityRows), "#0"), "i=1");
    }

    // The substituted denominator of the rain factor at time text `t`, b with its own sign.
    std::string substitutedRain(const std::string& t) const
    {
        const std::string s4 = m_.KanbenB < 0 ? "" : " +";
        if (form_ == kFormulaFormKinki) return RaisedText("(√" + t + s4 + b() + ")", nm_);
        if (form_ == kFormulaFormNagano && m_.KanbenStd == 0) return RaisedText("(" + t + s4 + b() + ")", nm_);
        return RaisedText(t, nm_) + " " + s4 + b();
    }

    void infiltrationResults()
    {
        const std::string& mark = m_.KanbenInfilMark;
        check(kInfilBlock);
        text(2, 4, mark + "浸透施設併用の場合");
        text(2, 6, "浸透施設の集水区域の平均浸透強度を式" + mark + "-(5)より求める。");
        step(2);
        pp_.prnFormula({.x = left(), .y = y(), .lead = Blanks(6) + "rc=", .numerator = "Σ(rci×Si)", .denominator = "ΣSi"});
        pp_.prnFormula({.x = m_.PrintPosX, .y = y(), .lead = " = ", .numerator = KanbenF(m_.KanbenRm, "#########0.000"),
                        .denominator = KanbenF(m_.KanbenS, kAreaMask)});
        at(m_.PrintPosX, y(), " = " + KanbenF(m_.KanbenRcMean, "####0.000") + " (mm/hr)");
        text(2, 6, "この平均浸透強度を式" + mark + "-(4)に代入する。");
        check(kInfilBlock);
        substitutedT1(mark);
        check(kR1Block);
        text(2, 6, "さらに、式" + mark + "-(2)､(3)によりrc以下の浸透量R1､R2(mm)を求める。");
        // R1
        step(2);
        const std::string t1 = KanbenF(m_.KanbenT1, kTermMask);
        const std::string bigT = KanbenF(m_.KanbenTFormula, kTermMask);
        pp_.prnFormula({.x = left(), .y = y(), .lead = Blanks(6) + "R1=(", .numerator = "1",
                        .denominator = substitutedRain(bigT), .height = kR1Mm});
        pp_.prnFormula({.x = m_.PrintPosX, .y = y(), .lead = "×" + KanbenR(m_.KanbenTFormula, kTermMask) + " - ",
                        .numerator = "1", .denominator = substitutedRain(t1), .height = kR1Mm});
        pp_.prnFormula({.x = m_.PrintPosX, .y = y(), .lead = "×" + t1 + ")×", .numerator = f() + "×" + a(),
                        .denominator = "60", .height = kR1Mm});
        if (hours_) at(m_.PrintPosX, y(), "× 60", kR1Mm);
        text(2, 6,
             "  = (" + KanbenF(m_.KanbenR1Term1, kTermMask) + " - " + KanbenF(m_.KanbenR1Term2, kTermMask) + ")×" +
                 KanbenF(m_.KanbenR1Term3, kTermMask) + " = " + KanbenF(m_.KanbenR1, kTermMask) + " (mm)",
             kR1Mm);
        // R2
        check(kR2Block);
        step(2);
        pp_.prnFormula({.x = left(), .y = y(), .lead = Blanks(6) + "R2=" + rc() + "×", .numerator = t1, .denominator = "60"});
        at(m_.PrintPosX, y(), std::string(hours_ ? "× 60" : "") + " = " + KanbenF(m_.KanbenR2, kTermMask) + " (mm)");
        // Vcs
        const std::string sum =
            "=(" + KanbenF(m_.KanbenR1, kTermMask) + " + " + KanbenF(m_.KanbenR2, kTermMask) + ")×" + KanbenF(m_.KanbenS, kAreaMask) + "×10";
        check(kInfilBlock);
        if (kind_ == kInfilOnly) {
            text(2, 6, "これにより、容量低減量(Vc)は式" + mark + "-(1)により次のように求まる。");
            text(2, 7, "Vc" + sum);
        } else {
            text(2, 6, "これにより、浸透施設による容量低減量(Vcs)は式" + mark + "-(1)により次のように求まる。");
            text(2, 6, "Vcs" + sum);
        }
        unit(2, 9, "=" + KanbenR(m_.KanbenVcs, kVolumeMask) + " (m3)");
        if (kind_ == kBoth) {
            text(2, 6, "貯留・浸透施設を併用することによる容量低減量(Vc)は、");
            unit(2, 6, "Vc=Vcr+Vcs=" + KanbenF(m_.KanbenVcr, kVolumeMask) + " + " + KanbenF(m_.KanbenVcs, kVolumeMask) + "=" +
                           KanbenF(m_.KanbenVc, kVolumeMask) + " (m3)");
        }
    }

    // Formula (4) with the numbers, in the form the tool solved t1 with.
    void substitutedT1(const std::string& mark)
    {
        if (form_ == kFormulaFormGeneral) {
            const double minusB = -m_.KanbenB;
            const std::string nb = KanbenF(minusB, kRcMask);
            const std::string s1 = minusB < 0 ? "" : " +";
            const std::string s2 = minusB < 0 ? "" : "+";
            const std::string fa = f() + "×" + a();
            step(2);
            std::string before = "1 - " + ratio_ + "+";
            pp_.prnFormulaMulti({.x = left(), .y = y(), .lead = Blanks(6) + "t1=(", .b = before,
                                 .r = "(1-" + ratio_ + ")**2 + " + fa + "/4×" + b() + "×(" + ratio_ + ")×" + rc(),
                                 .a = "", .o1 = "2×" + rc(), .o2 = fa, .rootSize = 1, .rowOrder = 1});
            pp_.prnUnitText({.x = m_.PrintPosX, .y = m_.PrintPosY + kExponentDropMm, .text = RaisedText(s1 + nb + ")", mn_) + " "});
            step(4);
            pp_.prnFormula({.x = left(), .y = y(), .lead = Blanks(6) + "  =(",
                            .numerator = KanbenF(m_.KanbenT1Term1, kT1TermMask) + " + " + KanbenF(m_.KanbenT1Term2, kT1TermMask),
                            .denominator = KanbenF(m_.KanbenT1Term3, kT1TermMask)});
            pp_.prnUnitText({.x = m_.PrintPosX, .y = y(), .text = RaisedText(s2 + nb + ")", mn_) + " "});
            text(2, 6, "  = " + KanbenF(m_.KanbenT1Root, kT1Mask) + m_.KanbenTiUnitText);
            if (t1HeldToDuration()) text(2, 6, "t1が" + durationHeld());
            return;
        }
        if (!searchedForm()) return;
        const std::string s3 = m_.KanbenB < 0 ? "-" : " +";
        const std::string mag = KanbenBMagnitude(m_);
        const std::string t = rootForm() ? "√t1" : "t1";
        const std::string factor = rootForm() ? "×√t1/2×" : "×t1×";
        step(2);
        pp_.prnFormula({.x = left(), .y = y(), .lead = Blanks(6) + rc() + "=",
                        .numerator = f() + "×" + a() + "×{" + RaisedText("(" + t + s3 + mag + ")", nm_) + " -" + ratio_ +
                                     factor + "(" + t + s3 + mag + ")    ",
                        .denominator = "(" + t + " " + s3 + " " + mag + ")^^" + (ratio_ == "1" ? "2" : "2×" + ratio_)});
        closeBracket(ratio_ + "-1", kBraceDxSubstitutedMm, kTailDxSubstitutedMm, "･･ " + mark + "-(4)");
        if (t1HeldToDuration()) text(2, 6, mark + "-(4)式のt1が" + durationHeld());
        else text(2, 6, mark + "-(4)式を満たすt1を求めると、t1 =" + KanbenF(m_.KanbenT1, kT1Mask) + m_.KanbenTiUnitText + "となる。");
    }

    // Whether t1 of formula (4) lies at or beyond the rain's duration, so that the rest of the page
    // computes with t1 = T (no infiltration is counted after the rain).
    bool t1HeldToDuration() const { return m_.KanbenT1 > 0 && m_.KanbenT1Root >= m_.KanbenTFormula; }
    std::string durationHeld() const
    {
        return "降雨継続時間T以上のため、t1=T=" + KanbenF(m_.KanbenTFormula, kTermMask) + m_.KanbenTiUnitText + "とする。";
    }

    // --- the approximate required volume

    void summary()
    {
        check(kind_ == kBoth ? kSummaryBlockBoth : kSummaryBlock);
        ++m_.HeadingNumber;
        int c = 0;
        const double vi = m_.KanbenRootV(KanbenChoiceK(m_));
        const std::string viText = KanbenF(vi, kVolumeMask);
        const std::string vcText = KanbenF(m_.KanbenVc, kVolumeMask);
        text(2, 0, KanbenR(static_cast<double>(m_.HeadingNumber), "0") + ". 必要調節容量の概算値");
        ++c;
        unit(2, 4, "(" + KanbenR(static_cast<double>(c), "0") + ")調節池単独での調節容量　　   Vi =" + viText + " (m3)");
        ++c;
        unit(1, 4, "(" + KanbenR(static_cast<double>(c), "0") + ")併用施設による容量低減量　   Vc =" + vcText + " (m3)");
        if (kind_ == kBoth) {
            unit(1, 8, "貯留施設による容量低減量  　Vcr=" + KanbenF(m_.KanbenVcr, kVolumeMask) + " (m3)");
            unit(1, 8, "浸透施設による容量低減量  　Vcs=" + KanbenF(m_.KanbenVcs, kVolumeMask) + " (m3)");
        }
        if (vi - m_.KanbenVc < -kHalfLitre) {
            // the facilities take more than the pond alone needs: no volume is formed
            text(2, 8, "容量低減量(Vc)が調節池単独での調節容量(Vi)を超えるため、必要調節容量の概算値は求められない。");
            text(1, 8, "施設の集水面積・貯留可能容量・浸透量を見直すこと。");
            return;
        }
        text(2, 8, "以上の計算から、必要調節容量の概算値(V)は、次のようになる。");
        unit(2, 8, "V=Vi-Vc=" + viText + " - " + vcText + "=" + KanbenF(m_.KanbenVNet, kVolumeMask) + " (m3)");
        if (KanbenVolumeRounded(m_.KanbenVNet))
            unit(1, 40, KanbenR(m_.KanbenVNetRounded, "##,###,##0") + " (m3) (１００未満四捨五入)");
    }

    PagePrinter& pp_;
    Model& m_;
    int kind_ = kBoth;
    bool storage_ = false, infil_ = false, hours_ = false;
    int16_t form_ = 0;
    std::string nm_, mn_, ratio_;
};

}  // namespace

void PrintCombinedReduction(PagePrinter& pp) { CombinedReductionPage(pp).print(); }

}  // namespace kelvo::report
