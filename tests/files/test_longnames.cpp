// Names longer than any screen accepts, as a careless or hostile hand leaves them in a file: the
// read cuts each to what its box takes (a facility's name to the sheet's 20 bytes, a name whose box
// sets no limit to kNameBytesKept), on a whole character, and keeps every other value of the file.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/files/atomicfile.h"
#include "core/files/infiltools.h"
#include "core/files/lateralblockclear.h"
#include "core/files/projectread.h"
#include "core/files/projectwrite.h"
#include "core/model/namebytes.h"
#include "core/seams/prompt.h"
#include "core/vb/cp932.h"
#include "core/vb/cp932left.h"
#include "tests/files/lateralblock_fixture.h"
#include "tests/files/model_fixture.h"

namespace kelvo {
namespace {

using fixture::TempFolder;

std::string Repeat(const std::string& piece, int times)
{
    std::string out;
    out.reserve(piece.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

TEST(LeftBytes, KeepsWholeCharactersWithinTheBytes)
{
    const struct {
        std::string text;
        int bytes;
        std::string kept;
    } cases[] = {
        {"abc", 2, "ab"},
        {"abc", 3, "abc"},
        {"a池", 2, "a"},        // the full-width character straddling the limit is left out whole
        {"池池", 3, "池"},
        {"ｱｲｳ", 2, "ｱｲ"},       // half-width katakana: one byte each, three in UTF-8
        {"①②", 4, "①②"},
        {"abc", 0, ""},
        {"", 5, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LeftBytes(c.text, c.bytes), c.kept) << c.text << " " << c.bytes;
        EXPECT_LE(AnsiLenB(LeftBytes(c.text, c.bytes)), std::max(c.bytes, 0));
    }
}

// A project whose orifice row holds a facility name of 20,000 characters and whose pond name and a
// basin row's land use are as long: the read keeps the sheet's 20 bytes of the facility's name,
// kNameBytesKept of the others, and every other table as written.
TEST(LongNamesAtTheRead, ProjectFileNamesAreCutToTheirBoxes)
{
    TempFolder folder;
    Model source;
    fixture::PrepareForOpening(source, folder);
    fixture::FillNetwork(source, folder.root());
    Model written = source;
    source.OutletName(1, 1, 1, 1) = "a" + Repeat("池", 20000);
    source.TankOutletName(1, 2, 1, 1) = Repeat("x", 20000);
    source.PondName(1, 1) = Repeat("調", 20000);
    source.BasinAreaName(1, 1, 1) = Repeat("宅地", 10000);
    std::string path = folder / "long.kel";
    ScriptedPrompt prompt;
    ASSERT_TRUE(ProjectWrite(source, path, prompt).ok);

    Model m;
    fixture::PrepareForOpening(m, folder);
    std::string p = path;
    ASSERT_EQ(ProjectRead(m, p, 2, prompt), ReadOutcome::Read);
    EXPECT_EQ(m.OutletName(1, 1, 1, 1), "a" + Repeat("池", 9));  // 19 bytes: a tenth 池 would make 21
    EXPECT_EQ(m.TankOutletName(1, 2, 1, 1), Repeat("x", kFacilityNameBytes));
    EXPECT_EQ(m.PondName(1, 1), Repeat("調", kNameBytesKept / 2));
    EXPECT_EQ(AnsiLenB(m.BasinAreaName(1, 1, 1)), kNameBytesKept - 1);  // 127 full-width 宅地 pieces fit
    // names within their boxes stay as they were
    EXPECT_EQ(m.OutletName(1, 1, 2, 1), written.OutletName(1, 1, 2, 1));
    EXPECT_EQ(m.PondName(1, 2), written.PondName(1, 2));
    EXPECT_EQ(m.OutletC1(1, 1, 1, 1), written.OutletC1(1, 1, 1, 1));
}

// A lateral-overflow pond whose channel section holds a name of 25,000 characters and whose flood
// a name as long: both are cut to kNameBytesKept, the sections' values kept.
TEST(LongNamesAtTheRead, LateralPondSectionNamesAreCut)
{
    Model m = fixture::LateralModel();
    fixture::FillPond(m);
    const Model written = m;
    m.ChannelSectionName(1, 1, 1, 1) = Repeat("断", 25000);
    m.StageFloodName(1) = Repeat("F", 25000);
    const std::string bytes = fixture::BlockBytes(m);
    LateralDataClear(m, 3);
    fixture::ReadBlockBytes(m, bytes);
    EXPECT_EQ(m.ChannelSectionName(1, 1, 1, 1), Repeat("断", kNameBytesKept / 2));
    EXPECT_EQ(m.CalcSectionName(1, 1, 1, 1), m.ChannelSectionName(1, 1, 1, 1));
    EXPECT_EQ(m.StageFloodName(1), Repeat("F", kNameBytesKept));
    EXPECT_EQ(m.ChannelSectionName(1, 1, 1, 2), written.ChannelSectionName(1, 1, 1, 2));
    EXPECT_EQ(m.ChannelSectionDistance(1, 1, 1, 1), written.ChannelSectionDistance(1, 1, 1, 1));
}

// The infiltration-sizing file with a land use of 1,000,000 characters in row 2: the name is cut to
// kNameBytesKept and every row after it reads whole.
TEST(LongNamesAtTheRead, SizingFileLandUseIsCut)
{
    TempFolder folder;
    auto a = std::make_unique<Model>();
    a->KanbnTarget = 12.5;
    a->KanbnRowCount = 4;
    for (int i = 1; i <= 4; ++i) {
        a->KanbnLandUse(i) = "宅地" + std::to_string(i);
        a->KanbnPavementArea(i) = 100.0 * i;
    }
    a->KanbnLandUse(2) = Repeat("y", 1000000);
    const std::string path = folder / "long.ukn";
    ASSERT_TRUE(UsuiKanbnWrite(*a, path));
    auto b = std::make_unique<Model>();
    ScriptedPrompt prompt;
    ASSERT_TRUE(UsuiKanbnRead(*b, path, prompt));
    EXPECT_EQ(b->KanbnLandUse(2), Repeat("y", kNameBytesKept));
    EXPECT_EQ(b->KanbnRowCount, 4);
    for (int i : {1, 3, 4}) EXPECT_EQ(b->KanbnLandUse(i), "宅地" + std::to_string(i));
    EXPECT_EQ(b->KanbnPavementArea(4), 400.0);
}

}  // namespace
}  // namespace kelvo
