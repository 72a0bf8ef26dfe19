// The main window assembled from its parts (see mainwindow.h).
#include "app/network/mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "anim/animationwindow.h"
#include "core/calc/network.h"
#include "core/files/printersettings.h"
#include "core/files/windowplace.h"
#include "core/vb/vbmath.h"
#include "app/results/autocalcframewidget.h"
#include "app/guides/sintodispform.h"
#include "app/network/caption.h"
#include "app/guides/jidodisp.h"
#include "printframe/kprinterform.h"
#include "app/network/mainmenus.h"
#include "app/network/mainwindowrules.h"
#include "app/network/networkpanel.h"
#include "app/network/pitchboxfield.h"
#include "chains/pondchains.h"
#include "app/chain/pondscreens.h"
#include "app/results/resultframewidget.h"
#include "app/settings/settingsscreens.h"
#include "app/chain/startscreens.h"
#include "app/network/startup.h"
#include "app/network/versionwindow.h"
#include "app/network/windowfit.h"
#include "printframe/zprigraphform.h"
#include "printframe/zprintoutform.h"
#include "printframe/zprisetform.h"
#include "tools/menu/zsonotakeisanform.h"
#include "gui/busycursor.h"
#include "gui/mouseup.h"
#include "gui/optiongroup.h"
#include "gui/palette16.h"
#include "gui/print/pagepainter.h"
#include "gui/print/pagepreview.h"
#include "gui/print/printdialog.h"
#include "gui/print/printers.h"
#include "gui/print/qtmetrics.h"
#include "gui/twips.h"
#include "report/pages/reportpages.h"

namespace kelvo::gui {

namespace {

// Codes of the model.
constexpr int kNashingSetup = 1, kNashingBoth = 3;
constexpr int kPortrait = 1, kLandscape = 2;  // the paper options
constexpr double kWindowFontPoints = 15;      // the window's own font size

// Places of the window's controls (twips, within the window's client area). The network frame
// stands at the left; the result choice above the preview Printer2; the paper, legend and page
// list at the right of the preview, a fixed distance from the window's right edge. The result
// frame stands at the preview area's right, the automatic-calculation frame (or a setting frame in
// its place) on its bottom edge; the preview gives way to the frames shown, so that no control
// covers another. The places that follow the window's size are set by layoutPanes.
constexpr int kWindowWidth = 15360, kWindowHeight = 10800;
constexpr int kFrame16Left = 60, kFrame16Top = 60;
constexpr int kPreviewTop = 1080, kPreviewLeft = 3240;
constexpr int kPreviewBelow = 1200, kPreviewRightGap = 2460;
constexpr int kPaneGap = 60;  // between the preview and a frame beside or below it
constexpr int kKindColumns = 3, kKindWidth = 2460, kKindHeight = 270, kKindLeft0 = 120, kKindTop0 = 240, kKindRow = 330;
constexpr int kResultFrameTop = 1200;
constexpr int kRightPaneFromRight = 2400;  // the left side of the paper, legend and page-list frames
constexpr int kFrame17Width = 2250, kPageLabelLeft = 60, kPageLabelRow = 240;
constexpr int kButtonGap = 30, kButtonHeight = 345, kButtonWidth = 855, kButtonStep = 960, kCommand5Width = 1335;
// The pitch row of Frame16: under the stage-count row in the first mode, in its place in the second.
constexpr int kPitchLeft = 2340, kPitchTop = 750, kPitchSecondModeTop = 300, kPitchWidth = 660, kPitchHeight = 300;
constexpr int kPitchCaptionLeft = 120, kPitchCaptionBelowBoxTop = 30, kPitchCaptionWidth = 1950, kPitchCaptionHeight = 255;

// The result-kind option of kind 1..6 (three a row in Frame18).
ControlRow KindOption(const char* name, int kind)
{
    const int i = kind - 1;
    return {name, ControlKind::OptionButton, kKindCaptions[i].c_str(),
            {kKindLeft0 + (i % kKindColumns) * kKindWidth, kKindTop0 + (i / kKindColumns) * kKindRow, kKindWidth, kKindHeight},
            "Frame18", kAllLayouts, kNoTab, kKindTips[static_cast<std::size_t>(i)].c_str()};
}

const ControlRow kControls[] = {
    // the pond network with the pitch row in it
    {"Frame16", ControlKind::Custom, "", {kFrame16Left, kFrame16Top, 3150, kFrame16Height}},
    {"lblPitch", ControlKind::Label, kPitchCaption.c_str(),
     {kPitchCaptionLeft, kPitchTop + kPitchCaptionBelowBoxTop, kPitchCaptionWidth, kPitchCaptionHeight}, "Frame16"},
    {"Text2", ControlKind::Custom, "", {kPitchLeft, kPitchTop, kPitchWidth, kPitchHeight}, "Frame16", kAllLayouts, kNoTab,
     kPitchCaption.c_str()},
    // the preview and its buttons (placed by layoutPanes)
    {"Printer2", ControlKind::Custom},
    {"PrintPage", ControlKind::CommandButton, kPrintPageCaption.c_str(), {}, "", kAllLayouts, kNoTab, kPrintPageTip.c_str()},
    {"CopyPage", ControlKind::CommandButton, kCopyPageCaption.c_str()},
    {"Ok", ControlKind::CommandButton, kPrintAllCaption.c_str(), {}, "", kAllLayouts, kNoTab, kPrintAllTip.c_str()},
    {"Command5", ControlKind::CommandButton, kHydroCaseReleaseCaption.c_str()},
    // right of the preview: the paper, the legend and the page list
    {"Frame15", ControlKind::Frame, kPaperCaption.c_str(), {kRightPaneFromRight, kPreviewTop + 1920, 1260, 555}, "",
     kAllLayouts, kNoTab, kPaperTip.c_str(), {}, Anchor::Right},
    {"Option21", ControlKind::OptionButton, kPortraitCaption.c_str(), {60, 240, 540, 255}, "Frame15", kAllLayouts, kNoTab,
     kPortraitTip.c_str()},
    {"Option22", ControlKind::OptionButton, kLandscapeCaption.c_str(), {630, 240, 540, 255}, "Frame15", kAllLayouts, kNoTab,
     kLandscapeTip.c_str()},
    {"Frame1", ControlKind::Frame, kLegendCaption.c_str(), {kRightPaneFromRight, 4080, 1000, 1815}, "", kAllLayouts, kNoTab,
     "", {}, Anchor::Right},
    {"Frame17", ControlKind::Frame, kPageListCaption.c_str(), {kRightPaneFromRight, kPreviewTop + 2640, kFrame17Width, 2200},
     "", kAllLayouts, kNoTab, "", {}, Anchor::Right},
    {"Label24", ControlKind::Label, "", {kPageLabelLeft, 240, kFrame17Width - 2 * kPageLabelLeft, 225}, "Frame17",
     kAllLayouts, kNoTab, "", {0, static_cast<int>(kPageListCaptions.size()), 0, kPageLabelRow, kPageListCaptions, kPageListCaptions}},
    // the result choice above the preview
    {"Frame18", ControlKind::Frame, kResultChoiceCaption.c_str(), {kPreviewLeft, 60, 7680, 960}},
    KindOption("Option23", 1),
    KindOption("Option24", 2),
    KindOption("Option25", 3),
    KindOption("Option26", 4),
    KindOption("Option27", 5),
    KindOption("Option28", 6),
    // the result frame and the automatic-calculation frame (placed by layoutPanes)
    {"Frame5", ControlKind::Custom, "", {kPreviewLeft, kResultFrameTop, 4560, 6600}},
    {"Frame2", ControlKind::Custom, "", {kPreviewLeft, 0, 4560, kAutoFrameLow}},
    // under the network
    {"Command6", ControlKind::CommandButton, kSimulationCaption.c_str(), {kFrame16Left, 7470, 1335, kButtonHeight}},
    {"Progress1", ControlKind::ProgressBar, "", {kFrame16Left, 7890, 3000, 255}},
    // the label the print dispatcher is handed; the main report does not write it
    {"Label35", ControlKind::Label},
};

QString Q(const std::string& s) { return QString::fromStdString(s); }

bool FirstMode(const Model& m) { return m.ProductMode != kProductLateral; }

bool CurrentPondSet(const Model& m) { return m.CurStage > 0 && m.CurPond > 0; }

// MainWindowState kept for the window's state now.
void KeepState(Model& m, Qt::WindowStates states)
{
    KeepWindowState(m, states.testFlag(Qt::WindowMinimized),
                    (states & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0);
}

// Gives `window` its own font size while its controls keep the size they have: every direct child
// that has no font of its own gets its present size explicitly, so the window's size does not
// reach it.
void SetOwnFontSize(QWidget& window, double points)
{
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || child->testAttribute(Qt::WA_SetFont)) continue;
        QFont kept = child->font();
        if (kept.pointSizeF() > 0) kept.setPointSizeF(kept.pointSizeF());
        else kept.setPixelSize(kept.pixelSize());
        child->setFont(kept);
    }
    QFont own = window.font();
    own.setPointSizeF(points);
    window.setFont(own);
}

// The available areas of the screens there are, the primary screen's first.
std::vector<WindowPlace> ScreenAreas()
{
    std::vector<WindowPlace> areas;
    auto add = [&areas](const QScreen* screen) {
        const QRect a = screen->availableGeometry();
        areas.push_back({a.x(), a.y(), a.width(), a.height()});
    };
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) add(primary);
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != primary) add(screen);
    return areas;
}

