// The detailed outlet sheet's window over its controller: the layout in its states (a new pond, the
// individual-input sheet open on each kind, a lateral-overflow pond); facilities of several kinds
// entered through the grid's own cells and kind list, left by "次画面" to the level table with the
// model holding every value; a refused kind and a blocked "次画面"; the edit menu's cut and paste;
// and the sheet reached from the rainfall screen of a guideline pond.
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QGuiApplication>
#include <QImage>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <cstdlib>
#include <string>
#include <vector>

#include "chains/pondchains.h"
#include "app/chain/pondscreens.h"
#include "app/chain/startchain.h"
#include "core/seams/filechooser.h"
#include "gui/captionlabel.h"
#include "gui/flexgrid.h"
#include "gui/grideditmenu.h"
#include "gui/headless/gridcellrule.h"
#include "gui/print/pagepainter.h"
#include "gui/print/qtmetrics.h"
#include "gui/scrollpicture.h"
#include "input/detailedoutlet/horyusisetusinto.h"
#include "input/detailedoutlet/horyusisetusintoform.h"
#include "input/detailedoutlet/sheetpage.h"
#include "tests/app/chain/chainwalk_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

constexpr int kSpill = kSintoSpillwaySlot;

void GuidelinePond(Model& m, int n = 1)
{
    fixture::EnteredPond(m, 2, 1);
    m.OutletFacilityCount(1, 1) = static_cast<int16_t>(n);
    m.SectionCaseCount(1, 1) = 1;
}

// Chooses `text` in the kind column of grid row `row` as the grid's drop-down list does: the list's
// editor writes the chosen entry into the cell and the grid tells the edit, then the user clicks the row.
void ChooseKind(FlexGrid& grid, int row, const char* text)
{
    ChooseInCell(grid, row, 3, text);
}

TEST(DetailedOutletSheetWindow, LaysOutWholeInEveryKindOfTheSheet)
{
    ScreenHarness h;
    GuidelinePond(h.m, 2);
    h.m.OrificeRaiseRule = 1;
    h.m.MieFlowFormula = 1;
    DetailedOutletSheet sheet(h.m, h.prompt);
    DetailedOutletSheetForm form(sheet, h.prompt, ScreenExit([](const Route&) {}));
    h.open(form);
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    EXPECT_FALSE(h.shown("Frame3"));
    EXPECT_EQ(form.windowTitle().toStdString(), h.m.InputCaption);
    h.click("Command7");
    EXPECT_TRUE(h.shown("Frame3"));
    for (int kind = 0; kind < kSintoKindCount; ++kind) {
        h.m.OutletShape(1, 1, 2, 1) = static_cast<int16_t>(kind);
        auto& grid = h.find<FlexGrid>("fa");
        grid.setRow(4);
        grid.setCol(1);
        QMetaObject::invokeMethod(&grid, "clicked");
        ScreenHarness::settle();
        const SintoKindFrame& f = SintoKindFrames()[static_cast<std::size_t>(kind)];
        EXPECT_TRUE(h.shown(f.name)) << kind;
        EXPECT_EQ(sheet.sketchCaption(), f.caption);
        EXPECT_FALSE(h.find<ScrollPicture>("Printer1").image().isNull());
        EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << "kind " << kind;
    }
}

