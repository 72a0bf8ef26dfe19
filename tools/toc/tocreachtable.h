// The reach table of the concentration-time tool's reach screens without widgets: the grid `fa` of
// 50 reaches (row r shows reach r + 1, column 0 the reach number) on the velocity / Kraven screen
// (Ttokraben: length and the second value, the velocity for TocFormula 1 or the drop for 2) and on
// the Rziha screen (Truciha: length, drop and the basin code). It keeps the texts the grid shows and
// the rules of the table: the commit of a typed cell (its leading number, shown "####0.00"; a code
// to the nearest whole number, other than 1 or 2 becoming 1), the Enter advance, the recount, the
// redisplay (Timedisp2 / Timedisp1), the row insertion and deletion, "数値消去" and what a cut
// clears and a paste stores. The floating edit box, the pop-up menu "編集" and the clipboard are the
// framework's (gui/grideditor.h, gui/grideditmenu.h), wired by the screens' forms.
//
// Every change of the reach data tells the screen (the `edited` hook), so that leaving it
// calculates again. Standard library only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/gridcellrule.h"

namespace kelvo::gui {

// Rows of the reach table, the reaches 1..50.
inline constexpr int kTocGridRows = 50;

// The two shapes of the table.
enum class TocReachLayout {
    Channel,  // Ttokraben: reach number, length, velocity or drop
    Rziha,    // Truciha: reach number, length, drop, basin code
};

// Masks of the value cells.
inline const std::string kTocReachValueMask = "####0.00";
inline const std::string kTocReachCodeMask = "0";

// Tool tips of the row buttons (their captions are the framework's table buttons' captions).
inline const std::string kTocInsertCaption = "一行追加";  // Command8
inline const std::string kTocDeleteCaption = "一行削除";  // Command9
inline const std::string kTocClearCaption = "数値消去";   // Command10
inline const std::string kTocInsertTip = "カーソルのある行の上に１行挿入される";
inline const std::string kTocDeleteTip = "カーソルのある行が削除される";
inline const std::string kTocClearTip = "データをすべて０にします。誤って必要なデータを消さないように！";

// The name of a code cell in a refusal: "河道区間No.3 流域条件".
inline const std::string kTocCodeCellName = " 流域条件";

// What "一行追加" / "一行削除" did.
enum class TocRowEdit {
    Done,     // the table changed and was shown again with its calculation
    Nothing,  // the current row lies below the counted reaches, or nothing to delete
    Refused,  // "一行追加" with 50 reaches and reach 50 not empty: a beep
};

class TocReachTable {
public:
    // The calculation of the full redisplay (mode 1): runs the screen's method on the reaches
    // shown, without telling a refusal (the screen's "計算実行" and its leaving tell it).
    using Calculate = std::function<void()>;
    // Called after every change of the reach data (an edit, a cut, a paste, a row moved, cleared).
    using Edited = std::function<void()>;

    // `m` and `prompt` must outlive the table.
    TocReachTable(Model& m, Prompt& prompt, TocReachLayout layout, Calculate calculate = {}, Edited edited = {});

    void setCalculate(Calculate calculate) { calculate_ = std::move(calculate); }
    void setEdited(Edited edited) { edited_ = std::move(edited); }
    TocReachLayout layout() const { return layout_; }
    // The method the table serves: TocFormula (1 or 2) on the channel table, 3 on the Rziha table.
    int formula() const;

    // ---- the texts of the grid ----
    int rows() const { return kTocGridRows; }
    int cols() const { return layout_ == TocReachLayout::Rziha ? 4 : 3; }
    // Width of grid column `col` (twips).
    int colWidth(int col) const;
    // Text of grid cell (row 0..49, col); "" outside.
    const std::string& cell(int row, int col) const;
    void setCell(int row, int col, const std::string& text);
    // The set-up at load: every cell emptied, the reach numbers "1".."50" in column 0.
    void setUp();

    // ---- the reaches ----
    // Whether reach k (1..50) counts: a length and a second value not 0 (Rziha: and a code 1 or 2).
    bool reachCounted(int k) const;
    // The recount: the last reach that counts becomes TocRowCount; none: the count stays. Returns it.
    int recount();
    // Timedisp2 / Timedisp1: mode 1 shows reaches 1..TocRowCount, runs the calculation and empties
    // the value cells after the count; any other mode first recounts, then shows the counted
    // reaches only (cells after them keep their texts).
    void display(int mode);

    // ---- edits ----
    // A key or a mouse release on the grid: GridRow = row + 1.
    void touch(int row);
    // Whether cell (row, col) may be typed into (the value columns).
    bool editable(int row, int col) const;
    // The rule of a cell's text: the code column refuses a text that is no number or beyond a
    // 16-bit integer, naming the cell; the other columns read any text (none).
    std::optional<GridCellRule> rule(int row, int col) const;
    // Commits the text of an edit of (row, col) that the cell holds now: GridRow = row + 1, the value
    // stored and the cell shown again, the recount; after Enter (`enter`), where the cursor moves.
    std::optional<std::pair<int, int>> commit(int row, int col, const std::string& text, bool enter);
    // The Enter advance from (row, col): to the next value column, from the last one to column 1 of
    // the next row; none in the last column of row 49.
    std::optional<std::pair<int, int>> enterMove(int row, int col) const;
    // Cut: the cell, already blanked, resets its reach value to 0.
    void cutCell(int row, int col);
    // Paste: the cell's text (already written) is stored as its leading number; a code to the
    // nearest whole number, unchanged.
    void pasteCell(int row, int col, const std::string& text);
    // After a cut or a paste: the display in mode 2.
    void afterBlockEdit() { display(2); }
    // "一行追加" (insert) or "一行削除" (delete) at GridRow (0 taken as 1): see TocRowEdit. With 50
    // reaches an insertion pushes out reach 50 only when it holds nothing.
    TocRowEdit insertDelete(bool insert, bool remove);
    // "数値消去": every value cell emptied, the values of reaches 1..TocRowCount set to 0, the count
    // kept, the cursor at (0, 1); no redisplay and no calculation.
    void clearValues();

    // The cell the screen puts the cursor on next; none: it stays.
    std::optional<std::pair<int, int>> takeCursor();
    void setCursor(int row, int col) { cursor_ = std::make_pair(row, col); }

private:
    double& second(int k);
    double secondValue(int k) const;
    bool reachEmpty(int k) const;
    void store(int k, int col, const std::string& text, bool typed);
    void showReach(int k);
    void copyReach(int to, int from);
    void emptyReach(int k);
    void changed();

    Model& m_;
    Prompt& prompt_;
    TocReachLayout layout_;
    Calculate calculate_;
    Edited edited_;
    std::vector<std::vector<std::string>> cells_;
    std::optional<std::pair<int, int>> cursor_;
};

}  // namespace kelvo::gui
