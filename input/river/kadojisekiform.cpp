// The window of the river basin's recorded rainfall (see kadojisekiform.h).
#include "input/river/kadojisekiform.h"

#include <QLineEdit>
#include <QTimer>

#include "gui/flexgrid.h"
#include "gui/focuskeys.h"
#include "gui/fonts.h"
#include "gui/gridedit.h"
#include "gui/grideditor.h"
#include "gui/namefield.h"
#include "gui/numericfield.h"

namespace kelvo::gui {

namespace {

// 9720 twips high with the title bar, as the other river screens
constexpr int kClientWidth = 8760, kClientHeight = 9390;
constexpr int kLabelHeight = 240;
constexpr int kFieldHeight = 315;
constexpr int kButtonHeight = 450;
constexpr int kButtonTop = 8820;
constexpr int kColWidths[] = {1000, 1450, 1300, 1300};
constexpr ControlStyle kWrapped = {.wrap = true};

const ControlRow kControls[] = {
    {"Label1", ControlKind::Label, "実績降雨の入力", {240, 120, 4000, kLabelHeight}},
    {"Label2", ControlKind::Label, "注：降雨開始･完了時刻は降雨(R1･Rn)が降り終わった時刻", {240, 420, 8280, kLabelHeight}},
    {"Frame5", ControlKind::Frame, "１．実績降雨日時", {240, 780, 8280, 2700}},
    {"Label3", ControlKind::Label, "年：西暦　　月：１～１２　　日：１～３１　　時間：１～２４　　分：０～５９",
     {120, 300, 8040, kLabelHeight}, "Frame5"},
    {"Label4", ControlKind::Label, "開始年月日（例 １９８７．２．１１）", {120, 660, 3840, kLabelHeight}, "Frame5"},
    {"Text2", ControlKind::NameField, "", {4080, 615, 1320, kFieldHeight}, "Frame5", kAllLayouts, 0},
    {"Label5", ControlKind::Label, "開始時分（例 １３：１５）", {120, 1020, 3840, kLabelHeight}, "Frame5"},
    {"Text4", ControlKind::NameField, "", {4080, 975, 780, kFieldHeight}, "Frame5", kAllLayouts, 1},
    {"Label6", ControlKind::Label, "完了年月日（例 １９８７．２．１２）", {120, 1380, 3840, kLabelHeight}, "Frame5"},
    {"Text3", ControlKind::NameField, "", {4080, 1335, 1320, kFieldHeight}, "Frame5", kAllLayouts, 2},
    {"Label7", ControlKind::Label, "完了時分（例 　９：２５）", {120, 1740, 3840, kLabelHeight}, "Frame5"},
    {"Text5", ControlKind::NameField, "", {4080, 1695, 780, kFieldHeight}, "Frame5", kAllLayouts, 3},
    {"Command2", ControlKind::CommandButton, "時刻の計算", {4080, 2130, 1560, 420}, "Frame5", kAllLayouts, kNoTab},

    {"Label8", ControlKind::Label, "２．入力時間ピッチ", {240, 3660, 2160, kLabelHeight}},
    {"Text6", ControlKind::NumericField, "", {2400, 3615, 600, kFieldHeight}, "", kAllLayouts, 4},
    {"Label9", ControlKind::Label, "（分）", {3060, 3660, 720, kLabelHeight}},
    Styled({"Label10", ControlKind::Label, "", {3840, 3600, 4680, 480}}, kWrapped),

    {"Frame6", ControlKind::Frame, "３．実績降雨量(注：各ピッチごとに雨が降り終わった時刻の降雨量を記入)",
     {240, 4140, 8280, 4560}},
    {"fa", ControlKind::Grid, "", {120, 360, 5560, 4080}, "Frame6", kAllLayouts, 5},
    {"Command8", ControlKind::CommandButton, "一行追加", {6000, 360, 1400, 420}, "Frame6", kAllLayouts, kNoTab,
     "カーソルのある行の上に１行挿入される"},
    {"Command9", ControlKind::CommandButton, "一行削除", {6000, 900, 1400, 420}, "Frame6", kAllLayouts, kNoTab,
     "カーソルのある行が削除される"},
    {"Command10", ControlKind::CommandButton, "数値消去", {6000, 1440, 1400, 420}, "Frame6", kAllLayouts, kNoTab,
     "年月日・時刻・降雨量をすべて消去します"},

    {"Command21", ControlKind::CommandButton, "戻る", {6000, kButtonTop, 1200, kButtonHeight}, "", kAllLayouts, 6},
    {"Command1", ControlKind::CommandButton, "Cancel", {7320, kButtonTop, 1200, kButtonHeight}, "", kAllLayouts, 7},
};

}  // namespace

RiverRecordedRainForm::RiverRecordedRainForm(RiverRecordedRain& rain, Prompt& prompt, QWidget* parent)
    : Form(prompt, parent), rain_(rain), grid_([this]() -> FlexGrid& {
          setObjectName(QString::fromStdString(kRiverJisekiScreen));
          setFont(UiFont(kGothicFace, kScreenFontPoints));
          build(kControls);
          return control<FlexGrid>("fa");
      }())
{
    setClientSize(kClientWidth, kClientHeight);
    grid_.setRows(kRiverJisekiRows + 1);
    grid_.setCols(4);
    grid_.setFixedRows(1);
    grid_.setFixedCols(1);
    const char* headings[] = {"   番号", "    年月日  ", " 時刻(時分)", "降雨量R(mm)"};
    for (int c = 0; c < 4; ++c) {
        grid_.setColWidth(c, kColWidths[c]);
        grid_.setTextMatrix(0, c, QString::fromUtf8(headings[c]));
    }
    for (int r = 1; r <= kRiverJisekiRows; ++r) grid_.setTextMatrix(r, 0, QString::number(r));
    wireFields();
    wireGrid();
    onClick("Command2", [this] { rain_.timeCalc(); });
    auto rowCommand = [this](void (RiverRecordedRain::*command)()) {
        return [this, command] {
            storeGridEdits();
            (rain_.*command)();
            markStored();
        };
    };
    onClick("Command8", rowCommand(&RiverRecordedRain::addRow));
    onClick("Command9", rowCommand(&RiverRecordedRain::deleteRow));
    onClick("Command10", rowCommand(&RiverRecordedRain::clearRows));
    onClick("Command21", [this] {
        storeGridEdits();
        if (rain_.back()) accept();
    });
    onClick("Command1", [this] {
        rain_.cancel();
        reject();
    });

    rain_.load();
    refreshForm();
    grid_.setRow(1);
    grid_.setCol(1);
    centre();
}

void RiverRecordedRainForm::wireFields()
{
    for (const char* name : {"Text2", "Text3", "Text4", "Text5"}) {
        auto& field = control<NameField>(name);
        const bool date = std::string_view(name) == "Text2" || std::string_view(name) == "Text3";
        const bool end = std::string_view(name) == "Text3" || std::string_view(name) == "Text5";
        field.setMaxLength(date ? 10 : 5);
        connect(&field, &QLineEdit::textEdited, this,
                [this, name](const QString& text) { rain_.textChanged(name, text.toStdString()); });
        onFocus(name, [this, name, &field] {
            field.setText(QString::fromStdString(rain_.focusText(name)));
            QTimer::singleShot(0, &field, [&field] { field.selectAll(); });
        });
        onKeyDown(name, [this, date, end](int key, int) {
            if (key != VbKey::Enter) return false;
            const std::string focus = date ? rain_.dateEntered(end) : rain_.timeEntered(end);
            if (!focus.empty()) moveFocusLater(focus);
            return true;
        });
        onLeave(name, [this, date, end] {
            if (date) rain_.dateLeft(end);
            else rain_.timeLeft(end);
        });
    }
    bindFields(rain_.fields());
}

void RiverRecordedRainForm::wireGrid()
{
    GridEditing editing;
    editing.touched = [this](const GridTouch& t) { rain_.touched(t.row); };
    editing.editable = [](int, int col) { return col >= 1 && col <= 3; };
    editing.commit = [this](const GridEdit& e) {
        grid_.setTextMatrix(e.row, e.col, QString::fromStdString(rain_.storeCell(e.row, e.col, e.text)));
        GridEditStored stored;
        if (e.end == GridEditEnd::Enter)
            if (const auto to = RiverRecordedRain::enterMove(e.row, e.col)) stored.moveTo = *to;
        return stored;
    };
    GridEditHooks hooks;
    hooks.clear = [this](int row, int) { rain_.cutRow(row); };
    hooks.store = [this](int row, int col, const std::string& text) { rain_.pasteCell(row, col, text); };
    hooks.redraw = [this] {
        rain_.cellsChanged();
        rain_.takeGridFill();
        fillGrid();
    };
    editing.menu = std::move(hooks);
    editGrid("fa", std::move(editing)).setFrame(false);
}

// Jdisp: rows 1..RiverRecRainCount from the model, the others empty.
void RiverRecordedRainForm::fillGrid()
{
    grid_.setRedraw(false);
    const int shown = rain_.shownRows();
    for (int r = 1; r <= kRiverJisekiRows; ++r)
        for (int c = 1; c <= 3; ++c)
            grid_.setTextMatrix(r, c, r <= shown ? QString::fromStdString(rain_.cellText(r, c)) : QString());
    grid_.setRedraw(true);
}

void RiverRecordedRainForm::refresh()
{
    setWindowTitle(QString::fromStdString(rain_.caption()));
    apply(rain_.state());
    if (rain_.takeGridFill()) {
        fillGrid();
        const auto [row, col] = rain_.currentCell();
        grid_.setRow(row);
        grid_.setCol(col);
    }
    const std::string focus = rain_.takeFocus();
    if (!focus.empty()) moveFocusLater(focus);
}

void RiverRecordedRainForm::moveFocusLater(const std::string& name)
{
    QTimer::singleShot(0, this, [this, name] {
        auto& target = control<QWidget>(name);
        if (&target == &grid_) {
            const auto [row, col] = rain_.currentCell();
            grid_.setRow(row);
            grid_.setCol(col);
        }
        if (target.isVisible() && target.isEnabled()) target.setFocus(Qt::OtherFocusReason);
    });
}

void ShowRiverRecordedRain(QWidget* over, Model& m, Prompt& prompt)
{
    RiverRecordedRain rain(m, prompt);
    RiverRecordedRainForm form(rain, prompt, over);
    form.exec();
}

}  // namespace kelvo::gui
