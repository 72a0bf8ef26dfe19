// The main window's activation without widgets: the gate, the pitch, the automatic-calculation
// frame's rule, and the controller's catching-up after each kind of screen, checked through the
// order of what it asks of the window and what it leaves in the model.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/network/activation.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "tests/calc/network_fixture.h"

namespace kelvo::gui {
namespace {

namespace fs = std::filesystem;

// ---- the rules -----------------------------------------------------------------------------------

TEST(ActivationRules, ActivationGate)
{
    // One row holds the three model fields that are set before the gate is asked, and the path it
    // must answer; the rest of the model keeps its defaults.
    struct Case {
        int16_t mode, skip, job;
        ActivationPath path;
    };
    // In the first mode SkipMainRefresh alone decides these rows: 1 gives the light path for both
    // jobs, 0 the full one. In the second mode a 1 is not enough: only the hydrograph output ends
    // there, while the pond chain and the plain network still take the full path.
    const Case cases[] = {
        {kProductNetwork, 1, kJobPondChain, ActivationPath::Light},  // back from an input screen
        {kProductNetwork, 1, kJobHydroOut, ActivationPath::Light},
        {kProductNetwork, 0, kJobPondChain, ActivationPath::Full},
        {kProductLateral, 1, kJobPondChain, ActivationPath::Full},  // the pond calculated after its chain
        {kProductLateral, 1, kJobHydroOut, ActivationPath::End},
        {kProductLateral, 1, kJobNetwork, ActivationPath::Full},  // SkipMainRefresh stays 1 then
    };
    for (const Case& c : cases) {
        Model m;
        m.ProductMode = c.mode;
        m.SkipMainRefresh = c.skip;
        m.JobKind = c.job;
        EXPECT_EQ(ActivationGate(m), c.path) << c.mode << " " << c.skip << " " << c.job;
    }
}

// The triangular method wins over the pond kind: with runoff 1 the pitch becomes 10 for kind 1 and
// kind 2 alike. With runoff 0, kind 2 brings it down to 0.1 and kind 1 leaves the 5 it started
// with.
TEST(ActivationRules, ActivationPitchOfTwoTankPondsAndTheTriangularMethod)
{
    struct Case {
        int16_t kind, runoff;
        float deltaT;
    };
    const Case cases[] = {{1, 0, 5.0f}, {2, 0, 0.1f}, {2, 1, 10.0f}, {1, 1, 10.0f}};
    for (const Case& c : cases) {
        Model m;
        // Three stages are sized although two remain below, so that the third stage's slots exist
        // and can be checked.
        fixture::SizeNetwork(m, {1, 1, 1}, "/x/", 10.0f);
        m.CurStage = 2;
        m.PondKind(2, 1) = c.kind;
        m.RunoffMethod = c.runoff;
        m.DeltaT = 5.0f;
        // Lowered only after the sizing: the arrays still hold stage 3, but the network no longer
        // counts it.
        m.StageCount = 2;  // the third stage was dropped
        ActivationPitchAndSlots(m);
        EXPECT_EQ(m.DeltaT, c.deltaT) << c.kind << " " << c.runoff;
        // LastDeltaT must follow in every row, also in the first one, where the pitch itself stays
        // at 5.
        EXPECT_EQ(m.LastDeltaT, c.deltaT);
        // A stage of a single pond uses slot 5, so slot numbers are not pond numbers.
        EXPECT_EQ(m.SlotUsed(2, 5), 1);
        // The dropped stage must not keep a used slot.
        EXPECT_EQ(m.SlotUsed(3, 5), 0);
    }
}

// Two conditions must hold together: each pond of the network has a data file path, and the
// current pond's type is a facility that can be calculated automatically. Type 9 depends on the
// guideline setting as well: it is allowed with 1 and refused with 2.
TEST(ActivationRules, AutomaticCalculationFrameNeedsEveryPondsDataAndAFacility)
{
    struct Case {
        const char* name;
        int16_t type, guideline;
        bool allFiles;
        bool allowed;
    };
    const Case cases[] = {
        {"storage pond", 1, 1, true, true},
        {"one pond without data", 1, 1, false, false},
        {"no facility", 10, 1, true, false},
        {"infiltration facility under the guideline's sheet", 9, 2, true, false},
        {"infiltration facility, simple sheet", 9, 1, true, true},
    };
    for (const Case& c : cases) {
        Model m;
        fixture::SizeNetwork(m, {2, 1}, "/x/", 10.0f);
        m.CurStage = 2;
        m.PondType(2, 1) = c.type;
        m.GuidelineInfiltration = c.guideline;
        // The emptied path belongs to pond 2 of stage 1 while stage 2 is current, so a check of
        // the current pond alone would not pass this row.
        if (!c.allFiles) m.PondFilePath(1, 2).clear();
        EXPECT_EQ(AutoCalcFrameAllowed(m), c.allowed) << c.name;
    }
}

// ---- the controller --------------------------------------------------------------------------------

// Records what the activation asks of the window, one word a call.
class RecordingWindow : public ActivationWindow {
public:
    // Kept in the order of the calls, since the tests compare the whole sequence: a missing, extra
    // or misplaced call fails.
    std::vector<std::string> calls;
    int shownKind = kPreviewWholeReport;  // the kind whose document the preview shows

