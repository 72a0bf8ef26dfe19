// The channel-conditions screen's grid rules (see kelvo2ikadojokengrid.h).
#include "lateral/kelvo2ikadojokengrid.h"

#include <algorithm>

#include "core/format/formatr.h"
#include "core/model/lateraltables.h"
#include "core/model/rivertables.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"

namespace kelvo::gui {

// Lays out, fills, validates and stores three text grids over the river-section data of the
// current pond, with no widget involved. Typed text goes through Val into a model table, and the
// cell is then written from the stored value, so the screen shows what was kept rather than what
// was typed. The display functions run the other way and also write to the model, giving shapeless
// sections a shape and refreshing point counts when asked. Sections are numbered from 1 by their
// grid row, while a start-table row is one less than its point number. Clearing a cell touches the
// model alone, so the caller has to recount and redraw afterwards.
const std::array<ChannelColumn, kChannelFaCols> kChannelFaColumns = {{
    {" No", 475, ""},
    {"  断面名称", 1315, ""},
    {" 距離(m)", 960, "###0.000"},
    {"河床勾配1/rのr", 1550, "####0.0"},
    {"粗度係数s", 1100, "0.0000"},
    {"断面形(1:単 2:複)", 2400, "######0"},
    {"  Ｂ(m)", 960, "###0.000"},
    {"ＨＬ(m)", 860, "#0.000"},
    {"ＨＲ(m)", 860, "#0.000"},
    {" ＤＬ", 760, "#0.000"},
    {" ＤＲ", 760, "#0.000"},
    {"ＢＬ(m)", 860, "##0.000"},
    {"ＢＲ(m)", 860, "##0.000"},
    {" ＵＬ", 760, "#0.000"},
    {" ＵＲ", 760, "#0.000"},
    {"HUL(m)", 860, "##0.000"},
    {"HUR(m)", 860, "##0.000"},
}};

namespace {

// The weir subscript, third in every table access below, after stage and pond.
constexpr int kW1 = kChannelWeir;

}  // namespace

// ---- grid texts

void ChannelGridTexts::resize(int rows, int cols)
{
    // The row stride is the column count, so a new width moves every cell: row 2, column 1 sits at
    // index 35 with 17 columns but at 7 with 3. Texts are therefore moved one by one into a fresh
    // vector, and new cells start empty.
    std::vector<std::string> cells(static_cast<std::size_t>(rows * cols));
    for (int r = 0; r < std::min(rows, rows_); ++r)
        for (int c = 0; c < std::min(cols, cols_); ++c)
            cells[static_cast<std::size_t>(r * cols + c)] = std::move(cells_[static_cast<std::size_t>(r * cols_ + c)]);
    // The old sizes are replaced only after the move, because the loops above still index the old
    // vector with them.
    rows_ = rows;
    cols_ = cols;
    cells_ = std::move(cells);
}

// Returns a reference into the grid, which a later resize() invalidates; copy the text if it has
// to last longer.
const std::string& ChannelGridTexts::text(int row, int col) const
{
    // Gives out-of-range reads an empty text that outlives the call, so a reference can still be
    // returned.
    static const std::string kNone;
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return kNone;
    return cells_[static_cast<std::size_t>(row * cols_ + col)];
}

void ChannelGridTexts::setText(int row, int col, std::string text)
{
    // A write outside the grid is dropped silently, so callers may address rows that the present
    // layout does not have.
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return;
    cells_[static_cast<std::size_t>(row * cols_ + col)] = std::move(text);
}

void ChannelGridHeadings(ChannelGridTexts& fa, ChannelGridTexts& fb, ChannelGridTexts& fc)
{
    for (int c = 0; c < kChannelFaCols; ++c) fa.setText(0, c, kChannelFaColumns[static_cast<std::size_t>(c)].heading);
    for (int r = 0; r < kChannelFbRows; ++r) fb.setText(r, 0, " " + std::to_string(r + 1));
    for (int c = 0; c < 3; ++c) fc.setText(0, c, kChannelFcHeadings[static_cast<std::size_t>(c)]);
    for (int r = 1; r < kChannelFcRows; ++r) fc.setText(r, 0, " " + std::to_string(r));
}

// ---- the model behind fa

std::array<PondTable<float, 2>*, 11> ChannelSectionDimensions(Model& m)
{
    // Entry i belongs to column i + 6: entry 4, ChannelSectionDR, is column 10. Keep this order in
    // step with the switch in ChannelFloatColumn.
    return {&m.ChannelSectionB,  &m.ChannelSectionHL, &m.ChannelSectionHR, &m.ChannelSectionDL,
            &m.ChannelSectionDR, &m.ChannelSectionBL, &m.ChannelSectionBR, &m.ChannelSectionUL,
            &m.ChannelSectionUR, &m.ChannelSectionHUL, &m.ChannelSectionHUR};
}

// The name, distance and shape columns give nullptr because their callers handle them separately;
// column 0 gives it too, so test the result unless the column is known.
PondTable<float, 2>* ChannelFloatColumn(Model& m, int col)
{
    switch (col) {
    case kChannelColSlope: return &m.ChannelSectionSlope;
    case kChannelColRoughness: return &m.ChannelSectionRoughness;
    case 6: return &m.ChannelSectionB;
    case 7: return &m.ChannelSectionHL;
    case 8: return &m.ChannelSectionHR;
    case 9: return &m.ChannelSectionDL;
    case 10: return &m.ChannelSectionDR;
    case 11: return &m.ChannelSectionBL;
    case 12: return &m.ChannelSectionBR;
    case 13: return &m.ChannelSectionUL;
    case 14: return &m.ChannelSectionUR;
    case 15: return &m.ChannelSectionHUL;
    case 16: return &m.ChannelSectionHUR;
    default: return nullptr;
    }
}

// ---- display

void ChannelLayoutSections(ChannelGridTexts& fa, int sections)
{
    // The extra row is the heading: 3 sections give 10 rows (9 numbered), 12 sections give 13.
    const int rows = std::max(sections, kChannelFaMinDataRows) + 1;
    if (rows != fa.rows()) fa.resize(rows, kChannelFaCols);
    // Every row shows its number, the first table of the screen too.
    for (int r = 1; r < rows; ++r) fa.setText(r, 0, " " + std::to_string(r));
}

// `col` must be 1 to 16: column 0 would reach the default branch and dereference a null table.
std::string ChannelSectionText(const Model& model, int s, int col)
{
    // The table accessors take a non-const Model; the cast is sound as long as this function goes
    // on only reading.
    auto& m = const_cast<Model&>(model);
    const int st = m.CurStage, p = m.CurPond;
    const char* mask = kChannelFaColumns[static_cast<std::size_t>(col)].mask;
    switch (col) {
    case kChannelColName: return m.ChannelSectionName(st, p, kW1, s);
    case kChannelColDistance: return FormatR(m.ChannelSectionDistance(st, p, kW1, s), mask);
    case kChannelColShape: return FormatR(m.ChannelSectionShape(st, p, kW1, s), mask);
    default: return FormatR((*ChannelFloatColumn(m, col))(st, p, kW1, s), mask);
    }
}

void ChannelShowSections(Model& m, ChannelGridTexts& fa, int sections)
{
    ChannelLayoutSections(fa, sections);
    const int st = m.CurStage, p = m.CurPond;
    const int16_t method = m.ChanSectionInputMode(st, p, kW1);
    for (int i = 1; i <= sections; ++i) {
        // A section without a shape takes the input method's; a shape once given stays (choosing
        // the input method converts them, opening the screen does not).
        int16_t& shape = m.ChannelSectionShape(st, p, kW1, i);
        // The shape is settled before the texts are made, since the shape column prints it. A
        // stored 0 under the coordinate method becomes a coordinate section, but a stored compound
        // shape stays compound.
        if (shape < kSectionShapeSingle || shape > kSectionShapeCoordinates)
            shape = method == kSectionInputCoordinates ? kSectionShapeCoordinates : kSectionShapeSingle;
        for (int c = 1; c < kChannelFaCols; ++c) fa.setText(i, c, ChannelSectionText(m, i, c));
    }
    // With 3 sections, rows 4 to 9 are blanked here; otherwise texts kept by resize() from a
    // longer list would remain visible.
    for (int r = sections + 1; r < fa.rows(); ++r)
        for (int c = 1; c < kChannelFaCols; ++c) fa.setText(r, c, {});
}

// Scans from the last point down and stops at the first one whose level and flow are both above 0.
// With levels in points 1 to 5 and flows in 1 to 4 the count is 4. Gaps below that point are still
// counted.
int ChannelRecountStart(Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    float& n = m.StartTableRowCount(st, p, kW1);
    for (int k = kChannelStartPoints; k >= 1; --k) {
        if (m.StartTableLevel(st, p, kW1, k) > 0 && m.StartTableFlow(st, p, kW1, k) > 0) {
            n = static_cast<float>(k);
            break;
        }
    }
    // When no point qualifies this is the count stored before, not 0.
    return static_cast<int>(CInt(n));
}

void ChannelShowStartTable(Model& m, ChannelGridTexts& fb, bool recount)
{
    if (recount) ChannelRecountStart(m);
    const int st = m.CurStage, p = m.CurPond;
    // The count is a stored float, so it is rounded and limited to 0..100 before it decides which
    // rows are shown.
    const int n = std::clamp(static_cast<int>(CInt(m.StartTableRowCount(st, p, kW1))), 0, kChannelStartPoints);
    for (int k = 1; k <= kChannelStartPoints; ++k) {
        // The recount needs both values, so a point with only a level lies beyond the count;
        // showing it anyway keeps a half-entered row visible, with its zero flow beside it.
        const bool shown = k <= n || m.StartTableLevel(st, p, kW1, k) != 0 || m.StartTableFlow(st, p, kW1, k) != 0;
        fb.setText(k - 1, 1, shown ? FormatR(m.StartTableLevel(st, p, kW1, k), kChannelLevelMask) : "");
        fb.setText(k - 1, 2, shown ? FormatR(m.StartTableFlow(st, p, kW1, k), kChannelFlowMask) : "");
    }
}

// One positive coordinate is enough here, unlike in the start table. Points (0,3), (2,0), (5,0),
// (5,3) followed by zeros give 4. A point at (0,0) counts only when a later one is positive, and
// with none the count becomes 0.
int ChannelRecountPoints(Model& m, int s)
{
    const int st = m.CurStage, p = m.CurPond;
    int n = 0;
    for (int k = kChannelCoordPoints; k >= 1; --k) {
        if (m.LatSectionX(st, p, kW1, s, k) > 0 || m.LatSectionY(st, p, kW1, s, k) > 0) {
            n = k;
            break;
        }
    }
    m.LatSectionPointCount(st, p, kW1, s) = static_cast<float>(n);
    return n;
}

// Points up to the count are shown even when they are (0,0); those after it are blank whatever
// they hold, so pass `recount` when the points may have changed since the last count.
void ChannelShowPoints(Model& m, ChannelGridTexts& fc, int s, bool recount)
{
    if (recount) ChannelRecountPoints(m, s);
    const int st = m.CurStage, p = m.CurPond;
    const int n = std::clamp(static_cast<int>(CInt(m.LatSectionPointCount(st, p, kW1, s))), 0, kChannelCoordPoints);
    for (int k = 1; k <= kChannelCoordPoints; ++k) {
        fc.setText(k, 1, k <= n ? FormatR(m.LatSectionX(st, p, kW1, s, k), kChannelPointMask) : "");
        fc.setText(k, 2, k <= n ? FormatR(m.LatSectionY(st, p, kW1, s, k), kChannelPointMask) : "");
    }
}

// ---- input

bool ChannelCellEditable(ChannelGrid grid, int row, int col, int sections, int section)
{
    switch (grid) {
    // The grid has at least 9 data rows, so the limit is the section count: with 3 sections, rows
    // 4 to 9 are visible but take no input.
    case ChannelGrid::Sections: return row >= 1 && row <= sections && col >= 1 && col <= kChannelLastCol;
    case ChannelGrid::StartTable: return row >= 0 && row < kChannelStartPoints && col >= 1 && col <= 2;
    case ChannelGrid::Points:
        return row >= 1 && row <= kChannelCoordPoints && col >= 1 && col <= 2 && section >= 1 && section <= sections;
    }
    return false;
}

void ChannelStoreSectionCell(Model& m, ChannelGridTexts& fa, int s, int col, std::string_view text, int sections)
{
    const int st = m.CurStage, p = m.CurPond;
    // Both end tests run in turn, so with a single section an empty name ends up as the upstream
    // end's.
    if (col == kChannelColName) {
        std::string name(text);
        if (name.empty()) {
            if (s == 1) name = kDownstreamEndName;
            if (s == sections) name = kUpstreamEndName;
        }
        m.ChannelSectionName(st, p, kW1, s) = name;
    } else if (col == kChannelColDistance) {
        m.ChannelSectionDistance(st, p, kW1, s) = Val(text);
    } else if (col == kChannelColShape) {
        // Empty text gives 0, which falls outside 1..2 and so becomes single.
        int16_t shape = CInt(Val(text));
        // The input method is tested first: under the coordinate method a typed 1 or 2 is
        // overridden as well.
        if (m.ChanSectionInputMode(st, p, kW1) == kSectionInputCoordinates) shape = kSectionShapeCoordinates;
        else if (shape < kSectionShapeSingle || shape > kSectionShapeCompound) shape = kSectionShapeSingle;
        m.ChannelSectionShape(st, p, kW1, s) = shape;
    } else if (PondTable<float, 2>* t = ChannelFloatColumn(m, col)) {
        (*t)(st, p, kW1, s) = static_cast<float>(Val(text));
    }
    // Read back from the model, so a replaced name or shape and the mask's rounding appear at
    // once.
    fa.setText(s, col, ChannelSectionText(m, s, col));
}

// Does not update the point count; ChannelRecountStart has to run after the stores. Any column
// other than 1 is taken as the flow, so check the cell first.
void ChannelStoreStartCell(Model& m, ChannelGridTexts& fb, int row, int col, std::string_view text, bool show)
{
    const int st = m.CurStage, p = m.CurPond;
    const int k = row + 1;
    if (col == 1) {
        m.StartTableLevel(st, p, kW1, k) = static_cast<float>(Val(text));
        if (show) fb.setText(row, col, FormatR(m.StartTableLevel(st, p, kW1, k), kChannelLevelMask));
    } else {
        m.StartTableFlow(st, p, kW1, k) = Val(text);
        if (show) fb.setText(row, col, FormatR(m.StartTableFlow(st, p, kW1, k), kChannelFlowMask));
    }
}

void ChannelStorePointCell(Model& m, ChannelGridTexts& fc, int s, int row, int col, std::string_view text)
{
    const int st = m.CurStage, p = m.CurPond;
    float& v = col == 1 ? m.LatSectionX(st, p, kW1, s, row) : m.LatSectionY(st, p, kW1, s, row);
    v = static_cast<float>(Val(text));
    fc.setText(row, col, FormatR(v, kChannelPointMask));
    // Storing can raise or lower the count. Entering point 7 when the count was 4 also brings
    // points 5 and 6 in; their cells are not redrawn here but by ChannelShowPoints.
    ChannelRecountPoints(m, s);
}

// Equal neighbours pass: 1.0, 1.5, 1.5 is accepted, while 1.0, 1.5, 1.2 is reported at point 3.
// With fewer than two points there is nothing to compare.
bool ChannelStartLevelsFall(const Model& m, int points)
{
    const int st = m.CurStage, p = m.CurPond;
    for (int j = 2; j <= points; ++j)
        if (m.StartTableLevel(st, p, kW1, j - 1) > m.StartTableLevel(st, p, kW1, j)) return true;
    return false;
}

// Expects a cell that ChannelCellEditable accepted. A cleared shape stays 0 until
// ChannelShowSections assigns one, and a cleared name gets no end name here.
void ChannelClearCell(Model& m, ChannelGrid grid, int row, int col, int section)
{
    const int st = m.CurStage, p = m.CurPond;
    if (grid == ChannelGrid::Sections) {
        if (col == kChannelColName) m.ChannelSectionName(st, p, kW1, row).clear();
        else if (col == kChannelColDistance) m.ChannelSectionDistance(st, p, kW1, row) = 0;
        else if (col == kChannelColShape) m.ChannelSectionShape(st, p, kW1, row) = 0;
        else if (PondTable<float, 2>* t = ChannelFloatColumn(m, col)) (*t)(st, p, kW1, row) = 0;
    } else if (grid == ChannelGrid::StartTable) {
        if (col == 1) m.StartTableLevel(st, p, kW1, row + 1) = 0;
        else m.StartTableFlow(st, p, kW1, row + 1) = 0;
    } else {
        (col == 1 ? m.LatSectionX : m.LatSectionY)(st, p, kW1, section, row) = 0;
    }
}

std::optional<std::pair<int, int>> ChannelSectionEnterMove(int16_t shape, int row, int col, int sections)
{
    // a single section ends at DR (column 10), every other at HUR (16)
    const int last = shape == kSectionShapeSingle ? kChannelLastSingleCol : kChannelLastCol;
    // From row 2, column 10 of 3 sections, a single shape goes to (3, 1) and a compound one to (2,
    // 11). A single section's cell beyond column 10 also leads to the next row, and the end of the
    // last section gives no move.
    if (col < last) return std::pair{row, col + 1};
    if (row < sections) return std::pair{row + 1, 1};
    return std::nullopt;
}

std::optional<std::pair<int, int>> ChannelStartEnterMove(int row, int col)
{
    if (col == 1) return std::pair{row, 2};
    // Rows count from 0, so row 99 holds point 100 and is the last: Enter in its flow gives no
    // move.
    if (row + 1 < kChannelStartPoints) return std::pair{row + 1, 1};
    return std::nullopt;
}

std::optional<std::pair<int, int>> ChannelPointEnterMove(int row, int col)
{
    if (col == 1) return std::pair{row, 2};
    // Rows count from 1 here; row 50 wraps to (1, 1), so this function never returns an empty
    // result.
    return row < kChannelCoordPoints ? std::pair{row + 1, 1} : std::pair{1, 1};
}

}  // namespace kelvo::gui
