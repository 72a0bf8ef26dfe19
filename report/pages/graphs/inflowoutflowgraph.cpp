// The inflow and outflow graph (see inflowoutflowgraph.h).
#include "report/pages/graphs/inflowoutflowgraph.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/vb/cp932.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "report/pages/graphs/graphlabels.h"
#include "report/pages/graphs/hydrographcurves.h"
#include "report/print/graphaxes.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {

namespace {

constexpr int kItem = 10;
// Frame of the graph (mm): width and height by paper, origin right of and below the printable
// area's corner.
constexpr float kPortraitWidthMm = 150, kPortraitHeightMm = 90;
constexpr float kLandscapeWidthMm = 235, kLandscapeHeightMm = 120;
constexpr float kOriginRightMm = 12, kOriginDownMm = 15;

constexpr float kTitleMm = 5.0f, kLateralTitleMm = 4.3f, kSmallMm = 3.0f;
// The peak flows of a lateral pond, one a row from 1 mm below the flow panel's top: rows 3.5 mm
// apart keep the raised "3" of a row's m3/s clear of the row above.
constexpr float kLateralPeakFirstMm = 1.0f, kLateralPeakPitchMm = 3.5f;
// The verdict after a facility of the outlet list and the "Over" after a peak value: as high as
// their lines, which stand 3 mm apart (a 4 mm mark would run into the next line's).
constexpr float kVerdictMm = 3.0f;
constexpr float kMarkWidthPerByteMm = 1.5f;
constexpr int kWarningColour = 12;
constexpr float kWarningLeftOfRightMm = 35;  // the warnings, left of the flow panel's right edge
constexpr int kAxisPen = 7;
constexpr float kMinutesPerHour = 60.0f;
constexpr float kHalfWidthPerMm = 0.5f;  // width of a half-width character per mm of height
// The legend of the curves: a row a curve, its sample line then its name.
constexpr float kLegendRightOfLeftMm = 40, kLegendSampleMm = 4, kLegendPitchMm = 3;
constexpr float kLegendTextDropMm = 1.5f;
constexpr float kLabelStepMm = 5;  // the Qc label moves along its line in these steps
// The infiltration values stand this far right of the flow panel's left edge, further right where
// the Qomax texts and their marks reach past that column.
constexpr float kInfilColumnMm = 40, kInfilGapMm = 1, kHorizontalColumnMm = 93;

const char* const kTitle = "洪水調節計算結果(流入量・放流量)グラフ";
const char* const kLateralTitle = "横越流式調節池の洪水調節計算(流入量・放流量)グラフ";
const char* const kFlowUnit = "(m3/s)";

bool InfiltratingOutlets(const Model& m, int st, int p)
{
    const int16_t mix = m.OutletMix.get(st, p);
    return mix == kMixAllInfiltrate || mix == kMixSomeInfiltrate || mix == kMixInfilPump;
}

class InflowOutflowGraph {
public:
    explicit InflowOutflowGraph(PagePrinter& pp)
        : pp_(pp), m_(pp.model()), st_(m_.CurStage), p_(m_.CurPond), lateral_(IsLateralGraphPond(m_, st_, p_))
    {
    }

