// ResultFrameWidget: the result frame "計算結果" (Frame5) built in code: the result labels, the
// fixed captions, the small page control Printer3 (a placeholder until the report pages exist),
// the grids fa and fb and the button "OK" (Command3). It shows ResultFrameController's state.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <functional>
#include <map>
#include <string>

#include "gui/flexgrid.h"
#include "app/resultframe.h"

namespace kelvo::gui {

class ResultFrameWidget : public QGroupBox {
    Q_OBJECT

public:
    ResultFrameWidget(ResultFrameController& controller, QWidget* parent = nullptr);

    // Shows the controller's state (captions, visibility, colours, grids).
    void sync();
    // What "OK" (Command3) does; the automatic-calculation frame sets it.
    void setOnOk(std::function<void()> onOk) { onOk_ = std::move(onOk); }

    QLabel* label(const std::string& name) const;
    FlexGrid* fa() const { return fa_; }
    FlexGrid* fb() const { return fb_; }
    QWidget* printer3() const { return printer3_; }

private:
    void syncGrid(FlexGrid& grid, const LevelGrid& state);
    void fitColumns(FlexGrid& grid, const LevelGrid& state);

    ResultFrameController& controller_;
    std::map<std::string, QLabel*> labels_;
    QWidget* printer3_ = nullptr;
    FlexGrid* fa_ = nullptr;
    FlexGrid* fb_ = nullptr;
    std::function<void()> onOk_;
};

}  // namespace kelvo::gui