// The window manager's frame around `window`: as it stands once the window is framed, else the
// title bar the style draws for a window (the frame comes only when the window is first shown).
FrameMargins WindowFrame(const QWidget& window)
{
    const QRect outer = window.frameGeometry(), inner = window.geometry();
    if (outer != inner)
        return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                outer.bottom() - inner.bottom()};
    return {0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window), 0, 0};
}

}  // namespace

// ---- the progress bar --------------------------------------------------------------------------

void ProgressBarSink::setBar(QProgressBar* bar) { bar_ = bar; }

void ProgressBarSink::setValue(int percent)
{
    if (bar_) bar_->setValue(percent);
}

// ---- the window --------------------------------------------------------------------------------

MainWindow::MainWindow(Model& m, Prompt& prompt, FileChooser& files, QWidget* parent)
    : MainForm(prompt, parent),
      m_(m),
      prompt_(prompt),
      files_(files),
      quit_([] { QCoreApplication::quit(); }),
      ownPrint_(std::make_unique<QtPrintSender>(this)),
      print_(ownPrint_.get()),
      rememberedPlace_(WindowPlaceRead(m.DataFolder)),
      results_(m, progress_, *this, *this),
      kinds_(m, prompt, *this, *this),
      autoCalc_(m, prompt, results_, *this, *this),
      pitch_(m, *this),
      network_(m, *this, *this),
      commands_(m, prompt, files, *this, *this),
      // A pond chain left without its save step gives its pond back before the window catches up.
      navigator_(m, screens_,
                 [this] {
                     pondSession_.chainEnded(m_);
                     NameProjectFileInUse(m_);
                     relabelProjectFile();
                     // A pond's input chain that stored a change and asks for the light activation
                     // (left from a screen that catches nothing up) is calculated all the same: the
                     // results on show are those of the data in force.
                     const bool stale = navigator_.changed() && m_.JobKind == kJobPondChain &&
                                        ActivationGate(m_) == ActivationPath::Light;
                     activate();
                     if (stale) recalculate();
                 },
                 this),
      activation_(m, prompt, *this)
{
    setObjectName(QStringLiteral("Modelmenu"));
    resize(Twips::ToPixels(kWindowWidth), Twips::ToPixels(kWindowHeight));
    // the screens of the input chains the window starts
    RegisterPondScreens(screens_, m, prompt, files, &toolWriters_, &pondSession_);
    RegisterStartScreens(screens_, m, prompt, files);
    buildControls();
    installMenus();
    // A window maximized when the program last ended starts maximized (load gives the state back).
    if (rememberedPlace_ && rememberedPlace_->maximized && m_.MainWindowState == 0) m_.MainWindowState = kWindowMaximized;
    load();
}

