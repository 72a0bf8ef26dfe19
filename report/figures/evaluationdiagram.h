// The runoff-control evaluation model of the current pond as the general basin screen shows it in
// its picture box: a small schematic of the basin, the facility marks its facility class implies
// and the flow lines down to the outflow; structure only, no values and no title. Drawn on the
// drawing interface of screen pictures; standard library only.
#pragma once

#include <cstdint>

#include "report/canvas/drawsurface.h"

namespace kelvo::gui {

// Texts of the boxes of the schematic.
inline constexpr const char* kDiagramBasin = "流域";
inline constexpr const char* kDiagramWholeBasin = "全流出域";
inline constexpr const char* kDiagramInfilZone = "浸透処理区域";
inline constexpr const char* kDiagramDirectZone = "直接流出域";
inline constexpr const char* kDiagramInfilFacility = "浸透施設";
inline constexpr const char* kDiagramInfilPond = "浸透型施設";
inline constexpr const char* kDiagramStorage = "貯留施設";
inline constexpr const char* kDiagramOutflow = "放流";

// Draws the schematic of facility class `facilityClass` (NodeClass: 1 infiltration-type facility,
// 2 storage, 3 storage with infiltration facilities in the basin, 5 no facility; any other class
// is drawn as 2) filling a picture `widthTwips` × `heightTwips` (twips from its top left corner).
// Boxes are outlined black with their texts centred; flow lines are black with an arrow head at
// the box they run into, the outflow leaves at the right edge; infiltration is marked by short
// blue arrows down out of the box that infiltrates.
void DrawEvaluationModel(report::DrawSurface& s, int16_t facilityClass, double widthTwips, double heightTwips);

}  // namespace kelvo::gui
