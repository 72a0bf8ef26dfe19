// The infiltration-model page of an infiltration pond under the guideline: the heading naming the
// infiltration model, the land-use table with its group row (one table on landscape paper, the
// storage model's extra columns as a second table on portrait), the average design head of the
// infiltration-treated land uses on consecutive lines with an unlabelled total, the integrated
// facility, the Fc line, and the approved recordings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/pages/main/landuseinfiltration.h"
#include "tests/report/layoutcheck/layoutcheck.h"
#include "tests/report/pages/main/basinfixture.h"
#include "tests/report/pages/main/pagefixture.h"

namespace kelvo::testing {
namespace {

using report::PrintInfiltrationModel;

constexpr double kMmTol = 0.01;

// A text as the unit text records it: the 3 of m3 raised and drawn apart.
std::string Recorded(std::string text)
{
    for (std::size_t at = text.find("m3"); at != std::string::npos; at = text.find("m3", at)) text[at + 1] = ' ';
    return text;
}

struct ModelPond {
    PageBench bench;
    int tallest = 0;
    ModelPond(const BasinSetup& b, bool landscape = false, std::vector<int> ponds = {2, 1})
        : bench({.landscape = landscape})
    {
        Model& m = bench.model();
        SetUpNetwork(m, ponds);
        const int st = m.CurStage;
        FillBasin(m, st, 1, b);
        m.PondType(st, 1) = kPondTypeInfiltration;
        m.PondFacilityClass(st, 1) = 1;
        m.GuidelineInfiltration = kGuidelineSheet;
        m.PrintLineNo = 2;
        m.PrintBlocksAcross = m.PrintWidthMm;
        m.ScratchE = 0;
        PrintInfiltrationModel(bench.printer(), m.PondsPerStage(st), st, tallest);
    }
    Model& m() { return bench.model(); }
    std::vector<PageText> texts() { return TextsOf(bench); }
};

TEST(PrintInfiltrationModel, HeadingNamesTheModel)
{
    const struct {
        int16_t model;
        int16_t type;
        bool infiltration;
        const char* heading;
    } cases[] = {
        {1, kPondTypeInfiltration, true, " 2段目①(Pnd21.kel)(最終池)　浸透量の算定手法-(有効降雨モデル)"},
        {2, kPondTypeInfiltration, true, " 2段目①(Pnd21.kel)(最終池)　浸透量の算定手法-(一定量差し引きモデル)"},
        {3, kPondTypeInfiltration, true, " 2段目①(Pnd21.kel)(最終池)　浸透量の算定手法-(貯留浸透モデル)"},
        {4, kPondTypeInfiltration, true, " 2段目①(Pnd21.kel)(最終池)　浸透量の算定手法"},
        {3, kPondTypeInfiltration, false, " 2段目①(Pnd21.kel)(最終池)"},  // no infiltration land
    };
    for (const auto& c : cases) {
        PageBench bench;
        Model& m = bench.model();
        SetUpNetwork(m, {2, 1});
        FillBasin(m, 2, 1, {.infiltration = c.infiltration, .model = c.model});
        m.PondType(2, 1) = c.type;
        m.GuidelineInfiltration = kGuidelineSheet;
        m.PrintLineNo = 2;
        int tallest = 0;
        PrintInfiltrationModel(bench.printer(), 1, 2, tallest);
        const PageText h = FindText(bench, " 2段目①");
        EXPECT_EQ(h.text, c.heading) << c.model;
        EXPECT_NEAR(h.bottom, 25 + 5.0 * 3, kMmTol);
    }
    // the heading is the pond's, unlabelled by a model, when the guideline sheet is not used
    PageBench bench;
    Model& m = bench.model();
    SetUpNetwork(m, {2, 1});
    FillBasin(m, 2, 1, {});
    m.PondType(2, 1) = kPondTypeInfiltration;
    m.GuidelineInfiltration = 1;
    int tallest = 0;
    PrintInfiltrationModel(bench.printer(), 1, 2, tallest);
    EXPECT_EQ(FindText(bench, " 2段目①").text, " 2段目①(Pnd21.kel)(最終池)");
}

// The group headings of the land-use table and the line each stands on: landscape one table;
// portrait the storage model's unit void storage and design heads as a second table below.
TEST(PrintInfiltrationModel, LandUseTablesByOrientation)
{
    const struct {
        const char* what;
        BasinSetup b;
        bool landscape;
        std::vector<std::string> firstGroups, secondGroups;
    } cases[] = {
        {"rate, storage, landscape", {}, true,
         {"流域諸元", "浸透施設規模①", "単位設計浸透量②", "単位施設の空隙貯留量", "設計水頭③"}, {}},
        {"rate, storage, portrait", {}, false, {"流域諸元", "浸透施設規模①", "単位設計浸透量②"},
         {"単位施設の空隙貯留量", "設計水頭③"}},
        {"rate, effective rain, portrait", {.model = 1}, false, {"流域諸元", "浸透施設規模①", "単位設計浸透量②"}, {}},
        {"amount, storage, portrait", {.tableKind = 2}, false, {"流域諸元", "設計浸透量(m3/hr)①", "総空隙貯留量(m3)"},
         {"設計水頭(m)②"}},
        {"amount, storage, landscape", {.tableKind = 2}, true,
         {"流域諸元", "設計浸透量(m3/hr)①", "総空隙貯留量(m3)", "設計水頭(m)②"}, {}},
    };
    for (const auto& c : cases) {
        ModelPond pond(c.b, c.landscape);
        const PageText first = FindText(pond.bench, "流域諸元");
        for (const std::string& g : c.firstGroups) {
            const PageText t = FindText(pond.bench, Recorded(g));
            EXPECT_EQ(t.text, Recorded(g)) << c.what;
            EXPECT_NEAR(t.bottom, first.bottom, 1.0) << c.what << " " << g;
        }
        // the second table starts one line below the first one's last row (heading 3 or 2 rows,
        // 3 land uses, 3 totals)
        const int rows = (c.b.tableKind == 1 ? 3 : 2) + 3 + 3;
        for (const std::string& g : c.secondGroups) {
            const PageText t = FindText(pond.bench, Recorded(g));
            EXPECT_EQ(t.text, Recorded(g)) << c.what;
            EXPECT_NEAR(t.bottom, first.bottom + 5.0 * (rows + 2), 1.0) << c.what << " " << g;
        }
        if (c.secondGroups.empty()) {
            EXPECT_TRUE(FindText(pond.bench, "設計水頭③").text.empty() || c.landscape) << c.what;
        }
    }
}

// The average design head lists the infiltration-treated land uses on consecutive lines (the
// direct-runoff row between them is left out) and a total row without a label; the integrated
// facility follows; the Fc line closes the rate layout.
TEST(PrintInfiltrationModel, DesignHeadFacilityAndFc)
{
    ModelPond pond({}, true);
    const PageText title = FindText(pond.bench, "      設計浸透量、総空隙貯留量、平均設計水頭の計算");
    ASSERT_FALSE(title.text.empty());
    std::vector<PageText> names;
    for (const PageText& t : pond.texts())
        if (t.bottom > title.bottom && (t.text == "住宅地        " || t.text == "公園緑地      " || t.text == "道路          "))
            names.push_back(t);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].text, "住宅地        ");
    EXPECT_EQ(names[1].text, "公園緑地      ");
    EXPECT_NEAR(names[1].bottom - names[0].bottom, 5, 0.01);
    // the total row: Σ①×②×③ of the basin right under the last land use
    const PageText total = FindText(pond.bench, "  390.000");
    EXPECT_NEAR(total.bottom, names[1].bottom + 5, 0.01);
    const PageText facility = FindText(pond.bench, "      統合した浸透モデル施設の諸元");
    EXPECT_GT(facility.bottom, total.bottom);
    for (const char* head : {" 処理区域面積 ", " 設計浸透量 ", " 平均設計水頭 ", " 設計空隙貯留量 "})
        EXPECT_FALSE(FindText(pond.bench, head).text.empty()) << head;
    const PageText fc = FindText(pond.bench, std::string(7, ' ') + "浸透量Fc(m");
    EXPECT_GT(fc.bottom, facility.bottom);

