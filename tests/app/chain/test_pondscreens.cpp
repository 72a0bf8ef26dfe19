// The screens the main window registers (RegisterPondScreens, RegisterStartScreens) against the
// screen index (chains/screenindex.h): exactly the built screens are registered, each under the
// form class the index names, and each shows the caption it is indexed under; a screen not built
// is indexed under the caption of the button that leads to it.
#include <QAbstractButton>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/chain/pondscreens.h"
#include "app/chain/startscreens.h"
#include "chains/pondchains.h"
#include "chains/screenindex.h"
#include "core/model/model.h"
#include "gui/errorboundary.h"
#include "gui/flexgrid.h"
#include "gui/form.h"
#include "gui/navigator.h"
#include "gui/wrappedtext.h"
#include "input/outlet/outletsheet.h"
#include "input/river/kadokouucontrols.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

// One pond of a one-stage network, complete as the core's network tests build it, in its input
// chain (as the route walk sets it up); in the second product mode when `secondMode`.
void ChainPond(Model& m, const std::string& folder, bool secondMode = false)
{
    fixture::SetNetworkSettings(m, 10.0f, 1);
    if (secondMode) m.ProductMode = kProductLateral;  // before the tables are made: it has tables of its own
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
}

// The pond chain's screens and the start screens, as the main window registers them.
struct Screens {
    Screens(Model& m, Prompt& prompt)
    {
        RegisterPondScreens(registry, m, prompt, files);
        RegisterStartScreens(registry, m, prompt, files);
    }
    ScriptedFileChooser files;
    ScreenRegistry registry;
};

// The class of the object `screen` is, as written in the source ("kelvo::gui::LevelTableForm").
std::string ClassOf(const QDialog& screen)
{
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(screen).name(), nullptr, nullptr, &status);
    const std::string out = status == 0 && name ? name : typeid(screen).name();
    std::free(name);
    return out;
}

// Every text the screen shows: its window title and the captions of its visible labels, buttons,
// frames and wrapped texts.
std::vector<std::string> ShownTexts(const QWidget& screen)
{
    std::vector<std::string> out{screen.windowTitle().toStdString()};
    for (const QWidget* w : screen.findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        if (auto* label = qobject_cast<const QLabel*>(w)) out.push_back(label->text().toStdString());
        else if (auto* button = qobject_cast<const QAbstractButton*>(w)) out.push_back(button->text().toStdString());
        else if (auto* frame = qobject_cast<const QGroupBox*>(w)) out.push_back(frame->title().toStdString());
        else if (auto* wrapped = qobject_cast<const WrappedText*>(w)) out.push_back(wrapped->text().toStdString());
    }
    return out;
}

// A screen made by the registry as the chain makes it, and shown; `left` holds the routes by which
// it left (while loading, a screen that has nothing to show).
struct OneScreen {
    OneScreen(ScreenHarness& h, const Screens& screens, const std::string& name)
        : screen(screens.registry.make(name, nullptr, ScreenExit([this](const Route& r) { left.push_back(r); })))
    {
        if (!screen) return;
        h.open(*screen);
        ScreenHarness::settle();
    }
    std::vector<Route> left;
    std::unique_ptr<QDialog> screen;
};

TEST(PondScreens, TheMainWindowRegistersExactlyTheBuiltScreensOfTheIndex)
{
    Model m;
    ScriptedPrompt prompt;
    Screens screens(m, prompt);
    const std::vector<std::string> registered = screens.registry.names();
    for (const std::string& name : registered) {
        const ScreenIndexEntry* e = FindScreenEntry(name);
        ASSERT_NE(e, nullptr) << name << " is registered but not in the screen index";
        EXPECT_TRUE(e->built) << name << " is registered but indexed as not built";
    }
    for (const ScreenIndexEntry& e : ScreenIndex())
        EXPECT_EQ(screens.registry.contains(std::string(e.name)), e.built)
            << e.name << (e.built ? " is indexed as built but not registered" : " is registered but not built");
    EXPECT_EQ(std::set<std::string>(registered.begin(), registered.end()).size(), registered.size());
}

