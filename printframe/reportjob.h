// The report a preview prints, as the screen that opens the preview hands it over, and the one
// place that puts it into the model and gives the calling screen's job back.
//
// A tool's screen names the report it prints (the print job kind and its sub kind); the preview
// puts it into PrintJobKind and PrintJobSubKind before it draws. A tool opened from a design screen
// prints over that screen's job: the job in force is kept in PrintJobKindSaved and
// PrintJobSubKindSaved first, and the preview's "中止" puts it back (GiveBackCallerJob).
#pragma once

#include <cstdint>
#include <functional>

#include "core/model/model.h"

namespace kelvo::gui {

struct ReportJob {
    int16_t kind = 0;         // PrintJobKind of the report
    int16_t subKind = 0;      // its PrintJobSubKind
    bool keepsCaller = false; // a design screen's tool: the job in force is kept for "中止"
    bool operator==(const ReportJob&) const = default;
};

// The report preview a screen opens: shows the report of `job` and returns when the window closed.
using ReportPreview = std::function<void(const ReportJob& job)>;

// Puts `job` into the model for the preview to draw; with keepsCaller the job in force goes to
// PrintJobKindSaved and PrintJobSubKindSaved first.
void TakeReportJob(Model& m, const ReportJob& job);

// The preview's "中止": when the job is not the main report and the tool was opened from a design
// screen (ReturnContext 3, 4, 5, 7, 61 or 62), PrintJobKind and PrintJobSubKind get the kept job
// back.
void GiveBackCallerJob(Model& m);

}  // namespace kelvo::gui
