// The rules of the screen of the outlets under the river level (see kadohoryusisetu.h).
#include "input/river/kadohoryusisetu.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "chains/chainroutes.h"
#include "chains/screennames.h"
#include "core/calc/leveltable.h"
#include "core/format/formatr.h"
#include "core/model/outlettables.h"
#include "gui/headless/numericrule.h"
#include "gui/headless/palette.h"

namespace kelvo::gui {

namespace {

// Runs the table of conduit values (length L, entry loss, roughness) of a pond's outlets, one
// section case at a time. load() fills in defaults and shows section 1; chooseSection() switches
// the section, and the cell methods read and write the model at the current stage, pond and
// section. Display changes are left as state, fill, cursor and focus requests for the window.
// next() checks the values of the sections in use before moving on, and the other buttons set the
// direction flag and return a route.
constexpr std::string_view kMaskValue = "###0.000";
// The defaults of a conduit whose value is still 0.
constexpr double kDefaultLength = 5.0;        // m
constexpr float kDefaultEntryLoss = 0.5f;
constexpr float kDefaultRoughness = 0.025f;
// LatOutletPresent of a lateral-overflow pond that has outlet facilities.
constexpr int16_t kLateralOutletsPresent = 1;

constexpr int kShownSectionColour = kPaletteLightGreen;  // RGB(0, 255, 0)
constexpr int kOtherSectionColour = kPaletteBrightWhite;

// A column other than length and entry loss falls to roughness, so the caller checks first that it
// is a value column.
const FieldRange& RangeOf(int col)
{
    if (col == kRoColLength) return kConduitLengthRange;
    if (col == kRoColEntryLoss) return kConduitEntryLossRange;
    return kConduitRoughnessRange;
}

// Relies on length, entry loss and roughness being consecutive column numbers in that order, as
// does the col + 1 in enterMove.
bool ValueColumn(int col) { return col >= kRoColLength && col <= kRoColRoughness; }

// %g drops trailing zeros, so 10000 gives "10000" and 0.5 gives "0.5"; with its six digits,
// 1000000 would turn into "1e+06".
std::string Bound(double v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}

// What a typed value outside the range is told: the value and the range in words
// ("ｵﾘﾌｨｽ長さL(m)は0より大きく10000以下の数値を入力してください").
std::string RangeMessage(const FieldRange& range)
{
    // A side of the range without a bound adds no words, and the wording tells whether the bound
    // itself is accepted.
    const NumericRange& r = range.accepted;
    std::string text(range.caption);
    text += "は";
    if (r.min) text += Bound(*r.min) + (r.minInclusive ? "以上" : "より大きく");
    if (r.max) text += Bound(*r.max) + (r.maxInclusive ? "以下" : "未満");
    return text + "の数値を入力してください";
}

}  // namespace

// Section 1 is Label7, section 2 is Label8 and so on.
std::string RiverOutletSectionLabel(int section) { return "Label" + std::to_string(6 + section); }

// The kinds whose three values are used. Defaults, cell rules, display, storing and the check in
// next() go by this one test, so a kind added here takes part in them together.
bool TakesConduitValues(int kind)
{
    return kind == kOutletRaisedOrifice || kind == kOutletRectOrifice || kind == kOutletCircOrifice ||
           kind == kOutletTrapWeir || kind == kOutletRectWeir;
}

// longText alters two of the infiltration kinds; the others read the same either way. An unknown
// kind gives an empty text.
std::string RiverOutletKindText(int kind, bool longText)
{
    switch (kind) {
    case kOutletRaisedOrifice:  // an orifice all the same: it takes the values like kind 1
    case kOutletRectOrifice: return "矩形断面";
    case kOutletCircOrifice: return "円形断面";
    case kOutletConstInfil: return longText ? "浸透(-定量差引ﾓﾃﾞﾙ)" : "浸透";
    case kOutletPump: return "ﾎﾞﾝﾌﾟ";
    case kOutletTrench: return longText ? "浸透ﾄﾚﾝﾁ(貯留浸透ﾓﾃﾞﾙ)" : "浸透ﾄﾚﾝﾁ";
    case kOutletBottom: return "穴無底";
    case kOutletTrapWeir: return "台形";
    case kOutletInfilPond: return "浸透池";
    case kOutletCylBasin: return "円筒ます";
    case kOutletRectBasin: return "矩形ます";
    case kOutletLargeInfil: return "大型浸透";
    default: return {};
    }
}

RiverOutletSheet::RiverOutletSheet(Model& m, Prompt& prompt) : m_(m), prompt_(prompt) {}

// Clamped, so a count from the model that is negative or too large cannot lead the loops and row
// tests outside the slots.
int RiverOutletSheet::facilities() const
{
    return std::clamp<int>(m_.OutletFacilityCount.get(st(), p()), 0, kOutletSlots - 1);
}

int RiverOutletSheet::sections() const { return std::clamp<int>(m_.SectionCaseCount.get(st(), p()), 0, kSectionCases); }

int RiverOutletSheet::kindOf(int facility, int section) const { return m_.OutletShape.get(st(), p(), facility, section); }

// The row is tested first, so the shape is not read for a row outside the table. Rows count from 0
// and facilities from 1, hence the + 1.
bool RiverOutletSheet::applies(int row) const
{
    return row >= 0 && row < facilities() && TakesConduitValues(kindOf(row + 1, section()));
}

// --- load ----------------------------------------------------------------------------------------

void RiverOutletSheet::giveDefaults()
{
    const int s = st(), q = p();
    for (int k = 1; k <= facilities(); ++k) {
        for (int c = 1; c <= sections(); ++c) {
            if (!TakesConduitValues(kindOf(k, c))) continue;
            // 0 stands for "not entered", so a value cleared to 0 gets its default again at the
            // next load. Other values are left alone, and each of the three is tested by itself.
            if (m_.OutletOrificeLen(s, q, k, c) == 0) m_.OutletOrificeLen(s, q, k, c) = kDefaultLength;
            if (m_.OutletEntryLoss(s, q, k, c) == 0) m_.OutletEntryLoss(s, q, k, c) = kDefaultEntryLoss;
            if (m_.OutletRoughness(s, q, k, c) == 0) m_.OutletRoughness(s, q, k, c) = kDefaultRoughness;
        }
    }
}

void RiverOutletSheet::load()
{
    state_ = ScreenState();
    state_.setText("Label1", kRiverOutletTitle);
    state_.show("Command1");
    state_.hide("Command2");
    // All section labels are hidden first, then those in use are shown, so a pond with fewer
    // sections shows no spare ones.
    for (int c = 1; c <= kSectionCases; ++c) state_.hide(RiverOutletSectionLabel(c));
    giveDefaults();
    for (int c = 1; c <= sections(); ++c) {
        state_.show(RiverOutletSectionLabel(c));
        state_.setBackColour(RiverOutletSectionLabel(c), kOtherSectionColour);
    }
    m_.SectionCase = 1;
    state_.setBackColour(RiverOutletSectionLabel(1), kShownSectionColour);
    // The kinds start with their short texts; redisplay() switches to the long ones, which stay
    // until the next load.
    longTexts_ = false;
    fill_ = true;
    cursor_ = std::pair{0, static_cast<int>(kRoColLength)};
    focusGrid_ = true;
}

// --- sections ------------------------------------------------------------------------------------

void RiverOutletSheet::colourLabels()
{
    for (int c = 1; c <= sections(); ++c)
        state_.setBackColour(RiverOutletSectionLabel(c), c == section() ? kShownSectionColour : kOtherSectionColour);
}

// The table of the section shown, with the long kind texts; `cursorHome` puts the cursor on L of
// the first facility.
void RiverOutletSheet::redisplay(bool cursorHome)
{
    // The colours depend on the current section, so a caller that changes SectionCase does so
    // before this.
    colourLabels();
    longTexts_ = true;
    fill_ = true;
    if (cursorHome) cursor_ = std::pair{0, static_cast<int>(kRoColLength)};
    focusGrid_ = true;
}

void RiverOutletSheet::chooseSection(int section)
{
    // A number outside the sections in use is ignored, and the section shown stays.
    if (section < 1 || section > sections()) return;
    m_.SectionCase = static_cast<int16_t>(section);
    redisplay(true);
}

// --- the table -----------------------------------------------------------------------------------

std::string RiverOutletSheet::valueText(int facility, int col) const
{
    // A column other than length and entry loss reads the roughness, so callers pass value
    // columns.
    const int s = st(), q = p(), c = section();
    if (col == kRoColLength) return FormatR(m_.OutletOrificeLen.get(s, q, facility, c), kMaskValue);
    if (col == kRoColEntryLoss) return FormatR(m_.OutletEntryLoss.get(s, q, facility, c), kMaskValue);
    return FormatR(m_.OutletRoughness.get(s, q, facility, c), kMaskValue);
}

std::string RiverOutletSheet::cellText(int row, int col) const
{
    if (row < 0 || row >= facilities()) return {};
    const int k = row + 1;
    switch (col) {
    // The sill is kept per facility, while the name and the kind are read per section as well.
    case kRoColSill: return FormatR(m_.OutletSill.get(st(), p(), k), kMaskValue);
    case kRoColName: return m_.OutletName.get(st(), p(), k, section());
    case kRoColKind: return RiverOutletKindText(kindOf(k, section()), longTexts_);
    case kRoColLength:
    case kRoColEntryLoss:
    case kRoColRoughness: return applies(row) ? valueText(k, col) : std::string();
    default: return {};
    }
}

// True also for a kind without conduit values: such a cell can be entered, but storeCell drops
// what is typed.
bool RiverOutletSheet::editable(int row, int col) const
{
    return row >= 0 && row < facilities() && ValueColumn(col);
}

std::optional<GridCellRule> RiverOutletSheet::rule(int row, int col) const
{
    // Without a conduit there is no range to enforce, so the cell gets no rule.
    if (!editable(row, col) || !applies(row)) return std::nullopt;
    const FieldRange& range = RangeOf(col);
    NumericRule numeric{std::string(kMaskValue),
                        col == kRoColLength ? NumericStorage::Double : NumericStorage::Single};
    numeric.refuseOutside(range.accepted, RangeMessage(range));
    // The label names the cell by facility number: row 0 is "No.1" followed by the caption of the
    // value.
    return GridCellRule{std::move(numeric), "No." + std::to_string(row + 1) + " " + std::string(range.caption)};
}

std::string RiverOutletSheet::storeCell(int row, int col, const std::string& text)
{
    if (!editable(row, col)) return {};
    const int s = st(), q = p(), k = row + 1, c = section();
    // a kind without a conduit keeps no value: what was typed there is dropped
    const double value = applies(row) ? NumericRule::Parse(text) : 0.0;
    if (col == kRoColLength) m_.OutletOrificeLen(s, q, k, c) = value;
    else if (col == kRoColEntryLoss) m_.OutletEntryLoss(s, q, k, c) = static_cast<float>(value);
    else m_.OutletRoughness(s, q, k, c) = static_cast<float>(value);
    // The text is formatted anew from the model. An entry of 0.0254 is stored as such but shown as
    // 0.025.
    return applies(row) ? valueText(k, col) : std::string();
}

// Enter goes along the row and from roughness to L of the next one, so row 5 leads to row 6. From
// roughness in row 6 on it stays.
std::optional<std::pair<int, int>> RiverOutletSheet::enterMove(int row, int col)
{
    if (col == kRoColLength || col == kRoColEntryLoss) return std::pair{row, col + 1};
    if (col == kRoColRoughness && row >= 0 && row <= 5) return std::pair{row + 1, static_cast<int>(kRoColLength)};
    return std::nullopt;
}

// Writes 0 without the range rule; the display follows when cellsChanged() is called.
void RiverOutletSheet::clearCell(int row, int col)
{
    if (!editable(row, col)) return;
    const int s = st(), q = p(), k = row + 1, c = section();
    if (col == kRoColLength) m_.OutletOrificeLen(s, q, k, c) = 0;
    else if (col == kRoColEntryLoss) m_.OutletEntryLoss(s, q, k, c) = 0;
    else m_.OutletRoughness(s, q, k, c) = 0;
}

void RiverOutletSheet::cellsChanged()
{
    redisplay(false);
}

// On a No nothing changes. On a Yes the zeros go into every slot and section case, also beyond
// those shown. The defaults are not put back here but at the next load.
bool RiverOutletSheet::clearValues()
{
    if (!prompt_.askYesNo(kRiverOutletClearQuestion)) return false;
    const int s = st(), q = p();
    for (int k = 1; k <= kOutletSlots; ++k) {
        for (int c = 1; c <= kSectionCases; ++c) {
            m_.OutletOrificeLen(s, q, k, c) = 0;
            m_.OutletEntryLoss(s, q, k, c) = 0;
            m_.OutletRoughness(s, q, k, c) = 0;
        }
    }
    redisplay(true);
    return true;
}

// --- buttons -------------------------------------------------------------------------------------

std::optional<Route> RiverOutletSheet::next()
{
    // Goes through section, then facility, then column, and stops at the first value outside its
    // range. Sections not on screen are checked too; kinds without conduit values are passed over.
    const int s = st(), q = p();
    for (int c = 1; c <= sections(); ++c) {
        for (int k = 1; k <= facilities(); ++k) {
            if (!TakesConduitValues(kindOf(k, c))) continue;
            const std::array<std::pair<int, bool>, 3> values = {
                std::pair{static_cast<int>(kRoColLength), kConduitLengthRange.holds(m_.OutletOrificeLen(s, q, k, c))},
                std::pair{static_cast<int>(kRoColEntryLoss), kConduitEntryLossRange.holds(m_.OutletEntryLoss(s, q, k, c))},
                std::pair{static_cast<int>(kRoColRoughness), kConduitRoughnessRange.holds(m_.OutletRoughness(s, q, k, c))},
            };
            for (const auto& [col, held] : values) {
                if (held) continue;
                prompt_.refuse(kRiverOutletMissing);
                // the section of the missing value is shown, the cursor on its cell
                m_.SectionCase = static_cast<int16_t>(c);
                redisplay(false);
                // Set after redisplay(false), which leaves the cursor alone; k - 1 turns the
                // facility number into the table row.
                cursor_ = std::pair{k - 1, col};
                return std::nullopt;
            }
        }
    }
    m_.NavBackFlag = kNavForward;
    return Route::next(kSaveStepScreen);
}

RouteTarget RiverOutletSheet::nextTarget() const { return kSaveStepScreen; }

// The river conditions screen comes first if it is switched on. The level table needs three things
// together: a lateral pond, outlets present and the sluice gate formula. Otherwise the target is
// empty.
RouteTarget RiverOutletSheet::backTarget() const
{
    if (m_.RiverConditions == kRiverConditionsOn) return kRiverConditionsScreen;
    if (HvLateralPond(m_) && m_.LatOutletPresent.get(st(), p()) == kLateralOutletsPresent &&
        m_.RiverHeadFormula == kRiverHeadSluiceGate)
        return kLevelTableScreen;
    return {};
}

Route RiverOutletSheet::back()
{
    m_.NavBackFlag = kNavBackward;
    const RouteTarget target = backTarget();
    // An empty target is passed on as an empty name, because front() on an empty list is
    // undefined.
    return Route::back(target.screens.empty() ? std::string() : target.screens.front());
}

// The Z input screen is the start only for a pond chain job outside the lateral product; other
// cases start at the file dialog.
RouteTarget RiverOutletSheet::firstTarget() const
{
    return m_.ProductMode != kProductLateral && m_.JobKind == kJobPondChain ? kZInputScreen : kFileDialogScreen;
}

Route RiverOutletSheet::first()
{
    m_.NavBackFlag = kNavBackward;
    return Route::first(firstTarget().screens.front());
}

RouteTarget RiverOutletSheet::menuTarget() const { return PondChainMenuRoute(m_); }

Route RiverOutletSheet::menu()
{
    m_.NavBackFlag = kNavBackward;
    return PondChainMenuRoute(m_);
}

Route RiverOutletSheet::done()
{
    // Marks the direction as forward, as next() does on success, while back(), first() and menu()
    // mark it as backward.
    m_.NavBackFlag = kNavForward;
    return Route::done();
}

}  // namespace kelvo::gui
