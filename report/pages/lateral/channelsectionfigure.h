// The cross-section figure of a river or channel section on a report page: a single section (a
// trapezoid), a compound one (a low-water channel between two floodplains and two levees) or one
// given by measured points, drawn to scale with its dimension lines, the bed level, the bed slope
// and the roughness. The figure takes the section as a plain description, so the main report's
// river section, the lateral-overflow channel sections and the non-uniform flow case all feed the
// one drawing.
//
// Figures usually stand in pairs at one common scale: the first call computes the scale from its
// section and the partner's top width (keepScale false), the second draws at that scale
// (keepScale true) from an x derived from the first's returned x or from SectionFigureNextX. The
// scale and the next x live in the model's print values (SectionFigureScale, SectionFigureNextX).
#pragma once

#include <utility>
#include <vector>

namespace kelvo {
struct Model;
}

namespace kelvo::report {

class PagePrinter;

// Section form codes.
inline constexpr int kSectionSingle = 1;       // 単断面
inline constexpr int kSectionCompound = 2;     // 複断面
inline constexpr int kSectionCoordinates = 3;  // 座標入力

// Figure widths (mm): the top widths of a single or compound pair fill W, the bed segment of a
// coordinate section is drawn Wc wide.
inline constexpr float kSectionFigureWidthPortraitMm = 80.0f;
inline constexpr float kSectionFigureWidthLandscapeMm = 100.0f;
inline constexpr float kCoordinateBedWidthPortraitMm = 15.0f;
inline constexpr float kCoordinateBedWidthLandscapeMm = 20.0f;

// One section to draw. Dimensions in m, slopes as ratios 1:n (horizontal per vertical).
struct ChannelSectionOutline {
    int shape = 0;          // kSectionSingle, kSectionCompound or kSectionCoordinates; any other draws nothing
    float B = 0;            // bed width
    float HL = 0, HR = 0;   // heights of the low-water banks above the bed (floodplain levels of a compound section)
    float DL = 0, DR = 0;   // side slopes 1:DL, 1:DR of the low-water channel
    float BL = 0, BR = 0;   // floodplain widths (compound)
    float HUL = 0, HUR = 0; // levee heights above the floodplains (compound)
    float UL = 0, UR = 0;   // levee slopes 1:UL, 1:UR (compound)
    std::vector<std::pair<float, float>> points;  // (X, Y) in m, in their stored order (coordinates)
    float bedLevel = 0;     // the level labelled "河床敷高=" (m); a coordinate section labels its lowest Y
    bool showSlope = true;  // whether the "河床勾配 1/" line is printed
    float slope = 0;        // bed slope as the denominator r of 1/r
    float roughness = 0;    // roughness coefficient
};

// Top width T (m) of a single (HL·DL + B + HR·DR) or compound section (HUL·UL + BL + HL·DL + B +
// HR·DR + BR + HUR·UR); 0 for any other form.
float SectionTopWidth(const ChannelSectionOutline& s);

// Where a figure ended: x the right end of the drawing, y just below the figure (mm), and
// labelsRight the right end of its texts (the bed texts may stand right of the drawing's end; a
// figure drawn beside it keeps its own labels clear of them by starting right of this).
struct SectionFigureEnd {
    float x = 0, y = 0;
    float labelsRight = 0;
};

// The gap (mm) between a figure's end and the partner drawn beside it (NextSectionFigureX).
inline constexpr float kSectionFigurePairGapMm = 25.0f;

// How far (mm) a figure's dimension labels reach left of the x it is drawn at.
inline constexpr float kSectionFigureLabelsLeftMm = 3.5f;

// The x (mm) of a figure drawn `gapMm` right of `first`, moved further right when the first
// figure's texts reach past its drawing, so that no label of one stands on the other's.
inline float NextSectionFigureX(const SectionFigureEnd& first, float gapMm)
{
    constexpr float kLabelGapMm = 2.0f;
    const float clear = first.labelsRight + kLabelGapMm + kSectionFigureLabelsLeftMm;
    return first.x + gapMm > clear ? first.x + gapMm : clear;
}

// Draws `section` with its left edge at x (mm) and its top reference at y (the highest bank top
// lies 5 mm below it, the highest levee crown 8 mm, leaving a label room above it). `partnerTopWidth` (m) is the top width of the section drawn
// beside it at the same scale (0 when the figure stands alone); keepScale false computes
// SectionFigureScale from both top widths (W / (T1 + T2), less when the pair's texts would pass the
// printable area's right edge with the partner drawn at NextSectionFigureX(.., kSectionFigurePairGapMm))
// or, for a coordinate section, from its bed segment, true draws at the scale the previous figure
// left. Texts are 3.0 mm high at any scale, below the top reference, each clear of the figure's lines and of the other texts
// (a slope label beside its bank inside the channel; a vertical wall, 1:0, has none). Sets
// SectionFigureNextX (E.x + 40, or x_N + 10 for a coordinate section); a coordinate section also
// advances PrintLineNo by 2.
//
// Nothing is drawn off the printable area: when the figure at that scale would pass the right edge
// or the bottom of the printable area, this figure is drawn at the largest scale that keeps it
// inside (the stored scale stays as computed, so a partner is not made smaller by it). A form
// other than 1..3, or a coordinate section of fewer than two points, draws nothing and returns
// (x, y) unchanged, leaving the scale and the next x as they were.
//
// rightMm (a coordinate section): the right end its drawing and texts keep left of, the printable
// area's right edge when 0 (a pair's first figure leaves its partner the room CoordinateSectionPair
// finds).
SectionFigureEnd DrawChannelSection(PagePrinter& pp, const ChannelSectionOutline& section, float partnerTopWidth,
                                    float x, float y, bool keepScale, float rightMm = 0);

// Two coordinate sections side by side: their one scale, and the right end (mm) the first keeps
// left of so that its bed texts and the second's stand equally far right of their bed segments.
struct CoordinatePairLayout {
    float scale = 0;
    float firstRightMm = 0;
};

// The layout of coordinate section `first` drawn at x and `second` beside it at
// NextSectionFigureX(.., kSectionFigurePairGapMm) of the first's end, both inside the printable
// area: the first's bed scale, the bed texts 30 mm right of the bed segments
// where the pair fits so; else the texts nearer (as near as just past the bed ticks); else the
// largest scale at which the pair fits with the texts there. Set the scale as SectionFigureScale
// and draw the first with keepScale true and rightMm firstRightMm, the second with keepScale true.
// Either section not of coordinates: the stored scale and the printable area's right edge.
CoordinatePairLayout CoordinateSectionPair(PagePrinter& pp, const ChannelSectionOutline& first,
                                           const ChannelSectionOutline& second, float x);

// The one scale at which `first`, drawn at (x, y), and `second`, drawn beside it at
// NextSectionFigureX(.., kSectionFigurePairGapMm) of the first's end, both fit the printable area
// (each of single or compound form): the pair's common scale of DrawChannelSection, lowered as far
// as the lower of the two figures needs. Set it as SectionFigureScale and draw both with keepScale
// true, and the pair stands at one scale. For any other form the stored scale.
float SectionPairScale(PagePrinter& pp, const ChannelSectionOutline& first, const ChannelSectionOutline& second,
                       float x, float y);

// Channel section `section` (1-based; a Single rounded half to even) of weir 1 of pond (st, p), as
// the channel-section tables hold it: form, dimensions, points, bed slope and roughness. The bed
// level is that of the lateral-overflow reach when the pond is a lateral-overflow pond (PondType
// 11 or 12, ProductMode 1): the bed of calculation point 1 for section 1, else of the last
// calculation point; for any other pond RiverBedLevel.
ChannelSectionOutline ChannelSectionFromTables(const Model& m, int st, int p, float section);

// Calculation point `point` (1-based) of weir 1 of pond (st, p)'s lateral-overflow reach, as the
// channel conditions table lists it: the calculation section's form, dimensions, bed slope and
// roughness, its coordinate points, and the point's bed level.
ChannelSectionOutline ReachSectionOutline(const Model& m, int st, int p, int point);

// Whether pond (st, p) draws its channel sections as a lateral-overflow pond: PondType 11 or 12
// with ProductMode 1 (then the partner section's top width counts toward the common scale).
bool LateralSectionPond(const Model& m, int st, int p);

// The figure of the current pond's channel section, as the report pages call it. source 1: the
// partner for the common scale is section 1; source 2: the last channel section
// (ChannelSectionCount). The partner counts only on a lateral-overflow pond. Returns where the
// figure ended.
SectionFigureEnd DrawPondChannelSection(PagePrinter& pp, int source, float section, float x, float y, bool keepScale);

// The main report's call (PageProcedures::DrawChannelSection): mode 1 is source 1; `figures` (the
// number the report draws) does not change the drawing; reuse 1 keeps the previous figure's scale.
// Returns SectionFigureNextX.
float DrawChannelSectionForReport(PagePrinter& pp, int mode, int section, float x, float y, int figures, int reuse);

// The main report's first figure of a row of two (PageProcedures::DrawFirstChannelSectionOfPair):
// the current pond's section and that of pond (partnerStage, partnerPond), both of coordinates,
// are laid out by CoordinateSectionPair (the pair's scale set as SectionFigureScale, the first
// drawn left of the right end it finds) and the returned x is where the second stands,
// NextSectionFigureX(.., kSectionFigurePairGapMm) of the first's end; else as
// DrawChannelSectionForReport.
float DrawFirstChannelSectionOfPairForReport(PagePrinter& pp, int mode, int section, float x, float y, int figures,
                                             int reuse, int partnerStage, int partnerPond);

}  // namespace kelvo::report
