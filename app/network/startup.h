// Program start: the data folder's place and set-up, the splash window KelvoGamen, and the
// product-mode choice window Ke1Ke2Menu with its controller ModeChoice.
//
// The start sequence the application runs (the old start routine):
//   Model m;
//   PrepareDataFolder(m);                         // DataFolder, sub-folders, first-run copies
//   InstanceLock lock(QString::fromStdString(m.DataFolder));   // held for the whole run
//   QtPrompt prompt;
//   KelvoGamen splash(m, prompt, lock);           // refuses a second instance, ProductMode = 2
//   if (splash.exec() != QDialog::Accepted) return 0;   // refused: the program ends
//   ... show the main window, not modal ...
//   ... once it is up, OfferRecoveryCopy (app/network/recoveryoffer.h): the project an error interrupted ...
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QString>
#include <cstdint>
#include <string>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "app/network/startmode.h"

class QCoreApplication;
class QLabel;
class QPushButton;
class QTimer;
class QTranslator;

namespace kelvo::gui {

class InstanceLock;

// --- Texts -------------------------------------------------------------------------------------

// The program title the splash sets when it is shown (used as a title elsewhere).
inline const QString kAppTitle = QStringLiteral("ＫＥＬＶＯ-１ For Windows");
// Refusal of a second running instance: head + program name in capitals + tail.
inline const std::string kSecondInstanceHead = "プログラム '";
inline const std::string kSecondInstanceTail = ".EXE' は既に起動しています！！！";
// The mode-choice window.
inline const QString kModeChoiceCaption = QStringLiteral("設計メニューの選択");
inline const QString kModeChoiceNetworkButton = QStringLiteral("KELVO1(雨水流出抑制施設の総合設計)");
inline const QString kModeChoiceLateralButton = QStringLiteral("KELVO2(横越流式調節池の設計)　　　");

// --- Constants ---------------------------------------------------------------------------------

inline constexpr int kSplashDelayMs = 3000;       // how long the splash stays (ms)
inline constexpr int kModeChoiceHeightTwips = 9720;  // height of the mode-choice window

// --- The data folder ---------------------------------------------------------------------------

// The user's documents folder as Qt reports it; created when it does not exist yet.
QString DocumentsPath();

// The folder that holds the running program (and its DATA, KelvoPicture and SystemData trees).
QString ProgramFolder();

// The old start routine's set-up: sets m.DataFolder to documents/Lunetra/KELVO-1 (without a
// trailing separator), creating the folders, and runs MakeUserFolders with the program folder.
// Shows nothing; returns false when some folder or copy failed, and the program starts all the
// same (files that are missing later are reported where they are used). PrepareDataFolderIn
// (startmode.h) with the folders as Qt reports them.
bool PrepareDataFolder(Model& m);
bool PrepareDataFolder(Model& m, const QString& documentsPath, const QString& programFolder);

// The refusal of a second instance for the program file `programFileName` (path or name): its
// name without the extension, in capitals, between the head and the tail above.
std::string SecondInstanceMessage(const QString& programFileName);

// --- Qt's own texts ----------------------------------------------------------------------------

// Installs Qt's own Japanese translations (qtbase_ja.qm from Qt's translations folder) on `app`,
// so that standard buttons read はい/いいえ/キャンセル and the file dialogs are Japanese. Returns
// the translator installed (it belongs to `app`), or nullptr, installing nothing, when the file is
// missing (package qt6-translations-l10n): Qt's texts then stay English.
QTranslator* InstallQtTranslations(QCoreApplication& app);

// --- The splash window -------------------------------------------------------------------------

// KelvoGamen: the first window of a run. On construction (its Load) it takes the single-instance
// lock and runs SplashLoad; when another instance holds the lock, refused() is true: exec() then
// returns Rejected at once without showing anything, and the caller ends the program. Otherwise
// it shows the version line over its picture and centres itself. Once its window is on the screen
// (exposed, which comes after its Activate) it waits `delayMs` and closes itself with Accepted; the
// caller then shows the main window. The user cannot close it earlier.
class KelvoGamen : public QDialog {
    Q_OBJECT
public:
    KelvoGamen(Model& m, Prompt& prompt, InstanceLock& lock, int delayMs = kSplashDelayMs,
               QWidget* parent = nullptr);

    // True when another instance was running.
    bool refused() const { return refused_; }
    // The version line shown ("Version 1.00 [Rev.0]").
    QString versionText() const;
    // Whether the delay is running: it starts when the window is on the screen (exposed), not
    // when it is shown, which comes before the window system maps it.
    bool counting() const;

    int exec() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    // Starts the delay when the window is exposed.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startDelay();
    void delayTimedOut();
    void finish();

    bool refused_ = false;
    bool activated_ = false;
    int delayMs_ = 0;
    QElapsedTimer exposed_;  // monotonic: since the window came on the screen
    bool watching_ = false;  // waiting for the window to be exposed
    QLabel* picture_ = nullptr;
    QLabel* version_ = nullptr;
    QTimer* timer_ = nullptr;
    QTimer* fallback_ = nullptr;  // closes the splash should the window never be exposed
};

// --- The product-mode choice -------------------------------------------------------------------

// Ke1Ke2Menu: the modal choice between the two product modes. A click on a button chooses and
// closes the window with Accepted (the caller then brings the main window to the front, which
// lays itself out for the new ProductMode); the close box closes it with Rejected after writing
// nothing. The old window's hidden edit menu ("編集") has no counterpart: a dialog here has no menu
// bar, and the menu was never shown.
class Ke1Ke2Menu : public QDialog {
    Q_OBJECT
public:
    explicit Ke1Ke2Menu(Model& m, QWidget* parent = nullptr);

    const ModeChoice& choice() const { return choice_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showHighlight();
    void choose(int button);

    ModeChoice choice_;
    QPushButton* buttons_[2] = {nullptr, nullptr};
};

}  // namespace kelvo::gui
