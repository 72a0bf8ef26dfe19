// The flood-routing result table (see routingtable.h).
#include "report/pages/main/routingtable.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/format/circlednumeral.h"
#include "core/format/formatr.h"
#include "core/model/emptylevel.h"
#include "core/model/facilitymatch.h"
#include "core/model/model.h"
#include "core/model/orificediameter.h"
#include "core/vb/cp932.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"
#include "report/pages/main/tableblocks.h"
#include "report/pages/main/timerows.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {

namespace {

constexpr int kItemRoutingTable = 6;
constexpr float kRecordedSpanMm = 19;   // the recorded rainfall's span line
constexpr float kFacilityListMm = 16;   // the facility list
constexpr int kListSlackChars = 4;      // the facility list keeps this many characters of the line free
constexpr double kPeakCutQcMax = 100;   // an allowable discharge of 100 or more is no peak-cut
constexpr int kInfilModelRain = 1, kInfilModelDeduct = 2, kInfilModelStorage = 3;
constexpr int16_t kPondEmptied = 1;     // RoutingEndState: the routing stopped because the pond emptied
constexpr int kMixWithInfiltration = 2; // OutletMix 1, 2: the discharge holds its infiltration part
constexpr double kStorageRound = 1000;  // storages compared at 3 decimals
constexpr int kPatternRain = 1;         // MieRainPattern: a stored rainfall pattern
constexpr std::size_t kClockFrom = 11, kClockChars = 5;  // characters 12..16 of a step's date-time label
constexpr int kDateChars = 16, kDateCharsFine = 19;      // date-time column for DeltaT >= 1, below 1

constexpr const char* kPeakMark = "%U";
constexpr const char* kPondBottom = "(池底)";
constexpr const char* kAreaMask = "#,###,##0.00";  // as the level table and the peak table
constexpr const char* kStorageMask = "#,###,##0.00";  // as the level table and the peak table

// Pads on the right to `width` and leaves a longer text uncut. The byte count stands for the
// printed width, which holds only for single-byte text.
std::string Pad(std::string text, int width)
{
    const int n = static_cast<int>(text.size());  // the labels are ASCII
    if (n < width) text.append(static_cast<std::size_t>(width - n), ' ');
    return text;
}

// The offset counts from 0, so "2000/01/01 12:30" gives "12:30". A label of 11 characters or fewer
// gives five blanks, which keeps the cell's width and keeps substr from being called past the end
// of the text.
std::string Clock(const std::string& label)
{
    return Pad(label.size() > kClockFrom ? label.substr(kClockFrom, kClockChars) : std::string(), kClockChars);
}

// The column set of the table. header() and the row side, row() with modelCells(), number their
// cells by separate counters, so a column added to, removed from or moved within one layout has to
// change in both, or the headings stand over the wrong values.
enum class Layout { Outlet, NoOutlet, RainModel, DeductModel, StorageModel };

// Prints the table for one pond and case. The constructor fixes the layout and the flags for
// optional columns from the model; print() then writes the title lines, picks the steps worth a
// row and fills TableBlocks row by row, flushing a block when it is full or the last step is
// reached. The title lines and the table share the model's PrintLineNo as the vertical position,
// so each part has to leave it where the next one starts. The headings come from a callback handed
// to TableBlocks.
class RoutingTable {
public:
    // CurSectionCase may be 0 for a pond without section cases; it is raised to 1 because the
    // result arrays are read with c_ in every layout.
    explicit RoutingTable(PagePrinter& pp)
        : pp_(pp), m_(pp.model()), st_(m_.CurStage), p_(m_.CurPond), c_(std::max<int>(m_.CurSectionCase, 1))
    {
        n_ = m_.OutletFacilityCount.get(st_, p_);
        guideline_ = m_.PondType.get(st_, p_) == kPondTypeInfiltration && m_.GuidelineInfiltration == kGuidelineSheet;
        const int model = m_.InfilModel.get(st_, p_);
        // Section cases win over the guideline models: a guideline pond that has cases still gets
        // the outlet columns. A guideline pond whose model is none of the three falls through to
        // NoOutlet.
        if (m_.SectionCaseCount.get(st_, p_) != 0) layout_ = Layout::Outlet;
        else if (guideline_ && model == kInfilModelRain) layout_ = Layout::RainModel;
        else if (guideline_ && model == kInfilModelDeduct) layout_ = Layout::DeductModel;
        else if (guideline_ && model == kInfilModelStorage) layout_ = Layout::StorageModel;
        else layout_ = Layout::NoOutlet;
        const float qc = m_.AllowableQc.get(st_, p_);
        // Qc must lie strictly between 0 and 100, so 99.9 counts as a peak-cut and 100 does not.
        // The columns also need the Outlet layout, so a pond without section cases does not get
        // them.
        peakCut_ = layout_ == Layout::Outlet && m_.PeakCutMethod.get(st_, p_) == 1 && m_.PeakCutStd == 1 && qc > 0 &&
                   qc < kPeakCutQcMax;
        recorded_ = m_.HyetoShape.get(st_, p_) == kHyetoShapeRecorded;
        river_ = m_.RiverConditions == kYesCode && m_.RiverLevelInfluence.get(st_, p_) == kYesCode;
        area_ = m_.HvInputMode.get(st_, p_) == 1;
    }

