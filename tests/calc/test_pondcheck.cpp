// The pond check's collector, the field ranges it judges with, and the guard that keeps results
// that are not numbers from being shown or passed on.
#include "core/calc/pondcheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/calc/network.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"

namespace kelvo {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

TEST(FieldRangeHolds, BoundsAndNonNumbers)
{
    constexpr FieldRange above{"幅", NumericRange::Above(0.0), "0より大きい値"};
    constexpr FieldRange between{"係数", NumericRange::Between(0.1, 1.0), "範囲外"};
    constexpr FieldRange open{"標高", NumericRange{}, ""};
    struct Row {
        const FieldRange& range;
        double value;
        bool holds;
    };
    const Row rows[] = {{above, 0.0, false},    {above, 1e-9, true},  {above, 1e30, true},  {above, kInf, false},
                        {above, kNaN, false},   {between, 0.1, true}, {between, 1.0, true}, {between, 1.0001, false},
                        {open, -1e30, true},    {open, -kInf, false}, {open, kNaN, false}};
    for (const Row& r : rows) EXPECT_EQ(r.range.holds(r.value), r.holds) << r.range.caption << " " << r.value;
}

TEST(PondCheckCollector, KeepsTheFirstFaultNamedAsTheUserKnowsIt)
{
    Model m;
    PondCheck c(m, 2, 3);
    constexpr FieldRange width{"幅", NumericRange::Above(0.0), "0より大きい値を入力してください"};
    EXPECT_TRUE(c.range(0.5, width, "放流施設1の"));
    EXPECT_TRUE(c.code(2, {1, 2}, "池の種類"));
    EXPECT_FALSE(c.range(0.0, width, "放流施設2の", 4));
    EXPECT_TRUE(c.code(7, {1, 2}, "池の種類")) << "after the first fault nothing more is judged";
    ASSERT_TRUE(c.fault());
    EXPECT_EQ(c.fault()->stage, 2);
    EXPECT_EQ(c.fault()->pond, 3);
    EXPECT_EQ(c.fault()->field, "放流施設2の幅 (4行目)");
    EXPECT_EQ(c.fault()->message, "0より大きい値を入力してください");

    PondCheck code(m, 1, 1);
    EXPECT_FALSE(code.code(7, {1, 2}, "池の種類"));
    EXPECT_EQ(code.fault()->message, kCodeOutsideSet + " (7)");
    PondCheck inf(m, 1, 1);
    EXPECT_FALSE(inf.range(kInf, width));
    EXPECT_EQ(inf.fault()->message, kValueNotFinite);
}

TEST(PondCheckText, NamesStageAndPondAndFile)
{
    Model m;
    m.PondFilePath(2, 10) = "/data/池A.dat";
    const std::string text = PondFaultText(m, PondFault{2, 10, "放流施設1の幅", "0より大きい値"});
    EXPECT_EQ(text, "2段目⑩の池(池A.dat)" + kPondRefusedHead + "\r\n放流施設1の幅：0より大きい値");
}

// Results of a calculated pond that are not numbers are found wherever they are.
TEST(PondCheckResults, FindsEveryNonFiniteResult)
{
    fixture::TempFolder folder;
    Model m;
    fixture::SetNetworkSettings(m, 1.0f, 1);
    fixture::SizeNetwork(m, {2}, folder.root(), 10.0f);
    fixture::FillDesignPond(m, 1, 1, {});
    fixture::FillDesignPond(m, 1, 2, {});
    m.DataFolder = folder / "data";
    NullCalcView view;
    ScriptedPrompt prompt;
    MainCalc(m, view, kCalcAll, prompt);
    ASSERT_EQ(m.ReadStatus, kReadStatusOk);
    EXPECT_FALSE(CheckPondResults(m, 1, 2));

    struct Row {
        const char* field;
        double* value;
    };
    const int steps = m.PondStepCount(1, 2);
    const Row rows[] = {{"最大放流量", &m.CaseQoMax(1, 2, 1)},
                        {"最大水位", &m.CaseHMax(1, 2, 1)},
                        {"最大貯留量", &m.CaseVMax(1, 2, 1)},
                        {"流入量", &m.InflowFlows(1, 2, steps)},
                        {"放流量", &m.UpstreamOutflow(1, 2, 1)}};
    // the river level per step counts only while the river acts on the pond
    m.RiverLevelAtStep(1, 2, 1) = kNaN;
    EXPECT_FALSE(CheckPondResults(m, 1, 2));
    m.RiverConditions = kRiverConditionsOn;
    m.RiverLevelInfluence(1, 2) = kYesCode;
    ASSERT_TRUE(CheckPondResults(m, 1, 2));
    EXPECT_EQ(CheckPondResults(m, 1, 2)->field, "河川水位");
    m.RiverLevelAtStep(1, 2, 1) = 0;
    for (const Row& r : rows) {
        for (double bad : {kInf, kNaN}) {
            const double kept = *r.value;
            *r.value = bad;
            const auto fault = CheckPondResults(m, 1, 2);
            ASSERT_TRUE(fault) << r.field;
            EXPECT_EQ(fault->field, r.field);
            EXPECT_EQ(fault->message, kResultNotFinite);
            EXPECT_FALSE(CheckPondResults(m, 1, 1)) << "the other pond is not blamed";
            *r.value = kept;
        }
    }
}

}  // namespace
}  // namespace kelvo
