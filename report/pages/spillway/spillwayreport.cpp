// The spillway and overflow-weir design report (see spillwayreport.h).
//
// The tools keep only their inputs and the adopted row: the report works the design out again from
// the inputs (the same inputs give the same results) and prints it.
#include "report/pages/spillway/spillwayreport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/calc/spillwaycalc.h"
#include "core/format/formatr.h"
#include "core/model/model.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"
#include "report/print/formulatext.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"

namespace kelvo::report {

namespace {

// ---- Layout (mm, lines, half-width characters) -------------------------------------------------

constexpr float kTitleMm = 5.0f;
constexpr float kSketchTextMm = 3.0f;   // the drain tower's texts
constexpr float kSideLabelGapMm = 0.3f;  // the side length's label below its dimension's end lines
constexpr float kTopCentre = 7;
constexpr float kDimensionMm = 3.0f;    // the drain tower's dimension labels, at the page's text size
constexpr float kWeirLoDropMm = 2.2f;   // the weir's Lo result below its line
constexpr int kRestartLine = -2;        // a reserved block's first "+2" lands on line 0
constexpr int kFigureRestartLine = -1;  // the adopted section's "+2" lands on line 1, the figure's anchor on 0
constexpr int kFigureLines = 10;        // the adopted section's lines with the H-L figure beside them
constexpr int kSectionLines = 5;        // the adopted section's lines without the figure
constexpr int kWeirFirstBlock = 18;     // the weir's conditions
constexpr int kTowerFirstBlock = 15;    // the drain tower's sketch with its captions
constexpr int kTableMarginLines = 4;    // a table block leaves this many lines below it
constexpr int kSentenceIndent = 9;      // a sentence's second line stands 2 × 9 mm in
constexpr float kTableFontMm = 4.0f;
constexpr float kTableLeadMm = 18.0f;   // the first table block's offset from the left edge
constexpr float kTableGapMm = 10.0f;    // between blocks side by side
// The section view's top line EL above the water line HWL (mm, y downward): 12 mm, 4 mm above the
// design flood line, so that the EL label (under its line) stays clear of the HHWL line and label.
constexpr float kTowerTopY = -12.0f;
// The water levels' labels at the page's least text size, their foot this far under their line
// (the mark's own label is smaller), so that their letters stand clear below the line.
constexpr float kLevelLabelMm = 3.0f;
constexpr float kLevelLabelDropMm = 3.2f;
constexpr float kHwlMarkDxMm = 23.0f;  // HWL's mark left of the tower's wall
constexpr int kRightOfLine = 2;  // the depth dimensions' labels, clear of the plan view on their left
constexpr int kBlack = 0, kLightRed = 12;
constexpr int kDotted = 2;

// ---- H-L figure (twips from its origin) --------------------------------------------------------

// The origin's x from the left edge: 105 mm, so that the longest line beside the figure (the drain
// tower's width with its side length) keeps clear of the depth labels, and the width axis' end
// (52.9 mm further) stays inside the 160 mm of portrait paper.
constexpr float kFigureLeftMm = 105.0f;
constexpr float kAxisX = 500, kAxisTop = 100, kAxisBottom = 1500, kAxisRight = 3000;
constexpr float kLabelPitchL = 400, kLabelPitchH = 140;
constexpr int kLabelsL = 7, kLabelsH = 11;
constexpr float kTickL = 100, kTickH = 100;
constexpr float kDeepestDrawnM = 10;  // a segment from a point deeper than this is left out
constexpr float kFigureTextMm = 4.0f;
// The figure's captions and labels at the page's text size: the depth axis' captions stand 200 twips
// (3.5 mm) apart, its divisions 140 twips (2.5 mm), so every second division is labelled, which
// keeps its labels 5 mm apart, clear of each other.
constexpr float kFigureCaptionMm = 3.0f, kFigureLabelMm = 3.0f;
constexpr int kDepthLabelEvery = 2;

struct ScaleStep {
    float twipsPerMetre, step;
};
constexpr std::array<ScaleStep, 6> kScalesL{{{400, 1}, {200, 2}, {133.333f, 3}, {80, 5}, {40, 10}, {20, 20}}};
constexpr std::array<ScaleStep, 5> kScalesH{{{1400, 0.1f}, {280, 0.5f}, {140, 1}, {70, 2}, {28, 5}}};

template <std::size_t N>
ScaleStep FittingScale(const std::array<ScaleStep, N>& scales, float value, float axisTwips)
{
    if (value >= 0)
        for (const ScaleStep& s : scales)
            if (value * s.twipsPerMetre <= axisTwips) return s;
    return scales.back();
}

std::string F(double x, const char* mask) { return VbFormat(x, mask); }
std::string F(float x, const char* mask) { return VbFormat(x, mask); }

// ---- The report --------------------------------------------------------------------------------

class SpillwayReport {
public:
    explicit SpillwayReport(PagePrinter& pp) : pp_(pp), m_(pp.model()) {}

