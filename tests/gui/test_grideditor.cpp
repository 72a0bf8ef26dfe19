// A grid edited through the form core's floating box (GridEditor): the box it makes, how an edit
// ends (Enter with the screen's move, Esc, Up, a move away), the screen's refusal, the re-entry
// guard, a failing commit caught at the error boundary, touches, cells that may not be edited and
// the edit menu's commands.
#include <QApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "gui/errorboundary.h"
#include "gui/flexgrid.h"
#include "gui/form.h"
#include "gui/gridedit.h"
#include "gui/grideditor.h"
#include "gui/headless/gridcellrule.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

constexpr int kRows = 6, kCols = 4;

constexpr ControlRow kGridRows[] = {
    {"fa", ControlKind::Grid, "", {120, 120, 4200, 1800}, "", kAllLayouts, 0},
    {"fb", ControlKind::Grid, "", {120, 2040, 4200, 1800}, "", kAllLayouts, 1},
    {"Command1", ControlKind::CommandButton, "追加", {4440, 120, 900, 360}, "", kAllLayouts, 2},
};

// A screen of two grids, each with one fixed row and column: "fa" through the box "Text", "fb"
// through "Text4". What the screen's hooks saw is kept; `answer` is what commit returns, `fail`
// makes it throw.
class GridScreen : public Form {
public:
    explicit GridScreen(Prompt& prompt) : Form(prompt)
    {
        build(kGridRows);
        setClientSize(5500, 4000);
        for (const char* name : {"fa", "fb"}) {
            FlexGrid& g = control<FlexGrid>(name);
            g.setRows(kRows);
            g.setCols(kCols);
            g.setFixedRows(1);
            g.setFixedCols(1);
        }
        GridEditing fa;
        fa.touched = [this](const GridTouch& t) { touches.push_back(t); };
        fa.editable = [this](int row, int) { return row != lockedRow; };
        fa.commit = [this](const GridEdit& e) {
            edits.push_back(e);
            if (fail) throw std::runtime_error("broken");
            return answer;
        };
        fa.menu.clear = [this](int row, int col) { cleared.push_back({row, col}); };
        // with `ruled`: column 1 a double of no negatives, column 2 a single, column 3 a 16-bit integer
        fa.rule = [this](int row, int col) -> std::optional<GridCellRule> {
            if (!ruled || col < 1 || col > 3) return std::nullopt;
            const NumericStorage kinds[] = {NumericStorage::Double, NumericStorage::Single, NumericStorage::Integer};
            NumericRule rule("0.000", kinds[col - 1]);
            if (col == 1) rule.refuseOutside(NumericRange::AtLeast(0), "0以上");
            return GridCellRule{rule, "No." + std::to_string(row) + " 列" + std::to_string(col)};
        };
        editGrid("fa", std::move(fa));
        GridEditing fb;
        fb.box = "Text4";
        fb.touchButtons = 1;
        fb.touched = [this](const GridTouch& t) { touches.push_back(t); };
        fb.commit = [this](const GridEdit& e) {
            edits.push_back(e);
            return GridEditStored{};
        };
        editGrid("fb", std::move(fb));
        refreshForm();
    }

    FlexGrid& grid(const char* name = "fa") const { return control<FlexGrid>(name); }

    std::vector<GridEdit> edits;
    std::vector<GridTouch> touches;
    std::vector<std::pair<int, int>> cleared;
    GridEditStored answer;
    bool fail = false;
    bool ruled = false;
    int lockedRow = -1;
    int refreshes = 0;

protected:
    void refresh() override { ++refreshes; }
};

class GridEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        h.open(screen);
        ErrorBoundary::install(nullptr, &h.prompt);
    }
    void TearDown() override { ErrorBoundary::install(nullptr, nullptr); }

    // Focus on the grid at (row, col), then "7" typed on it: the box opens with it.
    void open(int row, int col, const char* grid = "fa")
    {
        FlexGrid& g = screen.grid(grid);
        g.setFocus();
        ScreenHarness::settle();
        g.setRow(row);
        g.setCol(col);
        h.pressKey(Qt::Key_7, QStringLiteral("7"));
    }
    // Opens the box on (row, col) of "fa" and replaces its text with `text`, then Enter.
    void typeInto(int row, int col, const QString& text)
    {
        open(row, col);
        box().setText(text);
        h.pressEnter();
    }
    QLineEdit& box(const char* name = "Text") { return h.find<QLineEdit>(name); }
    bool gridHasFocus() const { return screen.grid().isAncestorOf(QApplication::focusWidget()); }

    ScreenHarness h;
    GridScreen screen{h.prompt};
};

