// The outlet-facility screen's window (see horyusisetuform.h).
#include "input/outlet/horyusisetuform.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPalette>
#include <QTimer>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "chains/screennames.h"
#include "gui/flexgrid.h"
#include "gui/fonts.h"
#include "gui/gridedit.h"
#include "gui/grideditor.h"
#include "gui/numericfield.h"
#include "gui/optiongroup.h"
#include "gui/palette16.h"
#include "gui/twips.h"

namespace kelvo::gui {

namespace {

constexpr int kLabelHeight = 240;
constexpr int kOptionHeight = 300;
constexpr int kButtonHeight = 450;
constexpr int kButtonTop = 8520;
constexpr LayoutMask kNever = 0;  // "完了": never shown on this screen

// The grid and its heading lines: the headings of columns 0 to 2 stand two lines high above it,
// those of columns 3 to 9 on the line just above it.
constexpr int kGridLeft = 1200, kGridTop = 4440;
constexpr int kGridRowHeight = 240;
constexpr int kGridFrame = 60;  // the grid's border, both sides together
constexpr int kHeadTop = 3720, kHeadLineTop = 4200;
// The left edge of column 3, where the shape legend starts, and the grid's right edge inside.
constexpr int kCol3Left = kGridLeft + kGridFrame / 2 + 465 + 945 + 2145;
constexpr int kColumnsRight = kGridLeft + kGridFrame / 2 + 9420;
// Row numbers of the sketch frames' sketches within Frame8.
constexpr TwipsPlace kSketchPlace{120, 840, 3015, 1455};

// Font of the headings, the legends and the frame of the 三重県 flow formula.
constexpr double kSmallPoints = 9;

// The looks of the sheet: the title and the section boxes boxed and centred on their colours, the
// headings of the grid boxed and centred in the small font (the column headings opaque over the
// grid's own), the shape legends wrapped in it.
constexpr ControlStyle kTitle = {Align::Centre, VAlign::Middle, Border::Single, false, Face::Inherit, 0, false,
                                 kNoColour, PaletteRgb(kPaletteLightGreen)};
constexpr ControlStyle kSectionBox = {Align::Centre, VAlign::Middle, Border::Single, false, Face::Inherit, 0, false,
                                      kNoColour, PaletteRgb(kPaletteBrightWhite)};
constexpr ControlStyle kHeading = {Align::Centre, VAlign::Middle, Border::Single, false, Face::Gothic, kSmallPoints,
                                   false, kNoColour, kNoColour, true};
constexpr ControlStyle kFixedHeading = {Align::Centre, VAlign::Middle, Border::Single, true, Face::Gothic,
                                        kSmallPoints};
constexpr ControlStyle kTintedHeading = {Align::Centre, VAlign::Middle, Border::Single, true, Face::Gothic,
                                         kSmallPoints, false, kNoColour, PaletteRgb(kPaletteLightGreen)};
constexpr ControlStyle kLegend = {.wrap = true, .face = Face::Gothic, .points = kSmallPoints};

const ControlRow kControls[] = {
    Styled({"Label1", ControlKind::Label, "", {480, 120, 6975, 375}}, kTitle),
    // the lateral-overflow pond's choice of outflow facilities
    {"Label35", ControlKind::Label, "放流施設", {720, 1200, 840, kLabelHeight}},
    {"Frame2", ControlKind::Frame, "", {1560, 1080, 1800, 420}},
    {"Option1", ControlKind::OptionButton, "あり", {60, 60, 800, kOptionHeight}, "Frame2", kAllLayouts, 0},
    {"Option2", ControlKind::OptionButton, "なし", {900, 60, 800, kOptionHeight}, "Frame2", kAllLayouts, 1},
    // counts
    {"Label2", ControlKind::Label, "", {1080, 1560, 3600, kLabelHeight}},
    {"Text3", ControlKind::NumericField, "", {4740, 1515, 420, 315}, "", kAllLayouts, 2},
    {"Label3", ControlKind::Label, "２．放流施設断面仮定数(1～5)", {1080, 1920, 3600, kLabelHeight}},
    {"Combo1", ControlKind::ComboBox, "", {4740, 1875, 720, 315}, "", kAllLayouts, 3},
    // the 三重県 flow formula
    Styled({"Frame1", ControlKind::Frame, "三重県技術基準(放流口が圧力水状態時の流量公式)対応", {720, 2280, 4980, 1080}},
           {.face = Face::Gothic, .points = kSmallPoints}),
    {"Label4", ControlKind::Label, "圧力水状態時", {120, 300, 1200, kLabelHeight}, "Frame1"},
    {"Label5", ControlKind::Label, " C1=9.0：｢hi/aによりC1が変化｣", {1320, 300, 3540, kLabelHeight}, "Frame1"},
    {"Label6", ControlKind::Label, " C1=9.9：｢C1=0.85固定｣", {1320, 540, 3540, kLabelHeight}, "Frame1"},
    {"Label46", ControlKind::Label, "開水路状態時    C1=0.6固定", {120, 780, 3540, kLabelHeight}, "Frame1"},
    {"List1", ControlKind::ListBox, "", {5760, 960, 3615, 2085}},
    // the river frame of a lateral-overflow pond
    {"Frame8", ControlKind::Frame, "河川水位の影響考慮", {9480, 840, 3255, 2415}},
    {"Frame7", ControlKind::Frame, "", {120, 300, 3015, 420}, "Frame8"},
    {"Option7", ControlKind::OptionButton, "有", {120, 60, 900, kOptionHeight}, "Frame7", kAllLayouts, 5},
    {"Option8", ControlKind::OptionButton, "無", {1200, 60, 900, kOptionHeight}, "Frame7", kAllLayouts, 6},
    {"Frame4", ControlKind::Custom, "", kSketchPlace, "Frame8"},
    {"Frame9", ControlKind::Custom, "", kSketchPlace, "Frame8"},
    // the assumed sections and the legend of the green headings
    {"Label12", ControlKind::Label, "仮定断面", {1200, 3480, 900, kLabelHeight}},
    Styled({"Label7", ControlKind::Label, "１", {2160, 3480, 255, 255}}, kSectionBox),
    Styled({"Label8", ControlKind::Label, "２", {2520, 3480, 255, 255}}, kSectionBox),
    Styled({"Label9", ControlKind::Label, "３", {2880, 3480, 255, 255}}, kSectionBox),
    Styled({"Label10", ControlKind::Label, "４", {3240, 3480, 255, 255}}, kSectionBox),
    Styled({"Label11", ControlKind::Label, "５", {3600, 3480, 255, 255}}, kSectionBox),
    Styled({"Label43", ControlKind::Label, "", {4425, 3480, 135, kLabelHeight}},
           {.back = PaletteRgb(kPaletteLightGreen)}),
    {"Label44", ControlKind::Label, "部分を必入力", {4560, 3480, 1320, kLabelHeight}},
    // the legends of the shapes
    // (as wide as the columns below it, so the network legend wraps at its run of blanks)
    Styled({"Label26", ControlKind::Label, "", {kCol3Left, kHeadTop, kColumnsRight - kCol3Left, kHeadLineTop - kHeadTop}},
           kLegend),
    Styled({"Label53", ControlKind::Label, "", {kCol3Left, kHeadTop, kColumnsRight - kCol3Left, kHeadLineTop - kHeadTop}},
           kLegend),
    // the grid (edited through its floating box "Text") and the row commands
    {"fa", ControlKind::Grid, "", {kGridLeft, kGridTop, 9420 + kGridFrame, kOutletGridRows * kGridRowHeight + kGridFrame},
     "", kAllLayouts, 4},
    {"Command8", ControlKind::CommandButton, "一行追加", {120, 4680, 1020, 420}},
    {"Command9", ControlKind::CommandButton, "一行削除", {120, 5160, 1020, 420}},
    {"Command10", ControlKind::CommandButton, "数値消去", {120, 5640, 1020, 420}},
    {"Label47", ControlKind::Label,
     "※形状5(浸透ﾄﾚﾝﾁ)の場合は、敷高以下に条件の大きさのﾄﾚﾝﾁを自動的にセットします。", {1200, 7380, 9420, kLabelHeight}},
    // the tools and their results
    {"Label34", ControlKind::Label, "", {360, 7800, 2040, kLabelHeight}},
    {"Label36", ControlKind::Label, "", {360, 8070, 2040, kLabelHeight}},
    {"Label37", ControlKind::Label, "", {2520, 8070, 2040, kLabelHeight}},
    {"Command3", ControlKind::CommandButton, "呑口断面概略計算", {360, kButtonTop, 2040, kButtonHeight}},
    {"Command5", ControlKind::CommandButton, "浸透量計算 (m3/s)", {2520, kButtonTop, 2040, kButtonHeight}},
    {"Frame18", ControlKind::Frame, "円形オリフィス使用時の計算", {4680, 8280, 3360, 690}},
    {"Label48", ControlKind::Label, "矩形断面に換算して計算", {120, 330, 3000, kLabelHeight}, "Frame18"},
    // the chain's buttons
    {"Command2", ControlKind::CommandButton, "完了", {8160, kButtonTop, 900, kButtonHeight}, "", kNever, 12},
    {"Command1", ControlKind::CommandButton, "当初", {9120, kButtonTop, 900, kButtonHeight}, "", kAllLayouts, 11},
    {"Command4", ControlKind::CommandButton, "ﾒﾆｭｰ", {10080, kButtonTop, 900, kButtonHeight}, "", kAllLayouts, 10},
    {"Command20", ControlKind::CommandButton, "前画面", {11040, kButtonTop, 900, kButtonHeight}, "", kAllLayouts, 9},
    {"Command21", ControlKind::CommandButton, "次画面", {12000, kButtonTop, 900, kButtonHeight}, "", kAllLayouts, 8},
};

// The headings above the grid: columns 0 to 3 (Label23, Label24, Label25, Label27) and the labels
// of columns 4 to 9 that the shapes switch, each over its column.
std::vector<ControlRow> HeadingRows()
{
    static const char* const kFixed[] = {"Label23", "Label24", "Label25", "Label27"};
    std::vector<ControlRow> rows;
    std::array<int, kOutletGridCols + 1> left{};
    left[0] = kGridLeft + kGridFrame / 2;
    for (int c = 0; c < kOutletGridCols; ++c) left[c + 1] = left[c] + OutletColumns()[c].widthTw;
    for (int c = 0; c <= 3; ++c) {
        const int top = c == 3 ? kHeadLineTop : kHeadTop;
        const TwipsPlace place = {left[c], top, left[c + 1] - left[c], kGridTop - top};
        rows.push_back(Styled({kFixed[c], ControlKind::Label, "", place}, c == 1 || c == 3 ? kTintedHeading : kFixedHeading));
    }
    for (const OutletHeadingLabel& h : OutletHeadingLabels())
        rows.push_back(Styled({h.name.data(), ControlKind::Label, h.caption.data(),
                               {left[h.col], kHeadLineTop, left[h.col + 1] - left[h.col], kGridTop - kHeadLineTop}},
                              kHeading));
    return rows;
}

// The sketch of a lateral-overflow pond beside its channel: the basin "遊水池" with its ponded
// water "湛水", the weir "堰", the channel "河道" with the flow arrow, and the orifice. With the
// river's influence the channel bed lies below the basin bottom and the orifice at the basin's
// corner by the weir; without it the bed lies above the basin bottom and the orifice at the far
// corner.
class RiverSketch : public QWidget {
public:
    RiverSketch(bool influence, QWidget* parent) : QWidget(parent), influence_(influence) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setFont(UiFont(kGothicFace, 8));
        const int w = width(), h = height();
        const int basinLeft = w / 12, basinRight = w * 6 / 12, weir = w * 7 / 12, channelRight = w * 11 / 12;
        const int top = h / 5, basinBottom = h * 4 / 5;
        const int bed = influence_ ? h * 9 / 10 : h * 3 / 5;
        painter.setPen(QPen(Qt::black, 1));
        // the basin and the bank with the weir
        painter.drawLine(basinLeft, top, basinLeft, basinBottom);
        painter.drawLine(basinLeft, basinBottom, basinRight, basinBottom);
        painter.drawLine(basinRight, basinBottom, basinRight, top + h / 8);
        painter.drawLine(basinRight, top + h / 8, weir, top + h / 8);
        painter.drawLine(weir, top + h / 8, weir, bed);
        painter.drawLine(weir, bed, channelRight, bed);
        // the ponded water
        painter.setPen(QPen(Palette16(kPaletteLightBlue), 1, Qt::DashLine));
        painter.drawLine(basinLeft, top + h / 4, basinRight, top + h / 4);
        painter.drawLine(weir, bed - h / 16, channelRight, bed - h / 16);
        painter.setPen(Qt::black);
        painter.drawText(QRect(basinLeft, top + h / 4, basinRight - basinLeft, h / 4), Qt::AlignCenter, "遊水池");
        painter.drawText(QRect(basinLeft, 0, basinRight - basinLeft, top + h / 4), Qt::AlignCenter, "湛水");
        painter.drawText(QRect(basinRight, 0, weir - basinRight + w / 12, top + h / 8), Qt::AlignCenter, "堰");
        painter.drawText(QRect(weir, top, channelRight - weir, h / 6), Qt::AlignCenter, "河道");
        painter.drawText(QRect(weir, top + h / 6, channelRight - weir, h / 6), Qt::AlignCenter, "←");
        // the orifice
        painter.setPen(Palette16(kPaletteLightBlue));
        const QRect orifice = influence_ ? QRect(basinRight - w / 5, basinBottom - h / 6, w / 5, h / 6)
                                         : QRect(basinLeft + 2, basinBottom - h / 6, w / 5, h / 6);
        painter.drawText(orifice, Qt::AlignCenter, "ｵﾘﾌｨｽ");
    }

private:
    bool influence_;
};

}  // namespace

