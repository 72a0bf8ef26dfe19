// The registered names of the screens that the input chains, the tools and the main window lead
// to. A screen registers itself under its name in the window's screen registry; a route to a name
// that nothing registered says that the screen is not available yet. chains/screenindex.h lists
// every name with its caption, folder, class and purpose.
#pragma once

#include <string>

namespace kelvo::gui {

// The per-pond menu and the start screens of the chains.
inline const std::string kPondMenuScreen = "ZikeInKei";      // the per-pond menu
inline const std::string kZInputScreen = "ZInput";           // start screen of the pond chain and of three tools
inline const std::string kFileDialogScreen = "FileDialog";   // the start screen of a calculation chain
inline const std::string kDesignTypeScreen = "Sekkeishurui"; // the design-type screen
inline const std::string kSaveStepScreen = "fileout";        // the save step at the end of every chain

// The basin screens the design-type screen leads to.
inline const std::string kBasinScreen = "Modelinput";               // guideline 1
inline const std::string kBasinGuidelineScreen = "ModelinputUsui";  // guideline 2
inline const std::string kRrlBasinScreen = "RRLryuiki";             // the modified RRL method

// The pond's rainfall and the screens it leads to.
inline const std::string kRainfallScreen = "Kouujoken";            // the pond's design rainfall
inline const std::string kSynthMethodScreen = "Ikyodo1";           // two-formula synthesis: the method
inline const std::string kSynthScreen = "Ikyodo1input";            // two-formula synthesis: inputs and result
inline const std::string kConvScreen = "Ikyodo2";                  // minute/hour conversion of a formula
inline const std::string kRecordedRainfallScreen = "jiseki";       // recorded rainfall of a pond
inline const std::string kRrlFixScreen = "RRLsyusei";              // modified RRL: the pond's conditions

// The level table and the outlet sheets.
inline const std::string kLevelTableScreen = "hfv";                      // level-area-volume table
inline const std::string kOutletSheetScreen = "horyusisetu";             // outlet facilities
inline const std::string kOutletInfilSheetScreen = "horyusisetuSinto";   // outlet facilities, infiltration guideline
inline const std::string kRiverConditionsScreen = "kadojoken";           // river conditions (river level considered)
inline const std::string kRiverOutletSheetScreen = "Kadohoryusisetu";    // outlet sheet under the river level

// The two-tank pond's chain.
inline const std::string kTwoTankPondScreen = "ToshiGataIke";                   // two-tank pond
inline const std::string kTankSheetScreen = "ToshiGatahoryusisetu1";            // the inflow tank's outlet sheet
inline const std::string kTankRegulatingSheetScreen = "ToshiGatahoryusisetu2";  // the regulating pond's outlet sheet
inline const std::string kTwoTankLevelsScreen = "ToshiGatahfv";                 // the two level tables

// The hydrograph screens of the per-pond menu.
inline const std::string kHydroTableScreen = "HydoGamenInput";              // the hand-entered hydrograph table
inline const std::string kHydroOutScreen = "ksogofileout";                  // hydrograph output, single-tank pond
inline const std::string kHydroOutTwoTankScreen = "ksogofileoutToshiGata";  // the same, two-tank pond

// The second mode's pond.
inline const std::string kSideWeirScreen = "Kelvo2Isekijoken";        // side-weir conditions
inline const std::string kLateralInflowScreen = "Kelvo2Iryuryo";      // channel inflow
inline const std::string kLateralChannelScreen = "Kelvo2Ikadojoken";  // channel conditions of a lateral-overflow pond

// The stand-alone tools' first screens.
inline const std::string kNonUniformFlowScreen = "FutoryuKeisan";  // the non-uniform flow tool
inline const std::string kKanbenShizuokaScreen = "Gkaninp2";       // simplified method, Shizuoka standard
inline const std::string kKanbenKindScreen = "Gkanshurui";         // simplified method: the kind
// The simplified method's table, off-site and diagram screens (its chain, kinds 3 to 5 and off-site).
inline const std::string kKanbenReductionScreen = "Gteigenryo";      // kind 4: reduction by combined facilities
inline const std::string kKanbenInfilTableScreen = "Gteigenryos";    // kind 5: the infiltration-facility table
inline const std::string kKanbenSubAreaScreen = "Gteigenryoff";      // kind 3: the sub-area table
inline const std::string kKanbenOffSiteScreen = "Gkaninpoff";        // kind 3 off-site: the input screen
inline const std::string kKanbenOffSiteGraphScreen = "Gkanoffgraph"; // kind 3 off-site: the result diagram
inline const std::string kKanbenInputScreen = "Gkaninp";           // simplified method: on-site input and result
inline const std::string kKanbenPondingScreen = "Ghaisui";         // simplified method: ponding time through the orifice
inline const std::string kTaisaKindScreen = "Ptaisashurui";        // planned sediment volume: the method
inline const std::string kSintoKindScreen = "Ssintoshurui";        // design infiltration: the facility kind
inline const std::string kSintoEvalScreen = "Ssintokeisu";         // design infiltration: the test evaluation
inline const std::string kRitInputScreen = "RitInput";             // probability rainfall
inline const std::string kRitResultsScreen = "Ritkotae";           // probability rainfall: the results
inline const std::string kTocToolScreen = "Timeshurui";            // the concentration-time tool
// The concentration-time tool's method screens, opened by its formula choice.
inline const std::string kTocVelocityScreen = "Ttokraben";  // uniform-flow velocity method and Kraven formula
inline const std::string kTocRzihaScreen = "Truciha";       // Rziha formula
inline const std::string kTocPwriScreen = "Tdoken";         // PWRI formula
inline const std::string kTocKadoyaScreen = "Tkadoya";      // Kadoya formula
inline const std::string kInletToolScreen = "Oorfis";              // the inlet-section tool
inline const std::string kSpillwayToolScreen = "Kouzibaki";      // the spillway tool
inline const std::string kWeirToolScreen = "EtsuryuZeki";        // the overflow-weir tool
inline const std::string kInfilSizingToolScreen = "UsuiSinKanben";  // infiltration sizing without routing
inline const std::string kUnitInfilToolScreen = "UsuiSinTani";     // unit design infiltration

// The tools' last input screens, which "前画面" of the save step returns to.
inline const std::string kSimplifiedMenuScreen = "Gatomenu";        // simplified method: its last input screen
inline const std::string kSedimentByAreaScreen = "Ptaisakouku";     // planned sediment volume by area
inline const std::string kSedimentByRemovalScreen = "Ptaisajokyo";  // planned sediment volume by the removal method
inline const std::string kInfiltrationScreen = "Ssintoryo";         // design infiltration amount
inline const std::string kRainfallPrintScreen = "Ritprint";         // probability rainfall: its last input screen

}  // namespace kelvo::gui
