// The two tools on the shared spillway-and-weir controller (spillscreen.h), without widgets:
//
// - the spillway screen (Kouzibaki, "洪水吐及び非越流部天端高の計算"): the rectangular-crest law
//   Qd = C·L·H^1.5, the two spillway forms (一般的洪水吐き, 排水塔形式), C 1.8 by default;
// - the overflow-weir screen (EtsuryuZeki, "越流堰の幅と水深の設計"): the complete-overflow law
//   Qd = μ·L·H·√(2g·H), one weir form, μ 0.35 by default.
//
// Each tool is one row of a table of setups (registered name, job codes, masks, coefficient
// default and grid heading); the controller classes only pick their row.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/spillway/spillscreen.h"

namespace kelvo::gui {

inline const std::string kKouzibakiTitle = "洪水吐及び非越流部天端高の計算";
inline const std::string kKouzibakiHeading = "洪水吐きおよび非越流部天端高の設計";
inline const std::string kEtsuryuZekiTitle = "越流堰の幅と水深の設計";
inline const std::string kEtsuryuZekiHeading = "越流堰の幅と水深計算";

// The setup of the tool with weir law `law`.
const SpillScreenSetup& SpillToolSetup(SpillFormula law);

// A tool's controller: the shared controller with the setup of `Law`.
template <SpillFormula Law>
class SpillTool : public SpillScreen {
public:
    SpillTool(Model& m, Prompt& prompt, Preview preview = {}, std::vector<std::string> printers = {},
              std::string defaultPrinter = {})
        : SpillScreen(m, prompt, SpillToolSetup(Law), std::move(preview), std::move(printers), std::move(defaultPrinter))
    {
    }
};

class Kouzibaki : public SpillTool<SpillFormula::Spillway> {
public:
    using SpillTool::SpillTool;
};

class EtsuryuZeki : public SpillTool<SpillFormula::Weir> {
public:
    using SpillTool::SpillTool;
};

}  // namespace kelvo::gui
