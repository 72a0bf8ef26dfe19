// The PWRI-formula screen of the concentration-time tool (Tdoken, "土研式による洪水到達時間の計算")
// without widgets: L, H and the basin kind, "計算実行" with its checks, the result panel (L, H or
// the slope 1/S, t, K and its operating range) and the frame of the method screens
// (tools/toc/tocframe.h). It does not calculate on activation; leaving by the main button
// calculates, with the checks, when no result of the inputs shown stands.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"
#include "tools/toc/tocdoken.h"
#include "tools/toc/tocframe.h"

namespace kelvo::gui {

inline const std::string kDokenHeading = "土研式による洪水到達時間の計算";
inline const std::string kDokenLMessage{kDokenLRange.message};
inline const std::string kDokenHMessage{kDokenHRange.message};
inline const std::string kDokenDropCaption = "落差　   H(m)=";
inline const std::string kDokenSlopeCaption = "平均勾配 Ｓ=1/";
inline const std::string kDokenInRange = "範囲内";
inline const std::string kDokenOutOfRange = "範囲外";

// Masks.
inline constexpr const char* kDokenLMask = "####0.00";
inline constexpr const char* kDokenHMask = "##0.00";
inline constexpr const char* kDokenSlopeMask = "####0.00";
inline constexpr const char* kDokenTimeMask = "##0.0";
inline constexpr const char* kDokenKMask = "#####0";

class Tdoken {
public:
    // `m` and `prompt` must outlive the controller; `preview` shows the report of print job 3;
    // `printers` / `defaultPrinter` fill the print panel's printer list.
    Tdoken(Model& m, Prompt& prompt, TocFrame::Preview preview = {}, std::vector<std::string> printers = {},
           std::string defaultPrinter = {});

    Model& model() { return frame_->model(); }
    const ScreenState& state() const { return *state_; }
    TocFrame& frame() { return *frame_; }
    std::string caption() const { return frame_->caption(); }

    // The load: the frame's buttons and caption, the basin kind (0 becomes 1) chosen, the result
    // panel empty, the print panel.
    void load();

    // The two fields: L (Text1, no beep) and H (Text2); every store marks the result stale.
    FieldRows fields();
    // Option4 "自然流域" (1) / Option3 "都市化流域" (2).
    void chooseBasin(int16_t kind);

    // "計算実行": L then H checked (message on the first failure), then the calculation with its
    // display, stored and written. The outcome.
    TocOutcome calculate();
    // The verdict's colour (palette index 10 in range, 12 out), -1 while no verdict is shown.
    int verdictColour() const { return verdictColour_; }

    // The ways out (tools/toc/tocframe.h).
    std::optional<Route> leaveMain();

private:
    TocOutcome run();
    void show();

    std::unique_ptr<ScreenState> state_;
    std::unique_ptr<TocFrame> frame_;
    int verdictColour_ = -1;
};

}  // namespace kelvo::gui
