// The input-chain navigator (see navigator.h).
#include "gui/navigator.h"

#include <QDialog>
#include <QPointer>

#include <algorithm>
#include <stdexcept>

#include "core/model/entrymark.h"
#include "core/model/runvalues.h"
#include "core/model/table.h"
#include "gui/form.h"

namespace kelvo::gui {

namespace {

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

std::vector<std::string> ScreenRegistry::names() const
{
    std::vector<std::string> names;
    for (const auto& entry : factories_) names.push_back(entry.first);
    return names;
}

std::unique_ptr<QDialog> ScreenRegistry::make(const std::string& name, QWidget* parent, const ScreenExit& exit) const
{
    const auto it = factories_.find(name);
    if (it == factories_.end() || !it->second) return nullptr;
    std::unique_ptr<QDialog> screen = it->second(parent, exit);
    if (auto* form = dynamic_cast<Form*>(screen.get()))
        form->form().setRouteCheck([this](const std::string& target) { return contains(target); });
    return screen;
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
    changed_ = false;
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
        // Every store the screen makes from now on (not its load) marks the entered data unsaved.
        // The close box leaves as "ﾒﾆｭｰ", asking first when the chain changed something.
        if (auto* form = dynamic_cast<Form*>(screen.get())) {
            form->form().setStoreMark([this] {
                MarkEntryUnsaved(values_);
                changed_ = true;
            });
            form->form().setCloseAsMenu([this] { return changed_; });
        }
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

}  // namespace kelvo::gui
