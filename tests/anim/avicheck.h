// A small RIFF reader for the tests of the simulation's video: the chunk tree of a video file, its
// headers and its frame chunks, with a check that every size fits its container exactly.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kelvo::anim::avicheck {

inline std::uint64_t Le(const std::string& s, std::size_t at, int bytes)
{
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s.at(at + i));
    return v;
}
inline std::uint32_t U32(const std::string& s, std::size_t at) { return static_cast<std::uint32_t>(Le(s, at, 4)); }
inline std::uint16_t U16(const std::string& s, std::size_t at) { return static_cast<std::uint16_t>(Le(s, at, 2)); }

// What the reader finds in a video file.
struct ParsedAvi {
    struct Frame {
        std::uint64_t at = 0;  // the place of the chunk's '00dc' code
        std::string data;
        int part = 0;
    };
    std::vector<std::string> riffTypes;     // 'AVI ' then 'AVIX' …
    std::vector<std::uint64_t> riffBytes;   // each RIFF's whole size
    std::map<std::string, std::string> hdr; // the data of avih, strh, strf, strn, indx, dmlh
    std::vector<Frame> frames;              // the '00dc' chunks of every 'movi' list, in order
    std::vector<std::uint64_t> moviAt;      // each part's 'movi' code
    std::vector<std::uint64_t> ixAt;        // each part's 'ix00' chunk
    std::string idx1;
    bool ok = false;                        // every size fits its container exactly
};

// Reads the chunk tree, checking that every chunk fits its list and every list is filled exactly
// (chunks padded to even sizes).
inline ParsedAvi Parse(const std::string& file)
{
    ParsedAvi avi;
    bool fits = true;
    auto walk = [&](auto&& self, std::uint64_t at, std::uint64_t end, int part) -> void {
        while (fits && at < end) {
            if (end - at < 8) {
                fits = false;
                break;
            }
            const std::string id = file.substr(at, 4);
            const std::uint32_t size = U32(file, at + 4);
            const std::uint64_t next = at + 8 + size + size % 2;
            if (next > end) {
                fits = false;
                break;
            }
            if (id == "LIST") {
                const std::string type = file.substr(at + 8, 4);
                if (type == "movi") avi.moviAt.push_back(at + 8);
                self(self, at + 12, at + 8 + size, part);
            } else if (id == "00dc") {
                avi.frames.push_back({at, file.substr(at + 8, size), part});
            } else if (id == "ix00") {
                avi.ixAt.push_back(at);
            } else if (id == "idx1") {
                avi.idx1 = file.substr(at + 8, size);
            } else if (part == 0) {
                avi.hdr[id] = file.substr(at + 8, size);
            }
            at = next;
        }
        if (at != end) fits = false;
    };
    std::uint64_t at = 0;
    for (int part = 0; fits && at + 12 <= file.size(); ++part) {
        if (file.substr(at, 4) != "RIFF") break;
        const std::uint64_t bytes = 8 + std::uint64_t{U32(file, at + 4)};
        avi.riffTypes.push_back(file.substr(at + 8, 4));
        avi.riffBytes.push_back(bytes);
        if (at + bytes > file.size()) fits = false;
        else walk(walk, at + 12, at + bytes, part);
        at += bytes;
    }
    avi.ok = fits && at == file.size();
    return avi;
}

// The bytes of a file (empty when it can't be read).
inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The frame chunks of a video file's bytes, in their order.
inline std::vector<std::string> FrameChunks(const std::string& file)
{
    std::vector<std::string> frames;
    for (ParsedAvi::Frame& f : Parse(file).frames) frames.push_back(std::move(f.data));
    return frames;
}

}  // namespace kelvo::anim::avicheck
