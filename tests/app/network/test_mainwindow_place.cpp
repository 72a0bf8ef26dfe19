// The main window's place on the desktop: it starts where it stood when the program last ended, kept
// on a screen (moved on, shrunk to fit, or centred on the primary screen when the place is off every
// screen), and "終了" keeps its place for the next start.
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/files/windowplace.h"
#include "tests/app/network/mainwindow_fixture.h"

namespace kelvo::gui {
namespace {

using windowtest::WindowParts;

// The primary screen's available area.
QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// A window made on a data folder whose place file holds `place` (none: no file), as the program
// starts it.
struct PlacedWindow : WindowParts {
    explicit PlacedWindow(const std::optional<WindowPlace>& place)
    {
        if (place) {
            EXPECT_TRUE(WindowPlaceWrite(data, *place));
        }
        w = std::make_unique<MainWindow>(m, prompt, files);
        w->setQuit([] {});
        w->show();
        QApplication::processEvents();
    }
};

TEST(MainWindowPlace, TheWindowStartsWhereItLastStoodKeptOnTheScreen)
{
    const QRect area = Available();
    ASSERT_GT(area.width(), 400);
    ASSERT_GT(area.height(), 300);
    // a place well inside the screen stands as it was
    {
        PlacedWindow win(WindowPlace{area.x() + 40, area.y() + 30, 360, 240});
        EXPECT_EQ(win.w->pos(), QPoint(area.x() + 40, area.y() + 30));
        EXPECT_EQ(win.w->size(), QSize(360, 240));
    }
    struct Case {
        const char* name;
        std::optional<WindowPlace> place;
        bool centred;
    };
    const Case cases[] = {
        {"nothing remembered", std::nullopt, true},
        {"larger than the screen", WindowPlace{area.x(), area.y(), area.width() * 3, area.height() * 3}, false},
        {"its bottom right corner off the screen", WindowPlace{area.right() - 100, area.bottom() - 80, 360, 240}, false},
        {"off every screen", WindowPlace{area.x() + 20000, area.y() + 20000, 360, 240}, true},
    };
    for (const Case& c : cases) {
        PlacedWindow win(c.place);
        const QRect frame = win.w->frameGeometry();
        EXPECT_TRUE(area.contains(frame)) << c.name << ": " << frame.x() << "," << frame.y() << " " << frame.width()
                                          << "x" << frame.height();
        EXPECT_LE(win.w->width(), area.width()) << c.name;
        EXPECT_LE(win.w->height(), area.height()) << c.name;
        if (c.centred) {
            EXPECT_NEAR(win.w->geometry().center().x(), area.center().x(), 2) << c.name;
        } else {
            // moved no farther than onto the screen
            EXPECT_EQ(frame.right(), std::min(c.place->left + frame.width() - 1, area.right())) << c.name;
        }
    }
}

TEST(MainWindowPlace, ExitKeepsThePlaceForTheNextStart)
{
    const QRect area = Available();
    std::string dataFolder;
    {
        PlacedWindow win(std::nullopt);
        dataFolder = win.data;
        win.w->resize(380, 260);
        win.w->move(area.x() + 25, area.y() + 15);
        QApplication::processEvents();
        win.menu("mnuFileExit");
        ASSERT_FALSE(win.w->isVisible());
        const auto kept = WindowPlaceRead(win.data);
        ASSERT_TRUE(kept.has_value());
        EXPECT_EQ(*kept, (WindowPlace{area.x() + 25, area.y() + 15, 380, 260}));
        EXPECT_EQ(win.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{});

        // the next start on the same data folder
        MainWindow next(win.m, win.prompt, win.files);
        next.show();
        QApplication::processEvents();
        EXPECT_EQ(next.pos(), QPoint(area.x() + 25, area.y() + 15));
        EXPECT_EQ(next.size(), QSize(380, 260));
        EXPECT_FALSE(next.isMaximized());
    }
}

// A window maximized at the exit starts maximized again, its normal place kept for un-maximizing.
TEST(MainWindowPlace, AMaximizedWindowStartsMaximized)
{
    PlacedWindow win(std::nullopt);
    win.w->showMaximized();
    QApplication::processEvents();
    ASSERT_TRUE(win.w->isMaximized());
    win.menu("mnuFileExit");
    const auto kept = WindowPlaceRead(win.data);
    ASSERT_TRUE(kept.has_value());
    EXPECT_TRUE(kept->maximized);

    win.m.MainWindowState = 0;  // the next start knows the state from the place file alone
    MainWindow next(win.m, win.prompt, win.files);
    next.show();
    QApplication::processEvents();
    EXPECT_TRUE(next.isMaximized());
}

}  // namespace
}  // namespace kelvo::gui
