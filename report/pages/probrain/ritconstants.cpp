// The intensity-formula constants page of the probability-rainfall report (see ritconstants.h).
#include "report/pages/probrain/ritconstants.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/calc/ritfit.h"
#include "core/format/formatr.h"
#include "core/model/model.h"
#include "core/vb/cp932.h"
#include "core/vb/vbmath.h"
#include "report/figures/ritformula.h"
#include "report/figures/ritintensitygraph.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"

namespace kelvo::report {
namespace {

constexpr int kItem = 7;                 // the page's item of the report
constexpr float kTitleMm = 4.0f;         // heading, titles and formula labels
constexpr float kLeastTableMm = 3.0f;    // the smallest table text: three quarters of the body size
// A period's title on a new page stands on this line: its formula's numerator stands above it.
constexpr int kTopTitleLine = 1;
constexpr int kTableHeadLines = 2;       // a constants table's method line and column headings
constexpr int kComparisonHeadLines = 3;  // a comparison table's method line, heading and column headings
constexpr float kTableXMm = 35.0f;       // left edge of the first table column
constexpr float kTableGapMm = 10.0f;     // between tables side by side
constexpr float kFormulaGapMm = 5.0f;    // between a title or label and its formula
constexpr float kLandscapeShift = 22.0f; // line pitches between the two periods of a landscape page

const std::string kHeading = "降雨強度式の定数等及び確率雨量から計算した時間雨量と式による降雨強度の比較";
const std::string kMethodLead = "確率雨量公式 ";
const std::string kBestMark = "◎";
const std::string kOtherMark = "　";
const std::string kUnderline = "%U";
const std::string kLeastDeviation = "偏差が最小の降雨強度式";
const std::string kAdopted = "採用降雨強度式";

constexpr const char* kAMask = "#####0.000";
constexpr const char* kSigmaMask = "###0.000000";
constexpr const char* kNMask = "0.00";
constexpr const char* kDurationMask = "###0";
constexpr const char* kIntensityMask = "###0.00";

// The Kimijima comparison table's heading over the intensities, and the note that explains its
// columns, printed on the line above a page's first comparison table (the heading and the note
// together are wider than the ten columns).
constexpr const char* kComparisonHead = "各降雨強度式による降雨強度r(mm/hr)";
constexpr const char* kComparisonNote = "（I(mm/hr):確率雨量から計算した時間雨量､番号は式番号､ｱﾝﾀﾞｰﾗｲﾝは採用式による値）";

std::string YearsText(float years) { return std::to_string(static_cast<long>(years)); }

class ConstantsPage {
public:
    ConstantsPage(PagePrinter& pp, const RitResults& r)
        : pp_(pp), m_(pp.model()), r_(r), type_(m_.IntensityFormulaType),
          kimijima_(type_ == kRitFormulaKimijima), all_(m_.RitMethod == kRitMethodAll),
          landscape_(m_.PaperOrientation == kPaperLandscape),
          methods_(r.SlotCount > 0 ? r.SlotCount : (all_ ? kRitMethodSlots : 1)),
          candidates_(r.FitExponentCount), durations_(r.DurationCount)
    {
        if (kimijima_) font_ = all_ || !landscape_ ? kLeastTableMm : 3.5f;
        else font_ = all_ ? 3.0f : 4.0f;
        pitch_ = font_ / 4 + font_;
        bMask_ = m_.FormulaBFormat.empty() ? std::string(kRitBMask3) : m_.FormulaBFormat;
    }

    void print()
    {
        m_.TableFontSize = font_;
        heading();
        int printed = 0;
        for (int k = 1; k <= kRitReturnPeriods; ++k)
            if (ticked(k) && r_.FitBestOk(k)) period(k, ++printed);
        if (!all_) pageEnd(0);
        finish();
    }

private:
    bool ticked(int k) const { return m_.ProbRainPrintPeriods.get(k) > 0; }
    // One method with a type of a single candidate: one row a table, the adopted formula.
    bool singleFormula() const { return !all_ && !kimijima_; }
    float lineMm() const { return m_.PrintTopMm + static_cast<float>(m_.PrintLineNo) * pitch_; }
    int linesOfPage() const { return static_cast<int>(Int(m_.LinesPerPage * 4 / font_)); }
    float lastWidth() const { return m_.TableRightMm - m_.TableLeftMm; }

