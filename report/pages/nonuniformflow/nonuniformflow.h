// The report of the non-uniform flow tool (print job 10): the title "不等流計算", then
// "１．不等流計算の条件" with the conditions
// and the table of every channel section, and "２．計算結果" with the water-surface profile, one
// row a section. Long tables print in blocks side by side, each holding only the rows that fit
// its page.
#pragma once

#include <string>

namespace kelvo::report {

class PagePrinter;

// Prints the case and the results of the non-uniform flow tool (FutoTool) from the line where the
// print job left PrintLineNo; closes the last page with its page number (no new page). Prints the
// values as they are stored (zeros before a calculation).
void PrintNonUniformFlow(PagePrinter& pp);

// Texts of the report.
inline const std::string kFutoTitle = "不等流計算";
inline const std::string kFutoReportHeading = "１．不等流計算の条件";
inline const std::string kFutoResultHeading = "２．計算結果";
inline const std::string kFutoFigureHeading = "河道断面(下流端-左 上流端-右)";
inline const std::string kFutoFigureHeadingOne = "河道断面(下流端=上流端)";  // the two ends are one section
inline const std::string kFutoDepthATText = "{水深=水理水深(断面積/水面幅)}";
inline const std::string kFutoDepthRText = "{水深=径深}";

}  // namespace kelvo::report
