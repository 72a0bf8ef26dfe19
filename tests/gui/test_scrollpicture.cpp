// The picture box that scrolls: what a page's drawing covers (turned texts, shapes with their pens,
// not the footer), when scroll bars appear and where the view stands after a new drawing, and the
// page shown from the paper's corner up to its drawing's far edge.
#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "gui/print/pagepainter.h"
#include "gui/print/qtmetrics.h"
#include "gui/scrollpicture.h"

namespace kelvo::gui {
namespace {

constexpr double kTolTwips = 0.5;

report::PageDocument OnePage(std::vector<report::DrawOp> ops)
{
    report::PageDocument doc;
    doc.pages.push_back(std::move(ops));
    return doc;
}

report::TextOp Text(double x, double y, const char* text, double angle = 0)
{
    report::TextOp t;
    t.x = x, t.y = y, t.text = text, t.angle = angle;
    t.font.name = "ＭＳ ゴシック";
    t.font.pt = 10;
    return t;
}

report::ShapeOp Shape(report::ShapeOp::Kind kind, std::vector<double> coords, double pen = 0)
{
    report::ShapeOp s;
    s.kind = kind, s.coords = std::move(coords), s.penWidth = pen;
    return s;
}

TEST(DrawnBounds, HoldsEachTextTurnedAsPaintedAndEachShapeWithItsPen)
{
    const QtTextMetrics metrics;
    const report::TextOp flat = Text(1000, 2000, "呑口断面径(R:直径)");
    const double w = metrics.width(flat.text, flat.font), h = metrics.height(flat.font);
    struct Case {
        const char* what;
        report::DrawOp op;
        QRectF expected;
    };
    const Case cases[] = {
        {"a text from its top-left corner", flat, QRectF(1000, 2000, w, h)},
        // -900: written downwards, its line height to the left of the corner
        {"a text written downwards", Text(1000, 2000, "呑口断面径(R:直径)", -900), QRectF(1000 - h, 2000, h, w)},
        {"a line with half its pen each side", Shape(report::ShapeOp::Line, {100, 400, 300, 200}, 20),
         QRectF(90, 190, 220, 220)},
        {"a circle by its radius", Shape(report::ShapeOp::Circle, {500, 600, 50}), QRectF(450, 550, 100, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QRectF got = DrawnBounds(OnePage({c.op}), 1);
        EXPECT_NEAR(got.left(), c.expected.left(), kTolTwips);
        EXPECT_NEAR(got.top(), c.expected.top(), kTolTwips);
        EXPECT_NEAR(got.right(), c.expected.right(), kTolTwips);
        EXPECT_NEAR(got.bottom(), c.expected.bottom(), kTolTwips);
    }
    // several operations: the union; the footer is the page's, not the drawing's
    report::PageDocument doc = OnePage({Shape(report::ShapeOp::Rect, {100, 100, 200, 300}), flat});
    doc.setup.footer = "||%d";
    EXPECT_NEAR(DrawnBounds(doc, 1).bottom(), 2000 + h, kTolTwips);
    EXPECT_TRUE(DrawnBounds(OnePage({}), 1).isNull());
    EXPECT_TRUE(DrawnBounds(doc, 2).isNull());
}

QImage Filled(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST(ScrollPicture, ScrollsWhenTheDrawingIsLargerAndStartsANewSizeAtTheTopLeft)
{
    ScrollPicture picture;
    picture.resize(200, 100);
    picture.show();
    QApplication::processEvents();
    // smaller than the box: no scrolling, the box's inside is the extent
    picture.setImage(Filled(150, 80, qRgb(0, 0, 255)));
    QApplication::processEvents();
    EXPECT_EQ(picture.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(picture.verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(picture.extent(), picture.viewport()->size());
    // larger: both bars reach the far edge of the drawing
    picture.setImage(Filled(600, 400, qRgb(0, 0, 255)));
    QApplication::processEvents();
    EXPECT_EQ(picture.extent(), QSize(600, 400));
    EXPECT_EQ(picture.horizontalScrollBar()->maximum(), 600 - picture.viewport()->width());
    EXPECT_EQ(picture.verticalScrollBar()->maximum(), 400 - picture.viewport()->height());
    // the same size redrawn keeps the view; another size starts at the top left
    picture.horizontalScrollBar()->setValue(50);
    picture.verticalScrollBar()->setValue(30);
    picture.setImage(Filled(600, 400, qRgb(255, 0, 0)));
    QApplication::processEvents();
    EXPECT_EQ(picture.horizontalScrollBar()->value(), 50);
    EXPECT_EQ(picture.verticalScrollBar()->value(), 30);
    picture.setImage(Filled(700, 400, qRgb(255, 0, 0)));
    QApplication::processEvents();
    EXPECT_EQ(picture.horizontalScrollBar()->value(), 0);
    EXPECT_EQ(picture.verticalScrollBar()->value(), 0);
    // a text instead of a drawing: nothing to scroll
    picture.setText(QStringLiteral("矩形オリフィス"));
    QApplication::processEvents();
    EXPECT_EQ(picture.text(), QStringLiteral("矩形オリフィス"));
    EXPECT_TRUE(picture.image().isNull());
    EXPECT_EQ(picture.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(picture.verticalScrollBar()->maximum(), 0);
}

TEST(ScrollPicture, ShowsThePageFromItsCornerUpToTheDrawingsFarEdge)
{
    constexpr int kDpi = 144;
    constexpr double kPixelsPerTwip = kDpi / 1440.0;
    ScrollPicture picture;
    picture.resize(200, 100);
    picture.show();
    QApplication::processEvents();
    struct Case {
        const char* what;
        double right, bottom;  // the drawing's far corner, twips
    };
    const Case cases[] = {
        {"inside the box", 500, 300},
        {"past its right edge", 4000, 300},
        {"past its bottom", 500, 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const report::PageDocument doc = OnePage({Shape(report::ShapeOp::Line, {100, 100, c.right, c.bottom})});
        picture.showPage(doc, 1, kDpi);
        QApplication::processEvents();
        const QImage whole = PageImage(doc, 1, kDpi);
        const QImage& shown = picture.image();
        const double margin = ScrollPicture::kDrawnMarginMm / 25.4 * kDpi;
        EXPECT_GE(shown.width(), picture.viewport()->width());  // the box filled
        EXPECT_GE(shown.height(), picture.viewport()->height());
        EXPECT_GE(shown.width(), c.right * kPixelsPerTwip + margin);
        EXPECT_GE(shown.height(), c.bottom * kPixelsPerTwip + margin);
        EXPECT_LE(shown.width(), std::max<double>(picture.viewport()->width(), c.right * kPixelsPerTwip + margin + 2));
        EXPECT_EQ(shown, whole.copy(0, 0, shown.width(), shown.height()));
    }
}

}  // namespace
}  // namespace kelvo::gui
