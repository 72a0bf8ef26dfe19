// The recorded-rain table's shared rules (see recordedraintable.h).
#include "input/rain/recordedraintable.h"

#include <algorithm>
#include <array>

#include "core/calc/recordedrows.h"
#include "core/files/dateentry.h"
#include "core/format/formatr.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"
#include "gui/headless/numericrule.h"

namespace kelvo::gui {

namespace {

constexpr std::string_view kMaskRain = "###0.000";
constexpr std::string_view kMaskPitch = "##0";
// Full lengths of yyyy.mm.dd, hh:mm and a three-digit pitch. They serve as the padding width of
// the shown text and as the length to which dates and times are completed.
constexpr int kDateChars = 10, kTimeChars = 5, kPitchChars = 3;

// Compares with the ASCII digits directly, so a byte of a multibyte character is simply no digit,
// whatever the locale or the sign of char.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// yyyy.mm.dd (with a month 1..12 where asked) and hh:mm, as the rows and the calculation read them.
bool WholeDate(const std::string& t, bool monthChecked)
{
    // The length is tested first, which keeps every fixed index below within the string.
    if (t.size() != 10 || t[4] != '.' || t[7] != '.') return false;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!IsDigit(t[static_cast<std::size_t>(i)])) return false;
    // For "2024.07.15" this gives 0 * 10 + 7 = 7. The day is not looked at here; a date that does
    // not exist is left to the span calculation, which has a BadDate status for it.
    const int month = (t[5] - '0') * 10 + (t[6] - '0');
    return !monthChecked || (month >= 1 && month <= 12);
}
bool WholeTime(const std::string& t)
{
    // Tests the form alone: five characters, digits around a colon at index 2. "9:30" is not whole
    // until CompleteTime() has made it "09:30".
    return t.size() == 5 && t[2] == ':' && IsDigit(t[0]) && IsDigit(t[1]) && IsDigit(t[3]) && IsDigit(t[4]);
}

// An empty string counts as blank too, since nothing other than a space is found in it.
bool Blank(const std::string& t) { return t.find_first_not_of(' ') == std::string::npos; }

// The separators of a date: the first "." at position 5, the second at 7 or 8 (1-based).
bool DateSeparators(const std::string& t)
{
    // Indexes count from 0, so position 5 is index 4. "2024.7.5" has its second point at 6 and
    // "2024.07.5" at 7; both pass, as one-digit months and days are filled up later. A missing
    // point yields npos and fails.
    const std::size_t first = t.find('.');
    if (first != 4) return false;
    const std::size_t second = t.find('.', first + 1);
    return second == 6 || second == 7;
}
bool TimeSeparator(const std::string& t)
{
    // Index 1 accepts "9:30", index 2 "09:30". No colon gives npos and is refused.
    const std::size_t colon = t.find(':');
    return colon == 1 || colon == 2;
}

// A date completed to yyyy.mm.dd: a "0" before a one-digit month and day, cut to 10 characters.
std::string CompleteDate(std::string t)
{
    // "2024.7.5" has points at 4 and 6, so a "0" goes in at 5 and gives "2024.07.5".
    if (t.size() != kDateChars) {
        const std::size_t first = t.find('.');
        if (first != std::string::npos && t.find('.', first + 1) == first + 2) t.insert(first + 1, "0");
        // Measured after the month is filled up: "2024.07.5" is now 9 long and becomes
        // "2024.07.05", while "2024.7.15" has already reached 10 and is left alone.
        if (t.size() == 9) t.insert(8, "0");
    }
    if (t.size() > kDateChars) t.resize(kDateChars);
    return t;
}
// A time completed to hh:mm: a "0" before a one-digit hour and minute, cut to 5 characters.
std::string CompleteTime(std::string t)
{
    // "9:5" first becomes "09:5"; being 4 long, it then takes a "0" at index 3 and ends as
    // "09:05". "9:30" is complete after the first step.
    if (t.size() != kTimeChars) {
        if (t.find(':') == 1) t.insert(0, "0");
        if (t.size() == 4) t.insert(3, "0");
    }
    if (t.size() > kTimeChars) t.resize(kTimeChars);
    return t;
}

// Guards writes by name: bound() hands out the end time for any name it does not know, so an
// unrelated field must be turned away before it gets there.
bool IsBoundField(const std::string& name) { return name == "Text2" || name == "Text3" || name == "Text4" || name == "Text5"; }

}  // namespace

