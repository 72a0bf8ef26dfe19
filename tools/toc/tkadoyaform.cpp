// The Kadoya-formula screen's window (see tkadoyaform.h).
#include "tools/toc/tkadoyaform.h"

#include "gui/calculateonceshown.h"
#include "gui/optiongroup.h"
#include "tools/toc/tocframeform.h"

namespace kelvo::gui {

namespace {

// Lays out the Kadoya screen and connects its controls to the Tkadoya controller, which holds the
// rules. Rows() gives this screen's own controls, and the shared method-form builder makes the
// window from them and the frame. The constructor then binds fields, options and buttons, loads
// the controller, shows the window and leaves the first calculation until it stands. After that,
// input goes to the controller and refresh() brings its state back, placing the exponent label by
// the chosen form.
constexpr int kLeft = 360, kIndent = 600, kLabelHeight = 300, kFieldHeight = 330;
// the basin table
constexpr int kItemWidth = 1800, kCol0 = 2520, kCol1 = 4320, kColWidth = 1560;
// the formula: "ri  =" (Label8), the numerator, the bar, the denominator (Label11) holding the exponent
constexpr int kFormulaLeft = 600, kBarLeft = 1260, kBarTop = 4320, kBarWidth = 2160;
// The exponent label lies inside the denominator label, so its 480 by 210 must fit the 2160 by 420
// there at each of the three offsets.
constexpr int kDenominatorHeight = 420, kExponentWidth = 480, kExponentHeight = 210;
// b's field by its decimals
constexpr int kBLeft = 3000, kBTop = 4800;
// the right column
constexpr int kRightLeft = 6960, kRightWidth = 4440;
// Follows the last tab number in Rows(), 16 on Command2. A control added to the table with a tab
// number moves this start as well.
constexpr int kPanelTop = 5640, kPanelFirstTab = 17;
// Leaves the tab numbers 17 to 28 to the print panel.
constexpr int kButtonFirstTab = 29;
constexpr ControlStyle kHeadingStyle{.face = Face::Gothic, .points = 12};
constexpr ControlStyle kValueStyle{.align = Align::Right, .border = Border::Single};
constexpr ControlStyle kMiddleStyle{.valign = VAlign::Middle};
constexpr ControlStyle kExponentStyle{.points = 7};

// A row that names a parent is placed relative to it: Option3 at 120, 210 lies inside Frame1. The
// basin fields are numbered down the columns, 3 and 4 and then 5 and 6, to match the Enter order
// in Tkadoya::fields(). Label11, Label19 and Label24 start empty because the controller supplies
// their text, and Label26 stands at 0, 0 until refresh() places it.
std::vector<ControlRow> Rows()
{
    std::vector<ControlRow> rows = {
        Styled({"Label1_1", ControlKind::Label, "角屋式による洪水到達時間の計算", {kLeft, 240, 6600, 390}}, kHeadingStyle),
        // １．流域条件
        {"Label2", ControlKind::Label, "１．流域条件", {kLeft, 720, 3000, kLabelHeight}},
        {"Label3", ControlKind::Label, "項　目", {kIndent, 1050, kItemWidth, kLabelHeight}},
        {"Label4", ControlKind::Label, "開発流域", {kCol0, 1050, kColWidth, kLabelHeight}},
        {"Label5", ControlKind::Label, "非開発流域", {kCol1, 1050, kColWidth, kLabelHeight}},
        {"Label6", ControlKind::Label, "流域面積(ha)", {kIndent, 1380, kItemWidth, kLabelHeight}},
        {"Text2_0", ControlKind::NumericField, "", {kCol0, 1350, kColWidth, kFieldHeight}, "", kAllLayouts, 3},
        {"Text2_1", ControlKind::NumericField, "", {kCol1, 1350, kColWidth, kFieldHeight}, "", kAllLayouts, 5},
        {"Label9", ControlKind::Label, "流出係数", {kIndent, 1740, kItemWidth, kLabelHeight}},
        {"Text4_0", ControlKind::NumericField, "", {kCol0, 1710, kColWidth, kFieldHeight}, "", kAllLayouts, 4},
        {"Text4_1", ControlKind::NumericField, "", {kCol1, 1710, kColWidth, kFieldHeight}, "", kAllLayouts, 6},
        // ２．係数（Ｃ）
        {"Label10", ControlKind::Label, "２．係数（Ｃ）", {kLeft, 2100, 3000, kLabelHeight}},
        {"Frame1", ControlKind::Frame, "", {kIndent, 2430, 3000, 600}},
        {"Option3", ControlKind::OptionButton, "加重平均", {120, 210, 1380, kLabelHeight}, "Frame1", kAllLayouts, 7},
        {"Option4", ControlKind::OptionButton, "定数入力", {1560, 210, 1380, kLabelHeight}, "Frame1", kAllLayouts, 8},
        {"Label7", ControlKind::Label, "係数Ｃ=", {3840, 2610, 960, kLabelHeight}},
        {"Text1", ControlKind::NumericField, "", {4800, 2580, 900, kFieldHeight}, "", kAllLayouts, 9},
        {"Label15", ControlKind::Label, "注）加重平均：非開発流域（Ｃ＝１８０）", {kIndent, 3090, 6000, kLabelHeight}},
        {"Label16", ControlKind::Label, "開発流域（Ｃ＝６０）の流域面積による加重平均", {1560, 3390, 5040, kLabelHeight}},
        // ３．降雨強度の定数
        {"Label17", ControlKind::Label, "３．降雨強度の定数", {kLeft, 3720, 3000, kLabelHeight}},
        {"Label8", ControlKind::Label, "ri  =", {kFormulaLeft, 4170, 600, kLabelHeight}},
        {"Label21", ControlKind::Label, " a", {kBarLeft + 780, 4020, 480, kLabelHeight - 30}},
        {"Line1", ControlKind::Line, "", {kBarLeft, kBarTop, kBarWidth, 0}},
        Styled({"Label11", ControlKind::Label, "", {kBarLeft, kBarTop + 15, kBarWidth, kDenominatorHeight}}, kMiddleStyle),
        Styled({"Label26", ControlKind::Label, "n/m", {0, 0, kExponentWidth, kExponentHeight}, "Label11"}, kExponentStyle),
        {"Label20", ControlKind::Label, "ｔｉの単位", {4200, 3720, 1500, kLabelHeight}},
        {"Frame7", ControlKind::Frame, "", {4200, 4020, 2280, 540}},
        {"Option8", ControlKind::OptionButton, "分", {120, 180, 900, kLabelHeight}, "Frame7", kAllLayouts, 10},
        {"Option7", ControlKind::OptionButton, "時間", {1080, 180, 1080, kLabelHeight}, "Frame7", kAllLayouts, 11},
        {"Label22", ControlKind::Label, "a=", {kIndent, 4830, 360, kLabelHeight}},
        {"Text5", ControlKind::NumericField, "", {960, 4800, 1500, kFieldHeight}, "", kAllLayouts, 12},
        {"Label23", ControlKind::Label, "b=", {2640, 4830, 360, kLabelHeight}},
        {"Text6", ControlKind::NumericField, "", {kBLeft, kBTop, kKadoyaBWidthThree, kFieldHeight}, "", kAllLayouts, 13},
        {"Label30", ControlKind::Label, "n=", {kIndent, 5220, 360, kLabelHeight}},
        {"Text7", ControlKind::NumericField, "", {960, 5190, 1200, kFieldHeight}, "", kAllLayouts, 14},
        {"Label31", ControlKind::Label, "m=", {2640, 5220, 360, kLabelHeight}},
        {"Text8", ControlKind::NumericField, "", {kBLeft, 5190, 1200, kFieldHeight}, "", kAllLayouts, 15},
        // 降雨強度式の選択
        {"Frame8", ControlKind::Frame, "降雨強度式の選択", {kRightLeft, 720, kRightWidth, 1560}},
        {"Option30", ControlKind::OptionButton, "一般基準r=", {120, 330, 2520, kLabelHeight}, "Frame8", kAllLayouts, 0},
        {"Option31", ControlKind::OptionButton, "長野県基準r=", {120, 720, 2520, kLabelHeight}, "Frame8", kAllLayouts, 1},
        {"Option32", ControlKind::OptionButton, "近畿地方整備局基準r=", {120, 1110, 2640, kLabelHeight}, "Frame8",
         kAllLayouts, 2},
        {"Label27", ControlKind::Label, "a/(ti^(n/m)+b)", {2760, 330, 1560, kLabelHeight}, "Frame8"},
        {"Label28", ControlKind::Label, "a/(ti+b)^(n/m)", {2760, 720, 1560, kLabelHeight}, "Frame8"},
        {"Label29", ControlKind::Label, "a/(√ti+b)^(n/m)", {2760, 1110, 1560, kLabelHeight}, "Frame8"},
        // 計算結果
        {"Frame9", ControlKind::Frame, "計算結果", {kRightLeft, 2520, kRightWidth, 1920}},
        {"Label13", ControlKind::Label, "洪水到達時間 ｔp", {120, 330, 2520, kLabelHeight}, "Frame9"},
        {"Label24", ControlKind::Label, "", {2760, 330, 1200, kLabelHeight}, "Frame9"},
        {"Label25", ControlKind::Label, "tp=", {120, 780, 600, kLabelHeight}, "Frame9"},
        Styled({"Label19", ControlKind::Label, "", {720, 750, 1560, kFieldHeight}, "Frame9"}, kValueStyle),
        {"Command2", ControlKind::CommandButton, "計算実行", {2760, 1260, 1440, 450}, "Frame9", kAllLayouts, 16},
    };
    return rows;
}

}  // namespace

// The order matters: the controls must exist before they are placed, bound or wired, and the
// controller is loaded once everything is connected.
TkadoyaForm::TkadoyaForm(Tkadoya& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : Form(prompt, parent), screen_(screen)
{
    setExit(exit);
    BuildTocMethodForm(*this, kTocKadoyaScreen, Rows(), screen_.frame(), kPanelTop, kPanelFirstTab, kButtonFirstTab);

    // With four decimals the box of b is 1160 wide instead of 1060, matching the longer typing
    // limit that fields() sets from the same setting. It is read once, so the width stays while
    // the window is open.
    const bool fourDecimals = screen_.model().FormulaBDecimals == kBDecimalsFour;
    place("Text6", {kBLeft, kBTop, fourDecimals ? kKadoyaBWidthFour : kKadoyaBWidthThree, kFieldHeight});
    // The rows refer to the controls by name, so this comes after the build, and a name changed in
    // Rows() must be changed in Tkadoya::fields() too.
    bindFields(screen_.fields());

    // The numbers are the form codes themselves, passed on unchanged to chooseForm(), and they
    // index its tables.
    OptionGroup& form = optionGroup({{"Option30", 0}, {"Option31", 1}, {"Option32", 2}});
    onChoice(form, [this](int f) { screen_.chooseForm(static_cast<int16_t>(f)); });
    // Focus moves on the release of the mouse and not in the choice handler, so a choice made by
    // other means does not send the user out of the group.
    onMouseUp(form, [this](int) { focusLater(screen_.focusAfterForm()); });
    // 1 is the weighted mean and 2 the entered constant, the codes kept in KadoyaCoefCMode.
    OptionGroup& cMode = optionGroup({{"Option3", 1}, {"Option4", 2}});
    onChoice(cMode, [this](int v) { screen_.chooseCMode(static_cast<int16_t>(v)); });
    // Text1 is visible in the entered mode only, so the focus goes there for 2 and otherwise on to
    // the checked unit option.
    onMouseUp(cMode, [this](int v) { focusLater(v == 2 ? std::string("Text1") : screen_.focusAfterCMode()); });
    // Option8, minutes, stands left of Option7, hours; the names run against the order on the
    // screen.
    OptionGroup& unit = optionGroup({{"Option8", kKadoyaMinutes}, {"Option7", kKadoyaHours}});
    onChoice(unit, [this](int v) { screen_.chooseUnit(static_cast<int16_t>(v)); });
    onMouseUp(unit, [this](int) { focusLater(screen_.focusAfterUnit()); });
    // The outcome is not needed here, as calculate() has already put result or refusal into the
    // screen state and told the frame.
    onClick(kTocCalcButtonName, [this] { screen_.calculate(); });
    // Both callbacks go through the controller, so leaving and calculating from the frame follow
    // the same checks as the button.
    WireTocFrame(*this, screen_.frame(), [this] { return screen_.leaveMain(); }, [this] { return screen_.calculate(); });

    // Fills in the defaults and chooses the options, so it comes before the window is shown with
    // its caption and before the first calculation.
    screen_.load();
    ShowTocMethodForm(*this, screen_.caption(), "Option30");
    // Put off until the window stands, because the run may refuse stored values with a message,
    // which then appears over a visible screen. With a or m still 0 it ends silently.
    CalculateOnceShown(*this, "計算実行", [this] { screen_.calculate(); });
}

// Applies the shared state first and then does the one thing it does not carry, the position of
// the exponent.
void TkadoyaForm::refresh()
{
    RefreshTocMethodForm(*this, screen_.state(), screen_.frame());
    // The offset counts from the formula's left edge, but Label26 is placed inside Label11, which
    // begins at kBarLeft; the difference converts one to the other. The general form gives 600 +
    // 1080 - 1260 = 420, the other two 860 and 980, so the exponent follows the text of the
    // denominator.
    place("Label26", {kFormulaLeft + screen_.exponentOffset() - kBarLeft, 0, kExponentWidth, kExponentHeight});
}

}  // namespace kelvo::gui
