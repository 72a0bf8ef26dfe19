// The frame of the concentration-time method screens (see tocframe.h).
#include "tools/toc/tocframe.h"

#include "core/files/toolblocks.h"
#include "core/model/runvalues.h"

namespace kelvo::gui {

namespace {

constexpr int16_t kPrintOn = 1;
constexpr int16_t kFresh = 1, kStale = 0;

}  // namespace

bool TocFromBasin(const Model& m) { return m.ReturnContext == kTocFromBasin; }

std::string TocCaption(const Model& m) { return TocFromBasin(m) ? m.InputCaption : kTocMenuCaption; }

std::string TocBasinScreen(const Model& m)
{
    if (m.RunoffMethod == kRunoffModifiedRrl) return kRrlBasinScreen;
    return m.GuidelineInfiltration == kGuidelineSheet ? kBasinGuidelineScreen : kBasinScreen;
}

std::string TocMethodScreen(int16_t formula)
{
    switch (formula) {
    case kTocVelocity:
    case kTocKraven: return kTocVelocityScreen;
    case kTocRziha: return kTocRzihaScreen;
    case kTocPwri: return kTocPwriScreen;
    case kTocKadoya: return kTocKadoyaScreen;
    default: return {};
    }
}

std::optional<double> TocHandOverMinutes(const Model& m)
{
    if (m.TocFormula == kTocKadoya) {
        const int step = m.KadoyaConvergedStep;
        if (step < 1 || step > kKadoyaTrials) return std::nullopt;
        const double tp = m.TocKadoyaTpTrial(step);
        return m.KadoyaTimeUnit == kKadoyaHours ? tp * kMinutesPerHour : tp;
    }
    if (m.TocResult == 0) return std::nullopt;
    return m.TocResult;
}

void TocClearResult(Model& m)
{
    if (m.TocFormula == kTocKadoya) m.KadoyaConvergedStep = 0;
    else m.TocResult = 0;
    m.TocStoredTime = 0;
}

bool TocSaveSettings(Model& m) { return ToolSettingsSave(m, ToolFile::Time); }

TocFrame::TocFrame(Model& m, Prompt& prompt, ScreenState& state, const ToolPrintPanelNames& names, Preview preview,
                   std::vector<std::string> printers, std::string defaultPrinter)
    : ToolPrintHost(m, state, ToolPrintPanelSetup{names, ToolButtonRule::ConcentrationTime, kTocFromBasin, kJobTocTool},
                    std::move(preview), std::move(printers), std::move(defaultPrinter)),
      m_(m),
      prompt_(prompt)
{
}

void TocFrame::load()
{
    state_->hide(kTocFirstButtonName);
    state_->show(kTocMenuButtonName, !fromBasin());
    state_->setText(kTocBackButtonName, kTocBackButton);
    state_->hide(kTocPreviewFrame);
    m_.ToolCalcFresh = kStale;
}

void TocFrame::loadPrint() { loadPrintPanel(); }

void TocFrame::edited() { m_.ToolCalcFresh = kStale; }

bool TocFrame::fresh() const { return m_.ToolCalcFresh == kFresh; }

TocOutcome TocFrame::calculated(TocOutcome outcome)
{
    if (outcome == TocOutcome::Result) {
        m_.ToolCalcFresh = kFresh;
    } else {
        m_.ToolCalcFresh = kStale;
        TocClearResult(m_);
    }
    return outcome;
}

void TocFrame::storeResult(double t, bool alsoResult)
{
    m_.TocStoredTime = static_cast<float>(t);
    if (alsoResult) m_.TocResult = static_cast<float>(t);
    if (!TocSaveSettings(m_)) {
        prompt_.beep();
        prompt_.message(kToolFileSaveFailed);
    }
    m_.SkipMainRefresh = 1;
}

std::optional<Route> TocFrame::leaveMain(const Calculate& calculate)
{
    if (!fresh() && calculate) {
        // An input changed since the result shown (or none was calculated): the checked
        // calculation decides; a refusal keeps the screen.
        if (calculated(calculate()) == TocOutcome::Refused) return std::nullopt;
    }
    m_.ToolCalcFresh = kStale;
    const bool printing = m_.ResultPrintOn == kPrintOn;
    if (fromBasin()) {
        if (printing) {
            m_.PrintJobKindSaved = m_.PrintJobKind;
            m_.PrintJobSubKindSaved = m_.PrintJobSubKind;
            m_.PrintJobKind = kPrintJobToc;
            m_.PrintJobSubKind = kPrintSubToc;
            m_.HeadingNumber = 0;
            showPreview();
        }
        return Route::to(TocBasinScreen(m_));
    }
    if (printing && m_.PreviewScale == kPreviewScaleWindow) {
        m_.PrintJobKind = kPrintJobToc;
        m_.PrintJobSubKind = kPrintSubToc;
        m_.HeadingNumber = 0;
        m_.SkipToolPrint = 1;
        showPreview();
        m_.SkipToolPrint = 0;
        return std::nullopt;
    }
    m_.SkipToolPrint = 0;
    return Route::done();
}

// Leaving backwards neither calculates nor writes; a result that no longer matches the inputs shown
// (an edit since) is withdrawn, so that the formula choice's "戻る" hands nothing stale over.
Route TocFrame::leaveBack()
{
    if (!fresh()) TocClearResult(m_);
    if (!fromBasin()) m_.SkipToolPrint = 1;
    return Route::back(kTocToolScreen);
}

Route TocFrame::leaveMenu()
{
    if (!fresh()) TocClearResult(m_);
    m_.SkipToolPrint = 0;
    return Route::menu();
}

RouteTarget TocFrame::mainTarget() const
{
    return fromBasin() ? RouteTarget(TocBasinScreen(m_)) : RouteTarget();
}

RouteTarget TocFrame::backTarget() const { return RouteTarget(kTocToolScreen); }

RouteTarget TocFrame::menuTarget() const { return RouteTarget(); }

}  // namespace kelvo::gui
