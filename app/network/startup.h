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
#include <QString>
#include <cstdint>
#include <string>

#include "core/model/model.h"
#include "core/seams/prompt.h"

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
inline constexpr double kScreenFontPoints = 10;   // point size of the screens' font ("ＭＳ ゴシック")
inline constexpr int kModeChoiceHeightTwips = 9720;  // height of the mode-choice window

// --- The data folder ---------------------------------------------------------------------------

// The user's documents folder as Qt reports it; created when it does not exist yet.
QString DocumentsPath();

// The folder that holds the running program (and its DATA, KelvoPicture and SystemData trees).
QString ProgramFolder();

// The old start routine's set-up: sets m.DataFolder to documents/Lunetra/KELVO-1 (without a
// trailing separator), creating the folders, and runs MakeUserFolders with the program folder.
// Shows nothing; returns false when some folder or copy failed, and the program starts all the
// same (files that are missing later are reported where they are used).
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

// The splash's Load without widgets. `locked`: whether this run took the single-instance lock.
// Without it: a beep, `refusal` through `prompt`, nothing else changed, false. With it: the
// program starts in the first product mode (ProductMode 2), true.
bool SplashLoad(Model& m, Prompt& prompt, bool locked, const std::string& refusal);

// KelvoGamen: the first window of a run. On construction (its Load) it takes the single-instance
// lock and runs SplashLoad; when another instance holds the lock, refused() is true: exec() then
// returns Rejected at once without showing anything, and the caller ends the program. Otherwise
// it shows the version line over its picture and centres itself. When shown (its Activate) it waits `delayMs` and closes itself with Accepted; the caller
// then shows the main window. The user cannot close it earlier.
class KelvoGamen : public QDialog {
    Q_OBJECT
public:
    KelvoGamen(Model& m, Prompt& prompt, InstanceLock& lock, int delayMs = kSplashDelayMs,
               QWidget* parent = nullptr);

    // True when another instance was running.
    bool refused() const { return refused_; }
    // The version line shown ("Version 1.00 [Rev.0]").
    QString versionText() const;

    int exec() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void finish();

    bool refused_ = false;
    bool activated_ = false;
    QLabel* picture_ = nullptr;
    QLabel* version_ = nullptr;
    QTimer* timer_ = nullptr;
};

// --- The product-mode choice -------------------------------------------------------------------

// ModeChoice: the rules of the mode-choice window, without widgets. Buttons: 1 = first product
// mode (ProductMode 2), 2 = second product mode (ProductMode 1).
class ModeChoice {
public:
    explicit ModeChoice(Model& m) : m_(m) {}

    // Load: reads the stored mode into ProductMode when the file exists (a missing file keeps the
    // mode in force); a mode other than 1 then counts as the first product mode (ProductMode 2), so
    // the second mode is reached only by choosing it. Returns the button highlighted: 2 for
    // ProductMode 1, else 1.
    int load();
    // The button highlighted now (1 or 2).
    int highlighted() const { return highlighted_; }
    // A mouse press on a button highlights it, whether or not it is then clicked.
    void press(int button);
    // A click on a button: ProductMode = 2 for button 1, 1 for button 2, written to the
    // product-mode file. A file that cannot be written is not reported: the choice holds for this
    // run and the window's next preselection comes from the old file. Returns whether it was written.
    bool choose(int button);

    static int16_t ModeOfButton(int button);
    static int ButtonOfMode(int16_t mode);

private:
    Model& m_;
    int highlighted_ = 1;
};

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