    void draw()
    {
        setUp();
        title();
        facilityList();
        hours();
        captions();
        axes();
        allowableLine();
        if (lateral_) {
            // the warnings at the panel's right, then the curves; the Qc label on its line, the
            // legend over the curves, clear of them and of that line where it can be, left of the
            // warnings, then the peak values as a block at the first place clear of them all
            warnings();
            curves(traces_);
            allowableLabel();
            for (const auto& line : referenceLines_) traces_.push_back(line);
            labels_.occupy(DrawLateralCurveLegend(pp_, g_.flow, m_.PrintLoopLimit, traces_,
                                                  g_.flow.right - kWarningLeftOfRightMm - 1));
            peakValues();
        } else {
            // the curves are drawn before the labels, which then each take the first place clear of
            // the other labels and of the curves' ink: the Qc label on its line, then the warnings
            // (at the panel's top right where that is clear), the legend and the peak values, clear
            // of that line too
            curves(traces_);
            allowableLabel();
            for (const auto& line : referenceLines_) traces_.push_back(line);
            warnings();
            legend();
            peakValues();
        }
        pageEnd();
    }

private:
    void setUp()
    {
        if (m_.GraphScaleMode == 0) m_.GraphScaleMode = kGraphScaleAuto;
        m_.PrintLineNo = 0;
        if (m_.CurStage == static_cast<int>(m_.StageCount) || m_.PrintEveryStage == 1) m_.SectionIndex = kItem;
        const int16_t sections = m_.SectionCaseCount.get(st_, p_);
        cases_ = sections;
        if ((lateral_ && sections == 0) || guideline()) cases_ = 1;
        const bool landscape = m_.PaperOrientation == kPaperLandscape;
        m_.PrintPosX = landscape ? kLandscapeWidthMm : kPortraitWidthMm;
        m_.GraphHeightBMm = landscape ? kLandscapeHeightMm : kPortraitHeightMm;
        x0_ = m_.PrintLeftMm + kOriginRightMm;
        y0_ = m_.PrintTopMm + kOriginDownMm;
        g_.flow = GraphPanel{.drawn = true, .left = x0_, .top = y0_, .right = x0_ + m_.PrintPosX,
                             .bottom = y0_ + m_.GraphHeightBMm};
    }

    bool guideline() const
    {
        return m_.PondType.get(st_, p_) == kPondTypeInfiltration && m_.GuidelineInfiltration == kGuidelineSheet;
    }
    bool hydroCase(int c) const
    {
        return c == m_.HydroFileCase.get(st_, p_) && m_.OrificeCaseMode == kPrintHydroFileCase;
    }
    bool selected(int c) const
    {
        return (hydroCase(c) || m_.OrificeCaseMode == kPrintEveryCase) && m_.CaseSelect.get(st_, p_, c) == kYesCode;
    }
    bool single(int c) const { return hydroCase(c) || cases_ == 1; }
    int pen(int n) const { return m_.PenColor(n); }

    void text(float x, float y, const std::string& s, float height, int colour = 0)
    {
        if (collect_ && !s.empty()) {
            collect_->push_back({.x = x, .y = y, .text = s, .height = height, .colour = colour, .unit = false});
            return;
        }
        m_.PrintText = s;
        pp_.prnText({.x = x, .y = y, .text = m_.PrintText, .height = height, .colour = colour});
    }
    void unitText(float x, float y, const std::string& s, float height, int colour = 0)
    {
        if (collect_ && !s.empty()) {
            collect_->push_back({.x = x, .y = y, .text = s, .height = height, .colour = colour, .unit = true});
            return;
        }
        m_.PrintText = s;
        pp_.prnUnitText({.x = x, .y = y, .text = m_.PrintText, .height = height, .colour = colour});
    }

    GraphBox panelBox() const
    {
        return {.left = g_.flow.left, .top = g_.flow.top, .right = g_.flow.right, .bottom = g_.flow.bottom};
    }
    // Draws a block of label lines at the first of `places` (boxes of the block) the placer finds free.
    void drawBlock(const std::vector<LabelLine>& lines, const std::vector<GraphBox>& places)
    {
        if (lines.empty()) return;
        const GraphBox own = LabelBlockBox(lines);
        const GraphBox at = labels_.place(places);
        const float dx = at.left - own.left, dy = at.top - own.top;
        for (const LabelLine& l : lines) {
            const float x = l.x + dx, y = l.y + dy;
            if (l.sample) {
                const CurvePen& pn = *l.sample;
                const float ly = y - l.sampleDropMm;
                pp_.prnLine({.x1 = x - l.sampleMm - 1, .y1 = ly, .x2 = x - 1, .y2 = ly, .width = pn.width,
                             .style = pn.style, .colour = pn.colour});
            }
            (l.unit ? unitText(x, y, l.text, l.height, l.colour) : text(x, y, l.text, l.height, l.colour));
        }
    }
    // A block that may move up and down the flow panel's rows `pitch` apart, or to its other side.
    void drawBlock(const std::vector<LabelLine>& lines, float pitch)
    {
        if (lines.empty()) return;
        drawBlock(lines, LabelPlaces(LabelBlockBox(lines), panelBox(), pitch));
    }
    // Gathers the texts that `write` prints as a block, then draws the block where it finds room.
    template <class Write>
    void placeBlock(Write write)
    {
        std::vector<LabelLine> block;
        collect_ = &block;
        write();
        collect_ = nullptr;
        DropRaisedRows(block);
        drawBlock(block, kSmallMm);
    }
    float after(float x, const std::string& s) const { return x + kMarkWidthPerByteMm * static_cast<float>(AnsiLenB(s)); }

