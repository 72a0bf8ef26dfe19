// The main window's menus: entries and captions, disabled commands of later screens, the layout of
// the two product modes, the help documents and the dispatch of entries and toolbar buttons.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/model/model.h"
#include "core/model/runvalues.h"
#include "app/network/mainmenus.h"

// Qt's own entry for a key press that may be a shortcut (the one its test library uses): offers
// the key to the focus widget as ShortcutOverride and, when it is not claimed, to the shortcuts.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace {

using kelvo::Model;
using kelvo::ScriptedPrompt;
using kelvo::gui::HelpDocument;
using kelvo::gui::MainMenus;
using kelvo::gui::MenuCommand;
using kelvo::gui::MenuWindow;

// Entries that run a command, with their captions and shortcuts as the menu definitions give them.
struct CommandRow {
    const char* name;
    const char* caption;
    const char* shortcut;
    MenuCommand command;
};
const CommandRow kCommands[] = {
    {"mnuFileNew", "新規作成(&N)", "Ctrl+N", MenuCommand::NewProject},
    {"mnuFileOpen", "開く(&O)...", "Ctrl+O", MenuCommand::OpenProject},
    {"mnuFileClose", "閉じる(&C)", "Ctrl+C", MenuCommand::CloseProject},
    {"mnuFileSave", "全データ上書き保存(&S)", "Ctrl+S", MenuCommand::SaveAll},
    {"mnuFileSaveAs", "全データ名前を付けて保存(&A)...", "Ctrl+A", MenuCommand::SaveAllAs},
    {"mnuFileSaveOnly", "個別データ上書き保存(&M)", "Ctrl+M", MenuCommand::SavePond},
    {"mnuFileSaveAsOnly", "個別データ名前を付けて保存(&B)...", "Ctrl+B", MenuCommand::SavePondAs},
    {"mnuFilePageSetup", "ﾌﾟﾘﾝﾀｰ設定(&U)...", "Ctrl+U", MenuCommand::PrinterSetup},
    {"mnuFilePrint", "印刷内容指定(&P)...", "Ctrl+P", MenuCommand::ReportChoice},
    {"mnuGraphFileOut", "グラフデータファイル出力(&G)", "Ctrl+G", MenuCommand::GraphExport},
    {"mnuFileExit", "終了(&X)", "Ctrl+X", MenuCommand::Exit},
    {"mnuKeisanSet", "池の再設定-横方向の池の削除(&I)", "Ctrl+I", MenuCommand::Relayout},
    {"mnuEditCopy", "池の設定を残して全データ消去(&D)", "Ctrl+D", MenuCommand::ClearKeepLayout},
    {"mnuKeisanKI", "特殊基準のデフォルト値設定(&Z)", "Ctrl+Z", MenuCommand::SpecialDefaults},
    {"mnuKeisanOP", "基本設定(&R)", "Ctrl+R", MenuCommand::GeneralSettings},
    {"mnuKeisanKe1Ke2", "Kelvo1,Kelvo2の切り替え", "", MenuCommand::ModeSwitch},
    {"mnuAnoKeisan2", "厳密解法以外の計算(&Y)", "Ctrl+Y", MenuCommand::Tools},
    {"mnuAnoGaide1", "浸透施設と調節池の複合施設設定", "", MenuCommand::DesignGuide1},
    {"mnuAnoGaide2", "調節池の複合施設設定", "", MenuCommand::DesignGuide2},
    {"mnuAutoKeisan", "自動計算方法", "", MenuCommand::DesignGuide3},
    {"mnuHelpAbout", "ﾊﾞｰｼﾞｮﾝ情報(&V)", "Ctrl+V", MenuCommand::Version},
};

// A window whose commands count their calls by entry name. Only the entries named in `wired` are
// available (all when it is empty); the command `failing` throws.
struct Recorder : MenuWindow {
    std::map<std::string, int> calls;
    void runEntry(const std::string&, const std::function<void()>& work) override { work(); }
    std::vector<std::string> wired;
    std::optional<MenuCommand> failing;

