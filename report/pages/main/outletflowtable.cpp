// The per-outlet outflow tables (see outletflowtable.h).
#include "report/pages/main/outletflowtable.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/format/circlednumeral.h"
#include "core/format/formatr.h"
#include "core/model/facilitymatch.h"
#include "core/model/model.h"
#include "core/model/orificediameter.h"
#include "core/model/pagetablevalues.h"
#include "core/vb/cp932.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"
#include "report/pages/main/routingtable.h"
#include "report/pages/main/tableblocks.h"
#include "report/pages/main/timerows.h"
#include "report/pages/main/twotanktable.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {

namespace {

constexpr int kItemOutletTable = 7;
constexpr int kTwoTankPeakWindow = 9;    // steps printed on each side of a tank's peak
constexpr float kBlockLeadMm = 6;        // the first block's offset from the left margin
constexpr float kBlockGapMm = 10;        // room between two blocks side by side
constexpr int kBlockReserveLines = 6;    // a block is full when rows + PrintLineNo + 6 reach LinesPerPage
constexpr int kMaxBlocksAcross = 2;
constexpr int kHeadingRows = 3;          // page-buffer rows 1..3 under the facility headings of row 0
constexpr int kFacilityHeadBytes = 10, kSpillwayHeadBytes = 12;
constexpr double kPeakCutQcMax = 100;    // an allowable discharge of 100 or more is no peak-cut
constexpr int16_t kPondSlotMain = 5;     // the network diagram's middle slot
constexpr int kTank = 1, kPond = 2;      // result cases of a two-tank pond
constexpr std::size_t kFlowDecimalsMax = 6;
constexpr int16_t kMixAllInfiltration = 1, kMixSomeInfiltration = 2;  // OutletMix
constexpr const char* kUnderline = "%U";
constexpr const char* kFlapGateHead = "ﾌﾗｯﾌﾟｹﾞｰﾄ";  // the regulating pond's gate into the inflow tank

// One column of a per-outlet table: its heading rows 0..3, the group of the row above it (0 none,
// or the tank in the two-tank table) and its data cell at step i.
struct FlowColumn {
    std::array<std::string, 4> head;
    int group = 0;
    std::function<std::string(int)> cell;
};

// Width (mm) of a column as the page-table writer measures it: row 1's bytes, half-width 2 mm at the
// 4 mm body height, scaled to the character height and the printer's font, rounded.
float ColumnWidthMm(const Model& m, const FlowColumn& c, float heightMm)
{
    return static_cast<float>(CInt(static_cast<double>(AnsiLenB(c.head[1])) * 2 * heightMm / 4 * m.PrinterFontScale));
}

// The columns (after the first, the time column, which every part repeats) in parts that a page
// holds: at most the 14 cells of a heading row and, at a given character height, at most the
// printable width beside the blocks' lead. A column too wide for any part stands alone with the
// time column.
std::vector<std::vector<int>> ColumnParts(const Model& m, const std::vector<FlowColumn>& cols, float heightMm)
{
    std::vector<std::vector<int>> parts;
    const float room = m.PrintWidthMm - kBlockLeadMm;
    const float timeMm = cols.empty() ? 0 : ColumnWidthMm(m, cols[0], heightMm);
    std::vector<int> part{0};
    float width = timeMm;
    for (int k = 1; k < static_cast<int>(cols.size()); ++k) {
        const float w = ColumnWidthMm(m, cols[static_cast<std::size_t>(k)], heightMm);
        const bool tooMany = static_cast<int>(part.size()) + 1 > kHeaderCells;
        const bool tooWide = heightMm > 0 && width + w > room && part.size() > 1;
        if (tooMany || tooWide) {
            parts.push_back(part);
            part = {0};
            width = timeMm;
        }
        part.push_back(k);
        width += w;
    }
    parts.push_back(part);
    return parts;
}

// Widens each column to its widest text: its unit row (row 1, by which the page-table writer sets
// the column's width) gets blanks on both sides up to the room the widest of its headings and of its
// cells over `steps` takes at full size (CellRoomBytes).
void WidenToCells(Model& m, std::vector<FlowColumn>& cols, const std::vector<int>& steps)
{
    for (FlowColumn& c : cols) {
        int room = 0;
        for (const std::string& h : c.head) room = std::max(room, CellRoomBytes(h));
        for (int i : steps) {
            m.RowTimeMin = m.DeltaT * static_cast<float>(i - 1);
            room = std::max(room, CellRoomBytes(c.cell(i)));
        }
        PadCentred(c.head[1], room);
    }
}

// Prints the columns over the steps `steps` (ending with step `last`) in blocks of rows side by side
// (at most two), part by part; `groups` names the groups of a heading row above the facility
// headings (empty: none).
void PrintFlowColumns(PagePrinter& pp, const std::vector<FlowColumn>& cols, const std::vector<std::string>& groups,
                      const std::vector<int>& steps, int last, float heightMm)
{
    Model& m = pp.model();
    std::vector<FlowColumn> wide = cols;
    WidenToCells(m, wide, steps);
    if (heightMm == 0) {
        std::vector<int> widths;
        for (const FlowColumn& c : wide) widths.push_back(AnsiLenB(c.head[1]));
        heightMm = FittedTableMm(m, widths, kBlockLeadMm);
    }
    heightMm = std::max(heightMm, kLeastTableMm);
    for (FlowColumn& c : wide) PadCentred(c.head[1], RoomAtHeight(m, AnsiLenB(c.head[1]), heightMm));
    const std::vector<std::vector<int>> parts = ColumnParts(m, wide, heightMm);
    for (std::size_t n = 0; n < parts.size(); ++n) {
        const std::vector<int>& part = parts[n];
        if (n > 0) pp.breakPage(0);
        auto header = [&m, &wide, &groups, &part] {
            int k = 0, g = 0, lastGroup = -1;
            for (int index : part) {
                const FlowColumn& c = wide[static_cast<std::size_t>(index)];
                ++k;
                for (int r = 0; r <= kHeadingRows; ++r) m.PageText(r, k) = c.head[static_cast<std::size_t>(r)];
                m.PageColumnWidths(1, k) = 1;
                if (groups.empty()) continue;
                if (c.group != lastGroup) {
                    ++g;
                    lastGroup = c.group;
                    m.PageText(-1, g) = groups[static_cast<std::size_t>(c.group)];
                }
                m.PageColumnWidths(0, g) += 1;
            }
        };
        TableBlocks blocks(pp, {.headerRows = kHeadingRows, .reserveLines = kBlockReserveLines, .gapMm = kBlockGapMm,
                                .leadMm = kBlockLeadMm, .acrossSlack = 0.1, .widthMode = 0, .fontMm = heightMm,
                                .maxAcross = kMaxBlocksAcross, .fitCells = true},
                           header);
        blocks.start();
        for (int i : steps) {
            m.RowTimeMin = m.DeltaT * static_cast<float>(i - 1);
            int k = 0;
            for (int index : part) blocks.cell(++k) = wide[static_cast<std::size_t>(index)].cell(i);
            blocks.endRow();
            if (i == last || blocks.full()) blocks.print(i != last);
        }
    }
}

// The time column both tables open with.
FlowColumn TimeColumn(const Model& m)
{
    return {{" 時  刻 ", " T(分) ", "", "断面"}, 0, [&m](int) { return FormatR(m.RowTimeMin, m.DeltaTFormat); }};
}

// The section of an orifice (kinds 0, 1: "□"BL"×"DL; 2: "φ"D) under its heading; empty for any other kind.
std::string OrificeSection(const FacilityDims& f)
{
    switch (f.kind) {
    case 0:
    case 1: return "□" + FormatR(f.bl, "0.000") + "×" + FormatR(f.dl, "0.000");  // □ and × are wide: no blank after
    case 2: return "φ" + FormatR(f.diameter, "0.000");
    default: return {};
    }
}

// The section of a spillway or crest: rectangular "□"BL"×"DL (1, 8), or "BL="BL for a weir without a
// height of its own (DL 0), which is no opening; circular "φ"D (2), trapezoidal "v"BL"1:"m (7);
// empty for any other kind.
std::string CrestSection(const FacilityDims& f)
{
    switch (f.kind) {
    case 1:
    case 8:
        if (f.dl == 0) return "BL=" + VbFormat(f.bl, "##0.000");
        return "□" + VbFormat(f.bl, "##0.000") + "×" + VbFormat(f.dl, "0.000");
    case 2: return "φ" + VbFormat(f.diameter, "##0.000");
    case 7: return "v" + VbFormat(f.bl, "##0.000 ") + "1:" + VbFormat(f.m2, "##0.00");
    default: return {};
    }
}

FacilityDims PondSlotDims(const Model& m, int st, int p, int slot, int c)
{
    return {.kind = m.OutletRtShape.get(st, p, slot, c),
            .bl = m.OutletRtBL.get(st, p, slot, c),
            .dl = m.OutletRtDL.get(st, p, slot, c),
            .m2 = m.OutletRtM2.get(st, p, slot, c),
            .diameter = RoutingCopyDiameter(m, st, p, slot, c)};
}

FacilityDims TankSlotDims(const Model& m, int st, int p, int slot)
{
    return {.kind = m.TankCalcKind.get(st, p, slot, 1),
            .bl = m.TankCalcBL.get(st, p, slot, 1),
            .dl = m.TankCalcDL.get(st, p, slot, 1),
            .m2 = m.TankCalcM2.get(st, p, slot, 1),
            .diameter = TankCopyDiameter(m, st, p, slot, 1)};
}

// What both tables share: the pond, the case, the title lines and the row rule.
class OutletTableBase {
protected:
    explicit OutletTableBase(PagePrinter& pp)
        : pp_(pp), m_(pp.model()), st_(m_.CurStage), p_(m_.CurPond), c_(std::max<int>(m_.CurSectionCase, 1))
    {
    }

