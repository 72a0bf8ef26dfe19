// The start screens' shared chain values (see startchain.h).
#include "app/startchain.h"

#include <filesystem>
#include <system_error>

#include "core/files/atomicfile.h"
#include "core/files/lastdir.h"
#include "core/files/paths.h"
#include "core/files/toolfiles.h"
#include "core/vb/record.h"

namespace kelvo::gui {

namespace {

// Upper bounds (exclusive) of the pond data version classes, single precision, and their texts.
struct VersionClass {
    // A version equal to the bound belongs to the next class: 2.5 gives "2.5", not "2".
    float below;
    const char* text;
};
// The bounds must rise, because PondVersionClass takes the first one above the version. The f
// suffixes matter too: 3.53f is a little below the double 3.53, so against a double bound a stored
// 3.53f would still count as "3.5" and not as "4".
constexpr VersionClass kVersionClasses[] = {{2.5f, "2"}, {3.0f, "2.5"}, {3.5f, "3"},  {3.53f, "3.5"},
                                            {4.5f, "4"}, {5.5f, "5"},   {6.0f, "5.5"}, {6.5f, "6"}};
// Given to 6.5 and above, and to a NaN, which is below no bound.
constexpr const char* kVersionClassBeyond = "0";

// Each chain keeps its last folder and file in a record of its own, so opening a file of one tool
// doesn't move the starting folder of another.
constexpr const char* kLastDirPond = "Zeze2.dir";
constexpr const char* kLastDirKanben = "Wkbn.dir";
constexpr const char* kLastDirTaisa = "Wtsa.dir";
constexpr const char* kLastDirSinto = "Wsin.dir";
constexpr const char* kLastDirRit = "Rit.dir";
constexpr const char* kExtData = "dat";
constexpr const char* kExtRit = "rid";

}  // namespace

// Gathers one chain's values from the model in a fixed order: path, folder, file name, caption,
// caption head, origin, last-folder record, extension. A new case has to keep that order, since
// most of the values are plain texts and a swap would compile.
std::optional<ChainFiles> ChainFilesOf(Model& m, int16_t kind)
{
    switch (kind) {
    case kChainPond:
        // The pond chain has its own naming: DataFileName takes the place of the full path and
        // ProjectFileTitle that of the bare file name.
        return ChainFiles{m.DataFileName, m.ProjectFolder, m.ProjectFileTitle, m.InputCaption, m.InputCaptionHead,
                          m.InputOrigin, kLastDirPond, kExtData};
    case kChainKanben:
        return ChainFiles{m.ToolFilePath, m.ToolFolder, m.ToolFileName, m.ToolCaption, m.ToolCaptionHead,
                          m.KanbenInputOrigin, kLastDirKanben, kExtData};
    case kChainTaisa:
        return ChainFiles{m.TaisaFilePath, m.TaisaFolder, m.TaisaFileName, m.TaisaCaption, m.TaisaCaptionHead,
                          m.TaisaInputOrigin, kLastDirTaisa, kExtData};
    case kChainSinto:
        return ChainFiles{m.SintoFilePath, m.SintoFolder, m.SintoFileName, m.SintoCaption, m.SintoCaptionHead,
                          m.SintoInputOrigin, kLastDirSinto, kExtData};
    case kChainRit:
        return ChainFiles{m.RitFilePath, m.RitFolder, m.RitFileName, m.RitFormCaption, m.RitCaptionHead,
                          m.RitInputOrigin, kLastDirRit, kExtRit};
    default:
        // An unknown kind has no values to give, so callers test the result before using it, as
        // OpenToolFile does.
        return std::nullopt;
    }
}

std::string ChainTitle(const Model& m, int16_t kind)
{
    switch (kind) {
    // Ponds have a title for each stage and pond, so the result depends on CurStage and CurPond;
    // each tool has a single title.
    case kChainPond: return m.PondName.get(m.CurStage, m.CurPond);
    case kChainKanben: return m.KanbenTitle;
    case kChainTaisa: return m.TaisaTitle;
    case kChainSinto: return m.SintoTitle;
    case kChainRit: return m.RitTitle;
    // An unknown kind gives the same empty text as a chain whose title is empty; a caller can't
    // tell them apart.
    default: return {};
    }
}

std::string ChainOffice(const Model& m, int16_t kind)
{
    switch (kind) {
    case kChainPond: return m.PondOfficeName.get(m.CurStage, m.CurPond);
    case kChainKanben: return m.KanbenOfficeName;
    case kChainTaisa: return m.TaisaOfficeName;
    case kChainSinto: return m.SintoOfficeName;
    case kChainRit: return m.RitOffice;
    default: return {};
    }
}

void SetChainTitle(Model& m, int16_t kind, const std::string& text)
{
    switch (kind) {
    // Writes the entry that ChainTitle reads, so both depend on the same current stage and pond.
    case kChainPond: m.PondName.setIfInBounds(text, m.CurStage, m.CurPond); break;
    case kChainKanben: m.KanbenTitle = text; break;
    case kChainTaisa: m.TaisaTitle = text; break;
    case kChainSinto: m.SintoTitle = text; break;
    case kChainRit: m.RitTitle = text; break;
    default: break;
    }
}

void SetChainOffice(Model& m, int16_t kind, const std::string& text)
{
    switch (kind) {
    case kChainPond: m.PondOfficeName.setIfInBounds(text, m.CurStage, m.CurPond); break;
    case kChainKanben: m.KanbenOfficeName = text; break;
    case kChainTaisa: m.TaisaOfficeName = text; break;
    case kChainSinto: m.SintoOfficeName = text; break;
    case kChainRit: m.RitOffice = text; break;
    default: break;
    }
}

std::string ChainCaption(const std::string& head, const std::string& path)
{
    return head + kCaptionJoin + SplitPath(path).file;
}

std::string PondVersionClass(float version)
{
    // The first bound above the version decides: 3.2 passes 2.5 and 3.0, stops at 3.5 and gives
    // "3". Zero and negative versions stop at the first bound and give "2".
    for (const VersionClass& c : kVersionClasses)
        if (version < c.below) return c.text;
    return kVersionClassBeyond;
}

FileDialogRequest OpenDialogFor(const Model& m, const ChainFiles& files, bool pondFileFirst)
{
    FileDialogRequest dialog;
    const std::string ext = files.extension;
    dialog.filter = kDataFileFilterHead + ext + kDataFileFilterMiddle + ext + kDataFileFilterTail;
    // The current pond's stored path serves only as a test that it has a file; the dialog's folder
    // and name come from the project values. Otherwise the chain's last-folder record decides.
    if (pondFileFirst && !m.PondFilePath.get(m.CurStage, m.CurPond).empty()) {
        dialog.folder = m.ProjectFolder;
        dialog.fileName = m.ProjectFileTitle;
    } else {
        const LastDir last = ReadLastDir(m.DataFolder, files.lastDir);
        dialog.folder = last.folder;
        dialog.fileName = last.file;
    }
    return dialog;
}

bool WriteChainLastDir(const Model& m, const char* name, const std::string& folder, const std::string& file)
{
    const std::filesystem::path systemData = std::filesystem::path(m.DataFolder) / kLastDirSystemData;
    std::error_code ec;
    std::filesystem::create_directories(systemData, ec);
    // The error code is tested and not the return value, which is also false when the folder
    // already exists.
    if (ec) return false;
    RecordWriter w;
    // Folder first, then file, closed as one line.
    w.str(folder).str(file).endLine();
    return WriteFileAtomically(systemData / name, w.bytes());
}

// Sets the chain's path, folder, name and caption, records the folder, reads the file and hands
// the result to the model. Only the Kanben, Taisa and Sinto kinds have a reader here; other kinds
// return false with no message.
bool OpenToolFile(Model& m, Prompt& prompt, int16_t kind, const std::string& path, const std::string& refusalHead)
{
    std::optional<ChainFiles> files = ChainFilesOf(m, kind);
    if (!files) return false;
    files->path = path;
    const PathParts parts = SplitPath(path);
    files->folder = parts.folder;
    files->file = parts.file;
    files->caption = ChainCaption(files->head, path);
    // The result is ignored on purpose of the flow: a record that can't be written costs only the
    // next dialog's starting folder and doesn't stop the opening.
    WriteChainLastDir(m, files->lastDir, parts.folder, parts.file);

    bool read = false;
    std::string message;
    // Generic because each reader returns a type of its own. The result goes to TakeToolFile
    // before read() is asked, so a failed reading is handed over as well.
    auto take = [&](const auto& r) {
        TakeToolFile(m, r);
        read = r.read();
        message = r.message(refusalHead);
    };
    switch (kind) {
    case kChainKanben: {
        const auto r = ReadKanbenFile(path, m);
        take(r);
        // Must follow take(), which sets `read` and hands the file's values to the model whose
        // version is tested here.
        if (read && KanbenStdFromFile(m.KanbenFileVersion)) m.KanbenStdChosen = 1;
        break;
    }
    case kChainTaisa: take(ReadTaisaFile(path, m)); break;
    case kChainSinto: take(ReadSintoFile(path, m)); break;
    default: return false;
    }
    if (!read) {
        prompt.beep();
        prompt.message(message);
    }
    return read;
}

}  // namespace kelvo::gui