// The coefficients' captions that set their two parts apart with a run of blanks wrap at it: the
// rectangular orifice's C1 and the small orifice's C2 on two lines; the circular orifice's C1 fits.
TEST(DetailedOutletSheetWindow, CoefficientCaptionsWrapAtTheirRunOfBlanks)
{
    ScreenHarness h;
    GuidelinePond(h.m, 2);
    h.m.MieFlowFormula = 0;
    h.m.CircularOrificeCalc = 2;
    DetailedOutletSheet sheet(h.m, h.prompt);
    DetailedOutletSheetForm form(sheet, h.prompt, ScreenExit([](const Route&) {}));
    h.open(form);
    h.click("Command7");
    auto& grid = h.find<FlexGrid>("fa");
    const auto choose = [&](int16_t kind) {
        h.m.OutletShape(1, 1, 2, 1) = kind;
        grid.setRow(4);
        grid.setCol(1);
        QMetaObject::invokeMethod(&grid, "clicked");
        ScreenHarness::settle();
    };
    const auto lines = [&h](const char* label) {
        std::vector<std::string> shown;
        for (const QString& line : h.find<CaptionLabel>(label).lines()) shown.push_back(line.toStdString());
        return shown;
    };
    choose(kOutletRectOrifice);
    EXPECT_EQ(lines("Label61"), (std::vector<std::string>{"オリフィスの流量係数(C1)", "一般にC1=0.6"}));
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    choose(kOutletCircOrifice);
    EXPECT_EQ(lines("Label115"), std::vector<std::string>{"オリフィスの流量係数(C1)   一般にC1=0.6"});  // fits
    EXPECT_EQ(lines("Label64"), (std::vector<std::string>{"微小ｵﾘﾌｨｽの流量係数(C2)", "一般にC2=0.6"}));
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
}

// The part of `image` that is not paper white: where the page's drawing (its texts as painted) lies.
QRect InkedPart(const QImage& image)
{
    QRect inked;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) inked = inked.united(QRect(x, y, 1, 1));
    return inked;
}

// At zoom 1 the facility pages' headings, item names and formulas run past the sheet's picture
// (kind 0's heading and DL/DL2 names, kind 2's "呑口断面径(R:直径)" and its formulas computed as a
// circle, the third Mie line): the picture scrolls through the page's top-left part that holds
// every painted text and line, drawn at its size and place on the page, and a sheet shown at the
// default zoom starts at the top-left corner. Each kind's page also lays out whole.
TEST(DetailedOutletSheetWindow, PictureScrollsToEveryPartOfTheDrawingAtZoomOne)
{
    struct Case {
        int kind;
        int16_t circularCalc;
    };
    const Case cases[] = {{0, 1}, {1, 1}, {2, 1}, {2, 2}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}};
    int scrolled = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + ", circular orifice computed " + std::to_string(c.circularCalc));
        ScreenHarness h;
        GuidelinePond(h.m, 2);
        h.m.OrificeRaiseRule = 1;
        h.m.MieFlowFormula = 1;
        h.m.CircularOrificeCalc = c.circularCalc;
        h.m.OutletShape(1, 1, 2, 1) = static_cast<int16_t>(c.kind);
        DetailedOutletSheet sheet(h.m, h.prompt);
        DetailedOutletSheetForm form(sheet, h.prompt, ScreenExit([](const Route&) {}));
        h.open(form);
        h.click("Command7");
        auto& grid = h.find<FlexGrid>("fa");
        grid.setRow(4);
        grid.setCol(1);
        QMetaObject::invokeMethod(&grid, "clicked");
        ScreenHarness::settle();
        ASSERT_EQ(sheet.scale(), 1);  // the default zoom
        ASSERT_EQ(sheet.headingKind(), c.kind);
        auto& picture = h.find<ScrollPicture>("Printer1");
        EXPECT_EQ(picture.horizontalScrollBar()->value(), 0);
        EXPECT_EQ(picture.verticalScrollBar()->value(), 0);
        // the page as the sheet draws it, whole, at the picture's dots per inch
        QtTextMetrics metrics;
        report::RecordingCanvas canvas(metrics);
        sheet.drawSheetPage(canvas);
        const QImage whole = PageImage(canvas.document(), 1, 96 * kSheetZoomPercent / 100);
        const QRect inked = InkedPart(whole);
        ASSERT_FALSE(inked.isEmpty());
        const QImage& shown = picture.image();
        EXPECT_TRUE(QRect(QPoint(0, 0), picture.extent()).contains(inked))
            << "inked to " << inked.right() << "," << inked.bottom() << "; the picture scrolls to "
            << picture.extent().width() << "x" << picture.extent().height();
        EXPECT_EQ(picture.extent(), shown.size());
        EXPECT_EQ(shown, whole.copy(0, 0, shown.width(), shown.height()));  // same size, same place
        const QSize inside = picture.viewport()->size();
        if (inked.right() >= inside.width() || inked.bottom() >= inside.height()) {
            ++scrolled;
            EXPECT_TRUE(picture.horizontalScrollBar()->maximum() > 0 || picture.verticalScrollBar()->maximum() > 0);
        }
        EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
        if (const char* keep = std::getenv("KELVO_SCREEN_SHOTS")) {  // to look at: the sheet, then scrolled to the end
            const QString name = QString::fromLocal8Bit(keep) + QStringLiteral("/sheet-kind%1-%2").arg(c.kind).arg(c.circularCalc);
            form.grab().save(name + QStringLiteral("-start.png"));
            picture.horizontalScrollBar()->setValue(picture.horizontalScrollBar()->maximum());
            picture.verticalScrollBar()->setValue(picture.verticalScrollBar()->maximum());
            form.grab().save(name + QStringLiteral("-end.png"));
        }
    }
    EXPECT_GE(scrolled, 3);  // the pages the picture cuts today: kind 0, both kind 2 pages at least
}

