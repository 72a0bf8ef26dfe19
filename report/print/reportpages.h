// The program's page procedures: every report page that exists, as the print dispatcher, the
// preview window and the main window call them. A report page is added here when it is built; the
// members still empty are the pages not yet available.
#pragma once

#include <array>

#include "report/print/printdispatch.h"

namespace kelvo::report {

inline constexpr int kMainReportItems = 10;

// The page procedures of the program.
const PageProcedures& ReportPages();

// Whether item 1..10 of the main report (element item - 1) has the page procedure that draws it
// for an ordinary pond; an item without it is listed as not yet available.
std::array<bool, kMainReportItems> AvailableMainItems(const PageProcedures& pages);

}  // namespace kelvo::report
