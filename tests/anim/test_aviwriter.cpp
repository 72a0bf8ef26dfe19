// The simulation's video file, read back by a small RIFF reader: the headers, every frame chunk, the
// first part's 'idx1', and past a (lowered) part size the 'AVIX' parts with their standard indexes
// and the super index that lists them; failures leave neither a video nor a temporary file.
#include "anim/aviwriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "core/files/atomicfile.h"
#include "tests/anim/avicheck.h"

namespace kelvo::anim {
namespace {

namespace fs = std::filesystem;
using namespace avicheck;

// A stand-in for an encoded frame: the JPEG start and end markers around bytes that differ per frame.
std::string FakeJpeg(int i, std::size_t size)
{
    // The loop stops two bytes short of the size so that the end marker completes it: size 300
    // gives 2 + 296 + 2 bytes. A size below 4 still gives the four marker bytes.
    std::string s = "\xFF\xD8";
    // Two frames whose numbers differ by less than 256 differ from the first filler byte on: frame
    // 0 starts 0, 7, 14 and frame 1 starts 31, 38, 45. A frame stored in the wrong place therefore
    // shows in the comparison.
    for (std::size_t k = 0; s.size() + 2 < size; ++k) s.push_back(static_cast<char>((i * 31 + k * 7) & 0xFF));
    return s + "\xFF\xD9";
}

// Every test works in a folder of its own, named after the process and the test, so tests that run
// side by side in several processes do not see each other's files.
class AviWriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() /
               ("kelvo-avi-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process number can come round again, so what an earlier run left under the same name
        // goes first; the tests compare complete folder listings.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override
    {
        std::error_code ec;
        // Entries of a folder without write permission cannot be deleted, so the permissions come
        // back before the removal. Most tests have no "locked" folder; the error then lands in ec
        // instead of being thrown.
        fs::permissions(dir_ / "locked", fs::perms::owner_all, ec);
        fs::remove_all(dir_);
    }

    // The names in a folder, sorted and joined by blanks.
    static std::string Names(const fs::path& folder)
    {
        std::vector<std::string> all;
        std::error_code ec;
        // The error_code forms do not throw: a folder that is missing or cannot be read gives an
        // empty string, just as an empty folder does.
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
            all.push_back(it->path().filename().string());
        // The order of a directory listing is unspecified. Sorted by bytes, a leading dot comes
        // before capitals and capitals before small letters, which the expected strings rely on.
        std::sort(all.begin(), all.end());
        std::string joined;
        for (const std::string& n : all) joined += (joined.empty() ? "" : " ") + n;
        return joined;
    }

    fs::path dir_;
};

// Each case writes its frames to the same path, parses the result and checks the headers and
// indexes against the frames it gave. From the second case on, the writer also replaces the
// previous case's video.
TEST_F(AviWriterTest, WritesReadableVideos)
{
    constexpr int kWidth = 64;
    constexpr int kHeight = 48;
    const struct Case {
        const char* what;
        int rate;
        int frames;
        // The limit is lowered to get several parts out of a few kilobytes. With 512, the frames
        // of 300, 353 and 406 bytes cannot share a part in pairs, so three frames make three
        // parts.
        std::uint64_t limit;
        std::uint32_t microseconds;  // a frame's time written in 'avih'
        // The rates 0 and 31 are both expected to be written as 1 a second, with 1000000
        // microseconds a frame. At 30 a second the time is 1000000 / 30 with the fraction dropped,
        // 33333.
        std::uint32_t writtenRate;
        std::size_t parts;           // 0: more than two, sizes within the limit
    } cases[] = {
        {"1 a second", 1, 3, AviWriter::kRiffLimit, 1000000, 1, 1},
        {"10 a second", 10, 4, AviWriter::kRiffLimit, 100000, 10, 1},
        {"30 a second", 30, 5, AviWriter::kRiffLimit, 33333, 30, 1},
        {"rate 0", 0, 2, AviWriter::kRiffLimit, 1000000, 1, 1},
        {"rate 31", 31, 2, AviWriter::kRiffLimit, 1000000, 1, 1},
        {"a single frame", 10, 1, AviWriter::kRiffLimit, 100000, 10, 1},
        {"parts of 8 KB", 10, 60, 8 * 1024, 100000, 10, 0},
        {"a part for each frame", 10, 3, 512, 100000, 10, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> given;
        // The sizes run 300, 353, 406, 459 and stay within 300 to 700. An odd chunk is padded to
        // an even length in RIFF while its size field keeps the odd number, so both kinds must be
        // read back.
        for (int i = 0; i < c.frames; ++i) given.push_back(FakeJpeg(i, 300 + (i * 53) % 401));  // odd and even sizes
        const fs::path target = dir_ / "Movie.avi";
        AviWriter writer(c.limit);
        std::string error;
        ASSERT_TRUE(writer.Open(target, {kWidth, kHeight, c.rate}, &error)) << error;
        for (const std::string& f : given) ASSERT_TRUE(writer.AddFrame(f, &error)) << error;
        EXPECT_EQ(writer.FrameCount(), c.frames);
        ASSERT_TRUE(writer.Finish(&error)) << error;
        EXPECT_EQ(Names(dir_), "Movie.avi");

        const std::string file = ReadWholeFile(target).value_or("");
        const ParsedAvi avi = Parse(file);
        ASSERT_TRUE(avi.ok);
        const std::size_t parts = avi.riffTypes.size();
        if (c.parts == 0) {
            EXPECT_GT(parts, 2u);
            for (std::uint64_t bytes : avi.riffBytes) EXPECT_LE(bytes, c.limit);
        } else {
            EXPECT_EQ(parts, c.parts);
        }
        // The checks that stop the test guard the element accesses after them: a part must exist
        // before its type is read, and each part needs its 'movi' and 'ix00' before they are
        // looked up by part number.
        ASSERT_GE(parts, 1u);
        EXPECT_EQ(avi.riffTypes[0], "AVI ");
        for (std::size_t p = 1; p < parts; ++p) EXPECT_EQ(avi.riffTypes[p], "AVIX");
        ASSERT_EQ(avi.moviAt.size(), parts);
        ASSERT_EQ(avi.ixAt.size(), parts);

        // The frames, as given, in order.
        ASSERT_EQ(avi.frames.size(), given.size());
        std::uint32_t largest = 0;
        // Counts the frames that landed in each part. The first count gives the length of 'idx1';
        // all of them are compared with the super index and the part indexes further down.
        std::vector<std::uint32_t> partFrames(parts, 0);
        for (std::size_t i = 0; i < given.size(); ++i) {
            // Compared inside EXPECT_TRUE so that a failure prints the frame number and not
            // hundreds of raw bytes.
            EXPECT_TRUE(avi.frames[i].data == given[i]) << "frame " << i;
            largest = std::max(largest, static_cast<std::uint32_t>(given[i].size()));
            ++partFrames[avi.frames[i].part];
        }

        const std::string& avih = avi.hdr.at("avih");
        ASSERT_EQ(avih.size(), 56u);
        EXPECT_EQ(U32(avih, 0), c.microseconds);
        EXPECT_EQ(U32(avih, 12), 0x110u);  // has an index, interleaved
        // The count covers the frames of all parts, not just the first: 60 in the 8 KB case. The
        // stream header and 'dmlh' are held to the same number.
        EXPECT_EQ(U32(avih, 16), static_cast<std::uint32_t>(c.frames));
        EXPECT_EQ(U32(avih, 24), 1u);
        // The suggested buffer size must hold the largest frame, so it can only be known once the
        // last frame has been added. The stream header repeats it.
        EXPECT_EQ(U32(avih, 28), largest);
        EXPECT_EQ(U32(avih, 32), static_cast<std::uint32_t>(kWidth));
        EXPECT_EQ(U32(avih, 36), static_cast<std::uint32_t>(kHeight));

        const std::string& strh = avi.hdr.at("strh");
        ASSERT_EQ(strh.size(), 56u);
        EXPECT_EQ(strh.substr(0, 8), "vidsMJPG");
        // Scale 1 and the rate together give the frames a second, and must agree with the frame
        // time in 'avih': 10 / 1 goes with 100000 microseconds.
        EXPECT_EQ(U32(strh, 20), 1u);
        EXPECT_EQ(U32(strh, 24), c.writtenRate);
        EXPECT_EQ(U32(strh, 32), static_cast<std::uint32_t>(c.frames));
        EXPECT_EQ(U32(strh, 36), largest);
        EXPECT_EQ(U16(strh, 52), kWidth);
        EXPECT_EQ(U16(strh, 54), kHeight);

        const std::string& strf = avi.hdr.at("strf");
        ASSERT_EQ(strf.size(), 40u);
        EXPECT_EQ(U32(strf, 0), 40u);
        EXPECT_EQ(U32(strf, 4), static_cast<std::uint32_t>(kWidth));
        EXPECT_EQ(U32(strf, 8), static_cast<std::uint32_t>(kHeight));
        EXPECT_EQ(U16(strf, 12), 1);
        EXPECT_EQ(U16(strf, 14), 24);
        EXPECT_EQ(strf.substr(16, 4), "MJPG");
        // The uncompressed size at 24 bits a pixel: 64 * 48 * 3 = 9216.
        EXPECT_EQ(U32(strf, 20), static_cast<std::uint32_t>(kWidth * kHeight * 3));

        // The bytes are spelled out so that the encoding of this source does not matter. The
        // closing zero belongs to the chunk, which makes seven bytes.
        EXPECT_EQ(avi.hdr.at("strn"), std::string("\x83\x72\x83\x66\x83\x49", 6) + '\0');  // "ビデオ" in CP932
        EXPECT_EQ(U32(avi.hdr.at("dmlh"), 0), static_cast<std::uint32_t>(c.frames));

        // 'idx1': the first part's frames, from the 'movi' code, key frames.
        ASSERT_EQ(avi.idx1.size(), 16u * partFrames[0]);
        for (std::size_t i = 0; i < partFrames[0]; ++i) {
            const std::size_t e = 16 * i;
            EXPECT_EQ(avi.idx1.substr(e, 4), "00dc");
            EXPECT_EQ(U32(avi.idx1, e + 4), 0x10u);
            // The offset counts from the 'movi' code to the chunk's header, not to its data; the
            // part indexes below point 8 bytes further.
            EXPECT_EQ(avi.moviAt[0] + U32(avi.idx1, e + 8), avi.frames[i].at) << "frame " << i;
            EXPECT_EQ(U32(avi.idx1, e + 12), given[i].size());
        }

        // Each part's 'ix00' points at the data of its own frames; the super index lists every 'ix00'.
        const std::string& indx = avi.hdr.at("indx");
        EXPECT_EQ(U16(indx, 0), 4);
        EXPECT_EQ(indx[3], 0);  // an index of indexes
        EXPECT_EQ(U32(indx, 4), parts);
        EXPECT_EQ(indx.substr(8, 4), "00dc");
        // Runs on across the parts and is not reset, because the parsed frames and the given ones
        // are numbered through the whole file.
        std::size_t frame = 0;
        for (std::size_t p = 0; p < parts; ++p) {
            const std::uint64_t ix = avi.ixAt[p];
            // The entries follow a 24-byte header, 16 bytes each: part 0 at 24, part 1 at 40, part
            // 2 at 56. Each holds an 8-byte file position, a size and a frame count.
            const std::size_t e = 24 + 16 * p;
            EXPECT_EQ(Le(indx, e, 8), ix) << "part " << p;
            // The size in the super index includes the 8-byte chunk header, which the size field
            // of 'ix00' itself leaves out.
            EXPECT_EQ(U32(indx, e + 8), 8 + U32(file, ix + 4)) << "part " << p;
            EXPECT_EQ(U32(indx, e + 12), partFrames[p]) << "part " << p;

            EXPECT_EQ(U16(file, ix + 8), 2);
            EXPECT_EQ(file[ix + 11], 1);  // an index of chunks
            ASSERT_EQ(U32(file, ix + 12), partFrames[p]) << "part " << p;
            EXPECT_EQ(file.substr(ix + 16, 4), "00dc");
            // Entries hold 32-bit offsets from this 64-bit base, so only the sum is a position in
            // the file.
            const std::uint64_t base = Le(file, ix + 20, 8);
            for (std::uint32_t k = 0; k < partFrames[p]; ++k, ++frame) {
                EXPECT_EQ(base + U32(file, ix + 32 + 8 * k), avi.frames[frame].at + 8) << "frame " << frame;
                // The top bit of this size would mark a frame that is not a key frame, so equality
                // with the plain size also shows that the bit is clear.
                EXPECT_EQ(U32(file, ix + 36 + 8 * k), given[frame].size()) << "frame " << frame;  // key frame
            }
        }
    }
}

// A video is written beside its target and replaces the old one only when it is whole.
TEST_F(AviWriterTest, ReplacesTheOldVideoWhenFinished)
{
    const fs::path target = dir_ / "Movie.avi";
    ASSERT_TRUE(WriteFileAtomically(target, "old video"));
    AviWriter writer;
    std::string error;
    ASSERT_TRUE(writer.Open(target, {32, 16, 10}, &error)) << error;
    ASSERT_TRUE(writer.AddFrame(FakeJpeg(0, 100), &error)) << error;
    EXPECT_TRUE(writer.IsOpen());
    // Until Finish, a reader of the target still gets the complete old video.
    EXPECT_EQ(ReadWholeFile(target), "old video");
    const std::string during = Names(dir_);
    // The temporary name starts with a dot and so sorts before "Movie.avi"; the joined listing
    // therefore begins with the one and ends with the other.
    EXPECT_TRUE(during.starts_with(".kelvo-" + std::to_string(::getpid()) + "-") && during.ends_with(".tmp Movie.avi"))
        << during;
    ASSERT_TRUE(writer.Finish(&error)) << error;
    EXPECT_FALSE(writer.IsOpen());
    EXPECT_EQ(Names(dir_), "Movie.avi");
    const ParsedAvi avi = Parse(ReadWholeFile(target).value_or(""));
    EXPECT_TRUE(avi.ok);
    ASSERT_EQ(avi.frames.size(), 1u);
    EXPECT_EQ(avi.frames[0].data, FakeJpeg(0, 100));
}

// A video that cannot be made leaves no file behind, and an old video stays as it was.
TEST_F(AviWriterTest, FailuresLeaveNoFile)
{
    fs::create_directories(dir_ / "locked");
    // Reading and entering stay allowed, so the folder can still be listed below to show that
    // nothing was put in it.
    fs::permissions(dir_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    const bool folderLocks = ::access((dir_ / "locked").c_str(), W_OK) != 0;  // not for the superuser
    ASSERT_TRUE(WriteFileAtomically(dir_ / "plain", "a file"));
    ASSERT_TRUE(WriteFileAtomically(dir_ / "readonly.avi", "old video"));
    // The folder stays writable, and a rename over a read-only file needs no more than that. The
    // refusal expected from Open thus has to come from the file's own permission.
    ASSERT_EQ(::chmod((dir_ / "readonly.avi").c_str(), 0444), 0);
    ASSERT_TRUE(WriteFileAtomically(dir_ / "Movie.avi", "old video"));

    const std::string notJpeg = "BM not a JPEG";
    const AviFormat format{32, 16, 10};
    const struct Case {
        const char* what;
        fs::path target;
        AviFormat format;
        std::vector<std::string> frames;
        // False where Open itself must refuse. Where it is true, the failure comes later, from a
        // frame or from Finish on a video without frames.
        bool opens;
        int accepted;  // frames taken before the failure
    } cases[] = {
        {"a missing folder", dir_ / "Anime" / "Movie.avi", format, {FakeJpeg(0, 50)}, false, 0},
        {"a file for a folder", dir_ / "plain" / "Movie.avi", format, {FakeJpeg(0, 50)}, false, 0},
        {"a read-only video", dir_ / "readonly.avi", format, {FakeJpeg(0, 50)}, false, 0},
        {"a read-only folder", dir_ / "locked" / "Movie.avi", format, {FakeJpeg(0, 50)}, false, 0},
        {"no frame size", dir_ / "Movie.avi", {0, 16, 10}, {FakeJpeg(0, 50)}, false, 0},
        {"a frame that is no JPEG", dir_ / "Movie.avi", format, {FakeJpeg(0, 50), notJpeg, FakeJpeg(2, 50)}, true, 1},
        {"an empty frame", dir_ / "Movie.avi", format, {FakeJpeg(0, 50), ""}, true, 1},
        {"no frame", dir_ / "Movie.avi", format, {}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.target.parent_path() == dir_ / "locked" && !folderLocks) continue;  // the superuser writes anyway
        AviWriter writer;
        std::string error;
        ASSERT_EQ(writer.Open(c.target, c.format, &error), c.opens) << error;
        if (!c.opens) {
            EXPECT_FALSE(error.empty());
        }
        int accepted = 0;
        // Frames are offered even after a failed Open and after a refused frame. Of the good, bad
        // and good frames in the "no JPEG" case just one is taken, so one refused frame ends the
        // video.
        for (const std::string& f : c.frames) accepted += writer.AddFrame(f, &error) ? 1 : 0;
        EXPECT_EQ(accepted, c.accepted);
        // Cleared so that the check below proves Finish reports a reason itself, even when an
        // earlier call already gave one.
        error.clear();
        EXPECT_FALSE(writer.Finish(&error));
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(writer.IsOpen());
        // The cases share the folder, so this listing also catches what an earlier case left
        // behind.
        EXPECT_EQ(Names(dir_), "Movie.avi locked plain readonly.avi");
        EXPECT_EQ(Names(dir_ / "locked"), "");
        EXPECT_EQ(ReadWholeFile(dir_ / "Movie.avi"), "old video");
        EXPECT_EQ(ReadWholeFile(dir_ / "readonly.avi"), "old video");
    }
}

// An unfinished video (abandoned, or its writer gone) leaves nothing.
TEST_F(AviWriterTest, UnfinishedVideoLeavesNothing)
{
    const fs::path target = dir_ / "Movie.avi";
    {
        // The writer is destroyed at the end of this block with neither Finish nor Abandon called,
        // so its destructor has to remove the temporary file.
        AviWriter writer;
        ASSERT_TRUE(writer.Open(target, {32, 16, 10}));
        ASSERT_TRUE(writer.AddFrame(FakeJpeg(0, 80)));
    }
    EXPECT_EQ(Names(dir_), "");
    AviWriter writer;
    ASSERT_TRUE(writer.Open(target, {32, 16, 10}));
    ASSERT_TRUE(writer.AddFrame(FakeJpeg(0, 80)));
    writer.Abandon();
    EXPECT_FALSE(writer.IsOpen());
    // After Abandon the writer takes no frame and finishes nothing; both calls report failure and
    // no file appears.
    EXPECT_FALSE(writer.AddFrame(FakeJpeg(1, 80)));
    EXPECT_FALSE(writer.Finish());
    EXPECT_EQ(Names(dir_), "");
}

}  // namespace
}  // namespace kelvo::anim
