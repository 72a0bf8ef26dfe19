// Atomic replacement of a file through a temporary file beside it (POSIX calls of the C library).
#include "core/files/atomicfile.h"
#include "core/files/atomicreplace.h"
#include "core/files/staletemporaries.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <exception>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kelvo {

namespace fs = std::filesystem;

namespace {

// Attempts at a temporary name that is not taken yet.
constexpr int kTempNameAttempts = 100;
// Permission bits of a new file before the umask (as any program creating a file).
constexpr mode_t kNewFileMode = 0666;
// Links followed from the target before the chain counts as a loop (the system's own limit).
constexpr int kMaxLinkHops = 40;
// A temporary file not modified for this long (seconds) belongs to no save still writing it.
constexpr std::time_t kStaleTempSeconds = 60 * 60;
// The temporary file: kTempHead <pid> "-" <n> kTempTail; the earlier pattern: "." <name> kOldTempMark <pid> "-" <n>.
constexpr std::string_view kTempHead = ".kelvo-";
constexpr std::string_view kTempTail = ".tmp";
constexpr std::string_view kOldTempMark = ".tmp";

std::atomic<unsigned> tempCounter{0};

WriteFailure Classify(int err)
{
    switch (err) {
    case ENOENT:
    case ENOTDIR: return WriteFailure::FolderMissing;
    case EACCES:
    case EPERM:
    case EROFS: return WriteFailure::NoPermission;
    case ENOSPC:
    case EDQUOT: return WriteFailure::NoSpace;
    case ENAMETOOLONG: return WriteFailure::NameTooLong;
    case ELOOP: return WriteFailure::LinkLoop;
    case EISDIR: return WriteFailure::NotAFile;
    default: return WriteFailure::Other;
    }
}

WriteFileError Failure(WriteFailure kind, int err, std::string text) { return {kind, err, std::move(text)}; }

}  // namespace

