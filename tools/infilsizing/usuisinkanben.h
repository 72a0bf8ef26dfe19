// The infiltration-facility sizing screen (UsuiSinKanben) without widgets: the target field, the
// land-use grid of 20 rows (its texts, cell edits, Enter moves, cut and paste stores), the totals
// and the result line, the row commands, "数値消去", the data files (*.ukn) with the save frame, and
// the two ways out "ﾒﾆｭｰ" and "次画面" (with the report's preview).
//
// Every change of the tables or the target counts as a change (DataChanged 1): the save frame shows
// while it is 1, and "次画面", "ﾒﾆｭｰ" and "ﾌｧｲﾙを開く" ask first (Yes saves, a cancelled or failed
// save staying on the screen; No lets the changes go), then go on. An accepted target
// recalculates, so the verdict always compares with the target shown. A failed save is not a save;
// a refused file leaves the tables as they were.
//
// The result (the totals, I and the verdict) follows the tools' one rule (tools/common/toolresult.h):
// each stored change recalculates it and marks it; "ﾒﾆｭｰ" after a change checks the inputs as
// "次画面" does, and when they leave nothing to calculate says so and hands on no result. A visit
// leaves the tables and the result as they were: the remembered file is read only when the run
// holds no data of the tool yet.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"
#include "gui/headless/toolfile.h"
#include "printframe/reportjob.h"
#include "tools/common/toolresult.h"

namespace kelvo::gui {

inline const std::string kSizingCaption =
    "雨水浸透施設技術指針(案)調査･計画編による洪水追跡計算を行わない浸透施設規模の決定(大規模地域)";
inline const std::string kSizingClearQuestion = "データをすべて０にします｡よろしいですか";
// The question before leaving or opening with unsaved changes (the tools ask alike).
inline const std::string kSizingSaveQuestion = "データが変更されています｡ファイル保存しますか";
inline const std::string kSizingFileFilter = "ﾃﾞｰﾀﾌｧｲﾙ(*.ukn)|*.ukn|全てのﾌｧｲﾙ(*.*)|*.*";
inline const std::string kSizingExtension = "ukn";
inline const std::string kSizingOpenPattern = "*.ukn";
inline const std::string kSizingDefaultFile = "UsuiSinkanbn.ukn";
inline constexpr const char* kLastDirInfilSizing = "Wusuisinkanbn.dir";

// The grid: rows 0..3 headings, rows 4..23 the data rows 1..20; column 0 the row numbers,
// 1 the land use, 2..9 the inputs, 10 the row's design infiltration.
inline constexpr int kSizingHeadRows = 4;
inline constexpr int kSizingGridRows = 24;
inline constexpr int kSizingGridCols = 11;
inline constexpr int kSizingColLandUse = 1;
inline constexpr int kSizingColBasinCount = 5;  // 浸透ます (個)
inline constexpr int kSizingLastInputCol = 9;
inline constexpr int kSizingColRowQ = 10;
// The heading text of grid cell (row 0..3, column 0..10).
std::string SizingHeading(int row, int col);
// The mask of column 2..10 ("" for the others).
std::string SizingColumnMask(int col, const std::string& areaFormat);

// The control names.
inline constexpr const char* kSizingTargetField = "Text1";
inline constexpr const char* kSizingGrid = "fa";
inline constexpr const char* kSizingResultLabel = "Label4";
inline constexpr const char* kSizingFileLabel = "Label33";
inline constexpr const char* kSizingSaveFrame = "Frame1";
inline constexpr const char* kSizingOpenButton = "Command11";
inline constexpr const char* kSizingSaveButton = "Command13";
inline constexpr const char* kSizingNoSaveButton = "Command12";
inline constexpr const char* kSizingClearButton = "Command10";
inline constexpr const char* kSizingInsertButton = "Command8";
inline constexpr const char* kSizingDeleteButton = "Command9";
inline constexpr const char* kSizingMenuButton = "Command20";
inline constexpr const char* kSizingNextButton = "Command21";

class UsuiSinKanben {
public:
    // Shows the report of the print job it is given (job 11) over the screen (returns when it is
    // closed).
    using Preview = ReportPreview;

    // `m`, `prompt` and `files` must outlive the controller.
    UsuiSinKanben(Model& m, Prompt& prompt, FileChooser& files, Preview preview = {});

