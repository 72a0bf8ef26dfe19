// A lateral-overflow pond of the second product mode calculated by the network calculation, as the
// main window's calculation runs it: the pond check, the step counts and tables of the per-pond
// chain, and the dispatcher's lateral branch, by either routing.
#include <gtest/gtest.h>

#include <memory>

#include "core/calc/network.h"
#include "core/routing/dispatch.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/routing/lateral_fixture.h"

namespace kelvo {
namespace {

TEST(NetworkLateral, LateralPondIsCalculatedByEitherRouting)
{
    for (int16_t option : {kRoutingDirect, kRoutingTable}) {
        SCOPED_TRACE(option);
        fixture::TempFolder folder;
        auto model = std::make_unique<Model>();
        Model& m = *model;
        fixture::SetNetworkSettings(m, 1.0f, option);
        m.ProductMode = kProductLateral;
        fixture::SizeNetwork(m, {1}, folder.root(), 10.0f);
        fixture::FillDesignPond(m, 1, 1, {});
        m.DataFolder = folder / "data";
        fixture::LateralPond d;
        fixture::FillLateralPond(m, d);
        m.RainHours(1, 1) = 4;  // the run's steps cover the channel flood of 181 min
        RecordingCalcView view;
        ScriptedPrompt prompt;
        MainCalc(m, view, kCalcAll, prompt);
        // the direct routing warns that the pond level passed the crest (it does here); nothing else is said
        if (option == kRoutingDirect) {
            ASSERT_EQ(prompt.events.size(), 2u);
            EXPECT_EQ(prompt.events[1].text.rfind(kCrestPassedLine1, 0), 0u);
        } else {
            EXPECT_TRUE(prompt.events.empty());
        }
        EXPECT_EQ(m.ReadStatus, kReadStatusOk);
        EXPECT_GT(m.OverflowSumMax(1, 1), 5.0);
        EXPECT_GT(m.CaseHMax(1, 1, 1), d.crest);
        EXPECT_LT(m.CaseHMax(1, 1, 1), d.hwl);
        EXPECT_EQ(m.OverflowStatus(1, 1), Text8("　　　　"));
        EXPECT_GT(m.CaseStepCount(1, 1, 1), 150);
    }
}

}  // namespace
}  // namespace kelvo
