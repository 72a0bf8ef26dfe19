// RecordedRainWindow: the window part the recorded-rain screens share over their RecordedRainTable
// (recordedraintable.h): the date and time fields, the input pitch, "時刻の計算", the table of the
// rows edited through its floating box and its edit menu, and the row commands. A screen derives
// from it with its own controls and buttons, wires them, then calls start().
#pragma once

#include <span>
#include <string>

#include "gui/form.h"
#include "input/rain/recordedraintable.h"

namespace kelvo::gui {

class FlexGrid;

class RecordedRainWindow : public Form {
protected:
    // The window named `name` built from `controls` (which hold the frames Frame5 and Frame6, the
    // pitch Text6 and "数値消去" Command10) and the controls inside the frames that the screens share
    // (the fields Text2..Text5, `timeButton`, the grid "fa", Command8 and Command9, and the note
// "LabelPastEnd" beside the table on the rows laid out past the end); `colWidths`:
    // the grid's four columns in twips.
    RecordedRainWindow(RecordedRainTable& rain, Prompt& prompt, QWidget* parent, const std::string& name,
                       std::span<const ControlRow> controls, const int (&colWidths)[4], const char* timeButton);

    // The controller loaded and shown, the table on its first cell, the window centred.
    void start();
    void refresh() override;
    // What the screen shows besides the shared part, after the state and before the table.
    virtual void refreshOwn() {}

private:
    void wireFields();
    void wireGrid();
    void fillGrid();
    void showPastEnd();
    void moveFocusLater(const std::string& name);

    RecordedRainTable& rain_;
    FlexGrid& grid_;
};

}  // namespace kelvo::gui
