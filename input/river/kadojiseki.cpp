// The recorded rainfall of the river basin: its rules (see kadojiseki.h).
#include "input/river/kadojiseki.h"

#include <algorithm>
#include <array>

#include "core/calc/recordedrows.h"
#include "core/files/dateentry.h"
#include "core/files/pitch.h"
#include "core/format/formatr.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"
#include "gui/headless/numericrule.h"
#include "input/rain/jiseki.h"

namespace kelvo::gui {

namespace {

constexpr std::string_view kMaskRain = "###0.000";
constexpr std::string_view kMaskPitch = "##0";
constexpr int kDateChars = 10, kTimeChars = 5, kPitchChars = 3;
constexpr float kFixedPitch = 10;  // min: the pitch of the Mie rainfall patterns

const std::string kPitchMessage = "入力時間ピッチは\r\n計算時間ピッチ(Δt)かつ洪水到達時間(t)で\r\n割切れる値を入力のこと";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// yyyy.mm.dd with a month 1..12 and hh:mm, as the rows and the calculation read them.
bool WellFormedDate(const std::string& t)
{
    if (t.size() != 10 || t[4] != '.' || t[7] != '.') return false;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!IsDigit(t[static_cast<std::size_t>(i)])) return false;
    const int month = (t[5] - '0') * 10 + (t[6] - '0');
    return month >= 1 && month <= 12;
}
bool WellFormedTime(const std::string& t)
{
    return t.size() == 5 && t[2] == ':' && IsDigit(t[0]) && IsDigit(t[1]) && IsDigit(t[3]) && IsDigit(t[4]);
}

bool Blank(const std::string& t) { return t.find_first_not_of(' ') == std::string::npos; }

// The separators of a date: the first "." at position 5, the second at 7 or 8 (1-based).
bool DateSeparators(const std::string& t)
{
    const std::size_t first = t.find('.');
    if (first != 4) return false;
    const std::size_t second = t.find('.', first + 1);
    return second == 6 || second == 7;
}
bool TimeSeparator(const std::string& t)
{
    const std::size_t colon = t.find(':');
    return colon == 1 || colon == 2;
}

// A date completed to yyyy.mm.dd: a "0" before a one-digit month and day, cut to 10 characters.
std::string CompleteDate(std::string t)
{
    if (t.size() != kDateChars) {
        const std::size_t first = t.find('.');
        if (first != std::string::npos && t.find('.', first + 1) == first + 2) t.insert(first + 1, "0");
        if (t.size() == 9) t.insert(8, "0");
    }
    if (t.size() > kDateChars) t.resize(kDateChars);
    return t;
}
// A time completed to hh:mm: a "0" before a one-digit hour and minute, cut to 5 characters.
std::string CompleteTime(std::string t)
{
    if (t.size() != kTimeChars) {
        if (t.find(':') == 1) t.insert(0, "0");
        if (t.size() == 4) t.insert(3, "0");
    }
    if (t.size() > kTimeChars) t.resize(kTimeChars);
    return t;
}

// A number through its mask, without the blanks in front.
std::string Trimmed(float v, std::string_view mask)
{
    const std::string t = FormatR(v, mask);
    return t.substr(std::min(t.find_first_not_of(' '), t.size()));
}

}  // namespace

RiverRecordedRain::RiverRecordedRain(Model& m, Prompt& prompt) : m_(m), prompt_(prompt) {}

// --- helpers -------------------------------------------------------------------------------------

std::string& RiverRecordedRain::bound(const std::string& name)
{
    if (name == "Text2") return m_.RiverRecRainStartDate(st(), p());
    if (name == "Text3") return m_.RiverRecRainEndDate(st(), p());
    if (name == "Text4") return m_.RiverRecRainStartTime(st(), p());
    return m_.RiverRecRainEndTime(st(), p());
}
const std::string& RiverRecordedRain::bound(const std::string& name) const
{
    return const_cast<RiverRecordedRain*>(this)->bound(name);
}

bool RiverRecordedRain::boundsWellFormed() const
{
    return WellFormedDate(bound("Text2")) && WellFormedDate(bound("Text3")) && WellFormedTime(bound("Text4")) &&
           WellFormedTime(bound("Text5"));
}