    bool available(MenuCommand command) const override
    {
        const std::string name = nameOf(command);
        bool wanted = wired.empty();
        for (const std::string& w : wired) wanted = wanted || w == name;
        return wanted;
    }
    void newProject() override { hit(MenuCommand::NewProject); }
    void openProject() override { hit(MenuCommand::OpenProject); }
    void closeProject() override { hit(MenuCommand::CloseProject); }
    void saveAll() override { hit(MenuCommand::SaveAll); }
    void saveAllAs() override { hit(MenuCommand::SaveAllAs); }
    void savePond() override { hit(MenuCommand::SavePond); }
    void savePondAs() override { hit(MenuCommand::SavePondAs); }
    void printerSetup() override { hit(MenuCommand::PrinterSetup); }
    void reportChoice() override { hit(MenuCommand::ReportChoice); }
    void graphExport() override { hit(MenuCommand::GraphExport); }
    void requestExit() override { hit(MenuCommand::Exit); }
    void relayout() override { hit(MenuCommand::Relayout); }
    void clearKeepLayout() override { hit(MenuCommand::ClearKeepLayout); }
    void specialDefaults() override { hit(MenuCommand::SpecialDefaults); }
    void generalSettings() override { hit(MenuCommand::GeneralSettings); }
    void modeSwitch() override { hit(MenuCommand::ModeSwitch); }
    void toolsMenu() override { hit(MenuCommand::Tools); }
    void designGuide1() override { hit(MenuCommand::DesignGuide1); }
    void designGuide2() override { hit(MenuCommand::DesignGuide2); }
    void designGuide3() override { hit(MenuCommand::DesignGuide3); }
    void versionInfo() override { hit(MenuCommand::Version); }

    static std::string nameOf(MenuCommand command)
    {
        for (const CommandRow& row : kCommands)
            if (row.command == command) return row.name;
        return {};
    }
    void hit(MenuCommand command)
    {
        if (failing == command) throw std::runtime_error("read failed");
        ++calls[nameOf(command)];
    }
};

// A main window with its menus, a model and a scripted prompt.
struct Fixture {
    QMainWindow window;
    Model m;
    ScriptedPrompt prompt;
    Recorder rec;
    std::unique_ptr<MainMenus> menus;

