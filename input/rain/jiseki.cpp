// The recorded-rainfall screen's rules (see jiseki.h).
#include "input/rain/jiseki.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "chains/chainroutes.h"
#include "chains/pondchains.h"
#include "core/calc/pondcheck.h"
#include "core/calc/recordedrain.h"
#include "core/calc/recordedrows.h"
#include "core/files/dateentry.h"
#include "core/files/pattern.h"
#include "core/vb/cp932.h"
#include "core/files/pitch.h"
#include "core/format/formatr.h"
#include "core/vb/utf8.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"
#include "gui/headless/numericrule.h"

namespace kelvo::gui {

namespace {

constexpr std::string_view kMaskRain = "###0.000";
constexpr std::string_view kMaskPitch = "##0";
constexpr int kDateChars = 10, kTimeChars = 5, kPitchChars = 3;
constexpr float kFixedPitch = 10;   // min: the pitch of every mode but the free rational one
constexpr int kRrlRows = 50;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// yyyy.mm.dd and hh:mm as the rows and the calculation read them.
bool FullDate(const std::string& t)
{
    if (t.size() != 10 || t[4] != '.' || t[7] != '.') return false;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!IsDigit(t[static_cast<std::size_t>(i)])) return false;
    return true;
}
bool FullTime(const std::string& t) { return t.size() == 5 && t[2] == ':' && IsDigit(t[0]) && IsDigit(t[1]) && IsDigit(t[3]) && IsDigit(t[4]); }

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

constexpr std::string_view kMaskMultiplier = "#0.0";
constexpr int kMultiplierChars = 4;
constexpr int kPatternNameBytes = 26;
constexpr int kLightCyan = 11, kBrightWhite = 15;
const char* const kCircled[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩"};

std::string ButtonName(int n) { return "Command5_" + std::to_string(n); }

}  // namespace

std::string PatternButtonCaption(int n, bool registered, const std::string& name)
{
    std::string listed;
    if (!registered) {
        listed = kJisekiUnregistered + std::string(20, ' ');
    } else if (const int w = AnsiLenB(name); w <= kPatternNameBytes) {
        listed = name + std::string(static_cast<std::size_t>(kPatternNameBytes - w), ' ');
    } else {
        listed = Utf8Left(name, kPatternNameBytes);  // the first 26 characters
    }
    return std::string("降雨パターン") + kCircled[std::clamp(n, 1, kPatternsPerRegion) - 1] + "  " + listed;
}

RecordedRain::RecordedRain(Model& m, Prompt& prompt) : m_(m), prompt_(prompt) {}

// --- helpers -------------------------------------------------------------------------------------

std::string& RecordedRain::bound(const std::string& name)
{
    if (name == "Text2") return m_.RecRainStartDate(st(), p());
    if (name == "Text3") return m_.RecRainEndDate(st(), p());
    if (name == "Text4") return m_.RecRainStartTime(st(), p());
    return m_.RecRainEndTime(st(), p());
}
const std::string& RecordedRain::bound(const std::string& name) const { return const_cast<RecordedRain*>(this)->bound(name); }

bool RecordedRain::library() const
{
    return (m_.RunoffMethod == kRunoffRational && m_.MieRainPattern == kMiePatternUsed) ||
           m_.RunoffMethod == kRunoffTriangular;
}

bool RecordedRain::mie() const { return m_.RunoffMethod == kRunoffRational && m_.MieRainPattern == kMiePatternUsed; }

bool RecordedRain::patternRegistered(int n) const
{
    std::error_code ec;
    return std::filesystem::is_regular_file(PatternPath(m_, m_.AreaNo, n), ec);
}

// PatHyoji and ColorCheck: the ten buttons of the region with their names read from the files.
void RecordedRain::listPatterns()
{
    for (int n = 1; n <= kPatternsPerRegion; ++n) {
        const bool registered = PatternRead(m_, m_.AreaNo, n, 2, prompt_) == PatternReadResult::Read;
        state_.setText(ButtonName(n), PatternButtonCaption(n, registered, m_.PatternPlaceName));
        state_.setBackColour(ButtonName(n), registered ? kWindowBackColour : kBrightWhite);
    }
}

// The pattern becomes the pond's recorded rainfall (an unregistered one: no rain); the fields,
// the region name, the update text and the table show it.
void RecordedRain::loadPattern(int n)
{
    m_.PatternNo = static_cast<int16_t>(n);
    for (int k = 1; k <= kPatternsPerRegion; ++k)
        if (state_.backColour(ButtonName(k)) == kLightCyan)
            state_.setBackColour(ButtonName(k), patternRegistered(k) ? kWindowBackColour : kBrightWhite);
    state_.setBackColour(ButtonName(n), kLightCyan);
    PatternRead(m_, m_.AreaNo, n, 1, prompt_);
    showFields();
    state_.setText("Label15", m_.PatternAreaName);
    state_.setText("Label16", m_.PatternNote);
    state_.show("Label13", !m_.PatternNote.empty());
    state_.show("Label16", !m_.PatternNote.empty());
    fill_ = true;
}

void RecordedRain::chooseRegion(int index)
{
    m_.AreaNo = static_cast<int16_t>(std::clamp(index + 1, 1, kPatternRegions));
    listPatterns();
    loadPattern(1);
}

void RecordedRain::explain(bool shown)
{
    // the explanation stands in the table's place while it is shown
    state_.show("Frame3", shown);
    state_.show("Frame6", !shown);
    if (!shown) focus_ = "Command21";
}

void RecordedRain::reactivate()
{
    if (!library()) return;
    listPatterns();
    loadPattern(m_.PatternNo < 1 || m_.PatternNo > kPatternsPerRegion ? 1 : m_.PatternNo);
}

void RecordedRain::choosePattern(int n)
{
    if (n < 1 || n > kPatternsPerRegion) return;
    loadPattern(n);
    focus_ = mie() ? "Text1" : "Command21";
}

bool RecordedRain::pitchFree() const { return m_.RunoffMethod == kRunoffRational && m_.MieRainPattern != kMiePatternUsed; }

bool RecordedRain::pitchAccepted() const
{
    return kRecRainPitchRange.holds(m_.JisekiPitch(st(), p())) && RecordedPitchAccepted(m_, st(), p());
}

bool RecordedRain::boundsFull() const
{
    return FullDate(bound("Text2")) && FullDate(bound("Text3")) && FullTime(bound("Text4")) && FullTime(bound("Text5"));
}

bool RecordedRain::startBeforeEnd() const
{
    for (const char* n : {"Text2", "Text3", "Text4", "Text5"})
        if (Blank(bound(n))) return false;
    const std::string& sd = bound("Text2");
    const std::string& ed = bound("Text3");
    return sd < ed || (sd == ed && bound("Text4") < bound("Text5"));
}

void RecordedRain::refuse(const std::string& message, bool beep)
{
    if (beep) prompt_.beep();
    prompt_.message(message);
}

void RecordedRain::showFields()
{
    state_.setText("Text2", RightAlignText(bound("Text2"), kDateChars));
    state_.setText("Text3", RightAlignText(bound("Text3"), kDateChars));
    state_.setText("Text4", RightAlignText(bound("Text4"), kTimeChars));
    state_.setText("Text5", RightAlignText(bound("Text5"), kTimeChars));
    state_.setText("Text6", RightAlignText(FormatR(m_.JisekiPitch(st(), p()), kMaskPitch), kPitchChars));
}

void RecordedRain::countEntries()
{
    if (const int last = LastDatedRow(m_.RecRainDates, m_.RecRainTimes, st(), p(), kJisekiRows))
        m_.RecRainEntryCount(st(), p()) = static_cast<int16_t>(last);
}

// --- load ----------------------------------------------------------------------------------------

void RecordedRain::load()
{
    const int s = st(), q = p();
    state_ = ScreenState();
    focus_.clear();
    gridRow_ = 1;
    for (auto* t : {&m_.RecRainDates, &m_.RecRainTimes})
        if (t->ubound(3) < kJisekiRows) t->growLast(kJisekiRows);
    if (m_.RecRainValues.ubound(3) < kJisekiRows) m_.RecRainValues.growLast(kJisekiRows);
    state_.setText("Label1", kJisekiTitle);
    state_.show("Frame1", library());
    state_.hide("Frame3");
    state_.setText("Label17", mie() ? "１．降雨パターンの選択と降雨倍率入力" : "１．降雨パターンの選択");
    state_.setText("Label18", mie() ? "地域Noを選択し、表示されている降雨パターンを選択します。降雨倍率は必ず入力のこと"
                                    : "地域Noを選択し、表示されている降雨パターンを選択します。");
    if (library()) {
        // the stored region and pattern stay selected (a number out of range: 1); listing reads the
        // names only, and the selected pattern is loaded once
        if (m_.AreaNo < 1 || m_.AreaNo > kPatternRegions) m_.AreaNo = 1;
        if (m_.PatternNo < 1 || m_.PatternNo > kPatternsPerRegion) m_.PatternNo = 1;
        if (mie()) {
            if (m_.KouuBairitsu == 0) m_.KouuBairitsu = 1.0f;
        } else {
            m_.KouuBairitsu = 0;
        }
        state_.show("Label11", mie());
        state_.show("Text1", mie());
        state_.setText("Text1", RightAlignText(FormatR(m_.KouuBairitsu, kMaskMultiplier), kMultiplierChars));
        listPatterns();
        loadPattern(m_.PatternNo);
    } else if (pitchFree()) {
        // the library is not offered: no pattern is selected
        m_.PatternNo = 0;
        m_.KouuBairitsu = 0;
        m_.PatternAreaName.clear();
        m_.PatternPlaceName.clear();
        auto whole = [](float v) {
            const std::string t = FormatR(v, kMaskPitch);
            return t.substr(std::min(t.find_first_not_of(' '), t.size()));
        };
        state_.setText("Label10", "計算時間ﾋﾟｯﾁ Δt=" + whole(m_.DeltaT) + "(分)､洪水到達時間t=" +
                                      whole(m_.ArrivalTime(s, q)) + "(分)で割切れる値");
        state_.enable("Text6");
        if (m_.JisekiPitch(s, q) == 0) m_.JisekiPitch(s, q) = m_.ArrivalTime(s, q);
    }
    if (!pitchFree()) {
        state_.setText("Label10", kJisekiFixedPitch);
        m_.JisekiPitch(s, q) = kFixedPitch;
        state_.enable("Text6", false);
    }
    showFields();
    if (startBeforeEnd()) jkeisan();
    fill_ = true;
    cell_ = {1, 1};
}

// --- fields --------------------------------------------------------------------------------------

void RecordedRain::textChanged(const std::string& name, const std::string& text)
{
    bound(name) = text;
    state_.setText(name, text);
}

void RecordedRain::focused(const std::string& name) { state_.setText(name, focusText(name)); }

std::string RecordedRain::focusText(const std::string& name) const
{
    const bool date = name == "Text2" || name == "Text3";
    return RightAlignText(bound(name), date ? kDateChars : kTimeChars);
}

std::optional<std::string> RecordedRain::dateRefusal(bool end) const
{
    const std::string& t = bound(end ? "Text3" : "Text2");
    if (!DateSeparators(t)) return end ? kJisekiEndDateBad : kJisekiStartDateBad;
    if (end && bound("Text2") > t) return kJisekiEndDateEarly;
    return std::nullopt;
}

std::optional<std::string> RecordedRain::timeRefusal(bool end) const
{
    const std::string& t = bound(end ? "Text5" : "Text4");
    if (!TimeSeparator(t)) return end ? kJisekiEndTimeBad : kJisekiStartTimeBad;
    if (end && bound("Text2") == bound("Text3") && bound("Text4") > t) return kJisekiEndTimeEarly;
    return std::nullopt;
}

std::string RecordedRain::dateEntered(bool end)
{
    const char* name = end ? "Text3" : "Text2";
    bound(name) = DateParse(bound(name), 1, prompt_);
    state_.setText(name, bound(name));
    if (const auto r = dateRefusal(end)) {
        refuse(*r, end || *r != kJisekiStartDateBad);
        return {};
    }
    state_.setText(name, RightAlignText(bound(name), kDateChars));
    return end ? "Text5" : "Text4";
}

void RecordedRain::dateLeft(bool end)
{
    const char* name = end ? "Text3" : "Text2";
    if (Blank(bound(name))) return;  // nothing typed: nothing to check
    std::string t = DateParse(bound(name), 1, prompt_);
    bound(name) = t;
    state_.setText(name, t);
    if (m_.MieRainPattern != kMiePatternUsed) {
        if (const auto r = dateRefusal(end)) {
            refuse(*r, end || *r != kJisekiStartDateBad);
            return;
        }
    }
    if (t.size() != kDateChars) {
        const std::size_t first = t.find('.');
        if (first != std::string::npos && t.find('.', first + 1) == first + 2) t.insert(5, "0");
        if (t.size() == 9) t.insert(8, "0");
    }
    if (t.size() > kDateChars) t.resize(kDateChars);
    bound(name) = t;
    state_.setText(name, t);
}

std::string RecordedRain::timeEntered(bool end)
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
    if (m_.RunoffMethod != kRunoffRational) {
        cell_ = {1, 1};
        return "fa";
    }
    return pitchFree() ? "Text6" : "Command21";
}

