// The two-tank pond's conditions screen's controller: the case taken on opening, the slopes shown
// with the trapezoidal cases only, the checks of "次画面" in their order with their messages, a
// visit that keeps a value the mask rounds, and where the buttons lead.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "chains/pondchains.h"
#include "input/twotank/toshigataike.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui {
namespace {

using Kind = ScriptedPrompt::Kind;

struct Screen {
    Screen()
    {
        fixture::EnteredPond(m, kGuidelineSimpleSheet, kPondTypeRegulatingStorage);
        m.PondKind(1, 1) = kPondKindTwoTank;
        m.WeirWidth(1, 1) = 5;
        m.WeirCrest(1, 1) = 10.5f;
    }
    Model m;
    ScriptedPrompt prompt;
    TwoTankConditions c{m, prompt};
    FieldRows rows = c.fields();

    const FieldRow& row(const char* field) const
    {
        const FieldRow* r = FindField(rows, field);
        if (!r) throw std::logic_error(field);
        return *r;
    }
    // The field's text taken as the user leaves it: stored as the form stores it.
    void store(const char* field, const std::string& text) const
    {
        const FieldRow& r = row(field);
        r.cell.set(r.rule.toStorage(NumericRule::Parse(text)));
    }
    std::vector<std::string> messages() const { return prompt.texts(Kind::Message); }
};

TEST(TwoTankConditions, ANewPondOpensWithTheRectangularCaseAndNoSlopes)
{
    Screen s;
    s.m.WeirCoefCase(1, 1) = 0;
    s.c.load();
    EXPECT_EQ(s.m.WeirCoefCase(1, 1), kWeirCoefCaseRectangular);
    EXPECT_TRUE(s.c.state().checked("Option6"));
    EXPECT_FALSE(s.c.state().checked("Option3"));
    for (const char* hidden : {"Text5", "Text6", "Text7", "Text8", "Label40", "Label41", "Label42", "Label43"})
        EXPECT_FALSE(s.c.state().shown(hidden)) << hidden;
    EXPECT_EQ(s.c.state().text("Text1"), "   5.000");
    EXPECT_EQ(s.c.state().text("Text2"), " 10.500");
}

TEST(TwoTankConditions, SwitchingToTheRectangularCaseAndBackShowsTheStoredSlopes)
{
    Screen s;
    s.m.WeirCoefCase(1, 1) = 2;
    s.m.WeirM2(1, 1) = 1;
    s.m.WeirN2(1, 1) = 1.5f;
    s.m.WeirM1(1, 1) = 3;
    s.m.WeirN1(1, 1) = 2;
    s.c.load();
    EXPECT_TRUE(s.c.state().checked("Option4"));
    s.c.chooseCase(4);
    EXPECT_FALSE(s.c.state().shown("Text6"));
    EXPECT_EQ(s.m.WeirN2(1, 1), 1.5f);  // hidden, kept
    s.c.chooseCase(2);
    EXPECT_EQ(s.m.WeirCoefCase(1, 1), 2);
    EXPECT_TRUE(s.c.state().shown("Text6"));
    const std::vector<std::pair<const char*, const char*>> shown = {
        {"Text5", "    1"}, {"Text6", "    2"}, {"Text7", "    3"}, {"Text8", "    2"}};
    for (const auto& [field, text] : shown) EXPECT_EQ(s.c.state().text(field), text) << field;
}

// "次画面" checks the width, the sill, then (cases 1..3 only) the four slopes, and tells the first
// failing one after a beep; nothing failing leads to the inflow-tank sheet.
TEST(TwoTankConditions, NextChecksInOrderAndTellsTheFirstFailure)
{
    struct Case {
        const char* what;
        float width, crest;
        int weirCase;
        float m2, n2, m1, n1;
        std::string message;  // "" passes
    };
    const std::string widthMessage = "堰幅Lは\r\n0より大きい数値を入力のこと";
    const std::string crestMessage = "敷高は\r\n0又は､0より大きい整数値を入力のこと";
    const Case cases[] = {
        {"width 0", 0, 10, 1, 1, 1, 1, 1, widthMessage},
        {"width and sill bad: width first", -1, -1, 1, 1, 1, 1, 1, widthMessage},
        {"sill below 0", 5, -0.001f, 4, 0, 0, 0, 0, crestMessage},
        {"sill 0 passes", 5, 0, 4, 0, 0, 0, 0, ""},
        {"rectangular: any slopes pass", 5, 10, 4, -1, -2, -3, -4, ""},
        {"slopes 0 pass", 5, 10, 1, 0, 0, 0, 0, ""},
        {"m2 negative", 5, 10, 1, -1, -1, 1, 1, "堰下流勾配m2は\r\n0より大きい数値を入力のこと"},
        {"n2 negative", 5, 10, 2, 1, -1, -1, 1, "堰下流勾配n2は\r\n0より大きい数値を入力のこと"},
        {"m1 negative", 5, 10, 3, 1, 1, -1, -1, "堰上流勾配m1は\r\n0より大きい数値を入力のこと"},
        {"n1 negative", 5, 10, 3, 1, 1, 1, -1, "堰上流勾配n1は\r\n0より大きい数値を入力のこと"},
    };
    for (const Case& k : cases) {
        Screen s;
        s.m.WeirWidth(1, 1) = k.width;
        s.m.WeirCrest(1, 1) = k.crest;
        s.m.WeirCoefCase(1, 1) = static_cast<int16_t>(k.weirCase);
        s.m.WeirM2(1, 1) = k.m2;
        s.m.WeirN2(1, 1) = k.n2;
        s.m.WeirM1(1, 1) = k.m1;
        s.m.WeirN1(1, 1) = k.n1;
        s.m.NavBackFlag = kNavBackward;
        s.c.load();
        const std::optional<Route> route = s.c.next();
        if (k.message.empty()) {
            ASSERT_TRUE(route) << k.what;
            EXPECT_EQ(*route, Route::next(kTankSheetScreen)) << k.what;
            EXPECT_EQ(s.m.NavBackFlag, kNavForward) << k.what;
            EXPECT_EQ(s.messages(), std::vector<std::string>{}) << k.what;
        } else {
            EXPECT_FALSE(route) << k.what;
            EXPECT_EQ(s.messages(), std::vector<std::string>{k.message}) << k.what;
            EXPECT_EQ(s.prompt.texts(Kind::Beep).size(), 1u) << k.what;
            EXPECT_EQ(s.m.NavBackFlag, kNavBackward) << k.what;
        }
    }
}

// A value the mask rounds for display is not rounded by a visit: only a typed number replaces it.
TEST(TwoTankConditions, AVisitKeepsAValueTheMaskRounds)
{
    struct Case {
        const char* field;
        float stored;
        std::string text;  // the field's text when it is left
        float kept;
    };
    const Case cases[] = {
        {"Text5", 1.5f, "    2", 1.5f},    // shown "2", left as it was
        {"Text5", 1.5f, "2", 1.5f},        // the same text
        {"Text5", 1.5f, "3", 3.0f},        // typed
        {"Text6", 0.0f, "1.5", 1.5f},      // typed with a fraction: kept as typed
        {"Text1", 2.0004f, "   2.000", 2.0004f},
        {"Text1", 2.0004f, "2.5", 2.5f},
        {"Text2", 10.0f, "", 0.0f},        // emptied: 0
    };
    for (const Case& k : cases) {
        Screen s;
        s.c.load();
        PondTable<float>& table = std::string(k.field) == "Text1"   ? s.m.WeirWidth
                                  : std::string(k.field) == "Text2" ? s.m.WeirCrest
                                  : std::string(k.field) == "Text5" ? s.m.WeirM2
                                                                    : s.m.WeirN2;
        table(1, 1) = k.stored;
        s.store(k.field, k.text);
        EXPECT_EQ(table(1, 1), k.kept) << k.field << " '" << k.text << "'";
    }
}

// Enter refuses what "次画面" refuses, with the field's message, and stays; leaving tells it only
// when the visit changed the value (a new pond's empty width passed through says nothing).
TEST(TwoTankConditions, FieldsRefuseWhatNextRefuses)
{
    struct Case {
        const char* field;
        const char* typed;
        bool accepted;
    };
    const Case cases[] = {
        {"Text1", "0", false},  {"Text1", "0.001", true}, {"Text2", "-0.5", false}, {"Text2", "0", true},
        {"Text5", "-1", false}, {"Text6", "0", true},     {"Text7", "-0.1", false}, {"Text8", "12", true},
    };
    for (const Case& k : cases) {
        Screen s;
        s.m.WeirCoefCase(1, 1) = 1;
        s.c.load();
        s.row(k.field).focused();
        s.store(k.field, k.typed);
        const std::string to = s.row(k.field).entered();
        EXPECT_EQ(to.empty(), !k.accepted) << k.field << " " << k.typed;
        EXPECT_EQ(s.messages().size(), k.accepted ? 0u : 1u) << k.field << " " << k.typed;
        s.row(k.field).left();
        EXPECT_EQ(s.messages().size(), k.accepted ? 0u : 2u) << k.field << " " << k.typed;
    }
    Screen s;
    s.m.WeirWidth(1, 1) = 0;
    s.c.load();
    s.row("Text1").focused();
    s.store("Text1", "   0.000");
    s.row("Text1").left();
    EXPECT_EQ(s.messages(), std::vector<std::string>{});
}

TEST(TwoTankConditions, EnterMovesThroughTheFieldsAndTheCase)
{
    Screen s;
    s.m.WeirCoefCase(1, 1) = 3;
    s.c.load();
    const std::vector<std::pair<const char*, const char*>> moves = {
        {"Text1", "Text2"}, {"Text2", "Option5"}, {"Text5", "Text6"},
        {"Text6", "Text7"}, {"Text7", "Text8"},   {"Text8", "Command21"}};
    for (const auto& [from, to] : moves) EXPECT_EQ(s.row(from).entered(), to) << from;
    s.c.caseReleased(1);
    EXPECT_EQ(s.c.takeFocus(), "Text5");
    s.c.caseReleased(4);
    EXPECT_EQ(s.c.takeFocus(), "Command21");
}

TEST(TwoTankConditions, ButtonsLeadBackToTheRainfallTheStartOrTheMenu)
{
    for (const int16_t shape : {int16_t{1}, kHyetoShapeRecorded}) {
        Screen s;
        s.m.HyetoShape(1, 1) = shape;
        s.m.NavBackFlag = kNavForward;
        const Route back = s.c.back();
        EXPECT_EQ(back, Route::back(shape == kHyetoShapeRecorded ? kRecordedRainfallScreen : kRainfallScreen));
        EXPECT_EQ(s.m.NavBackFlag, kNavBackward);
    }
    Screen s;
    s.m.JobKind = kJobPondChain;
    EXPECT_EQ(s.c.first(), Route::first(kZInputScreen));
    s.m.JobKind = 0;
    EXPECT_EQ(s.c.firstTarget(), RouteTarget(kFileDialogScreen));
    EXPECT_EQ(s.c.nextTarget(), RouteTarget(kTankSheetScreen));
}

}  // namespace
}  // namespace kelvo::gui
