// The design infiltration amount screen without widgets: the load's defaults and headings, the K1
// region by test kind and shape, the fields' rules and Enter actions, the calculation on activation
// and its stops, the buttons by context and print choice, and the ways on, among them the decisions
// that no stale QD leaves the screen, that Ro keeps its decimals and that the user's choices stand.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "chains/screennames.h"
#include "core/model/mainwindowvalues.h"
#include "core/model/model.h"
#include "core/model/runvalues.h"
#include "core/seams/prompt.h"
#include "tests/files/model_fixture.h"
#include "tools/sinto/sintocalc.h"
#include "tools/sinto/ssintoryo.h"
#include "tools/sinto/ssintoshurui.h"

namespace kelvo::gui {
namespace {

struct AmountFixture {
    fixture::TempFolder folder;
    Model m;
    ScriptedPrompt prompt;
    int previews = 0;
    int16_t previewJob = 0;

    AmountFixture()
    {
        m.DataFolder = folder / "data";
        std::filesystem::create_directories(m.DataFolder + "/SystemData");
        m.JobKind = kJobSintoTool;
        m.PrintJobKind = kPrintJobSinto;
        m.GuidelineInfiltration = 1;
        m.ResultPrintOn = 2;
        m.PreviewScale = kPreviewScaleSmall;
    }
    SintoAmount screen()
    {
        return SintoAmount(m, prompt, [this](const ReportJob& job) {
            TakeReportJob(m, job);
            ++previews;
            previewJob = m.PrintJobKind;
        }, {"LP-1"}, "LP-1");
    }
    std::vector<std::string> messages() const { return prompt.texts(ScriptedPrompt::Kind::Message); }
    int beeps() const { return static_cast<int>(prompt.texts(ScriptedPrompt::Kind::Beep).size()); }
};

// A full-size model test with K2 typed: QD = 1000 · 1 · 0.9 · 0.9 · 0.95 · 1.3 · 1 · 0.5 · 1 · 1.
void ModelTestTypedK2(Model& m)
{
    m.InfilTestKind = kSintoTestModel;
    m.A15Mode = kSintoA15Typed;
    m.SintoA15 = 0.5f;
    m.SintoK2Input = 0.9f;
    m.SintoHD = 1;
    m.SintoAP = 1;
}

// A cylinder test, D 30 cm with side infiltration, λ 4, away from trenches, K2 typed.
void CylinderTest(Model& m)
{
    ModelTestTypedK2(m);
    m.InfilTestKind = kSintoTestCylinder;
    m.InfilFacilityShape = kSintoShapeCylinder;
    m.InfilSideOn = kSintoYes;
    m.InfilTrenchNear(1) = kSintoNo;
    m.SintoCylDiameter = 30;
    m.SintoLambda = 4;
}

FieldRow& Row(FieldRows& rows, const std::string& name)
{
    for (FieldRow& r : rows)
        if (r.name == name) return r;
    throw std::logic_error("no field " + name);
}

// The user types `typed` into the field and presses Enter (the check passed): the value stored,
// then the field's Enter action; returns where the focus goes ("" when the row names it fixed).
std::string Enter(FieldRows& rows, const std::string& name, double typed)
{
    FieldRow& r = Row(rows, name);
    EXPECT_EQ(r.rule.refusal(r.rule.toStorage(typed), NumericRule::Occasion::Enter), std::nullopt) << name;
    r.cell.set(r.rule.toStorage(typed));
    if (r.entered) return r.entered();
    if (r.enterAction) r.enterAction();
    return r.next;
}

TEST(SintoAmount, TheLoadSetsTheDefaultsAndAFreshScreenStopsSilentlyAtTheFirstMissingInput)
{
    struct Case {
        int16_t kind;
        const char* message;
        int beeps;
    };
    // the cylinder: λ has just become 4, D is 0; the model: the infiltration area L is 0
    const Case cases[] = {{kSintoTestCylinder, "D＞0かつλ＞0のこと", 0}, {kSintoTestModel, "施設の浸透面積L(㎡)＞0のこと", 0}};
    for (const Case& c : cases) {
        AmountFixture x;
        x.m.InfilTestKind = c.kind;
        SintoAmount s = x.screen();
        s.load();
        EXPECT_EQ(x.m.SintoK3, 0.9f);
        EXPECT_EQ(x.m.SintoK4, 0.95f);
        EXPECT_EQ(x.m.SintoK5, 1.3f);
        EXPECT_EQ(x.m.SintoAlpha, 1.0f);
        EXPECT_EQ(x.m.InfilFacilityShape, kSintoShapeCylinder);
        EXPECT_EQ(x.m.ToolCalcFresh, 0);
        s.activated();
        EXPECT_TRUE(x.messages().empty());  // the window stands calculated, and tells nothing
        EXPECT_TRUE(s.stopped());
        s.calculate();  // the user's calculation tells where it stops
        EXPECT_EQ(x.messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(x.beeps(), c.beeps);
        EXPECT_TRUE(s.stopped());
        EXPECT_EQ(s.state().text("Label33"), "");
        EXPECT_EQ(s.state().text("Label34"), "");
        EXPECT_EQ(s.firstField(), c.kind == kSintoTestModel ? "Text5" : "Text2");
    }
}

TEST(SintoAmount, HeadingsFollowTheTestKindAndTheWayA15IsObtained)
{
    struct Case {
        int16_t kind, mode;
        const char* label1;
        const char* label2;
    };
    const Case cases[] = {
        {kSintoTestCylinder, kSintoA15Typed, "円筒型施設による現地浸透実験の場合", "１．円筒型施設による設計浸透量ＱD(ι/hr)の計算"},
        {kSintoTestModel, kSintoA15FromTests, "モデル施設による現地浸透実験の場合", "２．実物大モデによる設計浸透量ＱD(ι/hr)の計算"},
    };
    for (const Case& c : cases) {
        AmountFixture x;
        x.m.InfilTestKind = c.kind;
        x.m.A15Mode = c.mode;
        x.m.SintoA15 = 0.765f;
        SintoAmount s = x.screen();
        s.load();
        EXPECT_EQ(s.state().text("Label1_1"), c.label1);
        EXPECT_EQ(s.state().text("Label2"), c.label2);
        EXPECT_EQ(s.state().text("Label29"), "  0.765");
        EXPECT_EQ(s.caption(), "設計浸透量の計算");
    }
}

TEST(SintoAmount, TheK1RegionShowsWhatTheTestKindAndTheShapeUse)
{
    struct Case {
        const char* what;
        int16_t kind, shape, side;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"model", kSintoTestModel, kSintoShapeCylinder, kSintoYes, {"Label40"}},
        {"trench", kSintoTestCylinder, kSintoShapeTrench, 0, {"Label51", "Label3", "Frame2", "Frame8", "Label45", "Text17"}},
        {"cylinder with side infiltration", kSintoTestCylinder, kSintoShapeCylinder, kSintoYes,
         {"Label51", "Label3", "Frame2", "Label5", "Frame5", "Label6", "Frame6", "Label7", "Label46", "Label8", "Text2",
          "Label9", "Text3"}},
        {"cylinder without", kSintoTestCylinder, kSintoShapeCylinder, kSintoNo,
         {"Label51", "Label3", "Frame2", "Label5", "Frame5", "Label6", "Frame6", "Label7", "Label46", "Label8", "Text2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AmountFixture x;
        x.m.InfilTestKind = c.kind;
        x.m.InfilFacilityShape = c.shape;
        x.m.InfilSideOn = c.side;
        SintoAmount s = x.screen();
        s.load();
        EXPECT_TRUE(s.state().shown("Label4"));
        for (const std::string& name : kSintoK1Region) {
            const bool wanted = std::find(c.shown.begin(), c.shown.end(), name) != c.shown.end();
            EXPECT_EQ(s.state().shown(name), wanted) << name;
        }
    }
}

TEST(SintoAmount, TheCalculationShowsQDAndTheOptionsRecomputeK1AtOnce)
{
    AmountFixture x;
    ModelTestTypedK2(x.m);
    SintoAmount model = x.screen();
    model.load();
    model.activated();
    EXPECT_TRUE(x.messages().empty());
    EXPECT_EQ(model.state().text("Label51"), "  1.000");
    EXPECT_EQ(model.state().text("Label49"), "   0.90");
    EXPECT_EQ(model.state().text("Label47"), "");  // K2 typed: no derivation
    EXPECT_EQ(model.state().text("Label48"), "");
    EXPECT_EQ(model.state().text("Label33"), "     500.175");
    EXPECT_EQ(model.state().text("Label34"), "   0.0001389");

    AmountFixture y;
    CylinderTest(y.m);
    SintoAmount cyl = y.screen();
    cyl.load();
    cyl.activated();
    EXPECT_EQ(cyl.state().text("Label46"), "  4.000");
    EXPECT_EQ(cyl.state().text("Label7"), "K1=(30/D･λ)=");
    cyl.chooseNear(kSintoYes);
    EXPECT_EQ(cyl.state().text("Label7"), "K1=(30/D･λ)･3/4=");
    EXPECT_EQ(cyl.state().text("Label46"), "  3.000");
    EXPECT_EQ(cyl.state().text("Label51"), "  3.000");
    cyl.chooseNear(kSintoNo);
    EXPECT_EQ(cyl.state().text("Label51"), "  4.000");
    cyl.chooseSide(kSintoNo);
    EXPECT_FALSE(cyl.state().shown("Text3"));
    EXPECT_EQ(cyl.state().text("Label7"), "K1=(30/D)=");
    EXPECT_EQ(cyl.state().text("Label46"), "  1.000");
    EXPECT_EQ(y.m.ToolCalcFresh, 0);  // the shape inputs changed since the calculation
    EXPECT_EQ(cyl.focusAfterClick("Option7"), "Option10");
    EXPECT_EQ(cyl.focusAfterClick("Option9"), "Text2");
    EXPECT_EQ(cyl.focusAfterClick("Option4"), "Option8");
    EXPECT_EQ(cyl.focusAfterClick("Option3"), "Text17");
}

TEST(SintoAmount, TheFieldsEnterActions)
{
    AmountFixture x;
    CylinderTest(x.m);
    x.m.SintoK2Input = 0;
    SintoAmount s = x.screen();
    s.load();
    FieldRows rows = s.fields();

    // D 25 near a trench, without side infiltration: base 30 / 25 = 1.2, K1 1.2 · 0.75 = 0.9
    s.chooseSide(kSintoNo);
    s.chooseNear(kSintoYes);
    EXPECT_EQ(Enter(rows, "Text2", 25), "Text5");
    EXPECT_FLOAT_EQ(x.m.SintoK1Base, 1.2f);
    EXPECT_EQ(s.state().text("Label46"), "  0.900");
    EXPECT_EQ(s.state().text("Label51"), "  0.900");
    s.chooseSide(kSintoYes);
    EXPECT_EQ(Enter(rows, "Text2", 25), "Text3");

    // So is cut to 0.001 on Enter
    Enter(rows, "Text5", 0.12345);
    EXPECT_EQ(x.m.SintoSo, 0.123f);
    // T is a whole number, halves to the even one
    EXPECT_EQ(Row(rows, "Text10").rule.toStorage(2.5), 2);
    EXPECT_EQ(Row(rows, "Text10").rule.toStorage(3.5), 4);
    // the clogging inputs of the guideline's example: X 270, y 0.13 = K2
    Enter(rows, "Text5", 0.1);
    Enter(rows, "Text6", 1000);
    Enter(rows, "Text7", 0.9);
    Enter(rows, "Text8", 10);
    Enter(rows, "Text9", 1.5);
    EXPECT_EQ(Enter(rows, "Text10", 20), "Text4");
    EXPECT_EQ(s.state().text("Label48"), "   270.000");
    EXPECT_EQ(s.state().text("Label47"), "   0.13");
    EXPECT_EQ(s.state().text("Label49"), "   0.13");

    // a K2 typed directly clears the clogging inputs and their derivation
    EXPECT_EQ(Enter(rows, "Text18", 0.8), "Text11");
    for (const double v : {double(x.m.SintoSo), x.m.SintoCatchArea, double(x.m.SintoCoefF), x.m.SintoInfilArea,
                           x.m.SintoAnnualRain, double(x.m.SintoServiceLife), double(x.m.SintoYInput)})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(s.state().text("Label47"), "");
    EXPECT_EQ(s.state().text("Label48"), "");
    EXPECT_EQ(s.state().text("Label49"), "   0.80");

    // AP's Enter gives QD with the coefficients as they stand
    EXPECT_EQ(Enter(rows, "Text16", 1), kSintoCalcButtonName);
    EXPECT_NE(s.state().text("Label33"), "");
}

TEST(SintoAmount, TheFieldsRulesAndMessages)
{
    AmountFixture x;
    SintoAmount s = x.screen();
    FieldRows rows = s.fields();
    using O = NumericRule::Occasion;
    struct Case {
        const char* name;
        const char* enter;
        const char* leave;
        bool beep;
    };
    const Case cases[] = {
        {"Text17", "ﾄﾚﾝﾁ幅L(cm)は\r\n０より大きいこと", "Lは､０より大きいこと", false},
        {"Text2", "D＞0のこと", "D＞0のこと", true},
        {"Text3", "λ＞0のこと", "λ＞0のこと", true},
        {"Text5", "SO＞0のこと", "SO＞0のこと", false},
        {"Text6", "A＞0のこと", "A＞0のこと", true},
        {"Text7", "f＞0のこと", "f＞0のこと", true},
        {"Text8", "施設の浸透面積L(㎡)＞0のこと", "施設の浸透面積L(㎡)＞0のこと", false},
        {"Text9", "Ro＞0のこと", "RO＞0のこと", true},
        {"Text10", "T>0のこと", "T>0のこと", true},
        {"Text4", "y＞0のこと", "y＞0のこと", true},
        {"Text11", "Ｋ3＞0のこと", "Ｋ3＞0のこと", true},
        {"Text12", "Ｋ4＞0のこと", "Ｋ4＞0のこと", true},
        {"Text13", "Ｋ5＞0のこと", "Ｋ5＞0のこと", true},
        {"Text14", "α＞0のこと", "α＞0のこと", true},
        {"Text15", "HD＞0のこと", "HD＞0のこと", true},
        {"Text16", "AP＞0のこと", "AP＞0のこと", true},
    };
    for (const Case& c : cases) {
        const FieldRow& r = Row(rows, c.name);
        EXPECT_EQ(r.rule.refusal(0, O::Enter), std::optional<std::string>(c.enter)) << c.name;
        EXPECT_EQ(r.rule.refusal(0, O::Leave), std::optional<std::string>(c.leave)) << c.name;
        EXPECT_EQ(r.rule.beepOnRefusal(), c.beep) << c.name;
    }
    // K2 typed: 0 means "from the formula", only a negative value is refused
    EXPECT_EQ(Row(rows, "Text18").rule.refusal(0, O::Enter), std::nullopt);
    EXPECT_EQ(Row(rows, "Text18").rule.refusal(-0.1, O::Leave), std::optional<std::string>("Ｋ2は､０より大きいこと"));
    // Ro keeps its decimals: what the field shows reads back as the stored value
    const NumericRule& ro = Row(rows, "Text9").rule;
    EXPECT_EQ(ro.display(1.5), "    1.500");
    EXPECT_EQ(ro.toStorage(NumericRule::Parse(ro.display(1.5))), 1.5);
    // the page boxes are 16-bit: a number above 32767 is refused
    EXPECT_TRUE(Row(rows, "Text1").rule.unheld(40000, O::Enter).has_value());
    EXPECT_TRUE(Row(rows, "Text19").rule.unheld(40000, O::Leave).has_value());
    EXPECT_FALSE(Row(rows, "Text1").rule.unheld(32767, O::Enter).has_value());
}

// A value wider than its box is told what the box holds (K3..AP: "##0.000" in 7 characters, so
// 999.999 at most), not the field's own check; a value the field refuses anyway hears its check.
TEST(SintoAmount, AValueWiderThanItsBoxIsToldWhatTheBoxHolds)
{
    AmountFixture x;
    SintoAmount s = x.screen();
    FieldRows rows = s.fields();
    using O = NumericRule::Occasion;
    struct Case {
        const char* name;
        double typed;
        std::optional<std::string> told;
    };
    const std::string coef = "この欄には 999.999 以下の数値を入力してください";
    const Case cases[] = {
        {"Text16", 1000, coef},
        {"Text16", 999.999, std::nullopt},
        {"Text16", -1000, "AP＞0のこと"},
        {"Text11", 1000, coef},
        {"Text15", 5000, coef},
        {"Text7", 12.34, "この欄には 9.999 以下の数値を入力してください"},
        {"Text6", 123456789, "この欄には 99999999 以下の数値を入力してください"},
        {"Text10", 1000, "この欄には 999 以下の数値を入力してください"},
        {"Text2", 1e7, "この欄には 999999.999 以下の数値を入力してください"},
        {"Text18", 100, "この欄には 99.99 以下の数値を入力してください"},
    };
    for (const Case& c : cases) {
        const FieldRow& r = Row(rows, c.name);
        EXPECT_EQ(r.rule.unheld(c.typed, O::Enter), c.told) << c.name << " " << c.typed;
        EXPECT_EQ(r.rule.unheld(c.typed, O::Leave), c.told) << c.name << " " << c.typed;
    }
}

// K2 not typed shows an empty box, on the load and after an Enter of 0; a typed K2 its value.
TEST(SintoAmount, TheTypedK2BoxIsBlankWhileK2IsNotTyped)
{
    AmountFixture x;
    SintoAmount s = x.screen();
    FieldRows rows = s.fields();
    const NumericRule& k2 = Row(rows, "Text18").rule;
    EXPECT_EQ(k2.display(0), "");
    EXPECT_EQ(k2.display(0.8), " 0.80");
    // every other box shows its 0
    EXPECT_EQ(Row(rows, "Text5").rule.display(0), "  0.000");
    EXPECT_EQ(Row(rows, "Text4").rule.display(0), "   0.00");
}

// The clogging inputs (So, A, f, L, Ro, T, y) are judged only while K2 comes from their formula: not
// while K2 is typed, nor after a calculation that stopped before K2 until the user works in one.
TEST(SintoAmount, TheCloggingInputsAreJudgedOnlyWhileK2ComesFromTheirFormula)
{
    using O = NumericRule::Occasion;
    struct Case {
        const char* name;
        float k2Input;
        double infilArea;  // 0: the calculation stops before K2
        bool calculated, typedIn, judged;
    };
    const Case cases[] = {
        {"before any calculation", 0, 0, false, false, true},
        {"K2 typed", 0.9f, 0, true, false, false},
        {"K2 typed, a value typed in So", 0.9f, 0, true, true, false},
        {"stopped before K2", 0, 0, true, false, false},
        {"stopped before K2, a value typed in So", 0, 0, true, true, true},
        {"K2 from the formula", 0, 10, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AmountFixture x;
        ModelTestTypedK2(x.m);
        x.m.SintoK2Input = c.k2Input;
        x.m.SintoInfilArea = c.infilArea;
        SintoAmount s = x.screen();
        s.load();
        if (c.calculated) s.activated();
        FieldRows rows = s.fields();
        if (c.typedIn) Row(rows, "Text5").touched();
        EXPECT_EQ(s.judgesClogging(), c.judged);
        for (const char* name : {"Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text4"}) {
            EXPECT_EQ(Row(rows, name).rule.refusal(0, O::Leave).has_value(), c.judged) << name;
            EXPECT_EQ(Row(rows, name).rule.refusal(0, O::Enter).has_value(), c.judged) << name;
            EXPECT_EQ(Row(rows, name).rule.refusal(-1, O::Leave).has_value(), c.judged) << name;
        }
        // the other coefficients are judged whatever K2 is
        EXPECT_EQ(Row(rows, "Text11").rule.refusal(0, O::Leave), std::optional<std::string>("Ｋ3＞0のこと"));
        for (const FieldRow& r : rows) {
            EXPECT_FALSE(r.refocus) << r.name;
            EXPECT_FALSE(r.rule.judgesUntouchedOnLeave()) << r.name;  // a visit that types nothing judges nothing
        }
    }
}

TEST(SintoAmount, ATypedRateYSurvivesTheCalculation)
{
    AmountFixture x;
    x.m.InfilTestKind = kSintoTestModel;
    x.m.SintoSo = 0.1f, x.m.SintoCatchArea = 1000, x.m.SintoCoefF = 0.9f, x.m.SintoInfilArea = 10;
    x.m.SintoAnnualRain = 1.5, x.m.SintoServiceLife = 20, x.m.SintoHD = 1, x.m.SintoAP = 1, x.m.SintoA15 = 0.5f;
    SintoAmount s = x.screen();
    s.load();
    s.activated();
    EXPECT_EQ(s.state().text("Label49"), "   0.13");
    FieldRows rows = s.fields();
    Enter(rows, "Text4", 0.5);
    EXPECT_EQ(x.m.SintoSSLoad, 0);
    s.calculate();
    EXPECT_EQ(x.m.SintoK2, 0.5f);
    EXPECT_EQ(s.state().text("Label49"), "   0.50");
}

TEST(SintoAmount, NoStaleQDLeavesTheScreen)
{
    AmountFixture x;
    x.m.InfilTestKind = kSintoTestCylinder;
    x.m.ReturnContext = kReturnFromInfilTool;
    x.m.ResultPrintOn = 1;
    x.m.SintoQD = 0.25;  // an earlier run's, maybe of another facility
    SintoAmount s = x.screen();
    s.load();
    s.activated();
    ASSERT_EQ(x.messages().size(), 0u);
    // not calculated by the user since: the button calculates, stops and stays
    EXPECT_EQ(s.leaveMain(), std::nullopt);
    // calculated by "計算実行", which stopped: the button tells the input again and stays
    s.calculate();
    EXPECT_EQ(s.leaveMain(), std::nullopt);
    EXPECT_EQ(x.messages(), std::vector<std::string>(3, "D＞0かつλ＞0のこと"));
    EXPECT_EQ(x.previews, 0);
    EXPECT_EQ(x.m.SintoQD, 0.25);
    EXPECT_EQ(x.m.ReturnContext, kReturnFromInfilTool);

    // the diameter given: the button calculates again and hands the new QD back
    FieldRows rows = s.fields();
    x.m.SintoK2Input = 0.9f, x.m.SintoHD = 1, x.m.SintoAP = 1, x.m.SintoA15 = 0.5f;
    Enter(rows, "Text2", 30);
    EXPECT_EQ(s.leaveMain(), Route::to(kOutletSheetScreen));
    EXPECT_NEAR(x.m.SintoQD, 4 * 500.17495 / 3.6e6, 1e-9);
}

TEST(SintoAmount, AnInputChangedAfterTheCalculationIsCalculatedBeforeLeaving)
{
    AmountFixture x;
    ModelTestTypedK2(x.m);
    SintoAmount s = x.screen();
    s.load();
    s.activated();
    s.calculate();
    FieldRows rows = s.fields();
    Row(rows, "Text15").cell.set(2);  // HD typed and left, without Enter
    EXPECT_EQ(x.m.ToolCalcFresh, 0);
    EXPECT_EQ(s.leaveMain(), Route::next(kSaveStepScreen));
    EXPECT_NEAR(x.m.SintoQDLitre, 2 * 500.17495, 1e-3);
}

TEST(SintoAmount, TheButtonsAndTheWayOnByContextAndPrintChoice)
{
    struct Case {
        const char* what;
        int16_t print, scale, context, job;
        const char* caption;
        bool menu;
        std::string icon;
        Route route;
        int previews;
    };
    const Case cases[] = {
        {"tool, print off", 2, 2, 0, kJobSintoTool, "次画面", false, kSintoNextIcon, Route::next(kSaveStepScreen), 0},
        {"tool, print, preview window", 1, 1, 0, kJobSintoTool, "印刷", true, kSintoPrintIcon, Route::next(kSaveStepScreen), 1},
        {"tool, print, small preview", 1, 2, 0, kJobSintoTool, "次画面", false, kSintoPrintIcon, Route::next(kSaveStepScreen), 0},
        {"sheet, print, preview window", 1, 1, kReturnFromInfilTool, kJobPondChain, "印刷", false, kSintoPrintIcon,
         Route::to(kOutletSheetScreen), 1},
        {"sheet, print, small preview", 1, 2, kReturnFromInfilTool, kJobPondChain, "戻る", false, kSintoPrintIcon,
         Route::to(kOutletSheetScreen), 1},
        {"sheet, print off", 2, 1, kReturnFromInfilTool, kJobPondChain, "戻る", false, kSintoNextIcon, Route::to(kOutletSheetScreen), 0},
        {"start screen's chain, print off", 2, 1, 0, kJobPondChain, "実行", true, kSintoNextIcon, Route::next(kSaveStepScreen), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AmountFixture x;
        ModelTestTypedK2(x.m);
        x.m.ResultPrintOn = c.print;
        x.m.PreviewScale = c.scale;
        x.m.ReturnContext = c.context;
        x.m.JobKind = c.job;
        x.m.PrintJobKind = kPrintJobMainReport;  // whatever job the model holds, the screen names its own report
        x.m.PageNumberOn = 2;  // the user's "無"
        SintoAmount s = x.screen();
        s.load();
        s.activated();
        s.applyButtons();
        EXPECT_EQ(s.state().text(kSintoMainButton), c.caption);
        EXPECT_EQ(s.state().shown(kSintoMenuButtonName), c.menu);
        EXPECT_FALSE(s.state().shown(kSintoFirstButtonName));
        EXPECT_EQ(s.state().text(kSintoBackButtonName), "前画面");
        EXPECT_EQ(s.mainIcon(), c.icon);
        EXPECT_EQ(s.mainTarget(), RouteTarget(c.route.screen));
        EXPECT_EQ(s.leaveMain(), c.route);
        EXPECT_EQ(x.previews, c.previews);
        if (c.previews > 0) {
            EXPECT_EQ(x.previewJob, kPrintJobSinto);
        }
        if (c.context == kReturnFromInfilTool && c.previews > 0) {
            EXPECT_EQ(x.m.PrintJobKindSaved, 1);
        }
        EXPECT_EQ(x.m.PageNumberOn, 2);  // the page-number choice stands
        EXPECT_EQ(x.m.HeadingNumber, 0);
        EXPECT_EQ(x.m.ToolCalcFresh, 0);
    }
}

TEST(SintoAmount, BackGoesToTheScreenA15CameFrom)
{
    for (const int16_t mode : {kSintoA15FromTests, kSintoA15Typed}) {
        AmountFixture x;
        x.m.A15Mode = mode;
        SintoAmount s = x.screen();
        const std::string to = mode == kSintoA15Typed ? kSintoKindScreen : kSintoEvalScreen;
        EXPECT_EQ(s.leaveBack(), Route::back(to));
        EXPECT_EQ(s.backTarget(), RouteTarget(to));
        EXPECT_EQ(s.leaveMenu(), Route::menu());
    }
}

// Run A, then B, then A again on the same model: A's screen comes out identical.
TEST(SintoAmount, NoStateLeaksFromOneFacilityToTheNext)
{
    AmountFixture x;
    auto run = [&x](void (*set)(Model&)) {
        set(x.m);
        SintoAmount s = x.screen();
        s.load();
        s.activated();
        std::map<std::string, std::string> shown;
        for (const char* label : {"Label44", "Label46", "Label51", "Label47", "Label48", "Label49", "Label33", "Label34", "Label2"})
            shown[label] = s.state().text(label);
        return shown;
    };
    const auto a = run(ModelTestTypedK2);
    const auto b = run(CylinderTest);
    EXPECT_NE(a, b);
    EXPECT_EQ(run(ModelTestTypedK2), a);
}

}  // namespace
}  // namespace kelvo::gui