    void title()
    {
        text(x0_ - 10, y0_ - 15, lateral_ ? kLateralTitle : kTitle, lateral_ ? kLateralTitleMm : kTitleMm);
        if (m_.StageCount > 1) text(x0_ - 5, y0_ - 10, StageTitle(m_, st_, p_), kTitleMm);
    }

    void facilityList()
    {
        int line = 0;
        const float x1 = g_.flow.right;
        for (const OutletLegendLine& l : OutletLegendLines(m_, st_, p_, cases_)) {
            ++line;
            const float y = y0_ - 17 + 3 * static_cast<float>(line - 1);
            const float x = l.withCase ? x1 - 60 : x1 - 50;
            // a two-tank pond's tank name stands left of the facilities' column
            if (!l.tank.empty())
                text(x - kMarkWidthPerByteMm * static_cast<float>(AnsiLenB(l.tank)), y, l.tank, kSmallMm, pen(1));
            text(x, y, l.text, kSmallMm, pen(1));
            if (!l.verdict) continue;
            const bool over = OutletLegendOver(m_, st_, p_, l.c);
            text(after(x, l.text), y, over ? "(NO)" : "(OK)", kVerdictMm, over ? kWarningColour : pen(1));
        }
    }

    void hours()
    {
        double h = 0;
        const int16_t type = m_.PondType.get(st_, p_);
        const double afterRain = RoundHalfEven(m_.RainHours.get(st_, p_) + 1.0);
        if (m_.GraphScaleMode == kGraphScaleUser) {
            h = RoundHalfEven(m_.GraphHourMax);
        } else if (m_.PrinterOutputFlag == 1) {
            // the emptying time up to the next tenth of an hour, then to the nearest hour
            const float tenths = m_.PondEmptyTimeMax.get(st_, p_) / kMinutesPerHour * 10.0f;
            h = RoundHalfEven(Int(static_cast<double>(tenths) + 0.9) / 10.0);
            if (h == 0 && (type == kPondTypeInfiltration || type == kPondTypeNoFacility)) h = afterRain;
        } else {
            h = afterRain;
        }
        m_.GraphHours = static_cast<float>(h);
    }

    void captions()
    {
        // written across over the axis's top end: the axis's labels, five characters wide at three
        // decimals, leave no room for a caption column beside them
        const bool twoTank = m_.PondKind.get(st_, p_) == kPondKindTwoTank;
        DrawAxisUnit(pp_, g_.flow.left - 12, g_.flow.top, std::string(twoTank ? "流入槽の流量" : "流量") + kFlowUnit);
        text(x0_ + m_.PrintPosX / 2 - 8, g_.flow.bottom + 10, "時間(hr)", kSmallMm);
        const GraphPanel& f = g_.flow;
        pp_.prnLine({.x1 = f.left, .y1 = f.top, .x2 = f.left, .y2 = f.bottom, .width = kGraphFrameLineMm});
        pp_.prnLine({.x1 = f.left, .y1 = f.bottom, .x2 = f.right, .y2 = f.bottom, .width = kGraphFrameLineMm});
    }

