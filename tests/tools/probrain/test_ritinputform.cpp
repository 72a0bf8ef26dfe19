// The probability-rainfall input window over its controller: the layout check in every state
// (era and Western help, all points and top N, a single method without the points frame, one
// duration without formulas), a record typed through both grids with the next year's date
// derived and the rainfalls typed down their column, the years a method needs beside its choice,
// and the two ways out.
#include <QComboBox>
#include <QRadioButton>
#include <QStyle>
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "gui/flexgrid.h"
#include "gui/headless/route.h"
#include "tools/probrain/ritinput.h"
#include "tools/probrain/ritinputform.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

struct RitInputUnderTest {
    ScreenHarness h;
    int16_t cur = 0;
    std::unique_ptr<RitInput> screen;
    std::unique_ptr<RitInputForm> form;
    Route left;
    void open()
    {
        screen = std::make_unique<RitInput>(h.m, h.prompt, cur);
        form = std::make_unique<RitInputForm>(*screen, h.prompt, ScreenExit([this](const Route& r) { left = r; }));
        h.open(*form);
    }
    FlexGrid& grid(const char* name) { return *form->findChild<FlexGrid*>(name); }
    void chooseMethod(int index)
    {
        auto* combo = form->findChild<QComboBox*>("Combo1");
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        ScreenHarness::settle();
    }
};

TEST(RitInputWindow, LaidOutWellInEveryState)
{
    RitInputUnderTest s;
    s.open();
    EXPECT_EQ(s.h.focused(), "Text1");
    EXPECT_EQ(s.h.layoutFaults(), std::vector<std::string>{});
    EXPECT_TRUE(s.h.shown("Label5"));
    s.h.click("Option5");  // top N: its field shows
    EXPECT_TRUE(s.h.shown("Text3"));
    EXPECT_EQ(s.h.focused(), "Text3");
    EXPECT_EQ(s.h.layoutFaults(), std::vector<std::string>{});
    s.h.click("Option4");  // Western notation
    EXPECT_TRUE(s.h.shown("Label6"));
    EXPECT_FALSE(s.h.shown("Label5"));
    EXPECT_EQ(s.h.layoutFaults(), std::vector<std::string>{});
    s.chooseMethod(2);  // Gumbel alone: no points
    EXPECT_FALSE(s.h.shown("Frame4"));
    EXPECT_EQ(s.h.m.RitMethod, 3);
    EXPECT_EQ(s.h.layoutFaults(), std::vector<std::string>{});
    s.h.type("Text1", "1");
    s.h.pressEnter();
    EXPECT_FALSE(s.h.enabled("Option7"));
    EXPECT_EQ(s.grid("fa").Rows(), 2);
    EXPECT_EQ(s.h.layoutFaults(), std::vector<std::string>{});
    s.h.type("Text1", "20");
    s.h.leave();
    s.h.type("Text2", "40");
    s.h.leave();
    EXPECT_EQ(s.h.m.RitYearCount, 40) << (s.h.messages().empty() ? "" : s.h.messages().back());
    EXPECT_EQ(s.grid("fb").Rows(), 41);
    EXPECT_EQ(s.h.layoutFaults(), std::vector<std::string>{});
}

// The formula options stand in one row, each caption clear of the next option's button; the era
// help reads as one evenly spaced legend.
TEST(RitInputWindow, FormulaOptionsStandApartAndTheEraLegendIsEven)
{
    constexpr int kApart = 6;  // pixels between a caption and the next button
    RitInputUnderTest s;
    s.open();
    const char* options[] = {"Option7", "Option8", "Option9", "Option10"};
    for (std::size_t i = 0; i + 1 < std::size(options); ++i) {
        SCOPED_TRACE(options[i]);
        const auto& option = s.h.find<QRadioButton>(options[i]);
        const auto& next = s.h.find<QRadioButton>(options[i + 1]);
        const QStyle& style = *option.style();
        const int captionEnd = option.x() + style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &option) +
                               style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &option) +
                               option.fontMetrics().horizontalAdvance(option.text());
        EXPECT_EQ(next.y(), option.y());
        EXPECT_GE(next.x() - captionEnd, kApart);
    }
    const std::string legend = s.h.text("Label5");
    EXPECT_NE(legend.find("R:令和 H:平成 S:昭和 T:大正 M:明治"), std::string::npos) << legend;
    EXPECT_EQ(legend.find("  "), std::string::npos) << legend;
}

