// The project commands of the main window: open a project, the four save commands, close, new,
// exit, the two data clearings, and the unsaved-data guard that every command replacing or
// discarding the model asks first. A controller without widgets: it works on the model, asks
// through Prompt and FileChooser, and calls what the main window's other parts own through its
// ports (MainWindowPort, ProjectCommandWindow).
//
// Rules kept here beyond the old commands:
//   - Open resets nothing before a file was read: a cancelled dialog or a refused file leaves the
//     loaded project (layout, data, file names) as it was. The file is read into a copy of the
//     model that replaces it only when the read succeeded.
//   - Close and New ask every question (the guard's and the clearing's) before they reset anything.
//   - The guard's questions (whether to save, whether to save the automatic-calculation results)
//     offer はい / いいえ / キャンセル; キャンセル, Esc and the box's close button stop the command
//     (the exit, the close, the new project, the open) with the model and its unsaved marks as
//     they were.
//   - A Yes to a guard question whose save is then cancelled or fails cancels the command (the
//     exit, the close, the new project, the open): nothing unsaved is discarded. A No to the first
//     question is the whole answer: the results' question does not follow.
//   - Every save asks before it replaces an existing file (ReplaceConfirmed); a whole-project save
//     with nothing to save says so (kNothingToSaveMessage), except inside the guard's own save.
//   - A change that only the project file keeps (ProjectChanged, set by the layout, the pitch and
//     the automatic-calculation settings; see MarkProjectUnsaved) makes the guard ask; a whole
//     project save, an open and the clearings reset it.
//   - So does data entered on the input screens and not saved since (EntryUnsaved,
//     core/model/entrymark.h): a whole-project save, a pond save where the pond's file holds the
//     whole project, an open and the clearings reset it. The guard's No leaves it set: a command
//     that then stops (an open whose dialog is cancelled) keeps the data and its mark.
//   - So do a stand-alone tool's inputs typed and not saved since (ToolWorkUnsaved): only a
//     whole-project save writes them. Without a current pond no file can hold them, and Open asks
//     whether to discard them (kToolWorkDiscardQuestion; No opens nothing).
//   - A file name (ProjectFilePath, DataFileName, a pond's PondFilePath) is recorded only after the
//     file was read or written successfully. New and Close forget the project's file: a save then
//     asks for a name.
#pragma once

#include <string>

#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "app/results/mainwindowport.h"

