// The mark of entered data that no file holds yet: set by every store of an input screen (and, as
// ToolWorkUnsaved, of a stand-alone tool's screen), cleared
// by a save that writes it and by opening, closing or starting a project; the main window's
// unsaved-data guard asks before it is lost. DataChanged, which the screens' own rules use and
// the main window's refresh clears, is a different flag.
#pragma once

#include "core/model/model.h"

namespace kelvo {

// An input screen stored a changed value.
inline void MarkEntryUnsaved(RunValues& v) { v.EntryUnsaved = kFlagOn; }

// A stand-alone tool's screen stored a changed input: only the whole project's file holds it.
inline void MarkToolWorkUnsaved(RunValues& v) { v.ToolWorkUnsaved = kFlagOn; }

// Marks the project as changed in what only the project file keeps (the pitch, the
// automatic-calculation choices): ProjectChanged = 1, so that the unsaved-data guard asks before
// the project is closed, and ProjectSaved = 0 (the saved file no longer holds what is shown).
inline void MarkProjectUnsaved(Model& m)
{
    m.ProjectChanged = kFlagOn;
    m.ProjectSaved = 0;
}

// Whether a pond's own file holds everything the project holds: the network is that one pond
// (one stage of one pond), so the unsaved-data guard saves it alone.
inline bool PondFileHoldsProject(const Model& m) { return m.stageBound() == 1 && m.MaxPondsPerStage == 1; }

// A file was written: the whole project clears the mark; a pond's own file (`wholeProject`
// false) only when it holds the whole project (PondFileHoldsProject). Otherwise the project file
// still lacks what was entered (and the other ponds' entries are not in the pond's file), so the
// guard still asks. The tools' inputs only the whole project's file holds.
inline void EntrySaved(Model& m, bool wholeProject)
{
    if (wholeProject || PondFileHoldsProject(m)) m.EntryUnsaved = 0;
    if (wholeProject) m.ToolWorkUnsaved = 0;
}

}  // namespace kelvo
