// The main window's menu bar, toolbar and help viewer (see mainmenus.h).
#include "app/network/mainmenus.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "core/model/runvalues.h"
#include "gui/opendocument.h"

namespace kelvo::gui {

namespace {

// Title of the program's information boxes that have none.
const std::string kNoTitle;

// What an entry does.
enum class Work {
    Command,    // runs its command; disabled while the command is not available
    FilePrint,  // 印刷内容指定: the calculation check, then its command
    Help,       // opens a help document: always enabled
    Unused,     // mnuFileMRU: kept hidden and disabled (nothing fills or handles them)
    Separator,
};

// One row of MenuTable. Which fields count depends on work: command is read for Command and
// FilePrint, doc for Help. The helpers below fill the other fields with placeholders, so look at
// work before trusting either.
struct Entry {
    const char* name;     // objectName
    const char* caption;  // byte-exact, with its accelerator
    const char* shortcut; // portable text of the key sequence, or empty
    Work work;
    MenuCommand command;  // the command of a Command or FilePrint entry
    HelpDocument doc;     // the document of a Help entry
};

// caption points at a constant of the header rather than holding a copy, so the string must
// outlive the table.
struct MenuDef {
    const char* name;
    const std::string* caption;
    std::vector<Entry> entries;
};

Entry Cmd(const char* name, const char* caption, const char* shortcut, MenuCommand command)
{
    return {name, caption, shortcut, Work::Command, command, HelpDocument::Manual};
}
// The empty braces give the first enumerator, NewProject, but a separator never runs it: build()
// and EntryEnabled() choose by work before they look at command.
Entry Sep(const char* name) { return {name, "", "", Work::Separator, {}, HelpDocument::Manual}; }
Entry HelpEntry(const char* name, const char* caption, const char* shortcut, HelpDocument doc)
{
    return {name, caption, shortcut, Work::Help, {}, doc};
}
Entry Unused(const char* name) { return {name, "", "", Work::Unused, {}, HelpDocument::Manual}; }

// The window's function of a command.
using Command = void (MenuWindow::*)();
// The pointers name virtual functions of MenuWindow, so a call through one reaches the window's
// own override. A value added to MenuCommand needs a case here, because run() calls the result
// without testing it for null.
Command CommandOf(MenuCommand command)
{
    switch (command) {
    case MenuCommand::NewProject: return &MenuWindow::newProject;
    case MenuCommand::OpenProject: return &MenuWindow::openProject;
    case MenuCommand::CloseProject: return &MenuWindow::closeProject;
    case MenuCommand::SaveAll: return &MenuWindow::saveAll;
    case MenuCommand::SaveAllAs: return &MenuWindow::saveAllAs;
    case MenuCommand::SavePond: return &MenuWindow::savePond;
    case MenuCommand::SavePondAs: return &MenuWindow::savePondAs;
    case MenuCommand::PrinterSetup: return &MenuWindow::printerSetup;
    case MenuCommand::ReportChoice: return &MenuWindow::reportChoice;
    case MenuCommand::GraphExport: return &MenuWindow::graphExport;
    case MenuCommand::Exit: return &MenuWindow::requestExit;
    case MenuCommand::Relayout: return &MenuWindow::relayout;
    case MenuCommand::ClearKeepLayout: return &MenuWindow::clearKeepLayout;
    case MenuCommand::SpecialDefaults: return &MenuWindow::specialDefaults;
    case MenuCommand::GeneralSettings: return &MenuWindow::generalSettings;
    case MenuCommand::ModeSwitch: return &MenuWindow::modeSwitch;
    case MenuCommand::Tools: return &MenuWindow::toolsMenu;
    case MenuCommand::DesignGuide1: return &MenuWindow::designGuide1;
    case MenuCommand::DesignGuide2: return &MenuWindow::designGuide2;
    case MenuCommand::DesignGuide3: return &MenuWindow::designGuide3;
    case MenuCommand::Version: return &MenuWindow::versionInfo;
    }
    return nullptr;
}

// The menu bar, menus and entries in display order.
const std::vector<MenuDef>& MenuTable()
{
    // Built once, at the first call, and constant afterwards. FindEntry returns pointers into it,
    // and build(), refreshEnabled() and the toolbar all work from these same rows, so a name
    // changed here must also change in kToolButtons and layOutForMode().
    static const std::vector<MenuDef> table = {
        {"mnuFile", &kMenuFileCaption,
         {
             Cmd("mnuFileNew", "新規作成(&N)", "Ctrl+N", MenuCommand::NewProject),
             Cmd("mnuFileOpen", "開く(&O)...", "Ctrl+O", MenuCommand::OpenProject),
             Cmd("mnuFileClose", "閉じる(&C)", "Ctrl+C", MenuCommand::CloseProject),
             Sep("mnuFileBar1"),
             Cmd("mnuFileSave", "全データ上書き保存(&S)", "Ctrl+S", MenuCommand::SaveAll),
             Cmd("mnuFileSaveAs", "全データ名前を付けて保存(&A)...", "Ctrl+A", MenuCommand::SaveAllAs),
             Sep("mnuFileBar0"),  // the separator before the single-pond save entries
             Cmd("mnuFileSaveOnly", "個別データ上書き保存(&M)", "Ctrl+M", MenuCommand::SavePond),
             Cmd("mnuFileSaveAsOnly", "個別データ名前を付けて保存(&B)...", "Ctrl+B", MenuCommand::SavePondAs),
             Sep("mnuFileBar2"),
             Cmd("mnuFilePageSetup", "ﾌﾟﾘﾝﾀｰ設定(&U)...", "Ctrl+U", MenuCommand::PrinterSetup),
             {"mnuFilePrint", "印刷内容指定(&P)...", "Ctrl+P", Work::FilePrint, MenuCommand::ReportChoice,
              HelpDocument::Manual},
             Cmd("mnuGraphFileOut", "グラフデータファイル出力(&G)", "Ctrl+G", MenuCommand::GraphExport),
             Sep("mnuFileBar3"),
             Unused("mnuFileMRU_1"),
             Unused("mnuFileMRU_2"),
             Unused("mnuFileMRU_3"),
             Cmd("mnuFileExit", "終了(&X)", "Ctrl+X", MenuCommand::Exit),
         }},
        {"mnuEdit", &kMenuEditCaption,
         {
             Cmd("mnuKeisanSet", "池の再設定-横方向の池の削除(&I)", "Ctrl+I", MenuCommand::Relayout),
             Cmd("mnuEditCopy", "池の設定を残して全データ消去(&D)", "Ctrl+D", MenuCommand::ClearKeepLayout),
         }},
        {"mnuKeisan", &kMenuSettingsCaption,
         {
             Cmd("mnuKeisanKI", "特殊基準のデフォルト値設定(&Z)", "Ctrl+Z", MenuCommand::SpecialDefaults),
             Cmd("mnuKeisanOP", "基本設定(&R)", "Ctrl+R", MenuCommand::GeneralSettings),
             Cmd("mnuKeisanKe1Ke2", "Kelvo1,Kelvo2の切り替え", "", MenuCommand::ModeSwitch),
         }},
        {"mnuAnoKeisan", &kMenuToolsCaption,
         {
             Cmd("mnuAnoKeisan2", "厳密解法以外の計算(&Y)", "Ctrl+Y", MenuCommand::Tools),
         }},
        {"mnuAnoGaide", &kMenuGuideCaption,
         {
             Cmd("mnuAnoGaide1", "浸透施設と調節池の複合施設設定", "", MenuCommand::DesignGuide1),
             Cmd("mnuAnoGaide2", "調節池の複合施設設定", "", MenuCommand::DesignGuide2),
             Cmd("mnuAutoKeisan", "自動計算方法", "", MenuCommand::DesignGuide3),
         }},
        {"mnuHelp", &kMenuHelpCaption,
         {
             HelpEntry("mnuHelpContents", "マニュアル(&L)", "Ctrl+L", HelpDocument::Manual),
             HelpEntry("mnuHelpSearchForHelpOn", "計算手順(&T)...", "Ctrl+T", HelpDocument::Procedure),
             HelpEntry("Question", "よくある質問集", "", HelpDocument::Questions),
             Cmd("mnuHelpAbout", "ﾊﾞｰｼﾞｮﾝ情報(&V)", "Ctrl+V", MenuCommand::Version),
         }},
    };
    return table;
}

// The toolbar's buttons: key (also tool tip head), tool tip, icon, the entry whose work it runs.
struct ToolButton {
    // The key serves as the action's text and objectName and is also what runToolbarButton
    // compares.
    const std::string* key;
    const char* toolTip;
    QStyle::StandardPixmap icon;
    const char* themeIcon;
    // Used only to copy the enabled state of that menu entry. The click itself is decided by key
    // in runToolbarButton, so a new button needs both places to agree.
    const char* entry;
};

const ToolButton kToolButtons[] = {
    {&kToolNewKey, "新規作成", QStyle::SP_FileIcon, "document-new", "mnuFileNew"},
    {&kToolOpenKey, "開く", QStyle::SP_DialogOpenButton, "document-open", "mnuFileOpen"},
    {&kToolSaveKey, "全データ上書き保存", QStyle::SP_DialogSaveButton, "document-save", "mnuFileSave"},
    {&kToolPrintKey, "印刷", QStyle::SP_FileDialogDetailedView, "document-print", "mnuFilePrint"},
};

// Linear search that compares the text, not the pointers, and returns the first match; names must
// therefore be unique across all menus. An unknown name gives nullptr.
const Entry* FindEntry(const std::string& name)
{
    for (const MenuDef& menu : MenuTable())
        for (const Entry& e : menu.entries)
            if (name == e.name) return &e;
    return nullptr;
}

// A FilePrint entry depends on its command alone, not on whether a calculation exists: 印刷内容指定
// stays enabled before one, and filePrint() then shows the message.
bool EntryEnabled(const Entry& e, const MenuWindow& commands)
{
    switch (e.work) {
    case Work::Command:
    case Work::FilePrint: return commands.available(e.command);
    case Work::Help:
    case Work::Separator: return true;
    case Work::Unused: return false;
    }
    return false;
}

}  // namespace

// --- Help documents ------------------------------------------------------------------------------

std::string HelpDocumentFileName(HelpDocument doc, int productMode)
{
    // Only kProductLateral selects the second product. With it Manual gives "(Kelvo2)マニュアル.pdf";
    // any other mode gives "(Kelvo1)マニュアル.pdf".
    const std::string product = productMode == kProductLateral ? "(Kelvo2)" : "(Kelvo1)";
    switch (doc) {
    case HelpDocument::Manual: return product + "マニュアル.pdf";
    case HelpDocument::Procedure: return product + "設計手順.pdf";
    case HelpDocument::Questions: return product + "質問集.pdf";
    }
    return {};
}

HelpViewer::HelpViewer(Prompt& prompt, Opener open, Finder find)
    : prompt_(prompt), open_(std::move(open)), find_(std::move(find))
{
    // An empty function means the default. MainMenus relies on this, as it passes its opener_ and
    // finder_ on even when nobody has set them.
    if (!open_) open_ = OpenDocument;
    if (!find_) find_ = FindPdfViewer;
}

bool HelpViewer::Show(const std::string& path)
{
    // The file first: a manual that is not installed is not a missing program.
    const std::filesystem::path file(path);
    // With an error code, exists() reports a failed lookup as false instead of throwing, so an
    // unreadable folder ends in the same message as a missing file.
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(file, ec)) {
        // For "/opt/app/a.pdf" the text reads "a.pdf が見つかりません！！！", then on a new line "探した場所:
        // /opt/app".
        prompt_.message(file.filename().string() + kHelpNotFoundTail + kHelpFolderHead + file.parent_path().string(),
                        kNoTitle);
        return false;
    }
    // viewer_ only records that a program exists; its value is not handed to open_, which gets
    // just the document's path.
    if (viewer_.empty()) viewer_ = find_();
    if (viewer_.empty()) {
        prompt_.message(kNoPdfViewerMessage, kNoTitle);
        return false;
    }
    // A failed start leaves viewer_ filled, so the next call skips the lookup and tries to open
    // the document again.
    if (!open_(path)) {
        prompt_.message(kNoPdfViewerMessage, kNoTitle);
        return false;
    }
    return true;
}

