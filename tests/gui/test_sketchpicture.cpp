// The screen drawings painted on a picture box's surface: the evaluation model of the basin screens
// and the runoff system diagram of the simplified method, rendered offscreen into an image and
// checked at their key points. KELVO_SCREEN_SHOTS=<folder> keeps the images there, to look at.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

#include "core/model/projectvalues.h"
#include "gui/sketchpicture.h"
#include "report/figures/evaluationdiagram.h"
#include "report/figures/runoffsystem.h"

namespace kelvo::gui {

using report::EvaluationModelDiagram;
using report::EvaluationModelOrigin;
using report::RunoffSystemDiagram;
using report::RunoffSystemValues;
using report::kEvalModelScale;
using report::kRunoffSystemPictureHeight;
using report::kRunoffSystemPictureWidth;
namespace {

constexpr double kTwipsPerPixel = 15;

QImage Render(int widthTwips, int heightTwips, const std::function<void(report::DrawSurface&)>& draw, const char* name)
{
    QImage image(static_cast<int>(widthTwips / kTwipsPerPixel), static_cast<int>(heightTwips / kTwipsPerPixel),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PainterSurface surface(painter);
        draw(surface);
    }
    if (const char* keep = std::getenv("KELVO_SCREEN_SHOTS"))
        image.save(QString::fromLocal8Bit(keep) + "/" + QString::fromUtf8(name) + ".png");
    return image;
}

// Whether a pixel within `radius` pixels of the twips point (x, y) satisfies `is`.
bool Near(const QImage& image, double x, double y, const std::function<bool(QColor)>& is, int radius = 2)
{
    const int px = static_cast<int>(x / kTwipsPerPixel), py = static_cast<int>(y / kTwipsPerPixel);
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p(px + dx, py + dy);
            if (image.rect().contains(p) && is(image.pixelColor(p))) return true;
        }
    return false;
}

bool Greenish(QColor c) { return c.green() > c.red() + 40 && c.green() > c.blue() + 40; }
bool Dark(QColor c) { return c.red() < 100 && c.green() < 100 && c.blue() < 100; }
bool Magentaish(QColor c) { return c.red() > 150 && c.blue() > 150 && c.green() < 120; }
bool Blueish(QColor c) { return c.blue() > 150 && c.red() < 120 && c.green() < 120; }

// The storage-with-infiltration class in the basin screen's picture: the green outline at the key
// points of the diagram, the black label inside the picture above the ellipse.
TEST(SketchDrawings, EvaluationModelInTheBasinScreensPicture)
{
    const int w = 4335, h = 3720;
    const auto [x0, y0] = EvaluationModelOrigin(w, h, kEvalModelScale);
    const QImage image = Render(w, h, [&, x0 = x0, y0 = y0](report::DrawSurface& s) {
        EvaluationModelDiagram(s, kFacilityClassMixed, kEvalModelScale, x0, y0);
    }, "evaluationmodel_class3");
    // the key points with the origin (800, 50) of a picture of 2535 × 2655 twips, here shifted by the origin
    const double dx = x0 - 800, dy = y0 - 50;
    const struct {
        const char* what;
        double x, y;
    } points[] = {
        {"ellipse top", 1300, 50},
        {"ellipse left", 966.7, 450},
        {"storage mark in the basin", 1300, 750},
        {"infiltration mark", 1280, 250},
        {"left sub-basin's apex", 1000, 1396.4},
        {"collecting line", 1300, 1996.4},
        {"infiltration box", 1800, 1700},
        {"storage bottom, the lowest point", 1300, 2396.4},
        {"right sub-basin's corner, the rightmost point", 1800, 1050},
    };
    for (const auto& p : points) EXPECT_TRUE(Near(image, p.x + dx, p.y + dy, Greenish)) << p.what;
    // the label "直接域" from (1000, -150): dark pixels in its box, inside the picture
    bool label = false;
    for (double x = 1000; x < 1480 && !label; x += 15)
        for (double y = -150; y < 10 && !label; y += 15) label = Near(image, x + dx, y + dy, Dark, 0);
    EXPECT_TRUE(label);
    EXPECT_GE(-150 + dy, 0);
    // nothing below the storage or right of the infiltration box
    EXPECT_FALSE(Near(image, 1300 + dx, 2500 + dy, Greenish, 3));
    EXPECT_FALSE(Near(image, 1900 + dx, 1700 + dy, Greenish, 3));
}

// The runoff system diagram on a picture of the size it is meant for: the title, the thick
// outlines, the flows in magenta, the volumes and infiltration in blue.
TEST(SketchDrawings, RunoffSystemDiagramColours)
{
    RunoffSystemValues v;
    v.a1 = 12345;
    v.a2 = 5000;
    v.area = 17345;
    v.f1 = 0.9f;
    v.f2 = 0.85f;
    v.f = 0.886f;
    v.q1 = 0.125f;
    v.fc = 0.02f;
    v.q2 = 0.105f;
    v.q3 = 0.05f;
    v.q4 = 0.155f;
    v.qc = 0.1f;
    v.v1 = 250.5;
    v.v2 = 80;
    v.volume = 400;
    v.volumeNoInfil = 520;
    const int w = static_cast<int>(kRunoffSystemPictureWidth), h = static_cast<int>(kRunoffSystemPictureHeight);
    const QImage image = Render(w, h, [&](report::DrawSurface& s) { RunoffSystemDiagram(s, v, w, h); }, "runoffsystem");
    const double k = w / 8180.0;  // twips a unit of the diagram
    // outlines (origin 1500, 1200): the infiltration zone's top edge, the pond's top edge
    EXPECT_TRUE(Near(image, (1500 + 1000) * k, 1200 * k, Dark));
    EXPECT_TRUE(Near(image, (1500 + 2500) * k, (1200 + 3000) * k, Dark));
    // a text starting at each result text's point, in its colour
    auto textAt = [&](double relX, double relY, const std::function<bool(QColor)>& is) {
        for (double x = (1500 + relX) * k; x < (1500 + relX) * k + 600; x += 15)
            for (double y = (1200 + relY) * k; y < (1200 + relY) * k + 200; y += 15)
                if (Near(image, x, y, is, 0)) return true;
        return false;
    };
    EXPECT_TRUE(textAt(1050, 1300, Magentaish));  // ▼流出量①
    EXPECT_TRUE(textAt(1450, 1800, Blueish));     // ◆浸透量(Ir)
    EXPECT_TRUE(textAt(3100, 3250, Blueish));     // ▽調整池容量(V)
    EXPECT_TRUE(textAt(1400, 4100, Magentaish));  // ▼許容放流量⑤
    EXPECT_TRUE(textAt(-500, -1000, Dark));       // the title at (1000, 200)
    // the two zones' area lines stand apart: a white gap before the second one's start
    bool gap = true;
    for (double y = 700 * k; y < 700 * k + 150; y += 15) gap = gap && !Near(image, (1500 + 2700) * k - 30, y, Dark, 0);
    EXPECT_TRUE(gap);
}

}  // namespace
}  // namespace kelvo::gui
