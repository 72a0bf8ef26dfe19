// The water level - volume graph of a pond (see hvgraph.h).
#include "report/pages/graphs/hvgraph.h"

#include <algorithm>
#include <string>

#include "core/format/circlednumeral.h"
#include "core/format/formatr.h"
#include "core/format/pens.h"
#include "core/model/model.h"
#include "core/vb/cp932.h"
#include "core/vb/vbmath.h"
#include "report/print/graphaxes.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"

namespace kelvo::report {

namespace {

constexpr int kItemHvGraph = 8;  // the graph's item of the main report and its section in the page list

// Frame and texts by mode (mm): width, height, text height, origin, offset of the level caption.
struct Layout {
    float width, height, textMm, x0, y0, captionOffset;
};
constexpr float kPageWidthPortraitMm = 150, kPageWidthLandscapeMm = 235;
constexpr float kPageHeightPortraitMm = 115, kPageHeightLandscapeMm = 90;
constexpr float kPageTextMm = 3.0f;
constexpr float kPageOriginRightMm = 10, kPageOriginDownMm = 25;  // from the printable area's corner
constexpr float kPageCaptionOffsetMm = 50;
// The compact view's frame stands 20 mm from the paper's left edge (not 15), so that its 8 mm level
// caption, 15 mm left of the frame, keeps 5 mm of paper before it instead of touching the edge.
constexpr Layout kCompact{180, 50, 8.0f, 20, 20, 10};

constexpr float kTitleMm = 5.0f;
constexpr float kTitleLeftMm = 10, kTitleUpMm = 25;          // from the origin
constexpr float kLevelCaptionLeftMm = 15;                     // the compact view's, from the origin
constexpr float kLevelCaptionPitchMm = 10;                    // 水, 位, (m) one below the other
constexpr float kLevelUnitSmallerMm = 0.5f;                   // "(m)" is this much lower than the captions
// Below the frame, the compact view's and (clear of the axes' 3 mm labels written downwards, which
// reach 7.8 mm below their axis line) the page's.
struct BelowFrame {
    float volumeCaptionTwoAxes, volumeCaptionOneAxis, areaCaption, secondAxis;
};
constexpr BelowFrame kCompactBelow{23.5f, 9.0f, 11.0f, 13.0f};
constexpr BelowFrame kPageBelow{25.0f, 11.0f, 12.0f, 14.0f};
// Those places keep clear of labels of up to 4 characters; each character more of an axis's widest
// label moves what stands under that axis down by a half-width character of the 3 mm labels.
constexpr int kLabelBytesBelowFrame = 4;
constexpr float kLabelByteMm = 1.5f;
constexpr float kLegendNearMm = 1.0f, kLegendFarMm = 7.0f;    // legend line, left of the caption
constexpr float kLegendRiseMm = 1.5f;                         // above the caption's base line
constexpr float kAxisLineMm = 0.5f;                           // the frame's axis lines
constexpr float kAreaCurveWidths = 2.0f;                      // the area curve: this many thin widths
constexpr int kVolumePen = 1, kAreaPen = 4;                   // graph pens of the two curves
// A two-tank pond: the inflow tank's curves beside the regulating pond's, in the same pens but
// another line style, each volume curve named at its top end and the styles named under the frame.
constexpr float kCurveNameGapMm = 1.0f;                       // the name left of and above the end
constexpr const char* kPondName = "調節池";
constexpr const char* kTankName = "流入槽";

// The data table of the graph page, in 3 mm characters (7.5 points at the smallest printer font).
// On the graph's page it stands clear of the graph: on portrait paper under the axis captions, its
// blocks from the frame's left edge as far as the page is wide; on landscape paper, whose height
// leaves no room under the graph, one block beside the frame, which is narrowed by the block's
// room. Blocks beyond those go to further pages, from the lead below the top margin.
constexpr int kTableRowsPerBlock = 15;
constexpr float kTableFontMm = 3.0f;
constexpr float kTableGapMm = 3.0f;
constexpr float kTableLeadMm = 25.0f;  // first block right of the left margin on a further page
constexpr float kTableDownMm = 5.0f;   // blocks below the top margin on a further page
constexpr float kTableBelowCaptionMm = 5.0f;  // portrait: the table's top under the lowest caption's base line
constexpr float kTableBesideMm = 8.0f;        // landscape: between the frame's right edge and the table
constexpr float kTableRoomLandscapeMm = 75.0f;  // landscape: what the frame gives up for the table and its gap
constexpr float kTableCaptionRiseMm = 0.5f;    // a two-tank pond's table caption: its base line above the table
constexpr const char* kLevelMask = "###0.000";
constexpr const char* kAreaMask = "#,###,##0.00";
constexpr const char* kVolumeMask = "#,###,###,##0.00";

constexpr const char* kTitle = "水位－容量グラフ ";
constexpr const char* kLateralTitle = "遊水池の水位－容量グラフ";
constexpr const char* kStageWord = "段目";

// Unit thresholds of the axis captions: G = Int(max / 1000 + 0.8).
constexpr double kPlainVolumeBelow = 1000;
constexpr double kThousandsUpTo = 500, kHundredThousandsUpTo = 50000;
constexpr double kThousand = 1000, kHundredThousand = 100000, kTenMillion = 10000000;

bool LateralTitle(const Model& m, int st, int p)
{
    const int16_t type = m.PondType.get(st, p);
    return (type == 11 || type == 12) && m.ProductMode == kProductLateral;
}

// The scale of one axis as GraphScaleStep left it: value and length of a division.
struct Scale {
    float tick = 0;    // value per division
    float length = 0;  // mm per division
};
Scale KeepScale(const Model& m) { return {m.AxisTickValue, m.ScaleDivisionLength}; }

class HvGraph {
public:
    HvGraph(PagePrinter& pp, int mode, int trial)
        : pp_(pp), m_(pp.model()), mode_(mode), trial_(trial), st_(m_.CurStage), p_(m_.CurPond),
          areas_(m_.HvInputMode.get(st_, p_) == kHvLevelArea), twoTank_(m_.PondKind.get(st_, p_) == kPondKindTwoTank)
    {
    }

