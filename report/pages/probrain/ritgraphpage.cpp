// The intensity-duration graph page of the probability-rainfall report (see ritgraphpage.h).
#include "report/pages/probrain/ritgraphpage.h"

#include <memory>

#include "core/calc/ritfit.h"
#include "core/model/model.h"
#include "report/figures/ritintensitygraph.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {

void PrintIntensityGraph(PagePrinter& pp)
{
    Model& m = pp.model();
    // Large: kept off the stack.
    const auto r = std::make_unique<RitResults>();
    RitFit(static_cast<const RitTool&>(m), m.CoefBRoundFactor, *r);
    PrintIntensityGraph(pp, *r);
}

}  // namespace kelvo::report
