// What the walks of the simplified method through its registered screens share: the screens
// registered on the walk, and the walk from the tools menu's chain with its start, print step and
// save step, to which a test adds the steps of the screens between.
#pragma once

#include <QDialog>

#include <string>
#include <vector>

#include "app/chain/toolfilesaving.h"
#include "core/model/model.h"
#include "gui/headless/route.h"
#include "tests/app/chain/chainwalk_fixture.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui::kanbenwalk {

// A walk of the simplified method from the tools menu's chain in a fresh folder: the start screen's
// "新規入力" with the title `title`; the print step (neither "当初" nor "ﾒﾆｭｰ") back once to the
// screen before it, then on without a report; the save step back once to the print step, then the
// file saved as `path`. The test adds the steps from the kind screen to the print step and runs it.
class MenuWalk {
public:
    explicit MenuWalk(const std::string& title);
    MenuWalk(const MenuWalk&) = delete;
    MenuWalk& operator=(const MenuWalk&) = delete;

    // The tools menu's chain walked; the route it ends with.
    Route run();
    // The file the save step wrote, read into `back`.
    bool readBack(Model& back) const;
    // The screens the walk passes from the print step on, its "前画面" returning to `printStepBack`.
    static std::vector<std::string> FromPrintStep(const std::string& printStepBack);

    fixture::TempFolder folder;
    Model m;
    const std::string path;
    chainwalk::PondChainWalk walk;
    ToolFileWriters writers;
};

}  // namespace kelvo::gui::kanbenwalk
