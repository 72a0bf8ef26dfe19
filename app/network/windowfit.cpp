// The main window's place fitted to the screens (see windowfit.h).
#include "app/network/windowfit.h"

#include <algorithm>
#include <cstdint>

namespace kelvo::gui {

namespace {

// The frame's outer rectangle of a client area `client` whose frame corner is its left, top.
WindowPlace Outer(const WindowPlace& client, const FrameMargins& frame)
{
    return {client.left, client.top, client.width + frame.left + frame.right, client.height + frame.top + frame.bottom};
}

// The area (square pixels) two rectangles share; 0 when they do not meet.
int64_t Overlap(const WindowPlace& a, const WindowPlace& b)
{
    const int64_t w = std::min<int64_t>(int64_t{a.left} + a.width, int64_t{b.left} + b.width) - std::max(a.left, b.left);
    const int64_t h = std::min<int64_t>(int64_t{a.top} + a.height, int64_t{b.top} + b.height) - std::max(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

// `start` moved the least along one axis so that [start, start + length) lies in
// [areaStart, areaStart + areaLength); the start of the area when the length does not fit.
int ClampStart(int start, int length, int areaStart, int areaLength)
{
    const int last = areaStart + areaLength - length;
    return std::max(areaStart, std::min(start, last));
}

// The client size shrunk so that its frame fits `area` (at least 1 pixel each way).
void ShrinkToFit(WindowPlace& client, const FrameMargins& frame, const WindowPlace& area)
{
    client.width = std::max(1, std::min(client.width, area.width - frame.left - frame.right));
    client.height = std::max(1, std::min(client.height, area.height - frame.top - frame.bottom));
}

WindowPlace Centred(WindowPlace client, const FrameMargins& frame, const WindowPlace& area)
{
    ShrinkToFit(client, frame, area);
    const WindowPlace outer = Outer(client, frame);
    client.left = ClampStart(area.left + (area.width - outer.width) / 2, outer.width, area.left, area.width);
    client.top = ClampStart(area.top + (area.height - outer.height) / 2, outer.height, area.top, area.height);
    return client;
}

}  // namespace

WindowPlace FitWindowOnScreens(const WindowPlace& wanted, const FrameMargins& frame,
                               const std::vector<WindowPlace>& screens, bool shrink)
{
    if (screens.empty()) return wanted;
    const WindowPlace outer = Outer(wanted, frame);
    const WindowPlace* best = nullptr;
    int64_t bestOverlap = 0;
    for (const WindowPlace& area : screens) {
        const int64_t shared = Overlap(outer, area);
        if (shared > bestOverlap) {
            bestOverlap = shared;
            best = &area;
        }
    }
    if (!best) {
        if (shrink) return Centred(wanted, frame, screens.front());
        best = &screens.front();
    }

    WindowPlace client = wanted;
    if (shrink) ShrinkToFit(client, frame, *best);
    const WindowPlace fitted = Outer(client, frame);
    client.left = ClampStart(client.left, fitted.width, best->left, best->width);
    client.top = ClampStart(client.top, fitted.height, best->top, best->height);
    return client;
}

WindowPlace CentreWindowOnPrimary(int width, int height, const FrameMargins& frame,
                                  const std::vector<WindowPlace>& screens)
{
    const WindowPlace client{0, 0, std::max(1, width), std::max(1, height)};
    if (screens.empty()) return client;
    return Centred(client, frame, screens.front());
}

}  // namespace kelvo::gui
