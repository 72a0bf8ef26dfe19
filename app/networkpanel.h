// NetworkPanel: the main window's frame "池の設定と選択" (Frame16) with the pond network (Frame14):
// the pond labels of every stage row with their connector lines, the pond-count boxes Combo1(0..8),
// the stage-count box Combo2 with Label12, the buttons "池確定" (Command27) and the click-mode
// button (Command1), and the legend. It builds and names the controls and hands every click to a
// NetworkLayoutController, whose DiagramState it shows.
#pragma once

#include <QGroupBox>
#include <array>

#include "app/networklayout.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace kelvo::gui {

class PondLabelWidget;
class DiagramFrame;

class NetworkPanel : public QGroupBox {
    Q_OBJECT
public:
    // The controller outlives the panel; the panel shows its state after every change.
    NetworkPanel(NetworkLayoutController& controller, QWidget* parent = nullptr);
    ~NetworkPanel() override;

    NetworkLayoutController& controller() { return controller_; }
    // The network frame Frame14, and the frame itself for the controls other parts place in it
    // (the calculation-pitch box at its top right).
    QGroupBox* networkFrame() const;

    // Shows the controller's state on the controls (called on every change).
    void sync();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    NetworkLayoutController& controller_;
    DiagramFrame* frame14_ = nullptr;
    // pond labels [row-1][slot-1]; row 10 holds only slot 5
    std::array<std::array<PondLabelWidget*, 10>, 10> labels_{};
    std::array<QComboBox*, 9> combo1_{};
    QComboBox* combo2_ = nullptr;
    QLabel* label12_ = nullptr;
    QPushButton* command27_ = nullptr;
    QPushButton* command1_ = nullptr;
    QLabel *label14_ = nullptr, *label15_ = nullptr, *label18_ = nullptr;
    QLabel *label19_ = nullptr, *label20_ = nullptr, *label22_ = nullptr;
    QLabel *label26_ = nullptr, *label27_ = nullptr, *label28_ = nullptr;
};

}  // namespace kelvo::gui
