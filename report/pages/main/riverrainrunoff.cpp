// The river-use rain and runoff tables (see riverrainrunoff.h).
#include "report/pages/main/riverrainrunoff.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/calc/recordedrain.h"
#include "core/format/formatr.h"
#include "core/model/model.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"
#include "report/pages/main/tableblocks.h"
#include "report/pages/main/timerows.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"
#include "report/print/printdispatch.h"

namespace kelvo::report {

namespace {

// Compared with LastPrintItem to tell whether this item closes the report.
constexpr int kItemRainTable = 4;
constexpr float kRunoffFormulaIndentMm = 8.0f;
constexpr int kFullDayHours = 24;
constexpr double kIntensityRound = 100000, kDepthRound = 1000, kFlowRound = 10000;
constexpr const char* kRainMask = "##0.000";

// Goes through the same pond list twice: first a base hydrograph block per pond, each closed by a
// page break, then a time table per pond, each closed by endSection. The list is fixed at
// construction from the pond then current. CurStage and CurPond follow the pond being printed,
// since some of the helpers are given the model without a pond, and they are put back after each
// pass.
class RiverTables {
public:
    RiverTables(PagePrinter& pp, const PageProcedures& pages)
        : pp_(pp), pages_(pages), m_(pp.model()), st_(m_.CurStage), p_(m_.CurPond)
    {
        // The last stage of a network prints for the whole network; an earlier stage, or a
        // single-stage model, prints just the current pond.
        multi_ = stages() > 1 && st_ == stages();
        if (multi_) {
            for (int s = 1; s <= stages(); ++s)
                for (int p = 1; p <= m_.PondsPerStage(s); ++p) {
                    const int16_t mark = m_.PondRiverMark.get(s, p);
                    // Ponds with any other mark, such as an entered level, get no table here.
                    // Their absence also means that the list can be empty, in which case both
                    // passes print no pond.
                    if (mark == kRiverMarkOwnRain || mark == kRiverMarkPondRain) ponds_.emplace_back(s, p);
                }
        } else {
            ponds_.emplace_back(st_, p_);
        }
    }

    void print()
    {
        m_.PrintLineNo = 0;
        text(0, FormatR(m_.HeadingNumber, "0") + ". 河川用の時間・雨量・降雨強度・流出量");
        m_.PrintLineNo += 2;
        text(0, "  ○河川用の基本ハイドロ及び流量等");
        ++m_.PrintLineNo;
        for (const auto& [s, p] : ponds_) {
            show(s, p);
            // Recorded rain is listed as entered; a design rain is worked out row by row from the
            // intensity formula.
            if (recorded(s, p)) recordedBlock(s, p);
            else designBlock(s, p);
            pp_.breakPage(0);
        }
        // The first pass leaves its last pond selected. The printed pond must be current again
        // before the heading and notes of the second part, which describe that pond.
        restore();
        m_.PrintLineNo = 0;
        std::string t = "  ○河川用の時間・雨量・降雨強度・流出量 ";
        // The arrival time is kept in minutes and shown as a fraction of an hour, so 30 minutes
        // reads tc=30/60 時間.
        if (m_.RunoffMethod == kRunoffTriangular)
            t += "(tc=" + VbFormat(m_.RiverArrivalTime.get(st_, p_), "#0") + "/60 時間)";
        text(0, t);
        if (const std::string note = PitchNoteText(m_, 4); !note.empty()) {
            ++m_.PrintLineNo;
            text(0, note);
        }
        // a table whose rows leave out the end of a rain interval says what its rows' rain is (in a
        // network's list, under its pond's label)
        if (!multi_ && gathersRain(st_, p_)) {
            PrintGatheredRainNote(pp_);
        }
        ++m_.PrintLineNo;
        if (m_.RunoffMethod == kRunoffTriangular) {
            ++m_.PrintLineNo;
            // The formula drawing is an optional callback; when it is not set, the lines around it
            // are still advanced.
            if (const auto& formula = pages_.PrintRunoffFormula) formula(pp_, kRunoffFormulaIndentMm);
            ++m_.PrintLineNo;
        }
        for (const auto& [s, p] : ponds_) {
            show(s, p);
            if (multi_ && gathersRain(s, p)) {
                PrintGatheredRainNote(pp_);
            }
            timeTable(s, p);
        }
        restore();
    }

private:
    int stages() const { return static_cast<int>(m_.StageCount); }
    float lineY() const { return pp_.lineY(); }
    // The offset is in millimetres from the left print margin, and the height comes from the
    // current PrintLineNo, so the line must be set before the call.
    void text(float dx, const std::string& s) { pp_.prnText({.x = m_.PrintLeftMm + dx, .y = lineY(), .text = s}); }
    void restore()
    {
        m_.CurStage = static_cast<int16_t>(st_);
        m_.CurPond = static_cast<int16_t>(p_);
    }
    // Makes (s, p) the current pond; in the multi-stage case under its heading.
    void show(int s, int p)
    {
        // Selects the pond even when no label is printed, because the table code depends on the
        // current pond. Only a network's list uses up a line here.
        m_.CurStage = static_cast<int16_t>(s);
        m_.CurPond = static_cast<int16_t>(p);
        if (!multi_) return;
        ++m_.PrintLineNo;
        text(0, PondListLabel(m_, s, p));
    }
    bool recorded(int s, int p) const { return m_.RiverHyetoShape.get(s, p) == kHyetoShapeRecorded; }