void RecordedRain::timeLeft(bool end)
{
    const char* name = end ? "Text5" : "Text4";
    if (Blank(bound(name))) return;
    std::string t = TimeParse(bound(name));
    bound(name) = t;
    state_.setText(name, t);
    if (m_.MieRainPattern != kMiePatternUsed) {
        if (const auto r = timeRefusal(end)) {
            refuse(*r);
            return;
        }
    }
    if (t.size() != kTimeChars) {
        if (t.find(':') == 1) t.insert(0, "0");
        if (t.size() == 4) t.insert(3, "0");
    }
    if (t.size() > kTimeChars) t.resize(kTimeChars);
    bound(name) = t;
    state_.setText(name, t);
    if (end && m_.RunoffMethod == kRunoffTriangular) jkeisan();
}

FieldRows RecordedRain::fields()
{
    auto here = [this] { return std::array{st(), p()}; };
    NumericRule rule{std::string(kMaskPitch)};
    rule.setTypingLimit(kPitchChars);
    FieldRows rows;
    // the pitch takes whole minutes: a fraction would leave the row clock behind
    FieldCell cell = BindCell(m_.JisekiPitch, here);
    cell = std::move(cell).then([this] {
        float& pitch = m_.JisekiPitch(st(), p());
        pitch = static_cast<float>(RoundHalfEven(pitch));
    });
    rows.push_back(FieldRow("Text6", rule, std::move(cell))
                       .onEnter([this] {
                           if (!pitchAccepted()) {
                               refuse(kJisekiPitchMessage);
                               return std::string();
                           }
                           cell_ = {1, 1};
                           return std::string("fa");
                       })
                       .onLeft([this] {
                           state_.setText("Text6", RightAlignText(FormatR(m_.JisekiPitch(st(), p()), kMaskPitch), kPitchChars));
                           jkeisan();
                       })
                       .refocusOnRefusal(false));
    if (!mie()) return rows;
    NumericRule times{std::string(kMaskMultiplier)};
    times.setTypingLimit(kMultiplierChars);
    auto shown = [this] {
        state_.setText("Text1", RightAlignText(FormatR(m_.KouuBairitsu, kMaskMultiplier), kMultiplierChars));
    };
    rows.push_back(FieldRow("Text1", times, BindValue(m_.KouuBairitsu))
                       .onFocus(shown)
                       .onEnter([this] {
                           if (!(m_.KouuBairitsu > 0)) {
                               refuse(kJisekiMultiplierMessage);
                               return std::string();
                           }
                           return std::string("Command21");
                       })
                       .onLeft([this, shown] {
                           shown();
                           // a multiplier of 0 or less would make the rain 0 or negative
                           if (!(m_.KouuBairitsu > 0)) refuse(kJisekiMultiplierMessage);
                       })
                       .refocusOnRefusal(false));
    return rows;
}

