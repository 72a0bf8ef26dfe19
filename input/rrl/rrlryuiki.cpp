// The modified RRL basin screen's rules (see rrlryuiki.h).
#include "input/rrl/rrlryuiki.h"

#include <array>
#include <cmath>
#include <initializer_list>

#include "chains/chainroutes.h"
#include "chains/pondchains.h"
#include "core/calc/basintotals.h"
#include "core/files/pitch.h"
#include "core/format/formatr.h"
#include "core/model/pondclear.h"
#include "core/vb/vbtext.h"
#include "core/vb/vbmath.h"
#include "input/basin/modelinput.h"

namespace kelvo::gui {

namespace {

// Besides Qc this mask is the fallback for the total area column while the model's AreaFormat is
// empty (see NumberMask).
constexpr std::string_view kMaskQc = "##0.000";
constexpr std::string_view kMaskT = "##0";
constexpr std::string_view kMaskPitch = "##0.0";
constexpr std::string_view kMaskZone = "0";
constexpr std::string_view kMaskArea = "#0.000";
constexpr std::string_view kMaskLoss = "##0.00";
constexpr int kCharsQc = 7, kCharsT = 3, kCharsPitch = 3;
constexpr int kPondSlotFirst = 5;      // the diagram slot of a stage's first pond
constexpr int kLevelRowsCleared = 30;  // rows of the level tables cleared for classes 1 and 5
constexpr int kLightGreen = 10;
constexpr int kRrlMaxBandCount = 49;   // rows of the band table of the runoff conditions

// The values are the grid's column numbers, so their order counts: loops run from kColArea to
// kLastCol, and Enter moves to the next value. An insertion shifts the HeadN labels, the tables
// behind the columns and the end columns 10 and 13.
enum Col : int {
    kColZone = 1, kColName, kColArea, kColImp, kColImpDirect, kColImpDep, kColDi,
    kColPerv, kColPervDirect, kColFcDirect, kColPervDep, kColDp, kColFcDep
};
constexpr int kLastColZone2 = kColFcDirect, kLastCol = kColFcDep;

// The heading labels of the input columns 3..13 ("Head3".."Head13"), and those of a direct row.
std::string HeadName(int col) { return "Head" + std::to_string(col); }
constexpr std::array kDirectHeads = {kColArea, kColImp, kColPerv, kColFcDirect};

// The model table of a number column 3..13.
PondTable<double, 1>& NumberTable(Model& m, int col)
{
    // The tables are shared storage whose names do not describe these columns, so this switch is
    // the one place that ties a column to its table. The default also takes any column outside
    // 3..13, so callers must check the range first, as cellText and storeCell do.
    switch (col) {
    case kColArea: return m.BasinRowArea;
    case kColImp: return m.BasinRowQNBasins;
    case kColImpDirect: return m.BasinRowQNTrench;
    case kColImpDep: return m.BasinRowQNPavement;
    case kColDi: return m.BasinRowQNTotal;
    case kColPerv: return m.BasinRowNBasins;
    case kColPervDirect: return m.BasinRowNTrench;
    case kColFcDirect: return m.BasinRowNPavement;
    case kColPervDep: return m.BasinRowQBasins;
    case kColDp: return m.BasinRowQTrench;
    default: return m.BasinRowQPavement;
    }
}

std::string_view NumberMask(const Model& m, int col)
{
    // The returned view may point into the model's AreaFormat, so it must be used before that
    // string changes.
    if (col == kColArea) return m.AreaFormat.empty() ? kMaskQc : std::string_view(m.AreaFormat);
    if (col == kColDi || col == kColFcDirect || col == kColDp || col == kColFcDep) return kMaskLoss;
    return kMaskArea;
}

// Two area sums agree within the tolerance of an area sum.
bool SameArea(double a, double b) { return std::fabs(a - b) <= kAreaSumTolerance; }

// The facility class of design type `type`; 0 keeps the class as it is.
int16_t RrlClass(int16_t type)
{
    // Four types give the storage class and four the mixed class. The 0 for an unlisted type makes
    // load() keep the NodeClass it finds.
    switch (type) {
    case kPondTypeRegulatingStorage:
    case kPondTypeAdjustingStorage:
    case kPondTypeSewerStorage:
    case kPondTypeOnsiteStorage: return kFacilityClassStorage;
    case kPondTypeRegulatingInfil:
    case kPondTypeAdjustingInfil:
    case kPondTypeSewerInfil:
    case kPondTypeOnsiteMixed: return kFacilityClassMixed;
    case kPondTypeInfiltration: return kFacilityClassInfilType;
    case kPondTypeNoFacility: return kFacilityClassNone;
    default: return 0;
    }
}

}  // namespace

// Any zone other than 2, an unset 0 included, runs to column 13. In a zone 2 row, (9, 10) goes to
// (0, 1), while column 11 lies beyond the last input column and gives nullopt.
std::optional<std::pair<int, int>> RrlEnterMove(int gridRow, int col, int16_t zone)
{
    const int last = zone == kBasinZoneDirect ? kLastColZone2 : kLastCol;
    if (col >= 1 && col < last) return std::pair{gridRow, col + 1};
    if (col == last) return std::pair{gridRow + 1 < kRrlGridRows ? gridRow + 1 : 0, 1};
    return std::nullopt;
}

RrlBasin::RrlBasin(Model& m, Prompt& prompt) : m_(m), prompt_(prompt) {}

// --- helpers -------------------------------------------------------------------------------------

bool RrlBasin::bothZones() const
{
    return m_.NodeClass == kFacilityClassInfilType || m_.NodeClass == kFacilityClassMixed;
}

// The empty result lets an Enter handler report a refusal and name no next control in a single
// return statement.
std::string RrlBasin::refuse(const std::string& message)
{
    prompt_.refuse(message);
    return {};
}

// Any name other than Text2 and Text3 falls through to the pitch mask, which is how Text4 gets its
// rule.
NumericRule RrlBasin::fieldRule(std::string_view name) const
{
    std::string_view mask = kMaskPitch;
    int chars = kCharsPitch;
    if (name == "Text2") mask = kMaskQc, chars = kCharsQc;
    else if (name == "Text3") mask = kMaskT, chars = kCharsT;
    NumericRule rule{std::string(mask)};
    rule.setTypingLimit(chars);
    return rule;
}

// Mask and width come from the same rule the field is typed under, so a value rewritten from the
// model has the form its input rule expects.
void RrlBasin::fieldText(std::string_view name, double value)
{
    const NumericRule rule = fieldRule(name);
    state_.setText(name, RightAlignText(FormatR(value, rule.mask()), rule.typingLimit()));
}

// BasinRowCount: the leading rows with a total area above 0 and a zone of at least 1; AreaTotal
// their area.
void RrlBasin::recount()
{
    const int s = st(), q = p();
    int16_t n = 0;
    double area = 0;
    // Counting stops at the first row that fails, not at the last filled one: areas 1.2, 0, 0.8
    // give a count of 1 and an AreaTotal of 1.2. The bound is tested first, so row n + 1 is never
    // read past kBasinRowsMax.
    while (n < kBasinRowsMax && m_.BasinRowArea(s, q, n + 1) > 0 && m_.BasinRowZone(s, q, n + 1) >= 1) {
        ++n;
        area += m_.BasinRowArea(s, q, n);
    }
    m_.BasinRowCount(s, q) = n;
    m_.AreaTotal(s, q) = area;
}

// teikeisan: the rational method's basin totals are none of this method's.
void RrlBasin::teikeisan()
{
    const int s = st(), q = p();
    for (auto* t : {&m_.AreaInfilZone, &m_.AreaDirectZone, &m_.BasinInfilNBasins, &m_.BasinInfilNTrench,
                    &m_.BasinInfilNPavement, &m_.BasinInfilQNBasins, &m_.BasinInfilQNTrench, &m_.BasinInfilQNPavement,
                    &m_.BasinVoidAreaTotal, &m_.BasinVoidVolumeTotal, &m_.BasinVoidStorage, &m_.BasinInfilQ})
        (*t)(s, q) = 0;
    m_.CoefInfilZone(s, q) = 0;
    m_.CoefDirectZone(s, q) = 0;
}

// The answer is only as fresh as AreaTotal, which recount() sets; after a direct change to the
// rows, recount first.
bool RrlBasin::withBasin() const { return !AreaSumIsZero(m_.AreaTotal(st(), p())) && m_.AreaTotal(st(), p()) > 0; }

// Daicolor1 (a direct row: total, impervious, pervious and fc of the direct part) or Daicolor2
// (every input heading) by the zone; Daicolor3 (none) first.
void RrlBasin::headings(int16_t zone)
{
    // All headings are reset first because a direct row colours fewer of them; without this, the
    // colours of an earlier zone 1 row would remain.
    for (int c = kColArea; c <= kLastCol; ++c) state_.setBackColour(HeadName(c), kWindowBackColour);
    if (zone == kBasinZoneInfil) {
        for (int c = kColArea; c <= kLastCol; ++c) state_.setBackColour(HeadName(c), kLightGreen);
    } else if (zone == kBasinZoneDirect) {
        for (int c : kDirectHeads) state_.setBackColour(HeadName(c), kLightGreen);
    }
}

// Mdisp(1): the grid refilled, Qc 100 shown and kept as 0, the fields, the notes, Δt, teikeisan.
void RrlBasin::fullDisplay()
{
    const int s = st(), q = p();
    if (m_.AllowableQc(s, q) == kNoAllowableLimit) m_.AllowableQc(s, q) = 0;
    fieldText("Text2", m_.AllowableQc(s, q));
    fieldText("Text3", m_.ArrivalTime(s, q));
    state_.setText("Label5", kRrlTRoundingNote);
    state_.setText("Label50", FormatR(m_.DeltaT, kMaskPitch));
    // Text4 is written only while it is in use; chooseDtChange fills it when it is brought up.
    if (dtChange_) fieldText("Text4", m_.DeltaT);
    teikeisan();
    fill_ = true;
}

void RrlBasin::takeOverToolResult() { TakeOverTocResult(m_, state_, st(), p()); }

void RrlBasin::clearFacilities() { ClearPondFacilities(m_, st(), p(), false); }

// Zone and area both become 0, so recount() will end its count before this row. BasinRowCount
// itself is left to the caller.
void RrlBasin::emptyRow(int row)
{
    const int s = st(), q = p();
    m_.BasinRowZone(s, q, row) = 0;
    m_.BasinAreaName(s, q, row).clear();
    for (int c = kColArea; c <= kLastCol; ++c) NumberTable(m_, c)(s, q, row) = 0;
}

// This copies and leaves the source row as it was. Callers must walk the rows in an order that
// does not overwrite a row still to be copied, and empty the row left over.
void RrlBasin::moveRow(int from, int to)
{
    const int s = st(), q = p();
    m_.BasinRowZone(s, q, to) = m_.BasinRowZone(s, q, from);
    m_.BasinAreaName(s, q, to) = m_.BasinAreaName(s, q, from);
    for (int c = kColArea; c <= kLastCol; ++c) NumberTable(m_, c)(s, q, to) = NumberTable(m_, c)(s, q, from);
}

// --- load ----------------------------------------------------------------------------------------

void RrlBasin::load()
{
    const int s = st(), q = p();
    state_ = ScreenState();
    focus_.clear();
    dtChange_ = false;
    gridRow_ = 1;
    m_.GridRow = 1;
    state_.setText("Label4", "(m /s)");
    state_.setText("Label55", kRrlTNote);
    state_.setText("Label54", kUpstreamOnlyNote);
    state_.show("Label54", m_.PondSlot(s, q) == kPondSlotFirst && s > 1);
    takeOverToolResult();
    // concentrationTool() sets this mark. It is reset only after the take-over has been given the
    // model, so a later load does not find the mark of this visit.
    m_.ReturnContext = 0;
    // The screen opens with the Δt field hidden. The choice must be made before fullDisplay(),
    // which reads dtChange_.
    chooseDtChange(false);
    // The class has to be settled here, because the clearing below and bothZones(), and through it
    // the legend, headings and default zones, all depend on NodeClass.
    if (const int16_t c = RrlClass(m_.PondType(s, q))) m_.NodeClass = c;
    if (m_.NodeClass == kFacilityClassInfilType || m_.NodeClass == kFacilityClassNone) clearFacilities();
    m_.ToolCalcDone = 0;
    // An empty pond gets one row here so that the loop below gives row 1 a zone. recount() then
    // sees no area and returns the count to 0, which is why it is raised to 1 a second time
    // afterwards.
    if (m_.BasinRowCount(s, q) == 0) m_.BasinRowCount(s, q) = 1;
    state_.setText("Label1", kRrlBasinTitle);
    const bool both = bothZones();
    state_.setText("Label12", both ? kRrlZoneLegendBoth : kRrlZoneLegendDirect);
    headings(both ? kBasinZoneInfil : kBasinZoneDirect);
    const int rows = std::clamp<int>(m_.BasinRowCount(s, q), 0, kBasinRowsMax);
    for (int r = 1; r <= rows; ++r) {
        int16_t& zone = m_.BasinRowZone(s, q, r);
        // Only an unset zone is filled in; a zone already stored stays, even if the class no
        // longer offers it.
        if (zone == 0) zone = both ? kBasinZoneInfil : kBasinZoneDirect;
    }
    recount();
    if (m_.BasinRowCount(s, q) == 0) m_.BasinRowCount(s, q) = 1;
    fullDisplay();
    cell_ = {0, kColZone};
}

// --- grid ----------------------------------------------------------------------------------------

int RrlBasin::shownRows() const { return std::clamp<int>(m_.BasinRowCount(st(), p()), 0, kBasinRowsMax); }

// The row here is the model row from 1, while storeCell and touched take the grid row from 0. The
// cast is needed because NumberTable hands out writable tables; only get() is called on the
// result.
std::string RrlBasin::cellText(int row, int col) const
{
    const int s = st(), q = p();
    if (col == kColZone) return FormatR(m_.BasinRowZone(s, q, row), kMaskZone);
    if (col == kColName) return m_.BasinAreaName(s, q, row);
    if (col >= kColArea && col <= kLastCol)
        return FormatR(NumberTable(const_cast<Model&>(m_), col).get(s, q, row), NumberMask(m_, col));
    return {};
}

void RrlBasin::touched(int gridRow)
{
    // Grid rows 0..9 become model rows 1..10, and a row outside the grid is pulled to the nearest
    // end. The model's GridRow is kept equal to gridRow_.
    gridRow_ = std::clamp(gridRow + 1, 1, kRrlGridRows);
    m_.GridRow = static_cast<int16_t>(gridRow_);
}

// The value goes into the model first and the shown text is read back from it, so the cell
// displays the stored value in its mask. A position outside the grid changes nothing and returns
// an empty list.
std::vector<std::pair<int, std::string>> RrlBasin::storeCell(int gridRow, int col, const std::string& text)
{
    const int s = st(), q = p();
    const int row = gridRow + 1;
    if (row < 1 || row > kRrlGridRows || col < 1 || col > kLastCol) return {};
    touched(gridRow);
    std::vector<std::pair<int, std::string>> shown;
    const double value = Val(text);
    if (col == kColZone) {
        // a value beyond 16 bits is no zone: the zone rule makes it 2
        double zone = RoundHalfEven(value);
        // Written as a negated range test so that a value that is not a number also becomes 0. The
        // check must precede the cast, which is undefined for values int16_t cannot hold.
        if (!(zone >= -32768 && zone <= 32767)) zone = 0;
        int16_t z = static_cast<int16_t>(zone);
        // With only the direct zone on offer, whatever is typed becomes 2. With both, an entry of
        // 5 is stored as typed and next() refuses it if the row is counted.
        if (!bothZones() || z == 0) z = kBasinZoneDirect;
        m_.BasinRowZone(s, q, row) = z;
        headings(z);
    } else if (col == kColName) {
        // An emptied name is replaced by a numbered one: row 3 becomes "区域-3".
        m_.BasinAreaName(s, q, row) = text.empty() ? "区域-" + std::to_string(row) : text;
    } else {
        NumberTable(m_, col)(s, q, row) = value;
        // A direct row has no depression part, so its direct area must equal the whole, as next()
        // checks. Typing 0.5 as the impervious area therefore also stores 0.5 in column 5 and
        // returns that cell for display; the pervious area does the same for column 9.
        const bool direct = m_.BasinRowZone(s, q, row) == kBasinZoneDirect;
        if (direct && col == kColImp) {
            m_.BasinRowQNTrench(s, q, row) = value;
            shown.emplace_back(kColImpDirect, cellText(row, kColImpDirect));
        } else if (direct && col == kColPerv) {
            m_.BasinRowNTrench(s, q, row) = value;
            shown.emplace_back(kColPervDirect, cellText(row, kColPervDirect));
        }
    }
    shown.emplace_back(col, cellText(row, col));
    // Any stored cell can change which rows count, so count and total are derived again, the other
    // method's totals are zeroed and ToolCalcDone is dropped.
    recount();
    teikeisan();
    m_.ToolCalcDone = 0;
    return shown;
}

void RrlBasin::cellsChanged()
{
    recount();
    teikeisan();
    m_.ToolCalcDone = 0;
    fill_ = true;
}

// --- Δt choice -----------------------------------------------------------------------------------

void RrlBasin::chooseDtChange(bool change)
{
    // The choice only shows or hides the field; DeltaT keeps its value under "なし". The text is
    // refreshed on showing because fullDisplay() skips it while hidden.
    dtChange_ = change;
    state_.setChecked("Option3", change);
    state_.setChecked("Option4", !change);
    for (const char* n : {"Label52", "Text4", "Label2_0"}) state_.show(n, change);
    state_.setText("Label50", FormatR(m_.DeltaT, kMaskPitch));
    if (change) fieldText("Text4", m_.DeltaT);
}

void RrlBasin::optionMouseUp(bool change) { focus_ = change ? "Text4" : "Command21"; }

// --- fields --------------------------------------------------------------------------------------

std::optional<std::string> RrlBasin::tRefusal() const
{
    const float t = m_.ArrivalTime(st(), p()), dt = m_.DeltaT;
    // The negated comparison refuses a value that is not a number as well as 0 and below. The
    // later tests need Δt above 0, since they divide by it or compare with it; without a pitch
    // only this one applies.
    if (!(t > 0)) return kTPositiveMessage;
    if (dt > 0 && (t < dt || IsNotMultiple(t, dt) == 1)) return kTMultipleMessage;
    // With Δt = 5, t = 245 gives 49 bands and passes, while t = 250 gives 50 and is refused.
    if (dt > 0 && t / dt > kRrlMaxBandCount) return kRrlBandLimitMessage;
    return std::nullopt;
}

std::optional<std::string> RrlBasin::dtRefusal() const
{
    const float t = m_.ArrivalTime(st(), p()), dt = m_.DeltaT;
    if (!(dt > 0)) return kRrlDtPositiveMessage;
    // The message follows the size of the pitch: 2.5 is told to be whole, 0.25 to be in tenths.
    if (!PitchStepAccepted(dt)) return dt >= 1.0f ? kDtWholeMessage : kDtTenthsMessage;
    // Until a basin area and a t are entered there is nothing to match, so any acceptable pitch
    // passes. The limit of 49 bands is not tested here; next() tests it.
    if (withBasin() && t > 0 && (t < dt || IsNotMultiple(t, dt) == 1)) return kDtArrivalMessage;
    return std::nullopt;
}

// The handlers capture this object, so the returned rows must not outlive it. Their checks read
// the model rather than the typed text, and so count on the value having been stored before they
// run.
FieldRows RrlBasin::fields()
{
    // Stage and pond are read when this is called, not fixed when the rows are built.
    auto here = [this] { return std::array{st(), p()}; };
    auto row = [this](const char* name, FieldCell cell, std::function<std::string()> entered, std::function<void()> left) {
        // The getter is copied out first because the cell is moved into FieldRow on the next line,
        // while the focus and leave handlers still need it.
        const auto get = cell.get;
        return FieldRow(name, fieldRule(name), std::move(cell))
            .onFocus([this, name, get] { fieldText(name, get()); })
            .onEnter(std::move(entered))
            .onLeft([this, name, get, left = std::move(left)] {
                // The field is rewritten from the model before the check, so a refusal appears
                // beside the value it is about.
                fieldText(name, get());
                left();
            })
            .refocusOnRefusal(false);
    };
    FieldRows rows;
    rows.push_back(row(
        "Text2", BindCell(m_.AllowableQc, here),
        [this] {
            if (m_.AllowableQc(st(), p()) < 0) return refuse(kQcMessage);
            return std::string("Text3");
        },
        [this] {
            if (m_.AllowableQc(st(), p()) < 0) refuse(kQcMessage);
        }));
    rows.push_back(row(
        "Text3", BindCell(m_.ArrivalTime, here),
        [this] {
            if (const auto r = tRefusal()) return refuse(*r);
            return std::string(dtChange_ ? "Option3" : "Option4");
        },
        [this] {
            if (const auto r = tRefusal()) refuse(*r);
        }));
    rows.push_back(row(
        "Text4", BindValue(m_.DeltaT),
        [this] {
            if (const auto r = dtRefusal()) return refuse(*r);
            state_.setText("Label50", FormatR(m_.DeltaT, kMaskPitch));
            return std::string("Command21");
        },
        [this] {
            // The pitch label follows only an accepted value; after a refusal it keeps its former
            // text.
            if (const auto r = dtRefusal()) {
                refuse(*r);
                return;
            }
            state_.setText("Label50", FormatR(m_.DeltaT, kMaskPitch));
        }));
    return rows;
}

// --- row commands --------------------------------------------------------------------------------

void RrlBasin::addRow()
{
    const int s = st(), q = p();
    const int n = m_.BasinRowCount(s, q);
    focus_ = "fa";
    // A touched row beyond the count has no place to insert at, so only the focus moves.
    if (gridRow_ > n) return;
    if (n >= kBasinRowsMax) {
        refuse(kRrlRowsFullMessage);
        return;
    }
    m_.BasinRowCount(s, q) = static_cast<int16_t>(n + 1);
    // Rows move from the bottom up so that none is overwritten before it is copied. With 3 rows
    // and row 2 touched, 3 goes to 4, 2 goes to 3, and row 2 is emptied. recount() would stop at
    // that blank row, so the count is set directly.
    for (int r = n + 1; r > gridRow_; --r) moveRow(r - 1, r);
    emptyRow(gridRow_);
    fullDisplay();
}

void RrlBasin::deleteRow()
{
    const int s = st(), q = p();
    const int n = m_.BasinRowCount(s, q);
    focus_ = "fa";
    if (gridRow_ > n || n < 1) return;
    // Here the rows move from the top down: with 4 rows and row 2 touched, 3 goes to 2, 4 goes to
    // 3, row 4 is emptied and the count becomes 3.
    for (int r = gridRow_; r < n; ++r) moveRow(r + 1, r);
    emptyRow(n);
    m_.BasinRowCount(s, q) = static_cast<int16_t>(n - 1);
    fullDisplay();
}

void RrlBasin::clearRows()
{
    if (!prompt_.askYesNo(kRrlClearQuestion)) return;
    // All rows are emptied, not just the counted ones; Qc, t and Δt stay as entered. A No returns
    // before anything changes.
    for (int r = 1; r <= kBasinRowsMax; ++r) emptyRow(r);
    m_.ToolCalcDone = 0;
    cell_ = {0, kColZone};
    focus_ = "fa";
    fill_ = true;
}

// --- buttons -------------------------------------------------------------------------------------

std::optional<Route> RrlBasin::next()
{
    const int s = st(), q = p();
    teikeisan();
    // The checks below rely on a fresh count. If it is 0 the row checks have nothing to test, and
    // only Δt, t and Qc decide.
    recount();
    const int n = m_.BasinRowCount(s, q);
    auto stayAt = [&](const std::string& message, int row) -> std::optional<Route> {
        refuse(message);
        // The message speaks of model rows and the cursor of grid rows, so a refusal at row 3 puts
        // the cursor at (2, 1).
        cell_ = {row - 1, kColZone};
        focus_ = "fa";
        fill_ = true;
        return std::nullopt;
    };
    // a counted row needs a zone the class offers
    for (int r = 1; r <= n; ++r) {
        const int16_t zone = m_.BasinRowZone(s, q, r);
        // recount() accepts any zone from 1 up, so a 5 can reach this point and must be stopped
        // before the area checks, which treat everything but 2 as zone 1.
        if (zone != kBasinZoneInfil && zone != kBasinZoneDirect)
            return stayAt(kRrlZoneMessageHead + std::to_string(r) + kRrlZoneMessageTail, r);
    }
    // Rows after the first gap are discarded even if filled: with areas in rows 1, 2 and 4, the
    // count is 2 and row 4 is emptied too. This comes after the zone check, so a zone refusal
    // leaves them in place.
    for (int r = n + 1; r <= kBasinRowsMax; ++r) emptyRow(r);
    fill_ = true;
    for (int r = 1; r <= n; ++r) {
        const bool direct = m_.BasinRowZone(s, q, r) == kBasinZoneDirect;
        const double imp = m_.BasinRowQNBasins(s, q, r), perv = m_.BasinRowNBasins(s, q, r);
        // An area of 1.5 needs, say, 1.0 impervious and 0.5 pervious. The comparison uses a
        // tolerance because sums of decimal fractions are seldom exact in binary.
        if (!SameArea(m_.BasinRowArea(s, q, r), imp + perv)) return stayAt(kRrlAreaTotal + kRrlAreaTail, 1);
        if (direct) {
            if (!SameArea(imp, m_.BasinRowQNTrench(s, q, r))) return stayAt(kRrlImperviousDirect + kRrlAreaTail, 1);
            if (!SameArea(perv, m_.BasinRowNTrench(s, q, r))) return stayAt(kRrlPerviousDirect + kRrlAreaTail, 1);
        } else {
            // In a zone 1 row each area splits into a direct and a depression part, and both parts
            // together must give the whole.
            if (!SameArea(imp, m_.BasinRowQNTrench(s, q, r) + m_.BasinRowQNPavement(s, q, r)))
                return stayAt(kRrlImperviousBoth + kRrlAreaTail, 1);
            if (!SameArea(perv, m_.BasinRowNTrench(s, q, r) + m_.BasinRowQBasins(s, q, r)))
                return stayAt(kRrlPerviousBoth + kRrlAreaTail, 1);
        }
    }
    const float t = m_.ArrivalTime(s, q), dt = m_.DeltaT;
    auto stay = [&](const std::string& message, const char* field) -> std::optional<Route> {
        refuse(message);
        // Text4 is hidden under "なし"; the focus is then left alone rather than sent to a control
        // that is not shown.
        if (state_.shown(field)) focus_ = field;
        return std::nullopt;
    };
    // The order matters: Δt is proved positive before t is divided by it. These tests repeat those
    // of the fields because Δt may have changed after t was accepted, or the other way round.
    if (!(dt > 0)) return stay(kRrlDtPositiveMessage, "Text4");
    if (!PitchStepAccepted(dt)) return stay(dt >= 1.0f ? kDtWholeMessage : kDtTenthsMessage, "Text4");
    if (!(t > 0)) return stay(kTPositiveMessage, "Text3");
    if (t < dt || IsNotMultiple(t, dt) == 1) return stay(kDtArrivalMessage, "Text4");
    if (t / dt > kRrlMaxBandCount) return stay(kRrlBandLimitMessage, "Text3");
    if (m_.AllowableQc(s, q) < 0) return stay(kQcMessage, "Text2");
    return Route::next(kRainfallScreen);
}

Route RrlBasin::back() const { return Route::back(kDesignTypeScreen); }

Route RrlBasin::first() const
{
    if (m_.ProductMode != kProductLateral && m_.JobKind == kJobPondChain) return Route::first(kZInputScreen);
    return Route::first(kFileDialogScreen);
}

Route RrlBasin::menu()
{
    // The flag is set only when the menu is really chosen; menuTarget() gives the destination
    // without setting it.
    m_.NavBackFlag = kNavBackward;
    return PondChainMenuRoute(m_);
}

RouteTarget RrlBasin::menuTarget() const { return PondChainMenuRoute(m_); }

Route RrlBasin::concentrationTool()
{
    // The mark is set before leaving for the tool, and load() resets it once it has taken over the
    // result.
    m_.ReturnContext = kReturnFromTocTool;
    return Route::to(kTocToolScreen);
}

}  // namespace kelvo::gui
