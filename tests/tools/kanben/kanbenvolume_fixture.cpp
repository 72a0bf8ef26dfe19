// The simplified method's volume tests' worked cases and fine scan (see kanbenvolume_fixture.h).
#include "tests/tools/kanben/kanbenvolume_fixture.h"

#include <algorithm>

#include "tools/kanben/infiltrationpondvolume.h"
#include "tools/kanben/kanbencalc.h"
#include "tools/kanben/storagevolume.h"

namespace kelvo::fixture {

// The inputs are all set before CHORYUONLY runs on the model, so a further input of the case
// belongs above that call.
std::unique_ptr<Model> KanbenStorageCase()
{
    auto m = std::make_unique<Model>();
    m->KanbenKind = kKanbenKindStorage, m->KanbenSite = kKanbenOnSite, m->KanbenTiUnit = kKanbenTiMinutes;
    m->KanbenArea = 20, m->KanbenCoefF = 0.9f, m->KanbenA = 100, m->KanbenB = 4, m->KanbenN = 1, m->KanbenM = 1;
    m->KanbenDuration = 60, m->KanbenQc = 0.25f, m->KanbenZ = 1.25f, m->KanbenFormulaForm = kFormulaFormGeneral;
    CHORYUONLY(*m);
    return m;
}

std::unique_ptr<Model> KanbenInfilPondCase()
{
    auto m = std::make_unique<Model>();
    m->KanbenKind = kKanbenKindInfilPond, m->KanbenTiUnit = kKanbenTiMinutes;
    m->KanbenArea = 10, m->KanbenCoefF = 0.8f, m->KanbenA = 1000, m->KanbenB = 10, m->KanbenN = 1, m->KanbenM = 1;
    m->KanbenDuration = 60, m->KanbenInfilK = 0.001f, m->KanbenInfilPondArea = 1000;
    m->KanbenFormulaForm = kFormulaFormGeneral;
    SINTOONLY(*m);
    return m;
}

KanbenPeak KanbenFineScan(const std::function<std::optional<double>(double)>& volumeAt, double tMax)
{
    // Each time is computed from the index rather than by adding up steps, so rounding does not
    // build up over a long scan. The strict comparison keeps the earliest of equal volumes, and
    // with no volume above 0 the peak stays at t = 0, v = 0.
    auto best = [&volumeAt](double from, double to, double step) {
        KanbenPeak p;
        for (long i = 0; from + static_cast<double>(i) * step <= to; ++i) {
            const double t = from + static_cast<double>(i) * step;
            if (const auto v = volumeAt(t); v && *v > p.v) p = {t, *v};
        }
        return p;
    };
    // The coarse pass only picks the neighbourhood: a best at t = 12.34 is scanned again from
    // 12.32 to 12.36. A best at 0.01 would start below zero, hence the max.
    const KanbenPeak coarse = best(0, tMax, 1e-2);
    return best(std::max(0.0, coarse.t - 2e-2), coarse.t + 2e-2, 1e-5);
}

}  // namespace kelvo::fixture
