// The detailed outlet sheet's window (see horyusisetusintoform.h).
#include "input/detailedoutlet/horyusisetusintoform.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <map>
#include <vector>

#include "chains/pondchains.h"
#include "chains/screennames.h"
#include "gui/flexgrid.h"
#include "gui/fonts.h"
#include "gui/gridedit.h"
#include "gui/grideditmenu.h"
#include "gui/namefield.h"
#include "gui/numericfield.h"
#include "gui/optiongroup.h"
#include "gui/palette16.h"
#include "gui/print/pagepainter.h"
#include "gui/print/qtmetrics.h"
#include "gui/scrollpicture.h"
#include "input/detailedoutlet/sheetlook.h"
#include "input/detailedoutlet/sheetpage.h"
#include "gui/twips.h"

namespace kelvo::gui {

namespace {

constexpr int kSintoGridRowHeight = 300;
// The label and its combo exist in two places because the lateral layout shows the outflow choice
// to their left. Both move right by the same 2640 twips (600 to 3240, 3960 to 6600), so the combo
// stays 3360 from the label; change the four values together. The control table starts with the
// network pair, and refresh() picks the pair on each pass.
constexpr TwipsPlace kLabel2Network{600, 720, 3300, kSheetLabelHeight}, kLabel2Lateral{3240, 720, 3300, kSheetLabelHeight};
constexpr TwipsPlace kCombo3Network{3960, 690, 700, kSheetComboHeight}, kCombo3Lateral{6600, 690, 700, kSheetComboHeight};
// Tab order: the grid, the choices and counts, the boxes of the kind frames in their order, the
// influence coefficients, then the chain's buttons.
constexpr int kFirstFieldTab = 10, kLastFieldTab = 200;

// Shared by the five section labels Label7 to Label11, which act as buttons through the click
// handlers set in wireTop().
constexpr ControlStyle kSectionBox = {Align::Centre, VAlign::Middle, Border::Single, false, Face::Inherit, 0, false,
                                      kNoColour, PaletteRgb(kPaletteBrightWhite)};

// A row that names a parent stands below that parent's own row, and the constructor builds this
// table before the kind frames, which hang on Frame3. Tab numbers above kLastFieldTab put the
// influence coefficients at 201 and 202, then 次画面 203, 前画面 204, ﾒﾆｭｰ 205 and 当初 206. Rows with an
// empty caption get their text, if any, at run time.
constexpr ControlRow kControls[] = {
    {"Label1", ControlKind::Label, "", {600, 180, 8000, kSheetLabelHeight}},
    // the counts (network) or the choice of outflow facilities (lateral)
    {"Label35", ControlKind::Label, "放流施設", {480, 720, 800, kSheetLabelHeight}},
    {"Frame2", ControlKind::Frame, "", {1320, 540, 1800, 450}},
    {"Option1", ControlKind::OptionButton, "あり", {120, 150, 750, kSheetOptionHeight}, "Frame2", kAllLayouts, 1},
    {"Option2", ControlKind::OptionButton, "なし", {900, 150, 750, kSheetOptionHeight}, "Frame2", kAllLayouts, 2},
    {"Label2", ControlKind::Label, "放流施設数(1～10､含同敷高施設)", kLabel2Network},
    {"Combo3", ControlKind::ComboBox, "", kCombo3Network, "", kAllLayouts, 3},
    {"Label3", ControlKind::Label, "放流施設断面仮定数(1～5)", {4800, 720, 2700, kSheetLabelHeight}},
    {"Combo1", ControlKind::ComboBox, "", {7560, 690, 700, kSheetComboHeight}, "", kAllLayouts, 4},
    {"Label12", ControlKind::Label, "仮定断面", {600, 1020, 900, kSheetLabelHeight}},
    Styled({"Label7", ControlKind::Label, "１", {1560, 1020, 255, 255}}, kSectionBox),
    Styled({"Label8", ControlKind::Label, "２", {1920, 1020, 255, 255}}, kSectionBox),
    Styled({"Label9", ControlKind::Label, "３", {2280, 1020, 255, 255}}, kSectionBox),
    Styled({"Label10", ControlKind::Label, "４", {2640, 1020, 255, 255}}, kSectionBox),
    Styled({"Label11", ControlKind::Label, "５", {3000, 1020, 255, 255}}, kSectionBox),
    Styled({"Label43", ControlKind::Label, "", {3840, 1020, 120, kSheetLabelHeight}}, kSheetGreenSample),
    {"Label44", ControlKind::Label, "部分を入力のこと", {3990, 1020, 1700, kSheetLabelHeight}},
    {"Label18", ControlKind::Label, "施設の種類･呑口形状を選択したら別セルをクリック", {5760, 1020, 4980, kSheetLabelHeight}},
    {"Command8", ControlKind::CommandButton, "一行追加", {10800, 660, 1100, 380}},
    {"Command9", ControlKind::CommandButton, "一行削除", {11960, 660, 1100, 380}},
    {"Command10", ControlKind::CommandButton, "数値消去", {13120, 660, 1100, 380}},
    // the grid, edited in its own cells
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
    Styled({"Printer1", ControlKind::ScrollPicture, "", kSheetSketchPlace, "Frame3"},
           kSheetSketchStyle),
    // the frames shared by the infiltration kinds, and the 三重県 frame of the rectangular orifice
    {"Frame21", ControlKind::Frame, "浸透部分", {kSheetSideLeft, 120, kSheetSideWidth, 1380}, "Frame3"},
    {"Option3", ControlKind::OptionButton, "全側面底面", {120, 300, 1400, kSheetOptionHeight}, "Frame21"},
    {"Option4", ControlKind::OptionButton, "底面", {1560, 300, 1400, kSheetOptionHeight}, "Frame21"},
    {"Option5", ControlKind::OptionButton, "全側面", {120, 630, 1400, kSheetOptionHeight}, "Frame21"},
    {"Option6", ControlKind::OptionButton, "片側面底面", {1560, 630, 1400, kSheetOptionHeight}, "Frame21"},
    {"Option7", ControlKind::OptionButton, "片側面", {120, 960, 1400, kSheetOptionHeight}, "Frame21"},
    {"Frame20", ControlKind::Frame, "付加水圧", {kSheetSideLeft, 1560, kSheetSideWidth, 660}, "Frame3"},
    {"Check1", ControlKind::CheckBox, "考慮する", {120, 300, 1500, kSheetOptionHeight}, "Frame20"},
    {"Frame19", ControlKind::Frame, "影響係数", {kSheetSideLeft, 2280, kSheetSideWidth, 1100}, "Frame3"},
    {"LabelCw", ControlKind::Label, "地下水位", {120, 345, 1200, kSheetLabelHeight}, "Frame19"},
    {"Text76", ControlKind::NumericField, "", {1500, 300, 1300, kSheetFieldHeight}, "Frame19", kAllLayouts, kLastFieldTab + 1},
    {"LabelCm", ControlKind::Label, "目づまり", {120, 735, 1200, kSheetLabelHeight}, "Frame19"},
    {"Text77", ControlKind::NumericField, "", {1500, 690, 1300, kSheetFieldHeight}, "Frame19", kAllLayouts, kLastFieldTab + 2},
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
    {"Command5", ControlKind::CommandButton, "浸透量計算 (m3/s)", {3300, kSheetButtonTop, 1800, kSheetButtonHeight}},
    {"Label37", ControlKind::Label, "", {5160, 8970, 820, kSheetLabelHeight}},
    {"Frame18", ControlKind::Frame, "円形オリフィス使用時の計算", {6030, 8760, 4710, 660}},
    {"Option31", ControlKind::OptionButton, "矩形断面に換算して計算", {120, 300, 2700, kSheetOptionHeight}, "Frame18"},
    {"Option32", ControlKind::OptionButton, "円形断面で計算", {2880, 300, 1740, kSheetOptionHeight}, "Frame18"},
    {"Command1", ControlKind::CommandButton, "当初", {10800, kSheetButtonTop, 1000, kSheetButtonHeight}, "", kAllLayouts, kLastFieldTab + 6},
    {"Command4", ControlKind::CommandButton, "ﾒﾆｭｰ", {11880, kSheetButtonTop, 1000, kSheetButtonHeight}, "", kAllLayouts, kLastFieldTab + 5},
    {"Command20", ControlKind::CommandButton, "前画面", {12960, kSheetButtonTop, 1000, kSheetButtonHeight}, "", kAllLayouts, kLastFieldTab + 4},
    {"Command21", ControlKind::CommandButton, "次画面", {14040, kSheetButtonTop, 1100, kSheetButtonHeight}, "", kAllLayouts, kLastFieldTab + 3},
};

// One box of a kind's frame with the caption beside it.
struct FieldPlace {
    // Index 0 to 12 into SintoKindFrames(), which names the frame the box sits in.
    int kind;
    const char* field;
    const char* label;
    const char* caption;
    // True for the box of the facility's name: it is a NameField with a byte limit, and
    // showNames() fills it from the model.
    bool name = false;
};

// The order of rows carries meaning twice. Within a kind it is the order of the lines from top to
// bottom, and the position in the whole table gives the tab number, so a row put in the middle
// shifts the tab numbers of the rows after it. The 74 rows take tabs 10 to 83, which leaves room
// below kLastFieldTab.
constexpr FieldPlace kFields[] = {
    {0, "Text60", "Label100", "敷高HL(m) (同敷高可)"},
    {0, "Text61", "Label101", "放流施設名", true},
    {0, "Text62", "Label102", "呑口幅BL(m)"},
    {0, "Text63", "Label103", "雨降中の呑口高さDL(m)"},
    {0, "Text64", "Label104", "雨降後の呑口高さDL2(m)"},
    {0, "Text65", "Label105", "オリフィスの流量係数(C1)"},
    {0, "Text66", "Label106", "堰の流量係数(C2)"},
    {1, "Text7", "Label107", "敷高HL(m)　(同敷高可)"},
    {1, "Text8", "Label108", "放流施設名", true},
    {1, "Text9", "Label109", "呑口断面幅BL(m)"},
    {1, "Text10", "Label110", "呑口断面高さDL(m)"},
    {1, "Text11", "Label61", "オリフィスの流量係数(C1)"},
    {1, "Text12", "Label111", "堰の流量係数(C2)   一般にC2=1.8"},
    {2, "Text13", "Label112", "敷高HL(m)　(同敷高可)"},
    {2, "Text14", "Label113", "放流施設名", true},
    {2, "Text15", "Label114", "呑口断面径(直径)R(m)"},
    {2, "Text16", "Label115", "オリフィスの流量係数(C1)   一般にC1=0.6"},
    {2, "Text17", "Label64", "堰の流量係数(C2)"},
    {3, "Text57", "Label116", "敷高HL(m) (同敷高可)"},
    {3, "Text58", "Label117", "放流施設名", true},
    {3, "Text59", "Label118", "浸透量Qo(m3/s)"},
    {4, "Text18", "Label119", "ポンプ開始敷高HL(m)"},
    {4, "Text19", "Label120", "放流施設名", true},
    {4, "Text20", "Label121", "ポンプ停止敷高Hu(m)"},
    {4, "Text21", "Label122", "ポンプ仕事量Qo(m3/s)"},
    {5, "Text35", "Label123", "敷高HL(m) (敷高注意-堀込)"},
    {5, "Text36", "Label124", "放流施設名", true},
    {5, "Text37", "Label125", "幅W(m)  W=1.5程度"},
    {5, "Text38", "Label126", "高さD(m)  D≦2"},
    {5, "Text39", "Label127", "延長L(m)"},
    {5, "Text40", "Label128", "土壌飽和透水係数(m/hr)"},
    {5, "Text41", "Label129", "空隙率(%)(送水管も含めた平均)"},
    {6, "Text22", "Label130", "敷高HL(m)　(同敷高可)"},
    {6, "Text23", "Label131", "放流施設名", true},
    {7, "Text24", "Label132", "敷高HL(m)　(同敷高可)"},
    {7, "Text25", "Label133", "放流施設名", true},
    {7, "Text26", "Label134", "下幅BL(m)"},
    {7, "Text27", "Label135", "高さDL(m)"},
    {7, "Text28", "Label136", "堰の流量係数(C2=0.6～0.66)"},
    {7, "Text29", "Label137", "法勾配(1:m2)  １："},
    {8, "Text1", "Label138", "敷高HL(m) (同敷高可)"},
    {8, "Text2", "Label139", "放流施設名", true},
    {8, "Text3", "Label140", "堰断面幅BL(m)"},
    {8, "Text4", "Label141", "堰断面高さDL(m)"},
    {8, "Text5", "Label142", "堰の流量係数(C2)   一般にC2=1.8"},
    {9, "Text30", "Label143", "敷高HL(m) (敷高注意-堀込)"},
    {9, "Text31", "Label144", "放流施設名", true},
    {9, "Text32", "Label145", "浸透池高さD(m)　D≦2"},
    {9, "Text67", "Label146", "池底面積S1(㎡)  S≧400"},
    {9, "Text75", "Label147", "池上面水面積S2(㎡)  S2≧S1"},
    {9, "Text33", "Label148", "土壌飽和透水係数(m/hr)"},
    {9, "Text34", "Label149", "空隙率(%)(水のみの場合は100)"},
    {10, "Text42", "Label150", "敷高HL(m) (敷高注意-堀込)"},
    {10, "Text43", "Label151", "放流施設名", true},
    {10, "Text44", "Label152", "直径R(m) 0.2≦R＜10"},
    {10, "Text45", "Label153", "高さD(m)  D≦2"},
    {10, "Text46", "Label154", "ますの個数N"},
    {10, "Text47", "Label155", "土壌飽和透水係数(m/hr)"},
    {10, "Text48", "Label156", "空隙率(%)(送水管も含めた平均)"},
    {11, "Text49", "Label157", "敷高HL(m) (敷高注意-堀込)"},
    {11, "Text50", "Label158", "放流施設名", true},
    {11, "Text51", "Label159", "幅W(m) 正方形W<80 W<LではW=4"},
    {11, "Text52", "Label160", "高さD(m)  D≦2"},
    {11, "Text53", "Label161", "長さL(m) 正方形L<80 W<LでL≦200"},
    {11, "Text54", "Label162", "ますの個数N"},
    {11, "Text55", "Label163", "土壌飽和透水係数(m/hr)"},
    {11, "Text56", "Label164", "空隙率(%)(送水管も含めた平均)"},
    {12, "Text68", "Label165", "敷高HL(m) (敷高注意-堀込)"},
    {12, "Text69", "Label166", "放流施設名", true},
    {12, "Text70", "Label167", "短辺幅W(m)  5≦W≦50"},
    {12, "Text71", "Label168", "高さD(m)  D≦5"},
    {12, "Text72", "Label169", "長辺長L(m) L≦250,L/W≦5"},
    {12, "Text73", "Label170", "土壌飽和透水係数(m/hr)"},
    {12, "Text74", "Label171", "空隙率(%)(送水管も含めた平均)"},
};

// The hover help of a box (made once per box; the control rows keep pointers to it).
const char* SheetTooltip(const char* field)
{
    // A std::map leaves its nodes in place when others are added, so a c_str() handed out earlier
    // stays valid for the life of the program; a container that moves its strings would break the
    // rows already built. The transparent comparison lets find() take the plain pointer without
    // making a string.
    static std::map<std::string, std::string, std::less<>> kept;
    auto it = kept.find(field);
    if (it == kept.end()) it = kept.emplace(field, SheetFields::Tooltip(field)).first;
    return it->second.c_str();
}

// The kind frames and their boxes, each box on its line under the one before.
std::vector<ControlRow> SheetRows()
{
    std::vector<ControlRow> rows;
    for (int k = 0; k < kSintoKindCount; ++k) {
        const SintoKindFrame& f = SintoKindFrames()[static_cast<std::size_t>(k)];
        // All thirteen frames get the same place inside Frame3 and lie on top of one another, so
        // which one is seen depends on the visibility the screen state gives them.
        rows.push_back({f.name, ControlKind::Frame, f.caption, kKindFramePlace, "Frame3"});
        int line = 0;
        for (const FieldPlace& p : kFields) {
            // The tab number comes from the address of the row within kFields, so the loop must
            // take its elements by reference; a copy would have an unrelated address. Text7, the
            // first box of kind 1, is at index 7 and gets tab 17.
            const int tab = kFirstFieldTab + static_cast<int>(&p - kFields);
            if (p.kind != k) continue;
            AddSheetPanelBox(rows, {f.name, line++, p.label, p.caption, p.field, p.name, tab, SheetTooltip(p.field)});
        }
    }
    return rows;
}

// QRgb keeps its alpha in the top byte, so the 0xRRGGBB value is given an opaque one: 0xD7F1B0
// becomes 0xFFD7F1B0. The unsigned cast keeps the combination free of sign extension.
QColor Rgb(int rgb) { return QColor(static_cast<QRgb>(0xFF000000u | static_cast<unsigned>(rgb))); }

}  // namespace

// The individual-input sheet's grid: 36 columns, 14 rows, three heading rows and the position
// numbers fixed, the headings merged, names left and numbers right.
void ShapeSintoGrid(FlexGrid& grid)
{
    grid.setRows(kSintoGridRows);
    grid.setCols(kSintoGridCols);
    grid.setFixedRows(kSintoHeadRows);
    grid.setFixedCols(1);
    grid.setWordWrap(true);
    grid.setMergeCells(FlexGrid::MergeMode::FixedOnly);
    for (int c = 0; c < kSintoGridCols; ++c) {
        grid.setColWidth(c, SintoColumns()[static_cast<std::size_t>(c)].widthTw);
        grid.setMergeCol(c, true);
        // Columns 3 and 33 are the ones with drop-down lists, set in the constructor and in
        // redrawGrid(); they and the name column read from the left like text.
        const bool text = c == 2 || c == 3 || c == 33;
        grid.setColAlignment(c, (text ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        grid.setFixedAlignment(c, Qt::AlignHCenter | Qt::AlignTop);
    }
    for (int r = 0; r < kSintoGridRows; ++r) grid.setRowHeight(r, kSintoGridRowHeight);
    grid.setEditable(true);
}

void FillSintoGrid(FlexGrid& grid, const SintoGridTexts& texts)
{
    // Writes the headings and row numbers as well as the data, so the texts must already be
    // complete in the array; nothing of the grid's earlier text is kept.
    for (int r = 0; r < kSintoGridRows; ++r)
        for (int c = 0; c < kSintoGridCols; ++c)
            grid.setTextMatrix(r, c, QString::fromStdString(texts[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
}

void ColourSintoGrid(FlexGrid& grid, int markRow, const QColor& face, const std::function<bool(int col)>& green)
{
    // The order of these steps matters, because a later block paints over an earlier one. Clearing
    // the data rows first removes the mark of the row shown before, without having to remember
    // which it was; done after the marking it would wipe the new mark too.
    grid.setCellBackColor(GridBlock{kSintoHeadRows, 0, kSintoGridRows - 1, kSintoGridCols - 1}, QColor());
    grid.setCellBackColor(GridBlock{markRow, 0, markRow, kSintoGridCols - 1}, Rgb(kSintoRowMark));
    // The headings go back to the plain face colour before the green ones are painted, so columns
    // needed by the previous kind but not by this one lose their green. Column 0 is left out of
    // both heading steps.
    grid.setCellBackColor(GridBlock{0, 1, kSintoHeadRows - 1, kSintoGridCols - 1}, face);
    for (int c = 1; c < kSintoGridCols; ++c)
        if (green(c)) grid.setCellBackColor(GridBlock{0, c, kSintoHeadRows - 1, c}, Rgb(kSintoRequired));
}

void ShowSintoSheetPage(ScrollPicture& picture, const std::function<void(report::PageCanvas&)>& draw, std::string& shown)
{
    // The page is drawn into a recording first and compared as text with the last one shown.
    // refresh() runs after many small events, and an unchanged sketch then costs no new picture.
    QtTextMetrics metrics;
    report::RecordingCanvas canvas(metrics);
    draw(canvas);
    const std::string dump = canvas.dump(1);
    // The caller owns the remembered dump, and it must belong to this one picture: shared between
    // two pictures, it would make the second skip a page it has not shown yet. An empty string at
    // the start does not match a page whose dump has content, so that page is shown.
    if (dump == shown) return;
    shown = dump;
    constexpr int kScreenDpi = 96;
    // Multiplying before dividing matters in whole numbers: a zoom of 75 would give 96 * 75 / 100
    // = 72 dpi, while 75 / 100 first would give 0.
    picture.showPage(canvas.document(), 1, kScreenDpi * kSheetZoomPercent / 100);
}

// The controls are built inside the initialiser of grid_, since that member is a reference and
// needs the existing widget to bind to. The body then shapes the grid, wires the events, loads the
// sheet, fills the lists and does the first refresh, in that order. From then on the handlers pass
// each event to sheet_, and refresh() copies the sheet's state back to the controls; the form
// itself holds no rules of the facilities.
DetailedOutletSheetForm::DetailedOutletSheetForm(DetailedOutletSheet& sheet, Prompt& prompt, const ScreenExit& exit,
                                                 QWidget* parent)
    : Form(prompt, parent), sheet_(sheet), grid_([this]() -> FlexGrid& {
          // The screen's name and font are set before any control is made, so children created
          // below inherit the font.
          setObjectName(QString::fromStdString(kOutletInfilSheetScreen));
          setFont(UiFont(kGothicFace, kScreenFontPoints));
          // the scroll bar of the individual-input sheet: its arrow up goes back a row
          auto custom = [](const ControlRow&, QWidget& parent) -> QWidget* { return new QScrollBar(Qt::Vertical, &parent); };
          // The factory ignores the row it is given, because VScroll1 is the table's one Custom
          // control; another Custom row would also become a vertical scroll bar unless the factory
          // looks at the name.
          build(kControls, custom);
          const std::vector<ControlRow> sheetRows = SheetRows();
          build(sheetRows);
          return control<FlexGrid>("fa");
      }()),
      fields_(sheet.model(), prompt,
              SheetFieldHooks{[this] { return sheet_.sheetSlot(); }, [this] { return sheet_.sheetRowNo(); },
                              [this] { sheet_.redisplayRow(); }})
{
    setExit(exit);
    // The client height is 9720 - 270 = 9450 twips; Frame18, whose foot is at 8760 + 660 = 9420,
    // still fits.
    setClientSize(kSintoSheetWidth, kSintoSheetHeight - 270);

    ShapeSintoGrid(grid_);

    wireTop();
    wireGrid();
    wireSheet();
    wireButtons();

    // The load comes before the lists are asked for, because the kinds offered are worked out from
    // the model.
    sheet_.load();
    auto fill = [this](const char* name, const std::vector<std::string>& items) {
        auto& combo = control<QComboBox>(name);
        for (const std::string& item : items) combo.addItem(QString::fromStdString(item));
    };
    fill("Combo3", sheet_.countItems());
    fill("Combo1", sheet_.sectionItems());
    fill("Combo2", sheet_.kindItems());
    fill("Combo4", sheet_.scaleItems());
    // The kind list is given to the grid once, here, while the face list of column 33 is given
    // again with each redrawGrid().
    grid_.setColComboList(3, QString::fromStdString(sheet_.kindColumnList()));
    // The first refresh needs the filled combos: selecting an index in an empty combo box selects
    // nothing.
    refreshForm();
    centre();
}

void DetailedOutletSheetForm::wireTop()
{
    OptionGroup& outlets = optionGroup({{"Option1", 1}, {"Option2", 2}});
    // The group reports 1 for あり and 2 for なし, which becomes the yes or no the sheet expects.
    chooseOnChange(outlets, sheet_.state(), [this](int v) { sheet_.chooseOutlets(v == 1); });
    onChosen("Combo3", [this](int index) { sheet_.chooseFacilityCount(index); });
    onChosen("Combo1", [this](int index) { sheet_.chooseSectionCount(index); });
    // Section n belongs to the label numbered 6 + n, so section 1 is Label7 and section 5 is
    // Label11. The number is captured by value because the handler runs long after the loop has
    // ended.
    for (int n = 1; n <= kSectionCases; ++n)
        onClick("Label" + std::to_string(6 + n), [this, n] { sheet_.chooseSection(n); });
    OptionGroup& mode = optionGroup({{"Option31", kCircularAsSquare}, {"Option32", kCircularAsCircle}});
    chooseOnChange(mode, sheet_.state(), [this](int v) { sheet_.chooseCircularMode(v); });
}

// The grid's own editor stores on afterEdit (once the handler that moved the cell has ended); a
// click or a key follows the row on the individual-input sheet; Enter moves on by the sheet's rule.
void DetailedOutletSheetForm::wireGrid()
{
    // the editor opens only on the cells the row's kind uses
    InCellEditing editing = SintoCellEditing(sheet_, grid_, [this] { markStored(); });

    // This is a reference into editing, so all hooks must be set before editing is moved away at
    // the end of the method.
    GridEditHooks& hooks = editing.menu;
    // every data cell may take a pasted text; what is stored is the sheet's paste's
    hooks.writable = [](int row, int col) { return row >= kSintoHeadRows && col >= 1; };
    // A cut clears its cells one at a time through the sheet, and the redraw hook below finishes
    // it once.
    hooks.clear = [this](int row, int col) { sheet_.cutCell(row, col); };
    hooks.store = [this](int row, int col, const std::string& text) {
        // the paste is stored whole, by the rows' kinds, once its cells are written
        pasted_.push_back({row, col, text});
    };
    // Ends both a cut and a paste, and the collected cells tell which it was: a paste has filled
    // pasted_, a cut leaves it empty. pasteWritten() empties the list again, so a cut that follows
    // a paste takes the second branch.
    hooks.redraw = [this] {
        if (!pasted_.empty()) pasteWritten();
        else sheet_.cutDone(grid_.Row());
        refreshForm();
    };
    editGridInCell("fa", std::move(editing));
}

void DetailedOutletSheetForm::wireSheet()
{
    bindFields(fields_.fields());
    for (const SheetNameRow& row : SheetFields::NameRows()) {
        // The handlers outlive the loop, so they hold their own copy of the name.
        const std::string name = row.name;
        control<NameField>(name).setByteLimit(kSheetNameBytes);
        // The name is stored when the box is left, not at each key. showNames() relies on this and
        // leaves a box with the focus alone.
        onLeave(name, [this, name] {
            fields_.storeName(control<NameField>(name).utf8());
            markStored();
        });
        // Enter moves on (to the next box when it is shown), never pressing a button
        onKeyDown(name, [this, row](int keyCode, int) {
            // Other keys are reported as not handled and keep their normal effect in the box.
            if (keyCode != kGridKeyEnter) return false;
            // An empty next name is tested first, so no control is looked up by it. A next box
            // that is hidden, for instance with the frame of another kind, sends the focus to the
            // fallback.
            const bool next = !row.next.empty() && control<QWidget>(row.next).isVisible();
            focusLater(next ? row.next : row.fallback);
            return true;
        });
    }
    for (const char* combo : {"Combo2", "Combo3", "Combo4"}) swallowEnter(combo);
    // Enter on the section count leads on to the grid, unlike the three combos above, where it
    // does nothing.
    onKeyDown("Combo1", [this](int keyCode, int) {
        if (keyCode != kGridKeyEnter) return false;
        focusLater("fa");
        return true;
    });
    // Goes by the box table, so a name box of any kind gets the limit even when the name rows do
    // not list it.
    for (const FieldPlace& p : kFields)
        if (p.name) control<NameField>(p.field).setByteLimit(kSheetNameBytes);
    onChosen("Combo2", [this](int index) { sheet_.chooseKind(index); });
    onChosen("Combo4", [this](int index) { sheet_.chooseScale(index); });
    // The values 1 to 5 are the face codes chooseFace() takes, in the order of the buttons.
    OptionGroup& faces = optionGroup({{"Option3", 1}, {"Option4", 2}, {"Option5", 3}, {"Option6", 4}, {"Option7", 5}});
    onChoice(faces, [this](int code) { sheet_.chooseFace(code); });
    onClick("Check1", [this] { sheet_.chooseAddHead(control<QCheckBox>("Check1").isChecked()); });
}

void DetailedOutletSheetForm::wireButtons()
{
    onRoute("Command21", kLevelTableScreen, [this] { return sheet_.next(); });
    onRoute("Command3", kInletToolScreen, [this] { return sheet_.inletTool(); });
    onRoute("Command5", kSintoKindScreen, [this] { return sheet_.sintoTool(); });
    WireSintoSheetControls(form(), sheet_);
}

// The cells a paste wrote, as one block from its top-left cell; a clipboard block larger than what
// the grid took (cut at the grid's edge) goes to the sheet whole, which refuses it.
void DetailedOutletSheetForm::pasteWritten()
{
    // The bounds start inverted so that the first cell sets all four. The method needs at least
    // one collected cell: with none, bottom - top + 1 would be -14 and become a huge size. The
    // redraw hook keeps this by testing the list first.
    int top = kSintoGridRows, left = kSintoGridCols, bottom = -1, right = -1;
    for (const PastedCell& c : pasted_) {
        top = std::min(top, c.row), left = std::min(left, c.col);
        bottom = std::max(bottom, c.row), right = std::max(right, c.col);
    }
    std::vector<std::string> lines(static_cast<std::size_t>(bottom - top + 1));
    // A full rectangle is set up with empty texts, so a position inside the bounds that received
    // no cell goes to the sheet as an empty text. Cells (4,5) and (5,6) alone would give a 2 by 2
    // block with two blanks.
    std::vector<std::vector<std::string>> cells(lines.size(), std::vector<std::string>(static_cast<std::size_t>(right - left + 1)));
    for (const PastedCell& c : pasted_)
        cells[static_cast<std::size_t>(c.row - top)][static_cast<std::size_t>(c.col - left)] = c.text;
    std::string block;
    // Rebuilds the clipboard's form of a table: tabs between columns and a line end after each
    // row, the last one included. Rows 1, 2 and 3, 4 become "1 tab 2 CRLF 3 tab 4 CRLF".
    for (const auto& row : cells) {
        for (std::size_t j = 0; j < row.size(); ++j) block += (j ? "\t" : "") + row[j];
        block += "\r\n";
    }
    const std::string clip = QApplication::clipboard()->text().toStdString();
    const GridTabTable clipped = GridSplitTabs(clip);
    // The grid's last row is 13, so five lines pasted at row 12 reach the hook as two rows. Judged
    // by those two alone the paste would seem to fit; passing the whole clipboard text lets the
    // sheet see all five lines.
    if (clipped.lines > bottom - top + 1 || clipped.cols > right - left + 1) block = clip;
    // Cleared only after the block is complete, and before the sheet acts on it, so that the next
    // redraw does not take these cells for a new paste.
    pasted_.clear();
    sheet_.paste(block, top, left);
}

void DetailedOutletSheetForm::redrawGrid()
{
    // Repainting is held back while the 14 x 36 = 504 cells are written, and must be switched on
    // again on the way out, or the grid would stay frozen.
    grid_.setRedraw(false);
    FillSintoGrid(grid_, sheet_.grid());
    grid_.setColComboList(33, QString::fromStdString(sheet_.faceColumnList()));
    grid_.setRedraw(true);
}

void DetailedOutletSheetForm::colourGrid()
{
    const int kind = sheet_.headingKind();
    // Sheet rows count from 1 and three heading rows come first, so sheet row 1 is grid row 3,
    // hence the + 2. The kind is fetched once and captured by value for the test of each column.
    ColourSintoGrid(grid_, sheet_.sheetRowNo() + 2, palette().color(QPalette::Button),
                    [kind](int col) { return SintoHeadingGreen(col, kind); });
}

void DetailedOutletSheetForm::showSheetPage()
{
    // shownPage_ keeps the dump of the last page between refreshes, which is what lets an
    // unchanged sketch be skipped.
    ShowSintoSheetPage(control<ScrollPicture>("Printer1"), [this](report::PageCanvas& c) { sheet_.drawSheetPage(c); }, shownPage_);
}

// Hyoji1's names: the name box of the kind shown holds the stored name, unless it is being typed in.
void DetailedOutletSheetForm::showNames()
{
    const Model& m = sheet_.model();
    // The name is kept by stage, pond, facility slot and section. The slot is used rather than the
    // row number, as the two are separate values of the sheet. The section is clamped, so a
    // SectionCase of 0 reads section 1.
    const std::string& name = m.OutletName.get(m.CurStage, m.CurPond, sheet_.sheetSlot(),
                                               std::clamp<int>(m.SectionCase, 1, kSectionCases));
    // The same name goes into the name boxes of all kinds, hidden ones included, so the box is
    // already right when another kind's frame comes up.
    for (const FieldPlace& p : kFields) {
        if (!p.name) continue;
        auto& box = control<NameField>(p.field);
        // Overwriting the box with the focus would throw away what is typed but not yet stored.
        if (!box.hasFocus()) box.setUtf8(name);
    }
}

// Copies the whole sheet to the controls and can be run after any event. Most of it is plain
// reading, but the take calls hand over a request once and clear it, so their results must be used
// here and not fetched a second time.
void DetailedOutletSheetForm::refresh()
{
    setWindowTitle(QString::fromStdString(sheet_.caption()));
    apply(sheet_.state());
    const Model& m = sheet_.model();
    place("Label2", sheet_.lateral() ? kLabel2Lateral : kLabel2Network);
    place("Combo3", sheet_.lateral() ? kCombo3Lateral : kCombo3Network);
    // Counts start at 1 and combo entries at 0. The clamp keeps an unset or too large count within
    // the list: 0 selects the first entry, 12 the tenth.
    control<QComboBox>("Combo3").setCurrentIndex(std::clamp<int>(m.OutletFacilityCount.get(m.CurStage, m.CurPond), 1, 10) - 1);
    control<QComboBox>("Combo1").setCurrentIndex(std::clamp<int>(m.SectionCaseCount.get(m.CurStage, m.CurPond), 1, 5) - 1);
    // The index is -1 when the list does not offer the sheet's kind, which leaves the combo
    // without a selection.
    control<QComboBox>("Combo2").setCurrentIndex(sheet_.kindComboIndex());
    control<QComboBox>("Combo4").setCurrentIndex(sheet_.scale() - 1);
    auto& bar = control<QScrollBar>("VScroll1");
    // The range is set before the value because a scroll bar cuts a value to its current range.
    // When the count grows from 4 to 5, the maximum goes from 5 to 6, and row 6 would be cut to 5
    // under the old range.
    bar.setRange(1, sheet_.scrollMax());
    bar.setValue(sheet_.sheetRowNo());
    // Texts are written only when the sheet asks for it, but the colours below are set on each
    // pass, since the marked row and its kind can change while the texts stay the same.
    if (sheet_.takeGridRefresh()) redrawGrid();
    colourGrid();
    showNames();
    // A closed sheet skips drawing the sketch; it is brought up to date by the first refresh after
    // opening.
    if (sheet_.sheetOpen()) showSheetPage();
    // The cursor moves after the texts and colours are in place, and the cell is then scrolled
    // into view.
    if (const std::optional<SintoCell> to = sheet_.takeCursor()) {
        grid_.setRow(to->row);
        grid_.setCol(to->col);
        grid_.ShowCell(to->row, to->col);
    }
    // The focus comes last and is deferred, so it is not given to a control before this refresh
    // has finished showing and filling it.
    const std::string focus = sheet_.takeFocus();
    if (!focus.empty()) focusLater(focus);
}


}  // namespace kelvo::gui
