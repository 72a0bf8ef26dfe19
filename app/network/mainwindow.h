// The main window "Modelmenu" of the first product mode, assembled: the pond network (NetworkPanel),
// the calculation-pitch box, the automatic-calculation and result frames, the result kinds with
// the preview and its print controls, the project commands and the menus. The window's own work
// is its load (also its reset), its activation (the catching-up after a screen it opened has
// closed), its resize and its close, which only "終了(&X)" may start.
//
// The activation runs by an explicit call, activate(): once after the window is first shown and
// each time a modal screen opened from it returns; never from Qt's activation or focus events,
// which message boxes and dialogs trigger too.
#pragma once

#include <QPointer>
#include <QSize>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/files/windowplace.h"
#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/progresssink.h"
#include "core/seams/prompt.h"
#include "app/network/activation.h"
#include "app/results/autocalcframe.h"
#include "app/results/mainprint.h"
#include "app/network/mainmenus.h"
#include "app/network/mainwindowrules.h"
#include "app/results/mainwindowport.h"
#include "app/network/networklayout.h"
#include "app/network/pitchbox.h"
#include "app/network/projectcommands.h"
#include "app/results/resultframe.h"
#include "app/results/resultframekinds.h"
#include "app/guides/sintodisp.h"
#include "app/chain/toolfilesaving.h"
#include "app/chain/zikeinkei.h"
#include "gui/headless/printjob.h"
#include "gui/navigator.h"
#include "gui/form.h"

class QProgressBar;
class QPushButton;

