// The main window assembled: its first start, a layout drawn and confirmed, a project opened,
// calculated, saved, closed and reopened through the menus, and its close rule. Offscreen, with
// scripted answers and dialogs injected through the window's constructor.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMouseEvent>
#include <QTimer>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/files/projectwrite.h"
#include "core/files/resultfile.h"
#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "core/format/formatr.h"
#include "core/vb/vbformat.h"
#include "app/network/mainmenus.h"
#include "app/network/mainwindow.h"
#include "chains/pondchains.h"
#include "app/network/projectcommands.h"
#include "app/network/startup.h"
#include "gui/twips.h"
#include "tests/app/network/mainwindow_fixture.h"
#include "tests/calc/network_fixture.h"

// Qt's own entry for a key press that may be a shortcut (the one its test library uses).
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace kelvo::gui {
namespace {

namespace fs = std::filesystem;

void Press(QWidget* w, Qt::Key key, const QString& text = {})
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &up);
}

// A window on a data folder of its own, as the program starts it: nothing current, shown, then
// activated once.
using windowtest::OpenProject;
using windowtest::Window;
using windowtest::WriteProject;

// What must come back identical when a saved project is opened again.
struct Snapshot {
    float stageCount = 0;
    std::vector<int> ponds, used;
    std::vector<std::string> names, files;
    std::vector<double> levels, areas, qc, peaks;

    static Snapshot Of(const Model& m)
    {
        Snapshot s;
        s.stageCount = m.StageCount;
        for (int st = 1; st <= m.stageBound(); ++st) {
            s.ponds.push_back(m.PondsPerStage(st));
            for (int k = 1; k <= kMaxPondsPerStage; ++k) s.used.push_back(m.SlotUsed(st, k));
            for (int p = 1; p <= m.PondsPerStage(st); ++p) {
                s.names.push_back(m.PondName(st, p));
                s.files.push_back(m.PondFilePath(st, p));
                s.qc.push_back(m.AllowableQc(st, p));
                s.peaks.push_back(m.CaseQoMax(st, p, 1));
                for (int r = 1; r <= m.HvEntRowCount(st, p); ++r) {
                    s.levels.push_back(m.HvEntH(st, p, r));
                    s.areas.push_back(m.HvEntA(st, p, r));
                }
            }
        }
        return s;
    }
    bool operator==(const Snapshot&) const = default;
};

// ---- the window ---------------------------------------------------------------------------------

TEST(MainWindow, FirstStartSetsUpTheDataFolderAndShowsOnlyTheMenus)
{
    QTemporaryDir documents, program;
    const QString programPath = program.path();
    QDir(programPath).mkpath(QStringLiteral("DATA"));
    std::ofstream((programPath + QStringLiteral("/DATA/sample.kel")).toStdString()) << "x";
    QDir(programPath).mkpath(QStringLiteral("SystemData"));

    Model start;
    ASSERT_TRUE(PrepareDataFolder(start, documents.path(), programPath));
    const fs::path folder = start.DataFolder;
    EXPECT_EQ(folder, fs::path(documents.path().toStdString()) / "Lunetra" / "KELVO-1");
    for (const char* sub : {"KelvoPicture", "ExcelData", "SystemData", "Work", "DATA"})
        EXPECT_TRUE(fs::is_directory(folder / sub)) << sub;
    EXPECT_TRUE(fs::exists(folder / "DATA" / "sample.kel"));

    std::ofstream(folder / "Work" / "graph.bmp") << "x";  // a bitmap a graph export left behind
    Window win(start.DataFolder);
    EXPECT_FALSE(fs::exists(folder / "Work" / "graph.bmp"));
    EXPECT_EQ(win.w->objectName(), QStringLiteral("Modelmenu"));
    EXPECT_EQ(win.w->windowTitle(), QStringLiteral("雨水流出抑制計算及び総合評価メニュー"));
    // Until 新規作成 or 開く the window shows its menus only.
    for (const char* hidden : {"Frame16", "Frame18", "Printer2", "Frame2", "Frame5", "Command6", "Command5"})
        EXPECT_FALSE(win.shown(hidden)) << hidden;
    EXPECT_EQ(win.m.NetworkPhase, 1);
    EXPECT_EQ(win.m.PondClickMode, 1);  // a pond click of the confirmed layout opens its menu
    EXPECT_EQ(win.m.DeltaT, 10.0f);
    EXPECT_EQ(win.find<QLineEdit>("Text2")->text(), QStringLiteral(" 10.0"));
    EXPECT_TRUE(win.prompt.events.empty());
    EXPECT_EQ(win.text("Label26"), QStringLiteral("池確定後､入力池をｸﾘｯｸ"));
    EXPECT_EQ(win.w->font().pointSizeF(), 15.0);  // the window's own font; its controls keep theirs
    EXPECT_NE(win.find("Label12")->font().pointSizeF(), 15.0);
    // the second product mode can be reached
    auto* modeSwitch = win.w->findChild<QAction*>(QStringLiteral("mnuKeisanKe1Ke2"));
    ASSERT_NE(modeSwitch, nullptr);
    EXPECT_TRUE(modeSwitch->isVisible());
    EXPECT_TRUE(modeSwitch->isEnabled());
}

