// The river basin's rainfall screen (KadoKouu, "河川水位計算用降雨条件の入力") without widgets: the
// rainfall of the river basin above the current pond's discharge point when it is not the pond's
// own (hyetograph shape, duration, formula span, long-duration totals, return period, one or two
// intensity formulas with their junction, merge choice and unit of ti, the Ishiguro peak), its load
// with the defaults taken from the pond's rainfall, its choices and fields, the checks and the
// least-squares merge of its confirmation, and its ways out. It is the river-side twin of the pond's
// rainfall screen (input/rain/kouujoken.h) and shares its texts, formula layout and calculations.
//
// The controller keeps what each control shows in a ScreenState (by the controls' old names); the
// form builds the controls (input/river/kadokouucontrols.h), draws the sketches, applies state()
// after every call and moves the focus to takeFocus() when that names a control.
//
// Flags of its own: whether formula 3 is the merge of the current formulas 1 and 2 is kept per pond
// in RiverLsqSynthDone (not saved; any change of formula 1 or 2, R, T, the span, the unit of ti, the
// count or the merge choice clears it), and whether the merged formula is on display for
// confirmation is kept by this controller for one visit. The pond screen's flags are not touched.
//
// Every way out (the confirmation, "戻る", "Cancel") leaves formula 3 as the calculation needs it:
// formula 1 for one formula or the Ishiguro shape; for two formulas made one, the merge of the
// current formulas (merged again when they changed since; 0 when the merge is refused).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calc/rainformula.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "gui/headless/numericrule.h"
#include "gui/headless/screenstate.h"
#include "input/rain/kouujoken.h"
#include "input/rain/rainfallscreen.h"

namespace kelvo::gui {

// The sketches of the five shapes in Picture3 (report/figures/rainsketches.h:
// DrawRainShapeSketches(surface, kRiverSketchWidth, kRiverSketchHeight)), drawn at each activation;
// sketch k stands above Option k.
inline constexpr double kRiverSketchWidth = 7215;
inline constexpr double kRiverSketchHeight = 835;
inline constexpr int kRiverSketchCount = 5;

// Captions of the confirmation button Command21 by shape (state() gives the caption), and the icon
// file under DataFolder that goes with each caption.
inline const std::string kRiverConfirmBack = "戻る";     // shapes 1 to 4: the checked way back
inline const std::string kRiverConfirmNext = "次画面";   // recorded rain: on to its screen
inline const std::string kRiverConfirmBackIcon = "Kelvopicture/POINT02.ico";
inline const std::string kRiverConfirmNextIcon = "Kelvopicture/POINT04.ico";

// What the screen opens besides closing itself.
struct RiverRainfallHooks {
    // The recorded river rainfall screen (Kadojiseki), opened modally after the confirmation of the
    // shape "実績降雨"; the rainfall screen has closed by then.
    std::function<void()> recordedRain;
};

// The fields (fields() declares them as rows; the controller runs the tests after the field has
// stored the value, beeps and shows the message itself; "" from an Enter keeps the focus):
//   Text2  T, RiverRainHours float, "###0" (4). Enter tests T as typed, leaving stores whole hours
//          (Int(T + 0.5)) and tests that: 1..24, 48, 72..96, 120 (kRainHoursMessage). Focus: the
//          span choice (shapes 1-3) or R = T x 60 (Ishiguro). Enter: Option6 (shape <= 3 and the
//          24-hour span) else Text3. Leaving an accepted T: the long totals, and R = T x 60 for one
//          formula or the Ishiguro shape (two formulas keep their R).
//   Text3  N, RiverReturnPeriod int16, "##0" (3): N >= 1 (kReturnPeriodMessage). Enter: Text9
//          (Ishiguro), Option8 (one formula) or Option9.
//   Text8  R, RiverFormulaJunction int16, "####0" (5): edited only for formula 1 of two (else it
//          shows RainMinutes and stores nothing); above 32767 refused with kJunctionRangeMessage and
//          not stored. Enter accepts 9999, or 1 <= R < RainMinutes, or R = RainMinutes when the two
//          are merged (kJunctionHead + RainMinutes + kJunctionTail). Focus shows kJunctionHint in
//          Label35. Enter: Text10.
//   Text9  CH, RiverPeakPosition float, "0.000" (5); outside 0..1 it becomes 0.5 on focus. Enter
//          tests 0..1 (kPeakMessage). Enter: Option12 (minutes) or Option13.
//   Text10..Text13  a, b, n, m of the formula FormulaEntry names (RiverFormulaA1..M1 or A2..M2,
//          through FormulaAEdit..FormulaMEdit), masks "#####0.000", the mask of b, "###0.000",
//          "###0.000"; every store also writes the formula with values. a, n, m > 0 (a without a
//          beep); b untested. Enter on m of formula 1 of two goes on to formula 2 (as "2式目入力")
//          and returns Text10; otherwise Command21.
//   Text14, Text15, Text17  RiverRain48, RiverRain72, RiverRainLong double, "##0.000" (7), tested on
//          Enter and on leaving (CheckRain48 / CheckRain72 / CheckRainLong). Enter: Text15 (T >= 72)
//          else Text3; Text17 (T > 72) else Text3; Text3.
class RiverRainfallInput : public RainfallScreen {
public:
    RiverRainfallInput(Model& m, Prompt& prompt, RiverRainfallHooks hooks = {});

