// RecordedRainForm: the window of the recorded-rainfall screen over its controller RecordedRain
// (input/rain/jiseki.h): the date and time fields, the input pitch, "時刻の計算", the table of the
// rows edited through its floating box, the row commands and the chain's buttons. A screen of the
// pond chain: it leaves by routes only.
#pragma once

#include <string>

#include "gui/form.h"
#include "gui/navigator.h"
#include "input/rain/jiseki.h"

namespace kelvo::gui {

class FlexGrid;

class RecordedRainForm : public Form {
public:
    RecordedRainForm(RecordedRain& rain, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    void wireFields();
    void wireGrid();
    void fillGrid();
    void moveFocusLater(const std::string& name);

    RecordedRain& rain_;
    FlexGrid& grid_;
};

}  // namespace kelvo::gui