TEST(RitInputWindow, ARecordTypedThroughBothGridsGoesOnToTheResults)
{
    RitInputUnderTest s;
    s.h.m.RitMethod = 2;  // the plot method: ten years are enough
    s.open();
    s.h.type("Text1", "2");
    s.h.pressEnter();
    FlexGrid& fa = s.grid("fa");
    TypeCell(s.h, fa, 1, 1, "10");
    TypeCell(s.h, fa, 2, 1, "60");
    EXPECT_EQ(fa.Row(), 1);  // Enter on the last duration goes back to the first
    EXPECT_EQ(s.h.m.RitDurations(2), 60);

    FlexGrid& fb = s.grid("fb");
    TypeCell(s.h, fb, 1, 1, "s45.7.12");
    EXPECT_EQ(fb.Col(), 2);
    TypeCell(s.h, fb, 1, 2, "85.5");
    // Return in the rainfall column goes down it, the next year's date derived beside it
    EXPECT_EQ(fb.Row(), 2);
    EXPECT_EQ(fb.Col(), 2);
    EXPECT_EQ(fb.TextMatrix(2, 1).toStdString(), " S46.07.12");
    EXPECT_EQ(s.h.m.RitRain(1, 1), 85.5f);
    // so the next rainfall typed where the cursor stands is a rainfall, not a refused date
    TypeCell(s.h, fb, fb.Row(), fb.Col(), "16.5");
    EXPECT_EQ(s.h.m.RitRain(1, 2), 16.5f);
    EXPECT_EQ(s.h.m.RitDates(1, 2), "S46.07.12");
    EXPECT_EQ(s.h.messages(), std::vector<std::string>{});
    EXPECT_EQ(fb.Row(), 3);
    EXPECT_EQ(fb.Col(), 2);

    s.h.click("Command21");  // records missing: the screen stays on duration 1
    ASSERT_FALSE(s.h.messages().empty());
    EXPECT_EQ(s.h.messages().back(), "継続時間10分における\r\n降雨データの一部が未入力");
    EXPECT_EQ(s.left, Route{});

    for (int d = 1; d <= 2; ++d)
        for (int j = 1; j <= 10; ++j) {
            s.h.m.RitDates(d, j) = "S" + std::to_string(44 + j) + ".07.12";
            s.h.m.RitRain(d, j) = static_cast<float>(d * (40 + j * 7 % 11));
        }
    s.h.click("Command21");
    EXPECT_EQ(s.left, Route::next(kRitResultsScreen));
}

