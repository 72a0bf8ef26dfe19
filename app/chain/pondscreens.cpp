// The registration of the pond chain's screens (see pondscreens.h).
#include "app/chain/pondscreens.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/chain/fileoutform.h"
#include "input/leveltable/hfvform.h"
#include "app/guides/horyusisetudispform.h"
#include "input/outlet/horyusisetuform.h"
#include "input/detailedoutlet/horyusisetusintoform.h"
#include "input/twotank/toshigatahoryusisetu1form.h"
#include "input/twotank/toshigatahoryusisetu2form.h"
#include "input/hydro/hydogameninputform.h"
#include "input/rain/jisekiform.h"
#include "input/rain/kouujokenform.h"
#include "input/river/kadohoryusisetuform.h"
#include "input/river/kadokouuform.h"
#include "input/river/kadojokenform.h"
#include "input/rrl/rrlryuikiform.h"
#include "input/rrl/rrlsyuseiform.h"
#include "input/hydro/ksogofileoutform.h"
#include "input/basin/modelinputform.h"
#include "lateral/kelvo2ikadojokenform.h"
#include "input/twotank/toshigataikeform.h"
#include "input/twotank/toshigatahfvform.h"
#include "chains/pondchains.h"
#include "app/chain/sekkeishuruiform.h"
#include "app/chain/startchain.h"
#include "app/chain/toolscreens.h"
#include "app/guides/tippeakcut.h"
#include "app/chain/zikeinkeiform.h"
#include "gui/registerscreen.h"
#include "lateral/kelvo2iryuryoform.h"
#include "lateral/kelvo2isekijokenform.h"

