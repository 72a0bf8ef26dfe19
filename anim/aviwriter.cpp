// The video file, laid out as follows (every chunk padded to an even size, sizes little-endian):
//
//   'RIFF' 'AVI '
//     'LIST' 'hdrl'
//       'avih'                          main header: frame time, frame count, flags, frame size
//       'LIST' 'strl'
//         'strh'                        'vids' 'MJPG', rate / scale, length
//         'strf'                        a 40-byte bitmap header of the MJPG frames
//         'strn'                        the stream's name in the ANSI code page, null-terminated
//         'indx'                        super index: one entry per part's 'ix00' (room for kSuperIndexEntries)
//       'LIST' 'odml' 'dmlh'            the whole video's frame count
//     'LIST' 'movi'  '00dc' … 'ix00'    the first part's frames and their standard index
//     'idx1'                            the first part's index (offsets from the 'movi' code)
//   'RIFF' 'AVIX'                       each further part, once the one before reached the limit
//     'LIST' 'movi'  '00dc' … 'ix00'
//
// A player that knows only the first RIFF plays the first part through 'idx1'; one that reads the
// super index plays the whole video. The header is written at Open() with the counts still zero and
// written again at Finish(); a part's sizes are set when the part closes.
#include "anim/aviwriter.h"

#include "core/files/atomicstream.h"
#include "core/vb/cp932.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <vector>

namespace kelvo::anim {

namespace {

// The main header's flags: the file has an index, and its frames are in playing order.
constexpr std::uint32_t kAvifHasIndex = 0x10;
constexpr std::uint32_t kAvifIsInterleaved = 0x100;
// An 'idx1' entry's flag: the frame is a key frame (every Motion-JPEG frame is).
constexpr std::uint32_t kAviifKeyFrame = 0x10;
// The index types of the OpenDML indexes.
constexpr std::uint8_t kIndexOfIndexes = 0x00;
constexpr std::uint8_t kIndexOfChunks = 0x01;
// Entries the super index has room for: at the default limit of 1 GB a part, 256 GB of video. When
// it is full the last part goes on past the limit.
constexpr std::size_t kSuperIndexEntries = 256;
// A part never passes this size: its RIFF size and the standard index's offsets are 32 bits.
constexpr std::uint64_t kPartBytesMax = std::numeric_limits<std::uint32_t>::max();
// The fixed sizes of the chunks (their 8-byte chunk header not counted).
constexpr std::uint32_t kAvihBytes = 56;
constexpr std::uint32_t kStrhBytes = 56;
constexpr std::uint32_t kBitmapHeaderBytes = 40;
constexpr std::uint32_t kDmlhBytes = 248;
constexpr std::uint32_t kIndexHeadBytes = 24;  // both indexes: the fields before their entries
constexpr std::uint32_t kStdEntryBytes = 8;
constexpr std::uint32_t kSuperEntryBytes = 16;
constexpr std::uint32_t kIdx1EntryBytes = 16;
// The largest frame side the stream header's frame rectangle (16-bit fields) holds.
constexpr int kMaxSide = std::numeric_limits<std::int16_t>::max();
// The stream's name ("video"), as the platform's ANSI form takes it.
constexpr std::string_view kStreamName = "ビデオ";

// Little-endian bytes, with RIFF chunks and lists that get their size when they are closed.
class Bytes {
public:
    void U8(std::uint8_t v) { s_.push_back(static_cast<char>(v)); }
    void U16(std::uint16_t v)
    {
        U8(static_cast<std::uint8_t>(v));
        U8(static_cast<std::uint8_t>(v >> 8));
    }
    void U32(std::uint32_t v)
    {
        U16(static_cast<std::uint16_t>(v));
        U16(static_cast<std::uint16_t>(v >> 16));
    }
    void U64(std::uint64_t v)
    {
        U32(static_cast<std::uint32_t>(v));
        U32(static_cast<std::uint32_t>(v >> 32));
    }
    void Code(std::string_view fourcc) { s_.append(fourcc.substr(0, 4)); }
    void Raw(std::string_view bytes) { s_.append(bytes); }
    void Zeros(std::size_t n) { s_.append(n, '\0'); }

