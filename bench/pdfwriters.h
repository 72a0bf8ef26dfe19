// The two writers the PDF benchmarks time side by side: the program's own and, when cairo is
// installed, the cairo yardstick; each skips the benchmark with a message when it fails.
#pragma once

#include <benchmark/benchmark.h>

#include <QString>

#include "gui/print/pagepainter.h"
#include "report/canvas/pagecanvas.h"
#ifdef KELVO_BENCH_CAIRO
#include "bench/cairoreplay.h"
#endif

namespace kelvo::bench {

// Writes `doc` to `path` with one of the writers; false (the benchmark skipped) when it fails.
using Writer = bool (*)(benchmark::State&, const report::PageDocument&, const QString&);

inline bool WritePdfOrFail(benchmark::State& state, const report::PageDocument& doc, const QString& path)
{
    QString error;
    if (gui::WritePdf(doc, path, &error)) return true;
    state.SkipWithError(error.toStdString().c_str());
    return false;
}

#ifdef KELVO_BENCH_CAIRO
inline bool WriteCairoOrFail(benchmark::State& state, const report::PageDocument& doc, const QString& path)
{
    if (WriteCairoPdf(doc, path.toStdString())) return true;
    state.SkipWithError("cairo could not write the PDF file");
    return false;
}
#endif

}  // namespace kelvo::bench
