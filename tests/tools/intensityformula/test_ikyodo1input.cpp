// The synthesis tool's input and result screen's controller: the defaults of unset durations by
// unit, the unit change with its conversions, the worked results as the screen shows them, the check
// order of "計算実行", the main button (settings file, print job, where it leaves), a result made
// stale by an edit and a refused calculation.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/intensityformula/ikyodo1input.h"
#include "app/chain/pondscreens.h"
#include "core/files/optionfile.h"
#include "core/files/toolblocks.h"
#include "core/format/formatr.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tests/tools/intensityformula/ikyodo1_fixture.h"

namespace kelvo::gui {
namespace {

using ikyodo1test::WorkedInputs;

// A controller over a model whose settings go to a temporary folder; the preview hook records the
// print job it was called for.
struct Screen {
    explicit Screen(int16_t method = kSynthMethodSplit)
    {
        m.DataFolder = folder / "data";
        WorkedInputs(m, method);
    }
    // Builds the controller anew and loads it, so the model's inputs must be set before this call.
    // The hook captures this Screen's address: the object must not move afterwards, and a second
    // open() ends the life of the controller an earlier reference points to.
    SynthEntry& open()
    {
        entry.emplace(m, prompt, [this](const ReportJob& job) {
            // The job has to be taken into the model first, since the values recorded next are
            // read from the model. They are copied at the moment of the call because SkipToolPrint
            // does not last: from the menu it is 1 here and 0 once leave() has returned.
            TakeReportJob(m, job);
            previews.push_back({m.PrintJobKind, m.PrintJobSubKind, m.SkipToolPrint});
        });
        entry->load();
        return *entry;
    }
    struct Preview {
        int16_t kind, subKind, skipToolPrint;
        bool operator==(const Preview&) const = default;
    };

