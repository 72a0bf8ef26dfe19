// The side-weir conditions screen's rules: the defaults a new pond gets, what the options show, the
// fields' ranges and messages (the face slopes stored as the model keeps them: downstream m2/n2 in
// WeirM2/WeirN2, upstream m1/n1 in WeirM1/WeirN1), the order of the checks of "次画面" and where
// "前画面" leads.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chains/pondchains.h"
#include "core/model/lateralranges.h"
#include "core/model/model.h"
#include "core/model/modelalloc.h"
#include "lateral/kelvo2isekijoken.h"

namespace kelvo::gui {
namespace {

// A second-mode project of one pond, the current one.
void LateralPond(Model& m)
{
    // The mode and the pond counts go in before ModelAlloc, because the lateral tables depend on
    // them: a pond allocated without this mode has no weir data, and the screens turn it away.
    m.ProductMode = kProductLateral;
    m.StageCount = 1;
    m.MaxPondsPerStage = 1;
    ModelAlloc(m);
    // Indexes count from 1, so the controller works on the pond that the tests read back at (1,
    // 1).
    m.CurStage = 1;
    m.CurPond = 1;
}

// The model and the prompt are declared before the controller because its initializer takes them.
// The controller is therefore built while the model is still unallocated; the constructor body
// allocates the pond afterwards, and a test that wants the defaults calls load() itself.
struct Screen {
    Model m;
    ScriptedPrompt prompt;
    SideWeirConditions weir{m, prompt};
    Screen() { LateralPond(m); }
    // Rebuilds the field table on each call, so the rules and Enter targets match the present
    // choices. The returned reference points into rows and ends with the next call, so use one row
    // before asking for another. The name must be one of the screen's fields, since the result of
    // the search is dereferenced directly.
    const FieldRow& row(const std::string& name)
    {
        rows = weir.fields();
        return *FindField(rows, name);
    }
    FieldRows rows;
};

// Mode 1 shows as Option1. The coefficient cases sit two further on, case + 2: case 1 is Option3,
// case 2 is Option4 and case 4 is Option6.
TEST(SideWeirLoad, ANewPondGetsTheDefaultsAndShowsCaseFourWithTheSlopeFollowingTheBed)
{
    Screen s;
    s.weir.load();
    EXPECT_EQ(s.m.WeirSlopeMode(1, 1), 1);
    EXPECT_EQ(s.m.WeirCoefCase(1, 1), kWeirCoefCaseRectangular);
    EXPECT_FLOAT_EQ(s.m.WeirFroude(1, 1), 1.0f);
    EXPECT_FLOAT_EQ(s.m.WeirVelocityHeadFactor(1, 1), 1.0f);
    const ScreenState& st = s.weir.state();
    EXPECT_TRUE(st.checked("Option1"));
    EXPECT_TRUE(st.checked("Option6"));
    for (const char* hidden : {"Label43", "Label44", "Text4", "Text5", "Text6", "Text7", "Text8", "Label40", "Text3"})
        EXPECT_FALSE(st.shown(hidden)) << hidden;
    // What the fields then show.
    EXPECT_EQ(s.row("Text9").rule.display(s.m.WeirFroude(1, 1)), "1.00");
    EXPECT_EQ(s.row("Text10").rule.display(s.m.WeirVelocityHeadFactor(1, 1)), "1.00");
    // The leading blanks belong to the expected text: the width is padded to eight characters and
    // the crest to seven, both with three decimals.
    EXPECT_EQ(s.row("Text1").rule.display(s.m.WeirWidth(1, 1)), "   0.000");
    EXPECT_EQ(s.row("Text2").rule.display(s.m.WeirCrest(1, 1)), "  0.000");
}

// A Froude number of 1.2 differs from the default 1.0, so a load that wrote its defaults over
// stored values would show here, on the first pass or the second.
TEST(SideWeirLoad, StoredChoicesStayAndAreShownLoadingTwiceChangesNothing)
{
    Screen s;
    s.m.WeirSlopeMode(1, 1) = 2;
    s.m.WeirCoefCase(1, 1) = 2;
    s.m.WeirFroude(1, 1) = 1.2f;
    s.weir.load();
    s.weir.load();
    EXPECT_EQ(s.m.WeirSlopeMode(1, 1), 2);
    EXPECT_EQ(s.m.WeirCoefCase(1, 1), 2);
    EXPECT_FLOAT_EQ(s.m.WeirFroude(1, 1), 1.2f);
    const ScreenState& st = s.weir.state();
    EXPECT_TRUE(st.checked("Option2"));
    EXPECT_TRUE(st.checked("Option4"));
    for (const char* shown : {"Label43", "Label44", "Text4", "Text5", "Text6", "Text7", "Text8", "Label46", "Label49"})
        EXPECT_TRUE(st.shown(shown)) << shown;
}

// A case decides which fields are seen, not what they hold: m2 = 3 survives the stay in case 4,
// where its field is hidden, and is there again in case 2.
TEST(SideWeirOptions, SwitchingCasesKeepsTheFaceSlopes)
{
    Screen s;
    s.weir.load();
    s.m.WeirM2(1, 1) = 3;
    s.weir.chooseCase(2);
    EXPECT_TRUE(s.weir.state().shown("Text5"));
    s.weir.chooseCase(4);
    EXPECT_FALSE(s.weir.state().shown("Text5"));
    s.weir.chooseCase(2);
    EXPECT_FLOAT_EQ(s.m.WeirM2(1, 1), 3.0f);
    EXPECT_EQ(s.m.WeirCoefCase(1, 1), 2);
}

// The focus goes to the first field the option leads to: the own slope for Option2, the face
// slopes for Options 3 to 5, and straight to "次画面" for Option6, which has no face slopes to fill
// in. No load() is needed, as the option number alone decides.
TEST(SideWeirOptions, MouseReleaseMovesTheFocus)
{
    Screen s;
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "Text2"}, {2, "Text4"}, {3, "Text5"}, {4, "Text5"}, {5, "Text5"}, {6, "Command21"}};
    for (const auto& [option, focus] : cases) {
        s.weir.optionMouseUp(option);
        EXPECT_EQ(s.weir.takeFocus(), focus) << option;
    }
}

