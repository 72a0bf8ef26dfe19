// The channel-conditions screen's window over its controller: the layout check in each state (the
// constant rate, the irregular change with many sections, the table entered by hand, the section
// panel with each shape frame, the coordinate input), a channel typed into the grids and fields and
// left by "次画面", the section panel following the row the user selects, the section table filling
// its place, the slope captions, a refused pond leaving at once, and the registration in the pond
// chain.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chains/pondchains.h"
#include "app/chain/pondscreens.h"
#include "core/model/lateraltables.h"
#include "core/seams/filechooser.h"
#include "core/model/rivertables.h"
#include "gui/flexgrid.h"
#include "gui/grideditmenu.h"
#include "gui/twips.h"
#include "lateral/kelvo2ikadojoken.h"
#include "lateral/kelvo2ikadojokenform.h"
#include "tests/app/chain/chainwalk_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

// The chain's lateral pond (1, 1): L = 20, crest 12, bed 10, HWL 12.5.
void LateralPond(Model& m)
{
    m.ProductMode = kProductLateral;
    fixture::EnteredPond(m, kGuidelineSimpleSheet, kPondTypeLateralStorage);
    m.ProductMode = kProductLateral;
    m.WeirWidth(1, 1) = 20.0f;
    m.WeirCrest(1, 1) = 12.0f;
    m.WeirSlopeMode(1, 1) = 1;
    m.RiverBedLevel(1, 1) = 10.0f;
    m.StartSectionHWL(1, 1) = 12.5;
}

void Sections(Model& m, int n, int16_t shape)
{
    m.WidthChangeRule(1, 1, 1) = n > 2 ? kWidthIrregular : kWidthConstant;
    m.ChannelSectionCount(1, 1, 1) = static_cast<float>(n);
    for (int i = 1; i <= n; ++i) {
        m.ChannelSectionDistance(1, 1, 1, i) = 10.0 * i;
        m.ChannelSectionShape(1, 1, 1, i) = shape;
    }
}

struct StateCase {
    const char* name;
    std::function<void(Model&)> setUp;
    std::function<void(ScreenHarness&)> act;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
};

const StateCase kStates[] = {
    {"ConstantRate", [](Model&) {}, [](ScreenHarness&) {}, {"Text1", "Picture2", "fa", "Option6"},
     {"Text5", "fb", "Frame5", "Frame10", "Picture3"}},
    {"IrregularTwelve", [](Model& m) { Sections(m, 12, kSectionShapeSingle); }, [](ScreenHarness&) {},
     {"Text5", "Picture3"}, {"Text1", "Picture2"}},
    {"TableByHand", [](Model& m) { m.StartTableMode(1, 1) = kStartTableEntered; }, [](ScreenHarness&) {},
     {"fb", "Label43", "Label20_2"}, {}},
    {"SinglePanel", [](Model&) {}, [](ScreenHarness& h) { h.click("Command3"); }, {"Frame5", "Frame4", "Text19"},
     {"Frame3", "Frame11", "Picture2"}},
    {"CompoundPanel", [](Model& m) { Sections(m, 2, kSectionShapeCompound); },
     [](ScreenHarness& h) { h.click("Command3"); }, {"Frame3", "Text25"}, {"Frame4"}},
    {"CoordinatePanel", [](Model& m) { Sections(m, 2, kSectionShapeCoordinates); },
     [](ScreenHarness& h) { h.click("Command3"); }, {"Frame10", "Frame11", "fc", "Frame12"}, {"Picture1"}},
    {"CoordinateDrawing",
     [](Model& m) {
         Sections(m, 2, kSectionShapeCoordinates);
         m.LatSectionX.growLast(kChannelCoordPoints);
         m.LatSectionY.growLast(kChannelCoordPoints);
         const float points[][2] = {{0, 14}, {2, 10}, {6, 10}, {8, 14}};
         for (int k = 1; k <= 4; ++k) {
             m.LatSectionX(1, 1, 1, 1, k) = points[k - 1][0];
             m.LatSectionY(1, 1, 1, 1, k) = points[k - 1][1];
         }
         m.LatSectionPointCount(1, 1, 1, 1) = 4;
     },
     [](ScreenHarness& h) {
         h.click("Command3");
         h.click("Command7");
     },
     {"Picture1", "fc"}, {"Frame12"}},
};