    void print()
    {
        m_.PrintLineNo = 0;
        weir_ = m_.PrintJobKind == kPrintJobOverflowWeir;
        tower_ = !weir_ && m_.SpillwayType == kSpillwayDrainTower;
        const SpillFormula law = weir_ ? SpillFormula::Weir : SpillFormula::Spillway;
        d_ = SpillwayDesignOf(m_, law);
        coefficient_ = SpillCoefficientOf(m_, law);
        if (!d_.done()) {
            line(Blanks(4) + std::string(Refusal(d_.refusal)));
            pp_.prnPageNo(1);
            return;
        }
        p_ = m_.SpillCurvePoint >= 1 && m_.SpillCurvePoint <= kSpillCandidates ? m_.SpillCurvePoint : d_.adopted;
        const float el = m_.SpillTopLevel, hwl = m_.SpillCrestLevel;
        // Ha, Sa and HHWL to four decimals, half upwards
        ha_ = static_cast<float>(Round5(static_cast<double>(d_.H(p_)), 10000));
        sa_ = static_cast<float>(Round5(static_cast<double>(el) - hwl - ha_, 10000));
        hhwl_ = SpillFloodLevel(hwl, d_.H(p_));
        exponent_ = ExponentText(m_.SpillRainN, m_.SpillRainM);
        sign_ = m_.SpillRainB < 0 ? "-" : "+";
        const std::string bMask = m_.FormulaBFormat.empty() ? "####0.000" : m_.FormulaBFormat;
        b_ = VbFormat(std::fabs(m_.SpillRainB), bMask);
        aText_ = F(m_.SpillRainA, "#####0.000");
        tText_ = F(m_.SpillArrivalTime, "##0");

        pp_.prnText({.x = m_.PrintLeftMm, .y = y(), .text = Title(), .height = kTitleMm});
        designFlood();
        crest();
        table();
        pp_.prnPageNo(1);
    }

private:
    static std::string_view Refusal(SpillRefusal r)
    {
        switch (r) {
        case SpillRefusal::NoDepth: return kSpillwayNoDepth;
        case SpillRefusal::NegativeBracket: return kSpillwayNegativeBracket;
        case SpillRefusal::NoRealValue: return kSpillwayNoRealValue;
        default: return kSpillwayNoInputs;
        }
    }
    std::string Title() const
    {
        if (weir_) return "越流堰の幅及び水深の設計";
        return tower_ ? "排水塔形式による洪水吐きおよび非越流部天端高の設計" : "洪水吐きおよび非越流部天端高の設計";
    }

    float y() const { return pp_.lineY(); }
    void line(const std::string& s, int colour = kBlack)
    {
        pp_.prnText({.x = m_.PrintLeftMm, .y = y(), .text = s, .colour = colour});
    }
    void next(int k, const std::string& s)
    {
        m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + k);
        line(s);
    }
    void advance(int k) { m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + k); }
    void block(int lines) { pp_.pageCheck(lines, kRestartLine); }
    bool rainFactor() const { return m_.SpillRainFactor > 1.0f; }
    bool kinki() const { return m_.SpillFormulaForm == kFormulaFormKinki; }
    std::string period() const { return F(static_cast<double>(m_.SpillReturnPeriod), "##0"); }

    // ---- Section 1: the design flood discharge --------------------------------------------------

