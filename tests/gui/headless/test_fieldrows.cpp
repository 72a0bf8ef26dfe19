// Field rows bound to a form in one call: the storage kind comes from the cell's type, the focus,
// Enter, leaving and press rules run through the form's run (refreshed after, skipped while
// another handler runs), a value refused on Enter is reported once with the focus kept, and a row
// that names no numeric field is a fault of the program.
#include <QLineEdit>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/vb/vbarray.h"
#include "gui/fieldbinding.h"
#include "gui/form.h"
#include "gui/numericfield.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

const std::string kRefused = "0より大きい値を入力のこと";

constexpr ControlRow kRows[] = {
    {"Text1", ControlKind::NumericField, "", {120, 120, 1200, 270}, "", kAllLayouts, 1},
    {"Text2", ControlKind::NumericField, "", {120, 480, 1200, 270}, "", kAllLayouts, 2},
    {"Text3", ControlKind::NumericField, "", {120, 840, 1200, 270}, "", kAllLayouts, 3},
    {"Label1", ControlKind::Label, "", {1500, 120, 1200, 270}},
    {"Command1", ControlKind::CommandButton, "計算", {120, 1200, 900, 360}, "", kAllLayouts, 4},
};

// What the rows' handlers saw: each handler notes its name and whether it ran inside run().
struct Seen {
    std::vector<std::string> calls;
    std::vector<bool> inRun;
};

// A tiny screen: a single (Text1), a 16-bit integer (Text2) and a double (Text3), each a cell of a
// table of its own type; Text3 (1 at first) must be positive and its Enter rule refuses 99 (the
// controller's own check) and otherwise sends the focus to Command1.
class RowScreen : public Form {
public:
    RowScreen(Prompt& prompt, Seen& seen) : Form(prompt), seen_(seen)
    {
        singles.redim({2});
        integers.redim({2});
        doubles.redim({2});
        build(kRows);
        setClientSize(3000, 1800);
        auto note = [this](std::string what) {
            return [this, what] {
                seen_.calls.push_back(what);
                seen_.inRun.push_back(form().running());
            };
        };
        NumericRule positive("##0.000");
        positive.refuseUnless([](double v) { return v > 0; }, kRefused);
        FieldRows rows;
        rows.push_back(FieldRow("Text1", NumericRule("0.000"), BindCell(singles, {2})).onFocus(note("focus1")));
        rows.push_back(FieldRow("Text2", NumericRule("###0"), BindCell(integers, {2})).onLeft(note("left2")));
        rows.push_back(FieldRow("Text3", positive, BindCell(doubles, {2}))
                           .onEnter([this, note] {
                               note("enter3")();
                               if (doubles(2) == 99) {
                                   this->prompt().message(kRefused);
                                   return std::string();
                               }
                               return std::string("Command1");
                           })
                           .onLeft(note("left3"))
                           .onTouch(note("touch3")));
        bindFields(std::move(rows));
        doubles(2) = 1;
        refreshForm();
    }

    VbArray<float, 1> singles;
    VbArray<int16_t, 1> integers;
    VbArray<double, 1> doubles;
    int refreshes = 0;

protected:
    void refresh() override { ++refreshes; }

private:
    Seen& seen_;
};

class FieldRowsTest : public ::testing::Test {
protected:
    void SetUp() override { h.open(screen); }
    ScreenHarness h;
    Seen seen;
    RowScreen screen{h.prompt, seen};
};

