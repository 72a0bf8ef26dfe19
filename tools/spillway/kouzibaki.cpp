// The spillway screen's setup (see kouzibaki.h).
#include "tools/spillway/kouzibaki.h"

#include <utility>

#include "chains/screennames.h"

namespace kelvo::gui {

namespace {

constexpr float kCrestCoefficient = 1.8f;  // C of a rectangular crest when none is given

}  // namespace

SpillScreenSetup KouzibakiSetup()
{
    SpillScreenSetup s;
    s.law = SpillFormula::Spillway;
    s.screen = kSpillwayToolScreen;
    s.jobKind = kJobSpillwayTool;
    s.printJobKind = kPrintJobSpillway;
    s.defaultCoefficient = kCrestCoefficient;
    s.freeboardMask = "#0.0000";
    s.freeboardChars = 8;
    s.levelMask = "##0.0000";
    s.levelChars = 8;
    s.baseHeading = "Q/(C･L)";
    // Offsets from the heading "２．降雨強度式": the lead "ti", the exponent n/m (n above, the
    // slash, m below), "+", b and the closing bracket.
    s.formula = {{
        {"ti         + b", "ti", {2240, 1575, 255, 255}, 960, false, {4060, 1575, 120, 255}, {4640, 1590, 150, 255},
         {4820, 1560, 0, 285}, {2500, 1080, 980, 285}, {3600, 1365, 980, 285}, {3600, 3480, 1080, 1650}},
        {"(ti + b)", "(ti", {2240, 1575, 355, 255}, 1400, true, {4060, 1575, 120, 255}, {2640, 1590, 150, 255},
         {2820, 1560, 0, 285}, {4200, 1080, 980, 285}, {5300, 1365, 980, 285}, {5300, 5180, 1080, 1650}},
        {"(√ti + b)", "(√ti", {2180, 1575, 560, 255}, 1530, true, {4160, 1575, 120, 255}, {2760, 1590, 150, 255},
         {2940, 1560, 0, 285}, {4300, 1080, 980, 285}, {5400, 1365, 980, 285}, {5400, 5280, 1080, 1650}},
    }};
    s.focusAfterStandard = "";
    return s;
}

Kouzibaki::Kouzibaki(Model& m, Prompt& prompt, Preview preview, std::vector<std::string> printers,
                     std::string defaultPrinter)
    : SpillScreen(m, prompt, KouzibakiSetup(), std::move(preview), std::move(printers), std::move(defaultPrinter))
{
}

}  // namespace kelvo::gui
