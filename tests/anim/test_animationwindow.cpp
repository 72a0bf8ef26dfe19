// The simulation window offscreen: opened over a calculated network, browsed with the scroll bar,
// played to the end, closed while it plays, laid out in the normal and the maximised state, and
// opened from the main window's "ｼﾐｭﾚｰｼｮﾝ". KELVO_SCREEN_SHOTS=<folder> keeps pictures of the
// layout checks.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "anim/animationwindow.h"
#include "anim/animload.h"
#include "anim/animplayback.h"
#include "core/calc/network.h"
#include "core/files/resultfile.h"
#include "core/seams/calcview.h"
#include "core/seams/filechooser.h"
#include "tests/app/network/mainwindow_fixture.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tests/anim/animwindow_fixture.h"

namespace kelvo::anim {
namespace {

using gui::ScreenHarness;

using windowtest::Calculate;

// Drawing routines that count what they are asked to draw.
struct Counted {
    // Opening the window already draws pictures, so tests compare this with an earlier value or a
    // lower bound.
    int pictures = 0;
    std::map<int, int> pondsAt;  // frame -> ponds drawn
    // The routines capture `this`, so the Counted object must outlive the window that draws with
    // them; the tests declare it before the window.
    AnimDrawing drawing()
    {
        AnimDrawing d;
        d.wholePicture = [this](report::DrawSurface& s, const AnimData&, AnimLayout& l) {
            ++pictures;
            l.graphX0 = 700;
            s.line(0, 0, 100, 100);
        };
        // Stage and pond are ignored: a frame's count is its ponds times the number of times it
        // was drawn.
        d.pondState = [this](report::DrawSurface&, const AnimData&, const AnimLayout&, int, int, int frame) { ++pondsAt[frame]; };
        return d;
    }
};

QScrollBar& Scroll(ScreenHarness& h) { return h.find<QScrollBar>("HScroll1"); }

// Checks the opened window against the model, then moves the scroll bar in two ways, by value and
// by thumb. The network {2, 1} has three ponds, which is the count expected for each frame
// visited.
TEST(AnimationWindow, OpensOnTheCalculatedFloodAndBrowsesItsFrames)
{
    fixture::TempFolder folder;
    ScreenHarness h;
    Calculate(h, folder, {2, 1});
    Counted counted;
    AnimationWindow w(h.m, h.prompt, nullptr, counted.drawing());
    h.open(w);
    const int frames = h.m.CaseStepCount(1, 1, 1);
    // Frame 90 is visited below; with a shorter flood the scroll bar would clamp the value to its
    // maximum.
    ASSERT_GT(frames, 100);
    EXPECT_EQ(w.data().frameCount, frames);
    EXPECT_EQ(Scroll(h).minimum(), 0);
    // The maximum is the frame count itself, so the bar has frames + 1 positions, frame 0
    // included.
    EXPECT_EQ(Scroll(h).maximum(), frames);
    EXPECT_EQ(h.text("Label1"), "印刷ピッチ= 10分ごとに出力します");
    EXPECT_EQ(h.text("Command1_0"), "ＡＶＩ ファイル作成");
    EXPECT_TRUE(h.enabled("Command1_0"));
    EXPECT_TRUE(h.enabled("Command1_1"));
    EXPECT_FALSE(h.shown("Frame4")) << "every frame is shown";
    EXPECT_FALSE(h.shown("ProgressBar1"));
    EXPECT_EQ(h.find<QComboBox>("Combo1").currentText(), "10");
    EXPECT_EQ(h.find<QComboBox>("Combo2").currentText(), " 1");
    EXPECT_GE(counted.pictures, 1);
    EXPECT_FALSE(w.picture().isNull());

    Scroll(h).setValue(90);
    ScreenHarness::settle();
    EXPECT_EQ(w.playback().currentFrame(), 90);
    // The 5 is the calculation step in minutes that Calculate sets.
    EXPECT_EQ(h.text("Label7"), FrameCaption(5, 90, frames));
    // Exactly 3, so the frame was drawn once: a second drawing of the same frame would make it 6.
    EXPECT_EQ(counted.pondsAt[90], 3) << "every pond of the network";
    // the thumb dragged: its own frame
    Scroll(h).setSliderPosition(frames);
    ScreenHarness::settle();
    EXPECT_EQ(counted.pondsAt[frames], 3);
    EXPECT_EQ(h.text("Label7"), FrameCaption(5, frames, frames));
    EXPECT_TRUE(h.messages().empty());
}

// Drives the playback by calling playTick() directly instead of waiting for the timer, then starts
// it again to check that closing the window ends it.
TEST(AnimationWindow, PlaysToTheEndThenShowsFrameZeroAndStops)
{
    fixture::TempFolder folder;
    ScreenHarness h;
    Calculate(h, folder, {1});
    Counted counted;
    AnimationWindow w(h.m, h.prompt, nullptr, counted.drawing());
    h.open(w);
    const int frames = w.data().frameCount;
    // Taken after opening, so that only the pictures drawn by the playback are counted.
    const int picturesBefore = counted.pictures;
    h.click("Command2");
    EXPECT_TRUE(w.timerActive());
    EXPECT_FALSE(h.enabled("HScroll1")) << "nothing runs inside the playback";
    EXPECT_FALSE(h.enabled("Command2"));
    int ticks = 0;
    // The bound ends the loop if the playback never stops; ticks would then reach frames + 5 and
    // fail the upper limit below.
    while (w.playback().playing() && ticks < frames + 5) {
        w.playTick();
        ++ticks;
    }
    // frames 0..N, then frame 0: N + 2 ticks, one of which the window's own timer may have run
    // while the click's events were processed on a busy machine
    EXPECT_GE(ticks, frames + 1);
    EXPECT_LE(ticks, frames + 2);
    // Frame 0 is left out because the playback shows it both at the start and at the end. Every
    // other frame must be drawn exactly once, with its single pond.
    for (int t = 1; t <= frames; ++t) ASSERT_EQ(counted.pondsAt[t], 1) << t;
    EXPECT_EQ(Scroll(h).value(), 0);
    // After the playback no frame is current, although the scroll bar stands at 0.
    EXPECT_EQ(w.playback().currentFrame(), -1);
    EXPECT_FALSE(w.timerActive());
    EXPECT_EQ(counted.pictures, picturesBefore + 1) << "the whole picture drawn again";
    EXPECT_TRUE(h.enabled("HScroll1"));
    EXPECT_TRUE(h.enabled("Command2"));

    // the timer plays by itself, and closing the window stops it
    h.click("Command2");
    QApplication::processEvents();
    // Without a running timer here, the checks after close() would pass without showing anything.
    ASSERT_TRUE(w.timerActive());
    w.close();
    EXPECT_FALSE(w.timerActive());
    EXPECT_FALSE(w.playback().playing());
}

// Uses the window's own drawing routines, as no counting ones are passed: the layout check needs
// the real picture.
TEST(AnimationWindow, IsLaidOutWellNormalAndMaximised)
{
    fixture::TempFolder folder;
    ScreenHarness h;
    Calculate(h, folder, {3, 2});
    AnimationWindow w(h.m, h.prompt);
    h.open(w);
    // Moves away from frame 0 first, so that the value 0 after maximising shows a real reset.
    Scroll(h).setValue(100);
    ScreenHarness::settle();
    // Comparing with an empty list, rather than testing for emptiness, prints the faults when the
    // check fails.
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    EXPECT_EQ(h.m.MainWindowState, kAnimStateNormal);
    w.showMaximized();
    ScreenHarness::settle();
    // The window writes its new state back to the model, and the layout must follow the same
    // state.
    EXPECT_EQ(h.m.MainWindowState, kAnimStateMaximised);
    EXPECT_EQ(w.layout().windowState, kAnimStateMaximised);
    EXPECT_EQ(Scroll(h).value(), 0) << "a new layout shows frame 0";
    // The maximised picture is made for a large screen; on the small offscreen screen only the
    // captions are checked.
    for (const std::string& fault : h.layoutFaults()) EXPECT_EQ(fault.find("caption"), std::string::npos) << fault;
}

// Each case puts the focus on one box, presses one key and checks where the focus lands. Return
// and the keypad's Enter are separate keys in Qt, so both are tried; Tab must go on working beside
// them.
TEST(AnimationWindow, EnterGoesOnFromTheFrameRateToTheRepeatsToRunAndTabStillWorks)
{
    fixture::TempFolder folder;
    ScreenHarness h;
    Calculate(h, folder, {1});
    AnimationWindow w(h.m, h.prompt);
    h.open(w);
    struct Case {
        const char* from;
        Qt::Key key;
        const char* to;
    };
    const Case cases[] = {
        {"Combo1", Qt::Key_Return, "Combo2"},
        {"Combo2", Qt::Key_Return, "Command2"},
        {"Combo1", Qt::Key_Enter, "Combo2"},  // the keypad's Enter
        {"Combo2", Qt::Key_Enter, "Command2"},
        {"Combo1", Qt::Key_Tab, "Combo2"},
    };
    for (const Case& c : cases) {
        auto& from = h.find<QComboBox>(c.from);
        from.setFocus(Qt::TabFocusReason);
        ScreenHarness::settle();
        // The key goes to the focused control, so a case whose focus did not arrive would test
        // something else.
        ASSERT_EQ(h.focused(), c.from);
        const int index = from.currentIndex();
        // Qt marks keys from the keypad with this modifier, so the simulated Enter carries it too.
        const Qt::KeyboardModifiers modifiers = c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        h.pressKey(c.key, c.key == Qt::Key_Tab ? QStringLiteral("\t") : QStringLiteral("\r"), modifiers);
        EXPECT_EQ(h.focused(), c.to) << c.from << " key " << c.key;
        EXPECT_EQ(from.currentIndex(), index) << "the choice stays";
    }
    // The values the boxes show on opening, 10 and 1, are still those in the model after all key
    // presses.
    EXPECT_EQ(h.m.FramesPerSecond, 10);
    EXPECT_EQ(h.m.RepeatCount, 1);
    EXPECT_TRUE(h.messages().empty());
    EXPECT_FALSE(w.videoBusy()) << "Enter on 実行's way runs nothing";
    EXPECT_FALSE(w.timerActive());
}

// Removes the results of stage 1, pond 2 after the calculation. The window must still open with
// its frames, and the message must name that pond.
TEST(AnimationWindow, APondWithoutResultsIsToldOnceWhenTheWindowOpens)
{
    fixture::TempFolder folder;
    ScreenHarness h;
    Calculate(h, folder, {2});
    // remove() returns false when there was no such file, so this also confirms that the
    // calculation wrote the result there.
    ASSERT_TRUE(std::filesystem::remove(StageResultPath(h.m, 1, 2)));
    bool opened = false;
    // Closes the window once it is open and has told its message.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // ShowAnimation returns only after the window is closed, so this timer looks for the
        // window from inside its event loop. The cast gives null until the window is active, and
        // the next tick tries again.
        auto* w = qobject_cast<AnimationWindow*>(QApplication::activeModalWidget());
        if (w && w->isVisible() && !h.messages().empty()) {
            opened = w->data().frameCount > 0;
            closer.stop();
            w->close();
        }
    });
    closer.start(10);
    ScriptedFileChooser files;
    ShowAnimation(nullptr, h.m, h.prompt, files);
    EXPECT_TRUE(opened);
    // Comparing the whole list checks the text and also that it was told only once.
    EXPECT_EQ(h.messages(), std::vector<std::string>{std::string("1段目②") + kAnimNoResultText});
}

TEST(AnimationWindow, TheMainWindowsSimulationOpensIt)
{
    gui::windowtest::Window win;
    gui::windowtest::OpenProject(win);
    win.w->activate();
    ASSERT_TRUE(win.shown("Command6"));
    ASSERT_TRUE(win.find("Command6")->isEnabled());
    std::string shown;
    int frames = 0;
    int16_t skip = 0;
    // Queued before the click, because the click opens a modal window and its event loop has to
    // run this. If no simulation window is active by then, `shown` stays empty and the check below
    // fails.
    QTimer::singleShot(0, [&] {
        if (auto* w = qobject_cast<AnimationWindow*>(QApplication::activeModalWidget())) {
            shown = w->objectName().toStdString();
            frames = w->data().frameCount;
            // Read while the window is still open, as the flag is checked for that time only.
            skip = win.m.SkipMainRefresh;
            w->close();
        }
    });
    qobject_cast<QPushButton*>(win.find("Command6"))->click();
    QApplication::processEvents();
    EXPECT_EQ(shown, "Animation");
    EXPECT_GT(frames, 0);
    EXPECT_EQ(skip, 1) << "the main window keeps what it shows meanwhile";
}

}  // namespace
}  // namespace kelvo::anim
