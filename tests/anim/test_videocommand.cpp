// The simulation window's video offscreen: made from the window's own pictures over every pass
// (each ending on the first frame), written straight into the video without picture files or the
// clipboard, with the progress bar and its captions; the save dialog's proposal, its cancel, the
// video read back, and a replacement only when the user says so; a second video holds only its own
// frames and a new window keeps the videos; a folder that cannot take the video asks again and
// leaves none; the video opened through a stub opener; the flood played on screen by the timer or
// in a loop, with the controls disabled meanwhile.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QProgressBar>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>

#include "anim/animationwindow.h"
#include "anim/animplayback.h"
#include "anim/videocommand.h"
#include "anim/videoplan.h"
#include "core/calc/network.h"
#include "core/files/projectwrite.h"
#include "core/seams/calcview.h"
#include "core/seams/filechooser.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tests/anim/animwindow_fixture.h"
#include "tests/anim/avicheck.h"

namespace kelvo::anim {
namespace {

namespace fs = std::filesystem;
using gui::ScreenHarness;

using windowtest::Calculate;

using avicheck::ReadBytes;

std::vector<std::string> VideoChunks(const fs::path& path) { return avicheck::FrameChunks(ReadBytes(path)); }

// The controls that must be disabled while a video is made or the flood is played. The tests
// expect the count 0 when busy and 6 when idle, so a control added here changes those numbers.
const char* const kBusyControls[] = {"Command1_0", "Command1_1", "Command2", "Combo1", "Combo2", "HScroll1"};

int EnabledControls(const ScreenHarness& h)
{
    int n = 0;
    for (const char* name : kBusyControls) n += h.enabled(name) ? 1 : 0;
    return n;
}

std::vector<std::string> FolderNames(const fs::path& folder)
{
    // The iterator throws when the folder is missing, so an empty result also proves that the
    // folder exists.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(VideoCommand, TheFrameCarriesTheRedCursorAtItsX)
{
    // Odd sides on purpose: 645 by 301 must come out as 644 by 300.
    QImage picture(645, 301, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // Positions are given in units of 15 to a pixel: the cursor stands at x 150 and runs from y 20
    // to y 200. So y 100 lies on it and y 10 above it, and the white neighbours at 149 and 151
    // show that it is one pixel wide.
    const QImage frame = VideoFrameImage(picture, "", 150.0 * 15, 20.0 * 15, 200.0 * 15);
    ASSERT_EQ(frame.size(), QSize(644, 300)) << "even sides";
    EXPECT_EQ(frame.pixelColor(150, 100), kVideoCursorColour);
    EXPECT_EQ(frame.pixelColor(150, 10), QColor(Qt::white)) << "above the cursor";
    EXPECT_EQ(frame.pixelColor(149, 100), QColor(Qt::white));
    EXPECT_EQ(frame.pixelColor(151, 100), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(150, 100), QColor(Qt::white)) << "the picture itself is left as it was";
    const std::string jpeg = EncodeVideoJpeg(frame);
    ASSERT_GT(jpeg.size(), 2u);
    EXPECT_EQ(jpeg.substr(0, 2), std::string("\xFF\xD8"));
}

// Makes a video of three passes over three ponds, watches the window through the probe meanwhile,
// then decodes frames of the file to find the cursor where the plan puts it.
TEST(VideoCommand, MakesTheVideoOfEveryPassStraightFromThePicture)
{
    fixture::TempFolder folder;
    ScreenHarness h;
    Calculate(h, folder, {2, 1});
    h.m.RepeatCount = 3;
    h.m.FramesPerSecond = 12;
    // A marker text that must still be there at the end; a picture passed through the clipboard
    // would have replaced it.
    QApplication::clipboard()->setText(QStringLiteral("利用者の文字"));
    AnimationWindow w(h.m, h.prompt);
    h.open(w);
    std::vector<std::string> captions;
    // The starting values make a wrong state show: one enabled control in any frame leaves the sum
    // above 0, one hidden bar turns barShown false for good, and the -1 values remain if the probe
    // never runs.
    int enabledWhileBusy = 0;
    int barMax = -1, barMin = -1;
    bool barShown = true;
    // The click returns only when the video is finished, so the busy state can be seen only from
    // inside this probe, which is called for each frame.
    w.setVideoFrameProbe([&](int) {
        captions.push_back(h.text("Label7"));
        enabledWhileBusy += EnabledControls(h);
        barMax = h.find<QProgressBar>("ProgressBar1").maximum();
        barMin = h.find<QProgressBar>("ProgressBar1").minimum();
        barShown = barShown && h.shown("ProgressBar1");
    });
    h.click("Command1_0");

    const fs::path video = VideoPath(h.m.DataFolder, h.m.ProjectFilePath);
    EXPECT_EQ(w.videoPath(), video.string()) << "a window without a save dialog writes at the proposed place";
    EXPECT_EQ(h.messages(), std::vector<std::string>{VideoMadeText(video.string())});
    EXPECT_TRUE(h.questions().empty());
    const AnimData& d = w.data();
    // The sum of the list {2, 1} given to Calculate.
    const int ponds = 3;
    // The expected frames come from the planning functions, so the numbers below follow the
    // calculated flood and are not fixed here.
    const std::vector<int> pass = VideoPass(d.firstFrame, VideoPassEnd(d, 2, VideoHoldFrames(12)), 2);
    ASSERT_GT(pass.size(), 2u);
    // The video gets a frame after every pond of every step. A pass of 10 steps would give 30
    // frames, and three passes 90.
    const int perPass = ponds * static_cast<int>(pass.size());
    const int frames = perPass * 3;
    // The total is the number of the last frame, counted from 0, not the count of frames: 89 for
    // 90 frames. The captions then run from 0 to 89 and the bar's maximum is 89.
    EXPECT_EQ(w.videoFrameTotal(), frames - 1);
    const std::vector<std::string> chunks = VideoChunks(video);
    ASSERT_EQ(static_cast<int>(chunks.size()), frames) << "three passes, one frame after every pond";

    // the progress
    ASSERT_EQ(static_cast<int>(captions.size()), frames);
    for (int k = 0; k < frames; ++k) ASSERT_EQ(captions[k], VideoProgressCaption(k, frames - 1)) << k;
    EXPECT_EQ(captions.back(), "(" + std::to_string(frames - 1) + "/" + std::to_string(frames - 1) + ")");
    EXPECT_EQ(barMin, 0);
    EXPECT_EQ(barMax, frames - 1);
    EXPECT_TRUE(barShown);
    EXPECT_EQ(enabledWhileBusy, 0) << "nothing of the user's runs while the video is made";
    EXPECT_FALSE(h.shown("ProgressBar1"));
    EXPECT_EQ(h.text("Label7"), "");
    EXPECT_EQ(EnabledControls(h), 6);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("利用者の文字")) << "the clipboard is the user's";
    EXPECT_EQ(FolderNames(video.parent_path()), std::vector<std::string>{video.filename().string()}) << "no picture files";

    // the frames: JPEG of the picture's even size, the cursor at each frame's x
    const QSize size(VideoEvenSize(w.picture().width()), VideoEvenSize(w.picture().height()));
    // Halfway down the cursor, turned from the layout's units into pixels, so that the sample lies
    // well away from both ends.
    const int midY = static_cast<int>((CursorTop(w.layout()) + CursorBottom(w.layout())) / 2 / 15);
    // Looks at a sample of about 25 frames to save decoding time: with 90 frames the step is 3.
    // The last frame of each pass is checked separately below.
    for (int k = 0; k < frames; k += (k + 1 == frames ? 1 : 0) + std::max(1, frames / 25)) {
        ASSERT_EQ(chunks[k].substr(0, 2), std::string("\xFF\xD8")) << k;
        QImage image;
        ASSERT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(chunks[k].data()), static_cast<int>(chunks[k].size())))
            << k;
        EXPECT_EQ(image.size(), size) << k;
        // The ponds of one step share its cursor position, and the remainder starts the list again
        // for the next pass. With 3 ponds and 10 steps, frame 31 gives 31 / 3 = 10 and so step 0
        // of the second pass.
        const int frame = pass[static_cast<std::size_t>((k / ponds) % static_cast<int>(pass.size()))];
        const int x = static_cast<int>(CursorX(d, w.layout(), frame) / 15);
        const QColor c = image.pixelColor(x, midY);
        // JPEG is lossy and blurs a line one pixel wide, so the test asks for clearly more red
        // than green instead of the exact cursor colour.
        EXPECT_GT(c.red() - c.green(), 60) << "frame " << k << " at x " << x;
    }
    // every pass ends on the first frame
    for (int k = perPass - 1; k < frames; k += perPass) {
        const QImage closing = QImage::fromData(QByteArray::fromStdString(chunks[static_cast<std::size_t>(k)]));
        const QColor c = closing.pixelColor(static_cast<int>(CursorX(d, w.layout(), d.firstFrame) / 15), midY);
        EXPECT_GT(c.red() - c.green(), 60) << "frame " << k;
    }
    EXPECT_EQ(h.find<QScrollBar>("HScroll1").value(), d.firstFrame) << "the pass ended on the first frame";
}

TEST(VideoCommand, TheSaveDialogChoosesTheFileAndAVideoIsReplacedOnlyWhenTheUserSaysSo)
{
    fixture::TempFolder folder;
    ScreenHarness h;
    Calculate(h, folder, {1});
    h.m.ProjectFilePath = folder / "DATA/調整池A.kel";
    h.m.FramesPerSecond = 5;
    // The boxes' titles are compared with kMessageTitle at the end, not with this text.
    h.m.AppTitle = "ＫＥＬＶＯ-１ For Windows";
    // With no answer set, the chooser acts as a cancelled dialog; the first click relies on that.
    ScriptedFileChooser files;
    AnimationWindow w(h.m, h.prompt);
    w.setFileChooser(&files);
    h.open(w);
    const fs::path anime = VideoFolder(h.m.DataFolder);
    const fs::path chosen = folder / "videos/洪水.avi";
    fs::create_directories(chosen.parent_path());

    // cancelled: nothing written, nothing said
    h.click("Command1_0");
    ASSERT_EQ(files.requests.size(), 1u);
    const FileDialogRequest& dialog = files.requests[0].dialog;
    EXPECT_EQ(files.requests[0].kind, ScriptedFileChooser::Kind::Save);
    // The trailing slash counts when paths are compared, so the proposal must name the folder with
    // it.
    EXPECT_EQ(fs::path(dialog.folder), fs::path(anime.string() + "/"));
    EXPECT_EQ(dialog.fileName, "調整池A.avi") << "the project's name";
    EXPECT_EQ(dialog.filter, kVideoFilter);
    EXPECT_TRUE(h.prompt.events.empty());
    // The video folder is there but empty: opening the window and cancelling the dialog leave no
    // file in it.
    EXPECT_TRUE(FolderNames(anime).empty());
    EXPECT_EQ(w.videoFrameTotal(), 0) << "no frame was stepped";

    // written where the user chose, read back whole
    files.answers = {chosen.string()};
    h.click("Command1_0");
    EXPECT_EQ(h.messages(), std::vector<std::string>{VideoMadeText(chosen.string())});
    EXPECT_TRUE(h.questions().empty());
    EXPECT_EQ(w.videoPath(), chosen.string());
    const AnimData& d = w.data();
    const std::vector<int> pass = VideoPass(d.firstFrame, VideoPassEnd(d, d.pitchSteps, VideoHoldFrames(5)), d.pitchSteps);
    // The total is the last frame's number from 0, hence the 1 added to compare it with a count.
    ASSERT_EQ(w.videoFrameTotal() + 1, static_cast<int>(pass.size())) << "one pond, one pass";
    // Kept to prove, after the answer No, that not a byte of the video has changed.
    const std::string bytes = ReadBytes(chosen);
    const avicheck::ParsedAvi avi = avicheck::Parse(bytes);
    EXPECT_TRUE(avi.ok) << "every chunk fits its list";
    EXPECT_EQ(avi.riffTypes, std::vector<std::string>{"AVI "});
    ASSERT_EQ(avi.frames.size(), pass.size());
    ASSERT_TRUE(avi.hdr.count("avih"));
    EXPECT_EQ(avicheck::U32(avi.hdr.at("avih"), 16), pass.size()) << "the header's frame count";
    for (const auto& f : avi.frames) {
        QImage image;
        ASSERT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(f.data.data()), static_cast<int>(f.data.size())));
    }
    EXPECT_EQ(FolderNames(chosen.parent_path()), std::vector<std::string>{"洪水.avi"}) << "no temporary file is left";

    // over it: the dialog asks for the file it names; the name typed without ".avi" is asked here,
    // and No leaves the video as it was
    h.prompt.events.clear();
    // The dialog can ask only about the name it was given. The window adds ".avi" afterwards and
    // so has to ask itself when that completed name exists; the question shows the full "洪水.avi".
    files.answers = {(chosen.parent_path() / "洪水").string()};
    h.answerNext(false);
    int rendered = 0;
    w.setVideoFrameProbe([&](int) { ++rendered; });
    h.click("Command1_0");
    EXPECT_EQ(h.questions(), std::vector<std::string>{ReplaceQuestion("洪水.avi")});
    for (const ScriptedPrompt::Event& e : h.prompt.events)
        if (e.kind == ScriptedPrompt::Kind::Question) {
            EXPECT_FALSE(e.defaultYes) << "No is the default";
        }
    EXPECT_TRUE(h.messages().empty());
    // The question comes before the work: after No, not a single frame has been rendered.
    EXPECT_EQ(rendered, 0);
    EXPECT_TRUE(ReadBytes(chosen) == bytes) << "the video stays as it was";
    // Yes replaces it
    h.prompt.events.clear();
    files.answers = {(chosen.parent_path() / "洪水").string()};
    h.answerNext(true);
    // Two passes now, so the replaced file must hold twice the frames and cannot be mistaken for
    // the old one.
    h.m.RepeatCount = 2;
    h.click("Command1_0");
    EXPECT_EQ(h.messages(), std::vector<std::string>{VideoMadeText(chosen.string())});
    EXPECT_EQ(avicheck::Parse(ReadBytes(chosen)).frames.size(), 2 * pass.size());
    for (const ScriptedPrompt::Event& e : h.prompt.events) EXPECT_EQ(e.title, kMessageTitle) << "as the program's other boxes";

    // the video opened is the one made; a new window keeps it
    std::vector<std::string> opened;
    // Stands in for the desktop: it records the path and reports that the video was opened.
    w.setDocumentOpener([&](const std::string& p) {
        opened.push_back(p);
        return true;
    });
    h.click("Command1_1");
    EXPECT_EQ(opened, std::vector<std::string>{chosen.string()});
    // Puts a video into the program's own folder, because the one made above lies elsewhere.
    // Constructing the next window is enough to trigger its tidying; it is never opened.
    fs::copy_file(chosen, anime / "調整池A.avi");
    AnimationWindow again(h.m, h.prompt);
    EXPECT_EQ(FolderNames(anime), std::vector<std::string>{"調整池A.avi"});
}

