// The two-tank pond's conditions screen without widgets (ToshiGataIke): the overflow weir between
// the inflow tank and the regulating pond, its width L, its sill height Hc, the discharge-
// coefficient case 1..4 and, for the trapezoidal cases 1..3, the slopes of its two faces.
// TwoTankConditions holds the rules; TwoTankConditionsForm (input/twotank/toshigataikeform.h) is
// the window.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "chains/pondchains.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"

namespace kelvo::gui {

// The field messages: the first line names the value, the second states the rule.
inline const std::string kSlopeRule = "0より大きい数値を入力のこと";
inline const std::string kWeirDownMMessage = "堰下流勾配m2は\r\n" + kSlopeRule;
inline const std::string kWeirDownNMessage = "堰下流勾配n2は\r\n" + kSlopeRule;
inline const std::string kWeirUpMMessage = "堰上流勾配m1は\r\n" + kSlopeRule;
inline const std::string kWeirUpNMessage = "堰上流勾配n1は\r\n" + kSlopeRule;

// The option buttons of the cases 1..4.
inline constexpr const char* kWeirCaseOptions[] = {"Option3", "Option4", "Option5", "Option6"};

// The controller: each method is one user event; messages and beeps go to the Prompt.
//   Text1 L (WeirWidth, "###0.000", 8 chars, > 0), Text2 Hc (WeirCrest, "##0.000", 7, >= 0),
//   Text5/Text6 m2/n2 (WeirM2/WeirN2), Text7/Text8 m1/n1 (WeirM1/WeirN1): "####0", 5, >= 0.
//   Enter: Text1 → Text2 → the current case's option; Text5 → Text6 → Text7 → Text8 → "次画面".
//   Enter refuses a value outside the field's range with its message; leaving tells it only for a
//   value the visit changed. A field whose text is left as the mask showed it keeps its stored
//   value (a slope of 1.5 shown "2" stays 1.5); a typed number is stored as typed.
class TwoTankConditions {
public:
    TwoTankConditions(Model& m, Prompt& prompt);

    Model& model() { return m_; }

    // The opening: case 0 becomes 4; the fields and the case shown.
    void load();

    const ScreenState& state() const { return state_; }
    std::string caption() const { return m_.InputCaption; }
    std::string takeFocus() { return std::exchange(focus_, std::string()); }

    FieldRows fields();

    // The case (1..4) whose option is set.
    int weirCase() const;
    // A case button clicked (or chosen from code): stores the case, shows or hides the slopes.
    void chooseCase(int weirCase);
    // The mouse released over a case button: the focus goes to Text5 (cases 1..3) or "次画面".
    void caseReleased(int weirCase);

    // --- buttons ---
    // "次画面": width, sill, then (cases 1..3) the four slopes; the first failing one is told.
    std::optional<Route> next();
    RouteTarget nextTarget() const { return kTankSheetScreen; }
    Route back();
    RouteTarget backTarget() const;
    Route first();
    RouteTarget firstTarget() const;
    Route menu();
    RouteTarget menuTarget() const;

private:
    int st() const { return m_.CurStage; }
    int p() const { return m_.CurPond; }
    void showSlopes();
    std::string refuse(const std::string& message);

    Model& m_;
    Prompt& prompt_;
    ScreenState state_;
    std::string focus_;
    float focusValue_ = 0;  // the stored value of the field that has the focus, as it took it
};

}  // namespace kelvo::gui
