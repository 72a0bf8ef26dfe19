// FlexGrid: the grid of the screens over QTableWidget (see flexgrid.h).
//
// Layout. One QTableWidget holds every cell and shows the non-fixed ones; its fixed rows and
// columns are hidden in it. Its two headers are kept visible but sized to the fixed rows' height
// and the fixed columns' width, so that the table leaves room for them, and three frozen views
// over the same model lie on the header areas: the fixed rows (scrolling sideways with the table),
// the fixed columns (scrolling up and down with it) and the corner. So headings never scroll away,
// never become current and are never edited.
#include "gui/flexgrid.h"

#include "gui/twips.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace kelvo::gui {

namespace {

// Space between a row's text and its borders, in pixels, added to the font height.
constexpr int kRowPaddingPx = 4;

const Qt::Alignment kDefaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;

// True for the keys the grid itself moves the current cell with.
bool IsNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_Left: case Qt::Key_Right:
    case Qt::Key_Home: case Qt::Key_End: case Qt::Key_PageUp: case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

// The drop-down items of a list text "a|b|c" or "|a|b|c".
QStringList ComboItems(const QString& list)
{
    QString body = list.startsWith(QLatin1Char('|')) ? list.mid(1) : list;
    return body.split(QLatin1Char('|'));
}

void ConfigureView(QTableView& view)
{
    view.setTabKeyNavigation(false);
    view.setTextElideMode(Qt::ElideNone);
    view.setWordWrap(false);
    view.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.horizontalHeader()->setMinimumSectionSize(0);
    view.verticalHeader()->setMinimumSectionSize(0);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Inner classes.

// What an inner part (view, header, delegate, selection model) holds of its grid. The grid cuts
// every link as its destructor begins: Qt takes the focus from a widget's children, hides them
// and deletes them only after the widget's own destructor has run, and what the parts do then
// (lose the focus, lay themselves out, close an editor) must not reach a grid that is no longer
// one. An unlinked part acts as the plain Qt class it is made of.
class GridLink {
public:
    explicit GridLink(FlexGrid* grid) : grid_(grid) {}
    virtual ~GridLink() = default;
    GridLink(const GridLink&) = delete;
    GridLink& operator=(const GridLink&) = delete;

    void Unlink() { grid_ = nullptr; }

protected:
    FlexGrid* grid_;
};

// Draws fixed cells in the fixed colour and the cells with their column's alignment; opens a
// drop-down list as the editor of a column that has one; tells the grid of a committed edit.
class FlexDelegate : public QStyledItemDelegate, public GridLink {
public:
    FlexDelegate(FlexGrid* grid, QObject* parent) : QStyledItemDelegate(parent), GridLink(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        const QString list = grid_ ? grid_->ColComboList(index.column()) : QString();
        if (list.isEmpty()) return QStyledItemDelegate::createEditor(parent, option, index);
        auto* combo = new QComboBox(parent);
        combo->setEditable(list.startsWith(QLatin1Char('|')));
        combo->addItems(ComboItems(list));
        return combo;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            combo->setCurrentText(index.data(Qt::DisplayRole).toString());
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override
    {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            model->setData(index, combo->currentText(), Qt::EditRole);
        } else {
            QStyledItemDelegate::setModelData(editor, model, index);
        }
        if (grid_) grid_->NoteEdited(index.row(), index.column());
    }

protected:
    // Enter in the cell editor commits the edit and closes the editor at once (Qt would commit it
    // later, after the key has reached the grid and perhaps moved the current cell, and then find
    // an editor that no longer belongs to the view); the key then goes on to the grid as before.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* editor = qobject_cast<QWidget*>(object);
        if (editor && event->type() == QEvent::KeyPress && grid_ &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
            if (auto* line = qobject_cast<QLineEdit*>(editor)) {
                if (grid_->EditorPaste(*line)) {
                    // a block: the edit is dropped and the block pasted at the cell
                    emit closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
                    grid_->RequestPaste();
                }
                return true;
            }
        }
        if (editor && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                return false;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!grid_) return;
        const int col = index.column();
        if (grid_->IsFixed(index.row(), col)) {
            option->displayAlignment = grid_->FixedAlignment(col);
            if (!index.data(Qt::BackgroundRole).isValid()) {
                option->backgroundBrush = QBrush(grid_->BackColorFixed());
            }
        } else {
            option->displayAlignment = grid_->ColAlignment(col);
        }
    }
};

// Tells the grid that the current cell is about to move, while it is still current.
class LeavingSelectionModel : public QItemSelectionModel, public GridLink {
public:
    LeavingSelectionModel(QAbstractItemModel* model, FlexGrid* grid)
        : QItemSelectionModel(model, grid), GridLink(grid) {}

    void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override
    {
        const QModelIndex previous = currentIndex();
        if (grid_ && previous.isValid() && index != previous) {
            grid_->NoteLeaving(previous.row(), previous.column());
        }
        QItemSelectionModel::setCurrentIndex(index, command);
    }
};

// The table's headers: never seen (the frozen views lie on them), they only reserve the room of
// the fixed rows and columns.
class FixedHeader : public QHeaderView, public GridLink {
public:
    FixedHeader(Qt::Orientation orientation, FlexGrid* grid, QWidget* parent)
        : QHeaderView(orientation, parent), GridLink(grid) {}

