// The hydrograph output "ハイドロファイル出力" (ksogofileout) of a single-tank pond: whether a file is
// written, which assumed case of the last calculation, which outflow items are summed and up to
// which time; the output button writes the pond's hydrograph file beside the data file in use.
// HydroOutput holds the rules without widgets; HydroOutputForm (input/hydro/ksogofileoutform.h) is the window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"

namespace kelvo::gui {

// Window titles.
inline const std::string kHydroOutTitle = "【ハイドロファイル出力】";
inline const std::string kHydroOutFileTitle = " ファイル名=";

// Captions the screen sets.
inline const std::string kHydroOutBackCaption = "戻る";
inline const std::string kHydroOutRunCaption = "実行";
inline const std::string kHydroOutSpillway = "洪水吐";
inline const std::string kHydroOutPeakCut = "ピークカット";
inline const std::string kHydroOutTankCrest = "天端";    // a two-tank pond: the inflow tank's crest row
inline const std::string kHydroOutTankWeir = "越流堰";  // a two-tank pond: its overflow weir (kind 13)
inline const std::string kHydroOutDefaultCaseNote =
    "当初は、最適Caseありの場合はそのCaseを、最適Caseなしの場合は､放流量最大Case､水位の低い方のCase順で選択されてい"
    "るここで選択したｹｰｽが採用される。自動計算においても同様";

// Parts of a case's list text.
inline const std::string kCaseWord = "Case";
inline const std::string kCaseQomax = "  Qomax=";
inline const std::string kCaseHmax = " Hmax=";
inline const std::string kCaseVmax = " Vmax=";
inline const std::string kCaseOptimal = " 最適解";
inline const std::string kCaseNotOptimal = " 不適解";
inline const std::string kCaseLocked = "  選択不可";

// Messages.
inline const std::string kCaseLockedMessage = "自動計算を行った後はその時選択\r\nしたﾃﾞｰﾀ以外は選択できません";
inline const std::string kEndTimeTooLateMessage = "指定時刻は､参考時間の長い方より短く";
inline const std::string kNoHydroFileQuestion = "ハイドロファイルの出力は必要ありませんか";
// A file that could not be written; the path follows.
inline const std::string kHydroOutFailedMessage = "ハイドロファイルを出力できませんでした。\r\n";

// Masks.
inline constexpr const char* kHydroVolumeMask = "#,###,##0.00";
inline constexpr const char* kHydroHwlMask = "###0.000";
inline constexpr const char* kHydroEmptyTimeMask = "##,##0";
inline constexpr const char* kHydroRainTimeMask = "##,000";
inline constexpr const char* kHydroEndTimeMask = "####0";
inline constexpr int kHydroEndTimeChars = 5;

// Output items: facilities 1..10, the spillway and the peak-cut item of a pond with ten facilities.
inline constexpr int kHydroOutItemRows = 12;

// The label of an output item by its facility kind; nothing for a kind without label.
std::optional<std::string> HydroItemLabel(int kind);
// The same for a row of a two-tank pond's inflow tank: the overflow weir (kind 13) too; "" for a
// kind without label.
std::string TankItemLabel(int kind);

// A two-tank pond (PondKind 2) is served by the same rules over its inflow tank: TankCaseCount
// cases, the rows of TankOutletCount(·, 1) facilities by TankCalcKind and the crest row "天端", the
// last facility (the overflow weir) always "無" and locked, Vmax within the tank's full volume,
// Qomax of index 1 in every entry, and " HWL=" the tank's TankOutletSill slot 11.
class HydroOutput {
public:
    // Acts on the current pond (CurStage, CurPond). Both references must outlive the controller.
    HydroOutput(Model& m, Prompt& prompt);

    Model& model() { return m_; }

    // Opening: unset cases become selectable, the title and the leaving button's caption.
    void load();
    // The activation: defaults, texts and rows, then the choice あり or なし as stored (with its
    // click's work).
    void activate();

    // "あり" and "なし" (Option23, Option24); `byMouse` as the user's mouse click.
    void chooseOutput(bool byMouse);
    void chooseNoOutput(bool byMouse);
    // The mouse released on "あり" (1) or "なし" (2) after its click: the mouse click's own part.
    void outputReleased(int value);
    // The case list: entry `index` (0-based) chosen.
    void chooseCase(int index);
    // "有" / "無" of item k (1..ItemRows).
    void itemYes(int k);
    void itemNo(int k);
    // The end-time box: focus gained; Enter with the typed text (true when the focus may move on);
    // focus lost with the typed text.
    void endTimeFocused();
    bool endTimeEnter(const std::string& typed);
    void endTimeLeft(const std::string& typed);
    // Change tracking of the case list and the item buttons: the value when the control got the
    // focus and when it lost it.
    void choiceFocused(float value) { oldValue_ = value; }
    void choiceLeft(float value);
    // The output button. False when nothing was written (なし, or a failed write, told to the user).
    bool writeFile();
    // "戻る": the route, or nothing while the screen stays. "ﾒﾆｭｰ".
    std::optional<Route> leave();
    Route menu() const { return Route::menu(); }

    // What the screen shows.
    const ScreenState& state() const { return state_; }
    const std::string& title() const { return title_; }
    const std::vector<std::string>& caseTexts() const { return caseTexts_; }
    // The entries the case list holds now (empty under なし).
    const std::vector<std::string>& listTexts() const { return listTexts_; }
    // The entry of the case list shown; -1 when none.
    int caseIndex() const { return caseIndex_; }
    int itemRows() const { return itemRows_; }
    float endTimeLimit() const { return endTimeLimit_; }
    bool choiceChanged() const { return choiceChanged_; }
    bool fileWritten() const { return fileWritten_; }
    // The control that should take the focus after the last action ("" none); cleared by reading.
    std::string takeFocus();

private:
    int st() const { return m_.CurStage; }
    int p() const { return m_.CurPond; }
    bool peakCutItem() const;
    bool twoTank() const;
    int caseCount() const;
    int facilityCount() const;
    int itemKind(int k, int c) const;
    bool typeNineOrTen() const;
    std::string caseText(int i, bool verdict) const;
    void buildCaseTexts();
    void showEndTimes();
    void showItems();
    void setEndTimeText(const std::string& text);

    Model& m_;
    Prompt& prompt_;
    ScreenState state_;
    std::string title_;
    std::vector<std::string> caseTexts_;  // one per case 1..SectionCaseCount
    std::vector<std::string> listTexts_;  // the entries the list holds now
    int caseIndex_ = -1;
    int itemRows_ = 0;
    float endTimeLimit_ = 0;
    float oldValue_ = 0;
    bool choiceChanged_ = false;
    bool fileWritten_ = false;
    std::string focus_;
};

}  // namespace kelvo::gui
