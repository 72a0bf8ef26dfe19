// The spillway and overflow-weir tools' shared settings file read with values their boxes refuse:
// every input of the worked settings set in turn to extreme values is either refused with the
// box's own message (the screen then at its defaults, the file kept) or calculated to finite
// values whose report holds no "Inf" or "NaN".
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/files/toolblocks.h"
#include "core/model/model.h"
#include "core/model/rangetext.h"
#include "core/seams/prompt.h"
#include "report/pages/spillway/spillwayreport.h"
#include "tests/files/model_fixture.h"
#include "tests/report/pagebench.h"
#include "tests/tools/projectroundtrip.h"
#include "tests/tools/recordsweep.h"
#include "tests/tools/settingsfilecase.h"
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

struct SettingsRead : testing::SettingsFileCase {
    explicit SettingsRead(const std::string& text) : SettingsFileCase(ToolFile::Kouzibaki, text)
    {
        m.FormulaBFormat = "####0.000";
        m.FormulaBDecimals = 1;
    }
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

// The tool at its defaults after a refusal: nothing of the refused inputs left.
void ExpectAtDefaults(bool spillway, const Model& m, const std::string& label)
{
    EXPECT_EQ(m.SpillBasinArea, 0) << label;
    EXPECT_EQ(m.SpillRainA, 0) << label;
    EXPECT_EQ(m.SpillTopLevel, 0) << label;
    EXPECT_EQ(m.SpillCrestLevel, 0) << label;
    EXPECT_EQ(m.SpillReturnPeriod, 200) << label;
    EXPECT_EQ(m.SpillRainFactor, 1.0f) << label;
    EXPECT_EQ(m.SpillQFactor, 1.2f) << label;
    EXPECT_EQ(spillway ? m.SpillCrestCoef : m.SpillWeirMu, spillway ? 1.8f : 0.35f) << label;
}

// The tool `s`, opened over `m` with inputs taken, calculates finite values and its report prints
// no "Inf" or "NaN".
void ExpectCalculatedFinite(bool spillway, SpillScreen& s, const Model& m, const std::string& label)
{
    s.activated();
    if (m.SpillCurvePoint != 0) {
        const float adopted[] = {m.SpillwayL, m.SpillwayH, m.SpillwayS, m.SpillWeirL, m.SpillWeirH, m.SpillWeirS};
        for (float v : adopted) EXPECT_TRUE(std::isfinite(v)) << label;
    }
    testing::PageBench bench;
    static_cast<kelvo::SpillTool&>(bench.model()) = m;
    bench.model().SpillFormulaForm = m.SpillFormulaForm;
    bench.model().FormulaBFormat = m.FormulaBFormat;
    bench.model().PrintJobKind = spillway ? kPrintJobSpillway : kPrintJobOverflowWeir;
    EXPECT_NO_THROW(report::PrintSpillwayDesign(bench.printer())) << label;
    const std::string page = bench.dump();
    EXPECT_EQ(page.find("Inf"), std::string::npos) << label;
    EXPECT_EQ(page.find("NaN"), std::string::npos) << label;
}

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
        ExpectAtDefaults(spillway, f.m, label);
        return;
    }
    EXPECT_TRUE(shown.empty()) << label << ": " << (shown.empty() ? "" : shown[0]);
    ExpectCalculatedFinite(spillway, *s, f.m, label);
}

// The field behind box `name` of the spillway's or the weir's screen; none for b, which the file's
// check leaves to the box.
const FieldRange* BoxField(bool spillway, const std::string& name)
{
    const SpillFormula law = spillway ? SpillFormula::Spillway : SpillFormula::Weir;
    const std::pair<std::string, const FieldRange*> fields[] = {
        {"Text15", &kSpillYearsRange},         {"Text16", &kSpillRainFactorRange}, {"Text19", &kSpillQFactorRange},
        {"Text7", &kSpillTimeRange},           {"Text1", &kSpillAreaRange},        {"Text6", &kSpillRunoffRange},
        {"Text2", &kSpillARange},              {"Text4", &kSpillNRange},           {"Text5", &kSpillMRange},
        {"Text8", &SpillFreeboardRange(law)},  {"Text9", &kSpillCoefRange},        {"Text10", &SpillTopRange(law)},
        {"Text11", &SpillCrestRange(law)}};
    for (const auto& [box, field] : fields)
        if (box == name) return field;
    return nullptr;
}