    // --- Load and activation ---
    // The load: places and the formula layout of the data's standard, the defaults (from the pond's
    // rainfall where the river's is unset) stored at once, the shape's display, formula 1 shown and
    // stored as shown, the listing hidden. The merge flag of the pond stays as it was.
    void load() override;
    // The activation's steps besides the sketches: the long-duration totals shown, the focus on the
    // option of the stored shape.
    void activate() override;

    // --- What the controls show ---
    // The stored shape as the number of its sketch and option (1..5); 0 for another code. The
    // sketches themselves are the same for every shape and none is marked.
    int currentSketch() const;

    // --- Choices (the Click of each option; a choice of code runs the same) ---
    void chooseShape(int shape) override;         // Option1..Option5: shape 1..5
    void chooseDurationMode(int mode) override;   // Option6 1 "２４時間", Option7 2 "継続時間"
    void chooseFormulaCount(int count) override;  // Option8 1, Option9 2
    void chooseMerge(int merge) override;         // Option10 1 "有", Option11 2 "無"
    void chooseTiUnit(int unit) override;         // Option12 1 "分", Option13 2 "時間"

    // The fields (see above): fields() of RainfallScreen.

    // --- Buttons; each returns true when the screen closes ---
    // Command21 (captioned "戻る", or "次画面" for recorded rain): the checks in order, the sign check
    // with its listing, the merge shown for confirmation (the next click leaves while the merge is
    // current), the clearing of what the conditions leave unused. Recorded rain: everything but the
    // shape cleared, the screen closes and hooks.recordedRain runs.
    bool confirm();
    bool back();    // Command20 "戻る" (recorded rain only): no checks; formula 3 brought up to date
    bool cancel();  // Command1 "Cancel": the same
    // "1式目入力" (1) and "2式目入力" (2); their mouse release: formulaButtonReleased().
    void editFormula(int formula) override;

private:
    void shapeClick(int shape);
    void durationClick(int mode) override;
    void defaults();
    void formulaPanel(bool shown);
    // A coefficient field takes the focus: the four fields show the formula being entered, and it
    // is stored as shown (a = 1.23456 becomes 1.235).
    void coefficientsFocused();
    void coefficientFocused(std::string_view name) override;
    void hoursLeft() override;
    bool junctionAccepted(int r) const override;
    bool mergeWanted() const;
    bool mergeCurrent() const;
    // Formula 3 for the calculation on every way out; false when a wanted merge was refused.
    bool settleAdopted();
    bool leave();  // the confirmation's way out by the shape

    RiverRainfallHooks hooks_;
};

}  // namespace kelvo::gui
