// The channel levels per time step (see sectionlevels.h).
#include "report/pages/lateral/sectionlevels.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "core/format/formatr.h"
#include "core/model/model.h"
#include "core/vb/cp932.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"
#include "report/pages/lateral/lateralblocks.h"
#include "report/pages/main/timerows.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {

namespace {

constexpr int kItemSectionLevels = 7;
constexpr float kOffsetMm = 3;
constexpr int kMaxPerRow = 15;
constexpr int kValueChars = 8;           // "##0.000 "
constexpr const char* kStorageMask = "####,###,##0.00";  // V as the routing table prints it, in the heading's width
constexpr const char* kListTitle = "河道水位(下流側から上流側のﾎﾟｲﾝﾄ順)";
constexpr float kFrameSlackMm = 5;       // rules and the rounding of the column widths
constexpr int kFixedColumns = 6;
// (the number column's heading keeps a blank after it, so the five-digit numbers clear its rule)
constexpr const char* kHead1[kFixedColumns] = {" Ｎo  ", " 時　刻 ", " 調節前流量", " 調節後流量", "　越流量　",
                                               " 　貯 留 量　  "};
constexpr const char* kHead2[kFixedColumns] = {"", "(分)", "Qi(m3/s)", "Qo(m3/s)", "Σq(m3/s)", "Ｖ(m3)"};

// The table's font: on portrait paper the least report size (three quarters of the body text),
// the levels' list wrapping to as many of them a row as that leaves room for.
float FontMm(const Model& m)
{
    if (m.PaperOrientation == kPaperLandscape) return 3.5f;
    return m.PrinterFontScale == kFontScale11pt ? 3.0f : 3.1f;
}

// The list's heading: the title centred in the list's width (never narrower than the title).
std::string ListHeading(int perRow, int slot)
{
    const int width = std::max(perRow * slot - 1, static_cast<int>(AnsiLenB(kListTitle)));
    const int spare = width - static_cast<int>(AnsiLenB(kListTitle));
    return Blanks(spare / 2) + kListTitle + Blanks(spare - spare / 2);
}

class SectionLevels {
public:
    explicit SectionLevels(PagePrinter& pp) : pp_(pp), m_(pp.model()), st_(m_.CurStage), p_(m_.CurPond)
    {
        points_ = static_cast<int>(RoundHalfEven(m_.CalcSectionCount.get(st_, p_, 1)));
        // the points the channel conditions table lists: a reach divided between its two end
        // sections begins with the start section, which stands where point 2 does
        from_ = RoundHalfEven(m_.WidthChangeRule.get(st_, p_, 1)) == 1.0f ? 2 : 1;
        font_ = FontMm(m_);
        slot_ = LevelSlotChars();
        perRow_ = LevelsPerRow(m_, font_, slot_);
    }

    void print()
    {
        if (m_.CurStage == static_cast<int>(m_.stageBound()) || m_.PrintEveryStage == 1) m_.SectionIndex = kItemSectionLevels;
        headings();
        LateralBlocks blocks(pp_, {.offsetMm = kOffsetMm, .fontMm = font_}, [this] { header(); });
        const std::vector<int> maxima = maximumSteps();
        std::vector<int> keep = maxima;
        // and the steps of the flow and storage columns' maxima, as the routing table keeps them
        const int last = LateralLastStep(m_);
        for (const auto& value : {std::function<double(int)>([&](int s) { return m_.ChanInflowSeries.get(st_, p_, s); }),
                                  std::function<double(int)>([&](int s) { return m_.ChanDownFlowSeries.get(st_, p_, s); }),
                                  std::function<double(int)>([&](int s) { return m_.OverflowSeries.get(st_, p_, s); }),
                                  std::function<double(int)>([&](int s) { return m_.ResStorage.get(s, 1); })})
            if (const int at = FirstHighestStep(last, value); at > 0) keep.push_back(at);
        FillLateralStepRows(
            blocks, m_,
            [&](int s, int number, bool) {
                row(blocks, s, number, std::find(maxima.begin(), maxima.end(), s) != maxima.end());
            },
            keep);
        pp_.endSection(pp_.endsReport(kItemSectionLevels));
    }

private:
    void line(const std::string& t)
    {
        pp_.printLine({.text = t, .advance = 0});
    }

    void headings()
    {
        m_.PrintLineNo = 0;
        line(std::to_string(m_.HeadingNumber) + ". 計算時間ごとの各河道断面水位H(m)--(ｱﾝﾀﾞｰﾗｲﾝは最大水位)");
        if (m_.PrintPitch > m_.DeltaT) {
            ++m_.PrintLineNo;
            line("  計算は" + VbFormat(m_.DeltaT, m_.DeltaTFormatWide) + "(分)毎に行っていますが､出力はピーク時間前後を除き" +
                 VbFormat(m_.PrintPitch, m_.PrintPitchFormatWide) + "(分)毎に行っています");
        }
        ++m_.PrintLineNo;
    }

    void header()
    {
        for (int k = 0; k < kFixedColumns; ++k) {
            m_.PageText(1, k + 1) = kHead1[k];
            m_.PageText(2, k + 1) = kHead2[k];
        }
        m_.PageText(1, kFixedColumns + 1) = ListHeading(perRow_, slot_);
        m_.PageText(2, kFixedColumns + 1) = "Hx(m)";
    }

