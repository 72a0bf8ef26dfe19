// Projects of the project generator (tests/data/generated) whose calculation was refused for an
// open water balance, opened with 開く as the user opens them (the settings' routing, the layout
// step and the calculation of every pond): each now calculates without a message, every case's
// balance closed (the calculation refuses, saying so, a case whose balance does not close).
//   seed 62: table routing, pond 2-2 after a recorded rain near its crest: the table search's
//            widened tolerance let the orifice's nearly flat rows below the crest take steps that
//            stood over it; the step kept the storage of that row's outflow while the facilities
//            at the level reached discharged another (148 m3 more released than came in).
//   seed 76: table routing, pond 1-2, a small flood held at the HWL at every step that reaches it:
//            its refined row at the HWL stood a binary digit off the HWL, so the held pond took the
//            volume of the row 0.5 m above and never drained (5,090 m3 out of 1,672 m3 in).
//   seed 146: direct routing, pond 3-1 under a recorded rain, the square of its circular orifice
//            standing above the pond floor: counted empty at the rain's end while it still filled
//            from upstream, its level raised to the sill (1,266 m3 stored of 780 m3 in).
#include <QApplication>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/calc/pondcheck.h"
#include "core/files/resultfile.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "tests/app/network/mainwindow_fixture.h"

namespace kelvo::gui {
namespace {

using windowtest::Window;

TEST(KeptGeneratedSeeds, ProjectsRefusedForTheirBalanceCalculateEveryPond)
{
    struct Kept {
        const char* file;
        int16_t routing;
    };
    const Kept kept[] = {{"seed_62.kel", kRoutingTable}, {"seed_76.kel", kRoutingTable}, {"seed_146.kel", kRoutingDirect}};
    for (const Kept& k : kept) {
        SCOPED_TRACE(k.file);
        Window win;
        const std::string path = std::string(KELVO_TESTS_DIR) + "/data/generated/" + k.file;
        win.m.RoutingOption = k.routing;
        win.files.answers = {path};
        win.menu("mnuFileOpen");
        ASSERT_EQ(win.m.ProjectFilePath, path);
        ASSERT_EQ(win.m.RoutingOption, k.routing);
        std::vector<std::string> said;
        for (const auto& e : win.prompt.events)
            if (!e.text.empty()) said.push_back(e.text);
        EXPECT_EQ(said, std::vector<std::string>{});
        EXPECT_EQ(win.m.ReadStatus, kReadStatusOk);
    }
}

// Seed 2002's pond 3-1 (direct routing) has a trench of 181 m at 0.00076 m3/s a metre beside its
// orifice, 0.1376 m3/s whatever the pond holds, above the 0.0664 m3/s that ever flows in: its
// outflow beyond the inflow is refused as before, now naming the trench's amount and what to make
// smaller rather than the sills below the pond's floor (the project keeps its data).
TEST(KeptGeneratedSeeds, AFixedInfiltrationAboveThePeakInflowIsRefusedNamingIt)
{
    Window win;
    const std::string path = std::string(KELVO_TESTS_DIR) + "/data/generated/seed_2002_all_dimensions.kel";
    win.m.RoutingOption = kRoutingDirect;
    win.files.answers = {path};
    win.menu("mnuFileOpen");
    ASSERT_EQ(win.m.ProjectFilePath, path);
    std::string said;
    for (const auto& e : win.prompt.events) said += e.text + "\n";
    const std::string named = PondName(win.m, 3, 1) + kPondRefusedHead + kPondFaultLineBreak + "ケース1の放流施設2の浸透量" +
                              kPondFieldSeparator + kInfiltrationBeyondInflow1 + "0.1376" + kInfiltrationBeyondInflow2 + "0.0664" +
                              kInfiltrationBeyondInflow3;
    EXPECT_NE(said.find(named), std::string::npos) << said;
    EXPECT_EQ(said.find(kPondOutflowBeyondInflow), std::string::npos) << said;
}

}  // namespace
}  // namespace kelvo::gui
