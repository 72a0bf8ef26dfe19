// The on-site input screen of the simplified method (Gkaninp) without widgets: the basin, the
// intensity formula and the discharge of every kind worked on one basin (kinds 1, 2, 4, 5 and kind
// 3 on-site), the calculation on activation and on "計算実行", the one or two solutions with the
// value choice, the recalculation with a typed rc or time ("再計算開始"), the check of the formula at
// the whole durations 1..1440 with its table in Frame7, and "次画面" with its ordered checks and the
// per-pitch volume table. The calculations themselves are tools/kanben/storagevolume.h (storage
// kinds), infiltrationpondvolume.h (kind 2) and kanbencalc.h; every value lives in the
// simplified-method data block (KanbenTool of the model).
//
// The fields store what is typed before they check it: a refused value stays stored and "次画面"
// checks it again. Enter with a refused value beeps, tells and keeps the focus; leaving with one
// tells (the area field without a beep) and lets the focus go on. Any stored change of an input
// makes the last calculation stale (ToolCalcFresh 0), so "次画面" calculates again; "次画面" never
// leaves with a calculation that found no maximum. The volume handed on (RoughVolume) follows the
// tools' rule: it stands through a visit; "前画面", "当初" and "ﾒﾆｭｰ" after an edit run "次画面"'s checks
// and the calculation first, and a refusal (told) withdraws it.
//
// The option buttons act on any choice, by the mouse or by the keyboard alike.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "chains/screennames.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"
#include "tools/common/toolresult.h"
#include "tools/kanben/kanbencalc.h"
#include "tools/kanben/kanbenranges.h"
#include "tools/kanben/kanbenroutes.h"

namespace kelvo::gui {

// Messages of the fields and of "次画面" (CR LF between lines).
inline const std::string kGkAreaEnterMessage = "流域面積(ha)は\r\n0より大きく極端に大きすぎない数値を入力のこと";
inline const std::string kGkAreaMessage{kKanbenAreaRange.message};
inline const std::string kGkCoefMessage{kKanbenCoefRange.message};
inline const std::string kGkAMessage{kKanbenARange.message};
inline const std::string kGkBMessage{kKanbenBRange.message};
inline const std::string kGkNMessage{kKanbenNRange.message};
inline const std::string kGkMMessage{kKanbenMRange.message};
inline const std::string kGkTMessage{kKanbenTRange.message};
inline const std::string kGkQcMessage{kKanbenQcRange.message};
inline const std::string kGkPondAreaMessage{kKanbenPondAreaRange.message};
inline const std::string kGkZMessage = kKanbenZMessage;
inline const std::string kGkKMessage{kKanbenKRange.message};
inline const std::string kGkPitchMessage = "計算ピッチは\r\n0より大きい数値を入力のこと";
inline const std::string kGkRcMessage = "rc＞0の数値を入力のこと";
inline const std::string kGkTimeMessage = "t＞0の数値を入力のこと";
inline const std::string kGkPondingMessage = "(７)排水時間に関するデータをすべて入力してください";
inline const std::string kGkNoMaximumMessage = "最大値が存在していません";
inline const std::string kGkNothingChangedMessage = "変更項目がなしになっています";
inline const std::string kGkFrame7Note = "この降雨強度式には､ri＜0となる場合あり｡係数不適、確認して再入力してください。";

// An accepted Qc of 0 is held as this (m3/s).
inline constexpr float kGkLeastQc = 0.000001f;
// A stored pitch of 0 becomes this when its field gets the focus (min).
inline constexpr float kGkDefaultPitch = 10;
// Rows of the grid fb: the heading and the whole durations 1..1440.
inline constexpr int kGkFbRows = kKanbenCheckDurations + 1;
inline constexpr int kGkFbCols = 2;

// The formula display ri = a / denominator^exponent of the formula form.
struct GkFormulaDisplay {
    std::string denominator;
    std::string exponent;
    int exponentLeft = 0;  // twips right of the denominator's left edge
};

class Gkaninp {
public:
    // `m` and `prompt` must outlive the controller.
    Gkaninp(Model& m, Prompt& prompt);

    Model& model() { return m_; }
    const ScreenState& state() const { return state_; }