    void axes()
    {
        GraphPanel& f = g_.flow;
        const double peak = m_.GraphScaleMode == kGraphScaleAuto ? std::max(m_.PeakInflow.get(st_, p_), m_.PeakOutflow)
                                                                 : static_cast<double>(m_.GraphFlowMax);
        // the axis reaches below 0 as far as a back-flow's negative flows do
        const double least = LeastDrawnFlow(m_, st_, p_, first(), last());
        f.belowDivisions = ScaleFlowAxis(m_, kAxisInOutFlow, peak > 0 ? peak : 1.0, least, m_.GraphHeightBMm);
        f.divisionMm = m_.ScaleDivisionLength;
        f.tickValue = m_.AxisTickValue;
        const float above = m_.AxisDivisions - static_cast<float>(f.belowDivisions);
        flowTop_ = above * m_.AxisTickValue;
        const float zero = ZeroFlowY(f);
        DrawVerticalAxis(pp_, "L", zero, zero - f.divisionMm * above, -f.divisionMm, f.left, -f.belowDivisions);
        if (f.belowDivisions > 0) {
            pp_.prnLine({.x1 = f.left, .y1 = zero, .x2 = f.right, .y2 = zero, .width = m_.PenWidth(kAxisPen),
                         .style = m_.PenStyle(kAxisPen)});
            referenceLines_.push_back({{f.left, zero}, {f.right, zero}});
        }

        m_.AxisKind = kAxisHorizontal;
        m_.AxisDataRange = m_.GraphHours;
        GraphScaleStep(m_, m_.PrintPosX);
        if (m_.DeltaT * m_.AxisTickValue > 0)
            f.stepMm = m_.ScaleDivisionLength / (kMinutesPerHour / m_.DeltaT * m_.AxisTickValue);
        DrawHorizontalAxis(pp_, "D", f.bottom, f.left, f.left + m_.ScaleDivisionLength * m_.AxisDivisions,
                           m_.ScaleDivisionLength, 0);
    }

    // The allowable discharge Qc, when it lies on the flow axis; none for a Qc of 100, which stands
    // for no allowable discharge, nor for an infiltration or whole-area pond whose peak inflow stays
    // below it.
    void allowableLine()
    {
        const GraphPanel& f = g_.flow;
        const float qc = m_.AllowableQc.get(st_, p_);
        const int16_t type = m_.PondType.get(st_, p_);
        if (qc > flowTop_ || qc == kNoAllowableLimit || f.tickValue <= 0) return;
        if ((type == kPondTypeInfiltration || type == kPondTypeNoFacility) && m_.PeakInflow.get(st_, p_) < qc) return;
        const float y = ZeroFlowY(f) - f.divisionMm / f.tickValue * qc;
        pp_.prnLine({.x1 = x0_, .y1 = y, .x2 = f.right, .y2 = y, .width = m_.PenWidth(kAxisPen), .style = m_.PenStyle(kAxisPen)});
        referenceLines_.push_back({{x0_, y}, {f.right, y}});
        const std::string s = "Qc=" + VbFormat(qc, m_.FlowFormat) + kFlowUnit;
        qcY_ = y, qcText_ = s;
    }

    // The Qc label on its line: above it, else under it, at its own place (near the panel's left; a
    // lateral pond's near its right), then at the panel's other side, then along the line
    // kLabelStepMm apart, inside the panel; where the curves run along the line, a row further off.
    void allowableLabel()
    {
        if (qcText_.empty()) return;
        const GraphPanel& f = g_.flow;
        const LabelLine l{.x = lateral_ ? f.right - 25 : f.left + 5, .y = qcY_ - 0.1f, .text = qcText_, .height = kSmallMm, .colour = 0, .unit = true};
        drawBlock({l}, LineLabelPlaces(LabelBlockBox({l}), panelBox(), qcY_, f.left + 5, kLabelStepMm, f.top));
    }