    // The order matters: title() prints lastMinutes_ in its cut-off line, and row() formats with
    // both masks, so these are set before their use. title() also has to finish before the blocks
    // start, since it moves PrintLineNo below its own text.
    void print()
    {
        const int last = RoutingLastStep(m_);
        // Step 1 stands at time 0, hence the minus one: with 145 steps of 10 minutes the last row
        // is at 1440.
        lastMinutes_ = static_cast<float>(last - 1) * m_.DeltaT;
        title();
        levelMask_ = LevelMask(m_.LevelDecimals);
        infilMask_ = infiltrationMask(last);
        const RoutingPeaks peaks = RoutingPeakSteps(m_, last);
        // The same choice as RoutingPeakStep(), made here from the peaks already found because
        // AddPeakWindows() needs all three. If it is 0, no step counted from 1 equals it and no
        // row is marked.
        const int peak = peaks.outflow > 0 ? peaks.outflow : peaks.storage;
        // The callback captures `this`; `blocks` is local to print() and so ends before the object
        // does.
        TableBlocks blocks(pp_, {.headerRows = 2, .reserveLines = 4, .gapMm = 10, .leadMm = 4, .acrossSlack = 0.1,
                                 .widthMode = 0, .fontMm = fontMm(), .fitCells = true},
                           [this] { header(); });
        blocks.start();
        TimeRowRule rule = TimeRowRule(last, m_.OutputPitchSteps);
        AddPeakWindows(rule, peaks);
        // A window of a single step: the column's maximum gets its row, but not the neighbouring
        // steps that a routing peak brings along.
        for (const int k : columnPeaks(last)) rule.window(k, k);
        // Counts printed rows, not steps, so the "No" column runs on without gaps where a thinned
        // table skips steps.
        int q = 0;
        for (int i : rule.steps()) {
            ++q;
            row(blocks, i, q, i == peak ? kPeakMark : "");
            blocks.endRow();
            // A partly filled block is printed here only when i reaches `last`, so the rule's
            // steps have to include `last`. The argument is true while more rows are to follow.
            if (i == last || blocks.full()) blocks.print(i != last);
        }
        pp_.endSection(pp_.endsReport(kItemRoutingTable));
    }

private:
    // The step of each column's highest value (the first of equal ones), so that a thinned table
    // still prints every maximum it holds.
    std::vector<int> columnPeaks(int last) const
    {
        std::vector<int> peaks;
        auto add = [&](auto value) {
            // A result of 0 means the column has no highest step and adds nothing. One step may be
            // the highest of several columns and then stands in the list more than once.
            if (const int at = FirstHighestStep(last, value); at > 0) peaks.push_back(at);
        };
        // The rainfall model's table has no inflow column, so its inflow peak would force a row
        // that shows nothing special.
        if (layout_ != Layout::RainModel) add([&](int i) { return m_.PondInflowSeries.get(st_, p_, i); });
        if (layout_ == Layout::Outlet || layout_ == Layout::NoOutlet) add([&](int i) { return flowAt(2, i); });
        if (layout_ == Layout::Outlet) {
            add([&](int i) { return m_.ResLevel.get(i, c_); });
            // the area need not be largest at the highest level (a void storage's area below the
            // pond's floor may be wider than the pond's)
            if (area_) add([&](int i) { return m_.ResArea.get(i, c_); });
            add([&](int i) { return m_.ResStorage.get(i, c_); });
            if (river_) add([&](int i) { return m_.RiverLevelAtStep.get(st_, p_, i); });
        }
        if (layout_ == Layout::RainModel || layout_ == Layout::DeductModel || layout_ == Layout::StorageModel) {
            add([&](int i) { return flowAt(4, i); });
            add([&](int i) { return flowAt(5, i); });
        }
        return peaks;
    }

