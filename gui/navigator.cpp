// The input-chain navigator (see navigator.h).
#include "gui/navigator.h"

#include <QDialog>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <stdexcept>

#include "core/model/runvalues.h"
#include "core/model/table.h"
#include "gui/errorboundary.h"
#include "gui/twips.h"

namespace kelvo::gui {

namespace {

struct ButtonText {
    RouteKind kind;
    const char* name;
    const char* caption;
};
// The chain buttons as every chain screen names and labels them.
constexpr ButtonText kButtons[] = {
    {RouteKind::Next, "Command21", "次画面"},
    {RouteKind::Back, "Command20", "前画面"},
    {RouteKind::First, "Command1", "当初"},
    {RouteKind::Menu, "Command4", "ﾒﾆｭｰ"},
    {RouteKind::Done, "Command2", "完了"},
};

const ButtonText* ButtonOf(RouteKind kind)
{
    for (const ButtonText& b : kButtons)
        if (b.kind == kind) return &b;
    return nullptr;
}

// What was being done when a chain button's work failed: "「次画面」の処理".
std::string DoingOf(RouteKind kind)
{
    const ButtonText* b = ButtonOf(kind);
    return std::string("「") + (b ? b->caption : "") + "」の処理";
}

// One screen's stay: the route it left by, and the screen while it is shown.
struct Stay {
    std::optional<Route> route;
    QDialog* screen = nullptr;
};

}  // namespace

// ---- registry ------------------------------------------------------------------------------------

void ScreenRegistry::add(const std::string& name, ScreenFactory factory)
{
    factories_[name] = std::move(factory);
}

std::unique_ptr<QDialog> ScreenRegistry::make(const std::string& name, QWidget* parent, const ScreenExit& exit) const
{
    const auto it = factories_.find(name);
    if (it == factories_.end() || !it->second) return nullptr;
    return it->second(parent, exit);
}

// ---- navigator -----------------------------------------------------------------------------------

Navigator::Navigator(RunValues& values, const ScreenRegistry& screens, std::function<void()> activate,
                     QWidget* parent)
    : values_(values), screens_(screens), activate_(std::move(activate)), parent_(parent)
{
}

Route Navigator::run(const Chain& chain, const std::string& start)
{
    if (running_) throw std::logic_error("an input chain is already running");
    const std::string first = start.empty() && !chain.order.empty() ? chain.order.front() : start;
    running_ = true;
    values_.JobKind = chain.jobKind;
    Route last;
    try {
        last = loop(chain, first);
    } catch (...) {
        running_ = false;
        current_.clear();
        if (activate_) activate_();
        throw;
    }
    running_ = false;
    current_.clear();
    if (activate_) activate_();
    return last;
}

Route Navigator::loop(const Chain& chain, std::string name)
{
    for (;;) {
        // Make the screen; it may leave while it loads, and is then never shown.
        auto stay = std::make_shared<Stay>();
        ScreenExit exit([weak = std::weak_ptr<Stay>(stay)](const Route& route) {
            const auto s = weak.lock();
            if (!s || s->route) return;
            s->route = route;
            if (s->screen) s->screen->done(QDialog::Accepted);
        });
        std::unique_ptr<QDialog> screen = screens_.make(name, parent_, exit);
        if (!screen) throw std::logic_error("no input screen is registered as \"" + name + "\"");
        current_ = name;
        if (!stay->route) {
            const QPointer<QDialog> shown = screen.get();
            stay->screen = screen.get();
            screen->exec();
            stay->screen = nullptr;
            // A screen that deletes itself on closing is gone already.
            if (!shown) (void)screen.release();
        }
        // The screen is gone before anything else happens.
        screen.reset();
        current_.clear();

        const Route route = stay->route.value_or(Route{});
        SetNavigationValues(values_, route.kind, chain.tool);
        const std::optional<std::string> next = target(chain, name, route);
        if (!next) return route;
        name = *next;
    }
}

std::optional<std::string> Navigator::target(const Chain& chain, const std::string& from, const Route& route) const
{
    switch (route.kind) {
    case RouteKind::Menu:
    case RouteKind::Done:
    case RouteKind::Closed: return std::nullopt;
    case RouteKind::Goto:
        if (route.screen.empty()) throw std::logic_error("a named route without a screen name");
        return route.screen;
    case RouteKind::First:
        if (!route.screen.empty()) return route.screen;
        if (chain.order.empty()) throw std::logic_error("a chain without a start screen");
        return chain.order.front();
    case RouteKind::Next:
    case RouteKind::Back: break;
    }
    if (!route.screen.empty()) return route.screen;
    const auto at = std::find(chain.order.begin(), chain.order.end(), from);
    if (at == chain.order.end())
        throw std::logic_error("\"" + from + "\" is not in the chain's order and names no next screen");
    if (route.kind == RouteKind::Next) {
        const auto after = std::next(at);
        if (after == chain.order.end()) return std::nullopt;  // a forward step that shows no screen
        return *after;
    }
    if (at == chain.order.begin()) return std::nullopt;  // nothing before the first screen
    return *std::prev(at);
}

// ---- chain buttons -------------------------------------------------------------------------------

QString ChainButtonName(RouteKind kind)
{
    const ButtonText* b = ButtonOf(kind);
    return b ? QString::fromUtf8(b->name) : QString();
}

QString ChainButtonCaption(RouteKind kind)
{
    const ButtonText* b = ButtonOf(kind);
    return b ? QString::fromUtf8(b->caption) : QString();
}

std::vector<QPushButton*> PlaceChainButtons(QWidget& form, const std::vector<ChainButton>& buttons,
                                            const ScreenExit& exit)
{
    std::vector<QPushButton*> placed;
    for (const ChainButton& b : buttons) {
        auto* button = new QPushButton(ChainButtonCaption(b.kind), &form);
        button->setObjectName(ChainButtonName(b.kind));
        Twips::Place(*button, b.left, b.top, b.width, b.height);
        QObject::connect(button, &QPushButton::clicked, button, [exit, kind = b.kind, decide = b.decide] {
            ErrorBoundary::guard(DoingOf(kind), [&] {
                const std::optional<Route> route = decide ? decide() : std::optional<Route>(Route{kind, {}});
                if (route) exit.leave(*route);
            });
        });
        placed.push_back(button);
    }
    return placed;
}

}  // namespace kelvo::gui