// --- The menus -----------------------------------------------------------------------------------

MainMenus::MainMenus(QMainWindow& window, Model& m, Prompt& prompt, MenuWindow& commands)
    : window_(window), m_(m), prompt_(prompt), commands_(commands),
      helpFolder_(QCoreApplication::applicationDirPath().toStdString())
{
    // build() must come first: the other two steps find the actions by objectName and silently
    // pass over names that do not exist yet.
    build();
    refreshEnabled();
    layOutForMode();
}

// The menus, actions and toolbar belong to the window and outlive this object. Their connections
// use it as context, so Qt drops them here and a later click does not reach a destroyed object.
MainMenus::~MainMenus() = default;

// Meant to run once, from the constructor; a second call would append the same menus and another
// toolbar.
void MainMenus::build()
{
    QMenuBar* bar = window_.menuBar();
    for (const MenuDef& def : MenuTable()) {
        QMenu* menu = bar->addMenu(QString::fromStdString(*def.caption));
        menu->setObjectName(QString::fromLatin1(def.name));
        for (const Entry& e : def.entries) {
            const QString name = QString::fromLatin1(e.name);
            if (e.work == Work::Separator) {
                // A separator is an action too. Naming it lets layOutForMode() hide mnuFileBar0
                // together with the entries below it.
                menu->addSeparator()->setObjectName(name);
                continue;
            }
            QAction* act = menu->addAction(QString::fromUtf8(e.caption));
            act->setObjectName(name);
            // The window is the shortcut's context; a focused line edit still claims its own
            // editing keys first (Qt asks it through ShortcutOverride), see the header.
            if (*e.shortcut) {
                // Portable text is read the same way in every locale, so "Ctrl+N" does not depend
                // on translated key names.
                act->setShortcut(QKeySequence(QString::fromLatin1(e.shortcut), QKeySequence::PortableText));
                act->setShortcutContext(Qt::WindowShortcut);
            }
            switch (e.work) {
            case Work::Command: {
                const MenuCommand command = e.command;
                // The click passes through runEntry, which wraps the work, then run(), which
                // checks availability again. The caption handed over is the table's, copied at
                // build time, so the renaming in layOutForMode() does not alter it.
                connect(act, &QAction::triggered, this,
                        [this, command, caption = std::string(e.caption)] { commands_.runEntry(caption, [=, this] { run(command); }); });
                break;
            }
            case Work::FilePrint:
                // Goes to filePrint() rather than straight to run(), so the check for a current
                // stage comes before the report choice.
                connect(act, &QAction::triggered, this,
                        [this, caption = std::string(e.caption)] { commands_.runEntry(caption, [this] { filePrint(); }); });
                break;
            case Work::Help: {
                const HelpDocument doc = e.doc;
                connect(act, &QAction::triggered, this,
                        [this, doc, caption = std::string(e.caption)] { commands_.runEntry(caption, [=, this] { showHelp(doc); }); });
                break;
            }
            case Work::Unused: act->setVisible(false); break;
            // Separators have already left through the continue above; the case only keeps the
            // switch complete.
            case Work::Separator: break;
            }
        }
    }

    // The window owns the toolbar. toolBar_ is a QPointer and turns null if the window deletes it
    // first, which is why the methods below test it.
    toolBar_ = new QToolBar(&window_);
    toolBar_->setObjectName(QStringLiteral("tbToolBar"));
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    // QMainWindow offers these toggle actions in its context menu; hiding this one keeps the user
    // from switching the toolbar off there.
    toolBar_->toggleViewAction()->setVisible(false);
    for (const ToolButton& b : kToolButtons) {
        const QString key = QString::fromStdString(*b.key);
        // The style's standard icon is the fallback for desktops whose icon theme lacks the name.
        const QIcon icon = QIcon::fromTheme(QString::fromLatin1(b.themeIcon),
                                            window_.style()->standardIcon(b.icon));
        QAction* act = toolBar_->addAction(icon, key);
        act->setObjectName(key);
        act->setToolTip(QString::fromUtf8(b.toolTip));
        const std::string k = *b.key;
        // Unlike a menu entry, a button does not go through runEntry; runToolbarButton has its own
        // catch instead.
        connect(act, &QAction::triggered, this, [this, k] { runToolbarButton(k); });
    }
    window_.addToolBar(Qt::TopToolBarArea, toolBar_);
}

