// RecordedRainForm: the window of the recorded-rainfall screen over its controller RecordedRain
// (input/rain/jiseki.h): the date and time fields, the input pitch, "時刻の計算", the table of the
// rows edited through its floating box, the row commands (shared: recordedrainwindow.h), the
// pattern library and the chain's buttons. A screen of the
// pond chain: it leaves by routes only.
#pragma once

#include "gui/navigator.h"
#include "input/rain/jiseki.h"
#include "input/rain/recordedrainwindow.h"

namespace kelvo::gui {

class RecordedRainForm : public RecordedRainWindow {
public:
    RecordedRainForm(RecordedRain& rain, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refreshOwn() override;  // the region chosen in the list

private:
    RecordedRain& rain_;
};

}  // namespace kelvo::gui