    void draw()
    {
        layout();
        const bool page = mode_ == kHvGraphPage;
        if (page && (m_.CurStage == m_.StageCount || m_.PrintEveryStage == 1)) m_.SectionIndex = kItemHvGraph;
        rows_ = HvGraphRows(m_, st_, p_);
        tankRows_ = twoTank_ ? std::clamp<int>(m_.TankHvCount.get(st_, p_, 1), 0, kTankHvRows) : 0;
        maxima();
        if (page) title();
        captions();
        scaleAxes();
        axisCaptions();
        plot();
        axisLines();
        if (page && tableShown()) table();
        pageEnd();
    }

private:
    // Step 1: the frame of the mode.
    void layout()
    {
        if (mode_ == kHvGraphPage) {
            const bool landscape = m_.PaperOrientation == kPaperLandscape;
            const bool besideTable = landscape && tableShown();
            l_ = {landscape ? kPageWidthLandscapeMm - (besideTable ? kTableRoomLandscapeMm : 0) : kPageWidthPortraitMm,
                  landscape ? kPageHeightLandscapeMm : kPageHeightPortraitMm,
                  kPageTextMm,
                  m_.PrintLeftMm + kPageOriginRightMm,
                  m_.PrintTopMm + kPageOriginDownMm,
                  kPageCaptionOffsetMm};
        } else {
            l_ = kCompact;
        }
        m_.PrintLineNo = 0;
        m_.PrintPosX = l_.width;
        m_.PrintPosY = l_.height;
        left_ = l_.x0;
        top_ = l_.y0;
        right_ = l_.x0 + l_.width;
        bottom_ = l_.y0 + l_.height;
    }

    // Step 4: Vmax and Amax. The compact view of a pond under the minimum-volume search enlarges
    // them and keeps those of the first trial for the later ones; the report page never enlarges.
    void maxima()
    {
        const bool search = m_.AutoCalcMode.get(st_, p_) == kAutoCalcMinVolume;
        const bool compact = mode_ == kHvGraphCompact;
        if (compact && search && trial_ >= 2) {
            max_ = {m_.HvGraphKeptVmax, m_.HvGraphKeptAmax};
            return;
        }
        const double factor =
            compact && search && m_.NavBackFlag == 0 ? 1.0 + static_cast<double>(m_.GraphAxisExtendPct) / 100.0 : 1.0;
        max_ = {};
        if (rows_ >= 1) max_.volume = factor * m_.HvPitchV.get(st_, p_, rows_);
        for (int i = 1; i <= rows_; ++i) max_.area = std::max(max_.area, factor * m_.HvPitchA.get(st_, p_, i));
        // the inflow tank's table shares the axes
        for (int i = 1; i <= tankRows_; ++i) {
            max_.volume = std::max(max_.volume, factor * tankV(i));
            max_.area = std::max(max_.area, factor * tankA(i));
        }
        if (compact && search && trial_ == 1) {
            m_.HvGraphKeptVmax = max_.volume;
            m_.HvGraphKeptAmax = max_.area;
        }
    }

