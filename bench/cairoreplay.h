// A yardstick for the PDF benchmarks: a recorded page document replayed with cairo, one PDF surface
// on one thread, the way a plain cairo program would draw the same pages (the same coordinates,
// the IPA faces through fontconfig, one text call per text). Built only when cairo is found.
#pragma once

#include <string>

#include "report/canvas/pagecanvas.h"

namespace kelvo::bench {

// Writes every page of `doc` to the PDF file `path`; false when cairo reports an error.
bool WriteCairoPdf(const report::PageDocument& doc, const std::string& path);

}  // namespace kelvo::bench
