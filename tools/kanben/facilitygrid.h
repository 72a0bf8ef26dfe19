// The editing rules of the simplified method's three table screens (the storage-facility table of
// kind 4, the infiltration-facility table of kind 5 and the sub-area table of kind 3), one family
// driven by a member table: the grid's columns and what each stores, the Enter advance, what a cut
// resets and a paste stores, which rows count, and the rows moved by "一行追加" and "一行削除".
// The controller keeps the texts the grid `fa` shows (20 rows, column 0 the row numbers) and the
// table in the simplified-method data block (KanbenTool); the floating edit box, the pop-up menu and
// the clipboard are the framework's (gui/grideditor.h, gui/headless/gridclipboard.h), wired to this
// controller by tools/kanben/facilitygridwiring.h. No widgets: standard library only.
//
// Rows: grid row r (0..19) shows table row r + 1. Columns are the grid's, column 0 the row number.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/model/model.h"
#include "core/seams/prompt.h"

namespace kelvo::gui {

// Rows of every table of the family.
inline constexpr int kKanbenGridRows = 20;
// Columns of the widest member (the sub-area table: the row number and ten data columns).
inline constexpr int kKanbenGridMaxCols = 11;

// The members of the family.
enum class KanbenGridMember {
    Storage,       // Gteigenryo: name, Si, Vci, Qcsi, rci (kind 4)
    Infiltration,  // Gteigenryos: name, Ai, fc, L (kind 5)
    SubArea,       // Gteigenryoff: zone, name, area, coefficient, three Q and N pairs (kind 3)
};

// What a column of a member holds.
enum class KanbenCell {
    RowNumber,  // column 0: "1".."20", written at load
    Name,       // KanbenFacilityName
    Zone,       // KanbenRowZone (Integer)
    Number,     // a Double column of the block
    Single,     // a Single column of the block (KanbenSubCoef)
    Shown,      // computed and shown by the screen, stored by no edit (rci of kind 4)
};

// One column of a member: what it holds, its mask ("" for the name, zone and row number: the zone
// shows with "0") and its width in twips.
struct KanbenGridColumn {
    KanbenCell cell = KanbenCell::RowNumber;
    const char* mask = "";
    int width = 0;
};

// A member of the family.
struct KanbenGridMemberTable {
    KanbenGridMember member = KanbenGridMember::Storage;
    int cols = 0;  // grid columns, column 0 included
    KanbenGridColumn columns[kKanbenGridMaxCols] = {};
    const char* defaultName = "";  // a blank name becomes this followed by the row number
};

// The member table of `member`.
const KanbenGridMemberTable& KanbenGridTable(KanbenGridMember member);

// Default names of the rows: "施設-7", "区域-3".
inline const std::string kKanbenFacilityNamePrefix = "施設-";
inline const std::string kKanbenSubAreaNamePrefix = "区域-";

// The row buttons of every member: captions and tool tips.
inline const std::string kKanbenClearCaption = "数値消去";    // Command10
inline const std::string kKanbenInsertCaption = "一行追加";   // Command8
inline const std::string kKanbenDeleteCaption = "一行削除";   // Command9
inline const std::string kKanbenClearTip = "データをすべて０にします。誤って必要なデータを消さないように！";
inline const std::string kKanbenInsertTip = "カーソルのある行の上に１行挿入される";
inline const std::string kKanbenDeleteTip = "カーソルのある行が削除される";

// The question of "数値消去" (Yes/No, default No).
inline const std::string kKanbenClearQuestion = "データをすべて０にします。よろしいですか？";

// What "一行追加" / "一行削除" did.
enum class KanbenRowEdit {
    Done,     // the table changed; the screen redisplayed (mode 1)
    Nothing,  // the current row lies below the counted rows, or nothing to delete
    Refused,  // "一行追加" with 20 rows: refused with a beep
};

class FacilityGrid {
public:
    // The screen's part of a full redisplay (mode 1) and of every commit, run after the rows were
    // counted and the counted rows shown: its totals, labels and computed columns (setCell).
    using Totals = std::function<void()>;

    // `m` and `prompt` must outlive the controller.
    FacilityGrid(Model& m, Prompt& prompt, KanbenGridMember member, Totals totals = {});

    const KanbenGridMemberTable& table() const { return *table_; }
    KanbenGridMember member() const { return table_->member; }
    Model& model() { return m_; }
    void setTotals(Totals totals) { totals_ = std::move(totals); }

