// The table screens' grid family on its screens, one table over the members built here (the
// storage-facility table of kind 4 and the infiltration-facility table of kind 5): the edit menu's
// copy, paste and cut through the pop-up, a dismissed pop-up, typing with the Enter advance, and the
// row buttons.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gui/flexgrid.h"
#include "gui/grideditmenu.h"
#include "tests/gui/screenharness.h"
#include "tools/kanben/gteigenryoform.h"
#include "tools/kanben/gteigenryosform.h"
#include "tools/kanben/kanbenranges.h"

namespace kelvo::gui {
namespace {

// A screen of the family made for a test: its form, its grid's rules.
struct MemberScreen {
    std::shared_ptr<void> controller;
    std::unique_ptr<QWidget> form;
    FacilityGrid* rows = nullptr;
};

struct Member {
    const char* name;
    std::function<MemberScreen(Model&, Prompt&)> make;
};

template <class Controller, class FormT>
MemberScreen Make(Model& m, Prompt& prompt)
{
    auto controller = std::make_shared<Controller>(m, prompt);
    MemberScreen s;
    s.form = std::make_unique<FormT>(*controller, prompt, ScreenExit([](const Route&) {}));
    s.rows = &controller->grid();
    s.controller = controller;
    return s;
}

const Member kMembers[] = {
    {"Gteigenryo", Make<Gteigenryo, GteigenryoForm>},
    {"Gteigenryos", Make<Gteigenryos, GteigenryosForm>},
};

class FacilityGridForms : public ::testing::TestWithParam<Member> {
protected:
    void SetUp() override
    {
        h.m.KanbenArea = 100;
        screen = GetParam().make(h.m, h.prompt);
        h.open(*screen.form);
        ScreenHarness::settle();
        grid = &h.find<FlexGrid>("fa");
        menu = grid->findChild<GridEditMenu*>();
        ASSERT_NE(menu, nullptr);
    }

    void Select(int row, int col, int rowSel, int colSel)
    {
        grid->setRow(row);
        grid->setCol(col);
        grid->setRowSel(rowSel);
        grid->setColSel(colSel);
    }

    // The right button on cell (row, col), and `choice` picked in the pop-up (None: closed as Esc does).
    void RightClick(int row, int col, GridEditChoice choice)
    {
        QTimer::singleShot(0, [this, choice] {
            if (QAction* item = menu->item(choice)) item->trigger();
            menu->menu()->hide();
        });
        QTableWidget* view = grid->view();
        const QPointF at = view->visualRect(view->model()->index(row, col)).center();
        const QPointF global = view->viewport()->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &release);
        ScreenHarness::settle();
    }

    void Paste(const QString& text, int row, int col)
    {
        QGuiApplication::clipboard()->setText(text);
        Select(row, col, row, col);
        RightClick(row, col, GridEditChoice::Paste);
    }

    ScreenHarness h;
    MemberScreen screen;
    FlexGrid* grid = nullptr;
    GridEditMenu* menu = nullptr;
};

TEST_P(FacilityGridForms, CopyGivesTabsAndCrLfAfterEveryRow)
{
    grid->setTextMatrix(0, 1, "a");
    grid->setTextMatrix(0, 2, "b");
    grid->setTextMatrix(1, 1, "c");
    grid->setTextMatrix(1, 2, "d");
    Select(1, 2, 0, 1);
    RightClick(1, 2, GridEditChoice::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("a\tb\r\nc\td\r\n"));
    // the row-number column is no block's start
    QGuiApplication::clipboard()->setText("old");
    menu->Copy(GridBlock{0, 0, 1, 1});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("old"));
}

TEST_P(FacilityGridForms, PasteStoresLinesWithOrWithoutTheirEnd)
{
    Paste("1\t2\t3", 0, 2);  // one line without CR LF
    EXPECT_EQ(h.m.KanbenFacArea(1), 1.0);
    EXPECT_EQ(h.m.KanbenFacVolume(1), 2.0);
    EXPECT_EQ(h.m.KanbenFacQ(1), 3.0);
    EXPECT_EQ(h.m.KanbenFacilityRows, 1);
    Paste("3\n4\n", 1, 2);  // LF rows as other programs write them
    EXPECT_EQ(h.m.KanbenFacArea(2), 3.0);
    EXPECT_EQ(h.m.KanbenFacArea(3), 4.0);
    Paste("   ", 0, 2);  // a blank clipboard does nothing
    EXPECT_EQ(h.m.KanbenFacArea(1), 1.0);
    Paste("5\r\n6\r\n7\r\n", 19, 2);  // three rows at the last grid row: the first one only
    EXPECT_EQ(h.m.KanbenFacArea(20), 5.0);
    EXPECT_EQ(std::make_pair(grid->Row(), grid->Col()), std::make_pair(19, 2));
}

