// Sub-section (3) of the calculation conditions (see outletconditions.h).
#include "report/pages/main/outletconditions.h"

#include "report/print/pageprinter.h"

namespace kelvo::report {

void PrintOutletConditionSections(PagePrinter& pp, int lateralPondPrint)
{
    (void)pp;
    (void)lateralPondPrint;
}

}  // namespace kelvo::report