// The members are filled by position, so this list and the one in River() must keep the same
// order. The rest of the class works through these tables and does not ask which screen it serves.
RecordedRainTables RecordedRainTables::Pond(Model& m)
{
    return {m.RecRainStartDate, m.RecRainEndDate, m.RecRainStartTime, m.RecRainEndTime, m.JisekiPitch,
            m.RecRainDates,     m.RecRainTimes,   m.RecRainValues,    m.RecRainEntryCount, m.RecRainRowCount};
}

RecordedRainTables RecordedRainTables::River(Model& m)
{
    return {m.RiverRecRainStartDate, m.RiverRecRainEndDate, m.RiverRecRainStartTime, m.RiverRecRainEndTime,
            m.RiverJisekiPitch,      m.RiverRecRainDates,   m.RiverRecRainTimes,     m.RiverRecRain,
            m.RiverRecRainCount,     m.RiverRecRainRows};
}

RecordedRainTable::RecordedRainTable(Model& m, Prompt& prompt, RecordedRainTables tables, const RecordedRainRules& rules)
    : m_(m), prompt_(prompt), t_(tables), rules_(rules)
{
}

// --- helpers -------------------------------------------------------------------------------------

std::string& RecordedRainTable::bound(const std::string& name)
{
    // Returns a reference into the table, so assigning to it stores the text. The end time is the
    // fallback for every name not tested above it.
    if (name == "Text2") return t_.startDate(st(), p());
    if (name == "Text3") return t_.endDate(st(), p());
    if (name == "Text4") return t_.startTime(st(), p());
    return t_.endTime(st(), p());
}
const std::string& RecordedRainTable::bound(const std::string& name) const
{
    // Reuses the lookup of the other overload; the const reference it returns keeps const callers
    // from writing.
    return const_cast<RecordedRainTable*>(this)->bound(name);
}

void RecordedRainTable::begin()
{
    // Call this before the other methods: it clears the screen state and makes room for
    // kJisekiRows rows, on which the later row loops and clamps rely.
    state_ = ScreenState();
    focus_.clear();
    gridRow_ = 1;
    // Dates and times go through one loop; rain has another element type and follows by itself.
    // Arrays that are already large enough are left as they are.
    for (auto* t : {&t_.dates, &t_.times})
        if (t->ubound(3) < kJisekiRows) t->growLast(kJisekiRows);
    if (t_.rain.ubound(3) < kJisekiRows) t_.rain.growLast(kJisekiRows);
}

bool RecordedRainTable::boundsWhole() const
{
    // The strict test, used before rows are calculated from the bounds. boundsSized() below
    // compares lengths alone.
    return WholeDate(bound("Text2"), rules_.monthChecked) && WholeDate(bound("Text3"), rules_.monthChecked) &&
           WholeTime(bound("Text4")) && WholeTime(bound("Text5"));
}

bool RecordedRainTable::boundsSized() const
{
    return bound("Text2").size() == kDateChars && bound("Text3").size() == kDateChars &&
           bound("Text4").size() == kTimeChars && bound("Text5").size() == kTimeChars;
}

