// The steps the two-tank sheets' window tests take on a facility grid edited in its own cells: a
// click on a cell, and a cell written as its editor writes it when the edit ends.
#pragma once

#include <QMetaObject>
#include <QString>

#include "gui/flexgrid.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui::sheetgrid {

// A click on cell (row, col), with the grid's cursor moved there first.
inline void Click(FlexGrid& grid, int row, int col)
{
    grid.setRow(row);
    grid.setCol(col);
    QMetaObject::invokeMethod(&grid, "clicked");
    ScreenHarness::settle();
}

// Writes `text` into cell (row, col) of a grid edited in its own cells, as its editor does when the
// edit ends (a kind from the drop-down list included).
inline void Edit(FlexGrid& grid, int row, int col, const char* text)
{
    grid.setRow(row);
    grid.setCol(col);
    grid.setTextMatrix(row, col, QString::fromUtf8(text));
    QMetaObject::invokeMethod(&grid, "afterEdit", Q_ARG(int, row), Q_ARG(int, col));
    ScreenHarness::settle();
}

}  // namespace kelvo::gui::sheetgrid
