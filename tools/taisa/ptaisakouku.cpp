// The planned sediment volume by construction-area schedule, its rules (see ptaisakouku.h).
#include "tools/taisa/ptaisakouku.h"

#include <algorithm>

#include "core/format/formatr.h"
#include "tools/taisa/taisacalc.h"

namespace kelvo::gui {

namespace {

// Keeps the area table and the result grid as ready-made texts beside the model, which holds the
// numbers. Loading judges and completes the model, then calculates; a committed cell goes into the
// model at once and recounts the years, while the result grid waits for the next calculation. A
// calculation rewrites both tables from the model, so they show what it left there. The window
// polls these texts and picks up the one-time signals for changed columns and the current cell.
constexpr int16_t kDefaultDevYears = 1;
constexpr const char* kCellLead = "       ";  // the cell mask: seven blanks before the area mask
// The yearly mask ends in a blank, which makes it as wide as the item's cumulative mask. The
// total's cumulative mask has one place more, as it sums over the items.
constexpr const char* kVolumeMask = "#####0 ";
constexpr const char* kItemCumMask = "######0";
constexpr const char* kTotalCumMask = "#######0";
// Item i uses columns 2i - 1 and 2i, so four items fill 1..8 and the totals follow. With the year
// in column 0 that makes the 11 columns of kTaisaFbCols.
constexpr int kTotalCol = 9, kTotalCumCol = 10;

}  // namespace

SedimentSchedule::SedimentSchedule(Model& m, Prompt& prompt, Preview preview, std::vector<std::string> printers,
                                   std::string defaultPrinter)
    : SedimentMethodScreen(m, prompt, false, std::move(preview), std::move(printers), std::move(defaultPrinter))
{
}

// The mask is asked of the model on each call; cells written by another path could differ in their
// decimals.
std::string SedimentSchedule::areaText(double area) const
{
    return FormatR(area, kCellLead + TaisaAreaMask(frame_->model()));
}

void SedimentSchedule::load()
{
    Model& m = model();
    // Comes before the defaults and the calculation, so that neither works on a held value that
    // has not been judged.
    refuseHeldValues();
    frame_->load();
    TaisaApplyDefaults(m);
    if (m.SedimentDevYears == 0) m.SedimentDevYears = kDefaultDevYears;
    // the design years the removal method left beyond the schedule's table
    if (m.SedimentYears > kTaisaScheduleYears) m.SedimentYears = kTaisaScheduleYears;
    // Row r is year r + 1. Cells beyond the year count or the item count stay blank even if the
    // model holds an area there: with N 5 and two items, rows 0..4 are filled in columns 1 and 2.
    for (int r = 0; r < kTaisaFaRows; ++r) {
        fa_[r][0] = std::to_string(r + 1);
        for (int c = 1; c <= kTaisaMethodItems; ++c)
            fa_[r][c] = r + 1 <= m.SedimentYears && c <= items() ? areaText(m.TaisaArea.get(c, r + 1)) : "";
    }
    // The year numbers and the two total headings are written here alone; showResults leaves
    // column 0 and these headings as they are.
    for (int r = 1; r < kTaisaFbRows; ++r) fb_[r][0] = std::to_string(r);
    fb_[0][kTotalCol] = kTaisaYearly;
    fb_[0][kTotalCumCol] = kTaisaCumulative;
    showItems();
    (void)runCalculation();  // the record's check refused what it could not take: silent at the load
    frame_->loadPrint();
    cursor_ = std::make_pair(0, 1);
}

void SedimentSchedule::showItems()
{
    for (int i = 1; i <= kTaisaMethodItems; ++i) {
        state_->show(TaisaIndexed("Text3", i - 1), i <= items());
        state_->show(TaisaIndexed("Text4", i - 1), i <= items());
    }
    // Raises the signal only when the column count differs, so an unchanged item count does not
    // make the window reshape its grid.
    if (shownCols_ != items() + 1) {
        shownCols_ = items() + 1;
        columnsChanged_ = true;
    }
}

void SedimentSchedule::rebuildItems()
{
    // Defaults come first, so the fields are shown over completed items. The texts of both tables
    // are not touched here; they follow with the next calculation.
    TaisaDefaultItems(model());
    showItems();
}

FieldRows SedimentSchedule::fields()
{
    Model& m = model();
    FieldRows rows;
    rows.push_back(countRow());
    // Text2 edits the development years NK. The year count N has no field on this screen, since it
    // is counted from the area table.
    rows.push_back(yearsRow(m.SedimentDevYears, kTaisaDevYearsMessage));
    for (int i = 1; i <= kTaisaMethodItems; ++i) rows.push_back(unitVolumeRow(i, 15, "fa"));
    // a value refused on leaving is told, and the focus goes where the user sent it
    for (FieldRow& row : rows) row.refocus = false;
    return rows;
}

int SedimentSchedule::faCols() const { return items() + 1; }

std::string SedimentSchedule::faCell(int row, int col) const
{
    if (row < 0 || row >= kTaisaFaRows || col < 0 || col > kTaisaMethodItems) return {};
    return fa_[row][col];
}

bool SedimentSchedule::faEditable(int row, int col) const
{
    return row >= 0 && row < kTaisaFaRows && col >= 1 && col <= items();
}

// Takes typed, pasted and cleared cells alike. A refused area leaves the model as it was, and a
// move is returned only after Enter.
std::optional<std::pair<int, int>> SedimentSchedule::faCommit(int row, int col, const std::string& text, bool enter)
{
    if (!faEditable(row, col)) return std::nullopt;
    Model& m = model();
    const double area = NumericRule::Parse(text);
    if (!kTaisaScheduleAreaRange.contains(area)) {
        refuse(kTaisaScheduleAreaMessage);  // the cell keeps its value
        // The model is indexed by item and then year, the reverse of the table's row and column,
        // and the year is one above the row.
        fa_[row][col] = areaText(m.TaisaArea(col, row + 1));
        return std::nullopt;
    }
    // Has to compare before the assignment below; typing the same area again does not count as a
    // change.
    if (m.TaisaArea(col, row + 1) != area) stored();
    m.TaisaArea(col, row + 1) = area;
    fa_[row][col] = areaText(area);
    // The new area may lengthen or shorten the schedule, and calculate() and showResults() both
    // rely on this count.
    m.SedimentYears = TaisaYearCount(m);
    if (!enter) return std::nullopt;
    // With four items, Enter in (0, 2) moves to (0, 3), and Enter in (0, 4) moves to (1, 1), the
    // first item of the next year.
    if (col < items()) return std::make_pair(row, col + 1);
    if (row + 1 < kTaisaFaRows) return std::make_pair(row + 1, 1);
    return std::nullopt;  // the last item of year 20: the cell stays
}

// Reading resets the flag, so one change is reported once. takeCursor() works the same way.
bool SedimentSchedule::takeColumnsChanged() { return std::exchange(columnsChanged_, false); }

std::optional<std::pair<int, int>> SedimentSchedule::takeCursor() { return std::exchange(cursor_, std::nullopt); }

// Row 0 is the heading, so row k is year k here, while in the area table year k is row k - 1.
std::string SedimentSchedule::fbCell(int row, int col) const
{
    if (row < 0 || row >= kTaisaFbRows || col < 0 || col >= kTaisaFbCols) return {};
    return fb_[row][col];
}

bool SedimentSchedule::calculate()
{
    const Model& m = frame_->model();
    // The checks stop at the first refusal, so a single message appears and the earlier results
    // stay on show.
    if (m.SedimentYears < 1) return refuse(kTaisaNoAreaMessage);
    if (!kTaisaCountRange.contains(m.SedimentItemCount)) return refuse(kTaisaCountMessage);
    if (!kTaisaYearsRange.contains(m.SedimentDevYears)) return refuse(kTaisaDevYearsMessage);
    for (int i = 1; i <= items(); ++i)
        if (!kTaisaPositiveRange.contains(m.TaisaUnitVolume.get(i))) return refuse(kTaisaUnitVolumeMessage);
    if (const std::optional<std::string> area = FirstRefusal(TaisaScheduleAreaValues(m))) return refuse(*area);
    if (const std::optional<std::string> notNumber = runCalculation()) return refuse(*notNumber);
    frame_->calculated();
    return true;
}

// The results are shown even when a message comes back, so the tables match the model after a
// failed calculation too.
std::optional<std::string> SedimentSchedule::runCalculation()
{
    const std::optional<std::string> notNumber = PtaisaKkeisan(model());
    showResults();
    return notNumber;
}

void SedimentSchedule::showResults()
{
    const Model& m = frame_->model();
    const int n = items();
    const int years = std::clamp<int>(m.SedimentYears, 0, kTaisaScheduleYears);
    for (int i = 1; i <= kTaisaMethodItems; ++i) {
        state_->setText(TaisaIndexed("Label21", i - 1), i <= n ? m.TaisaAreaName.get(i) : std::string());
        fb_[0][2 * i - 1] = i <= n ? kTaisaYearly : "";
        fb_[0][2 * i] = i <= n ? kTaisaCumulative : "";
    }
    for (int k = 1; k < kTaisaFbRows; ++k) {
        // Cleared before the year test, so a shorter schedule leaves no old figures: with N 5,
        // rows 6..20 keep just their year number.
        for (int c = 1; c < kTaisaFbCols; ++c) fb_[k][c].clear();
        if (k > years) continue;
        for (int i = 1; i <= n; ++i) {
            fb_[k][2 * i - 1] = FormatR(m.TaisaVolume.get(i, k), kVolumeMask);
            fb_[k][2 * i] = FormatR(m.TaisaCumVolume.get(i, k), kItemCumMask);
        }
        fb_[k][kTotalCol] = FormatR(m.TaisaYearVolume.get(k), kVolumeMask);
        fb_[k][kTotalCumCol] = FormatR(m.TaisaYearCumVolume.get(k), kTotalCumMask);
    }
    // the area table shows what the calculation kept: the years after N were cleared
    for (int r = 0; r < kTaisaFaRows; ++r)
        for (int c = 1; c <= kTaisaMethodItems; ++c)
            fa_[r][c] = r + 1 <= years && c <= n ? areaText(m.TaisaArea.get(c, r + 1)) : "";
}

std::optional<Route> SedimentSchedule::leaveMain()
{
    // Counted before the base class acts, so a calculation made on leaving uses the N of the
    // current table.
    model().SedimentYears = TaisaYearCount(model());
    return SedimentMethodScreen::leaveMain();
}

std::string SedimentSchedule::takeFocus() { return std::exchange(focus_, std::string()); }

}  // namespace kelvo::gui
