// The registration of the pond chain's screens (see pondscreens.h).
#include "app/chain/pondscreens.h"

#include <QProgressBar>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/chain/fileoutform.h"
#include "app/chain/taisascreens.h"
#include "app/chain/sintoscreens_eval.h"
#include "app/chain/sintoscreens.h"
#include "app/chain/guidelinescreens.h"
#include "app/chain/infilsizingscreens.h"
#include "app/chain/unitinfilscreens.h"
#include "input/leveltable/hfvform.h"
#include "app/guides/horyusisetudispform.h"
#include "input/outlet/horyusisetuform.h"
#include "input/detailedoutlet/horyusisetusintoform.h"
#include "input/twotank/toshigatahoryusisetu1form.h"
#include "input/twotank/toshigatahoryusisetu2form.h"
#include "input/hydro/hydogameninputform.h"
#include "tools/intensityformula/ikyodo1form.h"
#include "tools/intensityformula/ikyodo1inputform.h"
#include "tools/intensityformula/ikyodo2form.h"
#include "input/rain/jisekiform.h"
#include "input/rain/kouujokenform.h"
#include "input/river/kadohoryusisetuform.h"
#include "input/river/kadokouuform.h"
#include "input/river/kadojokenform.h"
#include "input/rrl/rrlryuikiform.h"
#include "input/rrl/rrlsyuseiform.h"
#include "printframe/kprinterform.h"
#include "input/hydro/ksogofileoutform.h"
#include "input/basin/modelinputform.h"
#include "tools/nonuniformflow/futoryukeisanform.h"
#include "tools/probrain/ritinputform.h"
#include "tools/probrain/ritkotaeform.h"
#include "tools/probrain/ritprintform.h"
#include "tools/kanben/gatomenuform.h"
#include "tools/kanben/ghaisui.h"
#include "tools/kanben/ghaisuiform.h"
#include "tools/kanben/gkaninp.h"
#include "tools/kanben/gkaninpform.h"
#include "tools/kanben/gkaninpoff.h"
#include "tools/kanben/gkaninpoffform.h"
#include "tools/kanben/gkanoffgraph.h"
#include "tools/kanben/gkanoffgraphform.h"
#include "tools/kanben/gkanshuruiform.h"
#include "tools/kanben/gteigenryo.h"
#include "tools/kanben/gteigenryoff.h"
#include "tools/kanben/gteigenryoffform.h"
#include "tools/kanben/gteigenryoform.h"
#include "tools/kanben/gteigenryos.h"
#include "tools/kanben/gteigenryosform.h"
#include "lateral/kelvo2ikadojokenform.h"
#include "input/twotank/toshigataikeform.h"
#include "input/twotank/toshigatahfvform.h"
#include "chains/pondchains.h"
#include "app/chain/sekkeishuruiform.h"
#include "app/chain/startchain.h"
#include "app/chain/tocscreens.h"
#include "app/chain/inletscreens.h"
#include "app/chain/spillwayscreens.h"
#include "app/guides/tippeakcut.h"
#include "app/chain/zikeinkeiform.h"
#include "gui/print/printers.h"
#include "gui/registerscreen.h"
#include "report/pages/reportpages.h"
#include "lateral/kelvo2iryuryoform.h"
#include "lateral/kelvo2isekijokenform.h"

