// The rainfall, water level and flow graph (see rainlevelflowgraph.h).
#include "report/pages/graphs/rainlevelflowgraph.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/calc/network.h"
#include "core/model/model.h"
#include "core/vb/cp932.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "report/pages/graphs/graphlabels.h"
#include "report/pages/graphs/hydrographcurves.h"
#include "report/pages/main/routingtable.h"
#include "report/print/graphaxes.h"
#include "report/print/pageprinter.h"
#include "report/print/printdispatch.h"

namespace kelvo::report {

namespace {

constexpr int kItem = 9;
constexpr int kCompactView = 1;

// Panel sizes (mm) and the height H of the value texts, by view and paper.
struct Layout {
    float width;   // PrintPosX
    float rain;    // PrintPosY
    float level;   // GraphHeightAMm
    float flow;    // GraphHeightBMm
    float label;   // H
};
constexpr Layout kPortrait{150, 30, 30, 60, 3};
constexpr Layout kLandscape{235, 30, 30, 50, 3};
constexpr Layout kCompact{180, 0, 40, 60, 8};
// Origin of the graph: right of and below the printable area's corner on the page (mm), at a fixed
// point of the compact view.
constexpr float kOriginRightMm = 12, kOriginDownMm = 15;
constexpr float kCompactOriginX = 15, kCompactOriginY = 3;
// Gaps between the panels (mm).
constexpr float kLevelBelowRainMm = 7;
constexpr float kFlowBelowLevelMm = 18;  // from the rain panel's foot plus the level panel
constexpr float kFlowBelowRainMm = 15;   // when there is no level panel

constexpr float kTitleMm = 5.0f, kLateralTitleMm = 4.3f, kSmallMm = 3.0f;
constexpr float kTitleGapMm = 1.5f;  // between the title and the outlet legend beside or under it
// The peak flows of a lateral pond, one a row from 1 mm below the flow panel's top: rows 3.5 mm
// apart keep the raised "3" of a row's m3/s clear of the row above.
constexpr float kLateralPeakFirstMm = 1.0f, kLateralPeakPitchMm = 3.5f;
// The verdict after a facility of the outlet list: as high as the list's lines, which stand 3 mm
// apart (a 4 mm verdict would run into the next line's).
constexpr float kVerdictMm = 3.0f;
// The outlet legend's first line has its foot this far above the origin, the next lines 3 mm apart;
// its last keeps a gap off the time axis's labels over the top panel, which reach this far above
// the panel (their foot 2.5 mm above the axis, 3 mm high). Under the flow panel its time axis's
// labels and its caption take up to 10 mm.
constexpr float kOutletLegendAboveMm = 17, kOutletLegendPitchMm = 3, kOutletLegendGapMm = 0.5f;
constexpr float kTimeLabelsOverMm = 5.5f, kUnderFlowPanelMm = 10;
constexpr float kCaptionLeftMm = 12, kFlowUnitLeftMm = 13.5f;
constexpr float kCaptionGapMm = 0.5f;   // compact view: between caption letters
constexpr int kCompactUnitFitMm = 12;   // compact view: the unit's width left of the axis
constexpr int kCompactHwlFitMm = 34;    // compact view: the HWL label's width, clear of the warnings
constexpr float kHalfWidthPerMm = 0.5f; // width of a half-width character per mm of height
constexpr float kValueRightOfLeftMm = 5;     // the value texts, right of the panel's left edge
constexpr float kWarningLeftOfRightMm = 25;  // the warnings, left of the panel's right edge
constexpr float kLegendRightOfLeftMm = 40, kLegendSampleMm = 4, kLegendPitchMm = 3;
constexpr float kLegendTextDropMm = 1.5f;
constexpr float kMarkWidthPerByteMm = 1.5f;  // the mark after a text stands this far right per byte
constexpr float kLabelStepMm = 5;  // a reference line's label moves along its line in these steps
constexpr int kWarningColour = 12;
constexpr int kAxisPen = 7;
constexpr float kMinutesPerHour = 60.0f;

const char* const kTitle = "洪水調節計算結果（雨量・水位・流量）グラフ";
const char* const kLateralTitle = "横越流式調節池の洪水調節計算（雨量・水位・流量）グラフ";
// the title when the inflow was given as flows, without rainfall
const char* const kLateralFlowTitle = "横越流式調節池の洪水調節計算（水位・流量）グラフ";
const char* const kHwlOver = "HWL　　Over";  // two ideographic spaces
const char* const kHwlFull = "HWL　　満水";  // the level at the HWL, the spillway discharging
const char* const kFlowUnit = "(m3/s)";

bool InfiltrationShown(const Model& m, int st, int p)
{
    const int16_t mix = m.OutletMix.get(st, p);
    return mix == kMixAllInfiltrate || mix == kMixSomeInfiltrate || mix == kMixInfilPump ||
           m.InfilZonePresent.get(st, p) == 1;
}

bool InfiltratingOutlets(const Model& m, int st, int p)
{
    const int16_t mix = m.OutletMix.get(st, p);
    return mix == kMixAllInfiltrate || mix == kMixSomeInfiltrate || mix == kMixInfilPump;
}

// Int(x × F + 0.5001) / F compared on both sides of a limit.
bool Above(double value, double limit, float factor)
{
    return Round5001(value, factor) > Round5001(limit, factor);
}

class RainLevelFlowGraph {
public:
    RainLevelFlowGraph(PagePrinter& pp, int view, HydrographPanels& g)
        : pp_(pp), m_(pp.model()), view_(view), g_(g), st_(m_.CurStage), p_(m_.CurPond),
          lateral_(IsLateralGraphPond(m_, st_, p_))
    {
    }