MainWindow::~MainWindow()
{
    // The controls call the controllers, which are members: they go first.
    delete takeCentralWidget();
    menus_.reset();
}

void MainWindow::setPrintSender(PrintSender& sender)
{
    print_ = &sender;
    syncPrintButtons();
}

bool MainWindow::pondCurrent() const { return CurrentPondSet(m_); }

// ---- controls ------------------------------------------------------------------------------------

void MainWindow::buildControls()
{
    centralWidget()->setObjectName(QStringLiteral("ModelmenuClient"));
    build(kControls, [this](const ControlRow& row, QWidget& parent) -> QWidget* {
        const std::string_view name = row.name;
        if (name == "Frame16") return networkPanel_ = new NetworkPanel(network_, &parent);
        if (name == "Text2") return pitchBox_ = new PitchBox(pitch_, prompt_, &parent);
        if (name == "Frame5") return resultWidget_ = new ResultFrameWidget(results_, &parent);
        if (name == "Frame2") return autoCalcWidget_ = new AutoCalcFrameWidget(autoCalc_, prompt_, resultWidget_, &parent);
        // Printer2, the page-rendering control of the chosen result kind.
        return printer2_ = new PagePreview(&parent);
    });
    printer3_ = &resultWidget_->control<PagePreview>("Printer3");
    autoCalcWidget_->hide();
    progress_.setBar(&control<QProgressBar>("Progress1"));
    // The preview gives way to these frames whenever one is shown, moved or resized.
    for (QWidget* frame : {&control("Frame5"), &control("Frame2"), &autoCalcWidget_->control("Frame3"),
                           &autoCalcWidget_->control("Frame4")})
        form().onPlaced(*frame, [this] {
            if (centralWidget()) placePreview();
        });

    // 頁印刷, 頁コピｰ and 全印刷 follow the document on Printer2 and the printers there are.
    syncPrintButtons();
    onClick("PrintPage", [this] { printShownPage(); });
    onClick("CopyPage", [this] { copyShownPage(); });
    onClick("Ok", [this] { printAllPages(); });
    // The paper orientation: a click applies it and its line metrics, the mouse release redraws
    // and keeps it in the printer-settings file.
    paperChoice_ = &optionGroup({{"Option21", kPortrait}, {"Option22", kLandscape}});
    paperChoice_->show(m_.PaperOrientation == kPaperLandscape ? kLandscape : kPortrait);
    onChoice(*paperChoice_, [this](int orientation) { paperClick(orientation); });
    onMouseUp(*paperChoice_, [this](int) { paperMouseUp(); });
    for (int k = 0; k < kPageListLabels; ++k)
        onClick("Label24_" + std::to_string(k), [this, k] { pageListClick(k); });

    // A click (mouse or keyboard) chooses the kind; a mouse release then renders it.
    kindChoice_ = &optionGroup({{"Option23", 1}, {"Option24", 2}, {"Option25", 3}, {"Option26", 4}, {"Option27", 5},
                                {"Option28", 6}});
    onChoice(*kindChoice_, [this](int kind) { kinds_.choose(kind); });
    onMouseUp(*kindChoice_, [this](int kind) { kinds_.mouseUp(kind); });
    onClick("Command5", [this] { releaseHydroCases(); });
    onClick("Command6", [this] { startSimulation(); });
    // An accepted new pitch, on leaving the box; Enter moves on to the first result kind.
    onStored("Text2", [this] { pitch_.apply(); }, "「" + kPitchCaption + "」の操作");
    pitchBox_->setOption23(&control("Option23"));
    setTabOrder(&networkPanel_->control("Combo2"), pitchBox_);
}

void MainWindow::placePitchRow()
{
    const int top = FirstMode(m_) ? kPitchTop : kPitchSecondModeTop;
    place("Text2", {kPitchLeft, top, kPitchWidth, kPitchHeight});
    place("lblPitch", {kPitchCaptionLeft, top + kPitchCaptionBelowBoxTop, kPitchCaptionWidth, kPitchCaptionHeight});
}

int MainWindow::previewAreaRightTwips() const
{
    return std::max(kPreviewLeft, Twips::FromPixels(centralWidget()->width()) - kPreviewRightGap);
}

