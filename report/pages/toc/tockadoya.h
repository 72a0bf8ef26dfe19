// The concentration-time reports of the two formulas that work on the whole basin: the Kadoya
// formula (TocFormula 5) and the PWRI formula (TocFormula 4). Both print what the tool's
// calculation left in the model; the Kadoya page works out only tp in whole minutes for ti in hours.
#pragma once

namespace kelvo::report {

class PagePrinter;

// The PWRI range of application of K = L / √S: 4000 ≤ K ≤ 400000, both bounds included, the upper
// one compared in single precision.
bool DokenKInRange(double k);

// "角屋式による洪水到達時間算定表": the basin conditions, the intensity formula of KadoyaFormulaForm,
// the tp formula with A and C, the iteration table of the trials 1..KadoyaConvergedStep and the
// result (none when no trial converged). The iteration table and the result line start on a new
// page when they do not fit below the explanations; a table longer than a page continues on the
// next one under its two header rows, the result line following its last rows.
void PrintTcKadoya(PagePrinter& pp);

// "土研式による洪水到達時間算定表": L, H, S, the formula of the basin kind (TocRowCode(1): 1 natural,
// 2 urbanised; any other kind prints the heading alone) with tc in hours and minutes, and K with its
// range of application.
void PrintTcDoken(PagePrinter& pp);

}  // namespace kelvo::report