bool RecordedRainTable::startBeforeEnd() const
{
    // A blank bound makes the answer false, so an unfinished entry never counts as a valid span.
    for (const char* n : {"Text2", "Text3", "Text4", "Text5"})
        if (Blank(bound(n))) return false;
    const std::string& sd = bound("Text2");
    const std::string& ed = bound("Text3");
    // Comparing as text gives the order in time because completed dates and times are zero-padded
    // and equally long: "2024.07.15" sorts before "2024.10.01". Times matter only when both dates
    // are the same.
    return sd < ed || (sd == ed && bound("Text4") < bound("Text5"));
}

void RecordedRainTable::refuse(const std::string& message, bool beep)
{
    if (beep) prompt_.beep();
    prompt_.message(message);
}

// Returns false in every case, so a check can report, name the field to go back to and fail in a
// single return statement.
bool RecordedRainTable::stay(const std::string& message, const char* field)
{
    refuse(message);
    focus_ = field;
    return false;
}

void RecordedRainTable::showFields()
{
    state_.setText("Text2", RightAlignText(bound("Text2"), kDateChars));
    state_.setText("Text3", RightAlignText(bound("Text3"), kDateChars));
    state_.setText("Text4", RightAlignText(bound("Text4"), kTimeChars));
    state_.setText("Text5", RightAlignText(bound("Text5"), kTimeChars));
    state_.setText("Text6", RightAlignText(FormatR(pitch(), kMaskPitch), kPitchChars));
}

int RecordedRainTable::lastDated() const { return LastDatedRow(t_.dates, t_.times, st(), p(), kJisekiRows); }

void RecordedRainTable::countDated()
{
    // With no dated row the result is 0 and the earlier count stays.
    if (const int last = lastDated()) shownCount() = static_cast<int16_t>(last);
}

void RecordedRainTable::countRained()
{
    // Searching from the bottom makes dry rows in between count: rain in rows 3 and 7 gives 7. If
    // no row has rain, the count is left unchanged.
    for (int k = kJisekiRows; k >= 1; --k) {
        if (t_.rain(st(), p(), k) != 0) {
            shownCount() = static_cast<int16_t>(k);
            return;
        }
    }
}

bool RecordedRainTable::boundsPass()
{
    // Stops at the first failure, so the user sees one message and focus_ names one field. The
    // form of each value is tested before it is compared.
    if (!DateSeparators(bound("Text2"))) return stay(kJisekiStartDateBad, "Text2");
    if (!DateSeparators(bound("Text3"))) return stay(kJisekiEndDateBad, "Text3");
    if (bound("Text2") > bound("Text3")) return stay(kJisekiEndDateEarly, "Text3");
    if (!TimeSeparator(bound("Text4"))) return stay(kJisekiStartTimeBad, "Text4");
    if (!TimeSeparator(bound("Text5"))) return stay(kJisekiEndTimeBad, "Text5");
    // Both separators have been accepted by now, so a refusal here can only mean that the end time
    // is too early.
    if (timeRefusal(true)) return stay(kJisekiEndTimeEarly, "Text5");
    return true;
}

// --- the date and time fields --------------------------------------------------------------------

void RecordedRainTable::textChanged(const std::string& name, const std::string& text)
{
    if (!IsBoundField(name)) return;
    // Stores the text as typed, unchecked, with each change; parsing and refusal wait for Enter or
    // for leaving the field.
    bound(name) = text;
    state_.setText(name, text);
}

std::string RecordedRainTable::focusText(const std::string& name) const
{
    const bool date = name == "Text2" || name == "Text3";
    return RightAlignText(bound(name), date ? kDateChars : kTimeChars);
}

void RecordedRainTable::focused(const std::string& name)
{
    if (IsBoundField(name)) state_.setText(name, focusText(name));
}

std::optional<std::string> RecordedRainTable::dateRefusal(bool end) const
{
    const std::string& t = bound(end ? "Text3" : "Text2");
    if (!DateSeparators(t)) return end ? kJisekiEndDateBad : kJisekiStartDateBad;
    // The same date is accepted for start and end; the times then decide.
    if (end && bound("Text2") > t) return kJisekiEndDateEarly;
    return std::nullopt;
}

