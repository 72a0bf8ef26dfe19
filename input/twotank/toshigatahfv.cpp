// The two-tank pond's level tables' rules (see toshigatahfv.h).
#include "input/twotank/toshigatahfv.h"

#include <algorithm>
#include <utility>

#include "chains/pondchains.h"
#include "chains/chainroutes.h"
#include "core/calc/leveltable.h"
#include "core/format/formatr.h"
#include "core/vb/vbtext.h"
#include "input/leveltable/hfv.h"
#include "input/leveltable/hfvgrid.h"

namespace kelvo::gui {

namespace {

// Applies the entry rules of two level tables directly to the model, for the current stage and
// pond. Edits come in through storeCell() and the row commands, which move the row count and, in
// the level-area kind, lead to new volumes; cellText() reads the result back. A row past the count
// may still hold values, so readers go by the count until next() zeroes the tail. load() has to
// run first, as it fills in the defaults the other methods build on. editRow_ and focus_ are
// shared by both tables: the row the commands act on, and the control the window should focus
// next.
constexpr int kLowestSlot = 1;  // the lowest outlet's sill
constexpr int kHwlSlot = 11;    // the high water level (the tank: the overflow weir's crest)
constexpr int16_t kRecalcAtLevels = 1, kRecalcAtPitch = 2;
constexpr float kDefaultPitch = 1.0f;
// Row 1 is exempt from the blank test because a table may start with area 0 at the sill.
constexpr int kSecondRow = 2;  // the first row whose blank area (or volume) ends a table
// A level as the cells show it (to the millimetre).
double Shown(double level) { return Val(FormatR(level, kHvLevelMask)); }

}  // namespace

TwoTankLevels::TwoTankLevels(Model& m, Prompt& prompt) : m_(m), prompt_(prompt) {}

// Clamped so that the loops over the cases stay within 1..kSectionCases whatever count is stored;
// a negative count gives no case at all.
int TwoTankLevels::tankCases() const { return std::clamp<int>(m_.TankCaseCount.get(st(), p()), 0, kSectionCases); }

// A value other than kHvLevelVolume counts as levels and areas, so a mode not yet set already
// behaves as the default load() stores.
bool TwoTankLevels::levelAndArea() const { return m_.HvInputMode.get(st(), p()) != kHvLevelVolume; }

double TwoTankLevels::sill(TwoTankTable t, int tank) const
{
    return t == TwoTankTable::Tank ? m_.TankOutletSill.get(st(), p(), kLowestSlot, tank)
                                   : m_.OutletSill.get(st(), p(), kLowestSlot);
}

// The stored count is clamped to 0..kHvRowsMax, which keeps loops up to the count inside the
// table. The pond has one table only, so `tank` is ignored for it here and in the accessors below.
int TwoTankLevels::rows(TwoTankTable t, int tank) const
{
    const int n = t == TwoTankTable::Tank ? m_.TankHvCount.get(st(), p(), tank) : m_.HvUsedRowCount.get(st(), p());
    return std::clamp(n, 0, kHvRowsMax);
}

double TwoTankLevels::level(TwoTankTable t, int row, int tank) const
{
    return t == TwoTankTable::Tank ? m_.TankHvH.get(st(), p(), row, tank) : m_.HvUsedH.get(st(), p(), row);
}

double TwoTankLevels::area(TwoTankTable t, int row, int tank) const
{
    return t == TwoTankTable::Tank ? m_.TankHvA.get(st(), p(), row, tank) : m_.HvUsedA.get(st(), p(), row);
}

double TwoTankLevels::volume(TwoTankTable t, int row, int tank) const
{
    return t == TwoTankTable::Tank ? m_.TankHvV.get(st(), p(), row, tank) : m_.HvUsedV.get(st(), p(), row);
}

void TwoTankLevels::load()
{
    const int s = st(), q = p();
    // A reference into the model: the assignment on the next line changes the stored mode, and the
    // levelAndArea() test further down reads the corrected value.
    int16_t& mode = m_.HvInputMode(s, q);
    if (mode != kHvLevelArea && mode != kHvLevelVolume) mode = kHvLevelArea;
    for (int k = 1; k <= tankCases(); ++k) {
        if (m_.TankHvCount(s, q, k) == 0) m_.TankHvCount(s, q, k) = 1;
        // Row 1 is tied to the sill at every opening, not just in a new table: a level stored
        // there earlier is overwritten, so a sill changed on another screen carries through.
        m_.TankHvH(s, q, 1, k) = m_.TankOutletSill.get(s, q, kLowestSlot, k);
    }
    if (m_.HvUsedRowCount(s, q) == 0) m_.HvUsedRowCount(s, q) = 1;
    m_.HvUsedH(s, q, 1) = m_.OutletSill.get(s, q, kLowestSlot);
    // Rows emptied since the count was set (a pond entered anew keeps its former count) are not
    // part of the table: a trailing row with no level, area or volume is dropped.
    auto empty = [this](TwoTankTable t, int r, int k) { return level(t, r, k) == 0 && area(t, r, k) == 0 && volume(t, r, k) == 0; };
    for (int k = 1; k <= tankCases(); ++k) {
        // The count is lowered in place and stops at 1. With a count of 6 and rows 5 and 6 all
        // zero it becomes 4; a blank row between filled ones stays. This comes before the volumes
        // are computed, since a volume other than 0 written to a blank row would make it look
        // filled.
        int16_t& n = m_.TankHvCount(s, q, k);
        while (n > 1 && empty(TwoTankTable::Tank, n, k)) --n;
    }
    int16_t& used = m_.HvUsedRowCount(s, q);
    while (used > 1 && empty(TwoTankTable::Pond, used, 1)) --used;
    // 0 means not yet chosen; a value set earlier is kept.
    if (m_.SedimentRecalcAt(s, q) == 0) m_.SedimentRecalcAt(s, q) = kRecalcAtLevels;
    if (m_.HvRecalcPitch(s, q) == 0) m_.HvRecalcPitch(s, q) = kDefaultPitch;
    if (levelAndArea()) {
        recomputeVolumes(TwoTankTable::Tank, 1);
        recomputeVolumes(TwoTankTable::Pond);
    }
}

void TwoTankLevels::recomputeVolumes(TwoTankTable t, int tank)
{
    const int s = st(), q = p();
    const double low = sill(t, tank);
    // Ascending order matters: row r builds on the volume of row r - 1, which this same loop has
    // just stored. Row 1 starts the sum at 0, so a volume stored there before is lost.
    for (int r = 1; r <= rows(t, tank); ++r) {
        const double v = r == 1 ? 0.0
                                : HvRuleVolume(level(t, r, tank), area(t, r, tank), level(t, r - 1, tank),
                                               area(t, r - 1, tank), volume(t, r - 1, tank), low);
        if (t == TwoTankTable::Tank)
            m_.TankHvV(s, q, r, tank) = v;
        else
            m_.HvUsedV(s, q, r) = v;
    }
}

// Only the count changes; the cut rows keep their values until zeroAfterCount(). Areas 0, 50, 0,
// 80 with a count of 4 give a count of 2: row 1 is not tested, row 3 ends the table and the 80 in
// row 4 drops out with it.
void TwoTankLevels::recount(TwoTankTable t, int tank)
{
    const int n = rows(t, tank);
    for (int r = kSecondRow; r <= n; ++r) {
        if (secondValue(t, r, tank) == 0) {
            setRows(t, r - 1, tank);
            return;
        }
    }
}

double TwoTankLevels::secondValue(TwoTankTable t, int row, int tank) const
{
    return levelAndArea() ? area(t, row, tank) : volume(t, row, tank);
}

// Relies on a count that is already right, so recount() goes first; otherwise rows behind a blank
// one would survive. A count of 0 clears the whole table.
void TwoTankLevels::zeroAfterCount(TwoTankTable t, int tank)
{
    const int s = st(), q = p();
    for (int r = rows(t, tank) + 1; r <= kHvRowsMax; ++r) {
        if (t == TwoTankTable::Tank) {
            m_.TankHvH(s, q, r, tank) = 0;
            m_.TankHvA(s, q, r, tank) = 0;
            m_.TankHvV(s, q, r, tank) = 0;
        } else {
            m_.HvUsedH(s, q, r) = 0;
            m_.HvUsedA(s, q, r) = 0;
            m_.HvUsedV(s, q, r) = 0;
        }
    }
}

// Rows past the count read as blank even when the model still holds their old values, so a
// shortened table looks shortened before next() clears the rest.
std::string TwoTankLevels::cellText(TwoTankTable t, int row, int col, int tank) const
{
    if (row < 1 || row > rows(t, tank)) return {};
    const bool byArea = levelAndArea();
    switch (col) {
    case 1: return FormatR(level(t, row, tank), kHvLevelMask);
    case 2: return byArea ? FormatR(area(t, row, tank), kHvAreaMask) : FormatR(volume(t, row, tank), kHvVolumeMask);
    case 3: return byArea ? FormatR(volume(t, row, tank), kHvVolumeMask) : std::string();
    default: return {};
    }
}

// The tables are cut and zeroed before anything is compared, so a refused step leaves them already
// shortened. Checks stop at the first failure, and the navigation flag is set only once all have
// passed.
std::optional<Route> TwoTankLevels::next()
{
    const int s = st(), q = p();
    auto fail = [this](const std::string& message, const char* focus) -> std::optional<Route> {
        prompt_.refuse(message);
        focus_ = focus;
        return std::nullopt;
    };
    // The inflow tank: its cases recounted, the rows after every case's count zeroed, then each
    // case's last level compared with its crest.
    for (int k = 1; k <= tankCases(); ++k) recount(TwoTankTable::Tank, k);
    // Runs over every possible case, not just those in use, so that cases beyond the current
    // number keep nothing behind their own count either.
    for (int k = 1; k <= kSectionCases; ++k) zeroAfterCount(TwoTankTable::Tank, k);
    for (int k = 1; k <= tankCases(); ++k) {
        const double crest = m_.TankOutletSill.get(s, q, kHwlSlot, k);
        // Both sides go through the display mask, so differences too small to see do not block the
        // step: 12.3452 and 12.3454 both read 12.345 and match. Unlike the pond below, the tank
        // has to end exactly on its crest; a higher last level is refused too.
        if (Shown(level(TwoTankTable::Tank, rows(TwoTankTable::Tank, k), k)) != Shown(crest))
            return fail(kTankLastLevel1 + std::to_string(k) + kTankLastLevel2 + Trim(FormatR(crest, kHvLevelMask)) +
                            kTankLastLevel3,
                        "fa");
    }
    // The regulating pond: its last level at least its HWL.
    recount(TwoTankTable::Pond);
    // Must precede the comparison below, which takes the last counted row as the top of the pond.
    zeroAfterCount(TwoTankTable::Pond);
    const double hwl = m_.OutletSill.get(s, q, kHwlSlot);
    if (Shown(level(TwoTankTable::Pond, rows(TwoTankTable::Pond))) < Shown(hwl))
        return fail(kPondLastLevel1 + Trim(FormatR(hwl, kHvLevelMask)) + kPondLastLevel2, "fb");
    // The pitch matters only while its field is in use, so a bad value left under another choice
    // does not hold up the step. The negated > refuses 0 and negative values alike.
    if (levelAndArea() && m_.SedimentRecalcAt.get(s, q) == kRecalcAtPitch && !(m_.HvRecalcPitch.get(s, q) > 0))
        return fail(std::string(kHvPitchMessage), "Text8");
    m_.NavBackFlag = kNavForward;
    return Route::next(kSaveStepScreen);
}

Route TwoTankLevels::back()
{
    m_.NavBackFlag = kNavBackward;
    return Route::back(kTankRegulatingSheetScreen);
}

Route TwoTankLevels::first()
{
    m_.NavBackFlag = kNavBackward;
    // Takes its screen from firstTarget(), so the button's announced target and the route really
    // taken cannot differ.
    return Route::first(firstTarget().screens.front());
}

RouteTarget TwoTankLevels::firstTarget() const
{
    return m_.ProductMode != kProductLateral && m_.JobKind == kJobPondChain ? kZInputScreen : kFileDialogScreen;
}

Route TwoTankLevels::menu()
{
    m_.NavBackFlag = kNavBackward;
    return PondChainMenuRoute(m_);
}

RouteTarget TwoTankLevels::menuTarget() const { return PondChainMenuRoute(m_); }

// Both kinds share the volume cells. Going to levels and volumes leaves the computed volumes in
// place as the starting entries; going back to levels and areas replaces them in the counted rows
// with values from the stored areas. An unknown kind changes nothing.
void TwoTankLevels::chooseKind(int kind)
{
    if (kind != kHvLevelArea && kind != kHvLevelVolume) return;
    m_.HvInputMode(st(), p()) = static_cast<int16_t>(kind);
    if (levelAndArea()) {
        recomputeVolumes(TwoTankTable::Tank, 1);
        recomputeVolumes(TwoTankTable::Pond);
    }
}

void TwoTankLevels::chooseRecalc(int at)
{
    if (at == kRecalcAtLevels || at == kRecalcAtPitch) m_.SedimentRecalcAt(st(), p()) = static_cast<int16_t>(at);
}

bool TwoTankLevels::pitchShown() const
{
    return levelAndArea() && m_.SedimentRecalcAt.get(st(), p()) == kRecalcAtPitch;
}

void TwoTankLevels::storeCell(TwoTankTable t, int row, int col, const std::string& text, int tank)
{
    if (row < 1 || row > kHvRowsMax || col < 1 || col > 2) return;
    const int s = st(), q = p();
    // Empty text reads as 0, which is how clearing a cell reaches the rules below.
    const double v = Val(text);
    const bool byArea = levelAndArea();
    if (t == TwoTankTable::Tank)
        (col == 1 ? m_.TankHvH(s, q, row, tank) : byArea ? m_.TankHvA(s, q, row, tank) : m_.TankHvV(s, q, row, tank)) = v;
    else
        (col == 1 ? m_.HvUsedH(s, q, row) : byArea ? m_.HvUsedA(s, q, row) : m_.HvUsedV(s, q, row)) = v;
    // Example with a count of 8: an area of 0 in row 5 makes the count 4, though rows 6 to 8 keep
    // their values. A level typed into row 9 makes it 9. A 0 typed below the table leaves the
    // count alone, and so does a 0 in the level column, since level 0 is a valid entry.
    const int n = rows(t, tank);
    if (row > n && v != 0)
        setRows(t, row, tank);  // a value typed below the table extends it
    else if (col == 2 && v == 0 && row >= kSecondRow && row <= n)
        setRows(t, row - 1, tank);  // a blank area (or volume) ends the table before its row
    // Comes after the count is settled, so that a row just added gets its volume and a changed
    // level or area carries on into the rows above it in level.
    if (byArea) recomputeVolumes(t, tank);
}

std::optional<GridCellRule> TwoTankLevels::cellRule(int row, int col) const
{
    if (row < 1 || row > kHvRowsMax || (col != 1 && col != 2)) return std::nullopt;
    const HvGridLayout layout = HvGridLayoutFor(m_.HvInputMode.get(st(), p()));
    if (col >= layout.cols()) return std::nullopt;
    const HvGridColumn& column = layout.columns[static_cast<std::size_t>(col)];
    std::string heading = column.heading;
    // The headings are padded with blanks for the grid; these are stripped so that the message
    // reads naturally.
    heading.erase(0, heading.find_first_not_of(' '));
    return GridCellRule{NumericRule(column.mask, NumericStorage::Double),
                        std::string(kHvRowNamePrefix) + std::to_string(row) + " " + heading};
}

// Call it after storeCell(), because it reads the stored levels and the new count. Equal
// neighbours pass: 10.0, 10.0, 10.5 is accepted, while 10.0, 9.5 is told. Only the first fall is
// reported, and the sill is compared only when there is none, so a commit brings at most one
// message.
void TwoTankLevels::checkLevels(TwoTankTable t, int row, int tank)
{
    const int n = rows(t, tank);
    for (int i = 2; i <= n; ++i) {
        if (level(t, i - 1, tank) > level(t, i, tank)) {
            if (t == TwoTankTable::Pond || row != n) prompt_.beep();
            prompt_.message(kFallingLevelMessage);
            return;
        }
    }
    const double low = sill(t, tank);
    if (n >= 1 && level(t, 1, tank) != low) {
        prompt_.refuse(kFirstLevel1 + NumText(low) + kFirstLevel2);
    }
}

void TwoTankLevels::setRow(TwoTankTable t, int row, double h, double a, double v, int tank)
{
    const int s = st(), q = p();
    if (t == TwoTankTable::Tank) {
        m_.TankHvH(s, q, row, tank) = h;
        m_.TankHvA(s, q, row, tank) = a;
        m_.TankHvV(s, q, row, tank) = v;
    } else {
        m_.HvUsedH(s, q, row) = h;
        m_.HvUsedA(s, q, row) = a;
        m_.HvUsedV(s, q, row) = v;
    }
}

void TwoTankLevels::setRows(TwoTankTable t, int count, int tank)
{
    if (t == TwoTankTable::Tank)
        m_.TankHvCount(st(), p(), tank) = static_cast<int16_t>(count);
    else
        m_.HvUsedRowCount(st(), p()) = static_cast<int16_t>(count);
}

void TwoTankLevels::insertRow(TwoTankTable t, int tank)
{
    focus_ = t == TwoTankTable::Tank ? "fa" : "fb";
    const int n = rows(t, tank);
    // With no row touched yet the command falls back to row 1, and remembers it for the next one.
    if (editRow_ == 0) editRow_ = 1;
    const int k = editRow_;
    if (k > n) return;
    // Leaves room for the shift below, which writes to row n + 1.
    if (n >= kHvRowsMax) {
        prompt_.refuse(kTableFullMessage);
        return;
    }
    // Runs from the bottom up so that a row is copied before it is overwritten. Inserting at row 2
    // of 3 moves row 3 to 4 and row 2 to 3, then blanks row 2. The new row has to be filled before
    // next(), as recount() ends the table at a blank one.
    for (int j = n + 1; j >= k + 1; --j) setRow(t, j, level(t, j - 1, tank), area(t, j - 1, tank), volume(t, j - 1, tank), tank);
    setRow(t, k, 0, 0, 0, tank);
    setRows(t, n + 1, tank);
}

void TwoTankLevels::deleteRow(TwoTankTable t, int tank)
{
    focus_ = t == TwoTankTable::Tank ? "fa" : "fb";
    const int n = rows(t, tank);
    if (n == 0) {
        prompt_.refuse(kNoRowMessage);
        return;
    }
    if (editRow_ == 0) editRow_ = 1;
    const int k = editRow_;
    if (k > n) return;
    // Runs from the top down, the reverse of the insertion. Deleting row 2 of 3 copies row 3 into
    // row 2, then zeroes row 3 so that no duplicate is left behind the count. editRow_ stays, so a
    // repeated command removes the row that moved up.
    for (int j = k; j <= n - 1; ++j) setRow(t, j, level(t, j + 1, tank), area(t, j + 1, tank), volume(t, j + 1, tank), tank);
    setRow(t, n, 0, 0, 0, tank);
    setRows(t, n - 1, tank);
}

void TwoTankLevels::clearValues(TwoTankTable t, int tank)
{
    // A No returns before anything is touched, the focus included.
    if (!prompt_.askYesNo(kClearQuestion)) return;
    for (int r = 1; r <= kHvRowsMax; ++r) setRow(t, r, 0, 0, 0, tank);
    focus_ = t == TwoTankTable::Tank ? "fa" : "fb";
}

// Reading empties the request, so a focus move is carried out once and a later refresh does not
// repeat it.
std::string TwoTankLevels::takeFocus() { return std::exchange(focus_, std::string()); }

}  // namespace kelvo::gui
