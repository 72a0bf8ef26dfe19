// The guideline pond report (see guidelinepond.h).
#include "report/pages/guideline/guidelinepond.h"

#include <cmath>
#include <string>

#include "core/model/model.h"
#include "core/vb/vbtext.h"
#include "report/pages/kanben/kanbentext.h"
#include "report/print/formulatext.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {
namespace {

// x positions (mm from PrintLeftMm).
constexpr float kFormulaHeadingMm = 16;  // L16: headings of the intensity formulas
constexpr float kRationalNotesMm = 55;   // L55: notes beside the rational formula
constexpr float kSideNotesMm = 70;       // L70: notes beside the Q2 and orifice formulas

constexpr float kTitleMm = 5.0f;
constexpr int kWarningColour = 12;  // light red
// Value of KanbenTiUnit at which print() builds tiFactor_. With any other unit the volume formulas
// carry no such factor.
constexpr int kTiHours = 2;

// The guideline's constants as the formulas print them.
constexpr float kOrificeC = 0.6f;        // discharge coefficient of the orifice (and the weir's α)
// The limit is inclusive and is tested on A1 + A3: 1.5 + 0.5 ha prints the doubling, 1.5 + 0.4 ha
// does not.
constexpr double kTwoHectares = 2.0;     // development area (ha) from which the volume doubles
// The test is "less than", so an rc1 of exactly 15 prints no warning.
constexpr float kLeastRcMmHr = 15.0f;    // intensity (mm/hr) the outflow must not fall below

// Masks of the value slots.
constexpr const char* kCoefMask = "0.000";
constexpr const char* kIntensityMask = "##0";
constexpr const char* kDurationMask = "####0.000";
constexpr const char* kAreaMask = "###0.0000";
constexpr const char* kAMask = "#####0.000";
constexpr const char* kFlowMask = "###0.0000";
constexpr const char* kHeightMask = "#0.000";
constexpr const char* kOrificeAreaMask = "##0.00000";
constexpr const char* kRcMask = "###0.000";
constexpr const char* kRc1Mask = "###0.0";
constexpr const char* kVolumeMask = "##,###,##0";
constexpr const char* kSpillMask = "###0.00";
constexpr const char* kConstMask = "0.0";

// Block sizes (lines) and restart lines of the block checks.
constexpr int kMethodAllowableLines = 13, kAreaListLines = 7, kPreRunoffLines = 10, kFormulaLines = 15;
constexpr int kAllowableLines = 16, kAllowableCalcLines = 18, kAllowableSumLines = 4, kOrificeLines = 14;
constexpr int kRcLines = 8, kVolumeLines = 13, kVolumeTotalLines = 6, kInflowLines = 7, kSpillwayLines = 11;
constexpr int kSymbolLines = 11, kSummaryLines = 16;
constexpr int kRestartTwo = -2, kRestartOne = -1;

constexpr const char* kIntroText =
    "防災調整池の計算は、静岡県及び富士宮市発行の『土地利用事業に関する指導要綱関係資料』"
    "（平成７年６月１日施行）中の調整池設計基準に基づいて行う。";
constexpr const char* kRcWarningText = "(下流放流が降雨強度15mm/hrを下回って危険。)";

// One rainfall-intensity formula as the report prints it: its caption and symbol names, and its
// constants, kept here (the model's formula in use is left alone).
struct IntensityFormula {
    const char* heading;
    const char* r;
    const char* a;
    const char* b;
    const char* t;
    // Symbolic exponent such as "n1/m1", joined after "^^" in the formula strings. The numeric
    // exponent is built from n and mValue instead.
    const char* exponent;
    // bValue may be negative; intensityFormula() prints its sign apart from its size.
    double aValue, bValue;
    float n, mValue;
    // Result taken from the model. The page prints it after the substituted formula and does not
    // evaluate the formula itself.
    double intensity;
};

// Builds the report as a run of blocks that share the model's print state. PrintLineNo is the line
// reached so far, and each block goes on from where the one before stopped. PrintPosX is where the
// last piece drawn ended, so the pieces of one formula must be drawn directly after each other; a
// draw put in between would shift the rest of the formula.
class GuidelinePondPage {
public:
    explicit GuidelinePondPage(PagePrinter& pp) : pp_(pp), m_(pp.model()) {}

