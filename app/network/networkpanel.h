// NetworkPanel: the main window's frame "池の設定と選択" (Frame16) with the pond network (Frame14),
// built from its control table: the pond labels of every stage row with their connector lines, the
// pond-count boxes Combo1(0..8), the stage-count box Combo2 with Label12, the buttons "池確定"
// (Command27) and the click-mode button (Command1), the legend, and the input-steps notes that
// stand beside the frame on the window. It hands every click to a NetworkLayoutController, whose
// DiagramState it shows.
#pragma once

#include "app/network/networklayout.h"
#include "gui/form.h"

namespace kelvo::gui {

class NetworkPanel : public FormFrame {
    Q_OBJECT
public:
    // The controller outlives the panel; the panel shows its state after every change.
    NetworkPanel(NetworkLayoutController& controller, QWidget* parent = nullptr);
    ~NetworkPanel() override;

    NetworkLayoutController& controller() { return controller_; }

    // Shows the controller's state on the controls (called on every change).
    void sync() { refreshForm(); }

protected:
    void refresh() override;

private:
    NetworkLayoutController& controller_;
};

}  // namespace kelvo::gui
