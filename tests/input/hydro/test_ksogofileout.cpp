// The hydrograph output's controller: its case texts and default case, the item rows and their
// default flags, the end time and its limit, the file written beside the data file (case kept, only
// the extension replaced, a failed write never reported as written), and leaving with the diagram
// values.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "input/hydro/ksogofileout.h"
#include "core/model/model.h"
#include "tests/files/model_fixture.h"
#include "tests/input/hydro/routedpond_fixture.h"

namespace kelvo::gui {
namespace {

namespace fs = std::filesystem;

using hydrotest::RoutedPond;

// Runs HydroOutput on a routed pond and checks what it leaves in the model, in the screen state by
// control name, in the scripted prompt and on disk. RoutedPond fills the model, a test then
// overrides single values, and open() comes after that, because the default case, item flags and
// end time are settled there. Later choices go through the controller's own methods. FileText
// reads in binary so that CR LF line ends are compared as written; a file that cannot be opened
// gives an empty text.
std::string FileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The controller is built from m and prompt, so both are declared before it and outlive it.
struct Output {
    Model m;
    ScriptedPrompt prompt;
    HydroOutput out{m, prompt};
    // Loads before activating; values set in the model beforehand take part in the defaults.
    void open()
    {
        out.load();
        out.activate();
    }
};

TEST(HydroOutput, CaseTextsTellOptimalUnsuitableAndLockedCasesAndALockedChoiceFallsBack)
{
    Output f;
    RoutedPond(f.m, {1, 7}, 3);
    // The optimal case's number: case 2 is marked 最適解 and the selectable case 1 不適解.
    f.m.NoOutletPond(1, 1) = 2;
    f.m.CaseSelect(1, 1, 3) = 2;  // set aside by an automatic calculation
    f.m.CaseVoidVolume(1, 1, 1) = 1500;  // net storage below 0: 0.00
    f.m.CaseVMax(1, 1, 2) = 7000;         // above the table's top volume 5000
    f.open();
    // Case 1 holds 1000, and 1000 - 1500 = -500 is shown as 0.00. Case 2's 7000 is held to 5000.
    // The locked case 3 shows no figures.
    EXPECT_EQ(f.out.listTexts(), (std::vector<std::string>{
                                     "Case1  Qomax=0.250 Hmax=11.000 Vmax=0.00 不適解",
                                     "Case2  Qomax=0.500 Hmax=12.000 Vmax=5,000.00 最適解",
                                     "Case3  選択不可",
                                 }));
    EXPECT_EQ(f.m.CaseSelect(1, 1, 1), 1);  // unset cases became selectable
    EXPECT_EQ(f.m.HydroFileCase(1, 1), 2);  // the optimal case by default
    // The list index counts from 0, the stored case from 1.
    EXPECT_EQ(f.out.caseIndex(), 1);

    f.out.chooseCase(2);
    EXPECT_EQ(f.prompt.texts(ScriptedPrompt::Kind::Message),
              std::vector<std::string>{"自動計算を行った後はその時選択\r\nしたﾃﾞｰﾀ以外は選択できません"});
    EXPECT_EQ(f.prompt.events.front().kind, ScriptedPrompt::Kind::Beep);
    // The locked choice falls back to case 1, not to case 2 that was chosen before.
    EXPECT_EQ(f.m.HydroFileCase(1, 1), 1);
    EXPECT_EQ(f.out.caseIndex(), 0);
    EXPECT_FLOAT_EQ(f.m.HydroFileEndTime(1, 1), 60.0f);
}

TEST(HydroOutput, TheDefaultCaseComesFromTheCaseChoiceWithoutAnOptimalCase)
{
    // A stored 0 means no choice yet. A stored 4 with three cases is out of range and gets the
    // default again, here case 3.
    struct Case {
        int cases;
        int stored;
        int expected;
    };
    // Without optimal case: the largest Qomax first (case 3 of three), or case 1 of one; a stored
    // case within the cases stays.
    for (const Case c : {Case{3, 0, 3}, Case{1, 0, 1}, Case{3, 2, 2}, Case{3, 4, 3}}) {
        Output f;
        RoutedPond(f.m, {1, 7}, c.cases);
        f.m.CaseSelectOrder2 = kCriterionQoMax;
        f.m.HydroFileCase(1, 1) = static_cast<int16_t>(c.stored);
        f.open();
        EXPECT_EQ(f.m.HydroFileCase(1, 1), c.expected) << c.cases << " " << c.stored;
    }
}

TEST(HydroOutput, ItemRowsAndTheirDefaultFlagsFollowTheFacilitiesAndThePeakCut)
{
    struct Case {
        std::vector<int> kinds;
        bool peakCut;
        float qc;
        std::vector<std::string> labels;
        std::vector<int> flags;
    };
    // Flag 1 is "有" and 2 is "無": infiltration kinds start off, while orifices, pumps and the
    // spillway start on. The peak cut row needs both the method and a small enough Qc; at 100, far
    // above the routed outflow, it is missing.
    const std::vector<Case> cases = {
        {{1, 3, 4, 7}, false, 0.5f, {"ｵﾘﾌｨｽ", "浸 透", "ﾎﾟﾝﾌﾟ", "洪水吐"}, {1, 2, 1, 1}},
        {{1, 3, 4, 7}, true, 0.5f, {"ｵﾘﾌｨｽ", "浸 透", "ﾎﾟﾝﾌﾟ", "洪水吐", "ピークカット"}, {1, 2, 1, 1, 1}},
        {{1, 3, 4, 7}, true, 100.0f, {"ｵﾘﾌｨｽ", "浸 透", "ﾎﾟﾝﾌﾟ", "洪水吐"}, {1, 2, 1, 1}},
        {{5, 6, 9, 10, 11, 12, 2, 0, 1, 1, 7}, true, 0.5f,
         {"ﾄﾚﾝﾁ ", "池 底", "浸透池", "円筒ます", "矩形ます", "大型浸透", "ｵﾘﾌｨｽ", "ｵﾘﾌｨｽ", "ｵﾘﾌｨｽ", "ｵﾘﾌｨｽ", "洪水吐",
          "ピークカット"},
         {2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        Output f;
        RoutedPond(f.m, c.kinds, 1);
        f.m.AllowableQc(1, 1) = c.qc;
        f.m.PeakCutMethod(1, 1) = c.peakCut ? kPeakCutKumamoto : kPeakCutGeneral;
        f.m.PeakCutStd = kPeakCutKumamoto;
        f.open();
        const int rows = static_cast<int>(c.labels.size());
        ASSERT_EQ(f.out.itemRows(), rows) << c.kinds.size();
        const ScreenState& s = f.out.state();
        // Runs over all the rows the screen has, so that unused ones are proved hidden. Model rows
        // count from 1, control suffixes from 0.
        for (int k = 1; k <= kHydroOutItemRows; ++k) {
            const std::string i = std::to_string(k - 1);
            EXPECT_EQ(s.shown("Label11_" + i), k <= rows) << k;
            EXPECT_EQ(s.shown("Frame3_" + i), k <= rows) << k;
            if (k > rows) continue;
            EXPECT_EQ(s.text("Label11_" + i), c.labels[k - 1]) << k;
            EXPECT_EQ(f.m.HydroFileFacilityOut(1, 1, k), c.flags[k - 1]) << k;
            EXPECT_EQ(s.checked("Option1_" + i), c.flags[k - 1] == 1) << k;
            EXPECT_EQ(s.checked("Option2_" + i), c.flags[k - 1] == 2) << k;
        }
    }
}

TEST(HydroOutput, AnInfiltrationPondWithoutFacilitiesOrSectionsListsCaseOneWithoutVerdict)
{
    Output f;
    RoutedPond(f.m, {7}, 0);
    f.m.PondType(1, 1) = kPondTypeNoFacility;
    f.open();
    // With a section count of 0 one case is still listed, and its text ends without 最適解 or 不適解.
    EXPECT_EQ(f.out.listTexts(), std::vector<std::string>{"Case1  Qomax=0.250 Hmax=11.000 Vmax=1,000.00"});
    EXPECT_EQ(f.out.itemRows(), 1);
    EXPECT_EQ(f.out.state().text("Label11_0"), "洪水吐");
    EXPECT_FLOAT_EQ(f.out.endTimeLimit(), 120.0f);  // the rain's duration
    EXPECT_EQ(f.out.state().text("Label28"), "120");
}

TEST(HydroOutput, EndTimeUpToItsLimitAndFollowingTheChosenCase)
{
    Output f;
    RoutedPond(f.m, {1, 7}, 2);
    // Fixes case 1, whose limit of 60 the checks below rely on; case 2 has 70.
    f.m.HydroFileCase(1, 1) = 1;
    f.open();
    EXPECT_FLOAT_EQ(f.out.endTimeLimit(), 60.0f);
    EXPECT_EQ(f.out.state().text("Text5"), "   60");
    EXPECT_EQ(f.out.state().text("Label26"), "60");
    EXPECT_EQ(f.out.state().text("Label28"), "120");

    f.out.endTimeFocused();
    EXPECT_TRUE(f.out.endTimeEnter("60"));  // equal to the limit: accepted
    EXPECT_TRUE(f.prompt.events.empty());
    EXPECT_FALSE(f.out.endTimeEnter("61"));
    EXPECT_EQ(f.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{"指定時刻は､参考時間の長い方より短く"});
    EXPECT_FLOAT_EQ(f.m.HydroFileEndTime(1, 1), 61.0f);  // stored all the same

    // The new case's end time also replaces the refused 61 still in the model.
    f.out.chooseCase(1);  // case 2 empties after 70 minutes
    EXPECT_FLOAT_EQ(f.out.endTimeLimit(), 70.0f);
    EXPECT_FLOAT_EQ(f.m.HydroFileEndTime(1, 1), 70.0f);
    EXPECT_EQ(f.out.state().text("Text5"), "   70");
}

TEST(HydroOutput, AllItemsOffSwitchTheOutputOffWhenTheEndTimeIsEntered)
{
    Output f;
    RoutedPond(f.m, {1, 7}, 1);
    f.open();
    f.out.itemNo(1);
    f.out.itemNo(2);
    // Switching off the last item does not yet turn the output off; that happens when the end time
    // gets the focus.
    EXPECT_EQ(f.m.HydroFileOut(1, 1), kYesCode);
    f.out.endTimeFocused();
    EXPECT_EQ(f.m.HydroFileOut(1, 1), kNoCode);
    EXPECT_TRUE(f.out.state().checked("Option24"));
    EXPECT_EQ(f.out.state().text("Text5"), "");

    // "有" of an item turns the output on again, with its list.
    f.out.chooseNoOutput(true);
    EXPECT_TRUE(f.out.listTexts().empty());
    EXPECT_FALSE(f.out.state().shown("Command1"));
    f.out.itemYes(2);
    EXPECT_EQ(f.m.HydroFileOut(1, 1), kYesCode);
    EXPECT_EQ(f.out.listTexts().size(), 1u);
}

TEST(HydroOutput, TheFileIsWrittenBesideTheDataFileWithItsCaseKept)
{
    fixture::TempFolder folder;
    // The folder name has a dot of its own, so for "Plain" the extension must be looked for in the
    // file name alone; otherwise the path would be cut at ".V2".
    const std::string dataDir = folder / "Case.V2";
    fs::create_directories(dataDir);
    struct Case {
        std::string data;
        std::string written;
    };
    for (const Case& c : {Case{dataDir + "/Pond.DAT", dataDir + "/Pond.hdg"}, Case{dataDir + "/Plain", dataDir + "/Plain.hdg"}}) {
        Output f;
        RoutedPond(f.m, {1, 7}, 1, c.data);
        f.m.HydroFileEndTime(1, 1) = 20;
        f.open();
        f.out.itemNo(2);  // the spillway left out
        // Set again after opening, so that the write uses 20 whatever the steps before made of it.
        // At 10 minutes a step that gives 20 / 10 + 1 = 3 values, the "3,10" of the first line.
        f.m.HydroFileEndTime(1, 1) = 20;
        ASSERT_TRUE(f.out.writeFile()) << c.data;
        // Steps 1..3 of facility 1: 0.11, 0.12, 0.13.
        EXPECT_EQ(FileText(c.written), "\"\",3,10\r\n0.11\r\n0.12\r\n0.13\r\n") << c.data;
        EXPECT_TRUE(f.out.fileWritten());
        EXPECT_TRUE(f.out.state().shown("Frame2"));
        EXPECT_EQ(f.out.state().text("Label13"), c.written);
        EXPECT_FALSE(f.out.state().shown("Command1"));
    }
}

TEST(HydroOutput, AFailedWriteIsToldAndNeverShownAsWritten)
{
    fixture::TempFolder folder;
    Output f;
    // The folder "missing" is never created, so the file cannot be opened for writing.
    RoutedPond(f.m, {1, 7}, 1, folder / "missing/Pond.dat");
    f.open();
    EXPECT_FALSE(f.out.writeFile());
    EXPECT_EQ(f.prompt.texts(ScriptedPrompt::Kind::Message),
              std::vector<std::string>{"ハイドロファイルを出力できませんでした。\r\n" + folder / "missing/Pond.hdg"});
    EXPECT_FALSE(f.out.fileWritten());
    EXPECT_FALSE(f.out.state().shown("Frame2"));
    // The write button stays, so the user can try again.
    EXPECT_TRUE(f.out.state().shown("Command1"));

    // "なし": the button writes nothing and says nothing.
    f.prompt.events.clear();
    f.out.chooseNoOutput(false);
    // False also means that nothing was to be written; only the message tells a failure.
    EXPECT_FALSE(f.out.writeFile());
    EXPECT_TRUE(f.prompt.events.empty());
}

TEST(HydroOutput, LeavingSetsTheDiagramAndAsksWhenAGivenHydrographWasNotWritten)
{
    Output f;
    RoutedPond(f.m, {3, 7}, 1);
    f.m.PeakInflow(1, 1) = 2.5;
    f.m.CaseQsMax(1, 1, 1) = 0.03;
    f.m.OutletMix(1, 1) = 2;
    f.m.PondInfilSeries.growLast(5);
    // Placed at step 4, the same as PeakInflowStep, so that it is the value taken for the diagram.
    f.m.PondInfilSeries(1, 1, 4) = 0.01;
    f.m.PeakInflowStep(1, 1) = 4;
    f.m.AutoHydroCalc = kHydroByHand;
    f.open();

    // No answer is scripted yet, and the question then counts as No.
    EXPECT_EQ(f.out.leave(), std::nullopt);  // No: the screen stays
    EXPECT_EQ(f.prompt.texts(ScriptedPrompt::Kind::Question),
              std::vector<std::string>{"ハイドロファイルの出力は必要ありませんか"});
    f.prompt.answers = {true};
    // Cleared so that the 1 expected below must come from leave().
    f.m.SkipMainRefresh = 0;
    EXPECT_EQ(f.out.leave(), Route::done());
    EXPECT_DOUBLE_EQ(f.m.PondQiDiagram(1, 1), 2.5);
    EXPECT_DOUBLE_EQ(f.m.PondQoDiagram(1, 1), 0.25);
    // The case's 0.03 plus the pond's own 0.01 at the peak inflow step.
    EXPECT_NEAR(f.m.PondQsDiagram(1, 1), 0.04, 1e-12);  // m3/s
    EXPECT_EQ(f.m.SkipMainRefresh, 1);  // nothing changed

    // A changed choice, outside the automatic calculation's results: the main window catches up.
    Output g;
    RoutedPond(g.m, {1, 7}, 1);
    g.open();
    // Follows a user's order: focus the choice, change it, move off it.
    g.out.choiceFocused(1);
    g.out.itemNo(1);
    g.out.choiceLeft(2);
    g.m.SkipMainRefresh = 0;
    // This pond is not set to kHydroByHand, so it leaves without needing an answer.
    EXPECT_EQ(g.out.leave(), Route::done());
    EXPECT_EQ(g.m.SkipMainRefresh, 0);
    EXPECT_EQ(g.out.menu(), Route::menu());
}

}  // namespace
}  // namespace kelvo::gui
