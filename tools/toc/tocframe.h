// The frame the four method screens of the concentration-time tool share (Ttokraben, Truciha,
// Tdoken, Tkadoya), without widgets: the route a screen was opened by (from a basin screen or from
// the tools menu), its caption and navigation buttons, the print panel at its foot, the rule of its
// result (tools/common/toolresult.h), what a calculation that produced a result stores
// (TocStoredTime, TocResult, the settings file Time.$dt) and the three ways out: the main button
// Command21 ("戻る", "印刷" or "ﾒﾆｭｰ"), "前画面" (Command20) back to the formula choice and "ﾒﾆｭｰ"
// (Command4).
//
// A result stays until an input it depends on is stored (edited()): opening a screen, previewing
// and printing leave it. "前画面" and "ﾒﾆｭｰ" with an input stored since the result run the
// screen's "計算実行" again, with its checks; the main button runs it unless it produced a result
// in this visit with no edit since. A refusal withdraws the result (TocClearResult), so that
// nothing of earlier inputs is handed over, and keeps the screen when it was the main button.
//
// Usage in a method screen's controller (kept behind pointers, so that the screen can be moved):
//   state_ = std::make_unique<ScreenState>();
//   frame_ = std::make_unique<TocFrame>(m, prompt, *state_, kTocPrintPanelNames, preview, printers, def);
//   load():      frame_->load(); ...own fields...; frame_->loadPrint();
//   calculate(): checks (messages), then frame_->calculated(outcome of the calculation)
//   leaveMain(): frame_->leaveMain([this] { return calculate(); });
// and in its form: WireTocFrame (tools/toc/tocframeform.h) with the rows of TocFrameRows.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chains/screennames.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/chain.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"
#include "tools/common/toolresult.h"
#include "tools/common/toolprintpanel.h"

namespace kelvo::gui {

// KadoyaTimeUnit.
inline constexpr int16_t kKadoyaMinutes = 1;
inline constexpr int16_t kKadoyaHours = 2;
inline constexpr float kMinutesPerHour = 60.0f;
// TocRowCode: the basin kind of the reach (and of the PWRI formula).
inline constexpr int16_t kTocNaturalBasin = 1;  // "自然流域"
inline constexpr int16_t kTocUrbanBasin = 2;    // "都市化流域"

// Captions shared by the tool's screens.
inline const std::string kTocMenuCaption = "洪水到達時間の計算";  // window caption from the tools menu
inline const std::string kTocCalcButton = "計算実行";
inline const std::string kTocFirstButton = "当初";
inline const std::string kTocBackButton = "前画面";
inline const std::string kTocReturnButton = "戻る";
inline const std::string kTocMenuButton = "ﾒﾆｭｰ";
inline const std::string kTocNextButton = "次画面";
// The window height (twips) of every screen of the tool.
inline constexpr int kTocWindowHeight = 9720;

// Whether the tool runs for a basin screen (ReturnContext 3); otherwise it runs as from the tools
// menu.
bool TocFromBasin(const Model& m);
// The window caption: InputCaption from a basin screen, else "洪水到達時間の計算".
std::string TocCaption(const Model& m);
// The basin screen the tool returns to: RRLryuiki for the modified RRL method (RunoffMethod 2), else
// ModelinputUsui under the infiltration guideline (GuidelineInfiltration 2), else Modelinput.
std::string TocBasinScreen(const Model& m);
// The method screen of formula 1..5 ("" for any other value).
std::string TocMethodScreen(int16_t formula);

// The result the basin screen and the tools menu take over, in minutes: the converged Kadoya trial
// (times 60 when its ti is in hours) for formula 5, else TocResult; nothing when there is none (a
// Kadoya run that did not converge, a TocResult of 0).
std::optional<double> TocHandOverMinutes(const Model& m);
// Clears what would be handed over for the current formula (TocResult, or KadoyaConvergedStep),
// and TocStoredTime: after a calculation that ended without a result.
void TocClearResult(Model& m);

// Writes Time.$dt with the block of the current formula; false when it could not be written.
bool TocSaveSettings(Model& m);

// How a screen's calculation ended.
enum class TocOutcome {
    Result,   // a result of the shown inputs stands (stored, written)
    Refused,  // a check or the calculation refused with a message: the screen stays
    Nothing,  // nothing to calculate with (a fresh screen): silent, no result
};

// The print panel's names on the screens Ttokraben, Truciha and Tdoken (Tkadoya's differ in one box,
// tkadoya.h).
inline const ToolPrintPanelNames kTocPrintPanelNames{.resultOn = "Option1", .resultOff = "Option2", .startBox = "Text3",
    .fromPageBox = "Text4"};

class TocFrame : public ToolPrintHost {
public:
    // The screen's "計算実行" procedure: its checks (with their messages), then its calculation.
    using Calculate = std::function<TocOutcome()>;

