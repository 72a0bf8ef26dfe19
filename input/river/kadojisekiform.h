// RiverRecordedRainForm: the window of the river basin's recorded rainfall over its controller
// RiverRecordedRain (input/river/kadojiseki.h): the date and time fields, the input pitch,
// "時刻の計算", the table of the rows edited through its floating box and its edit menu, the row
// commands, "戻る" and "Cancel". Opened modally over the river-basin rainfall screen; both ways
// out close it.
#pragma once

#include <string>

#include "gui/form.h"
#include "input/river/kadojiseki.h"

namespace kelvo::gui {

class FlexGrid;

class RiverRecordedRainForm : public Form {
public:
    RiverRecordedRainForm(RiverRecordedRain& rain, Prompt& prompt, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    void wireFields();
    void wireGrid();
    void fillGrid();
    void moveFocusLater(const std::string& name);

    RiverRecordedRain& rain_;
    FlexGrid& grid_;
};

// Makes the controller and the window for the current pond of `m`, and shows the window modally
// over `over` until "戻る" or "Cancel" closes it.
void ShowRiverRecordedRain(QWidget* over, Model& m, Prompt& prompt);

}  // namespace kelvo::gui
