// Set-up shared by the walks that enter a pond by hand through the real screens of the pond chain
// from the main window: the one-pond project they open, the walk from the pond's click with the steps
// every walk takes alike, the layout faults it collects screen by screen, what they type on the screens every walk fills in alike, the reference pond calculated in
// the core, and the saved file read back into another pond. The screens' names are the pond chain's
// (its header comes with the walk tests before this one).
#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "chains/screennames.h"
#include "core/calc/network.h"
#include "core/files/newinput.h"
#include "core/files/projectread.h"
#include "core/files/projectwrite.h"
#include "core/model/model.h"
#include "core/seams/calcview.h"
#include "gui/flexgrid.h"
#include "tests/app/network/mainwindow_fixture.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui::pondwalk {

// ---- the project the walks open ------------------------------------------------------------------

// Writes to `path` a project of one stage and one pond, routed directly at a step of `deltaT` (min)
// in the settings of the core's network tests, its ponds' files in `folder`; the pond holds other
// data than the walks enter (a 2 ha basin, a 0.3 m orifice), which "新規入力" empties. `adjust`
// changes the model just before it is written.
inline void WriteOnePondProject(const std::string& path, const std::string& folder, Prompt& prompt, float deltaT,
                                const std::function<void(Model&)>& adjust = {})
{
    Model w;
    fixture::SetNetworkSettings(w, deltaT, kRoutingDirect);
    fixture::SizeNetwork(w, {1}, folder, 10.0f);
    fixture::FillDesignPond(w, 1, 1, {2.0, 20.0f, 0.5f, {0.3f}});
    if (adjust) adjust(w);
    w.InputCaptionHead = "厳密解法データ入力";
    std::string p = path;
    ASSERT_TRUE(ProjectWrite(w, p, prompt).ok);
}

// Writes the project of WriteOnePondProject as `name` in the window's data folder and opens it
// through "開く(&O)..."; call it under ASSERT_NO_FATAL_FAILURE.
inline void OpenOnePondProject(windowtest::Window& win, const std::string& name, float deltaT,
                               const std::function<void(Model&)>& adjust = {})
{
    const std::string project = win.data + "/" + name;
    ASSERT_NO_FATAL_FAILURE(WriteOnePondProject(project, win.data + "/", win.prompt, deltaT, adjust));
    win.files.answers = {project};
    win.menu("mnuFileOpen");
    ASSERT_EQ(win.m.ProjectFilePath, project);
}

// ---- while walking -------------------------------------------------------------------------------

// The layout faults of the screens a walk shows, each under its screen's name: called as the screen
// opens and as it stands filled in, before the user leaves it.
class LayoutFaults {
public:
    explicit LayoutFaults(ScreenHarness& drive) : drive_(drive) {}
    void operator()(const std::string& screen)
    {
        for (const std::string& f : drive_.layoutFaults()) list_.push_back(screen + ": " + f);
    }
    const std::vector<std::string>& list() const { return list_; }

private:
    ScreenHarness& drive_;
    std::vector<std::string> list_;
};

// Types each value into the field that has the focus and presses Enter, as the focus moves on.
inline void TypeInTurn(ScreenHarness& h, const std::vector<const char*>& values)
{
    for (const char* v : values) {
        h.type(h.focused(), QString::fromUtf8(v));
        h.pressEnter();
    }
}

// The basin screen: one row of zone 2 (direct runoff), 宅地 of 10 ha at 0.8, Qc 1 m3/s, t 10 min.
inline void EnterBasin(ScreenHarness& drive)
{
    auto& grid = drive.find<FlexGrid>("fa");
    const char* row[] = {"2", "宅地", "10", "0.8"};  // zone 2: direct runoff
    for (int col = 1; col <= 4; ++col) TypeCell(drive, grid, 0, col, QString::fromUtf8(row[col - 1]));
    drive.type("Text2", "1");  // Qc
    drive.pressEnter();
    drive.type("Text3", "10");  // t
    drive.pressEnter();
}

// The basin on the infiltration guideline's grid: 宅地 of 10 ha at 0.8, Qc 1 m3/s, t 10 min.
inline void EnterGuidelineBasin(ScreenHarness& drive)
{
    auto& grid = drive.find<FlexGrid>("fa");
    const char* row[] = {"宅地", "10", "0.8"};
    for (int col = 2; col <= 4; ++col) TypeCell(drive, grid, 4, col, QString::fromUtf8(row[col - 2]));
    drive.type("Text2", "1");
    drive.pressEnter();
    drive.type("Text3", "10");
    drive.pressEnter();
}

