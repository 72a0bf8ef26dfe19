// The printer-settings file (see printersettings.h).
#include "core/files/printersettings.h"

#include <cctype>
#include <filesystem>
#include <optional>
#include <system_error>

#include "core/files/atomicfile.h"
#include "core/model/model.h"
#include "core/vb/record.h"

namespace kelvo {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrinterSettingsName = "Zeze.prn";
constexpr const char* kSystemDataFolder = "SystemData";

bool SameNameIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The file as it stands in the folder, also when another program spelled its name in another case.
std::optional<fs::path> ExistingFile(const std::string& dataFolder)
{
    const fs::path canonical = PrinterSettingsPath(dataFolder);
    std::error_code ec;
    if (fs::is_regular_file(canonical, ec)) return canonical;
    const fs::path folder = canonical.parent_path();
    if (!fs::is_directory(folder, ec)) return std::nullopt;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (SameNameIgnoringCase(it->path().filename().string(), kPrinterSettingsName) &&
            fs::is_regular_file(it->path(), ec))
            return it->path();
    return std::nullopt;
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
    // Each field is stored as soon as it was read: a field that cannot be read ends the reading.
    try {
        m.PrinterDeviceName = r.str();
        m.PrinterFontName = r.str();
        m.PrintSettingsField3 = r.str();
        m.PrintSettingsField4 = r.str();
        m.PaperOrientation = r.numI();
        m.PreviewMode = r.numI();
        m.PreviewScale = r.numI();
        m.PrinterFontScale = r.numF();
        m.CoverDateFlag = r.numI();
        m.DuplexMode = r.numI();
    } catch (const RecordError&) {
    }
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