bool RiverRecordedRain::startBeforeEnd() const
{
    for (const char* n : {"Text2", "Text3", "Text4", "Text5"})
        if (Blank(bound(n))) return false;
    const std::string& sd = bound("Text2");
    const std::string& ed = bound("Text3");
    return sd < ed || (sd == ed && bound("Text4") < bound("Text5"));
}

bool RiverRecordedRain::pitchAccepted() const
{
    if (m_.MieRainPattern == kMiePatternUsed) return true;
    const float pitch = m_.RiverJisekiPitch(st(), p());
    const float dt = m_.DeltaT;
    if (!(pitch >= dt) || pitch <= 0) return false;
    if (pitch == dt) return true;
    return IsNotMultiple(pitch, dt) == 0 && IsNotMultiple(pitch, m_.ArrivalTime(st(), p())) == 0;
}

void RiverRecordedRain::refuse(const std::string& message, bool beep)
{
    if (beep) prompt_.beep();
    prompt_.message(message);
}

void RiverRecordedRain::showFields()
{
    state_.setText("Text2", RightAlignText(bound("Text2"), kDateChars));
    state_.setText("Text3", RightAlignText(bound("Text3"), kDateChars));
    state_.setText("Text4", RightAlignText(bound("Text4"), kTimeChars));
    state_.setText("Text5", RightAlignText(bound("Text5"), kTimeChars));
    state_.setText("Text6", RightAlignText(FormatR(m_.RiverJisekiPitch(st(), p()), kMaskPitch), kPitchChars));
}

void RiverRecordedRain::countDated()
{
    if (const int last = LastDatedRow(m_.RiverRecRainDates, m_.RiverRecRainTimes, st(), p(), kRiverJisekiRows))
        m_.RiverRecRainCount(st(), p()) = static_cast<int16_t>(last);
}

// --- load ----------------------------------------------------------------------------------------

void RiverRecordedRain::load()
{
    const int s = st(), q = p();
    state_ = ScreenState();
    focus_.clear();
    for (auto* t : {&m_.RiverRecRainDates, &m_.RiverRecRainTimes})
        if (t->ubound(3) < kRiverJisekiRows) t->growLast(kRiverJisekiRows);
    if (m_.RiverRecRain.ubound(3) < kRiverJisekiRows) m_.RiverRecRain.growLast(kRiverJisekiRows);
    if (m_.RiverArrivalTime(s, q) == 0) m_.RiverArrivalTime(s, q) = m_.DeltaT;
    if (m_.RiverJisekiPitch(s, q) == 0) m_.RiverJisekiPitch(s, q) = m_.RiverArrivalTime(s, q);
    if (m_.MieRainPattern == kMiePatternUsed) {
        m_.RiverJisekiPitch(s, q) = kFixedPitch;
        state_.setText("Label10", kJisekiFixedPitch);
        state_.enable("Text6", false);
    } else {
        state_.setText("Label10", "計算時間ﾋﾟｯﾁ Δt=" + Trimmed(m_.DeltaT, "##0.0") + "(分)､洪水到達時間t=" +
                                      Trimmed(m_.ArrivalTime(s, q), "##0") + "(分)で割切れる値");
        state_.enable("Text6");
    }
    showFields();
    m_.DataChanged = 1;
    if (startBeforeEnd()) jkeisan();
    m_.DataChanged = 0;
    fill_ = true;
    cell_ = {1, 1};
    m_.GridRow = 1;
}

// --- the date and time fields --------------------------------------------------------------------

void RiverRecordedRain::textChanged(const std::string& name, const std::string& text)
{
    if (name == "Text2" || name == "Text3" || name == "Text4" || name == "Text5") bound(name) = text;
}

std::string RiverRecordedRain::focusText(const std::string& name) const
{
    const bool date = name == "Text2" || name == "Text3";
    return RightAlignText(bound(name), date ? kDateChars : kTimeChars);
}

std::optional<std::string> RiverRecordedRain::dateRefusal(bool end) const
{
    const std::string& t = bound(end ? "Text3" : "Text2");
    if (!DateSeparators(t)) return end ? kJisekiEndDateBad : kJisekiStartDateBad;
    if (end && bound("Text2") > t) return kJisekiEndDateEarly;
    return std::nullopt;
}

