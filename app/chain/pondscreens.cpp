// The registration of the pond chain's screens (see pondscreens.h).
#include "app/chain/pondscreens.h"

#include <QPointer>
#include <QProgressBar>

#include <memory>
#include <string>
#include <vector>
#include <utility>

#include "app/chain/fileoutform.h"
#include "input/leveltable/hfvform.h"
#include "app/guides/horyusisetudispform.h"
#include "input/outlet/horyusisetuform.h"
#include "input/hydro/hydogameninputform.h"
#include "input/rain/ikyodo1form.h"
#include "input/rain/ikyodo1inputform.h"
#include "input/rain/ikyodo2form.h"
#include "input/rain/kouujokenform.h"
#include "report/screens/kprinterform.h"
#include "input/hydro/ksogofileoutform.h"
#include "input/basin/modelinputform.h"
#include "app/chain/pondchains.h"
#include "app/chain/sekkeishuruiform.h"
#include "app/chain/startchain.h"
#include "app/guides/tippeakcut.h"
#include "app/chain/zikeinkeiform.h"
#include "gui/print/printers.h"
#include "report/print/reportpages.h"

namespace kelvo::gui {

namespace {

// A screen that owns its controller: the controller is made before the form that shows it.
template <class Controller>
struct ControllerHolder {
    Controller controller;
};

template <class FormT, class Controller>
class OwnedScreen : private ControllerHolder<Controller>, public FormT {
public:
    template <class... FormArgs>
    OwnedScreen(Controller controller, FormArgs&&... args)
        : ControllerHolder<Controller>{std::move(controller)},
          FormT(this->ControllerHolder<Controller>::controller, std::forward<FormArgs>(args)...)
    {
    }
};

// The installed printers' device names, for the tools' print panels.
std::vector<std::string> SystemPrinters()
{
    std::vector<std::string> printers;
    for (const QString& name : PrinterNames()) printers.push_back(name.toStdString());
    return printers;
}

}  // namespace

void RegisterPondScreens(ScreenRegistry& screens, Model& m, Prompt& prompt, FileChooser& files, ToolFileSaving* tools)
{
    auto session = std::make_shared<PondMenuSession>();
    screens.add(kPondMenuScreen, [&m, &prompt, &files, session](QWidget* parent, const ScreenExit& exit) {
        return std::make_unique<OwnedScreen<PondMenuForm, PondMenu>>(PondMenu(m, prompt, files, *session),
                                                                     prompt, exit, parent);
    });
    screens.add(kDesignTypeScreen, [&m, &prompt](QWidget* parent, const ScreenExit& exit) {
        return std::make_unique<OwnedScreen<DesignTypeForm, DesignType>>(DesignType(m, prompt), prompt, exit, parent);
    });
    for (const bool guideline : {false, true}) {
        screens.add(guideline ? kBasinGuidelineScreen : kBasinScreen,
                    [&m, &prompt, guideline](QWidget* parent, const ScreenExit& exit) {
                        // The peak-cut tip opens over the basin screen once it exists.
                        auto owner = std::make_shared<QPointer<QWidget>>(parent);
                        BasinInputHooks hooks{[owner] { ShowPeakCutTip(*owner); }};
                        auto screen = std::make_unique<OwnedScreen<BasinInputForm, BasinInput>>(
                            BasinInput(m, prompt, guideline, std::move(hooks)), prompt, exit, parent);
                        *owner = screen.get();
                        return screen;
                    });
    }
    screens.add(kRainfallScreen, [&m, &prompt](QWidget* parent, const ScreenExit& exit) {
        return std::make_unique<OwnedScreen<RainfallConditionsForm, RainfallConditions>>(
            RainfallConditions(m, prompt), prompt, exit, parent);
    });
    screens.add(kLevelTableScreen, [&m, &prompt](QWidget* parent, const ScreenExit& exit) {
        return std::make_unique<OwnedScreen<LevelTableForm, LevelTableInput>>(LevelTableInput(m, prompt), prompt, exit,
                                                                              parent);
    });
    screens.add(kSaveStepScreen, [&m, &prompt, &files, tools](QWidget* parent, const ScreenExit& exit) {
        return std::make_unique<OwnedScreen<SaveStepForm, SaveStep>>(SaveStep(m, prompt, files, tools), prompt, exit,
                                                                     parent);
    });
    screens.add(kSynthMethodScreen, [&m, &prompt](QWidget* parent, const ScreenExit& exit) {
        return std::make_unique<OwnedScreen<SynthMethodForm, SynthMethodChoice>>(SynthMethodChoice(m, prompt), prompt,
                                                                                exit, parent);
    });
    screens.add(kSynthScreen, [&m, &prompt, &files](QWidget* parent, const ScreenExit& exit) {
        // The preview opens over the synthesis screen once it exists.
        auto owner = std::make_shared<QPointer<QWidget>>(parent);
        auto preview = [&m, &prompt, &files, owner] {
            ShowPreviewWindow(*owner, m, report::ReportPages(), prompt, files);
        };
        auto screen = std::make_unique<OwnedScreen<SynthEntryForm, SynthEntry>>(
            SynthEntry(m, prompt, preview, SystemPrinters(), DefaultPrinterName().toStdString()), prompt, exit, parent);
        *owner = screen.get();
        return screen;
    });
    screens.add(kConvScreen, [&m, &prompt, &files](QWidget* parent, const ScreenExit& exit) {
        // The preview opens over the conversion screen once it exists.
        auto owner = std::make_shared<QPointer<QWidget>>(parent);
        auto preview = [&m, &prompt, &files, owner] {
            ShowPreviewWindow(*owner, m, report::ReportPages(), prompt, files);
        };
        auto screen = std::make_unique<OwnedScreen<UnitConversionForm, UnitConversion>>(
            UnitConversion(m, prompt, preview, SystemPrinters(), DefaultPrinterName().toStdString()), prompt, exit,
            parent);
        *owner = screen.get();
        return screen;
    });
    screens.add(kHydroOutScreen, [&m, &prompt](QWidget* parent, const ScreenExit& exit) {
        return std::make_unique<OwnedScreen<HydroOutputForm, HydroOutput>>(HydroOutput(m, prompt), prompt, exit, parent);
    });
    screens.add(kHydroTableScreen, [&m, &prompt, &files](QWidget* parent, const ScreenExit& exit) {
        return std::make_unique<OwnedScreen<HydroTableForm, HydroTableInput>>(HydroTableInput(m, prompt, files), prompt,
                                                                            exit, parent);
    });
    screens.add(kOutletSheetScreen, [&m, &prompt](QWidget* parent, const ScreenExit& exit) {
        // The explanation window opens over the outlet sheet once it exists.
        auto owner = std::make_shared<QPointer<QWidget>>(parent);
        OutletSheetHooks hooks{[&m, owner](int listIndex) { ShowOutletHelp(*owner, m, listIndex); }};
        auto screen = std::make_unique<OwnedScreen<OutletSheetForm, OutletSheetInput>>(
            OutletSheetInput(m, prompt, std::move(hooks)), prompt, exit, parent);
        *owner = screen.get();
        return screen;
    });
}

}  // namespace kelvo::gui