std::optional<std::string> RecordedRainTable::timeRefusal(bool end) const
{
    const std::string& t = bound(end ? "Text5" : "Text4");
    if (!TimeSeparator(t)) return end ? kJisekiEndTimeBad : kJisekiStartTimeBad;
    // on one day the end comes after the start (or at it, where that is taken)
    const std::string& start = bound("Text4");
    // With 09:00 as both start and end, equalEndRefused makes this true and the end is refused;
    // without it the end is taken. The result has effect only for the end field and when both
    // dates are equal.
    const bool early = rules_.equalEndRefused ? !(start < t) : start > t;
    if (end && bound("Text2") == bound("Text3") && early) return kJisekiEndTimeEarly;
    return std::nullopt;
}

std::string RecordedRainTable::dateEntered(bool end)
{
    const char* name = end ? "Text3" : "Text2";
    // The parsed text is stored and shown before the check, so after a refusal the user sees what
    // was judged. An empty return means refused; otherwise it is the next field, in the order
    // start date, start time, end date, end time.
    bound(name) = DateParse(bound(name), 1, prompt_);
    state_.setText(name, bound(name));
    if (const auto r = dateRefusal(end)) {
        refuse(*r, end);  // the start date's message comes without a beep
        return {};
    }
    state_.setText(name, RightAlignText(bound(name), kDateChars));
    return end ? "Text5" : "Text4";
}

void RecordedRainTable::dateLeft(bool end)
{
    const char* name = end ? "Text3" : "Text2";
    if (Blank(bound(name))) return;  // nothing typed: nothing to check
    bound(name) = DateParse(bound(name), 1, prompt_);
    state_.setText(name, bound(name));
    // When checking on leaving is off, the text goes straight on to completion.
    if (checkedOnLeaving()) {
        if (const auto r = dateRefusal(end)) {
            refuse(*r, end);
            return;
        }
    }
    // Reached after the checks, so refused text stays as parsed instead of being padded or cut.
    bound(name) = CompleteDate(bound(name));
    state_.setText(name, RightAlignText(bound(name), kDateChars));
}

std::string RecordedRainTable::timeEntered(bool end)
{
    const char* name = end ? "Text5" : "Text4";
    bound(name) = TimeParse(bound(name));
    state_.setText(name, bound(name));
    if (const auto r = timeRefusal(end)) {
        refuse(*r);
        return {};
    }
    state_.setText(name, RightAlignText(bound(name), kTimeChars));
    // The start time leads to the end date. What follows the end time is decided by endTimeNext().
    return end ? endTimeNext() : "Text3";
}

void RecordedRainTable::timeLeft(bool end)
{
    const char* name = end ? "Text5" : "Text4";
    if (Blank(bound(name))) return;
    bound(name) = TimeParse(bound(name));
    state_.setText(name, bound(name));
    if (checkedOnLeaving()) {
        if (const auto r = timeRefusal(end)) {
            refuse(*r);
            return;
        }
    }
    bound(name) = CompleteTime(bound(name));
    state_.setText(name, RightAlignText(bound(name), kTimeChars));
    // Runs after the end time is completed and stored. A blank or refused time returns earlier and
    // does not reach it.
    if (end) endTimeLeft();
}

std::string RecordedRainTable::pitchHint(std::string_view deltaTMask) const
{
    return "計算時間ﾋﾟｯﾁ Δt=" + Trim(FormatR(m_.DeltaT, deltaTMask)) + "(分)､洪水到達時間t=" +
           Trim(FormatR(m_.ArrivalTime(st(), p()), kMaskPitch)) + "(分)で割切れる値";
}

