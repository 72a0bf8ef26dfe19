#include "anim/videoplan.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "anim/animload.h"
#include "anim/animplayback.h"

namespace kelvo::anim {

std::string VideoNotFoundText(const std::string& path) { return "アニメーションファイル（" + path + "）が見つかりません！！！"; }

int VideoStep(double deltaT, double printPitch) { return AnimPitchSteps(deltaT, printPitch); }

int VideoFrameTotal(int pitchFramePondCount, int repeatCount) { return pitchFramePondCount * repeatCount - 1; }

bool VideoPlaysByTimer(int frameCount) { return frameCount <= kPlayTimerMaxFrames; }

std::vector<int> VideoPassFrames(int firstFrame, int frameCount, int step)
{
    std::vector<int> frames;
    if (step < 1) step = 1;
    for (long long f = firstFrame; f <= frameCount; f += step) frames.push_back(static_cast<int>(f));
    return frames;
}

int VideoProgressMaximum(int frames) { return frames <= 1 ? 1 : frames - 1; }

std::string VideoProgressCaption(int k, int maximum) { return "(" + std::to_string(k) + "/" + std::to_string(maximum) + ")"; }

int VideoEvenSize(int pixels) { return std::max(2, pixels - pixels % 2); }

std::filesystem::path VideoFolder(const std::string& dataFolder)
{
    return std::filesystem::path(dataFolder) / kVideoFolderName;
}

std::filesystem::path VideoPath(const std::string& dataFolder) { return VideoFolder(dataFolder) / kVideoFileName; }

bool ClearVideoFolder(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        return fs::is_directory(folder, ec);
    }
    bool whole = true;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fileEc;
        if (!it->is_regular_file(fileEc)) continue;
        std::string ext = it->path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (ext != ".avi" && ext != ".bmp") continue;
        if (!fs::remove(it->path(), fileEc) || fileEc) whole = false;
    }
    return whole && !ec;
}

}  // namespace kelvo::anim