// Each field: the value it refuses and the one it accepts at the edge, and what it stores.
struct FieldCase {
    const char* field;
    // The two values lie one step apart at the limit. Where zero is refused, the accepted value is
    // the smallest the display can show, such as 0.01 for Fr with two decimals or 0.001 for the
    // width with three.
    double refused;
    double accepted;
    const char* message;
};

TEST(SideWeirFields, RangesAndMessagesOfEveryField)
{
    const std::vector<FieldCase> cases = {
        {"Text9", 0, 0.01, "フルード数は\r\n0より大きい数値を入力のこと"},
        {"Text10", 0, 0.01, "流速水頭の補正係数は\r\n0より大きい数値を入力のこと"},
        {"Text1", 0, 0.001, "堰幅Lは\r\n0より大きい数値を入力のこと"},
        {"Text4", -0.1, 0, "勾配isは\r\n0又は､0より大きい数値を入力のこと"},
        {"Text2", -0.001, 0, "敷高は\r\n0又は､0より大きい数値を入力のこと"},
        {"Text5", -1, 0, "堰下流勾配m2は\r\n0又は､0より大きい数値を入力のこと"},
        {"Text6", -1, 0, "堰下流勾配n2は\r\n0又は､0より大きい数値を入力のこと"},
        {"Text7", -1, 0, "堰上流勾配m1は\r\n0又は､0より大きい数値を入力のこと"},
        {"Text8", -1, 0, "堰上流勾配n1は\r\n0又は､0より大きい数値を入力のこと"},
    };
    Screen s;
    for (const FieldCase& c : cases) {
        const NumericRule& rule = s.row(c.field).rule;
        // An empty result means the value is accepted. The texts in the table are those for
        // leaving a field; the Enter text can differ by a closing blank, so the two occasions are
        // not interchangeable here.
        EXPECT_EQ(rule.refusal(c.refused, NumericRule::Occasion::Leave), std::optional<std::string>(c.message)) << c.field;
        EXPECT_FALSE(rule.refusal(c.accepted, NumericRule::Occasion::Enter)) << c.field;
        EXPECT_TRUE(rule.beepOnRefusal()) << c.field;
    }
    // Beyond what its characters hold no field takes a value, so neither does the check after a read.
    const std::pair<const char*, double> tops[] = {{"Text9", 9999},     {"Text10", 9999}, {"Text1", 10000},
                                                   {"Text4", 99999999}, {"Text2", 10000}, {"Text5", 99999},
                                                   {"Text6", 99999},    {"Text7", 99999}, {"Text8", 99999}};
    for (const auto& [field, top] : tops) {
        const NumericRule& rule = s.row(field).rule;
        EXPECT_FALSE(rule.refusal(top, NumericRule::Occasion::Leave)) << field;
        // The step of one percent stays clear of rounding in a single: 99999999 is kept as 1E+08,
        // which must still pass, while about 1.01E+08 must not.
        EXPECT_TRUE(rule.refusal(top * 1.01, NumericRule::Occasion::Leave)) << field;
        EXPECT_TRUE(rule.refusal(3.4e38, NumericRule::Occasion::Leave)) << field;
    }
    // Fr, the factor and the crest end their Enter message with a blank.
    for (const char* field : {"Text9", "Text10", "Text2"}) {
        // -1 lies below the limit of all three fields, whether zero itself is allowed (the crest)
        // or not (Fr and the factor).
        const auto enter = s.row(field).rule.refusal(-1, NumericRule::Occasion::Enter);
        ASSERT_TRUE(enter);
        EXPECT_EQ(enter->back(), ' ') << field;
    }
}

