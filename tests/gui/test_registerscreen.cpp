// Registering a screen that owns its controller: a fresh controller for every screen made, made
// before its form and destroyed after it; the form's own arguments in their place; and the
// screen's widget that the controller's hooks open windows over (the parent while the controller
// is made, the screen once it exists, nothing once it is gone).
#include "gui/registerscreen.h"

#include <QDialog>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/seams/prompt.h"

namespace kelvo::gui {
namespace {

// The order in which the controllers and forms come and go, shared by all of them.
struct Trace {
    std::vector<std::string> events;
};

// A controller that counts itself and keeps a hook that opens "a window" over the screen.
class Counter {
public:
    Counter(Trace& t, int serial, std::function<QWidget*()> over) : t_(&t), serial_(serial), over_(std::move(over))
    {
        t_->events.push_back("controller " + std::to_string(serial_));
    }
    Counter(Counter&& other) noexcept : t_(other.t_), serial_(other.serial_), over_(std::move(other.over_))
    {
        other.t_ = nullptr;
    }
    ~Counter()
    {
        if (t_) t_->events.push_back("~controller " + std::to_string(serial_));
    }

    int serial() const { return serial_; }
    QWidget* windowOver() const { return over_ ? over_() : nullptr; }

private:
    Trace* t_;
    int serial_;
    std::function<QWidget*()> over_;
};

// A form over the controller; `label` stands for the arguments a form takes besides the common ones.
class CounterForm : public QDialog {
public:
    CounterForm(Counter& c, Prompt&, const ScreenExit&, std::string label, QWidget* parent)
        : QDialog(parent), counter(c), label(std::move(label)), trace_(nullptr)
    {
    }
    CounterForm(Counter& c, Prompt& prompt, const ScreenExit& exit, std::string label, Trace& t, QWidget* parent)
        : CounterForm(c, prompt, exit, std::move(label), parent)
    {
        trace_ = &t;
        trace_->events.push_back("form " + std::to_string(c.serial()));
    }
    ~CounterForm() override
    {
        if (trace_) trace_->events.push_back("~form " + std::to_string(counter.serial()));
    }

    Counter& counter;
    std::string label;

private:
    Trace* trace_;
};

TEST(RegisterScreen, EachScreenMakesItsOwnControllerFirstAndDropsItLast)
{
    Trace trace;
    ScriptedPrompt prompt;
    ScreenRegistry screens;
    int made = 0;
    RegisterScreen<CounterForm>(
        screens, "Counted", prompt, [&] { return Counter(trace, ++made, {}); }, std::string("caption"),
        std::ref(trace));
    ASSERT_TRUE(screens.contains("Counted"));

    QWidget window;
    for (int round = 1; round <= 2; ++round) {
        trace.events.clear();
        std::unique_ptr<QDialog> screen = screens.make("Counted", &window, ScreenExit());
        auto* form = dynamic_cast<CounterForm*>(screen.get());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->counter.serial(), round);  // a fresh controller every time
        EXPECT_EQ(form->label, "caption");
        EXPECT_EQ(form->parentWidget(), &window);
        screen.reset();
        const std::string n = std::to_string(round);
        EXPECT_EQ(trace.events,
                  (std::vector<std::string>{"controller " + n, "form " + n, "~form " + n, "~controller " + n}));
    }
}

TEST(RegisterScreen, HooksOpenTheirWindowsOverTheScreenOnceItExists)
{
    Trace trace;
    ScriptedPrompt prompt;
    ScreenRegistry screens;
    QWidget* seenWhileMaking = nullptr;
    std::optional<ScreenWidget> kept;  // what a hook keeps
    RegisterScreen<CounterForm>(
        screens, "Hooked", prompt,
        [&](const ScreenWidget& self) {
            seenWhileMaking = self.get();
            kept = self;
            return Counter(trace, 1, [self] { return self.get(); });
        },
        std::string());

    QWidget window;
    std::unique_ptr<QDialog> screen = screens.make("Hooked", &window, ScreenExit());
    auto* form = dynamic_cast<CounterForm*>(screen.get());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(seenWhileMaking, &window);  // the screen did not exist yet
    EXPECT_EQ(form->counter.windowOver(), screen.get());

    // A hook kept past the screen finds no widget instead of a dangling one.
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->get(), screen.get());
    screen.reset();
    EXPECT_EQ(kept->get(), nullptr);
}

}  // namespace
}  // namespace kelvo::gui
