// The rain-pattern window's rules without widgets: saving and deleting a recorded rainfall's pattern.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "input/rain/jiseki.h"
#include "app/chain/sekkeishurui.h"
#include "core/files/pattern.h"
#include "input/rain/jisekisave.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui {
namespace {

using Kind = ScriptedPrompt::Kind;

struct Screen {
    explicit Screen(int16_t runoff = kRunoffRational)
    {
        fixture::OneStageOfPonds(m, 1);
        m.ProductMode = kProductNetwork;
        m.JobKind = kJobPondChain;
        m.RunoffMethod = runoff;
        m.MieRainPattern = kMiePatternNotUsed;
        m.NodeClass = kFacilityClassStorage;
        m.PondType(1, 1) = kPondTypeRegulatingStorage;
        m.PondKind(1, 1) = kPondKindSingle;
        m.GuidelineInfiltration = kGuidelineSimpleSheet;
        m.HyetoShape(1, 1) = kHyetoShapeRecorded;
        m.DeltaT = 10;
        m.ArrivalTime(1, 1) = 20;
        m.JisekiPitch(1, 1) = 10;
    }
    Model m;
    ScriptedPrompt prompt;
    RecordedRain c{m, prompt};
    FieldRows rows = c.fields();

    void bounds(const std::string& sd, const std::string& st, const std::string& ed, const std::string& et)
    {
        m.RecRainStartDate(1, 1) = sd;
        m.RecRainStartTime(1, 1) = st;
        m.RecRainEndDate(1, 1) = ed;
        m.RecRainEndTime(1, 1) = et;
    }
    std::string row(int k) const { return m.RecRainDates(1, 1, k) + " " + m.RecRainTimes(1, 1, k); }
    std::string lastMessage() const
    {
        const std::vector<std::string> t = prompt.texts(Kind::Message);
        return t.empty() ? std::string() : t.back();
    }
};

// A Mie-standard pond with patterns of region 2 in a temporary data folder: pattern 5 "津" of
// three rows and pattern 7 "志登茂" of one row registered, the others not.
struct Library {
    Library()
    {
        s.m.MieRainPattern = kMiePatternUsed;
        s.m.DataFolder = folder.root() + "data";
        s.m.AreaNo = 2;
        for (const auto& [n, place, rows] : {std::tuple{5, "津", 3}, std::tuple{7, "志登茂", 1}}) {
            s.bounds("2001.07.01", "10:00", "2001.07.01", "10:20");
            s.m.RecRainEntryCount(1, 1) = static_cast<int16_t>(rows);
            s.m.RecRainValues.growLast(1000);
            s.m.RecRainDates.growLast(1000);
            s.m.RecRainTimes.growLast(1000);
            for (int k = 1; k <= rows; ++k) {
                s.m.RecRainValues(1, 1, k) = n * 10 + k;
                s.m.RecRainDates(1, 1, k) = "2001.07.01";
                s.m.RecRainTimes(1, 1, k) = "10:" + std::to_string(k - 1) + "0";
            }
            EXPECT_TRUE(PatternWrite(s.m, 2, n, "2001年", "三重県", place));
        }
        s.m.RecRainValues(1, 1, 1) = 99;  // the pond's own rain before the screen opens
        s.m.PatternNo = 5;
        s.m.KouuBairitsu = 0;
    }
    fixture::TempFolder folder;
    Screen s;
};

}  // namespace
}  // namespace kelvo::gui

namespace kelvo::gui {
namespace {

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
    // back on the screen the deleted pattern, when selected, leaves no rain and is refused
    lib.s.m.PatternNo = 7;
    lib.s.c.load();
    EXPECT_EQ(lib.s.m.RecRainValues(1, 1, 1), 0);
    EXPECT_FALSE(lib.s.c.next().has_value());
}

}  // namespace
}  // namespace kelvo::gui