    void showWindowCaption() override { calls.push_back("caption"); }
    void layOutForProductMode() override { calls.push_back("layout"); }
    void showSimulationIfReady() override { calls.push_back("simulation"); }
    // Both answers leave a word, so a refused frame is told apart from a frame that was never
    // decided.
    void showAutoCalcFrame(bool show) override { calls.push_back(show ? "autocalc" : "no-autocalc"); }
    void clickModeToggled() override { calls.push_back("clickmode"); }
    void focusKindOption(int kind) override { calls.push_back("focus" + std::to_string(kind)); }
    void showPitch() override { calls.push_back("pitch"); }
    void showReReadPond() override { calls.push_back("reread"); }
    void showProjectLabel() override { calls.push_back("label"); }
    void boldPondLabel(int stage, int pond, bool bold) override
    {
        // The numbers are joined without a separator, so "bold11" is stage 1, pond 1. This reads
        // clearly only while both have one digit, as in these networks.
        calls.push_back((bold ? "bold" : "unbold") + std::to_string(stage) + std::to_string(pond));
    }
    void recalculate() override { calls.push_back("recalc"); }
    void newProject() override { calls.push_back("new"); }
    void refillStageCountBox() override { calls.push_back("stagebox"); }
    void colourStages(int firstStage, int lastStage) override
    {
        // The first stage, then the last: "colour11" is stage 1 alone, and "colour10" is an empty
        // range, from 1 to 0.
        calls.push_back("colour" + std::to_string(firstStage) + std::to_string(lastStage));
    }
    void showLayoutEditing() override { calls.push_back("editing"); }
    void confirmLayoutClick() override { calls.push_back("confirm"); }
    void reselectPond(int stage, int slot) override { calls.push_back("reselect" + std::to_string(stage) + std::to_string(slot)); }
    void showKind(int kind) override { calls.push_back("kind" + std::to_string(kind)); }
    void clickKind(int kind) override { calls.push_back("click" + std::to_string(kind)); }
    void printChosenKind() override { calls.push_back("print"); }
    // A question and not an action, so it leaves no word in the sequence; its answer comes from
    // shownKind.
    bool previewShows(int kind) const override { return kind == shownKind; }
    void printAllPages() override { calls.push_back("printall"); }
    void openPreviewWindow() override { calls.push_back("window"); }
    void syncAll() override { calls.push_back("sync"); }
};

// Splits at blanks and drops empty pieces, so fragments such as kHead, which end in a blank, can
// be joined freely: "pitch " + "sync" gives two words, and a doubled or trailing blank adds none.
std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c != ' ') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    // The last word has no blank after it in most of the texts, so it is added here.
    if (!word.empty()) words.push_back(word);
    return words;
}

