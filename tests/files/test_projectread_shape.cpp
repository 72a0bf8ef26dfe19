// The network's shape after a project read: a file whose network is wider than the tables it sized
// is refused with the read-error message and the model stays as it was; a one-pond file read as
// the project sets one stage of one pond, whatever network the model held, and the calculation of
// what was read either runs or refuses with a message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calc/network.h"
#include "core/files/projectread.h"
#include "core/files/readprep.h"
#include "core/model/modelalloc.h"
#include "core/model/networkshape.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"
#include "core/vb/cp932.h"
#include "core/vb/record.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"

namespace kelvo {
namespace {

using fixture::TempFolder;
using Kind = ScriptedPrompt::Kind;

// The head of a whole project of two stages sized for two ponds each, at a 1-minute pitch, whose
// first stage has no pond and whose second stage's one pond is a record of version 1 (the oldest
// layout, read from the file's start): 2,"全データ",2,1,1,"",1,1,
std::string TwoStageHead()
{
    return "2,\"" + Cp932Encode("全データ") + "\",2,1,1,\"\",1,1,";
}

// That head, then empty fields with `upstream` where the oldest record keeps the count of the
// upstream ponds it lists (its 39th field from here on), 76 bytes in all.
std::string LegacyListFile(const std::string& upstream)
{
    constexpr int kFieldsBefore = 38, kFieldsAfter = 11;
    return TwoStageHead() + std::string(kFieldsBefore, ',') + upstream + std::string(kFieldsAfter, ',');
}

// A whole project of two stages sized for two ponds, the second stage's pond a record of version
// 2.5 that lists `upstream` upstream files.
std::string LegacyListOfVersion25(int upstream)
{
    RecordWriter w;
    w.num(2.0f).str("全データ").num(int16_t{2}).num(int16_t{1}).num(10.0f).endLine();
    w.num(int16_t{0}).endLine().num(int16_t{1}).endLine();
    fixture::OldRecordLayout s;
    s.version = 2.5f;
    for (int j = 1; j <= upstream; ++j) {
        s.legacyFiles.push_back("up" + std::to_string(j) + ".dat");
        s.legacyTimes.push_back(10.0f);
    }
    return w.bytes() + fixture::OldPondRecord(s);
}

// Reads `bytes` as the project file `name` into `m`.
ReadOutcome ReadAs(Model& m, const TempFolder& folder, const std::string& name, const std::string& bytes,
                   ScriptedPrompt& prompt)
{
    const std::string path = folder / name;
    fixture::WriteBytes(path, bytes);
    std::string p = path;
    return ProjectRead(m, p, kReadModeFull, prompt);
}

// A network of design ponds, two on stage 1 and one on stage 2, ready to be calculated.
void BuiltNetwork(Model& m, const TempFolder& folder)
{
    fixture::PrepareForOpening(m, folder);
    fixture::SetNetworkSettings(m, 1.0f, 1);
    fixture::SizeNetwork(m, {2, 1}, folder.root(), 10.0f);
    for (auto [st, p] : {std::pair{1, 1}, {1, 2}, {2, 1}}) fixture::FillDesignPond(m, st, p, {});
    m.DataFolder = folder / "data";
    ASSERT_TRUE(NetworkShapeFits(m));
}

TEST(ProjectReadShape, ANetworkWiderThanItsTablesIsRefusedAndNothingChanges)
{
    struct Case {
        const char* what;
        std::string bytes;
        bool read;
    };
    const Case cases[] = {
        {"oldest record listing 4 upstream ponds in tables for 2", LegacyListFile("4"), false},
        {"oldest record listing 2 upstream ponds in tables for 2", LegacyListFile("2"), true},
        {"record of 2.5 listing 3 upstream ponds in tables for 2", LegacyListOfVersion25(3), false},
        {"record of 2.5 listing 2 upstream ponds in tables for 2", LegacyListOfVersion25(2), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        Model m;
        fixture::PrepareForOpening(m, folder);
        const Model before = m;
        ScriptedPrompt prompt;
        ReadOutcome outcome = ReadOutcome::Unreadable;
        ASSERT_NO_THROW(outcome = ReadAs(m, folder, "net.kel", c.bytes, prompt));
        if (c.read) {
            ASSERT_EQ(outcome, ReadOutcome::Read);
            EXPECT_EQ(m.StageCount, 2.0f);
            EXPECT_TRUE(NetworkShapeFits(m));
            continue;
        }
        EXPECT_EQ(outcome, ReadOutcome::OtherKind);
        EXPECT_EQ(prompt.texts(Kind::Message),
                  std::vector<std::string>{"'" + folder / "net.kel" + "'は､\r\n厳密解法による洪水調節計算データではありません"});
        EXPECT_EQ(prompt.texts(Kind::Beep).size(), 1u);
        EXPECT_TRUE(fixture::DifferingTables(before, m).empty());
        EXPECT_EQ(m.StageCount, before.StageCount);
        EXPECT_EQ(m.MaxPondsPerStage, before.MaxPondsPerStage);
        for (int st = 1; st <= kMaxStages; ++st) EXPECT_EQ(m.PondsPerStage(st), before.PondsPerStage(st)) << st;
    }
}

TEST(ProjectReadShape, AOnePondFileReadOverANetworkSetsOneStageOfOnePond)
{
    fixture::OldRecordLayout bare;
    bare.version = 2.0f;
    bare.steps = 2;  // the first field, read as a version below 2.1: the record has no header
    const std::string lineOf62Fields = "1" + std::string(61, ',') + "\r\n";
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"one line of 62 fields", lineOf62Fields},
        {"a bare pond record of 2.0", fixture::OldPondRecord(bare)},
        {"a single-pond file", fixture::SinglePondFile(1.0f, fixture::OldPondRecord(fixture::OldRecordLayout{}))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        Model m;
        BuiltNetwork(m, folder);
        ScriptedPrompt prompt;
        ASSERT_EQ(ReadAs(m, folder, "pond.dat", c.bytes, prompt), ReadOutcome::Read);
        EXPECT_EQ(m.StageCount, 1.0f);
        EXPECT_EQ(m.PondsPerStage(1), 1);
        EXPECT_EQ(m.PondSlot(1, 1), kReceivingSlot);
        EXPECT_EQ(m.SlotPond(1, kReceivingSlot), 1);
        for (int s = 1; s <= kMaxPondsPerStage; ++s) EXPECT_EQ(m.SlotUsed(1, s), s == kReceivingSlot ? 1 : 0) << s;
        EXPECT_TRUE(NetworkShapeFits(m));

        // The calculation runs or refuses with a message; it never throws.
        ScriptedPrompt calcPrompt;
        RecordingCalcView view;
        EXPECT_NO_THROW(MainCalc(m, view, kCalcAll, calcPrompt));
        if (m.ReadStatus != kReadStatusOk) {
            EXPECT_FALSE(calcPrompt.texts(Kind::Message).empty());
        }
    }
}

}  // namespace
}  // namespace kelvo
