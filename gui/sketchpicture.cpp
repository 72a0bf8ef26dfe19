// Picture boxes that draw a sketch (see sketchpicture.h).
#include "gui/sketchpicture.h"

#include <QPainter>
#include <QPaintEvent>

#include "gui/twips.h"

namespace kelvo::gui {

namespace {
constexpr double kTwipsPerPixel = Twips::kPerPixel;
QString Qs(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }
}  // namespace

double FontTextMetrics::textWidth(const std::string& text) const
{
    return fm_.horizontalAdvance(Qs(text)) * kTwipsPerPixel;
}

double FontTextMetrics::textHeight() const { return fm_.height() * kTwipsPerPixel; }

PainterSurface::PainterSurface(QPainter& painter) : painter_(painter), metrics_(painter.font()) {}

void PainterSurface::line(double x1, double y1, double x2, double y2)
{
    painter_.drawLine(QPointF(x1 / kTwipsPerPixel, y1 / kTwipsPerPixel), QPointF(x2 / kTwipsPerPixel, y2 / kTwipsPerPixel));
}

void PainterSurface::text(double x, double y, const std::string& text)
{
    const QFontMetricsF fm(painter_.font());
    painter_.drawText(QPointF(x / kTwipsPerPixel, y / kTwipsPerPixel + fm.ascent()), Qs(text));
}

SketchPicture::SketchPicture(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAutoFillBackground(true);
}

void SketchPicture::setSketch(Sketch sketch)
{
    sketch_ = std::move(sketch);
    update();
}

void SketchPicture::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (!sketch_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    PainterSurface surface(painter);
    sketch_(surface);
}

}  // namespace kelvo::gui