FieldRow RecordedRainTable::pitchRow(std::function<void()> left)
{
    // A function instead of a fixed pair, so the place can be looked up at the time of use.
    auto here = [this] { return std::array{st(), p()}; };
    NumericRule rule{std::string(kMaskPitch)};
    rule.setTypingLimit(kPitchChars);
    // the pitch takes whole minutes: the rows stand whole minutes apart
    FieldCell cell = BindCell(t_.pitch, here);
    // Half-even rounding takes 2.5 to 2 and 3.5 to 4. The callbacks capture this, so the row must
    // not outlive the table.
    cell = std::move(cell).then([this] { pitch() = static_cast<float>(RoundHalfEven(pitch())); });
    return FieldRow("Text6", rule, std::move(cell))
        .onEnter([this] {
            // Enter stays on the pitch when it is refused. When accepted, it moves to the first
            // cell of the table and asks for a refill through fill_.
            if (!pitchAccepted()) {
                refuse(std::string(rules_.pitchMessage));
                return std::string();
            }
            cell_ = {1, 1};
            fill_ = true;
            return std::string("fa");
        })
        .onLeft([this, left = std::move(left)] {
            // The pitch is redrawn before the caller's callback runs. That callback must not be
            // empty, as calling an empty std::function throws.
            state_.setText("Text6", RightAlignText(FormatR(pitch(), kMaskPitch), kPitchChars));
            left();
        })
        .refocusOnRefusal(false);
}

// --- 時刻の計算 ----------------------------------------------------------------------------------

void RecordedRainTable::jkeisan()
{
    const int s = st(), q = p();
    // Incomplete bounds are no error here: the user may still be typing, so the method ends
    // without a message.
    if (!boundsWhole()) return;
    const float step = pitch();
    // The whole plan is worked out before anything is stored, from the row count as it was. All
    // early returns below therefore leave the table untouched.
    const RecordedRowPlan plan = PlanRecordedRows(bound("Text2"), bound("Text4"), bound("Text3"), bound("Text5"), step,
                                                  t_.rows(s, q), kJisekiRows);
    const RecordedSpan& span = plan.span;
    if (span.status == RecordedSpanStatus::TooLong || span.status == RecordedSpanStatus::BadDate) {
        // nothing is emptied: the rows typed so far stay
        refuse(RecordedSpanMessage(span));
        return;
    }
    // Any other failed plan ends silently.
    if (!plan.ok()) return;
    // A pitch of 0 keeps the stored row count, while the rows of the plan are still written below.
    if (step != 0) {
        t_.rows(s, q) = static_cast<int16_t>(plan.rows);
        spanCounted(plan.values);
    }
    WriteRecordedRows(plan, t_.dates, t_.times, t_.rain, s, q, kJisekiRows);
    // Must follow the writing, since it finds the last row by the dates and times just stored.
    countDated();
    fill_ = true;
}

// --- table ---------------------------------------------------------------------------------------

int RecordedRainTable::shownRows() const { return std::clamp<int>(t_.shown(st(), p()), 0, kJisekiRows); }

int RecordedRainTable::spanRows() const
{
    // Written as a negation so that a NaN pitch is turned away along with zero and negative ones.
    if (!boundsWhole() || !(pitch() > 0)) return 0;
    const RecordedSpan span =
        RecordedRainSpan(bound("Text2"), bound("Text4"), bound("Text3"), bound("Text5"), pitch(), kJisekiRows);
    return span.ok() ? std::clamp<int>(span.values, 0, kJisekiRows) : 0;
}

std::string RecordedRainTable::pastEndNote() const
{
    const int span = spanRows();
    const int shown = shownRows();
    // A span of 0 means it could not be determined, so there is nothing to compare with. With a
    // span of 24 and 30 rows shown, the note names rows 25 to 30.
    if (span == 0 || shown <= span) return {};
    return kJisekiPastEndHead + std::to_string(span + 1) + kJisekiPastEndDash + std::to_string(shown) +
           kJisekiPastEndTail;
}

std::string RecordedRainTable::cellText(int row, int col) const
{
    if (col == 1) return t_.dates(st(), p(), row);
    if (col == 2) return t_.times(st(), p(), row);
    return FormatR(t_.rain(st(), p(), row), kMaskRain);
}

