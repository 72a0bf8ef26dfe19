// The registration of the pond chain's screens (see pondscreens.h).
#include "app/pondscreens.h"

#include <memory>
#include <utility>

#include "app/fileoutform.h"
#include "app/kouujokenform.h"
#include "app/pondchains.h"
#include "app/sekkeishuruiform.h"
#include "app/zikeinkeiform.h"

namespace kelvo::gui {

namespace {

// A screen that owns its controller: the controller is made before the form that shows it.
template <class Controller>
struct ControllerHolder {
    Controller controller;
};

// Bases are constructed in the order listed and destroyed in reverse, so the controller exists
// before FormT's constructor receives it and outlasts the form. Swapping the two bases would hand
// the form an object not yet constructed.
template <class FormT, class Controller>
class OwnedScreen : private ControllerHolder<Controller>, public FormT {
public:
    // Moves the controller into the holder first; the form is then given the holder's member, not
    // the parameter, which ends with the constructor. The other arguments reach FormT after it, in
    // their given order.
    template <class... FormArgs>
    OwnedScreen(Controller controller, FormArgs&&... args)
        : ControllerHolder<Controller>{std::move(controller)},
          FormT(this->ControllerHolder<Controller>::controller, std::forward<FormArgs>(args)...)
    {
    }
};

}  // namespace

void RegisterPondScreens(ScreenRegistry& screens, Model& m, Prompt& prompt, FileChooser& files, ToolFileSaving* tools)
{
    // Looks in the registry when called, not when copied, so a screen registered later is found
    // too. The captured registry must outlive every copy of this lambda.
    auto canOpen = [&screens](const std::string& name) { return screens.contains(name); };
    // The menu's factory keeps this one session alive through its shared_ptr copy, while each
    // opening builds a new PondMenu on it.
    auto session = std::make_shared<PondMenuSession>();
    screens.add(kPondMenuScreen, [&m, &prompt, &files, session, canOpen](QWidget* parent, const ScreenExit& exit) {
        return std::make_unique<OwnedScreen<PondMenuForm, PondMenu>>(PondMenu(m, prompt, files, *session, canOpen),
                                                                     prompt, exit, parent);
    });
    screens.add(kDesignTypeScreen, [&m, &prompt, canOpen](QWidget* parent, const ScreenExit& exit) {
        return std::make_unique<OwnedScreen<DesignTypeForm, DesignType>>(DesignType(m, prompt), prompt, exit, canOpen,
                                                                         parent);
    });
    screens.add(kRainfallScreen, [&m, &prompt, canOpen](QWidget* parent, const ScreenExit& exit) {
        return std::make_unique<OwnedScreen<RainfallConditionsForm, RainfallConditions>>(
            RainfallConditions(m, prompt), prompt, exit, canOpen, parent);
    });
    screens.add(kSaveStepScreen, [&m, &prompt, &files, tools, canOpen](QWidget* parent, const ScreenExit& exit) {
        return std::make_unique<OwnedScreen<SaveStepForm, SaveStep>>(SaveStep(m, prompt, files, tools), prompt, exit,
                                                                     canOpen, parent);
    });
}

}  // namespace kelvo::gui