    // The flow written to the hydrograph file is a column unless the pond is combined with other
    // facilities on a later stage, stands in the diagram's middle slot and writes no file.
    bool fileColumn() const
    {
        return !(m_.CombinedUse.get(st_, p_) == kYesCode && m_.CurStage > 1 &&
                 m_.PondSlot.get(st_, p_) == kPondSlotMain && m_.HydroFileOut.get(st_, p_) != kYesCode);
    }
    // Whether slot j's flow goes into the hydrograph file (a flag the pond does not have is "no").
    bool fileFlag(int j) const { return m_.HydroFileFacilityOut.get(st_, p_, j) == kYesCode; }

    void title(const std::string& heading, bool sectionStart)
    {
        if (sectionStart && (m_.CurStage == static_cast<int>(m_.StageCount) || m_.PrintEveryStage == 1))
            m_.SectionIndex = kItemOutletTable;
        m_.PrintLineNo = 0;
        std::string t = FormatR(m_.HeadingNumber, "0") + heading;
        const int cases = m_.SectionCaseCount.get(st_, p_);
        if (cases > 1 && !(c_ == m_.HydroFileCase.get(st_, p_) && m_.OrificeCaseMode == kPrintHydroFileCase))
            t += "Case No." + VbFormat(c_, "0") + " / Case No." + VbFormat(cases, "0");
        text(t);
        m_.PrintLineNo = 1;
        if (m_.StageCount > 1)
            text("   " + VbFormat(m_.CurStage, "#0") + "段目" + CircledNumeral(p_) + "(" + m_.PondFileName(st_, p_) + ")");
        if (const std::string note = PitchNoteText(m_, 2); !note.empty()) {
            ++m_.PrintLineNo;
            text(note);
        }
    }

