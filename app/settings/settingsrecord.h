// What every settings screen does at its OK: store the whole settings record "Option.$dt" and tell
// the main window, through OptionsChanged and OptionsDirty, whether the open project's results
// must be recalculated. No widgets here.
#pragma once

#include "core/model/model.h"
#include "core/seams/prompt.h"

namespace kelvo::gui {

// Writes the whole record (all 36 fields from the model). When the file cannot be written, shows
// kOptionFileNotWritten and returns false: the screen then stays open and nothing counts as stored.
bool StoreSettingsRecord(const Model& m, Prompt& prompt);

// After a stored OK: with no compared setting changed OptionsChanged becomes 0; with a change it
// becomes 1 when a pond is current (CurStage > 0 and CurPond > 0) and keeps its value otherwise.
// OptionsDirty then takes OptionsChanged's value.
void ReportSettingsChange(Model& m, bool changed);

}  // namespace kelvo::gui
