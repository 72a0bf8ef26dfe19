// The offer of the recovery copy at start: when an error interrupted the last run, the error
// boundary kept the open project in the data folder's Work folder (core/files/recovery.h); once the
// main window is up, the user may open it as the project.
#pragma once

#include <string>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "app/network/projectcommands.h"

namespace kelvo::gui {

// The question (Yes/No, default No, title "ﾒｯｾｰｼﾞ").
inline const std::string kRecoveryQuestion =
    "前回、エラーが発生したときに入力中のデータが保存されています。\r\nこのデータを開きますか";

// When a recovery copy exists in m.DataFolder, asks kRecoveryQuestion. Yes opens it as the project
// through the main window's Open (ProjectCommands::OpenPath: read into a copy of the model, the
// layout confirmed, calculated and shown). The opened project has no file of its own: ProjectFilePath
// and DataFileName are empty and ProjectChanged is 1, so the next save asks for a name and closing
// asks to save; the last-folder files stay as they were before the copy was read. Either way the
// copy is then discarded (also when the read refused it). Without a copy nothing is asked.
// Returns true when the copy was opened.
bool OfferRecoveryCopy(Model& m, Prompt& prompt, ProjectCommands& commands);

}  // namespace kelvo::gui
