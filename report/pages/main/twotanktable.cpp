// The two-tank routing result table (see twotanktable.h).
#include "report/pages/main/twotanktable.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/format/circlednumeral.h"
#include "core/format/formatr.h"
#include "core/model/emptylevel.h"
#include "core/model/model.h"
#include "core/model/orificediameter.h"
#include "core/vb/cp932.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "report/pages/main/routingtable.h"
#include "report/pages/main/tableblocks.h"
#include "report/pages/main/timerows.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"

namespace kelvo::report {

namespace {

constexpr int kItemRoutingTable = 6;
constexpr float kRecordedSpanMm = 19;   // the recorded rainfall's period line
constexpr float kFacilityListMm = 16;   // the facility lines
constexpr int kListSlackChars = 4;      // the facility lines keep this many characters of the line free
constexpr int kTank = 1, kPond = 2;     // result cases: the inflow tank, the regulating pond
constexpr double kStorageRound = 1000;  // storages compared at 3 decimals
constexpr float kDefaultFineRound = 10000;  // FineRoundFactor before the settings set it
constexpr int16_t kPondEmptied = 1;     // RoutingEndState: the routing stopped because the pond emptied
constexpr int kPatternRain = 1;         // MieRainPattern: a stored rainfall pattern
constexpr std::size_t kFlowDecimalsMax = 6, kLevelDecimalsMax = 7;
constexpr int kTankWeirKind = 13;       // the inflow tank's overflow weir (OutletKind kOutletTankWeir)

constexpr const char* kPeakMark = "%U";
constexpr const char* kPondBottom = "(池底)";
constexpr const char* kTwoDecimals = ".00";  // areas and storages as the level table and the peak table print them

// Levels in the table by LevelDecimals 2..6, nine characters wide.
std::string TableLevelMask(int decimals)
{
    static constexpr std::array<const char*, 5> kMasks = {"#####0.00", "####0.000", "###0.0000", "##0.00000",
                                                          "#0.000000"};
    if (decimals < 2 || decimals > 6) decimals = 3;
    return kMasks[static_cast<std::size_t>(decimals - 2)];
}

// The dimensions of slot `slot` of one tank of pond (st, p): the inflow tank's of case 1, the
// regulating pond's of case c; D is the kept-aside diameter when circular orifices are computed as
// squares, else the width.
FacilityDims TankSlot(const Model& m, int which, int st, int p, int c, int slot)
{
    FacilityDims f;
    float diameter = 0;
    if (which == kTank) {
        f.kind = m.TankCalcKind.get(st, p, slot, 1);
        f.bl = m.TankCalcBL.get(st, p, slot, 1);
        f.dl = m.TankCalcDL.get(st, p, slot, 1);
        f.m2 = m.TankCalcM2.get(st, p, slot, 1);
        diameter = m.TankCalcDiameter.get(st, p, slot, 1);
    } else {
        f.kind = m.OutletRtShape.get(st, p, slot, c);
        f.bl = m.OutletRtBL.get(st, p, slot, c);
        f.dl = m.OutletRtDL.get(st, p, slot, c);
        f.m2 = m.OutletRtM2.get(st, p, slot, c);
        diameter = m.OutletRtDiameter.get(st, p, slot, c);
    }
    f.diameter = PrintedDiameter(m, diameter, f.bl);
    return f;
}

class TwoTankTable {
public:
    explicit TwoTankTable(PagePrinter& pp)
        : pp_(pp), m_(pp.model()), st_(m_.CurStage), p_(m_.CurPond), c_(std::max<int>(m_.CurSectionCase, 1))
    {
        nT_ = m_.TankOutletCount.get(st_, p_, 1);
        nP_ = m_.OutletFacilityCount.get(st_, p_);
        recorded_ = m_.HyetoShape.get(st_, p_) == kHyetoShapeRecorded;
        area_ = m_.HvInputMode.get(st_, p_) == 1;
    }

