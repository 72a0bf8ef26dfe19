// The infiltration-facility table of the simplified method's kind 5 (Gteigenryos,
// "併用施設による容量計算(浸透施設を併用)") without widgets: up to 20 facilities with their collecting
// area Ai (ha), unit design infiltration fc (l/hr per m) and installed length L (m), the row
// intensity rci = fc L / 10^4 / Ai and the totals sum Ai, sum rci Ai and sum L that the on-site
// input screen turns into rcc and Fc. The grid is edited by the table screens' family
// (tools/kanben/facilitygrid.h); every value lives in the simplified-method data block.
#pragma once

#include <optional>
#include <string>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"
#include "tools/kanben/facilitygrid.h"
#include "tools/kanben/kanbenchainscreen.h"
#include "tools/kanben/kanbenroutes.h"

namespace kelvo::gui {

// Captions of the screen.
inline const std::string kGteigenryosTitle = "併用施設による容量計算(浸透施設を併用)";
inline const std::string kGteigenryosHeading = "浸透施設の諸元";
inline const std::string kGteigenryosColumnHeadings[5] = {
    "No", "施設名", "集水面積Ai(ha)", "単位設計浸透量fc(ι/hr･m)", "設置量  L(m)",
};
inline const std::string kGteigenryosTotalCaption = "計";
// Mask of the two totals (Label8 sum Ai, Label31 sum L).
inline constexpr const char* kGteigenryosTotalMask = "####0.000";

// The row intensities and totals of the counted rows 1..KanbenFacilityRows:
//   KanbenSumArea = sum Ai; rci = Int(fc L / 10000 / Ai * 1000 + 0.5) / 1000 where Ai is not 0 (a row
//   with Ai 0 keeps its rci); KanbenVcr = sum Int(rci Ai * 1000 + 0.5) / 1000; KanbenSumQcs = sum L.
void KanbenInfilFacilityTotals(KanbenTool& t);

class Gteigenryos : public KanbenChainScreen {
public:
    // `m` and `prompt` must outlive the controller.
    Gteigenryos(Model& m, Prompt& prompt);

    FacilityGrid& grid() { return grid_; }

    // The load: "当初" and "ﾒﾆｭｰ" by the chain's rule, the grid cleared with its row numbers, the
    // display in mode 1 (the stored table with its stored count, the intensities and totals), the
    // current cell (0, 1).
    void load();
    // The totals of every commit and full display: KanbenInfilFacilityTotals and the two labels.
    void totals();

    // The four buttons' routes (nothing: the screen stays); where they lead now is target().
    // "次画面" counts the rows and empties the rows after the count first (their rci stays).
    std::optional<Route> leave(KanbenButton button);

private:
    FacilityGrid grid_;
};

}  // namespace kelvo::gui
