// The recovery copy (see recovery.h).
#include "core/files/recovery.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "core/files/projectwrite.h"
#include "core/model/runvalues.h"
#include "core/seams/prompt.h"

namespace kelvo {

namespace {

namespace fs = std::filesystem;

// Extensions of a whole-project save: second product mode, hydrographs calculated, given by hand.
constexpr const char* kExtSecondMode = "dat";
constexpr const char* kExtCalculated = "kel";
constexpr const char* kExtHandGiven = "kem";
constexpr std::array<const char*, 3> kExtensions = {kExtCalculated, kExtHandGiven, kExtSecondMode};

// Answers every question with No and shows nothing: the copy is written once, silently.
class SilentPrompt : public Prompt {
public:
    void message(const std::string&, const std::string&) override {}
    bool askYesNo(const std::string&, const std::string&) override { return false; }
    void beep() override {}
};

const char* ExtensionFor(const Model& m)
{
    if (m.ProductMode == kProductLateral) return kExtSecondMode;
    return m.AutoHydroCalc == kHydroCalculated ? kExtCalculated : kExtHandGiven;
}

fs::path CopyPath(const std::string& dataFolder, const char* ext)
{
    return fs::path(dataFolder) / kRecoveryFolder / (std::string(kRecoveryFileStem) + "." + ext);
}

bool ProjectOpen(const Model& m)
{
    return m.ModelAllocated != 0 && m.CurStage >= 1 && m.CurPond >= 1;
}

}  // namespace

RecoveryResult RecoveryWrite(const Model& m) noexcept
{
    RecoveryResult result;
    if (!ProjectOpen(m)) {
        result.outcome = RecoveryOutcome::NothingToKeep;
        return result;
    }
    if (m.DataFolder.empty()) return result;
    try {
        const char* ext = ExtensionFor(m);
        std::error_code ec;
        fs::create_directories(fs::path(m.DataFolder) / kRecoveryFolder, ec);
        if (ec) return result;

        // The whole project as the save writes it: the final stage's first pond current. The copy
        // keeps no last-folder file (no data folder) and never takes the automatic-calculation
        // result over as entered data.
        Model copy = m;
        copy.JobKind = kJobProject;
        copy.CurStage = static_cast<int16_t>(copy.stageBound());
        copy.CurPond = 1;
        copy.AutoCalcSaveResult = 0;
        copy.DataFolder.clear();
        std::string path = CopyPath(m.DataFolder, ext).generic_string();
        SilentPrompt silent;
        if (!ProjectWrite(copy, path, silent).ok) return result;

        for (const char* other : kExtensions)
            if (std::string(other) != ext) fs::remove(CopyPath(m.DataFolder, other), ec);
        result.outcome = RecoveryOutcome::Written;
        result.path = path;
    } catch (...) {
        // Out of memory or a file-system error: the copy was not written, the caller says so.
        result = RecoveryResult{};
    }
    return result;
}

std::string RecoveryFind(const std::string& dataFolder) noexcept
{
    if (dataFolder.empty()) return {};
    try {
        for (const char* ext : kExtensions) {
            const fs::path p = CopyPath(dataFolder, ext);
            std::error_code ec;
            if (fs::is_regular_file(p, ec)) return p.generic_string();
        }
    } catch (...) {
    }
    return {};
}

bool RecoveryDiscard(const std::string& dataFolder) noexcept
{
    if (dataFolder.empty()) return true;
    bool ok = true;
    try {
        for (const char* ext : kExtensions) {
            std::error_code ec;
            const fs::path p = CopyPath(dataFolder, ext);
            if (fs::exists(p, ec) && !fs::remove(p, ec)) ok = false;
        }
    } catch (...) {
        ok = false;
    }
    return ok;
}

}  // namespace kelvo
