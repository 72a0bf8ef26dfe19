// Data files of the infiltration-facility sizing and unit design infiltration tools.
#include "core/files/infiltools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/files/atomicfile.h"
#include "core/vb/cp932.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

// Gives each test below an empty folder of its own in the system's temporary directory. put and
// get work on CP932 bytes in that folder, so the tests can state file contents as UTF-8 literals,
// and path builds the full name the readers and writers take.
class InfilToolFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Process id plus test name keeps test programs running at the same time out of each
        // other's folders.
        dir_ = fs::temp_directory_path() /
               ("kelvo-infiltools-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed before TearDown may have left a folder under the same process id;
        // EmptyPathWritesNothingAndMissingFileReadsNothing needs the folder to start empty.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    // Writes `utf8` as the CP932 file `name`.
    void put(const std::string& name, const std::string& utf8) const
    {
        // A failed ASSERT returns from put only: the test is marked as failed, but its body goes
        // on after the call.
        ASSERT_TRUE(WriteFileAtomically(dir_ / name, Cp932Encode(utf8)));
    }
    // A file that cannot be read comes back as empty text, so a comparison with expected content
    // fails instead of the test stopping on an empty optional.
    std::string get(const std::string& name) const { return Cp932Decode(ReadWholeFile(dir_ / name).value_or("")); }

    fs::path dir_;
};

// Fills every row up to kUsuiKanbnRows, whatever count is stored in KanbnRowCount. The rows above
// the count thus hold known values too, and a test can see whether a read touched them.
void FillKanbn(Model& m, int rows)
{
    m.KanbnTarget = 12.5;
    m.KanbnRowCount = static_cast<int16_t>(rows);
    for (int i = 1; i <= kUsuiKanbnRows; ++i) {
        // The comma, the quotation marks and the Japanese text all have to survive the quoted
        // string field and the CP932 encoding.
        m.KanbnLandUse(i) = "宅地 " + std::to_string(i) + ",\"A\"";
        // The factors and offsets here are sums of powers of two, so the numbers have exact binary
        // values and SameKanbnRows can compare with != after a trip through text.
        m.KanbnUntreatedArea(i) = 1.25 * i;
        m.KanbnTreatedArea(i) = 2.5 * i;
        m.KanbnTrenchLength(i) = 100.0 + i;
        m.KanbnBasinCount(i) = 3.0 * i;
        m.KanbnPavementArea(i) = 500.5 + i;
        m.KanbnQoTrench(i) = 0.125 * i;
        m.KanbnQoBasin(i) = 0.375 * i;
        m.KanbnQoPavement(i) = 0.0625 * i;
    }
}

// The two texts differ so that a test can tell the Qo text, which a read keeps, from the Kf, alpha
// and beta texts, which it clears.
const std::string kResultText = "Kf=1.0";
const std::string kQoText = "Qo=2.0";

// Inputs distinct per cell and table; results set to be cleared.
void FillTani(Model& m, float base)
{
    for (int t = 1; t <= kTaniKinds; ++t)
        for (int p = 1; p <= kTaniPositions; ++p) {
            // t * 10 + p differs for each cell, and the fraction added below differs for each
            // float input table, so a value read into the wrong cell or table shows up. With base
            // 0, TaniL(6, 5) is 60 + 5 + 0.5 = 65.5. The fractions are multiples of 1/16 and exact
            // in a float.
            float v = base + static_cast<float>(t * 10 + p);
            m.TaniL(t, p) = v + 0.5f;
            m.TaniD(t, p) = v + 0.25f;
            m.TaniR1(t, p) = v + 0.125f;
            m.TaniKo(t, p) = v + 0.0625f;
            m.TaniCw(t, p) = v + 0.75f;
            m.TaniCm(t, p) = v + 0.875f;
            m.TaniPorosity(t, p) = v + 0.375f;
            m.TaniW(t, p) = v + 0.625f;
            m.TaniD2(t, p) = v + 0.1875f;
            m.TaniSelected(t, p) = static_cast<int16_t>(p);
            m.TaniH(t, p) = v + 0.3125f;
            // Results start at a nonzero value; otherwise a read that forgot to clear them would
            // go unnoticed.
            m.TaniQo(t, p) = 9;
            m.TaniKf(t, p) = 9;
            m.TaniBodyStorage(t, p) = 9;
            m.TaniVoidStorage(t, p) = 9;
            m.TaniUnitStorage(t, p) = 9;
            m.TaniKfText(t, p) = kResultText;
            m.TaniQoText(t, p) = kQoText;
            m.TaniAlphaText(t, p) = kResultText;
            m.TaniBetaText(t, p) = kResultText;
        }
}

