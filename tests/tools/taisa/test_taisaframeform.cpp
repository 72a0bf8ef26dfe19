// The planned sediment volume's windows laid out well in every state (item counts 1..4, opened from
// the level-area-volume screen and from the tools menu, result print on and off): both method
// screens in the frame they share, and the method choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chains/screennames.h"
#include "gui/flexgrid.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tests/tools/taisa/taisa_formfixture.h"
#include "tools/taisa/ptaisajokyoform.h"
#include "tools/taisa/ptaisakoukuform.h"
#include "tools/taisa/ptaisashuruiform.h"

namespace kelvo::gui {
namespace {

using taisatest::Prepare;
using taisatest::Setting;
using taisatest::Settings;

TEST(TaisaForms, EveryStateIsLaidOutWell)
{
    for (const Setting& s : Settings()) {
        // Names the state in each failure message, since one test runs through them all.
        const std::string at = CaseName("items", s.items, "hfv", s.fromLevelTable ? 1 : 0, "print", s.print);
        {
            // Each screen gets its own folder, harness and model, so nothing the schedule stores
            // on opening reaches the removal screen. The order matters too: locals are destroyed
            // in reverse, so the form goes before the screen it refers to, and the folder goes
            // last.
            fixture::TempFolder folder;
            ScreenHarness h;
            Prepare(h, folder, s);
            SedimentSchedule screen(h.m, h.prompt, {}, {"プリンタA"}, "プリンタA");
            SedimentScheduleForm form(screen, h.prompt, ScreenExit([](const Route&) {}));
            h.open(form);
            // Comparing with an empty list, not just testing for emptiness, makes a failure print
            // the faults themselves.
            EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << "schedule " << at;
            // Controls count from 0 and items from 1: with 2 items Text3_1 is the last name shown
            // and Text4_2 the first unit volume hidden.
            EXPECT_EQ(h.shown("Text3_" + std::to_string(s.items - 1)), true) << at;
            // With 4 items no row is left over to be hidden.
            if (s.items < 4) {
                EXPECT_FALSE(h.shown("Text4_" + std::to_string(s.items))) << at;
            }
            EXPECT_EQ(h.shown("Command1"), !s.fromLevelTable) << at;
            // One column per item plus the leading one, which takes no input: 3 items give 4
            // columns.
            EXPECT_EQ(h.find<FlexGrid>("fa").Cols(), s.items + 1) << at;
        }
        {
            fixture::TempFolder folder;
            ScreenHarness h;
            Prepare(h, folder, s);
            SedimentRemoval screen(h.m, h.prompt, {}, {"プリンタA"}, "プリンタA");
            SedimentRemovalForm form(screen, h.prompt, ScreenExit([](const Route&) {}));
            h.open(form);
            EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << "removal " << at;
            if (s.items < 4) {
                EXPECT_FALSE(h.shown("Text5_" + std::to_string(s.items))) << at;
            }
            // Printing takes precedence over the route, which decides the caption only when print
            // is 2.
            EXPECT_EQ(h.text("Command21"), s.print == 1 ? "印刷" : s.fromLevelTable ? "戻る" : "次画面") << at;
        }
    }
    // Only the route is varied for the method choice.
    for (bool hfv : {false, true}) {
        ScreenHarness h;
        h.m.ReturnContext = hfv ? kReturnFromSedimentTool : 0;
        SedimentMethodChoice choice(h.m);
        SedimentMethodForm form(choice, h.prompt, ScreenExit([](const Route&) {}));
        h.open(form);
        EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << "choice hfv " << hfv;
        EXPECT_EQ(h.shown("Command4"), !hfv);
    }
}

}  // namespace
}  // namespace kelvo::gui