    // Step 5.
    void title()
    {
        std::string t;
        if (LateralTitle(m_, st_, p_))
            t = kLateralTitle;
        else
            t = kTitle + std::to_string(st_) + kStageWord + CircledNumeral(p_) + "(" + m_.PondFileName.get(st_, p_) + ")";
        m_.PrintText = t;
        pp_.prnText({.x = l_.x0 - kTitleLeftMm, .y = l_.y0 - kTitleUpMm, .text = m_.PrintText, .height = kTitleMm});
    }

    // Steps 6 to 8: the level caption, the volume and area captions with their legend lines under
    // the frame.
    void captions()
    {
        if (mode_ == kHvGraphPage) {
            // over the level axis's top end, from the printable area's left edge (the axis's labels
            // leave no room for a caption column beside it)
            DrawAxisUnit(pp_, m_.PrintLeftMm, top_, "水位(m)");
        } else {
            const float x = l_.x0 - kLevelCaptionLeftMm;
            const float y = l_.y0 + l_.captionOffset;
            pp_.prnText({.x = x, .y = y, .text = "水", .height = l_.textMm});
            pp_.prnText({.x = x, .y = y + kLevelCaptionPitchMm, .text = "位", .height = l_.textMm});
            pp_.prnText({.x = x, .y = y + 2 * kLevelCaptionPitchMm, .text = "(m)", .height = l_.textMm - kLevelUnitSmallerMm});
        }

        volumeUnit_ = HvVolumeUnit(max_.volume);
        if (areas_) areaUnit_ = HvAreaUnit(max_.area);
    }

    // The volume and area captions with their legend lines under the frame, once the axes' labels
    // are known.
    void axisCaptions()
    {
        const float centre = left_ + l_.width / 2;
        caption(volumeUnit_.caption, centre, bottom_ + volumeCaptionMm(),
                kVolumePen, m_.PenWidth(kVolumePen));
        if (areas_)
            caption(areaUnit_.caption, centre, bottom_ + below().areaCaption + areaLabelsMm_, kAreaPen,
                    kAreaCurveWidths * m_.ThinLineWidth);
    }

    // How far the labels of the axis just drawn reach beyond those the places under the frame were made for.
    float longerLabelsMm() const
    {
        if (mode_ != kHvGraphPage) return 0;  // the compact view's axes have no labels
        const int bytes = HorizontalAxisLabelBytes(m_, left_, left_ + m_.AxisLength, m_.ScaleDivisionLength);
        return static_cast<float>(std::max(bytes - kLabelBytesBelowFrame, 0)) * kLabelByteMm;
    }

    // A caption centred by half its byte width taken as millimetres, with the legend line of pen
    // `pen` in `width` before it.
    void caption(const std::string& text, float centre, float y, int pen, float width)
    {
        const float x = centre - static_cast<float>(AnsiLenB(text)) / 2;
        m_.PrintText = text;
        pp_.prnUnitText({.x = x, .y = y, .text = m_.PrintText, .height = l_.textMm,
                         .colour = static_cast<int>(m_.PenColor(pen))});
        pp_.prnLine({.x1 = x - kLegendNearMm, .y1 = y - kLegendRiseMm, .x2 = x - kLegendFarMm, .y2 = y - kLegendRiseMm,
                     .width = width, .style = m_.PenStyle(pen), .colour = static_cast<int>(m_.PenColor(pen))});
    }