// Compares target, row count and the first `rows` rows only. Pass kUsuiKanbnRows to prove that
// nothing changed, and the stored count after a round trip, since rows above it are not in the
// file.
bool SameKanbnRows(const Model& a, const Model& b, int rows)
{
    if (a.KanbnTarget != b.KanbnTarget || a.KanbnRowCount != b.KanbnRowCount) return false;
    for (int i = 1; i <= rows; ++i)
        if (a.KanbnLandUse(i) != b.KanbnLandUse(i) || a.KanbnUntreatedArea(i) != b.KanbnUntreatedArea(i) ||
            a.KanbnTreatedArea(i) != b.KanbnTreatedArea(i) || a.KanbnTrenchLength(i) != b.KanbnTrenchLength(i) ||
            a.KanbnBasinCount(i) != b.KanbnBasinCount(i) || a.KanbnPavementArea(i) != b.KanbnPavementArea(i) ||
            a.KanbnQoTrench(i) != b.KanbnQoTrench(i) || a.KanbnQoBasin(i) != b.KanbnQoBasin(i) ||
            a.KanbnQoPavement(i) != b.KanbnQoPavement(i))
            return false;
    return true;
}

// Compares whole input tables. The result tables are left out because UsuiTaniRead clears them
// even when it refuses the file.
bool SameTaniInputs(const Model& a, const Model& b)
{
    return a.TaniL == b.TaniL && a.TaniD == b.TaniD && a.TaniR1 == b.TaniR1 && a.TaniKo == b.TaniKo &&
           a.TaniCw == b.TaniCw && a.TaniCm == b.TaniCm && a.TaniPorosity == b.TaniPorosity && a.TaniW == b.TaniW &&
           a.TaniD2 == b.TaniD2 && a.TaniSelected == b.TaniSelected && a.TaniH == b.TaniH;
}

// ---- UsuiKanbn -------------------------------------------------------------------------------

TEST_F(InfilToolFiles, UsuiKanbnRoundTripKeepsThePathCase)
{
    // No rows, some rows and a full table: the two ends of the range and one count between them.
    for (int rows : {0, 3, kUsuiKanbnRows}) {
        auto a = std::make_unique<Model>();
        FillKanbn(*a, rows);
        const std::string file = path("Sizing Data.UKN");
        ASSERT_TRUE(UsuiKanbnWrite(*a, file));
        // On a file system that distinguishes case, this fails if the writer changes the case of
        // the name or its extension.
        EXPECT_TRUE(fs::exists(dir_ / "Sizing Data.UKN"));
        auto b = std::make_unique<Model>();
        ScriptedPrompt prompt;
        ASSERT_TRUE(UsuiKanbnRead(*b, file, prompt)) << rows;
        EXPECT_TRUE(prompt.events.empty());
        EXPECT_TRUE(SameKanbnRows(*a, *b, rows)) << rows;
    }
}

TEST_F(InfilToolFiles, UsuiKanbnWithoutRowsIsHeaderAndSpares)
{
    Model m;
    FillKanbn(m, 0);
    ASSERT_TRUE(UsuiKanbnWrite(m, path("a.ukn")));
    // The header holds tag, version, target and row count; with a count of 0 the record of ten
    // spare zeros follows directly.
    EXPECT_EQ(get("a.ukn"), "\"UsuiKanbn\",1.01,12.5,0\r\n0,0,0,0,0,0,0,0,0,0\r\n");
    Model back;
    back.KanbnLandUse(1) = "残る";
    ScriptedPrompt prompt;
    ASSERT_TRUE(UsuiKanbnRead(back, path("a.ukn"), prompt));
    EXPECT_EQ(back.KanbnTarget, 12.5);
    EXPECT_EQ(back.KanbnLandUse(1), "残る");  // rows above the count keep their values
}

TEST_F(InfilToolFiles, EmptyPathWritesNothingAndMissingFileReadsNothing)
{
    Model m;
    FillKanbn(m, 2);
    EXPECT_FALSE(UsuiKanbnWrite(m, ""));
    EXPECT_FALSE(UsuiTaniWrite(m, ""));
    EXPECT_TRUE(fs::is_empty(dir_));
    ScriptedPrompt prompt;
    EXPECT_FALSE(UsuiKanbnRead(m, path("none.ukn"), prompt));
    // A missing file leaves the model as it was and gives no message, unlike a file that is found
    // but refused.
    EXPECT_EQ(m.KanbnRowCount, 2);
    EXPECT_TRUE(prompt.events.empty());
}

