// The composition and conversion reports of the intensity-formula tools (see intensityreports.h).
//
// The tools keep no sample tables in the model: the report runs the tool's own calculation again on
// the stored inputs (the same inputs give the same trials, bit for bit) and prints its rows, trials
// and adopted formula. The pages compute no intensity of their own.
#include "report/pages/intensityformula/intensityreports.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/calc/intensitytools.h"
#include "core/format/formatr.h"
#include "core/model/model.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "report/print/formulatext.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"

namespace kelvo::report {

namespace {

// ---- Layout constants (mm, lines, half-width characters) --------------------------------------

constexpr float kTitleMm = 5.0f;          // report title
constexpr float kTextMm = 4.0f;           // ordinary lines and the tables' cells
constexpr float kLandscapeDurationMm = 3.8f;  // the conversion's duration table on landscape paper
constexpr float kBlockGapMm = 5.0f;       // between blocks standing side by side
constexpr float kTrialTableIndentMm = 10.0f;
constexpr int kTitleToSection = 3;        // lines from the title to "１．計算手順"
constexpr int kDetailBlockLines = 17;     // reserved before "３．計算結果の詳細"
constexpr int kTrialRBlockLines = 13;     // reserved before the trial-intensity table
constexpr int kRestartLine = -2;          // line a page restarts at before a reserved block
constexpr int kTrialTableLines = 11;      // the trial table: heading row and ten trials
constexpr int kTrialsPerHalfBand = 5;     // trials of a band when the ten do not fit the width
constexpr int kProcedureFormulaBlanks = 21;
constexpr int kDetailFormulaBlanks = 16;
constexpr int kWrapIndent = 10;           // continuation indent of the procedure items
constexpr int kWrapIndentNote = 12;       // continuation indent of the "○" items
constexpr int kMergeFormulaWidth = 18;    // formula cells: width of the column titles
constexpr int kConvFormulaWidth = 16;

// Block flows: margin lines, offset (mm), heading rows.
struct FlowShape {
    int margin;
    float offsetMm;
    int headerRows;
};
constexpr FlowShape kMergeDurationFlow{5, 12.0f, 4};
constexpr FlowShape kConvDurationFlow{6, 10.0f, 4};
constexpr FlowShape kTrialRFlow{4, 6.0f, 2};
// Lines from a conversion block's first line to the line after it: its heading rows and 2.
constexpr int kConvLinesAfterBlock = 2;

// Number masks.
constexpr const char* kDurationMask = "####0.00000";
constexpr const char* kMergeRMask = "#####0.000";
constexpr const char* kConvRMask = "#####0.00000";
constexpr const char* kCoefMask = "#####0.000";
constexpr const char* kSigmaMask = "###0.00000";
constexpr const char* kTrialNoMask = "#0";
constexpr const char* kTrialRMask = "####0.000";
constexpr const char* kConvTrialRMask = " ####0.000";
constexpr const char* kRowNoMask = "##0";

constexpr const char* kUnderline = "%U";
constexpr const char* kAdoptedMark = "◎";
constexpr const char* kNotAdoptedMark = "　";

// ---- Texts --------------------------------------------------------------------------------------

const std::string kMergeTitle = "２つの降雨強度式の合成";
const std::string kConvTitle = "分単位の降雨強度式と時間単位の降雨強度式の変換";
const std::string kProcedureHeading = "１．計算手順";
const std::string kResultHeading = "２．計算結果";
const std::string kUnderlineNote = "(数値のｱﾝﾀﾞｰﾗｲﾝは、採用値)";
const std::string kDetailHeading = "３．計算結果の詳細";
const std::string kTrialRHeading = "元の降雨強度(mm/hr)と各降雨強度式による降雨強度(mm/hr)";
const std::string kKimijimaFormula = "　　　○君島型降雨強度式";
const std::string kExponentList = "　　　○ｎの値（n=1.0,4/5,3/4,2/3,3/5,1/2,2/5,1/3,1/4,1/5）ごとに a,bの値を求め、";
const std::string kDecided = "もとの数値との偏差が最小の式を決定した。";
const std::string kAdopted = "もとの数値との偏差が最小の式を採用した。";
const std::string kIntensityUnit = "強度(mm/hr)";

std::string Sp(int k) { return std::string(static_cast<std::size_t>(std::max(k, 0)), ' '); }

// A tool message on one line: its line breaks taken out.
std::string OneLine(std::string text)
{
    std::string out;
    for (char c : text)
        if (c != '\r' && c != '\n') out += c;
    return out;
}

// The formula cell of a fraction a / (t^e ± |b|): the numerator centred in `width` half-width
// characters by blanks on both sides and underlined (the underline is the bar), the denominator
// below it.
struct FormulaCell {
    std::string upper, lower;
};

class ToolReport {
public:
    explicit ToolReport(PagePrinter& pp) : pp_(pp), m_(pp.model()) {}

