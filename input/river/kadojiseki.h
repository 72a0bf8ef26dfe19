// The recorded rainfall of the river basin without widgets (Kadojiseki): the start and end date
// and time of the rain that fell on the river basin above the current pond's discharge point, its
// input pitch and one depth per pitch in a table of up to 1000 rows dated on the calendar from the
// start. RiverRecordedRain holds the rules; RiverRecordedRainForm (input/river/kadojisekiform.h) is
// the window, opened modally over the river-basin rainfall screen. Every value goes into the
// current pond's river tables as it is entered.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "gui/headless/screenstate.h"

namespace kelvo::gui {

inline const std::string kRiverJisekiScreen = "Kadojiseki";
inline const std::string kRiverJisekiTitle = "実績降雨の入力";
inline const std::string kRiverJisekiRowsFull = "実績降雨量は1000行までです\r\nこれ以上行を追加できません";

inline constexpr int kRiverJisekiRows = 1000;  // rows of the table (grid rows 1..1000)

// The controller: each method is one user event; messages and beeps go to the Prompt.
//   Text2 / Text3  start / end date (RiverRecRainStartDate / EndDate), at most 10 characters
//   Text4 / Text5  start / end time (RiverRecRainStartTime / EndTime), at most 5 characters
//   Text6          input pitch RiverJisekiPitch, "##0", whole minutes; 10 fixed with the Mie patterns
//   fa             the table: column 1 date, 2 time, 3 rainfall R (mm) "###0.000"
class RiverRecordedRain {
public:
    RiverRecordedRain(Model& m, Prompt& prompt);

    Model& model() { return m_; }

    void load();
    const ScreenState& state() const { return state_; }
    std::string caption() const { return m_.InputCaption; }
    std::string takeFocus() { return std::exchange(focus_, std::string()); }
    bool takeGridFill() { return std::exchange(fill_, false); }
    std::pair<int, int> currentCell() const { return cell_; }

    // --- the date and time fields (`end`: Text3 / Text5, else Text2 / Text4) ---
    void textChanged(const std::string& name, const std::string& text);  // stored at once
    std::string focusText(const std::string& name) const;                // right-aligned
    // Enter: normalised and checked; the field to move to when the checks pass ("" stays).
    std::string dateEntered(bool end);
    std::string timeEntered(bool end);
    // Leaving: normalised, checked, then completed to yyyy.mm.dd / hh:mm.
    void dateLeft(bool end);
    void timeLeft(bool end);

    FieldRows fields();  // Text6
    // Whether the pitch is one the calculation takes: Δt itself, or a whole multiple of both Δt
    // and the pond's flood arrival time t (always with the fixed pitch of the Mie patterns).
    bool pitchAccepted() const;

    void timeCalc();  // "時刻の計算"
    void jkeisan();   // the rows dated from the start at the pitch

    // --- the table ---
    std::string cellText(int row, int col) const;
    int shownRows() const;  // RiverRecRainCount, the rows the table shows
    void touched(int row);  // GridRow
    // A typed cell (row 1..1000, col 1..3) stored; returns the text the cell shows.
    std::string storeCell(int row, int col, const std::string& text);
    // Where Enter moves from cell (row, col): nullopt where it stays.
    static std::optional<std::pair<int, int>> enterMove(int row, int col);
    // The edit menu: a pasted cell stored (dates and times tidied as a commit tidies them, without
    // messages), a cut row cleared, and the count taken again once the command is done.
    void pasteCell(int row, int col, const std::string& text);
    void cutRow(int row);
    void cellsChanged();

    void addRow();     // "一行追加"
    void deleteRow();  // "一行削除"
    void clearRows();  // "数値消去"

    // "戻る": true when the checks pass and the window may close.
    bool back();
    // "Cancel": the window closes; every value is stored already.
    void cancel();

private:
    int st() const { return m_.CurStage; }
    int p() const { return m_.CurPond; }
    std::string& bound(const std::string& name);
    const std::string& bound(const std::string& name) const;
    bool boundsWellFormed() const;
    bool startBeforeEnd() const;
    void countDated();
    void showFields();
    void refuse(const std::string& message, bool beep = true);
    std::optional<std::string> dateRefusal(bool end) const;
    std::optional<std::string> timeRefusal(bool end) const;
    bool rowCommandAllowed() const;
    void emptyRow(int row);
    void moveRow(int to, int from);

    Model& m_;
    Prompt& prompt_;
    ScreenState state_;
    std::string focus_;
    bool fill_ = false;
    std::pair<int, int> cell_{1, 1};
};

}  // namespace kelvo::gui
