// The pond-bottom sketch of the level-area-volume screen: each kind draws its parts inside the
// picture.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>
#include <vector>

#include "report/canvas/pagecanvas.h"
#include "report/figures/hfvsketches.h"

namespace kelvo::report {
namespace {

// The sketches: each kind draws its texts inside the picture; without outlets the pit, the orifice
// and the outflow arrow are left out (the lateral ones leave the pipe and its captions to the
// screen's controls, which stand inside the picture too).
TEST(PondBottomSketch, EachKindDrawsItsPartsInsideThePicture)
{
    struct Case {
        PondSketch kind;
        bool outlets;
        std::multiset<std::string> texts;
    };
    const Case cases[] = {
        {PondSketch::Pond, true, {kSketchPonded, kSketchSediment, kSketchPit, kSketchOrifice}},
        {PondSketch::LateralRiverLevel, true,
         {kSketchChannel, kSketchLateralPond, kSketchPonded, kSketchSediment, kSketchOutflowArrow}},
        {PondSketch::Lateral, false, {kSketchChannel, kSketchLateralPond, kSketchPonded, kSketchSediment}},
    };
    const double w = 3735, hgt = 3720;
    for (const Case& c : cases) {
        report::FixedPitchMetrics metrics;
        report::RecordingCanvas canvas(metrics);
        DrawPondBottomSketch(canvas, c.kind, c.outlets, w, hgt);
        std::multiset<std::string> texts;
        for (const auto& op : canvas.document().pages.at(0)) {
            if (const auto* t = std::get_if<report::TextOp>(&op)) {
                texts.insert(t->text);
                EXPECT_GE(t->x, 0) << t->text;
                EXPECT_LE(t->x + metrics.width(t->text, t->font), w) << t->text;
                EXPECT_GE(t->y, 0) << t->text;
                EXPECT_LE(t->y + metrics.height(t->font), hgt) << t->text;
            }
        }
        EXPECT_EQ(texts, c.texts) << static_cast<int>(c.kind);
    }
    const LateralOutletPartsTw parts = LateralOutletParts(w, hgt);
    for (const SketchBoxTw& b : {parts.pitCaption, parts.orificeCaption}) {
        EXPECT_GE(b.left, 0);
        EXPECT_GE(b.top, 0);
        EXPECT_LE(b.left + b.width, w);
        EXPECT_LE(b.top + b.height, hgt);
    }
    EXPECT_LT(parts.pipeTop.y1, parts.pipeBottom.y1);
    EXPECT_LT(parts.pipeTop.x2, parts.pipeTop.x1);  // from the pit leftwards to the channel
}

}  // namespace
}  // namespace kelvo::report
