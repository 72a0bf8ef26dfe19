// RiverRecordedRainForm: the window of the river basin's recorded rainfall over its controller
// RiverRecordedRain (input/river/kadojiseki.h): the date and time fields, the input pitch,
// "時刻の計算", the table of the rows edited through its floating box and its edit menu, the row
// commands (shared: input/rain/recordedrainwindow.h), "戻る" and "Cancel". Opened modally over the river-basin rainfall screen; both ways
// out close it.
#pragma once

#include "input/rain/recordedrainwindow.h"
#include "input/river/kadojiseki.h"

namespace kelvo::gui {

class RiverRecordedRainForm : public RecordedRainWindow {
public:
    RiverRecordedRainForm(RiverRecordedRain& rain, Prompt& prompt, QWidget* parent = nullptr);

private:
    RiverRecordedRain& rain_;
};

// Makes the controller and the window for the current pond of `m`, and shows the window modally
// over `over` until "戻る" or "Cancel" closes it.
void ShowRiverRecordedRain(QWidget* over, Model& m, Prompt& prompt);

}  // namespace kelvo::gui
