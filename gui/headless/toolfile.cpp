// A stand-alone tool's own data file (see toolfile.h).
#include "gui/headless/toolfile.h"

#include <utility>

#include "core/files/lastdir.h"
#include "core/files/paths.h"
#include "core/files/projectwrite.h"
#include "core/vb/vbtext.h"

namespace kelvo::gui {

namespace {
// The value the code below stores in Model::DialogErrNo for a cancelled open or save dialog, and
// for a No to the replace question; a dialog that gave a name stores 0.
constexpr int16_t kDialogCancelled = 1;  // DialogErrNo after a cancelled dialog
}  // namespace

std::string ToolFileSaveFailed(const std::string& file) { return "'" + file + "'に保存できませんでした"; }

ToolFile::ToolFile(Model& m, Prompt& prompt, FileChooser& files, ToolFileKind kind)
    : m_(m), prompt_(prompt), files_(files), kind_(std::move(kind))
{
}

// Folder, name and path are set before the read, so a file that `read` refuses still stays the
// file shown. The last-folder file and DataChanged are left alone here.
bool ToolFile::readRemembered(const Access& read)
{
    if (!LastDirExists(m_.DataFolder, kind_.lastDirFile)) return false;
    const LastDir last = ReadLastDir(m_.DataFolder, kind_.lastDirFile);
    // An empty name reads as the default name of the project files: nothing is remembered then.
    if (last.folder.empty() || last.file.empty() || last.file == kLastDirDefaultFile) return false;
    folder_ = last.folder;
    fileName_ = last.file;
    // Joined without a separator, so the remembered folder has to end with its own.
    path_ = folder_ + fileName_;
    return read(path_);
}

// Unlike settle(), this leaves the last-folder file and DataChanged as they are, so unsaved
// changes in the model stay marked.
void ToolFile::keep(const std::string& path)
{
    const PathParts parts = SplitPath(path);
    path_ = path;
    folder_ = parts.folder;
    fileName_ = parts.file;
}

ToolFileOpened ToolFile::open(const Access& read)
{
    // The file shown is the starting point; the last-folder file, when there is one, overrides
    // both parts, even with an empty one.
    std::string folder = folder_, file = fileName_;
    if (LastDirExists(m_.DataFolder, kind_.lastDirFile)) {
        const LastDir last = ReadLastDir(m_.DataFolder, kind_.lastDirFile);
        folder = last.folder;
        // The project files' default name counts as no name, so the dialog opens on the tool's
        // pattern instead.
        file = last.file == kLastDirDefaultFile ? std::string() : last.file;
    }
    FileDialogRequest dialog;
    dialog.folder = folder.empty() ? m_.DataFolder + "/" : folder;
    dialog.fileName = file.empty() ? kind_.openPattern : file;
    dialog.filter = kind_.filter;
    const std::string path = files_.openFile(dialog);
    // Set before the read: a refused file leaves 0 here and is told apart by the result Refused.
    m_.DialogErrNo = path.empty() ? kDialogCancelled : 0;
    if (path.empty()) return ToolFileOpened::Cancelled;
    if (!read(path)) return ToolFileOpened::Refused;
    settle(path);
    return ToolFileOpened::Read;
}

bool ToolFile::save(const Access& write)
{
    const PathParts now = SplitPath(path_);
    FileDialogRequest dialog;
    dialog.folder = now.folder.empty() ? m_.DataFolder + "/" : now.folder;
    dialog.fileName = now.file.empty() ? kind_.defaultFile : now.file;
    dialog.filter = kind_.filter;
    // A name of blanks alone becomes empty and counts as a cancel.
    const std::string chosen = Trim(files_.saveFile(dialog));
    m_.DialogErrNo = chosen.empty() ? kDialogCancelled : 0;
    if (chosen.empty()) return false;
    std::string path = chosen;
    // `path` gets the extension while `chosen` stays as picked, because the replace question takes
    // both: "a" with extension "usi" asks about "a" and "a.usi".
    EnsureExt(path, kind_.extension);
    if (!ReplaceConfirmed(prompt_, chosen, path)) {
        m_.DialogErrNo = kDialogCancelled;  // No to the question: as a cancelled dialog
        return false;
    }
    if (!write(path)) {
        // The message names the file without its folder, or the whole path when the split yields
        // no name. DialogErrNo stays 0, since the dialog itself was not cancelled.
        const PathParts parts = SplitPath(path);
        prompt_.refuse(ToolFileSaveFailed(parts.file.empty() ? path : parts.file));
        return false;
    }
    settle(path);
    return true;
}

// Called after a successful read or write, never before, because it marks the model as unchanged.
// The members are set first since WriteLastDir is given them.
void ToolFile::settle(const std::string& path)
{
    const PathParts parts = SplitPath(path);
    path_ = path;
    folder_ = parts.folder;
    fileName_ = parts.file;
    WriteLastDir(m_.DataFolder, kind_.lastDirFile, folder_, fileName_);
    m_.DataChanged = 0;
}

}  // namespace kelvo::gui
