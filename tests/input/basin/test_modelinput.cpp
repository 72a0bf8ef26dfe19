// The basin screens' controller: the load (defaults, facility class, clearing of ponds without a
// facility, the concentration time a tool hands back), the option frames, the checks of the four
// fields, the tidy and checks of "次画面" with its stale totals and re-checked fields, and the routes.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "input/basin/modelinput.h"
#include "app/chain/sekkeishurui.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui {
namespace {

using Kind = ScriptedPrompt::Kind;

// One pond (1, 1) of a one-stage network in the first mode, opened through the pond chain, of
// design type `type`, with the settings' masks the totals use.
void Pond(Model& m, int16_t type = kPondTypeRegulatingStorage)
{
    fixture::OneStageOfPonds(m, 1);
    m.ProductMode = kProductNetwork;
    m.JobKind = kJobPondChain;
    m.PondType(1, 1) = type;
    m.PondKind(1, 1) = kPondKindSingle;
    m.AreaFormat = "##0.0000";
    m.FlowFormat = "###0.000";
    m.FlowRoundFactor = 1000;
    m.RunoffMethod = kRunoffRational;
    m.DeltaT = 5;
    m.PrintPitch = 5;
    m.PeakCutStd = kPeakCutGeneral;
}

void Row(Model& m, int r, int16_t zone, double area, float coef)
{
    m.BasinRowZone(1, 1, r) = zone;
    m.BasinRowArea(1, 1, r) = area;
    m.BasinRowCoef(1, 1, r) = coef;
    m.BasinAreaName(1, 1, r) = "区域-" + std::to_string(r);
}

struct Screen {
    explicit Screen(bool guideline, int16_t type = kPondTypeRegulatingStorage)
        : c(m, prompt, guideline, BasinInputHooks{[this] { ++tips; }})
    {
        Pond(m, type);
    }
    Model m;
    ScriptedPrompt prompt;
    int tips = 0;
    BasinInput c;
    FieldRows rows = c.fields();  // the fields as the form binds them
    const ScreenState& s() const { return c.state(); }
    const FieldRow& row(const char* field) const
    {
        const FieldRow* r = FindField(rows, field);
        if (!r) throw std::logic_error(std::string("no field row ") + field);
        return *r;
    }
    std::string enter(const char* field, double typed)
    {
        const FieldRow& r = row(field);
        r.cell.set(r.rule.toStorage(typed));
        return r.entered();
    }
    void leave(const char* field, double typed)
    {
        const FieldRow& r = row(field);
        r.cell.set(r.rule.toStorage(typed));
        r.left();
    }
    std::vector<std::string> messages() const { return prompt.texts(Kind::Message); }
    // The one message shown since the last events ("" when none); a refusal beeps once.
    std::string lastRefusal()
    {
        std::vector<std::string> texts;
        int beeps = 0;
        for (const auto& e : prompt.events) {
            if (e.kind == Kind::Message) texts.push_back(e.text);
            else if (e.kind == Kind::Beep) ++beeps;
        }
        prompt.events.clear();
        EXPECT_LE(texts.size(), 1u);
        EXPECT_EQ(beeps, static_cast<int>(texts.size()));
        return texts.empty() ? std::string() : texts.back();
    }
};

// --- load ----------------------------------------------------------------------------------------

TEST(BasinLoad, FacilityClassAndClearingByTypeAndScreen)
{
    struct Case {
        bool guideline;
        int16_t type, classBefore, classAfter;
        bool cleared;
        const char* heading;
    };
    const Case cases[] = {
        {false, 1, 0, 2, false, "貯留処理区域の面積･流出係数"},
        {false, 2, 0, 3, false, "貯留･浸透処理区域の面積･流出係数､浸透量の入力"},
        {true, 2, 0, 1, true, "浸透処理区域の面積･流出係数､浸透量の入力"},
        {false, 8, 0, 3, false, "貯留･浸透処理区域の面積･流出係数､浸透量の入力"},
        {true, 8, 2, 2, false, "貯留処理区域の面積･流出係数"},  // unchanged on the guideline screen
        {false, 9, 2, 1, true, "浸透処理区域の面積･流出係数､浸透量の入力"},
        {true, 10, 2, 5, true, "全流出域の面積･流出係数"},
        {false, 12, 2, 2, false, "貯留処理区域の面積･流出係数"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << k.type << (k.guideline ? " guideline" : " general"));
        Screen x(k.guideline, k.type);
        x.m.NodeClass = k.classBefore;
        x.m.OutletFacilityCount(1, 1) = 2;
        x.m.OutletName(1, 1, 11, 3) = "余水吐";
        x.m.OutletRoughness(1, 1, 1, 5) = 0.013f;
        x.m.HvEntRowCount(1, 1) = 3;
        x.m.HvUsedH(1, 1, 30) = 12;
        x.m.SedimentVolume(1, 1) = 50;
        x.c.load();
        EXPECT_EQ(x.m.NodeClass, k.classAfter);
        EXPECT_EQ(x.s().text("Label1_1"), k.heading);
        EXPECT_EQ(x.m.OutletFacilityCount(1, 1) == 0, k.cleared);
        EXPECT_EQ(x.m.OutletName(1, 1, 11, 3).empty(), k.cleared);
        EXPECT_EQ(x.m.OutletRoughness(1, 1, 1, 5) == 0, k.cleared);
        EXPECT_EQ(x.m.HvEntRowCount(1, 1) == 0, k.cleared);
        EXPECT_EQ(x.m.HvUsedH(1, 1, 30) == 0, k.cleared);
        EXPECT_EQ(x.m.SedimentVolume(1, 1) == 0, k.cleared);
    }
}

TEST(BasinLoad, RowsZonesAndScreenValues)
{
    // No rows yet: one row, and the load's own values.
    Screen g(false, kPondTypeRegulatingInfil);
    g.m.ToolCalcDone = 1;
    g.m.ReturnContext = kReturnFromInfilTool;
    g.m.PrintPitch = 0;
    g.c.load();
    EXPECT_EQ(g.m.BasinRowCount(1, 1), 1);
    EXPECT_EQ(g.m.ToolCalcDone, 0);
    EXPECT_EQ(g.m.ReturnContext, 0);
    EXPECT_EQ(g.m.PrintPitch, 5.0f);  // raised to Δt
    EXPECT_EQ(g.m.InfilTableKind(1, 1), kInfilTableAmounts);
    EXPECT_TRUE(g.s().checked("Option2"));
    EXPECT_TRUE(g.s().checked("Option4"));
    EXPECT_FALSE(g.s().shown("Text4"));
    EXPECT_FALSE(g.s().shown("Text5"));
    EXPECT_FALSE(g.s().shown("Label9_1"));
    EXPECT_FALSE(g.s().shown("Command2"));
    EXPECT_TRUE(g.s().shown("Command5"));
    EXPECT_EQ(g.s().text("Label12"), "流域区分　1-浸透処理区域             2-直接流出域");
    EXPECT_EQ(g.c.takeGridRefresh(), GridRefresh::Layout);

    // General screen, class 3: a zone-2 row keeps its zone, a zone-0 row becomes 1.
    Screen z(false, kPondTypeRegulatingInfil);
    Row(z.m, 1, 2, 1.0, 0.5f);
    Row(z.m, 2, 0, 1.0, 0.5f);
    z.m.BasinRowCount(1, 1) = 2;
    z.c.load();
    EXPECT_EQ(z.m.BasinRowZone(1, 1, 1), 2);
    EXPECT_EQ(z.m.BasinRowZone(1, 1, 2), 1);

    // Guideline screen, class 1: every counted row gets zone 1; the infiltration pond model 3.
    Screen u(true, kPondTypeInfiltration);
    Row(u.m, 1, 2, 1.0, 0.5f);
    Row(u.m, 2, 0, 1.0, 0.5f);
    u.m.BasinRowCount(1, 1) = 2;
    u.c.load();
    EXPECT_EQ(u.m.BasinRowZone(1, 1, 1), 1);
    EXPECT_EQ(u.m.BasinRowZone(1, 1, 2), 1);
    EXPECT_EQ(u.m.InfilTableKind(1, 1), kInfilTableUnitRates);
    EXPECT_EQ(u.m.InfilModel(1, 1), kInfilModelStorage);
    EXPECT_TRUE(u.s().checked("Option7"));
    EXPECT_EQ(u.c.currentCell(), (std::pair{4, 2}));

    // Second product mode: no "流域の考え方"; a stored Qc of 100 shows and stays 0.
    Screen l(false, kPondTypeLateralStorage);
    l.m.ProductMode = kProductLateral;
    l.m.AllowableQc(1, 1) = 100;
    l.c.load();
    EXPECT_FALSE(l.s().shown("Command5"));
    EXPECT_EQ(l.m.AllowableQc(1, 1), 0.0f);
    EXPECT_EQ(l.s().text("Text2"), "  0.0000");
}

TEST(BasinLoad, ConcentrationTimeTakenFromTheTool)
{
    struct Case {
        const char* what;
        int16_t formula, kadoyaStep;
        float result, t, dt, pp;
        float tAfter, dtAfter, ppAfter;
        const char* label;  // "" hidden
    };
    const Case cases[] = {
        {"22.6 to an empty t", kTocKraven, 0, 22.6f, 0, 5, 0, 23, 23, 23, " 22.6(分)"},
        {"print pitch above stays", kTocKraven, 0, 22.6f, 0, 5, 30, 23, 23, 30, " 22.6(分)"},
        {"t already set", kTocKraven, 0, 22.6f, 30, 5, 10, 30, 5, 10, " 22.6(分)"},
        {"no result", kTocKraven, 0, 0, 0, 5, 5, 0, 5, 5, ""},
        {"Kadoya converged at trial 2", kTocKadoya, 2, 0, 0, 5, 5, 14, 14, 14, " 14.4(分)"},
        {"Kadoya without convergence", kTocKadoya, 0, 22.6f, 0, 5, 5, 0, 5, 5, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Screen x(false);
        x.m.ReturnContext = kReturnFromTocTool;
        x.m.TocFormula = k.formula;
        x.m.TocResult = k.result;
        x.m.KadoyaConvergedStep = k.kadoyaStep;
        x.m.TocKadoyaTpTrial(2) = 14.4;
        x.m.ArrivalTime(1, 1) = k.t;
        x.m.DeltaT = k.dt;
        x.m.PrintPitch = k.pp;
        x.c.load();
        EXPECT_EQ(x.m.ArrivalTime(1, 1), k.tAfter);
        EXPECT_EQ(x.m.DeltaT, k.dtAfter);
        EXPECT_EQ(x.m.PrintPitch, k.ppAfter);
        EXPECT_EQ(x.m.ReturnContext, 0);
        EXPECT_EQ(x.s().shown("Label34_1"), *k.label != 0);
        if (*k.label) {
            EXPECT_EQ(x.s().text("Label34_1"), k.label);
        }
    }
    // Without the tool's return nothing is taken.
    Screen n(false);
    n.m.TocResult = 22.6f;
    n.c.load();
    EXPECT_EQ(n.m.ArrivalTime(1, 1), 0.0f);
    EXPECT_FALSE(n.s().shown("Label34_1"));
}

// A Kadoya result with ti in hours is shown and taken in minutes: 0.21645 h = 12.987 min → 13.
TEST(BasinLoad, KadoyaResultInHoursTakenInMinutes)
{
    Screen x(false);
    x.m.ReturnContext = kReturnFromTocTool;
    x.m.TocFormula = kTocKadoya;
    x.m.KadoyaTimeUnit = 2;
    x.m.KadoyaConvergedStep = 5;
    x.m.TocKadoyaTpTrial(5) = 0.21645;
    x.c.load();
    EXPECT_EQ(x.s().text("Label34_1"), " 13.0(分)");
    EXPECT_EQ(x.m.ArrivalTime(1, 1), 13.0f);
    EXPECT_EQ(x.m.DeltaT, 13.0f);
}

TEST(BasinLoad, PeakCutFrameAndNotesBesideT)
{
    for (int16_t stored : {0, 3, 1}) {
        SCOPED_TRACE(stored);
        Screen x(true);
        x.m.PeakCutStd = kPeakCutKumamoto;
        x.m.PeakCutMethod(1, 1) = stored;
        x.c.load();
        EXPECT_TRUE(x.s().shown("Frame5"));
        EXPECT_EQ(x.m.PeakCutMethod(1, 1), stored == 1 ? 1 : 2);
        EXPECT_EQ(x.s().checked("Option9"), stored == 1);
        EXPECT_EQ(x.tips, 0) << "no tip while loading";
    }
    Screen h(false);
    h.m.PeakCutMethod(1, 1) = 1;
    h.c.load();
    EXPECT_FALSE(h.s().shown("Frame5"));
    EXPECT_EQ(h.m.PeakCutMethod(1, 1), kPeakCutGeneral);

    // The notes: Label54 for the first pond of a later stage; Label55 by the runoff method.
    Screen t(false);
    t.m.RunoffMethod = kRunoffTriangular;
    t.c.load();
    EXPECT_FALSE(t.s().shown("Label54"));
    EXPECT_TRUE(t.s().shown("Label55"));
    EXPECT_EQ(t.s().text("Label55"), "10分､20分､30分､40分､50分､60分のみ入力可");
    Screen r(false);
    r.c.load();
    EXPECT_FALSE(r.s().shown("Label55"));  // the rational note only for the first pond of stage 2 on
}

// --- option frames -------------------------------------------------------------------------------

TEST(BasinOptions, DtChangeShowsAndHidesThePitchFields)
{
    for (bool guideline : {false, true}) {
        SCOPED_TRACE(guideline);
        Screen x(guideline);
        x.m.DeltaT = 2;
        x.m.PrintPitch = 10;
        x.c.load();
        x.c.chooseDtChange(kDtChangeYes);
        x.c.optionMouseUp(3);
        const char* ppLabel = guideline ? "Label9" : "Label9_1";
        const char* ppUnit = guideline ? "Label2_5" : "Label2_6";
        for (const char* n : {"Label52", "Text4", "Label2_0", ppLabel, "Text5", ppUnit}) EXPECT_TRUE(x.s().shown(n)) << n;
        EXPECT_EQ(x.s().said("Label10"), guideline);  // the two-tank note of the guideline screen
        if (guideline) {
            EXPECT_TRUE(x.s().shown("Label10"));
        }
        EXPECT_EQ(x.s().text("Label50"), "  2.0");
        EXPECT_EQ(x.s().text("Text5"), " 10.0");
        EXPECT_EQ(x.c.takeFocus(), "Text4");
        EXPECT_EQ(x.c.dtChangeChoice(), kDtChangeYes);
        x.c.chooseDtChange(kDtChangeNo);
        x.c.optionMouseUp(4);
        for (const char* n : {"Label52", "Text4", "Label2_0", ppLabel, "Text5", ppUnit}) EXPECT_FALSE(x.s().shown(n)) << n;
        EXPECT_EQ(x.c.takeFocus(), "Command21");
        EXPECT_EQ(x.m.DeltaT, 2.0f);
        EXPECT_EQ(x.m.PrintPitch, 10.0f);
    }
}

TEST(BasinOptions, PeakCutTipOnlyOnceActivatedAndModelSwitchLaysOut)
{
    Screen x(true, kPondTypeInfiltration);
    x.m.PeakCutStd = kPeakCutKumamoto;
    x.m.PeakCutMethod(1, 1) = kPeakCutKumamoto;
    x.c.load();
    x.c.activate();
    EXPECT_EQ(x.tips, 0);
    x.c.choosePeakCut(kPeakCutGeneral);
    EXPECT_EQ(x.m.PeakCutMethod(1, 1), kPeakCutGeneral);
    x.c.choosePeakCut(kPeakCutKumamoto);
    EXPECT_EQ(x.tips, 1);
    x.c.optionMouseUp(9);
    EXPECT_EQ(x.c.takeFocus(), "Text3");
    x.c.peakCutNote();
    EXPECT_EQ(x.tips, 2);

    x.c.takeGridRefresh();
    x.c.chooseInfilModel(kInfilModelEffectiveRain);
    EXPECT_EQ(x.m.InfilModel(1, 1), kInfilModelEffectiveRain);
    EXPECT_TRUE(x.s().checked("Option5"));
    EXPECT_FALSE(x.s().checked("Option7"));
    EXPECT_EQ(x.c.takeGridRefresh(), GridRefresh::Layout);
    x.c.optionMouseUp(5);
    EXPECT_EQ(x.c.takeFocus(), "fa");
    EXPECT_EQ(x.c.currentCell(), (std::pair{4, 2}));
}

TEST(BasinOptions, GeneralTableKindSwitchesItsLabels)
{
    Screen x(false, kPondTypeRegulatingInfil);  // class 3: the infiltration headings are input
    x.m.InfilTableKind(1, 1) = kInfilTableUnitRates;
    x.c.load();
    EXPECT_TRUE(x.s().checked("Option1"));
    EXPECT_TRUE(x.s().shown("Label16"));
    EXPECT_TRUE(x.s().shown("Label8_2"));
    EXPECT_FALSE(x.s().shown("Label41"));
    EXPECT_EQ(x.s().backColour("Label29"), 10);
    x.c.takeGridRefresh();
    x.c.chooseTableKind(kInfilTableAmounts);
    EXPECT_EQ(x.m.InfilTableKind(1, 1), kInfilTableAmounts);
    EXPECT_FALSE(x.s().shown("Label16"));
    EXPECT_FALSE(x.s().shown("Label8_2"));
    EXPECT_TRUE(x.s().shown("Label41"));
    EXPECT_TRUE(x.s().shown("Label8_7"));
    EXPECT_EQ(x.c.takeGridRefresh(), GridRefresh::Layout);

    Screen d(false);  // class 2: no infiltration input
    d.m.InfilTableKind(1, 1) = kInfilTableUnitRates;
    d.c.load();
    EXPECT_EQ(d.s().backColour("Label29"), kWindowBackColour);
}

// --- fields --------------------------------------------------------------------------------------

// Field `field` of the general (or guideline) screen with t, Δt, print pitch and basin area set,
// `typed` stored by Enter or by leaving: the refusal shown ("" none).
struct FieldCase {
    const char* what;
    bool guideline;
    int16_t runoff;
    double area;
    float t, dt, pp;
    const char* field;
    double typed;
    bool enter;
    const char* message;
};

// Each declared row stores into the model cell it reads, as a single (every cell of the screen is
// one), on both screens.
TEST(BasinFields, EachRowStoresIntoTheCellItReads)
{
    struct Case {
        const char* field;
        double typed;
        std::function<float(const Model&)> cell;
    };
    const Case cases[] = {
        {"Text2", 0.125, [](const Model& m) { return m.AllowableQc(1, 1); }},
        {"Text3", 30, [](const Model& m) { return m.ArrivalTime(1, 1); }},
        {"Text4", 2.5, [](const Model& m) { return m.DeltaT; }},
        {"Text5", 7.5, [](const Model& m) { return m.PrintPitch; }},
    };
    for (const bool guideline : {false, true}) {
        Screen x(guideline);
        x.c.load();
        EXPECT_EQ(x.rows.size(), 4u);
        for (const Case& k : cases) {
            SCOPED_TRACE(k.field);
            const FieldRow& r = x.row(k.field);
            EXPECT_EQ(r.rule.storage(), NumericStorage::Single);
            r.cell.set(r.rule.toStorage(k.typed));
            EXPECT_EQ(k.cell(x.m), static_cast<float>(k.typed));
            EXPECT_EQ(r.cell.get(), k.typed);
        }
    }
}

TEST(BasinFields, ChecksInTheirOrder)
{
    const std::string tri = kTriangularTMessage, pos = kTPositiveMessage, mul = kTMultipleMessage;
    const std::string rel = kPpRelationMessage;
    const FieldCase cases[] = {
        {"Qc 0", false, 0, 1, 10, 5, 5, "Text2", 0, true, ""},
        {"Qc -1", false, 0, 1, 10, 5, 5, "Text2", -1, true, "Qc≧0の範囲の数値を入力のこと"},
        {"Qc -1 on leaving", true, 0, 1, 10, 5, 5, "Text2", -1, false, "Qc≧0の範囲の数値を入力のこと"},
        {"triangular 30, Δt 7", false, 1, 1, 0, 7, 7, "Text3", 30, true, ""},
        {"triangular 30, no area", true, 1, 0, 0, 5, 5, "Text3", 30, true, ""},
        {"triangular 15", false, 1, 1, 0, 5, 5, "Text3", 15, true, tri.c_str()},
        {"triangular 0", false, 1, 0, 0, 5, 5, "Text3", 0, false, tri.c_str()},
        {"rational 5 at Δt 5", false, 0, 1, 0, 5, 5, "Text3", 5, true, ""},
        {"rational 15 at Δt 5", false, 0, 1, 0, 5, 5, "Text3", 15, true, ""},
        {"rational 3 at Δt 5", false, 0, 1, 0, 5, 5, "Text3", 3, true, mul.c_str()},
        {"rational 12 at Δt 5", false, 0, 1, 0, 5, 5, "Text3", 12, false, mul.c_str()},
        {"no area, t 0, guideline", true, 0, 0, 0, 5, 5, "Text3", 0, true, ""},
        {"no area, t 0, general", false, 0, 0, 0, 5, 5, "Text3", 0, true, pos.c_str()},
        {"Δt 0.05", false, 0, 1, 60, 1, 1, "Text4", 0.05, true, "Δt≧0.1の値を入力のこと"},
        {"Δt 0.25", false, 0, 1, 60, 1, 1, "Text4", 0.25, true, kDtTenthsMessage.c_str()},
        {"Δt 1.5", false, 0, 1, 60, 1, 1, "Text4", 1.5, true, "(Δt)は\r\n1以上の場合は整数値を入力のこと"},
        {"Δt 0.5", false, 0, 1, 60, 1, 1, "Text4", 0.5, true, ""},
        {"Δt 7 at t 60", false, 0, 1, 60, 1, 1, "Text4", 7, false, kDtArrivalMessage.c_str()},
        {"Δt 7 without area", false, 0, 0, 60, 1, 1, "Text4", 7, false, ""},
    };
    for (const FieldCase& k : cases) {
        SCOPED_TRACE(k.what);
        Screen x(k.guideline);
        x.m.RunoffMethod = k.runoff;
        x.m.AreaTotal(1, 1) = k.area;
        x.m.ArrivalTime(1, 1) = k.t;
        x.m.DeltaT = k.dt;
        x.m.PrintPitch = k.pp;
        if (k.enter) x.enter(k.field, k.typed);
        else x.leave(k.field, k.typed);
        EXPECT_EQ(x.lastRefusal(), k.message);
        EXPECT_EQ(x.row(k.field).cell.get(), static_cast<float>(k.typed)) << "stored also when refused";
    }
}

TEST(BasinFields, PrintPitchAgainstTAndDt)
{
    struct Case {
        float dt, pp;
        bool passes;
    };
    const Case cases[] = {
        {1, 1, true}, {1, 2, true}, {1, 3, true}, {1, 5, true}, {1, 10, true}, {1, 30, true}, {1, 60, true},
        {1, 0.5f, false}, {1, 7, false}, {1, 120, false}, {0.5f, 0.6f, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "Δt " << k.dt << " pp " << k.pp);
        Screen x(false);
        x.m.AreaTotal(1, 1) = 1;
        x.m.ArrivalTime(1, 1) = 60;
        x.m.DeltaT = k.dt;
        EXPECT_EQ(x.enter("Text5", k.pp), k.passes ? "Command21" : "");
        EXPECT_EQ(x.lastRefusal(), k.passes ? "" : kPpRelationMessage);
    }
    // No basin: Enter stores and stays silent without moving on; the guideline screen's Enter does
    // not ask for the area.
    Screen g(false);
    g.m.ArrivalTime(1, 1) = 60;
    g.m.DeltaT = 1;
    EXPECT_EQ(g.enter("Text5", 7), "");
    EXPECT_EQ(g.lastRefusal(), "");
    Screen u(true);
    u.m.ArrivalTime(1, 1) = 60;
    u.m.DeltaT = 1;
    EXPECT_EQ(u.enter("Text5", 7), "");
    EXPECT_EQ(u.lastRefusal(), kPpRelationMessage);
    // The first three checks.
    Screen m(false);
    EXPECT_EQ(m.enter("Text5", 0), "");
    EXPECT_EQ(m.lastRefusal(), "印刷ピッチ≧0.1の値を入力のこと");
    EXPECT_EQ(m.enter("Text5", 2.5), "");
    EXPECT_EQ(m.lastRefusal(), kPpWholeMessage);
    EXPECT_EQ(m.enter("Text5", 0.35), "");
    EXPECT_EQ(m.lastRefusal(), kPpTenthsMessage);
}

TEST(BasinFields, AfterEffectsAndEnterTargets)
{
    // Leaving an accepted Δt raises a smaller print pitch to it and shows it in Label50.
    for (auto [before, after] : {std::pair{0.0f, 2.0f}, {1.0f, 2.0f}, {4.0f, 4.0f}}) {
        Screen x(false);
        x.m.AreaTotal(1, 1) = 1;
        x.m.ArrivalTime(1, 1) = 60;
        x.m.PrintPitch = before;
        x.leave("Text4", 2);
        EXPECT_EQ(x.m.PrintPitch, after);
        EXPECT_EQ(x.s().text("Label50"), "  2.0");
    }
    // Qc -1 left: stored and shown through its mask, padded to the field's 8 characters.
    Screen q(false);
    q.leave("Text2", -1);
    EXPECT_EQ(q.m.AllowableQc(1, 1), -1.0f);
    EXPECT_EQ(q.s().text("Text2"), " -1.0000");

    Screen e(false);
    e.m.AreaTotal(1, 1) = 1;
    e.c.load();
    EXPECT_EQ(e.enter("Text2", 0.5), "Text3");
    EXPECT_EQ(e.enter("Text3", 10), "Option4");
    e.c.chooseDtChange(kDtChangeYes);
    EXPECT_EQ(e.enter("Text3", 10), "Option3");
    EXPECT_EQ(e.enter("Text4", 5), "Text5");
    e.c.takeGridRefresh();
    e.row("Text2").focused();
    EXPECT_EQ(e.c.takeGridRefresh(), GridRefresh::BlankTail);
    e.row("Text5").focused();
    EXPECT_EQ(e.c.takeGridRefresh(), GridRefresh::None);

    // A two-tank pond on the guideline screen: Δt is fixed to 0.1 with a notice, and Enter moves on.
    Screen t(true);
    t.m.PondKind(1, 1) = kPondKindTwoTank;
    t.m.AreaTotal(1, 1) = 1;
    t.m.ArrivalTime(1, 1) = 30;
    t.c.load();
    t.c.chooseDtChange(kDtChangeYes);
    EXPECT_EQ(t.enter("Text4", 1), "Text5");
    EXPECT_EQ(t.lastRefusal(), "２槽式洪水調節池を含む場合は  0.1分固定です");
    EXPECT_EQ(t.m.DeltaT, 0.1f);
    EXPECT_EQ(t.s().text("Text4"), "  0.1");
}

// --- "次画面" --------------------------------------------------------------------------------------

TEST(BasinNext, TidiesRowsThenAlwaysRecomputesTheTotals)
{
    // Rows 1 and 2 complete, 3 without area, 4 complete: two rows remain, 3 and 4 emptied, and the
    // totals are those of rows 1 and 2 even though stale totals were marked current.
    for (bool guideline : {false, true}) {
        SCOPED_TRACE(guideline);
        Screen x(guideline);
        x.m.NodeClass = kFacilityClassStorage;
        Row(x.m, 1, 2, 2.0, 0.9f);
        Row(x.m, 2, 2, 1.0, 0.5f);
        Row(x.m, 3, 2, 0.0, 0.5f);
        Row(x.m, 4, 2, 4.0, 0.5f);
        x.m.BasinRowCount(1, 1) = 4;
        x.m.AreaTotal(1, 1) = 7.0;  // totals of the rows before the tidy
        x.m.ToolCalcDone = 1;
        x.m.ArrivalTime(1, 1) = 10;
        const auto route = x.c.next();
        ASSERT_TRUE(route);
        EXPECT_EQ(x.m.BasinRowCount(1, 1), 2);
        EXPECT_EQ(x.m.BasinRowZone(1, 1, 3), 0);
        EXPECT_EQ(x.m.BasinRowArea(1, 1, 4), 0.0);
        EXPECT_TRUE(x.m.BasinAreaName(1, 1, 4).empty());
        EXPECT_NEAR(x.m.AreaTotal(1, 1), 3.0, 1e-9);
        EXPECT_FLOAT_EQ(x.m.CoefTotal(1, 1), 0.767f);  // R3(2.3 / 3)
    }
    // Row 1 without a coefficient: no rows, all emptied; a pond without a basin needs no t.
    Screen n(false);
    Row(n.m, 1, 2, 1.0, 0.0f);
    Row(n.m, 2, 2, 1.0, 0.5f);
    n.m.BasinRowCount(1, 1) = 2;
    EXPECT_TRUE(n.c.next());
    EXPECT_EQ(n.m.BasinRowCount(1, 1), 0);
    EXPECT_EQ(n.m.BasinRowZone(1, 1, 2), 0);
    EXPECT_EQ(n.m.AreaTotal(1, 1), 0.0);
}

TEST(BasinNext, ClearCutAndPasteMarkTheTotalsStale)
{
    Screen x(false);
    x.m.NodeClass = kFacilityClassStorage;
    Row(x.m, 1, 2, 2.0, 0.9f);
    x.m.BasinRowCount(1, 1) = 1;
    x.c.cellStored(1);
    EXPECT_NEAR(x.m.AreaTotal(1, 1), 2.0, 1e-9);
    x.m.ToolCalcDone = 1;
    x.c.clearRows();
    EXPECT_EQ(x.m.ToolCalcDone, 0);
    EXPECT_EQ(x.m.BasinRowCount(1, 1), 1);
    EXPECT_EQ(x.m.BasinRowArea(1, 1, 1), 0.0);
    EXPECT_EQ(x.c.takeGridRefresh(), GridRefresh::Cleared);
    // "次画面" no longer carries the 2 ha of the cleared row (and the emptied basin needs no t).
    EXPECT_TRUE(x.c.next());
    EXPECT_EQ(x.m.AreaTotal(1, 1), 0.0);

    Row(x.m, 1, 2, 1.0, 0.5f);
    Row(x.m, 2, 2, 1.0, 0.5f);
    x.m.ToolCalcDone = 1;
    x.c.cellsChanged();
    EXPECT_EQ(x.m.ToolCalcDone, 0);
    EXPECT_EQ(x.m.BasinRowCount(1, 1), 2);
    EXPECT_EQ(x.c.takeGridRefresh(), GridRefresh::Fill);
}

// Pasted rows take the zone of their pond's class as an edit gives it (a row already given one in
// the general screen's infiltration classes keeps it), are counted and totalled; pasted rows that
// "次画面" would not keep (after a row that is not complete) are told in one message.
TEST(BasinPaste, PastedRowsTakeTheirPondsZoneAreTotalledAndTheOnesNotKeptAreTold)
{
    struct Case {
        const char* what;
        bool guideline;
        int16_t nodeClass;
        int16_t zoneBefore;  // of the pasted rows
        int16_t zone;        // afterwards
    };
    const Case cases[] = {
        {"guideline, storage", true, kFacilityClassStorage, 0, kBasinZoneDirect},
        {"guideline, infiltration-type", true, kFacilityClassInfilType, 0, kBasinZoneInfil},
        {"guideline, no facility, over zone 1", true, kFacilityClassNone, kBasinZoneInfil, kBasinZoneDirect},
        {"general, storage and infiltration", false, kFacilityClassMixed, 0, kBasinZoneInfil},
        {"general, storage and infiltration, zone 2 kept", false, kFacilityClassMixed, kBasinZoneDirect, kBasinZoneDirect},
        {"general, old layout", false, kFacilityClassOldLayout, kBasinZoneInfil, kBasinZoneDirect},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen x(c.guideline);
        x.m.NodeClass = c.nodeClass;
        Row(x.m, 1, kBasinZoneDirect, 1.0, 0.5f);
        x.m.BasinRowCount(1, 1) = 1;
        Row(x.m, 2, c.zoneBefore, 2.0, 0.5f);
        Row(x.m, 3, c.zoneBefore, 2.0, 0.5f);
        x.m.ToolCalcDone = 1;
        x.c.cellsChanged({2, 3});
        EXPECT_EQ(x.m.BasinRowZone(1, 1, 2), c.zone);
        EXPECT_EQ(x.m.BasinRowZone(1, 1, 3), c.zone);
        EXPECT_EQ(x.m.BasinRowCount(1, 1), 3);
        EXPECT_NEAR(x.m.AreaTotal(1, 1), 5.0, 1e-9);  // 1.0 + 2.0 + 2.0 ha
        EXPECT_EQ(x.m.ToolCalcDone, 0);
        EXPECT_EQ(x.c.takeGridRefresh(), GridRefresh::Fill);
        EXPECT_TRUE(x.prompt.events.empty());
    }

    // rows 4 and 6 pasted with row 5 empty, row 7 pasted without a coefficient: 4 is kept
    Screen x(false);
    x.m.NodeClass = kFacilityClassStorage;
    Row(x.m, 1, kBasinZoneDirect, 1.0, 0.5f);
    x.m.BasinRowCount(1, 1) = 1;
    for (const int r : {2, 3, 4, 6}) Row(x.m, r, 0, 1.0, 0.5f);
    Row(x.m, 7, 0, 1.0, 0.0f);
    x.c.cellsChanged({2, 3, 4, 6, 7});
    EXPECT_EQ(x.m.BasinRowCount(1, 1), 4);
    EXPECT_NEAR(x.m.AreaTotal(1, 1), 4.0, 1e-9);
    EXPECT_EQ(x.prompt.texts(ScriptedPrompt::Kind::Message),
              std::vector<std::string>{kPastedRowsNotKeptHead + "No.6, No.7" + kPastedRowsNotKeptTail});
    EXPECT_EQ(x.prompt.texts(ScriptedPrompt::Kind::Beep).size(), 1u);
}

struct NextCase {
    const char* what;
    bool guideline;
    int16_t runoff;
    float qc, t, dt, pp;
    bool basin;
    const char* message;  // "" passes
};

TEST(BasinNext, ChecksInTheirOrderIncludingTheFieldsOwn)
{
    const NextCase cases[] = {
        {"Δt 0.05", false, 0, 0, 30, 0.05f, 1, false, "Δt≧0.1の値を入力のこと"},
        {"Δt 0.25", false, 0, 0, 30, 0.25f, 1, false, kDtTenthsMessage.c_str()},
        {"Δt 1.5", false, 0, 0, 30, 1.5f, 3, true, kDtWholeMessage.c_str()},
        {"t 15, Δt 2", false, 0, 0, 15, 2, 2, true, kTMultipleMessage.c_str()},  // the field's t check first
        {"t 15, Δt 5, pp 10", false, 0, 0, 15, 5, 10, true, kPpRelationMessage.c_str()},
        {"t 30, Δt 5, pp 10", false, 0, 0, 30, 5, 10, true, ""},
        {"pp 0.5, Δt 1, t 30", true, 0, 0, 30, 1, 0.5f, true, kPpRelationMessage.c_str()},
        {"pp 0", false, 0, 0, 30, 5, 0, true, kPpMinMessage.c_str()},
        {"no basin, t 0", false, 0, 0, 0, 5, 5, false, ""},
        {"no basin, t 7 with Δt 5", false, 0, 0, 7, 5, 5, false, ""},
        // The fields' own checks, re-run before the pitch checks.
        {"Qc -1", false, 0, -1, 30, 5, 10, true, kQcMessage.c_str()},
        {"Qc -1 without basin", true, 0, -1, 0, 5, 5, false, kQcMessage.c_str()},
        {"triangular t 15", true, 1, 0, 15, 5, 5, true, kTriangularTMessage.c_str()},
        {"triangular t 30", false, 1, 0, 30, 1, 1, true, ""},
        {"general t 0 with a basin", false, 0, 0, 0, 5, 5, true, kTPositiveMessage.c_str()},
        {"guideline t 0 with a basin", true, 0, 0, 0, 5, 5, true, kTPositiveMessage.c_str()},
    };
    for (const NextCase& k : cases) {
        SCOPED_TRACE(k.what);
        Screen x(k.guideline);
        x.m.NodeClass = kFacilityClassStorage;
        x.m.RunoffMethod = k.runoff;
        if (k.basin) {
            Row(x.m, 1, 2, 1.5, 0.6f);
            x.m.BasinRowCount(1, 1) = 1;
        }
        x.m.AllowableQc(1, 1) = k.qc;
        x.m.ArrivalTime(1, 1) = k.t;
        x.m.DeltaT = k.dt;
        x.m.PrintPitch = k.pp;
        const auto route = x.c.next();
        EXPECT_EQ(x.lastRefusal(), k.message);
        EXPECT_EQ(route.has_value(), *k.message == 0);
    }
}

// --- routes --------------------------------------------------------------------------------------

TEST(BasinRoutes, EveryWayOfLeaving)
{
    struct Case {
        int16_t mode, type, job;
        const char* next;
        const char* first;
    };
    const Case cases[] = {
        {kProductNetwork, kPondTypeRegulatingStorage, kJobPondChain, "Kouujoken", "ZInput"},
        {kProductNetwork, kPondTypeLateralStorage, kJobPondData, "Kouujoken", "FileDialog"},
        {kProductLateral, kPondTypeLateralStorage, kJobPondChain, "Kelvo2Iryuryo", "FileDialog"},
        {kProductLateral, kPondTypeLateralInfil, kJobPondChain, "Kelvo2Iryuryo", "FileDialog"},
        {kProductLateral, kPondTypeRegulatingStorage, kJobPondChain, "Kouujoken", "FileDialog"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << k.mode << " type " << k.type);
        Screen x(false, k.type);
        x.m.ProductMode = k.mode;
        x.m.JobKind = k.job;
        EXPECT_EQ(x.c.next(), Route::next(k.next));
        EXPECT_EQ(x.c.first(), Route::first(k.first));
        EXPECT_EQ(x.c.back(), Route::back("Sekkeishurui"));
    }
    Screen t(true);
    EXPECT_EQ(t.c.concentrationTool(), Route::to("Timeshurui"));
    EXPECT_EQ(t.m.ReturnContext, kReturnFromTocTool);
    EXPECT_EQ(t.c.done(), Route::done());

    Screen n(false);
    n.c.basinNote();
    ASSERT_EQ(n.messages().size(), 1u);
    const std::string note = n.messages()[0];
    EXPECT_EQ(note.rfind("ここで入力された浸透量と空隙貯留量は\r\n流域区分に関係なく", 0), 0u);
    int lines = 1;
    for (std::size_t i = note.find("\r\n"); i != std::string::npos; i = note.find("\r\n", i + 2)) ++lines;
    EXPECT_EQ(lines, 5);
}

// "ﾒﾆｭｰ" leaves backwards also where the pond chain goes on to its own menu screen.
TEST(BasinRoutes, MenuLeavesBackwards)
{
    for (int16_t job : {kJobPondChain, kJobPondData}) {
        Screen x(false);
        x.m.JobKind = job;
        x.m.NavBackFlag = kNavForward;
        x.c.menu();
        EXPECT_EQ(x.m.NavBackFlag, kNavBackward) << job;
    }
}

// Leaving either screen after Δt may have changed re-samples every entered river-level series at
// the new Δt (the calculation reads the levels at its steps as they are); leaving without a change
// leaves the series alone.
TEST(BasinUnload, RiverLevelSeriesFollowTheNewDeltaT)
{
    struct Case {
        const char* what;
        bool guideline;
        bool dtChange;     // "あり" chosen
        float toolResult;  // a concentration time handed back to a pond without t (0: none)
        bool resampled;
    };
    const Case cases[] = {
        {"general, あり", false, true, 0, true},
        {"guideline, あり", true, true, 0, true},
        {"general, Δt set by the tool's result", false, false, 10, true},
        {"general, なし", false, false, 0, false},
        {"guideline, なし", true, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen x(c.guideline);
        Model& m = x.m;
        m.RiverLevelMethod(1, 1) = kRiverLevelEntered;
        m.PondStepCount(1, 1) = 20;
        // 7 levels every 10 min: 10, 12, .., 22 m; steps of the old pitch still in place.
        m.RiverLevelPitch(1, 1) = 10;
        m.RiverLevelCount(1, 1) = 7;
        m.RiverLevels.growLast(7);
        for (int i = 1; i <= 7; ++i) m.RiverLevels(1, 1, i) = 10 + 2 * (i - 1);
        m.RiverLevelAtStep.growLast(20);
        m.RiverLevelAtStep(1, 1, 2) = -1;
        if (c.toolResult > 0) {
            m.ReturnContext = kReturnFromTocTool;
            m.TocFormula = kTocKraven;
            m.TocResult = c.toolResult;
            m.ArrivalTime(1, 1) = 0;
        }
        x.c.load();
        if (c.dtChange) {
            x.c.chooseDtChange(kDtChangeYes);
            x.leave("Text4", 5);
        }
        x.c.unload();
        const float dt = m.DeltaT;
        if (c.resampled) {
            // every step of Δt along the line from 10 m rising 0.2 m a minute
            EXPECT_NEAR(m.RiverLevelAtStep(1, 1, 2), 10 + 0.2 * dt, 1e-6);
        } else {
            EXPECT_EQ(m.RiverLevelAtStep(1, 1, 2), -1);
        }
    }
}

}  // namespace
}  // namespace kelvo::gui
