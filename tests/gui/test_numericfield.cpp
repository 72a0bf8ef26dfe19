// NumericField over its rule (offscreen): the stored value shown on focus, Enter and leaving with
// accepted and refused values, the focus kept or let go, the guideline warning, and the box's width.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/seams/prompt.h"
#include "gui/numericfield.h"
#include "tests/gui/testapp.h"

namespace kelvo::gui {
namespace {

using apptest::App;

// A Prompt that behaves like a real message box towards the focus: while it is "open" the field
// that has the focus loses it, and gets it back when the box is closed.
class FocusTakingPrompt : public ScriptedPrompt {
public:
    // How the box takes the focus: a window of its own becoming active, or a plain focus move.
    enum class Steal { Window, FocusOut };
    Steal steal = Steal::Window;

    void message(const std::string& text, const std::string& title) override
    {
        ScriptedPrompt::message(text, title);
        QWidget* had = QApplication::focusWidget();
        if (!had) return;
        if (steal == Steal::Window) {
            QWidget box;
            box.show();
            box.activateWindow();
            QApplication::processEvents();
            box.hide();
            had->window()->activateWindow();
            QApplication::processEvents();
        } else {
            QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(had, &out);
            QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(had, &in);
        }
    }
};

class NumericFieldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        App();
        dialog = std::make_unique<QDialog>();
        auto* layout = new QVBoxLayout(dialog.get());
        qcField = new NumericField(prompt, NumericRule("##0.000"), dialog.get());
        qcField->setObjectName(QStringLiteral("Text2"));
        qcField->rule().refuseOutside(NumericRange::AtLeast(0), "Qc≧0の範囲の数値を入力のこと");
        qcField->bind([this] { return qc; }, [this](double v) { qc = v; });
        qcField->setOnStored([this] { ++recomputed; });
        tField = new NumericField(prompt, NumericRule("##0", NumericStorage::Single), dialog.get());
        tField->setObjectName(QStringLiteral("Text3"));
        tField->bind([this] { return t; }, [this](double v) { t = static_cast<float>(v); });
        okButton = new QPushButton(QStringLiteral("OK"), dialog.get());
        okButton->setDefault(true);
        QObject::connect(okButton, &QPushButton::clicked, [this] { ++okClicks; });
        layout->addWidget(qcField);
        layout->addWidget(tField);
        layout->addWidget(okButton);
        dialog->show();
        dialog->activateWindow();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), dialog.get());
    }

    void focus(QWidget* w)
    {
        w->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }
    void press(QWidget* w, Qt::Key key, const QString& text = {})
    {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(w, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(w, &up);
    }
    // Replaces the field's text by typing, as the user does after the field selected it all.
    void type(QLineEdit* w, const QString& text)
    {
        w->selectAll();
        for (QChar c : text) press(w, Qt::Key_unknown, QString(c));
    }

    using K = ScriptedPrompt::Kind;
    std::vector<K> kinds() const
    {
        std::vector<K> out;
        for (const auto& e : prompt.events) out.push_back(e.kind);
        return out;
    }

    // Declared before the dialog: the fields' bindings and prompt outlive it.
    FocusTakingPrompt prompt;
    double qc = 3.14159;
    float t = 30;
    int recomputed = 0;
    int okClicks = 0;
    std::unique_ptr<QDialog> dialog;
    NumericField* qcField = nullptr;
    NumericField* tField = nullptr;
    QPushButton* okButton = nullptr;
};

TEST_F(NumericFieldTest, FocusShowsTheStoredValueFormattedAndSelected)
{
    focus(qcField);
    ASSERT_TRUE(qcField->hasFocus());
    EXPECT_EQ(qcField->text(), QStringLiteral("  3.142"));
    EXPECT_EQ(qcField->selectedText(), qcField->text());
    EXPECT_TRUE(prompt.events.empty());
    EXPECT_EQ(qc, 3.14159);  // showing stores nothing
}