    void draw()
    {
        setUp();
        if (view_ == 0) {
            title();
            outletLegend();
        }
        if (g_.rain.drawn) rainPanel();
        if (g_.level.drawn) levelPanel();
        flowPanel();
        if (lateral_) warnings();
        PlotHydrographCurves(pp_, g_, view_, &traces_);
        if (view_ == 0 && !lateral_) legend();
        if (lateral_) {
            // the legend over the curves, clear of them and of the reference lines where it can be,
            // left of the warnings; then the values, each block at the first place clear of them
            allowableLabel();
            hwlLabel();
            for (const auto& line : referenceLines_) traces_.push_back(line);
            if (view_ == 0)
                labels_.occupy(DrawLateralCurveLegend(pp_, g_.flow, m_.PrintLoopLimit, traces_,
                                                      g_.flow.right - kWarningLeftOfRightMm - 1));
            if (view_ == 0 && g_.rain.drawn) rainPeak();
            lateralValues();
        }
        // the value labels after the curves, each at the first place clear of the other labels and
        // of the curves' ink: first the labels of the reference lines, which stand on their lines,
        // then the others, clear of those lines too
        if (!lateral_) {
            allowableLabel();
            hwlLabel();
            for (const auto& line : referenceLines_) traces_.push_back(line);
            warnings();
            if (view_ == 0 && g_.rain.drawn) rainPeak();
            firstModeValues();
        }
        pageEnd();
    }

private:
    // --- set-up
    void setUp()
    {
        if (m_.GraphScaleMode == 0) m_.GraphScaleMode = kGraphScaleAuto;
        m_.PrintLineNo = 0;
        if (m_.CurStage == static_cast<int>(m_.StageCount) || m_.PrintEveryStage == 1) m_.SectionIndex = kItem;
        const int16_t sections = m_.SectionCaseCount.get(st_, p_);
        cases_ = sections;
        if ((lateral_ && sections == 0) ||
            (m_.PondType.get(st_, p_) == kPondTypeInfiltration && m_.GuidelineInfiltration == kGuidelineSheet))
            cases_ = 1;
        layout_ = view_ == kCompactView ? kCompact : m_.PaperOrientation == kPaperLandscape ? kLandscape : kPortrait;
        x0_ = view_ == kCompactView ? kCompactOriginX : m_.PrintLeftMm + kOriginRightMm;
        y0_ = view_ == kCompactView ? kCompactOriginY : m_.PrintTopMm + kOriginDownMm;
        const bool rain = !lateral_ || m_.InflowMethod.get(st_, p_) == kInflowFromRain;
        // a lateral pond whose inflow was given as flows has no rain panel: on the page its level
        // and flow panels share the rain panel's room and the gap under it, in their proportion
        float lift = 0;  // how far the level and flow panels move up
        if (!rain && view_ == 0) {
            const float panels = layout_.level + layout_.flow;
            const float share = (layout_.rain + kLevelBelowRainMm + panels) / panels;
            layout_.rain = 0;
            layout_.level *= share;
            layout_.flow *= share;
            lift = kLevelBelowRainMm;
        }
        m_.PrintPosX = layout_.width;
        m_.PrintPosY = layout_.rain;
        m_.GraphHeightAMm = layout_.level;
        m_.GraphHeightBMm = layout_.flow;
        const float right = x0_ + layout_.width;
        auto place = [&](GraphPanel& panel, bool drawn, float top, float height) {
            panel = GraphPanel{.drawn = drawn, .left = x0_, .top = top, .right = right, .bottom = top + height};
        };
        place(g_.rain, rain, y0_, layout_.rain);
        const bool level = lateral_ || sections != 0;
        place(g_.level, level, y0_ + layout_.rain + kLevelBelowRainMm - lift, layout_.level);
        place(g_.flow, true,
              y0_ + layout_.rain + (level ? layout_.level + kFlowBelowLevelMm : kFlowBelowRainMm) - lift, layout_.flow);
        drop_ = legendDrop(rain);
        for (GraphPanel* panel : {&g_.rain, &g_.level, &g_.flow}) panel->top += drop_, panel->bottom += drop_;
        hours();
    }

    void hours()
    {
        double h = 0;
        if (m_.GraphScaleMode != kGraphScaleAuto) {
            h = RoundHalfEven(m_.GraphHourMax);
        } else {
            // the emptying time up to the next tenth of an hour, then to the nearest hour
            const float tenths = m_.PondEmptyTimeMax.get(st_, p_) / kMinutesPerHour * 10.0f;
            h = RoundHalfEven(Int(static_cast<double>(tenths) + 0.9) / 10.0);
            const int16_t type = m_.PondType.get(st_, p_);
            if (h == 0 && (type == kPondTypeInfiltration || type == kPondTypeNoFacility))
                h = RoundHalfEven(m_.RainHours.get(st_, p_) + 1.0);
        }
        m_.GraphHours = static_cast<float>(h);
    }

    bool listed(int c) const
    {
        return m_.CaseSelect.get(st_, p_, c) == kYesCode &&
               (m_.OrificeCaseMode == kPrintEveryCase ||
                (m_.OrificeCaseMode == kPrintHydroFileCase && c == m_.HydroFileCase.get(st_, p_)));
    }
    bool single(int c) const
    {
        return (c == m_.HydroFileCase.get(st_, p_) && m_.OrificeCaseMode == kPrintHydroFileCase) || cases_ == 1;
    }