    float lineY() const { return LineTopMm(m_, m_.PrintLineNo); }
    void line(const std::string& text, float height = kTextMm)
    {
        m_.PrintText = text;
        pp_.prnText({.x = m_.PrintLeftMm, .y = lineY(), .text = m_.PrintText, .height = height});
    }
    void wrapped(const std::string& text, int indent) { pp_.prnWrapped(text, indent); }

    // The Kimijima formula r = a / (t^n + b) on the next line after `blanks` blanks.
    void formulaLine(int blanks)
    {
        ++m_.PrintLineNo;
        pp_.prnFormula({.x = m_.PrintLeftMm,
                        .y = lineY(),
                        .lead = Sp(blanks) + "r=",
                        .numerator = "a",
                        .denominator = "t^^n + b",
                        .height = kTextMm});
    }

    // One sentence on a page of its own, saying why the report prints nothing else.
    void refuse(const std::string& lead, const std::string& reason)
    {
        m_.PrintLineNo = 0;
        line(lead + "（" + OneLine(reason) + "）");
        pp_.prnPageNo(1);
    }

    FormulaCell formulaCell(double a, double b, const std::string& exponent, int width)
    {
        const std::string numerator = VbFormat(a, kCoefMask);
        const std::string denominator =
            "t^^" + exponent + " " + (b < 0 ? "-" : "+") + VbFormat(std::fabs(b), m_.FormulaBFormat);
        pp_.canvas().setFontSize(pp_.mmToPoints(kTextMm));
        const double unit = pp_.canvas().textWidth("=");
        const double w = pp_.canvas().textWidth(numerator);
        // p = (W - Int(w / u)) / 2, halves to even; a numerator wider than the column gets none
        const int p = unit > 0 ? static_cast<int>(RoundHalfEven((width - Int(w / unit)) / 2.0)) : 0;
        return {kUnderline + Sp(p) + numerator + Sp(p), " " + denominator};
    }

    // The block flow of a long table: the rows go into PageText under the heading rows, a block is
    // printed when the page it stands on has no room for another row (n + s + margin >= LinesPerPage,
    // s the line the block starts at) or the rows are done; blocks stand side by side as far as the
    // width allows, then a new page begins at its top line, so a block that will not stand beside
    // the last one counts its rows from that top line. `onFirstBlock(s, n)` is told of each page's
    // first block. Starts at PrintLineNo.
    void blockFlow(const FlowShape& shape, float height, const std::vector<int16_t>& headingGroups, int rows,
                   const std::function<void()>& writeHeading, const std::function<void(int row, int i)>& writeRow,
                   const std::function<void(int s, int n)>& onFirstBlock)
    {
        ClearTableBuffer(m_);
        writeHeading();
        int k = 0, across = 1, n = 0, s = m_.PrintLineNo;
        bool nextPage = false;  // the block being filled starts the next page
        for (int i = 1; i <= rows; ++i) {
            writeRow(shape.headerRows + n + 1, i);
            ++n;
            if (n + (nextPage ? 0 : s) + shape.margin < m_.LinesPerPage && i < rows) continue;
            ++k;
            setGroups(headingGroups, n);
            if (nextPage) {
                pp_.breakPage(0);
                s = 0;
                k = 1;
                nextPage = false;
            }
            const float x = m_.PrintLeftMm + BlockOffsetMm(m_, kBlockGapMm, k - 1, shape.offsetMm);
            m_.PrintLineNo = static_cast<int16_t>(s);
            m_.TableFontSize = height;
            float h = m_.TableFontSize;
            PrintTableBuffer(pp_, x, 0, 0, h, 0, 0);
            if (k == 1) {
                across = BlocksAcross(m_, kBlockGapMm);
                onFirstBlock(s, n);
            }
            nextPage = k >= across;
            ClearTableBuffer(m_);
            n = 0;
            writeHeading();
        }
    }

