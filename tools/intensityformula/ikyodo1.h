// The first screen of the two-formula synthesis tool (Ikyodo1): the user chooses how the intensity
// at each sampled duration is taken from the two formulas (SynthMethod: split by a duration, or the
// mean of both). The tool is opened from the tools menu (JobKind 81) or from the rainfall screen
// (ReturnContext 61), to which it then returns. SynthMethodChoice holds the rules without widgets;
// SynthMethodForm (tools/intensityformula/ikyodo1form.h) is the window. Also the texts the tool's two screens share.
#pragma once

#include <string>

#include "chains/pondchains.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"

namespace kelvo::gui {

// The tool's window caption when it was opened from the tools menu.
inline const std::string kSynthToolCaption = "最小二乗法による２つの降雨強度式の合成";
// The two methods, as the options and the synthesis screen's title name them.
inline const std::string kSynthSplitTitle = "降雨継続時間によって２つの降雨強度式を分割して計算";
inline const std::string kSynthAverageTitle = "各降雨継続時間に対する２式の降雨強度を平均して計算";
// The explanation of the method screen, line by line.
inline const std::string kSynthExplanation =
    "○防災調節池等で使用する降雨強度式で、降雨継続時間ごとに２式が\r\n"
    "　存在する場合等で、この２式を１式に変換する場合に使用する。\r\n"
    "○２式から次の方法により降雨継続時間ごとの降雨強度を求め、その\r\n"
    "　値を君島型の降雨強度式に最小二乗法を使って近似させる。";

// Whether the tool's inputs in the model make a synthesis possible: T > 0, a unit chosen, a method
// chosen, 0 < split < TK, TK > 0, a1, a2, n1, n2, m1, m2 > 0 (b1 and b2 may be anything).
bool SynthInputsValid(const Model& m);

// Whether the tool was opened from the rainfall screen (ReturnContext 61).
bool SynthFromRainfall(const Model& m);

class SynthMethodChoice {
public:
    // `prompt` reports a settings file that cannot be read.
    SynthMethodChoice(Model& m, Prompt& prompt);

    // Opening: the buttons by where the tool came from; the inputs a project or pond file brought,
    // judged once (the box's message after the project's name, and the formula tools' inputs then
    // start from their defaults); the settings file KE-KYOD1 is read only
    // when the inputs in memory are not valid (a file holding an input its box refuses is refused
    // with the box's message, SynthSettingsValues, and the defaults stand); a method chosen earlier in the run wins over the
    // file's; an unset method becomes the split method; the unit before any change is the unit now.
    void load();

    // What the screen shows (Label1, Option1/2, Command1/4/20/21) and its caption.
    const ScreenState& state() const { return state_; }
    std::string caption() const;

    // The user's choice of method (1 split, 2 average).
    void choose(int16_t method);

    // "次画面", "戻る" and "ﾒﾆｭｰ".
    Route next() const { return Route::next(kSynthScreen); }
    Route back() const;
    Route menu() const { return Route::menu(); }

private:
    void show();

    Model& m_;
    Prompt& prompt_;
    ScreenState state_;
};

}  // namespace kelvo::gui
