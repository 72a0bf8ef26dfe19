// The program's icon (see programicon.h).
#include "gui/programicon.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kelvo::gui {

namespace {

// Sizes (pixels) the icon is drawn at; the drawing is made on a 32-unit square and scaled.
constexpr int kIconSizes[] = {16, 32, 48};
constexpr double kDrawingUnits = 32.0;

QPixmap DrawPond(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / kDrawingUnits, size / kDrawingUnits);

    // the banks: a trapezoid basin in earth colour
    QPainterPath basin;
    basin.moveTo(2, 12);
    basin.lineTo(30, 12);
    basin.lineTo(24, 28);
    basin.lineTo(8, 28);
    basin.closeSubpath();
    p.setPen(QPen(QColor(0x6b, 0x4f, 0x2a), 2));
    p.setBrush(QColor(0xc8, 0xa8, 0x70));
    p.drawPath(basin);

    // the water up to its level
    QPainterPath water;
    water.moveTo(5.5, 16);
    water.lineTo(26.5, 16);
    water.lineTo(22.8, 26);
    water.lineTo(9.2, 26);
    water.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2f, 0x7f, 0xd0));
    p.drawPath(water);

    // a ripple on the surface
    p.setPen(QPen(QColor(0xe8, 0xf4, 0xff), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(11, 18, 10, 4), 0, 180 * 16);

    // the inflow pipe and its stream
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x55, 0x55, 0x55));
    p.drawRect(QRectF(0, 4, 10, 4));
    p.setBrush(QColor(0x2f, 0x7f, 0xd0));
    p.drawRect(QRectF(9, 7, 2.5, 9));
    return pixmap;
}

}  // namespace

QIcon ProgramIcon()
{
    QIcon icon = QApplication::windowIcon();
    if (!icon.isNull() && !icon.availableSizes().isEmpty()) return icon;
    icon = QIcon();
    for (int size : kIconSizes) icon.addPixmap(DrawPond(size));
    QApplication::setWindowIcon(icon);
    return icon;
}

}  // namespace kelvo::gui
