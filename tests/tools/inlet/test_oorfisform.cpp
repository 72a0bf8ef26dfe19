// The inlet-section window over its controller, driven through the harness: laid out in both
// contexts with the print on and off and for both shapes, its input captions in one column, the
// calculation on activation, the fields' Enter chain and the width share's calculation, the ratio
// boxes and the ways out.
#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "chains/screennames.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tools/inlet/oorfisform.h"

namespace kelvo::gui {
namespace {

// One state to open the window in: sheet chooses between the sheet and menu contexts, print goes
// into ResultPrintOn (1 on, 2 off) and shape into InletSectionShape (1 rectangle, 2 circle).
struct Way {
    const char* name;
    bool sheet;
    int16_t print;
    int16_t shape;
};

// Member order matters: destruction runs backwards, so form goes before the controller it was
// built from, and both go before h, whose model and prompt they were given. The callbacks capture
// this, so the object has to stay where it was built.
struct OpenedOorfis {
    fixture::TempFolder folder;
    ScreenHarness h;
    // The exits the form asks for, in order; they are only recorded, so a test can go on using the
    // form afterwards.
    std::vector<Route> left;
    int previews = 0;
    std::unique_ptr<Oorfis> c;
    std::unique_ptr<OorfisForm> form;

    explicit OpenedOorfis(const Way& way)
    {
        h.m.DataFolder = folder / "data";
        std::filesystem::create_directories(h.m.DataFolder + "/SystemData");
        h.m.ReturnContext = way.sheet ? kReturnFromInletTool : 0;
        h.m.JobKind = way.sheet ? 14 : kJobInletTool;
        h.m.InputCaption = "厳密解法データ入力";
        h.m.GuidelineInfiltration = 1;
        h.m.ResultPrintOn = way.print;
        h.m.PageNumberOn = 1;
        h.m.PreviewScale = 1;
        h.m.InletHHL = 10, h.m.InletHL = 8, h.m.InletQc = 1, h.m.InletC1 = 0.6;
        h.m.InletSectionShape = way.shape, h.m.InletAlpha = 1, h.m.InletBeta = 1;
    }
    // The constructor only fills the model; the controller and form are built here, once the
    // inputs are in place.
    void open()
    {
        c = std::make_unique<Oorfis>(
            h.m, h.prompt,
            [this](const ReportJob& job) {
                TakeReportJob(h.m, job);
                ++previews;
            },
            std::vector<std::string>{"LP-1"}, std::string("LP-1"));
        form = std::make_unique<OorfisForm>(*c, h.prompt, ScreenExit([this](const Route& r) { left.push_back(r); }));
        h.open(*form);
        ScreenHarness::settle();
    }
};

// Four of the eight combinations are enough for every pairing of context with print, context with
// shape and print with shape to occur once.
const Way kWays[] = {
    {"sheet, print on, rectangle", true, 1, 1},
    {"sheet, print off, circle", true, 2, 2},
    {"menu, print on, circle", false, 1, 2},
    {"menu, print off, rectangle", false, 2, 1},
};

// Where the name in each input caption starts on the screen (pixels from the window's left): the
// label's left plus its leading blanks, as the label's font draws them.
std::vector<int> InputNameStarts(const QWidget& form)
{
    std::vector<int> starts;
    for (const char* name : {"Label7", "Label8", "Label9", "Label10"}) {
        const auto* label = form.findChild<QLabel*>(name);
        // An empty result makes the caller's check for four starts fail before it reads the first
        // one.
        if (!label) return {};
        const QString text = label->text();
        qsizetype blanks = 0;
        while (blanks < text.size() && text.at(blanks) == QLatin1Char(' ')) ++blanks;
        // Mapped to the window, so that labels with different parents can still be compared.
        const int left = label->mapTo(&form, label->contentsRect().topLeft()).x();
        // A label at 20 with two blanks of 4 pixels each gives 28, the same as an unpadded label
        // at 28.
        starts.push_back(left + QFontMetrics(label->font()).horizontalAdvance(text.left(blanks)));
    }
    return starts;
}

TEST(OorfisForm, LaidOutInEachContextAndCalculatedOnActivation)
{
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        OpenedOorfis x(way);
        x.open();
        EXPECT_EQ(x.h.layoutFaults(), std::vector<std::string>{});
        // the four input captions' names stand in one column
        const std::vector<int> starts = InputNameStarts(*x.form);
        ASSERT_EQ(starts.size(), 4u);
        // One pixel of difference is allowed, as captions padded with different numbers of blanks
        // can round differently.
        for (const int start : starts) EXPECT_NEAR(start, starts[0], 1);
        EXPECT_EQ(x.form->windowTitle().toStdString(), way.sheet ? "厳密解法データ入力" : "呑口（オリフィス）断面計算");
        const bool rectangle = way.shape == 1;
        // Nothing has been clicked yet, so these figures come from opening alone. They agree with
        // the sizes below: 0.534 squared is about 0.285, and a circle of diameter 0.606 has an
        // area of about 0.288.
        EXPECT_EQ(x.h.text("Label19_0"), rectangle ? "  0.285" : "  0.288");
        EXPECT_EQ(x.h.text("Label19_2"), rectangle ? "  0.534" : "  0.606");
        EXPECT_EQ(x.h.shown("Label19_1"), rectangle);
        EXPECT_EQ(x.h.shown("Text5"), rectangle);
        EXPECT_EQ(x.h.text("Label4"), rectangle ? "縦(m)" : "直径(m)");
        EXPECT_EQ(x.h.text("Text1"), "   10.0000");
        // With the print off each context loses a different button: the sheet keeps only
        // Command20, the menu only Command21.
        EXPECT_EQ(x.h.shown("Command21"), !(way.sheet && way.print == 2));
        EXPECT_EQ(x.h.shown("Command20"), way.sheet || way.print == 1);
        EXPECT_TRUE(x.h.messages().empty());
    }
}

TEST(OorfisForm, EnterRunsThroughTheFieldsAndTheWidthShareCalculatesOnce)
{
    OpenedOorfis x(Way{"menu", false, 1, 1});
    x.open();
    x.h.type("Text1", "12");
    x.h.pressEnter();
    EXPECT_EQ(x.h.focused(), "Text2");
    x.h.pressEnter();
    EXPECT_EQ(x.h.focused(), "Text3");
    x.h.pressEnter();
    EXPECT_EQ(x.h.focused(), "Text4");
    x.h.type("Text4", "1");
    x.h.pressEnter();
    // The upper limit is exclusive, so 1 itself is refused, and the focus stays in the box until
    // the value is accepted.
    EXPECT_EQ(x.h.messages(), std::vector<std::string>{"0＜C1＜1の数値を入力のこと"});
    EXPECT_EQ(x.h.focused(), "Text4");
    // Without this the refusal above would still be there for the empty-messages check at the end.
    x.h.prompt.events.clear();
    x.h.type("Text4", "0.6");
    x.h.pressEnter();
    EXPECT_EQ(x.h.focused(), "Option1");
    x.h.click("Option1");
    EXPECT_EQ(x.h.focused(), "Text5");
    x.h.pressEnter();
    x.h.type("Text6", "2");
    x.h.pressEnter();
    EXPECT_EQ(x.h.focused(), "Command2");
    EXPECT_EQ(x.h.m.InletHHL, 12);
    EXPECT_EQ(x.h.m.InletBeta, 2);
    // the section of HHL 12, HL 8, Qc 1, C1 0.6, 1:2
    InletTool expected = x.h.m;
    InletCalculate(expected);
    // Command2 has the focus but was never clicked, so a height that matches the new share of 2
    // comes from Enter in Text6.
    EXPECT_EQ(x.h.m.InletHeight, expected.InletHeight);
    EXPECT_TRUE(x.c->fresh());
    EXPECT_TRUE(x.h.messages().empty());
}

TEST(OorfisForm, TheRatioBoxesShowTheirAcceptedValuesWhole)
{
    OpenedOorfis x(Way{"menu", false, 1, 1});
    x.open();
    x.h.type("Text5", "12.5");
    x.h.leave();
    // Seven characters with two decimals: 12.5 gets two leading blanks, 100 gets one.
    EXPECT_EQ(x.h.text("Text5"), "  12.50");
    x.h.type("Text6", "100");
    x.h.leave();
    EXPECT_EQ(x.h.text("Text6"), " 100.00");
    x.h.type("Text5", "1e-5");
    x.h.leave();
    EXPECT_EQ(x.h.messages(), std::vector<std::string>{"縦比率は\r\n4桁迄の正の数値を入力のこと"});
    // The refused entry does not reach the model, which keeps the last accepted ratio.
    EXPECT_EQ(x.h.m.InletAlpha, 12.5);
}

TEST(OorfisForm, TheCircleHidesTheRatioAndTheWidth)
{
    OpenedOorfis x(Way{"menu", false, 1, 1});
    x.open();
    x.h.click("Option2");
    EXPECT_EQ(x.h.focused(), "Command2");
    EXPECT_FALSE(x.h.shown("Text5"));
    EXPECT_FALSE(x.h.shown("Label3"));
    EXPECT_EQ(x.h.text("Label4"), "直径(m)");
    x.h.click("Command2");
    // The inputs are those of the circle in the first test, so the diameter is the same.
    EXPECT_EQ(x.h.text("Label19_2"), "  0.606");
    EXPECT_EQ(x.h.layoutFaults(), std::vector<std::string>{});
}

TEST(OorfisForm, FromASheetThePrintPreviewsAndGoesBackToTheSheet)
{
    OpenedOorfis x(Way{"sheet", true, 1, 1});
    x.open();
    EXPECT_EQ(x.h.text("Command21"), "印刷");
    EXPECT_EQ(x.h.text("Command20"), "戻る");
    x.h.click("Command21");
    EXPECT_EQ(x.previews, 1);
    // Stops the test here if no exit was recorded, before the first one is read.
    ASSERT_EQ(x.left.size(), 1u);
    EXPECT_EQ(x.left[0], Route::to(kOutletSheetScreen));
}

TEST(OorfisForm, FromTheMenuThePrintKeepsTheScreenAndTheMenuButtonLeaves)
{
    // The print is on because from the menu Command20 is hidden when it is off.
    OpenedOorfis x(Way{"menu", false, 1, 1});
    x.open();
    x.h.click("Command21");
    EXPECT_EQ(x.previews, 1);
    // Printing adds no exit here, so the single one found below belongs to Command20.
    EXPECT_TRUE(x.left.empty());
    EXPECT_EQ(x.h.text("Command20"), "ﾒﾆｭｰ");
    x.h.click("Command20");
    ASSERT_EQ(x.left.size(), 1u);
    EXPECT_EQ(x.left[0], Route::menu());
}

}  // namespace
}  // namespace kelvo::gui
