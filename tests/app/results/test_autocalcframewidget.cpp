// The automatic-calculation frame's widgets over its controller: the mouse on an option shows its
// boxes, and Enter refuses a zero width.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/calc/network.h"
#include "core/model/modelalloc.h"
#include "core/seams/progresssink.h"
#include "core/seams/prompt.h"
#include "app/results/autocalcframe.h"
#include "app/results/autocalcframewidget.h"
#include "app/results/resultframe.h"
#include "app/results/resultframewidget.h"
#include "tests/app/network/fakewindows.h"
#include "tests/app/results/autocalcframe_fixture.h"

namespace kelvo::gui {
namespace {

using autocalctest::Fixture;

// A left click with the mouse: press and release in the middle of `w`.
void MouseClick(QWidget* w)
{
    // The events go straight to the widget and are handled before sendEvent returns. The point
    // lies inside the widget because a Qt button counts a click when the release falls within it.
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    // The left button is named as the one that changed, but no button is held any more, hence
    // NoButton.
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

TEST(AutoCalcFrameWidget, MouseOnAnOptionShowsItsBoxesAndEnterRefusesAZeroWidth)
{
    Fixture f;
    // Declared before the two widgets it is the parent of: they are destroyed first and leave its
    // child list, so it does not try to delete objects that live on the stack.
    QWidget window;
    ResultFrameWidget resultWidget(f.results, &window);
    AutoCalcFrameWidget frameWidget(f.frame, f.prompt, &resultWidget, &window);
    window.resize(800, 600);
    window.show();
    // Keyboard focus needs an active window, and the focus check after the refusal depends on it.
    window.activateWindow();
    QApplication::processEvents();

    auto* option5 = &frameWidget.control("Option5");
    ASSERT_NE(option5, nullptr);
    MouseClick(option5);  // click, then release: the width and height boxes
    QApplication::processEvents();
    // Option5 stands for mode 4, not 5.
    EXPECT_EQ(f.m.SelectedAutoMode, 4);
    // 15 twips make a pixel at 96 dpi; the integer division gives 141.
    EXPECT_EQ(frameWidget.height(), 2120 / 15);
    auto* width = qobject_cast<QLineEdit*>(&frameWidget.control("Text6"));
    ASSERT_NE(width, nullptr);
    EXPECT_TRUE(width->isVisible());
    EXPECT_FALSE(frameWidget.control("Text8").isVisible());
    EXPECT_EQ(width->text(), QStringLiteral(" 0.500"));

    width->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    // The typed 0 has to replace the whole text; added to " 0.500" it would leave a width above
    // zero, which is accepted.
    width->selectAll();
    QKeyEvent zero(QEvent::KeyPress, Qt::Key_0, Qt::NoModifier, QStringLiteral("0"));
    QCoreApplication::sendEvent(width, &zero);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(width, &enter);
    QApplication::processEvents();
    EXPECT_TRUE(width->hasFocus());
    EXPECT_EQ(f.m.OutletRtBL(1, 1, 1, 1), 0.5f);  // the refused value is not stored
    // One beep and one message: keeping the focus in the box must not bring a second refusal. The
    // count is asserted because both entries are read next.
    ASSERT_EQ(f.prompt.events.size(), 2u);
    EXPECT_EQ(f.prompt.events[0].kind, ScriptedPrompt::Kind::Beep);
    EXPECT_EQ(f.prompt.events[1].text, "幅は､ 0より大きいこと");

    // 計算開始 shows the result frame.
    MouseClick(&frameWidget.control("Command2"));
    QApplication::processEvents();
    // The refused entry does not block the start, which runs once.
    EXPECT_EQ(f.calcs, 1);
    EXPECT_TRUE(resultWidget.isVisible());
    EXPECT_EQ(resultWidget.control<QLabel>("Label43").text(), QStringLiteral("最下段ｵﾘﾌｨｽ形状"));
}

}  // namespace
}  // namespace kelvo::gui
