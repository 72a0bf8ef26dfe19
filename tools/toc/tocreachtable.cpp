// The reach table of the concentration-time tool (see tocreachtable.h).
#include "tools/toc/tocreachtable.h"

#include <tuple>

#include "core/format/formatr.h"
#include "core/model/toolrecords.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"
#include "tools/toc/tocreach.h"

namespace kelvo::gui {

namespace {

// Column 0 holds the reach number and takes no edits, so the value columns start at 1. kCodeCol
// exists only on the Rziha layout; code shared by both layouts must test the layout before using
// it.
constexpr int kLengthCol = 1;
constexpr int kSecondCol = 2;
constexpr int kCodeCol = 3;
constexpr int kFirstDataCol = kLengthCol;

// Column widths (twips) of the two layouts. The Rziha code column is wide enough for its caption's
// two lines " 1.自然" and "2.都市" clear of the column's edges (785 twips squeezed them), and the
// length and drop columns for their captions' first lines; the grid stays clear of the row buttons.
constexpr int kChannelWidths[3] = {970, 1520, 1600};
constexpr int kRzihaWidths[4] = {970, 1490, 1490, 935};

}  // namespace

// The text grid is sized here once, and its 4 or 3 columns must agree with cols(), which the
// bounds checks rely on. Either hook may be empty: display() and changed() test before calling.
TocReachTable::TocReachTable(Model& m, Prompt& prompt, TocReachLayout layout, Calculate calculate, Edited edited)
    : m_(m), prompt_(prompt), layout_(layout), calculate_(std::move(calculate)), edited_(std::move(edited)),
      cells_(kTocGridRows, std::vector<std::string>(static_cast<size_t>(layout == TocReachLayout::Rziha ? 4 : 3)))
{
}

int TocReachTable::formula() const
{
    if (layout_ == TocReachLayout::Rziha) return kTocRziha;
    // Any TocFormula other than Kraven, an unset 0 included, reads as the velocity method.
    return m_.TocFormula == kTocKraven ? kTocKraven : kTocVelocity;
}

int TocReachTable::colWidth(int col) const
{
    // The bound from cols() also keeps the index inside the width array of the current layout,
    // which has 3 or 4 entries.
    if (col < 0 || col >= cols()) return 0;
    return layout_ == TocReachLayout::Rziha ? kRzihaWidths[col] : kChannelWidths[col];
}

const std::string& TocReachTable::cell(int row, int col) const
{
    // A static empty string gives the returned reference something that outlives the call.
    static const std::string none;
    if (row < 0 || row >= rows() || col < 0 || col >= cols()) return none;
    return cells_[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

void TocReachTable::setCell(int row, int col, const std::string& text)
{
    if (row < 0 || row >= rows() || col < 0 || col >= cols()) return;
    cells_[static_cast<size_t>(row)][static_cast<size_t>(col)] = text;
}

void TocReachTable::setUp()
{
    for (auto& row : cells_)
        for (auto& text : row) text.clear();
    for (int row = 0; row < rows(); ++row) setCell(row, 0, std::to_string(row + 1));
}

// Velocity and drop are separate values in the model. The current formula picks which one the
// second column reads and writes, so a change of TocFormula changes what this column means.
double& TocReachTable::second(int k)
{
    TocTool& t = m_;
    return formula() == kTocVelocity ? t.TocSectionVelocity(k) : t.TocSectionDrop(k);
}

// The cast only lets const methods share the choice made in second(); nothing is written through
// it.
double TocReachTable::secondValue(int k) const { return const_cast<TocReachTable*>(this)->second(k); }

bool TocReachTable::reachCounted(int k) const
{
    const TocTool& t = m_;
    if (t.TocSectionLength(k) == 0 || secondValue(k) == 0) return false;
    if (layout_ != TocReachLayout::Rziha) return true;
    return t.TocRowCode(k) == kRzihaNatural || t.TocRowCode(k) == kRzihaUrban;
}

// Not the opposite of reachCounted(): a reach with length 120 and no second value is neither
// counted nor empty, and insertDelete() must not push it out.
bool TocReachTable::reachEmpty(int k) const
{
    const TocTool& t = m_;
    if (t.TocSectionLength(k) != 0 || secondValue(k) != 0) return false;
    return layout_ != TocReachLayout::Rziha || t.TocRowCode(k) == 0;
}

int TocReachTable::recount()
{
    // Searching from the bottom lets gaps stand: with reaches 1, 2 and 5 complete the count is 5,
    // and 3 and 4 lie within it.
    for (int k = kTocGridRows; k >= 1; --k)
        if (reachCounted(k)) {
            m_.TocRowCount = static_cast<int16_t>(k);
            break;
        }
    return m_.TocRowCount;
}

void TocReachTable::showReach(int k)
{
    const TocTool& t = m_;
    const int row = k - 1;
    setCell(row, kLengthCol, FormatR(t.TocSectionLength(k), kTocReachValueMask));
    setCell(row, kSecondCol, FormatR(secondValue(k), kTocReachValueMask));
    if (layout_ == TocReachLayout::Rziha)
        setCell(row, kCodeCol, FormatR(static_cast<double>(t.TocRowCode(k)), kTocReachCodeMask));
}

void TocReachTable::display(int mode)
{
    // Mode 1 keeps the count insertDelete() has just set, even where the last reach is incomplete
    // and a recount would drop it.
    if (mode != 1) recount();
    // Bounds the loops to the table's rows; the count in the model is not corrected.
    const int count = m_.TocRowCount < 0 ? 0 : (m_.TocRowCount > kTocGridRows ? kTocGridRows : m_.TocRowCount);
    for (int k = 1; k <= count; ++k) showReach(k);
    if (mode != 1) return;
    if (calculate_) calculate_();
    for (int k = count + 1; k <= kTocGridRows; ++k)
        for (int col = kFirstDataCol; col < cols(); ++col) setCell(k - 1, col, {});
}

void TocReachTable::touch(int row) { m_.GridRow = static_cast<int16_t>(row + 1); }

bool TocReachTable::editable(int row, int col) const
{
    return row >= 0 && row < rows() && col >= kFirstDataCol && col < cols();
}

std::optional<GridCellRule> TocReachTable::rule(int row, int col) const
{
    if (layout_ != TocReachLayout::Rziha || col != kCodeCol || row < 0 || row >= rows()) return std::nullopt;
    return GridCellRule{NumericRule(kTocReachCodeMask, NumericStorage::Integer),
                        kTocReachName + std::to_string(row + 1) + kTocCodeCellName};
}

void TocReachTable::changed()
{
    if (edited_) edited_();
}

void TocReachTable::store(int k, int col, const std::string& text, bool typed)
{
    TocTool& t = m_;
    // only a store that changes the reach is an edit of the result's inputs
    const auto kept = std::make_tuple(t.TocSectionLength(k), second(k), t.TocRowCode(k));
    if (col == kLengthCol) t.TocSectionLength(k) = Val(text);
    else if (col == kSecondCol) second(k) = Val(text);
    else if (col == kCodeCol && layout_ == TocReachLayout::Rziha) {
        // the nearest whole number, halves to the even one; a typed code other than 1 or 2 is 1
        const double v = RoundHalfEven(Val(text));
        int16_t code = 0;
        // The range is tested before the cast because converting an out-of-range double is
        // undefined. A text of 40000 leaves 0, which becomes 1 when typed and stays 0 when pasted.
        // A pasted 5 stays 5, and reachCounted() then leaves the reach out.
        if (v >= -32768.0 && v <= 32767.0) code = static_cast<int16_t>(v);
        if (typed && code != kRzihaNatural && code != kRzihaUrban) code = kRzihaNatural;
        t.TocRowCode(k) = code;
    }
    // Stored values are compared, not texts, so typing 12.50 over 12.5 does not call the hook.
    if (std::make_tuple(t.TocSectionLength(k), second(k), t.TocRowCode(k)) != kept) changed();
}

std::optional<std::pair<int, int>> TocReachTable::commit(int row, int col, const std::string& text, bool enter)
{
    if (!editable(row, col)) return std::nullopt;
    const int k = row + 1;
    m_.GridRow = static_cast<int16_t>(k);
    const TocTool& t = m_;
    store(k, col, text, true);
    // The cell is rewritten from the model, not from the typed text: a code typed as 5 shows 1, a
    // length typed as 7.5 shows 7.50.
    if (col == kCodeCol) setCell(row, col, FormatR(static_cast<double>(t.TocRowCode(k)), kTocReachCodeMask));
    else setCell(row, col, FormatR(col == kLengthCol ? t.TocSectionLength(k) : secondValue(k), kTocReachValueMask));
    // On the channel table with 4 complete reaches, a length typed into reach 5 leaves the count
    // at 4; its second value then raises it to 5.
    recount();
    if (!enter) return std::nullopt;
    return enterMove(row, col);
}

std::optional<std::pair<int, int>> TocReachTable::enterMove(int row, int col) const
{
    const int last = cols() - 1;
    // From (4, 2) the Rziha table goes on to the code at (4, 3), while the channel table, whose
    // last column is 2, goes to (5, 1).
    if (col >= kFirstDataCol && col < last) return std::make_pair(row, col + 1);
    if (col == last && row < rows() - 1) return std::make_pair(row + 1, kFirstDataCol);
    return std::nullopt;
}

void TocReachTable::cutCell(int row, int col)
{
    if (!editable(row, col)) return;
    setCell(row, col, {});
    // Passing typed as false lets a cut code become 0 instead of 1. The recount waits for
    // afterBlockEdit().
    store(row + 1, col, "0", false);
}

void TocReachTable::pasteCell(int row, int col, const std::string& text)
{
    if (!editable(row, col)) return;
    // The raw text stays in the cell until afterBlockEdit() redisplays it, which reformats counted
    // reaches only.
    setCell(row, col, text);
    store(row + 1, col, text, false);
}

void TocReachTable::copyReach(int to, int from)
{
    TocTool& t = m_;
    t.TocSectionLength(to) = t.TocSectionLength(from);
    second(to) = second(from);
    if (layout_ == TocReachLayout::Rziha) t.TocRowCode(to) = t.TocRowCode(from);
}

void TocReachTable::emptyReach(int k)
{
    TocTool& t = m_;
    t.TocSectionLength(k) = 0;
    second(k) = 0;
    if (layout_ == TocReachLayout::Rziha) t.TocRowCode(k) = 0;
}

TocRowEdit TocReachTable::insertDelete(bool insert, bool remove)
{
    int count = m_.TocRowCount;
    int at = m_.GridRow;
    // Tested before 0 is raised to 1, so an empty table with GridRow 0 still accepts an insertion
    // and ends with one empty reach.
    if (at > count) return TocRowEdit::Nothing;
    if (at < 1) at = 1;
    if (insert) {
        if (count >= kTocGridRows) {
            // the table holds 50 reaches: the last one may only go when it holds nothing
            if (!reachEmpty(kTocGridRows)) {
                prompt_.beep();
                return TocRowEdit::Refused;
            }
            // Lowered to 49 so that the increment below gives 50 and the shift overwrites the
            // empty reach 50; otherwise it would write to reach 51.
            count = kTocGridRows - 1;
        }
        ++count;
        // Runs from the bottom up so that each reach is copied before it is overwritten. Inserting
        // at 2 with 4 reaches copies 4 to 5, 3 to 4 and 2 to 3, then empties 2.
        for (int k = count; k > at; --k) copyReach(k, k - 1);
        emptyReach(at);
        m_.TocRowCount = static_cast<int16_t>(count);
    }
    if (remove) {
        if (count < 1 || at > count) return insert ? TocRowEdit::Done : TocRowEdit::Nothing;
        // Runs downwards for the same reason: deleting 2 of 5 copies 3 to 2, 4 to 3 and 5 to 4,
        // then empties 5.
        for (int k = at; k < count; ++k) copyReach(k, k + 1);
        emptyReach(count);
        m_.TocRowCount = static_cast<int16_t>(count - 1);
    }
    changed();
    // Mode 1 calculates on the moved reaches and blanks the row a deletion has freed.
    display(1);
    return TocRowEdit::Done;
}

void TocReachTable::clearValues()
{
    for (int row = 0; row < rows(); ++row)
        for (int col = kFirstDataCol; col < cols(); ++col) setCell(row, col, {});
    const int count = m_.TocRowCount > kTocGridRows ? kTocGridRows : m_.TocRowCount;
    for (int k = 1; k <= count; ++k) emptyReach(k);
    // Called even if the values were already 0, unlike store(), which compares first.
    changed();
    cursor_ = std::make_pair(0, kFirstDataCol);
}

std::optional<std::pair<int, int>> TocReachTable::takeCursor()
{
    std::optional<std::pair<int, int>> c = cursor_;
    // The position is handed over once, so a later call does not pull the cursor back.
    cursor_.reset();
    return c;
}

}  // namespace kelvo::gui