    // the amount layout without the storage model: no head table, a facility of two columns, no Fc
    ModelPond amount({.tableKind = 2, .model = 1}, true);
    EXPECT_TRUE(FindText(amount.bench, "      平均設計水頭の計算").text.empty());
    EXPECT_FALSE(FindText(amount.bench, " 設計浸透量 ").text.empty());
    EXPECT_TRUE(FindText(amount.bench, " 平均設計水頭 ").text.empty());
    EXPECT_TRUE(FindText(amount.bench, std::string(7, ' ') + "浸透量Fc").text.empty());
    // the amount layout with it: its own head table
    ModelPond amountStorage({.tableKind = 2}, true);
    EXPECT_FALSE(FindText(amountStorage.bench, "      平均設計水頭の計算").text.empty());
}

// Every layout, both orientations: every text of the page at the least size or larger, clear of the
// other texts and of the rules, inside the printable area (the design head table of the rate layout
// with the storage model has ten columns, more than a portrait line holds at the least size).
TEST(PrintInfiltrationModel, EveryTextReadableAndClear)
{
    const struct {
        const char* what;
        BasinSetup b;
        bool landscape;
    } cases[] = {
        {"rate, storage, portrait", {}, false},
        {"rate, storage, landscape", {}, true},
        {"rate, effective rain, portrait", {.model = 1}, false},
        {"amount, storage, portrait", {.tableKind = 2}, false},
        {"amount, storage, landscape", {.tableKind = 2}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ModelPond pond(c.b, c.landscape);
        const report::PageDocument& doc = pond.bench.canvas().document();
        for (const auto& check : layoutcheck::Checks())
            EXPECT_EQ(layoutcheck::RunCheck(check.name, doc), std::vector<std::string>{}) << check.name;
    }
}

TEST(PrintInfiltrationModel, ApprovedRecordings)
{
    {
        ModelPond rate({}, false);
        EXPECT_EQ(rate.bench.approve("infiltrationmodel_rate_portrait"), "");
    }
    {
        ModelPond amount({.tableKind = 2}, true);
        EXPECT_EQ(amount.bench.approve("infiltrationmodel_amount_landscape"), "");
    }
}

}  // namespace
}  // namespace kelvo::testing
