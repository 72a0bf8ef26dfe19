// The result kinds of the main window: the availability of each kind, a refused kind falling back
// to the first with the keyboard's choice rendering nothing, the whole report in the small preview
// printed on request, and the zoom of the result values.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/calc/network.h"
#include "core/files/readprep.h"
#include "core/model/modelalloc.h"
#include "core/seams/progresssink.h"
#include "core/seams/prompt.h"
#include "core/vb/vbformat.h"
#include "app/network/pitchbox.h"
#include "app/results/resultframe.h"
#include "app/results/resultframekinds.h"
#include "tests/app/network/fakewindows.h"

namespace kelvo::gui {
namespace {

// ResultKindRefusal is asked directly, with no window or prompt, so the expected value is the
// refusal text itself. The kinds do not share one rule: kind 5 has its own wording and, in some
// rows, its own outcome.
TEST(ResultKinds, AvailabilityOfEachKind)
{
    struct Case {
        const char* what;
        int stages;
        int16_t hydro;  // AutoHydroCalc
        int stage, pond;
        // Decides only whether the pond gets a path. The test creates no such file, so the rows
        // tell an empty path from a filled one.
        bool hasFile;
        std::vector<std::optional<std::string>> byKind;  // kinds 1..6
    };
    // A default-constructed optional holds no text, so comparing equal to it means the kind is not
    // refused.
    const std::optional<std::string> ok;
    const std::string noData = "データが入力されていません";
    const std::string firstTwoLines = "１段目は\r\n流出量だけのデータで表示できません";
    const std::string firstOneLine = "１段目は、流出量だけのデータで表示できません";
    // The rows also fix which test wins. By hand with one stage and no path, kinds 2, 3, 4 and 6
    // give the first-stage text while kind 5 reports missing data. With calculated hydrographs an
    // empty path refuses nothing.
    const std::vector<Case> cases = {
        {"no pond current", 1, 1, 0, 0, true, {ok, noData, noData, noData, noData, noData}},
        {"calculated hydrographs", 2, 1, 1, 1, false, {ok, ok, ok, ok, ok, ok}},
        {"by hand, stage 1 of 2", 2, 2, 1, 1, true, {ok, firstTwoLines, firstTwoLines, firstTwoLines, firstOneLine,
                                                     firstTwoLines}},
        {"by hand, stage 1 of 3", 3, 2, 1, 1, true, {ok, firstTwoLines, firstTwoLines, firstTwoLines, ok,
                                                     firstTwoLines}},
        {"by hand, stage 2 without file", 2, 2, 2, 1, false, {ok, noData, noData, noData, noData, noData}},
        {"by hand, stage 2 with file", 2, 2, 2, 1, true, {ok, ok, ok, ok, ok, ok}},
        {"by hand, one stage without file", 1, 2, 1, 1, false,
         {ok, firstTwoLines, firstTwoLines, firstTwoLines, noData, firstTwoLines}},
    };
    for (const Case& c : cases) {
        Model m;
        m.StageCount = static_cast<float>(c.stages);
        m.AutoHydroCalc = c.hydro;
        m.CurStage = static_cast<int16_t>(c.stage);
        m.CurPond = static_cast<int16_t>(c.pond);
        // Without a current stage there is no pond to give a path to, so hasFile has no effect in
        // the first row.
        if (c.stage > 0) m.PondFilePath(c.stage, c.pond) = c.hasFile ? "a.dat" : "";
        // Kinds count from 1 and the vector from 0: kind 5 is checked against byKind[4].
        for (int kind = 1; kind <= 6; ++kind)
            EXPECT_EQ(ResultKindRefusal(m, kind), c.byKind[static_cast<size_t>(kind - 1)]) << c.what << " kind " << kind;
    }
}

// The small preview and the kinds' windows, counted.
struct KindWindows : FakeMainWindow, ResultKindWindow {
    // The tests pass one object as both windows of the controller, so these counters cover
    // everything it asks of either.
    int renders = 0, windows = 0, prints = 0;
    void printerPrintm(int) override { ++renders; }
    void openPreviewWindow() override { ++windows; }
    void printAllPages() override { ++prints; }
};

TEST(ResultKinds, RefusedKindFallsBackToTheFirstAndKeyboardChoiceRendersNothing)
{
    Model m;
    m.StageCount = 2;
    m.AutoHydroCalc = kHydroByHand;
    m.CurStage = 1;
    m.CurPond = 1;
    // Starts on a kind other than 1, so that finding 1 later proves the fallback was written to
    // the model.
    m.PreviewKind = kPreviewFlowGraph;
    ScriptedPrompt prompt;
    KindWindows windows;
    const int& renders = windows.renders;
    ResultKindController kinds(m, prompt, windows, windows);
    // Hidden beforehand, so its being visible after the refusal is the work of the fallback and
    // not the initial state.
    kinds.state().frame1Visible = false;

    EXPECT_FALSE(kinds.click(3));  // the keyboard's choice: the click step alone
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message),
              std::vector<std::string>{"１段目は\r\n流出量だけのデータで表示できません"});
    EXPECT_EQ(m.PreviewKind, 1);
    EXPECT_EQ(kinds.state().checkedKind, 1);
    EXPECT_TRUE(kinds.state().frame1Visible);
    EXPECT_EQ(renders, 0);

