// The screen-test harness (see screenharness.h).
#include "tests/gui/screenharness.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDialog>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <gtest/gtest.h>

#include "gui/flexgrid.h"
#include "gui/layoutcheck.h"

namespace kelvo::gui {

namespace {

std::string S(const QString& text) { return text.toStdString(); }

// The key that types an ASCII character (letters without shift); Key_unknown for the others.
Qt::Key KeyOf(QChar c)
{
    // Qt's codes for letters are their capitals' ASCII codes, so 'a' becomes 0x41, Key_A. A
    // character sent as Key_unknown still carries its text in the event, and a line edit inserts
    // by that text.
    const char16_t u = c.toUpper().unicode();
    if ((u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')) return static_cast<Qt::Key>(u);
    switch (u) {
    case u'.': return Qt::Key_Period;
    case u'-': return Qt::Key_Minus;
    case u'+': return Qt::Key_Plus;
    case u' ': return Qt::Key_Space;
    default: return Qt::Key_unknown;
    }
}

// Both events go straight to w, so the release reaches it even when its handling of the press
// moves the focus. sendEvent returns once the event is handled; queued follow-ups wait for the
// caller to settle.
void SendKey(QWidget& w, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&w, &up);
}

}  // namespace

// --- BoxPrompt -----------------------------------------------------------------------------------

void BoxPrompt::message(const std::string& text, const std::string& title)
{
    ScriptedPrompt::message(text, title);
    takeFocusAWhile();
}

bool BoxPrompt::askYesNo(const std::string& text, const std::string& title)
{
    const bool answer = ScriptedPrompt::askYesNo(text, title);
    takeFocusAWhile();
    return answer;
}

Prompt::Answer BoxPrompt::askYesNoCancel(const std::string& text, const std::string& title)
{
    const Answer answer = ScriptedPrompt::askYesNoCancel(text, title);
    takeFocusAWhile();
    return answer;
}

void BoxPrompt::takeFocusAWhile()
{
    QWidget* had = QApplication::focusWidget();
    if (!had) return;
    QWidget box;
    box.show();
    box.activateWindow();
    // The events run while the box is still up, so that the focus-out handling of the screen
    // happens before the focus is handed back.
    QApplication::processEvents();
    box.hide();
    had->window()->activateWindow();
    QApplication::processEvents();
}

// --- ScreenHarness -------------------------------------------------------------------------------

ScreenHarness::ScreenHarness()
{
    if (!QApplication::instance()) throw HarnessError("the screen harness needs the tests' QApplication");
}

void ScreenHarness::settle()
{
    // A handler run in one pass can queue more work, such as a zero timer that moves the focus;
    // the later passes give it the chance to run.
    for (int k = 0; k < 3; ++k) QApplication::processEvents();
}

void ScreenHarness::open(QWidget& screen)
{
    screen_ = &screen;
    screen.show();
    screen.activateWindow();
    settle();
    // The keys sent later go to QApplication's focus widget, which needs an active window, so a
    // failed activation stops the test here.
    if (QApplication::activeWindow() != &screen) throw HarnessError("the screen did not become the active window");
}

QWidget& ScreenHarness::findWidget(std::string_view name) const
{
    if (!screen_) throw HarnessError("no screen is open");
    const QString qname = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    const QList<QWidget*> found = screen_->findChildren<QWidget*>(qname);
    if (found.isEmpty()) throw HarnessError("no control " + std::string(name) + " on the screen");
    if (found.size() > 1) throw HarnessError("more than one control is named " + std::string(name));
    return *found.front();
}

QWidget& ScreenHarness::focusWidget() const
{
    // The focus is the application's, not limited to the open screen: keys reach a control of
    // whichever window is active, such as a dialog the screen opened.
    QWidget* w = QApplication::focusWidget();
    if (!w) throw HarnessError("no control has the focus");
    return *w;
}

std::string ScreenHarness::text(std::string_view name) const
{
    QWidget& w = findWidget(name);
    if (auto* label = qobject_cast<QLabel*>(&w)) return S(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(&w)) return S(button->text());
    if (auto* box = qobject_cast<QLineEdit*>(&w)) return S(box->text());
    if (auto* frame = qobject_cast<QGroupBox*>(&w)) return S(frame->title());
    throw HarnessError("control " + std::string(name) + " has no caption");
}

bool ScreenHarness::shown(std::string_view name) const
{
    return findWidget(name).isVisible();
}

bool ScreenHarness::enabled(std::string_view name) const
{
    return findWidget(name).isEnabled();
}

std::string ScreenHarness::focused() const
{
    QWidget* w = QApplication::focusWidget();
    // A focused control without a name gives an empty string too, just as no focus does.
    return w ? S(w->objectName()) : std::string();
}

void ScreenHarness::type(std::string_view field, const QString& text)
{
    auto& box = find<QLineEdit>(field);
    if (!box.isVisible() || !box.isEnabled()) throw HarnessError("field " + std::string(field) + " cannot be typed into");
    if (!box.hasFocus()) {
        box.setFocus(Qt::TabFocusReason);
        settle();
    }
    // The selection makes the first character typed replace the old contents. The keys go to box
    // itself, so they stay with this field whatever the focus does meanwhile; no settle follows
    // the last one.
    box.selectAll();
    for (const QChar c : text) SendKey(box, KeyOf(c), QString(c), Qt::NoModifier);
}

void ScreenHarness::pressEnter()
{
    pressKey(Qt::Key_Return, QStringLiteral("\r"));
}

void ScreenHarness::pressKey(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers)
{
    SendKey(focusWidget(), key, text, modifiers);
    settle();
}

void ScreenHarness::leave()
{
    SendKey(focusWidget(), Qt::Key_Tab, QStringLiteral("\t"), Qt::NoModifier);
    settle();
}

void ScreenHarness::click(std::string_view name)
{
    QWidget& w = findWidget(name);
    if (!w.isVisible()) throw HarnessError("control " + std::string(name) + " is hidden: it cannot be clicked");
    if (!w.isEnabled()) throw HarnessError("control " + std::string(name) + " is disabled: it cannot be clicked");
    // A check box or option takes clicks on its box and caption only: click its box.
    QPointF centre = QRectF(w.rect()).center();
    // With an indicator 13 pixels wide, a check box 200 wide is clicked at x = min(100, 6.5) =
    // 6.5, at half its height. The minimum keeps the point inside a control narrower than its
    // indicator.
    if (qobject_cast<QRadioButton*>(&w) || qobject_cast<QCheckBox*>(&w))
        centre.setX(std::min(centre.x(), static_cast<qreal>(w.style()->pixelMetric(QStyle::PM_IndicatorWidth)) / 2));
    const QPointF global = w.mapToGlobal(centre);
    // The press gives the control the focus first, as the window system does for a real click, so
    // the field being left runs its leaving.
    if (w.focusPolicy() & Qt::ClickFocus) {
        w.setFocus(Qt::MouseFocusReason);
        settle();
    }
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
    settle();
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &release);
    settle();
}

std::vector<std::string> ScreenHarness::layoutFaults() const
{
    if (!screen_) throw HarnessError("no screen is open");
    // KELVO_SCREEN_SHOTS=<folder>: a picture of the screen in each state checked, to look at
    if (const char* shots = std::getenv("KELVO_SCREEN_SHOTS")) {
        // The count is shared by all harnesses of the process, so two screens of one name in a run
        // get different files, such as Name-1.png and Name-2.png.
        static int taken = 0;
        const QString name = screen_->objectName() + QStringLiteral("-%1.png").arg(++taken);
        screen_->grab().save(QDir(QString::fromLocal8Bit(shots)).filePath(name));
    }
    std::vector<std::string> faults;
    for (const LayoutFault& fault : FindLayoutFaults(*screen_)) {
        const std::string control = S(fault.control);
        switch (fault.kind) {
        case LayoutFault::Kind::CaptionWidth:
            faults.push_back(control + ": caption \"" + S(fault.text) + "\" is wider than its control");
            break;
        case LayoutFault::Kind::CaptionHeight:
            faults.push_back(control + ": caption \"" + S(fault.text) + "\" is taller than its control");
            break;
        case LayoutFault::Kind::Overlap: faults.push_back(control + " and " + S(fault.other) + " overlap"); break;
        case LayoutFault::Kind::Outside: faults.push_back(control + ": lies outside " + S(fault.other)); break;
        default: faults.push_back(S(fault.line)); break;
        }
    }
    return faults;
}

// --- CaseName ------------------------------------------------------------------------------------

namespace case_name_detail {

// Bytes are tested, not characters: those of a multi-byte UTF-8 character are all 0x80 or above
// and drop out whole, so "Δt=5" gives "t5". A text without ASCII letters or digits gives an empty
// string, which CaseName skips.
std::string Text(std::string_view text)
{
    std::string out;
    for (char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) out += c;
    return out;
}

std::string Number(double value)
{
    char buffer[64];
    // Fifteen significant digits print 0.1 as 0.1, without its binary tail. Exponents go through
    // the loop below as well: 1e20 prints as 1e+20 and becomes 1e20, 1e-7 prints as 1e-07 and
    // becomes 1eminus07. Values that agree to fifteen digits get the same name.
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    std::string out;
    for (const char* p = buffer; *p; ++p) {
        if (*p == '-') out += "minus";
        else if (*p == '.') out += 'p';
        else if (*p == '+') continue;
        else out += *p;
    }
    return out;
}

}  // namespace case_name_detail

// --- Typing into a grid ----------------------------------------------------------------------------

void TypeCell(ScreenHarness& h, FlexGrid& grid, int row, int col, const QString& text)
{
    grid.setFocus();
    ScreenHarness::settle();
    grid.setRow(row);
    grid.setCol(col);
    const QChar first = text.at(0);
    // The text must not be empty. pressKey settles after the first key, so the later keys and
    // Enter go to whichever control has the focus by then. For ASCII the capital's code serves as
    // the Qt key: "2.5" sends Key_2 here, then Key_Period and Key_5 below.
    h.pressKey(first.unicode() < 0x80 ? static_cast<Qt::Key>(first.toUpper().unicode()) : Qt::Key_unknown,
               first.unicode() < 0x80 ? QString(first) : text);
    if (first.unicode() < 0x80)
        for (const QChar ch : text.mid(1)) h.pressKey(static_cast<Qt::Key>(ch.toUpper().unicode()), QString(ch));
    h.pressEnter();
    ScreenHarness::settle();
}

void EditCell(FlexGrid& grid, int row, int col, const char* text)
{
    grid.setRow(row);
    grid.setCol(col);
    grid.setTextMatrix(row, col, QString::fromUtf8(text));
    // The method is looked up by name at run time, so the compiler does not catch a renamed
    // afterEdit or changed argument types. The cell is made current and filled before this, for
    // handlers that read it.
    QMetaObject::invokeMethod(&grid, "afterEdit", Q_ARG(int, row), Q_ARG(int, col));
    ScreenHarness::settle();
}

void ChooseInCell(FlexGrid& grid, int row, int col, const char* text)
{
    EditCell(grid, row, col, text);
    // clicked carries no cell, so it counts on EditCell having made (row, col) current; the edit
    // has settled by then and the click finds its results.
    QMetaObject::invokeMethod(&grid, "clicked");
    ScreenHarness::settle();
}

void ClickCell(FlexGrid& grid, int row, int col)
{
    grid.setRow(row);
    grid.setCol(col);
    QMetaObject::invokeMethod(&grid, "clicked");
    ScreenHarness::settle();
}

// --- Clicking a window the harness has not opened ---------------------------------------------------

void ClickWithMouse(QWidget& widget)
{
    const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &release);
}

