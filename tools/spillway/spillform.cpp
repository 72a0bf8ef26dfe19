// The window of the spillway and overflow-weir screens (see spillform.h).
#include "tools/spillway/spillform.h"

#include <QColor>
#include <QShowEvent>

#include "gui/busycursor.h"
#include "gui/calculateonceshown.h"
#include "gui/flexgrid.h"
#include "gui/headless/palette.h"
#include "gui/openform.h"
#include "gui/optiongroup.h"
#include "gui/sketchpicture.h"
#include "tools/common/toolprintpanelform.h"
#include "tools/spillway/spillsketch.h"

namespace kelvo::gui {

namespace {

// Builds the window from tables of control rows, wires its controls to the controller and copies
// the controller's state back onto them. An event handler calls a SpillScreen method, which
// changes the model and the screen state; refresh() then applies that state, and draw() refills
// the candidate table and the graph when the controller's draw count has moved. The window does no
// hydraulic calculation and keeps no results of its own. The constructor's order matters: rows are
// built before controls are looked up by name, and the screen is loaded after all handlers are in
// place.
constexpr int kGridRows = 51, kGridCols = 5;
constexpr int kBlue = 9, kBlack = 0;  // the 16-colour palette
constexpr int kRight = 6720;          // the result column
// The print panel starts below the result grid, which ends at 960 + 3120 = 4080, and its tab
// numbers go on from the 22 of the adopted number's box.
constexpr int kPanelTop = 4320, kPanelFirstTab = 23;
constexpr int kButtonTop = 6480, kButtonWidth = 1100, kButtonHeight = 450;
constexpr int kRowHeight = 270, kBoxHeight = 300;
// The controller's FormulaPlaces() counts from the same heading position. It places the formula's
// parts again each time a standard is chosen, loading included, so the places given in the rows
// below for those parts are only their starting ones.
constexpr int kH = kSpillHeadingLeft, kV = kSpillHeadingTop;  // the formula's origin
constexpr ControlStyle kHeadingStyle{.face = Face::Gothic, .points = 12};
constexpr ControlStyle kValueStyle{.align = Align::Right, .border = Border::Single};
constexpr ControlStyle kSmall{.points = 7};
constexpr ControlStyle kCentred{.align = Align::Centre};
constexpr ControlStyle kRightAligned{.align = Align::Right};
constexpr ControlStyle kNoneStyle{.fore = PaletteRgb(12)};

// The captions are the only thing that varies here; names, places and tab numbers are the same for
// both tools. Tab numbers 3, 4, 19 and 20 are left free for a tool's own rows. From 5 to 18 they
// follow the path the Enter key takes through the input boxes, which the controller sets in
// fields(), so the two should be changed together.
std::vector<ControlRow> CommonRows(const SpillCaptions& c)
{
    // A control that names a frame has its place counted from that frame's corner, not from the
    // window's. Some controls overlap on purpose: the grid and the graph share one rectangle, as
    // do the adopted number's box and the "なし" label, and the controller's state decides which of
    // the two is shown. The two exit buttons are placed from the right edge: 13560 - 2200 - 360 =
    // 11000 and 13560 - 1100 - 240 = 12220, leaving 120 between them.
    return {
        Styled({"Label1", ControlKind::Label, c.heading, {240, 120, 6240, 360}}, kHeadingStyle),
        // the intensity-formula standard
        {"Frame30", ControlKind::Frame, "降雨強度式の選択", {240, 540, 6240, 660}},
        {"Option30", ControlKind::OptionButton, "一般基準r=", {120, 270, 1800, kBoxHeight}, "Frame30", kAllLayouts, 0},
        {"Option31", ControlKind::OptionButton, "長野県基準r=", {1980, 270, 1900, kBoxHeight}, "Frame30", kAllLayouts, 1},
        {"Option32", ControlKind::OptionButton, "近畿地方整備局基準r=", {3900, 270, 2280, kBoxHeight}, "Frame30",
         kAllLayouts, 2},
        // 1. the basin
        {"Label2_0", ControlKind::Label, "１．流域諸元", {240, 1920, 2400, kRowHeight}},
        {"Label3", ControlKind::Label, "流域面積 A=", {480, 2250, 1500, kRowHeight}},
        {"Text1", ControlKind::NumericField, "", {2000, 2220, 980, kBoxHeight}, "", kAllLayouts, 5},
        {"Label4", ControlKind::Label, "(ha)", {3020, 2250, 500, kRowHeight}},
        {"Label6", ControlKind::Label, "流出係数 f=", {3600, 2250, 1300, kRowHeight}},
        {"Text6", ControlKind::NumericField, "", {4920, 2220, 720, kBoxHeight}, "", kAllLayouts, 6},
        {"Label7", ControlKind::Label, "洪水到達時間 T=", {480, 2610, 1700, kRowHeight}},
        {"Text7", ControlKind::NumericField, "", {2200, 2580, 480, kBoxHeight}, "", kAllLayouts, 7},
        {"Label9", ControlKind::Label, "(分)", {2720, 2610, 450, kRowHeight}},
        // 2. the intensity formula
        {"Label2_3", ControlKind::Label, "２．降雨強度式", {kH, kV, 1800, kRowHeight}},
        {"Frame6", ControlKind::Frame, "年超過確率雨量", {2160, 2940, 4320, 600}},
        {"Label13", ControlKind::Label, "(確率年　1/", {120, 270, 1150, kRowHeight}, "Frame6"},
        {"Text15", ControlKind::NumericField, "", {1300, 240, 580, kBoxHeight}, "Frame6", kAllLayouts, 8},
        {"Label14", ControlKind::Label, ")×", {1920, 270, 300, kRowHeight}, "Frame6"},
        {"Text16", ControlKind::NumericField, "", {2260, 240, 580, kBoxHeight}, "Frame6", kAllLayouts, 9, kSpillFactorTip.c_str()},
        {"Label15", ControlKind::Label, "(倍)", {2880, 270, 450, kRowHeight}, "Frame6"},
        // the formula block: a over the denominator of the standard with its exponent n/m, "=", and
        // the same with the values; the controller places the parts by the standard
        Styled({"Label27", ControlKind::Label, "a", {kH + 600, kV + 685, 200, 255}}, kCentred),
        {"Line12", ControlKind::Line, "", {kH + 180, kV + kSpillFormulaBarTop, 1120, 0}},
        Styled({"Label28", ControlKind::Label, "", {kH + 240, kV + 1290, 255, 255}}, kRightAligned),
        Styled({"Label26", ControlKind::Label, "n/m", {kH + 495, kV + 1170, 300, 240}}, kSmall),
        {"Label29", ControlKind::Label, "+ b", {kH + 835, kV + 1290, 330, 255}},
        Styled({"Label48", ControlKind::Label, "=", {kH + 1640, kV + 872, 180, 255}}, kCentred),
        {"Text2", ControlKind::NumericField, "", {kH + 3400, kV + 655, 1180, 285}, "", kAllLayouts, 10},
        {"Line14", ControlKind::Line, "", {kH + 1840, kV + kSpillFormulaBarTop, 4220, 0}},
        Styled({"Label40", ControlKind::Label, "", {kH + 1900, kV + 1290, 255, 255}}, kRightAligned),
        {"Text4", ControlKind::NumericField, "", {kH + 2175, kV + 1040, 980, 285}, "", kAllLayouts, 12},
        {"Line13", ControlKind::Line, "", {kH + 3305, kV + 1040, -130, 285}},
        {"Text5", ControlKind::NumericField, "", {kH + 3325, kV + 1040, 980, 285}, "", kAllLayouts, 13},
        {"Label41", ControlKind::Label, "+", {kH + 4345, kV + 1290, 150, 255}},
        {"Text3", ControlKind::NumericField, "", {kH + 4515, kV + 1260, 1075, 285}, "", kAllLayouts, 11},
        {"Label34", ControlKind::Label, ")", {kH + 5600, kV + 1290, 120, 255}},
        // 3. the spillway
        {"Label2_5", ControlKind::Label, "３．洪水吐き", {240, 4920, 2400, kRowHeight}},
        {"Label16", ControlKind::Label, "基本余裕高   =", {480, 5250, 1800, kRowHeight}},
        {"Text8", ControlKind::NumericField, "", {2640, 5220, 980, kBoxHeight}, "", kAllLayouts, 14},
        {"Label17", ControlKind::Label, "(m)", {3680, 5250, 400, kRowHeight}},
        {"Label18", ControlKind::Label, c.coefficient, {480, 5610, 2100, kRowHeight}},
        {"Text9", ControlKind::NumericField, "", {2640, 5580, 720, kBoxHeight}, "", kAllLayouts, 15},
        {"Label19", ControlKind::Label, c.guide, {3420, 5610, 900, kRowHeight}},
        {"Label24", ControlKind::Label, "設計洪水流量×", {480, 5970, 1800, kRowHeight}},
        {"Text19", ControlKind::NumericField, "", {2640, 5940, 680, kBoxHeight}, "", kAllLayouts, 16, kSpillFactorTip.c_str()},
        {"Label25", ControlKind::Label, "(倍)", {3380, 5970, 450, kRowHeight}},
        // the levels and the first diagram
        {"Frame9", ControlKind::Frame, c.levelFrame, {60, 6360, 6420, 2340}},
        {"Label30", ControlKind::Label, "天端標高(m)", {600, 300, 1500, kRowHeight}, "Frame9"},
        {"Label31", ControlKind::Label, "EL", {180, 660, 360, kRowHeight}, "Frame9"},
        {"Text10", ControlKind::NumericField, "", {600, 630, 960, kBoxHeight}, "Frame9", kAllLayouts, 17},
        {"Label32", ControlKind::Label, c.crest, {3360, 300, 1800, kRowHeight}, "Frame9"},
        {"Label33", ControlKind::Label, "HWL", {2820, 660, 480, kRowHeight}, "Frame9"},
        {"Text11", ControlKind::NumericField, "", {3360, 630, 960, kBoxHeight}, "Frame9", kAllLayouts, 18},
        {"Label35", ControlKind::Label, "変曲点の越流水深H(m)と越流幅L(m)", {180, 1080, 6000, kRowHeight}, "Frame9"},
        {"Label36", ControlKind::Label, "L0=", {360, 1440, 600, kRowHeight}, "Frame9"},
        Styled({"Label10", ControlKind::Label, "", {1000, 1410, 1000, kBoxHeight}, "Frame9"}, kValueStyle),
        {"Label37", ControlKind::Label, c.floodLevel, {2300, 1440, 700, kRowHeight}, "Frame9"},
        Styled({"Label8", ControlKind::Label, "", {3060, 1410, 1000, kBoxHeight}, "Frame9"}, kValueStyle),
        {"Label38", ControlKind::Label, "H=", {360, 1860, 600, kRowHeight}, "Frame9"},
        Styled({"Label12", ControlKind::Label, "", {1000, 1830, 1000, kBoxHeight}, "Frame9"}, kValueStyle),
        {"Label39", ControlKind::Label, "余裕=", {2300, 1860, 700, kRowHeight}, "Frame9"},
        Styled({"Label11", ControlKind::Label, "", {3060, 1830, 1000, kBoxHeight}, "Frame9"}, kValueStyle),
        // the result
        {"Command1", ControlKind::MouseUpButton, "計算実行", {kRight, 120, 1300, kButtonHeight}, "", kAllLayouts, 21},
        {"Command2", ControlKind::CommandButton, "表", {kRight + 1440, 120, 700, kButtonHeight}, "", kAllLayouts, 47},
        {"Command3", ControlKind::CommandButton, "図", {kRight + 2220, 120, 700, kButtonHeight}, "", kAllLayouts, 48},
        {"Label60", ControlKind::Label, "採用番号", {kRight + 3120, 210, 960, kRowHeight}},
        {"Text12", ControlKind::NumericField, "", {kRight + 4140, 150, 600, 330}, "", kAllLayouts, 22},
        Styled({"Label61", ControlKind::Label, "なし", {kRight + 4140, 180, 600, kRowHeight}}, kNoneStyle),
        {"Label62", ControlKind::Label, "計算結果", {kRight, 660, 1800, kRowHeight}},
        {"fb", ControlKind::Grid, "", {kRight, 960, 4200, 3120}},
        {kSpillGraphPicture, ControlKind::Custom, "", {kRight, 960, 4200, 3120}},
        // the second diagram: the overflow section over the adopted candidate's values
        {"Frame8", ControlKind::Frame, c.sketchFrame, {kSpillSketchFrameLeft, kSpillSketchFrameTop,
                                                       kSpillSketchFrameWidth, kSpillSketchFrameHeight}},
        {"Picture8", ControlKind::Custom, "", {kSpillSketchLeft, kSpillSketchTop, kSpillSketchWidth,
                                                kSpillSketchHeight}, "Frame8"},
        {"Label42", ControlKind::Label, "L=", {120, 1590, 720, kRowHeight}, "Frame8"},
        Styled({"Label22", ControlKind::Label, "", {900, 1560, 1200, kBoxHeight}, "Frame8"}, kValueStyle),
        {"Label43", ControlKind::Label, "H=", {120, 1950, 720, kRowHeight}, "Frame8"},
        Styled({"Label20", ControlKind::Label, "", {900, 1920, 1200, kBoxHeight}, "Frame8"}, kValueStyle),
        {"Label44", ControlKind::Label, "余裕=", {120, 2310, 720, kRowHeight}, "Frame8"},
        Styled({"Label21", ControlKind::Label, "", {900, 2280, 1200, kBoxHeight}, "Frame8"}, kValueStyle),
        {"Label47", ControlKind::Label, c.floodLevel, {120, 2670, 720, kRowHeight}, "Frame8"},
        Styled({"Label23", ControlKind::Label, "", {900, 2640, 1200, kBoxHeight}, "Frame8"}, kValueStyle),
        // the ways out
        {"Command21", ControlKind::CommandButton, "印刷", {kSpillClientWidth - 2 * kButtonWidth - 360, kButtonTop, kButtonWidth,
                                                          kButtonHeight}, "", kAllLayouts, 45},
        {"Command20", ControlKind::CommandButton, "ﾒﾆｭｰ", {kSpillClientWidth - kButtonWidth - 240, kButtonTop, kButtonWidth,
                                                        kButtonHeight}, "", kAllLayouts, 46},
    };
}

}  // namespace

// The setup is read only while this runs, except for the flood level's name: that pointer is kept,
// so its text must live as long as the window. It is stored before the body starts because
// makePicture() needs it during the builds.
SpillForm::SpillForm(SpillScreen& screen, Prompt& prompt, const ScreenExit& exit, const SpillFormSetup& setup,
                     QWidget* parent)
    : Form(prompt, parent), screen_(screen), floodName_(setup.captions.floodName)
{
    OpenForm(*this, exit, screen_.setup().screen);
    setWindowTitle(QString::fromUtf8(setup.title));
    // Picture boxes need a factory because they get their sketch when they are created; the same
    // one serves the shared rows and the tool's own.
    const auto pictures = [this](const ControlRow& row, QWidget& parent) { return makePicture(row, parent); };
    build(CommonRows(setup.captions), pictures);
    // The function is called without a check, so a tool has to supply one even if it returns no
    // rows. The spillway's Option1, Option2, Text17 and Text18 come from here and are looked up
    // further down.
    build(setup.ownRows(), pictures);
    build(ToolPrintPanelRows(screen_.panel().names(), kRight, kPanelTop, kPanelFirstTab));
    // The widest and lowest parts still fit: the sketch frame ends at 11040 + 2280 = 13320 of
    // 13560, and the level frame at 6360 + 2340 = 8700 of 8820.
    setClientSize(kSpillClientWidth, kSpillClientHeight);

    grid_ = &control<FlexGrid>("fb");
    // One heading row and 50 blank ones stand until a calculation brings a table, when draw() sets
    // the count anew.
    grid_->setRows(kGridRows);
    grid_->setCols(kGridCols);
    grid_->setFixedRows(1);
    grid_->setFixedCols(0);
    // Only the third heading depends on the tool, for example "Q/(C･L)" for the spillway. The
    // pointer is into the controller's own setup string, which stays in place throughout the loop.
    const char* headings[kGridCols] = {"No", " L(m)", screen_.setup().baseHeading.c_str(), "  H(m)", "余裕(m)"};
    for (int c = 0; c < kGridCols; ++c) {
        grid_->setColWidth(c, kSpillGridWidths[static_cast<std::size_t>(c)]);
        grid_->setTextMatrix(0, c, QString::fromUtf8(headings[c]));
        grid_->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }

    // Has to follow both builds: for the spillway the controller's list also holds Text17 and
    // Text18, which are not among the shared rows.
    bindFields(screen_.fields());
    OptionGroup& standard = optionGroup({{"Option30", kFormulaFormGeneral}, {"Option31", kFormulaFormNagano},
                                         {"Option32", kFormulaFormKinki}});
    // Choosing a standard marks the result as stale if the standard changed and lays the formula
    // out again, but it does not calculate.
    onChoice(standard, [this](int value) { screen_.chooseStandard(static_cast<int16_t>(value)); });
    onMouseUp(standard, [this](int value) {
        // The general standard leaves the focus on its button. With another one the controller
        // names the next control: for the spillway, whose setup names none, this is Option1 or
        // Option2, whichever form is in use.
        if (value != kFormulaFormGeneral) focusIfShown(screen_.focusAfterStandard());
    });
    // Option1 and Option2 are not in the shared rows, so the group is made only for the tool that
    // brings them.
    if (screen_.isSpillway()) {
        OptionGroup& form = optionGroup({{"Option1", kSpillwayGeneral}, {"Option2", kSpillwayDrainTower}});
        onChoice(form, [this](int value) { screen_.chooseForm(static_cast<int16_t>(value)); });
        // Unlike the standard, a form picked with the mouse is calculated at once. The focus moves
        // on even if the calculation is refused, since calculate() has shown the message itself
        // and its result is not used here.
        onMouseUp(form, [this](int) {
            const BusyCursor busy;
            screen_.calculate();
            focusIfShown(screen_.focusAfterForm());
        });
    }
    onClick("Command1", [this] {
        const BusyCursor busy;
        screen_.calculate();
    });
    // The focus goes to the adopted number so that another candidate can be typed straight away.
    // When the calculation found none, that box is hidden, the controller returns an empty name
    // and the focus stays where it is.
    onMouseUp("Command1", [this] { focusIfShown(screen_.focusAfterResult()); });
    onClick("Command2", [this] {
        // Only switches the view; the table keeps the rows of the last calculation, so no busy
        // cursor is needed.
        screen_.showTable();
        focusIfShown(screen_.focusAfterResult());
    });
    onClick("Command3", [this] {
        // Showing the graph runs a calculation first, so it can take time and can also end in a
        // message.
        const BusyCursor busy;
        screen_.showGraph();
        focusIfShown(screen_.focusAfterResult());
    });
    WireToolPrintPanel(form(), screen_.panel());
    onRoute("Command20", RouteTarget{}, [this] { return std::optional<Route>(screen_.leaveMenu()); });
    // An empty result keeps the window open. That happens when the calculation is refused, and
    // also after a preview, when the controller calculates again and the user carries on here.
    onRoute("Command21", RouteTarget{}, [this] {
        const BusyCursor busy;
        return screen_.leavePrint();
    });

    // Loading fills in defaults, picks the standard and the form and empties the earlier rows and
    // curve. It has to come before the refresh, which would otherwise put an unprepared state on
    // the controls.
    screen_.load();
    refreshForm();
    centre();
    // Text1, the basin area, is where the Enter path through the inputs begins.
    focusLater("Text1");
    // The first activation calculates once the window stands, so its message comes over it.
    CalculateOnceShown(*this, "計算実行", [this] { screen_.activated(); });
}

// The picture boxes: the graph (Picture3) and the sketches of the second diagram.
QWidget* SpillForm::makePicture(const ControlRow& row, QWidget& parent)
{
    // The Qt parent owns the picture and deletes it with the window, so the pointer kept for the
    // graph is never deleted here.
    auto* picture = new SketchPicture(&parent);
    // A string_view makes the comparisons below go by the text; comparing the raw pointers would
    // only tell whether they share an address.
    const std::string_view name = row.name;
    const double w = row.place.width, h = row.place.height;
    // The sketches capture this string and the sizes by value, so a later repaint needs nothing
    // from the form or from the row, which is gone once the build is over.
    const std::string flood = floodName_;
    // The graph starts without a sketch because it depends on a calculation; draw() supplies it.
    // The rows must contain this name, since draw() uses the pointer without a check. A picture
    // with a name not tested here gets the overflow section, as Picture8 does.
    if (name == kSpillGraphPicture)
        picture_ = picture;
    else if (name == kSpillTowerPicture)
        picture->setSketch([flood, w, h](report::DrawSurface& s) { DrawDrainTowerSketch(s, flood, w, h); });
    else
        picture->setSketch([flood, w, h](report::DrawSurface& s) { DrawOverflowSketch(s, flood, w, h); });
    return picture;
}

void SpillForm::focusIfShown(const std::string& name)
{
    // An empty name is the controller's way of saying that the focus should stay.
    if (name.empty()) return;
    QWidget& w = control<QWidget>(name);
    // Qt counts a control as not visible when a frame around it is hidden too, so the focus cannot
    // land in the frames of the form that is not chosen.
    if (w.isVisible()) w.setFocus(Qt::OtherFocusReason);
}

void SpillForm::refresh()
{
    // Writes the exit buttons' captions and visibility into the screen state, so it has to run
    // before that state is applied; otherwise a change would show one refresh late.
    screen_.applyButtons();
    apply(screen_.state());
    RefreshToolPrintPanel(form(), screen_.panel());
    draw();
}

void SpillForm::draw()
{
    // A refresh may come without anything new to draw. Only a difference counts, not its size: a
    // successful calculation from Enter in Text11 raises the counter twice but causes one redraw.
    // The starting value of -1 lets the first draw through.
    if (drawn_ == screen_.drawCount()) return;
    drawn_ = screen_.drawCount();
    const std::vector<SpillTableRow>& rows = screen_.tableRows();
    // Without rows the grid is left as it stands, which on opening means the headings over blank
    // lines.
    if (!rows.empty()) {
        grid_->setRows(static_cast<int>(rows.size()) + 1);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // Candidates that fit are blue and the others black, over the whole row.
            const QColor colour = QColor::fromRgb(PaletteRgb(rows[r].fits ? kBlue : kBlack));
            for (int c = 0; c < kGridCols; ++c) {
                const int row = static_cast<int>(r) + 1;
                // The cells arrive as finished text, and each row must bring at least five of
                // them. Grid rows are one ahead of the table's because row 0 holds the headings.
                grid_->setTextMatrix(row, c, QString::fromStdString(rows[r].cells[static_cast<std::size_t>(c)]));
                grid_->setCellForeColor(row, c, colour);
            }
        }
    }
    const std::optional<report::SpillCurve> curve = screen_.curve();
    // The sketch takes its own copy of the curve, so repaints do not depend on the controller's
    // last design. With no design yet, an empty sketch clears whatever was drawn before.
    if (curve)
        picture_->setSketch([c = *curve](report::DrawSurface& s) { report::DrawSpillwayGraph(s, c, false); });
    else
        picture_->setSketch({});
    picture_->update();
}

}  // namespace kelvo::gui
