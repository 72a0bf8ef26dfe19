// Speed of the automatic search as the button of the automatic-calculation frame runs it on the main
// window: the calculation from the current stage with every routed trial's values set on the
// result labels and every volume trial's level-volume graph drawn (the page recorded with the Qt
// report fonts and painted as the result frame's picture box repaints it). The same design pond as
// bench_autocalc; the difference between the two is what the labels and the trial graphs cost.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>

#include <string>

#include "app/results/mainprint.h"
#include "bench/benchcheck.h"
#include "core/calc/network.h"
#include "core/routing/dispatch.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"
#include "gui/print/pagepainter.h"
#include "gui/print/qtmetrics.h"
#include "report/pages/reportpages.h"
#include "tests/calc/network_fixture.h"

namespace {

using namespace kelvo;

constexpr double kBasinHa = 30.0;  // ha
constexpr float kArrival = 10.0f;  // min
constexpr float kOrificeQc = 1.0f; // m3/s
constexpr float kVolumeQc = 1.2f;  // m3/s
constexpr int kScreenDpi = 96;

// The result frame's outputs as the main window shows them: four value labels and the picture box
// of the volume trial; whether the search ended in the light red of no solution, and the trial
// graphs that drew no page.
class FrameCalcView : public NullCalcView {
public:
    explicit FrameCalcView(Model& m) : m_(m) {}
    int routings = 0;
    int drawn = 0;
    int blank = 0;
    bool noSolution = false;
    void setNoticeAlert(bool alert) override { noSolution = alert; }
    void setCalculatingVisible(bool visible) override { routings += visible ? 1 : 0; }
    void setResultValues(const std::string& outflow, const std::string& outflowMark, const std::string& level,
                         const std::string& levelMark) override
    {
        labels_[0].setText(QString::fromStdString(outflow));
        labels_[1].setText(QString::fromStdString(outflowMark));
        labels_[2].setText(QString::fromStdString(level));
        labels_[3].setText(QString::fromStdString(levelMark));
    }
    void drawVolumeTrial(const Model&, int trial) override
    {
        ++drawn;
        const report::PageDocument doc = gui::RenderVolumeTrial(m_, trial, report::ReportPages(), metrics_);
        if (doc.pages.empty()) ++blank;
        else benchmark::DoNotOptimize(gui::PageImage(doc, 1, kScreenDpi));
    }

private:
    Model& m_;
    const gui::QtTextMetrics metrics_;
    QLabel labels_[4];
};

// range(0): step in tenths of a minute; range(1): AutoCalcMode; range(2): the orifice (mm).
void BM_AutoCalcButton(benchmark::State& state)
{
    const float deltaT = static_cast<float>(state.range(0)) / 10.0f;
    const auto mode = static_cast<int16_t>(state.range(1));
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString() + "/";
    Model m;
    fixture::SetNetworkSettings(m, deltaT, kRoutingDirect);
    fixture::SizeNetwork(m, {1}, root, 10.0f);
    const bool volume = mode == kAutoCalcMinVolume;
    fixture::FillDesignPond(m, 1, 1, {kBasinHa, kArrival, volume ? kVolumeQc : kOrificeQc,
                                      {static_cast<float>(state.range(2)) / 1000.0f}});
    m.DataFolder = root + "data";
    ScriptedPrompt prompt;
    {
        NullCalcView quiet;
        MainCalc(m, quiet, kCalcAll, prompt);
    }
    if (bench::Failed(state, bench::CalculationFault(m, prompt, 1, 1))) return;
    m.CurStage = m.CurPond = 1;
    m.AutoCalcMode(1, 1) = mode;
    m.AutoOrificeLimit = kAutoLimitBoth;
    int routings = 0, drawn = 0;
    for (auto _ : state) {
        FrameCalcView view(m);
        MainCalc(m, view, kCalcFromCurrentStage, prompt);
        routings = view.routings;
        drawn = view.drawn;
        if (bench::FailedUntimed(state, [&] {
                if (view.blank > 0) return std::to_string(view.blank) + " volume trials drew no page";
                return bench::SearchFault(m, prompt, view.routings, view.noSolution);
            }))
            break;
    }
    state.counters["routings"] = routings;
    state.counters["drawn"] = drawn;
}
BENCHMARK(BM_AutoCalcButton)
    ->ArgNames({"dt_tenths", "mode", "orifice_mm"})
    ->Args({10, kAutoCalcMinOrifice, 400})
    ->Args({10, kAutoCalcMinVolume, 350})
    ->Args({1, kAutoCalcMinOrifice, 400})
    ->Args({1, kAutoCalcMinVolume, 350})
    ->Unit(benchmark::kMillisecond);

}  // namespace

// The labels and the fonts need a Qt application; without a display it runs offscreen.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