    void peakValues()
    {
        const float x = g_.flow.left + 5, y0 = g_.flow.top;
        const std::string& ff = m_.FlowFormat;
        if (lateral_) {
            // the peak flows, a row each, move as one block
            placeBlock([&] {
                unitText(x, y0 + kLateralPeakFirstMm, "Qimax=" + VbFormat(m_.PeakInflow.get(st_, p_), ff) + kFlowUnit, kSmallMm, pen(4));
                unitText(x, y0 + kLateralPeakFirstMm + 1.0f * kLateralPeakPitchMm, "Qomax=" + VbFormat(m_.CaseQoMax.get(st_, p_, 1), ff) + kFlowUnit, kSmallMm, pen(5));
                unitText(x, y0 + kLateralPeakFirstMm + 2.0f * kLateralPeakPitchMm, "Σqmax=" + VbFormat(m_.OverflowSumMax.get(st_, p_), ff) + kFlowUnit, kSmallMm, pen(6));
                if (m_.LatOutletPresent.get(st_, p_) == 1)
                    unitText(x, y0 + kLateralPeakFirstMm + 3.0f * kLateralPeakPitchMm, "Qmax=" + VbFormat(m_.LatOutletQMax.get(st_, p_, 1), ff) + kFlowUnit, kSmallMm, pen(8));
            });
            return;
        }
        // each block of lines is gathered, then drawn where the placer finds room for it
        placeBlock([&] { unitText(x, y0 + 4, "Qimax=" + VbFormat(m_.PeakInflow.get(st_, p_), ff) + kFlowUnit, kSmallMm, pen(3)); });
        // the peak outflows of the cases, a row a case, then their infiltrations and their
        // discharges through the outlets, a column each
        float end = x;  // the right end of the Qomax texts and their marks
        placeBlock([&] {
            const int shown = std::max<int>(m_.SectionCaseCount.get(st_, p_), 1);
            if (guideline()) {
                const std::string s = "Qomax=" + VbFormat(m_.CaseQoMax.get(st_, p_, 1), ff) + kFlowUnit;
                unitText(x, y0 + 20, s, kSmallMm, pen(4));
                end = std::max(end, textEnd(x, s));
            }
            for (int c = 1; c <= shown; ++c) {
                const bool listedHere = hydroCase(c) || shown == 1 || m_.OrificeCaseMode == kPrintEveryCase;
                if (!listedHere || m_.CaseSelect.get(st_, p_, c) != kYesCode) continue;
                const float y = y0 + 20 + 3 * static_cast<float>(c - 1);
                const std::string s =
                    CaseLabel("Qomax", c, hydroCase(c) || shown == 1) + VbFormat(m_.CaseQoMax.get(st_, p_, c), ff) + kFlowUnit;
                unitText(x, y, s, kSmallMm, OutflowCasePen(m_, c, oneCase()).colour);
                const std::string& mark = m_.SectionQOverMark.get(st_, p_, c);
                // a mark of blanks prints nothing
                if (mark.find_first_not_of(' ') != std::string::npos) {
                    text(after(x, s), y, mark, kVerdictMm, kWarningColour);
                    end = std::max(end, textEnd(after(x, s), mark));
                } else {
                    end = std::max(end, textEnd(x, s));
                }
            }
        });
        if (InfiltratingOutlets(m_, st_, p_) || m_.InfilZonePresent.get(st_, p_) == 1) infiltrationValues(end);
    }

    // The right end (mm) of a small text at x.
    static float textEnd(float x, const std::string& s)
    {
        return x + static_cast<float>(AnsiLenB(s)) * kSmallMm * kHalfWidthPerMm;
    }