void MainWindow::placePreview()
{
    // The preview area less the frames shown beside it (the result frame) and below it (the
    // automatic-calculation frame or a setting frame in its place).
    const int gap = Twips::ToPixels(kPaneGap);
    int right = Twips::ToPixels(previewAreaRightTwips());
    int bottom = Twips::ToPixels(previewBottomTwips());
    if (!resultWidget_->isHidden()) right = std::min(right, resultWidget_->x() - gap);
    for (const QWidget* frame : {static_cast<QWidget*>(autoCalcWidget_), &autoCalcWidget_->control("Frame3"),
                                 &autoCalcWidget_->control("Frame4")})
        if (!frame->isHidden()) bottom = std::min(bottom, frame->y() - gap);
    const QPoint topLeft = Twips::Point(kPreviewLeft, kPreviewTop);
    control("Printer2").setGeometry(topLeft.x(), topLeft.y(), std::max(0, right - topLeft.x()),
                                    std::max(0, bottom - topLeft.y()));
}

void MainWindow::layoutPanes()
{
    const int areaRight = previewAreaRightTwips();
    resultWidget_->move(Twips::ToPixels(areaRight) - resultWidget_->width(), Twips::ToPixels(kResultFrameTop));

    autoCalcWidget_->move(Twips::Point(kPreviewLeft, previewBottomTwips() - kAutoFrameAbovePreviewBottom));
    if (pondCurrent()) {
        const int16_t mode = m_.AutoCalcMode.get(m_.CurStage, m_.CurPond);
        if (mode == kAutoCalcNone) autoCalc_.state().heightTwips = kAutoFrameLow;
        else if (mode >= kAutoCalcMinOrifice && mode <= kAutoCalcGivenOrifice) autoCalc_.state().heightTwips = kAutoFrameHigh;
    }
    autoCalc_.state().topTwips = previewBottomTwips() - kAutoFrameAbovePreviewBottom;

    // The buttons under the preview area, below the frames that stand on its bottom edge.
    const int buttonTop = previewBottomTwips() + kButtonGap;
    const int printLeft = kPreviewLeft + (areaRight - kPreviewLeft) / 3;
    place("PrintPage", {printLeft, buttonTop, kButtonWidth, kButtonHeight});
    place("CopyPage", {printLeft + kButtonStep, buttonTop, kButtonWidth, kButtonHeight});
    place("Ok", {printLeft + 2 * kButtonStep, buttonTop, kButtonWidth, kButtonHeight});
    place("Command5", {kPreviewLeft, buttonTop, kCommand5Width, kButtonHeight});
    autoCalcWidget_->sync();
    placePreview();
}

int MainWindow::previewBottomTwips() const
{
    // The bottom of the preview area (the preview itself may give way to a frame above it).
    return std::max(kPreviewTop, Twips::FromPixels(centralWidget()->height()) - kPreviewBelow);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    MainForm::resizeEvent(event);
    KeepState(m_, windowState());
    if (form().has("Printer2")) layoutPanes();  // once the controls are built
}

void MainWindow::showEvent(QShowEvent* event)
{
    MainForm::showEvent(event);
    if (shownOnce_ || event->spontaneous()) return;
    shownOnce_ = true;
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
    // A size given since the load's placing stands; only the place follows the frame then.
    const bool sizeFromPlacing = size() == placedSize_;
    const WindowPlace place = FitWindowOnScreens(normalPlace(), WindowFrame(*this), ScreenAreas(), sizeFromPlacing);
    resize(place.width, place.height);
    move(place.left, place.top);
}

void MainWindow::changeEvent(QEvent* event)
{
    MainForm::changeEvent(event);
    // Minimising resizes nothing: the state is kept here too.
    if (event->type() == QEvent::WindowStateChange) KeepState(m_, windowState());
}

void MainWindow::installMenus()
{
    menus_ = std::make_unique<MainMenus>(*this, m_, prompt_, static_cast<MenuWindow&>(*this));
}

// ---- MenuWindow: each command runs and then shows every part's state again ------------------------

bool MainWindow::available(MenuCommand command) const
{
    switch (command) {
    case MenuCommand::NewProject:
    case MenuCommand::OpenProject:
    case MenuCommand::CloseProject:
    case MenuCommand::SaveAll:
    case MenuCommand::SaveAllAs:
    case MenuCommand::SavePond:
    case MenuCommand::SavePondAs:
    case MenuCommand::Exit:
    case MenuCommand::Relayout:
    case MenuCommand::ClearKeepLayout:
    case MenuCommand::ModeSwitch:
    case MenuCommand::SpecialDefaults:
    case MenuCommand::GeneralSettings:
    case MenuCommand::DesignGuide1:
    case MenuCommand::DesignGuide2:
    case MenuCommand::DesignGuide3:
    case MenuCommand::Version: return true;
    case MenuCommand::PrinterSetup:
    case MenuCommand::ReportChoice:
    case MenuCommand::GraphExport: return true;
    case MenuCommand::Tools: return true;
    }
    return false;
}

void MainWindow::runEntry(const std::string& caption, const std::function<void()>& work)
{
    // The entry is named without its access key ("新規作成(&N)" is "新規作成").
    run("「" + caption.substr(0, caption.find("(&")) + "」の操作", work);
}

void MainWindow::openProject()
{
    commands_.Open();
    syncAll();
}

void MainWindow::closeProject()
{
    commands_.Close();
    syncAll();
}

void MainWindow::saveAll()
{
    commands_.SaveAll();
    syncAll();
}

void MainWindow::saveAllAs()
{
    commands_.SaveAllAs();
    syncAll();
}

void MainWindow::savePond()
{
    commands_.SavePond();
    syncAll();
}

void MainWindow::savePondAs()
{
    commands_.SavePondAs();
    syncAll();
}

void MainWindow::requestExit() { exitProgram(); }

void MainWindow::relayout()
{
    network_.startRelayout();
    syncAll();
}

