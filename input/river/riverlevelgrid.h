// The entered river water-level series of the river conditions screen (frame "池の計算時刻ごとの
// 河川水位") without its widgets: the level grid fb (one row a level at the series' pitch, the
// first at time 0), its pitch field, the row commands, the erase and the river water-level file.
// Everything acts on the current pond (CurStage, CurPond). The screen's controller
// (input/river/kadojoken.h) owns one and the form shows it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "gui/headless/gridcellrule.h"

namespace kelvo::gui {

// Texts of the frame.
inline const std::string kRiverLevelClearQuestion = "河川水位の表をすべて消去します\r\nよろしいですか";
inline const std::string kRiverLevelPitchTooFine =
    "入力時間ピッチが小さすぎます\r\n河川水位の表は100000行までです";
inline const std::string kRiverLevelTableFull = "表の最後の行まで水位があるため､一行追加できません";
inline const std::string kRiverLevelWriteFailed = "ファイルの登録ができません";
inline const std::string kRiverLevelFileFilter = "ﾃﾞｰﾀﾌｧｲﾙ(*.dat)|*.dat|全てのﾌｧｲﾙ(*.*)|*.*";
inline const std::string kRiverLevelMask = " ###0.000000";  // the level column, 12 characters
// A level as the column shows it: kRiverLevelMask's digits right-aligned in its 12 characters (a
// negative level keeps its sign beside its digits).
std::string RiverLevelCellText(double level);
inline const std::string kRiverLevelTimeMask = "  #,##0";    // the time column

class RiverLevelGrid {
public:
    RiverLevelGrid(Model& m, Prompt& prompt, FileChooser& files);

    // The grid built as "手入力" builds it: a pitch of 0 becomes DeltaT; the rows follow the
    // pitch (RiverLevelRows of input/river/kadojokengrid.h, kept in RunValues::RiverLevelGridRows;
    // a pitch needing more rows than the series may hold keeps the rows as they were; never fewer
    // rows than the count, so every level has its row); RiverLevels
    // is enlarged to the rows, keeping its values; a count of 0 becomes the last row whose level
    // is not 0. The form then rewrites the whole grid (takeBuild).
    void build();

    // --- what the grid shows
    int rows() const;                     // data rows N (grid rows 1..N under the heading row)
    std::string timeText(int row) const;  // column 1: (row − 1) × pitch, kRiverLevelTimeMask
    std::string levelText(int row) const; // column 2 as it shows now (see takeFill)
    // Whether the grid must be built again (rows and time column changed) since the last call.
    bool takeBuild();
    // Whether the level column must be rewritten from levelText since the last call.
    bool takeFill();
    // The cell the grid's current cell moves to after a command (row, col), from 0.
    std::pair<int, int> currentCell() const;

    // --- the pitch field Text26
    std::string pitchText() const;       // the pitch, general number text right-aligned in 8
    std::string pitchFocusText() const;  // the same without its blanks (on focus)
    // Leaving the field: the text's leading number; below 0.1 it becomes DeltaT; a pitch needing
    // more than kRiverLevelMaxCount rows is refused with kRiverLevelPitchTooFine and the former
    // pitch kept. Then the grid is built again (the levels keep their rows).
    void pitchLeft(const std::string& text);

    // --- cells of the level column (grid rows 1..N, column 2)
    // A touch (key or mouse) of a row of the grid: the row the row commands act on.
    void touched(int row);
    // The rule a typed or pasted level goes through (kRiverLevelRange).
    GridCellRule rule(int row) const;
    // Commits a level typed into row `row`: stored, recounted; returns the text the cell shows.
    std::string storeCell(int row, const std::string& text);
    // Where Enter moves from row `row`: the next row; nothing on the last row.
    std::optional<int> enterMove(int row) const;
    // The edit menu: a cut clears the level of `row`, a paste stores `text` as a commit does;
    // after either, cellsChanged recounts and rebuilds.
    void clearCell(int row);
    void pasteCell(int row, const std::string& text);
    void cellsChanged();

    // --- the commands
    void erase();      // "数値消去": asks kRiverLevelClearQuestion first (No keeps everything)
    void insertRow();  // "一行追加" at the touched row (row 1 when none was touched)
    void deleteRow();  // "一行削除" at the touched row
    void readFile();   // "ファイル入力"
    void writeFile();  // "出力"
    std::string fileName() const;  // Label12: the file part of the last file chosen for reading

    // The count after the rule of a commit and of "次画面": the last row 1..N whose level is not
    // 0; the count is kept when every level is 0.
    void recount();

private:
    int st() const { return m_.CurStage; }
    int p() const { return m_.CurPond; }
    // The count as a whole number of levels (0..kRiverLevelMaxCount) and its store.
    int count() const;
    void setCount(int n);
    // Level k of the series (0 where the store holds none), and its store (the store grown to k).
    double level(int k) const;
    void setLevel(int k, double value);
    // Levels k + 1 .. the end of the store become 0.
    void zeroAfter(int k);
    // The level column shown again from the series: rows up to the count, later rows empty.
    void redraw();
    // The open and save dialogs: the default file under DataFolder, in its own spelling.
    FileDialogRequest dialog(const std::string& title) const;

    Model& m_;
    Prompt& prompt_;
    FileChooser& files_;
    int picked_ = 0;  // row last touched in this showing; 0: none
    bool build_ = false;
    bool fill_ = false;
    int shownUpTo_ = 0;    // rows 1..shownUpTo_ of the level column show their level, later rows are empty
    std::pair<int, int> cell_{1, 2};
    std::string fileName_;
};

}  // namespace kelvo::gui
