// The unit design infiltration screen's sketch (see tanisketch.h).
#include "tools/unitinfil/tanisketch.h"

#include "printframe/kprinter.h"
#include "report/pages/infiltration/cylbasinbottompage.h"
#include "report/pages/infiltration/cylbasinpage.h"
#include "report/pages/infiltration/infilpageframe.h"
#include "report/pages/infiltration/infilpondpage.h"
#include "report/pages/infiltration/largefacilitypage.h"
#include "report/pages/infiltration/pavementpage.h"
#include "report/pages/infiltration/rectbasinpage.h"
#include "report/pages/infiltration/squarebasinbottompage.h"
#include "report/pages/infiltration/trenchpage.h"
#include "report/print/pageprinter.h"
#include "tools/unitinfil/tanicombination.h"
#include "tools/unitinfil/teikeisan.h"

namespace kelvo::gui {

namespace {

using PageRoutine = void (*)(report::PagePrinter&, report::InfilPageArgs&);

// Picks the page by combination number; the null result for a number outside 1..16 is what
// TaniHasSketch and DrawTaniSketch both test, so a new combination needs its branch here.
PageRoutine RoutineOf(int combination)
{
    if (combination >= 1 && combination <= 5) return report::PrintTrenchPage;
    // Bottom infiltration has a page of its own for both basins (7 and 10), while the trench and
    // the large facility use one page for all their positions.
    if (combination == 7) return report::PrintCylBasinBottomPage;
    if (combination == 6 || combination == 8) return report::PrintCylBasinPage;
    if (combination == 10) return report::PrintSquareBasinBottomPage;
    if (combination == 9 || combination == 11) return report::PrintRectBasinPage;
    if (combination >= 12 && combination <= 14) return report::PrintLargeFacilityPage;
    if (combination == 15) return report::PrintInfilPondPage;
    if (combination == 16) return report::PrintPavementPage;
    return nullptr;
}

}  // namespace

bool TaniHasSketch(int combination) { return RoutineOf(combination) != nullptr; }

// Has no range check of its own: 0 gives 100 and 17 gives 150, though neither has a sketch.
int TaniSketchZoomPercent(int combination) { return combination >= 12 ? 150 : 100; }

void DrawTaniSketch(Model& m, report::PageCanvas& canvas, int combination, float scale)
{
    PrintSketchPage(m, canvas, [combination, scale](report::PagePrinter& printer) {
        const PageRoutine routine = RoutineOf(combination);
        // Leaves before NoSub and the page arguments, so both see only combinations 1..16.
        if (!routine) return;
        int16_t kind = 0, position = 0;
        NoSub(combination, kind, position);
        // Item and position tell apart combinations that share a routine, such as 12, 13 and 14.
        // The struct is a named variable because the routine takes a non-const reference, which a
        // temporary cannot bind to.
        report::InfilPageArgs a{.mode = report::kInfilUnitMode, .scale = scale, .x = 0, .y = 0, .height = 0,
                                .item = kind, .position = position};
        routine(printer, a);
    });
}

}  // namespace kelvo::gui
