// The lateral-overflow routing time table (see lateralroutingtable.h).
#include "report/pages/lateral/lateralroutingtable.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/format/formatr.h"
#include "core/model/model.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "report/pages/lateral/lateralblocks.h"
#include "report/pages/main/tableblocks.h"
#include "report/pages/main/timerows.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {

namespace {

constexpr int kItemRoutingTable = 6;
constexpr int kDateChars = 16;  // the date column: the label left-aligned in 16 characters
constexpr const char* kAreaMask = "####,###,##0.00";  // as the level table and the main report
constexpr const char* kStorageMask = "####,###,##0.00";  // as the channel levels table prints it
// The storage column prints to 0.01 m3: a step holding less than half of that prints 0.00, an empty pond.
constexpr double kPrintedEmptyM3 = 0.005;

struct Column {
    const char* head1;
    const char* head2;
};

// TableFontSize by paper, outlets and recorded rainfall; the first of each pair with the 11-point
// print font (PrinterFontScale 0.97). Portrait paper takes the least report size (three quarters of
// the body text); only the widest table, with the outlets' and the recorded rainfall's columns, is
// drawn smaller to stay inside the page.
float FontMm(const Model& m, bool outlets, bool recorded)
{
    const bool large = m.PrinterFontScale == kFontScale11pt;
    if (m.PaperOrientation == kPaperLandscape) return outlets && recorded ? (large ? 3.5f : 3.6f) : 3.8f;
    return large ? 3.1f : 3.2f;
}

class RoutingTable {
public:
    explicit RoutingTable(PagePrinter& pp) : pp_(pp), m_(pp.model()), st_(m_.CurStage), p_(m_.CurPond)
    {
        outlets_ = m_.LatOutletPresent.get(st_, p_) == 1;
        recorded_ = m_.HyetoShape.get(st_, p_) == kHyetoShapeRecorded;
        area_ = m_.HvInputMode.get(st_, p_) == kHvLevelArea;
        levelMask_ = LateralLevelMask(m_.LevelDecimals);
        points_ = static_cast<int>(RoundHalfEven(m_.CalcSectionCount.get(st_, p_, 1)));
    }

    void print()
    {
        if (m_.CurStage == static_cast<int>(m_.stageBound()) || m_.PrintEveryStage == 1) m_.SectionIndex = kItemRoutingTable;
        headings();
        // a table too wide for the page at its font is printed in parts, each with the row's number
        // and its time (and date)
        LateralBlocks blocks(pp_, {.offsetMm = 3, .fontMm = FontMm(m_, outlets_, recorded_), .keepColumns = recorded_ ? 3 : 2},
                             [this] { header(); });
        FillLateralStepRows(
            blocks, m_, [&](int s, int number, bool peak) { row(blocks, blocks.addRow(), s, number, peak); },
            columnPeaks());
        pp_.endSection(pp_.endsReport(kItemRoutingTable));
    }

private:
    void line(const std::string& t)
    {
        pp_.printLine({.text = t, .advance = 0});
    }

    void headings()
    {
        m_.PrintLineNo = 0;
        line(std::to_string(m_.HeadingNumber) + ". 横越流式調節池の洪水調節計算結果(計算時間ピッチ Δt=" +
             VbFormat(m_.DeltaT, "##0.0") + "分)");
        if (recorded_) {
            ++m_.PrintLineNo;
            line("    (実績降雨  " + m_.RecRainStartDate.get(st_, p_) + " " + m_.RecRainStartTime.get(st_, p_) + " ～ " +
                 m_.RecRainEndDate.get(st_, p_) + " " + m_.RecRainEndTime.get(st_, p_) + ")");
        }
        cutOffLine();
        const std::string note = PitchNoteText(m_, 2);
        if (!note.empty()) {
            ++m_.PrintLineNo;
            line(note);
        }
        ++m_.PrintLineNo;
    }

    // A table whose last row holds water says where it was cut and what became of that water, as
    // the main report's routing table does: the time the pond was empty, or, for a run that ended
    // with water left (a pond without outlets keeps what overflowed into it), where the run ended
    // and what the pond held there. Nothing for a table that ends with the pond empty.
    void cutOffLine()
    {
        const int last = LateralLastStep(m_), end = m_.ResultStepCount;
        if (last < 1 || !holdsWater(last)) return;
        std::optional<std::string> residue;
        if (holdsWater(end)) residue = PondResidueText(m_.ResStorage.get(end, 1));
        // the run's last row, to the minute, from the routing's own steps (not from what a main
        // report printed before left in the print settings)
        const auto endMinutes = static_cast<int32_t>(std::nearbyint(static_cast<double>(m_.DeltaT) * (end - 1)));
        ++m_.PrintLineNo;
        pp_.prnUnitText({.x = m_.PrintLeftMm + kCutOffLineMm, .y = pp_.lineY(),
                         .text = CutOffText(m_.DeltaT * static_cast<float>(last - 1), endMinutes, residue,
                                            CutOffMinutes::Plain)});  // the residue's m3 raised as every unit
    }