    // Rows of a recorded river rainfall: Int(span / input pitch + 2), at least the rows entered.
    int recordedRows(int s, int p) const
    {
        // RecordedRainMinutesRiver is given the model and no pond, so show() must have made (s, p)
        // current. A span of 1440 minutes at a pitch of 10 gives Int(144 + 2) = 146 rows; a pitch
        // not above 0 leaves the count of entered values.
        const float pitch = m_.RiverJisekiPitch.get(s, p);
        const int rows = pitch > 0 ? static_cast<int>(Int(RecordedRainMinutesRiver(m_) / pitch + 2.0)) : 0;
        return std::max<int>(rows, m_.RiverRecRainCount.get(s, p));
    }

    void recordedBlock(int s, int p)
    {
        TableBlocks blocks(pp_, {.headerRows = 2, .reserveLines = 4, .gapMm = 5, .leadMm = 6, .acrossSlack = 0.1,
                                 .widthMode = 0, .fontMm = 3.8f},
                           [&] {
                               m_.PageText(1, 1) = "  No  ";
                               m_.PageText(1, 2) = "     実績日時     ";
                               m_.PageText(1, 3) = "  雨　量  ";
                               m_.PageText(2, 3) = "R(mm)";
                           });
        const int rows = recordedRows(s, p);
        // The loop starts at row 2, so fewer than two rows would give a table without content.
        if (rows < 2) return;
        blocks.start();
        const float pitch = m_.RiverJisekiPitch.get(s, p);
        // True when the rain pitch is one calculation step long, after truncation: 10 / 10 gives 1
        // and the steps' own date labels are used, while 10 / 5 gives 2 and the labels come from
        // the recorded dates and times.
        const bool ownSteps = pitch > 0 && static_cast<int>(Int(pitch / m_.DeltaT)) == 1;
        for (int j = 2; j <= rows; ++j) {
            const std::string label = ownSteps ? m_.RiverStepDateTime.get(s, p, j)
                                               : m_.RiverRecRainDates.get(s, p, j) + " " + m_.RiverRecRainTimes.get(s, p, j);
            // Row j pairs the label of entry j with the rain of entry j - 1, so the first printed
            // row is number 1, with rain value 1 against the second date.
            blocks.cell(1) = FormatR(j - 1, "#,##0");
            blocks.cell(2) = PadRight(label, DateColumnChars(m_.DeltaT));
            blocks.cell(3) = FormatR(m_.RiverRecRain.get(s, p, j - 1), kRainMask);
            blocks.endRow();
            // A block is printed when it is full or the rows run out; the argument says whether
            // more rows follow.
            if (j == rows || blocks.full()) blocks.print(j != rows);
        }
    }

