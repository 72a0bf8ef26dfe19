// The probability-rainfall entries' ranges and the record's check (see ritranges.h).
#include "tools/probrain/ritranges.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/model/rangetext.h"

namespace kelvo {

namespace {

// A count judged by its box's two bounds, each with its own message (`low`, `high`), refused with
// the message of the bound it passes and the whole range; 0 is a count not given yet.
RecordValue CountValue(const FieldRange& low, const FieldRange& high, double value)
{
    return {value, [&low, &high](double v) -> std::optional<std::string> {
                if (v == 0 || (low.holds(v) && high.holds(v))) return std::nullopt;
                const NumericRange both = NumericRange::Between(*low.accepted.min, *high.accepted.max);
                return RefusalNamingRange(low.holds(v) ? high.message : low.message, both);
            }};
}

}  // namespace

RecordValues RitRecordValues(const RitTool& t)
{
    RecordValues values{CountValue(kRitCountRange, kRitCountLimitRange, t.RitDurationCount),
                        CountValue(kRitYearsRange, kRitYearsLimitRange, t.RitYearCount)};
    if (t.RitThomasPoints == 2) {
        // judged against a year count given: from 1 to the year count
        values.push_back({double(t.RitThomasTopN), [years = t.RitYearCount](double v) -> std::optional<std::string> {
                              const bool above = years != 0 && v > years;
                              if (v == 0 || (kRitTopNRange.holds(v) && !above)) return std::nullopt;
                              const std::string_view said = above ? kRitTopNLimitText : kRitTopNRange.message;
                              if (years <= 0) return RefusalNamingRange(kRitTopNRange);
                              return RefusalNamingRange(said, NumericRange::Between(*kRitTopNRange.accepted.min, years));
                          }});
    }
    const int durations = std::clamp<int>(t.RitDurationCount, 0, kRitDurations);
    const int years = std::clamp<int>(t.RitYearCount, 0, kRitYears);
    for (int d = 1; d <= durations; ++d)
        values.push_back(
            HeadedValue("No." + std::to_string(d) + "の", GivenValue(kRitDurationRange, t.RitDurations(d))));
    for (int d = 1; d <= durations; ++d)
        for (int y = 1; y <= years; ++y)
            values.push_back(HeadedValue("継続時間No." + std::to_string(d) + "のNo." + std::to_string(y) + "の",
                                         RangeValue(kRitRainRange, t.RitRain(d, y))));
    return values;
}

}  // namespace kelvo