TEST_F(GridEditorTest, MakesEachGridsBoxHiddenBesideItUnderTheOldName)
{
    for (const auto& [gridName, boxName] : {std::pair{"fa", "Text"}, std::pair{"fb", "Text4"}}) {
        QLineEdit& b = box(boxName);
        EXPECT_FALSE(b.isVisible()) << boxName;
        EXPECT_EQ(b.parentWidget(), screen.grid(gridName).parentWidget()) << boxName;
        EXPECT_NE(screen.grid(gridName).findChild<GridEditMenu*>(), nullptr) << gridName;
    }
    screen.showLayout(0);  // the boxes are no rows of the table: a layout never shows them
    EXPECT_FALSE(box().isVisible());
    EXPECT_FALSE(box("Text4").isVisible());
}

TEST_F(GridEditorTest, AnEditEndsAsItsKeySaysAndOnlyAnAcceptedEnterMoves)
{
    struct Case {
        const char* name;
        Qt::Key key;
        const char* keyText;
        GridEditStored answer;
        std::optional<GridEditEnd> end;  // how the commit saw the edit end; none: no commit
        QString cell;                    // the text of cell (2, 1) afterwards
        int row, col;                    // the current cell afterwards
        QString tag;                     // the grid's Tag afterwards
    };
    const GridEditStored moveOn{false, {{4, 3}}};
    const GridEditStored refused{true, {{4, 3}}};
    const Case cases[] = {
        {"Enter moves where the screen says", Qt::Key_Return, "\r", moveOn, GridEditEnd::Enter, "7", 4, 3, ""},
        {"Enter without a move stays", Qt::Key_Return, "\r", {}, GridEditEnd::Enter, "7", 2, 1, ""},
        {"a refused Enter stays and keeps waiting", Qt::Key_Return, "\r", refused, GridEditEnd::Enter, "7", 2, 1,
         kGridTagEnter},
        {"Esc drops the edit", Qt::Key_Escape, "\x1b", moveOn, std::nullopt, "old", 2, 1, ""},
        {"Up stores, no Enter move, then one row up", Qt::Key_Up, "", moveOn, GridEditEnd::FocusBack, "7", 1, 1, ""},
        {"Down stores, then one row down", Qt::Key_Down, "", {}, GridEditEnd::FocusBack, "7", 3, 1, ""},
        {"Tab stores, no Enter move, then the next cell", Qt::Key_Tab, "\t", moveOn, GridEditEnd::FocusBack, "7", 2, 2,
         ""},
        {"Shift+Tab stores, then the previous cell (the row above's last)", Qt::Key_Backtab, "", {},
         GridEditEnd::FocusBack, "7", 1, kCols - 1, ""},
    };
    for (const Case& c : cases) {
        FlexGrid& g = screen.grid();
        g.setTextMatrix(2, 1, QStringLiteral("old"));
        screen.edits.clear();
        screen.answer = c.answer;
        open(2, 1);
        ASSERT_TRUE(box().isVisible()) << c.name;
        EXPECT_EQ(box().text(), QStringLiteral("7")) << c.name;
        h.pressKey(c.key, QString::fromLatin1(c.keyText));

        EXPECT_FALSE(box().isVisible()) << c.name;
        EXPECT_TRUE(gridHasFocus()) << c.name;
        EXPECT_EQ(g.TextMatrix(2, 1), c.cell) << c.name;
        ASSERT_EQ(screen.edits.size(), c.end ? 1u : 0u) << c.name;
        if (c.end) {
            const GridEdit& e = screen.edits.front();
            EXPECT_EQ(e.end, *c.end) << c.name;
            EXPECT_EQ(e.row, 2) << c.name;
            EXPECT_EQ(e.col, 1) << c.name;
            EXPECT_EQ(e.text, "7") << c.name;
        }
        EXPECT_EQ(g.Row(), c.row) << c.name;
        EXPECT_EQ(g.Col(), c.col) << c.name;
        EXPECT_EQ(g.Tag(), c.tag) << c.name;
        g.setTag(QString());
    }
}

