// The drawing of a channel section given by coordinates, as the channel-conditions screen shows it
// in its drawing box: the points joined in order by straight lines, each axis scaled on its own so
// that the figure fills the box.
#pragma once

#include <span>
#include <vector>
#include <utility>

#include "report/canvas/drawsurface.h"

namespace kelvo::report {

// Margins (twips) the figure keeps inside the box: left, top and bottom 50, right 150.
inline constexpr double kSectionMarginTw = 50.0;
inline constexpr double kSectionWidthSpareTw = 200.0;   // left and right margins together
inline constexpr double kSectionHeightSpareTw = 100.0;  // top and bottom margins together
// Pen width (twips) of the outline.
inline constexpr double kSectionPenTw = 2.0 * 15.0;

// Where the points land: x = (X − minX)·sx + 50, y = H − 50 − (Y − minY)·sy, with
// sx = (W − 200)/(maxX − minX) and sy = (H − 100)/(maxY − minY) twips a metre; maxX and maxY start
// at 0 and minX and minY at the first point, so a figure of negative X only leaves room up to 0.
// `points` are (X, Y) in m (Y an elevation), `widthTw` × `heightTw` the box. Empty when there are
// fewer than two points or the points span no width or no height (nothing to scale).
std::vector<std::pair<double, double>> CoordinateSectionPlaces(std::span<const std::pair<float, float>> points,
                                                               double widthTw, double heightTw);

// Draws the section on `s` (black, the outline open from the first point to the last). Returns
// whether anything was drawn (see CoordinateSectionPlaces).
bool DrawCoordinateSection(DrawSurface& s, std::span<const std::pair<float, float>> points, double widthTw,
                           double heightTw);

}  // namespace kelvo::report

namespace kelvo::report {

// The plan of the channel and the pond ("河道・遊水池平面") beside the section table: the channel with
// its flow, the side weir on the bank between its downstream end (red) and upstream end (blue),
// the pond behind it, and the sections No1 and Non: under the constant rate No1 stands at the
// weir's downstream end, under the irregular change below it. `widthTw` × `heightTw` the box.
void DrawChannelPlanSketch(DrawSurface& s, bool constantRate, double widthTw, double heightTw);

}  // namespace kelvo::report

namespace kelvo::report {

// The figure of a single section ("単断面": bottom width B, bank heights HL and HR, side slopes
// 1:DL and 1:DR) or of a compound one ("複断面": with the berms BL and BR, the upper slopes 1:UL
// and 1:UR and the upper heights HUL and HUR), labelled with the names of the panel's fields.
void DrawSectionShapeSketch(DrawSurface& s, bool compound, double widthTw, double heightTw);

}  // namespace kelvo::report

namespace kelvo::report {

// The start section of the channel calculation ("計算開始河道断面") with the points of its level-
// discharge table: NoD1 at the bed, NoD2, NoD3 above it, NoDn at the bank top, and the HWL.
void DrawStartSectionSketch(DrawSurface& s, double widthTw, double heightTw);

}  // namespace kelvo::report
