// How a pond is routed (see pondrouting.h).
#include "core/model/pondrouting.h"

#include "core/model/model.h"

namespace kelvo {

bool GuidelineInfiltrationTypePond(const Model& m, int st, int p)
{
    // Both must hold: an infiltration pond under the simple outlet sheet (1) gives false.
    return m.PondType.get(st, p) == kPondTypeInfiltration && m.GuidelineInfiltration == kGuidelineSheet;
}

bool RoutedThroughTable(const Model& m, int st, int p)
{
    // A RoutingOption still at 0 gives false, just as direct routing (1) does.
    return m.RoutingOption == kRoutingTable && m.PondKind.get(st, p) != kPondKindTwoTank && !GuidelineInfiltrationTypePond(m, st, p);
}

}  // namespace kelvo