    // "３．計算結果の詳細" with the trial table below it, then the trial-intensity table under its
    // heading, at the page's text size: the durations and the original intensities with the ten
    // trials' intensities when they fit the width, else in two bands of five trials each, the
    // second band below the first. `aTitle` is the title of the trial table's a column;
    // `trialCell(i, c)` the text of row i's column c (1 the duration, 2 the original intensity,
    // 2 + j trial j's intensity).
    void details(const std::array<FitTrial, kExponentSlots>& trials, int marked, const std::string& aTitle, int rows,
                 const std::string& timeUnit, const std::function<std::string(int i, int c)>& trialCell)
    {
        pp_.pageCheck(kDetailBlockLines, kRestartLine);
        m_.PrintLineNo += 2;
        line(Sp(2) + kDetailHeading);
        formulaLine(kDetailFormulaBlanks);
        ++m_.PrintLineNo;
        trialTable(trials, marked, aTitle);
        m_.PrintLineNo += kTrialTableLines;

        pp_.pageCheck(kTrialRBlockLines, kRestartLine);
        m_.PrintLineNo += 2;
        line(Sp(3) + kTrialRHeading);
        const int perBand = trialsPerBand(timeUnit, rows, trialCell);
        for (int first = 1; first <= kExponentSlots; first += perBand) {
            const int last = std::min(first + perBand - 1, kExponentSlots);
            if (first > 1) pp_.pageCheck(kTrialRBlockLines, 0);  // a band below the last, or at a page's top
            int after = m_.PrintLineNo;
            blockFlow(
                kTrialRFlow, kTextMm, {2}, rows, [&] { trialRHeading(timeUnit, first, last); },
                [&](int at, int i) { trialRRow(at, i, first, last, trialCell); },
                [&](int s, int n) { after = s + kTrialRFlow.headerRows + n; });
            m_.PrintLineNo = static_cast<int16_t>(after + 1);
        }
        pp_.prnPageNo(1);
    }

    std::string& cell(int row, int col) { return m_.PageText(row, col); }

private:
    void setGroups(const std::vector<int16_t>& heading, int n)
    {
        int g = 0;
        for (int16_t rowsOfGroup : heading) m_.TableRuleRows(++g) = rowsOfGroup;
        m_.TableRuleRows(++g) = static_cast<int16_t>(n);
        m_.TableRuleCount = static_cast<int16_t>(g);
    }

    void trialTable(const std::array<FitTrial, kExponentSlots>& trials, int marked, const std::string& aTitle)
    {
        ClearTableBuffer(m_);
        const char* titles[] = {"式番号", nullptr, "    bの値    ", " nの値 ", " 標準偏差(σ) ", " 採用 "};
        for (int c = 1; c <= 6; ++c) cell(1, c) = c == 2 ? aTitle : titles[c - 1];
        for (int j = 1; j <= kExponentSlots; ++j) {
            const FitTrial& t = trials[static_cast<std::size_t>(j - 1)];
            const std::string u = j == marked ? kUnderline : "";
            cell(1 + j, 1) = u + FormatR(j, kTrialNoMask);
            cell(1 + j, 2) = u + "a=" + FormatR(t.a, kCoefMask);
            cell(1 + j, 3) = u + "b=" + FormatR(t.b, m_.FormulaBFormat);
            cell(1 + j, 4) = u + "n=" + kExponentCandidates[static_cast<std::size_t>(j - 1)].text;
            cell(1 + j, 5) = u + "σ=" + FormatR(t.error, kSigmaMask);
            cell(1 + j, 6) = u + (j == marked ? kAdoptedMark : kNotAdoptedMark);
        }
        setGroups({1}, kExponentSlots);
        m_.TableFontSize = kTextMm;
        float h = m_.TableFontSize;
        PrintTableBuffer(pp_, m_.PrintLeftMm + kTrialTableIndentMm, 0, 0, h, 0, 0);
    }

    // The trial-intensity table's heading rows with the trials first..last.
    void trialRHeading(const std::string& timeUnit, int first, int last)
    {
        cell(1, 1) = "  継続時間 ";
        cell(1, 2) = " 元の強度  ";
        cell(2, 1) = "(t:" + timeUnit + ")";
        cell(2, 2) = "I(mm/hr)";
        for (int j = first; j <= last; ++j) {
            const std::string no = std::to_string(j);
            cell(1, 3 + j - first) = j < kExponentSlots ? " 式" + no + "の強度 " : " 式" + no + "の強度";
            cell(2, 3 + j - first) = "r" + no + "(mm/hr)";
        }
    }

