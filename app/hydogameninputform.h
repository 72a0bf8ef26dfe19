// HydroTableForm: the window of the hydrograph table "ハイドロデータ入力" (HydoGamenInput) over its
// controller HydroTableInput (app/hydogameninput.h). Opened from the per-pond menu; leaves by routes
// only.
#pragma once

#include <QEvent>
#include <functional>
#include <string>

#include "app/hydogameninput.h"
#include "gui/form.h"
#include "gui/navigator.h"

class QLineEdit;

namespace kelvo::gui {

class FlexGrid;

// The items of the grid's pop-up edit menu "編集".
enum class GridEditItem { None = 0, Cut = 1, Copy = 2, Paste = 3 };
// Shows the pop-up menu over `grid` and returns the item chosen (None when closed without one).
using GridEditMenuChoice = std::function<GridEditItem(QWidget& grid)>;

class HydroTableForm : public Form {
public:
    // `table` and `prompt` must outlive the form; `exit` is the way out. `editMenu` shows the
    // pop-up edit menu (empty: the menu "編集" of this window).
    HydroTableForm(HydroTableInput& table, Prompt& prompt, const ScreenExit& exit, GridEditMenuChoice editMenu = {},
                   QWidget* parent = nullptr);

protected:
    void refresh() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillFixedColumns();
    void storeEdit(bool marked);
    void editMenu();
    void moveFocusLater(const std::string& name);

    HydroTableInput& table_;
    ScreenExit exit_;
    GridEditMenuChoice editMenu_;
    FlexGrid* grid_ = nullptr;
    QLineEdit* box_ = nullptr;
    int filledRows_ = -1;
};

}  // namespace kelvo::gui
