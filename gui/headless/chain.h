// Chain: the screens of one input chain (a pond's input chain, a stand-alone tool's chain) as the
// navigator walks them (gui/navigator.h). Controllers name the chains they start with it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kelvo::gui {

struct Chain {
    // The screens in forward order; the first is the start screen that "当初" returns to. Screens
    // that only named routes reach need not be listed, but next and back without a name can only
    // leave a listed screen.
    std::vector<std::string> order;
    // JobKind while the chain runs (kJobPondChain 14 for a pond's input chain, a tool's number).
    int16_t jobKind = 0;
    // A stand-alone tool's chain: SkipToolPrint is kept 1 while the user moves between its screens
    // and set to 0 when the tool is left to the tools menu.
    bool tool = false;
};

}  // namespace kelvo::gui
