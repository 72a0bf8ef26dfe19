// The evaluation model diagram of the basin screens: which elements each facility class shows, the
// key points of the drawing with the screens' arguments (scale 2, origin 800, 50), and the origin
// that keeps the label inside a picture; and each class's facility marks inside the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "core/model/projectvalues.h"
#include "report/canvas/pagecanvas.h"
#include "report/figures/evaluationdiagram.h"

namespace kelvo::report {
namespace {

using E = EvalModelElement;

TEST(EvaluationModel, ElementsByFacilityClass)
{
    // label, ellipse, basin storage, basin infiltration, 5a, 5b, 6, 7
    struct Case {
        int16_t cls;
        std::vector<bool> shown;
    };
    const Case cases[] = {
        {kFacilityClassInfilType, {true, true, false, true, false, true, true, false}},
        {kFacilityClassStorage, {true, true, true, false, true, false, false, true}},
        {kFacilityClassMixed, {true, true, true, true, false, true, true, true}},
        {kFacilityClassOldLayout, {true, true, false, false, true, false, false, false}},
        {kFacilityClassNone, {true, true, false, false, true, false, false, false}},
        {0, {true, true, false, false, false, true, false, false}},
        {7, {true, true, false, false, false, true, false, false}},
    };
    const E elements[] = {E::Label, E::WholeBasin, E::BasinStorage, E::BasinInfiltration,
                          E::SingleSubBasin, E::DirectSubBasin, E::InfilSubBasin, E::StorageFacility};
    for (const Case& c : cases)
        for (std::size_t i = 0; i < std::size(elements); ++i)
            EXPECT_EQ(EvalModelShows(c.cls, elements[i]), c.shown[i]) << "class " << c.cls << " element " << i + 1;
}

struct Extent {
    double left = std::numeric_limits<double>::max(), top = left, right = -left, bottom = -left;
    std::vector<TextOp> texts;
    std::vector<ShapeOp> shapes;
};

Extent Draw(int16_t cls, double x0 = 800, double y0 = 50)
{
    FixedPitchMetrics metrics;
    RecordingCanvas canvas(metrics);
    EvaluationModelDiagram(canvas, cls, kEvalModelScale, x0, y0);
    Extent e;
    for (const auto& op : canvas.document().pages.at(0)) {
        if (const auto* t = std::get_if<TextOp>(&op)) {
            e.texts.push_back(*t);
            continue;
        }
        const auto& s = std::get<ShapeOp>(op);
        e.shapes.push_back(s);
        for (std::size_t i = 0; i < s.coords.size(); ++i) {
            const double v = s.coords[i];
            if (i % 2 == 0) e.left = std::min(e.left, v), e.right = std::max(e.right, v);
            else e.top = std::min(e.top, v), e.bottom = std::max(e.bottom, v);
        }
    }
    return e;
}

bool HasLine(const Extent& e, double x1, double y1, double x2, double y2)
{
    for (const auto& s : e.shapes) {
        if (s.kind != ShapeOp::Line) continue;
        const auto& c = s.coords;
        auto near = [](double a, double b) { return std::abs(a - b) < 0.05; };
        if ((near(c[0], x1) && near(c[1], y1) && near(c[2], x2) && near(c[3], y2)) ||
            (near(c[0], x2) && near(c[1], y2) && near(c[2], x1) && near(c[3], y1)))
            return true;
    }
    return false;
}

// Class 3 shows every element but 5a: its extent is that of the whole diagram.
TEST(EvaluationModel, KeyPointsWithTheScreensArguments)
{
    const Extent e = Draw(kFacilityClassMixed);
    EXPECT_NEAR(e.bottom, 2396.4, 0.05);  // the storage trapezoid's bottom
    EXPECT_NEAR(e.right, 1800, 0.05);     // the right sub-basin and its box
    EXPECT_NEAR(e.left, 800, 0.05);
    EXPECT_NEAR(e.top, 50, 0.05);         // the ellipse's top
    ASSERT_EQ(e.texts.size(), 1u);
    EXPECT_EQ(e.texts[0].text, "直接域");
    EXPECT_DOUBLE_EQ(e.texts[0].x, 1000);
    EXPECT_DOUBLE_EQ(e.texts[0].y, -150);
    EXPECT_DOUBLE_EQ(e.texts[0].font.pt, 8);
    EXPECT_EQ(e.texts[0].colour, PaletteColor(0));
    const auto ellipse = std::find_if(e.shapes.begin(), e.shapes.end(), [](const auto& s) { return s.kind == ShapeOp::Ellipse; });
    ASSERT_NE(ellipse, e.shapes.end());
    EXPECT_NEAR(ellipse->coords[0], 966.667, 1e-3);
    EXPECT_NEAR(ellipse->coords[2], 1633.333, 1e-3);
    EXPECT_NEAR(ellipse->coords[1], 50, 1e-9);
    EXPECT_NEAR(ellipse->coords[3], 850, 1e-9);
    for (const auto& s : e.shapes) {
        EXPECT_EQ(s.pen, PaletteColor(2));  // every shape green, outlined only
        EXPECT_EQ(s.brushStyle, BrushStyle::Transparent);
    }
    EXPECT_TRUE(HasLine(e, 1200, 750, 1400, 750));      // the storage mark in the basin
    EXPECT_TRUE(HasLine(e, 1000, 1396.4, 1000, 1996.4)); // 5b's outflow line
    EXPECT_TRUE(HasLine(e, 1000, 1996.4, 1600, 1996.4)); // the collecting line
    EXPECT_TRUE(HasLine(e, 1600, 1796.4, 1600, 1996.4)); // from the infiltration box to its end
    EXPECT_TRUE(HasLine(e, 1300, 1996.4, 1300, 2196.4)); // from its middle to the storage
    EXPECT_TRUE(HasLine(e, 1100, 2396.4, 1500, 2396.4)); // the storage's bottom edge
}

TEST(EvaluationModel, ClassesFourAndFiveAlikeAndTheCentredSubBasin)
{
    const Extent four = Draw(kFacilityClassOldLayout), five = Draw(kFacilityClassNone);
    ASSERT_EQ(four.shapes.size(), five.shapes.size());
    for (std::size_t i = 0; i < four.shapes.size(); ++i) EXPECT_EQ(four.shapes[i].coords, five.shapes[i].coords);
    EXPECT_TRUE(HasLine(five, 1100, 1050, 1500, 1050));
    EXPECT_TRUE(HasLine(five, 1300, 1396.4, 1300, 1996.4));
    EXPECT_NEAR(five.bottom, 1996.4, 0.05);
}

// In a picture of the basin screen's size the origin puts the whole diagram, label included,
// inside, centred.
TEST(EvaluationModel, OriginKeepsTheLabelInside)
{
    const double w = 4335, h = 3720;
    const auto [x0, y0] = EvaluationModelOrigin(w, h, kEvalModelScale);
    const Extent e = Draw(kFacilityClassMixed, x0, y0);
    ASSERT_EQ(e.texts.size(), 1u);
    EXPECT_GE(e.texts[0].y, 0);
    EXPECT_NEAR(e.left, w - e.right, 2.0);
    EXPECT_NEAR(e.texts[0].y, h - e.bottom, 2.0);  // whole twips
    EXPECT_LE(e.bottom, h);
}

// The evaluation model picture: each facility class draws its own facility marks (boxes for
// infiltration, trapezoids for storage), only the classes with a facility draw one, and everything,
// the label too, lies inside the picture.
TEST(EvaluationModelPicture, EachClassDrawsItsBoxes)
{
    struct Case {
        int16_t cls;
        int rectangles, lines;  // 3 lines a sub-basin, 4 a trapezoid, 1 or 2 a flow line
    };
    const Case cases[] = {
        {kFacilityClassInfilType, 3, 10},  // two marks in the basin, the infiltration box
        {kFacilityClassStorage, 0, 13},    // the two trapezoids
        {kFacilityClassMixed, 3, 19},
        {kFacilityClassOldLayout, 0, 4},   // one sub-basin and its outflow line
        {kFacilityClassNone, 0, 4},
        {0, 0, 5},                          // the left sub-basin with its collecting line
    };
    for (const Case& c : cases) {
        report::FixedPitchMetrics metrics;
        report::RecordingCanvas canvas(metrics);
        const double w = 4335, hgt = 3720;
        const auto [x0, y0] = EvaluationModelOrigin(w, hgt, kEvalModelScale);
        EvaluationModelDiagram(canvas, c.cls, kEvalModelScale, x0, y0);
        std::vector<std::string> texts;
        int ellipses = 0, rectangles = 0, lines = 0;
        for (const auto& op : canvas.document().pages.at(0)) {
            if (const auto* t = std::get_if<report::TextOp>(&op)) {
                texts.push_back(t->text);
                EXPECT_GE(t->x, 0) << t->text;  // every text inside the picture
                EXPECT_LE(t->x + metrics.width(t->text, t->font), w) << t->text;
                EXPECT_GE(t->y, 0) << t->text;
                EXPECT_LE(t->y + metrics.height(t->font), hgt) << t->text;
            } else {
                const auto& shape = std::get<report::ShapeOp>(op);
                ellipses += shape.kind == report::ShapeOp::Ellipse;
                rectangles += shape.kind == report::ShapeOp::Rect;
                lines += shape.kind == report::ShapeOp::Line;
                for (std::size_t i = 0; i < shape.coords.size(); ++i) {
                    EXPECT_GE(shape.coords[i], 0) << c.cls;
                    EXPECT_LE(shape.coords[i], i % 2 == 0 ? w : hgt) << c.cls;
                }
            }
        }
        EXPECT_EQ(texts, std::vector<std::string>{kEvalModelLabel}) << c.cls;
        EXPECT_EQ(ellipses, 1) << c.cls;
        EXPECT_EQ(rectangles, c.rectangles) << c.cls;
        EXPECT_EQ(lines, c.lines) << c.cls;
    }
}

}  // namespace
}  // namespace kelvo::report
