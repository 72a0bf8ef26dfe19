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
#include "core/model/rangetext.h"
#include "core/seams/prompt.h"
#include "report/pages/intensityformula/intensityreports.h"
#include "tests/files/model_fixture.h"
#include "tests/report/pagebench.h"
#include "tests/tools/projectroundtrip.h"
#include "tests/tools/recordsweep.h"
#include "tests/tools/settingsfilecase.h"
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

struct SettingsRead : testing::SettingsFileCase {
    SettingsRead(const Tool& tool, const std::string& text) : SettingsFileCase(tool.file, text)
    {
        m.FormulaBDecimals = kBDecimalsThree;
        DeriveFormulaBMasks(m);
    }
    // Opens the tool as the menu does: the synthesis's method screen reads the file, then its input
    // screen shows the inputs; the conversion's screen reads and shows them.
    FieldRows open()
    {
        if (kind == ToolFile::Kyod1) {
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

// The inputs as none was read: the durations at the screen's defaults, the formulas not given.
void ExpectAtDefaults(const Model& m, const std::string& label)
{
    EXPECT_EQ(m.IntensityToolMaxDuration, 1440) << label;
    EXPECT_EQ(m.IntensityToolPitch, 5) << label;
    for (double v : {m.IntensityToolA1, m.IntensityToolA2, m.IntensityToolN, m.IntensityToolM})
        EXPECT_EQ(v, 0) << label;
}

// The report of the tool over the inputs of `m` prints no "Inf" or "NaN".
void ExpectReportFinite(const Tool& tool, const Model& m, const std::string& label)
{
    testing::PageBench bench;
    static_cast<IntensityTool&>(bench.model()) = m;
    bench.model().FormulaBFormat = m.FormulaBFormat;
    bench.model().FormulaBDecimals = m.FormulaBDecimals;
    if (tool.file == ToolFile::Kyod1)
        EXPECT_NO_THROW(report::PrintIntensityMerge(bench.printer())) << label;
    else
        EXPECT_NO_THROW(report::PrintIntensityUnitConversion(bench.printer())) << label;
    const std::string page = bench.dump();
    EXPECT_EQ(page.find("Inf"), std::string::npos) << label;
    EXPECT_EQ(page.find("NaN"), std::string::npos) << label;
}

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
        ExpectAtDefaults(f.m, label);
        return;
    }
    EXPECT_TRUE(shown.empty()) << label << ": " << (shown.empty() ? "" : shown[0]);
    ExpectReportFinite(tool, f.m, label);
}

// The field behind box `name` of the tool; none for the split duration, whose words name both its
// bounds (0 and the longest duration), and for b, which takes any value.
const FieldRange* BoxField(const Tool& tool, const std::string& name)
{
    const std::pair<std::string, const FieldRange*> synth[] = {
        {"Text1", &kToolTkRange}, {"Text2", &kToolA1Range}, {"Text4", &kToolN1Range},     {"Text5", &kToolM1Range},
        {"Text6", &kToolA2Range}, {"Text8", &kToolN2Range}, {"Text9", &kToolM2Range},     {"Text14", &kToolPitchRange}};
    const std::pair<std::string, const FieldRange*> conv[] = {
        {kConvFieldTk, &kToolTkRange}, {kConvFieldA, &kToolA1Range},        {kConvFieldN, &kToolNRange},
        {kConvFieldM, &kToolMRange},   {kConvFieldPitch, &kToolPitchRange}};
    if (tool.file == ToolFile::Kyod1) {
        for (const auto& [box, field] : synth)
            if (box == name) return field;
    } else {
        for (const auto& [box, field] : conv)
            if (box == name) return field;
    }
    return nullptr;
}

// What a file's refusal says of `v` in box `name` of the tool over the worked inputs: the box's own
// words, and the field's range where they leave a bound of it unsaid.
std::optional<std::string> BoxRefusal(const Tool& tool, const std::string& name, double v)
{
    SettingsRead f(tool, JoinRecord(*tool.seed));
    const FieldRows rows = f.open();
    const FieldRow* row = FindField(rows, name);
    EXPECT_NE(row, nullptr) << name;
    std::optional<std::string> said = row ? row->rule.refusal(v, NumericRule::Occasion::Enter) : std::nullopt;
    if (const FieldRange* field = BoxField(tool, name); said && field) said = RefusalNamingRange(*said, field->accepted);
    return said;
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

// An input of a tool's settings in a project: its box and its cell.
struct HeldInput {
    const char* box;
    double IntensityTool::*cell;
};

// The values a project brings: each input of the tool's worked settings set in turn to each
// hostile number. The tool refuses them when it opens, with the box's message after the project's
// name (the inputs as none was given, the project's file kept), or its report holds no "Inf" or
// "NaN"; opened again, it says nothing more.
void ProjectSweep(const Tool& tool, const std::vector<HeldInput>& inputs)
{
    IntensityTool worked;
    {
        SettingsRead f(tool, JoinRecord(*tool.seed));
        f.open();
        worked = f.m;
    }
    int refused = 0, taken = 0;
    for (const HeldInput& in : inputs)
        for (const std::string& text : kHostileValues) {
            const std::string label = std::string(tool.name) + " in a project: " + in.box + " = " + text;
            IntensityTool brought = worked;
            const double v = testing::KeptAs(brought.*in.cell, std::stod(text));
            // 0 is an input not given yet (its default filled, or asked for)
            std::optional<std::string> message = v == 0 ? std::nullopt : BoxRefusal(tool, in.box, v);
            // a longest duration the box takes but not above the worked split 180 is the split's refusal
            if (tool.file == ToolFile::Kyod1 && in.cell == &IntensityTool::IntensityToolMaxDuration && v != 0 &&
                !message && v <= 180)
                message = kToolMsgSplit;

            SettingsRead f(tool, "");
            f.removeFile();
            testing::SavedProjectRoundTrip trip(f.folder);
            Model saved;
            trip.fill(saved);
            static_cast<IntensityTool&>(saved) = brought;
            ASSERT_TRUE(trip.saveAndOpen(saved, f.m, f.prompt)) << label;
            f.open();
            const std::vector<std::string> shown = f.messages();
            if (message) {
                ++refused;
                EXPECT_EQ(shown, std::vector<std::string>{testing::SavedProjectRoundTrip::kHead + *message}) << label;
                ExpectAtDefaults(f.m, label);
                EXPECT_TRUE(trip.fileKept()) << label;
            } else {
                ++taken;
                EXPECT_TRUE(shown.empty()) << label << ": " << (shown.empty() ? "" : shown[0]);
                ExpectReportFinite(tool, f.m, label);
            }
            // judged once
            f.open();
            EXPECT_EQ(f.messages().size(), shown.size()) << label;
        }
    EXPECT_GT(refused, 0) << tool.name;
    EXPECT_GT(taken, 0) << tool.name;
}

TEST(IntensitySettingsRead, EachSynthesisValueAProjectBringsIsRefusedWhenTheToolOpensOrTakenFinite)
{
    using T = IntensityTool;
    ProjectSweep(kSynth, {{"Text1", &T::IntensityToolMaxDuration},
                          {"Text11", &T::IntensityToolSplitDuration},
                          {"Text2", &T::IntensityToolA1},
                          {"Text3", &T::IntensityToolB1},
                          {"Text4", &T::IntensityToolN1},
                          {"Text5", &T::IntensityToolM1},
                          {"Text6", &T::IntensityToolA2},
                          {"Text7", &T::IntensityToolB2},
                          {"Text8", &T::IntensityToolN2},
                          {"Text9", &T::IntensityToolM2},
                          {"Text14", &T::IntensityToolPitch}});
}

TEST(IntensitySettingsRead, EachConversionValueAProjectBringsIsRefusedWhenTheToolOpensOrTakenFinite)
{
    using T = IntensityTool;
    ProjectSweep(kConv, {{kConvFieldTk, &T::IntensityToolMaxDuration},
                         {kConvFieldA, &T::IntensityToolA},
                         {kConvFieldB, &T::IntensityToolB},
                         {kConvFieldN, &T::IntensityToolN},
                         {kConvFieldM, &T::IntensityToolM},
                         {kConvFieldPitch, &T::IntensityToolPitch}});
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
