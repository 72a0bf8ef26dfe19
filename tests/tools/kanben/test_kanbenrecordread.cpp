// A simplified-method data file opened from the start screen with values its input fields refuse:
// the area, f, a, b, n, T and Qc of an old 2.21 record of an infiltration pond set in turn to
// extreme values are either refused with the field's own message (nothing of the file taken, the
// file kept) or taken, and then the input screen calculates to finite values or refuses, and the
// pond's report page holds no "Inf" or "NaN"; the damaged file of a = 1e308 is refused naming a.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/chain/startchain.h"
#include "chains/pondchains.h"
#include "core/files/atomicfile.h"
#include "core/files/toolblocks.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "core/vb/cp932.h"
#include "report/pages/kanben/infiltrationpondpage.h"
#include "tests/files/model_fixture.h"
#include "tests/report/pagebench.h"
#include "tools/kanben/gkaninp.h"
#include "tools/kanben/storagevolume.h"

namespace kelvo::gui {
namespace {

// Title, office, area 12.5 ha, f 0.8, a 500, b 10, n 0.5 (read as 500 over m 1000), T 60, Qc 1.5,
// Z 1.25, one row, kind 2 (an infiltration pond); one facility row.
const std::vector<std::string> kSeed = {"\"題\"", "\"所\"", "12.5", "0.8", "500", "10", "0.5", "60", "1.5", "1.25", "1", "2"};
const std::string kRow = "\"池\",1,2,3,4\r\n";

std::string Record(const std::vector<std::string>& values)
{
    std::string line;
    for (const std::string& v : values) line += (line.empty() ? "" : ",") + v;
    return line + "\r\n" + kRow;
}

std::string Bytes(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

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

// Opens `bytes` as a simplified-method file: with a `message` it is refused with it (the file
// kept, nothing of it taken); without one it is taken, and the input screen either refuses to go
// on or calculates to finite values whose report page holds no "Inf" or "NaN".
void ExpectOpenOf(const std::string& bytes, const std::optional<std::string>& message, const std::string& label)
{
    fixture::TempFolder folder;
    const std::filesystem::path file = folder / "k.dat";
    ASSERT_TRUE(WriteFileAtomically(file, bytes));
    Model m;
    m.DataFolder = folder / "data";  // the chain's last-folder file goes there
    Before(m);
    ScriptedPrompt told;
    const bool read = OpenToolFile(m, told, kChainKanben, file.string(), kToolRefusalHead);
    if (message) {
        EXPECT_FALSE(read) << label;
        EXPECT_EQ(told.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{"'k.dat'は､\r\n" + *message})
            << label;
        EXPECT_EQ(m.KanbenA, 7) << label;  // nothing of the file taken
        EXPECT_EQ(Bytes(file), bytes) << label;
        return;
    }
    ASSERT_TRUE(read) << label;
    ASSERT_TRUE(told.events.empty()) << label;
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
    const std::vector<std::string> values = {"1E+308", "-1E+308",    "3.4E+38", "1E-300",  "0",
                                             "-1",     "2147483648", "-32768",  "99999999"};
    struct Field {
        int place;  // in the record's first line
        std::string message;
        std::vector<std::string> taken;  // the values the field takes (0: not given)
        bool single;  // kept in single precision: ±1E+308 does not read
    };
    const Field fields[] = {
        {2, kGkAreaMessage, {"1E-300", "0", "99999999"}, false},   // 0 < A < 1e9 (nine characters)
        {3, kGkCoefMessage, {"1E-300", "0"}, true},                // 0 < f < 2
        {4, kGkAMessage, {"1E-300", "0"}, false},                  // 0 < a < 1000000
        {5, kGkBMessage, {"1E-300", "0", "-1", "-32768"}, false},  // -100000 < b < 100000
        {6, kGkNMessage, {"1E-300", "0"}, true},                   // n x 1000: 0 < n < 10000
        {7, kGkTMessage, {"1E-300", "0", "99999999"}, true},       // 0 < T < 1e9 (nine characters)
        {8, kGkQcMessage, {"1E-300", "0"}, true},                  // 0 <= Qc < 10000
    };
    for (const Field& f : fields)
        for (const std::string& v : values) {
            std::vector<std::string> line = kSeed;
            line[f.place] = v;
            const bool taken = std::find(f.taken.begin(), f.taken.end(), v) != f.taken.end();
            const bool unreadable = f.single && (v == "1E+308" || v == "-1E+308");
            // a number beyond a single is no data of the tool, named by its place in the file
            const std::string where = "（1行目の" + std::to_string(f.place + 1) + "番目の値）";
            const std::optional<std::string> message =
                unreadable ? std::optional<std::string>(kKanbenNotData + where)
                           : (taken ? std::nullopt : std::optional<std::string>(f.message));
            ExpectOpenOf(Cp932Encode(Record(line)), message, "value " + std::to_string(f.place + 1) + " = " + v);
        }
}

TEST(KanbenRecordRead, TheSeedIsTakenAndCalculated)
{
    fixture::TempFolder folder;
    const std::filesystem::path file = folder / "k.dat";
    ASSERT_TRUE(WriteFileAtomically(file, Cp932Encode(Record(kSeed))));
    Model m;
    m.DataFolder = folder / "data";
    Before(m);
    ScriptedPrompt told;
    ASSERT_TRUE(OpenToolFile(m, told, kChainKanben, file.string(), kToolRefusalHead));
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
    const std::string bytes = Bytes(std::string(KELVO_TEST_DATA) + "/damaged/tools/kanben_221_a_1e308.dat");
    ASSERT_FALSE(bytes.empty());
    ExpectOpenOf(bytes, kGkAMessage, "damaged file");
}

}  // namespace
}  // namespace kelvo::gui