// A confirmed network of two stages (ponds 2 and 1), pond (1, 1) current, every pond with a data
// file that is not on disk, the click mode chosen, the evaluation diagram shown: an activation of
// it with nothing to catch up on only shows the network and redraws the preview.
Model QuietNetwork()
{
    Model m;
    // The ponds get paths into a folder that is not there: a path is enough for the
    // automatic-calculation frame, while the missing file keeps a pond chain from reading it
    // again.
    fixture::SizeNetwork(m, {2, 1}, "/nowhere/", 10.0f);
    m.JobKind = kJobNetwork;
    m.NetworkPhase = kNetworkPhaseConfirmed;
    // A mode other than 0 keeps the first-activation step, and its "clickmode", out of the
    // sequence.
    m.PondClickMode = kPondClickSelects;
    // A facility type, without which the head would hold "no-autocalc" instead of "autocalc".
    m.PondType(1, 1) = 1;
    m.PreviewKind = kPreviewEvaluation;
    m.DeltaT = 10.0f;
    return m;
}

// What every activation starts with, for the network above.
const std::string kHead = "caption layout simulation autocalc ";
// What a full activation of it ends with (after the work of the screen that closed).
const std::string kNetworkShown = "stagebox colour11 confirm ";

// Each case changes the quiet network, activates it once, and compares the calls, the fields left
// behind and the messages. The full path keeps one order: head, pitch, the work of the closed
// screen, the network, the re-selection, the preview kind, the printing request, and "sync" last.
TEST(ActivationController, CatchesUpAfterEachScreenInItsOrder)
{
    // Filled by position, so the order of these fields matters. For example {kJobNetwork, 0, 0, 0,
    // 1, 0, 0, 2, 2.0f} means the job is back at the network, the flags are cleared, preview kind
    // 1, click mode 2 and two stages.
    struct After {
        int16_t job, skip, readStatus, optionsChanged, previewKind, autoPrint, hydroChanged, clickMode;
        float stageCount;
    };
    // The setup runs on a fresh quiet network, so a case names only what differs from it.
    struct Case {
        const char* name;
        std::function<void(Model&)> setup;
        std::string calls;
        After after;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"nothing to catch up on", [](Model&) {},
         kHead + "pitch " + kNetworkShown + "kind1 print sync", {kJobNetwork, 0, 0, 0, 1, 0, 0, 2, 2.0f}, {}},
        {"the first activation in the first mode", [](Model& m) { m.PondClickMode = 0; },
         kHead + "clickmode pitch " + kNetworkShown + "kind1 print sync", {kJobNetwork, 0, 0, 0, 1, 0, 0, 2, 2.0f}, {}},
        {"the first activation in the second mode: one stage, no automatic frame",
         [](Model& m) {
             // The second mode brings StageCount from 2 down to 1. The colouring ends one stage
             // before the last, so "colour11" of the two-stage network becomes "colour10", which
             // colours nothing.
             m.ProductMode = kProductLateral;
             // From 0 the second mode settles on click mode 1, without "clickmode"; the first mode
             // settles on 2 and tells the window.
             m.PondClickMode = 0;
         },
         "caption layout simulation no-autocalc pitch stagebox colour10 confirm kind1 print sync",
         {kJobNetwork, 0, 0, 0, 1, 0, 0, 1, 1.0f}, {}},
        {"a negative intensity is told first", [](Model& m) { m.NegativeIntensity = 1; },
         kHead + "pitch " + kNetworkShown + "kind1 print sync", {kJobNetwork, 0, 0, 0, 1, 0, 0, 2, 2.0f},
         {kNegativeIntensityWarning}},
        {"back from an input screen by its navigation: the light path",
         [](Model& m) {
             // The skip mark is used up by this activation and left at 0, but the job stays at the
             // pond chain, because only the full path puts it back to the network.
             m.SkipMainRefresh = 1;
             m.JobKind = kJobPondChain;
             m.PreviewKind = kPreviewNone;
             // With no kind current, the previous one is taken back: PreviewKind ends at 3 and its
             // option gets the focus, with nothing redrawn.
             m.PreviousPreviewKind = kPreviewFloodGraph;
         },
         kHead + "focus3 sync", {kJobPondChain, 0, 0, 0, 3, 0, 0, 2, 2.0f}, {}},
        {"the second mode's hydrograph output: the end path",
         [](Model& m) {
             m.ProductMode = kProductLateral;
             m.SkipMainRefresh = 1;
             // With this job the second mode stops after the head: no pitch, no network and no
             // calculation, only the final "sync". The job is left as it was.
             m.JobKind = kJobHydroOut;
         },
         "caption layout simulation no-autocalc sync", {kJobHydroOut, 0, 0, 0, 1, 0, 0, 2, 1.0f}, {}},
        {"the second mode's pond chain ended: the full path calculates the pond",
         [](Model& m) {
             m.ProductMode = kProductLateral;
             m.SkipMainRefresh = 1;
             // The same skip mark as in the case before, but this job goes on to the full path,
             // which marks the pond bold, calculates it and returns the job to the network.
             m.JobKind = kJobPondChain;
         },
         "caption layout simulation no-autocalc pitch bold11 recalc stagebox colour10 confirm kind1 print sync",
         {kJobNetwork, 0, 0, 0, 1, 0, 0, 2, 1.0f}, {}},
        {"a pond's data input", [](Model& m) {
             m.JobKind = kJobPondData;
             // With a title set, the label is shown before the bold mark and the calculation; the
             // next case has no title and expects no label.
             m.ProjectFileTitle = "a.kel";
         },
         kHead + "pitch label bold11 recalc " + kNetworkShown + "kind1 print sync", {kJobNetwork, 0, 0, 0, 1, 0, 0, 2, 2.0f}, {}},
        {"a pond's data input that read another kind: no calculation",
         [](Model& m) {
             m.JobKind = kJobPondData;
             // The pond is still marked bold, but not calculated, and the status is cleared so
             // that it does not reach the next activation.
             m.ReadStatus = kReadStatusOtherKind;
         },
         kHead + "pitch bold11 " + kNetworkShown + "kind1 print sync", {kJobNetwork, 0, 0, 0, 1, 0, 0, 2, 2.0f}, {}},
        {"a pond chain whose file is not there: no re-read", [](Model& m) { m.JobKind = kJobPondChain; },
         kHead + "pitch bold11 recalc " + kNetworkShown + "kind1 print sync", {kJobNetwork, 0, 0, 0, 1, 0, 0, 2, 2.0f}, {}},
        {"hydrograph output in the first mode", [](Model& m) { m.JobKind = kJobHydroOut; },
         kHead + "pitch recalc " + kNetworkShown + "kind1 print sync", {kJobNetwork, 0, 0, 0, 1, 0, 0, 2, 2.0f}, {}},
        {"settings changed", [](Model& m) { m.OptionsChanged = 1; },
         kHead + "pitch recalc " + kNetworkShown + "kind1 print sync", {kJobNetwork, 0, 0, 0, 1, 0, 0, 2, 2.0f}, {}},
        {"settings changed, the Mie pattern not chosen: refused, nothing more",
         [](Model& m) {
             // A refusal leaves OptionsChanged at 1, so the change is still pending, and sets
             // ReadStatus to refused. The network and preview steps are left out, yet "sync" still
             // comes.
             m.OptionsChanged = 1;
             m.KouuBairitsu = 1.0f;
             m.PatternNo = 3;
             // These three pattern fields together bring the refusal; the case before sets
             // OptionsChanged alone and calculates.
             m.PatternAreaName = "三重県北部";
         },
         kHead + "pitch sync", {kJobNetwork, 0, kReadStatusRefused, 1, 1, 0, 0, 2, 2.0f}, {kMiePatternNotSet}},
        {"the hydrograph setting changed: a new project", [](Model& m) { m.AutoHydroCalcChanged = 1; },
         kHead + "pitch new " + kNetworkShown + "kind1 print sync", {kJobNetwork, 0, 0, 0, 1, 0, 0, 2, 2.0f}, {}},
        {"the hydrograph setting changed with no pond current: only the flag goes",
         [](Model& m) {
             m.AutoHydroCalcChanged = 1;
             // Without a current stage there is no "new", though the flag is cleared all the same,
             // and the automatic-calculation frame is refused too.
             m.CurStage = 0;
         },
         "caption layout simulation no-autocalc pitch " + kNetworkShown + "kind1 print sync",
         {kJobNetwork, 0, 0, 0, 1, 0, 0, 2, 2.0f}, {}},
        {"a layout being drawn", [](Model& m) { m.NetworkPhase = kNetworkPhaseEditing; },
         kHead + "pitch stagebox colour11 editing kind1 print sync", {kJobNetwork, 0, 0, 0, 1, 0, 0, 2, 2.0f}, {}},
        {"a selection is re-selected",
         [](Model& m) {
             m.SelStage = 2;
             // SelPond holds a slot, not a pond number: stage 2 has one pond, in slot 5. The
             // re-selection follows "confirm", once the network is shown.
             m.SelPond = 5;
         },
         kHead + "pitch " + kNetworkShown + "reselect25 kind1 print sync", {kJobNetwork, 0, 0, 0, 1, 0, 0, 2, 2.0f}, {}},
        {"a graph shown takes the focus", [](Model& m) { m.PreviewKind = kPreviewFlowGraph; },
         kHead + "pitch " + kNetworkShown + "kind4 focus4 print sync", {kJobNetwork, 0, 0, 0, 4, 0, 0, 2, 2.0f}, {}},
        {"the whole report shown, nothing changed: no redraw", [](Model& m) { m.PreviewKind = kPreviewWholeReport; },
         kHead + "pitch " + kNetworkShown + "kind5 focus5 sync", {kJobNetwork, 0, 0, 0, 5, 0, 0, 2, 2.0f}, {}},
        {"print every page", [](Model& m) { m.AutoPrintRequest = kAutoPrintAll; },
         kHead + "pitch " + kNetworkShown + "kind1 print printall sync", {kJobNetwork, 0, 0, 0, 5, 0, 0, 2, 2.0f}, {}},
        {"preview in its window",
         [](Model& m) {
             m.AutoPrintRequest = kAutoPrintPreview;
             // The request switches to the whole report, so PreviewKind ends at 5 although the
             // evaluation diagram was current. The window opens in place of the usual "print".
             m.PreviewScale = kPreviewScaleWindow;
         },
         kHead + "pitch " + kNetworkShown + "kind1 click5 window sync", {kJobNetwork, 0, 0, 0, 5, 0, 0, 2, 2.0f}, {}},
        {"preview in the small preview",
         [](Model& m) {
             m.AutoPrintRequest = kAutoPrintPreview;
             // The same switch to kind 5, but the small preview is drawn with "print" and no
             // window opens.
             m.PreviewScale = kPreviewScaleSmall;
         },
         kHead + "pitch " + kNetworkShown + "kind1 click5 print sync", {kJobNetwork, 0, 0, 0, 5, 0, 0, 2, 2.0f}, {}},
    };
    for (const Case& c : cases) {
        Model m = QuietNetwork();
        c.setup(m);
        ScriptedPrompt prompt;
        RecordingWindow window;
        // A new controller for each case, so what it leaves behind can be seen only in the model,
        // the prompt and the window.
        ActivationController(m, prompt, window).activate();
        EXPECT_EQ(window.calls, Words(c.calls)) << c.name;
        EXPECT_EQ(m.JobKind, c.after.job) << c.name;
        EXPECT_EQ(m.SkipMainRefresh, c.after.skip) << c.name;
        EXPECT_EQ(m.ReadStatus, c.after.readStatus) << c.name;
        EXPECT_EQ(m.OptionsChanged, c.after.optionsChanged) << c.name;
        EXPECT_EQ(m.PreviewKind, c.after.previewKind) << c.name;
        EXPECT_EQ(m.AutoPrintRequest, c.after.autoPrint) << c.name;
        EXPECT_EQ(m.AutoHydroCalcChanged, c.after.hydroChanged) << c.name;
        EXPECT_EQ(m.PondClickMode, c.after.clickMode) << c.name;
        EXPECT_EQ(m.StageCount, c.after.stageCount) << c.name;
        // Checked in all cases, though one alone sets it: the warning is given once and the mark
        // then cleared.
        EXPECT_EQ(m.NegativeIntensity, 0) << c.name;
        // An empty list also requires that no message was shown.
        EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message), c.messages) << c.name;
    }
}