TEST(DetailedOutletSheetWindow, LateralPondShowsTheChoiceInsteadOfTheSections)
{
    ScreenHarness h;
    GuidelinePond(h.m);
    h.m.ProductMode = kProductLateral;
    h.m.PondType(1, 1) = 12;
    DetailedOutletSheet sheet(h.m, h.prompt);
    DetailedOutletSheetForm form(sheet, h.prompt, ScreenExit([](const Route&) {}));
    h.open(form);
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    EXPECT_TRUE(h.shown("Frame2"));
    EXPECT_FALSE(h.shown("Combo1"));
    EXPECT_FALSE(h.shown("fa"));  // "なし" at first
    h.click("Option1");
    EXPECT_TRUE(h.shown("fa"));
    EXPECT_EQ(h.m.LatOutletPresent(1, 1), 1);
    EXPECT_EQ(h.find<QComboBox>("Combo2").count(), 6);
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
}

TEST(DetailedOutletSheetWindow, FacilitiesOfSeveralKindsEnteredThroughTheGridGoOnToTheLevelTable)
{
    ScreenHarness h;
    GuidelinePond(h.m, 1);
    std::vector<Route> routes;
    DetailedOutletSheet sheet(h.m, h.prompt);
    DetailedOutletSheetForm form(sheet, h.prompt, ScreenExit([&](const Route& r) { routes.push_back(r); }));
    h.open(form);
    auto& count = h.find<QComboBox>("Combo3");
    count.setCurrentIndex(1);
    QMetaObject::invokeMethod(&count, "activated", Q_ARG(int, 1));
    ScreenHarness::settle();
    ASSERT_EQ(h.m.OutletFacilityCount(1, 1), 2);
    auto& grid = h.find<FlexGrid>("fa");
    // facility 1: a rectangular orifice
    TypeCell(h, grid, 3, 1, "10");
    TypeCell(h, grid, 3, 4, "0.4");
    TypeCell(h, grid, 3, 5, "0.3");
    // facility 2: a trench, chosen in the kind column, with its values
    ChooseKind(grid, 4, "中小型浸透施設 浸透トレンチ-砕石空隙貯留浸透モデル");
    EXPECT_EQ(h.m.OutletShape(1, 1, 2, 1), kOutletTrench);
    TypeCell(h, grid, 4, 1, "10.5");
    for (const auto& [col, text] : std::vector<std::pair<int, const char*>>{
             {18, "0.01"}, {19, "40"}, {20, "1.5"}, {21, "1"}, {22, "20"}})
        TypeCell(h, grid, 4, col, text);
    // the spillway: a weir of 5 m at 13 m
    TypeCell(h, grid, 5, 1, "13");
    TypeCell(h, grid, 5, 12, "5");
    TypeCell(h, grid, 5, 13, "0.5");
    // a trench column of the orifice row takes nothing
    TypeCell(h, grid, 3, 20, "7");
    EXPECT_EQ(h.m.OutletBL(1, 1, 1, 1), 0.4f);
    h.click("Command21");
    EXPECT_EQ(h.messages(), std::vector<std::string>{});
    ASSERT_EQ(routes, std::vector<Route>{Route::next(kLevelTableScreen)});
    EXPECT_EQ(h.m.OutletSill(1, 1, 1), 10.0);
    EXPECT_EQ(h.m.OutletDL(1, 1, 1, 1), 0.3f);
    EXPECT_EQ(h.m.OutletSill(1, 1, 2), 10.5);
    EXPECT_EQ(h.m.OutletBL(1, 1, 2, 1), 1.5f);
    EXPECT_EQ(h.m.OutletLenN(1, 1, 2, 1), 20.0f);
    EXPECT_EQ(h.m.OutletC2(1, 1, 2, 1), 0.01f);
    EXPECT_EQ(h.m.OutletCw(1, 1, 2, 1), 0.9f);
    EXPECT_EQ(h.m.OutletInfilPos(1, 1, 2, 1), 1);
    EXPECT_EQ(h.m.OutletC1(1, 1, 2, 1), 0.0);  // cleared: the trench does not use it
    EXPECT_EQ(h.m.OutletSill(1, 1, kSpill), 13.0);
    EXPECT_EQ(h.m.OutletBL(1, 1, kSpill, 1), 5.0f);
}

