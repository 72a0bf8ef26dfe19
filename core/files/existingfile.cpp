// Settings files looked up without regard to case (see existingfile.h).
#include "core/files/existingfile.h"

#include <system_error>

namespace kelvo {

namespace fs = std::filesystem;

namespace {

// Folds only the 26 ASCII letters and compares other bytes exactly, so "ZEZE.PRN" matches
// "Zeze.prn" while names that differ in a full-width letter do not match.
bool SameNameIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t k = 0; k < a.size(); ++k)
        if (lower(a[k]) != lower(b[k])) return false;
    return true;
}

}  // namespace

std::optional<fs::path> FindEntryIgnoringCase(const fs::path& folder, const std::string& name)
{
    std::error_code ec;
    if (fs::exists(folder / name, ec)) return folder / name;
    // The error_code overloads keep the scan from throwing: a folder that cannot be opened or a
    // failed step sets ec and ends the loop. Directory order is unspecified, so with several case
    // variants the one returned is not fixed.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (SameNameIgnoringCase(it->path().filename().string(), name)) return it->path();
    return std::nullopt;
}

std::optional<fs::path> ExistingFileIgnoringCase(const fs::path& canonical)
{
    std::error_code ec;
    if (fs::is_regular_file(canonical, ec)) return canonical;
    // A bare file name has an empty parent, which is no directory, so only its exact spelling can
    // be found.
    const fs::path folder = canonical.parent_path();
    if (!fs::is_directory(folder, ec)) return std::nullopt;
    const std::string name = canonical.filename().string();
    // The regular-file test in the body may leave ec set, but increment(ec) overwrites it before
    // the condition looks at it.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (SameNameIgnoringCase(it->path().filename().string(), name) && fs::is_regular_file(it->path(), ec))
            return it->path();
    return std::nullopt;
}

}  // namespace kelvo
