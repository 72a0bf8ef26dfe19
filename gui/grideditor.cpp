// A grid edited through a floating edit box (see grideditor.h).
#include "gui/grideditor.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "gui/flexgrid.h"
#include "gui/gridedit.h"
#include "gui/namefield.h"

namespace kelvo::gui {

GridEditor::GridEditor(GridEditorHost host, FlexGrid& grid, GridEditing editing)
    : QObject(&grid), host_(std::move(host)), grid_(grid), editing_(std::move(editing))
{
    QWidget* parent = grid_.parentWidget() ? grid_.parentWidget() : &grid_;
    box_ = new NameField(parent);
    box_->setObjectName(QString::fromStdString(editing_.box));
    box_->hide();
    QWidget::setTabOrder(&grid_, box_);

    new GridEditBinding(grid_, *box_);
    box_->installEventFilter(this);  // after the binding's: this one sees the paste key first
    // Tab on the grid moves along its cells; it leaves the grid from the last one
    grid_.setTabMovesInCells(true);
    connect(&grid_, &FlexGrid::keyTyped, this, [this](int, const QString&) {
        touch({GridTouch::Kind::Key, 0, grid_.Row(), grid_.Col()});
        closeIfRefused();
    });
    connect(&grid_, &FlexGrid::doubleClicked, this, [this] { closeIfRefused(); });
    connect(&grid_, &FlexGrid::mouseReleased, this, [this](int button, int, int, int) {
        if (button & editing_.touchButtons) touch({GridTouch::Kind::MouseUp, button, grid_.Row(), grid_.Col()});
    });
    connect(&grid_, &FlexGrid::gotFocus, this, [this] {
        if (!boxOpen()) return;
        const GridEditEnd end = grid_.Tag() == kGridTagEnter ? GridEditEnd::Enter : GridEditEnd::FocusBack;
        runWork([this, end] { store(end); });
    });
    connect(&grid_, &FlexGrid::cellLeaving, this, [this](int, int) {
        if (boxOpen()) runWork([this] { store(GridEditEnd::Away); });
    });

    if (!editing_.rule) editing_.rule = editing_.menu.rule;
    GridEditHooks hooks = host_.marking(editing_.menu);
    if (!hooks.rule) hooks.rule = editing_.rule;
    if (!hooks.notice) hooks.notice = [this](const std::string& message) { tell(message); };
    hooks.run = [this](const std::function<void()>& command) {
        runWork([this, &command] {
            storeOpenEdit();
            command();
        });
    };
    menu_ = new GridEditMenu(&grid_, std::move(hooks));
}

bool GridEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != box_ || event->type() != QEvent::KeyPress ||
        !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
        return QObject::eventFilter(watched, event);
    if (grid_.EditorPaste(*box_)) {
        GridEditKey(grid_, *box_, kGridKeyEscape);  // the edit dropped, the grid has the focus
        grid_.RequestPaste();
    }
    return true;
}

bool GridEditor::boxOpen() const
{
    return box_->isVisible();
}

void GridEditor::storeOpenEdit()
{
    if (boxOpen()) store(GridEditEnd::Away);
}

void GridEditor::runWork(const std::function<void()>& work)
{
    host_.run(work);
}

void GridEditor::tell(const std::string& message)
{
    host_.refuse(message);
}

void GridEditor::touch(const GridTouch& touch)
{
    if (editing_.touched) runWork([this, &touch] { editing_.touched(touch); });
}

// A cell the screen does not let the user edit: the box that opened over it closes again, its
// text dropped, and the grid has the focus.
void GridEditor::closeIfRefused()
{
    if (!boxOpen() || !editing_.editable || editing_.editable(grid_.Row(), grid_.Col())) return;
    box_->clearFocus();
    box_->hide();
    grid_.setFocus(Qt::OtherFocusReason);
}

// The steps of storing an open edit: the box's text into the cell, the screen's commit, then on
// the grid's getting the focus back the move after Enter and the Tag cleared.
void GridEditor::store(GridEditEnd end)
{
    const int row = grid_.Row(), col = grid_.Col();
    const QString before = grid_.TextMatrix(row, col);
    const QString text = GridEditTake(grid_, *box_);
    const bool focusBack = end != GridEditEnd::Away;
    const QString tag = grid_.Tag();
    // the Enter is used up before the commit, so that a commit that fails does not leave it waiting
    if (focusBack) grid_.setTag(QString());
    GridEditStored stored;
    std::string taken = text.toStdString();
    std::optional<GridCellRule> rule = editing_.rule ? editing_.rule(row, col) : std::nullopt;
    GridCellVerdict verdict = rule ? CheckGridCell(*rule, taken) : GridCellVerdict{};
    if (verdict.refusal) {
        // the cell keeps its value: its text as it was before the edit
        grid_.setTextMatrix(row, col, before);
        tell(*verdict.refusal);
        stored.refused = true;
    } else {
        if (rule) {
            taken = std::move(verdict.text);
            grid_.setTextMatrix(row, col, QString::fromStdString(taken));
        }
        if (editing_.commit) stored = editing_.commit({row, col, taken, end});
        if (!stored.refused && QString::fromStdString(taken) != before) host_.markStored();
    }
    if (!focusBack) return;
    if (stored.refused) {
        grid_.setTag(tag);
        return;
    }
    if (end != GridEditEnd::Enter) return;
    if (const auto to = stored.moveTo) {
        grid_.setRow(to->first);
        grid_.setCol(to->second);
        grid_.ShowCell(to->first, to->second);
    }
}

}  // namespace kelvo::gui
