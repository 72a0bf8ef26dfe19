// The peak results section of the main design report and the peak table of one pond.
#include "report/pages/main/peakresults.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/calc/network.h"
#include "core/format/circlednumeral.h"
#include "core/format/formatr.h"
#include "core/model/emptylevel.h"
#include "core/model/model.h"
#include "core/vb/cp932.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "report/pages/main/tableblocks.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"
#include "report/print/printdispatch.h"
#include "report/print/reportcheck.h"

namespace kelvo::report {

namespace {

constexpr float kLineMm = 5.0f;
constexpr float kTableLeadMm = 5.0f;         // the table stands this far right of the left margin
constexpr float kNoteSingleMm = 60.0f;       // the note line's x from the block: single-tank pond
constexpr float kNoteTwoTankMm = 90.0f;      // ... two-tank pond
constexpr int kNoteFitMm = 115;              // the note shrinks to this width
constexpr float kBlockGapMm = 5.0f;          // gap between two blocks of a row
constexpr float kFontSingle = 3.8f;          // table character heights (mm)
constexpr float kFontSingleTrench = 3.5f;
constexpr float kFontTwoTankArea = 3.2f;
constexpr float kFontTwoTank = 4.0f;
constexpr float kFontNoSections = 3.8f;
constexpr float kNoteHeightMm = 3.0f;        // the note line's character height
constexpr float kFontStepMm = 0.05f;         // a table too wide for the page is lowered by this step
constexpr float kLineSlack = 0.001f;         // lines: a bottom this close to a line lies on it
constexpr int kRowGapLines = 1;              // blank lines between a row of blocks and the next caption
constexpr int kCaptionBlanks = 3;

// Block check of the section's start: a pond without sections, every case (per case), one case.
constexpr int kStartLinesNoSections = 11;
constexpr int kStartLinesPerCase = 2, kStartLinesCases = 10;
constexpr int kStartLinesOneCase = 12;
// Before the first row of blocks of every pond: the heading and a blank line, the caption line and
// one more, as the rows after it are checked for.
constexpr int kAllPondsStartLines = 4;

// Base rows of a pond's table in the layout.
constexpr int kLayoutRowsPlain = 3, kLayoutRowsInfilModel = 5, kLayoutRowsStorageModel = 7;

constexpr int kItemConditions = 2, kItemPeak = 3;

constexpr const char* kHeading = ". 計算結果（仮定断面ごとの各項目最大値）";
constexpr const char* kHeadingView = "　計算結果（仮定断面ごとの各項目最大値）";
constexpr const char* kFinalPondMark = "(最終池)";
// `text` without its blanks at either end.
std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A column heading with blanks added on both sides until the column (as wide as its heading) holds
// a value of `mask` with a blank to spare: the fine level mask has more decimals than the heading
// has room for.
std::string WideEnoughFor(const std::string& heading, const std::string& mask)
{
    std::string h = heading;
    for (bool left = true; AnsiLenB(h) < AnsiLenB(mask) + 1; left = !left) h = left ? " " + h : h + " ";
    return h;
}

constexpr const char* kNoteHours = "():降雨終了後の湛水時間(時間)≦2(時間)";
constexpr const char* kNoteMinutesLead = "():降雨開始～池底(";
constexpr const char* kNoteMinutesTail = "m)迄の時間(分)";
constexpr const char* kNoteCutoff = "  *:池が空になる前に計算終了";
constexpr const char* kCutoffMark = "*";
constexpr const char* kNoteFull = "  満水:HWLに達し余水吐から放流";
constexpr const char* kNoneFitAdopted =
    "※すべてのCaseが許容値を超えています。採用Caseも不適です。放流施設･池の条件を見直してください";
constexpr const char* kLegendTwoTank = "   流入槽への(流入量):流入槽からの(放流量):調節池の(水位)(湛水面積)(貯留量)";
constexpr const char* kStorageMask = "#,###,##0.00";
constexpr const char* kFlowUnit = "(m3/s)";
constexpr const char* kLimitsLabel = "許容値";
constexpr const char* kNoneFit = "すべて不適";
constexpr const char* kAdopted = "採用Case";
constexpr const char* kLeastStorage = "貯留量最少Case";
constexpr const char* kTrenchFirst = "貯　留　量 ";
constexpr const char* kTrenchSecond = "空隙貯留量 ";
constexpr const char* kInfilAtPeak = "浸透";

// The mask of the tables' levels: the level mask's places before the point with the decimals chosen
// for result output (LevelDecimals 2..6; 3 for any other value).
std::string ResultLevelMask(const Model& m)
{
    constexpr int kFewest = 2, kMost = 6, kUsual = 3;
    const int decimals = m.LevelDecimals >= kFewest && m.LevelDecimals <= kMost ? m.LevelDecimals : kUsual;
    const std::size_t point = m.LevelFormat.find('.');
    const std::string places = point == std::string::npos ? m.LevelFormat : m.LevelFormat.substr(0, point);
    return (places.empty() ? std::string("##0") : places) + "." + std::string(static_cast<std::size_t>(decimals), '0');
}

bool HoursPond(int16_t type) { return type == kPondTypeOnsiteStorage || type == kPondTypeOnsiteMixed; }

bool InfiltrationTypePond(const Model& m, int st, int p)
{
    return m.PondType.get(st, p) == kPondTypeInfiltration && m.GuidelineInfiltration == kGuidelineSheet;
}

// Whether the report prints case c: every case, or only the written one (OrificeCaseMode 2); a
// mode not chosen yet (the results view before the report choice) prints every case.
bool CasePrinted(const Model& m, int st, int p, int c)
{
    return m.OrificeCaseMode != kPrintHydroFileCase || c == m.HydroFileCase.get(st, p);
}

bool NoLimit(float qc) { return qc == kNoAllowableLimit; }

bool InfilColumn(const Model& m, int st, int p)
{
    const int16_t mix = m.OutletMix.get(st, p);
    return mix == kMixAllInfiltrate || mix == kMixSomeInfiltrate || mix == kMixInfilPump;
}

// The inflow the table prints: the peak inflow, less the allowable discharge for a peak-cut pond.
double PrintedInflow(const Model& m, int st, int p)
{
    const double peak = m.PeakInflow.get(st, p);
    const float qc = m.AllowableQc.get(st, p);
    if (m.PeakCutMethod.get(st, p) == 1 && m.PeakCutStd == 1 && qc > 0.0f && qc < kNoAllowableLimit)
        return std::max(0.0, peak - static_cast<double>(qc));
    return peak;
}

// The storage a case needs: the routing's maximum storage (of the regulating pond) less the trench
// voids, not below 0. A pond that rose over its crest prints the storage it reached, the largest of
// its routing table, not the volume at the level table's top.
double NetStorage(const Model& m, int st, int p, int c)
{
    const bool twoTank = m.PondKind.get(st, p) == kPondKindTwoTank;
    const double v = m.CaseVMax.get(st, p, twoTank ? 2 : c) - static_cast<double>(m.CaseVoidVolume.get(st, p, c));
    return std::max(v, 0.0);
}

// Whether case c has a second row; `zoneTest` false leaves out the infiltration-zone condition (the
// layout's count).
bool SecondRow(const Model& m, int st, int p, int c, bool zoneTest)
{
    const bool plain = (!zoneTest || m.InfilZonePresent.get(st, p) != 1) && m.SectionQOverMark.get(st, p, c).empty() &&
                       m.SectionHOverMark.get(st, p, c).empty() && m.OutletLevelsEqual.get(st, p) == 1 &&
                       m.SectionHasTrench.get(st, p, c) != 1;
    return !plain;
}

std::string CaseLabel(int c) { return "No" + FormatR(c, "#0"); }

// Whether the adoption block would name a case although every case fails its limits (no case keeps
// Qc and the HWL), so that a line under the table says so: the layout's count of rows.
bool AdoptedThoughEveryCaseFails(const Model& m, int st, int p)
{
    return m.SectionCaseCount.get(st, p) > 1 && m.OrificeCaseMode != kPrintHydroFileCase &&
           m.PondKind.get(st, p) != kPondKindTwoTank && m.NoOutletPond.get(st, p) == 0 && AdoptedCase(m, st, p) > 0;
}

// The emptying time that follows the level cell of a second row.
std::string EmptyTimeText(const Model& m, int st, int p, int c)
{
    const float t = m.CaseEmptyTime.get(st, p, c);
    if (HoursPond(m.PondType.get(st, p))) return "(" + VbFormat(t, "#0.000") + "時間)";
    return "(" + VbFormat(t, "##,##0") + "分)" + m.SectionCutoffMark.get(st, p, c);
}

// The trench cells: the first row's total storage, and the second row's void storage ending where
// the number above it ends.
std::string TrenchFirstCell(const Model& m, int st, int p, int c)
{
    return kTrenchFirst + VbFormat(m.CaseVMax.get(st, p, c), kStorageMask);
}
std::string TrenchSecondCell(const Model& m, int st, int p, int c)
{
    const std::string value = VbFormat(m.CaseVoidVolume.get(st, p, c), kStorageMask);
    const int blanks = std::abs(AnsiLenB(TrenchFirstCell(m, st, p, c)) - AnsiLenB(std::string(kTrenchSecond) + value));
    return kTrenchSecond + std::string(static_cast<std::size_t>(blanks), ' ') + value;
}

// Column numbers of the single-tank case table (0 = absent).
struct SingleColumns {
    int caseNo = 1, inflow = 2, outflow = 3, infil = 0, level = 0, area = 0, storage = 0, trench = 0;
    SingleColumns(bool infilColumn, bool trenchColumn)
    {
        int k = 3;
        if (infilColumn) infil = ++k;
        level = ++k;
        area = ++k;
        storage = ++k;
        if (trenchColumn) trench = ++k;
    }
};

class PeakTable {
public:
    PeakTable(PagePrinter& pp, float offsetMm, float noteHeightMm, bool trenchColumn)
        : pp_(pp), m_(pp.model()), st_(m_.CurStage), p_(m_.CurPond), offset_(offsetMm), noteHeight_(noteHeightMm),
          trench_(trenchColumn), cols_(InfilColumn(m_, st_, p_), trenchColumn)
    {
        flow_ = m_.FlowFormat;
        level_ = ResultLevelMask(m_);
        cases_ = ListedPeakCases(m_, st_, p_);
    }