void MainWindow::clearKeepLayout()
{
    commands_.ClearKeepLayout();
    syncAll();
}

void MainWindow::modeSwitch()
{
    // 閉じる first (its questions may stop it), then the mode choice, modal; the window then lays
    // itself out for the mode chosen (closing the choice with its close box keeps the mode the
    // file holds).
    if (!commands_.Close()) {
        syncAll();
        return;
    }
    Ke1Ke2Menu choice(m_, this);
    choice.exec();
    load();
    activate();
    syncAll();
}

void MainWindow::versionInfo()
{
    VersionWindow window(m_, prompt_, VersionNumbers{}, this);
    window.exec();
}

// The settings screens of the active product mode; the window then refreshes, which recalculates
// when the settings changed what the calculation reads (OptionsChanged).
void MainWindow::specialDefaults()
{
    ShowSpecialDefaults(this, m_, prompt_);
    activate();
    syncAll();
}

void MainWindow::generalSettings()
{
    ShowGeneralSettings(this, m_, prompt_);
    activate();
    syncAll();
}

// The design guide windows; they change no data.
void MainWindow::designGuide1() { ShowSintoGuide(this, guideMemory_); }
void MainWindow::designGuide2() { ShowSinto2Guide(this, guideMemory_); }
void MainWindow::designGuide3() { ShowAutoGuide(this); }

void MainWindow::printerSetup()
{
    ShowPrinterSettings(this, m_, prompt_);
    activate();
    syncAll();
}

void MainWindow::reportChoice()
{
    ReportChoiceHooks hooks;
    hooks.printerSettings = [this] { ShowPrinterSettings(this, m_, prompt_); };
    hooks.countPages = [](const Model& chosen) {
        const BusyCursor busy;
        const QtTextMetrics metrics;
        return CountReportPages(chosen, report::ReportPages(), metrics);
    };
    const bool lateral = m_.ProductMode == kProductLateral;
    ShowReportChoice(this, m_, prompt_, report::AvailableMainItems(report::ReportPages(), lateral), std::move(hooks));
    activate();
    syncAll();
}

void MainWindow::graphExport()
{
    ShowGraphExport(this, m_, prompt_, files_, WriteGraphData);
    activate();
    syncAll();
}

void MainWindow::toolsMenu()
{
    ShowToolsMenu(this, m_, prompt_, files_, screens_);
    activate();
    syncAll();
}

// ---- ProjectCommandWindow -------------------------------------------------------------------------

void MainWindow::confirmLayout() { network_.confirmPressed(); }

void MainWindow::confirmLayoutClick() { network_.confirmClick(); }

void MainWindow::networkFrameForm(int form) { network_.ISESEN(form); }

void MainWindow::layoutDiagram() { network_.Settei(); }

void MainWindow::highlightSelectedPond()
{
    network_.highlightSelection();
    networkPanel_->sync();
}

void MainWindow::boldPondLabel(int stage, int pond, bool bold)
{
    network_.Fbold(stage, pond, bold ? 0 : 1);
    networkPanel_->sync();
}

void MainWindow::showSimulationButton(bool show) { control("Command6").setVisible(show); }

void MainWindow::selectNoAutoCalc()
{
    autoCalc_.selectMode(kAutoCalcNone);
    autoCalcWidget_->sync();
}

void MainWindow::chooseEvaluationDiagram()
{
    kinds_.click(kPreviewEvaluation);
    syncKinds();
}

void MainWindow::showPreview()
{
    syncKinds();
    QWidget& first = control("Option" + std::to_string(kFirstKindOption));
    if (first.isVisible()) first.setFocus(Qt::OtherFocusReason);
    printerPrintm(kViewChosenKind);
}

void MainWindow::setNetworkFrameCaption(const std::string& caption) { network_.setFrame14Caption(caption); }

void MainWindow::showInputSteps() { network_.ShowInputSteps(true); }

// ---- NetworkWindow --------------------------------------------------------------------------------

void MainWindow::clearPreview()
{
    printer2_->setDocument({});
    shownKind_ = 0;
    syncPrintButtons();
}

void MainWindow::hidePageListAndPrintAll()
{
    kinds_.state().frame17Visible = false;
    kinds_.state().okVisible = false;
    syncKinds();
}

void MainWindow::hideResultFrame()
{
    results_.state().visible = false;
    resultWidget_->sync();
}

// The per-pond menu and the input chain's start screen are screens of later work: the click
// selects the pond and opens nothing. When they exist, these show the screen modally and then
// call activate().
// The per-pond menu and the second mode's start screen open their chains through the navigator,
// which runs the window's activation when the chain ends. Until a chain's first screen is
// registered, the clicks that would only open it are disabled (a click in the selection mode still
// selects).
void MainWindow::openPondMenu()
{
    if (!pondMenuAvailable()) return;
    navigator_.run(PondMenuChain());
}

void MainWindow::openStartScreen()
{
    if (!startScreenAvailable()) return;
    // The single pond of the second mode, its chain on the start screen, and its data file.
    OpenLateralPond(m_);
    // Left without its save step, the chain gives the pond back as it is now (see chainEnded).
    pondSession_.entry.begin(m_);
    navigator_.run(LateralPondChain());
}

bool MainWindow::pondMenuAvailable() const { return screens_.contains(kPondMenuScreen); }
bool MainWindow::startScreenAvailable() const { return screens_.contains(kFileDialogScreen); }

void MainWindow::Jmenuno()
{
    autoCalc_.Jmenuno();
    autoCalcWidget_->sync();
}