    // Sets the fields the blocks read, then runs the blocks in report order. A block cannot be
    // moved alone, because its position and page break follow from the line its predecessor left.
    void print()
    {
        landscape_ = m_.PaperOrientation == kPaperLandscape;
        // An empty string drops out of the formulas, so blocks insert doubling_ without a test;
        // volumeMethod() also reads it as the sign that the area is under the limit.
        doubling_ = m_.KanbenAreaInside + m_.KanbenAreaDirect >= kTwoHectares ? "×2" : "";
        warning_ = m_.KanbenFA6 < kLeastRcMmHr ? kRcWarningText : "";
        tiFactor_ = m_.KanbenTiUnit == kTiHours ? "×" + KanbenG(m_.KanbenTiFactor) : "";
        // KanbenArea is already A1 + A2, the area draining to the pond, so adding A3 gives the
        // whole area A''. With A1 = 1.5, A2 = 0.5 and A3 = 0.3 it is 2.0 + 0.3 = 2.3 ha.
        totalArea_ = static_cast<float>(m_.KanbenArea + m_.KanbenAreaDirect);
        // The steps are all relative, so without this the title would start at whatever line the
        // caller left.
        m_.PrintLineNo = 0;

        titleAndMethod();
        volumeMethod();
        allowableMethod();
        intensityFormulas();
        allowableAndOrificeFormulas();
        allowableDischarge();
        orifice();
        orificeIntensity();
        volume();
        spillway();
        spillwaySymbols();
        summary();
        pp_.prnPageNo(1);
    }

private:
    // --- placing
    float y() const { return LineTopMm(m_, m_.PrintLineNo); }
    float left() const { return m_.PrintLeftMm; }
    // Moves relative to the current line, which may be negative right after a page check; a step
    // of 0 stays on the line.
    void step(int lines) { m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + lines); }
    void text(float x, float at, const std::string& s, int colour = 0)
    {
        m_.PrintText = s;
        pp_.prnText({.x = x, .y = at, .text = s, .colour = colour});
    }
    // For texts that hold m2, m3 or s**2. Texts with plain units such as mm/h or ha go through
    // text().
    void unitText(float x, float at, const std::string& s)
    {
        m_.PrintText = s;
        pp_.prnUnitText({.x = x, .y = at, .text = s});
    }
    // Moves first and draws afterwards, so PrintLineNo stays on the line just printed and not
    // below it. A step of 1 gives the next line, 2 leaves one line empty.
    void line(int lines, int blanks, const std::string& s, int colour = 0)
    {
        step(lines);
        text(left(), y(), Blanks(blanks) + s, colour);
    }
    void unitLine(int lines, int blanks, const std::string& s)
    {
        step(lines);
        unitText(left(), y(), Blanks(blanks) + s);
    }
    void fraction(float x, float at, const std::string& lead, const std::string& num, const std::string& den)
    {
        pp_.prnFormula({.x = x, .y = at, .lead = lead, .numerator = num, .denominator = den});
    }
    // `lead` and the fraction 1/360, at x on the current line.
    void perHour(float x, const std::string& lead) { fraction(x, y(), lead, "1", "360"); }
    void root(float x, const std::string& lead, const std::string& radicand)
    {
        pp_.prnFormulaFit({.x = x, .y = y(), .lead = lead, .upper = radicand, .rootForm = 1});
    }
    // Call it before the block's first step and before saving any y(): a page break changes
    // PrintLineNo, and a height saved earlier would belong to the old page.
    void check(int lines, int restart) { KanbenPageCheck(pp_, lines, restart); }

    // --- value texts
    static std::string coef(float f) { return KanbenR(f, kCoefMask); }
    // Partner of coef() with the same mask but formatted by KanbenF in place of KanbenR. The F
    // variants serve the products with substituted values, the others mainly the symbol lists;
    // intensity and height are paired in the same way.
    static std::string coefF(float f) { return KanbenF(f, kCoefMask); }
    static std::string intensity(double r) { return KanbenR(r, kIntensityMask); }
    static std::string intensityF(double r) { return KanbenF(r, kIntensityMask); }
    static std::string area(double a) { return KanbenF(a, kAreaMask); }
    static std::string flow(float q) { return KanbenF(q, kFlowMask); }
    static std::string height(float h) { return KanbenR(h, kHeightMask); }
    static std::string heightF(float h) { return KanbenF(h, kHeightMask); }
    static std::string volumeText(double v) { return KanbenF(v, kVolumeMask); }
    std::string duration() const { return KanbenF(m_.KanbenGuideTi, kDurationMask); }
    // The same KanbenFA6 decides the warning in print(), so the printed rc and the warning rest on
    // one value.
    std::string rc1() const { return KanbenF(m_.KanbenFA6, kRc1Mask); }
    double v1() const { return m_.KanbenRootV(1); }
    double v2() const { return m_.KanbenRootV(2); }