    void print()
    {
        note();
        ClearTableBuffer(m_);
        if (m_.SectionCaseCount.get(st_, p_) == 0) {
            noSections();
            return;
        }
        if (twoTank())
            twoTankHeadings();
        else
            singleHeadings();
        int row = 3;
        for (int c : cases_) row = twoTank() ? twoTankCase(row, c) : singleCase(row, c);
        const int adoption = twoTank() ? 0 : adoptionBlock(row);
        printCaseTable(row + adoption, adoption);
    }

private:
    bool twoTank() const { return m_.PondKind.get(st_, p_) == kPondKindTwoTank; }
    std::string& cell(int row, int col) { return m_.PageText(row, col); }
    float tableX() const { return m_.PrintLeftMm + kTableLeadMm + offset_; }
    std::string flow(double v) const { return FormatR(v, flow_); }

    // Step 1: the note line under the caption.
    void note()
    {
        if (m_.SectionCaseCount.get(st_, p_) <= 0) return;
        const bool full = std::any_of(cases_.begin(), cases_.end(),
                                      [&](int c) { return m_.SectionHOverMark.get(st_, p_, c) == kFullMark; });
        const bool times = m_.OutletLevelsEqual.get(st_, p_) != 1;
        if (!times && !full) return;
        // the note's parts, each after the two blanks that part it from the one before
        std::vector<std::string> parts;
        if (!times) {
            // only the word the level column prints
        } else if (HoursPond(m_.PondType.get(st_, p_))) {
            parts.emplace_back(kNoteHours);
        } else {
            parts.push_back(kNoteMinutesLead + VbFormat(bottom(), level_) + kNoteMinutesTail);
            const bool cut = std::any_of(cases_.begin(), cases_.end(), [&](int c) {
                return SecondRow(m_, st_, p_, c, true) && m_.SectionCutoffMark.get(st_, p_, c) == kCutoffMark;
            });
            if (cut) parts.emplace_back(kNoteCutoff);
        }
        if (full) parts.emplace_back(kNoteFull);
        // The note stands in from the block's left, moved left where at its height it would run past
        // the right margin (into the gap before the block, up to a millimetre from the block beside
        // it, or to the left margin), and is at most kNoteFitMm wide. A note wider than that breaks
        // between its parts onto the lines below, the table moving down with it; only a part wider
        // than the room alone is shrunk to it.
        pp_.canvas().setFontSize(pp_.mmToPoints(noteHeight_));
        const auto widthMm = [&](const std::string& t) {
            return TwipsToMm(static_cast<float>(pp_.canvas().textWidth(t)));
        };
        const float blockLeft = m_.PrintLeftMm + offset_;
        const float leftmost = std::max(m_.PrintLeftMm, blockLeft - (kBlockGapMm - 1));
        const float room = std::min(static_cast<float>(kNoteFitMm), m_.PrintRightMm - leftmost);
        std::vector<std::string> lines;
        for (const std::string& part : parts) {
            if (!lines.empty() && widthMm(lines.back() + part) <= room)
                lines.back() += part;
            else if (!lines.empty())
                lines.push_back(part.substr(std::min(part.find_first_not_of(' '), part.size())));
            else
                lines.push_back(part);
        }
        float widest = 0;
        for (const std::string& line : lines) widest = std::max(widest, widthMm(line));
        const float x = std::max(leftmost, std::min(blockLeft + (twoTank() ? kNoteTwoTankMm : kNoteSingleMm),
                                                    m_.PrintRightMm - std::ceil(widest)));  // the fit is whole mm
        constexpr float kWholeMmSlack = 0.001f;
        const int fit = std::max(
            1, std::min(kNoteFitMm, static_cast<int>(std::floor(m_.PrintRightMm - x + kWholeMmSlack))));
        for (const std::string& line : lines) {
            m_.PrintLineNo += 1;
            m_.PrintText = line;
            pp_.prnText({.x = x, .y = pp_.lineY(), .fitWidth = fit, .text = m_.PrintText, .height = noteHeight_});
        }
    }

