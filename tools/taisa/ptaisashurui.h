// The planned sediment volume's method choice (Ptaisashurui) without widgets: the two methods
// "工事工区面積により計算する場合" (SedimentMethod 1, Ptaisakouku) and "毎年堆積土砂を除去する場合" (2,
// Ptaisajokyo), the window caption and buttons by the route the tool was opened by, and its four
// ways out: "次画面" to the chosen method's screen, "戻る" back to the level-area-volume screen or out
// of the tool, "当初" to the start screen, "ﾒﾆｭｰ" out of the tool.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/model/model.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"
#include "tools/common/toolresult.h"

namespace kelvo::gui {

inline const std::string kTaisaChoiceFrame = "計算方法の選択";
inline const std::string kTaisaScheduleCaption = "工事工区面積により計算する場合";
inline const std::string kTaisaRemovalCaption = "毎年堆積土砂を除去する場合";

class SedimentMethodChoice {
public:
    // `m` must outlive the controller.
    explicit SedimentMethodChoice(Model& m);

    Model& model() { return m_; }
    const ScreenState& state() const { return state_; }
    std::string caption() const;

    // The load: "当初" and "ﾒﾆｭｰ" hidden for the level-area-volume screen, which also starts the
    // method screen with its result print off (ResultPrintOn 2); a method of 0 becomes 1 and its
    // option is chosen.
    void load();
    // The click of a method's option: 1 or 2; another value changes nothing.
    void choose(int method);

    // The ways out.
    Route next() const;   // "次画面" (Command21)
    // "戻る" (Command20), "当初" (Command1), "ﾒﾆｭｰ" (Command4): after another method was chosen
    // than the one of the result, the result is withdrawn (this screen has nothing to calculate
    // the chosen method with).
    Route back();
    Route first();
    Route menu();
    RouteTarget nextTarget() const;
    RouteTarget backTarget() const;

private:
    Model& m_;
    ToolResultRule result_;
    ScreenState state_;
};

}  // namespace kelvo::gui
