// The overflow-weir screen's setup (see etsuryuzeki.h).
#include "tools/spillway/etsuryuzeki.h"

#include <utility>

#include "chains/screennames.h"

namespace kelvo::gui {

namespace {

constexpr float kOverflowCoefficient = 0.35f;  // μ of complete overflow when none is given

}  // namespace

// Gathers everything in which this screen differs from others on the shared controller, so that
// SpillScreen itself needs no weir case for these values. Each call builds a new object, which the
// caller may change freely.
SpillScreenSetup EtsuryuZekiSetup()
{
    SpillScreenSetup s;
    s.law = SpillFormula::Weir;
    s.screen = kWeirToolScreen;
    s.jobKind = kJobWeirTool;
    s.printJobKind = kPrintJobOverflowWeir;
    s.defaultCoefficient = kOverflowCoefficient;
    s.freeboardMask = "#0.000";
    // Each limit equals the length of its mask: 12.345 fills the six characters here and 123.456
    // the seven of the level. Change a mask and its count together.
    s.freeboardChars = 6;
    s.levelMask = "##0.000";
    s.levelChars = 7;
    s.baseHeading = "   A";
    // Offsets from the heading "２．降雨強度式" (the weir's own: its leads are wider).
    s.formula = {{
        {"ti         + b", "ti", {2230, 1575, 355, 255}, 960, false, {4140, 1575, 120, 255}, {4740, 1590, 150, 255},
         {4920, 1560, 0, 285}, {2600, 1080, 980, 285}, {3700, 1365, 980, 285}, {3700, 3580, 1080, 1650}},
        {"(ti + b)", "(ti", {2340, 1575, 355, 255}, 1400, true, {4140, 1575, 120, 255}, {2720, 1590, 150, 255},
         {2900, 1560, 0, 285}, {4280, 1080, 980, 285}, {5380, 1365, 980, 285}, {5380, 5260, 1080, 1650}},
        {"(√ti + b)", "(√ti", {2180, 1575, 600, 255}, 1530, true, {4200, 1575, 120, 255}, {2800, 1590, 150, 255},
         {2980, 1560, 0, 285}, {4340, 1080, 980, 285}, {5440, 1365, 980, 285}, {5440, 5320, 1080, 1650}},
    }};
    s.focusAfterStandard = "Text1";
    return s;
}

// The class adds no state or behaviour of its own; the setup steers the shared controller. The
// preview and the printer names are taken by value and moved on into the base.
EtsuryuZeki::EtsuryuZeki(Model& m, Prompt& prompt, Preview preview, std::vector<std::string> printers,
                         std::string defaultPrinter)
    : SpillScreen(m, prompt, EtsuryuZekiSetup(), std::move(preview), std::move(printers), std::move(defaultPrinter))
{
}

}  // namespace kelvo::gui
