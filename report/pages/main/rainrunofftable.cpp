// The time-rainfall-intensity-runoff section and the upstream inflow table (see rainrunofftable.h).
#include "report/pages/main/rainrunofftable.h"

#include <algorithm>
#include <functional>
#include <string>

#include "core/calc/hyetograph.h"
#include "core/calc/recordedrain.h"
#include "core/format/circlednumeral.h"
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

constexpr int kItemRainTable = 4;
constexpr float kRunoffFormulaIndentMm = 8.0f;
constexpr float kCaptionIndentMm = 5.0f;       // the upstream inflow table's captions
constexpr int kMainSlot = 5;                   // the slot of the first pond of a stage
constexpr int kPatternRain = 1;                // MieRainPattern: a stored rainfall pattern
constexpr int16_t kInfilModelRain = 1;         // InfilModel: the effective-rainfall model
constexpr int kLateralOnlyTypeA = 11, kLateralOnlyTypeB = 12;
constexpr double kIntensityRound = 100000, kDepthRound = 1000, kRtRound = 1000;
constexpr int kFullDayHours = 24;
constexpr float kRiverMethodComputed = 1.0f;
constexpr float kRiverRainOwn = 1.0f, kRiverRainOther = 2.0f;
constexpr const char* kRainMask = "##0.000";
constexpr const char* kPeakMark = "%U";
// The upstream inflow table's character height (mm): a table wider than the line at this height
// prints its ponds in parts, the sums with the last.
constexpr float kUpstreamTableMm = 3.6f;
constexpr float kUpstreamLeadMm = 6;  // its blocks' offset from the left margin
constexpr int kUpstreamHeaderRows = 2;

// The design rows with the step rain, the river runoff and the unit-hydrograph depth beside them.
struct DesignRowFull : DesignRow {
    double stepRain = 0, riverRunoff = 0, unitDepth = 0;
};

float DurationHours(int16_t durationMode, float rainHours)
{
    float t = durationMode == 1 ? static_cast<float>(kFullDayHours) : rainHours;
    if (rainHours < static_cast<float>(kFullDayHours)) t = rainHours;
    return t;
}

std::vector<DesignRowFull> DesignRowsOf(const Model& m, int st, int p)
{
    std::vector<DesignRowFull> rows;
    const float pitch = m.RainPitch.get(st, p);
    if (!(pitch > 0)) return rows;
    const float hours = DurationHours(m.DurationMode.get(st, p), m.RainHours.get(st, p));
    const int count = static_cast<int>(Int(60.0 / pitch * hours + 0.5));
    DesignFormulas f;
    f.form = m.FormulaForm;
    f.merge = m.FormulaMerge.get(st, p);
    f.junction = m.FormulaJunction.get(st, p);
    f.a[0] = m.FormulaA1.get(st, p), f.b[0] = m.FormulaB1.get(st, p), f.n[0] = m.FormulaN1.get(st, p),
    f.m[0] = m.FormulaM1.get(st, p);
    f.a[1] = m.FormulaA2.get(st, p), f.b[1] = m.FormulaB2.get(st, p), f.n[1] = m.FormulaN2.get(st, p),
    f.m[1] = m.FormulaM2.get(st, p);
    f.a[2] = m.FormulaAAdopted.get(st, p), f.b[2] = m.FormulaBAdopted.get(st, p),
    f.n[2] = m.FormulaNSynth.get(st, p), f.m[2] = m.FormulaMSynth.get(st, p);
    f.tiUnitFactor = m.TiUnitFactor.get(st, p);
    double r = 0, previous = 0;
    for (int n = 1; n <= count; ++n) {
        DesignIntensity(f, n, pitch, r);
        DesignRowFull row;
        row.n = n;
        r = Round5(r, kIntensityRound);
        row.r = r;
        row.cumulative = Round5(n * r, kDepthRound);
        row.stepIntensity = row.cumulative - previous;
        row.stepRain = pitch * row.stepIntensity / 60;
        const double f4 = m.RoundFactor4;
        row.runoff = Round5(m.CoefTotal.get(st, p) * row.stepIntensity * m.AreaTotal.get(st, p) / 360, f4);
        row.riverRunoff =
            Round5(m.RiverBasinCoefMean.get(st, p) * row.stepIntensity * m.RiverBasinAreaTotal.get(st, p) / 360, f4);
        row.unitDepth = Round5(m.ArrivalTime.get(st, p) * row.stepIntensity / 60, kRtRound);
        previous = row.cumulative;
        rows.push_back(row);
    }
    return rows;
}

class RainRunoff {
public:
    RainRunoff(PagePrinter& pp, const PageProcedures& pages)
        : pp_(pp), pages_(pages), m_(pp.model()), st_(m_.CurStage), p_(m_.CurPond)
    {
    }

