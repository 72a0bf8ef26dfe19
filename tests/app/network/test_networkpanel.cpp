// The pond-network frame's wiring: control names and places, the stage-count box's refill, the
// keyboard on "池確定", and pond-label clicks.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include "core/model/modelalloc.h"
#include "app/network/networkpanel.h"
#include "gui/twips.h"
#include "tests/app/network/fakewindows.h"

namespace kelvo::gui {
namespace {

struct Panel : FakeMainWindow, FakeNetworkWindow {
    Model m;
    int printed = 0, jidoSet = 0, recalculated = 0;
    NetworkLayoutController c{m, *this, *this};
    NetworkPanel panel{c};
    void printerPrintm(int) override { ++printed; }
    void JidoSet() override { ++jidoSet; }
    void mainCalc(int) override { ++recalculated; }
    Panel()
    {
        m.AutoHydroCalc = kHydroCalculated;
        SetBack(m);
        ModelAlloc(m);
        m.NetworkPhase = kNetworkPhaseEditing;
        c.Settei();
        c.ISESEN(1);
        panel.show();
    }
    template <class W>
    W* find(const char* name)
    {
        W* w = panel.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

void Key(QWidget* to, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString());
    QCoreApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString());
    QCoreApplication::sendEvent(to, &release);
}

void Click(QWidget* w)
{
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

TEST(NetworkPanel, ControlsCarryTheirNamesAndPlaces)
{
    Panel p;
    EXPECT_EQ(p.panel.objectName(), "Frame16");
    // Frame14 is the diagram: the pond labels lie in it, and its title follows the caption the
    // controller gives it (as the project commands set it after a save)
    auto* diagram = qobject_cast<QGroupBox*>(&p.panel.control("Frame14"));
    ASSERT_NE(diagram, nullptr);
    EXPECT_EQ(p.find<QLabel>("Label1_0")->parentWidget(), diagram);
    p.c.setFrame14Caption("池の選択 walked.kel");
    EXPECT_EQ(diagram->title().toStdString(), "池の選択 walked.kel");
    QLabel* slot7row3 = p.find<QLabel>("Label3_6");
    ASSERT_NE(slot7row3, nullptr);
    EXPECT_EQ(slot7row3->geometry(), Twips::Rect(600 + 240 * 6, 240 + 480 * 2, 255, 255));
    QLabel* fin = p.find<QLabel>("Label1_4");  // one stage: its slot 5 is the final pond
    ASSERT_NE(fin, nullptr);
    EXPECT_EQ(fin->text(), "最終池");
    EXPECT_EQ(fin->geometry(), Twips::Rect(1250, 240, 855, 320));
    EXPECT_NE(p.find<QLabel>("Label10_4"), nullptr);
    QComboBox* combo2 = p.find<QComboBox>("Combo2");
    ASSERT_NE(combo2, nullptr);
    EXPECT_FALSE(combo2->isEditable());
    EXPECT_EQ(combo2->count(), 10);
    EXPECT_EQ(combo2->currentText(), " 1");
    QPushButton* confirm = p.find<QPushButton>("Command27");
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->text(), "池確定");
    EXPECT_NE(p.find<QComboBox>("Combo1_8"), nullptr);
}

TEST(NetworkPanel, StageCountRefillFiresNothingAndAUserChoiceActs)
{
    Panel p;
    QComboBox* combo2 = p.find<QComboBox>("Combo2");
    ASSERT_NE(combo2, nullptr);
    // The user picks three stages.
    combo2->setCurrentIndex(2);
    emit combo2->activated(2);
    EXPECT_EQ(p.m.StageCount, 3.0f);
    EXPECT_TRUE(p.find<QComboBox>("Combo1_1")->isVisible());
    // A refill from code (as the re-layout menu and the activation do) keeps the pond data.
    p.m.PondFilePath(2, 1) = "C:\\d\\b.dat";
    p.c.ISESEN(1);
    p.c.refillStageCountBox();
    EXPECT_EQ(combo2->currentText(), " 3");
    EXPECT_EQ(p.m.PondFilePath(2, 1), "C:\\d\\b.dat");
}

TEST(NetworkPanel, ConfirmByKeyboardDoesTheWholeConfirmation)
{
    for (int key : {Qt::Key_Space, Qt::Key_Return}) {
        Panel p;
        p.c.pondCountChosen(0, " 1");
        p.c.startRelayout();  // a deletion edit: the release part recalculates the network
        QPushButton* confirm = p.find<QPushButton>("Command27");
        ASSERT_NE(confirm, nullptr);
        confirm->setFocus();
        Key(confirm, key);
        EXPECT_EQ(p.m.NetworkPhase, 2) << key;
        EXPECT_EQ(p.recalculated, 1) << key;
        EXPECT_EQ(p.printed, 1) << key;
        EXPECT_EQ(p.jidoSet, 1) << key;
        EXPECT_EQ(p.m.RelayoutMode, 0) << key;
        EXPECT_FALSE(confirm->isVisible());
        EXPECT_TRUE(p.find<QPushButton>("Command1")->isVisible());
    }
}

TEST(NetworkPanel, PondLabelClickAndPondCountBoxReachTheController)
{
    Panel p;
    QComboBox* combo2 = p.find<QComboBox>("Combo2");
    emit combo2->activated(1);  // two stages
    QComboBox* count = p.find<QComboBox>("Combo1_0");
    ASSERT_NE(count, nullptr);
    count->setCurrentIndex(2);
    emit count->activated(2);  // three ponds: slots 5, 6, 4
    EXPECT_EQ(p.m.PondsPerStage(1), 3);
    QLabel* slot9 = p.find<QLabel>("Label1_8");
    ASSERT_NE(slot9, nullptr);
    EXPECT_TRUE(slot9->isVisible());
    Click(slot9);  // adds the fourth pond, in slot 7
    EXPECT_EQ(p.m.PondsPerStage(1), 4);
    EXPECT_EQ(p.m.SlotUsed(1, 7), 1);
    EXPECT_EQ(p.m.SlotUsed(1, 9), 0);
    EXPECT_EQ(count->currentText(), " 4");
    EXPECT_EQ(p.panel.focusWidget(), p.find<QPushButton>("Command27"));  // focus moves to "池確定"
}

}  // namespace
}  // namespace kelvo::gui
