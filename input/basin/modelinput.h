// The basin screens without widgets: the general screen (Modelinput) and the screen of the
// infiltration guideline (ModelinputUsui) share one controller, BasinInput, with a flag for the
// guideline screen. It loads the current pond's basin (defaults, facility class, the clearing of
// the outlets and level tables of ponds without a facility, the concentration time a tool hands
// back), runs the option frames, the four fields Qc, t, Δt and print pitch with their checks, the
// row commands and every way of leaving, and keeps what each control shows in a ScreenState by the
// controls' old names. The grid's layout, cell texts and cell stores are the grid rules'
// (input/basin/basingrid.h); the totals and row operations are core's (core/calc/basintotals.h). The form
// (input/basin/modelinputform.h) builds the controls, applies state() in its refresh, redraws the grid when
// takeGridRefresh() asks, and calls one method below per user event.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/calc/basintotals.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/route.h"
#include "gui/headless/numericrule.h"
#include "gui/headless/screenstate.h"
#include "gui/headless/fieldrows.h"
#include "chains/pondchains.h"

namespace kelvo::gui {

// DtChangeChoice, the screen's own choice beside "４．計算時間ピッチ(Δt)の変更".
inline constexpr int kDtChangeYes = 1;  // "あり": the Δt and print-pitch fields shown
inline constexpr int kDtChangeNo = 2;   // "なし"

// Window height (twips) set on every activation.
inline constexpr int kBasinWindowHeight = 9720;

// --- Texts ---------------------------------------------------------------------------------------
inline const std::string kQcMessage = "Qc≧0の範囲の数値を入力のこと";
inline const std::string kTriangularTMessage = "(t)は\r\n10分､20分､30分､40分､50分､60分の中から選択のこと";
inline const std::string kTPositiveMessage = "(t)は\r\n０より大きい整数値を入力のこと";
inline const std::string kTMultipleMessage = "洪水到達時間(t)は\r\nΔtより大きく、Δtで割切れる値を入力のこと";
inline const std::string kTwoTankDtHead = "２槽式洪水調節池を含む場合は";  // + FormatR(0.1, "##0.0") + tail
inline const std::string kTwoTankDtTail = "分固定です";
inline const std::string kDtMinMessage = "Δt≧0.1の値を入力のこと";
inline const std::string kDtWholeMessage = "(Δt)は\r\n1以上の場合は整数値を入力のこと";
inline const std::string kDtTenthsMessage =
    "(Δt)は､1より小さい場合\r\n0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9\r\nの値を入力のこと";
inline const std::string kDtArrivalMessage = "(Δt)は\r\n洪水到達時間(t)が割切れる値を入力のこと";
inline const std::string kPpMinMessage = "印刷ピッチ≧0.1の値を入力のこと";
inline const std::string kPpWholeMessage = "印刷ピッチは\r\n1以上の場合は整数値を入力のこと";
inline const std::string kPpTenthsMessage =
    "印刷ピッチは､1より小さい場合\r\n0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9\r\nの値を入力のこと";
inline const std::string kPpRelationMessage =
    "印刷ピッチは\r\n洪水到達時間(t)が割切れ\r\nかつΔtが割切れる値を入力のこと";
// "流域の考え方" (Command5, general screen only).
inline const std::string kBasinNoteMessage =
    "ここで入力された浸透量と空隙貯留量は\r\n"
    "流域区分に関係なく合計されて流入量全体から差し引かれ池に流入します\r\n"
    "流域区分ことに､流出量と浸透量を考慮したい場合は\r\n"
    "２段以上の個々の池として設計し直してください\r\n"
    "ここでは､浸透施設や空隙貯留施設が流域下流にあり浸透量や空隙貯留量の合計を全体流出量から差し引ける状況にある場合に限ります";
// Notes beside t (Label54, Label55) and the result of the concentration-time tool (Label34(1)).
inline const std::string kUpstreamOnlyNote = "上流施設からの流入のみの場合は､流域面積計=0とする";
inline const std::string kRationalTNote = "流域面積計=0で河川の影響なしの場合は入力不要";
inline const std::string kTriangularTNote = "10分､20分､30分､40分､50分､60分のみ入力可";
inline const std::string kRrlTNote = "等到達時間帯の最長時間(分)";
inline const std::string kMinutesUnit = "(分)";
// Label5, the note on t that the full display writes (half-width katakana on the guideline screen).
inline const std::string kTRoundingNoteGuideline =
    "洪水到達時間は、全体統一計算時間ﾋﾟｯﾁの倍数になるように丸めること(実績降雨波形使用は､降雨ﾋﾟｯﾁ=計算ﾋﾟｯﾁ)";
inline const std::string kTRoundingNoteGeneral =
    "洪水到達時間は、全体統一計算時間ピッチの倍数になるように丸めること(実績降雨波形使用は､降雨ピッチ=計算ピッチ)";
// Label1(1), the heading of the basin table by facility class (class 3 on the general screen only).
inline const std::string kHeadingClass1 = "浸透処理区域の面積･流出係数､浸透量の入力";
inline const std::string kHeadingClass2 = "貯留処理区域の面積･流出係数";
inline const std::string kHeadingClass3 = "貯留･浸透処理区域の面積･流出係数､浸透量の入力";
inline const std::string kHeadingClass5 = "全流出域の面積･流出係数";
// Label12, the zone legend of the general screen.
inline const std::string kZoneLegendBoth = "流域区分　1-浸透処理区域             2-直接流出域";
inline const std::string kZoneLegendDirect = "流域区分　2-直接流出域";
// The zone captions of the guideline grid are the grid rules' (input/basin/basingrid.h).
// A paste whose rows are not all kept: head + "No.5, No.6" + tail.
inline const std::string kPastedRowsNotKeptHead = "貼り付けた行のうち ";
inline const std::string kPastedRowsNotKeptTail =
    " は流域の行に数えられていません（次画面で消去されます）\r\n"
    "流域の行は No.1 から空き行なしに、面積と流出係数を0より大きく入力してください";

// The unit labels whose exponent "3" is a small label of its own (font size 6, 90 x 100 twips),
// laid over the blank in the caption at these offsets (twips) from the unit label's top left.
// The general screen has all five; the guideline screen Label4 and Label60 only.
struct RaisedThree {
    const char* unitLabel;
    const char* caption;
    const char* threeLabel;
    int down;
    int right;
};
inline constexpr RaisedThree kRaisedThrees[] = {
    {"Label17", "ますQ(m /hr･個)", "Label56", 30, 830},
    {"Label18", "ﾄﾚﾝﾁQ(m /hr･m)", "Label57", 30, 880},
    {"Label14", "舗装Q(m /hr･㎡)", "Label58", 30, 830},
    {"Label42", "浸透量(m /s)", "Label59", 10, 910},
    {"Label4", "(m /s)", "Label60", 30, 310},
};
inline constexpr int kRaisedThreeWidth = 90, kRaisedThreeHeight = 100;

// What the form redraws in the grid after an event (the strongest asked since the last take).
enum class GridRefresh {
    None,       // nothing
    BlankTail,  // the zone and land-use cells of the rows after BasinRowCount emptied (a field got the focus)
    Fill,       // every cell of rows 1..BasinRowCount from the model, the rows after it blank
    Layout,     // the grid laid out again for the table kind and model, then filled, headings coloured
    Cleared,    // every data cell emptied ("数値消去"), the current cell at currentCell()
};

// Hooks the registration hands in (tests pass fakes).
struct BasinInputHooks {
    // Opens the peak-cut tip window (frmTipPeakCut) modally; empty: nothing opens.
    std::function<void()> peakCutTip;
};

// The controller. Every method is one user event (or the load, activation and unload) and runs to
// its end without widgets; messages and beeps go to the Prompt. After each call the form applies
// state(), redraws the grid as takeGridRefresh() says and moves the focus to takeFocus() when that
// names a control.
//
// The numeric fields: fields() declares them as rows (gui/headless/fieldrows.h), each with its
// mask, its model cell (the storage kind from the cell's type) and its rules; the form binds them
// with bindFields(fields()). The checks are the controller's, not the rule's:
//   - receiving the focus: the row's focus rule;
//   - accepted Enter: the row's Enter rule checks what Enter stored and returns where the focus
//     goes ("" keeps it in the field after a refusal, or where nothing follows);
//   - leaving: the row's leaving rule re-formats, checks and runs the after-effects; it never
//     brings the focus back.
// Every refusal beeps, then shows its message; the value stays stored.
//   Text2  Qc, AllowableQc(st,p) float, "##0.0000", 8 chars. Check: Qc >= 0 (kQcMessage).
//          Focus: the zone and land-use cells of the rows after BasinRowCount emptied. Enter: Text3.
//   Text3  t, ArrivalTime(st,p) float, "##0", 3 chars. Checks by RunoffMethod: 1 (triangular) t is
//          10, 20, .. 60 (kTriangularTMessage); 0 and 2 (on the guideline screen only while
//          AreaTotal > 0): t > 0 (kTPositiveMessage), then t >= Δt and a whole multiple of it
//          (kTMultipleMessage). Focus: as Text2. Enter: Option3 when DtChangeChoice 1, else Option4.
//   Text4  Δt, DeltaT float (the whole network), "##0.0", 5 chars. Checks: on the guideline screen a
//          two-tank pond (PondKind 2) with Δt != 0.1 gets the notice kTwoTankDtHead + "  0.1" +
//          kTwoTankDtTail and Δt := 0.1, skipping the next three; Δt >= 0.1 (kDtMinMessage); from 1
//          on whole (kDtWholeMessage); below 1 one of 0.1 .. 0.9 (kDtTenthsMessage); while
//          AreaTotal > 0, t > 0 and Δt > 0: t >= Δt and a whole multiple (kDtArrivalMessage).
//          Focus: as Text2. Enter: Text5 when shown, else Command21. Leaving accepted: PrintPitch
//          raised to Δt when 0 or smaller, Label50 shows Δt ("##0.0").
//   Text5  print pitch p, PrintPitch float (the whole network), "##0.0", 5 chars. Checks: p >= 0.1
//          (kPpMinMessage); from 1 on whole (kPpWholeMessage); below 1 one of 0.1 .. 0.9
//          (kPpTenthsMessage); then, while t > 0, Δt > 0 and AreaTotal > 0 (the area not asked on
//          Enter on the guideline screen): t a whole multiple of Δt, t >= Δt, t >= p, Δt <= p, t a
//          whole multiple of p and p of Δt (kPpRelationMessage). Focus: nothing emptied. Enter:
//          Command21, no move while the relations are not tested. Leaving moves the focus nowhere.
// The message of "次画面" for a facility the storage-infiltration model cannot work with:
// "No." + row + " " + field + "：" + kFacilityGapMessage, as the check before a calculation words it.
std::string FacilityGapText(const FacilityGap& gap);

// Empties the outlet sections and level tables of pond (st, p), whose facilities the design type
// changed; `influence` also empties the river-influence entries of the outlets.
void ClearPondFacilities(Model& m, int st, int p, bool influence);

// After a return from the concentration-time tool: shows its result in "Label34_1" and puts it, to
// the whole minute, into an arrival time not yet entered (and into Δt). Otherwise hides the label.
void TakeOverTocResult(Model& m, ScreenState& state, int st, int p);

class BasinInput {
public:
    // `guideline`: the screen of the infiltration guideline (ModelinputUsui); else Modelinput.
    BasinInput(Model& m, Prompt& prompt, bool guideline, BasinInputHooks hooks = {});