// Each built screen, made in a pond of the chain (set up as the user reaches it), is of the form
// class the index names and shows the caption it is indexed under.
TEST(PondScreens, EachBuiltScreenIsItsIndexedFormAndShowsItsCaption)
{
    // How the user reaches the screens whose caption depends on it.
    const std::map<std::string, std::function<void(Model&)>> reached = {
        {kHydroOutScreen, [](Model& m) { m.JobKind = kJobHydroOut; }},
        {kHydroOutTwoTankScreen, [](Model& m) {
             m.JobKind = kJobHydroOut;
             m.PondKind(1, 1) = kPondKindTwoTank;
         }},
    };
    // The second mode's screens, whose tables the pond has only in that mode.
    const std::set<std::string> secondMode = {kSideWeirScreen, kLateralInflowScreen, kLateralChannelScreen};
    int checked = 0;
    for (const ScreenIndexEntry& e : ScreenIndex()) {
        if (!e.built) continue;
        const std::string name(e.name);
        fixture::TempFolder folder;
        ScreenHarness h;
        ChainPond(h.m, folder.root(), secondMode.count(name) != 0);
        if (auto it = reached.find(name); it != reached.end()) it->second(h.m);
        Screens screens(h.m, h.prompt);
        ScriptedPrompt reports;
        ErrorBoundary::install(&h.m, &reports);
        {
            OneScreen one(h, screens, name);
            ASSERT_NE(one.screen, nullptr) << name;
            // a start screen is its form; the others own their controller
            const std::string form = "kelvo::gui::" + std::string(e.form);
            const std::string owned = "kelvo::gui::OwnedScreen<" + form + ", kelvo::gui::" + std::string(e.controller) + ">";
            const std::string made = ClassOf(*one.screen);
            EXPECT_TRUE(made == form || made == owned) << name << " is a " << made;
            EXPECT_TRUE(one.left.empty()) << name << " left while it loaded, to "
                                          << (one.left.empty() ? "" : one.left[0].screen);
            bool shown = false;
            for (const std::string& text : ShownTexts(*one.screen))
                if (text.find(e.caption) != std::string::npos) shown = true;
            EXPECT_TRUE(shown) << name << " does not show " << e.caption;
            ++checked;
        }
        ErrorBoundary::install(nullptr, nullptr);
        EXPECT_EQ(reports.events.size(), 0u) << name << ": " << (reports.events.empty() ? "" : reports.events[0].text);
    }
    EXPECT_GT(checked, 20);
}

