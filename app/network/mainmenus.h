// MainMenus: the main window's menu bar, its toolbar and the help viewer. Every entry carries its
// old control name as objectName ("mnuFileNew", an element of a control array "mnuFileMRU_1"),
// its caption with the "(&N)" accelerator and its Ctrl+letter shortcut, and runs one command of
// the window (MenuWindow).
//
// Rules kept here:
//   - An entry whose command the window does not have available is disabled: the screens of later
//     subsystems (settings, tools, report choice, printer settings, graph export, design guide) are
//     in the menus from the start and become usable when the window answers that it can open
//     them. The help entries are this class's own and always enabled.
//   - layOutForMode() is the menu part of the window's activation: the second product mode hides
//     the edit menu, the single-pond save entries with the separator before them and the design
//     guide menu, and renames the two whole-project save entries; the first mode shows those
//     entries again with their "全データ" captions (the design-guide menu stays as it is).
//   - "Kelvo1,Kelvo2の切り替え" is always shown, in both modes, so the second mode can be reached.
//   - Shortcuts have the window as their context. A line edit that has the focus keeps its own
//     Ctrl+C/V/X/A/Z (copy, paste, cut, select all, undo): typing in a number box never closes
//     the project or ends the program. Anywhere else these keys run 閉じる, ﾊﾞｰｼﾞｮﾝ情報, 終了,
//     全データ名前を付けて保存 and 特殊基準のデフォルト値設定.
//   - The help entries open the manual PDFs that lie in the program's folder with the desktop's
//     default program (no shell command is built); a missing file is reported by its name and the
//     folder it was looked for in, before any program is looked for.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>

#include "core/model/model.h"
#include "core/seams/prompt.h"

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

namespace kelvo::gui {

// --- Texts -------------------------------------------------------------------------------------

// Menus of the menu bar.
inline const std::string kMenuFileCaption = "ﾌｧｲﾙ(&F)";
inline const std::string kMenuEditCaption = "編集(&E)";
inline const std::string kMenuSettingsCaption = "基準等の設定(&K)";
inline const std::string kMenuToolsCaption = "厳密解法以外の計算(&Q)";
inline const std::string kMenuGuideCaption = "設計ガイド";
inline const std::string kMenuHelpCaption = "ﾍﾙﾌﾟ(&H)";

// Entries whose caption depends on the product mode.
inline const std::string kSaveAllCaption = "全データ上書き保存(&S)";
inline const std::string kSaveAllAsCaption = "全データ名前を付けて保存(&A)...";
inline const std::string kSaveSecondModeCaption = "上書き保存(&S)";
inline const std::string kSaveAsSecondModeCaption = "名前を付けて保存(&A)";

// 印刷内容指定 before any calculation (OK box without title).
inline const std::string kNotCalculatedMessage = "計算が終わっていません";
// Help viewer: a missing document (its file name precedes the tail, its folder follows the
// folder head) and no program for PDF files.
inline const std::string kHelpNotFoundTail = " が見つかりません！！！";
inline const std::string kHelpFolderHead = "\r\n探した場所: ";
inline const std::string kNoPdfViewerMessage = "PDF を表示するプログラムがないため\r\nヘルプを表示できません！！！";

// Toolbar tbToolBar: button keys (also the buttons' objectNames).
inline const std::string kToolNewKey = "新規作成";
inline const std::string kToolOpenKey = "開く";
inline const std::string kToolSaveKey = "上書き保存";
inline const std::string kToolPrintKey = "印刷";

// --- The commands the menus run -------------------------------------------------------------------

// The entries that run a command of the window, one each (the toolbar's buttons run four of them).
enum class MenuCommand {
    NewProject, OpenProject, CloseProject, SaveAll, SaveAllAs, SavePond, SavePondAs, PrinterSetup,
    ReportChoice, GraphExport, Exit, Relayout, ClearKeepLayout, SpecialDefaults, GeneralSettings,
    ModeSwitch, Tools, DesignGuide1, DesignGuide2, DesignGuide3, Version,
};

// The Click work of the entries (no arguments), which the main window implements. Every window a
// command opens is modal; the main window's activation work after it returns is the command's
// explicit call.
class MenuWindow {
public:
    // Whether the command can be run now; the menus disable the entry of a command that is not
    // (and the toolbar button that runs it) and never call it. The window answers false for the
    // screens that are later work.
    virtual bool available(MenuCommand command) const = 0;
    // Runs the work of the menu entry captioned `caption` as the window runs every handler (its
    // error boundary, then its refresh).
    virtual void runEntry(const std::string& caption, const std::function<void()>& work) = 0;

