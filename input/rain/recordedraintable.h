// The recorded-rain table without widgets, as the pond's recorded-rainfall screen (jiseki.h) and
// the river basin's (input/river/kadojiseki.h) both edit it: the start and end date and time, the
// input pitch in whole minutes and one rainfall depth per pitch in a table of up to 1000 rows, each
// row dated on the calendar from the start. RecordedRainTables names the model tables one screen
// edits at (CurStage, CurPond); RecordedRainTable holds the rules both screens share, and each
// screen derives from it with what is its own. RecordedRainWindow (recordedrainwindow.h) is the
// window part they share.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "gui/headless/screenstate.h"

namespace kelvo::gui {

// --- Texts ---------------------------------------------------------------------------------------
inline const std::string kJisekiStartDateBad = "開始年月日の入力が不適切です";
inline const std::string kJisekiEndDateBad = "完了年月日の入力が不適切です";
inline const std::string kJisekiEndDateEarly = "完了年月日は\r\n開始年月日より後の年月日を入力すること";
inline const std::string kJisekiStartTimeBad = "開始時分の入力が不適切です";
inline const std::string kJisekiEndTimeBad = "完了時分の入力が不適切です";
inline const std::string kJisekiEndTimeEarly = "完了時分は\r\n開始時分より後の時分を入力すること";
inline const std::string kJisekiBoundsBad = "実績日時の入力を正しく行って下さい";
inline const std::string kJisekiFixedPitch = "  10分固定";
inline const std::string kJisekiClearQuestion = "実績降雨量の表をすべて消去します\r\nよろしいですか";

// The note beside the table on the rows laid out after the end: head + "8～10" + tail.
inline const std::string kJisekiPastEndHead = "灰色の行 No.";
inline const std::string kJisekiPastEndTail =
    " は完了日時より後の行です（表は10行単位で並べています）。降雨量を入力すると、その行まで計算に入ります";
inline constexpr char kJisekiPastEndDash[] = "～";

inline constexpr int kJisekiRows = 1000;  // rows of the table (grid rows 1..1000)
// "一行追加" on a full table: the last value would fall off it.
inline const std::string kJisekiRowsFull = "実績降雨量は1000行までです\r\nこれ以上行を追加できません";

// The tables of one recorded rainfall, each read at (CurStage, CurPond).
struct RecordedRainTables {
    PondTable<std::string>& startDate;  // Text2
    PondTable<std::string>& endDate;    // Text3
    PondTable<std::string>& startTime;  // Text4
    PondTable<std::string>& endTime;    // Text5
    PondTable<float>& pitch;            // Text6, minutes
    PondSeries<std::string>& dates;     // table column 1
    PondSeries<std::string>& times;     // table column 2
    PondSeries<double>& rain;           // table column 3, mm
    PondTable<int16_t>& shown;          // rows the table shows
    PondTable<int16_t>& rows;           // rows the time calculation dates

    static RecordedRainTables Pond(Model& m);
    static RecordedRainTables River(Model& m);
};

// Where the screens' rules part.
struct RecordedRainRules {
    bool monthChecked;            // rows are dated only from dates whose month is 1..12
    bool equalEndRefused;         // an end at the start's very minute is refused
    bool marksChanged;            // the row commands mark the data changed
    std::string_view pitchMessage;
    double (*parseRain)(std::string_view);  // a typed rainfall depth
};

// The shared controller: each public method is one user event; messages and beeps go to the
// Prompt.
//   Text2 / Text3  start / end date, at most 10 characters
//   Text4 / Text5  start / end time, at most 5 characters
//   Text6          input pitch, "##0", whole minutes, 3 characters
//   fa             the table: column 1 date, 2 time, 3 rainfall R (mm) "###0.000"
class RecordedRainTable {
public:
    virtual ~RecordedRainTable() = default;

    Model& model() { return m_; }

    virtual void load() = 0;
    const ScreenState& state() const { return state_; }
    std::string caption() const { return m_.InputCaption; }
    std::string takeFocus() { return std::exchange(focus_, std::string()); }
    bool takeGridFill() { return std::exchange(fill_, false); }
    std::pair<int, int> currentCell() const { return cell_; }

    // --- the date and time fields (`end`: Text3 / Text5, else Text2 / Text4) ---
    // A change of the field's text, stored at once.
    void textChanged(const std::string& name, const std::string& text);
    // The text shown when the field takes the focus (right-aligned), and the focus itself.
    std::string focusText(const std::string& name) const;
    void focused(const std::string& name);
    // Enter: normalised and checked; the field to move to when the checks pass ("" stays).
    std::string dateEntered(bool end);
    std::string timeEntered(bool end);
    // Leaving: normalised, checked, then completed to yyyy.mm.dd / hh:mm.
    void dateLeft(bool end);
    void timeLeft(bool end);

