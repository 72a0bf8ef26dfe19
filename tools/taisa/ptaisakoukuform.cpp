// The planned sediment volume by construction-area schedule, its window (see ptaisakoukuform.h).
#include "tools/taisa/ptaisakoukuform.h"

#include "chains/screennames.h"
#include "gui/flexgrid.h"
#include "gui/grideditor.h"
#include "gui/gridtexts.h"
#include "tools/taisa/ptaisashurui.h"
#include "tools/taisa/taisaframeform.h"

namespace kelvo::gui {

namespace {

// Builds the schedule window from a fixed list of control rows and connects its two grids to the
// controller. Typed cells and the grid menu both end in the controller's commit, which judges,
// stores and answers where the current cell moves. A refresh copies the texts of both tables back
// into the grids, after first reshaping the area grid if the item count changed. Grid pointers are
// fetched once the controls are built and have to be set before the first refresh.
constexpr int kItemLeft = 4080, kItemStep = 1440, kItemWidth = 1440;
constexpr int kRowHeadLeft = 2640, kRowHeadWidth = 1440;
constexpr int kFieldHeight = 300;
constexpr int kHeadTop = 1200, kNameTop = 1560, kVtTop = 1890;
constexpr int kTableTop = 2250, kTableHeight = 1500;
constexpr int kFaLeft = 3720, kFaWidth = 6405;
// The year column and four item columns take 370 + 4 * 1435 = 6110 of the grid's 6405. Item
// columns are 5 narrower than kItemStep, and column 2 starts at 3720 + 370 + 1435 = 5525, close
// under its heading at 5520.
constexpr int kFaYearWidth = 370, kFaItemWidth = 1435;
// The result headings are 300 high, so they end at 4560, exactly where the grid begins.
constexpr int kResultTop = 4260, kFbLeft = 2280, kFbTop = 4560, kFbWidth = 8280, kFbHeight = 1710;
// These have to agree with the labels above the grid: each item pair is 700 + 740 = 1440, the
// width of a Label21 label, and the totals are 800 + 900 = 1700, the width of Label22.
constexpr int kFbWidths[kTaisaFbCols] = {480, 700, 740, 700, 740, 700, 740, 700, 740, 800, 900};
constexpr int kPanelTop = 6360;
constexpr ControlStyle kHeadingStyle{.points = 12, .bold = true};
constexpr ControlStyle kCentred{.align = Align::Centre, .valign = VAlign::Middle, .border = Border::Single};
constexpr ControlStyle kPlain{.valign = VAlign::Middle, .border = Border::Single};
constexpr ControlStyle kWrapped{.border = Border::Single, .wrap = true};

// Built on the first call and then shared by later windows of this kind; the captions come from
// constants that outlive the list.
const std::vector<ControlRow>& Rows()
{
    static const std::vector<ControlRow> rows = [] {
        std::vector<ControlRow> r = {
            Styled({"Label1_1", ControlKind::Label, kTaisaScheduleCaption.c_str(), {480, 120, 5295, 375}}, kHeadingStyle),
            {"Label4", ControlKind::Label, kTaisaScheduleHeading.c_str(), {1560, 870, 5400, 270}},
            TaisaRaisedThree("Label60", "Label4", kTaisaScheduleHeading),
            {"Label2", ControlKind::Label, kTaisaCountCaption.c_str(), {7140, 870, 660, 270}},
            {"Text1", ControlKind::NumericField, "", {7845, 840, 400, 285}, "", kAllLayouts, 0},
            {"Label5", ControlKind::Label, kTaisaDevYearsCaption.c_str(), {8400, 870, 1380, 270}},
            {"Text2", ControlKind::NumericField, "", {9840, 840, 460, 285}, "", kAllLayouts, 1},
            Styled({"Label23", ControlKind::Label, "", {kRowHeadLeft, kHeadTop, kRowHeadWidth, 360}}, kPlain),
            Styled({"Label6", ControlKind::Label, kTaisaNameRow.c_str(), {kRowHeadLeft, kNameTop, kRowHeadWidth, kFieldHeight}},
                   kPlain),
            Styled({"Label12", ControlKind::Label, kTaisaScheduleVtRow.c_str(),
                    {kRowHeadLeft, kVtTop, kRowHeadWidth, kFieldHeight}},
                   kPlain),
            Styled({"Label17", ControlKind::Label, kTaisaScheduleAreaHeading.c_str(), {kRowHeadLeft, kTableTop, 615, kTableHeight}},
                   kWrapped),
            Styled({"Label3", ControlKind::Label, kTaisaYearHeading.c_str(), {3240, kTableTop, 480, kTableHeight}}, kWrapped),
            {"fa", ControlKind::Grid, "", {kFaLeft, kTableTop, kFaWidth, kTableHeight}, "", kAllLayouts, 10},
            {kTaisaCalcButtonName, ControlKind::CommandButton, kTaisaCalcButton.c_str(), {5640, 3840, 1455, 420}, "",
             kAllLayouts, 14},
            {"Label18", ControlKind::Label, kTaisaResultHeading.c_str(), {kFbLeft, 3930, 1200, 270}},
            Styled({"Label20", ControlKind::Label, kTaisaYearsColumn.c_str(), {kFbLeft, kResultTop, 480, 300}}, kCentred),
            Styled({"Label22", ControlKind::Label, kTaisaTotalColumn.c_str(), {kFbLeft + 480 + 4 * 1440, kResultTop, 1700, 300}},
                   kCentred),
            {"fb", ControlKind::Grid, "", {kFbLeft, kFbTop, kFbWidth, kFbHeight}},
        };
        // The arrays hold pointers to string literals, which live for the whole program, so the
        // rows may keep them after this function ends.
        const char* heads[4] = {"Label25", "Label27", "Label28", "Label29"};
        static const char* names[2][4] = {{"Text3_0", "Text3_1", "Text3_2", "Text3_3"},
                                           {"Text4_0", "Text4_1", "Text4_2", "Text4_3"}};
        // These labels start empty; the controller puts the item names in by control name when it
        // shows the results.
        static const char* results[4] = {"Label21_0", "Label21_1", "Label21_2", "Label21_3"};
        for (int i = 0; i < 4; ++i) {
            // Item 3 has index 2 and starts at 4080 + 2 * 1440 = 6960.
            const int left = kItemLeft + i * kItemStep;
            r.push_back(Styled({heads[i], ControlKind::Label, kTaisaItemHeadings[i].c_str(), {left, kHeadTop, kItemWidth, 360}},
                               kCentred));
            // The closing numbers give names 2..5 and unit volumes 6..9, which leaves 10 for the
            // area grid and 14 for the button.
            r.push_back({names[0][i], ControlKind::NameField, "", {left, kNameTop, kItemWidth, kFieldHeight}, "", kAllLayouts,
                         2 + i});
            r.push_back({names[1][i], ControlKind::NumericField, "", {left, kVtTop, kItemWidth, kFieldHeight}, "",
                         kAllLayouts, 6 + i});
            // Placed from the result grid's left edge past its 480 wide year column, not from
            // kItemLeft, because the two tables start at different positions.
            r.push_back(Styled({results[i], ControlKind::Label, "", {kFbLeft + 480 + i * 1440, kResultTop, 1440, 300}},
                               kCentred));
        }
        return r;
    }();
    return rows;
}

}  // namespace

SedimentScheduleForm::SedimentScheduleForm(SedimentSchedule& screen, Prompt& prompt, const ScreenExit& exit,
                                           QWidget* parent)
    : Form(prompt, parent), screen_(screen)
{
    setExit(exit);
    BuildTaisaMethodForm(*this, kSedimentByAreaScreen, Rows(), screen_, kPanelTop);

    // The lookup needs the controls made by the build step above, and refresh() dereferences both
    // pointers, so they are set before the form is started.
    fa_ = &control<FlexGrid>("fa");
    fa_->setRows(kTaisaFaRows);
    // Without a heading row, grid row 0 is year 1, which is how faCell() and faCommit() count.
    fa_->setFixedRows(0);
    fb_ = &control<FlexGrid>("fb");
    fb_->setRows(kTaisaFbRows);
    fb_->setCols(kTaisaFbCols);
    // The heading row and the year column are fixed, matching row 0 and column 0 of fbCell().
    fb_->setFixedRows(1);
    fb_->setFixedCols(1);
    // Set once, because this grid keeps its 11 columns for any item count; items not in use just
    // show blank cells.
    for (int c = 0; c < kTaisaFbCols; ++c) fb_->setColWidth(c, kFbWidths[c]);

    StartTaisaMethodForm(*this, screen_);

    GridEditing editing;
    // Asked of the controller each time, so the editable columns follow the item count without a
    // new setup.
    editing.editable = [this](int row, int col) { return screen_.faEditable(row, col); };
    editing.commit = [this](const GridEdit& e) {
        GridEditStored stored;
        // Only an edit ended by Enter may move the current cell; a refused area gives no move even
        // then.
        stored.moveTo = screen_.faCommit(e.row, e.col, e.text, e.end == GridEditEnd::Enter);
        return stored;
    };
    editing.menu.writable = [this](int row, int col) { return screen_.faEditable(row, col); };
    // The menu goes through the same commit as typing, so range check, change notice and year
    // count apply here too. The false means no move, which is why the result is dropped.
    editing.menu.clear = [this](int row, int col) { screen_.faCommit(row, col, "", false); };
    editing.menu.store = [this](int row, int col, const std::string& text) { screen_.faCommit(row, col, text, false); };
    editing.box = "Text";
    editGrid("fa", std::move(editing));

    refreshForm();
    centre();
}

// Needed whenever the item count changes: two items give three columns, the year and one for each
// item. The total is set first, so that the fixed column and the widths apply to columns that
// exist.
void SedimentScheduleForm::shapeAreaTable()
{
    fa_->setCols(screen_.faCols());
    fa_->setFixedCols(1);
    fa_->setColWidth(0, kFaYearWidth);
    for (int c = 1; c < screen_.faCols(); ++c) fa_->setColWidth(c, kFaItemWidth);
}

void SedimentScheduleForm::refresh()
{
    RefreshTaisaMethodForm(*this, screen_);
    // Has to come before the texts, which are written over fa_->Cols() columns; with the old count
    // a new item would get none. The controller's flag starts out true, so the first refresh
    // shapes the grid.
    if (screen_.takeColumnsChanged()) shapeAreaTable();
    // The earlier state is put back afterwards, so a refresh made while drawing is already off
    // does not turn it on again.
    const bool redraw = fa_->Redraw();
    fa_->setRedraw(false);
    ShowGridTexts(*fa_, 0, kTaisaFaRows, 0, fa_->Cols(), [&](int r, int c) { return screen_.faCell(r, c); });
    fa_->setRedraw(redraw);
    // Drawing is held back while the 21 rows of 11 cells are written.
    fb_->setRedraw(false);
    ShowGridTexts(*fb_, 0, kTaisaFbRows, 0, kTaisaFbCols, [&](int r, int c) { return screen_.fbCell(r, c); });
    fb_->setRedraw(true);
    // Comes after the reshaping, so the column exists. The position is handed over once, after a
    // load, and later refreshes leave the user's cell alone.
    if (const auto cell = screen_.takeCursor()) {
        fa_->setRow(cell->first);
        fa_->setCol(cell->second);
    }
}

}  // namespace kelvo::gui
