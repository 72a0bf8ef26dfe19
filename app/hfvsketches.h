// The sketches of the pond bottom on the level-area-volume screen: a cross-section of the pond
// with its ponded water over the sediment or reservoir volume, the pit and the orifice that drain
// it, and for a lateral-overflow pond the channel beside it. Drawn on the drawing interface of
// screen pictures; standard library only.
#pragma once

#include "report/canvas/drawsurface.h"

namespace kelvo::gui {

// Texts of the sketches.
inline constexpr const char* kSketchPit = "桝";
inline constexpr const char* kSketchOrifice = "ｵﾘﾌｨｽ";
inline constexpr const char* kSketchSediment = "堆砂･溜池";
inline constexpr const char* kSketchPonded = "湛水";
inline constexpr const char* kSketchChannel = "河道";
inline constexpr const char* kSketchLateralPond = "遊水池";
inline constexpr const char* kSketchOutflowArrow = "←";

// Which sketch: a pond of the first product mode (Frame6), a lateral-overflow pond whose channel
// water level counts (Frame5: the channel drawn with water in it), or one whose level does not
// (Frame10: the channel dry).
enum class PondSketch { Pond, LateralRiverLevel, Lateral };

// Draws `kind` filling a picture `widthTwips` × `heightTwips` (twips from its top left corner).
// `outlets` false (a lateral pond without outlets) leaves out the pit, the orifice and the
// outflow arrow. Outlines black, the ponded water light cyan, the sediment brown; texts in the
// screen's gothic at 9 points, each inside the picture.
void DrawPondBottomSketch(report::DrawSurface& s, PondSketch kind, bool outlets, double widthTwips, double heightTwips);

}  // namespace kelvo::gui