    // --- drawing helpers
    void text(float x, float y, const std::string& s, float height, int colour = 0, int fitWidth = 0)
    {
        if (collect_ && !s.empty()) {
            collect_->push_back({.x = x, .y = y, .text = s, .height = height, .colour = colour, .unit = false, .fitWidth = fitWidth, .part = part_});
            return;
        }
        m_.PrintText = s;
        pp_.prnText({.x = x, .y = y, .fitWidth = fitWidth, .text = m_.PrintText, .height = height, .colour = colour});
    }
    void unitText(float x, float y, const std::string& s, float height, int colour = 0, int fitWidth = 0)
    {
        if (collect_ && !s.empty()) {
            collect_->push_back({.x = x, .y = y, .text = s, .height = height, .colour = colour, .unit = true, .fitWidth = fitWidth, .part = part_});
            return;
        }
        m_.PrintText = s;
        pp_.prnUnitText({.x = x, .y = y, .fitWidth = fitWidth, .text = m_.PrintText, .height = height, .colour = colour});
    }
    static GraphBox PanelBox(const GraphPanel& panel)
    {
        return {.left = panel.left, .top = panel.top, .right = panel.right, .bottom = panel.bottom};
    }
    // Draws a block of label lines at the first of `places` (boxes of the block) the placer finds free.
    void drawBlock(const std::vector<LabelLine>& lines, const std::vector<GraphBox>& places)
    {
        if (lines.empty()) return;
        const GraphBox own = LabelBlockBox(lines);
        const GraphBox at = labels_.place(places);
        const float dx = at.left - own.left, dy = at.top - own.top;
        for (const LabelLine& l : lines)
            (l.unit ? unitText(l.x + dx, l.y + dy, l.text, l.height, l.colour, l.fitWidth)
                    : text(l.x + dx, l.y + dy, l.text, l.height, l.colour, l.fitWidth));
    }
    // A block that may move up and down its panel's rows `pitch` apart, or to the panel's other side.
    // A block that finds no place clear of the curves as a whole is drawn in its parts (its columns
    // of values), each at its own first free place; a part that finds none either, a row at a time
    // (a value with the mark after it), so that no curve crosses a value where any room is left.
    void drawBlock(const std::vector<LabelLine>& block, const GraphPanel& panel, float pitch)
    {
        if (block.empty()) return;
        std::vector<LabelLine> lines = block;
        DropRaisedRows(lines);
        const std::vector<GraphBox> places = LabelPlaces(LabelBlockBox(lines), PanelBox(panel), pitch);
        const bool fits = std::any_of(places.begin(), places.end(), [&](const GraphBox& b) { return labels_.clear(b, true); });
        if (!fits) {
            const auto key = [&](const LabelLine& l) { return splitByRow_ ? l.y : static_cast<float>(l.part); };
            std::vector<std::vector<LabelLine>> parts;
            std::vector<float> keys;
            for (const LabelLine& l : lines) {
                const auto at = std::find(keys.begin(), keys.end(), key(l));
                if (at == keys.end()) {
                    keys.push_back(key(l));
                    parts.push_back({l});
                } else {
                    parts[static_cast<std::size_t>(at - keys.begin())].push_back(l);
                }
            }
            if (parts.size() > 1) {
                const bool byRow = splitByRow_;
                for (const auto& part : parts) {
                    splitByRow_ = true;  // a part parts into its rows
                    drawBlock(part, panel, pitch);
                }
                splitByRow_ = byRow;
                return;
            }
            if (!splitByRow_) {
                splitByRow_ = true;
                drawBlock(lines, panel, pitch);
                splitByRow_ = false;
                return;
            }
        }
        drawBlock(lines, places);
    }
    // A label that names a reference line at y: above the line, else under it, at its own place
    // along the line, then at the panel's other side, then along the line `step` mm apart, inside
    // the panel; a place above the line may also stand over the panel's open top (`overTop`); where
    // the curves run along the line, a row further off.
    void drawLineLabel(const LabelLine& l, const GraphPanel& panel, float y, float step, bool overTop = false)
    {
        const GraphBox own = LabelBlockBox({l});
        const float ceiling = overTop ? std::min(panel.top, own.top) : panel.top;
        drawBlock({l}, LineLabelPlaces(own, PanelBox(panel), y, panel.left + kValueRightOfLeftMm, step, ceiling));
    }

    // The caption or unit of a panel's value axis on the page, over the axis's top end from the
    // printable area's left edge; the labels placed later keep clear of it. The level and flow
    // axes' labels, five characters wide at three decimals or from 10 m on, leave no room for a
    // caption column beside them, and so their captions are written across there whole.
    void axisCaption(const GraphPanel& panel, const std::string& s)
    {
        const float x = panel.left - kCaptionLeftMm;
        DrawAxisUnit(pp_, x, panel.top, s);
        labels_.occupy(LabelBox(x, panel.top - kAxisUnitAboveMm, s, kSmallMm, true));
    }
    // The height of caption letters `pitchMm` apart: `height`, or in the compact view, whose labels
    // are 8 mm high, a little less than the pitch, so that the letters stay apart.
    float captionMm(float pitchMm, float height) const
    {
        return view_ == kCompactView ? std::min(height, pitchMm - kCaptionGapMm) : height;
    }
    // The unit under a caption fits the room left of the axis in the compact view.
    int unitFit() const { return view_ == kCompactView ? kCompactUnitFitMm : 0; }
    // A text and the mark after it ("Over", "(OK)"), 1.5 mm a byte further right.
    void textWithMark(float x, float y, const std::string& s, float height, int colour, const std::string& mark,
                      float markHeight, int markColour, bool unit)
    {
        if (!s.empty()) (unit ? unitText(x, y, s, height, colour) : text(x, y, s, height, colour));
        text(x + CInt(kMarkWidthPerByteMm * AnsiLenB(s)), y, mark, markHeight, markColour);
    }
    void frame(const GraphPanel& panel, bool top)
    {
        const float edge = top ? panel.top : panel.bottom;
        pp_.prnLine({.x1 = panel.left, .y1 = panel.top, .x2 = panel.left, .y2 = panel.bottom, .width = kGraphFrameLineMm});
        pp_.prnLine({.x1 = panel.left, .y1 = edge, .x2 = panel.right, .y2 = edge, .width = kGraphFrameLineMm});
    }
    // Scales the axis of `kind` over `lengthMm` for the span `range` (1 when not above 0).
    void scale(float kind, double range, float lengthMm)
    {
        m_.AxisKind = kind;
        m_.AxisDataRange = range;
        GraphScaleStep(m_, lengthMm);
    }
    // The time axis of a panel: its step width for points `pitch` minutes apart, and in view 0 its
    // ticks on the time-axis edge (`side` "U" above the rain panel, "D" below the others).
    float timeAxis(const GraphPanel& panel, float pitch, const char* side)
    {
        scale(kAxisHorizontal, m_.GraphHours, layout_.width);
        float w = 0;
        if (pitch > 0 && m_.AxisTickValue > 0) w = m_.ScaleDivisionLength / (kMinutesPerHour / pitch * m_.AxisTickValue);
        if (view_ == 0) {
            const float y = side[0] == 'U' ? panel.top : panel.bottom;
            DrawHorizontalAxis(pp_, side, y, panel.left, panel.left + m_.ScaleDivisionLength * m_.AxisDivisions,
                               m_.ScaleDivisionLength, 0);
        }
        return w;
    }
    void referenceLine(const GraphPanel& panel, float y)
    {
        referenceLines_.push_back({{panel.left, y}, {panel.right, y}});
        pp_.prnLine({.x1 = panel.left, .y1 = y, .x2 = panel.right, .y2 = y, .width = m_.PenWidth(kAxisPen),
                     .style = m_.PenStyle(kAxisPen)});
    }
    int pen(int n) const { return m_.PenColor(n); }

    // --- title and outlet legend (view 0)
    const char* titleText() const { return !lateral_ ? kTitle : g_.rain.drawn ? kLateralTitle : kLateralFlowTitle; }
    float titleMm() const { return lateral_ ? kLateralTitleMm : kTitleMm; }
    GraphBox titleBox() const { return LabelBox(x0_ - 10, y0_ - 15, titleText(), titleMm()); }
    void title()
    {
        text(x0_ - 10, y0_ - 15, titleText(), titleMm());
        if (m_.StageCount > 1) text(x0_ - 5, y0_ - 10, StageTitle(m_, st_, p_), kTitleMm);
    }

