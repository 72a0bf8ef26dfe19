// The frame the planned sediment volume's screens share, without widgets: the route the tool was
// opened by (from the level-area-volume screen, ReturnContext 5, or as a chain of its own from the
// tools menu, JobKind 7), the window caption and the buttons "当初" and "ﾒﾆｭｰ" it shows, and for
// the two method screens (Ptaisakouku, Ptaisajokyo) the print panel at their foot, the rule of their
// result (tools/common/toolresult.h) and their four ways out.
//
// A result stays until an input it depends on is stored (edited()); opening, previewing and
// printing leave it. The main button Command21 runs the screen's "計算実行" with its checks unless
// it passed them in this visit with no input stored since; a refusal keeps the screen. Then the
// report is previewed when it prints, and the way leads back to the level-area-volume screen, or on
// to the save step. "前画面", "当初" and "ﾒﾆｭｰ" with an input stored since the result run "計算実行"
// first; a refusal (told by its message) withdraws the planned volume, so nothing of earlier inputs
// is handed on.
//
// The navigation values (NavBackFlag, SkipToolPrint, SkipMainRefresh) are the navigator's, set by
// the kind of route each button returns (gui/headless/route.h).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chains/screennames.h"
#include "core/files/recordcheck.h"
#include "core/model/fieldrange.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/chain.h"
#include "gui/headless/fieldrows.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"
#include "tools/common/toolresult.h"
#include "tools/common/toolprintpanel.h"

namespace kelvo::gui {

// Captions shared by the tool's screens.
inline const std::string kTaisaWindowCaption = "計画堆砂量の計算";
inline const std::string kTaisaFirstButton = "当初";
inline const std::string kTaisaMenuButton = "ﾒﾆｭｰ";
inline const std::string kTaisaBackButton = "前画面";
inline const std::string kTaisaReturnButton = "戻る";
inline const std::string kTaisaNextButton = "次画面";
inline const std::string kTaisaCalcButton = "計算実行";
inline const std::string kTaisaProjectButton = "計画堆砂量計算m3";  // the level-area-volume screen's button

// The refusals of the fields and of "計算実行" (CR LF between the item and the rule).
inline const std::string kTaisaCountMessage = "項目数は\r\n１～４までの整数を入力のこと";
inline const std::string kTaisaDevYearsMessage = "開発年数は\r\n１～５０までの整数を入力のこと";
inline const std::string kTaisaYearsMessage = "設計堆積年数は\r\n１～５０までの整数を入力のこと";
inline const std::string kTaisaUnitVolumeMessage = "単位堆砂量は\r\n0より大きく10000より小さい数値を入力のこと";
inline const std::string kTaisaAreaMessage = "集水域内面積は\r\n0より大きく10000より小さい数値を入力のこと";
inline const std::string kTaisaNoAreaMessage = "集水域内面積の値は\r\n最低１個は入力のこと";

// The accepted values: the item count 1..4, the years 1..50, Vt and A above 0 and below 10000.
inline constexpr NumericRange kTaisaCountRange = NumericRange::Between(1, 4);
inline constexpr NumericRange kTaisaYearsRange = NumericRange::Between(1, 50);
inline constexpr NumericRange kTaisaPositiveRange{0.0, false, 10000.0, false};
// The schedule's area cells (ha): 0 for a year without work on the item, and below 10000 as the
// removal's areas, so that no area of a hand-edited file carries the sums past a single.
inline constexpr NumericRange kTaisaScheduleAreaRange{0.0, true, 10000.0, false};
inline const std::string kTaisaScheduleAreaMessage = "面積は\r\n0以上10000より小さい数値を入力のこと";

// The schedule areas of items 1..SedimentItemCount (at most 4), years 1..20, each judged by
// kTaisaScheduleAreaRange: one outside is refused with its item's name and year, then
// kTaisaScheduleAreaMessage ("工区Ａの1年目の面積は...").
RecordValues TaisaScheduleAreaValues(const TaisaTool& t);

// The values of a record read from a file, each judged as the two method screens' fields judge it
// (a unit volume's refusal named by its item, "開発地の単位堆砂量は..."), in the order the screens
// show them: the item count, the design and development years, the unit volumes of the items
// shown, the schedule's areas (TaisaScheduleAreaValues). A 0 count, year or unit volume is one not
// entered, which the screens' load replaces by its default, and is taken.
RecordValues TaisaRecordValues(const TaisaTool& t);

// The area mask of the screens and the report (AreaFormatWide; its first setting while unset).
std::string TaisaAreaMask(const Model& m);

// The names of the frame's controls (the same on the three screens).
inline constexpr const char* kTaisaMainButton = "Command21";
inline constexpr const char* kTaisaBackButtonName = "Command20";
inline constexpr const char* kTaisaMenuButtonName = "Command4";
inline constexpr const char* kTaisaFirstButtonName = "Command1";
inline constexpr const char* kTaisaCalcButtonName = "Command2";
inline constexpr const char* kTaisaPreviewFrame = "Frame13";

// Whether the tool runs for the level-area-volume screen (ReturnContext 5).
bool TaisaFromLevelTable(const Model& m);
// The window caption: InputCaption for the level-area-volume screen, else "計画堆砂量の計算".
std::string TaisaCaption(const Model& m);
// The method screen of SedimentMethod: Ptaisakouku for 1, else Ptaisajokyo.
std::string TaisaMethodScreen(const Model& m);
// The frame's "当初" (Command1) and "ﾒﾆｭｰ" (Command4), shown unless for the level-area-volume
// screen; their routes: the start screen, and out of the tool.
void TaisaShowFirstAndMenu(const Model& m, ScreenState& state);
Route TaisaLeaveFirst();
Route TaisaLeaveMenu();

// The default names of items 1..4 and the default unit volume (m3/ha per year).
inline const std::string kTaisaDefaultNames[4] = {"開発地", "非開発地", "原地", "その他"};
inline constexpr double kTaisaDefaultUnitVolume = 150;
// The defaults of the shared data both method screens apply when they load: a count of 0 becomes 4,
// then items 1..count take a Vt of 150 where theirs is 0 and their default name where theirs is
// empty; N 0 becomes 5.
void TaisaApplyDefaults(Model& m);
// Items 1..count take the default Vt and name where theirs is 0 or empty.
void TaisaDefaultItems(Model& m);

// The print panel's names on the method screens Ptaisakouku and Ptaisajokyo.
inline const ToolPrintPanelNames kSedimentPrintPanelNames{.resultOn = "Option1", .resultOff = "Option2",
    .startBox = "Text7", .fromPageBox = "Text8"};

class TaisaFrame : public ToolPrintHost {
public:
    // The screen's "計算実行": its checks (with their messages), then its calculation; false when a
    // check refused.
    using Calculate = std::function<bool()>;

