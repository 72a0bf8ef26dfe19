// The rainfall-conditions screen (Kouujoken) without widgets: the design rainfall of the current
// pond (hyetograph shape, duration, formula span, long-duration totals, return period, one or two
// intensity formulas with their junction, merge choice and unit of ti, the Ishiguro peak), its
// load with the pond's defaults and the take-over of a formula the two tools hand back, its choices
// and fields, the checks and the least-squares synthesis of "次画面", and every way of leaving.
// The controller keeps what each control shows in a ScreenState (by the controls' old names); the
// form (input/rain/kouujokenform.h) builds the controls, draws the hyetograph sketches, applies the state
// in its refresh and calls one method below per user event.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/route.h"
#include "gui/headless/numericrule.h"
#include "gui/headless/screenstate.h"
#include "gui/headless/fieldrows.h"
#include "chains/pondchains.h"
#include "input/rain/rainfallscreen.h"

namespace kelvo::gui {

// --- Places of the negative-intensity listing (twips; the formula's are in rainfallscreen.h) -----
inline constexpr int kListingLeft = 1800;          // Label48 at (1800, 2760), Command6 at (2760, 3120), fb at (1800, 3360)
inline constexpr int kListingWarningTop = 2760;
inline constexpr int kListingButtonLeft = 2760;
inline constexpr int kListingButtonTop = 3120;
inline constexpr int kListingGridTop = 3360;
inline constexpr int kListingColumnWidth0 = 1400;  // fb: 2 columns, row 0 the heading
inline constexpr int kListingColumnWidth1 = 1700;

// --- Screens the rainfall screen leads to (besides the basin screens of app/chain/sekkeishurui.h) -------
// are in chains/pondchains.h.

// --- Texts ---------------------------------------------------------------------------------------
inline const std::string kSynthRunningHint = "２式から最小二乗法による１式を計算中";
inline const std::string kSynthConfirmHint = "最小二乗法による合成降雨強度式の確認";
// The listing's intensity where the formula's denominator is 0 at that duration.
inline const std::string kListingNotComputable = "計算不能";
inline const std::string kListingWarning =
    "この降雨強度式には､Ii＜0となる場合あり｡係数不適、確認して再入力してください。";

// The controller. Every method is one user event (or the load and activation) and runs to its end
// without widgets; messages and beeps go to the Prompt. After each call the form applies state()
// and moves the focus to takeFocus() when that names a control.
//
// Numeric fields: fields() declares them as rows (gui/headless/fieldrows.h), each with its mask,
// its model cell (the storage kind from the cell's type) and its rules; the form binds them with
// bindFields(fields()). The tests of each field are run by the controller, not by the rule, after
// the field has stored the value:
//   - accepted Enter: the row's Enter rule tests what Enter stored and returns where the focus goes
//     ("" keeps it in the field after a refusal);
//   - leaving: the row's leaving rule tests and recomputes;
//   - receiving the focus: the row's focus rule (what the field shows is then its cell's value);
//   - a click or a key in a field: hideHint().
// The fields, their values and what their events do:
//   Text2  T, RainHours(st,p) float, "###0" (4). Enter tests T as typed; leaving stores it as
//          whole hours (floor(T + 0.5)) and tests that. Accepted 1..24, 48, 72..96, 120
//          (kRainHoursMessage, beep). Focus: the duration-choice
//          rule (shapes 1-3, 12) or R = T x 60 (shape 4), long totals hidden. Enter: the duration
//          choice again (shapes 1-3, 12), focus Option6 (shape <= 3 and 24-hour mode) else Text3.
//          Leaving: test, then the long totals and R = T x 60 shown in Text8.
//   Text3  N, ReturnPeriod(st,p) int16, "##0" (3). N >= 1 (kReturnPeriodMessage, beep). Enter:
//          Text9 (shape 4), else Option8 (one formula) or Option9.
//   Text9  CH, PeakPosition(st,p) float, "0.000" (5); a stored CH outside 0..1 shows (and is
//          stored) as 0.5 on focus. Enter tests 0..1 (kPeakMessage, beep); leaving does not.
//          Enter: Option12 (minutes) or Option13.
//   Text8  R, FormulaJunction(st,p) int16 (the setter gets the double; a value beyond 16 bits is
//          refused with kJunctionRangeMessage and not stored), "####0" (5). Edits R only for formula
//          1 of two; otherwise shows RainMinutes and stores nothing. Enter tests R = 9999, or R > 0
//          and (merged or R < RainMinutes) (kJunctionHead + RM + kJunctionTail, beep). Focus shows
//          kJunctionHint in Label35. Enter: Text10.
//   Text10 a  of the formula FormulaEntry selects (FormulaA1/A2 through FormulaAEdit), "#####0.000"
//          (10); a > 0 on a pond with basin area (message without beep). Enter: Text11.
//   Text11 b  (FormulaB1/B2), FormulaBFormat (9 or 10); never tested. Enter: Text12.
//   Text12 n  (FormulaN1/N2), "###0.000" (8); n > 0 with area (beep). Enter: Text13.
//   Text13 m  (FormulaM1/M2), "###0.000" (8); m > 0 with area (beep). Enter: formula 1 of two
//          switches to formula 2 (as "2式目入力") and returns Text10; otherwise Command21.
//   Text14 Rain48(st,p), Text15 Rain72(st,p), Text17 RainLong(st,p): double, "##0.000" (7), tested
//          on Enter and leaving (CheckRain48/72/Long, beep). Enter: Text15 (T >= 72) else Text3;
//          Text17 (T > 72) else Text3; Text3.
// Every store updates the formula-with-values labels and the state's text of the field. The form
// applies the field texts of the state too: Enter on m switches the fields to formula 2 before m's
// own leaving stores what the field then shows.
class RainfallConditions : public RainfallScreen {
public:
    RainfallConditions(Model& m, Prompt& prompt);

