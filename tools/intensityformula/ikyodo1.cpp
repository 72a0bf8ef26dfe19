// The synthesis tool's method screen (see ikyodo1.h).
#include "tools/intensityformula/ikyodo1.h"

#include "core/calc/intensitytools.h"
#include "core/files/toolblocks.h"
#include "tools/intensityformula/intensityranges.h"

namespace kelvo::gui {

// The split must lie below TK for the averaging method as well: a split of 60 with TK 60 makes the
// inputs invalid, with TK 120 it passes.
bool SynthInputsValid(const Model& m)
{
    return m.IntensityToolPitch > 0 && m.IntensityUnitConvert != 0 && m.SynthMethod != 0 &&
           m.IntensityToolSplitDuration > 0 && m.IntensityToolSplitDuration < m.IntensityToolMaxDuration &&
           m.IntensityToolMaxDuration > 0 && m.IntensityToolA1 > 0 && m.IntensityToolA2 > 0 &&
           m.IntensityToolN1 > 0 && m.IntensityToolN2 > 0 && m.IntensityToolM1 > 0 && m.IntensityToolM2 > 0;
}

bool SynthFromRainfall(const Model& m) { return m.ReturnContext == kReturnFromSynthTool; }

SynthMethodChoice::SynthMethodChoice(Model& m, Prompt& prompt) : m_(m), prompt_(prompt) {}

void SynthMethodChoice::load()
{
    state_.hide("Command1");
    state_.show("Command4", !SynthFromRainfall(m_));
    state_.setText("Command20", "戻る");
    state_.setText("Label1", kSynthExplanation);

    // The settings file is judged when it is read; the values a project or pond file brought are
    // judged here, once, before the input screen calculates or prints them.
    CheckHeldTool<IntensityTool>(m_, prompt_, kHeldToolIntensity1, SynthSettingsValues(m_));
    // Taken before the load, which may overwrite the method with the file's.
    const int16_t kept = m_.SynthMethod;
    if (!SynthInputsValid(m_))
        ToolSettingsLoad(m_, ToolFile::Kyod1, prompt_, [](const Model& read) { return SynthSettingsValues(read); });
    // Set after the load, so a unit read from the file counts as the starting one, not as a
    // change.
    m_.SynthPrevUnit = m_.IntensityUnitConvert;
    if (kept != 0) m_.SynthMethod = kept;
    // Any code but the average's, 0 included, ends as the split method, so one option is always
    // checked on opening.
    if (m_.SynthMethod != kSynthMethodAverage) m_.SynthMethod = kSynthMethodSplit;
    show();
}

std::string SynthMethodChoice::caption() const
{
    return SynthFromRainfall(m_) ? m_.InputCaption : kSynthToolCaption;
}

// Stores the code as given; one that is neither method would leave both options unchecked.
void SynthMethodChoice::choose(int16_t method)
{
    m_.SynthMethod = method;
    show();
}

Route SynthMethodChoice::back() const
{
    return SynthFromRainfall(m_) ? Route::to(kRainfallScreen) : Route::menu();
}

// Both options are set from the model each time, so they cannot be checked together.
void SynthMethodChoice::show()
{
    state_.setChecked("Option1", m_.SynthMethod == kSynthMethodSplit);
    state_.setChecked("Option2", m_.SynthMethod == kSynthMethodAverage);
}

}  // namespace kelvo::gui