TEST_F(GridEditorTest, AMoveAwayOrACommandStoresTheOpenEditOnceWithoutTheEnterMove)
{
    struct Case {
        const char* name;
        std::function<void(GridScreen&)> act;
    };
    const Case cases[] = {
        {"the current cell moved from code", [](GridScreen& s) { s.grid().setRow(4); }},
        {"a command stores the form's open edits first",
         [](GridScreen& s) { s.run("追加", [&s] { s.storeGridEdits(); }); }},
        {"an edit menu command", [](GridScreen& s) {
             s.grid().findChild<GridEditMenu*>()->Carry(GridEditChoice::Copy);
         }},
    };
    for (const Case& c : cases) {
        screen.edits.clear();
        screen.answer = {false, {{5, 3}}};
        open(2, 2);
        screen.grid().setTag(kGridTagEnter);  // an Enter waiting does not make a move away one
        c.act(screen);
        ScreenHarness::settle();
        EXPECT_FALSE(box().isVisible()) << c.name;
        ASSERT_EQ(screen.edits.size(), 1u) << c.name;
        EXPECT_EQ(screen.edits.front().end, GridEditEnd::Away) << c.name;
        EXPECT_EQ(screen.grid().TextMatrix(2, 2), QStringLiteral("7")) << c.name;
        EXPECT_NE(screen.grid().Col(), 3) << c.name;
        EXPECT_EQ(screen.grid().Tag(), kGridTagEnter) << c.name;
        screen.grid().setTag(QString());
    }
}

TEST_F(GridEditorTest, TheGridGettingTheFocusWhileAHandlerRunsStoresNothing)
{
    open(3, 2);
    const int before = screen.refreshes;
    screen.run("外側", [this] {
        screen.grid().setFocus(Qt::OtherFocusReason);  // the box stays open: its edit is not taken
        ScreenHarness::settle();
    });
    EXPECT_EQ(screen.refreshes, before + 1);
    EXPECT_TRUE(screen.edits.empty());
    EXPECT_TRUE(box().isVisible());

    // a commit that moves the current cell raises its leaving, which finds the edit stored already
    screen.answer = {false, {{5, 3}}};
    box().setFocus();
    ScreenHarness::settle();
    h.pressEnter();
    ASSERT_EQ(screen.edits.size(), 1u);
    EXPECT_EQ(screen.edits.front().end, GridEditEnd::Enter);
    EXPECT_EQ(screen.grid().Row(), 5);
}

TEST_F(GridEditorTest, AFailingCommitIsReportedAndTheScreenStaysWithTheBoxClosed)
{
    screen.fail = true;
    screen.answer = {false, {{5, 3}}};
    const int before = screen.refreshes;
    open(2, 1);
    h.pressEnter();

    const std::vector<std::string> said = h.messages();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said.front().rfind(kScreenWorkDoing + kErrorDuring, 0), 0u) << said.front();
    EXPECT_TRUE(screen.isVisible());
    EXPECT_FALSE(box().isVisible());
    EXPECT_EQ(screen.grid().TextMatrix(2, 1), QStringLiteral("7"));
    EXPECT_EQ(screen.grid().Row(), 2);  // no move
    EXPECT_EQ(screen.grid().Tag(), QString()) << "the failed Enter does not wait for the next edit";
    EXPECT_GT(screen.refreshes, before);

    // the screen goes on: the next edit is stored
    screen.fail = false;
    open(3, 1);
    h.pressEnter();
    EXPECT_EQ(screen.edits.size(), 2u);
    EXPECT_EQ(screen.grid().Row(), 5);
}

