// The rainfall conditions and the given inflow table of the calculation conditions (see
// rainconditions.h).
#include "report/pages/main/rainconditions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>

#include "core/calc/hyetograph.h"
#include "core/format/formatr.h"
#include "core/vb/vbformat.h"
#include "report/pages/main/conditionstext.h"
#include "report/pages/main/runoffformula.h"
#include "report/print/formulatext.h"
#include "report/print/pagetable.h"
#include "report/print/printdispatch.h"

namespace kelvo::report {

using namespace conditions;

namespace {

constexpr double kDayMinutes = 1440;
constexpr int kBlockOneFormula = 15, kBlockTwoFormulas = 23;  // lines reserved before the section
constexpr int kBlockAfterFormula = 6, kBlockAfterRains = 4;
constexpr int kPortraitFormulaIndent = 26;  // blanks before a formula under its range line
constexpr float kRationalFractionMm = 3.5f;
constexpr int kFormulas = 3;  // formula 1, formula 2, and the adopted (or synthesized) formula 3

// Waveform names by HyetoShape (1..12; the others have none).
std::string WaveformName(int shape)
{
    switch (shape) {
    case kHyetoShapeFront: return "前方集中型";
    case kHyetoShapeCentral: return "中央集中型";
    case kHyetoShapeBack: return "後方集中型";
    case kHyetoShapeIshiguro: return "石黒型";
    case kHyetoShapeRecorded: return "実績降雨";
    case kHyetoShapeCentralLeft: return "中央集中型（次点ピークは左側）";
    default: return "";
    }
}

// One intensity formula: a, b, n, m.
using Coefficients = IntensityCoefficients;

Coefficients FormulaOf(const Model& m, int i)
{
    const int st = m.CurStage, p = m.CurPond;
    switch (i) {
    case 1: return {m.FormulaA1.get(st, p), m.FormulaB1.get(st, p), m.FormulaN1.get(st, p), m.FormulaM1.get(st, p)};
    case 2: return {m.FormulaA2.get(st, p), m.FormulaB2.get(st, p), m.FormulaN2.get(st, p), m.FormulaM2.get(st, p)};
    default:
        return {m.FormulaAAdopted.get(st, p), m.FormulaBAdopted.get(st, p), m.FormulaNSynth.get(st, p),
                m.FormulaMSynth.get(st, p)};
    }
}

// An intensity formula's line with its fraction: the numerator's line and the denominator's under it.
constexpr int kFormulaLines = 2;

// How ①..③ show the ponds: the current pond alone, or a listing of the network's ponds.
class RainSection {
public:
    RainSection(PagePrinter& pp, const PageProcedures& pages) : pp_(pp), m_(pp.model()), pages_(pages) {}

    // A line of the section on the current text line; where the page has no room for `lines`
    // text lines from it (a network's listing of many ponds runs long), on the first line of the
    // next page.
    void keepOnPage(int lines = 1)
    {
        if (m_.PrintLineNo + lines - 1 > m_.LinesPerPage) pp_.breakPage(1);
    }
    void textLine(const std::string& text)
    {
        keepOnPage();
        Line(pp_, text);
    }

    void print()
    {
        const int st = m_.CurStage, p = m_.CurPond;
        reserveBlock();
        const bool noBasin = m_.AreaTotal.get(st, p) == 0;
        if (noBasin && m_.RainDiffersFlag == 1) {
            m_.PrintLineNo += 2;
            textLine(Space(2) + "(2)降雨条件");
            m_.PrintLineNo += 2;
            textLine(Space(4) + "流域がないため上流池からの流入のみ");
            riverRainfall();
            return;
        }
        m_.PrintLineNo += 2;
        textLine(Space(2) + "(2)降雨条件" + (noBasin ? "(本池は流域なし､他池の流域の条件)" : ""));
        m_.PrintLineNo += 2;
        if (m_.RiverRainOwnUsed == 1) {
            textLine(Space(4) + "(池用)");
            m_.PrintLineNo += 1;
            d_ = 2;
        }
        const int stages = Stages(m_);
        listing_ = stages > 1 && st >= stages && m_.RainDiffersFlag == 1;
        waveform();
        m_.PrintLineNo += 1;
        duration();
        m_.PrintLineNo += 1;
        formulas();
        inflowFormula();
        riverRainfall();
    }

private:
    // Step 1: 15 lines for one formula, 23 for two used side by side; otherwise the block size in force.
    void reserveBlock()
    {
        const int st = m_.CurStage, p = m_.CurPond;
        int block = m_.PrintBlockLines;
        if (m_.FormulaCount.get(st, p) == 1) {
            block = kBlockOneFormula;
        } else if (m_.FormulaCount.get(st, p) == 2 && m_.FormulaJunction.get(st, p) != kFormulaJunctionMean &&
                   m_.FormulaMerge.get(st, p) == kFormulaMergeSideBySide) {
            block = kBlockTwoFormulas;
        }
        pp_.pageCheck(block, -1);
    }

