// The report page of the probability-rainfall tool's intensity-duration graph (item 9 of its
// report): the graph of report/figures/ritintensitygraph.h for the return periods ticked for
// printing, each with its formula as the legend entry.
#pragma once

namespace kelvo::report {

class PagePrinter;

// Draws the page from the model of `pp`: the calculation is run on the tool's record (its results
// are not kept), then every return period k with ProbRainPrintPeriods(k) = 1 and a fitted formula
// is drawn with its legend entry.
void PrintIntensityGraph(PagePrinter& pp);

}  // namespace kelvo::report
