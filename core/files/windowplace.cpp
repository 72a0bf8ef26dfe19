// The main window's place file (see windowplace.h).
#include "core/files/windowplace.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/files/atomicfile.h"
#include "core/files/existingfile.h"
#include "core/vb/record.h"

namespace kelvo {

namespace fs = std::filesystem;

namespace {

constexpr const char* kWindowPlaceName = "Zeze.win";
constexpr const char* kSystemDataFolder = "SystemData";
constexpr int32_t kMaximizedCode = 2;  // the fifth number of a maximized window

// The file as it stands in the folder, also when another program spelled its name in another case.
std::optional<fs::path> ExistingFile(const std::string& dataFolder)
{
    return ExistingFileIgnoringCase(WindowPlacePath(dataFolder));
}

bool SizeWithinRange(int32_t v) { return v >= 1 && v <= kWindowPlaceLargest; }
bool CornerWithinRange(int32_t v) { return std::abs(v) <= kWindowPlaceLargest; }

}  // namespace

std::string WindowPlacePath(const std::string& dataFolder)
{
    return (fs::path(dataFolder) / kSystemDataFolder / kWindowPlaceName).string();
}

std::optional<WindowPlace> WindowPlaceRead(const std::string& dataFolder)
{
    if (dataFolder.empty()) return std::nullopt;
    const auto path = ExistingFile(dataFolder);
    if (!path) return std::nullopt;
    const auto bytes = ReadWholeFile(*path);
    if (!bytes) return std::nullopt;
    RecordReader r(*bytes);
    int32_t left = 0, top = 0, width = 0, height = 0;
    try {
        left = r.numL();
        top = r.numL();
        width = r.numL();
        height = r.numL();
    } catch (const RecordError&) {
        return std::nullopt;
    }
    if (!CornerWithinRange(left) || !CornerWithinRange(top) || !SizeWithinRange(width) || !SizeWithinRange(height))
        return std::nullopt;
    // The window state is the line's fifth number; a file without it is of a normal window.
    bool maximized = false;
    try {
        if (!r.eof()) maximized = r.numL() == kMaximizedCode;
    } catch (const RecordError&) {
        maximized = false;
    }
    return WindowPlace{left, top, width, height, maximized};
}

bool WindowPlaceWrite(const std::string& dataFolder, const WindowPlace& place, std::string* error)
{
    if (dataFolder.empty()) {
        if (error) *error = "データフォルダーがありません。";
        return false;
    }
    RecordWriter w;
    w.num(place.left).num(place.top).num(place.width).num(place.height);
    if (place.maximized) w.num(kMaximizedCode);
    w.endLine();
    const fs::path path = WindowPlacePath(dataFolder);
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::string why;
    if (WriteFileAtomically(path, w.bytes(), &why)) return true;
    if (error) *error = why;
    return false;
}

}  // namespace kelvo
