// The row table of a recorded rainfall on the calendar (see recordedrows.h).
#include "core/calc/recordedrows.h"

#include <algorithm>
#include <cstdio>

#include "core/vb/units.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

constexpr int kRowsPerBlock = 10;  // the rows are laid out in tens
constexpr double kValuesRound = 1.5;

}  // namespace

RecordedRowPlan PlanRecordedRows(const std::string& startDate, const std::string& startTime, const std::string& endDate,
                                 const std::string& endTime, float pitch, int keptRows, int maxRows)
{
    RecordedRowPlan plan;
    plan.span = RecordedRainSpan(startDate, startTime, endDate, endTime, pitch, maxRows);
    plan.rows = keptRows;
    if (!plan.span.ok()) return plan;
    if (pitch != 0) {
        const double minutes = plan.span.minutes;
        plan.rows = static_cast<int>(Int(minutes / pitch / kRowsPerBlock + 1)) * kRowsPerBlock;
        plan.values = std::min(plan.span.values, maxRows);
    }
    plan.rows = std::clamp(plan.rows, 0, maxRows);
    CalendarClock clock = ReadClock(startDate, startTime);
    const double step = RoundHalfEven(pitch);  // the rows stand whole minutes apart
    for (int k = 1; k <= plan.rows; ++k) {
        if (k == 1) {
            plan.dates.push_back(startDate);
            plan.times.push_back(startTime);
            continue;
        }
        AdvanceClock(clock, step);
        plan.dates.push_back(ClockDateText(clock));
        plan.times.push_back(ClockTimeText(clock));
    }
    return plan;
}

}  // namespace kelvo
