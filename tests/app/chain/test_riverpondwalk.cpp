// A pond under the river's influence entered by hand through the real screens of the pond chain,
// from the main window: the pond walked as the pond-entry walk walks it, then the river conditions
// screen filled in (a computed river level in each of the three section forms, one of them under the
// river basin's own rainfall entered on its screen over the river conditions, or an entered level
// series), the outlets under the river level where the sluice-gate formula asks for them, and the
// save step. The main window calculates the network; the pond routes as the same pond built in the
// core, the saved file reads back with the river values entered, and a second walk through the
// same screens without typing leaves the pond as it was.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "chains/pondchains.h"
#include "core/calc/leveltable.h"
#include "core/calc/rainformula.h"
#include "core/calc/riverrainformula.h"
#include "core/files/pitch.h"
#include "core/files/readprep.h"
#include "core/files/riverlevel.h"
#include "core/model/model.h"
#include "core/model/modelalloc.h"
#include "core/model/rivertables.h"
#include "gui/flexgrid.h"
#include "input/river/kadojiseki.h"
#include "input/river/kadokouuform.h"
#include "tests/app/chain/pondwalk_fixture.h"
#include "tests/app/network/mainwindow_fixture.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

using windowtest::Window;

constexpr float kDeltaT = 10.0f;
constexpr int16_t kDirect = 1;

// One way of entering the river: what is typed on the river conditions screen and the same river
// built in the core.
struct RiverCase {
    const char* what;
    int16_t headFormula;
    std::function<void(ScreenHarness&)> enter;
    std::function<void(Model&)> build;
};

void TypeFields(ScreenHarness& drive, const std::vector<std::pair<const char*, const char*>>& fields)
{
    for (const auto& [name, value] : fields) {
        drive.type(name, QString::fromUtf8(value));
        drive.pressEnter();
    }
}

// "有", "計算" (chosen with it) and "同じ"; the basin of one row and Tr.
void EnterComputedBasin(ScreenHarness& drive)
{
    drive.click("Option3");
    ASSERT_TRUE(drive.shown("Frame1"));
    auto& fa = drive.find<FlexGrid>("fa");
    TypeCell(drive, fa, 1, 1, "100");
    TypeCell(drive, fa, 1, 2, "0.6");
    TypeFields(drive, {{"Text3", "30"}});
}

// The computed river of the core's fixture under the pond's own rainfall.
void ComputedRiver(Model& m)
{
    fixture::FillComputedRiver(m, 1, 1);
    m.RiverRainSame(1, 1) = kRiverRainSameAsPond;
    m.CurStage = 1;
    m.CurPond = 1;
    RiverLevelReset(m, 2);  // the river's own rainfall is not used
}


// The river conditions of the first computed case with "異なる" chosen: the river basin's rainfall
// is then entered on its screen over the river conditions (`rain` fills it in; `over` walks what
// that screen opens after it).
void EnterOwnRiverRain(ScreenHarness& drive, const std::function<void(ScreenHarness&, QWidget&, const std::string&)>& rain)
{
    drive.click("Option3");
    drive.click("Option8");  // "異なる": a formula of the river basin's own
    ASSERT_TRUE(drive.shown("Command3"));
    auto& fa = drive.find<FlexGrid>("fa");
    TypeCell(drive, fa, 1, 1, "100");
    TypeCell(drive, fa, 1, 2, "0.6");
    TypeFields(drive, {{"Text3", "30"}});
    drive.click("Option1");
    TypeFields(drive, {{"Text17", "5"}, {"Text19", "10"}, {"Text20", "3"}, {"Text23", "3"}, {"Text21", "0.5"},
                       {"Text22", "0.5"}, {"Text15", "1000"}, {"Text16", "0.03"}});
    QWidget* conditions = QApplication::activeModalWidget();
    ScreenHarness screen;
    std::vector<std::string> seen;
    ChainWalker over([&](QWidget& window, const std::string& name) {
        seen.push_back(name);
        screen.open(window);
        rain(screen, window, name);
        ScreenHarness::settle();
        if (window.isVisible()) {
            ADD_FAILURE() << name << " was not left: " << ::testing::PrintToString(screen.messages());
            static_cast<QDialog&>(window).reject();
        }
    });
    over.start();
    drive.click("Command3");  // "式入力"
    over.stop();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), kRiverRainScreen);
    drive.open(*conditions);
}

