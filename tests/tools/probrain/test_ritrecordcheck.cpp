// The probability-rainfall record (.rid) read with values its entries refuse: the top N, a
// duration and rainfall cells of the worked record set in turn to extreme values are either
// refused with the entry's own message (nothing of the file taken, the file kept) or taken, and
// the tool's report pages then print no "Inf" or "NaN"; the counts, which shape the record, do not
// read.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/files/toolblocks.h"
#include "core/model/model.h"
#include "core/model/rangetext.h"
#include "core/seams/prompt.h"
#include "report/pages/probrain/ritconstants.h"
#include "report/pages/probrain/ritdatatables.h"
#include "report/pages/probrain/ritformulalist.h"
#include "report/pages/probrain/ritresults.h"
#include "tests/files/model_fixture.h"
#include "tests/report/pagebench.h"
#include "tests/tools/probrain/ritrecord_fixture.h"
#include "tests/tools/projectroundtrip.h"
#include "tests/tools/recordsweep.h"
#include "tools/probrain/ritinput.h"
#include "tools/probrain/ritranges.h"

namespace kelvo::gui {
namespace {

using namespace testing::recordsweep;

// The worked record, every method, the largest 20 years plotted.
Model WorkedRecord()
{
    Model m;
    fixture::PutRitRecord(m, 4, kRitFormulaTalbot, kRitMethodAll);
    m.RitThomasPoints = 2;
    m.RitTitle = "T";
    m.RitOffice = "O";
    return m;
}

// The lines of the worked record: 0 version and tag, 1 the method line, 2 the counts, 3..6 the
// durations, then (date, rainfall) by duration and year.
RecordLines Seed(const fixture::TempFolder& folder)
{
    Model m = WorkedRecord();
    const std::string path = folder / "seed.rid";
    EXPECT_TRUE(ToolRecordSave(m, ToolRecord::Rit, path));
    return ReadRecord(path);
}
constexpr std::size_t kMethodLine = 1, kCountLine = 2, kFirstDuration = 3, kFirstRain = 7;
constexpr std::size_t kLastRain = kFirstRain + 4 * 20 - 1;

struct RecordRead {
    fixture::TempFolder folder;
    Model m;
    ScriptedPrompt prompt;
    std::string path() const { return folder / "case.rid"; }
    bool load()
    {
        return ToolRecordLoad(m, ToolRecord::Rit, path(), prompt, [](const Model& r) { return RitRecordValues(r); });
    }
    std::vector<std::string> messages() const { return prompt.texts(ScriptedPrompt::Kind::Message); }
};

void ExpectPagesFinite(const Model& m, const std::string& label);

// Reads `text`: with `messages` given the read is refused with one of them, nothing taken and
// the file kept; without, it is taken and the report pages print no "Inf" or "NaN".
void ExpectReadOf(const std::string& text, const std::vector<std::string>& messages, const std::string& label)
{
    RecordRead f;
    WriteCase(f.path(), text);
    const bool read = f.load();
    const std::vector<std::string> shown = f.messages();
    if (!messages.empty()) {
        EXPECT_FALSE(read) << label;
        ASSERT_EQ(shown.size(), 1u) << label;
        bool known = false;
        for (const std::string& m : messages) known = known || shown[0] == "'" + f.path() + "'は､\r\n" + m;
        EXPECT_TRUE(known) << label << ": " << shown[0];
        EXPECT_EQ(FileBytes(f.path()), text) << label;
        EXPECT_EQ(f.m.RitDurationCount, 0) << label;
        EXPECT_EQ(f.m.RitRain(1, 1), 0) << label;
        return;
    }
    EXPECT_TRUE(read) << label;
    EXPECT_TRUE(shown.empty()) << label << ": " << (shown.empty() ? "" : shown[0]);
    ExpectPagesFinite(f.m, label);
}

// The tool's report pages over the record of `m` print no "Inf" or "NaN".
void ExpectPagesFinite(const Model& m, const std::string& label)
{
    using Page = void (*)(report::PagePrinter&);
    for (Page page : {Page{report::PrintAnnualMaxRaw}, Page{report::PrintAnnualMaxSorted},
                      Page{report::PrintPlottingPositionTable}, Page{report::PrintProbRainResults},
                      Page{report::PrintIntensityConstants}, Page{report::PrintIntensityFormulaList}}) {
        testing::PageBench bench;
        static_cast<RitTool&>(bench.model()) = m;
        bench.model().CoefBRoundFactor = m.CoefBRoundFactor;
        bench.model().FormulaBFormat = "####0.000";
        bench.model().PrintJobKind = kPrintJobRit;
        EXPECT_NO_THROW(page(bench.printer())) << label;
        const std::string dump = bench.dump();
        EXPECT_EQ(dump.find("Inf"), std::string::npos) << label;
        EXPECT_EQ(dump.find("NaN"), std::string::npos) << label;
    }
}

// The entries' own judgement of `v` on the screen over the worked record.
struct Entries {
    Model m = WorkedRecord();
    ScriptedPrompt prompt;
    int16_t cur = 1;
    RitInput screen{m, prompt, cur};
    std::optional<std::string> box(const std::string& name, double v)
    {
        const FieldRows rows = screen.fields();
        const FieldRow* row = FindField(rows, name);
        EXPECT_NE(row, nullptr) << name;
        return row ? row->rule.refusal(v, NumericRule::Occasion::Enter) : std::nullopt;
    }
    // The top N's words with the range a file's refusal names: 1 to the worked record's year count.
    std::optional<std::string> topN(double v)
    {
        std::optional<std::string> said = box("Text3", v);
        if (said) said = RefusalNamingRange(*said, NumericRange::Between(1, m.RitYearCount));
        return said;
    }
    std::optional<std::string> duration(double v)
    {
        return screen.faRule(1, 1)->rule.refusal(v, NumericRule::Occasion::Enter);
    }
    // A rainfall cell's words, with the cell's range where they leave a bound of it unsaid.
    std::optional<std::string> rain(double v)
    {
        std::optional<std::string> said = screen.fbRule(1, 2)->rule.refusal(v, NumericRule::Occasion::Enter);
        if (said) said = RefusalNamingRange(*said, kRitRainRange.accepted);
        return said;
    }
};

TEST(RitRecordCheck, TheTopNADurationAndRainfallsAtExtremeValuesAreRefusedAsTheirEntriesRefuseThemOrTakenFinite)
{
    fixture::TempFolder folder;
    const RecordLines seed = Seed(folder);
    ASSERT_EQ(seed.size(), kLastRain + 2);
    Entries entries;
    struct Input {
        const char* name;
        std::size_t line, field;
        std::string head;  // before the entry's message
        std::function<std::optional<std::string>(double)> refusal;
        bool integer;  // kept as an Integer: beyond it does not read
    };
    const Input inputs[] = {
        {"top N", kMethodLine, 3, "", [&](double v) { return entries.topN(v); }, true},
        {"duration 1", kFirstDuration, 0, "No.1の", [&](double v) { return entries.duration(v); }, true},
        {"rainfall 1, 1", kFirstRain, 1, "継続時間No.1のNo.1の", [&](double v) { return entries.rain(v); }, false},
        {"rainfall 4, 20", kLastRain, 1, "継続時間No.4のNo.20の", [&](double v) { return entries.rain(v); }, false},
    };
    int refused = 0;
    for (const Input& in : inputs)
        for (const std::string& v : kHostileValues) {
            const double value = std::stod(v);
            std::vector<std::string> messages;
            const bool unreadable = in.integer ? (value > 32767 || value < -32768) : std::abs(value) == 1E+308;
            if (unreadable) {
                messages = {kRitNotData + PlaceOf(in.line, in.field)};
            } else if (!in.integer || std::round(value) != 0) {
                // a count or a duration still 0 is one not given yet
                if (std::optional<std::string> m = in.refusal(value)) messages = {in.head + *m};
            }
            refused += messages.empty() ? 0 : 1;
            ExpectReadOf(JoinRecord(WithField(seed, in.line, in.field, v)), messages, std::string(in.name) + " = " + v);
        }
    EXPECT_GT(refused, 0);
}

// The values a project brings: the top N, a duration and rainfall cells of the worked record set
// in turn to each hostile number the project's block keeps. The input screen refuses them when it
// opens, with the entry's message after the project's name (the tool at its defaults, the
// project's file kept), or calculates them, and the report pages print no "Inf" or "NaN"; opened
// again, it says nothing more.
TEST(RitRecordCheck, EachHostileValueAProjectBringsIsRefusedWhenTheToolOpensOrTakenFinite)
{
    const Model worked = WorkedRecord();
    Entries entries;
    struct Input {
        const char* name;
        std::string head;  // before the entry's message
        std::function<std::optional<std::string>(double)> refusal;
        std::function<double(RitTool&, double)> set;  // the value as the block keeps it, NaN when it cannot
    };
    const Input inputs[] = {
        {"top N", "", [&](double v) { return entries.topN(v); },
         [](RitTool& t, double v) { return testing::KeptAs(t.RitThomasTopN, v); }},
        {"duration 1", "No.1の", [&](double v) { return entries.duration(v); },
         [](RitTool& t, double v) { return testing::KeptAs(t.RitDurations(1), v); }},
        {"rainfall 1, 1", "継続時間No.1のNo.1の", [&](double v) { return entries.rain(v); },
         [](RitTool& t, double v) { return testing::KeptAs(t.RitRain(1, 1), v); }},
        {"rainfall 4, 20", "継続時間No.4のNo.20の", [&](double v) { return entries.rain(v); },
         [](RitTool& t, double v) { return testing::KeptAs(t.RitRain(4, 20), v); }},
    };
    fixture::TempFolder folder;
    testing::SavedProjectRoundTrip trip(folder);
    int refused = 0, calculated = 0;
    for (const Input& in : inputs)
        for (const std::string& text : kHostileValues) {
            const std::string label = std::string("project: ") + in.name + " = " + text;
            Model saved;
            trip.fill(saved);
            static_cast<RitTool&>(saved) = worked;
            const double v = in.set(saved, std::stod(text));
            if (std::isnan(v)) continue;
            // a top N or a duration still 0 is one not given yet
            std::optional<std::string> message;
            if (v != 0)
                if (std::optional<std::string> m = in.refusal(v)) message = in.head + *m;

            ScriptedPrompt prompt;
            Model m;
            ASSERT_TRUE(trip.saveAndOpen(saved, m, prompt)) << label;
            int16_t cur = 1;
            RitInput screen(m, prompt, cur);
            screen.load();
            const std::vector<std::string> shown = prompt.texts(ScriptedPrompt::Kind::Message);
            if (message) {
                ++refused;
                EXPECT_EQ(shown, std::vector<std::string>{testing::SavedProjectRoundTrip::kHead + *message}) << label;
                // the tool at its defaults: nothing of the record left
                EXPECT_EQ(m.RitTitle, "") << label;
                EXPECT_EQ(m.RitDurations(1), 0) << label;
                EXPECT_EQ(m.RitRain(1, 1), 0) << label;
                EXPECT_EQ(m.RitDurationCount, 2) << label;
                EXPECT_TRUE(trip.fileKept()) << label;
            } else {
                EXPECT_TRUE(shown.empty()) << label << ": " << (shown.empty() ? "" : shown[0]);
                EXPECT_EQ(m.RitTitle, "T") << label;
                if (screen.next()) ++calculated;
                ExpectPagesFinite(m, label);
            }
            // judged once
            const std::size_t said = prompt.texts(ScriptedPrompt::Kind::Message).size();
            RitInput again(m, prompt, cur);
            again.load();
            EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message).size(), said) << label;
        }
    EXPECT_GT(refused, 0);
    EXPECT_GT(calculated, 0);
}

