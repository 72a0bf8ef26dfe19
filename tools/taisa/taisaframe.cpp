// The frame of the planned sediment volume's screens (see taisaframe.h).
#include "tools/taisa/taisaframe.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <utility>

#include "core/files/recordcheck.h"
#include "core/files/toolblocks.h"
#include "core/model/mainwindowvalues.h"
#include "core/model/runvalues.h"
#include "tools/taisa/taisacalc.h"

namespace kelvo::gui {

namespace {

constexpr int16_t kPrintOn = 1;
constexpr int16_t kDefaultItems = 4;
constexpr int16_t kDefaultYears = 5;
constexpr const char* kAreaMaskFirst = "##0.0000";

}  // namespace

// An empty AreaFormatWide counts as unset and gives the mask with four decimals.
std::string TaisaAreaMask(const Model& m) { return m.AreaFormatWide.empty() ? kAreaMaskFirst : m.AreaFormatWide; }

// The caption, the two outer buttons and the main button's destination all follow from this one
// test, so they cannot disagree about the route.
bool TaisaFromLevelTable(const Model& m) { return m.ReturnContext == kReturnFromSedimentTool; }

std::string TaisaCaption(const Model& m) { return TaisaFromLevelTable(m) ? m.InputCaption : kTaisaWindowCaption; }

// Only method 1 selects the schedule screen; 0 or an unknown number leads to the removal screen,
// the same split TaisaMethodResult makes.
std::string TaisaMethodScreen(const Model& m)
{
    return m.SedimentMethod == kTaisaBySchedule ? kSedimentByAreaScreen : kSedimentByRemovalScreen;
}

void TaisaShowFirstAndMenu(const Model& m, ScreenState& state)
{
    const bool shown = !TaisaFromLevelTable(m);
    state.show(kTaisaFirstButtonName, shown);
    state.show(kTaisaMenuButtonName, shown);
}

Route TaisaLeaveFirst() { return Route::first(kFileDialogScreen); }

Route TaisaLeaveMenu() { return Route::menu(); }

// The upper limit keeps the index within the four default names: a count of 7 fills items 1..4,
// and a negative count fills none. Values already entered are kept.
void TaisaDefaultItems(Model& m)
{
    const int items = std::min<int>(m.SedimentItemCount, kTaisaMethodItems);
    for (int i = 1; i <= items; ++i) {
        if (m.TaisaUnitVolume(i) == 0) m.TaisaUnitVolume(i) = kTaisaDefaultUnitVolume;
        if (m.TaisaAreaName(i).empty()) m.TaisaAreaName(i) = kTaisaDefaultNames[i - 1];
    }
}

// The count must be settled before the items. With a count of 0, TaisaDefaultItems would fill
// nothing; made 4 first, all four items get their name and 150.
void TaisaApplyDefaults(Model& m)
{
    if (m.SedimentItemCount == 0) m.SedimentItemCount = kDefaultItems;
    TaisaDefaultItems(m);
    if (m.SedimentYears == 0) m.SedimentYears = kDefaultYears;
}

// Withdrawing a result means setting TaisaPlanVolume to 0; the yearly tables are not touched by
// it.
TaisaFrame::TaisaFrame(Model& m, ScreenState& state, bool previewNeedsWindow, Preview preview,
                       std::vector<std::string> printers, std::string defaultPrinter)
    : ToolPrintHost(m, state,
                    ToolPrintPanelSetup{kSedimentPrintPanelNames, ToolButtonRule::Sediment, kReturnFromSedimentTool,
                                        kJobTaisaTool},
                    std::move(preview), std::move(printers), std::move(defaultPrinter)),
      m_(m),
      previewNeedsWindow_(previewNeedsWindow),
      result_(m, [&m] { m.TaisaPlanVolume = 0; })
{
}

// Clearing checked_ makes every visit start as not fresh, so leaveMain calculates unless the
// screen calls calculated() after this.
void TaisaFrame::load()
{
    TaisaShowFirstAndMenu(m_, *state_);
    state_->hide(kTaisaPreviewFrame);
    checked_ = false;
}

// The preview frame is hidden again after the panel's load, so it starts hidden whatever that load
// does to it.
void TaisaFrame::loadPrint()
{
    loadPrintPanel();
    state_->hide(kTaisaPreviewFrame);
}

// Two marks are kept: result_ notes that the result no longer fits its inputs, and checked_ notes
// that this visit has no passed check.
void TaisaFrame::edited()
{
    result_.edited();
    checked_ = false;
}

void TaisaFrame::calculated()
{
    result_.resulted();
    checked_ = true;
}

// Having no edit is not enough: a result left by an earlier visit has not passed the checks in
// this one.
bool TaisaFrame::fresh() const { return checked_ && !result_.editedSinceResult(); }

// Only a ResultPrintOn of exactly 1 prints. A frame that needs the large preview window also asks
// for its PreviewScale.
bool TaisaFrame::printing() const
{
    if (m_.ResultPrintOn != kPrintOn) return false;
    return !previewNeedsWindow_ || m_.PreviewScale == kPreviewScaleWindow;
}

// The calculation runs only when the result is not fresh, and its refusal returns before
// HeadingNumber or the preview is touched.
std::optional<Route> TaisaFrame::leaveMain(const Calculate& calculate)
{
    if (!fresh() && !calculate()) return std::nullopt;
    m_.HeadingNumber = 0;
    if (fromLevelTable()) {
        if (printing()) showPreview({kPrintJobTaisa, kPrintSubTaisa, true});
        return Route::to(kLevelTableScreen);
    }
    if (printing()) showPreview({kPrintJobTaisa, kPrintSubTaisa});
    return Route::next(kSaveStepScreen);
}

// Unlike leaveMain, this way out is never blocked: the route is returned even when the
// recalculation is refused.
Route TaisaFrame::leaveBack(const Calculate& recalculate)
{
    result_.leave(recalculate);
    return Route::back(kTaisaKindScreen);
}

Route TaisaFrame::leaveFirst(const Calculate& recalculate)
{
    result_.leave(recalculate);
    return TaisaLeaveFirst();
}

Route TaisaFrame::leaveMenu(const Calculate& recalculate)
{
    result_.leave(recalculate);
    return TaisaLeaveMenu();
}

// This repeats the choice of destination in leaveMain without calculating or previewing; a change
// to one must be made in the other.
RouteTarget TaisaFrame::mainTarget() const
{
    return fromLevelTable() ? RouteTarget(kLevelTableScreen) : RouteTarget(kSaveStepScreen);
}

std::string TaisaIndexed(const char* name, int index) { return std::string(name) + "_" + std::to_string(index); }

SedimentMethodScreen::SedimentMethodScreen(Model& m, Prompt& prompt, bool previewNeedsWindow, Preview preview,
                                           std::vector<std::string> printers, std::string defaultPrinter)
    : prompt_(prompt), state_(std::make_unique<ScreenState>())
{
    // The frame keeps hold of the state, so the state is created first. Both sit behind pointers,
    // which keeps their addresses when the screen is moved.
    frame_ = std::make_unique<TaisaFrame>(m, *state_, previewNeedsWindow, std::move(preview), std::move(printers),
                                          std::move(defaultPrinter));
}

// The check can set the whole tool back to its defaults, method included, so the method is saved
// beforehand and put back after a refusal.
void SedimentMethodScreen::refuseHeldValues()
{
    Model& m = model();
    // the method chosen stays
    const int16_t method = m.SedimentMethod;
    if (!CheckHeldTool<TaisaTool>(m, prompt_, kHeldToolTaisa, TaisaRecordValues(m))) m.SedimentMethod = method;
}

int SedimentMethodScreen::items() const
{
    return std::clamp<int>(frame_->model().SedimentItemCount, 0, kTaisaMethodItems);
}

std::string SedimentMethodScreen::name(int item) const { return frame_->model().TaisaAreaName.get(item); }

// Unchanged text returns early, so passing through a name field does not mark the result as
// outdated.
void SedimentMethodScreen::storeName(int item, const std::string& text)
{
    if (model().TaisaAreaName(item) == text) return;
    model().TaisaAreaName(item) = text;
    stored();
}

// Items count from 1 and controls from 0, so index `item` is already the next field. With 3 items,
// item 1 leads to Text3_1 and item 3 to Text4_0.
std::string SedimentMethodScreen::nameEntered(int item) const
{
    return item < items() ? TaisaIndexed("Text3", item) : std::string("Text4_0");
}

// Reading the text also clears it, so it overrides the field's display only once.
std::optional<std::string> SedimentMethodScreen::takeCountText() { return std::exchange(countText_, std::nullopt); }

// Values run item by item, then year by year: a count of 2 gives 40 values, the 21st being item 2
// in year 1.
RecordValues TaisaScheduleAreaValues(const TaisaTool& t)
{
    RecordValues values;
    const int items = std::clamp<int>(t.SedimentItemCount, 0, static_cast<int>(*kTaisaCountRange.max));
    for (int i = 1; i <= items; ++i)
        for (int y = 1; y <= kTaisaScheduleYears; ++y)
            values.push_back(HeadedValue(t.TaisaAreaName.get(i) + "の" + std::to_string(y) + "年目の",
                                         {t.TaisaArea.get(i, y), [](double area) -> std::optional<std::string> {
                                              if (kTaisaScheduleAreaRange.contains(area) && std::isfinite(area))
                                                  return std::nullopt;
                                              return kTaisaScheduleAreaMessage;
                                          }}));
    return values;
}

RecordValues TaisaRecordValues(const TaisaTool& t)
{
    // A field's judgement of a value read; a 0 is a value not entered, which the load replaces by
    // its default.
    auto unlessZero = [](const NumericRange& accepted, const std::string& message) {
        // The judge keeps references to the range and the message after this call ends, so both
        // must be long-lived constants, never temporaries.
        return [&accepted, &message](double v) -> std::optional<std::string> {
            if (v == 0 || (accepted.contains(v) && std::isfinite(v))) return std::nullopt;
            return message;
        };
    };
    RecordValues values{
        {static_cast<double>(t.SedimentItemCount), unlessZero(kTaisaCountRange, kTaisaCountMessage)},
        {static_cast<double>(t.SedimentYears), unlessZero(kTaisaYearsRange, kTaisaYearsMessage)},
        {static_cast<double>(t.SedimentDevYears), unlessZero(kTaisaYearsRange, kTaisaDevYearsMessage)}};
    // the items the screens show: a count of 0 becomes all four
    const int items =
        t.SedimentItemCount == 0 ? kTaisaMethodItems : std::clamp<int>(t.SedimentItemCount, 0, kTaisaMethodItems);
    for (int i = 1; i <= items; ++i) {
        const std::string& name = t.TaisaAreaName.get(i);
        // An item without a name is reported under the default name that the load would give it.
        values.push_back(HeadedValue((name.empty() ? kTaisaDefaultNames[i - 1] : name) + "の",
                                     {t.TaisaUnitVolume.get(i), unlessZero(kTaisaPositiveRange, kTaisaUnitVolumeMessage)}));
    }
    for (RecordValue& area : TaisaScheduleAreaValues(t)) values.push_back(std::move(area));
    return values;
}

// The result is false so that a check can show its message and refuse in one return statement.
bool SedimentMethodScreen::refuse(const std::string& message)
{
    prompt_.refuse(message);
    return false;
}

std::optional<Route> SedimentMethodScreen::leaveMain()
{
    return frame_->leaveMain([this] { return calculate(); });
}

FieldRow SedimentMethodScreen::countRow()
{
    NumericRule count("#0");
    count.setTypingLimit(2).setBeepOnRefusal(false);
    count.refuseOutside(kTaisaCountRange, [](double) { return kTaisaCountMessage; },
                        [this](double) {
                            // Enter with a refused count: the count becomes 1, shown and selected
                            model().SedimentItemCount = 1;
                            // The columns are rebuilt after the count is set, since items() reads
                            // it from the model.
                            rebuildItems();
                            stored();
                            countText_ = NumericRule("#0").setTypingLimit(2).display(1);
                            return kTaisaCountMessage;
                        });
    // Enter and leaving both rebuild the columns, so an accepted count takes effect either way.
    return FieldRow{"Text1", std::move(count), ToolEdits(BindValue(model().SedimentItemCount), [this] { stored(); })}
        .onEnter([this] {
            rebuildItems();
            return std::string("Text2");
        })
        .onLeft([this] { rebuildItems(); });
}

// The field writes straight into `years`, so the caller must pass a value that outlives the row,
// such as a model member.
FieldRow SedimentMethodScreen::yearsRow(int16_t& years, const std::string& message)
{
    NumericRule rule("##0");
    rule.setTypingLimit(3).refuseOutside(kTaisaYearsRange, message);
    return FieldRow{"Text2", std::move(rule), ToolEdits(BindValue(years), [this] { stored(); })}.enterTo("Text3_0");
}

// The Enter target is worked out at the key press, so it follows a changed count: for item 2 it is
// Text4_2 with 3 items, but `after` with 2.
FieldRow SedimentMethodScreen::unitVolumeRow(int item, int typingLimit, const std::string& after)
{
    NumericRule vt("###0.000");
    vt.setTypingLimit(typingLimit).refuseOutside(kTaisaPositiveRange, kTaisaUnitVolumeMessage);
    return FieldRow{TaisaIndexed("Text4", item - 1), std::move(vt),
                    ToolEdits(BindCell(model().TaisaUnitVolume, std::array<int, 1>{item}), [this] { stored(); })}
        .onEnter([this, item, after] { return item < items() ? TaisaIndexed("Text4", item) : after; });
}

}  // namespace kelvo::gui
