// The old line control (see linecontrol.h).
#include "gui/linecontrol.h"

#include <QPainter>
#include <algorithm>

#include "gui/twips.h"

namespace kelvo::gui {

LineControl::LineControl(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void LineControl::setLine(int x1, int y1, int x2, int y2)
{
    const QPoint a = Twips::Point(x1, y1), b = Twips::Point(x2, y2);
    const QPoint corner(std::min(a.x(), b.x()), std::min(a.y(), b.y()));
    // One pixel more than the span, so a horizontal or vertical line has room to be drawn.
    setGeometry(corner.x(), corner.y(), std::abs(b.x() - a.x()) + 1, std::abs(b.y() - a.y()) + 1);
    from_ = a - corner;
    to_ = b - corner;
    update();
}

void LineControl::setColour(const QColor& colour)
{
    colour_ = colour;
    update();
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(colour_.isValid() ? colour_ : palette().color(QPalette::WindowText));
    painter.drawLine(from_, to_);
}

}  // namespace kelvo::gui
