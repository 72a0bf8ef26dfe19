/*
 * Turns a frame number into its caption, its cursor place and the choice of ponds to repaint.
 * Playback holds one current frame that scrolling and ticks both write, so a tick continues from
 * the last scroll position.
 */
#include "anim/animplayback.h"

#include <algorithm>

#include "anim/animgraph.h"
#include "core/files/pitch.h"
#include "core/vb/vbformat.h"

namespace kelvo::anim {

std::string FrameCaption(double deltaT, int frame, int frameCount)
{
    return "(" + VbFormat(deltaT * frame / 60, "####0") + "/" + VbFormat(deltaT * frameCount / 60, "####0") + "hr, " +
           std::to_string(frame) + "/" + std::to_string(frameCount) + " Step)";
}

std::string VideoFrameCaption(int videoFrameNo, int videoFrameTotal)
{
    return "(" + std::to_string(videoFrameNo) + "/" + std::to_string(videoFrameTotal) + " Step)";
}

bool PondRedrawn(const AnimData& d, int s, int p, int frame, int mode, int thinCode)
{
    if (mode == kStepVideo || thinCode != kThinTelling) return true;
    const PondFrames* f = d.pond(s, p);
    if (!f || !f->hasDataFile || frame > d.frameCount) return false;
    const int peak = d.peakStorageStep.at(s, p);
    if (frame >= peak - 20 && frame <= peak + 20) return true;
    // Time counts from frame - 1, so frame 1 is on the pitch: 10-minute steps with a 60-minute
    // pitch give frames 1, 7 and 13.
    if (IsNotMultiple(static_cast<float>(d.deltaT) * static_cast<float>(frame - 1), static_cast<float>(d.printPitch)) == 0)
        return true;
    return frame == d.frameCount;
}

double CursorX(const AnimData& d, const AnimLayout& l, int frame)
{
    return TimeAxisX(l, StepHours(d, std::max(frame, 1)));
}

double CursorTop(const AnimLayout& l) { return l.graphTop + 200; }
double CursorBottom(const AnimLayout& l) { return l.graphTop + 400 + l.printPosY; }

int PlaybackInterval(int frameCount) { return frameCount <= kPlayTimerMaxFrames ? kPlayTimerMs : 0; }

int Playback::scrollChanged(int position)
{
    // Stored even during setup, when -1 suppresses drawing; endSetup then restores first_.
    current_ = position;
    return setup_ ? -1 : position;
}

bool Playback::start()
{
    if (playing_) return false;
    playing_ = true;
    // One before the first frame, because tick increments before it reports.
    current_ = first_ - 1;
    return true;
}

Playback::Tick Playback::tick()
{
    Tick t;
    ++current_;
    // With frames 0 to 720, the tick after 720 returns frame 0 with ended set; playing_ stays true
    // until stop.
    if (current_ < 0 || current_ > count_) {
        current_ = first_;
        t.ended = true;
    }
    t.frame = current_;
    return t;
}

void Playback::stop()
{
    playing_ = false;
    current_ = first_ - 1;
}

}  // namespace kelvo::anim
