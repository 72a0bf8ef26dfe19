// The non-uniform flow window over its controller: the layout check in every state (single and
// compound panels under the one section title, the given start level shown, print off), the count
// typed with Tab beyond the Enter limit, a panel field's refusal and its "-0.0130", Enter stepping
// through the grid's last columns, and the calculate command's shape message; the double click that opens the panel on a
// row, a name field left by a click going on to the distance field, and the panels' sketches;
// the section-form and depth options showing the case's choice after the opening and a file read.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/seams/filechooser.h"
#include "gui/flexgrid.h"
#include "gui/headless/route.h"
#include "tools/nonuniformflow/futoryukeisan.h"
#include "tools/nonuniformflow/futoryukeisanform.h"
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
        screen = std::make_unique<FutoCase>(h.m, h.prompt, files, [this](const ReportJob&) { ++previews; });
        form = std::make_unique<NonUniformFlowForm>(*screen, h.prompt, ScreenExit([this](const Route& r) { left = r; }));
        h.open(*form);
    }
};

// The grid or a part of it (its viewport) holds the focus.
bool GridHasFocus(FlexGrid& grid)
{
    QWidget* f = QApplication::focusWidget();
    return f && (f == &grid || grid.isAncestorOf(f));
}

// The shown frames of the section panel Frame5 (itself included) that carry a title: the panel
// only, not the single or compound panel inside it.
std::vector<std::string> TitledSectionFrames(const QWidget& form)
{
    auto* panel = form.findChild<QGroupBox*>("Frame5");
    std::vector<std::string> names;
    if (!panel) return names;
    QList<QGroupBox*> boxes = panel->findChildren<QGroupBox*>();
    boxes.prepend(panel);
    for (const QGroupBox* box : boxes)
        if (box->isVisibleTo(&form) && !box->title().isEmpty())
            names.push_back(box->objectName().toStdString() + " " + box->title().toStdString());
    return names;
}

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
    EXPECT_TRUE(s.h.shown("Picture4"));
    EXPECT_EQ(s.h.text("Label40"), "↑流れ");
    EXPECT_EQ(s.h.text("Label34"), "No.1");
    EXPECT_EQ(TitledSectionFrames(*s.form), std::vector<std::string>{"Frame5 河道断面"});
    EXPECT_EQ(s.h.layoutFaults(), std::vector<std::string>{});
    s.h.click("Option4");  // compound
    EXPECT_TRUE(s.h.shown("Frame3"));
    EXPECT_FALSE(s.h.shown("Frame4"));
    EXPECT_TRUE(s.h.shown("Picture5"));
    EXPECT_EQ(s.h.text("Label41"), "↑流れ");
    EXPECT_EQ(TitledSectionFrames(*s.form), std::vector<std::string>{"Frame5 河道断面"});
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

// The checked option of each pair (section form Option3/Option4, the Froude number's depth
// Option1/Option2) as the model's code: 1 or 2, 0 when neither or both are checked.
struct CheckedOptions {
    int sectionType, depthMode;
    bool operator==(const CheckedOptions&) const = default;
};
void PrintTo(const CheckedOptions& c, std::ostream* os) { *os << "{" << c.sectionType << ", " << c.depthMode << "}"; }

CheckedOptions Checked(const ScreenHarness& h)
{
    const auto pair = [&h](const char* first, const char* second) {
        const bool a = h.find<QRadioButton>(first).isChecked(), b = h.find<QRadioButton>(second).isChecked();
        return a == b ? 0 : a ? 1 : 2;
    };
    return {pair("Option3", "Option4"), pair("Option1", "Option2")};
}

