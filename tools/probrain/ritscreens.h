// The names of the probability-rainfall tool's screens: the input screen RitInput and the results
// screen Ritkotae (kRitInputScreen, kRitResultsScreen are kept with the other chains' names in
// chains/screennames.h, as the tool's chain lists them) and the print selection Ritprint (the save
// step's "前画面" returns to it under kRainfallPrintScreen, the same name).
#pragma once

#include <string>

#include "chains/screennames.h"

namespace kelvo::gui {

inline const std::string kRitPrintScreen = "Ritprint";    // the print selection (= kRainfallPrintScreen)

}  // namespace kelvo::gui
