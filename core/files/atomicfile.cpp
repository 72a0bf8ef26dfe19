// Atomic replacement of a file through a temporary file beside it (POSIX calls of the C library).
#include "core/files/atomicfile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvo {

namespace {

// Attempts at a temporary name that is not taken yet.
constexpr int kTempNameAttempts = 100;
// Permission bits of a new file before the umask (as any program creating a file).
constexpr mode_t kNewFileMode = 0666;

std::atomic<unsigned> tempCounter{0};

std::string Describe(const std::string& what, const std::filesystem::path& path, int err)
{
    return what + " " + path.string() + ": " + std::strerror(err);
}

// Writes all of `bytes` to `fd`, going on after partial writes and interruptions.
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

// Flushes the folder's entry of the renamed file; a folder that cannot be opened is not an error.
void SyncFolder(const std::filesystem::path& folder)
{
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string* error)
{
    auto report = [error](std::string message) {
        if (error) *error = std::move(message);
        return false;
    };
    if (target.filename().empty()) return report("no file name in " + target.string());

    const std::filesystem::path folder = target.parent_path();
    struct stat existing {};
    const bool targetExists = ::stat(target.c_str(), &existing) == 0;
    if (targetExists && !S_ISREG(existing.st_mode)) return report(target.string() + " is not a regular file");

    // Create the temporary file: ".<name>.tmp<pid>-<n>" beside the target.
    std::string tempPrefix(1, '.');
    tempPrefix.append(target.filename().string()).append(".tmp").append(std::to_string(::getpid())).append("-");
    std::filesystem::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < kTempNameAttempts && fd < 0; ++attempt) {
        temp = folder / (tempPrefix + std::to_string(tempCounter.fetch_add(1)));
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
        if (fd < 0 && errno != EEXIST) return report(Describe("cannot create", temp, errno));
    }
    if (fd < 0) return report(Describe("cannot create", temp, EEXIST));

    auto abandon = [&](const std::string& what, int err) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        return report(Describe(what, temp, err));
    };
    if (targetExists) ::fchmod(fd, existing.st_mode & 07777);
    if (!WriteAll(fd, bytes)) return abandon("cannot write", errno);
    if (::fsync(fd) != 0) return abandon("cannot flush", errno);
    int closeResult = ::close(fd);
    fd = -1;
    if (closeResult != 0) return abandon("cannot close", errno);
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        return report(Describe("cannot replace", target, err));
    }
    SyncFolder(folder);
    return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return content;
}

}  // namespace kelvo
