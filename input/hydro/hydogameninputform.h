// HydroTableForm: the window of the hydrograph table "ハイドロデータ入力" (HydoGamenInput) over its
// controller HydroTableInput (input/hydro/hydogameninput.h). Opened from the per-pond menu; leaves by routes
// only.
#pragma once

#include <QEvent>
#include <string>

#include "input/hydro/hydogameninput.h"
#include "gui/form.h"
#include "gui/navigator.h"

namespace kelvo::gui {

class FlexGrid;

class HydroTableForm : public Form {
public:
    // `table` and `prompt` must outlive the form; `exit` is the way out. The grid's pop-up edit
    // menu "編集" is its GridEditMenu (gui/grideditmenu.h).
    HydroTableForm(HydroTableInput& table, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    void fillFixedColumns();
    void moveFocusLater(const std::string& name);

    HydroTableInput& table_;
    FlexGrid* grid_ = nullptr;
    int filledRows_ = -1;
};

}  // namespace kelvo::gui
