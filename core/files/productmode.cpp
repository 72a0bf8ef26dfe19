// Reading and writing the product-mode file.
#include "core/files/productmode.h"

#include <optional>
#include <system_error>

#include "core/files/atomicfile.h"
#include "core/vb/record.h"

namespace kelvo {

namespace fs = std::filesystem;

namespace {

bool SameNameIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t k = 0; k < a.size(); ++k)
        if (lower(a[k]) != lower(b[k])) return false;
    return true;
}

// The product-mode file as it exists: the canonical spelling first, else a name that differs from
// it only in ASCII case.
std::optional<fs::path> ExistingProductModeFile(const std::string& dataFolder)
{
    const fs::path canonical = ProductModeFilePath(dataFolder);
    std::error_code ec;
    if (fs::is_regular_file(canonical, ec)) return canonical;
    for (fs::directory_iterator it(canonical.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        if (SameNameIgnoringCase(it->path().filename().string(), kProductModeFileName) &&
            fs::is_regular_file(it->path(), ec))
            return it->path();
    }
    return std::nullopt;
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