TEST_F(NumericFieldTest, EnterStoresMovesOnAndIsSwallowed)
{
    focus(qcField);
    type(qcField, QStringLiteral("12.5"));
    press(qcField, Qt::Key_Return);
    QApplication::processEvents();

    EXPECT_EQ(qc, 12.5);
    EXPECT_TRUE(tField->hasFocus());
    EXPECT_EQ(tField->text(), QStringLiteral(" 30"));
    EXPECT_EQ(qcField->text(), QStringLiteral(" 12.500"));  // left: shown again through the mask
    EXPECT_EQ(okClicks, 0);                                 // the default button was not pressed
    EXPECT_EQ(recomputed, 1);
    EXPECT_TRUE(prompt.events.empty());

    // The keypad's Enter does the same. A named target is skipped while it is hidden: the fallback
    // takes the focus, and with neither shown the focus stays (the value is stored all the same).
    int entered = 0;
    tField->setOnEnter([&] { ++entered; });
    QWidget hidden(dialog.get());
    hidden.hide();
    tField->setEnterTarget(&hidden, okButton);
    type(tField, QStringLiteral("40"));
    press(tField, Qt::Key_Enter);
    EXPECT_EQ(t, 40.0f);
    EXPECT_TRUE(okButton->hasFocus());
    EXPECT_EQ(okClicks, 0);
    EXPECT_EQ(entered, 1);

    tField->setEnterTarget(&hidden);
    focus(tField);
    type(tField, QStringLiteral("50"));
    press(tField, Qt::Key_Return);
    EXPECT_EQ(t, 50.0f);
    EXPECT_TRUE(tField->hasFocus());
    EXPECT_EQ(entered, 2);
    EXPECT_EQ(okClicks, 0);
}

TEST_F(NumericFieldTest, EnterOnARefusedValueWarnsOnceAndShowsTheValueKeptSelected)
{
    for (auto steal : {FocusTakingPrompt::Steal::Window, FocusTakingPrompt::Steal::FocusOut}) {
        prompt.events.clear();
        prompt.steal = steal;
        focus(qcField);
        const double kept = qc;
        recomputed = 0;
        type(qcField, QStringLiteral("-1"));
        press(qcField, Qt::Key_Return);
        QApplication::processEvents();

        EXPECT_EQ(kinds(), (std::vector<K>{K::Beep, K::Message})) << static_cast<int>(steal);
        EXPECT_EQ(prompt.texts(K::Message), std::vector<std::string>{"Qc≧0の範囲の数値を入力のこと"});
        EXPECT_EQ(prompt.events.back().title, "");  // a box without a title of its own
        EXPECT_TRUE(qcField->hasFocus());
        // the declined text is gone: the value kept, selected, so that typing replaces it
        EXPECT_EQ(qcField->text().toStdString(), qcField->rule().display(kept));
        EXPECT_EQ(qcField->selectedText(), qcField->text());
        EXPECT_EQ(qc, kept);  // the refused value is not stored
        EXPECT_EQ(okClicks, 0);
        EXPECT_EQ(recomputed, 0);
        focus(okButton);  // leaving reports it again, then takes the focus back
        QApplication::processEvents();
        focus(tField);
    }
}

TEST_F(NumericFieldTest, LeavingWithARefusedValueBeepsOnceAndTakesTheFocusBack)
{
    for (auto steal : {FocusTakingPrompt::Steal::Window, FocusTakingPrompt::Steal::FocusOut}) {
        prompt.events.clear();
        prompt.steal = steal;
        qc = 1;
        focus(qcField);
        type(qcField, QStringLiteral("-2.5abc"));
        focus(tField);  // the user clicks the next field
        QApplication::processEvents();

        EXPECT_EQ(kinds(), (std::vector<K>{K::Beep, K::Message})) << static_cast<int>(steal);
        EXPECT_EQ(qc, 1);  // not stored: the box shows the value kept
        EXPECT_TRUE(qcField->hasFocus());
        EXPECT_EQ(qcField->text(), QStringLiteral("  1.000"));
        EXPECT_EQ(qcField->selectedText(), qcField->text());
        EXPECT_EQ(recomputed, 0);

        type(qcField, QStringLiteral("0"));  // corrected: leaves quietly and recomputes
        focus(tField);
        EXPECT_TRUE(tField->hasFocus());
        EXPECT_EQ(qc, 0);
        EXPECT_EQ(recomputed, 1);
        EXPECT_EQ(prompt.events.size(), 2u);
        recomputed = 0;
    }
}