    float lineY() const { return pp_.lineY(); }
    // Writes on the current line and does not advance it; callers step PrintLineNo themselves.
    void text(float dx, const std::string& s) { pp_.prnText({.x = m_.PrintLeftMm + dx, .y = lineY(), .text = s}); }
    void unitText(float dx, const std::string& s) { pp_.prnUnitText({.x = m_.PrintLeftMm + dx, .y = lineY(), .text = s}); }

    void title()
    {
        if (m_.CurStage == static_cast<int>(m_.StageCount) || m_.PrintEveryStage == 1) m_.SectionIndex = 6;
        // The title counts its lines from 0; all later positions, the table's included, build on
        // this count.
        m_.PrintLineNo = 0;
        std::string t = FormatR(m_.HeadingNumber, "0") + ".洪水調節計算結果 ";
        if (m_.StageCount > 1)
            t += VbFormat(m_.CurStage, "#0") + "段目" + CircledNumeral(p_) + "(" + m_.PondFileName(st_, p_) + ")";
        text(0, t);
        if (recorded_) {
            ++m_.PrintLineNo;
            text(kRecordedSpanMm, "(実績降雨  " + m_.RecRainStartDate.get(st_, p_) + " " + m_.RecRainStartTime.get(st_, p_) +
                                      " ～ " + m_.RecRainEndDate.get(st_, p_) + " " + m_.RecRainEndTime.get(st_, p_) + ")");
        }
        ++m_.PrintLineNo;
        if (layout_ == Layout::Outlet) {
            cutOffLine();
            facilityList();
            if (peakCut_) {
                ++m_.PrintLineNo;
                pp_.prnUnitText({.x = m_.PrintLeftMm, .y = lineY(),
                                 .text = "  ピークカット法により計算(許容放流量Qc=" +
                                         VbFormat(m_.AllowableQc.get(st_, p_), m_.FlowFormat) + "(m3/s))"});
                ++m_.PrintLineNo;
                pp_.prnUnitText({.x = m_.PrintLeftMm, .y = lineY(),
                                 .text = "    (Qi≧Qcのとき貯留する,Qi＜Qcのとき貯留しないQo=0:V=0)"});
            }
        } else if (guideline_) {
            static constexpr std::array<const char*, 4> kModelNames = {"", "有効降雨モデル", "一定量差し引きモデル",
                                                                       "貯留浸透モデル"};
            const int model = m_.InfilModel.get(st_, p_);
            ++m_.PrintLineNo;
            text(0, std::string("  ") + (model >= 1 && model <= 3 ? kModelNames[static_cast<std::size_t>(model)] : "") +
                        "による流出計算");
        }
        if (const std::string note = PitchNoteText(m_, 2); !note.empty()) {
            ++m_.PrintLineNo;
            text(0, note);
        }
        // Leaves PrintLineNo on the line below the last title line, whichever of the optional
        // lines were printed.
        ++m_.PrintLineNo;
    }

