// The results section of a lateral-overflow pond: the heading, the warnings on supercritical flow
// and on a channel calculation that did not converge, the weir and channel summary, the table of
// maxima with their allowable values and "Over" marks, and the weir figures.
#pragma once

namespace kelvo::report {

class PagePrinter;

// Prints the section for the current pond (CurStage, CurPond) from the current line; in the
// result-numbers view (PreviewKind 6) the heading has no number. Leaves PrintLineNo below the
// figures. The figures stand below the tables on portrait paper, beside them on landscape paper
// when they fit there, else below them as well.
void PrintLateralPeakResults(PagePrinter& pp);

}  // namespace kelvo::report