// What a file's refusal says of `v` in box `name` of the tool over the worked inputs, once
// calculated: the box's own words, and the field's range where they leave a bound of it unsaid.
std::optional<std::string> BoxRefusal(bool spillway, const std::string& name, double v)
{
    SettingsRead f(JoinRecord(kSeed));
    auto s = f.open(spillway);
    s->activated();
    const FieldRows rows = s->fields();
    const FieldRow* row = FindField(rows, name);
    EXPECT_NE(row, nullptr) << name;
    std::optional<std::string> said = row ? row->rule.refusal(v, NumericRule::Occasion::Enter) : std::nullopt;
    if (const FieldRange* field = BoxField(spillway, name); said && field)
        said = RefusalNamingRange(*said, field->accepted);
    return said;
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

// The worked settings' inputs, as the tools hold them once the seed is read.
kelvo::SpillTool WorkedInputs()
{
    SettingsRead f(JoinRecord(kSeed));
    f.open(true);
    return f.m;
}

// The values a project brings: each input of the worked settings set in turn to each hostile
// number the project's block keeps. The tool refuses them when it opens, with the box's message
// after the project's name (the tools at their defaults, the project's file kept), or calculates
// them to finite values whose report holds no "Inf" or "NaN"; opened again, it says nothing more.
// The other tool, opened next, judges what the first one took by its own boxes in the same way (a
// level or freeboard the spillway's longer boxes take the weir's refuse), and says nothing over
// the defaults a refusal left.
TEST(SpillSettingsRead, EachHostileValueAProjectBringsIsRefusedWhenTheToolOpensOrCalculatesFinite)
{
    using testing::KeptAs;
    const kelvo::SpillTool worked = WorkedInputs();
    struct Input {
        const char* box;
        double (*set)(kelvo::SpillTool&, double);  // the value as the block keeps it, NaN when it cannot
    };
    // N, the two factors, T, A, f, a, b, n, m, S, the coefficients (C, then μ in the same box), EL, HWL
    const Input inputs[] = {
        {"Text15", [](kelvo::SpillTool& t, double v) { return KeptAs(t.SpillReturnPeriod, v); }},
        {"Text16", [](kelvo::SpillTool& t, double v) { return KeptAs(t.SpillRainFactor, v); }},
        {"Text19", [](kelvo::SpillTool& t, double v) { return KeptAs(t.SpillQFactor, v); }},
        {"Text7", [](kelvo::SpillTool& t, double v) { return KeptAs(t.SpillArrivalTime, v); }},
        {"Text1", [](kelvo::SpillTool& t, double v) { return KeptAs(t.SpillBasinArea, v); }},
        {"Text6", [](kelvo::SpillTool& t, double v) { return KeptAs(t.SpillRunoffCoef, v); }},
        {"Text2", [](kelvo::SpillTool& t, double v) { return KeptAs(t.SpillRainA, v); }},
        {"Text3", [](kelvo::SpillTool& t, double v) { return KeptAs(t.SpillRainB, v); }},
        {"Text4", [](kelvo::SpillTool& t, double v) { return KeptAs(t.SpillRainN, v); }},
        {"Text5", [](kelvo::SpillTool& t, double v) { return KeptAs(t.SpillRainM, v); }},
        {"Text8", [](kelvo::SpillTool& t, double v) { return KeptAs(t.SpillFreeboard, v); }},
        {"Text9", [](kelvo::SpillTool& t, double v) { return KeptAs(t.SpillCrestCoef, v); }},
        {"Text9", [](kelvo::SpillTool& t, double v) { return KeptAs(t.SpillWeirMu, v); }},
        {"Text10", [](kelvo::SpillTool& t, double v) { return KeptAs(t.SpillTopLevel, v); }},
        {"Text11", [](kelvo::SpillTool& t, double v) { return KeptAs(t.SpillCrestLevel, v); }},
    };
    int refused = 0, calculated = 0, refusedByTheOther = 0;
    for (const bool spillway : {true, false})
        for (const Input& in : inputs)
            for (const std::string& text : kHostileValues) {
                const std::string label = std::string(spillway ? "spillway " : "weir ") + in.box + " = " + text;
                kelvo::SpillTool brought = worked;
                const double v = in.set(brought, std::stod(text));
                if (std::isnan(v)) continue;
                // 0 is an input not given yet (asked for, or its default filled)
                // (judged before the project is saved: a tool fixture's folder is the project's)
                const auto refusalBy = [&](bool tool) { return v == 0 ? std::nullopt : BoxRefusal(tool, in.box, v); };
                const std::optional<std::string> message = refusalBy(spillway);
                const std::optional<std::string> otherBox = refusalBy(!spillway);

                SettingsRead f("");
                f.removeFile();
                testing::SavedProjectRoundTrip trip(f.folder);
                Model saved;
                trip.fill(saved);
                static_cast<kelvo::SpillTool&>(saved) = brought;
                ASSERT_TRUE(trip.saveAndOpen(saved, f.m, f.prompt)) << label;
                // Opens `tool` and expects its judgement of what the block holds then: `refusal`,
                // or none and, over inputs taken (not the defaults a refusal left), finite values.
                const auto expectOpening = [&](bool tool, const std::optional<std::string>& refusal, bool taken,
                                               const std::string& what) {
                    const std::vector<std::string> before = f.messages();
                    auto s = f.open(tool);
                    const std::vector<std::string> after = f.messages();
                    const std::vector<std::string> said(after.begin() + static_cast<std::ptrdiff_t>(before.size()),
                                                        after.end());
                    if (refusal) {
                        EXPECT_EQ(said, std::vector<std::string>{testing::SavedProjectRoundTrip::kHead + *refusal})
                            << what;
                        ExpectAtDefaults(tool, f.m, what);
                        EXPECT_TRUE(trip.fileKept()) << what;
                        return;
                    }
                    EXPECT_TRUE(said.empty()) << what << ": " << (said.empty() ? "" : said[0]);
                    if (taken)
                        ExpectCalculatedFinite(tool, *s, f.m, what);
                    else
                        ExpectAtDefaults(tool, f.m, what);
                };
                expectOpening(spillway, message, true, label);
                ++(message ? refused : calculated);
                // the other tool judges what the first one took by its own boxes
                const std::optional<std::string> other = message ? std::nullopt : otherBox;
                if (other) ++refusedByTheOther;
                expectOpening(!spillway, other, !message, label + ", then the other tool");
                // each judged once: either tool opened again says nothing more
                const std::size_t said = f.messages().size();
                f.open(spillway);
                f.open(!spillway);
                EXPECT_EQ(f.messages().size(), said) << label;
            }
    EXPECT_GT(refused, 0);
    EXPECT_GT(calculated, 0);
    EXPECT_GT(refusedByTheOther, 0);
}

// A freeboard of 2E6 the spillway's eight-character box takes but the weir's six do not, brought
// by a project: the spillway opens quietly, the weir then refuses it with its box's message after
// the project's name and starts from its defaults, and neither says more when opened again.
TEST(SpillSettingsRead, TheWeirJudgesAProjectsValuesTheSpillwayTook)
{
    kelvo::SpillTool brought = WorkedInputs();
    brought.SpillFreeboard = 2e6f;
    SettingsRead f("");
    f.removeFile();
    testing::SavedProjectRoundTrip trip(f.folder);
    Model saved;
    trip.fill(saved);
    static_cast<kelvo::SpillTool&>(saved) = brought;
    ASSERT_TRUE(trip.saveAndOpen(saved, f.m, f.prompt));
    f.open(true);
    EXPECT_TRUE(f.messages().empty());
    EXPECT_EQ(f.m.SpillFreeboard, 2e6f);
    f.open(false);
    // the weir's box takes a freeboard below what its three decimals show in six characters
    const std::string refusal = testing::SavedProjectRoundTrip::kHead + std::string(kWeirFreeboardRange.message) +
                                "\r\n(入力範囲：0≦値＜99.999495)";
    EXPECT_EQ(f.messages(), std::vector<std::string>{refusal});
    ExpectAtDefaults(false, f.m, "weir");
    EXPECT_EQ(f.m.SpillFreeboard, 0);
    EXPECT_TRUE(trip.fileKept());
    f.open(false);
    f.open(true);
    EXPECT_EQ(f.messages().size(), 1u);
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
    ExpectReadOf(false, text, RefusalNamingRange(kWeirTopRange), "weir EL 20000001");
    ExpectReadOf(true, text, std::nullopt, "spillway EL 20000001");
}

}  // namespace
}  // namespace kelvo::gui