TEST_F(InfilToolFiles, BadUsuiKanbnFilesAreRefused)
{
    struct Case {
        const char* name;
        std::string content;
        std::string sentence;
    };
    // In turn: the other tool's tag, a row count of 21, two rows announced but only one present,
    // and a version above 1.01. The last file is complete apart from its version, so the version
    // alone must cause the refusal, with a sentence of its own.
    const Case cases[] = {
        {"tag.ukn", "\"UsuiTani\",1.01,5,0\r\n0,0,0,0,0,0,0,0,0,0\r\n", kUsuiKanbnNotData},
        {"rows.ukn", "\"UsuiKanbn\",1.01,5,21\r\n", kUsuiKanbnNotData},
        {"cut.ukn", "\"UsuiKanbn\",1.01,5,2\r\n\"a\",1,1,1,1,1,1,1,1\r\n", kUsuiKanbnNotData},
        {"newer.ukn", "\"UsuiKanbn\",1.02,5,0\r\n0,0,0,0,0,0,0,0,0,0\r\n", kUsuiNewerVersion},
    };
    for (const Case& c : cases) {
        put(c.name, c.content);
        Model m;
        FillKanbn(m, 4);
        Model before;
        FillKanbn(before, 4);
        ScriptedPrompt prompt;
        EXPECT_FALSE(UsuiKanbnRead(m, path(c.name), prompt)) << c.name;
        // Exactly one message is expected, and it names the file without its folder.
        EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message),
                  std::vector<std::string>{"'" + std::string(c.name) + "'は､\r\n" + c.sentence});
        EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Beep).size(), 1u);
        // Checks all rows, not just the four counted ones. In cut.ukn the first row is readable,
        // yet it must not reach the model: a refused file changes nothing.
        EXPECT_TRUE(SameKanbnRows(m, before, kUsuiKanbnRows)) << c.name;
    }
}

// ---- UsuiTani --------------------------------------------------------------------------------

TEST_F(InfilToolFiles, UsuiTaniRoundTripClearsTheResults)
{
    auto a = std::make_unique<Model>();
    FillTani(*a, 0);
    ASSERT_TRUE(UsuiTaniWrite(*a, path("Unit.usi")));
    // Header, 30 blocks of 21 records, the spare record.
    const std::string text = get("Unit.usi");
    // The header record takes 17 characters with its line end; the 18th is the first character of
    // the first block.
    EXPECT_EQ(text.substr(0, 18), "\"UsuiTani\",1.02\r\n1");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + 30 * 21 + 1);

    auto b = std::make_unique<Model>();
    // Base 100 makes the float inputs differ from those in the file, for example 111.5 against
    // 11.5 in TaniL(1, 1), so equality afterwards can only come from the read.
    FillTani(*b, 100);
    ScriptedPrompt prompt;
    ASSERT_TRUE(UsuiTaniRead(*b, path("Unit.usi"), prompt));
    EXPECT_TRUE(SameTaniInputs(*a, *b));
    EXPECT_EQ(b->TaniQo(6, 5), 0);
    EXPECT_EQ(b->TaniUnitStorage(1, 1), 0);
    EXPECT_EQ(b->TaniKfText(3, 2), "");
    EXPECT_EQ(b->TaniBetaText(3, 2), "");
    EXPECT_EQ(b->TaniQoText(3, 2), kQoText);  // not part of the clearing
}

