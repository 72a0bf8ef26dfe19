// What every input-item page of an outlet facility is given (see facilitypages.h): its frame's
// arguments, and the sheet variant's character height.
#pragma once

namespace kelvo::report {

// The frame arguments every page takes.
struct FacilityPageArgs {
    int mode = 1;       // 1 draws; a page of the single-tank family draws nothing for another value
    float scale = 1.0f; // length of one sketch unit (mm): 1 in the report, the zoom 1..3 on a sheet
    float x = 0;        // left edge of the figure (mm); exactly 0 asks for the sheet variant
    float y = 0;        // base line of the heading (mm)
    float height = 0;   // character height of every text (mm)
    int facility = 0;   // slot of the facility in the pond's compact order (1..n+1); 0 on a sheet
    // Report variant: the facility is the inflow tank's of a two-tank pond, so the page reads the
    // tank's calculation copy (TankCalc*, slot `facility`, case 1) instead of the pond's report copy.
    bool inflowTank = false;
    // Sheet variant: the right edge (mm from the paper's left edge) of the part of the page the
    // sheet's picture shows; 0 when the whole page is seen.
    float pictureRightMm = 0;
};

// Character height (mm) of the sheet variant at zoom `scale`: 2 up to 1, 3 up to 2, 4 above.
inline float FacilitySheetTextMm(float scale)
{
    if (scale <= 1.0f) return 2.0f;
    if (scale <= 2.0f) return 3.0f;
    return 4.0f;
}

}  // namespace kelvo::report