    void designFlood()
    {
        next(3, Blanks(2) + "１．設計洪水流量");
        next(2, Blanks(4) + "(1)流域等条件");
        next(2, Blanks(7) + "①流域面積     A= " + F(m_.SpillBasinArea, "##0.000") + " (ha)");
        next(2, Blanks(7) + "②流出係数     f= " + F(m_.SpillRunoffCoef, "##0.000"));
        next(2, Blanks(7) + "③洪水到達時間 T= " + tText_ + " (分)");
        next(2, Blanks(7) + "④降雨強度式" + "(年超過確率 1/" + period() + ")");
        advance(2);
        formulaSymbolic();
        if (kinki()) advance(1);
        next(2, Blanks(4) + "(2)設計洪水流量");
        const bool twoHundred = rainFactor() && m_.SpillReturnPeriod == 100;
        if (rainFactor()) {
            advance(2);
            const std::string factor = F(m_.SpillRainFactor, "0.0");
            pp_.prnWrapped(twoHundred ? Blanks(7) +
                                            "1/200の降雨強度式が得られていなかったので、年超過確率1/100の降雨強度を次式により求め、その値を" +
                                            factor + "倍にして1/200の降雨強度とする。"
                                      : Blanks(7) + "年超過確率1/" + period() + "の降雨強度を次式により求め、その値を" +
                                            factor + "倍にして降雨強度とする。",
                           7);
        }
        advance(2);
        formulaWithT();
        if (kinki()) advance(1);
        block(8);
        next(2, twoHundred ? Blanks(7) + "年超過確率1/200流量Qは、合理式により、"
                           : Blanks(7) + "年超過確率1/" + period() + "流量Qは、合理式により、");
        advance(2);
        pp_.prnFormula({.x = m_.PrintLeftMm, .y = y(), .lead = Blanks(9) + "Q =", .numerator = "1", .denominator = "360"});
        pp_.prnFormula({.x = m_.PrintPosX, .y = y(), .lead = "×f×r×A =", .numerator = "1", .denominator = "360"});
        pp_.prnUnitText({.x = m_.PrintPosX, .y = y(),
                         .text = "×" + F(m_.SpillRunoffCoef, "0.000") + "×" + F(d_.intensityDesign, "#####0.000") +
                                 "×" + F(m_.SpillBasinArea, "##0.000") + " = " + F(d_.q, "###0.000") + "(m3/s)"});
        if (m_.SpillQFactor > 1.0f) {
            const std::string factor = F(m_.SpillQFactor, "0.00");
            next(2, Blanks(7) + "よって、設計洪水流量Qは、恒久施設基準により、Qの" + factor + "倍すると、");
            advance(2);
            pp_.prnUnitText({.x = m_.PrintLeftMm, .y = y(),
                             .text = Blanks(9) + "Q = " + factor + "×Q = " + factor + "×" + F(d_.q, "###0.000") +
                                     " = " + F(d_.designQ, "###0.000") + "(m3/s)となる。"});
        }
        // Section 2's heading goes with its first block: the weir's conditions (18 lines) or the
        // drain tower's sketch (15 lines) after it, 9 lines otherwise.
        block(weir_ ? 2 + kWeirFirstBlock : tower_ ? 2 + kTowerFirstBlock : 9);
        advance(2);
    }

    // r = a / (t^n + b) and its numbers, on one line.
    void formulaSymbolic()
    {
        const float yl = y();
        const std::string lead = Blanks(10) + "r = ";
        switch (m_.SpillFormulaForm) {
        case kFormulaFormNagano:
            pp_.prnFormula({.x = m_.PrintLeftMm, .y = yl, .lead = lead, .numerator = "a", .denominator = "(t + b)^^n"});
            pp_.prnFormula({.x = m_.PrintPosX, .y = yl, .lead = " = ", .numerator = aText_,
                            .denominator = RaisedText("(t" + sign_ + b_ + ")", exponent_) + " "});
            break;
        case kFormulaFormKinki: {
            std::string open = "(";
            pp_.prnFormulaMulti({.x = m_.PrintLeftMm, .y = yl, .lead = lead, .b = open, .r = "t", .a = "+ b)^^n",
                                 .o1 = "a", .rootSize = 1, .rowOrder = 2});
            m_.PrintPosY = yl;
            std::string open2 = "(";
            pp_.prnFormulaMulti({.x = m_.PrintPosX, .y = m_.PrintPosY, .lead = " = ", .b = open2, .r = "t",
                                 .a = RaisedText(sign_ + b_ + ")", exponent_) + " ", .o1 = aText_, .rootSize = 1, .rowOrder = 2});
            break;
        }
        default:
            pp_.prnFormula({.x = m_.PrintLeftMm, .y = yl, .lead = lead, .numerator = "a", .denominator = "t^^n  +  b"});
            pp_.prnFormula({.x = m_.PrintPosX, .y = yl, .lead = " = ", .numerator = aText_,
                            .denominator = RaisedText("t", exponent_) + " " + sign_ + b_});
            break;
        }
    }

