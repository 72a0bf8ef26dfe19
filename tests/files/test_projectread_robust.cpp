// A damaged or hostile project file never crashes the reader and never leaves a half-read model:
// every truncation of a valid file and two hundred byte-flipped variants either read or are
// refused with the current model untouched; a stored step count beyond the calculation's limit
// reads and is kept at the limit; the read model is moved in.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>

#include "core/files/atomicfile.h"
#include "core/files/projectread.h"
#include "core/files/projectwrite.h"
#include "core/model/modelalloc.h"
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

// The stored step count is derived (the writer stores 5 x cut-off code x rain hours x 60 / DeltaT + 1,
// up to about 2.2 million): any count reads, the model keeps at most the calculation's limit, and
// no series is sized beyond it.
TEST_F(ProjectReadRobust, AStepCountBeyondTheLimitReadsAndIsKeptAtTheLimit)
{
    for (const char* stored : {"2500000", "2147483647"}) {
        std::string bytes = valid_;
        const std::size_t tag = bytes.find("\"KE-GEN-I\"");
        ASSERT_NE(tag, std::string::npos);
        const std::size_t from = bytes.find('\n', tag) + 1;
        bytes.replace(from, bytes.find(',', from) - from, stored);
        const std::string path = folder_ / "long.kel";
        fixture::WriteBytes(path, bytes);
        Model m = current_;
        std::string p = path;
        ScriptedPrompt prompt;
        ASSERT_EQ(ProjectRead(m, p, 2, prompt), ReadOutcome::Read) << stored;
        EXPECT_EQ(m.PondStepCount(1, 1), kMaxPondSteps) << stored;
        for (const auto* t : {&m.HydroFlows, &m.UpstreamLagged, &m.RainSeries, &m.RiverRainSeries})
            EXPECT_LE(t->ubound(3), kMaxPondSteps + 2) << stored;
    }
}

// Reading moves the read model in: a moved model holds the very storage of the one it came from,
// and its registry finds its own tables, not those of the model it came from.
TEST(ModelMove, HandsOverTheStorageAndFindsItsOwnTables)
{
    auto fresh = std::make_unique<Model>();
    fresh->StageCount = 2;
    fresh->MaxPondsPerStage = 3;
    ModelAlloc(*fresh);
    fresh->RainSeries.growLast(1000);
    const double* storage = &fresh->RainSeries(1, 1, 1);
    Model m;
    m = std::move(*fresh);
    EXPECT_EQ(&m.RainSeries(1, 1, 1), storage);
    EXPECT_EQ(m.find("RainSeries"), static_cast<TableBase*>(&m.RainSeries));
    EXPECT_EQ(m.tables().size(), fresh->tables().size());
}

}  // namespace
}  // namespace kelvo
