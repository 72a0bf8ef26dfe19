// The side-weir conditions screen (Kelvo2Isekijoken, "横越流堰条件の入力") without widgets: the side weir
// of the current lateral-overflow pond (width L, crest Hc, its longitudinal slope, the
// discharge-coefficient case with the face slopes of a trapezoidal weir, Fr and the velocity-head
// factor), its defaults on loading, its fields and options, the checks of "次画面" and every way of
// leaving. The form (lateral/kelvo2isekijokenform.h) builds the controls and the figure, applies
// state() in its refresh and calls one method per user event.
#pragma once

#include <optional>
#include <string>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"

namespace kelvo::gui {

inline const std::string kSideWeirHeading = "横越流堰条件の入力";
// A lateral-overflow screen opened for a pond that has no lateral-overflow data.
inline const std::string kLateralDataMissingMessage = "この池には横越流式調節池のデータがありません";

// The options: slope 1 "河道縦断勾配" (Option1), 2 "独自勾配" (Option2); cases 1..4 (Option3..Option6).
inline constexpr int kSlopeOptionFirst = 1;
inline constexpr int kCaseOptionFirst = 3;

// The controller. Fields (fields()), each storing as typed and refusing with a beep and a two-line
// message (the item, CR LF, the rule); Enter keeps the focus on a refusal, leaving lets it go:
//   Text9  WeirFroude "0.00" (4), > 0, at most 9999; Enter: Text10
//   Text10 WeirVelocityHeadFactor "0.00" (4), > 0, at most 9999; Enter: Text1
//   Text1  WeirWidth "###0.000" (8), > 0, at most 10000; Enter: Option1 (slope 1) or Option2
//   Text4  WeirSlope "#####0.0" (8), ≥ 0, at most 99999999; Enter: Text2
//   Text2  WeirCrest "##0.000" (7), ≥ 0, at most 10000; Enter: the option of the case
//   Text5  WeirM2 (m2), Text6 WeirN2 (n2): the downstream face; Text7 WeirM1 (m1), Text8 WeirN1
//          (n1): the upstream face; "####0" (5), ≥ 0, at most 99999; Enter: the next, Text8 to "次画面"
// The ranges and messages are the FieldRanges of core/model/lateralranges.h, which the pond check
// applies to a pond read from a file as well.
class SideWeirConditions {
public:
    // Acts on the current pond (CurStage, CurPond). Both references must outlive the controller.
    SideWeirConditions(Model& m, Prompt& prompt);

    // Whether the current pond has the lateral-overflow tables (a pond of the second product mode);
    // a screen opened for any other tells so and leaves at once (kLateralDataMissingMessage).
    bool usable() const;

    // The load: the pond's defaults stored (slope mode 0 → 1, case 0 → 4, Fr and the factor 0 →
    // 1.0), the options of the stored slope mode and case selected with their click actions.
    void load();

    const ScreenState& state() const { return state_; }
    std::string caption() const { return m_.InputCaption; }
    // The control the focus moves to after the last event, once; "" when it does not move.
    std::string takeFocus();

    FieldRows fields();

    // The options' clicks (also from code): slope 1 or 2, case 1..4; what each shows.
    void chooseSlopeMode(int mode);
    void chooseCase(int kase);
    // The mouse released over option 1..6: where the focus goes.
    void optionMouseUp(int option);

    // "次画面": the checks in order, the first failure told (beep, message) and the screen kept;
    // else the route to the channel conditions screen.
    std::optional<Route> next();
    RouteTarget nextTarget() const;
    // "前画面": by the pond's inflow method, the recorded-rainfall or rainfall screen (method 1) or
    // the channel inflow screen (2, 3); out of the chain for any other.
    Route back();
    RouteTarget backTarget() const;
    Route first() const;  // "当初": the chain's start screen
    Route menu() const;   // "ﾒﾆｭｰ"

private:
    int st() const { return m_.CurStage; }
    int p() const { return m_.CurPond; }
    Route backRoute() const;
    void showSlope();
    void showCase();

    Model& m_;
    Prompt& prompt_;
    ScreenState state_;
    std::string focus_;
};

}  // namespace kelvo::gui