    // Starts a chunk (or, with a list type, a list); the result is the place of its size for Close().
    std::size_t Open(std::string_view fourcc, std::string_view listType = {})
    {
        Code(fourcc);
        const std::size_t sizeAt = s_.size();
        U32(0);
        if (!listType.empty()) Code(listType);
        return sizeAt;
    }
    void Close(std::size_t sizeAt)
    {
        const auto size = static_cast<std::uint32_t>(s_.size() - sizeAt - 4);
        for (int i = 0; i < 4; ++i) s_[sizeAt + i] = static_cast<char>(size >> (8 * i));
        if (size % 2 != 0) U8(0);
    }

    const std::string& str() const { return s_; }
    std::size_t size() const { return s_.size(); }

private:
    std::string s_;
};

std::string Le32(std::uint32_t v)
{
    Bytes b;
    b.U32(v);
    return b.str();
}

std::uint32_t Clamp32(std::uint64_t v)
{
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(v, std::numeric_limits<std::uint32_t>::max()));
}

// One frame in its part's standard index: where its data start, from the part's 'movi' code, and its size.
struct FrameEntry {
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
};

// One part in the super index: its standard index's place and size (chunk header included) and frames.
struct PartEntry {
    std::uint64_t indexAt = 0;
    std::uint32_t indexBytes = 0;
    std::uint32_t frames = 0;
};

std::uint64_t StdIndexBytes(std::size_t frames) { return 8 + kIndexHeadBytes + kStdEntryBytes * std::uint64_t{frames}; }
std::uint64_t Idx1Bytes(std::size_t frames) { return 8 + kIdx1EntryBytes * std::uint64_t{frames}; }

}  // namespace

struct AviWriter::State {
    AtomicStream out;
    bool failed = false;
    std::string failure;  // the first failure, for Finish() after a failed AddFrame()

    int width = 0;
    int height = 0;
    std::uint32_t rate = 1;
    int frames = 0;
    std::uint32_t largestFrame = 0;

    // The first part's sizes, known when it closes and written with the header at Finish().
    std::uint32_t firstRiffSize = 0;
    std::uint32_t firstMoviSize = 0;
    // The part being written: the place of its 'RIFF' code and of its 'movi' code, and its frames.
    std::uint64_t partAt = 0;
    std::uint64_t moviAt = 0;
    std::vector<FrameEntry> part;
    std::vector<PartEntry> parts;  // the parts closed so far

    bool FirstPart() const { return parts.empty(); }

    // The whole header, from 'RIFF' to the first 'movi' code, with the values known so far.
    std::string Header() const
    {
        Bytes b;
        const std::size_t riff = b.Open("RIFF");
        b.Code("AVI ");
        const std::size_t hdrl = b.Open("LIST", "hdrl");

        const std::size_t avih = b.Open("avih");
        b.U32(static_cast<std::uint32_t>(std::lround(1e6 / rate)));   // microseconds a frame
        b.U32(Clamp32(std::uint64_t{largestFrame} * rate));           // largest data rate
        b.U32(0);                                                     // padding granularity
        b.U32(kAvifHasIndex | kAvifIsInterleaved);
        b.U32(static_cast<std::uint32_t>(frames));
        b.U32(0);                                                     // initial frames
        b.U32(1);                                                     // streams
        b.U32(largestFrame);                                          // suggested buffer size
        b.U32(static_cast<std::uint32_t>(width));
        b.U32(static_cast<std::uint32_t>(height));
        b.Zeros(16);
        b.Close(avih);

        const std::size_t strl = b.Open("LIST", "strl");
        const std::size_t strh = b.Open("strh");
        b.Code("vids");
        b.Code("MJPG");
        b.U32(0);                                                     // flags
        b.U16(0);                                                     // priority
        b.U16(0);                                                     // language
        b.U32(0);                                                     // initial frames
        b.U32(1);                                                     // scale
        b.U32(rate);                                                  // rate: frames a second × scale
        b.U32(0);                                                     // start
        b.U32(static_cast<std::uint32_t>(frames));                    // length
        b.U32(largestFrame);                                          // suggested buffer size
        b.U32(0xFFFFFFFFu);                                           // quality: the default
        b.U32(0);                                                     // sample size: frames vary
        b.U16(0);                                                     // frame rectangle
        b.U16(0);
        b.U16(static_cast<std::uint16_t>(width));
        b.U16(static_cast<std::uint16_t>(height));
        b.Close(strh);

        const std::size_t strf = b.Open("strf");
        b.U32(kBitmapHeaderBytes);
        b.U32(static_cast<std::uint32_t>(width));
        b.U32(static_cast<std::uint32_t>(height));
        b.U16(1);                                                     // planes
        b.U16(24);                                                    // bits a pixel
        b.Code("MJPG");
        b.U32(static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(height) * 3);
        b.Zeros(16);                                                  // resolution, colours
        b.Close(strf);

        const std::size_t strn = b.Open("strn");
        b.Raw(Cp932Encode(kStreamName));
        b.U8(0);
        b.Close(strn);

        const std::size_t indx = b.Open("indx");
        b.U16(kSuperEntryBytes / 4);
        b.U8(0);
        b.U8(kIndexOfIndexes);
        b.U32(static_cast<std::uint32_t>(parts.size()));
        b.Code("00dc");
        b.Zeros(12);
        for (const PartEntry& p : parts) {
            b.U64(p.indexAt);
            b.U32(p.indexBytes);
            b.U32(p.frames);
        }
        b.Zeros(kSuperEntryBytes * (kSuperIndexEntries - parts.size()));
        b.Close(indx);
        b.Close(strl);

        const std::size_t odml = b.Open("LIST", "odml");
        const std::size_t dmlh = b.Open("dmlh");
        b.U32(static_cast<std::uint32_t>(frames));
        b.Zeros(kDmlhBytes - 4);
        b.Close(dmlh);
        b.Close(odml);
        b.Close(hdrl);

        std::string bytes = b.str();
        bytes.replace(riff, 4, Le32(firstRiffSize));
        Bytes movi;
        movi.Code("LIST");
        movi.U32(firstMoviSize);
        movi.Code("movi");
        return bytes + movi.str();
    }

