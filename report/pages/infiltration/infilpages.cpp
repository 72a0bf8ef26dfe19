// The infiltration facilities' pages as their callers ask for them (see infilpages.h).
#include "report/pages/infiltration/infilpages.h"

#include <algorithm>

#include "core/model/model.h"
#include "report/pages/infiltration/atlines.h"
#include "report/pages/infiltration/infilpageframe.h"
#include "report/pages/infiltration/infilpages2.h"
#include "report/pages/infiltration/rectbasinpage.h"
#include "report/pages/infiltration/trenchpage.h"

namespace kelvo::report {

namespace {

using Page = void (*)(PagePrinter&, InfilPageArgs&);

// The sheet's page is A4 portrait, drawn from the paper's corner; a sketch leaves this much of the
// paper free under it (mm).
constexpr float kSheetPaperHeightMm = 297, kSheetFootMm = 5;

// The scale the sheet draws the sketch of `kind` at for zoom `zoom`: the zoom, or the largest scale
// under it at which a sketch deeper than the paper at that zoom still ends on it (the rectangular
// basin's formulas run off A4 at zoom 3).
float SheetScale(int kind, float zoom)
{
    const float depth = kind == kOutletRectBasin ? kRectBasinLabelDepth : 0;
    if (depth <= 0) return zoom;
    return std::min(zoom, (kSheetPaperHeightMm - kSheetFootMm) / depth);
}

Page PageOf(int kind)
{
    switch (kind) {
    case kOutletTrench: return PrintTrenchPage;
    case kOutletRectBasin: return PrintRectBasinPage;
    default: return nullptr;
    }
}

}  // namespace

bool HasInfiltrationPage(int kind) { return PageOf(kind) != nullptr || HasInfiltrationPageII(kind); }

void PrintInfiltrationPage(PagePrinter& pp, int kind, float unitMm, float x, float y, float heightMm, int facility)
{
    const Page page = PageOf(kind);
    if (!page) return PrintInfiltrationPageII(pp, kind, unitMm, x, y, heightMm, facility);
    InfilPageArgs a{.mode = kInfilFacilityMode, .scale = unitMm, .x = x, .y = y, .height = heightMm, .item = facility,
                    .position = 0, .reportFormulas = true};
    page(pp, a);
}

bool PrintInfiltrationSheetSketch(PagePrinter& pp, int kind, float scale)
{
    const Page page = PageOf(kind);
    if (!page) return PrintInfiltrationSheetSketchII(pp, kind, scale);
    InfilPageArgs a{.mode = kInfilFacilityMode, .scale = SheetScale(kind, scale), .x = 0, .y = 0, .height = 0, .item = 0,
                    .position = 0};
    page(pp, a);
    return true;
}

int PrintAtLinesCopy(PagePrinter& pp, const std::string& text, const std::string& sep, float x, float topY, int line,
                     float pitch, int step, float heightMm)
{
    std::string copy = text;
    return PrintAtLines(pp, copy, sep, x, topY, line, pitch, step, heightMm);
}

}  // namespace kelvo::report
