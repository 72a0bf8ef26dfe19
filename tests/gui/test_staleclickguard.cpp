// A click that began before a screen was shown does not act on it: the second click of a quick
// double-click on "次画面" that lands on the next screen's "前画面", and a button pressed on one
// screen and released on the next. The mouse events come as the window system delivers them
// (spontaneous, with their time stamps, double clicks detected by Qt), to chain screens walked by
// the navigator; a click of the screen's own still acts.
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/model/runvalues.h"
#include "core/seams/prompt.h"
#include "gui/form.h"
#include "gui/navigator.h"
#include "tests/gui/screenharness.h"

// The window system's mouse entry that QTest's mouse functions use: an event given its time stamp
// (ms), delivered as a real one is.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);
QT_END_NAMESPACE

namespace kelvo::gui {
namespace {

// Where the two screens put their buttons: "次画面" of the first where "前画面" of the second is.
constexpr TwipsPlace kLeftButton = {600, 600, 1500, 450};
constexpr TwipsPlace kRightButton = {2700, 600, 1500, 450};

// The first screen: "次画面" on the left. The second: "前画面" on the left (a click), "次画面" on the
// right acting on the mouse release, as several of the old buttons did.
constexpr ControlRow kFirstRows[] = {
    {"Command21", ControlKind::CommandButton, "次画面", kLeftButton, "", kAllLayouts, 0},
};
constexpr ControlRow kSecondRows[] = {
    {"Command20", ControlKind::CommandButton, "前画面", kLeftButton, "", kAllLayouts, 0},
    {"Command21", ControlKind::MouseUpButton, "次画面", kRightButton, "", kAllLayouts, 1},
};

// A chain screen whose buttons leave by their routes and write what acted into `log`.
class TwoButtonScreen : public Form {
public:
    TwoButtonScreen(const std::string& name, std::span<const ControlRow> rows, Prompt& prompt, const ScreenExit& exit,
                    std::vector<std::string>& log, QWidget* parent)
        : Form(prompt, parent), exit_(exit)
    {
        setObjectName(QString::fromStdString(name));
        build(rows);
        setClientSize(4800, 1800);
        setExit(exit);
        for (const ControlRow& row : rows) {
            const std::string button = row.name;
            const Route route = button == "Command20" ? Route::back() : Route::next();
            auto act = [&log, name, button, route]() -> std::optional<Route> {
                log.push_back(name + " " + button);
                return route;
            };
            if (row.kind == ControlKind::MouseUpButton)
                onMouseUp(button, [act, exit] { exit.leave(*act()); });
            else
                onRoute(button, RouteTarget(), act);
        }
    }

    // Leaves forwards as a key would take it on.
    void leaveForwards() { exit_.leave(Route::next()); }

private:
    ScreenExit exit_;
};

// One mouse event the user makes: on which control of the screen shown, what, and when (ms).
struct Mouse {
    const char* control;  // empty: the screen leaves by itself (as a key would take it on)
    QEvent::Type type;
    int at;
};
constexpr Mouse kScreenLeaves = {"", QEvent::None, 0};

void Deliver(QWidget& screen, const Mouse& e, int base)
{
    QWidget& control = *screen.findChild<QWidget*>(QString::fromUtf8(e.control));
    QWindow* window = screen.windowHandle();
    const QPointF local = control.mapTo(&screen, QPointF(control.rect().center()));
    const bool press = e.type == QEvent::MouseButtonPress;
    qt_handleMouseEvent(window, local, window->mapToGlobal(local), press ? Qt::LeftButton : Qt::NoButton,
                        Qt::LeftButton, e.type, Qt::NoModifier, base + e.at);
    QApplication::processEvents();
}

TEST(StaleClickGuard, AClickBegunBeforeAScreenWasShownDoesNotActOnIt)
{
    constexpr auto Press = QEvent::MouseButtonPress;
    constexpr auto Release = QEvent::MouseButtonRelease;
    struct Case {
        const char* what;
        std::vector<std::vector<Mouse>> shows;  // the events made on each screen shown, in turn
        std::vector<std::string> acted;         // the buttons that acted
        std::vector<std::string> seen;          // the screens shown
    };
    const Case cases[] = {
        {"a double-click on 次画面 whose second click lands on the next screen's 前画面",
         {{{"Command21", Press, 0}, {"Command21", Release, 60}}, {{"Command20", Press, 130}, {"Command20", Release, 190}}},
         {"First Command21"},
         {"First", "Second"}},
        {"the same, then the next screen's own click acts",
         {{{"Command21", Press, 0}, {"Command21", Release, 60}},
          {{"Command20", Press, 130}, {"Command20", Release, 190}, {"Command21", Press, 900}, {"Command21", Release, 960}}},
         {"First Command21", "Second Command21"},
         {"First", "Second"}},
        {"a quick click elsewhere on the next screen, too far off for a double-click, acts",
         {{{"Command21", Press, 0}, {"Command21", Release, 60}}, {{"Command21", Press, 130}, {"Command21", Release, 190}}},
         {"First Command21", "Second Command21"},
         {"First", "Second"}},
        {"a button pressed on one screen and released on the next, on a button acting on the release",
         {{{"Command21", Press, 0}, kScreenLeaves}, {{"Command21", Release, 900}}},
         {},
         {"First", "Second"}},
        {"the next screen's own click after a double-click's time acts",
         {{{"Command21", Press, 0}, {"Command21", Release, 60}}, {{"Command20", Press, 1500}, {"Command20", Release, 1560}}, {}},
         {"First Command21", "Second Command20"},
         {"First", "Second", "First"}},
        {"the next screen's own release-acting button, clicked after a double-click's time, acts",
         {{{"Command21", Press, 0}, {"Command21", Release, 60}}, {{"Command21", Press, 1500}, {"Command21", Release, 1560}}},
         {"First Command21", "Second Command21"},
         {"First", "Second"}},
    };
    int base = 100000;  // time stamps keep rising from case to case, as the window system's do
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        base += 100000;
        RunValues values;
        ScriptedPrompt prompt;
        std::vector<std::string> acted;
        ScreenRegistry screens;
        screens.add("First", [&](QWidget* parent, const ScreenExit& exit) -> std::unique_ptr<QDialog> {
            return std::make_unique<TwoButtonScreen>("First", kFirstRows, prompt, exit, acted, parent);
        });
        screens.add("Second", [&](QWidget* parent, const ScreenExit& exit) -> std::unique_ptr<QDialog> {
            return std::make_unique<TwoButtonScreen>("Second", kSecondRows, prompt, exit, acted, parent);
        });
        Navigator navigator(values, screens, {});
        std::deque<std::vector<Mouse>> shows(k.shows.begin(), k.shows.end());
        ChainWalker walker([&](QWidget& screen, const std::string&) {
            const QPointer<QWidget> alive = &screen;
            const std::vector<Mouse> events = shows.empty() ? std::vector<Mouse>{} : shows.front();
            if (!shows.empty()) shows.pop_front();
            for (const Mouse& e : events) {
                if (!alive) break;
                if (e.control[0] == '\0') static_cast<TwoButtonScreen&>(screen).leaveForwards();
                else Deliver(screen, e, base);
            }
            // A screen still shown once its events are made: the chain ends there.
            if (alive && alive->isVisible()) static_cast<QDialog&>(*alive).reject();
        });
        walker.start();
        navigator.run(Chain{{"First", "Second"}, kJobPondChain, false});
        walker.stop();
        EXPECT_EQ(acted, k.acted);
        EXPECT_EQ(walker.seen(), k.seen);
    }
}

}  // namespace
}  // namespace kelvo::gui
