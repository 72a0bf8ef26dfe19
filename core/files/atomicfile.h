// Whole-file output that never leaves a half-written data file, and whole-file input.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/files/writefailure.h"

namespace kelvo {

// Writes `bytes` as the whole content of `target`: first into a new temporary file
// ".kelvo-<pid>-<n>.tmp" in the folder of the file being replaced, which is flushed to disk (unless
// options.durable is false) and then renamed over that file. The target is replaced only when every step succeeded; on failure it is
// left as it was, the temporary file is removed, *error (when given) says why, and the result is
// false. An existing target's permission bits are kept. Never throws.
//
// - A symbolic link is written through: the file at the end of its chain (relative links taken from
//   the link's own folder) is replaced in its own folder and the links stay as they are; a link that
//   points nowhere creates the file it points to.
// - A target whose permission bits give this user no write access (the owner's bits when the user owns
//   it, else the group's when the user is in its group, else the others'; the same for the superuser)
//   fails with WriteFailure::ReadOnly unless options.replaceReadOnly is set.
// - Before writing, stale temporary files left in that folder by saves that were killed are removed:
//   names of the pattern above and of the earlier pattern ".<name>.tmp<pid>-<n>" whose process does
//   not run on this machine and which have not been modified for an hour (a save still writing on
//   this machine keeps its process, one on another machine sharing the folder keeps its file fresh).
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         const WriteFileOptions& options, WriteFileError* error = nullptr);

// The same with the default options; *error (when given) receives the one-line description.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         std::string* error = nullptr);

// The whole content of the file at `path`, or nothing when it does not exist, is not a regular file
// or cannot be read. Never throws.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace kelvo
