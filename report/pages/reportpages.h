// The program's page procedures: every report page that exists, as the print dispatcher, the
// preview window and the main window call them. A report page is added here when it is built; the
// members still empty are the pages not yet available.
//
// Adding a report page:
//  1. The page is a standard-library function in report/pages/<family>/<page>.{h,cpp}: main/ the
//     main design report's text and table pages, graphs/ its graphs and diagrams, outlet/ the
//     outlet-facility and spillway pages, lateral/ the lateral-overflow reports, tools/ the tool
//     reports. It lives in namespace kelvo::report, is named as its PageProcedures member and takes
//     that member's arguments:
//         void PrintPeakResults(PagePrinter& pp);
//     It draws only through `pp` and reads the model through pp.model(). The mechanics every page
//     shares are not written again in a page: pp.pageCheck(lines, restart) before each block of
//     lines, pp.endSection(pp.endsReport(item)) at its end, pp.printWrappedLine for an explanatory
//     sentence, PrintTableBuffer for a table and TableRowsPerBlock, BlocksAcross and BlockOffsetMm
//     for a long one (report/print/pagetable.h).
//  2. It is registered by one line in ReportPages() (reportpages.cpp), beside the include of its
//     header:
//         p.PrintPeakResults = PrintPeakResults;
//     The dispatcher calls it from then on, and AvailableMainItems no longer lists its item as not
//     yet available.
//  3. It has one test on the page bench (tests/report/pagebench.h) in
//     tests/report/pages/<family>/test_<page>.cpp: the page drawn for a small model and its
//     recording compared with tests/report/approved/<page>.approved.txt; each family also has a PDF
//     layout check (tests/pdf/pdfcheck.h).
#pragma once

#include <array>

#include "report/print/printdispatch.h"

namespace kelvo::report {

inline constexpr int kMainReportItems = 10;

// The page procedures of the program.
const PageProcedures& ReportPages();

// Whether item 1..10 of the main report (element item - 1) has the page procedure that draws it
// for an ordinary pond, or with `lateral` for a lateral-overflow pond of the second product mode;
// an item without it is listed as not yet available.
std::array<bool, kMainReportItems> AvailableMainItems(const PageProcedures& pages, bool lateral = false);

}  // namespace kelvo::report