namespace kelvo::gui {

class AutoCalcFrameWidget;
class MouseUpRadio;
class NetworkPanel;
class OptionGroup;
class PagePreview;
class PitchBox;
class ResultFrameWidget;

// ---- texts -----------------------------------------------------------------------------------

inline const std::string kResultChoiceCaption = "計算結果選択（プレビューと印刷）";  // Frame18
inline const std::string kLegendCaption = "凡例";                                    // Frame1
inline const std::string kPaperCaption = "Ａ４用紙";                                 // Frame15
inline const std::string kPaperTip = "Ａ４用紙に印刷する際の縦置、横置を選択";
inline const std::string kPortraitCaption = "縦";                                     // Option21
inline const std::string kPortraitTip = "Ａ４番用紙の縦置きに設定";
inline const std::string kLandscapeCaption = "横";                                    // Option22
inline const std::string kLandscapeTip = "Ａ４番用紙の横置きに設定";
inline const std::string kPageListCaption = "表示ページ";                             // Frame17
inline const std::string kPrintAllCaption = "全印刷";                                 // Ok
inline const std::string kPrintAllTip = "全頁の印刷を行います。";
inline const std::string kPrintPageCaption = "頁印刷";                                // PrintPage
inline const std::string kPrintPageTip = "表示されている画面を印刷します";
inline const std::string kCopyPageCaption = "頁コピｰ";                                // CopyPage
inline const std::string kHydroCaseReleaseCaption = "ﾊｲﾄﾞﾛCase解除";                  // Command5
inline const std::string kSimulationCaption = "ｼﾐｭﾚｰｼｮﾝ";                             // Command6
inline const std::string kPitchCaption = "計算時間ﾋﾟｯﾁΔt(分)";                        // beside Text2
// The page list Label24(0..7): the sections of the main report.
inline const std::array<std::string, 8> kPageListCaptions = {
    "表紙", "計算条件", "計算結果（ピーク値）", "雨量･降雨強度･流出量", "水位･放流量･貯留量",
    "洪水調節計算結果", "ｵﾘﾌｨｽごとの計算放流量", "結果曲線グラフ"};
// Tool tips of the result-kind options Option23..Option28 (kinds 1..6).
inline const std::array<std::string, 6> kKindTips = {
    "流入量及び流出量等の流量のフロー", "池の水位－水面積－容量グラフ", "調節計算グラフ",
    "流入量・放流量グラフ",             "結果のすべてを表示（印刷用）", "池ごとの洪水調節計算結果"};

// ---- the window ------------------------------------------------------------------------------

// The progress bar Progress1 as the calculation's progress sink.
class ProgressBarSink : public ProgressSink {
public:
    void setBar(QProgressBar* bar);
    void setValue(int percent) override;

private:
    QPointer<QProgressBar> bar_;
};

// The window is a form built from its control table; the pond-network, result and
// automatic-calculation frames are parts of it with tables of their own (NetworkPanel,
// ResultFrameWidget, AutoCalcFrameWidget), which the table places as single controls. It is what
// its parts call outside themselves: it implements their ports privately.
class MainWindow : public MainForm,
                   private MainWindowPort,
                   private NetworkWindow,
                   private ProjectCommandWindow,
                   private AutoCalcFrameWindow,
                   private ResultFrameWindow,
                   private ResultKindWindow,
                   private MenuWindow,
                   private ActivationWindow {
    Q_OBJECT

public:
    // `prompt` and `files`: the message boxes and file dialogs of the window and its commands (the
    // Qt ones in the program, scripted ones in tests); they and the model outlive the window. The
    // window runs its load at once; show it, then call activate().
    MainWindow(Model& m, Prompt& prompt, FileChooser& files, QWidget* parent = nullptr);
    ~MainWindow() override;

    // What ends the program once "終了(&X)" was accepted (default: QCoreApplication::quit).
    void setQuit(std::function<void()> quit) { quit_ = std::move(quit); }
    // The print dialog and the printer of "全印刷" and "頁印刷" (default: Qt's, over this window);
    // `sender` outlives the window.
    void setPrintSender(PrintSender& sender);

    // Load: the window's starting state, also its reset (新規作成, 開く, 閉じる and the clearings).
    void load() override;
    // Activate: the catching-up after the window was shown or a modal screen it opened returned
    // (ActivationController).
    void activate();
    // "終了(&X)": the unsaved-data guard; when it lets the program end, the result files are
    // deleted, the window closes and the program ends. False when a cancelled save stopped it.
    bool exitProgram();

    // Printerprintm: view 1 the chosen result kind on Printer2, 2 and 3 the compact graphs on
    // Printer3, drawn by the report pages that exist (a kind without its pages shows an empty page).
    void printerPrintm(int view) override;
    // Nashing: part 1 the pond-setup frame, 2 the result and printing controls (on hiding also the
    // automatic-calculation frame and "ｼﾐｭﾚｰｼｮﾝ"), 3 both.
    void nashing(int part, bool show) override;
    // MainCalc with the window's result controls, refusing a pitch below 0.1 min.
    void mainCalc(int calcMode) override;
    // "ﾊｲﾄﾞﾛCase解除" and "ｼﾐｭﾚｰｼｮﾝ".
    void releaseHydroCases();
    void startSimulation();
    // New project (新規作成) as the menu runs it; also the activation's answer to a changed
    // hydrograph setting.
    void newProject() override;

    // The parts, for the tests.
    MainMenus& menus() { return *menus_; }
    Model& model() { return m_; }
    ProjectCommands& commands() { return commands_; }
    NetworkLayoutController& network() { return network_; }
    AutoCalcFrameController& autoCalc() { return autoCalc_; }
    ResultFrameController& results() { return results_; }
    ResultKindController& kinds() { return kinds_; }
    // The screens the window's input chains show; each screen registers itself here as it is built.
    ScreenRegistry& screens() { return screens_; }
    // Shows every controller's state on its controls again.
    void syncAll() override { refreshForm(); }

protected:
    // The window's refresh: the pitch row of the product mode, the frames and the result choice.
    void refresh() override;
    // QueryUnload: the close box and the system menu do not close the window. The window that
    // closes keeps its place and size in the place file (WindowPlaceWrite) for the next start.
    void closeEvent(QCloseEvent* event) override;
    // Resize: keeps the window state in MainWindowState and lays the preview and the panes around
    // it out for the window's size.
    void resizeEvent(QResizeEvent* event) override;
    // A change of the window state (minimising resizes nothing) is kept in MainWindowState too.
    void changeEvent(QEvent* event) override;
    // Once the window is first shown its frame is known: the place is fitted again with it.
    void showEvent(QShowEvent* event) override;

private:
    // MainWindowPort (besides mainCalc, printerPrintm and nashing above)
    void repaintWindow() override { repaint(); }
    // MenuWindow (besides newProject above)
    bool available(MenuCommand command) const override;
    void runEntry(const std::string& caption, const std::function<void()>& work) override;
    void openProject() override;
    void closeProject() override;
    void saveAll() override;
    void saveAllAs() override;
    void savePond() override;
    void savePondAs() override;
    void printerSetup() override;
    void reportChoice() override;
    void graphExport() override;
    void requestExit() override;
    void relayout() override;
    void clearKeepLayout() override;
    void specialDefaults() override;
    void generalSettings() override;
    void modeSwitch() override;
    void toolsMenu() override;
    void designGuide1() override;
    void designGuide2() override;
    void designGuide3() override;
    void versionInfo() override;
    // ProjectCommandWindow (besides load, showPitch and showAutoCalcFrame)
    void confirmLayout() override;
    void confirmLayoutClick() override;
    void networkFrameForm(int form) override;
    void layoutDiagram() override;
    void highlightSelectedPond() override;
    void boldPondLabel(int stage, int pond, bool bold) override;
    void showSimulationButton(bool show) override;
    void selectNoAutoCalc() override;
    void chooseEvaluationDiagram() override;
    void showPreview() override;
    void setNetworkFrameCaption(const std::string& caption) override;
    void showInputSteps() override;
    // NetworkWindow (besides selectEvaluationDiagram below)
    void clearPreview() override;
    void hidePageListAndPrintAll() override;
    void hideResultFrame() override;
    void openPondMenu() override;
    void openStartScreen() override;
    bool pondMenuAvailable() const override;
    bool startScreenAvailable() const override;
    void Jmenuno() override;
    void Frame2Set() override;
    void Disp3() override;
    void Disp4() override;
    void Disp5() override;
    void JidoSet() override;
    std::string projectFileLabel() const override;
    // AutoCalcFrameWindow (besides previewBottomTwips below)
    void tokushu() override;
    void selectFirstResultKind() override;
    // ResultFrameWindow (besides setBusy and setPageTab below)
    void resetPrinter3() override;
    void showResultChoice() override;
    void setPitchText(const std::string& text) override;
    void setHydroCaseReleaseVisible(bool visible) override;
    void showVolumeTrial(int trial) override;
    // ActivationWindow (besides showAutoCalcFrame, focusKindOption, showPitch, boldPondLabel,
    // confirmLayoutClick, newProject, openPreviewWindow, printAllPages and syncAll)
    void showWindowCaption() override;
    void layOutForProductMode() override;
    void showSimulationIfReady() override;
    void clickModeToggled() override;
    void showReReadPond() override;
    void showProjectLabel() override;
    void recalculate() override;
    void refillStageCountBox() override;
    void colourStages(int firstStage, int lastStage) override;
    void showLayoutEditing() override;
    void reselectPond(int stage, int slot) override;
    void showKind(int kind) override;
    void clickKind(int kind) override;
    void printChosenKind() override;
    bool previewShows(int kind) const override;
    // ResultKindWindow: the whole report in the preview window; "全印刷" of Printer2.
    void openPreviewWindow() override;
    void printAllPages() override;
    // "頁印刷", "頁コピｰ" (which says the page was copied, or why not), the orientation options and
    // the page list of Printer2.
    void printShownPage();
    void copyShownPage();
    void paperClick(int orientation);
    void paperMouseUp();
    void pageListClick(int k);
    // Enables the print buttons for the document on Printer2 and the printers there are.
    void syncPrintButtons();
    // Sends `job` of the document on Printer2; says that it was sent when `sayDone`, why not on failure.
    void sendPrintJob(const PrintJob& job, bool sayDone);
    // The window's place on the desktop (load's first step): on the first load the place the
    // window had when the program last ended, else its present place (centred on the primary
    // screen when nothing is remembered), fitted to the screens there are (FitWindowOnScreens).
    void placeOnScreens();
    // The place and size the window has in its normal state, for the place file.
    WindowPlace normalPlace() const;
    // The data-file label in the form 開く gives it, once a chain's save step has labelled it.
    void relabelProjectFile();

    void buildControls();
    void installMenus();
    void layoutPanes();
    void placePitchRow();
    void placePreview();
    int previewAreaRightTwips() const;
    void syncKinds();
    void setBusy(bool on) override;
    void showAutoCalcFrame(bool show) override;
    void showPitch() override;
    void setPageTab(CalcPageTab tab, const std::string& caption, bool enabled) override;
    void selectEvaluationDiagram() override;
    void focusKindOption(int kind) override;
    bool pondCurrent() const;
    int previewBottomTwips() const override;

    Model& m_;
    Prompt& prompt_;
    FileChooser& files_;
    std::function<void()> quit_;
    std::unique_ptr<PrintSender> ownPrint_;  // Qt's print dialog and printer, unless a test gives its own
    PrintSender* print_ = nullptr;
    std::optional<WindowPlace> rememberedPlace_;  // from the place file, for the first load
    bool placed_ = false;                         // the first load has placed the window
    bool shownOnce_ = false;                      // the window was shown and fitted with its frame
    QSize placedSize_;                            // the size the last placing gave
    int shownKind_ = 0;  // the result kind of the document on Printer2 (0: none drawn)
    bool busy_ = false;
    ProgressBarSink progress_;
    ResultFrameController results_;
    PitchRefusalNotice pitchNotice_;  // the refused pitch the calculation last told of
    ResultKindController kinds_;
    AutoCalcFrameController autoCalc_;
    PitchBoxController pitch_;
    NetworkLayoutController network_;
    ProjectCommands commands_;
    ToolFileWriters toolWriters_;  // the save step writes the tools' own data files through these
    GuideMemory guideMemory_;      // the case each design guide window showed last, for the run
    PondMenuSession pondSession_;  // the per-pond menu's openings and the pond a pond chain found
    ScreenRegistry screens_;
    Navigator navigator_;
    ActivationController activation_;

    // The frames built from tables of their own.
    NetworkPanel* networkPanel_ = nullptr;
    ResultFrameWidget* resultWidget_ = nullptr;
    AutoCalcFrameWidget* autoCalcWidget_ = nullptr;
    bool autoCalcShown_ = false;
    OptionGroup* kindChoice_ = nullptr;  // Option23..Option28: the result kinds 1..6
    OptionGroup* paperChoice_ = nullptr;     // Option21, Option22: portrait, landscape
    PagePreview* printer2_ = nullptr;        // Printer2: the chosen result kind
    PagePreview* printer3_ = nullptr;        // Printer3: the compact graphs of the result frame
    PageListState pageList_;                 // the colours of the page list Label24(0..7)
    // Controls the controllers' hooks reach directly (wireHooks), found by name after the build.
    PitchBox* pitchBox_ = nullptr;
    std::unique_ptr<MainMenus> menus_;
};

}  // namespace kelvo::gui
