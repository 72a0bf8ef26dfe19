// The main window's place file "Zeze.win" in the data folder's "SystemData": one CP932 line of four
// whole numbers, the left, top, width and height of the window's client area when the program last
// ended, in the desktop's device-independent pixels, and a fifth, 2, when the window was maximized
// then; ended by CR LF. The next start puts the window there again (fitted to the screens there are
// then), maximized again when it was.
#pragma once

#include <optional>
#include <string>

namespace kelvo {

// The message of a failed write of the place file; the writer's reason follows it.
inline const std::string kWindowPlaceWriteFailed = "画面の位置と大きさを保存できませんでした";

// The largest width or height (pixels) the file may hold; a larger one marks a damaged file.
inline constexpr int kWindowPlaceLargest = 100000;

// A window's client area: its top-left corner and its size (pixels).
struct WindowPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool maximized = false;  // the window was maximized (the place is its normal one)
    bool operator==(const WindowPlace&) const = default;
};

// "<dataFolder>/SystemData/Zeze.win".
std::string WindowPlacePath(const std::string& dataFolder);

// The place the file holds; nothing when the data folder is empty, or the file is missing, short or
// damaged, or holds a width or height below 1 or above kWindowPlaceLargest, or a corner farther
// than kWindowPlaceLargest from the desktop's origin. The name is found without regard to case.
// Never throws.
std::optional<WindowPlace> WindowPlaceRead(const std::string& dataFolder);

// Writes `place` (creating "SystemData" when missing) through a temporary file. On failure returns
// false and, when `error` is given, sets it to the writer's reason; the previous file then stays.
bool WindowPlaceWrite(const std::string& dataFolder, const WindowPlace& place, std::string* error = nullptr);

}  // namespace kelvo
