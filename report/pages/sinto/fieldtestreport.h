// The report of the design infiltration amount from field tests: the test points and their a15,
// the factors K1..K5, α, HD and AP with the derivations of K1 and K2, and the resulting QD.
#pragma once

#include <string_view>

namespace kelvo::report {

class PagePrinter;

// Printed instead of the report when the tool has no result (SintoQD 0).
inline constexpr std::string_view kFieldTestNoResult = "設計浸透量が計算されていないため､印刷する内容がありません｡";

// PrintTestInfiltration: the report of the design-infiltration tool's values from line 0 of the
// current page (print job 7), its pages numbered. Without a result (SintoQD 0) a page that says so.
void PrintTestInfiltration(PagePrinter& pp);

}  // namespace kelvo::report
