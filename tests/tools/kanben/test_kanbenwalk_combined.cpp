// The simplified method's combined kinds walked through their registered screens from the tools
// menu's chain: the start screen's new data, the kind screen, the table screen of the kind typed in
// its grid (the sub-area table of kind 3 on-site and off-site, the storage-facility table of kind 4,
// the infiltration-facility table of kind 5), the input screens, the print step back once to the
// screen before it and on, the save step back once, then the file saved and read back with its rows.
#include <QDialog>
#include <QString>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/chain/toolfilesaving.h"
#include "chains/pondchains.h"
#include "gui/flexgrid.h"
#include "tests/app/chain/chainwalk_fixture.h"
#include "tests/gui/screenharness.h"
#include "tests/tools/kanben/kanbenwalk_fixture.h"
#include "tools/kanben/kanbenroutes.h"

namespace kelvo::gui {
namespace {

// One typed cell of a table screen: grid row (0 for table row 1), grid column, text.
struct TypedCell {
    int row, col;
    const char* text;
};

// A walked case: the kind and its site, the kind screen's option of the site, the screens from the
// kind screen to the print step, the screen "前画面" of the print step returns to, and the cells of
// the table screen.
struct WalkCase {
    const char* name;
    int16_t kind, site;
    const char* siteOption;  // "" none
    std::vector<std::string> forward;  // after the kind screen, up to the print step
    std::string printStepBack;
    std::string tableScreen;
    std::vector<TypedCell> cells;
    double sumArea;     // KanbenSumArea: A1 + A2 (m2) of kind 3, sum Si or sum Ai (ha) of kinds 4 and 5
    double facilities;  // kind 3: KanbenRm, sum Q N (m3/hr); kind 4: sum Vci (m3); kind 5: sum rci Ai
};

// The sub-area table: zone, name, area (m2), coefficient, then Q and N of basins, trenches, pavement.
const std::vector<TypedCell> kOffSiteRows = {
    {0, 1, "1"}, {0, 2, "住宅地"}, {0, 3, "1000"}, {0, 4, "0.9"}, {0, 5, "0.5"}, {0, 6, "10"},
    {0, 9, "0.02"}, {0, 10, "50"},  // zone 1: 10 basins and 50 m2 of permeable pavement
    {1, 1, "2"}, {1, 2, "道路"}, {1, 3, "500"}, {1, 4, "0.5"},  // zone 2: direct runoff
};
const std::vector<TypedCell> kOnSiteRows = {
    {0, 2, "浸透ます"}, {0, 3, "1000"}, {0, 5, "0.5"}, {0, 6, "10"},
    {1, 2, "浸透トレンチ"}, {1, 3, "1000"}, {1, 7, "0.2"}, {1, 8, "20"}, {1, 9, "0.01"}, {1, 10, "100"},
};
// The storage-facility table of kind 4: name, Si (ha), Vci (m3), Qcsi (m3/s).
const std::vector<TypedCell> kStorageRows = {
    {0, 1, "調整池A"}, {0, 2, "1"}, {0, 3, "100"},
    {1, 1, "浸透施設B"}, {1, 2, "0.5"}, {1, 4, "0.01"},
};
// The infiltration-facility table of kind 5: name, Ai (ha), fc (l/hr per m), L (m).
const std::vector<TypedCell> kInfiltrationRows = {
    {0, 1, "浸透トレンチ"}, {0, 2, "2.5"}, {0, 3, "400"}, {0, 4, "100"},
};

const WalkCase kCases[] = {
    {"kind3OnSite", 3, kKanbenOnSite, "Option8", {kKanbenSubAreaScreen, kKanbenInputScreen}, kKanbenInputScreen,
     kKanbenSubAreaScreen, kOnSiteRows, 2000, 10},
    {"kind3OffSite", 3, kKanbenOffSite, "Option9",
     {kKanbenSubAreaScreen, kKanbenOffSiteScreen, kKanbenOffSiteGraphScreen}, kKanbenOffSiteGraphScreen,
     kKanbenSubAreaScreen, kOffSiteRows, 1500, 6},
    {"kind4", 4, 0, "", {kKanbenInputScreen, kKanbenReductionScreen}, kKanbenReductionScreen, kKanbenReductionScreen,
     kStorageRows, 1.5, 100},
    {"kind5", 5, 0, "", {kKanbenInfilTableScreen, kKanbenInputScreen}, kKanbenInputScreen, kKanbenInfilTableScreen,
     kInfiltrationRows, 2.5, 4},
};

// The inputs of the basin as the user enters them on the input screens. On-site: minutes, A 20 ha,
// f 0.9, I = 100 / (t + 4), T 60 min, Qc 0.25 m3/s, Z 1.25 for kind 3 (2 for kinds 4 and 5), and
// the ponding data kind 3 on-site asks for. Off-site: I = 1000 / (t + 10), Tpch 10 min, T 1440 min,
// Qc 0.005 m3/s, Z 2.
void EnterInputs(Model& m, const WalkCase& c)
{
    m.KanbenTiUnit = 1;
    m.KanbenN = 1;
    m.KanbenM = 1;
    if (c.site == kKanbenOffSite) {
        m.KanbenA = 1000;
        m.KanbenB = 10;
        m.KanbenOffTpch = 10;
        m.KanbenDuration = 1440;
        m.KanbenQc = 0.005f;
        m.KanbenZ = 2;
        return;
    }
    m.KanbenArea = 20;
    m.KanbenCoefF = 0.9f;
    m.KanbenA = 100;
    m.KanbenB = 4;
    m.KanbenDuration = 60;
    m.KanbenQc = 0.25f;
    m.KanbenZ = c.kind == 3 ? 1.25f : 2.0f;
    m.DrainArea = 1000;
    m.DrainCoefC = 0.6f;
    m.DrainOrificeArea = 0.1f;
    m.DrainH1(1) = 2;
    m.DrainH2 = 0.5f;
}

// The grid column holding the row's name: column 2 of the sub-area table, column 1 of the others.
bool IsNameColumn(int16_t kind, int col) { return kind == 3 ? col == 2 : col == 1; }

// The stored value behind a number column of the kind's table (the zone and coefficient as numbers).
double StoredValue(const KanbenTool& t, int16_t kind, int r, int col)
{
    if (kind != 3) {
        switch (col) {
        case 2: return t.KanbenFacArea(r);
        case 3: return t.KanbenFacVolume(r);
        case 4: return t.KanbenFacQ(r);
        default: return -1;
        }
    }
    switch (col) {
    case 1: return t.KanbenRowZone(r);
    case 3: return t.KanbenFacArea(r);
    case 4: return static_cast<double>(t.KanbenSubCoef(r));
    case 5: return t.KanbenSubBasinQ(r);
    case 6: return t.KanbenSubBasinN(r);
    case 7: return t.KanbenSubTrenchQ(r);
    case 8: return t.KanbenSubTrenchN(r);
    case 9: return t.KanbenSubPavementQ(r);
    case 10: return t.KanbenSubPavementN(r);
    default: return -1;
    }
}

class KanbenCombinedWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(KanbenCombinedWalk, TablesInputsPrintStepAndSaveStepWithTheFileReadBack)
{
    const WalkCase& c = GetParam();
    kanbenwalk::MenuWalk w("併用施設の検討");
    Model& m = w.m;
    w.walk.steps[kKanbenKindScreen] = [&c, &m](ScreenHarness& h, int) {
        h.click("Option" + std::to_string(c.kind));
        if (*c.siteOption) h.click(c.siteOption);
        EnterInputs(m, c);
        h.click("Command21");
    };
    // The screens on the way: the table typed on the first visit; every one left by "次画面" (the
    // print step's "前画面" brings one of them back once).
    for (const std::string& screen : c.forward) {
        w.walk.steps[screen] = [&c, screen](ScreenHarness& h, int visit) {
            if (screen != kKanbenOffSiteGraphScreen) {
                EXPECT_FALSE(h.shown("Command1")) << screen;  // the tools menu's chain: no "当初"
                EXPECT_FALSE(h.shown("Command4")) << screen;  // nor "ﾒﾆｭｰ"
            }
            if (screen == c.tableScreen && visit == 1) {
                FlexGrid& fa = h.find<FlexGrid>("fa");
                for (const TypedCell& cell : c.cells) TypeCell(h, fa, cell.row, cell.col, QString::fromUtf8(cell.text));
            }
            h.click("Command21");
        };
    }
    const Route end = w.run();

