// The printer-settings file (see printersettings.h).
#include "core/files/printersettings.h"

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "core/files/atomicfile.h"
#include "core/files/existingfile.h"
#include "core/model/model.h"
#include "core/vb/record.h"

namespace kelvo {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrinterSettingsName = "Zeze.prn";
constexpr const char* kSystemDataFolder = "SystemData";

// The file as it stands in the folder, also when another program spelled its name in another case.
std::optional<fs::path> ExistingFile(const std::string& dataFolder)
{
    return ExistingFileIgnoringCase(PrinterSettingsPath(dataFolder));
}

// The ten fields of the file; a field not read keeps its initial value, which is within range.
struct FileFields {
    std::string device, font, field3, field4;
    int16_t orientation = 0, previewMode = 0, previewScale = 0;
    float fontScale = 0;
    int16_t coverDate = 0, duplex = 0;
};

// Every text of the file is held to this many bytes, beyond any printer or font name the system
// gives.
constexpr std::size_t kLongestText = 255;

// The codes are 1 or 2, and 0 where the field is not yet set (the program then gives its default).
bool CodeWithinRange(int16_t v) { return v >= 0 && v <= 2; }

// A font factor from the smallest to the largest of the font sizes the print set-up offers (the
// set-up shows one between them as 10.5 pt), or 0 not yet set.
bool FontScaleWithinRange(float v) { return v == 0 || (v >= kFontScale10pt && v <= kFontScale11pt); }

bool WithinRanges(const FileFields& f)
{
    for (const std::string* s : {&f.device, &f.font, &f.field3, &f.field4})
        if (s->size() > kLongestText) return false;
    for (int16_t v : {f.orientation, f.previewMode, f.previewScale, f.coverDate, f.duplex})
        if (!CodeWithinRange(v)) return false;
    return FontScaleWithinRange(f.fontScale);
}

}  // namespace

std::string PrinterSettingsPath(const std::string& dataFolder)
{
    return (fs::path(dataFolder) / kSystemDataFolder / kPrinterSettingsName).string();
}

void PrinterSettingsRead(Model& m, const std::string& dataFolder)
{
    if (dataFolder.empty()) return;
    const auto path = ExistingFile(dataFolder);
    if (!path) return;
    const auto bytes = ReadWholeFile(*path);
    if (!bytes) return;
    RecordReader r(*bytes);
    // A field that cannot be read ends the reading; the fields before it are taken only when every
    // one of them lies within its range.
    FileFields f;
    int read = 0;
    try {
        f.device = r.str(), ++read;
        f.font = r.str(), ++read;
        f.field3 = r.str(), ++read;
        f.field4 = r.str(), ++read;
        f.orientation = r.numI(), ++read;
        f.previewMode = r.numI(), ++read;
        f.previewScale = r.numI(), ++read;
        f.fontScale = r.numF(), ++read;
        f.coverDate = r.numI(), ++read;
        f.duplex = r.numI(), ++read;
    } catch (const RecordError&) {
    }
    if (!WithinRanges(f)) return;
    int taken = 0;
    auto take = [&](auto& to, auto& from) {
        if (taken++ < read) to = std::move(from);
    };
    take(m.PrinterDeviceName, f.device);
    take(m.PrinterFontName, f.font);
    take(m.PrintSettingsField3, f.field3);
    take(m.PrintSettingsField4, f.field4);
    take(m.PaperOrientation, f.orientation);
    take(m.PreviewMode, f.previewMode);
    take(m.PreviewScale, f.previewScale);
    take(m.PrinterFontScale, f.fontScale);
    take(m.CoverDateFlag, f.coverDate);
    take(m.DuplexMode, f.duplex);
}

void PrinterSettingsStartDefaults(Model& m)
{
    for (int16_t* v : {&m.PageNumberOn, &m.PageNumberStart, &m.PageNumberFromPage, &m.PageNumberStyle,
                       &m.PageNumberPosition, &m.ColorPrint, &m.DuplexMode, &m.PreviewMode, &m.PaperOrientation})
        if (*v == 0) *v = 1;
    if (m.PrinterFontScale == 0) m.PrinterFontScale = kFontScale105pt;
}

bool PrinterSettingsWrite(const Model& m, const std::string& dataFolder, std::string* error)
{
    if (dataFolder.empty()) {
        if (error) *error = "データフォルダーがありません。";
        return false;
    }
    RecordWriter w;
    w.str(m.PrinterDeviceName).str(m.PrinterFontName).str(m.PrintSettingsField3).str(m.PrintSettingsField4);
    w.num(m.PaperOrientation).num(m.PreviewMode).num(m.PreviewScale).num(m.PrinterFontScale);
    w.num(m.CoverDateFlag).num(m.DuplexMode).endLine();

    const fs::path path = PrinterSettingsPath(dataFolder);
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::string why;
    if (WriteFileAtomically(path, w.bytes(), &why)) return true;
    if (error) *error = why;
    return false;
}

}  // namespace kelvo