    bool guideline() const { return guideline_; }
    Model& model() { return m_; }

    // --- Load, activation and unload ---
    // The load: peak-cut frame, notes beside t, the concentration-time result taken over
    // (ReturnContext 3, then 0), print-pitch default, "なし", the table kind and facility class, the
    // outlets and level tables of classes 1 and 5 cleared, ToolCalcDone 0, at least one row, heading
    // and legend, zones of the rows, the options selected with their Click actions, the full display.
    void load();
    // ScreenActivated := true (the window height and centring are the form's).
    void activate();
    // Either screen: when "あり" was chosen or Δt differs from what it was before the load (the
    // concentration-time result may set it), the river levels entered as a series are re-sampled
    // at the new Δt, for every pond, as Δt is the whole network's and the calculation reads the
    // levels at its steps as they are. The form calls it when the screen closes, whichever way.
    void unload();

    // --- What the controls show ---
    const ScreenState& state() const { return state_; }
    std::string caption() const { return m_.InputCaption; }
    // The control the focus moves to after the last event, once; "" when it does not move.
    std::string takeFocus();
    // What the grid must redraw after the last events, once (see GridRefresh).
    GridRefresh takeGridRefresh();
    int dtChangeChoice() const { return dtChange_; }
    bool screenActivated() const { return activated_; }