    // The step of each column's highest value (the first of equal ones), so that a table thinned to
    // the print pitch still prints every maximum the peak results list (the overflow's peak need
    // not lie near the storage's).
    std::vector<int> columnPeaks() const
    {
        const int last = LateralLastStep(m_);
        std::vector<int> peaks;
        auto add = [&](auto value) {
            if (const int at = FirstHighestStep(last, value); at > 0) peaks.push_back(at);
        };
        add([&](int s) { return m_.ChanInflowSeries.get(st_, p_, s); });
        add([&](int s) { return m_.ChanDownFlowSeries.get(st_, p_, s); });
        add([&](int s) { return static_cast<double>(m_.ChanDownLevelSeries.get(st_, p_, s)); });
        add([&](int s) { return static_cast<double>(highest(s)); });
        add([&](int s) { return m_.OverflowSeries.get(st_, p_, s); });
        if (outlets_) {
            const int column = m_.OutletFacilityCount.get(st_, p_) + 5;
            add([&](int s) { return m_.RoutingResultTable.get(column, s, 1); });
        }
        add([&](int s) { return static_cast<double>(m_.PondLevelSeries.get(st_, p_, s)); });
        if (area_) add([&](int s) { return m_.ResArea.get(s, 1); });
        add([&](int s) { return m_.ResStorage.get(s, 1); });
        return peaks;
    }

    bool holdsWater(int s) const { return m_.ResStorage.get(s, 1) >= kPrintedEmptyM3; }

    std::vector<Column> columns() const
    {
        std::vector<Column> c = {{" Ｎo  ", ""}};
        if (recorded_) c.push_back({" 　実績降雨日時　 ", ""});
        // the headings no wider than their columns' numbers need (the blocks add a blank to each)
        c.insert(c.end(), {{"時　刻", "(分)"},
                           {"調節前流量", "Qi(m3/s)"},
                           {"調節後流量", "Qo(m3/s)"},
                           {"最下流河道", "水位Ho(m)"},
                           {"河道最大", "水位Hm(m)"},
                           {"越流量", "Σq(m3/s)"}});
        if (outlets_) c.push_back({"放流量", "Q(m3/s)"});
        c.push_back({"遊水池貯留", "水位H(m)"});
        if (area_) c.push_back({"　遊水池貯留面積 ", "F(m2)"});
        c.push_back({" 遊水池貯留量 ", "V(m3)"});
        return c;
    }

    void header()
    {
        int k = 0;
        for (const Column& c : columns()) {
            ++k;
            m_.PageText(1, k) = c.head1;
            m_.PageText(2, k) = c.head2;
        }
    }

    // The highest channel level of step s: the largest of the points' levels and 0. Step 1 is the
    // channel before the flood, dry: its highest bed, as the per-step section table lists it (the
    // routing's first step holds a straight starting line below the beds, not a level).
    float highest(int s) const
    {
        const bool dry = s == 1 && m_.PondType.get(st_, p_) != kPondTypeLateralVariant;
        float h = 0;
        for (int q = 1; q <= points_; ++q)
            h = std::max(h, dry ? m_.PointBedLevel.get(st_, p_, 1, q) : m_.ChanLevelSeries.get(st_, p_, s, q));
        return h;
    }

    void row(LateralBlocks& b, int r, int s, int number, bool peak)
    {
        const std::string u = peak ? kUnderlineMark : "";
        const std::string& flow = m_.FlowFormat;
        int k = 0;
        const auto put = [&](const std::string& text) { b.cell(r, ++k) = u + text; };
        put(FormatR(number, "####0"));
        if (recorded_) put(PadRight(m_.StepDateTime.get(st_, p_, s), kDateChars));
        put(FormatR(m_.DeltaT * static_cast<float>(s - 1), m_.DeltaTFormat));
        put(FormatR(m_.ChanInflowSeries.get(st_, p_, s), flow));
        put(FormatR(m_.ChanDownFlowSeries.get(st_, p_, s), flow));
        // levels rounded once, from the computed value (a single would be cut to seven digits first)
        put(FormatR(static_cast<double>(m_.ChanDownLevelSeries.get(st_, p_, s)), levelMask_));
        put(FormatR(static_cast<double>(highest(s)), levelMask_));
        put(FormatR(m_.OverflowSeries.get(st_, p_, s), flow));
        if (outlets_) {
            const int column = m_.OutletFacilityCount.get(st_, p_) + 5;
            put(FormatR(m_.RoutingResultTable.get(column, s, 1), flow));
        }
        put(FormatR(static_cast<double>(m_.PondLevelSeries.get(st_, p_, s)), levelMask_));
        if (area_) put(FormatR(m_.ResArea.get(s, 1), kAreaMask));
        put(FormatR(m_.ResStorage.get(s, 1), kStorageMask));
    }

    PagePrinter& pp_;
    Model& m_;
    int st_, p_;
    bool outlets_ = false, recorded_ = false, area_ = false;
    int points_ = 0;
    std::string levelMask_;
};

}  // namespace

void PrintLateralRoutingTable(PagePrinter& pp) { RoutingTable(pp).print(); }

}  // namespace kelvo::report