TEST(MainWindow, ThreeStagesAreLaidOutConfirmedAndDrawn)
{
    Window win;
    win.menu("mnuFileNew");
    ASSERT_TRUE(win.shown("Frame16"));
    auto* stages = win.find<QComboBox>("Combo2");
    ASSERT_TRUE(stages->isVisibleTo(win.w.get()));
    emit stages->activated(stages->findText(QStringLiteral(" 3")));
    EXPECT_EQ(win.m.StageCount, 3.0f);
    // The editing view: every slot of the two upper rows, the final pond below them.
    for (const char* slot : {"Label1_0", "Label1_9", "Label2_3", "Label3_4"}) EXPECT_TRUE(win.shown(slot)) << slot;
    EXPECT_FALSE(win.shown("Label4_4"));

    win.find<QPushButton>("Command27")->click();  // 池確定

    EXPECT_EQ(win.m.NetworkPhase, 2);
    struct Pond {
        const char* label;
        QString caption;
    };
    for (const Pond& p : {Pond{"Label1_4", QStringLiteral("5")}, Pond{"Label2_4", QStringLiteral("5")},
                          Pond{"Label3_4", QStringLiteral("最終池")}}) {
        EXPECT_TRUE(win.shown(p.label)) << p.label;
        EXPECT_EQ(win.text(p.label), p.caption) << p.label;
    }
    for (const char* empty : {"Label1_3", "Label1_5", "Label2_0"}) EXPECT_FALSE(win.shown(empty)) << empty;
    EXPECT_FALSE(win.shown("Combo2"));
    EXPECT_FALSE(win.shown("Command27"));
    EXPECT_EQ(win.find<QPushButton>("Command1")->text(), QStringLiteral("池の選択ﾃﾞｰﾀ入力"));
    // The result choice and the preview appear; printing waits for the report pages.
    EXPECT_TRUE(win.shown("Frame18"));
    EXPECT_TRUE(win.shown("Printer2"));
    EXPECT_FALSE(win.find("Ok")->isEnabled());
    EXPECT_EQ(win.m.PondsPerStage(1), 1);
    EXPECT_EQ(win.m.PondSlot(3, 1), 5);
    EXPECT_EQ(win.m.ProjectSaved, 0);
}

TEST(MainWindow, NewStartsFromTheStartUpStageCountAndPitchAndOffersEveryCount)
{
    Window win;
    ASSERT_EQ(win.m.CurStage, 0);
    ASSERT_NE(win.m.InitStageCount, 1);
    win.m.DeltaT = 3.0f;  // say a pitch was typed before anything was entered
    win.menu("mnuFileNew");
    EXPECT_EQ(win.m.StageCount, static_cast<float>(win.m.InitStageCount));
    EXPECT_EQ(win.m.DeltaT, 10.0f);
    auto* stages = win.find<QComboBox>("Combo2");
    EXPECT_EQ(stages->count(), 10);
    EXPECT_EQ(stages->currentText().toStdString(), FormatR(win.m.InitStageCount, "#0"));

    // After 池確定, 新規作成 and 池の設定を残して全データ消去 give the box its entries again.
    emit stages->activated(stages->findText(QStringLiteral(" 3")));
    win.find<QPushButton>("Command27")->click();
    ASSERT_EQ(win.m.NetworkPhase, 2);
    win.menu("mnuFileNew");
    EXPECT_EQ(stages->count(), 10);
    EXPECT_TRUE(stages->isVisibleTo(win.w.get()));
    emit stages->activated(stages->findText(QStringLiteral(" 3")));
    win.find<QPushButton>("Command27")->click();
    win.prompt.answers = {true};
    win.menu("mnuEditCopy");
    EXPECT_EQ(stages->count(), 10);
    EXPECT_EQ(stages->currentText(), QStringLiteral(" 3"));
}

TEST(MainWindow, EveryPerPondTableIsSizedAtStartUpAndAfterNewAndClose)
{
    Window win;
    auto sized = [&win](const char* when) {
        for (const TableBase* t : win.m.tables()) {
            EXPECT_FALSE(t->bounds().empty()) << t->name() << " " << when;
        }
    };
    sized("start");
    // The pitch box left with a new pitch right after 新規作成: applying it calculates the network.
    win.menu("mnuFileNew");
    sized("new");
    auto* pitch = win.find<QLineEdit>("Text2");
    auto typePitchAndLeave = [&](const QString& typed) {
        pitch->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        pitch->selectAll();
        Press(pitch, Qt::Key_unknown, typed);
        win.find("Combo2")->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    };
    typePitchAndLeave(QStringLiteral("5"));
    EXPECT_EQ(win.m.DeltaT, 5.0f);
    EXPECT_EQ(win.m.LastDeltaT, 5.0f);
    // More ponds drawn on the first stage, not yet confirmed.
    auto* ponds = win.find<QComboBox>("Combo1_0");
    emit ponds->activated(ponds->findText(QStringLiteral(" 3")));
    ASSERT_EQ(win.m.PondsPerStage(1), 3);
    typePitchAndLeave(QStringLiteral("2"));
    EXPECT_EQ(win.m.LastDeltaT, 2.0f);
    win.prompt.answers = {false};
    win.menu("mnuFileClose");
    sized("close");
}

