// The calculation-pitch box Text2 (see pitchboxfield.h).
#include "app/network/pitchboxfield.h"

namespace kelvo::gui {

namespace {

NumericRule PitchRule(PitchBoxController& controller)
{
    NumericRule rule(kPitchBoxMask, NumericStorage::Single);
    rule.setTypingLimit(kPitchBoxChars);
    Model& m = controller.model();
    for (PitchCheck check : kPitchChecks)
        rule.refuseUnless([&m, check](double v) { return PitchPasses(m, check, static_cast<float>(v)); },
                          PitchMessage(check));
    return rule;
}

}  // namespace

PitchBox::PitchBox(PitchBoxController& controller, Prompt& prompt, QWidget* parent)
    : NumericField(prompt, PitchRule(controller), parent)
{
    setObjectName(QStringLiteral("Text2"));
    Model& m = controller.model();
    bind([&m] { return static_cast<double>(m.DeltaT); }, [&m](double v) { m.DeltaT = static_cast<float>(v); });
    setOnStored([&controller] { controller.apply(); });
    // A refused pitch is reported when the box is left; the focus goes where the user sent it.
    setRefocusOnRefusal(false);
    // No target until Option23 is given: the focus stays after Enter.
    setEnterTarget(nullptr, this);
}

}  // namespace kelvo::gui
