// Where the main window stands on the desktop: its remembered place fitted to the screens there are
// now, so that the whole window, its frame and title bar included, lies on one screen's available
// area (the area without task bars and panels). Plain arithmetic on rectangles in the desktop's
// device-independent pixels; the window applies what it returns.
#pragma once

#include <vector>

#include "core/files/windowplace.h"

namespace kelvo::gui {

// The window manager's frame around a window's client area (pixels on each side).
struct FrameMargins {
    int left = 0;
    int top = 0;  // the title bar with the top border
    int right = 0;
    int bottom = 0;
};

// The place of a window whose frame's top-left corner is wanted at (wanted.left, wanted.top) and
// whose client area is wanted.width × wanted.height, on a desktop whose screens offer the available
// areas `screens` (the primary screen first). Returns the frame's top-left corner and the client
// size to give the window:
// - the screen taken is the one the wanted frame overlaps most; when it overlaps none (a screen
//   since removed, a damaged file), the primary screen, with the window centred on it;
// - the client size is shrunk so that the frame fits that screen's area (never below 1 pixel);
// - the frame is moved the least distance that puts it wholly on that area, its title bar first
//   when the area is smaller than the frame.
// With no screen at all the wanted place comes back unchanged. With `shrink` false the size stays as
// wanted and only the frame's corner is moved, the least distance onto the screen taken (the
// primary one for a place off every screen), to the area's top-left corner when the frame is larger.
WindowPlace FitWindowOnScreens(const WindowPlace& wanted, const FrameMargins& frame,
                               const std::vector<WindowPlace>& screens, bool shrink = true);

// The same for a window without a remembered place: `width` × `height` shrunk to fit, centred on
// the primary screen's area (the first of `screens`); at (0, 0) with no screen at all.
WindowPlace CentreWindowOnPrimary(int width, int height, const FrameMargins& frame,
                                  const std::vector<WindowPlace>& screens);

}  // namespace kelvo::gui
