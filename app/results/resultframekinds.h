// The result kinds of the main window's frame "計算結果選択（プレビューと印刷）" (Option23 to Option28):
// which kind PreviewKind names, when a kind can be shown for the current pond, and which of the
// legend "凡例" (Frame1), the page list "表示ページ" (Frame17) and "全印刷" (Ok) go with it. The
// previews themselves are drawn by the main window (ResultKindWindow and MainWindowPort).
#pragma once

#include <optional>
#include <string>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "app/results/mainwindowport.h"

namespace kelvo::gui {

// Captions of the options, kinds 1..6.
inline const std::string kKindCaptions[] = {"流出抑制効 果 図", "ＨＦＶグラフ", "洪水調節グ ラ フ",
                                            "流入放流グ ラ フ", "計算書全  体",    "結果数値"};
inline constexpr int kFirstKindOption = 23;  // Option23 shows kind 1, ..., Option28 kind 6
inline constexpr int kKindCount = 6;

// Refusals of a kind.
inline const std::string kNoDataEntered = "データが入力されていません";
inline const std::string kFirstStageOutflowOnly = "１段目は\r\n流出量だけのデータで表示できません";
inline const std::string kFirstStageOutflowOnlyReport = "１段目は、流出量だけのデータで表示できません";

// Zoom (per cent) of the result values on the small preview.
inline constexpr int kZoomFull = 100;
inline constexpr int kZoomThreePonds = 70;

// The message that refuses result kind `kind` (1..6) for the current pond; nothing when it can be
// shown. Kind 1 is never refused; kinds 2, 3, 4 and 6 need a current pond and, with hydrographs
// given by hand (AutoHydroCalc 2), neither stage 1 nor a stage-2 pond without data file; kind 5
// (the whole report) has its own wording and conditions.
std::optional<std::string> ResultKindRefusal(const Model& m, int kind);

// The zoom of the result values: 100 when the current stage is not the last or the network has
// 1 or 2 ponds, 70 on the last stage of a network of exactly 3 ponds, else `current` unchanged.
int ResultValuesZoom(const Model& m, int current);

struct ResultKindState {
    bool frame18Visible = true;   // the frame "計算結果選択（プレビューと印刷）" itself
    bool frame1Visible = true;    // legend "凡例"
    bool frame17Visible = false;  // page list "表示ページ"
    bool okVisible = false;       // "全印刷"
    int zoom = kZoomFull;         // zoom of the small preview (per cent)
    int checkedKind = 0;          // the option shown selected (0 none)
};

// The windows of the kinds, which the main window opens.
class ResultKindWindow {
public:
    // The preview window, modal (PreviewScale 1).
    virtual void openPreviewWindow() = 0;
    // "全印刷" of the small preview.
    virtual void printAllPages() = 0;

protected:
    ~ResultKindWindow() = default;
};

class ResultKindController {
public:
    // `main` renders the small preview (Printerprintm(Printer2, 1)); `window` opens the kinds'
    // windows. Everything given must outlive the controller.
    ResultKindController(Model& m, Prompt& prompt, MainWindowPort& main, ResultKindWindow& window);

    ResultKindState& state() { return state_; }

    // Click of the option of `kind` (1..6): the availability test (messages on refusal, after
    // which kind 1 is chosen as by its click), then PreviewKind and the frames of the kind.
    // Returns whether the kind was taken.
    bool click(int kind);
    // The user's choice of the option of `kind` (a click or its key): click, and for "計算書全体"
    // the whole report with every item (ChooseWholeReport), whatever a report choice left; the
    // report choice's own preview takes the whole-report kind by click and keeps its choice.
    bool choose(int kind);
    // Mouse release on the option of `kind`: the same tests without messages; renders the small
    // preview (the whole report: the preview window, or the small preview with its pages and the
    // automatic print).
    void mouseUp(int kind);
    // A user's mouse click: click, then mouseUp.
    void mouseClick(int kind);

    // After the automatic calculation: the legend when the frame is shown, no page list, no "全印刷".
    void ShowAfterAutoCalc();

private:
    Model& m_;
    Prompt& prompt_;
    MainWindowPort& main_;
    ResultKindWindow& window_;
    ResultKindState state_;
};

}  // namespace kelvo::gui