    // The pond's bottom the note names: the level the listed cases empty to (the lowest of them
    // where their lowest facilities differ).
    double bottom() const
    {
        double level = 0;
        bool first = true;
        for (int c : cases_) {
            const double at = PondEmptyLevel(m_, st_, p_, c);
            level = first ? at : std::min(level, at);
            first = false;
        }
        return first ? PondEmptyLevel(m_, st_, p_, 1) : level;
    }

    // Step 3: the list of maxima of a pond without assumed sections.
    void noSections()
    {
        const bool limit = !NoLimit(m_.AllowableQc.get(st_, p_));
        cell(1, 1) = "      項　　　目      ";
        cell(1, 2) = "    最　大　値    ";
        if (limit) cell(1, 3) = "  許容放流量  ";
        int row = 1;
        auto line = [&](const char* label, const std::string& value) {
            ++row;
            cell(row, 1) = label;
            cell(row, 2) = value;
        };
        auto outflowLine = [&](const char* label) {
            line(label, flow(m_.CaseQoMax.get(st_, p_, 1)) + kFlowUnit);
            if (limit) cell(row, 3) = FormatR(m_.AllowableQc.get(st_, p_), flow_) + kFlowUnit;
        };
        const std::string inflow = flow(PrintedInflow(m_, st_, p_)) + kFlowUnit;
        const std::string qs = flow(m_.CaseQsMax.get(st_, p_, 1)) + kFlowUnit;
        if (InfiltrationTypePond(m_, st_, p_)) {
            const RainMaxima r = rainMaxima();
            const std::string rainUnit =
                "(mm/" + VbFormat(m_.RainPitch.get(st_, p_), "##0") + kTiUnitMinutesText + ")";
            line("降雨量　　　　　　　 ", FormatR(r.rain, flow_) + rainUnit);
            switch (m_.InfilModel.get(st_, p_)) {
            case kInfilModelEffectiveRain:
                line("有効降雨　　　　　　 ", FormatR(r.effective, flow_) + rainUnit);
                line("施設考慮後有効降雨　 ", FormatR(r.afterFacilities, flow_) + rainUnit);
                outflowLine("最大放流量(qomax) 　 ");
                break;
            case kInfilModelConstant:
                line("最大流入量(Qimax)　  ", inflow);
                line("最大浸透量(Qsmax)    ", qs);
                outflowLine("最大放流量(qomax)    ");
                break;
            default:
                line("最大流入量(Qimax)    ", inflow);
                line("最大浸透量(Qsmax)    ", qs);
                line("最大貯留量(Vmax)     ", VbFormat(m_.CaseVMax.get(st_, p_, 1), kStorageMask) + "(m3)");
                line("最大施設内水深(Hmax) ", flow(m_.CaseHMax.get(st_, p_, 1)) + "(m)   ");
                outflowLine("最大放流量(qomax)    ");
                break;
            }
        } else {
            line("最大流入量(Qimax)", inflow);
            line("最大浸透量(Qsmax)", flow(m_.BasinInfilQ.get(st_, p_)) + kFlowUnit);
            outflowLine("最大放流量(qomax)");
        }
        const int dataRows = row - 1;
        m_.TableFontSize = kFontNoSections;
        m_.TableRuleCount = 2;
        m_.TableRuleRows(1) = 1;
        m_.TableRuleRows(2) = static_cast<int16_t>(dataRows);
        printFitted(1 + dataRows);
    }

