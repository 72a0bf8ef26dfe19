// The frame of the concentration-time method screens (see tocframe.h).
#include "tools/toc/tocframe.h"

#include "core/files/toolblocks.h"
#include "core/model/runvalues.h"

namespace kelvo::gui {

namespace {

// Decides where a method screen leads and which result goes with it. Edits and calculation
// outcomes are recorded in result_ and calculatedHere_, and the exits read them: leaveMain accepts
// only a fresh() result, while leaveBack and leaveMenu pass through settle(). The model holds the
// result in a different place for the Kadoya formula, so TocHandOverMinutes and TocClearResult
// must branch on the formula in the same way.
constexpr int16_t kPrintOn = 1;

}  // namespace

bool TocFromBasin(const Model& m) { return m.ReturnContext == kReturnFromTocTool; }

std::string TocCaption(const Model& m) { return TocFromBasin(m) ? m.InputCaption : kTocMenuCaption; }

std::string TocBasinScreen(const Model& m)
{
    // The RRL method is tested first, so the guideline setting has no effect on it.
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
        // The step indexes the trial tables, so a value outside 1 to kKadoyaTrials ends here
        // before any table is read. With the unit in hours, a tp of 1.5 is handed over as 90.
        if (step < 1 || step > kKadoyaTrials) return std::nullopt;
        const double tp = m.TocKadoyaTpTrial(step);
        return m.KadoyaTimeUnit == kKadoyaHours ? tp * kMinutesPerHour : tp;
    }
    if (m.TocResult == 0) return std::nullopt;
    return m.TocResult;
}

void TocClearResult(Model& m)
{
    // Zeroing the step is enough for Kadoya: the trial tables keep their figures, but without a
    // valid step none of them is handed over.
    if (m.TocFormula == kTocKadoya) m.KadoyaConvergedStep = 0;
    else m.TocResult = 0;
    m.TocStoredTime = 0;
}

bool TocSaveSettings(Model& m) { return ToolSettingsSave(m, ToolFile::Time); }

// The lambda holds the model and not the frame, and reads the formula at the time of the
// withdrawal, so a formula changed later still clears the right field.
TocFrame::TocFrame(Model& m, Prompt& prompt, ScreenState& state, const ToolPrintPanelNames& names, Preview preview,
                   std::vector<std::string> printers, std::string defaultPrinter)
    : ToolPrintHost(m, state, ToolPrintPanelSetup{names, ToolButtonRule::ConcentrationTime, kReturnFromTocTool, kJobTocTool},
                    std::move(preview), std::move(printers), std::move(defaultPrinter)),
      m_(m),
      prompt_(prompt),
      result_(m, [&m] { TocClearResult(m); })
{
}

void TocFrame::load()
{
    state_->hide(kTocFirstButtonName);
    state_->show(kTocMenuButtonName, !fromBasin());
    state_->setText(kTocBackButtonName, kTocBackButton);
    state_->hide(kTocPreviewFrame);
    // A result stored before this load does not count as fresh, so the main button calculates
    // again even when nothing was edited.
    calculatedHere_ = false;
}

void TocFrame::loadPrint() { loadPrintPanel(); }

void TocFrame::edited()
{
    result_.edited();
    calculatedHere_ = false;
}

bool TocFrame::fresh() const { return calculatedHere_ && !result_.editedSinceResult(); }

TocOutcome TocFrame::calculated(TocOutcome outcome)
{
    calculatedHere_ = outcome == TocOutcome::Result;
    if (outcome == TocOutcome::Result) result_.resulted();
    else result_.withdraw();
    return outcome;
}

void TocFrame::settle(const Calculate& recalculate)
{
    // An empty recalculate counts as no result; calling it would throw std::bad_function_call.
    result_.leave([&recalculate] { return recalculate && recalculate() == TocOutcome::Result; });
}

void TocFrame::storeResult(double t, bool alsoResult)
{
    m_.TocStoredTime = static_cast<float>(t);
    if (alsoResult) m_.TocResult = static_cast<float>(t);
    // The model already has the result at this point, so a failed write loses only the file, and
    // the refresh flag below is set either way.
    if (!TocSaveSettings(m_)) {
        prompt_.refuse(kToolFileSaveFailed);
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
    const bool printing = m_.ResultPrintOn == kPrintOn;
    if (fromBasin()) {
        if (printing) {
            m_.HeadingNumber = 0;
            showPreview({kPrintJobToc, kPrintSubToc, true});
        }
        return Route::to(TocBasinScreen(m_));
    }
    if (printing && m_.PreviewScale == kPreviewScaleWindow) {
        m_.HeadingNumber = 0;
        // The flag is raised only around the preview call. It has to drop again because the screen
        // stays open afterwards.
        m_.SkipToolPrint = 1;
        showPreview({kPrintJobToc, kPrintSubToc});
        m_.SkipToolPrint = 0;
        return std::nullopt;
    }
    m_.SkipToolPrint = 0;
    return Route::done();
}

// Leaving backwards or to the menu after an edit calculates the inputs shown first, so that the
// formula choice's "戻る" and the menu hand over their result or nothing; without an edit the result
// stays as it was.
Route TocFrame::leaveBack(const Calculate& recalculate)
{
    settle(recalculate);
    // From the tools menu the flag stays at 1 on the way back, whereas leaveMenu and the finished
    // leaveMain reset it to 0.
    if (!fromBasin()) m_.SkipToolPrint = 1;
    return Route::back(kTocToolScreen);
}

Route TocFrame::leaveMenu(const Calculate& recalculate)
{
    settle(recalculate);
    m_.SkipToolPrint = 0;
    return Route::menu();
}

RouteTarget TocFrame::mainTarget() const
{
    // This follows the route alone: it does not foresee a refusal or the large preview, where
    // leaveMain stays on the screen.
    return fromBasin() ? RouteTarget(TocBasinScreen(m_)) : RouteTarget();
}

RouteTarget TocFrame::backTarget() const { return RouteTarget(kTocToolScreen); }

RouteTarget TocFrame::menuTarget() const { return RouteTarget(); }

}  // namespace kelvo::gui
