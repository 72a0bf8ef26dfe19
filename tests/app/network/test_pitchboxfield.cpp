// The calculation-pitch box's field: its Enter and focus flow.
#include <QApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/calc/network.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"
#include "app/network/pitchbox.h"
#include "app/network/pitchboxfield.h"
#include "tests/app/network/fakewindows.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui {
namespace {

// One stage of `ponds` ponds, the first current, with a basin and an arrival time of `arrival`.
void SizeModel(Model& m, int ponds, float arrival)
{
    fixture::OneStageOfPonds(m, ponds);
    m.AreaTotal(1, 1) = 5.0;
    m.ArrivalTime(1, 1) = arrival;
}

void Press(QWidget* w, Qt::Key key, const QString& text = {})
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &up);
}

void Type(QLineEdit* w, const QString& text)
{
    w->selectAll();
    for (QChar c : text) Press(w, Qt::Key_unknown, QString(c));
}

TEST(PitchBoxField, EnterChecksMovesToTheResultKindAndLeavingApplies)
{
    Model m;
    SizeModel(m, 1, 10);
    m.DeltaT = 10.0f;
    m.LastDeltaT = 10.0f;
    ScriptedPrompt prompt;
    struct Calculations : FakeMainWindow {
        int calcs = 0;
        void mainCalc(int) override { ++calcs; }
    } main;
    const int& calcs = main.calcs;
    PitchBoxController controller(m, main);

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new PitchBox(controller, prompt, &window);
    auto* option23 = new QRadioButton(QStringLiteral("流出抑制効 果 図"), &window);
    option23->setObjectName(QStringLiteral("Option23"));
    box->setOption23(option23);
    layout->addWidget(box);
    layout->addWidget(option23);
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(window.findChild<PitchBox*>(QStringLiteral("Text2")), box);

    box->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(box->text(), QStringLiteral(" 10.0"));  // "##0.0" right-aligned in 5 characters
    EXPECT_EQ(box->selectedText(), box->text());

    // A pitch that does not divide the arrival time: refused on Enter, the focus stays.
    Type(box, QStringLiteral("3"));
    Press(box, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(m.DeltaT, 10.0f);  // refused: not stored
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{kPitchArrivalNotDivisible});
    EXPECT_EQ(calcs, 0);

    // A valid one: Enter moves the focus to Option23, and leaving the box applies it once.
    prompt.events.clear();
    Type(box, QStringLiteral("5"));
    Press(box, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(option23->hasFocus());
    EXPECT_TRUE(prompt.events.empty());
    EXPECT_EQ(box->text(), QStringLiteral("  5.0"));
    EXPECT_EQ(calcs, 1);
    EXPECT_EQ(m.LastDeltaT, 5.0f);
    EXPECT_EQ(m.PrintPitch, 5.0f);
}

}  // namespace
}  // namespace kelvo::gui
