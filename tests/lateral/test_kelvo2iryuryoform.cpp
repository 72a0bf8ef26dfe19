// The channel inflow window over its controller: flow data typed into the grid and left for the
// side weir.
#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chains/pondchains.h"
#include "app/chain/pondscreens.h"
#include "core/model/lateraltables.h"
#include "core/model/modelalloc.h"
#include "core/seams/filechooser.h"
#include "gui/flexgrid.h"
#include "gui/headless/route.h"
#include "lateral/kelvo2iryuryo.h"
#include "lateral/kelvo2iryuryoform.h"
#include "lateral/kelvo2isekijoken.h"
#include "lateral/kelvo2isekijokenform.h"
#include "tests/app/chain/chainwalk_fixture.h"
#include "tests/gui/screenharness.h"
#include "tests/lateral/lateralscreens_fixture.h"

namespace kelvo::gui {
namespace {

using lateraltest::LateralPond;

struct InflowScreen {
    ScreenHarness h;
    ScriptedFileChooser files;
    std::unique_ptr<ChannelInflow> inflow;
    std::unique_ptr<ChannelInflowForm> form;
    Route left;
    void open()
    {
        inflow = std::make_unique<ChannelInflow>(h.m, h.prompt, files);
        form = std::make_unique<ChannelInflowForm>(*inflow, h.prompt, ScreenExit([this](const Route& r) { left = r; }));
        h.open(*form);
    }
    InflowScreen() { LateralPond(h.m); }
};

TEST(ChannelInflowScreen, FlowDataTypedIntoTheGridAndLeftForTheSideWeir)
{
    InflowScreen s;
    s.open();
    EXPECT_EQ(s.h.layoutFaults(), std::vector<std::string>{});
    EXPECT_FALSE(s.h.shown("Frame3"));
    s.h.click("Option2");
    EXPECT_TRUE(s.h.shown("Frame3"));
    EXPECT_EQ(s.h.layoutFaults(), std::vector<std::string>{});
    EXPECT_EQ(s.h.text("Text2"), "  10");
    EXPECT_EQ(s.h.text("Label1"), " t=10分");
    s.h.type("Text1", "計画洪水");
    EXPECT_EQ(s.h.m.StageFloodName(1), "計画洪水");
    auto& grid = s.h.find<FlexGrid>("fa");
    TypeCell(s.h, grid, 0, kInflowColFlow, "5");
    TypeCell(s.h, grid, 1, kInflowColFlow, "1.2");
    TypeCell(s.h, grid, 2, kInflowColFlow, "3.4");
    EXPECT_EQ(s.h.m.InflowFlows(1, 1, 1), 0);
    EXPECT_EQ(s.h.m.InflowCount(1, 1), 3);
    EXPECT_EQ(grid.TextMatrix(2, kInflowColFlow).toStdString(), "      3.400");
    EXPECT_EQ(grid.TextMatrix(2, kInflowColTime).toStdString(), "        20");
    s.h.click("Command21");
    EXPECT_EQ(s.left, Route::next(kSideWeirScreen));
    // the 5 typed at time 0 became 0, and the screen said why
    EXPECT_EQ(s.h.messages(), std::vector<std::string>{kFirstFlowZeroMessage});
}

// The user types the last flow and clicks "次画面" with the floating box still open: the flow is
// stored first, so the screen neither says "流入データがありません" nor loses the value.
TEST(ChannelInflowScreen, AFlowStillBeingTypedCountsWhenGoingOn)
{
    InflowScreen s;
    s.open();
    s.h.click("Option2");
    auto& grid = s.h.find<FlexGrid>("fa");
    TypeCell(s.h, grid, 0, kInflowColFlow, "0");
    TypeCell(s.h, grid, 1, kInflowColFlow, "2");
    // the third flow typed, no Enter: the box stays open over the cell
    grid.setRow(2);
    grid.setCol(kInflowColFlow);
    for (const QChar ch : QStringLiteral("4.5")) s.h.pressKey(static_cast<Qt::Key>(ch.unicode()), QString(ch));
    ScreenHarness::settle();
    EXPECT_EQ(s.h.m.InflowCount(1, 1), 2);
    s.h.click("Command21");
    EXPECT_EQ(s.h.messages(), std::vector<std::string>{});
    EXPECT_EQ(s.h.m.InflowFlows(1, 1, 3), 4.5);
    EXPECT_EQ(s.h.m.InflowCount(1, 1), 3);
    EXPECT_EQ(s.left, Route::next(kSideWeirScreen));
}

}  // namespace
}  // namespace kelvo::gui
