// A count of a table's lines as the page keeps it: an Integer, as the old line counters were.
#pragma once

#include <cstdint>
#include <string>

namespace kelvo::report {

// `lines` (a group's rows with their wrapped lines, the line a page reaches) as the Integer the page
// keeps it in; beyond the Integer range the page refuses itself (PageRefused with kTableLinesRefused)
// rather than let the count wrap round and drop the rows after it unsaid.
int16_t TableLines(long long lines);
inline const std::string kTableLinesRefused =
    "表の行数が印刷できる範囲(32767行)を超えるため印刷できません。名称などの長さを確認してください。";

}  // namespace kelvo::report