namespace kelvo::gui {

// --- Texts -------------------------------------------------------------------------------------

// The guard's first question (unsaved settings or project changes).
inline const std::string kGuardCloseQuestion = "全データが保存されていません。保存しますか";
inline const std::string kGuardNewOpenQuestion = "全データおよび変更データが保存されていません。保存しますか";
inline const std::string kGuardSecondModeQuestion = "変更データが保存されていません。保存しますか";
// Open without a current pond while a tool's inputs are not saved (Yes/No, default No).
inline const std::string kToolWorkDiscardQuestion =
    "その他計算の入力データが保存されていません。\r\n破棄してファイルを開きますか";
// The exit's first question, in the first and in the second mode.
inline const std::string kGuardExitQuestion = "全データおよび変更データが保存されていません\r\n保存しますか";
inline const std::string kGuardExitSecondModeQuestion = "変更データが保存されていません\r\n保存しますか";
// The result question of the guard and of the save commands.
inline const std::string kAutoResultQuestion = "自動計算結果を保存しますか";
// A save without a current pond (OK box without title).
inline const std::string kNoDataMessage = "データが入力されていません";
// A whole-project save whose final pond has no data yet (an empty layout among them): nothing is
// written.
inline const std::string kNothingToSaveMessage =
    "全データを保存できません。\r\n最終池のデータが入力されていません。\r\n池を選んでデータを入力してから保存してください";
// The clearing questions.
inline const std::string kClearAllQuestion = "全データを消去します\r\nよろしいですか";
inline const std::string kClearKeepLayoutQuestion = "池の設定を残して全データを消去します。よろしいですか。";
// After an open whose intensity formula gave a negative block (OK box without title).
inline const std::string kNegativeIntensityMessage = "降雨強度が負の値になります\r\n降雨強度式を見直してください";
// Heads of the network frame's caption (followed by ProjectFileLabel).
inline const std::string kNetworkFrameSelecting = "池の選択 ";
inline const std::string kNetworkFrameSetting = "池の設定 ";
// Titles of the file dialogs.
inline const std::string kOpenDialogTitle = "開く";
inline const std::string kSaveDialogTitle = "名前を付けて保存";
// Filters of the save dialogs: head + ext + ")|*." + ext + tail.
inline const std::string kSaveAllFilterHead = "全ﾃﾞｰﾀﾌｧｲﾙ(*.";
inline const std::string kSaveAllFilterTail = "|個ﾃﾞｰﾀﾌｧｲﾙ(*.dat)|*.dat|全てのﾌｧｲﾙ(*.*)|*.*";
inline const std::string kSaveAllSecondModeHead = "ﾃﾞｰﾀﾌｧｲﾙ(*.";
inline const std::string kSaveAllSecondModeTail = "|全てのﾌｧｲﾙ(*.*)|*.*";
inline const std::string kSavePondFilter = "ﾃﾞｰﾀﾌｧｲﾙ(*.dat)|*.dat|全てのﾌｧｲﾙ(*.*)|*.*";
// Filters of the open dialog: head + ext + ")|*." + ext + tail, by the hydrograph option, the mode
// and the preferred extension.
inline const std::string kOpenHandGivenHead = "ﾃﾞｰﾀﾌｧｲﾙ(*.";
inline const std::string kOpenHandGivenTail = "|全てのﾌｧｲﾙ(*.*)|*.*|全ﾃﾞｰﾀﾌｧｲﾙ(*.kel)|*.kel|個ﾃﾞｰﾀﾌｧｲﾙ(*.dat)|*.dat";
inline const std::string kOpenSecondModeHead = "ﾃﾞｰﾀﾌｧｲﾙ(*.";
inline const std::string kOpenSecondModeTail = "|ﾃﾞｰﾀﾌｧｲﾙ(*.k2d)|*.k2d|全てのﾌｧｲﾙ(*.*)|*.*";
inline const std::string kOpenWholeHead = "全ﾃﾞｰﾀﾌｧｲﾙ(*.";
inline const std::string kOpenWholeTail = "|個ﾃﾞｰﾀﾌｧｲﾙ(*.dat)|*.dat|全てのﾌｧｲﾙ(*.*)|*.*";
inline const std::string kOpenPondHead = "個ﾃﾞｰﾀﾌｧｲﾙ(*.";
inline const std::string kOpenPondTail = "|全ﾃﾞｰﾀﾌｧｲﾙ(*.kel)|*.kel|全てのﾌｧｲﾙ(*.*)|*.*";
inline const std::string kOpenAnyHead = "全てのﾌｧｲﾙ(*.";
inline const std::string kOpenAnyTail = "|全ﾃﾞｰﾀﾌｧｲﾙ(*.kel)|*.kel|個ﾃﾞｰﾀﾌｧｲﾙ(*.dat)|*.dat";
inline const std::string kFilterPatternJoin = ")|*.";

// --- Extensions and files ------------------------------------------------------------------------

inline const std::string kExtCalculated = "kel";  // whole project, hydrographs calculated
inline const std::string kExtHandGiven = "kem";   // whole project, hydrographs given by hand
inline const std::string kExtPond = "dat";        // one pond; also the second mode's project
inline const std::string kExtAny = "*";
// Extension of the old result files in SystemData (DeleteResultFiles).
inline const std::string kResultFileExt = ".$$$";

// --- Outcomes ----------------------------------------------------------------------------------

enum class SaveOutcome {
    Saved,          // the file was written
    NothingToSave,  // no current pond, or the pond to save has no data: nothing was written
    Cancelled,      // the user cancelled the dialog
    Failed,         // the write failed (ProjectWrite has told the user)
};

// Who asks the guard: Close, New/Open and Exit have their own first question; Open ends after a
// Yes to it.
enum class GuardCaller { Close, New, Open, Exit };

enum class GuardOutcome {
    Proceed,     // go on: nothing was due, the user answered No, or the save succeeded
    SavedFirst,  // Open only: the first question was answered Yes and the save succeeded (Open ends;
                 // with nothing to save the guard proceeds and Open goes on to its dialog)
    Cancelled,   // キャンセル, or a Yes whose save was cancelled or failed: the caller stops
};

// --- What the main window's other parts own, besides MainWindowPort ----------------------------
class ProjectCommandWindow {
public:
    // The main window's Load run again as its reset: re-initialises the window and the run-wide
    // defaults (a zero DeltaT becomes 10 min; the pond-setup and result frames are hidden unless
    // KeepFramesOnLoad is 1; NetworkPhase 1 when it was 0; the network drawn again).
    virtual void load() = 0;
    // "池確定": the whole layout confirmation, as a click with its release work (IKEKAKUTEI, the
    // network in its selection form, ProjectSaved 0).
    virtual void confirmLayout() = 0;
    // "池確定" as an opened project confirms its layout: the click's work alone (IKEKAKUTEI and the
    // selection form), without the release's calculation.
    virtual void confirmLayoutClick() = 0;
    // ISESEN(form): the network frame in its setup (1) or selection (2) form.
    virtual void networkFrameForm(int form) = 0;
    // Settei: lays the network diagram out for StageCount.
    virtual void layoutDiagram() = 0;
    // Bancolor2(0): highlights the label of the selected pond (SelStage, SelPond) and remembers it.
    virtual void highlightSelectedPond() = 0;
    // Fbold(stage, pond, ...): the label of a pond that has a data file bold (true) or normal.
    virtual void boldPondLabel(int stage, int pond, bool bold) = 0;
    // The pitch box Text2 shows DeltaT (FormatR "##0.0", right-aligned).
    virtual void showPitch() = 0;
    // Frame2Set and Jmenuno, then the automatic-calculation frame Frame2 shown (true) or hidden.
    virtual void showAutoCalcFrame(bool show) = 0;
    // The button "ｼﾐｭﾚｰｼｮﾝ" (Command6) shown or hidden.
    virtual void showSimulationButton(bool show) = 0;
    // Option2 "なし(解除)" of the automatic-calculation frame selected, its click work run.
    virtual void selectNoAutoCalc() = 0;
    // Option23 "流出抑制効 果 図" selected, its click work run (after "データが入力されていません").
    virtual void chooseEvaluationDiagram() = 0;
    // After an open: the focus to Option23 when it is visible, Printerprintm(Printer2, 1).
    virtual void showPreview() = 0;
    // The caption of the network frame Frame14.
    virtual void setNetworkFrameCaption(const std::string& caption) = 0;
    // New: the input-steps label of the mode placed and shown (Label27 at 5400, 1920 twips in the
    // first mode; Label28 at 5400, 3960 in the second).
    virtual void showInputSteps() = 0;

protected:
    ~ProjectCommandWindow() = default;
};

// --- Plain rules ---------------------------------------------------------------------------------

// The extension the open dialog offers first: "kem" with hand-given hydrographs (either mode);
// with calculated ones "dat" in the second mode, else by PreferredExt 1 "kel", 2 "dat", 3 "*";
// empty for another PreferredExt.
std::string OpenDialogExtension(const Model& m);
// The open dialog's filter for that extension (empty when the extension is).
std::string OpenDialogFilter(const Model& m);
// The open dialog's filter that lists `ext` ("kel", "dat", "kem", "*") first.
std::string OpenDialogFilterFor(const Model& m, const std::string& ext);
// The whole project's extension when saving: "dat" in the second mode, else "kel" or "kem".
std::string ProjectSaveExtension(const Model& m);

// Whether the guard's first question is due: a pond is current and either ProjectChanged,
// EntryUnsaved or ToolWorkUnsaved is set, or (in the second mode always, in the first only while ProjectSaved is not
// 1) a page-numbering setting differs from its stored copy or OptionsDirty is set.
bool UnsavedSettingsQuestionDue(const Model& m);

// Deletes every "*.$$$" file in dataFolder/SystemData. Returns how many were deleted. The
// commands delete the per-stage result files by their writer's own names (DeleteStageResultFiles,
// which takes these too).
int DeleteResultFiles(const std::string& dataFolder);

// --- The controller ------------------------------------------------------------------------------

class ProjectCommands {
public:
    // `main` (the calculation with the window's result controls, Nashing, the repaint) and `window`
    // are the main window's; everything given must outlive the controller.
    ProjectCommands(Model& m, Prompt& prompt, FileChooser& files, MainWindowPort& main, ProjectCommandWindow& window);