// ---- walking a chain ---------------------------------------------------------------------------------

ScreenFactory PassingScreen(Route route)
{
    // The route is captured by value because the factory outlives this call. leave runs before the
    // screen is returned, so the exit is already told when the caller receives the screen.
    return [route](QWidget* parent, const ScreenExit& exit) {
        auto screen = std::make_unique<QDialog>(parent);
        exit.leave(route);
        return screen;
    };
}

ChainWalker::ChainWalker(std::function<void(QWidget&, const std::string&)> act) : act_(std::move(act))
{
    // An interval of 0 fires whenever the event loop has handled its pending events. A modal
    // screen run by exec has an event loop of its own, so the walker can act while the call that
    // shows it is still waiting.
    poll_.setInterval(0);
    QObject::connect(&poll_, &QTimer::timeout, [this] {
        QWidget* screen = QApplication::activeModalWidget();
        if (!screen || screen->property("walked").toBool()) return;
        // The mark sits on the screen object, so later ticks pass it by while it stays active, and
        // another screen of the same name is still acted on.
        screen->setProperty("walked", true);
        const std::string name = screen->objectName().toStdString();
        seen_.push_back(name);
        // act_ may close and delete the screen; the QPointer then turns null. The name was copied
        // before, for the failure text.
        const QPointer<QWidget> walked = screen;
        act_(*screen, name);
        // Nothing else drives the screen: one its step left open would keep the walk waiting for
        // ever. It fails the test and is closed.
        if (walked && walked == QApplication::activeModalWidget() && walked->isVisible()) {
            ADD_FAILURE() << "the step left " << name << " open";
            if (auto* dialog = qobject_cast<QDialog*>(walked.data())) dialog->done(QDialog::Rejected);
        }
    });
}

}  // namespace kelvo::gui