    void print()
    {
        if (m_.CurStage == stages() || m_.PrintEveryStage == 1) m_.SectionIndex = 4;
        m_.PrintLineNo = 0;
        text(0, FormatR(m_.HeadingNumber, "0") + ". " + (m_.RiverRainOwnUsed == 1 ? "池用の" : "") +
                    "時間・雨量・降雨強度・流出量");
        m_.PrintLineNo += 2;
        hydroHeading();
        if (m_.CurStage >= stages() && stages() > 1 && m_.RainDiffersFlag != 0) {
            forNetwork([&](int s, int p) {
                if (m_.PondRainDiffers(s, p) != 1 && s != stages()) return;
                ++m_.PrintLineNo;
                text(0, PondListLabel(m_, s, p));
                hydroBlock(s, p);
            });
        } else {
            // an infiltration-only pond's section ends with its hydrograph block
            hydroBlock(st_, p_, infiltrationOnly(st_, p_) && endsReportHere());
        }
        restore();
        if (infiltrationOnly(st_, p_)) return;
        timeHeading();
        if (m_.CurStage >= stages() && stages() > 1) {
            lastLoopPond_ = lastNetworkPond();
            forNetwork([&](int s, int p) {
                ++m_.PrintLineNo;
                text(0, PondListLabel(m_, s, p));
                if (gathersRain(s, p)) {
                    PrintGatheredRainNote(pp_);
                }
                timeTable(s, p);
            });
        } else {
            lastLoopPond_ = {st_, p_};
            timeTable(st_, p_);
        }
        restore();
        if (receiving(st_, p_)) upstreamSection();
    }

private:
    int stages() const { return static_cast<int>(m_.StageCount); }
    float lineY() const { return pp_.lineY(); }
    void text(float dx, const std::string& s) { pp_.prnText({.x = m_.PrintLeftMm + dx, .y = lineY(), .text = s}); }
    void unitText(float dx, const std::string& s)
    {
        pp_.prnUnitText({.x = m_.PrintLeftMm + dx, .y = lineY(), .text = s});
    }
    void restore()
    {
        m_.CurStage = static_cast<int16_t>(st_);
        m_.CurPond = static_cast<int16_t>(p_);
    }

    // Calls f(s, p) for the ponds of the network up to the printed stage with CurStage, CurPond set:
    // every pond of each stage when the hydrographs of every stage are calculated, else the printed
    // stage's ponds only.
    template <class F>
    void forNetwork(F f)
    {
        for (int s = 1; s <= st_; ++s) {
            const bool stageListed = m_.AutoHydroCalc == 1 || (m_.AutoHydroCalc == 2 && s == st_);
            if (!stageListed) continue;
            for (int p = 1; p <= m_.PondsPerStage(s); ++p) {
                m_.CurStage = static_cast<int16_t>(s);
                m_.CurPond = static_cast<int16_t>(p);
                f(s, p);
            }
        }
    }
    std::pair<int, int> lastNetworkPond() const
    {
        std::pair<int, int> last{0, 0};
        for (int s = 1; s <= st_; ++s)
            if (m_.AutoHydroCalc == 1 || (m_.AutoHydroCalc == 2 && s == st_))
                if (m_.PondsPerStage(s) > 0) last = {s, m_.PondsPerStage(s)};
        return last;
    }

    bool guideline(int s, int p) const
    {
        return m_.PondType.get(s, p) == kPondTypeInfiltration && m_.GuidelineInfiltration == kGuidelineSheet;
    }
    bool infiltrationOnly(int s, int p) const { return guideline(s, p) && m_.InfilModel.get(s, p) == kInfilModelRain; }
    bool receiving(int s, int p) const
    {
        return m_.CombinedUse.get(s, p) == 1 && s > 1 && m_.PondSlot.get(s, p) == kMainSlot;
    }
    bool riverColumns(int s, int p) const
    {
        const bool flag = m_.RiverRainSameUsed == 1 && m_.RiverRainOwnUsed == 0;
        return flag && (m_.RiverRainSame.get(s, p) != kRiverRainOwn || m_.RiverArrivalTime.get(s, p) <= m_.DeltaT);
    }
    bool riverTableFollows() const
    {
        const int type = m_.PondType.get(st_, p_);
        const float same = m_.RiverRainSame.get(st_, p_);
        return (m_.ProductMode != kProductLateral || (type != kLateralOnlyTypeA && type != kLateralOnlyTypeB)) &&
               m_.RiverConditions == kYesCode && m_.RiverLevelInfluence.get(st_, p_) == kYesCode &&
               m_.RiverLevelMethod.get(st_, p_) == kRiverMethodComputed &&
               (same == kRiverRainOther || (same == kRiverRainOwn && m_.RiverArrivalTime.get(st_, p_) > m_.DeltaT));
    }
    bool recorded(int s, int p) const { return m_.HyetoShape.get(s, p) == kHyetoShapeRecorded; }
    int16_t method() const { return m_.RunoffMethod; }

    // --- the base hydrograph

