// Speed of the main design report a user prints: a calculated network of 3 stages of 3 ponds and
// one of 9 stages of 10 ponds at a 1-minute step, printed every 10 minutes, every report item chosen, drawn as the main window's whole-report
// view draws it (every pond of the network, the last stage first) and written to a PDF file. The
// page count is reported beside the time. And the redraw of a compact graph of the result frame.
// With KELVO_BENCH_KEEP_PDF=<folder> the written files are kept there (report-3x3.pdf,
// report-9x10.pdf), to compare the files of two builds.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include "app/results/mainprint.h"
#include "core/model/model.h"
#include "core/seams/progresssink.h"
#include "gui/print/pagepainter.h"
#include "gui/print/qtmetrics.h"
#include "report/pages/reportpages.h"
#include "tests/calc/network_fixture.h"

namespace {

using namespace kelvo;

// The benchmark network calculated once, with the report settings of a whole report.
struct Network {
    QTemporaryDir dir;
    Model m;
    bool ok = false;

    Network(int stages, int ponds)
    {
        const std::string root = dir.path().toStdString() + "/";
        fixture::FillBenchNetwork(m, stages, ponds, 1.0f, kRoutingDirect, root);
        ok = fixture::CalculateForWholeReport(m, root + "data", "2026/12/18").empty();
        m.PrintEveryStage = 1;
        m.PrintPitch = 10.0f;  // the time tables print every 10 minutes (every step near the peak)
    }
};

// The calculated networks, made once: 0 the 3 x 3 one, 1 the 9 x 10 one.
Network& CalculatedNetwork(int which)
{
    static std::unique_ptr<Network> networks[2];
    if (!networks[which]) networks[which] = which == 0 ? std::make_unique<Network>(3, 3) : std::make_unique<Network>(9, 10);
    return *networks[which];
}

// Drawing alone: the recorded document, without the PDF file.
void BM_MainReportRecord(benchmark::State& state)
{
    Network& n = CalculatedNetwork(static_cast<int>(state.range(0)));
    if (!n.ok) {
        state.SkipWithError("the network did not calculate");
        return;
    }
    const gui::QtTextMetrics metrics;
    std::size_t pages = 0;
    for (auto _ : state) {
        NullProgress progress;
        Model m = n.m;
        const auto drawn = gui::RenderMainView(m, 1, report::ReportPages(), metrics, progress);
        pages = drawn ? drawn->doc.pages.size() : 0;
    }
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_MainReportRecord)->Arg(0)->Arg(1)->ArgName("net9x10")->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MainReportPdf(benchmark::State& state)
{
    Network& n = CalculatedNetwork(static_cast<int>(state.range(0)));
    if (!n.ok) {
        state.SkipWithError("the network did not calculate");
        return;
    }
    const gui::QtTextMetrics metrics;
    const QString name = state.range(0) == 0 ? QStringLiteral("report-3x3.pdf") : QStringLiteral("report-9x10.pdf");
    const QString keep = qEnvironmentVariable("KELVO_BENCH_KEEP_PDF");
    const QString path = keep.isEmpty() ? n.dir.filePath(name) : keep + QLatin1Char('/') + name;
    std::size_t pages = 0;
    for (auto _ : state) {
        NullProgress progress;
        Model m = n.m;  // every print starts from the calculated project
        const auto drawn = gui::RenderMainView(m, 1, report::ReportPages(), metrics, progress);
        if (!drawn) {
            state.SkipWithError("nothing drawn");
            return;
        }
        pages = drawn->doc.pages.size();
        QString error;
        if (!gui::WritePdf(drawn->doc, path, &error)) state.SkipWithError(error.toStdString().c_str());
    }
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_MainReportPdf)->Arg(0)->Arg(1)->ArgName("net9x10")->Unit(benchmark::kMillisecond)->Iterations(3);

// The result frame's compact rainfall-level-flow graph of the current pond redrawn as the main
// window redraws it when the user switches views: the recorded page, then painted at screen
// resolution.
void BM_CompactGraphRedraw(benchmark::State& state)
{
    Network& n = CalculatedNetwork(0);
    if (!n.ok) {
        state.SkipWithError("the network did not calculate");
        return;
    }
    const gui::QtTextMetrics metrics;
    Model m = n.m;
    m.PrintLoopLimit = 4;
    for (auto _ : state) {
        NullProgress progress;
        const auto drawn = gui::RenderMainView(m, 3, report::ReportPages(), metrics, progress);
        if (!drawn) {
            state.SkipWithError("nothing drawn");
            return;
        }
        benchmark::DoNotOptimize(gui::PageImage(drawn->doc, 1, 96));
    }
}
BENCHMARK(BM_CompactGraphRedraw)->Unit(benchmark::kMillisecond);

}  // namespace

// The fonts and the PDF writer need a Qt application; without a display it runs offscreen.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