    QSize sizeHint() const override
    {
        if (!grid_) return QHeaderView::sizeHint();
        return orientation() == Qt::Horizontal ? QSize(length(), grid_->FixedHeight())
                                               : QSize(grid_->FixedWidth(), length());
    }
};

// The table of all cells; forwards keys, mouse, focus and edits to the grid.
class FlexTable : public QTableWidget, public GridLink {
public:
    explicit FlexTable(FlexGrid* grid) : QTableWidget(grid), GridLink(grid)
    {
        setHorizontalHeader(new FixedHeader(Qt::Horizontal, grid, this));
        setVerticalHeader(new FixedHeader(Qt::Vertical, grid, this));
        horizontalHeader()->setSectionsClickable(false);
        verticalHeader()->setSectionsClickable(false);
        setCornerButtonEnabled(false);
        ConfigureView(*this);
        setSelectionMode(QAbstractItemView::ContiguousSelection);
        setSelectionBehavior(QAbstractItemView::SelectItems);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setItemDelegate(new FlexDelegate(grid, this));
    }

    void Relayout() { updateGeometries(); }
    void BaseKeyPress(QKeyEvent* event) { QTableWidget::keyPressEvent(event); }

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override
    {
        if (!grid_ || !grid_->Editable() || !index.isValid() || grid_->IsFixed(index.row(), index.column())) {
            return false;
        }
        const QString before = index.data(Qt::DisplayRole).toString();
        if (!QTableWidget::edit(index, trigger, event)) return false;
        grid_->editStartText_ = before;
        return true;
    }

    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override
    {
        QTableWidget::closeEditor(editor, hint);
        if (grid_) grid_->NoteEditorClosed();
        // Tab or Shift+Tab in the editor opened the next cell's editor: its text selected, so that
        // what is typed replaces it rather than being appended
        if (hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem)
            if (auto* line = qobject_cast<QLineEdit*>(indexWidget(currentIndex()))) line->selectAll();
    }

    void updateGeometries() override
    {
        QTableWidget::updateGeometries();
        if (grid_) grid_->LayoutFixedViews();
    }

    // The grid's copy and paste keys are its own, before a window's shortcut on the same keys (the
    // main window's Ctrl+C closes the project): Qt asks the focus widget first.
    bool event(QEvent* event) override
    {
        if (grid_ && event->type() == QEvent::ShortcutOverride) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste)) {
                key->accept();
                return true;
            }
        }
        return QTableWidget::event(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (grid_) {
            grid_->HandleKeyPress(event);
        } else {
            QTableWidget::keyPressEvent(event);
        }
    }

    bool focusNextPrevChild(bool next) override
    {
        if (grid_ && grid_->TabInCells(next)) return true;
        return QTableWidget::focusNextPrevChild(next);
    }

    void keyReleaseEvent(QKeyEvent* event) override
    {
        QTableWidget::keyReleaseEvent(event);
        if (grid_) emit grid_->keyReleased(VbKeyCode(*event), VbShift(event->modifiers()));
    }

    void inputMethodEvent(QInputMethodEvent* event) override
    {
        const QString text = event->commitString();
        if (!grid_ || state() == QAbstractItemView::EditingState || text.isEmpty()) {
            QTableWidget::inputMethodEvent(event);
            return;
        }
        if (grid_->HandleTyped(text) && grid_->Editable()) {
            QTableWidget::inputMethodEvent(event);  // opens the cell editor with the text
            return;
        }
        event->accept();
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        const QPoint pos = event->position().toPoint();
        const QModelIndex index = indexAt(pos);
        // The right button leaves the current cell and the selection as they are, so that a
        // pop-up menu acts on the selection as it stood.
        if (event->button() == Qt::RightButton) {
            event->accept();
        } else {
            QTableWidget::mousePressEvent(event);
        }
        if (grid_) grid_->NoteMouse(viewport(), FlexGrid::MouseKind::Press, pos, event->button(),
                         event->modifiers(), index.row(), index.column());
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const QPoint pos = event->position().toPoint();
        const QModelIndex index = indexAt(pos);
        QTableWidget::mouseReleaseEvent(event);
        if (grid_) grid_->NoteMouse(viewport(), FlexGrid::MouseKind::Release, pos, event->button(),
                         event->modifiers(), index.row(), index.column());
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        const QPoint pos = event->position().toPoint();
        const QModelIndex index = indexAt(pos);
        QTableWidget::mouseDoubleClickEvent(event);
        if (grid_ && event->button() == Qt::LeftButton) {
            grid_->NoteMouse(viewport(), FlexGrid::MouseKind::Double, pos, event->button(),
                             event->modifiers(), index.row(), index.column());
        }
    }

    void focusInEvent(QFocusEvent* event) override
    {
        QTableWidget::focusInEvent(event);
        if (grid_) grid_->FocusIn(event->reason());
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        QTableWidget::focusOutEvent(event);
        if (grid_) grid_->FocusOut(event->reason());
    }
};