    // The outlet legend at the right of the title's line; where the title reaches it (the lateral
    // pond's long title), moved right as far as the printable area lets it, else under the title.
    struct OutletLegendPlace {
        std::vector<OutletLegendLine> lines;
        float dx = 0, dy = 0;  // from the place at the title's line
    };
    float outletLegendX(const OutletLegendLine& l) const { return x0_ + layout_.width - (l.withCase ? 50 : 40); }
    OutletLegendPlace outletLegendPlace() const
    {
        OutletLegendPlace at{.lines = OutletLegendLines(m_, st_, p_, cases_)};
        const std::vector<OutletLegendLine>& lines = at.lines;
        float left = x0_ + layout_.width, right = 0;
        for (const OutletLegendLine& l : lines) {
            const float x = outletLegendX(l);
            left = std::min(left, x - kMarkWidthPerByteMm * static_cast<float>(AnsiLenB(l.tank)));
            const float verdict = l.verdict ? static_cast<float>(AnsiLenB("(OK)")) * kVerdictMm * kHalfWidthPerMm : 0;
            right = std::max(right, x + static_cast<float>(CInt(kMarkWidthPerByteMm * AnsiLenB(l.text))) + verdict);
        }
        const GraphBox title = titleBox();
        if (!lines.empty() && left < title.right + kTitleGapMm) {
            at.dx = title.right + kTitleGapMm - left;
            if (right + at.dx > m_.PrintRightMm)
                at.dx = 0, at.dy = title.bottom + kSmallMm + kTitleGapMm - (y0_ - kOutletLegendAboveMm);
        }
        return at;
    }
    // How far the panels stand lower than their place so that the outlet legend's last line keeps
    // clear of the time axis's labels over the top panel (of the top panel's frame, which has none),
    // as far as the page's foot leaves room for under the flow panel's time axis.
    float legendDrop(bool rain) const
    {
        if (view_ != 0) return 0;
        const OutletLegendPlace at = outletLegendPlace();
        if (at.lines.empty()) return 0;
        const float foot = y0_ - kOutletLegendAboveMm + kOutletLegendPitchMm * static_cast<float>(at.lines.size() - 1) + at.dy;
        const float clearTo = y0_ - (rain ? kTimeLabelsOverMm : 0) - kOutletLegendGapMm;
        const float room = m_.PrintBottomMm - (g_.flow.bottom + kUnderFlowPanelMm);
        return std::clamp(foot - clearTo, 0.0f, std::max(room, 0.0f));
    }
    void outletLegend()
    {
        const auto [lines, dx, dy] = outletLegendPlace();
        const auto lineX = [&](const OutletLegendLine& l) { return outletLegendX(l); };
        int line = 0;
        for (const OutletLegendLine& l : lines) {
            ++line;
            const float x = lineX(l) + dx;
            const float y = y0_ - kOutletLegendAboveMm + kOutletLegendPitchMm * static_cast<float>(line - 1) + dy;
            // a two-tank pond's tank name stands left of the facilities' column
            if (!l.tank.empty())
                text(x - kMarkWidthPerByteMm * static_cast<float>(AnsiLenB(l.tank)), y, l.tank, kSmallMm, pen(1));
            text(x, y, l.text, kSmallMm, pen(1));
            if (!l.verdict) continue;
            const bool over = OutletLegendOver(m_, st_, p_, l.c);
            text(x + CInt(kMarkWidthPerByteMm * AnsiLenB(l.text)), y, over ? "(NO)" : "(OK)", kVerdictMm,
                 over ? kWarningColour : pen(1));
        }
    }

    // --- panels
    void rainPanel()
    {
        GraphPanel& panel = g_.rain;
        if (view_ == 0) {
            text(x0_ + layout_.width / 2 - 8, y0_ + drop_ - 7, "時間(hr)", kSmallMm);
            text(panel.left - kCaptionLeftMm, panel.top + 10, "雨", kSmallMm);
            text(panel.left - kCaptionLeftMm, panel.top + 15, "量", kSmallMm);
            axisCaption(panel, "(mm)");
            frame(panel, true);
        }
        const double peak = m_.GraphScaleMode == kGraphScaleAuto ? m_.PeakRain : m_.GraphRainMax;
        scale(kAxisRain, peak > 0 ? peak : 1.0, layout_.rain);
        panel.divisionMm = m_.ScaleDivisionLength;
        panel.tickValue = m_.AxisTickValue;
        if (view_ == 0)
            DrawVerticalAxis(pp_, "L", panel.top, panel.top + m_.ScaleDivisionLength * m_.AxisDivisions,
                             m_.ScaleDivisionLength, panel.left);
        panel.stepMm = timeAxis(panel, m_.RainPitch.get(st_, p_), "U");
    }

    double hwl() const
    {
        return lateral_ ? m_.StartSectionHWL.get(st_, p_)
                        : m_.OutletEntryLevel.get(st_, p_, m_.OutletFacilityCount.get(st_, p_) + 1);
    }

    // The level range of the axis: its foot and its top (m).
    std::pair<double, double> levelRange() const
    {
        if (m_.GraphScaleMode != kGraphScaleAuto) return {m_.GraphLevelMin, m_.GraphLevelMax};
        double lo = m_.HvPitchH.get(st_, p_, 1);
        double hi = lateral_ ? m_.HvPitchH.get(st_, p_, m_.LevelTableRowCount.get(st_, p_)) : hwl();
        if (m_.PondKind.get(st_, p_) == kPondKindTwoTank) {
            hi = m_.CaseHMax.get(st_, p_, kRegulatingPondIndex);
        } else {
            for (int c = 1; c <= cases_; ++c)
                if (listed(c)) hi = std::max(hi, m_.CaseHMax.get(st_, p_, c));
        }
        double river = 0;
        if (m_.RiverConditions == kYesCode && m_.RiverLevelInfluence.get(st_, p_) == kYesCode) {
            lo = std::min(lo, m_.RiverLevelAtStep.get(st_, p_, 1));
            const double steps = m_.RoutingResultStep > 0
                                     ? RoundHalfEven(m_.PondEmptyTimeMax.get(st_, p_) / m_.RoutingResultStep)
                                     : 0;
            for (int i = 1; i <= steps; ++i) river = std::max(river, m_.RiverLevelAtStep.get(st_, p_, i));
        }
        return {lo, std::max(hi, river)};
    }

