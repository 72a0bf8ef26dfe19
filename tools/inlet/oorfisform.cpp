// The inlet-section screen's window (see oorfisform.h).
#include "tools/inlet/oorfisform.h"

#include <QShowEvent>

#include "chains/screennames.h"
#include "gui/busycursor.h"
#include "gui/calculateonceshown.h"
#include "gui/fonts.h"
#include "gui/openform.h"
#include "gui/optiongroup.h"
#include "tools/inlet/inletcalc.h"
#include "tools/common/toolprintpanelform.h"

namespace kelvo::gui {

namespace {

// Twips, 15 to a pixel at 96 dpi: the client area comes to 784 by 528 pixels.
constexpr int kClientWidth = 11760, kClientHeight = 7920;
// A caption ends at 240 + 4920 = 5160, 60 short of its field at 5220, so wider captions need the
// fields moved as well.
constexpr int kLeft = 240, kCaptionWidth = 4920, kFieldLeft = 5220, kFieldWidth = 1320, kFieldHeight = 330;
constexpr int kLabelHeight = 300, kRowStep = 420, kFirstRow = 1020;
// The result frame ends at 6960 + 4560 = 11520, as far from the right edge as kLeft is from the
// left.
constexpr int kResultLeft = 6960, kResultWidth = 4560;
// The legend starts 180 below the result frame, which ends at 960 + 1680 = 2640. Its last line
// runs from 2820 + 8 * 270 + 90 = 5070 to 5340; one more would reach 5610 and run into the print
// panel at 5520.
constexpr int kLegendLeft = 6960, kLegendTop = 2820, kLegendStep = 270, kLegendWidth = 4560;
// Tab 8 follows Text6 at 7. The calculate button has 30, so the panel can use 8 to 29 before the
// numbers meet.
constexpr int kPanelLeft = 240, kPanelTop = 5520, kPanelFirstTab = 8;
constexpr int kButtonTop = 7260, kButtonWidth = 1100, kButtonHeight = 500;
constexpr ControlStyle kHeadingStyle{.face = Face::Gothic, .points = 12};
// The three results share a format with three decimals, so aligning them right brings their
// decimal points into line.
constexpr ControlStyle kValueStyle{.align = Align::Right, .border = Border::Single};
constexpr ControlStyle kRaised{.face = Face::Gothic, .points = kRaisedThreePoints};
// The raised digits of "(m3/s)" and "(m/s2)" stand in the blank after the legend's 20th half-width
// cell; a cell of the screens' 10-point font is 100 twips wide.
constexpr int kRaisedAfter20 = 20 * 100;

// Two half-width cells of the screens' 10-point font: the leading blanks of the first two captions.
constexpr int kIndentedLeft = kLeft + 2 * 100, kIndentedWidth = kCaptionWidth - 2 * 100;

// Row(2) is 1020 + 2 * 420 = 1860. The captions add 30, which sets the foot of a 300-high label
// level with that of its 330-high field.
int Row(int i) { return kFirstRow + i * kRowStep; }

// The names are the link to the controller, which shows, hides and fills controls by name: a name
// changed here must change in oorfis.h and in chooseShape too. A row that names a parent gives its
// position inside that parent: Label19_0, at 2160 in Frame6, stands at 6960 + 2160 = 9120 in the
// window.
std::vector<ControlRow> Rows()
{
    // Shape2 shares its place with Shape3 and Line42; chooseShape shows either the first or the
    // other two. At the foot Command21 runs from 9200 to 10300 and Command20 starts at 10420, a
    // gap of 120.
    return {
        Styled({"Label1", ControlKind::Label, "呑口（オリフィス）断面計算", {kLeft, 120, 6600, 390}}, kHeadingStyle),
        {"Label5", ControlKind::Label, "厳密解法等でおおよその呑口断面を決めるための計算", {kLeft, 540, 6600, kLabelHeight}},
        // the inputs
        {"Label7", ControlKind::Label, "  調節池の計画高水位（ＨＷＬ）    HHL(m)=", {kLeft, Row(0) + 30, kCaptionWidth, kLabelHeight}},
        {"Text1", ControlKind::NumericField, "", {kFieldLeft, Row(0), kFieldWidth, kFieldHeight}, "", kAllLayouts, 0},
        {"Label8", ControlKind::Label, "  呑口（オリフィス）の敷高             HL(m)=", {kLeft, Row(1) + 30, kCaptionWidth, kLabelHeight}},
        {"Text2", ControlKind::NumericField, "", {kFieldLeft, Row(1), kFieldWidth, kFieldHeight}, "", kAllLayouts, 1},
        // the two captions without the leading blanks of those above start two cells further in,
        // so that the four names stand in one column
        {"Label9", ControlKind::Label, "下流許容放流量                 Qc(m /s)=", {kIndentedLeft, Row(2) + 30, kIndentedWidth, kLabelHeight}},
        // in the blank after "m", the 35th half-width cell (the drawn cells are a little narrower than 100)
        Styled({"Label60", ControlKind::Label, "3", {3440, 0, 105, 150}, "Label9"}, kRaised),
        {"Text3", ControlKind::NumericField, "", {kFieldLeft, Row(2), kFieldWidth, kFieldHeight}, "", kAllLayouts, 2},
        {"Label10", ControlKind::Label, "流量係数 C1(ﾍﾞﾙﾏｳｽ0.85～0.90､無0.60)=", {kIndentedLeft, Row(3) + 30, kIndentedWidth, kLabelHeight}},
        {"Text4", ControlKind::NumericField, "", {kFieldLeft, Row(3), kFieldWidth, kFieldHeight}, "", kAllLayouts, 3},
        // the shape and its ratio
        {"Frame1", ControlKind::Frame, "呑口断面形状", {kLeft, 2820, 2280, 1080}},
        {"Option1", ControlKind::OptionButton, "長方形", {240, 300, 1560, kLabelHeight}, "Frame1", kAllLayouts, 4},
        {"Option2", ControlKind::OptionButton, "　円", {240, 660, 1560, kLabelHeight}, "Frame1", kAllLayouts, 5},
        {"Label12", ControlKind::Label, "縦横の比率 　縦：横", {2760, 2880, 2280, kLabelHeight}},
        {"Text5", ControlKind::NumericField, "", {2760, 3240, 900, kFieldHeight}, "", kAllLayouts, 6},
        Styled({"Label6", ControlKind::Label, "：", {3690, 3270, 240, kLabelHeight}}, {.align = Align::Centre}),
        {"Text6", ControlKind::NumericField, "", {3960, 3240, 900, kFieldHeight}, "", kAllLayouts, 7},
        {"Shape2", ControlKind::Shape, "", {5520, 2880, 480, 600}},
        Styled({"Shape3", ControlKind::Label, "○", {5400, 2820, 720, 720}}, {.align = Align::Centre, .valign = VAlign::Middle, .points = 24}),
        {"Line42", ControlKind::Line, "", {5520, 3180, 480, 0}},
        {"Command2", ControlKind::CommandButton, "計算実行", {kFieldLeft, 4140, kFieldWidth, 450}, "", kAllLayouts, 30},
        // the result
        {"Frame6", ControlKind::Frame, "計算結果", {kResultLeft, 960, kResultWidth, 1680}},
        {"Label20", ControlKind::Label, "断面積(㎡)", {240, 390, 1800, kLabelHeight}, "Frame6"},
        Styled({"Label19_0", ControlKind::Label, "", {2160, 360, 1560, kFieldHeight}, "Frame6"}, kValueStyle),
        {"Label4", ControlKind::Label, "縦(m)", {240, 810, 1800, kLabelHeight}, "Frame6"},
        Styled({"Label19_2", ControlKind::Label, "", {2160, 780, 1560, kFieldHeight}, "Frame6"}, kValueStyle),
        {"Label3", ControlKind::Label, "横(m)", {240, 1230, 1800, kLabelHeight}, "Frame6"},
        Styled({"Label19_1", ControlKind::Label, "", {2160, 1200, 1560, kFieldHeight}, "Frame6"}, kValueStyle),
        // the formula and its legend
        // the section found: its head is to the centre of the opening the head HO gives first
        {"Label30", ControlKind::Label, "Ao  =  Qc ／ ( C1･√(2･g･(HO-H/2)) )", {kLegendLeft, kLegendTop, kLegendWidth, kLabelHeight}},
        {"Label2_0", ControlKind::Label, " Ao:呑口断面積(㎡)", {kLegendLeft, kLegendTop + 1 * kLegendStep + 90, 2400, kLegendStep}},
        {"Label2_1", ControlKind::Label, "HO = HHL-HL", {kLegendLeft + 2520, kLegendTop + 1 * kLegendStep + 90, 2040, kLegendStep}},
        {"Label2_2", ControlKind::Label, " Qc:下流許容放流量(m /s)", {kLegendLeft, kLegendTop + 2 * kLegendStep + 90, 3600, kLegendStep}},
        Styled({"Label56", ControlKind::Label, "3", {kRaisedAfter20, 0, 105, 150}, "Label2_2"}, kRaised),
        {"Label2_3", ControlKind::Label, " HO:湛水深(m)", {kLegendLeft, kLegendTop + 3 * kLegendStep + 90, 3600, kLegendStep}},
        {"Label2_4", ControlKind::Label, "HHL:池の計画高水位(m)", {kLegendLeft, kLegendTop + 4 * kLegendStep + 90, 3600, kLegendStep}},
        {"Label2_5", ControlKind::Label, " HL:呑口の敷高(m)", {kLegendLeft, kLegendTop + 5 * kLegendStep + 90, 3600, kLegendStep}},
        {"Label2_6", ControlKind::Label, " C1:流量係数", {kLegendLeft, kLegendTop + 6 * kLegendStep + 90, 3600, kLegendStep}},
        {"Label2_7", ControlKind::Label, "　g:重力の加速度(m/s )", {kLegendLeft, kLegendTop + 7 * kLegendStep + 90, 3600, kLegendStep}},
        Styled({"Label57", ControlKind::Label, "2", {kRaisedAfter20, 0, 105, 150}, "Label2_7"}, kRaised),
        {"Label2_8", ControlKind::Label, "　H:HOで求めた呑口の縦又は直径(m)", {kLegendLeft, kLegendTop + 8 * kLegendStep + 90, kLegendWidth, kLegendStep}},
        // the ways out
        {"Command21", ControlKind::CommandButton, "印刷", {kClientWidth - 240 - 2 * kButtonWidth - 120, kButtonTop, kButtonWidth, kButtonHeight}, "", kAllLayouts, 40},
        {"Command20", ControlKind::CommandButton, "ﾒﾆｭｰ", {kClientWidth - 240 - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight}, "", kAllLayouts, 41},
    };
}

}  // namespace

// Controls are built before anything is bound, because fields, options and buttons are reached by
// name. The controller loads after that, and refreshForm then carries its state to the controls.
// The handlers use the controller through a reference, hence its longer life.
OorfisForm::OorfisForm(Oorfis& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : Form(prompt, parent), screen_(screen)
{
    OpenForm(*this, exit, kInletToolScreen);
    build(Rows());
    build(ToolPrintPanelRows(screen_.panel().names(), kPanelLeft, kPanelTop, kPanelFirstTab));
    setClientSize(kClientWidth, kClientHeight);

    bindFields(screen_.fields());
    // The option values are the model's own shape codes, so a choice goes to the controller
    // without translation.
    OptionGroup& shape = optionGroup({{"Option1", kInletRectangle}, {"Option2", kInletCircle}});
    onChoice(shape, [this](int value) { screen_.chooseShape(static_cast<int16_t>(value)); });
    // Only a mouse release moves the focus; a choice made from the keyboard leaves it where it is.
    // A rectangle leads to Text5 and a circle to the calculate button, and a target that is not
    // visible is passed over.
    onMouseUp(shape, [this](int value) {
        const std::string to = Oorfis::focusAfterShape(static_cast<int16_t>(value));
        if (control<QWidget>(to).isVisible()) control<QWidget>(to).setFocus(Qt::OtherFocusReason);
    });
    onClick(kInletCalcButton, [this] { screen_.calculate(); });
    WireToolPrintPanel(form(), screen_.panel());
    // The first function only names the destination, the second does the work. The second may give
    // no route, after a preview opened from the menu, and the screen then stays.
    onRoute(kInletMainButton, [this] { return screen_.mainTarget(); },
            [this] {
                // A named object, so it lasts until leaveMain returns and spans the recalculation,
                // the save and the preview; a temporary would be gone before the call.
                const BusyCursor busy;
                return screen_.leaveMain();
            });
    // leaveBack always has a route; it is wrapped so that both exits hand over the same type.
    onRoute(kInletBackButton, [this] { return screen_.backTarget(); },
            [this] { return std::optional<Route>(screen_.leaveBack()); });

    screen_.load();
    setWindowTitle(QString::fromStdString(screen_.caption()));
    refreshForm();
    centre();
    focusLater("Text1");
    // The first activation calculates once the window stands, so its message comes over it.
    CalculateOnceShown(*this, "計算実行", [this] { screen_.activated(); });
}

// applyButtons writes into the state that apply then puts on the controls. In the other order a
// changed print setting would reach the buttons one refresh late.
void OorfisForm::refresh()
{
    screen_.applyButtons();
    apply(screen_.state());
    RefreshToolPrintPanel(form(), screen_.panel());
}

}  // namespace kelvo::gui
