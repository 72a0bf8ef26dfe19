// The offer of the recovery copy at start (see recoveryoffer.h).
#include "app/network/recoveryoffer.h"

#include <array>
#include <filesystem>
#include <optional>
#include <system_error>

#include "core/files/atomicfile.h"
#include "core/files/lastdir.h"
#include "core/files/recovery.h"

namespace kelvo::gui {

namespace {

namespace fs = std::filesystem;

// The last-folder files a project read rewrites, kept as they were (or their absence).
class LastDirFiles {
public:
    explicit LastDirFiles(const std::string& dataFolder)
    {
        // With no data folder the paths stay empty, and restore() then skips both entries.
        if (dataFolder.empty()) return;
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            paths_[i] = fs::path(dataFolder) / kLastDirSystemData / kNames[i];
            // An empty optional records that there was nothing to keep; restore() then removes
            // whatever the read has created there.
            bytes_[i] = ReadWholeFile(paths_[i]);
        }
    }
    void restore() const
    {
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            if (paths_[i].empty()) continue;
            // The error_code overload keeps a failed removal from throwing; a file already absent
            // is no error.
            std::error_code ec;
            if (bytes_[i]) WriteFileAtomically(paths_[i], *bytes_[i]);
            else fs::remove(paths_[i], ec);
        }
    }

private:
    static constexpr std::array<const char*, 2> kNames = {kLastDirWholeModel, kLastDirSecondMode};
    std::array<fs::path, 2> paths_;
    std::array<std::optional<std::string>, 2> bytes_;
};

}  // namespace

bool OfferRecoveryCopy(Model& m, Prompt& prompt, ProjectCommands& commands)
{
    // Held by value because OpenPath replaces the model: the find, the restore and the discard
    // must all use the same folder.
    const std::string dataFolder = m.DataFolder;
    const std::string copy = RecoveryFind(dataFolder);
    if (copy.empty()) return false;

    bool opened = false;
    if (prompt.askYesNo(kRecoveryQuestion, kMessageTitle)) {
        // Must be built before OpenPath, since its constructor takes the snapshot.
        const LastDirFiles lastDirs(dataFolder);
        opened = commands.OpenPath(copy);
        lastDirs.restore();
        if (opened) {
            // Only after OpenPath, which records the copy's path and resets ProjectChanged on
            // success.
            m.ProjectFilePath.clear();
            m.DataFileName.clear();
            m.ProjectChanged = kFlagOn;
        }
    }
    // Last, because OpenPath reads this copy; from here an opened project exists only in the model
    // until it is saved.
    RecoveryDiscard(dataFolder);
    return opened;
}

}  // namespace kelvo::gui
