// The simulation window "シミュレーション" (Animation): the calculated flood of the pond network
// as an animation. The load (anim/animload.h) copies every pond's results once; each resize lays
// the picture out (anim/animlayout.h) and draws it whole; the scroll bar browses the frames and
// "実行" plays them (anim/animplayback.h). The picture is drawn into an image that the picture
// widget shows, through the drawing surface the report pages use, so the same routines can render
// video frames: "ＡＶＩ ファイル作成" writes them into a video, "ＡＶＩ ファイル実行" opens it
// (anim/videocommand.h).
#pragma once

#include <QFrame>
#include <QImage>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "anim/animdata.h"
#include "anim/animplayback.h"
#include "gui/form.h"
#include "report/canvas/drawsurface.h"

class QScrollBar;

namespace kelvo {
struct Model;
class Prompt;
class FileChooser;
}  // namespace kelvo

namespace kelvo::anim {

class VideoFramePipeline;

inline const std::string kAnimationCaption = "シミュレーション";
inline const std::string kAnimPlayFrameCaption = "シミュレーション";                  // Frame3
inline const std::string kAnimThinFrameCaption = "継続時間の間引き";                  // Frame4
inline const std::string kAnimThinCheckCaption = "あり(印刷ピッチ毎)";                // Check1
inline const std::string kAnimPlayCaption = "実行";                                    // Command2
inline const std::string kAnimBrowseHint = "左右のカーソルで任意時刻の状況が確認できます";  // Label2
inline const std::string kAnimVideoFrameCaption = "ＡＶＩ ファイル作成及び実行";      // Frame2
inline const std::string kAnimVideoSetupCaption = "ＡＶＩ ファイル作成条件設定";      // Frame1
inline const std::string kAnimSpeedCaption = "表示スピード（ﾌﾚｰﾑ/sec）";              // Label6_1
inline const std::string kAnimRepeatCaption = "繰り返し表示する回数";                  // Label6_2
inline const std::string kAnimMakeVideoCaption = "ＡＶＩ ファイル作成";               // Command1_0
inline const std::string kAnimPlayVideoCaption = "ＡＶＩ ファイル実行";               // Command1_1

// "印刷ピッチ=" + the pitch ("##0") + "分ごとに出力します" (Label1).
std::string PrintPitchCaption(double printPitch);

// The drawing routines the window calls: the whole picture (network and graph panel), one pond's
// state at a frame, and the graph panel's scales (prepared when the window is activated). Each may
// be empty: then nothing is drawn for it.
struct AnimDrawing {
    std::function<void(report::DrawSurface&, const AnimData&, AnimLayout&)> wholePicture;
    std::function<void(report::DrawSurface&, const AnimData&, const AnimLayout&, int stage, int pond, int frame)> pondState;
    std::function<void(const AnimData&, AnimLayout&)> prepareGraph;
};
// The program's drawing routines of the network picture, the pond states and the graph panel.
AnimDrawing DefaultAnimDrawing(const Model& m);

// The picture box: shows the image the window draws, and the time cursor over it.
class AnimPictureView : public QFrame {
    Q_OBJECT
public:
    explicit AnimPictureView(QWidget* parent = nullptr);
    void setImage(const QImage* image) { image_ = image; update(); }
    // The cursor from (x, top) to (x, bottom), twips; hidden until placed.
    void setCursorLine(double x, double top, double bottom);
    bool cursorShown() const { return cursorShown_; }
    double cursorX() const { return cursorX_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage* image_ = nullptr;
    bool cursorShown_ = false;
    double cursorX_ = 0, cursorTop_ = 0, cursorBottom_ = 0;
};

class AnimationWindow : public gui::Form {
    Q_OBJECT
public:
    // Loads the frames of the network in `m` (the model's results stay as they were) and opens in
    // the window state m.MainWindowState, which each resize writes back.
    AnimationWindow(Model& m, Prompt& prompt, QWidget* parent = nullptr, AnimDrawing drawing = {});
    ~AnimationWindow() override;

