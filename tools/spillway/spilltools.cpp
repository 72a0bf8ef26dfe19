// The setups of the spillway and overflow-weir tools (see spilltools.h).
#include "tools/spillway/spilltools.h"

#include <array>

#include "chains/screennames.h"

namespace kelvo::gui {

namespace {

constexpr float kCrestCoefficient = 1.8f;      // C of a rectangular crest when none is given
constexpr float kOverflowCoefficient = 0.35f;  // μ of complete overflow when none is given

// The two tools.
const std::array<SpillScreenSetup, 2>& Setups()
{
    static const std::array<SpillScreenSetup, 2> setups = {{
        {
            .law = SpillFormula::Spillway,
            .screen = kSpillwayToolScreen,
            .jobKind = kJobSpillwayTool,
            .printJobKind = kPrintJobSpillway,
            .printJobSubKind = kPrintSubSpillway,
            .defaultCoefficient = kCrestCoefficient,
            .freeboardMask = "#0.0000",
            .freeboardChars = 8,
            .levelMask = "##0.0000",
            .levelChars = 8,
            .baseHeading = "Q/(C･L)",
            // the spillway-form option of SpillwayType
            .focusAfterStandard = "",
        },
        {
            .law = SpillFormula::Weir,
            .screen = kWeirToolScreen,
            .jobKind = kJobWeirTool,
            .printJobKind = kPrintJobOverflowWeir,
            .printJobSubKind = kPrintSubOverflowWeir,
            .defaultCoefficient = kOverflowCoefficient,
            .freeboardMask = "#0.000",
            .freeboardChars = 6,
            .levelMask = "##0.000",
            .levelChars = 7,
            .baseHeading = "   A",
            .focusAfterStandard = "Text1",
        },
    }};
    return setups;
}

}  // namespace

const SpillScreenSetup& SpillToolSetup(SpillFormula law) { return Setups()[law == SpillFormula::Spillway ? 0 : 1]; }

}  // namespace kelvo::gui