// The counts shape the record: every extreme count but 0 leaves lines the record does not hold
// (or holds more than it reads), and the record does not read.
TEST(RitRecordCheck, CountsAtExtremeValuesDoNotRead)
{
    fixture::TempFolder folder;
    const RecordLines seed = Seed(folder);
    for (std::size_t field : {0u, 1u})
        for (const std::string& v : kHostileValues) {
            // a count still 0 is one not given yet: the record reads what it then holds; a count
            // beyond an Integer is refused where it stands
            const double value = std::round(std::stod(v));
            const std::string place = value > 32767 || value < -32768 ? PlaceOf(kCountLine, field) : "";
            const std::vector<std::string> messages =
                value == 0 ? std::vector<std::string>{} : std::vector<std::string>{kRitNotData + place};
            ExpectReadOf(JoinRecord(WithField(seed, kCountLine, field, v)), messages,
                         std::string(field == 0 ? "durations" : "years") + " = " + v);
        }
}

TEST(RitRecordCheck, TheSeedIsTakenWhole)
{
    fixture::TempFolder folder;
    ExpectReadOf(JoinRecord(Seed(folder)), {}, "seed");
}

// A top N above the year count, which its box judges against the count.
TEST(RitRecordCheck, ATopNAboveTheYearsIsRefused)
{
    fixture::TempFolder folder;
    ExpectReadOf(JoinRecord(WithField(Seed(folder), kMethodLine, 3, "21")), {kRitTopNLimitMessage + "\r\n(入力範囲：1≦値≦20)"},
                 "top N 21");
}

// A rainfall of 2.1E+9 mm, which ten typed digits make: beyond what the cell writes in its ten
// characters ("######0.00", 9999999.99 mm), refused typed and read with the cell and its range
// named; the widest the cell writes is taken, a negative rainfall is not.
TEST(RitRecordCheck, ARainfallWiderThanItsCellIsRefusedTypedAndRead)
{
    const std::string words = "雨量は\r\n0以上10000000以下の数値を入力のこと";
    Entries entries;
    EXPECT_EQ(entries.rain(2.1e9), words);
    EXPECT_EQ(entries.rain(-1), words);
    EXPECT_EQ(entries.rain(9999999.99), std::nullopt);
    fixture::TempFolder folder;
    ExpectReadOf(JoinRecord(WithField(Seed(folder), kFirstRain, 1, "2.1E+09")), {"継続時間No.1のNo.1の" + words},
                 "rainfall 2.1E+9");
}

}  // namespace
}  // namespace kelvo::gui
