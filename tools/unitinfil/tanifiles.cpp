// The unit design infiltration screen's files and ways out (see tanifiles.h).
#include "tools/unitinfil/tanifiles.h"

#include <utility>

#include "core/files/infiltools.h"
#include "core/files/lastdir.h"
#include "core/files/paths.h"
#include "core/vb/vbtext.h"
#include "tools/unitinfil/teikeisan.h"

namespace kelvo::gui {

namespace {
constexpr int16_t kResultPrintOff = 2;
constexpr int16_t kDialogCancelled = 1;
}  // namespace

TaniFiles::TaniFiles(Model& m, Prompt& prompt, FileChooser& files, UsuiSinTani& screen, Preview preview)
    : m_(m), prompt_(prompt), files_(files), screen_(screen), preview_(std::move(preview))
{
}

bool TaniFiles::readFile(const std::string& path)
{
    const UsuiTaniTool before = m_;
    if (UsuiTaniRead(m_, path, prompt_)) return true;
    // A refused file leaves the inputs as they were; the results are recalculated.
    static_cast<UsuiTaniTool&>(m_) = before;
    return false;
}

void TaniFiles::readRemembered()
{
    if (!LastDirExists(m_.DataFolder, kLastDirUnitInfil)) return;
    const LastDir last = ReadLastDir(m_.DataFolder, kLastDirUnitInfil);
    if (last.folder.empty() || last.file.empty() || last.file == kLastDirDefaultFile) return;
    folder_ = last.folder;
    fileName_ = last.file;
    path_ = folder_ + fileName_;
    readFile(path_);
}

bool TaniFiles::offerSave()
{
    if (m_.DataChanged != kFlagOn) return false;
    prompt_.beep();
    prompt_.message(kTaniUnsavedMessage);
    return true;
}

bool TaniFiles::open()
{
    if (offerSave()) return false;
    std::string folder = folder_, file = fileName_;
    if (LastDirExists(m_.DataFolder, kLastDirUnitInfil)) {
        const LastDir last = ReadLastDir(m_.DataFolder, kLastDirUnitInfil);
        folder = last.folder;
        file = last.file == kLastDirDefaultFile ? std::string() : last.file;
    }
    FileDialogRequest dialog;
    dialog.folder = folder.empty() ? m_.DataFolder + "/" : folder;
    dialog.fileName = file.empty() ? kTaniOpenPattern : file;
    dialog.filter = kTaniFileFilter;
    const std::string path = files_.openFile(dialog);
    m_.DialogErrNo = path.empty() ? kDialogCancelled : 0;
    if (path.empty()) return false;
    const bool read = readFile(path);
    if (read) {
        path_ = path;
        const PathParts parts = SplitPath(path);
        folder_ = parts.folder;
        fileName_ = parts.file;
        WriteLastDir(m_.DataFolder, kLastDirUnitInfil, folder_, fileName_);
        m_.DataChanged = 0;
    }
    screen_.recalculate();
    screen_.redraw();
    return read;
}

bool TaniFiles::save()
{
    const PathParts now = SplitPath(path_);
    FileDialogRequest dialog;
    dialog.folder = now.folder.empty() ? m_.DataFolder + "/" : now.folder;
    dialog.fileName = now.file.empty() ? kTaniDefaultFile : now.file;
    dialog.filter = kTaniFileFilter;
    std::string path = Trim(files_.saveFile(dialog));
    m_.DialogErrNo = path.empty() ? kDialogCancelled : 0;
    if (path.empty()) return false;
    EnsureExt(path, kTaniExtension);
    const PathParts parts = SplitPath(path);
    if (!UsuiTaniWrite(m_, path)) {
        prompt_.beep();
        prompt_.message(kTaniSaveFailedHead + (parts.file.empty() ? path : parts.file) + kTaniSaveFailedTail);
        return false;
    }
    path_ = path;
    folder_ = parts.folder;
    fileName_ = parts.file;
    WriteLastDir(m_.DataFolder, kLastDirUnitInfil, folder_, fileName_);
    screen_.dataSettled();
    return true;
}

void TaniFiles::noSave()
{
    screen_.dataSettled();
}

std::optional<Route> TaniFiles::menu()
{
    if (offerSave()) return std::nullopt;
    return Route::menu();
}

bool TaniFiles::hasResult() const
{
    for (int k = 1; k <= kTaniKinds; ++k)
        for (int p = 1; p <= kTaniPositions; ++p)
            if (m_.TaniQo(k, p) > 0 || m_.TaniBodyStorage(k, p) > 0 ||
                (m_.TaniVoidStorage(k, p) > 0 && m_.TaniUnitStorage(k, p) > 0))
                return true;
    return false;
}

std::optional<Route> TaniFiles::preview()
{
    if (offerSave()) return std::nullopt;
    const bool found = hasResult();
    if (m_.ResultPrintOn != kResultPrintOff || found) {
        if (preview_) preview_();
        return std::nullopt;
    }
    return Route::done();
}

}  // namespace kelvo::gui
