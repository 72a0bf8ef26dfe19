// How often a folder is swept for the stale temporary files of killed saves (WriteFileAtomically).
#pragma once

#include <filesystem>

namespace kelvo {

// Marks `folder` (as the folder of a written path, e.g. "data/結果" for "data/結果/1段①.kr") as one
// written many times a run: its writes sweep it once and then at most once an hour, instead of at
// every write. A temporary file only turns stale an hour after its last change, so an hourly sweep
// removes each one at most an hour later than a sweep at every write would. Other folders are swept
// at every write. Thread-safe; never throws.
void SweepFolderHourly(const std::filesystem::path& folder) noexcept;

}  // namespace kelvo
