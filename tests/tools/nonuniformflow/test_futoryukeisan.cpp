// The non-uniform flow screen's controller: the grid's display and commits with the end names,
// the Enter step, the row commands, "数値消去" asking first, the calculate command's checks, the
// inputs that mark the levels, files and leaving with unsaved changes.
#include "tools/nonuniformflow/futoryukeisan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "core/files/futofile.h"

namespace kelvo::gui {
namespace {

namespace fs = std::filesystem;

class FutoScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("kelvo-futoscreen-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        m->DataFolder = dir_.string();
        screen.load();
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Five trapezoid sections 100 m apart, typed through the grid.
    void Five()
    {
        m->FutoSectionCount = 5;
        screen.countLeft();
        for (int i = 1; i <= 5; ++i) {
            screen.commitCell(i, 2, std::to_string(100 * (i - 1)));
            screen.commitCell(i, 3, "0." + std::to_string(i - 1));
            screen.commitCell(i, 4, "0.025");
            screen.commitCell(i, 5, "20");
            screen.commitCell(i, 6, "5");
            for (int c : {7, 8}) screen.commitCell(i, c, "10");
            for (int c : {9, 10}) screen.commitCell(i, c, "1.5");
        }
    }

    fs::path dir_;
    std::unique_ptr<Model> m = std::make_unique<Model>();
    ScriptedPrompt prompt;
    ScriptedFileChooser files;
    FutoCase screen{*m, prompt, files};
};

TEST_F(FutoScreen, FirstOpeningShowsTwoEmptySectionsWithTheDefaults)
{
    EXPECT_EQ(m->FutoSectionCount, 2.0f);
    EXPECT_EQ(m->FutoSectionType, kFutoSingle);
    EXPECT_EQ(m->FutoFroudeLimit, 1.0f);
    EXPECT_EQ(m->FutoStartMode, kFutoStartNormal);
    EXPECT_EQ(m->FutoTolerance, 0.001f);
    EXPECT_EQ(screen.gridRows(), 10);
    EXPECT_EQ(screen.cellText(0, 1), "  断面名称");
    EXPECT_EQ(screen.cellText(1, 2), "   0.000");
    EXPECT_EQ(screen.cellText(2, 4), "0.0000");
    EXPECT_EQ(screen.cellText(3, 2), "");  // beyond N: blank
    EXPECT_EQ(screen.cellText(3, 0), "3");
    EXPECT_FALSE(screen.startLevelShown());
}

TEST_F(FutoScreen, ReopeningKeepsTheCaseAsLeft)
{
    Five();
    screen.commitCell(3, 1, "橋");
    FutoCase again(*m, prompt, files);
    again.load();
    EXPECT_EQ(again.cellText(3, 1), "橋");
    EXPECT_EQ(again.cellText(5, 2), " 400.000");
    EXPECT_EQ(again.cellText(5, 1), "上流端");
}

TEST_F(FutoScreen, CommitsStoreNamesAndNumbersAndEnterStepsByTheForm)
{
    m->FutoSectionCount = 3;
    screen.commitCell(1, 1, "");
    screen.commitCell(3, 1, "");
    screen.commitCell(2, 1, "");
    EXPECT_EQ(m->FutoSecName(1), "下流端");
    EXPECT_EQ(m->FutoSecName(3), "上流端");
    EXPECT_EQ(m->FutoSecName(2), "");
    screen.commitCell(2, 2, "12.5");
    EXPECT_EQ(screen.cellText(2, 2), "  12.500");
    screen.commitCell(2, 5, "abc");
    EXPECT_EQ(m->FutoSecQ(2), 0.0);
    screen.commitCell(2, 6, "1 000");
    EXPECT_EQ(m->FutoSecB(2), 1000.0f);
    const struct {
        int16_t type;
        int row, col;
        std::optional<std::pair<int, int>> to;
    } steps[] = {
        {kFutoSingle, 1, 2, std::pair{1, 3}},  {kFutoSingle, 1, 10, std::pair{2, 1}},
        {kFutoSingle, 3, 10, std::nullopt},    {kFutoSingle, 1, 12, std::nullopt},
        {kFutoCompound, 1, 10, std::pair{1, 11}}, {kFutoCompound, 2, 16, std::pair{3, 1}},
        {kFutoCompound, 3, 16, std::nullopt},
    };
    for (const auto& s : steps) {
        screen.chooseSectionType(s.type);
        EXPECT_EQ(screen.enterStep(s.row, s.col), s.to) << s.type << " " << s.row << "/" << s.col;
    }
}

TEST_F(FutoScreen, EndNamesMoveOffMiddleSectionsOnRedisplay)
{
    m->FutoSectionCount = 4;
    m->FutoSecName(1) = "下流端", m->FutoSecName(2) = "上流端", m->FutoSecName(3) = "A", m->FutoSecName(4) = "上流端";
    screen.tidyEndNames();
    EXPECT_EQ(m->FutoSecName(2), "");
    m->FutoSectionCount = 3;
    m->FutoSecName(1) = "X", m->FutoSecName(2) = "下流端", m->FutoSecName(3) = "Y";
    screen.tidyEndNames();
    EXPECT_EQ(m->FutoSecName(2), "下流端");
}

TEST_F(FutoScreen, RowCommandsInsertBeforeAndDeleteTheCurrentSection)
{
    Five();
    screen.setCurrentSection(3);
    screen.insertRow();
    EXPECT_EQ(m->FutoSectionCount, 6.0f);
    EXPECT_EQ(m->FutoSecName(3), "");
    EXPECT_EQ(m->FutoSecQ(3), 0.0);
    EXPECT_EQ(m->FutoSecDistance(4), 200.0f);
    EXPECT_EQ(m->FutoSecName(6), "上流端");
    screen.setCurrentSection(6);
    screen.deleteRow();
    EXPECT_EQ(m->FutoSectionCount, 5.0f);
    EXPECT_EQ(screen.currentSection(), 5);
    screen.setCurrentSection(9);  // below the last section: nothing changes
    screen.insertRow();
    EXPECT_EQ(m->FutoSectionCount, 5.0f);
}

TEST_F(FutoScreen, ClearingValuesAsksFirstAndKeepsNamesAndDischarges)
{
    Five();
    prompt.answers = {false};
    EXPECT_FALSE(screen.clearValues());
    EXPECT_EQ(m->FutoSecB(2), 5.0f);
    prompt.answers = {true};
    EXPECT_TRUE(screen.clearValues());
    EXPECT_EQ(m->FutoSecB(2), 0.0f);
    EXPECT_EQ(m->FutoSecDistance(5), 0.0f);
    EXPECT_EQ(m->FutoSecQ(2), 20.0);
    EXPECT_EQ(m->FutoSecName(5), "上流端");
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Question).front(), kFutoClearQuestion);
}