// The whole report chosen while the preview shows another kind (the report choice chooses it without
// drawing it) is drawn; the one on show already is not drawn again.
TEST(ActivationController, TheWholeReportIsDrawnWhenThePreviewShowsAnotherKind)
{
    // The braces turn the constants into int, because a braced list in a range-for needs one type.
    // The 0 stands for a preview that shows neither of the two kinds, which must be drawn as well.
    for (const int shown : {int{kPreviewEvaluation}, int{kPreviewWholeReport}, 0}) {
        Model m = QuietNetwork();
        m.PreviewKind = kPreviewWholeReport;
        ScriptedPrompt prompt;
        RecordingWindow window;
        window.shownKind = shown;
        ActivationController(m, prompt, window).activate();
        // Only the presence of "print" matters here; the full order is covered by the case table.
        const bool drawn = std::find(window.calls.begin(), window.calls.end(), "print") != window.calls.end();
        EXPECT_EQ(drawn, shown != kPreviewWholeReport) << shown;
        EXPECT_EQ(m.PreviewKind, kPreviewWholeReport) << shown;
    }
}

// A full activation leaves the data marked unchanged and the pitch and slots set; the light one
// touches neither.
TEST(ActivationController, OnlyTheFullPathResetsThePitchAndTheChangeMark)
{
    // The quiet network is in the first mode, so 1 leads to the light path and 0 to the full one.
    for (const int16_t skip : {0, 1}) {
        Model m = QuietNetwork();
        m.SkipMainRefresh = skip;
        m.DataChanged = 1;
        m.RunoffMethod = kRunoffTriangular;
        // The triangular method asks for a pitch of 10, so starting from 5 shows whether the pitch
        // rule ran: 10 after the full path, still 5 after the light one.
        m.DeltaT = 5.0f;
        ScriptedPrompt prompt;
        RecordingWindow window;
        ActivationController(m, prompt, window).activate();
        EXPECT_EQ(m.DataChanged, skip ? 1 : 0) << skip;
        EXPECT_EQ(m.DeltaT, skip ? 5.0f : 10.0f) << skip;
    }
}

