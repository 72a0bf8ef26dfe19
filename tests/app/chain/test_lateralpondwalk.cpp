// Lateral-overflow ponds of the second product mode entered by hand from the main window through the
// whole chain of real screens, as the user walks it: "入　力" opens the start screen, "新規入力" and
// "次画面" lead over the design type, the basin, the channel inflow (a hydrograph typed into its grid,
// or the inflow from the rainfall with the rainfall screen after it), the side weir, the channel
// conditions (the constant rate of two sections, or an irregular reach of three), the outlet sheet
// (an orifice and the spillway, or no outlets) and the level table to the save step's "保存".
// Each pond is saved byte for byte as its fixture file under tests/data/lateral/ (KELVO_APPROVE=1
// writes the fixture instead: look it over before committing it), reads back with the values
// entered, and is calculated by the main window, as it holds it and when it opens the file, to the
// golden results' numbers. Files the screens cannot make (a tilting gate, coordinate sections,
// sections given as level tables) are opened, walked through and left unchanged.
#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "chains/pondchains.h"
#include "app/chain/sekkeishurui.h"
#include "app/chain/startchain.h"
#include "app/network/activation.h"
#include "app/results/mainprint.h"
#include "app/results/mainwindowport.h"
#include "core/files/atomicfile.h"
#include "core/files/projectread.h"
#include "core/files/projectwrite.h"
#include "core/model/model.h"
#include "core/seams/progresssink.h"
#include "gui/flexgrid.h"
#include "gui/print/pagepreview.h"
#include "gui/print/qtmetrics.h"
#include "lateral/kelvo2ikadojoken.h"
#include "report/pages/reportpages.h"
#include "tests/app/network/mainwindow_fixture.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

namespace fs = std::filesystem;
using windowtest::Window;

// One pond as the walk enters it.
struct WalkedPond {
    const char* fixture;  // file name under tests/data/lateral/
    bool irregular;       // "不規則": three sections, the first below the weir; else "一定率"
    bool series;          // the channel inflow typed as a hydrograph; else from the rainfall
    bool outlets;         // an orifice and the spillway; else "なし"
    const char* crest;    // weir crest (m); the channel bed is at 100 m
};

constexpr WalkedPond kWalkedPonds[] = {
    {"constant_series.dat", false, true, true, "101"},
    {"constant_rain.dat", false, false, true, "103.5"},  // the crest stands above every channel level
    {"irregular_series.dat", true, true, false, "101"},
    {"irregular_rain.dat", true, false, true, "101.5"},
};

std::string FixturePath(const char* name) { return std::string(KELVO_TESTS_DIR) + "/data/lateral/" + name; }

bool Approving()
{
    const char* approve = std::getenv("KELVO_APPROVE");
    return approve && std::string(approve) == "1";
}

// Types each text into its cell of grid row `row`, from column `first` on.
void TypeRow(ScreenHarness& h, FlexGrid& grid, int row, int first, const std::vector<const char*>& texts)
{
    for (std::size_t i = 0; i < texts.size(); ++i)
        TypeCell(h, grid, row, first + static_cast<int>(i), QString::fromUtf8(texts[i]));
}

void TypeField(ScreenHarness& h, const char* field, const char* text)
{
    h.type(field, QString::fromUtf8(text));
    h.pressEnter();
}

