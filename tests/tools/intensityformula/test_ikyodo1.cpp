// The synthesis tool's method screen's controller: which method it preselects (the settings file
// read only when the inputs in memory cannot be used, a method chosen in the run kept over the
// file's), and where its buttons lead from the tools menu and from the rainfall screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tools/intensityformula/ikyodo1.h"
#include "core/calc/intensitytools.h"
#include "core/files/toolblocks.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

// The inputs of the worked example (TK 1440 min, split 180, T 5), all valid.
void ValidInputs(Model& m, int16_t method)
{
    m.SynthMethod = method;
    m.IntensityUnitConvert = 1;
    m.IntensityToolMaxDuration = 1440;
    m.IntensityToolSplitDuration = 180;
    m.IntensityToolPitch = 5;
    m.IntensityToolA1 = 1000, m.IntensityToolB1 = 10, m.IntensityToolN1 = 3, m.IntensityToolM1 = 4;
    m.IntensityToolA2 = 2000, m.IntensityToolB2 = 20, m.IntensityToolN2 = 4, m.IntensityToolM2 = 5;
}

// A settings file KE-KYOD1 in `folder` holding method `method` and TK 60 (hours unit).
void WriteSettingsFile(const fixture::TempFolder& folder, int16_t method)
{
    Model file;
    file.DataFolder = folder / "data";
    ValidInputs(file, method);
    file.IntensityToolMaxDuration = 60;
    file.IntensityUnitConvert = 2;
    ASSERT_TRUE(ToolSettingsSave(file, ToolFile::Kyod1));
}

struct LoadCase {
    const char* name;
    bool file;            // a settings file holding method 2, TK 60, hours
    int16_t method;       // SynthMethod in memory
    bool validInputs;     // the worked example's inputs in memory
    double split;         // the split duration in memory (with valid inputs)
    int16_t shownMethod;  // the option selected
    double tk;            // TK after opening: 60 when the file was read
};

class SynthMethodLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(SynthMethodLoad, ReadsTheFileOnlyForUnusableInputs)
{
    const LoadCase& c = GetParam();
    fixture::TempFolder folder;
    Model m;
    m.DataFolder = folder / "data";
    if (c.file) WriteSettingsFile(folder, kSynthMethodAverage);
    if (c.validInputs) {
        ValidInputs(m, c.method);
        m.IntensityToolSplitDuration = c.split;
    }
    m.SynthMethod = c.method;
    ScriptedPrompt prompt;
    SynthMethodChoice choice(m, prompt);
    choice.load();
    EXPECT_EQ(m.SynthMethod, c.shownMethod);
    EXPECT_EQ(choice.state().checked("Option1"), c.shownMethod == kSynthMethodSplit);
    EXPECT_EQ(choice.state().checked("Option2"), c.shownMethod == kSynthMethodAverage);
    EXPECT_DOUBLE_EQ(m.IntensityToolMaxDuration, c.tk);
    EXPECT_EQ(m.SynthPrevUnit, m.IntensityUnitConvert);
    EXPECT_TRUE(prompt.events.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SynthMethodLoad,
    ::testing::Values(LoadCase{"FirstUseNoFile", false, 0, false, 0, kSynthMethodSplit, 0},
                      LoadCase{"FileMethod", true, 0, false, 0, kSynthMethodAverage, 60},
                      LoadCase{"MethodOfTheRunKept", true, kSynthMethodSplit, false, 0, kSynthMethodSplit, 60},
                      LoadCase{"ValidInputsNoRead", true, kSynthMethodSplit, true, 180, kSynthMethodSplit, 1440},
                      LoadCase{"SplitEqualToTkRead", true, kSynthMethodSplit, true, 1440, kSynthMethodSplit, 60}),
    NameCases<LoadCase>([](const LoadCase& c) { return std::string(c.name); }));

TEST(SynthMethodChoice, ButtonsFollowWhereTheToolCameFrom)
{
    for (const int16_t context : {int16_t{0}, kReturnFromSynthTool}) {
        Model m;
        m.ReturnContext = context;
        m.InputCaption = "池の入力";
        ScriptedPrompt prompt;
        SynthMethodChoice choice(m, prompt);
        choice.load();
        const bool fromRain = context == kReturnFromSynthTool;
        EXPECT_FALSE(choice.state().shown("Command1"));
        EXPECT_EQ(choice.state().shown("Command4"), !fromRain);
        EXPECT_EQ(choice.caption(), fromRain ? "池の入力" : "最小二乗法による２つの降雨強度式の合成");
        EXPECT_EQ(choice.back(), fromRain ? Route::to("Kouujoken") : Route::menu());
        EXPECT_EQ(choice.next(), Route::next("Ikyodo1input"));
    }
}

}  // namespace
}  // namespace kelvo::gui
