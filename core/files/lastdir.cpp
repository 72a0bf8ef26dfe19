// Writing and reading the last-folder files.
#include "core/files/lastdir.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "core/files/atomicfile.h"
#include "core/files/existingfile.h"
#include "core/model/model.h"
#include "core/vb/cp932.h"
#include "core/vb/record.h"

namespace kelvo {

namespace fs = std::filesystem;

namespace {



// ReadLastDir takes the two strings back by position, so the folder must come first.
bool WriteLastDirFile(const fs::path& file, const std::string& projectFolder, const std::string& projectFileTitle)
{
    RecordWriter w;
    w.str(projectFolder).str(projectFileTitle).endLine();
    return WriteFileAtomically(file, w.bytes());
}

}  // namespace

bool SaveLastDir(const std::string& dataFolder, int productMode, int jobKind, const std::string& projectFolder,
                 const std::string& projectFileTitle)
{
    // A name the file's code page cannot hold would be recorded with "?" in its place and name a
    // folder that does not exist: the previous record is kept instead.
    if (!Cp932Encodable(projectFolder) || !Cp932Encodable(projectFileTitle)) return false;
    const fs::path systemData = fs::path(dataFolder) / kLastDirSystemData;
    std::error_code ec;
    fs::create_directories(systemData, ec);
    // An existing folder sets no error, so the code is tested rather than the return value, which
    // is false when nothing had to be created.
    if (ec) return false;

    // The product mode is tested first and decides the name whatever the job kind is.
    const char* name = productMode == kProductLateral ? kLastDirSecondMode
                       : jobKind == kJobProject   ? kLastDirWholeModel
                                                         : kLastDirSinglePond;
    bool ok = WriteLastDirFile(systemData / name, projectFolder, projectFileTitle);
    // The write stands to the left of && so that it runs even when the first one failed; the other
    // way round, a false ok would skip it.
    if (jobKind != kJobProject)
        ok = WriteLastDirFile(systemData / kLastDirWholeModel, projectFolder, projectFileTitle) && ok;
    return ok;
}

bool WriteLastDir(const std::string& dataFolder, const std::string& name, const std::string& folder,
                  const std::string& file)
{
    // Tested before the folder is created, so a refused name leaves the disk as it was.
    if (!Cp932Encodable(folder) || !Cp932Encodable(file)) return false;
    const fs::path systemData = fs::path(dataFolder) / kLastDirSystemData;
    std::error_code ec;
    fs::create_directories(systemData, ec);
    if (ec) return false;
    return WriteLastDirFile(systemData / name, folder, file);
}

bool SaveLastDir(const Model& m)
{
    return SaveLastDir(m.DataFolder, m.ProductMode, m.JobKind, m.ProjectFolder, m.ProjectFileTitle);
}

LastDir ReadLastDir(const std::string& dataFolder, const std::string& name)
{
    LastDir result;
    if (auto file = FindEntryIgnoringCase(fs::path(dataFolder) / kLastDirSystemData, name)) {
        if (auto bytes = ReadWholeFile(*file)) {
            RecordReader r(*bytes);
            try {
                // The values are stored one at a time, so a record that ends after the folder
                // keeps that folder and only the file name falls back to its default.
                result.folder = r.str();
                result.file = r.str();
            } catch (const RecordError&) {
                // A short record leaves the missing values empty.
            }
        }
    }
    // Applied after the read, so a missing file, a short record and a stored empty string all end
    // in the same defaults, each value on its own.
    if (result.file.empty()) result.file = kLastDirDefaultFile;
    if (result.folder.empty()) result.folder = DataFilesFolder(dataFolder);
    return result;
}

std::string DataFilesFolder(const std::string& dataFolder)
{
    auto data = FindEntryIgnoringCase(fs::path(dataFolder), kLastDirDefaultFolder);
    // The folder is only named here, not created. The closing slash lets a file name be appended
    // directly.
    return (data ? *data : fs::path(dataFolder) / kLastDirDefaultFolder).string() + "/";
}

bool LastDirExists(const std::string& dataFolder, const std::string& name)
{
    // Looks at the entry alone, not its content: an empty file gives true, although ReadLastDir
    // would return only defaults for it.
    return FindEntryIgnoringCase(fs::path(dataFolder) / kLastDirSystemData, name).has_value();
}

}  // namespace kelvo