    // --- blocks
    void titleAndMethod()
    {
        m_.PrintText = "防災調整池の計算";
        pp_.prnText({.x = left(), .y = y(), .text = m_.PrintText, .height = kTitleMm});
        step(3);
        pp_.prnWrapped(kIntroText, 0);
        line(2, 0, "1. 調整池の計算");
        line(2, 2, "ア 洪水のピーク流出量は、ラショナル式により算定する。");
        step(2);
        perHour(left(), Blanks(5) + "Ｑ=");
        text(m_.PrintPosX, y(), "×ｆ×ｒ×Ａ");
        const int formulaLine = m_.PrintLineNo;
        const char* notes[] = {"ｆ:流出係数", "ｒ:到達時間内の１時間降雨強度(mm/h)", "Ａ:流域面積(ha)"};
        for (int i = 0; i < 3; ++i)
            text(left() + kRationalNotesMm, LineTopMm(m_, formulaLine + i), Blanks(12) + notes[i]);
        m_.PrintLineNo = static_cast<int16_t>(formulaLine + 2);
    }

    void volumeMethod()
    {
        line(2, 2, doubling_.empty() ? "イ 洪水調節容量の算定方法(開発面積が２ha未満の場合)" : "イ 洪水調節容量の算定方法");
        step(2);
        // The volume is (ri×f1 - rc/2×f2)×ti×60×A/360. The 1/360 turns mm/h over hectares into
        // m3/s (1 mm/h on 1 ha is 10 m3 per hour), and the 60 turns ti in minutes into seconds.
        fraction(left(), y(), Blanks(4) + "Ｖ= (ｒｉ×ｆ１－", "ｒｃ", "2");
        perHour(m_.PrintPosX, "×ｆ２)" + doubling_ + "×ｔｉ×60×Ａ×");
        unitLine(2, 8, "　Ｖ:必要調整容量(m3)");
        line(1, 8, "ｆ１:施行後の流出係数 f1=" + coef(m_.KanbenCoefF1));
        line(1, 8, "ｆ２:施行前の流出係数 f2=" + coef(m_.KanbenCoefF2));
        line(1, 8, "　Ａ:流域面積(ha)");
        line(1, 8, "ｒｉ:1/50確率１時間降雨強度(mm/h)　ｒｉ=" + intensity(m_.KanbenR1));
        // rc is the intensity the adopted orifice passes, the value the volumes below are taken with
        line(1, 8, "ｒｃ:下流無害流量に対応した降雨強度(mm/hr)　ｒｃ=" + rc1());
        line(1, 8, "ｔｉ:継続時間" + KanbenTiUnitInParentheses(m_) + "  ｔｉ=" + KanbenR(m_.KanbenGuideTi, kDurationMask));
    }

    void allowableMethod()
    {
        check(kMethodAllowableLines, kRestartTwo);
        unitLine(2, 2, "ウ 許容放流量の算定方法");
        check(kAreaListLines, kRestartOne);
        line(2, 8, "開発区域内調整池流入面積　　Ａ１=" + KanbenR(m_.KanbenAreaInside, kAreaMask) + "(ha)");
        line(1, 8, "開発区域外調整池流入面積　　Ａ２=" + KanbenR(m_.KanbenAreaOutside, kAreaMask) + "(ha)");
        line(1, 8, "開発区域内直接流出面積　　　Ａ３=" + KanbenR(m_.KanbenAreaDirect, kAreaMask) + "(ha)");
        // A' is printed from KanbenArea and not added up here, so the line is right only while the
        // model keeps that field equal to A1 + A2.
        line(1, 8, "　　　　調整池流入面積　　　Ａ' =Ａ１＋Ａ２=" + area(m_.KanbenArea) + "(ha)");
        line(1, 8, "　　　　全体面積　　　　　  Ａ''=Ａ１＋Ａ２＋Ａ３=" + KanbenF(totalArea_, kAreaMask) + "(ha)");
        check(kPreRunoffLines, kRestartTwo);
        line(2, 4, "開発前流出量 ");
        step(2);
        perHour(left(), Blanks(6) + "Ｑ１=");
        text(m_.PrintPosX, y(), "×ｆ２×ｒ２×Ａ''");
        unitLine(2, 8, "Ｑ１:開発前流出量(m3/s)");
        line(1, 8, "ｆ２:開発前の流出係数 f2=" + coef(m_.KanbenCoefF2));
        line(1, 8, "ｒ２:下流無害流量に対応した降雨強度(mm/hr)　ｒ２=" + intensity(m_.KanbenR2));
        line(1, 8, "Ａ'':全体面積(ha)");
    }