    void print()
    {
        const int last = RoutingLastStep(m_);
        lastMinutes_ = static_cast<float>(last - 1) * m_.DeltaT;  // the heading names the last row's time
        title();
        masks(last);
        peaks_ = TwoTankPeakSteps(m_, last);
        TimeRowRule rule = TimeRowRule(last, m_.OutputPitchSteps).peak(peaks_.tank).peak(peaks_.pond);
        for (const int k : columnPeaks(last)) rule.window(k, k);
        // both tanks side by side when their columns fit across the page at the least height, else
        // the inflow tank's table and then, from a new page, the regulating pond's
        const std::vector<Part> parts =
            fitsWhole() ? std::vector<Part>{Part::Both} : std::vector<Part>{Part::Tank, Part::Pond};
        for (std::size_t n = 0; n < parts.size(); ++n) {
            part_ = parts[n];
            if (n > 0) pp_.breakPage(0);
            TableBlocks blocks(pp_, {.headerRows = 3, .reserveLines = 4, .gapMm = kBlockGapMm, .leadMm = kBlockLeadMm,
                                     .acrossSlack = 0.1, .widthMode = 0, .fontMm = 0, .fitCells = true},
                               [this] { header(); });
            blocks.start();
            int q = 0;
            for (int i : rule.steps()) {
                row(blocks, i, ++q);
                blocks.endRow();
                if (i == last || blocks.full()) blocks.print(i != last);
            }
        }
        pp_.endSection(pp_.endsReport(kItemRoutingTable));
    }

private:
    // The columns a table prints: both tanks', or one tank's (the leading columns in every table).
    enum class Part { Both, Tank, Pond };
    static constexpr float kBlockGapMm = 10, kBlockLeadMm = 4;

    // Whether the table shows columns of `columns` (Both: the leading columns, in every table).
    bool shows(Part columns) const { return columns == Part::Both || part_ == Part::Both || part_ == columns; }

    // Whether the whole table's headings (whose widths follow the columns' masks) fit across the
    // printable width at the least height of a table.
    bool fitsWhole()
    {
        part_ = Part::Both;
        ClearTableBuffer(m_);
        header();
        const std::vector<int> widths = WidenColumnsToCells(m_, 3);
        ClearTableBuffer(m_);
        return TableWidthMm(m_, widths, kLeastTableMm) <= m_.PrintWidthMm - kBlockLeadMm;
    }

    float lineY() const { return pp_.lineY(); }
    void text(float dx, const std::string& s) { pp_.prnText({.x = m_.PrintLeftMm + dx, .y = lineY(), .text = s}); }
    void unitText(float dx, const std::string& s) { pp_.prnUnitText({.x = m_.PrintLeftMm + dx, .y = lineY(), .text = s}); }

    void title()
    {
        if (m_.CurStage == static_cast<int>(m_.StageCount) || m_.PrintEveryStage == 1) m_.SectionIndex = 6;
        m_.PrintLineNo = 0;
        std::string t = FormatR(m_.HeadingNumber, "0") + ".洪水調節計算結果 ";
        if (m_.StageCount > 1)
            t += VbFormat(m_.CurStage, "#0") + "段目" + CircledNumeral(p_) + "(" + m_.PondFileName(st_, p_) + ")";
        text(0, t);
        ++m_.PrintLineNo;
        if (recorded_) {
            text(kRecordedSpanMm, "(実績降雨  " + m_.RecRainStartDate.get(st_, p_) + " " + m_.RecRainStartTime.get(st_, p_) +
                                      " ～ " + m_.RecRainEndDate.get(st_, p_) + " " + m_.RecRainEndTime.get(st_, p_) + ")");
            ++m_.PrintLineNo;
        }
        const int cases = m_.SectionCaseCount.get(st_, p_);
        std::string line;
        if (cases > 1 && !(c_ == m_.HydroFileCase.get(st_, p_) && m_.OrificeCaseMode == kPrintHydroFileCase))
            line = "Case No." + VbFormat(c_, "0") + " / Case No." + VbFormat(cases, "0");
        // where the run ended and what each tank still held at the whole duration's last row
        std::optional<std::string> residue;
        if (!CaseEndedEmpty(m_, st_, p_, kTank)) {
            const int last = m_.ResultStepCount;
            residue = "残量 流入槽" + VbFormat(m_.ResStorage.get(last, kTank), "#,##0.00") + "･調節池" +
                      VbFormat(m_.ResStorage.get(last, kPond), "#,##0.00");
        }
        line += CutOffText(lastMinutes_, m_.PrintMinutes[0], residue, CutOffMinutes::Aligned);
        PrintCutOffLine(pp_, kCutOffLineMm, line);  // the residue's m3 raised as every other unit
        DrawTwoTankHeader(pp_, kTank);
        DrawTwoTankHeader(pp_, kPond);
        if (const std::string note = PitchNoteText(m_, 2); !note.empty()) {
            ++m_.PrintLineNo;
            text(0, note);
        }
    }