    Model& model() { return m_; }
    const Model& model() const { return m_; }
    const ScreenState& state() const { return *state_; }

    // The load: the save frame hidden, DataChanged 0, the remembered file read when the last-folder
    // file names a folder and a file and the run holds no data of the tool yet (no file opened or
    // saved, no row counted by a calculation), then the calculation.
    void load();

    // --- the target field Text1: refuses a value outside kSizingTargetAccepted; an accepted one recalculates and,
    // when it differs from the value before, counts as a change. Enter goes to the grid.
    FieldRows fields();

    // --- the grid (rows and columns as the grid counts them)
    std::string cellText(int row, int col) const;
    static bool editable(int row, int col) { return row >= kSizingHeadRows && col >= 1 && col <= kSizingLastInputCol; }
    // A committed edit of (row, col): the land use as typed, a number read as the program reads
    // numbers (0 for a text without one); column 10 stores nothing. Then the calculation. A count
    // that its column refuses (SizingCellRefusal: a count of basins that is not whole, a value
    // outside the column's range) is refused with its message and the cell keeps its value.
    void commitCell(int row, int col, const std::string& text);
    // Where Enter moves from (row, col): right in columns 1..8, to column 1 of the next row from
    // column 9 (not from the last row); nowhere from columns 0 and 10.
    static std::optional<std::pair<int, int>> enterStep(int row, int col);
    // The data row the row commands act on (the grid's current row − 3).
    void setCurrentRow(int gridRow) { currentRow_ = gridRow - (kSizingHeadRows - 1); }
    int currentRow() const { return currentRow_; }
    // Cut: the value behind (row, col) emptied. Paste: `text` stored as an edit stores it (a value
    // its column refuses is left out), without its own calculation. After either, editDone() calculates and counts the change.
    void clearCell(int row, int col);
    void storeCell(int row, int col, const std::string& text);
    void editDone();

    // --- the row commands and "数値消去"
    // "一行追加" / "一行削除" at the current row; false (and a beep for a full table) when refused.
    bool insertRow();
    bool deleteRow();
    // Asks first; Yes empties the 20 rows (the target stays). Whether it emptied.
    bool clearValues();

    // --- files and the save frame
    // "ﾌｧｲﾙを開く": with unsaved changes the question first. Whether a file was read.
    bool open();
    // "ファイル保存" in the save frame. Whether the file was written.
    bool save();
    // "保存なし": the changes let go, the save frame hidden.
    void noSave();
    // The save frame shows while changes are unsaved.
    bool saveFrameShown() const { return m_.DataChanged == kFlagOn; }
    const std::string& path() const { return file_.path(); }
    const std::string& fileName() const { return file_.fileName(); }

    // --- the result
    bool targetReached() const;
    std::string resultLine() const;
    bool calcDone() const { return calcDone_; }

    // --- the ways out: "ﾒﾆｭｰ" and "次画面" (the preview first when there is a result), after the
    // question about unsaved changes; nothing when they were to be saved and were not. "次画面"
    // without a result (SizingMissingInput) says what is missing and stays; "ﾒﾆｭｰ" after a change
    // says it too and leaves without a result.
    std::optional<Route> menu();
    std::optional<Route> next();

    // The calculation and the labels of the totals and the result.
    void calculate();
    // Where the grid's current cell is to move (after Enter in the target, after "数値消去"),
    // taken once by the form.
    std::optional<std::pair<int, int>> takeGridMove() { return std::exchange(gridMove_, std::nullopt); }

private:
    void changed()
    {
        m_.DataChanged = kFlagOn;
        rule_.edited();
    }
    // The checked calculation of a way out: false after telling what is missing.
    bool checkedCalculation();
    // The table cell behind grid column `col` (2..9; any other column the row value) of row k.
    double& valueAt(int k, int col);
    const double& valueAt(int k, int col) const;
    void showState();
    void readRemembered();
    // With unsaved changes, the question: Yes saves, No lets them go, Cancel stays with them.
    // Whether to go on.
    bool changesSettled();
    bool readFile(const std::string& path);

    Model& m_;
    Prompt& prompt_;
    ToolFile file_;
    Preview preview_;
    std::unique_ptr<ScreenState> state_;
    int currentRow_ = 1;
    bool edited_ = false;
    std::optional<std::pair<int, int>> gridMove_;
    bool calcDone_ = false;
    ToolResultRule rule_;
};

}  // namespace kelvo::gui
