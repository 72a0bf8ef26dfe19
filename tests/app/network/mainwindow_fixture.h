// What the main window's tests share: a project of two stages written by the core, and a window on a
// data folder of its own whose controls are found by name and whose menus are run by name.
#pragma once

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/files/projectwrite.h"
#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "app/network/mainmenus.h"
#include "app/network/mainwindow.h"
#include "tests/calc/network_fixture.h"

namespace kelvo::gui::windowtest {

// A project of two stages written to `path`: stage 1 two ponds, stage 2 the receiving pond, whose
// allowable discharge lies far below its outflow; every pond with its data.
inline void WriteProject(const std::string& path, const std::string& folder, Prompt& prompt)
{
    Model w;
    fixture::SetNetworkSettings(w, 10.0f, 1);
    fixture::SizeNetwork(w, {2, 1}, folder, 10.0f);
    fixture::FillDesignPond(w, 1, 1, {});
    fixture::FillDesignPond(w, 1, 2, {2.0, 10.0f, 1.0f, {0.3f}});
    fixture::FillDesignPond(w, 2, 1, {5.0, 20.0f, 0.05f, {0.4f}});
    w.InputCaptionHead = "厳密解法データ入力";
    w.JobKind = kJobProject;
    w.CurStage = 2;
    w.CurPond = 1;
    std::string p = path;
    ASSERT_TRUE(ProjectWrite(w, p, prompt).ok);
}

// The parts of a window under test; each test's window makes `w` as its case needs.
struct WindowParts {
    QTemporaryDir home;
    std::string data;
    Model m;
    ScriptedPrompt prompt;
    ScriptedFileChooser files;
    std::unique_ptr<MainWindow> w;

    // The data folder (with its SystemData) at `dataFolder`, or in the window's own folder; nothing
    // current, as the program starts.
    explicit WindowParts(const std::string& dataFolder = {})
    {
        data = dataFolder.empty() ? home.path().toStdString() + "/data" : dataFolder;
        std::filesystem::create_directories(data + "/SystemData");
        m.DataFolder = data;
        m.CurStage = 0;
        m.CurPond = 0;
    }

    template <class W = QWidget>
    W* find(const char* name) const
    {
        W* widget = w->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    bool shown(const char* name) const { return find(name)->isVisibleTo(w.get()); }
    QString text(const char* name) const { return find<QLabel>(name)->text(); }
    // Runs the enabled menu entry `entry`.
    void menu(const char* entry)
    {
        QAction* action = w->menus().action(QString::fromLatin1(entry));
        ASSERT_NE(action, nullptr) << entry;
        ASSERT_TRUE(action->isEnabled()) << entry;
        action->trigger();
        QApplication::processEvents();
    }
};

// A main window on its own data folder, shown and activated as the program starts it; `quits`
// counts the times it would end the program.
struct Window : WindowParts {
    int quits = 0;

    explicit Window(const std::string& dataFolder = {}) : WindowParts(dataFolder)
    {
        w = std::make_unique<MainWindow>(m, prompt, files);
        w->setQuit([this] { ++quits; });
        w->show();
        w->activateWindow();
        QApplication::processEvents();
        w->activate();
    }
    std::vector<std::string> questions() const { return prompt.texts(ScriptedPrompt::Kind::Question); }
};

// Opens the project of WriteProject through "開く(&O)..."; returns its path.
inline std::string OpenProject(Window& win)
{
    const std::string path = win.data + "/net.kel";
    WriteProject(path, win.data + "/", win.prompt);
    win.files.answers = {path};
    win.menu("mnuFileOpen");
    return path;
}

}  // namespace kelvo::gui::windowtest
