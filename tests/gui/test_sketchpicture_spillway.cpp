// The spillway depth-width graph painted on a picture as the tool's screen shows it: the frame in
// black, the required width's mark in light red, and the whole curve inside the frame (the width
// axis long enough for the table's widest point), checked on the painted image.
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

#include "gui/sketchpicture.h"
#include "report/figures/spillwaygraph.h"

namespace kelvo::gui {

using report::DrawSpillwayGraph;
using report::SpillCurve;
using report::kSpillCurvePoints;
namespace {

constexpr int kTwipsPerPixel = 15;

QImage Painted(const SpillCurve& c)
{
    QImage image(3600 / kTwipsPerPixel, 1800 / kTwipsPerPixel, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterSurface surface(painter);
    DrawSpillwayGraph(surface, c, false);
    painter.end();
    return image;
}

bool Dark(QRgb p) { return qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100; }
bool Reddish(QRgb p) { return qRed(p) > 200 && qGreen(p) < 150 && qBlue(p) < 150; }

TEST(SpillwayGraphImage, FrameMarkAndCurveInside)
{
    SpillCurve c;
    for (int i = 1; i <= kSpillCurvePoints; ++i) {
        c.widthM[static_cast<std::size_t>(i - 1)] = static_cast<float>(i);
        c.depthM[static_cast<std::size_t>(i - 1)] = static_cast<float>(std::pow(20.0 / (2.0 * i), 2.0 / 3.0));
    }
    c.adopted = 3;
    c.rowFirst = 1;
    c.rowLast = 23;  // Lmax 23 m: 80 twips a metre
    c.requiredWidthM = 6.5f;
    c.availableDepthM = 1.2f;
    const QImage image = Painted(c);
    if (const char* shots = std::getenv("KELVO_SCREEN_SHOTS"))
        image.save(QString::fromUtf8(shots) + QStringLiteral("/spillwaygraph.png"));
    // the depth axis at x 500 twips and the width axis at y 1500 twips
    EXPECT_TRUE(Dark(image.pixel(500 / kTwipsPerPixel, 800 / kTwipsPerPixel)));
    EXPECT_TRUE(Dark(image.pixel(2000 / kTwipsPerPixel, 1500 / kTwipsPerPixel)));
    // the required width's vertical mark at 500 + 80 × 6.5 = 1020 twips, halfway down its length
    bool red = false;
    for (int dx = -1; dx <= 1; ++dx) red = red || Reddish(image.pixel(1020 / kTwipsPerPixel + dx, 1330 / kTwipsPerPixel));
    EXPECT_TRUE(red);
    // the curve's last point (23 m, 1.24 m deep) at 500 + 80 × 23 = 2340 twips, inside the axis
    // (a 133.333 twips a metre scale would put it at 3567, past the axis end at 3000)
    const int lastX = 2340 / kTwipsPerPixel;
    const int lastY = static_cast<int>(std::lround((1500 - 280 * std::pow(20.0 / 46, 2.0 / 3.0)) / kTwipsPerPixel));
    bool curve = false;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) curve = curve || Dark(image.pixel(lastX + dx, lastY + dy));
    EXPECT_TRUE(curve);
    // nothing dark right of the axis end between the depth labels' height and the width axis
    for (int x = 3010 / kTwipsPerPixel; x < 3040 / kTwipsPerPixel; ++x)
        for (int y = 200 / kTwipsPerPixel; y < 1300 / kTwipsPerPixel; ++y) EXPECT_FALSE(Dark(image.pixel(x, y))) << x << "," << y;
}

}  // namespace
}  // namespace kelvo::gui
