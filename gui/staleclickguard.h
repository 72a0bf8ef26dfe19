// Keeps a click that began before a window was shown from acting on it. A quick double-click on a
// button that closes one screen lands its second click on the next screen, which the chain shows at
// once and often with another button in the same place ("次画面" of one screen where "前画面" of the
// next is): that second press, and any mouse button released over the window without a press of its
// own, never reaches the window's controls, so nothing acts and no control takes the focus. Every
// form guards its window so (gui/form.h), from each time it is shown until its own first press.
#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <Qt>

#include <cstdint>
#include <optional>

class QMouseEvent;
class QWidget;
class QWindow;

namespace kelvo::gui {

class StaleClickGuard : public QObject {
public:
    // Guards `window` (owned by it). A widget that is not a window of its own (a frame inside one)
    // is left unguarded: its window guards it.
    explicit StaleClickGuard(QWidget& window);

    // A mouse press as the window system delivered it: when, which button, where on the screen.
    struct Press {
        std::uint64_t time;  // ms, the window system's clock
        Qt::MouseButton button;
        QPointF global;
    };
    // The last press the window system delivered to any window of the application, if any.
    static std::optional<Press> LastPress();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arm();
    void disarm();
    // Whether `press` is the second press of a double-click whose first press came before the
    // window was shown (the same button, within the double-click time and distance).
    bool secondOfEarlierDoubleClick(const QMouseEvent& press) const;
    // Handles a mouse event of the window while armed; true swallows it.
    bool screen(QEvent& event);

    QWidget& window_;
    QPointer<QWindow> watched_;         // the window's window-system window, while armed
    std::optional<Press> beforeShown_;  // the last press before the window was shown
    bool stale_ = false;                // swallowing a click that began before, until its buttons are up
};

}  // namespace kelvo::gui