void MainWindow::Frame2Set()
{
    if (!autoCalcShown_) return;
    autoCalc_.Frame2Set();
    autoCalcWidget_->sync();
}

void MainWindow::Disp3()
{
    autoCalc_.DISP3();
    autoCalcWidget_->sync();
}

void MainWindow::Disp4()
{
    autoCalc_.DISP4();
    autoCalcWidget_->sync();
}

void MainWindow::Disp5()
{
    autoCalc_.DISP5();
    autoCalcWidget_->sync();
}

void MainWindow::JidoSet() { autoCalc_.JidoSet(); }

std::string MainWindow::projectFileLabel() const { return m_.ProjectFileLabel; }

// ---- AutoCalcFrameWindow and ResultFrameWindow ------------------------------------------------------

void MainWindow::tokushu() { setWindowTitle(Q(MainWindowCaption(m_))); }

void MainWindow::selectFirstResultKind()
{
    kinds_.click(kPreviewEvaluation);
    syncKinds();
    focusKindOption(kPreviewEvaluation);
}

void MainWindow::resetPrinter3() { printer3_->setDocument({}); }

void MainWindow::showVolumeTrial(int trial)
{
    const QtTextMetrics metrics;
    printer3_->setDocument(RenderVolumeTrial(m_, trial, report::ReportPages(), metrics));
    printer3_->fitWidth();
    printer3_->repaint();  // each trial shows while the search goes on
}

void MainWindow::showResultChoice()
{
    kinds_.ShowAfterAutoCalc();
    syncKinds();
}

void MainWindow::setPitchText(const std::string& text) { pitchBox_->setText(Q(text)); }

void MainWindow::setHydroCaseReleaseVisible(bool visible) { control("Command5").setVisible(visible); }

// ---- the window's procedures ---------------------------------------------------------------------

void MainWindow::setBusy(bool on)
{
    // The hourglass over the whole application, as the old pointer was: on or off, not counted.
    if (on == busy_) return;
    busy_ = on;
    if (on) QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else QApplication::restoreOverrideCursor();
}

void MainWindow::showPitch()
{
    control<NumericField>("Text2").showStored();
}

void MainWindow::showAutoCalcFrame(bool show)
{
    autoCalcShown_ = show;
    if (show) {
        autoCalc_.Frame2Set();
        autoCalc_.Jmenuno();
    }
    autoCalcWidget_->setVisible(show);
    autoCalcWidget_->sync();
}

void MainWindow::setPageTab(CalcPageTab tab, const std::string& caption, bool enabled)
{
    const auto k = static_cast<std::size_t>(tab);
    if (k >= kPageListCaptions.size()) return;
    const std::string name = "Label24_" + std::to_string(k);
    if (!caption.empty()) {
        setCaption(name, caption);
        control(name).setToolTip(Q(caption));
    }
    enableControl(name, enabled);
}

void MainWindow::selectEvaluationDiagram()
{
    if (kinds_.state().checkedKind == kPreviewEvaluation) return;
    kinds_.click(kPreviewEvaluation);
    syncKinds();
    printerPrintm(kViewChosenKind);
}

void MainWindow::focusKindOption(int kind)
{
    QRadioButton* option = kindChoice_->button(kind);
    if (!option) return;
    // A hidden or disabled option cannot take the focus: that is no error.
    if (option->isVisible() && option->isEnabled()) option->setFocus(Qt::OtherFocusReason);
}

void MainWindow::nashing(int part, bool show)
{
    if (part == kNashingSetup) {
        networkPanel_->setVisible(show);
        return;
    }
    ResultKindState& k = kinds_.state();
    k.frame18Visible = show;
    k.frame1Visible = show;
    k.frame17Visible = show;
    k.okVisible = show;
    setShown("Frame15", show);
    if (!show) {
        autoCalcShown_ = false;
        autoCalcWidget_->hide();
        setShown("Command6", false);
    }
    for (const char* preview : {"Printer2", "PrintPage", "CopyPage"}) setShown(preview, show);
    syncKinds();
    if (part == kNashingBoth) networkPanel_->setVisible(show);
}

void MainWindow::syncKinds()
{
    const ResultKindState& k = kinds_.state();
    setShown("Frame18", k.frame18Visible);
    setShown("Frame1", k.frame1Visible);
    setShown("Frame17", k.frame17Visible);
    setShown("Ok", k.okVisible);
    kindChoice_->show(k.checkedKind);  // none: every option off
}

void MainWindow::refresh()
{
    // The caption follows the standards in force after every command (新規作成 and 閉じる clear them).
    setWindowTitle(Q(MainWindowCaption(m_)));
    placePitchRow();
    networkPanel_->sync();
    autoCalcWidget_->setVisible(autoCalcShown_);
    autoCalcWidget_->sync();
    syncKinds();
}

void MainWindow::mainCalc(int calcMode)
{
    RunMainCalc(m_, results_.calcView(), calcMode, prompt_, pitchNotice_);
    // The frame's values are those of this run, not of the data before it.
    results_.RefreshAfterCalculation();
    resultWidget_->sync();
    // The kind on show is drawn again from the new results.
    printerPrintm(kViewChosenKind);
}