    // ﾌｧｲﾙ(&F)
    virtual void newProject() = 0;    // mnuFileNew "新規作成(&N)": the guard, then a new project
    virtual void openProject() = 0;   // mnuFileOpen "開く(&O)...": open a project
    virtual void closeProject() = 0;  // mnuFileClose "閉じる(&C)": the guard, then the data cleared
    virtual void saveAll() = 0;       // mnuFileSave: the whole project under its file (Save As when none)
    virtual void saveAllAs() = 0;     // mnuFileSaveAs: the whole project under a chosen name
    virtual void savePond() = 0;      // mnuFileSaveOnly "個別データ上書き保存(&M)": the current pond
    virtual void savePondAs() = 0;    // mnuFileSaveAsOnly "個別データ名前を付けて保存(&B)...": the current pond as
    virtual void printerSetup() = 0;  // mnuFilePageSetup "ﾌﾟﾘﾝﾀｰ設定(&U)...": the printer settings window ZPriSet
    // mnuFilePrint "印刷内容指定(&P)..." (and the toolbar's "印刷"): the report choice window
    // ZprintOut. Not called when no stage is current: the menus show kNotCalculatedMessage instead.
    virtual void reportChoice() = 0;
    virtual void graphExport() = 0;   // mnuGraphFileOut "グラフデータファイル出力(&G)": the window ZPriGraph
    virtual void requestExit() = 0;   // mnuFileExit "終了(&X)": the guard; on success the program ends
    // 編集(&E)
    virtual void relayout() = 0;         // mnuKeisanSet "池の再設定-横方向の池の削除(&I)": re-layout (the pond-deletion state)
    virtual void clearKeepLayout() = 0;  // mnuEditCopy "池の設定を残して全データ消去(&D)"
    // 基準等の設定(&K): the window of the product mode in force (first mode / second mode)
    virtual void specialDefaults() = 0;  // mnuKeisanKI "特殊基準のデフォルト値設定(&Z)": ZKizyun / ZKizyunK2
    virtual void generalSettings() = 0;  // mnuKeisanOP "基本設定(&R)": ZOption / ZOptionK2
    virtual void modeSwitch() = 0;       // mnuKeisanKe1Ke2 "Kelvo1,Kelvo2の切り替え": 閉じる, then the mode choice Ke1Ke2Menu
    // 厳密解法以外の計算(&Q)
    virtual void toolsMenu() = 0;  // mnuAnoKeisan2 "厳密解法以外の計算(&Y)": the tools menu window
    // 設計ガイド: the static guide windows
    virtual void designGuide1() = 0;  // mnuAnoGaide1 "浸透施設と調節池の複合施設設定": SintoDisp
    virtual void designGuide2() = 0;  // mnuAnoGaide2 "調節池の複合施設設定": SintoDisp2
    virtual void designGuide3() = 0;  // mnuAutoKeisan "自動計算方法": JidoDisp
    // ﾍﾙﾌﾟ(&H) (the three documents are opened by MainMenus itself)
    virtual void versionInfo() = 0;  // mnuHelpAbout "ﾊﾞｰｼﾞｮﾝ情報(&V)": the version window frmVersionInfo

protected:
    ~MenuWindow() = default;
};

// --- Help documents ------------------------------------------------------------------------------

enum class HelpDocument {
    Manual,     // mnuHelpContents "マニュアル(&L)"
    Procedure,  // mnuHelpSearchForHelpOn "計算手順(&T)..."
    Questions,  // Question "よくある質問集"
};

// File name of a help document for a product mode: "(Kelvo2)..." when productMode is 1 (the
// second mode), "(Kelvo1)..." for any other value.
std::string HelpDocumentFileName(HelpDocument doc, int productMode);

// Opens help documents. The desktop's program for PDF files is looked for first (`find`, default
// FindPdfViewer of gui/opendocument.h: empty when none is registered); a program found is kept for
// the viewer's life, a failed lookup is repeated at the next call. `open` starts the desktop's
// program for a file and returns false when none could be started (default OpenDocument).
class HelpViewer {
public:
    using Opener = std::function<bool(const std::string& path)>;
    using Finder = std::function<std::string()>;
    explicit HelpViewer(Prompt& prompt, Opener open = {}, Finder find = {});