    void text(const std::string& s)
    {
        pp_.printLine({.text = s, .advance = 0});
    }

    // Steps 1..last, every OutputPitchSteps-th, the last and those within 9 steps of a peak.
    TimeRowRule steps(int last, std::initializer_list<int> peaks) const
    {
        TimeRowRule rule(last, m_.OutputPitchSteps);
        for (int peak : peaks) rule.window(peak - kTwoTankPeakWindow, peak + kTwoTankPeakWindow);
        return rule;
    }

    void finish(const std::vector<FlowColumn>& cols, const std::vector<std::string>& groups,
                const std::vector<int>& rows, int last, float heightMm)
    {
        PrintFlowColumns(pp_, cols, groups, rows, last, heightMm);
        pp_.endSection(pp_.endsReport(kItemOutletTable));
    }

    PagePrinter& pp_;
    Model& m_;
    int st_, p_, c_;
};

class SingleTankTable : public OutletTableBase {
public:
    explicit SingleTankTable(PagePrinter& pp) : OutletTableBase(pp), n_(m_.OutletFacilityCount.get(st_, p_)) {}

    void print()
    {
        const int type = m_.PondType.get(st_, p_);
        const bool lateral = m_.ProductMode == kProductLateral &&
                             (type == kPondTypeLateralStorage || type == kPondTypeLateralInfil);
        title(". 計算時刻における各放流施設､洪水吐ごとの流出量  ", !lateral);
        const float qc = m_.AllowableQc.get(st_, p_);
        const bool peakCut = m_.PeakCutMethod.get(st_, p_) == 1 && m_.PeakCutStd == 1 && qc > 0 && qc < kPeakCutQcMax;
        // the flows that go on into the hydrograph file are summed for the case whose hydrograph
        // is written only: another case has no such sum to print
        const bool file = fileColumn() && c_ == m_.HydroFileCase.get(st_, p_);
        fileSum_ = file;
        const int16_t mix = m_.OutletMix.get(st_, p_);
        const int t = n_ + (file ? 1 : 0) + (peakCut ? 1 : 0) + (mix == kMixSomeInfiltration ? 2 : 0);
        const float height = OutletTableFontMm(m_.PaperOrientation, t);

        std::vector<FlowColumn> cols{TimeColumn(m_)};
        for (int j = 1; j <= n_; ++j) cols.push_back(facility(j));
        cols.push_back(spillway());
        const std::size_t spillwayAt = cols.size() - 1;
        const std::string each = "  (m3/s)  ";
        cols.push_back({{mix == kMixAllInfiltration ? "放流量合計" : "流出量合計", each, "", ""}, 0, flow(n_ + 2)});
        if (peakCut) cols.push_back({{"ﾋﾟｰｸｶｯﾄ量", each, "", ""}, 0, [this, qc](int i) { return peakCutFlow(i, qc); }});
        if (file) cols.push_back({{"ﾌｧｲﾙ出力計", "(-の計:m3/s)", "", ""}, 0, flow(n_ + 3)});
        if (mix == kMixSomeInfiltration) {
            cols.push_back({{" (浸透計) ", each, "", ""}, 0, flow(n_ + 4)});
            cols.push_back({{"(放流量計)", each, "", ""}, 0, flow(n_ + 5)});
        }
        raisedOrifices(cols, spillwayAt);

        // the routing table's windows, and the step of each column's largest flow, so that the
        // table holds every maximum of the case
        const int last = OutletTableLastStep(m_);
        TimeRowRule rule(last, m_.OutputPitchSteps);
        AddPeakWindows(rule, RoutingPeakSteps(m_, RoutingLastStep(m_)));
        std::vector<int> shown;
        for (int column = 1; column <= n_ + 2; ++column) shown.push_back(column);
        if (file) shown.push_back(n_ + 3);
        if (mix == kMixSomeInfiltration) shown.insert(shown.end(), {n_ + 4, n_ + 5});
        for (const int column : shown) {
            int at = 0;
            double top = 0;
            for (int i = 1; i <= last; ++i)
                if (const double q = m_.RoutingResultTable.get(column, i, c_); q > top) {
                    top = q;
                    at = i;
                }
            if (at > 0) rule.window(at, at);
        }
        finish(cols, {}, rule.steps(), last, height);
    }

private:
    std::function<std::string(int)> flow(int column) const
    {
        return [this, column](int i) { return FormatR(m_.RoutingResultTable.get(column, i, c_), m_.FlowFormat); };
    }

