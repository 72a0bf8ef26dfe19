// Small shared routines of the screens: focus order and the development-build test.
#include "gui/smallroutines.h"

#include <QWidget>

namespace kelvo::gui {

void FocusNext(QWidget& window)
{
    QWidget* start = window.focusWidget() ? window.focusWidget() : &window;
    for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
        if (!window.isAncestorOf(w)) continue;
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool InDevEnvironment() { return false; }

}  // namespace kelvo::gui