// The grid's keys: Tab in the cell editor stores the value and opens the next cell's editor with
// its text selected, so that what is typed replaces it; Return refuses a text that is not a number
// with its message and gives the cell its text back; Tab and Esc on the grid leave the focus in it,
// so that digits typed next never reach the facility-count box.
TEST(DetailedOutletSheetWindow, TabSelectsTheNextCellReturnRefusesLettersAndTheFocusStaysInTheGrid)
{
    ScreenHarness h;
    GuidelinePond(h.m, 1);
    DetailedOutletSheet sheet(h.m, h.prompt);
    DetailedOutletSheetForm form(sheet, h.prompt, ScreenExit([&](const Route&) {}));
    h.open(form);
    auto& grid = h.find<FlexGrid>("fa");
    const auto editor = [] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); };
    const auto typeKeys = [&](const char* keys) {
        for (const char* k = keys; *k; ++k) h.pressKey(static_cast<Qt::Key>(*k), QString(QChar(*k)));
    };
    grid.setFocus();
    ScreenHarness::settle();
    grid.setRow(3);
    grid.setCol(4);
    typeKeys("0.3");
    h.pressKey(Qt::Key_Tab, QStringLiteral("\t"));
    EXPECT_EQ(h.m.OutletBL(1, 1, 1, 1), 0.3f);
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(grid.Col(), 5);
    EXPECT_FALSE(editor()->text().isEmpty());
    EXPECT_EQ(editor()->selectedText(), editor()->text());
    if (const char* dir = std::getenv("KELVO_SCREEN_SHOTS"))
        form.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("grid-tab-test_horyusisetusintoform.png")));
    typeKeys(".4");
    EXPECT_EQ(editor()->text(), QStringLiteral(".4"));
    h.pressEnter();
    EXPECT_EQ(h.m.OutletDL(1, 1, 1, 1), 0.4f);
    EXPECT_EQ(h.messages(), std::vector<std::string>{});

    // a text that is not a number, then Return: refused, told, the cell as it was
    grid.setFocus();
    ScreenHarness::settle();
    grid.setRow(3);
    grid.setCol(4);
    const QString shown = grid.TextMatrix(3, 4);
    typeKeys("0.3.4");
    h.pressEnter();
    ScreenHarness::settle();
    EXPECT_EQ(h.m.OutletBL(1, 1, 1, 1), 0.3f);
    ASSERT_EQ(h.messages().size(), 1u);
    EXPECT_EQ(h.messages()[0].rfind("No.1 ", 0), 0u) << h.messages()[0];
    EXPECT_NE(h.messages()[0].find(std::string(kGridNotNumberMessage)), std::string::npos);
    EXPECT_EQ(h.beeps(), 1);
    EXPECT_EQ(grid.TextMatrix(3, 4), shown);

    // Tab and Esc on the grid: the focus stays in it, and typed digits do not change the count
    grid.setFocus();
    ScreenHarness::settle();
    grid.setRow(3);
    grid.setCol(4);
    h.pressKey(Qt::Key_Tab, QStringLiteral("\t"));
    h.pressKey(Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_TRUE(grid.isAncestorOf(QApplication::focusWidget())) << h.focused();
    EXPECT_EQ(grid.Col(), 5);
    typeKeys("10");
    EXPECT_EQ(h.m.OutletFacilityCount(1, 1), 1);
    if (editor()) h.pressKey(Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_TRUE(grid.isAncestorOf(QApplication::focusWidget())) << h.focused();
}

// A value typed into a box of the individual-input sheet is stored for the row shown and its grid
// row redrawn; the scroll bar moves the sheet to the next row.
TEST(DetailedOutletSheetWindow, SheetBoxesStoreAndRedrawTheirGridRow)
{
    ScreenHarness h;
    GuidelinePond(h.m, 2);
    h.m.OutletShape(1, 1, 2, 1) = kOutletTrench;
    DetailedOutletSheet sheet(h.m, h.prompt);
    DetailedOutletSheetForm form(sheet, h.prompt, ScreenExit([](const Route&) {}));
    h.open(form);
    auto& grid = h.find<FlexGrid>("fa");
    grid.setRow(4);
    grid.setCol(1);
    QMetaObject::invokeMethod(&grid, "clicked");
    ScreenHarness::settle();
    ASSERT_TRUE(h.shown("Frame10"));
    for (const char* box : {"Text37", "Text38", "Text39"})
        EXPECT_EQ(h.find<QWidget>(box).toolTip().toStdString(), SheetFields::Tooltip(box)) << box;
    // the row on the sheet marked, the trench's headings green and an orifice's not
    EXPECT_EQ(grid.CellBackColor(4, 0), QColor(215, 241, 176));
    EXPECT_NE(grid.CellBackColor(3, 0), QColor(215, 241, 176));
    EXPECT_EQ(grid.CellBackColor(0, 20), QColor(0, 255, 0));
    EXPECT_EQ(grid.CellBackColor(2, 33), QColor(0, 255, 0));
    EXPECT_NE(grid.CellBackColor(0, 4), QColor(0, 255, 0));
    h.type("Text37", "1.2");
    h.pressEnter();
    h.leave();
    ScreenHarness::settle();
    EXPECT_EQ(h.m.OutletBL(1, 1, 2, 1), 1.2f);
    EXPECT_EQ(grid.TextMatrix(4, 20).toStdString(), "   1.200");
    h.type("Text36", "トレンチA");
    h.pressEnter();  // moves on to the width, pressing no button
    ScreenHarness::settle();
    EXPECT_EQ(h.focused(), "Text37");
    EXPECT_EQ(h.m.OutletFacilityCount(1, 1), 2);
    EXPECT_EQ(h.m.OutletName(1, 1, 2, 1), "トレンチA");
    EXPECT_EQ(grid.TextMatrix(4, 2).toStdString(), "トレンチA");
    auto& bar = h.find<QScrollBar>("VScroll1");
    bar.setValue(3);
    ScreenHarness::settle();
    EXPECT_EQ(sheet.sheetSlot(), kSpill);
    EXPECT_EQ(h.text("Label54"), "No3");
    EXPECT_TRUE(h.shown("Frame15"));
}

TEST(DetailedOutletSheetWindow, RefusedKindAndBlockedNextSayWhy)
{
    ScreenHarness h;
    GuidelinePond(h.m, 2);
    std::vector<Route> routes;
    DetailedOutletSheet sheet(h.m, h.prompt);
    DetailedOutletSheetForm form(sheet, h.prompt, ScreenExit([&](const Route& r) { routes.push_back(r); }));
    h.open(form);
    auto& grid = h.find<FlexGrid>("fa");
    ChooseKind(grid, 4, "穴無底(放流施設のない池底)");
    EXPECT_EQ(h.messages(), std::vector<std::string>{"選択できません\r\n穴無底･矩形堰･台形堰以外を選択"});
    EXPECT_EQ(h.m.OutletShape(1, 1, 2, 1), kOutletRectOrifice);
    h.click("Command21");
    EXPECT_TRUE(routes.empty());
    EXPECT_EQ(h.messages().back(), " No1 No2 に入力不備あり");
}

TEST(DetailedOutletSheetWindow, PasteStoresByTheRowsKind)
{
    ScreenHarness h;
    GuidelinePond(h.m, 2);
    DetailedOutletSheet sheet(h.m, h.prompt);
    DetailedOutletSheetForm form(sheet, h.prompt, ScreenExit([](const Route&) {}));
    h.open(form);
    auto& grid = h.find<FlexGrid>("fa");
    auto* menu = grid.findChild<GridEditMenu*>();
    ASSERT_NE(menu, nullptr);
    grid.setRow(3);
    grid.setCol(4);
    menu->PasteText(QStringLiteral("0.5\t0.25\r\n0.6\t0.35\r\n"), 3, 4);
    ScreenHarness::settle();
    EXPECT_EQ(h.m.OutletBL(1, 1, 1, 1), 0.5f);
    EXPECT_EQ(h.m.OutletDL(1, 1, 2, 1), 0.35f);
    EXPECT_EQ(grid.TextMatrix(4, 5).toStdString(), "   0.350");
    // one row too deep: nothing
    menu->PasteText(QStringLiteral("9\r\n9\r\n"), 13, 4);
    ScreenHarness::settle();
    EXPECT_EQ(h.m.OutletBL(1, 1, 1, 1), 0.5f);
}

TEST(DetailedOutletSheetChain, GuidelineRainfallToTheSheetAndBackAndOn)
{
    Model m;
    GuidelinePond(m, 1);
    m.PondKind(1, 1) = kPondKindSingle;
    m.OutletSill(1, 1, 1) = 10.0;
    m.OutletShape(1, 1, 1, 1) = kOutletRectOrifice;
    m.OutletBL(1, 1, 1, 1) = 0.3f, m.OutletDL(1, 1, 1, 1) = 0.3f;
    m.OutletC1(1, 1, 1, 1) = 0.6, m.OutletC2(1, 1, 1, 1) = 1.8f;
    m.OutletSill(1, 1, kSpill) = 12.0;
    chainwalk::PassingRainfall(m);
    m.DeltaT = 1;
    m.PrintPitch = 1;
    m.RunoffMethod = kRunoffRational;
    m.ArrivalTime(1, 1) = 10;
    m.FlowFormat = "###0.0000";
    chainwalk::PondChainWalk walk(m);
    ASSERT_TRUE(walk.screens.contains(kOutletInfilSheetScreen));
    walk.standIn(kLevelTableScreen, Route::menu());
    walk.steps[kOutletInfilSheetScreen] = chainwalk::BackOnceThenOn();
    const Route end = walk.run(kRainfallScreen);

    EXPECT_EQ(end, Route::menu());
    EXPECT_EQ(walk.seen(), (std::vector<std::string>{kRainfallScreen, kOutletInfilSheetScreen, kRainfallScreen,
                                                     kOutletInfilSheetScreen}));
    EXPECT_EQ(walk.faults(), std::vector<std::string>{});
    EXPECT_EQ(walk.messages(), std::vector<std::string>{});
}

}  // namespace
}  // namespace kelvo::gui
