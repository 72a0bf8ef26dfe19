// The save step's access to the tools' own data files: the file each tool chain uses now, and its
// write through the tool's writer (core/files/toolfilewrite.h).
#pragma once

#include "app/chain/fileout.h"

namespace kelvo::gui {

class ToolFileWriters : public ToolFileSaving {
public:
    // The kind's folder, file name, path and caption (chain 2 simplified method, 5 planned
    // sediment, 7 design infiltration, 9 probability rainfall); empty for any other chain.
    ChainFile current(int chain, const Model& m) const override;
    // Puts `path` in the kind's path and runs its writer (the probability-rainfall file gets the
    // extension "rid"). A failed write has been reported (beep and message); false then, and for
    // a chain that is not a tool's.
    bool write(int chain, Model& m, const std::string& path, Prompt& prompt) override;
    // KanbenFromHfv 9: the simplified method runs from the level-area-volume screen.
    bool roughVolume(const Model& m) const override;
};

}  // namespace kelvo::gui