    void intensityFormulas()
    {
        // The order fixes the symbols: 50 years is r1, 1 year r2 and 100 years r3, the names the
        // later blocks use for KanbenR1, KanbenR2 and KanbenR3.
        const IntensityFormula formulas[] = {
            {"５０年確率短時間降雨強度(mm/h)", "ｒ１", "ａ１", "ｂ１", "ｔ１", "n1/m1", m_.KanbenA50, m_.KanbenB50,
             m_.KanbenN50, m_.KanbenM50, m_.KanbenR1},
            {"１年確率短時間降雨強度(mm/h)", "ｒ２", "ａ２", "ｂ２", "ｔ２", "n2/m2", m_.KanbenA1y, m_.KanbenB1y,
             m_.KanbenN1y, m_.KanbenM1y, m_.KanbenR2},
            {"１００年確率短時間降雨強度(mm/h)", "ｒ３", "ａ３", "ｂ３", "ｔ３", "n3/m3", m_.KanbenA100, m_.KanbenB100,
             m_.KanbenN100, m_.KanbenM100, m_.KanbenR3},
        };
        // Checked once for all three formulas, so they stay on one page. Each takes 4 lines, or 5
        // in the root form, which makes 15 at most.
        check(kFormulaLines, kRestartOne);
        for (const IntensityFormula& f : formulas) {
            step(1);
            step(1);
            text(left() + kFormulaHeadingMm, y(), f.heading);
            step(2);
            intensityFormula(f);
        }
    }

    // The formula line of `f`: its symbols, then its constants at ti, then the intensity, in the
    // shape of the formula form the tool evaluated (the root form takes a line more).
    void intensityFormula(const IntensityFormula& f)
    {
        const std::string lead = Blanks(10) + f.r + "=";
        // The sign is split from the number so that b = -0.5 prints as "-0.5" and not as "+-0.5";
        // zero prints with a plus.
        const std::string sign = f.bValue < 0 ? "-" : "+";
        const std::string mag =
            KanbenF(std::fabs(f.bValue), m_.FormulaBFormat.empty() ? kKanbenBMaskDefault : m_.FormulaBFormat);
        const std::string exp = ExponentText(f.n, f.mValue);
        const std::string a = KanbenF(f.aValue, kAMask);
        const std::string ti = duration();
        // Kept so that the symbolic and the substituted half stand at the same height, whatever
        // the first draw does to PrintPosY.
        const float at = y();
        // The forms differ in what the exponent covers. For a = 1000, t = 100, b = 10 and n/m =
        // 1/2 the general form stands for 1000/(10 + 10) = 50, the Nagano form for 1000/√110 =
        // 95.3 and the Kinki form for 1000/√(10 + 10) = 223.6.
        switch (m_.KanbenFormulaForm) {
        case kFormulaFormNagano:
            fraction(left(), at, lead, f.a, std::string("(") + f.t + " + " + f.b + ")^^" + f.exponent);
            fraction(m_.PrintPosX, at, " = ", a, RaisedText("(" + ti + " " + sign + mag + ")", exp));
            // Sets the height for the result drawn after the switch. The root form leaves
            // PrintPosY as its own draw set it.
            m_.PrintPosY = at;
            break;
        case kFormulaFormKinki: {
            std::string open = "(", openValue = "(";
            // The denominator is put together from b, the rooted r and a, in that order, below the
            // numerator o1: "(", then √t, then " + b)" with its exponent.
            pp_.prnFormulaMulti({.x = left(), .y = at, .lead = lead, .b = open, .r = f.t,
                                 .a = std::string(" + ") + f.b + ")^^" + f.exponent, .o1 = f.a, .rootSize = 1,
                                 .rowOrder = 2});
            pp_.prnFormulaMulti({.x = m_.PrintPosX, .y = at, .lead = " = ", .b = openValue, .r = ti,
                                 .a = RaisedText(" " + sign + mag + ")", exp), .o1 = a, .rootSize = 1, .rowOrder = 2});
            break;
        }
        default:
            fraction(left(), at, lead, f.a, std::string(f.t) + "^^" + f.exponent + " + " + f.b);
            // Only ti is raised here; b is added outside the exponent.
            fraction(m_.PrintPosX, at, " = ", a, RaisedText(ti, exp) + " " + sign + mag);
            m_.PrintPosY = at;
            break;
        }
        text(m_.PrintPosX, m_.PrintPosY, " = " + intensityF(f.intensity) + "(mm/h)");
        // The root form is taller, so it takes one more line to keep the next heading clear of it.
        if (m_.KanbenFormulaForm == kFormulaFormKinki) step(1);
    }