// A frozen view over the table's model: shows fixed cells only, never scrolls on its own, never
// takes the focus, the current cell or an edit; its mouse events are the grid's.
class FixedView : public QTableView, public GridLink {
public:
    FixedView(FlexGrid* grid, QTableWidget* table) : QTableView(table), GridLink(grid), table_(table)
    {
        setModel(table->model());
        ConfigureView(*this);
        horizontalHeader()->hide();
        verticalHeader()->hide();
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFocusPolicy(Qt::NoFocus);
        setSelectionMode(QAbstractItemView::NoSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setAutoScroll(false);
        setItemDelegate(new FlexDelegate(grid, this));
    }

protected:
    void updateGeometries() override
    {
        QTableView::updateGeometries();
        if (grid_) grid_->SyncScroll();
    }

    void paintEvent(QPaintEvent* event) override
    {
        if (grid_) grid_->EnsureMerged();
        QTableView::paintEvent(event);
    }

    void mousePressEvent(QMouseEvent* event) override { Forward(event, FlexGrid::MouseKind::Press); }
    void mouseReleaseEvent(QMouseEvent* event) override { Forward(event, FlexGrid::MouseKind::Release); }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton) Forward(event, FlexGrid::MouseKind::Double);
        event->accept();
    }
    void mouseMoveEvent(QMouseEvent* event) override { event->accept(); }

    void wheelEvent(QWheelEvent* event) override
    {
        // The table scrolls; this view follows it.
        QCoreApplication::sendEvent(table_->viewport(), event);
    }

private:
    void Forward(QMouseEvent* event, FlexGrid::MouseKind kind)
    {
        event->accept();
        if (!grid_) return;
        const QPoint pos = event->position().toPoint();
        const QModelIndex index = indexAt(pos);
        if (kind == FlexGrid::MouseKind::Press) grid_->setFocus(Qt::MouseFocusReason);
        grid_->NoteMouse(viewport(), kind, pos, event->button(), event->modifiers(), index.row(),
                         index.column());
    }

    QTableWidget* table_;
};

// ---------------------------------------------------------------------------------------------
// FlexGrid.

FlexGrid::FlexGrid(QWidget* parent) : QWidget(parent)
{
    backColor_ = palette().color(QPalette::Base);
    backColorFixed_ = palette().color(QPalette::Button);

    table_ = new FlexTable(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);
    setFocusProxy(table_);

    QItemSelectionModel* original = table_->selectionModel();
    table_->setSelectionModel(new LeavingSelectionModel(table_->model(), this));
    delete original;
    connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) {
                if (current.isValid()) emit cellEntered(current.row(), current.column());
            });

    topView_ = new FixedView(this, table_);
    leftView_ = new FixedView(this, table_);
    cornerView_ = new FixedView(this, table_);
    topView_->setObjectName(QStringLiteral("fixedRows"));
    leftView_->setObjectName(QStringLiteral("fixedCols"));
    cornerView_->setObjectName(QStringLiteral("fixedCorner"));
    connect(table_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { SyncScroll(); });
    connect(table_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { SyncScroll(); });

    const int rowHeight = DefaultRowHeightPx();
    ApplyToAll([rowHeight](QTableView& view) { view.verticalHeader()->setDefaultSectionSize(rowHeight); });

    table_->setRowCount(kDefaultRows);
    table_->setColumnCount(kDefaultCols);
    mergeRows_.assign(kDefaultRows, false);
    mergeCols_.assign(kDefaultCols, false);
    colAlign_.assign(kDefaultCols, kDefaultAlignment);
    fixedAlign_.assign(kDefaultCols, Qt::Alignment());
    comboLists_.assign(kDefaultCols, QString());
    fixedRows_ = 1;
    fixedCols_ = 1;
    SyncFixed();
}

// Cuts the inner parts' links and the grid's own connections to them while this is still a
// FlexGrid (see GridLink): from here on nothing the parts do while Qt takes them down reaches the
// grid, and the grid raises no signal to screens that may be going down with it.
FlexGrid::~FlexGrid()
{
    for (QObject* part : findChildren<QObject*>()) {
        if (auto* link = dynamic_cast<GridLink*>(part)) link->Unlink();
    }
    disconnect(table_->selectionModel(), nullptr, this, nullptr);
    disconnect(table_->horizontalScrollBar(), nullptr, this, nullptr);
    disconnect(table_->verticalScrollBar(), nullptr, this, nullptr);
}

QTableWidget* FlexGrid::view() const
{
    return table_;
}

// --- Shape -------------------------------------------------------------------------------------

int FlexGrid::Rows() const
{
    return table_->rowCount();
}

void FlexGrid::setRows(int rows)
{
    rows = std::max(0, rows);
    table_->setRowCount(rows);
    mergeRows_.resize(rows, false);
    fixedRows_ = std::min(fixedRows_, rows);
    SyncFixed();
}

int FlexGrid::Cols() const
{
    return table_->columnCount();
}

void FlexGrid::setCols(int cols)
{
    cols = std::max(0, cols);
    table_->setColumnCount(cols);
    mergeCols_.resize(cols, false);
    colAlign_.resize(cols, kDefaultAlignment);
    fixedAlign_.resize(cols, Qt::Alignment());
    comboLists_.resize(cols);
    fixedCols_ = std::min(fixedCols_, cols);
    SyncFixed();
}

void FlexGrid::setFixedRows(int rows)
{
    fixedRows_ = std::clamp(rows, 0, Rows());
    SyncFixed();
}

void FlexGrid::setFixedCols(int cols)
{
    fixedCols_ = std::clamp(cols, 0, Cols());
    SyncFixed();
}