// What the user does on each screen of the chain for pond `d`; `filled` runs as the screen stands
// filled in (the save step's once it has saved), before the user leaves it.
void EnterScreen(ScreenHarness& drive, Window& win, const WalkedPond& d, const std::string& name,
                 const std::string& saved, const std::function<void()>& filled)
{
    auto goOn = [&](const char* button) {
        filled();
        drive.click(button);
    };
    if (name == kFileDialogScreen) {
        drive.click("Command7");  // 新規入力
        drive.type("Text4", QStringLiteral("横越流調節池"));
        drive.leave();
        goOn("Command21");
    } else if (name == kDesignTypeScreen) {
        drive.click("Command3_11");  // 横越流施設（貯留施設）
        goOn("Command21");
    } else if (name == kBasinScreen) {
        TypeRow(drive, drive.find<FlexGrid>("fa"), 0, 1, {"2", "宅地", "50", "0.8"});
        TypeField(drive, "Text2", "1");   // Qc
        TypeField(drive, "Text3", "10");  // t
        goOn("Command21");
    } else if (name == kLateralInflowScreen) {
        if (d.series) {
            drive.click("Option2");  // 流量データ入力
            auto& grid = drive.find<FlexGrid>("fa");
            const char* flows[] = {"0", "4", "8", "6", "4", "2", "1"};
            for (int r = 0; r < 7; ++r) TypeCell(drive, grid, r, 2, flows[r]);
        } else {
            drive.click("Option1");  // 降雨強度式から計算
        }
        goOn("Command21");
    } else if (name == kRainfallScreen) {
        drive.click("Option1");  // 前方集中型
        TypeField(drive, "Text2", "3");   // hours
        TypeField(drive, "Text3", "10");  // return period
        drive.click("Option8");   // 1式
        drive.click("Option12");  // 分
        drive.find<QWidget>("Text10").setFocus();
        ScreenHarness::settle();
        for (const char* v : {"5000", "40", "0.8", "1"}) {
            drive.type(drive.focused(), QString::fromUtf8(v));
            drive.pressEnter();
        }
        goOn("Command21");
    } else if (name == kSideWeirScreen) {
        TypeField(drive, "Text1", "20");  // L
        TypeField(drive, "Text2", d.crest);
        goOn("Command21");
    } else if (name == kLateralChannelScreen) {
        auto& fa = drive.find<FlexGrid>("fa");
        if (d.irregular) {
            drive.click("Option2");  // 不規則
            TypeField(drive, "Text5", "3");
            // No1 10 m below the weir, a reach narrowing from 4 m to 3 m
            TypeRow(drive, fa, 1, 1, {"下流断面", "0", "500", "0.03", "1", "4", "3", "3", "0.5", "0.5"});
            TypeRow(drive, fa, 2, 1, {"越流堰下流端", "10", "500", "0.03", "1", "3.5", "3", "3", "0.5", "0.5"});
            TypeRow(drive, fa, 3, 1, {"越流堰上流端", "30", "500", "0.03", "1", "3", "3", "3", "0.5", "0.5"});
        } else {
            TypeRow(drive, fa, 1, 2, {"0", "500", "0.03", "1", "3", "3", "3", "0.5", "0.5"});
            TypeRow(drive, fa, 2, 2, {"20", "500", "0.03", "1", "3", "3", "3", "0.5", "0.5"});
        }
        TypeField(drive, "Text17", "100");   // bed level
        TypeField(drive, "Text2", "102.5");  // HWL
        goOn("Command21");
    } else if (name == kOutletSheetScreen) {
        if (d.outlets) {
            drive.click("Option1");  // あり
            drive.click("Option8");  // 河川水位の影響 無
            TypeField(drive, "Text3", "1");
            auto& grid = drive.find<FlexGrid>("fa");
            TypeRow(drive, grid, 0, 1, {"99", "ｵﾘﾌｨｽ", "1", "0.4", "0.4"});
            TypeRow(drive, grid, 1, 1, {"102.5", "余水吐", "1", "5", "0.5"});
        } else {
            drive.click("Option2");  // なし
        }
        goOn("Command21");
    } else if (name == kLevelTableScreen) {
        auto& fa = drive.find<FlexGrid>("fa");
        for (int r = 1; r <= 5; ++r) TypeRow(drive, fa, r, 1, {std::to_string(98 + r).c_str(), "2000"});
        goOn("Command21");
    } else if (name == kSaveStepScreen) {
        win.files.answers = {saved};
        drive.click("Command6");  // 保存
        goOn("Command21");        // ﾒﾆｭｰ
    } else {
        ADD_FAILURE() << "the walk did not expect " << name;
    }
}

// The screens each pond passes, in order.
std::vector<std::string> ExpectedScreens(const WalkedPond& d)
{
    std::vector<std::string> screens = {kFileDialogScreen, kDesignTypeScreen, kBasinScreen, kLateralInflowScreen};
    if (!d.series) screens.push_back(kRainfallScreen);
    for (const std::string& s : {kSideWeirScreen, kLateralChannelScreen, kOutletSheetScreen, kLevelTableScreen,
                                 kSaveStepScreen})
        screens.push_back(s);
    return screens;
}

class LateralPondWalk : public ::testing::TestWithParam<WalkedPond> {};

