// Speed of the largest probability-rainfall report a user prints: 30 rainfall durations of 200
// years each, every frequency method with the Kimijima formula, every report item and return
// period chosen, at the 10.5-point font size the print window sets, drawn by the preview window
// and written to a PDF file. The page count and the file's size are reported beside the time.
// Built with cairo, the case has a twin with the suffix _Cairo writing the same pages with a plain
// cairo writer, as a yardstick, and BM_ProbRainReportPdfSizes puts the two files' sizes side by
// side. With KELVO_BENCH_KEEP_PDF=<folder> the written files are kept there (probrain.pdf,
// probrain-cairo.pdf), to compare the files of two builds.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QString>
#include <QTemporaryDir>

#include <cmath>
#include <string>

#include "bench/benchcheck.h"
#include "bench/pdfwriters.h"
#include "core/calc/ritfit.h"
#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/progresssink.h"
#include "core/seams/prompt.h"
#include "gui/print/pagepainter.h"
#include "gui/print/qtmetrics.h"
#include "printframe/kprinter.h"
#include "report/pages/reportpages.h"

namespace {

using namespace kelvo;

using bench::Writer;
using bench::WritePdfOrFail;
#ifdef KELVO_BENCH_CAIRO
using bench::WriteCairoOrFail;
#endif

// The preview's output without devices: one printer, the PDF written by `write`.
class Output : public gui::PrintOutput {
public:
    Output(benchmark::State& state, Writer write) : state_(state), write_(write) {}
    std::vector<std::string> printerNames() const override { return {"Office"}; }
    bool acceptsLandscape(const std::string&) const override { return true; }
    bool printPages(const report::PageDocument&, const std::string&, int, int, std::string*) override { return true; }
    bool copyPage(const report::PageDocument&, int, std::string*) override { return true; }
    bool writePdf(const report::PageDocument& doc, const std::string& path, std::string* error) override
    {
        const bool ok = write_(state_, doc, QString::fromStdString(path));
        if (!ok && error) *error = "the PDF file was not written";
        return ok;
    }
    bool writePrinterSettings(const Model&, std::string*) override { return true; }
    const report::TextMetrics& metrics() const override { return metrics_; }

private:
    benchmark::State& state_;
    Writer write_;
    gui::QtTextMetrics metrics_;
};

// 30 durations from 10 minutes to 72 hours, 200 annual maxima each (a smooth spread of values,
// longer durations the larger), everything chosen for print.
void FillRecord(Model& m)
{
    m.RitMethod = kRitMethodAll;
    m.IntensityFormulaType = kRitFormulaKimijima;
    m.RitThomasPoints = 1;
    m.RitThomasTopN = 20;
    m.RitYearPlusOne = 2;
    m.RitPlotting = 1;
    m.RitCalendar = 2;
    m.RitDurationUnit = 1;
    m.RitDurationCount = 30;
    m.RitYearCount = 200;
    for (int d = 1; d <= 30; ++d) {
        m.RitDurations(d) = static_cast<int16_t>(d <= 12 ? 10 * d : 120 + 144 * (d - 12));
        const double scale = std::pow(static_cast<double>(m.RitDurations(d)) / 60.0, 0.45);
        for (int j = 1; j <= 200; ++j) {
            const double spread = 1.0 + 0.6 * std::fmod(std::sin(j * 12.9898) * 43758.5453, 1.0);
            m.RitRain(d, j) = static_cast<float>(std::round(60.0 * scale * std::abs(spread) * 10.0) / 10.0);
            m.RitDates(d, j) = std::to_string(1800 + j) + ".07.01";
        }
    }
    m.CoefBRoundFactor = 1000;
    m.FormulaBFormat = "####0.000";
    m.PrinterFontScale = kFontScale105pt;  // the print window's default size, 10.5 points
    m.PrintJobKind = kPrintJobRit;
    m.PreviewMode = 1;
    m.PaperOrientation = kPaperPortrait;
    m.PageNumberOn = m.PageNumberStart = m.PageNumberFromPage = 1;
    m.RitPrintOn = 1;
    for (int i = 1; i <= kProbRainPrintItems; ++i) m.ProbRainPrintItems(i) = 1;
    for (int k = 1; k <= kProbRainPrintPeriods; ++k) m.ProbRainPrintPeriods(k) = 1;
    m.DataFileName = "/data/bench.rid";
}

// Where the benchmark writes `name`: in `dir`, or in the folder KELVO_BENCH_KEEP_PDF names.
QString PdfPath(const QTemporaryDir& dir, const QString& name)
{
    const QString keep = qEnvironmentVariable("KELVO_BENCH_KEEP_PDF");
    return keep.isEmpty() ? dir.filePath(name) : keep + QLatin1Char('/') + name;
}

// The record's report previewed and written to `path` with `write`, as "PDF" of the preview
// window does it, its page count in `pages`: the fault when the preview did not open, drew no page or
// told the user anything but that the file was written; empty when it was.
std::string PreviewAndWrite(benchmark::State& state, const Model& record, Writer write, const QString& path,
                            std::size_t& pages)
{
    Model m = record;
    ScriptedPrompt prompt;
    ScriptedFileChooser files;
    files.answers.push_back(path.toStdString());
    Output output(state, write);
    NullProgress progress;
    gui::KPrinter window(m, prompt, files, output, report::ReportPages(), progress);
    if (!window.load()) {
        const std::string told = bench::ToldFault(prompt, "the preview");
        return told.empty() ? "the preview did not open" : told;
    }
    window.activate();
    pages = window.document().pages.size();
    if (pages == 0) return "the preview drew no page";
    window.exportPdf();
    return bench::ToldBesidesFault(prompt, "the preview's PDF output", gui::kPdfWritten);
}


// PreviewAndWrite, then the written file checked untimed; false when the benchmark failed.
bool Written(benchmark::State& state, const Model& record, Writer write, const QString& path, std::size_t& pages)
{
    return !bench::Failed(state, PreviewAndWrite(state, record, write, path, pages)) &&
           !bench::NoFile(state, path.toStdString(), "the report's PDF file");
}

void ProbRainReport(benchmark::State& state, Writer write, const QString& name)
{
    QTemporaryDir dir;
    const QString path = PdfPath(dir, name);
    Model record;
    FillRecord(record);
    std::size_t pages = 0;
    for (auto _ : state)
        if (!Written(state, record, write, path, pages)) break;
    state.counters["pages"] = static_cast<double>(pages);
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}

void BM_ProbRainReportPdf(benchmark::State& state) { ProbRainReport(state, WritePdfOrFail, QStringLiteral("probrain.pdf")); }
BENCHMARK(BM_ProbRainReportPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

#ifdef KELVO_BENCH_CAIRO
void BM_ProbRainReportPdf_Cairo(benchmark::State& state)
{
    ProbRainReport(state, WriteCairoOrFail, QStringLiteral("probrain-cairo.pdf"));
}
BENCHMARK(BM_ProbRainReportPdf_Cairo)->Unit(benchmark::kMillisecond)->Iterations(3);

// The report written once by each writer: the two files' sizes and ours over cairo's.
void BM_ProbRainReportPdfSizes(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString ours = PdfPath(dir, QStringLiteral("probrain.pdf"));
    const QString cairo = PdfPath(dir, QStringLiteral("probrain-cairo.pdf"));
    Model record;
    FillRecord(record);
    std::size_t pages = 0;
    for (auto _ : state)
        if (!Written(state, record, WritePdfOrFail, ours, pages) ||
            !Written(state, record, WriteCairoOrFail, cairo, pages))
            break;
    const auto oursBytes = static_cast<double>(QFileInfo(ours).size());
    const auto cairoBytes = static_cast<double>(QFileInfo(cairo).size());
    state.counters["pages"] = static_cast<double>(pages);
    state.counters["bytes"] = oursBytes;
    state.counters["cairo_bytes"] = cairoBytes;
    state.counters["ratio"] = cairoBytes > 0 ? oursBytes / cairoBytes : 0;
}
BENCHMARK(BM_ProbRainReportPdfSizes)->Unit(benchmark::kMillisecond)->Iterations(1);
#endif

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
