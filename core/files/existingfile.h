// Settings files that may have come from Windows, where names are compared without regard to case.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kelvo {

// The regular file `canonical` as it exists: that spelling first, else a regular file in the same
// folder whose name differs from it only in ASCII case (a file copied from Windows, "ZEZE.PRN" for
// "Zeze.prn"). Nothing when there is neither, or the folder cannot be read. Never throws.
std::optional<std::filesystem::path> ExistingFileIgnoringCase(const std::filesystem::path& canonical);

// The entry (file or folder) of `folder` named `name`: the exact spelling when it exists, else the
// first entry whose name differs from it only in ASCII case, else nothing. Never throws.
std::optional<std::filesystem::path> FindEntryIgnoringCase(const std::filesystem::path& folder, const std::string& name);

}  // namespace kelvo