TEST_P(LateralPondWalk, EnteredThroughTheChainSavedAsItsFixtureAndCalculated)
{
    const WalkedPond& d = GetParam();
    Window win;
    win.m.ProductMode = kProductLateral;
    win.menu("mnuFileNew");
    win.w->activate();
    const std::string saved = win.data + "/" + d.fixture;
    const Model empty = win.m;  // the new project's model, before anything is entered
    Model entered;              // as the save step left it, before the main window calculates it

    ScreenHarness drive;
    std::vector<std::string> faults;
    std::vector<std::string> messages;
    ChainWalker walker([&](QWidget& screen, const std::string& name) {
        drive.open(screen);
        for (const std::string& f : drive.layoutFaults()) faults.push_back(name + ": " + f);
        EnterScreen(drive, win, d, name, saved, [&] {
            for (const std::string& f : drive.layoutFaults()) faults.push_back(name + " filled in: " + f);
            if (name == kSaveStepScreen) entered = win.m;
        });
        for (const std::string& t : win.prompt.texts(ScriptedPrompt::Kind::Message)) messages.push_back(name + ": " + t);
        win.prompt.events.clear();
    });
    walker.start();
    QLabel* input = win.find<QLabel>("Label1_4");
    ASSERT_TRUE(input->isEnabled());
    ClickWithMouse(*input);
    walker.stop();

    EXPECT_EQ(walker.seen(), ExpectedScreens(d));
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_EQ(messages, std::vector<std::string>{});
    ASSERT_TRUE(fs::exists(saved));

    // the file is the pond's fixture, byte for byte
    const std::string bytes = ReadWholeFile(saved).value_or("");
    const std::string fixture = FixturePath(d.fixture);
    if (Approving()) {
        fs::create_directories(fs::path(fixture).parent_path());
        fs::copy_file(saved, fixture, fs::copy_options::overwrite_existing);
    } else {
        EXPECT_EQ(bytes, ReadWholeFile(fixture).value_or("<no fixture>")) << fixture;
    }

    // read back into a fresh model it holds what the walk entered
    const Model& e = entered;
    Model back = empty;
    std::string path = saved;
    ScriptedPrompt quiet;
    ASSERT_EQ(ProjectRead(back, path, kPondReadForDisplay, quiet), ReadOutcome::Read) << (quiet.events.empty() ? "" : quiet.events.back().text);
    // every table the walk filled reads back, but those the reader derives, the outlet cases beyond
    // the pond's one (not stored) and, without outlets, the river's influence (read as 有 when unset)
    std::set<std::string> differing = fixture::DifferingTables(e, back);
    for (const std::string& t : fixture::TablesDerivedByRead()) differing.erase(t);
    for (const char* t : {"OutletShape", "OutletC1", "OutletC2"}) differing.erase(t);
    if (!d.outlets) differing.erase("LatRiverInfluence");
    EXPECT_EQ(differing, std::set<std::string>{});
    for (int k : {1, kOutletSlots}) {  // the facility and the spillway
        EXPECT_EQ(back.OutletShape(1, 1, k, 1), e.OutletShape(1, 1, k, 1)) << k;
        EXPECT_EQ(back.OutletC1(1, 1, k, 1), e.OutletC1(1, 1, k, 1)) << k;
        EXPECT_EQ(back.OutletC2(1, 1, k, 1), e.OutletC2(1, 1, k, 1)) << k;
    }
    EXPECT_EQ(back.PondType(1, 1), kPondTypeLateralStorage);
    EXPECT_EQ(back.InflowMethod(1, 1), e.InflowMethod(1, 1));
    EXPECT_EQ(back.InflowCount(1, 1), d.series ? 7 : 0);
    for (int j = 1; j <= back.InflowCount(1, 1); ++j) EXPECT_EQ(back.InflowFlows(1, 1, j), e.InflowFlows(1, 1, j)) << j;
    EXPECT_EQ(back.WeirWidth(1, 1), 20.0f);
    EXPECT_EQ(back.WeirCrest(1, 1), e.WeirCrest(1, 1));
    EXPECT_EQ(back.WidthChangeRule(1, 1, 1), d.irregular ? 2.0f : 1.0f);
    EXPECT_EQ(back.TrackPitch(1, 1), e.TrackPitch(1, 1));
    EXPECT_EQ(back.RiverBedLevel(1, 1), 100.0f);
    EXPECT_EQ(back.StartSectionHWL(1, 1), 102.5);
    const int n = d.irregular ? 3 : 2;
    ASSERT_EQ(back.ChannelSectionCount(1, 1, 1), static_cast<float>(n));
    for (int k = 1; k <= n; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(back.ChannelSectionName(1, 1, 1, k), e.ChannelSectionName(1, 1, 1, k));
        EXPECT_EQ(back.ChannelSectionDistance(1, 1, 1, k), e.ChannelSectionDistance(1, 1, 1, k));
        EXPECT_EQ(back.ChannelSectionB(1, 1, 1, k), e.ChannelSectionB(1, 1, 1, k));
        EXPECT_EQ(back.ChannelSectionDL(1, 1, 1, k), 0.5f);
        EXPECT_EQ(back.ChannelSectionRoughness(1, 1, 1, k), e.ChannelSectionRoughness(1, 1, 1, k));
        EXPECT_EQ(back.SectionWeirSlope(1, 1, 1, k), 500.0f);
    }
    EXPECT_EQ(back.LatOutletPresent(1, 1), d.outlets ? 1 : 2);
    EXPECT_EQ(back.HvEntRowCount(1, 1), 5);

    // the main window calculates the pond it holds, as it stands after the chain
    win.w->mainCalc(kCalcAll);
    EXPECT_EQ(win.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{});
    const double heldPeak = win.m.CaseHMax(1, 1, 1), heldOverflow = win.m.OverflowSumMax(1, 1);

    // the main window opens the file and calculates the pond
    win.prompt.events.clear();
    win.files.answers = {saved};
    win.menu("mnuFileOpen");
    EXPECT_EQ(win.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{});
    const Model& m = win.m;
    EXPECT_EQ(m.ReadStatus, kReadStatusOk);
    // the same calculation as the golden results' of the fixture (tests/calc/test_goldenresults.cpp)
    fixture::TempFolder folder;
    Model core;
    EXPECT_EQ(fixture::OpenAndCalculateLateralPond(core, saved, folder / "data", m.RoutingOption),
              std::vector<std::string>{});
    EXPECT_EQ(m.ResLevel.raw(), core.ResLevel.raw());
    EXPECT_EQ(m.ResStorage.raw(), core.ResStorage.raw());
    EXPECT_EQ(m.OverflowSeries.raw(), core.OverflowSeries.raw());
    EXPECT_EQ(m.ChanDownFlowSeries.raw(), core.ChanDownFlowSeries.raw());
    EXPECT_EQ(m.ChanLevelSeries.raw(), core.ChanLevelSeries.raw());
    EXPECT_EQ(m.CaseHMax(1, 1, 1), core.CaseHMax(1, 1, 1));
    EXPECT_EQ(m.OverflowSumMax(1, 1), core.OverflowSumMax(1, 1));
    EXPECT_EQ(m.CaseHMax(1, 1, 1), heldPeak);
    EXPECT_EQ(m.OverflowSumMax(1, 1), heldOverflow);

    // the run lasts the typed hydrograph (7 values 10 min apart) or the 3-hour rainfall and its
    // arrival time, and the two steps every lateral run adds
    EXPECT_EQ(m.PondStepCount(1, 1), d.series ? 7 + 2 : (180 + 10) / 10 + 1 + 2);
    const bool reached = std::string(d.crest) != "103.5";
    EXPECT_EQ(m.OverflowStatus(1, 1), Text8(reached ? "　　　　" : "越流なし"));
    // a pond the overflow never reaches stays empty at its bottom (99 m); else it fills, below the
    // weir crest and its HWL
    if (reached) {
        EXPECT_GT(m.CaseHMax(1, 1, 1), 99.05);
        EXPECT_LT(m.CaseHMax(1, 1, 1), std::stod(d.crest));
    } else {
        EXPECT_EQ(m.CaseHMax(1, 1, 1), 99.0);
    }
    EXPECT_EQ(m.OverflowSumMax(1, 1) > 0, reached);
}