// A date the grid refuses is said once and leaves the cell as it was: the date it held, or
// nothing; the cursor stays on it for the next try.
TEST(RitInputWindow, ARefusedDateGivesTheCellBackItsFormerText)
{
    RitInputUnderTest s;
    s.h.m.RitDurationCount = 1;
    s.h.m.RitDurations(1) = 10;
    s.h.m.RitYearCount = 3;
    s.h.m.RitDates(1, 1) = "S45.07.12";
    s.open();
    FlexGrid& fb = s.grid("fb");
    ASSERT_EQ(fb.TextMatrix(1, 1).toStdString(), " S45.07.12");
    struct Case {
        int row;
        const char* typed;
        const char* date;
    };
    // a rainfall over a date (a month 16), a number without "." over nothing
    for (const Case c : {Case{1, "16.5", "S45.07.12"}, Case{2, "165", ""}}) {
        SCOPED_TRACE(c.typed);
        s.h.prompt.events.clear();
        const QString before = fb.TextMatrix(c.row, 1);
        TypeCell(s.h, fb, c.row, 1, c.typed);
        EXPECT_EQ(s.h.messages(), std::vector<std::string>{"年月日を正確に入力して下さい"});
        EXPECT_EQ(fb.TextMatrix(c.row, 1), before);
        EXPECT_EQ(s.h.m.RitDates(1, c.row), c.date);
        EXPECT_EQ(fb.Row(), c.row);
        EXPECT_EQ(fb.Col(), 1);
    }
    // the date typed right after is taken
    s.h.prompt.events.clear();
    TypeCell(s.h, fb, 2, 1, "s46.7.12");
    EXPECT_EQ(s.h.messages(), std::vector<std::string>{});
    EXPECT_EQ(fb.TextMatrix(2, 1).toStdString(), " S46.07.12");
}

// A double click on an empty date cell opens its editor with the cell's blank padding, and the date
// typed after it is taken as typed into a fresh editor.
TEST(RitInputWindow, ADateTypedAfterADoubleClickOnAnEmptyCellIsTaken)
{
    RitInputUnderTest s;
    s.h.m.RitDurationCount = 1;
    s.h.m.RitDurations(1) = 10;
    s.h.m.RitYearCount = 3;
    s.h.m.RitDates(1, 1) = "S45.07.12";
    s.open();
    FlexGrid& fb = s.grid("fb");
    fb.setFocus();
    fb.setRow(2);
    fb.setCol(1);
    ScreenHarness::settle();
    emit fb.doubleClicked();
    ScreenHarness::settle();
    ASSERT_TRUE(s.h.shown("Text5"));
    EXPECT_EQ(s.h.text("Text5"), std::string(10, ' '));
    for (const QChar ch : QStringLiteral("s46.7.12")) s.h.pressKey(static_cast<Qt::Key>(ch.toUpper().unicode()), QString(ch));
    s.h.pressEnter();
    ScreenHarness::settle();
    EXPECT_EQ(s.h.messages(), std::vector<std::string>{});
    EXPECT_EQ(s.h.m.RitDates(1, 2), "S46.07.12");
    EXPECT_EQ(fb.TextMatrix(2, 1).toStdString(), " S46.07.12");
    EXPECT_EQ(fb.Col(), 2);
    EXPECT_EQ(s.h.layoutFaults(), std::vector<std::string>{});
}

// A method that needs more years than the count's least says so beside its choice: the five
// formulas and the Gumbel method (15 years), no note for the others.
TEST(RitInputWindow, TheYearsAMethodNeedsStandBesideItsChoice)
{
    RitInputUnderTest s;
    s.open();
    EXPECT_TRUE(s.h.shown(kRitMethodNoteLabel));  // the default method, the five formulas
    EXPECT_EQ(s.h.text(kRitMethodNoteLabel), "（15年以上の資料が必要）");
    const bool noted[kRitMethodCodes] = {true, false, true, false, false, false};
    for (int index = kRitMethodCodes - 1; index >= 0; --index) {
        SCOPED_TRACE(index);
        s.chooseMethod(index);
        EXPECT_EQ(s.h.shown(kRitMethodNoteLabel), noted[index]);
        if (noted[index]) {
            EXPECT_EQ(s.h.text(kRitMethodNoteLabel), kRitGumbelYearsNote);
        }
        EXPECT_EQ(s.h.layoutFaults(), std::vector<std::string>{});
    }
    EXPECT_EQ(s.h.messages(), std::vector<std::string>{});
}

TEST(RitInputWindow, BackLeadsToTheStartScreen)
{
    RitInputUnderTest s;
    s.open();
    s.h.click("Command20");
    EXPECT_EQ(s.left, Route::back(kFileDialogScreen));
}

}  // namespace
}  // namespace kelvo::gui
