// The side-weir screen's figures: each holds its captions, and every text and line stays inside
// its picture (a text wider than the picture or drawn past its edge would be cut on the screen).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "report/canvas/pagecanvas.h"
#include "report/figures/sideweirsketches.h"

namespace kelvo::report {
namespace {

// One picture under test: draw is handed the surface, then the width and height within which its
// ink has to stay.
struct Figure {
    const char* name;
    void (*draw)(DrawSurface&, double, double);
    double width, height;  // twips, as the screen places the picture
    std::vector<std::string> captions;
};

TEST(SideWeirSketches, CaptionsPresentAndEverythingInsideThePicture)
{
    const std::vector<Figure> figures = {
        {"profile", DrawSideWeirProfile, 3960, 1380, {"横越流堰縦断面図", "河床", "堰縦断勾配1/is", "流れ←←"}},
        {"plan", DrawSideWeirPlan, 4200, 4560,
         {"横越流堰平面図", "遊水池", "越流堰", "計算開始断面", "No1", "Non", "計算断面", "累加距離", "河床勾配", "粗度係数",
          "Lrn", "irn", "Sn"}},
        {"section", DrawSideWeirSection, 5175, 2940,
         {"横越流堰横断面図", "河川側", "遊水池側", "台形堰", "h1", "h2", "w", "LL(m)", "m1", "n1", "m2", "n2"}},
    };
    // The canvas and the edge checks share these metrics, so both measure a text alike.
    FixedPitchMetrics metrics;
    for (const Figure& f : figures) {
        // A new canvas for each figure keeps page 0 to that figure; at(0) throws if the canvas
        // holds no page.
        RecordingCanvas canvas(metrics);
        f.draw(canvas, f.width, f.height);
        std::set<std::string> texts;
        for (const auto& op : canvas.document().pages.at(0)) {
            if (const auto* t = std::get_if<TextOp>(&op)) {
                texts.insert(t->text);
                // x and y are taken as the text's top left corner, so its far edges are x + w and
                // y + h.
                const double w = metrics.width(t->text, t->font), h = metrics.height(t->font);
                EXPECT_GE(t->x, 0) << f.name << " " << t->text;
                EXPECT_GE(t->y, 0) << f.name << " " << t->text;
                EXPECT_LE(t->x + w, f.width) << f.name << " " << t->text;
                EXPECT_LE(t->y + h, f.height) << f.name << " " << t->text;
            } else {
                const auto& s = std::get<ShapeOp>(op);
                const bool circle = s.kind == ShapeOp::Circle;
                // A circle's coords are centre x, centre y and radius, so it reaches r to each
                // side of its centre; for other shapes r is 0 and the points themselves are
                // tested.
                const double r = circle ? s.coords[2] : 0;
                // A circle gets one pass, k = 0, so that its radius is not read as an x; a line's
                // four coords give k = 0 and 2.
                for (std::size_t k = 0; k + 1 < (circle ? 2 : s.coords.size()); k += 2) {
                    EXPECT_GE(s.coords[k] - r, 0) << f.name;
                    EXPECT_LE(s.coords[k] + r, f.width) << f.name;
                    EXPECT_GE(s.coords[k + 1] - r, 0) << f.name;
                    EXPECT_LE(s.coords[k + 1] + r, f.height) << f.name;
                }
            }
        }
        // The set holds whole texts, so a caption has to be drawn as a text of its own: "w" inside
        // a longer text does not count.
        for (const std::string& caption : f.captions) EXPECT_TRUE(texts.count(caption)) << f.name << " " << caption;
    }
}

}  // namespace
}  // namespace kelvo::report
