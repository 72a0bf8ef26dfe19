// The ponding-time screen of the simplified method (Ghaisui) without widgets: the five inputs of
// the storage and its orifice, "計算実行" and the three ways out ("戻る", "当初", "ﾒﾆｭｰ" or
// "Cancel"). Opened from the on-site input screen, it leads back there; every value lives in the
// simplified-method data block (KanbenTool of the model).
//
// The fields store what is typed before they check it (a refused value stays stored, "戻る" checks
// again); Enter with a value not above 0 beeps, says the field's message and keeps the focus;
// leaving checks the same except the area, and leaving H2 with a positive value calculates.
//   Text1  A  DrainArea         "###0.000"  8
//   Text2  C  DrainCoefC        "0.0"       3
//   Text3  a  DrainOrificeArea  "#0.000"    6
//   Text4  H1 DrainH1(1)        "##0.000"   7
//   Text5  H2 DrainH2           "##0.000"   7
#pragma once

#include <optional>
#include <string>

#include "chains/screennames.h"
#include "core/model/model.h"
#include "tools/common/toolresult.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"
#include "tools/kanben/kanbenroutes.h"
#include "tools/kanben/pondingtime.h"

namespace kelvo::gui {

// Texts of the screen.
inline const std::string kGhaisuiTitle = "湛水時間の計算";
// The mask of the ponding time shown in Label47.
inline constexpr const char* kPondingTimeMask = "###0.00";

class Ghaisui {
public:
    // `m` and `prompt` must outlive the controller.
    Ghaisui(Model& m, Prompt& prompt);

    Model& model() { return m_; }
    const ScreenState& state() const { return state_; }

    // The load: the inputs from the current pond when the tool was opened from the level-area-volume
    // screen (an edit of the inputs), the defaults of C and A, the ponding time held unless an input
    // was stored since it, and the buttons by JobKind and KanbenFromHfv.
    void load();

    // The fields Text1..Text5.
    FieldRows fields();

    // "計算実行" (Command2): HAISUIKEISAN, its refusal beeped and told and the ponding time withdrawn.
    // Returns whether it produced a ponding time.
    bool calculate();

    // "戻る" (Command20): the five inputs checked in order, then the calculation when an input was
    // stored since the ponding time (or none is held); back to the on-site input screen, or nothing
    // after a message.
    std::optional<Route> back();
    // "当初" (Command1): to the start screen; an input stored since the ponding time calculates
    // first, a refusal (told) withdraws it.
    Route first();
    // Command4: "Cancel" back to the input screen (JobKind 4 or from the level table), else "ﾒﾆｭｰ";
    // like "当初" after an edit.
    Route menu();
    RouteTarget target(KanbenButton button) const;

private:
    KanbenRouteContext routeContext() const;
    void showResult();
    // Beep and the message; returns "" (the focus stays).
    std::string refuse(const std::string& message);
    // The Enter rule of a field: its value positive moves to `next`, else the message.
    std::string entered(bool positive, const std::string& message, const std::string& next);

    Model& m_;
    Prompt& prompt_;
    ScreenState state_;
    ToolResultRule result_;  // the tools' rule for the ponding time
};

}  // namespace kelvo::gui
