// The results pages of the probability-rainfall report (see ritresults.h).
#include "report/pages/probrain/ritresults.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/calc/ritfit.h"
#include "core/format/formatr.h"
#include "core/model/model.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "report/figures/ritexceedance.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"

namespace kelvo::report {

namespace {

constexpr int kResultsItem = 5;  // the tables and formulas
constexpr int kChartItem = 6;    // the exceedance-probability charts

constexpr float kHeadingMm = 4.0f;
constexpr float kPortraitTableMm = 4.0f;
constexpr float kLandscapeTableMm = 3.1f;
// The tables of a band: the first at 30 mm, each next one 10 mm right of the one before; the
// blocks across are counted with 5 mm between them.
constexpr float kFirstTableMm = 30.0f;
constexpr float kTableGapMm = 10.0f;
constexpr float kAcrossGapMm = 5.0f;
constexpr int kMaxBandTables = 4;
// Room a block keeps below its rows (lines).
constexpr int kBlockSlackLines = 5;
// Indents (mm) of the formula lines that continue a method's title, and of the second half of the
// two-sided Iwai formula when it stands alone.
constexpr float kFormulaIndentMm = 5.0f;
constexpr float kIwai2TailMm = 7.0f;

constexpr std::string_view kPeriodMask = " ##0 ";
constexpr std::string_view kRainMask = " ###0.000 ";
constexpr std::string_view kConstMask = "###0.000";
constexpr std::string_view kShortMask = "##0.000";
constexpr std::string_view kIwaiBMask = "##0.00";

// The sign text of a constant that follows another term, then its absolute value.
std::string Signed(float v, std::string_view mask)
{
    return (v < 0 ? "-" : "+") + VbFormat(std::fabs(v), mask);
}

std::string Fmt(float v, std::string_view mask) { return VbFormat(v, mask); }

// One text of a formula line: its offset from the table's left edge and the text.
struct Piece {
    float dx = 0;
    std::string text;
};
using FormulaLine = std::vector<Piece>;

class ResultsPage {
public:
    ResultsPage(PagePrinter& pp, const RitResults& r) : pp_(pp), m_(pp.model()), r_(r) {}

    void print()
    {
        const bool tables = m_.ProbRainPrintItems(kResultsItem) == kYesCode;
        const bool charts = m_.ProbRainPrintItems(kChartItem) == kYesCode;
        const int count = r_.DurationCount;
        if ((!tables && !charts) || count < 1) return;
        const bool landscape = m_.PaperOrientation == kPaperLandscape;
        int band = all() ? (landscape ? 2 : 1) : (landscape ? 4 : 3);
        if (!all()) band = std::min(band, count);
        if (tables) heading();
        for (int first = 1; first <= count; first += band) {
            const int last = std::min(first + band - 1, count);
            if (tables) {
                printTables(first, last, landscape);
                printFormulas(first, last);
                // The results end their page; the last band of a report that ends with them gets
                // its page number only, so the document has no empty last page.
                pp_.endSection(last == count && m_.LastPrintItem == kResultsItem);
            }
            if (charts) printCharts(first, last);
        }
    }

private:
    bool all() const { return m_.RitMethod == kRitMethodAll; }
    // The method slot of a single method (RitMethod 2..6 → slots 1..5).
    int single() const { return std::clamp(static_cast<int>(m_.RitMethod) - 1, kRitSlotPlot, kRitSlotIwai2); }
    bool thomas() const { return m_.RitPlotting == 1; }
    bool ok(int slot, int d) const { return r_.ProbRainOk(slot, d); }

    void text(float x, float y, std::string s, float height)
    {
        pp_.prnText({.x = x, .y = y, .text = std::move(s), .height = height});
    }

    void heading()
    {
        m_.PrintLineNo = 0;
        std::string s = FormatR(m_.HeadingNumber, "0") + ".確率雨量計算結果";
        if (!all()) s += "(" + r_.RitMethodNames.get(single() + 1) + ")";
        text(m_.PrintLeftMm, m_.PrintTopMm + kReportLineMm * static_cast<float>(m_.PrintLineNo), s, kHeadingMm);
        m_.PrintLineNo = 1;
    }

    // --- item 5: the tables of a band

    // The title row and the column headings of duration d's table, in an emptied buffer.
    void tableHeadings(int d)
    {
        ClearTableBuffer(m_);
        std::string title = "(" + VbFormat(d, "#0") + ") " + FormatR(m_.RitDurations.get(d), "###0") +
                            r_.RitTimeUnit + "確率雨量";
        if (all()) title += "R(mm)";
        m_.PageText(0, 1) = title;
        m_.PageColumnWidths(1, 1) = all() ? 6.0f : 2.0f;
        m_.PageText(1, 1) = " 確率年 ";
        if (all()) {
            m_.PageText(1, 2) = thomas() ? " ﾄｰﾏｽﾌﾟﾛｯﾄ法 " : " ﾍｲｽﾞﾝﾌﾟﾛｯﾄ法";
            m_.PageText(1, 3) = " ｶﾞﾝﾍﾞﾙ法 ";
            m_.PageText(1, 4) = " 対数正規法 ";
            m_.PageText(1, 5) = " 岩井法(片側) ";
            m_.PageText(1, 6) = " 岩井法(両側) ";
        } else {
            m_.PageText(1, 2) = " 確率雨量R(mm) ";
        }
    }

