/*
 * Notices changes to a file by its content rather than its time: a stamp holds existence, size and
 * a hash of the whole file. Stamps are kept in the model's KnownFileStamps under a resolved path,
 * and a later check reads the file again and compares. RememberFileStamp must therefore run after
 * each read or save, or the program's own save would look like a foreign change.
 */
#include "core/files/filestamp.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>

#include "core/files/atomicfile.h"

namespace kelvo {

namespace {

// The key of a file: its path with links and dots resolved, so that two names of one file meet.
std::string StampKey(const std::string& path)
{
    std::error_code ec;
    // weakly_canonical also accepts a path whose last parts do not exist yet.
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, ec);
    return ec ? std::filesystem::path(path).lexically_normal().string() : resolved.string();
}

// 64-bit FNV-1a over the bytes.
std::uint64_t Fnv1a(const std::string& bytes)
{
    constexpr std::uint64_t kOffset = 14695981039346656037ULL, kPrime = 1099511628211ULL;
    std::uint64_t h = kOffset;
    for (const char c : bytes) {
        // Without the cast a negative char would sign-extend and flip the upper hash bits too.
        h ^= static_cast<unsigned char>(c);
        h *= kPrime;
    }
    return h;
}

}  // namespace

std::string ChangedSinceQuestion(const std::string& fileName) { return fileName + kChangedSinceQuestionTail; }

FileStamp StampOfFile(const std::string& path)
{
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) return {};
    return FileStamp{.exists = true, .size = bytes->size(), .hash = Fnv1a(*bytes)};
}

void RememberFileStamp(Model& m, const std::string& path)
{
    if (path.empty()) return;
    m.KnownFileStamps[StampKey(path)] = StampOfFile(path);
}

bool ChangedSinceKnown(const Model& m, const std::string& path)
{
    if (path.empty()) return false;
    const auto known = m.KnownFileStamps.find(StampKey(path));
    if (known == m.KnownFileStamps.end()) return false;
    const FileStamp now = StampOfFile(path);
    // A deleted file is not a change, but one remembered as absent that exists now is.
    return now.exists && now != known->second;
}

}  // namespace kelvo