TEST(MainWindow, NewThenConfirmKeepsOnePondOnEveryStage)
{
    Window win;
    win.menu("mnuFileNew");
    const int stages = static_cast<int>(win.m.StageCount);
    ASSERT_GE(stages, 2);
    win.find<QPushButton>("Command27")->click();  // 池確定 straight away
    ASSERT_EQ(win.m.NetworkPhase, 2);
    for (int st = 1; st <= stages; ++st) {
        EXPECT_EQ(win.m.PondsPerStage(st), 1) << st;
        EXPECT_EQ(win.m.PondSlot(st, 1), 5) << st;
    }
    EXPECT_TRUE(win.shown("Label1_4"));
}

TEST(MainWindow, InputStepNotesOfEachModeStandWhereTheyBelong)
{
    struct Case {
        int16_t mode;
        const char* shown;
        const char* hidden;
        int top;
        const char* lastStep;
    };
    for (const Case& c : {Case{kProductNetwork, "Label27", "Label28", 1920, "池の確定を押します"},
                          Case{kProductLateral, "Label28", "Label27", 3960, "１．最終池をクリックしてデータを入力"}}) {
        Window win;
        win.m.ProductMode = c.mode;
        win.menu("mnuFileNew");
        const int pixel = Twips::FromPixels(1);
        if (c.mode == kProductNetwork) {
            // Shown until the layout is confirmed.
            ASSERT_TRUE(win.shown(c.shown)) << c.shown;
            EXPECT_FALSE(win.shown(c.hidden));
            QWidget* note = win.find(c.shown);
            const QPoint at = note->mapTo(win.w.get(), QPoint(0, 0)) - win.w->centralWidget()->mapTo(win.w.get(), QPoint(0, 0));
            EXPECT_NEAR(Twips::FromPixels(at.x()), 5400, pixel);
            EXPECT_NEAR(Twips::FromPixels(at.y()), c.top, pixel);
        }
        const QString text = win.text(c.shown);
        EXPECT_TRUE(text.startsWith(QStringLiteral("入力手順"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.lastStep))) << text.toStdString();
    }
}

TEST(MainWindow, OpenForgetsPondsMarkedForDeletionInTheProjectBefore)
{
    Window win;
    const std::string path = OpenProject(win);
    const Snapshot opened = Snapshot::Of(win.m);
    ASSERT_EQ(opened.ponds, (std::vector<int>{2, 1}));

    // A pond marked in a re-layout that was never confirmed, then the same file opened again.
    win.m.RemovedPondMarks(1, 5) = 1;
    win.files.answers = {path};
    win.menu("mnuFileOpen");
    EXPECT_EQ(Snapshot::Of(win.m), opened);
    for (int st = 1; st <= kMaxStages; ++st)
        for (int s = 1; s <= kMaxPondsPerStage; ++s) EXPECT_EQ(win.m.RemovedPondMarks(st, s), 0);
}

TEST(MainWindow, YesToTheSaveQuestionWithNothingToSaveGoesOnToTheOpenDialog)
{
    Window win;
    const std::string path = win.data + "/net.kel";
    WriteProject(path, win.data + "/", win.prompt);
    win.menu("mnuFileNew");
    auto* stages = win.find<QComboBox>("Combo2");
    emit stages->activated(stages->findText(QStringLiteral(" 4")));
    ASSERT_EQ(win.m.ProjectChanged, 1);  // a layout drawn, no pond entered

    // Cancelled in the dialog: the layout drawn stays.
    win.prompt.answers = {true};
    win.files.answers = {""};
    win.menu("mnuFileOpen");
    EXPECT_EQ(win.questions(), std::vector<std::string>{kGuardNewOpenQuestion});
    ASSERT_EQ(win.files.requests.size(), 1u);
    EXPECT_EQ(win.files.requests.back().kind, ScriptedFileChooser::Kind::Open);
    EXPECT_EQ(win.m.StageCount, 4.0f);
    EXPECT_TRUE(win.shown("Frame16"));
    EXPECT_TRUE(win.shown("Label3_0"));

    // A project chosen: it is read.
    win.prompt.events.clear();
    win.prompt.answers = {true};
    win.files.answers = {path};
    win.menu("mnuFileOpen");
    EXPECT_EQ(win.questions(), std::vector<std::string>{kGuardNewOpenQuestion});
    EXPECT_EQ(win.files.requests.back().kind, ScriptedFileChooser::Kind::Open);
    EXPECT_EQ(win.m.ProjectFilePath, path);
    EXPECT_EQ(win.m.StageCount, 2.0f);
}

