// Leaving a screen by a route to a screen that is not there: every screen of the pond chain and the
// start screens, made by the registry as the chain makes them, in a few pond settings, with every
// screen its routes lead to taken away. A click on each route control that leads to another screen
// says "この先の画面は､まだ使用できません" and nothing else: the model is the same in every table and
// every run value, no route is taken and no error is reported. Then the faults this used to hide,
// one by one: the rainfall screen's "次画面" that cleared the pond's data before it found no screen,
// the tool buttons that left ReturnContext changed, and the simplified method's start screen, whose
// "次画面" made the navigator throw.
#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chains/pondchains.h"
#include "app/chain/pondscreens.h"
#include "app/chain/sekkeishurui.h"
#include "app/chain/startchain.h"
#include "app/chain/startscreens.h"
#include "core/model/model.h"
#include "gui/errorboundary.h"
#include "gui/form.h"
#include "gui/navigator.h"
#include "input/basin/modelinput.h"
#include "input/leveltable/hfv.h"
#include "input/rain/kouujoken.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

// What differs between two models: the names of the tables whose bounds or contents differ, and
// "RunValues" / "CalcValues" when a run value differs.
std::vector<std::string> Differences(const Model& a, const Model& b)
{
    std::vector<std::string> out;
    const std::vector<const TableBase*> ta = a.tables(), tb = b.tables();
    EXPECT_EQ(ta.size(), tb.size());
    for (std::size_t i = 0; i < ta.size() && i < tb.size(); ++i)
        if (!ta[i]->sameAs(*tb[i])) out.push_back(ta[i]->name());
    if (!(static_cast<const RunValues&>(a) == static_cast<const RunValues&>(b))) out.push_back("RunValues");
    if (!(static_cast<const CalcValues&>(a) == static_cast<const CalcValues&>(b))) out.push_back("CalcValues");
    return out;
}

// One pond of a one-stage network, complete as the core's network tests build it, in its input
// chain; `setting` then changes what the case needs.
void ChainPond(Model& m, const std::string& folder)
{
    fixture::SetNetworkSettings(m, 10.0f, 1);
    fixture::SizeNetwork(m, {1}, folder, 10.0f);
    fixture::FillDesignPond(m, 1, 1, {});
    m.DataFolder = folder + "data";
    m.InputCaptionHead = "厳密解法データ入力";
    m.CurStage = 1;
    m.CurPond = 1;
    m.SelStage = 1;
    m.SelPond = 1;
    m.JobKind = kJobPondChain;
    m.PrintJobKind = kPrintJobMainReport;
    // The simplified method's inputs as a user left them, so that its input screen's first field
    // (which has the focus) is left without a warning.
    m.KanbenArea = 20, m.KanbenCoefF = 0.9f, m.KanbenA = 100, m.KanbenB = 4, m.KanbenN = 1, m.KanbenM = 1;
    m.KanbenDuration = 60, m.KanbenQc = 0.25f, m.KanbenZ = 2.0f, m.KanbenTiUnit = 1;
    // and the first fields of the guideline screen (the area A1) and of the PWRI screen (L) too
    m.KanbenAreaInside = 3.0, m.KanbenAreaOutside = 0.8, m.KanbenAreaDirect = 0.2;
    m.DokenL = 1000, m.DokenH = 10;
    // and of the design infiltration screen (the cylinder's diameter D)
    m.SintoCylDiameter = 30;
    // and of the unit design infiltration screen (the trench's width W)
    m.TaniW(1, 1) = 0.6f;
}

// The pond chain's screens and the start screens, as the main window registers them.
struct Screens {
    // Every screen, or all but `without` (a tool not there).
    explicit Screens(ScreenHarness& h, const std::string& without = {})
    {
        RegisterPondScreens(all, h.m, h.prompt, files);
        RegisterStartScreens(all, h.m, h.prompt, files);
        for (const std::string& name : all.names())
            if (name != without)
                registry.add(name, [this, name](QWidget* parent, const ScreenExit& exit) { return all.make(name, parent, exit); });
    }
    ScriptedFileChooser files;
    ScreenRegistry all;
    ScreenRegistry registry;
};

struct Setting {
    const char* name;
    std::function<void(Model&)> apply;
};