    std::string rainCell(int slot, int d, int i) const
    {
        return ok(slot, d) ? FormatR(r_.ProbRain(slot).get(d, i), kRainMask) : kRitNotComputed;
    }

    void printTables(int first, int last, bool landscape)
    {
        int k = 0;
        m_.PrintBlocksAcross = 1;
        m_.TableFontSize = landscape ? kLandscapeTableMm : kPortraitTableMm;
        xs_.fill(kFirstTableMm);
        const int pageRows = static_cast<int>(Int(static_cast<double>(m_.LinesPerPage) * 4.0 / m_.TableFontSize));
        for (int d = first; d <= last; ++d) {
            // Every table of the band starts on the band's first line.
            if (d > first) --m_.PrintLineNo;
            tableHeadings(d);
            int rows = 0;
            for (int i = 1; i <= kRitReturnPeriods; ++i) {
                ++rows;
                const int row = rows + 1;
                m_.PageText(row, 1) = FormatR(r_.ReturnPeriods.get(i), kPeriodMask);
                if (all()) {
                    for (int slot = kRitSlotPlot; slot <= kRitSlotIwai2; ++slot)
                        m_.PageText(row, slot + 1) = rainCell(slot, d, i);
                } else {
                    m_.PageText(row, 2) = rainCell(single(), d, i);
                }
                if (i < kRitReturnPeriods && m_.PrintLineNo + rows + kBlockSlackLines < pageRows) continue;
                // The rows so far make one block.
                ++k;
                if (k == 2) m_.PrintBlocksAcross = static_cast<float>(BlocksAcross(m_, kAcrossGapMm));
                const int across = static_cast<int>(m_.PrintBlocksAcross);
                m_.TableRuleCount = 2;
                m_.TableRuleRows(1) = 1;
                m_.TableRuleRows(2) = static_cast<int16_t>(rows);
                if (k > across) {
                    k = 1;
                    pp_.breakPage();
                }
                const float x = kFirstTableMm + static_cast<float>(k - 1) * (m_.TableRightMm - m_.TableLeftMm + kTableGapMm);
                if (k <= kMaxBandTables) xs_[static_cast<std::size_t>(k - 1)] = x;
                float h = m_.TableFontSize;
                PrintTableBuffer(pp_, x, 0, 0, h, 0, kRowsFromHeight);
                rows = 0;
                if (k > 1 && k % across == 0) m_.PrintLineNo = 0;
                tableHeadings(d);
            }
        }
    }

    // --- item 5: the formula lines and the footnote

