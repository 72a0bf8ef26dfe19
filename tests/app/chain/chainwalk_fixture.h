// A walk through the pond chain's registered screens, as a screen test drives its screen in the
// chain: the navigator shows the screens one after the other, a ChainWalker opens each in a screen
// harness and collects its layout faults, and each screen's step does what the user does there (by
// default "次画面"). Screens a test does not drive stand in, counted or not. The usual step of such a
// walk, "back once, then on", is BackOnceThenOn; PassingRainfall gives a pond the design rainfall the
// rainfall screen lets on with.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/chain/pondscreens.h"
#include "app/chain/startscreens.h"
#include "app/chain/toolfilesaving.h"
#include "chains/screennames.h"
#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "gui/headless/chain.h"
#include "gui/headless/route.h"
#include "gui/navigator.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui::chainwalk {

// What the user does on a screen of the walk at its `visit`-th showing (from 1), leaving it too.
using Step = std::function<void(ScreenHarness& drive, int visit)>;

// The user's "back once, then on" on a screen: `filled` does what is done there on each visit (it
// may be empty), then "前画面" (Command20) on the first visit and "次画面" (Command21) on the others.
inline Step BackOnceThenOn(Step filled = {})
{
    return [filled = std::move(filled)](ScreenHarness& drive, int visit) {
        if (filled) filled(drive, visit);
        drive.click(visit == 1 ? "Command20" : "Command21");
    };
}

// Pond (1, 1)'s design rainfall as the rainfall screen's "次画面" lets it on: one formula
// 5000 / (t^(3/4) + 40) of 24 hours, 50 years, the back-loaded shape.
inline void PassingRainfall(Model& m)
{
    m.FormulaA1(1, 1) = 5000, m.FormulaB1(1, 1) = 40, m.FormulaN1(1, 1) = 3, m.FormulaM1(1, 1) = 4;
    m.FormulaCount(1, 1) = 1, m.RainHours(1, 1) = 24, m.ReturnPeriod(1, 1) = 50, m.HyetoShape(1, 1) = kHyetoShapeBack;
    m.FormulaJunction(1, 1) = 1440;
}

// The pond chain's screens registered for `m` (which must outlive the walk), walked by a navigator.
class PondChainWalk {
public:
    explicit PondChainWalk(Model& m) : m_(m) { RegisterPondScreens(screens, m, prompt, files); }

    // The harness the screens are walked in; its prompt is the screens' prompt (answerNext answers
    // their questions).
    ScreenHarness drive;
    BoxPrompt& prompt = drive.prompt;
    ScriptedFileChooser files;
    ScreenRegistry screens;
    // Each screen's step; a screen shown without one is left by "次画面" (and fails the test when
    // `onlyStepped`: the walk expects no other screen).
    std::map<std::string, Step> steps;
    bool onlyStepped = false;

    // `name` made as a screen that leaves at once by `route` (the walk never sees it); a counted one
    // is written into made() each time it is made.
    void standIn(const std::string& name, Route route) { screens.add(name, PassingScreen(std::move(route))); }
    void countedStandIn(const std::string& name, Route route)
    {
        screens.add(name, [this, name, pass = PassingScreen(std::move(route))](QWidget* parent, const ScreenExit& exit) {
            made_.push_back(name);
            return pass(parent, exit);
        });
    }

    // Runs `chain` from `start` (its first screen when empty) while the screens are walked; returns
    // the route the chain ends with. May be called again: seen() and faults() go on.
    Route run(const Chain& chain, const std::string& start = {})
    {
        ChainWalker walker([this](QWidget& screen, const std::string& name) {
            drive.open(screen);
            seen_.push_back(name);
            for (const std::string& f : drive.layoutFaults()) faults_.push_back(name + ": " + f);
            const int visit = ++visits_[name];
            if (auto step = steps.find(name); step != steps.end()) {
                step->second(drive, visit);
                return;
            }
            if (onlyStepped) ADD_FAILURE() << "the walk expects no " << name;
            drive.click("Command21");
        });
        Navigator navigator(m_, screens, {});
        walker.start();
        const Route end = navigator.run(chain, start);
        walker.stop();
        return end;
    }
    // The pond chain from `start` alone.
    Route run(const std::string& start) { return run(Chain{{start}, kJobPondChain, false}); }

    // The screens walked, in order; the counted stand-ins made, in order.
    const std::vector<std::string>& seen() const { return seen_; }
    const std::vector<std::string>& made() const { return made_; }
    // The layout faults of every screen as it opened, each under its screen's name.
    const std::vector<std::string>& faults() const { return faults_; }
    // How often `name` was shown.
    int visits(const std::string& name) const
    {
        const auto v = visits_.find(name);
        return v == visits_.end() ? 0 : v->second;
    }
    std::vector<std::string> messages() const { return prompt.texts(ScriptedPrompt::Kind::Message); }

private:
    Model& m_;
    std::vector<std::string> seen_, made_, faults_;
    std::map<std::string, int> visits_;
};

// A tool's chain as the tools menu starts it: the pond chain's screens with the save step writing
// the tool's file through `writers`, and the start screens; only the stepped screens are walked.
inline void RegisterToolChain(PondChainWalk& walk, Model& m, ToolFileWriters& writers)
{
    RegisterPondScreens(walk.screens, m, walk.prompt, walk.files, &writers);
    RegisterStartScreens(walk.screens, m, walk.prompt, walk.files);
    walk.onlyStepped = true;
}

// The file dialog's "新規入力" with the data's title `title`, then "次画面".
inline Step NewEntry(const std::string& title)
{
    return [title](ScreenHarness& h, int) {
        h.click("Command7");  // 新規入力
        h.type("Text4", QString::fromStdString(title));
        h.click("Command21");
    };
}

}  // namespace kelvo::gui::chainwalk
