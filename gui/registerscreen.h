// RegisterScreen: one call registers a chain screen that is a form over a controller it owns. The
// controller is made first (the form takes it by reference) and lives exactly as long as the form;
// a controller whose hooks open a window over the screen (a tip, a preview, an explanation) gets
// the screen's own widget through a ScreenWidget, which the screen fills in once it exists.
//
//   RegisterScreen<BasinInputForm>(screens, kBasinScreen, prompt,
//       [&m, &prompt](const ScreenWidget& self) {
//           return BasinInput(m, prompt, false, {[self] { ShowPeakCutTip(self.get()); }});
//       });
#pragma once

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "core/seams/prompt.h"
#include "gui/navigator.h"

namespace kelvo::gui {

// The widget of a screen, for the windows opened over it: while the screen's controller is being
// made (before the screen exists) the window the screen is shown over; the screen itself once it is
// made; null once it is gone. Copies share the one pointer, so a hook that keeps a copy sees the
// screen as soon as it exists.
class ScreenWidget {
public:
    explicit ScreenWidget(QWidget* parent) : widget_(std::make_shared<QPointer<QWidget>>(parent)) {}

    QWidget* get() const { return *widget_; }
    // The screen is made: from now on it is the widget (RegisterScreen calls this).
    void attach(QWidget* screen) const { *widget_ = screen; }

private:
    std::shared_ptr<QPointer<QWidget>> widget_;
};

namespace detail {

template <class Controller>
struct ControllerHolder {
    Controller controller;
};

}  // namespace detail

// A form that owns its controller: the controller is made (moved in) before the form that shows it
// and destroyed after it.
template <class FormT, class Controller>
class OwnedScreen : private detail::ControllerHolder<Controller>, public FormT {
public:
    template <class... FormArgs>
    explicit OwnedScreen(Controller controller, FormArgs&&... args)
        : detail::ControllerHolder<Controller>{std::move(controller)},
          FormT(this->detail::ControllerHolder<Controller>::controller, std::forward<FormArgs>(args)...)
    {
    }
};

// Registers screen `name` in `screens`: each time the navigator makes it, `makeController` makes a
// fresh controller (called with the screen's ScreenWidget, or with no argument when it takes none)
// and the screen is a FormT made as FormT(controller, prompt, exit, formArgs..., parent).
// `prompt`, and whatever `makeController` and `formArgs` refer to, must outlive the registry.
template <class FormT, class MakeController, class... FormArgs>
void RegisterScreen(ScreenRegistry& screens, const std::string& name, Prompt& prompt, MakeController makeController,
                    FormArgs... formArgs)
{
    screens.add(name, [&prompt, makeController = std::move(makeController), formArgs...](
                          QWidget* parent, const ScreenExit& exit) -> std::unique_ptr<QDialog> {
        const ScreenWidget self(parent);
        auto controller = [&] {
            if constexpr (std::is_invocable_v<const MakeController&, const ScreenWidget&>) return makeController(self);
            else return makeController();
        }();
        using Controller = decltype(controller);
        auto screen = std::make_unique<OwnedScreen<FormT, Controller>>(std::move(controller), prompt, exit, formArgs...,
                                                                       parent);
        self.attach(screen.get());
        return screen;
    });
}

}  // namespace kelvo::gui