TEST_F(FieldRowsTest, TheStorageKindComesFromTheCellsType)
{
    EXPECT_EQ(screen.control<NumericField>("Text1").rule().storage(), NumericStorage::Single);
    EXPECT_EQ(screen.control<NumericField>("Text2").rule().storage(), NumericStorage::Integer);
    EXPECT_EQ(screen.control<NumericField>("Text3").rule().storage(), NumericStorage::Double);
    struct Case {
        const char* field;
        const char* typed;
        double stored;  // read back through the field's cell
    };
    const Case cases[] = {
        {"Text1", "0.1", static_cast<double>(0.1f)},  // the nearest single
        {"Text2", "2.5", 2},                          // halves to the even integer
        {"Text2", "3.5", 4},
        {"Text3", "0.1", 0.1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.field) + " " + k.typed);
        h.type(k.field, k.typed);
        h.leave();
        EXPECT_EQ(screen.control<NumericField>(k.field).storedValue(), k.stored);
    }
    EXPECT_EQ(screen.singles(2), 0.1f);
    EXPECT_EQ(screen.integers(2), 4);
    EXPECT_EQ(screen.doubles(2), 0.1);
}

TEST_F(FieldRowsTest, FocusEnterLeaveAndPressRulesRunThroughRun)
{
    const int before = screen.refreshes;
    h.type("Text2", "7");  // the focus starts in Text1
    h.leave();             // left2, the focus goes on to Text3
    h.type("Text1", "1");  // Text3 passed through untouched: only focus1
    h.type("Text3", "5");  // touch3 for the key
    h.pressEnter();        // touch3, enter3, then left3 as the focus moves to Command1
    EXPECT_EQ(h.focused(), "Command1");
    EXPECT_EQ(seen.calls, (std::vector<std::string>{"left2", "focus1", "touch3", "touch3", "enter3", "left3"}));
    for (bool in : seen.inRun) EXPECT_TRUE(in);
    EXPECT_GE(screen.refreshes - before, static_cast<int>(seen.calls.size()));
    EXPECT_EQ(screen.integers(2), 7);
    EXPECT_EQ(screen.doubles(2), 5.0);
}

TEST_F(FieldRowsTest, AValueRefusedIsReportedOnce)
{
    struct Case {
        const char* typed;
        bool enter;  // Enter pressed (else the field is left)
    };
    // 99: the Enter rule's own refusal; 0: the rule's refusal on Enter and on leaving.
    const Case cases[] = {{"99", true}, {"0", true}, {"0", false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.typed) + (k.enter ? " Enter" : " leave"));
        h.prompt.events.clear();
        h.type("Text3", k.typed);
        if (k.enter)
            h.pressEnter();
        else
            h.leave();
        ScreenHarness::settle();
        EXPECT_EQ(h.messages(), std::vector<std::string>{kRefused});
        EXPECT_EQ(h.focused(), "Text3");  // kept, or taken back after leaving
    }
}

TEST_F(FieldRowsTest, FocusBackFromAMessageBoxIsNotFocusAgain)
{
    h.type("Text1", "0");
    seen.calls.clear();
    screen.run("", [this] { h.prompt.message(kRefused); });  // a box takes the focus a while
    ScreenHarness::settle();
    EXPECT_EQ(h.focused(), "Text1");
    EXPECT_EQ(seen.calls, std::vector<std::string>{});
}

TEST(FieldRows, ARowNamingNoNumericFieldIsAFault)
{
    ScreenHarness h;
    Seen seen;
    RowScreen screen(h.prompt, seen);
    VbArray<double, 1> cells({1});
    for (const char* name : {"Label1", "Text9"}) {
        FieldRows rows;
        rows.push_back(FieldRow(name, NumericRule(), BindCell(cells, {1})));
        EXPECT_THROW(screen.bindFields(std::move(rows)), ControlLookupError) << name;
    }
}

TEST(FieldCells, AStoreRunsWhatFollowsOnceAndFindsTheRowByName)
{
    double value = 0;
    int shown = 0;
    FieldRows rows;
    rows.push_back(FieldRow("Text1", NumericRule(), BindValue(value).then([&] { ++shown; })));
    const FieldRow* row = FindField(rows, "Text1");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(FindField(rows, "Text2"), nullptr);
    row->cell.set(2.5);
    EXPECT_EQ(value, 2.5);
    EXPECT_EQ(row->cell.get(), 2.5);
    EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace kelvo::gui