// After a pond chain the pond's file is read again when it is on disk, before its bold mark and
// the calculation.
TEST(ActivationController, APondChainReadsThePondsFileAgainWhenItIsThere)
{
    const fs::path folder = fs::temp_directory_path() / "kelvo_activation_test";
    fs::create_directories(folder);
    const fs::path file = folder / "pond11.dat";
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // activation looks for it. Its text is no pond record, and the bold mark and the calculation
    // are expected even so.
    std::ofstream(file) << "not a pond record\r\n";

    Model m = QuietNetwork();
    m.JobKind = kJobPondChain;
    // Replaces the path into the missing folder; this is what makes "reread" appear, unlike the
    // pond chain case in the table.
    m.PondFilePath(1, 1) = file.string();
    ScriptedPrompt prompt;
    RecordingWindow window;
    ActivationController(m, prompt, window).activate();
    const std::vector<std::string> calls = window.calls;
    // Stops the test before the iterators below could run past the end of a shorter list.
    ASSERT_GE(calls.size(), 8u);
    // The first four words are the head, "caption layout simulation autocalc", so the work after
    // the chain starts at index 4.
    EXPECT_EQ((std::vector<std::string>(calls.begin() + 4, calls.begin() + 8)),
              (std::vector<std::string>{"pitch", "reread", "bold11", "recalc"}));
    EXPECT_EQ(m.JobKind, kJobNetwork);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace kelvo::gui