    void hydroHeading()
    {
        std::string t = "  ○基本ハイドロ及び流量等 ";
        if (m_.ProductMode != kProductLateral && m_.RainDiffersFlag == 0) {
            t += VbFormat(m_.CurStage, "#0") + "段目" + CircledNumeral(p_) + "(" + m_.PondFileName(st_, p_) + ")";
            if (m_.AreaTotal.get(st_, p_) == 0) {
                text(0, t);
                ++m_.PrintLineNo;
                t = "    本池は流域なし､他池の流域の条件";
            }
        }
        text(0, t);
        if (recorded(st_, p_) && m_.MieRainPattern == kPatternRain) {
            ++m_.PrintLineNo;
            std::string pattern = "    降雨パターン" + std::to_string(m_.PatternNo) + "(" +
                                  VbFormat(m_.KouuBairitsu, "0.0") + "倍)" + m_.PatternAreaName;
            if (!m_.PatternPlaceName.empty()) pattern += "(" + m_.PatternPlaceName + ")";
            text(0, pattern);
        }
    }

    // Whether the section of the printed pond is the report's last output: no river table and no
    // upstream section follow, and item 4 of the last printed pond's adopted case is the last item.
    bool endsReportHere() const
    {
        return !riverTableFollows() && !receiving(st_, p_) && m_.CurSectionCase == m_.AdoptedCase &&
               st_ == m_.PrintStage && p_ == m_.PrintPond && m_.LastPrintItem == kItemRainTable;
    }

    void hydroBlock(int s, int p, bool lastOutput = false)
    {
        if (m_.AreaTotal.get(s, p) == 0 && m_.RainDiffersFlag == 1) {
            m_.PrintLineNo += 2;
            text(0, Blanks(6) + "流域なし");
        } else if (recorded(s, p)) {
            recordedBlock(s, p);
        } else {
            designBlock(s, p);
        }
        pp_.endSection(lastOutput);
    }

    // The recorded rows: Int(span / input pitch + 2), at least the rows entered.
    int recordedRows(int s, int p) const
    {
        const float pitch = m_.JisekiPitch.get(s, p);
        int rows = pitch > 0 ? static_cast<int>(Int(RecordedRainMinutesOf(m_, s, p) / pitch + 2.0)) : 0;
        return std::max<int>(rows, m_.RecRainEntryCount.get(s, p));
    }
    // Steps of the calculation in one input step of a stored pattern (0 when not aggregated).
    int aggregation(int s, int p) const
    {
        const float pitch = m_.JisekiPitch.get(s, p);
        if (m_.MieRainPattern == kPatternRain && pitch > 0 && pitch < m_.DeltaT)
            return static_cast<int>(Int(m_.DeltaT / pitch + 0.5001));
        return 0;
    }

    void recordedBlock(int s, int p)
    {
        const bool pattern = m_.MieRainPattern == kPatternRain;
        TableBlocks blocks(pp_, {.headerRows = 2, .reserveLines = 4, .gapMm = 5, .leadMm = 6, .acrossSlack = 0.1,
                                 .widthMode = 0, .fontMm = 3.8f},
                           [&] {
                               Model& m = m_;
                               m.PageText(1, 1) = "  No  ";
                               m.PageText(1, 2) = pattern ? " 日 時 " : "     実績日時     ";
                               m.PageText(1, 3) = "  雨　量  ";
                               m.PageText(2, 3) = pattern ? "R'(mm)" : "R(mm)";
                               if (pattern) {
                                   m.PageText(1, 4) = "  R'×" + VbFormat(m.KouuBairitsu, "0.0") + " ";
                                   m.PageText(2, 4) = "R(mm)";
                               }
                           });
        const int rows = recordedRows(s, p);
        if (rows < 2) return;
        blocks.start();
        const int g = aggregation(s, p);
        const float pitch = m_.JisekiPitch.get(s, p);
        const bool ownSteps = pitch > 0 && static_cast<int>(Int(pitch / m_.DeltaT)) == 1;
        int a = 0;
        for (int i = 2; i <= rows; ++i) {
            const double value = m_.RecRainValues.get(s, p, i - 1);
            blocks.cell(1) = FormatR(i - 1, "#,##0");
            if (pattern) {
                blocks.cell(2) = ClockOfLabel(m_.StepDateTime.get(s, p, i - 1));
                blocks.cell(3) = FormatR(value, kRainMask);
                if (g > 0) {
                    if (i % g == 0) blocks.cell(4) = FormatR(m_.RainSeries.get(s, p, ++a), kRainMask);
                } else {
                    blocks.cell(4) = FormatR(m_.KouuBairitsu * value, kRainMask);
                }
            } else {
                const std::string label = ownSteps ? m_.StepDateTime.get(s, p, i - 1)
                                                   : m_.RecRainDates.get(s, p, i - 1) + " " +
                                                         m_.RecRainTimes.get(s, p, i - 1);
                blocks.cell(2) = PadRight(label, DateColumnChars(m_.DeltaT));
                blocks.cell(3) = FormatR(value, kRainMask);
            }
            blocks.endRow();
            if (i == rows || blocks.full()) blocks.print(i != rows);
        }
    }

