// The planned sediment volume with yearly removal, its rules (see ptaisajokyo.h).
#include "tools/taisa/ptaisajokyo.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/format/formatr.h"
#include "tools/taisa/taisacalc.h"

namespace kelvo::gui {

namespace {

// Runs the screen for sediment volume with yearly removal: it restores the record, shows the item
// rows in use, checks the inputs and displays the volumes. Loading and the calculate action share
// runCalculation, which works on the model and then writes the result labels. Items count from 1
// in the model, while the indexed control names count from 0.
constexpr const char* kVolumeMask = "#,###,##0";
constexpr const char* kTotalVolumeMask = "#,###,##0  ";
// Kept apart from the mask because the area mask is chosen by TaisaAreaMask at run time; the total
// volume's mask has its two blanks built in.
constexpr const char* kTrailingBlanks = "  ";

}  // namespace

SedimentRemoval::SedimentRemoval(Model& m, Prompt& prompt, Preview preview, std::vector<std::string> printers,
                                 std::string defaultPrinter)
    : SedimentMethodScreen(m, prompt, true, std::move(preview), std::move(printers), std::move(defaultPrinter))
{
}

void SedimentRemoval::load()
{
    refuseHeldValues();
    frame_->load();
    // Defaults go in before the rows and the calculation, since both read the model.
    TaisaApplyDefaults(model());
    rebuildItems();
    (void)runCalculation();  // the record's check refused what it could not take: silent at the load
    frame_->loadPrint();
}

// Goes through all possible items, not just those in use, so that rows left over from a larger
// count are hidden. With 3 items, indexes 0 to 2 are shown and the rest hidden.
void SedimentRemoval::rebuildItems()
{
    TaisaDefaultItems(model());
    for (int i = 1; i <= kTaisaMethodItems; ++i) {
        const bool shown = i <= items();
        for (const char* field : {"Text3", "Text4", "Text5"}) state_->show(TaisaIndexed(field, i - 1), shown);
        if (!shown) {
            state_->setText(kTaisaVolumeLabels[i - 1], "");
            state_->setText(kTaisaTotalVolumeLabel, "");
            state_->setText(kTaisaTotalAreaLabel, "");
        }
    }
}

FieldRows SedimentRemoval::fields()
{
    Model& m = model();
    FieldRows rows;
    rows.push_back(countRow());
    rows.push_back(yearsRow(m.SedimentYears, kTaisaYearsMessage));
    for (int i = 1; i <= kTaisaMethodItems; ++i) rows.push_back(unitVolumeRow(i, 11, "Text5_0"));
    for (int i = 1; i <= kTaisaMethodItems; ++i) {
        NumericRule area(TaisaAreaMask(m));
        area.setTypingLimit(11).refuseOutside(kTaisaPositiveRange, kTaisaAreaMessage);
        rows.push_back(FieldRow{TaisaIndexed("Text5", i - 1), std::move(area),
                                ToolEdits(BindCell(m.TaisaArea, std::array<int, 2>{i, 1}), [this] { stored(); })}
                           .onEnter([this, i] {
                               // The one-based i is already the zero-based index of the next row:
                               // Enter on item 1 (index 0) goes to index 1. The count is read when
                               // Enter is pressed, not when the rows are built.
                               if (i < items()) return TaisaIndexed("Text5", i);
                               showTotalArea();
                               return std::string(kTaisaCalcButtonName);
                           }));
    }
    // a value refused on leaving is told, and the focus goes where the user sent it
    for (FieldRow& row : rows) row.refocus = false;
    return rows;
}

void SedimentRemoval::showTotalArea()
{
    Model& m = model();
    double total = 0;
    for (int i = 1; i <= items(); ++i) total += m.TaisaArea(i, 1);
    // The sum is stored in the model's total slot as well, where runCalculation reads the figure
    // it displays.
    m.TaisaArea(kTaisaTotalItem, 1) = total;
    state_->setText(kTaisaTotalAreaLabel, FormatR(total, TaisaAreaMask(m)));
}

// Stops at the first refusal. As unit volumes are checked for all items before areas, a bad unit
// volume in item 2 is told ahead of a bad area in item 1.
bool SedimentRemoval::calculate()
{
    const Model& m = frame_->model();
    if (!kTaisaCountRange.contains(m.SedimentItemCount)) return refuse(kTaisaCountMessage);
    if (!kTaisaYearsRange.contains(m.SedimentYears)) return refuse(kTaisaYearsMessage);
    for (int i = 1; i <= items(); ++i)
        if (!kTaisaPositiveRange.contains(m.TaisaUnitVolume.get(i))) return refuse(kTaisaUnitVolumeMessage);
    for (int i = 1; i <= items(); ++i)
        if (!kTaisaPositiveRange.contains(m.TaisaArea.get(i, 1))) return refuse(kTaisaAreaMessage);
    if (const std::optional<std::string> notNumber = runCalculation()) return refuse(*notNumber);
    frame_->calculated();
    return true;
}

// Writes the labels even when a message comes back, so a caller that refuses has already had the
// display renewed.
std::optional<std::string> SedimentRemoval::runCalculation()
{
    Model& m = model();
    const std::optional<std::string> notNumber = PtaisaJkeisan(m);
    for (int i = 1; i <= kTaisaMethodItems; ++i)
        state_->setText(kTaisaVolumeLabels[i - 1], i <= items() ? FormatR(m.TaisaVolume.get(i, 1), kVolumeMask) : "");
    state_->setText(kTaisaTotalVolumeLabel, FormatR(m.TaisaYearVolume.get(1), kTotalVolumeMask));
    state_->setText(kTaisaTotalAreaLabel, FormatR(m.TaisaArea.get(kTaisaTotalItem, 1), TaisaAreaMask(m) + kTrailingBlanks));
    return notNumber;
}

}  // namespace kelvo::gui
