// The program's page procedures (see reportpages.h).
#include "report/print/reportpages.h"

namespace kelvo::report {

const PageProcedures& ReportPages()
{
    static const PageProcedures pages = [] {
        PageProcedures p;
        // The report pages are registered here as they are built.
        return p;
    }();
    return pages;
}

std::array<bool, kMainReportItems> AvailableMainItems(const PageProcedures& pages)
{
    return {static_cast<bool>(pages.PrintMainCover),       static_cast<bool>(pages.PrintCalcConditions),
            static_cast<bool>(pages.PrintPeakResults),     static_cast<bool>(pages.PrintRainRunoffTable),
            static_cast<bool>(pages.PrintHQVTable),        static_cast<bool>(pages.PrintRoutingResultTable),
            static_cast<bool>(pages.PrintOutletFlowTable), static_cast<bool>(pages.PrintHVGraph),
            static_cast<bool>(pages.PrintRainLevelFlowGraph), static_cast<bool>(pages.PrintInflowOutflowGraph)};
}

}  // namespace kelvo::report