    void designHeader(int s, int p)
    {
        Model& m = m_;
        static constexpr const char* kFormulaText[] = {"   t**n/m+b", "    (t+b)**n/m", "    (√t+b)**n/m"};
        const int widths[] = {5, 8, 0, 10, 11};
        for (int k = 1; k <= 5; ++k) m.PageText(1, k) = Blanks(widths[k - 1]);
        m.PageText(1, 3) = "      a     ";
        m.PageText(2, 1) = "n";
        m.PageText(2, 2) = "t=n･Δt";
        m.PageText(2, 3) = "r=        ";
        m.PageText(2, 4) = "n･r";
        m.PageText(2, 5) = "In=n･rn";
        if (m.FormulaForm >= 0 && m.FormulaForm <= 2) m.PageText(3, 3) = kFormulaText[m.FormulaForm];
        m.PageText(3, 5) = "-(n-1)･rn-1";
        m.PageText(4, 2) = "(分)";
        m.PageText(4, 3) = "(mm/hr)";
        m.PageText(4, 5) = "(mm/hr)";
        if (infiltrationOnly(s, p)) {
            m.PageText(1, 6) = Blanks(10);
            m.PageText(2, 6) = "  降雨量  ";
            m.PageText(4, 6) = "(mm/" + VbFormat(m.RainPitch.get(s, p), "##0") + kTiUnitMinutesText + ")";
        } else if (method() == kRunoffRational) {
            // the column as wide as the numerator's row: "Q=" and "f･In･A" stand clear of its rules
            m.PageText(1, 6) = "    1         ";
            m.PageText(2, 6) = "Q=    f･In･A";
            m.PageText(3, 6) = "360    ";
            const bool river = riverColumns(s, p);
            m.PageText(4, 6) = river ? "池(m3/s)" : "(m3/s)";
            if (river) {
                m.PageText(1, 7) = "     1           ";
                m.PageText(2, 7) = "Qr=    fr･In･Ar";
                m.PageText(3, 7) = "360     ";
                m.PageText(4, 7) = "河川(m3/s)";
            }
        } else {
            m.PageText(1, 6) = Blanks(12);
            m.PageText(2, 6) = "R=In･(Δt/60)";
            m.PageText(4, 6) = "(mm/hr)";
        }
    }

