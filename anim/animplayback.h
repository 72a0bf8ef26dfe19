// Showing, browsing and playing the frames of the simulation window, without Qt: the caption of a
// frame, which ponds a frame redraws, where the time cursor stands, and the playback and browsing
// state that the window's scroll bar, timer and buttons drive.
//
// A frame is drawn whole: the window runs no user events while it draws one, disables the scroll
// bar and the buttons while the animation plays, and stops the playback when it closes.
#pragma once

#include <string>

#include "anim/animdata.h"

namespace kelvo::anim {

// Modes of a frame step: browsing with the scroll bar, writing video frames, playback.
inline constexpr int kStepBrowse = 0;
inline constexpr int kStepVideo = 1;
inline constexpr int kStepPlay = 2;

// ThinCode: 1 = only the telling frames redraw a pond, 2 = every frame (the window's setting).
inline constexpr int kThinTelling = 1;
inline constexpr int kThinEvery = 2;

// The timer interval of the playback (ms) and the frame count up to which the timer plays; longer
// runs are stepped one frame after the other as fast as they draw.
inline constexpr int kPlayTimerMs = 10;
inline constexpr int kPlayTimerMaxFrames = 1000;

// The caption of frame `frame` of `frameCount` at `deltaT` minutes a step:
// "(h/Hhr, t/N Step)" with the hours rounded to whole numbers ("(2/12hr, 90/720 Step)").
std::string FrameCaption(double deltaT, int frame, int frameCount);
// The caption of video bitmap `videoFrameNo` of `videoFrameTotal` ("(k/N Step)").
std::string VideoFrameCaption(int videoFrameNo, int videoFrameTotal);

// Whether frame `frame` redraws pond (s, p): always in the video mode and with kThinEvery; with
// kThinTelling only for a pond with a data file and a frame up to FrameCount that lies within 20
// steps of the pond's peak storage, on the print pitch, or is the last frame.
bool PondRedrawn(const AnimData& d, int s, int p, int frame, int mode, int thinCode);

// The x (twips) of the time cursor at `frame`: its step's time on the graph panel's time axis
// (TimeAxisX, as the ticks and the level curves stand), frame 0 at the start.
double CursorX(const AnimData& d, const AnimLayout& l, int frame);
// The cursor's top and bottom (twips).
double CursorTop(const AnimLayout& l);
double CursorBottom(const AnimLayout& l);

// The interval (ms) of a playback of `frameCount` frames: the 10 ms timer up to 1000 frames, 0 (one
// frame after the other, events between frames) beyond.
int PlaybackInterval(int frameCount);

// The state the window's controls drive.
class Playback {
public:
    Playback(int firstFrame, int frameCount) : first_(firstFrame), count_(frameCount), current_(firstFrame) {}

    int firstFrame() const { return first_; }
    int frameCount() const { return count_; }
    // The scroll range: every step has a position, FirstFrame..FrameCount.
    int scrollMinimum() const { return first_; }
    int scrollMaximum() const { return count_; }

    int currentFrame() const { return current_; }
    bool playing() const { return playing_; }
    // The scroll bar and the buttons accept the user only while nothing plays.
    bool controlsEnabled() const { return !playing_; }

    // The scroll position changed (by the user, or by the playback): the frame to show, or -1 when
    // nothing is to be drawn (while the load sets the range up).
    int scrollChanged(int position);
    // The thumb is dragged to `position`: its own frame is shown.
    int thumbDragged(int position) { return scrollChanged(position); }
    // The load sets the scroll range and position without drawing.
    void beginSetup() { setup_ = true; }
    void endSetup() { setup_ = false; current_ = first_; }

    // Starts a playback: the next tick shows frame FirstFrame. False (nothing started) while one
    // plays already.
    bool start();
    // One playback tick: the frame to show and whether the run has ended with it.
    struct Tick {
        int frame = 0;   // the frame to show (and the scroll position to set)
        bool ended = false;  // the run ended: after showing `frame` redraw the whole picture
    };
    Tick tick();
    // The run ended (after its last tick) or the window closes: the playback stops and the current
    // frame becomes FirstFrame - 1.
    void stop();

private:
    int first_ = 0, count_ = 0, current_ = 0;
    bool playing_ = false;
    bool setup_ = false;
};

}  // namespace kelvo::anim
