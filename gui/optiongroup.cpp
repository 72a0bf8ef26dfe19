// The option buttons of one choice (see optiongroup.h).
#include "gui/optiongroup.h"

#include <QRadioButton>
#include <QSignalBlocker>

#include "gui/codechoice.h"
#include "gui/mouseup.h"

namespace kelvo::gui {

// Maps values to buttons and re-emits each button's click with its value. Showing a value only
// sets the checks, with the buttons' own signals blocked. Selecting shows the value first and then
// emits the click itself, so a handler that reads the group already finds the new choice.
OptionGroup::OptionGroup(QObject* parent) : QObject(parent) {}

void OptionGroup::add(QRadioButton& button, int value)
{
    buttons_[value] = &button;
    connect(&button, &QRadioButton::clicked, this, [this, value] { emit clicked(value); });
    if (auto* mouseUpRadio = qobject_cast<MouseUpRadio*>(&button))
        connect(mouseUpRadio, &MouseUpRadio::mouseUp, this, [this, value] { emit mouseUp(value); });
}

void OptionGroup::show(int v)
{
    for (auto& [value, button] : buttons_) {
        // The pointer turns null when its button is deleted, so a button that is gone is skipped.
        if (!button) continue;
        // Exclusive buttons cannot be unchecked one by one: lift it while setting them.
        const QSignalBlocker block(button.data());
        const bool exclusive = button->autoExclusive();
        button->setAutoExclusive(false);
        button->setChecked(value == v);
        button->setAutoExclusive(exclusive);
    }
}

void OptionGroup::select(int v)
{
    show(v);
    if (!button(v)) return;
    const CodeChoice choice;
    emit clicked(v);
}

int OptionGroup::value() const
{
    for (const auto& [value, button] : buttons_)
        if (button && button->isChecked()) return value;
    return 0;
}

QRadioButton* OptionGroup::button(int v) const
{
    const auto it = buttons_.find(v);
    return it == buttons_.end() ? nullptr : it->second.data();
}

}  // namespace kelvo::gui
