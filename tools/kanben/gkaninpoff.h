// The off-site input screen of the simplified method (Gkaninpoff) without widgets: the intensity
// formula, the rainfall duration T, the flood arrival time Tpch, Qc, Z and the time rule for a
// maximum after T of the two-zone calculation (kind 3 off-site, after the sub-area table), the
// calculation OFFSIOTKEISAN (tools/kanben/offsitevolume.h) on activation (not of new data before
// their first calculation) and on "計算実行" with its result frame Frame4, the check of the
// formula at the whole durations 1..1440, and "次画面" with its ordered checks on to the result
// diagram. Every value lives in the simplified-method data block.
//
// The fields store what is typed before they check it: a refused value stays stored and "次画面"
// checks it again. Enter with a refused value beeps, tells and keeps the focus; leaving with one
// beeps and tells and lets the focus go on. A stored change of an input makes the last calculation
// stale (ToolCalcFresh 0), so "次画面" calculates again before it leads on; "次画面" never leads on
// while the calculation in hand found no maximum or could not run. The volume handed on
// (RoughVolume) follows the tools' rule: it stands through a visit; "前画面", "当初" and "ﾒﾆｭｰ" after an
// edit run "次画面"'s checks and the calculation first, and a refusal (told) withdraws it.
//
// The option buttons act on any choice, by the mouse or by the keyboard alike.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "chains/screennames.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"
#include "tools/kanben/gkaninp.h"
#include "tools/kanben/kanbencalc.h"
#include "tools/kanben/kanbenroutes.h"
#include "tools/kanben/offsitevolume.h"

namespace kelvo::gui {

// Texts of the screen.
inline const std::string kGkoTitle = "貯留施設と浸透施設の併用計算(ｵﾌｻｲﾄ)";
inline const std::string kGkoHeading = "２．浸透処理区域と直接流出域が混在する場合の条件２";
inline const std::string kGkoTpchMessage{kKanbenTpchRange.message};
inline const std::string kGkoZHint = "ｵﾌｻｲﾄは､Z=2";
inline const std::string kGkoQcUnit = " (m /s)";
inline const std::string kGkoStorageFormula = "貯留のみ  Vi=(ri-rc/Z)･60･ti･ft･A/360";
inline const std::string kGkoInfilFormula = "浸透+貯留 Vi=(ri-rc/Z-Fc)･60･ti･ft･A/360";
// "次画面" without a calculation that could run (the sub-area table left no area or coefficient).
inline const std::string kGkoMissingDataMessage = "必要なデータを入力してください";

// Defaults of values still 0 when the screen loads.
inline constexpr float kGkoDefaultTpch = 10;        // min
inline constexpr float kGkoDefaultDuration = 1440;  // min
inline constexpr float kGkoDefaultZ = 2;

// The result cells of Frame4 that the calculation writes.
inline constexpr const char* kGkoResultCells[] = {"Label42", "Label37", "Label38", "Label43", "Label44", "Label46",
                                                  "Label18", "Label21", "Label32", "Label33", "Label20", "Label23"};

class Gkaninpoff {
public:
    // `m` and `prompt` must outlive the controller.
    Gkaninpoff(Model& m, Prompt& prompt);

    Model& model() { return m_; }
    const ScreenState& state() const { return state_; }

    // The load: "当初" and "ﾒﾆｭｰ" by the route context, ToolCalcFresh 0, the defaults of values
    // still 0, the ti unit and the time rule shown, ReturnContext 0; entered backwards (NavBackFlag
    // -1) the calculation runs at once, its messages left to the activation that follows.
    void load();
    // The activation: "計算実行", then the focus to Text4. New data (KanbenInputOrigin new) that no
    // calculation has solved yet are not calculated: the screen opens with the inputs alone, as it
    // would after typing them.
    void activate();

    // The fields Text4..Text10 and Text1.
    FieldRows fields();

    // --- options (any choice, mouse or keyboard)
    void chooseTiUnit(int16_t unit);    // Option1 (1 "分") / Option2 (2 "時間"): the focus to Text4
    void chooseTimeBasis(int16_t basis);  // Option5 (1 "継続時間") / Option6 (2 "結果時間")

    // "計算実行" (Command3): nothing while a or m is 0; else OFFSIOTKEISAN with the result frame,
    // then the intensity check with its message.
    void calculate();

    // --- ways out (the chain's routes: tools/kanben/kanbenroutes.h)
    std::optional<Route> next();  // "次画面" (Command21): the checks, then the result diagram
    Route back();                 // "前画面" (Command20): the sub-area table
    Route first();                // "当初" (Command1)
    Route menu();                 // "ﾒﾆｭｰ" (Command4)
    // The window closed by its close box while "ﾒﾆｭｰ" is hidden (the tools menu's chain): the tool is
    // left as by a way out, calculated first after an edit, a refusal (told) withdrawing the volume.
    void closed();
    RouteTarget target(KanbenButton button) const;

    // The formula display of KanbenFormulaForm.
    GkFormulaDisplay formula() const;
    // The result of the last intensity check (0 usable, 1 a negative intensity, 2 undefined).
    int16_t intensityCheck() const { return intensityCheck_; }

    // The control the focus moves to, asked for since the last call ("" none).
    std::string takeFocus();

private:
    KanbenRouteContext routeContext() const;
    Route leave(KanbenButton button);
    // A way out of the tool: the rule's recalculation after an edit, then the route.
    Route leaveTool(KanbenButton button);
    // The checks of "次画面" in order (the first refusal told), then the calculation unless it ran
    // since the last stored edit; whether a usable result stands.
    bool checkedCalculation();
    // "次画面"'s checks and calculation; after an edit a refusal withdraws the volume.
    bool nextChecked();
    // Whether the calculation in hand ran and found a maximum without a message.
    bool usable() const { return calcRan_ && m_.KanbenNoMaximum == 0 && !calcMessage_; }
    // The calculation of the inputs held with its checks of the formula; `settle`: the rule takes
    // its result (a usable one stands, else it is withdrawn), else only a usable one.
    void calculateHeld(bool settle);
    void showTiUnit();
    void showTimeBasis();
    // Runs OFFSIOTKEISAN and shows its frame; `tell` shows its message.
    void runCalculation(bool tell);
    void showView(const OffsiteVolumeView& view);
    // The intensity check; false (after its message) when the formula is refused.
    bool checkIntensity();
    std::string refuse(const std::string& message, bool beep = true);
    // A field's refusal on leaving it, told and noted, so that the way out whose click left the
    // field does not tell it a second time.
    void refuseOnLeaving(const std::string& message);
    template <class T>
    FieldCell tracked(T& value);

    Model& m_;
    Prompt& prompt_;
    ScreenState state_;
    int16_t intensityCheck_ = kKanbenIntensityUsable;
    // Whether a calculation ran since the load, and the message of the last one that ran.
    bool calcRan_ = false;
    std::optional<KanbenMessage> calcMessage_;
    std::string focus_;
    ToolResultRule result_;  // the tools' rule for RoughVolume
    std::string leftRefusal_;  // the refusal the last field left told, until the next store or check
};

}  // namespace kelvo::gui