    const AnimData& data() const { return data_; }
    const AnimLayout& layout() const { return layout_; }
    const Playback& playback() const { return playback_; }
    const QImage& picture() const { return image_; }
    bool timerActive() const { return timer_.isActive(); }
    // How many frames and whole pictures have been drawn (for the tests).
    int framesDrawn() const { return framesDrawn_; }
    int picturesDrawn() const { return picturesDrawn_; }
    // The lines told when the window opened: the ponds without results.
    std::string missingResultsText() const;

    // Starts the animation ("実行").
    void play();
    // Runs one playback tick as the timer does.
    void playTick();

    // The video command (anim/videoplan.h): kVideoMake asks where to write the video (the save
    // dialog proposes the project's name + ".avi" in DataFolder/Anime) and writes it there,
    // kVideoPlay plays the flood on screen (by the timer up to 1000 frames, else frame after frame
    // at once), kVideoOpen opens the video made last in this window (before one is made, the
    // proposed file) in the desktop's program. While a video is made or played, the buttons, the
    // combo boxes and the scroll bar are disabled and no user event runs.
    void VideoCommand(int mode);
    // The save dialog of the video. A window given none writes the video at the proposed place
    // without asking (the tests' and the benchmark's windows).
    void setFileChooser(FileChooser* files) { files_ = files; }
    // The path of the video made last in this window; empty before one is made.
    const std::string& videoPath() const { return videoPath_; }
    bool videoBusy() const { return videoBusy_; }
    // VideoFrameTotal of the last video made.
    int videoFrameTotal() const { return videoFrameTotal_; }
    // Opens a file in the desktop's program: gui::OpenDocument unless another is given.
    using DocumentOpener = std::function<bool(const std::string& path)>;
    void setDocumentOpener(DocumentOpener opener) { opener_ = std::move(opener); }
    // Told after each video frame was handed on (its number k, 0..N), for the tests.
    void setVideoFrameProbe(std::function<void(int k)> probe) { videoProbe_ = std::move(probe); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void relayout();
    void drawWholePicture();
    void showFrame(int frame, int mode);
    void moveCursor(int frame);
    void stopPlayback();
    void syncControls();
    QScrollBar& scroll() const;
    void setScrollQuietly(int frame);
    // The video command's parts (videocommand.cpp).
    void makeVideo();
    bool writeVideo(const std::filesystem::path& target, const std::vector<int>& pass, int repeats);
    std::string chooseVideoPath();
    void recordVideoFrame(int frame);
    void playOnScreen();
    void openVideo();
    void setVideoBusy(bool busy);
    void letPaint(bool now);
    std::string messageTitle() const;

    Model& m_;
    AnimDrawing drawing_;
    AnimData data_;
    AnimLayout layout_;
    Playback playback_;
    QImage image_;
    QTimer timer_;
    AnimPictureView* view_ = nullptr;
    int framesDrawn_ = 0;
    int picturesDrawn_ = 0;
    bool laying_ = false;
    // The video.
    DocumentOpener opener_;
    FileChooser* files_ = nullptr;
    std::string videoPath_;
    std::function<void(int)> videoProbe_;
    VideoFramePipeline* pipeline_ = nullptr;  // while a video is written
    bool videoBusy_ = false;
    int videoFrameTotal_ = 0;
    int videoFrameNo_ = 0;       // the next video frame's number
    int videoProgressMax_ = 0;
    std::chrono::steady_clock::time_point lastPaint_{};
};

// Opens the simulation window modally over `parent`: loads, tells the ponds without results once
// the window shows, and returns when it is closed. `files` shows the video's save dialog.
void ShowAnimation(QWidget* parent, Model& m, Prompt& prompt, FileChooser& files);

}  // namespace kelvo::anim