void MainMenus::run(MenuCommand command)
{
    // Asked again at the moment of the click, because the enabled state on show is only as recent
    // as the last refreshEnabled().
    if (commands_.available(command)) (commands_.*CommandOf(command))();
}

void MainMenus::refreshEnabled()
{
    for (const MenuDef& def : MenuTable())
        for (const Entry& e : def.entries)
            if (QAction* act = action(QString::fromLatin1(e.name))) act->setEnabled(EntryEnabled(e, commands_));
    if (!toolBar_) return;
    for (const ToolButton& b : kToolButtons) {
        QAction* act = toolBar_->findChild<QAction*>(QString::fromStdString(*b.key));
        // The button takes the state of its menu entry, so 印刷 follows mnuFilePrint and with it the
        // availability of ReportChoice.
        const Entry* e = FindEntry(b.entry);
        if (act && e) act->setEnabled(EntryEnabled(*e, commands_));
    }
}

void MainMenus::layOutForMode()
{
    const bool second = m_.ProductMode == kProductLateral;
    auto show = [this](const char* name, bool visible) {
        if (QAction* act = action(QString::fromLatin1(name))) act->setVisible(visible);
    };
    auto showMenu = [this](const char* name, bool visible) {
        // A menu's title in the bar is shown or hidden through its menuAction(); hiding the QMenu
        // itself would only close its popup.
        if (QMenu* mn = menu(QString::fromLatin1(name))) mn->menuAction()->setVisible(visible);
    };

    showMenu("mnuEdit", !second);
    showMenu("mnuAnoKeisan", true);
    show("mnuFileBar0", !second);
    show("mnuFileSaveOnly", !second);
    show("mnuFileSaveAsOnly", !second);
    // The first mode writes back kSaveAllCaption, which must stay equal to the caption in
    // MenuTable, or the entry would change its text at the first layout. setText leaves the Ctrl+S
    // shortcut alone.
    if (QAction* save = action(QStringLiteral("mnuFileSave")))
        save->setText(QString::fromStdString(second ? kSaveSecondModeCaption : kSaveAllCaption));
    if (QAction* saveAs = action(QStringLiteral("mnuFileSaveAs")))
        saveAs->setText(QString::fromStdString(second ? kSaveAsSecondModeCaption : kSaveAllAsCaption));
    // The design guide is hidden in the second mode and not shown again by the first.
    if (second) showMenu("mnuAnoGaide", false);
    // The mode switch stays in both modes, whatever route the program started by, so that the
    // other mode can always be reached.
    show("mnuKeisanKe1Ke2", true);
}

