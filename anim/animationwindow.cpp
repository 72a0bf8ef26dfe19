/*
 * Shows a calculated flood as an animation in one window. The constructor builds the controls,
 * loads the results once into data_ and lays the window out. From then on the scroll bar, the play
 * timer and the video command bring a moment of the flood to the screen through showFrame. Drawing
 * goes into image_, which the picture box paints with the time cursor on top, so moving the cursor
 * needs no redraw. relayout computes layout_ and redraws the whole picture, and the pond states
 * are then painted over that picture. playback_ holds the frame position, and laying_, videoBusy_
 * and pipeline_ keep layout, playing, video writing and closing out of each other's way.
 */
#include "anim/animationwindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPen>
#include <QProgressBar>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>
#include <memory>

#include "anim/animgraph.h"
#include "anim/animlayout.h"
#include "anim/animload.h"
#include "anim/animpicture.h"
#include "anim/animpond.h"
#include "anim/videoplan.h"
#include "core/format/formatr.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/busycursor.h"
#include "gui/focuskeys.h"
#include "gui/fonts.h"
#include "gui/opendocument.h"
#include "gui/sketchpicture.h"
#include "gui/twips.h"

namespace kelvo::anim {

using gui::Anchor;
using gui::ControlKind;
using gui::ControlRow;
using gui::kAllLayouts;
using gui::kNoTab;
using gui::Twips;

namespace {

// The window's client area in the normal state (twips).
constexpr int kNormalWidth = 12600;
constexpr int kNormalHeight = 9240;
constexpr AnimFrameSizes kFrames{2580, 1500};
// This width and the three sizes below serve both the starting places in kControls and the places
// set again by relayout.
constexpr int kFrameWidth = 2680;     // Frame2 and Frame3
constexpr int kVideoFrameHeight = 3720;
constexpr int kCaptionWidth = 2700;   // Label7
constexpr int kCaptionHeight = 255;

// A row that names a parent comes after that parent's row, and its place is relative to the
// parent. For the picture, the scroll bar, the progress bar, Label7, Frame2 and Frame3 the places
// are starting values that relayout replaces.
const ControlRow kControls[] = {
    {"Picture1", ControlKind::Custom, "", {180, 60, 9660, 8300}},
    {"HScroll1", ControlKind::Custom, "", {380, 8380, 9160, 195}},
    {"ProgressBar1", ControlKind::ProgressBar, "", {180, 8620, 9660, 285}},
    {"Label7", ControlKind::Label, "", {9855, 8380, kCaptionWidth, kCaptionHeight}},
    {"Frame2", ControlKind::Frame, kAnimVideoFrameCaption.c_str(), {9900, 360, kFrameWidth, kVideoFrameHeight}},
    {"Frame1", ControlKind::Frame, kAnimVideoSetupCaption.c_str(), {50, 240, 2580, 2280}, "Frame2"},
    {"Label6_1", ControlKind::Label, kAnimSpeedCaption.c_str(), {120, 300, 2400, 240}, "Frame1"},
    {"Combo1", ControlKind::ComboBox, "", {120, 570, 900, 315}, "Frame1", kAllLayouts, 0},
    {"Label6_2", ControlKind::Label, kAnimRepeatCaption.c_str(), {120, 990, 2400, 240}, "Frame1"},
    {"Combo2", ControlKind::ComboBox, "", {120, 1260, 900, 315}, "Frame1", kAllLayouts, 1},
    gui::Styled({"Label1", ControlKind::Label, "印刷ピッチ毎に作成します", {120, 1680, 2340, 480}, "Frame1"}, {.wrap = true}),
    {"Command1_0", ControlKind::CommandButton, kAnimMakeVideoCaption.c_str(), {180, 2640, 2320, 420}, "Frame2"},
    {"Command1_1", ControlKind::CommandButton, kAnimPlayVideoCaption.c_str(), {180, 3150, 2320, 420}, "Frame2"},
    {"Frame3", ControlKind::Frame, kAnimPlayFrameCaption.c_str(), {9900, 6860, kFrameWidth, 1500}},
    {"Frame4", ControlKind::Frame, kAnimThinFrameCaption.c_str(), {120, 240, 2280, 540}, "Frame3"},
    {"Check1", ControlKind::CheckBox, kAnimThinCheckCaption.c_str(), {120, 240, 2040, 255}, "Frame4"},
    {"Command2", ControlKind::CommandButton, kAnimPlayCaption.c_str(), {180, 300, 2320, 420}, "Frame3", kAllLayouts, 2},
    gui::Styled({"Label2", ControlKind::Label, kAnimBrowseHint.c_str(), {180, 810, 2380, 600}, "Frame3"}, {.wrap = true}),
};

int StateOf(const QWidget& w)
{
    // Minimised is tested first because Qt keeps the states as flags: a maximised window that is
    // then minimised reports both, and it must count as minimised so that relayout leaves the
    // layout alone.
    if (w.isMinimized()) return kAnimStateMinimised;
    if (w.isMaximized()) return kAnimStateMaximised;
    return kAnimStateNormal;
}

}  // namespace

std::string PrintPitchCaption(double printPitch) { return "印刷ピッチ=" + FormatR(printPitch, "##0") + "分ごとに出力します"; }

// The routines hold `m` by reference, so the model must outlive the returned drawing. All three
// share one state, so what one of them stores there is seen by the others.
AnimDrawing DefaultAnimDrawing(const Model& m)
{
    // The picture's drawing values, which the frames read, live as long as the routines.
    auto state = std::make_shared<AnimPictureState>();
    AnimDrawing d;
    d.wholePicture = [&m, state](report::DrawSurface& s, const AnimData& data, AnimLayout& l) { BYOGA(m, data, l, *state, s); };
    d.pondState = [&m, state](report::DrawSurface& s, const AnimData& data, const AnimLayout& l, int stage, int pond, int frame) {
        MakeAnimeData(m, data, l, *state, stage, pond, frame, s);
    };
    // No surface is passed here: the call works out the graph's scales and leaves them in the
    // shared state and the layout.
    d.prepareGraph = [&m, state](const AnimData& data, AnimLayout& l) {
        graphkozi(m, data, l, state->graph, data.frameCount, data.graphRainPeak, kGraphScalesOnly, nullptr);
    };
    return d;
}

// --- the picture box -----------------------------------------------------------------------------

AnimPictureView::AnimPictureView(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    // White fills whatever part of the box the image does not cover.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void AnimPictureView::setCursorLine(double x, double top, double bottom)
{
    cursorShown_ = true;
    cursorX_ = x;
    cursorTop_ = top;
    cursorBottom_ = bottom;
    update();
}

void AnimPictureView::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    // The image is painted before the cursor, so the line lies on top and leaves no trace in the
    // image itself.
    if (image_ && !image_->isNull()) painter.drawImage(QPoint(0, 0), *image_);
    if (cursorShown_) {
        painter.setPen(QPen(Qt::black, 1));
        // The cursor is kept in twips, 15 to a pixel at 96 dpi: x = 1500 is drawn at pixel 100.
        // The division is in floating point, so fractions of a pixel survive.
        const double x = cursorX_ / 15.0;
        painter.drawLine(QPointF(x, cursorTop_ / 15.0), QPointF(x, cursorBottom_ / 15.0));
    }
}

// --- the window ----------------------------------------------------------------------------------

AnimationWindow::AnimationWindow(Model& m, Prompt& prompt, QWidget* parent, AnimDrawing drawing)
    : gui::Form(prompt, parent), m_(m), drawing_(drawing.wholePicture || drawing.pondState ? std::move(drawing) : DefaultAnimDrawing(m)),
      playback_(0, 0), opener_([](const std::string& path) { return gui::OpenDocument(path); })
{
    // The initialiser above takes a passed drawing if it has a whole-picture or a pond routine;
    // otherwise the program's own routines replace it entirely, even if it brought a prepareGraph.
    setObjectName(QStringLiteral("Animation"));
    setWindowTitle(QString::fromStdString(kAnimationCaption));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    // The old window's 9-point gothic, in which the frames' captions fit their frames.
    setFont(gui::UiFont(gui::kGothicFace, gui::kSettingsFontPoints));
    build(kControls, [this](const ControlRow& row, QWidget& parent) -> QWidget* {
        // Custom rows get their widget here. Any name other than Picture1 becomes a horizontal
        // scroll bar, so another kind of custom control needs its own branch.
        if (std::string_view(row.name) == "Picture1") return view_ = new AnimPictureView(&parent);
        auto* bar = new QScrollBar(Qt::Horizontal, &parent);
        bar->setTracking(true);
        return bar;
    });
    {
        const gui::BusyCursor busy;
        data_ = LoadAnimation(m_);
    }
    // The initialiser list could give only the placeholder (0, 0); the real frame range is known
    // after the load.
    playback_ = Playback(data_.firstFrame, data_.frameCount);
    // The view keeps a pointer to the member, which stays valid when drawWholePicture later
    // assigns a new QImage to it.
    view_->setImage(&image_);

    setShown("ProgressBar1", false);
    setShown("Frame4", false);  // every frame is shown
    control<QCheckBox>("Check1").setChecked(false);
    // The video settings, kept in the run values while the program runs: frames per second 1..30
    // (10 until chosen) and the repetitions 1..10 (1 until chosen).
    if (m_.FramesPerSecond < 1 || m_.FramesPerSecond > 30) m_.FramesPerSecond = 10;
    if (m_.RepeatCount < 1 || m_.RepeatCount > 10) m_.RepeatCount = 1;
    auto& rate = control<QComboBox>("Combo1");
    // Item index and value differ by one: 10 frames per second is index 9. The handlers are
    // attached after both lists are filled, because adding the first item already moves the index
    // to 0, and a handler hearing that could overwrite the stored choice with 1.
    for (int i = 1; i <= 30; ++i) rate.addItem(QString::fromStdString(FormatR(i, "#0")));
    rate.setCurrentIndex(m_.FramesPerSecond - 1);
    auto& repeats = control<QComboBox>("Combo2");
    for (int i = 1; i <= 10; ++i) repeats.addItem(QString::fromStdString(FormatR(i, "#0")));
    repeats.setCurrentIndex(m_.RepeatCount - 1);
    onChosen("Combo1", [this](int index) { m_.FramesPerSecond = static_cast<int16_t>(index + 1); });
    onChosen("Combo2", [this](int index) { m_.RepeatCount = static_cast<int16_t>(index + 1); });
    // Enter goes on from the frame rate to the repetitions, and from there to "実行".
    onKeyDown("Combo1", [this](int key, int) {
        if (key != gui::VbKey::Enter) return false;
        focusLater("Combo2");
        return true;
    });
    onKeyDown("Combo2", [this](int key, int) {
        if (key != gui::VbKey::Enter) return false;
        focusLater("Command2");
        return true;
    });
    setCaption("Label1", PrintPitchCaption(data_.printPitch));
    setCaption("Label7", "");
    // Every opening starts without the frame pictures of an earlier video; the videos the user
    // saved stay.
    if (!m_.DataFolder.empty()) ClearVideoFolder(VideoFolder(m_.DataFolder));
    onClick("Command1_0", [this] { VideoCommand(kVideoMake); });
    onClick("Command1_1", [this] { VideoCommand(kVideoOpen); });
    onClick("Command2", [this] { VideoCommand(kVideoPlay); });

    // Every step has a scroll position; setting the range shows nothing.
    QScrollBar& bar = scroll();
    playback_.beginSetup();
    bar.setRange(playback_.scrollMinimum(), playback_.scrollMaximum());
    // A page is a twentieth of the frames but at least 1: 288 frames give 14, while 12 frames
    // would give 0.
    bar.setPageStep(std::max(1, data_.frameCount / 20));
    bar.setValue(playback_.firstFrame());
    playback_.endSetup();
    connect(&bar, &QScrollBar::valueChanged, this, [this](int position) {
        // While relayout is placing controls and redrawing, a position change must not draw into a
        // half-made layout.
        if (laying_) return;
        run("フレームの表示", [this, position] {
            const int frame = playback_.scrollChanged(position);
            if (frame >= 0 && !playback_.playing()) showFrame(frame, kStepBrowse);
        });
    });

    // A starting value; play() sets the interval again to suit the number of frames.
    timer_.setInterval(kPlayTimerMs);
    connect(&timer_, &QTimer::timeout, this, [this] { run("シミュレーションの実行", [this] { playTick(); }); });

    setMinimumSize(Twips::ToPixels(kAnimMinWindowWidth), Twips::ToPixels(kAnimMinWindowHeight));
    resize(Twips::ToPixels(kNormalWidth), Twips::ToPixels(kNormalHeight));
    // Of the stored states only maximised is restored; a window left minimised opens in the normal
    // state.
    if (m_.MainWindowState == kAnimStateMaximised) setWindowState(Qt::WindowMaximized);
    centre();
    // Qt holds back the resize event of a hidden window until it is shown, so the first layout is
    // made here explicitly. The graph preparation below then finds a finished layout.
    relayout();
    onFirstShown([this] {
        if (drawing_.prepareGraph) drawing_.prepareGraph(data_, layout_);
    });
}

AnimationWindow::~AnimationWindow() { timer_.stop(); }

QScrollBar& AnimationWindow::scroll() const { return control<QScrollBar>("HScroll1"); }

std::string AnimationWindow::missingResultsText() const
{
    std::string text;
    // The line break goes between lines, not after the last. With no missing results the text
    // stays empty, which ShowAnimation takes as nothing to tell.
    for (const std::string& line : data_.missingResults) text += (text.empty() ? "" : "\r\n") + line;
    return text;
}

void AnimationWindow::resizeEvent(QResizeEvent* event)
{
    gui::Form::resizeEvent(event);
    relayout();
}

void AnimationWindow::changeEvent(QEvent* event)
{
    gui::Form::changeEvent(event);
    // Minimising may come without a resize, so the state change itself must also reach relayout.
    if (event->type() == QEvent::WindowStateChange) relayout();
}

void AnimationWindow::relayout()
{
    // Events can arrive before build() has made the view, and placing controls can cause new ones;
    // both cases are turned away here.
    if (!view_ || laying_) return;
    const int state = StateOf(*this);
    // Stored before the minimised return, so the model learns of that state as well.
    m_.MainWindowState = static_cast<int16_t>(state);
    if (state == kAnimStateMinimised) return;  // nothing to see: the layout keeps its sizes
    laying_ = true;
    // Only the window's width goes into the layout; its height is not an input.
    ResizeLayout(data_, state, Twips::FromPixels(width()), kFrames, layout_);
    const AnimControlPlaces& c = layout_.controls;
    auto placeRect = [this](const char* name, const TwipRect& r) {
        place(name, {static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.width), static_cast<int>(r.height)});
    };
    placeRect("Picture1", c.picture);
    placeRect("HScroll1", c.scroll);
    placeRect("ProgressBar1", c.progress);
    // For the two frames and Label7 the layout gives the corner alone; their sizes are fixed.
    place("Frame2", {static_cast<int>(c.videoFrameLeft), static_cast<int>(c.videoFrameTop), kFrameWidth, kVideoFrameHeight});
    place("Frame3", {static_cast<int>(c.playFrameLeft), static_cast<int>(c.playFrameTop), kFrameWidth, static_cast<int>(kFrames.frame3Height)});
    place("Label7", {static_cast<int>(c.captionLeft), static_cast<int>(c.captionTop), kCaptionWidth, kCaptionHeight});
    drawWholePicture();
    // Must be cleared before the scroll bar is moved below, since its handler ignores changes
    // while laying_ is set.
    laying_ = false;
    // Frame 0 after every layout, unless the animation plays on.
    if (!playback_.playing()) {
        QScrollBar& bar = scroll();
        if (bar.value() != playback_.firstFrame())
            bar.setValue(playback_.firstFrame());  // its change shows frame 0
        // The bar already stands on the first frame, so setting it would send no signal. The
        // picture is freshly drawn, but the cursor's place depends on the new layout and has to be
        // computed again.
        moveCursor(playback_.currentFrame());
    }
}