    std::vector<std::string> expected = {kFileDialogScreen, kKanbenKindScreen};
    expected.insert(expected.end(), c.forward.begin(), c.forward.end());
    const std::vector<std::string> rest = kanbenwalk::MenuWalk::FromPrintStep(c.printStepBack);
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(w.walk.seen(), expected);
    EXPECT_EQ(w.walk.faults(), std::vector<std::string>{});
    EXPECT_EQ(w.walk.messages(), std::vector<std::string>{});
    EXPECT_EQ(end, Route::menu());
    EXPECT_EQ(m.JobKind, kJobKanbenTool);

    Model back;
    ASSERT_TRUE(w.readBack(back));
    const KanbenTool& a = m;
    const KanbenTool& b = back;
    EXPECT_EQ(b.KanbenKind, c.kind);
    EXPECT_EQ(b.KanbenSite, c.site);
    EXPECT_EQ(b.KanbenTitle, "併用施設の検討");
    EXPECT_EQ(b.KanbenA, a.KanbenA);
    EXPECT_EQ(b.KanbenB, a.KanbenB);
    EXPECT_EQ(b.KanbenN, 1.0f);
    EXPECT_EQ(b.KanbenM, 1.0f);
    EXPECT_EQ(b.KanbenDuration, a.KanbenDuration);
    EXPECT_EQ(b.KanbenQc, a.KanbenQc);
    EXPECT_EQ(b.KanbenZ, a.KanbenZ);
    EXPECT_EQ(b.KanbenArea, a.KanbenArea);
    EXPECT_EQ(b.KanbenCoefF, a.KanbenCoefF);
    EXPECT_EQ(b.KanbenOffTpch, a.KanbenOffTpch);
    EXPECT_EQ(b.KanbenTiUnit, 1);
    EXPECT_EQ(b.FcFormula, a.FcFormula);
    EXPECT_EQ(b.DrainArea, a.DrainArea);
    EXPECT_EQ(b.DrainH2, a.DrainH2);

