// The printer settings' tests' printers and unset model: the controller's and the window's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/model.h"

namespace kelvo::gui::zprisettest {

inline const std::vector<std::string> kPrinters = {"", "LP-1", "LP-2"};

// A model with every printer setting still unset.
inline void Unset(Model& m)
{
    for (int16_t* v : {&m.PageNumberOn, &m.PageNumberStart, &m.PageNumberFromPage, &m.PageNumberStyle,
                       &m.PageNumberPosition, &m.ColorPrint, &m.DuplexMode, &m.PreviewMode, &m.PaperOrientation,
                       &m.CoverDateFlag})
        *v = 0;
    m.PrinterFontScale = 0;
    m.PrinterDeviceName.clear();
    m.PrinterFontName.clear();
}

}  // namespace kelvo::gui::zprisettest
