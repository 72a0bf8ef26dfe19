// The video command of the simulation window and its frame helpers (see videocommand.h).
#include "anim/videocommand.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QImageWriter>
#include <QPainter>
#include <QPen>
#include <QProgressBar>
#include <algorithm>
#include <cmath>
#include <system_error>

#include "anim/animationwindow.h"
#include "anim/animplayback.h"
#include "anim/aviwriter.h"
#include "anim/videoplan.h"
#include "core/files/paths.h"
#include "core/files/projectwrite.h"
#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "core/vb/vbtext.h"
#include "gui/busycursor.h"
#include "gui/print/qtmetrics.h"
#include "gui/sketchpicture.h"

namespace kelvo::anim {

namespace {

// How often the window repaints while a video is written (its progress bar and caption).
constexpr auto kPaintEvery = std::chrono::milliseconds(100);
// Twips in a pixel of the picture.
constexpr double kTwipsPerPixel = 15;

}  // namespace

// The empty string is the only sign of failure. A JPEG that was written is never empty, so
// writeOldest() can test the result with empty(). The image is only read and everything else is
// local, so several calls can run on worker threads at once.
std::string EncodeVideoJpeg(const QImage& image, int quality)
{
    if (image.isNull()) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(image)) return {};
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// For an 800 by 600 frame with the cursor's foot at 9000 twips, the right end is 800 * 15 - 60 =
// 11940 twips, pixel 796. A text 1000 twips wide and 200 high starts at 729.33 and 586.67, so the
// box covers columns 729 to 795 and rows 586 to 599.
QRect VideoCaptionRect(QSize frameSize, const std::string& caption, double bottomTwips)
{
    const gui::QtTextMetrics metrics;
    report::FontSpec font;
    font.pt = kVideoCaptionPt;
    const double width = metrics.width(caption, font), height = metrics.height(font);
    // A cursor that runs below the picture must not pull the caption out of the frame.
    // VideoFrameImage() takes the same minimum for its text, so box and text stay together.
    const double bottom = std::min(bottomTwips, frameSize.height() * kTwipsPerPixel);
    const double right = frameSize.width() * kTwipsPerPixel - kVideoCaptionRight;
    // whole pixels around the text
    const int left = static_cast<int>(std::floor((right - width) / kTwipsPerPixel));
    const int top = static_cast<int>(std::floor((bottom - height) / kTwipsPerPixel));
    const int x2 = static_cast<int>(std::ceil(right / kTwipsPerPixel));
    const int y2 = static_cast<int>(std::ceil(bottom / kTwipsPerPixel));
    // A QRect made from two points includes both corners, hence the - 1. A caption wider or higher
    // than the frame is cut at the left or top edge.
    return QRect(QPoint(std::max(0, left), std::max(0, top)), QPoint(x2 - 1, y2 - 1));
}

QImage VideoFrameImage(const QImage& picture, const std::string& caption, double xTwips, double topTwips,
                       double bottomTwips)
{
    if (picture.isNull()) return {};
    // The copy shares no pixels with the window's picture, so a worker can encode it while the
    // next pond is drawn. The even size drops the last column or row of an odd picture: 801 pixels
    // become 800.
    QImage frame = picture.copy(0, 0, VideoEvenSize(picture.width()), VideoEvenSize(picture.height()));
    if (frame.format() != QImage::Format_RGB32) frame = frame.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(kVideoCursorColour, 1));
    // The cast cuts twips to the pixel they fall in: 3007 / 15 = 200.47 gives column 200.
    const int x = static_cast<int>(xTwips / kTwipsPerPixel);
    painter.drawLine(QPoint(x, static_cast<int>(topTwips / kTwipsPerPixel)),
                     QPoint(x, static_cast<int>(bottomTwips / kTwipsPerPixel)));
    if (!caption.empty()) {
        // the caption over the cursor, on white
        const QRect box = VideoCaptionRect(frame.size(), caption, bottomTwips);
        painter.fillRect(box, Qt::white);
        gui::PainterSurface surface(painter);
        surface.setFontSize(kVideoCaptionPt);
        surface.setTextColor(report::PaletteColor(0));
        const double bottom = std::min(bottomTwips, frame.height() * kTwipsPerPixel);
        surface.text(frame.width() * kTwipsPerPixel - kVideoCaptionRight - surface.textWidth(caption),
                     bottom - surface.textHeight(), caption);
    }
    return frame;
}

// --- the pipeline --------------------------------------------------------------------------------

VideoFramePipeline::~VideoFramePipeline()
{
    // Frames still queued here are waited for but not handed to the writer; only finish() writes
    // them.
    for (auto& f : pending_)
        if (f.valid()) f.wait();
}