    struct RainMaxima {
        double rain = 0, effective = 0, afterFacilities = 0;
    };
    // The largest step rainfall, effective rainfall and effective rainfall after the facilities over
    // the steps 2..N of the rain series and the routing table of case 1.
    RainMaxima rainMaxima() const
    {
        RainMaxima r;
        const int rainSteps = m_.RainSeries.allocated() ? m_.RainSeries.ubound(3) : 0;
        const int tableSteps = m_.RoutingResultTable.allocated() ? m_.RoutingResultTable.ubound(2) : 0;
        const int n = std::min(rainSteps, tableSteps);
        const double f = m_.CoefInfilZone.get(st_, p_);
        const int column = m_.OutletFacilityCount.get(st_, p_) + 4;
        for (int k = 2; k <= n; ++k) {
            const double rain = m_.RainSeries.get(st_, p_, k - 1);
            r.rain = std::max(r.rain, rain);
            r.effective = std::max(r.effective, f * rain);
            r.afterFacilities = std::max(r.afterFacilities, f * rain - m_.RoutingResultTable.get(column, k, 1));
        }
        return r;
    }

    // Step 4 of a single-tank pond: the headings, units and limits.
    void singleHeadings()
    {
        auto heading = [&](int col, const char* name, const char* unit) {
            if (col == 0) return;
            cell(1, col) = name;
            cell(2, col) = unit;
        };
        heading(cols_.caseNo, "仮定断面", "CaseNo");
        heading(cols_.inflow, "  流入量  ", "(m3/s)");
        heading(cols_.outflow, "  放流量  ", "(m3/s)");
        heading(cols_.infil, "池内浸透量", "(m3/s)");
        const std::string levelHeading = WideEnoughFor("  水  位  ", level_);
        heading(cols_.level, levelHeading.c_str(), "(m)");
        heading(cols_.area, "  湛水面積   ", "(m2)");
        heading(cols_.storage, "  貯 留 量   ", "(m3)");
        heading(cols_.trench, " 浸透施設考慮 ", "(m3)");
        cell(3, cols_.caseNo) = kLimitsLabel;
        const float qc = m_.AllowableQc.get(st_, p_);
        if (!NoLimit(qc)) cell(3, cols_.outflow) = FormatR(qc, flow_);
        cell(3, cols_.level) = FormatR(hwl(), level_);
    }

    double hwl() const { return m_.OutletEntryLevel.get(st_, p_, m_.OutletFacilityCount.get(st_, p_) + 1); }

    // The cells of a first case row for case c (no case column).
    void singleFirstCells(int row, int c)
    {
        cell(row, cols_.inflow) = flow(PrintedInflow(m_, st_, p_));
        cell(row, cols_.outflow) = flow(m_.CaseQoMax.get(st_, p_, c));
        if (cols_.infil) cell(row, cols_.infil) = flow(m_.CaseQsMax.get(st_, p_, c));
        cell(row, cols_.level) = FormatR(m_.CaseHMax.get(st_, p_, c), level_);
        if (m_.HvInputMode.get(st_, p_) == kHvLevelArea)
            cell(row, cols_.area) = FormatR(m_.CaseFMax.get(st_, p_, c), kStorageMask);
        cell(row, cols_.storage) = FormatR(NetStorage(m_, st_, p_, c), kStorageMask);
        if (cols_.trench && m_.SectionHasTrench.get(st_, p_, c) == 1) cell(row, cols_.trench) = TrenchFirstCell(m_, st_, p_, c);
    }

