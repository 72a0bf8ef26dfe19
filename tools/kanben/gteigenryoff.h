// The sub-area table of the simplified method's kind 3 (Gteigenryoff) without widgets: off-site up
// to 20 sub-areas, each of the infiltration-treated zone 1 or the direct-runoff zone 2, with its
// land use, area (m2), runoff coefficient and the unit infiltration Q and quantity N of basins,
// trenches and permeable pavement; on-site every row is a treated area with a named facility. The
// sums (KanbenSubAreaSums, tools/kanben/offsitevolume.h) run at every commit and full display and
// fill the totals rows; the grid is edited by the table screens' family (tools/kanben/facilitygrid.h).
// "次画面" refuses a table without an area (off-site also without a coefficient), empties the rows
// that take no part, and leads to the off-site input screen, or on-site to the input screen.
#pragma once

#include <cstdint>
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

// Texts of the screen, off-site and on-site.
inline const std::string kGtoTitleOff = "貯留施設と浸透施設の併用計算(ｵﾌｻｲﾄ)";
inline const std::string kGtoTitleOn = "貯留施設と浸透施設の併用計算(ｵﾝｻｲﾄ)";
inline const std::string kGtoSubtitleOff = "１．浸透処理区域と直接流出域が混在する場合の条件１";
inline const std::string kGtoSubtitleOn = "浸透施設の条件";
inline const std::string kGtoLegendOff = "流域区分　1-浸透処理区域　　　　　2-直接流出域";
inline const std::string kGtoLegendOn = "流域区分 1-浸透処理区域";
// The header of column 2 (centred in its box: the old blank padding is not kept).
inline const std::string kGtoNameHeadOff = "土地利用";
inline const std::string kGtoNameHeadOn = "施設名";
inline const std::string kGtoTreatedTotal = "1.浸透流出域計";
inline const std::string kGtoDirectTotal = "2.直接流出域計";
inline const std::string kGtoBasinHead = " ますQ(m /hr･個)";
inline const std::string kGtoTrenchHead = " ﾄﾚﾝﾁQ(m /hr･m)";
inline const std::string kGtoPavementHead = " 舗装Q(m /hr･㎡)";
inline const std::string kGtoFcOption0 = "Fc=Q/(10・A)　　雨水浸透施設技術指針";
inline const std::string kGtoFcOption1 = "Fc=Q/(10・f・A)  防災調節池等技術基準";
// "次画面" without an area, or off-site without a coefficient (beep, OK only).
inline const std::string kGtoMissingDataMessage = "必要なデータを入力してください";

// The headers of the columns to be entered are bright green, the others the window's colour.
inline constexpr int kGtoEntryColour = 10;  // palette: (0, 255, 0)
// The headers of the infiltration facilities (the group, the three kinds, their Q and N and the
// "3" of each m3), green off-site while the zone in hand is 1.
inline constexpr const char* kGtoFacilityHeads[] = {"Label8",  "Label10", "Label13", "Label14", "Label15",
                                                    "Label16", "Label17", "Label18", "Label19", "Label20",
                                                    "Label22", "Label23", "Label24"};

class Gteigenryoff : public KanbenChainScreen {
public:
    // `m` and `prompt` must outlive the controller.
    Gteigenryoff(Model& m, Prompt& prompt);

    FacilityGrid& grid() { return grid_; }
    bool offSite() const { return m_.KanbenSite != kKanbenOnSite; }

    // The load: "当初" and "ﾒﾆｭｰ" by the chain's rule, ToolCalcDone 0, a row count of 0 taken as 1,
    // the texts, header colours, sketch and second totals row of the site, rows of zone 0 given
    // zone 2 (on-site 1), the grid cleared with its row numbers and shown in mode 1 with the sums,
    // the current cell (0, 1), the Fc option of FcFormula.
    void load();
    // The sums of every commit and full display (KanbenSubAreaSums) and the totals rows; after a
    // commit, the zone of the row in hand colours the facility headers (1 green, 2 not).
    void totals();
    // The Fc options (Option11_0: 0, Option11_1: 1): FcFormula, then the sums.
    void chooseFcFormula(int16_t formula);

    // The four buttons' routes (nothing: the screen stays); where they lead now is target().
    std::optional<Route> leave(KanbenButton button);

private:
    void showSite();
    void colourFacilityHeads(bool entered);
    bool rowStays(int r, int count) const;
    void emptyRowResults(int r);

    Prompt& prompt_;
    FacilityGrid grid_;
    bool loaded_ = false;
};

}  // namespace kelvo::gui