// --- 時刻の計算 ----------------------------------------------------------------------------------

void RecordedRain::timeCalc()
{
    if (m_.JisekiPitch(st(), p()) > 0 && startBeforeEnd()) jkeisan();
}

void RecordedRain::jkeisan()
{
    const int s = st(), q = p();
    if (!boundsFull()) return;
    const float pitch = m_.JisekiPitch(s, q);
    const RecordedRowPlan plan = PlanRecordedRows(bound("Text2"), bound("Text4"), bound("Text3"), bound("Text5"), pitch,
                                                  m_.RecRainRowCount(s, q), kJisekiRows);
    const RecordedSpan& span = plan.span;
    if (span.status == RecordedSpanStatus::TooLong || span.status == RecordedSpanStatus::BadDate) {
        // nothing is emptied: the rows typed so far stay
        refuse(RecordedSpanMessage(span));
        return;
    }
    if (!plan.ok()) return;
    if (pitch != 0) {
        m_.RecRainRowCount(s, q) = static_cast<int16_t>(plan.rows);
        if (m_.RecRainSpanCount.inBounds({s})) m_.RecRainSpanCount(s) = plan.values;
    }
    WriteRecordedRows(plan, m_.RecRainDates, m_.RecRainTimes, m_.RecRainValues, s, q, kJisekiRows);
    countEntries();
    fill_ = true;
}

