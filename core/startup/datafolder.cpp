// The data folder's set-up at program start: its place, its sub-folders and the first-run copies.
#include "core/startup/datafolder.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "core/files/pattern.h"

namespace kelvo {

namespace fs = std::filesystem;

namespace {

// Permissions every copied file gets in addition to its own: the copies are the user's to change,
// also when the installed originals are read-only.
constexpr fs::perms kCopyOwnerPerms = fs::perms::owner_read | fs::perms::owner_write;

// `path` without the separators that end it ("/" alone stays as it is).
std::string WithoutTrailingSeparator(std::string_view path)
{
    std::string s(path);
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

// Creates `folder` when it does not exist (its parent must exist). True when it exists afterwards.
bool EnsureFolder(const fs::path& folder)
{
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return true;
    fs::create_directory(folder, ec);
    return !ec && fs::is_directory(folder, ec);
}

// Hidden entries (the old listing left hidden files out) start with a dot here.
bool IsHidden(const fs::path& entry)
{
    const std::string name = entry.filename().string();
    return !name.empty() && name.front() == '.';
}

// The entries of `folder` of one kind (folders or ordinary files, never following links), hidden
// ones left out, sorted by name so that the copy order does not depend on the file system.
std::vector<fs::path> ListEntries(const fs::path& folder, fs::file_type kind, bool& ok)
{
    std::vector<fs::path> entries;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code sec;
        if (it->symlink_status(sec).type() == kind && !sec && !IsHidden(it->path()))
            entries.push_back(it->path());
    }
    if (ec) ok = false;
    std::sort(entries.begin(), entries.end());
    return entries;
}

// Copies the file `from` to `to`, replacing a file already there; the copy is writable by the user.
bool CopyOneFile(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    if (fs::exists(fs::symlink_status(to, ec))) {
        // A read-only file in the way would make the copy fail: make room for it.
        fs::permissions(to, kCopyOwnerPerms, fs::perm_options::add | fs::perm_options::nofollow, ec);
    }
    ec.clear();
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec) return false;
    fs::permissions(to, kCopyOwnerPerms, fs::perm_options::add, ec);
    return true;
}

// Creates `folder` when missing and fills it from the program folder's tree of the same relative
// name; the copy happens only when the folder was missing. True when both succeeded.
bool FillWhenMissing(const fs::path& folder, const fs::path& programTree)
{
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return true;
    if (!EnsureFolder(folder)) return false;
    return CopyFolderTree(programTree.string(), folder.string());
}

}  // namespace

std::string DataFolderFor(std::string_view documentsPath, bool* ready)
{
    if (ready) *ready = false;
    if (documentsPath.empty()) return {};

    std::string documents = WithoutTrailingSeparator(documentsPath);
    if (documents == "/") documents.clear();
    const std::string vendor = documents + "/" + kDataFolderVendor;
    const std::string dataFolder = vendor + "/" + kDataFolderProduct;
    const bool ok = EnsureFolder(vendor) && EnsureFolder(dataFolder);
    if (ready) *ready = ok;
    return dataFolder;
}

bool MakeUserFolders(std::string_view dataFolder, std::string_view programFolder)
{
    const fs::path data(WithoutTrailingSeparator(dataFolder));
    const fs::path program(WithoutTrailingSeparator(programFolder));
    bool ok = true;

    // 1. The folder and the sub-folders that are only created.
    for (const fs::path& folder : {data, data / kFolderPicture, data / kFolderExcel, data / kFolderSystem,
                                   data / kFolderWork})
        ok = EnsureFolder(folder) && ok;

    // 2. First run: DATA is missing, so the installed trees are copied once.
    std::error_code ec;
    if (!fs::is_directory(data / kFolderData, ec)) {
        ok = EnsureFolder(data / kFolderData) && ok;
        ok = CopyFolderTree((program / kFolderData).string(), (data / kFolderData).string()) && ok;
        ok = CopyFolderTree((program / kFolderPicture).string(), (data / kFolderPicture).string()) && ok;
        ok = CopyFolderTree((program / kFolderSystem).string(), (data / kFolderSystem).string()) && ok;
    }

    // 3, 4. A missing pattern library is added on any run.
    for (const std::string& library : {kPatternLibrarySapporo, kPatternLibraryMie})
        ok = FillWhenMissing(data / kFolderSystem / library, program / kFolderSystem / library) && ok;
    return ok;
}

bool CopyFolderTree(std::string_view source, std::string_view target)
{
    const fs::path from(WithoutTrailingSeparator(source));
    const fs::path to(WithoutTrailingSeparator(target));
    std::error_code ec;
    if (!fs::is_directory(from, ec)) return true;  // nothing to copy
    bool ok = true;
    if (!EnsureFolder(to)) return false;

    // The folders below the source, each right after the folder that holds it, so that every folder
    // stands before the folders inside it (relative paths; the source itself is the empty path).
    std::vector<fs::path> folders{fs::path()};
    for (std::size_t i = 0; i < folders.size(); ++i) {
        const std::vector<fs::path> inner = ListEntries(from / folders[i], fs::file_type::directory, ok);
        std::vector<fs::path> relative;
        for (const fs::path& f : inner) relative.push_back(folders[i] / f.filename());
        folders.insert(folders.begin() + static_cast<std::ptrdiff_t>(i) + 1, relative.begin(), relative.end());
    }

    for (const fs::path& rel : folders) {
        const fs::path into = rel.empty() ? to : to / rel;
        if (!rel.empty() && !EnsureFolder(into)) {
            ok = false;  // its files and the folders below it cannot be copied
            continue;
        }
        for (const fs::path& file : ListEntries(from / rel, fs::file_type::regular, ok))
            ok = CopyOneFile(file, into / file.filename()) && ok;
    }
    return ok;
}

}  // namespace kelvo