INSTANTIATE_TEST_SUITE_P(Ponds, LateralPondWalk, ::testing::ValuesIn(kWalkedPonds), [](const auto& info) {
    std::string name = info.param.fixture;
    return name.substr(0, name.find('.'));
});

// ---- going back in the chain -------------------------------------------------------------------

// A new pond without a file: the title and office name typed on the start screen are still there
// after "次画面" and "前画面", and the basin row after "当初" and "次画面" twice; nothing is asked.
TEST(LateralPondWalkBack, GoingBackKeepsWhatWasEntered)
{
    Window win;
    win.m.ProductMode = kProductLateral;
    win.menu("mnuFileNew");
    win.w->activate();

    ScreenHarness drive;
    std::map<std::string, int> visits;
    std::vector<std::string> shownTitles, shownOffices, typedRow, shownRow;
    std::string heldTitle, heldOffice;
    int16_t heldType = 0;
    ChainWalker walker([&](QWidget& screen, const std::string& name) {
        drive.open(screen);
        const int visit = ++visits[name];
        if (name == kFileDialogScreen) {
            if (visit == 1) {
                drive.click("Command7");  // 新規入力
                drive.type("Text4", QStringLiteral("横越流調節池"));
                drive.leave();
                drive.type("Text5", QStringLiteral("河川課"));
                drive.leave();
            } else {
                shownTitles.push_back(drive.text("Text4"));
                shownOffices.push_back(drive.text("Text5"));
            }
            drive.click("Command21");  // 次画面
        } else if (name == kDesignTypeScreen) {
            if (visit == 1) {
                drive.click("Command20");  // 前画面
                return;
            }
            if (visit == 2) drive.click("Command3_11");  // 横越流施設（貯留施設）
            drive.click("Command21");
        } else if (name == kBasinScreen) {
            auto& fa = drive.find<FlexGrid>("fa");
            if (visit == 1) {
                TypeRow(drive, fa, 0, 1, {"2", "宅地", "50", "0.8"});
                TypeField(drive, "Text2", "1");
                TypeField(drive, "Text3", "10");
                for (int c = 1; c <= 4; ++c) typedRow.push_back(fa.TextMatrix(0, c).toStdString());
                drive.click("Command21");
            } else {
                for (int c = 1; c <= 4; ++c) shownRow.push_back(fa.TextMatrix(0, c).toStdString());
                heldTitle = win.m.PondName(1, 1);
                heldOffice = win.m.PondOfficeName(1, 1);
                heldType = win.m.PondType(1, 1);
                drive.click("Command4");  // ﾒﾆｭｰ
            }
        } else if (name == kLateralInflowScreen) {
            drive.click("Command3");  // 当初
        } else {
            ADD_FAILURE() << "the walk did not expect " << name;
            drive.click("Command4");
        }
    });
    walker.start();
    ClickWithMouse(*win.find<QLabel>("Label1_4"));
    walker.stop();

    EXPECT_EQ(walker.seen(), (std::vector<std::string>{kFileDialogScreen, kDesignTypeScreen, kFileDialogScreen,
                                                       kDesignTypeScreen, kBasinScreen, kLateralInflowScreen,
                                                       kFileDialogScreen, kDesignTypeScreen, kBasinScreen}));
    EXPECT_EQ(shownTitles, (std::vector<std::string>{"横越流調節池", "横越流調節池"}));
    EXPECT_EQ(shownOffices, (std::vector<std::string>{"河川課", "河川課"}));
    ASSERT_EQ(typedRow.size(), 4u);
    EXPECT_EQ(typedRow[1], "宅地");
    EXPECT_EQ(shownRow, typedRow);
    EXPECT_EQ(heldTitle, "横越流調節池");
    EXPECT_EQ(heldOffice, "河川課");
    EXPECT_EQ(heldType, kPondTypeLateralStorage);
    EXPECT_EQ(win.prompt.texts(ScriptedPrompt::Kind::Question), std::vector<std::string>{});
}

