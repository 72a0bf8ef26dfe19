// BusyCursor: the hourglass pointer while a long task runs. The constructor shows
// the wait pointer over the whole application, the destructor restores the previous one; guards
// nest (Qt keeps a stack of override pointers), so an inner guard leaves the outer one's pointer.
#pragma once

#include <QApplication>
#include <QCursor>

namespace kelvo::gui {

class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }

    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace kelvo::gui