TEST_F(FutoScreen, CalculateChecksCountShapesAndTheGivenStartLevel)
{
    Five();
    const struct {
        const char* what;
        void (*spoil)(Model&);
        const char* message;
    } cases[] = {
        {"one section", [](Model& c) { c.FutoSectionCount = 1; }, "河道断面数は\r\n2以上の数値を入力のこと"},
        {"B and DL", [](Model& c) { c.FutoSecB(3) = 0, c.FutoSecDL(1) = -0.5f; }, "B DL は､0より大きい数値を入力のこと"},
        {"negative roughness", [](Model& c) { c.FutoSecRoughness(2) = -0.013f; }, "S は､0より大きい数値を入力のこと"},
        {"HUR of a compound", [](Model& c) {
             c.FutoSectionType = kFutoCompound;
             for (int i = 1; i <= 5; ++i) c.FutoSecBL(i) = c.FutoSecBR(i) = c.FutoSecHUL(i) = c.FutoSecHUR(i) = 1;
             c.FutoSecHUR(4) = 0;
         }, "HUR は､0より大きい数値を入力のこと"},
        {"given level below the bed", [](Model& c) { c.FutoStartMode = kFutoStartGiven, c.FutoStartLevel = -1; },
         "計算開始水位は\r\n河床高以上の数値を入力のこと"},
        {"a refusal of the calculation", [](Model& c) { c.FutoSecDistance(2) = 0; },
         "断面2の距離が断面1と同じため､常流水深を求められません"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        auto saved = std::make_unique<Model>(*m);
        k.spoil(*m);
        prompt.events.clear();
        EXPECT_FALSE(screen.calculate());
        ASSERT_FALSE(prompt.texts(ScriptedPrompt::Kind::Message).empty());
        EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message).back(), k.message);
        EXPECT_EQ(m->FutoSecLevel(1), 0.0f);
        *m = *saved;
    }
    // DL = 0 (a vertical wall) passes; the uniform start needs no stored level; a single case
    // loses its compound-only values.
    m->FutoSecDL(1) = 0;
    m->FutoSecBL(2) = 7;
    m->FutoStartLevel = 0;
    for (int i = 1; i <= 5; ++i) m->FutoSecBedLevel(i) += 5;
    EXPECT_TRUE(screen.calculate());
    EXPECT_GT(m->FutoSecLevel(5), 5.4f);
    EXPECT_EQ(m->FutoSecBL(2), 0.0f);
}