// ---- the main window after the chain ------------------------------------------------------------

// The text of every page of `doc`, page by page.
std::vector<std::string> PageTexts(const report::PageDocument& doc)
{
    std::vector<std::string> pages;
    for (const auto& page : doc.pages) {
        std::string texts;
        for (const report::DrawOp& op : page)
            if (const auto* t = std::get_if<report::TextOp>(&op)) texts += t->text + "\n";
        pages.push_back(texts);
    }
    return pages;
}

std::vector<std::string> ShownTexts(const Window& win) { return PageTexts(win.find<PagePreview>("Printer2")->document()); }

// The kind on show as it is drawn from what the model now holds.
std::vector<std::string> DrawnNow(Window& win)
{
    const QtTextMetrics metrics;
    NullProgress progress;
    const std::optional<MainViewDocument> drawn =
        RenderMainView(win.m, kViewChosenKind, report::ReportPages(), metrics, progress);
    return drawn ? PageTexts(drawn->doc) : std::vector<std::string>{};
}

// The pond entered through the chain is calculated when the chain ends, and "結果数値" on show is drawn
// from its results; Ctrl+S after a change calculates again and the kind on show follows.
TEST(LateralPondWalkEnd, TheChainsEndCalculatesAndEachCalculationRedrawsTheKindOnShow)
{
    const WalkedPond& d = kWalkedPonds[0];
    Window win;
    win.m.ProductMode = kProductLateral;
    win.menu("mnuFileNew");
    win.w->activate();
    win.m.PreviewKind = kPreviewResultValues;  // 結果数値
    const std::string saved = win.data + "/" + d.fixture;

    ScreenHarness drive;
    ChainWalker walker([&](QWidget& screen, const std::string& name) {
        drive.open(screen);
        EnterScreen(drive, win, d, name, saved, [] {});
    });
    walker.start();
    ClickWithMouse(*win.find<QLabel>("Label1_4"));
    walker.stop();
    ASSERT_EQ(walker.seen(), ExpectedScreens(d));

    EXPECT_GT(win.m.PeakInflow(1, 1), 0.0);
    EXPECT_GT(win.m.CaseHMax(1, 1, 1), 99.05);
    EXPECT_GT(win.m.OverflowSumMax(1, 1), 0.0);
    EXPECT_EQ(win.m.PreviewKind, kPreviewResultValues);
    const std::vector<std::string> afterChain = ShownTexts(win);
    ASSERT_FALSE(afterChain.empty());
    EXPECT_EQ(afterChain, DrawnNow(win));

    // a higher crest: less overflow, a lower pond
    const double peak = win.m.CaseHMax(1, 1, 1);
    win.m.WeirCrest(1, 1) = 101.5f;
    win.prompt.events.clear();
    win.files.answers = {saved};
    win.menu("mnuFileSave");
    EXPECT_EQ(win.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{});
    EXPECT_LT(win.m.CaseHMax(1, 1, 1), peak);
    const std::vector<std::string> afterSave = ShownTexts(win);
    EXPECT_EQ(afterSave, DrawnNow(win));
    EXPECT_NE(afterSave, afterChain);
}

