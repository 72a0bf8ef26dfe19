// The simplified method's table-screen grid family (see facilitygrid.h).
#include "tools/kanben/facilitygrid.h"

#include <cmath>
#include <limits>
#include <utility>

#include "core/format/formatr.h"
#include "core/model/toolrecords.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"
#include "tools/kanben/kanbenranges.h"

namespace kelvo::gui {

namespace {

// Zones of the sub-area table (KanbenRowZone).
constexpr int16_t kNoZone = 0;
constexpr int16_t kZoneInfiltration = 1;
// On-site, showRow blanks a row of this zone. In both modes the Enter advance leaves such a row
// after column 4.
constexpr int16_t kZoneDirect = 2;
// Last columns of the Enter advance.
constexpr int kFacilityLastAdvance = 4;
constexpr int kSubAreaLastAdvance = 10;
constexpr int kSubAreaDirectLastAdvance = 4;
constexpr int kFirstDataCol = 1;

using C = KanbenCell;

// A column's place in this list is its index in NumberTable, RowColumn and the cells, so moving a
// column means changing those switches too. Column 5 is Shown: typed text never reaches its table.
const KanbenGridMemberTable kStorage{
    KanbenGridMember::Storage,
    6,
    {{C::RowNumber, "", 475},
     {C::Name, "", 2245},
     {C::Number, "####0.000", 1055},
     {C::Number, "#########0.00", 1535},
     {C::Number, "0.000###", 950},  // Qcsi to every decimal it is computed with (0.0225, not 0.023), in the column
     {C::Shown, "###0.000", 1075}},
    "施設-",
};

const KanbenGridMemberTable kInfiltration{
    KanbenGridMember::Infiltration,
    5,
    {{C::RowNumber, "", 475},
     {C::Name, "", 2275},
     {C::Number, "####0.000", 1075},
     {C::Number, "#########0.000", 1555},
     {C::Number, "####0.000", 1075}},
    "施設-",
};

// The area stands in column 3 here but in column 2 of the other two members, and all three keep it
// in KanbenFacArea. Column 4 is Single and lives in KanbenSubCoef, so NumberTable has no entry for
// it.
const KanbenGridMemberTable kSubArea{
    KanbenGridMember::SubArea,
    11,
    {{C::RowNumber, "", 455},
     {C::Zone, "0", 575},
     {C::Name, "", 1435},
     {C::Number, "#######0", 965},
     {C::Single, "0.000", 665},
     {C::Number, "###0.000", 940},
     {C::Number, "####0", 660},
     {C::Number, "###0.000", 940},
     {C::Number, "####0", 660},
     {C::Number, "###0.000", 940},
     {C::Number, "####0", 660}},
    "区域-",
};

// The Double table behind a number column of a member; nullptr for another column.
FixedTable<double, 1>* NumberTable(KanbenTool& t, KanbenGridMember member, int col)
{
    if (member == KanbenGridMember::SubArea) {
        switch (col) {
        case 3: return &t.KanbenFacArea;
        case 5: return &t.KanbenSubBasinQ;
        case 6: return &t.KanbenSubBasinN;
        case 7: return &t.KanbenSubTrenchQ;
        case 8: return &t.KanbenSubTrenchN;
        case 9: return &t.KanbenSubPavementQ;
        case 10: return &t.KanbenSubPavementN;
        default: return nullptr;
        }
    }
    switch (col) {
    case 2: return &t.KanbenFacArea;
    case 3: return &t.KanbenFacVolume;
    case 4: return &t.KanbenFacQ;
    case 5: return member == KanbenGridMember::Storage ? &t.KanbenFacRc : nullptr;
    default: return nullptr;
    }
}

const FixedTable<double, 1>* NumberTable(const KanbenTool& t, KanbenGridMember member, int col)
{
    // The cast only lets both overloads share one switch. Nothing is written here, and the return
    // type makes the table const again.
    return NumberTable(const_cast<KanbenTool&>(t), member, col);
}

// A zone read from a text: the nearest Integer (halves to even); none when the value lies outside
// the 16-bit range or is not finite.
std::optional<int16_t> ZoneOf(const std::string& text)
{
    // Halves go to the even neighbour: "1.5" and "2.5" both give 2.
    const double v = RoundHalfEven(Val(text));
    // The range test is negated so that a NaN, which fails every comparison, also ends as no zone.
    // It must come before the cast, which is undefined for a value outside the type.
    if (!(v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max())) return std::nullopt;
    return static_cast<int16_t>(v);
}

bool Blank(const std::string& text) { return Trim(text).empty(); }

// The declared column (kanbenranges.h) of a number column of a member; nullptr for another column.
const KanbenRowColumn* RowColumn(KanbenGridMember member, int col)
{
    // Column 3 is entry 0 and column 10 entry 7. Column 4 is included, so the coefficient is held
    // to a limit as well although it has no Double table.
    if (member == KanbenGridMember::SubArea)
        return col >= 3 && col <= 10 ? &kKanbenSubAreaColumns[col - 3] : nullptr;
    if (col < 2 || col > 4) return nullptr;
    return member == KanbenGridMember::Storage ? &kKanbenStorageColumns[col - 2] : &kKanbenInfilColumns[col - 2];
}

}  // namespace

const KanbenGridMemberTable& KanbenGridTable(KanbenGridMember member)
{
    switch (member) {
    case KanbenGridMember::Storage: return kStorage;
    case KanbenGridMember::Infiltration: return kInfiltration;
    case KanbenGridMember::SubArea: break;
    }
    // Returning after the switch gives every path a table. The tables live as long as the program,
    // so the grid can keep a pointer to one.
    return kSubArea;
}

// The cells start blank at a fixed number of rows. The model's values appear only once display
// runs.
FacilityGrid::FacilityGrid(Model& m, Prompt& prompt, KanbenGridMember member, Totals totals)
    : m_(m), prompt_(prompt), table_(&KanbenGridTable(member)), totals_(std::move(totals)),
      cells_(kKanbenGridRows, std::vector<std::string>(static_cast<size_t>(KanbenGridTable(member).cols)))
{
}

const std::string& FacilityGrid::cell(int row, int col) const
{
    // The shared empty string lets an index outside the grid return a valid reference.
    static const std::string none;
    if (row < 0 || row >= rows() || col < 0 || col >= cols()) return none;
    return cells_[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

void FacilityGrid::setCell(int row, int col, const std::string& text)
{
    // An index outside the grid is ignored. Only the shown text changes here; the model is written
    // by store and the row edits.
    if (row < 0 || row >= rows() || col < 0 || col >= cols()) return;
    cells_[static_cast<size_t>(row)][static_cast<size_t>(col)] = text;
}

void FacilityGrid::clearCells()
{
    // Column 0 is cleared too, so the row numbers are gone until writeRowNumbers runs again.
    for (auto& row : cells_)
        for (auto& text : row) text.clear();
}

void FacilityGrid::writeRowNumbers()
{
    for (int row = 0; row < rows(); ++row) setCell(row, 0, std::to_string(row + 1));
}

bool FacilityGrid::onSite() const { return m_.KanbenSite == kKanbenOnSite; }

bool FacilityGrid::rowCounted(int r) const
{
    const KanbenTool& t = m_;
    switch (member()) {
    // Either value is enough here, while a discharge alone does not count the row. An infiltration
    // row needs all three values.
    case KanbenGridMember::Storage: return t.KanbenFacArea(r) != 0 || t.KanbenFacVolume(r) != 0;
    case KanbenGridMember::Infiltration:
        return t.KanbenFacArea(r) != 0 && t.KanbenFacVolume(r) != 0 && t.KanbenFacQ(r) != 0;
    case KanbenGridMember::SubArea:
        // On-site the coefficient and the zone play no part: an area with one discharge is enough,
        // whatever the unit counts in columns 6, 8 and 10.
        if (onSite())
            return t.KanbenFacArea(r) != 0 &&
                   (t.KanbenSubBasinQ(r) != 0 || t.KanbenSubTrenchQ(r) != 0 || t.KanbenSubPavementQ(r) != 0);
        return t.KanbenFacArea(r) != 0 && t.KanbenSubCoef(r) != 0 && t.KanbenRowZone(r) != kNoZone;
    }
    return false;
}

int FacilityGrid::recount()
{
    // The count is the number of the last row that counts, not how many do. With rows 1 and 4
    // filled it is 4, and the empty rows 2 and 3 lie within it. It is 0 when no row counts.
    int count = 0;
    for (int r = kKanbenGridRows; r >= 1; --r)
        if (rowCounted(r)) {
            count = r;
            break;
        }
    m_.KanbenFacilityRows = static_cast<int16_t>(count);
    // On-site every row of the sub-area table is an infiltration-treated area, whether its zone was
    // typed or not: the sums and the saved file take every counted row.
    if (member() == KanbenGridMember::SubArea && onSite())
        for (int r = 1; r <= count; ++r) m_.KanbenRowZone(r) = kZoneInfiltration;
    return count;
}

std::string FacilityGrid::storedText(int r, int col) const
{
    // Rows count from 1 here, as in the model, while the cells count from 0. The row number column
    // has no stored value and gives an empty text.
    if (col <= 0 || col >= cols()) return {};
    const KanbenTool& t = m_;
    const KanbenGridColumn& c = table_->columns[col];
    switch (c.cell) {
    case C::Name: return t.KanbenFacilityName(r);
    case C::Zone: return FormatR(static_cast<double>(t.KanbenRowZone(r)), c.mask);
    case C::Single: return FormatR(t.KanbenSubCoef(r), c.mask);
    case C::Number:
    case C::Shown:
        if (const FixedTable<double, 1>* n = NumberTable(t, member(), col)) return FormatR((*n)(r), c.mask);
        return {};
    case C::RowNumber: break;
    }
    return {};
}

void FacilityGrid::showRow(int r)
{
    const int row = r - 1;
    const bool subArea = member() == KanbenGridMember::SubArea;
    const bool blankRow = subArea && onSite() && m_.KanbenRowZone(r) == kZoneDirect;
    for (int col = kFirstDataCol; col < cols(); ++col) {
        const KanbenCell kind = table_->columns[col].cell;
        // The computed column has no input to show, so its cell keeps the text it has.
        if (kind == C::Shown) continue;
        if (blankRow || (subArea && onSite() && kind == C::Single)) setCell(row, col, {});
        else setCell(row, col, storedText(r, col));
    }
}

void FacilityGrid::display(int mode)
{
    // Mode 1 trusts the count already in the model, so a caller using it must have set the count
    // first. Other modes derive it from the values.
    if (mode != 1) recount();
    const int count = m_.KanbenFacilityRows;
    for (int r = 1; r <= count && r <= kKanbenGridRows; ++r) showRow(r);
    // Outside mode 1 the cells below the count stay as they are, so a row still too incomplete to
    // count keeps its text, and the totals are not called.
    if (mode != 1) return;
    for (int r = count + 1; r <= kKanbenGridRows; ++r)
        for (int col = kFirstDataCol; col < cols(); ++col) setCell(r - 1, col, {});
    if (totals_) totals_();
}

void FacilityGrid::touch(int row) { m_.GridRow = static_cast<int16_t>(row + 1); }

// The flag committed tells a typed cell from a pasted one. Only typed text gets the defaults and
// adjustments below; pasted text is stored as it reads.
void FacilityGrid::store(int r, int col, const std::string& text, bool committed)
{
    KanbenTool& t = m_;
    const KanbenCell kind = table_->columns[col].cell;
    const bool subArea = member() == KanbenGridMember::SubArea;
    switch (kind) {
    case C::Name:
        // A blank name typed in row 3 of the storage table becomes "施設-3"; text of blanks alone
        // counts as blank.
        t.KanbenFacilityName(r) = committed && Blank(text) ? table_->defaultName + std::to_string(r) : text;
        break;
    case C::Zone: {
        const std::optional<int16_t> read = ZoneOf(text);
        int16_t zone = read.value_or(kNoZone);
        // a zone that does not fit an Integer is stored as no zone: its row takes no part
        if (committed && read) {
            // On-site any typed zone that fits becomes 1. Elsewhere a typed 0 becomes 2, and other
            // numbers stay as typed.
            if (onSite()) zone = kZoneInfiltration;
            else if (zone == kNoZone) zone = kZoneDirect;
        }
        t.KanbenRowZone(r) = zone;
        break;
    }
    case C::Single: t.KanbenSubCoef(r) = committed && onSite() ? 0.0f : static_cast<float>(Val(text)); break;
    case C::Number:
        if (FixedTable<double, 1>* n = NumberTable(t, member(), col)) {
            // A typed 1234.5 is stored as 1235 in the sub-area table's area column, while a pasted
            // 1234.5 keeps its fraction.
            double v = Val(text);
            // the sub-area table keeps whole square metres of a typed area
            if (committed && subArea && col == 3) v = Int(v + 0.5);
            (*n)(r) = v;
        }
        break;
    case C::Shown:
    case C::RowNumber: break;
    }
}

std::optional<std::pair<int, int>> FacilityGrid::commit(int row, int col, const std::string& text, bool enter)
{
    if (row < 0 || row >= rows() || col < 0 || col >= cols()) return std::nullopt;
    const int r = row + 1;
    // The row is noted before the limit check, so a later insert or delete acts on it even when
    // the number is refused.
    m_.GridRow = static_cast<int16_t>(r);
    // a number wider than its column shows is refused, as a file holding it is: the cell keeps what
    // it showed and nothing is stored
    if (const KanbenRowColumn* column = RowColumn(member(), col); column && !(std::abs(Val(text)) < column->limit)) {
        prompt_.refuse(KanbenRowRefusal(r, *column));
        return std::nullopt;
    }
    setCell(row, col, text);
    const KanbenCell kind = table_->columns[col].cell;
    if (kind != C::Shown && kind != C::RowNumber) {
        store(r, col, text, true);
        const bool hidden = member() == KanbenGridMember::SubArea && onSite() && kind == C::Single;
        // The cell is rewritten from the stored value and so shows its mask and any default:
        // 1.2346 under "####0.000" reads 1.235, while the model keeps 1.2346.
        setCell(row, col, hidden ? std::string() : storedText(r, col));
    }
    // The count must follow the store, and the totals must follow the count, so that both see the
    // new value.
    recount();
    if (totals_) totals_();
    if (!enter) return std::nullopt;
    return enterMove(row, col);
}

std::optional<std::pair<int, int>> FacilityGrid::enterMove(int row, int col) const
{
    // Column 4 is the last typed column of the storage and infiltration tables, so Enter passes
    // over the computed column 5.
    int last = kFacilityLastAdvance;
    if (member() == KanbenGridMember::SubArea)
        last = m_.KanbenRowZone(row + 1) == kZoneDirect ? kSubAreaDirectLastAdvance : kSubAreaLastAdvance;
    if (col < last) return std::make_pair(row, col + 1);
    // From the last column the move goes to column 1 of the next row. The bottom row, or a column
    // past the last one, gives no move.
    if (col == last && row < rows() - 1) return std::make_pair(row + 1, kFirstDataCol);
    return std::nullopt;
}

// Neither the count nor the totals are renewed here; afterBlockEdit renews the count once the
// whole block is done.
void FacilityGrid::cutCell(int row, int col)
{
    if (row < 0 || row >= rows() || col <= 0 || col >= cols()) return;
    const int r = row + 1;
    setCell(row, col, {});
    KanbenTool& t = m_;
    switch (table_->columns[col].cell) {
    // The model takes the default name at once while the cell stays blank until the row is next
    // shown. The zone likewise falls back to a default, unlike in emptyRow, which leaves none.
    case C::Name: t.KanbenFacilityName(r) = table_->defaultName + std::to_string(r); break;
    case C::Zone: t.KanbenRowZone(r) = onSite() ? kZoneInfiltration : kZoneDirect; break;
    case C::Single: t.KanbenSubCoef(r) = 0; break;
    case C::Number:
        if (FixedTable<double, 1>* n = NumberTable(t, member(), col)) (*n)(r) = 0;
        break;
    case C::Shown:
    case C::RowNumber: break;
    }
}

void FacilityGrid::pasteCell(int row, int col, const std::string& text)
{
    if (row < 0 || row >= rows() || col <= 0 || col >= cols()) return;
    if (const KanbenRowColumn* column = RowColumn(member(), col); column && !(std::abs(Val(text)) < column->limit)) {
        // Only the first refusal of a block is kept, so many oversized numbers give one message.
        // Each refused cell keeps its old text and value.
        if (!pasteRefusal_) pasteRefusal_ = KanbenRowRefusal(row + 1, *column);
        return;
    }
    setCell(row, col, text);
    store(row + 1, col, text, false);
}

void FacilityGrid::afterBlockEdit()
{
    // The grid is brought up to date before the message appears. Mode 2 recounts and rewrites the
    // counted rows with their masks.
    display(2);
    if (!pasteRefusal_) return;
    // The exchange empties the stored refusal before the prompt is called, so the next block edit
    // starts without it.
    prompt_.refuse(*std::exchange(pasteRefusal_, std::nullopt));
}

// Only the model's values move; the cells follow when insertDelete calls display.
void FacilityGrid::copyRow(int to, int from)
{
    KanbenTool& t = m_;
    for (int col = kFirstDataCol; col < cols(); ++col) {
        switch (table_->columns[col].cell) {
        case C::Name: t.KanbenFacilityName(to) = t.KanbenFacilityName(from); break;
        case C::Zone: t.KanbenRowZone(to) = t.KanbenRowZone(from); break;
        case C::Single: t.KanbenSubCoef(to) = t.KanbenSubCoef(from); break;
        case C::Number:
            if (FixedTable<double, 1>* n = NumberTable(t, member(), col)) (*n)(to) = (*n)(from);
            break;
        case C::Shown:
        case C::RowNumber: break;
        }
    }
}

// With its area back at 0 and its zone at none, an emptied row no longer counts in any of the
// three tables.
void FacilityGrid::emptyRow(int r)
{
    KanbenTool& t = m_;
    for (int col = kFirstDataCol; col < cols(); ++col) {
        switch (table_->columns[col].cell) {
        case C::Name: t.KanbenFacilityName(r).clear(); break;
        case C::Zone: t.KanbenRowZone(r) = kNoZone; break;
        case C::Single: t.KanbenSubCoef(r) = 0; break;
        case C::Number:
            if (FixedTable<double, 1>* n = NumberTable(t, member(), col)) (*n)(r) = 0;
            break;
        case C::Shown:
        case C::RowNumber: break;
        }
    }
}

void FacilityGrid::emptyRowsAfterCount()
{
    // The rows to empty are taken from the stored count, so it must be current. Values in a row
    // below it, such as a name without numbers, are dropped.
    const int count = m_.KanbenFacilityRows;
    for (int r = count + 1; r <= kKanbenGridRows; ++r) {
        emptyRow(r);
        // the computed intensity of kind 4 goes with its row
        if (member() == KanbenGridMember::Storage) m_.KanbenFacRc(r) = 0;
    }
}

KanbenRowEdit FacilityGrid::insertDelete(bool insert, bool remove)
{
    int count = m_.KanbenFacilityRows;
    int at = m_.GridRow;
    // A row below the count has nothing to shift, so the call ends without a sound or a redraw.
    if (at > count) return KanbenRowEdit::Nothing;
    if (at < 1) at = 1;
    if (insert) {
        // With every row in use the shift would push the last one out of the table, so the insert
        // is refused before anything moves.
        if (count >= kKanbenGridRows) {
            prompt_.beep();
            return KanbenRowEdit::Refused;
        }
        ++count;
        // Copying runs from the bottom so that no row is overwritten before it is read. With 3
        // rows and an insert at 2, row 3 goes to 4, then 2 to 3, and row 2 is emptied.
        for (int r = count; r > at; --r) copyRow(r, r - 1);
        emptyRow(at);
        m_.KanbenFacilityRows = static_cast<int16_t>(count);
    }
    if (remove) {
        if (count < 1) return KanbenRowEdit::Nothing;
        // Here copying runs downwards for the same reason. Deleting row 2 of 4 moves 3 to 2 and 4
        // to 3, then empties row 4.
        for (int r = at; r < count; ++r) copyRow(r, r + 1);
        emptyRow(count);
        m_.KanbenFacilityRows = static_cast<int16_t>(count - 1);
    }
    // Mode 1 keeps the count set above; a recount would drop an empty row inserted into an empty
    // table. It also blanks the cells below the count and renews the totals.
    display(1);
    return KanbenRowEdit::Done;
}

bool FacilityGrid::clearValues()
{
    if (!prompt_.askYesNo(kKanbenClearQuestion)) return false;
    const int count = m_.KanbenFacilityRows;
    for (int r = 1; r <= count && r <= kKanbenGridRows; ++r) emptyRow(r);
    // The recount must come before the display, because mode 1 takes the count as it stands and
    // blanks everything below it.
    recount();
    display(1);
    cursor_ = std::make_pair(0, kFirstDataCol);
    return true;
}

std::optional<std::pair<int, int>> FacilityGrid::takeCursor()
{
    // The wanted cell is handed out once: a second call gives nothing until clearValues sets it
    // again.
    std::optional<std::pair<int, int>> c = cursor_;
    cursor_.reset();
    return c;
}

}  // namespace kelvo::gui
