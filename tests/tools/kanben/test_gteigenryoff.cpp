// The sub-area table's controller: the sums and totals rows of the worked two-zone table with both
// Fc formulas, what a committed area, zone and name store, the load's defaults and colours by site,
// and "次画面"'s refusal without data and its clean-up of rows that take no part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/palette.h"
#include "tools/kanben/gteigenryoff.h"
#include "tools/kanben/offsitevolume.h"

namespace kelvo::gui {
namespace {

// Grid columns of the sub-area table.
constexpr int kZone = 1, kName = 2, kArea = 3, kCoef = 4, kBasinQ = 5, kBasinN = 6;

// The screen is built from references to the model and the prompt, so both are declared before it.
// Tests call load() themselves, which lets them put rows into the model first.
struct SubAreaScreen {
    Model m;
    ScriptedPrompt prompt;
    Gteigenryoff screen{m, prompt};

    // This body runs after the screen has been constructed, so kind and site reach the screen
    // through load() and the calls that follow it.
    explicit SubAreaScreen(int16_t site = kKanbenOffSite)
    {
        m.KanbenKind = 3;
        m.KanbenSite = site;
    }
    // Grid rows count from 0 and model rows from 1: an area typed into grid row 0 is read back as
    // KanbenFacArea(1).
    void type(int row, int col, const char* text) { screen.grid().commit(row, col, text, false); }
    // The worked table: (zone 1, 1000 m2, 0.9, 10 basins of 0.5 m3/hr) and (zone 2, 500 m2, 0.5).
    void typeWorkedTable()
    {
        type(0, kZone, "1");
        type(0, kArea, "1000");
        type(0, kCoef, "0.9");
        type(0, kBasinQ, "0.5");
        type(0, kBasinN, "10");
        type(1, kZone, "2");
        type(1, kArea, "500");
        type(1, kCoef, "0.5");
    }
    std::vector<std::string> messages() const { return prompt.texts(ScriptedPrompt::Kind::Message); }
    const ScreenState& st() const { return screen.state(); }
};

// The table is typed once and only the formula is switched afterwards, so the second half shows
// that Fc is formed anew while the area and coefficient totals stay.
TEST(GteigenryoffScreen, TheWorkedTableSumsBothZonesAndFormsFcByEitherFormula)
{
    SubAreaScreen s;
    s.m.FcFormula = 0;
    s.screen.load();
    s.typeWorkedTable();
    // This is bound to the model itself and is no copy, so the expectations after chooseFcFormula
    // read the new values.
    const KanbenTool& t = s.m;
    EXPECT_EQ(t.KanbenFacilityRows, 2);
    EXPECT_EQ(t.KanbenA1Infil, 1000);
    EXPECT_EQ(t.KanbenA2Direct, 500);
    EXPECT_EQ(t.KanbenSumArea, 1500);
    EXPECT_FLOAT_EQ(t.KanbenOffCoefInfil, 0.9f);
    EXPECT_FLOAT_EQ(t.KanbenOffCoefDirect, 0.5f);
    EXPECT_FLOAT_EQ(t.KanbenOffCoefTotal, 0.767f);  // (900 + 250) / 1500 = 0.76667
    // Ten basins of 0.5 m3/hr give 10 * 0.5 = 5 for the row; zone 2 has no facilities and adds
    // nothing, so KanbenRm is 5 too.
    EXPECT_EQ(t.KanbenSubBasinQN(1), 5);
    EXPECT_EQ(t.KanbenRm, 5);
    EXPECT_DOUBLE_EQ(t.KanbenFc, 5.0);  // 5 / (1000 / 1000)
    EXPECT_EQ(s.m.ToolCalcDone, 1);
    EXPECT_EQ(s.st().text("Label6_0"), "    1000");
    EXPECT_EQ(s.st().text("Label7_0"), " 0.900");
    EXPECT_EQ(s.st().text("Label9_0"), "   10");
    EXPECT_EQ(s.st().text("Label6_1"), "     500");
    EXPECT_EQ(s.st().text("Label7_1"), " 0.500");
    s.screen.chooseFcFormula(1);
    // 5 / 0.9 is 5.5555..., and the comparison is almost exact, so it holds only if the stored Fc
    // is itself rounded to three decimals.
    EXPECT_DOUBLE_EQ(t.KanbenFc, 5.556);  // 5 / (1000 * 0.9 / 1000)
    EXPECT_DOUBLE_EQ(t.KanbenRcc, 5.556);
    EXPECT_EQ(t.KanbenSumArea, 1500);
    EXPECT_FLOAT_EQ(t.KanbenOffCoefTotal, 0.767f);
    EXPECT_TRUE(s.st().checked("Option11_1"));
}

TEST(GteigenryoffScreen, CommittedCellsStoreByTheirColumn)
{
    // The lambdas capture nothing and so convert to plain function pointers; each is handed the
    // model after the commit and looks at the first row.
    struct Case {
        int col;
        const char* typed;
        const char* why;
        void (*expect)(const Model&);
    };
    // The two columns round halves differently: the area 234.5 goes up to 235, where half to even
    // would give 234, while zone 2.5 goes down to 2.
    const Case cases[] = {
        {kArea, "234.5", "area to whole m2", [](const Model& m) { EXPECT_EQ(m.KanbenFacArea(1), 235); }},
        {kArea, "234.4", "area to whole m2", [](const Model& m) { EXPECT_EQ(m.KanbenFacArea(1), 234); }},
        {kZone, "1.5", "half to even", [](const Model& m) { EXPECT_EQ(m.KanbenRowZone(1), 2); }},
        {kZone, "2.5", "half to even", [](const Model& m) { EXPECT_EQ(m.KanbenRowZone(1), 2); }},
        {kZone, "0", "no zone is direct runoff", [](const Model& m) { EXPECT_EQ(m.KanbenRowZone(1), 2); }},
    };
    // Each case gets a new screen, since three of them expect zone 2 and a value left by an
    // earlier case would hide a failure.
    for (const Case& c : cases) {
        SubAreaScreen s;
        s.screen.load();
        s.type(0, c.col, c.typed);
        c.expect(s.m);
    }
    SubAreaScreen s;
    s.screen.load();
    s.type(0, kArea, "234.5");
    EXPECT_EQ(s.screen.grid().cell(0, kArea), "     235");
    // An empty name is replaced by one formed from the model's row number, so grid row 2 gives
    // "区域-3".
    s.type(2, kName, "");
    EXPECT_EQ(s.m.KanbenFacilityName(3), "区域-3");
    // A name of its own is put in first; otherwise the default left by the step above would
    // satisfy the check after cutCell.
    s.m.KanbenFacilityName(3) = "住宅地";
    s.screen.grid().cutCell(2, kName);
    EXPECT_EQ(s.m.KanbenFacilityName(3), "区域-3");
}

TEST(GteigenryoffScreen, TheLoadGivesZonesAndColoursBySite)
{
    // The row zones are left at 0, so the load has to fill them: zone 2 off-site and zone 1
    // on-site.
    for (const int16_t site : {kKanbenOffSite, kKanbenOnSite}) {
        SubAreaScreen s(site);
        s.m.KanbenFacilityRows = 2;
        s.m.KanbenFacArea(1) = 100;
        s.m.KanbenFacArea(2) = 200;
        s.m.KanbenSubCoef(1) = 0.5f;
        s.m.KanbenSubBasinQ(2) = 1;
        s.screen.load();
        const bool off = site == kKanbenOffSite;
        EXPECT_EQ(s.m.KanbenRowZone(1), off ? 2 : 1) << site;
        EXPECT_EQ(s.st().text("Label1_1"), off ? kGtoTitleOff : kGtoTitleOn);
        EXPECT_EQ(s.st().text("Label12"), off ? kGtoLegendOff : kGtoLegendOn);
        EXPECT_EQ(s.st().shown("Label21_1"), off);
        EXPECT_EQ(s.st().shown("Label32"), off);
        // The colours mark what is entered: off-site the zone header has the entry colour and the
        // basin header the window colour, on-site it is the reverse, and the area header has the
        // entry colour in both.
        EXPECT_EQ(s.st().backColour("Label3"), off ? kGtoEntryColour : kWindowBackColour) << "zone header";
        EXPECT_EQ(s.st().backColour("Label10"), off ? kWindowBackColour : kGtoEntryColour) << "basin header";
        EXPECT_EQ(s.st().backColour("Label4"), kGtoEntryColour) << "area header";
    }
    SubAreaScreen s;
    s.screen.load();
    EXPECT_EQ(s.m.KanbenFacilityRows, 1) << "a count of 0 is taken as 1";
    // The facility header follows the zone as it is committed, without another load: zone 1 takes
    // facilities and zone 2 does not.
    s.type(0, kZone, "1");
    EXPECT_EQ(s.st().backColour("Label18"), kGtoEntryColour) << "zone 1: the facilities are entered";
    s.type(0, kZone, "2");
    EXPECT_EQ(s.st().backColour("Label18"), kWindowBackColour);
}

TEST(GteigenryoffScreen, NextWithoutAnAreaOrACoefficientStays)
{
    SubAreaScreen none;
    none.screen.load();
    // An empty route means that the screen stays; the list of messages is compared whole, so
    // exactly one refusal is expected.
    EXPECT_EQ(none.screen.leave(KanbenButton::Next), std::nullopt);
    EXPECT_EQ(none.messages(), std::vector<std::string>{kGtoMissingDataMessage});

    SubAreaScreen noCoef;
    noCoef.m.KanbenFacilityRows = 1;
    noCoef.m.KanbenRowZone(1) = 1;
    noCoef.m.KanbenFacArea(1) = 1000;  // counted rows cannot have no coefficient: the stored count holds it
    noCoef.screen.load();
    // The flag is cleared after load(), so leave() starts with the calculation marked as not done,
    // whatever the load set.
    noCoef.m.ToolCalcDone = 0;
    EXPECT_EQ(noCoef.screen.leave(KanbenButton::Next), std::nullopt);
    EXPECT_EQ(noCoef.messages(), std::vector<std::string>{kGtoMissingDataMessage});
}

TEST(GteigenryoffScreen, NextEmptiesTheRowsThatTakeNoPartAndLeadsOn)
{
    SubAreaScreen s;
    s.screen.load();
    s.typeWorkedTable();
    // The third row has an area and a basin discharge but no coefficient. If it were counted, the
    // area sum would be 1800 instead of the 1500 expected below.
    s.type(2, kZone, "1");
    s.type(2, kArea, "300");  // no coefficient: not counted, emptied by "次画面"
    s.type(2, kBasinQ, "2");
    const std::optional<Route> r = s.screen.leave(KanbenButton::Next);
    EXPECT_EQ(r, Route::next(kKanbenOffSiteScreen));
    EXPECT_EQ(s.m.KanbenFacArea(3), 0);
    EXPECT_EQ(s.m.KanbenRowZone(3), 0);
    EXPECT_EQ(s.m.KanbenSubBasinQ(3), 0);
    // The clean-up must leave the counted rows alone: row 1 keeps its area while row 3 loses area,
    // zone and basin discharge.
    EXPECT_EQ(s.m.KanbenFacArea(1), 1000);
    EXPECT_EQ(s.m.KanbenSumArea, 1500);

    // On-site a row passes without a coefficient or a typed zone, and "次画面" leads to another
    // screen than off-site. leave() only returns a route, so the same screen can be asked for the
    // way back afterwards.
    SubAreaScreen on(kKanbenOnSite);
    on.screen.load();
    on.type(0, kArea, "1000");
    on.type(0, kBasinQ, "0.5");
    on.type(0, kBasinN, "10");
    EXPECT_EQ(on.screen.leave(KanbenButton::Next), Route::next(kKanbenInputScreen));
    EXPECT_EQ(on.screen.leave(KanbenButton::Back), Route::back(kKanbenKindScreen));
}

}  // namespace
}  // namespace kelvo::gui
