// The registration of the infiltration test evaluation screen (see sintoscreens_eval.h).
#include "app/chain/sintoscreens_eval.h"

#include "gui/registerscreen.h"
#include "tools/sinto/ssintokeisuform.h"
#include "tools/sinto/ssintoshurui.h"

namespace kelvo::gui {

void RegisterSintoEvalScreens(ScreenRegistry& screens, Model& m, Prompt& prompt)
{
    RegisterScreen<SsintokeisuForm>(screens, kSintoEvalScreen, prompt, [&m, &prompt] { return Ssintokeisu(m, prompt); });
}

}  // namespace kelvo::gui
