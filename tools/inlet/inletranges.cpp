// The inlet-section inputs' ranges and the settings file's check (see inletranges.h).
#include "tools/inlet/inletranges.h"

#include <utility>

#include "core/vb/vbtext.h"

namespace kelvo {

namespace {

// A ratio judged by the ratio rule, refused with its range's message; 0 is a ratio not given.
RecordValue RatioValue(const FieldRange& range, double value)
{
    return {value, [&range](double v) -> std::optional<std::string> {
                if (v == 0 || InletRatioAccepted(v)) return std::nullopt;
                return std::string(range.message);
            }};
}

}  // namespace

bool InletRatioAccepted(double value)
{
    return kInletAlphaRange.holds(value) && NumText(value).size() <= static_cast<std::size_t>(kInletRatioChars);
}

RecordValues InletSettingsValues(const InletTool& t, bool fromSheet)
{
    const double hhl = t.InletHHL;
    // HL's box asks first for a sill at or above 0 and below HHL
    RecordValue hl{t.InletHL, [hhl](double v) -> std::optional<std::string> {
                       if (!(v >= 0 && (hhl == 0 || v < hhl))) return kInletHLMessage;
                       return GivenValue(kInletHLRange, v).refusal(v);
                   }};
    RecordValues values{GivenValue(fromSheet ? kInletSheetHHLRange : kInletHHLRange, hhl), std::move(hl),
                        GivenValue(kInletQcRange, t.InletQc), GivenValue(kInletC1Range, t.InletC1)};
    // the ratios count for a rectangle only
    if (t.InletSectionShape == kInletRectangle) {
        values.push_back(RatioValue(kInletAlphaRange, t.InletAlpha));
        values.push_back(RatioValue(kInletBetaRange, t.InletBeta));
    }
    return values;
}

}  // namespace kelvo