// The rainfall screen: 中央集中型 of 24 hours, return period 10 years, one formula in minutes whose
// constants 1000, 5, 3 and 5 are typed in turn from Text10.
inline void EnterRainfallFormula(ScreenHarness& drive)
{
    drive.click("Option2");  // 中央集中型
    drive.type("Text2", "24");
    drive.pressEnter();
    drive.type("Text3", "10");  // return period
    drive.pressEnter();
    drive.click("Option8");   // 1式
    drive.click("Option12");  // 分
    drive.find<QWidget>("Text10").setFocus();
    ScreenHarness::settle();
    TypeInTurn(drive, {"1000", "5", "3", "5"});
}

// The outlet sheet: one square orifice of 0.4 m at 10 m and a spillway 5 m wide, 0.5 m deep at 13 m.
inline void EnterOrificeAndSpillway(ScreenHarness& drive)
{
    drive.type("Text3", "1");
    drive.pressEnter();
    auto& grid = drive.find<FlexGrid>("fa");
    const char* orifice[] = {"10", "ｵﾘﾌｨｽ", "1", "0.4", "0.4"};
    for (int col = 1; col <= 5; ++col) TypeCell(drive, grid, 0, col, QString::fromUtf8(orifice[col - 1]));
    const char* spillway[] = {"13", "余水吐", "1", "5", "0.5"};
    for (int col = 1; col <= 5; ++col) TypeCell(drive, grid, 1, col, QString::fromUtf8(spillway[col - 1]));
}

// The level table: 10000 m2 at every metre from the orifice's sill at 10 m to 13 m.
inline void EnterLevelTable(ScreenHarness& drive)
{
    auto& fa = drive.find<FlexGrid>("fa");
    TypeCell(drive, fa, 1, 2, "10000");  // the first level stands at the sill already
    for (int r = 2; r <= 4; ++r) {
        TypeCell(drive, fa, r, 1, QString::number(9 + r));
        TypeCell(drive, fa, r, 2, "10000");
    }
}

// ---- the walk ------------------------------------------------------------------------------------

// A walk that enters a pond by hand from the main window `win`: a click on the pond opens the
// per-pond menu, whose "入力" starts the chain and whose "Cancel" ends the walk once the chain is
// back. The start screen's "新規入力" (its question, asked of a pond that holds data, answered Yes)
// gives the pond `title` and `office` (each unless empty); each
// screen of `fill` is filled in by its step and left by "次画面"; the save step saves the pond as
// `saved` ("保存") and goes back to the menu ("ﾒﾆｭｰ"). Every screen is checked for layout faults as
// it opens and as it stands filled in, before the user leaves it.
class EntryWalk {
public:
    EntryWalk(windowtest::Window& win, std::string saved) : win_(win), saved_(std::move(saved)) {}

    ScreenHarness drive;
    LayoutFaults check{drive};
    std::string title = "調節池1-1";
    std::string office;
    std::map<std::string, std::function<void()>> fill;

    // Clicks the pond's label `pond` of the main window and walks the chain it starts; call it under
    // ASSERT_NO_FATAL_FAILURE.
    void walkFrom(const char* pond = "Label1_4")
    {
        ChainWalker walker([this](QWidget& screen, const std::string& name) { act(name, screen); });
        walker.start();
        QLabel* label = win_.find<QLabel>(pond);
        ASSERT_TRUE(label->isEnabled());
        ClickWithMouse(*label);
        walker.stop();
        seen_ = walker.seen();
    }

