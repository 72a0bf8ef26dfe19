// The rules of the probability-rainfall input screen's two record grids that need no widgets: the
// date texts of the annual maxima (tidying into the normal form, next year's date), the commits of
// the durations grid and of the dates and rainfall grid, and the date commands "年月日　自動作成",
// "年月日全削除" and "年月日整理", all on the tool's record RitTool. Texts are UTF-8.
//
// Normal forms of a date: Japanese era notation (RitCalendar 1) Eyy.mm.dd with the era letter E
// M 明治, T 大正, S 昭和, H 平成 or R 令和; Western notation (RitCalendar 2) yyyy.mm.dd.
// Era years accepted when typed: M 1..45, T 1..15, S 1..63, H 1..31, R 1..64. The day is checked
// against 1..31 only, not against its month.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvo {
struct RitTool;
class Prompt;
}  // namespace kelvo

namespace kelvo::gui {

inline constexpr int16_t kRitCalendarEra = 1;
inline constexpr int16_t kRitCalendarWestern = 2;

// The message of a date that cannot be tidied while it is committed.
inline const std::string kRitDateErrorMessage = "年月日を正確に入力して下さい";
// "年月日　自動作成" with an empty first date (two lines, no beep).
inline const std::string kRitFirstDateMessage = "最初の年月日を\r\n入力して下さい";

// ---- date texts

// NMDseiri on a text: `text` tidied into the normal form of `calendar` (1 era, 2 Western), or
// nullopt when it cannot be (the caller keeps the text as it was). Blanks and characters foreign to
// a date are dropped ("H 2. 3. 4" → "H02.03.04", "s1.5.5" → "S01.05.05", "1990.5.5" →
// "1990.05.05", "90.5.5" → "0090.05.05"); a text without "." is an error. A text with one "." is
// a month and day: with a `previous` date text holding a "." they take the year part of it ("5.15"
// over "S45.07.12" → "S45.05.15"); with none the text is kept as it stands, without error.
std::optional<std::string> TidyRitDate(std::string_view text, int16_t calendar, std::string_view previous = {});

// NMDnext on a text: the date one year after `text` in the normal form of `calendar`, or nullopt
// when `text` is not in that form. An era's year that is also the first year of the next era moves
// into it: M44 → T01, T14 → S01, S63 → H01, H30 → R01; a year already in the last year of its era
// moves on to the next era's second year (M45 → T02, H31 → R02). Western years stay four digits
// (9999 has no next year).
std::optional<std::string> NextRitDate(std::string_view text, int16_t calendar);

// ---- on the record: duration d 1..RitDurationCount, year y 1..RitYearCount

// NMDseiri: tidies RitDates(d, y) with `previous` as the cell's earlier text; true when it is now in
// the normal form (or a month and day without a previous date), false when it could not be tidied
// (RitDates(d, y) unchanged). Years outside 1..200 or durations outside 1..30 are left alone (false).
bool NMDseiri(RitTool& t, int d, int y, std::string_view previous = {});
// NMDsub: the report of a failed tidying: mode 1 sets `dateErrorFlag` to 1, beeps and shows
// kRitDateErrorMessage; mode 2 does nothing.
void NMDsub(int mode, int16_t& dateErrorFlag, Prompt& prompt);
// NMDnext: RitDates(d, y + 1) := the date after RitDates(d, y); whether it wrote (false when the date
// is not in the normal form or y + 1 lies outside the table).
bool NMDnext(RitTool& t, int d, int y);

// "年月日　自動作成" on duration d: when the date of year 1 is not empty, NMDnext for y = 1 ..
// RitYearCount - 1 in turn (existing dates overwritten; a date not in the normal form leaves the
// next one as it is and the chain goes on from that one's own text); true. With an empty first date
// nothing changes and the result is false: the screen shows kRitFirstDateMessage.
bool RitAutoDates(RitTool& t, int d);
// "年月日全削除" on duration d: the dates of years 1..RitYearCount become empty.
void RitClearDates(RitTool& t, int d);
// "年月日整理": every date of every duration and year tidied silently; a date that cannot be tidied
// stays, and so does one that is a month and day only (there is no earlier cell text to take the
// year from). Empty dates stay empty.
void RitTidyAllDates(RitTool& t);

// ---- commits of the grids' floating edit boxes

// A grid cell: row (1-based data row) and column (1 or 2).
struct RitGridCell {
    int row = 1, col = 1;
    bool operator==(const RitGridCell&) const = default;
};

// Commit of the durations grid's row r with the box's `text`.
struct RitDurationCommit {
    bool refused = false;                // the text is no duration (outside -32768..32767): nothing stored
    int curDuration = 0;                 // the current duration afterwards (RitCurDuration)
    std::optional<RitGridCell> next;     // where Enter moves the current cell; none without Enter
};
// RitDurations(r) := the text's number rounded half to even; the current duration becomes r; with
// `enter` the current cell moves down, and from the last row back to (1, 1) with duration 1.
RitDurationCommit CommitRitDuration(RitTool& t, int r, std::string_view text, bool enter);

// Commit of the dates and rainfall grid's cell (y, col) of duration d with the box's `text`.
struct RitRecordCommit {
    bool dateError = false;              // column 1: the date could not be tidied (the former date kept)
    bool derivedNext = false;            // NMDnext filled the next year's empty date
    std::optional<RitGridCell> next;     // where Enter moves the current cell; none: it stays
};
// Column 1: RitDates(d, y) := the text without its leading and trailing blanks (the cell's
// padding an editor opened by a double click holds), then tidied with the cell's former date as the previous
// text; a text that cannot be tidied is refused and the former date stays; an empty cell left
// empty is no date to tidy and no error; column 2: RitRain(d, y) := the text's number. With `enter` and no date error: from column 1
// to (y, 2); from column 2 down the rainfall column to (y + 1, 2) below the last year, deriving that
// year's date when it is empty; on the last year the cell stays.
RitRecordCommit CommitRitRecord(RitTool& t, int d, int y, int col, std::string_view text, bool enter);

// Releasing the mouse over the dates grid at (row, col): on column 1 of row 2 or below with an empty
// date, that date is derived from the row above; whether it was.
bool DeriveRitDateOnClick(RitTool& t, int d, int row, int col);

// The current duration after "back" (Command1) and "forward" (Command2) among `count` durations,
// wrapping at either end.
int RitPrevDuration(int cur, int count);
int RitNextDuration(int cur, int count);

}  // namespace kelvo::gui
