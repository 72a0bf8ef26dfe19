// The sizing file's values against the screen's fields: the target and each value of a row set in
// turn to each hostile number is either refused with the message the screen gives that number typed
// (the tables as they were, the file kept), or read and calculated, and the report printed from it
// holds no "Inf" or "NaN"; every value at a bound of its range calculates to finite totals.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/files/infiltools.h"
#include "core/model/rangetext.h"
#include "core/model/runvalues.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "report/pages/infilsizing/infilsizing.h"
#include "tests/files/model_fixture.h"
#include "tests/report/pagebench.h"
#include "tests/report/pagetexts.h"
#include "tests/tools/recordsweep.h"
#include "tools/infilsizing/infilsizingcalc.h"
#include "tools/infilsizing/usuisinkanben.h"
#include "tools/menu/zsonotakeisan.h"

namespace kelvo::gui {
namespace {

using namespace testing::recordsweep;

constexpr int Row(int k) { return k + kSizingHeadRows - 1; }  // grid row of data row k

// Three land-use rows with areas, every facility and its unit infiltration, under a target.
const RecordLines kSeed = {
    {"\"UsuiKanbn\"", "1.01", "12.5", "3"},
    {"\"A1\"", "1.25", "0.5", "10", "1", "100.5", "0.1", "0.2", "0.3"},
    {"\"A2\"", "2.5", "1", "20", "2", "201", "0.2", "0.4", "0.6"},
    {"\"A3\"", "3.75", "1.5", "30", "3", "301.5", "0.3", "0.6", "0.9"},
    {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
};

// The screen over a report bench's model.
struct Sizing {
    testing::PageBench bench;
    Model& m = bench.model();
    ScriptedPrompt prompt;
    ScriptedFileChooser chooser;
    std::unique_ptr<UsuiSinKanben> screen;

    // A data folder of its own in `folder`: no file read or saved before is remembered.
    explicit Sizing(const fixture::TempFolder& folder)
    {
        static int folders = 0;
        m.DataFolder = folder / ("data" + std::to_string(++folders));
        std::filesystem::create_directories(m.DataFolder);
        m.AreaFormat = "##0.0000";
        screen = std::make_unique<UsuiSinKanben>(m, prompt, chooser);
        screen->load();
    }
    bool open(const std::string& path)
    {
        chooser.answers.push_back(path);
        return screen->open();
    }
    std::vector<std::string> messages() const { return prompt.texts(ScriptedPrompt::Kind::Message); }
    // The texts of the report that hold "Inf" or "NaN".
    std::vector<std::string> nonFinitePrinted()
    {
        report::PrintInfilSizing(bench.printer());
        std::vector<std::string> bad;
        for (const std::string& t : testing::pagetexts::Texts(bench))
            if (t.find("Inf") != std::string::npos || t.find("NaN") != std::string::npos) bad.push_back(t);
        return bad;
    }
};

TEST(SizingRecordCheck, EachHostileValueIsRefusedAsTheScreenRefusesItTypedOrCalculatesFinite)
{
    fixture::TempFolder folder;
    const std::string path = folder / "hostile.ukn";
    int refused = 0, read = 0;
    // (line, field): the target, then the eight values of row 2
    std::vector<std::pair<int, int>> places = {{0, 2}};
    for (int col = 2; col <= kSizingLastInputCol; ++col) places.push_back({2, col - 1});
    for (const auto& [line, field] : places)
        for (const std::string& value : kHostileValues) {
            SCOPED_TRACE("line " + std::to_string(line) + " field " + std::to_string(field) + " = " + value);
            const std::string bytes =
                WriteCase(path, WithField(kSeed, static_cast<std::size_t>(line), static_cast<std::size_t>(field), value));

            // What the screen says of the number typed into the field.
            Sizing typedIn(folder);
            if (line == 0) {
                FieldRows rows = typedIn.screen->fields();
                const double v = std::stod(value);
                std::optional<std::string> r = rows[0].rule.unheld(v, NumericRule::Occasion::Leave);
                if (!r) r = rows[0].rule.refusal(v, NumericRule::Occasion::Leave);
                if (r) typedIn.prompt.message(*r);
            } else {
                typedIn.screen->commitCell(Row(2), field + 1, value);
            }
            const std::vector<std::string> typed = typedIn.messages();

            Sizing s(folder);
            const UsuiKanbnTool before = s.m;
            if (s.open(path)) {
                ++read;
                EXPECT_EQ(typed, std::vector<std::string>{});
                EXPECT_TRUE(std::isfinite(s.m.KanbnTotalQ) && std::isfinite(s.m.KanbnTotalArea) &&
                            std::isfinite(s.m.KanbnIntensity));
                EXPECT_EQ(s.nonFinitePrinted(), std::vector<std::string>{});
                continue;
            }
            ++refused;
            ASSERT_EQ(typed.size(), 1u);
            // a cell is named by its row; a target too wide for its box by the field
            const bool wide = typed[0].rfind("この欄には ", 0) == 0;
            const std::string row = line != 0 ? "No.2の" : wide ? "浸透量の目標値は\r\n" : "";
            // the target's words name one bound: the file's refusal names its range
            const std::string said = line == 0 ? RefusalNamingRange(row + typed[0], kSizingTargetAccepted) : row + typed[0];
            EXPECT_EQ(s.messages(), std::vector<std::string>{"'hostile.ukn'は､\r\n" + said});
            EXPECT_EQ(s.m.KanbnRowCount, before.KanbnRowCount);
            EXPECT_EQ(s.m.KanbnTarget, before.KanbnTarget);
            EXPECT_EQ(s.screen->path(), "");
            EXPECT_EQ(FileBytes(path), bytes);  // the file is kept
            EXPECT_EQ(s.nonFinitePrinted(), std::vector<std::string>{});
        }
    EXPECT_GT(refused, 0);
    EXPECT_GT(read, 0);
}

TEST(SizingRecordCheck, EveryValueAtABoundOfItsRangeCalculatesFinite)
{
    for (const double bound : {*kSizingCellAccepted.min, *kSizingCellAccepted.max}) {
        UsuiKanbnTool t;
        for (int k = 1; k <= kUsuiKanbnRows; ++k) {
            t.KanbnLandUse(k) = "A";
            t.KanbnUntreatedArea(k) = t.KanbnTreatedArea(k) = t.KanbnTrenchLength(k) = bound;
            t.KanbnBasinCount(k) = t.KanbnPavementArea(k) = bound;
            t.KanbnQoTrench(k) = t.KanbnQoBasin(k) = t.KanbnQoPavement(k) = bound;
        }
        t.KanbnTarget = *kSizingTargetAccepted.max;
        SizingCalculate(t);
        EXPECT_TRUE(std::isfinite(static_cast<float>(t.KanbnTotalQ))) << bound;
        EXPECT_TRUE(std::isfinite(static_cast<float>(t.KanbnIntensity))) << bound;
    }
}

TEST(SizingRecordCheck, TheHostileFileIsRefusedNamingThePavementAreaOfItsRow)
{
    fixture::TempFolder folder;
    Sizing s(folder);
    const std::string path = std::string(KELVO_TEST_DATA) + "/damaged/tools/infilsizing_pavement_area_1.8e308.ukn";
    const std::string kept = FileBytes(path);
    EXPECT_FALSE(s.open(path));
    EXPECT_EQ(s.messages(), std::vector<std::string>{"'infilsizing_pavement_area_1.8e308.ukn'は､\r\n"
                                                     "No.2の透水性舗装(㎡)は\r\n-99999999以上999999999以下の数値を入力のこと"});
    EXPECT_EQ(s.m.KanbnRowCount, 0);
    EXPECT_EQ(FileBytes(path), kept);
}

// A pavement area of -99999999 m2, which the grid's cells take (a negative value is stored and
// summed as typed), read from a file: the row's design infiltration, 20 x 0.2 + 2 x 0.4 - 99999999 x
// 0.6 = -59999994.6 m3/hr, is no infiltration, and with no unit infiltration of the pavement the
// area's total, -99999999 + 100.5 + 301.5 m2, no area: each is refused naming it, with no result line
// and nothing handed to the report.
TEST(SizingRecordCheck, ANegativeDesignInfiltrationOrTotalIsRefusedNamingIt)
{
    struct Case {
        const char* what;
        std::size_t line;     // the row's line in kSeed
        const char* qoPavement;  // the row's unit infiltration of the pavement
        std::string told;
    };
    const Case cases[] = {
        {"row 2's design infiltration", 2, "0.6",
         "No.2の設計浸透量(m3/hr)が0より小さいため計算できません｡\r\nその行の浸透施設数量と単位設計浸透量を確認して下さい｡"},
        {"the pavement's total", 2, "0", "透水性舗装(㎡)の計が0より小さいため計算できません｡\r\n各行の値を確認して下さい｡"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::TempFolder folder;
        const std::string path = folder / "negative.ukn";
        WriteCase(path, WithField(WithField(kSeed, c.line, 5, "-99999999"), c.line, 8, c.qoPavement));
        Sizing s(folder);
        ASSERT_TRUE(s.open(path)) << (s.messages().empty() ? "" : s.messages()[0]);
        EXPECT_EQ(SizingMissingInput(s.m), c.told);
        EXPECT_EQ(s.screen->resultLine(), "");
        // the other-calculations menu, left to without "次画面", lists and previews none of it
        EXPECT_TRUE(KeyResultMissing(s.m, kJobInfilSizingTool));
        EXPECT_EQ(s.screen->next(), std::nullopt);
        EXPECT_EQ(s.messages(), std::vector<std::string>{c.told});
    }
}

}  // namespace
}  // namespace kelvo::gui
