// Item 4 of the main design report, "時間・雨量・降雨強度・流出量", of the current pond (CurStage,
// CurPond): the base hydrograph and flows, the time table of rain, intensity and runoff, and for a
// pond that takes the outflow of the stage above, the table of that upstream inflow.
#pragma once

#include <vector>

namespace kelvo {
struct Model;
}

namespace kelvo::report {

class PagePrinter;
struct PageProcedures;

// The base hydrograph block (the design rows from the intensity formula, or the recorded rainfall)
// of the pond, or of every pond whose rainfall differs when the final pond of a network is printed;
// the time table of every calculation step printed (see timerows.h), pond by pond for the final
// pond of a network; then the upstream inflow section of a receiving pond under the next heading
// number. Each part ends its page; the report's last page is not followed by an empty one.
// CurStage and CurPond are the printed pond again afterwards.
// The runoff formula is drawn through `pages`.
void PrintRainRunoffTable(PagePrinter& pp, const PageProcedures& pages);

// A row of the design hydrograph block: block n, the mean intensity r (mm/hr) over n blocks, the
// cumulative depth n r, the step intensity In = n r - (n - 1) r(n-1) (not clamped) and the runoff
// Q = f In A / 360 (m3/s) of the pond's basin, each rounded as printed.
struct DesignRow {
    int n = 0;
    double r = 0, cumulative = 0, stepIntensity = 0, runoff = 0;
};

// The design rows of pond (st, p) over its duration T (24 h in 24-hour mode, else RainHours, and
// RainHours whenever below 24): Int(60 / RainPitch x T + 0.5) rows; none when RainPitch is not
// above 0.
std::vector<DesignRow> PondDesignRows(const Model& m, int st, int p);

}  // namespace kelvo::report