// --- table ---------------------------------------------------------------------------------------

int RecordedRain::shownRows() const { return std::clamp<int>(m_.RecRainEntryCount(st(), p()), 0, kJisekiRows); }

std::string RecordedRain::cellText(int row, int col) const
{
    if (col == 1) return m_.RecRainDates(st(), p(), row);
    if (col == 2) return m_.RecRainTimes(st(), p(), row);
    return FormatR(m_.RecRainValues(st(), p(), row), kMaskRain);
}

void RecordedRain::touched(int row)
{
    gridRow_ = std::clamp(row, 1, kJisekiRows);
    m_.GridRow = static_cast<int16_t>(gridRow_);
}

std::string RecordedRain::storeCell(int row, int col, const std::string& text)
{
    if (row < 1 || row > kJisekiRows) return text;
    touched(row);
    std::string shown;
    if (col == 1) {
        shown = m_.RecRainDates(st(), p(), row) = DateParse(text, 1, prompt_);
    } else if (col == 2) {
        shown = m_.RecRainTimes(st(), p(), row) = TimeParse(text);
    } else if (col == 3) {
        m_.RecRainValues(st(), p(), row) = Val(text);
        shown = FormatR(m_.RecRainValues(st(), p(), row), kMaskRain);
    }
    if (bound("Text2").size() != kDateChars || bound("Text3").size() != kDateChars ||
        bound("Text4").size() != kTimeChars || bound("Text5").size() != kTimeChars) {
        refuse(kJisekiBoundsBad);
        return shown;
    }
    countEntries();
    return shown;
}

