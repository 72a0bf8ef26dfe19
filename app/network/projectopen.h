// The model's side of the main window's "開く": the project read into a model prepared as the open
// prepares it, its network laid out and confirmed as the window's layout step confirms it, the
// final pond made current and chosen for the report, and the ponds readied for the calculation.
// The main window's open calls these steps between its window's own; every check over saved
// projects opens them through the same steps, so that it sees the network the user gets.
#pragma once

#include <string>

#include "core/files/projectread.h"
#include "core/model/model.h"

namespace kelvo {
class Prompt;
}

namespace kelvo::gui {

// `fresh`, a copy of the window's model that a project is to be read into, keeps nothing of the
// project it held: every per-pond table is cleared for its dimensions (those the read does not size
// as well), so are the per-pond values kept beside them (files, names, link times, classes, marks,
// the result frame's kept captions), and no pond hands its rainfall on. The run-wide settings stay.
void ForgetClosedProject(Model& fresh);

// Prepares `fresh` (a copy of the window's model) as the open prepares the model it reads into, with
// nothing of the project before (ForgetClosedProject), and reads the project at `path` into it
// (`path` becomes the path read). On any other outcome than Read, `fresh` is to be dropped.
ReadOutcome ReadProjectForOpening(Model& fresh, std::string& path, Prompt& prompt);

// After the read: the final stage's first pond current and selected, the layout confirmed (the
// slots' tables and each pond's combined use, as 池確定 confirms them) when the read went well,
// and the report's pond selection the final stage's first pond alone.
void SettleOpenedProject(Model& m);

// Before the calculation the open starts: every pond's automatic calculation back to none.
void ReadyOpenedPondsForCalculation(Model& m);

// The three steps above in a row, for a model opened without the window (the checks over saved
// projects): `m` prepared, the project at `path` read into it (`path` becomes the path read, the
// model's project file), settled and readied for the calculation. A project of the versions that
// list their ponds' own files has those read by the window's open alone. Returns the read's outcome.
ReadOutcome OpenProjectModel(Model& m, std::string& path, Prompt& prompt);

// The automatic-calculation choice of pond (st, p) back to "なし(解除)".
void AutoChoiceNone(Model& m, int st, int p);

}  // namespace kelvo::gui
