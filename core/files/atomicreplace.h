// The steps that the whole-file write (atomicfile.h) and the streamed write (atomicstream.h) share:
// a temporary file beside the file being replaced, created under the checks and with the permission
// bits of WriteFileAtomically, and its rename over that file. Only those two files use this.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/files/writefailure.h"

namespace kelvo::files_detail {

// A temporary file being written in the place of `file`.
struct PendingReplace {
    int fd = -1;                 // open for writing; -1 once closed
    std::filesystem::path temp;  // the temporary file ".kelvo-<pid>-<n>.tmp" beside `file`
    std::filesystem::path file;  // the file it replaces: the target, or the end of its chain of links
};

// Resolves `target` as WriteFileAtomically does (links followed, a folder or a read-only file refused
// unless options allow), removes the folder's stale temporary files and creates the temporary file
// with the permission bits of the file it will replace. False and `error` on failure, nothing left
// behind. May throw std::bad_alloc or std::filesystem errors; the callers catch them.
bool BeginReplace(const std::filesystem::path& target, const WriteFileOptions& options, PendingReplace& pending,
                  WriteFileError& error);

// Flushes (when options.durable) and closes the temporary file and renames it over the file it
// replaces. On failure the temporary file is removed, `error` says why and the result is false.
bool CommitReplace(PendingReplace& pending, const WriteFileOptions& options, WriteFileError& error);

// Closes and removes the temporary file; the file it was to replace stays as it was.
void DropReplace(PendingReplace& pending);

// Writes all of `bytes` to `fd`, going on after partial writes and interruptions; false with errno set.
bool WriteAll(int fd, std::string_view bytes);

// The failure of a system call on `path` with the system's error number `err`, classified as
// WriteFileAtomically classifies it.
WriteFileError SystemFailure(const std::string& what, const std::filesystem::path& path, int err);

}  // namespace kelvo::files_detail
