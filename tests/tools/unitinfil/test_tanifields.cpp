// The unit design infiltration screen's field table: every field's acceptance, refusal message and
// guideline warning as one table of cases, the display of the masks, Enter's next control, and the
// recalculation and change mark of an accepted value.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/seams/prompt.h"
#include "tools/unitinfil/tanifields.h"
#include "tools/unitinfil/tanicombination.h"
#include "tools/unitinfil/teikeisan.h"

namespace kelvo::gui {
namespace {

// A loaded screen with one combination chosen and its field rows, without a window. The rows are
// built over the model, the screen and the focus value, so they are declared last and destroyed
// first.
struct Fields {
    Model m;
    ScriptedPrompt prompt;
    std::unique_ptr<UsuiSinTani> screen;
    TaniFocusValue focus;
    FieldRows rows;

    // Takes the combination as the tests number it, 1 to 16, while chooseCombination counts from
    // 0: 15, the pond, is passed as 14.
    explicit Fields(int combination)
    {
        screen = std::make_unique<UsuiSinTani>(m, prompt);
        screen->load();
        screen->chooseCombination(combination - 1);
        rows = TaniFieldRows(m, *screen, focus);
    }
    // Throws on an unknown name, so a mistyped field in a test ends that test with its name
    // instead of dereferencing null. The reference stays valid as long as rows is not changed.
    const FieldRow& row(const std::string& name) const
    {
        const FieldRow* r = FindField(rows, name);
        if (!r) throw std::runtime_error("no field " + name);
        return *r;
    }
};

// One row of the table: the value typed into a field under a combination, and the exact texts
// expected back.
struct Case {
    int combination;
    const char* field;
    double value;
    const char* refusal;  // "" accepted
    const char* warning;  // "" none
    // A value another field holds first (S1 for S2, W for L): field and value.
    const char* otherField = "";
    double other = 0;
};

const std::string kCrLf = "\r\n";
const std::string kGuide = kCrLf + "の範囲とされていますがよろしいですか";

class TaniFieldCase : public ::testing::TestWithParam<Case> {};

TEST_P(TaniFieldCase, RefusesAndWarnsAsItsRowSays)
{
    const Case& c = GetParam();
    Fields f(c.combination);
    // The other field is written straight to its cell, without asking its own rule, and must be
    // set first because the warning of S2 or L is judged against it.
    if (*c.otherField) f.row(c.otherField).cell.set(c.other);
    const FieldRow& row = f.row(c.field);
    // The value goes through toStorage first, so the rule judges it in the form the cell would
    // hold, not as the typed double.
    const auto refusal = row.rule.refusal(row.rule.toStorage(c.value), NumericRule::Occasion::Leave);
    EXPECT_EQ(refusal.value_or(""), c.refusal);
    // A refused value is not asked for its warning, so the warning column has no effect in a row
    // that expects a refusal.
    if (!refusal) {
        EXPECT_EQ(row.rule.warning(row.rule.toStorage(c.value)).value_or(""), c.warning);
    }
}

// These strings must stay above kCases, which keeps bare c_str() pointers into them, and below
// kCrLf and kGuide, which they are built from. Objects of one source file are initialised in the
// order they are defined.
const std::string kS1 = "S1≧400" + kGuide;
const std::string kS2 = "S2≧S1" + kCrLf + "の範囲ですがよろしいですか";
const std::string kLw = "L≦250  L/W≦5" + kGuide;
const std::string kWLarge = "5≦幅W(m)≦50" + kGuide;
const std::string kR = "0.2≦R＜10" + kGuide;
const std::string kH2 = "H≦2" + kGuide;
const std::string kH5 = "H≦5" + kGuide;
const std::string kWTrench = "W=1.5程度" + kCrLf + "とされていますがよろしいですか";
const std::string kHead = "付加水圧h(m)は" + kCrLf + "0か0より大きい数値を入力のこと";
const std::string kPorosityLarge = "空隙率は" + kCrLf + "0より大きい数値を入力のこと";
const std::string kConductivity = "土壌の飽和透水係数(m/hr)＞0の範囲の数値を入力のこと";
const std::string kWidth = "幅W(m)は" + kCrLf + "0より大きい数値を入力のこと";

// Most limits are tried on both sides. For L with W 10, 50 gives L/W 5 and passes, while 51 gives
// 5.1 and warns; 260 with W 60 is only 4.33 but exceeds 250. With W 0 even 300 brings no warning,
// just as S2 brings none while S1 is 0. Zero is accepted for a head and for most porosities, but
// refused for the large facility's porosity, for conductivity and for the trench width.
const Case kCases[] = {
    {15, "Text40", 399.9, "", kS1.c_str()},
    {15, "Text40", 400, "", ""},
    {15, "Text41", 499, "", kS2.c_str(), "Text40", 500},
    {15, "Text41", 500, "", "", "Text40", 500},
    {15, "Text41", 10, "", ""},  // S1 not entered: no warning
    {12, "Text51", 300, "", "", "Text52", 0},
    {12, "Text51", 50, "", "", "Text52", 10},
    {12, "Text51", 51, "", kLw.c_str(), "Text52", 10},
    {12, "Text51", 260, "", kLw.c_str(), "Text52", 60},
    {13, "Text52", 4.999, "", kWLarge.c_str()},
    {13, "Text52", 5, "", ""},
    {13, "Text52", 50, "", ""},
    {14, "Text52", 50.001, "", kWLarge.c_str()},
    {6, "Text38", 0.19, "", kR.c_str()},
    {6, "Text38", 0.2, "", ""},
    {8, "Text38", 10, "", ""},
    {8, "Text38", 10.5, "", kR.c_str()},
    {15, "Text37", 2, "", ""},
    {15, "Text37", 2.001, "", kH2.c_str()},
    {7, "Text39", 2.001, "", kH2.c_str()},
    {12, "Text50", 5, "", ""},
    {12, "Text50", 5.1, "", kH5.c_str()},
    {1, "Text18", 2.5, "", kH2.c_str()},
    {1, "Text21", 3, "", ""},
    {1, "Text21", 6, "", kWTrench.c_str()},
    {9, "Text23", 3, "", ""},  // the basin's head has no warning
    {15, "Text9", -0.1, kHead.c_str(), ""},
    {4, "Text5", 0, "", ""},
    {9, "Text7", 0, "", ""},
    {15, "Text59", 0, "", ""},
    {6, "Text44", 0, "", ""},
    {12, "Text58", 0, kPorosityLarge.c_str(), ""},
    {15, "Text60", 0, kConductivity.c_str(), ""},
    {12, "Text57", 0, kConductivity.c_str(), ""},
    {1, "Text1", 0, kConductivity.c_str(), ""},
    {16, "Text3", -1, kConductivity.c_str(), ""},
    {1, "Text21", 0, kWidth.c_str(), ""},
};

INSTANTIATE_TEST_SUITE_P(Table, TaniFieldCase, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // Test names must be unique within the suite and fields recur in the
                             // table, so the row's index is added: the first two rows become
                             // Text40_0 and Text40_1.
                             return std::string(info.param.field) + "_" + std::to_string(info.index);
                         });

TEST(TaniFields, EveryFieldOfTheSixFramesHasItsRowInTabOrder)
{
    Fields f(1);
    EXPECT_EQ(f.rows.size(), 49u);
    EXPECT_EQ(f.rows.front().name, "Text21");
    EXPECT_EQ(f.rows.back().name, "Text30");
    // Enter's chains through the added heads and on to the preview button.
    EXPECT_EQ(f.row("Text18").next, "Text5");
    // Text5 is an added head: Enter goes from Text18 to it and then on to Text19, so a break in
    // either link would skip it or stop there.
    EXPECT_EQ(f.row("Text5").next, "Text19");
    EXPECT_EQ(f.row("Text7").next, "Text26");
    EXPECT_EQ(f.row("Text9").next, "Text40");
    // Porosity is the last stop of each of the six frames, so Enter leaves the fields there.
    for (const char* porosity : {"Text20", "Text44", "Text24", "Text58", "Text59", "Text30"})
        EXPECT_EQ(f.row(porosity).next, kTaniPreviewButton) << porosity;
    for (const FieldRow& r : f.rows) EXPECT_EQ(r.fallback, kTaniPreviewButton) << r.name;
}

TEST(TaniFields, TheMasksShowValuesWholeAndTheAreasHaveRoom)
{
    Fields f(1);
    EXPECT_EQ(f.row("Text12").rule.display(0.9f), "0.900");
    EXPECT_EQ(f.row("Text1").rule.display(0.9f), "  0.9000");
    // A value wider than its mask is shown whole, so a visit reads it back unchanged.
    const NumericRule& w = f.row("Text21").rule;
    // Both sides are compared after toStorage because the text is made from a single and read back
    // as a double; 1234.56 has to come back as the same stored value.
    EXPECT_EQ(w.toStorage(NumericRule::Parse(w.display(1234.56f))), w.toStorage(1234.56));
    // The two area fields take ten characters, the width of their mask, against six for the trench
    // width.
    EXPECT_EQ(f.row("Text40").rule.typingLimit(), 10);
    EXPECT_EQ(f.row("Text41").rule.typingLimit(), 10);
    EXPECT_EQ(f.row("Text21").rule.typingLimit(), 6);
}

TEST(TaniFields, AFieldEditsTheCurrentPositionAndTheOneCellKindsTheirCell)
{
    // Combination 4 is the trench's position 4, so Text21 must write there and leave position 1 at
    // 0. The pavement and the pond have a single cell, so Text28 and Text40 write to position 1
    // although a trench is chosen.
    Fields f(4);  // trench, one side and bottom
    f.row("Text21").cell.set(0.75);
    EXPECT_FLOAT_EQ(f.m.TaniW(kTaniTrench, 4), 0.75f);
    EXPECT_FLOAT_EQ(f.m.TaniW(kTaniTrench, 1), 0.0f);
    f.row("Text28").cell.set(0.05);
    EXPECT_FLOAT_EQ(f.m.TaniW(kTaniPavement, 1), 0.05f);
    f.row("Text40").cell.set(450);
    EXPECT_FLOAT_EQ(f.m.TaniL(kTaniPond, 1), 450.0f);
}

TEST(TaniFields, AnAcceptedValueRecalculatesAndCountsAsAChangeOnlyWhenItChanged)
{
    Fields f(16);
    const FieldRow& surface = f.row("Text28");
    const FieldRow& base = f.row("Text29");
    const FieldRow& ko = f.row("Text3");
    // Each field is visited in the order a user would do it: focused() before the value is set,
    // left() after it. Ko comes last, so Qo can only become positive once the final visit
    // recalculates.
    for (const auto* r : {&surface, &base, &ko}) {
        r->focused();
        r->cell.set(r == &ko ? 0.36 : 0.1);
        r->left();
    }
    EXPECT_EQ(f.m.DataChanged, 1);
    EXPECT_GT(f.m.TaniQo(kTaniPavement, 1), 0.0f);
    EXPECT_FALSE(f.screen->lists().at(kTaniPavement, 1).qo.empty());
    // The mark is cleared by hand so that the second visit to Ko, which sets nothing between
    // focused() and left(), shows whether leaving alone would raise it again.
    f.m.DataChanged = 0;
    ko.focused();
    ko.left();  // a visit without typing
    EXPECT_EQ(f.m.DataChanged, 0);
}

}  // namespace
}  // namespace kelvo::gui
