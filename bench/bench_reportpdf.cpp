// Speed of a long report as the report pages will print it: 100 pages of routing tables composed in
// the page-table buffer, printed through the page printer on a recording canvas measured with the
// Qt report fonts, and the recorded document written to a PDF file. Recording, writing and both
// are measured separately, by the process's CPU time (the writer works on several threads), and
// the file's size is reported beside the time. Built with cairo, each writing case has a twin with
// the suffix _Cairo replaying the same pages with a plain cairo writer, as a yardstick. With
// KELVO_BENCH_KEEP_PDF=<folder> the written files are kept there (tables.pdf, tables-cairo.pdf),
// to compare the files of two builds.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QString>
#include <QTemporaryDir>

#include <cmath>
#include <string>

#include "bench/benchcheck.h"
#include "bench/pdfwriters.h"
#include "core/format/formatr.h"
#include "core/format/pens.h"
#include "core/model/model.h"
#include "gui/print/pagepainter.h"
#include "gui/print/qtmetrics.h"
#include "report/canvas/pagecanvas.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"

namespace {

using namespace kelvo;

constexpr int kPages = 100;
constexpr int kDataRows = 45;     // body rows of numbers under the unit row
constexpr int kRowsPerGroup = 5;  // a group rule every five rows
constexpr int kColumns = 5;

// One column of the routing table: heading, unit (padded, as row 1 sets the column's width) and
// the number mask.
struct Column {
    const char* heading;
    const char* unit;
    const char* mask;
};
constexpr Column kTable[kColumns] = {
    {"時刻", "   (分)   ", "####0"},
    {"流入量", "  (m3/s)  ", "##0.000"},
    {"放流量", "  (m3/s)  ", "##0.000"},
    {"水位", "    (m)    ", "##0.000"},
    {"貯留量", "    (m3)    ", "###,##0.0"},
};

// The print state of a main report on A4 portrait, as the page-table tests set it up.
void SetUpModel(Model& m)
{
    m.PrinterFontScale = 1.0f;
    m.PrintJobKind = kPrintJobMainReport;
    m.PrintLeftMm = 25;
    m.PrintTopMm = 25;
    m.PrintRightMm = 190;
    m.PrintBottomMm = 277;
    m.LinesPerPage = 48;
    m.CharsPerLine = 37;
    m.ThinLineWidth = 0.1f;
    SetPenSetColor(m);
    report::SizePageText(m, 1 + kDataRows);
}

// Fills the buffer with page `page`'s part of a routing table: a minute step, a hydrograph and
// the pond's response.
void FillPage(Model& m, int page)
{
    report::ClearTableBuffer(m);
    for (int k = 1; k <= kColumns; ++k) {
        m.PageText(0, k) = kTable[k - 1].heading;
        m.PageColumnWidths(1, k) = 1;
        m.PageText(1, k) = kTable[k - 1].unit;
    }
    for (int i = 1; i <= kDataRows; ++i) {
        const int minute = page * kDataRows + i;
        const double t = minute / 60.0;
        const double inflow = 12.5 * t * std::exp(1.0 - t / 2.0) / 2.0;
        const double outflow = inflow * 0.42 + 0.015 * (i % 7);
        const double level = 101.25 + 0.031 * t + 0.0007 * i;
        const double storage = 1234.5 * t + 17.3 * i;
        const int row = 1 + i;
        m.PageText(row, 1) = FormatR(minute, kTable[0].mask);
        m.PageText(row, 2) = FormatR(inflow, kTable[1].mask);
        m.PageText(row, 3) = FormatR(outflow, kTable[2].mask);
        m.PageText(row, 4) = FormatR(level, kTable[3].mask);
        m.PageText(row, 5) = FormatR(storage, kTable[4].mask);
    }
    m.TableRuleCount = 1 + kDataRows / kRowsPerGroup;
    m.TableRuleRows(1) = 1;
    for (int g = 2; g <= m.TableRuleCount; ++g) m.TableRuleRows(g) = kRowsPerGroup;
}

// Records the 100 pages on a fresh canvas.
report::PageDocument RecordPages(const report::TextMetrics& metrics, Model& m)
{
    report::RecordingCanvas canvas(metrics);
    canvas.startDoc(report::DocSetup{});
    report::PagePrinter pp(canvas, m);
    m.PageCounter = 0;
    for (int page = 0; page < kPages; ++page) {
        if (page > 0) pp.breakPage();
        m.PrintLineNo = 0;
        FillPage(m, page);
        float height = 4.0f;
        report::PrintTableBuffer(pp, 30.0f, 0, report::kRulesDotted, height, 0, 0);
    }
    pp.prnPageNo(1);
    canvas.endDoc();
    return canvas.takeDocument();
}

constexpr const char* kNotHundredPages = "the table did not fill exactly 100 pages";

// Where the benchmark writes its file: in `dir`, or in the folder KELVO_BENCH_KEEP_PDF names.
QString PdfPath(const QTemporaryDir& dir, const QString& name)
{
    const QString keep = qEnvironmentVariable("KELVO_BENCH_KEEP_PDF");
    return keep.isEmpty() ? dir.filePath(name) : keep + QLatin1Char('/') + name;
}

using bench::Writer;
using bench::WritePdfOrFail;
#ifdef KELVO_BENCH_CAIRO
using bench::WriteCairoOrFail;
#endif

void BM_RecordTablePages(benchmark::State& state)
{
    const gui::QtTextMetrics metrics;
    Model m;
    SetUpModel(m);
    for (auto _ : state) {
        report::PageDocument doc = RecordPages(metrics, m);
        benchmark::DoNotOptimize(doc);
        if (bench::Failed(state, doc.pages.size() != kPages, kNotHundredPages)) break;
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kPages);
}
BENCHMARK(BM_RecordTablePages)->Unit(benchmark::kMillisecond);

// The recorded pages written again and again.
void WriteTables(benchmark::State& state, Writer write, const QString& name)
{
    const gui::QtTextMetrics metrics;
    Model m;
    SetUpModel(m);
    const report::PageDocument doc = RecordPages(metrics, m);
    if (bench::Failed(state, doc.pages.size() != kPages, kNotHundredPages)) return;
    QTemporaryDir dir;
    const QString path = PdfPath(dir, name);
    for (auto _ : state)
        if (!write(state, doc, path) || bench::NoFile(state, path.toStdString(), "the tables' PDF file")) break;
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kPages);
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}