TEST(MainWindow, HandGivenHydrographsCapAConfirmedNetworkWithoutLosingItsFiles)
{
    Window win;
    OpenProject(win);
    ASSERT_EQ(win.m.NetworkPhase, 2);
    // A third stage whose final pond has a file too.
    win.m.StageCount = 3;
    win.m.SlotUsed(3, 5) = 1;
    win.m.PondsPerStage(3) = 1;
    win.m.PondFilePath(3, 1) = win.data + "/pond31.dat";
    const std::vector<std::string> files = {win.m.PondFilePath(1, 1), win.m.PondFilePath(1, 2),
                                            win.m.PondFilePath(2, 1)};
    for (const std::string& f : files) ASSERT_FALSE(f.empty());
    const uint32_t generation = win.m.AllocGeneration;

    win.m.AutoHydroCalc = kHydroByHand;  // the setting changed on a screen that did not ask for a new project
    win.w->activate();
    EXPECT_EQ(win.m.StageCount, 2.0f);
    EXPECT_EQ((std::vector<std::string>{win.m.PondFilePath(1, 1), win.m.PondFilePath(1, 2), win.m.PondFilePath(2, 1)}),
              files);
    EXPECT_EQ(win.m.AllocGeneration, generation);
    EXPECT_EQ(win.m.NetworkPhase, 2);
    EXPECT_EQ(win.text("Label2_4"), QStringLiteral("最終池"));
    EXPECT_FALSE(win.shown("Label3_4"));
}

TEST(MainWindow, SecondModeShowsTheShortFrameWithoutStageCountOrLegend)
{
    Window win;
    win.m.ProductMode = kProductLateral;
    win.menu("mnuFileNew");
    win.w->activate();
    const int pixel = Twips::FromPixels(1);  // the heights are whole pixels
    EXPECT_NEAR(Twips::FromPixels(win.find("Frame16")->height()), 1600, pixel);
    EXPECT_NEAR(Twips::FromPixels(win.find("Frame14")->height()), 800, pixel);
    for (const char* hidden : {"Combo2", "Command1", "Label14", "Label15", "Label18", "Label19", "Label20", "Label22",
                               "Label26"})
        EXPECT_FALSE(win.shown(hidden)) << hidden;
    EXPECT_EQ(win.m.StageCount, 1.0f);
}

TEST(MainWindow, WindowStateIsKeptAndGivenBackByTheLoad)
{
    Window win;
    win.w->showMaximized();
    EXPECT_EQ(win.m.MainWindowState, 2);
    win.w->showMinimized();
    EXPECT_EQ(win.m.MainWindowState, 1);
    win.m.MainWindowState = kWindowMaximized;
    win.w->load();
    EXPECT_TRUE(win.w->windowState() & Qt::WindowMaximized);
    win.m.MainWindowState = kWindowNormal;
    win.w->load();
    EXPECT_EQ(win.w->windowState(), Qt::WindowNoState);
}