    fixture::TempFolder folder;
    Model m;
    ScriptedPrompt prompt;
    std::vector<Preview> previews;
    // Declared last and so destroyed first, while the model and prompt it was built over still
    // exist.
    std::optional<SynthEntry> entry;
};

struct DefaultCase {
    const char* name;
    int16_t unit;
    double tk, split, pitch;          // stored
    double tkShown, splitShown, pitchShown;
};

class SynthEntryDefaults : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(SynthEntryDefaults, UnsetDurationsTakeTheUnitsDefaults)
{
    const DefaultCase& c = GetParam();
    Screen s;
    s.m.IntensityUnitConvert = c.unit;
    s.m.IntensityToolMaxDuration = c.tk;
    s.m.IntensityToolSplitDuration = c.split;
    s.m.IntensityToolPitch = c.pitch;
    SynthEntry& e = s.open();
    EXPECT_DOUBLE_EQ(s.m.IntensityToolMaxDuration, c.tkShown);
    EXPECT_DOUBLE_EQ(s.m.IntensityToolSplitDuration, c.splitShown);
    EXPECT_DOUBLE_EQ(s.m.IntensityToolPitch, c.pitchShown);
    const bool hours = c.unit == 2;
    EXPECT_EQ(s.m.IntensityUnitConvert, hours ? 2 : 1);
    EXPECT_EQ(s.m.SynthTimeUnitText, hours ? "時間" : "分　");
    EXPECT_EQ(e.state().text("Label39"), hours ? "数値はすべて(時間)で入力のこと" : "数値はすべて(分)で入力のこと");
    EXPECT_EQ(e.state().text("Label6"), s.m.SynthTimeUnitText);
    EXPECT_TRUE(s.prompt.events.empty());
}

// HoursFromMinutes holds figures in minutes under the hours unit. They give way to the defaults
// and are not divided by 60: a pitch of 10 min would make 0.16667 h, but 0.083 is expected.
// HoursKept shows that 48, 6 and 1 survive, and NegativeIsUnset that a value below zero counts
// like 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SynthEntryDefaults,
    ::testing::Values(DefaultCase{"NoUnit", 0, 0, 0, 0, 1440, 180, 5},
                      DefaultCase{"HoursUnset", 2, 0, 0, 0, 24, 3, 0.083},
                      DefaultCase{"HoursFromMinutes", 2, 1440, 180, 10, 24, 3, 0.083},
                      DefaultCase{"HoursKept", 2, 48, 6, 1, 48, 6, 1},
                      DefaultCase{"NegativeIsUnset", 1, -5, -1, -2, 1440, 180, 5}),
    NameCases<DefaultCase>([](const DefaultCase& c) { return std::string(c.name); }));

TEST(SynthEntry, UnitChangeConvertsTheDurations)
{
    struct Case {
        double tk, split, pitch;
        int16_t to;
        double tkAfter, splitAfter, pitchAfter;
    };
    // Hours are rounded to five decimals: 5 / 60 gives 0.08333. Going back, 0.08333 * 60 is 4.9998
    // but 5 is expected, so that way rounds as well. A TK of 30000 min would be 500 h and is
    // replaced by the default 24, while 29999 min gives 499.98333 h and is kept.
    const Case cases[] = {
        {1440, 180, 5, 2, 24, 3, 0.08333},
        {24, 3, 0.08333, 1, 1440, 180, 5},
        {30000, 180, 5, 2, 24, 3, 0.08333},
        {29999, 180, 5, 2, 499.98333, 3, 0.08333},
    };
    for (const Case& c : cases) {
        Screen s;
        // The starting unit is the opposite of the target, so that chooseUnit() is a real change
        // and load() reads the durations in the unit they are written in.
        s.m.IntensityUnitConvert = c.to == 2 ? 1 : 2;
        s.m.IntensityToolMaxDuration = c.tk, s.m.IntensityToolSplitDuration = c.split, s.m.IntensityToolPitch = c.pitch;
        SynthEntry& e = s.open();
        e.chooseUnit(c.to);
        const std::string at = CaseName("tk", c.tk, "to", c.to);
        EXPECT_NEAR(s.m.IntensityToolMaxDuration, c.tkAfter, 1e-9) << at;
        EXPECT_NEAR(s.m.IntensityToolSplitDuration, c.splitAfter, 1e-9) << at;
        EXPECT_NEAR(s.m.IntensityToolPitch, c.pitchAfter, 1e-9) << at;
        EXPECT_EQ(e.state().text("Label23"), FormatR(c.tkAfter, "####0.00000")) << at;
        EXPECT_EQ(s.m.SynthPrevUnit, c.to == 2 ? 1 : 2) << at;
    }
}

TEST(SynthEntry, ShowsTheWorkedResults)
{
    struct Case {
        int16_t method;
        const char* a;
        const char* b;
        const char* exp;
    };
    for (const Case& c : {Case{kSynthMethodSplit, "   810.451", "    7.610", "2/3"},
                          Case{kSynthMethodAverage, "  1708.746", "   19.059", "4/5"}}) {
        Screen s(c.method);
        SynthEntry& e = s.open();
        const std::string at = CaseName("method", c.method);
        EXPECT_TRUE(e.fresh()) << at;
        EXPECT_TRUE(e.state().shown("Label9")) << at;
        EXPECT_EQ(e.state().text("Label9"), c.a) << at;
        EXPECT_EQ(e.state().text("Label17"), "+") << at;
        EXPECT_EQ(e.state().text("Label16"), c.b) << at;
        EXPECT_EQ(e.state().text("Label18"), c.exp) << at;
        EXPECT_EQ(s.m.SynthExpText, c.exp) << at;
        EXPECT_EQ(e.state().shown("Text11"), c.method == kSynthMethodSplit) << at;
        // 289 durations 5..1445 under two heading rows
        ASSERT_EQ(e.gridRows(), 291) << at;
        EXPECT_EQ(e.cell(1, 0), "   分　");
        EXPECT_EQ(e.cell(2, 0), "    5.00000") << at;
        // From row 2 on, row r holds the duration 5 * (r - 1): row 37 is 180, row 38 is 185, and
        // the last row, 290, is 1445, one pitch beyond the TK of 1440.
        EXPECT_EQ(e.cell(290, 0), " 1445.00000") << at;
        // the intensity the fit used is blue: formula 1 up to 180, formula 2 beyond, or the mean
        const bool split = c.method == kSynthMethodSplit;
        EXPECT_EQ(e.cellBlue(37, 1), split) << at;  // 180
        // The split duration itself still belongs to formula 1, so at 180 column 2 is not blue
        // under either method.
        EXPECT_EQ(e.cellBlue(37, 2), false) << at;
        EXPECT_EQ(e.cellBlue(38, 2), split) << at;  // 185
        EXPECT_TRUE(e.cellBlue(38, 3)) << at;
    }
    Screen s;
    SynthEntry& e = s.open();
    // Row 2 is t = 5. Column 1 is 1000 / (5^(3/4) + 10) = 74.942, column 2 is 2000 / (5^(4/5) +
    // 20) = 84.660, and column 3 is the fitted formula, 810.451 / (5^(2/3) + 7.610) = 76.937.
    EXPECT_EQ((std::vector<std::string>{e.cell(2, 1), e.cell(2, 2), e.cell(2, 3)}),
              (std::vector<std::string>{"    74.942", "    84.660", "    76.937"}));
}

TEST(SynthEntry, FourDecimalsOfB)
{
    Screen s;
    WorkedInputs(s.m, kSynthMethodSplit, kBDecimalsFour);
    SynthEntry& e = s.open();
    // The text is padded to the width of its mask: 7.6098 takes six characters and gets four
    // spaces in front, ten in all.
    EXPECT_EQ(e.state().text("Label16").size(), std::string("####0.0000").size());
    // The stored b is rounded too, not just its text: 7.6098 * 10000 is a whole number, which an
    // unrounded b would miss.
    EXPECT_DOUBLE_EQ(s.m.IntensityToolB * 10000, std::round(s.m.IntensityToolB * 10000));
}

TEST(SynthEntry, CalculationChecksInOrderAndShowsNoFormulaOnRefusal)
{
    struct Case {
        void (*spoil)(Model&);
        std::string message;
    };
    // Several cases spoil two inputs at once to pin the order: the message must be that of the
    // earlier check, so TK 0 together with a1 0 reports TK. The cases are listed in the order of
    // the checks. A split equal to TK is refused, even though the average method is in use here.
    const Case cases[] = {
        {[](Model& m) { m.IntensityToolMaxDuration = 0; m.IntensityToolA1 = 0; }, kToolMsgTk},
        {[](Model& m) { m.IntensityToolSplitDuration = 1440; m.IntensityToolA1 = 0; }, kToolMsgSplit},
        {[](Model& m) { m.IntensityToolA1 = 0; m.IntensityToolN1 = 0; }, kToolMsgA1},
        {[](Model& m) { m.IntensityToolN1 = -1; m.IntensityToolM2 = 0; }, kToolMsgN1},
        {[](Model& m) { m.IntensityToolM1 = 0; }, kToolMsgM1},
        {[](Model& m) { m.IntensityToolA2 = 0; }, kToolMsgA2},
        {[](Model& m) { m.IntensityToolN2 = 0; }, kToolMsgN2},
        {[](Model& m) { m.IntensityToolM2 = 0; m.IntensityToolPitch = 0; }, kToolMsgM2},
        {[](Model& m) { m.IntensityToolPitch = 0; }, kToolMsgPitch},
        // one sampled duration only: no formula can be fitted
        {[](Model& m) { m.IntensityToolPitch = 2000; }, kToolMsgTooFewRows},
    };
    for (const Case& c : cases) {
        Screen s(kSynthMethodAverage);
        SynthEntry& e = s.open();
        ASSERT_TRUE(e.state().shown("Label9"));
        // The input is spoiled in the model after open(); spoiled earlier, a TK or pitch of 0
        // would have been replaced by load() with its default, and the check would not see it.
        c.spoil(s.m);
        EXPECT_FALSE(e.calculate()) << c.message;
        EXPECT_EQ(s.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{c.message});
        EXPECT_EQ(s.prompt.texts(ScriptedPrompt::Kind::Beep).size(), 1u);
        EXPECT_FALSE(e.state().shown("Label9")) << c.message;
        EXPECT_FALSE(e.state().shown("Line3")) << c.message;
        EXPECT_EQ(e.gridRows(), 2) << c.message;
        EXPECT_FALSE(e.fresh()) << c.message;
    }
}

TEST(SynthEntry, MainButtonStoresAndReturnsToTheRainfallScreenThroughThePreview)
{
    Screen s;
    s.m.ReturnContext = kReturnFromSynthTool;
    // These two play the job already set when the tool was entered. leave() must keep them in the
    // Saved fields, since its own job, kind 6 with sub-kind 1, takes their place in the model.
    s.m.PrintJobKind = 1, s.m.PrintJobSubKind = 3;
    s.m.ResultPrintOn = 1;
    s.m.PageNumberOn = 2;
    SynthEntry& e = s.open();
    EXPECT_EQ(e.leave(), Route::to("Kouujoken"));
    EXPECT_EQ(s.previews, (std::vector<Screen::Preview>{{6, 1, 0}}));
    EXPECT_EQ(s.m.PrintJobKindSaved, 1);
    EXPECT_EQ(s.m.PrintJobSubKindSaved, 3);
    EXPECT_EQ(s.m.PageNumberOn, 1);
    EXPECT_DOUBLE_EQ(s.m.IntensityToolA, 810.451);
    // the settings file holds the inputs
    Model read;
    read.DataFolder = s.m.DataFolder;
    ASSERT_TRUE(ToolSettingsLoad(read, ToolFile::Kyod1, s.prompt));
    EXPECT_EQ(read.SynthMethod, kSynthMethodSplit);
    EXPECT_DOUBLE_EQ(read.IntensityToolSplitDuration, 180);
    EXPECT_DOUBLE_EQ(read.IntensityToolM2, 5);
}

TEST(SynthEntry, MainButtonFromTheMenu)
{
    struct Case {
        int16_t print, scale;
        std::optional<Route> route;
        size_t previews;
    };
    // A route of nullopt means the screen is not left: with printing on (1) at window scale, the
    // preview is called and the screen stays. The small scale, or printing off (2), leaves with
    // done() and no preview.
    for (const Case& c : {Case{1, kPreviewScaleWindow, std::nullopt, 1}, Case{1, kPreviewScaleSmall, Route::done(), 0},
                          Case{2, kPreviewScaleWindow, Route::done(), 0}}) {
        Screen s;
        s.m.JobKind = kJobSynthTool;
        s.m.ResultPrintOn = c.print;
        s.m.PreviewScale = c.scale;
        SynthEntry& e = s.open();
        const std::string at = CaseName("print", c.print, "scale", c.scale);
        EXPECT_EQ(e.leave(), c.route) << at;
        ASSERT_EQ(s.previews.size(), c.previews) << at;
        if (c.previews) {
            EXPECT_EQ(s.previews[0], (Screen::Preview{6, 1, 1})) << at;
        }
        EXPECT_EQ(s.m.SkipToolPrint, 0) << at;
        EXPECT_TRUE(std::filesystem::exists(ToolSettingsPath(s.m, ToolFile::Kyod1))) << at;
    }
}

TEST(SynthEntry, MainButtonChecksBeforeStoring)
{
    Screen s;
    SynthEntry& e = s.open();
    // store() takes the value as it is; leave() then finds 2000 beyond the TK of 1440 and stops
    // before the settings file and the preview.
    e.store(SynthInputField::Split, 2000);  // beyond TK
    EXPECT_EQ(e.leave(), std::nullopt);
    EXPECT_EQ(s.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{kToolMsgSplit});
    EXPECT_FALSE(std::filesystem::exists(ToolSettingsPath(s.m, ToolFile::Kyod1)));
    EXPECT_TRUE(s.previews.empty());
}

TEST(SynthEntry, EditAfterCalculatingMakesTheResultStale)
{
    Screen s;
    s.m.ResultPrintOn = 2;
    SynthEntry& e = s.open();
    ASSERT_TRUE(e.fresh());
    e.store(SynthInputField::A1, 1000);  // the same value: still fresh
    EXPECT_TRUE(e.fresh());
    e.store(SynthInputField::Split, 60);
    EXPECT_FALSE(e.fresh());
    EXPECT_DOUBLE_EQ(s.m.IntensityToolA, 810.451);  // the old result until it is recalculated
    EXPECT_EQ(e.leave(), Route::done());
    // The expected result is calculated directly from the edited inputs, apart from the
    // controller, so it shows that leave() recalculated the stale one. The comparison with 810.451
    // makes sure that a split of 60 changes a at all.
    const SynthResult expected = SynthesizeFormulas(SynthInputFromModel(s.m));
    EXPECT_DOUBLE_EQ(s.m.IntensityToolA, expected.a);
    EXPECT_NE(expected.a, 810.451);
    // the unit change marks it stale too
    Screen t;
    SynthEntry& f = t.open();
    f.chooseUnit(2);
    EXPECT_FALSE(f.fresh());
}

// "前画面" and "ﾒﾆｭｰ" under the tools' result rule: with no edit the opening's result stands (no
// calculation, nothing said); after an edit they calculate first; a refused edit is told and
// withdraws the formula, and they leave all the same.
TEST(SynthEntry, BackAndMenuRecalculateOnlyAfterAnEditAndWithdrawARefusal)
{
    struct Case {
        const char* name;
        std::optional<double> split;  // stored before leaving
        bool viaMenu;
        bool refused;
    };
    const Case cases[] = {
        {"no edit, 前画面", std::nullopt, false, false}, {"no edit, ﾒﾆｭｰ", std::nullopt, true, false},
        {"split 60, 前画面", 60, false, false},          {"split 60, ﾒﾆｭｰ", 60, true, false},
        {"split beyond TK, 前画面", 2000, false, true},  {"split beyond TK, ﾒﾆｭｰ", 2000, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen s;
        SynthEntry& e = s.open();
        ASSERT_DOUBLE_EQ(s.m.IntensityToolA, 810.451);
        if (c.split) e.store(SynthInputField::Split, *c.split);
        const Route out = c.viaMenu ? e.menu() : e.back();
        // The route is the same in the refused cases, unlike leave(), which returns nullopt and
        // stays when a check fails.
        EXPECT_EQ(out, c.viaMenu ? Route::menu() : Route::back(kSynthMethodScreen));
        const std::vector<std::string> said = s.prompt.texts(ScriptedPrompt::Kind::Message);
        if (c.refused) {
            EXPECT_EQ(said, std::vector<std::string>{kToolMsgSplit});
            // The a of 0 and the empty exponent text replace the opening's result, so that 810.451
            // does not stay in the model beside inputs it no longer belongs to.
            EXPECT_EQ(s.m.IntensityToolA, 0);
            EXPECT_EQ(s.m.SynthExpText, "");
        } else {
            EXPECT_EQ(said, std::vector<std::string>{});
            const double a = c.split ? SynthesizeFormulas(SynthInputFromModel(s.m)).a : 810.451;
            EXPECT_DOUBLE_EQ(s.m.IntensityToolA, a);
            if (c.split) {
                EXPECT_NE(a, 810.451);
            }
        }
    }
}

}  // namespace
}  // namespace kelvo::gui
