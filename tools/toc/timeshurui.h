// The formula choice of the concentration-time tool (Timeshurui) without widgets: the five formulas
// as options (TocFormula 1..5), the settings file Time.$dt read when no formula has been chosen in
// this run, and the ways out: "次画面" to the method screen of the formula, "戻る" back to the basin
// screen (or out to the tools menu), "ﾒﾆｭｰ" out to the menu (tools menu only).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"
#include "tools/common/toolresult.h"

namespace kelvo::gui {

inline const std::string kTimeshuruiFrameCaption = "計算式の種類";
// The options' captions, formula 1..5.
inline const std::string kTimeshuruiVelocity = "等流流速法";
inline const std::string kTimeshuruiKraven = "ｸﾗｰﾍﾝ公式";
inline const std::string kTimeshuruiRziha = "ルチハ公式";
inline const std::string kTimeshuruiPwri = "土研公式";
inline const std::string kTimeshuruiKadoya = "角屋公式";

class Timeshurui {
public:
    // `m` and `prompt` must outlive the controller.
    Timeshurui(Model& m, Prompt& prompt);

    Model& model() { return m_; }
    const ScreenState& state() const { return state_; }
    std::string caption() const;

    // The load: first the tool's values held in the model against the formula screens' fields
    // (TocSettingsValues): values a project or pond file brought that a field refuses set the tool
    // back to its defaults, told by a beep and that field's message after the file's name
    // ("'a.kel'は､" CR LF). Then "戻る" captioned, "当初" hidden, "ﾒﾆｭｰ" shown only from the tools
    // menu; when no formula is chosen yet, Time.$dt is read (a damaged file, or one holding a value its field
    // refuses, is refused with its message, or the field's, and the defaults stand); a formula
    // still outside 1..5 becomes 1; its option is chosen.
    void load();

    // Option1..Option5: TocFormula 1..5 at once (nothing is written); another formula than the
    // one shown is an edit of the result's inputs.
    void chooseFormula(int16_t formula);

    // "次画面": the method screen of the formula. SkipMainRefresh 1 in the second product mode, 0
    // otherwise; from the tools menu SkipToolPrint 1.
    Route next();
    RouteTarget nextTarget() const;
    // "戻る": back to the basin screen; from the tools menu out of the tool (SkipToolPrint 0).
    Route back();
    RouteTarget backTarget() const;
    // "ﾒﾆｭｰ": out of the tool (SkipToolPrint 0).
    // Either, after another formula was chosen than the one of the result, withdraws the result:
    // this screen has nothing to calculate the chosen formula with.
    Route menu();

private:
    Model& m_;
    Prompt& prompt_;
    ScreenState state_;
    ToolResultRule result_;
};

}  // namespace kelvo::gui
