// The spillway and overflow-weir inputs' ranges and the settings file's check (see spillranges.h).
#include "tools/spillway/spillranges.h"

namespace kelvo {

// Picks the limits that apply to each tool and judges a whole set of inputs against them. The two
// tools differ only in freeboard and levels, so those three ranges depend on the law and the rest
// are fixed.
const FieldRange& SpillFreeboardRange(SpillFormula law)
{
    return law == SpillFormula::Spillway ? kSpillwayFreeboardRange : kWeirFreeboardRange;
}

const FieldRange& SpillTopRange(SpillFormula law)
{
    return law == SpillFormula::Spillway ? kSpillwayTopRange : kWeirTopRange;
}

const FieldRange& SpillCrestRange(SpillFormula law)
{
    return law == SpillFormula::Spillway ? kSpillwayCrestRange : kWeirCrestRange;
}

RecordValues SpillSettingsValues(const SpillTool& t, SpillFormula law)
{
    // The rainfall b is left out because its box has no range either. The order decides which
    // message the user sees when several inputs are out of range.
    return {GivenValue(kSpillAreaRange, t.SpillBasinArea),      GivenValue(kSpillRunoffRange, t.SpillRunoffCoef),
            GivenValue(kSpillTimeRange, t.SpillArrivalTime),    GivenValue(kSpillYearsRange, t.SpillReturnPeriod),
            GivenValue(kSpillRainFactorRange, t.SpillRainFactor), GivenValue(kSpillARange, t.SpillRainA),
            GivenValue(kSpillNRange, t.SpillRainN),             GivenValue(kSpillMRange, t.SpillRainM),
            GivenValue(SpillFreeboardRange(law), t.SpillFreeboard), GivenValue(kSpillCoefRange, t.SpillCrestCoef),
            GivenValue(kSpillCoefRange, t.SpillWeirMu),         GivenValue(kSpillQFactorRange, t.SpillQFactor),
            GivenValue(SpillTopRange(law), t.SpillTopLevel),    GivenValue(SpillCrestRange(law), t.SpillCrestLevel)};
}

std::optional<std::string> SpillInputsRefusal(const SpillTool& t, SpillFormula law)
{
    // A freeboard of 100 passes for the spillway but is refused for the weir, whose limit is
    // 99.999495.
    return FirstRefusal(SpillSettingsValues(t, law));
}

}  // namespace kelvo
