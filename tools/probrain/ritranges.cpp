// The probability-rainfall entries' ranges and the record's check (see ritranges.h).
#include "tools/probrain/ritranges.h"

#include <algorithm>
#include <optional>
#include <string>

namespace kelvo {

RecordValues RitRecordValues(const RitTool& t)
{
    RecordValues values{GivenValue(kRitCountRange, t.RitDurationCount),
                        GivenValue(kRitCountLimitRange, t.RitDurationCount),
                        GivenValue(kRitYearsRange, t.RitYearCount), GivenValue(kRitYearsLimitRange, t.RitYearCount)};
    if (t.RitThomasPoints == 2) {
        values.push_back(GivenValue(kRitTopNRange, t.RitThomasTopN));
        // judged against a year count given
        values.push_back({double(t.RitThomasTopN), [years = t.RitYearCount](double v) -> std::optional<std::string> {
                              if (v == 0 || years == 0 || v <= years) return std::nullopt;
                              return std::string(kRitTopNLimitText);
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