    void cutOffLine()
    {
        const int cases = m_.SectionCaseCount.get(st_, p_);
        std::string t;
        // The case number is left out when the pond has a single case, and when only the
        // hydrograph file's case is printed and this is that case.
        if (cases != 1 && !(c_ == m_.HydroFileCase.get(st_, p_) && m_.OrificeCaseMode == kPrintHydroFileCase))
            t = "Case No." + VbFormat(c_, "0") + " / Case No." + VbFormat(cases, "0");
        // The cut-off time is that of the table's last row; "池空迄" only for a run that ended with
        // the pond empty, else where it ended and what the pond still held.
        // (the residue at the whole duration's last row, the time named)
        std::optional<std::string> residue;
        // The residue stays unset for a case that ended with the pond empty; this is how
        // CutOffText() is told which of its two wordings applies.
        if (!CaseEndedEmpty(m_, st_, p_, c_)) residue = PondResidueText(m_.ResStorage.get(m_.ResultStepCount, c_));
        t += CutOffText(lastMinutes_, m_.PrintMinutes[0], residue, CutOffMinutes::Plain);
        PrintCutOffLine(pp_, kCutOffLineMm, t);  // the residue's m3 raised as every other unit
        m_.PrintLineNo += 2;
    }

    // Fills lines greedily: an entry that would make the line too long starts the next one and is
    // not split. PrintLineNo ends on the last list line, not below it, so whatever follows has to
    // step it first.
    void facilityList()
    {
        const std::string label = "  放流施設";
        text(0, label);
        // The list starts 16 mm in, or at the label's end where the printer's font makes the label
        // reach past that (half-width characters 2 mm at the body height, scaled); every entry
        // begins with a blank of its own.
        const float listMm = std::max(kFacilityListMm, static_cast<float>(AnsiLenB(label)) * 2 * m_.PrinterFontScale);
        const double room = m_.CharsPerLine - kListSlackChars;
        std::string line;
        auto add = [&](const std::string& entry) {
            const std::string longer = line + entry;
            // Half the byte length, scaled, is the length in full-width characters, the measure
            // `room` is compared in. With 44 characters per line the room is 40, so at scale 1 a
            // text of 80 bytes still fits and one of 82 wraps.
            if (static_cast<double>(AnsiLenB(longer)) * 2 / 4 * m_.PrinterFontScale > room) {
                text(listMm, line);
                ++m_.PrintLineNo;
                line = entry;
            } else {
                line = longer;
            }
        };
        for (int i = 1; i <= n_; ++i) add(RoutingFacilityText(m_, st_, p_, c_, i, false));
        // The spillway follows the n_ facilities under number n_ + 1, the order
        // RoutingFacilityText() expects.
        add(RoutingFacilityText(m_, st_, p_, c_, n_ + 1, true));
        // The line still being filled is written here; the lambda writes a line only when the next
        // entry overflows it.
        text(listMm, line);
    }

    // The table's character height by the rainfall, the river-level column, the peak-cut and the
    // paper: the least height of a table with the peak-cut's columns, or on portrait paper with a
    // river level or a recorded rainfall's date; else 3.6 mm.
    float fontMm() const
    {
        const bool portrait = m_.PaperOrientation == kPaperPortrait;
        if (peakCut_ || (portrait && (river_ || recorded_))) return kLeastTableMm;
        return 3.6f;
    }

    // The result columns are counted from the pond's number of facilities: n_ + 1 is the spillway
    // flow and n_ + 2 the outflow, while n_ + 4 and n_ + 5 hold the infiltration part and the
    // outflow of the guideline models. With 3 facilities the outflow is column 5.
    double flowAt(int col, int i) const { return m_.RoutingResultTable.get(n_ + col, i, c_); }

    // Shortens the flow mask from the left to the widest infiltration value, so that the bracketed
    // figures line up without needless blanks. With "##0.0000" and a widest value of "0.0123" (6
    // characters) two characters go and "0.0000" remains. All steps are measured, not only the
    // printed ones.
    std::string infiltrationMask(int last) const
    {
        const std::string& mask = m_.FlowFormat;
        int w = 0;
        for (int i = 1; i <= last; ++i) w = std::max<int>(w, static_cast<int>(VbFormat(flowAt(4, i), mask).size()));
        const int cut = static_cast<int>(mask.size()) - w;
        return cut > 0 ? mask.substr(static_cast<std::size_t>(cut)) : mask;
    }

