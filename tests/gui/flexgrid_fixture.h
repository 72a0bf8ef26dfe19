// The grid tests' common set-up: the application object for their suites and a shown window with a
// grid and its floating edit box.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableWidget>
#include <QWidget>
#include <gtest/gtest.h>

#include "gui/flexgrid.h"

namespace kelvo::gui::gridtest {

// The application object lives for the grid suites only, unless one exists already.
class GuiTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (QApplication::instance()) return;
        static int argc = 1;
        static char name[] = "kelvo_gui_tests";
        static char* argv[] = {name, nullptr};
        owned_ = new QApplication(argc, argv);
    }
    static void TearDownTestSuite()
    {
        delete owned_;
        owned_ = nullptr;
    }

    // Shows `window` and makes it the active window, so that focus changes raise focus events.
    static void Activate(QWidget& window)
    {
        window.show();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    }

    static bool SendKey(QWidget* to, int key, const QString& text = QString(),
                        Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        return QCoreApplication::sendEvent(to, &event) && event.isAccepted();
    }

    static void Click(FlexGrid& grid, int row, int col)
    {
        QTableWidget* view = grid.view();
        const QPointF at = view->visualRect(view->model()->index(row, col)).center();
        const QPointF global = view->viewport()->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &release);
    }

private:
    static inline QApplication* owned_ = nullptr;
};

// A grid of `rows` × `cols` with one fixed row and one fixed column, in a shown window.
struct GridWindow {
    QWidget window;
    FlexGrid* grid;
    QLineEdit* box;
    GridWindow(int rows, int cols, int fixedRows = 1, int fixedCols = 1)
    {
        window.resize(400, 200);
        grid = new FlexGrid(&window);
        grid->setObjectName(QStringLiteral("fa"));
        grid->setGeometry(20, 30, 360, 160);
        grid->setRows(rows);
        grid->setCols(cols);
        grid->setFixedRows(fixedRows);
        grid->setFixedCols(fixedCols);
        box = new QLineEdit(&window);
        box->setObjectName(QStringLiteral("Text"));
        box->hide();
    }
};

}  // namespace kelvo::gui::gridtest
