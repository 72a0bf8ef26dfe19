// The velocity / Kraven screen of the concentration-time tool (Ttokraben) without widgets: the
// uniform-flow velocity method (TocFormula 1, typed velocities) or the Kraven formula (2, drops
// whose slopes give the velocities) over the reach table, with the inflow time, the result block
// and the frame of the method screens. The rules are the reach screens' (tools/toc/tocreachscreen.h).
#pragma once

#include <string>
#include <vector>

#include "tools/toc/tocreachscreen.h"

namespace kelvo::gui {

class Ttokraben : public TocReachScreen {
public:
    // `m` and `prompt` must outlive the controller; `preview` shows the report of print job 3;
    // `printers` / `defaultPrinter` fill the print panel's printer list.
    Ttokraben(Model& m, Prompt& prompt, TocFrame::Preview preview = {}, std::vector<std::string> printers = {},
              std::string defaultPrinter = {})
        : TocReachScreen(m, prompt, TocReachLayout::Channel, std::move(preview), std::move(printers),
                         std::move(defaultPrinter))
    {
    }
};

}  // namespace kelvo::gui
