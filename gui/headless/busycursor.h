// BusyCursor: the hourglass pointer while a long task runs, for code with or without widgets. The
// constructor shows the wait pointer over the whole application, the destructor restores the
// previous one; guards nest, so an inner guard leaves the outer one's pointer. The pointer comes
// back however the scope is left, also when an error passes through it; an unnamed guard
// (`BusyCursor{};`, gone at once) is refused by the compiler's warning.
//
// How the pointer is shown is the widget layer's (UseQtBusyCursor in gui/busycursor.h, run by the
// application object); until it is set a guard does nothing, as in the tests without Qt.
#pragma once

namespace kelvo::gui {

// How the wait pointer is shown and the previous one restored; both set, or both null.
struct BusyPointer {
    void (*show)() = nullptr;
    void (*restore)() = nullptr;
};

// Sets how every later guard shows and restores the pointer (a guard alive now keeps its own).
void SetBusyPointer(BusyPointer pointer);

class BusyCursor {
public:
    [[nodiscard]] BusyCursor();
    ~BusyCursor();

    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    void (*restore_)() = nullptr;  // set when this guard showed the pointer
};

}  // namespace kelvo::gui
