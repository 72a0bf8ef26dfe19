// What the registrations of the tools' screens share: the installed printers a print panel lists,
// the report preview a tool's screen opens over itself, and RegisterToolScreens, which registers
// the screens of every tool (one Register<Tool>Screens of each tool's own file).
#pragma once

#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "gui/navigator.h"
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

// Registers every tool's screens in `screens`. Every argument must outlive the registry.
void RegisterToolScreens(ScreenRegistry& screens, Model& m, Prompt& prompt, FileChooser& files);

}  // namespace kelvo::gui