    // --- Option frames ---
    void chooseDtChange(int choice);   // Option3 (kDtChangeYes), Option4 (kDtChangeNo): Click
    void chooseInfilModel(int model);  // Option5..Option7: InfilModel 1..3 (guideline screen), Click
    void choosePeakCut(int method);    // Option8 (kPeakCutGeneral 2), Option9 (kPeakCutKumamoto 1), Click
    void chooseTableKind(int kind);    // Option1 (1 "単位設計浸透量入力"), Option2 (2 "浸透量入力"), Click
    // The mouse released over Option`option` (3..9): where the focus goes (takeFocus); for Option5..7
    // the grid's current cell is the land-use cell of row 1 (currentCell()).
    void optionMouseUp(int option);

    // --- Fields (see the table above) ---
    // The rows of the four numeric fields; their rules keep a reference to the controller.
    FieldRows fields();

    // --- Grid (the cell texts and stores are the grid rules'; these are the screen's parts) ---
    // The current cell moved to basin row `row` (1..10): GridRow.
    void gridRow(int row);
    // The grid's current cell the load and the model options ask for: (grid row, column).
    std::pair<int, int> currentCell() const { return cell_; }
    // A cell of basin row `row` was stored by the grid rules: the general screen recounts the
    // leading complete rows; both recompute the totals and their labels; the general screen marks
    // the totals stale (ToolCalcDone 0) as an edit of its grid does.
    void cellStored(int row);
    // The guideline grid lost the focus: the rows recounted from the last complete one.
    void gridLeft();
    // Cut and paste of cells (the grid rules wrote the model). `pastedRows`: the basin rows (1..10)
    // into which a paste stored a text that is not empty. Each of them takes the zone of the pond's
    // class (RowZoneOfClass) as an edit gives it, so that a block pasted without the zone column is
    // kept as the rows it shows; then the rows are recounted, the totals recomputed and shown and
    // marked stale (ToolCalcDone 0) and the grid refilled. The
    // pasted rows that are not among the rows kept (the leading complete rows: "次画面" empties the
    // others) are told with a beep in one message (kPastedRowsNotKept).
    void cellsChanged(const std::vector<int>& pastedRows = {});

