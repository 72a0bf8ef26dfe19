// The input-chain navigator: a chain walked forwards, backwards, to the start, to a named screen
// and out, one screen at a time and never nested; the navigation values set once per step as the
// chain buttons say; the main window's activation once at the end; the faults of a chain that names
// no screen.
#include "gui/navigator.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/model/runvalues.h"
#include "core/seams/prompt.h"

namespace kelvo::gui {
namespace {

constexpr int16_t kUnset = 7;  // a value no navigation step writes

// What a chain step does once its screen is shown: click a chain button (by its fixed name) or
// leave through the exit directly (for routes no button gives).
struct Step {
    std::string screen;      // the screen expected to be shown
    std::string button;      // the button to click, or empty
    Route route;             // the route to leave by when no button is clicked
};

// Everything the dummy screens observe, shared by all of them.
struct Observed {
    int live = 0, maxLive = 0;         // screens made and not yet deleted
    int depth = 0, maxDepth = 0;       // nested exec calls
    int shown = 0;
    struct Load {
        std::string screen;
        int16_t navBack, skipMain, jobKind, skipTool;
    };
    std::vector<Load> loads;           // the values each screen finds when it is made
    std::deque<Step> script;
    std::vector<std::string> failures; // a screen that was not the one expected
};

// A chain screen with the five chain buttons; when shown it performs the next step of the script.
class DummyScreen : public QDialog {
public:
    DummyScreen(std::string name, const ScreenExit& exit, Observed& o, RunValues& v, bool leaveOnLoad = false)
        : name_(std::move(name)), exit_(exit), o_(o)
    {
        setObjectName(QString::fromStdString(name_));
        ++o_.live;
        o_.maxLive = std::max(o_.maxLive, o_.live);
        o_.loads.push_back({name_, v.NavBackFlag, v.SkipMainRefresh, v.JobKind, v.SkipToolPrint});
        const std::pair<RouteKind, const char*> buttons[] = {{RouteKind::Next, "Command21"},
                                                             {RouteKind::Back, "Command20"},
                                                             {RouteKind::First, "Command1"},
                                                             {RouteKind::Menu, "Command4"},
                                                             {RouteKind::Done, "Command2"}};
        for (const auto& [kind, name] : buttons) {
            auto* button = new QPushButton(this);
            button->setObjectName(QString::fromUtf8(name));
            connect(button, &QPushButton::clicked, this, [this, kind = kind] { exit_.leave(Route{kind, {}}); });
        }
        if (leaveOnLoad) perform();
    }
    ~DummyScreen() override { --o_.live; }

    int exec() override
    {
        ++o_.depth;
        o_.maxDepth = std::max(o_.maxDepth, o_.depth);
        ++o_.shown;
        QTimer::singleShot(0, this, [this] { perform(); });
        const int r = QDialog::exec();
        --o_.depth;
        return r;
    }

private:
    void perform()
    {
        if (o_.script.empty()) {
            o_.failures.push_back(name_ + ": no step left");
            reject();
            return;
        }
        const Step step = o_.script.front();
        o_.script.pop_front();
        if (step.screen != name_) o_.failures.push_back("shown " + name_ + ", expected " + step.screen);
        if (step.button.empty() && step.route.kind == RouteKind::Closed) reject();  // the close box
        else if (step.button.empty()) exit_.leave(step.route);
        else if (auto* b = findChild<QPushButton*>(QString::fromStdString(step.button))) b->click();
        else o_.failures.push_back("no button " + step.button);
    }

    std::string name_;
    ScreenExit exit_;
    Observed& o_;
};

class NavigatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        v_.NavBackFlag = kUnset;
        v_.SkipMainRefresh = kUnset;
        v_.SkipToolPrint = kUnset;
        for (const char* name : {"Start", "Middle", "Tool"}) add(name);
    }

    void add(const std::string& name, bool leaveOnLoad = false)
    {
        registry_.add(name, [this, name, leaveOnLoad](QWidget* parent, const ScreenExit& exit) {
            auto s = std::make_unique<DummyScreen>(name, exit, o_, v_, leaveOnLoad);
            s->setParent(parent, s->windowFlags());
            return std::unique_ptr<QDialog>(std::move(s));
        });
    }

    Navigator navigator()
    {
        return Navigator(v_, registry_, [this] {
            ++activations_;
            liveAtActivation_ = o_.live;
        });
    }

    RunValues v_;
    ScreenRegistry registry_;
    Observed o_;
    int activations_ = 0;
    int liveAtActivation_ = -1;
    const Chain chain_{{"Start", "Middle"}, kJobPondChain, false};
};

