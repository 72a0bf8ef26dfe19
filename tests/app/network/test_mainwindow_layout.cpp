// The main window drawn with the program's fonts in each of its states, at the size it opens with
// and at a full-HD size: the layout check finds no overlapping controls and no cut caption.
// With KELVO_LAYOUT_SHOTS set to a folder, each state is also saved there as a PNG to look at.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/files/projectwrite.h"
#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "app/network/mainmenus.h"
#include "app/network/mainwindow.h"
#include "app/network/startup.h"
#include "gui/fonts.h"
#include "gui/layoutcheck.h"
#include "tests/app/network/mainwindow_fixture.h"
#include "tests/calc/network_fixture.h"

namespace kelvo::gui {
namespace {

namespace fs = std::filesystem;

// The program's screen font for the length of a test.
class ProgramFont {
public:
    ProgramFont() : kept_(QApplication::font()) { QApplication::setFont(UiFont(kGothicFace, kScreenFontPoints)); }
    ~ProgramFont() { QApplication::setFont(kept_); }

private:
    QFont kept_;
};

using windowtest::WriteProject;

struct Window : windowtest::WindowParts {
    ProgramFont font;

    Window(QSize size, int16_t productMode)
    {
        w = std::make_unique<MainWindow>(m, prompt, files);
        m.ProductMode = productMode;
        w->setQuit([] {});
        w->resize(size);
        w->show();
        QApplication::processEvents();
        w->activate();
    }
    // The check of the state `name`; the PNG when asked for.
    void expectClean(const std::string& name)
    {
        QApplication::processEvents();
        const QString size = QStringLiteral("%1x%2").arg(w->width()).arg(w->height());
        if (const char* shots = std::getenv("KELVO_LAYOUT_SHOTS"))
            w->grab().save(QDir(QString::fromLocal8Bit(shots)).filePath(QString::fromStdString(name) + "-" + size + ".png"));
        const QStringList faults = CheckLayout(*w);
        EXPECT_TRUE(faults.isEmpty()) << name << " at " << size.toStdString() << ":\n"
                                      << faults.join(QLatin1Char('\n')).toStdString();
    }
};

// The sizes the window is drawn at: the one it opens with, and a full-HD screen's.
const QSize kSizes[] = {QSize(1024, 720), QSize(1920, 1030)};

TEST(MainWindowLayout, StartAndLayoutEditingWithTenStages)
{
    for (const QSize size : kSizes) {
        Window win(size, kProductNetwork);
        win.expectClean("start");
        win.menu("mnuFileNew");
        auto* stages = win.find<QComboBox>("Combo2");
        emit stages->activated(stages->findText(QStringLiteral("10")));
        ASSERT_EQ(win.m.StageCount, 10.0f);
        // A pond-count box showing its widest entry.
        auto* ponds = win.find<QComboBox>("Combo1_0");
        emit ponds->activated(ponds->findText(QStringLiteral("10")));
        ASSERT_TRUE(win.shown("Label10_4"));
        win.expectClean("editing-10-stages");
        win.find<QPushButton>("Command27")->click();
        ASSERT_EQ(win.m.NetworkPhase, 2);
        win.expectClean("confirmed-10-stages");
    }
}

TEST(MainWindowLayout, ConfirmedLayoutWithTheAutomaticCalculationAndItsSettingFramesAndResults)
{
    for (const QSize size : kSizes) {
        Window win(size, kProductNetwork);
        const std::string path = win.data + "/net.kel";
        WriteProject(path, win.data + "/", win.prompt);
        win.files.answers = {path};
        win.menu("mnuFileOpen");
        ASSERT_EQ(win.m.CurStage, 2);
        ASSERT_TRUE(win.shown("Frame2"));
        win.expectClean("automatic-calculation");

        // The limits of the lowest orifice (Frame3), then the multiple of the volume (Frame4).
        win.find<QRadioButton>("Option3")->click();
        ASSERT_TRUE(win.shown("Command9"));
        win.expectClean("automatic-orifice");
        const QRect menuPlace = win.find("Frame2")->geometry();
        win.find<QPushButton>("Command9")->click();
        ASSERT_TRUE(win.shown("Frame3"));
        // The setting frame stands opaque in the menu's place; the menu beneath is hidden.
        EXPECT_FALSE(win.shown("Frame2"));
        EXPECT_TRUE(win.find("Frame3")->autoFillBackground());
        EXPECT_EQ(win.find("Frame3")->x(), menuPlace.x());
        EXPECT_EQ(win.find("Frame3")->geometry().bottom(), menuPlace.bottom());
        win.expectClean("limits-frame");
        win.find<QPushButton>("Command10")->click();
        ASSERT_FALSE(win.shown("Frame3"));
        EXPECT_TRUE(win.shown("Frame2"));
        win.find<QRadioButton>("Option4")->click();
        ASSERT_TRUE(win.shown("Command11"));
        win.find<QPushButton>("Command11")->click();
        ASSERT_TRUE(win.shown("Frame4"));
        EXPECT_FALSE(win.shown("Frame2"));
        win.expectClean("multiple-frame");
        win.find<QPushButton>("Command12")->click();
        ASSERT_FALSE(win.shown("Frame4"));

        // A calculation's results (Frame5): of a given orifice with the graph, then of the
        // volume search with the pond's level table in its place.
        win.find<QRadioButton>("Option5")->click();
        win.find<QPushButton>("Command2")->click();
        ASSERT_TRUE(win.shown("Frame5"));
        win.expectClean("results");
        win.find<QRadioButton>("Option4")->click();
        win.find<QPushButton>("Command2")->click();
        ASSERT_TRUE(win.shown("fb"));
        win.expectClean("results-level-table");

        // The whole report with its page list (Frame17) in the window.
        win.m.PreviewScale = 0;
        win.find<QRadioButton>("Option27")->click();
        win.w->kinds().mouseUp(kPreviewWholeReport);
        win.w->syncAll();
        ASSERT_TRUE(win.shown("Frame17"));
        win.expectClean("page-list");
    }
}

TEST(MainWindowLayout, SecondProductMode)
{
    for (const QSize size : kSizes) {
        Window win(size, kProductLateral);
        win.menu("mnuFileNew");
        win.w->activate();
        ASSERT_TRUE(win.shown("Frame16"));
        win.expectClean("second-mode");
    }
}

}  // namespace
}  // namespace kelvo::gui