// ---- files the screens cannot make, opened and left unchanged ------------------------------------

// What the first walked pond becomes in a file the screens cannot make.
struct KeptPond {
    const char* name;
    const char* base;  // the walked pond's fixture it is made of
    void (*make)(Model&);
    bool tables;  // sections given as level tables: the channel screen asks before replacing them
};

void WithGate(Model& m)
{
    // a tilting gate at the weir's downstream end that falls when the channel reaches 101.2 m
    m.GatePresent(1, 1) = 1;
    m.GateTripLevel(1, 1, 1) = 101.2f;
    m.GateTableRowCount(1, 1, 1) = 2;
    m.GateTableLevel(1, 1, 1, 1) = 100.0f;
    m.GateTableFlow(1, 1, 1, 1) = 0.0;
    m.GateTableLevel(1, 1, 1, 2) = 101.5f;
    m.GateTableFlow(1, 1, 1, 2) = 6.5;
}

void WithLevelTables(Model& m)
{
    // the start section's levels and discharges entered (a table-given reach keeps no HWL to work
    // them out from)
    const float levels[] = {100.0f, 100.5f, 101.0f, 101.5f, 102.0f, 103.0f};
    const double flows[] = {0.0, 1.0, 3.0, 6.0, 10.0, 20.0};
    m.StartTableMode(1, 1) = kStartTableEntered;
    m.StartTableRowCount(1, 1, 1) = 6;
    for (int r = 1; r <= 6; ++r) {
        m.StartTableLevel(1, 1, 1, r) = levels[r - 1];
        m.StartTableFlow(1, 1, 1, r) = flows[r - 1];
    }
    // each section's trapezoid given by its top width at 14 levels, 0.25 m apart
    constexpr int kRows = 14, kSections = 3;
    m.SectionDataKind(1, 1, 1) = 2.0f;
    m.SectionTableLevel.redim({1, 1, 1, kSections, kRows});
    m.SectionTableWidth.redim({1, 1, 1, kSections, kRows});
    m.SectionTablePerimeter.redim({1, 1, 1, kSections, kRows});
    for (int k = 1; k <= kSections; ++k)
        for (int j = 1; j <= kRows; ++j) {
            const float h = 0.25f * static_cast<float>(j - 1);
            m.SectionTableLevel(1, 1, 1, k, j) = 100.0f + h;
            m.SectionTableWidth(1, 1, 1, k, j) = m.ChannelSectionB(1, 1, 1, k) + h;
        }
}

