// The setups of the spillway and overflow-weir tools (see spilltools.h).
#include "tools/spillway/spilltools.h"

#include <array>

#include "chains/screennames.h"

namespace kelvo::gui {

namespace {

constexpr float kCrestCoefficient = 1.8f;      // C of a rectangular crest when none is given
constexpr float kOverflowCoefficient = 0.35f;  // μ of complete overflow when none is given

// The two tools. The formula places are offsets from the heading "２．降雨強度式": the lead "ti",
// the exponent n/m (n above, the slash, m below), "+", b and the closing bracket; the weir's leads
// are wider.
const std::array<SpillScreenSetup, 2>& Setups()
{
    static const std::array<SpillScreenSetup, 2> setups = {{
        {
            .law = SpillFormula::Spillway,
            .screen = kSpillwayToolScreen,
            .jobKind = kJobSpillwayTool,
            .printJobKind = kPrintJobSpillway,
            .defaultCoefficient = kCrestCoefficient,
            .freeboardMask = "#0.0000",
            .freeboardChars = 8,
            .levelMask = "##0.0000",
            .levelChars = 8,
            .baseHeading = "Q/(C･L)",
            .formula = {{
                {"ti         + b", "ti", {2240, 1575, 255, 255}, 960, false, {4060, 1575, 120, 255},
                 {4640, 1590, 150, 255}, {4820, 1560, 0, 285}, {2500, 1080, 980, 285}, {3600, 1365, 980, 285},
                 {3600, 3480, 1080, 1650}},
                {"(ti + b)", "(ti", {2240, 1575, 355, 255}, 1400, true, {4060, 1575, 120, 255},
                 {2640, 1590, 150, 255}, {2820, 1560, 0, 285}, {4200, 1080, 980, 285}, {5300, 1365, 980, 285},
                 {5300, 5180, 1080, 1650}},
                {"(√ti + b)", "(√ti", {2180, 1575, 560, 255}, 1530, true, {4160, 1575, 120, 255},
                 {2760, 1590, 150, 255}, {2940, 1560, 0, 285}, {4300, 1080, 980, 285}, {5400, 1365, 980, 285},
                 {5400, 5280, 1080, 1650}},
            }},
            // the spillway-form option of SpillwayType
            .focusAfterStandard = "",
        },
        {
            .law = SpillFormula::Weir,
            .screen = kWeirToolScreen,
            .jobKind = kJobWeirTool,
            .printJobKind = kPrintJobOverflowWeir,
            .defaultCoefficient = kOverflowCoefficient,
            .freeboardMask = "#0.000",
            .freeboardChars = 6,
            .levelMask = "##0.000",
            .levelChars = 7,
            .baseHeading = "   A",
            .formula = {{
                {"ti         + b", "ti", {2230, 1575, 355, 255}, 960, false, {4140, 1575, 120, 255},
                 {4740, 1590, 150, 255}, {4920, 1560, 0, 285}, {2600, 1080, 980, 285}, {3700, 1365, 980, 285},
                 {3700, 3580, 1080, 1650}},
                {"(ti + b)", "(ti", {2340, 1575, 355, 255}, 1400, true, {4140, 1575, 120, 255},
                 {2720, 1590, 150, 255}, {2900, 1560, 0, 285}, {4280, 1080, 980, 285}, {5380, 1365, 980, 285},
                 {5380, 5260, 1080, 1650}},
                {"(√ti + b)", "(√ti", {2180, 1575, 600, 255}, 1530, true, {4200, 1575, 120, 255},
                 {2800, 1590, 150, 255}, {2980, 1560, 0, 285}, {4340, 1080, 980, 285}, {5440, 1365, 980, 285},
                 {5440, 5320, 1080, 1650}},
            }},
            .focusAfterStandard = "Text1",
        },
    }};
    return setups;
}

}  // namespace

const SpillScreenSetup& SpillToolSetup(SpillFormula law) { return Setups()[law == SpillFormula::Spillway ? 0 : 1]; }

}  // namespace kelvo::gui
