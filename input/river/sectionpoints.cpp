// The channel section by coordinates of the river conditions screen (see sectionpoints.h).
//
// Choices made where the screen's old rules left a gap or let the table and its count drift apart:
// - The count is derived from the table after every change: a commit, a cut or paste
//   (cellsChanged), a row command and "数値消去". A stored count that includes trailing (0, 0)
//   points would otherwise reach the routing as part of the outline.
// - The row commands act within the points only: "一行追加" and "一行削除" on a row after the last
//   point change nothing (an insert there would only add a (0, 0) point that does not count);
//   "一行追加" with 50 points is refused with kSectionPointsFull instead of dropping point 50.
// - "表示" switches what is visible now: from the drawing to the guide, otherwise to the drawing
//   (shown only for a section of 3 points or more). RiverSectionDrawState records the last choice
//   (1 the drawing, 2 the guide); the caption always names what a click will show.
// - The visible drawing follows every change of the points, whatever their number (the drawing
//   itself draws nothing for points that span no width or height).
#include "input/river/sectionpoints.h"

#include <algorithm>
#include <array>

#include "core/format/formatr.h"
#include "core/model/entrymark.h"
#include "input/river/kadojokengrid.h"

namespace kelvo::gui {

namespace {

constexpr int kPoints = kSectionGridPoints;  // grid rows 1..50
constexpr int kColX = 1, kColY = 2;
constexpr int kSectionWeir = 1, kSectionNo = 1;  // the screen's section: first weir, first section
constexpr int kFieldChars = 6;                   // typing limit of the slope and roughness fields
constexpr int kDrawingShown = 1, kGuideShown = 2;  // RiverSectionDrawState

}  // namespace

RiverSectionPoints::RiverSectionPoints(Model& m, Prompt& prompt) : m_(m), prompt_(prompt) {}

// --- helpers --------------------------------------------------------------------------------------

float RiverSectionPoints::x(int k) const { return m_.ChannelSectionX.get(st(), p(), kSectionWeir, kSectionNo, k); }
float RiverSectionPoints::y(int k) const { return m_.ChannelSectionY.get(st(), p(), kSectionWeir, kSectionNo, k); }

void RiverSectionPoints::room()
{
    m_.ChannelSectionX.growLast(kPoints);
    m_.ChannelSectionY.growLast(kPoints);
}

void RiverSectionPoints::setPoint(int k, float xv, float yv)
{
    room();
    m_.ChannelSectionX(st(), p(), kSectionWeir, kSectionNo, k) = xv;
    m_.ChannelSectionY(st(), p(), kSectionWeir, kSectionNo, k) = yv;
}

int RiverSectionPoints::count() const
{
    const float n = m_.ChannelSectionPointCount.get(st(), p(), kSectionWeir, kSectionNo);
    return std::clamp(static_cast<int>(n), 0, kPoints);
}

int RiverSectionPoints::row() const { return picked_ >= 1 && picked_ <= kPoints ? picked_ : 1; }

// The rows the commands changed: the grid rewritten, the unsaved marks set, the drawing followed.
void RiverSectionPoints::changed()
{
    recount();
    m_.DataChanged = kFlagOn;
    MarkEntryUnsaved(m_);
    fill_ = true;
    if (drawing_) redraw_ = true;
}

// Stores an accepted text of cell (row, col); false (nothing stored) for a cell outside the points'
// columns or a text the column's rule refuses.
bool RiverSectionPoints::store(int row, int col, const std::string& text)
{
    if (row < 1 || row > kPoints || (col != kColX && col != kColY)) return false;
    const GridCellVerdict verdict = CheckGridCell(rule(row, col), text);
    if (verdict.refusal) return false;
    room();
    auto& table = col == kColX ? m_.ChannelSectionX : m_.ChannelSectionY;
    table(st(), p(), kSectionWeir, kSectionNo, row) = static_cast<float>(verdict.value);
    return true;
}

// --- choosing the form ----------------------------------------------------------------------------

void RiverSectionPoints::choose()
{
    m_.ChannelSectionShape(st(), p(), kSectionWeir, kSectionNo) = kSectionShapeCoordinates;
    room();
    recount();
    picked_ = 0;
    drawing_ = false;
    redraw_ = false;
    fill_ = true;
    cell_ = {1, kColX};
}

// --- the grid -------------------------------------------------------------------------------------

std::string RiverSectionPoints::cellText(int row, int col) const
{
    if (row < 1 || row > kPoints || (col != kColX && col != kColY)) return {};
    const float v = col == kColX ? x(row) : y(row);
    // a value after the last point is shown while it is not 0, so that nothing stored is hidden
    if (row > count() && x(row) == 0 && y(row) == 0) return {};
    return FormatR(v, kSectionPointMask);
}

bool RiverSectionPoints::takeFill() { return std::exchange(fill_, false); }

std::pair<int, int> RiverSectionPoints::currentCell() const { return cell_; }

void RiverSectionPoints::touched(int row)
{
    if (row >= 1 && row <= kPoints) picked_ = row;
}

GridCellRule RiverSectionPoints::rule(int row, int col) const
{
    const FieldRange& range = col == kColX ? kSectionXRange : kSectionYRange;
    NumericRule r(kSectionPointMask, NumericStorage::Single);
    r.refuseOutside(range.accepted, std::string(range.message));
    return GridCellRule{std::move(r), "No." + std::to_string(row) + " " + std::string(range.caption)};
}

std::string RiverSectionPoints::storeCell(int row, int col, const std::string& text)
{
    if (row < 1 || row > kPoints || (col != kColX && col != kColY)) return text;
    touched(row);
    cell_ = {row, col};
    if (!store(row, col, text)) return cellText(row, col);
    recount();
    if (drawing_) redraw_ = true;
    return FormatR(col == kColX ? x(row) : y(row), kSectionPointMask);
}

std::pair<int, int> RiverSectionPoints::enterMove(int row, int col)
{
    if (col == kColX) return {row, kColY};
    return {row >= kPoints ? 1 : row + 1, kColX};
}

void RiverSectionPoints::clearCell(int row, int col)
{
    if (row < 1 || row > kPoints || (col != kColX && col != kColY)) return;
    auto& table = col == kColX ? m_.ChannelSectionX : m_.ChannelSectionY;
    room();
    table(st(), p(), kSectionWeir, kSectionNo, row) = 0;
    MarkEntryUnsaved(m_);
}

void RiverSectionPoints::pasteCell(int row, int col, const std::string& text)
{
    if (store(row, col, text)) MarkEntryUnsaved(m_);
}

void RiverSectionPoints::cellsChanged()
{
    recount();
    fill_ = true;
    if (drawing_) redraw_ = true;
}

// --- commands -------------------------------------------------------------------------------------

void RiverSectionPoints::insertRow()
{
    const int n = recount();
    const int r = row();
    picked_ = r;
    cell_ = {r, kColX};
    if (n >= kPoints) {
        prompt_.refuse(kSectionPointsFull);
        return;
    }
    if (r > n) return;
    for (int k = n + 1; k > r; --k) setPoint(k, x(k - 1), y(k - 1));
    setPoint(r, 0, 0);
    changed();
}

void RiverSectionPoints::deleteRow()
{
    const int n = recount();
    const int r = row();
    picked_ = r;
    cell_ = {r, kColX};
    if (r > n) return;
    for (int k = r; k < n; ++k) setPoint(k, x(k + 1), y(k + 1));
    setPoint(n, 0, 0);
    changed();
}

void RiverSectionPoints::erase()
{
    if (!prompt_.askYesNo(kSectionPointsClearQuestion)) return;
    for (int k = 1; k <= kPoints; ++k) setPoint(k, 0, 0);
    cell_ = {1, kColX};
    changed();
}

void RiverSectionPoints::toggleDrawing()
{
    const int n = recount();
    const bool toDrawing = !drawing_;
    m_.RiverSectionDrawState = static_cast<int16_t>(toDrawing ? kDrawingShown : kGuideShown);
    // a section of fewer than 3 points has no outline worth drawing: the guide stays
    drawing_ = toDrawing && n >= kFewestSectionPoints;
    redraw_ = drawing_;
}

// --- the drawing box and the guide ----------------------------------------------------------------

bool RiverSectionPoints::drawingShown() const { return drawing_; }

std::string RiverSectionPoints::drawCaption() const { return drawing_ ? kSectionGuideCaption : kSectionShowCaption; }

std::vector<std::pair<float, float>> RiverSectionPoints::points() const
{
    std::vector<std::pair<float, float>> out;
    const int n = count();
    out.reserve(static_cast<std::size_t>(n));
    for (int k = 1; k <= n; ++k) out.emplace_back(x(k), y(k));
    return out;
}

bool RiverSectionPoints::takeRedraw() { return std::exchange(redraw_, false); }

// --- the fields -----------------------------------------------------------------------------------

FieldRows RiverSectionPoints::fields()
{
    struct Spec {
        const char* control;
        PondTable<float, 2> Model::*table;
        const char* mask;
        const FieldRange* range;
        std::string next;
    };
    const Spec specs[] = {
        {"Text33", &Model::ChannelSectionSlope, "###0.0", &kChannelSlopeRange, "Text34"},
        {"Text34", &Model::ChannelSectionRoughness, "0.0000", &kCompoundRoughnessRange, std::string(kRiverNextButton)},
    };
    FieldRows rows;
    for (const Spec& s : specs) {
        NumericRule rule{s.mask};
        rule.setTypingLimit(kFieldChars);
        rule.refuseOutside(s.range->accepted, std::string(s.range->message));
        auto where = [this] { return std::array{st(), p(), kSectionWeir, kSectionNo}; };
        rows.push_back(FieldRow{s.control, std::move(rule), BindCell(m_.*s.table, where)}.enterTo(s.next));
    }
    return rows;
}

// --- the count and the check of "次画面" -----------------------------------------------------------

int RiverSectionPoints::recount()
{
    int n = 0;
    for (int k = kPoints; k >= 1; --k) {
        if (x(k) > 0 || y(k) > 0) {
            n = k;
            break;
        }
    }
    m_.ChannelSectionPointCount(st(), p(), kSectionWeir, kSectionNo) = static_cast<float>(n);
    return n;
}

std::optional<std::pair<std::string, std::string>> RiverSectionPoints::refusal()
{
    const int n = recount();
    if (n < kFewestSectionPoints) {
        cell_ = {std::min(n + 1, kPoints), kColX};
        return std::pair{std::string(kSectionPointCountRange.message), std::string("fc")};
    }
    for (int k = 1; k <= n; ++k) {
        // values read from a file have not passed the cells' rules
        for (int col : {kColX, kColY}) {
            const FieldRange& range = col == kColX ? kSectionXRange : kSectionYRange;
            if (!range.holds(col == kColX ? x(k) : y(k))) {
                cell_ = {k, col};
                return std::pair{rule(k, col).cell + "\r\n" + std::string(range.message), std::string("fc")};
            }
        }
        // the segments' areas and wetted perimeters assume X runs from the left bank to the right
        if (k > 1 && x(k) < x(k - 1)) {
            cell_ = {k, kColX};
            return std::pair{std::string(kSectionXTurnsBack), std::string("fc")};
        }
    }
    const auto& slope = m_.ChannelSectionSlope;
    if (!kChannelSlopeRange.holds(slope.get(st(), p(), kSectionWeir, kSectionNo)))
        return std::pair{std::string(kChannelSlopeRange.message), std::string("Text33")};
    if (!kCompoundRoughnessRange.holds(m_.ChannelSectionRoughness.get(st(), p(), kSectionWeir, kSectionNo)))
        return std::pair{std::string(kCompoundRoughnessRange.message), std::string("Text34")};
    return std::nullopt;
}

}  // namespace kelvo::gui
