// The mixed-area required-volume report of the simplified method: a catchment of an
// infiltration-treated zone and a direct-runoff zone with one regulating pond at the district
// outlet (kind 3, off-site). Sections 1 "設計条件" and 2 "調整池の必要性の確認" are printed here, section 3
// and the end of the report by PrintMixedAreaZones (mixedareazones.cpp).
#pragma once

namespace kelvo::report {

class PagePrinter;

// Prints the whole report from line 0 of a fresh page, reading the tool's results in the model
// (the sub-area table, the zone sums, the flows of the necessity check and KanbenOffPondNeeded, the
// per-zone maxima). It ends with the number of its last page and starts no page after it.
void PrintMixedAreaVolume(PagePrinter& pp);

}  // namespace kelvo::report