    // Steps 9 and 10: the level axis, then the area and the volume axes, each scale kept before the
    // next axis is scaled; ticks and labels on the report page only.
    void scaleAxes()
    {
        const bool page = mode_ == kHvGraphPage;
        double foot = rows_ >= 1 ? m_.HvPitchH.get(st_, p_, 1) : 0.0;
        double top = rows_ >= 1 ? m_.HvPitchH.get(st_, p_, rows_) : foot;
        if (tankRows_ >= 1) {
            foot = rows_ >= 1 ? std::min(foot, tankH(1)) : tankH(1);
            top = std::max(rows_ >= 1 ? top : foot, tankH(tankRows_));
        }
        m_.AxisStart = static_cast<int16_t>(Int(foot));
        m_.AxisKind = kAxisHvLevel;
        m_.AxisDataRange = top - m_.AxisStart;
        GraphScaleStep(m_, m_.PrintPosY);
        level_ = KeepScale(m_);
        if (page)
            DrawVerticalAxis(pp_, "L", bottom_, bottom_ - m_.ScaleDivisionLength * m_.AxisDivisions,
                             -m_.ScaleDivisionLength, left_);

        float y = bottom_;
        if (areas_) {
            area_ = horizontalAxis(max_.area / areaUnit_.unit, y);
            areaLabelsMm_ = longerLabelsMm();
            y += secondAxisMm();
        }
        volume_ = horizontalAxis(max_.volume / volumeUnit_.unit, y);
        volumeLabelsMm_ = longerLabelsMm();
    }

    Scale horizontalAxis(double range, float y)
    {
        m_.AxisKind = kAxisHorizontal;
        m_.AxisDataRange = range;
        GraphScaleStep(m_, m_.PrintPosX);
        const Scale s = KeepScale(m_);
        if (mode_ == kHvGraphPage)
            DrawHorizontalAxis(pp_, "D", y, left_, left_ + m_.AxisLength, m_.ScaleDivisionLength, 1);
        return s;
    }

    // Step 11 (PlotHVCurve): the area curve, then the volume curve, one segment a pair of rows; a
    // two-tank pond's inflow tank then the same in the other style, both volume curves named.
    void plot()
    {
        const auto pondH = [&](int i) { return m_.HvPitchH.get(st_, p_, i); };
        const int pondStyle = m_.PenStyle(kVolumePen);
        if (areas_)
            curve(rows_, pondH, [&](int i) { return m_.HvPitchA.get(st_, p_, i); }, areaUnit_.unit, area_, kAreaPen,
                  m_.PenStyle(kAreaPen), kAreaCurveWidths * m_.ThinLineWidth);
        const End pondEnd = curve(rows_, pondH, [&](int i) { return m_.HvPitchV.get(st_, p_, i); }, volumeUnit_.unit,
                                  volume_, kVolumePen, pondStyle, m_.PenWidth(kVolumePen));
        if (!twoTank_) return;
        const auto h = [&](int i) { return tankH(i); };
        if (areas_)
            curve(tankRows_, h, [&](int i) { return tankA(i); }, areaUnit_.unit, area_, kAreaPen,
                  TankStyle(m_.PenStyle(kAreaPen)), kAreaCurveWidths * m_.ThinLineWidth);
        const End tankEnd = curve(tankRows_, h, [&](int i) { return tankV(i); }, volumeUnit_.unit, volume_, kVolumePen,
                                  TankStyle(pondStyle), m_.PenWidth(kVolumePen));
        curveName(pondEnd, kPondName);
        curveName(tankEnd, kTankName);
        // the line styles named at the right end of the lowest caption's line
        const std::string key = StyleName(pondStyle) + ":" + kPondName + "  " + StyleName(TankStyle(pondStyle)) + ":" +
                                kTankName;
        const float y = bottom_ + volumeCaptionMm();
        m_.PrintText = key;
        pp_.prnText({.x = right_ - textWidth(key), .y = y, .text = m_.PrintText, .height = nameMm()});
    }

    // Where a curve ends (mm), or nothing for a curve of no segment.
    struct End {
        bool drawn = false;
        float x = 0, y = 0;
    };

    // Rows 1..rows, row i at level h(i): x = left + (value / unit) / T x d and y = bottom -
    // (H - AxisStart) / T x d; a zero unit or division leaves the coordinate where the previous row
    // put it.
    template <class Level, class Value>
    End curve(int rows, Level h, Value value, double unit, Scale s, int pen, int style, float width)
    {
        float px = left_, py = bottom_;
        for (int i = 1; i <= rows; ++i) {
            float x = px, y = py;
            if (unit != 0 && s.tick != 0)
                x = left_ + static_cast<float>(value(i) / unit / s.tick * s.length);
            if (level_.tick != 0)
                y = bottom_ - static_cast<float>((h(i) - m_.AxisStart) / level_.tick * level_.length);
            if (i > 1)
                pp_.prnLine({.x1 = px, .y1 = py, .x2 = x, .y2 = y, .width = width, .style = style,
                             .colour = static_cast<int>(m_.PenColor(pen))});
            px = x;
            py = y;
        }
        return {rows > 1, px, py};
    }

