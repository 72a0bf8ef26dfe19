// BusyCursor: the hourglass pointer while a long task runs (see the header).
#include "gui/headless/busycursor.h"

namespace kelvo::gui {

namespace {

BusyPointer gPointer;  // the widget layer's; none until it is set

}  // namespace

void SetBusyPointer(BusyPointer pointer) { gPointer = pointer; }

BusyCursor::BusyCursor()
{
    if (gPointer.show == nullptr || gPointer.restore == nullptr) return;
    gPointer.show();
    restore_ = gPointer.restore;
}

BusyCursor::~BusyCursor()
{
    if (restore_ != nullptr) restore_();
}

}  // namespace kelvo::gui