TEST_F(GridEditorTest, TouchesReachTheScreenAndACellItLocksClosesTheBoxUnstored)
{
    // a typed key (after the box opened) and the releases of the buttons the screen asked for
    open(2, 3);
    screen.grid().mouseReleased(2, 0, 0, 0);
    screen.grid("fb").mouseReleased(2, 0, 0, 0);  // fb: the left button only
    screen.grid("fb").mouseReleased(1, 0, 0, 0);
    ASSERT_EQ(screen.touches.size(), 3u);
    EXPECT_EQ(screen.touches[0].kind, GridTouch::Kind::Key);
    EXPECT_EQ(screen.touches[0].row, 2);
    EXPECT_EQ(screen.touches[0].col, 3);
    EXPECT_EQ(screen.touches[1].kind, GridTouch::Kind::MouseUp);
    EXPECT_EQ(screen.touches[1].button, 2);
    EXPECT_EQ(screen.touches[2].button, 1);
    h.pressKey(Qt::Key_Escape, QStringLiteral("\x1b"));

    // a locked row: the box a key or a double click opened closes, nothing is stored
    screen.lockedRow = 4;
    screen.edits.clear();
    screen.grid().setTextMatrix(4, 1, QStringLiteral("old"));
    for (const bool key : {true, false}) {
        if (key) {
            open(4, 1);
        } else {
            screen.grid().setFocus();
            ScreenHarness::settle();
            screen.grid().doubleClicked();
        }
        ScreenHarness::settle();
        EXPECT_FALSE(box().isVisible()) << key;
        EXPECT_TRUE(gridHasFocus()) << key;
        EXPECT_TRUE(screen.edits.empty()) << key;
        EXPECT_EQ(screen.grid().TextMatrix(4, 1), QStringLiteral("old")) << key;
    }
}

TEST_F(GridEditorTest, TheEditMenuRunsItsCommandsThroughTheFormAfterStoringTheOpenEdit)
{
    FlexGrid& g = screen.grid();
    open(1, 1);
    g.setRowSel(2);
    g.setColSel(2);
    const int before = screen.refreshes;
    g.findChild<GridEditMenu*>()->Carry(GridEditChoice::Cut);
    ASSERT_EQ(screen.edits.size(), 1u);
    EXPECT_EQ(screen.edits.front().text, "7");
    EXPECT_EQ(screen.cleared, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 1}, {2, 2}}));
    EXPECT_EQ(g.TextMatrix(1, 1), QString()) << "stored first, then cut";
    EXPECT_EQ(screen.refreshes, before + 1);
}

// A typed text goes through its column's rule before the screen's commit: a refused one beeps,
// names the cell, keeps the cell's text and stores nothing (an Enter stays waiting, no move); an
// accepted one reaches the commit half-width.
TEST_F(GridEditorTest, ATypedTextGoesThroughItsColumnsRuleBeforeTheCommit)
{
    screen.ruled = true;
    const std::string beyond(NumericRule::kBeyondStorageMessage);
    const std::string notNumber(kGridNotNumberMessage);
    struct Case {
        int col;
        const char* typed;
        std::optional<std::string> committed;  // the commit's text; none: refused with `why`
        std::string why;
    };
    const Case cases[] = {
        {1, "2.5", "2.5", ""},
        {1, "abc", std::nullopt, notNumber},
        {1, "-5", std::nullopt, "0以上"},
        {1, "1e400", std::nullopt, beyond},
        {1, "１２", "12", ""},
        {1, "1e308", "1e308", ""},
        {2, "1e308", std::nullopt, beyond},
        {2, "-3.4e38", "-3.4e38", ""},
        {3, "32767", "32767", ""},
        {3, "-32769", std::nullopt, beyond},
    };
    FlexGrid& g = screen.grid();
    for (const Case& c : cases) {
        const std::string who = std::string(c.typed) + " in column " + std::to_string(c.col);
        g.setTextMatrix(2, c.col, QStringLiteral("old"));
        screen.edits.clear();
        screen.answer = {false, {{4, 3}}};
        h.prompt.events.clear();
        typeInto(2, c.col, QString::fromUtf8(c.typed));
        EXPECT_FALSE(box().isVisible()) << who;
        if (c.committed) {
            ASSERT_EQ(screen.edits.size(), 1u) << who;
            EXPECT_EQ(screen.edits.front().text, *c.committed) << who;
            EXPECT_EQ(h.messages(), std::vector<std::string>{}) << who;
            EXPECT_EQ(g.Row(), 4) << who;
        } else {
            EXPECT_TRUE(screen.edits.empty()) << who;
            EXPECT_EQ(g.TextMatrix(2, c.col), QStringLiteral("old")) << who;
            EXPECT_EQ(h.beeps(), 1) << who;
            EXPECT_EQ(h.messages(), std::vector<std::string>{"No.2 列" + std::to_string(c.col) + "\r\n" + c.why}) << who;
            EXPECT_EQ(g.Row(), 2) << who << ": no move";
            EXPECT_EQ(g.Tag(), kGridTagEnter) << who;
        }
        g.setTag(QString());
    }
}