std::optional<std::string> RiverRecordedRain::timeRefusal(bool end) const
{
    const std::string& t = bound(end ? "Text5" : "Text4");
    if (!TimeSeparator(t)) return end ? kJisekiEndTimeBad : kJisekiStartTimeBad;
    // on one day the end must come after the start
    if (end && bound("Text2") == bound("Text3") && !(bound("Text4") < t)) return kJisekiEndTimeEarly;
    return std::nullopt;
}

std::string RiverRecordedRain::dateEntered(bool end)
{
    const char* name = end ? "Text3" : "Text2";
    bound(name) = DateParse(bound(name), 1, prompt_);
    state_.setText(name, bound(name));
    if (const auto r = dateRefusal(end)) {
        refuse(*r, end);  // the start date's message comes without a beep
        return {};
    }
    state_.setText(name, RightAlignText(bound(name), kDateChars));
    return end ? "Text5" : "Text4";
}

void RiverRecordedRain::dateLeft(bool end)
{
    const char* name = end ? "Text3" : "Text2";
    if (Blank(bound(name))) return;  // nothing typed: nothing to check
    bound(name) = DateParse(bound(name), 1, prompt_);
    state_.setText(name, bound(name));
    if (const auto r = dateRefusal(end)) {
        refuse(*r, end);
        return;
    }
    bound(name) = CompleteDate(bound(name));
    state_.setText(name, RightAlignText(bound(name), kDateChars));
}

std::string RiverRecordedRain::timeEntered(bool end)
{
    const char* name = end ? "Text5" : "Text4";
    bound(name) = TimeParse(bound(name));
    state_.setText(name, bound(name));
    if (const auto r = timeRefusal(end)) {
        refuse(*r);
        return {};
    }
    state_.setText(name, RightAlignText(bound(name), kTimeChars));
    if (!end) return "Text3";
    return m_.MieRainPattern == kMiePatternUsed ? "fa" : "Text6";
}

void RiverRecordedRain::timeLeft(bool end)
{
    const char* name = end ? "Text5" : "Text4";
    if (Blank(bound(name))) return;
    bound(name) = TimeParse(bound(name));
    state_.setText(name, bound(name));
    if (const auto r = timeRefusal(end)) {
        refuse(*r);
        return;
    }
    bound(name) = CompleteTime(bound(name));
    state_.setText(name, RightAlignText(bound(name), kTimeChars));
}

FieldRows RiverRecordedRain::fields()
{
    auto here = [this] { return std::array{st(), p()}; };
    NumericRule rule{std::string(kMaskPitch)};
    rule.setTypingLimit(kPitchChars);
    FieldRows rows;
    // the pitch takes whole minutes: the rows stand whole minutes apart
    FieldCell cell = BindCell(m_.RiverJisekiPitch, here);
    cell = std::move(cell).then([this] {
        float& pitch = m_.RiverJisekiPitch(st(), p());
        pitch = static_cast<float>(RoundHalfEven(pitch));
    });
    rows.push_back(FieldRow("Text6", rule, std::move(cell))
                       .onEnter([this] {
                           if (!pitchAccepted()) {
                               refuse(kPitchMessage);
                               return std::string();
                           }
                           cell_ = {1, 1};
                           fill_ = true;
                           return std::string("fa");
                       })
                       .onLeft([this] {
                           state_.setText("Text6", RightAlignText(FormatR(m_.RiverJisekiPitch(st(), p()), kMaskPitch),
                                                                  kPitchChars));
                           timeCalc();
                       })
                       .refocusOnRefusal(false));
    return rows;
}

// --- 時刻の計算 ----------------------------------------------------------------------------------

void RiverRecordedRain::timeCalc()
{
    m_.DataChanged = 1;
    if (startBeforeEnd()) jkeisan();
    m_.DataChanged = 1;
}

