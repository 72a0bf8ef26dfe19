// The time caption of the video frames: each frame carries the time and step of its frame as the
// window's caption gives them, on white in the band under the rainfall axis, and a video written
// through the window's command carries its own step's caption in every frame.
#include <QImage>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "anim/animationwindow.h"
#include "anim/animplayback.h"
#include "anim/videocommand.h"
#include "anim/videoplan.h"
#include "tests/anim/animwindow_fixture.h"
#include "tests/anim/avicheck.h"
#include "tests/gui/screenharness.h"

namespace kelvo::anim {
namespace {

namespace fs = std::filesystem;

// The mean difference (0..255) of the grey levels of `a` and `b` inside `box`.
double MeanDifference(const QImage& a, const QImage& b, const QRect& box)
{
    double sum = 0;
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x, ++n) sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return n > 0 ? sum / n : 0;
}

// The pixels inside `box` that are dark in one image and light in the other.
int InkDifference(const QImage& a, const QImage& b, const QRect& box)
{
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) n += (qGray(a.pixel(x, y)) < 128) != (qGray(b.pixel(x, y)) < 128);
    return n;
}

int DarkPixels(const QImage& image, const QRect& box)
{
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) n += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return n;
}

TEST(VideoFrame, CarriesItsCaptionInTheBandUnderTheRainfallAxis)
{
    // a picture with a drawing everywhere but in the band of the caption
    QImage picture(645, 553, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const double bottom = 8280;  // the cursor's foot, twips
    const std::string early = FrameCaption(1, 90, 14401), late = FrameCaption(1, 1430, 14401);
    const QRect box = VideoCaptionRect(QSize(644, 552), late, bottom);
    ASSERT_FALSE(box.isEmpty());
    EXPECT_LE(box.bottom(), 551) << "inside the frame";
    EXPECT_GE(box.top(), static_cast<int>((bottom - 200) / 15)) << "under the rainfall axis's end";
    EXPECT_GT(box.width(), box.height() * 5) << "one line of text";

    const QImage a = VideoFrameImage(picture, early, 3000, 3000, bottom);
    const QImage b = VideoFrameImage(picture, late, 3000, 3000, bottom);
    const QImage none = VideoFrameImage(picture, "", 3000, 3000, bottom);
    EXPECT_GT(DarkPixels(b, box), 40) << "the caption is drawn";
    EXPECT_EQ(DarkPixels(none, box), 0);
    EXPECT_GT(MeanDifference(a, b, box), 5) << "each step its own caption";
    // nothing else of the frame changes
    const QRect whole(QPoint(0, 0), a.size() - QSize(1, 1));
    const QRect above(whole.topLeft(), QPoint(whole.right(), box.top() - 1));
    EXPECT_EQ(MeanDifference(b, none, above), 0.0);
    EXPECT_EQ(b.pixelColor(200, 300), kVideoCursorColour) << "the cursor stays";
}

TEST(VideoFrame, EveryFrameOfAWrittenVideoCarriesItsStepsCaption)
{
    fixture::TempFolder folder;
    gui::ScreenHarness h;
    windowtest::Calculate(h, folder, {1});
    h.m.RepeatCount = 1;
    AnimationWindow w(h.m, h.prompt);
    h.open(w);
    std::vector<int> stepOf;  // the step each frame was drawn for
    w.setVideoFrameProbe([&](int) { stepOf.push_back(h.find<QScrollBar>("HScroll1").value()); });
    h.click("Command1_0");
    ASSERT_FALSE(w.videoPath().empty());
    ASSERT_EQ(h.messages(), std::vector<std::string>{VideoMadeText(w.videoPath())});
    const std::vector<std::string> frames = avicheck::FrameChunks(avicheck::ReadBytes(w.videoPath()));
    ASSERT_EQ(frames.size(), stepOf.size());
    ASSERT_GT(frames.size(), 10u);

    const AnimData& d = w.data();
    const double bottom = CursorBottom(w.layout());
    QImage white(w.picture().size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    // the caption of step t as a frame carries it, on a white picture
    auto expected = [&](int t) { return VideoFrameImage(white, FrameCaption(d.deltaT, t, d.frameCount), -15, bottom, bottom); };
    for (const std::size_t k : {std::size_t{3}, frames.size() / 2, frames.size() - 2}) {
        SCOPED_TRACE(k);
        const int t = stepOf[k], other = t == stepOf[1] ? stepOf[2] : stepOf[1];
        ASSERT_NE(t, other);
        const QImage frame = QImage::fromData(QByteArray::fromStdString(frames[k]));
        ASSERT_FALSE(frame.isNull());
        const QRect box = VideoCaptionRect(frame.size(), FrameCaption(d.deltaT, t, d.frameCount), bottom)
                              .united(VideoCaptionRect(frame.size(), FrameCaption(d.deltaT, other, d.frameCount), bottom));
        const int own = InkDifference(frame, expected(t), box);
        const int others = InkDifference(frame, expected(other), box);
        // (the JPEG blurs a few pixels of the glyphs' edges; one other digit makes dozens)
        EXPECT_LT(own, 25) << "the frame's caption is its step's";
        EXPECT_GT(others, 2 * own) << "and not another step's";
    }
}

}  // namespace
}  // namespace kelvo::anim
