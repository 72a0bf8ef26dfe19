// The planned sediment volume's method choice, its rules (see ptaisashurui.h).
#include "tools/taisa/ptaisashurui.h"

#include "chains/screennames.h"
#include "tools/taisa/taisacalc.h"
#include "tools/taisa/taisaframe.h"

namespace kelvo::gui {

namespace {

// Holds the choice between the two calculation methods in the model and turns it into the screen
// to open next. A changed choice is reported to the shared result guard before it is stored, and
// the ways out other than next pass through that guard first.
constexpr int16_t kResultPrintOff = 2;

}  // namespace

SedimentMethodChoice::SedimentMethodChoice(Model& m) : m_(m), result_(m, [&m] { m.TaisaPlanVolume = 0; }) {}

std::string SedimentMethodChoice::caption() const { return TaisaCaption(m_); }

void SedimentMethodChoice::load()
{
    // the back button: "戻る" for the level-area-volume screen and in the tool's chain, else "ﾒﾆｭｰ"
    const bool returns = TaisaFromLevelTable(m_) || m_.JobKind == kJobTaisaTool;
    state_.setText(kTaisaBackButtonName, returns ? kTaisaReturnButton : kTaisaMenuButton);
    TaisaShowFirstAndMenu(m_, state_);
    if (TaisaFromLevelTable(m_)) m_.ResultPrintOn = kResultPrintOff;
    // Zero counts as not chosen yet.
    if (m_.SedimentMethod == 0) m_.SedimentMethod = kTaisaBySchedule;
    // A held value that is neither method becomes removal. Choosing inside loading() lets the
    // guard tell this from a choice by the user.
    result_.loading([this] { choose(m_.SedimentMethod == kTaisaBySchedule ? kTaisaBySchedule : kTaisaByRemoval); });
}

void SedimentMethodChoice::choose(int method)
{
    if (method != kTaisaBySchedule && method != kTaisaByRemoval) return;
    // Compared before the store below, so picking the current method again reports no edit.
    if (method != m_.SedimentMethod) result_.edited();
    m_.SedimentMethod = static_cast<int16_t>(method);
    state_.setChecked("Option1", method == kTaisaBySchedule);
    state_.setChecked("Option2", method == kTaisaByRemoval);
}

Route SedimentMethodChoice::next() const { return Route::next(TaisaMethodScreen(m_)); }

Route SedimentMethodChoice::back()
{
    result_.leave({});
    if (TaisaFromLevelTable(m_)) return Route::to(kLevelTableScreen);
    return Route::menu();
}

Route SedimentMethodChoice::first()
{
    result_.leave({});
    return TaisaLeaveFirst();
}

Route SedimentMethodChoice::menu()
{
    result_.leave({});
    return TaisaLeaveMenu();
}

RouteTarget SedimentMethodChoice::nextTarget() const { return RouteTarget(TaisaMethodScreen(m_)); }

// Has to name the same destination as back(), but leaves the guard alone, so it can be asked
// without leaving.
RouteTarget SedimentMethodChoice::backTarget() const
{
    return TaisaFromLevelTable(m_) ? RouteTarget(kLevelTableScreen) : RouteTarget();
}

}  // namespace kelvo::gui
