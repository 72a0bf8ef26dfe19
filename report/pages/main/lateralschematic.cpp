// The lateral-overflow pond sketch (see lateralschematic.h).
#include "report/pages/main/lateralschematic.h"

#include <array>

#include "core/model/model.h"
#include "report/pages/main/conditionstext.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {

using namespace conditions;

namespace {

constexpr float kOriginDxMm = 10;      // the sketch's origin right of the left margin
constexpr float kLineWidthThinMm = 0.5f;  // the reports' middle pen
constexpr float kLabelMm = 3.0f;
constexpr float kLabelGapMm = 0.5f;    // a label stands this far off the line it names
constexpr int kBlue = 1;               // palette colour of the outlet line
constexpr int kSketchLines = 5;

struct Point {
    float x, y;
};

// Ground, basin, weir and channel (mm from the origin, y downwards).
constexpr std::array<Point, 10> kSection = {{
    {0, 0}, {5, 0}, {10, 17}, {25, 17}, {30, 5}, {40, 5}, {45, 20}, {55, 20}, {65, 0}, {70, 0},
}};

}  // namespace

void DrawLateralSchematic(PagePrinter& pp)
{
    Model& m = pp.model();
    const float x0 = m.PrintLeftMm + kOriginDxMm, y0 = LineY(m);
    const auto line = [&](Point a, Point b, float width, int style = kPenSolid, int colour = 0) {
        pp.prnLine({.x1 = x0 + a.x, .y1 = y0 + a.y, .x2 = x0 + b.x, .y2 = y0 + b.y, .width = width, .style = style,
                    .colour = colour});
    };
    const auto label = [&](Point at, const char* text) {
        m.PrintText = text;
        pp.prnText({.x = x0 + at.x, .y = y0 + at.y, .text = m.PrintText, .height = kLabelMm});
    };

    // 1. the cross-section as one polyline
    for (std::size_t i = 1; i < kSection.size(); ++i) line(kSection[i - 1], kSection[i], m.ThinLineWidth);
    // 2. the basin's HWL and the channel's water level, dotted, with their level marks
    line({7, 5}, {30, 5}, m.ThinLineWidth, kPenDot);
    pp.prnWaterLevelMark(x0 + 16, y0 + 5, " ");
    // the mark's name at the sketch's label size, right of the mark and under the level line
    const float markWidth = 20 * m.PrintScaleX * m.MmPerTwip;
    label({16 + markWidth, 5 + kLabelGapMm + kLabelMm}, "HWL");
    line({40, 4}, {63, 4}, m.ThinLineWidth, kPenDot);
    pp.prnWaterLevelMark(x0 + 49, y0 + 4, " ");
    // 3. the overflow over the weir, from the channel into the basin
    line({32, 2}, {38, 2}, kLineWidthThinMm);
    line({32, 2}, {33, 1}, kLineWidthThinMm);
    line({32, 2}, {33, 3}, kLineWidthThinMm);
    // 4. names
    label({47, 14}, "河道");
    label({34, 8}, "堰");
    label({13, 12}, "遊水池");
    // 5. the outlet facility: into the channel bed, or away from the channel
    const int st = m.CurStage, p = m.CurPond;
    if (m.LatRiverInfluence.get(st, p) == kYesCode) {
        line({25, 16.5f}, {45, 19.5f}, m.LineWidthThick, kPenSolid, kBlue);
        label({28, 22}, "放流施設");
    } else {
        line({10, 17}, {0, 19.5f}, m.LineWidthThick, kPenSolid, kBlue);
        label({-2.5f, 17}, "放流施設");
    }
    m.PrintLineNo += kSketchLines;
}

}  // namespace kelvo::report