// False may mean that an earlier frame failed, since this one is usually still being encoded. With
// a depth of 4, the fifth frame makes the queue too long, so the call waits for the oldest and
// writes it. That keeps the number of images held in memory bounded when drawing is faster than
// encoding.
bool VideoFramePipeline::add(QImage frame)
{
    if (failed_) return false;
    pending_.push_back(std::async(std::launch::async, [image = std::move(frame)] { return EncodeVideoJpeg(image); }));
    ++added_;
    while (pending_.size() > depth_) writeOldest();
    return !failed_;
}

bool VideoFramePipeline::finish()
{
    while (!pending_.empty()) writeOldest();
    return !failed_;
}

// Taking the front of the queue keeps the video in drawing order even when a later frame is
// encoded sooner. After a failure the results are still fetched, so the queue empties, but they
// are dropped and error_ keeps the first reason.
void VideoFramePipeline::writeOldest()
{
    std::string jpeg = pending_.front().get();
    pending_.pop_front();
    if (failed_) return;
    if (jpeg.empty()) {
        failed_ = true;
        error_ = "JPEG encoding failed";
    } else if (!writer_.AddFrame(jpeg, &error_)) {
        failed_ = true;
    }
}

// --- the command ---------------------------------------------------------------------------------

void AnimationWindow::VideoCommand(int mode)
{
    if (videoBusy_ || pipeline_) return;  // nothing interleaves with a video being made or played
    switch (mode) {
    case kVideoMake: makeVideo(); break;
    case kVideoPlay: playOnScreen(); break;
    case kVideoOpen: openVideo(); break;
    default: break;
    }
}

// The window's messages are titled as the program's other message boxes are.
std::string AnimationWindow::messageTitle() const { return kMessageTitle; }

void AnimationWindow::setVideoBusy(bool busy)
{
    videoBusy_ = busy;
    syncControls();
}