    // The load: the set-up of the kind (CHORYUONLY or SINTOONLY with the layout of the kind), the
    // buttons, ToolCalcFresh 0, Frame7 hidden and its grid cleared.
    void load();
    // The activation: "計算実行", then the focus to Text2. New data (KanbenInputOrigin new) that no
    // calculation has solved yet (KanbenSolutionCount 0) are not calculated: the screen opens with
    // the inputs alone, as it would after typing them.
    void activate();

    // The fields Text1..Text12 of the kind (call after load()).
    FieldRows fields();

    // --- options (any choice, mouse or keyboard)
    void chooseTiUnit(int16_t unit);        // Option1 (1) / Option2 (2)
    void choosePitchPrint(int16_t choice);  // Option3 (1) / Option4 (2)
    void chooseRcChange(int16_t choice);    // Option5 (1) / Option6 (2)
    void chooseTimeChange(int16_t choice);  // Option7 (1) / Option8 (2)
    void chooseValue(int16_t choice);       // Option9 (1) / Option10 (2)
    void chooseFcFormula(int16_t formula);  // Option11_0 (0) / Option11_1 (1)

    // --- commands
    void calculate();    // "計算実行" (Command3)
    void recalculate();  // "再計算開始" (Command2)
    void reenter();      // "再入力" (Command5): Frame7 hidden, the focus to Text4

    // --- ways out (the chain's routes, tools/kanben/kanbenroutes.h)
    std::optional<Route> next();  // "次画面" (Command21): the checks, then the print step or Gteigenryo
    Route back();                 // "前画面" (Command20)
    Route first();                // "当初" (Command1)
    Route menu();                 // "ﾒﾆｭｰ" (Command4)
    // The window closed by its close box while "ﾒﾆｭｰ" is hidden (the tools menu's chain): the tool is
    // left as by a way out, calculated first after an edit, a refusal (told) withdrawing the volume.
    void closed();
    Route ponding();              // "排水時間の算定へ" (Command6): ReturnContext 8
    RouteTarget target(KanbenButton button) const;

    // --- Frame7's grid fb: 1441 rows of 2 columns
    std::string fbCell(int row, int col) const;
    // Whether the grid was refilled since the last call (the form then redraws it).
    bool takeGridRefill();

    // The formula display of KanbenFormulaForm.
    GkFormulaDisplay formula() const;
    // The result of the last intensity check (IntensityFormulaCheck(1)).
    int16_t intensityCheck() const { return intensityCheck_; }

    // The control the focus moves to, asked for since the last call ("" none).
    std::string takeFocus();

private:
    int16_t kind() const;
    bool storageKinds() const { return kind() != kKanbenKindInfilPond; }
    bool pondingShown() const;
    bool pondingRequired() const;
    KanbenRouteContext routeContext() const;
    Route leave(KanbenButton button);
    // A way out of the tool: the rule's recalculation after an edit, then the route.
    Route leaveTool(KanbenButton button);

    void layoutByKind();
    void showTiUnit();
    void showPitchPrint();
    void showRows();
    void showPonding();
    void showView(const KanbenResultView& view);
    void runCalculation();
    // The checks of "次画面" in order (the first refusal told), then the calculation unless it ran
    // since the last stored edit; whether a usable result stands.
    bool checkedCalculation();
    // "次画面"'s checks and calculation; after an edit a refusal withdraws the volume.
    bool nextChecked();
    // The rule's account of a calculation that ran: a usable result stands, else it is withdrawn.
    void settle();
    bool show(const std::vector<KanbenMessage>& messages);
    void showCheck(const KanbenIntensityCheck& check);

    std::string refuse(const std::string& message, bool beep = true);
    // A field's refusal on leaving it, told and noted, so that the way out whose click left the
    // field does not tell it a second time.
    void refuseOnLeaving(const std::string& message, bool beep = true);
    template <class T>
    FieldCell tracked(T& value);
    double& timeCell();

    Model& m_;
    Prompt& prompt_;
    ScreenState state_;
    int16_t intensityCheck_ = kKanbenIntensityUsable;
    std::vector<KanbenIntensityRow> fbRows_;
    bool gridRefill_ = false;
    // What the last calculation left: whether it found a usable result, and its messages.
    bool calcUsable_ = false;
    std::vector<KanbenMessage> calcMessages_;
    std::string focus_;
    ToolResultRule result_;  // the tools' rule for RoughVolume
    std::string leftRefusal_;  // the refusal the last field left told, until the next store or check
};

}  // namespace kelvo::gui
