// What a project or pond file held when this program last read or wrote it, so that a save notices
// a file another instance of the program (or another program) changed since, and asks before it
// replaces that work.
#pragma once

#include <string>

#include "core/model/model.h"

namespace kelvo {

// Asked, after the file's name, before a save replaces a file that changed since this program
// opened or last saved it: Yes replaces it, No saves nothing.
inline const std::string kChangedSinceQuestionTail =
    " は、開いた後（または前回の保存の後）にほかで変更されています。上書きしますか";
std::string ChangedSinceQuestion(const std::string& fileName);

// The file at `path` as it is now (exists false when there is no regular file to read). Never throws.
FileStamp StampOfFile(const std::string& path);

// Keeps the file at `path` as it is now as the state this program knows (after a read or a save).
void RememberFileStamp(Model& m, const std::string& path);

// Whether the file at `path` is there and differs from the state this program last knew of it; a
// file it never read or wrote has no known state and has not changed.
bool ChangedSinceKnown(const Model& m, const std::string& path);

}  // namespace kelvo
