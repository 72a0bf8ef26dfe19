// The per-pond menu "各池のﾃﾞｰﾀ入力・計算" (ZikeInKei): the first screen of a pond's input chain, opened
// by a click on a pond of the network. It shows where the pond lies and which file holds its data,
// sets the pond's facility class and the arrival time of its outflow at the downstream pond, reads
// a pond data file or a hydrograph file into the pond, opens the hydrograph output of its last
// calculation, and leads into the input chain. PondMenu holds every rule without widgets;
// PondMenuForm (app/chain/zikeinkeiform.h) is the window.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "app/chain/pondchainentry.h"
#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "gui/headless/route.h"
#include "chains/pondchains.h"
#include "gui/headless/fieldrows.h"

namespace kelvo::gui {

inline const std::string kPondMenuCaption = "各池のﾃﾞｰﾀ入力・計算";

// The facility kinds of the combo box, in order, and the class each stands for (there is no
// class 4; a class of 0 shows, and is stored, as storage).
inline constexpr std::array<const char*, 4> kFacilityKindNames = {"浸透", "貯留", "貯留･浸透", "施設なし"};
inline constexpr std::array<int16_t, 4> kFacilityKindClasses = {1, 2, 3, 5};

// Where the pond lies: the final pond, or stage + "段目" + slot + "番".
inline const std::string kFinalPondText = "最終池";
inline const std::string kStageWord = "段目";
inline const std::string kSlotWord = "番";

// Messages.
inline const std::string kLinkTimeRangeMessage = "0＜HHL≦120の数値を入力のこと";
inline const std::string kLinkTimeMultipleHead = "計算時間(";
inline const std::string kLinkTimeMultipleTail = "分)の倍数を入力すること";
inline const std::string kNoPondFileMessage = "ファイルがありません";
inline const std::string kAutoCalcSetMessage = "自動計算メニューのなし(解除)に設定してください";

// The arrival-time box: mask, typing limit (characters) and accepted range (min).
inline constexpr const char* kLinkTimeMask = "###0";
inline constexpr int kLinkTimeChars = 4;
inline constexpr float kLinkTimeMax = 120.0f;

// The file input's dialog: its three filter entries and the names it falls back on.
inline const std::string kPondDataExt = ".dat";
inline const std::string kHydroFileExt = ".hdg";
inline const std::string kPondDataFilterHead = "ﾃﾞｰﾀﾌｧｲﾙ(*";
inline const std::string kHydroFilterHead = "ﾊｲﾄﾞﾛﾌｧｲﾙ(*";
inline const std::string kAllFilesFilter = "全てのﾌｧｲﾙ(*.*)|*.*";
inline const std::string kPondDataFolder = "Kelvo1Data";

// What ties one opening of the menu to the next: whether the menu led into the input chain
// ("入力" of an ordinary pond), so that when the chain comes back to the menu, "Cancel" lets the main
// window catch up with what the chain changed (the menu clears it whenever it closes); and the pond
// as the chain found it, which the menu puts back when the chain comes back to it without its save
// step. Kept by whoever registers the menu.
struct PondMenuSession {
    bool chainEntered = false;
    PondChainEntry entry;

    // The chain has ended, however it was left: the pond back when it was left without its save
    // step, and the menu no longer counts as having led into it.
    void chainEnded(Model& m)
    {
        entry.leave(m);
        chainEntered = false;
    }
};

// The rules of the menu, for the current pond (CurStage, CurPond) selected at (SelStage, SelPond).
class PondMenu {
public:
    // `session` must outlive the controller.
    PondMenu(Model& m, Prompt& prompt, FileChooser& files, PondMenuSession& session);

    Model& model() { return m_; }

    // Opening: the pond put back when the input chain comes back without its save step (the
    // session's entry), DataFileName and the project folder and file name from the pond's data file
    // (empty when it has none), NavBackFlag 0, then the re-display's own step (redisplay).
    void load();
    // The re-display's change to the data: a facility class of 0 is stored as storage (2).
    void redisplay();

    // A pond whose inflow is a given hydrograph: AutoHydroCalc is not 1 and the model has more than
    // one stage, unless the pond lies in stage 2 (hydrographs given by hand feed stage 2).
    bool hydrographInput() const;
    // The pond lies in the last stage (SelStage is StageCount).
    bool lastStage() const;
    // The second product mode, where the file input, the hydrograph output and the combo are off.
    bool secondMode() const;

    // Label16: kFinalPondText from the last stage on, else "1段目5番".
    std::string place() const;
    // Label13: the file name of the pond's data file; empty when the pond has none.
    std::string fileTitle() const;
    // The combo's entry (0..3) for the pond's class; a class without entry shows as storage.
    int kindIndex() const;
    // The user's choice of entry `index` (0..3; any other: class 0). Nothing while CurStage is 0.
    void chooseKind(int index);

    // The arrival time Text1 (PondLinkTime of the current pond) as a field row: refused values are
    // only reported (the focus goes where the user sent it); Enter moves to Command1.
    FieldRows fields();
    // The arrival time's refusal message for `minutes` (nothing when accepted): outside 0..120,
    // or, with DeltaT set, not a whole multiple of DeltaT.
    std::optional<std::string> linkTimeRefusal(float minutes) const;
    // The arrival time got the focus: its value then is remembered.
    void linkTimeFocused();
    // An accepted arrival time was stored on leaving: OptionsChanged 1 when it differs from the
    // value at focus.
    void linkTimeStored();

    // The commands. Each returns the route that closes the menu, or nothing when the menu stays.
    // "ﾌｧｲﾙ入力ﾒﾆｭｰへ": the file dialog and the reading of the chosen file; a cancelled dialog changes
    // nothing and the menu stays.
    std::optional<Route> fileInput();
    // "ハイドロ出力": the stored results of the pond and its hydrograph output. A result file its
    // reader refuses is said (StageResultRefusal) and the menu stays.
    std::optional<Route> hydroOutput();
    // "入力": the pond's input chain (the session's entry takes the pond as the chain begins), or
    // the hydrograph table of a hydrograph-input pond.
    std::optional<Route> input();
    // "Cancel": the facility kind put back as the menu opened with it (the combo's choice holds only
    // once the pond's input goes on through "入力"); the arrival time, stored as it is entered and
    // checked, stays.
    Route cancel();

    // The screen "入力" leads to for this pond; the same for "ハイドロ出力" (empty for a pond of
    // another PondKind: nothing opens).
    std::string inputScreen() const;
    std::string hydroOutScreen() const;

    // The file dialog the file input shows, built from the model as the command would build it.
    FileDialogRequest fileDialog() const;

private:
    bool hasDataFile() const;
    Route close(Route route);

    Model& m_;
    Prompt& prompt_;
    FileChooser& files_;
    PondMenuSession& session_;
    float linkTimeAtFocus_ = 0;
    std::optional<int16_t> kindAtOpening_;  // the pond's class when the menu last opened
};

}  // namespace kelvo::gui
