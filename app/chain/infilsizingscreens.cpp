// The registration of the infiltration-facility sizing tool's screen (see infilsizingscreens.h).
#include "app/chain/infilsizingscreens.h"

#include <QProgressBar>

#include "gui/registerscreen.h"
#include "printframe/kprinterform.h"
#include "report/pages/reportpages.h"
#include "tools/infilsizing/usuisinkanbenform.h"
#include "tools/menu/zsonotakeisan.h"

namespace kelvo::gui {

void RegisterInfilSizingScreens(ScreenRegistry& screens, Model& m, Prompt& prompt, FileChooser& files)
{
    RegisterScreen<UsuiSinKanbenForm>(
        screens, kInfilSizingToolScreen, prompt, [&m, &prompt, &files](const ScreenWidget& self) {
            return UsuiSinKanben(m, prompt, files, [&m, &prompt, &files, self] {
                ShowPreviewWindow(self.get(), m, report::ReportPages(), prompt, files);
            });
        });
}

}  // namespace kelvo::gui