std::optional<std::pair<int, int>> RecordedRain::enterMove(int row, int col)
{
    if (col == 1 || col == 2) return std::pair{row, col + 1};
    if (col == 3 && row < kJisekiRows) return std::pair{row + 1, 3};
    return std::nullopt;
}

void RecordedRain::cellsChanged()
{
    countEntries();
    fill_ = true;
}

void RecordedRain::addRow()
{
    const int s = st(), q = p();
    const int n = m_.RecRainEntryCount(s, q);
    focus_ = "fa";
    if (gridRow_ > n) return;
    const int last = std::min(n + 1, kJisekiRows);
    m_.RecRainEntryCount(s, q) = static_cast<int16_t>(last);
    for (int r = last; r > gridRow_; --r) {
        m_.RecRainDates(s, q, r) = m_.RecRainDates(s, q, r - 1);
        m_.RecRainTimes(s, q, r) = m_.RecRainTimes(s, q, r - 1);
        m_.RecRainValues(s, q, r) = m_.RecRainValues(s, q, r - 1);
    }
    m_.RecRainDates(s, q, gridRow_).clear();
    m_.RecRainTimes(s, q, gridRow_).clear();
    m_.RecRainValues(s, q, gridRow_) = 0;
    jkeisan();
    fill_ = true;
}

void RecordedRain::deleteRow()
{
    const int s = st(), q = p();
    const int n = m_.RecRainEntryCount(s, q);
    focus_ = "fa";
    if (gridRow_ > n || n < 1) return;
    for (int r = gridRow_; r < n; ++r) {
        m_.RecRainDates(s, q, r) = m_.RecRainDates(s, q, r + 1);
        m_.RecRainTimes(s, q, r) = m_.RecRainTimes(s, q, r + 1);
        m_.RecRainValues(s, q, r) = m_.RecRainValues(s, q, r + 1);
    }
    m_.RecRainEntryCount(s, q) = static_cast<int16_t>(n - 1);
    m_.RecRainDates(s, q, n).clear();
    m_.RecRainTimes(s, q, n).clear();
    m_.RecRainValues(s, q, n) = 0;
    jkeisan();
    fill_ = true;
}

void RecordedRain::clearRows()
{
    if (!prompt_.askYesNo(kJisekiClearQuestion)) return;
    const int s = st(), q = p();
    for (int r = 1; r <= std::min<int>(m_.RecRainRowCount(s, q), kJisekiRows); ++r) {
        m_.RecRainDates(s, q, r).clear();
        m_.RecRainTimes(s, q, r).clear();
        m_.RecRainValues(s, q, r) = 0;
    }
    cell_ = {1, 1};
    focus_ = "fa";
    fill_ = true;
}

