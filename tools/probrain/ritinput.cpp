// The probability-rainfall input screen without widgets (see ritinput.h).
#include "tools/probrain/ritinput.h"

#include <algorithm>

#include "core/format/formatr.h"

namespace kelvo::gui {

namespace {

// The first three masks go to the rules of the fields. The duration and rainfall masks serve the
// grids, where the same mask formats the shown cell and rules the typed text, so a change to one
// of them alters both.
constexpr const char* kCountMask = "###0";
constexpr const char* kYearsMask = "####0";
constexpr const char* kTopNMask = "###0";
constexpr const char* kDurationMask = "#####0";
constexpr const char* kRainMask = "######0.00";
constexpr int kDateWidth = 10;  // the date column shows its text right-aligned in ten characters

// The position is the formula type less one: type 1 is "Option7" and type 4 is "Option10".
// showFormulas() and formulaOption() both index by this rule, so the order must not change.
constexpr const char* kFormulaOptions[] = {"Option7", "Option8", "Option9", "Option10"};

// The code for all methods answers true here and in UsesGumbel(), so with it the checks and
// controls of both methods apply together.
bool UsesPlot(int16_t method) { return method == kRitMethodAll || method == kRitMethodPlot; }
bool UsesGumbel(int16_t method) { return method == kRitMethodAll || method == kRitMethodGumbel; }

}  // namespace

namespace {

// The inputs the calculation and the adopted formula depend on: the counts, the durations and
// their unit, the dates and rainfalls of every year counted, the method and its points, the year
// increment and the formula type. The date notation and the titles are not among them.
std::string InputsKey(const RitTool& t)
{
    std::string key;
    auto add = [&key](const std::string& v) {
        key += v;
        // The separator keeps neighbouring values apart: without it 1 followed by 12 and 11
        // followed by 2 would both read 112, and such a change would go unseen.
        key += '\x1f';
    };
    for (int v : {int{t.RitMethod}, int{t.IntensityFormulaType}, int{t.RitThomasPoints}, int{t.RitThomasTopN},
                  int{t.RitYearPlusOne}, int{t.RitDurationCount}, int{t.RitYearCount}, int{t.RitDurationUnit}})
        add(std::to_string(v));
    // No choice on this screen changes the plotting position, yet it is part of the key: a value
    // that differs from the one at the load counts as an edit.
    add(std::to_string(t.RitPlotting));
    // The clamped counts serve the table loops alone, to keep the indices inside the tables. The
    // counts as stored are already in the key, so 40 and 30 durations still give different keys
    // although both read 30 columns.
    const int D = std::clamp<int>(t.RitDurationCount, 0, kRitDurations);
    const int N = std::clamp<int>(t.RitYearCount, 0, kRitYears);
    for (int d = 1; d <= D; ++d) {
        add(std::to_string(t.RitDurations(d)));
        for (int j = 1; j <= N; ++j) {
            add(t.RitDates(d, j));
            add(std::to_string(t.RitRain(d, j)));
        }
    }
    return key;
}

}  // namespace

void WithdrawRitFormula(Model& m)
{
    m.RitAdoptA = 0;
    m.RitAdoptB = 0;
    m.RitAdoptN.clear();
    m.RitAdoptYears = 0;
}

// The withdrawal is handed to rule_ as a callback that refers to the model. inputs_ starts empty
// and a key never is, so a noteEdits() before load() would report an edit.
RitInput::RitInput(Model& m, Prompt& prompt, int16_t& curDuration)
    : m_(m), prompt_(prompt), cur_(curDuration), rule_(m, [&m] { WithdrawRitFormula(m); })
{
}

void RitInput::noteEdits()
{
    // Edits are found by comparing whole keys, not by a mark in each store. A value changed and
    // then set back before the next way out therefore counts as no edit.
    std::string now = InputsKey(m_);
    if (now != inputs_) rule_.edited();
    // The new key becomes the base of the next comparison, so the same edit is not reported again
    // when next() is refused and the user then goes back.
    inputs_ = std::move(now);
}

Route RitInput::back()
{
    // The stores do not tell rule_ about edits themselves, so this comparison must run before
    // editedSinceResult() is asked; in the other order the last edits would be missed and the
    // formula kept.
    noteEdits();
    if (rule_.editedSinceResult()) rule_.withdraw();
    return Route::back(kFileDialogScreen);
}

// ---- activation ---------------------------------------------------------------------------------

void RitInput::load()
{
    // A record file is judged when it is opened; the values a project or pond file brought are
    // judged here, once, before the tool calculates or prints them.
    CheckHeldTool<RitTool>(m_, prompt_, kHeldToolRit, RitRecordValues(m_));
    RitTool& t = m_;
    // Too low a count takes the default and too high a one takes the bound: 0 becomes 2, 45
    // becomes 30, and a stored 1 stays 1. The year count below follows the same pattern.
    if (t.RitDurationCount < 1) t.RitDurationCount = 2;
    t.RitDurationCount = static_cast<int16_t>(std::min<int>(t.RitDurationCount, kRitDurations));
    if (t.RitDurationUnit < 1 || t.RitDurationUnit > 2) t.RitDurationUnit = 1;
    if (t.RitYearCount < kRitLeastYears) t.RitYearCount = kRitLeastYears;
    t.RitYearCount = static_cast<int16_t>(std::min<int>(t.RitYearCount, kRitYears));
    if (t.RitCalendar < 1 || t.RitCalendar > 2) t.RitCalendar = 1;
    if (t.RitMethod < 1 || t.RitMethod > kRitMethodCodes) t.RitMethod = kRitMethodAll;
    if (t.RitThomasPoints < 1 || t.RitThomasPoints > 2) t.RitThomasPoints = 1;
    if (t.RitThomasTopN < 1) t.RitThomasTopN = 10;
    if (t.RitYearPlusOne < 1 || t.RitYearPlusOne > 2) t.RitYearPlusOne = 2;
    if (t.IntensityFormulaType < 1 || t.IntensityFormulaType > 4) t.IntensityFormulaType = kRitFormulaKimijima;
    // Comes after the duration count is settled. The current duration is shared with another
    // screen and may lie beyond the count of a newly opened record.
    clampCur();
    // Fills the names that methodNames() reads, so load() has to run before the list of methods is
    // filled.
    RitFillNames(t, *results_);
    state_.setText("Label11", kRitDateNote);
    state_.setText("Label5", kRitEraHelp);
    state_.setText("Label6", kRitWesternHelp);
    // Drops a cursor move left over from an earlier activation, which would otherwise be carried
    // out on the newly loaded record.
    cursor_.reset();
    show();
    // Taken last, after the defaults are in the record, so that replacing an unset value is not
    // seen as an edit by the user.
    inputs_ = InputsKey(m_);
}

void RitInput::clampCur()
{
    if (cur_ < 1) cur_ = 1;
    // The inner maximum covers a count of 0: with a current duration of 3 the result is 1, not 0,
    // because the tables are indexed from 1.
    if (cur_ > m_.RitDurationCount) cur_ = std::max<int16_t>(m_.RitDurationCount, 1);
}

void RitInput::setCur(int d)
{
    cur_ = static_cast<int16_t>(d);
    clampCur();
}

// Reads the record and writes only to state_; the window takes the result over in its refresh().
// The grids are not part of it, as their texts are read cell by cell.
void RitInput::show()
{
    const RitTool& t = m_;
    state_.setChecked("Option1", t.RitDurationUnit == 1);
    state_.setChecked("Option2", t.RitDurationUnit == 2);
    state_.setChecked("Option3", t.RitCalendar == 1);
    state_.setChecked("Option4", t.RitCalendar == 2);
    // The two help labels occupy the same place in the window, so exactly one of them may be
    // visible.
    state_.show("Label5", t.RitCalendar == 1);
    state_.show("Label6", t.RitCalendar == 2);
    state_.setChecked("Option11", t.RitYearPlusOne == 1);
    state_.setChecked("Option12", t.RitYearPlusOne != 1);
    state_.setText("Label10", t.RitPlotting == 1.0f ? kRitThomasPointsLabel : kRitHazenPointsLabel);
    showDuration();
    showPoints();
    showFormulas();
}

void RitInput::showDuration()
{
    // The year count and the date notation are single values shared by all durations, and their
    // controls are open only while the first duration is current. Each change of cur_ must
    // therefore be followed by showDuration().
    const bool first = cur_ == 1;
    for (const char* name : {"Text2", "Option3", "Option4"}) state_.enable(name, first);
    // clampCur() bounds cur_ by the count, not by the size of the table; this second clamp keeps
    // the index inside the table whatever the count holds.
    const int d = std::clamp<int>(cur_, 1, kRitDurations);
    state_.setText("Label8", FormatR(m_.RitDurations(d), "##0") + (m_.RitDurationUnit == 2 ? "時間" : "分"));
}

void RitInput::showPoints()
{
    const RitTool& t = m_;
    // the method's least number of years is said where it is chosen, not only by "次画面"
    state_.setText(kRitMethodNoteLabel, UsesGumbel(t.RitMethod) ? kRitGumbelYearsNote : std::string());
    state_.show(kRitMethodNoteLabel, UsesGumbel(t.RitMethod));
    state_.show("Frame4", UsesPlot(t.RitMethod));
    // The option numbers run against the stored values: "Option5" stands for 2, the top N points,
    // and "Option6" for 1, all points. N itself is shown only with the former.
    const bool top = t.RitThomasPoints == 2;
    state_.show("Text3", top);
    state_.setText("Option5", kRitTopNCaption);  // N stands beside the option, not over its caption
    state_.setChecked("Option5", top);
    state_.setChecked("Option6", !top);
}

void RitInput::showFormulas()
{
    // With fewer than two durations the options are disabled and none is checked, but the stored
    // type is kept, so raising the count again brings the earlier choice back.
    const bool on = m_.RitDurationCount >= 2;
    for (int i = 0; i < 4; ++i) {
        state_.enable(kFormulaOptions[i], on);
        state_.setChecked(kFormulaOptions[i], on && m_.IntensityFormulaType == i + 1);
    }
}

// ---- fields -------------------------------------------------------------------------------------

FieldRows RitInput::fields()
{
    FieldRows rows;
    rows.push_back(
        FieldRow{"Text1",
                 NumericRule(kCountMask)
                     .setTypingLimit(4)
                     .refuseOutside(kRitCountRange.accepted, kRitCountMessage)
                     .refuseOutside(kRitCountLimitRange.accepted, kRitCountLimitMessage),
                 BindThrough<int16_t>([this] { return m_.RitDurationCount; },
                                      [this](int16_t v) {
                                          // The store comes first because countStored() clamps
                                          // against the new count: lowering it from 8 to 3 while
                                          // duration 6 is current makes 3 the current one.
                                          m_.RitDurationCount = v;
                                          countStored();
                                      })}
            .onEnter([this] {
                // The move is asked for without focus, since the returned control name already
                // says where the focus goes.
                ask(RitGrid::Durations, 1, 1, false);
                return std::string("fa");
            })
            .onLeft([this] { countStored(); }));
    rows.push_back(
        FieldRow{"Text2",
                 NumericRule(kYearsMask)
                     .setTypingLimit(5)
                     .refuseOutside(kRitYearsRange.accepted, kRitYearsMessage)
                     .refuseOutside(kRitYearsLimitRange.accepted, kRitYearsLimitMessage),
                 BindThrough<int16_t>([this] { return m_.RitYearCount; },
                                      [this](int16_t v) {
                                          m_.RitYearCount = v;
                                          yearsStored();
                                      })}
            .onEnter([this] {
                // Entering the records starts from the first duration, so the grid shows that
                // duration's dates and rainfalls whichever one was current before.
                setCur(1);
                showDuration();
                ask(RitGrid::Records, 1, 1, false);
                return std::string("fb");
            })
            .onLeft([this] { yearsStored(); }));
    // The upper bound is the year count at the moment of the check, hence a condition and not a
    // fixed range: N 12 passes with 15 years and is refused with 10. Lowering the years later does
    // not recheck N here; next() does.
    rows.push_back(
        FieldRow{"Text3",
                 NumericRule(kTopNMask)
                     .setTypingLimit(4)
                     .refuseOutside(kRitTopNRange.accepted, kRitTopNMessage)
                     .refuseUnless([this](double v) { return v <= m_.RitYearCount; }, kRitTopNLimitMessage),
                 BindValue(m_.RitThomasTopN)}
            .onEnter([this] { return plusOneOption(); }));
    return rows;
}

void RitInput::countStored()
{
    clampCur();
    showDuration();
    showFormulas();
}

void RitInput::yearsStored() { showDuration(); }

// ---- choices ------------------------------------------------------------------------------------

void RitInput::chooseUnit(int16_t unit)
{
    // Only the unit changes and the numbers stay: a duration of 60 minutes reads as 60 hours
    // afterwards.
    m_.RitDurationUnit = unit == 2 ? 2 : 1;
    // The results hold the unit as text of their own, which is kept in step here without waiting
    // for the next calculation.
    results_->RitTimeUnit = m_.RitDurationUnit == 2 ? "時間" : "分";
    show();
    ask(RitGrid::Durations, 1, 1, false);
}

void RitInput::chooseCalendar(int16_t calendar)
{
    m_.RitCalendar = calendar == 2 ? 2 : 1;  // the stored dates are kept as they are
    show();
}

void RitInput::choosePoints(int16_t points)
{
    m_.RitThomasPoints = points == 2 ? 2 : 1;
    showPoints();
}

void RitInput::choosePlusOne(int16_t choice)
{
    // Values other than 1 fall to 2, while the unit, calendar and points choices fall to 1; each
    // matches the default that load() sets.
    m_.RitYearPlusOne = choice == 1 ? 1 : 2;
    show();
}

void RitInput::chooseFormula(int16_t type)
{
    if (type < 1 || type > 4) return;
    m_.IntensityFormulaType = type;
    showFormulas();
}

void RitInput::chooseMethod(int index)
{
    // An index of -1, which a combo box gives when nothing is selected, leaves the method as it
    // is. Valid indices start at 0 and codes at 1, so index 2 stores method 3.
    if (index < 0 || index >= kRitMethodCodes) return;
    m_.RitMethod = static_cast<int16_t>(index + 1);
    showPoints();
}

std::vector<std::string> RitInput::methodNames() const
{
    std::vector<std::string> names;
    for (int i = 1; i <= kRitMethodCodes; ++i) names.push_back(results_->RitMethodNames(i));
    return names;
}

std::string RitInput::focusAfterPoints() const { return m_.RitThomasPoints == 2 ? "Text3" : plusOneOption(); }

// With a single duration showFormulas() has disabled the formula options, so the focus skips them
// and goes to "Command21".
std::string RitInput::focusAfterPlusOne() const { return m_.RitDurationCount < 2 ? "Command21" : formulaOption(); }

std::string RitInput::focusAfterMethod() const
{
    // Without the plot method "Frame4" is hidden together with the points options, so the focus
    // must pass over them.
    if (!UsesPlot(m_.RitMethod)) return plusOneOption();
    return m_.RitThomasPoints == 2 ? "Option5" : "Option6";
}

std::string RitInput::formulaOption() const
{
    const int type = std::clamp<int>(m_.IntensityFormulaType, 1, 4);
    return kFormulaOptions[type - 1];
}

// ---- grids --------------------------------------------------------------------------------------

std::string RitInput::faCell(int row, int col) const
{
    if (row == 0) return col == 0 ? "  No" : "継続時間(" + std::string(m_.RitDurationUnit == 2 ? "時間" : "分") + ")";
    if (col == 0) return std::to_string(row);
    if (row > kRitDurations) return {};
    return FormatR(m_.RitDurations(row), kDurationMask);
}

// The cells belong to the current duration, so a change of cur_ replaces the contents of the whole
// grid at the next refresh.
std::string RitInput::fbCell(int row, int col) const
{
    if (row == 0) return col == 0 ? "  No" : col == 1 ? "年月日" : "雨量(mm)";
    if (col == 0) return std::to_string(row);
    const int d = std::clamp<int>(cur_, 1, kRitDurations);
    if (row > kRitYears) return {};
    if (col == 1) return RightAlignText(m_.RitDates(d, row), kDateWidth);
    return FormatR(m_.RitRain(d, row), kRainMask);
}

std::optional<GridCellRule> RitInput::faRule(int row, int col) const
{
    if (col != 1) return std::nullopt;
    NumericRule rule(kDurationMask, NumericStorage::Integer);
    rule.refuseOutside(kRitDurationRange.accepted, kRitDurationRangeMessage);
    return GridCellRule{rule, "No." + std::to_string(row) + " 継続時間"};
}

std::optional<GridCellRule> RitInput::fbRule(int row, int col) const
{
    if (col != 2) return std::nullopt;
    NumericRule rule(kRainMask, NumericStorage::Single);
    rule.refuseOutside(kRitRainRange.accepted, std::string(kRitRainRange.message));
    return GridCellRule{rule, "No." + std::to_string(row) + " 雨量(mm)"};
}

std::optional<std::pair<int, int>> RitInput::commitFa(int row, const std::string& text, bool enter)
{
    if (row < 1 || row > std::min<int>(m_.RitDurationCount, kRitDurations)) return std::nullopt;
    const RitDurationCommit done = CommitRitDuration(m_, row, text, enter);
    // The commit decides which duration is current afterwards. It must be set before
    // showDuration(), which reads cur_ for the label and for the controls tied to the first
    // duration.
    setCur(done.curDuration);
    showDuration();
    if (!done.next) return std::nullopt;
    return std::pair{done.next->row, done.next->col};
}

RitInput::FbCommit RitInput::commitFb(int row, int col, const std::string& text, bool enter)
{
    FbCommit done;
    // An edit outside the counted rows or the two data columns is dropped quietly: the result is
    // neither refused nor a move.
    if (row < 1 || row > std::min<int>(m_.RitYearCount, kRitYears) || col < 1 || col > 2) return done;
    const RitRecordCommit commit = CommitRitRecord(m_, cur_, row, col, text, enter);
    if (commit.dateError) {
        // NMDsub() takes a flag variable by reference, but its value is not read here;
        // done.refused carries the outcome to the grid.
        int16_t dateErrorFlag = 0;
        NMDsub(1, dateErrorFlag, prompt_);
        done.refused = true;
        return done;
    }
    if (commit.next) done.moveTo = std::pair{commit.next->row, commit.next->col};
    return done;
}

void RitInput::faReleased(int row)
{
    if (row < 1 || row > m_.RitDurationCount) return;
    setCur(row);
    showDuration();
}

void RitInput::fbReleased(int row, int col)
{
    if (row <= std::min<int>(m_.RitYearCount, kRitYears)) DeriveRitDateOnClick(m_, cur_, row, col);
}

void RitInput::clearFa(int row, int col)
{
    // Zero is the mark of a missing duration, which next() later reports with its own message.
    if (col == 1 && row >= 1 && row <= kRitDurations) m_.RitDurations(row) = 0;
}

void RitInput::storeFa(int row, int col, const std::string& text)
{
    if (col != 1 || row < 1 || row > kRitDurations) return;
    // faRule() gives a rule for column 1 only, so the column check above must stay ahead of this
    // dereference.
    const GridCellVerdict v = CheckGridCell(*faRule(row, col), text);
    if (v.refusal) return;
    // The rule has refused values outside 1 to 32767 by now, so the narrowing cast does not
    // overflow.
    m_.RitDurations(row) = static_cast<int16_t>(v.value);
}

void RitInput::clearFb(int row, int col)
{
    if (row < 1 || row > std::min<int>(m_.RitYearCount, kRitYears)) return;
    if (col == 1) m_.RitDates(cur_, row).clear();
    if (col == 2) m_.RitRain(cur_, row) = 0;
}

void RitInput::storeFb(int row, int col, const std::string& text)
{
    if (row < 1 || row > std::min<int>(m_.RitYearCount, kRitYears)) return;
    if (col == 1) m_.RitDates(cur_, row) = text;
    if (col != 2) return;
    const GridCellVerdict v = CheckGridCell(*fbRule(row, col), text);
    // A refused paste leaves the old rainfall in place. The date column has no such check, since
    // fbRule() has no rule for it.
    if (!v.refusal) m_.RitRain(cur_, row) = static_cast<float>(v.value);
}

std::optional<RitCursor> RitInput::takeCursor()
{
    // Handing the move out also clears it, so one request moves the grid once and later refreshes
    // leave the user's cell alone.
    std::optional<RitCursor> c = cursor_;
    cursor_.reset();
    return c;
}

// There is a single pending move for both grids; a later request replaces an earlier one that was
// not yet taken.
void RitInput::ask(RitGrid grid, int row, int col, bool focus) { cursor_ = RitCursor{grid, row, col, focus}; }

// ---- commands -----------------------------------------------------------------------------------

void RitInput::previousDuration()
{
    setCur(RitPrevDuration(cur_, m_.RitDurationCount));
    showDuration();
    // The durations grid follows the button, but without focus, so that repeated presses keep
    // working on the button.
    ask(RitGrid::Durations, cur_, 1, false);
}

void RitInput::nextDuration()
{
    setCur(RitNextDuration(cur_, m_.RitDurationCount));
    showDuration();
    ask(RitGrid::Durations, cur_, 1, false);
}

void RitInput::autoDates()
{
    if (!RitAutoDates(m_, cur_)) prompt_.message(kRitFirstDateMessage);
}

void RitInput::clearDates() { RitClearDates(m_, cur_); }

void RitInput::tidyDates() { RitTidyAllDates(m_); }

// ---- navigation ---------------------------------------------------------------------------------

std::optional<Route> RitInput::next()
{
    // Runs ahead of the checks so that edits are noted even when one of them refuses and the user
    // leaves by another way.
    noteEdits();
    RitTool& t = m_;
    // Returns std::nullopt itself, which lets each check show its message and leave in one
    // statement.
    auto refuse = [this](const std::string& message) {
        prompt_.refuse(message);
        return std::nullopt;
    };
    // The counts are checked first because the loops below use them as table bounds.
    if (t.RitDurationCount < 1) return refuse(kRitCountMessage);
    if (t.RitDurationCount > kRitDurations) return refuse(kRitCountLimitMessage);
    if (t.RitYearCount < kRitLeastYears) return refuse(kRitYearsMessage);
    if (t.RitYearCount > kRitYears) return refuse(kRitYearsLimitMessage);
    const int D = t.RitDurationCount, N = t.RitYearCount;
    // Leftovers beyond the count are wiped, so raising the count later does not bring old
    // durations back. InputsKey() reads only the counted part, so this is not an edit.
    for (int d = D + 1; d <= kRitDurations; ++d) t.RitDurations(d) = 0;
    for (int d = 1; d <= D; ++d) {
        if (t.RitDurations(d) >= 1) continue;
        ask(RitGrid::Durations, 1, 1, true);
        return refuse(t.RitDurations(d) == 0 ? kRitDurationMissingMessage : kRitDurationRangeMessage);
    }
    for (int d = 1; d <= D; ++d)
        for (int j = N + 1; j <= kRitYears; ++j) {
            t.RitDates(d, j).clear();
            t.RitRain(d, j) = 0;
        }
    for (int d = 1; d <= D; ++d)
        for (int j = 1; j <= N; ++j) {
            // Zero rainfall counts as not entered, and a rainfall without its date is refused as
            // well.
            if (t.RitRain(d, j) != 0 && !t.RitDates(d, j).empty()) continue;
            // Makes the incomplete duration current before the cursor is asked for, so that the
            // records grid shows the one named in the message.
            setCur(d);
            showDuration();
            ask(RitGrid::Records, 1, 1, true);
            return refuse("継続時間" + std::to_string(t.RitDurations(d)) + (t.RitDurationUnit == 2 ? "時間" : "分") +
                          kRitRainMissingTail);
        }
    // The choice of all methods includes Gumbel, so it stops here too: 14 years are turned away
    // and 15 pass.
    if (UsesGumbel(t.RitMethod) && N < kRitGumbelLeastYears) {
        prompt_.message(kRitGumbelMessage);
        return std::nullopt;
    }
    // N matters only when the plot method runs with its top points; an N of 20 left over from a
    // longer record does not block a run on all points.
    if (UsesPlot(t.RitMethod) && t.RitThomasPoints == 2) {
        if (t.RitThomasTopN < 1) return refuse(kRitTopNMessage);
        if (t.RitThomasTopN > N) return refuse(kRitTopNLimitMessage);
    }
    RitFit(t, m_.CoefBRoundFactor, *results_);
    // One computed value is enough to go on to the results. Only a run without any is refused;
    // partial failures are listed in a message and do not stop the route.
    bool any = false;
    for (int m = 1; m <= kRitMethodSlots; ++m)
        for (int d = 1; d <= D; ++d)
            if (results_->MethodRan(m) && results_->ProbRainOk(m, d)) any = true;
    if (!any) return refuse(kRitNothingComputedMessage);
    if (const std::string failed = notComputed(); !failed.empty()) prompt_.message(kRitNotComputedHead + failed);
    return Route::next(kRitResultsScreen);
}

// The values the run could not compute, one line a method or the formula; empty when none.
std::string RitInput::notComputed() const
{
    const RitResults& r = *results_;
    const RitTool& t = m_;
    const std::string unit = t.RitDurationUnit == 2 ? "時間" : "分";
    // Each entry begins with its own line break, because next() joins the string directly to the
    // heading; an empty string means no message.
    std::string lines;
    for (int m = 1; m <= kRitMethodSlots; ++m) {
        // Method codes lie one above the result slots, as code 1 stands for all methods: code 3
        // uses slot 2 only. The names follow the codes, hence m + 1 below.
        const bool used = t.RitMethod == kRitMethodAll || t.RitMethod == m + 1;
        if (!used || !r.MethodRan(m)) continue;
        std::string durations;
        for (int d = 1; d <= r.DurationCount; ++d)
            if (!r.ProbRainOk(m, d))
                durations += (durations.empty() ? "" : "､") + std::to_string(t.RitDurations(d)) + unit;
        if (!durations.empty()) lines += "\r\n" + r.RitMethodNames(m + 1) + "：継続時間 " + durations;
    }
    if (r.FitDone) {
        std::string periods;
        int missing = 0;
        for (int k = 1; k <= kRitReturnPeriods; ++k)
            if (!r.FitBestOk(k)) {
                ++missing;
                periods += (periods.empty() ? "" : "､") + std::to_string(static_cast<int>(r.ReturnPeriods(k))) + "年";
            }
        // When every return period failed, one phrase replaces the list; otherwise the failed
        // periods are named one by one.
        if (missing == kRitReturnPeriods) lines += "\r\n" + r.RitFormulaName + "：全ての確率年";
        else if (missing > 0) lines += "\r\n" + r.RitFormulaName + "：確率年 " + periods;
    }
    return lines;
}

}  // namespace kelvo::gui
