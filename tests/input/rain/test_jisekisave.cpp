// The rain-pattern window's rules without widgets: saving and deleting a recorded rainfall's pattern.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "input/rain/jiseki.h"
#include "app/chain/sekkeishurui.h"
#include "core/files/pattern.h"
#include "input/rain/jisekisave.h"
#include "tests/files/model_fixture.h"
#include "tests/input/rain/recordedrain_fixture.h"

namespace kelvo::gui {
namespace {

using recordedraintest::Kind;
using recordedraintest::Screen;
using recordedraintest::Library;

TEST(PatternWindows, RegistrationWritesThePondsRainAndSaysRegisteredOnlyWhenTheWriteSucceeded)
{
    Library lib;
    Model& m = lib.s.m;
    ScriptedPrompt prompt;
    PatternWindow save(m, prompt, false);
    save.open();
    EXPECT_EQ(save.region(), 2);
    EXPECT_EQ(save.pattern(), 5);
    EXPECT_EQ(save.state().text("Text8"), "津");  // the names of the window's pattern
    EXPECT_EQ(save.entries().at(6), "降雨パターン⑦  志登茂" + std::string(20, ' '));
    // a new number: written at once
    save.choosePattern(7);  // index 7: pattern 8
    save.setPlaceName("新");
    save.registerPattern();
    EXPECT_EQ(save.state().text("Command1"), "登録済");
    EXPECT_TRUE(std::filesystem::exists(PatternPath(m, 2, 8)));
    save.registerLeft();
    EXPECT_EQ(save.state().text("Command1"), "登録");
    // a registered number asks first; No writes nothing
    save.choosePattern(4);
    prompt.answers = {false};
    save.registerPattern();
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Question).back(), "降雨パターン⑤には既に登録済みのデータがあります。上書きしますか");
    EXPECT_EQ(save.state().text("Command1"), "登録");
    EXPECT_EQ(m.AreaNo, 2);
    EXPECT_EQ(m.PatternNo, 5);

    // a library that cannot be written: told, and never "登録済"
    m.DataFolder = lib.folder.root() + "a file";
    { std::ofstream(m.DataFolder) << "x"; }
    save.choosePattern(0);
    save.registerPattern();
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message).back(),
              "降雨パターンを登録できませんでした\r\n登録先のフォルダに書き込めるか確認してください");
    EXPECT_EQ(save.state().text("Command1"), "登録");
}

// Each window shows the names of its pattern on its own controls only: the registration window in
// its three fields (its Label1 is the hint it keeps), the deletion window the region name in Label1.
TEST(PatternWindows, EachWindowShowsItsNamesOnItsOwnControls)
{
    struct Case {
        bool deleting;
        std::vector<std::pair<std::string, std::string>> shown;
        std::vector<std::string> untouched;
    };
    const Case cases[] = {
        {false, {{"Text7", "三重県"}, {"Text8", "津"}, {"Text9", "2001年"}}, {"Label1"}},
        {true, {{"Label1", "三重県"}}, {"Text7", "Text8", "Text9"}},
    };
    for (const Case& c : cases) {
        Library lib;
        ScriptedPrompt prompt;
        PatternWindow window(lib.s.m, prompt, c.deleting);
        window.open();
        for (const auto& [name, text] : c.shown) EXPECT_EQ(window.state().text(name), text) << c.deleting << name;
        for (const std::string& name : c.untouched) EXPECT_FALSE(window.state().said(name)) << c.deleting << name;
        window.chooseRegion(0);  // a region without patterns: no names
        for (const auto& [name, text] : c.shown) EXPECT_EQ(window.state().text(name), "") << c.deleting << name;
        for (const std::string& name : c.untouched) EXPECT_FALSE(window.state().said(name)) << c.deleting << name;
    }
}

TEST(PatternWindows, DeletionAsksFirstAndAMissingPatternIsTold)
{
    Library lib;
    Model& m = lib.s.m;
    ScriptedPrompt prompt;
    PatternWindow del(m, prompt, true);
    del.open();
    del.choosePattern(0);
    del.deletePattern();
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message).back(), "登録がありません");
    del.choosePattern(6);  // pattern 7
    prompt.answers = {false};
    del.deletePattern();
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Question).back(), "Area-no2\\miepattern7を削除します。よろしいですか。");
    EXPECT_TRUE(std::filesystem::exists(PatternPath(m, 2, 7)));
    prompt.answers = {true};
    del.deletePattern();
    EXPECT_FALSE(std::filesystem::exists(PatternPath(m, 2, 7)));
    EXPECT_EQ(del.entries().at(6), "降雨パターン⑦  ");
    EXPECT_EQ(del.state().text("Label1"), "");
    // back on the screen the deleted pattern, when selected, leaves no rain and is refused
    lib.s.m.PatternNo = 7;
    lib.s.c.load();
    EXPECT_EQ(lib.s.m.RecRainValues(1, 1, 1), 0);
    EXPECT_FALSE(lib.s.c.next().has_value());
}

}  // namespace
}  // namespace kelvo::gui