// The pages recorded and written, every time.
void RecordAndWriteTables(benchmark::State& state, Writer write, const QString& name)
{
    const gui::QtTextMetrics metrics;
    Model m;
    SetUpModel(m);
    QTemporaryDir dir;
    const QString path = PdfPath(dir, name);
    for (auto _ : state) {
        const report::PageDocument doc = RecordPages(metrics, m);
        if (bench::Failed(state, doc.pages.size() != kPages, kNotHundredPages) || !write(state, doc, path) ||
            bench::NoFile(state, path.toStdString(), "the tables' PDF file"))
            break;
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kPages);
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}

void BM_WriteTablePdf(benchmark::State& state) { WriteTables(state, WritePdfOrFail, QStringLiteral("tables.pdf")); }
BENCHMARK(BM_WriteTablePdf)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_RecordAndWriteTablePdf(benchmark::State& state)
{
    RecordAndWriteTables(state, WritePdfOrFail, QStringLiteral("tables.pdf"));
}
BENCHMARK(BM_RecordAndWriteTablePdf)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

#ifdef KELVO_BENCH_CAIRO
void BM_WriteTablePdf_Cairo(benchmark::State& state)
{
    WriteTables(state, WriteCairoOrFail, QStringLiteral("tables-cairo.pdf"));
}
BENCHMARK(BM_WriteTablePdf_Cairo)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_RecordAndWriteTablePdf_Cairo(benchmark::State& state)
{
    RecordAndWriteTables(state, WriteCairoOrFail, QStringLiteral("tables-cairo.pdf"));
}
BENCHMARK(BM_RecordAndWriteTablePdf_Cairo)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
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
