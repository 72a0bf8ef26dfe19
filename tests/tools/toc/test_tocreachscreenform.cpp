// The reach screens' windows (Ttokraben for both of its methods, Truciha) driven through the
// harness: laid out in each route with the result print on and off, fresh and with a result; the
// reach grid typed through its floating box ("12abc" and the Enter advance, the code column), the
// edit menu's paste (the cursor at the last cell written, lines beyond row 49 dropped, fields
// beyond the last column dropped), "一行追加" refused at 50 reaches, "計算実行" and the main button;
// the column captions whole over their columns and the table's caption by the method.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QStyle>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/model/runvalues.h"
#include "gui/flexgrid.h"
#include "gui/grideditmenu.h"
#include "tests/gui/screenharness.h"
#include "tests/tools/toc/toc_formfixture.h"
#include "tools/toc/trucihaform.h"
#include "tools/toc/ttokrabenform.h"

namespace kelvo::gui {
namespace {

using toctest::kWays;
using toctest::Way;

// A reach screen opened by one way in with the formula `formula`.
template <class Controller, class FormT>
struct Opened : toctest::Opened<Controller, FormT> {
    Opened(const Way& way, int16_t formula) : toctest::Opened<Controller, FormT>(way) { this->h.m.TocFormula = formula; }
    void open() { toctest::Opened<Controller, FormT>::open(TocFrame::Preview{}, toctest::kPrinters, "LP-1"); }
    FlexGrid& fa() { return this->h.template find<FlexGrid>("fa"); }
    // The edit menu's paste of `text` with the grid's current cell at (row, col).
    void paste(const QString& text, int row, int col)
    {
        QGuiApplication::clipboard()->setText(text);
        FlexGrid& grid = fa();
        grid.setRow(row);
        grid.setCol(col);
        grid.findChild<GridEditMenu*>()->Carry(GridEditChoice::Paste);
        ScreenHarness::settle();
    }
};

using Channel = Opened<Ttokraben, TtokrabenForm>;
using Rziha = Opened<Truciha, TrucihaForm>;

TEST(TocReachForms, LaidOutInEachRouteAndMethodFreshAndWithAResult)
{
    for (const Way& way : kWays) {
        for (const int16_t formula : {kTocVelocity, kTocKraven, kTocRziha}) {
            SCOPED_TRACE(testing::Message() << way.name << ", formula " << formula);
            auto check = [&](auto& x) {
                x.h.m.TocInflowTime = 5;
                x.open();
                EXPECT_EQ(x.h.layoutFaults(), std::vector<std::string>{}) << "fresh";
                EXPECT_TRUE(x.h.messages().empty()) << "a fresh screen says nothing";
                EXPECT_EQ(x.h.text("Command21"), way.print == 1 ? "印刷" : (way.basin ? "戻る" : "ﾒﾆｭｰ"));
                EXPECT_EQ(x.h.shown("Command4"), !way.basin && way.print == 1);
                EXPECT_FALSE(x.h.shown("Command1"));
                EXPECT_FALSE(x.h.shown("Frame13"));
                EXPECT_EQ(x.form->windowTitle().toStdString(), way.basin ? "厳密解法データ入力" : "洪水到達時間の計算");
                EXPECT_EQ(x.fa().TextMatrix(49, 1).toStdString(), "    0.00");
                TypeCell(x.h, x.fa(), 0, 1, "1000");
                TypeCell(x.h, x.fa(), 0, 2, "10");
                if (formula == kTocRziha) TypeCell(x.h, x.fa(), 0, 3, "1");
                x.h.click("Command2");
                EXPECT_NE(x.h.text("Label19"), "");
                EXPECT_EQ(x.h.layoutFaults(), std::vector<std::string>{}) << "with a result";
            };
            if (formula == kTocRziha) {
                Rziha x(way, formula);
                check(x);
                EXPECT_EQ(x.h.text("Label1_1"), "ルチハ公式による洪水到達時間の計算");
                EXPECT_EQ(x.h.text("Label19"), " 18.2");  // 5 + 13.2
            } else {
                Channel x(way, formula);
                check(x);
                EXPECT_EQ(x.h.text("Label1_1"), formula == kTocVelocity ? "等流流速法による洪水到達時間の計算"
                                                                       : "クラーヘン公式による洪水到達時間の計算");
                // 1000 / 10 / 60 = 1.67 -> 1.7; Kraven 1000 / 3.5 / 60 = 4.76 -> 4.8
                EXPECT_EQ(x.h.text("Label19"), formula == kTocVelocity ? "  6.7" : "  9.8");
            }
        }
    }
}

// A column caption as the label wraps it in `width` pixels: each line's text and width.
struct CaptionLine {
    QString text;
    double width;
};
std::vector<CaptionLine> Wrapped(const QLabel& label, int width)
{
    QTextLayout layout(label.text(), label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    std::vector<CaptionLine> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.push_back({label.text().mid(line.textStart(), line.textLength()).trimmed(), line.naturalTextWidth()});
    }
    layout.endLayout();
    return lines;
}

// The captions over the grid's columns stand whole over their columns, not squeezed into them:
// wrapped within the column less the margins its cells keep and a half-width character's air, no
// line is wider than that room and every line fits the caption's height; the Rziha code column's
// caption shows its two choices, one a line. The table's caption names the quantities of the
// method's columns.
TEST(TocReachForms, ColumnCaptionsStandWholeOverTheirColumns)
{
    for (const int16_t formula : {kTocVelocity, kTocKraven, kTocRziha}) {
        SCOPED_TRACE(testing::Message() << "formula " << formula);
        auto check = [&](auto& x) {
            x.open();
            const FlexGrid& grid = x.fa();
            const char* captions[] = {"Label27", "Label28", "Label29", "Label30"};
            for (int col = 0; col < grid.Cols(); ++col) {
                SCOPED_TRACE(captions[col]);
                const auto& label = x.h.template find<QLabel>(captions[col]);
                const int margin = label.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &label) + 1;
                EXPECT_NEAR(label.width(), grid.ColWidth(col) / 15.0, 1);  // over its column
                const int room = label.width() - 2 * margin - label.fontMetrics().horizontalAdvance(QLatin1Char(' '));
                const std::vector<CaptionLine> lines = Wrapped(label, room);
                for (const CaptionLine& line : lines)
                    EXPECT_LE(line.width, room) << line.text.toStdString() << " (room " << room << " px)";
                std::string shown;
                for (const CaptionLine& line : lines) shown += "[" + line.text.toStdString() + "]";
                EXPECT_LE(static_cast<int>(lines.size()) * label.fontMetrics().lineSpacing(), label.height())
                    << shown << " in " << room << " px";
                if (formula == kTocRziha && col == 3) {
                    ASSERT_EQ(lines.size(), 2u);
                    EXPECT_EQ(lines[0].text.toStdString(), "1.自然");
                    EXPECT_EQ(lines[1].text.toStdString(), "2.都市");
                }
            }
        };
        if (formula == kTocRziha) {
            Rziha x(kWays[2], formula);
            check(x);
        } else {
            Channel x(kWays[2], formula);
            check(x);
            EXPECT_EQ(x.h.text("Label3"), formula == kTocKraven ? "２．区間距離(m)と標高差(m)"
                                                                : "２．区間距離(m)と区間平均流速(m/s)");
        }
    }
}

TEST(TocReachForms, TypedCellsStoreTheirLeadingNumberAndEnterMovesOn)
{
    Channel x(kWays[1], kTocVelocity);
    x.open();
    TypeCell(x.h, x.fa(), 0, 1, "12abc");
    EXPECT_EQ(x.fa().TextMatrix(0, 1).toStdString(), "   12.00");
    EXPECT_DOUBLE_EQ(x.h.m.TocSectionLength(1), 12);
    EXPECT_EQ(x.fa().Row(), 0);
    EXPECT_EQ(x.fa().Col(), 2);
    TypeCell(x.h, x.fa(), 0, 2, "1.5");
    EXPECT_EQ(x.fa().Row(), 1);
    EXPECT_EQ(x.fa().Col(), 1);
    EXPECT_EQ(x.h.m.TocRowCount, 1);
    x.h.type("Text1", "5");
    x.h.pressEnter();
    ScreenHarness::settle();
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus == &x.fa() || x.fa().isAncestorOf(focus)) << x.h.focused();
    x.h.click("Command2");
    EXPECT_EQ(x.h.text("Label12"), "   12.00");
    EXPECT_EQ(x.h.text("Label19"), "  5.1");  // 12 / 1.5 / 60 = 0.13 -> 0.1
    x.h.click("Command21");
    ASSERT_EQ(x.left.size(), 1u);
    EXPECT_EQ(x.left[0], Route::to("Modelinput"));
}

