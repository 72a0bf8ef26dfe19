// The routes of the input chains without widgets: which way a screen leaves (Route), the way out a
// screen keeps (ScreenExit), the navigation values set when a screen is left, and the message of a
// route to a screen this version does not have. Controllers decide routes with these; the navigator
// that follows them is gui/navigator.h.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace kelvo {
struct RunValues;
}

namespace kelvo::gui {

// --- Routes ----------------------------------------------------------------------------------------

enum class RouteKind {
    Next,    // "次画面": forwards
    Back,    // "前画面": backwards
    First,   // "当初": to the chain's start screen
    Menu,    // "ﾒﾆｭｰ": out of the chain, back to the window that started it
    Done,    // "完了": out of the chain, the work finished
    Goto,    // a named screen that is neither forwards nor backwards (a tool the screen calls on)
    Closed,  // the screen was closed without a route (its close box): the chain ends, nothing is set
};

// Which way a screen leaves. Next, Back and First may name the screen to show (the screen decides by
// the pond's settings); without a name the chain's order decides. Goto always names one.
struct Route {
    RouteKind kind = RouteKind::Closed;
    std::string screen;

    static Route next(std::string screen = {}) { return {RouteKind::Next, std::move(screen)}; }
    static Route back(std::string screen = {}) { return {RouteKind::Back, std::move(screen)}; }
    static Route first(std::string screen = {}) { return {RouteKind::First, std::move(screen)}; }
    static Route menu() { return {RouteKind::Menu, {}}; }
    static Route done() { return {RouteKind::Done, {}}; }
    static Route to(std::string screen) { return {RouteKind::Goto, std::move(screen)}; }

    bool operator==(const Route&) const = default;
};

// Where a control's route leads now, told before the controller acts and without side effects: the
// screens that must exist for the route to be followed. That is the screen it names and, where it
// starts a tool's chain through a start screen, the screen that chain goes on to (a chain that
// cannot go on counts as missing). No screen: the chain's own order or out of the chain, which is
// always there.
struct RouteTarget {
    std::vector<std::string> screens;
    bool unbuilt = false;  // the route leads to a screen this version has no name for

    // A route to a screen this version does not have at all, whatever is registered.
    static RouteTarget none()
    {
        RouteTarget t;
        t.unbuilt = true;
        return t;
    }

    RouteTarget() = default;
    RouteTarget(std::string screen) { add(std::move(screen)); }
    RouteTarget(const char* screen) { add(screen); }
    RouteTarget(const Route& route) { add(route.screen); }
    RouteTarget(std::initializer_list<std::string> list)
    {
        for (const std::string& s : list) add(s);
    }

    bool operator==(const RouteTarget&) const = default;

private:
    void add(std::string screen)
    {
        if (!screen.empty()) screens.push_back(std::move(screen));
    }
};

// --- What a screen gets ------------------------------------------------------------------------------

// A screen's way out: leave(route) closes the screen with that route. The first call counts; later
// ones are ignored. Called while the screen is being made (its load), the screen is not shown at
// all. A copy may be kept by the screen's buttons; it does nothing once the screen is gone.
class ScreenExit {
public:
    ScreenExit() = default;
    explicit ScreenExit(std::function<void(const Route&)> leave) : leave_(std::move(leave)) {}
    void leave(const Route& route) const
    {
        if (leave_) leave_(route);
    }

private:
    std::function<void(const Route&)> leave_;
};

// The navigation values set when a screen is left by `kind`, in `values` (the model's run values):
//   NavBackFlag      0 for Next and Done; -1 for Back, First and Menu; unchanged for Goto and Closed
//   SkipMainRefresh  1 in the second product mode (ProductMode 1) for Next, Back, First and Goto;
//                    unchanged otherwise ("ﾒﾆｭｰ" and "完了" leave it to the main window)
//   SkipToolPrint    in a tool's chain: 1 for Next, Back, First and Goto, 0 for Menu and Done;
//                    unchanged otherwise and for Closed
void SetNavigationValues(RunValues& values, RouteKind kind, bool toolChain);

// What a screen says when the way the user chose leads to a screen this version does not have.
inline const std::string kScreenNotAvailableMessage = "この先の画面は､まだ使用できません";

}  // namespace kelvo::gui
