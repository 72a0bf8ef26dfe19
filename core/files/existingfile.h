// Settings files that may have come from Windows, where names are compared without regard to case.
#pragma once

#include <filesystem>
#include <optional>

namespace kelvo {

// The regular file `canonical` as it exists: that spelling first, else a regular file in the same
// folder whose name differs from it only in ASCII case (a file copied from Windows, "ZEZE.PRN" for
// "Zeze.prn"). Nothing when there is neither, or the folder cannot be read. Never throws.
std::optional<std::filesystem::path> ExistingFileIgnoringCase(const std::filesystem::path& canonical);

}  // namespace kelvo