    // Step 5, single-tank pond: the rows of case c from row + 1; the last row written.
    int singleCase(int row, int c)
    {
        ++row;
        cell(row, cols_.caseNo) = m_.OrificeCaseMode == kPrintHydroFileCase ? "No 1" : CaseLabel(c);
        singleFirstCells(row, c);
        if (!SecondRow(m_, st_, p_, c, true)) return row;
        ++row;
        if (m_.InfilZonePresent.get(st_, p_) == 1) {
            const double qs = m_.PondInfilSeries.get(st_, p_, m_.PeakInflowStep.get(st_, p_));
            if (Round5001(qs, 1000) > 0) cell(row, cols_.inflow) = kInfilAtPeak + VbFormat(qs, flow_);
        }
        const std::string qOver = m_.SectionQOverMark.get(st_, p_, c);
        if (!qOver.empty()) cell(row, cols_.outflow) = qOver;
        cell(row, cols_.level) = levelSecondCell(c);
        if (cols_.trench && m_.SectionHasTrench.get(st_, p_, c) == 1) cell(row, cols_.trench) = TrenchSecondCell(m_, st_, p_, c);
        return row;
    }

    std::string levelSecondCell(int c) const
    {
        std::string text = m_.SectionHOverMark.get(st_, p_, c);
        if (m_.OutletLevelsEqual.get(st_, p_) != 1) text += EmptyTimeText(m_, st_, p_, c);
        return text;
    }

    // Step 4 of a two-tank pond: group headings, headings, units and limits.
    void twoTankHeadings()
    {
        const bool area = m_.HvInputMode.get(st_, p_) == kHvLevelArea;
        cell(0, 1) = "流入槽";
        cell(0, 2) = "調節池";
        cell(0, 3) = "両合計";
        m_.PageColumnWidths(1, 1) = area ? 5.0f : 4.0f;
        m_.PageColumnWidths(1, 2) = area ? 3.0f : 2.0f;
        m_.PageColumnWidths(1, 3) = 1.0f;
        int k = 0;
        auto heading = [&](const char* name, const char* unit) {
            ++k;
            cell(1, k) = name;
            cell(2, k) = unit;
            return k;
        };
        tank_.inflow = heading("  流入量   ", "(m3/s)");
        tank_.outflow = heading("  放流量   ", "(m3/s)");
        const std::string levelHeading = WideEnoughFor("   水   位   ", level_);
        tank_.tankLevel = heading(levelHeading.c_str(), "(m)");
        const std::string areaHeading = WideEnoughFor(" 湛水面積  ", kStorageMask);
        const std::string storageHeading = WideEnoughFor(" 貯 留 量  ", kStorageMask);
        if (area) tank_.tankArea = heading(areaHeading.c_str(), "(m2)");
        tank_.tankStorage = heading(storageHeading.c_str(), "(m3)");
        tank_.pondLevel = heading(levelHeading.c_str(), "(m)");
        if (area) tank_.pondArea = heading(areaHeading.c_str(), "(m2)");
        tank_.pondStorage = heading(storageHeading.c_str(), "(m3)");
        tank_.total = heading(storageHeading.c_str(), "(m3)");
        cell(3, 1) = kLimitsLabel;
        const float qc = m_.AllowableQc.get(st_, p_);
        if (!NoLimit(qc)) cell(3, tank_.outflow) = FormatR(qc, flow_);
        const int crestSlot = m_.TankOutletCount.get(st_, p_, 1) + 1;
        cell(3, tank_.tankLevel) = FormatR(m_.TankCalcSill.get(st_, p_, crestSlot, 1), level_);
        cell(3, tank_.pondLevel) = FormatR(hwl(), level_);
    }

    // Step 5, two-tank pond: the rows of case c from row + 1; the last row written.
    int twoTankCase(int row, int c)
    {
        const bool area = m_.HvInputMode.get(st_, p_) == kHvLevelArea;
        ++row;
        const double net = NetStorage(m_, st_, p_, c);
        cell(row, tank_.inflow) = flow(m_.PeakInflow.get(st_, p_));
        cell(row, tank_.outflow) = flow(m_.CaseQoMax.get(st_, p_, 1));
        cell(row, tank_.tankLevel) = FormatR(m_.CaseHMax.get(st_, p_, 1), level_);
        if (area) cell(row, tank_.tankArea) = FormatR(m_.CaseFMax.get(st_, p_, 1), kStorageMask);
        cell(row, tank_.tankStorage) = FormatR(m_.CaseVMax.get(st_, p_, 1), kStorageMask);
        cell(row, tank_.pondLevel) = FormatR(m_.CaseHMax.get(st_, p_, 2), level_);
        if (area) cell(row, tank_.pondArea) = FormatR(m_.CaseFMax.get(st_, p_, 2), kStorageMask);
        cell(row, tank_.pondStorage) = FormatR(net, kStorageMask);
        cell(row, tank_.total) = FormatR(net + m_.CaseVMax.get(st_, p_, 1), kStorageMask);
        if (!SecondRow(m_, st_, p_, c, true)) return row;
        ++row;
        const std::string qOver = m_.SectionQOverMark.get(st_, p_, c);
        if (!qOver.empty()) cell(row, tank_.outflow) = qOver;
        const int tankTop = m_.TankHvCount.get(st_, p_, 1);
        if (m_.CaseHMax.get(st_, p_, 1) >= m_.TankHvH.get(st_, p_, tankTop, 1)) cell(row, tank_.tankLevel) = "Over";
        cell(row, tank_.pondLevel) = levelSecondCell(c);
        return row;
    }

