// The modified RRL runoff-conditions screen's controller: the defaults and bands of the opening,
// the table rebuilt on every change, an eleventh added Q refused, the graph only with K and N, the
// checks of "次画面" and where it leads.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "input/rrl/rrlsyusei.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui {
namespace {

using Kind = ScriptedPrompt::Kind;

// Shared state of the controller tests: one pond in stage 1 with the storage facility class.
// Members are built in declaration order, so the model and prompt must stand before the controller
// that takes them, and the controller before its field rows. The constructor body fills the model
// only after all of these exist. It does not call load(), so a test can store values first and see
// what the opening does to them.
struct Screen {
    Screen()
    {
        fixture::OneStageOfPonds(m, 1);
        m.ProductMode = kProductNetwork;
        m.JobKind = kJobPondChain;
        m.RunoffMethod = kRunoffModifiedRrl;
        m.NodeClass = kFacilityClassStorage;
        m.GuidelineInfiltration = kGuidelineSimpleSheet;
        // The band table follows from these two values: 60 / 10 gives six bands, ending at 10, 20
        // … 60.
        m.DeltaT = 10;
        m.ArrivalTime(1, 1) = 60;
    }
    Model m;
    ScriptedPrompt prompt;
    RrlConditions c{m, prompt};
    FieldRows rows = c.fields();

