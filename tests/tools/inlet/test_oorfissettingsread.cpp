// The inlet-section screen's settings file read with values its boxes refuse: every input of the
// worked settings set in turn to extreme values is either refused with the box's own message (the
// screen then at its defaults, the file kept) or calculated to finite values whose report holds no
// "Inf" or "NaN"; and the damaged file of C1 99999999 with β 1e-320 is refused naming C1.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/files/toolblocks.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "input/outlet/outletsheet.h"
#include "report/pages/inlet/inletsection.h"
#include "tests/files/model_fixture.h"
#include "tests/report/pagebench.h"
#include "tests/tools/projectroundtrip.h"
#include "tests/tools/recordsweep.h"
#include "tests/tools/settingsfilecase.h"
#include "tools/inlet/oorfis.h"

namespace kelvo::gui {
namespace {

using namespace testing::recordsweep;

// Shape, α, β, Qc, C1, HL, HHL: a 1:1 rectangle for HHL 10, HL 8, Qc 1, C1 0.6.
const RecordLines kSeed = {{"1", "1", "1", "1", "0.6", "8", "10"}};

struct SettingsRead : testing::SettingsFileCase {
    explicit SettingsRead(const std::string& text) : SettingsFileCase(ToolFile::Orifis, text)
    {
        m.ReturnContext = 0;
        m.JobKind = kJobInletTool;
        m.PrintJobKind = kPrintJobInlet;
    }
};

std::string Refusal(const std::string& message) { return "'Orifis.$dt'は､\r\n" + message; }

// The screen at its defaults after a refusal: nothing of the refused inputs left.
void ExpectAtDefaults(const Model& m, const std::string& label)
{
    EXPECT_EQ(m.InletHHL, 0) << label;
    EXPECT_EQ(m.InletHL, 0) << label;
    EXPECT_EQ(m.InletQc, 0) << label;
    EXPECT_EQ(m.InletC1, kInletDefaultC1) << label;
    EXPECT_EQ(m.InletSectionShape, kInletRectangle) << label;
    EXPECT_EQ(m.InletAlpha, 1) << label;
    EXPECT_EQ(m.InletBeta, 1) << label;
}

// The screen `s` over `m`, its inputs taken, calculates finite values (or none) and its report
// prints no "Inf" or "NaN"; false when it calculates none.
bool ExpectCalculatedFinite(Oorfis& s, const Model& m, const std::string& label)
{
    if (s.calculate() != InletEnd::Result) return false;
    for (double v : {m.InletAo, m.InletB1, m.InletH1, m.InletAo2, m.InletWidth, m.InletHeight})
        EXPECT_TRUE(std::isfinite(v)) << label;
    testing::PageBench bench;
    static_cast<InletTool&>(bench.model()) = m;
    report::PrintInletSection(bench.printer());
    const std::string page = bench.dump();
    EXPECT_EQ(page.find("Inf"), std::string::npos) << label;
    EXPECT_EQ(page.find("NaN"), std::string::npos) << label;
    return true;
}

// Loads the screen over `text`: with a `message` the read is refused with it, the screen at its
// defaults and the file kept; without one it is taken, calculates to finite values and prints no
// "Inf" or "NaN".
void ExpectReadOf(const std::string& text, const std::optional<std::string>& message, const std::string& label)
{
    SettingsRead f(text);
    Oorfis s(f.m, f.prompt, [](const ReportJob&) {});
    s.load();
    const std::vector<std::string> shown = f.messages();
    if (message) {
        EXPECT_EQ(shown, std::vector<std::string>{Refusal(*message)}) << label;
        EXPECT_EQ(f.file(), text) << label;
        ExpectAtDefaults(f.m, label);
        return;
    }
    EXPECT_TRUE(shown.empty()) << label;
    ExpectCalculatedFinite(s, f.m, label);
}

// What the box `name` says of `v` typed over the worked inputs (HL's box compares with HHL 10).
std::optional<std::string> BoxRefusal(const std::string& name, double v)
{
    SettingsRead f(JoinRecord(kSeed));
    Oorfis s(f.m, f.prompt, [](const ReportJob&) {});
    s.load();
    const FieldRows rows = s.fields();
    const FieldRow* row = FindField(rows, name);
    EXPECT_NE(row, nullptr) << name;
    return row ? row->rule.refusal(v, NumericRule::Occasion::Enter) : std::nullopt;
}

TEST(OorfisSettingsRead, EachInputAtExtremeValuesIsRefusedAsItsBoxRefusesItOrCalculatedFinite)
{
    struct Input {
        int place;  // in the line
        const char* box;
    };
    const Input inputs[] = {{1, "Text5"}, {2, "Text6"}, {3, "Text3"}, {4, "Text4"}, {5, "Text2"}, {6, "Text1"}};
    int refused = 0;
    for (const Input& in : inputs)
        for (const std::string& v : kHostileValues) {
            const double value = std::stod(v);
            // 0 is an input not given yet; an HHL the box takes but not above the file's HL 8 is
            // HL's refusal
            std::optional<std::string> message = value == 0 ? std::nullopt : BoxRefusal(in.box, value);
            if (in.place == 6 && !message && value > 0 && value <= 8) message = kInletHLMessage;
            refused += message ? 1 : 0;
            ExpectReadOf(JoinRecord(WithField(kSeed, 0, static_cast<std::size_t>(in.place), v)), message,
                         std::string(in.box) + " = " + v);
        }
    EXPECT_EQ(refused, 45);  // of 48 values not 0: Qc, C1 and HL take 1E-300
}

// The worked inputs as a simple outlet sheet hands them over from its pond (HHL the spillway's
// sill 10, HL the first facility's sill 8, Qc 1, C1 0.6, a rectangle), and a 1:1 ratio the tool
// kept from before; each of them set in turn to each hostile number the pond's tables keep is
// refused as its box refuses it from a sheet (every input then at the screen's defaults) or
// calculated to finite values whose report holds no "Inf" or "NaN".
TEST(OorfisSettingsRead, EachInputASheetHandsOverAtExtremeValuesIsRefusedAsItsBoxRefusesItOrCalculatedFinite)
{
    struct Input {
        const char* box;
        std::function<double(Model&, double)> set;  // the value as the model keeps it
    };
    // a pond's cell keeps the value in its own type (a single's 1E-300 is 0)
    auto keep = [](auto& cell, double v) {
        cell = static_cast<std::remove_reference_t<decltype(cell)>>(v);
        return static_cast<double>(cell);
    };
    const Input inputs[] = {
        {"Text1", [keep](Model& m, double v) { return keep(m.OutletSill(1, 1, kSpillwaySlot), v); }},
        {"Text2", [keep](Model& m, double v) { return keep(m.OutletSill(1, 1, 1), v); }},
        {"Text3", [keep](Model& m, double v) { return keep(m.AllowableQc(1, 1), v); }},
        {"Text4", [keep](Model& m, double v) { return keep(m.OutletC1(1, 1, 1, 1), v); }},
        {"Text5", [](Model& m, double v) { return m.InletAlpha = v; }},
        {"Text6", [](Model& m, double v) { return m.InletBeta = v; }},
    };
    const char* values[] = {"1E+308", "-1E+308", "3.4E+38", "1E-300", "0", "-1", "2147483648", "-32768", "99999999"};
    int refused = 0, calculated = 0;
    for (const Input& in : inputs)
        for (const char* text : values) {
            const std::string label = std::string(in.box) + " = " + text;
            SettingsRead f("");
            std::filesystem::remove(f.path());
            fixture::ChainPond(f.m, kGuidelineSimpleSheet);
            f.m.ReturnContext = kReturnFromInletTool;
            f.m.OutletSill(1, 1, kSpillwaySlot) = 10;
            f.m.OutletSill(1, 1, 1) = 8;
            f.m.AllowableQc(1, 1) = 1;
            f.m.OutletC1(1, 1, 1, 1) = 0.6;
            f.m.OutletShape(1, 1, 1, 1) = kInletRectangle;
            f.m.InletAlpha = f.m.InletBeta = 1;
            const double v = in.set(f.m, std::stod(text));
            if (!std::isfinite(v)) continue;  // beyond its cell: no file brings it (the reader's refusal)
            FillInletToolInputs(f.m);

            // what the box says of the value typed on the sheet's screen (0: not given); an HHL not
            // above the sill 8 is HL's refusal
            std::optional<std::string> message;
            if (v != 0) {
                SettingsRead typed("");
                typed.m.ReturnContext = kReturnFromInletTool;
                typed.m.InletHHL = 10, typed.m.InletHL = 8;
                Oorfis s(typed.m, typed.prompt, [](const ReportJob&) {});
                message = FindField(s.fields(), in.box)->rule.refusal(v, NumericRule::Occasion::Enter);
                if (std::string(in.box) == "Text1" && !message && v <= 8) message = kInletHLMessage;
            }
            Oorfis s(f.m, f.prompt, [](const ReportJob&) {});
            s.load();
            if (message) {
                ++refused;
                EXPECT_EQ(f.messages(), std::vector<std::string>{*message}) << label;
                EXPECT_EQ(f.m.InletHHL, 0) << label;
                EXPECT_EQ(f.m.InletQc, 0) << label;
                EXPECT_EQ(f.m.InletC1, kInletDefaultC1) << label;
                EXPECT_EQ(f.m.InletAlpha, 1) << label;
                EXPECT_EQ(s.calculate(), InletEnd::Incomplete) << label;
                continue;
            }
            EXPECT_TRUE(f.messages().empty()) << label;
            if (s.calculate() != InletEnd::Result) continue;
            ++calculated;
            for (double r : {f.m.InletAo, f.m.InletB1, f.m.InletH1, f.m.InletAo2, f.m.InletWidth, f.m.InletHeight})
                EXPECT_TRUE(std::isfinite(r)) << label;
            testing::PageBench bench;
            static_cast<InletTool&>(bench.model()) = f.m;
            report::PrintInletSection(bench.printer());
            const std::string page = bench.dump();
            EXPECT_EQ(page.find("Inf"), std::string::npos) << label;
            EXPECT_EQ(page.find("NaN"), std::string::npos) << label;
        }
    EXPECT_GT(refused, 0);
    EXPECT_GT(calculated, 0);
}

// The values a project brings, the screen opened from the menu: each input of the worked
// settings set in turn to each hostile number. The screen refuses them when it opens, with the
// box's message after the project's name (the screen at its defaults, the project's file kept), or
// calculates them to finite values whose report holds no "Inf" or "NaN"; opened again, it says
// nothing more.
TEST(OorfisSettingsRead, EachHostileValueAProjectBringsIsRefusedWhenTheScreenOpensOrCalculatesFinite)
{
    InletTool worked;
    worked.InletSectionShape = kInletRectangle;
    worked.InletAlpha = worked.InletBeta = 1, worked.InletQc = 1, worked.InletC1 = 0.6;
    worked.InletHL = 8, worked.InletHHL = 10;
    struct Input {
        const char* box;
        double InletTool::*cell;
    };
    const Input inputs[] = {{"Text1", &InletTool::InletHHL}, {"Text2", &InletTool::InletHL},
                            {"Text3", &InletTool::InletQc},  {"Text4", &InletTool::InletC1},
                            {"Text5", &InletTool::InletAlpha}, {"Text6", &InletTool::InletBeta}};
    int refused = 0, calculated = 0;
    for (const Input& in : inputs)
        for (const std::string& text : kHostileValues) {
            const std::string label = std::string("project: ") + in.box + " = " + text;
            InletTool brought = worked;
            const double v = testing::KeptAs(brought.*in.cell, std::stod(text));
            // 0 is an input not given yet; an HHL the box takes but not above the worked HL 8 is
            // HL's refusal
            std::optional<std::string> message = v == 0 ? std::nullopt : BoxRefusal(in.box, v);
            if (in.cell == &InletTool::InletHHL && !message && v > 0 && v <= 8) message = kInletHLMessage;

            SettingsRead f("");
            f.removeFile();
            testing::SavedProjectRoundTrip trip(f.folder);
            Model saved;
            trip.fill(saved);
            static_cast<InletTool&>(saved) = brought;
            ASSERT_TRUE(trip.saveAndOpen(saved, f.m, f.prompt)) << label;
            f.m.ReturnContext = 0;
            f.m.JobKind = kJobInletTool;
            f.m.PrintJobKind = kPrintJobInlet;
            Oorfis s(f.m, f.prompt, [](const ReportJob&) {});
            s.load();
            const std::vector<std::string> shown = f.messages();
            if (message) {
                ++refused;
                EXPECT_EQ(shown, std::vector<std::string>{testing::SavedProjectRoundTrip::kHead + *message}) << label;
                ExpectAtDefaults(f.m, label);
                EXPECT_TRUE(trip.fileKept()) << label;
            } else {
                EXPECT_TRUE(shown.empty()) << label << ": " << (shown.empty() ? "" : shown[0]);
                calculated += ExpectCalculatedFinite(s, f.m, label) ? 1 : 0;
            }
            // judged once
            const std::size_t said = f.messages().size();
            Oorfis again(f.m, f.prompt, [](const ReportJob&) {});
            again.load();
            EXPECT_EQ(f.messages().size(), said) << label;
        }
    EXPECT_GT(refused, 0);
    EXPECT_GT(calculated, 0);
}

// A project's HHL of 10000 is a level a sheet hands over but not one the menu's box takes: opened
// from a sheet the screen takes it (the sheet's rule, every time), opened from the menu afterwards
// it refuses it with the box's message after the project's name.
TEST(OorfisSettingsRead, AProjectsValueASheetTakesIsStillJudgedWhenTheMenuOpensTheScreen)
{
    SettingsRead f("");
    f.removeFile();
    testing::SavedProjectRoundTrip trip(f.folder);
    Model saved;
    trip.fill(saved);
    InletTool& t = saved;
    t.InletSectionShape = kInletRectangle;
    t.InletAlpha = t.InletBeta = 1, t.InletQc = 1, t.InletC1 = 0.6, t.InletHL = 8, t.InletHHL = 10000;
    ASSERT_TRUE(trip.saveAndOpen(saved, f.m, f.prompt));
    f.m.ReturnContext = kReturnFromInletTool;
    for (int opening = 1; opening <= 2; ++opening) {
        Oorfis fromSheet(f.m, f.prompt, [](const ReportJob&) {});
        fromSheet.load();
        EXPECT_TRUE(f.messages().empty()) << opening;
        EXPECT_EQ(f.m.InletHHL, 10000) << opening;
    }
    f.m.ReturnContext = 0;
    Oorfis fromMenu(f.m, f.prompt, [](const ReportJob&) {});
    fromMenu.load();
    EXPECT_EQ(f.messages(), std::vector<std::string>{testing::SavedProjectRoundTrip::kHead + kInletHHLMessage});
    ExpectAtDefaults(f.m, "from the menu");
    EXPECT_TRUE(trip.fileKept());
}

TEST(OorfisSettingsRead, TheSeedIsTakenWhole)
{
    SettingsRead f(JoinRecord(kSeed));
    Oorfis s(f.m, f.prompt, [](const ReportJob&) {});
    s.load();
    EXPECT_TRUE(f.messages().empty());
    EXPECT_EQ(f.m.InletHHL, 10);
    EXPECT_EQ(f.m.InletC1, 0.6);
    EXPECT_EQ(s.calculate(), InletEnd::Result);
}

TEST(OorfisSettingsRead, TheDamagedFileIsRefusedNamingC1)
{
    const std::string text = FileBytes(std::string(KELVO_TEST_DATA) + "/damaged/tools/inlet_orifis_C1_99999999_beta_1e-320.txt");
    ASSERT_FALSE(text.empty());
    ExpectReadOf(text, kInletC1Message, "damaged file");
}

}  // namespace
}  // namespace kelvo::gui
