// The two-tank pond's conditions screen's window (see toshigataikeform.h).
#include "input/twotank/toshigataikeform.h"

#include <QTimer>

#include "chains/pondchains.h"
#include "gui/fonts.h"
#include "gui/optiongroup.h"
#include "gui/sketchpicture.h"
#include "gui/twips.h"
#include "report/figures/twotanksketches.h"

namespace kelvo::gui {

using report::DrawTwoTankPlan;
using report::DrawTwoTankSection;
using report::DrawWeirCrossSection;

namespace {

// Lays out the conditions window from one table of controls measured in twips and connects it to
// the TwoTankConditions controller. The constructor builds the widgets, binds the fields, options
// and buttons to controller calls, and only then loads the data. The controller's answers come
// back through its ScreenState, which refresh() copies to the widgets together with the title and
// a one-time focus request. The control names are the link between the two sides, so a name
// changed in the table must also change in the controller.
constexpr int kClientWidth = 13560, kClientHeight = 8760;
constexpr int kLabelHeight = 240;
constexpr int kFieldHeight = 315;
constexpr int kButtonHeight = 450;
// The frames end at 480 + 7560 = 8040, so the buttons start 120 below them and end at 8610, inside
// the client height of 8760.
constexpr int kButtonTop = 8160;
// The plan ends at 300 + 2940 = 3240, just above the width field at 3285, and the section at 3720
// + 3000 = 6720, above the sill field at 6855. Making a drawing taller means moving the row
// beneath it.
constexpr TwipsPlace kPlan = {120, 300, 6360, 2940};
constexpr TwipsPlace kSection = {120, 3720, 6360, 3000};
constexpr TwipsPlace kCrossSection = {120, 300, 6000, 2340};
constexpr ControlStyle kWrapped = {.wrap = true};

// The case table: columns from the left of Frame2 and the rows' tops.
constexpr int kColCase = 120, kColDown = 780, kColUp = 2400, kColLimit1 = 4020, kColLimit2 = 5220;
// Each width leaves a gap of 60 before the next column: 120 + 600 = 720 against 780, and 780 +
// 1560 = 2340 against 2400. Cells that span two columns therefore add 60 to twice the width; the
// limit heading runs from 4020 to 6360, where the second limit column ends.
constexpr int kCaseWidth = 600, kSlopeWidth = 1560, kLimitWidth = 1140;
constexpr int kHeadTop = 2970, kHeadHeight = 600;
// Rows are 360 apart and 300 high. Their labels are 240 high and sit 30 lower than the row's top,
// which centres them beside the option buttons.
constexpr int kRow1 = 3600, kRow2 = 3960, kRow3 = 4320, kRow4 = 4680, kRowHeight = 300;

// Places of rows that name a frame are relative to that frame: Picture1 and Picture3 both sit at
// 120, 300 but in different frames. Custom rows get their widget from the factory passed to
// build().
const ControlRow kControls[] = {
    {"Label1", ControlKind::Label, "２槽式洪水調節池の条件入力", {240, 120, 3600, 300}},
    {"Label2", ControlKind::Label, " 第１槽(流入槽)    第２槽(調節池)", {4080, 120, 4200, 300}},

    {"Frame1", ControlKind::Frame, "", {240, 480, 6600, 7560}},
    {"Picture1", ControlKind::Custom, "", kPlan, "Frame1"},
    {"Label10", ControlKind::Label, "堰幅L(m)=", {240, 3330, 1200, kLabelHeight}, "Frame1"},
    {"Text1", ControlKind::NumericField, "", {1500, 3285, 1080, kFieldHeight}, "Frame1", kAllLayouts, 0},
    {"Picture2", ControlKind::Custom, "", kSection, "Frame1"},
    {"Label11", ControlKind::Label, "堰敷高Hc(m)=", {240, 6900, 1440, kLabelHeight}, "Frame1"},
    {"Text2", ControlKind::NumericField, "", {1740, 6855, 960, kFieldHeight}, "Frame1", kAllLayouts, 1},
    {"Label12", ControlKind::Label, "数値はすべて基準点からの高さです", {2880, 6900, 3600, kLabelHeight}, "Frame1"},
    // hidden when the screen loads and never shown
    {"Label13", ControlKind::Label, "  HWL(m)=", {240, 7260, 1200, kLabelHeight}, "Frame1"},
    {"Text4", ControlKind::NumericField, "", {1500, 7215, 960, kFieldHeight}, "Frame1"},
    {"Label14", ControlKind::Label, "0の場合は考慮しない", {2640, 7260, 2400, kLabelHeight}, "Frame1"},

    {"Frame2", ControlKind::Frame, "", {6960, 480, 6480, 7560}},
    {"Picture3", ControlKind::Custom, "", kCrossSection, "Frame2"},
    {"Label15", ControlKind::Label, "堤頂長LL(m)=", {240, 2700, 1440, kLabelHeight}, "Frame2"},
    {"Text3", ControlKind::NumericField, "", {1740, 2655, 960, kFieldHeight}, "Frame2", kAllLayouts, 2},
    {"Label20", ControlKind::Label, "堰の流量係数の選択", {120, 2700, 3000, kLabelHeight}, "Frame2"},
    {"Label21", ControlKind::Label, "Case", {kColCase, kHeadTop + 240, kCaseWidth, kLabelHeight}, "Frame2"},
    {"Label22", ControlKind::Label, "下流面勾配m2/n2", {kColDown, kHeadTop + 240, kSlopeWidth, kLabelHeight}, "Frame2"},
    {"Label23", ControlKind::Label, "上流面勾配m1/n1", {kColUp, kHeadTop + 240, kSlopeWidth, kLabelHeight}, "Frame2"},
    Styled({"Label24", ControlKind::Label, "越流状態の境界(h2/h1)  完全　　不完全　　潜り",
            {kColLimit1, kHeadTop, 2 * kLimitWidth + 60, kHeadHeight}, "Frame2"},
           kWrapped),
    {"Option3", ControlKind::OptionButton, "1", {kColCase, kRow1, kCaseWidth, kRowHeight}, "Frame2", kAllLayouts, 3},
    {"Label25", ControlKind::Label, "3/5以下", {kColDown, kRow1 + 30, kSlopeWidth, kLabelHeight}, "Frame2"},
    {"Label26", ControlKind::Label, "0～3/4", {kColUp, kRow1 + 30, kSlopeWidth, kLabelHeight}, "Frame2"},
    {"Label27", ControlKind::Label, "0.6", {kColLimit1, kRow1 + 30, kLimitWidth, kLabelHeight}, "Frame2"},
    {"Label28", ControlKind::Label, "0.7", {kColLimit2, kRow1 + 30, kLimitWidth, kLabelHeight}, "Frame2"},
    {"Option4", ControlKind::OptionButton, "2", {kColCase, kRow2, kCaseWidth, kRowHeight}, "Frame2", kAllLayouts, 4},
    {"Label29", ControlKind::Label, "1/1付近", {kColDown, kRow2 + 30, kSlopeWidth, kLabelHeight}, "Frame2"},
    {"Label30", ControlKind::Label, "0～3/2", {kColUp, kRow2 + 30, kSlopeWidth, kLabelHeight}, "Frame2"},
    {"Label31", ControlKind::Label, "0.45", {kColLimit1, kRow2 + 30, kLimitWidth, kLabelHeight}, "Frame2"},
    {"Label32", ControlKind::Label, "0.8", {kColLimit2, kRow2 + 30, kLimitWidth, kLabelHeight}, "Frame2"},
    {"Option5", ControlKind::OptionButton, "3", {kColCase, kRow3, kCaseWidth, kRowHeight}, "Frame2", kAllLayouts, 5},
    {"Label33", ControlKind::Label, "3/2付近", {kColDown, kRow3 + 30, kSlopeWidth, kLabelHeight}, "Frame2"},
    {"Label34", ControlKind::Label, "0～3/1", {kColUp, kRow3 + 30, kSlopeWidth, kLabelHeight}, "Frame2"},
    {"Label35", ControlKind::Label, "0.25", {kColLimit1, kRow3 + 30, kLimitWidth, kLabelHeight}, "Frame2"},
    {"Label36", ControlKind::Label, "0.8", {kColLimit2, kRow3 + 30, kLimitWidth, kLabelHeight}, "Frame2"},
    {"Option6", ControlKind::OptionButton, "4", {kColCase, kRow4, kCaseWidth, kRowHeight}, "Frame2", kAllLayouts, 6},
    {"Label37", ControlKind::Label, "長方形断面  h1/LL<1/2", {kColDown, kRow4 + 30, 2 * kSlopeWidth + 60, kLabelHeight},
     "Frame2"},
    {"Label38", ControlKind::Label, "2/3", {kColLimit1, kRow4 + 30, kLimitWidth, kLabelHeight}, "Frame2"},
    {"Label39", ControlKind::Label, "2/3", {kColLimit2, kRow4 + 30, kLimitWidth, kLabelHeight}, "Frame2"},

    {"Label40", ControlKind::Label, "台形堰下流面勾配(m2/n2)", {120, 5400, 2520, kLabelHeight}, "Frame2"},
    {"Text5", ControlKind::NumericField, "", {2760, 5355, 720, kFieldHeight}, "Frame2", kAllLayouts, 7},
    {"Label41", ControlKind::Label, "／", {3540, 5400, 300, kLabelHeight}, "Frame2"},
    {"Text6", ControlKind::NumericField, "", {3900, 5355, 720, kFieldHeight}, "Frame2", kAllLayouts, 8},
    {"Label42", ControlKind::Label, "台形堰上流面勾配(m1/n1)", {120, 5880, 2520, kLabelHeight}, "Frame2"},
    {"Text7", ControlKind::NumericField, "", {2760, 5835, 720, kFieldHeight}, "Frame2", kAllLayouts, 9},
    {"Label43", ControlKind::Label, "／", {3540, 5880, 300, kLabelHeight}, "Frame2"},
    {"Text8", ControlKind::NumericField, "", {3900, 5835, 720, kFieldHeight}, "Frame2", kAllLayouts, 10},

    {"Command1", ControlKind::CommandButton, "当初", {8760, kButtonTop, 1000, kButtonHeight}, "", kAllLayouts, 14},
    {"Command4", ControlKind::CommandButton, "ﾒﾆｭｰ", {9840, kButtonTop, 1000, kButtonHeight}, "", kAllLayouts, 13},
    {"Command20", ControlKind::CommandButton, "前画面", {10920, kButtonTop, 1080, kButtonHeight}, "", kAllLayouts, 12},
    {"Command21", ControlKind::CommandButton, "次画面", {12120, kButtonTop, 1080, kButtonHeight}, "", kAllLayouts, 11},
};

}  // namespace

TwoTankConditionsForm::TwoTankConditionsForm(TwoTankConditions& conditions, Prompt& prompt, const ScreenExit& exit,
                                             QWidget* parent)
    : Form(prompt, parent), c_(conditions)
{
    setObjectName(QString::fromStdString(kTwoTankPondScreen));
    setFont(UiFont(kGothicFace, kScreenFontPoints));
    build(kControls, [](const ControlRow& row, QWidget& parent) -> QWidget* {
        // The Qt parent owns the picture and deletes it, so nothing here keeps or frees the
        // pointer.
        auto* picture = new SketchPicture(&parent);
        const std::string name = row.name;
        const double w = row.place.width, h = row.place.height;
        // The drawing callback outlives this call and `row` is only a reference, so name and size
        // are copied. The size is the table's, for example 6360 by 2940 twips for Picture1, not
        // the widget's size in pixels. The last branch takes any other name, so a further Custom
        // row needs a branch of its own.
        picture->setSketch([name, w, h](report::DrawSurface& s) {
            if (name == "Picture1")
                DrawTwoTankPlan(s, w, h);
            else if (name == "Picture2")
                DrawTwoTankSection(s, w, h);
            else
                DrawWeirCrossSection(s, w, h);
        });
        return picture;
    });
    setExit(exit);
    setClientSize(kClientWidth, kClientHeight);
    // Label15 and Text3 occupy the same strip of Frame2 as the caption Label20, at about 2700, and
    // would overlap it if they were visible. None of these five names occurs in the controller's
    // state changes.
    for (const char* hidden : {"Label13", "Text4", "Label14", "Label15", "Text3"}) control<QWidget>(hidden).hide();
    // The rows call back into the controller, which this form holds only by reference, so the
    // controller has to outlive the window.
    bindFields(c_.fields());
    // The numbers are the case numbers handed to chooseCase() and caseReleased(). They must match
    // the order of kWeirCaseOptions, where Option3 is case 1 and Option6 case 4.
    auto& cases = optionGroup({{"Option3", 1}, {"Option4", 2}, {"Option5", 3}, {"Option6", 4}});
    chooseOnChange(cases, c_.state(), [this](int v) { c_.chooseCase(v); });
    // Choosing and releasing are wired apart: a change of option stores the case and shows or
    // hides the slopes, while the mouse release only asks for the focus to move on.
    onMouseUp(cases, [this](int v) { c_.caseReleased(v); });
    // The first callback merely names the target; the second does the work. next() can return no
    // route after a refusal, whereas the other three buttons always have one and wrap it in an
    // optional to fit the same signature.
    onRoute("Command21", [this] { return c_.nextTarget(); }, [this] { return c_.next(); });
    onRoute("Command20", [this] { return c_.backTarget(); }, [this] { return std::optional<Route>(c_.back()); });
    onRoute("Command1", [this] { return c_.firstTarget(); }, [this] { return std::optional<Route>(c_.first()); });
    onRoute("Command4", [this] { return c_.menuTarget(); }, [this] { return std::optional<Route>(c_.menu()); });

    // load() changes the model and the controller's state but touches no widget, so the refresh
    // has to come after it.
    c_.load();
    refreshForm();
    centre();
}

void TwoTankConditionsForm::refresh()
{
    setWindowTitle(QString::fromStdString(c_.caption()));
    apply(c_.state());
    // Taking the focus request also clears it, so a later refresh does not pull the focus back
    // from where the user has gone.
    const std::string focus = c_.takeFocus();
    if (focus.empty()) return;
    // The zero timer lets the current event finish before the focus moves. Passing `this` as
    // context cancels the call if the form is destroyed first, and the name is captured by value
    // because the local is gone by then.
    QTimer::singleShot(0, this, [this, focus] {
        auto& target = control<QWidget>(focus);
        // Checked when the timer fires, not when it is set: Text5 may have been hidden in the
        // meantime by a change to case 4.
        if (target.isVisible() && target.isEnabled()) target.setFocus(Qt::OtherFocusReason);
    });
}

}  // namespace kelvo::gui
