// The concentration-time tool's settings file read with values the reach screen refuses: t1, a
// reach's length and its velocity or drop of the worked velocity and Kraven settings set in turn to
// extreme values are either refused with the field's message (the tool then at its defaults, the
// file kept) or calculated to finite values whose report holds no "Inf" or "NaN"; and the damaged
// files (a length of 1E+308, a velocity of 1E-300, a drop of 1e-45) are refused naming the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/files/projectread.h"
#include "core/files/projectwrite.h"
#include "core/files/readprep.h"
#include "core/model/rangetext.h"
#include "report/pages/toc/tocchannel.h"
#include "report/pages/toc/tockadoya.h"
#include "tests/files/model_fixture.h"
#include "tests/report/pagebench.h"
#include "tests/tools/projectroundtrip.h"
#include "tests/tools/recordsweep.h"
#include "tests/tools/toc/toc_fixture.h"
#include "tools/toc/timeshurui.h"
#include "tools/toc/tkadoya.h"
#include "tools/toc/tocdoken.h"
#include "tools/toc/tocreach.h"
#include "tools/toc/ttokraben.h"

namespace kelvo::gui {
namespace {

using toctest::TocFixture;
using namespace testing::recordsweep;

// The lines of a settings file: the formula, "count,t1", 10 lengths, 10 velocities or drops.
RecordLines Seed(int16_t formula)
{
    std::vector<std::string> lines = {std::to_string(formula), "10,5"};
    for (int i = 0; i < 10; ++i) lines.push_back(std::to_string(90 + 10 * i));
    for (int i = 0; i < 10; ++i) lines.push_back(formula == kTocVelocity ? "1.5" : (i % 3 == 2 ? "0.3" : "1.2"));
    return RecordOfLines(lines);
}

std::string Refusal(const std::string& message) { return "'Time.$dt'は､\r\n" + message; }

// Opens the tool over the settings `text`: with a `message` the read is refused with it, the tool
// at its defaults and the file kept; without one the reach screen calculates, to finite values
// printed without "Inf" or "NaN", or refuses with the calculation's message.
void ExpectReadOf(const std::string& text, const std::optional<std::string>& message, const std::string& label)
{
    TocFixture x;
    x.fromMenu();
    x.writeSettings(text);
    Timeshurui start(x.m, x.prompt);
    start.load();
    if (message) {
        EXPECT_EQ(x.messages(), std::vector<std::string>{Refusal(*message)}) << label;
        EXPECT_EQ(x.settings(), text) << label;
        EXPECT_EQ(x.m.TocFormula, kTocVelocity) << label;
        EXPECT_EQ(x.m.TocRowCount, 0) << label;
        EXPECT_EQ(x.m.TocInflowTime, 0) << label;
        EXPECT_EQ(x.m.TocSectionLength(1), 0) << label;
        return;
    }
    ASSERT_TRUE(x.messages().empty()) << label;
    const int16_t formula = x.m.TocFormula;
    x.m.ResultPrintOn = 2;
    Ttokraben reach(x.m, x.prompt, x.preview(), toctest::kPrinters, "LP-1");
    reach.load();
    if (reach.activate() != TocOutcome::Result) {
        EXPECT_EQ(x.messages().size(), 1u) << label;
        return;
    }
    EXPECT_TRUE(std::isfinite(x.m.TocResult)) << label;
    for (int i = 1; i <= x.m.TocRowCount; ++i) {
        EXPECT_TRUE(std::isfinite(x.m.TocSectionTime(i))) << label << " reach " << i;
        EXPECT_TRUE(std::isfinite(x.m.TocSectionSlope(i))) << label << " reach " << i;
    }
    testing::PageBench bench;
    static_cast<TocTool&>(bench.model()) = x.m;
    if (formula == kTocVelocity) report::PrintTcToryu(bench.printer());
    else report::PrintTcKraben(bench.printer());
    const std::string page = bench.dump();
    EXPECT_EQ(page.find("Inf"), std::string::npos) << label;
    EXPECT_EQ(page.find("NaN"), std::string::npos) << label;
}

TEST(TocSettingsRead, EachValueAtExtremesIsRefusedWithItsFieldMessageOrCalculatedFinite)
{
    struct Field {
        int16_t formula;
        int line;  // in Seed(formula)
        std::string message;  // its refusal of the values it does not take
    };
    const Field fields[] = {
        {kTocVelocity, 1, kTocInflowTimeMessage},
        {kTocVelocity, 2, "河道区間No.1" + RefusalNamingRange(kTocReachLengthRange)},
        {kTocVelocity, 12, "河道区間No.1" + RefusalNamingRange(kTocReachVelocityRange)},
        {kTocKraven, 1, kTocInflowTimeMessage},
        {kTocKraven, 11, "河道区間No.10" + RefusalNamingRange(kTocReachLengthRange)},
        {kTocKraven, 14, "河道区間No.3" + TocDropRefusal(kTocKraven)},
    };
    for (const Field& f : fields)
        for (const std::string& v : kHostileValues) {
            // the count and t1 share the second line
            const RecordLines lines = WithField(Seed(f.formula), static_cast<std::size_t>(f.line), f.line == 1 ? 1 : 0, v);
            const double value = std::stod(v);
            // Kraven takes a level or rising reach too
            const bool taken = value == 0 || (f.line == 1 && value == 1E-300) ||
                               (f.formula == kTocKraven && f.line == 14 && (value == -1 || value == -32768));
            // t1 is kept in single precision: ±1E+308 does not read
            const bool unreadable = f.line == 1 && std::abs(value) == 1E+308;
            // the file's unreadable words name the value: line 2, after the count of reaches
            const std::optional<std::string> message =
                unreadable ? std::optional<std::string>(kToolSettingsUnreadable + "（2行目の2番目の値）")
                           : (taken ? std::nullopt : std::optional<std::string>(f.message));
            ExpectReadOf(JoinRecord(lines), message,
                         "formula " + std::to_string(f.formula) + " line " + std::to_string(f.line + 1) + " = " + v);
        }
}

// The PWRI formula's settings: a natural basin, L 1000 m, H 10 m.
TEST(TocSettingsRead, PwriLAndHAtExtremesAreRefusedWithTheirFieldMessageOrCalculatedFinite)
{
    const std::string messages[] = {RefusalNamingRange(kDokenLRange), RefusalNamingRange(kDokenHRange)};
    const RecordLines seed = {{"4"}, {"2", "1000", "10"}};
    for (int place : {1, 2})
        for (const std::string& v : kHostileValues) {
            const std::string text = JoinRecord(WithField(seed, 1, static_cast<std::size_t>(place), v));
            const std::string label = (place == 1 ? "L = " : "H = ") + v;
            TocFixture x;
            x.fromMenu();
            x.writeSettings(text);
            Timeshurui start(x.m, x.prompt);
            start.load();
            if (std::stod(v) != 0) {
                EXPECT_EQ(x.messages(), std::vector<std::string>{Refusal(messages[place - 1])}) << label;
                EXPECT_EQ(x.settings(), text) << label;
                EXPECT_EQ(x.m.TocFormula, kTocVelocity) << label;
                EXPECT_EQ(x.m.DokenL, 0) << label;
                continue;
            }
            EXPECT_TRUE(x.messages().empty()) << label;
            EXPECT_EQ(x.m.TocFormula, kTocPwri) << label;
            EXPECT_NE(DokenCalculate(x.m), DokenEnd::Result) << label;  // a value still to be given
        }
}

// The Kadoya formula's settings: C weighted, minutes, CA1 10 with F1 0.9, CA2 30 with F2 0.5,
// I = 5000 / (ti + 40).
TEST(TocSettingsRead, KadoyaValuesAtExtremesAreRefusedWithTheirFieldMessageOrCalculatedFinite)
{
    const RecordLines seed = {{"5"}, {"1", "180", "1", "10", "30", "0.9", "0.5", "5000", "40", "1", "1"}};
    struct Field {
        int place;  // in the line
        std::string message;
        std::vector<std::string> taken;
        bool single;  // kept in single precision: ±1E+308 does not read
    };
    const Field fields[] = {
        {3, RefusalNamingRange(kKadoyaAreaRange), {"1E-300", "0", "99999999"}, false},  // 0 <= CA < 1e9 (nine characters)
        {5, RefusalNamingRange(kKadoyaCoefRange), {"1E-300", "0"}, true},               // 0 <= F < 2
        {1, RefusalNamingRange(kKadoyaCRange), {"1E-300", "0"}, true},                  // 0 < C < 500
        {7, RefusalNamingRange(kKadoyaARange), {"1E-300", "0"}, false},                 // 0 < a < 1000000
        {8, RefusalNamingRange(kKadoyaBRange), {"1E-300", "0", "-1", "-32768"}, false}, // -100000 < b < 100000
        {9, RefusalNamingRange(kKadoyaNRange), {"1E-300", "0"}, false},                 // 0 < n <= 100000
        {10, RefusalNamingRange(kKadoyaMRange), {"1E-300", "0"}, false},                // 0 < m <= 100000
    };
    int printed = 0;
    for (const Field& f : fields)
        for (const std::string& v : kHostileValues) {
            const std::string text = JoinRecord(WithField(seed, 1, static_cast<std::size_t>(f.place), v));
            const std::string label = "value " + std::to_string(f.place + 1) + " = " + v;
            TocFixture x;
            x.fromMenu();
            x.writeSettings(text);
            Timeshurui start(x.m, x.prompt);
            start.load();
            const bool taken = std::find(f.taken.begin(), f.taken.end(), v) != f.taken.end();
            const bool unreadable = f.single && (v == "1E+308" || v == "-1E+308");
            if (unreadable || !taken) {
                const std::string where = "（2行目の" + std::to_string(f.place + 1) + "番目の値）";
                EXPECT_EQ(x.messages(),
                          std::vector<std::string>{Refusal(unreadable ? kToolSettingsUnreadable + where : f.message)})
                    << label;
                EXPECT_EQ(x.settings(), text) << label;
                EXPECT_EQ(x.m.TocFormula, kTocVelocity) << label;
                EXPECT_EQ(x.m.KadoyaA, 0) << label;
                continue;
            }
            ASSERT_TRUE(x.messages().empty()) << label;
            ASSERT_EQ(x.m.TocFormula, kTocKadoya) << label;
            x.m.ResultPrintOn = 2;
            Tkadoya screen(x.m, x.prompt, x.preview(), toctest::kPrinters, "LP-1");
            screen.load();
            if (screen.calculate() != TocOutcome::Result) continue;
            EXPECT_TRUE(std::isfinite(x.m.TocResult)) << label;
            testing::PageBench bench;
            static_cast<TocTool&>(bench.model()) = x.m;
            report::PrintTcKadoya(bench.printer());
            const std::string page = bench.dump();
            EXPECT_EQ(page.find("Inf"), std::string::npos) << label;
            EXPECT_EQ(page.find("NaN"), std::string::npos) << label;
            ++printed;
        }
    EXPECT_GT(printed, 0);  // the seed's values calculate and print
}

TEST(TocSettingsRead, TheSeedsCalculate)
{
    for (int16_t formula : {kTocVelocity, kTocKraven}) {
        TocFixture x;
        x.fromMenu();
        x.writeSettings(JoinRecord(Seed(formula)));
        Timeshurui start(x.m, x.prompt);
        start.load();
        EXPECT_EQ(x.m.TocFormula, formula);
        x.m.ResultPrintOn = 2;
        Ttokraben reach(x.m, x.prompt, x.preview(), toctest::kPrinters, "LP-1");
        reach.load();
        EXPECT_EQ(reach.activate(), TocOutcome::Result) << formula;
        EXPECT_TRUE(x.messages().empty());
    }
}

TEST(TocSettingsRead, TheDamagedFilesAreRefusedNamingTheField)
{
    struct Case {
        const char* file;
        std::string message;
    };
    const Case cases[] = {
        {"toc_time_settings_reach_length_1e308.txt", "河道区間No.1" + RefusalNamingRange(kTocReachLengthRange)},
        {"toc_time_settings_velocity_1e-300.txt", "河道区間No.1" + RefusalNamingRange(kTocReachVelocityRange)},
        {"toc_time_settings_kraven_drop_1e-45.txt", "河道区間No.6" + TocDropRefusal(kTocKraven)},
    };
    for (const Case& c : cases) {
        const std::string text = FileBytes(std::string(KELVO_TEST_DATA) + "/damaged/tools/" + c.file);
        ASSERT_FALSE(text.empty()) << c.file;
        ExpectReadOf(text, c.message, c.file);
    }
}

// The tool's values a project brings (the velocity formula's t1, length and velocity of reach 1,
// the PWRI formula's L, the Kadoya formula's a), each set in turn to each hostile number the record
// keeps: the formula choice refuses them when it opens, with the field's message after the
// project's name, the tool at its defaults and the project's file kept; or they are taken, and the
// reach screen calculates them to finite values printed without "Inf" or "NaN".
TEST(TocSettingsRead, EachHostileValueAProjectBringsIsRefusedWhenTheToolOpensOrCalculatesFinite)
{
    struct Value {
        int16_t formula;
        std::string message;
        std::vector<std::string> taken;
        std::function<bool(TocTool&, double)> set;  // false when the record cannot keep the number
    };
    auto dbl = [](double& (*cell)(TocTool&)) {
        return [cell](TocTool& t, double v) { return (cell(t) = v), true; };
    };
    const Value values[] = {
        {kTocVelocity, kTocInflowTimeMessage, {"1E-300", "0"},
         [](TocTool& t, double v) {
             t.TocInflowTime = static_cast<float>(v);
             return std::isfinite(t.TocInflowTime);
         }},
        {kTocVelocity, "河道区間No.1" + RefusalNamingRange(kTocReachLengthRange), {"0"}, dbl([](TocTool& t) -> double& { return t.TocSectionLength(1); })},
        {kTocVelocity, "河道区間No.1" + RefusalNamingRange(kTocReachVelocityRange), {"0"},
         dbl([](TocTool& t) -> double& { return t.TocSectionVelocity(1); })},
        {kTocPwri, RefusalNamingRange(kDokenLRange), {"0"}, dbl([](TocTool& t) -> double& { return t.DokenL; })},
        {kTocKadoya, RefusalNamingRange(kKadoyaARange), {"1E-300", "0"}, dbl([](TocTool& t) -> double& { return t.KadoyaA; })},
    };
    const std::string head = testing::SavedProjectRoundTrip::kHead;
    int refused = 0, taken = 0;
    for (const Value& value : values)
        for (const std::string& text : kHostileValues) {
            SCOPED_TRACE("formula " + std::to_string(value.formula) + " " + value.message + " = " + text);
            // the project is saved in the fixture's own folder (a second temporary folder of this
            // test would be the same folder, emptied when the fixture is made)
            TocFixture x;
            testing::SavedProjectRoundTrip trip(x.folder);
            Model saved;
            trip.fill(saved);
            TocTool& t = saved;
            t.TocFormula = value.formula;
            t.TocRowCount = 2, t.TocInflowTime = 5;
            for (int i = 1; i <= 2; ++i) t.TocSectionLength(i) = 100, t.TocSectionVelocity(i) = 1.5;
            t.DokenL = 1000, t.DokenH = 10, t.TocRowCode(1) = 2;
            t.KadoyaCoefCMode = 1, t.TocKadoyaC = 180, t.KadoyaTimeUnit = 1, t.KadoyaArea1 = 10, t.KadoyaArea2 = 30;
            t.TocKadoyaCoef1 = 0.9f, t.TocKadoyaCoef2 = 0.5f, t.KadoyaA = 5000, t.KadoyaB = 40, t.KadoyaN = 1, t.KadoyaM = 1;
            if (!value.set(t, std::stod(text))) continue;  // beyond the record: the reader's refusal
            ASSERT_TRUE(trip.saveAndOpen(saved, x.m, x.prompt));
            x.fromBasin();
            Timeshurui start(x.m, x.prompt);
            start.load();
            if (std::find(value.taken.begin(), value.taken.end(), text) == value.taken.end()) {
                ++refused;
                EXPECT_EQ(x.messages(), std::vector<std::string>{head + value.message});
                EXPECT_EQ(x.m.TocFormula, kTocVelocity);  // the tool at its defaults
                EXPECT_EQ(x.m.TocRowCount, 0);
                EXPECT_EQ(x.m.TocSectionLength(1), 0);
                EXPECT_EQ(x.m.KadoyaA, 0);
                EXPECT_TRUE(trip.fileKept());
                // judged once: the screen opened again says nothing more
                Timeshurui again(x.m, x.prompt);
                again.load();
                EXPECT_EQ(x.messages().size(), 1u);
                continue;
            }
            ++taken;
            ASSERT_TRUE(x.messages().empty());
            EXPECT_EQ(x.m.TocFormula, value.formula);
            if (value.formula != kTocVelocity) continue;
            x.m.ResultPrintOn = 2;
            Ttokraben reach(x.m, x.prompt, x.preview(), toctest::kPrinters, "LP-1");
            reach.load();
            if (reach.activate() != TocOutcome::Result) continue;
            EXPECT_TRUE(std::isfinite(x.m.TocResult));
            testing::PageBench bench;
            static_cast<TocTool&>(bench.model()) = x.m;
            report::PrintTcToryu(bench.printer());
            const std::string page = bench.dump();
            EXPECT_EQ(page.find("Inf"), std::string::npos);
            EXPECT_EQ(page.find("NaN"), std::string::npos);
        }
    EXPECT_GT(refused, 0);
    EXPECT_GT(taken, 0);
}

}  // namespace
}  // namespace kelvo::gui
