// The controller of the screen of the outlets under the river level: the defaults and the table of
// the load, the kinds that take L, λ and n, the sections, the commits, the ranges of the cells,
// the Enter moves, the cut of one value, "数値消去", the check of "次画面" and the routes; and the
// figure of the sluice formula drawn inside its picture.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>
#include <vector>

#include "chains/chainroutes.h"
#include "chains/screennames.h"
#include "core/model/outlettables.h"
#include "gui/headless/palette.h"
#include "input/river/kadohoryusisetu.h"
#include "report/canvas/pagecanvas.h"
#include "report/figures/sluicefigure.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui {
namespace {

using Kind = ScriptedPrompt::Kind;

// Pond (1, 1) of the chain whose river level counts under the sluice formula, with one facility per
// kind of `kinds` (facility 1 first) in each of `sections` sections, named "施設k-c", sills 10, 11..
void OutletPond(Model& m, const std::vector<int16_t>& kinds, int sections = 1)
{
    fixture::EnteredPond(m, kGuidelineSimpleSheet, kPondTypeRegulatingStorage);
    m.RiverConditions = kRiverConditionsOn;
    m.RiverHeadFormula = kRiverHeadSluiceGate;
    m.RiverLevelInfluence(1, 1) = 1;
    m.OutletFacilityCount(1, 1) = static_cast<int16_t>(kinds.size());
    m.SectionCaseCount(1, 1) = static_cast<int16_t>(sections);
    for (int k = 1; k <= static_cast<int>(kinds.size()); ++k) {
        m.OutletSill(1, 1, k) = 9.0 + k;
        for (int c = 1; c <= sections; ++c) {
            m.OutletShape(1, 1, k, c) = kinds[static_cast<std::size_t>(k - 1)];
            m.OutletName(1, 1, k, c) = "施設" + std::to_string(k) + "-" + std::to_string(c);
        }
    }
}

struct Screen {
    explicit Screen(const std::vector<int16_t>& kinds, int sections = 1) : c(m, prompt)
    {
        OutletPond(m, kinds, sections);
    }
    std::vector<std::string> messages() const { return prompt.texts(Kind::Message); }
    int beeps() const { return static_cast<int>(prompt.texts(Kind::Beep).size()); }
    std::vector<std::string> row(int r) const
    {
        std::vector<std::string> cells;
        for (int col = 1; col < kRiverOutletCols; ++col) cells.push_back(c.cellText(r, col));
        return cells;
    }

