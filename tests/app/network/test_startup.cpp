// Program start: the data folder set-up from Qt's documents folder, the splash window and the
// product-mode choice window (their rules without widgets: test_startmode.cpp).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/files/atomicfile.h"
#include "core/files/productmode.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "core/version.h"
#include "gui/instancelock.h"
#include "gui/palette16.h"
#include "gui/qtprompt.h"
#include "app/network/startup.h"

namespace kelvo::gui {
namespace {

namespace fs = std::filesystem;

// Widgets need a QApplication, and a process may hold just one, so the widget tests share this
// one. An application that already exists is reused; otherwise the first call builds a static one
// that lives until the program exits.
QApplication& App()
{
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
    // QApplication takes argc by reference and keeps using argv, so both must live as long as the
    // application. Hence they are static like it.
    static int argc = 1;
    static char name[] = "kelvo_gui_tests";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

// Runs the event loop until `done` holds or `limitMs` passed; returns `done()`.
bool WaitFor(const std::function<bool()>& done, int limitMs = 2000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // The condition is asked once more after the loop, so one that comes true in the last pass
    // still counts and a timeout gives false. A test that expects false therefore spends its whole
    // limit here.
    return done();
}

// Delivers the event straight to the widget and returns once it is handled, without the window
// system. The point may lie outside the widget: a release at (-20, -20) still reaches the button
// that was pressed.
void SendMouse(QWidget* w, QEvent::Type type, QPointF local)
{
    // The buttons argument is the state after the event: the left button is down after a press,
    // and nothing is down after a release.
    QMouseEvent event(type, local, w->mapToGlobal(local), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

// --- Texts and tables ---------------------------------------------------------------------------

TEST(StartupTexts, VersionLineHasATwoDigitMinorVersion)
{
    struct Case {
        int major, minor, revision;
        std::string line;
    };
    // Only the minor number is padded, to at least two digits: 5 becomes 05 and 123 stays 123. The
    // revision is written as it is, so 0 gives [Rev.0].
    const Case cases[] = {
        {7, 0, 48, "Version 7.00 [Rev.48]"},
        {1, 5, 0, "Version 1.05 [Rev.0]"},
        {2, 12, 3, "Version 2.12 [Rev.3]"},
        {3, 123, 10, "Version 3.123 [Rev.10]"},  // longer than two digits: kept whole
    };
    for (const Case& c : cases) EXPECT_EQ(VersionLine(c.major, c.minor, c.revision), c.line);
}

TEST(StartupTexts, SecondInstanceNamesTheProgramInCapitals)
{
    // The name comes from the last part of the path, in capitals and ending in .EXE. A path
    // without an extension gains one, and Kelvo1.exe becomes KELVO1.EXE without a second .EXE.
    EXPECT_EQ(SecondInstanceMessage(QStringLiteral("/opt/kelvo/kelvo")),
              "プログラム 'KELVO.EXE' は既に起動しています！！！");
    EXPECT_EQ(SecondInstanceMessage(QStringLiteral("/x/Kelvo1.exe")), "プログラム 'KELVO1.EXE' は既に起動しています！！！");
}

TEST(StartupTexts, PaletteEntriesOfTheHighlights)
{
    EXPECT_EQ(Palette16(kPaletteLightGreen), QColor(0x00, 0xFF, 0x00));
    EXPECT_EQ(Palette16(kPaletteLightCyan), QColor(0x00, 0xFF, 0xFF));
    EXPECT_EQ(Palette16(kPaletteLightRed), QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(Palette16(kPaletteLightMagenta), QColor(0xFF, 0x00, 0xFF));
    EXPECT_EQ(Palette16(kPaletteWhite), QColor(0xC0, 0xC0, 0xC0));
    // The index 16 names no colour of its own and gives black.
    EXPECT_EQ(Palette16(16), QColor(Qt::black));
}

// --- Data folder --------------------------------------------------------------------------------

class StartupFolder : public ::testing::Test {
protected:
    // A fatal assertion in SetUp keeps the test body from running, so no test works with a folder
    // that could not be made.
    void SetUp() override { ASSERT_TRUE(tmp_.isValid()); }
    fs::path root() const { return fs::path(tmp_.path().toStdString()); }
    // gtest builds a new fixture object for each test, so each gets its own empty folder, which is
    // removed with the object.
    QTemporaryDir tmp_;
};

TEST_F(StartupFolder, PrepareDataFolderSetsTheModelsDataFolderAndCopiesTheTrees)
{
    fs::create_directories(root() / "docs");
    fs::create_directories(root() / "prog/DATA");
    std::ofstream(root() / "prog/DATA/見本.kel") << "sample";
    Model m;
    // Both source folders are passed in, so the test stays inside its temporary folder and does
    // not touch the user's documents.
    ASSERT_TRUE(PrepareDataFolder(m, QString::fromStdString((root() / "docs").string()),
                                  QString::fromStdString((root() / "prog").string())));
    EXPECT_EQ(m.DataFolder, (root() / "docs").string() + "/Lunetra/KELVO-1");
    EXPECT_EQ(ReadWholeFile(fs::path(m.DataFolder) / "DATA/見本.kel"), "sample");
    // None of these exist in the program folder made above, which holds only DATA. They must
    // therefore be created even when there is nothing to copy into them.
    for (const char* sub : {"KelvoPicture", "ExcelData", "SystemData", "Work", "SystemData/三重県降雨パターン"})
        EXPECT_TRUE(fs::is_directory(fs::path(m.DataFolder) / sub)) << sub;
}

TEST_F(StartupFolder, DocumentsFolderIsCreatedWhenMissing)
{
    // qgetenv gives an empty value both for an unset variable and for an empty one. The separate
    // flag lets the end of the test unset XDG_CONFIG_HOME again instead of leaving it empty.
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    const bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    qputenv("HOME", QByteArray::fromStdString((root() / "home").string()));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((root() / "config").string()));  // no user-dirs.dirs
    fs::create_directories(root() / "home");

    // The path must be asked for while the changed environment is in force. The old values return
    // before the checks, so later tests in this process do not see the temporary home.
    const QString documents = DocumentsPath();

    qputenv("HOME", oldHome);
    if (hadConfig)
        qputenv("XDG_CONFIG_HOME", oldConfig);
    else
        qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(documents.toStdString(), (root() / "home/Documents").string());
    // The test made only the home folder, so Documents can exist here only because DocumentsPath
    // created it.
    EXPECT_TRUE(fs::is_directory(root() / "home/Documents"));
}

// --- ModeChoice ---------------------------------------------------------------------------------

class ModeChoiceTest : public StartupFolder {
protected:
    // This override replaces the base version, so the base must be called for its check of the
    // temporary folder. The product-mode file then lies under that folder, not in real user data.
    void SetUp() override
    {
        StartupFolder::SetUp();
        m_.DataFolder = root().string();
    }
    void store(const std::string& bytes)
    {
        // An output stream creates a file but no folders, so SystemData must exist first. Binary
        // mode keeps the \r\n as given, and the temporary stream is closed at the end of its
        // statement, before anything reads the file.
        fs::create_directories(root() / "SystemData");
        std::ofstream(ProductModeFilePath(m_.DataFolder), std::ios::binary) << bytes;
    }
    Model m_;
};

// --- Ke1Ke2Menu ---------------------------------------------------------------------------------

TEST_F(ModeChoiceTest, MenuWindowHighlightsAndChoosesByMouse)
{
    App();
    store("1\r\n");
    // The mode in force is 2 while the file holds 1, so finding 1 after construction proves that
    // the stored value won.
    m_.ProductMode = kProductNetwork;
    Ke1Ke2Menu menu(m_);
    auto* command1 = menu.findChild<QPushButton*>(QStringLiteral("Command1"));
    auto* command2 = menu.findChild<QPushButton*>(QStringLiteral("Command2"));
    ASSERT_TRUE(command1 && command2);
    EXPECT_EQ(menu.objectName(), QStringLiteral("Ke1Ke2Menu"));
    EXPECT_EQ(menu.windowTitle().toStdString(), "設計メニューの選択");
    EXPECT_EQ(command1->text().toStdString(), "KELVO1(雨水流出抑制施設の総合設計)");
    EXPECT_EQ(command2->text().toStdString(), "KELVO2(横越流式調節池の設計)　　　");
    EXPECT_EQ(m_.ProductMode, 1);  // loading takes the stored mode at once

    menu.show();
    ASSERT_TRUE(WaitFor([&] { return menu.isVisible(); }));
    // At 15 twips to a pixel (96 dpi), 9720 / 15 = 648.
    EXPECT_EQ(menu.height(), 648);  // 9720 twips
    const QColor green(0x00, 0xFF, 0x00), window = menu.palette().color(QPalette::Window);
    // Buttons and modes are numbered crosswise: the first button stands for mode 2 and the second
    // for mode 1. The stored 1 therefore lights the second button.
    EXPECT_EQ(command2->palette().color(QPalette::Button), green);
    EXPECT_EQ(command1->palette().color(QPalette::Button), window);

    // Pressing the first button and releasing outside it: highlighted, nothing chosen.
    const QPointF inside(command1->width() / 2.0, command1->height() / 2.0);
    SendMouse(command1, QEvent::MouseButtonPress, inside);
    // A push button reports a click only when the release falls inside it. The press has already
    // moved the highlight, but mode, file and window must stay as they were.
    SendMouse(command1, QEvent::MouseButtonRelease, QPointF(-20, -20));
    EXPECT_EQ(command1->palette().color(QPalette::Button), green);
    EXPECT_EQ(command2->palette().color(QPalette::Button), window);
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(m_.ProductMode, 1);
    EXPECT_EQ(ReadWholeFile(ProductModeFilePath(m_.DataFolder)), "1\r\n");

    // A click on the second button chooses it and closes the window.
    m_.ProductMode = kProductNetwork;
    // The point was computed from the first button and is reused here, so it must also lie inside
    // the second. The mode was set back to 2 just before, so the 1 below can come only from this
    // click.
    SendMouse(command2, QEvent::MouseButtonPress, inside);
    SendMouse(command2, QEvent::MouseButtonRelease, inside);
    EXPECT_EQ(m_.ProductMode, 1);
    EXPECT_EQ(ReadWholeFile(ProductModeFilePath(m_.DataFolder)), "1\r\n");
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(menu.result(), QDialog::Accepted);
}

TEST_F(ModeChoiceTest, MenuWindowClickOnTheFirstButtonWritesTwo)
{
    App();
    Ke1Ke2Menu menu(m_);  // no file: the start's first mode
    auto* command1 = menu.findChild<QPushButton*>(QStringLiteral("Command1"));
    ASSERT_TRUE(command1);
    EXPECT_EQ(command1->palette().color(QPalette::Button), QColor(0x00, 0xFF, 0x00));
    menu.show();
    ASSERT_TRUE(WaitFor([&] { return menu.isVisible(); }));
    // click() runs press, release and the clicked signal before it returns, so file, mode and
    // result can be checked at once without the event loop.
    command1->click();
    EXPECT_EQ(ReadWholeFile(ProductModeFilePath(m_.DataFolder)), "2\r\n");
    EXPECT_EQ(m_.ProductMode, 2);
    EXPECT_EQ(menu.result(), QDialog::Accepted);
}

// --- KelvoGamen ---------------------------------------------------------------------------------

TEST_F(StartupFolder, SplashShowsTheVersionSetsTheFirstModeAndClosesItself)
{
    App();
    // The lock lives in the test's own folder, so a running copy of the program cannot make this
    // test fail.
    InstanceLock lock(tmp_.path());
    ScriptedPrompt prompt;
    Model m;
    m.ProductMode = kProductLateral;
    // The constructor already does the start's work: it takes the caller's lock and changes the
    // mode from 1 to 2. The checks below hold before the window is shown.
    KelvoGamen splash(m, prompt, lock, 0);
    EXPECT_FALSE(splash.refused());
    EXPECT_TRUE(lock.isLocked());
    EXPECT_EQ(splash.objectName(), QStringLiteral("KelvoGamen"));
    EXPECT_EQ(m.ProductMode, 2);
    auto* version = splash.findChild<QLabel*>(QStringLiteral("lblVersion"));
    ASSERT_TRUE(version);
    EXPECT_EQ(version->text().toStdString(), VersionLine(kVersionMajor, kVersionMinor, kVersionRevision));
    EXPECT_EQ(splash.versionText(), version->text());

    splash.show();
    // Even with a delay of 0 the splash closes from the event loop, not inside show(), so the loop
    // has to run for it to go.
    EXPECT_TRUE(WaitFor([&] { return !splash.isVisible(); }));
    EXPECT_EQ(splash.result(), QDialog::Accepted);
    EXPECT_TRUE(prompt.events.empty());
}

TEST_F(StartupFolder, SplashStaysForItsDelayAndIgnoresEscape)
{
    App();
    InstanceLock lock(tmp_.path());
    ScriptedPrompt prompt;
    Model m;
    // One minute is far longer than the test runs, so a splash that vanishes here was closed by
    // the key or by close(), not by its timer.
    KelvoGamen splash(m, prompt, lock, 60000);
    splash.show();
    ASSERT_TRUE(WaitFor([&] { return splash.isVisible(); }));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // A QDialog normally rejects itself on Escape, which would hide it. The splash has to swallow
    // the key, and likewise refuse close().
    QCoreApplication::sendEvent(&splash, &escape);
    splash.close();
    EXPECT_FALSE(WaitFor([&] { return !splash.isVisible(); }, 100));
}

// The splash's delay counts from the moment its window is on the screen: its show event comes
// before the window system has mapped the window, so the delay does not start there.
TEST_F(StartupFolder, SplashCountsItsDelayFromTheMomentItIsOnTheScreen)
{
    App();
    InstanceLock lock(tmp_.path());
    ScriptedPrompt prompt;
    Model m;
    KelvoGamen splash(m, prompt, lock, 60000);
    EXPECT_FALSE(splash.counting());
    QShowEvent shown;  // shown, not yet on the screen
    // Sending the event by hand runs the show handling without mapping a window, which separates
    // being shown from being on the screen.
    QCoreApplication::sendEvent(&splash, &shown);
    EXPECT_FALSE(splash.counting());
    splash.show();
    ASSERT_TRUE(splash.windowHandle());
    // Some platforms expose the window within show() itself, and then counting may already have
    // begun. Not counting can be demanded only while the window is unexposed.
    if (!splash.windowHandle()->isExposed()) {
        EXPECT_FALSE(splash.counting());
    }
    EXPECT_TRUE(WaitFor([&] { return splash.windowHandle()->isExposed(); }));
    EXPECT_TRUE(WaitFor([&] { return splash.counting(); }));
    EXPECT_TRUE(splash.isVisible());

    // a window that is never exposed does not keep the splash for ever: it goes after twice its delay
    KelvoGamen hidden(m, prompt, lock, 20);
    hidden.winId();  // the native window exists, never mapped
    // The hand-made show event starts the fallback: with a delay of 20 ms the splash goes after
    // about 40 ms. It was never visible, so the wait below looks at the result instead of
    // isVisible().
    QCoreApplication::sendEvent(&hidden, &shown);
    EXPECT_FALSE(hidden.counting());
    EXPECT_TRUE(WaitFor([&] { return hidden.result() == QDialog::Accepted; }));
}

// The splash never goes before its delay: its timers are precise (a coarse timer may fire 5 % of
// its interval early) and the delay is checked on the monotonic clock when the timer fires.
TEST_F(StartupFolder, SplashNeverGoesBeforeItsDelay)
{
    App();
    InstanceLock lock(tmp_.path());
    ScriptedPrompt prompt;
    Model m;
    // Five per cent of 400 ms is 20 ms, so a coarse timer could end the splash at about 380 ms and
    // fail the lower bound below.
    constexpr int kDelayMs = 400;
    KelvoGamen splash(m, prompt, lock, kDelayMs);
    const QList<QTimer*> timers = splash.findChildren<QTimer*>();
    // Without this check an empty list would let the loop below pass without testing a timer.
    ASSERT_FALSE(timers.isEmpty());
    for (const QTimer* t : timers) EXPECT_EQ(t->timerType(), Qt::PreciseTimer);
    QElapsedTimer sinceShow;  // started before the window can be on the screen
    sinceShow.start();
    splash.show();
    ASSERT_TRUE(WaitFor([&] { return !splash.isVisible(); }, 5000));
    const qint64 shownMs = sinceShow.elapsed();
    // The clock started before show(), so it reads at least the time on screen. Only a lower bound
    // is checked, because a busy machine may add to it.
    EXPECT_GE(shownMs, kDelayMs);
    RecordProperty("shown_ms", static_cast<int>(shownMs));  // how long it stayed, for the record
    EXPECT_EQ(splash.result(), QDialog::Accepted);
}

TEST_F(StartupFolder, SplashRefusesASecondInstance)
{
    App();
    InstanceLock running(tmp_.path());
    ASSERT_TRUE(running.tryLock());
    // Two lock objects on the same folder play the two processes. The first must stay alive and
    // locked while the second splash is built.
    InstanceLock second(tmp_.path());
    ScriptedPrompt prompt;
    Model m;
    m.ProductMode = kProductLateral;
    KelvoGamen splash(m, prompt, second, 0);

    EXPECT_TRUE(splash.refused());
    ASSERT_EQ(prompt.events.size(), 2u);
    EXPECT_EQ(prompt.events[0].kind, ScriptedPrompt::Kind::Beep);
    EXPECT_EQ(prompt.events[1].kind, ScriptedPrompt::Kind::Message);
    // The name is taken from the running test program, so renaming that executable changes the
    // expected text.
    EXPECT_EQ(prompt.events[1].text, "プログラム 'KELVO_GUI_TESTS.EXE' は既に起動しています！！！");
    EXPECT_EQ(m.ProductMode, 1);  // nothing else happened
    EXPECT_FALSE(splash.isVisible());
    EXPECT_TRUE(running.isLocked());
}

TEST(QtTexts, StandardButtonsAndTheFileDialogReadJapanese)
{
    QApplication& app = App();
    // The translator must be installed before the boxes are built, because they take their button
    // texts when they are created. The caller gets a null pointer when the catalogue cannot be
    // loaded, and otherwise deletes the translator itself.
    QTranslator* japanese = InstallQtTranslations(app);
    ASSERT_NE(japanese, nullptr) << "qtbase_ja.qm (package qt6-translations-l10n) is missing";
    const auto question = QtPrompt::QuestionBox("保存しますか", {});
    EXPECT_EQ(question->windowTitle(), QStringLiteral("ﾒｯｾｰｼﾞ"));
    // Only a part of the text is compared, since a button's text can also carry a shortcut such as
    // (&Y).
    EXPECT_TRUE(question->button(QMessageBox::Yes)->text().contains(QStringLiteral("はい")));
    EXPECT_TRUE(question->button(QMessageBox::No)->text().contains(QStringLiteral("いいえ")));
    QMessageBox cancel(QMessageBox::NoIcon, QStringLiteral("t"), QStringLiteral("x"), QMessageBox::Cancel);
    EXPECT_TRUE(cancel.button(QMessageBox::Cancel)->text().contains(QStringLiteral("キャンセル")));
    // the save question that can be cancelled reads はい, いいえ and キャンセル
    const auto save = QtPrompt::CancellableQuestionBox("全データが保存されていません。保存しますか", {});
    EXPECT_TRUE(save->button(QMessageBox::Yes)->text().contains(QStringLiteral("はい")));
    EXPECT_TRUE(save->button(QMessageBox::No)->text().contains(QStringLiteral("いいえ")));
    EXPECT_TRUE(save->button(QMessageBox::Cancel)->text().contains(QStringLiteral("キャンセル")));
    // Pictures are written only when this variable names a folder; an ordinary run skips the
    // block. Events are processed before the grab so that the box is laid out as shown.
    if (const char* dir = std::getenv("KELVO_SCREEN_SHOTS")) {
        save->show();
        QApplication::processEvents();
        save->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/save-question.png"));
        save->hide();
    }
    QFileDialog dialog(nullptr, QStringLiteral("開く"));
    // A native dialog is drawn by the platform and has none of Qt's own labels, so findChild would
    // return null for them.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
        auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        // Three Latin letters in a row are taken as a sign of untranslated text. A single shortcut
        // letter, as in (&N), does not trip the pattern.
        EXPECT_FALSE(label->text().contains(QRegularExpression(QStringLiteral("[A-Za-z]{3}")))) << name;
    }
    // The application object is shared, so the translator is taken out again; otherwise tests that
    // run later would see Japanese button texts.
    QCoreApplication::removeTranslator(japanese);
    delete japanese;
}

}  // namespace
}  // namespace kelvo::gui