TEST_F(NavigatorTest, WalksForwardsBackToTheStartAndOutOneScreenAtATime)
{
    v_.ProductMode = kProductLateral;
    o_.script = {
        {"Start", "Command21", {}},                 // 次画面
        {"Middle", "Command20", {}},                // 前画面
        {"Start", "Command21", {}},                 // 次画面
        {"Middle", "Command1", {}},                 // 当初
        {"Start", "", Route::to("Tool")},           // a tool the screen calls on
        {"Tool", "", Route::next("Middle")},        // its return names the screen
        {"Middle", "Command4", {}},                 // ﾒﾆｭｰ
    };
    Navigator nav = navigator();
    const Route end = nav.run(chain_);

    EXPECT_EQ(o_.failures, std::vector<std::string>{});
    EXPECT_TRUE(o_.script.empty());
    EXPECT_EQ(end, Route::menu());
    EXPECT_EQ(o_.shown, 7);
    EXPECT_EQ(o_.maxDepth, 1) << "each screen is shown after the one before it has closed";
    EXPECT_EQ(o_.maxLive, 1) << "each screen is deleted before the next is made";
    EXPECT_EQ(activations_, 1);
    EXPECT_EQ(liveAtActivation_, 0);
    EXPECT_FALSE(nav.running());

    // What each screen found when it was made: the flags of the step that led to it.
    struct Expect {
        const char* screen;
        int16_t navBack, skipMain;
    };
    const Expect expected[] = {
        {"Start", kUnset, kUnset}, {"Middle", 0, 1}, {"Start", -1, 1}, {"Middle", 0, 1},
        {"Start", -1, 1},          {"Tool", -1, 1},  {"Middle", 0, 1},
    };
    ASSERT_EQ(o_.loads.size(), std::size(expected));
    for (std::size_t i = 0; i < o_.loads.size(); ++i) {
        EXPECT_EQ(o_.loads[i].screen, expected[i].screen) << i;
        EXPECT_EQ(o_.loads[i].navBack, expected[i].navBack) << i;
        EXPECT_EQ(o_.loads[i].skipMain, expected[i].skipMain) << i;
        EXPECT_EQ(o_.loads[i].jobKind, kJobPondChain) << i;
        EXPECT_EQ(o_.loads[i].skipTool, kUnset) << i << ": not a tool's chain";
    }
    EXPECT_EQ(v_.NavBackFlag, -1);
    EXPECT_EQ(v_.JobKind, kJobPondChain) << "left for the main window's activation";
}

TEST_F(NavigatorTest, EachWayOutEndsTheChainOnceWithItsFlags)
{
    struct Case {
        const char* name;
        std::vector<Step> script;
        Route end;
        int16_t navBack, skipTool;
    };
    const Case cases[] = {
        {"完了", {{"Start", "Command2", {}}}, Route::done(), 0, 0},
        {"ﾒﾆｭｰ", {{"Start", "Command4", {}}}, Route::menu(), -1, 0},
        {"次画面 of the last screen", {{"Start", "Command21", {}}, {"Middle", "Command21", {}}}, Route::next(), 0, 1},
        {"前画面 of the first screen", {{"Start", "Command20", {}}}, Route::back(), -1, 1},
        {"close box", {{"Start", "", Route{}}}, Route{}, kUnset, kUnset},
    };
    for (const Case& c : cases) {
        SetUp();
        o_ = Observed{};
        activations_ = 0;
        o_.script.assign(c.script.begin(), c.script.end());
        Navigator nav = navigator();
        const Chain toolChain{{"Start", "Middle"}, 81, true};
        EXPECT_EQ(nav.run(toolChain), c.end) << c.name;
        EXPECT_EQ(o_.failures, std::vector<std::string>{}) << c.name;
        EXPECT_EQ(activations_, 1) << c.name;
        EXPECT_EQ(o_.live, 0) << c.name;
        EXPECT_EQ(v_.NavBackFlag, c.navBack) << c.name;
        EXPECT_EQ(v_.SkipToolPrint, c.skipTool) << c.name;
        EXPECT_EQ(v_.SkipMainRefresh, kUnset) << c.name << ": first product mode";
        EXPECT_EQ(v_.JobKind, 81) << c.name;
    }
}

TEST_F(NavigatorTest, ScreenThatLeavesWhileItLoadsIsNeverShown)
{
    add("Passing", true);
    o_.script = {{"Start", "", Route::to("Passing")}, {"Passing", "Command21", {}}, {"Middle", "Command2", {}}};
    const Chain chain{{"Start", "Passing", "Middle"}, kJobPondChain, false};
    Navigator nav = navigator();
    EXPECT_EQ(nav.run(chain), Route::done());
    EXPECT_EQ(o_.failures, std::vector<std::string>{});
    EXPECT_EQ(o_.shown, 2);
    EXPECT_EQ(o_.loads.size(), 3u);
}

TEST_F(NavigatorTest, FaultsOfAChainEndItAfterTheActivation)
{
    struct Case {
        const char* name;
        Step step;
    };
    const Case cases[] = {
        {"an unregistered screen", {"Start", "", Route::next("Nowhere")}},
        {"next from a screen outside the order", {"Start", "", Route::to("Tool")}},
    };
    for (const Case& c : cases) {
        o_ = Observed{};
        activations_ = 0;
        o_.script = {c.step, {"Tool", "", Route::next()}};
        Navigator nav = navigator();
        EXPECT_THROW(nav.run(chain_), std::logic_error) << c.name;
        EXPECT_EQ(activations_, 1) << c.name;
        EXPECT_EQ(o_.live, 0) << c.name;
        EXPECT_FALSE(nav.running()) << c.name;
    }

    // A chain started from inside a running chain is refused: screens are never nested.
    o_ = Observed{};
    activations_ = 0;
    Navigator nav = navigator();
    bool refused = false;
    registry_.add("Nesting", [&](QWidget*, const ScreenExit& exit) {
        try {
            nav.run(chain_);
        } catch (const std::logic_error&) {
            refused = true;
        }
        exit.leave(Route::done());
        return std::make_unique<QDialog>();
    });
    EXPECT_EQ(nav.run(Chain{{"Nesting"}, kJobPondChain, false}), Route::done());
    EXPECT_TRUE(refused);
    EXPECT_EQ(activations_, 1);
}

}  // namespace
}  // namespace kelvo::gui
