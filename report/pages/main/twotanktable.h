// Item 6 of the main design report for a two-tank pond (an inflow tank and a regulating pond,
// PondKind 2), "洪水調節計算結果": the time table of both tanks' flows, levels and storages, with the
// facility lines of the two tanks above it; and the helpers the two-tank tables share.
#pragma once

#include <string>

namespace kelvo {
struct Model;
}

namespace kelvo::report {

class PagePrinter;

// The page of the current case (CurSectionCase) of the two-tank pond (CurStage, CurPond): the title,
// the recorded-rainfall period, the case and cut-off line, the facility lines of the inflow tank and
// of the regulating pond, the pitch note and the table in blocks side by side, each tank's peak row
// underlined in that tank's cells. Ends its last page, without a new page when it is the report's
// last output.
void PrintRoutingTableTwoTank(PagePrinter& pp);

// `text` centred in the width of a column printed with `mask`: W = AnsiLenB(mask) + 2 bytes, L =
// AnsiLenB(text); when L < W, p = Int((W - L) / 2 + 0.5001) blanks on each side (so a text one byte
// narrower gets one blank on each side), else the text unchanged.
std::string CenterInColumn(const std::string& text, const std::string& mask);

// The facility lines of one tank of the current two-tank pond from the next line on: which = 1 the
// inflow tank ("流入槽", its facilities TankCalc*, case 1), 2 the regulating pond ("調節池", OutletRt*
// of CurSectionCase). The tank's name at the left margin, its facilities and spillway 16 mm in,
// wrapped when a line would run past CharsPerLine - 4 characters (a piece too long for any line
// stands alone after an empty line). PrintLineNo is left on the last line drawn.
void DrawTwoTankHeader(PagePrinter& pp, int which);

// The peak step of each tank over steps 1..last: the last step whose storage ResStorage(i, t) is
// not 0 and equals CaseVMax (both rounded to 0.001 m3) and whose level ResLevel(i, t) equals
// CaseHMax (both rounded with FineRoundFactor); 0 for a tank where no step qualifies.
struct TwoTankPeaks {
    int tank = 0;  // the inflow tank (result case 1)
    int pond = 0;  // the regulating pond (result case 2)
};
TwoTankPeaks TwoTankPeakSteps(const Model& m, int last);

// The decimals of a number mask: its text from the decimal point, at most `maxChars` characters;
// empty when it has no point.
std::string MaskDecimals(const std::string& mask, std::size_t maxChars);

// The mask of a column whose largest value is `largest` (0 or more): as many places as the whole
// part of `largest` has digits (at least one), the last of them "0", then `decimals`. 12.3 with
// ".0000" gives "#0.0000"; anything below 10 gives "0" & decimals.
std::string ColumnMask(double largest, const std::string& decimals);

}  // namespace kelvo::report