    void levelPanel()
    {
        GraphPanel& panel = g_.level;
        const float h = layout_.label, x = panel.left - kCaptionLeftMm;
        const bool twoTank = m_.PondKind.get(st_, p_) == kPondKindTwoTank;
        if (view_ == 0) {
            axisCaption(panel, twoTank ? "調節池の水位(m)" : "水位(m)");
        } else if (twoTank) {
            const char* const chars[] = {"調", "節", "池", "の", "水", "位"};
            for (int i = 0; i < 6; ++i) text(x, panel.top + 7 + 3 * static_cast<float>(i), chars[i], captionMm(3, h));
            text(x, panel.top + 25, "(m)", captionMm(3, h - 0.5f));
        } else {
            text(x, panel.top + 10, "水", captionMm(5, h));
            text(x, panel.top + 15, "位", captionMm(5, h));
            text(x, panel.top + 20, "(m)", captionMm(5, h - 0.5f));
        }
        frame(panel, false);
        const auto [lo, hi] = levelRange();
        m_.AxisStart = static_cast<int16_t>(Int(lo));
        g_.axisStart = m_.AxisStart;
        scale(kAxisLevel, hi - m_.AxisStart, layout_.level);
        panel.divisionMm = m_.ScaleDivisionLength;
        panel.tickValue = m_.AxisTickValue;
        if (view_ == 0)
            DrawVerticalAxis(pp_, "L", panel.bottom, panel.bottom - m_.ScaleDivisionLength * m_.AxisDivisions,
                             -m_.ScaleDivisionLength, panel.left);
        panel.stepMm = timeAxis(panel, m_.DeltaT, "D");
        // the HWL line, when the HWL lies on the axis
        const double level = hwl();
        hwlY_ = levelY(level);
        if (level > hi) return;
        referenceLine(panel, hwlY_);
        // the pond's HWL as the peak table's 許容値 prints it; the channel's as the lateral pages do
        const std::string s = std::string(lateral_ ? "河川HWL=" : "HWL=") +
                              VbFormat(level, lateral_ ? std::string("###0.000") : LevelMask(m_.LevelDecimals)) + "(m)";
        hwlText_ = s;
    }

    float levelY(double level) const
    {
        const GraphPanel& panel = g_.level;
        if (panel.tickValue <= 0) return panel.bottom;
        return panel.bottom - panel.divisionMm / panel.tickValue * static_cast<float>(level - g_.axisStart);
    }

    void flowPanel()
    {
        GraphPanel& panel = g_.flow;
        const float h = layout_.label, x = panel.left - kCaptionLeftMm;
        const bool twoTank = m_.PondKind.get(st_, p_) == kPondKindTwoTank;
        if (view_ == 0) {
            axisCaption(panel, std::string(twoTank ? "流入槽の流量" : "流量") + kFlowUnit);
        } else if (twoTank) {
            const char* const chars[] = {"流", "入", "槽", "の", "流", "量"};
            for (int i = 0; i < 6; ++i) text(x, panel.top + 22 + 3 * static_cast<float>(i), chars[i], captionMm(3, h));
            unitText(panel.left - kFlowUnitLeftMm, panel.top + 40, kFlowUnit, captionMm(3, h - 0.5f), 0, unitFit());
        } else {
            text(x, panel.top + 20, "流", captionMm(10, h));
            text(x, panel.top + 30, "量", captionMm(10, h));
            unitText(panel.left - kFlowUnitLeftMm, panel.top + 40, kFlowUnit, captionMm(10, h - 1), 0, unitFit());
        }
        frame(panel, false);
        // the time axis's caption, which stands over the rain panel, under the flow panel without it
        if (view_ == 0 && !g_.rain.drawn) text(x0_ + layout_.width / 2 - 8, panel.bottom + 10, "時間(hr)", kSmallMm);
        const double peak = m_.GraphScaleMode == kGraphScaleAuto
                                ? std::max(m_.PeakInflow.get(st_, p_), m_.PeakOutflow)
                                : static_cast<double>(m_.GraphFlowMax);
        // the axis reaches below 0 as far as a back-flow's negative flows do
        const double least = LeastDrawnFlow(m_, st_, p_, kCurveInflow, m_.PrintLoopLimit);
        panel.belowDivisions = ScaleFlowAxis(m_, kAxisFlow, peak > 0 ? peak : 1.0, least, layout_.flow);
        panel.divisionMm = m_.ScaleDivisionLength;
        panel.tickValue = m_.AxisTickValue;
        const float above = m_.AxisDivisions - static_cast<float>(panel.belowDivisions);
        flowTop_ = m_.AxisTickValue * above;
        const float zero = ZeroFlowY(panel);
        if (view_ == 0)
            DrawVerticalAxis(pp_, "L", zero, zero - m_.ScaleDivisionLength * above, -m_.ScaleDivisionLength, panel.left,
                             -panel.belowDivisions);
        panel.stepMm = timeAxis(panel, m_.DeltaT, "D");
        if (panel.belowDivisions > 0) referenceLine(panel, zero);
        allowableLine();
    }

    // The allowable discharge Qc: a line with its value, when it lies on the flow axis; none for a
    // Qc of 100, which stands for no allowable discharge.
    void allowableLine()
    {
        const GraphPanel& panel = g_.flow;
        const float qc = m_.AllowableQc.get(st_, p_);
        if (qc > flowTop_ || qc == kNoAllowableLimit || panel.tickValue <= 0) return;
        const int16_t type = m_.PondType.get(st_, p_);
        if ((type == kPondTypeInfiltration || type == kPondTypeNoFacility) && m_.PeakInflow.get(st_, p_) < qc) return;
        const float y = ZeroFlowY(panel) - panel.divisionMm / panel.tickValue * qc;
        referenceLine(panel, y);
        const std::string s = "Qc=" + VbFormat(qc, m_.FlowFormat) + kFlowUnit;
        qcY_ = y, qcText_ = s;
    }

    // The Qc label over its line (under it where the line's top side is taken or inked).
    void allowableLabel()
    {
        if (qcText_.empty()) return;
        // a lateral pond's at the right, left of the warnings, in the height of its other values
        const float x = lateral_ ? g_.flow.right - kWarningLeftOfRightMm : g_.flow.left + kValueRightOfLeftMm;
        drawLineLabel({.x = x, .y = qcY_ - 0.1f, .text = qcText_, .height = valueMm(), .colour = 0, .unit = true},
                      g_.flow, qcY_, kLabelStepMm);
    }