    // The column of facility j of the outlet sheet, numbered j, from the routing slot that holds it.
    FlowColumn facility(int j) const
    {
        const int slot = RoutingSlotOf(m_, st_, p_, c_, j);
        const FacilityDims f = PondSlotDims(m_, st_, p_, slot, c_);
        return {{OutletHeadingCell(m_.OutletNameSorted.get(st_, p_, slot, c_), f.kind, j, false, fileSum_ && fileFlag(slot)),
                 "  (m3/s)  ", "HL" + VbFormat(j, "#0") + "=" + VbFormat(m_.OutletRtLevel.get(st_, p_, slot, c_), "###0.000"),
                 OrificeSection(f)},
                0, flow(slot)};
    }

    FlowColumn spillway() const
    {
        const int s = n_ + 1;
        const FacilityDims f = PondSlotDims(m_, st_, p_, s, c_);
        return {{OutletHeadingCell(m_.OutletNameSorted.get(st_, p_, s, c_), f.kind, s, true, fileSum_ && fileFlag(s)), "   (m3/s)   ",
                 SpillwayLevelCell(m_, st_, p_, n_, "###0.000  "), CrestSection(f)},
                0, flow(s)};
    }

    // The peak-cut flow of step i: Qc while the inflow (in single precision) is not below it, else the
    // inflow; 0 when the peak-cut flow goes into no hydrograph file (its flag, slot n + 2, not 1).
    std::string peakCutFlow(int i, float qc) const
    {
        double q = 0;
        if (fileFlag(n_ + 2)) {
            const double qi = m_.PondInflowSeries.get(st_, p_, i);
            q = static_cast<float>(qi) >= qc ? static_cast<double>(qc) : qi;
        }
        return FormatR(q, m_.FlowFormat);
    }

