// The plan of the simulation window's video, without Qt: how far each video step moves on, how
// many frames the video holds, which frames a pass steps through, the writer's progress captions,
// the messages, and the folder the video lives in.
//
// A video pass steps through the flood at the print pitch and writes one video frame after every
// pond it brings to the new time, so a pass of F frames over P ponds holds F x P video frames (the
// window's PitchFramePondCount). The pass then shows the first frame again on screen; the next pass
// (or the end of the video) begins there.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kelvo::anim {

// The video command's modes: make the video, play the flood on screen, open the video.
inline constexpr int kVideoMake = 1;
inline constexpr int kVideoPlay = 2;
inline constexpr int kVideoOpen = 3;

inline const std::string kVideoFolderName = "Anime";
inline const std::string kVideoFileName = "Movie.avi";
inline const std::string kVideoMadeText = "AVIファイルを作成しました。";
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
// The frames one pass steps through: FirstFrame, FirstFrame + step, ... up to FrameCount (the
// closing first frame not included). Empty when FrameCount < FirstFrame.
std::vector<int> VideoPassFrames(int firstFrame, int frameCount, int step);

// The writer's progress over video frames 0..N: N is frames - 1, or 1 for a single frame (the bar
// runs 0..N, and the caption "(k/N)" shows as frame k begins and "(N/N)" at the last).
int VideoProgressMaximum(int frames);
std::string VideoProgressCaption(int k, int maximum);

// A frame side in pixels rounded down to an even number (at least 2).
int VideoEvenSize(int pixels);

// DataFolder/Anime and DataFolder/Anime/Movie.avi.
std::filesystem::path VideoFolder(const std::string& dataFolder);
std::filesystem::path VideoPath(const std::string& dataFolder);
// The window's opening: creates the folder when it is missing and deletes the videos (".avi") and
// frame pictures (".bmp") in it, in any letter case. False when the folder could not be made or a
// file not removed; nothing else in the folder is touched.
bool ClearVideoFolder(const std::filesystem::path& folder);

}  // namespace kelvo::anim
