// The channel inflow screen (Kelvo2Iryuryo) without widgets: how the flow entering the river channel
// of the current lateral-overflow pond is given (computed from the pond's rainfall, or a flow
// hydrograph typed into a grid, pasted or read from a channel inflow file), the hydrograph's flood
// name and pitch, the grid's row commands, the file commands and every way of leaving. The form
// (lateral/kelvo2iryuryoform.h) builds the controls, applies state() and the grid's texts in its
// refresh and calls one method per user event.
#pragma once

#include <optional>
#include <string>

#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "gui/headless/gridcellrule.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"
#include "lateral/kelvo2isekijoken.h"

namespace kelvo::gui {

inline const std::string kInflowMethodCaption = "河道に流入する流量データの入力方法";
inline const std::string kInflowLayoutNote =
    "データ配列                　名称、流量数、ピッチ、    (継続時間-流量)、()の    流量数繰り返し";
// Label1: kArrivalHead + t ("###0") + kArrivalTail.
inline const std::string kArrivalHead = " t=";
inline const std::string kArrivalTail = "分";

// Messages.
// Said once a screen when a flow is typed into the first row: the hydrograph starts from no flow.
inline const std::string kFirstFlowZeroMessage = "No.1(時刻0)の流量は0です。\r\n流入量のハイドログラフは流量0から始まります";
inline const std::string kPitchNotArrivalMessage = "入力時間ピッチ(T)は\r\n洪水到達時間(t)と同じにすること";
inline const std::string kNoChannelInflowMessage = "流入データがありません";
inline const std::string kInflowTableFullMessage = "流量データが一杯のため、行を追加できません";
inline const std::string kNoInflowRowMessage = "削除する流量データがありません";
inline const std::string kClearInflowQuestion = "流量データを全て消去します。よろしいですか";

// The file dialogs.
inline const std::string kInflowFileFilter = "ameﾌｧｲﾙ(*.ame)|*.ame|hdgﾌｧｲﾙ(*.hdg)|*.hdg|全てのﾌｧｲﾙ(*.*)|*.*";

// The grid: its columns, the least number of values the table holds while the screen is open, the
// masks.
inline constexpr int kInflowColNo = 0;
inline constexpr int kInflowColTime = 1;
inline constexpr int kInflowColFlow = 2;
inline constexpr int kInflowMinValues = 300;
inline constexpr int kInflowMaxRows = 32767;
inline constexpr const char* kInflowNoMask = "##0";
inline constexpr const char* kInflowTimeMask = "#########0";
inline constexpr const char* kInflowPitchMask = "###0";

// The controller.
//   Option1 "降雨強度式(実績降雨を含む)から計算" (InflowMethod 1): the file button and the hydrograph
//     panel hidden, the flood name and the file path emptied.
//   Option2 "流量データ入力" (2; a stored 3 is shown and stored as 2): the hydrograph is discarded when
//     the screen was entered with method 1; a pitch 0 becomes t rounded (halves to even).
//   Text1 the flood name StageFloodName(CurPond), stored on every change.
//   Text2 the pitch T, InflowPitch (whole minutes, halves to even), "###0" (4); 0 and below, and
//     more than its four characters hold, are refused with "tは、0より大きい値を入力のこと" (no
//     beep); Enter moves to the grid.
//   fa    the grid: value r + 1 in row r; a typed value 1 is always 0 (the series starts at 0).
class ChannelInflow {
public:
    // Acts on the current pond (CurStage, CurPond). Every reference must outlive the controller.
    ChannelInflow(Model& m, Prompt& prompt, FileChooser& files);

    // Whether the current pond has the lateral-overflow tables (a pond of the second product mode);
    // a screen opened for any other tells so and leaves at once (kLateralDataMissingMessage).
    bool usable() const;

    // The load: the table enlarged to kInflowMinValues values, method 0 → 1, the option of the
    // method selected with its click action.
    void load();

    const ScreenState& state() const { return state_; }
    std::string caption() const { return m_.InputCaption; }
    std::string takeFocus();

    // --- The grid ---
    int rows() const;
    std::string cellText(int row, int col) const;
    // The current value: the grid row of the current cell + 1 (0: none yet, taken as 1).
    void setCurrentRow(int row) { current_ = row + 1; }
    int currentValue() const { return current_ == 0 ? 1 : current_; }
    // A typed edit committed into row `row` of the flow column.
    void commitFlow(int row, const std::string& text);
    // The edit menu on the flow column: a cut clears a value, a paste stores one (also value 1).
    bool writable(int row, int col) const { return col == kInflowColFlow && row >= 0 && row < rows(); }
    // The rule of a typed or pasted cell (gui/headless/gridcellrule.h): the flow column holds
    // doubles within kInflowFlowRange, the cell named "No.<row + 1> 流量(m3/s)"; nullopt for the
    // other columns.
    std::optional<GridCellRule> cellRule(int row, int col) const;
    void cutCell(int row, int col);
    void pasteCell(int row, int col, const std::string& text);
    void afterClipboard(int lastRow = -1);

    // --- Choices, name, pitch ---
    void chooseMethod(int method);       // Option1 1, Option2 2: the click (also from code)
    void methodMouseUp(int method);      // the mouse released over the option
    void nameTyped(const std::string& text);
    std::string floodName() const { return m_.StageFloodName(p()); }
    FieldRows fields();                  // Text2

    // --- Buttons ---
    void insertRow();   // "一行追加" at the current value; refused when the table is full
    void deleteRow();   // "一行削除" of the current value; refused beyond the values
    void clearFlows();  // "数値消去", after a Yes
    bool fileInput();   // "ファイル入力": false when cancelled or refused
    bool fileSave();    // "ファイル登録": false when cancelled or failed
    std::optional<Route> next();
    RouteTarget nextTarget() const;
    Route back() const;
    Route first() const;
    Route menu() const;

private:
    int st() const { return m_.CurStage; }
    int p() const { return m_.CurPond; }
    int bound() const;  // the value bound of InflowFlows
    void recount();
    void showMethod();
    void showHeader();
    bool seriesMethod() const;
    FileDialogRequest dialog();

    Model& m_;
    Prompt& prompt_;
    FileChooser& files_;
    ScreenState state_;
    int16_t entryMethod_ = 0;
    int current_ = 0;
    bool firstFlowTold_ = false;  // kFirstFlowZeroMessage said on this showing
    std::string flowMask_;
    std::string focus_;
};

}  // namespace kelvo::gui