    // r = a / (T^n + b) with T put in, then " = r(mm/hr)" and the factor.
    void formulaWithT()
    {
        const float yl = y();
        const std::string lead = Blanks(7) + "r =";
        switch (m_.SpillFormulaForm) {
        case kFormulaFormNagano:
            pp_.prnFormula({.x = m_.PrintLeftMm, .y = yl, .lead = lead, .numerator = aText_,
                            .denominator = RaisedText("(" + tText_ + sign_ + b_ + ")", exponent_) + " "});
            m_.PrintPosY = yl;
            break;
        case kFormulaFormKinki: {
            std::string open = "(";
            pp_.prnFormulaMulti({.x = m_.PrintLeftMm, .y = yl, .lead = lead, .b = open, .r = tText_,
                                 .a = RaisedText(sign_ + b_ + ")", exponent_) + " ", .o1 = aText_, .rootSize = 1, .rowOrder = 2});
            break;
        }
        default:
            pp_.prnFormula({.x = m_.PrintLeftMm, .y = yl, .lead = lead, .numerator = aText_,
                            .denominator = RaisedText(tText_, exponent_) + "  " + sign_ + b_});
            m_.PrintPosY = yl;
            break;
        }
        std::string text = " = " + F(d_.intensity, "#####0.000") + "(mm/hr)";
        if (rainFactor())
            text += "､(" + F(d_.intensity, "#####0.000") + "×" + F(m_.SpillRainFactor, "0.0") + ")" + " =" +
                    F(d_.intensityDesign, "#####0.000") + "(mm/hr)";
        pp_.prnText({.x = m_.PrintPosX, .y = m_.PrintPosY, .text = text});
    }

    // ---- Section 2: the crest height, or the weir's width and depth --------------------------------

    void crest()
    {
        line(Blanks(2) + (weir_    ? "２．越流堰の幅と水深"
                          : tower_ ? "２．排水塔形式による洪水吐き及び非越流部天端高"
                                   : "２．洪水吐き及び非越流部天端高"));
        if (tower_) {
            block(kTowerFirstBlock);
            next(2, Blanks(15) + "(平面図)" + Blanks(25) + "(断面図)");
            advance(1);
            towerSketch();
            advance(12);
        }
        block(weir_ ? kWeirFirstBlock : 9);
        next(2, Blanks(4) + "(1)条件");
        next(2, Blanks(7) + (weir_ ? "①越流の基本式" : "①自由越流の基本式"));
        if (weir_) {
            weirFormulas();
        } else {
            advance(2);
            pp_.prnFormula({.x = m_.PrintLeftMm, .y = y(), .lead = Blanks(10) + "H = (", .numerator = "Q",
                            .denominator = "C×L"});
            pp_.prnUnitText({.x = m_.PrintPosX, .y = y(), .text = ")^^2/3 "});
        }
        block(5);
        next(2, Blanks(13) + "H:越流頂を基準面とした接近流速を含む全水頭(m) ");
        next(1, Blanks(13) + (tower_ ? "L:越流幅(m)=一辺長×４" : "L:越流幅(m) "));
        advance(1);
        pp_.prnUnitText({.x = m_.PrintLeftMm, .y = y(), .text = Blanks(13) + "Q:設計洪水流量(m3/s)"});
        next(1, weir_ ? Blanks(12) + "μ:完全越流係数 (矩形断面)μ=" + FormatR(coefficient_, "0.000")
                      : Blanks(13) + "C:流量係数 C=" + FormatR(coefficient_, "0.000"));

        block(8);
        next(2, Blanks(7) + "②基本条件");
        const std::string hwl = F(m_.SpillCrestLevel, "##0.0000"), el = F(m_.SpillTopLevel, "##0.0000");
        const std::string s = F(m_.SpillFreeboard, "##0.0000");
        next(2, weir_ ? Blanks(9) + "○越流堰の敷高 HWL= " + hwl + "(m)" : Blanks(9) + "○洪水吐きの越流部の敷高 HWL= " + hwl + " (m)");
        next(2, Blanks(9) + (weir_ ? "○非越流部の天端高 EL= " : "○非越流部の天端標高 EL= ") + el + " (m)");
        next(2, Blanks(9) + "○余裕高 S= " + s + " (m)");

        block(weir_ ? 9 : 8);
        next(2, Blanks(7) + (tower_ ? "③H-L曲線の越流幅L(m)と越流水深H(m)" : "③H-L曲線の変曲点の越流幅Lo(m)と越流水深Ho(m)"));
        const bool figure = d_.requiredWidth != 0;
        if (figure)
            inflection(el, hwl, s);
        else
        {
            advance(2);
            line(Blanks(9) + "余裕高S(m)がすべてのケースで負の値となり不適。断面は最初の数値を表示。", kLightRed);
        }

        // The adopted section, with the figure beside its lines when there is one.
        pp_.pageCheck(figure ? kFigureLines : kSectionLines, kFigureRestartLine);
        advance(2);
        const int anchor = m_.PrintLineNo - 1;
        std::string width = Blanks(11) + "○越流幅　 L = " + F(d_.L(p_), "##0.000") + " (m)";
        if (tower_) width += " {一辺長=" + F(d_.L(p_) / 4, "##0.000") + " (m)}";
        line(width);
        next(1, Blanks(11) + "○越流水深 H = " + F(ha_, "##0.000") + " (m)");
        if (!tower_) next(1, Blanks(11) + "○余裕高　 S = " + F(sa_, "##0.000") + " (m)");
        next(1, Blanks(11) + "○設計洪水位 HHWL = " + F(hhwl_, "##0.000") + " (m)");
        if (figure) DrawHLCurve(pp_, d_, p_, anchor);
        advance(tower_ ? 5 : 4);
    }

