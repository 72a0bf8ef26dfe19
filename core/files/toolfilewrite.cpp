// Saving the stand-alone tools' data files (see toolfilewrite.h).
#include "core/files/toolfilewrite.h"

#include <filesystem>
#include <system_error>

#include "core/files/atomicfile.h"
#include "core/files/paths.h"
#include "core/files/toolblocks.h"
#include "core/vb/record.h"

namespace kelvo {

namespace fs = std::filesystem;

namespace {

// Where a kind keeps the description of its file.
struct ToolFileSlots {
    ToolRecord record;
    const char* lastDir;
    // Pointers to members name a field without tying it to an object; `v.*k.path` picks the field
    // in the model being saved, so one constant table serves any model.
    std::string FileValues::*path;
    std::string FileValues::*folder;
    std::string FileValues::*fileName;
    std::string FileValues::*caption;
    std::string FileValues::*captionHead;
};

// The initializers go by position, and the five field pointers share one type: two in the wrong
// order would still compile and fill the wrong fields.
constexpr ToolFileSlots kKanbenSlots{ToolRecord::Kanbn, kLastDirKanben, &FileValues::ToolFilePath,
                                     &FileValues::ToolFolder, &FileValues::ToolFileName,
                                     &FileValues::ToolCaption, &FileValues::ToolCaptionHead};
constexpr ToolFileSlots kTaisaSlots{ToolRecord::Taisa, kLastDirTaisa, &FileValues::TaisaFilePath,
                                    &FileValues::TaisaFolder, &FileValues::TaisaFileName,
                                    &FileValues::TaisaCaption, &FileValues::TaisaCaptionHead};
constexpr ToolFileSlots kSintoSlots{ToolRecord::Sinto, kLastDirSinto, &FileValues::SintoFilePath,
                                    &FileValues::SintoFolder, &FileValues::SintoFileName,
                                    &FileValues::SintoCaption, &FileValues::SintoCaptionHead};
constexpr ToolFileSlots kRitSlots{ToolRecord::Rit, kLastDirRit, &FileValues::RitFilePath, &FileValues::RitFolder,
                                  &FileValues::RitFileName, &FileValues::RitFormCaption, &FileValues::RitCaptionHead};

// Blanks between a caption head and the file name.
constexpr const char* kCaptionGap = "  ";

// The path must be final on entry, because the folder, name and caption are all derived from it.
bool WriteToolFile(Model& m, Prompt& prompt, const ToolFileSlots& k)
{
    // A reference to the model's own FileValues part, so what is set through `v` is already in `m`
    // when the record is saved.
    FileValues& v = m;
    const PathParts parts = SplitPath(v.*k.path);
    v.*k.folder = parts.folder;
    v.*k.fileName = parts.file;
    // Built anew from the head each time, so repeated saves do not pile up file names.
    v.*k.caption = v.*k.captionHead + kCaptionGap + parts.file;
    SaveToolLastDir(m.DataFolder, k.lastDir, parts.folder, parts.file);  // a failure here is ignored

    if (ToolRecordSave(m, k.record, v.*k.path)) return true;
    prompt.refuse(kToolFileSaveFailed);
    return false;
}

}  // namespace

bool SaveToolLastDir(const std::string& dataFolder, const std::string& name, const std::string& folder,
                     const std::string& file)
{
    const fs::path systemData = fs::path(dataFolder) / "SystemData";
    std::error_code ec;
    // This overload reports through `ec` instead of throwing; a folder that already exists is no
    // error.
    fs::create_directories(systemData, ec);
    if (ec) return false;
    RecordWriter w;
    w.str(folder).str(file).endLine();
    return WriteFileAtomically(systemData / name, w.bytes());
}

bool KanbenWrite(Model& m, Prompt& prompt) { return WriteToolFile(m, prompt, kKanbenSlots); }
bool TaisaWrite(Model& m, Prompt& prompt) { return WriteToolFile(m, prompt, kTaisaSlots); }
bool SintoWrite(Model& m, Prompt& prompt) { return WriteToolFile(m, prompt, kSintoSlots); }

bool RitWrite(Model& m, Prompt& prompt)
{
    // Only the file-name part's extension is replaced: "a.b/x" becomes "a.b/x.rid", not "a.rid".
    std::string& path = m.RitFilePath;
    const PathParts ext = SplitExt(path);
    // The part before the extension keeps its dot: "a.b/x.txt" gives "a.b/x." and then
    // "a.b/x.rid". An empty part means no extension, so the dot is added here.
    path = ext.folder.empty() ? path + "." + kRitFileExt : ext.folder + kRitFileExt;
    // Comes last, since kRitSlots points at the RitFilePath just changed through the reference.
    return WriteToolFile(m, prompt, kRitSlots);
}

}  // namespace kelvo