    // Under the rule of raising the orifices after the rain, each kind-0 orifice's opening height
    // after the rain, in the outlet sheet's order, in the next free section cell right of the
    // spillway's (in the spillway's own when it has no section); one that finds no column left is
    // written after its own orifice's section.
    void raisedOrifices(std::vector<FlowColumn>& cols, std::size_t spillwayAt) const
    {
        if (m_.OrificeRaiseRule != 1) return;
        std::size_t at = cols[spillwayAt].head[3].empty() ? spillwayAt : spillwayAt + 1;
        for (int j = 1; j <= n_; ++j) {
            const int slot = RoutingSlotOf(m_, st_, p_, c_, j);
            if (m_.OutletRtShape.get(st_, p_, slot, c_) != 0) continue;
            const std::string raised = FormatR(m_.OutletRtM2.get(st_, p_, slot, c_), "(0.000)");
            if (at < cols.size())
                cols[at++].head[3] = raised;
            else
                cols[static_cast<std::size_t>(j)].head[3] += " " + raised;
        }
    }

    int n_;
    bool fileSum_ = false;  // the table prints the hydrograph file's sum, the summed outlets underlined
};

class TwoTankTable : public OutletTableBase {
public:
    explicit TwoTankTable(PagePrinter& pp)
        : OutletTableBase(pp), nT_(m_.TankOutletCount.get(st_, p_, 1)), nP_(m_.OutletFacilityCount.get(st_, p_))
    {
    }

