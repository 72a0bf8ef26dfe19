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
    std::string RunValues::*path;
    std::string RunValues::*folder;
    std::string RunValues::*fileName;
    std::string RunValues::*caption;
    std::string RunValues::*captionHead;
};

constexpr ToolFileSlots kKanbenSlots{ToolRecord::Kanbn, kLastDirKanben, &RunValues::ToolFilePath,
                                     &RunValues::ToolFolder, &RunValues::ToolFileName,
                                     &RunValues::ToolCaption, &RunValues::ToolCaptionHead};
constexpr ToolFileSlots kTaisaSlots{ToolRecord::Taisa, kLastDirTaisa, &RunValues::TaisaFilePath,
                                    &RunValues::TaisaFolder, &RunValues::TaisaFileName,
                                    &RunValues::TaisaCaption, &RunValues::TaisaCaptionHead};
constexpr ToolFileSlots kSintoSlots{ToolRecord::Sinto, kLastDirSinto, &RunValues::SintoFilePath,
                                    &RunValues::SintoFolder, &RunValues::SintoFileName,
                                    &RunValues::SintoCaption, &RunValues::SintoCaptionHead};
constexpr ToolFileSlots kRitSlots{ToolRecord::Rit, kLastDirRit, &RunValues::RitFilePath, &RunValues::RitFolder,
                                  &RunValues::RitFileName, &RunValues::RitFormCaption, &RunValues::RitCaptionHead};

// Blanks between a caption head and the file name.
constexpr const char* kCaptionGap = "  ";

bool WriteToolFile(Model& m, Prompt& prompt, const ToolFileSlots& k)
{
    RunValues& v = m;
    const PathParts parts = SplitPath(v.*k.path);
    v.*k.folder = parts.folder;
    v.*k.fileName = parts.file;
    v.*k.caption = v.*k.captionHead + kCaptionGap + parts.file;
    SaveToolLastDir(m.DataFolder, k.lastDir, parts.folder, parts.file);  // a failure here is ignored

    if (ToolRecordSave(m, k.record, v.*k.path)) return true;
    prompt.beep();
    prompt.message(kToolFileSaveFailed);
    return false;
}

}  // namespace

bool SaveToolLastDir(const std::string& dataFolder, const std::string& name, const std::string& folder,
                     const std::string& file)
{
    const fs::path systemData = fs::path(dataFolder) / "SystemData";
    std::error_code ec;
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
    path = ext.folder.empty() ? path + "." + kRitFileExt : ext.folder + kRitFileExt;
    return WriteToolFile(m, prompt, kRitSlots);
}

}  // namespace kelvo
