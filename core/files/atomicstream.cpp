// Streamed atomic replacement of a file: the temporary file and the rename of atomicfile.cpp, with
// the content handed over piece by piece.
#include "core/files/atomicstream.h"

#include "core/files/atomicreplace.h"

#include <cerrno>
#include <exception>
#include <unistd.h>
#include <utility>

namespace kelvo {

namespace {

// Appended pieces smaller than this are gathered before they go to the system.
constexpr std::size_t kBufferBytes = std::size_t{256} << 10;

WriteFileError OtherFailure(const std::string& text) { return {WriteFailure::Other, 0, text}; }

// Writes all of `bytes` at `offset` of `fd`; false with errno set.
bool WriteAllAt(int fd, std::uint64_t offset, std::string_view bytes)
{
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::pwrite(fd, p, left, static_cast<off_t>(offset));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        offset += static_cast<std::uint64_t>(n);
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

// A stream destroyed without a successful Commit removes its temporary file and leaves the target
// as it was.
AtomicStream::~AtomicStream() { Abandon(); }

bool AtomicStream::Open(const std::filesystem::path& target, const WriteFileOptions& options, WriteFileError* error)
{
    // An unfinished earlier file is dropped first, so reopening never commits it; the resets below
    // also clear an earlier failure.
    Abandon();
    failed_ = false;
    failure_ = {};
    size_ = 0;
    buffer_.clear();
    options_ = options;
    WriteFileError failure;
    files_detail::PendingReplace pending;
    bool ok = false;
    try {
        ok = files_detail::BeginReplace(target, options, pending, failure);
        // Reserved inside the try, so that running out of memory here still removes the temporary
        // file just created.
        if (ok) buffer_.reserve(kBufferBytes);
    } catch (const std::exception& e) {
        files_detail::DropReplace(pending);
        ok = false;
        failure = OtherFailure(std::string("cannot write ") + target.string() + ": " + e.what());
    }
    if (!ok) {
        failed_ = true;
        failure_ = failure;
        if (error) *error = std::move(failure);
        return false;
    }
    fd_ = pending.fd;
    temp_ = std::move(pending.temp);
    file_ = std::move(pending.file);
    return true;
}

// After a failure this repeats the stored first error; a stream never opened, or already
// committed, has none and gets the general text.
bool AtomicStream::Refuse(WriteFileError* error) const
{
    if (error) *error = failed_ ? failure_ : OtherFailure("no file is open for writing");
    return false;
}

// Removes the temporary file and makes the failure stick: later writes and Commit are refused
// until the next Open. `failure` comes by value because its text is built from temp_, which
// Abandon clears.
bool AtomicStream::Fail(WriteFileError failure, WriteFileError* error)
{
    Abandon();
    failed_ = true;
    failure_ = std::move(failure);
    if (error) *error = failure_;
    return false;
}

// On false, errno is still that of the failed write, and callers read it at once.
bool AtomicStream::Flush()
{
    if (buffer_.empty()) return true;
    if (!files_detail::WriteAll(fd_, buffer_)) return false;
    buffer_.clear();
    return true;
}

bool AtomicStream::Write(std::string_view bytes, WriteFileError* error)
{
    if (fd_ < 0 || failed_) return Refuse(error);
    try {
        // Gathered bytes go out before a piece that would overflow the buffer, which keeps the
        // order: with 200 KiB gathered, a 100 KiB piece flushes the 200 and is then gathered
        // itself.
        if (buffer_.size() + bytes.size() > kBufferBytes) {
            if (!Flush()) return Fail(files_detail::SystemFailure("cannot write", temp_, errno), error);
        }
        if (bytes.size() >= kBufferBytes) {
            if (!files_detail::WriteAll(fd_, bytes))
                return Fail(files_detail::SystemFailure("cannot write", temp_, errno), error);
        } else {
            buffer_.append(bytes);
        }
    } catch (const std::exception& e) {
        return Fail(OtherFailure(std::string("cannot write ") + temp_.string() + ": " + e.what()), error);
    }
    // Counts gathered bytes as well as written ones, so WriteAt may change either.
    size_ += bytes.size();
    return true;
}

bool AtomicStream::WriteAt(std::uint64_t offset, std::string_view bytes, WriteFileError* error)
{
    if (fd_ < 0 || failed_) return Refuse(error);
    // Testing the offset first keeps the subtraction from wrapping. With 100 bytes written, 10
    // bytes at 90 pass and 11 fail, which ends the whole stream.
    if (offset > size_ || bytes.size() > size_ - offset)
        return Fail(OtherFailure("cannot write " + temp_.string() + ": a change past the end of what was written"),
                    error);
    // Flushed first, since gathered bytes written later would overwrite the change.
    if (!Flush() || !WriteAllAt(fd_, offset, bytes))
        return Fail(files_detail::SystemFailure("cannot write", temp_, errno), error);
    return true;
}

bool AtomicStream::Commit(WriteFileError* error)
{
    if (fd_ < 0 || failed_) return Refuse(error);
    if (!Flush()) return Fail(files_detail::SystemFailure("cannot write", temp_, errno), error);
    // Ownership of the descriptor and temporary file passes to `pending`; clearing the members
    // keeps the destructor from closing or removing them again.
    files_detail::PendingReplace pending{fd_, std::move(temp_), std::move(file_)};
    fd_ = -1;
    temp_.clear();
    file_.clear();
    WriteFileError failure;
    bool ok = false;
    try {
        ok = files_detail::CommitReplace(pending, options_, failure);
    } catch (const std::exception& e) {
        files_detail::DropReplace(pending);
        failure = OtherFailure(std::string("cannot write ") + pending.file.string() + ": " + e.what());
    }
    buffer_.clear();
    if (!ok) {
        failed_ = true;
        failure_ = failure;
        if (error) *error = std::move(failure);
    }
    return ok;
}

void AtomicStream::Abandon()
{
    // Nothing is held before Open, after Commit or after an earlier call, so repeating this is
    // harmless. failed_ and failure_ are kept for Refuse.
    if (fd_ < 0 && temp_.empty()) return;
    files_detail::PendingReplace pending{fd_, std::move(temp_), std::move(file_)};
    files_detail::DropReplace(pending);
    fd_ = -1;
    temp_.clear();
    file_.clear();
    buffer_.clear();
}

}  // namespace kelvo