    // --- page ends: a page end right after another (nothing drawn between) neither counts nor
    // numbers a page; the new page is started only when something is drawn on it, so the last
    // item of the report leaves no empty page behind.
    void touch()
    {
        if (pending_) pp_.canvas().newPage();
        pending_ = false;
        drawn_ = true;
    }
    void pageEnd(int restart)
    {
        m_.PrintLineNo = static_cast<int16_t>(restart);
        noteOnPage_ = false;
        if (!drawn_) return;
        pp_.prnPageNo(1);
        drawn_ = false;
        pending_ = true;
    }
    void finish()
    {
        pageEnd(0);
        if (pending_ && m_.LastPrintItem != kItem) pp_.canvas().newPage();
        pending_ = false;
    }

    void text(float x, float y, const std::string& s)
    {
        touch();
        pp_.prnText({.x = x, .y = y, .text = s, .height = kTitleMm});
    }
    // `widenThrough`: the body columns that widen under their headings (CellFit).
    void table(float x, int widenThrough = 0)
    {
        m_.TableRuleCount = 2;
        m_.TableRuleRows(1) = 1;
        m_.TableRuleRows(2) = static_cast<int16_t>(rows_);
        touch();
        float h = font_;
        PrintTableBuffer(pp_, x, 0, 0, h, 0, kRowsFromHeight, CellFit{.widenThrough = widenThrough});
    }

    void heading()
    {
        m_.PrintLineNo = 0;
        text(m_.PrintLeftMm, m_.PrintTopMm, FormatR(m_.HeadingNumber, "0") + "." + kHeading);
        std::string missing;
        for (int k = 1; k <= kRitReturnPeriods; ++k)
            if (ticked(k) && !r_.FitBestOk(k))
                missing += (missing.empty() ? "1/" : ", 1/") + YearsText(r_.ReturnPeriods.get(k));
        std::vector<std::string> notes;
        if (!missing.empty()) notes.push_back(kRitNoFormulaLead + missing);
        // why the two-sided Iwai method took no part in the choice, in the note's own lines
        const std::string excluded = RitIwai2ExclusionNote(r_, m_.RitDurations);
        for (std::size_t from = 0; !excluded.empty() && from <= excluded.size();) {
            const std::size_t at = excluded.find("\r\n", from);
            notes.push_back(excluded.substr(from, at == std::string::npos ? std::string::npos : at - from));
            if (at == std::string::npos) break;
            from = at + 2;
        }
        if (notes.empty()) return;
        // 5-mm lines under the heading; the first block then starts two lines below the last.
        for (std::size_t i = 0; i < notes.size(); ++i)
            text(m_.PrintLeftMm, m_.PrintTopMm + static_cast<float>(i + 1) * kReportLineMm, notes[i]);
        m_.PrintLineNo = static_cast<int16_t>(std::ceil(static_cast<float>(notes.size()) * kReportLineMm / pitch_));
    }

    std::string shortName(int slot) const
    {
        const int method = r_.SlotMethod.get(slot);
        return method >= 1 && method <= kRitMethodSlots ? r_.RitMethodShortNames.get(method) : std::string();
    }

    void period(int k, int P)
    {
        position(P);
        // Title and the formula in symbols.
        const std::string title = "  (" + std::to_string(P) + ")降雨強度式(" + r_.RitFormulaName + " 1/" +
                                  YearsText(r_.ReturnPeriods.get(k)) + ")";
        const float left = m_.PrintLeftMm + xo_ * pitch_;
        const float y = lineMm();
        text(left, y, title);
        FormulaText(pp_, type_, left + 2.0f * static_cast<float>(AnsiLenB(title)) + kFormulaGapMm, y);
        // the formula's denominator stands on the line below the title; the tables follow it
        int advance = 1;
        if (kimijima_ || (all_ && P > 1)) advance = 2;
        m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + advance);

        constants(k);
        bestFormula(k);

