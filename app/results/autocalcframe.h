// The automatic-calculation frame "自動計算メニュー" (Frame2) of the main window: the mode options
// of the current pond, the limits and the volume multiple of the searches, the lowest-orifice
// boxes Text4 to Text8, and the commands "計算開始", "表示", "全解除", "注意". Its content is a plain
// state (AutoCalcFrameState) that the controller decides and the widget
// (gui/autocalcframewidget.h) shows; the results go to the result frame (gui/resultframe.h).
#pragma once

#include <optional>
#include <string>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "app/results/mainwindowport.h"
#include "app/results/resultframe.h"
#include "report/figures/autocalctexts.h"
#include "gui/headless/fieldrows.h"

namespace kelvo::gui {

// Messages.
inline const std::string kReleaseFirst = "一度自動計算を解除してから行ってください";
inline const std::string kSmallPitchQuestion1 = "計算時間ﾋﾟｯﾁΔt=";
inline const std::string kSmallPitchQuestion2 =
    "(分)となっています\r\n計算時間を短縮するためΔtをもっと大きく取ることをおすすめします\r\n"
    "計算時間が膨大になることがありますが続行しますか";
inline const std::string kCautionText =
    "最適最下段オリフィス断面を求める場合や最適池容量を求める場合は\r\n計算ピッチを大きくとって行ってください\r\n"
    "計算ピッチが小さいと大変時間がかかります\r\n自動計算後、計算ピッチを戻してください";
// Heights of the frame (twips): mode 1, and modes 2 to 4; its top lies this far above the bottom
// of the main preview Printer2.
inline constexpr int kAutoFrameLow = 1215;
inline constexpr int kAutoFrameHigh = 2120;
inline constexpr int kAutoFrameAbovePreviewBottom = 1905;
// The pitch (min) at or below which the volume search asks before it runs.
inline constexpr float kVolumeSearchSlowPitch = 1.0f;
// Multiples of the volume search offered by Combo3.
inline constexpr int kMinVolumeMultiple = 2, kMaxVolumeMultiple = 5;

// The lowest-orifice boxes.
enum class OrificeBox { RatioH = 4, RatioW = 5, Width = 6, Height = 7, Diameter = 8 };  // Text4..Text8
struct OrificeBoxRuleSet {
    OrificeBox box;
    const char* mask;
    const char* enterTarget;  // control name
    std::string message;      // a value not above 0
};
inline const OrificeBoxRuleSet kOrificeBoxes[] = {
    {OrificeBox::RatioH, "#0", "Text5", "縦の比率は0より大きいこと"},
    {OrificeBox::RatioW, "#0", "Command2", "横の比率は0より大きいこと"},
    {OrificeBox::Width, "#0.000", "Command2", "幅は､ 0より大きいこと"},
    {OrificeBox::Height, "#0.000", "Text6", "高さは､ 0より大きいこと"},
    {OrificeBox::Diameter, "#0.000", "Command2", "直径は､ 0より大きいこと"},
};
const OrificeBoxRuleSet& OrificeBoxOf(OrificeBox box);
// The rule of a lowest-orifice box: its mask, its typing limit (2 characters for the ratios Text4
// and Text5, 6 for the sizes Text6..Text8), and the refusal of a value not above 0 with its
// message.
NumericRule OrificeBoxRule(OrificeBox box);

// Caption of Option4 for a multiple.
std::string VolumeModeCaption(int multiple);
// Icommand6OK: 1 when some pond of stages 1..StageCount (ponds 1..PondsPerStage) has no data file.
int Icommand6OK(const Model& m);
// The lowest orifice of the current pond is rectangular (routing copy, inflow tank of a two-tank pond).
bool LowestOrificeRectangular(const Model& m);
// The lowest outlet as entered, for Label44: "□" w "×" h "(m)", "φ" d "(m)" (followed by the
// routed "(" w "×" h ")" when circles are calculated as rectangles); nothing for other kinds.
std::optional<std::string> EnteredOrificeText(const Model& m);

struct AutoCalcFrameState {
    std::string caption = report::kAutoFrameCaption;
    int topTwips = 0;
    int heightTwips = kAutoFrameLow;
    int checkedMode = 0;  // the option shown selected: mode 1..4 (Option2..Option5), 0 none
    bool option3Enabled = true, option4Enabled = true, option5Enabled = true;
    std::string option4Caption = VolumeModeCaption(kMinVolumeMultiple);
    bool command2Visible = false;   // 計算開始
    bool command7Visible = false;   // 表示
    bool command9Visible = false;   // 設定 of the limits
    bool command11Visible = false;  // 設定 of the multiple
    bool frame3Visible = false;     // the limits
    bool frame4Visible = false;     // the multiple
    bool ratioVisible = false;      // Label33, Text4, Label32, Text5
    bool rectVisible = false;       // Label31, Text6, Label30, Text7, Shape3
    bool circleVisible = false;     // Label29, Text8, Shape1, Line21
    std::string focusRequest;       // control that is to take the focus (taken by the widget)
};

// What the frame calls outside itself besides MainWindowPort: the main window implements it.
class AutoCalcFrameWindow {
public:
    // Printer2's top plus its height (twips).
    virtual int previewBottomTwips() const = 0;
    // TOKUSHU: the caption with the special-standard marks.
    virtual void tokushu() = 0;
    // Option23 clicked, and focused when shown.
    virtual void selectFirstResultKind() = 0;

protected:
    ~AutoCalcFrameWindow() = default;
};

class AutoCalcFrameController {
public:
    // `main` calculates the network, repaints and draws the preview; `window` gives the rest. All
    // must outlive the controller.
    AutoCalcFrameController(Model& m, Prompt& prompt, ResultFrameController& results, MainWindowPort& main,
                            AutoCalcFrameWindow& window);

