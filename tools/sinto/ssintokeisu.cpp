// The infiltration test evaluation screen (see ssintokeisu.h).
#include "tools/sinto/ssintokeisu.h"

#include <algorithm>

#include "chains/screennames.h"
#include "core/format/formatr.h"
#include "core/vb/vbtext.h"
#include "tools/sinto/ssintoshurui.h"

namespace kelvo::gui {

namespace {

// cell() returns a reference, so a position outside the grid needs a text that outlives the call.
const std::string kNoText;

// Matches the mask of column 7, so the average reads with the same decimals as the a15 of the
// points.
constexpr const char* kA15Mask = "####0.000";

// Points count from 1 below two heading rows: row 2 is point 1 and row 51 is point 50. A heading
// row yields 0 or less, so the row must pass inputCell before its point indexes the model.
int PointOfRow(int row) { return row - 1; }
int RowOfPoint(int point) { return point + 1; }

}  // namespace

// The callback handed to result_ zeroes SintoQD, and leaveTool reads 0 as no amount handed on. The
// edits report to result_ through edited(), which lets a way out tell whether the amount still
// fits the points.
Ssintokeisu::Ssintokeisu(Model& m, Prompt& prompt)
    : m_(m),
      prompt_(prompt),
      cells_(kSintoGridRows, std::vector<std::string>(kSintoGridCols)),
      result_(m, [&m] { m.SintoQD = 0; })
{
}

bool Ssintokeisu::fromSheet() const { return m_.ReturnContext == kReturnFromInfilTool; }

std::string Ssintokeisu::caption() const { return fromSheet() ? m_.InputCaption : kSintoEvalCaption; }

const std::string& Ssintokeisu::cell(int row, int col) const
{
    if (row < 0 || row >= kSintoGridRows || col < 0 || col >= kSintoGridCols) return kNoText;
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void Ssintokeisu::setCell(int row, int col, std::string text)
{
    // commit, cutCell and pasteCell pass on the row and column they are given, so the bounds are
    // kept here: a write outside the grid is dropped.
    if (row < 0 || row >= kSintoGridRows || col < 0 || col >= kSintoGridCols) return;
    cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = std::move(text);
}

std::optional<std::pair<int, int>> Ssintokeisu::takeCursor()
{
    // The position is handed out once. If it stayed set, each later refresh would pull the cursor
    // back to it.
    std::optional<std::pair<int, int>> c = cursor_;
    cursor_.reset();
    return c;
}

bool Ssintokeisu::inputCell(int row, int col)
{
    return row >= kSintoGridFixedRows && row < kSintoGridRows && col >= 1 && col < kSintoFirstComputedCol;
}

void Ssintokeisu::load()
{
    state_.show("Command4", !fromSheet());
    // The defaults must be in the model before display(1) below, which shows and evaluates the
    // points it finds there.
    SintoTestDefaults(m_);
    const bool cylinder = m_.InfilTestKind == kSintoTestCylinder;
    state_.setText("Label1_1", cylinder ? kSintoEvalCylinderKind : kSintoEvalModelKind);
    state_.setText("Label2", cylinder ? kSintoEvalCylinderTitle : kSintoEvalModelTitle);
    state_.setText("Label3", cylinder ? kSintoEvalCylinderTable : kSintoEvalModelTable);
    m_.ToolCalcFresh = 0;
    for (auto& row : cells_) std::fill(row.begin(), row.end(), std::string());
    writeHeadings();
    display(1);
    cursor_ = std::make_pair(kSintoGridFixedRows, 1);
}

void Ssintokeisu::writeHeadings()
{
    for (int col = 0; col < kSintoGridCols; ++col) {
        setCell(0, col, kSintoGridColumns[col].heading0);
        setCell(1, col, kSintoGridColumns[col].heading1);
    }
    // All 50 rows get their number, whether or not the point is in use. The loops that empty rows
    // start at column 1, so these numbers stay.
    for (int i = 1; i <= kSintoTestRows; ++i) setCell(RowOfPoint(i), 0, std::to_string(i));
}

void Ssintokeisu::showInputs(int point)
{
    const int row = RowOfPoint(point);
    setCell(row, 1, FormatR(m_.SintoTestArea(point), kSintoGridColumns[1].mask));
    setCell(row, 2, FormatR(m_.SintoTestDepth(point), kSintoGridColumns[2].mask));
    setCell(row, 3, FormatR(m_.SintoTestQ(point), kSintoGridColumns[3].mask));
    setCell(row, 4, FormatR(m_.InfilTestTemp(point), kSintoGridColumns[4].mask));
}

void Ssintokeisu::showResults()
{
    // The count comes from the model and picks grid rows, so it is held to 0..50 before use.
    const int n = std::clamp<int>(m_.InfilTestRows, 0, kSintoTestRows);
    for (int i = 1; i <= n; ++i) {
        const int row = RowOfPoint(i);
        // A point above the table has no ratio, and one without depth or area no a15: blank cells.
        const bool rated = SintoViscRatio(m_.InfilTestTemp(i)).has_value();
        setCell(row, 5, rated ? FormatR(m_.InfilTestViscRatio(i), kSintoGridColumns[5].mask) : "");
        setCell(row, 6, rated ? FormatR(m_.InfilTestQ15(i), kSintoGridColumns[6].mask) : "");
        setCell(row, 7,
                rated && SintoTestPointHasA15(m_, i) ? FormatR(m_.InfilTestA15(i), kSintoGridColumns[7].mask) : "");
    }
    state_.setText("Label5", FormatR(m_.SintoA15, kA15Mask));
    // Label7 shows a15 again because its line reads as a formula: the caption "Q=", this value,
    // then "･H･A" from Label8.
    state_.setText("Label7", FormatR(m_.SintoA15, kA15Mask));
}

SintoEvalOutcome Ssintokeisu::evaluate()
{
    // The evaluation fills the model fields that showResults reads, so it has to run first.
    const SintoEvalOutcome out = SintoEvaluateTests(m_);
    showResults();
    m_.SkipMainRefresh = 1;
    return out;
}

void Ssintokeisu::display(int mode)
{
    // Mode 1 takes InfilTestRows as the caller left it. In mode 2 only the inputs are rewritten:
    // the computed columns keep their texts until the next evaluation.
    if (mode != 1) SintoRecountPoints(m_, false);
    const int n = std::clamp<int>(m_.InfilTestRows, 0, kSintoTestRows);
    for (int i = 1; i <= n; ++i) showInputs(i);
    if (mode != 1) return;
    evaluate();
    // With 10 points in use this empties rows 12 to 51. After a deletion it removes the texts of
    // the former last point; with 50 points the loop does not run.
    for (int row = RowOfPoint(n + 1); row < kSintoGridRows; ++row)
        for (int col = 1; col < kSintoGridCols; ++col) setCell(row, col, "");
}

void Ssintokeisu::touch(int row) { m_.GridRow = static_cast<int16_t>(PointOfRow(row)); }

void Ssintokeisu::storeCell(int row, int col, const std::string& text)
{
    if (!inputCell(row, col)) return;
    const int i = PointOfRow(row);
    const double v = Val(text);
    // Only a value that differs counts as an edit, so committing a cell unchanged does not mark
    // the amount as outdated. The temperature is narrowed to float before the comparison: the
    // double 20.3 is not equal to the float 20.3 and would look like a change.
    auto store = [this](auto& value, auto stored) {
        if (value != stored) result_.edited();
        value = stored;
    };
    switch (col) {
    case 1: store(m_.SintoTestArea(i), v); break;
    case 2: store(m_.SintoTestDepth(i), v); break;
    case 3: store(m_.SintoTestQ(i), v); break;
    case 4: store(m_.InfilTestTemp(i), static_cast<float>(v)); break;
    default: break;
    }
}

std::optional<std::pair<int, int>> Ssintokeisu::commit(int row, int col, const std::string& text, bool enter,
                                                  bool* refused)
{
    if (refused) *refused = false;
    m_.GridRow = static_cast<int16_t>(PointOfRow(row));
    // The check comes before any write, so a refusal leaves both the model and the cell text
    // untouched. GridRow has already moved to this row by then.
    if (inputCell(row, col) && !SintoTestValueHeld(col, Val(text))) {
        // the cell keeps the text it had (the grid shows it again)
        prompt_.beep();
        prompt_.message(std::string(SintoTestRange(col)->message));
        if (refused) *refused = true;
        return std::nullopt;
    }
    // The typed text goes in first and is then replaced by the stored value in the column's mask.
    // Column 1 has no decimals, so 707.4 is shown as 707 although storeCell was handed 707.4.
    setCell(row, col, text);
    if (inputCell(row, col)) {
        storeCell(row, col, text);
        const int i = PointOfRow(row);
        switch (col) {
        case 1: setCell(row, col, FormatR(m_.SintoTestArea(i), kSintoGridColumns[1].mask)); break;
        case 2: setCell(row, col, FormatR(m_.SintoTestDepth(i), kSintoGridColumns[2].mask)); break;
        case 3: setCell(row, col, FormatR(m_.SintoTestQ(i), kSintoGridColumns[3].mask)); break;
        case 4: setCell(row, col, FormatR(m_.InfilTestTemp(i), kSintoGridColumns[4].mask)); break;
        default: break;
        }
    }
    // A new value can complete a point or break one off, so the count is renewed before the
    // evaluation that depends on it.
    SintoRecountPoints(m_, true);
    evaluate();
    if (!enter) return std::nullopt;
    // Enter walks along the inputs and then down: (5, 1) leads to (5, 2), (5, 4) to (6, 1). From
    // (51, 4), the last input, there is no move.
    if (col >= 1 && col <= 3) return std::make_pair(row, col + 1);
    if (col == 4 && row < kSintoGridRows - 1) return std::make_pair(row + 1, 1);
    return std::nullopt;
}

void Ssintokeisu::cutCell(int row, int col)
{
    setCell(row, col, "");
    // The empty text is read as 0 by Val; outside the input cells storeCell does nothing.
    storeCell(row, col, "");
}

void Ssintokeisu::pasteCell(int row, int col, const std::string& text)
{
    if (inputCell(row, col) && !SintoTestValueHeld(col, Val(text))) {
        // A block paste comes here cell by cell. Keeping the first message alone gives the user
        // one notice for the block instead of one per cell.
        if (!pasteRefusal_) pasteRefusal_ = std::string(SintoTestRange(col)->message);
        return;
    }
    setCell(row, col, text);
    storeCell(row, col, text);
}

void Ssintokeisu::afterBlockEdit()
{
    display(2);
    if (!pasteRefusal_) return;
    prompt_.beep();
    prompt_.message(*pasteRefusal_);
    // Cleared last, since the message is read from it; the next block edit starts with no refusal
    // pending.
    pasteRefusal_.reset();
}

SintoRowEdit Ssintokeisu::insertDelete(bool insert, bool remove)
{
    const int n = m_.InfilTestRows;
    const int row = m_.GridRow == 0 ? 1 : m_.GridRow;
    // Rows are inserted or deleted only at a point in use. With 10 points, point 11 gives Nothing,
    // and with no points even point 1 does.
    if (row > n) return SintoRowEdit::Nothing;
    if (insert) {
        if (n >= kSintoTestRows) {
            prompt_.beep();
            return SintoRowEdit::Refused;
        }
        SintoInsertPoint(m_, row);
    } else if (remove) {
        if (!SintoDeletePoint(m_, row)) return SintoRowEdit::Nothing;
    } else {
        return SintoRowEdit::Nothing;
    }
    // Moving points bypasses storeCell, so the edit has to be reported here.
    result_.edited();
    display(1);
    return SintoRowEdit::Done;
}

void Ssintokeisu::clearValues()
{
    for (int row = kSintoGridFixedRows; row < kSintoGridRows; ++row)
        for (int col = 1; col < kSintoGridCols; ++col) setCell(row, col, "");
    SintoClearPoints(m_);
    result_.edited();
    cursor_ = std::make_pair(kSintoGridFixedRows, 1);
}

bool Ssintokeisu::pointsUsable()
{
    // With false the count may fall to 0, which the next test relies on; commit passes true and
    // keeps the old count instead.
    SintoRecountPoints(m_, false);
    if (m_.InfilTestRows == 0) {
        prompt_.refuse(kSintoMsgNoTestPoint);
        return false;
    }
    if (const int above = SintoFirstPointAboveTable(m_); above != 0) {
        prompt_.refuse(SintoTempHighMessage(above));
        // Column 4 is the temperature: point 3 above the table puts the cursor on (5, 4).
        cursor_ = std::make_pair(RowOfPoint(above), 4);
        return false;
    }
    return true;
}

bool Ssintokeisu::a15Usable()
{
    // The rule is judged on evaluated values, so callers make sure an evaluation has run. A
    // refusal with point 0 belongs to no single row and leaves the cursor alone.
    const std::optional<SintoA15Refusal> refusal = SintoEvaluatedA15Refusal(m_);
    if (!refusal) return true;
    prompt_.refuse(refusal->message);
    if (refusal->point != 0) cursor_ = std::make_pair(RowOfPoint(refusal->point), 1);
    return false;
}

bool Ssintokeisu::calculate()
{
    if (!pointsUsable()) {
        // The points shown stay those in use, and no average of refused points is kept as fresh.
        m_.ToolCalcFresh = 0;
        return false;
    }
    evaluate();
    // the grid shows the evaluation, the point that breaks the a15 rule among it
    if (!a15Usable()) {
        m_.ToolCalcFresh = 0;
        return false;
    }
    m_.ToolCalcFresh = 1;
    return true;
}

std::optional<Route> Ssintokeisu::next()
{
    if (!pointsUsable()) return std::nullopt;
    // A fresh result from calculate() is used as it stands; the a15 rule is still checked below.
    if (m_.ToolCalcFresh == 0) evaluate();
    if (!a15Usable()) {
        m_.ToolCalcFresh = 0;
        return std::nullopt;
    }
    // Used up on leaving, so a later call evaluates again unless calculate() has run in between.
    m_.ToolCalcFresh = 0;
    if (m_.JobKind == kJobSintoTool) m_.SkipToolPrint = 1;
    m_.NavBackFlag = 0;
    return Route::next(kInfiltrationScreen);
}

bool Ssintokeisu::recalculateAmount()
{
    if (!pointsUsable()) return false;
    evaluate();
    if (!a15Usable()) return false;
    // QD is worked out from a15, so the points must be checked and evaluated before this call.
    const SintoOutcome outcome = SintoCalculate(m_);
    if (outcome.ok()) return true;
    if (outcome.beep) prompt_.beep();
    prompt_.message(outcome.message);
    return false;
}

void Ssintokeisu::leaveTool()
{
    // back() and menu() settle the amount here. next() does not, as it leads on to the
    // design-infiltration screen.
    if (m_.SintoQD != 0) result_.leave([this] { return recalculateAmount(); });
    else result_.withdraw();  // no amount handed on: nothing of these points to withdraw
}

Route Ssintokeisu::back()
{
    leaveTool();
    if (m_.JobKind == kJobSintoTool) m_.SkipToolPrint = 1;
    m_.NavBackFlag = -1;
    return Route::back(kSintoKindScreen);
}

Route Ssintokeisu::menu()
{
    leaveTool();
    if (m_.JobKind == kJobSintoTool) m_.SkipToolPrint = 0;
    m_.NavBackFlag = -1;
    return Route::menu();
}

// Both targets must name the same screens as the routes returned by next() and back().
RouteTarget Ssintokeisu::nextTarget() const { return RouteTarget(kInfiltrationScreen); }
RouteTarget Ssintokeisu::backTarget() const { return RouteTarget(kSintoKindScreen); }

}  // namespace kelvo::gui
