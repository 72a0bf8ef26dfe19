// The planned sediment volume with yearly removal, its rules (see ptaisajokyo.h).
#include "tools/taisa/ptaisajokyo.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/format/formatr.h"
#include "tools/taisa/taisacalc.h"

namespace kelvo::gui {

namespace {

constexpr const char* kVolumeMask = "#,###,##0";
constexpr const char* kTotalVolumeMask = "#,###,##0  ";
constexpr const char* kTrailingBlanks = "  ";

std::string Indexed(const char* name, int index) { return std::string(name) + "_" + std::to_string(index); }

}  // namespace

SedimentRemoval::SedimentRemoval(Model& m, Prompt& prompt, Preview preview, std::vector<std::string> printers,
                                 std::string defaultPrinter)
    : prompt_(prompt), state_(std::make_unique<ScreenState>())
{
    frame_ = std::make_unique<TaisaFrame>(m, *state_, true, std::move(preview), std::move(printers),
                                          std::move(defaultPrinter));
}

int SedimentRemoval::items() const { return std::clamp<int>(frame_->model().SedimentItemCount, 0, kTaisaMethodItems); }

void SedimentRemoval::load()
{
    frame_->load();
    TaisaApplyDefaults(model());
    rebuildItems();
    runCalculation();
    frame_->loadPrint();
}

void SedimentRemoval::rebuildItems()
{
    TaisaDefaultItems(model());
    for (int i = 1; i <= kTaisaMethodItems; ++i) {
        const bool shown = i <= items();
        for (const char* field : {"Text3", "Text4", "Text5"}) state_->show(Indexed(field, i - 1), shown);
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
    NumericRule count("#0");
    count.setTypingLimit(2).setBeepOnRefusal(false);
    count.refuseOutside(kTaisaCountRange, [](double) { return kTaisaCountMessage; },
                        [this](double) {
                            // Enter with a refused count: the count becomes 1, shown and selected
                            model().SedimentItemCount = 1;
                            rebuildItems();
                            stored();
                            countText_ = NumericRule("#0").setTypingLimit(2).display(1);
                            return kTaisaCountMessage;
                        });
    rows.push_back(FieldRow{"Text1", std::move(count), BindValue(m.SedimentItemCount).then([this] { stored(); })}
                       .onEnter([this] {
                           rebuildItems();
                           return std::string("Text2");
                       })
                       .onLeft([this] { rebuildItems(); }));
    NumericRule years("##0");
    years.setTypingLimit(3).refuseOutside(kTaisaYearsRange, kTaisaYearsMessage);
    rows.push_back(
        FieldRow{"Text2", std::move(years), BindValue(m.SedimentYears).then([this] { stored(); })}.enterTo("Text3_0"));
    for (int i = 1; i <= kTaisaMethodItems; ++i) {
        NumericRule vt("###0.000");
        vt.setTypingLimit(11).refuseOutside(kTaisaPositiveRange, kTaisaUnitVolumeMessage);
        rows.push_back(FieldRow{Indexed("Text4", i - 1), std::move(vt),
                                BindCell(m.TaisaUnitVolume, std::array<int, 1>{i}).then([this] { stored(); })}
                           .onEnter([this, i] { return i < items() ? Indexed("Text4", i) : std::string("Text5_0"); }));
    }
    for (int i = 1; i <= kTaisaMethodItems; ++i) {
        NumericRule area(TaisaAreaMask(m));
        area.setTypingLimit(11).refuseOutside(kTaisaPositiveRange, kTaisaAreaMessage);
        rows.push_back(FieldRow{Indexed("Text5", i - 1), std::move(area),
                                BindCell(m.TaisaArea, std::array<int, 2>{i, 1}).then([this] { stored(); })}
                           .onEnter([this, i] {
                               if (i < items()) return Indexed("Text5", i);
                               showTotalArea();
                               return std::string(kTaisaCalcButtonName);
                           }));
    }
    // a value refused on leaving is told, and the focus goes where the user sent it
    for (FieldRow& row : rows) row.refocus = false;
    return rows;
}

std::string SedimentRemoval::name(int item) const { return frame_->model().TaisaAreaName.get(item); }

void SedimentRemoval::storeName(int item, const std::string& text)
{
    if (model().TaisaAreaName(item) == text) return;
    model().TaisaAreaName(item) = text;
    stored();
}

std::string SedimentRemoval::nameEntered(int item) const
{
    return item < items() ? Indexed("Text3", item) : std::string("Text4_0");
}

std::optional<std::string> SedimentRemoval::takeCountText() { return std::exchange(countText_, std::nullopt); }

void SedimentRemoval::showTotalArea()
{
    Model& m = model();
    double total = 0;
    for (int i = 1; i <= items(); ++i) total += m.TaisaArea(i, 1);
    m.TaisaArea(kTaisaTotalItem, 1) = total;
    state_->setText(kTaisaTotalAreaLabel, FormatR(total, TaisaAreaMask(m)));
}

bool SedimentRemoval::refuse(const std::string& message)
{
    prompt_.beep();
    prompt_.message(message);
    return false;
}

bool SedimentRemoval::calculate()
{
    const Model& m = frame_->model();
    if (!kTaisaCountRange.contains(m.SedimentItemCount)) return refuse(kTaisaCountMessage);
    if (!kTaisaYearsRange.contains(m.SedimentYears)) return refuse(kTaisaYearsMessage);
    for (int i = 1; i <= items(); ++i)
        if (!kTaisaPositiveRange.contains(m.TaisaUnitVolume.get(i))) return refuse(kTaisaUnitVolumeMessage);
    for (int i = 1; i <= items(); ++i)
        if (!kTaisaPositiveRange.contains(m.TaisaArea.get(i, 1))) return refuse(kTaisaAreaMessage);
    frame_->calculated();
    runCalculation();
    return true;
}

void SedimentRemoval::runCalculation()
{
    Model& m = model();
    PtaisaJkeisan(m);
    for (int i = 1; i <= kTaisaMethodItems; ++i)
        state_->setText(kTaisaVolumeLabels[i - 1], i <= items() ? FormatR(m.TaisaVolume.get(i, 1), kVolumeMask) : "");
    state_->setText(kTaisaTotalVolumeLabel, FormatR(m.TaisaYearVolume.get(1), kTotalVolumeMask));
    state_->setText(kTaisaTotalAreaLabel, FormatR(m.TaisaArea.get(kTaisaTotalItem, 1), TaisaAreaMask(m) + kTrailingBlanks));
}

std::optional<Route> SedimentRemoval::leaveMain()
{
    return frame_->leaveMain([this] { return calculate(); });
}

}  // namespace kelvo::gui