    void allowableAndOrificeFormulas()
    {
        check(kAllowableLines, kRestartTwo);
        line(2, 1, "許容放流量");
        line(2, 1, "Ｑ = Ｑ１ - Ｑ２");
        const int sideLine = m_.PrintLineNo;
        step(2);
        perHour(left(), Blanks(1) + "Ｑ２=");
        text(m_.PrintPosX, y(), "×ｆ１×ｒ１×Ａ３");
        const float side = left() + kSideNotesMm;
        unitText(side, LineTopMm(m_, sideLine), "　Ｑ:許容放流量(m3/s)");
        unitText(side, LineTopMm(m_, sideLine + 1), "Ｑ２:開発後直接流出量(m3/s)");
        text(side, LineTopMm(m_, sideLine + 2), "ｆ１:開発後の流出係数 f1=" + coef(m_.KanbenCoefF1));
        text(side, LineTopMm(m_, sideLine + 3), "ｒ１:1/50確率１時間降雨強度(mm/h)　ｒ１=" + intensity(m_.KanbenR1));
        text(side, LineTopMm(m_, sideLine + 4), "Ａ３:開発区域内直接流出面積(ha)");
        line(2, 0, "エ オリフィスの算定方法");
        step(2);
        root(left(), Blanks(1) + "Ｑ=Ｃ×ａ×", "２×ｇ×ｈ１");
        // These notes do advance PrintLineNo, unlike the ones above, so the next block starts
        // below the last of them.
        step(1);
        unitText(side, y(), "　Ｑ:許容放流量(m3/s)");
        step(1);
        text(side, y(), "　Ｃ:流量係数 Ｃ=0.6");
        step(1);
        unitText(side, y(), "　ａ:放流口の断面積(m2)");
        step(1);
        unitText(side, y(), "　ｇ:重力の加速度(9.8m/s**2)");
        step(1);
        text(side, y(), "ｈ１:HWLと放流口中心高の高低差(m)");
    }

    void allowableDischarge()
    {
        check(kAllowableCalcLines, kRestartTwo);
        line(2, 0, "(1) 許容放流量の算出");
        line(2, 4, "ア 開発前流出量");
        step(2);
        perHour(left(), Blanks(7) + "Ｑ１=");
        perHour(m_.PrintPosX, "×ｆ２×ｒ２×Ａ''= ");
        // Shows the factors with the model's result, without multiplying here. For f2 = 0.6, r2 =
        // 60 and A'' = 3 the line stands for 0.6×60×3/360 = 0.3 m3/s.
        unitText(m_.PrintPosX, y(),
                 "×" + coefF(m_.KanbenCoefF2) + "×" + intensityF(m_.KanbenR2) + "×" + KanbenF(totalArea_, kAreaMask) +
                     " =" + flow(m_.KanbenGuideQf2r2) + " (m3/s)");
        line(2, 4, "イ 開発後直接流出量");
        step(2);
        perHour(left(), Blanks(7) + "Ｑ２=");
        perHour(m_.PrintPosX, "×ｆ１×ｒ１×Ａ３= ");
        unitText(m_.PrintPosX, y(),
                 "×" + coefF(m_.KanbenCoefF1) + "×" + intensityF(m_.KanbenR1) + "×" + area(m_.KanbenAreaDirect) +
                     " = " + flow(m_.KanbenGuideQDirect) + " (m3/s)");
        // Keeps the heading and the subtraction together on one page.
        check(kAllowableSumLines, kRestartTwo);
        line(2, 4, "ウ 許容放流量");
        unitLine(2, 7, "Ｑ = Ｑ１ - Ｑ２ = " + flow(m_.KanbenGuideQf2r2) + " - " + flow(m_.KanbenGuideQDirect) + " = " +
                           flow(m_.KanbenQc) + " (m3/s)");
    }