// Every built screen opens and takes one more refresh without an error caught, in each setting of
// the pond it shows differently (the second mode's screens in that mode only: the pond has their
// tables only there); and so does each window a button of a screen opens over it, in each of its
// modes, so that no screen's controller sets a control its window's table does not have. The
// windows opened over a screen are not registered: they are listed here.
TEST(PondScreens, EveryWindowOpensAndRefreshesInEachSetting)
{
    struct Setting {
        std::string name;
        bool secondMode;
        std::function<void(Model&)> set;
    };
    const Setting settings[] = {
        {"first mode", false, [](Model&) {}},
        {"second mode", true, [](Model&) {}},
        {"hydrograph output", false, [](Model& m) { m.JobKind = kJobHydroOut; }},
        {"two-tank pond", false, [](Model& m) {
             m.JobKind = kJobHydroOut;
             m.PondKind(1, 1) = kPondKindTwoTank;
         }},
        {"Mie patterns", false, [](Model& m) {
             m.RunoffMethod = kRunoffRational;
             m.MieRainPattern = kMiePatternUsed;
         }},
        {"Sapporo patterns", false, [](Model& m) { m.RunoffMethod = kRunoffTriangular; }},
        {"Kumamoto peak cut", false, [](Model& m) { m.PeakCutStd = kPeakCutKumamoto; }},
    };
    // a window opened by a button, or by a click on the first explanation of the outlet sheet's list
    struct WindowOver {
        std::string screen, button, setting, window;
    };
    const std::string kHelpList = "List1";
    const WindowOver windowsOver[] = {
        {kRecordedRainfallScreen, "Command6", "Mie patterns", "JisekiSave"},
        {kRecordedRainfallScreen, "Command7", "Mie patterns", "JisekiDelete"},
        {kRecordedRainfallScreen, "Command6", "Sapporo patterns", "JisekiSave"},
        {kRecordedRainfallScreen, "Command7", "Sapporo patterns", "JisekiDelete"},
        {kBasinScreen, "Command6", "Kumamoto peak cut", "frmTipPeakCut"},
        {kOutletSheetScreen, kHelpList, "first mode", "horyusisetuDisp"},
        {kOutletSheetScreen, kHelpList, "second mode", "horyusisetuDisp"},
    };
    const std::set<std::string> secondModeOnly = {kSideWeirScreen, kLateralInflowScreen, kLateralChannelScreen};
    int windowsOpened = 0;
    for (const Setting& setting : settings) {
        for (const ScreenIndexEntry& e : ScreenIndex()) {
            const std::string name(e.name);
            if (!e.built || (secondModeOnly.count(name) != 0 && !setting.secondMode)) continue;
            const std::string where = name + " (" + setting.name + ")";
            fixture::TempFolder folder;
            ScreenHarness h;
            ChainPond(h.m, folder.root(), setting.secondMode);
            setting.set(h.m);
            Screens screens(h.m, h.prompt);
            ScriptedPrompt reports;
            ErrorBoundary::install(&h.m, &reports);
            {
                OneScreen one(h, screens, name);
                ASSERT_NE(one.screen, nullptr) << where;
                if (one.left.empty()) dynamic_cast<Form&>(*one.screen).refreshForm();
                for (const WindowOver& w : windowsOver) {
                    if (w.screen != name || w.setting != setting.name) continue;
                    ChainWalker walker([](QWidget& window, const std::string&) {
                        auto& form = dynamic_cast<Form&>(window);
                        form.refreshForm();
                        form.reject();
                    });
                    walker.start();
                    if (w.button == kHelpList) {
                        auto& list = h.find<QListWidget>(kHelpList);
                        const int first = OutletHelpRange(setting.secondMode, h.m.OrificeRaiseRule != 0).first;
                        ASSERT_LT(first, list.count()) << where;
                        emit list.itemClicked(list.item(first));
                    } else {
                        h.click(w.button);
                    }
                    walker.stop();
                    EXPECT_EQ(walker.seen(), std::vector<std::string>{w.window}) << where << " " << w.button;
                    ++windowsOpened;
                }
            }
            ErrorBoundary::install(nullptr, nullptr);
            EXPECT_EQ(reports.events.size(), 0u) << where << ": " << (reports.events.empty() ? "" : reports.events[0].text);
        }
    }
    EXPECT_EQ(windowsOpened, static_cast<int>(std::size(windowsOver)));
}

