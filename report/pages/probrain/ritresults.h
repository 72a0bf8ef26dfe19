// The results pages of the probability-rainfall report: item 5, the probable rainfall of the 25
// return periods for every duration (by the chosen method, or by all five side by side) with the
// estimation formula of each method and a footnote on its symbols, and item 6, the
// exceedance-probability chart of every duration. The durations go in bands of tables standing
// side by side (all methods: 1 in portrait, 2 in landscape; one method: 3 in portrait, 4 in
// landscape); each band prints its item 5 page and then its item 6 charts, one chart a page.
#pragma once

namespace kelvo {
struct RitResults;
}

namespace kelvo::report {

class PagePrinter;

// Draws items 5 and 6 as ProbRainPrintItems(5) and (6) ask, from the calculation run on the tool's
// record (its results are not kept). Prints nothing when neither is chosen or there is no duration.
void PrintProbRainResults(PagePrinter& pp);

// The same from the results `r` of a run on the model's record.
void PrintProbRainResults(PagePrinter& pp, const RitResults& r);

}  // namespace kelvo::report