TEST(VideoCommand, ASecondShorterVideoHoldsOnlyItsOwnFramesAndANewWindowKeepsTheVideos)
{
    fixture::TempFolder folder;
    ScreenHarness h;
    Calculate(h, folder, {1});
    h.m.RepeatCount = 2;
    const fs::path video = VideoPath(h.m.DataFolder, h.m.ProjectFilePath);
    {
        AnimationWindow w(h.m, h.prompt);
        h.open(w);
        h.click("Command1_0");
        // An odd last number means an even count of frames, as two equal passes need: 19 stands
        // for 20 frames, 10 a pass.
        ASSERT_EQ(w.videoFrameTotal() % 2, 1);
        const int perPass = (w.videoFrameTotal() + 1) / 2;
        EXPECT_EQ(static_cast<int>(VideoChunks(video).size()), 2 * perPass);
        auto& repeats = h.find<QComboBox>("Combo2");
        repeats.setCurrentIndex(0);
        // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the
        // test emits it to make the window take over the new count.
        emit repeats.activated(0);
        ASSERT_EQ(h.m.RepeatCount, 1);
        h.click("Command1_0");
        // The second video goes to the same path and is half as long; frames left over from the
        // first would raise this count.
        EXPECT_EQ(static_cast<int>(VideoChunks(video).size()), perPass);
        const std::string made = VideoMadeText(video.string());
        EXPECT_EQ(h.messages(), (std::vector<std::string>{made, made}));
    }
    // One file named like an old frame picture and one unrelated file. Each stream is a temporary
    // closed at the end of its statement, so both files are complete before the next window is
    // constructed.
    std::ofstream(video.parent_path() / "Movie00001.BMP") << "x";
    std::ofstream(video.parent_path() / "notes.txt") << "x";
    // The constructor does the tidying: the old picture goes, while the video and the unrelated
    // file stay.
    AnimationWindow again(h.m, h.prompt);
    EXPECT_EQ(FolderNames(video.parent_path()), (std::vector<std::string>{video.filename().string(), "notes.txt"}))
        << "old frame pictures are gone, the video stays";
}

