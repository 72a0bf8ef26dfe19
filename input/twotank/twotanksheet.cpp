// What the two outlet sheets of a two-tank pond share (see twotanksheet.h).
#include "input/twotank/twotanksheet.h"

#include <algorithm>

#include "chains/pondchains.h"
#include "chains/chainroutes.h"
#include "input/twotank/toshigatahoryusisetu1grid.h"
#include "report/pages/outlet/inflowtankpage.h"

namespace kelvo::gui {

namespace {

// Keeps the facility grid's texts and the individual-input sheet on the same position for both
// outlet sheets. Grid events, scrolling and edits change pos_ and slot_ here, while virtual calls
// let each derived sheet choose the slot, normalise the kind, fill the panel and store cells.
// Redrawing only alters grid_ and raises gridDirty_; the window collects that flag and the cursor
// request through the take functions, which clear them. With n facilities the positions run from 1
// to n + 1, the last being the HWL weir.
constexpr int kFirstRow = kSintoHeadRows;  // grid row of position 1
constexpr int kPositionRowOffset = 2;      // grid row of position p: p + 2
constexpr int kEnterKey = 13;
constexpr int kFirstSlot = 1;    // the tank's first orifice, the pond's gate
constexpr int kFirstTable = 1;   // inflow tank 1, assumed section 1

std::size_t U(int i) { return static_cast<std::size_t>(i); }

}  // namespace

TwoTankSheet::TwoTankSheet(Model& m, Prompt& prompt, PondTable<std::string, 2> Model::*names, int sheetCase,
                           int kindIndex)
    : m_(m), prompt_(prompt), kindIndex_(kindIndex), names_(names), sheetCase_(sheetCase)
{
}

// Reading the flag clears it, so a second caller in the same refresh would be told that nothing
// changed.
bool TwoTankSheet::takeGridRefresh() { return std::exchange(gridDirty_, false); }

std::optional<std::pair<int, int>> TwoTankSheet::takeCursor() { return std::exchange(cursor_, std::nullopt); }

void TwoTankSheet::cursorToFirst() { cursor_ = std::pair{kFirstRow, 1}; }

std::pair<int, int> TwoTankSheet::weirFigureShapes() const
{
    const bool asCircles = m_.CircularOrificeCalc == kCircularAsCircle;
    auto shape = [asCircles](int code) {
        // A circular orifice is drawn round only if it is also computed as a circle; otherwise it
        // gets the rectangular shape like any other kind.
        return asCircles && code == kOutletCircOrifice ? report::kTankShapeCircle : report::kTankShapeRect;
    };
    const int st = m_.CurStage, p = m_.CurPond;
    return {shape(m_.TankOutletKind.get(st, p, kFirstSlot, kFirstTable)),
            shape(m_.OutletShape.get(st, p, kFirstSlot, kFirstTable))};
}

// --- Redisplays -----------------------------------------------------------------------------------

void TwoTankSheet::headings()
{
    for (int c = 0; c < kSintoGridCols; ++c)
        for (int r = 0; r < kSintoHeadRows; ++r) grid_[U(r)][U(c)] = std::string(TwoTankColumnHeading(c));
    // Column 0 holds the position number, so row 3 shows 1. The row drawing starts at column 1 and
    // leaves these numbers alone.
    for (int r = kSintoHeadRows; r < kSintoGridRows; ++r) grid_[U(r)][0] = std::to_string(r - kPositionRowOffset);
}

void TwoTankSheet::drawPosition(int pos)
{
    const auto texts = rowTexts(pos);
    if (!texts) return;
    auto& row = grid_[U(pos + kPositionRowOffset)];
    for (int c = 1; c < kSintoGridCols; ++c) row[U(c)] = (*texts)[U(c)];
}

void TwoTankSheet::hyoji(bool all)
{
    const int n = facilityCount();
    if (all) {
        for (int p = 1; p <= n + 1; ++p) drawPosition(p);
        // Position n + 1 sits in row n + 3, so clearing starts one row below. With 5 facilities,
        // rows 3 to 8 are drawn and rows from 9 on are emptied, which removes texts left over when
        // the list gets shorter.
        for (int gr = n + 4; gr < kSintoGridRows; ++gr)
            for (int c = 1; c < kSintoGridCols; ++c) grid_[U(gr)][U(c)].clear();
    } else {
        drawPosition(pos_);
    }
    gridDirty_ = true;
}

void TwoTankSheet::redisplayRow() { hyoji(false); }

void TwoTankSheet::startAtFirst()
{
    pos_ = 1;
    slot_ = 1;
    scale_ = 1;
    // Comes last because it works on the slot just set.
    normalise();
}

void TwoTankSheet::showLoaded()
{
    // Wipes the number column and the headings too, so headings() must follow.
    for (auto& row : grid_) row.fill(std::string());
    headings();
    hyoji(true);
    normalise();
    cursorToFirst();
    printerprint();
}

void TwoTankSheet::redrawAll()
{
    hyoji(true);
    normalise();
    printerprint();
}

void TwoTankSheet::editDone() { redrawAll(); }

// --- Grid ----------------------------------------------------------------------------------------

void TwoTankSheet::select(int pos)
{
    pos_ = pos;
    // The slot has to be known before the kind is normalised and the panel filled. The grid is
    // drawn last, so it shows whatever normalising changed.
    slot_ = slotOfPosition(pos);
    normalise();
    printerprint();
    hyoji(true);
}

void TwoTankSheet::gridClicked(int row)
{
    const int pos = row - kPositionRowOffset;
    if (pos > facilityCount() + 1) {
        cursorToFirst();
        return;
    }
    // Heading rows give a position below 1 and are ignored.
    if (pos < 1) return;
    state_.show("Frame3");
    select(pos);
}

void TwoTankSheet::gridKey(int row, int col, int keyCode)
{
    int pos = row - kPositionRowOffset;
    if (pos > facilityCount() + 1) {
        cursorToFirst();
        return;
    }
    if (keyCode == kEnterKey) {
        if (col >= 1 && col < kSintoGridCols - 1) cursor_ = std::pair{row, col + 1};
        else if (col == kSintoGridCols - 1 && row < kSintoGridRows - 1) {
            cursor_ = std::pair{row + 1, 1};
            // Only the step to the next row changes the position the sheet follows. With 5
            // facilities, Enter in the last column of row 8 sends the cursor to row 9, but
            // position 7 fails the test below, so the sheet stays where it was.
            pos = row + 1 - kPositionRowOffset;
        }
    }
    if (pos >= 1 && pos <= facilityCount() + 1) {
        select(pos);
        m_.GridRow = static_cast<int16_t>(pos);
    }
}

std::string TwoTankSheet::commitCell(int row, int col, const std::string& text)
{
    const int pos = row - kPositionRowOffset;
    if (pos > facilityCount() + 1) {
        cursorToFirst();
        return text;
    }
    const CellCommit r = storeCell(pos, col, text);
    if (r.message) {
        if (r.beep) prompt_.beep();
        prompt_.message(*r.message, "");
    }
    // The cell takes the text the store returned even after a refusal, so the grid shows what the
    // sheet's rules decided rather than what was typed.
    grid_[U(row)][U(col)] = r.cellText;
    gridDirty_ = true;
    return r.cellText;
}

// --- The sheet -------------------------------------------------------------------------------------

void TwoTankSheet::scrolled(int value)
{
    if (!sheetOpen()) return;
    // Clamping needs a facility count of at least 0, or the upper bound would fall below 1.
    pos_ = std::clamp(value, 1, facilityCount() + 1);
    slot_ = slotOfPosition(pos_);
    normalise();
    printerprint();
}

void TwoTankSheet::showSheet(bool open)
{
    state_.show("Frame3", open);
    // The panel is filled only on opening; scrolled() does nothing while the sheet is closed.
    if (open) printerprint();
    gridDirty_ = true;
}

std::string TwoTankSheet::nameShown() const
{
    return (m_.*names_).get(m_.CurStage, m_.CurPond, slot_, sheetCase_);
}

void TwoTankSheet::storeName(const std::string& text)
{
    // The overflow weir is the last counted facility, so its position equals the count; the HWL
    // weir after it does take a new name.
    if (pos_ == facilityCount()) return;  // the overflow weir keeps its name
    (m_.*names_)(m_.CurStage, m_.CurPond, slot_, sheetCase_) = text;
    hyoji(false);
}

// --- Buttons --------------------------------------------------------------------------------------

Route TwoTankSheet::first() const
{
    if (m_.JobKind == kJobPondChain) return Route::first(kZInputScreen);
    return Route::first(kFileDialogScreen);
}

Route TwoTankSheet::menu() const { return PondChainMenuRoute(m_); }

}  // namespace kelvo::gui
