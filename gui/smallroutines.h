// Small routines that several screens share: moving the focus on in tab order and telling a
// development build. The helpers that report pages share with the screens (RemoveMarker and
// FormatFit in core/format/reporttext.h, FindSameFacility in core/model/facilitymatch.h) are
// included here for the screens.
#pragma once

#include "core/format/reporttext.h"
#include "core/model/facilitymatch.h"

class QWidget;

namespace kelvo::gui {

// Moves the focus of `window` to the next control in tab order that is enabled, visible and takes
// the focus by Tab; after the last such control it wraps to the first. Nothing happens when the
// window has no such control.
void FocusNext(QWidget& window);

// Whether the program runs as a development build; this program never does, so false.
bool InDevEnvironment();

}  // namespace kelvo::gui
