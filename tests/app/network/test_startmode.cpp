// The start's rules without widgets: the product-mode choice (what its load takes from the stored
// file, what a choice writes) and the splash's load with and without the single-instance lock.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/network/startmode.h"
#include "core/files/atomicfile.h"
#include "core/files/productmode.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui {
namespace {

namespace fs = std::filesystem;

// --- ModeChoice ---------------------------------------------------------------------------------

class ModeChoiceTest : public ::testing::Test {
protected:
    void SetUp() override { m_.DataFolder = root().string(); }
    fs::path root() const { return fs::path(tmp_.root()).parent_path(); }  // without the trailing "/"
    void store(const std::string& bytes)
    {
        fs::create_directories(root() / "SystemData");
        std::ofstream(ProductModeFilePath(m_.DataFolder), std::ios::binary) << bytes;
    }
    fixture::TempFolder tmp_;
    Model m_;
};

TEST_F(ModeChoiceTest, LoadTakesTheStoredModeAndHighlightsItsButton)
{
    struct Case {
        std::optional<std::string> file;  // none: no product-mode file
        int16_t modeBefore;
        int button;
        int16_t modeAfter;
    };
    const Case cases[] = {
        {std::nullopt, 2, 1, 2},  // the start: first mode in force
        {std::nullopt, 1, 2, 1},  // no file: the mode in force
        {std::nullopt, 0, 1, 2},  // not yet set
        {"1\r\n", 2, 2, 1},       // stored second mode replaces the mode in force
        {"2\r\n", 1, 1, 2},
        {"7\r\n", 1, 1, 2},       // neither mode: the first
        {"0\r\n", 1, 1, 2},
        {"", 1, 2, 1},            // empty file: as missing
    };
    for (const Case& c : cases) {
        fs::remove_all(root() / "SystemData");
        if (c.file) store(*c.file);
        m_.ProductMode = c.modeBefore;
        ModeChoice choice(m_);
        const std::string what = (c.file ? "file " + *c.file : std::string("no file")) + " mode " +
                                 std::to_string(c.modeBefore);
        EXPECT_EQ(choice.load(), c.button) << what;
        EXPECT_EQ(choice.highlighted(), c.button) << what;
        EXPECT_EQ(m_.ProductMode, c.modeAfter) << what;
    }
}

TEST_F(ModeChoiceTest, ChoosingSetsTheModeAndWritesTheFile)
{
    struct Case {
        int button;
        int16_t mode;
        std::string bytes;
    };
    for (const Case& c : {Case{1, 2, "2\r\n"}, Case{2, 1, "1\r\n"}}) {
        ModeChoice choice(m_);
        choice.load();
        EXPECT_TRUE(choice.choose(c.button));
        EXPECT_EQ(m_.ProductMode, c.mode);
        EXPECT_EQ(choice.highlighted(), c.button);
        EXPECT_EQ(ReadWholeFile(ProductModeFilePath(m_.DataFolder)), c.bytes);
    }
}

TEST_F(ModeChoiceTest, APressAloneHighlightsButChoosesNothing)
{
    store("2\r\n");
    ModeChoice choice(m_);
    choice.load();
    choice.press(2);
    EXPECT_EQ(choice.highlighted(), 2);
    EXPECT_EQ(m_.ProductMode, 2);
    EXPECT_EQ(ReadWholeFile(ProductModeFilePath(m_.DataFolder)), "2\r\n");
}

// --- The splash ---------------------------------------------------------------------------------

// The splash's Load: with the lock the run starts in the first mode, without it only the refusal
// (a beep, then the message) happens.
TEST(SplashLoad, StartsInTheFirstModeOrRefusesWithoutTheLock)
{
    struct Case {
        bool locked;
        int16_t modeBefore, modeAfter;
        std::vector<ScriptedPrompt::Kind> events;
    };
    const Case cases[] = {
        {true, kProductLateral, kProductNetwork, {}},
        {true, kProductNetwork, kProductNetwork, {}},
        {false, kProductLateral, kProductLateral, {ScriptedPrompt::Kind::Beep, ScriptedPrompt::Kind::Message}},
    };
    for (const Case& c : cases) {
        Model m;
        m.ProductMode = c.modeBefore;
        ScriptedPrompt prompt;
        EXPECT_EQ(SplashLoad(m, prompt, c.locked, "refused"), c.locked);
        EXPECT_EQ(m.ProductMode, c.modeAfter) << c.locked;
        std::vector<ScriptedPrompt::Kind> kinds;
        for (const auto& e : prompt.events) kinds.push_back(e.kind);
        EXPECT_EQ(kinds, c.events) << c.locked;
        if (!c.locked) {
            EXPECT_EQ(prompt.events.back().text, "refused");
        }
    }
}

}  // namespace
}  // namespace kelvo::gui