    // ---- the texts of the grid ----
    int rows() const { return kKanbenGridRows; }
    int cols() const { return table_->cols; }
    // Text of grid cell (row 0..19, col 0..cols-1); "" outside.
    const std::string& cell(int row, int col) const;
    // Sets the text of a grid cell (the screen's computed columns); outside the grid: nothing.
    void setCell(int row, int col, const std::string& text);
    // Empties every cell of the grid, the row numbers too (the grid's clear-all at load).
    void clearCells();
    // Writes the row numbers "1".."20" into column 0.
    void writeRowNumbers();

    // ---- the table ----
    // Whether table row r (1..20) counts by the member's rule (kind 4: Si or Vci not 0; kind 5: Ai,
    // fc and L all not 0; kind 3 off-site: area, coefficient and zone not 0, on-site: area not 0
    // and one of the three Q not 0).
    bool rowCounted(int r) const;
    // Counts the rows again: KanbenFacilityRows = the last counted row, 0 when none. Returns it.
    int recount();
    // The stored value of table row r (1..20), column col, as the grid shows it (its mask; the name
    // as stored; "" for a column that the member does not store).
    std::string storedText(int r, int col) const;

    // The display procedure (Gdisp1, Gdisp3, Gdisp2): mode 1 shows the counted rows, empties the
    // data columns of the rows after them and runs the totals; any other mode (2 after a cut or a
    // paste) first counts the rows again, then shows the counted rows only.
    void display(int mode);

    // ---- the family's edits ----
    // A key or a mouse release on the grid: GridRow = row + 1.
    void touch(int row);
    // Commits an edit whose text the cell holds now: GridRow = row + 1, the value stored and the cell
    // re-shown by the member's rule, the rows counted, the totals; after Enter (`enter`), where the
    // current cell moves (none: it stays). A number as wide as its column's limit or wider
    // (kanbenranges.h, the limit a file's rows are held to) is refused with a beep and the row's
    // message: the cell keeps the text it showed, nothing else happens. A typed zone of kind 3 is rounded to the nearest Integer,
    // 0 becomes 2 off-site and every zone 1 on-site; one outside the 16-bit range is no zone (0).
    std::optional<std::pair<int, int>> commit(int row, int col, const std::string& text, bool enter);
    // The cell the Enter advance moves to from (row, col) once the edit there is stored; none: it
    // stays. Kinds 4 and 5: columns 1-3 to the next column, 4 to column 1 of the next row; kind 3 the
    // same with column 10 as the last advancing column, column 4 on a row of zone 2.
    std::optional<std::pair<int, int>> enterMove(int row, int col) const;
    // Cut: the cell, already blanked by the menu, resets its stored value (the name its default,
    // numbers 0, the zone of kind 3 to 2, or 1 on-site); a column not stored is only blanked.
    void cutCell(int row, int col);
    // Paste: the cell's text (already written) is stored without a check: the name as it is, numbers
    // as their leading numeric value, the zone to the nearest Integer (a value outside the 16-bit
    // range as no zone, 0), the coefficient as a Single.
    // A number as wide as its column's limit is not stored and its cell keeps its text; the first
    // such cell of the block is told once the block is done (afterBlockEdit).
    void pasteCell(int row, int col, const std::string& text);
    // After a cut or a paste: the display in mode 2, then the beep and message of the first wide
    // number the paste left out.
    void afterBlockEdit();
    // "一行追加" (insert) or "一行削除" (delete) at GridRow (0 taken as 1): see KanbenRowEdit. The
    // stored columns of the member move; the per-row results are recomputed by the totals.
    KanbenRowEdit insertDelete(bool insert, bool remove);
    // "数値消去": asks first (default No); on Yes the stored columns of rows 1..KanbenFacilityRows
    // are emptied, the rows counted again and the grid shown in mode 1 with its totals. The current
    // cell becomes (0, 1). Returns whether it cleared.
    bool clearValues();

    // Empties table row r (1..20) in every stored column (names "", numbers 0, zone 0).
    void emptyRow(int r);
    // Empties the rows after KanbenFacilityRows (the "次画面" of kinds 4 and 5).
    void emptyRowsAfterCount();

    // The cell the screen puts the cursor on next (a refresh takes it); none: it stays.
    std::optional<std::pair<int, int>> takeCursor();
    void setCursor(int row, int col) { cursor_ = std::make_pair(row, col); }

private:
    void store(int r, int col, const std::string& text, bool committed);
    void showRow(int r);
    void copyRow(int to, int from);
    bool onSite() const;

    Model& m_;
    Prompt& prompt_;
    std::optional<std::string> pasteRefusal_;  // the first wide number of the paste in hand
    const KanbenGridMemberTable* table_;
    Totals totals_;
    std::vector<std::vector<std::string>> cells_;
    std::optional<std::pair<int, int>> cursor_;
};

}  // namespace kelvo::gui
