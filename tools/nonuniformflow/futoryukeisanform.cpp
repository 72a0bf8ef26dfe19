// The non-uniform flow tool's window (see futoryukeisanform.h).
#include "tools/nonuniformflow/futoryukeisanform.h"

#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTimer>

#include "chains/pondchains.h"
#include "gui/flexgrid.h"
#include "gui/fonts.h"
#include "gui/grideditor.h"
#include "gui/gridtexts.h"
#include "gui/namefield.h"
#include "gui/openform.h"
#include "gui/optiongroup.h"
#include "gui/sketchpicture.h"
#include "tools/common/toolprintpanelform.h"
#include "report/figures/channelsection.h"

namespace kelvo::gui {

namespace {

// The client area (twips): wider than the old 12975 so that the print panel stands beside the
// section panel.
constexpr int kClientWidth = 13800, kClientHeight = 9390;
// Text size in points, used for the whole window's font; the places and column widths here are in
// twips.
constexpr double kScreenPoints = 9;
// Height of an input field. A label beside one is 270 high and starts 30 lower, so it spans 30 to
// 300 of the field's 330 and stands centred on it.
constexpr int kField = 330;
// One width for each grid column, the row-number column 0 first. An entry left out would still
// compile and give a column of width 0. The widths add up to 15950 against the grid's 10815, so
// the last compound columns are reached by scrolling.
constexpr int kColWidths[kFutoGridCols] = {475, 1415, 1300, 1300, 1100, 1200, 960, 860, 860,
                                           760, 760,  860,  860,  760,  760,  860,  860};
// The print panel starts right of the section panel, which ends at 120 + 6855 = 6975, and below
// the file frame, which ends at 4680 + 855 = 5535. Its tab numbers start at 60, after the section
// fields (20 to 44) and before the bottom buttons (70 and 71), so a new field must keep within
// these ranges.
constexpr int kPanelLeft = 7080, kPanelTop = 6240, kPanelFirstTab = 60;
const QColor kLightGreen(0, 255, 0);

// Rows of the two section panels (twips within their frames).
constexpr int kRow0 = 300, kRowStep = 390;
// Top of field row k within a section panel: RowTop(0) = 300 and RowTop(7) = 300 + 7 * 390 = 3030.
// A field in row 7 thus ends at 3360, inside the compound panel's height of 3495; the single panel
// is 3375 high and uses rows 0 to 6.
constexpr int RowTop(int k) { return kRow0 + kRowStep * k; }
// The section sketches (twips within their panels), right of the fields under "↑流れ".
constexpr TwipsPlace kSingleSketchPlace = {3540, RowTop(1), 2955, 1500};
// The middle column of fields ends at 3360 + 900 = 4260, so the sketch starts 120 right of it, and
// it ends at 4380 + 2115 = 6495, 120 short of the frame's width. Widening a field of that column
// needs this place moved too.
constexpr TwipsPlace kCompoundSketchPlace = {4380, RowTop(1), 2115, 1500};

// A row holds name, kind, caption, place, enclosing frame, layouts, tab number and tip. A place
// counts from the enclosing frame, or from the client area when none is named, and a frame's row
// stands before the rows inside it. The names are plain strings that the constructor, the refresh
// and the case's field rows use to find the controls, so the compiler does not notice a renamed
// one. Frame4 and Frame3 lie at the same spot in Frame5; fillPanel shows one of them.
constexpr ControlRow kControls[] = {
    {"Frame7", ControlKind::Frame, "", {1320, 240, 10095, 1455}},
    {"Label1", ControlKind::Label, "河道断面数", {240, 360, 1020, 270}, "Frame7", kAllLayouts, kNoTab, "2以上の数値"},
    {"Text1", ControlKind::NumericField, "", {1320, 330, 560, kField}, "Frame7", kAllLayouts, 0},
    {"Label3", ControlKind::Label, "射流判別フルード数Fr(1.0)", {2040, 360, 2460, 270}, "Frame7"},
    {"Text4", ControlKind::NumericField, "", {4560, 330, 580, kField}, "Frame7", kAllLayouts, 3},
    {"Frame1", ControlKind::Frame, "ﾌﾙｰﾄﾞ数計算時の水深", {5280, 120, 4695, 645}, "Frame7"},
    {"Option1", ControlKind::OptionButton, "水理水深(断面積/水面幅)", {120, 270, 2880, 300}, "Frame1", kAllLayouts, 4,
     "断面が一様な河川等に適用"},
    {"Option2", ControlKind::OptionButton, "径深", {3120, 270, 900, 300}, "Frame1", kAllLayouts, 5,
     "断面が一様でない河川等に適用"},
    {"Frame15", ControlKind::Frame, "河道断面", {120, 720, 2175, 645}, "Frame7"},
    {"Option3", ControlKind::OptionButton, "単断面", {120, 270, 960, 300}, "Frame15", kAllLayouts, 1},
    {"Option4", ControlKind::OptionButton, "複断面", {1080, 270, 960, 300}, "Frame15", kAllLayouts, 2},
    {"Label4", ControlKind::Label, "流速水頭の補正係数 ", {2400, 975, 1800, 270}, "Frame7"},
    {"Combo2", ControlKind::ComboBox, "", {4200, 945, 915, kField}, "Frame7", kAllLayouts, 6},
    {"Label5", ControlKind::Label, " 計算開始水位(下流側)", {5220, 975, 2040, 270}, "Frame7"},
    {"Combo1", ControlKind::ComboBox, "", {7260, 945, 1275, kField}, "Frame7", kAllLayouts, 7},
    {"Text2", ControlKind::NumericField, "", {8580, 945, 960, kField}, "Frame7", kAllLayouts, 8},
    {"Label2", ControlKind::Label, "(m)", {9600, 975, 360, 270}, "Frame7"},

    {"Command3", ControlKind::CommandButton, "断面表示", {11520, 1080, 1080, 615}, "", kAllLayouts, kNoTab, "河川断面を表示"},
    {"Command8", ControlKind::CommandButton, "一行追加", {120, 1800, 1140, 420}, "", kAllLayouts, kNoTab,
     "カーソルのある行の上に１行挿入される"},
    {"Command9", ControlKind::CommandButton, "一行削除", {120, 2280, 1140, 420}, "", kAllLayouts, kNoTab,
     "カーソルのある行が削除される"},
    {"Command10", ControlKind::CommandButton, "数値消去", {120, 2760, 1140, 420}, "", kAllLayouts, kNoTab,
     "データをすべて０にします。誤って必要なデータを消さないように！"},
    {"fa", ControlKind::Grid, "", {1320, 1800, 10815, 2700}, "", kAllLayouts, 9},

    // The section panel reaches left under the row buttons, so that each panel has room for its
    // sketch beside the fields; "戻る" stands above the panels.
    {"Frame5", ControlKind::Frame, "河道断面", {120, 4680, 6855, 4215}},
    {"Label34", ControlKind::Label, "No.1", {1800, 240, 900, 300}, "Frame5"},
    {"Command2", ControlKind::CommandButton, "戻る", {5880, 120, 855, 420}, "Frame5"},
    // the single-section panel: the left column down to HR, DL and DR beside HL and HR, the
    // sketch headed by the flow's direction on the right
    // (the panels are framed without a title: the section panel around them has it)
    {"Frame4", ControlKind::Frame, "", {120, 600, 6615, 3375}, "Frame5"},
    {"Label26", ControlKind::Label, "断面名称", {120, RowTop(0) + 30, 1080, 270}, "Frame4"},
    {"Text26", ControlKind::NameField, "", {1200, RowTop(0), 2220, kField}, "Frame4", kAllLayouts, 20},
    {"Label27", ControlKind::Label, "距離(m)", {120, RowTop(1) + 30, 1080, 270}, "Frame4"},
    {"Text27", ControlKind::NumericField, "", {1200, RowTop(1), 900, kField}, "Frame4", kAllLayouts, 21},
    {"Label15", ControlKind::Label, "河床高(m)", {120, RowTop(2) + 30, 1080, 270}, "Frame4"},
    {"Text15", ControlKind::NumericField, "", {1200, RowTop(2), 900, kField}, "Frame4", kAllLayouts, 22},
    {"Label16", ControlKind::Label, "粗度係数 n= ", {120, RowTop(3) + 30, 1080, 270}, "Frame4"},
    {"Text16", ControlKind::NumericField, "", {1200, RowTop(3), 900, kField}, "Frame4", kAllLayouts, 23},
    {"Label19", ControlKind::Label, "Ｂ（ｍ）=", {120, RowTop(4) + 30, 1080, 270}, "Frame4", kAllLayouts, kNoTab, "河床幅"},
    {"Text19", ControlKind::NumericField, "", {1200, RowTop(4), 900, kField}, "Frame4", kAllLayouts, 24, "河床幅"},
    {"Label20", ControlKind::Label, "ＨＬ（ｍ）=", {120, RowTop(5) + 30, 1080, 270}, "Frame4"},
    {"Text20", ControlKind::NumericField, "", {1200, RowTop(5), 900, kField}, "Frame4", kAllLayouts, 25},
    {"Label23", ControlKind::Label, "ＨR（ｍ）=", {120, RowTop(6) + 30, 1080, 270}, "Frame4"},
    {"Text23", ControlKind::NumericField, "", {1200, RowTop(6), 900, kField}, "Frame4", kAllLayouts, 26},
    {"Label21", ControlKind::Label, "ＤＬ=", {2160, RowTop(5) + 30, 480, 270}, "Frame4"},
    {"Text21", ControlKind::NumericField, "", {2640, RowTop(5), 780, kField}, "Frame4", kAllLayouts, 27},
    {"Label22", ControlKind::Label, "ＤＲ=", {2160, RowTop(6) + 30, 480, 270}, "Frame4"},
    {"Text22", ControlKind::NumericField, "", {2640, RowTop(6), 780, kField}, "Frame4", kAllLayouts, 28},
    {"Label40", ControlKind::Label, "↑流れ", {kSingleSketchPlace.left, RowTop(0) + 30, 900, 270}, "Frame4"},
    {"Picture4", ControlKind::Custom, "", kSingleSketchPlace, "Frame4"},
    // the compound-section panel: name to DL on the left, DR to HUR in the middle, the sketch on
    // the right
    {"Frame3", ControlKind::Frame, "", {120, 600, 6615, 3495}, "Frame5"},
    {"Label41", ControlKind::Label, "↑流れ", {kCompoundSketchPlace.left, RowTop(0) + 30, 900, 270}, "Frame3"},
    {"Picture5", ControlKind::Custom, "", kCompoundSketchPlace, "Frame3"},
    {"Label30", ControlKind::Label, "断面名称", {120, RowTop(0) + 30, 1080, 270}, "Frame3"},
    {"Text30", ControlKind::NameField, "", {1200, RowTop(0), 3060, kField}, "Frame3", kAllLayouts, 30},
    {"Label31", ControlKind::Label, "距離(m)", {120, RowTop(1) + 30, 1080, 270}, "Frame3"},
    {"Text31", ControlKind::NumericField, "", {1200, RowTop(1), 900, kField}, "Frame3", kAllLayouts, 31},
    {"Label28", ControlKind::Label, "河床高(m)", {120, RowTop(2) + 30, 1080, 270}, "Frame3"},
    {"Text28", ControlKind::NumericField, "", {1200, RowTop(2), 900, kField}, "Frame3", kAllLayouts, 32},
    {"Label29", ControlKind::Label, "粗度係数 n= ", {120, RowTop(3) + 30, 1080, 270}, "Frame3"},
    {"Text29", ControlKind::NumericField, "", {1200, RowTop(3), 900, kField}, "Frame3", kAllLayouts, 33},
    {"Label6", ControlKind::Label, "Ｂ（m）=", {120, RowTop(4) + 30, 1080, 270}, "Frame3", kAllLayouts, kNoTab, "河床幅"},
    {"Text6", ControlKind::NumericField, "", {1200, RowTop(4), 900, kField}, "Frame3", kAllLayouts, 34, "河床幅"},
    {"Label7", ControlKind::Label, "ＨＬ（m）=", {120, RowTop(5) + 30, 1080, 270}, "Frame3"},
    {"Text7", ControlKind::NumericField, "", {1200, RowTop(5), 900, kField}, "Frame3", kAllLayouts, 35},
    {"Label8", ControlKind::Label, "ＨR（m）=", {120, RowTop(6) + 30, 1080, 270}, "Frame3"},
    {"Text8", ControlKind::NumericField, "", {1200, RowTop(6), 900, kField}, "Frame3", kAllLayouts, 36},
    {"Label11", ControlKind::Label, "ＤＬ=", {120, RowTop(7) + 30, 1080, 270}, "Frame3"},
    {"Text11", ControlKind::NumericField, "", {1200, RowTop(7), 900, kField}, "Frame3", kAllLayouts, 37},
    {"Label12", ControlKind::Label, "ＤＲ=", {2280, RowTop(1) + 30, 1080, 270}, "Frame3"},
    {"Text12", ControlKind::NumericField, "", {3360, RowTop(1), 900, kField}, "Frame3", kAllLayouts, 38},
    {"Label9", ControlKind::Label, "ＢＬ（m）=", {2280, RowTop(2) + 30, 1080, 270}, "Frame3"},
    {"Text9", ControlKind::NumericField, "", {3360, RowTop(2), 900, kField}, "Frame3", kAllLayouts, 39},
    {"Label10", ControlKind::Label, "ＢＲ（m）=", {2280, RowTop(3) + 30, 1080, 270}, "Frame3"},
    {"Text10", ControlKind::NumericField, "", {3360, RowTop(3), 900, kField}, "Frame3", kAllLayouts, 40},
    {"Label13", ControlKind::Label, "ＵＬ=", {2280, RowTop(4) + 30, 1080, 270}, "Frame3"},
    {"Text13", ControlKind::NumericField, "", {3360, RowTop(4), 900, kField}, "Frame3", kAllLayouts, 41},
    {"Label14", ControlKind::Label, "ＵＲ=", {2280, RowTop(5) + 30, 1080, 270}, "Frame3"},
    {"Text14", ControlKind::NumericField, "", {3360, RowTop(5), 900, kField}, "Frame3", kAllLayouts, 42},
    {"Label24", ControlKind::Label, "ＨUＬ（m）=", {2280, RowTop(6) + 30, 1080, 270}, "Frame3"},
    {"Text24", ControlKind::NumericField, "", {3360, RowTop(6), 900, kField}, "Frame3", kAllLayouts, 43},
    {"Label25", ControlKind::Label, "ＨUR（m）=", {2280, RowTop(7) + 30, 1080, 270}, "Frame3"},
    {"Text25", ControlKind::NumericField, "", {3360, RowTop(7), 900, kField}, "Frame3", kAllLayouts, 44},

    {"Frame2", ControlKind::Frame, "", {7080, 4680, 3495, 855}},
    {"Command5", ControlKind::CommandButton, "ﾌｧｲﾙを開く", {120, 300, 1560, 420}, "Frame2"},
    {"Command6", ControlKind::CommandButton, "ファイル保存", {1800, 300, 1560, 420}, "Frame2"},

    {"Command20", ControlKind::CommandButton, "ﾒﾆｭｰ", {11040, 8520, 855, 615}, "", kAllLayouts, 71},
    {"Command21", ControlKind::CommandButton, "印刷", {12000, 8520, 1380, 615}, "", kAllLayouts, 70},
};

// The order carries meaning: the list position goes to chooseAlpha as it is, and refresh selects
// position FutoAlphaChoice - 1.
constexpr const char* kAlphaItems[] = {" 1.00", " 1.10"};
// The position goes to chooseStartMode, and refresh selects FutoStartMode - 1, so a start mode of
// 1 shows the first entry. Reordering the texts would change what a stored case appears to say.
constexpr const char* kStartItems[] = {"常流水深", "限界水深", "任意水深"};

}  // namespace

// Builds the controls, loads the case, then attaches the handlers and fills the window from the
// model. The order matters: the lists are filled before their handlers exist, and the case must
// have its defaults before the first refresh reads them. The handlers pass the user's input to the
// case; refresh carries the case's state back to the controls.
NonUniformFlowForm::NonUniformFlowForm(FutoCase& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent)
    : Form(prompt, parent), case_(screen)
{
    OpenForm(*this, exit, kNonUniformFlowScreen);
    setWindowTitle(QString::fromStdString(kFutoTitle));
    setFont(UiFont(kGothicFace, kScreenPoints));
    // The function makes the widgets of the Custom rows, which are Picture4 and Picture5, so
    // testing for one name is enough to tell the compound sketch from the single one. A third
    // Custom row would get the single-section sketch unless it is handled here.
    build(kControls, [](const ControlRow& row, QWidget& parent) -> QWidget* {
        const bool compound = std::string_view(row.name) == "Picture5";
        const TwipsPlace at = row.place;
        auto* picture = new SketchPicture(&parent);
        // The sketch is drawn later than this call, so the lambda keeps its own copies of the
        // section form and the place instead of references to locals. It draws to the row's width
        // and height in twips.
        picture->setSketch([compound, at](report::DrawSurface& s) {
            report::DrawSectionShapeSketch(s, compound, at.width, at.height);
        });
        return picture;
    });
    build(ToolPrintPanelRows(case_.panel().names(), kPanelLeft, kPanelTop, kPanelFirstTab));
    setClientSize(kClientWidth, kClientHeight);

    // Gives unset conditions their defaults and makes the tables long enough before anything below
    // reads the model. The lists show choice - 1, so a choice still at 0 would select index -1,
    // which is no entry.
    case_.load();
    grid_ = &control<FlexGrid>("fa");
    // Only the columns are fixed here. The number of rows follows the section count and is set in
    // refresh.
    grid_->setCols(kFutoGridCols);
    grid_->setFixedCols(1);
    for (int c = 0; c < kFutoGridCols; ++c) grid_->setColWidth(c, kColWidths[c]);
    // Adding the first item to an empty list makes it the current one. The handlers are attached
    // further down, so this filling cannot reach chooseAlpha or chooseStartMode and overwrite the
    // case's choice.
    for (const char* item : kAlphaItems) control<QComboBox>("Combo2").addItem(QString::fromUtf8(item));
    for (const char* item : kStartItems) control<QComboBox>("Combo1").addItem(QString::fromUtf8(item));

    // The grid: a typed edit or a paste is stored; Enter moves on by the section form's columns.
    GridEditing editing;
    // Keeps the case's current section on the touched row, for the row commands and the section
    // panel. The heading row is ignored, so the last section stays current. With few sections the
    // grid still shows 9 section rows, so the current section can be greater than the count.
    editing.touched = [this](const GridTouch& t) {
        if (t.row >= 1) case_.setCurrentSection(t.row);
    };
    // Leaves out the headings and the row numbers only. Columns 11 to 16 can be edited for a
    // single section too, though Enter does not go there.
    editing.editable = [](int row, int col) { return row >= 1 && col >= 1; };
    // The text is stored before the next cell is asked for. Only Enter moves the cursor by the
    // section form: for a single section, Enter in column 10 of section 3 goes to column 1 of
    // section 4 if there is one. An edit ended in another way gives no target.
    editing.commit = [this](const GridEdit& e) {
        case_.commitCell(e.row, e.col, e.text);
        GridEditStored stored;
        if (e.end == GridEditEnd::Enter) stored.moveTo = case_.enterStep(e.row, e.col);
        markStored();
        return stored;
    };
    editing.menu.clear = [this](int row, int col) { case_.clearCell(row, col); };
    // Pasted text takes the same way as typed text, so both get the same reading of numbers and
    // the same end names.
    editing.menu.store = [this](int row, int col, const std::string& text) { case_.commitCell(row, col, text); };
    editing.menu.writable = [](int row, int col) { return row >= 1 && col >= 1; };
    // A paste can put an end name on a middle section. With section 1 named "下流端", a section 3
    // given the same name loses it here.
    editing.menu.redraw = [this] { case_.tidyEndNames(); };
    editGrid("fa", std::move(editing));

    // The conditions and the fields of both section panels are bound in one call, including those
    // of the panel that is hidden at the moment. The rows are moved out of the temporary list,
    // which lives until the loop ends.
    FieldRows fields = case_.conditionFields();
    for (FieldRow& row : case_.panelFields()) fields.push_back(std::move(row));
    bindFields(std::move(fields));

    // Each option button carries the model's own value, so a choice is stored without translation.
    // The group is kept in a member because refresh uses it to show the case's choice.
    sectionType_ = &optionGroup({{"Option3", kFutoSingle}, {"Option4", kFutoCompound}});
    onChoice(*sectionType_, [this](int v) { case_.chooseSectionType(static_cast<int16_t>(v)); });
    depthMode_ = &optionGroup({{"Option1", kFutoDepthAT}, {"Option2", kFutoDepthR}});
    onChoice(*depthMode_, [this](int v) { case_.chooseDepthMode(static_cast<int16_t>(v)); });
    onChosen("Combo2", [this](int index) { case_.chooseAlpha(index); });
    onChosen("Combo1", [this](int index) { case_.chooseStartMode(index); });

    for (const char* name : {"Text26", "Text30"}) {
        auto& field = control<NameField>(name);
        const bool compound = std::string(name) == "Text30";
        // textEdited is sent for the user's typing and not when the program sets the text, so a
        // name filled in by fillPanel does not come back as an edit and mark the case changed.
        connect(&field, &QLineEdit::textEdited, this, [this, compound](const QString& text) {
            run(kScreenWorkDoing, [this, compound, text] { case_.nameTyped(compound, text.toStdString()); });
        });
        // An empty name of the first or last section gets its end name in the case only. fillPanel
        // leaves a focused field alone, so the box does not change under the cursor.
        onFocus(name, [this] { case_.nameFocused(); });
        // Leaving the name, wherever the user went, goes on to the distance below it.
        const std::string distance = compound ? "Text31" : "Text27";
        onLeave(name, [this, distance] { focusLater(distance); });
    }

    WireToolPrintPanel(form(), case_.panel());

    onClick("Command3", [this] { showPanel(true); });
    // A double click on a section row opens the panel on it, as "断面表示" does; the cell the box
    // opened on is stored back unchanged as the current cell goes to the row's first column.
    connect(grid_, &FlexGrid::doubleClicked, this, [this] {
        const int row = grid_->Row();
        if (row < 1) return;
        run(kScreenWorkDoing, [this, row] {
            case_.setCurrentSection(row);
            showPanel(true);
        });
        grid_->setCol(1);
        grid_->setFocus(Qt::OtherFocusReason);
    });
    // Closes the panel and goes on to the next section, so that sections can be entered one after
    // another: with 5 sections, closing on 2 leads to row 3, and closing on 5 stays on 5.
    onClick("Command2", [this] {
        showPanel(false);
        const int n = case_.model().sectionCount();
        if (case_.currentSection() < n) case_.setCurrentSection(case_.currentSection() + 1);
        // The lower limit of 1 keeps the cursor off the heading row when no section is current,
        // which the case stores as 0.
        grid_->setRow(std::max(case_.currentSection(), 1));
        grid_->setCol(1);
        focusLater("fa");
    });
    onClick("Command8", [this] { case_.insertRow(); });
    onClick("Command9", [this] { case_.deleteRow(); });
    onClick("Command10", [this] { case_.clearValues(); });
    // The returned flag is not needed here: a refused file has already been told to the user, and
    // a cancelled choice needs no further step.
    onClick("Command5", [this] { case_.open(); });
    onClick("Command6", [this] { case_.save(); });
    // Both commands may return no route, and the window then stays: after a refused check, when
    // the preview was shown over the screen, or when the save was cancelled.
    onRoute("Command21", RouteTarget(), [this] { return case_.calculateAndPrint(); });
    onRoute("Command20", RouteTarget(), [this] { return case_.menu(); });

    grid_->setRow(1);
    grid_->setCol(1);
    // Sets the flag only, so it has to come before the refresh that hides or shows the frame by
    // it.
    showPanel(false);
    refreshForm();
    centre();
}

// Records whether the section panel is wanted; the frame itself changes when fillPanel next runs.
void NonUniformFlowForm::showPanel(bool shown)
{
    panelShown_ = shown;
    // Sections count from 1 and 0 means that none was touched yet. The panel's fields are bound to
    // the current section, so opening it first makes section 1 current.
    if (shown && case_.currentSection() == 0) case_.setCurrentSection(1);
}

// Shows the panel that fits the section form and fills its heading and name. The numeric fields
// are not touched here, as they are bound through the case's field rows.
void NonUniformFlowForm::fillPanel()
{
    const bool compound = case_.model().FutoSectionType == kFutoCompound;
    setShown("Frame5", panelShown_);
    setShown("Frame4", !compound);
    setShown("Frame3", compound);
    // For display only: with no current section the panel is headed No.1, but the case's current
    // section stays 0.
    const int k = std::max(case_.currentSection(), 1);
    control<QLabel>("Label34").setText(QStringLiteral("No.") + QString::number(k));
    // The current section may be a blank grid row beyond the count, so the index is checked
    // against the table's upper bound and an empty name is shown past it.
    const std::string name = k <= case_.model().FutoSecName.ubound() ? case_.model().FutoSecName(k) : std::string();
    auto& field = control<NameField>(compound ? "Text30" : "Text26");
    // The field is written only when the text differs and the user is not in it; setting the text
    // during typing would move the cursor.
    if (field.utf8() != name && !field.hasFocus()) field.setUtf8(name);
}

// Brings the whole window in line with the case and the model: buttons and fields, print panel,
// conditions, grid and section panel. It must not store the user's choices anew, which is why the
// lists are set with their signals blocked.
void NonUniformFlowForm::refresh()
{
    // Works out the buttons in the case's state, which the next line puts on the controls; in the
    // other order they would lag one refresh behind the print choice.
    case_.applyButtons();
    apply(case_.state());
    RefreshToolPrintPanel(form(), case_.panel());
    const Model& m = case_.model();

    // conditions: the options show the case's choice, kept from an earlier visit or read from a file
    sectionType_->show(m.FutoSectionType);
    depthMode_->show(m.FutoFroudeDepthMode);
    {
        // Without the blockers, setCurrentIndex could report the shown choice as a new one, which
        // would store it again and could mark the result as out of date. They end with this block.
        const QSignalBlocker alpha(&control<QComboBox>("Combo2"));
        control<QComboBox>("Combo2").setCurrentIndex(static_cast<int>(m.FutoAlphaChoice) - 1);
        const QSignalBlocker start(&control<QComboBox>("Combo1"));
        control<QComboBox>("Combo1").setCurrentIndex(m.FutoStartMode - 1);
    }
    // The level field and its unit belong to the start mode with a given level, so they appear and
    // vanish together.
    setShown("Text2", case_.startLevelShown());
    setShown("Label2", case_.startLevelShown());
    setCaption("Frame2", case_.fileCaption());

    // the grid, its heading colours by the section form
    case_.tidyEndNames();
    // Drawing is held back while rows, texts and colours change and is let go once they are done.
    // The end names are tidied before this, so the texts read below are already the final ones.
    grid_->setRedraw(false);
    // The row count is touched only when it differs: 12 sections need 13 rows with the heading,
    // while 3 sections still show 10.
    if (grid_->Rows() != case_.gridRows()) {
        grid_->setRows(case_.gridRows());
        grid_->setFixedRows(1);
    }
    // The coloured headings end where Enter wraps to the next section: column 16 for a compound
    // section, column 10 for a single one.
    const int lastGreen = case_.lastEnterCol() == kFutoLastCompoundCol ? kFutoLastCompoundCol : kFutoLastSingleCol;
    // Starts at row 0 and column 0, so the case also supplies the headings and the row numbers;
    // rows beyond the section count come back blank.
    ShowGridTexts(*grid_, 0, grid_->Rows(), 0, kFutoGridCols, [&](int r, int c) { return case_.cellText(r, c); });
    // The colours are set at each refresh, as the section form may have changed. The columns after
    // the last green one get the window's colour back, or they would stay green after a switch
    // from compound to single.
    for (int c = 1; c < kFutoGridCols; ++c)
        grid_->setCellBackColor(0, c, c <= lastGreen ? kLightGreen : palette().color(QPalette::Window));
    grid_->setRedraw(true);
    fillPanel();
}


}  // namespace kelvo::gui