const KeptPond kKeptPonds[] = {
    {"gate", "constant_series.dat", WithGate, false},
    {"coordinates", "constant_series.dat", fixture::MakeCoordinateReach, false},
    // the irregular reach: its sections are used as entered, the second at the weir's downstream end
    {"levelTables", "irregular_series.dat", WithLevelTables, true},
};

class KeptPondWalk : public ::testing::TestWithParam<KeptPond> {};

// The file opened in the main window and its pond's chain walked with "次画面" on every screen: the
// gate and the coordinate sections stay, and the save step writes the same bytes. Sections given as
// level tables make the channel screen ask; "いいえ" goes back to the side weir, whose "ﾒﾆｭｰ" ends
// the chain, and "上書き保存" writes the same bytes.
TEST_P(KeptPondWalk, OpenedLeftAndSavedUnchanged)
{
    const KeptPond& kept = GetParam();
    Window win;
    win.m.ProductMode = kProductLateral;
    win.menu("mnuFileNew");
    win.w->activate();
    const std::string path = win.data + "/" + kept.name + ".dat";
    {
        fixture::TempFolder folder;
        Model m;
        ASSERT_EQ(fixture::OpenAndCalculateLateralPond(m, FixturePath(kept.base), folder / "data",
                                                       kRoutingDirect),
                  std::vector<std::string>{});
        // the start section's table the run worked out (計算) is no entered data: the channel screen's
        // "次画面" clears it, so a pond saved from the screens holds none
        m.StartTableRowCount(1, 1, 1) = 0;
        kept.make(m);
        std::string p = path;
        ScriptedPrompt quiet;
        ASSERT_TRUE(ProjectWrite(m, p, quiet).ok);
    }
    const std::string before = ReadWholeFile(path).value_or("");
    win.files.answers = {path};
    win.menu("mnuFileOpen");
    ASSERT_EQ(win.m.ProjectFilePath, path);
    EXPECT_EQ(win.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{});
    win.w->activate();
    const Model opened = win.m;  // as the window read and calculated it

    ScreenHarness drive;
    std::vector<std::string> faults;
    int weirVisits = 0;
    ChainWalker walker([&](QWidget& screen, const std::string& name) {
        drive.open(screen);
        for (const std::string& f : drive.layoutFaults()) faults.push_back(name + ": " + f);
        if (name == kSideWeirScreen && ++weirVisits == 2) {
            drive.click("Command4");  // ﾒﾆｭｰ
        } else if (name == kSaveStepScreen) {
            win.files.answers = {path};
            drive.click("Command6");
            drive.click("Command21");
        } else {
            if (name == kLateralChannelScreen && kept.tables) win.prompt.answers = {false};
            drive.click("Command21");  // 次画面
        }
    });
    walker.start();
    ClickWithMouse(*win.find<QLabel>("Label1_4"));
    walker.stop();

    std::vector<std::string> seen = {kFileDialogScreen, kDesignTypeScreen, kBasinScreen, kLateralInflowScreen,
                                     kSideWeirScreen};
    if (kept.tables) {
        seen.push_back(kSideWeirScreen);
        EXPECT_EQ(win.prompt.texts(ScriptedPrompt::Kind::Question), std::vector<std::string>{kAskReplaceTables});
    } else {
        for (const std::string& s : {kLateralChannelScreen, kOutletSheetScreen, kLevelTableScreen, kSaveStepScreen})
            seen.push_back(s);
        EXPECT_EQ(win.prompt.texts(ScriptedPrompt::Kind::Question), std::vector<std::string>{});
    }
    EXPECT_EQ(walker.seen(), seen);
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_EQ(win.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{});
    EXPECT_EQ(ReadWholeFile(path).value_or(""), before);
    if (kept.tables) {
        // nothing was saved: the pond as the screens left it writes the same bytes
        std::string again = win.data + "/again.dat";
        ScriptedPrompt quiet;
        ASSERT_TRUE(ProjectWrite(win.m, again, quiet).ok);
        EXPECT_EQ(ReadWholeFile(again).value_or(""), before);
        EXPECT_EQ(win.m.SectionDataKind(1, 1, 1), 2.0f);
        EXPECT_TRUE(win.m.SectionTableWidth.sameAs(opened.SectionTableWidth));
    }
}

INSTANTIATE_TEST_SUITE_P(Files, KeptPondWalk, ::testing::ValuesIn(kKeptPonds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvo::gui