    void weirFormulas()
    {
        pp_.printWrappedLine("本設計は、２槽式調節池などの設計条件である越流堰の幅を求めることが目的であることから、"
                             "台形堰公式(本間公式)における完全越流時の式を使用する｡越流堰は矩形断面とする｡",
                             9, 9);
        advance(2);
        pp_.prnFormulaFit({.x = m_.PrintLeftMm, .y = y(), .lead = Blanks(11) + "Q=μ×L×H×", .upper = "2×g×H", .rootForm = 1});
        next(2, Blanks(9) + "越流幅 Lを求める式に変形すると､次式となる｡");
        advance(1);
        std::string piece = "μ×H×";
        pp_.prnFormulaMulti({.x = m_.PrintLeftMm, .y = y(), .lead = Blanks(11) + "L =", .b = piece, .r = "2×g×H",
                             .o1 = "Q", .rootSize = 1, .rowOrder = 2});
        advance(1);
    }

    void inflection(const std::string& el, const std::string& hwl, const std::string& s)
    {
        if (tower_) {
            advance(2);
            pp_.prnWrapped(Blanks(9) + "次のH-L曲線及び表から、次の断面に決定した。", 9);
            return;
        }
        const std::string ho = F(d_.ho, "##0.000"), qd = F(d_.designQ, "###0.000");
        const std::string lo = " = " + F(d_.requiredWidth, "##0.000") + "(m)";
        advance(2);
        // One line when the sentence fits; else it is broken after Ho's formula, so that neither
        // formula is parted from its value.
        const std::string hoFormula = Blanks(9) + "Ho=EL-HWL-S=" + el + "-" + hwl + "-" + s + "=" + ho + "(m)";
        const std::string qClause = "および､１で求めたQ=" + qd + "を基本式に代入すると、";
        if (pp_.fitsWrappedLine(hoFormula + " " + qClause)) {
            pp_.prnWrapped(hoFormula + " " + qClause, kSentenceIndent);
        } else {
            pp_.prnWrapped(hoFormula, kSentenceIndent);
            advance(1);
            pp_.prnText({.x = m_.PrintLeftMm + 2 * static_cast<float>(kSentenceIndent), .y = y(), .text = qClause});
        }
        advance(2);
        if (weir_) {
            std::string piece = "μ×H×";
            pp_.prnFormulaMulti({.x = m_.PrintLeftMm, .y = y(), .lead = Blanks(9) + "Lo =", .b = piece, .r = "2×g×H",
                                 .o1 = "Q", .rootSize = 1, .rowOrder = 2});
            std::string numbers = F(coefficient_, "0.000") + "×" + ho + "×";
            pp_.prnFormulaMulti({.x = m_.PrintPosX, .y = m_.PrintPosY, .lead = " =", .b = numbers, .r = "19.6×" + ho,
                                 .o1 = qd, .rootSize = 1, .rowOrder = 2});
            pp_.prnText({.x = m_.PrintPosX, .y = y() + kWeirLoDropMm, .text = lo});
            block(9);
            advance(3);
        } else {
            pp_.prnFormula({.x = m_.PrintLeftMm, .y = y(), .lead = Blanks(9) + "Lo =", .numerator = "Q",
                            .denominator = "Ho^^1.5 ×C"});
            pp_.prnFormula({.x = m_.PrintPosX, .y = y(), .lead = " = ", .numerator = qd,
                            .denominator = ho + "^^1.5 × " + F(coefficient_, "0.000")});
            pp_.prnText({.x = m_.PrintPosX, .y = y(), .text = lo});
            block(9);
            advance(2);
        }
        line(Blanks(9) + "このLo、Hoは、下図のH-L曲線の変曲点に位置し、水理的に有利な断面である。");
        advance(1);
        pp_.prnWrapped(Blanks(9) + "ここでは、この変曲点付近で、かつできるだけHを小さくすることを念頭に次の断面に決定した。", 9);
    }

