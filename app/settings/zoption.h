// The rules of the general settings screen "基本設定" of the first product mode (ZOption): every
// choice acts on the settings in memory at once, the criteria boxes correct conflicting picks, OK
// checks the criteria order, stores the whole settings record and raises the main window's flags.
// No widgets here: the screen is ZOptionForm (app/settings/zoptionform.h).
//
// The second mode's fields 17 and 18 (LatRevetmentOverMode, LatStartLevelPitchIndex) are neither
// shown, changed nor compared here: the stored second-mode choice survives this screen.
#pragma once

#include <array>
#include <cstdint>

#include "core/model/model.h"
#include "core/seams/prompt.h"

namespace kelvo::gui {

// The drop-down boxes of the screen, by the number of their old name (Combo1..Combo4, Combo6).
enum class ZOptionBox { CaseOrder2 = 1, CaseOrder3 = 2, CaseOrder4 = 3, StageCount = 4, Cutoff = 6 };

// Entries of the boxes: a position p (from 0) stands for the value p + 1.
inline constexpr int kCaseCriterionCount = 4;  // 放流量最大, 放流量最小, 水位最小, 湛水時間最小
inline constexpr int kStageCountEntries = 4;   // "  1".."  4"
inline constexpr int kCutoffEntries = 6;       // " 5倍".."30倍"

// Whether the three criteria after the fixed first place are a valid order: no two equal and not
// both 1 ("放流量最大") and 2 ("放流量最小"); the arrangements of 1, 3, 4 and of 2, 3, 4.
bool CaseOrderValid(int second, int third, int fourth);

class ZOptionController {
public:
    ZOptionController(Model& m, Prompt& prompt);

    Model& model() { return m_; }

    // The window's load: remembers the opening values, then selects every option from the settings
    // (running each choice's effect: a 0 printing pitch becomes 2, masks follow the precisions),
    // gives the unset criteria, stage count and cut-off their defaults, and shows the boxes' entries,
    // which runs the criteria rules (with their message where a stored order conflicts).
    void open();

    // The option buttons: each sets its variable (and the masks of its precision).
    void chooseHydro(int autoHydroCalc);        // Option1 1, Option2 2
    void chooseHqPitch(int code);               // Option8..Option11: 1..4
    void chooseHqvPrint(int code);              // Option18 1, Option19 2
    void chooseFlowDecimals(int code);          // Option16 1, Option17 2
    void chooseAreaDecimals(int code);          // Option20 1, Option21 2
    void chooseFormulaBDecimals(int code);      // Option3 1, Option4 2
    void chooseRouting(int code);               // Option24 1 (hides the pitch frames), Option25 2
    void choosePreferredExt(int code);          // Option26..Option28: 1..3

    // An entry picked in a box (position from 0): sets the box's variable to position + 1, then for
    // the third and fourth criteria applies the order rule, correcting the pick where it can and
    // showing "他のケースを選択してください" when the pick conflicts.
    void pick(ZOptionBox box, int position);
    // The position each box shows: its variable − 1, or −1 when the value lies outside the list.
    int position(ZOptionBox box) const;

    // "初期値に戻す": 有, しない(詳細計算), four flow and area decimals, "dat", three b decimals,
    // criteria 1, 3, 4, two stages, "10倍", each with its effect; the pitches keep their values.
    void resetDefaults();

    // OK: refuses a wrong criteria order with its message (false); otherwise stores the record
    // (false, with the message of the failed write, when it cannot be written); then sets
    // AutoHydroCalcChanged (1 when AutoHydroCalc differs from its opening value), OptionsChanged
    // and OptionsDirty from the compared settings, and returns true: the window closes.
    bool ok();

    // Whether the level-pitch and printing-pitch frames and their three notes are shown.
    bool pitchFramesShown() const { return pitchFramesShown_; }

private:
    // The settings compared at OK, as they are now.
    std::array<int16_t, 11> compared() const;

    Model& m_;
    Prompt& prompt_;
    std::array<int16_t, 11> opening_{};
    int16_t openingHydro_ = 0;
    bool pitchFramesShown_ = true;
};

}  // namespace kelvo::gui