    // The steps at which a listed point first reaches its largest level (the times the section
    // maxima print), in order, each once: the rows the heading's underline marks.
    std::vector<int> maximumSteps() const
    {
        std::vector<int> steps;
        for (int q = from_; q <= points_; ++q) {
            float top = 0;
            int at = 0;
            for (int s = 1; s <= m_.ResultStepCount; ++s)
                if (m_.ChanLevelSeries.get(st_, p_, s, q) > top) {
                    top = m_.ChanLevelSeries.get(st_, p_, s, q);
                    at = s;
                }
            if (at > 0) steps.push_back(at);
        }
        std::sort(steps.begin(), steps.end());
        steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
        return steps;
    }

    // Whether step s lists the channel levels: when point 2 or 3 holds a level (or the pond is of
    // type 13); step 1 lists the channel at the start (its beds).
    bool listed(int s) const
    {
        return m_.ChanLevelSeries.get(st_, p_, s, 2) != 0.0f || m_.ChanLevelSeries.get(st_, p_, s, 3) != 0.0f ||
               m_.PondType.get(st_, p_) == kPondTypeLateralVariant;
    }

    void row(LateralBlocks& b, int s, int number, bool maximum)
    {
        const std::string u = maximum ? kUnderlineMark : "";
        const int r = b.addRow();
        b.cell(r, 1) = u + FormatR(number, "####0");
        b.cell(r, 2) = u + FormatR(m_.DeltaT * static_cast<float>(s - 1), m_.DeltaTFormatWide);
        b.cell(r, 3) = u + FormatR(m_.ChanInflowSeries.get(st_, p_, s), m_.FlowFormat);
        b.cell(r, 4) = u + FormatR(m_.ChanDownFlowSeries.get(st_, p_, s), m_.FlowFormat);
        b.cell(r, 5) = u + FormatR(m_.OverflowSeries.get(st_, p_, s), m_.FlowFormat);
        b.cell(r, 6) = u + FormatR(m_.ResStorage.get(s, 1), kStorageMask);
        if (!listed(s)) return;
        std::vector<float> levels;
        // step 1 is the channel before the flood, dry: its bed levels, as the routing table's Ho
        // (the routing's first step holds a straight line between the end beds, from which the
        // next step's search starts, not a level of the channel)
        const bool dry = s == 1 && m_.PondType.get(st_, p_) != kPondTypeLateralVariant;
        for (int q = from_; q <= points_; ++q)
            levels.push_back(dry ? m_.PointBedLevel.get(st_, p_, 1, q) : m_.ChanLevelSeries.get(st_, p_, s, q));
        const std::vector<std::string> lines = LevelListLines(levels, perRow_, slot_, m_.LevelDecimals);
        for (std::size_t k = 0; k < lines.size(); ++k) b.cell(k == 0 ? r : b.addRow(), kFixedColumns + 1) = lines[k];
    }

    // Characters a level takes with its blank: 8 ("##0.000 "), more when a level of the run is
    // wider (1000 m and above, or below −99 m), so every value keeps its column.
    int LevelSlotChars() const
    {
        float hi = 0, lo = 0;
        const int steps = m_.ResultStepCount;
        for (int s = 1; s <= steps; ++s)
            for (int q = from_; q <= points_; ++q) {
                const float h = m_.ChanLevelSeries.get(st_, p_, s, q);
                hi = std::max(hi, h);
                lo = std::min(lo, h);
            }
        // the mask's text ends in its blank
        const std::string mask = ListLevelMask(m_.LevelDecimals);
        const int wide = static_cast<int>(std::max(FormatR(hi, mask).size(), FormatR(lo, mask).size()));
        return std::max(static_cast<int>(mask.size()), wide);
    }

    PagePrinter& pp_;
    Model& m_;
    int st_, p_;
    int slot_ = kValueChars;
    int points_ = 0;
    int from_ = 1;
    float font_ = 0;
    int perRow_ = kMaxPerRow;
};

}  // namespace

int LevelsPerRow(const Model& m, float fontMm, int slot)
{
    const float perByte = fontMm / 2 * m.PrinterFontScale;
    if (!(perByte > 0)) return kMaxPerRow;
    int fixed = 0;
    for (const char* h : kHead1) fixed += AnsiLenB(h);
    const float room = m.PrintWidthMm - kOffsetMm - kFrameSlackMm - static_cast<float>(fixed) * perByte;
    const int bytes = static_cast<int>(std::floor(room / perByte));
    return std::clamp((bytes + 1) / std::max(slot, 1), 1, kMaxPerRow);
}

std::string ListLevelMask(int decimals)
{
    const int d = decimals >= 2 && decimals <= 6 ? decimals : 3;
    return "##0." + std::string(static_cast<std::size_t>(d), '0') + " ";
}

std::vector<std::string> LevelListLines(const std::vector<float>& levels, int perRow, int slot, int decimals)
{
    perRow = std::max(perRow, 1);
    const int width = perRow * slot - 1;
    const std::string level = ListLevelMask(decimals);
    const std::string mask = std::string(static_cast<std::size_t>(std::max(slot - static_cast<int>(level.size()), 0)), '#') + level;
    std::vector<std::string> lines(1);
    int inLine = 0;
    for (float h : levels) {
        lines.back() += FormatR(static_cast<double>(h), mask);  // rounded once, not first to a single's 7 digits
        if (++inLine == perRow) {
            if (lines.back().back() == ' ') lines.back().pop_back();
            lines.emplace_back();
            inLine = 0;
        }
    }
    lines.back() += Blanks(width - static_cast<int>(lines.back().size()));
    return lines;
}

void PrintLateralSectionLevels(PagePrinter& pp) { SectionLevels(pp).print(); }

}  // namespace kelvo::report