    // Builds the four header rows, in which r and, for the rational method, Q are fractions spread
    // over rows 1 to 3: numerator, left-hand side, denominator. Changing one row's text shifts it
    // against the other two.
    void designHeader()
    {
        Model& m = m_;
        static constexpr const char* kFormulaText[] = {"   t**n/m+b", "    (t+b)**n/m", "    (√t+b)**n/m"};
        const bool rational = m.RunoffMethod == kRunoffRational;
        const int widths[] = {5, 8, 0, 10, 11};
        // Sets blank cells of a given width first; the 0 for column 3 is a placeholder, since that
        // cell gets its text right after.
        for (int k = 1; k <= 5; ++k) m.PageText(1, k) = Blanks(widths[k - 1]);
        m.PageText(1, 3) = "      a     ";
        // the column as wide as the numerator's row: "Q=" and "f･In･A" stand clear of its rules
        m.PageText(1, 6) = rational ? "    1         " : Blanks(12);
        m.PageText(2, 1) = "n";
        m.PageText(2, 2) = "t=n･Δt";
        m.PageText(2, 3) = "r=        ";
        m.PageText(2, 4) = "n･r";
        m.PageText(2, 5) = "In=n･rn";
        m.PageText(2, 6) = rational ? "Q=    f･In･A" : "R=In･(Δt/60)";
        // The form is an index into the three denominators, so a value outside 0 to 2 skips the
        // cell and avoids reading past the array.
        if (m.FormulaForm >= 0 && m.FormulaForm <= 2) m.PageText(3, 3) = kFormulaText[m.FormulaForm];
        m.PageText(3, 5) = "-(n-1)･rn-1";
        if (rational) m.PageText(3, 6) = "360    ";
        m.PageText(4, 2) = "(分)";  // t = n·Δt, in minutes whatever the formula's unit of ti
        m.PageText(4, 3) = "(mm/hr)";
        m.PageText(4, 5) = "(mm/hr)";
        m.PageText(4, 6) = rational ? "(m3/s)" : "(mm/hr)";
    }

    void designBlock(int s, int p)
    {
        TableBlocks blocks(pp_, {.headerRows = 4, .reserveLines = 6, .gapMm = 5, .leadMm = 8, .acrossSlack = 0.1,
                                 .widthMode = kWidthRainTable, .fontMm = 3.8f},
                           [&] { designHeader(); });
        const float pitch = m_.RiverRainPitch.get(s, p);
        // Without a positive pitch the row count can't be worked out, and the modified RRL method
        // has no design block; both leave after the pond's label.
        if (!(pitch > 0) || m_.RunoffMethod == kRunoffModifiedRrl) return;
        const float rainHours = m_.RiverRainHours.get(s, p);
        // Mode 1 caps the table at 24 hours: a 48-hour rain gives 24 and a 12-hour rain stays 12.
        // In other modes the entered hours are used as they are.
        float hours = m_.RiverDurationMode.get(s, p) == 1 ? static_cast<float>(kFullDayHours) : rainHours;
        if (rainHours < static_cast<float>(kFullDayHours)) hours = rainHours;
        // A pitch of 10 minutes over 24 hours gives 6 x 24 = 144 rows; the 0.5 absorbs a product
        // that falls just short of a whole number.
        const int rows = static_cast<int>(Int(60.0 / pitch * hours + 0.5));
        if (rows < 1) return;
        DesignFormulas f;
        f.form = m_.FormulaForm;
        f.merge = m_.RiverFormulaMerge.get(s, p);
        f.junction = m_.RiverFormulaJunction.get(s, p);
        // The arrays count from 0, so formulas 1, 2 and 3 go to elements 0, 1 and 2, the adopted
        // one last.
        f.a[0] = m_.RiverFormulaA1.get(s, p), f.b[0] = m_.RiverFormulaB1.get(s, p);
        f.n[0] = m_.RiverFormulaN1.get(s, p), f.m[0] = m_.RiverFormulaM1.get(s, p);
        f.a[1] = m_.RiverFormulaA2.get(s, p), f.b[1] = m_.RiverFormulaB2.get(s, p);
        f.n[1] = m_.RiverFormulaN2.get(s, p), f.m[1] = m_.RiverFormulaM2.get(s, p);
        f.a[2] = m_.RiverFormulaA3.get(s, p), f.b[2] = m_.RiverFormulaB3.get(s, p);
        f.n[2] = m_.RiverFormulaN3.get(s, p), f.m[2] = m_.RiverFormulaM3.get(s, p);
        f.tiUnitFactor = m_.RiverTiUnitFactor.get(s, p);
        f.meanNeedsExponents = false;
        blocks.start();
        double r = 0, previous = 0;
        const std::string& flow = m_.FlowFormat;
        for (int n = 1; n <= rows; ++n) {
            DesignIntensity(f, n, pitch, r);
            r = Round5(r, kIntensityRound);
            const double depth = Round5(n * r, kDepthRound);
            // The step intensity is the difference of the rounded depths, so the printed columns
            // agree. With r = 60 and then 50, the depths are 60 and 100 and In is 60, then 40.
            // Starting from 0 makes the first In equal to r.
            const double in = depth - previous;
            previous = depth;
            // The triangular method gives a depth per arrival time: tc = 30 and In = 40 give 20.
            // Otherwise it is the peak flow: f = 0.8, In = 40 and A = 9 give 0.8 x 40 x 9 / 360 =
            // 0.8.
            const double last =
                m_.RunoffMethod == kRunoffTriangular
                    ? Round5(m_.RiverArrivalTime.get(s, p) * in / 60, kFlowRound)
                    : Round5(m_.RiverBasinCoefMean.get(s, p) * in * m_.RiverBasinAreaTotal.get(s, p) / 360, kFlowRound);
            blocks.cell(1) = FormatR(n, "#,##0");
            blocks.cell(2) = FormatR(static_cast<float>(n) * pitch, "###0");
            blocks.cell(3) = FormatR(r, "####0.0000");
            blocks.cell(4) = FormatR(depth, "####0.000");
            blocks.cell(5) = FormatR(in, "####0.000");
            blocks.cell(6) = FormatR(last, flow);
            blocks.endRow();
            if (n == rows || blocks.full()) blocks.print(n != rows);
        }
        // Moves below the rules of the last block so that the closing note, set at that block's
        // left edge, does not run into the table.
        m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + m_.TableRuleRows(1) + m_.TableRuleRows(2) + 1);
        text(blocks.lastOffsetMm(), "InとQを対象波形に並べ替えたものが次頁のRiとQoである。");
    }

