// The frame caption, which ponds a frame redraws, the cursor, and the playback and browsing state.
#include <gtest/gtest.h>

#include "anim/animplayback.h"

namespace kelvo::anim {
namespace {

TEST(AnimPlayback, TheFrameCaption)
{
    struct Case {
        double deltaT;
        int frame, count;
        const char* caption;
    };
    // Elapsed hours come from frame * deltaT minutes, not frame - 1: 90 steps of 1 min are 1.5 h,
    // shown as 2. The row with 0.5 h pins halves going up, since rounding halves to even would
    // give 0 there.
    const Case cases[] = {
        {1, 90, 720, "(2/12hr, 90/720 Step)"},  // 1.5 h rounds up
        {1, 0, 1441, "(0/24hr, 0/1441 Step)"},
        {1, 1430, 14401, "(24/240hr, 1430/14401 Step)"},
        {5, 289, 289, "(24/24hr, 289/289 Step)"},
        {0.1, 14401, 14401, "(24/24hr, 14401/14401 Step)"},
        {10, 3, 150, "(1/25hr, 3/150 Step)"},  // 0.5 h
    };
    for (const Case& c : cases) EXPECT_EQ(FrameCaption(c.deltaT, c.frame, c.count), c.caption);
    EXPECT_EQ(VideoFrameCaption(3, 40), "(3/40 Step)");
}

TEST(AnimPlayback, APlaybackShowsEveryFrameThenFrameZeroAndStops)
{
    Playback play(0, 3);
    EXPECT_TRUE(play.controlsEnabled());
    ASSERT_TRUE(play.start());
    EXPECT_FALSE(play.start()) << "one playback at a time";
    EXPECT_FALSE(play.controlsEnabled()) << "the scroll bar and the buttons wait";
    std::vector<int> shown;
    Playback::Tick t;
    // The tick that reports ended still carries a frame to show, so it is recorded before the test
    // of the loop; that is the closing 0 after 3.
    do {
        t = play.tick();
        shown.push_back(t.frame);
    } while (!t.ended);
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 0}));
    play.stop();
    EXPECT_EQ(play.currentFrame(), -1);
    EXPECT_FALSE(play.playing());
    EXPECT_TRUE(play.controlsEnabled());
}

TEST(AnimPlayback, BrowsingShowsTheScrollPositionButNotWhileTheRangeIsSet)
{
    Playback play(0, 100);
    play.beginSetup();
    // During setup a scroll change yields -1, no frame to show, and the 100 is not kept: the
    // current frame is 0 afterwards.
    EXPECT_EQ(play.scrollChanged(100), -1);
    play.endSetup();
    EXPECT_EQ(play.currentFrame(), 0);
    EXPECT_EQ(play.scrollChanged(42), 42);
    EXPECT_EQ(play.thumbDragged(57), 57) << "the thumb's own frame";
    EXPECT_EQ(play.currentFrame(), 57);
}

TEST(AnimPlayback, TheTimerPlaysUpToAThousandFrames)
{
    // The limit is inclusive: 1000 frames still get an interval, one more gives 0.
    EXPECT_EQ(PlaybackInterval(1000), 10);
    EXPECT_EQ(PlaybackInterval(1001), 0);
}

TEST(AnimPlayback, WhichPondsAFrameRedraws)
{
    AnimData d;
    d.frameCount = 200;
    d.deltaT = 5;
    d.printPitch = 30;
    d.frames[1][1].hasDataFile = true;
    d.peakStorageStep.set(1, 1, 100);
    struct Case {
        int frame, mode, thin;
        bool redrawn;
    };
    // With 5 min steps and a pitch of 30 min, frame 7 lies (7 - 1) * 5 = 30 min in and is redrawn,
    // frame 3 at 10 min is not. Frame 80 is off the pitch (395 min) but close enough before the
    // peak at 100, while 122 is too far after it. Frame 200 is also off the pitch and counts as
    // the last one.
    const Case cases[] = {
        {3, kStepBrowse, kThinEvery, true},    {3, kStepVideo, kThinTelling, true},
        {3, kStepBrowse, kThinTelling, false}, {7, kStepBrowse, kThinTelling, true},  // 30 min after the start
        {80, kStepBrowse, kThinTelling, true}, {122, kStepBrowse, kThinTelling, false},
        {200, kStepPlay, kThinTelling, true},  {201, kStepPlay, kThinTelling, false},
    };
    for (const Case& c : cases) EXPECT_EQ(PondRedrawn(d, 1, 1, c.frame, c.mode, c.thin), c.redrawn) << c.frame;
    EXPECT_FALSE(PondRedrawn(d, 1, 2, 100, kStepBrowse, kThinTelling)) << "no data file";
}

TEST(AnimPlayback, TheCursorStandsAtItsStepsTimeOnTheTimeAxis)
{
    AnimData d;
    d.frameCount = 40000;
    d.deltaT = 1;
    AnimLayout l;
    l.graphX0 = 600;
    l.graphTop = 7000;
    l.printPosY = 900;
    // No axis scale is set yet, so the step's time cannot be turned into a distance.
    EXPECT_DOUBLE_EQ(CursorX(d, l, 51), 600) << "the start until the panel has scaled its axis";
    l.graphHoursPerDivision = 0.5f;
    l.graphDivisionLength = 250;
    EXPECT_DOUBLE_EQ(CursorX(d, l, 1), 600);
    // Unclamped, frame 0 would lie one minute before the start, left of graphX0.
    EXPECT_DOUBLE_EQ(CursorX(d, l, 0), 600) << "frame 0 at the start too";
    EXPECT_DOUBLE_EQ(CursorX(d, l, 61), 600 + 500) << "an hour: two divisions";
    // Step 40000 is beyond what a signed 16-bit integer holds (32767), so a narrower step or
    // minute count would misplace the cursor.
    EXPECT_DOUBLE_EQ(CursorX(d, l, 40000), 600 + 39999.0 / 60 * 500) << "a long flood's last step stays on its time";
    EXPECT_DOUBLE_EQ(CursorTop(l), 7200);
    EXPECT_DOUBLE_EQ(CursorBottom(l), 8300);
}

}  // namespace
}  // namespace kelvo::anim