    // The drain tower in plan and section (fixed size, not to scale), anchored at the current line.
    void towerSketch()
    {
        const float base = LineTopMm(m_, m_.PrintLineNo);
        const float px = m_.PrintLeftMm + 20, py = base + 10;  // plan view
        const float qx = m_.PrintLeftMm + 90, qy = base + 15;  // section view
        const float thin = m_.ThinLineWidth;
        const auto ln = [&](float ox, float oy, float x1, float y1, float x2, float y2) {
            pp_.prnLine({.x1 = ox + x1, .y1 = oy + y1, .x2 = ox + x2, .y2 = oy + y2, .width = thin});
        };
        const auto box = [&](float ox, float oy, float x1, float y1, float x2, float y2) {
            pp_.prnBox({.x1 = ox + x1, .y1 = oy + y1, .x2 = ox + x2, .y2 = oy + y2, .width = thin});
        };
        // An arrow from (x1, y1) to its tip (x2, y2), its head `back` mm long and 1 mm to each side.
        const auto arrow = [&](float ox, float oy, float x1, float y1, float x2, float y2, float back) {
            ln(ox, oy, x1, y1, x2, y2);
            const float dx = x2 > x1 ? -back : x2 < x1 ? back : 0, dy = y2 > y1 ? -back : y2 < y1 ? back : 0;
            const float sx = dx == 0 ? 1 : 0, sy = dy == 0 ? 1 : 0;
            ln(ox, oy, x2, y2, x2 + dx + sx, y2 + dy + sy);
            ln(ox, oy, x2, y2, x2 + dx - sx, y2 + dy - sy);
        };
        const std::string side = "一辺長=" + F(d_.L(p_) / 4, "##0.0") + "(m)";
        const auto sideDimension = [&](float ox, float oy) {
            ln(ox, oy, 5, 37, 5, 41);
            ln(ox, oy, 25, 37, 25, 41);
            // the label centred under the dimension, below its end lines, clear of the drawing above
            // it (the symbol's own placement centres a 2 mm label only)
            pp_.prnDimension({.mode = 1, .x1 = ox + 5, .y1 = oy + 39, .x2 = ox + 25, .y2 = oy + 39, .label = "",
                              .labelSide = 1, .labelHeight = kDimensionMm});
            pp_.prnText({.x = ox + 15, .y = oy + 41 + kSideLabelGapMm, .text = side, .anchor = kTopCentre,
                         .height = kDimensionMm});
        };
        // plan
        box(px, py, 0, 0, 30, 30);
        box(px, py, 5, 5, 25, 25);
        arrow(px, py, 15, -3, 15, 10, 2);
        arrow(px, py, 15, 35, 15, 20, 2);
        arrow(px, py, -5, 15, 10, 15, 2);
        arrow(px, py, 35, 15, 20, 15, 2);
        sideDimension(px, py);
        // section
        box(qx, qy, 0, 0, 30, 35);
        box(qx, qy, 5, 3, 25, 30);
        box(qx, qy, 4, 0, 26, 3);
        box(qx, qy, 0, 20, 5, 22);
        arrow(qx, qy, -2, 21, 8, 21, 1);
        box(qx, qy, 25, 15, 50, 25);
        arrow(qx, qy, 40, 23, 55, 23, 1);
        ln(qx, qy, -30, 0, 35, 0);
        // a water level's mark with its label beside it, at the page's least text size
        const auto level = [&](float x, float y, const std::string& label) {
            pp_.prnWaterLevelMark(x, y, "");
            const float markWidth = 20 * m_.PrintScaleX * m_.MmPerTwip;
            pp_.prnText({.x = x + markWidth, .y = y + kLevelLabelDropMm, .text = label, .height = kLevelLabelMm});
        };
        // HWL's label stands beside the tower's wall: its mark starts further left to keep it clear
        level(qx - kHwlMarkDxMm, qy, "HWL=" + F(m_.SpillCrestLevel, "##0.000"));
        ln(qx, qy, 35, 0, 55, kTowerTopY);
        ln(qx, qy, 55, kTowerTopY, 63, kTowerTopY);
        pp_.prnHatchMark(qx + 59, qy + kTowerTopY);
        ln(qx, qy, -30, kTowerTopY, 50, kTowerTopY);
        level(qx - 10, qy + kTowerTopY, "堤防高(非越流天端高) EL=" + F(m_.SpillTopLevel, "##0.000"));
        ln(qx, qy, -30, -8, 48, -8);
        level(qx - 20, qy - 8, "HHWL=" + F(hhwl_, "##0.000"));
        pp_.prnDimension({.mode = 2, .x1 = qx - 30, .y1 = qy + kTowerTopY, .x2 = qx - 30, .y2 = qy - 8,
                          .label = F(sa_, "##0.000") + "(m)", .labelSide = kRightOfLine, .labelHeight = kDimensionMm});
        pp_.prnDimension({.mode = 2, .x1 = qx - 30, .y1 = qy - 8, .x2 = qx - 30, .y2 = qy,
                          .label = F(ha_, "##0.000") + "(m)", .labelSide = kRightOfLine, .labelHeight = kDimensionMm});
        pp_.prnText({.x = qx + 8, .y = qy + 10, .text = "(排水塔)", .height = kSketchTextMm});
        pp_.prnText({.x = qx + 40, .y = qy + 23, .text = "放流管", .height = kSketchTextMm});
        pp_.prnText({.x = qx - 10, .y = qy + 23, .text = "ｵﾘﾌｨｽ", .height = kSketchTextMm});
        sideDimension(qx, qy);
    }