    // The name of a tank at the top end of its volume curve: left of the end and just above it,
    // inside the frame.
    void curveName(const End& end, const char* name)
    {
        if (!end.drawn) return;
        const float x = std::max(left_ + kCurveNameGapMm, end.x - kCurveNameGapMm - textWidth(name));
        const float y = std::max(top_ + nameMm(), end.y - kCurveNameGapMm);
        m_.PrintText = name;
        pp_.prnText({.x = x, .y = y, .text = m_.PrintText, .height = nameMm()});
    }

    float nameMm() const { return kPageTextMm; }
    // Width (mm) of a text in the names' height: half-width characters half as wide as high.
    float textWidth(const std::string& t) const { return static_cast<float>(AnsiLenB(t)) * nameMm() / 2; }

    // The inflow tank's entered table (case 1), row i.
    double tankH(int i) const { return m_.TankHvH.get(st_, p_, i, 1); }
    double tankA(int i) const { return m_.TankHvA.get(st_, p_, i, 1); }
    double tankV(int i) const { return m_.TankHvV.get(st_, p_, i, 1); }

    // The inflow tank's line style beside the pond's: dashed beside any other, solid beside dashed.
    static int TankStyle(int pondStyle) { return pondStyle == kPenDash ? kPenSolid : kPenDash; }
    static std::string StyleName(int style)
    {
        switch (style) {
        case kPenSolid: return "実線";
        case kPenDash: return "破線";
        case kPenDot: return "点線";
        case kPenDashDot: return "一点鎖線";
        default: return "二点鎖線";
        }
    }

    // Step 12: the left and bottom edges, and the second axis line under a table with areas.
    void axisLines()
    {
        pp_.prnLine({.x1 = left_, .y1 = top_, .x2 = left_, .y2 = bottom_, .width = kAxisLineMm});
        pp_.prnLine({.x1 = left_, .y1 = bottom_, .x2 = right_, .y2 = bottom_, .width = kAxisLineMm});
        if (areas_)
            pp_.prnLine({.x1 = left_, .y1 = bottom_ + secondAxisMm(), .x2 = right_, .y2 = bottom_ + secondAxisMm(),
                         .width = kAxisLineMm});
    }

    const BelowFrame& below() const { return mode_ == kHvGraphPage ? kPageBelow : kCompactBelow; }
    float secondAxisMm() const { return below().secondAxis + areaLabelsMm_; }
    float volumeCaptionMm() const
    {
        return (areas_ ? below().volumeCaptionTwoAxes + areaLabelsMm_ : below().volumeCaptionOneAxis) + volumeLabelsMm_;
    }

    bool tableShown() const { return m_.PrinterOutputFlag == 1 && m_.HVTableWithGraph == 1; }

    // Step 13: the rows 1..N in blocks of 15, on the graph's page where it leaves room (see
    // kTableFontMm), then side by side as far as the page is wide on further pages.
    void table()
    {
        const bool landscape = m_.PaperOrientation == kPaperLandscape;
        const float captionsBottom = bottom_ + volumeCaptionMm();
        float x0 = landscape ? right_ + kTableBesideMm : left_;
        float y0 = landscape ? top_ : captionsBottom + kTableBelowCaptionMm;
        bool graphPage = true;
        int block = 0;
        int across = 1;  // blocks side by side, from the width of the first
        ClearTableBuffer(m_);
        m_.TableFontSize = kTableFontMm;
        int rowCount = 0;  // data rows of the block being collected
        header();
        for (int i = 1; i <= rows_; ++i) {
            ++rowCount;
            const int r = rowCount + 1;
            int c = 1;
            m_.PageText(r, c++) = FormatR(m_.HvPitchH.get(st_, p_, i), kLevelMask);
            if (areas_) m_.PageText(r, c++) = FormatR(m_.HvPitchA.get(st_, p_, i), kAreaMask);
            m_.PageText(r, c) = FormatR(m_.HvPitchV.get(st_, p_, i), kVolumeMask);
            if (i != rows_ && rowCount < kTableRowsPerBlock) continue;

            ++block;
            if (block == 2) across = graphPage ? blocksBeside(x0) : BlocksAcross(m_, kTableGapMm);
            m_.TableRuleCount = 2;
            m_.TableRuleRows(1) = 1;
            m_.TableRuleRows(2) = rowCount;
            if (block > across) {
                block = 1;
                pp_.breakPage(0);
                if (graphPage) across = BlocksAcross(m_, kTableGapMm);
                graphPage = false;
                x0 = m_.PrintLeftMm;
                y0 = m_.PrintTopMm + kTableDownMm;
            }
            const float offset = BlockOffsetMm(m_, kTableGapMm, block - 1, graphPage ? 0 : kTableLeadMm);
            // beside a two-tank pond's two curves the table says whose rows it holds
            if (twoTank_ && graphPage && block == 1) {
                m_.PrintText = std::string("(") + kPondName + ")";
                pp_.prnText({.x = x0 + offset, .y = y0 - kTableCaptionRiseMm, .text = m_.PrintText, .height = kTableFontMm});
            }
            float height = kTableFontMm;
            PrintTableBuffer(pp_, x0 + offset, y0, 0, height, 0, kRowsFromHeight);
            rowCount = 0;
            if (block % across == 0 && block > 1) m_.PrintLineNo = 0;
            ClearTableBuffer(m_);
            header();
        }
    }

