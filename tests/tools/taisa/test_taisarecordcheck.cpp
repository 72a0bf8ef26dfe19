// The planned sediment file's values against the method screens' fields: the development years,
// the unit volumes and the schedule's areas, each set in turn to each hostile number, are refused at
// the start of the chain with their field's message naming the item (the tool's data as they were,
// the file kept) exactly when the field refuses the number typed, a 0 being a value not entered;
// otherwise the file is read, calculated, and the report printed from it holds no "Inf" or "NaN".
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/chain/startchain.h"
#include "chains/pondchains.h"
#include "core/files/projectread.h"
#include "core/files/projectwrite.h"
#include "core/files/readprep.h"
#include "core/files/toolblocks.h"
#include "core/files/toolfiles.h"
#include "core/seams/prompt.h"
#include "report/pages/taisa/sedimentpages.h"
#include "tests/files/model_fixture.h"
#include "tests/report/pagebench.h"
#include "tests/report/pagetexts.h"
#include "tests/tools/projectroundtrip.h"
#include "tests/tools/recordsweep.h"
#include "tools/taisa/ptaisakouku.h"
#include "tools/taisa/taisacalc.h"
#include "tools/taisa/taisaframe.h"

namespace kelvo::gui {
namespace {

using namespace testing::recordsweep;

const std::string kRepro = std::string(KELVO_TEST_DATA) + "/damaged/tools/taisa_schedule_area_1e308.dat";
// The area of item 1, year 1 is the file's fifth line.
constexpr std::size_t kAreaLine = 4;

// A value of the seed: its line and field (0-based), the field of the schedule screen that shows
// it, and what the file's refusal puts before the field's message.
struct Place {
    std::size_t line, field;
    const char* box;  // "fa" the schedule's area table
    std::string named;
};

// What the schedule screen's field says of `value` typed (none when it takes it); a value its
// storage keeps as 0 (a 16-bit year of 1E-300) is one not entered, which a file may hold.
std::optional<std::string> Typed(const Place& p, const std::string& value)
{
    Model m;
    m.SedimentItemCount = 3;
    ScriptedPrompt prompt;
    SedimentSchedule screen(m, prompt);
    screen.load();
    if (std::string(p.box) == "fa") {
        screen.faCommit(0, 1, value, false);
        const std::vector<std::string> said = prompt.texts(ScriptedPrompt::Kind::Message);
        return said.empty() ? std::nullopt : std::optional<std::string>(said.front());
    }
    const FieldRows rows = screen.fields();
    const NumericRule& rule = FindField(rows, p.box)->rule;
    const double stored = rule.toStorage(std::stod(value));
    if (stored == 0) return std::nullopt;
    return rule.refusal(stored, NumericRule::Occasion::Enter);
}

TEST(TaisaRecordCheck, EachHostileValueIsRefusedAsItsFieldRefusesItTypedOrCalculatesFinite)
{
    fixture::TempFolder folder;
    const RecordLines repro = ReadRecord(kRepro);
    ASSERT_EQ(repro[kAreaLine], std::vector<std::string>{"1E+308"});
    // the seed: the reproducer with a sound area
    const RecordLines seed = WithField(repro, kAreaLine, 0, "2");
    const std::string item1 = "開発地", item3 = "工区Ａ　造成法面";  // the seed's names of items 1 and 3
    const Place places[] = {
        {0, 7, "Text2", ""},                       // the development years
        {1, 1, "Text4_0", item1 + "の"},           // the unit volume of item 1
        {3, 1, "Text4_2", item3 + "の"},           // the unit volume of item 3
        {kAreaLine, 0, "fa", item1 + "の1年目の"},  // the area of item 1, year 1
    };
    const std::string path = folder / "hostile.dat";
    int refused = 0, read = 0;
    for (const Place& p : places)
        for (const std::string& value : kHostileValues) {
            SCOPED_TRACE(std::string(p.box) + " = " + value);
            const std::string bytes = WriteCase(path, WithField(seed, p.line, p.field, value));
            const std::optional<std::string> typed = Typed(p, value);
            // the area table refuses with its own words
            if (typed && std::string(p.box) == "fa") {
                EXPECT_EQ(*typed, kTaisaScheduleAreaMessage);
            }

            testing::PageBench bench;
            Model& m = bench.model();
            m.DataFolder = folder.root();
            m.TaisaTitle = "前の題";
            ScriptedPrompt prompt;
            if (OpenToolFile(m, prompt, kPrintJobTaisa, path, kToolRefusalHead)) {
                ++read;
                EXPECT_EQ(typed, std::nullopt);
                ScriptedPrompt screenPrompt;
                SedimentSchedule screen(m, screenPrompt);
                screen.load();
                EXPECT_TRUE(screen.calculate());
                report::PrintSedimentSchedule(bench.printer());
                for (const std::string& t : testing::pagetexts::Texts(bench))
                    EXPECT_TRUE(t.find("Inf") == std::string::npos && t.find("NaN") == std::string::npos) << t;
                continue;
            }
            ++refused;
            const std::vector<std::string> said = prompt.texts(ScriptedPrompt::Kind::Message);
            ASSERT_EQ(said.size(), 1u);
            const std::string where =
                "（" + std::to_string(p.line + 1) + "行目の" + std::to_string(p.field + 1) + "番目の値）";
            if (said[0] == "'hostile.dat'は､\r\n" + kTaisaNotData + where) {
                // only a number beyond the record's 16-bit years is no data of the tool
                EXPECT_EQ(p.field, 7u);
                EXPECT_GT(std::abs(std::stod(value)), 32767);
                continue;
            }
            ASSERT_TRUE(typed.has_value());
            EXPECT_EQ(said[0], "'hostile.dat'は､\r\n" + p.named + *typed);
            EXPECT_EQ(m.TaisaTitle, "前の題");  // the tool's data as they were
            EXPECT_EQ(FileBytes(path), bytes);
        }
    EXPECT_GT(refused, 0);
    EXPECT_GT(read, 0);
}

// The tool's values a project brings, each set in turn to each hostile number the record keeps:
// the method screen refuses them when it opens, with the field's message after the project's name,
// and starts from the defaults (the project's file kept), or calculates them to a report that holds
// no "Inf" or "NaN".
TEST(TaisaRecordCheck, EachHostileValueAProjectBringsIsRefusedWhenTheScreenOpensOrCalculatesFinite)
{
    fixture::TempFolder folder;
    // the seed: the reproducer with a sound area
    const std::string sound = folder / "sound.dat";
    WriteCase(sound, WithField(ReadRecord(kRepro), kAreaLine, 0, "2"));
    ToolFileRead<TaisaTool> seed = ReadTaisaFile(sound, Model{});
    ASSERT_TRUE(seed.read());
    seed.record.TaisaTitle = "前の題";
    testing::SavedProjectRoundTrip trip(folder);
    struct Value {
        Place place;
        std::function<bool(TaisaTool&, double)> set;  // false when the record cannot keep the number
    };
    const Value values[] = {
        {{0, 7, "Text2", ""},
         [](TaisaTool& t, double v) {
             if (!(std::abs(v) <= 32767)) return false;
             t.SedimentDevYears = static_cast<int16_t>(std::lround(v));
             return true;
         }},
        {{1, 1, "Text4_0", "開発地の"}, [](TaisaTool& t, double v) { return (t.TaisaUnitVolume(1) = v), true; }},
        {{kAreaLine, 0, "fa", "開発地の1年目の"}, [](TaisaTool& t, double v) { return (t.TaisaArea(1, 1) = v), true; }},
    };
    int refused = 0, read = 0;
    for (const Value& value : values)
        for (const std::string& text : kHostileValues) {
            SCOPED_TRACE(std::string(value.place.box) + " = " + text);
            Model saved;
            trip.fill(saved);
            static_cast<TaisaTool&>(saved) = seed.record;
            if (!value.set(saved, std::stod(text))) continue;  // beyond the record: the reader's refusal
            ScriptedPrompt prompt;
            const std::optional<std::string> typed = Typed(value.place, text);

            testing::PageBench bench;
            Model& m = bench.model();
            ASSERT_TRUE(trip.saveAndOpen(saved, m, prompt));
            SedimentSchedule screen(m, prompt);
            screen.load();
            const std::vector<std::string> said = prompt.texts(ScriptedPrompt::Kind::Message);
            if (said.empty()) {
                ++read;
                EXPECT_EQ(typed, std::nullopt);
                EXPECT_TRUE(screen.calculate());
                report::PrintSedimentSchedule(bench.printer());
                for (const std::string& t : testing::pagetexts::Texts(bench))
                    EXPECT_TRUE(t.find("Inf") == std::string::npos && t.find("NaN") == std::string::npos) << t;
                continue;
            }
            ++refused;
            ASSERT_TRUE(typed.has_value());
            EXPECT_EQ(said,
                      std::vector<std::string>{testing::SavedProjectRoundTrip::kHead + value.place.named + *typed});
            EXPECT_EQ(m.TaisaTitle, "");  // the tool at its defaults
            EXPECT_EQ(m.TaisaArea(1, 1), 0);
            EXPECT_EQ(m.SedimentItemCount, 4);
            EXPECT_TRUE(trip.fileKept());
        }
    EXPECT_GT(refused, 0);
    EXPECT_GT(read, 0);
}

TEST(TaisaRecordCheck, ACountBeyondTheFourItemsIsRefusedWithTheCountsMessage)
{
    fixture::TempFolder folder;
    // five items of eight years: the record keeps them, the screens show four at most
    const RecordLines lines = WithField(WithField(ReadRecord(kRepro), kAreaLine, 0, "2"), 0, 5, "5");
    RecordLines withFifth(lines.begin(), lines.begin() + 4);
    withFifth.push_back({"\"D\"", "150"});
    withFifth.push_back({"\"E\"", "150"});
    withFifth.insert(withFifth.end(), lines.begin() + 4, lines.end());
    for (int y = 1; y <= 2 * 8; ++y) withFifth.push_back({"0.5"});
    const std::string path = folder / "five.dat";
    WriteCase(path, withFifth);
    Model m;
    m.DataFolder = folder.root();
    ScriptedPrompt prompt;
    EXPECT_FALSE(OpenToolFile(m, prompt, kPrintJobTaisa, path, kToolRefusalHead));
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{"'five.dat'は､\r\n" + kTaisaCountMessage});
    EXPECT_EQ(m.SedimentItemCount, 0);
}

TEST(TaisaRecordCheck, TheHostileFileIsRefusedNamingItsItemAndYear)
{
    fixture::TempFolder folder;
    Model m;
    m.DataFolder = folder.root();
    ScriptedPrompt prompt;
    const std::string kept = FileBytes(kRepro);
    EXPECT_FALSE(OpenToolFile(m, prompt, kPrintJobTaisa, kRepro, kToolRefusalHead));
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message),
              std::vector<std::string>{"'taisa_schedule_area_1e308.dat'は､\r\n開発地の1年目の" + kTaisaScheduleAreaMessage});
    EXPECT_EQ(m.TaisaArea(1, 1), 0);
    EXPECT_EQ(FileBytes(kRepro), kept);
}

}  // namespace
}  // namespace kelvo::gui