    // `gathers`: a row's rain is that of every rain interval ended since the row before.
    void timeHeader(int s, int p, bool gathers)
    {
        // Columns are numbered as they are added because the date column exists just for recorded
        // rain. The order here has to match the order of the put() calls in timeTable().
        int k = 0;
        auto head = [&](const std::string& name, const std::string& unit) {
            ++k;
            m_.PageText(1, k) = name;
            m_.PageText(2, k) = unit;
        };
        head("  No  ", "");
        if (recorded(s, p)) head("      実績日時      ", "");
        head(" 時　刻 ", "(分)");
        head(gathers ? "区間雨量" : " 雨　量 ", "R(mm)");
        if (m_.RunoffMethod == kRunoffRational) head("降雨強度 ", "Ri(mm/hr)");
        else head(" { }の計 ", "");
        head(" 流 出 量 ", "Qo(m3/s)");
    }

    // The last step of pond (s, p)'s river time table and its rows: the pitch, the steps around the
    // river runoff's peak and the last step.
    TimeRowRule timeRule(int s, int p) const
    {
        // The design step count is kept per stage, whereas recorded rain has its own count per
        // pond.
        const int count = recorded(s, p) ? recordedRows(s, p) : m_.RiverStepCount.get(s);
        int peak = 0;
        double best = 0;
        // The strict comparison keeps the first of several equal peaks; with no flow above 0 the
        // peak stays 0.
        for (int i = 1; i <= count; ++i)
            if (const double q = m_.RiverFlow.get(s, p, i); q > best) {
                best = q;
                peak = i;
            }
        // Step i stands at time (i - 1) x DeltaT, so the end of the last interval needs one step
        // more: 144 steps of 10 minutes end at step 145, at 1440 minutes.
        TimeRowRule rule(count + 1, m_.OutputPitchSteps);
        rule.peak(peak);
        return rule;
    }

    float rainPitchOf(int s, int p) const
    {
        return recorded(s, p) ? m_.RiverJisekiPitch.get(s, p) : m_.RiverRainPitch.get(s, p);
    }

    // Whether a rain interval of pond (s, p)'s table ends on a step that gets no row.
    bool gathersRain(int s, int p) const
    {
        // Uses the same rule and pitch as timeTable(), so that the note and the column heading
        // agree with the rows printed there.
        const TimeRowRule rule = timeRule(s, p);
        const float pitch = rainPitchOf(s, p);
        int intervals = 0;
        for (int i = 2; i <= rule.lastStep(); ++i)
            if (!rule.printed(i) && RainIntervalEnds(static_cast<float>(i - 1) * m_.DeltaT, pitch, m_.DeltaT, intervals))
                return true;
        return false;
    }