// Only an accepted value reaches the model: a refused one, on Enter or on leaving, never calls the
// cell's setter nor any of the field's actions, and the focus stays in the field (with the typed
// text after Enter, with the value kept once left).
TEST_F(NumericFieldTest, ARefusedValueIsNeverStoredAnAcceptedOneIs)
{
    enum class Way { Enter, Leave };
    struct Case {
        Way way;
        const char* typed;
        bool accepted;
        const char* shown;  // the field's text afterwards
    };
    const Case cases[] = {
        {Way::Enter, "-1", false, "  2.000"},
        {Way::Leave, "-1", false, "  2.000"},
        {Way::Enter, "7", true, "  7.000"},
        {Way::Leave, "7", true, "  7.000"},
    };
    int writes = 0, changes = 0, entered = 0;
    qcField->bind([this] { return qc; }, [this, &writes](double v) {
        ++writes;
        qc = v;
    });
    qcField->setOnChange([&changes] { ++changes; });
    qcField->setOnEnter([&entered] { ++entered; });
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.way == Way::Enter ? "Enter " : "leaving ") + c.typed);
        focus(okButton);
        qc = 2;
        focus(qcField);
        prompt.events.clear();
        writes = changes = entered = recomputed = 0;
        type(qcField, QString::fromLatin1(c.typed));
        if (c.way == Way::Enter)
            press(qcField, Qt::Key_Return);
        else
            focus(tField);
        QApplication::processEvents();

        EXPECT_EQ(qcField->text(), QString::fromLatin1(c.shown));
        if (c.accepted) {
            EXPECT_EQ(qc, 7);
            EXPECT_TRUE(prompt.events.empty());
            EXPECT_TRUE(tField->hasFocus());
            EXPECT_EQ(changes, 1);
            EXPECT_EQ(entered, c.way == Way::Enter ? 1 : 0);
            EXPECT_EQ(recomputed, 1);
        } else {
            EXPECT_EQ(qc, 2);
            EXPECT_EQ(writes, 0);
            EXPECT_EQ(kinds(), (std::vector<K>{K::Beep, K::Message}));
            EXPECT_TRUE(qcField->hasFocus());
            EXPECT_EQ(changes, 0);
            EXPECT_EQ(entered, 0);
            EXPECT_EQ(recomputed, 0);
            qcField->setText(QStringLiteral("2"));  // corrected, so the next case starts clean
        }
    }
}

// Letters or an empty box are not a number: Enter and leaving refuse them with their message, the
// stored value stays (Qc 0 would mean "no allowable discharge") and the box shows the value kept,
// after Enter as after leaving; a box that shows 0 blank takes an empty text as 0.
TEST_F(NumericFieldTest, LettersOrAnEmptyBoxAreRefusedAndTheOldValueKept)
{
    struct Case {
        const char* typed;  // "" empties the box
        bool enter;
        bool blankForZero;
        bool refused;
        const char* shown;  // the field's text afterwards
    };
    const Case cases[] = {
        {"abc", true, false, true, "  0.250"}, {"abc", false, false, true, "  0.250"},
        {"", true, false, true, "  0.250"},    {"", false, false, true, "  0.250"},
        {"0.3x", false, false, true, "  0.250"},
        {"", false, true, false, ""},        {"0.3", true, false, false, "  0.300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.enter ? "Enter '" : "leaving '") + c.typed + (c.blankForZero ? "' blank for 0" : "'"));
        focus(okButton);
        qcField->rule().setBlankForZero(c.blankForZero);
        qc = 0.25;
        focus(qcField);
        prompt.events.clear();
        recomputed = 0;
        type(qcField, QString::fromLatin1(c.typed));
        if (std::string(c.typed).empty()) press(qcField, Qt::Key_Backspace);
        if (c.enter) press(qcField, Qt::Key_Return);
        else focus(tField);
        QApplication::processEvents();
        EXPECT_EQ(qcField->text(), QString::fromLatin1(c.shown));
        if (const char* dir = std::getenv("KELVO_SCREEN_SHOTS"))
            dialog->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(
                QStringLiteral("numericfield-%1-%2.png").arg(QString::fromLatin1(c.enter ? "enter" : "leave"),
                                                             QString::fromLatin1(*c.typed ? c.typed : "empty"))));
        if (c.refused) {
            EXPECT_EQ(qc, 0.25);
            EXPECT_EQ(prompt.texts(K::Message), std::vector<std::string>{"Qc≧0の範囲の数値を入力のこと"});  // its message
            EXPECT_TRUE(qcField->hasFocus());  // Enter stays, leaving takes the focus back
            EXPECT_EQ(recomputed, 0);
        } else {
            EXPECT_EQ(qc, c.blankForZero ? 0 : 0.3);
            EXPECT_TRUE(prompt.events.empty());
            EXPECT_TRUE(tField->hasFocus());
        }
        qcField->setText(QStringLiteral("0.25"));  // the next case starts clean
        qcField->setModified(false);
    }
    qcField->rule().setBlankForZero(false);
}