    // Stores a typed value through the field's own rule and cell, then runs its entered step and
    // hands back that step's result. An unknown field name throws, so a misspelt box fails the
    // test instead of passing unnoticed.
    std::string enter(const char* field, double typed)
    {
        const FieldRow* r = FindField(rows, field);
        if (!r) throw std::logic_error(field);
        r->cell.set(r->rule.toStorage(typed));
        return r->entered();
    }
    std::string lastMessage() const
    {
        const std::vector<std::string> t = prompt.texts(Kind::Message);
        return t.empty() ? std::string() : t.back();
    }
};

TEST(RrlConditions, OpeningSetsTheDefaultsTheBandsAndTheTable)
{
    Screen s;
    // Set before load() on purpose: the opening rebuilds the band times but must leave this area
    // in place.
    s.m.RrlBandArea(1, 1, 3) = 2.5f;
    s.c.load();
    EXPECT_EQ(s.m.RrlK(1, 1), 0.522f);
    EXPECT_EQ(s.m.RrlN(1, 1), 0.7f);
    EXPECT_EQ(s.m.RrlS1Full(1, 1), 7.0f);
    EXPECT_EQ(s.c.state().text("Text1"), "   0.522");
    EXPECT_EQ(s.m.RrlBandCount(1, 1).num(), 6.0);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(s.m.RrlBandTime(1, 1, k), 10.0f * static_cast<float>(k));
    EXPECT_EQ(s.c.bandText(6, 1), "        60");
    EXPECT_EQ(s.c.bandText(3, 2), "     2.500");  // the areas keep their earlier values
    // Row 7 lies past the sixth band, so its cell is blank and not a zero.
    EXPECT_EQ(s.c.bandText(7, 2), "");
    EXPECT_EQ(s.m.RrlCurveCount(1, 1), 40.0f);
    EXPECT_EQ(s.c.graphPoints().size(), 40u);
}

TEST(RrlConditions, EveryChangeRebuildsTheTable)
{
    Screen s;
    s.c.load();
    // a changed K, on Enter and on leaving alike
    s.enter("Text1", 1);
    // The curve is S = K × Q^N. Its second point is Q 5, so K 1 with the default N 0.7 gives
    // 5^0.7, about 3.085.
    EXPECT_NEAR(s.m.RrlCurveS(1, 1, 2, 1), 1 * std::pow(5.0, 0.7), 1e-3);
    // a user row: Q 10, S2 2
    ASSERT_TRUE(s.c.storeRow(1, 1, "10").has_value());
    EXPECT_EQ(*s.c.storeRow(1, 2, "2"), "     2.000");
    EXPECT_EQ(s.m.RrlS2Count(1, 1), 1.0f);
    // The single user point (10, 2) gives a slope of 0.2, carried on past that point: 0.2 × 15 =
    // 3. Q 10 is itself a base point, so this row adds none.
    EXPECT_NEAR(s.m.RrlCurveS(1, 1, 4, 2), 3, 1e-4);  // Q 15 on the line through the origin
    // a row off the base points adds one
    s.c.storeRow(2, 1, "7.5");
    s.c.storeRow(2, 2, "1");
    EXPECT_EQ(s.m.RrlCurveCount(1, 1), 41.0f);
}

TEST(RrlConditions, AnEleventhAddedQIsRefusedAndTheOldValueStays)
{
    Screen s;
    s.c.load();
    for (int r = 1; r <= 10; ++r) {
        // 1.5 to 10.5 all miss the base points, so each takes one of the ten added places and the
        // curve grows from 40 to 50.
        ASSERT_TRUE(s.c.storeRow(r, 1, std::to_string(r) + ".5").has_value());
        s.c.storeRow(r, 2, std::to_string(r));
    }
    EXPECT_FALSE(s.c.storeRow(11, 1, "11.5").has_value());
    EXPECT_EQ(s.lastMessage(), "S～Qカーブに追加できる流出高Qは10点までです");
    EXPECT_EQ(s.m.RrlS2Q(1, 1, 11), 0.0f);
    EXPECT_TRUE(s.c.storeRow(11, 1, "20").has_value());  // a base Q has its place
    EXPECT_EQ(s.m.RrlCurveCount(1, 1), 50.0f);
}

TEST(RrlConditions, TheGraphNeedsKAndNAboveZero)
{
    Screen s;
    s.c.load();
    s.enter("Text2", 0);
    EXPECT_EQ(s.lastMessage(), "S～Qカーブの定数Nは\r\n0より大きい数値を入力のこと");
    EXPECT_TRUE(s.c.graphPoints().empty());
    EXPECT_EQ(s.m.RrlCurveCount(1, 1), 40.0f);  // the stored table stays
}

TEST(RrlConditions, NextChecksTheConstantsAndLeadsByClassAndGuideline)
{
    // An empty route means the step is refused, and the message then says why; a passing case
    // expects no message.
    struct Case {
        const char* what;
        float k, n, s1;
        int16_t cls, guideline, job;
        std::optional<Route> route;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"K -1", -1, 0.7f, 7, kFacilityClassStorage, 1, kJobPondChain, std::nullopt,
         "S～Qカーブの定数Kは\r\n0より大きい数値を入力のこと"},
        {"S1 -1", 0.522f, 0.7f, -1, kFacilityClassStorage, 1, kJobPondChain, std::nullopt,
         "満管貯留高S1は\r\n0か､0より大きい数値を入力のこと"},
        {"outlet sheet", 0.522f, 0.7f, 0, kFacilityClassStorage, 1, kJobPondChain, Route::next(kOutletSheetScreen), ""},
        {"infiltration sheet", 0.522f, 0.7f, 7, kFacilityClassMixed, 2, kJobPondChain,
         Route::next(kOutletInfilSheetScreen), ""},
        {"no facility: the save step", 0.522f, 0.7f, 7, kFacilityClassNone, 1, kJobPondChain,
         Route::next(kSaveStepScreen), ""},
        {"no facility outside the pond chain", 0.522f, 0.7f, 7, kFacilityClassInfilType, 1, 11, Route::done(), ""},
    };
    // A fresh screen per case keeps one case's message out of the next. The values go straight
    // into the model after load(), past the fields' own checks and the opening's defaults, so
    // next() alone has to judge them; S1 = 0 must pass while K = -1 must not.
    for (const Case& k : cases) {
        Screen s;
        s.c.load();
        s.m.RrlK(1, 1) = k.k;
        s.m.RrlN(1, 1) = k.n;
        s.m.RrlS1Full(1, 1) = k.s1;
        s.m.NodeClass = k.cls;
        s.m.GuidelineInfiltration = k.guideline;
        s.m.JobKind = k.job;
        EXPECT_EQ(s.c.next(), k.route) << k.what;
        EXPECT_EQ(s.lastMessage(), k.message) << k.what;
    }
    Screen s;
    s.c.load();
    // The way back is chosen from the rainfall shape held in the model at the time of the call, so
    // one loaded screen serves both branches.
    s.m.HyetoShape(1, 1) = kHyetoShapeRecorded;
    EXPECT_EQ(s.c.back(), Route::back(kRecordedRainfallScreen));
    s.m.HyetoShape(1, 1) = 1;
    EXPECT_EQ(s.c.back(), Route::back(kRainfallScreen));
}

// Enter runs through both columns of the first grid but stays in the area column of the band grid,
// whose times are calculated. Row 49 wraps to the top in both.
TEST(RrlConditions, EnterMovesThroughTheGrids)
{
    EXPECT_EQ(RrlRowsEnterMove(3, 1), std::make_pair(3, 2));
    EXPECT_EQ(RrlRowsEnterMove(3, 2), std::make_pair(4, 1));
    EXPECT_EQ(RrlRowsEnterMove(49, 2), std::make_pair(1, 1));
    EXPECT_EQ(RrlBandsEnterMove(5), std::make_pair(6, 2));
    EXPECT_EQ(RrlBandsEnterMove(49), std::make_pair(1, 2));
}

}  // namespace
}  // namespace kelvo::gui