TEST_P(FacilityGridForms, CutNamesTheRowAndADismissedMenuRunsNothing)
{
    h.m.KanbenFacilityName(7) = "池";
    h.m.KanbenFacArea(7) = 2;
    h.m.KanbenFacVolume(7) = 400;
    h.m.KanbenFacQ(7) = 100;
    Paste("池", 6, 1);
    Select(6, 1, 6, 2);
    RightClick(6, 1, GridEditChoice::Cut);
    EXPECT_EQ(h.m.KanbenFacilityName(7), "施設-7");
    EXPECT_EQ(h.m.KanbenFacArea(7), 0.0);
    const QString clip = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(clip.startsWith(QStringLiteral("池\t"))) << clip.toStdString();
    Select(6, 3, 6, 3);
    RightClick(6, 3, GridEditChoice::None);
    EXPECT_EQ(h.m.KanbenFacVolume(7), 400.0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), clip);
}

TEST_P(FacilityGridForms, TypingAdvancesAndTheRowButtonsMoveRows)
{
    TypeCell(h, *grid, 0, 2, "2");
    EXPECT_EQ(std::make_pair(grid->Row(), grid->Col()), std::make_pair(0, 3));
    TypeCell(h, *grid, 0, 3, "400");
    TypeCell(h, *grid, 0, 4, "100");
    EXPECT_EQ(std::make_pair(grid->Row(), grid->Col()), std::make_pair(1, 1));
    EXPECT_EQ(h.m.KanbenFacilityRows, 1);
    TypeCell(h, *grid, 19, 4, "1");
    EXPECT_EQ(std::make_pair(grid->Row(), grid->Col()), std::make_pair(19, 4));  // the last row stays

    h.m.GridRow = 1;
    h.click("Command8");  // a row above row 1
    EXPECT_EQ(h.m.KanbenFacArea(2), 2.0);
    EXPECT_EQ(h.m.KanbenFacArea(1), 0.0);
    EXPECT_TRUE(grid->isAncestorOf(QApplication::focusWidget()));  // the grid has the focus again
    h.m.GridRow = 1;
    h.click("Command9");
    EXPECT_EQ(h.m.KanbenFacArea(1), 2.0);
    EXPECT_EQ(grid->TextMatrix(0, 2).trimmed(), QStringLiteral("2.000"));

    h.answerNext(false);
    h.click("Command10");
    EXPECT_EQ(h.m.KanbenFacArea(1), 2.0);
    h.answerNext(true);
    h.click("Command10");
    EXPECT_EQ(h.m.KanbenFacArea(1), 0.0);
    EXPECT_EQ(grid->TextMatrix(0, 2), QString());
    EXPECT_EQ(grid->TextMatrix(0, 0), QStringLiteral("1"));  // the row numbers stay
    EXPECT_EQ(h.text("Label8"), "    0.000");
}

// A number typed as wide as its column's limit is told, stores nothing and keeps the current cell.
TEST_P(FacilityGridForms, AnAreaTooWideForItsColumnIsToldAndNotStored)
{
    const KanbenRowColumn& area = std::string(GetParam().name) == "Gteigenryo" ? kKanbenStorageColumns[0]
                                                                               : kKanbenInfilColumns[0];
    h.m.KanbenArea = 200000;  // the areas' sum stays within the basin
    TypeCell(h, *grid, 0, 2, "100000");
    EXPECT_EQ(h.messages(), std::vector<std::string>{KanbenRowRefusal(1, area)});
    EXPECT_EQ(h.m.KanbenFacArea(1), 0.0);
    EXPECT_EQ(std::make_pair(grid->Row(), grid->Col()), std::make_pair(0, 2));
    EXPECT_EQ(grid->TextMatrix(0, 2), QString());  // empty as before
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    TypeCell(h, *grid, 0, 2, "99999");
    EXPECT_EQ(h.m.KanbenFacArea(1), 99999.0);
    EXPECT_EQ(h.messages().size(), 1u);
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Members, FacilityGridForms, ::testing::ValuesIn(kMembers),
                         [](const ::testing::TestParamInfo<Member>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvo::gui