// Four different numbers make a swap of faces or of m and n visible.
TEST(SideWeirFields, FaceSlopeFieldsStoreTheDownstreamFaceInM2AndTheUpstreamFaceInM1)
{
    Screen s;
    s.row("Text5").cell.set(1);
    s.row("Text6").cell.set(2);
    s.row("Text7").cell.set(3);
    s.row("Text8").cell.set(4);
    EXPECT_FLOAT_EQ(s.m.WeirM2(1, 1), 1);
    EXPECT_FLOAT_EQ(s.m.WeirN2(1, 1), 2);
    EXPECT_FLOAT_EQ(s.m.WeirM1(1, 1), 3);
    EXPECT_FLOAT_EQ(s.m.WeirN1(1, 1), 4);
}

// Enter goes to the option that is checked at that moment, not to a fixed one: from the width to
// the slope option, from the crest to the case option.
TEST(SideWeirFields, EnterTargetsFollowTheSlopeModeAndTheCase)
{
    Screen s;
    s.weir.load();
    EXPECT_EQ(s.row("Text1").entered(), "Option1");
    s.weir.chooseSlopeMode(2);
    EXPECT_EQ(s.row("Text1").entered(), "Option2");
    EXPECT_EQ(s.row("Text2").entered(), "Option6");
    s.weir.chooseCase(1);
    EXPECT_EQ(s.row("Text2").entered(), "Option3");
    EXPECT_EQ(s.row("Text8").next, "Command21");
}

// "次画面": the first failing check of a pond that is otherwise valid (L 20, Hc 10, case 1).
struct NextCase {
    const char* name;
    std::function<void(Model&)> spoil;
    std::string message;  // "" passes
};