    // Writes name and unit into rows 1 and 2 of PageText, which is why the blocks are set up with
    // two header rows.
    void header()
    {
        int k = 0;
        auto head = [&](const std::string& name, const std::string& unit) {
            ++k;
            m_.PageText(1, k) = name;
            m_.PageText(2, k) = unit;
        };
        head("  No  ", "");
        if (recorded_) head(m_.MieRainPattern == kPatternRain ? " 実績時分 " : "    実績降雨日時    ", "");
        head(" 時　刻 ", "(分)");
        const std::string unit = "(mm/" + VbFormat(m_.RainPitch.get(st_, p_), "##0") + kTiUnitMinutesText + ")";
        switch (layout_) {
        case Layout::Outlet:
            if (peakCut_) {
                head("  流出量  ", "Qi(m3/s)");
                head(" ﾋﾟｰｸｶｯﾄ量", "Qc(m3/s)");
            }
            head("  流入量  ", peakCut_ ? "Qi-Qc(m3/s)" : "Qi(m3/s)");
            // The bracketed infiltration part is announced for OutletMix up to 2; row() tests the
            // same limit before it adds the brackets.
            head(m_.OutletMix.get(st_, p_) > kMixWithInfiltration ? "  放流量  " : "  放流量(内浸透量)  ",
                           "Qo(m3/s)");
            head("   水   位   ", "H(m)");
            if (river_) head("  河川水位   ", "Hr(m)");
            if (area_) head("    湛水面積   ", "F(m2)");
            head("   貯 留 量    ", "V(m3)");
            break;
        case Layout::NoOutlet:
            head("    流入量    ", "Qi(m3/s)");
            head("    浸透量    ", "Qs(m3/s)");
            head("    放流量    ", "Qo(m3/s)");
            break;
        case Layout::RainModel:
            head("    降雨量    ", unit);
            head("   有効降雨   ", unit);
            // This heading is too long for one row, so its end runs on into the unit row.
            head("施設考慮後有効", "降雨" + unit);
            head("    流出量    ", "Qo(m3/s)");
            break;
        case Layout::DeductModel:
            head("    流入量    ", "Qi(m3/s)");
            head("    浸透量    ", "Qs(m3/s)");
            head("    流出量    ", "Qo(m3/s)");
            break;
        case Layout::StorageModel:
            head("    流入量    ", "Qi(m3/s)");
            head("    浸透量    ", "Qs(m3/s)");
            head("    貯留量    ", "V(m3)");
            head("  施設内水深  ", "H(m)");
            head("    流出量    ", "Qo(m3/s)");
            break;
        }
    }