// The checks judge the value the cell keeps: a cell that rounds a typed 0.4 to 0 has that refused
// and given back the value it had; a cell that keeps a value its mask rounds while the text is left
// as shown has that value judged, and accepted.
TEST_F(NumericFieldTest, TheValueTheCellKeepsIsJudgedAndARefusedOneGivenBack)
{
    tField->rule().refuseOutside(NumericRange::Above(0), "(t)は\r\n０より大きい整数値を入力のこと");
    tField->bind([this] { return t; }, [this](double v) { t = std::nearbyint(static_cast<float>(v)); });
    focus(tField);
    type(tField, QStringLiteral("0.4"));
    focus(okButton);
    QApplication::processEvents();
    EXPECT_EQ(prompt.texts(K::Message), std::vector<std::string>{"(t)は\r\n０より大きい整数値を入力のこと"});
    EXPECT_EQ(t, 30.0f);
    EXPECT_TRUE(tField->hasFocus());
    EXPECT_EQ(tField->text(), QStringLiteral(" 30"));

    prompt.events.clear();
    NumericRule rule("##0.000");
    rule.refuseOutside(NumericRange::Above(0), "Qc＞0の範囲の数値を入力のこと").setJudgesUntouchedOnLeave(true);
    qcField->setRule(rule);
    qcField->bind([this] { return qc; }, [this, rule](double v) {
        if (v != rule.toStorage(NumericRule::Parse(rule.display(qc)))) qc = v;  // an unchanged text keeps qc
    });
    qc = 0.0004;
    focus(qcField);
    ASSERT_EQ(qcField->text(), QStringLiteral("  0.000"));
    recomputed = 0;
    focus(okButton);
    QApplication::processEvents();
    EXPECT_TRUE(prompt.events.empty());
    EXPECT_EQ(qc, 0.0004);
    EXPECT_EQ(recomputed, 1);
    EXPECT_TRUE(okButton->hasFocus());
}

