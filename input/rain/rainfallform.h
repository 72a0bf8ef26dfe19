// RainfallForm: what the windows of the two rainfall screens share over their controllers
// (input/rain/rainfallscreen.h): the look, the option groups and the formula buttons wired to the
// controller, the state applied with the places the controller gives in window twips, the
// negative-intensity listing, the field texts and the focus. The pond's window
// (input/rain/kouujokenform.h) and the river basin's (input/river/kadokouuform.h) add their rows,
// their own buttons and their ways out.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "gui/form.h"
#include "input/rain/rainfallscreen.h"

class QShowEvent;

namespace kelvo::gui {

class RainfallForm : public Form {
protected:
    // `rain` and `prompt` must outlive the form.
    RainfallForm(RainfallScreen& rain, Prompt& prompt, QWidget* parent);

    // The look and the controls of `rows`, the client area, the listing's two columns.
    void buildScreen(std::span<const ControlRow> rows, const FormCore::ControlFactory& factory, int clientWidth,
                     int clientHeight, const std::array<int, 2>& listingWidths);
    // The fields, the option groups with their mouse releases, the formula buttons and "再入力".
    void wireScreen();
    // The controller's state with its places put into the section boxes, section 2 hidden while
    // the listing shows, the listing, the field texts and the focus.
    void applyScreen();

private:
    void showListing();
    void showFieldTexts();
    void moveFocusLater(const std::string& name);

    RainfallScreen& screen_;
    std::vector<ListingRow> listed_;  // the rows the grid shows
    bool listedOnce_ = false;
};

}  // namespace kelvo::gui
