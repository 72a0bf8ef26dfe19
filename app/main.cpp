// Program entry: the data folder, the single-instance splash, then the main window of the first
// product mode for the rest of the run.
#include <QApplication>
#include <QDialog>
#include <QLocale>

#include "core/files/lastdir.h"
#include "core/model/model.h"
#include "core/startup/memorypolicy.h"
#include "gui/application.h"
#include "gui/errorboundary.h"
#include "gui/fonts.h"
#include "gui/instancelock.h"
#include "gui/programicon.h"
#include "app/network/mainwindow.h"
#include "gui/qtfilechooser.h"
#include "gui/qtprompt.h"
#include "app/network/recoveryoffer.h"
#include "app/network/startup.h"

namespace {

// The start routine opens the main window in the first product mode.

}  // namespace

int main(int argc, char* argv[])
{
    // freed heap is kept for the next table, before anything is built
    kelvo::KeepFreedMemory();
    kelvo::gui::Application app(argc, argv);
    app.setFont(kelvo::gui::UiFont(kelvo::gui::kGothicFace, kelvo::gui::kScreenFontPoints));
    // Qt's standard buttons and dialogs in Japanese, as every screen of the program is.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    kelvo::gui::InstallQtTranslations(app);
    // Every window carries the program's icon.
    kelvo::gui::ProgramIcon();

    kelvo::Model m;
    // Nothing is current until a project is opened or begun.
    m.CurStage = 0;
    m.CurPond = 0;
    m.StartRoute = kelvo::kStartFirstMode;
    // The data folder and its first-run copies come before anything reads a file from them.
    kelvo::gui::PrepareDataFolder(m);

    kelvo::gui::InstanceLock lock(QString::fromStdString(m.DataFolder));
    kelvo::gui::QtPrompt prompt;
    kelvo::gui::QtFileChooser files;
    // A dialog with no folder of its own opens among the user's data files.
    files.setHomeFolder(kelvo::DataFilesFolder(m.DataFolder));
    // From here on an error in a handler is reported and the open project kept, never the end.
    kelvo::gui::ErrorBoundary::install(&m, &prompt);
    {
        // Refuses a second instance (the program then ends), else shows itself for 3 s and sets
        // the first product mode.
        kelvo::gui::KelvoGamen splash(m, prompt, lock);
        if (splash.exec() != QDialog::Accepted) return 0;
    }
    // The title of the program's own message boxes, as the splash gave it.
    m.AppTitle = kelvo::gui::kAppTitle.toStdString();

    kelvo::gui::MainWindow window(m, prompt, files);
    prompt.setParent(&window);
    files.setParent(&window);
    window.show();
    window.activate();
    // The project an error interrupted last time, when the user wants it back.
    kelvo::gui::ErrorBoundary::guard("前回のデータの読み込み",
                                     [&] { kelvo::gui::OfferRecoveryCopy(m, prompt, window.commands()); });
    return app.exec();
}