    void print()
    {
        title(". 計算時刻における各放流施設ごとの流出量  ", true);
        const int last = RoutingLastStep(m_);
        const bool file = fileColumn();
        const std::string decimals = MaskDecimals(m_.FlowFormat, kFlowDecimalsMax);
        auto mask = [&](int column, int tank) {
            double largest = 0;
            for (int i = 1; i <= last; ++i) largest = std::max(largest, m_.RoutingResultTable.get(column, i, tank));
            return ColumnMask(largest, decimals);
        };
        std::vector<FlowColumn> cols{TimeColumn(m_)};
        for (int j = 1; j <= nT_; ++j) {
            const std::string mk = mask(j, kTank);
            const FacilityDims f = TankSlotDims(m_, st_, p_, j);
            std::string head;
            if (f.kind == 0 || f.kind == 1 || f.kind == 2 || f.kind == 7)
                head = mark(j) + CenterInColumn("ｵﾘﾌｨｽ" + VbFormat(j, "#0"), mk);
            else if (f.kind == kOutletTankWeir)
                head = mark(j) + CenterInColumn(" 越流堰", mk);
            cols.push_back({{head, CenterInColumn(" (m3/s) ", mk),
                             " HL=" + VbFormat(m_.TankCalcSill.get(st_, p_, j, 1), "###0.000") + " ", OrificeSection(f)},
                            kTank, cell(j, kTank, mk)});
        }
        const int crest = nT_ + 1;
        std::string mk = mask(crest, kTank);
        cols.push_back({{mark(crest) + CenterInColumn(" 槽天端 ", mk), CenterInColumn("  (m3/s)  ", mk),
                         "HHWL=" + VbFormat(m_.TankCalcSill.get(st_, p_, crest, 1), "###0.000  "),
                         CrestSection(TankSlotDims(m_, st_, p_, crest))},
                        kTank, cell(crest, kTank, mk)});
        mk = mask(nT_ + 2, kTank);
        cols.push_back({{CenterInColumn(" 計 ", mk), CenterInColumn(" (m3/s) ", mk), "", ""}, kTank, cell(nT_ + 2, kTank, mk)});
        if (file) {
            mk = mask(nT_ + 3, kTank);
            cols.push_back({{CenterInColumn(" ﾌｧｲﾙ出力 ", mk), CenterInColumn(" (m3/s) ", mk), "-の計", ""}, kTank,
                            cell(nT_ + 3, kTank, mk)});
        }
        mk = mask(1, kPond);
        const FacilityDims outlet = PondSlotDims(m_, st_, p_, 1, c_);
        // the regulating pond's first facility: the flap gate when it is an orifice (the routing
        // passes it as one), a pump, or another kind under its orifice number
        std::string head, unit = CenterInColumn(" (m3/s) ", mk);
        if (outlet.kind == 0 || outlet.kind == 1 || outlet.kind == 2) {
            head = CenterInColumn(kFlapGateHead, mk);
            unit = CenterInColumn("  (m3/s)  ", mk);  // as wide as the flap gate's heading
        } else if (outlet.kind == 7) {
            head = CenterInColumn("ｵﾘﾌｨｽ" + VbFormat(1, "#0"), mk);
        } else if (outlet.kind == kOutletPump) {
            head = "  ﾎﾟﾝﾌﾟ  ";
        }
        cols.push_back({{head, unit,
                         " HL=" + VbFormat(m_.OutletRtLevel.get(st_, p_, 1, c_), "###0.000") + " ", OrificeSection(outlet)},
                        kPond, cell(1, kPond, mk)});
        mk = mask(2, kPond);
        cols.push_back({{CenterInColumn(" 池天端 ", mk), CenterInColumn("  (m3/s)  ", mk),
                         "HHWL=" + VbFormat(m_.OutletEntryLevel.get(st_, p_, nP_ + 1), "###0.000  "),
                         CrestSection(PondSlotDims(m_, st_, p_, nP_ + 1, c_))},
                        kPond, cell(2, kPond, mk)});

        // the windows of both tanks' peaks, and the step of each column's largest flow, so that the
        // table holds every maximum of the case
        const TwoTankPeaks peaks = TwoTankPeakSteps(m_, last);
        TimeRowRule rule = steps(last, {peaks.pond, peaks.tank});
        std::vector<std::pair<int, int>> shown;  // column, tank
        for (int column = 1; column <= nT_ + (file ? 3 : 2); ++column) shown.emplace_back(column, kTank);
        for (int column = 1; column <= 2; ++column) shown.emplace_back(column, kPond);
        for (const auto& [column, tank] : shown)
            if (const int at = FirstHighestStep(last, [&](int i) { return m_.RoutingResultTable.get(column, i, tank); });
                at > 0)
                rule.window(at, at);
        finish(cols, {"", "流入槽", "調節池"}, rule.steps(), last, 0);
    }

private:
    std::string mark(int slot) const { return fileFlag(slot) ? kUnderline : ""; }

