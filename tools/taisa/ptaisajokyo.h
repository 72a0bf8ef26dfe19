// The planned sediment volume with yearly removal (Ptaisajokyo) without widgets: the item count,
// the design sedimentation years N (1..50), each item's name, unit volume Vt and catchment area A,
// "計算実行" with its checks, the volumes of PtaisaJkeisan (tools/taisa/taisacalc.h) and the frame's
// ways out (tools/taisa/taisaframe.h). The report is previewed on leaving only with the large
// preview window (PreviewScale 1).
//
// The fields never store a refused value; the item count and the names as on the schedule screen
// (SedimentMethodScreen).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"
#include "tools/taisa/taisaframe.h"

namespace kelvo::gui {

inline const std::string kTaisaRemovalYearsCaption = "設計堆積年数 N(年)";
inline const std::string kTaisaRemovalTotalHeading = "　　　　　計";
inline const std::string kTaisaRemovalHeading = "単位堆砂量(Vt(m /ha･年))と集水域内面積A(ha)";
inline const std::string kTaisaRemovalVtRow = " 単位堆砂量  Vt(m /ha･年)";
inline const std::string kTaisaRemovalAreaRow = " 集水域内面積   A(ha)";
inline const std::string kTaisaRemovalVolumeRow = "    設計堆積土砂量(m )";
inline const std::string kTaisaNoTotal = "-";

// The labels of the items' volumes (items 1..4), of the total volume and of the total area.
inline const std::string kTaisaVolumeLabels[4] = {"Label13", "Label14", "Label15", "Label16"};
inline constexpr const char* kTaisaTotalVolumeLabel = "Label22";
inline constexpr const char* kTaisaTotalAreaLabel = "Label24";

class SedimentRemoval : public SedimentMethodScreen {
public:
    // `m` and `prompt` must outlive the controller; `preview` shows the report of print job 5;
    // `printers` and `defaultPrinter` fill the print panel's list.
    SedimentRemoval(Model& m, Prompt& prompt, Preview preview = {}, std::vector<std::string> printers = {},
                    std::string defaultPrinter = {});

    // The load: the values held judged (refuseHeldValues), the frame, the defaults (count 4,
    // names, Vt 150, N 5 where unset), the item columns, the calculation, the print panel.
    void load() override;

    // The fields Text1 (count), Text2 (N), Text4_0..3 (Vt) and Text5_0..3 (A).
    FieldRows fields() override;

    // "計算実行" (Command2): the checks, then the calculation; false when a check refused.
    bool calculate() override;

private:
    void rebuildItems() override;
    // The calculation and its display; the message of a result that is no number, which left none.
    std::optional<std::string> runCalculation();
    void showTotalArea();
};

}  // namespace kelvo::gui