    // Walks the listed ponds (CurStage, CurPond set to each) under an item's heading: `take(s, q)`
    // says whether pond q of stage s is listed, `show(head, labelled)` prints it on the current
    // line after `head` (the heading or its label). The first pond, when it is the final stage's,
    // stands on the heading line; otherwise the heading stands alone and every pond gets a line.
    template <class Take, class Label, class Show>
    void listPonds(const std::string& heading, Take take, Label label, Show show)
    {
        KeepPond keep(m_);
        const int last = m_.CurStage;
        int count = 0;
        for (int s = 1; s <= last; ++s)
            for (int q = 1; q <= m_.PondsPerStage(s); ++q) {
                if (!take(s, q)) continue;
                m_.CurStage = static_cast<int16_t>(s);
                m_.CurPond = static_cast<int16_t>(q);
                ++count;
                const bool labelled = !(count == 1 && s == Stages(m_));
                if (count == 1 && labelled) {
                    textLine(heading);
                    m_.PrintLineNo += 1;
                } else if (count > 1) {
                    m_.PrintLineNo += 1;
                }
                show(labelled ? label(s, q) : heading, labelled);
            }
    }

    std::string pondLabel(int indent, int s, int q, bool blankTail) const
    {
        std::string text = Space(indent + d_) + FormatR(s, "#0") + "段目" + Circled(q);
        if (s == Stages(m_)) return text + "(最終池)";
        return blankTail ? text + " 　　　 " : text;
    }

    // ① the rain waveform.
    void waveform()
    {
        const std::string heading = Space(4 + d_) + "①降雨波形";
        const auto value = [&](const std::string& head) {
            const int st = m_.CurStage, p = m_.CurPond;
            const int16_t shape = m_.HyetoShape.get(st, p);
            if (shape < 1) return;  // no waveform: the line stays as it is
            std::string text = head + Space(7) + WaveformName(shape);
            if (shape == kHyetoShapeIshiguro)
                text += "{ピークの位置(0～1)=" + VbFormat(m_.PeakPosition.get(st, p), "0.00") + "}";
            textLine(text);
        };
        if (!listing_) {
            if (m_.HyetoShape.get(m_.CurStage, m_.CurPond) < 1) {
                textLine(heading);
            } else {
                value(heading);  // the heading and the waveform on one line
            }
            return;
        }
        listPonds(
            heading, [](int, int) { return true; }, [&](int s, int q) { return pondLabel(7, s, q, true); },
            [&](const std::string& head, bool labelled) {
                if (!labelled && m_.HyetoShape.get(m_.CurStage, m_.CurPond) < 1) textLine(head);
                value(head);
            });
    }

    // ② the rainfall duration.
    void duration()
    {
        const std::string heading = Space(4 + d_) + "②降雨継続時間";
        const auto value = [&](const std::string& head, bool ownHours) {
            const int st = m_.CurStage, p = m_.CurPond;
            double minutes = 0, hours = 0;
            if (m_.HyetoShape.get(st, p) == kHyetoShapeRecorded) {
                minutes = RoundHalfEven(static_cast<double>(m_.RecRainEntryCount.get(st, p)) * m_.JisekiPitch.get(st, p));
                hours = minutes / 60;
            } else {
                hours = m_.RainHours.get(st, p);
                minutes = ownHours ? hours * 60 : currentDurationMinutes();
            }
            textLine(head + "   TK=" + VbFormat(hours, "#0") + "(時間)[" + VbFormat(minutes, "####0") + "(分)]");
        };
        if (!listing_) {
            value(heading, false);
            return;
        }
        const int stages = Stages(m_);
        const int16_t finalShape = m_.HyetoShape.get(stages, 1);
        listPonds(
            heading, [&](int s, int q) { return s == stages || m_.HyetoShape.get(s, q) != finalShape; },
            [&](int s, int q) { return pondLabel(7, s, q, true); },
            [&](const std::string& head, bool) { value(head, true); });
    }