    // Step 6: the adoption block after row `row`; its number of rows (0 when none).
    int adoptionBlock(int row)
    {
        if (m_.SectionCaseCount.get(st_, p_) == 1 || m_.OrificeCaseMode == kPrintHydroFileCase) return 0;
        auto listed = [&](int c) { return std::find(cases_.begin(), cases_.end(), c) != cases_.end(); };
        // the case the evaluation diagram shows too; where it is not listed, the least storage case
        const int adopted = AdoptedCase(m_, st_, p_);
        const int least = m_.NoOutletPond.get(st_, p_);
        const int hydro = m_.HydroFileCase.get(st_, p_);
        const int a = adopted > 0 && listed(adopted) ? adopted : least > 0 && listed(least) ? least : 0;
        const int h = hydro > 0 && listed(hydro) ? hydro : 0;
        const bool finalStage = st_ == m_.stageBound();
        if (a == 0) {
            if (!finalStage) return 0;  // no listed candidate: no case is named as adopted
            cell(row + 1, cols_.inflow) = kNoneFit;
            return 1;
        }
        cell(row + 1, cols_.caseNo) = !finalStage || a == h ? kAdopted : kLeastStorage;
        adoptedFailing_ = least == 0;  // no case keeps the limits
        singleFirstCells(row + 1, a);
        cell(row + 2, cols_.caseNo) = CaseLabel(a);
        if (cols_.trench && m_.SectionHasTrench.get(st_, p_, a) == 1) cell(row + 2, cols_.trench) = TrenchSecondCell(m_, st_, p_, a);
        return 2;
    }

    // Step 7: the bands, the character height and the table; the legend of a two-tank pond.
    void printCaseTable(int lastRow, int adoption)
    {
        const bool area = m_.HvInputMode.get(st_, p_) == kHvLevelArea;
        if (twoTank())
            m_.TableFontSize = area ? kFontTwoTankArea : kFontTwoTank;
        else
            m_.TableFontSize = trench_ ? kFontSingleTrench : kFontSingle;
        m_.TableRuleRows(1) = 2;
        m_.TableRuleRows(2) = 1;
        m_.TableRuleRows(3) = static_cast<int16_t>(lastRow - 3 - adoption);
        m_.TableRuleCount = 3;
        if (adoption > 0) {
            m_.TableRuleRows(4) = static_cast<int16_t>(adoption);
            m_.TableRuleCount = 4;
        }
        printFitted(lastRow);
        if (!twoTank()) {
            if (adoptedFailing_) noneFitLine();
            return;
        }
        m_.PrintLineNo += lastRow + 1;
        pp_.printLine({.text = kLegendTwoTank, .advance = 0});
    }

    // The height of the table of rows 1..lastRow in the page buffer, from TableFontSize: every column
    // widened to its widest cell, the height lowered (never under the least height of a table) until
    // the table ends inside the right margin. TableFontSize gets it.
    // Prints the table of rows 1..lastRow at its fitted height; the page buffer keeps the headings
    // the table composed (the blanks that widened them are the printing's own).
    void printFitted(int lastRow)
    {
        std::vector<std::string> headings;
        for (int k = 1; k <= kPageTextColumns; ++k) headings.push_back(cell(1, k));
        float h = fittedHeight(lastRow);
        PrintTableBuffer(pp_, tableX(), 0, 0, h, 0, 0);
        for (int k = 1; k <= kPageTextColumns; ++k) cell(1, k) = headings[static_cast<std::size_t>(k - 1)];
    }

    float fittedHeight(int lastRow)
    {
        float h = m_.TableFontSize;
        std::vector<int> widths = WidenColumnsToCells(m_, lastRow);
        const float room = m_.PrintRightMm - tableX();
        if (TableWidthMm(m_, widths, kLeastTableMm) > room) {
            // too wide even at the least height: the headings give up the blanks they were widened
            // with and the columns are as wide as their values need
            for (int k = 1; k <= static_cast<int>(widths.size()); ++k) cell(1, k) = Trimmed(cell(1, k));
            widths = WidenColumnsToCells(m_, lastRow);
        }
        while (h > kLeastTableMm && TableWidthMm(m_, widths, h) > room) h = std::max(kLeastTableMm, h - kFontStepMm);
        for (std::size_t k = 0; k < widths.size(); ++k)
            PadCentred(cell(1, static_cast<int>(k) + 1), RoomAtHeight(m_, widths[k], h));
        m_.TableFontSize = h;
        return h;
    }

    // The line under the table that says the adopted case fails too: on the line below the
    // table's bottom, shrunk only where it would run past the right margin.
    void noneFitLine()
    {
        m_.PrintLineNo = static_cast<int>(std::ceil((m_.TableBottomMm - m_.PrintTopMm) / kLineMm - kLineSlack)) + 1;
        pp_.prnText({.x = tableX(),
                     .y = pp_.lineY(),
                     .fitWidth = std::max(1, static_cast<int>(m_.PrintRightMm - tableX())),
                     .text = kNoneFitAdopted,
                     .height = noteHeight_});
    }

    struct TwoTankColumns {
        int inflow = 0, outflow = 0, tankLevel = 0, tankArea = 0, tankStorage = 0, pondLevel = 0, pondArea = 0,
            pondStorage = 0, total = 0;
    };