// A refused text stored by a move away is told once; the current cell moves on as asked.
TEST_F(GridEditorTest, ARefusedTextStoredByAMoveAwayIsToldOnceAndTheCellKeepsItsText)
{
    screen.ruled = true;
    FlexGrid& g = screen.grid();
    g.setTextMatrix(2, 1, QStringLiteral("old"));
    open(2, 1);
    box().setText(QStringLiteral("abc"));
    g.setRow(4);
    ScreenHarness::settle();
    EXPECT_FALSE(box().isVisible());
    EXPECT_TRUE(screen.edits.empty());
    EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("old"));
    EXPECT_EQ(h.messages(), std::vector<std::string>{"No.2 列1\r\n数値を入力してください"});
    EXPECT_EQ(g.Row(), 4);
}

// Ctrl+A typed on the grid opens the box with the cell's text selected whole: what is typed next
// replaces it.
TEST_F(GridEditorTest, CtrlAOnTheGridOpensTheBoxWithTheCellsTextSelected)
{
    FlexGrid& g = screen.grid();
    g.setTextMatrix(2, 1, QStringLiteral("2.000"));
    g.setFocus();
    ScreenHarness::settle();
    g.setRow(2);
    g.setCol(1);
    h.pressKey(Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
    ASSERT_TRUE(box().isVisible());
    EXPECT_EQ(box().text(), QStringLiteral("2.000"));
    EXPECT_EQ(box().selectedText(), QStringLiteral("2.000"));
    for (const char* key : {"2", ".", "5"}) h.pressKey(static_cast<Qt::Key>(key[0]), QString::fromLatin1(key));
    h.pressEnter();
    ASSERT_EQ(screen.edits.size(), 1u);
    EXPECT_EQ(screen.edits.front().text, "2.5");
}

// The store mark: an edit stored with a text other than the cell's and every cell a cut clears
// call it; the same text again, a refused edit and a dropped one do not.
TEST_F(GridEditorTest, AStoredChangeAndACutCallTheStoreMark)
{
    int marks = 0;
    screen.form().setStoreMark([&] { ++marks; });
    FlexGrid& g = screen.grid();
    struct Case {
        const char* name;
        QString before;  // cell (2, 1) before "7" is typed
        GridEditStored answer;
        Qt::Key key;
        int marks;
    };
    const Case cases[] = {
        {"a new text", "old", {}, Qt::Key_Return, 1},
        {"the same text", "7", {}, Qt::Key_Return, 0},
        {"refused", "old", {true, {}}, Qt::Key_Return, 0},
        {"dropped by Esc", "old", {}, Qt::Key_Escape, 0},
    };
    for (const Case& c : cases) {
        g.setTextMatrix(2, 1, c.before);
        screen.answer = c.answer;
        const int before = marks;
        open(2, 1);
        h.pressKey(c.key, c.key == Qt::Key_Return ? QStringLiteral("\r") : QStringLiteral("\x1b"));
        EXPECT_EQ(marks - before, c.marks) << c.name;
        g.setTag(QString());
    }
    screen.answer = {};
    const int before = marks;
    g.setRow(1);
    g.setCol(1);
    g.setRowSel(2);
    g.setColSel(1);
    g.findChild<GridEditMenu*>()->Carry(GridEditChoice::Cut);
    EXPECT_EQ(marks - before, 2) << "one per cleared cell";
}

}  // namespace
}  // namespace kelvo::gui
