// The start screens' shared form (see startform.h).
#include "app/chain/startform.h"

#include <QPalette>

#include "gui/palette16.h"

namespace kelvo::gui {

namespace {

void Tint(QWidget& button, bool grey)
{
    QPalette p = button.palette();
    // The plain colour is read from a default-constructed palette, not from the button's own,
    // because the button may still hold the grey that an earlier call gave it.
    p.setColor(QPalette::Button, grey ? QColor::fromRgb(kPalette16[kPaletteGray]) : QPalette().color(QPalette::Button));
    button.setPalette(p);
}

}  // namespace

void MarkInputButtons(QWidget& openButton, QWidget& newButton, InputMark mark)
{
    Tint(openButton, mark == InputMark::File);
    Tint(newButton, mark == InputMark::New);
}

}  // namespace kelvo::gui
