// The volume reduction by combined storage facilities of the simplified method's kind 4
// (Gteigenryo, "併用施設による容量計算(貯留施設を併用)") without widgets: the facility table (name, Si,
// Vci, Qcsi; rci shown), its reduction by teikeisan (tools/kanben/combinedvolume.h) after every
// commit and on activation, and the approximate required volume V = V' - Vc. The grid is edited by
// the table screens' family (tools/kanben/facilitygrid.h); every value lives in the data block.
//
// A table whose areas add up to more than the basin area is refused: the message on every commit
// and activation, the result lines at 0, and "次画面" stays with the same message until it is mended.
// So is a reduction Vc above the pond's own volume V' (V would be negative): V stays blank.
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
inline const std::string kGteigenryoTitle = "併用施設による容量計算(貯留施設を併用)";
inline const std::string kGteigenryoSection2 = "２．併用施設による容量低減量";
inline const std::string kGteigenryoSection3 = "３．必要調節容量の概算値";
inline const std::string kGteigenryoColumnHeadings[6] = {
    "No", "施設名", "集水面積(ha)", "貯留可能容量   (m )", "浸透量  (m /s)", "浸透強度(mm/hr)",
};
inline const std::string kGteigenryoTotalCaption = "計";
inline const std::string kGteigenryoMeanCaption = "加重平均";
inline const std::string kGteigenryoResultFrame = "計算結果";
inline const std::string kGteigenryoResultHeading = "各施設の低減量";
inline const std::string kGteigenryoResultLines[3] = {"１．貯留分(Vc1)", "２．浸透分(Vc2)", "３．総低減量(Vc)"};
inline const std::string kGteigenryoVolumeLines[3] = {
    "①単独調節容量（Ｖ’）", "②併用施設による総低減容量（Ｖｃ）", "③必要概算容量（Ｖ=Ｖ’－Ｖｃ）"};
inline const std::string kGteigenryoUnit = "(m )";

// The labels teikeisan writes, in the order of CombinedVolumeView.
inline const std::string kGteigenryoResultLabels[9] = {"Label8", "Label9", "Label10", "Label18", "Label19",
                                                       "Label20", "Label21", "Label22", "Label24"};

class Gteigenryo : public KanbenChainScreen {
public:
    // `m` and `prompt` must outlive the controller.
    Gteigenryo(Model& m, Prompt& prompt);

    FacilityGrid& grid() { return grid_; }

    // The load: "当初" and "ﾒﾆｭｰ" by the chain's rule, the grid cleared with its row numbers, the
    // current cell (0, 1).
    void load();
    // The activation: the display in mode 1 with the calculation (and its message).
    void activate();
    // The totals of every commit and full display: teikeisan, its labels, column 5 of the counted
    // rows, and its refusal (beep, message) when the areas exceed A.
    void totals();

    // The four buttons' routes (nothing: the screen stays); where they lead now is target(). "次画面"
    // counts the rows; a table whose areas exceed A stays with the refusal; otherwise the rows after
    // the count are emptied and the print step follows (with the results of the last teikeisan); a
    // reduction above V' stays with its refusal as well.
    std::optional<Route> leave(KanbenButton button);

private:
    Prompt& prompt_;
    FacilityGrid grid_;
};

}  // namespace kelvo::gui
