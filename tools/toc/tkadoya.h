// The Kadoya-formula screen of the concentration-time tool (Tkadoya, "角屋式による洪水到達時間の計算")
// without widgets: the two sub-basins, the coefficient C, the rainfall-intensity formula and its
// form, "計算実行" with its checks and the calculation (tools/toc/tockadoya.h) with its result
// panel, and the frame of the method screens (tools/toc/tocframe.h). The screen runs "計算実行" when
// its window first stands.
//
// A run that does not agree within the trials, or meets a trial without a positive effective
// intensity, is a failure: the result reads "計算不可能", no tp is shown, stored, written or handed
// over.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"
#include "tools/toc/tocframe.h"
#include "tools/toc/tockadoya.h"

namespace kelvo::gui {

inline const std::string kKadoyaHeading = "角屋式による洪水到達時間の計算";
inline const std::string kKadoyaResultCaption = "洪水到達時間 tp";  // after a result
inline const std::string kKadoyaResultDesigned = "洪水到達時間 ｔp";  // before the first calculation
inline const std::string kKadoyaNotComputable = "計算不可能";
inline const std::string kKadoyaMinuteText = "分";
inline const std::string kKadoyaHourText = "時間";
// Refusals of the fields and of "計算実行".
inline const std::string kKadoyaAreaMessage{kKadoyaAreaRange.message};
inline const std::string kKadoyaCoefMessage{kKadoyaCoefRange.message};
inline const std::string kKadoyaCoefZeroMessage = "流出係数は0より大きいこと";
inline const std::string kKadoyaCMessage{kKadoyaCRange.message};
inline const std::string kKadoyaAMessage{kKadoyaARange.message};
inline const std::string kKadoyaBMessage{kKadoyaBRange.message};
inline const std::string kKadoyaNMessage{kKadoyaNRange.message};
inline const std::string kKadoyaMMessage{kKadoyaMRange.message};

// Masks.
inline constexpr const char* kKadoyaAreaMask = "#####0.00";
inline constexpr const char* kKadoyaCoefMask = "####0.000";
inline constexpr const char* kKadoyaCMask = "###0";
inline constexpr const char* kKadoyaAMask = "#####0.000";
inline constexpr const char* kKadoyaExpMask = "###0.000";
inline constexpr const char* kKadoyaMinuteMask = "##0.0";
inline constexpr const char* kKadoyaHourMask = "#0.000";

// Where the exponent label Label26 stands right of the formula's left edge, by form (twips).
inline constexpr int kKadoyaExponentOffset[3] = {1080, 1520, 1640};
// Text6 (b) by FormulaBDecimals: typing limit and width (twips).
inline constexpr int kKadoyaBCharsThree = 9, kKadoyaBCharsFour = 10;
inline constexpr int kKadoyaBWidthThree = 1060, kKadoyaBWidthFour = 1160;

// The print panel's names on this screen: the other method screens', but the start page in Text9.
inline const ToolPrintPanelNames kKadoyaPrintPanelNames = [] {
    ToolPrintPanelNames n = kTocPrintPanelNames;
    n.fromPageBox = "Text9";
    return n;
}();

class Tkadoya {
public:
    // `m` and `prompt` must outlive the controller; `preview` shows the report of print job 3;
    // `printers` / `defaultPrinter` fill the print panel's printer list.
    Tkadoya(Model& m, Prompt& prompt, TocFrame::Preview preview = {}, std::vector<std::string> printers = {},
            std::string defaultPrinter = {});

    Model& model() { return frame_->model(); }
    const Model& model() const { return frame_->model(); }
    const ScreenState& state() const { return *state_; }
    TocFrame& frame() { return *frame_; }
    std::string caption() const { return frame_->caption(); }

    // The load: the frame's buttons and caption; C mode 0 → 1, C 0 → 180, ti unit 0 → 1; a form of
    // -1 or above 2 takes the settings default; the options of form, mode and unit chosen with
    // their actions; the print panel.
    void load();

    // The nine fields; every store marks the result stale.
    FieldRows fields();

    // The options: Option30/31/32 the intensity formula's form 0/1/2, Option3/Option4 the C mode
    // 1/2, Option8/Option7 ti in minutes/hours.
    void chooseForm(int16_t form);
    void chooseCMode(int16_t mode);
    void chooseUnit(int16_t unit);
    // Where the mouse release on an option sends the focus.
    std::string focusAfterForm() const;
    std::string focusAfterCMode() const;
    std::string focusAfterUnit() const { return "Text5"; }

    // "計算実行" (also on activation): silent with a = 0 or m = 0; the checks in order (beep and
    // message on the first failure); the unit's divisor; one area 0 takes the entered C; then the
    // calculation and the result panel.
    TocOutcome calculate();
    // Where Label26 (the exponent "n/m") stands right of the formula's left edge (twips).
    int exponentOffset() const;
    // The mask of tp (WorkFormat): "##0.0" in minutes, "#0.000" in hours.
    const std::string& timeMask() const { return timeMask_; }

    // The ways out (tools/toc/tocframe.h).
    std::optional<Route> leaveMain();

private:
    TocOutcome run();
    void refuse(const std::string& message);
    void clearResult();

    std::unique_ptr<ScreenState> state_;
    std::unique_ptr<TocFrame> frame_;
    std::string timeMask_ = kKadoyaMinuteMask;
};

}  // namespace kelvo::gui
