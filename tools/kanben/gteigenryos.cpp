// The infiltration-facility table of kind 5 (see gteigenryos.h).
#include "tools/kanben/gteigenryos.h"

#include "chains/screennames.h"
#include "core/format/formatr.h"
#include "core/vb/vbmath.h"

namespace kelvo::gui {

namespace {

// fc (l/hr per m) times L (m) over 10^4 and Ai (ha) gives mm/hr.
constexpr double kLitresPerHourToMm = 10000.0;
constexpr double kThousandths = 1000.0;

}  // namespace

void KanbenInfilFacilityTotals(KanbenTool& t)
{
    t.KanbenSumArea = 0;
    t.KanbenVcr = 0;
    t.KanbenSumQcs = 0;
    const int count = t.KanbenFacilityRows < kKanbenGridRows ? t.KanbenFacilityRows : kKanbenGridRows;
    for (int i = 1; i <= count; ++i) {
        const double ai = t.KanbenFacArea(i);
        t.KanbenSumArea += ai;
        // rci = fc L / 10^4 / Ai, computed in that order
        if (ai != 0) t.KanbenFacRc(i) = Round5(t.KanbenFacVolume(i) * t.KanbenFacQ(i) / kLitresPerHourToMm / ai, kThousandths);
        t.KanbenVcr += Round5(t.KanbenFacRc(i) * ai, kThousandths);
        t.KanbenSumQcs += t.KanbenFacQ(i);
    }
}

Gteigenryos::Gteigenryos(Model& m, Prompt& prompt)
    : KanbenChainScreen(m, kKanbenInfilTableScreen), grid_(m, prompt, KanbenGridMember::Infiltration)
{
}

void Gteigenryos::load()
{
    grid_.setTotals([this] { totals(); });
    showFirstAndMenu();
    grid_.clearCells();
    grid_.writeRowNumbers();
    grid_.display(1);
    grid_.setCursor(0, 1);
}

void Gteigenryos::totals()
{
    KanbenInfilFacilityTotals(m_);
    state_.setText("Label8", FormatR(m_.KanbenSumArea, kGteigenryosTotalMask));
    state_.setText("Label31", FormatR(m_.KanbenSumQcs, kGteigenryosTotalMask));
}

std::optional<Route> Gteigenryos::leave(KanbenButton button)
{
    const KanbenRoute r = route(button);
    if (!r.exists) return std::nullopt;
    if (button == KanbenButton::Next) {
        grid_.recount();
        grid_.emptyRowsAfterCount();
    }
    return KanbenNavigatorRoute(r);
}

}  // namespace kelvo::gui
