// The simplified method's walks' set-up (see kanbenwalk_fixture.h).
#include "tests/tools/kanben/kanbenwalk_fixture.h"

#include <QString>
#include <gtest/gtest.h>

#include "app/chain/pondscreens.h"
#include "app/chain/startscreens.h"
#include "chains/pondchains.h"
#include "chains/screennames.h"
#include "core/files/toolblocks.h"
#include "core/seams/prompt.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui::kanbenwalk {

// Members are initialised in the header's order, which puts folder before path and m before walk;
// reordering the declarations would break this. The save step captures `this`, which is why the
// class cannot be copied.
MenuWalk::MenuWalk(const std::string& title) : path(folder / "kanben.dat"), walk(m)
{
    m.DataFolder = folder / "data";
    m.PrintJobKind = kPrintJobKanben;
    chainwalk::RegisterToolChain(walk, m, writers);
    walk.steps[kFileDialogScreen] = chainwalk::NewEntry(title);
    walk.steps[kSimplifiedMenuScreen] = chainwalk::BackOnceThenOn([](ScreenHarness& h, int visit) {
        // the tools menu's chain: neither "当初" nor "ﾒﾆｭｰ"
        EXPECT_FALSE(h.shown("Command3"));
        EXPECT_FALSE(h.shown("Command4"));
        // The first visit ends here, with the choices left alone; the report choice belongs to the
        // second visit.
        if (visit == 1) return;
        h.click("Option2");  // no report: the save step follows at once
        EXPECT_EQ(h.text("Command21"), "次画面");
    });
    walk.steps[kSaveStepScreen] = [this](ScreenHarness& h, int visit) {
        if (visit == 1) {
            h.click("Command20");  // back to the print step
            return;
        }
        // The answer is queued before the clicks, so the path is ready when the file name is asked
        // for.
        walk.files.answers.push_back(path);
        h.click("Command6");
        h.click("Command21");
    };
}

Route MenuWalk::run() { return walk.run(KanbenToolChain()); }

bool MenuWalk::readBack(Model& back) const
{
    ScriptedPrompt quiet;
    return ToolRecordLoad(back, ToolRecord::Kanbn, path, quiet);
}

std::vector<std::string> MenuWalk::FromPrintStep(const std::string& printStepBack)
{
    // Print step, back, print step again, on to the save step, back from it, print step a third
    // time, then the save that writes the file.
    return {kSimplifiedMenuScreen, printStepBack,   kSimplifiedMenuScreen,
            kSaveStepScreen,       kSimplifiedMenuScreen, kSaveStepScreen};
}

}  // namespace kelvo::gui::kanbenwalk
