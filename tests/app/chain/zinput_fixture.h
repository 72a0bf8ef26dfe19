// The pond chain's start screen's tests' model: the controller's and the window's.
#pragma once

#include "core/files/optionfile.h"
#include "core/model/model.h"
#include "core/model/modelalloc.h"

namespace kelvo::gui::zinputtest {

// A one-stage model (its pond of the last stage) in the pond chain, standards never chosen.
inline void PondChain(Model& m, float stages = 1)
{
    m.StageCount = stages;
    m.MaxPondsPerStage = 1;
    ModelAlloc(m);
    OptionSetZero(m);
    m.CurStage = 1;
    m.CurPond = 1;
    m.PrintJobKind = kPrintJobMainReport;
    m.JobKind = kJobPondChain;
    m.RoutingOption = kRoutingDirect;
    m.PeakCutStdDefault = 2;
    m.GuidelineInfiltrationDefault = 2;
}

}  // namespace kelvo::gui::zinputtest