    // The rows as typed, read back.
    const int rows = c.cells.back().row + 1;
    ASSERT_EQ(b.KanbenFacilityRows, rows);
    EXPECT_EQ(a.KanbenFacilityRows, rows);
    for (const TypedCell& cell : c.cells) {
        const int r = cell.row + 1;
        const std::string where = std::string(c.name) + " row " + std::to_string(r) + " col " + std::to_string(cell.col);
        if (IsNameColumn(c.kind, cell.col)) {
            EXPECT_EQ(b.KanbenFacilityName(r), cell.text) << where;
        } else {
            // the coefficient is a Single: the typed text as a Single
            const double typed = c.kind == 3 && cell.col == 4 ? static_cast<double>(std::stof(cell.text)) : std::stod(cell.text);
            EXPECT_EQ(StoredValue(b, c.kind, r, cell.col), typed) << where;
        }
    }
    // Every stored column of the counted rows as the walk left it (the untyped cells too).
    for (int r = 1; r <= rows; ++r) {
        const std::string where = std::string(c.name) + " row " + std::to_string(r);
        EXPECT_EQ(b.KanbenFacilityName(r), a.KanbenFacilityName(r)) << where;
        EXPECT_EQ(b.KanbenFacArea(r), a.KanbenFacArea(r)) << where;
        EXPECT_EQ(b.KanbenFacVolume(r), a.KanbenFacVolume(r)) << where;
        EXPECT_EQ(b.KanbenFacQ(r), a.KanbenFacQ(r)) << where;
        EXPECT_EQ(b.KanbenFacRc(r), a.KanbenFacRc(r)) << where;
        EXPECT_EQ(b.KanbenRowZone(r), a.KanbenRowZone(r)) << where;
        EXPECT_EQ(b.KanbenSubCoef(r), a.KanbenSubCoef(r)) << where;
        EXPECT_EQ(b.KanbenSubBasinQ(r), a.KanbenSubBasinQ(r)) << where;
        EXPECT_EQ(b.KanbenSubBasinN(r), a.KanbenSubBasinN(r)) << where;
        EXPECT_EQ(b.KanbenSubTrenchQ(r), a.KanbenSubTrenchQ(r)) << where;
        EXPECT_EQ(b.KanbenSubTrenchN(r), a.KanbenSubTrenchN(r)) << where;
        EXPECT_EQ(b.KanbenSubPavementQ(r), a.KanbenSubPavementQ(r)) << where;
        EXPECT_EQ(b.KanbenSubPavementN(r), a.KanbenSubPavementN(r)) << where;
    }
    // The table's sums as the walk left them: the whole area and what its facilities give (on-site
    // every row counts as treated area, also one typed below the rows the table loaded with).
    EXPECT_DOUBLE_EQ(a.KanbenSumArea, c.sumArea);
    EXPECT_DOUBLE_EQ(c.kind == 3 ? a.KanbenRm : a.KanbenVcr, c.facilities);
    if (c.kind == 3 && c.site == kKanbenOnSite) {
        for (int r = 1; r <= rows; ++r) EXPECT_EQ(b.KanbenRowZone(r), 1) << "on-site every row is treated: row " << r;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, KanbenCombinedWalk, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvo::gui
