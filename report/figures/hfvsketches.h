// The sketches of the pond bottom on the level-area-volume screen: a cross-section of the pond
// with its ponded water over the sediment or reservoir volume, the pit and the orifice that drain
// it, and for a lateral-overflow pond the channel beside it. Drawn on the drawing interface of
// screen pictures; standard library only.
//
// The lateral sketches' orifice pipe and the captions of their pit and orifice are controls of
// the screen laid on the picture (the screen hides them for a lateral pond without outlets); the
// drawing leaves them out and LateralOutletParts tells where they stand.
#pragma once

#include "report/canvas/drawsurface.h"

namespace kelvo::report {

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

// Font size (points) of the sketches' texts.
inline constexpr double kSketchTextPoints = 9;

// Where the parts of a lateral sketch that are controls stand, in twips of a picture `width` ×
// `height`: the two lines of the orifice pipe from the pit to the channel (x1, y, x2, y) and the
// boxes of the captions "桝" above the pit and "ｵﾘﾌｨｽ" under it (left, top, width, height).
struct SketchLineTw {
    int x1, y1, x2, y2;
};
struct SketchBoxTw {
    int left, top, width, height;
};
struct LateralOutletPartsTw {
    SketchLineTw pipeTop, pipeBottom;
    SketchBoxTw pitCaption, orificeCaption;
};
LateralOutletPartsTw LateralOutletParts(double widthTwips, double heightTwips);

// Draws `kind` filling a picture `widthTwips` × `heightTwips` (twips from its top left corner).
// `outlets` false (a lateral pond without outlets) leaves out the pit and the outflow arrow. The
// pond sketch draws its pit, orifice and their captions itself; the lateral ones leave the pipe
// and those captions to the controls of LateralOutletParts. Outlines black, the ponded water
// light cyan, the sediment brown; texts in the screen's gothic, each inside the picture.
void DrawPondBottomSketch(DrawSurface& s, PondSketch kind, bool outlets, double widthTwips, double heightTwips);

}  // namespace kelvo::report