TEST(VideoCommand, AFolderThatCannotTakeTheVideoAsksAgainAndLeavesNone)
{
    fixture::TempFolder folder;
    ScreenHarness h;
    Calculate(h, folder, {1});
    // the video's folder cannot be made: a file has its name
    fs::remove_all(VideoFolder(h.m.DataFolder));
    // A plain file under the folder's name makes every attempt to create the folder or write into
    // it fail.
    std::ofstream(VideoFolder(h.m.DataFolder)) << "x";
    AnimationWindow w(h.m, h.prompt);
    h.open(w);
    // The answers are used in order: Yes leads to a second attempt, which fails the same way, and
    // No then ends it. That is why the same question appears twice below.
    h.answerNext(true);
    h.answerNext(false);
    h.click("Command1_0");
    EXPECT_EQ(h.questions(), (std::vector<std::string>{kVideoFailedText, kVideoFailedText})) << "Yes tries again";
    EXPECT_TRUE(h.messages().empty());
    EXPECT_FALSE(fs::exists(VideoPath(h.m.DataFolder, h.m.ProjectFilePath)));
    for (const auto& e : fs::recursive_directory_iterator(h.m.DataFolder))
        EXPECT_EQ(e.path().filename().string().find("Movie"), std::string::npos) << e.path();
    // Giving up must also bring the window back to its idle state, with the bar hidden and all six
    // controls enabled.
    EXPECT_FALSE(h.shown("ProgressBar1"));
    EXPECT_EQ(EnabledControls(h), 6);
}