    void orifice()
    {
        check(kOrificeLines, kRestartTwo);
        line(2, 0, "(2) オリフィスの計算");
        unitLine(2, 4, "HWLと放流口中心高の高低差ｈ１=" + height(m_.KanbenHeadH) + "(m)であるから､オリフィスの断面積ａ(m2)は､");
        step(2);
        const float at = y();
        std::string cTimes = "Ｃ×";
        // The orifice formula solved for the area, a = Q/(C×√(2×g×h1)). With Qc = 0.42 and h1 =
        // 2.5 the root is √49 = 7, so a = 0.42/(0.6×7) = 0.1 m2, a square with sides of about
        // 0.316 m.
        pp_.prnFormulaMulti({.x = left(), .y = at, .lead = Blanks(4) + "ａ=", .b = cTimes, .r = "２×ｇ×ｈ１",
                             .o1 = "Ｑ", .rootSize = 1, .rowOrder = 2});
        std::string cValue = KanbenR(kOrificeC, kConstMask) + "×";
        pp_.prnFormulaMulti({.x = m_.PrintPosX, .y = at, .lead = " = ", .b = cValue,
                             .r = "2×9.8×" + height(m_.KanbenHeadH), .o1 = KanbenR(m_.KanbenQc, kFlowMask),
                             .rootSize = 1, .rowOrder = 2});
        unitText(m_.PrintPosX, m_.PrintPosY, " = " + KanbenR(m_.KanbenQuadA, kOrificeAreaMask) + " (m2)");
        line(3, 4, "オリフィスの呑口断面を正方形と仮定すると、Ｂ(横)とＤ(縦)は、" + KanbenR(m_.KanbenQuadC, kHeightMask) +
                       "(m)となる。");
        step(2);
        root(left(), Blanks(4) + "Ｑ=Ｂ×Ｄ×Ｃ×", "２×ｇ×ｈ１");
        root(m_.PrintPosX,
             "= " + KanbenF(m_.KanbenQuadC, kHeightMask) + "×" + KanbenR(m_.KanbenQuadC, kHeightMask) + "×" +
                 KanbenR(kOrificeC, kConstMask) + "×",
             "2×9.8×" + heightF(m_.KanbenHeadH));
        unitLine(2, 4, "  = " + flow(m_.KanbenOrificeQ) + " (m3/s)" + " ≦ " + KanbenR(m_.KanbenQc, kFlowMask) + " (m3/s)");
    }

    // The rc line with its warning: portrait on a line of its own (printed blank when there is no
    // warning), landscape after the rc text, the whole text in light red when it warns.
    void rcWithWarning(float x, float at, const std::string& rcText, int warningBlanks, int portraitStep,
                       int landscapeStep)
    {
        // In landscape the warning shares the rc line, and one draw has one colour, so the rc text
        // turns red with it. In portrait the rc text keeps its normal colour, and the line below
        // is used up even when blank, so the layout does not depend on the warning.
        if (landscape_) {
            text(x, at, rcText + warning_, warning_.empty() ? 0 : kWarningColour);
            step(landscapeStep);
        } else {
            text(x, at, rcText);
            line(portraitStep, warningBlanks, warning_, kWarningColour);
        }
    }

    void orificeIntensity()
    {
        check(kRcLines, kRestartTwo);
        line(2, 0, "(3) 決定オリフィスよりの放流量の計算");
        step(2);
        const float at = y();
        // The rational formula solved for the intensity: rc = Q/(1/360×C×A'). With Q = 0.09, C =
        // 0.6 and A' = 1.5 it gives 0.09×360/0.9 = 36 mm/h.
        pp_.prnFormula2({.x = left(), .y = at, .lead = Blanks(4) + "ｒｃ=", .n1 = "Ｑ", .d1 = "1", .d2 = "360",
                         .dr = "×Ｃ×Ａ'"});
        pp_.prnFormula2({.x = m_.PrintPosX, .y = at, .lead = " = ", .n1 = flow(m_.KanbenOrificeQ), .d1 = "1",
                         .d2 = "360", .dr = "×" + KanbenF(kOrificeC, kConstMask) + "×" + area(m_.KanbenArea)});
        // Two separate model values: KanbenRcZFc with three decimals, then KanbenFA6 with one. The
        // second is not rounded from the first here; it is the one the volumes and the warning
        // show.
        const std::string rcText =
            " = " + KanbenF(m_.KanbenRcZFc, kRcMask) + " = " + rc1() + " (mm/h)  ";
        rcWithWarning(m_.PrintPosX, m_.PrintPosY, rcText, 4, 3, 2);
    }

