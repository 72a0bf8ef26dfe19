// The intensity-formula tools' settings check (see intensityranges.h).
#include "tools/intensityformula/intensityranges.h"

#include <optional>
#include <string>
#include <utility>

#include "core/calc/intensitytools.h"

namespace kelvo {

// Pairs the tools' settings with their checks, in which an empty answer means accepted.
// SynthInputAccepted also holds the split duration strictly below TK: with TK 60, 59 is within
// that limit and 60 is refused, while a TK of 0 lifts the limit.
bool SynthInputAccepted(const FieldRange& range, bool split, double v, const IntensityTool& t)
{
    return range.holds(v) && (!split || t.IntensityToolMaxDuration <= 0 || v < t.IntensityToolMaxDuration);
}

RecordValues SynthSettingsValues(const IntensityTool& t)
{
    const double tk = t.IntensityToolMaxDuration;
    // The check captures a copy of TK and so does not depend on t after the return. A split
    // duration of 0 passes before the range is asked, as not given yet.
    RecordValue split{t.IntensityToolSplitDuration, [tk](double v) -> std::optional<std::string> {
                          IntensityTool withTk;
                          withTk.IntensityToolMaxDuration = tk;
                          if (v == 0 || SynthInputAccepted(kToolSplitRange, true, v, withTk)) return std::nullopt;
                          return std::string(kToolSplitRange.message);
                      }};
    RecordValues values{GivenValue(kToolTkRange, t.IntensityToolMaxDuration)};
    // the split duration counts for the split method only (any method but the average opens as it)
    if (t.SynthMethod != kSynthMethodAverage) values.push_back(std::move(split));
    for (RecordValue v : {GivenValue(kToolA1Range, t.IntensityToolA1), GivenValue(kToolN1Range, t.IntensityToolN1),
                          GivenValue(kToolM1Range, t.IntensityToolM1), GivenValue(kToolA2Range, t.IntensityToolA2),
                          GivenValue(kToolN2Range, t.IntensityToolN2), GivenValue(kToolM2Range, t.IntensityToolM2),
                          GivenValue(kToolPitchRange, t.IntensityToolPitch)})
        values.push_back(std::move(v));
    return values;
}

RecordValues ConvSettingsValues(const IntensityTool& t)
{
    // a is held to kToolA1Range, the same range its field uses in UnitConversion::fields(), so the
    // file and the box accept the same values.
    return {GivenValue(kToolTkRange, t.IntensityToolMaxDuration), GivenValue(kToolA1Range, t.IntensityToolA),
            GivenValue(kToolNRange, t.IntensityToolN), GivenValue(kToolMRange, t.IntensityToolM),
            GivenValue(kToolPitchRange, t.IntensityToolPitch)};
}

}  // namespace kelvo