    void timeTable(int s, int p)
    {
        const bool rec = recorded(s, p);
        const int16_t method = m_.RunoffMethod;
        const bool gathers = gathersRain(s, p);
        // The recorded table of the triangular method is set in a smaller type, 3.0 mm against 3.5
        // mm.
        TableBlocks blocks(pp_, {.headerRows = 2, .reserveLines = 4, .gapMm = 5, .leadMm = 6, .acrossSlack = 0.1,
                                 .widthMode = 0, .fontMm = rec && method == kRunoffTriangular ? 3.0f : 3.5f},
                           [&] { timeHeader(s, p, gathers); });
        blocks.start();
        const TimeRowRule rule = timeRule(s, p);
        const int last = rule.lastStep();
        const float pitch = rainPitchOf(s, p);
        const std::string& flow = m_.FlowFormat;
        // the rain and the intensities of the intervals that ended since the last printed row
        double gatheredRain = 0, gatheredIntensity = 0;
        int gathered = 0;
        // c counts the rain intervals ended so far, on unprinted steps too, and serves as the
        // index of the rain; q numbers the printed rows.
        int c = 0, q = 0;
        for (int i = 1; i <= last; ++i) {
            const float t = static_cast<float>(i - 1) * m_.DeltaT;
            int intervals = 0;
            // Runs before the test for a printed row, so the rain of skipped steps is carried to
            // the next row. Three 10-minute intervals of 2, 3 and 1 mm between two rows print as 6
            // mm, and their intensities of 12, 18 and 6 as 36 / 3 = 12 mm/hr.
            if (RainIntervalEnds(t, pitch, m_.DeltaT, intervals)) {
                ++c;
                gatheredRain += rec ? m_.RiverRecRain.get(s, p, c) : m_.RiverStepRain.get(s, p, c);
                // Recorded intensities are indexed by calculation step, design intensities by rain
                // interval.
                gatheredIntensity += m_.RiverStepMeanIntensity.get(s, p, rec ? i - 1 : c);
                ++gathered;
            }
            if (!rule.printed(i)) continue;
            m_.RowTimeMin = t;
            int col = 0;
            auto put = [&](const std::string& v) { blocks.cell(++col) = v; };
            put(FormatR(++q, "####0"));
            if (rec) put(PadRight(m_.RiverStepDateTime.get(s, p, i), DateColumnChars(m_.DeltaT)));
            put(FormatR(t, m_.DeltaTFormat));
            if (gathered > 0) {
                // the intervals are of equal length: their mean intensity is the mean of theirs
                put(FormatR(gatheredRain, kRainMask));
                if (method == kRunoffRational) put(FormatR(gatheredIntensity / gathered, kRainMask));
            } else {
                // A row in which no interval ended keeps its cells blank; leaving them out would
                // move the runoff into the wrong column.
                put("");
                if (method == kRunoffRational) put("");
            }
            // The sums restart only after a printed row, so each interval is counted in one row.
            gatheredRain = gatheredIntensity = 0;
            gathered = 0;
            if (method != kRunoffRational)
                put(method == kRunoffTriangular ? FormatR(m_.RiverRainArranged.get(s, p, i), flow) : std::string());
            put(FormatR(m_.RiverFlow.get(s, p, i), flow));
            blocks.endRow();
            if (i == last || blocks.full()) blocks.print(i != last);
        }
        // In a network's list just the table of the last pond of the last stage can close the
        // section; a pond printed alone has a single table.
        const bool lastTable =
            stages() == 1 || st_ < stages() || (s == st_ && p == p_ && p_ == m_.PondsPerStage(st_));
        // True when nothing of the report follows: this is the last item chosen, the adopted case,
        // and the pond that printing ends with.
        const bool lastOutput = m_.LastPrintItem == kItemRainTable && m_.CurSectionCase == m_.AdoptedCase &&
                                s == m_.PrintStage && p == m_.PrintPond && lastTable;
        pp_.endSection(lastOutput);
    }

    PagePrinter& pp_;
    const PageProcedures& pages_;
    Model& m_;
    // The printed pond, kept apart from CurStage and CurPond, which change with each show().
    int st_, p_;
    bool multi_ = false;
    std::vector<std::pair<int, int>> ponds_;
};

}  // namespace

void PrintRiverRainRunoffTable(PagePrinter& pp, const PageProcedures& pages)
{
    // The tables are built inside the callback with the printer it receives, so drawing has to go
    // through p and not pp, and the current pond is read when the callback runs.
    PrintCentredOnLandscape(pp, [&pages](PagePrinter& p) { RiverTables(p, pages).print(); });
}

}  // namespace kelvo::report