const Setting kSettings[] = {
    {"guideline1", [](Model&) {}},
    {"guideline2", [](Model& m) { m.GuidelineInfiltration = kGuidelineSheet; }},
    {"recordedRain", [](Model& m) { m.HyetoShape(1, 1) = kHyetoShapeRecorded; }},
    {"twoFormulas", [](Model& m) { m.FormulaCount(1, 1) = 2; }},
    {"riverConditions", [](Model& m) { m.RiverConditions = kRiverConditionsOn; }},
    {"roughVolumeTool", [](Model& m) {
         m.PrintJobKind = kPrintJobKanben;
         m.ReturnContext = kReturnFromRoughVolume;
         m.KanbenFromHfv = kReturnFromRoughVolume;
     }},
    {"sedimentTool", [](Model& m) { m.PrintJobKind = kPrintJobTaisa; }},
    {"toolsFromRainfall", [](Model& m) { m.ReturnContext = kReturnFromConvTool; }},
    {"synthFromRainfall", [](Model& m) { m.ReturnContext = kReturnFromSynthTool; }},
    {"hydrographPond", [](Model& m) {
         m.AutoHydroCalc = kHydroByHand;
         m.PondKind(1, 1) = kPondKindTwoTank;
     }},
};

class RouteWalk : public ::testing::TestWithParam<Setting> {};

TEST_P(RouteWalk, ARouteToAMissingScreenSaysSoAndChangesNothing)
{
    fixture::TempFolder folder;
    ScreenHarness h;
    ChainPond(h.m, folder.root());
    GetParam().apply(h.m);
    Screens screens(h);
    ScriptedPrompt reports;
    ErrorBoundary::install(&h.m, &reports);

    int clicked = 0;
    for (const std::string& name : screens.registry.names()) {
        const Model opening = h.m;
        std::vector<Route> left;
        std::unique_ptr<QDialog> screen =
            screens.registry.make(name, nullptr, ScreenExit([&](const Route& r) { left.push_back(r); }));
        ASSERT_NE(screen, nullptr) << name;
        auto* form = dynamic_cast<Form*>(screen.get());
        ASSERT_NE(form, nullptr) << name << " is not a form";
        form->form().setRouteCheck([](const std::string&) { return false; });  // every other screen gone
        h.open(*screen);
        ScreenHarness::settle();
        if (!left.empty()) {  // left while it loaded: never shown
            h.m = opening;
            continue;
        }
        const Model before = h.m;
        for (const std::string& control : form->form().routeControls()) {
            const RouteTarget target = form->form().routeTarget(control);
            if (target.screens.empty() && !target.unbuilt) continue;  // out of the chain: always there
            if (!h.shown(control) || !h.enabled(control)) continue;    // not offered in this setting
            const std::string at = std::string(GetParam().name) + ": " + name + "." + control;
            h.prompt.events.clear();
            h.click(control);
            ScreenHarness::settle();
            ++clicked;
            EXPECT_EQ(h.messages(), std::vector<std::string>{kScreenNotAvailableMessage}) << at;
            EXPECT_EQ(h.questions(), std::vector<std::string>{}) << at;
            EXPECT_EQ(left, std::vector<Route>{}) << at;
            EXPECT_EQ(Differences(h.m, before), std::vector<std::string>{}) << at;
            EXPECT_EQ(screens.files.requests.size(), 0u) << at;
        }
        screen.reset();
        h.m = opening;  // the next screen opens on the same pond
    }
    ErrorBoundary::install(nullptr, nullptr);
    EXPECT_EQ(reports.events.size(), 0u) << (reports.events.empty() ? "" : reports.events[0].text);
    EXPECT_GT(clicked, 10);
}

INSTANTIATE_TEST_SUITE_P(Settings, RouteWalk, ::testing::ValuesIn(kSettings),
                         [](const ::testing::TestParamInfo<Setting>& info) { return std::string(info.param.name); });

// A screen made by the registry as the chain makes it (its routes checked against the registry),
// and shown.
struct OneScreen {
    OneScreen(ScreenHarness& h, Screens& screens, const std::string& name)
        : screen(screens.registry.make(name, nullptr, ScreenExit([this](const Route& r) { left.push_back(r); })))
    {
        h.open(*screen);
        ScreenHarness::settle();
        h.prompt.events.clear();
    }
    std::vector<Route> left;
    std::unique_ptr<QDialog> screen;
};

