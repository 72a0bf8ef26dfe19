// The sizing window over its controller, driven through the harness: laid out with the save frame
// hidden and shown (screenshots with KELVO_SCREEN_SHOTS), the merged and coloured headings, typing
// into the grid with Enter moving on, the target's Enter to the grid and its recalculation, the
// result line's colour, the edit menu's paste at the grid's edge and copy, and the row buttons;
// the headings' lines and the totals whole in their cells.
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QStyle>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gui/flexgrid.h"
#include "gui/grideditmenu.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tools/infilsizing/usuisinkanbenform.h"

namespace kelvo::gui {
namespace {

constexpr int Row(int k) { return k + kSizingHeadRows - 1; }

struct OpenedSizing {
    fixture::TempFolder folder;
    ScreenHarness h;
    ScriptedFileChooser files;
    std::vector<Route> left;
    int previews = 0;
    std::unique_ptr<UsuiSinKanben> c;
    std::unique_ptr<UsuiSinKanbenForm> form;

    OpenedSizing()
    {
        h.m.DataFolder = folder / "data";
        std::filesystem::create_directories(h.m.DataFolder + "/SystemData");
        h.m.AreaFormat = "##0.0000";
        h.m.ResultPrintOn = 1;
        for (int k = 1; k <= 2; ++k) {
            h.m.KanbnLandUse(k) = k == 1 ? "住宅地" : "商業地";
            h.m.KanbnTreatedArea(k) = 10.5 / 2;
            h.m.KanbnTrenchLength(k) = 1;
            h.m.KanbnQoTrench(k) = 123.456 / 2;
        }
        h.m.KanbnTarget = 1;
    }
    void open()
    {
        c = std::make_unique<UsuiSinKanben>(h.m, h.prompt, files, [this](const ReportJob&) { ++previews; });
        form = std::make_unique<UsuiSinKanbenForm>(*c, h.prompt,
                                                   ScreenExit([this](const Route& r) { left.push_back(r); }));
        h.open(*form);
        ScreenHarness::settle();
    }
    FlexGrid& grid() { return h.find<FlexGrid>(kSizingGrid); }
};

TEST(UsuiSinKanbenForm, LaidOutWithTheHeadingsMergedAndTheInputsColoured)
{
    OpenedSizing x;
    x.open();
    EXPECT_EQ(x.h.layoutFaults(), std::vector<std::string>{});
    EXPECT_EQ(x.form->windowTitle().toStdString(), kSizingCaption);
    EXPECT_FALSE(x.h.shown(kSizingSaveFrame));
    FlexGrid& g = x.grid();
    EXPECT_EQ(g.Rows(), 24);
    EXPECT_EQ(g.Cols(), 11);
    const GridBlock area = g.MergedBlock(0, 2);
    EXPECT_EQ(area.left, 2);
    EXPECT_EQ(area.right, 3);
    const GridBlock untreated = g.MergedBlock(1, 2);
    EXPECT_EQ(untreated.top, 1);
    EXPECT_EQ(untreated.bottom, 3);
    EXPECT_EQ(g.MergedBlock(0, 10).bottom, 3);
    EXPECT_EQ(g.CellBackColor(0, 1), QColor(0, 255, 0));
    EXPECT_EQ(g.CellBackColor(2, 9), QColor(0, 255, 0));
    EXPECT_NE(g.CellBackColor(0, 10), QColor(0, 255, 0));
    EXPECT_EQ(g.TextMatrix(Row(1), 0).toStdString(), "1");
    EXPECT_EQ(g.TextMatrix(Row(1), 10).toStdString(), "   61.728");
    EXPECT_EQ(x.h.text(kSizingResultLabel), "123.456/(10.5000×10)=1.176(mm/hr)≧1.000(mm/hr)  ＯＫ");
    EXPECT_EQ(x.h.find<QLabel>(kSizingResultLabel).palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(x.h.text("Label7_4"), "  123.456");

    // the save frame shown over its corner
    x.h.type(kSizingTargetField, "2");
    x.h.pressEnter();
    ScreenHarness::settle();
    EXPECT_TRUE(x.grid().isAncestorOf(QApplication::focusWidget()) || x.grid().hasFocus());
    EXPECT_EQ(x.grid().Row(), Row(1));
    EXPECT_EQ(x.grid().Col(), 1);
    EXPECT_EQ(x.h.text(kSizingResultLabel), "123.456/(10.5000×10)=1.176(mm/hr)＜2.000(mm/hr)  ＮＯ(再設定)");
    EXPECT_EQ(x.h.find<QLabel>(kSizingResultLabel).palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(x.h.shown(kSizingSaveFrame));  // the target changed
    EXPECT_EQ(x.h.layoutFaults(), std::vector<std::string>{});
    x.h.click(kSizingNoSaveButton);
    EXPECT_FALSE(x.h.shown(kSizingSaveFrame));
    x.h.click(kSizingNextButton);
    EXPECT_EQ(x.previews, 1);
    ASSERT_EQ(x.left.size(), 1u);
    EXPECT_EQ(x.left[0], Route::done());
}

// Every heading shows its lines whole in its cell: each line fits the cell's width less the
// cells' margins, so that the grid wraps none of them further (no "ﾄﾚﾝﾁ (m)" sharing a line, no
// unit broken at a "/"), and its lines fit the cell's height. Under the 計 row the total area
// stands centred under both area columns, not under the second one as if that total had wrapped.
TEST(UsuiSinKanbenForm, HeadingsAndTotalsStandWholeInTheirCells)
{
    OpenedSizing x;
    x.open();
    FlexGrid& g = x.grid();
    const QFontMetrics fm = g.fontMetrics();
    const int margin = g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1;
    for (int r = 0; r < kSizingHeadRows; ++r)
        for (int c = 0; c < kSizingGridCols; ++c) {
            const GridBlock b = g.MergedBlock(r, c);
            if (b.top != r || b.left != c) continue;  // each heading once, at its first cell
            int width = 0, height = 0;
            for (int col = b.left; col <= b.right; ++col) width += g.ColWidth(col);
            for (int row = b.top; row <= b.bottom; ++row) height += g.RowHeight(row);
            const int room = width / 15 - 2 * margin;
            const QStringList lines = g.TextMatrix(r, c).split(QLatin1Char('\n'));
            for (const QString& line : lines)
                EXPECT_LE(fm.horizontalAdvance(line), room) << "\"" << line.toStdString() << "\" in column " << c;
            EXPECT_LE(static_cast<int>(lines.size()) * fm.lineSpacing(), height / 15) << "column " << c;
        }
    // the trench's headings stand on their lines as the basins' and the pavement's do
    EXPECT_EQ(g.TextMatrix(1, 4).toStdString(), "浸 透\nﾄﾚﾝﾁ\n(m)");
    EXPECT_EQ(g.TextMatrix(1, 5).toStdString(), "浸 透\nま す\n(個)");
    EXPECT_EQ(g.TextMatrix(1, 7).toStdString(), "浸 透\nﾄﾚﾝﾁ\n(m3/hr/m)");
    EXPECT_EQ(g.MergedBlock(1, 4).bottom, 3);

    const auto& area = x.h.find<QLabel>("Label7_5");
    const auto& treated = x.h.find<QLabel>("Label7_0");
    EXPECT_EQ(x.h.text("Label7_5"), " 10.5000");  // 0.0000 + 10.5000 ha
    EXPECT_EQ(area.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // centred on the line between the untreated and the treated area's columns
    EXPECT_NEAR(area.geometry().left() + area.width() / 2.0, treated.geometry().left(), 1);
    EXPECT_EQ(x.h.layoutFaults(), std::vector<std::string>{});
}

TEST(UsuiSinKanbenForm, TypedCellsAreStoredAndEnterMovesOn)
{
    OpenedSizing x;
    x.open();
    TypeCell(x.h, x.grid(), Row(3), 9, "0.5");
    EXPECT_DOUBLE_EQ(x.h.m.KanbnQoPavement(3), 0.5);
    EXPECT_EQ(x.h.m.KanbnRowCount, 3);
    EXPECT_EQ(x.h.m.DataChanged, kFlagOn);
    EXPECT_EQ(x.grid().TextMatrix(Row(3), 9).toStdString(), "    0.500");
    EXPECT_EQ(x.grid().Row(), Row(4));
    EXPECT_EQ(x.grid().Col(), 1);
    TypeCell(x.h, x.grid(), Row(4), 1, "公園");
    EXPECT_EQ(x.h.m.KanbnLandUse(4), "公園");
    EXPECT_EQ(x.grid().Col(), 2);
}

TEST(UsuiSinKanbenForm, PasteStopsAtTheGridsEdgeAndEveryRowShowsItsStoredValues)
{
    struct Case {
        const char* what;
        const char* text;
        int row;
    };
    const Case cases[] = {
        {"CR LF rows", "a\t1\r\nb\t2\r\nc\t3\r\n", 19},
        {"LF rows without a last line break", "a\t1\nb\t2\nc\t3", 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenedSizing x;
        x.open();
        auto* menu = x.grid().findChild<GridEditMenu*>();
        ASSERT_NE(menu, nullptr);
        menu->PasteText(QString::fromUtf8(c.text), Row(c.row), 1);
        ScreenHarness::settle();
        EXPECT_EQ(x.h.m.KanbnLandUse(19), "a");
        EXPECT_EQ(x.h.m.KanbnLandUse(20), "b");
        EXPECT_DOUBLE_EQ(x.h.m.KanbnUntreatedArea(20), 2);
        EXPECT_EQ(x.h.m.KanbnRowCount, 20);
        EXPECT_EQ(x.grid().Row(), Row(20));
        EXPECT_EQ(x.grid().Col(), 2);
        EXPECT_EQ(x.h.m.DataChanged, kFlagOn);
        // the rows between show their zeros, the pasted numbers their mask
        EXPECT_EQ(x.grid().TextMatrix(Row(10), 2).toStdString(), "  0.0000");
        EXPECT_EQ(x.grid().TextMatrix(Row(20), 2).toStdString(), "  2.0000");
    }
}

TEST(UsuiSinKanbenForm, CopyPutsTheCellsAsShown)
{
    OpenedSizing x;
    x.open();
    auto* menu = x.grid().findChild<GridEditMenu*>();
    ASSERT_NE(menu, nullptr);
    menu->Copy(GridBlock{Row(1), 3, Row(1), 4});
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "  5.2500\t    1.000\r\n");
    // pasted back at another row, the same two columns fill there
    menu->PasteText(QApplication::clipboard()->text(), Row(4), 3);
    EXPECT_DOUBLE_EQ(x.h.m.KanbnTreatedArea(4), 5.25);
    EXPECT_DOUBLE_EQ(x.h.m.KanbnTrenchLength(4), 1);
}

TEST(UsuiSinKanbenForm, RowButtonsAndClearingActOnTheGrid)
{
    OpenedSizing x;
    x.open();
    ClickCell(x.grid(), Row(1), 1);
    x.h.click(kSizingInsertButton);
    EXPECT_EQ(x.h.m.KanbnRowCount, 3);
    EXPECT_EQ(x.grid().TextMatrix(Row(2), 1).toStdString(), "住宅地");
    EXPECT_EQ(x.grid().TextMatrix(Row(1), 1).toStdString(), "");
    x.h.answerNext(false);
    x.h.click(kSizingClearButton);
    EXPECT_EQ(x.h.m.KanbnRowCount, 3);
    x.h.answerNext(true);
    x.h.click(kSizingClearButton);
    EXPECT_EQ(x.h.m.KanbnRowCount, 0);
    EXPECT_EQ(x.grid().TextMatrix(Row(2), 1).toStdString(), "");
    EXPECT_EQ(x.h.text(kSizingResultLabel), "");  // an emptied table has no result
    EXPECT_EQ(x.h.layoutFaults(), std::vector<std::string>{});
}

}  // namespace
}  // namespace kelvo::gui
