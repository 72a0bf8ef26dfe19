// The inlet-section inputs' ranges and the settings file's check (see inletranges.h).
#include "tools/inlet/inletranges.h"

#include <utility>

#include "core/vb/vbtext.h"

namespace kelvo {

bool InletRatioAccepted(double value)
{
    return kInletAlphaRange.holds(value) && NumText(value).size() <= static_cast<std::size_t>(kInletRatioChars);
}

std::optional<std::string> InletSettingsRefusal(const InletTool& t, bool fromSheet)
{
    struct Input {
        const FieldRange& range;
        double value;
        bool ratio;
    };
    const bool rectangle = t.InletSectionShape == kInletRectangle;
    const Input inputs[] = {{fromSheet ? kInletSheetHHLRange : kInletHHLRange, t.InletHHL, false},
                            {kInletHLRange, t.InletHL, false},
                            {kInletQcRange, t.InletQc, false},
                            {kInletC1Range, t.InletC1, false},
                            {kInletAlphaRange, t.InletAlpha, true},
                            {kInletBetaRange, t.InletBeta, true}};
    for (const Input& in : inputs) {
        // HL's box asks first for a sill at or above 0 and below HHL
        if (&in.range == &kInletHLRange && !(t.InletHL >= 0 && (t.InletHHL == 0 || t.InletHL < t.InletHHL)))
            return kInletHLMessage;
        if (in.value == 0 || (in.ratio && !rectangle)) continue;
        const bool accepted = in.ratio ? InletRatioAccepted(in.value) : in.range.holds(in.value);
        if (!accepted) return std::string(in.range.message);
    }
    return std::nullopt;
}

}  // namespace kelvo
