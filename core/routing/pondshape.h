// The text of the lowest orifice or of the volume change rate that the result frame shows for a
// pond under automatic calculation.
#pragma once

#include <string>

#include "core/model/model.h"

namespace kelvo {

// The fixed texts of the captions (the numbers between them are formatted with kShapeNumberMask, the rate
// with kVolumeRateMask).
inline const std::string kShapeSquare = "□";            // before the width of a rectangular opening
inline const std::string kShapeTimes = "×";             // between width and height
inline const std::string kShapeMetre = "(m)";           // after the last dimension
inline const std::string kShapeCircle = "φ";            // before the diameter of a circular opening
inline const std::string kShapeSquareOpen = "(m)(";     // after the diameter, before the equal square
inline const std::string kShapeSquareClose = ")";       // after the equal square
inline const std::string kVolumeRateHead = "水面積容量増減率=";
inline const std::string kVolumeRateTail = "%";
inline constexpr const char* kShapeNumberMask = "0.000";
inline constexpr const char* kVolumeRateMask = "##0.00";

// PondShapeText: the caption of the result frame's notice label for the current pond
// (CurStage, CurPond) by its AutoCalcMode.
//   modes 2 and 4: the lowest opening, slot 1 of the inflow tank's calculation copy (TankCalc...,
//     case 1) for a two-tank pond, else slot 1 of case 1 of the routing copy (OutletRt...):
//       kind 1: "□" BL "×" DL "(m)";
//       kind 2 routed as a circle (CircularOrificeCalc 2): "φ" D "(m)";
//       kind 2 routed as the square of equal area (CircularOrificeCalc 1): "φ" D "(m)(" BL "×" DL ")";
//       any other kind (or another CircularOrificeCalc): the empty caption.
//     Dimensions in m with "0.000".
//   mode 3: "水面積容量増減率=" AutoVolumeRate ("##0.00") "%".
// Returns false, leaving `caption` as it is, for any other mode or when no pond is current.
bool PondShapeText(const Model& m, std::string& caption);

}  // namespace kelvo