// "次画面" of the rainfall screen toward a screen this version does not have keeps what its
// clearing steps would have cleared: formula 1 of a recorded-rain pond; the recorded-rain count,
// start and RRL constants of a guideline-2 pond (the path of an ordinary pond; a two-tank pond,
// whose conditions screen is taken away here, while the single-tank pond's detailed sheet exists).
TEST(RouteFaults, TheRainfallScreensNextKeepsThePondsDataWhenNoScreenFollows)
{
    struct Case {
        const char* what;
        std::function<void(Model&)> set;
    };
    const Case cases[] = {
        {"recorded rain", [](Model& m) { m.HyetoShape(1, 1) = kHyetoShapeRecorded; }},
        {"guideline 2", [](Model& m) {
             m.GuidelineInfiltration = kGuidelineSheet;
             m.PondKind(1, 1) = kPondKindTwoTank;
         }},
    };
    for (const Case& c : cases) {
        fixture::TempFolder folder;
        ScreenHarness h;
        ChainPond(h.m, folder.root());
        c.set(h.m);
        h.m.RecRainEntryCount(1, 1) = 3;
        h.m.RecRainStartDate(1, 1) = "2024/06/01";
        h.m.RrlK(1, 1) = 0.522f;
        h.m.RrlS2Q(1, 1, 1) = 4.0f;
        Screens screens(h);
        OneScreen rain(h, screens, kRainfallScreen);
        // the recorded-rainfall screen exists now: take it away as the screens that follow are
        dynamic_cast<Form&>(*rain.screen).form().setRouteCheck(
            [&screens](const std::string& name) {
                return name != kRecordedRainfallScreen && name != kTwoTankPondScreen &&
                       screens.registry.contains(name);
            });
        const double a1 = h.m.FormulaA1(1, 1);
        ASSERT_NE(a1, 0.0) << c.what;
        const Model before = h.m;
        h.click("Command21");
        EXPECT_EQ(h.messages(), std::vector<std::string>{kScreenNotAvailableMessage}) << c.what;
        EXPECT_EQ(rain.left, std::vector<Route>{}) << c.what;
        EXPECT_EQ(h.m.FormulaA1(1, 1), a1) << c.what;
        EXPECT_EQ(h.m.RecRainEntryCount(1, 1), 3) << c.what;
        EXPECT_EQ(h.m.RecRainStartDate(1, 1), "2024/06/01") << c.what;
        EXPECT_EQ(h.m.RrlK(1, 1), 0.522f) << c.what;
        EXPECT_EQ(h.m.RrlS2Q(1, 1, 1), 4.0f) << c.what;
        EXPECT_EQ(Differences(h.m, before), std::vector<std::string>{}) << c.what;
    }
}

// A tool button of the outlet sheet whose tool is not registered says so and leaves ReturnContext
// (and everything else) as it was. (The basin screen's and the level table's tools are walked in
// tests/tools/kanben/test_kanbenwalk.cpp, tests/tools/taisa/test_taisawalk.cpp and
// tests/tools/toc/test_tocwalk.cpp, the outlet sheet's inlet-section tool in
// tests/tools/inlet/test_inletwalk.cpp.)
TEST(RouteFaults, AToolButtonWithoutItsToolLeavesReturnContext)
{
    struct Case {
        std::string screen;
        const char* button;
        std::string tool;  // left out of the registry
    };
    const Case cases[] = {
        {kOutletSheetScreen, "Command5", kSintoKindScreen},    // 浸透量計算 (7)
        {kOutletSheetScreen, "Command3", kInletToolScreen},    // 呑口断面概略計算 (4)
    };
    for (const Case& c : cases) {
        const std::string at = c.screen + "." + c.button;
        fixture::TempFolder folder;
        ScreenHarness h;
        ChainPond(h.m, folder.root());
        Screens screens(h, c.tool);
        OneScreen screen(h, screens, c.screen);
        const Model before = h.m;
        h.click(c.button);
        EXPECT_EQ(h.messages(), std::vector<std::string>{kScreenNotAvailableMessage}) << at;
        EXPECT_EQ(h.m.ReturnContext, 0) << at;
        EXPECT_EQ(screen.left, std::vector<Route>{}) << at;
        EXPECT_EQ(Differences(h.m, before), std::vector<std::string>{}) << at;
        EXPECT_TRUE(h.enabled(c.button)) << at;
    }
}