    // The infiltration values of the cases on the Qomax rows, right of the Qomax texts ending at
    // `valuesEnd`: the Qosin column, then the Qohor column, each placed as a block.
    void infiltrationValues(float valuesEnd)
    {
        const GraphPanel& f = g_.flow;
        const float shift = std::max(0.0f, valuesEnd + kInfilGapMm - (f.left + kInfilColumnMm));
        const float left = f.left + shift, y0 = f.top;
        const std::string& ff = m_.FlowFormat;
        const double atPeak = m_.PondInfilSeries.get(st_, p_, m_.PeakInflowStep.get(st_, p_));
        const auto row = [&](int c) { return y0 + 20 + 3 * static_cast<float>(c - 1); };
        placeBlock([&] {
            if (guideline())
                unitText(left + 34, y0 + 20, "Qosin=" + VbFormat(m_.CaseQsMax.get(st_, p_, 1), ff) + kFlowUnit, kSmallMm, pen(5));
            else if (m_.SectionCaseCount.get(st_, p_) == 0)
                unitText(left + 34, y0 + 23, "Qosin=" + VbFormat(atPeak, ff) + kFlowUnit, kSmallMm, pen(5));
            for (int c = 1; c <= cases_; ++c) {
                if (!selected(c)) continue;
                std::string s = CaseLabel("Qosin", c, single(c));
                s += InfiltratingOutlets(m_, st_, p_) ? VbFormat(m_.CaseQsMax.get(st_, p_, c), ff) + kFlowUnit
                                                      : VbFormat(atPeak, ff) + "(浸透処理区域内:m3/s)";
                unitText(left + kInfilColumnMm, row(c), s, kSmallMm, pen(5));
            }
        });
        placeBlock([&] {
            for (int c = 1; c <= cases_; ++c)
                if (selected(c))
                    unitText(left + kHorizontalColumnMm, row(c),
                             CaseLabel("Qohor", c, single(c)) + VbFormat(m_.CaseQohorMax.get(st_, p_, c), ff) + kFlowUnit,
                             kSmallMm, pen(6));
        });
    }

    void warnings()
    {
        const float x = g_.flow.right - kWarningLeftOfRightMm, y0 = g_.flow.top;
        const float qc = m_.AllowableQc.get(st_, p_);
        if (lateral_) {
            const auto warning = [&](float y, const char* s) {
                text(x, y, s, kSmallMm, kWarningColour);
                labels_.occupy(LabelBox(x, y, s, kSmallMm));
            };
            if (qc != kNoAllowableLimit && static_cast<float>(m_.CaseQoMax.get(st_, p_, 1)) > qc)
                warning(y0 + 4, "調節後流量Over");
            if (m_.CaseHMax.get(st_, p_, 1) > m_.StartSectionHWL.get(st_, p_)) warning(y0 + 7, "遊水池水位Over");
            if (m_.LatOutletPresent.get(st_, p_) == 1 &&
                Round5001(m_.LatOutletQMax.get(st_, p_, 1), m_.RoundFactor4) > Round5001(qc, m_.RoundFactor4))
                warning(y0 + 10, "遊水池放流量Over");
            return;
        }
        if (qc == kNoAllowableLimit) return;
        // a row a case, as one block
        placeBlock([&] {
            int count = 0;
            for (int c = 1; c <= cases_; ++c) {
                if (!selected(c) || !(static_cast<float>(m_.CaseQoMax.get(st_, p_, c)) > qc)) continue;
                const std::string s = (single(c) ? std::string() : "Case(" + std::to_string(c) + ")") + "放流量Over";
                text(x, y0 + 4 + 3 * static_cast<float>(count), s, kSmallMm, kWarningColour);
                ++count;
            }
        });
    }

    // The legend of the curves (a lateral pond's is drawn over its curves): a row a curve, the
    // outflow a row for each drawn case in that case's pen, the rows placed as one block.
    void legend()
    {
        static const char* const kNames[] = {"", "", "", "(流入量)Qi", "(流出量)Qo", "(浸透量)Qosin"};
        static constexpr int kPens[] = {0, 0, 0, 3, 4, 5};
        const float x = g_.flow.left + kLegendRightOfLeftMm + kLegendSampleMm + 1;
        const std::vector<int> cases = DrawnCurveCases(m_, st_, p_);
        std::vector<CurvePen> pens;  // the rows' pens, which the rows point to once all are in
        std::vector<LabelLine> rows;
        const auto row = [&](const CurvePen& pn, const std::string& name) {
            const float y = g_.flow.top + kLegendPitchMm * static_cast<float>(rows.size()) + kLegendTextDropMm;
            pens.push_back(pn);
            rows.push_back({.x = x, .y = y, .text = name, .height = kSmallMm, .colour = pn.colour, .unit = false});
        };
        for (int n = first(); n <= last(); ++n) {
            if (n != kCurveOutflow || cases.size() <= 1) {
                row(SeriesPen(m_, kPens[n]), kNames[n]);
                continue;
            }
            for (const int c : cases) row(OutflowCasePen(m_, c, false), std::string(kNames[n]) + "(" + std::to_string(c) + ")");
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i].sample = &pens[i];
            rows[i].sampleMm = kLegendSampleMm;
            rows[i].sampleDropMm = kLegendTextDropMm;
        }
        drawBlock(rows, kLegendPitchMm);
    }
    bool oneCase() const { return DrawnCurveCases(m_, st_, p_).size() <= 1; }
    int first() const { return lateral_ ? kCurveOutflow : kCurveInflow; }
    int last() const { return std::min<int>(m_.PrintLoopLimit, lateral_ ? kCurveDischarge : kCurveInfil); }