void MainWindow::printerPrintm(int view)
{
    // The chosen kind's preview shows nothing rather than a document of another kind.
    auto showNothing = [this, view] {
        if (view != kViewChosenKind) return;
        printer2_->setDocument({});
        shownKind_ = 0;
        syncPrintButtons();
    };
    // A result kind above 1 needs a current pond.
    if (m_.PreviewKind > kPreviewEvaluation && !pondCurrent()) {
        showNothing();
        return;
    }
    const BusyCursor busy;
    ChooseMainPrinter(m_, print_->printers(), print_->defaultPrinter());
    const QtTextMetrics metrics;
    std::optional<MainViewDocument> drawn = RenderMainView(m_, view, report::ReportPages(), metrics, progress_);
    if (!drawn || drawn->refused) {
        showNothing();
        if (drawn) prompt_.message(*drawn->refused, {});
        return;
    }
    if (view == kViewChosenKind) {
        paperChoice_->show(m_.PaperOrientation == kPaperLandscape ? kLandscape : kPortrait);
        printer2_->setDocument(std::move(drawn->doc));
        // The result choice shows the kind on show, whichever way it came to be chosen.
        shownKind_ = m_.PreviewKind;
        kinds_.state().checkedKind = m_.PreviewKind;
        kinds_.state().okVisible = drawn->okVisible;
        syncKinds();
        syncPrintButtons();
    } else {
        printer3_->setDocument(std::move(drawn->doc));
        printer3_->fitWidth();
    }
}

void MainWindow::syncPrintButtons()
{
    const bool pages = printer2_ && printer2_->pageCount() > 0;
    const bool printers = print_ && !print_->printers().empty();
    enableControl("PrintPage", pages && printers);
    enableControl("Ok", pages && printers);
    enableControl("CopyPage", pages);
    const QString tip = printers ? QString() : Q(kNoPrinterNote);
    for (const char* name : {"PrintPage", "Ok"})
        control(name).setToolTip(printers ? Q(name == std::string_view("Ok") ? kPrintAllTip : kPrintPageTip) : tip);
}

void MainWindow::openPreviewWindow()
{
    ShowPreviewWindow(this, m_, report::ReportPages(), prompt_, files_);
}

void MainWindow::printAllPages()
{
    // The print dialog first: the printer, the copies and the pages; a cancel prints nothing.
    PrintJob job;
    job.printer = m_.PrinterDeviceName;
    job.name = MainPrintJobName(m_);
    if (!print_->choose(job, printer2_->pageCount(), printer2_->currentPage())) return;
    sendPrintJob(job, true);
}

void MainWindow::printShownPage()
{
    PrintJob job;
    job.printer = m_.PrinterDeviceName;
    job.name = MainPrintJobName(m_);
    const int page = printer2_->currentPage();
    job.pages = {{page, page}};
    sendPrintJob(job, false);
}

void MainWindow::sendPrintJob(const PrintJob& job, bool sayDone)
{
    std::string error;
    bool sent = false;
    {
        const BusyCursor busy;
        sent = print_->send(printer2_->document(), job, &error);
    }
    if (!sent) {
        prompt_.message(kPrintFailed + "\r\n" + error, {});
        return;
    }
    if (sayDone) prompt_.message(kPrintSent, {});
}

void MainWindow::copyShownPage()
{
    const BusyCursor busy;
    QString error;
    if (!CopyPageToClipboard(printer2_->document(), printer2_->currentPage(), &error)) {
        prompt_.message(kCopyFailed + "\r\n" + error.toStdString(), {});
        return;
    }
    prompt_.message(kCopyDone, {});
}

void MainWindow::paperClick(int orientation)
{
    if (orientation == kPortrait) {
        SetPortrait(m_);
        return;
    }
    // The page documents take landscape paper whatever the printer: only a printer that refuses
    // it could say no when the pages are printed.
    if (!SetLandscape(m_, true)) {
        prompt_.message(kMainLandscapeRefused, {});
        paperChoice_->show(kPortrait);
    }
}

void MainWindow::paperMouseUp()
{
    network_.confirmPressed();
    printerPrintm(kViewChosenKind);
    std::string error;
    if (!PrinterSettingsWrite(m_, m_.DataFolder, &error))
        prompt_.message(kPrinterSettingsWriteFailed + "\r\n" + error, {});
}

void MainWindow::pageListClick(int k)
{
    const std::optional<int> page = PageListClick(m_, pageList_, k);
    if (!page) return;
    for (int i = 0; i < kPageListLabels; ++i) {
        QWidget& label = control("Label24_" + std::to_string(i));
        QPalette pal = label.palette();
        pal.setColor(QPalette::WindowText, Palette16(pageList_.colour[static_cast<std::size_t>(i)]));
        label.setPalette(pal);
    }
    if (*page >= 1) printer2_->setCurrentPage(*page);
}

void MainWindow::load()
{
    // 1., 2. The window's place (where it last stood, else centred); the hidden controls.
    placeOnScreens();
    setShown("Label35", false);
    setShown("Command5", false);
    autoCalc_.state().command7Visible = false;
    network_.ShowInputSteps(false);
    // 3. The network in its editing form (nothing before the settings are known).
    network_.ISESEN(1);
    // 4. The window state of the last resize.
    if (m_.MainWindowState == kWindowMinimized) setWindowState(Qt::WindowMinimized);
    else if (m_.MainWindowState == kWindowMaximized) setWindowState(Qt::WindowMaximized);
    else setWindowState(Qt::WindowNoState);
    // 5. to 10., 13. to 15., 18., 19. The model's starting values.
    LoadWindowValues(m_);
    results_.state().visible = false;
    results_.state().labels["Label37"].visible = false;
    setShown("Command6", false);
    // 11. The hint under the diagram; the window's own font size.
    network_.ShowConfirmHint();
    SetOwnFontSize(*this, kWindowFontPoints);
    showPitch();
    // 16. The network laid out, no pond marked as entered (the reset left none with its data);
    // every frame hidden unless the layout is kept, and the automatic-calculation frame, which
    // needs a current pond, hidden either way.
    network_.Settei();
    network_.clearDataMarks();
    if (!TakeKeepFramesOnLoad(m_)) nashing(kNashingBoth, false);
    if (!AutoCalcFrameAllowed(m_)) autoCalcShown_ = false;
    // 18., 19. The limits and the multiple of the automatic searches.
    autoCalc_.state().frame3Visible = false;
    autoCalc_.state().frame4Visible = false;
    autoCalc_.combo3Click(m_.AutoVolumeMaxMultiple - kMinVolumeMultiple);
    // 20. The progress bar.
    auto& progress = control<QProgressBar>("Progress1");
    progress.setRange(0, 100);
    progress.setValue(0);
    setWindowTitle(Q(MainWindowCaption(m_)));
    syncAll();
}

