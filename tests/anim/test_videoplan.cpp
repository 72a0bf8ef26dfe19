// The video's plan without Qt: the step at the print pitch, the totals, the frames of a pass and
// where it ends, the writer's progress captions, the messages, the proposed file and the clearing of
// the video folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "anim/animdata.h"
#include "anim/videoplan.h"
#include "tests/files/model_fixture.h"

namespace kelvo::anim {
namespace {

namespace fs = std::filesystem;

TEST(VideoPlan, TheStepIsThePrintPitchInCalculationStepsRoundedHalfToEven)
{
    struct Case {
        double deltaT, printPitch;
        int step;
    };
    const Case cases[] = {
        {5, 10, 2}, {0, 10, 1}, {-1, 10, 1}, {1, 10, 10}, {10, 4, 1},  // 0.4 rounds to 0: one step
        {4, 10, 2},                                                      // 2.5 to the even 2
        {4, 14, 4},                                                      // 3.5 to the even 4
        {3, 10, 3}, {10, 10, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(VideoStep(c.deltaT, c.printPitch), c.step) << c.deltaT << " " << c.printPitch;
}

TEST(VideoPlan, TotalsFramesOfAPassAndTheTimerLimit)
{
    EXPECT_EQ(VideoFrameTotal(250, 3), 749);
    EXPECT_EQ(VideoFrameTotal(250, 1), 249);
    EXPECT_TRUE(VideoPlaysByTimer(1000));
    EXPECT_FALSE(VideoPlaysByTimer(1001));
    EXPECT_EQ(VideoPassFrames(0, 10, 2), (std::vector<int>{0, 2, 4, 6, 8, 10}));
    EXPECT_EQ(VideoPassFrames(0, 9, 2), (std::vector<int>{0, 2, 4, 6, 8}));
    EXPECT_EQ(VideoPassFrames(0, 3, 0), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(VideoPassFrames(0, 0, 5), (std::vector<int>{0}));
    EXPECT_TRUE(VideoPassFrames(0, -1, 1).empty());
}

TEST(VideoPlan, APassStepsAtThePitchFromTheFirstStepToItsEndAndClosesOnFrameZero)
{
    struct Case {
        int first, last, step;
        std::vector<int> frames;
    };
    const Case cases[] = {
        {0, 9, 2, {1, 3, 5, 7, 9, 0}},  // steps 1, 3, 5 ... lie at 0, 10, 20 ... minutes
        {0, 10, 2, {1, 3, 5, 7, 9, 0}}, // a step off the pitch is not drawn
        {0, 3, 0, {1, 2, 3, 0}},        // no step: every step
        {0, 1, 2, {1, 0}},              // a flood shorter than the pitch shows its first step
        {0, 0, 5, {0}},
    };
    for (const Case& c : cases) EXPECT_EQ(VideoPass(c.first, c.last, c.step), c.frames) << c.last << " by " << c.step;
}

// A pond's frames at steps 1..cap: the level rises from the bottom to `peak` at step 3 and falls
// to `tail` above the bottom at step `empty` (never, when past the cap), the storage and the
// discharge with it, over a mean area of 500 m2. A pond that never empties keeps about `tail` to
// the cap, creeping down by less than its level label shows (0.4 mm in all, 0.2 m3).
void AddPond(AnimData& d, int pond, int cap, int empty, double peak, double tail = 0)
{
    d.lastStage = 1;
    d.stagePondCount[1] = std::max(d.stagePondCount[1], pond);
    d.frameCount = cap;
    d.pondLevelBottom.set(1, pond, 10.0);
    d.pondDepth.set(1, pond, 3.0f);
    d.pondVolumeTop.set(1, pond, 1500.0);
    PondFrames& f = d.frames[1][pond];
    f.hasDataFile = true;
    f.steps = cap;
    f.level.assign(static_cast<std::size_t>(cap) + 1, 10.0);
    f.tankLevel.assign(static_cast<std::size_t>(cap) + 1, 0.0);
    f.storage.assign(static_cast<std::size_t>(cap) + 1, 0.0);
    f.result.assign(3, std::vector<double>(static_cast<std::size_t>(cap) + 1, 0.0));
    for (int t = 1; t <= cap; ++t) {
        double depth = 0;
        if (t <= 3) depth = peak * t / 3;
        else if (t < empty) depth = tail + (peak - tail) * (empty - t) / (empty - 3);
        else if (tail > 0) depth = tail - 0.0004 * (t - empty) / (cap - empty);
        f.level[t] = 10.0 + depth;
        f.storage[t] = 500.0 * depth;
        f.result[2][t] = 0.2 * depth;
    }
}

TEST(VideoPlan, ThePassEndsWhereThePondsSettleNotAtTheStepCap)
{
    struct Case {
        const char* what;
        std::vector<int> emptyAt;  // per pond
        double tail;               // the depth a pond keeps after it (m)
        int lastChange;
    };
    const int cap = 1000;
    const Case cases[] = {
        {"a pond that empties at step 120", {120}, 0, 120},
        {"a pond that never empties: about 2 mm left for the last hours", {120}, 0.0024, 120},
        {"a pond still draining at the cap", {1200}, 0, cap},
        {"a pond that empties at the cap's step", {cap}, 0, cap},
        {"several ponds: the latest", {80, 300, 150}, 0, 300},
    };
    for (const Case& c : cases) {
        AnimData d;
        for (std::size_t i = 0; i < c.emptyAt.size(); ++i)
            AddPond(d, static_cast<int>(i) + 1, cap, c.emptyAt[i], 1.5, c.tail);
        EXPECT_EQ(VideoLastChange(d), c.lastChange) << c.what;
        EXPECT_EQ(VideoPassEnd(d, 2, 10), std::min(cap, c.lastChange + 20)) << c.what << ": held ten pitch steps";
        // one frame a step from the first step to the end, then frame 0; no frame before step 1
        const std::vector<int> pass = VideoPass(d.firstFrame, VideoPassEnd(d, 1, 0), 1);
        ASSERT_EQ(static_cast<int>(pass.size()), c.lastChange + 1) << c.what;
        EXPECT_EQ(pass.front(), 1) << c.what;
        EXPECT_EQ(pass[pass.size() - 2], c.lastChange) << c.what;
        EXPECT_EQ(pass.back(), 0) << c.what;
    }
    // the river beside a lateral pond still falling after the pond settled lengthens the flood
    AnimData lateral;
    AddPond(lateral, 1, cap, 120, 1.0);
    const VideoRiverLevel river = [](int, int, int t) { return t < 400 ? 12.0 - t * 0.005 : 10.0; };
    EXPECT_EQ(VideoLastChange(lateral, river), 400);
    EXPECT_EQ(VideoLastChange(lateral), 120);
    // a pond without a data file, and a network that never fills, end at once
    AnimData none;
    AddPond(none, 1, cap, 5000, 1.0);
    none.frames[1][1].hasDataFile = false;
    EXPECT_EQ(VideoLastChange(none), 0);
    AnimData dry;
    AddPond(dry, 1, cap, 1, 0.0);
    EXPECT_EQ(VideoLastChange(dry), 1);
    EXPECT_EQ(VideoPassEnd(dry, 1, 10), 11);
    EXPECT_EQ(VideoHoldFrames(12), 12);
    EXPECT_EQ(VideoHoldFrames(0), 1);
}

TEST(VideoPlan, TheProgressCountsFromZeroToTheLastFrame)
{
    EXPECT_EQ(VideoProgressMaximum(1), 1) << "a single frame shows (0/1)";
    EXPECT_EQ(VideoProgressMaximum(2), 1);
    EXPECT_EQ(VideoProgressMaximum(750), 749);
    EXPECT_EQ(VideoProgressCaption(0, 749), "(0/749)");
    EXPECT_EQ(VideoProgressCaption(749, 749), "(749/749)");
    EXPECT_EQ(VideoEvenSize(645), 644);
    EXPECT_EQ(VideoEvenSize(644), 644);
    EXPECT_EQ(VideoEvenSize(1), 2);
}

TEST(VideoPlan, TheMessagesAndTheVideosPlace)
{
    EXPECT_EQ(kVideoFailedText, "AVIファイルの作成に失敗しました。\r\n再度、作成しますか？");
    EXPECT_EQ(VideoNotFoundText("/d/Anime/Movie.avi"), "アニメーションファイル（/d/Anime/Movie.avi）が見つかりません！！！");
    EXPECT_EQ(VideoPath("/d/data"), fs::path("/d/data/Anime/Movie.avi"));
    EXPECT_EQ(VideoMadeText("/d/data/Anime/池.avi"), "AVIファイルを作成しました。\r\n/d/data/Anime/池.avi");
    struct Case {
        const char* projectFile;
        const char* proposal;
    };
    const Case cases[] = {
        {"", "Movie.avi"},
        {"/home/u/DATA/調整池A.kel", "調整池A.avi"},
        {"C:\\data\\pond.dat", "pond.avi"},
        {"/d/v1.2/river.pond.kem", "river.pond.avi"},
        {"/d/noext", "noext.avi"},
        {"plain.kel", "plain.avi"},
    };
    for (const Case& c : cases) EXPECT_EQ(VideoProposal(c.projectFile), c.proposal) << c.projectFile;
    EXPECT_EQ(VideoPath("/d/data", "/x/調整池A.kel"), fs::path("/d/data/Anime/調整池A.avi"));
}

// The made video's path is broken only after a separator, into lines no wider than a box shows, so
// the box never breaks a name: a kanji counts two bytes of the old code page, a name longer than a
// line stands alone, and the lines joined are the path.
TEST(VideoPlan, TheMadeMessageBreaksTheVideosPathOnlyAfterASeparator)
{
    struct Case {
        std::string path;
        std::vector<std::string> lines;
    };
    const std::string longName(70, 'n');
    const Case cases[] = {
        {"/d/data/Anime/池.avi", {"/d/data/Anime/池.avi"}},
        // "/home/", 48 letters and "/M.avi" are 60 bytes, one line; a letter more breaks before the file
        {"/home/" + std::string(48, 'a') + "/M.avi", {"/home/" + std::string(48, 'a') + "/M.avi"}},
        {"/home/" + std::string(49, 'a') + "/M.avi", {"/home/" + std::string(49, 'a') + "/", "M.avi"}},
        // the folders to Anime/ are 47 bytes, 調整池の動画フォルダ/ 21 more: it starts the next line
        {"/home/ユーザー/Documents/Lunetra/KELVO-1/Anime/調整池の動画フォルダ/Movie.avi",
         {"/home/ユーザー/Documents/Lunetra/KELVO-1/Anime/", "調整池の動画フォルダ/Movie.avi"}},
        {"C:\\data\\" + longName + "\\v.avi", {"C:\\data\\", longName + "\\", "v.avi"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string joined, text = kVideoMadeText;
        for (const std::string& line : c.lines) {
            text += "\r\n" + line;
            joined += line;
        }
        EXPECT_EQ(VideoMadeText(c.path), text);
        EXPECT_EQ(joined, c.path);
    }
}

TEST(VideoPlan, ClearingTheFolderCreatesItAndRemovesOnlyFramePicturesNotTheUsersVideos)
{
    fixture::TempFolder temp;
    const fs::path folder = VideoFolder(temp / "data");
    ASSERT_TRUE(ClearVideoFolder(folder));
    EXPECT_TRUE(fs::is_directory(folder)) << "created when missing";
    for (const char* name : {"Movie.avi", "OLD.AVI", "Movie00001.BMP", "x.bmp", "notes.txt", "a.avix", "a.bmp.txt"})
        std::ofstream(folder / name) << "x";
    fs::create_directory(folder / "keep.bmp");
    ASSERT_TRUE(ClearVideoFolder(folder));
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(folder)) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"Movie.avi", "OLD.AVI", "a.avix", "a.bmp.txt", "keep.bmp", "notes.txt"}));
    // a folder that cannot be made
    std::ofstream(temp / "file") << "x";
    EXPECT_FALSE(ClearVideoFolder(fs::path(temp / "file") / "Anime"));
}

}  // namespace
}  // namespace kelvo::anim
