// The intensity-formula tools' settings files read with values their boxes refuse: every input of
// the worked settings of the synthesis (KE-KYOD1.$dt) and of the conversion (KE-KYOD2.$dt) set in
// turn to extreme values is either refused with the box's own message (the tool then at its
// defaults, the file kept) or taken, and the tool's report then prints no "Inf" or "NaN".
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/files/optionfile.h"
#include "core/files/toolblocks.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "report/pages/outlet/intensityreports.h"
#include "tests/files/model_fixture.h"
#include "tests/report/pagebench.h"
#include "tests/tools/recordsweep.h"
#include "tools/intensityformula/ikyodo1.h"
#include "tools/intensityformula/ikyodo1input.h"
#include "tools/intensityformula/ikyodo2.h"

namespace kelvo::gui {
namespace {

using namespace testing::recordsweep;

// The synthesis: split, TK 1440 min, split 180; 1000 / (t^(3/4) + 10) and 2000 / (t^(4/5) + 20);
// T 5, minutes.
const RecordLines kSynthSeed = {{"1", "1440", "180", "1000", "10", "3", "4", "2000", "20", "4", "5", "5", "1"}};
// The conversion: minutes to hours, TK 1440, 5000 / (t^(3/4) + 40), T 5.
const RecordLines kConvSeed = {{"1", "1440", "5000", "40", "3", "4", "5"}};

struct Tool {
    ToolFile file;
    const char* name;
    const RecordLines* seed;
};
const Tool kSynth{ToolFile::Kyod1, "KE-KYOD1.$dt", &kSynthSeed};
const Tool kConv{ToolFile::Kyod2, "KE-KYOD2.$dt", &kConvSeed};

struct SettingsRead {
    fixture::TempFolder folder;
    Model m;
    ScriptedPrompt prompt;

