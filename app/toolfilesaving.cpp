// The save step's access to the tools' own data files (see toolfilesaving.h).
#include "app/toolfilesaving.h"

#include "core/files/toolfilewrite.h"

namespace kelvo::gui {

namespace {
// KanbenFromHfv while the simplified method runs from the level-area-volume screen (the start
// screen sets it; its header names the chains as this one does, so it is not included here).
constexpr int16_t kKanbenFromLevelTable = 9;
}  // namespace

ChainFile ToolFileWriters::current(int chain, const Model& m) const
{
    switch (chain) {
    case kChainSimplified: return {m.ToolFolder, m.ToolFileName, m.ToolFilePath, m.ToolCaption};
    case kChainSediment: return {m.TaisaFolder, m.TaisaFileName, m.TaisaFilePath, m.TaisaCaption};
    case kChainInfiltration: return {m.SintoFolder, m.SintoFileName, m.SintoFilePath, m.SintoCaption};
    case kChainRainfall: return {m.RitFolder, m.RitFileName, m.RitFilePath, m.RitFormCaption};
    default: return {};
    }
}

bool ToolFileWriters::write(int chain, Model& m, const std::string& path, Prompt& prompt)
{
    switch (chain) {
    case kChainSimplified: m.ToolFilePath = path; return KanbenWrite(m, prompt);
    case kChainSediment: m.TaisaFilePath = path; return TaisaWrite(m, prompt);
    case kChainInfiltration: m.SintoFilePath = path; return SintoWrite(m, prompt);
    case kChainRainfall: m.RitFilePath = path; return RitWrite(m, prompt);
    default: return false;
    }
}

bool ToolFileWriters::roughVolume(const Model& m) const { return m.KanbenFromHfv == kKanbenFromLevelTable; }

}  // namespace kelvo::gui