void MainMenus::setHelpFolder(const std::string& folder) { helpFolder_ = folder; }

void MainMenus::setDocumentOpener(HelpViewer::Opener open)
{
    opener_ = std::move(open);
    // The viewer took its own copy of the opener when it was made. Dropping it makes the next
    // showHelp() build one with the new opener, and also forgets the PDF program already found.
    help_.reset();
}

void MainMenus::setViewerFinder(HelpViewer::Finder find)
{
    finder_ = std::move(find);
    help_.reset();
}

std::string MainMenus::helpDocumentPath(HelpDocument doc) const
{
    // Worked out at each call, so a new folder or product mode takes effect without rebuilding the
    // viewer. Folder "/opt/app" with Questions in the first mode gives "/opt/app/(Kelvo1)質問集.pdf".
    return (std::filesystem::path(helpFolder_) / HelpDocumentFileName(doc, m_.ProductMode)).string();
}

// Shared by the menu entry and the toolbar's 印刷, so both refuse in the same way while CurStage is
// 0.
void MainMenus::filePrint()
{
    if (m_.CurStage == 0) {
        prompt_.message(kNotCalculatedMessage, kNoTitle);
        return;
    }
    run(MenuCommand::ReportChoice);
}

bool MainMenus::showHelp(HelpDocument doc)
{
    if (!help_) help_ = std::make_unique<HelpViewer>(prompt_, opener_, finder_);
    return help_->Show(helpDocumentPath(doc));
}

void MainMenus::runToolbarButton(const std::string& key)
{
    // A failing command ends quietly, as the old toolbar's handler ignored every error.
    try {
        // Handled apart from the plain commands, since calling run() with ReportChoice here would
        // skip the stage check.
        if (key == kToolPrintKey) {
            filePrint();
            return;
        }
        if (key == kToolNewKey) run(MenuCommand::NewProject);
        else if (key == kToolOpenKey) run(MenuCommand::OpenProject);
        else if (key == kToolSaveKey) run(MenuCommand::SaveAll);
    } catch (...) {
    }
}

QAction* MainMenus::action(const QString& objectName) const
{
    // findChild searches all levels, so it reaches actions owned by the menus inside the bar. The
    // toolbar comes second; its objectNames are the Japanese keys and do not collide with the menu
    // names.
    if (QAction* act = window_.menuBar()->findChild<QAction*>(objectName)) return act;
    return toolBar_ ? toolBar_->findChild<QAction*>(objectName) : nullptr;
}

QToolBar* MainMenus::toolBar() const { return toolBar_.data(); }

QMenu* MainMenus::menu(const QString& objectName) const
{
    return window_.menuBar()->findChild<QMenu*>(objectName);
}

}  // namespace kelvo::gui
