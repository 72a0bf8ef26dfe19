// A simplified-method data file opened from the start screen with values its input fields refuse:
// the area, f, a, b, n, T and Qc of an old 2.21 record of an infiltration pond set in turn to
// extreme values are either refused with the field's own message (nothing of the file taken, the
// file kept) or taken, and then the input screen calculates to finite values or refuses, and the
// pond's report page holds no "Inf" or "NaN"; the damaged file of a = 1e308 is refused naming a.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/chain/startchain.h"
#include "chains/pondchains.h"
#include "core/files/projectread.h"
#include "core/files/projectwrite.h"
#include "core/files/readprep.h"
#include "core/files/toolblocks.h"
#include "core/model/model.h"
#include "core/model/rangetext.h"
#include "core/seams/prompt.h"
#include "core/vb/cp932.h"
#include "report/pages/guideline/guidelinepond.h"
#include "report/pages/kanben/combinedreduction.h"
#include "report/pages/kanben/infiltrationpondpage.h"
#include "tests/files/model_fixture.h"
#include "tests/report/pagebench.h"
#include "tests/tools/projectroundtrip.h"
#include "tests/tools/recordsweep.h"
#include "tools/guideline/guidelinecalc.h"
#include "tools/kanben/combinedvolume.h"
#include "tools/kanben/gkaninp.h"
#include "tools/kanben/gkanshurui.h"
#include "tools/kanben/kanbencalc.h"
#include "tools/kanben/kanbenranges.h"
#include "tools/kanben/offsitevolume.h"
#include "tools/kanben/pondingtime.h"
#include "tools/kanben/storagevolume.h"

