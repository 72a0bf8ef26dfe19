// The off-site input screen's controller: the defaults of an empty load, the fields that store
// before they check (Z and Qc above all), the intensity check of both buttons, the verdict with the
// inflow equal to Qc, and "次画面"'s checks in their order, its refusal of a calculation without a
// maximum every time it is pressed, and its recalculation of a stale one.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "core/model/model.h"
#include "core/model/projectvalues.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "tools/kanben/gkaninpoff.h"
#include "tools/kanben/offsitevolume.h"

namespace kelvo::gui {
namespace {

// Each test builds its own model, scripted prompt and controller, sets inputs in the model, calls
// open(), and then reads the labels through st() and the refusals through messages() and beeps().
// The controller is constructed from the model and the prompt, so both have to stay declared above
// it.
struct OffScreen {
    Model m;
    ScriptedPrompt prompt;
    Gkaninpoff screen{m, prompt};

    // Kind 3 off-site, the worked site of the two-zone calculation: a 1000, b 10, n = m = 1,
    // Tpch 10, T 1440, Qc 0.005, Z 2; zone 1 of 1000 m2 (f 0.9, 10 basins of 0.5 m3/hr), zone 2
    // of 500 m2 (f 0.5): (4) = 0.015472 > Qc, V = 6.181 + 2.162 = 8.343 m3 (F of each zone unrounded).
    explicit OffScreen(bool filled = true)
    {
        // t refers to the model itself, so values written through t and through m land in the same
        // object.
        KanbenTool& t = m;
        t.KanbenKind = 3;
        t.KanbenSite = kKanbenOffSite;
        m.FormulaBDecimals = 1;
        m.FormulaBFormat = "####0.000";
        m.KanbenFormulaForm = kFormulaFormGeneral;
        // The unfilled screen still has its kind, site and b format. Only the formula, durations,
        // Qc, Z and areas are left as the model starts them, which is what the test of the
        // defaults needs.
        if (!filled) return;
        t.KanbenA = 1000;
        t.KanbenB = 10;
        t.KanbenN = 1;
        t.KanbenM = 1;
        t.KanbenOffTpch = 10;
        t.KanbenDuration = 1440;
        t.KanbenQc = 0.005f;
        t.KanbenZ = 2;
        SubAreas(0.5);
    }
    // basinQ is the infiltration of one basin in m3/hr. Row 1 has 10 basins on 1000 m2, so 0.5
    // gives 5 m3/hr, or 5 mm/hr over the zone, and 50 gives 500 mm/hr. Row 2 gets no basins.
    void SubAreas(double basinQ)
    {
        KanbenTool& t = m;
        t.KanbenFacilityRows = 2;
        t.KanbenRowZone(1) = 1;
        t.KanbenFacArea(1) = 1000;
        t.KanbenSubCoef(1) = 0.9f;
        t.KanbenSubBasinQ(1) = basinQ;
        t.KanbenSubBasinN(1) = 10;
        t.KanbenRowZone(2) = 2;
        t.KanbenFacArea(2) = 500;
        t.KanbenSubCoef(2) = 0.5f;
        // The sums are taken from the rows, so they are formed after both rows are written; a test
        // that changes the rows itself has to call this again.
        KanbenSubAreaSums(m);
    }
    // Inputs that the opening calculation should see have to be in the model before this call. A
    // later change needs calculate(), next() or another way out to reach the results.
    void open()
    {
        screen.load();
        screen.activate();
    }
    std::vector<std::string> messages() const { return prompt.texts(ScriptedPrompt::Kind::Message); }
    int beeps() const { return static_cast<int>(prompt.texts(ScriptedPrompt::Kind::Beep).size()); }
    const ScreenState& st() const { return screen.state(); }
};

// An unknown name throws with that name instead of dereferencing null. The result refers to an
// element of rows, so callers keep rows in a local for as long as they use it.
const FieldRow& Field(const FieldRows& rows, const char* name)
{
    const FieldRow* row = FindField(rows, name);
    if (!row) throw std::logic_error(name);
    return *row;
}

TEST(GkaninpoffScreen, AnEmptyLoadShowsTheDefaultsAndCalculatesNothing)
{
    OffScreen s(false);
    s.open();
    const KanbenTool& t = s.m;
    EXPECT_EQ(t.KanbenOffTpch, 10.0f);
    EXPECT_EQ(t.KanbenDuration, 1440.0f);
    EXPECT_EQ(t.KanbenZ, 2.0f);
    EXPECT_EQ(t.KanbenTiUnit, 1);
    EXPECT_EQ(t.KanbenTiFactor, 1.0f);
    EXPECT_EQ(t.KanbenTiUnitText, "　分");
    EXPECT_EQ(t.KanbenTimeBasis, kKanbenTimeBasisResult);
    EXPECT_EQ(t.KanbenPitchPrint, 2);
    // The options mirror the model: the result basis checks Option6 and the duration basis
    // Option5, so exactly one of the two may be checked here.
    EXPECT_TRUE(s.st().checked("Option1"));
    EXPECT_TRUE(s.st().checked("Option6"));
    EXPECT_FALSE(s.st().checked("Option5"));
    const FieldRows rows = s.screen.fields();
    // Formats the current cell value by the field's own rule, so the text of the box is tested and
    // not just the stored number: 1440 becomes " 1440.000".
    auto shown = [&rows](const char* name) { return Field(rows, name).rule.display(Field(rows, name).cell.get()); };
    EXPECT_EQ(shown("Text1"), " 10");
    EXPECT_EQ(shown("Text8"), " 1440.000");
    EXPECT_EQ(shown("Text10"), " 2.00");
    // a and m still 0: the activation is silent and the frame stays empty
    EXPECT_TRUE(s.messages().empty());
    EXPECT_EQ(s.m.ToolCalcFresh, 0);
    EXPECT_EQ(s.st().text("Label20"), "");
    EXPECT_FALSE(s.st().shown("Label50"));
    EXPECT_FALSE(s.st().shown("Label51"));
    EXPECT_EQ(s.st().text("Label1_1"), "貯留施設と浸透施設の併用計算(ｵﾌｻｲﾄ)");
}

TEST(GkaninpoffScreen, TheActivationFillsTheResultFrame)
{
    OffScreen s;
    s.open();
    EXPECT_TRUE(s.messages().empty());
    EXPECT_EQ(s.m.ToolCalcFresh, 1);
    // At Tpch 10 the intensity is 1000 / (10 + 10) = 50 mm/hr, and zone 1 yields 0.9 x 50 x 1000 /
    // 3,600,000 = 0.0125, held as 0.013. Less the infiltration 0.001 and plus zone 2's 0.003472,
    // this gives the inflow (4) of 0.015472.
    EXPECT_EQ(s.st().text("Label42"), "    0.013");
    EXPECT_EQ(s.st().text("Label46"), "   0.0050");
    // Label20 is the volume with infiltration, 6.181 + 2.162. Label23 is the volume without it,
    // 7.787 + 2.162 = 9.949.
    EXPECT_EQ(s.st().text("Label20"), "     8.343");
    EXPECT_EQ(s.st().text("Label23"), "     9.949");
    EXPECT_TRUE(s.st().shown("Label50"));
    EXPECT_FALSE(s.st().shown("Label51"));
    EXPECT_EQ(s.screen.takeFocus(), "Text4");
}

TEST(GkaninpoffScreen, AnInflowEqualToQcNeedsNoPondAndShowsNoVolume)
{
    OffScreen s;
    s.open();
    s.m.KanbenQc = s.m.KanbenOffFlow4;  // (4) exactly Qc: the test is strictly greater
    // Qc was written straight to the model and not through its field, so the calculation is asked
    // for explicitly.
    s.screen.calculate();
    EXPECT_FALSE(s.st().shown("Label50"));
    EXPECT_TRUE(s.st().shown("Label51"));
    EXPECT_EQ(s.m.KanbenOffPondNeeded, kKanbenPondNotNeeded);
    // A calculation that needs no pond shows formatted zeros, which sets it apart from a screen
    // not yet calculated, where Label20 is empty.
    for (const char* cell : {"Label20", "Label23", "Label32", "Label33"}) EXPECT_EQ(s.st().text(cell), "     0.000") << cell;
    EXPECT_EQ(s.m.RoughVolume, 0);
}

TEST(GkaninpoffScreen, ARefusedValueStaysStoredEnterKeepsTheFocusAndLeavingTells)
{
    struct Case {
        const char* field;
        double refused;
        const std::string& message;
        double accepted;
        const char* next;
    };
    // The accepted values also trace the Enter order: Text4 to Text8, then Text1, Text9, Text10
    // and Option6. A negative b is accepted, while a, m, T and Tpch refuse 0.
    const Case cases[] = {
        {"Text4", 0, kGkAMessage, 500, "Text5"},
        {"Text5", 100000, kGkBMessage, -3, "Text6"},
        {"Text6", 10000, kGkNMessage, 0.75, "Text7"},
        {"Text7", 0, kGkMMessage, 1, "Text8"},
        {"Text8", 0, kGkTMessage, 60, "Text1"},
        {"Text1", 0, kGkoTpchMessage, 5, "Text9"},
        {"Text9", 10000, kGkQcMessage, 0.25, "Text10"},
        {"Text10", 1.5, kGkZMessage, 1.25, "Option6"},
    };
    for (const Case& c : cases) {
        OffScreen s;
        s.open();
        const FieldRows rows = s.screen.fields();
        const FieldRow& row = Field(rows, c.field);
        // set() stores without checking and makes the results stale; entered() and left() each
        // check the stored value on their own. An empty name from entered() means the focus stays.
        row.cell.set(c.refused);
        EXPECT_EQ(row.cell.get(), c.refused) << c.field << ": stored before it is checked";
        EXPECT_EQ(row.entered(), "") << c.field;
        row.left();
        // One message comes from Enter and one from leaving, each with its beep. The count must
        // still be two after the accepted value.
        EXPECT_EQ(s.messages(), (std::vector<std::string>{c.message, c.message})) << c.field;
        EXPECT_EQ(s.beeps(), 2) << c.field;
        EXPECT_EQ(s.m.ToolCalcFresh, 0) << c.field << ": a changed input makes the results stale";
        row.cell.set(c.accepted);
        EXPECT_EQ(row.entered(), c.next) << c.field;
        row.left();
        EXPECT_EQ(s.messages().size(), 2u) << c.field;
    }
}

TEST(GkaninpoffScreen, ZOfTwoOrOneQuarterPassesAndAnyOtherIsRefusedByNext)
{
    // All three values are exact in binary, so comparing them as floats is reliable.
    for (const float z : {2.0f, 1.25f, 1.5f}) {
        OffScreen s;
        s.open();
        const FieldRows rows = s.screen.fields();
        Field(rows, "Text10").cell.set(z);
        const bool accepted = z != 1.5f;
        EXPECT_EQ(Field(rows, "Text10").entered(), accepted ? "Option6" : "") << z;
        const std::optional<Route> r = s.screen.next();
        EXPECT_EQ(r.has_value(), accepted) << z;
        if (!accepted) {
            EXPECT_EQ(s.messages().back(), kGkZMessage);
        }
    }
}

TEST(GkaninpoffScreen, AQcOfZeroIsHeldAsTheLeastDischargeWhileTheBoxShowsZero)
{
    OffScreen s;
    s.open();
    const FieldRows rows = s.screen.fields();
    const FieldRow& qc = Field(rows, "Text9");
    qc.cell.set(0);
    EXPECT_EQ(qc.entered(), "Text10");
    qc.left();  // Enter moved the focus on: the box is left
    EXPECT_EQ(s.m.KanbenQc, 0.000001f);
    // The stored 0.000001 rounds to 0.0000 at the four decimals of the box, so the user still sees
    // the zero that was typed.
    EXPECT_EQ(qc.rule.display(qc.cell.get()), "  0.0000");
    EXPECT_TRUE(s.messages().empty());
    s.screen.calculate();
    EXPECT_TRUE(s.st().shown("Label50")) << "the inflow is compared with 0.000001";
}

TEST(GkaninpoffScreen, TheIntensityCheckRefusesFormulasOnBothButtons)
{
    struct Case {
        int16_t form;
        double b;
        float m;
        int16_t code;
        const std::string& message;
        const char* why;
    };
    // The intensity is tested at t = 1. With a 1000 the first case gives 1000 / -4 = -250, a
    // negative intensity; in the other two the bracket itself is negative or zero, which has a
    // code and message of its own.
    const Case cases[] = {
        {kFormulaFormGeneral, -5, 1, kKanbenIntensityIsNegative, kKanbenIntensityNegative, "r(1) = a / (1 - 5) < 0"},
        {kFormulaFormKinki, -1.5, 1, kKanbenIntensityUndefined, kKanbenIntensityBracket, "sqrt(1) - 1.5 = -0.5"},
        {kFormulaFormGeneral, -1, 2, kKanbenIntensityUndefined, kKanbenIntensityBracket, "1^(1/2) - 1 = 0 divides"},
    };
    for (const Case& c : cases) {
        OffScreen s;
        s.m.KanbenFormulaForm = c.form;
        s.m.KanbenB = c.b;
        s.m.KanbenM = c.m;
        s.open();
        EXPECT_EQ(s.screen.intensityCheck(), c.code) << c.why;
        ASSERT_FALSE(s.messages().empty()) << c.why;
        EXPECT_EQ(s.messages().back(), c.message) << c.why;
        const std::vector<std::string> told = s.messages();
        // Opening and the explicit check together may tell the refusal only once; next() then
        // tells it again.
        EXPECT_EQ(std::count(told.begin(), told.end(), c.message), 1) << c.why << ": told once";
        EXPECT_EQ(s.screen.next(), std::nullopt) << c.why;
        EXPECT_EQ(s.messages().back(), c.message) << c.why;
    }
}

TEST(GkaninpoffScreen, NextChecksInOrderThenLeadsToTheDiagram)
{
    struct Case {
        const char* why;
        void (*spoil)(KanbenTool&);
        const std::string& message;
    };
    // Each of the first five cases also spoils the input checked next, so the single message
    // proves the order as well as the check. A new check between two of these needs its own case
    // here.
    const Case cases[] = {
        {"a", [](KanbenTool& t) { t.KanbenA = 0; t.KanbenN = 0; }, kGkAMessage},
        {"n", [](KanbenTool& t) { t.KanbenN = 0; t.KanbenM = 0; }, kGkNMessage},
        {"m", [](KanbenTool& t) { t.KanbenM = 10000; t.KanbenDuration = 0; }, kGkMMessage},
        {"T", [](KanbenTool& t) { t.KanbenDuration = 0; t.KanbenQc = -1; }, kGkTMessage},
        {"Qc", [](KanbenTool& t) { t.KanbenQc = -1; t.KanbenZ = 3; }, kGkQcMessage},
        {"Z", [](KanbenTool& t) { t.KanbenZ = 3; }, kGkZMessage},
        {"Tpch", [](KanbenTool& t) { t.KanbenOffTpch = 0; }, kGkoTpchMessage},
    };
    for (const Case& c : cases) {
        OffScreen s;
        s.open();
        // Set to 1 beforehand so that the 2 found below shows next() resetting it even when it
        // refuses to lead on.
        s.m.KanbenPitchPrint = 1;
        c.spoil(s.m);
        EXPECT_EQ(s.screen.next(), std::nullopt) << c.why;
        ASSERT_EQ(s.messages().size(), 1u) << c.why;
        EXPECT_EQ(s.messages().back(), c.message) << c.why;
        EXPECT_EQ(s.m.KanbenPitchPrint, 2) << c.why;
    }
    OffScreen s;
    s.open();
    s.m.KanbenQc = 0;  // accepted, held as the least discharge
    const std::optional<Route> r = s.screen.next();
    EXPECT_EQ(r, Route::next(kKanbenOffSiteGraphScreen));
    EXPECT_EQ(s.m.KanbenQc, 0.000001f);
    EXPECT_EQ(s.m.KanbenValueChoice, 1);
}

TEST(GkaninpoffScreen, NextRecalculatesAStaleResultBeforeItLeads)
{
    OffScreen s;
    s.open();
    const FieldRows rows = s.screen.fields();
    // A smaller permitted discharge leaves more water to store, so the recalculated volume must
    // grow. The edit alone recalculates nothing, which is why the old volume can still be read
    // after it.
    Field(rows, "Text9").cell.set(0.004);  // another Qc: the shown volumes no longer belong to it
    EXPECT_EQ(s.m.ToolCalcFresh, 0);
    const double before = s.m.KanbenVolumeRounded;
    ASSERT_TRUE(s.screen.next());
    EXPECT_EQ(s.m.ToolCalcFresh, 1);
    EXPECT_GT(s.m.KanbenVolumeRounded, before);
    EXPECT_EQ(s.m.RoughVolume, s.m.KanbenVolumeRounded);
}

// The volume handed on stands through a visit; after an edit "前画面", "当初" and "ﾒﾆｭｰ" calculate first,
// and a refused calculation withdraws it, saying why.
TEST(GkaninpoffScreen, TheWaysOutKeepTheVolumeOrFollowAnEdit)
{
    enum class Way { Back, First, Menu };
    struct Case {
        const char* what;
        Way way;
        const char* field;  // stored before leaving; nullptr: no edit
        double value;
        bool larger;        // a larger volume of the new Qc; else as before, or 0 when refused
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"visit, ﾒﾆｭｰ", Way::Menu, nullptr, 0, false, {}},
        {"visit, 前画面", Way::Back, nullptr, 0, false, {}},
        {"Qc 0.004, ﾒﾆｭｰ", Way::Menu, "Text9", 0.004, true, {}},
        {"Qc 0.004, 当初", Way::First, "Text9", 0.004, true, {}},
        {"Qc 0.004, 前画面", Way::Back, "Text9", 0.004, true, {}},
        {"a 0, ﾒﾆｭｰ", Way::Menu, "Text4", 0, false, {kGkAMessage}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OffScreen s;
        s.open();
        const double first = s.m.RoughVolume;
        // The starting volume has to be positive, or a withdrawn volume of 0 could not be told
        // from a kept one.
        ASSERT_GT(first, 0);
        if (c.field) {
            const FieldRows rows = s.screen.fields();
            Field(rows, c.field).cell.set(c.value);
        }
        switch (c.way) {
        case Way::Back: s.screen.back(); break;
        case Way::First: s.screen.first(); break;
        case Way::Menu: s.screen.menu(); break;
        }
        if (c.larger) {
            EXPECT_GT(s.m.RoughVolume, first);
            EXPECT_EQ(s.m.RoughVolume, s.m.KanbenVolumeRounded);
        } else {
            EXPECT_EQ(s.m.RoughVolume, c.messages.empty() ? first : 0.0);
        }
        EXPECT_EQ(s.messages(), c.messages);
        // The edit mark is cleared on every way out, also when the calculation was refused.
        EXPECT_EQ(s.m.ToolEditedSinceResult, 0);
    }
}

TEST(GkaninpoffScreen, NextRefusesACalculationWithoutAMaximumEveryTime)
{
    OffScreen s;
    // The rainfall 1000 / (t + 10) stays below 100 mm/hr, so it never reaches this infiltration
    // rate.
    s.SubAreas(50);  // Fc of 500 mm/hr: zone 1 has no positive root
    // Zone 2 alone yields 0.003472 m3/s, which is above this limit but below the fixture's 0.005.
    s.m.KanbenQc = 0.001f;
    s.open();
    ASSERT_EQ(s.m.KanbenNoMaximum, 1);
    ASSERT_EQ(s.messages().size(), 1u);
    const std::string told = s.messages().back();
    for (int press = 1; press <= 2; ++press) {
        EXPECT_EQ(s.screen.next(), std::nullopt) << press;
        // Opening told it once, so the presses bring the count to 2 and then 3.
        EXPECT_EQ(s.messages().size(), 1u + press) << press;
        EXPECT_EQ(s.messages().back(), told) << press;
    }
}

TEST(GkaninpoffScreen, NextWithoutAnAreaStaysAndTells)
{
    OffScreen s;
    s.m.KanbenFacilityRows = 0;
    // The sums are formed again so that they match the empty table and not the two rows of the
    // fixture.
    KanbenSubAreaSums(s.m);
    s.open();
    EXPECT_TRUE(s.messages().empty());
    EXPECT_EQ(s.screen.next(), std::nullopt);
    EXPECT_EQ(s.messages(), std::vector<std::string>{kGkoMissingDataMessage});
}

TEST(GkaninpoffScreen, EnteredBackwardsItCalculatesOnLoadingAndTheWaysBack)
{
    OffScreen s;
    s.m.NavBackFlag = -1;
    s.m.ReturnContext = kReturnFromPondingTime;
    // Only load() is called: entered backwards, the screen has its results before any activation.
    // The return context is used up on the way and reads 0 afterwards.
    s.screen.load();
    EXPECT_EQ(s.m.ToolCalcFresh, 1);
    EXPECT_EQ(s.st().text("Label20"), "     8.343");
    EXPECT_EQ(s.m.ReturnContext, 0);
    EXPECT_EQ(s.screen.back(), Route::back(kKanbenSubAreaScreen));
    EXPECT_EQ(s.screen.first(), Route::first(kFileDialogScreen));
    EXPECT_EQ(s.screen.menu(), Route::menu());
}

TEST(GkaninpoffScreen, TheTiUnitChangesOnlyTheFactorAndTheText)
{
    OffScreen s;
    s.open();
    s.screen.chooseTiUnit(2);
    EXPECT_EQ(s.m.KanbenTiFactor, 60.0f);
    EXPECT_EQ(s.m.KanbenTiUnitText, "時間");
    // The unit does not convert the inputs: T stays 1440 and does not become 24.
    EXPECT_EQ(s.m.KanbenDuration, 1440.0f);
    EXPECT_EQ(s.m.KanbenOffTpch, 10.0f);
    EXPECT_TRUE(s.st().checked("Option2"));
    EXPECT_EQ(s.screen.takeFocus(), "Text4");
    s.screen.chooseTimeBasis(1);
    EXPECT_EQ(s.m.KanbenTimeBasis, kKanbenTimeBasisDuration);
    EXPECT_TRUE(s.st().checked("Option5"));
}

TEST(GkaninpoffScreen, FirstAndMenuAreHiddenFromTheToolsMenuAndForTheLevelTable)
{
    // Either condition alone hides both buttons, and load() is enough to decide it.
    for (const auto& [job, hfv, shown] : {std::tuple{0, 0, true}, {4, 0, false}, {0, 9, false}}) {
        OffScreen s;
        s.m.JobKind = static_cast<int16_t>(job);
        s.m.KanbenFromHfv = static_cast<int16_t>(hfv);
        s.screen.load();
        EXPECT_EQ(s.st().shown("Command1"), shown) << job << hfv;
        EXPECT_EQ(s.st().shown("Command4"), shown) << job << hfv;
    }
}

}  // namespace
}  // namespace kelvo::gui