    // The step of each column's highest value (the first of equal ones), so that a thinned table
    // still prints every maximum it holds: the inflow's peak and the tanks' lie apart.
    std::vector<int> columnPeaks(int last) const
    {
        std::vector<int> peaks;
        auto add = [&](auto value) {
            if (const int at = FirstHighestStep(last, value); at > 0) peaks.push_back(at);
        };
        add([&](int i) { return m_.PondInflowSeries.get(st_, p_, i); });
        add([&](int i) { return m_.TankReturnSeries.get(st_, p_, i); });
        add([&](int i) { return downstream(i); });
        add([&](int i) { return m_.TankOverflowSeries.get(st_, p_, i); });
        add([&](int i) { return pondOutflow(i); });
        for (const int tank : {kTank, kPond}) {
            add([&](int i) { return m_.ResLevel.get(i, tank); });
            add([&](int i) { return m_.ResStorage.get(i, tank); });
        }
        if (area_) add([&](int i) { return m_.ResArea.get(i, kPond); });
        return peaks;
    }

    // The columns' largest values over steps 1..last give their masks (the inflow's is the peak
    // inflow); the levels' masks set only the heading's width.
    void masks(int last)
    {
        const std::string flow = MaskDecimals(m_.FlowFormat, kFlowDecimalsMax);
        const std::string level = MaskDecimals(m_.LevelFormat, kLevelDecimalsMax);
        double back = 0, down = 0, hm = 0, vm = 0, over = 0, out = 0, hc = 0, fc = 0, vc = 0;
        for (int i = 1; i <= last; ++i) {
            back = std::max(back, m_.TankReturnSeries.get(st_, p_, i));
            down = std::max(down, downstream(i));
            hm = std::max(hm, m_.ResLevel.get(i, kTank));
            vm = std::max(vm, m_.ResStorage.get(i, kTank));
            over = std::max(over, m_.TankOverflowSeries.get(st_, p_, i));
            out = std::max(out, pondOutflow(i));
            hc = std::max(hc, m_.ResLevel.get(i, kPond));
            fc = std::max(fc, m_.ResArea.get(i, kPond));
            vc = std::max(vc, m_.ResStorage.get(i, kPond));
        }
        inflowMask_ = ColumnMask(std::max(0.0, m_.PeakInflow.get(st_, p_)), flow);
        backMask_ = ColumnMask(back, flow);
        downMask_ = ColumnMask(down, flow);
        hmHead_ = ColumnMask(hm, level);
        vmMask_ = ColumnMask(vm, kTwoDecimals);
        overMask_ = ColumnMask(over, flow);
        outMask_ = ColumnMask(out, flow);
        hcHead_ = ColumnMask(hc, level);
        // the levels print nine characters wide: their heading is never narrower, so that no level
        // is shrunk into its column
        levelMask_ = TableLevelMask(m_.LevelDecimals);
        if (hmHead_.size() < levelMask_.size()) hmHead_ = levelMask_;
        if (hcHead_.size() < levelMask_.size()) hcHead_ = levelMask_;
        fcMask_ = ColumnMask(fc, kTwoDecimals);
        vcMask_ = ColumnMask(vc, kTwoDecimals);
    }

    // The inflow tank's discharge to the downstream side: its discharge (column nT + 5) less the
    // flow of its last facility, the overflow weir into the regulating pond (column nT).
    double downstream(int i) const
    {
        return m_.RoutingResultTable.get(nT_ + 5, i, kTank) - m_.RoutingResultTable.get(nT_, i, kTank);
    }
    double pondOutflow(int i) const { return m_.RoutingResultTable.get(nP_ + 2, i, kPond); }

