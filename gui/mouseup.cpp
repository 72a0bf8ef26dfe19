// Buttons with a mouse-up signal (see mouseup.h).
#include "gui/mouseup.h"

#include <QMouseEvent>

namespace kelvo::gui {

// Each release handler runs its base class first, so a button's own clicked signal is out before
// mouseUp; the label works out its click from the press it remembered.
void MouseUpRadio::mouseReleaseEvent(QMouseEvent* event)
{
    QRadioButton::mouseReleaseEvent(event);
    emit mouseUp();
}

void MouseUpButton::mouseReleaseEvent(QMouseEvent* event)
{
    QPushButton::mouseReleaseEvent(event);
    emit mouseUp();
}

void MouseUpLabel::mousePressEvent(QMouseEvent* event)
{
    CaptionLabel::mousePressEvent(event);
    pressed_ = event->button() == Qt::LeftButton;
}

void MouseUpLabel::mouseReleaseEvent(QMouseEvent* event)
{
    CaptionLabel::mouseReleaseEvent(event);
    // A left press released outside the label gives mouseUp without clicked.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) emit clicked();
    emit mouseUp();
}

}  // namespace kelvo::gui
