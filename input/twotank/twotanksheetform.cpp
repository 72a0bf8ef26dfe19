// The window part both two-tank outlet sheets share (see twotanksheetform.h).
#include "input/twotank/twotanksheetform.h"

#include <QComboBox>
#include <QPalette>
#include <QScrollBar>

#include <string>
#include <vector>

#include "gui/flexgrid.h"
#include "gui/fonts.h"
#include "gui/gridedit.h"
#include "gui/grideditmenu.h"
#include "gui/namefield.h"
#include "gui/print/pagepainter.h"
#include "gui/print/qtmetrics.h"
#include "gui/scrollpicture.h"
#include "gui/twips.h"
#include "input/detailedoutlet/horyusisetusintoform.h"
#include "input/detailedoutlet/sheetfields.h"
#include "input/twotank/toshigatahoryusisetu1.h"
#include "input/twotank/toshigatahoryusisetu2.h"

namespace kelvo::gui {

namespace {

constexpr int kClientWidth = 15300, kClientHeight = 9450;
// Position 1 therefore sits in grid row 3. colourGrid depends on this offset to mark the row of
// the position the sheet is at.
constexpr int kFirstPositionRow = 2;  // grid row of position p: p + 2
constexpr int kKindCol = 3;           // the grid's kind column, edited with the kind list

// Puts a bar before each item, the first included, so {"A", "B"} gives "|A|B" and an empty list
// gives an empty string.
std::string JoinList(const std::vector<std::string>& items)
{
    std::string list;
    for (const std::string& item : items) list += "|" + item;
    return list;
}

}  // namespace

// grid_ is a reference, so the controls must exist before it can be bound: its initialiser builds
// the window and then looks up "fa". look_ is declared after grid_, so `look` is moved from only
// once the builder has used it. Keep that member order.
template <class Sheet>
TwoTankSheetForm<Sheet>::TwoTankSheetForm(Sheet& sheet, Prompt& prompt, const ScreenExit& exit, TwoTankSheetLook look,
                                          QWidget* parent)
    : Form(prompt, parent), sheet_(sheet), grid_([this, &look]() -> FlexGrid& {
          setObjectName(QString::fromStdString(look.screen));
          setFont(UiFont(kGothicFace, kScreenFontPoints));
          auto scrollBar = [](const ControlRow&, QWidget& parent) -> QWidget* {
              return new QScrollBar(Qt::Vertical, &parent);
          };
          look.build(form(), scrollBar);
          return control<FlexGrid>("fa");
      }()),
      look_(std::move(look))
{
    setExit(exit);
    setClientSize(kClientWidth, kClientHeight);

    ShapeSintoGrid(grid_);

    wireGrid();
    wireSheet();
    wireButtons();
}

// The lists must be filled before refreshForm, because refresh picks the kind list's entry by
// index and an empty combo box has no entry to pick. The grid's kind column gets the same items as
// Combo2, so both lists offer the same kinds.
template <class Sheet>
void TwoTankSheetForm<Sheet>::start(const std::vector<ComboList>& ownLists)
{
    sheet_.load();
    auto fill = [this](const char* name, const std::vector<std::string>& items) {
        auto& combo = control<QComboBox>(name);
        for (const std::string& item : items) combo.addItem(QString::fromStdString(item));
    };
    for (const auto& [name, items] : ownLists) fill(name, items);
    fill("Combo2", sheet_.kindItems());
    fill("Combo4", sheet_.scaleItems());
    grid_.setColComboList(kKindCol, QString::fromStdString(JoinList(sheet_.kindItems())));
    refreshForm();
    centre();
}

// The grid's own editor stores on afterEdit (once the handler that moved the cell has ended); a
// click or a key follows the position on the individual-input sheet; Enter moves on by the sheet's rule.
template <class Sheet>
void TwoTankSheetForm<Sheet>::wireGrid()
{
    // the editor opens only on the cells that take a value
    InCellEditing editing = SintoCellEditing(sheet_, grid_, [this] { markStored(); });

    // A reference into `editing`, so the hooks have to be set before `editing` is moved into
    // editGridInCell below.
    GridEditHooks& hooks = editing.menu;
    hooks.writable = [this](int row, int col) { return sheet_.cellEditable(row, col); };
    hooks.clear = [this](int row, int col) { sheet_.cutCell(row, col); };
    hooks.store = [this](int row, int col, const std::string& text) { sheet_.pasteCell(row, col, text); };
    // The clear and store hooks change only the sheet. Closing the edit, marking the data as
    // stored and showing the result happen here.
    hooks.redraw = [this] {
        sheet_.editDone();
        markStored();
        refreshForm();
    };
    editGridInCell("fa", std::move(editing));
}

// Each name box writes through the same storeName and refresh fills them all from nameShown, so
// the boxes are several views of one stored name. The handlers copy `name` and `next`, which are
// locals of the loop and gone by the time a key is pressed.
template <class Sheet>
void TwoTankSheetForm<Sheet>::wireSheet()
{
    bindFields(sheet_.fields());
    for (const TwoTankNameBox& box : look_.names) {
        const std::string name = box.field;
        control<NameField>(name).setByteLimit(kSheetNameBytes);
        onLeave(name, [this, name] {
            sheet_.storeName(control<NameField>(name).utf8());
            markStored();
        });
        // Enter moves on to the next box of the panel when it is shown, never pressing a button
        const std::string next = box.next;
        onKeyDown(name, [this, next](int keyCode, int) {
            if (keyCode != kGridKeyEnter) return false;
            // An empty `next` is tested first, so no control is looked up for it. isVisible is
            // also false when the panel around the box is hidden, and Enter then goes to the next
            // button.
            const bool shown = !next.empty() && control<QWidget>(next).isVisible();
            focusLater(shown ? next : kSheetNextButton);
            return true;
        });
    }
    for (const char* combo : {"Combo2", "Combo4"}) swallowEnter(combo);
    onChosen("Combo2", [this](int index) { sheet_.chooseKind(index); });
    onChosen("Combo4", [this](int index) { sheet_.chooseScale(index); });
}

template <class Sheet>
void TwoTankSheetForm<Sheet>::wireButtons()
{
    onRoute("Command21", look_.nextScreen, [this] { return sheet_.next(); });
    // Decided at compile time for each sheet type: a sheet class without inletTool gets no
    // Command3 route, and the call isn't compiled for it.
    if constexpr (requires { sheet_.inletTool(); })
        onRoute("Command3", kInletToolScreen, [this] { return sheet_.inletTool(); });
    WireSintoSheetControls(form(), sheet_);
}

template <class Sheet>
void TwoTankSheetForm<Sheet>::colourGrid()
{
    // Columns up to the kind column count as in use once there is a heading kind (0 or more). For
    // the columns to its right TwoTankColumnOfKind decides by that kind.
    const int kind = sheet_.headingKind();
    ColourSintoGrid(grid_, sheet_.position() + kFirstPositionRow, palette().color(QPalette::Button),
                    [kind](int col) { return col <= kKindCol ? kind >= 0 : TwoTankColumnOfKind(col, kind); });
}

template <class Sheet>
void TwoTankSheetForm<Sheet>::refresh()
{
    setWindowTitle(QString::fromStdString(sheet_.caption()));
    apply(sheet_.state());
    control<QComboBox>("Combo2").setCurrentIndex(sheet_.kindComboIndex());
    refreshOwn();
    auto& bar = control<QScrollBar>("VScroll1");
    // The range goes first because a Qt scroll bar clamps its value to the range it has at that
    // moment. With an old range of 1 to 3, position 5 would be cut to 3.
    bar.setRange(1, sheet_.scrollMax());
    bar.setValue(sheet_.position());
    if (sheet_.sheetOpen())
        ShowSintoSheetPage(control<ScrollPicture>("Printer1"),
                           [this](report::PageCanvas& c) { sheet_.drawSheetPage(c); }, shownPage_);
    if (sheet_.takeGridRefresh()) {
        grid_.setRedraw(false);
        FillSintoGrid(grid_, sheet_.grid());
        grid_.setRedraw(true);
    }
    // Done on each refresh, even when the texts were not refilled, since the position or the
    // heading kind may have changed alone.
    colourGrid();
    // the name boxes hold the stored name, unless it is being typed in
    for (const TwoTankNameBox& name : look_.names) {
        auto& box = control<NameField>(name.field);
        if (!box.hasFocus()) box.setUtf8(sheet_.nameShown());
    }
    if (const auto to = sheet_.takeCursor()) {
        grid_.setRow(to->first);
        grid_.setCol(to->second);
        grid_.ShowCell(to->first, to->second);
    }
}

// The member definitions live in this source file, so a further sheet type needs its own
// instantiation line here to link.
template class TwoTankSheetForm<TankOutletSheet>;
template class TwoTankSheetForm<PondOutletSheet>;

}  // namespace kelvo::gui