        if (kimijima_ && all_) pageEnd(0);
        else m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + (kimijima_ ? 2 : 1));
        comparisons(k);

        if (all_ || (landscape_ && (kimijima_ || P % 2 == 0))) pageEnd(0);
    }

    void position(int P)
    {
        xo_ = 0;
        if (all_) {
            if (P == 1) m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + 2);
            else m_.PrintLineNo = kTopTitleLine;
            return;
        }
        if (kimijima_) {
            const int w0 = P == 1 ? 2 : 0;
            m_.PrintBlockLines = CInt((w0 + 2) + (5 + candidates_ + durations_) * pitch_ / 5);
            if (m_.LinesPerPage * 5 / pitch_ < m_.PrintLineNo + m_.PrintBlockLines) pageEnd(kTopTitleLine - 2);
            m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + 2);
            return;
        }
        if (!landscape_) {
            // two periods a page
            if (durations_ <= 9 && P >= 3 && P % 2 == 1) pageEnd(kTopTitleLine - 2);
            m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + 2);
            return;
        }
        if (P == 1) {
            m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + 2);
            firstLine_ = m_.PrintLineNo;
        } else {
            m_.PrintLineNo = static_cast<int16_t>(P == 2 ? firstLine_ : kTopTitleLine);
        }
        if (P % 2 == 0) xo_ = kLandscapeShift;
    }

    // --- constants tables

    void constantsHeader(int slot)
    {
        m_.PageText(0, 1) = kMethodLead + shortName(slot);
        m_.PageColumnWidths(1, 1) = 6;
        std::vector<std::string> cols;
        switch (type_) {
        case kRitFormulaKimijima:
            cols = {" 式番号 ", "   aの値   ", "   bの値   ", "   nの値   ", " 標準偏差(σ) ", " 採用 "};
            break;
        case kRitFormulaSherman: cols = {"   aの値   ", "   nの値   ", " 標準偏差(σ) ", " 採用 "}; break;
        default: cols = {"   aの値   ", "   bの値   ", " 標準偏差(σ) ", " 採用 "}; break;
        }
        for (std::size_t c = 0; c < cols.size(); ++c) m_.PageText(1, static_cast<int>(c) + 1) = cols[c];
    }

    void constantsRow(int k, int slot, int e, int row)
    {
        const bool best = r_.FitBestMethod.get(k) == slot && r_.FitBestExponent.get(k) == e;
        const std::string mark = best ? kBestMark : kOtherMark;
        const std::string u = best && !singleFormula() ? kUnderline : "";
        const bool ok = r_.FitOk(slot, k, e);
        auto value = [&](double v, std::string_view mask) { return ok ? FormatR(v, mask) : kRitNotComputed; };
        const std::string a = value(r_.FitA.get(slot, k, e), kAMask);
        const std::string sigma = value(r_.FitStdDev.get(slot, k, e), kSigmaMask);
        std::vector<std::string> cells;
        switch (type_) {
        case kRitFormulaKimijima:
            cells = {FormatR(e, "#0"), a, value(r_.FitB.get(slot, k, e), bMask_), r_.FitExponentTexts.get(e), sigma,
                     mark};
            break;
        case kRitFormulaSherman:
            cells = {a, ok ? FormatR(std::string_view(r_.FitNText.get(slot, k)), kNMask) : kRitNotComputed, sigma,
                     mark};
            break;
        default: cells = {a, value(r_.FitB.get(slot, k, e), bMask_), sigma, mark}; break;
        }
        for (std::size_t c = 0; c < cells.size(); ++c) m_.PageText(row, static_cast<int>(c) + 1) = u + cells[c];
    }

    void constants(int k)
    {
        const int top = m_.PrintLineNo;
        for (int slot = 1; slot <= methods_; ++slot) {
            // in landscape methods 4 and 5 form a second column beside 1 to 3
            if (landscape_ && slot == 4) m_.PrintLineNo = static_cast<int16_t>(top);
            // a table under another that would be cut goes whole to the next page
            if (!landscape_ && slot > 1 && m_.PrintLineNo + candidates_ + kTableHeadLines - 1 >= linesOfPage())
                pageEnd(0);
            ClearTableBuffer(m_);
            int n = 0;
            int blockTop = m_.PrintLineNo;
            m_.PrintBlocksAcross = 1;
            rows_ = 0;
            constantsHeader(slot);
            for (int e = 1; e <= candidates_; ++e) {
                ++rows_;
                constantsRow(k, slot, e, rows_ + 1);
                if (e != candidates_ && linesOfPage() > m_.PrintLineNo + rows_ + 2) continue;
                // A block that has no room below is cut: the rest continues to its right at the
                // same height, or on the next page when no further block fits across.
                ++n;
                if (n == 2) m_.PrintBlocksAcross = static_cast<float>(BlocksAcross(m_, kTableGapMm));
                if (n == 1) blockTop = m_.PrintLineNo;
                m_.PrintLineNo = static_cast<int16_t>(blockTop);
                if (n > m_.PrintBlocksAcross) {
                    n = 1;
                    pageEnd(blockTop);
                }
                const float w = lastWidth();
                float x = kTableXMm + static_cast<float>(n - 1) * (w + kTableGapMm);
                if (landscape_)
                    x = xo_ * pitch_ + kTableXMm + (slot >= 4 ? w + kTableGapMm : static_cast<float>(n - 1) * (w + kTableGapMm));
                table(x);
                lastX_ = x;
                rows_ = 0;
                ClearTableBuffer(m_);
                constantsHeader(slot);
            }
            m_.PrintLineNo = CInt((m_.TableBottomMm - m_.PrintTopMm) / pitch_);
        }
    }

    void bestFormula(int k)
    {
        m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + 2);
        const std::string& label = kimijima_ || all_ ? kLeastDeviation : kAdopted;
        const float y = lineMm();
        text(lastX_, y, label);
        FormulaValues(pp_, RitLegendFormulaOf(m_, r_, k),
                      lastX_ + 2.0f * static_cast<float>(AnsiLenB(label)) + kFormulaGapMm, y);
    }

    // --- comparison tables

    std::string unitCell() const
    {
        const std::string unit = "t:(" + r_.RitTimeUnit + ")";
        const int h = std::max(0, static_cast<int>(CLng((8 - AnsiLenB(unit)) / 2.0)));
        const std::string blanks(static_cast<std::size_t>(h), ' ');
        return blanks + unit + blanks;
    }

    void comparisonHeader(int slot)
    {
        m_.PageText(-1, 1) = kMethodLead + shortName(slot);
        m_.PageText(0, 1) = "継続時間";
        m_.PageText(0, 2) = "降雨強度";
        m_.PageColumnWidths(1, 1) = 1;
        m_.PageColumnWidths(1, 2) = 1;
        m_.PageColumnWidths(1, 3) = kimijima_ ? kRitExponentMax : 1;
        m_.PageText(1, 1) = unitCell();
        if (kimijima_) {
            m_.PageColumnWidths(0, 1) = candidates_ + 2;
            m_.PageText(0, 3) = kComparisonHead;
            m_.PageText(1, 2) = "    I    ";
            for (int e = 1; e <= candidates_; ++e) {
                const std::string num = std::to_string(e);
                m_.PageText(1, e + 2) = std::string(e < 10 ? 4 : 3, ' ') + "r" + num + "   ";
            }
        } else {
            m_.PageColumnWidths(0, 1) = 3;
            m_.PageText(0, 3) = "降雨強度式による降雨強度";
            m_.PageText(1, 2) = " I(mm/hr) ";
            m_.PageText(1, 3) = "        r(mm/hr)        ";
        }
    }

    // The lines a Kimijima comparison table takes: its method line, its heading, its column
    // headings and one line a duration, and the note's line above it when the page has none yet.
    int comparisonLines() const { return kComparisonHeadLines + durations_ + (noteOnPage_ ? 0 : 1); }

    void comparisons(int k)
    {
        const int top = m_.PrintLineNo;
        const int bestSlot = r_.FitBestMethod.get(k), bestE = r_.FitBestExponent.get(k);
        for (int slot = 1; slot <= methods_; ++slot) {
            ClearTableBuffer(m_);
            // a table that would be cut starts the next page (the note then stands above it)
            if (kimijima_ && (m_.RitMethod == kRitMethodAll || m_.RitMethod == kRitMethodIwai1) &&
                m_.PrintLineNo + comparisonLines() > linesOfPage())
                pageEnd(0);
            rows_ = 0;
            comparisonHeader(slot);
            for (int d = 1; d <= durations_; ++d) {
                const int row = d + 1;
                m_.PageText(row, 1) = FormatR(m_.RitDurations.get(d), kDurationMask);
                m_.PageText(row, 2) = r_.ProbIntensityComputed.get(slot, d) != 0
                                          ? FormatR(r_.ProbIntensity.get(slot, d, k), kIntensityMask)
                                          : kRitNotComputed;
                for (int e = 1; e <= candidates_; ++e) {
                    const std::string u = slot == bestSlot && e == bestE && !singleFormula() ? kUnderline : "";
                    m_.PageText(row, e + 2) =
                        u + (r_.FitOk(slot, k, e) ? FormatR(r_.FitIntensity.get(slot, k, d, e), kIntensityMask)
                                                  : kRitNotComputed);
                }
            }
            rows_ = durations_;
            int column = 1;
            if (!kimijima_) {
                if (!landscape_) {
                    if (slot == 4) m_.PrintLineNo = static_cast<int16_t>(top);
                    if (slot >= 4) column = 2;
                } else {
                    if (slot == 3 || slot == 5) m_.PrintLineNo = static_cast<int16_t>(top);
                    if (slot == 3 || slot == 4) column = 2;
                    if (slot == 5) column = 3;
                }
            }
            float x = xo_ * pitch_ + kTableXMm + static_cast<float>(column - 1) * (lastWidth() + kTableGapMm);
            if (kimijima_) {
                // within the printable width: the ten intensities at the least size are wide
                const float width = TableBodyWidthMm(pp_, font_, CellFit{.widenThrough = 2});
                x = std::max(m_.PrintLeftMm, std::min(x, m_.PrintLeftMm + m_.PrintWidthMm - width));
                // the note on the line above the page's first table, at the table's size
                if (!noteOnPage_) {
                    touch();
                    pp_.prnText({.x = x, .y = lineMm(), .text = kComparisonNote, .height = font_});
                    m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + 1);
                    noteOnPage_ = true;
                }
            }
            // the duration and intensity columns as wide as their headings
            table(x, kimijima_ ? 2 : 0);
            rows_ = 0;
            ClearTableBuffer(m_);
            // The frame lies just under the top of the line below the last row: that line stays
            // blank between this table and the next.
            const float lines = (m_.TableBottomMm - m_.PrintTopMm) / pitch_;
            m_.PrintLineNo = kimijima_ ? static_cast<int16_t>(Int(lines) + 1) : CInt(lines);
            if (!all_ && durations_ > 9 && k < kRitReturnPeriods) pageEnd(0);
        }
    }

    PagePrinter& pp_;
    Model& m_;
    const RitResults& r_;
    const int type_;
    const bool kimijima_, all_, landscape_;
    const int methods_, candidates_, durations_;
    float font_ = 0, pitch_ = 0;
    std::string bMask_;
    float xo_ = 0;        // line pitches the current period stands right of the left edge
    int firstLine_ = 0;   // the first line of the first period (landscape, one method)
    float lastX_ = 0;     // x of the last constants block printed
    bool drawn_ = false;  // something is drawn on the current page
    bool pending_ = false;  // a page was ended and the next is not yet started
    bool noteOnPage_ = false;  // the comparison tables' note stands on the current page
    int rows_ = 0;          // data rows of the table being gathered
};

}  // namespace

void PrintIntensityConstants(PagePrinter& pp)
{
    Model& m = pp.model();
    // Large: kept off the stack.
    const auto r = std::make_unique<RitResults>();
    RitFit(static_cast<const RitTool&>(m), m.CoefBRoundFactor, *r);
    ConstantsPage(pp, *r).print();
}

}  // namespace kelvo::report
