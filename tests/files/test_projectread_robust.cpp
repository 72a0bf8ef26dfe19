// A damaged or hostile project file never crashes the reader and never leaves a half-read model:
// every truncation of a valid file and two hundred byte-flipped variants either read or are
// refused with the current model untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "core/files/atomicfile.h"
#include "core/files/projectread.h"
#include "core/files/projectwrite.h"
#include "core/seams/prompt.h"
#include "tests/files/model_fixture.h"

namespace kelvo {
namespace {

using fixture::TempFolder;

class ProjectReadRobust : public ::testing::Test {
protected:
    void SetUp() override
    {
        Model source;
        fixture::PrepareForOpening(source, folder_);
        fixture::FillNetwork(source, folder_.root());
        std::string path = folder_ / "net.kel";
        ScriptedPrompt prompt;
        ASSERT_TRUE(ProjectWrite(source, path, prompt).ok);
        auto bytes = ReadWholeFile(path);
        ASSERT_TRUE(bytes.has_value());
        valid_ = *bytes;
        fixture::PrepareForOpening(current_, folder_);
        fixture::FillNetwork(current_, folder_.root());
    }

    // Reads `bytes` as a project over a copy of the current model: either the read succeeds, or
    // it is refused and the model is exactly as it was.
    void ReadMustSucceedOrLeaveModelAlone(const std::string& bytes, const std::string& what)
    {
        const std::string path = folder_ / "damaged.kel";
        fixture::WriteBytes(path, bytes);
        Model m = current_;
        std::string p = path;
        ScriptedPrompt prompt;  // every question is answered No
        ReadOutcome outcome = ReadOutcome::Unreadable;
        ASSERT_NO_THROW(outcome = ProjectRead(m, p, 2, prompt)) << what;
        if (outcome == ReadOutcome::Read) return;
        EXPECT_TRUE(fixture::DifferingTables(current_, m).empty()) << what;
        EXPECT_EQ(m.MaxPondsPerStage, current_.MaxPondsPerStage) << what;
        EXPECT_EQ(m.StageCount, current_.StageCount) << what;
    }

    TempFolder folder_;
    std::string valid_;
    Model current_;
};

TEST_F(ProjectReadRobust, EveryTruncationReadsOrIsRefused)
{
    // Every cut inside the first lines and the last bytes, and about 400 cuts spread between.
    const std::size_t n = valid_.size();
    const std::size_t stride = std::max<std::size_t>(1, n / 400);
    for (std::size_t cut = 0; cut < n; cut += cut < 200 || cut + 50 > n ? 1 : stride)
        ReadMustSucceedOrLeaveModelAlone(valid_.substr(0, cut), "cut at " + std::to_string(cut));
}

TEST_F(ProjectReadRobust, ByteFlippedVariantsReadOrAreRefused)
{
    std::mt19937 rng(20261216);
    std::uniform_int_distribution<std::size_t> pos(0, valid_.size() - 1);
    const char replacements[] = {'9', '-', ',', '"', '\r', '\n', '.', 'E', '\0', '\xff', '\x82'};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof replacements - 1);
    for (int i = 0; i < 200; ++i) {
        std::string bytes = valid_;
        std::size_t at = pos(rng);
        bytes[at] = replacements[pick(rng)];
        ReadMustSucceedOrLeaveModelAlone(bytes, "byte " + std::to_string(at) + " of variant " +
                                                    std::to_string(i));
    }
}

}  // namespace
}  // namespace kelvo
