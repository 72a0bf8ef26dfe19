// Fakes of the main window's ports for the tests of its parts: one per port, each doing nothing
// and answering neutral values. A test derives from the fakes it needs and overrides the calls it
// records (counts, the order of calls in its own words) or acts on (a real calculation, a value).
#pragma once

#include "app/mainwindowport.h"

namespace kelvo::gui {

class FakeMainWindow : public MainWindowPort {
public:
    void mainCalc(int) override {}
    void printerPrintm(int) override {}
    void repaintWindow() override {}
    void nashing(int, bool) override {}
};

}  // namespace kelvo::gui