    // --- Row commands ---
    void addRow();     // "一行追加" (Command8): a row inserted at GridRow; refused when 10 rows are full
    void deleteRow();  // "一行削除" (Command9)
    void clearRows();  // "数値消去" (Command10): the values of rows 1..BasinRowCount zeroed, the totals stale

    // --- Buttons ---
    // "次画面": the rows tidied, the totals recomputed, the fields' checks of Qc and t and the pitch
    // checks; nothing when a check refuses, else the route on (Kelvo2Iryuryo for the lateral ponds
    // of the second product mode, else the rainfall screen).
    std::optional<Route> next();
    // Where "次画面" leads once its checks pass, told without side effects.
    RouteTarget nextTarget() const;
    Route back() const;   // "前画面": the design-type screen
    Route first() const;  // "当初": ZInput (first mode, pond chain) or FileDialog
    Route menu();         // "ﾒﾆｭｰ"
    RouteTarget menuTarget() const;
    Route done() const;   // "完了" (hidden)
    Route concentrationTool();  // "洪水到達時間計算": ReturnContext 3, to the tool
    void peakCutNote();         // "注意": the tip window
    void basinNote();           // "流域の考え方": the five-line note

private:
    int st() const { return m_.CurStage; }
    int p() const { return m_.CurPond; }
    BasinScreen screen() const { return guideline_ ? BasinScreen::Guideline : BasinScreen::General; }
    void ask(GridRefresh refresh);
    // Mdisp(1) beside the grid: Qc 100 shown and kept as 0, the fields, Label5, Label50, the totals.
    void fullDisplay();
    void showTotals();
    void fieldText(std::string_view name, double value);
    NumericRule fieldRule(std::string_view name) const;  // the mask and typing limit of a field
    void dtFields(bool shown);
    void facilityClass();
    void clearFacilities();
    void takeOverToolResult();
    // General screen: the labels of the table kind shown, the other kind's hidden, and the
    // infiltration headings coloured as input for classes 1 and 3.
    void generalHeadings();
    // The pond has a basin: AreaTotal above 0, beyond the tolerance of an area sum.
    bool withBasin() const;
    // Beeps, shows `message`; returns no focus target.
    std::string refuse(const std::string& message);
    // The checks of a field on the value it holds; `enter` for the Enter key's variant.
    std::optional<std::string> tRefusal() const;
    std::optional<std::string> dtRefusal();
    std::optional<std::string> ppRefusal(bool enter, bool& relationsTested) const;

    Model& m_;
    Prompt& prompt_;
    bool guideline_;
    BasinInputHooks hooks_;
    ScreenState state_;
    std::string focus_;
    GridRefresh refresh_ = GridRefresh::None;
    std::pair<int, int> cell_{0, 1};
    int dtChange_ = kDtChangeNo;
    float deltaTAtLoad_ = 0;  // DeltaT before the load took a tool result over
    bool activated_ = false;

public:
    // General screen: a zone stored by a cell edit colours the infiltration headings, as input
    // headings for zone 1 (Daicolor2), in the window's colour for zone 2 (Daicolor1); any other
    // zone, and the guideline screen, change nothing.
    void zoneStored(int16_t zone);
};

}  // namespace kelvo::gui