    // The blocks as wide as the one printed last that stand side by side from x0 on the graph's
    // page: one beside a landscape graph; under a portrait one as many as end within the print width.
    int blocksBeside(float x0) const
    {
        if (m_.PaperOrientation == kPaperLandscape) return 1;
        const float pitch = m_.TableRightMm - m_.TableLeftMm + kTableGapMm;
        const float room = m_.PrintLeftMm + m_.PrintWidthMm - x0 + kTableGapMm;
        if (pitch <= 0) return 1;
        return std::max(1, static_cast<int>(room / pitch));
    }

    void header()
    {
        int c = 1;
        m_.PageText(1, c++) = kHvTableLevelHeader;
        if (areas_) m_.PageText(1, c++) = kHvTableAreaHeader;
        m_.PageText(1, c) = kHvTableVolumeHeader;
    }

    // Step 14.
    void pageEnd()
    {
        if (mode_ == kHvGraphCompact || m_.PrinterOutputFlag != 1 || m_.PreviewKind == kPreviewLevelGraph) {
            pp_.prnPageNo(1);
            return;
        }
        pp_.endSection(pp_.endsReport(kItemHvGraph));
    }

    PagePrinter& pp_;
    Model& m_;
    int mode_, trial_;
    int st_, p_;
    bool areas_;
    bool twoTank_;
    int tankRows_ = 0;  // rows of a two-tank pond's inflow-tank table
    Layout l_{};
    float left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
    int rows_ = 0;
    HvGraphMaxima max_;
    AxisUnit volumeUnit_, areaUnit_;
    Scale level_, area_, volume_;
    float areaLabelsMm_ = 0, volumeLabelsMm_ = 0;  // longerLabelsMm of the area and the volume axes
};

AxisUnit UnitOf(double max, bool plainBelow, const char* plain, const char* thousands, const char* hundredThousands,
                const char* tenMillions)
{
    if (plainBelow && max < kPlainVolumeBelow) return {1, plain};
    const double g = Int(max / kThousand + 0.8);
    if (g <= kThousandsUpTo) return {kThousand, thousands};
    if (g <= kHundredThousandsUpTo) return {kHundredThousand, hundredThousands};
    return {kTenMillion, tenMillions};
}

}  // namespace

int HvGraphRows(const Model& m, int st, int p)
{
    const int count = m.LevelTableRowCount.get(st, p);
    const int used = m.HvUsedRowCount.get(st, p);
    const double top = used >= 1 ? m.HvUsedH.get(st, p, used) : 0.0;
    if (used >= 1)
        for (int i = 1; i <= count; ++i)
            if (m.HvPitchH.get(st, p, i) == top) return i;
    return count;
}

AxisUnit HvVolumeUnit(double vmax)
{
    return UnitOf(vmax, true, "容量 V(m3)", "容量 V(×1000 m3)", "容量 V(×100,000 m3)", "容量 V(×10,000,000 m3)");
}

AxisUnit HvAreaUnit(double amax)
{
    return UnitOf(amax, false, "", "面積 F(×1000 m2)", "面積 F(×100,000 m2)", " 面積 F(×10,000,000 m2)");
}

void PrintHVGraph(PagePrinter& pp, int mode, int trial) { HvGraph(pp, mode, trial).draw(); }

}  // namespace kelvo::report
