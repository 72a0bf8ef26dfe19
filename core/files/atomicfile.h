// Whole-file output that never leaves a half-written data file, and whole-file input.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kelvo {

// Writes `bytes` as the whole content of `target`: first into a new temporary file in the target's
// folder, which is flushed to disk and then renamed over the target. The target is replaced only when
// every step succeeded; on failure it is left as it was, the temporary file is removed, *error (when
// given) receives a one-line description, and the result is false. An existing target's permission
// bits are kept. Never throws.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         std::string* error = nullptr);

// The whole content of the file at `path`, or nothing when it does not exist, is not a regular file
// or cannot be read. Never throws.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace kelvo