// Hides the fixed rows and columns in the views that do not show them, lays the frozen views out
// and keeps the current cell off the fixed cells.
void FlexGrid::SyncFixed()
{
    for (int r = 0; r < Rows(); ++r) {
        const bool hide = r < fixedRows_;
        if (table_->isRowHidden(r) != hide) table_->setRowHidden(r, hide);
        if (leftView_->isRowHidden(r) != hide) leftView_->setRowHidden(r, hide);
    }
    for (int c = 0; c < Cols(); ++c) {
        const bool hide = c < fixedCols_;
        if (table_->isColumnHidden(c) != hide) table_->setColumnHidden(c, hide);
        if (topView_->isColumnHidden(c) != hide) topView_->setColumnHidden(c, hide);
    }
    table_->Relayout();
    EnsureCurrent();
    MarkMergesDirty();
}

int FlexGrid::FixedHeight() const
{
    if (!cornerView_) return 0;
    int height = 0;
    for (int r = 0; r < fixedRows_; ++r) height += cornerView_->rowHeight(r);
    return height;
}

int FlexGrid::FixedWidth() const
{
    if (!cornerView_) return 0;
    int width = 0;
    for (int c = 0; c < fixedCols_; ++c) width += cornerView_->columnWidth(c);
    return width;
}

int FlexGrid::DefaultRowHeightPx() const
{
    return QFontMetrics(font()).height() + kRowPaddingPx;
}

// Puts the frozen views on the header areas of the table.
void FlexGrid::LayoutFixedViews()
{
    if (layingOut_ || !cornerView_) return;
    layingOut_ = true;
    const QRect top = table_->horizontalHeader()->geometry();
    const QRect left = table_->verticalHeader()->geometry();
    topView_->setGeometry(top);
    leftView_->setGeometry(left);
    cornerView_->setGeometry(QRect(left.x(), top.y(), left.width(), top.height()));
    topView_->setVisible(fixedRows_ > 0);
    leftView_->setVisible(fixedCols_ > 0);
    cornerView_->setVisible(fixedRows_ > 0 && fixedCols_ > 0);
    for (FixedView* view : {topView_, leftView_, cornerView_}) view->raise();
    layingOut_ = false;
    SyncScroll();
}

void FlexGrid::SyncScroll()
{
    if (!cornerView_) return;
    topView_->horizontalScrollBar()->setValue(table_->horizontalScrollBar()->value());
    topView_->verticalScrollBar()->setValue(0);
    leftView_->verticalScrollBar()->setValue(table_->verticalScrollBar()->value());
    leftView_->horizontalScrollBar()->setValue(0);
    cornerView_->horizontalScrollBar()->setValue(0);
    cornerView_->verticalScrollBar()->setValue(0);
}

std::vector<QTableView*> FlexGrid::AllViews() const
{
    return {table_, topView_, leftView_, cornerView_};
}

void FlexGrid::ApplyToAll(const std::function<void(QTableView&)>& apply) const
{
    for (QTableView* view : AllViews()) apply(*view);
}

// The view that shows cell (row, col).
QTableView* FlexGrid::ViewFor(int row, int col) const
{
    const bool fixedRow = row < fixedRows_;
    const bool fixedCol = col < fixedCols_;
    if (fixedRow && fixedCol) return cornerView_;
    if (fixedRow) return topView_;
    if (fixedCol) return leftView_;
    return table_;
}

void FlexGrid::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange && table_ && !rowHeightsSet_) {
        const int rowHeight = DefaultRowHeightPx();
        ApplyToAll([rowHeight](QTableView& view) { view.verticalHeader()->setDefaultSectionSize(rowHeight); });
        table_->Relayout();
    }
}

// --- Cell texts --------------------------------------------------------------------------------

QString FlexGrid::TextMatrix(int row, int col) const
{
    if (!InGrid(row, col)) return QString();
    const QTableWidgetItem* item = table_->item(row, col);
    return item ? item->text() : QString();
}

namespace {
QTableWidgetItem& ItemAt(QTableWidget& table, int row, int col)
{
    QTableWidgetItem* item = table.item(row, col);
    if (!item) {
        item = new QTableWidgetItem();
        table.setItem(row, col, item);
    }
    return *item;
}
}  // namespace

void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    if (!InGrid(row, col)) return;
    ItemAt(*table_, row, col).setText(text);
    if (mergeMode_ != MergeMode::Never && IsFixed(row, col)) MarkMergesDirty();
}

QString FlexGrid::TextArray(int index) const
{
    if (Cols() <= 0 || index < 0) return QString();
    return TextMatrix(index / Cols(), index % Cols());
}

void FlexGrid::setTextArray(int index, const QString& text)
{
    if (Cols() <= 0 || index < 0) return;
    setTextMatrix(index / Cols(), index % Cols(), text);
}

void FlexGrid::Clear()
{
    for (int r = 0; r < Rows(); ++r) {
        for (int c = 0; c < Cols(); ++c) delete table_->takeItem(r, c);
    }
    MarkMergesDirty();
}

void FlexGrid::AddItem(const QString& item, int index)
{
    if (index < 0 || index > Rows()) index = Rows();
    table_->insertRow(index);
    mergeRows_.insert(mergeRows_.begin() + index, false);
    if (index < fixedRows_) ++fixedRows_;
    const QStringList cells = item.split(QLatin1Char('\t'));
    for (int c = 0; c < cells.size() && c < Cols(); ++c) {
        if (!cells[c].isEmpty()) setTextMatrix(index, c, cells[c]);
    }
    SyncFixed();
}

void FlexGrid::RemoveItem(int index)
{
    if (index < fixedRows_ || index >= Rows() || Rows() - fixedRows_ <= 1) return;
    table_->removeRow(index);
    mergeRows_.erase(mergeRows_.begin() + index);
    SyncFixed();
}