// The simplified method reached from the level table ("概略容量m3") or started at its start screen
// cannot go on to a screen of its chain that is missing (here the sub-area table of kind 3, left out
// of the real registry): the navigator shows the message, never throws, and the chain ends by
// "ﾒﾆｭｰ" through the start screen.
TEST(RouteFaults, TheSimplifiedMethodWithoutItsScreensNeverThrows)
{
    fixture::TempFolder folder;
    ScreenHarness h;
    ChainPond(h.m, folder.root());
    Screens all(h);
    struct {
        ScreenRegistry registry;
    } screens;
    for (const std::string& name : all.registry.names())
        if (name != kKanbenSubAreaScreen)
            screens.registry.add(name, [&all, name](QWidget* parent, const ScreenExit& exit) {
                return all.registry.make(name, parent, exit);
            });
    int starts = 0;
    ChainWalker walker([&](QWidget& screen, const std::string& name) {
        h.open(screen);
        if (name == kLevelTableScreen) {
            if (starts == 0) {
                h.click("Command5");  // 概略容量m3
                return;
            }
            h.click("Command4");  // ﾒﾆｭｰ
        } else if (name == kFileDialogScreen) {
            h.click(starts++ % 2 == 0 ? "Command21" : "Command20");  // on, then back out
        } else if (name == kKanbenKindScreen) {
            h.click("Option3");
            h.click("Command21");  // 次画面 of kind 3: Gteigenryoff is not there
            EXPECT_EQ(h.messages(), std::vector<std::string>{kScreenNotAvailableMessage});
            h.prompt.events.clear();
            h.click("Command20");  // back to the start screen
        }
    });
    Navigator navigator(h.m, screens.registry, {});
    walker.start();
    EXPECT_NO_THROW(navigator.run(Chain{{kLevelTableScreen}, kJobPondChain, false}));
    h.m.PrintJobKind = kPrintJobKanben;
    EXPECT_NO_THROW(navigator.run(Chain{{kFileDialogScreen}, kJobPondChain, false}));
    walker.stop();
    EXPECT_EQ(walker.seen(),
              (std::vector<std::string>{kLevelTableScreen, kFileDialogScreen, kKanbenKindScreen, kFileDialogScreen,
                                        kLevelTableScreen, kFileDialogScreen, kKanbenKindScreen, kFileDialogScreen}));
}

// What a controller tells of "次画面" before it acts is where its action leads, in each setting
// that chooses another screen (the forms check the one and follow the other).
TEST(RouteTargets, NextLeadsWhereItsTargetSaid)
{
    const Setting settings[] = {
        {"guideline1", [](Model&) {}},
        {"guideline2", [](Model& m) { m.GuidelineInfiltration = kGuidelineSheet; }},
        {"guideline2TwoTank", [](Model& m) {
             m.GuidelineInfiltration = kGuidelineSheet;
             m.PondKind(1, 1) = kPondKindTwoTank;
         }},
        {"recordedRain", [](Model& m) { m.HyetoShape(1, 1) = kHyetoShapeRecorded; }},
        {"modifiedRrl", [](Model& m) { m.RunoffMethod = kRunoffModifiedRrl; }},
        {"infiltrationType", [](Model& m) { m.NodeClass = kFacilityClassInfilType; }},
        {"noFacilityRrl", [](Model& m) {
             m.NodeClass = kFacilityClassNone;
             m.RunoffMethod = kRunoffModifiedRrl;
         }},
        {"noFacilityOutsideTheChain", [](Model& m) {
             m.NodeClass = kFacilityClassNone;
             m.JobKind = kJobNetwork;
         }},
        {"lateral", [](Model& m) {
             m.ProductMode = kProductLateral;
             m.PondType(1, 1) = kPondTypeLateralStorage;
         }},
        {"riverConditions", [](Model& m) { m.RiverConditions = kRiverConditionsOn; }},
        {"levelTableOutsideTheChain", [](Model& m) { m.JobKind = kJobNetwork; }},
    };
    for (const Setting& setting : settings) {
        auto check = [&](const char* screen, auto&& make) {
            fixture::TempFolder folder;
            ScriptedPrompt prompt;
            Model m;
            ChainPond(m, folder.root());
            setting.apply(m);
            auto controller = make(m, prompt);
            controller.load();
            const RouteTarget target = controller.nextTarget();
            const std::optional<Route> route = controller.next();
            const std::string at = std::string(setting.name) + ": " + screen;
            ASSERT_TRUE(route.has_value()) << at << (prompt.events.empty() ? "" : " " + prompt.events.back().text);
            EXPECT_EQ(target, RouteTarget(*route)) << at << " leads to " << route->screen;
        };
        check("rainfall", [](Model& m, Prompt& p) { return RainfallConditions(m, p); });
        check("basin", [](Model& m, Prompt& p) { return BasinInput(m, p, false); });
        check("level table", [](Model& m, Prompt& p) { return LevelTableInput(m, p); });
    }
}

}  // namespace
}  // namespace kelvo::gui