class ChannelFormStates : public ::testing::TestWithParam<StateCase> {};

TEST_P(ChannelFormStates, LaidOutWell)
{
    ScreenHarness h;
    LateralPond(h.m);
    GetParam().setUp(h.m);
    ChannelConditions input(h.m, h.prompt);
    ChannelConditionsForm form(input, h.prompt, ScreenExit([](const Route&) {}));
    h.open(form);
    GetParam().act(h);
    for (const std::string& name : GetParam().shown) EXPECT_TRUE(h.shown(name)) << name;
    for (const std::string& name : GetParam().hidden) EXPECT_FALSE(h.shown(name)) << name;
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    EXPECT_TRUE(h.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(States, ChannelFormStates, ::testing::ValuesIn(kStates),
                         [](const auto& info) { return std::string(info.param.name); });

// A constant-rate channel typed into the section table and the fields, then left by "次画面".
TEST(ChannelForm, TypedChannelGoesOnToTheOutletSheet)
{
    ScreenHarness h;
    LateralPond(h.m);
    std::vector<Route> routes;
    ChannelConditions input(h.m, h.prompt);
    ChannelConditionsForm form(input, h.prompt, ScreenExit([&](const Route& r) { routes.push_back(r); }));
    h.open(form);
    auto& fa = h.find<FlexGrid>("fa");
    const char* row[] = {"", "100", "1000", "0.03", "1", "5", "2", "2", "0.5", "0.5"};
    for (int r = 1; r <= 2; ++r)
        for (int c = 2; c <= 10; ++c)
            TypeCell(h, fa, r, c, QString::fromUtf8(c == 2 && r == 2 ? "120" : row[c - 1]));
    EXPECT_EQ(h.m.ChannelSectionDistance(1, 1, 1, 2), 120.0);
    EXPECT_FLOAT_EQ(h.m.ChannelSectionB(1, 1, 1, 1), 5.0f);
    EXPECT_EQ(fa.TextMatrix(1, 2).toStdString(), " 100.000");
    EXPECT_EQ(fa.TextMatrix(1, 1).toStdString(), "越流堰下流端");
    h.click("Command21");
    EXPECT_EQ(h.messages(), std::vector<std::string>{});
    ASSERT_EQ(routes.size(), 1u);
    EXPECT_EQ(routes[0], Route::next(kOutletSheetScreen));
}

// A coordinate typed into the coordinate table beyond what it takes is refused with the
// coordinate's message and not stored; one within is stored as typed.
TEST(ChannelForm, CoordinateBeyondTheTableIsRefused)
{
    ScreenHarness h;
    LateralPond(h.m);
    Sections(h.m, 2, kSectionShapeCoordinates);
    ChannelConditions input(h.m, h.prompt);
    ChannelConditionsForm form(input, h.prompt, ScreenExit([](const Route&) {}));
    h.open(form);
    h.click("Command3");
    auto& fc = h.find<FlexGrid>("fc");
    TypeCell(h, fc, 1, 1, "1E+30");
    EXPECT_EQ(h.messages(), std::vector<std::string>{std::string(kLatSectionXRange.message)});
    EXPECT_EQ(h.m.LatSectionX(1, 1, 1, 1, 1), 0.0f);
    TypeCell(h, fc, 1, 2, "104.5");
    EXPECT_FLOAT_EQ(h.m.LatSectionY(1, 1, 1, 1, 1), 104.5f);
    EXPECT_EQ(h.messages().size(), 1u);
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
}

// The section panel follows the table; a dimension typed there reaches the model and the table.
TEST(ChannelForm, PanelFieldsEditTheCurrentSection)
{
    ScreenHarness h;
    LateralPond(h.m);
    ChannelConditions input(h.m, h.prompt);
    ChannelConditionsForm form(input, h.prompt, ScreenExit([](const Route&) {}));
    h.open(form);
    h.click("Command3");
    EXPECT_EQ(h.text("Label34"), "No.1");
    h.type("Text19", "4.5");
    h.pressEnter();
    EXPECT_FLOAT_EQ(h.m.ChannelSectionB(1, 1, 1, 1), 4.5f);
    EXPECT_EQ(h.focused(), "Text20");
    h.type("Text20", "0");
    h.pressEnter();
    EXPECT_EQ(h.messages(), std::vector<std::string>{"ＨＬは\r\n0より大きい数値を入力のこと"});
    EXPECT_EQ(h.focused(), "Text20");
    h.click("Command2");
    EXPECT_FALSE(h.shown("Frame5"));
    EXPECT_EQ(h.find<FlexGrid>("fa").TextMatrix(1, 6).toStdString(), "   4.500");
}

// A block pasted into the start-section table from its first row: stored, counted and shown.
TEST(ChannelForm, PastedStartTableIsStoredAndCounted)
{
    ScreenHarness h;
    LateralPond(h.m);
    h.m.StartTableMode(1, 1) = kStartTableEntered;
    ChannelConditions input(h.m, h.prompt);
    ChannelConditionsForm form(input, h.prompt, ScreenExit([](const Route&) {}));
    h.open(form);
    auto& fb = h.find<FlexGrid>("fb");
    auto* menu = fb.findChild<GridEditMenu*>();
    ASSERT_NE(menu, nullptr);
    QApplication::clipboard()->setText(QStringLiteral("10\t0\r\n12.5\t0.8\r\n13.0\t1.2\r\n"));
    fb.setRow(0);
    fb.setCol(1);
    menu->Carry(GridEditChoice::Paste);
    EXPECT_EQ(h.m.StartTableLevel(1, 1, 1, 2), 12.5f);
    EXPECT_EQ(h.m.StartTableFlow(1, 1, 1, 3), 1.2);
    EXPECT_EQ(h.m.StartTableRowCount(1, 1, 1), 3.0f);
    EXPECT_EQ(fb.TextMatrix(2, 2).toStdString(), "   1.200");
    EXPECT_EQ(fb.Row(), 2);
    EXPECT_EQ(fb.Col(), 2);
}

// A double click on a row opens the panel on that section; its name typed there is the section's.
TEST(ChannelForm, DoubleClickOpensThePanelOnTheRow)
{
    ScreenHarness h;
    LateralPond(h.m);
    Sections(h.m, 3, kSectionShapeSingle);
    ChannelConditions input(h.m, h.prompt);
    ChannelConditionsForm form(input, h.prompt, ScreenExit([](const Route&) {}));
    h.open(form);
    auto& fa = h.find<FlexGrid>("fa");
    fa.setRow(2);
    fa.setCol(1);
    emit fa.doubleClicked();
    ScreenHarness::settle();
    EXPECT_TRUE(h.shown("Frame5"));
    EXPECT_EQ(h.text("Label34"), "No.2");
    h.type("Text26", QString::fromUtf8("中間"));
    EXPECT_EQ(h.m.ChannelSectionName(1, 1, 1, 2), "中間");
    h.pressEnter();
    EXPECT_EQ(h.focused(), "Text27");
}

// The user's mouse on cell (row, col) of `grid`, in the view that shows the cell (the table, or
// the fixed column of row numbers): a press and release, and a second press as a double click.
void MouseOnCell(FlexGrid& grid, int row, int col, bool twice)
{
    QTableView* view = grid.view();
    if (col < grid.FixedCols()) view = grid.findChild<QTableView*>(QStringLiteral("fixedCols"));
    QWidget* port = view->viewport();
    const QPointF at = QRectF(view->visualRect(view->model()->index(row, col))).center();
    auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
        QMouseEvent event(type, at, port->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(port, &event);
        ScreenHarness::settle();
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    if (!twice) return;
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
}

struct FollowCase {
    const char* name;
    std::function<void(ScreenHarness&, FlexGrid&)> toRowThree;
};

const FollowCase kFollowCases[] = {
    {"ClickOnACell", [](ScreenHarness&, FlexGrid& fa) { MouseOnCell(fa, 3, 2, false); }},
    {"DoubleClickOnACell", [](ScreenHarness&, FlexGrid& fa) { MouseOnCell(fa, 3, 4, true); }},
    {"ClickOnTheRowNumber", [](ScreenHarness&, FlexGrid& fa) { MouseOnCell(fa, 3, 0, false); }},
    {"DoubleClickOnTheRowNumber", [](ScreenHarness&, FlexGrid& fa) { MouseOnCell(fa, 3, 0, true); }},
    {"DownKeyTwice",
     [](ScreenHarness& h, FlexGrid& fa) {
         fa.view()->setFocus(Qt::OtherFocusReason);
         h.pressKey(Qt::Key_Down);
         h.pressKey(Qt::Key_Down);
     }},
};

class ChannelPanelFollows : public ::testing::TestWithParam<FollowCase> {};

// With the section panel open on section 1, the row the user moves to becomes the panel's section:
// its number and values show, and a value typed into the panel is that section's.
TEST_P(ChannelPanelFollows, TheRowTheUserSelects)
{
    ScreenHarness h;
    LateralPond(h.m);
    Sections(h.m, 4, kSectionShapeSingle);
    ChannelConditions input(h.m, h.prompt);
    ChannelConditionsForm form(input, h.prompt, ScreenExit([](const Route&) {}));
    h.open(form);
    auto& fa = h.find<FlexGrid>("fa");
    h.click("Command3");
    ASSERT_EQ(h.text("Label34"), "No.1");
    GetParam().toRowThree(h, fa);
    EXPECT_EQ(fa.Row(), 3);
    EXPECT_EQ(h.text("Label34"), "No.3");
    EXPECT_EQ(h.text("Text26"), "No3");
    // the move stored no stray text: every section keeps its name
    const char* names[] = {"越流堰下流端", "No2", "No3", "越流堰上流端"};
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(h.m.ChannelSectionName(1, 1, 1, s), names[s - 1]) << s;
    h.type("Text19", "4.5");
    h.pressEnter();
    EXPECT_FLOAT_EQ(h.m.ChannelSectionB(1, 1, 1, 3), 4.5f);
    EXPECT_FLOAT_EQ(h.m.ChannelSectionB(1, 1, 1, 1), 0.0f);
    EXPECT_EQ(h.messages(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Moves, ChannelPanelFollows, ::testing::ValuesIn(kFollowCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The section table keeps its whole place under either width change: its heading and eight rows
// show whole (the constant rate's two sections too, with room below them).
TEST(ChannelForm, SectionTableFillsItsPlaceUnderEitherRule)
{
    for (const int sections : {2, 12}) {
        SCOPED_TRACE(sections);
        ScreenHarness h;
        LateralPond(h.m);
        Sections(h.m, sections, kSectionShapeSingle);
        ChannelConditions input(h.m, h.prompt);
        ChannelConditionsForm form(input, h.prompt, ScreenExit([](const Route&) {}));
        h.open(form);
        auto& fa = h.find<FlexGrid>("fa");
        EXPECT_EQ(fa.height(), Twips::ToPixels(kChannelFaPlace.height));
        QTableWidget* view = fa.view();
        const QRect eighth = view->visualRect(view->model()->index(8, 1));
        EXPECT_TRUE(view->viewport()->rect().contains(eighth)) << "row 8 at " << eighth.y() << "+" << eighth.height();
    }
}

// The side slopes beside the section sketches are captioned as ratios, as the report prints them.
TEST(ChannelForm, SlopeCaptionsReadAsRatios)
{
    ScreenHarness h;
    LateralPond(h.m);
    Sections(h.m, 2, kSectionShapeCompound);
    ChannelConditions input(h.m, h.prompt);
    ChannelConditionsForm form(input, h.prompt, ScreenExit([](const Route&) {}));
    h.open(form);
    h.click("Command3");
    const std::pair<const char*, const char*> captions[] = {
        {"Label21_1", "1:DL="}, {"Label22", "1:DR="}, {"Label11", "1:DL="},
        {"Label12", "1:DR="},   {"Label13", "1:UL="}, {"Label14_1", "1:UR="},
    };
    for (const auto& [label, caption] : captions) EXPECT_EQ(h.text(label), caption) << label;
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
}

TEST(ChannelForm, RefusedLevelTablesLeaveBackAtOnce)
{
    ScreenHarness h;
    LateralPond(h.m);
    h.m.SectionDataKind(1, 1, 1) = kSectionKindFullTable;
    h.answerNext(false);
    std::vector<Route> routes;
    ChannelConditions input(h.m, h.prompt);
    ChannelConditionsForm form(input, h.prompt, ScreenExit([&](const Route& r) { routes.push_back(r); }));
    ASSERT_EQ(routes.size(), 1u);
    EXPECT_EQ(routes[0], Route::back(kSideWeirScreen));
    EXPECT_EQ(h.m.SectionDataKind(1, 1, 1), kSectionKindFullTable);
}

// The screen in the navigator's chain as the pond chain registers it, the side-weir screen and the
// outlet sheet standing in: a channel typed on the first visit, "前画面" to the side weir and back,
// the channel shown again, then "次画面" on to the outlet sheet with the channel kept.
TEST(ChannelChain, SideWeirToChannelToOutletSheet)
{
    Model m;
    LateralPond(m);
    chainwalk::PondChainWalk walk(m);
    walk.countedStandIn(kSideWeirScreen, Route::next(kLateralChannelScreen));
    walk.countedStandIn(kOutletSheetScreen, Route::menu());
    std::vector<std::string> shownDistance;
    walk.steps[kLateralChannelScreen] = chainwalk::BackOnceThenOn([&](ScreenHarness& drive, int visit) {
        auto& fa = drive.find<FlexGrid>("fa");
        if (visit == 1) {
            const char* row[] = {"", "100", "1000", "0.03", "1", "5", "2", "2", "0.5", "0.5"};
            for (int r = 1; r <= 2; ++r)
                for (int c = 2; c <= 10; ++c) TypeCell(drive, fa, r, c, r == 2 && c == 2 ? "120" : row[c - 1]);
        }
        shownDistance.push_back(fa.TextMatrix(2, 2).toStdString());
    });
    const Route end = walk.run(kSideWeirScreen);

    EXPECT_EQ(end, Route::menu());
    EXPECT_EQ(walk.seen(), (std::vector<std::string>{kLateralChannelScreen, kLateralChannelScreen}));
    EXPECT_EQ(walk.faults(), std::vector<std::string>{});
    EXPECT_EQ(walk.made(), (std::vector<std::string>{kSideWeirScreen, kSideWeirScreen, kOutletSheetScreen}));
    EXPECT_EQ(shownDistance, (std::vector<std::string>{" 120.000", " 120.000"}));
    EXPECT_EQ(m.ChannelSectionDistance(1, 1, 1, 2), 120.0);
    EXPECT_EQ(m.SectionWeirSlope(1, 1, 1, 2), 1000.0f);  // written by the check of "次画面"
    EXPECT_EQ(walk.messages(), std::vector<std::string>{});
}

TEST(ChannelForm, RegisteredInThePondChain)
{
    Model m;
    ScriptedPrompt prompt;
    ScreenRegistry screens;
    ScriptedFileChooser files;
    RegisterPondScreens(screens, m, prompt, files);
    EXPECT_TRUE(screens.contains(kLateralChannelScreen));
}

}  // namespace
}  // namespace kelvo::gui