    // "開く(&O)...": the guard, the open dialog, the read into a copy of the model and, when it was
    // read, the new layout confirmed, calculated and shown. Returns true when a project was read.
    bool Open();
    // Open's read of the file `path` once it was chosen (without the guard and the dialog): the read
    // into a copy of the model and, when it was read, the new layout confirmed, calculated and
    // shown. Returns true when the project was read; a refused file leaves the model as it was.
    bool OpenPath(std::string path);

    // "全データ上書き保存(&S)": the whole project under ProjectFilePath (Save As when none).
    SaveOutcome SaveAll();
    // "全データ名前を付けて保存(&A)...": the whole project under a name chosen in the dialog.
    SaveOutcome SaveAllAs();
    // "個別データ上書き保存(&M)": the current pond's record under its own file.
    SaveOutcome SavePond();
    // "個別データ名前を付けて保存(&B)...": the current pond's record under a name chosen.
    SaveOutcome SavePondAs();

    // "閉じる(&C)": the guard, then the model cleared. Returns false when a question stopped it.
    bool Close();
    // "新規作成(&N)": the guard, then the model cleared and a new layout begun.
    bool New();
    // "終了(&X)": the guard's questions; true when the program may end (the per-stage result files
    // are then deleted and ExitRequested is 1), false when a cancelled or failed save stopped it.
    bool Exit();
    // ClearAllData: the whole model including the layout, and the per-stage result files. Returns
    // false when the user answered No.
    bool ClearAllData();
    // "池の設定を残して全データ消去(&D)": every pond's data and result file, keeping the layout.
    // False on No.
    bool ClearKeepLayout();

