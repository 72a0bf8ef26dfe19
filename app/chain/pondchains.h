// The input chains the main window starts: the per-pond menu of the first product mode and the
// start screen of the second mode's pond. Screens register themselves under these names in the
// window's screen registry as they are built; until then the clicks that would open them say that
// the screen is not available yet.
#pragma once

#include <string>

#include "core/model/runvalues.h"
#include "gui/headless/chain.h"
#include "gui/headless/route.h"

namespace kelvo::gui {

// The screens of the input chains, by their registered names.
inline const std::string kPondMenuScreen = "ZikeInKei";      // the per-pond menu
inline const std::string kZInputScreen = "ZInput";           // start screen of the pond chain and of three tools
inline const std::string kFileDialogScreen = "FileDialog";   // the start screen of a calculation chain
inline const std::string kDesignTypeScreen = "Sekkeishurui"; // the design-type screen
inline const std::string kSaveStepScreen = "fileout";        // the save step at the end of every chain
inline const std::string kRainfallScreen = "Kouujoken";      // the pond's design rainfall
inline const std::string kSynthMethodScreen = "Ikyodo1";     // two-formula synthesis: the method
inline const std::string kSynthScreen = "Ikyodo1input";      // two-formula synthesis: inputs and result
inline const std::string kConvScreen = "Ikyodo2";            // minute/hour conversion of a formula
// Screens the rainfall screen leads to.
inline const std::string kRecordedRainfallScreen = "jiseki";       // recorded rainfall of a pond
inline const std::string kRrlFixScreen = "RRLsyusei";              // modified RRL: the pond's conditions
inline const std::string kSideWeirScreen = "Kelvo2Isekijoken";     // second mode: side-weir conditions
inline const std::string kLateralInflowScreen = "Kelvo2Iryuryo";   // second mode: channel inflow
inline const std::string kNonUniformFlowScreen = "FutoryuKeisan";   // the non-uniform flow tool
inline const std::string kOutletSheetScreen = "horyusisetu";       // outlet facilities
inline const std::string kOutletInfilSheetScreen = "horyusisetuSinto";  // outlet facilities, infiltration guideline
inline const std::string kTwoTankPondScreen = "ToshiGataIke";      // two-tank pond
// The two-tank pond's chain after its conditions screen.
inline const std::string kTankSheetScreen = "ToshiGatahoryusisetu1";            // the inflow tank's outlet sheet
inline const std::string kTankRegulatingSheetScreen = "ToshiGatahoryusisetu2";  // the regulating pond's outlet sheet
inline const std::string kTwoTankLevelsScreen = "ToshiGatahfv";                 // the two level tables
inline const std::string kLateralChannelScreen = "Kelvo2Ikadojoken";  // second mode: channel conditions of a lateral-overflow pond
inline const std::string kRiverConditionsScreen = "kadojoken";     // river conditions (river level considered)
inline const std::string kRiverOutletSheetScreen = "Kadohoryusisetu";  // outlet sheet under the river level

// The chains by PrintJobKind: a pond's and the stand-alone tools' (simplified method, planned
// sediment, design infiltration, probability rainfall).
inline constexpr int16_t kChainPond = 1;
inline constexpr int16_t kChainKanben = 2;
inline constexpr int16_t kChainTaisa = 5;
inline constexpr int16_t kChainSinto = 7;
inline constexpr int16_t kChainRit = 9;

// ReturnContext and KanbenFromHfv when the simplified method runs from the level-area-volume screen.
inline constexpr int16_t kFromLevelTable = 9;

// PrintJobKind and PrintJobSubKind of the second mode's pond chain on its start screen.
inline constexpr int16_t kPrintJobLateralPond = 1;
inline constexpr int16_t kPrintJobLateralPondSub = 1;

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

}  // namespace kelvo::gui