    // The current pond's duration in minutes: RainDurationMin of the run, or its RainHours.
    double currentDurationMinutes() const
    {
        if (m_.RainDurationMin > 0) return m_.RainDurationMin;
        return static_cast<double>(m_.RainHours.get(m_.CurStage, m_.CurPond)) * 60;
    }

    // ③ the intensity formulas.
    void formulas()
    {
        const std::string heading = Space(4 + d_) + "③降雨強度式";
        if (!listing_) {
            textLine(heading);
            formulaBlock(false, false);
            return;
        }
        const int stages = Stages(m_);
        listPonds(
            heading,
            [&](int s, int) { return m_.AutoHydroCalc == kYesCode || (s == stages && m_.AutoHydroCalc == kNoCode); },
            [&](int s, int q) { return pondLabel(6, s, q, false); },
            [&](const std::string& head, bool labelled) {
                if (labelled) textLine(head);
                formulaBlock(labelled, true);
            });
    }

    // The formula block of the current pond; `labelled` for a labelled pond of a listing.
    void formulaBlock(bool labelled, bool listed)
    {
        const int st = m_.CurStage, p = m_.CurPond;
        if (listed && !labelled) textLine(Space(4 + d_) + "③降雨強度式");
        if (m_.HyetoShape.get(st, p) == kHyetoShapeRecorded) {
            m_.PrintLineNo += 1;
            textLine(Space(9) + "○実績降雨");
            return;
        }
        const float factor = m_.TiUnitFactor.get(st, p);
        const int16_t junction = m_.FormulaJunction.get(st, p);
        const bool shaped = m_.HyetoShape.get(st, p) == kHyetoShapeIshiguro || m_.DurationMode.get(st, p) == kDurationModeOwn;
        const double minutes =
            shaped ? (listed ? static_cast<double>(m_.RainHours.get(st, p)) * 60 : currentDurationMinutes()) : kDayMinutes;
        const double t = factor > 0 ? minutes / factor : minutes;
        const double junctionT = factor > 0 ? RoundHalfEven(junction / factor) : junction;
        // The junction and the duration are compared in minutes, whatever the unit of ti.
        const double durationMin = RoundHalfEven(minutes);
        const std::string tiMask = m_.TiUnit.get(st, p) == kTiUnitMinutes ? "###0" : "##0.000";
        const std::string unit = TiUnitName(m_.TiUnit.get(st, p));
        const int count = m_.FormulaCount.get(st, p);
        const int16_t merge = m_.FormulaMerge.get(st, p);
        for (int i = 1; i <= kFormulas; ++i) {
            if (count == 1 && i < 3) continue;
            if (count == 2 && junction != kFormulaJunctionMean && merge == kFormulaMergeSideBySide && i == 3) continue;
            const Coefficients c = FormulaOf(m_, i);
            m_.FormulaAEdit = c.a;
            m_.FormulaBEdit = c.b;
            m_.FormulaNEdit = c.n;
            m_.FormulaMEdit = c.m;
            if (i == 3 && count == 2 && (merge == kFormulaMergeLeastSquares || junction == kFormulaJunctionMean)) {
                if (!mergeSentences(junction, durationMin, labelled)) continue;  // the simple mean: no formula 3
            }
            const bool ranged = count != 2 || i == 3 ||
                                (junction != kFormulaJunctionMean && (merge != kFormulaMergeLeastSquares || junction != durationMin));
            // A formula stands on two lines, its a over its denominator: a labelled pond's ranged
            // formula starts below its range's line, a numbered one needs the whole line above it
            // clear of the denominator before (the pond's label stands beside that one).
            m_.PrintLineNo += labelled && ranged ? 1 : 2;
            std::string name;
            if (ranged) {
                std::string range = Space(7 + d_) + "○降雨継続時間 ";
                if (i == 1)
                    range += " 0≦ti(" + unit + ")≦" + VbFormat(junctionT, tiMask) + "のとき";
                else if (i == 2)
                    range += FormatR(junctionT, tiMask) + "＜ti(" + unit + ")≦" + VbFormat(t, tiMask) + "のとき";
                else
                    range += " 0≦ti(" + unit + ")≦" + VbFormat(t, tiMask) + "のとき";
                if (m_.PaperOrientation == kPaperPortrait) {
                    textLine(range);
                    m_.PrintLineNo += 2;
                    name = Space(kPortraitFormulaIndent) + " ri＝";
                } else {
                    name = range + " ri＝";
                }
            } else {
                name = Space(7 + d_) + "○降雨強度式" + VbFormat(i, "0") + "  ri＝";
            }
            formulaText(c, name, !ranged);
            pp_.pageCheck(kBlockAfterFormula, -1);
            if (!(labelled && count == 1)) m_.PrintLineNo += 1;
        }
        probableRains(labelled);
    }

