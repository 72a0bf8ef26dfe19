// The explanatory figures of the side-weir conditions screen: a longitudinal section of the weir
// along the channel, a plan of the weir reach with its calculation sections, and a cross-section
// of a trapezoidal weir between the river and the pond. Drawn in twips from the picture's corner on
// the drawing interface of screen pictures. Standard library only.
#pragma once

#include "report/canvas/drawsurface.h"

namespace kelvo::report {

// "横越流堰縦断面図": the channel bed "河床" rising upstream, the weir crest above it with its slope
// "堰縦断勾配1/is", and the flow "→→流れ".
void DrawSideWeirProfile(DrawSurface& s, double widthTwips, double heightTwips);

// "横越流堰平面図": the channel with the weir "越流堰" on one bank and the pond "遊水池" behind it, the
// calculation start section "計算開始断面", the sections No1, No2, No3 … Non (the weir's two ends
// marked by red circles) and the small table of the sections' distance, bed slope and roughness.
void DrawSideWeirPlan(DrawSurface& s, double widthTwips, double heightTwips);

// "横越流堰横断面図": river side "河川側", pond side "遊水池側" and the trapezoidal weir "台形堰" with the
// heads h1, h2, its height w, the crest length LL(m) and the face slopes m1/n1 and m2/n2.
void DrawSideWeirSection(DrawSurface& s, double widthTwips, double heightTwips);

}  // namespace kelvo::report
