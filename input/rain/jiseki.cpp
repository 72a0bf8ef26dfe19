// The recorded-rainfall screen's rules (see jiseki.h).
#include "input/rain/jiseki.h"

#include <algorithm>
#include <filesystem>

#include "chains/chainroutes.h"
#include "chains/pondchains.h"
#include "core/calc/pondcheck.h"
#include "core/calc/recordedrain.h"
#include "core/files/pattern.h"
#include "core/vb/cp932.h"
#include "core/format/formatr.h"
#include "core/vb/utf8.h"
#include "core/vb/vbtext.h"
#include "gui/headless/numericrule.h"

namespace kelvo::gui {

namespace {

// Runs the recorded-rainfall screen without widgets: each event changes the model m_ and the
// display state state_, and the window shows the result. load() settles from RunoffMethod and
// MieRainPattern whether the pitch is free and whether the pattern library is offered. Choosing a
// region or pattern ends in loadPattern(), which reads the pattern file into the model and then
// refreshes the fields. Edits of rows go through the shared table, whose jkeisan() runs again
// after the row count changes. next() repeats the checks in a fixed order and gives a route only
// when they pass.
constexpr std::string_view kMaskPitch = "##0";
constexpr float kFixedPitch = 10;   // min: the pitch of every mode but the free rational one
constexpr int kRrlRows = 50;

// An end at the start's minute is taken, and the rain is read as Val reads it.
const RecordedRainRules kPondRules{
    .monthChecked = false, .equalEndRefused = false, .marksChanged = false, .pitchMessage = kJisekiPitchMessage,
    .parseRain = [](std::string_view t) { return Val(t); }};

constexpr std::string_view kMaskMultiplier = "#0.0";
// Both the typing limit and the width given to RightAlignText; it matches the mask #0.0, which
// 12.5 fills with its four characters.
constexpr int kMultiplierChars = 4;
constexpr int kPatternNameBytes = 26;
// Light cyan marks the selected pattern button. loadPattern() finds the earlier selection by this
// colour alone, so no button may wear it for another reason.
constexpr int kLightCyan = 11, kBrightWhite = 15;
// One entry for each pattern of a region, read at n - 1; a larger kPatternsPerRegion needs more
// entries here.
const char* const kCircled[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩"};

std::string ButtonName(int n) { return "Command5_" + std::to_string(n); }

}  // namespace

std::string PatternButtonCaption(int n, bool registered, const std::string& name)
{
    std::string listed;
    if (!registered) {
        // The text takes 6 bytes in the ANSI code page, so with 20 blanks it is as wide as a
        // padded name: 26 bytes.
        listed = kJisekiUnregistered + std::string(20, ' ');
    } else if (const int w = AnsiLenB(name); w <= kPatternNameBytes) {
        // Width is counted in ANSI bytes, not in the bytes of the UTF-8 string: a name of five
        // double-byte characters measures 10 and gets 16 blanks.
        listed = name + std::string(static_cast<std::size_t>(kPatternNameBytes - w), ' ');
    } else {
        listed = Utf8Left(name, kPatternNameBytes);  // the first 26 characters
    }
    // The clamp keeps the index within 0..9: n = 0 shows ① and n = 12 shows ⑩.
    return std::string("降雨パターン") + kCircled[std::clamp(n, 1, kPatternsPerRegion) - 1] + "  " + listed;
}

RecordedRain::RecordedRain(Model& m, Prompt& prompt)
    : RecordedRainTable(m, prompt, RecordedRainTables::Pond(m), kPondRules)
{
}

// --- helpers -------------------------------------------------------------------------------------

bool RecordedRain::library() const
{
    // The Mie flag counts only together with the rational formula; the triangular method has the
    // library whatever the flag says.
    return (m_.RunoffMethod == kRunoffRational && m_.MieRainPattern == kMiePatternUsed) ||
           m_.RunoffMethod == kRunoffTriangular;
}

// The narrower case of library(): here the multiplier is shown and must be above 0, while the
// triangular method works without one.
bool RecordedRain::mie() const { return m_.RunoffMethod == kRunoffRational && m_.MieRainPattern == kMiePatternUsed; }

bool RecordedRain::patternRegistered(int n) const
{
    // With an error code the query does not throw; a folder that cannot be read counts as an
    // unregistered pattern.
    std::error_code ec;
    return std::filesystem::is_regular_file(PatternPath(m_, m_.AreaNo, n), ec);
}

// PatHyoji and ColorCheck: the ten buttons of the region with their names read from the files.
void RecordedRain::listPatterns()
{
    for (int n = 1; n <= kPatternsPerRegion; ++n) {
        // The name comes back through m_.PatternPlaceName, which each pass may overwrite. The
        // callers therefore go on to loadPattern(), which reads the selected pattern anew.
        const bool registered = PatternRead(m_, m_.AreaNo, n, 2, prompt_) == PatternReadResult::Read;
        state_.setText(ButtonName(n), PatternButtonCaption(n, registered, m_.PatternPlaceName));
        // The colour is set for each of the ten buttons, so listing also wipes the mark of the
        // selected one.
        state_.setBackColour(ButtonName(n), registered ? kWindowBackColour : kBrightWhite);
    }
}

// The pattern becomes the pond's recorded rainfall (an unregistered one: no rain); the fields,
// the region name, the update text and the table show it.
void RecordedRain::loadPattern(int n)
{
    m_.PatternNo = static_cast<int16_t>(n);
    // Gives the earlier selection its plain colour back, decided by whether its file exists now.
    // Right after listPatterns() no button is marked and the loop changes nothing.
    for (int k = 1; k <= kPatternsPerRegion; ++k)
        if (state_.backColour(ButtonName(k)) == kLightCyan)
            state_.setBackColour(ButtonName(k), patternRegistered(k) ? kWindowBackColour : kBrightWhite);
    // Marked after the loop: when the same button is pressed again, the loop first takes its mark
    // away and this line restores it.
    state_.setBackColour(ButtonName(n), kLightCyan);
    // The read has to precede the lines below, since the fields, the region name and the update
    // text are taken from the model it fills.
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
    // The list counts from 0 and regions from 1: index 4 is region 5. An index of -1, a list
    // without selection, becomes region 1.
    m_.AreaNo = static_cast<int16_t>(std::clamp(index + 1, 1, kPatternRegions));
    listPatterns();
    loadPattern(1);
}

void RecordedRain::explain(bool shown)
{
    // the explanation stands in the table's place while it is shown
    state_.show("Frame3", shown);
    state_.show("Frame6", !shown);
    // Hiding the explanation sends the focus to the next-screen button; showing it leaves the
    // focus alone.
    if (!shown) focus_ = "Command21";
}

void RecordedRain::reactivate()
{
    // Without the library PatternNo stays at the 0 that load() gave it, and no pattern file is
    // read.
    if (!library()) return;
    listPatterns();
    // A number within 1..10 is kept, so pattern 7 stays selected; 0 or 11 falls back to 1. AreaNo
    // is used as it stands, because load() has already brought it into range.
    loadPattern(m_.PatternNo < 1 || m_.PatternNo > kPatternsPerRegion ? 1 : m_.PatternNo);
}

void RecordedRain::choosePattern(int n)
{
    if (n < 1 || n > kPatternsPerRegion) return;
    loadPattern(n);
    // With the Mie library the multiplier is still to be entered, so the focus goes there first.
    focus_ = mie() ? "Text1" : "Command21";
}

// Not the opposite of library(): under the modified RRL method both are false, so the pitch is
// fixed and no library is shown.
bool RecordedRain::pitchFree() const { return m_.RunoffMethod == kRunoffRational && m_.MieRainPattern != kMiePatternUsed; }

bool RecordedRain::pitchAccepted() const
{
    // The range is tested first, so RecordedPitchAccepted() is asked only about a pitch that lies
    // within it.
    return kRecRainPitchRange.holds(pitch()) && RecordedPitchAccepted(m_, st(), p());
}

void RecordedRain::spanCounted(int values)
{
    // A pond index outside the array is passed over without storing the count.
    if (m_.RecRainSpanCount.inBounds({st()})) m_.RecRainSpanCount(st()) = values;
}

// --- load ----------------------------------------------------------------------------------------

void RecordedRain::load()
{
    const int s = st(), q = p();
    begin();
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
            // An unset multiplier becomes 1.0, which leaves the rain as recorded. A negative one
            // stays as it is, and next() refuses it.
            if (m_.KouuBairitsu == 0) m_.KouuBairitsu = 1.0f;
        } else {
            // The triangular method uses the library without a multiplier, so a value left from
            // the Mie library is removed.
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
        state_.setText("Label10", pitchHint(kMaskPitch));
        state_.enable("Text6");
        // Only a pitch of 0 takes the arrival time; one entered earlier is kept.
        if (pitch() == 0) pitch() = m_.ArrivalTime(s, q);
    }
    // Stands after the library branch, so the fixed 10 minutes win over whatever pitch the pond
    // held before. It also serves the methods that have neither a library nor a free pitch.
    if (!pitchFree()) {
        state_.setText("Label10", kJisekiFixedPitch);
        pitch() = kFixedPitch;
        state_.enable("Text6", false);
    }
    // Needed even after loadPattern() has shown the fields, because the pitch may have been set
    // since then.
    showFields();
    if (startBeforeEnd()) jkeisan();
    fill_ = true;
    cell_ = {1, 1};
}

// --- fields --------------------------------------------------------------------------------------

std::string RecordedRain::endTimeNext()
{
    // The other methods go straight to the table's first cell. The rational formula goes to the
    // pitch if it can be typed, else to the next-screen button.
    if (m_.RunoffMethod != kRunoffRational) {
        cell_ = {1, 1};
        return "fa";
    }
    return pitchFree() ? "Text6" : "Command21";
}

// with the library's patterns the dates and times are taken as they are on leaving
bool RecordedRain::checkedOnLeaving() const { return m_.MieRainPattern != kMiePatternUsed; }

void RecordedRain::endTimeLeft()
{
    if (m_.RunoffMethod == kRunoffTriangular) jkeisan();
}

FieldRows RecordedRain::fields()
{
    FieldRows rows;
    rows.push_back(pitchRow([this] { jkeisan(); }));
    if (!mie()) return rows;
    NumericRule times{std::string(kMaskMultiplier)};
    times.setTypingLimit(kMultiplierChars);
    // The two handlers below hold copies of this lambda, because the rows are used after fields()
    // has returned and its locals are gone.
    auto shown = [this] {
        state_.setText("Text1", RightAlignText(FormatR(m_.KouuBairitsu, kMaskMultiplier), kMultiplierChars));
    };
    rows.push_back(FieldRow("Text1", times, BindValue(m_.KouuBairitsu))
                       .onFocus(shown)
                       .onEnter([this] {
                           // Written as not greater than 0 so that a NaN is refused too. The empty
                           // name returned gives no field to move on to.
                           if (!(m_.KouuBairitsu > 0)) {
                               refuse(kJisekiMultiplierMessage);
                               return std::string();
                           }
                           return std::string("Command21");
                       })
                       .onLeft([this, shown] {
                           // The value is shown in its mask before the message appears. The
                           // refusal does not pull the focus back, so the field can be left with a
                           // bad value, and next() tests it again.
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
    // With no pitch yet, or a start that is not before the end, the button does nothing and gives
    // no message.
    if (pitch() > 0 && startBeforeEnd()) jkeisan();
}

// --- table ---------------------------------------------------------------------------------------

std::string RecordedRain::storeCell(int row, int col, const std::string& text)
{
    // A row outside the table stores nothing, and the text comes back unchanged.
    if (row < 1 || row > kJisekiRows) return text;
    touched(row);
    const std::string shown = storeTyped(row, col, text);
    // The cell is already stored at this point: unfinished bounds bring a message and skip
    // countDated(), but the typed rain is not lost.
    if (!boundsSized()) {
        refuse(kJisekiBoundsBad);
        return shown;
    }
    countDated();
    return shown;
}

void RecordedRain::addRow()
{
    const int n = shownCount();
    // Set before the early returns, so the focus goes back to the table even when no row is
    // inserted.
    focus_ = "fa";
    if (gridRow_ > n) return;
    if (n >= kJisekiRows) {
        // the last value would fall off the table
        refuse(kJisekiRowsFull);
        return;
    }
    // With 5 rows and the cursor on row 3, the count becomes 6 and insertAt(3, 6) runs; jkeisan()
    // follows on the new count.
    shownCount() = static_cast<int16_t>(n + 1);
    insertAt(gridRow_, n + 1);
    jkeisan();
    fill_ = true;
}

void RecordedRain::deleteRow()
{
    const int n = shownCount();
    focus_ = "fa";
    if (gridRow_ > n || n < 1) return;
    // Takes the old count: with 5 rows and the cursor on row 3, removeAt(3, 5) runs and only then
    // does the count drop to 4.
    removeAt(gridRow_, n);
    shownCount() = static_cast<int16_t>(n - 1);
    jkeisan();
    fill_ = true;
}

// --- buttons -------------------------------------------------------------------------------------

void RecordedRain::clearRrl()
{
    const int s = st(), q = p();
    // next() calls this for methods other than the modified RRL, so that values of an earlier RRL
    // choice do not stay with the pond. The rows count from 1.
    m_.RrlK(s, q) = m_.RrlN(s, q) = m_.RrlS1Full(s, q) = 0;
    for (int j = 1; j <= kRrlRows; ++j) m_.RrlS2Q(s, q, j) = m_.RrlS2(s, q, j) = 0;
}

std::optional<Route> RecordedRain::next()
{
    countRained();
    // Lets each check refuse in one statement. The lambda hides the member of the same name, hence
    // the qualified call inside it.
    auto stay = [&](const std::string& message, const char* field) -> std::optional<Route> {
        RecordedRainTable::stay(message, field);
        return std::nullopt;
    };
    if (!boundsPass()) return std::nullopt;
    // the calculation divides by the pitch and reads the span on the calendar
    if (!pitchAccepted()) return stay(kJisekiPitchMessage, pitchFree() ? "Text6" : "Text5");
    const RecordedSpan span = RecordedRainSpan(bound("Text2"), bound("Text4"), bound("Text3"), bound("Text5"),
                                               pitch());
    if (!span.ok()) return stay(RecordedSpanMessage(span), "Text3");
    // The selected number may belong to a pattern that has no file, for instance after a deletion,
    // so the file is looked up again on leaving.
    if (library() && !patternRegistered(m_.PatternNo)) return stay(kJisekiPatternMissing, "Text5");
    if (mie() && !(m_.KouuBairitsu > 0)) return stay(kJisekiMultiplierMessage, "Text1");
    // From here on nothing refuses. The RRL values and the refresh flag are changed only after the
    // checks, so a refused attempt leaves both alone.
    const RouteTarget target = nextTarget();
    if (m_.RunoffMethod != kRunoffModifiedRrl) clearRrl();
    if (m_.ProductMode == kProductLateral) m_.SkipMainRefresh = 1;
    // An empty target means that no screen follows and the chain ends here.
    if (target.screens.empty()) return Route::done();
    return Route::next(target.screens.front());
}

RouteTarget RecordedRain::nextTarget() const
{
    const int16_t cls = m_.NodeClass;
    const bool rrl = m_.RunoffMethod == kRunoffModifiedRrl;
    // These classes are settled before PondType and PondKind are read; of them only the pond chain
    // goes on to the save step.
    if (cls == kFacilityClassInfilType || cls == kFacilityClassNone) {
        if (rrl) return kRrlFixScreen;
        return m_.JobKind == kJobPondChain ? RouteTarget(kSaveStepScreen) : RouteTarget();
    }
    const int16_t type = m_.PondType(st(), p());
    // Tested ahead of the RRL method, so a lateral pond of the lateral product goes to the side
    // weir screen even with modified RRL.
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
    // front() needs at least one screen, which firstTarget() gives in both of its cases.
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

// Gives the same destination as menu() but leaves NavBackFlag alone, so the window can ask for it
// without starting a move.
RouteTarget RecordedRain::menuTarget() const { return PondChainMenuRoute(m_); }

}  // namespace kelvo::gui
