// The benchmarks' checks of what a calculation gave (bench/benchcheck.h): a benchmark times only a
// run that calculated every pond, so the check must pass a network that calculated and name the
// pond of every way a run can leave one without its results.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "bench/benchcheck.h"
#include "core/calc/network.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"

namespace kelvo {
namespace {

// One real run of a 2 x 2 network is the baseline. Each case damages its own copy in one way, so a
// reported fault can only come from what that case planted.
TEST(BenchmarkChecks, PassACalculatedNetworkAndNameThePondLeftWithoutResults)
{
    // Needed until the last case: the check also looks for the ponds' result files under
    // DataFolder, not just at values in the model.
    fixture::TempFolder folder;
    Model calculated;
    fixture::FillBenchNetwork(calculated, 2, 2, 1.0f, kRoutingTable, folder.root(), 2);
    calculated.DataFolder = folder / "data";
    NullCalcView view;
    ScriptedPrompt quiet;
    MainCalc(calculated, view, kCalcAll, quiet);
    // Stops here if the baseline already has a fault, since the cases below would then prove
    // nothing.
    ASSERT_EQ(bench::CalculationFault(calculated, quiet, 2, 2), "");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Planted {
        const char* what;
        // Takes both model and prompt because a fault can lie in the results or in what the user
        // was told.
        std::function<void(Model&, ScriptedPrompt&)> plant;
        std::string fault;  // the fault's beginning
    };
    // Indices run stage, pond, case: CaseStepCount(1, 2, 2) = 0 must come back as "pond 1-2 case
    // 2". Infinity is reported in the same words as NaN.
    const Planted cases[] = {
        {"refused", [](Model&, ScriptedPrompt& p) { p.message("最大放流量が最大流入量を超えました"); },
         "the network calculation told the user: 最大放流量が最大流入量を超えました"},
        {"a beep alone", [](Model&, ScriptedPrompt& p) { p.beep(); }, "the network calculation told the user: (beep)"},
        {"left uncalculated", [](Model& m, ScriptedPrompt&) { m.PondNotCalculated(2, 1) = 1; },
         "pond 2-1 was left uncalculated"},
        {"second case not routed", [](Model& m, ScriptedPrompt&) { m.CaseStepCount(1, 2, 2) = 0; },
         "pond 1-2 case 2 routed no step"},
        {"peak storage not a number", [nan](Model& m, ScriptedPrompt&) { m.CaseVMax(2, 2, 1) = nan; },
         "pond 2-2 case 1: a peak level, outflow or storage that is not a number"},
        {"peak level infinite",
         [](Model& m, ScriptedPrompt&) { m.CaseHMax(1, 1, 2) = std::numeric_limits<double>::infinity(); },
         "pond 1-1 case 2: a peak level, outflow or storage that is not a number"},
        {"no result files", [&folder](Model& m, ScriptedPrompt&) { m.DataFolder = folder / "elsewhere"; },
         "the result file of pond 1-1 was not written"},
    };
    for (const Planted& c : cases) {
        SCOPED_TRACE(c.what);
        Model m = calculated;
        ScriptedPrompt prompt;
        c.plant(m, prompt);
        const std::string fault = bench::CalculationFault(m, prompt, 2, 2);
        // Only the beginning is compared, so details may follow it. An empty result still fails,
        // as every expected text here is non-empty.
        EXPECT_EQ(fault.substr(0, c.fault.size()), c.fault) << fault;
    }
}

TEST(BenchmarkChecks, PassOnlyTheMessageThatSaysTheWorkSucceeded)
{
    const std::string done = "PDFファイルを出力しました";
    struct Told {
        std::function<void(ScriptedPrompt&)> tell;
        std::string fault;
    };
    // The success text may be followed by more, here a line break and a path, but must be told
    // exactly once and alone. Otherwise everything told is listed in order, joined by spaces, with
    // a beep as "(beep)".
    const Told cases[] = {
        {[&](ScriptedPrompt& p) { p.message(done + "\r\n/tmp/a.pdf"); }, ""},
        {[](ScriptedPrompt&) {}, "the output told the user nothing"},
        {[](ScriptedPrompt& p) { p.message("PDFファイルの出力に失敗しました"); },
         "the output told the user: PDFファイルの出力に失敗しました"},
        {[&](ScriptedPrompt& p) {
             p.beep();
             p.message(done);
         },
         "the output told the user: (beep) " + done},
        {[&](ScriptedPrompt& p) {
             p.message(done);
             p.message(done);
         },
         "the output told the user: " + done + " " + done},
    };
    for (const Told& c : cases) {
        ScriptedPrompt prompt;
        c.tell(prompt);
        // Compared whole: as a prefix, the first case's empty expectation would match any fault.
        EXPECT_EQ(bench::ToldBesidesFault(prompt, "the output", done), c.fault);
    }
}

}  // namespace
}  // namespace kelvo