// A central 12-hour rain of return period 1/10 on the river basin's rainfall screen, ti in minutes.
void EnterRiverRainHead(ScreenHarness& rain)
{
    rain.click("Option2");
    TypeFields(rain, {{"Text2", "12"}});
    if (rain.shown("Option7")) rain.click("Option7");
    TypeFields(rain, {{"Text3", "10"}});
}

void TypeCoefficients(ScreenHarness& rain, const char* a, const char* b, const char* n, const char* m)
{
    rain.find<QWidget>("Text10").setFocus();
    ScreenHarness::settle();
    TypeFields(rain, {{"Text10", a}, {"Text11", b}, {"Text12", n}, {"Text13", m}});
}

// The recorded river rainfall of the walk: 10:00 to 12:00 at a pitch of 10 minutes.
constexpr double kRecordedRiverRain[] = {2, 4, 8, 12, 20, 16, 10, 6, 4, 3, 2, 1};

const std::vector<RiverCase>& Cases()
{
    static const std::vector<RiverCase> cases = {
        {"a single section", kRiverHeadSubmergedOrifice,
         [](ScreenHarness& drive) {
             EnterComputedBasin(drive);
             drive.click("Option1");
             TypeFields(drive, {{"Text17", "5"}, {"Text19", "10"}, {"Text20", "3"}, {"Text23", "3"}, {"Text21", "0.5"},
                                {"Text22", "0.5"}, {"Text15", "1000"}, {"Text16", "0.03"}});
         },
         [](Model& m) { ComputedRiver(m); }},
        {"a compound section", kRiverHeadSubmergedOrifice,
         [](ScreenHarness& drive) {
             EnterComputedBasin(drive);
             drive.click("Option2");
             TypeFields(drive, {{"Text4", "5"}, {"Text6", "10"}, {"Text7", "1.5"}, {"Text8", "1.5"}, {"Text24", "1.5"},
                                {"Text25", "1.5"}, {"Text9", "2"}, {"Text10", "2"}, {"Text11", "0.5"},
                                {"Text12", "0.5"}, {"Text13", "1"}, {"Text14", "1"}, {"Text1", "1000"},
                                {"Text2", "0.03"}});
         },
         [](Model& m) {
             ComputedRiver(m);
             m.ChannelSectionShape(1, 1, 1, 1) = kSectionShapeCompound;
             m.ChannelSectionHL(1, 1, 1, 1) = 1.5f;
             m.ChannelSectionHR(1, 1, 1, 1) = 1.5f;
             m.ChannelSectionHUL(1, 1, 1, 1) = 1.5f;
             m.ChannelSectionHUR(1, 1, 1, 1) = 1.5f;
             m.ChannelSectionBL(1, 1, 1, 1) = 2.0f;
             m.ChannelSectionBR(1, 1, 1, 1) = 2.0f;
             m.ChannelSectionUL(1, 1, 1, 1) = 1.0f;
             m.ChannelSectionUR(1, 1, 1, 1) = 1.0f;
         }},
        {"a section by coordinates", kRiverHeadSubmergedOrifice,
         [](ScreenHarness& drive) {
             EnterComputedBasin(drive);
             drive.click("Option9");
             auto& fc = drive.find<FlexGrid>("fc");
             const char* points[][2] = {{"0", "8"}, {"1.5", "5"}, {"11.5", "5"}, {"13", "8"}};
             for (int r = 1; r <= 4; ++r)
                 for (int col = 1; col <= 2; ++col) TypeCell(drive, fc, r, col, points[r - 1][col - 1]);
             TypeFields(drive, {{"Text33", "1000"}, {"Text34", "0.03"}});
         },
         [](Model& m) {
             ComputedRiver(m);
             m.ChannelSectionShape(1, 1, 1, 1) = kSectionShapeCoordinates;
             m.ChannelSectionX.growLast(kSectionGridPoints);
             m.ChannelSectionY.growLast(kSectionGridPoints);
             const float points[][2] = {{0, 8}, {1.5f, 5}, {11.5f, 5}, {13, 8}};
             for (int k = 1; k <= 4; ++k) {
                 m.ChannelSectionX(1, 1, 1, 1, k) = points[k - 1][0];
                 m.ChannelSectionY(1, 1, 1, 1, k) = points[k - 1][1];
             }
             m.ChannelSectionPointCount(1, 1, 1, 1) = 4;
         }},
        {"a single section under the river basin's own rainfall", kRiverHeadSubmergedOrifice,
         [](ScreenHarness& drive) {
             // a central 12-hour rain of one formula 1000 / (t^(3/5) + 5), confirmed by its "戻る"
             EnterOwnRiverRain(drive, [](ScreenHarness& rain, QWidget&, const std::string&) {
                 EnterRiverRainHead(rain);
                 rain.click("Option8");
                 rain.click("Option12");
                 TypeCoefficients(rain, "1000", "5", "3", "5");
                 rain.click("Command21");
             });
         },
         [](Model& m) { fixture::FillComputedRiver(m, 1, 1); }},
        {"a single section under two formulas of the river basin merged by least squares", kRiverHeadSubmergedOrifice,
         [](ScreenHarness& drive) {
             EnterOwnRiverRain(drive, [](ScreenHarness& rain, QWidget&, const std::string&) {
                 EnterRiverRainHead(rain);
                 rain.click("Option9");   // "2式"
                 rain.click("Option10");  // made one: "有"
                 rain.click("Option12");
                 TypeFields(rain, {{"Text8", "180"}});
                 // Enter on m of formula 1 goes on to formula 2
                 TypeCoefficients(rain, "1000", "5", "3", "5");
                 TypeFields(rain, {{"Text10", "600"}, {"Text11", "2"}, {"Text12", "1"}, {"Text13", "2"}});
                 rain.click("Command21");  // the merge shown for confirmation
                 ScreenHarness::settle();
                 EXPECT_TRUE(rain.shown("Label37"));
                 rain.click("Command21");  // and confirmed
             });
         },
         [](Model& m) {
             fixture::FillComputedRiver(m, 1, 1);
             fixture::FillTwoRiverFormulas(m, 1, 1);
             m.RiverFormulaMerge(1, 1) = kFormulaMergeLeastSquares;
             const SynthesisResult merged = FormulaSynthesis(RiverSynthesisInputs(m, 1, 1));
             ASSERT_TRUE(merged.ok);
             SetRiverAdoptedFormula(m, 1, 1, merged.formula);
         }},
        {"a single section under the river basin's recorded rainfall", kRiverHeadSubmergedOrifice,
         [](ScreenHarness& drive) {
             EnterOwnRiverRain(drive, [](ScreenHarness& rain, QWidget&, const std::string& name) {
                 if (name == kRiverRainScreen) {
                     rain.click("Option5");     // "実績降雨"
                     rain.click("Command21");   // "次画面": on to the recorded rainfall
                     return;
                 }
                 EXPECT_EQ(name, kRiverJisekiScreen);
                 TypeFields(rain, {{"Text2", "2023.05.10"}, {"Text4", "10:00"}, {"Text3", "2023.05.10"},
                                   {"Text5", "12:00"}, {"Text6", "10"}});
                 auto& fa = rain.find<FlexGrid>("fa");
                 for (int r = 1; r <= 12; ++r)
                     TypeCell(rain, fa, r, 3, QString::number(kRecordedRiverRain[r - 1]));
                 rain.click("Command21");  // "戻る"
             });
         },
         [](Model& m) {
             fixture::FillComputedRiver(m, 1, 1);
             m.RiverHyetoShape(1, 1) = kHyetoShapeRecorded;
             m.RiverJisekiPitch(1, 1) = 10;
             m.RiverRecRainCount(1, 1) = 12;
             m.RiverRecRain.growLast(kRiverJisekiRows);
             for (int k = 1; k <= 12; ++k) m.RiverRecRain(1, 1, k) = kRecordedRiverRain[k - 1];
             RiverStepRainBuild(m, 1, 1);  // the steps of the rows, as a pond read from its file has them
         }},
        {"an entered level series under the sluice-gate formula", kRiverHeadSluiceGate,
         [](ScreenHarness& drive) {
             drive.click("Option3");
             drive.click("Option6");
             ASSERT_TRUE(drive.shown("Frame8"));
             auto& fb = drive.find<FlexGrid>("fb");
             const char* levels[] = {"9", "10.5", "11", "10.5", "9.5"};
             for (int r = 1; r <= 5; ++r) TypeCell(drive, fb, r, 2, levels[r - 1]);
         },
         [](Model& m) {
             m.RiverConditions = kRiverConditionsOn;
             m.RiverLevelInfluence(1, 1) = 1;
             m.RiverLevelMethod(1, 1) = kRiverLevelEntered;
             m.RiverLevelPitch(1, 1) = kDeltaT;
             m.RiverLevelCount(1, 1) = 5;
             m.RiverLevels.growLast(1441);
             const double levels[] = {9, 10.5, 11, 10.5, 9.5};
             for (int k = 1; k <= 5; ++k) m.RiverLevels(1, 1, k) = levels[k - 1];
             m.CurStage = 1;
             m.CurPond = 1;
             SeriesResample(m, m.RiverLevelPitch, m.RiverLevelCount, m.RiverLevels, m.RiverLevelSteps,
                            m.RiverLevelAtStep);
             HvConduitDefaults(m);
         }},
    };
    return cases;
}