    // The series of every drawn case over the time axis, from the zero flow; points right of the
    // frame are left out.
    void curves(CurveTraces& traces)
    {
        static constexpr int kPens[] = {0, 0, 0, 3, 4, 5, 6, 8};
        const GraphPanel& f = g_.flow;
        const float zero = ZeroFlowY(f);  // the flows start and close on their zero
        const float base = ZeroFlowBaseY(f);
        const float scale = f.tickValue > 0 ? f.divisionMm / f.tickValue : 0;
        const std::vector<int> cases = DrawnCurveCases(m_, st_, p_);
        for (const int c : cases) {
            const int steps = m_.CaseStepCount.get(st_, p_, c);
            for (int n = first(); n <= last(); ++n) {
                // each case's outflow in its own pen (a lateral pond's curve 4 is the channel's flow)
                const CurvePen pen = n == kCurveOutflow && !lateral_ ? OutflowCasePen(m_, c, cases.size() == 1)
                                                                     : SeriesPen(m_, kPens[n]);
                CurvePath path(pp_, pen, &traces);
                float x = f.left, y = zero;
                path.moveTo(x, y);
                for (int s = 1; s <= steps; ++s) {
                    x = x0_ + f.stepMm * static_cast<float>(s - 1);
                    // a negative flow (the lateral pond's back-flow over the weir, Σq below 0, as
                    // the routing tables print it) below the zero, into the axis's divisions under it
                    if (f.tickValue > 0) y = base - scale * static_cast<float>(CurveValue(m_, st_, p_, n, s, c));
                    if (x <= f.right) path.lineTo(x, y);
                    else path.moveTo(x, y);
                }
                if (steps >= 1 && x <= f.right) path.lineTo(x, zero);
            }
        }
    }

    void pageEnd()
    {
        const bool otherPond = m_.CurStage != m_.PrintStage || m_.CurPond != m_.PrintPond;
        if ((m_.PrintPondSelect.get(st_, p_) == kYesCode && otherPond) || m_.LastPrintItem != kItem) {
            if (m_.PrinterOutputFlag == 1 && m_.PreviewKind != kPreviewFlowGraph) pp_.breakPage();
        } else {
            pp_.prnPageNo(1);
        }
    }

    PagePrinter& pp_;
    Model& m_;
    int st_, p_;
    bool lateral_;
    int cases_ = 0;  // K: the cases shown
    HydrographPanels g_;
    float x0_ = 0, y0_ = 0;
    float flowTop_ = 0;
    CurveTraces traces_;                // the curves' ink, and the Qc line once its label stands
    CurveTraces referenceLines_;        // the Qc line
    GraphLabelPlacer labels_{traces_};  // the labels' places
    std::vector<LabelLine>* collect_ = nullptr;  // where text() gathers a label block, when set
    float qcY_ = 0;
    std::string qcText_;  // the Qc label, drawn after the curves
};

}  // namespace

void PrintInflowOutflowGraph(PagePrinter& pp) { InflowOutflowGraph(pp).draw(); }

}  // namespace kelvo::report