void AnimationWindow::drawWholePicture()
{
    // At least one pixel each way, because a QImage of zero size is null and cannot be painted on.
    const QSize size(std::max(1, Twips::ToPixels(layout_.pictureWidth)), std::max(1, Twips::ToPixels(layout_.pictureHeight)));
    if (image_.size() != size) image_ = QImage(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and a reused one still holds the pond states of the
    // last frame shown.
    image_.fill(Qt::white);
    if (drawing_.wholePicture) {
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::Antialiasing, false);
        gui::PainterSurface surface(painter);
        drawing_.wholePicture(surface, data_, layout_);
    }
    ++picturesDrawn_;
    view_->update();
}

// Works on top of what image_ already holds: only the ponds PondRedrawn picks for this frame and
// mode are painted, and the others keep their earlier pixels. A frame beyond frameCount paints no
// pond but still moves the cursor.
void AnimationWindow::showFrame(int frame, int mode)
{
    if (frame <= data_.frameCount && drawing_.pondState) {
        QPainter painter(&image_);
        gui::PainterSurface surface(painter);
        for (int s = data_.firstStage; s <= data_.lastStage; ++s)
            for (int p = 1; p <= data_.pondsOfStage(s); ++p)
                if (PondRedrawn(data_, s, p, frame, mode, kThinEvery)) {
                    // Recording sits inside the loop, so one time step can give several video
                    // frames: three ponds redrawn make three.
                    drawing_.pondState(surface, data_, layout_, s, p, frame);
                    // a video frame after every pond brought to the new time
                    if (mode == kStepVideo) recordVideoFrame(frame);
                }
    }
    if (mode != kStepVideo) setCaption("Label7", FrameCaption(data_.deltaT, frame, data_.frameCount));
    ++framesDrawn_;
    moveCursor(frame);
}