// Two entries spoil two values at once to fix the order: Fr is reported before the width, and m2
// before n1. The entries that pass with -1 in a field show that is is skipped in slope mode 1 and
// the faces in case 4.
TEST(SideWeirNext, ChecksInOrderAndOnlyWhatTheChoicesUse)
{
    const std::vector<NextCase> cases = {
        {"valid", [](Model&) {}, ""},
        {"Fr", [](Model& m) { m.WeirFroude(1, 1) = 0; }, "フルード数は\r\n0より大きい数値を入力のこと"},
        {"FrBeforeWidth", [](Model& m) { m.WeirFroude(1, 1) = 0; m.WeirWidth(1, 1) = 0; },
         "フルード数は\r\n0より大きい数値を入力のこと"},
        {"factor", [](Model& m) { m.WeirVelocityHeadFactor(1, 1) = -1; }, "流速水頭の補正係数は\r\n0より大きい数値を入力のこと"},
        {"width", [](Model& m) { m.WeirWidth(1, 1) = 0; }, "堰幅Lは\r\n0より大きい数値を入力のこと"},
        {"crest", [](Model& m) { m.WeirCrest(1, 1) = -0.5f; }, "敷高は\r\n0又は､0より大きい数値を入力のこと"},
        {"crest0", [](Model& m) { m.WeirCrest(1, 1) = 0; }, ""},
        {"ownSlope", [](Model& m) { m.WeirSlopeMode(1, 1) = 2; m.WeirSlope(1, 1) = -1; },
         "勾配isは\r\n0又は､0より大きい数値を入力のこと"},
        // the widest value the field takes, as its single keeps it (1E+08), passes
        {"ownSlopeAtItsTop", [](Model& m) { m.WeirSlopeMode(1, 1) = 2; m.WeirSlope(1, 1) = 99999999; }, ""},
        {"bedSlopeIgnoresIs", [](Model& m) { m.WeirSlope(1, 1) = -1; }, ""},
        {"m2", [](Model& m) { m.WeirM2(1, 1) = -1; m.WeirN1(1, 1) = -1; }, "堰下流勾配m2は\r\n0又は､0より大きい数値を入力のこと"},
        {"n1", [](Model& m) { m.WeirN1(1, 1) = -1; }, "堰上流勾配n1は\r\n0又は､0より大きい数値を入力のこと"},
        {"FrBeyondItsField", [](Model& m) { m.WeirFroude(1, 1) = 3.4e38f; }, "フルード数は\r\n0より大きい数値を入力のこと"},
        {"faceBeyondItsField", [](Model& m) { m.WeirN2(1, 1) = 1e6f; }, "堰下流勾配n2は\r\n0又は､0より大きい数値を入力のこと"},
        {"case4IgnoresFaces", [](Model& m) { m.WeirCoefCase(1, 1) = 4; m.WeirM1(1, 1) = -1; }, ""},
    };
    for (const NextCase& c : cases) {
        Screen s;
        // Case 1 is chosen so that the face slopes take part in the checks; left at zero they
        // pass. Fr and the factor come from load().
        s.m.WeirWidth(1, 1) = 20;
        s.m.WeirCrest(1, 1) = 10;
        s.m.WeirCoefCase(1, 1) = 1;
        s.weir.load();
        // Spoiling comes after load(), which fills in defaults and could otherwise replace a zero
        // Fr by 1.0 before the check sees it.
        c.spoil(s.m);
        const auto route = s.weir.next();
        if (c.message.empty()) {
            // The assertion guards the dereference below; if it fails, the remaining cases do not
            // run.
            ASSERT_TRUE(route) << c.name;
            EXPECT_EQ(*route, Route::next(kLateralChannelScreen)) << c.name;
            EXPECT_TRUE(s.prompt.texts(ScriptedPrompt::Kind::Message).empty()) << c.name;
        } else {
            EXPECT_FALSE(route) << c.name;
            EXPECT_EQ(s.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{c.message}) << c.name;
            // One message and one beep show that the checks stop at the first failure.
            EXPECT_EQ(s.prompt.texts(ScriptedPrompt::Kind::Beep).size(), 1u) << c.name;
        }
    }
}

// Fr and the factor already pass through their defaults, so the width, still 0, is the first value
// to fail.
TEST(SideWeirNext, ANewPondStopsAtTheWidth)
{
    Screen s;
    s.weir.load();
    EXPECT_FALSE(s.weir.next());
    EXPECT_EQ(s.prompt.texts(ScriptedPrompt::Kind::Message),
              std::vector<std::string>{"堰幅Lは\r\n0より大きい数値を入力のこと"});
}

// The rain shape counts only when the inflow comes from rain: the second series method is paired
// with the recorded shape and still leads to the inflow screen. With no method chosen the way back
// is the menu.
TEST(SideWeirBack, LeadsByTheInflowMethodAndTheRainShape)
{
    struct Case {
        int16_t method;
        int16_t shape;
        Route route;
    };
    const std::vector<Case> cases = {
        {kInflowFromRain, kHyetoShapeRecorded, Route::back(kRecordedRainfallScreen)},
        {kInflowFromRain, 1, Route::back(kRainfallScreen)},
        {kInflowSeries, 1, Route::back(kLateralInflowScreen)},
        {kInflowSeriesAlt, kHyetoShapeRecorded, Route::back(kLateralInflowScreen)},
        {0, 1, Route::menu()},
    };
    for (const Case& c : cases) {
        Screen s;
        s.m.InflowMethod(1, 1) = c.method;
        s.m.HyetoShape(1, 1) = c.shape;
        // The target announced beforehand and the route actually taken must agree.
        EXPECT_EQ(s.weir.backTarget(), RouteTarget(c.route)) << c.method;
        EXPECT_EQ(s.weir.back(), c.route) << c.method;
    }
    Screen s;
    EXPECT_EQ(s.weir.first(), Route::first(kFileDialogScreen));
    EXPECT_EQ(s.weir.menu(), Route::menu());
}

}  // namespace
}  // namespace kelvo::gui
