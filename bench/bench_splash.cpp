// How long the splash window stays: from the call that shows it to its closing, on the monotonic
// clock, for the program's own delay. It must stay at least its delay and not noticeably longer.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "app/network/startup.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/instancelock.h"

namespace {

// The splash asks nothing when it holds the lock; a question would end the measurement.
class SilentPrompt final : public kelvo::Prompt {
public:
    void message(const std::string&, const std::string&) override {}
    bool askYesNo(const std::string&, const std::string&) override { return false; }
    void beep() override {}
};

void BM_SplashStays(benchmark::State& state)
{
    QTemporaryDir folder;
    kelvo::gui::InstanceLock lock(folder.path());
    SilentPrompt prompt;
    double longest = 0, shortest = 1e9;
    for (auto _ : state) {
        kelvo::Model m;
        kelvo::gui::KelvoGamen splash(m, prompt, lock);
        QElapsedTimer shown;
        shown.start();
        const int result = splash.exec();
        const double seconds = static_cast<double>(shown.nsecsElapsed()) / 1e9;
        if (result != QDialog::Accepted) {
            state.SkipWithError("the splash was refused");
            break;
        }
        state.SetIterationTime(seconds);
        longest = std::max(longest, seconds);
        shortest = std::min(shortest, seconds);
    }
    state.counters["shortest_s"] = shortest;
    state.counters["longest_s"] = longest;
}
BENCHMARK(BM_SplashStays)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

// The splash needs a widget application; without a display it runs offscreen.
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
