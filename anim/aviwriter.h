// The simulation's video file: a RIFF AVI of Motion-JPEG key frames, written through a temporary
// file beside the target and renamed over it only when the video is whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace kelvo::anim {

// The stream values of one video.
struct AviFormat {
    int width = 0;            // frame size in pixels (even numbers)
    int height = 0;
    int framesPerSecond = 1;  // 1..30; any other value is written as 1
};

class AviWriter {
public:
    // The size at which the first RIFF ('AVI ') ends and the video goes on in 'AVIX' parts.
    static constexpr std::uint64_t kRiffLimit = std::uint64_t{1} << 30;

    explicit AviWriter(std::uint64_t riffLimit = kRiffLimit);
    ~AviWriter();  // an unfinished video is abandoned
    AviWriter(const AviWriter&) = delete;
    AviWriter& operator=(const AviWriter&) = delete;

    // Starts a video that Finish() will put at `target`. On failure false and *error (when given)
    // says why; nothing is left behind. An unfinished video of this writer is abandoned first.
    bool Open(const std::filesystem::path& target, const AviFormat& format, std::string* error = nullptr);
    // Appends one frame, the bytes of a baseline JPEG image of the format's size, as a key frame.
    // A frame that does not start with the JPEG start marker, or a failed write, abandons the video:
    // the later frames and Finish() fail too.
    bool AddFrame(std::string_view jpeg, std::string* error = nullptr);
    // Writes the indexes and the final sizes, then renames the file over the target. False (and the
    // temporary file removed, the target as it was) when any step failed or no frame was added.
    bool Finish(std::string* error = nullptr);
    // Removes the temporary file of an unfinished video.
    void Abandon();

    int FrameCount() const;
    bool IsOpen() const;

private:
    struct State;
    std::uint64_t riffLimit_;
    std::unique_ptr<State> state_;
};

}  // namespace kelvo::anim