    // ---- The H-L table in blocks ---------------------------------------------------------------------

    void heading()
    {
        ClearTableBuffer(m_);
        m_.PageText(1, 1) = "越流幅L(m)";
        m_.PageText(1, 2) = "越流水深H(m)";
        m_.PageText(1, 3) = "余裕高S(m)";
        m_.PageText(1, 4) = "設計洪水位(m)";
    }

    void table()
    {
        pp_.pageCheck(kSectionLines, 0);
        heading();
        int k = 0, rows = 0, across = 1;
        m_.TableFontSize = kTableFontMm;
        const float hwl = m_.SpillCrestLevel;
        for (int i = d_.rowFirst; i <= d_.rowLast; ++i) {
            ++rows;
            const std::string mark = i == p_ ? "%U" : "";
            m_.PageText(rows + 1, 1) = mark + FormatR(d_.L(i), "##0.0");
            m_.PageText(rows + 1, 2) = mark + FormatR(d_.H(i), "##0.000");
            m_.PageText(rows + 1, 3) = mark + FormatR(d_.freeboard(i), "##0.000");
            m_.PageText(rows + 1, 4) = mark + FormatR(hwl + d_.H(i), "###0.000");  // summed in single precision
            if (rows + m_.PrintLineNo + kTableMarginLines < m_.LinesPerPage && i != d_.rowLast) continue;
            ++k;
            const float pitch = m_.TableRightMm - m_.TableLeftMm + kTableGapMm;
            if (k == 2) across = std::max(1, static_cast<int>(Int(m_.PrintWidthMm / pitch + 0.1f)));
            m_.TableRuleCount = 2;
            m_.TableRuleRows(1) = 1;
            m_.TableRuleRows(2) = static_cast<int16_t>(rows);
            if (across < k) {
                k = 1;
                pp_.breakPage(0);
            }
            const float offset = static_cast<float>(RoundHalfEven(pitch * static_cast<float>(k - 1) + kTableLeadMm));
            float h = m_.TableFontSize;
            const int top = m_.PrintLineNo;
            PrintTableBuffer(pp_, m_.PrintLeftMm + offset, 0, 0, h, 0, kRowsFromHeight);
            rows = 0;
            // A block beside this one stands on the same lines; after the last one across, the next
            // page starts at its top.
            m_.PrintLineNo = static_cast<int16_t>(k > 1 && k % across == 0 ? 0 : top);
            heading();
        }
    }

    PagePrinter& pp_;
    Model& m_;
    SpillwayDesign d_;
    float coefficient_ = 0;  // the C or μ of the law printed
    bool weir_ = false, tower_ = false;
    int p_ = 1;
    float ha_ = 0, sa_ = 0, hhwl_ = 0;
    std::string exponent_, sign_, b_, aText_, tText_;
};

}  // namespace

HLCurveScale HLCurveScaleFor(float widestL, float deepestH)
{
    const ScaleStep l = FittingScale(kScalesL, widestL, kAxisRight - kAxisX);
    const ScaleStep h = FittingScale(kScalesH, deepestH, kAxisBottom - kAxisTop);
    return {l.twipsPerMetre, l.step, h.twipsPerMetre, h.step};
}