namespace kelvo::gui {
namespace {

using namespace testing::recordsweep;

// Title, office, area 12.5 ha, f 0.8, a 500, b 10, n 0.5 (read as 500 over m 1000), T 60, Qc 1.5,
// Z 1.25, one row, kind 2 (an infiltration pond); one facility row.
const RecordLines kSeed = {{"\"題\"", "\"所\"", "12.5", "0.8", "500", "10", "0.5", "60", "1.5", "1.25", "1", "2"},
                           {"\"池\"", "1", "2", "3", "4"}};

// The data before the file: the pond's K and a' (a 2.21 record holds neither) and the formula.
void Before(Model& m)
{
    m.KanbenTitle = "前の題";
    m.KanbenA = 7;
    m.KanbenInfilK = 0.001f;
    m.KanbenInfilPondArea = 1000;
    m.KanbenTiUnit = kKanbenTiMinutes;
    m.FormulaBDecimals = 1;
    m.FormulaBFormat = "####0.000";
}

// Writes `bytes` as the file k.dat in `folder` and opens it as a simplified-method file over `m`
// holding data before it: with a `message` it is refused with it, nothing of it taken and the file
// kept (false); without one it is taken with nothing said (true, the caller goes on with it).
bool OpenedAsTaken(Model& m, const fixture::TempFolder& folder, const std::string& bytes,
                   const std::optional<std::string>& message, const std::string& label)
{
    const std::filesystem::path file = folder / "k.dat";
    WriteCase(file, bytes);
    m.DataFolder = folder / "data";  // the chain's last-folder file goes there
    Before(m);
    ScriptedPrompt told;
    const bool read = OpenToolFile(m, told, kPrintJobKanben, file.string(), kToolRefusalHead);
    if (message) {
        EXPECT_FALSE(read) << label;
        EXPECT_EQ(told.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{"'k.dat'は､\r\n" + *message})
            << label;
        EXPECT_EQ(m.KanbenA, 7) << label;  // nothing of the file taken
        EXPECT_EQ(FileBytes(file), bytes) << label;
        return false;
    }
    EXPECT_TRUE(read) << label;
    EXPECT_TRUE(told.events.empty()) << label;
    return read && told.events.empty();
}

// Opens `bytes` as a simplified-method file: with a `message` it is refused with it (the file
// kept, nothing of it taken); without one it is taken, and the input screen either refuses to go
// on or calculates to finite values whose report page holds no "Inf" or "NaN".
void ExpectOpenOf(const std::string& bytes, const std::optional<std::string>& message, const std::string& label)
{
    fixture::TempFolder folder;
    Model m;
    if (!OpenedAsTaken(m, folder, bytes, message, label)) return;
    EXPECT_EQ(m.KanbenKind, kKanbenKindInfilPond) << label;
    ScriptedPrompt prompt;
    Gkaninp screen(m, prompt);
    screen.load();
    screen.activate();
    if (!screen.next()) {
        EXPECT_FALSE(prompt.texts(ScriptedPrompt::Kind::Message).empty()) << label;
        return;
    }
    EXPECT_TRUE(std::isfinite(m.RoughVolume)) << label;
    testing::PageBench bench;
    static_cast<KanbenTool&>(bench.model()) = m;
    bench.model().KanbenFormulaForm = m.KanbenFormulaForm;
    bench.model().FormulaBFormat = m.FormulaBFormat;
    report::PrintInfiltrationPondVolume(bench.printer());
    const std::string page = bench.dump();
    EXPECT_EQ(page.find("Inf"), std::string::npos) << label;
    EXPECT_EQ(page.find("NaN"), std::string::npos) << label;
}

TEST(KanbenRecordRead, EachInputAtExtremeValuesIsRefusedWithItsFieldMessageOrTakenAndBounded)
{
    struct Field {
        int place;  // in the record's first line
        std::string message;
        std::vector<std::string> taken;  // the values the field takes (0: not given)
        bool single;  // kept in single precision: ±1E+308 does not read
    };
    const Field fields[] = {
        {2, RefusalNamingRange(kKanbenAreaRange), {"1E-300", "0", "99999999"}, false},   // 0 < A < 1e9 (nine characters)
        {3, RefusalNamingRange(kKanbenCoefRange), {"1E-300", "0"}, true},                // 0 < f < 2
        {4, RefusalNamingRange(kKanbenARange), {"1E-300", "0"}, false},                  // 0 < a < 1000000
        {5, RefusalNamingRange(kKanbenBRange), {"1E-300", "0", "-1", "-32768"}, false},  // -100000 < b < 100000
        {6, RefusalNamingRange(kKanbenNRange), {"1E-300", "0"}, true},                   // n x 1000: 0 < n < 10000
        {7, RefusalNamingRange(kKanbenTRange), {"1E-300", "0", "99999999"}, true},       // 0 < T < 1e9 (nine characters)
        {8, RefusalNamingRange(kKanbenQcRange), {"1E-300", "0"}, true},                  // 0 <= Qc < 10000
    };
    for (const Field& f : fields)
        for (const std::string& v : kHostileValues) {
            const bool taken = std::find(f.taken.begin(), f.taken.end(), v) != f.taken.end();
            const bool unreadable = f.single && (v == "1E+308" || v == "-1E+308");
            // a number beyond a single is no data of the tool, named by its place in the file
            const std::string where = "（1行目の" + std::to_string(f.place + 1) + "番目の値）";
            const std::optional<std::string> message =
                unreadable ? std::optional<std::string>(kKanbenNotData + where)
                           : (taken ? std::nullopt : std::optional<std::string>(f.message));
            ExpectOpenOf(Cp932Encode(JoinRecord(WithField(kSeed, 0, static_cast<std::size_t>(f.place), v))), message,
                         "value " + std::to_string(f.place + 1) + " = " + v);
        }
}

// A record of the current layout with one row, the guideline's inputs (A1 2.5, A2 0.5, A3 0.2 ha,
// f1 0.9, f2 0.6, three formulas 5000 / (t + 40), ti 10 min, h 2, hh 0.3, B0 5, B1 4 m), Z 1.25 and
// the ponding time's inputs (A 500 m2, C 0.6, a 0.05 m2, H1 2, H2 0.1 m). Its lines: the main
// inputs, the sub-area row, the facility row, f1 and f2, the guideline's 22 values, the ponding
// time's five, the formula form, the pavement row.
RecordLines CurrentSeed(const fixture::TempFolder& folder)
{
    Model m;
    m.KanbenTitle = "題";
    m.KanbenArea = 12.5, m.KanbenCoefF = 0.8f, m.KanbenA = 5000, m.KanbenB = 40, m.KanbenN = 1, m.KanbenM = 1;
    m.KanbenDuration = 60, m.KanbenQc = 1.5f, m.KanbenZ = kKanbenZOnSite;
    m.KanbenKind = kKanbenKindStorage, m.KanbenSite = 1, m.KanbenTiUnit = kKanbenTiMinutes;
    m.KanbenFacilityRows = 1;
    m.KanbenFacilityName(1) = "池";
    m.KanbenAreaInside = 2.5, m.KanbenAreaOutside = 0.5, m.KanbenAreaDirect = 0.2;
    m.KanbenCoefF1 = 0.9f, m.KanbenCoefF2 = 0.6f;
    m.KanbenA50 = m.KanbenA1y = m.KanbenA100 = 5000;
    m.KanbenB50 = m.KanbenB1y = m.KanbenB100 = 40;
    m.KanbenN50 = m.KanbenN1y = m.KanbenN100 = 1;
    m.KanbenM50 = m.KanbenM1y = m.KanbenM100 = 1;
    m.KanbenGuideTi = 10, m.KanbenHeadH = 2, m.KanbenOverflowHh = 0.3f, m.KanbenSpillB0 = 5, m.KanbenSpillB1 = 4;
    m.DrainArea = 500, m.DrainCoefC = 0.6f, m.DrainOrificeArea = 0.05f, m.DrainH1(1) = 2, m.DrainH2 = 0.1f;
    const std::filesystem::path seed = folder / "seed.dat";
    EXPECT_TRUE(ToolRecordSave(m, ToolRecord::Kanbn, seed.string()));
    return ReadRecord(seed);
}

// Opens the case `lines` as a simplified-method file over a model holding data before it: refused
// with `message` (nothing of it taken, the file kept) or taken, and then the guideline's and the
// ponding time's calculations end with a refusal or finite results, and the guideline's report
// holds no "Inf" or "NaN".
void ExpectCurrentOpenOf(const RecordLines& lines, const std::optional<std::string>& message, const std::string& label)
{
    fixture::TempFolder folder;
    testing::PageBench bench;
    Model& m = bench.model();
    if (!OpenedAsTaken(m, folder, JoinRecord(lines), message, label)) {
        // a record refused by a value leaves the title shown; one that does not read empties it
        if (message) {
            EXPECT_EQ(m.KanbenTitle, message->rfind(kKanbenNotData, 0) == 0 ? "" : "前の題") << label;
        }
        return;
    }
    if (!HAISUIKEISAN(m)) {
        EXPECT_TRUE(std::isfinite(m.DrainH1(2))) << label;
    }
    const GuidelineResult result = Gkeisan(m);
    if (!result.computed()) return;
    for (const double v : {m.KanbenQc * 1.0, m.KanbenVolume, m.KanbenRootX1, m.KanbenRootX2, m.KanbenRcZFc * 1.0})
        EXPECT_TRUE(std::isfinite(v)) << label;
    report::PrintGuidelinePond(bench.printer());
    const std::string page = bench.dump();
    EXPECT_EQ(page.find("Inf"), std::string::npos) << label;
    EXPECT_EQ(page.find("NaN"), std::string::npos) << label;
}

// Z, the guideline's inputs and the ponding time's, each set in turn to the hostile values: a
// value its field takes (a 0 being one not given) is read and calculated, any other refused with
// the field's message; a number beyond a single in a single field does not read at all.
TEST(KanbenRecordRead, ZTheGuidelineAndThePondingTimeAtExtremeValuesAreRefusedWithTheirFieldsMessage)
{
    fixture::TempFolder folder;
    const RecordLines seed = CurrentSeed(folder);
    ASSERT_EQ(seed.size(), 8u);
    ASSERT_EQ(seed[4].size(), 22u);
    ASSERT_EQ(seed[5].size(), 5u);
    struct Field {
        std::size_t line, place;
        std::function<bool(double)> takes;  // the field's judgement of a value it holds
        std::string message;
        bool single;  // kept in single precision
    };
    auto in = [](const FieldRange& range) { return [&range](double v) { return range.holds(v); }; };
    const Field fields[] = {
        {0, 11, [](double z) { return KanbenZAccepted(static_cast<float>(z)); }, kKanbenZMessage, true},
        {4, 1, in(kGuideA1Range), RefusalNamingRange(kGuideA1Range), false},
        {4, 2, in(kGuideA2Range), RefusalNamingRange(kGuideA2Range), false},
        {4, 3, in(kGuideA3Range), RefusalNamingRange(kGuideA3Range), false},
        {3, 0, in(kGuideCoefRange), RefusalNamingRange(kGuideCoefRange), true},
        {3, 1, in(kGuideCoefRange), RefusalNamingRange(kGuideCoefRange), true},
        {4, 4, in(kGuideTiRange), RefusalNamingRange(kGuideTiRange), true},
        {4, 5, in(kGuideARange), RefusalNamingRange(kGuideARange), false},   // a of 1/50
        {4, 9, in(kGuideBRange), RefusalNamingRange(kGuideBRange), false},   // b of 1/1
        {4, 13, in(kGuideNRange), RefusalNamingRange(kGuideNRange), true},   // n of 1/100
        {4, 14, in(kGuideMRange), RefusalNamingRange(kGuideMRange), true},   // m of 1/50
        {4, 17, in(kGuideHRange), RefusalNamingRange(kGuideHRange), true},
        {4, 18, in(kGuideHhRange), RefusalNamingRange(kGuideHhRange), true},
        {4, 19, in(kGuideB0Range), RefusalNamingRange(kGuideB0Range), true},
        {4, 20, in(kGuideB1Range), RefusalNamingRange(kGuideB1Range), true},
        {5, 0, in(kDrainAreaRange), RefusalNamingRange(kDrainAreaRange), true},
        {5, 1, in(kDrainCoefRange), RefusalNamingRange(kDrainCoefRange), true},
        {5, 2, in(kDrainOrificeRange), RefusalNamingRange(kDrainOrificeRange), true},
        {5, 3, in(kDrainH1Range), RefusalNamingRange(kDrainH1Range), true},
        {5, 4, in(kDrainH2Range), RefusalNamingRange(kDrainH2Range), true},
    };
    int refused = 0, taken = 0;
    for (const Field& f : fields)
        for (const std::string& v : kHostileValues) {
            const double value = std::stod(v);
            const double held = f.single ? static_cast<double>(static_cast<float>(value)) : value;
            std::optional<std::string> message;
            // beyond a single: no data of the tool, named by its place in the file
            if (!std::isfinite(held))
                message = kKanbenNotData + "（" + std::to_string(f.line + 1) + "行目の" + std::to_string(f.place + 1) +
                          "番目の値）";
            else if (held != 0 && !f.takes(held)) message = f.message;
            (message ? refused : taken) += 1;
            ExpectCurrentOpenOf(WithField(seed, f.line, f.place, v), message,
                                "line " + std::to_string(f.line + 1) + " value " + std::to_string(f.place + 1) + " = " + v);
        }
    EXPECT_GT(refused, 0);
    EXPECT_GT(taken, 0);
}

// The current seed of calculation kind `kind` whose one row is filled: zone 1, area 2000 m2 at
// 0.9 and the three Q, N pairs (kind 3), or Si / Ai 1.5 ha, Vci / fc 300, Qcsi / L 0.02 (kinds 4, 5).
RecordLines RowSeed(const fixture::TempFolder& folder, int16_t kind)
{
    RecordLines seed = CurrentSeed(folder);
    seed[0][13] = std::to_string(kind);
    seed[1] = kind == kKanbenKindWithInfil ? std::vector<std::string>{"1", "0.9", "0.5", "0.3", "10", "50"}
                                           : std::vector<std::string>{"0", "0", "0", "0", "0", "0"};
    seed[2] = {"\"池\"", kind == kKanbenKindWithInfil ? "2000" : "1.5", "300", "0.02", "0"};
    seed[7] = {"0.2", "100"};  // the pavement's Q and N
    return seed;
}

// A row's values of each table, each set in turn to the hostile values: a value below the widest
// number of its column either side of 0 is read and calculated (the reduction or the sub-area
// sums finite, the reduction's report without "Inf" or "NaN"), any other refused naming the row
// and its column.
TEST(KanbenRecordRead, ARowsValuesAtExtremeValuesAreRefusedNamingTheRowAndColumnOrCalculatedFinite)
{
    struct Cell {
        int16_t kind;
        std::size_t line, place;
        const KanbenRowColumn& column;
        bool single;
    };
    const Cell cells[] = {
        {kKanbenKindWithStorage, 2, 1, kKanbenStorageColumns[0], false},
        {kKanbenKindWithStorage, 2, 2, kKanbenStorageColumns[1], false},
        {kKanbenKindWithStorage, 2, 3, kKanbenStorageColumns[2], false},
        {kKanbenKindCombinedInfil, 2, 1, kKanbenInfilColumns[0], false},
        {kKanbenKindCombinedInfil, 2, 2, kKanbenInfilColumns[1], false},
        {kKanbenKindCombinedInfil, 2, 3, kKanbenInfilColumns[2], false},
        {kKanbenKindWithInfil, 2, 1, kKanbenSubAreaColumns[0], false},
        {kKanbenKindWithInfil, 1, 1, kKanbenSubAreaColumns[1], true},
        {kKanbenKindWithInfil, 1, 2, kKanbenSubAreaColumns[2], false},
        {kKanbenKindWithInfil, 1, 4, kKanbenSubAreaColumns[3], false},
        {kKanbenKindWithInfil, 1, 3, kKanbenSubAreaColumns[4], false},
        {kKanbenKindWithInfil, 1, 5, kKanbenSubAreaColumns[5], false},
        {kKanbenKindWithInfil, 7, 0, kKanbenSubAreaColumns[6], false},
        {kKanbenKindWithInfil, 7, 1, kKanbenSubAreaColumns[7], false},
    };
    fixture::TempFolder folder;
    int refused = 0, taken = 0;
    for (const Cell& c : cells)
        for (const std::string& v : kHostileValues) {
            const std::string label = "kind " + std::to_string(c.kind) + " " + std::string(c.column.name) + " = " + v;
            const double value = std::stod(v);
            const double held = c.single ? static_cast<double>(static_cast<float>(value)) : value;
            const std::filesystem::path file = folder / "k.dat";
            const std::string bytes = WriteCase(file, WithField(RowSeed(folder, c.kind), c.line, c.place, v));
            testing::PageBench bench;
            Model& m = bench.model();
            m.DataFolder = folder / "data";
            Before(m);
            ScriptedPrompt told;
            const bool read = OpenToolFile(m, told, kPrintJobKanben, file.string(), kToolRefusalHead);
            if (!std::isfinite(held) || std::abs(held) >= c.column.limit) {
                ++refused;
                EXPECT_FALSE(read) << label;
                const std::string where =
                    "（" + std::to_string(c.line + 1) + "行目の" + std::to_string(c.place + 1) + "番目の値）";
                const std::string message = std::isfinite(held) ? KanbenRowRefusal(1, c.column) : kKanbenNotData + where;
                EXPECT_EQ(told.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{"'k.dat'は､\r\n" + message})
                    << label;
                EXPECT_EQ(m.KanbenA, 7) << label;
                EXPECT_EQ(FileBytes(file), bytes) << label;
                continue;
            }
            ++taken;
            ASSERT_TRUE(read) << label << " " << (told.events.empty() ? "" : told.texts(ScriptedPrompt::Kind::Message)[0]);
            if (c.kind == kKanbenKindWithInfil) {
                KanbenSubAreaSums(m);
                for (const double s : {m.KanbenSumArea, m.KanbenRm, m.KanbenFc, m.KanbenCoefF * 1.0})
                    EXPECT_TRUE(std::isfinite(s)) << label;
                continue;
            }
            KanbenCalculate(m);
            teikeisan(m);
            for (const double s : {m.KanbenVcr, m.KanbenVcs, m.KanbenVc, m.KanbenVNet}) EXPECT_TRUE(std::isfinite(s)) << label;
            report::PrintCombinedReduction(bench.printer());
            const std::string page = bench.dump();
            EXPECT_EQ(page.find("Inf"), std::string::npos) << label;
            EXPECT_EQ(page.find("NaN"), std::string::npos) << label;
        }
    EXPECT_GT(refused, 0);
    EXPECT_GT(taken, 0);
}

TEST(KanbenRecordRead, ARowOfAnotherZoneIsRefusedNamingTheRow)
{
    fixture::TempFolder folder;
    for (const char* zone : {"3", "-1", "-32768"}) {
        const std::filesystem::path file = folder / "k.dat";
        WriteCase(file, WithField(RowSeed(folder, kKanbenKindWithInfil), 1, 0, zone));
        Model m;
        m.DataFolder = folder / "data";
        ScriptedPrompt told;
        EXPECT_FALSE(OpenToolFile(m, told, kPrintJobKanben, file.string(), kToolRefusalHead)) << zone;
        EXPECT_EQ(told.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{"'k.dat'は､\r\nNo.1" + kKanbenZoneMessage})
            << zone;
    }
}

// A C or a too small for its box, which would carry the ponding time past a single, is refused.
TEST(KanbenRecordRead, ACOrATooSmallForItsBoxIsRefusedWithItsMessage)
{
    fixture::TempFolder folder;
    const RecordLines seed = CurrentSeed(folder);
    ExpectCurrentOpenOf(WithField(seed, 5, 1, "1E-38"), RefusalNamingRange(kDrainCoefRange), "C = 1E-38");
    ExpectCurrentOpenOf(WithField(seed, 5, 2, "1E-38"), RefusalNamingRange(kDrainOrificeRange), "a = 1E-38");
    ExpectCurrentOpenOf(WithField(seed, 5, 2, "0.00001"), std::nullopt, "a = 0.00001");
}

TEST(KanbenRecordRead, TheCurrentSeedIsTakenAndItsGuidelineAndPondingTimeCalculate)
{
    fixture::TempFolder folder;
    testing::PageBench bench;
    Model& m = bench.model();
    const std::filesystem::path file = folder / "k.dat";
    WriteCase(file, CurrentSeed(folder));
    m.DataFolder = folder / "data";
    ScriptedPrompt told;
    ASSERT_TRUE(OpenToolFile(m, told, kPrintJobKanben, file.string(), kToolRefusalHead));
    EXPECT_EQ(HAISUIKEISAN(m), std::nullopt);
    EXPECT_GT(m.DrainH1(2), 0);
    EXPECT_TRUE(Gkeisan(m).computed());
    EXPECT_GT(m.KanbenVolume, 0);
}

TEST(KanbenRecordRead, TheSeedIsTakenAndCalculated)
{
    fixture::TempFolder folder;
    const std::filesystem::path file = folder / "k.dat";
    WriteCase(file, Cp932Encode(JoinRecord(kSeed)));
    Model m;
    m.DataFolder = folder / "data";
    Before(m);
    ScriptedPrompt told;
    ASSERT_TRUE(OpenToolFile(m, told, kPrintJobKanben, file.string(), kToolRefusalHead));
    EXPECT_EQ(m.KanbenA, 500);
    ScriptedPrompt prompt;
    Gkaninp screen(m, prompt);
    screen.load();
    screen.activate();
    EXPECT_TRUE(screen.next().has_value());
    EXPECT_GT(m.RoughVolume, 0);
}

TEST(KanbenRecordRead, TheDamagedFileOfA1e308IsRefusedNamingA)
{
    const std::string bytes = FileBytes(std::string(KELVO_TEST_DATA) + "/damaged/tools/kanben_221_a_1e308.dat");
    ASSERT_FALSE(bytes.empty());
    ExpectOpenOf(bytes, RefusalNamingRange(kKanbenARange), "damaged file");
}

// The tool's values a project brings (the area, a and Z of an infiltration pond), each set in turn
// to each hostile number the record keeps: the kind screen refuses them when it opens, with the
// field's message after the project's name, the tool at its defaults and the project's file kept,
// and says nothing when it opens again; or they are taken, and the input screen refuses to go on
// or calculates to finite values whose report page holds no "Inf" or "NaN".
TEST(KanbenRecordRead, EachHostileValueAProjectBringsIsRefusedWhenTheToolOpensOrCalculatesFinite)
{
    struct Value {
        std::string message;
        std::vector<std::string> taken;
        std::function<bool(KanbenTool&, double)> set;  // false when the record cannot keep the number
    };
    const Value values[] = {
        {RefusalNamingRange(kKanbenAreaRange), {"1E-300", "0", "99999999"}, [](KanbenTool& t, double v) { return (t.KanbenArea = v), true; }},
        {RefusalNamingRange(kKanbenARange), {"1E-300", "0"}, [](KanbenTool& t, double v) { return (t.KanbenA = v), true; }},
        {kKanbenZMessage, {"1E-300", "0"},
         [](KanbenTool& t, double v) {
             t.KanbenZ = static_cast<float>(v);
             return std::isfinite(t.KanbenZ);
         }},
    };
    fixture::TempFolder folder;
    testing::SavedProjectRoundTrip trip(folder);
    const std::string head = testing::SavedProjectRoundTrip::kHead;
    int refused = 0, taken = 0;
    for (const Value& value : values)
        for (const std::string& text : kHostileValues) {
            SCOPED_TRACE(value.message + " = " + text);
            Model saved;
            trip.fill(saved);
            KanbenTool& t = saved;
            t.KanbenTitle = "題";
            t.KanbenArea = 12.5, t.KanbenCoefF = 0.8f, t.KanbenA = 500, t.KanbenB = 10, t.KanbenN = 500, t.KanbenM = 1000;
            t.KanbenDuration = 60, t.KanbenQc = 1.5f, t.KanbenZ = kKanbenZOnSite, t.KanbenKind = kKanbenKindInfilPond;
            t.KanbenInfilK = 0.001f, t.KanbenInfilPondArea = 1000, t.KanbenTiUnit = kKanbenTiMinutes;
            if (!value.set(t, std::stod(text))) continue;  // beyond the record: the reader's refusal
            ScriptedPrompt prompt;
            Model m;
            ASSERT_TRUE(trip.saveAndOpen(saved, m, prompt));
            KanbenKindChoice kind(m, prompt);
            kind.load();
            if (std::find(value.taken.begin(), value.taken.end(), text) == value.taken.end()) {
                ++refused;
                EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{head + value.message});
                EXPECT_EQ(m.KanbenTitle, "");  // the tool at its defaults
                EXPECT_EQ(m.KanbenArea, 0);
                EXPECT_EQ(m.KanbenA, 0);
                EXPECT_TRUE(trip.fileKept());
                KanbenKindChoice again(m, prompt);
                again.load();
                EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message).size(), 1u);
                continue;
            }
            ++taken;
            ASSERT_TRUE(prompt.texts(ScriptedPrompt::Kind::Message).empty());
            EXPECT_EQ(m.KanbenTitle, "題");
            ScriptedPrompt told;
            Gkaninp screen(m, told);
            screen.load();
            screen.activate();
            if (!screen.next()) {
                EXPECT_FALSE(told.texts(ScriptedPrompt::Kind::Message).empty());
                continue;
            }
            EXPECT_TRUE(std::isfinite(m.RoughVolume));
            testing::PageBench bench;
            static_cast<KanbenTool&>(bench.model()) = m;
            bench.model().KanbenFormulaForm = m.KanbenFormulaForm;
            bench.model().FormulaBFormat = m.FormulaBFormat;
            report::PrintInfiltrationPondVolume(bench.printer());
            const std::string page = bench.dump();
            EXPECT_EQ(page.find("Inf"), std::string::npos);
            EXPECT_EQ(page.find("NaN"), std::string::npos);
        }
    EXPECT_GT(refused, 0);
    EXPECT_GT(taken, 0);
}

}  // namespace
}  // namespace kelvo::gui
