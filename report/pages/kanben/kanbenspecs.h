// The first section of the simplified method's required-volume page when the regulating pond is
// combined with infiltration facilities, "併用浸透施設の諸元": the facilities (kind 5) or the
// infiltration-treated sub-areas (kind 3 on site), the mean infiltration intensity rcc over their
// collecting area and the mean intensity Fc over the pond's basin.
#pragma once

namespace kelvo::report {

class PagePrinter;

// The effective kinds this section prints.
inline constexpr int kSpecsFacilities = 5;  // 貯留・浸透施設との併用計算
inline constexpr int kSpecsSubAreas = 3;    // on site (KanbenSite 1)

// Prints the section for the effective kind `kind` (5, or 3 with KanbenSite 1) from line 0 of a
// fresh page with HeadingNumber 1, computes rcc into KanbenRcc (kind 5, where the summed area is
// above 0), and closes the page: PrnPageNo(1), NewPage, PrintLineNo -1, HeadingNumber raised by
// one. Any other kind prints nothing and changes nothing.
void PrintCombinedInfilSpecs(PagePrinter& pp, int kind);

}  // namespace kelvo::report