    // Opens `path` (UTF-8). A missing file: its name + kHelpNotFoundTail + kHelpFolderHead + its
    // folder, and no program is looked for; no program for PDF files (or none could be started):
    // kNoPdfViewerMessage (both OK boxes without title). True when it was opened.
    bool Show(const std::string& path);

private:
    Prompt& prompt_;
    Opener open_;
    Finder find_;
    std::string viewer_;  // the program found for PDF files, empty until one has been found
};

// --- The menus -----------------------------------------------------------------------------------

class MainMenus : public QObject {
public:
    // Builds the menu bar of `window` (window.menuBar()) and adds the toolbar tbToolBar; the
    // entries run the commands of `commands`. The object is owned by the caller (it is not a child
    // of the window); `m`, `prompt` and `commands` must outlive it. Lays the menus out for
    // m.ProductMode.
    MainMenus(QMainWindow& window, Model& m, Prompt& prompt, MenuWindow& commands);
    ~MainMenus() override;

    // Enables or disables every entry and toolbar button again by which commands are available
    // (the constructor does so first).
    void refreshEnabled();

    // The menu part of the window's activation, for m.ProductMode (see the file's head).
    void layOutForMode();

    // The folder of the help documents (default: QCoreApplication::applicationDirPath()) and the
    // program that opens them (default: OpenDocument); for tests and packaging.
    void setHelpFolder(const std::string& folder);
    void setDocumentOpener(HelpViewer::Opener open);
    // Replaces the lookup of the desktop's program for PDF files (for tests).
    void setViewerFinder(HelpViewer::Finder find);
    // Full path of a help document for m.ProductMode.
    std::string helpDocumentPath(HelpDocument doc) const;

    // The Click work of the entries that do more than run their command.
    void filePrint();                    // mnuFilePrint: kNotCalculatedMessage when CurStage is 0
    bool showHelp(HelpDocument doc);     // the help entries (see HelpViewer::Show)
    // tbToolBar ButtonClick: runs the command of `key` (kTool...Key); another key does nothing.
    // A command that throws ends quietly.
    void runToolbarButton(const std::string& key);

    // An entry or separator by its objectName ("mnuFileSave"); nullptr when there is none.
    QAction* action(const QString& objectName) const;
    // A top-level menu by its objectName: mnuFile, mnuEdit, mnuKeisan, mnuAnoKeisan, mnuAnoGaide, mnuHelp.
    QMenu* menu(const QString& objectName) const;
    QToolBar* toolBar() const;

private:
    void build();
    // Runs `command` when it is available.
    void run(MenuCommand command);

    QMainWindow& window_;
    Model& m_;
    Prompt& prompt_;
    MenuWindow& commands_;
    std::string helpFolder_;
    HelpViewer::Opener opener_;
    HelpViewer::Finder finder_;
    std::unique_ptr<HelpViewer> help_;  // made at the first help command, kept for the run
    QPointer<QToolBar> toolBar_;
};

}  // namespace kelvo::gui
