// The spillway screen (Kouzibaki, "洪水吐及び非越流部天端高の計算") without widgets: the shared
// spillway-and-weir controller (spillscreen.h) with the rectangular-crest law Qd = C·L·H^1.5, the
// two spillway forms (一般的洪水吐き, 排水塔形式), C 1.8 by default and its own formula layout.
#pragma once

#include <string>
#include <vector>

#include "tools/spillway/spillscreen.h"

namespace kelvo::gui {

inline constexpr int16_t kJobSpillwayTool = 10;
inline const std::string kKouzibakiTitle = "洪水吐及び非越流部天端高の計算";
inline const std::string kKouzibakiHeading = "洪水吐きおよび非越流部天端高の設計";

// The spillway screen's setup (registered name, job codes, masks, formula layout).
SpillScreenSetup KouzibakiSetup();

class Kouzibaki : public SpillScreen {
public:
    Kouzibaki(Model& m, Prompt& prompt, Preview preview = {}, std::vector<std::string> printers = {},
              std::string defaultPrinter = {});
};

}  // namespace kelvo::gui