// The pond of the core built directly, its river as `c` builds it.
struct Reference {
    fixture::TempFolder folder;
    Model m;
    explicit Reference(const RiverCase& c)
    {
        fixture::SetNetworkSettings(m, kDeltaT, kDirect);
        m.RiverConditions = kRiverConditionsOn;
        fixture::SizeNetwork(m, {1}, folder.root(), 10.0f);
        fixture::FillDesignPond(m, 1, 1, {});
        pondwalk::KeepAsTheScreensSaveIt(m);
        c.build(m);
        m.RiverHeadFormula = c.headFormula;
        pondwalk::CalculateInFolder(m, folder);
    }
};

std::vector<std::string> ExpectedScreens(const RiverCase& c)
{
    std::vector<std::string> expected = {kPondMenuScreen, kZInputScreen, kDesignTypeScreen, kBasinScreen,
                                         kRainfallScreen, kOutletSheetScreen, kLevelTableScreen,
                                         kRiverConditionsScreen};
    if (c.headFormula == kRiverHeadSluiceGate) expected.push_back(kRiverOutletSheetScreen);
    expected.insert(expected.end(), {kSaveStepScreen, kPondMenuScreen});
    return expected;
}

void WalkRiverPond(Window& win, const RiverCase& c, const std::string& saved)
{
    pondwalk::EntryWalk walk(win, saved);
    walk.office = "事務所";
    ScreenHarness& drive = walk.drive;
    pondwalk::FillRegulatingPond(walk);
    walk.fill[kRiverConditionsScreen] = [&] { c.enter(drive); };
    walk.fill[kRiverOutletSheetScreen] = [] {};
    ASSERT_NO_FATAL_FAILURE(walk.walkFrom("Label1_4"));
    EXPECT_EQ(walk.seen(), ExpectedScreens(c));
    EXPECT_EQ(walk.check.list(), std::vector<std::string>{});
}

