// The planned sediment volume with yearly removal (Ptaisajokyo) without widgets: the item count,
// the design sedimentation years N (1..50), each item's name, unit volume Vt and catchment area A,
// "計算実行" with its checks, the volumes of PtaisaJkeisan (tools/taisa/taisacalc.h) and the frame's
// ways out (tools/taisa/taisaframe.h). The report is previewed on leaving only with the large
// preview window (PreviewScale 1).
//
// The fields never store a refused value. The item count stays within 1..4 as on the schedule
// screen: Enter with a refused count makes it 1; an accepted count rebuilds the item columns, by
// Enter and by leaving alike.
#pragma once

#include <memory>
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
inline const std::string kTaisaRemovalVtRow = " 単位堆砂量  Vt(m /ha･年)";
inline const std::string kTaisaRemovalAreaRow = " 集水域内面積   A(ha)";
inline const std::string kTaisaRemovalVolumeRow = "    設計堆積土砂量(m )";
inline const std::string kTaisaNoTotal = "-";

// The labels of the items' volumes (items 1..4), of the total volume and of the total area.
inline const std::string kTaisaVolumeLabels[4] = {"Label13", "Label14", "Label15", "Label16"};
inline constexpr const char* kTaisaTotalVolumeLabel = "Label22";
inline constexpr const char* kTaisaTotalAreaLabel = "Label24";

class SedimentRemoval {
public:
    using Preview = TaisaFrame::Preview;

    // `m` and `prompt` must outlive the controller; `preview` shows the report of print job 5;
    // `printers` and `defaultPrinter` fill the print panel's list.
    SedimentRemoval(Model& m, Prompt& prompt, Preview preview = {}, std::vector<std::string> printers = {},
                    std::string defaultPrinter = {});

    Model& model() { return frame_->model(); }
    const ScreenState& state() const { return *state_; }
    TaisaFrame& frame() { return *frame_; }
    ToolPrintPanel& panel() { return frame_->panel(); }
    std::string caption() const { return frame_->caption(); }

    // The load: the frame, the defaults (count 4, names, Vt 150, N 5 where unset), the item
    // columns, the calculation, the print panel.
    void load();

    // The fields Text1 (count), Text2 (N), Text4_0..3 (Vt) and Text5_0..3 (A).
    FieldRows fields();
    // The names Text3_0..3 (item 1..4), stored as typed; Enter's target.
    std::string name(int item) const;
    void storeName(int item, const std::string& text);
    std::string nameEntered(int item) const;
    // What the count field shows after Enter refused a count (it became 1); once.
    std::optional<std::string> takeCountText();

    // "計算実行" (Command2): the checks, then the calculation; false when a check refused.
    bool calculate();

    // The ways out.
    std::optional<Route> leaveMain();  // Command21: a calculation when stale
    Route leaveBack() { return frame_->leaveBack(); }
    Route leaveFirst() const { return TaisaLeaveFirst(); }
    Route leaveMenu() const { return TaisaLeaveMenu(); }

private:
    int items() const;
    void rebuildItems();
    void runCalculation();
    void showTotalArea();
    void stored() { frame_->edited(); }
    bool refuse(const std::string& message);

    Prompt& prompt_;
    std::unique_ptr<ScreenState> state_;
    std::unique_ptr<TaisaFrame> frame_;
    std::optional<std::string> countText_;
};

}  // namespace kelvo::gui
