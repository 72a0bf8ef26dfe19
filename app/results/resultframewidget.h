// ResultFrameWidget: the result frame "計算結果" (Frame5), built from its control table: the result
// labels, the fixed captions, the small page control Printer3 (a placeholder until the report
// pages exist), the grids fa and fb and the button "OK" (Command3), which the
// automatic-calculation frame wires. It shows ResultFrameController's state.
#pragma once

#include "app/results/resultframe.h"
#include "gui/form.h"

namespace kelvo::gui {

class FlexGrid;

class ResultFrameWidget : public FormFrame {
    Q_OBJECT

public:
    ResultFrameWidget(ResultFrameController& controller, QWidget* parent = nullptr);

    // Shows the controller's state (captions, visibility, colours, grids).
    void sync() { refreshForm(); }

protected:
    void refresh() override;

private:
    void syncGrid(FlexGrid& grid, const LevelGrid& state);
    void fitColumns(FlexGrid& grid, const LevelGrid& state);

    ResultFrameController& controller_;
};

}  // namespace kelvo::gui
