// The river conditions screen's control table on a bare form: every state the two choices and the
// section shape give passes the layout check with the widest texts the fields and grids show; the
// basin grid shows all its rows and columns, the two long grids scroll down only; the tab order
// is that of the screen's load; the drawing box of a coordinate section takes the form's drawing.
#include <QApplication>
#include <QScrollBar>
#include <QTableView>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "gui/flexgrid.h"
#include "gui/fonts.h"
#include "gui/form.h"
#include "gui/sketchpicture.h"
#include "input/river/kadojokencontrols.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

// The bare screen: the table with its pictures, the grids shaped as the screen shapes them and
// every field and value label holding a typical text of its full width.
class RiverConditionsLayout : public Form {
public:
    explicit RiverConditionsLayout(Prompt& prompt) : Form(prompt)
    {
        setObjectName(QStringLiteral("kadojoken"));
        setFont(UiFont(kGothicFace, kScreenFontPoints));
        build(RiverConditionsControls(), RiverConditionsFactory());
        setClientSize(kRiverConditionsClientWidth, kRiverConditionsClientHeight);
        shapeGrid("fa", 11, 1, kRiverBasinColumnWidths, {" 流域Ｎｏ", "流域面積CAr(ha)", "  流出係数(fr) "});
        shapeGrid("fb", 722, 2, kRiverLevelColumnWidths, {"  No", "時刻(分)", "河川水位(m)"});
        shapeGrid("fc", 51, 1, kSectionPointColumnWidths, {" 座標No ", "   Ｘ座標 ", "   Ｙ座標 "});
        FlexGrid& fa = control<FlexGrid>("fa");
        fa.setTextMatrix(1, 1, QStringLiteral("    123456.789"));
        fa.setTextMatrix(1, 2, QStringLiteral("         0.767"));
        FlexGrid& fb = control<FlexGrid>("fb");
        fb.setTextMatrix(1, 1, QStringLiteral("  7,200"));
        fb.setTextMatrix(1, 2, QStringLiteral(" 1234.567890"));
        FlexGrid& fc = control<FlexGrid>("fc");
        fc.setTextMatrix(1, 1, QStringLiteral("  1234.567"));
        fc.setTextMatrix(1, 2, QStringLiteral("  -123.456"));
        for (const char* f : {"Text17", "Text19", "Text20", "Text23", "Text4", "Text6", "Text7", "Text8", "Text24",
                              "Text25", "Text9", "Text10"})
            setCaption(f, "  12.346");
        for (const char* f : {"Text21", "Text22", "Text11", "Text12", "Text13", "Text14"}) setCaption(f, " 12.500");
        for (const char* f : {"Text15", "Text1", "Text33"}) setCaption(f, "1500.0");
        for (const char* f : {"Text16", "Text2", "Text34"}) setCaption(f, "0.0300");
        setCaption("Text3", "120");
        setCaption("Text26", "     0.5");
        setCaption("Label15_0", "    123456.789");
        setCaption("Label17", "         0.767");
        setCaption("Label6", "120.0の倍数");
        setCaption("Label12", "河川水位ﾃﾞｰﾀ(2020年7月).dat");
    }

private:
    void shapeGrid(const char* name, int rows, int fixedCols, const std::array<int, 3>& widths,
                   const std::array<const char*, 3>& headings)
    {
        FlexGrid& g = control<FlexGrid>(name);
        g.setRows(rows);
        g.setCols(3);
        g.setFixedRows(1);
        g.setFixedCols(fixedCols);
        for (int c = 0; c < 3; ++c) {
            g.setColWidth(c, widths[static_cast<std::size_t>(c)]);
            g.setTextMatrix(0, c, QString::fromUtf8(headings[static_cast<std::size_t>(c)]));
        }
        for (int r = 1; r < rows; ++r) g.setTextMatrix(r, 0, QString::number(r));
    }
};

enum class Shape { Single, Compound, Points, PointsDrawn };

// A state of the screen: "無"; "有" with "計算" and a section shape; "有" with "手入力".
struct State {
    const char* name;
    bool influence;
    bool computed;
    Shape shape;
};

constexpr State kStates[] = {
    {"without", false, true, Shape::Single},       {"single", true, true, Shape::Single},
    {"compound", true, true, Shape::Compound},    {"points", true, true, Shape::Points},
    {"pointsDrawn", true, true, Shape::PointsDrawn}, {"entered", true, false, Shape::Single},
};

// Shows `s` on the bare form as the screen's choices do.
void Show(RiverConditionsLayout& form, const State& s)
{
    form.setShown("Label10", s.influence);
    form.setShown("Frame7", s.influence);
    form.setShown("Frame1", s.influence && s.computed);
    form.setShown("Frame5", s.influence && s.computed);
    form.setShown("Frame8", s.influence && !s.computed);
    const bool points = s.shape == Shape::Points || s.shape == Shape::PointsDrawn;
    form.setShown("Frame4", s.shape == Shape::Single);
    form.setShown("Frame3", s.shape == Shape::Compound);
    form.setShown("Frame11", points);
    form.setShown("Frame12", s.shape != Shape::PointsDrawn);
    form.setShown("Picture1", s.shape == Shape::PointsDrawn);
    TwipsPlace channel = kRiverChannelFramePlace;
    channel.height = s.shape == Shape::Compound ? kRiverChannelHeightCompound
                     : points                   ? kRiverChannelHeightCoordinates
                                                : kRiverChannelHeightSingle;
    form.place("Frame5", channel);
}