    // The formula lines of duration d, the j-th text of each line standing under table j.
    std::vector<FormulaLine> formulas(int d) const
    {
        const std::string plotTitle =
            thomas() ? "○トーマス法による対数確率紙上の直線式" : "○ヘイズン法による対数確率紙上の直線式";
        const std::string plot =
            " U=" + (ok(kRitSlotPlot, d) ? Fmt(r_.PlotSlope.get(d), kConstMask) + "･LOG(X)" +
                                               Signed(r_.PlotIntercept.get(d), kConstMask)
                                         : kRitNotComputed);
        const std::string gumbel =
            " X=" + (ok(kRitSlotGumbel, d) ? Fmt(r_.GumbelX0.get(d), kConstMask) +
                                                 Signed(r_.GumbelInvA.get(d), kShortMask) + "･Y"
                                           : kRitNotComputed);
        // The printed deviation is √2 σ: the variate ξ of the table is the standard normal one
        // divided by √2.
        const float sd = static_cast<float>(std::sqrt(2.0) * r_.LogStdDev.get(d));
        const std::string logNormal =
            " LOG(X)=" + (ok(kRitSlotLogNormal, d) ? Fmt(sd, kConstMask) + "ξ" + Signed(r_.LogMean.get(d), kConstMask)
                                                   : kRitNotComputed);
        const bool iwai1 = ok(kRitSlotIwai1, d);
        const std::string iwai = iwai1 ? "LOG(X" + Signed(r_.IwaiB.get(d), kIwaiBMask) + ")=" +
                                             Fmt(r_.IwaiLogX0.get(d), kShortMask) +
                                             Signed(r_.IwaiInvA.get(d), kShortMask) + "ξ"
                                       : kRitNotComputed;
        // the formula's constant b is added to X (LOG(X+b)): X lies above its lower bound -b
        const std::string lower = "下限値 B=" + (iwai1 ? Fmt(-r_.IwaiB.get(d), kShortMask) : kRitNotComputed);
        const bool iwai2 = ok(kRitSlotIwai2, d);
        const std::string twoHead = "ξ=" + (iwai2 ? Fmt(r_.Iwai2A.get(d), kConstMask) + "･LOG[X/{" +
                                                        Fmt(r_.Iwai2C.get(d), kConstMask)
                                                  : kRitNotComputed);
        const std::string twoTail = iwai2 ? "･(" + Fmt(r_.Iwai2G.get(d), kConstMask) + "-X)}]" : std::string();
        std::string upper = "上限値 Go=" + (iwai2 ? FormatR(r_.Iwai2G.get(d), kConstMask) : kRitNotComputed);
        // a limit at or below the record's largest value keeps the method out of the formula's choice
        if (iwai2 && r_.Iwai2BelowMax.get(d))
            upper += "  (記録の最大値 " + Fmt(r_.RitSortedRain.get(d, 1), kConstMask) + " 以下: " + kRitIwai2ChoiceLeftOut + ")";

        constexpr float in = kFormulaIndentMm;
        if (all())
            return {{{0, plotTitle + plot}},
                    {{0, "○ガンベルの基本推定式" + gumbel}},
                    {{0, "○対数正規分布の基本推定式" + logNormal}},
                    {{0, "○岩井法（片側）"}},
                    {{in, "基本推定式 " + iwai}},
                    {{in, lower}},
                    {{0, "○岩井法（両側）"}},
                    {{in, "基本推定式 " + twoHead + twoTail}},
                    {{in, upper}}};
        switch (m_.RitMethod) {
        case kRitMethodGumbel: return {{{0, gumbel}}};
        case kRitMethodLogNormal: return {{{0, logNormal}}};
        case kRitMethodIwai1: return {{{0, iwai}}, {{in, lower}}};
        case kRitMethodIwai2: return {{{0, twoHead}, {kIwai2TailMm, twoTail}}, {{in, upper}}};
        default: return {{{0, plot}}};
        }
    }

    std::string footnote() const
    {
        switch (m_.RitMethod) {
        case kRitMethodAll: return "注）X:確率雨量(mm) U:規準正規変数 ξ:正規変数 Y:極値変数 LOG(X):常用対数";
        case kRitMethodGumbel: return "注）X:確率雨量(mm) Y:極値変数";
        case kRitMethodLogNormal:
        case kRitMethodIwai1:
        case kRitMethodIwai2: return "注）X:確率雨量(mm) ξ:正規変数 LOG(X):常用対数";
        default: return "注）X:確率雨量(mm) U:規準正規変数 LOG(X):常用対数";
        }
    }

    void printFormulas(int first, int last)
    {
        const float h = m_.TableFontSize;
        const float pitch = h / 4.0f + h;
        const auto y = [&] { return m_.PrintTopMm + static_cast<float>(m_.PrintLineNo) * pitch; };
        m_.PrintLineNo = CInt(static_cast<double>((m_.TableBottomMm - m_.PrintTopMm) / pitch + 1.0f));
        std::vector<std::vector<FormulaLine>> columns;
        for (int d = first; d <= last; ++d) columns.push_back(formulas(d));
        for (std::size_t line = 0; line < columns.front().size(); ++line) {
            for (std::size_t j = 0; j < columns.size(); ++j)
                for (const Piece& piece : columns[j][line])
                    if (!piece.text.empty()) text(xs_[std::min(j, xs_.size() - 1)] + piece.dx, y(), piece.text, h);
            ++m_.PrintLineNo;
        }
        text(xs_[0], y(), footnote(), h);
    }

    // --- item 6

    void printCharts(int first, int last)
    {
        for (int d = first; d <= last; ++d) {
            m_.RitCurDuration = static_cast<int16_t>(d);
            PrintExceedanceChart(pp_, r_, d);
            pp_.endSection(d == r_.DurationCount && m_.LastPrintItem == kChartItem);
        }
    }

    PagePrinter& pp_;
    Model& m_;
    const RitResults& r_;
    std::array<float, kMaxBandTables> xs_{};  // left edges of the band's tables
};

}  // namespace

void PrintProbRainResults(PagePrinter& pp, const RitResults& r) { ResultsPage(pp, r).print(); }

void PrintProbRainResults(PagePrinter& pp)
{
    Model& m = pp.model();
    // Large: kept off the stack.
    const auto r = std::make_unique<RitResults>();
    RitFit(static_cast<const RitTool&>(m), m.CoefBRoundFactor, *r);
    PrintProbRainResults(pp, *r);
}

}  // namespace kelvo::report
