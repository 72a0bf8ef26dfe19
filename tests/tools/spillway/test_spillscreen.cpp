// The spillway and overflow-weir screens without widgets: the load (defaults, the settings file,
// the standard and the adopted number), the fields' rules and Enter chains, a visit that keeps the
// stored value, the calculation again after an edit, the ways out with the adopted width handed on
// (and cleared without a fitting candidate), the graph without an adopted candidate, the formula
// layouts, and both tools in one run sharing their inputs: each judging them by its own boxes, and
// the other tool's result following an edit of a shared input.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/files/toolblocks.h"
#include "core/model/model.h"
#include "core/model/rangetext.h"
#include "core/seams/prompt.h"
#include "tests/files/model_fixture.h"
#include "tools/menu/menusummary.h"
#include "tools/spillway/spilltools.h"

namespace kelvo::gui {
namespace {

struct SpillFixture {
    fixture::TempFolder folder;
    Model m;
    ScriptedPrompt prompt;
    int previews = 0;
    int16_t previewJob = 0, previewSkip = 0;

    SpillFixture()
    {
        m.DataFolder = folder / "data";
        std::filesystem::create_directories(m.DataFolder + "/SystemData");
        m.FormulaBFormat = "####0.000";
        m.FormulaBDecimals = 1;
        m.ResultPrintOn = 1;
        m.PageNumberOn = 1;
        m.PreviewScale = kPreviewScaleSmall;
    }
    SpillScreen::Preview preview()
    {
        return [this](const ReportJob& job) {
            TakeReportJob(m, job);
            ++previews;
            previewJob = m.PrintJobKind;
            previewSkip = m.SkipToolPrint;
        };
    }
    std::unique_ptr<SpillScreen> spillway()
    {
        m.JobKind = kJobSpillwayTool;
        auto s = std::make_unique<Kouzibaki>(m, prompt, preview());
        s->load();
        return s;
    }
    std::unique_ptr<SpillScreen> weir()
    {
        m.JobKind = kJobWeirTool;
        auto s = std::make_unique<EtsuryuZeki>(m, prompt, preview());
        s->load();
        return s;
    }
    // The worked inputs (A 10, f 0.9, T 10, 5000 / (t + 40), factors 1.0 and 1.2, S 0.6, EL 101,
    // HWL 100): the spillway with C 1.8 adopts 7 (L0 6.588), the weir with μ 0.35 adopts 8.
    void worked()
    {
        m.SpillBasinArea = 10, m.SpillRunoffCoef = 0.9f, m.SpillArrivalTime = 10;
        m.SpillFormulaForm = kFormulaFormGeneral;
        m.SpillRainA = 5000, m.SpillRainB = 40, m.SpillRainN = 1, m.SpillRainM = 1;
        m.SpillRainFactor = 1.0f, m.SpillQFactor = 1.2f, m.SpillReturnPeriod = 100;
        m.SpillCrestCoef = 1.8f, m.SpillWeirMu = 0.35f, m.SpillFreeboard = 0.6f;
        m.SpillTopLevel = 101.0f, m.SpillCrestLevel = 100.0f;
    }
    std::vector<std::string> messages() const { return prompt.texts(ScriptedPrompt::Kind::Message); }
    bool settingsWritten() const { return std::filesystem::exists(ToolSettingsPath(m, ToolFile::Kouzibaki)); }
};

const FieldRow& Row(const FieldRows& rows, std::string_view name)
{
    const FieldRow* row = FindField(rows, name);
    if (!row) throw std::logic_error("no field " + std::string(name));
    return *row;
}

// What leaving a box does to its cell: the number its text reads, converted to the storage.
void Store(const FieldRow& row, const std::string& text) { row.cell.set(row.rule.toStorage(NumericRule::Parse(text))); }

TEST(SpillScreenLoad, FirstOpeningTakesTheDefaultsAndCalculatesNothing)
{
    struct Case {
        bool spillway;
        int16_t form, adopted;
        int16_t formAfter, adoptedAfter;
        float crest, mu;  // each tool takes only its own default
    };
    for (const Case c : {Case{true, -1, 51, 2, 0, 1.8f, 0}, Case{true, 3, 50, 2, 50, 1.8f, 0},
                         Case{false, 1, 0, 1, 0, 0, 0.35f}, Case{false, -1, 1, 2, 1, 0, 0.35f}}) {
        SpillFixture x;
        x.m.FormulaFormDefault = 2;
        x.m.SpillFormulaForm = c.form;
        x.m.SpillCurvePoint = c.adopted;
        auto s = c.spillway ? x.spillway() : x.weir();
        s->activated();
        EXPECT_EQ(x.m.SpillCrestCoef, c.crest);
        EXPECT_EQ(x.m.SpillWeirMu, c.mu);
        EXPECT_EQ(x.m.SpillReturnPeriod, 200);
        EXPECT_EQ(x.m.SpillRainFactor, 1.0f);
        EXPECT_EQ(x.m.SpillQFactor, 1.2f);
        EXPECT_EQ(x.m.SpillwayType, c.spillway ? kSpillwayGeneral : 0);
        EXPECT_EQ(x.m.SpillFormulaForm, c.formAfter);
        EXPECT_EQ(x.m.SpillCurvePoint, c.adoptedAfter);
        EXPECT_EQ(x.m.ToolCalcDone, 0);
        EXPECT_EQ(x.messages(), std::vector<std::string>{});
        EXPECT_TRUE(s->tableRows().empty());
        EXPECT_TRUE(s->state().shown("fb"));
        EXPECT_FALSE(s->state().shown("Picture3"));
        EXPECT_FALSE(s->state().shown("Frame13"));
    }
}

TEST(SpillScreenLoad, TheWeirOpenedAfterTheSpillwayShowsItsInputsAndFile)
{
    SpillFixture x;
    x.worked();
    {
        auto s = x.spillway();
        s->activated();
        x.m.PreviewScale = kPreviewScaleSmall;
        ASSERT_TRUE(s->leavePrint());  // writes Kouzibaki.$dt
    }
    ASSERT_TRUE(x.settingsWritten());
    // A fresh run: the shared inputs and both coefficients come from the file.
    Model& m = x.m;
    m.SpillBasinArea = 0, m.SpillCrestCoef = 0, m.SpillWeirMu = 0, m.SpillRainA = 0;
    auto w = x.weir();
    EXPECT_EQ(m.SpillBasinArea, 10);
    EXPECT_EQ(m.SpillRainA, 5000);
    EXPECT_EQ(m.SpillCrestCoef, 1.8f);
    EXPECT_EQ(m.SpillWeirMu, 0.35f);
    EXPECT_EQ(m.SpillReturnPeriod, 100);
    w->activated();
    // Weir with μ 0.35: L0 = 3 / (0.4 × √7.84 × 0.35) = 7.653, candidate 8 fits
    EXPECT_EQ(m.SpillCurvePoint, 8);
    EXPECT_EQ(m.ToolCalcDone, 1);
}

TEST(SpillScreenFields, RulesAsTheBoxesSayThem)
{
    SpillFixture x;
    auto s = x.spillway();
    const FieldRows rows = s->fields();
    const auto refusal = [&](std::string_view name, double typed) {
        const FieldRow& r = Row(rows, name);
        return r.rule.refusal(r.rule.toStorage(typed), NumericRule::Occasion::Enter).value_or("");
    };
    // the return period: a whole number, halves to the even one
    EXPECT_EQ(Row(rows, "Text15").rule.toStorage(2.5), 2);
    EXPECT_EQ(Row(rows, "Text15").rule.toStorage(1.5), 2);
    EXPECT_EQ(refusal("Text15", 2.5), "");
    EXPECT_EQ(refusal("Text15", 0.5), "確率年は\r\n0より大きい正の数値を入力のこと");
    EXPECT_EQ(NumericRule::Parse("1 5"), 15);
    EXPECT_EQ(NumericRule::Parse("12.5m"), 12.5);
    EXPECT_EQ(refusal("Text6", 0), "f＞0のこと");
    EXPECT_EQ(refusal("Text8", 0), "");
    EXPECT_EQ(refusal("Text8", -0.1), "余裕≧0のこと");
    EXPECT_EQ(refusal("Text3", -3), "");
    EXPECT_EQ(refusal("Text9", 0), "C＞0のこと");
    EXPECT_EQ(refusal("Text11", 0), "HWL＞0のこと");
    // the adopted number takes 1 to 50 only
    EXPECT_EQ(refusal("Text12", 0), "採用番号は\r\n0より大きい整数を入力のこと");
    EXPECT_EQ(refusal("Text12", 51), "採用番号は\r\n1～50の整数を入力のこと");
    EXPECT_EQ(refusal("Text12", 50), "");
    // A is tested only after a calculation, without a beep
    EXPECT_EQ(refusal("Text1", 0), "");
    EXPECT_FALSE(Row(rows, "Text1").rule.beepOnRefusal());
    x.worked();
    ASSERT_TRUE(s->calculate());
    EXPECT_EQ(refusal("Text1", 0), "A＞0のこと");
    // masks and widths of the two tools differ
    EXPECT_EQ(Row(rows, "Text8").rule.mask(), "#0.0000");
    EXPECT_EQ(Row(rows, "Text10").rule.typingLimit(), 8);
    EXPECT_EQ(Row(rows, "Text3").rule.typingLimit(), 9);
    auto w = x.weir();
    const FieldRows weirRows = w->fields();
    EXPECT_EQ(Row(weirRows, "Text8").rule.mask(), "#0.000");
    EXPECT_EQ(Row(weirRows, "Text10").rule.mask(), "##0.000");
    EXPECT_EQ(Row(weirRows, "Text10").rule.typingLimit(), 7);
    EXPECT_EQ(FindField(weirRows, "Text17"), nullptr);
}

TEST(SpillScreenFields, AVisitKeepsTheStoredValueAndOnlyTypedTextStores)
{
    SpillFixture x;
    x.worked();
    x.m.SpillRunoffCoef = 0.12345f;
    auto s = x.spillway();
    ASSERT_TRUE(s->calculate());
    const FieldRows rows = s->fields();
    const FieldRow& f = Row(rows, "Text6");
    Store(f, f.rule.display(x.m.SpillRunoffCoef));  // shown " 0.123", left unchanged
    EXPECT_EQ(x.m.SpillRunoffCoef, 0.12345f);
    EXPECT_EQ(x.m.ToolCalcDone, 1);
    Store(f, "0.9");
    EXPECT_EQ(x.m.SpillRunoffCoef, 0.9f);
    EXPECT_EQ(x.m.ToolCalcDone, 0);  // the result shown is no longer that of the inputs
}

TEST(SpillScreenFields, EnterChains)
{
    SpillFixture x;
    x.worked();
    auto s = x.spillway();
    FieldRows rows = s->fields();
    EXPECT_EQ(Row(rows, "Text1").next, "Text6");
    EXPECT_EQ(Row(rows, "Text16").next, "Text2");
    EXPECT_EQ(Row(rows, "Text5").next, "Text8");
    EXPECT_EQ(Row(rows, "Text19").entered(), "Text10");
    s->chooseForm(kSpillwayDrainTower);
    EXPECT_EQ(Row(rows, "Text19").entered(), "Text17");
    EXPECT_EQ(Row(rows, "Text17").next, "Text18");
    // the crest calculates, then the focus goes to 計算実行
    EXPECT_EQ(Row(rows, "Text18").entered(), "Command1");
    EXPECT_EQ(x.m.ToolCalcDone, 1);
    EXPECT_EQ(x.m.SpillCurvePoint, 7);
    // the adopted number shows its candidate, the table stays
    const std::vector<SpillTableRow> table = s->tableRows();
    x.m.SpillCurvePoint = 10;
    EXPECT_EQ(Row(rows, "Text12").entered(), "Combo1");
    EXPECT_EQ(s->state().text("Label5"), " 10.0");
    EXPECT_EQ(s->tableRows().size(), table.size());
    EXPECT_EQ(s->curve()->adopted, 10);
    // incomplete inputs: the calculation's message, the focus still to 計算実行
    x.m.SpillRainN = 0;
    EXPECT_EQ(Row(rows, "Text18").entered(), "Command1");
    EXPECT_EQ(x.messages(), std::vector<std::string>{"データが入力されていません"});
    auto w = x.weir();
    EXPECT_EQ(Row(w->fields(), "Text19").entered(), "Text10");
}

TEST(SpillScreenLeave, PrintRecalculatesAfterAnEditAndPreviewsOverTheScreen)
{
    SpillFixture x;
    x.worked();
    x.m.PreviewScale = kPreviewScaleWindow;
    auto s = x.spillway();
    s->activated();
    ASSERT_EQ(x.m.SpillCurvePoint, 7);
    Store(Row(s->fields(), "Text19"), "0.48");  // Qd 1.2: candidate 3
    const std::optional<Route> r = s->leavePrint();
    EXPECT_FALSE(r);  // the preview opened over the screen, which stays
    EXPECT_EQ(x.previews, 1);
    EXPECT_EQ(x.previewJob, kPrintJobSpillway);
    EXPECT_EQ(x.previewSkip, 1);
    EXPECT_EQ(x.m.SkipToolPrint, 0);
    EXPECT_EQ(x.m.SpillCurvePoint, 3);
    EXPECT_TRUE(x.settingsWritten());
    EXPECT_EQ(x.m.HeadingNumber, 0);
    EXPECT_EQ(x.m.NavBackFlag, 0);
}

TEST(SpillScreenLeave, PrintWithIncompleteInputsStaysAndKeepsThePrintChoice)
{
    SpillFixture x;
    x.worked();
    x.m.SpillArrivalTime = 0;
    auto s = x.spillway();
    s->activated();
    EXPECT_FALSE(s->leavePrint());
    EXPECT_EQ(x.messages(), std::vector<std::string>{"データが入力されていません"});
    EXPECT_EQ(x.m.ResultPrintOn, 1);
    EXPECT_FALSE(x.settingsWritten());
    EXPECT_EQ(x.previews, 0);
    // no depth: the same
    x.m.SpillArrivalTime = 10, x.m.SpillTopLevel = 100.6f;
    EXPECT_FALSE(s->leavePrint());
    EXPECT_FALSE(x.settingsWritten());
}

TEST(SpillScreenLeave, ClosingHandsTheAdoptedCandidateOnOrClearsIt)
{
    for (const bool fits : {true, false}) {
        SpillFixture x;
        x.worked();
        if (!fits) x.m.SpillTopLevel = 100.7f;  // Ho 0.1: no candidate
        x.m.SpillwayL = 5, x.m.SpillwayH = 0.5f, x.m.SpillwayS = 0.5f;
        auto s = x.spillway();
        s->activated();
        const Route r = s->leaveMenu();
        EXPECT_EQ(r.kind, RouteKind::Menu);
        EXPECT_EQ(x.m.NavBackFlag, -1);
        EXPECT_EQ(x.m.SkipToolPrint, 0);
        EXPECT_FALSE(x.settingsWritten());
        if (fits) {
            EXPECT_EQ(x.m.SpillwayL, 7.0f);
            EXPECT_EQ(x.m.SpillwayH, 0.384f);
            EXPECT_EQ(x.m.SpillwayS, 0.616f);
        } else {
            EXPECT_EQ(x.m.SpillCurvePoint, 0);
            EXPECT_TRUE(s->state().shown(kSpillNoneLabel));
            EXPECT_FALSE(s->state().shown(kSpillAdoptedBox));
            EXPECT_EQ(x.m.SpillwayL, 0.0f);
            EXPECT_EQ(x.m.SpillwayH, 0.0f);
            EXPECT_EQ(x.m.SpillwayS, 0.0f);
        }
    }
}

TEST(SpillScreenLeave, MenuCalculatesAStaleResultFirst)
{
    SpillFixture x;
    x.worked();
    auto w = x.weir();
    w->activated();
    ASSERT_EQ(x.m.SpillCurvePoint, 8);
    Store(Row(w->fields(), "Text19"), "0.48");
    ASSERT_EQ(x.m.ToolCalcDone, 0);
    w->leaveMenu();
    EXPECT_EQ(x.m.ToolCalcDone, 1);
    EXPECT_EQ(x.m.SpillWeirL, static_cast<float>(x.m.SpillCurvePoint));
    EXPECT_LT(x.m.SpillCurvePoint, 8);
}

TEST(SpillScreenGraph, WithoutAnAdoptedCandidateTheCurveHasNoMarkAndOneMessage)
{
    SpillFixture x;
    x.worked();
    x.m.SpillTopLevel = 100.7f;
    auto s = x.spillway();
    s->showGraph();
    ASSERT_TRUE(s->curve());
    EXPECT_EQ(s->curve()->adopted, 0);
    EXPECT_EQ(s->curve()->rowLast, 21);
    EXPECT_TRUE(s->state().shown("Picture3"));
    EXPECT_FALSE(s->state().shown("fb"));
    // an activation with the graph shown and refused inputs tells once
    x.m.SpillFreeboard = 2;
    s->activated();
    EXPECT_EQ(x.messages(), std::vector<std::string>{"(EL-HWL-基本余裕高)>0になるように\r\n高さを入力してください"});
    s->showTable();
    EXPECT_TRUE(s->state().shown("fb"));
}

TEST(SpillScreenFormula, EachStandardShowsItsDenominatorAndBothToolsLayItOutAlike)
{
    SpillFixture x;
    auto s = x.spillway();
    auto w = x.weir();
    for (int16_t form : {int16_t(0), int16_t(1), int16_t(2)}) {
        s->chooseStandard(form);
        w->chooseStandard(form);
        EXPECT_EQ(x.m.SpillFormulaForm, form);
        EXPECT_EQ(s->state().shown("Label34"), form != 0);
        EXPECT_EQ(s->state().shown("Label29"), form == 0);  // the symbolic "+ b" after the exponent
        EXPECT_EQ(s->state().text("Label28"), form == 0 ? "ti" : form == 1 ? "(ti + b)" : "(√ti + b)");
        EXPECT_EQ(s->state().text("Label40"), form == 0 ? "ti" : form == 1 ? "(ti" : "(√ti");
        for (const char* part : {"Label26", "Label28", "Label40", "Label41", "Label34", "Text2", "Text3", "Text4",
                                 "Text5", "Line12", "Line13", "Line14"}) {
            SCOPED_TRACE(part);
            const TwipsPlace a = *s->state().place(part), b = *w->state().place(part);
            EXPECT_EQ(std::tie(a.left, a.top, a.width, a.height), std::tie(b.left, b.top, b.width, b.height));
        }
        EXPECT_EQ(s->state().place("Text3")->width, 1075);
    }
    // a b of four decimals widens its field, and what follows it moves along
    s->chooseStandard(1);
    const int bracket = s->state().place("Label34")->left, m = s->state().place("Text5")->left;
    x.m.FormulaBDecimals = 0;
    s->chooseStandard(1);
    EXPECT_EQ(s->state().place("Text3")->width, 1175);
    EXPECT_EQ(s->state().place("Label34")->left - bracket, 100);
    EXPECT_EQ(s->state().place("Text5")->left - m, 100);
    EXPECT_EQ(s->focusAfterStandard(), "Option1");
    EXPECT_EQ(w->focusAfterStandard(), "Text1");
}

TEST(SpillScreenRun, SpillwayWeirSpillwayInOneRun)
{
    SpillFixture x;
    x.worked();
    x.m.SpillWeirMu = 0;  // the weir not opened yet
    auto a1 = x.spillway();
    a1->activated();
    a1->leaveMenu();
    const float l1 = x.m.SpillwayL, h1 = x.m.SpillwayH, s1 = x.m.SpillwayS;
    ASSERT_EQ(l1, 7.0f);
    auto b = x.weir();
    b->activated();
    b->leaveMenu();
    // The weir takes its own default, not the spillway's C, and leaves the spillway's result alone.
    EXPECT_EQ(x.m.SpillWeirMu, 0.35f);
    EXPECT_EQ(x.m.SpillCrestCoef, 1.8f);
    EXPECT_EQ(x.m.SpillWeirL, 8.0f);
    EXPECT_EQ(x.m.SpillwayL, l1);
    auto a2 = x.spillway();
    a2->activated();
    a2->leaveMenu();
    EXPECT_EQ(x.m.SpillwayL, l1);
    EXPECT_EQ(x.m.SpillwayH, h1);
    EXPECT_EQ(x.m.SpillwayS, s1);
    EXPECT_EQ(x.messages(), std::vector<std::string>{});
}

// The weir's level and freeboard boxes take only what their three decimals show in their seven and
// six characters; the spillway's longer boxes take more. A value typed in the spillway is judged
// again by the weir's boxes whenever the weir calculates: told with the box's message, nothing
// calculated and no width handed on, until a value the box takes is typed.
TEST(SpillScreenRun, TheWeirJudgesWhatTheSpillwayTookByItsOwnBoxes)
{
    struct Case {
        const char* box;
        const char* typed;        // in the spillway's box
        std::string message;       // the weir's box's, with the range its words leave unsaid
        const char* weirTakes;    // the largest the weir's box shows
        const char* weirRefuses;  // the first it cannot show
    };
    for (const Case& c : {Case{"Text10", "999.9999", RefusalNamingRange(kWeirTopRange), "999.999", "999.9995"},
                          Case{"Text8", "99.9999", RefusalNamingRange(kWeirFreeboardRange), "99.999", "99.9995"}}) {
        SCOPED_TRACE(c.box);
        SpillFixture x;
        x.worked();
        // EL 200 leaves the freeboard room below it
        if (std::string(c.box) == "Text8") x.m.SpillTopLevel = 200;
        auto s = x.spillway();
        const FieldRows spillwayRows = s->fields();
        Store(Row(spillwayRows, c.box), c.typed);
        EXPECT_EQ(Row(spillwayRows, c.box).rule.refusal(NumericRule::Parse(c.typed), NumericRule::Occasion::Enter),
                  std::nullopt);
        const bool spillwayCalculates = s->calculate();
        s->leaveMenu();
        x.prompt.events.clear();

        x.m.SpillWeirL = 5;  // a width of earlier inputs
        auto w = x.weir();
        const FieldRows weirRows = w->fields();
        const FieldRow& row = Row(weirRows, c.box);
        EXPECT_EQ(row.rule.refusal(row.rule.toStorage(NumericRule::Parse(c.weirTakes)), NumericRule::Occasion::Enter),
                  std::nullopt);
        EXPECT_NE(row.rule.refusal(row.rule.toStorage(NumericRule::Parse(c.weirRefuses)), NumericRule::Occasion::Enter),
                  std::nullopt);
        w->activated();
        EXPECT_TRUE(spillwayCalculates);
        EXPECT_EQ(x.messages(), std::vector<std::string>{std::string(c.message)});
        EXPECT_EQ(x.prompt.texts(ScriptedPrompt::Kind::Beep).size(), 1u);
        EXPECT_EQ(x.m.ToolCalcDone, 0);
        EXPECT_TRUE(w->tableRows().empty());
        EXPECT_FALSE(w->leavePrint());  // no report of a value the box refuses
        EXPECT_EQ(x.messages().size(), 2u);
        w->leaveMenu();
        EXPECT_EQ(x.m.SpillWeirL, 0.0f);
        EXPECT_EQ(x.m.SpillWeirH, 0.0f);
        // the value typed is kept, and one the box takes calculates
        EXPECT_EQ(row.cell.get(), static_cast<float>(NumericRule::Parse(c.typed)));
        auto w2 = x.weir();
        const FieldRows againRows = w2->fields();
        Store(Row(againRows, c.box), c.weirTakes);
        EXPECT_TRUE(w2->calculate());
    }
}

// An edit of a shared input in one tool works the other tool's result out again, as that tool adopts
// it (its first fitting candidate), so the menu lists the widths of the inputs now shown.
// Worked by hand from the worked inputs: Q = 0.9 × 5000 / (10 + 40) × 10 / 360 = 2.5 m3/s,
// Ho = 101 - 100 - 0.6 = 0.4 m; the spillway's L0 = Qd / (1.8 × 0.4^1.5) = Qd / 0.455368.
//  - discharge factor 1.2 → 2.4 (Qd 3 → 6 m3/s): L0 = 13.176, the first whole width 14 m, where
//    H = (6 / (1.8 × 14))^(2/3) = 0.238095^(2/3) = 0.384 m and the freeboard 1 - 0.384 = 0.616 m;
//  - freeboard 0.6 → 1.0: Ho = 0, no width fits either tool, and both lines go.
TEST(SpillScreenRun, AnEditInTheWeirWorksTheSpillwaysResultOutAgain)
{
    struct Case {
        const char* box;
        const char* typed;
        float l, h, s;           // the spillway's result after the weir's visit
        const char* line7;       // the menu's spillway lines
        const char* line8;
    };
    for (const Case& c : {Case{"Text19", "2.4", 14.0f, 0.384f, 0.616f, "L=14.0m", "H=0.38m"},
                          Case{"Text8", "1", 0.0f, 0.0f, 0.0f, "", ""}}) {
        SCOPED_TRACE(c.box);
        SpillFixture x;
        fixture::OneStageOfPonds(x.m);  // the menu's summary reads the pond tables
        x.worked();
        auto s = x.spillway();
        s->activated();
        s->leaveMenu();
        ASSERT_EQ(x.m.SpillwayL, 7.0f);
        SummaryLabels labels;
        ICALMM(x.m, labels);
        ASSERT_EQ(labels[7], "L=7.0m");

        auto w = x.weir();
        w->activated();
        const FieldRows weirRows = w->fields();
        Store(Row(weirRows, c.box), c.typed);
        w->leaveMenu();
        EXPECT_EQ(x.m.SpillwayL, c.l);
        EXPECT_EQ(x.m.SpillwayH, c.h);
        EXPECT_EQ(x.m.SpillwayS, c.s);
        ICALMM(x.m, labels);
        EXPECT_EQ(labels[7], c.line7);
        EXPECT_EQ(labels[8], c.line8);
        // the spillway opened again shows what the menu lists
        auto s2 = x.spillway();
        s2->activated();
        s2->leaveMenu();
        EXPECT_EQ(x.m.SpillwayL, c.l);
        EXPECT_EQ(x.m.SpillwayH, c.h);
    }
}

}  // namespace
}  // namespace kelvo::gui