void AnimationWindow::moveCursor(int frame)
{
    view_->setCursorLine(CursorX(data_, layout_, frame), CursorTop(layout_), CursorBottom(layout_));
}

void AnimationWindow::play()
{
    // When start() refuses, the controls and the timer stay as they are.
    if (!playback_.start()) return;
    timer_.setInterval(PlaybackInterval(data_.frameCount));
    syncControls();
    timer_.start();
}

void AnimationWindow::playTick()
{
    // The method is public, so it may be called while nothing plays; the position must not advance
    // then.
    if (!playback_.playing()) return;
    const Playback::Tick t = playback_.tick();
    {
        QScrollBar& bar = scroll();
        const QSignalBlocker quiet(bar);  // the tick shows the frame itself
        bar.setValue(t.frame);
    }
    showFrame(t.frame, kStepPlay);
    if (t.ended) {
        // After the last frame the whole picture is drawn anew, which wipes the pond states. The
        // cursor stays at the last frame because drawWholePicture does not move it.
        drawWholePicture();
        stopPlayback();
    }
}

void AnimationWindow::stopPlayback()
{
    timer_.stop();
    playback_.stop();
    // Comes last because it reads the playback state that stop() has just changed.
    syncControls();
}

void AnimationWindow::syncControls()
{
    // Both conditions are needed: while a video is being made the controls stay disabled even if
    // the playback itself would allow them.
    const bool idle = playback_.controlsEnabled() && !videoBusy_;
    enableControl("HScroll1", idle);
    enableControl("Command2", idle);
    enableControl("Combo1", idle);
    enableControl("Combo2", idle);
    enableControl("Command1_0", idle);
    enableControl("Command1_1", idle);
}