// --- buttons -------------------------------------------------------------------------------------

void RecordedRain::clearRrl()
{
    const int s = st(), q = p();
    m_.RrlK(s, q) = m_.RrlN(s, q) = m_.RrlS1Full(s, q) = 0;
    for (int j = 1; j <= kRrlRows; ++j) m_.RrlS2Q(s, q, j) = m_.RrlS2(s, q, j) = 0;
}

std::optional<Route> RecordedRain::next()
{
    const int s = st(), q = p();
    for (int k = kJisekiRows; k >= 1; --k) {
        if (m_.RecRainValues(s, q, k) != 0) {
            m_.RecRainEntryCount(s, q) = static_cast<int16_t>(k);
            break;
        }
    }
    auto stay = [&](const std::string& message, const char* field) -> std::optional<Route> {
        refuse(message);
        focus_ = field;
        return std::nullopt;
    };
    if (!DateSeparators(bound("Text2"))) return stay(kJisekiStartDateBad, "Text2");
    if (!DateSeparators(bound("Text3"))) return stay(kJisekiEndDateBad, "Text3");
    if (bound("Text2") > bound("Text3")) return stay(kJisekiEndDateEarly, "Text3");
    if (!TimeSeparator(bound("Text4"))) return stay(kJisekiStartTimeBad, "Text4");
    if (!TimeSeparator(bound("Text5"))) return stay(kJisekiEndTimeBad, "Text5");
    if (bound("Text2") == bound("Text3") && bound("Text4") > bound("Text5")) return stay(kJisekiEndTimeEarly, "Text5");
    // the calculation divides by the pitch and reads the span on the calendar
    if (!pitchAccepted()) return stay(kJisekiPitchMessage, pitchFree() ? "Text6" : "Text5");
    const RecordedSpan span = RecordedRainSpan(bound("Text2"), bound("Text4"), bound("Text3"), bound("Text5"),
                                               m_.JisekiPitch(s, q));
    if (!span.ok()) return stay(RecordedSpanMessage(span), "Text3");
    if (library() && !patternRegistered(m_.PatternNo)) return stay(kJisekiPatternMissing, "Text5");
    if (mie() && !(m_.KouuBairitsu > 0)) return stay(kJisekiMultiplierMessage, "Text1");
    const RouteTarget target = nextTarget();
    if (m_.RunoffMethod != kRunoffModifiedRrl) clearRrl();
    if (m_.ProductMode == kProductLateral) m_.SkipMainRefresh = 1;
    if (target.screens.empty()) return Route::done();
    return Route::next(target.screens.front());
}

RouteTarget RecordedRain::nextTarget() const
{
    const int16_t cls = m_.NodeClass;
    const bool rrl = m_.RunoffMethod == kRunoffModifiedRrl;
    if (cls == kFacilityClassInfilType || cls == kFacilityClassNone) {
        if (rrl) return kRrlFixScreen;
        return m_.JobKind == kJobPondChain ? RouteTarget(kSaveStepScreen) : RouteTarget();
    }
    const int16_t type = m_.PondType(st(), p());
    if ((type == kPondTypeLateralStorage || type == kPondTypeLateralInfil) && m_.ProductMode == kProductLateral)
        return kSideWeirScreen;
    if (rrl) return kRrlFixScreen;
    if (m_.GuidelineInfiltration == kGuidelineSimpleSheet) return kOutletSheetScreen;
    return m_.PondKind(st(), p()) == kPondKindSingle ? kOutletInfilSheetScreen : kTwoTankPondScreen;
}

Route RecordedRain::back()
{
    m_.NavBackFlag = kNavBackward;
    if (m_.ProductMode == kProductLateral) m_.SkipMainRefresh = 1;
    return Route::back(kRainfallScreen);
}

Route RecordedRain::first()
{
    m_.NavBackFlag = kNavBackward;
    return Route::first(firstTarget().screens.front());
}

RouteTarget RecordedRain::firstTarget() const
{
    return m_.ProductMode != kProductLateral && m_.JobKind == kJobPondChain ? kZInputScreen : kFileDialogScreen;
}

Route RecordedRain::menu()
{
    m_.NavBackFlag = kNavBackward;
    return PondChainMenuRoute(m_);
}

RouteTarget RecordedRain::menuTarget() const { return PondChainMenuRoute(m_); }

}  // namespace kelvo::gui
