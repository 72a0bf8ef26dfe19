// A network's final pond entered anew through the real screens of its input chain, from the main
// window as a designer enters a network: "新規入力" on the start screen, then the design type, the
// basin, the rainfall, the outlet sheet and the level table, the save step and "Cancel" on the
// per-pond menu. The result the window shows after the chain is the whole network's (the upstream
// ponds' outflow in the final pond's inflow), the same as after the project is saved and opened
// again.
#include <QApplication>
#include <QDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>

#include <filesystem>
#include <string>
#include <vector>

#include "app/chain/zinput.h"
#include "chains/pondchains.h"
#include "core/calc/network.h"
#include "core/model/model.h"
#include "tests/app/chain/pondwalk_fixture.h"
#include "tests/app/network/mainwindow_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

using windowtest::OpenProject;
using windowtest::Window;

// Saves `widget` as a picture when KELVO_SCREEN_SHOTS names a folder.
void Shot(QWidget& widget, const char* name)
{
    if (const char* dir = std::getenv("KELVO_SCREEN_SHOTS"))
        widget.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(name) + ".png"));
}

// What the window shows of the final pond (2, 1): its inflow on the diagram and its adopted case's
// peak outflow and level.
struct FinalPondResult {
    double qi = 0, qo = 0, h = 0;
};

FinalPondResult FinalPond(const Model& m)
{
    const int c = m.NoOutletPond(2, 1) != 0 ? m.NoOutletPond(2, 1) : 1;
    return {m.PondQiDiagram(2, 1), m.CaseQoMax(2, 1, c), m.CaseHMax(2, 1, c)};
}

TEST(NetworkWalk, TheFinalPondEnteredAnewShowsTheWholeNetworksResultAsAfterASave)
{
    Window win;
    OpenProject(win);
    win.w->activate();
    const std::string saved = win.data + "/final pond.dat";

    pondwalk::EntryWalk walk(win, saved);
    walk.title = "最終池";
    pondwalk::FillRegulatingPond(walk);
    ASSERT_NO_FATAL_FAILURE(walk.walkFrom("Label2_4"));
    EXPECT_EQ(walk.check.list(), std::vector<std::string>{});
    ASSERT_EQ(win.m.PondFilePath(2, 1), saved);
    ASSERT_EQ(win.m.JobKind, kJobNetwork);  // the chain ended: the window caught up and calculated
    ASSERT_EQ(win.m.ReadStatus, 0);

    // the final pond still takes the upstream ponds' outflow
    EXPECT_TRUE(IsReceivingPond(win.m, 2, 1));
    const FinalPondResult shown = FinalPond(win.m);
    Shot(*win.w, "network-after-the-final-ponds-chain");
    const int k = win.m.PeakInflowStep(2, 1);
    ASSERT_GT(k, 0);
    EXPECT_GT(shown.qi, win.m.InflowFlows(2, 1, k) + 0.01) << "the upstream outflow is in the final pond's inflow";

    // the project saved with nothing changed and opened again shows the same result
    const std::string project = win.data + "/network again.kel";
    win.files.answers = {project};
    win.menu("mnuFileSaveAs");
    ASSERT_TRUE(std::filesystem::exists(project));
    win.files.answers = {project};
    win.menu("mnuFileOpen");
    ASSERT_EQ(win.m.ProjectFilePath, project);
    ASSERT_EQ(win.m.ReadStatus, 0);
    const FinalPondResult reopened = FinalPond(win.m);
    Shot(*win.w, "network-saved-and-opened-again");
    EXPECT_DOUBLE_EQ(shown.qi, reopened.qi);
    EXPECT_DOUBLE_EQ(shown.qo, reopened.qo);
    EXPECT_DOUBLE_EQ(shown.h, reopened.h);
    // the one question of the walk: the new input of a pond that held data
    EXPECT_EQ(win.questions(), std::vector<std::string>{kZInputNewInputQuestion});
}

}  // namespace
}  // namespace kelvo::gui