    // The sentences before formula 3 of two formulas made one (or their mean); false when formula 3
    // is not printed (the simple mean).
    bool mergeSentences(int junction, double durationMin, bool labelled)
    {
        const auto sentence = [&](const char* text) {
            m_.PrintLineNo += 1;
            textLine(Space(9 + d_) + text);
        };
        if (junction == kFormulaJunctionMean) {
            sentence("tiに対応する上記２式の単純平均値を降雨強度として使用する。");
            m_.PrintLineNo += 1;
            return false;
        }
        if (junction < durationMin)
            sentence("上記二式から降雨継続時間とそれに対応する式の降雨強度の値をプロットし");
        else if (junction == durationMin)
            sentence("上記二式から降雨継続時間とそれに対応する２式の降雨強度平均値をプロットし");
        sentence("その関係を最小二乗法を使って君島型の降雨強度式に近似させた。");
        sentence("以降、次式を使用する。");
        if (!labelled) m_.PrintLineNo += 1;
        return true;
    }

    // The formula line: the name part, a over the denominator of the form, and the return period.
    void formulaText(const Coefficients& c, const std::string& name, bool numbered)
    {
        keepOnPage(kFormulaLines);
        const std::string aText = numbered ? FormatR(c.a, "#####0.000") : VbFormat(c.a, "#####0.000");
        PrintIntensityFormulaLine(pp_, name, aText, c, m_.ReturnPeriod.get(m_.CurStage, m_.CurPond));
    }

    // The probable 24-, 48-, 72-hour and longer rainfalls. After a labelled pond's single formula,
    // which leaves no line below it, they start one line lower: the formula's denominator reaches
    // into the next line.
    void probableRains(bool labelled)
    {
        const int st = m_.CurStage, p = m_.CurPond;
        if (m_.DurationMode.get(st, p) == kDurationModeOwn) return;
        const float hours = m_.RainHours.get(st, p);
        pp_.pageCheck(hours > 72 ? 4 : (hours > 48 ? 3 : 2), -1);
        if (hours >= 48 && labelled && m_.FormulaCount.get(st, p) == 1) m_.PrintLineNo += 1;
        const auto line = [&](const std::string& text) {
            m_.PrintLineNo += 1;
            textLine(Space(7 + d_) + text);
        };
        const auto mm = [](double v) { return FormatR(v, "###0.000") + "(mm)"; };
        if (hours >= 48) {
            line("　◇24時間雨量　　 R24=" + mm(ProbableRain24(m_)));
            line("　◇48時間雨量　　 R48=" + mm(m_.Rain48.get(st, p)));
        }
        if (hours >= 72) line("　◇72時間雨量　　 R72=" + mm(m_.Rain72.get(st, p)));
        if (hours > 72) {
            const std::string h = ShortestNumber(hours).substr(0, 3);
            line("　◇" + h + "時間雨量　　 " + "R" + h + "=" + mm(m_.RainLong.get(st, p)));
        }
        if (hours >= 48) m_.PrintLineNo += 1;
        pp_.pageCheck(kBlockAfterRains, -1);
    }