namespace files_detail {

WriteFileError SystemFailure(const std::string& what, const fs::path& path, int err)
{
    return Failure(Classify(err), err, what + " " + path.string() + ": " + std::strerror(err));
}

bool WriteAll(int fd, std::string_view bytes)
{
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace files_detail

namespace {

using files_detail::SystemFailure;
using files_detail::WriteAll;

// Flushes the folder's entry of the renamed file; a folder that cannot be opened is not an error.
void SyncFolder(const fs::path& folder)
{
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The file a save of `target` replaces: `target` itself, or the end of its chain of symbolic links
// (which need not exist). Fails with ELOOP on a chain that does not end.
std::optional<fs::path> FollowLinks(const fs::path& target, int& err)
{
    fs::path p = target;
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        std::error_code ec;
        const fs::path next = fs::read_symlink(p, ec);
        if (ec) {
            err = ec.value();
            return std::nullopt;
        }
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    err = ELOOP;
    return std::nullopt;
}

bool InGroup(gid_t gid)
{
    if (::getegid() == gid) return true;
    const int n = ::getgroups(0, nullptr);
    if (n <= 0) return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(n));
    const int got = ::getgroups(n, groups.data());
    return got > 0 && std::find(groups.begin(), groups.begin() + got, gid) != groups.begin() + got;
}

// Read-only for this user by the permission bits alone (the superuser included): the owner's write
// bit when the user owns the file, else the group's when the user is in its group, else the others'.
bool ReadOnlyForUser(const struct stat& st)
{
    if (st.st_uid == ::geteuid()) return (st.st_mode & S_IWUSR) == 0;
    if (InGroup(st.st_gid)) return (st.st_mode & S_IWGRP) == 0;
    return (st.st_mode & S_IWOTH) == 0;
}

bool AllDigits(std::string_view s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The process id of "<pid>-<n>", or 0 when `s` is not of that form or the id is out of range.
pid_t PidOf(std::string_view s)
{
    const std::size_t dash = s.find('-');
    if (dash == std::string_view::npos || !AllDigits(s.substr(0, dash)) || !AllDigits(s.substr(dash + 1))) return 0;
    long long pid = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + dash, pid);
    if (ec != std::errc() || end != s.data() + dash || pid < 1 || pid > std::numeric_limits<pid_t>::max()) return 0;
    return static_cast<pid_t>(pid);
}

// The process id in the name of a temporary file of this program (either pattern), or 0.
pid_t TempFilePid(std::string_view name)
{
    if (name.starts_with(kTempHead) && name.ends_with(kTempTail) && name.size() > kTempHead.size() + kTempTail.size())
        return PidOf(name.substr(kTempHead.size(), name.size() - kTempHead.size() - kTempTail.size()));
    const std::size_t mark = name.rfind(kOldTempMark);
    if (name.starts_with('.') && mark != std::string_view::npos && mark > 1)
        return PidOf(name.substr(mark + kOldTempMark.size()));
    return 0;
}

// A process of that id runs on this machine (one of another user counts as running).
bool ProcessRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

// Removes the stale temporary files of this program from `folder`: regular files named by either
// pattern whose process no longer runs here and which were last modified at least an hour ago.
// Anything that cannot be read or removed is left alone.
void RemoveStaleTemporaries(const fs::path& folder)
{
    const std::time_t now = std::time(nullptr);
    std::vector<fs::path> stale;
    std::error_code ec;
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const fs::path& entry = it->path();
        const pid_t pid = TempFilePid(entry.filename().string());
        if (pid == 0) continue;
        struct stat st {};
        if (::lstat(entry.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (now - st.st_mtime < kStaleTempSeconds || ProcessRuns(pid)) continue;
        stale.push_back(entry);
    }
    for (const fs::path& p : stale) ::unlink(p.c_str());
}

// The folders swept at most once an hour (SweepFolderHourly), each with the time of its last sweep
// (none yet: the time point 0).
std::mutex hourlyMutex;
std::map<std::string, std::chrono::steady_clock::time_point> hourlyFolders;

// RemoveStaleTemporaries at every write, or for a folder marked by SweepFolderHourly when it was
// not swept in the last hour.
void SweepStaleTemporaries(const fs::path& folder)
{
    try {
        std::unique_lock lock(hourlyMutex);
        const auto it = hourlyFolders.find(folder.string());
        if (it != hourlyFolders.end()) {
            const auto now = std::chrono::steady_clock::now();
            if (it->second != std::chrono::steady_clock::time_point{} &&
                now - it->second < std::chrono::seconds(kStaleTempSeconds)) {
                return;
            }
            it->second = now;
        }
    } catch (const std::exception&) {
        // no record kept: swept as at every write
    }
    RemoveStaleTemporaries(folder);
}

}  // namespace

void SweepFolderHourly(const fs::path& folder) noexcept
{
    try {
        std::lock_guard lock(hourlyMutex);
        hourlyFolders.try_emplace(folder.string());
    } catch (const std::exception&) {
        // not marked: swept at every write
    }
}

namespace files_detail {

bool BeginReplace(const fs::path& target, const WriteFileOptions& options, PendingReplace& pending,
                  WriteFileError& error)
{
    auto fail = [&error](WriteFileError failure) {
        error = std::move(failure);
        return false;
    };
    if (target.filename().empty())
        return fail(Failure(WriteFailure::NoFileName, 0, "no file name in " + target.string()));
    int linkErr = 0;
    const std::optional<fs::path> resolved = FollowLinks(target, linkErr);
    if (!resolved) return fail(SystemFailure("cannot follow the link", target, linkErr));
    const fs::path& file = *resolved;
    if (file.filename().empty())
        return fail(Failure(WriteFailure::NotAFile, 0, file.string() + " is not a regular file"));

    const fs::path folder = file.parent_path();
    struct stat existing {};
    const bool fileExists = ::stat(file.c_str(), &existing) == 0;
    if (fileExists && !S_ISREG(existing.st_mode))
        return fail(Failure(WriteFailure::NotAFile, 0, file.string() + " is not a regular file"));
    if (fileExists && !options.replaceReadOnly && ReadOnlyForUser(existing))
        return fail(Failure(WriteFailure::ReadOnly, 0, file.string() + " is read-only"));

    SweepStaleTemporaries(folder);

    const std::string tempPrefix = std::string(kTempHead) + std::to_string(::getpid()) + "-";
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < kTempNameAttempts && fd < 0; ++attempt) {
        temp = folder / (tempPrefix + std::to_string(tempCounter.fetch_add(1)) + std::string(kTempTail));
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
        if (fd < 0 && errno != EEXIST) return fail(SystemFailure("cannot create", temp, errno));
    }
    if (fd < 0) return fail(SystemFailure("cannot create", temp, EEXIST));
    if (fileExists) ::fchmod(fd, existing.st_mode & 07777);
    pending = PendingReplace{fd, std::move(temp), file};
    return true;
}

bool CommitReplace(PendingReplace& pending, const WriteFileOptions& options, WriteFileError& error)
{
    auto abandon = [&](const std::string& what, int err) {
        error = SystemFailure(what, pending.temp, err);
        DropReplace(pending);
        return false;
    };
    if (pending.fd < 0) return abandon("cannot write", EBADF);
    if (options.durable && ::fsync(pending.fd) != 0) return abandon("cannot flush", errno);
    const int closeResult = ::close(pending.fd);
    pending.fd = -1;
    if (closeResult != 0) return abandon("cannot close", errno);
    if (::rename(pending.temp.c_str(), pending.file.c_str()) != 0) {
        const int err = errno;
        error = SystemFailure("cannot replace", pending.file, err);
        DropReplace(pending);
        return false;
    }
    pending.temp.clear();
    if (options.durable) SyncFolder(pending.file.parent_path());
    return true;
}

void DropReplace(PendingReplace& pending)
{
    if (pending.fd >= 0) ::close(pending.fd);
    pending.fd = -1;
    if (!pending.temp.empty()) ::unlink(pending.temp.c_str());
    pending.temp.clear();
}

}  // namespace files_detail

namespace {

bool WriteThrough(const fs::path& target, std::string_view bytes, const WriteFileOptions& options,
                  WriteFileError& error)
{
    files_detail::PendingReplace pending;
    if (!files_detail::BeginReplace(target, options, pending, error)) return false;
    if (!WriteAll(pending.fd, bytes)) {
        error = SystemFailure("cannot write", pending.temp, errno);
        files_detail::DropReplace(pending);
        return false;
    }
    return files_detail::CommitReplace(pending, options, error);
}

}  // namespace

bool WriteFileAtomically(const fs::path& target, std::string_view bytes, const WriteFileOptions& options,
                         WriteFileError* error)
{
    WriteFileError failure;
    bool ok = false;
    try {
        ok = WriteThrough(target, bytes, options, failure);
    } catch (const std::exception& e) {
        failure = Failure(WriteFailure::Other, 0, std::string("cannot write ") + target.string() + ": " + e.what());
    }
    if (!ok && error) *error = std::move(failure);
    return ok;
}

bool WriteFileAtomically(const fs::path& target, std::string_view bytes, std::string* error)
{
    WriteFileError failure;
    const bool ok = WriteFileAtomically(target, bytes, WriteFileOptions{}, &failure);
    if (!ok && error) *error = std::move(failure.text);
    return ok;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // read straight into the string: first room for the length the file has now and one byte more,
    // so that one read meets its end; a file that grows meanwhile is read on to its new end
    constexpr std::size_t kBlock = std::size_t{1} << 16;
    std::error_code sizeEc;
    const std::uintmax_t size = std::filesystem::file_size(path, sizeEc);
    constexpr auto kLargest = static_cast<std::uintmax_t>(std::numeric_limits<std::streamsize>::max() / 2);
    std::size_t room = !sizeEc && size < kLargest ? static_cast<std::size_t>(size) + 1 : kBlock;
    std::string content;
    for (;;) {
        const std::size_t at = content.size();
        content.resize(at + room);
        in.read(content.data() + at, static_cast<std::streamsize>(room));
        content.resize(at + static_cast<std::size_t>(in.gcount()));
        if (!in) break;
        room = kBlock;
    }
    if (in.bad()) return std::nullopt;
    return content;
}

}  // namespace kelvo