    // `m` and `state` must outlive the frame. `previewNeedsWindow`: the report is previewed only
    // with the large preview window (PreviewScale 1), as on the removal screen. `preview` shows the
    // report preview of print job 5 (the page of SedimentMethod).
    TaisaFrame(Model& m, ScreenState& state, bool previewNeedsWindow, Preview preview = {},
               std::vector<std::string> printers = {}, std::string defaultPrinter = {});

    Model& model() { return m_; }
    const Model& model() const { return m_; }
    bool fromLevelTable() const { return TaisaFromLevelTable(m_); }
    std::string caption() const { return TaisaCaption(m_); }

    // The frame's part of the load, before the screen shows its fields: "当初" and "ﾒﾆｭｰ" shown
    // unless for the level-area-volume screen, the preview frame hidden; the result stays.
    void load();
    // The frame's part after the screen's fields and first calculation: ResultPrintOn 0 becomes 1
    // and its option is chosen (which captions Command21), then the printer settings.
    void loadPrint();

    // An input of the screen was stored: the result is no longer the inputs' (ToolEditedSinceResult 1).
    void edited();
    // "計算実行" passed its checks and calculated: the mark of an edit is cleared.
    void calculated();
    // Whether "計算実行" passed its checks in this visit with no input stored since.
    bool fresh() const;

    // Whether the report is to be printed when the screen is left by Command21.
    bool printing() const;