    // `mark` goes in front of each cell except the date, and is empty on every row but the peak's.
    void row(TableBlocks& blocks, int i, int q, const std::string& mark)
    {
        int col = 0;
        auto put = [&](const std::string& s) { blocks.cell(++col) = s; };
        const std::string& flow = m_.FlowFormat;
        const float t = static_cast<float>(i - 1) * m_.DeltaT;
        m_.RowTimeMin = t;
        put(mark + FormatR(q, "####0"));
        if (recorded_) put(dateCell(i));
        // Taken just before the put, so it is the number the time cell is about to get: 2, or 3
        // when a date column precedes it. The case-end branch below overwrites the cell by this
        // number.
        const int timeCol = col + 1;
        put(mark + FormatR(t, m_.DeltaTFormat));
        const double qi = m_.PondInflowSeries.get(st_, p_, i);
        if (layout_ != Layout::RainModel) put(mark + FormatR(qi, flow));
        if (peakCut_) {
            // the inflow above Qc is stored, the rest passes; the first row holds 0 in both
            const float qc = m_.AllowableQc.get(st_, p_);
            // qi is narrowed to float because Qc is one: 0.1 stored as a float is slightly above
            // 0.1 as a double, so an inflow equal to Qc would otherwise count as below it. With Qc
            // 1.5, an inflow of 2.0 gives 1.5 and 0.5, and an inflow of 1.2 gives 1.2 and 0.
            const bool above = i > 1 && static_cast<float>(qi) >= qc;
            const double cut = i == 1 ? 0.0 : (above ? static_cast<double>(qc) : qi);
            const double stored = above ? qi - static_cast<double>(qc) : 0.0;
            // the columns stand Qi, Qc, Qi - Qc
            put(mark + FormatR(cut, flow));
            put(mark + FormatR(stored, flow));
        }
        if (layout_ == Layout::NoOutlet) {
            // Infiltration is derived here as inflow less outflow, for example 0.350 - 0.120 =
            // 0.230, and rounded like the other flows.
            const double qs = Round5001(qi - flowAt(2, i), m_.FlowRoundFactor);
            put(mark + FormatR(qs, flow));
        }
        if (layout_ == Layout::Outlet || layout_ == Layout::NoOutlet) {
            std::string qo = mark + FormatR(flowAt(2, i), flow);
            if (layout_ == Layout::Outlet && m_.OutletMix.get(st_, p_) <= kMixWithInfiltration)
                qo += "(" + FormatR(flowAt(4, i), infilMask_) + ")";
            put(qo);
        }
        if (layout_ == Layout::Outlet) {
            const int levelCol = col + 1;
            put(mark + FormatR(m_.ResLevel.get(i, c_), levelMask_));
            if (river_) put(mark + FormatR(m_.RiverLevelAtStep.get(st_, p_, i), levelMask_));
            if (area_) put(mark + FormatR(m_.ResArea.get(i, c_), kAreaMask));
            const float end = m_.CaseEndTime.get(st_, p_, c_);
            std::string v = mark + FormatR(m_.ResStorage.get(i, c_), kStorageMask);
            // The end state belongs to the pond and CaseEndedEmpty() to the case; both have to
            // hold before the storage is labelled as the pond's floor.
            const bool emptied = m_.RoutingEndState.get(st_, p_) == kPondEmptied && CaseEndedEmpty(m_, st_, p_, c_);
            if (emptied && end == t) v += kPondBottom;
            put(v);
            // a case that ended between this step and the next shows its end on this row
            if (CaseEndedEmpty(m_, st_, p_, c_) && t < end && end < t + m_.DeltaT) {
                blocks.cell(timeCol) = FormatR(end, "#,##0");
                blocks.cell(levelCol) = FormatR(PondEmptyLevel(m_, st_, p_, c_), m_.LevelFormat) + kPondBottom;
            }
        }
        modelCells(put, i, mark);
    }

    template <class Put>
    void modelCells(Put& put, int i, const std::string& mark)
    {
        const std::string& flow = m_.FlowFormat;
        auto value = [&](double v, const char* mask) { return mark + " " + FormatR(v, mask); };
        switch (layout_) {
        case Layout::RainModel: {
            // Row i shows the rainfall entry before it, so the row of step 2 shows entry 1. Step 1
            // is the start of the rain and has no entry, hence the zeros in the three rainfall
            // columns.
            const double rain = i == 1 ? 0.0 : m_.RainSeries.get(st_, p_, i - 1);
            const double effective =
                i == 1 ? 0.0
                       : Round5001(m_.CoefInfilZone.get(st_, p_) * rain, m_.FlowRoundFactor);
            put(value(rain, flow.c_str()));
            put(value(effective, flow.c_str()));
            // What remains of the effective rainfall after the facilities' share: rain 5 with
            // coefficient 0.8 gives 4, and with a share of 1 the cell shows 3.
            put(value(i == 1 ? 0.0 : effective - flowAt(4, i), flow.c_str()));
            put(value(flowAt(5, i), flow.c_str()));
            break;
        }
        case Layout::DeductModel:
            put(value(flowAt(4, i), flow.c_str()));
            put(value(flowAt(5, i), flow.c_str()));
            break;
        case Layout::StorageModel:
            put(value(flowAt(4, i), flow.c_str()));
            put(value(m_.ResStorage.get(i, c_), "##,##0.00"));
            put(mark + "   " + FormatR(m_.ResLevel.get(i, c_), "##0.000"));
            put(value(flowAt(5, i), flow.c_str()));
            break;
        default:
            break;
        }
    }

