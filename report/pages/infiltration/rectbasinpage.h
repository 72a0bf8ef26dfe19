// The page of the rectangular infiltration basin (浸透矩形ます): in facility mode an oblique view of
// the basin with its input items, in unit design mode its section and plan view; then the formula
// section: the guideline's square-basin formulas by width and infiltrating faces, or the oblong
// basin's formula with its corrections α and β, the arrows of the infiltrating faces, and how the
// design value follows.
#pragma once

#include <string>

#include "report/pages/infiltration/infilpageframe.h"

namespace kelvo::report {

// The values a rectangular basin's page works on, fixed at the start of the call.
struct RectBasinValues {
    float d = 0, w = 0, l = 0;  // design head, width, length (m)
    std::string cwCm;           // the Cw×Cm text of the value form ("" without a facility)
    // The formula texts of the page mode: caption, symbol, factor and head symbol.
    std::string caption, symbol, factor, head;
};

// The basin's values for the page `k` draws: facility mode the report copies D = DL, W = BL,
// L = C1 (0 without a facility), Cw and Cm "0.0##"; unit design the tool's (kind, position),
// Cw and Cm "0.000".
RectBasinValues RectBasinPageValues(InfilPage& k);

// The depth of the facility label form's block (drawing units from the paper's top at scale 1):
// the origin 5 and the base line of its last formula line, 125 units under the origin.
inline constexpr float kRectBasinLabelDepth = 130;
// The facility mode's first formula line, in units under the origin.
inline constexpr int kRectBasinFormulaLine = 41;

// Draws the rectangular basin's block (see infilpageframe.h for the arguments). The label form
// takes the origin (5, 5), (10, 5) or (7, 5) × scale for a scale up to 1, up to 2 and above in
// facility mode, (10, 15) × scale in unit design mode, and writes it back with its text height. In
// unit design mode the origin is left moved by the plan view and the arrows' placing.
void PrintRectBasinPage(PagePrinter& pp, InfilPageArgs& a);

// The formula section of the page after its sketch (the arrows included), with the values `v`.
void PrintRectBasinFormulas(InfilPage& k, const RectBasinValues& v);

}  // namespace kelvo::report