    // --- Load and activation ---
    // The load: places, the tool's formula taken over when the screen comes back from a tool
    // (ReturnContext 61/62, then 0), the pond's defaults stored at once, the shape display, the
    // three display rules, formula 1 shown (and stored as shown), the listing hidden.
    void load() override;
    // The activation's steps besides the sketches: the long-duration totals, the focus on the
    // option of the pond's shape.
    void activate() override;

    // --- What the controls show ---

    // --- Choices ---
    void chooseShape(int shape) override;                // Option1..Option5: shape 1..5
    void nextPeakLeftTicked(bool ticked);       // Check1
    void chooseDurationMode(int mode) override;          // Option6 1 "２４時間", Option7 2 "継続時間"
    void chooseFormulaCount(int count) override;         // Option8 1, Option9 2
    void chooseMerge(int merge) override;                // Option10 1 "有", Option11 2 "無"
    void chooseTiUnit(int unit) override;                // Option12 1 "分", Option13 2 "時間"

    // The fields (see the table above): fields() of RainfallScreen.

    // --- Buttons ---
    // "次画面": the checks, the sign check with its listing, the synthesis shown for confirmation;
    // nothing when the screen stays, else the route to the next screen (by name; no name when the
    // chain ends there).
    std::optional<Route> next();
    // Where "次画面" leads once its checks pass, told without side effects.
    RouteTarget nextTarget() const { return forwardRoute(); }
    Route back() const;   // "前画面"
    Route first() const;  // "当初"
    Route menu() const;   // "ﾒﾆｭｰ"
    Route done() const;   // "完了"
    // "1式目入力" (1) and "2式目入力" (2); their mouse release: formulaButtonReleased().
    void editFormula(int formula) override;
    Route synthTool();  // "2強度式の合成": ReturnContext 61, to the method screen of the synthesis
    Route convTool();   // "分･時間式の変換": ReturnContext 62, to the conversion screen
    void toolButtonReleased();  // the mouse released over either tool button: Label35 hidden

private:
    // The Click actions of the options (also run when a rule selects an option that was not
    // selected before).
    void shapeClick(int shape);
    void durationClick(int mode) override;
    void defaults();
    void takeOverToolFormula();
    void formulaLayout();
    void shapeGroups(int shape);
    void hoursLeft() override;
    bool junctionAccepted(int r) const override;
    // a, n and m are asked for only on a pond with a basin area.
    bool coefficientsRequired() const override;
    void coefficientFocused(std::string_view name) override;
    // Clears what the next screens do not use, then leaves by forwardRoute().
    Route leaveForward();
    // The screen the pond's settings lead to forwards.
    Route forwardRoute() const;

    bool nextPeakLeft_ = false;  // Check1 ticked
};

}  // namespace kelvo::gui