// Only a stored change of a value the levels depend on marks them: a cell committed with the value
// it held, a name, a cut of an empty cell or the section type chosen again leave the result as it
// stands, so that "ﾒﾆｭｰ" after them calculates nothing and says nothing.
TEST_F(FutoScreen, OnlyAChangedInputMarksTheLevels)
{
    Five();
    const struct {
        const char* what;
        void (*act)(FutoCase&);
        bool edited;
    } cases[] = {
        {"the same distance", [](FutoCase& s) { s.commitCell(2, 2, "100"); }, false},
        {"a name", [](FutoCase& s) { s.commitCell(3, 1, "橋"); }, false},
        {"a cut of an empty berm width", [](FutoCase& s) { s.clearCell(1, 11); }, false},
        {"the same section type", [](FutoCase& s) { s.chooseSectionType(kFutoSingle); }, false},
        {"a discharge", [](FutoCase& s) { s.commitCell(1, 5, "25"); }, true},
        {"a cut of a slope", [](FutoCase& s) { s.clearCell(2, 9); }, true},
        {"a row inserted", [](FutoCase& s) {
             s.setCurrentSection(2);
             s.insertRow();
         }, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        ASSERT_TRUE(screen.calculateAndPrint().has_value());  // printing off: calculated, to the menu
        ASSERT_FALSE(screen.editedSinceResult());
        k.act(screen);
        EXPECT_EQ(screen.editedSinceResult(), k.edited);
    }
    // the row inserted is empty: "印刷" says so and withdraws the levels; "ﾒﾆｭｰ" after it, and a
    // visit after that, say nothing more and hand on no level
    prompt.events.clear();
    EXPECT_FALSE(screen.calculateAndPrint().has_value());
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{"B HL HR は､0より大きい数値を入力のこと"});
    EXPECT_EQ(m->FutoSecLevel(1), 0.0f);
    EXPECT_FALSE(screen.hasResult());
    EXPECT_EQ(screen.menu(), Route::menu());
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message).size(), 1u);
    FutoCase again(*m, prompt, files);
    again.load();
    EXPECT_EQ(again.menu(), Route::menu());
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message).size(), 1u);
}

TEST_F(FutoScreen, SaveKeepsThePathOpenRefusesDamageAndLeavingOffersToSave)
{
    Five();
    EXPECT_TRUE(screen.changed());
    files.answers = {(dir_ / "Case1").string()};
    ASSERT_TRUE(screen.save());
    EXPECT_EQ(m->FutoFileName, (dir_ / "Case1.fut").string());
    EXPECT_EQ(screen.fileCaption(), "Case1.fut");
    EXPECT_FALSE(screen.changed());
    EXPECT_TRUE(screen.leave());  // nothing to ask
    EXPECT_TRUE(prompt.texts(ScriptedPrompt::Kind::Question).empty());

    // The open dialog proposes the folder and name last saved.
    files.answers = {""};
    EXPECT_FALSE(screen.open());
    EXPECT_EQ(files.requests.back().dialog.fileName, "Case1.fut");
    EXPECT_EQ(files.requests.back().dialog.filter, "ﾃﾞｰﾀﾌｧｲﾙ(*.fut)|*.fut|全てのﾌｧｲﾙ(*.*)|*.*");

    // A damaged file is refused with its reason and the case stays.
    { std::FILE* f = std::fopen((dir_ / "bad.fut").c_str(), "wb"); std::fputs("1,1,1,1,0.001,1\r\n", f); std::fclose(f); }
    screen.commitCell(2, 1, "橋");
    files.answers = {(dir_ / "bad.fut").string()};
    EXPECT_FALSE(screen.open());
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message).back(), "'bad.fut'は､\r\n" + kFutoBadCount);
    EXPECT_EQ(m->FutoSecName(2), "橋");

    // Leaving with the change: Cancel stays with it, No leaves without saving, Yes saves first.
    const std::size_t dialogs = files.requests.size();
    prompt.answers = {Prompt::Answer::Cancel};
    EXPECT_FALSE(screen.leave());
    EXPECT_TRUE(screen.changed());
    EXPECT_EQ(files.requests.size(), dialogs);
    EXPECT_EQ(m->FutoSecName(2), "橋");
    prompt.answers = {false};
    EXPECT_TRUE(screen.leave());
    prompt.answers = {true};
    files.answers = {(dir_ / "Case2.fut").string()};
    EXPECT_TRUE(screen.leave());
    EXPECT_TRUE(fs::exists(dir_ / "Case2.fut"));

    // Opening reads the case whole.
    files.answers = {(dir_ / "Case1.fut").string()};
    ASSERT_TRUE(screen.open());
    EXPECT_EQ(m->FutoSecName(2), "");
    EXPECT_EQ(m->FutoSecDistance(5), 400.0f);
}

}  // namespace
}  // namespace kelvo::gui