TEST(TocReachForms, CodeColumnTakesOneOrTwo)
{
    Rziha x(kWays[1], kTocRziha);
    x.open();
    TypeCell(x.h, x.fa(), 0, 3, "3");
    EXPECT_EQ(x.fa().TextMatrix(0, 3).toStdString(), "1");
    EXPECT_EQ(x.fa().Row(), 1);
    EXPECT_EQ(x.fa().Col(), 1);
    TypeCell(x.h, x.fa(), 1, 3, "2.5");
    EXPECT_EQ(x.h.m.TocRowCode(2), 2);
    TypeCell(x.h, x.fa(), 2, 3, "40000");  // beyond a code: refused, nothing stored
    EXPECT_EQ(x.h.m.TocRowCode(3), 0);
    ASSERT_FALSE(x.h.messages().empty());
    EXPECT_EQ(x.h.messages().back().rfind("河道区間No.3 流域条件\r\n", 0), 0u) << x.h.messages().back();
}

TEST(TocReachForms, PasteLandsFromTheCurrentCellAndDropsWhatFallsOutside)
{
    Channel x(kWays[1], kTocKraven);
    x.open();
    x.paste("10\t2\r\n20\t3", 0, 1);
    EXPECT_DOUBLE_EQ(x.h.m.TocSectionLength(1), 10);
    EXPECT_DOUBLE_EQ(x.h.m.TocSectionDrop(2), 3);
    EXPECT_EQ(x.h.m.TocRowCount, 2);
    EXPECT_EQ(x.fa().Row(), 1);
    EXPECT_EQ(x.fa().Col(), 2);
    EXPECT_EQ(x.fa().TextMatrix(1, 2).toStdString(), "    3.00");

    // five lines at row 47 fill rows 47 to 49; three fields at column 2 write the first only
    x.paste("1\r\n2\r\n3\r\n4\r\n5\r\n", 47, 1);
    EXPECT_DOUBLE_EQ(x.h.m.TocSectionLength(48), 1);
    EXPECT_DOUBLE_EQ(x.h.m.TocSectionLength(50), 3);
    EXPECT_EQ(x.fa().Row(), 49);
    x.paste("7\t8\t9\r\n", 5, 2);
    EXPECT_DOUBLE_EQ(x.h.m.TocSectionDrop(6), 7);
    EXPECT_DOUBLE_EQ(x.h.m.TocSectionLength(6), 0);
    EXPECT_EQ(x.fa().Col(), 2);
}