class RiverConditionsStates : public ::testing::TestWithParam<State> {};

TEST_P(RiverConditionsStates, LaidOutWholeWithTheirFrames)
{
    ScreenHarness h;
    RiverConditionsLayout form(h.prompt);
    h.open(form);
    const State& s = GetParam();
    Show(form, s);
    ScreenHarness::settle();
    const std::vector<std::string> faults = h.layoutFaults();
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    EXPECT_TRUE(h.shown("Frame9"));
    EXPECT_TRUE(h.shown("Option3") && h.shown("Option4"));
    EXPECT_EQ(h.shown("Option5"), s.influence);
    EXPECT_EQ(h.shown("fa"), s.influence && s.computed);
    EXPECT_EQ(h.shown("fb"), s.influence && !s.computed);
    EXPECT_FALSE(h.shown("Command2"));  // "完了" in no state
    for (const char* button : {"Command21", "Command20", "Command4", "Command1"}) EXPECT_TRUE(h.shown(button));
}

INSTANTIATE_TEST_SUITE_P(Choices, RiverConditionsStates, ::testing::ValuesIn(kStates),
                         NameCases<State>([](const State& s) { return CaseName(s.name); }));

QTableView& TableOf(FlexGrid& grid)
{
    // the grid's scrolling table: the view with scroll bars of its own
    for (QTableView* v : grid.findChildren<QTableView*>())
        if (v->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) return *v;
    throw std::logic_error("no scrolling table in the grid");
}

// The basin grid shows its ten rows and three columns at once; the level and point grids scroll
// down through their rows with every column in sight.
TEST(RiverConditionsGrids, BasinWholeLevelsAndPointsScrollDownOnly)
{
    ScreenHarness h;
    RiverConditionsLayout form(h.prompt);
    h.open(form);
    Show(form, kStates[1]);
    ScreenHarness::settle();
    QTableView& fa = TableOf(form.control<FlexGrid>("fa"));
    EXPECT_FALSE(fa.verticalScrollBar()->isVisible());
    EXPECT_FALSE(fa.horizontalScrollBar()->isVisible());
    Show(form, kStates[3]);
    ScreenHarness::settle();
    QTableView& fc = TableOf(form.control<FlexGrid>("fc"));
    EXPECT_TRUE(fc.verticalScrollBar()->isVisible());
    EXPECT_FALSE(fc.horizontalScrollBar()->isVisible());
    Show(form, kStates[5]);
    ScreenHarness::settle();
    QTableView& fb = TableOf(form.control<FlexGrid>("fb"));
    EXPECT_TRUE(fb.verticalScrollBar()->isVisible());
    EXPECT_FALSE(fb.horizontalScrollBar()->isVisible());
}

// Tab moves as the screen's load orders it: the grids, Tr, the choices, the coordinate grid, the
// compound fields, the single fields, the coordinate fields, then the four buttons.
TEST(RiverConditionsTabs, FollowTheLoadsOrder)
{
    const std::vector<std::string> expected = {
        "fa",      "fb",      "Text3",   "Option3", "Option4", "Option5", "Option6", "Option7", "Option8",
        "Option1", "Option2", "Option9", "fc",      "Text4",   "Text6",   "Text7",   "Text8",   "Text24",
        "Text25",  "Text9",   "Text10",  "Text11",  "Text12",  "Text13",  "Text14",  "Text1",   "Text2",
        "Text17",  "Text19",  "Text20",  "Text23",  "Text21",  "Text22",  "Text15",  "Text16",  "Text33",
        "Text34",  "Command21", "Command20", "Command4", "Command1"};
    ScreenHarness h;
    RiverConditionsLayout form(h.prompt);
    const std::set<std::string> listed(expected.begin(), expected.end());
    std::vector<std::string> chain;
    QWidget* first = &form.control<QWidget>("fa");
    QWidget* w = first;
    do {
        // a grid takes the focus in its inner table: the control is the nearest listed ancestor
        std::string name;
        for (QWidget* at = w; at && at != &form && name.empty(); at = at->parentWidget())
            if (listed.count(at->objectName().toStdString())) name = at->objectName().toStdString();
        if ((w->focusPolicy() & Qt::TabFocus) && !name.empty() && (chain.empty() || chain.back() != name))
            chain.push_back(name);
        w = w->nextInFocusChain();
    } while (w != first && chain.size() < 400);
    EXPECT_EQ(chain, expected);
}

// The drawing box of a coordinate section is a picture the form draws into.
TEST(RiverConditionsPictures, DrawingBoxTakesTheFormsDrawing)
{
    ScreenHarness h;
    RiverConditionsLayout form(h.prompt);
    h.open(form);
    Show(form, kStates[4]);
    auto& box = form.control<SketchPicture>("Picture1");
    int drawn = 0;
    box.setSketch([&drawn](report::DrawSurface& s) {
        ++drawn;
        s.line(0, 0, 300, 300);
    });
    box.grab();
    EXPECT_GT(drawn, 0);
    for (const char* fixed : {"Picture2", "Picture4", "Picture5", "Picture6"})
        EXPECT_NO_THROW(form.control<SketchPicture>(fixed)) << fixed;
}

}  // namespace
}  // namespace kelvo::gui