void RiverRecordedRain::jkeisan()
{
    const int s = st(), q = p();
    if (!boundsWellFormed()) return;
    const float pitch = m_.RiverJisekiPitch(s, q);
    const RecordedRowPlan plan = PlanRecordedRows(bound("Text2"), bound("Text4"), bound("Text3"), bound("Text5"), pitch,
                                                  m_.RiverRecRainRows(s, q), kRiverJisekiRows);
    const RecordedSpan& span = plan.span;
    if (span.status == RecordedSpanStatus::TooLong || span.status == RecordedSpanStatus::BadDate) {
        // nothing is emptied: the rows typed so far stay
        refuse(RecordedSpanMessage(span));
        return;
    }
    if (!plan.ok()) return;
    if (pitch != 0) {
        m_.RiverRecRainRows(s, q) = static_cast<int16_t>(plan.rows);
        if (m_.RiverStepCount.inBounds({s})) m_.RiverStepCount(s) = static_cast<int16_t>(plan.values);
    }
    WriteRecordedRows(plan, m_.RiverRecRainDates, m_.RiverRecRainTimes, m_.RiverRecRain, s, q, kRiverJisekiRows);
    countDated();
    fill_ = true;
}

// --- table ---------------------------------------------------------------------------------------

int RiverRecordedRain::shownRows() const
{
    return std::clamp<int>(m_.RiverRecRainCount(st(), p()), 0, kRiverJisekiRows);
}

std::string RiverRecordedRain::cellText(int row, int col) const
{
    if (col == 1) return m_.RiverRecRainDates(st(), p(), row);
    if (col == 2) return m_.RiverRecRainTimes(st(), p(), row);
    return FormatR(m_.RiverRecRain(st(), p(), row), kMaskRain);
}

void RiverRecordedRain::touched(int row) { m_.GridRow = static_cast<int16_t>(std::clamp(row, 1, kRiverJisekiRows)); }

std::string RiverRecordedRain::storeCell(int row, int col, const std::string& text)
{
    if (row < 1 || row > kRiverJisekiRows || col < 1 || col > 3) return text;
    if (bound("Text2").size() != kDateChars || bound("Text3").size() != kDateChars ||
        bound("Text4").size() != kTimeChars || bound("Text5").size() != kTimeChars) {
        // the rows are dated from the start and the end: nothing is stored before they are whole
        refuse(kJisekiBoundsBad);
        return row <= shownRows() ? cellText(row, col) : std::string();
    }
    touched(row);
    std::string shown;
    if (col == 1) {
        shown = m_.RiverRecRainDates(st(), p(), row) = DateParse(text, 1, prompt_);
    } else if (col == 2) {
        shown = m_.RiverRecRainTimes(st(), p(), row) = TimeParse(text);
    } else {
        m_.RiverRecRain(st(), p(), row) = NumericRule::Parse(text);
        shown = FormatR(m_.RiverRecRain(st(), p(), row), kMaskRain);
    }
    countDated();
    return shown;
}

std::optional<std::pair<int, int>> RiverRecordedRain::enterMove(int row, int col)
{
    if (col == 1 || col == 2) return std::pair{row, col + 1};
    if (col == 3 && row < kRiverJisekiRows) return std::pair{row + 1, 3};
    return std::nullopt;
}

void RiverRecordedRain::pasteCell(int row, int col, const std::string& text)
{
    if (row < 1 || row > kRiverJisekiRows) return;
    if (col == 1) m_.RiverRecRainDates(st(), p(), row) = Blank(text) ? std::string() : DateParse(text, 0, prompt_);
    else if (col == 2) m_.RiverRecRainTimes(st(), p(), row) = Blank(text) ? std::string() : CompleteTime(TimeParse(text));
    else if (col == 3) m_.RiverRecRain(st(), p(), row) = NumericRule::Parse(text);
}

void RiverRecordedRain::cutRow(int row)
{
    if (row >= 1 && row <= kRiverJisekiRows) emptyRow(row);
}

void RiverRecordedRain::cellsChanged()
{
    const int last = LastDatedRow(m_.RiverRecRainDates, m_.RiverRecRainTimes, st(), p(), kRiverJisekiRows);
    m_.RiverRecRainCount(st(), p()) = static_cast<int16_t>(last);  // a cut of the last rows shortens it too
    fill_ = true;
}

// --- row commands --------------------------------------------------------------------------------

void RiverRecordedRain::emptyRow(int row)
{
    m_.RiverRecRainDates(st(), p(), row).clear();
    m_.RiverRecRainTimes(st(), p(), row).clear();
    m_.RiverRecRain(st(), p(), row) = 0;
}

