// The registration of every tool's screens (see toolscreens.h).
#include "app/chain/toolscreens.h"

#include "app/chain/guidelinescreens.h"
#include "app/chain/infilsizingscreens.h"
#include "app/chain/inletscreens.h"
#include "app/chain/intensityformulascreens.h"
#include "app/chain/kanbenscreens.h"
#include "app/chain/nonuniformflowscreens.h"
#include "app/chain/probrainscreens.h"
#include "app/chain/sintoscreens.h"
#include "app/chain/spillwayscreens.h"
#include "app/chain/taisascreens.h"
#include "app/chain/tocscreens.h"
#include "app/chain/unitinfilscreens.h"

namespace kelvo::gui {

void RegisterToolScreens(ScreenRegistry& screens, Model& m, Prompt& prompt, FileChooser& files)
{
    // The two intensity-formula tools of the rainfall screen.
    RegisterIntensityFormulaScreens(screens, m, prompt, files);
    // The tools of the menu of other calculations: the non-uniform flow and the probability rainfall.
    RegisterNonUniformFlowScreens(screens, m, prompt, files);
    RegisterProbRainScreens(screens, m, prompt, files);
    // The simplified method's chain, and the guideline pond volume it leads to.
    RegisterKanbenScreens(screens, m, prompt, files);
    RegisterGuidelineScreens(screens, m, prompt);
    // The planned sediment volume: the method choice and the two method screens.
    RegisterTaisaScreens(screens, m, prompt, files);
    // The design infiltration amount: the test evaluation, the test kind and the design screens.
    RegisterSintoScreens(screens, m, prompt, files);
    // The flood concentration-time tool, from the basin screens and the tools menu.
    RegisterTocScreens(screens, m, prompt, files);
    // The inlet-section tool of the outlet sheets and of the menu of other calculations.
    RegisterInletScreens(screens, m, prompt, files);
    // The spillway and overflow-weir tools of the menu of other calculations.
    RegisterSpillwayScreens(screens, m, prompt, files);
    // The infiltration-facility sizing tool of the menu of other calculations.
    RegisterInfilSizingScreens(screens, m, prompt, files);
    // The unit design infiltration tool of the menu of other calculations.
    RegisterUnitInfilScreens(screens, m, prompt, files);
}

}  // namespace kelvo::gui