void MainWindow::activate() { activation_.activate(); }

// ---- ActivationWindow ----------------------------------------------------------------------------

void MainWindow::showWindowCaption() { setWindowTitle(Q(MainWindowCaption(m_))); }

void MainWindow::layOutForProductMode()
{
    if (menus_) menus_->layOutForMode();
    network_.LayOutForProductMode();
}

void MainWindow::showSimulationIfReady() { setShown("Command6", pondCurrent() && Icommand6OK(m_) == 0); }

void MainWindow::clickModeToggled() { network_.clickModeToggled(); }

void MainWindow::showReReadPond()
{
    if (autoCalcShown_) {
        autoCalc_.Jmenuno();
        autoCalcWidget_->sync();
    }
    // The pond read again may hold another data version than the label was made from.
    relabelProjectFile();
    network_.setFrame14Caption(kNetworkFrameSelecting + m_.ProjectFileLabel);
}

void MainWindow::relabelProjectFile()
{
    // The save step labels a one-pond project's file with its data version as a number; 開く labels
    // it with the program version that wrote the data (MenuFnameS), which the label keeps.
    if (!m_.ProjectFileLabel.empty()) MenuFnameS(m_);
}

void MainWindow::showProjectLabel()
{
    MenuFnameS(m_);
    network_.setFrame14Caption(kNetworkFrameSelecting + m_.ProjectFileLabel);
}

void MainWindow::recalculate()
{
    repaint();
    mainCalc(kCalcAll);
}

void MainWindow::refillStageCountBox() { network_.refillStageCountBox(); }

void MainWindow::colourStages(int firstStage, int lastStage) { network_.Bancolor(firstStage, lastStage); }

void MainWindow::showLayoutEditing() { network_.ShowLayoutEditing(); }

void MainWindow::reselectPond(int stage, int slot) { network_.labelClicked(stage, slot, false); }

void MainWindow::showKind(int kind)
{
    kinds_.state().checkedKind = kind;
    syncKinds();
}

void MainWindow::clickKind(int kind) { kinds_.click(kind); }

void MainWindow::printChosenKind() { printerPrintm(kViewChosenKind); }

bool MainWindow::previewShows(int kind) const { return shownKind_ == kind && printer2_->pageCount() > 0; }

void MainWindow::newProject()
{
    commands_.New();
    syncAll();
}

void MainWindow::releaseHydroCases()
{
    if (!ReleaseHydroCases(m_)) {
        prompt_.beep();
        prompt_.message(kNoPondFile, {});
        return;
    }
    prompt_.message(kHydroCasesReleased, {});
    repaint();
    mainCalc(kCalcAll);
    printerPrintm(kViewChosenKind);
    setShown("Command5", false);
}

void MainWindow::startSimulation()
{
    if (const auto refusal = SimulationRefusal(m_)) {
        prompt_.message(*refusal, {});
        return;
    }
    // The main window keeps what it shows while the simulation window is open, then activates.
    m_.SkipMainRefresh = kFlagOn;
    anim::ShowAnimation(this, m_, prompt_, files_);
    activate();
}

bool MainWindow::exitProgram()
{
    // The guard's questions; a Yes whose save is cancelled or fails keeps the program running.
    if (!commands_.Exit()) return false;
    close();
    quit_();
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Only 終了 (which sets ExitRequested) closes the window.
    if (m_.ExitRequested == 0) {
        event->ignore();
        return;
    }
    std::string error;
    WindowPlace place = normalPlace();
    place.maximized = (windowState() & Qt::WindowMaximized) != 0;
    if (!WindowPlaceWrite(m_.DataFolder, place, &error))
        prompt_.message(kWindowPlaceWriteFailed + "\r\n" + error, {});
    event->accept();
}

void MainWindow::placeOnScreens()
{
    const std::vector<WindowPlace> areas = ScreenAreas();
    const FrameMargins frame = WindowFrame(*this);
    WindowPlace place;
    if (!placed_ && rememberedPlace_) place = FitWindowOnScreens(*rememberedPlace_, frame, areas);
    else if (!placed_) place = CentreWindowOnPrimary(width(), height(), frame, areas);
    else if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
    else place = FitWindowOnScreens(normalPlace(), frame, areas);
    placed_ = true;
    resize(place.width, place.height);
    move(place.left, place.top);
    placedSize_ = size();
}

WindowPlace MainWindow::normalPlace() const
{
    // The frame's corner and the client area's size; a maximised or minimised window keeps its
    // normal place aside.
    const bool normal = !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
    const QRect client = normal || normalGeometry().isEmpty() ? geometry() : normalGeometry();
    const QPoint frameOffset = geometry().topLeft() - frameGeometry().topLeft();
    const QPoint corner = normal ? pos() : client.topLeft() - frameOffset;
    return {corner.x(), corner.y(), client.width(), client.height()};
}

}  // namespace kelvo::gui
