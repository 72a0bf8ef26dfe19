// The second set of infiltration facilities' pages as their callers ask for them (see infilpages2.h).
#include "report/pages/infiltration/infilpages2.h"

#include "core/model/model.h"
#include "report/pages/infiltration/cylbasinpage.h"
#include "report/pages/infiltration/infilpageframe.h"
#include "report/pages/infiltration/infilpondpage.h"
#include "report/pages/infiltration/largefacilitypage.h"

namespace kelvo::report {

namespace {

using Page = void (*)(PagePrinter&, InfilPageArgs&);

// All three entry points below choose their page here, so a new case makes a kind both reported
// and drawable at once. The null result means the kind has no page and must be tested before the
// call through it.
Page PageOf(int kind)
{
    switch (kind) {
    case kOutletInfilPond: return PrintInfilPondPage;
    case kOutletCylBasin: return PrintCylBasinPage;
    case kOutletLargeInfil: return PrintLargeFacilityPage;
    default: return nullptr;
    }
}

}  // namespace

bool HasInfiltrationPageII(int kind) { return PageOf(kind) != nullptr; }

void PrintInfiltrationPageII(PagePrinter& pp, int kind, float unitMm, float x, float y, float heightMm, int facility)
{
    const Page page = PageOf(kind);
    if (!page) return;
    // The page takes its arguments by non-const reference and may write to them, so they need a
    // named local; what it writes back is dropped on return.
    InfilPageArgs a{.mode = kInfilFacilityMode, .scale = unitMm, .x = x, .y = y, .height = heightMm,
                    .item = facility, .position = 0, .reportFormulas = true};
    page(pp, a);
}

bool PrintInfiltrationSheetSketchII(PagePrinter& pp, int kind, float scale)
{
    const Page page = PageOf(kind);
    if (!page) return false;
    // Facility 0 asks for the form without a facility.
    InfilPageArgs a{.mode = kInfilFacilityMode, .scale = scale, .x = 0, .y = 0, .height = 0, .item = 0, .position = 0};
    page(pp, a);
    return true;
}

}  // namespace kelvo::report
