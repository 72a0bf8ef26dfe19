// The Rziha screen of the concentration-time tool (Truciha, "ルチハ公式による洪水到達時間の計算")
// without widgets: the Rziha formula over the reach table of length, drop and basin code (1 natural,
// 2 urbanised), with the inflow time, the result block and the frame of the method screens. The
// rules are the reach screens' (tools/toc/tocreachscreen.h).
#pragma once

#include <string>
#include <vector>

#include "tools/toc/tocreachscreen.h"

namespace kelvo::gui {

class Truciha : public TocReachScreen {
public:
    // `m` and `prompt` must outlive the controller; `preview` shows the report of print job 3;
    // `printers` / `defaultPrinter` fill the print panel's printer list.
    Truciha(Model& m, Prompt& prompt, TocFrame::Preview preview = {}, std::vector<std::string> printers = {},
            std::string defaultPrinter = {})
        : TocReachScreen(m, prompt, TocReachLayout::Rziha, std::move(preview), std::move(printers),
                         std::move(defaultPrinter))
    {
    }
};

}  // namespace kelvo::gui