namespace kelvo::gui {

// Binds the names used by the pond chain's routes to makers that build each screen's controller
// over the shared model, then adds the tools' screens to the same registry. Most makers need only
// the model and the prompt; those that open a further window over their own also take `self`. The
// per-pond menu and the save step are linked by one session object as well, through which a passed
// save changes what leaving the chain puts back.
void RegisterPondScreens(ScreenRegistry& screens, Model& m, Prompt& prompt, FileChooser& files, ToolFileSaving* tools,
                         PondMenuSession* given)
{
    // A given session stays the caller's: the empty deleter makes the shared_ptr a plain borrowed
    // handle, so the caller must keep the object alive while the makers can run. With null, a new
    // session is made, and the copies captured by the menu's and save step's makers keep it alive
    // after this function returns.
    std::shared_ptr<PondMenuSession> session =
        given ? std::shared_ptr<PondMenuSession>(given, [](PondMenuSession*) {}) : std::make_shared<PondMenuSession>();
    // `session` is captured by value so that the maker holds its share; a reference to the local
    // pointer would dangle once registration ends.
    RegisterScreen<PondMenuForm>(screens, kPondMenuScreen, prompt, [&m, &prompt, &files, session] {
        return PondMenu(m, prompt, files, *session);
    });
    RegisterScreen<DesignTypeForm>(
        screens, kDesignTypeScreen, prompt, [&m, &prompt] { return DesignType(m, prompt); });
    // One form and one controller type serve two names. The first pass registers kBasinScreen with
    // false, the second kBasinGuidelineScreen with true; the maker copies `guideline`, as the loop
    // variable is gone when it runs.
    for (const bool guideline : {false, true}) {
        // The peak-cut tip opens over the basin screen.
        RegisterScreen<BasinInputForm>(
            screens, guideline ? kBasinGuidelineScreen : kBasinScreen, prompt,
            [&m, &prompt, guideline](const ScreenWidget& self) {
                // The hook copies `self` because it runs after the maker has returned, and calls
                // self.get() only when the tip is opened, not while the controller is being built.
                return BasinInput(m, prompt, guideline, BasinInputHooks{[self] { ShowPeakCutTip(self.get()); }});
            });
    }
    RegisterScreen<RecordedRainForm>(screens, kRecordedRainfallScreen, prompt,
                                     [&m, &prompt] { return RecordedRain(m, prompt); });
    RegisterScreen<RrlBasinForm>(screens, kRrlBasinScreen, prompt, [&m, &prompt] { return RrlBasin(m, prompt); });
    RegisterScreen<RrlConditionsForm>(screens, kRrlFixScreen, prompt,
                                      [&m, &prompt] { return RrlConditions(m, prompt); });
    RegisterScreen<RainfallConditionsForm>(
        screens, kRainfallScreen, prompt, [&m, &prompt] { return RainfallConditions(m, prompt); });
    RegisterScreen<LevelTableForm>(
        screens, kLevelTableScreen, prompt, [&m, &prompt] { return LevelTableInput(m, prompt); });
    // The pond the save step keeps is what a later way out of the chain keeps.
    RegisterScreen<SaveStepForm>(screens, kSaveStepScreen, prompt, [&m, &prompt, &files, tools, session] {
        // The callback takes the pond's snapshot again, and does nothing when no chain runs. If a
        // value was 100 when the chain began, 120 at the save and 130 afterwards, leaving the
        // chain puts back 120, not 100. It must use the same session as the menu's maker, or the
        // save would not reach the running chain's snapshot. `tools` is passed on as it is, null
        // included.
        return SaveStep(m, prompt, files, tools, [&m, session] { session->entry.saved(m); });
    });
    RegisterScreen<HydroOutputForm>(screens, kHydroOutScreen, prompt, [&m, &prompt] { return HydroOutput(m, prompt); });
    // A two-tank pond's hydrograph output: the same rules over its inflow tank.
    RegisterScreen<HydroOutputForm>(screens, kHydroOutTwoTankScreen, prompt,
                                    [&m, &prompt] { return HydroOutput(m, prompt); });
    RegisterScreen<HydroTableForm>(screens, kHydroTableScreen, prompt,
                                   [&m, &prompt, &files] { return HydroTableInput(m, prompt, files); });
    // The explanation window opens over the outlet sheet.
    RegisterScreen<OutletSheetForm>(
        screens, kOutletSheetScreen, prompt,
        [&m, &prompt](const ScreenWidget& self) {
            // `m` is held by reference, so the help is opened on the model as it stands at that
            // moment; `self` is copied to outlast the maker.
            OutletSheetHooks hooks{[&m, self](int listIndex) { ShowOutletHelp(self.get(), m, listIndex); }};
            return OutletSheetInput(m, prompt, std::move(hooks));
        });
    RegisterScreen<DetailedOutletSheetForm>(
        screens, kOutletInfilSheetScreen, prompt, [&m, &prompt] { return DetailedOutletSheet(m, prompt); });
    RegisterScreen<TankOutletSheetForm>(
        screens, kTankSheetScreen, prompt, [&m, &prompt] { return TankOutletSheet(m, prompt); });
    RegisterScreen<PondOutletSheetForm>(
        screens, kTankRegulatingSheetScreen, prompt, [&m, &prompt] { return PondOutletSheet(m, prompt); });
    RegisterScreen<ChannelConditionsForm>(
        screens, kLateralChannelScreen, prompt, [&m, &prompt] { return ChannelConditions(m, prompt); });
    // The second mode's lateral-overflow pond: the channel inflow and the side weir.
    RegisterScreen<ChannelInflowForm>(screens, kLateralInflowScreen, prompt,
                                      [&m, &prompt, &files] { return ChannelInflow(m, prompt, files); });
    RegisterScreen<SideWeirConditionsForm>(screens, kSideWeirScreen, prompt,
                                           [&m, &prompt] { return SideWeirConditions(m, prompt); });
    // The river at the discharge point, after the level table, and the outlets under its level.
    // "式入力" opens the river basin's rainfall over it.
    RegisterScreen<RiverConditionsForm>(
        screens, kRiverConditionsScreen, prompt, [&m, &prompt, &files](const ScreenWidget& self) {
            // As with the outlet sheet, the hook must carry its own copy of `self`, while the
            // model and prompt stay references to the caller's objects.
            RiverConditionsHooks hooks{[&m, &prompt, self] { ShowRiverRainfall(self.get(), m, prompt); }};
            return RiverConditionsInput(m, prompt, files, std::move(hooks));
        });
    RegisterScreen<RiverOutletSheetForm>(screens, kRiverOutletSheetScreen, prompt,
                                         [&m, &prompt] { return RiverOutletSheet(m, prompt); });
    RegisterScreen<TwoTankConditionsForm>(
        screens, kTwoTankPondScreen, prompt, [&m, &prompt] { return TwoTankConditions(m, prompt); });
    RegisterScreen<TwoTankLevelsForm>(
        screens, kTwoTankLevelsScreen, prompt, [&m, &prompt] { return TwoTankLevels(m, prompt); });
    // The tools the pond screens open, and those of the menu of other calculations.
    RegisterToolScreens(screens, m, prompt, files);
}

}  // namespace kelvo::gui
