// GridEditMenu: the pop-up edit menu of a FlexGrid (see the header).
#include "gui/grideditmenu.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gui/twips.h"

namespace kelvo::gui {

namespace {

// The old runtime's mouse button code of the right button.
constexpr int kRightButton = 2;

}  // namespace

// ---- the menu

GridEditMenu::GridEditMenu(FlexGrid* grid, GridEditHooks hooks)
    : QObject(grid), grid_(grid), hooks_(std::move(hooks))
{
    setObjectName(QStringLiteral("GridEditMenu"));
    menu_ = new QMenu(QString::fromUtf8(kGridEditMenuCaption), grid);
    menu_->setObjectName(QStringLiteral("mnuEdit"));
    const char* captions[] = {kGridEditCutCaption, kGridEditCopyCaption, kGridEditPasteCaption};
    for (int i = 0; i < 3; ++i) {
        // The caption order has to match the GridEditChoice values, because position i becomes
        // choice i + 1: the caption at i = 0 is Cut (1), the one at i = 2 is Paste (3).
        QAction* action = menu_->addAction(QString::fromUtf8(captions[i]));
        action->setObjectName(QStringLiteral("mniED_%1").arg(i + 1));
        const auto choice = static_cast<GridEditChoice>(i + 1);
        // Only notes the choice; the command itself runs in Popup after exec has returned, when
        // the menu is closed.
        connect(action, &QAction::triggered, this, [this, choice] { choice_ = choice; });
        items_.push_back(action);
    }
    connect(grid_, &FlexGrid::mousePressed, this, &GridEditMenu::OnMousePressed);
    // the paste key pastes as the menu's item does
    connect(grid_, &FlexGrid::pasteRequested, this, [this] { Carry(GridEditChoice::Paste); });
}

GridEditMenu::~GridEditMenu() = default;

QAction* GridEditMenu::item(GridEditChoice choice) const
{
    // items_ counts from 0 and the choices from 1, so Paste (3) is items_[2]; None gives 0 and
    // fails the range check.
    const int index = static_cast<int>(choice);
    if (index < 1 || index > static_cast<int>(items_.size())) return nullptr;
    return items_[static_cast<size_t>(index - 1)];
}

void GridEditMenu::OnMousePressed(int button, int /*shift*/, int x, int y)
{
    if (button != kRightButton) return;
    // The grid reports the press in twips relative to itself, while the menu needs global pixels.
    Popup(grid_->mapToGlobal(QPoint(Twips::ToPixels(x), Twips::ToPixels(y))));
}

GridEditChoice GridEditMenu::Popup(const QPoint& globalPos)
{
    // exec blocks in its own event loop, and a triggered item sets choice_ meanwhile. Clearing it
    // first means a menu closed without a choice yields None, not an earlier pick.
    choice_ = GridEditChoice::None;
    menu_->exec(globalPos);
    const GridEditChoice chosen = choice_;
    // Reset before Carry, so choice_ holds a command only while the menu is up, even if the
    // command brings the menu up again.
    choice_ = GridEditChoice::None;
    Carry(chosen);
    return chosen;
}

void GridEditMenu::Carry(GridEditChoice choice)
{
    if (choice == GridEditChoice::None) return;
    const auto command = [this, choice] {
        // Read inside the command, not before it: the run hook may do work first, as GridEditor
        // does when it stores an open edit.
        const GridBlock block = grid_->Selection();
        switch (choice) {
        case GridEditChoice::Cut: Cut(block); break;
        case GridEditChoice::Copy: Copy(block); break;
        case GridEditChoice::Paste: Paste(block.top, block.left); break;
        case GridEditChoice::None: break;
        }
    };
    if (hooks_.run) {
        hooks_.run(command);
    } else {
        command();
    }
}

bool GridEditMenu::CanStart(int row, int col) const
{
    // A negative hook value means the grid's fixed count applies; 0 is a real limit. With one
    // fixed row, firstRow -1 refuses row 0 and firstRow 0 admits it.
    const int firstRow = hooks_.firstRow >= 0 ? hooks_.firstRow : grid_->FixedRows();
    const int firstCol = hooks_.firstCol >= 0 ? hooks_.firstCol : grid_->FixedCols();
    return row >= firstRow && col >= firstCol && row < grid_->Rows() && col < grid_->Cols();
}

void GridEditMenu::Copy(const GridBlock& block) const
{
    const int top = std::min(block.top, block.bottom);
    const int left = std::min(block.left, block.right);
    // Only the top-left corner is tested, and before the clipboard is cleared, so a refused copy
    // leaves its contents alone.
    if (!CanStart(top, left)) return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(grid_->BlockText(block));
}

void GridEditMenu::Cut(const GridBlock& block)
{
    const int top = std::min(block.top, block.bottom);
    const int left = std::min(block.left, block.right);
    if (!CanStart(top, left)) return;
    // Must come before the loop, which empties the cells the clipboard text is taken from.
    Copy(block);
    const int bottom = std::min(std::max(block.top, block.bottom), grid_->Rows() - 1);
    const int right = std::min(std::max(block.left, block.right), grid_->Cols() - 1);
    for (int r = top; r <= bottom; ++r) {
        for (int c = left; c <= right; ++c) {
            // A protected cell keeps its text and its model field, although its text has gone to
            // the clipboard with the rest of the block.
            if (hooks_.writable && !hooks_.writable(r, c)) continue;
            grid_->setTextMatrix(r, c, QString());
            if (hooks_.clear) hooks_.clear(r, c);
        }
    }
    Redraw();
}

void GridEditMenu::Paste(int row, int col)
{
    if (!CanStart(row, col)) return;
    PasteText(QGuiApplication::clipboard()->text(), row, col);
}

void GridEditMenu::PasteText(const QString& text, int row, int col)
{
    // Tested here as well as in Paste, since this method can be called directly with a text.
    if (!CanStart(row, col)) return;
    const GridTabTable table = GridSplitTabs(text.toStdString());
    const GridBlock block = GridPasteBlock(table, row, col, grid_->Rows(), grid_->Cols());
    std::optional<std::string> firstRefusal;
    int refused = 0;
    if (!block.empty()) {
        const auto allowed = [this](int r, int c) { return !hooks_.writable || hooks_.writable(r, c); };
        // the cells written, row by row: the ones whose column rule refused the text are left out
        std::vector<std::pair<int, int>> written;
        for (int r = block.top; r <= block.bottom; ++r) {
            for (int c = block.left; c <= block.right; ++c) {
                if (!allowed(r, c)) continue;
                // Table cells count from the paste's start: pasting at row 3, column 2, grid cell
                // (4, 2) takes table cell (1, 0).
                std::string cell = table.cell(r - row, c - col);
                if (const std::optional<GridCellRule> rule = hooks_.rule ? hooks_.rule(r, c) : std::nullopt) {
                    GridCellVerdict verdict = CheckGridCell(*rule, cell);
                    if (verdict.refusal) {
                        // Only the first refusal's message is kept; later ones just raise the
                        // count, so one notice covers the whole paste.
                        if (!firstRefusal) firstRefusal = std::move(verdict.refusal);
                        ++refused;
                        continue;
                    }
                    cell = std::move(verdict.text);
                }
                grid_->setTextMatrix(r, c, QString::fromStdString(cell));
                written.emplace_back(r, c);
            }
        }
        // A separate pass after all writing, so a store hook that looks at neighbouring cells
        // finds the pasted texts already there.
        if (hooks_.store)
            for (const auto& [r, c] : written) hooks_.store(r, c, grid_->TextMatrix(r, c).toStdString());
        // The block's last cell becomes current even when it was protected or refused.
        grid_->setRow(block.bottom);
        grid_->setCol(block.right);
    }
    Redraw();
    // Counts lines only, not columns cut off at the right: 5 lines pasted at row 8 of a 10-row
    // grid drop 8 + 5 - 10 = 3. A paste that fits gives a negative number, raised to 0.
    const int dropped = block.empty() ? 0 : std::max(row + table.lines - grid_->Rows(), 0);
    const std::string report = GridPasteReport(firstRefusal, refused, dropped);
    if (!report.empty() && hooks_.notice) hooks_.notice(report);
}

void GridEditMenu::Redraw()
{
    if (hooks_.redraw) hooks_.redraw();
}

}  // namespace kelvo::gui
