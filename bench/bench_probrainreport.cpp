// Speed of the largest probability-rainfall report a user prints: 30 rainfall durations of 200
// years each, every frequency method with the Kimijima formula, every report item and return
// period chosen, drawn by the preview window and written to a PDF file. The page count is
// reported beside the time.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QString>
#include <QTemporaryDir>

#include <cmath>
#include <string>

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

// The preview's output without devices: one printer, the PDF written by the real writer.
class Output : public gui::PrintOutput {
public:
    std::vector<std::string> printerNames() const override { return {"Office"}; }
    bool acceptsLandscape(const std::string&) const override { return true; }
    bool printPages(const report::PageDocument&, const std::string&, int, int, std::string*) override { return true; }
    bool copyPage(const report::PageDocument&, int, std::string*) override { return true; }
    bool writePdf(const report::PageDocument& doc, const std::string& path, std::string* error) override
    {
        QString message;
        const bool ok = gui::WritePdf(doc, QString::fromStdString(path), &message);
        if (!ok && error) *error = message.toStdString();
        return ok;
    }
    bool writePrinterSettings(const Model&, std::string*) override { return true; }
    const report::TextMetrics& metrics() const override { return metrics_; }

private:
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
    m.PrintJobKind = kPrintJobRit;
    m.PreviewMode = 1;
    m.PaperOrientation = kPaperPortrait;
    m.PageNumberOn = m.PageNumberStart = m.PageNumberFromPage = 1;
    m.RitPrintOn = 1;
    for (int i = 1; i <= kProbRainPrintItems; ++i) m.ProbRainPrintItems(i) = 1;
    for (int k = 1; k <= kProbRainPrintPeriods; ++k) m.ProbRainPrintPeriods(k) = 1;
    m.DataFileName = "/data/bench.rid";
}

void BM_ProbRainReportPdf(benchmark::State& state)
{
    QTemporaryDir dir;
    Model record;
    FillRecord(record);
    std::size_t pages = 0;
    for (auto _ : state) {
        Model m = record;
        ScriptedPrompt prompt;
        ScriptedFileChooser files;
        files.answers.push_back(dir.filePath(QStringLiteral("report.pdf")).toStdString());
        Output output;
        NullProgress progress;
        gui::KPrinter window(m, prompt, files, output, report::ReportPages(), progress);
        if (!window.load()) {
            state.SkipWithError("the preview did not open");
            return;
        }
        window.activate();
        window.exportPdf();
        pages = window.document().pages.size();
    }
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_ProbRainReportPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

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
