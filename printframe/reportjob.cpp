// The hand-over of a preview's job (see reportjob.h).
#include "printframe/reportjob.h"

#include <algorithm>
#include <array>

namespace kelvo::gui {

namespace {

// The print steps of the tools that hand a design screen's job back when the preview is cancelled.
constexpr std::array<int16_t, 6> kToolReturnContexts = {kReturnFromTocTool,      kReturnFromInletTool,
                                                        kReturnFromSedimentTool, kReturnFromInfilTool,
                                                        kReturnFromSynthTool,    kReturnFromConvTool};

}  // namespace

void TakeReportJob(Model& m, const ReportJob& job)
{
    if (job.keepsCaller) {
        m.PrintJobKindSaved = m.PrintJobKind;
        m.PrintJobSubKindSaved = m.PrintJobSubKind;
    }
    m.PrintJobKind = job.kind;
    m.PrintJobSubKind = job.subKind;
}

void GiveBackCallerJob(Model& m)
{
    const bool toolReturn = std::find(kToolReturnContexts.begin(), kToolReturnContexts.end(), m.ReturnContext) !=
                            kToolReturnContexts.end();
    if (m.PrintJobKind != kPrintJobMainReport && toolReturn) {
        m.PrintJobKind = m.PrintJobKindSaved;
        m.PrintJobSubKind = m.PrintJobSubKindSaved;
    }
}

}  // namespace kelvo::gui