OutletSheetForm::OutletSheetForm(OutletSheetInput& sheet, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : Form(prompt, parent), sheet_(sheet), grid_([this]() -> FlexGrid& {
          setObjectName(QString::fromStdString(kOutletSheetScreen));
          setFont(UiFont(kGothicFace, kScreenFontPoints));
          auto custom = [](const ControlRow& row, QWidget& parent) -> QWidget* {
              return new RiverSketch(std::string_view(row.name) == "Frame4", &parent);
          };
          build(kControls, custom);
          const std::vector<ControlRow> headings = HeadingRows();
          build(headings);
          return control<FlexGrid>("fa");
      }())
{
    setExit(exit);
    setClientSize(kOutletSheetWidth, kOutletSheetHeight);

    // the legends and the headings
    setCaption("Label26", std::string(kShapeLegendNetwork));
    setCaption("Label53", std::string(kShapeLegendLateral));
    setCaption("Label23", std::string(OutletColumns()[0].heading));
    setCaption("Label24", std::string(OutletColumns()[1].heading));
    setCaption("Label25", std::string(OutletColumns()[2].heading) + "\n" + std::string(kNameColumnNote));
    setCaption("Label27", std::string(OutletColumns()[3].heading));

    // the grid: 10 columns, 11 rows, the row numbers fixed
    grid_.setRows(kOutletGridRows);
    grid_.setCols(kOutletGridCols);
    grid_.setFixedRows(0);
    grid_.setFixedCols(1);
    for (int c = 0; c < kOutletGridCols; ++c) {
        grid_.setColWidth(c, OutletColumns()[c].widthTw);
        grid_.setColAlignment(c, c == 2 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int r = 0; r < kOutletGridRows; ++r) grid_.setRowHeight(r, kGridRowHeight);

    wireFields();
    wireChoices();
    wireButtons();
    wireGrid();

    sheet_.load();
    // the lists of the layout the load chose
    auto& list = control<QListWidget>("List1");
    for (const std::string& item : sheet_.listItems()) list.addItem(QString::fromStdString(item));
    auto& combo = control<QComboBox>("Combo1");
    for (const std::string& item : sheet_.comboItems()) combo.addItem(QString::fromStdString(item));
    refreshForm();
    centre();
}

void OutletSheetForm::wireFields() { bindFields(sheet_.fields()); }

// The options: a click that changes the choice runs it; the mouse released over an option moves
// the focus on. The section boxes, the explanation list and the section combo.
void OutletSheetForm::wireChoices()
{
    OptionGroup& outlets = optionGroup({{"Option1", 1}, {"Option2", 2}});
    chooseOnChange(outlets, sheet_.state(), [this](int v) { sheet_.chooseOutlets(v == 1); });
    onMouseUp(outlets, [this](int v) { sheet_.optionMouseUp(v); });
    OptionGroup& river = optionGroup({{"Option7", 7}, {"Option8", 8}});
    chooseOnChange(river, sheet_.state(), [this](int v) { sheet_.chooseRiverInfluence(v == 7); });
    onMouseUp(river, [this](int v) { sheet_.optionMouseUp(v); });

    for (int n = 1; n <= kSectionCases; ++n)
        onClick("Label" + std::to_string(6 + n), [this, n] { sheet_.chooseSection(n); });

    auto& list = control<QListWidget>("List1");
    connect(&list, &QListWidget::itemClicked, this, [this, &list](QListWidgetItem* item) {
        const int index = list.row(item);
        run(kScreenWorkDoing, [this, index] { sheet_.listClicked(index); });
    });
    onChosen("Combo1", [this](int index) { sheet_.chooseSectionCount(index); });
    onKeyDown("Combo1", [this](int keyCode, int) {
        if (keyCode != kGridKeyEnter) return false;
        focusLater("fa");
        return true;
    });
}

void OutletSheetForm::wireButtons()
{
    onRoute("Command21", kLevelTableScreen, [this] {
        storeGridEdits();
        return sheet_.next();
    });
    onRoute("Command20", [this] { return sheet_.back(); }, [this] { return sheet_.back(); });
    onRoute("Command1", [this] { return sheet_.first(); }, [this] { return sheet_.first(); });
    onRoute("Command4", [this] { return sheet_.menu(); }, [this] { return sheet_.menu(); });
    onRoute("Command3", kInletToolScreen, [this] { return sheet_.inletTool(); });
    onRoute("Command5", kSintoKindScreen, [this] { return sheet_.sintoTool(); });
    auto rowCommand = [this](void (OutletSheetInput::*command)()) {
        return [this, command] {
            storeGridEdits();
            (sheet_.*command)();
            markStored();
        };
    };
    onClick("Command8", rowCommand(&OutletSheetInput::insertRow));
    onClick("Command9", rowCommand(&OutletSheetInput::deleteRow));
    onClick("Command10", rowCommand(&OutletSheetInput::clearValues));
}

// The grid and its floating box "Text": no edit on the blank rows below the spillway; the sheet
// checks a stored edit and gives the cell its text, and after Enter the cursor moves on; cut and
// paste in the edit menu go cell by cell into the sheet's tables.
void OutletSheetForm::wireGrid()
{
    GridEditing editing;
    editing.touched = [this](const GridTouch& t) { sheet_.gridTouched(t.row); };
    editing.editable = [this](int row, int) { return sheet_.rowEditable(row); };
    editing.commit = [this](const GridEdit& e) {
        const OutletCommitEvent event =
            e.end == GridEditEnd::Away ? OutletCommitEvent::LeaveCell : OutletCommitEvent::GotFocus;
        const OutletCellCommit done = sheet_.commitCell(e.row, e.col, e.text, event);
        grid_.setTextMatrix(e.row, e.col, QString::fromStdString(done.text));
        GridEditStored stored{done.refused, {}};
        if (!done.refused && e.end == GridEditEnd::Enter)
            if (const std::optional<OutletCell> to = OutletEnterMove(e.row, e.col)) stored.moveTo = {{to->row, to->col}};
        return stored;
    };
    editing.rule = [this](int row, int col) { return OutletCellRule(sheet_.model(), row, col); };
    editing.menu.clear = [this](int row, int col) { sheet_.cutCell(row, col); };
    editing.menu.store = [this](int row, int col, const std::string& text) { sheet_.pasteCell(row, col, text); };
    editing.menu.writable = [this](int row, int col) { return sheet_.cellWritable(row, col); };
    editing.menu.redraw = [this] {
        sheet_.cellsChanged();
        redrawGrid(sheet_.takeGridRefresh());
    };
    editGrid("fa", std::move(editing));
}

void OutletSheetForm::redrawGrid(OutletGridRefresh what)
{
    switch (what) {
    case OutletGridRefresh::None: return;
    case OutletGridRefresh::Cleared:
        grid_.Clear();
        for (int r = 0; r < kOutletGridRows; ++r) grid_.setTextMatrix(r, 0, QString::number(r + 1));
        return;
    case OutletGridRefresh::Fill:
        grid_.setRedraw(false);
        for (int r = 0; r < kOutletGridRows; ++r)
            for (int c = 0; c < kOutletGridCols; ++c)
                grid_.setTextMatrix(r, c, QString::fromStdString(sheet_.cellText(r, c)));
        grid_.setRedraw(true);
        return;
    }
}

void OutletSheetForm::refresh()
{
    setWindowTitle(QString::fromStdString(sheet_.caption()));
    apply(sheet_.state());
    // the section count the combo shows
    const Model& m = sheet_.model();
    control<QComboBox>("Combo1").setCurrentIndex(
        std::clamp<int>(m.SectionCaseCount(m.CurStage, m.CurPond), 1, kSectionCases) - 1);
    redrawGrid(sheet_.takeGridRefresh());
    if (const std::optional<OutletCell> to = sheet_.takeCursor()) {
        grid_.setRow(to->row);
        grid_.setCol(to->col);
        grid_.ShowCell(to->row, to->col);
    }
    const std::string focus = sheet_.takeFocus();
    if (!focus.empty()) focusLater(focus);
}


}  // namespace kelvo::gui
