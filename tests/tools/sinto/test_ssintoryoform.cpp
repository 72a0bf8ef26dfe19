// The design infiltration amount window over its controller, driven through the harness: laid out
// for each test kind, shape, a15 mode and route, the calculation once it stands, the Enter chain,
// "計算実行" and the ways on.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "chains/screennames.h"
#include "core/model/mainwindowvalues.h"
#include "core/model/runvalues.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tools/sinto/sintocalc.h"
#include "tools/sinto/ssintoryoform.h"
#include "tools/sinto/ssintoshurui.h"

namespace kelvo::gui {
namespace {

struct Way {
    const char* name;
    int16_t kind, shape, mode;
    bool sheet;
    int16_t print;
};

struct OpenedAmount {
    fixture::TempFolder folder;
    ScreenHarness h;
    std::vector<Route> left;
    int previews = 0;
    std::unique_ptr<SintoAmount> c;
    std::unique_ptr<SintoAmountForm> form;

    explicit OpenedAmount(const Way& way)
    {
        Model& m = h.m;
        m.DataFolder = folder / "data";
        std::filesystem::create_directories(m.DataFolder + "/SystemData");
        m.ReturnContext = way.sheet ? kReturnFromInfilTool : 0;
        m.JobKind = way.sheet ? kJobPondChain : kJobSintoTool;
        m.InputCaption = "厳密解法データ入力";
        m.GuidelineInfiltration = 1;
        m.ResultPrintOn = way.print;
        m.PreviewScale = kPreviewScaleWindow;
        m.InfilTestKind = way.kind;
        m.InfilFacilityShape = way.shape;
        m.A15Mode = way.mode;
        // a complete facility: K1 from the shape, K2 from the clogging inputs
        m.SintoTrenchWidth = way.shape == kSintoShapeTrench ? 30 : 0;
        m.SintoCylDiameter = 30, m.SintoLambda = 4, m.InfilSideOn = kSintoYes, m.InfilTrenchNear(1) = kSintoNo;
        m.SintoSo = 0.1f, m.SintoCatchArea = 1000, m.SintoCoefF = 0.9f, m.SintoInfilArea = 10;
        m.SintoAnnualRain = 1.5, m.SintoServiceLife = 20, m.SintoHD = 1, m.SintoAP = 1, m.SintoA15 = 0.5f;
    }
    void open()
    {
        c = std::make_unique<SintoAmount>(
            h.m, h.prompt,
            [this](const ReportJob& job) {
                TakeReportJob(h.m, job);
                ++previews;
            },
            std::vector<std::string>{"LP-1"}, std::string("LP-1"));
        form = std::make_unique<SintoAmountForm>(*c, h.prompt, ScreenExit([this](const Route& r) { left.push_back(r); }));
        h.open(*form);
        ScreenHarness::settle();
    }
};

const Way kWays[] = {
    {"cylinder test, trench, a15 typed, menu, print", kSintoTestCylinder, kSintoShapeTrench, kSintoA15Typed, false, 1},
    {"cylinder test, cylinder, a15 computed, sheet, print", kSintoTestCylinder, kSintoShapeCylinder, kSintoA15FromTests,
     true, 1},
    {"model test, a15 typed, sheet, no print", kSintoTestModel, kSintoShapeCylinder, kSintoA15Typed, true, 2},
    {"model test, a15 computed, menu, no print", kSintoTestModel, kSintoShapeCylinder, kSintoA15FromTests, false, 2},
};

TEST(SintoAmountForm, LaidOutForEachTestKindShapeModeAndRouteAndCalculatedOnceItStands)
{
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        OpenedAmount x(way);
        x.open();
        EXPECT_EQ(x.h.layoutFaults(), std::vector<std::string>{});
        EXPECT_EQ(x.form->windowTitle().toStdString(), way.sheet ? "厳密解法データ入力" : "設計浸透量の計算");
        EXPECT_TRUE(x.h.messages().empty());
        const bool model = way.kind == kSintoTestModel;
        EXPECT_EQ(x.h.shown("Text17"), !model && way.shape == kSintoShapeTrench);
        EXPECT_EQ(x.h.shown("Text2"), !model && way.shape == kSintoShapeCylinder);
        EXPECT_EQ(x.h.shown("Label40"), model);
        // K1 1 (model), 10 / 30 (trench) or 30 / 30 · 4 (cylinder); K2 0.13; QD = 1000 K1 0.13 0.9 0.95 1.3 0.5
        const char* k1 = model ? "  1.000" : (way.shape == kSintoShapeTrench ? "  0.333" : "  4.000");
        EXPECT_EQ(x.h.text("Label51"), k1);
        EXPECT_EQ(x.h.text("Label49"), "   0.13");
        EXPECT_NE(x.h.text("Label33"), "");
        EXPECT_EQ(x.h.text("Text9"), "    1.500");
        EXPECT_EQ(x.h.focused(), model ? "Text5" : (way.shape == kSintoShapeTrench ? "Text17" : "Text2"));
        EXPECT_EQ(x.h.shown("Command4"), !way.sheet && way.print == 1);
        EXPECT_FALSE(x.h.shown("Command1"));
    }
}

TEST(SintoAmountForm, EnterRunsThroughTheFieldsAndTheCalculationButton)
{
    OpenedAmount x(kWays[1]);
    x.open();
    x.h.type("Text2", "20");
    x.h.pressEnter();
    EXPECT_EQ(x.h.focused(), "Text3");
    x.h.pressEnter();
    EXPECT_EQ(x.h.focused(), "Text5");
    EXPECT_EQ(x.h.text("Label46"), "  6.000");
    for (const char* next : {"Text6", "Text7", "Text8", "Text9", "Text10", "Text4", "Text11", "Text12", "Text13",
                             "Text14", "Text15", "Text16", "Command2"}) {
        x.h.pressEnter();
        EXPECT_EQ(x.h.focused(), next);
    }
    x.h.click("Option8");  // no side infiltration: λ hidden
    EXPECT_FALSE(x.h.shown("Text3"));
    EXPECT_EQ(x.h.text("Label7"), "K1=(30/D)=");
    x.h.click("Command2");
    EXPECT_EQ(x.h.text("Label51"), "  1.500");
    EXPECT_TRUE(x.h.messages().empty());
    EXPECT_EQ(x.h.layoutFaults(), std::vector<std::string>{});
}

TEST(SintoAmountForm, AFreshModelTestLeavesSoForTheTypedK2AndTellsWhatIsTypedThereWithoutHoldingTheFocus)
{
    OpenedAmount x(kWays[2]);
    Model& m = x.h.m;
    m.SintoSo = 0, m.SintoCatchArea = 0, m.SintoCoefF = 0, m.SintoInfilArea = 0;
    m.SintoAnnualRain = 0, m.SintoServiceLife = 0;
    x.open();
    const std::vector<std::string> stop = {"施設の浸透面積L(㎡)＞0のこと"};
    EXPECT_EQ(x.h.messages(), std::vector<std::string>{});  // opening tells nothing
    EXPECT_EQ(x.h.focused(), "Text5");
    // passing through So on the way to the typed K2 or a button tells nothing; "計算実行" tells
    x.h.type("Text18", "");
    x.h.click("Command2");
    EXPECT_EQ(x.h.messages(), stop);
    // a value typed in So is judged on leaving, and the focus goes where the user sent it
    x.h.type("Text5", "0");
    x.h.click("Text11");
    EXPECT_EQ(x.h.messages().back(), "SO＞0のこと");
    EXPECT_EQ(x.h.focused(), "Text11");
    // K2 typed: the clogging inputs are 0 and passing through them tells nothing
    x.h.type("Text18", "0.9");
    x.h.pressEnter();
    EXPECT_EQ(x.h.focused(), "Text11");
    const size_t told = x.h.messages().size();
    for (const char* name : {"Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text4"}) x.h.type(name, "0");
    x.h.click("Command2");
    EXPECT_EQ(x.h.messages().size(), told);
    EXPECT_EQ(x.h.text("Label33"), "     500.175");
}

// Opening and a visit that types nothing judge nothing: tabbing through the untouched boxes of a
// fresh screen (So, the clogging inputs, K3..AP, all 0 but K3..α) tells nothing; what is typed is
// judged, and the calculation's stop is told by "計算実行".
TEST(SintoAmountForm, TabbingThroughTheUntouchedBoxesOfAFreshScreenTellsNothing)
{
    struct Case {
        const Way& way;
        const char* stop;
        std::vector<std::string> tabs;  // the boxes the focus passes, from the first one
    };
    const Case cases[] = {
        {kWays[2], "施設の浸透面積L(㎡)＞0のこと",
         {"Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text4", "Text18", "Text11", "Text12", "Text13",
          "Text14", "Text15", "Text16"}},
        {kWays[1], "D＞0かつλ＞0のこと", {"Text2", "Text3", "Option3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way.name);
        OpenedAmount x(c.way);
        Model& m = x.h.m;
        m.SintoCylDiameter = 0;
        m.SintoSo = 0, m.SintoCatchArea = 0, m.SintoCoefF = 0, m.SintoInfilArea = 0;
        m.SintoAnnualRain = 0, m.SintoServiceLife = 0, m.SintoHD = 0, m.SintoAP = 0;
        x.open();
        ASSERT_EQ(x.h.messages(), std::vector<std::string>{});  // opening tells nothing
        for (size_t i = 0; i + 1 < c.tabs.size(); ++i) {
            ASSERT_EQ(x.h.focused(), c.tabs[i]);
            x.h.leave();
        }
        EXPECT_EQ(x.h.focused(), c.tabs.back());
        EXPECT_EQ(x.h.messages(), std::vector<std::string>{});
        EXPECT_EQ(x.h.beeps(), 0);
        EXPECT_EQ(m.SintoAP, 0);
        // typed, the same box is judged on leaving
        const std::string first = c.tabs.front();
        x.h.type(first, "0");
        x.h.leave();
        EXPECT_EQ(x.h.messages().back(), first == "Text5" ? "SO＞0のこと" : "D＞0のこと");
        // and "計算実行" tells where the calculation stops
        x.h.click("Command2");
        EXPECT_EQ(x.h.messages().back(), c.stop);
    }
}

// The typed K2 box is empty while K2 is not typed: on the load, passed through, after an Enter of 0.
TEST(SintoAmountForm, TheTypedK2BoxIsBlankWhileK2IsNotTyped)
{
    OpenedAmount x(kWays[0]);
    x.open();
    EXPECT_EQ(x.h.text("Text18"), "");
    x.h.type("Text18", "");
    EXPECT_EQ(x.h.text("Text18"), "");
    x.h.leave();
    EXPECT_EQ(x.h.text("Text18"), "");
    x.h.type("Text18", "0.8");
    x.h.pressEnter();
    EXPECT_EQ(x.h.focused(), "Text11");
    EXPECT_EQ(x.h.text("Text18"), " 0.80");
    EXPECT_EQ(x.h.text("Label49"), "   0.80");
    x.h.type("Text18", "0");
    x.h.pressEnter();
    EXPECT_EQ(x.h.focused(), "Text11");
    EXPECT_EQ(x.h.text("Text18"), "");
    EXPECT_EQ(x.h.m.SintoK2Input, 0);
    EXPECT_TRUE(x.h.messages().empty());
}

// AP 1000 does not fit "##0.000": it is refused with what the box holds, and AP keeps its value.
TEST(SintoAmountForm, AnAPWiderThanItsBoxIsToldWhatTheBoxHolds)
{
    OpenedAmount x(kWays[0]);
    x.open();
    const int beeps = x.h.beeps();
    x.h.type("Text16", "1000");
    x.h.pressEnter();
    EXPECT_EQ(x.h.messages(), std::vector<std::string>{"この欄には 999.999 以下の数値を入力してください"});
    EXPECT_EQ(x.h.beeps(), beeps + 1);
    EXPECT_EQ(x.h.focused(), "Text16");
    EXPECT_EQ(x.h.m.SintoAP, 1);
    x.h.type("Text16", "999.999");
    x.h.pressEnter();
    EXPECT_EQ(x.h.focused(), "Command2");
    EXPECT_EQ(x.h.m.SintoAP, 999.999f);
}

TEST(SintoAmountForm, AMissingInputKeepsTheScreenAndFromASheetThePreviewComesBeforeTheSheet)
{
    OpenedAmount x(kWays[1]);
    x.h.m.SintoInfilArea = 0;
    x.open();
    EXPECT_EQ(x.h.messages(), std::vector<std::string>{});
    EXPECT_EQ(x.h.text("Label33"), "");
    x.h.click("Command21");
    EXPECT_EQ(x.h.messages(), std::vector<std::string>{"施設の浸透面積L(㎡)＞0のこと"});
    EXPECT_TRUE(x.left.empty());
    EXPECT_EQ(x.previews, 0);
    x.h.type("Text8", "10");
    x.h.pressEnter();
    x.h.click("Command21");
    EXPECT_EQ(x.previews, 1);
    ASSERT_EQ(x.left.size(), 1u);
    EXPECT_EQ(x.left[0], Route::to(kOutletSheetScreen));
}

TEST(SintoAmountForm, BackLeadsToTheScreenA15CameFrom)
{
    OpenedAmount x(kWays[0]);
    x.open();
    x.h.click("Command20");
    ASSERT_EQ(x.left.size(), 1u);
    EXPECT_EQ(x.left[0], Route::back(kSintoKindScreen));
}

}  // namespace
}  // namespace kelvo::gui