    // The size the part would reach with one more chunk of `chunkBytes`, its indexes included.
    std::uint64_t PartBytesWith(std::uint64_t chunkBytes) const
    {
        const std::size_t n = part.size() + 1;
        return out.Size() - partAt + chunkBytes + StdIndexBytes(n) + (FirstPart() ? Idx1Bytes(n) : 0);
    }

    // Writes the part's standard index (and in the first part 'idx1'), sets its sizes and enters it
    // in the super index.
    bool ClosePart(WriteFileError* error)
    {
        const std::uint64_t indexAt = out.Size();
        Bytes ix;
        const std::size_t ixSize = ix.Open("ix00");
        ix.U16(kStdEntryBytes / 4);
        ix.U8(0);
        ix.U8(kIndexOfChunks);
        ix.U32(static_cast<std::uint32_t>(part.size()));
        ix.Code("00dc");
        ix.U64(moviAt);
        ix.U32(0);
        for (const FrameEntry& f : part) {
            ix.U32(f.offset);
            ix.U32(f.size);  // the top bit clear: a key frame
        }
        ix.Close(ixSize);
        if (!out.Write(ix.str(), error)) return false;
        const auto moviSize = static_cast<std::uint32_t>(out.Size() - moviAt);

        if (FirstPart()) {
            Bytes idx1;
            const std::size_t idx1Size = idx1.Open("idx1");
            for (const FrameEntry& f : part) {
                idx1.Code("00dc");
                idx1.U32(kAviifKeyFrame);
                idx1.U32(f.offset - 8);  // the chunk's own code, from the 'movi' code
                idx1.U32(f.size);
            }
            idx1.Close(idx1Size);
            if (!out.Write(idx1.str(), error)) return false;
        }
        const auto riffSize = static_cast<std::uint32_t>(out.Size() - partAt - 8);
        if (FirstPart()) {
            firstRiffSize = riffSize;
            firstMoviSize = moviSize;
        } else if (!out.WriteAt(partAt + 4, Le32(riffSize), error) || !out.WriteAt(moviAt - 4, Le32(moviSize), error)) {
            return false;
        }
        parts.push_back({indexAt, static_cast<std::uint32_t>(ix.size()), static_cast<std::uint32_t>(part.size())});
        part.clear();
        return true;
    }

    // Starts a further part: 'RIFF' 'AVIX' holding 'LIST' 'movi'.
    bool OpenPart(WriteFileError* error)
    {
        partAt = out.Size();
        Bytes b;
        b.Code("RIFF");
        b.U32(0);
        b.Code("AVIX");
        b.Code("LIST");
        b.U32(0);
        b.Code("movi");
        moviAt = partAt + b.size() - 4;
        return out.Write(b.str(), error);
    }
};

AviWriter::AviWriter(std::uint64_t riffLimit) : riffLimit_(riffLimit) {}

AviWriter::~AviWriter() { Abandon(); }