TEST(MainWindow, ProjectOpenedCalculatedSavedClosedAndReopened)
{
    Window win;
    const std::string path = win.data + "/net.kel";
    WriteProject(path, win.data + "/", win.prompt);

    // 開く: the layout confirmed and calculated, the final pond current.
    win.files.answers = {path};
    win.menu("mnuFileOpen");
    ASSERT_EQ(win.m.ProjectFilePath, path);
    EXPECT_EQ(win.m.NetworkPhase, 2);
    EXPECT_EQ(win.m.CurStage, 2);
    EXPECT_EQ(win.m.CurPond, 1);
    for (const char* pond : {"Label1_4", "Label1_5", "Label2_4"}) EXPECT_TRUE(win.shown(pond)) << pond;
    EXPECT_FALSE(win.shown("Label1_3"));
    EXPECT_TRUE(win.find<QLabel>("Label2_4")->font().bold());  // the pond has its data
    EXPECT_TRUE(win.shown("Frame16"));
    EXPECT_TRUE(win.shown("Frame2"));  // every pond has its data
    EXPECT_TRUE(win.find<QRadioButton>("Option23")->isChecked());
    ASSERT_GT(win.m.CaseQoMax(2, 1, 1), 0.05);
    const Snapshot opened = Snapshot::Of(win.m);

    // The pond's result for its own lowest orifice, from the automatic-calculation frame.
    win.find<QRadioButton>("Option5")->click();
    ASSERT_TRUE(win.shown("Command2"));
    win.find<QPushButton>("Command2")->click();  // 計算開始
    EXPECT_TRUE(win.shown("Frame5"));
    EXPECT_EQ(win.text("Label49").toStdString(), VbFormat(win.m.CaseQoMax(2, 1, 1), win.m.FlowFormat));
    EXPECT_EQ(win.text("Label53"), QStringLiteral("Over"));
    EXPECT_EQ(win.text("Label34").toStdString(), VbFormat(win.m.CaseHMax(2, 1, 1), win.m.LevelFormat));
    EXPECT_EQ(win.text("Label42").toStdString(), win.m.SectionHOverMark(2, 1, 1));
    EXPECT_EQ(win.text("Label40"), QStringLiteral("Qc=0.050"));
    EXPECT_EQ(win.m.AutoCalcUnsaved, 1);
    EXPECT_EQ(win.m.ProjectChanged, 1);

    // 全データ上書き保存: the result question, then the project file.
    const auto written = fs::last_write_time(path);
    win.prompt.answers = {true};
    win.menu("mnuFileSave");
    EXPECT_EQ(win.questions(), std::vector<std::string>{kAutoResultQuestion});
    EXPECT_EQ(win.m.ProjectSaved, 1);
    EXPECT_EQ(win.m.ProjectChanged, 0);
    EXPECT_GE(fs::last_write_time(path), written);
    EXPECT_TRUE(win.files.answers.empty());  // saved under its own name, no dialog

    // 閉じる with nothing unsaved asks nothing.
    win.prompt.events.clear();
    win.menu("mnuFileClose");
    EXPECT_TRUE(win.prompt.events.empty());
    EXPECT_EQ(win.m.CurStage, 0);
    EXPECT_FALSE(win.shown("Frame16"));

    // 開く again: the same project.
    win.files.answers = {path};
    win.menu("mnuFileOpen");
    EXPECT_EQ(Snapshot::Of(win.m), opened);

    // A new pitch is a change only the project file keeps: 閉じる asks. Yes with a cancelled
    // save keeps the project; No closes it.
    auto* pitch = win.find<QLineEdit>("Text2");
    pitch->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    pitch->selectAll();
    Press(pitch, Qt::Key_unknown, QStringLiteral("5"));
    Press(pitch, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(win.m.DeltaT, 5.0f);
    EXPECT_EQ(win.m.LastDeltaT, 5.0f);
    EXPECT_EQ(win.m.ProjectChanged, 1);

    // Yes saves the open project under its own name (no dialog), then closes it: the project has
    // no file any more.
    win.prompt.events.clear();
    win.prompt.answers = {true};
    const std::size_t dialogs = win.files.requests.size();
    win.menu("mnuFileClose");
    EXPECT_EQ(win.questions(), std::vector<std::string>{kGuardCloseQuestion});
    EXPECT_EQ(win.files.requests.size(), dialogs);
    EXPECT_EQ(win.m.CurStage, 0);
    EXPECT_TRUE(win.m.ProjectFilePath.empty());
    EXPECT_FALSE(win.shown("Frame16"));
    win.files.answers = {path};
    win.menu("mnuFileOpen");
    EXPECT_EQ(win.m.DeltaT, 5.0f);

    // A Yes whose save is cancelled (a project without a file asks for a name) keeps the project;
    // No closes it.
    win.m.ProjectChanged = 1;
    win.m.ProjectFilePath.clear();
    win.prompt.events.clear();
    win.prompt.answers = {true};
    win.files.answers = {""};
    win.menu("mnuFileClose");
    EXPECT_EQ(win.questions(), std::vector<std::string>{kGuardCloseQuestion});
    EXPECT_EQ(win.m.CurStage, 2);
    EXPECT_TRUE(win.shown("Frame16"));

    win.prompt.events.clear();
    win.prompt.answers = {false};
    win.menu("mnuFileClose");
    EXPECT_EQ(win.questions(), std::vector<std::string>{kGuardCloseQuestion});
    EXPECT_EQ(win.m.CurStage, 0);
    EXPECT_FALSE(win.shown("Frame16"));
}

TEST(MainWindow, ClearingLeavesNoDataMarkAndNoAutomaticCalculationFrame)
{
    Window win;
    const std::string path = win.data + "/net.kel";
    WriteProject(path, win.data + "/", win.prompt);
    auto boldLabels = [&win] {
        QStringList bold;
        for (QLabel* l : win.w->findChildren<QLabel*>())
            if (QRegularExpression(QStringLiteral("^Label\\d+_\\d$")).match(l->objectName()).hasMatch() &&
                l->font().bold())
                bold << l->objectName();
        return bold.join(QLatin1Char(' ')).toStdString();
    };
    // 新規作成, 池の設定を残して全データ消去 and 閉じる after an opened project.
    for (const char* entry : {"mnuFileNew", "mnuEditCopy", "mnuFileClose"}) {
        win.files.answers = {path};
        win.menu("mnuFileOpen");
        ASSERT_FALSE(boldLabels().empty()) << entry;
        ASSERT_TRUE(win.shown("Frame2")) << entry;
        win.prompt.answers = {true};
        win.menu(entry);
        EXPECT_EQ(boldLabels(), "") << entry;
        EXPECT_FALSE(win.shown("Frame2")) << entry;
        EXPECT_FALSE(win.shown("Frame3")) << entry;
        EXPECT_FALSE(win.shown("Frame4")) << entry;
    }
}

// A standard chosen for the data marks the caption; 新規作成 and 閉じる clear the standards, and the
// caption is again the one a fresh start shows.
TEST(MainWindow, NewAndCloseGiveTheCaptionOfAFreshStart)
{
    for (const char* entry : {"mnuFileNew", "mnuFileClose"}) {
        Window win;
        const QString fresh = win.w->windowTitle();
        win.menu("mnuFileNew");
        win.m.KanbenStd = 1;  // the guideline's standard of the simplified method
        win.w->activate();
        ASSERT_TRUE(win.w->windowTitle().endsWith(QStringLiteral("☆簡便法(静岡県)"))) << entry;
        win.prompt.answers = {true, true};
        win.menu(entry);
        EXPECT_EQ(win.w->windowTitle(), fresh) << entry;
    }
}

TEST(MainWindow, PerStageResultFilesGoOnCloseOnClearingAndOnExit)
{
    Window win;
    const std::string path = win.data + "/net.kel";
    WriteProject(path, win.data + "/", win.prompt);
    auto resultFiles = [&win] {
        int n = 0;
        for (int st = 1; st <= 2; ++st)
            for (int p = 1; p <= 2; ++p) n += fs::exists(StageResultPath(win.m, st, p));
        return n;
    };
    struct Step {
        const char* entry;
        std::deque<bool> answers;
    };
    // 閉じる, 池の設定を残して全データ消去, 新規作成, then 終了, each after the project was opened and
    // calculated (which writes a file for each of its three ponds).
    for (const Step& step : {Step{"mnuFileClose", {}}, Step{"mnuEditCopy", {true}}, Step{"mnuFileNew", {}},
                             Step{"mnuFileExit", {}}}) {
        win.files.answers = {path};
        win.menu("mnuFileOpen");
        ASSERT_EQ(resultFiles(), 3) << step.entry;
        ASSERT_EQ(StageResultFileName(1, 2), "1段目②$$$");
        win.prompt.answers.assign(step.answers.begin(), step.answers.end());
        win.menu(step.entry);
        EXPECT_EQ(resultFiles(), 0) << step.entry;
    }
    EXPECT_EQ(win.quits, 1);
}

TEST(MainWindow, TheSimulationAndThePondChainsOpen)
{
    Window win;
    OpenProject(win);
    win.w->activate();
    ASSERT_TRUE(win.shown("Command6"));
    EXPECT_TRUE(win.find("Command6")->isEnabled());  // ｼﾐｭﾚｰｼｮﾝ (its window: tests/anim/)
    // The per-pond menu and the second mode's start screen exist: the input mode's pond click and
    // the second mode's "入　力" open them.
    ASSERT_EQ(win.m.PondClickMode, 1);
    EXPECT_TRUE(win.find("Label1_5")->isEnabled());

    Window second;
    second.m.ProductMode = kProductLateral;
    second.menu("mnuFileNew");
    second.w->activate();
    ASSERT_EQ(second.text("Label1_4"), QStringLiteral("入　力"));
    EXPECT_TRUE(second.shown("Label1_4"));
    EXPECT_TRUE(second.find("Label1_4")->isEnabled());
}

// The settings, design guide and version entries each show their window of the active product
// mode modally; closing it returns to the window.
TEST(MainWindow, SettingsGuideAndVersionEntriesShowTheirWindows)
{
    struct Case {
        int16_t mode;
        const char* entry;
        const char* window;
    };
    const Case cases[] = {{kProductNetwork, "mnuKeisanOP", "ZOption"},      {kProductNetwork, "mnuKeisanKI", "ZKizyun"},
                          {kProductLateral, "mnuKeisanOP", "ZOptionK2"},    {kProductLateral, "mnuKeisanKI", "ZKizyunK2"},
                          {kProductNetwork, "mnuAnoGaide1", "SintoDisp"},   {kProductNetwork, "mnuAnoGaide2", "SintoDisp2"},
                          {kProductNetwork, "mnuAutoKeisan", "JidoDisp"},   {kProductNetwork, "mnuHelpAbout", "frmVersionInfo"},
                          {kProductNetwork, "mnuAnoKeisan2", "ZSonotaKeisan"}};
    for (const Case& c : cases) {
        Window win;
        win.m.ProductMode = c.mode;
        win.menu("mnuFileNew");
        std::string shown;
        QTimer::singleShot(0, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                shown = modal->objectName().toStdString();
                modal->close();
            }
        });
        win.menu(c.entry);
        EXPECT_EQ(shown, c.window) << c.entry;
    }
}