    // The HWL label over its line, where the HWL tops the axis over the panel's open top (the gap
    // under the rain panel).
    void hwlLabel()
    {
        if (hwlText_.empty()) return;
        // the compact view's 8 mm label would run into the warnings at the panel's right
        const int fit = view_ == kCompactView ? kCompactHwlFitMm : 0;
        drawLineLabel({.x = g_.level.right - 60, .y = hwlY_ - 0.1f, .text = hwlText_, .height = valueMm(),
                       .colour = 0, .unit = false, .fitWidth = fit},
                      g_.level, hwlY_, kLabelStepMm, true);
    }

    // The height of the value labels: the view's; a lateral pond's are 3 mm in both views.
    float valueMm() const { return lateral_ ? kSmallMm : layout_.label; }

    void rainPeak()
    {
        // a pitch under a minute prints its tenths ("(mm/0.1分)", never "(mm/0分)")
        const float pitch = m_.RainPitch.get(st_, p_);
        const std::string s = "Rmax=" + VbFormat(m_.PeakRain, "###0.000") + "(mm/" +
                              VbFormat(pitch, HasTenths(pitch) ? "##0.0" : "##0") + "分)";
        drawBlock({{.x = g_.rain.left + kValueRightOfLeftMm, .y = g_.rain.bottom, .text = s, .height = kSmallMm,
                    .colour = pen(1), .unit = false}},
                  g_.rain, kSmallMm);
    }

    // --- value texts
    // The lateral pond's peak levels in the level panel and its peak flows in the flow panel, one a
    // row, each block at the first place clear of the curves and of the texts placed before it.
    void lateralValues()
    {
        const float x = g_.level.left + kValueRightOfLeftMm;
        // levels as the tables print them
        const std::string lf = LevelMask(m_.LevelDecimals);
        const std::string& ff = m_.FlowFormat;
        std::vector<LabelLine> block;
        collect_ = &block;
        text(x, g_.level.top + 10, "河水位Ho=" + VbFormat(m_.ChanDownLevelMax.get(st_, p_), lf) + "(m)", kSmallMm, pen(2));
        text(x, g_.level.top + 13, "池水位H=" + VbFormat(m_.CaseHMax.get(st_, p_, 1), lf) + "(m)", kSmallMm, pen(3));
        collect_ = nullptr;
        drawBlock(block, g_.level, kSmallMm);
        block.clear();
        collect_ = &block;
        const float t = g_.flow.top;
        unitText(x, t + kLateralPeakFirstMm, "Qimax=" + VbFormat(m_.PeakInflow.get(st_, p_), ff) + kFlowUnit, kSmallMm, pen(4));
        unitText(x, t + kLateralPeakFirstMm + 1.0f * kLateralPeakPitchMm, "Qomax=" + VbFormat(m_.CaseQoMax.get(st_, p_, 1), ff) + kFlowUnit, kSmallMm, pen(5));
        unitText(x, t + kLateralPeakFirstMm + 2.0f * kLateralPeakPitchMm, "Σqmax=" + VbFormat(m_.OverflowSumMax.get(st_, p_), ff) + kFlowUnit, kSmallMm, pen(6));
        if (m_.LatOutletPresent.get(st_, p_) == 1)
            unitText(x, t + kLateralPeakFirstMm + 3.0f * kLateralPeakPitchMm, "Qmax=" + VbFormat(m_.LatOutletQMax.get(st_, p_, 1), ff) + kFlowUnit, kSmallMm, pen(8));
        collect_ = nullptr;
        drawBlock(block, g_.flow, kSmallMm);
    }

    void firstModeValues()
    {
        const float h = layout_.label;
        const float x = g_.flow.left + kValueRightOfLeftMm;
        const std::string& ff = m_.FlowFormat;
        const bool twoTank = m_.PondKind.get(st_, p_) == kPondKindTwoTank;
        // each block of lines is gathered, then drawn where the placer finds room for it
        std::vector<LabelLine> block;
        const auto gather = [&] {
            block.clear();
            collect_ = &block;
        };
        const auto place = [&](const GraphPanel& panel) {
            collect_ = nullptr;
            drawBlock(block, panel, h);
        };
        // level panel: Hmax of each listed case
        if (g_.level.drawn) {
            gather();
            for (int c = 1; c <= cases_; ++c) {
                if (!listed(c)) continue;
                const double hmax = m_.CaseHMax.get(st_, p_, twoTank ? kRegulatingPondIndex : c);
                const std::string s = CaseLabel("Hmax", c, single(c)) + VbFormat(hmax, LevelMask(m_.LevelDecimals)) + "(m)";
                // under the HWL line, or under the panel's top when the HWL lies above the axis (as
                // the regulating pond's axis of a two-tank pond may end below it)
                // (4 mm under it; the compact view's taller texts a line under it)
                const float y = std::max(hwlY_, g_.level.top) + std::max(4.0f, h + 1) + static_cast<float>(c - 1) * h;
                const bool shown = m_.InfilModel.get(st_, p_) == 0;
                if (shown) text(x, y, s, h, levelColour(c));
                if (view_ == 0) overMark(x, y, s, h, m_.SectionHOverMark.get(st_, p_, c), levelColour(c));
            }
            place(g_.level);
        }
        const float t = g_.flow.top;
        gather();
        unitText(x, t + 4, "Qimax=" + VbFormat(m_.PeakInflow.get(st_, p_), ff) + kFlowUnit, h, pen(3));
        place(g_.flow);
        // the peak outflows and infiltrations of the cases, a row a case
        gather();
        const bool guideline =
            m_.PondType.get(st_, p_) == kPondTypeInfiltration && m_.GuidelineInfiltration == kGuidelineSheet;
        if (guideline) unitText(x, t + 20, "Qomax=" + VbFormat(m_.CaseQoMax.get(st_, p_, 1), ff) + kFlowUnit, h, pen(4));
        const int shownCases = std::max<int>(m_.SectionCaseCount.get(st_, p_), 1);
        for (int c = 1; c <= shownCases; ++c) {
            const bool hydroCase = c == m_.HydroFileCase.get(st_, p_) && m_.OrificeCaseMode == kPrintHydroFileCase;
            const bool shown = m_.OrificeCaseMode == kPrintEveryCase || hydroCase || shownCases == 1;
            if (m_.CaseSelect.get(st_, p_, c) != kYesCode || !shown) continue;
            const std::string s =
                CaseLabel("Qomax", c, hydroCase || shownCases == 1) + VbFormat(m_.CaseQoMax.get(st_, p_, c), ff) + kFlowUnit;
            const float y = t + 20 + static_cast<float>(c - 1) * h;
            unitText(x, y, s, h, outflowColour(c));
            const float end = x + static_cast<float>(AnsiLenB(s)) * h * kHalfWidthPerMm;
            valuesEnd_ = std::max(valuesEnd_, end);
            if (view_ == 0) {
                const std::string& mark = m_.SectionQOverMark.get(st_, p_, c);
                overMark(x, y, s, h, mark, outflowColour(c));
                valuesEnd_ = std::max(valuesEnd_, x + CInt(kMarkWidthPerByteMm * AnsiLenB(s)) +
                                                      static_cast<float>(AnsiLenB(mark)) * h * kHalfWidthPerMm);
            }
        }
        if (InfiltrationShown(m_, st_, p_)) infiltrationValues();
        place(g_.flow);
    }