    // The date column of a recorded rainfall (no underline mark).
    std::string dateCell(int i) const
    {
        if (m_.MieRainPattern == kPatternRain) {
            const float pitch = m_.JisekiPitch.get(st_, p_);
            int j = i;
            // Labels spaced more closely than the steps are read by stride. For a 10-minute step
            // and a 5-minute pitch, Int(2.5001) gives 2, so row 3 at 20 minutes reads label 4. Row
            // 1 gives 0, which has no label, and its cell is empty. The test for a positive pitch
            // prevents a division by zero; in the other cases row i reads label i.
            if (pitch < m_.DeltaT && pitch > 0)
                j = static_cast<int>(Int(m_.DeltaT / pitch + 0.5001)) * (i - 1);
            return j == 0 ? std::string() : Clock(m_.StepDateTime.get(st_, p_, j));
        }
        // A time step below one minute gets the wider column. Padding keeps the width equal for
        // labels that are short or empty.
        return Pad(m_.StepDateTime.get(st_, p_, i), m_.DeltaT >= 1 ? kDateChars : kDateCharsFine);
    }

    PagePrinter& pp_;
    // Not const, because printing works through the model: PrintLineNo, SectionIndex, RowTimeMin
    // and PageText are all written here. It has to be declared before st_, p_ and c_, which are
    // initialised from it.
    Model& m_;
    int st_, p_, c_;
    int n_ = 0;
    float lastMinutes_ = 0;
    bool guideline_ = false, peakCut_ = false, recorded_ = false, river_ = false, area_ = false;
    Layout layout_ = Layout::Outlet;
    std::string levelMask_, infilMask_;
};

}  // namespace

std::string LevelMask(int decimals)
{
    static constexpr std::array<const char*, 5> kMasks = {"#######0.00", "######0.000", "#####0.0000", "####0.00000",
                                                          "###0.000000"};
    // Also keeps the index below within the five masks: 4 decimals give index 2, "#####0.0000".
    // Each added decimal takes away one leading place, so the width stays the same.
    if (decimals < 2 || decimals > 6) decimals = 3;
    return kMasks[static_cast<std::size_t>(decimals - 2)];
}

std::string RoutingFacilityText(const Model& m, int st, int p, int c, int facility, bool spillway)
{
    // Dimensions are stored by routing slot, not by the sheet's number, so the slot is looked up
    // first. The printed number remains that of the sheet.
    const int slot = RoutingSlotOf(m, st, p, c, facility);
    const FacilityDims f{.kind = m.OutletRtShape.get(st, p, slot, c),
                         .bl = m.OutletRtBL.get(st, p, slot, c),
                         .dl = m.OutletRtDL.get(st, p, slot, c),
                         .m2 = m.OutletRtM2.get(st, p, slot, c),
                         .diameter = RoutingCopyDiameter(m, st, p, slot, c)};
    // The flag chooses only the wording; the caller has to pass n + 1 together with it.
    return spillway ? SpillwayListPiece(f, "(HW)") : FacilityListPiece(facility, f);
}

std::string FacilityListPiece(int slot, const FacilityDims& f)
{
    const std::string number = FormatR(slot, "(#0)");
    // The blanks bring kinds 1 to 6 to 18 half-width columns for dimensions below 10, so that
    // entries line up from one list line to the next: for a circular orifice 4 for the number, 2
    // for the mark, 5 for the diameter and 7 blanks. Kind 0 is longer by its bracketed second
    // height.
    switch (f.kind) {
    // □, × and φ are two columns wide each: the rectangle's piece has no trailing blanks left
    case 0: return number + "□" + FormatR(f.bl, "0.000") + "×" + FormatR(f.dl, "0.000") + FormatR(f.m2, "(0.000)");
    case 1: return number + "□" + FormatR(f.bl, "0.000") + "×" + FormatR(f.dl, "0.000");
    case 2: return number + "φ" + FormatR(f.diameter, "0.000") + Blanks(7);
    case 3: return number + "浸透" + Blanks(10);
    case 4: return number + "ﾎﾟﾝﾌﾟ" + Blanks(9);
    case 5: return number + "ﾄﾚﾝﾁ " + Blanks(9);
    case 6: return number + "池底" + Blanks(10);
    case 9: return number + "浸透池" + Blanks(9);
    case 10: return number + "円筒ます" + Blanks(9);
    case 11: return number + "矩形ます" + Blanks(9);
    case 12: return number + "大型浸透" + Blanks(9);
    default: return {};
    }
}

