// The main window's own writes of the model (see mainwindowrules.h).
#include "app/network/mainwindowrules.h"

#include "app/chain/pondchains.h"

namespace kelvo::gui {

int16_t WindowStateCode(bool minimized, bool maximized)
{
    if (minimized) return kWindowMinimized;
    if (maximized) return kWindowMaximized;
    return kWindowNormal;
}

void KeepWindowState(Model& m, bool minimized, bool maximized)
{
    m.MainWindowState = WindowStateCode(minimized, maximized);
}

void OpenLateralPond(Model& m)
{
    m.CurStage = 1;
    m.CurPond = 1;
    m.PrintJobKind = kPrintJobLateralPond;
    m.PrintJobSubKind = kPrintJobLateralPondSub;
    if (!m.DataFileName.empty()) m.DataFileName = m.PondFilePath.get(1, 1);
}

bool TakeKeepFramesOnLoad(Model& m)
{
    const bool keep = m.KeepFramesOnLoad == kFlagOn;
    m.KeepFramesOnLoad = 0;
    return keep;
}

}  // namespace kelvo::gui
