// The infiltration-type pond's basin on the guideline screen under the storage-infiltration model:
// the columns right of the grid's visible part (void storage, design head) are held to their ranges
// as the visible ones are, and "次画面" refuses a facility whose size is entered while a value the
// model needs is 0, in the visible and the hidden columns alike, with one message, the cell that
// lacks the value made current and nothing entered lost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calc/basintotals.h"
#include "gui/headless/gridcellrule.h"
#include "input/basin/basingrid.h"
#include "input/basin/modelinput.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui {
namespace {

using Kind = ScriptedPrompt::Kind;

constexpr int kRow1 = 4;  // grid row of basin row 1

// The guideline screen on an infiltration-type pond (1, 1) entered through the pond chain, loaded:
// the storage-infiltration model, table kind `kind`; row 1 宅地 of 3 ha at 0.8, Qc 0.3, t 10.
struct InfiltrationPondScreen {
    explicit InfiltrationPondScreen(int16_t kind) : c(m, prompt, true)
    {
        fixture::OneStageOfPonds(m, 1);
        m.ProductMode = kProductNetwork;
        m.JobKind = kJobPondChain;
        m.PondType(1, 1) = kPondTypeInfiltration;
        m.PondKind(1, 1) = kPondKindSingle;
        m.GuidelineInfiltration = kGuidelineSheet;
        m.AreaFormat = "##0.000";
        m.FlowFormat = "###0.0000";
        m.FlowRoundFactor = 10000;
        m.RunoffMethod = kRunoffRational;
        m.DeltaT = 1;
        m.PrintPitch = 10;
        m.InfilTableKind(1, 1) = kind;
        c.load();
        m.BasinRowZone(1, 1, 1) = kBasinZoneInfil;
        m.BasinAreaName(1, 1, 1) = "宅地";
        m.BasinRowArea(1, 1, 1) = 3.0;
        m.BasinRowCoef(1, 1, 1) = 0.8f;
        m.BasinRowCount(1, 1) = 1;
        m.AllowableQc(1, 1) = 0.3f;
        m.ArrivalTime(1, 1) = 10;
    }
    Model m;
    ScriptedPrompt prompt;
    BasinInput c;
};

TEST(BasinFacilityGap, NextRefusesAFacilityLackingAValueVisibleOrNot)
{
    struct Case {
        const char* what;
        int16_t kind;
        std::vector<double> values;  // the trench's columns 5 onwards of row 1
        int column;                  // the cell made current; 0: accepted
        const char* field;
    };
    // kind 1: N, (basins, pavement), Q, ..., unit void, ..., head; kind 2: Q·N, ..., void, ..., head
    const std::vector<Case> cases = {
        {"everything the model needs", 1, {600, 0, 0, 0.25, 0, 0, 0.4, 0, 0, 1.0}, 0, ""},
        {"no unit rate (a visible column)", 1, {600, 0, 0, 0, 0, 0, 0.4, 0, 0, 1.0}, 8, "浸透トレンチの単位設計浸透量"},
        {"no unit void storage (hidden)", 1, {600, 0, 0, 0.25, 0, 0, 0, 0, 0, 1.0}, 11, "浸透トレンチの単位施設空隙貯留量"},
        {"no design head (hidden)", 1, {600, 0, 0, 0.25, 0, 0, 0.4, 0, 0, 0}, 14, "浸透トレンチの設計水頭"},
        {"neither, as the issue's trench", 1, {600, 0, 0, 0.25}, 11, "浸透トレンチの単位施設空隙貯留量"},
        {"no trench: nothing needed", 1, {0, 0, 0, 0.25}, 0, ""},
        {"amounts: everything", 2, {150, 0, 0, 240, 0, 0, 1.0}, 0, ""},
        {"amounts: no void storage (hidden)", 2, {150, 0, 0, 0, 0, 0, 1.0}, 8, "浸透トレンチの総空隙貯留量"},
        {"amounts: no design head (hidden)", 2, {150, 0, 0, 240}, 11, "浸透トレンチの設計水頭"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        InfiltrationPondScreen x(k.kind);
        ASSERT_EQ(x.m.InfilModel(1, 1), kInfilModelStorage);
        const BasinGridLayout layout = GuidelineGridLayout(x.m);
        for (std::size_t i = 0; i < k.values.size(); ++i) {
            const std::string text = std::to_string(k.values[i]);
            StoreGuidelineCell(x.m, layout, kRow1, 5 + static_cast<int>(i), text);
        }
        const std::vector<double> entered = {x.m.BasinRowNTrench(1, 1, 1), x.m.BasinRowQTrench(1, 1, 1),
                                             x.m.BasinRowUnitVoidTrench(1, 1, 1), x.m.BasinRowHeadTrench(1, 1, 1),
                                             x.m.BasinRowQNTrench(1, 1, 1), x.m.BasinRowVoidTrench(1, 1, 1)};
        const auto route = x.c.next();
        const std::vector<std::string> said = x.prompt.texts(Kind::Message);
        if (k.column == 0) {
            EXPECT_TRUE(route);
            EXPECT_EQ(said, std::vector<std::string>{});
            continue;
        }
        EXPECT_FALSE(route);
        EXPECT_EQ(said, std::vector<std::string>{"No.1 " + std::string(k.field) + "：" + kFacilityGapMessage});
        EXPECT_EQ(x.c.currentCell(), (std::pair<int, int>{kRow1, k.column}));
        EXPECT_EQ(x.c.takeFocus(), "fa");
        EXPECT_EQ((std::vector<double>{x.m.BasinRowNTrench(1, 1, 1), x.m.BasinRowQTrench(1, 1, 1),
                                       x.m.BasinRowUnitVoidTrench(1, 1, 1), x.m.BasinRowHeadTrench(1, 1, 1),
                                       x.m.BasinRowQNTrench(1, 1, 1), x.m.BasinRowVoidTrench(1, 1, 1)}),
                  entered)
            << "nothing entered is lost";
    }
}

TEST(BasinFacilityGap, TheHiddenColumnsKeepTheirRangesAsTheVisibleOnes)
{
    struct Case {
        int16_t kind;
        int column;
        const char* text;
        std::string refusal;  // "" accepted
    };
    const std::string infil(kBasinInfilRange.message), unitVoid(kBasinUnitVoidRange.message),
        voids(kBasinVoidStorageRange.message), head(kBasinDesignHeadRange.message);
    const std::vector<Case> cases = {
        {1, 8, "-1", infil},     // the visible unit rate
        {1, 11, "-1", unitVoid}, // unit void storage
        {1, 11, "0", ""},        // a 0 is refused only where a size needs the value (次画面)
        {1, 12, "2000000", unitVoid},
        {1, 14, "-0.5", head},   // design head
        {1, 16, "150", head},
        {1, 14, "2.0", ""},
        {2, 8, "-1", voids},     // the amounts' void storage
        {2, 11, "-1", head},
        {2, 13, "1.5", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.kind) + ", column " + std::to_string(k.column) + ": " + k.text);
        InfiltrationPondScreen x(k.kind);
        const BasinGridLayout layout = GuidelineGridLayout(x.m);
        const auto rule = BasinCellRule(x.m, layout, kRow1, k.column);
        ASSERT_TRUE(rule);
        const GridCellVerdict verdict = CheckGridCell(*rule, k.text);
        if (k.refusal.empty()) {
            EXPECT_FALSE(verdict.refusal) << *verdict.refusal;
        } else {
            ASSERT_TRUE(verdict.refusal);
            EXPECT_EQ(*verdict.refusal, rule->cell + "\r\n" + k.refusal);
        }
    }
}

}  // namespace
}  // namespace kelvo::gui