    // `m`, `prompt` and `state` must outlive the frame; `names` are the print panel's controls on
    // the screen (kTocPrintPanelNames, kKadoyaPrintPanelNames); `preview` shows the report preview
    // of print job 3 (the page of TocFormula); `printers` / `defaultPrinter` fill its printer list.
    TocFrame(Model& m, Prompt& prompt, ScreenState& state, const ToolPrintPanelNames& names, Preview preview = {},
             std::vector<std::string> printers = {}, std::string defaultPrinter = {});

    Model& model() { return m_; }
    const Model& model() const { return m_; }
    Prompt& prompt() { return prompt_; }
    bool fromBasin() const { return TocFromBasin(m_); }
    std::string caption() const { return TocCaption(m_); }

    // The frame's part of the load, before the screen shows its fields: "当初" hidden, "ﾒﾆｭｰ" only
    // from the tools menu, "前画面" captioned, the preview frame hidden; the result stays.
    void load();
    // The frame's part after the screen's fields: ResultPrintOn 0 becomes 1 and its option is
    // chosen (which captions Command21 and shows or hides Command4), then the printer settings.
    void loadPrint();

    // An input of the screen was stored: the result is no longer the inputs' (ToolEditedSinceResult 1).
    void edited();
    // What the screen's "計算実行" ended with: a result clears the mark of an edit; anything else
    // withdraws what would be handed over. Returns `outcome`.
    TocOutcome calculated(TocOutcome outcome);
    // Whether "計算実行" produced a result in this visit with no input stored since.
    bool fresh() const;
    // Runs `load`, the screen's showing of its stored inputs, which is no edit.
    template <class Load>
    void loading(Load&& load)
    {
        result_.loading(std::forward<Load>(load));
    }

    // After a calculation that produced the concentration time `t` (minutes; for the Kadoya
    // formula in the unit of its ti): TocStoredTime = t (and TocResult = t when `alsoResult`),
    // Time.$dt written (a failed write is told; the result stands), SkipMainRefresh 1.
    void storeResult(double t, bool alsoResult);

    // The main button Command21: unless fresh(), `calculate` runs first, so that only a result of
    // the inputs shown is handed over (a refusal keeps the screen: nothing); then, from a basin screen, the preview when the result
    // prints (over the basin screen's job, kept for the preview's "中止"), back to the basin screen; from the tools menu with the
    // large preview, the preview and the screen stays (nothing); else out to the menu.
    std::optional<Route> leaveMain(const Calculate& calculate);
    // "前画面": back to the formula choice; "ﾒﾆｭｰ": out of the tool to the menu. With an input
    // stored since the result `recalculate` runs first (without one, or when it refuses, the result
    // is withdrawn); otherwise nothing is calculated or written.
    Route leaveBack(const Calculate& recalculate = {});
    Route leaveMenu(const Calculate& recalculate = {});
    // Where they lead, told without side effects.
    RouteTarget mainTarget() const;
    RouteTarget backTarget() const;
    RouteTarget menuTarget() const;

private:
    // The rule's way out by "前画面" or "ﾒﾆｭｰ".
    void settle(const Calculate& recalculate);

    Model& m_;
    Prompt& prompt_;
    ToolResultRule result_;
    bool calculatedHere_ = false;  // a result of "計算実行" in this visit, no input stored since
};

// The names of the frame's controls (the same on the four method screens).
inline constexpr const char* kTocMainButton = "Command21";
inline constexpr const char* kTocBackButtonName = "Command20";
inline constexpr const char* kTocMenuButtonName = "Command4";
inline constexpr const char* kTocFirstButtonName = "Command1";
inline constexpr const char* kTocCalcButtonName = "Command2";
inline constexpr const char* kTocPreviewFrame = "Frame13";

}  // namespace kelvo::gui
