// The frame of the planned sediment volume's screens (see taisaframe.h).
#include "tools/taisa/taisaframe.h"

#include <algorithm>

#include "core/model/mainwindowvalues.h"
#include "core/model/runvalues.h"
#include "tools/taisa/taisacalc.h"

namespace kelvo::gui {

namespace {

constexpr int16_t kPrintOn = 1;
constexpr int16_t kFresh = 1, kStale = 0;
constexpr int16_t kDefaultItems = 4;
constexpr int16_t kDefaultYears = 5;
constexpr const char* kAreaMaskFirst = "##0.0000";

}  // namespace

std::string TaisaAreaMask(const Model& m) { return m.AreaFormatWide.empty() ? kAreaMaskFirst : m.AreaFormatWide; }

bool TaisaFromLevelTable(const Model& m) { return m.ReturnContext == kReturnFromSedimentTool; }

std::string TaisaCaption(const Model& m) { return TaisaFromLevelTable(m) ? m.InputCaption : kTaisaWindowCaption; }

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

void TaisaDefaultItems(Model& m)
{
    const int items = std::min<int>(m.SedimentItemCount, kTaisaMethodItems);
    for (int i = 1; i <= items; ++i) {
        if (m.TaisaUnitVolume(i) == 0) m.TaisaUnitVolume(i) = kTaisaDefaultUnitVolume;
        if (m.TaisaAreaName(i).empty()) m.TaisaAreaName(i) = kTaisaDefaultNames[i - 1];
    }
}

void TaisaApplyDefaults(Model& m)
{
    if (m.SedimentItemCount == 0) m.SedimentItemCount = kDefaultItems;
    TaisaDefaultItems(m);
    if (m.SedimentYears == 0) m.SedimentYears = kDefaultYears;
}

TaisaFrame::TaisaFrame(Model& m, ScreenState& state, bool previewNeedsWindow, Preview preview,
                       std::vector<std::string> printers, std::string defaultPrinter)
    : m_(m),
      state_(state),
      previewNeedsWindow_(previewNeedsWindow),
      preview_(std::move(preview)),
      printers_(std::move(printers)),
      defaultPrinter_(std::move(defaultPrinter)),
      panel_(std::make_unique<ToolPrintPanel>(
          m, state, ToolPrintPanelSetup{kSedimentPrintPanelNames, ToolButtonRule::Sediment, kReturnFromSedimentTool,
                                        kJobTaisaTool}))
{
}

void TaisaFrame::load()
{
    TaisaShowFirstAndMenu(m_, state_);
    state_.hide(kTaisaPreviewFrame);
    m_.ToolCalcFresh = kStale;
}

void TaisaFrame::loadPrint()
{
    panel_->load(printers_, defaultPrinter_);
    state_.hide(kTaisaPreviewFrame);
}

void TaisaFrame::edited() { m_.ToolCalcFresh = kStale; }

void TaisaFrame::calculated() { m_.ToolCalcFresh = kFresh; }

bool TaisaFrame::fresh() const { return m_.ToolCalcFresh == kFresh; }

bool TaisaFrame::printing() const
{
    if (m_.ResultPrintOn != kPrintOn) return false;
    return !previewNeedsWindow_ || m_.PreviewScale == kPreviewScaleWindow;
}

std::optional<Route> TaisaFrame::leaveMain(const Calculate& calculate)
{
    if (!fresh() && !calculate()) return std::nullopt;
    m_.ToolCalcFresh = kStale;
    m_.HeadingNumber = 0;
    if (fromLevelTable()) {
        if (printing()) {
            m_.PrintJobKindSaved = m_.PrintJobKind;
            m_.PrintJobSubKindSaved = m_.PrintJobSubKind;
            m_.PrintJobKind = kPrintJobTaisa;
            m_.PrintJobSubKind = kPrintSubTaisa;
            if (preview_) preview_();
        }
        return Route::to(kLevelTableScreen);
    }
    if (printing() && preview_) preview_();
    return Route::next(kSaveStepScreen);
}

Route TaisaFrame::leaveBack() { return Route::back(kTaisaKindScreen); }

RouteTarget TaisaFrame::mainTarget() const
{
    return fromLevelTable() ? RouteTarget(kLevelTableScreen) : RouteTarget(kSaveStepScreen);
}

}  // namespace kelvo::gui