    // Command21: unless fresh(), `calculate` runs first (a refusal keeps the screen: nothing); then
    // HeadingNumber 0 and, for the level-area-volume screen, the preview of print job 5 over that
    // screen's job (kept for the preview's "中止") when the report prints, back to that screen;
    // otherwise the preview when it prints, then on to the save step.
    std::optional<Route> leaveMain(const Calculate& calculate);
    // "前画面" back to the method choice, "当初" to the start screen, "ﾒﾆｭｰ" out of the tool: with an
    // input stored since the result `recalculate` runs first, and its refusal withdraws the result.
    Route leaveBack(const Calculate& recalculate = {});
    Route leaveFirst(const Calculate& recalculate = {});
    Route leaveMenu(const Calculate& recalculate = {});
    // Where they lead, told without side effects.
    RouteTarget mainTarget() const;

private:
    Model& m_;
    bool previewNeedsWindow_;
    ToolResultRule result_;
    bool checked_ = false;  // "計算実行" passed its checks in this visit, with no input stored since
};

// What the two method screens share around their own fields and calculation: the frame, the item
// count field Text1, the unit volumes Text4_0..3, the item names Text3_0..3, the refusals and the
// ways out. The fields never store a refused value. The item count stays within 1..4: Enter with a
// refused count makes it 1 (the field shows 1, selected); an accepted count rebuilds the item
// columns, by Enter and by leaving alike.
class SedimentMethodScreen {
public:
    using Preview = TaisaFrame::Preview;

    virtual ~SedimentMethodScreen() = default;
    // Moved before its form is built (the state and the frame stay where they are).
    SedimentMethodScreen(SedimentMethodScreen&&) = default;

    Model& model() { return frame_->model(); }
    const ScreenState& state() const { return *state_; }
    TaisaFrame& frame() { return *frame_; }
    ToolPrintPanel& panel() { return frame_->panel(); }
    const ToolPrintPanel& panel() const { return frame_->panel(); }
    std::string caption() const { return frame_->caption(); }

    // The load: the values held judged (refuseHeldValues), the frame, the defaults, the screen's
    // own fields, the calculation, the print panel.
    virtual void load() = 0;
    // The screen's fields, Text1 (count) and Text4_0..3 (Vt) among them.
    virtual FieldRows fields() = 0;
    // "計算実行" (Command2): the checks, then the calculation; false when a check refused.
    virtual bool calculate() = 0;

    // The names Text3_0..3: the name of item i (1..4), stored as typed; Enter's target.
    std::string name(int item) const;
    void storeName(int item, const std::string& text);
    std::string nameEntered(int item) const;
    // What the count field shows after Enter refused a count (it became 1); once.
    std::optional<std::string> takeCountText();

    // The ways out.
    virtual std::optional<Route> leaveMain();  // Command21: a calculation when stale
    // "前画面", "当初" and "ﾒﾆｭｰ": "計算実行" first after an edit (see TaisaFrame).
    Route leaveBack()
    {
        return frame_->leaveBack([this] { return calculate(); });
    }
    Route leaveFirst()
    {
        return frame_->leaveFirst([this] { return calculate(); });
    }
    Route leaveMenu()
    {
        return frame_->leaveMenu([this] { return calculate(); });
    }

protected:
    // `m` and `prompt` must outlive the screen; see TaisaFrame for the rest.
    SedimentMethodScreen(Model& m, Prompt& prompt, bool previewNeedsWindow, Preview preview,
                         std::vector<std::string> printers, std::string defaultPrinter);

    // The items shown (the count within 0..4).
    int items() const;
    // The first step of the load: the tool's values held in the model against the fields
    // (TaisaRecordValues). A tool file of its own is judged when opened; values a project or pond
    // file brought that a field refuses set the tool back to its defaults (the method chosen
    // kept), told by a beep and that field's message after the file's name ("'a.kel'は､" CR LF).
    void refuseHeldValues();
    // The item columns after the count changed (the defaults of the new items among them).
    virtual void rebuildItems() = 0;
    void stored() { frame_->edited(); }
    bool refuse(const std::string& message);
    // The row of the count Text1, whose Enter leads to Text2.
    FieldRow countRow();
    // The row of the years Text2 bound to `years` (three digits within kTaisaYearsRange, `message`
    // when outside), whose Enter leads to Text3_0.
    FieldRow yearsRow(int16_t& years, const std::string& message);
    // The row of Vt of item i (Text4_<i-1>) typed to `typingLimit` characters; Enter leads to the
    // next item's Vt, after the last item to `after`.
    FieldRow unitVolumeRow(int item, int typingLimit, const std::string& after);

    Prompt& prompt_;
    std::unique_ptr<ScreenState> state_;
    std::unique_ptr<TaisaFrame> frame_;

private:
    std::optional<std::string> countText_;
};

// The indexed name of a control: "Text4", 2 -> "Text4_2".
std::string TaisaIndexed(const char* name, int index);

}  // namespace kelvo::gui
