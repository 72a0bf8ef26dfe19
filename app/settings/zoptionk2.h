// The rules of the general settings screen "基本設定" of the second product mode (ZOptionK2):
// the level-discharge precision, the table choice, the number precisions, the cut-off time, the
// treatment above the river revetment, the level pitch of the start section and the discharge
// formula with a river water level. Every choice acts on the settings in memory at once; OK stores
// the whole settings record. No widgets here: the screen is ZOptionK2Form (app/settings/zoptionk2form.h).
#pragma once

#include <array>
#include <cstdint>

#include "core/model/model.h"
#include "core/seams/prompt.h"

namespace kelvo::gui {

// The drop-down lists, by the number of their old name: the start-section pitch (Combo5, entries
// "0.1".."2.0") and the cut-off (Combo6, " 5倍".."30倍"); a position p (from 0) stands for p + 1.
enum class ZOptionK2List { StartPitch = 5, Cutoff = 6 };
inline constexpr int kStartPitchEntries = 20;  // 0.1 m .. 2.0 m in steps of 0.1 m

class ZOptionK2Controller {
public:
    ZOptionK2Controller(Model& m, Prompt& prompt);

    Model& model() { return m_; }

    // The window's load: remembers the nine compared settings (before anything is filled), selects
    // the buttons of the stored codes with their effects (masks, frame visibility), fills the unset
    // revetment treatment (2), start pitch (10 = 1.0 m), discharge formula of the current data (2)
    // and cut-off (2), then selects the revetment and discharge-formula buttons.
    void open();

    void chooseHqPitch(int code);          // "0.1m".."0.01m": 1..4
    void chooseHqvPrint(int code);         // 1 "左のピッチ", 2 "間引きしたピッチ"
    void chooseFlowDecimals(int code);     // 1 four, 2 three decimals (and the flow mask)
    void chooseAreaDecimals(int code);     // 1 four, 2 three decimals (and the area masks)
    void chooseFormulaBDecimals(int code); // 1 three, 2 four decimals (and the b mask)
    void chooseRouting(int code);          // 1 hides the pitch frames and notes, 2 shows them
    void chooseRevetment(int code);        // 1 "垂直にあげる", 2 "続きの勾配で"
    void chooseRiverHead(int code);        // RiverHeadFormula of the current data: 1 樋門公式, 2 もぐりｵﾘﾌｨｽ公式

    // An entry chosen in a list: its variable becomes position + 1.
    void pick(ZOptionK2List list, int position);
    // The entry each list shows: its variable − 1, or −1 for a value outside the list.
    int position(ZOptionK2List list) const;

    // "初期値に戻す": table しない(詳細計算), four flow and area decimals, three b decimals,
    // revetment 2, start pitch 1.0 m, discharge formula 2, cut-off "10倍"; the pitches stay.
    void resetDefaults();

    // OK: stores the whole record (false, after the failed write's message, when it cannot be
    // written); then AutoHydroCalcChanged 0, OptionsChanged and OptionsDirty from the nine compared
    // settings (RiverHeadFormula is neither compared nor stored), and true: the window closes.
    bool ok();

    bool pitchFramesShown() const { return pitchFramesShown_; }

private:
    std::array<int16_t, 9> compared() const;

    Model& m_;
    Prompt& prompt_;
    std::array<int16_t, 9> opening_{};
    bool pitchFramesShown_ = true;
};

}  // namespace kelvo::gui