    PagePrinter& pp_;
    Model& m_;
    int st_, p_;
    float offset_, noteHeight_;
    bool trench_;
    SingleColumns cols_;
    TwoTankColumns tank_;
    std::string flow_, level_;
    std::vector<int> cases_;
    bool adoptedFailing_ = false;  // the adoption block names a case although every case fails
};

// Rows of pond (st, p)'s table in the all-ponds layout.
int LayoutRows(const Model& m, int st, int p)
{
    const std::vector<int> cases = ListedPeakCases(m, st, p);
    const int n = static_cast<int>(cases.size());
    int rows = n;
    const bool finalStage = st == m.stageBound();
    if (n > 1 || (n == 1 && m.SectionCaseCount.get(st, p) > 1 && m.OrificeCaseMode != kPrintHydroFileCase && !finalStage))
        rows += 1;
    if (InfiltrationTypePond(m, st, p))
        rows += m.InfilModel.get(st, p) == kInfilModelStorage ? kLayoutRowsStorageModel : kLayoutRowsInfilModel;
    else
        rows += kLayoutRowsPlain;
    for (int c : cases)
        if (SecondRow(m, st, p, c, false)) ++rows;
    if (AdoptedThoughEveryCaseFails(m, st, p)) ++rows;
    // the note over the table: at most a line a part (parts that fit share a line)
    if (m.SectionCaseCount.get(st, p) > 0) {
        const auto any = [&](auto mark) { return std::any_of(cases.begin(), cases.end(), mark); };
        const bool times = m.OutletLevelsEqual.get(st, p) != 1;
        if (times) ++rows;
        if (times && !HoursPond(m.PondType.get(st, p)) &&
            any([&](int c) { return SecondRow(m, st, p, c, true) && m.SectionCutoffMark.get(st, p, c) == kCutoffMark; }))
            ++rows;
        if (any([&](int c) { return m.SectionHOverMark.get(st, p, c) == kFullMark; })) ++rows;
    }
    return rows;
}

std::string PondCaption(const Model& m, int st, int p)
{
    std::string text = std::string(kCaptionBlanks, ' ') + FormatR(st, "#0") + "段目" +
                       kCircledNumerals[static_cast<std::size_t>(std::clamp(p, 1, 10) - 1)] + "(" +
                       m.PondFileName.get(st, p) + ")";
    if (st == m.stageBound()) text += kFinalPondMark;
    return text;
}

// The text line below which a pond's block ends: the line holding the bottom of its table, or the
// line after its legend (a two-tank pond's block ends with the legend).
int BlockEndLine(const Model& m, int lineAfter, bool twoTank)
{
    if (twoTank) return lineAfter + 1;
    const int bottom = static_cast<int>(std::ceil((m.TableBottomMm - m.PrintTopMm) / kLineMm - kLineSlack));
    return std::max(lineAfter, bottom);
}

// One row of blocks of the all-ponds layout from the current line: each block on the row's first
// line, the width of the block before it plus 5 mm further right. The line the next row starts on,
// a blank line below the lowest block.
int PondsRow(PagePrinter& pp, const std::vector<PeakLayoutPond>& ponds, const PeakLayoutGroup& group)
{
    Model& m = pp.model();
    const int top = m.PrintLineNo;
    float offset = 0;
    int next = top;
    for (int j = group.first; j <= group.last; ++j) {
        const PeakLayoutPond& pond = ponds[static_cast<std::size_t>(j)];
        if (j > group.first) offset = static_cast<float>(RoundHalfEven(offset + m.TableRightMm - m.TableLeftMm + kBlockGapMm));
        m.PrintLineNo = top;
        m.CurStage = static_cast<int16_t>(pond.stage);
        m.CurPond = static_cast<int16_t>(pond.pond);
        pp.printLine({.text = PondCaption(m, pond.stage, pond.pond), .indent = offset, .advance = 0});
        PrintPondPeakTable(pp, offset, kNoteHeightMm, PeakTrenchColumn(m, pond.stage, pond.pond));
        const bool twoTank = m.PondKind.get(pond.stage, pond.pond) == kPondKindTwoTank;
        next = std::max(next, BlockEndLine(m, m.PrintLineNo, twoTank) + kRowGapLines);
    }
    return next;
}

// Step 3 of the section: every calculated pond of the network, in rows of blocks (PondsRow); a row
// opens a new page when its tallest table would reach the page's last line, or when the row, drawn
// as it prints (its time rows and notes), would run past the page's foot.
void AllPonds(PagePrinter& pp)
{
    Model& m = pp.model();
    m.PrintLineNo += 1;
    const std::vector<PeakLayoutPond> ponds = PeakLayoutPonds(m);
    const std::vector<PeakLayoutGroup> groups = PeakLayoutGroups(ponds, m.PrintWidthMm);
    int next = m.PrintLineNo;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        m.PrintLineNo = next;
        if (g > 0 && !pp.pageCheck(groups[g].rows + 2, 0, BlockFit::ReachesLastLine))
            KeepBlockOnPage(pp, 0, [&](PagePrinter& dry) { PondsRow(dry, ponds, groups[g]); });
        next = PondsRow(pp, ponds, groups[g]);
    }
    m.PrintLineNo = next;
}

}  // namespace

std::vector<int> ListedPeakCases(const Model& m, int st, int p)
{
    std::vector<int> cases;
    for (int c = 1; c <= m.SectionCaseCount.get(st, p); ++c)
        if (CasePrinted(m, st, p, c) && m.CaseSelect.get(st, p, c) == kCaseListed) cases.push_back(c);
    return cases;
}

bool PeakTrenchColumn(const Model& m, int st, int p)
{
    for (int c = 1; c <= m.SectionCaseCount.get(st, p); ++c)
        if (CasePrinted(m, st, p, c) && m.SectionHasTrench.get(st, p, c) == 1) return true;
    return false;
}