    // The mark after a value text: "Over" in light red, or its blanks in the value's colour.
    void overMark(float x, float y, const std::string& s, float height, const std::string& mark, int colour)
    {
        const bool over = mark.find_first_not_of(' ') != std::string::npos;
        text(x + CInt(kMarkWidthPerByteMm * AnsiLenB(s)), y, mark, height, over ? kWarningColour : colour);
    }

    void infiltrationValues()
    {
        // right of the Qomax texts (and their marks) when those reach past the column of the
        // infiltration texts, as the compact view's 8 mm texts do
        const float left = g_.flow.left + std::max(0.0f, valuesEnd_ + 1 - (g_.flow.left + 34)), t = g_.flow.top;
        const std::string& ff = m_.FlowFormat;
        const double atPeak = m_.PondInfilSeries.get(st_, p_, m_.PeakInflowStep.get(st_, p_));
        const bool guideline =
            m_.PondType.get(st_, p_) == kPondTypeInfiltration && m_.GuidelineInfiltration == kGuidelineSheet;
        // the infiltrations and the horizontal outflows are the block's second and third parts
        constexpr int kInfiltrationPart = 1, kHorizontalPart = 2;
        part_ = kInfiltrationPart;
        if (guideline)
            unitText(left + 34, t + 20, "Qosin=" + VbFormat(m_.CaseQsMax.get(st_, p_, 1), ff) + kFlowUnit, kSmallMm, pen(5));
        else if (m_.SectionCaseCount.get(st_, p_) == 0)
            unitText(left + 34, t + 23, "Qosin=" + VbFormat(atPeak, ff) + kFlowUnit, kSmallMm, pen(5));
        for (int c = 1; c <= cases_; ++c) {
            if (!listed(c)) continue;
            const float y = t + 20 + 3 * static_cast<float>(c - 1);
            std::string s = CaseLabel("Qosin", c, single(c));
            if (InfiltratingOutlets(m_, st_, p_)) s += VbFormat(m_.CaseQsMax.get(st_, p_, c), ff) + kFlowUnit;
            else if (m_.InfilZonePresent.get(st_, p_) == 1) s += VbFormat(atPeak, ff) + "(浸透処理区域内:m3/s)";
            // the facility's own infiltration line stands for the case's (both at the first line)
            part_ = kInfiltrationPart;
            if (!guideline) unitText(left + 40, y, s, kSmallMm, pen(5));
            part_ = kHorizontalPart;
            unitText(left + 93, y,
                     CaseLabel("Qohor", c, single(c)) + VbFormat(m_.CaseQohorMax.get(st_, p_, c), ff) + kFlowUnit,
                     kSmallMm, pen(6));
        }
        part_ = 0;
    }

    // --- warnings (both views)
    void warnings()
    {
        const float qc = m_.AllowableQc.get(st_, p_);
        if (lateral_) {
            const double riverHwl = hwl();
            const float x = g_.flow.right - kWarningLeftOfRightMm;
            const auto warning = [&](float y, const char* s) {
                text(x, y, s, kSmallMm, kWarningColour);
                labels_.occupy(LabelBox(x, y, s, kSmallMm));
            };
            if (m_.ChanDownLevelMax.get(st_, p_) > riverHwl) warning(g_.level.top + 4, "河川HWL Over");
            if (m_.CaseHMax.get(st_, p_, 1) > riverHwl) warning(g_.level.top + 7, "遊水池水位Over");
            if (static_cast<float>(m_.CaseQoMax.get(st_, p_, 1)) > qc) warning(g_.flow.top + 4, "調節後流量Over");
            if (m_.LatOutletPresent.get(st_, p_) == 1 && Above(m_.LatOutletQMax.get(st_, p_, 1), qc, m_.RoundFactor4))
                warning(g_.flow.top + 7, "遊水池放流量Over");
            return;
        }
        // a block of warnings a panel, a row a case, at the panel's top right where that is clear of
        // the curves, the reference lines and the labels placed before them
        const float h = layout_.label, x = g_.flow.right - kWarningLeftOfRightMm;
        std::vector<LabelLine> level, flow;
        for (int c = 1; c <= cases_; ++c) {
            if (!listed(c)) continue;
            const std::string lead = single(c) ? std::string() : "Case(" + std::to_string(c) + ")";
            // the peak table's level mark: over the HWL as printed, or full at it
            const std::string& mark = m_.SectionHOverMark.get(st_, p_, c);
            if (g_.level.drawn && (mark == kOverMark || mark == kFullMark)) {
                const float y = g_.level.top + 4 + static_cast<float>(level.size()) * h;
                level.push_back({.x = x, .y = y, .text = lead + (mark == kOverMark ? kHwlOver : kHwlFull), .height = h,
                                 .colour = kWarningColour});
            }
            if (qc != kNoAllowableLimit && Above(m_.CaseQoMax.get(st_, p_, c), qc, m_.RoundFactor4)) {
                const float y = g_.flow.top + 4 + static_cast<float>(flow.size()) * h;
                flow.push_back({.x = x, .y = y, .text = lead + "放流量Over", .height = h, .colour = kWarningColour});
            }
        }
        drawBlock(level, g_.level, h);
        drawBlock(flow, g_.flow, h);
    }

    // The colour of case c's outflow curve, which its Qomax label takes.
    int outflowColour(int c) const { return OutflowCasePen(m_, c, DrawnCurveCases(m_, st_, p_).size() == 1).colour; }
    // The colour of case c's pond level curve, which its Hmax label takes.
    int levelColour(int c) const { return LevelCasePen(m_, c, oneLevel()).colour; }
    // Whether the level panel has one level curve: one case drawn, or a two-tank pond, whose level
    // curve is its regulating pond's, routed once for every case.
    bool oneLevel() const
    {
        return DrawnCurveCases(m_, st_, p_).size() == 1 || m_.PondKind.get(st_, p_) == kPondKindTwoTank;
    }

