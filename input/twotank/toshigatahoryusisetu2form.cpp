// The regulating pond's outlet sheet's window (see toshigatahoryusisetu2form.h).
#include "input/twotank/toshigatahoryusisetu2form.h"

#include <QComboBox>

#include <array>
#include <vector>

#include "gui/palette16.h"
#include "gui/twips.h"
#include "input/detailedoutlet/horyusisetusinto.h"
#include "input/detailedoutlet/horyusisetusintoform.h"
#include "input/detailedoutlet/sheetlook.h"
#include "input/twotank/toshigatahfv.h"

namespace kelvo::gui {

namespace {



// Lays out the sheet's widgets and supplies them, with the little behaviour that differs, to the
// shared two-tank window class. The constructor passes Look to that base, and Look carries
// BuildControls as a function, so the widgets come from the fixed table first and then from the
// generated panel boxes. The six kind frames (Frame14, 4, 5, 6, 15 and 8) occupy one and the same
// place, since they are alternatives for the facility's kind. Values stay in the sheet controller;
// refreshOwn copies two of them into combo boxes, which it finds by the names in the table.
constexpr ControlRow kControls[] = {
    {"Label1", ControlKind::Label, "", {600, 120, 8000, kSheetLabelHeight}},
    {"Label35", ControlKind::Label, "", {600, 420, 3000, kSheetLabelHeight}},
    {"Label37", ControlKind::Label, "", {600, 720, 9900, kSheetLabelHeight}},
    Styled({"Label43", ControlKind::Label, "", {600, 1020, 120, kSheetLabelHeight}}, kSheetGreenSample),
    {"Label44", ControlKind::Label, "部分を入力のこと", {750, 1020, 1700, kSheetLabelHeight}},
    {"Label18", ControlKind::Label, "施設の種類･呑口形状を選択したら別セルをクリック", {2520, 1020, 4980, kSheetLabelHeight}},
    {"Command8", ControlKind::CommandButton, "一行追加", {10800, 660, 1100, 380}},
    {"Command9", ControlKind::CommandButton, "一行削除", {11960, 660, 1100, 380}},
    {"Command10", ControlKind::CommandButton, "数値消去", {13120, 660, 1100, 380}},
    {"fa", ControlKind::Grid, "", kSheetGridPlace, "", kAllLayouts, 0},
    {"Command7", ControlKind::CommandButton, "個別入力   シート表示", {12300, 4440, 2400, 330}},
    // the individual-input sheet
    {"Frame3", ControlKind::Frame, "", kSheetPlace},
    {"Label5", ControlKind::Label, "個別入力シート", {120, 240, 1500, kSheetLabelHeight}, "Frame3"},
    Styled({"Label54", ControlKind::Label, "No1", {1680, 240, 600, kSheetLabelHeight}, "Frame3"}, kSheetRowMarkStyle),
    {"VScroll1", ControlKind::Custom, "", {2340, 180, 255, 360}, "Frame3"},
    {"Combo4", ControlKind::ComboBox, "", {2700, 210, 800, kSheetComboHeight}, "Frame3"},
    {"CopyPage", ControlKind::CommandButton, "頁コピー", {3600, 190, 900, 340}, "Frame3"},
    {"Command6", ControlKind::CommandButton, "閉じる", {4560, 190, 760, 340}, "Frame3"},
    {"Combo2", ControlKind::ComboBox, "", {120, 620, 5300, kSheetComboHeight}, "Frame3"},
    {"Printer1", ControlKind::ScrollPicture, "", kSheetSketchPlace, "Frame3"},
    {"Frame14", ControlKind::Frame, "静岡県榊野市指導によるオリフィス", kKindFramePlace, "Frame3"},
    {"Frame4", ControlKind::Frame, "矩形オリフィス", kKindFramePlace, "Frame3"},
    {"Frame5", ControlKind::Frame, "円形オリフィス", kKindFramePlace, "Frame3"},
    {"Frame6", ControlKind::Frame, "ポンプ", kKindFramePlace, "Frame3"},
    {"Frame15", ControlKind::Frame, "矩形堰(洪水吐)", kKindFramePlace, "Frame3"},
    {"Frame8", ControlKind::Frame, "台形堰(洪水吐のみ)", kKindFramePlace, "Frame3"},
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
    {"Command1", ControlKind::CommandButton, "当初", {10800, kSheetButtonTop, 1000, kSheetButtonHeight}, "", kAllLayouts, 6},
    {"Command4", ControlKind::CommandButton, "ﾒﾆｭｰ", {11880, kSheetButtonTop, 1000, kSheetButtonHeight}, "", kAllLayouts, 5},
    {"Command20", ControlKind::CommandButton, "前画面", {12960, kSheetButtonTop, 1000, kSheetButtonHeight}, "", kAllLayouts, 4},
    {"Command21", ControlKind::CommandButton, "次画面", {14040, kSheetButtonTop, 1100, kSheetButtonHeight}, "", kAllLayouts, 3},
};

// The table above uses tab positions 0 and 3 to 6, so starting at 10 keeps the panel boxes clear
// of them and behind them.
constexpr int kFirstFieldTab = 10;

// The boxes of each kind's panel, each on its line under the one before, in one tab order.
std::vector<ControlRow> PanelRows()
{
    std::vector<ControlRow> rows;
    std::array<int, kPondKindListLast + 1> lines{};
    int tab = kFirstFieldTab;
    for (const PondPanelField& f : PondPanelFields()) {
        const auto at = static_cast<std::size_t>(f.index);
        AddSheetPanelBox(rows, {PondKindFrames()[at].name, lines[at]++, f.label, f.caption, f.field, f.col == 2, tab++});
    }
    return rows;
}

// The controls: the panels' boxes built after the window's table, in a tab order of their own.
void BuildControls(FormCore& form, const FormCore::ControlFactory& scrollBar)
{
    // The kind frames come from this first table, and the panel rows refer to them by name, so the
    // two builds must stay in this order.
    form.build(kControls, scrollBar);
    const std::vector<ControlRow> panelRows = PanelRows();
    form.build(panelRows);
}

TwoTankSheetLook Look()
{
    // The braces leave the name list empty; the loop then adds a pair for the fields of grid
    // column 2, the facility name, joining the box to the field given as its next.
    TwoTankSheetLook look{kTankRegulatingSheetScreen, BuildControls, {}, kTwoTankLevelsScreen};
    for (const PondPanelField& f : PondPanelFields())
        if (f.col == 2) look.names.push_back({f.field, f.next});
    return look;
}

}  // namespace

PondOutletSheetForm::PondOutletSheetForm(PondOutletSheet& sheet, Prompt& prompt, const ScreenExit& exit,
                                         QWidget* parent)
    : TwoTankSheetForm(sheet, prompt, exit, Look(), parent)
{
    // Runs in this constructor's body because the base part is complete by then: a virtual call
    // made from here on reaches this class's refreshOwn, which it would not do during the base
    // constructor.
    start();
}

void PondOutletSheetForm::refreshOwn()
{
    // A negative index means that no list entry stands for the facility's kind, so the text is
    // blanked and does not go on showing an earlier facility's kind.
    if (sheet_.kindComboIndex() < 0) control<QComboBox>("Combo2").setCurrentText(QString());
    // The scale counts from 1 and the combo's rows from 0: scale 1 selects row 0.
    control<QComboBox>("Combo4").setCurrentIndex(sheet_.scale() - 1);
}

}  // namespace kelvo::gui