std::vector<PeakLayoutPond> PeakLayoutPonds(const Model& m)
{
    std::vector<PeakLayoutPond> ponds;
    const int stages = m.stageBound();
    const int first = m.AutoHydroCalc == kNoCode ? stages : 1;
    for (int st = first; st <= stages; ++st)
        for (int p = 1; p <= m.PondsPerStage.get(st); ++p) {
            // a pond the network did not calculate (no data file yet, or left without results by a
            // stopped run) has no peaks to show: no table of zeros stands for it
            if (m.PondFilePath.get(st, p).empty() || PondLeftWithoutResults(m, st, p)) continue;
            PeakLayoutPond pond{st, p, LayoutRows(m, st, p), kPeakBlockWidthMm};
            if (PeakTrenchColumn(m, st, p))
                pond.widthMm += kPeakTrenchColumnMm;
            else if (InfilColumn(m, st, p))
                pond.widthMm += kPeakInfilColumnMm;
            ponds.push_back(pond);
        }
    return ponds;
}

std::vector<PeakLayoutGroup> PeakLayoutGroups(const std::vector<PeakLayoutPond>& ponds, float printWidthMm)
{
    std::vector<PeakLayoutGroup> groups;
    float remaining = 0;
    for (int j = 0; j < static_cast<int>(ponds.size()); ++j) {
        const PeakLayoutPond& pond = ponds[static_cast<std::size_t>(j)];
        if (!groups.empty() && remaining - pond.widthMm >= 0) {
            PeakLayoutGroup& g = groups.back();
            g.last = j;
            g.rows = std::max(g.rows, pond.rows);
            remaining -= pond.widthMm;
            continue;
        }
        groups.push_back({j, j, pond.rows});
        remaining = static_cast<float>(RoundHalfEven(printWidthMm - pond.widthMm));
    }
    return groups;
}

void PrintPondPeakTable(PagePrinter& pp, float offsetMm, float noteHeightMm, bool trenchColumn)
{
    PeakTable(pp, offsetMm, noteHeightMm, trenchColumn).print();
}

void PrintPeakResults(PagePrinter& pp, const PageProcedures& pages)
{
    Model& m = pp.model();
    const int16_t stage = m.CurStage, pond = m.CurPond;
    const int st = stage, p = pond;
    const int stages = m.stageBound();
    const bool view = m.PreviewKind == kPreviewResultValues;
    // 1. The start of the section.
    if (m.PrintItemFlags(kItemConditions) == kNoCode || view) {
        m.PrintLineNo = 0;
    } else {
        const int cases = m.SectionCaseCount.get(st, p);
        int lines = cases == 0 ? kStartLinesNoSections
                    : m.OrificeCaseMode != kPrintHydroFileCase ? cases * kStartLinesPerCase + kStartLinesCases
                                                                : kStartLinesOneCase;
        // the line under the table that says the adopted case fails too
        if (cases != 0 && (stages <= 1 || st != stages) && AdoptedThoughEveryCaseFails(m, st, p)) ++lines;
        // every pond of the network: the heading, its blank line and the first row of blocks
        if (stages > 1 && st == stages) {
            const std::vector<PeakLayoutGroup> groups = PeakLayoutGroups(PeakLayoutPonds(m), m.PrintWidthMm);
            if (!groups.empty()) lines = std::max(lines, groups.front().rows + kAllPondsStartLines);
        }
        // the heading with one pond's table, or the first row of every pond's blocks, measured as
        // it draws: its time rows and notes can outgrow the count
        if (!pp.pageCheck(lines, -1))
            KeepBlockOnPage(pp, -1, [&](PagePrinter& dry) {
                Model& c = dry.model();
                c.PrintLineNo += 1;
                dry.printLine({.text = FormatR(c.HeadingNumber, "0") + kHeading});
                if (stages <= 1 || st != stages) {
                    PrintPondPeakTable(dry, 0, kNoteHeightMm, PeakTrenchColumn(c, st, p));
                    return;
                }
                const std::vector<PeakLayoutPond> ponds = PeakLayoutPonds(c);
                const std::vector<PeakLayoutGroup> groups = PeakLayoutGroups(ponds, c.PrintWidthMm);
                c.PrintLineNo += 1;
                if (!groups.empty()) PondsRow(dry, ponds, groups.front());
            });
    }
    if (st == stages || m.PrintEveryStage == 1) m.SectionIndex = 3;
    m.PrintLineNo += 1;
    pp.printLine({.text = view ? std::string(kHeadingView) : FormatR(m.HeadingNumber, "0") + kHeading});
    // 2, 3. One pond, or every pond of the network on its final stage.
    if (stages <= 1 || st != stages) {
        PrintPondPeakTable(pp, 0, kNoteHeightMm, PeakTrenchColumn(m, st, p));  // its caption is blank
    } else {
        AllPonds(pp);
    }
    // 4. The end of the section.
    m.CurStage = stage;
    m.CurPond = pond;
    if (view) return;
    // The evaluation diagram's page follows on the final stage; without the diagram no empty page
    // is left for it.
    if (st == stages && (pages.PrintEvaluationDiagram || pages.PrintEvaluationValues)) {
        pp.breakPage(0);
        if (pages.PrintEvaluationDiagram) pages.PrintEvaluationDiagram(pp, m.UsedSlotMin, m.UsedSlotMax);
        if (pages.PrintEvaluationValues) pages.PrintEvaluationValues(pp);
    }
    pp.endSection(pp.endsReport(kItemPeak));
}

}  // namespace kelvo::report