std::string SpillwayListPiece(const FacilityDims& f, const std::string& crestMark)
{
    switch (f.kind) {
    case 1:
    case 8:
        // a weir without a height of its own is no opening: its width alone
        if (f.dl == 0) return "  " + crestMark + "BL=" + VbFormat(f.bl, "##0.000");
        return "  " + crestMark + "□" + FormatR(f.bl, "##0.000") + "×" + FormatR(f.dl, "0.000");
    case 2: return "  " + crestMark + "φ" + FormatR(f.diameter, "##0.000");
    case 7: return "  v" + FormatR(f.bl, "##0.000 ") + "1:" + VbFormat(f.m2, "##0.000 ");
    default: return {};
    }
}

// One pass over the steps. Outflow and spillway flow use a strict comparison that starts from 0,
// so the first of equal peaks wins and a series of zeros leaves 0. Storage overwrites on every
// match, so the last one wins: outflows 0.1, 0.4, 0.4 give step 2, while storages 50.0004 and
// 50.0001 both round to 50.000 and give the later step.
RoutingPeaks RoutingPeakSteps(const Model& m, int last)
{
    const int st = m.CurStage, p = m.CurPond, c = std::max<int>(m.CurSectionCase, 1);
    RoutingPeaks peaks;
    if (m.SectionCaseCount.get(st, p) != 0) {
        const int n = m.OutletFacilityCount.get(st, p);
        const double vmax = Round5(m.CaseVMax.get(st, p, c), kStorageRound);
        double qo = 0, qs = 0;
        for (int i = 1; i <= last; ++i) {
            const double v = m.ResStorage.get(i, c);
            // Without the test for 0, a case whose largest storage is 0 would match at its empty
            // steps.
            if (v != 0 && Round5(v, kStorageRound) == vmax) peaks.storage = i;
            if (const double q = m.RoutingResultTable.get(n + 2, i, c); q > qo) {
                qo = q;
                peaks.outflow = i;
            }
            if (const double q = m.RoutingResultTable.get(n + 1, i, c); q > qs) {
                qs = q;
                peaks.spillway = i;
            }
        }
    } else {
        const double f = m.FlowRoundFactor;
        // Both sides are rounded before the comparison, since the stored peak and the series need
        // not agree in their last digits.
        const double qmax = Round5(m.PeakInflow.get(st, p), f);
        for (int i = 1; i <= last; ++i)
            if (Round5(m.PondInflowSeries.get(st, p, i), f) == qmax) peaks.outflow = i;
    }
    return peaks;
}

int RoutingPeakStep(const Model& m, int last)
{
    const RoutingPeaks peaks = RoutingPeakSteps(m, last);
    // print() makes the same choice for the row it underlines; the two have to stay alike.
    return peaks.outflow > 0 ? peaks.outflow : peaks.storage;
}

void AddPeakWindows(TimeRowRule& rule, const RoutingPeaks& peaks)
{
    bool any = false;
    for (const int step : {peaks.outflow, peaks.spillway, peaks.storage})
        if (step > 0) {
            rule.peak(step);
            any = true;
        }
    // Step 0 is handed on only when no peak was found at all; a single missing one is skipped
    // above, so it does not add the opening steps to the table.
    if (!any) rule.peak(0);
}

void PrintRoutingResultTable(PagePrinter& pp)
{
    // The table object is built inside the callback, so its constructor reads the model, the paper
    // orientation included for fontMm(), as it stands while the callback runs.
    PrintCentredOnLandscape(pp, [](PagePrinter& p) { RoutingTable(p).print(); });
}

}  // namespace kelvo::report