// The wordings a user reads to enter a value right: the rule a check applies, the symbol and unit of
// a value, the formula the result comes from, a note's whole sentence; each shown whole on its
// screen, as the screen opens.
TEST(PondScreens, TheScreensSayTheRuleTheSymbolAndTheUnitTheyMean)
{
    struct Wording {
        std::string screen;
        const char* control;
        const char* text;
    };
    const std::string kDurationRule = "（範囲１～２４、４８、７２～９６、１２０の整数）";  // whole hours only
    const Wording wordings[] = {
        {kRainfallScreen, "Label9", kDurationRule.c_str()},
        {kNonUniformFlowScreen, "Label16", "粗度係数 n= "},
        {kNonUniformFlowScreen, "Label29", "粗度係数 n= "},
        {kTocVelocityScreen, "Label2", "１．流入時間　t1(分)="},
        {kTocRzihaScreen, "Label2", "１．流入時間  t1(分)="},
        {kInletToolScreen, "Label30", "Ao  =  Qc ／ ( C1･√(2･g･(HO-H/2)) )"},
        {kInletToolScreen, "Label2_1", "HO = HHL-HL"},
        {kInletToolScreen, "Label2_8", "　H:HOで求めた呑口の縦又は直径(m)"},
        {kConvScreen, "Label3", "（参考）Ｔは､小さくすればするほど正確な強度式が得られる。最小は１分程度にして下さい。"},
    };
    for (const Wording& w : wordings) {
        fixture::TempFolder folder;
        ScreenHarness h;
        ChainPond(h.m, folder.root());
        Screens screens(h.m, h.prompt);
        OneScreen one(h, screens, w.screen);
        ASSERT_NE(one.screen, nullptr) << w.screen;
        EXPECT_EQ(h.text(w.control), w.text) << w.screen << " " << w.control;
        for (const std::string& fault : h.layoutFaults())
            EXPECT_EQ(fault.find(std::string(w.control) + ":"), std::string::npos) << w.screen << " " << fault;
        if (w.screen == kNonUniformFlowScreen) {
            EXPECT_EQ(h.find<FlexGrid>("fa").TextMatrix(0, 4).toStdString(), "粗度係数n");
        }
    }
    // the river basin's rainfall screen applies the same duration rule
    for (const ControlRow& row : RiverRainControls())
        if (std::string_view(row.name) == "Label9") {
            EXPECT_EQ(row.caption, kDurationRule);
        }
}

// A screen not built that has a caption is indexed under the caption of a button of a built screen
// that leads to it (directly or through its chain's start screen), in some pond setting; one
// without a caption has no such button.
TEST(PondScreens, AScreenNotBuiltIsIndexedUnderTheButtonThatLeadsToIt)
{
    const std::function<void(Model&)> settings[] = {
        [](Model&) {},
        [](Model& m) { m.KanbenStd = kKanbenStdShizuoka; },
    };
    std::map<std::string, std::set<std::string>> buttonsTo;  // screen -> captions of the buttons leading there
    for (const auto& setting : settings) {
        fixture::TempFolder folder;
        ScreenHarness h;
        ChainPond(h.m, folder.root());
        setting(h.m);
        Screens screens(h.m, h.prompt);
        for (const std::string& name : screens.registry.names()) {
            const Model opening = h.m;
            OneScreen one(h, screens, name);
            ASSERT_NE(one.screen, nullptr) << name;
            if (one.left.empty()) {
                const FormCore& form = dynamic_cast<Form&>(*one.screen).form();
                for (const std::string& control : form.routeControls()) {
                    const auto* button =
                        one.screen->findChild<const QAbstractButton*>(QString::fromStdString(control));
                    if (!button) continue;
                    for (const std::string& to : form.routeTarget(control).screens)
                        buttonsTo[to].insert(button->text().toStdString());
                }
            }
            one.screen.reset();
            h.m = opening;
        }
    }
    // Every screen of the index may be built: a screen indexed unbuilt with a caption is held to this.
    for (const ScreenIndexEntry& e : ScreenIndex()) {
        if (e.built) continue;
        const std::set<std::string>& captions = buttonsTo[std::string(e.name)];
        const bool viaButton = captions.count(std::string(e.caption)) != 0;
        if (e.caption.empty()) {
            for (const std::string& c : captions)
                EXPECT_TRUE(c == "次画面" || c == "前画面" || c == "次へ") << e.name << " is reached by " << c;
        } else {
            EXPECT_TRUE(viaButton) << e.name << ": no button \"" << e.caption << "\" leads there";
        }
    }
}

}  // namespace
}  // namespace kelvo::gui
