// GraphExportForm: the window of the graph-data export "グラフデータ出力" (ZPriGraph) over its
// controller GraphExport (zprigraph.h).
#pragma once

#include "printframe/zprigraph.h"
#include "gui/form.h"

namespace kelvo::gui {

class GraphExportForm : public Form {
public:
    GraphExportForm(GraphExport& exporter, Prompt& prompt, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    GraphExport& exporter_;
};

// Shows the dialog modally over `parent`.
void ShowGraphExport(QWidget* parent, Model& m, Prompt& prompt, FileChooser& files, GraphDataWriter writer);

}  // namespace kelvo::gui
