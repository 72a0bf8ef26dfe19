// The plan of the simulation window's video, without Qt: how far each video step moves on, where
// the flood's pass ends, how many frames the video holds, which frames a pass steps through, the
// writer's progress captions, the messages, and the file the video is proposed as.
//
// A video pass steps through the flood at the print pitch from the first step (the calculation's
// start, frame 1) up to the pass's end (VideoPassEnd: the routed flood, not the routing's step cap), and closes on the
// frame-0 picture; the next pass (or the end of the video) begins after it. One video frame is
// written after every pond brought to the new time, so a pass of F frames over P ponds holds F x P
// video frames.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kelvo::anim {

struct AnimData;

// The video command's modes: make the video, play the flood on screen, open the video.
inline constexpr int kVideoMake = 1;
inline constexpr int kVideoPlay = 2;
inline constexpr int kVideoOpen = 3;

inline const std::string kVideoFolderName = "Anime";
// The video's name when the project has no data file yet.
inline const std::string kVideoFileName = "Movie.avi";
inline const std::string kVideoExt = "avi";
// The save dialog's file types.
inline const std::string kVideoFilter = "AVIﾌｧｲﾙ(*.avi)|*.avi|全てのﾌｧｲﾙ(*.*)|*.*";
inline const std::string kVideoMadeText = "AVIファイルを作成しました。";
// kVideoMadeText + CR LF + the video's path, the path broken into lines after its separators
// (MessagePathLines), so that the message box never breaks a folder's or the file's name.
std::string VideoMadeText(const std::string& path);
// The widest line of a path in a message, in bytes of the old code page (a kanji counts two):
// about 60 characters of the screen font, less than a message box shows on one line.
inline constexpr int kMessagePathLineBytes = 60;
// `path` in lines of at most kMessagePathLineBytes joined by CR LF, each broken after a separator
// ('/' or '\\'); a name longer than a line stands alone on its own.
std::string MessagePathLines(const std::string& path);
inline const std::string kVideoFailedText = "AVIファイルの作成に失敗しました。\r\n再度、作成しますか？";
inline const std::string kVideoNoPlayerText =
    "「メディアプレイヤー」がインストールされていないため、アニメーションを表示できません！！！";
// "アニメーションファイル（" + path + "）が見つかりません！！！"
std::string VideoNotFoundText(const std::string& path);

// Frames between two video steps: PrintPitch / DeltaT rounded half to even; 1 when DeltaT is not
// positive or the rounding gives 0.
int VideoStep(double deltaT, double printPitch);
// VideoFrameTotal: the index of the last video frame, PitchFramePondCount x RepeatCount - 1.
int VideoFrameTotal(int pitchFramePondCount, int repeatCount);
// Whether "実行" plays `frameCount` frames by the window's timer (up to 1000) or steps them in a
// loop of its own.
bool VideoPlaysByTimer(int frameCount);
// The frames from `firstFrame` by `step` up to `lastFrame`: firstFrame, firstFrame + step, ...
// Empty when lastFrame < firstFrame.
std::vector<int> VideoPassFrames(int firstFrame, int lastFrame, int step);
// The frames of one video pass: the steps from the first (firstFrame + 1, the calculation's start)
// by `step` up to `lastFrame`, so at the print pitch's times, then the closing firstFrame.
std::vector<int> VideoPass(int firstFrame, int lastFrame, int step);

// The last frame at which anything the picture shows of a pond still changes: the latest, over
// every pond with results, of the last step whose level, inflow-tank level, storage or routing
// result (the facilities' outflows, infiltration, discharge) still differs visibly from the pond's
// final state, and of the river level beside it (`riverLevel`(stage, pond, step), when the picture
// shows one). firstFrame when nothing ever changes. The infiltration band's switch at the pond's
// last print-pitch step marks where the routing stopped, not the flood, and does not count.
using VideoRiverLevel = std::function<double(int stage, int pond, int step)>;
int VideoLastChange(const AnimData& d, const VideoRiverLevel& riverLevel = {});
// Where a video pass ends: `holdFrames` pitch steps after VideoLastChange, so that the settled
// pond stays a moment on screen, and never past FrameCount (a pond still draining at the step cap
// ends at the cap).
int VideoPassEnd(const AnimData& d, int step, int holdFrames, const VideoRiverLevel& riverLevel = {});
// The pitch steps the settled pond is held: one second of video at `framesPerSecond`.
int VideoHoldFrames(int framesPerSecond);

// The writer's progress over video frames 0..N: N is frames - 1, or 1 for a single frame (the bar
// runs 0..N, and the caption "(k/N)" shows as frame k begins and "(N/N)" at the last).
int VideoProgressMaximum(int frames);
std::string VideoProgressCaption(int k, int maximum);

// A frame side in pixels rounded down to an even number (at least 2).
int VideoEvenSize(int pixels);

// DataFolder/Anime.
std::filesystem::path VideoFolder(const std::string& dataFolder);
// The video's proposed name: the project's name (its file's name without the folder and the
// extension) + ".avi"; "Movie.avi" when the project has no file.
std::string VideoProposal(const std::string& projectFile);
// DataFolder/Anime/ + VideoProposal(projectFile).
std::filesystem::path VideoPath(const std::string& dataFolder, const std::string& projectFile = {});
// The window's opening: creates the folder when it is missing and deletes the frame pictures
// (".bmp", in any letter case) an earlier video left in it. The videos the user saved there are
// kept. False when the folder could not be made or a picture not removed; nothing else in the folder
// is touched.
bool ClearVideoFolder(const std::filesystem::path& folder);

}  // namespace kelvo::anim