void RecordedRainTable::touched(int row)
{
    // Rows count from 1. The clamped value is kept here and copied to the model, so the two agree.
    gridRow_ = std::clamp(row, 1, kJisekiRows);
    m_.GridRow = static_cast<int16_t>(gridRow_);
}

std::string RecordedRainTable::storeTyped(int row, int col, const std::string& text)
{
    // Returns the text as stored, not as typed, so the cell can show the parsed form. An unknown
    // column stores nothing and gives an empty string.
    if (col == 1) return t_.dates(st(), p(), row) = DateParse(text, 1, prompt_);
    if (col == 2) return t_.times(st(), p(), row) = TimeParse(text);
    if (col != 3) return {};
    t_.rain(st(), p(), row) = rules_.parseRain(text);
    return FormatR(t_.rain(st(), p(), row), kMaskRain);
}

std::optional<std::pair<int, int>> RecordedRainTable::enterMove(int row, int col)
{
    if (col == 1 || col == 2) return std::pair{row, col + 1};
    // From row 5, Enter goes date, time, rain and then to the rain of row 6, so a column of rain
    // can be typed downwards. The last row has no next cell.
    if (col == 3 && row < kJisekiRows) return std::pair{row + 1, 3};
    return std::nullopt;
}

void RecordedRainTable::cellsChanged()
{
    countDated();
    fill_ = true;
}

// --- row commands --------------------------------------------------------------------------------

void RecordedRainTable::storePasted(int row, int col, const std::string& text)
{
    // A blank cell empties the date or time without parsing. Nothing is counted or redrawn here;
    // cellsChanged() does that for the table as a whole.
    if (col == 1) t_.dates(st(), p(), row) = Blank(text) ? std::string() : DateParse(text, 0, prompt_);
    else if (col == 2) t_.times(st(), p(), row) = Blank(text) ? std::string() : CompleteTime(TimeParse(text));
    else if (col == 3) t_.rain(st(), p(), row) = rules_.parseRain(text);
}

void RecordedRainTable::emptyRow(int row)
{
    t_.dates(st(), p(), row).clear();
    t_.times(st(), p(), row).clear();
    t_.rain(st(), p(), row) = 0;
}

void RecordedRainTable::moveRow(int to, int from)
{
    // Copies and leaves the source row filled, so insertAt() and removeAt() each finish by
    // emptying the row left over.
    t_.dates(st(), p(), to) = t_.dates(st(), p(), from);
    t_.times(st(), p(), to) = t_.times(st(), p(), from);
    t_.rain(st(), p(), to) = t_.rain(st(), p(), from);
}

void RecordedRainTable::insertAt(int row, int last)
{
    // Goes from the bottom up so no row is overwritten before it has moved. insertAt(3, 6) copies
    // 5 to 6, 4 to 5 and 3 to 4, then empties 3; what row 6 held is lost.
    for (int r = last; r > row; --r) moveRow(r, r - 1);
    emptyRow(row);
}

void RecordedRainTable::removeAt(int row, int n)
{
    // Goes from the top down for the same reason: removeAt(3, 6) pulls rows 4 to 6 up by one and
    // empties row 6.
    for (int r = row; r < n; ++r) moveRow(r, r + 1);
    emptyRow(n);
}

void RecordedRainTable::clearRows()
{
    if (!prompt_.askYesNo(kJisekiClearQuestion)) return;
    // Empties as many rows as the stored row count says, limited to the table. The counts, the
    // bounds and the pitch keep their values.
    const int rows = std::clamp<int>(t_.rows(st(), p()), 0, kJisekiRows);
    for (int r = 1; r <= rows; ++r) emptyRow(r);
    if (rules_.marksChanged) m_.DataChanged = 1;
    cell_ = {1, 1};
    focus_ = "fa";
    fill_ = true;
}

}  // namespace kelvo::gui
