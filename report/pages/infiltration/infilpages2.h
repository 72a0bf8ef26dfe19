// The infiltration facilities' pages of the cylindrical basin, the infiltration pond and the large
// storage-infiltration facility as the main report's outlet pages and the detailed outlet sheet's
// sketch ask for them, with the arguments of PrintInfiltrationPage and PrintInfiltrationSheetSketch
// (report/pages/infiltration/infilpages.h).
#pragma once

namespace kelvo::report {

class PagePrinter;

// Whether outlet kind `kind` (9 infiltration pond, 10 cylindrical basin, 12 large facility) has a
// page here.
bool HasInfiltrationPageII(int kind);

// The page of facility `facility` (compact order) of the current pond, of outlet kind `kind`, in
// the value form: `unitMm` mm a drawing unit, the heading's base line at (x, y) mm, texts nine
// tenths of heightMm high. A kind without a page here draws nothing.
void PrintInfiltrationPageII(PagePrinter& pp, int kind, float unitMm, float x, float y, float heightMm, int facility);

// The detailed outlet sheet's sketch of kind `kind` at zoom `scale` (the label form without a
// facility). Whether the kind has a page here (nothing is drawn otherwise).
bool PrintInfiltrationSheetSketchII(PagePrinter& pp, int kind, float scale);

}  // namespace kelvo::report