    void trialRRow(int at, int i, int first, int last, const std::function<std::string(int i, int c)>& trialCell)
    {
        cell(at, 1) = trialCell(i, 1);
        cell(at, 2) = trialCell(i, 2);
        for (int j = first; j <= last; ++j) cell(at, 3 + j - first) = trialCell(i, 2 + j);
    }

    // How many trials a band of the trial-intensity table holds: all ten when the table with its
    // first row stands within the printable width at the text size, else five.
    int trialsPerBand(const std::string& timeUnit, int rows,
                      const std::function<std::string(int i, int c)>& trialCell)
    {
        ClearTableBuffer(m_);
        trialRHeading(timeUnit, 1, kExponentSlots);
        if (rows > 0) trialRRow(kTrialRFlow.headerRows + 1, 1, 1, kExponentSlots, trialCell);
        setGroups({2}, std::min(rows, 1));
        const float width = TableBodyWidthMm(pp_, kTextMm, {});
        ClearTableBuffer(m_);
        return width + kTrialRFlow.offsetMm <= m_.PrintWidthMm ? kExponentSlots : kTrialsPerHalfBand;
    }

    PagePrinter& pp_;
    Model& m_;
};

// The composition's inputs as the report requires them, in the order they are checked; "" when
// complete. The hand-over duration matters only to the split method.
std::string MergeGuard(const Model& m)
{
    const double tk = m.IntensityToolMaxDuration, split = m.IntensityToolSplitDuration;
    if (!(m.IntensityToolPitch > 0)) return kToolMsgPitch;
    if (m.IntensityUnitConvert == 0) return kIntensityMsgUnit;
    if (m.SynthMethod != kSynthMethodSplit && m.SynthMethod != kSynthMethodAverage) return kToolMsgMethod;
    if (!(tk > 0)) return kToolMsgTk;
    if (m.SynthMethod == kSynthMethodSplit && !(split > 0 && split < tk)) return kToolMsgSplit;
    if (!(m.IntensityToolA1 > 0)) return kToolMsgA1;
    if (!(m.IntensityToolN1 > 0)) return kToolMsgN1;
    if (!(m.IntensityToolM1 > 0)) return kToolMsgM1;
    if (!(m.IntensityToolA2 > 0)) return kToolMsgA2;
    if (!(m.IntensityToolN2 > 0)) return kToolMsgN2;
    if (!(m.IntensityToolM2 > 0)) return kToolMsgM2;
    return "";
}

std::string ConvGuard(const Model& m)
{
    if (!(m.IntensityToolMaxDuration > 0)) return kToolMsgTk;
    if (!(m.IntensityToolA > 0)) return kToolMsgA1;
    if (!(m.IntensityToolN > 0)) return kToolMsgN;
    if (!(m.IntensityToolM > 0)) return kToolMsgM;
    if (!(m.IntensityToolPitch > 0)) return kToolMsgPitch;
    return "";
}

}  // namespace

void PrintIntensityMerge(PagePrinter& pp)
{
    Model& m = pp.model();
    ToolReport r(pp);
    std::string reason = MergeGuard(m);
    SynthResult res;
    if (reason.empty()) {
        SynthInput in = SynthInputFromModel(m);
        // The average method does not use the hand-over duration: any duration inside the range
        // lets the calculation run.
        if (in.method == kSynthMethodAverage) in.splitDuration = in.maxDuration / 2;
        res = SynthesizeFormulas(in);
        if (!res.ok) reason = res.message;
    }
    if (!reason.empty()) {
        r.refuse(kIntensityMergeRefused, reason);
        return;
    }
    const bool split = m.SynthMethod == kSynthMethodSplit;
    const std::string unit = m.SynthTimeUnitText;
    const double tk = m.IntensityToolMaxDuration, t = m.IntensityToolPitch, ts = m.IntensityToolSplitDuration;

    m.PrintLineNo = 0;
    r.line(kMergeTitle, kTitleMm);
    m.PrintLineNo += kTitleToSection;
    r.line(Sp(2) + kProcedureHeading);
    ++m.PrintLineNo;
    // the procedure: the split method writes its numbers bare, the average method padded
    const auto range = [&](const std::string& from, double to) {
        return from + "≦t" + unit + "≦" + (split ? VbFormat(to, kDurationMask) : FormatR(to, kDurationMask));
    };
    const std::string pitch = split ? VbFormat(t, kDurationMask) : FormatR(t, kDurationMask);
    const std::string from1 = split ? VbFormat(0.0, kDurationMask) : "0";
    const std::string from2 = split ? VbFormat(ts, kDurationMask) : "0";
    const std::string step = "において" + pitch + unit + "ごとに計算する。";
    ++m.PrintLineNo;
    r.wrapped(Sp(4) + "（１）降雨強度式１による降雨強度を降雨継続時間" + range(from1, split ? ts : tk) + step,
              kWrapIndent);
    ++m.PrintLineNo;
    r.wrapped(Sp(4) + "（２）降雨強度式２による降雨強度を降雨継続時間" + range(from2, tk) + step, kWrapIndent);
    ++m.PrintLineNo;
    r.wrapped(Sp(4) + (split ? "（３）①及び②より求めた降雨継続時間ごとの降雨強度の関係を最小二乗法を使って"
                               "君島型の降雨強度式に近似させる。"
                             : "（３）①及び②の降雨継続時間ごとの降雨強度の平均値を求め、降雨継続時間と平均値との"
                               "関係を最小二乗法を使って君島型の降雨強度式に近似させる。"),
              kWrapIndent);
    m.PrintLineNo += 2;
    r.line(Sp(4) + kKimijimaFormula);
    ++m.PrintLineNo;  // a line between: the fraction's numerator would touch the heading
    r.formulaLine(kProcedureFormulaBlanks);
    m.PrintLineNo += 2;
    r.wrapped(Sp(4) + kExponentList + (split ? kDecided : kAdopted), kWrapIndentNote);

    m.PrintLineNo += 2;
    r.line(Sp(2) + kResultHeading + (split ? kUnderlineNote : ""));
    ++m.PrintLineNo;

    // the duration table
    const FormulaCell f1 = r.formulaCell(m.IntensityToolA1, m.IntensityToolB1, res.expText1, kMergeFormulaWidth);
    const FormulaCell f2 = r.formulaCell(m.IntensityToolA2, m.IntensityToolB2, res.expText2, kMergeFormulaWidth);
    const FormulaCell fc = r.formulaCell(res.a, res.b, res.expText, kMergeFormulaWidth);
    const auto heading = [&] {
        const char* titles[] = {"    継続時間     ", " 降雨強度式（１） ", " 降雨強度式（２） ", " 求める降雨強度式 "};
        const FormulaCell* cells[] = {&f1, &f2, &fc};
        for (int c = 1; c <= 4; ++c) {
            r.cell(1, c) = titles[c - 1];
            r.cell(4, c) = c == 1 ? "(" + unit + ")" : kIntensityUnit;
        }
        for (int c = 2; c <= 4; ++c) {
            r.cell(2, c) = cells[c - 2]->upper;
            r.cell(3, c) = cells[c - 2]->lower;
        }
    };
    const auto row = [&](int at, int i) {
        const SynthSample& s = res.rows[static_cast<std::size_t>(i - 1)];
        const bool first = split && s.t <= ts;
        r.cell(at, 1) = FormatR(s.t, kDurationMask);
        r.cell(at, 2) = std::string(split && first ? kUnderline : "") + FormatR(s.r1, kMergeRMask);
        r.cell(at, 3) = std::string(split && !first ? kUnderline : "") + FormatR(s.r2, kMergeRMask);
        r.cell(at, 4) = FormatR(s.fit, kMergeRMask);
    };
    int after = m.PrintLineNo;
    r.blockFlow(kMergeDurationFlow, kTextMm, {1, 2, 1}, static_cast<int>(res.rows.size()), heading, row,
                [&](int s, int n) { after = s + kMergeDurationFlow.headerRows + n; });
    m.PrintLineNo = static_cast<int16_t>(after);

    r.details(res.trials, res.marked, "    aの値     ", static_cast<int>(res.rows.size()), unit, [&](int i, int c) {
        const auto at = static_cast<std::size_t>(i - 1);
        const SynthSample& s = res.rows[at];
        if (c == 1) return FormatR(s.t, kDurationMask);
        if (c == 2) return FormatR(s.target, kTrialRMask);
        return FormatR(res.trials[static_cast<std::size_t>(c - 3)].r[at], kTrialRMask);
    });
}

void PrintIntensityUnitConversion(PagePrinter& pp)
{
    Model& m = pp.model();
    ToolReport r(pp);
    std::string reason = ConvGuard(m);
    ConvResult res;
    if (reason.empty()) {
        res = ConvertFormulaUnit(ConvInputFromModel(m));
        if (!res.ok) reason = res.message;
    }
    if (!reason.empty()) {
        r.refuse(kIntensityConversionRefused, reason);
        return;
    }
    const bool toMinutes = m.IntensityUnitConvert == kConvHoursToMinutes;
    const std::string src = m.ConvSrcUnitText, dst = m.ConvDstUnitText;
    const double inSourceUnit = toMinutes ? 60.0 : 1.0;  // minutes per unit of the given formula's t

    m.PrintLineNo = 0;
    r.line(kConvTitle, kTitleMm);
    m.PrintLineNo += kTitleToSection;
    r.line(Sp(2) + kProcedureHeading);
    m.PrintLineNo += 2;
    r.wrapped(Sp(4) + "（１）" + m.ConvSrcUnitLabel + "の降雨強度式から降雨継続時間(" + src +
                  ")に対する降雨強度(mm/hr)を" + FormatR(m.IntensityToolPitch / inSourceUnit, kDurationMask) + "(" +
                  src + ")" + "ピッチごとに計算する。",
              kWrapIndent);
    ++m.PrintLineNo;
    r.wrapped(Sp(4) + "（２）（１）で求めた降雨継続時間(" + src + ")を(" + dst +
                  ")に換算した値と降雨強度の関係を最小二乗法を利用して君島型の降雨強度式に近似させる。",
              kWrapIndent);
    ++m.PrintLineNo;
    r.wrapped(Sp(4) + kKimijimaFormula + "(0≦t" + src + "≦" +
                  VbFormat(m.IntensityToolMaxDuration / inSourceUnit, kDurationMask) + ")",
              kWrapIndentNote);
    ++m.PrintLineNo;  // a line between: the fraction's numerator would touch the heading
    r.formulaLine(kProcedureFormulaBlanks);
    m.PrintLineNo += 2;
    r.wrapped(Sp(4) + kExponentList + kAdopted, kWrapIndentNote);
    m.PrintLineNo += 2;
    r.line(Sp(2) + kResultHeading);
    ++m.PrintLineNo;

    const float height = m.PaperOrientation == 2 ? kLandscapeDurationMm : kTextMm;
    const FormulaCell given = r.formulaCell(m.IntensityToolA, m.IntensityToolB, res.givenExpText, kConvFormulaWidth);
    const FormulaCell conv = r.formulaCell(res.a, res.b, res.expText, kConvFormulaWidth);
    const auto heading = [&] {
        const char* titles[] = {" No ", "　 単　位　 ", " 元の降雨強度式 ", "　 単　位　 ", " 計算降雨強度式 "};
        for (int c = 1; c <= 5; ++c) r.cell(1, c) = titles[c - 1];
        r.cell(2, 3) = given.upper;
        r.cell(3, 3) = given.lower;
        r.cell(2, 5) = conv.upper;
        r.cell(3, 5) = conv.lower;
        r.cell(4, 2) = src;
        r.cell(4, 3) = kIntensityUnit;
        r.cell(4, 4) = dst;
        r.cell(4, 5) = kIntensityUnit;
    };
    const auto row = [&](int at, int i) {
        const ConvSample& s = res.rows[static_cast<std::size_t>(i - 1)];
        r.cell(at, 1) = FormatR(i, kRowNoMask);
        r.cell(at, 2) = FormatR(s.t, kDurationMask);
        r.cell(at, 3) = FormatR(s.r, kConvRMask);
        r.cell(at, 4) = FormatR(s.u, kDurationMask);
        r.cell(at, 5) = FormatR(s.fit, kConvRMask);
    };
    int after = m.PrintLineNo;
    r.blockFlow(kConvDurationFlow, height, {1, 2, 1}, static_cast<int>(res.rows.size()), heading, row,
                [&](int s, int n) { after = s + kConvLinesAfterBlock + kConvDurationFlow.headerRows + n; });
    m.PrintLineNo = static_cast<int16_t>(after);

    r.details(res.trials, res.marked, "    aの値    ", static_cast<int>(res.rows.size()), dst, [&](int i, int c) {
        const auto at = static_cast<std::size_t>(i - 1);
        const ConvSample& s = res.rows[at];
        if (c == 1) return FormatR(s.u, kDurationMask);
        if (c == 2) return FormatR(s.r, kTrialRMask);
        return FormatR(res.trials[static_cast<std::size_t>(c - 3)].r[at], kConvTrialRMask);
    });
}

}  // namespace kelvo::report
