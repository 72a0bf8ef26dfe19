// The PWRI-formula screen's window (see tdokenform.h).
#include "tools/toc/tdokenform.h"

#include <QLabel>

#include "gui/optiongroup.h"
#include "gui/palette16.h"
#include "tools/toc/tocframeform.h"

namespace kelvo::gui {

namespace {

// Lays out the formula screen's window and connects it to its controller, which holds all values
// and decisions. The constructor builds the controls from a table, wires them by name, then loads
// the screen and shows it. User actions call the controller, and refresh() brings its state back
// into the widgets, adding the verdict's colour. The controller is held by reference only.
constexpr int kLeft = 360, kFieldLeft = 5160, kFieldWidth = 1320, kFieldHeight = 330, kLabelHeight = 300;
constexpr int kResultLeft = 6960, kResultTop = 840, kResultWidth = 4440, kResultHeight = 3060;
// Positions inside the result frame, measured from the frame's own corner. A value box ends at
// 2700 + 1560 = 4260, within the frame's width of 4440.
constexpr int kCaptionLeft = 120, kCaptionWidth = 2520, kValueLeft = 2700, kValueWidth = 1560;
// The table's own controls use tabs 0 to 4, so the print panel follows from 5 and the frame's
// buttons from 20. A further input in the table would need these numbers moved.
constexpr int kPanelTop = 5160, kPanelFirstTab = 5;
constexpr int kButtonFirstTab = 20;
constexpr ControlStyle kHeadingStyle{.face = Face::Gothic, .points = 12};
constexpr ControlStyle kValueStyle{.align = Align::Right, .border = Border::Single};

// The table of the screen's own controls. Each frame's row stands before the rows that name it as
// parent, and those rows give positions relative to it. In the result panel a value box starts 30
// above its caption and is 30 higher, 330 against 300, and the first four pairs follow at steps of
// 450. The names are the link to the controller, which sets texts and marks by the same strings,
// so a rename has to be made on both sides.
std::vector<ControlRow> Rows()
{
    std::vector<ControlRow> rows = {
        Styled({"Label1_1", ControlKind::Label, "土研式による洪水到達時間の計算", {kLeft, 240, 6600, 390}}, kHeadingStyle),
        {"Label2", ControlKind::Label, "１．懸案地点から流域最遠点までの距離 L(m)=", {kLeft, 990, 4740, kLabelHeight}},
        {"Text1", ControlKind::NumericField, "", {kFieldLeft, 960, kFieldWidth, kFieldHeight}, "", kAllLayouts, 0},
        {"Label3", ControlKind::Label, "２．懸案地点と流域最遠点の標高差 H(m)=", {kLeft, 1590, 4740, kLabelHeight}},
        {"Text2", ControlKind::NumericField, "", {kFieldLeft, 1560, kFieldWidth, kFieldHeight}, "", kAllLayouts, 1},
        {"Label5", ControlKind::Label, "３．自然流域・都市化流域の選択", {kLeft, 2190, 4740, kLabelHeight}},
        {"Frame1", ControlKind::Frame, "", {600, 2520, 4200, 660}},
        {"Option4", ControlKind::OptionButton, "自然流域", {240, 240, 1560, kLabelHeight}, "Frame1", kAllLayouts, 2},
        {"Option3", ControlKind::OptionButton, "都市化流域", {2040, 240, 1920, kLabelHeight}, "Frame1", kAllLayouts, 3},
        {"Command2", ControlKind::CommandButton, "計算実行", {kFieldLeft, 3480, kFieldWidth, 450}, "", kAllLayouts, 4},
        // the result panel
        {"Frame6", ControlKind::Frame, "計算結果", {kResultLeft, kResultTop, kResultWidth, kResultHeight}},
        {"Label7", ControlKind::Label, "流路延長  Ｌ(m)=", {kCaptionLeft, 360, kCaptionWidth, kLabelHeight}, "Frame6"},
        Styled({"Label12", ControlKind::Label, "", {kValueLeft, 330, kValueWidth, kFieldHeight}, "Frame6"}, kValueStyle),
        {"Label4", ControlKind::Label, "落差　   H(m)=", {kCaptionLeft, 810, kCaptionWidth, kLabelHeight}, "Frame6"},
        Styled({"Label6", ControlKind::Label, "", {kValueLeft, 780, kValueWidth, kFieldHeight}, "Frame6"}, kValueStyle),
        {"Label8", ControlKind::Label, "洪水到達時間 ｔ(分)=", {kCaptionLeft, 1260, kCaptionWidth, kLabelHeight}, "Frame6"},
        Styled({"Label19", ControlKind::Label, "", {kValueLeft, 1230, kValueWidth, kFieldHeight}, "Frame6"}, kValueStyle),
        {"Label9", ControlKind::Label, "L/SQR(S)=", {kCaptionLeft, 1710, kCaptionWidth, kLabelHeight}, "Frame6"},
        Styled({"Label11", ControlKind::Label, "", {kValueLeft, 1680, kValueWidth, kFieldHeight}, "Frame6"}, kValueStyle),
        {"Label10", ControlKind::Label, "土研式の運用範囲", {kCaptionLeft, 2220, kCaptionWidth, kLabelHeight}, "Frame6"},
        Styled({"Label14", ControlKind::Label, "", {kValueLeft, 2190, kValueWidth, kFieldHeight}, "Frame6"},
               {.align = Align::Centre, .border = Border::Single, .bold = true}),
        {"Label13", ControlKind::Label, "4000≦L/SQR(S)≦400000", {kCaptionLeft, 2640, 4200, kLabelHeight}, "Frame6"},
    };
    return rows;
}

}  // namespace

TdokenForm::TdokenForm(Tdoken& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : Form(prompt, parent), screen_(screen)
{
    setExit(exit);
    // The controls must exist before the lines below, which look them up by name.
    BuildTocMethodForm(*this, kTocPwriScreen, Rows(), screen_.frame(), kPanelTop, kPanelFirstTab, kButtonFirstTab);

    bindFields(screen_.fields());
    // Each button is paired with the basin code stored in the model, so a choice reaches
    // chooseBasin without translation. The natural basin comes first, as on the screen, though its
    // button has the higher number.
    OptionGroup& basin = optionGroup({{"Option4", kTocNaturalBasin}, {"Option3", kTocUrbanBasin}});
    onChoice(basin, [this](int kind) { screen_.chooseBasin(static_cast<int16_t>(kind)); });
    // Only releasing the mouse moves the focus on to the calculate button; a choice made by
    // keyboard does not pass through this handler.
    onMouseUp(basin, [this](int) { control<QWidget>(kTocCalcButtonName).setFocus(Qt::OtherFocusReason); });
    onClick(kTocCalcButtonName, [this] { screen_.calculate(); });
    WireTocFrame(*this, screen_.frame(), [this] { return screen_.leaveMain(); }, [this] { return screen_.calculate(); });

    // Loaded after the wiring and before the caption is read, since load() prepares the frame that
    // supplies it.
    screen_.load();
    ShowTocMethodForm(*this, screen_.caption(), "Text1");
}

// Runs the shared refresh, then colours the verdict, which the controller keeps as a number apart
// from its ScreenState. A negative number means no verdict is shown; it is turned into black here
// and does not reach Palette16.
void TdokenForm::refresh()
{
    RefreshTocMethodForm(*this, screen_.state(), screen_.frame());
    auto& verdict = control<QLabel>("Label14");
    // A copy of the label's palette is changed and set back, so that its other colours stay as
    // they were.
    QPalette palette = verdict.palette();
    palette.setColor(QPalette::WindowText,
                     screen_.verdictColour() < 0 ? QColor(Qt::black) : Palette16(screen_.verdictColour()));
    verdict.setPalette(palette);
}

}  // namespace kelvo::gui
