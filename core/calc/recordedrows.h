// The row table of a recorded rainfall: from the start, the end and the input pitch, how many rows
// are laid out (in tens) and how many values the span holds, and the date and time of every row on
// the calendar. The pond's and the river basin's recorded-rainfall screens lay their tables out
// through it, and the river's step labels count their clock with the same calendar.
#pragma once

#include <string>
#include <vector>

#include "core/calc/recordedrain.h"
#include "core/vb/calendarclock.h"

namespace kelvo {

// The laid-out table of a recorded rainfall.
struct RecordedRowPlan {
    RecordedSpan span;               // the span on the calendar and its check against the rows
    int rows = 0;                    // rows laid out: Int(span / pitch / 10 + 1) x 10, at most maxRows
    int values = 0;                  // values from the start to the end: Int(span / pitch + 1.5), at most maxRows
    std::vector<std::string> dates;  // dates[k - 1], times[k - 1]: row k, k = 1..rows
    std::vector<std::string> times;
    bool ok() const { return span.ok(); }
};

// Lays the rows out from well-formed start and end texts at `pitch` minutes. Row 1 is the start
// itself, each further row one pitch later. With a pitch of 0 the table keeps `keptRows` rows (all
// at the start's time) and `values` is 0. When the span is not Ok (a date off the calendar, the end
// before the start, more values than maxRows) no row is laid out and `rows` is keptRows.
RecordedRowPlan PlanRecordedRows(const std::string& startDate, const std::string& startTime, const std::string& endDate,
                                 const std::string& endTime, float pitch, int keptRows, int maxRows = kRecRainMaxRows);

// Writes a plan into a pond's row tables (st, p, row 1..maxRows): the planned rows get their dates
// and times and keep their rainfall; the rows after them are emptied (no date, no time, rain 0).
template <class Dates, class Times, class Rain>
void WriteRecordedRows(const RecordedRowPlan& plan, Dates& dates, Times& times, Rain& rain, int st, int p,
                       int maxRows = kRecRainMaxRows)
{
    const int planned = static_cast<int>(plan.dates.size());
    for (int k = 1; k <= maxRows; ++k) {
        if (k <= planned) {
            dates(st, p, k) = plan.dates[static_cast<std::size_t>(k - 1)];
            times(st, p, k) = plan.times[static_cast<std::size_t>(k - 1)];
        } else {
            dates(st, p, k).clear();
            times(st, p, k).clear();
            rain(st, p, k) = 0;
        }
    }
}

// The last row (searched from maxRows down) with both a date and a time; 0 when there is none.
template <class Dates, class Times>
int LastDatedRow(const Dates& dates, const Times& times, int st, int p, int maxRows = kRecRainMaxRows)
{
    for (int k = maxRows; k >= 1; --k)
        if (!dates(st, p, k).empty() && !times(st, p, k).empty()) return k;
    return 0;
}

}  // namespace kelvo