    AutoCalcFrameState& state() { return state_; }
    Model& model() { return m_; }

    // The frame's procedures for the current pond (CurStage, CurPond).
    void Frame2Set();
    void Jmenuno();
    void JidoSet();
    void JidoLabelTF(bool show);
    void DISP3();
    void DISP4();
    void DISP5();

    // The mode options, mode 1..4 (Option2..Option5): the click step (the option becomes the
    // selected one) and the mouse-release step; selectMode is a selection by code, which runs the
    // click step only when the option was not selected yet.
    void optionClick(int mode);
    void optionMouseUp(int mode);
    void selectMode(int mode);
    // The limits of mode 2, 1..3 (Option6..Option8).
    void limitClick(int limit);
    void limitMouseUp();
    void command9Click();   // 設定 (limits)
    void command10Click();  // OK of the limits
    void command11Click();  // 設定 (multiple)
    void settingMouseUp();  // release of either 設定: 計算開始 takes the focus
    void combo3Click(int index);
    void combo3LostFocus();
    void command12Click();  // OK of the multiple
    void command2Click();   // 計算開始
    void command3Click();   // OK of the result frame
    void command7Click();   // 表示
    void command7MouseUp();
    void command8Click();   // 全解除
    void command8MouseUp();
    void command4Click();   // 注意

    // The value a lowest-orifice box edits (OrificeRatioH/W; the routing copy's width, height or
    // diameter of slot 1, case 1, the inflow tank's for a two-tank pond) and its store.
    double boxValue(OrificeBox box) const;
    void setBoxValue(OrificeBox box, double value);
    // The boxes as rows: OrificeBoxRule, the value above as a single, Enter to the box's target; a
    // refused value only beeps and shows its message. Their rules keep a reference to the
    // controller.
    FieldRows fields();

private:
    void setHigh(bool high) { state_.heightTwips = high ? kAutoFrameHigh : kAutoFrameLow; }
    float* boxTarget(OrificeBox box);

    Model& m_;
    Prompt& prompt_;
    ResultFrameController& results_;
    MainWindowPort& main_;
    AutoCalcFrameWindow& window_;
    AutoCalcFrameState state_;
};

}  // namespace kelvo::gui
