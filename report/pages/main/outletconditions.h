// Sub-section (3) of the calculation conditions and everything after it: the outlet conditions, the
// outlet tables, the discharge and infiltration formulas and the spillway formula of the current
// pond (CurStage, CurPond).
#pragma once

namespace kelvo::report {

class PagePrinter;
struct PageProcedures;

// Called by PrintCalcConditions after its sub-sections (1) and (2) (or the given inflow table).
// `lateralPondPrint` is 1 for a lateral-overflow pond of the second product mode, else 2. Decides
// on its own whether the pond has outlet conditions to report (the block estimate and early end
// included) and restores CurStage and CurPond wherever it changes them. Reads NoOrificeCase as
// the calculation conditions set it. The outlet tables, figures and formula pages of the other
// report families come from `pages`.
void PrintOutletConditionSections(PagePrinter& pp, int lateralPondPrint, const PageProcedures& pages);

}  // namespace kelvo::report
