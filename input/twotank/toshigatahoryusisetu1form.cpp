// The inflow-tank outlet sheet's window (see toshigatahoryusisetu1form.h).
#include "input/twotank/toshigatahoryusisetu1form.h"

#include <QComboBox>

#include <algorithm>
#include <array>
#include <vector>

#include "gui/optiongroup.h"
#include "gui/palette16.h"
#include "gui/scrollpicture.h"
#include "gui/twips.h"
#include "input/detailedoutlet/horyusisetusinto.h"
#include "input/detailedoutlet/horyusisetusintoform.h"
#include "input/detailedoutlet/sheetlook.h"

namespace kelvo::gui {

namespace {

// Lays out the window of the inflow-tank outlet sheet and connects the few controls that its base
// window leaves to it. A fixed table holds the frames, labels and buttons, and PanelRows adds the
// kinds' boxes from TankPanelFields, so the sheet's rules and the window share one list of boxes.
// BuildControls joins both parts, and Look() hands it to the base together with the name boxes.
// User choices go to the sheet, and refreshOwn brings the count and the sketch's hover text back
// from it.
constexpr int kOptionTab = 100;  // after every panel box (PanelRows)
// The two options take tabs 100 and 101, so the chain's buttons run from 102 to 105.
constexpr int kButtonTab = kOptionTab + 2;


// The names are the keys under which the sheet hides, shows and captions its controls, so a rename
// has to be made in the controller too. Rows with an empty caption, such as Label1 and Label2, can
// get their text from load(). The kinds' five frames share kKindFramePlace, which works only
// because printerprint hides them all before showing one. A frame's row stands before the rows
// that name it as their parent.
constexpr ControlRow kControls[] = {
    {"Label1", ControlKind::Label, "", {600, 120, 8000, kSheetLabelHeight}},
    {"Label2", ControlKind::Label, "", {600, 420, 3000, kSheetLabelHeight}},
    {"Label13", ControlKind::Label, "放流施設数(1～10､含同敷高施設)", {600, 720, 3300, kSheetLabelHeight}},
    {"Combo3", ControlKind::ComboBox, "", {3960, 690, 700, kSheetComboHeight}, "", kAllLayouts, 1},
    {"Label14", ControlKind::Label, " オリフィスの数＋越流堰(1箇所)", {4740, 720, 3300, kSheetLabelHeight}},
    {"Label15", ControlKind::Label, "越流堰は前画面のデータを元に自動設置  されます。データ入力はできません",
     {3720, 420, 7000, kSheetLabelHeight}},
    Styled({"Label43", ControlKind::Label, "", {600, 1020, 120, kSheetLabelHeight}}, kSheetGreenSample),
    {"Label44", ControlKind::Label, "部分を入力のこと", {750, 1020, 1700, kSheetLabelHeight}},
    {"Label18", ControlKind::Label, "施設の種類･呑口形状を選択したら別セルをクリック", {2520, 1020, 4980, kSheetLabelHeight}},
    {"Command8", ControlKind::CommandButton, "一行追加", {10800, 660, 1100, 380}, "", kAllLayouts, kNoTab,
     "カーソルのある行の上に１行挿入される"},
    {"Command9", ControlKind::CommandButton, "一行削除", {11960, 660, 1100, 380}, "", kAllLayouts, kNoTab,
     "カーソルのある行が削除される"},
    {"Command10", ControlKind::CommandButton, "数値消去", {13120, 660, 1100, 380}},
    {"fa", ControlKind::Grid, "", kSheetGridPlace, "", kAllLayouts, 0},
    {"Command7", ControlKind::CommandButton, "個別入力   シート表示", {12300, 4440, 2400, 330}},
    // the tank selector: this sheet serves one inflow tank, so it is never shown
    {"Label3", ControlKind::Label, "流入槽の箇所数(1～5)", {600, 4440, 2400, kSheetLabelHeight}},
    {"Combo1", ControlKind::ComboBox, "", {3060, 4410, 700, kSheetComboHeight}},
    {"Label12", ControlKind::Label, "流入槽No", {3900, 4440, 1000, kSheetLabelHeight}},
    {"Label7", ControlKind::Label, "１", {4980, 4440, 300, kSheetLabelHeight}},
    {"Label8", ControlKind::Label, "２", {5340, 4440, 300, kSheetLabelHeight}},
    {"Label9", ControlKind::Label, "３", {5700, 4440, 300, kSheetLabelHeight}},
    {"Label10", ControlKind::Label, "４", {6060, 4440, 300, kSheetLabelHeight}},
    {"Label11", ControlKind::Label, "５", {6420, 4440, 300, kSheetLabelHeight}},
    // the individual-input sheet
    {"Frame3", ControlKind::Frame, "", kSheetPlace},
    {"Label5", ControlKind::Label, "個別入力シート", {120, 240, 1500, kSheetLabelHeight}, "Frame3"},
    Styled({"Label54", ControlKind::Label, "No1", {1680, 240, 600, kSheetLabelHeight}, "Frame3"}, kSheetRowMarkStyle),
    {"VScroll1", ControlKind::Custom, "", {2340, 180, 255, 360}, "Frame3"},
    {"Combo4", ControlKind::ComboBox, "", {2700, 210, 800, kSheetComboHeight}, "Frame3"},
    {"CopyPage", ControlKind::CommandButton, "頁コピー", {3600, 190, 900, 340}, "Frame3"},
    {"Command6", ControlKind::CommandButton, "閉じる", {4560, 190, 760, 340}, "Frame3"},
    {"Combo2", ControlKind::ComboBox, "", {120, 620, 5300, kSheetComboHeight}, "Frame3"},
    Styled({"Printer1", ControlKind::ScrollPicture, "", kSheetSketchPlace, "Frame3"}, kSheetSketchStyle),
    {"Frame14", ControlKind::Frame, "静岡県榊野市指導によるオリフィス", kKindFramePlace, "Frame3"},
    {"Frame4", ControlKind::Frame, "矩形オリフィス", kKindFramePlace, "Frame3"},
    {"Frame5", ControlKind::Frame, "円形オリフィス", kKindFramePlace, "Frame3"},
    {"Frame15", ControlKind::Frame, "矩形堰(槽HWL)", kKindFramePlace, "Frame3"},
    {"Frame8", ControlKind::Frame, "台形堰(槽HWL)", kKindFramePlace, "Frame3"},
    {"Frame1", ControlKind::Frame, "三重県技術基準対応", {kSheetSideLeft, 120, kSheetSideWidth, 1750}, "Frame3"},
    {"Label55", ControlKind::Label, "(放流口が圧力水状態", {120, 300, 2800, kSheetLabelHeight}, "Frame1"},
    {"Label56", ControlKind::Label, "  時流量公式)", {120, 570, 2800, kSheetLabelHeight}, "Frame1"},
    {"Label57", ControlKind::Label, "9.0 ｢hi/aによりC1が変化｣", {120, 840, 2800, kSheetLabelHeight}, "Frame1"},
    {"Label58", ControlKind::Label, "9.9 ｢C1=0.85固定｣", {120, 1110, 2800, kSheetLabelHeight}, "Frame1"},
    {"Label59", ControlKind::Label, "開水路状態時    C1=0.6固定", {120, 1380, 2800, kSheetLabelHeight}, "Frame1"},
    // the tools and the chain's buttons
    {"Command3", ControlKind::CommandButton, "呑口断面概略計算", {120, kSheetButtonTop, 1900, kSheetButtonHeight}},
    {"Label34", ControlKind::Label, "", {2100, 8820, 1100, kSheetLabelHeight}},
    {"Label36", ControlKind::Label, "", {2100, 9090, 1100, kSheetLabelHeight}},
    {"Frame18", ControlKind::Frame, "円形オリフィス使用時の計算", {6030, 8760, 4710, 660}},
    {"Option31", ControlKind::OptionButton, "矩形断面に換算して計算", {120, 300, 2700, kSheetOptionHeight}, "Frame18", kAllLayouts, kOptionTab},
    {"Option32", ControlKind::OptionButton, "円形断面で計算", {2880, 300, 1740, kSheetOptionHeight}, "Frame18", kAllLayouts, kOptionTab + 1},
    {"Command1", ControlKind::CommandButton, "当初", {10800, kSheetButtonTop, 1000, kSheetButtonHeight}, "", kAllLayouts, kButtonTab + 3},
    {"Command4", ControlKind::CommandButton, "ﾒﾆｭｰ", {11880, kSheetButtonTop, 1000, kSheetButtonHeight}, "", kAllLayouts, kButtonTab + 2},
    {"Command20", ControlKind::CommandButton, "前画面", {12960, kSheetButtonTop, 1000, kSheetButtonHeight}, "", kAllLayouts, kButtonTab + 1},
    {"Command21", ControlKind::CommandButton, "次画面", {14040, kSheetButtonTop, 1100, kSheetButtonHeight}, "", kAllLayouts, kButtonTab},
};

// Tab order: the grid, Combo3, the panels' boxes (panel by panel in kPanelTabOrder, each box a
// line), the circular-orifice options, then the chain's buttons.
constexpr int kFirstFieldTab = 10;
constexpr int kPanelTabStep = 10;  // tab numbers per panel, more than any panel's boxes
// Has to stay a permutation of 0 to 4, or two panels would share tab numbers. Positions 3 and 4
// are swapped, so Frame8's boxes come before Frame15's. With ten numbers to a panel the boxes use
// tabs from 10 up to at most 59, well below kOptionTab.
constexpr std::array<int, kTankKindListLast + 1> kPanelTabOrder = {0, 1, 2, 4, 3};  // by the panel's list position

// The boxes of each kind's panel, each on its line under the one before.
std::vector<ControlRow> PanelRows()
{
    std::vector<ControlRow> rows;
    // Counted separately for each panel, so every panel starts again at its first line and its
    // first tab number.
    std::array<int, kTankKindListLast + 1> lines{};
    std::array<int, kTankKindListLast + 1> tabs{};
    for (const TankPanelField& f : TankPanelFields()) {
        const auto at = static_cast<std::size_t>(f.listPos);
        // Text62, the third box at position 0, gets 10 + 10 × 0 + 2 = 12; Text24, the first at
        // position 4, gets 10 + 10 × 3 + 0 = 40.
        const int tab = kFirstFieldTab + kPanelTabStep * kPanelTabOrder[at] + tabs[at]++;
        AddSheetPanelBox(rows, {TankKindFrames()[at].name, lines[at]++, f.label, f.caption, f.field, f.col == 2, tab});
    }
    return rows;
}

// The controls: one table, so the panels' boxes take their places in the window's one tab order.
void BuildControls(FormCore& form, const FormCore::ControlFactory& scrollBar)
{
    // The fixed rows go first so that the frames stand ahead of the boxes that name them as
    // parents.
    std::vector<ControlRow> rows(std::begin(kControls), std::end(kControls));
    const std::vector<ControlRow> panelRows = PanelRows();
    rows.insert(rows.end(), panelRows.begin(), panelRows.end());
    form.build(rows, scrollBar);
}

TwoTankSheetLook Look()
{
    TwoTankSheetLook look{kTankSheetScreen, BuildControls, {}, kTankRegulatingSheetScreen};
    // These are the boxes fields() leaves out, each paired with Enter's next target, such as
    // Text61 with Text62. There is no fallback to kTankNextButton here, so a name box must not be
    // the last of its panel, where its target would be empty.
    for (const TankPanelField& f : TankPanelFields())
        if (f.col == 2) look.names.push_back({f.field, TankNextField(f.field)});
    return look;
}

}  // namespace

// The base receives the finished look before the body runs, and the body then looks its controls
// up by name. The handlers use the sheet long after construction, so it has to outlive the window.
TankOutletSheetForm::TankOutletSheetForm(TankOutletSheet& sheet, Prompt& prompt, const ScreenExit& exit,
                                         QWidget* parent)
    : TwoTankSheetForm(sheet, prompt, exit, Look(), parent)
{
    onChosen("Combo3", [this](int index) { sheet_.chooseFacilityCount(index); });
    swallowEnter("Combo3");
    // The group's values are the calculation codes themselves, so chooseCircularMode receives them
    // without any mapping.
    OptionGroup& mode = optionGroup({{"Option31", kCircularAsSquare}, {"Option32", kCircularAsCircle}});
    chooseOnChange(mode, sheet_.state(), [this](int v) { sheet_.chooseCircularMode(v); });
    // Comes after the handlers are connected. The count entries depend on two constants only, so
    // one filling is enough for the window's lifetime.
    start({{"Combo3", sheet_.countItems()}});
}

void TankOutletSheetForm::refreshOwn()
{
    // The combo's entry is the count less the minimum: with a minimum of 2, 5 facilities select
    // entry 3. The clamp keeps a count outside the limits from giving an index the list lacks.
    control<QComboBox>("Combo3").setCurrentIndex(
        std::clamp(sheet_.facilityCount(), kTankMinFacilities, kTankMaxFacilities) - kTankMinFacilities);
    // Set again at each refresh because the caption follows the kind of the facility shown.
    control<ScrollPicture>("Printer1").setToolTip(QString::fromStdString(sheet_.sketchCaption()));
}

}  // namespace kelvo::gui
