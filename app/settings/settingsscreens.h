// The main window's entries to the settings screens of the menu "基準等の設定(&K)": each shows the
// screen of the active product mode modally and returns when it is closed.
#pragma once

#include "core/model/model.h"
#include "core/seams/prompt.h"

class QWidget;

namespace kelvo::gui {

// "基本設定(&R)" (Ctrl+R): ZOptionK2 in the second product mode (ProductMode 1), ZOption otherwise.
// True when the screen was closed by OK (the record stored; AutoHydroCalcChanged, OptionsChanged
// and OptionsDirty set as the screen decides); false when closed otherwise (the choices made stay
// in memory, nothing is stored, the flags keep their values).
bool ShowGeneralSettings(QWidget* parent, Model& m, Prompt& prompt);

// "特殊基準のデフォルト値設定(&Z)" (Ctrl+Z): ZKizyunK2 in the second product mode, ZKizyun
// otherwise. True when closed by OK (the record stored; the flags are never changed).
bool ShowSpecialDefaults(QWidget* parent, Model& m, Prompt& prompt);

}  // namespace kelvo::gui