TEST(MainWindow, TheToolsMenuGivesThePageNumberingBackWhenItCloses)
{
    Window win;
    win.menu("mnuFileNew");
    win.m.PageNumberStart = 5;
    win.m.PageNumberFromPage = 2;
    int16_t startInMenu = 0;
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            startInMenu = win.m.PageNumberStart;
            modal->close();  // the close box acts as "OK"
        }
    });
    win.menu("mnuAnoKeisan2");
    EXPECT_EQ(startInMenu, 1);
    EXPECT_EQ(win.m.PageNumberStart, 5);
    EXPECT_EQ(win.m.PageNumberFromPage, 2);
    EXPECT_EQ(win.m.PrintJobKind, 1);
}

TEST(MainWindow, APondClickOpensThePerPondMenuThroughTheNavigatorOnceItExists)
{
    Window win;
    OpenProject(win);
    win.w->activate();
    ASSERT_EQ(win.m.PondClickMode, kPondClickOpensMenu);

    // A per-pond menu that is left by "ﾒﾆｭｰ" as soon as it shows.
    int shown = 0;
    int16_t jobWhileShown = 0;
    win.w->screens().add(kPondMenuScreen, [&](QWidget* parent, const ScreenExit& exit) {
        auto screen = std::make_unique<QDialog>(parent);
        ++shown;
        jobWhileShown = win.m.JobKind;
        QTimer::singleShot(0, screen.get(), [exit] { exit.leave(Route::menu()); });
        return screen;
    });
    win.w->syncAll();
    QLabel* pond = win.find<QLabel>("Label1_5");
    ASSERT_TRUE(pond->isEnabled());
    const QPointF at(pond->width() / 2.0, pond->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, pond->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pond, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, pond->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pond, &release);

    EXPECT_EQ(shown, 1);
    EXPECT_EQ(jobWhileShown, kJobPondChain);
    EXPECT_EQ(win.m.NavBackFlag, -1);
    // The window's activation ran when the chain ended: back to the network.
    EXPECT_EQ(win.m.JobKind, kJobNetwork);
    EXPECT_EQ(win.m.CurStage, 1);
}