void RiverRecordedRain::moveRow(int to, int from)
{
    m_.RiverRecRainDates(st(), p(), to) = m_.RiverRecRainDates(st(), p(), from);
    m_.RiverRecRainTimes(st(), p(), to) = m_.RiverRecRainTimes(st(), p(), from);
    m_.RiverRecRain(st(), p(), to) = m_.RiverRecRain(st(), p(), from);
}

bool RiverRecordedRain::rowCommandAllowed() const
{
    if (!boundsWellFormed()) return false;
    const std::string& sd = bound("Text2");
    const std::string& ed = bound("Text3");
    if (sd > ed || (sd == ed && bound("Text4") > bound("Text5"))) return false;
    const int row = m_.GridRow == 0 ? 1 : m_.GridRow;
    return row <= m_.RiverRecRainCount(st(), p());
}

void RiverRecordedRain::addRow()
{
    focus_ = "fa";
    if (!rowCommandAllowed()) return;
    const int n = m_.RiverRecRainCount(st(), p());
    if (n >= kRiverJisekiRows) {
        // the last value would fall off the table
        refuse(kRiverJisekiRowsFull);
        return;
    }
    const int row = m_.GridRow == 0 ? 1 : m_.GridRow;
    for (int r = n + 1; r > row; --r) moveRow(r, r - 1);
    emptyRow(row);
    m_.RiverRecRainCount(st(), p()) = static_cast<int16_t>(n + 1);
    jkeisan();
    m_.DataChanged = 1;
    cell_ = {row, 3};  // the table stays on the row whose rain moved
    fill_ = true;
}

void RiverRecordedRain::deleteRow()
{
    focus_ = "fa";
    if (!rowCommandAllowed()) return;
    const int n = m_.RiverRecRainCount(st(), p());
    const int row = m_.GridRow == 0 ? 1 : m_.GridRow;
    for (int r = row; r < n; ++r) moveRow(r, r + 1);
    m_.RiverRecRainCount(st(), p()) = static_cast<int16_t>(n - 1);
    emptyRow(n);
    jkeisan();
    m_.DataChanged = 1;
    cell_ = {row, 3};  // the table stays on the row whose rain moved
    fill_ = true;
}

void RiverRecordedRain::clearRows()
{
    if (!prompt_.askYesNo(kJisekiClearQuestion)) return;  // as the pond's table: nothing erased unasked
    const int rows = std::clamp<int>(m_.RiverRecRainRows(st(), p()), 0, kRiverJisekiRows);
    for (int r = 1; r <= rows; ++r) emptyRow(r);
    m_.DataChanged = 1;
    cell_ = {1, 1};
    focus_ = "fa";
    fill_ = true;
}

// --- ways out ------------------------------------------------------------------------------------

bool RiverRecordedRain::back()
{
    const int s = st(), q = p();
    for (int k = kRiverJisekiRows; k >= 1; --k) {
        if (m_.RiverRecRain(s, q, k) != 0) {
            m_.RiverRecRainCount(s, q) = static_cast<int16_t>(k);
            break;
        }
    }
    auto stay = [&](const std::string& message, const char* field) {
        refuse(message);
        focus_ = field;
        return false;
    };
    if (!DateSeparators(bound("Text2"))) return stay(kJisekiStartDateBad, "Text2");
    if (!DateSeparators(bound("Text3"))) return stay(kJisekiEndDateBad, "Text3");
    if (bound("Text2") > bound("Text3")) return stay(kJisekiEndDateEarly, "Text3");
    if (!TimeSeparator(bound("Text4"))) return stay(kJisekiStartTimeBad, "Text4");
    if (!TimeSeparator(bound("Text5"))) return stay(kJisekiEndTimeBad, "Text5");
    if (bound("Text2") == bound("Text3") && !(bound("Text4") < bound("Text5"))) return stay(kJisekiEndTimeEarly, "Text5");
    // the river's calculation steps through the rows at the pitch
    if (!pitchAccepted()) return stay(kPitchMessage, "Text6");
    m_.NavBackFlag = 0;
    return true;
}

void RiverRecordedRain::cancel() { m_.NavBackFlag = 0; }

}  // namespace kelvo::gui
