// What a tool's screen is given to print: the installed printers its print panel lists, and the
// report preview it opens over itself.
#pragma once

#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "printframe/reportjob.h"

namespace kelvo::gui {

class ScreenWidget;

// The installed printers' device names, in the system's order, for a tool's print panel.
std::vector<std::string> InstalledPrinters();
// The system's default printer ("" when there is none).
std::string DefaultPrinter();

// The report preview a tool's screen opens over itself (`self`): modal, for the job it is given,
// which the model takes first. The model, prompt and chooser must outlive the preview.
ReportPreview PreviewOver(const ScreenWidget& self, Model& m, Prompt& prompt, FileChooser& files);

}  // namespace kelvo::gui