void DrawHLCurve(PagePrinter& pp, const SpillwayDesign& d, int adopted, int anchorLine)
{
    Model& m = pp.model();
    const float ox = m.PrintLeftMm + kFigureLeftMm, oy = LineTopMm(m, anchorLine);
    const float t = m.MmPerTwip, thin = m.ThinLineWidth;
    const auto X = [&](float x) { return ox + x * t; };
    const auto Y = [&](float y) { return oy + y * t; };
    const auto line = [&](float x1, float y1, float x2, float y2, int style, int colour) {
        pp.prnLine({.x1 = X(x1), .y1 = Y(y1), .x2 = X(x2), .y2 = Y(y2), .width = thin, .style = style, .colour = colour});
    };
    const auto text = [&](float x, float y, const std::string& s, float height) {
        pp.prnText({.x = X(x), .y = Y(y), .text = s, .height = height});
    };
    // The scales fit the printed rows, the inflection point and the adopted row (which the tool's
    // user may have chosen outside the printed rows).
    float widest = d.L(d.rowFirst), deepest = d.H(d.rowFirst);
    for (int i = d.rowFirst; i <= d.rowLast; ++i) {
        if (d.L(i) > widest) widest = d.L(i);
        if (d.H(i) > deepest) deepest = d.H(i);
    }
    widest = std::max({widest, d.requiredWidth, d.L(adopted)});
    deepest = std::max({deepest, d.ho, d.H(adopted)});
    const HLCurveScale k = HLCurveScaleFor(widest, deepest);
    const auto px = [&](float l) { return kAxisX + k.twipsPerMetreL * l; };
    const auto py = [&](float h) { return kAxisBottom - k.twipsPerMetreH * h; };

    // legend: the inflection markers' dotted key, then the inflection point's width
    line(500, -80, 900, -80, kDotted, kLightRed);
    text(950, 50, "変曲点 L=" + F(d.requiredWidth, "##0.000") + "(m)", kFigureTextMm);
    // axes and captions
    line(kAxisX, kAxisTop, kAxisX, kAxisBottom, 0, kBlack);
    line(kAxisRight, kAxisBottom, kAxisX, kAxisBottom, 0, kBlack);
    text(1300, 2100, "越流幅L(m)", kFigureTextMm);
    text(-400, 800, "越流", kFigureCaptionMm);
    text(-400, 1000, "水深", kFigureCaptionMm);
    text(-400, 1200, "H(m)", kFigureCaptionMm);
    // divisions
    for (int j = 0; j < kLabelsL; ++j) {
        const float x = kAxisX + kLabelPitchL * static_cast<float>(j);
        line(x, kAxisBottom, x, kAxisBottom + kTickL, 0, kBlack);
        text(x - 50, 1800, NumText(static_cast<float>(j) * k.labelStepL), kFigureLabelMm);
    }
    for (int j = 0; j < kLabelsH; ++j) {
        const float y = kAxisBottom - kLabelPitchH * static_cast<float>(j);
        line(kAxisX, y, kAxisX - kTickH, y, 0, kBlack);
        if (j % kDepthLabelEvery == 0) text(50, y + 80, FormatR(static_cast<float>(j) * k.labelStepH, "#0.0"), kFigureLabelMm);
    }
    // The curve from row 1: no segment from a point deeper than 10 m; a segment running above the
    // depth axis is cut at its top.
    for (int i = 2; i <= d.rowLast; ++i) {
        if (d.H(i - 1) > kDeepestDrawnM) continue;
        float x1 = px(d.L(i - 1)), y1 = py(d.H(i - 1));
        float x2 = px(d.L(i)), y2 = py(d.H(i));
        if (y1 < kAxisTop && y2 < kAxisTop) continue;
        if (y1 < kAxisTop) {
            x1 = x1 + (x2 - x1) * (kAxisTop - y1) / (y2 - y1);
            y1 = kAxisTop;
        } else if (y2 < kAxisTop) {
            x2 = x2 + (x1 - x2) * (kAxisTop - y2) / (y1 - y2);
            y2 = kAxisTop;
        }
        if (x1 != x2 || y1 != y2) line(x1, y1, x2, y2, 0, kBlack);
    }
    // the inflection point, dotted
    const float lx = px(d.requiredWidth), hy = py(d.ho);
    line(lx, hy, lx, kAxisBottom, kDotted, kLightRed);
    if (X(lx) <= X(kAxisRight)) line(lx, hy, kAxisX, hy, kDotted, kLightRed);
    // the adopted row
    const float ax = px(d.L(adopted)), ay = py(d.H(adopted));
    line(ax, ay, ax, kAxisBottom, 0, kBlack);
    line(ax, ay, kAxisX, ay, 0, kBlack);
}

void PrintSpillwayDesign(PagePrinter& pp) { SpillwayReport(pp).print(); }

}  // namespace kelvo::report