// A prompt that mends the folder when it is asked whether to try again.
struct MendingPrompt : ScriptedPrompt {
    std::function<void()> mend;
    bool askYesNoDefaultYes(const std::string& text, const std::string& title = kMessageTitle) override
    {
        // Runs before the answer is returned, so the attempt that follows Yes already finds the
        // obstacle gone. The check is needed because calling an empty std::function throws.
        if (mend) mend();
        return ScriptedPrompt::askYesNoDefaultYes(text, title);
    }
};

TEST(VideoCommand, YesAfterAFailedCreationRendersAndWritesTheFramesAgain)
{
    fixture::TempFolder folder;
    ScreenHarness h;
    Calculate(h, folder, {1});
    MendingPrompt prompt;
    // The window gets this prompt instead of the harness's, so questions and messages are read
    // from it below.
    AnimationWindow w(h.m, prompt);
    h.open(w);
    // what holds the video's name cannot be replaced, until the question
    const fs::path video = VideoPath(h.m.DataFolder, h.m.ProjectFilePath);
    // A folder with a file inside sits at the video's path, and a finished file cannot be renamed
    // over that. The prompt removes it when the question comes.
    fs::create_directories(video);
    std::ofstream(video / "inside.txt") << "x";
    prompt.mend = [&] { fs::remove_all(video); };
    int rendered = 0;
    w.setVideoFrameProbe([&](int) { ++rendered; });
    prompt.answers.push_back(true);
    h.click("Command1_0");
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Question), std::vector<std::string>{kVideoFailedText});
    for (const ScriptedPrompt::Event& e : prompt.events)
        if (e.kind == ScriptedPrompt::Kind::Question) {
            EXPECT_TRUE(e.defaultYes) << "Yes is the default button";
        }
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{VideoMadeText(video.string())});
    // The probe counts over both attempts, so equality with one video's frames means that the
    // failed attempt rendered none.
    EXPECT_EQ(rendered, w.videoFrameTotal() + 1);
    EXPECT_EQ(static_cast<int>(VideoChunks(video).size()), w.videoFrameTotal() + 1);
    EXPECT_EQ(FolderNames(video.parent_path()), std::vector<std::string>{video.filename().string()})
        << "no temporary file is left";
}

