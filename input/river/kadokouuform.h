// RiverRainfallForm: the window of the river basin's rainfall screen (KadoKouu) over its controller
// RiverRainfallInput (input/river/kadokouu.h): the five waveforms under their sketches, the
// duration, the return period, one or two intensity formulas drawn in the standard of the data,
// the merged formula shown for confirmation, and the listing of a formula with negative
// intensities. Opened modally over the river conditions screen; the confirmation, "戻る" and
// "Cancel" close it when the controller says the screen closes.
#pragma once

#include <string>
#include <vector>

#include "input/rain/rainfallform.h"
#include "input/river/kadokouu.h"

class QShowEvent;

namespace kelvo::gui {

// The window's old name (its objectName).
inline const std::string kRiverRainScreen = "KadoKouu";

class RiverRainfallForm : public RainfallForm {
public:
    // `rain` and `prompt` must outlive the form. The controller's load runs here; its activation
    // when the window is first shown.
    RiverRainfallForm(RiverRainfallInput& rain, Prompt& prompt, QWidget* parent = nullptr);

    // The folder the confirmation button's icons are read from (the data folder); an icon whose
    // file is missing leaves the button with its caption only.
    void setIconFolder(std::string folder);

protected:
    void refresh() override;

private:
    void wireButtons();
    void showConfirmIcon();

    RiverRainfallInput& rain_;
    std::string iconFolder_;
};

// Makes the controller and the window for the current pond of `m` and shows the window modally
// over `over` until one of its ways out closes it. The confirmation of "実績降雨" then opens the
// recorded river rainfall screen (input/river/kadojisekiform.h).
void ShowRiverRainfall(QWidget* over, Model& m, Prompt& prompt);

}  // namespace kelvo::gui