TEST_F(InfilToolFiles, UsuiTaniVersion101ShortLayout)
{
    // The short layout in file order: L 6, D 9, R1 4, Ko 9, Cw 9, Cm 9, Porosity 7, W 9, D2 2 cells,
    // numbered 1..64, then the 10 spares.
    std::string content = "\"UsuiTani\",1.01\r\n";
    // Each value is its own position in the file, so a cell's value tells which record it came
    // from. L takes 1 to 6, D 7 to 15, R1 16 to 19, Ko 20 to 28, Cw 29 to 37, Cm 38 to 46,
    // Porosity 47 to 53, W 54 to 62 and D2 63 to 64.
    for (int k = 1; k <= 64; ++k) content += std::to_string(k) + "\r\n";
    content += "0,0,0,0,0,0,0,0,0,0\r\n";
    put("old.usi", content);

    auto m = std::make_unique<Model>();
    // Prefilled inputs lie above 1000 and file values end at 64, so a kept cell cannot be mistaken
    // for one that was read.
    FillTani(*m, 1000);
    auto before = std::make_unique<Model>();
    FillTani(*before, 1000);
    ScriptedPrompt prompt;
    ASSERT_TRUE(UsuiTaniRead(*m, path("old.usi"), prompt));

    // Points to a table by member pointer, so that one list can cover cells of several tables;
    // `table` only labels a failure.
    struct Cell {
        const char* table;
        FixedTable<float, 2> UsuiTaniTool::*member;
        int t, p;
        float value;
    };
    const Cell read[] = {
        {"L", &UsuiTaniTool::TaniL, 1, 1, 1},          {"L", &UsuiTaniTool::TaniL, 5, 1, 6},
        {"D", &UsuiTaniTool::TaniD, 1, 1, 7},          {"D", &UsuiTaniTool::TaniD, 6, 1, 15},
        {"R1", &UsuiTaniTool::TaniR1, 1, 1, 16},       {"R1", &UsuiTaniTool::TaniR1, 5, 1, 19},
        {"Ko", &UsuiTaniTool::TaniKo, 2, 2, 22},       {"Cw", &UsuiTaniTool::TaniCw, 6, 1, 37},
        {"Cm", &UsuiTaniTool::TaniCm, 1, 1, 38},       {"Porosity", &UsuiTaniTool::TaniPorosity, 4, 2, 51},
        {"Porosity", &UsuiTaniTool::TaniPorosity, 6, 1, 53}, {"W", &UsuiTaniTool::TaniW, 4, 2, 60},
        {"D2", &UsuiTaniTool::TaniD2, 2, 1, 63},       {"D2", &UsuiTaniTool::TaniD2, 3, 1, 64},
    };
    // The inner brackets are needed because a call binds tighter than the member pointer operator.
    // Example: W starts at 54, so its cell (4, 2), the seventh in file order, holds 60.
    for (const Cell& c : read) EXPECT_EQ(((*m).*c.member)(c.t, c.p), c.value) << c.table << c.t << c.p;

    // Cells the short layout does not carry. Their `value` is unused; they are compared with the
    // second, untouched model.
    const Cell kept[] = {
        {"L", &UsuiTaniTool::TaniL, 2, 1, 0},  {"L", &UsuiTaniTool::TaniL, 1, 2, 0},
        {"D", &UsuiTaniTool::TaniD, 6, 2, 0},  {"R1", &UsuiTaniTool::TaniR1, 4, 1, 0},
        {"D2", &UsuiTaniTool::TaniD2, 1, 1, 0}, {"Porosity", &UsuiTaniTool::TaniPorosity, 2, 2, 0},
    };
    for (const Cell& c : kept)
        EXPECT_EQ(((*m).*c.member)(c.t, c.p), ((*before).*c.member)(c.t, c.p)) << c.table << c.t << c.p;
    EXPECT_EQ(m->TaniSelected, before->TaniSelected);
    EXPECT_EQ(m->TaniH, before->TaniH);
    EXPECT_EQ(m->TaniQo(1, 1), 0);  // results cleared
    EXPECT_EQ(m->TaniAlphaText(1, 1), "");
}

TEST_F(InfilToolFiles, BadUsuiTaniFilesAreRefusedAfterClearingTheResults)
{
    struct Case {
        const char* name;
        std::string content;
        std::string sentence;
    };
    // Version 1.02 is current here although the UsuiKanbn reader refuses it as newer, so the limit
    // belongs to each format. The two truncated files cover both layouts, each ending after two
    // values.
    const Case cases[] = {
        {"tag.usi", "\"UsuiKanbn\",1.02\r\n", kUsuiTaniNotData},
        {"cut.usi", "\"UsuiTani\",1.02\r\n1\r\n2\r\n", kUsuiTaniNotData},
        {"short.usi", "\"UsuiTani\",1.01\r\n1\r\n2\r\n", kUsuiTaniNotData},
        {"newer.usi", "\"UsuiTani\",1.03\r\n", kUsuiNewerVersion},
    };
    for (const Case& c : cases) {
        put(c.name, c.content);
        auto m = std::make_unique<Model>();
        FillTani(*m, 0);
        auto before = std::make_unique<Model>();
        FillTani(*before, 0);
        ScriptedPrompt prompt;
        EXPECT_FALSE(UsuiTaniRead(*m, path(c.name), prompt)) << c.name;
        EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message),
                  std::vector<std::string>{"'" + std::string(c.name) + "'は､\r\n" + c.sentence});
        // The two values that could be read from the truncated files must not show up in the
        // inputs, while the results are already cleared.
        EXPECT_TRUE(SameTaniInputs(*m, *before)) << c.name;
        EXPECT_EQ(m->TaniKf(2, 3), 0) << c.name;
    }
    // A missing file: nothing to read, the results are cleared all the same.
    auto m = std::make_unique<Model>();
    FillTani(*m, 0);
    ScriptedPrompt prompt;
    EXPECT_FALSE(UsuiTaniRead(*m, path("none.usi"), prompt));
    EXPECT_TRUE(prompt.events.empty());
    // Unlike UsuiKanbnRead, a missing file still changes the model here: the results go to 0,
    // while the inputs stay, as 65.5 in the last cell of TaniL shows.
    EXPECT_EQ(m->TaniVoidStorage(6, 5), 0);
    EXPECT_EQ(m->TaniL(6, 5), 65.5f);
}

}  // namespace
}  // namespace kelvo
