// The case choice of the design guide windows (see sintodisp.h).
#include "app/guides/sintodisp.h"

namespace kelvo::gui {

void GuideCases::choose(int kase)
{
    if (kase < 1 || kase > cases_) return;
    remembered_ = static_cast<int16_t>(kase);
    shown_ = kase;
}

}  // namespace kelvo::gui