    virtual FieldRows fields() = 0;
    // Whether the calculation takes the input pitch.
    virtual bool pitchAccepted() const = 0;

    virtual void timeCalc() = 0;  // "時刻の計算"
    void jkeisan();               // the rows dated from the start at the pitch on the calendar

    // --- the table ---
    std::string cellText(int row, int col) const;
    int shownRows() const;
    // The rows of the span from the start to the end at the input pitch (Int(span / pitch + 1.5)),
    // once the four bounds are whole and the pitch is above 0; 0 otherwise. "時刻の計算" lays the
    // rows out in tens, so the shown rows after these stand past the end (the calculation takes
    // the rows up to the last one with rain, these too when rain is entered there).
    int spanRows() const;
    // The note on the shown rows past the end (kJisekiPastEndHead + "8～10" + kJisekiPastEndTail);
    // "" when no shown row lies past the end or the span is not known.
    std::string pastEndNote() const;
    void touched(int row);
    // A typed cell (row 1..1000, col 1..3) stored; returns the text the cell shows.
    virtual std::string storeCell(int row, int col, const std::string& text) = 0;
    // Where Enter moves from cell (row, col): nullopt where it stays.
    static std::optional<std::pair<int, int>> enterMove(int row, int col);
    // The edit menu: a cell cleared by a cut, a pasted cell, and the count taken again once the
    // command is done.
    virtual void menuCleared(int row, int col) { storeCell(row, col, ""); }
    virtual void menuPasted(int row, int col, const std::string& text) { storeCell(row, col, text); }
    virtual void cellsChanged();

    virtual void addRow() = 0;  // "一行追加"
    virtual void deleteRow() = 0;  // "一行削除"
    void clearRows();           // "数値消去", after a Yes

protected:
    RecordedRainTable(Model& m, Prompt& prompt, RecordedRainTables tables, const RecordedRainRules& rules);

    int st() const { return m_.CurStage; }
    int p() const { return m_.CurPond; }
    std::string& bound(const std::string& name);
    const std::string& bound(const std::string& name) const;
    float& pitch() { return t_.pitch(st(), p()); }
    float pitch() const { return t_.pitch(st(), p()); }
    int16_t& shownCount() { return t_.shown(st(), p()); }

    // The screen made afresh with its tables grown to the whole table.
    void begin();
    void showFields();
    void refuse(const std::string& message, bool beep = true);
    bool stay(const std::string& message, const char* field);
    // The bounds as the rows are dated from: every field whole (and the month 1..12 where asked).
    bool boundsWhole() const;
    // Every field of the bounds at its full length.
    bool boundsSized() const;
    bool startBeforeEnd() const;
    // The checks of the bounds on the way out, in order: false (with the message and the focus on
    // the field) at the first that fails.
    bool boundsPass();
    // The last row with a date and a time (0: none).
    int lastDated() const;
    // The shown rows: the last dated row, where one is.
    void countDated();
    // The shown rows: the last row with rain, where one is.
    void countRained();
    // A typed cell parsed and stored; returns the text the cell shows.
    std::string storeTyped(int row, int col, const std::string& text);
    // A pasted cell stored without messages: a blank date or time empties it, a date is read
    // without its check, a time completed to hh:mm.
    void storePasted(int row, int col, const std::string& text);
    void emptyRow(int row);
    // Rows row..last-1 moved one down (the last falls off) and row emptied.
    void insertAt(int row, int last);
    // Rows row+1..n moved one up and row n emptied.
    void removeAt(int row, int n);
    // What Label10 says the pitch divides: Δt (through `deltaTMask`) and the flood arrival time t.
    std::string pitchHint(std::string_view deltaTMask) const;
    // The input pitch's row of the fields; `left` runs when the field is left.
    FieldRow pitchRow(std::function<void()> left);

    // The field Enter on the end time moves to.
    virtual std::string endTimeNext() = 0;
    // Whether a date or time is checked on leaving it.
    virtual bool checkedOnLeaving() const { return true; }
    // After the end time is left and completed.
    virtual void endTimeLeft() {}
    // The number of values of the span, where the screen keeps it.
    virtual void spanCounted(int values) = 0;

    Model& m_;
    Prompt& prompt_;
    RecordedRainTables t_;
    RecordedRainRules rules_;
    ScreenState state_;
    std::string focus_;
    bool fill_ = false;
    int gridRow_ = 1;
    std::pair<int, int> cell_{1, 1};

private:
    std::optional<std::string> dateRefusal(bool end) const;
    std::optional<std::string> timeRefusal(bool end) const;
    void moveRow(int to, int from);
};

}  // namespace kelvo::gui
