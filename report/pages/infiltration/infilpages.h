// The infiltration facilities' pages as their callers ask for them: the main report's outlet pages
// (a facility of the pond, by its outlet kind code), the detailed outlet sheet's sketch (the label
// form of a kind), and the correction text and "@"-line printer the report's pages share.
#pragma once

#include <string>

#include "report/print/printdispatch.h"

namespace kelvo::report {

class PagePrinter;

// Whether outlet kind `kind` (5 trench, 11 rectangular basin; 9 infiltration pond, 10 cylindrical
// basin, 12 large facility through infilpages2.h) has a page here.
bool HasInfiltrationPage(int kind);

// The page of facility `facility` (compact order) of the current pond, of outlet kind `kind`, in
// the value form: `unitMm` mm a drawing unit, the heading's base line at (x, y) mm, texts heightMm
// high, the formula lines kInfilReportFormulaPitch text heights apart (a raised unit then clears the
// line above it). A kind without a page here draws nothing.
void PrintInfiltrationPage(PagePrinter& pp, int kind, float unitMm, float x, float y, float heightMm, int facility);

// The detailed outlet sheet's sketch of kind `kind` at zoom `scale`: the page's label form without
// a facility, at the zoom, or smaller where the sketch would otherwise run off the A4 page (the
// rectangular basin at zoom 3). Whether the kind has a page here (nothing is drawn otherwise).
bool PrintInfiltrationSheetSketch(PagePrinter& pp, int kind, float scale);

// The report's PrintAtLines (report/pages/infiltration/atlines.h) on a copy of `text`.
int PrintAtLinesCopy(PagePrinter& pp, const std::string& text, const std::string& sep, float x, float topY, int line,
                     float pitch, int step, float heightMm);

}  // namespace kelvo::report
