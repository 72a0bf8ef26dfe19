// A window's guard against a click that began before it was shown (see staleclickguard.h).
#include "gui/staleclickguard.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

namespace kelvo::gui {

namespace {

// Records the last mouse press the window system delivers to any window of the application.
class PressClock : public QObject {
public:
    static PressClock& instance()
    {
        static QPointer<PressClock> clock;
        if (!clock) {
            clock = new PressClock(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(clock);
        }
        return *clock;
    }
    const std::optional<StaleClickGuard::Press>& last() const { return last_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Each press reaches one window-system window first, then the widget under it.
        if (event->type() == QEvent::MouseButtonPress && event->spontaneous() && watched->isWindowType()) {
            const auto* press = static_cast<const QMouseEvent*>(event);
            last_ = StaleClickGuard::Press{press->timestamp(), press->button(), press->globalPosition()};
        }
        return false;
    }

private:
    using QObject::QObject;
    std::optional<StaleClickGuard::Press> last_;
};

bool IsButtonEvent(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
           type == QEvent::MouseButtonRelease;
}

}  // namespace

StaleClickGuard::StaleClickGuard(QWidget& window) : QObject(&window), window_(window)
{
    PressClock::instance();
    window_.installEventFilter(this);
}

std::optional<StaleClickGuard::Press> StaleClickGuard::LastPress() { return PressClock::instance().last(); }

void StaleClickGuard::arm()
{
    disarm();
    if (!window_.isWindow() || !window_.windowHandle()) return;
    beforeShown_ = LastPress();
    watched_ = window_.windowHandle();
    watched_->installEventFilter(this);
}

void StaleClickGuard::disarm()
{
    if (watched_) watched_->removeEventFilter(this);
    watched_ = nullptr;
    stale_ = false;
}

bool StaleClickGuard::secondOfEarlierDoubleClick(const QMouseEvent& press) const
{
    if (!beforeShown_ || press.button() != beforeShown_->button || press.timestamp() < beforeShown_->time) return false;
    const QStyleHints& hints = *QGuiApplication::styleHints();
    const QPointF moved = press.globalPosition() - beforeShown_->global;
    return press.timestamp() - beforeShown_->time < static_cast<std::uint64_t>(hints.mouseDoubleClickInterval()) &&
           moved.manhattanLength() <= hints.mouseDoubleClickDistance();
}

bool StaleClickGuard::screen(QEvent& event)
{
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        if (stale_ || secondOfEarlierDoubleClick(mouse)) {
            stale_ = true;
            return true;
        }
        disarm();  // the window's own first click: from now on every event reaches it
        return false;
    case QEvent::MouseButtonDblClick: stale_ = true; return true;  // its first press was not on this window
    case QEvent::MouseButtonRelease:
        if (mouse.buttons() == Qt::NoButton) stale_ = false;
        return true;  // released without a press on this window
    default: return false;
    }
}

bool StaleClickGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_) {
        if (event->type() == QEvent::Show) arm();
        else if (event->type() == QEvent::Hide) disarm();
        return false;
    }
    if (watched != watched_ || !event->spontaneous()) return false;
    if (IsButtonEvent(event->type())) return screen(*event);
    // the pointer dragged with a stale button held
    return event->type() == QEvent::MouseMove && stale_;
}

}  // namespace kelvo::gui