TEST(TocReachForms, InsertAtFiftyFullReachesIsRefusedWithABeep)
{
    Channel x(kWays[1], kTocVelocity);
    for (int k = 1; k <= 50; ++k) {
        x.h.m.TocSectionLength(k) = 10;
        x.h.m.TocSectionVelocity(k) = 1;
    }
    x.h.m.TocRowCount = 50;
    x.open();
    const int beeps = x.h.beeps();
    ClickCell(x.fa(), 3, 1);
    x.h.click("Command8");
    EXPECT_EQ(x.h.beeps(), beeps + 1);
    EXPECT_EQ(x.h.m.TocRowCount, 50);
    EXPECT_DOUBLE_EQ(x.h.m.TocSectionLength(4), 10);
    // "一行削除" on the same row moves the rest up
    x.h.click("Command9");
    EXPECT_EQ(x.h.m.TocRowCount, 49);
    EXPECT_EQ(x.fa().TextMatrix(49, 1).toStdString(), "");
}

TEST(TocReachForms, RefusedReachKeepsTheScreenOnLeaving)
{
    Rziha x(kWays[1], kTocRziha);
    x.h.m.TocInflowTime = 5;
    x.h.m.TocSectionLength(1) = 1000;
    x.h.m.TocSectionDrop(1) = 10;
    x.h.m.TocRowCode(1) = 1;
    x.h.m.TocRowCount = 1;
    x.open();
    EXPECT_EQ(x.h.text("Label19"), " 18.2");
    TypeCell(x.h, x.fa(), 0, 2, "-10");
    x.h.click("Command21");
    EXPECT_TRUE(x.left.empty());
    ASSERT_FALSE(x.h.messages().empty());
    EXPECT_EQ(x.h.messages().back(), "河道区間No.1の標高差は\r\n0より大きい数値を入力のこと");
    EXPECT_EQ(x.h.text("Label19"), "");
    EXPECT_EQ(x.h.m.TocResult, 0.0f);
}

}  // namespace
}  // namespace kelvo::gui