void AnimationWindow::setScrollQuietly(int frame)
{
    QScrollBar& bar = scroll();
    const QSignalBlocker quiet(bar);  // the caller shows the frame itself
    bar.setValue(frame);
    // With the bar's signals blocked its handler does not run, so the playback is told the new
    // position directly. The returned frame is dropped because the caller draws.
    playback_.scrollChanged(frame);
}

void AnimationWindow::closeEvent(QCloseEvent* event)
{
    // a video being written is finished first
    if (pipeline_) {
        // Ignoring the event keeps the window open, so the pipeline's window and image live until
        // the writing ends.
        event->ignore();
        return;
    }
    stopPlayback();
    gui::Form::closeEvent(event);
}

void AnimationWindow::done(int result)
{
    // A dialog can end here without a close event, for example by Escape, so the same guard is
    // repeated.
    if (pipeline_) return;
    stopPlayback();
    gui::Form::done(result);
}

void ShowAnimation(QWidget* parent, Model& m, Prompt& prompt, FileChooser& files)
{
    AnimationWindow window(m, prompt, parent);
    // The window keeps just the pointer; the chooser belongs to the caller and outlives this local
    // window.
    window.setFileChooser(&files);
    // The ponds without results are told once the window shows.
    const std::string missing = window.missingResultsText();
    // The zero timer fires in the event loop that exec() starts. The window is its context object,
    // so the call is dropped if the window is gone first, and the text is captured by value.
    if (!missing.empty()) QTimer::singleShot(0, &window, [&prompt, missing] { prompt.message(missing); });
    window.exec();
}

}  // namespace kelvo::anim