    // One volume: its formula, the values substituted and the result, for the area `areaName`
    // (Ａ１ or Ａ２) with the coefficient before the minus named `coefName` and valued `coefValue`.
    void volumeOf(const std::string& name, const std::string& coefName, float coefValue, const std::string& areaName,
                  double areaValue, double volume)
    {
        step(2);
        fraction(left(), y(), Blanks(4) + name + "= (ｒｉ×" + coefName + "－", "ｒｃ", "2");
        perHour(m_.PrintPosX, "×ｆ２)" + doubling_ + "×ｔｉ×60×" + areaName + "×");
        // In hours the conversion factor follows the 1/360, in the symbolic line and again in the
        // line with values; both must carry it for the lines to match.
        if (!tiFactor_.empty()) text(m_.PrintPosX, y(), tiFactor_);
        step(2);
        // For ri = 120, f1 = 0.9, rc = 30, f2 = 0.6, ti = 30 minutes and A = 1.5 the line stands
        // for (108 - 15×0.6)×30×60×1.5/360 = 742.5 m3, or 1485 with the doubling.
        fraction(left(), y(), Blanks(4) + "　　= (" + intensityF(m_.KanbenR1) + "×" + coefF(coefValue) + " - ", rc1(),
                 "2");
        perHour(m_.PrintPosX, "×" + coefF(m_.KanbenCoefF2) + ")" + doubling_ + "×" + duration() + "×60" + "×" +
                                  area(areaValue) + "×");
        if (!tiFactor_.empty()) text(m_.PrintPosX, y(), tiFactor_);
        unitLine(2, 4, "　　= " + volumeText(volume) + " (m3)");
    }

    void volume()
    {
        // The heading stands on the new page's first line.
        check(kVolumeLines, kRestartTwo);
        line(2, 0, "(4) 洪水調節容量の算出");
        step(1);
        // V2 decides the layout: when it is zero there is a single volume named V, without
        // subheading or sum; otherwise V1, V2 and their total each get a heading.
        const bool outside = v2() != 0;
        if (outside) line(1, 4, "洪水調節容量(開発区域内)");
        volumeOf(outside ? "Ｖ１" : "Ｖ　", "ｆ１", m_.KanbenCoefF1, "Ａ１", m_.KanbenAreaInside, v1());
        if (outside) {
            check(kVolumeLines, kRestartTwo);
            line(2, 4, "洪水調節容量(開発区域外)");
            // Outside the development the runoff does not change, so f2 takes the place of f1 in
            // front of the minus as well.
            volumeOf("Ｖ２", "ｆ２", m_.KanbenCoefF2, "Ａ２", m_.KanbenAreaOutside, v2());
            check(kVolumeTotalLines, kRestartTwo);
            line(2, 4, "洪水調節容量");
            unitLine(2, 7, "Ｖ　= Ｖ１+Ｖ２ = " + volumeText(v1()) + " + " + volumeText(v2()) + " = " +
                               volumeText(m_.KanbenVolume) + " (m3)");
        }
        step(2);
        // Repeats rc below the volumes. In landscape nothing is stepped afterwards, since the
        // warning stays on this line.
        rcWithWarning(left(), y(), Blanks(7) + "ｒｃ(決定オリフィスでの放流量)= " + rc1() + " (mm/h)  ", 8, 1, 0);
    }

    void spillway()
    {
        const std::string f1 = coefF(m_.KanbenCoefF1), f2 = coefF(m_.KanbenCoefF2), r3 = intensityF(m_.KanbenR3);
        const std::string hh = heightF(m_.KanbenOverflowHh);
        check(kInflowLines, kRestartTwo);
        line(2, 0, "2. 放流施設の計算");
        line(2, 0, "ア 洪水流出量の算出");
        step(2);
        perHour(left(), Blanks(1) + "Ｑｐ=");
        // The inflow has two parts, A1 with f1 and A2 with f2, both at the 100-year intensity and
        // times 1.5. With f1 = 0.9, A1 = 1.5, f2 = 0.6, A2 = 0.75 and r3 = 160 they are 0.9 + 0.3
        // = 1.2 m3/s.
        perHour(m_.PrintPosX, "×ｆ1×ｒ3×Ａ1×1.5 + ");
        text(m_.PrintPosX, y(), "×ｆ2×ｒ3×Ａ2×1.5");
        step(2);
        perHour(left(), Blanks(5) + "=");
        perHour(m_.PrintPosX, "×" + f1 + "×" + r3 + "×" + area(m_.KanbenAreaInside) + "×1.5 + ");
        text(m_.PrintPosX, y(), "×" + f2 + "×" + r3 + "×" + area(m_.KanbenAreaOutside) + "×1.5");
        unitLine(2, 5, "=" + KanbenF(m_.KanbenRootX1, kSpillMask) + " (m3/s)");

        check(kSpillwayLines, kRestartTwo);
        line(2, 0, "イ 計画洪水吐の計算");
        step(2);
        fraction(left(), y(), Blanks(1) + "Ｑ=", "2", "15");
        root(m_.PrintPosX, "×α×ｈ２×", "２×ｇ×ｈ２");
        text(m_.PrintPosX, y(), "×(３×Ｂ０＋２×Ｂ１)");
        step(2);
        fraction(left(), y(), Blanks(1) + "　=", "2", "15");
        // h2 stands both before the root and under it. For h2 = 0.4, B0 = 2 and B1 = 3 the formula
        // stands for 2/15×0.6×0.4×√7.84×(6 + 6) = 1.075 m3/s.
        root(m_.PrintPosX, "×" + KanbenF(kOrificeC, kConstMask) + "×" + hh + "×", "２×9.8×" + hh);
        text(m_.PrintPosX, y(),
             "×(３×" + heightF(m_.KanbenSpillB0) + "＋２×" + heightF(m_.KanbenSpillB1) + ")");
        // Compared before the masks cut the values to two decimals, so 1.199 against 1.201 is
        // marked although both may print as 1.20. Equal values pass.
        const bool carries = m_.KanbenRootX2 >= m_.KanbenRootX1;
        unitLine(2, 1, "　　= " + KanbenF(m_.KanbenRootX2, kSpillMask) + " (m3/s)　" + (carries ? "≧" : "＜") + " " +
                           KanbenF(m_.KanbenRootX1, kSpillMask) + " (m3/s)  " + (carries ? "" : "(不適)"));
    }