    Model m;
    ScriptedPrompt prompt;
    RiverOutletSheet c;
};

// Two rectangular orifices and a pump, their values 0: the orifices get the defaults, the pump
// shows its kind and no values, and "次画面" goes on to the save step.
TEST(RiverOutletLoad, OrificesGetTheDefaultsAndThePumpShowsNoValues)
{
    Screen s({kOutletRectOrifice, kOutletRectOrifice, kOutletPump});
    s.m.SectionCase = 3;
    s.c.load();
    EXPECT_EQ(s.m.SectionCase, 1);
    EXPECT_EQ(s.row(0), (std::vector<std::string>{"  10.000", "施設1-1", "矩形断面", "   5.000", "   0.500", "   0.025"}));
    EXPECT_EQ(s.row(1)[3], "   5.000");
    EXPECT_EQ(s.row(2), (std::vector<std::string>{"  12.000", "施設3-1", "ﾎﾞﾝﾌﾟ", "", "", ""}));
    for (int r = 3; r < kRiverOutletRows; ++r) EXPECT_EQ(s.row(r), std::vector<std::string>(6)) << r;
    EXPECT_EQ(s.m.OutletEntryLoss(1, 1, 2, 1), 0.5f);
    EXPECT_EQ(s.m.OutletOrificeLen(1, 1, 3, 1), 0.0) << "a pump takes no conduit";
    EXPECT_TRUE(s.c.takeGridFill());
    EXPECT_EQ(s.c.takeCursor(), (std::pair{0, 4}));
    EXPECT_EQ(s.c.state().text("Label1"), kRiverOutletTitle);
    EXPECT_FALSE(s.c.state().shown("Command2"));
    EXPECT_TRUE(s.c.state().shown("Label7"));
    EXPECT_EQ(s.c.state().backColour("Label7"), kPaletteLightGreen);
    for (const char* hidden : {"Label8", "Label9", "Label10", "Label11"}) EXPECT_FALSE(s.c.state().shown(hidden)) << hidden;

    EXPECT_EQ(s.c.next(), Route::next(kSaveStepScreen));
    EXPECT_EQ(s.messages(), std::vector<std::string>{});
    EXPECT_EQ(s.m.NavBackFlag, kNavForward);
}

// Every kind: whether it takes the conduit values (and so gets the defaults in every section and
// shows them), and its kind texts at the load and on a redisplay.
TEST(RiverOutletLoad, EachKindTakesTheValuesOrNotAndShowsItsTexts)
{
    struct Case {
        int16_t kind;
        bool takes;
        const char* loaded;
        const char* redisplayed;
    };
    const Case cases[] = {
        {0, true, "矩形断面", "矩形断面"},   {1, true, "矩形断面", "矩形断面"},
        {2, true, "円形断面", "円形断面"},   {3, false, "浸透", "浸透(-定量差引ﾓﾃﾞﾙ)"},
        {4, false, "ﾎﾞﾝﾌﾟ", "ﾎﾞﾝﾌﾟ"},         {5, false, "浸透ﾄﾚﾝﾁ", "浸透ﾄﾚﾝﾁ(貯留浸透ﾓﾃﾞﾙ)"},
        {6, false, "穴無底", "穴無底"},       {7, true, "台形", "台形"},
        {8, true, "", ""},                   {9, false, "浸透池", "浸透池"},
        {10, false, "円筒ます", "円筒ます"}, {11, false, "矩形ます", "矩形ます"},
        {12, false, "大型浸透", "大型浸透"}, {13, false, "", ""},
    };
    for (const Case& k : cases) {
        Screen s({kOutletRectOrifice, k.kind}, 2);
        s.m.OutletRoughness(1, 1, 2, 2) = 0.013f;  // a value of its own is kept
        s.c.load();
        EXPECT_EQ(TakesConduitValues(k.kind), k.takes) << k.kind;
        EXPECT_EQ(s.m.OutletOrificeLen(1, 1, 2, 2), k.takes ? 5.0 : 0.0) << k.kind;
        EXPECT_EQ(s.m.OutletRoughness(1, 1, 2, 2), 0.013f) << k.kind;
        EXPECT_EQ(s.c.cellText(1, kRoColKind), k.loaded) << k.kind;
        EXPECT_EQ(s.c.cellText(1, kRoColLength), k.takes ? "   5.000" : "") << k.kind;
        s.c.chooseSection(2);
        EXPECT_EQ(s.c.cellText(1, kRoColKind), k.redisplayed) << k.kind;
        EXPECT_EQ(s.c.cellText(1, kRoColRoughness), k.takes ? "   0.013" : "") << k.kind;
    }
}

// A section label shows that section: its label green, the others white, its names and values,
// the cursor on L of the first facility; a label of a section the pond lacks does nothing.
TEST(RiverOutletSections, ALabelShowsItsSection)
{
    Screen s({kOutletRectOrifice, kOutletConstInfil}, 3);
    s.m.OutletOrificeLen(1, 1, 1, 3) = 7.5;
    s.c.load();
    EXPECT_EQ(s.c.cellText(1, kRoColKind), "浸透");
    s.c.takeCursor();
    s.c.chooseSection(3);
    EXPECT_EQ(s.m.SectionCase, 3);
    EXPECT_EQ(s.c.state().backColour("Label9"), kPaletteLightGreen);
    EXPECT_EQ(s.c.state().backColour("Label7"), kPaletteBrightWhite);
    EXPECT_EQ(s.c.state().backColour("Label8"), kPaletteBrightWhite);
    EXPECT_EQ(s.row(0), (std::vector<std::string>{"  10.000", "施設1-3", "矩形断面", "   7.500", "   0.500", "   0.025"}));
    EXPECT_EQ(s.c.cellText(1, kRoColKind), "浸透(-定量差引ﾓﾃﾞﾙ)");
    EXPECT_TRUE(s.c.takeGridFill());
    EXPECT_EQ(s.c.takeCursor(), (std::pair{0, 4}));
    EXPECT_TRUE(s.c.takeGridFocus());
    s.c.chooseSection(4);
    EXPECT_EQ(s.m.SectionCase, 3);
    EXPECT_FALSE(s.c.takeGridFill());
}

// A commit stores the number into the section shown for a kind that takes it, and 0 with an empty
// cell for one that does not; the rows below the last facility take no edit, so slot 11 (the
// spillway) keeps its values.
TEST(RiverOutletCells, ACommitStoresByTheKindAndTheRowsBelowTakeNone)
{
    Screen s({kOutletRectOrifice, kOutletLargeInfil}, 2);
    s.m.OutletOrificeLen(1, 1, 11, 2) = 3.0;
    s.m.OutletEntryLoss(1, 1, 2, 2) = 0.7f;
    s.c.load();
    s.c.chooseSection(2);
    EXPECT_EQ(s.c.storeCell(0, kRoColLength, "12.5"), "  12.500");
    EXPECT_EQ(s.m.OutletOrificeLen(1, 1, 1, 2), 12.5);
    EXPECT_EQ(s.m.OutletOrificeLen(1, 1, 1, 1), 5.0) << "section 1 untouched";
    EXPECT_EQ(s.c.storeCell(0, kRoColRoughness, "0.015"), "   0.015");
    EXPECT_EQ(s.m.OutletRoughness(1, 1, 1, 2), 0.015f);
    EXPECT_EQ(s.c.storeCell(1, kRoColEntryLoss, "0.9"), "");
    EXPECT_EQ(s.m.OutletEntryLoss(1, 1, 2, 2), 0.0f) << "kind 12 keeps no value";
    for (int col = kRoColNo; col < kRiverOutletCols; ++col) {
        EXPECT_EQ(s.c.editable(0, col), col >= kRoColLength) << col;
        EXPECT_FALSE(s.c.editable(2, col)) << col;
    }
    EXPECT_EQ(s.c.storeCell(2, kRoColLength, "9"), "");
    EXPECT_EQ(s.m.OutletOrificeLen(1, 1, 11, 2), 3.0);
    EXPECT_EQ(s.m.OutletOrificeLen(1, 1, 3, 2), 0.0);
}

// The cells take what the pond check takes: each value above 0 up to its bound; the cell is named
// in the refusal. The cells of kinds without a conduit and of rows below take no rule.
TEST(RiverOutletCells, TheRangesOfThePondCheckRefuseATypedValue)
{
    Screen s({kOutletRectOrifice, kOutletPump});
    s.c.load();
    struct Case {
        int col;
        const char* text;
        bool accepted;
    };
    const Case cases[] = {
        {kRoColLength, "0", false},     {kRoColLength, "-1", false},   {kRoColLength, "10000", true},
        {kRoColLength, "10001", false}, {kRoColEntryLoss, "0.5", true}, {kRoColEntryLoss, "", false},
        {kRoColEntryLoss, "abc", false}, {kRoColRoughness, "1", true},  {kRoColRoughness, "1.5", false},
        {kRoColRoughness, "０．０２", true},
    };
    for (const Case& k : cases) {
        const std::optional<GridCellRule> rule = s.c.rule(0, k.col);
        ASSERT_TRUE(rule) << k.col;
        const GridCellVerdict v = CheckGridCell(*rule, k.text);
        EXPECT_EQ(!v.refusal, k.accepted) << k.col << " " << k.text;
    }
    const GridCellVerdict l = CheckGridCell(*s.c.rule(0, kRoColLength), "0");
    EXPECT_EQ(*l.refusal, "No.1 ｵﾘﾌｨｽ長さL(m)\r\nｵﾘﾌｨｽ長さL(m)は0より大きく10000以下の数値を入力してください");
    const GridCellVerdict n = CheckGridCell(*s.c.rule(0, kRoColRoughness), "2");
    EXPECT_EQ(*n.refusal, "No.1 ｵﾘﾌｨｽ粗度係数(n)\r\nｵﾘﾌｨｽ粗度係数(n)は0より大きく1以下の数値を入力してください");
    EXPECT_FALSE(s.c.rule(1, kRoColLength)) << "a pump";
    EXPECT_FALSE(s.c.rule(2, kRoColLength)) << "no facility";
    EXPECT_FALSE(s.c.rule(0, kRoColKind));
}

TEST(RiverOutletCells, EnterMovesAlongTheRowThenDownFromTheFirstSixRows)
{
    using Cell = std::optional<std::pair<int, int>>;
    struct Case {
        int row, col;
        Cell to;
    };
    const Case cases[] = {
        {0, 4, std::pair{0, 5}}, {0, 5, std::pair{0, 6}}, {2, 6, std::pair{3, 4}},
        {5, 6, std::pair{6, 4}}, {6, 6, std::nullopt},    {10, 6, std::nullopt},
        {10, 5, std::pair{10, 6}},
    };
    for (const Case& k : cases) EXPECT_EQ(RiverOutletSheet::enterMove(k.row, k.col), k.to) << k.row << "," << k.col;
}

// A cut clears the value of its column only, in the section shown; the table is shown again with
// the cursor where it was.
TEST(RiverOutletCells, ACutClearsTheValueOfItsColumnOnly)
{
    Screen s({kOutletRectOrifice}, 2);
    s.c.load();
    s.c.chooseSection(2);
    s.c.takeCursor();
    s.c.clearCell(0, kRoColEntryLoss);
    s.c.clearCell(0, kRoColRoughness);
    s.c.clearCell(1, kRoColLength);  // below the last facility: nothing
    s.c.cellsChanged();
    EXPECT_EQ(s.m.OutletOrificeLen(1, 1, 1, 2), 5.0);
    EXPECT_EQ(s.m.OutletEntryLoss(1, 1, 1, 2), 0.0f);
    EXPECT_EQ(s.m.OutletRoughness(1, 1, 1, 2), 0.0f);
    EXPECT_EQ(s.m.OutletEntryLoss(1, 1, 1, 1), 0.5f);
    EXPECT_EQ(s.c.cellText(0, kRoColEntryLoss), "   0.000");
    EXPECT_TRUE(s.c.takeGridFill());
    EXPECT_EQ(s.c.takeCursor(), std::nullopt);
}

// "数値消去" asks first: No changes nothing; Yes sets every value to 0, "次画面" then reports the
// missing data, and the next load gives the defaults again.
TEST(RiverOutletClear, ClearingAsksFirstAndTheNextLoadRestoresTheDefaults)
{
    Screen s({kOutletRectOrifice, kOutletCircOrifice}, 2);
    s.c.load();
    EXPECT_FALSE(s.c.clearValues());
    EXPECT_EQ(s.prompt.texts(Kind::Question), std::vector<std::string>{kRiverOutletClearQuestion});
    EXPECT_EQ(s.m.OutletOrificeLen(1, 1, 2, 2), 5.0);
    s.prompt.answers.push_back(true);
    EXPECT_TRUE(s.c.clearValues());
    for (int k = 1; k <= kOutletSlots; ++k)
        for (int c = 1; c <= kSectionCases; ++c)
            EXPECT_TRUE(s.m.OutletOrificeLen(1, 1, k, c) == 0 && s.m.OutletEntryLoss(1, 1, k, c) == 0 &&
                        s.m.OutletRoughness(1, 1, k, c) == 0)
                << k << "," << c;
    EXPECT_EQ(s.row(1), (std::vector<std::string>{"  11.000", "施設2-1", "円形断面", "   0.000", "   0.000", "   0.000"}));
    EXPECT_EQ(s.c.next(), std::nullopt);
    EXPECT_EQ(s.messages(), std::vector<std::string>{kRiverOutletMissing});
    s.c.load();
    EXPECT_EQ(s.m.OutletRoughness(1, 1, 2, 2), 0.025f);
}

// "次画面" refuses a missing or out-of-range value of a facility that takes it, in any section: a
// beep, "データが、未入力", that section shown and the cursor on the failing cell; the kinds without
// a conduit are not looked at.
TEST(RiverOutletNext, AMissingValueShowsItsSectionAndCell)
{
    struct Case {
        int facility, section, col;
        double value;
    };
    const Case cases[] = {
        {1, 1, kRoColEntryLoss, 0},    {2, 2, kRoColEntryLoss, 0},  {3, 2, kRoColRoughness, -0.01},
        {3, 1, kRoColLength, 20000},   {1, 2, kRoColRoughness, 1.5},
    };
    for (const Case& k : cases) {
        Screen s({kOutletRectOrifice, kOutletRectOrifice, kOutletTrapWeir, kOutletPump}, 2);
        s.c.load();
        s.c.takeCursor();
        // the pump's zero values never block
        if (k.col == kRoColLength) s.m.OutletOrificeLen(1, 1, k.facility, k.section) = k.value;
        if (k.col == kRoColEntryLoss) s.m.OutletEntryLoss(1, 1, k.facility, k.section) = static_cast<float>(k.value);
        if (k.col == kRoColRoughness) s.m.OutletRoughness(1, 1, k.facility, k.section) = static_cast<float>(k.value);
        s.m.NavBackFlag = 7;
        EXPECT_EQ(s.c.next(), std::nullopt) << k.facility << "," << k.section;
        EXPECT_EQ(s.messages(), std::vector<std::string>{kRiverOutletMissing});
        EXPECT_EQ(s.beeps(), 1);
        EXPECT_EQ(s.m.SectionCase, k.section);
        EXPECT_EQ(s.c.state().backColour(RiverOutletSectionLabel(k.section)), kPaletteLightGreen);
        EXPECT_EQ(s.c.state().backColour(RiverOutletSectionLabel(3 - k.section)), kPaletteBrightWhite);
        EXPECT_EQ(s.c.takeCursor(), (std::pair{k.facility - 1, k.col}));
        EXPECT_EQ(s.c.cellText(k.facility - 1, kRoColName), "施設" + std::to_string(k.facility) + "-" + std::to_string(k.section));
        EXPECT_EQ(s.m.NavBackFlag, 7);
    }
}

TEST(RiverOutletRoutes, EachButtonLeadsWhereThePondsSettingsSay)
{
    struct Case {
        const char* name;
        int16_t productMode, riverConditions, pondType, latOutlets, headFormula;
        Route back;
    };
    const Case cases[] = {
        {"river conditions", kProductNetwork, kRiverConditionsOn, kPondTypeRegulatingStorage, 0, 1,
         Route::back(kRiverConditionsScreen)},
        {"lateral pond", kProductLateral, 2, kPondTypeLateralStorage, 1, 1, Route::back(kLevelTableScreen)},
        {"lateral pond, infiltrating", kProductLateral, 0, kPondTypeLateralInfil, 1, 1, Route::back(kLevelTableScreen)},
        {"lateral pond without outlets", kProductLateral, 2, kPondTypeLateralStorage, 2, 1, Route::back()},
        {"lateral pond, other formula", kProductLateral, 2, kPondTypeLateralStorage, 1, 2, Route::back()},
        {"first mode without river", kProductNetwork, 2, kPondTypeLateralStorage, 1, 1, Route::back()},
    };
    for (const Case& k : cases) {
        Screen s({kOutletRectOrifice});
        s.m.ProductMode = k.productMode;
        s.m.RiverConditions = k.riverConditions;
        s.m.PondType(1, 1) = k.pondType;
        s.m.LatOutletPresent(1, 1) = k.latOutlets;
        s.m.RiverHeadFormula = k.headFormula;
        s.c.load();
        EXPECT_EQ(s.c.backTarget(), RouteTarget(k.back)) << k.name;
        EXPECT_EQ(s.c.back(), k.back) << k.name;
        EXPECT_EQ(s.m.NavBackFlag, kNavBackward) << k.name;
        EXPECT_EQ(s.c.first(), Route::first(k.productMode == kProductLateral ? kFileDialogScreen : kZInputScreen)) << k.name;
        EXPECT_EQ(s.c.menu(), PondChainMenuRoute(s.m)) << k.name;
        EXPECT_EQ(s.c.nextTarget(), RouteTarget(kSaveStepScreen));
    }
    Screen s({kOutletRectOrifice});
    s.m.JobKind = kJobPondData;
    EXPECT_EQ(s.c.first(), Route::first(kFileDialogScreen));
    EXPECT_EQ(s.c.firstTarget(), RouteTarget(kFileDialogScreen));
    EXPECT_EQ(s.c.done(), Route::done());
    EXPECT_EQ(s.m.NavBackFlag, kNavForward);
}

// The figure: every text inside the picture, the three states with the waters named in each, and
// the legend whole; the same at a smaller picture, whose texts shrink to fit.
TEST(SluiceFormulaFigure, EveryTextStaysInsideThePicture)
{
    for (const auto& [w, h] : {std::pair{12480.0, 3480.0}, std::pair{9000.0, 2600.0}}) {
        report::FixedPitchMetrics metrics;
        report::RecordingCanvas canvas(metrics);
        report::DrawSluiceFormulaFigure(canvas, w, h);
        std::multiset<std::string> texts;
        for (const auto& op : canvas.document().pages.at(0)) {
            if (const auto* t = std::get_if<report::TextOp>(&op)) {
                texts.insert(t->text);
                EXPECT_GE(t->x, 0) << t->text;
                EXPECT_LE(t->x + metrics.width(t->text, t->font), w) << t->text;
                EXPECT_GE(t->y, 0) << t->text;
                EXPECT_LE(t->y + metrics.height(t->font), h) << t->text;
            }
        }
        EXPECT_EQ(texts.count(std::string(report::kSluiceInnerWater)), 3u);
        EXPECT_EQ(texts.count(std::string(report::kSluiceOuterWater)), 3u);
        EXPECT_EQ(texts.count("L"), 3u);
        for (const report::SluiceFlowState& f : report::kSluiceFlowStates) {
            EXPECT_EQ(texts.count(std::string(f.caption) + std::string(f.condition)), 1u) << f.caption;
            EXPECT_EQ(texts.count(std::string(f.formula[0])), 1u) << f.caption;
        }
        for (std::string_view line : report::kSluiceLegend) EXPECT_EQ(texts.count(std::string(line)), 1u) << line;
    }
}

}  // namespace
}  // namespace kelvo::gui