// --- Current cell and selection ------------------------------------------------------------------

int FlexGrid::Row() const
{
    const QModelIndex current = table_->currentIndex();
    return current.isValid() ? current.row() : fixedRows_;
}

int FlexGrid::Col() const
{
    const QModelIndex current = table_->currentIndex();
    return current.isValid() ? current.column() : fixedCols_;
}

void FlexGrid::setRow(int row)
{
    if (row < 0 || row >= Rows() || Col() >= Cols()) return;
    SetCurrent(row, Col());
}

void FlexGrid::setCol(int col)
{
    if (col < 0 || col >= Cols() || Row() >= Rows()) return;
    SetCurrent(Row(), col);
}

void FlexGrid::SetCurrent(int row, int col)
{
    const QModelIndex index = table_->model()->index(row, col);
    table_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

// Keeps a current cell on the non-fixed cells while there are any.
void FlexGrid::EnsureCurrent()
{
    if (Rows() <= fixedRows_ || Cols() <= fixedCols_) return;
    const QModelIndex current = table_->currentIndex();
    int row = current.isValid() ? current.row() : fixedRows_;
    int col = current.isValid() ? current.column() : fixedCols_;
    row = std::clamp(row, fixedRows_, Rows() - 1);
    col = std::clamp(col, fixedCols_, Cols() - 1);
    if (!current.isValid() || row != current.row() || col != current.column()) SetCurrent(row, col);
}

GridBlock FlexGrid::Selection() const
{
    const int row = Row();
    const int col = Col();
    const QModelIndex current = table_->model()->index(row, col);
    for (const QItemSelectionRange& range : table_->selectionModel()->selection()) {
        if (range.contains(current)) {
            return GridBlock{range.top(), range.left(), range.bottom(), range.right()};
        }
    }
    return GridBlock{row, col, row, col};
}

int FlexGrid::RowSel() const
{
    const GridBlock block = Selection();
    return Row() == block.top ? block.bottom : block.top;
}

int FlexGrid::ColSel() const
{
    const GridBlock block = Selection();
    return Col() == block.left ? block.right : block.left;
}

void FlexGrid::setRowSel(int row)
{
    if (Rows() <= fixedRows_ || Cols() <= fixedCols_) return;
    row = std::clamp(row, fixedRows_, Rows() - 1);
    const QModelIndex corner = table_->model()->index(row, ColSel());
    const QModelIndex current = table_->model()->index(Row(), Col());
    table_->selectionModel()->select(QItemSelection(current, corner), QItemSelectionModel::ClearAndSelect);
}

void FlexGrid::setColSel(int col)
{
    if (Rows() <= fixedRows_ || Cols() <= fixedCols_) return;
    col = std::clamp(col, fixedCols_, Cols() - 1);
    const QModelIndex corner = table_->model()->index(RowSel(), col);
    const QModelIndex current = table_->model()->index(Row(), Col());
    table_->selectionModel()->select(QItemSelection(current, corner), QItemSelectionModel::ClearAndSelect);
}

void FlexGrid::ShowCell(int row, int col)
{
    if (!InGrid(row, col) || IsFixed(row, col)) return;
    table_->scrollTo(table_->model()->index(row, col));
}

QRect FlexGrid::CellRect() const
{
    const int row = Row();
    const int col = Col();
    if (!InGrid(row, col)) return QRect();
    QTableView* view = ViewFor(row, col);
    const QRect rect = view->visualRect(view->model()->index(row, col));
    if (rect.isEmpty()) return QRect();
    return QRect(view->viewport()->mapTo(this, rect.topLeft()), rect.size());
}

// --- Sizes ---------------------------------------------------------------------------------------

int FlexGrid::ColWidth(int col) const
{
    if (col < 0 || col >= Cols()) return 0;
    return Twips::FromPixels(cornerView_->columnWidth(col));
}

void FlexGrid::setColWidth(int col, int twips)
{
    if (col < 0 || col >= Cols()) return;
    const int pixels = std::max(0, Twips::ToPixels(twips));
    ApplyToAll([col, pixels](QTableView& view) { view.setColumnWidth(col, pixels); });
    if (col < fixedCols_) table_->Relayout();
}

int FlexGrid::RowHeight(int row) const
{
    if (row < 0 || row >= Rows()) return 0;
    return Twips::FromPixels(cornerView_->rowHeight(row));
}

void FlexGrid::setRowHeight(int row, int twips)
{
    if (row < 0 || row >= Rows()) return;
    const int pixels = std::max(0, Twips::ToPixels(twips));
    ApplyToAll([row, pixels](QTableView& view) { view.setRowHeight(row, pixels); });
    rowHeightsSet_ = true;
    if (row < fixedRows_) table_->Relayout();
}

// --- Look ----------------------------------------------------------------------------------------

Qt::Alignment FlexGrid::ColAlignment(int col) const
{
    if (col < 0 || col >= static_cast<int>(colAlign_.size())) return kDefaultAlignment;
    return colAlign_[col];
}

void FlexGrid::setColAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= Cols()) return;
    colAlign_[col] = alignment;
    ApplyToAll([](QTableView& view) { view.viewport()->update(); });
}