TEST(MainWindow, ActivationAfterAScreenReturnedCatchesUpAsTheFlagsSay)
{
    Window win;
    OpenProject(win);
    ASSERT_EQ(win.m.SelStage, 2);
    const std::string rainPattern = "三重県北部";

    struct Case {
        const char* name;
        int16_t skip, job, optionsChanged;
        bool miePattern;
        bool recalculated;
        int16_t jobAfter, skipAfter, optionsChangedAfter;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"back from an input screen by its navigation", 1, kJobPondChain, 0, false, false, kJobPondChain, 0, 0, {}},
        {"the input chain saved its pond", 0, kJobPondChain, 0, false, true, kJobNetwork, 0, 0, {}},
        {"a tool closed", 0, kJobNetwork, 0, false, false, kJobNetwork, 0, 0, {}},
        {"settings changed", 0, kJobNetwork, 1, false, true, kJobNetwork, 0, 0, {}},
        {"settings changed, the Mie pattern not chosen", 0, kJobNetwork, 1, true, false, kJobNetwork, 0, 1,
         {kMiePatternNotSet}},
    };
    for (const Case& c : cases) {
        win.prompt.events.clear();
        win.m.CaseQoMax(2, 1, 1) = 0;  // a recalculation gives it back
        win.m.SkipMainRefresh = c.skip;
        win.m.JobKind = c.job;
        win.m.OptionsChanged = c.optionsChanged;
        win.m.KouuBairitsu = c.miePattern ? 1.0f : 0.0f;
        win.m.PatternNo = c.miePattern ? 3 : 0;
        win.m.PatternAreaName = c.miePattern ? rainPattern : std::string();
        win.m.MieRainPattern = kCodeUnset;
        win.w->activate();
        EXPECT_EQ(win.m.CaseQoMax(2, 1, 1) > 0, c.recalculated) << c.name;
        EXPECT_EQ(win.m.JobKind, c.jobAfter) << c.name;
        EXPECT_EQ(win.m.SkipMainRefresh, c.skipAfter) << c.name;
        EXPECT_EQ(win.m.OptionsChanged, c.optionsChangedAfter) << c.name;
        EXPECT_EQ(win.prompt.texts(ScriptedPrompt::Kind::Message), c.messages) << c.name;
        // The selection stays, and re-selecting it opened nothing.
        EXPECT_EQ(win.m.SelStage, 2) << c.name;
        EXPECT_EQ(win.m.CurStage, 2) << c.name;
        EXPECT_TRUE(win.prompt.texts(ScriptedPrompt::Kind::Question).empty()) << c.name;
    }
    EXPECT_TRUE(win.find<QRadioButton>("Option23")->isChecked());
    EXPECT_EQ(win.m.ReadStatus, 2);  // the refused pattern
}

TEST(MainWindow, ResultUnitsCarryTheirCubeRightAfterTheM)
{
    Window win;
    OpenProject(win);
    win.find<QRadioButton>("Option5")->click();
    win.find<QPushButton>("Command2")->click();
    ASSERT_TRUE(win.shown("Frame5"));
    QStringList texts;
    for (QLabel* l : win.find("Frame5")->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) texts << l->text();
    EXPECT_FALSE(texts.contains(QStringLiteral("3"))) << "an exponent laid over a caption";
    for (const QString& unit : {QStringLiteral("放流量(m³/s)"), QStringLiteral("貯留量(m³)")})
        EXPECT_TRUE(texts.contains(unit)) << texts.join(QLatin1Char(' ')).toStdString();
}

