// The infiltration test kind screen's rules (see ssintoshurui.h).
#include "tools/sinto/ssintoshurui.h"

#include <optional>
#include <string>
#include <utility>

#include "chains/screennames.h"
#include "core/files/recordcheck.h"
#include "core/files/toolblocks.h"
#include "core/model/runvalues.h"
#include "tools/sinto/sintocalc.h"
#include "tools/sinto/ssintoryo.h"

namespace kelvo::gui {

namespace {

constexpr const char* kA15Mask = "##0.000";
// The limit equals the mask's length: 123.456 is seven characters, three before the point and
// three after it.
constexpr int kA15Chars = 7;
constexpr int16_t kGuidelineSimpleSheet = 1;

}  // namespace

SintoKindChoice::SintoKindChoice(Model& m, Prompt& prompt) : m_(m), prompt_(prompt) {}

std::string SintoKindChoice::caption() const { return SintoFromSheet(m_) ? kSintoSheetCaption : kSintoToolCaption; }

// The held values are checked before the choices are read, because the check may set the tool back
// to its defaults. The choices then go through chooseTest() and chooseA15Mode(), which bring the
// model, the option marks and the a15 row into line together.
void SintoKindChoice::load()
{
    // A tool file of its own is judged when it is opened; the values a project or pond file
    // brought are judged here, before any screen of the tool calculates or prints them.
    CheckHeldTool<SintoTool>(m_, prompt_, kHeldToolSinto, SintoRecordValues(m_));
    const bool returns = SintoFromSheet(m_) || m_.JobKind == kJobSintoTool;
    state_.setText("Command20", returns ? kSintoReturnButton : kSintoBackButton);
    state_.show("Command4", !SintoFromSheet(m_));
    if (m_.InfilTestKind == 0) m_.InfilTestKind = kSintoTestCylinder;
    if (m_.A15Mode == 0) m_.A15Mode = kSintoA15FromTests;
    // Any code other than the model test is taken as the cylinder test: a stored 5 becomes
    // kSintoTestCylinder and is written back. The guard in chooseTest() therefore never drops a
    // loaded value. The a15 mode is treated the same way below.
    chooseTest(m_.InfilTestKind == kSintoTestModel ? kSintoTestModel : kSintoTestCylinder);
    chooseA15Mode(m_.A15Mode == kSintoA15Typed ? kSintoA15Typed : kSintoA15FromTests);
}

void SintoKindChoice::chooseTest(int kind)
{
    // An unknown code leaves both the model and the marks as they were, so the two cannot drift
    // apart.
    if (kind != kSintoTestCylinder && kind != kSintoTestModel) return;
    m_.InfilTestKind = static_cast<int16_t>(kind);
    state_.setChecked("Option1", kind == kSintoTestCylinder);
    state_.setChecked("Option2", kind == kSintoTestModel);
}

// Only the mode and the display change. A typed a15 stays in the model while its row is hidden and
// is there again when the user switches back.
void SintoKindChoice::chooseA15Mode(int mode)
{
    if (mode != kSintoA15FromTests && mode != kSintoA15Typed) return;
    m_.A15Mode = static_cast<int16_t>(mode);
    const bool typed = mode == kSintoA15Typed;
    state_.setChecked("Option3", !typed);
    state_.setChecked("Option4", typed);
    state_.show("Label1", typed);
    state_.show("Text1", typed);
}

FieldRows SintoKindChoice::fields()
{
    NumericRule a15(kA15Mask);
    // The comparison is strict, so the lower limit itself is refused as well.
    a15.setTypingLimit(kA15Chars).refuseUnless([](double v) { return v > *kSintoA15Accepted.min; }, kSintoA15Message);
    FieldRows rows;
    rows.push_back(FieldRow("Text1", std::move(a15), BindValue(m_.SintoA15)).enterTo("Command21"));
    return rows;
}

// The box's rule judges only what is entered in it. An a15 still at 0 that was never touched is
// caught here, and the negated comparison also refuses a value that is not a number. In computed
// mode a15 is not looked at.
std::optional<Route> SintoKindChoice::next()
{
    if (m_.A15Mode == kSintoA15Typed && !(m_.SintoA15 > 0)) {
        prompt_.refuse(kSintoA15Message);
        focus_ = "Text1";
        return std::nullopt;
    }
    return Route::next(m_.A15Mode == kSintoA15Typed ? kInfiltrationScreen : kSintoEvalScreen);
}

// The sheet is tested first, so a call from a sheet returns there whatever the job kind is. After
// that the stand-alone tool goes to the menu, the pond chain to its input screen and every other
// job to the file dialog.
Route SintoKindChoice::back()
{
    if (SintoFromSheet(m_)) {
        // Nothing was calculated: the sheet is handed no design infiltration amount.
        m_.ReturnContext = 0;
        return Route::to(SintoReturnSheet(m_));
    }
    if (m_.JobKind == kJobSintoTool) return Route::menu();
    return Route::back(m_.JobKind == kJobPondChain ? kZInputScreen : kFileDialogScreen);
}

// This names the same screen as next() but checks nothing, so it gives a target even when next()
// would refuse the a15. A change to one choice has to be made in both.
RouteTarget SintoKindChoice::nextTarget() const
{
    return RouteTarget(m_.A15Mode == kSintoA15Typed ? kInfiltrationScreen : kSintoEvalScreen);
}

// Follows the branches of back() without touching the model, so it can be asked at any time. The
// empty target stands for the menu.
RouteTarget SintoKindChoice::backTarget() const
{
    if (SintoFromSheet(m_)) return RouteTarget(SintoReturnSheet(m_));
    if (m_.JobKind == kJobSintoTool) return {};
    return RouteTarget(m_.JobKind == kJobPondChain ? kZInputScreen : kFileDialogScreen);
}

// Handing the name over also clears it, so one refusal moves the focus once and a later call gives
// an empty string.
std::string SintoKindChoice::takeFocus() { return std::exchange(focus_, std::string()); }

}  // namespace kelvo::gui
