// The cover of a pond's main design report: its titles, the pond and file names, the list of the
// printed items, the office name and the date, in a frame.
#pragma once

#include <string>

#include "core/model/model.h"

namespace kelvo::report {

class PagePrinter;

// The left offset (mm) that centres `title` in the printable width, its width estimated from its
// bytes at a `fontMm` font; 0 when the title is wider than the width. Both covers centre so.
float CoverTitleOffset(const Model& m, const std::string& title, float fontMm);
// Today's date as the system's short date ("2026/12/27"), the date a cover prints by default.
std::string TodayShortDate();

// Draws the cover of the current pond (CurStage, CurPond) and ends the page (no new page when the
// cover is the report's last page). Draws nothing when item 1 of PrintItemFlags is not chosen. The
// contents list names what the dispatcher found the report prints for the cover's ponds (Cover),
// each line as its section is headed; `lateralFlag` (PrintLateralFlag) is the page procedure's
// and changes nothing here. The date (CoverDateFlag 1) is CoverDateText, or today's date when that
// is empty.
void PrintMainCover(PagePrinter& pp, int lateralFlag);

}  // namespace kelvo::report
