// The calculation-pitch box Text2 (see pitchboxfield.h).
#include "app/network/pitchboxfield.h"

#include "gui/fieldbinding.h"

namespace kelvo::gui {

PitchBox::PitchBox(PitchBoxController& controller, Prompt& prompt, QWidget* parent)
    : NumericField(prompt, controller.rule(), parent)
{
    setObjectName(QStringLiteral("Text2"));
    BindField(*this, controller.cell());
    setOnStored([&controller] { controller.apply(); });
    // A refused pitch is reported when the box is left; the focus goes where the user sent it.
    setRefocusOnRefusal(false);
    // No target until Option23 is given: the focus stays after Enter.
    setEnterTarget(nullptr, this);
}

}  // namespace kelvo::gui
