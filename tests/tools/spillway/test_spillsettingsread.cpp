// The spillway and overflow-weir tools' shared settings file read with values their boxes refuse:
// every input of the worked settings set in turn to extreme values is either refused with the
// box's own message (the screen then at its defaults, the file kept) or calculated to finite
// values whose report holds no "Inf" or "NaN".
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/files/toolblocks.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "report/pages/outlet/spillwayreport.h"
#include "tests/files/model_fixture.h"
#include "tests/report/pagebench.h"
#include "tests/tools/recordsweep.h"
#include "tools/spillway/spilltools.h"

namespace kelvo::gui {
namespace {

using namespace testing::recordsweep;

// Version 1.04, N 100, factors 1.0 and 1.2, T 10, A 10, f 0.9, 5000 / (t + 40), S 0.6, C 1.8,
// EL 101, HWL 100, μ 0.35; the general standard: the spillway adopts 7, the weir 8.
const RecordLines kSeed = {
    {"1.04", "100", "1", "1", "0", "1.2", "10", "10", "0.9", "5000", "40", "1", "1", "0.6", "1.8", "101", "100", "0",
     "0.35"},
    {"0"}};

struct SettingsRead {
    fixture::TempFolder folder;
    Model m;
    ScriptedPrompt prompt;

    explicit SettingsRead(const std::string& text)
    {
        m.DataFolder = folder / "data";
        std::filesystem::create_directories(m.DataFolder + "/SystemData");
        m.FormulaBFormat = "####0.000";
        m.FormulaBDecimals = 1;
        WriteCase(path(), text);
    }
    std::string path() const { return ToolSettingsPath(m, ToolFile::Kouzibaki); }
    std::string file() const { return FileBytes(path()); }
    std::vector<std::string> messages() const { return prompt.texts(ScriptedPrompt::Kind::Message); }
    std::unique_ptr<SpillScreen> open(bool spillway)
    {
        m.JobKind = spillway ? kJobSpillwayTool : kJobWeirTool;
        std::unique_ptr<SpillScreen> s;
        if (spillway)
            s = std::make_unique<Kouzibaki>(m, prompt, [](const ReportJob&) {});
        else
            s = std::make_unique<EtsuryuZeki>(m, prompt, [](const ReportJob&) {});
        s->load();
        return s;
    }
};

std::string Refusal(const std::string& message) { return "'Kouzibaki.$dt'は､\r\n" + message; }

// Opens the tool over `text`: with a `message` the read is refused with it, the tool at its
// defaults and the file kept; without one it is taken, and what it calculates is finite and its
// report prints no "Inf" or "NaN".
void ExpectReadOf(bool spillway, const std::string& text, const std::optional<std::string>& message,
                  const std::string& label)
{
    SettingsRead f(text);
    auto s = f.open(spillway);
    const std::vector<std::string> shown = f.messages();
    if (message) {
        EXPECT_EQ(shown, std::vector<std::string>{Refusal(*message)}) << label;
        EXPECT_EQ(f.file(), text) << label;
        EXPECT_EQ(f.m.SpillBasinArea, 0) << label;
        EXPECT_EQ(f.m.SpillRainA, 0) << label;
        EXPECT_EQ(f.m.SpillTopLevel, 0) << label;
        EXPECT_EQ(f.m.SpillCrestLevel, 0) << label;
        EXPECT_EQ(f.m.SpillReturnPeriod, 200) << label;
        EXPECT_EQ(f.m.SpillRainFactor, 1.0f) << label;
        EXPECT_EQ(f.m.SpillQFactor, 1.2f) << label;
        EXPECT_EQ(spillway ? f.m.SpillCrestCoef : f.m.SpillWeirMu, spillway ? 1.8f : 0.35f) << label;
        return;
    }
    EXPECT_TRUE(shown.empty()) << label << ": " << (shown.empty() ? "" : shown[0]);
    s->activated();
    if (f.m.SpillCurvePoint != 0) {
        const float adopted[] = {f.m.SpillwayL, f.m.SpillwayH, f.m.SpillwayS, f.m.SpillWeirL, f.m.SpillWeirH,
                                 f.m.SpillWeirS};
        for (float v : adopted) EXPECT_TRUE(std::isfinite(v)) << label;
    }
    testing::PageBench bench;
    static_cast<kelvo::SpillTool&>(bench.model()) = f.m;
    bench.model().SpillFormulaForm = f.m.SpillFormulaForm;
    bench.model().FormulaBFormat = f.m.FormulaBFormat;
    bench.model().PrintJobKind = spillway ? kPrintJobSpillway : kPrintJobOverflowWeir;
    EXPECT_NO_THROW(report::PrintSpillwayDesign(bench.printer())) << label;
    const std::string page = bench.dump();
    EXPECT_EQ(page.find("Inf"), std::string::npos) << label;
    EXPECT_EQ(page.find("NaN"), std::string::npos) << label;
}

// What the box `name` of the tool says of `v` typed over the worked inputs, once calculated.
std::optional<std::string> BoxRefusal(bool spillway, const std::string& name, double v)
{
    SettingsRead f(JoinRecord(kSeed));
    auto s = f.open(spillway);
    s->activated();
    const FieldRows rows = s->fields();
    const FieldRow* row = FindField(rows, name);
    EXPECT_NE(row, nullptr) << name;
    return row ? row->rule.refusal(v, NumericRule::Occasion::Enter) : std::nullopt;
}

TEST(SpillSettingsRead, EachInputAtExtremeValuesIsRefusedAsItsBoxRefusesItOrCalculatedFinite)
{
    struct Input {
        int place;  // in the first line
        const char* box;
        bool doubled = false;  // kept in double precision
    };
    // N, the two factors, T, A, f, a, b, n, m, S, the coefficient (C, then μ in the same box), EL, HWL
    const Input inputs[] = {{1, "Text15"}, {2, "Text16"}, {5, "Text19"}, {6, "Text7"},  {7, "Text1", true},
                            {8, "Text6"},  {9, "Text2", true},  {10, "Text3", true}, {11, "Text4"}, {12, "Text5"},
                            {13, "Text8"}, {14, "Text9"}, {18, "Text9"}, {15, "Text10"}, {16, "Text11"}};
    for (const bool spillway : {true, false})
        for (const Input& in : inputs)
            for (const std::string& v : kHostileValues) {
                // the coefficient of the other tool is judged by the same box
                const char* box = in.box;
                const double value = std::stod(v);
                // 0 is an input not given yet; N is kept as an Integer and the others but A, a and
                // b in single precision: a value beyond does not read
                const bool unreadable = in.place == 1 ? (value > 32767 || value < -32768)
                                                      : !in.doubled && std::abs(value) == 1E+308;
                const std::optional<std::string> message =
                    unreadable ? std::optional<std::string>(kToolSettingsUnreadable + PlaceOf(0, static_cast<std::size_t>(in.place)))
                               : (value == 0 ? std::nullopt : BoxRefusal(spillway, box, value));
                ExpectReadOf(spillway, JoinRecord(WithField(kSeed, 0, static_cast<std::size_t>(in.place), v)), message,
                             std::string(spillway ? "spillway " : "weir ") + box + " = " + v);
            }
}

TEST(SpillSettingsRead, TheSeedIsTakenWhole)
{
    for (const bool spillway : {true, false}) {
        SettingsRead f(JoinRecord(kSeed));
        auto s = f.open(spillway);
        s->activated();
        EXPECT_TRUE(f.messages().empty());
        EXPECT_EQ(f.m.SpillBasinArea, 10);
        EXPECT_EQ(f.m.SpillRainA, 5000);
        EXPECT_EQ(f.m.SpillCurvePoint, spillway ? 7 : 8);
    }
}

// A level the spillway's eight-character box takes but the weir's seven do not: the weir refuses
// the file, the spillway takes it.
TEST(SpillSettingsRead, EachToolJudgesTheLevelsByItsOwnBox)
{
    const std::string text = JoinRecord(WithField(WithField(kSeed, 0, 15, "20000001"), 0, 16, "20000000"));
    ExpectReadOf(false, text, std::string(kSpillTopMessage), "weir EL 20000001");
    ExpectReadOf(true, text, std::nullopt, "spillway EL 20000001");
}

}  // namespace
}  // namespace kelvo::gui
