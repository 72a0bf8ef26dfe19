// The design report of the spillway tool and the overflow-weir tool: the design flood discharge
// (basin conditions, intensity formula, rational formula), the crest height or the weir's width
// and depth (overflow formula, given levels, the width and depth at the inflection point, the
// adopted section, the drain tower's sketch), the H-L curve figure and the H-L table.
#pragma once

#include <string_view>

namespace kelvo {
struct SpillwayDesign;
}

namespace kelvo::report {

class PagePrinter;

// Printed instead of the report, on a page of its own, when the design cannot be worked out from
// the tool's inputs.
inline constexpr std::string_view kSpillwayNoInputs =
    "計算条件が入力されていないため､印刷する内容がありません｡";
inline constexpr std::string_view kSpillwayNoDepth =
    "(EL-HWL-基本余裕高)が0以下のため､印刷する内容がありません｡";
inline constexpr std::string_view kSpillwayNegativeBracket =
    "降雨強度式の括弧の中が負の値になっているため､印刷する内容がありません｡";
inline constexpr std::string_view kSpillwayNoRealValue =
    "計算できない入力値があるため､印刷する内容がありません｡";

// PrintSpillwayDesign: the report of print job 8 (the spillway tool, general or drain-tower form by
// SpillwayType) or 13 (the overflow-weir tool) from line 0 of the current page, its pages numbered.
// The results come from the tool's inputs (SpillwayDesignOf); the adopted row is the tool's stored
// SpillCurvePoint when it lies in 1..50, else the first fitting candidate. Inputs from which no
// design can be worked out give a page with one sentence that says why.
void PrintSpillwayDesign(PagePrinter& pp);

// The scales of the H-L figure: twips per metre and metres between labels of the width axis (2500
// twips, a label every 400) and of the depth axis (1400 twips, a label every 140).
struct HLCurveScale {
    float twipsPerMetreL = 0, labelStepL = 0;
    float twipsPerMetreH = 0, labelStepH = 0;
};
// The scales for the widest printed width and the deepest printed depth (m): each the first step
// whose axis reaches the value (width steps 1, 2, 3, 5, 10, 20 m at 400, 200, 133.333, 80, 40, 20
// twips/m; depth steps 0.1, 0.5, 1, 2, 5 m at 1400, 280, 140, 70, 28 twips/m), the last for a
// value beyond them or a negative one.
HLCurveScale HLCurveScaleFor(float widestL, float deepestH);

// DrawHLCurve: the H-L figure of design `d` (done, with a required width) to the right of the
// report's lines, its origin at (PrintLeftMm + 105, PrintTopMm + 5 × anchorLine) mm: the legend of
// the inflection point (the markers' dotted key and its width), axes, captions, divisions, the
// curve from row 1, the dotted inflection markers and the adopted row `adopted`'s lines (1..50).
// The scales fit the printed rows, the inflection point and the adopted row. About eight text
// lines tall.
void DrawHLCurve(PagePrinter& pp, const SpillwayDesign& d, int adopted, int anchorLine);

}  // namespace kelvo::report
