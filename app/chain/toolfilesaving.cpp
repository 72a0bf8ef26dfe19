// The save step's access to the tools' own data files (see toolfilesaving.h).
#include "app/chain/toolfilesaving.h"

#include "chains/pondchains.h"

#include "core/files/toolfilewrite.h"

namespace kelvo::gui {

// The four values are picked by chain number from separate model fields, so the tools' files do
// not disturb each other; for chain 5 they are the Taisa fields.
ChainFile ToolFileWriters::current(int chain, const Model& m) const
{
    switch (chain) {
    case kPrintJobKanben: return {m.ToolFolder, m.ToolFileName, m.ToolFilePath, m.ToolCaption};
    case kPrintJobTaisa: return {m.TaisaFolder, m.TaisaFileName, m.TaisaFilePath, m.TaisaCaption};
    case kPrintJobSinto: return {m.SintoFolder, m.SintoFileName, m.SintoFilePath, m.SintoCaption};
    case kPrintJobRit: return {m.RitFolder, m.RitFileName, m.RitFilePath, m.RitFormCaption};
    default: return {};
    }
}

bool ToolFileWriters::write(int chain, Model& m, const std::string& path, Prompt& prompt)
{
    switch (chain) {
    // The path must be stored before the writer runs: the writer receives just the model and
    // prompt, so the model is its only way to learn the target. This function does not restore the
    // former path when the write fails.
    case kPrintJobKanben: m.ToolFilePath = path; return KanbenWrite(m, prompt);
    case kPrintJobTaisa: m.TaisaFilePath = path; return TaisaWrite(m, prompt);
    case kPrintJobSinto: m.SintoFilePath = path; return SintoWrite(m, prompt);
    case kPrintJobRit: m.RitFilePath = path; return RitWrite(m, prompt);
    default: return false;
    }
}

bool ToolFileWriters::roughVolume(const Model& m) const { return m.KanbenFromHfv == kReturnFromRoughVolume; }

}  // namespace kelvo::gui