    // The two questions before the model is replaced or discarded (see GuardOutcome).
    GuardOutcome SaveGuard(GuardCaller caller);

private:
    // The four save commands' common start: false (after the message) when no pond is current;
    // the result question; `clearResultFlag` tells the caller to clear AutoCalcSaveResult at the end.
    bool saveStart(bool& clearResultFlag);
    SaveOutcome saveAllBody();
    SaveOutcome saveAllAsBody();
    // SavePondAs; with `newFile` a pond without a file is saved under a name the dialog proposes
    // (else there is nothing to save).
    SaveOutcome savePondAs(bool newFile);
    SaveOutcome savePondAsBody(bool newFile);
    // The save the guard chooses: the project under its file when it has one (SaveAll); else one
    // pond alone when the network is one stage of one pond, or the project under a name chosen.
    SaveOutcome guardSave();
    SaveOutcome guardSaveBody();
    // New and Close: the project has no file any more (path, name, label, the input caption's
    // name); the next save asks for a name. The folder stays for the dialogs.
    void forgetProjectFile();
    // The whole project's automatic-calculation choice of pond (st, 1) back to "なし(解除)".
    void resetAutoChoice(int st, int p);
    // ClearAllData after its question was answered (or was not due).
    void clearAll();
    // The clearing question of ClearAllData is due.
    bool clearQuestionDue() const;
    // The current pond's detail tables and CombinedUse emptied.
    void clearCurrentPondDetails();
    // Open after the file was read: old pond files, the layout, the calculation and the display.
    void afterRead();
    void readOldPondFiles();
    bool pondCurrent() const;

    Model& m_;
    Prompt& prompt_;
    FileChooser& files_;
    MainWindowPort& main_;
    ProjectCommandWindow& window_;
    // The guard's save runs: it tries the next save itself when there is nothing to save.
    bool guarding_ = false;
};

}  // namespace kelvo::gui
