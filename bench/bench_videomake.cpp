// Speed of the simulation window's video: a calculated network of 5 stages of 5 ponds (a 24-hour
// design rainfall at a step of 1 min, printed every 10 min: 145 frames of 25 ponds, about 3,600
// video frames), made into the video as "ＡＶＩ ファイル作成" does, with the program's own picture
// routines. Reported: the time, the frames a second and the file's size. The goals: at least 50
// frames a second on two cores (taskset -c 0,1), under 300 MB. KELVO_BENCH_KEEP_VIDEO=<file> keeps
// a copy of the video.
#include <QApplication>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "anim/animationwindow.h"
#include "anim/videoplan.h"
#include "bench/benchcheck.h"
#include "bench/benchfolder.h"
#include "core/calc/network.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"
#include "gui/application.h"
#include "gui/fonts.h"
#include "tests/calc/network_fixture.h"

namespace {

using namespace kelvo;

// The making just run: the fault when it told the user anything but that the video was made, or
// left no video; empty when it made one.
std::string VideoFault(const anim::AnimationWindow& w, const ScriptedPrompt& prompt)
{
    const std::string told = bench::ToldBesidesFault(prompt, "the video's making", anim::kVideoMadeText);
    return told.empty() ? bench::FileFault(w.videoPath(), "the video") : told;
}

void BM_VideoMake(benchmark::State& state)
{
    bench::BenchFolder folder("videomake");
    Model m;
    fixture::FillBenchNetwork(m, 5, 5, 1.0f, kRoutingDirect, folder.path(), 1);
    m.DataFolder = folder.path() + "data";
    m.PrintPitch = 10.0f;
    NullCalcView view;
    ScriptedPrompt prompt;
    MainCalc(m, view, kCalcAll, prompt);
    if (bench::Failed(state, bench::CalculationFault(m, prompt, 5, 5))) return;
    m.MainWindowState = anim::kAnimStateNormal;
    m.RepeatCount = 1;
    anim::AnimationWindow w(m, prompt);
    w.show();
    QApplication::processEvents();
    // the ponds without results, which the window tells once it shows
    const std::string missing = w.missingResultsText();
    if (bench::Failed(state, !missing.empty(), "the simulation window found ponds without results: " + missing)) return;
    int frames = 0;
    double seconds = 0;
    for (auto _ : state) {
        prompt.events.clear();
        const auto start = std::chrono::steady_clock::now();
        w.VideoCommand(anim::kVideoMake);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        frames = w.videoFrameTotal() + 1;
        if (bench::FailedUntimed(state, [&] { return VideoFault(w, prompt); })) break;
    }
    if (state.error_occurred()) return;
    const auto bytes = std::filesystem::file_size(w.videoPath());
    // KELVO_BENCH_KEEP_VIDEO=<file> keeps a copy of the video to be looked at
    if (const char* keep = std::getenv("KELVO_BENCH_KEEP_VIDEO"))
        std::filesystem::copy_file(w.videoPath(), keep, std::filesystem::copy_options::overwrite_existing);
    state.counters["frames"] = frames;
    state.counters["fps"] = seconds > 0 ? frames / seconds : 0;  // on the wall clock
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["width"] = w.picture().width();
    state.counters["height"] = w.picture().height();
    state.counters["made"] = prompt.texts(ScriptedPrompt::Kind::Message).size();
}
BENCHMARK(BM_VideoMake)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

// The window needs a Qt application; without a display it runs offscreen.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    auto* app = new gui::Application(argc, argv);
    app->setFont(gui::UiFont(gui::kGothicFace, gui::kScreenFontPoints));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