TEST(VideoCommand, OpeningTheVideoHandsItsPathToTheDesktop)
{
    struct Case {
        // Whether a file is written at the video's path before the click. The file stays for the
        // later cases, so the case without a video has to come first.
        bool video;
        bool opens;
        const char* told;  // "" none, "missing", "player"
    };
    const Case cases[] = {{false, true, "missing"}, {true, false, "player"}, {true, true, ""}};
    fixture::TempFolder folder;
    ScreenHarness h;
    Calculate(h, folder, {1});
    h.m.AppTitle = "ＫＥＬＶＯ-１ For Windows";
    const std::string path = VideoPath(h.m.DataFolder, h.m.ProjectFilePath).string();
    for (const Case& c : cases) {
        AnimationWindow w(h.m, h.prompt);
        h.open(w);
        // All cases share the harness's prompt; without this, messages of the previous case would
        // be counted again.
        h.prompt.events.clear();
        std::vector<std::string> opened;
        w.setDocumentOpener([&](const std::string& p) {
            opened.push_back(p);
            return c.opens;
        });
        // Four bytes are enough, since the stub opener only receives the path and nothing plays
        // the file.
        if (c.video) std::ofstream(path) << "RIFF";
        h.click("Command1_1");
        const std::string told = c.told;
        if (told == "missing") {
            EXPECT_EQ(h.messages(), std::vector<std::string>{VideoNotFoundText(path)});
            // A missing video is reported without calling the opener at all.
            EXPECT_TRUE(opened.empty());
        } else {
            EXPECT_EQ(opened, std::vector<std::string>{path});
            if (told == "player") {
                EXPECT_EQ(h.messages(), std::vector<std::string>{kVideoNoPlayerText});
                ASSERT_EQ(h.prompt.events.size(), 1u);
                EXPECT_EQ(h.prompt.events[0].title, kMessageTitle) << "titled as the program's other boxes";
            } else {
                EXPECT_TRUE(h.messages().empty());
            }
        }
    }
}

