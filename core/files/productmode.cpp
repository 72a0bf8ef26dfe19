// Reading and writing the product-mode file.
#include "core/files/productmode.h"

#include <optional>
#include <system_error>

#include "core/files/atomicfile.h"
#include "core/files/existingfile.h"
#include "core/vb/record.h"

namespace kelvo {

namespace fs = std::filesystem;

namespace {

// The product-mode file as it exists: the canonical spelling first, else a name that differs from
// it only in ASCII case.
std::optional<fs::path> ExistingProductModeFile(const std::string& dataFolder)
{
    return ExistingFileIgnoringCase(ProductModeFilePath(dataFolder));
}

}  // namespace

fs::path ProductModeFilePath(const std::string& dataFolder)
{
    return fs::path(dataFolder) / kProductModeFolder / kProductModeFileName;
}

bool ReadProductMode(const std::string& dataFolder, int16_t& mode)
{
    const auto file = ExistingProductModeFile(dataFolder);
    if (!file) return false;
    const auto bytes = ReadWholeFile(*file);
    if (!bytes) return false;
    try {
        RecordReader r(*bytes);
        const int16_t stored = r.numI();
        mode = stored;
        return true;
    } catch (const RecordError&) {
        return false;  // empty file or a number out of range
    }
}

bool WriteProductMode(const std::string& dataFolder, int16_t mode)
{
    std::error_code ec;
    fs::create_directories(ProductModeFilePath(dataFolder).parent_path(), ec);
    if (ec) return false;
    RecordWriter w;
    w.num(mode).endLine();
    return WriteFileAtomically(ProductModeFilePath(dataFolder), w.bytes());
}

}  // namespace kelvo
