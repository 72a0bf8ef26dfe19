// The input chains the main window starts: the per-pond menu of the first product mode and the
// start screen of the second mode's pond. Screens register themselves under these names in the
// window's screen registry as they are built; until then the clicks that would open them say that
// the screen is not available yet.
#pragma once

#include <string>

#include "core/model/runvalues.h"
#include "gui/headless/chain.h"
#include "gui/headless/route.h"
#include "chains/screennames.h"

namespace kelvo::gui {

// The start screen numbers its chains by PrintJobKind (core/model/runvalues.h): a pond's
// (kPrintJobMainReport) and the stand-alone tools' (kPrintJobKanben, kPrintJobTaisa, kPrintJobSinto,
// kPrintJobRit).

// A pond's input chain, entered through the per-pond menu.
inline Chain PondMenuChain() { return Chain{{kPondMenuScreen}, kJobPondChain, false}; }
// The second mode's pond chain, entered through its start screen.
inline Chain LateralPondChain() { return Chain{{kFileDialogScreen}, kJobPondChain, false}; }
// The intensity-formula tools as the tools menu starts them (within a pond's chain the rainfall
// screen reaches them by named routes and they return to it).
inline Chain SynthToolChain() { return Chain{{kSynthMethodScreen, kSynthScreen}, kJobSynthTool, true}; }
inline Chain ConvToolChain() { return Chain{{kConvScreen}, kJobConvTool, true}; }
// The non-uniform flow tool as the menu of other calculations starts it.
inline Chain NonUniformFlowChain() { return Chain{{kNonUniformFlowScreen}, kJobNonUniformFlow, true}; }
// The simplified method as the menu of other calculations starts it (with PrintJobKind
// kPrintJobKanben): the start screen; every screen after it names the screen it goes on to.
inline Chain KanbenToolChain() { return Chain{{kFileDialogScreen}, kJobKanbenTool, true}; }
// The probability-rainfall tool as the menu of other calculations starts it (with PrintJobKind
// kPrintJobRit): the start screen, the input, the results, the print selection; the print selection
// goes on to the save step by name.
inline Chain RitToolChain()
{
    return Chain{{kFileDialogScreen, kRitInputScreen, kRitResultsScreen, kRainfallPrintScreen}, kJobRit, true};
}

}  // namespace kelvo::gui