    void spillwaySymbols()
    {
        check(kSymbolLines, kRestartTwo);
        unitLine(2, 8, "Ｑｐ:洪水流出量(m3/s)");
        line(1, 8, "ｆ１:開発後の流出係数 f1=" + coef(m_.KanbenCoefF1));
        line(1, 8, "ｒ３:1/100確率降雨強度(mm/h)　ｒ３=" + intensity(m_.KanbenR3));
        line(1, 8, " Ａ':調整池流入面積(ha)");
        unitLine(1, 8, "　Ｑ:計画放流量(m3/s)");
        line(1, 8, "　α:越流係数 α=0.6");
        line(1, 8, "ｈ２:縮流前の越流水深(m) ｈ２=" + height(m_.KanbenOverflowHh));
        line(1, 8, "Ｂ０:水通長(底幅 m) Ｂ０=" + height(m_.KanbenSpillB0));
        line(1, 8, "Ｂ１:水通長(上幅 m) Ｂ１=" + height(m_.KanbenSpillB1));
        unitLine(1, 8, "　ｇ:重力の加速度(9.8m/s**2)");
    }

    void summary()
    {
        // The summary calculates nothing: it prints again the model values used in the blocks
        // above, so a changed mask or field there has to be changed here too.
        check(kSummaryLines, kRestartTwo);
        line(2, 0, "3. 調整池の計画");
        line(2, 2, "以上の結果より、");
        unitLine(2, 4, "(1)必要調節容量 Ｖ　= " + volumeText(m_.KanbenVolume) + " (m3)");
        line(2, 4, "(2)オリフィス");
        line(2, 7, "HWLと放流口中心高の高低差(m)ｈ１=" + height(m_.KanbenHeadH) + "(m)");
        // The orifice is square, so one value serves as both width and height.
        line(1, 7, "呑口断面 Ｂ(横)=" + KanbenR(m_.KanbenQuadC, kHeightMask) + "(m)  Ｄ(縦)=" +
                       KanbenR(m_.KanbenQuadC, kHeightMask) + "(m) ");
        line(2, 4, "(3)洪水吐");
        line(2, 7, "越流水深 　　ｈ２=" + height(m_.KanbenOverflowHh) + "(m)");
        line(1, 7, "水通長(底幅) Ｂ０=" + height(m_.KanbenSpillB0) + "(m)");
        line(1, 7, "水通長(上幅) Ｂ１=" + height(m_.KanbenSpillB1) + "(m)");
    }

    PagePrinter& pp_;
    // The model that belongs to pp_, so the positions the draws leave behind are the ones read
    // here.
    Model& m_;
    bool landscape_ = false;
    // Optional pieces of text, each empty when its condition does not hold; print() fills them
    // before the first block runs.
    std::string doubling_, warning_, tiFactor_;
    float totalArea_ = 0;
};

}  // namespace

// The page object lives just for this call, so nothing carries over from one report to the next
// except what the model holds.
void PrintGuidelinePond(PagePrinter& pp) { GuidelinePondPage(pp).print(); }

}  // namespace kelvo::report
