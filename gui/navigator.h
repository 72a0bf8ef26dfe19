// The input-chain navigator: moves through the screens of a chain (a pond's input chain, a
// stand-alone tool's chain) one at a time, in a loop. Each screen is made from its factory, shown
// modally and deleted when it closes; it closes by saying which way it leaves (its route), and the
// navigator then makes the next screen. No screen ever shows another one itself, so however long
// the user walks back and forth, only one screen is open and the call depth stays the same.
//
// The navigation values are set here alone, when a screen is left and before the next one is made
// (SetNavigationValues), and the main window's activation runs once when the chain ends. Every
// store a screen makes once it is loaded marks the entered data unsaved (EntryUnsaved, through the
// form's store mark, gui/form.h). A screen's close box leaves as its "ﾒﾆｭｰ" does, with a question
// first once the chain changed something (FormCore::setCloseAsMenu).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/headless/chain.h"
#include "gui/headless/route.h"

class QDialog;
class QWidget;

namespace kelvo::gui {

// Makes a screen (not shown yet) as a child of `parent`; the screen keeps `exit` to leave by.
using ScreenFactory = std::function<std::unique_ptr<QDialog>(QWidget* parent, const ScreenExit& exit)>;

// The screens the chains can show, by name (the old form name, e.g. "Sekkeishurui").
class ScreenRegistry {
public:
    // Registers (or replaces) the factory of screen `name`.
    void add(const std::string& name, ScreenFactory factory);
    bool contains(const std::string& name) const { return factories_.count(name) != 0; }
    // The registered names, in order.
    std::vector<std::string> names() const;
    // The screen `name` made by its factory; nullptr when no screen of that name is registered. A
    // screen that is a Form learns from the registry which screens its routes can reach.
    std::unique_ptr<QDialog> make(const std::string& name, QWidget* parent, const ScreenExit& exit) const;

private:
    std::map<std::string, ScreenFactory> factories_;
};

// --- The navigator (the chains it walks: gui/headless/chain.h) ---------------------------------------

class Navigator {
public:
    // `values`: the model's run values; `screens`: the registry (both outlive the navigator);
    // `activate`: the main window's activation, run once when a chain ends (may be empty);
    // `parent`: the window the screens are shown over.
    Navigator(RunValues& values, const ScreenRegistry& screens, std::function<void()> activate,
              QWidget* parent = nullptr);

    // Runs `chain` from `start` (empty: its first screen) until a screen leaves it: by Menu, Done or
    // Closed, by Next from its last screen or Back from its first (a step that shows no screen). Sets
    // JobKind to the chain's job kind first and leaves it so (the activation reads and resets it).
    // Returns the route that ended the chain.
    //
    // Failures are faults of the program, thrown as std::logic_error after the activation has run:
    // a route names an unregistered screen, next/back without a name leave a screen that is not in
    // the chain's order, or run is called while a chain runs. An exception thrown by a screen
    // passes through the same way (the screen is deleted first).
    Route run(const Chain& chain, const std::string& start = {});

    bool running() const { return running_; }
    // Whether a screen of the chain that runs (or ran last) stored a change.
    bool changed() const { return changed_; }
    // The screen shown now (empty between screens and outside a chain).
    const std::string& current() const { return current_; }

private:
    // The screen a route leads to from screen `from`, or nothing when it ends the chain.
    std::optional<std::string> target(const Chain& chain, const std::string& from, const Route& route) const;
    Route loop(const Chain& chain, std::string name);

    RunValues& values_;
    const ScreenRegistry& screens_;
    std::function<void()> activate_;
    QWidget* parent_;
    bool running_ = false;
    bool changed_ = false;
    std::string current_;
};

}  // namespace kelvo::gui
