// A network whose counts do not fit its tables (a damaged or hand-edited project, a read into a
// model in use) is refused by the calculation with one message before any table is indexed: no
// such model makes the calculation throw, and nothing of it is changed. The pond check names the
// same fault for a pond outside the network's shape.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/calc/network.h"
#include "core/calc/pondcheck.h"
#include "core/model/modelalloc.h"
#include "core/model/networkshape.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"

namespace kelvo {
namespace {

using fixture::TempFolder;
using Kind = ScriptedPrompt::Kind;

// Two design ponds on stage 1 and one on stage 2 at a 1-minute step: the tables hold 2 stages of
// 2 ponds.
void BuiltNetwork(Model& m, const TempFolder& folder)
{
    fixture::SetNetworkSettings(m, 1.0f, 1);
    fixture::SizeNetwork(m, {2, 1}, folder.root(), 10.0f);
    for (auto [st, p] : {std::pair{1, 1}, {1, 2}, {2, 1}}) fixture::FillDesignPond(m, st, p, {});
    m.DataFolder = folder / "data";
}

TEST(NetworkShape, CountsThatDoNotFitTheTablesAreRefusedWithAMessage)
{
    struct Case {
        const char* what;
        std::function<void(Model&)> corrupt;
    };
    const Case cases[] = {
        {"a stage counts more ponds than the tables hold", [](Model& m) { m.PondsPerStage(1) = 3; }},
        {"a stage counts more ponds than the largest count", [](Model& m) { m.PondsPerStage(2) = 2; m.MaxPondsPerStage = 1; }},
        {"a negative pond count", [](Model& m) { m.PondsPerStage(2) = -1; }},
        {"more stages than the tables hold", [](Model& m) { m.StageCount = 3.0f; m.PondsPerStage(3) = 1; }},
        {"a stage count that is not whole", [](Model& m) { m.StageCount = 1.5f; }},
        {"a stage count beyond the layout", [](Model& m) { m.StageCount = 11.0f; }},
        {"a pond bound beyond the tables", [](Model& m) { m.MaxPondsPerStage = 3; }},
        {"no pond bound", [](Model& m) { m.MaxPondsPerStage = 0; }},
        {"tables sized for no pond", [](Model& m) { m.DataVersion.redim({}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        Model m;
        BuiltNetwork(m, folder);
        ASSERT_TRUE(NetworkShapeFits(m));
        c.corrupt(m);
        EXPECT_FALSE(NetworkShapeFits(m));
        const Model before = m;
        ScriptedPrompt prompt;
        RecordingCalcView view;
        ASSERT_NO_THROW(MainCalc(m, view, kCalcAll, prompt));
        EXPECT_EQ(prompt.texts(Kind::Message), std::vector<std::string>{"池の配置データに誤りがあるため計算できません。"});
        EXPECT_EQ(prompt.texts(Kind::Beep).size(), 1u);
        EXPECT_TRUE(view.busy.empty());
        EXPECT_EQ(m.ReadStatus, kReadStatusOtherKind);
        EXPECT_TRUE(fixture::DifferingTables(before, m).empty());
        // The pond check names the same fault for every pond.
        const auto fault = CheckPondData(m, 1, 1);
        ASSERT_TRUE(fault.has_value());
        EXPECT_EQ(fault->field, "池の配置");
        EXPECT_EQ(fault->message, kNetworkShapeFault);
    }
}

TEST(NetworkShape, ThePondCheckRefusesAPondOutsideTheShape)
{
    TempFolder folder;
    Model m;
    BuiltNetwork(m, folder);
    struct Case {
        int st, p;
        bool outside;
    };
    const Case cases[] = {{1, 2, false}, {2, 1, false}, {2, 2, true}, {3, 1, true}, {0, 1, true}, {1, 0, true}};
    for (const Case& c : cases) {
        const auto fault = CheckPondData(m, c.st, c.p);
        const bool shapeFault = fault && fault->field == kNetworkShapeField;
        EXPECT_EQ(shapeFault, c.outside) << c.st << "," << c.p;
    }
    // The network as built is calculated.
    ScriptedPrompt prompt;
    RecordingCalcView view;
    MainCalc(m, view, kCalcAll, prompt);
    EXPECT_EQ(m.ReadStatus, kReadStatusOk);
    EXPECT_TRUE(prompt.texts(Kind::Message).empty());
}

}  // namespace
}  // namespace kelvo