TEST_F(NumericFieldTest, ValueItsCellCannotHoldIsRefusedAndNotStored)
{
    // Leaving a single-precision field without checks of its own: the general message, the stored
    // value shown again, the focus taken back.
    tField->rule().setTypingLimit(0);
    focus(tField);
    type(tField, QStringLiteral("1e308"));
    focus(okButton);
    QApplication::processEvents();
    EXPECT_EQ(kinds(), (std::vector<K>{K::Beep, K::Message}));
    EXPECT_EQ(prompt.texts(K::Message), std::vector<std::string>{std::string(NumericRule::kBeyondStorageMessage)});
    EXPECT_EQ(t, 30.0f);
    EXPECT_TRUE(tField->hasFocus());
    EXPECT_EQ(tField->text(), QStringLiteral(" 30"));

    type(tField, QStringLiteral("40"));  // corrected: stored on leaving
    focus(qcField);
    QApplication::processEvents();
    EXPECT_EQ(t, 40.0f);

    // Enter: the field's own message, the stored value unchanged and shown again.
    prompt.events.clear();
    ASSERT_TRUE(qcField->hasFocus());
    const double before = qc;
    recomputed = 0;
    type(qcField, QStringLiteral("1e400"));
    press(qcField, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(kinds(), (std::vector<K>{K::Beep, K::Message}));
    EXPECT_EQ(prompt.texts(K::Message), std::vector<std::string>{"Qc≧0の範囲の数値を入力のこと"});
    EXPECT_TRUE(qcField->hasFocus());
    EXPECT_EQ(qcField->text().toStdString(), qcField->rule().display(before));
    EXPECT_EQ(qc, before);
    EXPECT_EQ(recomputed, 0);
}

TEST_F(NumericFieldTest, TwoRefusedFieldsDoNotPullTheFocusFromEachOther)
{
    tField->rule().refuseOutside(NumericRange::Above(0), "(t)は\r\n０より大きい整数値を入力のこと");
    t = -5;  // already refused
    focus(qcField);
    type(qcField, QStringLiteral("-1"));
    focus(tField);
    QApplication::processEvents();
    QApplication::processEvents();

    EXPECT_EQ(prompt.texts(K::Message), std::vector<std::string>{"Qc≧0の範囲の数値を入力のこと"});
    EXPECT_TRUE(qcField->hasFocus());
}

TEST_F(NumericFieldTest, RefusalWithoutRefocusLetsTheFocusGo)
{
    qcField->setRefocusOnRefusal(false);
    qcField->rule().setBeepOnRefusal(false);
    focus(qcField);
    type(qcField, QStringLiteral("-1"));
    focus(tField);
    QApplication::processEvents();
    EXPECT_EQ(kinds(), std::vector<K>{K::Message});
    EXPECT_TRUE(tField->hasFocus());
}

// A field judges only typed text unless its rule says otherwise: a visit that types nothing reads
// nothing back, so a refused value kept in the model is not told; typed text and Enter are judged
// as ever.
TEST_F(NumericFieldTest, AnUntouchedVisitOfAFieldJudgingOnlyTypedTextTellsNothing)
{
    struct Case {
        bool judgesUntouched;
        const char* typed;  // nullptr: only passed through
        bool enter;
        bool told;
    };
    const Case cases[] = {
        {true, nullptr, false, true},   // a rule that judges every leave
        {false, nullptr, false, false}, // the default: passed through, nothing said
        {false, "-2", false, true},     // typed, even as it stood
        {false, nullptr, true, true},   // Enter reads the text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.judgesUntouched ? "judging" : "typed only") + (c.typed ? " typed" : "") +
                     (c.enter ? " Enter" : ""));
        focus(okButton);
        QApplication::processEvents();
        qcField->rule().setBeepOnRefusal(false).setJudgesUntouchedOnLeave(c.judgesUntouched);
        qcField->setRefocusOnRefusal(false);
        qc = -2;  // refused, as a file may bring it
        focus(qcField);
        prompt.events.clear();
        recomputed = 0;
        if (c.typed) type(qcField, QString::fromLatin1(c.typed));
        if (c.enter) press(qcField, Qt::Key_Return);
        focus(tField);
        QApplication::processEvents();
        EXPECT_EQ(!prompt.events.empty(), c.told);
        if (c.told) {
            EXPECT_EQ(prompt.texts(K::Message).front(), "Qc≧0の範囲の数値を入力のこと");
        }
        EXPECT_EQ(qc, -2);
        EXPECT_EQ(recomputed, 0);
        EXPECT_TRUE(tField->hasFocus());
        EXPECT_EQ(qcField->text(), QStringLiteral(" -2.000"));
    }
}

