// The routes several chains share (see chainroutes.h).
#include "chains/chainroutes.h"

#include "chains/pondchains.h"

namespace kelvo::gui {

Route PondChainMenuRoute(const Model& m)
{
    // Both tests are needed: LateralPondChain carries kJobPondChain too but starts at the file
    // dialog, so the job kind alone would send the second mode's pond to a menu it never came
    // through.
    if (m.ProductMode != kProductLateral && m.JobKind == kJobPondChain) return Route::to(kPondMenuScreen);
    return Route::menu();
}

Route ToolChainNext(const Model& m)
{
    // An empty name means no tool chain matches PrintJobKind.
    const std::string screen = ToolChainScreen(m, m.PrintJobKind);
    return screen.empty() ? Route::done() : Route::next(screen);
}

std::string ToolChainScreen(const Model& m, int16_t kind)
{
    switch (kind) {
    case kPrintJobKanben: return m.KanbenStd == kKanbenStdShizuoka ? kKanbenShizuokaScreen : kKanbenKindScreen;
    case kPrintJobTaisa: return kTaisaKindScreen;
    case kPrintJobSinto: return kSintoKindScreen;
    default: return {};
    }
}

}  // namespace kelvo::gui