    // ④ the inflow formula.
    void inflowFormula()
    {
        m_.PrintLineNo += 1;
        // the rational formula's line stays on the page of its heading
        if (m_.RunoffMethod == kRunoffRational) keepOnPage(2);
        // and so do the triangular unit hydrograph's name and formula, with the line below the
        // formula that its denominators reach into
        if (m_.RunoffMethod == kRunoffTriangular) keepOnPage(2 + RunoffFormulaLines(m_));
        textLine(Space(4 + d_) + "④流入公式");
        if (m_.RunoffMethod == kRunoffRational) {
            m_.PrintLineNo += 1;
            const float y = LineY(m_);
            pp_.prnFormula({.x = m_.PrintLeftMm, .y = y, .lead = Space(11 + d_) + "合理式　  Q=", .numerator = "1",
                            .denominator = "360", .height = kRationalFractionMm});
            m_.PrintText = "･f･ri･A";
            pp_.prnText({.x = m_.PrintPosX, .y = y, .text = m_.PrintText});
        } else if (m_.RunoffMethod == kRunoffTriangular) {
            m_.PrintLineNo += 1;
            textLine(Space(11 + d_) + "三角形単位図法");
            m_.PrintLineNo += 1;
            if (pages_.PrintRunoffFormula) pages_.PrintRunoffFormula(pp_, 2.0f * static_cast<float>(11 + d_));
        }
    }

    void riverRainfall()
    {
        if (m_.RiverRainOwnUsed == 1 && pages_.PrintRainConditions) pages_.PrintRainConditions(pp_);
    }

    PagePrinter& pp_;
    Model& m_;
    const PageProcedures& pages_;
    int d_ = 0;             // the indent shift under "(池用)"
    bool listing_ = false;  // ①..③ list the network's ponds
};

// The given inflow table: blocks of rows side by side, as many as the first block's width allows.
class GivenInflowTable {
public:
    explicit GivenInflowTable(PagePrinter& pp) : pp_(pp), m_(pp.model()) {}

    void print()
    {
        const int st = m_.CurStage, p = m_.CurPond;
        Line(pp_, Space(2) + "(1)調節前流量");
        const std::string& flood = m_.StageFloodName.get(p);
        if (!flood.empty()) {
            m_.PrintLineNo += 2;
            Line(pp_, Space(4) + "洪水名称=" + flood);
        }
        m_.PrintLineNo += 2;
        const float pitch = m_.ArrivalTime.get(st, p);
        Line(pp_, Space(4) + "調節前流量波形の時間ピッチ t=" + FormatR(pitch, "##0") + "分");
        m_.PrintLineNo += 1;
        ClearTableBuffer(m_);
        m_.PrintBlocksAcross = 1;
        heading();
        const int count = m_.InflowCount.get(st, p);
        const int pageRows = static_cast<int>(Int(static_cast<double>(m_.LinesPerPage) * 4 / kRowMm));
        for (int i = 1; i <= count; ++i) {
            ++rows_;
            const int r = rows_ + 2;
            m_.PageText(r, 1) = FormatR(i, "##0");
            m_.PageText(r, 2) = FormatR(static_cast<float>(i - 1) * pitch, "#####0");
            m_.PageText(r, 3) = FormatR(m_.PondInflowSeries.get(st, p, i), m_.FlowFormat);
            if (m_.PrintLineNo + rows_ + 3 >= pageRows || i == count) block(i < count);
        }
        m_.PrintLineNo = CInt(m_.PrintLineNo + static_cast<double>(largest_) * kRowMm / 4.0);
    }

private:
    static constexpr float kRowMm = 4.0f;      // character height; rows are 0.5 mm taller
    static constexpr float kBlockGapMm = 10;   // between blocks
    static constexpr float kFirstBlockMm = 7;  // the first block's left edge, in from the margin

