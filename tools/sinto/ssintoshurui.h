// The infiltration test kind screen (Ssintoshurui) without widgets: the first screen of the design
// infiltration amount. It takes the kind of field test ("円筒型施設による現地浸透実験の場合" or
// "モデル施設による現地浸透実験の場合") and how a15 is obtained ("計算する" from the test points on
// the evaluation screen, or "入力する" in its own box), and leads on to the evaluation screen or
// straight to the design-infiltration screen (tools/sinto/ssintoryo.h).
//
// It is opened by the start screen's "次画面" of the stand-alone tool (JobKind 9), by an outlet
// sheet's "浸透量計算 (m3/s)" (ReturnContext 7), by the pond chain's start screen for the tool's
// chain, and backwards by "前画面" of the two screens after it. Every choice lives in the model.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "chains/screennames.h"
#include "core/model/fieldrange.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"
#include "tools/sinto/sintocalc.h"
#include "tools/sinto/sintochain.h"

namespace kelvo::gui {

// Captions.
inline const std::string kSintoToolCaption = "設計浸透量";              // the window, from the menu
inline const std::string kSintoSheetCaption = "設計浸透量の計算";       // the window, from a sheet
inline const std::string kSintoKindFrame = "計算の種類";
inline const std::string kSintoA15Heading = "平均浸透能力係数(a15)を";
inline const std::string kSintoA15Compute = "計算する";
inline const std::string kSintoA15Type = "入力する";
inline const std::string kSintoA15Caption = "ａ１５=";
// kSintoA15Message and kSintoA15Accepted, the a15 box's rule, are declared with the calculation
// (tools/sinto/sintocalc.h), which judges an a15 evaluated from the test points by them too.

class SintoKindChoice {
public:
    // `m` and `prompt` must outlive the controller.
    SintoKindChoice(Model& m, Prompt& prompt);

    Model& model() { return m_; }
    const ScreenState& state() const { return state_; }
    // The window caption: "設計浸透量の計算" from a sheet, else "設計浸透量".
    std::string caption() const;

    // The load: first the tool's values held in the model against the amount screen's fields
    // (SintoRecordValues): values a project or pond file brought that a field refuses set the
    // tool back to its defaults, told by a beep and that field's message after the file's name
    // ("'a.kel'は､" CR LF); the file itself is left as it is. Then Command20 "戻る" (from a sheet
    // or in the tool) or "前画面", "ﾒﾆｭｰ" hidden from a sheet, the choices 0 taken as 1 and shown,
    // the a15 row shown in mode 2 only.
    void load();
    // The test kind options: 1 cylinder (Option1), 2 model (Option2).
    void chooseTest(int kind);
    // The a15 options: 1 computed (Option3), 2 typed (Option4, the box shows a15).
    void chooseA15Mode(int mode);
    // Where a mouse click on an a15 option sends the focus.
    static std::string focusAfterMode(int mode) { return mode == 2 ? "Text1" : "Command21"; }

    // The a15 box Text1 ("##0.000", seven characters, above 0); Enter leads to "次画面".
    FieldRows fields();

    // The ways out. "次画面" (Command21) refuses a typed a15 that is not above 0 (beep, message,
    // the focus to the box: nothing returned); Command20 and "ﾒﾆｭｰ" (Command4).
    std::optional<Route> next();
    Route back();
    Route menu() const { return Route::menu(); }
    RouteTarget nextTarget() const;
    RouteTarget backTarget() const;
    // The control the focus is sent to, asked for since the last call ("" none).
    std::string takeFocus();

private:
    Model& m_;
    Prompt& prompt_;
    ScreenState state_;
    std::string focus_;
};

}  // namespace kelvo::gui