void AnimationWindow::letPaint(bool now)
{
    // With a frame every 20 ms, about every fifth call repaints. The steady clock keeps this
    // spacing when the system time is changed.
    const auto t = std::chrono::steady_clock::now();
    if (!now && t - lastPaint_ < kPaintEvery) return;
    lastPaint_ = t;
    view_->update();
    // repaints only: no click, key or scroll of the user runs inside a frame
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

std::string AnimationWindow::chooseVideoPath()
{
    const std::filesystem::path proposed = VideoPath(m_.DataFolder, m_.ProjectFilePath);
    // Without a file chooser the proposed path is taken unasked; with no data folder either, the
    // result is empty and makeVideo() stops.
    if (!files_) return m_.DataFolder.empty() ? std::string() : proposed.string();
    FileDialogRequest dialog;
    dialog.folder = m_.DataFolder.empty() ? std::string() : proposed.parent_path().string() + "/";
    dialog.fileName = proposed.filename().string();
    dialog.filter = kVideoFilter;
    const std::string chosen = Trim(files_->saveFile(dialog));
    if (chosen.empty()) return {};  // cancelled: nothing written, nothing said
    std::string path = chosen;
    EnsureExt(path, kVideoExt);
    // the dialog asks before the file it names is replaced; this asks for the name given ".avi"
    if (!ReplaceConfirmed(prompt(), chosen, path)) return {};
    return path;
}

// The busy state is lifted while the retry question is open and set again for another attempt,
// which writes the whole video anew.
void AnimationWindow::makeVideo()
{
    if (playback_.playing()) return;
    const std::string target = chooseVideoPath();
    if (target.empty()) return;
    const gui::BusyCursor busy;
    setVideoBusy(true);
    const int step = VideoStep(data_.deltaT, data_.printPitch);
    const int repeats = std::clamp<int>(m_.RepeatCount, 1, 10);
    // One pass: the routed flood at the print pitch, then the frame-0 picture. A lateral pond's
    // picture shows the river level too, and the flood lasts while that still moves.
    VideoRiverLevel river;
    if (data_.productMode == kProductLateral)
        river = [this](int s, int p, int t) { return static_cast<double>(m_.ChanDownLevelSeries.get(s, p, t)); };
    // With first frame 0, pass end 10 and step 3 the pass is 1, 4, 7, 10, 0.
    const std::vector<int> pass =
        VideoPass(data_.firstFrame, VideoPassEnd(data_, step, VideoHoldFrames(m_.FramesPerSecond), river), step);
    int ponds = 0;
    if (drawing_.pondState)
        for (int s = data_.firstStage; s <= data_.lastStage; ++s) ponds += data_.pondsOfStage(s);
    // The total is one less than the number of frames: 3 ponds, 5 pass frames and 2 repeats give
    // 29, and writeVideo() adds the one back. With no ponds it is -1, which writeVideo() refuses.
    videoFrameTotal_ = VideoFrameTotal(ponds * static_cast<int>(pass.size()), repeats);
    auto& bar = control<QProgressBar>("ProgressBar1");
    setShown("ProgressBar1", true);
    bool made = false;
    for (;;) {
        made = writeVideo(target, pass, repeats);
        if (made) break;
        setVideoBusy(false);
        const bool again = prompt().askYesNoDefaultYes(kVideoFailedText, messageTitle());
        if (!again) break;
        setVideoBusy(true);
    }
    if (made) {
        // Set only for a finished video, so openVideo() goes on naming the last good one after a
        // failed attempt.
        videoPath_ = target;
        prompt().message(VideoMadeText(target), messageTitle());
    }
    bar.reset();
    setShown("ProgressBar1", false);
    setCaption("Label7", "");
    setVideoBusy(false);
}

bool AnimationWindow::writeVideo(const std::filesystem::path& target, const std::vector<int>& pass, int repeats)
{
    if (pass.empty()) return false;
    std::error_code ec;
    // The error code is not read: a folder that could not be made shows up as a failed Open().
    std::filesystem::create_directories(target.parent_path(), ec);

    // Every pond of the network is drawn at every frame of a pass.
    const int expected = videoFrameTotal_ + 1;
    if (expected < 1) return false;

    AviFormat format;
    // The same rounding as in VideoFrameImage(), so the stream's size and the frames' size agree.
    format.width = VideoEvenSize(image_.width());
    format.height = VideoEvenSize(image_.height());
    format.framesPerSecond = m_.FramesPerSecond;
    AviWriter writer;
    if (!writer.Open(target, format)) return false;

    // Frames count from 0, so 30 expected frames give a maximum of 29 and the last one fills the
    // bar.
    videoProgressMax_ = VideoProgressMaximum(expected);
    videoFrameNo_ = 0;
    auto& bar = control<QProgressBar>("ProgressBar1");
    bar.setRange(0, videoProgressMax_);
    bar.setValue(0);
    setCaption("Label7", VideoProgressCaption(0, videoProgressMax_));
    letPaint(true);

    // Declared after the writer it refers to, so it is destroyed first.
    VideoFramePipeline pipeline(writer);
    // From here until it is cleared, recordVideoFrame() queues frames and VideoCommand() refuses
    // new commands. It points to a local object and must be cleared before this method returns.
    pipeline_ = &pipeline;
    for (int repeat = 1; repeat <= repeats && !pipeline.failed(); ++repeat) {
        drawWholePicture();
        for (int frame : pass) {
            // every pass ends on the first frame, drawn on the whole picture again
            if (frame == data_.firstFrame) drawWholePicture();
            setScrollQuietly(frame);
            showFrame(frame, kStepVideo);
            // Leaves this pass only; the outer condition then stops the repeats.
            if (pipeline.failed()) break;
        }
    }
    // Up to a queue's depth of frames may still be waiting, and they must reach the writer before
    // Finish() writes the indexes.
    bool whole = pipeline.finish();
    pipeline_ = nullptr;
    if (whole) whole = writer.Finish();
    if (!whole) writer.Abandon();
    letPaint(true);
    return whole;
}

// Does nothing unless writeVideo() has a pipeline running. The result of add() is not needed, as
// the loops there ask failed().
void AnimationWindow::recordVideoFrame(int frame)
{
    if (!pipeline_ || pipeline_->failed()) return;
    const int k = videoFrameNo_++;
    // Keeps bar and caption within their range should more frames come than were counted.
    const int shown = std::min(k, videoProgressMax_);
    control<QProgressBar>("ProgressBar1").setValue(shown);
    setCaption("Label7", VideoProgressCaption(shown, videoProgressMax_));
    pipeline_->add(VideoFrameImage(image_, FrameCaption(data_.deltaT, frame, data_.frameCount),
                                   CursorX(data_, layout_, frame), CursorTop(layout_), CursorBottom(layout_)));
    if (videoProbe_) videoProbe_(k);
    // Comes after the frame was copied, so events handled here cannot change it.
    letPaint(false);
}

void AnimationWindow::playOnScreen()
{
    if (playback_.playing()) return;
    if (VideoPlaysByTimer(data_.frameCount)) {
        play();
        return;
    }
    // A long flood: frame after frame at once, then the first frame again.
    const gui::BusyCursor busy;
    if (!playback_.start()) return;
    setVideoBusy(true);
    // playTick() is called directly rather than by a timer, and each step is painted at once,
    // without the usual spacing.
    while (playback_.playing()) {
        playTick();
        letPaint(true);
    }
    setVideoBusy(false);
}

void AnimationWindow::openVideo()
{
    const gui::BusyCursor busy;
    const std::string path = videoPath_.empty() ? VideoPath(m_.DataFolder, m_.ProjectFilePath).string() : videoPath_;
    std::error_code ec;
    // With neither a video made nor a data folder, the path would be relative to the working
    // directory, so it counts as not found. The error code makes a missing or unreadable path give
    // false instead of throwing.
    if ((videoPath_.empty() && m_.DataFolder.empty()) || !std::filesystem::is_regular_file(path, ec)) {
        prompt().message(VideoNotFoundText(path), messageTitle());
        return;
    }
    if (!opener_ || !opener_(path)) prompt().message(kVideoNoPlayerText, messageTitle());
}

}  // namespace kelvo::anim
