// The tool directory: one entry for every stand-alone tool of the tools menu ("その他計算"), with
// what makes it a tool: the folder that holds it, the codes it runs and prints under, the chain the
// menu starts, its screens as the screen index names them, the file in SystemData that carries it
// from one use to the next, its menu button with caption and tool tip, and its key result. It is
// where to look first for "what is tool X, and where are its parts"; the tools menu builds its
// buttons from it.
//
// The codes are the names of core/model/runvalues.h; the screens are registered names of
// chains/screennames.h, each indexed in chains/screenindex.h. The spillway and the overflow weir
// share their folder and settings file, as the two intensity-formula tools share theirs.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "chains/screennames.h"
#include "core/model/runvalues.h"
#include "gui/headless/chain.h"

namespace kelvo::gui {

// What a tool's key result is: the value the tools menu tests after the tool (0 means the tool has
// produced nothing). None: the tool has no key result.
enum class KeyResult { RoughVolume, TocTime, InletSection, SedimentVolume, SintoQD, SpillwayL, WeirL, RitFormula,
                       SynthFormula, ConvFormula, SizingIntensity, None };

struct ToolEntry {
    std::string folder;             // the tool's source folder, e.g. "tools/toc"
    int16_t jobKind = 0;            // JobKind while the tool runs from the tools menu
    int16_t printJobKind = 0;       // PrintJobKind of its report (also its start screen's chain)
    int16_t printJobSubKind = 0;    // and PrintJobSubKind
    Chain chain;                    // the chain the tools menu starts
    std::vector<std::string> screens;  // the tool's own screens (not the shared start and save steps)
    std::string settingsFile;       // its settings file in SystemData ("Time.$dt"), or for a tool
                                    // with data files of its own the last-folder file ("Wkbn.dir")
    std::string button;             // the menu's button ("Command8")
    std::string caption;            // the button's caption
    std::string toolTip;            // the button's tool tip
    KeyResult key = KeyResult::None;
    std::string result;             // the model value that holds the key result ("RoughVolume"), "" none
};

// The chains of the tools the other chains (chains/pondchains.h) do not hold.
// The concentration-time tools: the formula choice, then the method screen it names.
inline Chain TocToolChain() { return Chain{{kTocToolScreen}, kJobTocTool, true}; }
// The planned-sediment tool: the start screen, then the screens it names.
inline Chain TaisaToolChain() { return Chain{{kFileDialogScreen}, kJobTaisaTool, true}; }
// The inlet-section tool.
Chain InletToolChain();

// Every tool, in the order of its button on the tools menu.
std::span<const ToolEntry> ToolDirectory();

// The tool that runs as JobKind `jobKind`; nullptr when no tool does.
const ToolEntry* FindToolOfJob(int16_t jobKind);

}  // namespace kelvo::gui