Qt::Alignment FlexGrid::FixedAlignment(int col) const
{
    if (col < 0 || col >= static_cast<int>(fixedAlign_.size()) || fixedAlign_[col] == Qt::Alignment()) {
        return ColAlignment(col);
    }
    return fixedAlign_[col];
}

void FlexGrid::setFixedAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= Cols()) return;
    fixedAlign_[col] = alignment;
    ApplyToAll([](QTableView& view) { view.viewport()->update(); });
}

QColor FlexGrid::CellBackColor(int row, int col) const
{
    if (!InGrid(row, col)) return QColor();
    const QTableWidgetItem* item = table_->item(row, col);
    const QVariant own = item ? item->data(Qt::BackgroundRole) : QVariant();
    if (own.isValid()) return own.value<QBrush>().color();
    return IsFixed(row, col) ? backColorFixed_ : backColor_;
}

void FlexGrid::setCellBackColor(int row, int col, const QColor& color)
{
    setCellBackColor(GridBlock{row, col, row, col}, color);
}

void FlexGrid::setCellBackColor(const GridBlock& block, const QColor& color)
{
    for (int r = std::max(0, block.top); r <= std::min(block.bottom, Rows() - 1); ++r) {
        for (int c = std::max(0, block.left); c <= std::min(block.right, Cols() - 1); ++c) {
            ItemAt(*table_, r, c).setData(Qt::BackgroundRole, color.isValid() ? QVariant(QBrush(color)) : QVariant());
        }
    }
}

QColor FlexGrid::CellForeColor(int row, int col) const
{
    if (!InGrid(row, col)) return QColor();
    const QTableWidgetItem* item = table_->item(row, col);
    const QVariant own = item ? item->data(Qt::ForegroundRole) : QVariant();
    if (own.isValid()) return own.value<QBrush>().color();
    return table_->palette().color(QPalette::Text);
}

void FlexGrid::setCellForeColor(int row, int col, const QColor& color)
{
    setCellForeColor(GridBlock{row, col, row, col}, color);
}

void FlexGrid::setCellForeColor(const GridBlock& block, const QColor& color)
{
    for (int r = std::max(0, block.top); r <= std::min(block.bottom, Rows() - 1); ++r) {
        for (int c = std::max(0, block.left); c <= std::min(block.right, Cols() - 1); ++c) {
            ItemAt(*table_, r, c).setData(Qt::ForegroundRole, color.isValid() ? QVariant(QBrush(color)) : QVariant());
        }
    }
}

void FlexGrid::setBackColor(const QColor& color)
{
    backColor_ = color;
    ApplyToAll([&color](QTableView& view) {
        QPalette palette = view.palette();
        palette.setColor(QPalette::Base, color);
        view.setPalette(palette);
    });
}

void FlexGrid::setBackColorFixed(const QColor& color)
{
    backColorFixed_ = color;
    ApplyToAll([](QTableView& view) { view.viewport()->update(); });
}

void FlexGrid::setWordWrap(bool on)
{
    wordWrap_ = on;
    ApplyToAll([on](QTableView& view) { view.setWordWrap(on); });
}

bool FlexGrid::Redraw() const
{
    return updatesEnabled();
}

void FlexGrid::setRedraw(bool on)
{
    setUpdatesEnabled(on);
}

// --- Merged headings -----------------------------------------------------------------------------

void FlexGrid::setMergeCells(MergeMode mode)
{
    mergeMode_ = mode;
    MarkMergesDirty();
}

bool FlexGrid::MergeRow(int row) const
{
    return row >= 0 && row < static_cast<int>(mergeRows_.size()) && mergeRows_[row];
}

void FlexGrid::setMergeRow(int row, bool on)
{
    if (row < 0 || row >= static_cast<int>(mergeRows_.size())) return;
    mergeRows_[row] = on;
    MarkMergesDirty();
}

bool FlexGrid::MergeCol(int col) const
{
    return col >= 0 && col < static_cast<int>(mergeCols_.size()) && mergeCols_[col];
}

void FlexGrid::setMergeCol(int col, bool on)
{
    if (col < 0 || col >= static_cast<int>(mergeCols_.size())) return;
    mergeCols_[col] = on;
    MarkMergesDirty();
}

GridBlock FlexGrid::MergedBlock(int row, int col) const
{
    EnsureMerged();
    for (const GridBlock& span : spans_) {
        if (row >= span.top && row <= span.bottom && col >= span.left && col <= span.right) return span;
    }
    return GridBlock{row, col, row, col};
}

// Merging is worked out once after a batch of changes (many heading cells are usually written one
// after another), before the next paint or query.
void FlexGrid::MarkMergesDirty()
{
    mergesDirty_ = true;
    if (mergeQueued_) return;
    mergeQueued_ = true;
    QMetaObject::invokeMethod(this, [this] {
        mergeQueued_ = false;
        EnsureMerged();
    }, Qt::QueuedConnection);
}

void FlexGrid::EnsureMerged() const
{
    if (!mergesDirty_) return;
    mergesDirty_ = false;
    ApplyMerges();
}

