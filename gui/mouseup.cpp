// Buttons with a mouse-up signal (see mouseup.h).
#include "gui/mouseup.h"

#include <QMouseEvent>

namespace kelvo::gui {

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

}  // namespace kelvo::gui