// The same chain walked again on the pond as it stands: the start screen goes on with the pond's
// data ("次へ"), every screen is left by "次画面" as it shows, and the save step saves again. A
// screen that does not go on is a failure and is closed, so the walk always ends.
void WalkAgain(Window& win, const RiverCase& c, const std::string& saved)
{
    ScreenHarness drive;
    int menuVisits = 0;
    ChainWalker walker([&](QWidget& screen, const std::string& name) {
        drive.open(screen);
        if (name == kPondMenuScreen) {
            drive.click(++menuVisits == 1 ? "Command3" : "Command4");
            return;
        }
        if (name == kSaveStepScreen) {
            win.files.answers = {saved};
            drive.click("Command6");
        }
        if (name == kRiverConditionsScreen && drive.shown("Command3")) {
            // a formula of the river's own is confirmed again before the screen is left
            ScreenHarness rain;
            ChainWalker over([&](QWidget& dialog, const std::string&) {
                rain.open(dialog);
                rain.click("Command21");
            });
            over.start();
            drive.click("Command3");
            over.stop();
            drive.open(screen);
        }
        drive.click("Command21");
        ScreenHarness::settle();
        if (screen.isVisible()) {
            ADD_FAILURE() << name << " did not go on: " << ::testing::PrintToString(drive.messages());
            static_cast<QDialog&>(screen).reject();
        }
    });
    walker.start();
    ClickWithMouse(*win.find<QLabel>("Label1_4"));
    walker.stop();
    EXPECT_EQ(walker.seen(), ExpectedScreens(c));
}