// The options show the case's choice whenever the screen opens (the defaults single and A/T, or a
// choice kept from an earlier visit of the run), and a file read shows the file's choice over the
// one the user had clicked.
TEST(NonUniformFlowScreen, OptionsShowTheCaseChoiceAfterOpeningAndAFileRead)
{
    const CheckedOptions openings[] = {
        {0, 0},                        // first opening: the load's defaults
        {kFutoCompound, kFutoDepthR},  // kept from an earlier visit
        {kFutoSingle, kFutoDepthR},
        {kFutoCompound, kFutoDepthAT},
    };
    for (const CheckedOptions& kept : openings) {
        SCOPED_TRACE("kept " + std::to_string(kept.sectionType) + "/" + std::to_string(kept.depthMode));
        FutoScreenUnderTest s;
        s.h.m.FutoSectionType = static_cast<int16_t>(kept.sectionType);
        s.h.m.FutoFroudeDepthMode = static_cast<int16_t>(kept.depthMode);
        s.open();
        const CheckedOptions expected = {kept.sectionType == 0 ? kFutoSingle : kept.sectionType,
                                         kept.depthMode == 0 ? kFutoDepthAT : kept.depthMode};
        EXPECT_EQ(Checked(s.h), expected);
        EXPECT_EQ((CheckedOptions{s.h.m.FutoSectionType, s.h.m.FutoFroudeDepthMode}), expected);
    }

    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kelvo-futo-options-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    FutoScreenUnderTest s;
    s.h.m.DataFolder = dir.string();
    s.open();
    s.h.click("Option4");
    s.h.click("Option2");
    s.files.answers = {(dir / "compound_r.fut").string()};
    s.h.click("Command6");
    ASSERT_TRUE(std::filesystem::exists(dir / "compound_r.fut"));
    s.h.click("Option3");
    s.h.click("Option1");
    ASSERT_EQ(Checked(s.h), (CheckedOptions{kFutoSingle, kFutoDepthAT}));
    s.files.answers = {(dir / "compound_r.fut").string()};
    s.h.click("Command5");
    EXPECT_EQ((CheckedOptions{s.h.m.FutoSectionType, s.h.m.FutoFroudeDepthMode}),
              (CheckedOptions{kFutoCompound, kFutoDepthR}));
    EXPECT_EQ(Checked(s.h), (CheckedOptions{kFutoCompound, kFutoDepthR}));
    std::filesystem::remove_all(dir);
}

// A double click on a row opens the panel of the section form on that section, as "断面表示"
// does, and leaves the current cell on the row's first column with the cell it opened on unchanged.
TEST(NonUniformFlowScreen, DoubleClickOpensThePanelOnTheRow)
{
    struct Case {
        const char* form;  // the option of the section form
        const char* panel;
        const char* other;
        int row, col;
    };
    const Case cases[] = {
        {"Option3", "Frame4", "Frame3", 3, 4},
        {"Option4", "Frame3", "Frame4", 5, 1},
        {"Option3", "Frame4", "Frame3", 1, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " row " + std::to_string(c.row));
        FutoScreenUnderTest s;
        s.open();
        s.h.type("Text1", "5");
        s.h.leave();
        s.h.click(c.form);
        auto& grid = *s.form->findChild<FlexGrid*>("fa");
        TypeCell(s.h, grid, 2, 2, "12.5");
        const QString before = grid.TextMatrix(c.row, c.col);
        grid.setFocus();
        grid.setRow(c.row);
        grid.setCol(c.col);
        ScreenHarness::settle();
        emit grid.doubleClicked();
        ScreenHarness::settle();
        EXPECT_TRUE(s.h.shown("Frame5"));
        EXPECT_TRUE(s.h.shown(c.panel));
        EXPECT_FALSE(s.h.shown(c.other));
        EXPECT_EQ(s.h.text("Label34"), "No." + std::to_string(c.row));
        EXPECT_EQ(s.screen->currentSection(), c.row);
        EXPECT_EQ(grid.Row(), c.row);
        EXPECT_EQ(grid.Col(), 1);
        EXPECT_TRUE(GridHasFocus(grid)) << s.h.focused();
        EXPECT_FALSE(s.h.shown("Text"));  // the edit box ended
        EXPECT_EQ(grid.TextMatrix(c.row, c.col), before);
        EXPECT_EQ(s.h.m.FutoSecDistance(2), 12.5f);
        EXPECT_EQ(s.h.layoutFaults(), std::vector<std::string>{});
    }
}

// Leaving a section name, wherever the user clicked, puts the focus into the distance field of
// the same panel; "戻る" still closes the panel and sends the focus to the grid.
TEST(NonUniformFlowScreen, LeavingANameGoesOnToTheDistance)
{
    struct Case {
        const char* form;
        const char* name;
        const char* distance;
        const char* elsewhere;  // the field clicked to leave the name
    };
    const Case cases[] = {
        {"Option3", "Text26", "Text27", "Text16"},
        {"Option3", "Text26", "Text27", "Text1"},
        {"Option4", "Text30", "Text31", "Text13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " by " + c.elsewhere);
        FutoScreenUnderTest s;
        s.open();
        s.h.click(c.form);
        s.h.click("Command3");
        s.h.type(c.name, QString::fromUtf8("中間"));
        s.h.click(c.elsewhere);
        EXPECT_EQ(s.h.focused(), c.distance);
        EXPECT_EQ(s.h.m.FutoSecName(1), "中間");
    }
    FutoScreenUnderTest s;
    s.open();
    s.h.click("Command3");
    s.h.type("Text26", QString::fromUtf8("中間"));
    s.h.click("Command2");
    EXPECT_FALSE(s.h.shown("Frame5"));
    EXPECT_TRUE(GridHasFocus(*s.form->findChild<FlexGrid*>("fa"))) << s.h.focused();
}

}  // namespace
}  // namespace kelvo::gui