// What a visit judges and runs on leaving, with the default rule: passing through by Tab or a
// click says and recomputes nothing, even over a refused value in the model; a typed value is
// judged and its on-stored action runs, also after an Enter that stored it and a screen that showed
// the stored text again (the edit counts for the whole visit).
TEST_F(NumericFieldTest, LeavingJudgesAndRecomputesOnlyWhatTheVisitEdited)
{
    struct Case {
        const char* name;
        double before;       // the model's value when the field is entered
        const char* typed;   // nullptr: nothing typed
        bool enter;          // Enter pressed after typing (the focus stays: the screen refills the box)
        Qt::FocusReason how; // how the field is left
        std::vector<std::string> told;
        int recomputedOnLeave;
    };
    const std::string refusal = "Qc≧0の範囲の数値を入力のこと";
    const Case cases[] = {
        {"tab through", 1, nullptr, false, Qt::TabFocusReason, {}, 0},
        {"click away", 1, nullptr, false, Qt::MouseFocusReason, {}, 0},
        {"tab over a refused value", -2, nullptr, false, Qt::TabFocusReason, {}, 0},
        {"typed and left", 1, "2", false, Qt::TabFocusReason, {}, 1},
        {"typed bad and left", 1, "-3", false, Qt::TabFocusReason, {refusal}, 0},
        {"entered, refilled, left", 1, "4", true, Qt::TabFocusReason, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        focus(okButton);
        qcField->rule().setBeepOnRefusal(false);
        qcField->setRefocusOnRefusal(false);
        qcField->setEnterTarget(qcField);  // Enter keeps the focus in the box
        qc = c.before;
        focus(qcField);
        prompt.events.clear();
        if (c.typed) type(qcField, QString::fromLatin1(c.typed));
        if (c.enter) {
            press(qcField, Qt::Key_Return);
            qcField->showStored();  // the screen refreshes its boxes after the handler
        }
        recomputed = 0;
        tField->setFocus(c.how);
        QApplication::processEvents();
        EXPECT_EQ(prompt.texts(K::Message), c.told);
        EXPECT_EQ(recomputed, c.recomputedOnLeave);
        if (!c.told.empty() || !c.typed) {
            EXPECT_EQ(qc, c.before);
        }
    }
    qcField->setEnterTarget(nullptr);
}

TEST_F(NumericFieldTest, GuidelineWarningKeepsTheValueAndRecomputes)
{
    const std::string warn = "トレンチ幅W(m)=1.5程度と規定されていますが\r\nよろしいですか";
    qcField->rule().warnOutside(NumericRange::Between(0.5, 2), warn);
    focus(qcField);
    type(qcField, QStringLiteral("3"));
    press(qcField, Qt::Key_Return);  // Enter checks refusals only; leaving warns
    QApplication::processEvents();

    EXPECT_EQ(kinds(), std::vector<K>{K::Message});  // no beep
    EXPECT_EQ(prompt.texts(K::Message), std::vector<std::string>{warn});
    EXPECT_EQ(qc, 3);
    EXPECT_TRUE(tField->hasFocus());
    EXPECT_EQ(recomputed, 1);
}

TEST_F(NumericFieldTest, AnotherWindowOrClosingTheScreenIsNotLeavingTheField)
{
    focus(qcField);
    type(qcField, QStringLiteral("-1"));

    QWidget other;  // the user looks at another window and comes back
    other.show();
    other.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &other);
    dialog->activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(qcField->hasFocus());
    EXPECT_EQ(qcField->text(), QStringLiteral("-1"));  // still the typed text
    EXPECT_EQ(qc, 3.14159);                            // nothing stored yet
    EXPECT_TRUE(prompt.events.empty());

    dialog->hide();  // the screen closes with the focus in the field
    QApplication::processEvents();
    EXPECT_TRUE(prompt.events.empty());
    EXPECT_EQ(recomputed, 0);

    dialog->show();  // shown again: the field is entered afresh
    other.activateWindow();  // (the offscreen platform activates a re-shown window only so)
    QApplication::processEvents();
    dialog->activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(qcField->hasFocus());
    EXPECT_EQ(qcField->text(), QStringLiteral("  3.142"));
    EXPECT_EQ(qcField->selectedText(), qcField->text());
}

TEST_F(NumericFieldTest, WiderValueShowsWholeAndTypingStopsAtTheLimit)
{
    tField->rule().setTypingLimit(3);
    t = 123456.0f;
    focus(tField);
    EXPECT_EQ(tField->text(), QStringLiteral("123456"));  // not cut at 3

    press(tField, Qt::Key_End);
    press(tField, Qt::Key_unknown, QStringLiteral("7"));
    EXPECT_EQ(tField->text(), QStringLiteral("123456"));  // the box is full: nothing added

    type(tField, QStringLiteral("98765"));
    EXPECT_EQ(tField->text(), QStringLiteral("987"));
    press(tField, Qt::Key_Backspace);
    press(tField, Qt::Key_unknown, QStringLiteral("1"));
    EXPECT_EQ(tField->text(), QStringLiteral("981"));

    tField->showStored();  // a screen filling its boxes is not limited either
    EXPECT_EQ(tField->text(), QStringLiteral("123456"));
}

}  // namespace
}  // namespace kelvo::gui
