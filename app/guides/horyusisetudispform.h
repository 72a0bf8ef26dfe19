// The input help window of the outlet facilities (horyusisetuDisp), read-only and modal: the outlet
// facility screen opens it when an entry of its facility-kind list is clicked, and it shows the
// sketch and input items of that kind in one of its eight frames "入力の説明" (the choice:
// horyusisetudisp.h).
#pragma once

#include <optional>
#include <string>

#include "app/guides/horyusisetudisp.h"
#include "gui/form.h"

class QWidget;

namespace kelvo::gui {

// Reads only the current pond's PondType, ProductMode and OrificeRaiseRule of `m`.
class OutletHelpWindow : public Form {
public:
    // `tag`: the clicked list index as text.
    OutletHelpWindow(const Model& m, const std::string& tag, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    std::optional<OutletHelpChoice> choice_;
};

// Opens the window for the clicked entry `listIndex` of the facility-kind list, modally over
// `parent`. The caller ignores the indexes outside the clickable range of its list.
void ShowOutletHelp(QWidget* parent, const Model& m, int listIndex);

}  // namespace kelvo::gui