// Merges equal neighbouring fixed cells: first along each row flagged by MergeRow, then the
// resulting runs down each column flagged by MergeCol where the runs below have the same text and
// the same columns. Empty cells never merge. A merged block never crosses from the fixed columns
// into the others, nor from the fixed rows into the others, since each frozen view shows its own.
void FlexGrid::ApplyMerges() const
{
    spans_.clear();
    for (FixedView* view : {topView_, leftView_, cornerView_}) view->clearSpans();
    if (mergeMode_ == MergeMode::Never) return;

    auto mergeRegion = [this](int row0, int row1, int col0, int col1, FixedView* view) {
        if (row0 >= row1 || col0 >= col1) return;
        const int width = col1 - col0;
        auto at = [&](int r, int c) { return (r - row0) * width + (c - col0); };
        std::vector<int> runEnd((row1 - row0) * width);
        std::vector<int> runStart((row1 - row0) * width);
        for (int r = row0; r < row1; ++r) {
            for (int c = col0; c < col1;) {
                const QString text = TextMatrix(r, c);
                int end = c;
                if (MergeRow(r) && !text.isEmpty()) {
                    while (end + 1 < col1 && TextMatrix(r, end + 1) == text) ++end;
                }
                for (int k = c; k <= end; ++k) {
                    runStart[at(r, k)] = c;
                    runEnd[at(r, k)] = end;
                }
                c = end + 1;
            }
        }
        for (int c = col0; c < col1; ++c) {
            for (int r = row0; r < row1;) {
                if (runStart[at(r, c)] != c) {
                    ++r;
                    continue;
                }
                const int end = runEnd[at(r, c)];
                bool mergeDown = true;
                for (int k = c; k <= end; ++k) mergeDown = mergeDown && MergeCol(k);
                const QString text = TextMatrix(r, c);
                int bottom = r;
                if (mergeDown && !text.isEmpty()) {
                    while (bottom + 1 < row1 && runStart[at(bottom + 1, c)] == c &&
                           runEnd[at(bottom + 1, c)] == end && TextMatrix(bottom + 1, c) == text) {
                        ++bottom;
                    }
                }
                if (bottom > r || end > c) {
                    view->setSpan(r, c, bottom - r + 1, end - c + 1);
                    spans_.push_back(GridBlock{r, c, bottom, end});
                }
                r = bottom + 1;
            }
        }
    };
    mergeRegion(0, fixedRows_, 0, fixedCols_, cornerView_);
    mergeRegion(0, fixedRows_, fixedCols_, Cols(), topView_);
    if (mergeMode_ == MergeMode::FixedOnly) mergeRegion(fixedRows_, Rows(), 0, fixedCols_, leftView_);
}

// --- Editing ---------------------------------------------------------------------------------------

void FlexGrid::setEditable(bool on)
{
    editable_ = on;
    table_->setEditTriggers(on ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                     QAbstractItemView::AnyKeyPressed
                               : QAbstractItemView::NoEditTriggers);
}

QString FlexGrid::ColComboList(int col) const
{
    if (col < 0 || col >= static_cast<int>(comboLists_.size())) return QString();
    return comboLists_[col];
}

void FlexGrid::setColComboList(int col, const QString& list)
{
    if (col < 0 || col >= static_cast<int>(comboLists_.size())) return;
    comboLists_[col] = list;
}

void FlexGrid::NoteEdited(int row, int col)
{
    editedRow_ = row;
    editedCol_ = col;
    editedStartText_ = editStartText_;
}

void FlexGrid::NoteEditorClosed()
{
    if (editedRow_ < 0) return;
    const int row = editedRow_;
    const int col = editedCol_;
    editedRow_ = editedCol_ = -1;
    emit afterEdit(row, col);
}

// --- Events ----------------------------------------------------------------------------------------

void FlexGrid::NoteLeaving(int row, int col)
{
    if (inLeaving_) return;
    inLeaving_ = true;
    emit cellLeaving(row, col);
    inLeaving_ = false;
}

void FlexGrid::HandleKeyPress(QKeyEvent* event)
{
    keySuppressed_ = false;
    emit keyPressed(VbKeyCode(*event), VbShift(event->modifiers()));
    if (keySuppressed_) {
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        CopySelection();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        RequestPaste();
        event->accept();
        return;
    }
    const int key = event->key();
    QString text = event->text();
    if (text.isEmpty()) {
        // Some platforms give these keys no text; the old KeyPress had a code for each.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) text = QStringLiteral("\r");
        if (key == Qt::Key_Escape) text = QStringLiteral("\x1b");
        if (key == Qt::Key_Backspace) text = QStringLiteral("\b");
    }
    const bool typed = !text.isEmpty() && !IsNavigationKey(key) && key != Qt::Key_Delete &&
                       key != Qt::Key_Tab && key != Qt::Key_Backtab &&
                       !(event->modifiers() & Qt::AltModifier);
    if (!typed) {
        table_->BaseKeyPress(event);
        return;
    }
    const bool enterOrEscape = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
    if (HandleTyped(text) && editable_ && !enterOrEscape) {
        table_->BaseKeyPress(event);  // opens the editor
    }
    // A typed key never reaches the window: Enter does not press a default button, Esc does not
    // close a dialog.
    event->accept();
}

bool FlexGrid::TabInCells(bool forward)
{
    if (!tabInCells_ || !table_->hasFocus()) return false;
    const auto [row, col] = GridTabCell(*this, forward);
    if (row == Row() && col == Col()) return false;  // the last (first) cell: the focus moves on
    if (row != Row()) setRow(row);
    if (col != Col()) setCol(col);
    ShowCell(row, col);
    return true;
}

// Raises keyTyped; false when a handler suppressed the key.
bool FlexGrid::HandleTyped(const QString& text)
{
    keySuppressed_ = false;
    emit keyTyped(VbCharCode(text), text);
    return !keySuppressed_;
}

