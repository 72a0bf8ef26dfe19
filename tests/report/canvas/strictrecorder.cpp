// The headless tests' report canvas refuses any text holding an infinity or a NaN as a number, so
// that every report they draw fails on one (the Qt tests' main turns the same on).
#include "report/canvas/pagecanvas.h"

namespace {
const bool kRefusing = (kelvo::report::RefuseNonFiniteTexts(true), true);
}  // namespace
