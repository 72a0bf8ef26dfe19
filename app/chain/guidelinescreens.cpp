// The registration of the guideline pond volume screen (see guidelinescreens.h).
#include "app/chain/guidelinescreens.h"

#include "chains/screennames.h"
#include "gui/registerscreen.h"
#include "tools/guideline/gkaninp2.h"
#include "tools/guideline/gkaninp2form.h"

namespace kelvo::gui {

void RegisterGuidelineScreens(ScreenRegistry& screens, Model& m, Prompt& prompt)
{
    RegisterScreen<Gkaninp2Form>(screens, kKanbenShizuokaScreen, prompt, [&m, &prompt] { return Gkaninp2(m, prompt); });
}

}  // namespace kelvo::gui
