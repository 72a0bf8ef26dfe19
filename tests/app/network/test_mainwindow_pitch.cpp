// The main window's calculation-pitch box Text2 in both product modes: a pitch it refuses is told
// when the box is left and never reaches the model, so 全データ上書き保存 writes the pitch accepted.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/calc/network.h"
#include "core/files/projectread.h"
#include "core/files/readprep.h"
#include "core/model/model.h"
#include "core/model/runvalues.h"
#include "core/seams/prompt.h"
#include "app/network/pitchbox.h"
#include "tests/app/network/mainwindow_fixture.h"

namespace kelvo::gui {
namespace {

void Press(QWidget* w, Qt::Key key, const QString& text = {})
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &up);
}

// Opens in `mode` what the window keeps there: the network project of the window tests in the first
// mode, a lateral-overflow pond in the second.
void OpenIn(windowtest::Window& win, int16_t mode)
{
    win.m.ProductMode = mode;
    if (mode != kProductLateral) {
        windowtest::OpenProject(win);
        return;
    }
    const std::string path = win.data + "/pond.dat";
    std::filesystem::copy_file(std::string(KELVO_TESTS_DIR) + "/data/lateral/constant_series.dat", path);
    win.files.answers = {path};
    win.menu("mnuFileOpen");
}

TEST(MainWindowPitch, ARefusedPitchLeftByTabIsToldAndNeitherKeptNorSaved)
{
    struct Case {
        int16_t mode;
        const char* typed;
        std::string message;
    };
    const Case cases[] = {
        {kProductNetwork, "0", kPitchBelowMinimum},
        {kProductNetwork, "1.5", kPitchWholeOnly},
        {kProductLateral, "0", kPitchBelowMinimum},
        {kProductLateral, "1.5", kPitchWholeOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode == kProductLateral ? "second mode, " : "first mode, ") + c.typed);
        windowtest::Window win;
        OpenIn(win, c.mode);
        ASSERT_FALSE(win.m.ProjectFilePath.empty());
        const float accepted = win.m.DeltaT;
        const float lastApplied = win.m.LastDeltaT;
        auto* pitch = win.find<QLineEdit>("Text2");
        pitch->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        const QString shown = pitch->text();
        pitch->selectAll();
        for (QChar ch : QString::fromLatin1(c.typed)) Press(pitch, Qt::Key_unknown, QString(ch));
        win.prompt.events.clear();
        Press(pitch, Qt::Key_Tab);
        QApplication::processEvents();

        EXPECT_EQ(win.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{c.message});
        EXPECT_EQ(win.m.DeltaT, accepted);
        EXPECT_EQ(win.m.LastDeltaT, lastApplied);
        EXPECT_FALSE(pitch->hasFocus());  // the focus goes where Tab sent it
        EXPECT_EQ(pitch->text(), shown);

        // 全データ上書き保存 (Ctrl+S) writes the pitch the box accepted.
        win.prompt.events.clear();
        win.menu("mnuFileSave");
        ASSERT_EQ(win.m.ProjectSaved, 1);
        Model back;
        back.DataFolder = win.data;
        back.ProductMode = c.mode;
        back.JobKind = kJobProject;
        back.CurStage = 1;
        back.CurPond = 1;
        ScriptedPrompt quiet;
        quiet.answers = {true};  // the project's hydrograph option taken
        std::string path = win.m.ProjectFilePath;
        ASSERT_EQ(ProjectRead(back, path, kReadModeFull, quiet), ReadOutcome::Read) << path;
        EXPECT_EQ(back.DeltaT, accepted);
    }
}

}  // namespace
}  // namespace kelvo::gui
