// The hydrograph table "ハイドロデータ入力" (HydoGamenInput): the given inflow hydrograph of a pond,
// a flood name and flows at the calculation pitch, typed into a grid, pasted, read from a
// hydrograph file or saved as one. HydroTableInput holds the rules and the grid's texts without
// widgets; HydroTableForm (input/hydro/hydogameninputform.h) is the window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "gui/headless/gridcellrule.h"
#include "gui/headless/route.h"

namespace kelvo::gui {

inline const std::string kHydroTableCaption = "ハイドロデータ入力";

// The note on the pitch: kPitchNoteHead + DeltaT ("###0") + kPitchNoteTail.
inline const std::string kPitchNoteHead = "入力時間ピッチは､自動的に全体の計算時間ﾋﾟｯﾁ(Δt=";
inline const std::string kPitchNoteTail =
    "分)になります。後で、計算ピッチを変更してもピッチの値のみが自動的に変更されます";

// Messages.
inline const std::string kNoInflowMessage = "流入データがありません";
// The flow column's cells are named "No.<row> 流量(m3/s)".
inline const std::string kFlowCellName = "流量(m3/s)";
inline const std::string kSaveHydroFirstMessage = "ファイルの保存を行ってください";
// A hydrograph file that could not be written; the path follows.
inline const std::string kHydroSaveFailedMessage = "ハイドロファイルを保存できませんでした。\r\n";

// The file dialogs.
inline const std::string kHydroTableFilter = "hdgﾌｧｲﾙ(*.hdg)|*.hdg|全てのﾌｧｲﾙ(*.*)|*.*";
inline const std::string kHydroTableDefaultFile = "*.hdg";
inline const std::string kHydroTableDataFolder = "Kelvo1Data";

// The grid: its columns, the least number of rows, the masks.
inline constexpr int kHydroColNo = 0;
inline constexpr int kHydroColTime = 1;
inline constexpr int kHydroColFlow = 2;
inline constexpr int kHydroTableMinRows = 400;
inline constexpr const char* kHydroTimeMask = "#####0";
inline constexpr const char* kHydroFlowMask = "###0.0000";
inline constexpr const char* kHydroPitchMask = "###0";

// The number of flows of the entry (st, p): the largest k with a flow other than 0; 0 when none.
int32_t HydroLastFlow(const Model& m, int st, int p);

class HydroTableInput {
public:
    // Acts on the current pond (CurStage, CurPond). Every reference must outlive the controller.
    HydroTableInput(Model& m, Prompt& prompt, FileChooser& files);

    Model& model() { return m_; }

    // Opening: DataChanged 0, at least kHydroTableMinRows rows, the pitch kept, the grid filled
    // (hdisp 3).
    void load();
    // Fills the grid's times and the flows 1..HydroCount; mode 2 recounts first, mode 3 also shows
    // the flood name.
    void hdisp(int mode);

    // The grid: rows, and the text of a cell (row from 0, column 0..2).
    int rows() const { return static_cast<int>(flowTexts_.size()); }
    std::string cellText(int row, int col) const;
    const std::string& note() const { return note_; }
    const std::string& name() const { return name_; }
    // The caption of the frame around the controls: the file name last read ("" before).
    const std::string& frameCaption() const { return frameCaption_; }

    // The current flow number: the grid row of the current cell + 1.
    void setCurrentRow(int row) { current_ = row + 1; }
    int currentFlow() const { return current_ == 0 ? 1 : current_; }

    // A typed edit committed into row `row` of the flow column; `marked` when a change counts as
    // one (the commit when the grid gets the focus back). Flow 1 is always 0 after a typed edit.
    void commitFlow(int row, const std::string& text, bool marked);

    // The flood name box.
    void nameTyped(const std::string& text);
    void nameFocused() { nameAtFocus_ = name_; }
    void nameLeft();

    // "一行追加", "一行削除", "数値消去".
    void insertRow();
    void deleteRow();
    void clearFlows();

    // The edit menu "編集" (gui/grideditmenu.h) on the flow column: a cut blanks cell (row, col) and
    // clears its flow, a paste stores a cell's text that cellRule accepted as its flow (its leading
    // number, also in row 0);
    // then the grid is shown again (hdisp 2) with the current flow at `row` + 1 of the last cell
    // written (−1: unchanged). Cells of the fixed columns are never written. Neither sets DataChanged.
    bool writable(int row, int col) const { return col == kHydroColFlow && row >= 0 && row < rows(); }
    // The rule of a typed or pasted cell (row, col) (gui/headless/gridcellrule.h): the flow column
    // holds doubles within kHydroFlowRange (the pond check's range, with its message); nullopt for
    // the fixed columns.
    std::optional<GridCellRule> cellRule(int row, int col) const;
    void cutCell(int row, int col);
    void pasteCell(int row, int col, const std::string& text);
    void afterClipboard(int lastRow = -1);

    // "ファイル入力" and "ファイル登録": the dialogs and the file. False when cancelled or failed
    // (a failure is told to the user and changes nothing).
    bool fileInput();
    bool fileSave();
    // "戻る": the route, or nothing while the screen stays. "Cancel".
    std::optional<Route> back();
    Route cancel();

    // The control that should take the focus after the last action ("" none); cleared by reading.
    std::string takeFocus();

private:
    int st() const { return m_.CurStage; }
    int p() const { return m_.CurPond; }
    int flowRows() const;  // N, the row bound of HydroFlows
    void recount();
    void ensureRows();
    std::string flowText(int k) const;
    FileDialogRequest dialog() const;

    Model& m_;
    Prompt& prompt_;
    FileChooser& files_;
    float pitch_ = 0;
    int current_ = 0;
    std::vector<std::string> flowTexts_;  // column 2 of each grid row
    std::string note_;
    std::string name_;
    std::string nameAtFocus_;
    std::string frameCaption_;
    std::string focus_;
};

}  // namespace kelvo::gui