TEST(VideoCommand, AShortFloodPlaysByTheTimerWithTheVideoButtonsDisabled)
{
    fixture::TempFolder folder;
    ScreenHarness h;
    Calculate(h, folder, {1});
    AnimationWindow w(h.m, h.prompt);
    h.open(w);
    // The length decides how the flood is played, so the test first makes sure that this one is
    // short enough for the timer.
    ASSERT_LE(w.data().frameCount, kPlayTimerMaxFrames);
    h.click("Command2");
    EXPECT_TRUE(w.timerActive());
    // The ticks that follow are called directly, without waiting for the timer's events, until the
    // playback reports its end; only then may the timer stop and the controls come back.
    EXPECT_EQ(EnabledControls(h), 0);
    while (w.playback().playing()) w.playTick();
    EXPECT_FALSE(w.timerActive());
    EXPECT_EQ(EnabledControls(h), 6);
}

// Above the timer's limit the whole flood plays inside the click. The test replaces the drawing
// functions to record which frame is drawn and whether any control is enabled at that moment.
TEST(VideoCommand, ALongFloodPlaysFrameAfterFrameInALoopThenShowsTheFirstFrame)
{
    fixture::TempFolder folder;
    ScreenHarness h;
    fixture::FillBenchNetwork(h.m, 1, 1, 1.0f, kRoutingDirect, folder.root(), 1);
    h.m.DataFolder = folder / "data";
    NullCalcView view;
    // The calculation has a prompt of its own, so its boxes do not mix with those of the window.
    ScriptedPrompt calcPrompt;
    MainCalc(h.m, view, kCalcAll, calcPrompt);
    h.m.MainWindowState = kAnimStateNormal;
    std::vector<int> shown;
    int enabledWhilePlaying = 0;
    bool playing = false;
    AnimDrawing drawing;
    // The background is not needed, and leaving it empty keeps a flood of many frames quick to
    // play.
    drawing.wholePicture = [](report::DrawSurface&, const AnimData&, AnimLayout&) {};
    drawing.pondState = [&](report::DrawSurface&, const AnimData&, const AnimLayout&, int, int, int frame) {
        // The flag is set only around the click, so drawing done while the window opens is not
        // recorded.
        if (!playing) return;
        shown.push_back(frame);
        enabledWhilePlaying += EnabledControls(h);
    };
    AnimationWindow w(h.m, h.prompt, nullptr, drawing);
    h.open(w);
    const int frames = w.data().frameCount;
    // Makes sure that the flood is too long for the timer; otherwise the click would return before
    // the frames were drawn.
    ASSERT_GT(frames, kPlayTimerMaxFrames);
    playing = true;
    h.click("Command2");
    playing = false;
    EXPECT_FALSE(w.timerActive());
    EXPECT_FALSE(w.playback().playing());
    // Frames 0 to frameCount are frameCount + 1 drawings, and the return to the first adds one. A
    // frameCount of 1500 would give 1502, with one drawing a frame for the single pond.
    ASSERT_EQ(static_cast<int>(shown.size()), frames + 2) << "frames 0..N, then the first again";
    for (int t = 0; t <= frames; ++t) ASSERT_EQ(shown[static_cast<std::size_t>(t)], t);
    EXPECT_EQ(shown.back(), 0);
    EXPECT_EQ(enabledWhilePlaying, 0);
    EXPECT_EQ(EnabledControls(h), 6);
    EXPECT_EQ(h.find<QScrollBar>("HScroll1").value(), 0);
}

}  // namespace
}  // namespace kelvo::anim
