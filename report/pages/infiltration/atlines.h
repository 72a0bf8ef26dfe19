// The printer of "@"-lined texts: a formula or a list of formulas kept as one text, its printed
// lines marked by a separator, printed line under line on the current report page.
#pragma once

#include <string>
#include <vector>

namespace kelvo::report {

class PagePrinter;

// The most pieces a text prints; what follows the 19th separator of a text with 20 or more is not
// printed.
inline constexpr int kAtLinesMaxPieces = 20;
// The most characters kept after a collapsed doubled separator, and of an open last piece.
inline constexpr int kAtLinesCollapseKeep = 300;
inline constexpr int kAtLinesLastPieceKeep = 200;

// The printed lines of `text` split at `sep`. The first doubled separator is collapsed into one
// first, in `text` itself (the caller's text keeps the change), and at most 300 characters after it
// are kept. A text without separator is one piece (also the empty text); the pieces are those
// between the separators, plus a last one when something other than the separator alone follows
// the last separator (at most 200 characters); with 20 separators or more only the first 19
// pieces. Characters, not bytes, are counted.
std::vector<std::string> AtLinePieces(std::string& text, const std::string& sep);

// Prints the pieces of `text` (AtLinePieces, which may shorten `text`) with prnUnitText, each
// `lineStep` lines further down, starting one step under `lineNo`: piece i at x, with its bottom at
// topY + line × pitch mm (single precision), `charHeight` mm high (0 or less keeps the font size),
// black, left-anchored, not fitted. PrintText keeps the last piece. Returns the line of the last
// printed piece, lineNo + lineStep × the number of pieces.
int PrintAtLines(PagePrinter& pp, std::string& text, const std::string& sep, float x, float topY, int lineNo,
                 float pitch, int lineStep, float charHeight);

}  // namespace kelvo::report