    std::function<std::string(int)> cell(int column, int tank, const std::string& mask) const
    {
        return [this, column, tank, mask](int i) { return FormatR(m_.RoutingResultTable.get(column, i, tank), mask); };
    }

    int nT_, nP_;
};

}  // namespace

int OutletTableLastStep(const Model& m)
{
    if (!(m.RoutingResultStep > 0.0f)) return m.ResultStepCount;
    const double whole = RoundHalfEven(m.PrintEndMinutes / m.RoutingResultStep);
    return whole < static_cast<double>(m.ResultStepCount) ? static_cast<int>(whole) : m.ResultStepCount;
}

float OutletTableFontMm(int paperOrientation, int t)
{
    if (paperOrientation == kPaperPortrait) return t <= 3 ? 3.8f : kLeastTableMm;
    return t == 9 || t == 10 ? 3.0f : 3.8f;
}

std::string OutletHeadingCell(const std::string& name, int kind, int slot, bool spillway, bool fileOutput)
{
    const std::string u = fileOutput ? kUnderline : "";
    const int width = spillway ? kSpillwayHeadBytes : kFacilityHeadBytes;
    std::string cell;
    if (!name.empty()) {
        cell = name;
    } else if (spillway) {
        cell = u + "洪水吐放流量";
    } else {
        std::string label;
        switch (kind) {
        case 0:
        case 1:
        case 2:
        case 7: label = " ｵﾘﾌｨｽ" + FormatR(slot, "#0 "); break;
        case 3: label = "  浸 透  "; break;
        case 4: label = "  ﾎﾟﾝﾌﾟ  "; break;
        case 5: label = "  ﾄﾚﾝﾁ   "; break;
        case 6: label = "  池 底  "; break;
        case 9: label = " 浸透池  "; break;
        case 10: label = " 円筒ます"; break;
        case 11: label = " 矩形ます"; break;
        case 12: label = " 大型浸透"; break;
        default: break;  // 8, 13: no label
        }
        if (!label.empty()) cell = u + label;
    }
    const int bytes = AnsiLenB(cell);
    if (bytes >= width) return name.empty() ? cell : u + cell;
    const int pad = width - bytes;
    const int before = static_cast<int>(RoundHalfEven(pad / 2.0));
    return u + Blanks(before) + cell + Blanks(pad - before);
}

void PrintOutletFlowTable(PagePrinter& pp)
{
    PrintCentredOnLandscape(pp, [](PagePrinter& p) { SingleTankTable(p).print(); });
}

void PrintOutletFlowTableTwoTank(PagePrinter& pp)
{
    PrintCentredOnLandscape(pp, [](PagePrinter& p) { TwoTankTable(p).print(); });
}

}  // namespace kelvo::report
