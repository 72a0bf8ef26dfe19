// BusyCursor: the hourglass pointer while a long task runs. The constructor shows
// the wait pointer over the whole application, the destructor restores the previous one; guards
// nest (Qt keeps a stack of override pointers), so an inner guard leaves the outer one's pointer.
// The pointer comes back however the scope is left, also when an error passes through it; an
// unnamed guard (`BusyCursor{};`, gone at once) is refused by the compiler's warning.
#pragma once

#include <QApplication>
#include <QCursor>

namespace kelvo::gui {

class BusyCursor {
public:
    [[nodiscard]] BusyCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }

    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace kelvo::gui