TEST(MainWindow, OnlyExitClosesTheWindowAfterTheGuard)
{
    Window win;
    win.w->close();  // the close box
    QApplication::processEvents();
    EXPECT_TRUE(win.w->isVisible());
    EXPECT_EQ(win.quits, 0);

    // Unsaved changes: a Yes whose save is cancelled (a project without a file asks for a name)
    // keeps the program running.
    OpenProject(win);
    ASSERT_EQ(win.m.CurStage, 2);
    win.m.ProjectChanged = 1;
    win.m.ProjectFilePath.clear();
    std::ofstream(win.data + "/SystemData/stage1.$$$") << "x";
    win.prompt.answers = {true};
    win.files.answers = {""};
    win.menu("mnuFileExit");
    EXPECT_EQ(win.questions(), std::vector<std::string>{"全データおよび変更データが保存されていません\r\n保存しますか"});
    EXPECT_TRUE(win.w->isVisible());
    EXPECT_EQ(win.quits, 0);
    EXPECT_EQ(win.m.ExitRequested, 0);
    EXPECT_TRUE(fs::exists(win.data + "/SystemData/stage1.$$$"));
    win.w->close();
    EXPECT_TRUE(win.w->isVisible());

    // No: the result files go, the window closes and the program ends.
    win.prompt.answers = {false};
    win.menu("mnuFileExit");
    EXPECT_FALSE(win.w->isVisible());
    EXPECT_EQ(win.quits, 1);
    EXPECT_FALSE(fs::exists(win.data + "/SystemData/stage1.$$$"));
}

// With unsaved changes, キャンセル to the save question of 閉じる (Ctrl+C), 新規作成 (Ctrl+N),
// 開く (Ctrl+O) and 終了 keeps the window as it was: no dialog, the project, its ponds and its
// unsaved mark in place, the program running. Ctrl+C on the window itself is still 閉じる.
TEST(MainWindow, CancelToTheSaveQuestionKeepsTheProjectOpen)
{
    Window win;
    const std::string path = OpenProject(win);
    ASSERT_EQ(win.m.CurStage, 2);
    win.m.ProjectChanged = 1;
    const std::string pondFile = win.m.PondFilePath(1, 2);
    ASSERT_FALSE(pondFile.empty());
    const QString caption = win.w->windowTitle();
    struct Entry {
        const char* name;
        std::string question;
    };
    for (const Entry& e : {Entry{"mnuFileClose", kGuardCloseQuestion}, Entry{"mnuFileNew", kGuardNewOpenQuestion},
                           Entry{"mnuFileOpen", kGuardNewOpenQuestion}, Entry{"mnuFileExit", kGuardExitQuestion}}) {
        win.prompt.events.clear();
        win.prompt.answers = {Prompt::Answer::Cancel};
        win.files.requests.clear();
        win.files.answers = {path};
        win.menu(e.name);
        ASSERT_EQ(win.prompt.events.size(), 1u) << e.name;
        EXPECT_EQ(win.prompt.events[0].text, e.question) << e.name;
        EXPECT_TRUE(win.prompt.events[0].cancellable) << e.name;
        EXPECT_TRUE(win.files.requests.empty()) << e.name;
        EXPECT_EQ(win.m.ProjectFilePath, path) << e.name;
        EXPECT_EQ(win.m.StageCount, 2.0f) << e.name;
        EXPECT_EQ(win.m.PondFilePath(1, 2), pondFile) << e.name;
        EXPECT_EQ(win.m.CurStage, 2) << e.name;
        EXPECT_EQ(win.m.ProjectChanged, 1) << e.name;
        EXPECT_TRUE(win.shown("Label1_4")) << e.name;
        EXPECT_EQ(win.w->windowTitle(), caption) << e.name;
        EXPECT_TRUE(win.w->isVisible()) << e.name;
        EXPECT_EQ(win.quits, 0) << e.name;
    }

    // Ctrl+C with the focus on the window (no field): the same question, and キャンセル keeps it.
    win.prompt.events.clear();
    win.prompt.answers = {Prompt::Answer::Cancel};
    QApplication::setActiveWindow(win.w.get());
    win.w->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(qt_sendShortcutOverrideEvent(win.w.get(), 0, Qt::Key_C, Qt::ControlModifier, QString(), false, 1));
    QApplication::processEvents();
    EXPECT_EQ(win.questions(), std::vector<std::string>{kGuardCloseQuestion});
    EXPECT_EQ(win.m.ProjectFilePath, path);
    EXPECT_EQ(win.m.StageCount, 2.0f);
}

}  // namespace
}  // namespace kelvo::gui
