// The screen-test harness: drives a screen as the user does, by its controls' old names (typing
// into a field, Enter, leaving a field, clicking a button or an option with its mouse release),
// answers its questions through the ScriptedPrompt the screen was given, reads the model, and
// checks that every caption is whole and no two controls overlap. Also names the cases of
// parameterised tests readably.
#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>
#include <Qt>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <functional>
#include <type_traits>
#include <vector>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/navigator.h"



namespace kelvo::gui {

// A control the harness cannot find or use as asked: the test fails with this text.
class HarnessError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A ScriptedPrompt whose boxes take the focus as real ones do: while a message or question is
// "open", a window of its own is active, and the window that had the focus gets it back after.
class BoxPrompt : public ScriptedPrompt {
public:
    void message(const std::string& text, const std::string& title = kMessageTitle) override;
    bool askYesNo(const std::string& text, const std::string& title = kMessageTitle) override;
    Answer askYesNoCancel(const std::string& text, const std::string& title = kMessageTitle) override;

private:
    void takeFocusAWhile();
};

class ScreenHarness {
public:
    ScreenHarness();

    // The model and the prompt to build the screen with.
    Model m;
    BoxPrompt prompt;

    // Shows `screen` (not modally) and makes it the active window.
    void open(QWidget& screen);

    // The control of that old name (objectName) in the open screen, as a W. Throws HarnessError when
    // there is none, more than one, or it is not a W.
    template <class W = QWidget>
    W& find(std::string_view name) const
    {
        QWidget& widget = findWidget(name);
        if (W* typed = qobject_cast<W*>(&widget)) return *typed;
        throw HarnessError("control " + std::string(name) + " is not a " + W::staticMetaObject.className());
    }
    // The caption of a label, button, option, check box or frame, or the text of a field (UTF-8).
    std::string text(std::string_view name) const;
    // Whether the control is shown (within the screen) and enabled.
    bool shown(std::string_view name) const;
    bool enabled(std::string_view name) const;
    // The old name of the control that has the focus ("" when none has).
    std::string focused() const;

    // Puts the focus into the field (as Tab does) unless it has it, and replaces its whole text by
    // typing `text` character by character.
    void type(std::string_view field, const QString& text);
    // Presses Enter on the control that has the focus.
    void pressEnter();
    // Presses a key on the control that has the focus.
    void pressKey(Qt::Key key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Leaves the control that has the focus with Tab (the focus moves on in tab order).
    void leave();
    // Clicks the control with the left button (press and release over it): the focus moves to it as
    // a mouse click moves it, then its click and its mouse release follow. Throws HarnessError for
    // a control that is hidden or disabled (the user could not click it).
    void click(std::string_view name);

    // The answer to the next question the screen asks (queued after those already given).
    void answerNext(bool yes) { prompt.answers.push_back(yes); }
    void answerNext(Prompt::Answer answer) { prompt.answers.push_back(answer); }
    std::vector<std::string> messages() const { return prompt.texts(ScriptedPrompt::Kind::Message); }
    std::vector<std::string> questions() const { return prompt.texts(ScriptedPrompt::Kind::Question); }
    int beeps() const { return static_cast<int>(prompt.texts(ScriptedPrompt::Kind::Beep).size()); }

    // Every fault the widget layer's layout check (gui/layoutcheck.h) finds on the open screen,
    // described with the controls' names: "X: caption "…" is wider (taller) than its control",
    // "A and B overlap", "X: lies outside P", else the check's own line; empty when the screen is
    // laid out well. With KELVO_SCREEN_SHOTS set to a folder, a picture of the screen is saved
    // there at each check, to be looked at.
    std::vector<std::string> layoutFaults() const;

    // Lets queued events run (deferred focus moves, single-shot timers).
    static void settle();

private:
    QWidget& findWidget(std::string_view name) const;
    QWidget& focusWidget() const;

    QWidget* screen_ = nullptr;
};

// --- Typing into a grid ----------------------------------------------------------------------------

class FlexGrid;

// Types `text` into cell (row, col) of `grid` as the user does: the grid has the focus, a typed key
// opens the floating box (a text that starts with a character beyond ASCII arrives whole, as an
// input method hands it over), Enter commits the edit.
void TypeCell(ScreenHarness& h, FlexGrid& grid, int row, int col, const QString& text);

// Writes `text` into cell (row, col) of a grid edited in its own cells, as its editor does when the
// edit ends (a kind from the drop-down list included), and lets the grid's handling run.
void EditCell(FlexGrid& grid, int row, int col, const char* text);

// Makes (row, col) the current cell of `grid` and clicks it, as the user's click on the cell does.
void ClickCell(FlexGrid& grid, int row, int col);

// Chooses `text` in cell (row, col) as the grid's drop-down list does: the list's editor writes the
// chosen entry into the cell and the grid tells the edit (EditCell), then the user clicks the row.
void ChooseInCell(FlexGrid& grid, int row, int col, const char* text);

// --- Clicking a window the harness has not opened ---------------------------------------------------

// A press and release of the left button in the middle of `widget` (a control of a window that is
// not the open screen, such as a pond of the main window), sent straight to it, without the focus
// move and the settling of ScreenHarness::click.
void ClickWithMouse(QWidget& widget);

// --- Walking a chain -------------------------------------------------------------------------------

// A stand-in for a screen of other work in a chain: leaves at once by `route`.
ScreenFactory PassingScreen(Route route);

// Acts once on each modal screen that shows while it runs (a chain's screens, shown one after the
// other by the navigator): `act(screen, its old name)` does what the user does there.
class ChainWalker {
public:
    explicit ChainWalker(std::function<void(QWidget&, const std::string&)> act);
    void start() { poll_.start(); }
    void stop() { poll_.stop(); }
    // The screens acted on, in order.
    const std::vector<std::string>& seen() const { return seen_; }

private:
    std::function<void(QWidget&, const std::string&)> act_;
    std::vector<std::string> seen_;
    QTimer poll_;
};

// --- Names of parameterised test cases ----------------------------------------------------------

// A test name from the case's fields: texts keep their ASCII letters and digits, numbers are
// written as digits (a minus as "minus", a point as "p": -1.5 gives "minus1p5"); a number
// directly after a text joins it, other parts are joined with "_". CaseName("mode", 2, "v", 2, 0)
// gives "mode2_v2_0".
namespace case_name_detail {
std::string Text(std::string_view text);
std::string Number(double value);
}  // namespace case_name_detail

template <class... Parts>
std::string CaseName(const Parts&... parts)
{
    std::string name;
    bool afterText = false;
    auto add = [&](const auto& part) {
        using P = std::decay_t<decltype(part)>;
        std::string text;
        const bool number = std::is_arithmetic_v<P>;
        if constexpr (std::is_arithmetic_v<P>)
            text = case_name_detail::Number(static_cast<double>(part));
        else
            text = case_name_detail::Text(part);
        if (text.empty()) return;
        if (!name.empty() && !(number && afterText)) name += '_';
        name += text;
        afterText = !number;
    };
    (add(parts), ...);
    return name.empty() ? "case" : name;
}

// The name generator of INSTANTIATE_TEST_SUITE_P from a function of the case:
//   INSTANTIATE_TEST_SUITE_P(Edges, Lines, ::testing::ValuesIn(kCases),
//                            NameCases<Case>([](const Case& c) { return CaseName("mode", c.mode); }));
template <class Case, class F>
auto NameCases(F name)
{
    return [name](const ::testing::TestParamInfo<Case>& info) { return name(info.param); };
}

}  // namespace kelvo::gui