    void header()
    {
        int k = 0;
        Part group = Part::Both;  // the tank of the columns that follow
        auto head = [&](const std::string& h1, const std::string& h2, const std::string& h3) {
            if (!shows(group)) return;
            ++k;
            m_.PageText(1, k) = h1;
            m_.PageText(2, k) = h2;
            m_.PageText(3, k) = h3;
        };
        // the group row: the leading columns, the inflow tank's five, the regulating pond's five (the
        // pond's span stays five also without the area column)
        m_.PageText(0, 1) = "";
        m_.PageColumnWidths(1, 1) = recorded_ ? 3.0f : 2.0f;
        int cell = 1;
        for (const auto& [columns, name] : {std::pair{Part::Tank, "流入槽"}, std::pair{Part::Pond, "調節池"}})
            if (shows(columns)) {
                ++cell;
                m_.PageText(0, cell) = name;
                m_.PageColumnWidths(1, cell) = 5;
            }
        head("  No  ", "", "");
        if (recorded_) head(m_.MieRainPattern == kPatternRain ? " 実績時分 " : "    実績降雨日時    ", "", "");
        head(recorded_ ? " 時　刻 " : " 時  刻 ", "", "(分)");
        group = Part::Tank;
        head(CenterInColumn(" 流入量 ", inflowMask_), "", "Qim(m3/s)");
        head(CenterInColumn(" 流入量 ", backMask_), "(池から)", "Qoc(m3/s)");
        head(CenterInColumn(" 放流量 ", downMask_), "(下流へ)", "Qom(m3/s)");
        head(CenterInColumn(" 水位 ", hmHead_), "", "Hm(m)");
        head(CenterInColumn(" 貯留量 ", vmMask_), "", "Vm(m3)");
        group = Part::Pond;
        head(CenterInColumn(" 流入量 ", overMask_), "(越流量)", "Qic(m3/s)");
        const bool pump = m_.OutletRtShape.get(st_, p_, 1, 1) == kOutletPump;
        head(CenterInColumn(" 放流量 ", outMask_), pump ? "(ポンプ)" : "(流入槽へ)", "Qoc(m3/s)");
        head(CenterInColumn(" 水位 ", hcHead_), "", "Hc(m)");
        if (area_) head(CenterInColumn(" 水面積 ", fcMask_), "", "Fc(m2)");
        head(CenterInColumn(" 貯留量 ", vcMask_), "", "Vc(m3)");
    }

    void row(TableBlocks& blocks, int i, int q)
    {
        int col = 0;
        Part group = Part::Both;  // the tank of the cells that follow
        auto put = [&](const std::string& s) {
            if (shows(group)) blocks.cell(++col) = s;
        };
        const std::string tankMark = i == peaks_.tank ? kPeakMark : "";
        const std::string pondMark = i == peaks_.pond ? kPeakMark : "";
        // the leading cells underline the peak of either tank the table shows
        const std::string mark = shows(Part::Tank) && !tankMark.empty() ? tankMark : (shows(Part::Pond) ? pondMark : "");
        const float t = static_cast<float>(i - 1) * m_.DeltaT;
        m_.RowTimeMin = t;
        put(mark + FormatR(q, "####0"));
        if (recorded_) put(dateCell(i, mark));
        put(mark + FormatR(t, m_.DeltaTFormat));
        group = Part::Tank;
        put(tankMark + FormatR(m_.PondInflowSeries.get(st_, p_, i), inflowMask_));
        put(tankMark + FormatR(m_.TankReturnSeries.get(st_, p_, i), backMask_));
        put(tankMark + FormatR(downstream(i), downMask_));
        put(tankMark + FormatR(m_.ResLevel.get(i, kTank), levelMask_));
        put(tankMark + FormatR(m_.ResStorage.get(i, kTank), vmMask_));
        group = Part::Pond;
        put(pondMark + FormatR(m_.TankOverflowSeries.get(st_, p_, i), overMask_));
        put(pondMark + FormatR(pondOutflow(i), outMask_));
        put(pondMark + FormatR(m_.ResLevel.get(i, kPond), levelMask_));
        if (area_) put(pondMark + FormatR(m_.ResArea.get(i, kPond), fcMask_));
        std::string v = pondMark + FormatR(m_.ResStorage.get(i, kPond), vcMask_);
        if (m_.RoutingEndState.get(st_, p_) == kPondEmptied && CaseEndedEmpty(m_, st_, p_, kTank) &&
            m_.CaseEndTime.get(st_, p_, c_) == t)
            v += kPondBottom;
        put(v);
    }

    // The recorded rainfall's clock time (a stored pattern, not underlined) or date and time.
    std::string dateCell(int i, const std::string& mark) const
    {
        if (m_.MieRainPattern == kPatternRain) {
            const float pitch = m_.JisekiPitch.get(st_, p_);
            int k = i;
            if (pitch < m_.DeltaT && pitch > 0) k = static_cast<int>(Int(m_.DeltaT / pitch + 0.5001)) * (i - 1);
            return k == 0 ? std::string() : ClockOfLabel(m_.StepDateTime.get(st_, p_, k));
        }
        return mark + PadRight(m_.StepDateTime.get(st_, p_, i), DateColumnChars(m_.DeltaT));
    }

