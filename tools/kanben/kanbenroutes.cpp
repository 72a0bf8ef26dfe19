// The routes of the simplified method's chain (see kanbenroutes.h).
#include "tools/kanben/kanbenroutes.h"

#include "chains/pondchains.h"
#include "chains/screennames.h"
#include "core/model/projectvalues.h"
#include "core/model/runvalues.h"
#include "core/model/toolrecords.h"

namespace kelvo::gui {

namespace {

// The values of KanbenRouteContext::kind that lead somewhere; the switches below answer every
// other value with an empty screen name.
constexpr int16_t kKindStorage = 1, kKindInfiltration = 2, kKindCombined = 3, kKindReduction = 4,
                  kKindFacilitiesFirst = 5;
constexpr int16_t kSkipOn = 1, kSkipOff = 0;

bool MenuJob(const KanbenRouteContext& c) { return c.jobKind == kJobKanbenTool; }
bool ForLevelTable(const KanbenRouteContext& c) { return c.fromHfv == kReturnFromRoughVolume; }

// The common form of a button towards `target`.
KanbenRoute Common(KanbenButton b, const KanbenRouteContext& c, std::string target)
{
    KanbenRoute r;
    r.exists = true;
    r.target = std::move(target);
    // Outside the tools-menu job the optional stays empty, which means SkipToolPrint keeps its
    // value rather than becoming 0.
    if (MenuJob(c)) r.skipToolPrint = b == KanbenButton::Menu ? kSkipOff : kSkipOn;
    r.navBackFlag = b == KanbenButton::Next ? kNavForward : kNavBackward;
    return r;
}

// A route with `exists` false. It must be told apart from an existing route with an empty target,
// which ends the chain.
KanbenRoute Missing() { return {}; }

// The screen a kind goes on to from the kind screen, and back to from the input screen.
std::string KindScreenNext(const KanbenRouteContext& c)
{
    switch (c.kind) {
    case kKindStorage:
    case kKindInfiltration:
    case kKindReduction: return kKanbenInputScreen;
    case kKindCombined: return kKanbenSubAreaScreen;
    case kKindFacilitiesFirst: return kKanbenInfilTableScreen;
    default: return {};
    }
}

// Undoes the step that led to the input screen: kinds 3 and 5 passed a table screen first and
// return to it, while kinds 1, 2 and 4 came straight from the kind screen.
std::string InputBack(const KanbenRouteContext& c)
{
    switch (c.kind) {
    case kKindCombined: return kKanbenSubAreaScreen;
    case kKindFacilitiesFirst: return kKanbenInfilTableScreen;
    case kKindStorage:
    case kKindInfiltration:
    case kKindReduction: return kKanbenKindScreen;
    default: return {};
    }
}

std::string InputNext(const KanbenRouteContext& c)
{
    switch (c.kind) {
    case kKindReduction: return kKanbenReductionScreen;
    case kKindStorage:
    case kKindInfiltration:
    case kKindCombined:
    case kKindFacilitiesFirst: return kSimplifiedMenuScreen;
    default: return {};
    }
}

// "前画面" of the print step: the calculation screen before it; none for an unknown kind.
std::string PrintStepBack(const KanbenRouteContext& c)
{
    // Tested before the kind, so this standard gives a screen even when the kind is unknown.
    if (c.standard == kKanbenStdShizuoka) return kKanbenShizuokaScreen;
    switch (c.kind) {
    case kKindStorage:
    case kKindInfiltration: return kKanbenInputScreen;
    // With the off-site setting the chain runs sub-area, off-site, graph, print step and skips the
    // input screen, so the way back is the graph.
    case kKindCombined: return c.site == kKanbenOffSite ? kKanbenOffSiteGraphScreen : kKanbenInputScreen;
    case kKindFacilitiesFirst: return kKanbenInputScreen;
    case kKindReduction: return kKanbenReductionScreen;
    default: return {};
    }
}

// The routes of a screen with the four usual buttons: "当初" to the start screen, "ﾒﾆｭｰ" out.
KanbenRoute FourButtons(KanbenButton b, const KanbenRouteContext& c, const std::string& back, const std::string& next)
{
    switch (b) {
    case KanbenButton::First: return Common(b, c, kFileDialogScreen);
    case KanbenButton::Back: return back.empty() ? Missing() : Common(b, c, back);
    case KanbenButton::Next: return next.empty() ? Missing() : Common(b, c, next);
    case KanbenButton::Menu: return Common(b, c, {});
    // Only the input screen has this button, and KanbenRouteOf answers it there before calling
    // this function.
    case KanbenButton::Drain: break;
    }
    return Missing();
}

}  // namespace

KanbenRoute KanbenRouteOf(const std::string& screen, KanbenButton b, const KanbenRouteContext& c)
{
    if (screen == kKanbenKindScreen) {
        KanbenRoute r = FourButtons(b, c, kFileDialogScreen, KindScreenNext(c));
        // Without the flag KanbenNavigatorRoute takes Route::to for the start screen; with it the
        // same target would become Route::first.
        if (b == KanbenButton::Back && ForLevelTable(c)) r.navBackFlag.reset();
        return r;
    }
    if (screen == kKanbenInputScreen) {
        // Built by hand rather than by Common, so SkipToolPrint and NavBackFlag stay unchanged
        // even in the tools-menu job.
        if (b == KanbenButton::Drain) {
            KanbenRoute r;
            r.exists = true;
            r.returnContext = kReturnFromPondingTime;
            r.target = kKanbenPondingScreen;
            return r;
        }
        return FourButtons(b, c, InputBack(c), InputNext(c));
    }
    if (screen == kKanbenReductionScreen) return FourButtons(b, c, kKanbenInputScreen, kSimplifiedMenuScreen);
    if (screen == kKanbenInfilTableScreen) return FourButtons(b, c, kKanbenKindScreen, kKanbenInputScreen);
    // For example, "次画面" with site 2 gives kKanbenOffSiteScreen with kNavForward, and
    // SkipToolPrint 1 in the tools-menu job.
    if (screen == kKanbenSubAreaScreen)
        return FourButtons(b, c, kKanbenKindScreen,
                           c.site == kKanbenOnSite ? kKanbenInputScreen : kKanbenOffSiteScreen);
    if (screen == kKanbenOffSiteScreen) return FourButtons(b, c, kKanbenSubAreaScreen, kKanbenOffSiteGraphScreen);
    if (screen == kKanbenOffSiteGraphScreen) {
        if (b == KanbenButton::First || b == KanbenButton::Menu) return Missing();
        return FourButtons(b, c, kKanbenOffSiteScreen, kSimplifiedMenuScreen);
    }
    if (screen == kKanbenPondingScreen) {
        if (b == KanbenButton::Next || b == KanbenButton::Drain) return Missing();
        if (b != KanbenButton::Menu) return FourButtons(b, c, kKanbenInputScreen, {});
        // "ﾒﾆｭｰ" / "Cancel": back to the input screen while the tool keeps its own way out.
        KanbenRoute r;
        r.exists = true;
        if (MenuJob(c)) r.skipToolPrint = kSkipOn;
        r.navBackFlag = kNavBackward;
        // This is the same condition under which KanbenFirstShown hides "当初" here and Command4
        // reads "Cancel", so the two must change together. Otherwise the target stays empty and
        // the button ends the chain.
        if (MenuJob(c) || ForLevelTable(c)) r.target = kKanbenInputScreen;
        return r;
    }
    if (screen == kSimplifiedMenuScreen) {
        if (b == KanbenButton::Drain) return Missing();
        // Calls Common directly, because FourButtons would turn the empty name of an unknown kind
        // into a missing button.
        if (b == KanbenButton::Back) {
            // An unknown kind shows no screen: the chain ends with the print step.
            KanbenRoute r = Common(b, c, PrintStepBack(c));
            return r;
        }
        return FourButtons(b, c, {}, kSaveStepScreen);
    }
    return Missing();
}

Route KanbenNavigatorRoute(const KanbenRoute& r)
{
    // Callers must check `exists` first: a missing route has neither flag nor target and would
    // come out here as Route::menu().
    if (!r.navBackFlag) return r.target.empty() ? Route::menu() : Route::to(r.target);
    if (*r.navBackFlag == kNavForward) return Route::next(r.target);
    if (r.target.empty()) return Route::menu();
    // Must come before Route::back. It also catches "前画面" of the kind screen, whose target is the
    // start screen too.
    if (r.target == kFileDialogScreen) return Route::first(r.target);
    return Route::back(r.target);
}

RouteTarget KanbenRouteTarget(const std::string& screen, KanbenButton button, const KanbenRouteContext& c)
{
    const KanbenRoute r = KanbenRouteOf(screen, button, c);
    if (!r.exists) return {};
    return RouteTarget(r.target);
}

bool KanbenFirstShown(const std::string& screen, const KanbenRouteContext& c)
{
    if (screen == kKanbenOffSiteGraphScreen) return false;
    if (screen == kKanbenKindScreen) return !ForLevelTable(c);
    // In the tools-menu job with fromHfv 0, the kind screen shows the button and the input screen
    // hides it. This decides display only: KanbenRouteOf still returns a route for a hidden
    // button.
    return !ForLevelTable(c) && !MenuJob(c);
}

bool KanbenMenuShown(const std::string& screen, const KanbenRouteContext& c)
{
    if (screen == kKanbenPondingScreen) return true;
    return KanbenFirstShown(screen, c);
}

std::string KanbenMenuCaption(const std::string& screen, const KanbenRouteContext& c)
{
    if (screen == kKanbenPondingScreen && !KanbenFirstShown(screen, c)) return kKanbenCancelCaption;
    return kKanbenMenuCaption;
}

}  // namespace kelvo::gui
