// The non-uniform flow window over its controller: the layout check in every state (single and
// compound panels, the given start level shown, print off), the count typed with Tab beyond the
// Enter limit, a panel field's refusal and its "-0.0130", Enter stepping through the grid's last
// columns, and the calculate command's shape message.
#include <QApplication>
#include <QComboBox>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/seams/filechooser.h"
#include "gui/flexgrid.h"
#include "gui/headless/route.h"
#include "lateral/futoryukeisan.h"
#include "lateral/futoryukeisanform.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

struct FutoScreenUnderTest {
    ScreenHarness h;
    ScriptedFileChooser files;
    std::unique_ptr<FutoCase> screen;
    std::unique_ptr<NonUniformFlowForm> form;
    Route left;
    int previews = 0;
    void open()
    {
        h.m.ResultPrintOn = 1;
        h.m.PreviewScale = 1;
        screen = std::make_unique<FutoCase>(h.m, h.prompt, files, [this] { ++previews; });
        form = std::make_unique<NonUniformFlowForm>(*screen, h.prompt, ScreenExit([this](const Route& r) { left = r; }));
        h.open(*form);
    }
};

TEST(NonUniformFlowScreen, LaidOutWellInEveryState)
{
    FutoScreenUnderTest s;
    s.open();
    EXPECT_EQ(s.h.layoutFaults(), std::vector<std::string>{});
    EXPECT_FALSE(s.h.shown("Frame5"));
    EXPECT_FALSE(s.h.shown("Text2"));
    EXPECT_EQ(s.h.text("Command21"), "印刷");
    s.h.click("Command3");  // 断面表示: the single panel
    EXPECT_TRUE(s.h.shown("Frame4"));
    EXPECT_FALSE(s.h.shown("Frame3"));
    EXPECT_EQ(s.h.text("Label34"), "No.1");
    EXPECT_EQ(s.h.layoutFaults(), std::vector<std::string>{});
    s.h.click("Option4");  // compound
    EXPECT_TRUE(s.h.shown("Frame3"));
    EXPECT_FALSE(s.h.shown("Frame4"));
    EXPECT_EQ(s.h.layoutFaults(), std::vector<std::string>{});
    auto* start = s.form->findChild<QComboBox*>("Combo1");
    start->setCurrentIndex(2);  // 任意水深, as the user picks it
    emit start->activated(2);
    s.h.settle();
    EXPECT_TRUE(s.h.shown("Text2"));
    EXPECT_EQ(s.h.layoutFaults(), std::vector<std::string>{});
    s.h.click("Option8");  // print off: only "ﾒﾆｭｰ"
    EXPECT_FALSE(s.h.shown("Command21"));
    EXPECT_TRUE(s.h.shown("Command20"));
    EXPECT_EQ(s.h.layoutFaults(), std::vector<std::string>{});
}

TEST(NonUniformFlowScreen, CountByTabGoesBeyondTheEnterLimitAndPanelFieldsRefuseWithTheirMessage)
{
    FutoScreenUnderTest s;
    s.open();
    s.h.type("Text1", "250");
    s.h.leave();
    EXPECT_EQ(s.h.m.FutoSectionCount, 250.0f);
    EXPECT_EQ(s.form->findChild<FlexGrid*>("fa")->Rows(), 251);
    EXPECT_EQ(s.h.m.FutoSecName(250), "上流端");

    s.h.click("Command3");
    s.h.type("Text16", "-0.013");
    s.h.leave();
    EXPECT_EQ(s.h.m.FutoSecRoughness(1), -0.013f);
    EXPECT_EQ(s.h.text("Text16"), "-0.0130");
    ASSERT_FALSE(s.h.messages().empty());
    EXPECT_EQ(s.h.messages().back(), "粗度係数は\r\n0より大きい数値を入力のこと");
}

TEST(NonUniformFlowScreen, EnterInTheLastColumnMovesToTheNextSectionAndCalculateNamesTheItems)
{
    FutoScreenUnderTest s;
    s.open();
    auto& grid = *s.form->findChild<FlexGrid*>("fa");
    TypeCell(s.h, grid, 1, 10, "1.5");
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 1);
    s.h.click("Option4");
    TypeCell(s.h, grid, 1, 10, "1.5");
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 11);
    TypeCell(s.h, grid, 1, 16, "2");
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 1);
    s.h.click("Option3");
    s.h.m.FutoSecDL(2) = -0.5f;
    s.h.click("Command21");
    ASSERT_FALSE(s.h.messages().empty());
    EXPECT_EQ(s.h.messages().back(), "B HL HR DL は､0より大きい数値を入力のこと");
    EXPECT_EQ(s.previews, 0);
}

}  // namespace
}  // namespace kelvo::gui
