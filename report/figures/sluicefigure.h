// The figure of the sluice formula on the screen of the outlets under the river level: an orifice
// conduit through the embankment between the pond's water (内水) and the river's (外水) in its
// three flow states (open channel, fully submerged, partly submerged), each with its discharge
// formula, and a legend of the symbols. The formulas are those the routing uses for
// RiverHeadFormula 1 (core/routing/riverhead.h), written with the depths h1 and h2 above the sill.
// Drawn on the drawing interface of screen pictures; standard library only.
#pragma once

#include <array>
#include <string_view>

#include "report/canvas/drawsurface.h"

namespace kelvo::report {

inline constexpr std::string_view kSluiceFigureHeading = "樋門公式による放流量";
inline constexpr std::string_view kSluiceInnerWater = "内水";
inline constexpr std::string_view kSluiceOuterWater = "外水";

// One flow state: its caption, its condition and the lines of its formula ("" after its last).
struct SluiceFlowState {
    std::string_view caption;
    std::string_view condition;
    std::array<std::string_view, 3> formula;
};
inline constexpr std::array<SluiceFlowState, 3> kSluiceFlowStates = {{
    {"①開水路流れ", "(D≧h1＞h2)", {"Q=2/3･C･B･√(2g)･(h1-h2)^1.5", "  +B･h2･√{2g･(h1-h2)/(1+λ+f)}", ""}},
    {"②完全もぐり流れ", "(h1＞h2＞D)", {"Q=B･D･√{2g･(h1-h2)/(1+λ+f)}", "", ""}},
    {"③不完全もぐり流れ", "(h1＞D＞h2)",
     {"Q=2/3･C･B･√(2g)", "  ･{(h1-h2)^1.5-(h1-D)^1.5}", "  +B･h2･√{2g･(h1-h2)/(1+λ+f)}"}},
}};

// The legend, one symbol a line.
inline constexpr std::array<std::string_view, 13> kSluiceLegend = {
    "Q ：放流量(m3/s)",
    "B ：呑口幅(m)",
    "D ：呑口高さ(m)",
    "h1：敷高からの内水深(m)",
    "h2：敷高からの外水深(m)",
    "C ：流量係数",
    "L ：ｵﾘﾌｨｽ長さ(m)",
    "λ ：流入損失係数",
    "f ：摩擦損失係数",
    "    f=2g･L･n^2/R^(4/3)",
    "n ：ｵﾘﾌｨｽ粗度係数",
    "R ：径深(m)",
    "g ：重力加速度(9.8m/s2)",
};

// Draws the figure filling a picture `widthTwips` × `heightTwips` (twips from its top left
// corner): the heading, the three states side by side (caption, condition, sketch with the depths
// h1, h2, D and the length L, formula) and the legend at the right. The texts take the largest
// size up to 9 points at which every one stays inside its own area of the picture.
void DrawSluiceFormulaFigure(DrawSurface& s, double widthTwips, double heightTwips);

}  // namespace kelvo::report