bool AviWriter::Open(const std::filesystem::path& target, const AviFormat& format, std::string* error)
{
    Abandon();
    state_.reset();
    auto fail = [error](std::string text) {
        if (error) *error = std::move(text);
        return false;
    };
    if (format.width <= 0 || format.height <= 0 || format.width > kMaxSide || format.height > kMaxSide)
        return fail("no video can be made of frames of " + std::to_string(format.width) + " x " +
                    std::to_string(format.height) + " pixels");
    try {
        auto state = std::make_unique<State>();
        state->width = format.width;
        state->height = format.height;
        state->rate = format.framesPerSecond >= 1 && format.framesPerSecond <= 30
                          ? static_cast<std::uint32_t>(format.framesPerSecond)
                          : 1;
        WriteFileError failure;
        if (!state->out.Open(target, WriteFileOptions{}, &failure)) return fail(failure.text);
        const std::string header = state->Header();
        if (!state->out.Write(header, &failure)) return fail(failure.text);
        state->partAt = 0;
        state->moviAt = header.size() - 4;
        state_ = std::move(state);
    } catch (const std::exception& e) {
        return fail(std::string("cannot write ") + target.string() + ": " + e.what());
    }
    return true;
}

bool AviWriter::AddFrame(std::string_view jpeg, std::string* error)
{
    auto fail = [this, error](std::string text) {
        if (state_ && !state_->failed) {
            state_->out.Abandon();
            state_->failed = true;
            state_->failure = text;
        }
        if (error) *error = std::move(text);
        return false;
    };
    if (!state_ || (!state_->failed && !state_->out.IsOpen())) return fail("no video is being written");
    State& s = *state_;
    if (s.failed) return fail(s.failure);
    if (jpeg.size() < 2 || static_cast<unsigned char>(jpeg[0]) != 0xFF || static_cast<unsigned char>(jpeg[1]) != 0xD8)
        return fail("frame " + std::to_string(s.frames + 1) + " is not a JPEG image");
    try {
        WriteFileError failure;
        const std::uint64_t chunkBytes = 8 + jpeg.size() + jpeg.size() % 2;
        const std::uint64_t limit = std::min(riffLimit_, kPartBytesMax);
        if (!s.part.empty() && s.parts.size() + 2 <= kSuperIndexEntries && s.PartBytesWith(chunkBytes) > limit) {
            if (!s.ClosePart(&failure) || !s.OpenPart(&failure)) return fail(failure.text);
        }
        if (s.PartBytesWith(chunkBytes) > kPartBytesMax)
            return fail("frame " + std::to_string(s.frames + 1) + " does not fit in the video file");

        Bytes head;
        head.Code("00dc");
        head.U32(static_cast<std::uint32_t>(jpeg.size()));
        const std::uint64_t dataAt = s.out.Size() + 8;
        if (!s.out.Write(head.str(), &failure) || !s.out.Write(jpeg, &failure) ||
            (jpeg.size() % 2 != 0 && !s.out.Write(std::string_view("\0", 1), &failure)))
            return fail(failure.text);
        s.part.push_back({static_cast<std::uint32_t>(dataAt - s.moviAt), static_cast<std::uint32_t>(jpeg.size())});
        s.largestFrame = std::max(s.largestFrame, static_cast<std::uint32_t>(jpeg.size()));
        ++s.frames;
    } catch (const std::exception& e) {
        return fail(std::string("cannot write the video: ") + e.what());
    }
    return true;
}

bool AviWriter::Finish(std::string* error)
{
    auto fail = [this, error](std::string text) {
        Abandon();
        if (error) *error = std::move(text);
        return false;
    };
    if (!state_ || (!state_->failed && !state_->out.IsOpen())) return fail("no video is being written");
    State& s = *state_;
    if (s.failed) return fail(s.failure);
    if (s.frames == 0) return fail("the video has no frame");
    try {
        WriteFileError failure;
        if (!s.ClosePart(&failure) || !s.out.WriteAt(0, s.Header(), &failure) || !s.out.Commit(&failure))
            return fail(failure.text);
    } catch (const std::exception& e) {
        return fail(std::string("cannot write the video: ") + e.what());
    }
    return true;
}

void AviWriter::Abandon()
{
    if (state_) state_->out.Abandon();
}

int AviWriter::FrameCount() const { return state_ ? state_->frames : 0; }

bool AviWriter::IsOpen() const { return state_ && !state_->failed && state_->out.IsOpen(); }

}  // namespace kelvo::anim
