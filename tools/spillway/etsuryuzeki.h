// The overflow-weir screen (EtsuryuZeki, "越流堰の幅と水深の設計") without widgets: the shared
// spillway-and-weir controller (spillscreen.h) with the complete-overflow law
// Qd = μ·L·H·√(2g·H), one weir form, μ 0.35 by default and its own masks and formula layout.
#pragma once

#include <string>
#include <vector>

#include "tools/spillway/spillscreen.h"

namespace kelvo::gui {

inline constexpr int16_t kJobWeirTool = 18;
inline const std::string kEtsuryuZekiTitle = "越流堰の幅と水深の設計";
inline const std::string kEtsuryuZekiHeading = "越流堰の幅と水深計算";

// The weir screen's setup (registered name, job codes, masks, formula layout).
SpillScreenSetup EtsuryuZekiSetup();

class EtsuryuZeki : public SpillScreen {
public:
    EtsuryuZeki(Model& m, Prompt& prompt, Preview preview = {}, std::vector<std::string> printers = {},
                std::string defaultPrinter = {});
};

}  // namespace kelvo::gui