    PagePrinter& pp_;
    Model& m_;
    int st_, p_, c_;
    int nT_ = 0, nP_ = 0;
    bool recorded_ = false, area_ = false;
    float lastMinutes_ = 0;  // the time of the table's last row
    TwoTankPeaks peaks_;
    Part part_ = Part::Both;
    std::string inflowMask_, backMask_, downMask_, hmHead_, vmMask_, overMask_, outMask_, hcHead_, fcMask_, vcMask_;
    std::string levelMask_;
};

}  // namespace

std::string CenterInColumn(const std::string& text, const std::string& mask)
{
    const int w = AnsiLenB(mask) + 2, l = AnsiLenB(text);
    const int pad = l < w ? static_cast<int>(Int((w - l) / 2.0 + 0.5001)) : 0;
    const std::string blanks(static_cast<std::size_t>(pad), ' ');
    return blanks + text + blanks;
}

void DrawTwoTankHeader(PagePrinter& pp, int which)
{
    Model& m = pp.model();
    const int st = m.CurStage, p = m.CurPond, c = std::max<int>(m.CurSectionCase, 1);
    auto draw = [&](float dx, const std::string& s) {
        pp.prnText({.x = m.PrintLeftMm + dx, .y = LineTopMm(m, m.PrintLineNo), .text = s});
    };
    ++m.PrintLineNo;
    const std::string label = which == kTank ? "  流入槽" : "  調節池";
    draw(0, label);
    // The lines start 16 mm in, or at the label's end where the printer's font makes the label reach
    // past that (half-width characters 2 mm at the body height, scaled).
    const float listMm = std::max(kFacilityListMm, static_cast<float>(AnsiLenB(label)) * 2 * m.PrinterFontScale);
    const double room = m.CharsPerLine - kListSlackChars;
    std::string line;
    auto add = [&](const std::string& piece) {
        if (piece.empty()) return;
        const std::string longer = line + piece;
        if (static_cast<double>(AnsiLenB(longer)) * 2 / 4 * m.PrinterFontScale > room) {
            m.PrintText = line;
            draw(listMm, line);
            ++m.PrintLineNo;
            line = piece;
        } else {
            line = longer;
        }
    };
    const int n = which == kTank ? m.TankOutletCount.get(st, p, 1) : m.OutletFacilityCount.get(st, p);
    for (int s = 1; s <= n; ++s) {
        const FacilityDims f = TankSlot(m, which, st, p, c, s);
        add(f.kind == kTankWeirKind ? FormatR(s, "(#0)") + "越流堰" + std::string(9, ' ') : FacilityListPiece(s, f));
    }
    add(SpillwayListPiece(TankSlot(m, which, st, p, c, n + 1), "(HHWL)"));
    m.PrintText = line;
    draw(listMm, line);
}

TwoTankPeaks TwoTankPeakSteps(const Model& m, int last)
{
    const int st = m.CurStage, p = m.CurPond;
    const double f = m.FineRoundFactor > 0 ? m.FineRoundFactor : kDefaultFineRound;
    auto peakOf = [&](int t) {
        const double vmax = Round5(m.CaseVMax.get(st, p, t), kStorageRound);
        const double hmax = Round5(m.CaseHMax.get(st, p, t), f);
        int peak = 0;
        for (int i = 1; i <= last; ++i) {
            const double v = m.ResStorage.get(i, t);
            if (v != 0 && Round5(v, kStorageRound) == vmax && Round5(m.ResLevel.get(i, t), f) == hmax) peak = i;
        }
        return peak;
    };
    return {.tank = peakOf(kTank), .pond = peakOf(kPond)};
}

std::string MaskDecimals(const std::string& mask, std::size_t maxChars)
{
    const std::size_t point = mask.find('.');
    return point == std::string::npos ? std::string() : mask.substr(point, maxChars);
}

std::string ColumnMask(double largest, const std::string& decimals)
{
    const std::string whole = VbFormat(Int(std::max(largest, 0.0)), "0");
    const std::size_t digits = std::max<std::size_t>(whole.size(), 1);
    return std::string(digits - 1, '#') + "0" + decimals;
}

void PrintRoutingTableTwoTank(PagePrinter& pp) { TwoTankTable(pp).print(); }

}  // namespace kelvo::report