    SettingsRead(const Tool& tool, const std::string& text) : file(tool.file)
    {
        m.DataFolder = folder / "data";
        std::filesystem::create_directories(m.DataFolder + "/SystemData");
        m.FormulaBDecimals = kBDecimalsThree;
        DeriveFormulaBMasks(m);
        WriteCase(path(), text);
    }
    ToolFile file;
    std::string path() const { return ToolSettingsPath(m, file); }
    std::vector<std::string> messages() const { return prompt.texts(ScriptedPrompt::Kind::Message); }
    // Opens the tool as the menu does: the synthesis's method screen reads the file, then its input
    // screen shows the inputs; the conversion's screen reads and shows them.
    FieldRows open()
    {
        if (file == ToolFile::Kyod1) {
            SynthMethodChoice choice(m, prompt);
            choice.load();
            synth.emplace(m, prompt, [](const ReportJob&) {});
            synth->load();
            return synth->fields();
        }
        conv.emplace(m, prompt, [](const ReportJob&) {}, std::vector<std::string>{"LP-1"}, "LP-1");
        conv->load();
        return conv->fields();
    }
    std::optional<SynthEntry> synth;
    std::optional<UnitConversion> conv;
};

// Opens the tool over `text`: with a `message` the read is refused with it, the inputs as none was
// read and the file kept; without one it is taken and the report prints no "Inf" or "NaN".
void ExpectReadOf(const Tool& tool, const std::string& text, const std::optional<std::string>& message,
                  const std::string& label)
{
    SettingsRead f(tool, text);
    f.open();
    const std::vector<std::string> shown = f.messages();
    if (message) {
        EXPECT_EQ(shown, std::vector<std::string>{"'" + std::string(tool.name) + "'は､\r\n" + *message}) << label;
        EXPECT_EQ(FileBytes(f.path()), text) << label;
        // the durations at the screen's defaults, the formulas not given
        EXPECT_EQ(f.m.IntensityToolMaxDuration, 1440) << label;
        EXPECT_EQ(f.m.IntensityToolPitch, 5) << label;
        for (double v : {f.m.IntensityToolA1, f.m.IntensityToolA2, f.m.IntensityToolN, f.m.IntensityToolM})
            EXPECT_EQ(v, 0) << label;
        return;
    }
    EXPECT_TRUE(shown.empty()) << label << ": " << (shown.empty() ? "" : shown[0]);
    testing::PageBench bench;
    static_cast<IntensityTool&>(bench.model()) = f.m;
    bench.model().FormulaBFormat = f.m.FormulaBFormat;
    bench.model().FormulaBDecimals = f.m.FormulaBDecimals;
    if (tool.file == ToolFile::Kyod1)
        EXPECT_NO_THROW(report::PrintIntensityMerge(bench.printer())) << label;
    else
        EXPECT_NO_THROW(report::PrintIntensityUnitConversion(bench.printer())) << label;
    const std::string page = bench.dump();
    EXPECT_EQ(page.find("Inf"), std::string::npos) << label;
    EXPECT_EQ(page.find("NaN"), std::string::npos) << label;
}

// What the box `name` of the tool says of `v` typed over the worked inputs.
std::optional<std::string> BoxRefusal(const Tool& tool, const std::string& name, double v)
{
    SettingsRead f(tool, JoinRecord(*tool.seed));
    const FieldRows rows = f.open();
    const FieldRow* row = FindField(rows, name);
    EXPECT_NE(row, nullptr) << name;
    return row ? row->rule.refusal(v, NumericRule::Occasion::Enter) : std::nullopt;
}

struct Input {
    int place;  // in the line
    const char* box;
    bool anyValue = false;  // b: no value is unset
};

void Sweep(const Tool& tool, const std::vector<Input>& inputs)
{
    for (const Input& in : inputs)
        for (const std::string& v : kHostileValues) {
            const double value = std::stod(v);
            // the file's inputs were checked when stored: one not above 0 is unset, and the
            // screen gives it its default or asks for it
            const bool unset = !in.anyValue && value <= 0;
            std::optional<std::string> message = unset ? std::nullopt : BoxRefusal(tool, in.box, value);
            // a longest duration the box takes but not above the file's split 180 is the split's refusal
            if (tool.file == ToolFile::Kyod1 && in.place == 1 && !unset && !message && value <= 180)
                message = kToolMsgSplit;
            ExpectReadOf(tool, JoinRecord(WithField(*tool.seed, 0, static_cast<std::size_t>(in.place), v)), message,
                         std::string(tool.name) + " " + in.box + " = " + v);
        }
}

TEST(IntensitySettingsRead, EachSynthesisInputAtExtremeValuesIsRefusedAsItsBoxRefusesItOrTakenFinite)
{
    Sweep(kSynth, {{1, "Text1"},
                   {2, "Text11"},
                   {3, "Text2"},
                   {4, "Text3", true},
                   {5, "Text4"},
                   {6, "Text5"},
                   {7, "Text6"},
                   {8, "Text7", true},
                   {9, "Text8"},
                   {10, "Text9"},
                   {11, "Text14"}});
}

TEST(IntensitySettingsRead, EachConversionInputAtExtremeValuesIsRefusedAsItsBoxRefusesItOrTakenFinite)
{
    Sweep(kConv, {{1, kConvFieldTk},
                  {2, kConvFieldA},
                  {3, kConvFieldB, true},
                  {4, kConvFieldN},
                  {5, kConvFieldM},
                  {6, kConvFieldPitch}});
}

TEST(IntensitySettingsRead, TheSeedsAreTakenWhole)
{
    for (const Tool* tool : {&kSynth, &kConv}) {
        SettingsRead f(*tool, JoinRecord(*tool->seed));
        f.open();
        EXPECT_TRUE(f.messages().empty()) << tool->name;
        EXPECT_EQ(f.m.IntensityToolMaxDuration, 1440) << tool->name;
        EXPECT_EQ(tool->file == ToolFile::Kyod1 ? f.m.IntensityToolA2 : f.m.IntensityToolA,
                  tool->file == ToolFile::Kyod1 ? 2000 : 5000)
            << tool->name;
    }
}

// A split duration the box takes alone but not at or beyond the file's longest duration.
TEST(IntensitySettingsRead, ASplitAtTheLongestDurationIsRefused)
{
    ExpectReadOf(kSynth, JoinRecord(WithField(kSynthSeed, 0, 2, "1440")), kToolMsgSplit, "split 1440");
    ExpectReadOf(kSynth, JoinRecord(WithField(kSynthSeed, 0, 2, "1439")), std::nullopt, "split 1439");
    // the average method has no split duration
    ExpectReadOf(kSynth, JoinRecord(WithField(WithField(kSynthSeed, 0, 2, "1440"), 0, 0, "2")), std::nullopt,
                 "average, split 1440");
}

}  // namespace
}  // namespace kelvo::gui