void FlexGrid::NoteMouse(QWidget* from, MouseKind kind, const QPoint& pos, Qt::MouseButton button,
                         Qt::KeyboardModifiers modifiers, int row, int col)
{
    mouseRow_ = row;
    mouseCol_ = col;
    const QPoint at = from->mapTo(this, pos);
    const int x = Twips::FromPixels(at.x());
    const int y = Twips::FromPixels(at.y());
    const int vbButton = VbButton(button);
    const int shift = VbShift(modifiers);
    switch (kind) {
    case MouseKind::Press:
        leftDownInGrid_ = button == Qt::LeftButton;
        emit mousePressed(vbButton, shift, x, y);
        break;
    case MouseKind::Release: {
        emit mouseReleased(vbButton, shift, x, y);
        const bool click = button == Qt::LeftButton && leftDownInGrid_ && !afterDoubleClick_;
        leftDownInGrid_ = false;
        afterDoubleClick_ = false;
        if (click) emit clicked();
        break;
    }
    case MouseKind::Double:
        leftDownInGrid_ = true;
        afterDoubleClick_ = true;  // the release that ends a double click is no click
        emit doubleClicked();
        break;
    }
}

// The focus events the screens see are those of the old controls: none while the grid's own cell
// editor has the focus, and none while a message box, another window or a pop-up menu holds it
// for a while and gives it back (FocusGoesToOtherWindow).
void FlexGrid::FocusIn(Qt::FocusReason reason)
{
    const FocusPark park = focusPark_;
    focusPark_ = FocusPark::None;
    if (park == FocusPark::Editor) return;
    if (park == FocusPark::Window && FocusGoesToOtherWindow(reason)) return;
    emit gotFocus();
}

void FlexGrid::FocusOut(Qt::FocusReason reason)
{
    const QWidget* now = QApplication::focusWidget();
    if (now && table_->isAncestorOf(now)) {
        focusPark_ = FocusPark::Editor;
        return;
    }
    if (FocusGoesToOtherWindow(reason)) {
        focusPark_ = FocusPark::Window;
        return;
    }
    focusPark_ = FocusPark::None;
    emit lostFocus();
}

// --- Clipboard -------------------------------------------------------------------------------------

QString FlexGrid::BlockText(const GridBlock& block) const
{
    const int top = std::max(0, std::min(block.top, block.bottom));
    const int bottom = std::min(Rows() - 1, std::max(block.top, block.bottom));
    const int left = std::max(0, std::min(block.left, block.right));
    const int right = std::min(Cols() - 1, std::max(block.left, block.right));
    QString text;
    for (int r = top; r <= bottom; ++r) {
        for (int c = left; c <= right; ++c) {
            text += TextMatrix(r, c);
            text += c < right ? QStringLiteral("\t") : QStringLiteral("\r\n");
        }
    }
    return text;
}

void FlexGrid::CopySelection() const
{
    QGuiApplication::clipboard()->setText(BlockText(Selection()));
}

std::vector<std::vector<QString>> FlexGrid::SplitClipText(const QString& text)
{
    const GridTabTable table = GridSplitTabs(text.toStdString());
    std::vector<std::vector<QString>> rows;
    rows.reserve(table.cells.size());
    for (const std::vector<std::string>& line : table.cells) {
        std::vector<QString>& row = rows.emplace_back();
        row.reserve(line.size());
        for (const std::string& cell : line) row.push_back(QString::fromStdString(cell));
    }
    return rows;
}

GridBlock FlexGrid::PasteText(const QString& text, int row, int col)
{
    GridBlock written;
    if (!InGrid(row, col)) return written;
    const auto rows = SplitClipText(text);
    for (int i = 0; i < static_cast<int>(rows.size()) && row + i < Rows(); ++i) {
        const auto& cells = rows[i];
        for (int j = 0; j < static_cast<int>(cells.size()) && col + j < Cols(); ++j) {
            setTextMatrix(row + i, col + j, cells[j]);
            if (written.empty()) written = GridBlock{row, col, row, col};
            written.bottom = std::max(written.bottom, row + i);
            written.right = std::max(written.right, col + j);
        }
    }
    return written;
}

void FlexGrid::RequestPaste()
{
    emit pasteRequested();
}

bool FlexGrid::PastesBlocks() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&FlexGrid::pasteRequested));
}

bool FlexGrid::EditorPaste(QLineEdit& editor) const
{
    const GridTabTable table = GridSplitTabs(QGuiApplication::clipboard()->text().toStdString());
    if (table.lines == 0) return false;
    if ((table.lines > 1 || table.cols > 1) && PastesBlocks()) return true;
    editor.insert(QString::fromStdString(table.cell(0, 0)));
    return false;
}

GridBlock FlexGrid::PasteClipboard()
{
    return PasteText(QGuiApplication::clipboard()->text(), Row(), Col());
}

std::pair<int, int> GridTabCell(const FlexGrid& grid, bool forward)
{
    int row = grid.Row(), col = grid.Col();
    if (forward) {
        if (col < grid.Cols() - 1) return {row, col + 1};
        if (row < grid.Rows() - 1) return {row + 1, grid.FixedCols()};
    } else {
        if (col > grid.FixedCols()) return {row, col - 1};
        if (row > grid.FixedRows()) return {row - 1, grid.Cols() - 1};
    }
    return {row, col};
}

}  // namespace kelvo::gui