    void designBlock(int s, int p)
    {
        TableBlocks blocks(pp_, {.headerRows = 4, .reserveLines = 6, .gapMm = 5, .leadMm = 8, .acrossSlack = 0.1,
                                 .widthMode = kWidthRainTable, .fontMm = 3.8f},
                           [&] { designHeader(s, p); });
        const std::vector<DesignRowFull> rows = DesignRowsOf(m_, s, p);
        if (rows.empty() || method() == kRunoffModifiedRrl) return;
        blocks.start();
        const bool river = riverColumns(s, p) && !infiltrationOnly(s, p);
        const std::string& flow = m_.FlowFormat;
        const float pitch = m_.RainPitch.get(s, p);
        for (const DesignRowFull& r : rows) {
            blocks.cell(1) = FormatR(r.n, "#,##0");
            blocks.cell(2) = FormatR(static_cast<float>(r.n) * pitch, "###0");
            blocks.cell(3) = FormatR(r.r, "####0.0000");
            blocks.cell(4) = FormatR(r.cumulative, "####0.000");
            blocks.cell(5) = FormatR(r.stepIntensity, "####0.000");
            if (infiltrationOnly(s, p)) {
                blocks.cell(6) = FormatR(r.stepRain, flow);
            } else if (method() == kRunoffRational) {
                blocks.cell(6) = FormatR(r.runoff, flow);
                if (river) blocks.cell(7) = FormatR(r.riverRunoff, flow);
            } else {
                blocks.cell(6) = FormatR(r.unitDepth, "####0.000");
            }
            blocks.endRow();
            const bool last = r.n == static_cast<int>(rows.size());
            if (last || blocks.full()) blocks.print(!last);
        }
        m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + m_.TableRuleRows(1) + m_.TableRuleRows(2));
        if (!guideline(s, p)) {
            ++m_.PrintLineNo;
            text(blocks.lastOffsetMm(), "InとQを対象波形に並べ替えたものが次頁のRiとQoである。");
        }
    }

    // --- the time tables

    void timeHeading()
    {
        m_.PrintLineNo = 0;
        std::string t = "  ○時間・雨量・降雨強度・流出量 ";
        if (method() == kRunoffTriangular) t += "(tc=" + VbFormat(m_.ArrivalTime.get(st_, p_), "#0") + "/60 時間)";
        text(0, t);
        if (const std::string note = PitchNoteText(m_, 4); !note.empty()) {
            ++m_.PrintLineNo;
            text(0, note);
        }
        // a table whose rows leave out the end of a rain interval says what its rows' rain is (in a
        // network's list, under its pond's label)
        if (!(m_.CurStage >= stages() && stages() > 1) && gathersRain(st_, p_)) {
            PrintGatheredRainNote(pp_);
        }
        ++m_.PrintLineNo;
        if (method() == kRunoffTriangular) {
            ++m_.PrintLineNo;
            if (const auto& formula = pages_.PrintRunoffFormula) formula(pp_, kRunoffFormulaIndentMm);
            ++m_.PrintLineNo;
        }
    }

    // The optional flow columns of pond (s, p).
    struct FlowColumns {
        bool receiving = false, infiltration = false, combined = false, river = false;
    };
    FlowColumns flowColumns(int s, int p) const
    {
        FlowColumns c;
        c.receiving = receiving(s, p);
        c.infiltration = !guideline(s, p) && m_.BasinInfilQ.get(s, p) != 0;
        c.combined = c.receiving || c.infiltration;
        c.river = riverColumns(s, p);
        return c;
    }

    // `gathers`: a row's rain is that of every rain interval ended since the row before.
    void timeHeader(int s, int p, bool gathers)
    {
        Model& m = m_;
        int k = 0;
        auto head = [&](const std::string& name, const std::string& unit) {
            ++k;
            m.PageText(1, k) = name;
            m.PageText(2, k) = unit;
        };
        const bool rec = recorded(s, p);
        const bool rational = method() == kRunoffRational;
        head("  No  ", "");
        if (rec) head(rational && m.MieRainPattern == kPatternRain ? " 実績時分 " : "      実績日時      ", "");
        head(" 時　刻 ", "(分)");
        head(gathers ? "区間雨量" : " 雨　量 ", "R(mm)");
        if (rational)
            head(rec ? " 降雨強度 " : "降雨強度 ", "Ri(mm/hr)");
        else
            head(" { }の計 ", "");
        head(" 流 出 量 ", "Qo(m3/s)");
        const FlowColumns c = flowColumns(s, p);
        if (c.receiving) {
            if (c.infiltration) head(" 浸 透 量 ", "Qs(m3/s)");
            head("上流池からの流", "入量Qok(m3/s)");
            // row 1 measures the column: the longer sum of an infiltrating pond widens it by a blank
            // either side, so that the sum prints in the table's own size
            if (m.BasinInfilQ.get(s, p) != 0)
                head("  合成流出量  ", "Qc=Qo+Qok-Qs");
            else
                head("合成流出量", "Qc=Qo+Qok");
        } else if (c.infiltration) {
            head(" 浸 透 量 ", "Qs(m3/s)");
            head("合成流出量", "Qc=Qo-Qs");
        }
        if (c.river) head(" 流 出 量 ", "Qor(m3/s)");
    }

    // The steps of the pond's table and the stage whose upstream inflow it lists.
    int timeSteps(int s, int p, int& upstream) const
    {
        int n = 0;
        if (receiving(s, p) || (stages() == 2 && m_.AutoHydroCalc == 2)) {
            upstream = s - 1;
            n = m_.RecRainSpanCount.get(s - 1);
        } else {
            upstream = s;
            for (int j = m_.PondStepCount.get(s, p); j >= 1; --j)
                if (m_.PondInflowSeries.get(s, p, j) > 0) {
                    n = j;
                    break;
                }
            const int16_t shape = m_.HyetoShape.get(s, p);
            if (shape == kHyetoShapeIshiguro) n = rainSteps(s, p);
            if (shape == kHyetoShapeRecorded) {
                const float pitch = m_.JisekiPitch.get(s, p);
                n = static_cast<int>(Int(pitch / m_.DeltaT)) != 1 ? rainSteps(s, p) : recordedRows(s, p);
            }
        }
        if (n == 0) n = rainSteps(s, p);
        return n;
    }

    // The rain steps of pond (s, p): the printed pond's RainStepCount is its own, not that of another
    // pond a network's list prints.
    int rainSteps(int s, int p) const
    {
        return recorded(s, p) ? RecordedRainSteps(m_, s, p) : DesignRainSteps(m_.RainPitch.get(s, p), m_.RainHours.get(s, p));
    }

    // The rows of pond (s, p)'s time table over steps 1..n + 1: the pitch, the steps around the inflow
    // peak (the storage peaks of the two tanks) and the last step.
    TimeRowRule timeRule(int s, int p, int n) const
    {
        // peaks: the inflow peak, or the storage peaks of the two tanks
        int p1 = 0, p2 = 0;
        const double f = m_.FlowRoundFactor;
        for (int j = 1; j <= n; ++j) {
            if (m_.PondKind.get(s, p) == kPondKindTwoTank) {
                const double v1 = m_.ResStorage.get(j, 1), v2 = m_.ResStorage.get(j, 2);
                if (v1 != 0 && Round5(v1, 1000) == Round5(m_.CaseVMax.get(s, p, 1), 1000)) p2 = j;
                if (v2 != 0 && Round5(v2, 1000) == Round5(m_.CaseVMax.get(s, p, 2), 1000)) p1 = j;
            } else {
                const double q = m_.PondInflowSeries.get(s, p, j);
                if (q != 0 && Round5(q, f) == Round5(m_.PeakInflow.get(s, p), f)) p1 = j;
            }
        }
        TimeRowRule rule(n + 1, m_.OutputPitchSteps);
        rule.peak(p1);
        if (m_.PondKind.get(s, p) == kPondKindTwoTank) rule.peak(p2);
        return rule;
    }

    float rainPitchOf(int s, int p) const { return recorded(s, p) ? m_.JisekiPitch.get(s, p) : m_.RainPitch.get(s, p); }

    // Whether a rain interval of pond (s, p)'s table ends on a step that gets no row: its rain then
    // goes into the next printed row, which holds the rain of every interval that ended since the row
    // before.
    bool gathersRain(int s, int p) const
    {
        int u = s;
        const int n = timeSteps(s, p, u);
        const TimeRowRule rule = timeRule(s, p, n);
        const float pitch = rainPitchOf(s, p);
        int intervals = 0;
        for (int j = 2; j <= n + 1; ++j)
            if (!rule.printed(j) && RainIntervalEnds(m_.DeltaT * static_cast<float>(j - 1), pitch, m_.DeltaT, intervals))
                return true;
        return false;
    }

    void timeTable(int s, int p)
    {
        const bool rec = recorded(s, p);
        const float font = rec && method() == kRunoffTriangular ? 3.0f : 3.5f;
        const bool gathers = gathersRain(s, p);
        TableBlocks blocks(pp_, {.headerRows = 2, .reserveLines = 4, .gapMm = 5, .leadMm = 6, .acrossSlack = 0.1,
                                 .widthMode = 0, .fontMm = font},
                           [&] { timeHeader(s, p, gathers); });
        blocks.start();
        int u = s;
        const int n = timeSteps(s, p, u);
        const TimeRowRule rule = timeRule(s, p, n);
        const FlowColumns c = flowColumns(s, p);
        const std::string& flow = m_.FlowFormat;
        const int g = aggregation(s, p);
        const float rainPitch = rainPitchOf(s, p);
        const bool pattern = rec && m_.MieRainPattern == kPatternRain;
        // the rain and the intensities of the intervals that ended since the last printed row
        double gatheredRain = 0, gatheredIntensity = 0;
        int gatheredIntervals = 0;
        int q = 0;
        for (int j = 1; j <= rule.lastStep(); ++j) {
            const float t = m_.DeltaT * static_cast<float>(j - 1);
            if (int intervals = 0; j > 1 && RainIntervalEnds(t, rainPitch, m_.DeltaT, intervals)) {
                gatheredRain += pattern ? m_.RainSeries.get(s, p, j)
                                : rec   ? m_.RecRainValues.get(s, p, intervals + 1)
                                        : m_.RainSeries.get(s, p, intervals);
                gatheredIntensity += m_.RiverRainSeries.get(s, p, rec ? j : intervals);
                ++gatheredIntervals;
            }
            if (!rule.printed(j)) continue;
            ++q;
            int col = 0;
            auto put = [&](const std::string& v) { blocks.cell(++col) = v; };
            m_.RowTimeMin = t;
            put(FormatR(q, "####0"));
            if (rec) {
                if (pattern) {
                    const int e = g > 0 ? g * (j - 1) : j;
                    put(e == 0 ? std::string() : ClockOfLabel(m_.StepDateTime.get(s, p, e)));
                } else {
                    put(PadRight(m_.StepDateTime.get(s, p, j), DateColumnChars(m_.DeltaT)));
                }
            }
            put(FormatR(t, m_.DeltaTFormat));
            std::string rain, intensity;
            if (j == 1 && rec) {
                // The first recorded value is the rain from the start on: its row is time 0.
                rain = FormatR(pattern ? m_.RainSeries.get(s, p, 1) : m_.RecRainValues.get(s, p, 1), kRainMask);
                intensity = FormatR(m_.RiverRainSeries.get(s, p, 1), kRainMask);
            } else if (j == 1) {
                rain = intensity = FormatR(0.0, kRainMask);
            } else if (gatheredIntervals > 0) {
                // the intervals are of equal length: their mean intensity is the mean of theirs
                rain = FormatR(gatheredRain, kRainMask);
                intensity = FormatR(gatheredIntensity / gatheredIntervals, kRainMask);
            }
            gatheredRain = gatheredIntensity = 0;
            gatheredIntervals = 0;
            put(rain);
            if (method() == kRunoffRational) put(intensity);
            else if (method() == kRunoffTriangular) put(FormatR(m_.RainArranged.get(s, p, j), flow));
            else put("");
            if (c.receiving) {
                // The upstream inflow joins the pond's own over the pond's calculated steps only: the
                // table's last row, a step past them, holds the basin's runoff alone, as the routing
                // takes it (the upstream series there is the outflow not yet moved by its link time).
                const bool joined = j <= m_.PondStepCount.get(s, p);
                put(FormatR(m_.InflowFlows.get(s, p, j), flow));
                if (c.infiltration) put(FormatR(m_.PondInfilSeries.get(s, p, j), flow));
                put(FormatR(joined ? m_.UpstreamInflowSum.get(u, j) : 0.0, flow));
                put(FormatR(m_.PondInflowSeries.get(s, p, j), flow));
            } else if (c.infiltration) {
                put(FormatR(m_.InflowFlows.get(s, p, j), flow));
                put(FormatR(m_.PondInfilSeries.get(s, p, j), flow));
                put(FormatR(m_.PondInflowSeries.get(s, p, j), flow));
            } else {
                put(FormatR(m_.PondInflowSeries.get(s, p, j), flow));
            }
            if (c.river) put(FormatR(m_.RiverFlow.get(s, p, j), flow));
            blocks.endRow();
            const bool last = j == rule.lastStep();
            if (last || blocks.full()) blocks.print(!last);
        }
        const bool lastOfLoop = std::make_pair(s, p) == lastLoopPond_ || (st_ < stages() && stages() > 1) || stages() == 1;
        const bool lastOutput = !riverTableFollows() && !receiving(st_, p_) && lastOfLoop &&
                                m_.CurSectionCase == m_.AdoptedCase && m_.CurStage == m_.PrintStage &&
                                m_.CurPond == m_.PrintPond && m_.LastPrintItem == kItemRainTable;
        pp_.endSection(lastOutput);
    }

    // --- the upstream inflow section of a receiving pond

    int mainPond(int stage) const { return m_.SlotPond.get(stage, kMainSlot); }
    bool finalStage() const { return stages() > 1 && m_.CurStage == stages(); }

    void upstreamSection()
    {
        ++m_.HeadingNumber;
        m_.PrintLineNo = 0;
        unitText(0, FormatR(m_.HeadingNumber, "0") + ". 上流池からの流入量(Qoki(m3/s))" + " （()は池迄の洪水到達時間(分)）");
        ++m_.PrintLineNo;
        for (int u = 1; u <= st_ - 1; ++u) upstreamTable(u);
    }

    // The ponds first..last of stage u in one part of its upstream table, and whether the part
    // carries the sums.
    struct UpstreamPart {
        int first = 1, last = 0;
        bool sums = true;
    };

    // The parts of stage u's upstream table printing the rows of `steps`: its columns measured at
    // the widths their cells print at (every pond and the sums in one table), the ponds go into a
    // part while it fits the line at the table's height, the sums with the last pond.
    std::vector<UpstreamPart> upstreamParts(int u, const std::vector<int>& steps, int underlined)
    {
        const int ponds = m_.PondsPerStage(u);
        const UpstreamPart whole{1, ponds, true};
        ClearTableBuffer(m_);
        upstreamHeader(u, whole);
        int row = kUpstreamHeaderRows;
        int q = 0;
        for (int j : steps) {
            ++row;
            upstreamRow(u, whole, j, ++q, underlined, [&](int col) -> std::string& { return m_.PageText(row, col); });
        }
        const std::vector<int> widths = WidenColumnsToCells(m_, row);
        ClearTableBuffer(m_);
        const auto fits = [&](int first, int last, bool sums) {
            std::vector<int> part(widths.begin(), widths.begin() + 2);
            for (int p = first; p <= last; ++p) part.push_back(widths[static_cast<std::size_t>(1 + p)]);
            if (sums) part.insert(part.end(), widths.begin() + 2 + ponds, widths.end());
            return kUpstreamLeadMm + TableWidthMm(m_, part, kUpstreamTableMm) <= m_.PrintWidthMm;
        };
        std::vector<UpstreamPart> parts;
        int first = 1;
        for (int p = 1; p <= ponds; ++p)
            if (p > first && !fits(first, p, p == ponds)) {
                parts.push_back({first, p - 1, false});
                first = p;
            }
        parts.push_back({first, ponds, true});
        return parts;
    }

    // The cells of step j, row q of part `part` of stage u's upstream table, through `cell` (the
    // cell of a column); the step of the largest inflow underlined.
    void upstreamRow(int u, const UpstreamPart& part, int j, int q, int underlined,
                     const std::function<std::string&(int)>& cell)
    {
        const std::string mark = j == underlined ? kPeakMark : "";
        const std::string& flow = m_.FlowFormat;
        const double f = m_.FlowRoundFactor;
        int col = 0;
        auto put = [&](const std::string& v) { cell(++col) = mark + v; };
        const float t = m_.DeltaT * static_cast<float>(j - 1);
        m_.RowTimeMin = t;
        put(FormatR(q, "####0"));
        put(FormatR(t, m_.DeltaTFormat));
        for (int p = part.first; p <= part.last; ++p) put(FormatR(m_.UpstreamLagged.get(u, p, j), flow));
        if (!part.sums) return;
        const double sum = m_.UpstreamInflowSum.get(u, j);
        put(FormatR(sum, flow));
        if (finalStage() && intoFinal(u)) {
            const double total = m_.PondInflowSeries.get(u + 1, mainPond(m_.CurStage), j);
            put(FormatR(Round5001(total - sum, f), flow));
            put(FormatR(total, flow));
        }
    }

    void upstreamHeader(int u, const UpstreamPart& part)
    {
        Model& m = m_;
        m.PageText(1, 1) = "  No  ";
        m.PageText(1, 2) = " 時刻 ";
        m.PageText(2, 2) = " (分)";
        for (int p = part.first; p <= part.last; ++p) {
            const int col = 2 + p - part.first + 1;
            const bool main = u >= 2 && m.PondSlot.get(u, p) == kMainSlot;
            // a blank either side of a file name keeps the neighbouring headings apart (row 1 sets
            // the column's width)
            m.PageText(1, col) =
                main ? std::to_string(u) + "段目" + CircledNumeral(mainPond(u)) : " " + m.PondFileName(u, p) + " ";
            // the flood arrival time to the pond, in the minutes the section's heading promises
            m.PageText(2, col) = "(" + FormatR(m.PondLinkTime.get(u, p), "0") + "分)";
        }
        if (!part.sums) return;
        const int ponds = part.last - part.first + 1;
        m.PageText(1, 3 + ponds) = finalStage() ? "流入小計 " : "  TOTAL ";
        m.PageText(2, 3 + ponds) = "Qok(m3/s)";
        if (intoFinal(u)) {
            m.PageText(1, 4 + ponds) = " " + m.PondFileName(u + 1, mainPond(m.CurStage)) + " ";
            m.PageText(2, 4 + ponds) = "Qo(m3/s)";
            m.PageText(1, 5 + ponds) = " 全流入量 ";
            m.PageText(2, 5 + ponds) = "Qc=Qo+Qok";
        }
    }
    // The sub-table into the final stage carries the receiving pond's own and total inflow.
    bool intoFinal(int u) const { return stages() > 1 && u + 1 == stages(); }

    // The first step at which `value(j)` is largest (0 when none is above 0).
    template <class F>
    static int FirstLargest(int n, F value)
    {
        int at = 0;
        double best = 0;
        for (int j = 1; j <= n; ++j)
            if (const double v = value(j); v > best) {
                best = v;
                at = j;
            }
        return at;
    }

    void upstreamCaption(int u)
    {
        const int next = mainPond(u + 1);
        unitText(kCaptionIndentMm, "(" + std::to_string(u) + ") " + std::to_string(u + 1) + "段目の" +
                                       CircledNumeral(next) + (u + 1 == stages() ? "(最終池)" : "池") + "(" +
                                       m_.PondFileName(u + 1, next) + ")" + "への流入");
    }

    void upstreamTable(int u)
    {
        ++m_.PrintLineNo;
        upstreamCaption(u);
        // Each column takes its widest cell, so that every cell prints at the table's height; a table
        // too wide for the line prints its ponds in parts.
        const int n = m_.RecRainSpanCount.get(u);
        const int ponds = m_.PondsPerStage(u);
        const double f = m_.FlowRoundFactor;
        int lo = 10000, hi = 0;
        for (int p = 1; p <= ponds; ++p) {
            int peak = 0;
            const double top = Round5(m_.PeakInflow.get(u, p), f);
            for (int j = 1; j <= n; ++j) {
                const double q = m_.PondInflowSeries.get(u, p, j);
                if (q != 0 && Round5(q, f) == top) peak = j;
            }
            lo = std::min(lo, peak - kPeakWindowSteps);
            hi = std::max(hi, peak + kPeakWindowSteps);
        }
        int underlined = FirstLargest(n, [&](int j) { return m_.UpstreamInflowSum.get(u, j); });
        if (finalStage() && u + 1 == stages())
            underlined = FirstLargest(n, [&](int j) {
                double sum = 0;
                for (int p = 1; p <= ponds; ++p) sum += m_.PondInflowSeries.get(u + 1, p, j);
                return sum;
            });
        const bool lastTable = u == st_ - 1;
        const bool lastOutput = lastTable && !riverTableFollows() && m_.CurSectionCase == m_.AdoptedCase &&
                                m_.CurStage == m_.PrintStage && m_.CurPond == m_.PrintPond &&
                                m_.LastPrintItem == kItemRainTable;
        const std::vector<int> steps = n > 0 ? TimeRowRule(n, m_.OutputPitchSteps).window(lo, hi).steps()
                                             : std::vector<int>{};
        const std::vector<UpstreamPart> parts = upstreamParts(u, steps, underlined);
        for (std::size_t k = 0; k < parts.size(); ++k) {
            const UpstreamPart& part = parts[k];
            if (k > 0) {
                // the next part on a page of its own, under the caption again
                pp_.endSection(false);
                ++m_.PrintLineNo;
                upstreamCaption(u);
            }
            TableBlocks blocks(pp_, {.headerRows = kUpstreamHeaderRows, .reserveLines = 4, .gapMm = 5,
                                     .leadMm = kUpstreamLeadMm, .acrossSlack = 0.05, .widthMode = 0,
                                     .fontMm = kUpstreamTableMm, .fitCells = true},
                               [&] { upstreamHeader(u, part); });
            if (n <= 0) continue;
            blocks.start();
            int q = 0;
            for (int j : steps) {
                upstreamRow(u, part, j, ++q, underlined, [&](int col) -> std::string& { return blocks.cell(col); });
                blocks.endRow();
                if (j == n || blocks.full()) blocks.print(j != n);
            }
        }
        pp_.endSection(lastOutput);
    }

    PagePrinter& pp_;
    const PageProcedures& pages_;
    Model& m_;
    int st_, p_;
    std::pair<int, int> lastLoopPond_{0, 0};
};

}  // namespace

std::vector<DesignRow> PondDesignRows(const Model& m, int st, int p)
{
    const std::vector<DesignRowFull> full = DesignRowsOf(m, st, p);
    return std::vector<DesignRow>(full.begin(), full.end());
}

void PrintRainRunoffTable(PagePrinter& pp, const PageProcedures& pages)
{
    PrintCentredOnLandscape(pp, [&pages](PagePrinter& p) { RainRunoff(p, pages).print(); });
}

}  // namespace kelvo::report