    void heading()
    {
        m_.PageText(1, 1) = "  No  ";
        m_.PageText(1, 2) = " 時　刻 ";
        m_.PageText(1, 3) = "流 出 量";
        m_.PageText(2, 2) = "(分)";
        m_.PageText(2, 3) = "Qi(m3/s)";
    }

    void block(bool more)
    {
        ++number_;
        const float pitch = m_.TableRightMm - m_.TableLeftMm + kBlockGapMm;
        if (number_ == 2) m_.PrintBlocksAcross = std::max(1.0, Int(static_cast<double>(m_.PrintWidthMm / pitch) + 0.1));
        m_.TableRuleCount = 2;
        m_.TableRuleRows(1) = 2;
        m_.TableRuleRows(2) = static_cast<int16_t>(rows_);
        const int across = static_cast<int>(m_.PrintBlocksAcross);
        if (number_ > across) {
            number_ = 1;
            pp_.breakPage(0);
        }
        const float x = m_.PrintLeftMm + kFirstBlockMm + (number_ == 1 ? 0 : pitch * static_cast<float>(number_ - 1));
        largest_ = std::max(largest_, 2 + rows_);
        float h = kRowMm;
        PrintTableBuffer(pp_, x, 0, 0, h, 0, kRowsFromHeight);
        rows_ = 0;
        if (more && number_ > 1 && number_ % across == 0) m_.PrintLineNo = 0;
        ClearTableBuffer(m_);
        heading();
    }

    PagePrinter& pp_;
    Model& m_;
    int rows_ = 0;
    int number_ = 0;
    int largest_ = 0;
};

}  // namespace

std::string ShortestNumber(double v)
{
    if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    std::ostringstream out;
    out.precision(7);
    out << v;
    return out.str();
}

void PrintIntensityFormulaLine(PagePrinter& pp, const std::string& lead, const std::string& aText,
                               const IntensityCoefficients& c, int16_t returnPeriod)
{
    Model& m = pp.model();
    const float y = conditions::LineY(m);
    const std::string bMask = m.FormulaBFormat.empty() ? "####0.000" : m.FormulaBFormat;
    const std::string sign = c.b < 0 ? "-" : "+";
    const std::string bText = VbFormat(std::fabs(c.b), bMask);
    const std::string e = ExponentText(c.n, c.m);
    switch (m.FormulaForm) {
    case kFormulaFormNagano:
        pp.prnFormula({.x = m.PrintLeftMm, .y = y, .lead = lead, .numerator = aText,
                       .denominator = RaisedText("(ti " + sign + " " + bText + ")", e)});
        m.PrintPosY = y;
        break;
    case kFormulaFormKinki: {
        std::string open = "(";
        pp.prnFormulaMulti({.x = m.PrintLeftMm, .y = y, .lead = lead, .b = open, .r = "ti", .s2 = "", .s1 = "", .i = "",
                            .a = RaisedText(sign + " " + bText + ")", e), .o1 = aText, .o2 = "", .rootSize = 1, .rowOrder = 2});
        break;
    }
    default:
        pp.prnFormula({.x = m.PrintLeftMm, .y = y, .lead = lead, .numerator = aText,
                       .denominator = RaisedText("ti", e) + " " + sign + " " + bText});
        m.PrintPosY = y;
        break;
    }
    m.PrintText = "(確率年 1/" + VbFormat(returnPeriod, "##0") + ")";
    pp.prnText({.x = m.PrintPosX, .y = m.PrintPosY, .text = m.PrintText});
}

double ProbableRain24(const Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    const float factor = m.TiUnitFactor.get(st, p);
    const double t = factor > 0 ? kDayMinutes / factor : kDayMinutes;
    double r = 0;
    if (!FormulaMeanIntensity(m.FormulaForm, m.FormulaA1.get(st, p), m.FormulaB1.get(st, p), m.FormulaN1.get(st, p),
                              m.FormulaM1.get(st, p), static_cast<float>(t), r))
        return 0;
    return Int(r * 24 + 0.5);
}

void PrintRainfallConditions(PagePrinter& pp, const PageProcedures& pages) { RainSection(pp, pages).print(); }

void PrintGivenInflowTable(PagePrinter& pp) { GivenInflowTable(pp).print(); }

}  // namespace kelvo::report
