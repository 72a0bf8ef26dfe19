// Picture boxes that draw a sketch (see sketchpicture.h).
#include "gui/sketchpicture.h"

#include <QPainter>
#include <QPaintEvent>

#include "gui/print/pagepainter.h"
#include "gui/twips.h"

namespace kelvo::gui {

namespace {
constexpr double kTwipsPerPixel = Twips::kPerPixel;
QString Qs(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }
}  // namespace

double FontTextMetrics::width(std::string_view utf8, const report::FontSpec&) const
{
    // The font argument is ignored; the constructor's font measures everything. An advance of 20
    // pixels is returned as 300 twips.
    return fm_.horizontalAdvance(Qs(std::string(utf8))) * kTwipsPerPixel;
}

double FontTextMetrics::height(const report::FontSpec&) const { return fm_.height() * kTwipsPerPixel; }

// The base class is constructed before the member metrics_, so the body hands the metrics over
// again once they exist.
PainterSurface::PainterSurface(QPainter& painter) : report::DrawSurface(metrics_), painter_(painter)
{
    setMetrics(metrics_);
}

void PainterSurface::paint(const report::DrawOp& op)
{
    // The report fonts and shapes in twips; on the screen a pixel is 15 twips.
    painter_.save();
    // The scale holds for one operation only; without save and restore the second one would be
    // shrunk by 15 twice.
    painter_.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
    PaintOp(painter_, op);
    painter_.restore();
}

SketchPicture::SketchPicture(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAutoFillBackground(true);
}

// The routine is kept and run again at each repaint, so whatever it captures by reference must
// outlive its use here. update() only schedules the painting.
void SketchPicture::setSketch(Sketch sketch)
{
    sketch_ = std::move(sketch);
    update();
}

void SketchPicture::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    // Calling an empty std::function would throw, so a box without a sketch shows just its frame.
    if (!sketch_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    PainterSurface surface(painter);
    sketch_(surface);
}

}  // namespace kelvo::gui