    explicit Fixture(const std::vector<std::string>& only = {})
    {
        rec.wired = only;
        menus = std::make_unique<MainMenus>(window, m, prompt, rec);
    }
    QAction* act(const char* name) const
    {
        QAction* a = menus->action(QString::fromUtf8(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    bool menuVisible(const char* name) const { return menus->menu(QString::fromLatin1(name))->menuAction()->isVisible(); }
};

// A temporary folder removed at the end of the test.
struct TempDir {
    std::filesystem::path path;
    TempDir()
    {
        path = std::filesystem::temp_directory_path() / ("kelvo_mainmenus_" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
};

TEST(MainMenus, EveryEntryHasItsNameCaptionAndShortcut)
{
    Fixture f;
    const std::vector<std::pair<const char*, const char*>> menus = {
        {"mnuFile", "ﾌｧｲﾙ(&F)"},          {"mnuEdit", "編集(&E)"},
        {"mnuKeisan", "基準等の設定(&K)"}, {"mnuAnoKeisan", "厳密解法以外の計算(&Q)"},
        {"mnuAnoGaide", "設計ガイド"},     {"mnuHelp", "ﾍﾙﾌﾟ(&H)"},
    };
    for (const auto& [name, caption] : menus) {
        QMenu* menu = f.menus->menu(QString::fromLatin1(name));
        ASSERT_NE(menu, nullptr) << name;
        EXPECT_EQ(menu->title().toStdString(), caption);
    }
    for (const CommandRow& row : kCommands) {
        QAction* a = f.act(row.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text().toStdString(), row.caption) << row.name;
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(row.shortcut))) << row.name;
        if (*row.shortcut) {
            EXPECT_EQ(a->shortcutContext(), Qt::WindowShortcut) << row.name;
        }
    }
    const std::vector<std::pair<const char*, const char*>> help = {
        {"mnuHelpContents", "マニュアル(&L)"}, {"mnuHelpSearchForHelpOn", "計算手順(&T)..."}, {"Question", "よくある質問集"}};
    for (const auto& [name, caption] : help) EXPECT_EQ(f.act(name)->text().toStdString(), caption);
    EXPECT_EQ(f.act("mnuHelpContents")->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
    EXPECT_EQ(f.act("mnuHelpSearchForHelpOn")->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
    // The three recent-file entries exist but nothing fills them: hidden.
    for (const char* mru : {"mnuFileMRU_1", "mnuFileMRU_2", "mnuFileMRU_3"}) EXPECT_FALSE(f.act(mru)->isVisible());
    // File menu order: the single-pond saves follow their separator mnuFileBar0; 終了 ends the menu.
    const QList<QAction*> file = f.menus->menu(QStringLiteral("mnuFile"))->actions();
    const int bar0 = file.indexOf(f.act("mnuFileBar0"));
    EXPECT_EQ(file.indexOf(f.act("mnuFileSaveAs")), bar0 - 1);
    EXPECT_EQ(file.indexOf(f.act("mnuFileSaveOnly")), bar0 + 1);
    EXPECT_EQ(file.back(), f.act("mnuFileExit"));
    // Toolbar: four buttons by key with their tool tips.
    const std::vector<std::pair<const char*, const char*>> tools = {
        {"新規作成", "新規作成"}, {"開く", "開く"}, {"上書き保存", "全データ上書き保存"}, {"印刷", "印刷"}};
    ASSERT_EQ(f.menus->toolBar()->actions().size(), 4);
    for (const auto& [key, tip] : tools) EXPECT_EQ(f.act(key)->toolTip().toStdString(), tip);
}

TEST(MainMenus, EntriesOfUnavailableCommandsAreDisabled)
{
    // Only the project commands are wired, as before the later screens exist.
    const std::vector<std::string> wired = {"mnuFileNew",  "mnuFileOpen",     "mnuFileClose",      "mnuFileSave",
                                            "mnuFileSaveAs", "mnuFileSaveOnly", "mnuFileSaveAsOnly", "mnuFileExit",
                                            "mnuKeisanSet", "mnuEditCopy"};
    Fixture f(wired);
    for (const CommandRow& row : kCommands) {
        bool isWired = false;
        for (const std::string& w : wired) isWired = isWired || w == row.name;
        EXPECT_EQ(f.act(row.name)->isEnabled(), isWired) << row.name;
    }
    for (const char* help : {"mnuHelpContents", "mnuHelpSearchForHelpOn", "Question"}) EXPECT_TRUE(f.act(help)->isEnabled());
    EXPECT_TRUE(f.act("新規作成")->isEnabled());
    EXPECT_TRUE(f.act("上書き保存")->isEnabled());
    EXPECT_FALSE(f.act("印刷")->isEnabled());
    // A disabled entry's action does nothing when triggered.
    f.act("mnuAnoKeisan2")->trigger();
    EXPECT_TRUE(f.rec.calls.empty());

    // Wiring a later screen enables its entry and the toolbar button that runs it.
    f.rec.wired.clear();
    f.menus->refreshEnabled();
    EXPECT_TRUE(f.act("mnuAnoKeisan2")->isEnabled());
    EXPECT_TRUE(f.act("印刷")->isEnabled());
}

TEST(MainMenus, SecondModeHidesAndRenamesEntries)
{
    Fixture f;
    f.m.StartRoute = kelvo::kStartFirstMode;  // the switch is offered whatever route the program started by
    auto expectFirstModeEntries = [&] {
        EXPECT_TRUE(f.menuVisible("mnuEdit"));
        for (const char* name : {"mnuFileBar0", "mnuFileSaveOnly", "mnuFileSaveAsOnly"}) EXPECT_TRUE(f.act(name)->isVisible()) << name;
        EXPECT_EQ(f.act("mnuFileSave")->text().toStdString(), "全データ上書き保存(&S)");
        EXPECT_EQ(f.act("mnuFileSaveAs")->text().toStdString(), "全データ名前を付けて保存(&A)...");
    };
    expectFirstModeEntries();
    EXPECT_TRUE(f.menuVisible("mnuAnoGaide"));
    EXPECT_TRUE(f.act("mnuKeisanKe1Ke2")->isVisible());

    f.m.ProductMode = kelvo::kProductLateral;
    f.menus->layOutForMode();
    EXPECT_FALSE(f.menuVisible("mnuEdit"));
    EXPECT_FALSE(f.menuVisible("mnuAnoGaide"));
    for (const char* name : {"mnuFileBar0", "mnuFileSaveOnly", "mnuFileSaveAsOnly"}) EXPECT_FALSE(f.act(name)->isVisible()) << name;
    EXPECT_EQ(f.act("mnuFileSave")->text().toStdString(), "上書き保存(&S)");
    EXPECT_EQ(f.act("mnuFileSaveAs")->text().toStdString(), "名前を付けて保存(&A)");
    EXPECT_TRUE(f.menuVisible("mnuAnoKeisan"));
    EXPECT_TRUE(f.act("mnuKeisanKe1Ke2")->isVisible());
    // The toolbar's save button keeps its tool tip.
    EXPECT_EQ(f.act("上書き保存")->toolTip().toStdString(), "全データ上書き保存");

    // Back in the first mode: the entries return; the design guide stays hidden.
    f.m.ProductMode = kelvo::kProductNetwork;
    f.menus->layOutForMode();
    expectFirstModeEntries();
    EXPECT_FALSE(f.menuVisible("mnuAnoGaide"));
    EXPECT_TRUE(f.act("mnuKeisanKe1Ke2")->isVisible());
}

TEST(MainMenus, HelpEntriesOpenTheModesDocumentOrReportItMissing)
{
    TempDir dir;
    Fixture f;
    std::vector<std::string> opened;
    bool openerWorks = true;
    f.menus->setHelpFolder(dir.path.string());
    f.menus->setDocumentOpener([&](const std::string& path) {
        opened.push_back(path);
        return openerWorks;
    });
    std::string viewer;
    int lookups = 0;
    f.menus->setViewerFinder([&] {
        ++lookups;
        return viewer;
    });

    struct Row {
        const char* entry;
        int16_t mode;
        const char* file;
    };
    const Row rows[] = {
        {"mnuHelpContents", kelvo::kProductNetwork, "(Kelvo1)マニュアル.pdf"},
        {"mnuHelpSearchForHelpOn", kelvo::kProductNetwork, "(Kelvo1)設計手順.pdf"},
        {"Question", kelvo::kProductNetwork, "(Kelvo1)質問集.pdf"},
        {"mnuHelpContents", kelvo::kProductLateral, "(Kelvo2)マニュアル.pdf"},
        {"mnuHelpSearchForHelpOn", kelvo::kProductLateral, "(Kelvo2)設計手順.pdf"},
        {"Question", kelvo::kProductLateral, "(Kelvo2)質問集.pdf"},
    };
    // A missing document is reported by its name and the folder it was looked for in, in an OK
    // box without title, whether or not the desktop has a program for PDF files: the file is
    // looked for first, and no program is looked up for a file that is not there.
    for (const bool withViewer : {false, true}) {
        viewer = withViewer ? "pdfviewer.desktop" : "";
        for (const Row& r : rows) {
            f.m.ProductMode = r.mode;
            f.prompt.events.clear();
            f.act(r.entry)->trigger();
            ASSERT_EQ(f.prompt.events.size(), 1u) << r.entry;
            EXPECT_EQ(f.prompt.events[0].kind, ScriptedPrompt::Kind::Message);
            EXPECT_EQ(f.prompt.events[0].text,
                      std::string(r.file) + " が見つかりません！！！\r\n探した場所: " + dir.path.string())
                << r.entry;
            EXPECT_EQ(f.prompt.events[0].title, "");
        }
    }
    EXPECT_EQ(lookups, 0);
    EXPECT_TRUE(opened.empty());

    // An existing document without a program for PDF files: the no-viewer message, which names no
    // particular program; the lookup is repeated at the next call until a program is found.
    f.m.ProductMode = kelvo::kProductNetwork;
    const std::string manual = (dir.path / "(Kelvo1)マニュアル.pdf").string();
    std::ofstream(manual) << "%PDF-1.4\n";
    viewer.clear();
    for (int k = 0; k < 2; ++k) {
        f.prompt.events.clear();
        f.act("mnuHelpContents")->trigger();
        ASSERT_EQ(f.prompt.events.size(), 1u);
        EXPECT_EQ(f.prompt.events[0].text, "PDF を表示するプログラムがないため\r\nヘルプを表示できません！！！");
    }
    EXPECT_EQ(lookups, 2);
    EXPECT_TRUE(opened.empty());

    // With a program, the document is handed to it, silently; the program found is kept.
    viewer = "pdfviewer.desktop";
    f.prompt.events.clear();
    f.act("mnuHelpContents")->trigger();
    EXPECT_EQ(opened, std::vector<std::string>{manual});
    EXPECT_TRUE(f.prompt.events.empty());

    // No program could open it: the no-viewer message.
    openerWorks = false;
    f.act("mnuHelpContents")->trigger();
    ASSERT_EQ(f.prompt.events.size(), 1u);
    EXPECT_EQ(f.prompt.events[0].text, "PDF を表示するプログラムがないため\r\nヘルプを表示できません！！！");
    EXPECT_EQ(lookups, 3);
}

TEST(MainMenus, EntriesAndToolbarButtonsRunTheirCommands)
{
    Fixture f;
    for (const CommandRow& row : kCommands) {
        f.rec.calls.clear();
        f.act(row.name)->trigger();
        EXPECT_EQ(f.rec.calls, (std::map<std::string, int>{{row.name, 1}})) << row.name;
    }

    struct Tool {
        const char* key;
        const char* entry;
    };
    for (const Tool& t : {Tool{"新規作成", "mnuFileNew"}, Tool{"開く", "mnuFileOpen"}, Tool{"上書き保存", "mnuFileSave"},
                          Tool{"印刷", "mnuFilePrint"}}) {
        f.rec.calls.clear();
        f.act(t.key)->trigger();
        EXPECT_EQ(f.rec.calls, (std::map<std::string, int>{{t.entry, 1}})) << t.key;
    }
    f.rec.calls.clear();
    f.menus->runToolbarButton("閉じる");
    EXPECT_TRUE(f.rec.calls.empty());

    // A toolbar command that fails ends quietly.
    f.rec.failing = MenuCommand::OpenProject;
    EXPECT_NO_THROW(f.menus->runToolbarButton("開く"));
}

TEST(MainMenus, ReportChoiceBeforeAnyCalculationShowsMessage)
{
    Fixture f;
    f.m.CurStage = 0;
    for (const char* trigger : {"mnuFilePrint", "印刷"}) {
        f.prompt.events.clear();
        f.act(trigger)->trigger();
        EXPECT_EQ(f.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{"計算が終わっていません"}) << trigger;
        EXPECT_EQ(f.prompt.events[0].title, "");
    }
    EXPECT_TRUE(f.rec.calls.empty());
}

TEST(MainMenus, EditKeysStayWithAFocusedLineEdit)
{
    Fixture f;
    auto* central = new QWidget;
    auto* edit = new QLineEdit(central);
    auto* other = new QWidget(central);
    other->setFocusPolicy(Qt::StrongFocus);
    f.window.setCentralWidget(central);
    f.window.show();
    QApplication::setActiveWindow(&f.window);

    auto press = [](QWidget* w, int key) {
        return qt_sendShortcutOverrideEvent(w, 0, key, Qt::ControlModifier, QString(), false, 1);
    };
    // Elsewhere Ctrl+C is 閉じる and Ctrl+X is 終了.
    other->setFocus();
    ASSERT_TRUE(press(other, Qt::Key_C));
    ASSERT_TRUE(press(other, Qt::Key_X));
    EXPECT_EQ(f.rec.calls, (std::map<std::string, int>{{"mnuFileClose", 1}, {"mnuFileExit", 1}}));
    // In a line edit the copy, paste, cut, select-all and undo keys are the field's own.
    f.rec.calls.clear();
    edit->setFocus();
    for (int key : {Qt::Key_C, Qt::Key_V, Qt::Key_X, Qt::Key_A, Qt::Key_Z}) EXPECT_FALSE(press(edit, key)) << key;
    EXPECT_TRUE(f.rec.calls.empty());
    f.window.hide();
}

}  // namespace