    kinds.mouseUp(3);  // the release tests again, silently, and renders nothing
    EXPECT_EQ(renders, 0);
    // The single event is still the message from the click step: one mouse press on a refused kind
    // tells the user once, not twice.
    EXPECT_EQ(prompt.events.size(), 1u);

    // The same by-hand network now accepts kind 6, because stage 2 has a path. The accepted choice
    // hides the frame the fallback had shown and adds the first render.
    m.CurStage = 2;
    m.PondFilePath(2, 1) = "b.dat";
    kinds.mouseClick(6);
    EXPECT_EQ(m.PreviewKind, 6);
    EXPECT_FALSE(kinds.state().frame1Visible);
    EXPECT_TRUE(kinds.state().okVisible);
    EXPECT_EQ(renders, 1);
}

TEST(ResultKinds, WholeReportInTheSmallPreviewPrintsOnRequest)
{
    Model m;
    m.StageCount = 1;
    m.PondsPerStage(1) = 1;
    m.PondFilePath(1, 1) = "a.dat";
    // The kind in force before the click, which is expected back as PreviousPreviewKind 2.
    m.PreviewKind = kPreviewLevelGraph;
    m.PreviewScale = kPreviewScaleSmall;
    m.AutoPrintRequest = kAutoPrintAll;
    ScriptedPrompt prompt;
    KindWindows counted;
    const int &renders = counted.renders, &prints = counted.prints, &windows = counted.windows;
    ResultKindController kinds(m, prompt, counted, counted);
    kinds.mouseClick(5);
    EXPECT_EQ(m.PreviewKind, 5);
    EXPECT_EQ(m.PreviousPreviewKind, 2);
    EXPECT_EQ(m.ResultPrintOn, 1);
    EXPECT_TRUE(kinds.state().frame17Visible);
    EXPECT_TRUE(kinds.state().okVisible);
    EXPECT_EQ(renders, 1);
    EXPECT_EQ(prints, 1);
    // The request is used up by the one printing; left standing, it would still be pending at the
    // next choice.
    EXPECT_EQ(m.AutoPrintRequest, 0);

    m.PreviewScale = kPreviewScaleWindow;  // the large preview: its own window
    // Kind 5 is already current, yet choosing it again still opens the window. The render count
    // stays at the 1 left by the first click.
    kinds.mouseClick(5);
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(renders, 1);
}

TEST(ResultKinds, ZoomOfTheResultValues)
{
    struct Case {
        std::vector<int> ponds;  // per stage
        int stage;
        // Expected zoom when 55 is passed in: 55 means the argument came back unchanged, 70 and
        // 100 that it was replaced.
        int zoom;
    };
    // The stage matters before the total: {3, 3} has 6 ponds, but at stage 1 of 2 it gives 100. On
    // the last stage the total over all stages decides: 2 ponds give 100, 3 give 70 and 4 keep the
    // 55.
    const std::vector<Case> cases = {
        {{3, 1}, 2, 55},  // last stage of a 4-pond network: unchanged
        {{3}, 1, 70},     // 1 stage of 3 ponds
        {{2, 1}, 2, 70},  // 3 ponds in all
        {{3, 3}, 1, 100}, // not the last stage
        {{2}, 1, 100},    // 2 ponds
    };
    for (const Case& c : cases) {
        Model m;
        m.StageCount = static_cast<float>(c.ponds.size());
        // Stages count from 1, so {2, 1} becomes 2 ponds on stage 1 and 1 on stage 2.
        for (size_t s = 0; s < c.ponds.size(); ++s) m.PondsPerStage(static_cast<int>(s) + 1) = static_cast<int16_t>(c.ponds[s]);
        m.CurStage = static_cast<int16_t>(c.stage);
        m.CurPond = 1;
        EXPECT_EQ(ResultValuesZoom(m, 55), c.zoom) << c.ponds.size() << " stages, stage " << c.stage;
    }
}

}  // namespace
}  // namespace kelvo::gui
