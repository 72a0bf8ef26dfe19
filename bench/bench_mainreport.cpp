// Speed of the main design report a user prints: a calculated network of 3 stages of 3 ponds and
// one of 9 stages of 10 ponds at a 1-minute step, printed every 10 minutes, every report item chosen, drawn as the main window's whole-report
// view draws it (every pond of the network, the last stage first) and written to a PDF file. The
// page count and the file's size are reported beside the time; the writing is timed by the
// process's CPU time (the writer works on several threads), drawn and written, and written alone
// from a document drawn once. Built with cairo, each writing case has a twin with the suffix _Cairo
// replaying the same pages with a plain cairo writer, as a yardstick. And the redraw of a compact
// graph of the result frame. With KELVO_BENCH_KEEP_PDF=<folder> the written files are kept there
// (report-3x3.pdf, report-9x10.pdf, and report-3x3-cairo.pdf, report-9x10-cairo.pdf), to compare
// the files of two builds.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QImage>
#include <QGuiApplication>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/pdfwriters.h"
#include "app/results/mainprint.h"
#include "core/model/model.h"
#include "core/seams/progresssink.h"
#include "gui/print/pagepainter.h"
#include "gui/print/qtmetrics.h"
#include "report/pages/reportpages.h"
#include "tests/calc/network_fixture.h"

namespace {

using namespace kelvo;

// The benchmark network calculated once, with the report settings of a whole report; `fault` when
// the calculation told the user anything or left a pond without its results.
struct Network {
    QTemporaryDir dir;
    Model m;
    std::string fault;

    Network(int stages, int ponds)
    {
        const std::string root = dir.path().toStdString() + "/";
        fixture::FillBenchNetwork(m, stages, ponds, 1.0f, kRoutingDirect, root);
        const std::vector<std::string> told = fixture::CalculateForWholeReport(m, root + "data", "2026/12/18");
        fault = "the network calculation told the user:";
        for (const std::string& text : told) fault += " " + (text.empty() ? std::string("(beep)") : text);
        if (told.empty()) fault = bench::NetworkFault(m, stages, ponds);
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
    if (bench::Failed(state, n.fault)) return;
    const gui::QtTextMetrics metrics;
    std::size_t pages = 0;
    for (auto _ : state) {
        NullProgress progress;
        Model m = n.m;
        const auto drawn = gui::RenderMainView(m, 1, report::ReportPages(), metrics, progress);
        pages = drawn ? drawn->doc.pages.size() : 0;
        if (bench::Failed(state, pages == 0, "the report drew no page")) break;
    }
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_MainReportRecord)->Arg(0)->Arg(1)->ArgName("net9x10")->Unit(benchmark::kMillisecond)->Iterations(3);

using bench::Writer;
using bench::WritePdfOrFail;
#ifdef KELVO_BENCH_CAIRO
using bench::WriteCairoOrFail;
#endif

// Where the report of network `n` is written: report-3x3<suffix>.pdf or report-9x10<suffix>.pdf,
// in the network's folder or the one KELVO_BENCH_KEEP_PDF names.
QString PdfPath(benchmark::State& state, Network& n, const char* suffix)
{
    const QString name = QStringLiteral("report-%1%2.pdf")
                             .arg(state.range(0) == 0 ? QStringLiteral("3x3") : QStringLiteral("9x10"), QLatin1String(suffix));
    const QString keep = qEnvironmentVariable("KELVO_BENCH_KEEP_PDF");
    return keep.isEmpty() ? n.dir.filePath(name) : keep + QLatin1Char('/') + name;
}

// The whole report drawn and written, every time.
void DrawAndWrite(benchmark::State& state, Writer write, const char* suffix)
{
    Network& n = CalculatedNetwork(static_cast<int>(state.range(0)));
    if (bench::Failed(state, n.fault)) return;
    const gui::QtTextMetrics metrics;
    const QString path = PdfPath(state, n, suffix);
    std::size_t pages = 0;
    for (auto _ : state) {
        NullProgress progress;
        Model m = n.m;  // every print starts from the calculated project
        const auto drawn = gui::RenderMainView(m, 1, report::ReportPages(), metrics, progress);
        pages = drawn ? drawn->doc.pages.size() : 0;
        if (bench::Failed(state, pages == 0, "the report drew no page")) break;
        if (!write(state, drawn->doc, path)) break;
        if (bench::NoFile(state, path.toStdString(), "the report's PDF file")) break;
    }
    state.counters["pages"] = static_cast<double>(pages);
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}

// The report drawn once and written again and again.
void WriteDrawn(benchmark::State& state, Writer write, const char* suffix)
{
    Network& n = CalculatedNetwork(static_cast<int>(state.range(0)));
    if (bench::Failed(state, n.fault)) return;
    const gui::QtTextMetrics metrics;
    NullProgress progress;
    Model m = n.m;
    const auto drawn = gui::RenderMainView(m, 1, report::ReportPages(), metrics, progress);
    if (bench::Failed(state, !drawn || drawn->doc.pages.empty(), "the report drew no page")) return;
    const QString path = PdfPath(state, n, suffix);
    for (auto _ : state) {
        if (!write(state, drawn->doc, path)) break;
        if (bench::NoFile(state, path.toStdString(), "the report's PDF file")) break;
    }
    state.counters["pages"] = static_cast<double>(drawn->doc.pages.size());
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}

void BM_MainReportPdf(benchmark::State& state) { DrawAndWrite(state, WritePdfOrFail, ""); }
BENCHMARK(BM_MainReportPdf)->Arg(0)->Arg(1)->ArgName("net9x10")->Unit(benchmark::kMillisecond)->Iterations(3)
    ->MeasureProcessCPUTime()->UseRealTime();

void BM_MainReportWritePdf(benchmark::State& state) { WriteDrawn(state, WritePdfOrFail, ""); }
BENCHMARK(BM_MainReportWritePdf)->Arg(0)->Arg(1)->ArgName("net9x10")->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()->UseRealTime();

#ifdef KELVO_BENCH_CAIRO
void BM_MainReportPdf_Cairo(benchmark::State& state) { DrawAndWrite(state, WriteCairoOrFail, "-cairo"); }
BENCHMARK(BM_MainReportPdf_Cairo)->Arg(0)->Arg(1)->ArgName("net9x10")->Unit(benchmark::kMillisecond)->Iterations(3)
    ->MeasureProcessCPUTime()->UseRealTime();

void BM_MainReportWritePdf_Cairo(benchmark::State& state) { WriteDrawn(state, WriteCairoOrFail, "-cairo"); }
BENCHMARK(BM_MainReportWritePdf_Cairo)->Arg(0)->Arg(1)->ArgName("net9x10")->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()->UseRealTime();
#endif

// The result frame's compact rainfall-level-flow graph of the current pond redrawn as the main
// window redraws it when the user switches views: the recorded page, then painted at screen
// resolution.
void BM_CompactGraphRedraw(benchmark::State& state)
{
    Network& n = CalculatedNetwork(0);
    if (bench::Failed(state, n.fault)) return;
    const gui::QtTextMetrics metrics;
    Model m = n.m;
    m.PrintLoopLimit = 4;
    for (auto _ : state) {
        NullProgress progress;
        const auto drawn = gui::RenderMainView(m, 3, report::ReportPages(), metrics, progress);
        if (bench::Failed(state, !drawn || drawn->doc.pages.empty(), "the compact graph drew no page")) break;
        const QImage image = gui::PageImage(drawn->doc, 1, 96);
        benchmark::DoNotOptimize(image);
        if (bench::Failed(state, image.isNull(), "the compact graph's page painted no picture")) break;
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