    // --- legend of the curves (view 0; a lateral pond's is drawn over its curves): a row a curve,
    // the outflow a row for each drawn case in that case's pen; in the level panel, where it has
    // a level curve for each of two cases or more, a row for each case's level in its pen, and
    // where it draws the river level, a row for the pond's level and one for the river's. Drawn
    // after the curves, each block at the first place clear of their ink, of the reference lines
    // and of the texts placed before it.
    struct LegendRow {
        CurvePen pen;
        std::string name;
    };
    void legend()
    {
        levelLegend();
        static const char* const kNames[] = {"", "", "", "(流入量)Qi", "(流出量)Qo", "(浸透量)Qosin"};
        static constexpr int kPens[] = {0, 0, 0, 3, 4, 5};
        const int last = std::min<int>(m_.PrintLoopLimit, kCurveInfil);
        const std::vector<int> cases = DrawnCurveCases(m_, st_, p_);
        std::vector<LegendRow> rows;
        for (int curve = kCurveInflow; curve <= last; ++curve) {
            if (curve != kCurveOutflow || cases.size() <= 1) {
                rows.push_back({SeriesPen(m_, kPens[curve]), kNames[curve]});
                continue;
            }
            for (const int c : cases)
                rows.push_back({OutflowCasePen(m_, c, false), std::string(kNames[curve]) + "(" + std::to_string(c) + ")"});
        }
        legendBlock(g_.flow, rows);
    }

    void levelLegend()
    {
        if (!g_.level.drawn) return;
        const bool river = RiverLevelDrawn(m_, st_, p_);
        if (oneLevel() && !river) return;
        // the pond's level is named as against the river's where the river is drawn
        const std::string name = river ? "(池水位)H" : "(水位)H";
        std::vector<LegendRow> rows;
        if (oneLevel()) rows.push_back({LevelCasePen(m_, 1, true), name});
        else
            for (const int c : DrawnCurveCases(m_, st_, p_))
                rows.push_back({LevelCasePen(m_, c, false), name + "(" + std::to_string(c) + ")"});
        if (river) rows.push_back({RiverLevelPen(m_), "(河川水位)Hr"});
        legendBlock(g_.level, rows);
    }

    // Rows kLegendPitchMm apart, each a pen sample and the curve's name, first at the panel's top
    // 40 mm right of its left edge, else at the first free place along the panel's top (5 mm
    // steps rightwards, then leftwards) and then as much lower a row at a time.
    void legendBlock(const GraphPanel& panel, const std::vector<LegendRow>& rows)
    {
        if (rows.empty()) return;
        const float x0 = panel.left + kLegendRightOfLeftMm, y0 = panel.top;
        const auto rowBox = [&](float x, float y, const std::string& name) {
            return BoxUnion({.left = x, .top = y, .right = x + kLegendSampleMm, .bottom = y},
                            LabelBox(x + kLegendSampleMm + 1, y + kLegendTextDropMm, name, kSmallMm));
        };
        GraphBox own = rowBox(x0, y0, rows.front().name);
        for (std::size_t i = 0; i < rows.size(); ++i)
            own = BoxUnion(own, rowBox(x0, y0 + kLegendPitchMm * static_cast<float>(i), rows[i].name));
        const float width = own.right - own.left, height = own.bottom - own.top;
        std::vector<float> xs;
        for (float x = own.left; x + width <= panel.right; x += kLabelStepMm) xs.push_back(x);
        for (float x = own.left - kLabelStepMm; x >= panel.left + kValueRightOfLeftMm; x -= kLabelStepMm) xs.push_back(x);
        std::vector<GraphBox> places;
        for (float top = own.top; top + height <= panel.bottom; top += kLegendPitchMm)
            for (const float x : xs) {
                const GraphBox b{.left = x, .top = top, .right = x + width, .bottom = top + height};
                if (!TracesCross(referenceLines_, b)) places.push_back(b);
            }
        if (places.empty()) places.push_back(own);
        const GraphBox at = labels_.place(places);
        const float dx = at.left - own.left, dy = at.top - own.top;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const CurvePen& pn = rows[i].pen;
            const float x = x0 + dx, y = y0 + dy + kLegendPitchMm * static_cast<float>(i);
            pp_.prnLine({.x1 = x, .y1 = y, .x2 = x + kLegendSampleMm, .y2 = y, .width = pn.width, .style = pn.style,
                         .colour = pn.colour});
            text(x + kLegendSampleMm + 1, y + kLegendTextDropMm, rows[i].name, kSmallMm, pn.colour);
        }
    }

    // --- page end
    void pageEnd()
    {
        if (view_ == kCompactView) {
            pp_.prnPageNo(1);
            return;
        }
        const bool printedPond = m_.CurStage == m_.PrintStage && m_.CurPond == m_.PrintPond;
        if (m_.LastPrintItem == kItem && (m_.PrintPondSelect.get(st_, p_) != kYesCode || printedPond)) {
            pp_.prnPageNo(1);
        } else if (m_.PrinterOutputFlag == 1 && m_.PreviewKind != kPreviewFloodGraph) {
            pp_.breakPage();
        }
    }

    PagePrinter& pp_;
    Model& m_;
    int view_;
    HydrographPanels& g_;
    int st_, p_;
    bool lateral_;
    int cases_ = 0;  // N: the cases of the page
    Layout layout_{};
    float x0_ = 0, y0_ = 0;
    float drop_ = 0;  // how far the panels stand under their place, clear of the outlet legend
    float hwlY_ = 0;
    float valuesEnd_ = 0;  // right end (mm) of the Qomax texts
    float flowTop_ = 0;
    CurveTraces traces_;                 // the curves' ink, and the reference lines once drawn
    CurveTraces referenceLines_;         // the Qc and HWL lines
    GraphLabelPlacer labels_{traces_};   // the value labels' places
    std::vector<LabelLine>* collect_ = nullptr;  // where text() gathers a label block, when set
    int part_ = 0;                               // the part of the block text() gathers into
    bool splitByRow_ = false;                    // a block too large for its panel parted by rows
    float qcY_ = 0;
    std::string qcText_, hwlText_;  // the Qc and HWL labels, drawn after the curves
};

}  // namespace

void PrintRainLevelFlowGraph(PagePrinter& pp, int view, HydrographPanels& panels)
{
    RainLevelFlowGraph(pp, view, panels).draw();
}

void PrintRainLevelFlowGraph(PagePrinter& pp, int view)
{
    HydrographPanels panels;
    PrintRainLevelFlowGraph(pp, view, panels);
}

}  // namespace kelvo::report
