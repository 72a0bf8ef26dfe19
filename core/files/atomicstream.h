// A file written piece by piece that never leaves a half-written file at its target: the streamed
// form of WriteFileAtomically (atomicfile.h), for output too large to hold in memory.
#pragma once

#include "core/files/atomicfile.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace kelvo {

// Usage: Open(target) creates the temporary file ".kelvo-<pid>-<n>.tmp" beside the file it will
// replace (under the same checks, link rule, stale-file clean-up and permission rule as
// WriteFileAtomically); Write() appends, WriteAt() overwrites bytes written before (sizes known only
// at the end); Commit() flushes the file and renames it over the target. Abandon(), a failed
// Commit() and the destructor of an uncommitted stream remove the temporary file, and the target
// stays as it was. After the first failed write every further call fails and Commit() abandons; the
// first failure is the one reported. Never throws.
class AtomicStream {
public:
    AtomicStream() = default;
    ~AtomicStream();
    AtomicStream(const AtomicStream&) = delete;
    AtomicStream& operator=(const AtomicStream&) = delete;

    bool Open(const std::filesystem::path& target, const WriteFileOptions& options = {},
              WriteFileError* error = nullptr);
    // Appends `bytes` at the end of what was written.
    bool Write(std::string_view bytes, WriteFileError* error = nullptr);
    // Overwrites written bytes from `offset` on; offset + bytes.size() must not pass Size().
    bool WriteAt(std::uint64_t offset, std::string_view bytes, WriteFileError* error = nullptr);
    bool Commit(WriteFileError* error = nullptr);
    void Abandon();

    bool IsOpen() const { return fd_ >= 0; }
    // The bytes written so far, which is the offset of the next Write().
    std::uint64_t Size() const { return size_; }
    // The temporary file while the stream is open; empty otherwise.
    const std::filesystem::path& TemporaryPath() const { return temp_; }

private:
    bool Flush();
    bool Fail(WriteFileError failure, WriteFileError* error);
    bool Refuse(WriteFileError* error) const;

    int fd_ = -1;
    std::filesystem::path temp_;
    std::filesystem::path file_;
    WriteFileOptions options_;
    std::uint64_t size_ = 0;  // bytes written, those still in buffer_ included
    std::string buffer_;      // appended bytes not yet handed to the system
    bool failed_ = false;
    WriteFileError failure_;
};

}  // namespace kelvo
