#include "anim/videoplan.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <system_error>

#include "anim/animdata.h"
#include "anim/animload.h"
#include "anim/animplayback.h"
#include "core/files/paths.h"
#include "core/vb/cp932.h"

namespace kelvo::anim {

namespace {

// The least change the picture shows: a level by half its label's last digit ("H=" to the
// millimetre), a flow by half a litre a second. The storage follows the level: it counts by what
// that half millimetre holds over the pond's mean area, at least half the "V=" label's last digit
// (the hundredth), so that a pond settled to the millimetre is not held on screen by the tail of its
// storage.
constexpr double kLevelShown = 0.0005;
constexpr double kStorageShown = 0.005;
constexpr double kFlowShown = 0.0005;

double StorageShown(const AnimData& d, int s, int p)
{
    const double depth = d.pondDepth.at(s, p);
    if (!(depth > 0)) return kStorageShown;
    const double meanArea = (d.pondVolumeTop.at(s, p) - d.pondVolumeBottom.at(s, p)) / depth;
    return std::max(kStorageShown, kLevelShown * meanArea);
}

// Whether the picture of `now` differs from that of `last`: by more than `shown`, or on either side
// of `edge` (a level above the pond's bottom, a flow above nothing: the water and the flowing
// pipes are drawn only then).
bool Differs(double now, double last, double shown, double edge)
{
    return std::abs(now - last) > shown || (now > edge) != (last > edge);
}

}  // namespace

std::string MessagePathLines(const std::string& path)
{
    std::string lines, line;
    for (std::size_t start = 0; start < path.size();) {
        const std::size_t separator = path.find_first_of("/\\", start);
        const std::size_t end = separator == std::string::npos ? path.size() : separator + 1;
        const std::string part = path.substr(start, end - start);
        if (!line.empty() && AnsiLenB(line + part) > kMessagePathLineBytes) {
            lines += line + "\r\n";
            line.clear();
        }
        line += part;
        start = end;
    }
    return lines + line;
}

std::string VideoMadeText(const std::string& path) { return kVideoMadeText + "\r\n" + MessagePathLines(path); }

std::string VideoNotFoundText(const std::string& path) { return "アニメーションファイル（" + path + "）が見つかりません！！！"; }

int VideoStep(double deltaT, double printPitch) { return AnimPitchSteps(deltaT, printPitch); }

int VideoFrameTotal(int pitchFramePondCount, int repeatCount) { return pitchFramePondCount * repeatCount - 1; }

bool VideoPlaysByTimer(int frameCount) { return frameCount <= kPlayTimerMaxFrames; }

std::vector<int> VideoPassFrames(int firstFrame, int lastFrame, int step)
{
    std::vector<int> frames;
    if (step < 1) step = 1;
    for (long long f = firstFrame; f <= lastFrame; f += step) frames.push_back(static_cast<int>(f));
    return frames;
}

std::vector<int> VideoPass(int firstFrame, int lastFrame, int step)
{
    if (step < 1) step = 1;
    std::vector<int> frames = VideoPassFrames(firstFrame + 1, lastFrame, step);
    frames.push_back(firstFrame);
    return frames;
}

int VideoLastChange(const AnimData& d, const VideoRiverLevel& riverLevel)
{
    const int last = d.frameCount;
    int change = std::min(d.firstFrame, last);
    for (int s = d.firstStage; s <= d.lastStage; ++s)
        for (int p = 1; p <= d.pondsOfStage(s); ++p) {
            const PondFrames* f = d.pond(s, p);
            if (!f || !f->hasDataFile) continue;
            const double bottom = d.pondLevelBottom.at(s, p);
            const int columns = static_cast<int>(f->result.size()) - 1;
            const double storageShown = StorageShown(d, s, p);
            auto settled = [&](int t) {
                if (Differs(d.frameLevel(s, p, t), d.frameLevel(s, p, last), kLevelShown, bottom)) return false;
                if (Differs(d.frameTankLevel(s, p, t), d.frameTankLevel(s, p, last), kLevelShown, bottom)) return false;
                if (Differs(d.frameStorage(s, p, t), d.frameStorage(s, p, last), storageShown, 0)) return false;
                if (riverLevel && Differs(riverLevel(s, p, t), riverLevel(s, p, last), kLevelShown, bottom)) return false;
                for (int c = 1; c <= columns; ++c)
                    if (Differs(d.frameResult(s, p, c, t), d.frameResult(s, p, c, last), kFlowShown, 0)) return false;
                return true;
            };
            // the first step of the settled run that lasts to the end shows the final state
            int t = last;
            while (t > change && t > 1 && settled(t - 1)) --t;
            change = std::max(change, t);
        }
    return change;
}

int VideoPassEnd(const AnimData& d, int step, int holdFrames, const VideoRiverLevel& riverLevel)
{
    if (step < 1) step = 1;
    const long long end = static_cast<long long>(VideoLastChange(d, riverLevel)) + static_cast<long long>(std::max(0, holdFrames)) * step;
    return static_cast<int>(std::min<long long>(end, d.frameCount));
}

int VideoHoldFrames(int framesPerSecond) { return std::clamp(framesPerSecond, 1, 30); }

int VideoProgressMaximum(int frames) { return frames <= 1 ? 1 : frames - 1; }

std::string VideoProgressCaption(int k, int maximum) { return "(" + std::to_string(k) + "/" + std::to_string(maximum) + ")"; }

int VideoEvenSize(int pixels) { return std::max(2, pixels - pixels % 2); }

std::filesystem::path VideoFolder(const std::string& dataFolder)
{
    return std::filesystem::path(dataFolder) / kVideoFolderName;
}

std::string VideoProposal(const std::string& projectFile)
{
    std::string name = SplitPath(projectFile).file;
    if (name.empty()) name = projectFile;
    const PathParts ext = SplitExt(name);
    if (!ext.folder.empty()) name = ext.folder.substr(0, ext.folder.size() - 1);
    if (name.empty()) return kVideoFileName;
    return name + "." + kVideoExt;
}

std::filesystem::path VideoPath(const std::string& dataFolder, const std::string& projectFile)
{
    return VideoFolder(dataFolder) / VideoProposal(projectFile);
}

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
        if (ext != ".bmp") continue;
        if (!fs::remove(it->path(), fileEc) || fileEc) whole = false;
    }
    return whole && !ec;
}

}  // namespace kelvo::anim
