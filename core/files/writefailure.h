// How a file is written over (the options a write is given) and why a write failed: shared by the
// whole-file write (atomicfile.h), the streamed write (atomicstream.h) and the steps they share
// (atomicreplace.h).
#pragma once

#include <string>

namespace kelvo {

// Why a write failed, as far as the caller can tell the user something useful about it.
enum class WriteFailure {
    None,
    NoFileName,    // the path names no file
    NotAFile,      // the target (or what its link points to) is a folder or another non-regular file
    ReadOnly,      // the target's permission bits give this user no write access (see below)
    FolderMissing, // the target's folder does not exist, or a part of its path is not a folder
    NoPermission,  // the folder does not let this user create or rename a file there
    NoSpace,       // the disk or the user's quota is full
    NameTooLong,   // the name or the path is longer than the file system accepts
    LinkLoop,      // the target's chain of symbolic links does not end
    Other,         // any other failure of the system
};

struct WriteFileError {
    WriteFailure kind = WriteFailure::None;
    int err = 0;       // the system's error number of the failed call; 0 when there was none
    std::string text;  // a one-line description naming the path
};

struct WriteFileOptions {
    // Replace a target that is read-only for this user (only after the user agreed).
    bool replaceReadOnly = false;
    // Flush the file and its folder to disk before and after the rename. Work files that every
    // calculation rewrites pass false: still written through a temporary file and a rename (a reader
    // never sees half a file), but a crash may lose them, as the next calculation rebuilds them.
    bool durable = true;
};

}  // namespace kelvo