namespace kelvo::gui {

namespace {

// The installed printers' device names, for the tools' print panels.
std::vector<std::string> SystemPrinters()
{
    std::vector<std::string> printers;
    for (const QString& name : PrinterNames()) printers.push_back(name.toStdString());
    return printers;
}

}  // namespace

void RegisterPondScreens(ScreenRegistry& screens, Model& m, Prompt& prompt, FileChooser& files, ToolFileSaving* tools,
                         PondMenuSession* given)
{
    std::shared_ptr<PondMenuSession> session =
        given ? std::shared_ptr<PondMenuSession>(given, [](PondMenuSession*) {}) : std::make_shared<PondMenuSession>();
    RegisterScreen<PondMenuForm>(screens, kPondMenuScreen, prompt, [&m, &prompt, &files, session] {
        return PondMenu(m, prompt, files, *session);
    });
    RegisterScreen<DesignTypeForm>(
        screens, kDesignTypeScreen, prompt, [&m, &prompt] { return DesignType(m, prompt); });
    for (const bool guideline : {false, true}) {
        // The peak-cut tip opens over the basin screen.
        RegisterScreen<BasinInputForm>(
            screens, guideline ? kBasinGuidelineScreen : kBasinScreen, prompt,
            [&m, &prompt, guideline](const ScreenWidget& self) {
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
        return SaveStep(m, prompt, files, tools, [&m, session] { session->entry.saved(m); });
    });
    RegisterScreen<SynthMethodForm>(screens, kSynthMethodScreen, prompt,
                                    [&m, &prompt] { return SynthMethodChoice(m, prompt); });
    // The previews of the two formula tools open over their screens.
    auto previewOver = [&m, &prompt, &files](const ScreenWidget& self) {
        return [&m, &prompt, &files, self] { ShowPreviewWindow(self.get(), m, report::ReportPages(), prompt, files); };
    };
    RegisterScreen<SynthEntryForm>(screens, kSynthScreen, prompt, [&m, &prompt, previewOver](const ScreenWidget& self) {
        return SynthEntry(m, prompt, previewOver(self), SystemPrinters(), DefaultPrinterName().toStdString());
    });
    RegisterScreen<UnitConversionForm>(screens, kConvScreen, prompt,
                                       [&m, &prompt, previewOver](const ScreenWidget& self) {
                                           return UnitConversion(m, prompt, previewOver(self), SystemPrinters(),
                                                                 DefaultPrinterName().toStdString());
                                       });
    RegisterScreen<HydroOutputForm>(screens, kHydroOutScreen, prompt, [&m, &prompt] { return HydroOutput(m, prompt); });
    // The non-uniform flow tool of the menu of other calculations; its preview opens over it.
    RegisterScreen<NonUniformFlowForm>(screens, kNonUniformFlowScreen, prompt,
                                       [&m, &prompt, &files, previewOver](const ScreenWidget& self) {
                                           return FutoCase(m, prompt, files, previewOver(self), SystemPrinters(),
                                                           DefaultPrinterName().toStdString());
                                       });
    // The probability-rainfall tool of the menu of other calculations: its input, results and print
    // selection, whose preview opens over it.
    RegisterScreen<RitInputForm>(screens, kRitInputScreen, prompt,
                                 [&m, &prompt] { return RitInput(m, prompt, m.RitCurDuration); });
    RegisterScreen<RitKotaeForm>(screens, kRitResultsScreen, prompt, [&m] { return RitKotae(m); });
    RegisterScreen<RitPrintForm>(screens, kRitPrintScreen, prompt, [&m, &prompt, previewOver](const ScreenWidget& self) {
        return RitPrint(m, prompt, previewOver(self), SystemPrinters(), DefaultPrinterName().toStdString());
    });
    // The simplified method's chain: the kind screen, the on-site input with its ponding-time side
    // trip, and the print step, whose preview opens over it.
    RegisterScreen<KanbenKindForm>(screens, kKanbenKindScreen, prompt, [&m, &prompt] { return KanbenKindChoice(m, prompt); });
    RegisterScreen<GkaninpForm>(screens, kKanbenInputScreen, prompt, [&m, &prompt] { return Gkaninp(m, prompt); });
    RegisterScreen<GhaisuiForm>(screens, kKanbenPondingScreen, prompt, [&m, &prompt] { return Ghaisui(m, prompt); });
    RegisterScreen<GteigenryoForm>(screens, kKanbenReductionScreen, prompt, [&m, &prompt] { return Gteigenryo(m, prompt); });
    RegisterScreen<GteigenryosForm>(screens, kKanbenInfilTableScreen, prompt,
                                    [&m, &prompt] { return Gteigenryos(m, prompt); });
    RegisterScreen<GteigenryoffForm>(screens, kKanbenSubAreaScreen, prompt,
                                     [&m, &prompt] { return Gteigenryoff(m, prompt); });
    RegisterScreen<GkaninpoffForm>(screens, kKanbenOffSiteScreen, prompt, [&m, &prompt] { return Gkaninpoff(m, prompt); });
    RegisterScreen<GkanoffgraphForm>(screens, kKanbenOffSiteGraphScreen, prompt,
                                     [&m, &prompt] { return Gkanoffgraph(m, prompt); });
    RegisterGuidelineScreens(screens, m, prompt);
    RegisterScreen<PrintStepForm>(screens, kSimplifiedMenuScreen, prompt,
                                  [&m, &prompt, previewOver](const ScreenWidget& self) {
                                      return PrintStepMenu(m, prompt, previewOver(self), SystemPrinters(),
                                                           DefaultPrinterName().toStdString());
                                  });
    // The planned sediment volume: the method choice and the two method screens.
    RegisterTaisaScreens(screens, m, prompt, files);
    // The design infiltration amount: the test evaluation screen.
    RegisterSintoEvalScreens(screens, m, prompt);
    // and its test kind and design-infiltration screens.
    RegisterSintoScreens(screens, m, prompt, files);
    // A two-tank pond's hydrograph output: the same rules over its inflow tank.
    RegisterScreen<HydroOutputForm>(screens, kHydroOutTwoTankScreen, prompt,
                                    [&m, &prompt] { return HydroOutput(m, prompt); });
    RegisterScreen<HydroTableForm>(screens, kHydroTableScreen, prompt,
                                   [&m, &prompt, &files] { return HydroTableInput(m, prompt, files); });
    // The explanation window opens over the outlet sheet.
    RegisterScreen<OutletSheetForm>(
        screens, kOutletSheetScreen, prompt,
        [&m, &prompt](const ScreenWidget& self) {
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
            RiverConditionsHooks hooks{[&m, &prompt, self] { ShowRiverRainfall(self.get(), m, prompt); }};
            return RiverConditionsInput(m, prompt, files, std::move(hooks));
        });
    RegisterScreen<RiverOutletSheetForm>(screens, kRiverOutletSheetScreen, prompt,
                                         [&m, &prompt] { return RiverOutletSheet(m, prompt); });
    RegisterScreen<TwoTankConditionsForm>(
        screens, kTwoTankPondScreen, prompt, [&m, &prompt] { return TwoTankConditions(m, prompt); });
    RegisterScreen<TwoTankLevelsForm>(
        screens, kTwoTankLevelsScreen, prompt, [&m, &prompt] { return TwoTankLevels(m, prompt); });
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
