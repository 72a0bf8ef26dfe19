// Joins PDF documents that Qt's PDF writer made, page after page, into one document, so that the
// pages of a long report can be written by several threads at once and saved as a single file.
#pragma once

#include <string>
#include <vector>

namespace kelvo::gui {

// The document made of the pages of `parts` in order, with the information dictionary and the
// catalogue of the first part; every object keeps its bytes (streams untouched) under a new number,
// and the embedded font subsets are renamed so that no two of them share a name. Empty when a part
// is not a whole document as Qt writes it (no cross-reference table, an object missing or out of
// place, no page tree); `why` then says what was wrong.
std::string JoinPdfParts(const std::vector<std::string>& parts, std::string* why = nullptr);

}  // namespace kelvo::gui