    // The screens walked, in order.
    const std::vector<std::string>& seen() const { return seen_; }

private:
    void act(const std::string& name, QWidget& screen)
    {
        drive.open(screen);
        check(name);
        if (name == kPondMenuScreen) {
            drive.click(++menuVisits_ == 1 ? "Command3" : "Command4");  // "入力", then "Cancel"
            return;
        }
        if (name == kZInputScreen) {
            if (PondHoldsInput(win_.m)) win_.prompt.answers.push_back(true);  // the pond's data erased
            drive.click("Command7");  // 新規入力
            if (!title.empty()) {
                drive.type("Text4", QString::fromStdString(title));
                drive.leave();
            }
            if (!office.empty()) {
                drive.type("Text5", QString::fromStdString(office));
                drive.leave();
            }
        } else if (name == kSaveStepScreen) {
            win_.files.answers = {saved_};
            drive.click("Command6");  // 保存
        } else if (const auto step = fill.find(name); step != fill.end()) {
            step->second();
        } else {
            ADD_FAILURE() << "the walk did not expect " << name;
            drive.click("Command4");  // ﾒﾆｭｰ ends the chain
            return;
        }
        check(name);
        drive.click("Command21");  // 次へ, 次画面, or the save step's ﾒﾆｭｰ
    }

    windowtest::Window& win_;
    std::string saved_;
    int menuVisits_ = 0;
    std::vector<std::string> seen_;
};

// The design-type screen's step of a storage pond: "防災調節池".
inline std::function<void()> RegulatingPond(ScreenHarness& drive)
{
    return [&drive] { drive.click("Command3_1"); };
}

// The steps of a storage pond entered on the general screens: "防災調節池", the basin, the rainfall
// formula, an orifice and a spillway, the level table.
inline void FillRegulatingPond(EntryWalk& walk)
{
    ScreenHarness& drive = walk.drive;
    walk.fill[kDesignTypeScreen] = RegulatingPond(drive);
    walk.fill[kBasinScreen] = [&drive] { EnterBasin(drive); };
    walk.fill[kRainfallScreen] = [&drive] { EnterRainfallFormula(drive); };
    walk.fill[kOutletSheetScreen] = [&drive] { EnterOrificeAndSpillway(drive); };
    walk.fill[kLevelTableScreen] = [&drive] { EnterLevelTable(drive); };
}

// ---- after the walk ------------------------------------------------------------------------------

// The walked pond (1, 1) of `m` routed as the same pond `ref` built in the core: its steps, its
// peak inflow, and its peak level and outflow of section case `c`.
inline void ExpectRoutedAlike(const Model& m, const Model& ref, int c)
{
    EXPECT_EQ(m.PondStepCount(1, 1), ref.PondStepCount(1, 1));
    EXPECT_DOUBLE_EQ(m.PeakInflow(1, 1), ref.PeakInflow(1, 1));
    EXPECT_DOUBLE_EQ(m.CaseHMax(1, 1, c), ref.CaseHMax(1, 1, c));
    EXPECT_DOUBLE_EQ(m.CaseQoMax(1, 1, c), ref.CaseQoMax(1, 1, c));
}

// What the screens give where they cannot enter the core fixture's value (none of it changes the
// routing of the walks' ponds): a rainfall of 24 hours is stored with its own duration (the
// completion to longer durations is offered only above 24 hours), one formula has no merge of two,
// the peak position belongs to the Ishiguro shape only, and the river's influence is entered on the
// river screen, which these chains do not show with river conditions off. The save derives the
// pond's step count as every save does.
inline void KeepAsTheScreensSaveIt(Model& m)
{
    m.DurationMode(1, 1) = kDurationModeOwn;
    m.FormulaMerge(1, 1) = 0;
    m.PeakPosition(1, 1) = 0.0f;
    m.RiverLevelInfluence(1, 1) = 0;
    ProjectDerivedCounts(m, 1, 1);
}

// Calculates the network of `m` with the core's network calculation, its data folder (with its
// SystemData) in `folder`.
inline void CalculateInFolder(Model& m, const fixture::TempFolder& folder)
{
    m.DataFolder = folder / "data";
    std::filesystem::create_directories(m.DataFolder + "/SystemData");
    ScriptedPrompt quiet;
    NullCalcView view;
    MainCalc(m, view, kCalcAll, quiet);
}

// Reads the pond file `saved` into pond 2 of stage 1 of a network of FillNetwork (its files in
// `dataFolder`), as a pond's data is read.
inline ReadOutcome ReadIntoAnotherPond(Model& back, const std::string& dataFolder, const std::string& saved)
{
    fixture::FillNetwork(back, dataFolder + "/");
    back.CurStage = 1;
    back.CurPond = 2;
    back.JobKind = kJobPondData;
    std::string path = saved;
    ScriptedPrompt quiet;
    return ProjectRead(back, path, 2, quiet);
}

}  // namespace kelvo::gui::pondwalk
