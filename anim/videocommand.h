// The simulation window's video: each video frame is the window's picture as it stands after one
// more pond was brought to the new time, copied off screen with the red time cursor drawn in,
// encoded to JPEG in memory and handed straight to the AVI writer (anim/aviwriter.h). No picture
// file is written and the clipboard is not used. The command itself (AnimationWindow::VideoCommand:
// make the video, play on screen, open the video) lives in videocommand.cpp beside these helpers;
// its plan (steps, totals, captions, messages, folder) is anim/videoplan.h.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <cstddef>
#include <deque>
#include <future>
#include <string>

namespace kelvo::anim {

class AviWriter;

// The JPEG quality of the video frames.
inline constexpr int kVideoJpegQuality = 85;
// The time cursor of a video frame: light red.
inline const QColor kVideoCursorColour{255, 0, 0};

// The JPEG bytes of `image` (Qt's own JPEG writer, into memory); empty when it could not encode.
std::string EncodeVideoJpeg(const QImage& image, int quality = kVideoJpegQuality);

// The size (points) of the time caption a video frame carries, and its distance (twips) from the
// frame's right edge.
inline constexpr double kVideoCaptionPt = 9;
inline constexpr double kVideoCaptionRight = 60;

// A video frame of `picture`: cut to even width and height, with the time cursor from (x, top) to
// (x, bottom), twips of the picture, and `caption` (the time and step of the frame, as the window's
// caption shows them) on white in the band under the rainfall axis, which nothing else uses: its
// right end kVideoCaptionRight from the frame's right edge, its foot on the cursor's foot.
QImage VideoFrameImage(const QImage& picture, const std::string& caption, double xTwips, double topTwips,
                       double bottomTwips);
// Where VideoFrameImage puts `caption` in a frame of `frameSize` pixels with the cursor's foot at
// `bottomTwips` (pixels of the frame).
QRect VideoCaptionRect(QSize frameSize, const std::string& caption, double bottomTwips);

// Encodes the frames on worker threads while the next ones are drawn, and adds them to the writer
// in their order. A frame that cannot be encoded or written fails the rest.
class VideoFramePipeline {
public:
    explicit VideoFramePipeline(AviWriter& writer, std::size_t depth = 4) : writer_(writer), depth_(depth < 1 ? 1 : depth) {}
    ~VideoFramePipeline();
    VideoFramePipeline(const VideoFramePipeline&) = delete;
    VideoFramePipeline& operator=(const VideoFramePipeline&) = delete;

    // Queues one frame; false once a frame has failed.
    bool add(QImage frame);
    // Waits for every queued frame; false when one failed (`error()` says why).
    bool finish();
    bool failed() const { return failed_; }
    const std::string& error() const { return error_; }
    int added() const { return added_; }

private:
    void writeOldest();

    AviWriter& writer_;
    std::size_t depth_;
    std::deque<std::future<std::string>> pending_;
    bool failed_ = false;
    int added_ = 0;
    std::string error_;
};

}  // namespace kelvo::anim