TEST(RiverPondWalk, RiverPondsEnteredThroughTheScreensCalculateAsTheSamePondsBuiltInTheCore)
{
    for (const RiverCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        Window win;
        ASSERT_NO_FATAL_FAILURE(pondwalk::OpenOnePondProject(win, "river.kel", kDeltaT, [&c](Model& w) {
            w.RiverConditions = kRiverConditionsOn;
            ModelAlloc(w);  // the river's tables, sized as the settings now ask
            fixture::FillDesignPond(w, 1, 1, {2.0, 20.0f, 0.5f, {0.3f}});
            w.RiverLevelInfluence(1, 1) = 2;
            w.RiverHeadFormula = c.headFormula;
        }));
        win.w->activate();
        const std::string saved = win.data + "/river pond.dat";
        ASSERT_NO_FATAL_FAILURE(WalkRiverPond(win, c, saved));
        EXPECT_EQ(win.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{});
        ASSERT_TRUE(std::filesystem::exists(saved));

        Reference ref(c);
        const Model& m = win.m;
        ASSERT_EQ(ref.m.ReadStatus, 0);
        const int k = ref.m.NoOutletPond(1, 1);
        ASSERT_GT(ref.m.CaseQoMax(1, 1, k), 0.1);
        pondwalk::ExpectRoutedAlike(m, ref.m, k);
        EXPECT_EQ(m.RiverLevelSteps(1, 1), ref.m.RiverLevelSteps(1, 1));
        double highest = 0;  // the river level acted: it stands above the bed (5 m) or the entered 9 m
        for (int i = 1; i <= m.PondStepCount(1, 1); ++i) {
            EXPECT_DOUBLE_EQ(m.RiverLevelAtStep(1, 1, i), ref.m.RiverLevelAtStep(1, 1, i)) << i;
            highest = std::max(highest, m.RiverLevelAtStep(1, 1, i));
        }
        EXPECT_GT(highest, 5.0);

        // the saved file holds the river as entered
        Model back;
        ASSERT_EQ(pondwalk::ReadIntoAnotherPond(back, win.data, saved), ReadOutcome::Read);
        EXPECT_EQ(back.RiverLevelInfluence(1, 2), 1);
        EXPECT_EQ(back.RiverLevelMethod(1, 2), m.RiverLevelMethod(1, 1));
        EXPECT_EQ(back.RiverBasinAreaTotal(1, 2), m.RiverBasinAreaTotal(1, 1));
        EXPECT_EQ(back.RiverArrivalTime(1, 2), m.RiverArrivalTime(1, 1));
        EXPECT_EQ(back.ChannelSectionShape(1, 2, 1, 1), m.ChannelSectionShape(1, 1, 1, 1));
        EXPECT_EQ(back.ChannelSectionRoughness(1, 2, 1, 1), m.ChannelSectionRoughness(1, 1, 1, 1));
        if (m.RiverRainSame(1, 1) == kRiverRainOwn) {  // the river basin's own rainfall is kept with the pond
            EXPECT_EQ(back.RiverHyetoShape(1, 2), m.RiverHyetoShape(1, 1));
            EXPECT_EQ(back.RiverFormulaA3(1, 2), m.RiverFormulaA3(1, 1));
            EXPECT_EQ(back.RiverFormulaB3(1, 2), m.RiverFormulaB3(1, 1));
            EXPECT_EQ(back.RiverFormulaN3(1, 2), m.RiverFormulaN3(1, 1));
        }
        if (m.RiverHyetoShape(1, 1) == kHyetoShapeRecorded) {
            EXPECT_EQ(back.RiverRecRainStartDate(1, 2), "2023.05.10");
            EXPECT_EQ(back.RiverRecRainEndTime(1, 2), "12:00");
            EXPECT_EQ(back.RiverRecRainCount(1, 2), 12);
            for (int k = 1; k <= 12; ++k) EXPECT_EQ(back.RiverRecRain(1, 2, k), kRecordedRiverRain[k - 1]) << k;
        }
        if (m.RiverLevelMethod(1, 1) == kRiverLevelEntered) {
            EXPECT_EQ(back.RiverLevelCount(1, 2), m.RiverLevelCount(1, 1));
            EXPECT_EQ(back.RiverLevels(1, 2, 3), m.RiverLevels(1, 1, 3));
        }

        // walked again without typing: the pond and its results stay
        const double peak = m.CaseHMax(1, 1, k);
        Model before = win.m;
        ASSERT_NO_FATAL_FAILURE(WalkAgain(win, c, saved));
        EXPECT_DOUBLE_EQ(win.m.CaseHMax(1, 1, k), peak);
        for (const auto* table : {&before.RiverBasinArea}) EXPECT_TRUE(table->sameAs(win.m.RiverBasinArea));
        EXPECT_EQ(win.m.RiverLevelCount(1, 1), before.RiverLevelCount(1, 1));
        EXPECT_TRUE(before.ChannelSectionB.sameAs(win.m.ChannelSectionB));
        EXPECT_TRUE(before.ChannelSectionX.sameAs(win.m.ChannelSectionX));
        EXPECT_TRUE(before.RiverLevels.sameAs(win.m.RiverLevels));
        EXPECT_TRUE(before.OutletOrificeLen.sameAs(win.m.OutletOrificeLen));
    }
}

}  // namespace
}  // namespace kelvo::gui
