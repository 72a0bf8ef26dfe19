// The design infiltration file's values against the amount screen's fields: each value of the
// seed set in turn to each hostile number is either refused at the start of the chain with the
// field's own message (the tool's data as they were, the file kept), or read and calculated to
// finite coefficients and QD, and the report printed from it holds no "Inf" or "NaN".
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/chain/startchain.h"
#include "chains/pondchains.h"
#include "core/files/projectread.h"
#include "core/files/projectwrite.h"
#include "core/files/readprep.h"
#include "core/files/toolfiles.h"
#include "core/seams/prompt.h"
#include "report/pages/sinto/fieldtestreport.h"
#include "tests/files/model_fixture.h"
#include "tests/report/pagebench.h"
#include "tests/report/pagetexts.h"
#include "tests/tools/projectroundtrip.h"
#include "tests/tools/recordsweep.h"
#include "tools/sinto/sintocalc.h"
#include "tools/sinto/ssintoryo.h"
#include "tools/sinto/ssintoshurui.h"

namespace kelvo::gui {
namespace {

using namespace testing::recordsweep;

std::string Data(const std::string& name) { return std::string(KELVO_TEST_DATA) + "/damaged/tools/" + name; }

struct Place {
    int line, field;     // 0-based
    const char* symbol;  // the field's name in a refusal above its range ("" where one message serves)
    std::string below;
};

// Whether `said` tells `words`, followed by the field's range where the words leave a bound unsaid
// (the exact ranges are checked over the damaged files below).
bool Tells(const std::string& said, const std::string& words)
{
    const std::string ranged = words + "\r\n(入力範囲：";
    return said == words || (said.rfind(ranged, 0) == 0 && said.back() == ')');
}

// The refusal of a test point's input: "測点" i "の" and its column's message.
std::string PointRefusal(int point, const FieldRange& range) { return "測点" + std::to_string(point) + "の" + std::string(range.message); }

TEST(SintoRecordCheck, EachHostileValueIsRefusedWithItsFieldsMessageOrCalculatesFinite)
{
    fixture::TempFolder folder;
    // the seed: the service-life reproducer with its service life of 20 years, its a15 typed and
    // one test point (707 cm², 10 cm, 5000 cm³/hr, 12 °C)
    RecordLines seed = ReadRecord(Data("sinto_service_life_-32768.dat"));
    seed[3][5] = "20";
    seed[0][6] = "2";
    seed[0][5] = "1";
    seed.insert(seed.begin() + 1, std::vector<std::string>{"707", "10", "5000", "12"});
    const Place places[] = {
        {2, 2, "Ｋ3", kSintoK3Message},  {2, 3, "Ｋ4", kSintoK4Message},  {2, 4, "Ｋ5", kSintoK5Message},
        {2, 5, "α", kSintoAlphaMessage}, {2, 6, "HD", kSintoHDMessage},  {2, 7, "AP", kSintoAPMessage},
        {3, 1, "L", kSintoTrenchWidthLeft}, {4, 0, "SO", kSintoSoMessage}, {4, 1, "A", kSintoCatchAreaMessage},
        {4, 2, "f", kSintoCoefFMessage}, {4, 3, "L", kSintoMsgInfilArea}, {4, 4, "RO", kSintoRoLeft},
        {4, 5, "T", kSintoServiceLifeMessage}, {5, 3, "a15", kSintoA15Message},
        {1, 0, "", PointRefusal(1, kSintoTestAreaRange)}, {1, 1, "", PointRefusal(1, kSintoTestDepthRange)},
        {1, 2, "", PointRefusal(1, kSintoTestQRange)}, {1, 3, "", PointRefusal(1, kSintoTestTempRange)},
    };
    const std::string path = folder / "hostile.dat";
    int refused = 0, read = 0;
    for (const Place& p : places)
        for (const std::string& value : kHostileValues) {
            SCOPED_TRACE("line " + std::to_string(p.line + 1) + " field " + std::to_string(p.field + 1) + " = " + value);
            const std::string bytes =
                WriteCase(path, WithField(seed, static_cast<std::size_t>(p.line), static_cast<std::size_t>(p.field), value));

            testing::PageBench bench;
            Model& m = bench.model();
            m.DataFolder = folder.root();
            m.SintoTitle = "前の題";
            ScriptedPrompt prompt;
            if (OpenToolFile(m, prompt, kPrintJobSinto, path, kToolRefusalHead)) {
                ++read;
                if (std::string(p.symbol) == "a15") {
                    // only an a15 its box takes typed (a single's 1E-300 is 0, one not entered)
                    Model typed;
                    ScriptedPrompt typedPrompt;
                    SintoKindChoice kind(typed, typedPrompt);
                    const FieldRows rows = kind.fields();  // kept while its rule is used
                    const NumericRule& box = FindField(rows, "Text1")->rule;
                    const double v = box.toStorage(std::stod(value));
                    EXPECT_TRUE(v == 0 || !box.unheld(v, NumericRule::Occasion::Enter)) << v;
                }
                if (p.line == 1) {
                    // a test point read is one the grid takes, and it evaluates to finite values
                    EXPECT_TRUE(SintoTestValueHeld(p.field + 1, std::stod(value)));
                    SintoEvaluateTests(m);
                    EXPECT_TRUE(std::isfinite(m.InfilTestQ15(1)) && std::isfinite(m.InfilTestA15(1)) &&
                                std::isfinite(m.SintoA15));
                }
                SintoCalculate(m);
                EXPECT_TRUE(std::isfinite(m.SintoK1) && std::isfinite(m.SintoK2) && std::isfinite(m.SintoQD));
                report::PrintTestInfiltration(bench.printer());
                for (const std::string& t : testing::pagetexts::Texts(bench))
                    EXPECT_TRUE(t.find("Inf") == std::string::npos && t.find("NaN") == std::string::npos) << t;
                continue;
            }
            ++refused;
            const std::vector<std::string> messages = prompt.texts(ScriptedPrompt::Kind::Message);
            ASSERT_EQ(messages.size(), 1u);
            const std::string head = "'hostile.dat'は､\r\n";
            const double v = std::stod(value);
            const bool serviceLife = p.line == 4 && p.field == 5;
            const std::string where =
                "（" + std::to_string(p.line + 1) + "行目の" + std::to_string(p.field + 1) + "番目の値）";
            if (messages[0] == head + "設計浸透量の計算データではありません" + where) {
                // only a number beyond what the record keeps it in is no data of the tool
                EXPECT_TRUE(!std::isfinite(static_cast<float>(v)) || (serviceLife && std::abs(v) > 32767));
                continue;
            }
            const std::string above = head + p.symbol + "は\r\nこの欄には ";
            EXPECT_TRUE(Tells(messages[0], head + p.below) || (*p.symbol && messages[0].rfind(above, 0) == 0))
                << messages[0];
            EXPECT_EQ(m.SintoTitle, "前の題");  // the tool's data as they were
            EXPECT_EQ(FileBytes(path), bytes);
        }
    EXPECT_GT(refused, 0);
    EXPECT_GT(read, 0);
}

// The tool's values a project brings, each set in turn to each hostile number the record keeps:
// the tool's first screen refuses them with the field's message after the project's name and
// opens at its defaults (the project's file kept), or they calculate to finite values whose report
// holds no "Inf" or "NaN".
TEST(SintoRecordCheck, EachHostileValueAProjectBringsIsRefusedWhenTheToolOpensOrCalculatesFinite)
{
    fixture::TempFolder folder;
    testing::SavedProjectRoundTrip trip(folder);
    ToolFileRead<SintoTool> seed = ReadSintoFile(Data("sinto_service_life_-32768.dat"), Model{});
    ASSERT_TRUE(seed.read());
    seed.record.SintoServiceLife = 20;
    seed.record.SintoTitle = "前の題";
    struct Value {
        const char* symbol;  // "" where one message serves
        std::string below;
        std::function<bool(SintoTool&, double)> set;  // false when the record cannot keep the number
    };
    // one test point of the seed's values with one of its inputs (grid column `col`) set
    auto point = [](int col) {
        return [col](SintoTool& t, double v) {
            t.InfilTestRows = 1;
            t.A15Mode = kSintoA15FromTests;
            double inputs[] = {707, 10, 5000, 12};
            inputs[col - 1] = v;
            t.SintoTestArea(1) = inputs[0], t.SintoTestDepth(1) = inputs[1], t.SintoTestQ(1) = inputs[2];
            t.InfilTestTemp(1) = static_cast<float>(inputs[3]);
            return std::isfinite(t.InfilTestTemp(1));
        };
    };
    auto single = [](float SintoTool::*member) {
        return [member](SintoTool& t, double v) {
            t.*member = static_cast<float>(v);
            return std::isfinite(t.*member);
        };
    };
    auto dbl = [](double SintoTool::*member) {
        return [member](SintoTool& t, double v) {
            t.*member = v;
            return true;
        };
    };
    const Value values[] = {
        {"Ｋ3", kSintoK3Message, single(&SintoTool::SintoK3)},
        {"α", kSintoAlphaMessage, single(&SintoTool::SintoAlpha)},
        {"AP", kSintoAPMessage, single(&SintoTool::SintoAP)},
        {"L", kSintoTrenchWidthLeft, dbl(&SintoTool::SintoTrenchWidth)},
        {"D", kSintoDiameterMessage, dbl(&SintoTool::SintoCylDiameter)},
        {"SO", kSintoSoMessage, single(&SintoTool::SintoSo)},
        {"A", kSintoCatchAreaMessage, dbl(&SintoTool::SintoCatchArea)},
        {"RO", kSintoRoLeft, dbl(&SintoTool::SintoAnnualRain)},
        {"T", kSintoServiceLifeMessage,
         [](SintoTool& t, double v) {
             if (!(std::abs(v) <= 32767)) return false;
             t.SintoServiceLife = static_cast<int16_t>(v);
             return true;
         }},
        {"", PointRefusal(1, kSintoTestAreaRange), point(1)},
        {"", PointRefusal(1, kSintoTestDepthRange), point(2)},
        {"", PointRefusal(1, kSintoTestQRange), point(3)},
        {"", PointRefusal(1, kSintoTestTempRange), point(4)},
    };
    const std::string head = testing::SavedProjectRoundTrip::kHead;
    int refused = 0, read = 0;
    for (const Value& value : values)
        for (const std::string& text : kHostileValues) {
            SCOPED_TRACE(std::string(value.symbol) + " = " + text);
            Model saved;
            trip.fill(saved);
            static_cast<SintoTool&>(saved) = seed.record;
            if (!value.set(saved, std::stod(text))) continue;  // beyond the record: the reader's refusal
            ScriptedPrompt prompt;
            Model m;
            ASSERT_TRUE(trip.saveAndOpen(saved, m, prompt));
            m.ReturnContext = kReturnFromInfilTool;
            SintoKindChoice first(m, prompt);
            first.load();
            const std::vector<std::string> said = prompt.texts(ScriptedPrompt::Kind::Message);
            if (said.empty()) {
                ++read;
                SintoEvaluateTests(m);
                EXPECT_TRUE(std::isfinite(m.InfilTestQ15(1)) && std::isfinite(m.InfilTestA15(1)) &&
                            std::isfinite(m.SintoA15));
                SintoCalculate(m);
                EXPECT_TRUE(std::isfinite(m.SintoK1) && std::isfinite(m.SintoK2) && std::isfinite(m.SintoQD));
                testing::PageBench bench;
                static_cast<SintoTool&>(bench.model()) = m;
                report::PrintTestInfiltration(bench.printer());
                for (const std::string& t : testing::pagetexts::Texts(bench))
                    EXPECT_TRUE(t.find("Inf") == std::string::npos && t.find("NaN") == std::string::npos) << t;
                continue;
            }
            ++refused;
            ASSERT_EQ(said.size(), 1u);
            const std::string above = head + value.symbol + "は\r\nこの欄には ";
            EXPECT_TRUE(Tells(said[0], head + value.below) || (*value.symbol && said[0].rfind(above, 0) == 0))
                << said[0];
            // the tool at its defaults: nothing of the project's values left
            EXPECT_EQ(m.SintoTitle, "");
            EXPECT_EQ(m.SintoServiceLife, 0);
            EXPECT_EQ(m.SintoQD, 0);
            EXPECT_TRUE(trip.fileKept());
        }
    EXPECT_GT(refused, 0);
    EXPECT_GT(read, 0);
}

TEST(SintoRecordCheck, TheHostileFilesAreRefusedNamingTheirField)
{
    struct Case {
        const char* file;
        std::string message;
    };
    const Case cases[] = {
        // T's box takes 1 to 999 years, L's (cm) 0.001 to 999999.999: the words name one bound
        {"sinto_service_life_-32768.dat",
         "'sinto_service_life_-32768.dat'は､\r\n" + kSintoServiceLifeMessage + "\r\n(入力範囲：1≦値≦999)"},
        {"sinto_trench_width_1e-300.dat",
         "'sinto_trench_width_1e-300.dat'は､\r\n" + kSintoTrenchWidthLeft + "\r\n(入力範囲：0.001≦値≦999999.999)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        fixture::TempFolder folder;
        Model m;
        m.DataFolder = folder.root();
        ScriptedPrompt prompt;
        const std::string kept = FileBytes(Data(c.file));
        EXPECT_FALSE(OpenToolFile(m, prompt, kPrintJobSinto, Data(c.file), kToolRefusalHead));
        EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{c.message});
        EXPECT_EQ(m.SintoServiceLife, 0);
        EXPECT_EQ(FileBytes(Data(c.file)), kept);
    }
}

}  // namespace
}  // namespace kelvo::gui
