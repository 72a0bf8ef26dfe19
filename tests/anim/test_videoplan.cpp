// The video's plan without Qt: the step at the print pitch, the totals, the frames of a pass, the
// writer's progress captions, the messages and the clearing of the video folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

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
}

TEST(VideoPlan, ClearingTheFolderCreatesItAndRemovesOnlyVideosAndFramePictures)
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
    EXPECT_EQ(left, (std::vector<std::string>{"a.avix", "a.bmp.txt", "keep.bmp", "notes.txt"}));
    // a folder that cannot be made
    std::ofstream(temp / "file") << "x";
    EXPECT_FALSE(ClearVideoFolder(fs::path(temp / "file") / "Anime"));
}

}  // namespace
}  // namespace kelvo::anim
