// A picture box that scrolls (see scrollpicture.h).
#include "gui/scrollpicture.h"

#include <QLabel>
#include <QPixmap>
#include <QScrollBar>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <variant>

#include "gui/print/pagepainter.h"
#include "gui/print/qtmetrics.h"

namespace kelvo::gui {

namespace {

// Pages count in twips and the margin in millimetres, so both go through the inch: the 2 mm margin
// is 2 / 25.4 × 1440 = 113.4 twips, about 7.6 pixels at 96 dpi.
constexpr double kTwipsPerInch = 1440, kMmPerInch = 25.4;

QRectF TextBox(const report::TextOp& t, const QtTextMetrics& metrics)
{
    const QRectF box(0, 0, metrics.width(t.text, t.font), metrics.height(t.font));
    // the painter turns a text about its top-left corner, `angle` tenths of a degree counter-clockwise
    QTransform turn;
    turn.translate(t.x, t.y);
    // QTransform turns clockwise for a positive angle when y runs down, hence the minus. The turn
    // applies before the shift: a 600 by 200 text at (1000, 2000) with angle 900 covers x 1000 to
    // 1200 and y 1400 to 2000.
    turn.rotate(-t.angle / 10.0);
    return turn.mapRect(box);
}

// Extents kept as their edges: a line is a rectangle of no height, which QRectF's union would drop.
struct Edges {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;
    void add(double x1, double y1, double x2, double y2)
    {
        // The first box replaces the zero edges; otherwise the bounds would always reach back to
        // the paper's corner.
        if (!any) left = x1, top = y1, right = x2, bottom = y2;
        // Both ends go into each minimum and maximum, so a line drawn from right to left still
        // gives left <= right.
        left = std::min({left, x1, x2}), right = std::max({right, x1, x2});
        top = std::min({top, y1, y2}), bottom = std::max({bottom, y1, y2});
        any = true;
    }
    void add(const QRectF& r) { add(r.left(), r.top(), r.right(), r.bottom()); }
};

// A circle is read as centre x, centre y, radius; other kinds as x, y pairs, where an odd last
// value is ignored. With too few values `any` stays false, and the edges then mean nothing.
Edges ShapeEdges(const report::ShapeOp& s)
{
    const std::vector<double>& c = s.coords;
    Edges box;
    if (s.kind == report::ShapeOp::Circle) {
        if (c.size() >= 3) box.add(c[0] - c[2], c[1] - c[2], c[0] + c[2], c[1] + c[2]);
    } else {
        for (std::size_t i = 0; i + 1 < c.size(); i += 2) box.add(c[i], c[i + 1], c[i], c[i + 1]);
    }
    // The pen straddles the outline, so half its width lies outside: a pen of 30 twips adds 15 on
    // each side. A negative width counts as 0.
    const double pen = std::max(s.penWidth, 0.0) / 2;
    box.left -= pen, box.top -= pen, box.right += pen, box.bottom += pen;
    return box;
}

}  // namespace

QRectF DrawnBounds(const report::PageDocument& doc, int page)
{
    if (page < 1 || page > static_cast<int>(doc.pages.size())) return {};
    const QtTextMetrics metrics;
    Edges bounds;
    for (const report::DrawOp& op : doc.pages[static_cast<std::size_t>(page - 1)]) {
        if (const auto* t = std::get_if<report::TextOp>(&op)) {
            // An empty text would still add a box of its font's height.
            if (!t->text.empty()) bounds.add(TextBox(*t, metrics));
            continue;
        }
        // Any operation that is not a text has to be a ShapeOp, since std::get throws on another
        // alternative.
        const Edges shape = ShapeEdges(std::get<report::ShapeOp>(op));
        // Without this test a shape with no coordinates would pull the bounds to the paper's
        // corner.
        if (shape.any) bounds.add(shape.left, shape.top, shape.right, shape.bottom);
    }
    if (!bounds.any) return {};
    return QRectF(QPointF(bounds.left, bounds.top), QPointF(bounds.right, bounds.bottom));
}

ScrollPicture::ScrollPicture(QWidget* parent) : QScrollArea(parent), content_(new QLabel)
{
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    // The label is stretched to fill the viewport, which centres a text in the whole box; a
    // drawing enforces its own size through the label's minimum size.
    setWidgetResizable(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // the box's own background (a picture box's white) behind the drawing and the text
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);
    content_->setObjectName(QStringLiteral("content"));
    content_->setAutoFillBackground(false);
    content_->setWordWrap(true);
    content_->setAlignment(Qt::AlignCenter);
    setWidget(content_);
}

void ScrollPicture::setImage(const QImage& image)
{
    // Compared before image_ is overwritten, because the scroll position is reset only for a new
    // size.
    const bool resized = image.size() != image_.size();
    image_ = image;
    content_->setText({});
    content_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    content_->setPixmap(QPixmap::fromImage(image));
    content_->setMinimumSize(image.size());
    if (resized) {
        horizontalScrollBar()->setValue(0);
        verticalScrollBar()->setValue(0);
    }
}

void ScrollPicture::showPage(const report::PageDocument& doc, int page, int dpi)
{
    if (page < 1 || page > static_cast<int>(doc.pages.size()) || dpi <= 0) {
        setImage({});
        return;
    }
    // the page from the paper's corner up to the drawing's far edge and a margin beyond it
    const double pixelsPerTwip = dpi / kTwipsPerInch;
    const QRectF drawn = DrawnBounds(doc, page);
    const double margin = kDrawnMarginMm / kMmPerInch * kTwipsPerInch;
    // Rounded up so that a partly covered pixel is kept: a drawing ending at 3000 twips gives
    // (3000 + 113.4) / 15 = 207.6 at 96 dpi, so 208.
    const int right = drawn.isNull() ? 0 : static_cast<int>(std::ceil((drawn.right() + margin) * pixelsPerTwip));
    const int bottom = drawn.isNull() ? 0 : static_cast<int>(std::ceil((drawn.bottom() + margin) * pixelsPerTwip));
    // the box's inside, less a scroll bar where the drawing runs past the other edge
    QSize inside = maximumViewportSize();
    // A horizontal bar costs height and a vertical one width. The height is reduced first, so the
    // next test sees what the horizontal bar leaves.
    if (right > inside.width()) inside.rheight() -= horizontalScrollBar()->sizeHint().height();
    if (bottom > inside.height()) inside.rwidth() -= verticalScrollBar()->sizeHint().width();
    const QImage whole = PageImage(doc, page, dpi);
    // At least the box and the drawing, at most the page: a 300 pixel box with a drawing to 208
    // gives 300, with one to 500 gives 500.
    const int width = std::min(whole.width(), std::max(inside.width(), right));
    const int height = std::min(whole.height(), std::max(inside.height(), bottom));
    setImage(whole.copy(0, 0, width, height));
}

void ScrollPicture::setText(const QString& text)
{
    // With image_ null, the next drawing counts as resized and starts at the top left.
    image_ = {};
    content_->setPixmap({});
    // The last drawing's minimum size would otherwise keep the label large and the scroll bars
    // showing.
    content_->setMinimumSize(0, 0);
    content_->setAlignment(Qt::AlignCenter);
    content_->setText(text);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

QString ScrollPicture::text() const { return content_->text(); }

QSize ScrollPicture::extent() const { return widget()->size(); }

}  // namespace kelvo::gui
