// The numeric input pattern of the screens (see numericfield.h).
#include "gui/numericfield.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHideEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "core/format/formatr.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"
#include "gui/focuskeys.h"

namespace kelvo::gui {

namespace {

// The field that is taking the focus back after a refused value. Only one widget of the
// application has the focus at a time, so one such field at most; a field left while another
// takes the focus back was only passed through and checks nothing (two fields holding refused
// values would otherwise pull the focus from each other for ever).
QPointer<NumericField>& Reclaiming()
{
    static QPointer<NumericField> field;
    return field;
}

// Sets a flag for the span of a handler.
class FlagGuard {
public:
    explicit FlagGuard(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
    ~FlagGuard() { flag_ = before_; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& flag_;
    bool before_;
};

}  // namespace

// --- NumericField ---------------------------------------------------------------------------

NumericField::NumericField(Prompt& prompt, QWidget* parent) : NumericField(prompt, NumericRule(), parent) {}

NumericField::NumericField(Prompt& prompt, NumericRule rule, QWidget* parent)
    : QLineEdit(parent), prompt_(prompt), rule_(std::move(rule))
{
    // No setMaxLength: QLineEdit would cut the values the field shows itself; typing is limited
    // in keyPressEvent and inputMethodEvent instead.
    connect(this, &QLineEdit::textEdited, this, [this] { edited_ = true; });
}

NumericField::~NumericField() = default;

void NumericField::bind(Getter get, Setter set)
{
    get_ = std::move(get);
    set_ = std::move(set);
}

void NumericField::setEnterTarget(QWidget* next, QWidget* fallback)
{
    next_ = next;
    fallback_ = fallback;
    hasEnterTarget_ = next || fallback;
}

double NumericField::storedValue() const
{
    return get_ ? get_() : ownValue_;
}

void NumericField::showStored()
{
    setText(QString::fromStdString(rule_.display(storedValue())));
}

void NumericField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (busy_) return;
    if (FocusGoesToOtherWindow(event->reason()) && entered_) return;  // back from a message box or another window
    if (Reclaiming() == this) Reclaiming().clear();
    entered_ = true;
    enter();
}

void NumericField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A message box opened by this field's own handler takes the focus: not a second leave.
    if (busy_ || !entered_) return;
    // Another window became active: the user has not left the field.
    if (FocusGoesToOtherWindow(event->reason())) return;
    entered_ = false;
    if (Reclaiming() && Reclaiming() != this) return;  // only passed through
    leave();
}

void NumericField::keyPressEvent(QKeyEvent* event)
{
    if (IsEnterKey(*event)) {
        event->accept();  // swallowed: no character, no default button
        pressEnter();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        insertLimited(QGuiApplication::clipboard()->text());
        return;
    }
    const QString typed = event->text();
    const bool inserts = !typed.isEmpty() && typed.at(0).isPrint() &&
                         !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (inserts && typed.size() > typingRoom()) {
        event->accept();  // the box is full
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumericField::inputMethodEvent(QInputMethodEvent* event)
{
    const int room = typingRoom();
    if (event->commitString().size() <= room) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent clipped(event->preeditString(), event->attributes());
    clipped.setCommitString(event->commitString().left(room), event->replacementStart(),
                            event->replacementLength());
    QLineEdit::inputMethodEvent(&clipped);
    event->accept();
}

void NumericField::hideEvent(QHideEvent* event)
{
    QLineEdit::hideEvent(event);
    // The screen was closed (not minimised) with the focus in the field: that is not leaving it,
    // but when the screen is shown again the field is entered afresh.
    if (!event->spontaneous()) entered_ = false;
}

void NumericField::enter()
{
    edited_ = false;
    showStored();
    selectAll();
}

void NumericField::pressEnter()
{
    {
        FlagGuard guard(busy_);
        if (const auto message = commit(NumericRule::Occasion::Enter)) {
            refuse(*message);
            // nothing stored; the focus stays, and the box shows the value kept, selected, so
            // that the declined text is gone and what is typed next replaces the value
            showStored();
            selectAll();
            edited_ = false;
            return;
        }
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (onEnter_) onEnter_();
    }
    // Outside the guard: leaving the field now stores and checks the value once more.
    if (!hasEnterTarget_)
        focusNextChild();
    else if (QWidget* target = enterTarget())
        target->setFocus(Qt::TabFocusReason);
}

void NumericField::leave()
{
    FlagGuard guard(busy_);
    if (!rule_.judgesUntouchedOnLeave() && !edited_ && !isModified()) {
        showStored();  // only passed through: the text shown is not read back
        return;
    }
    const auto message = commit(NumericRule::Occasion::Leave);
    showStored();  // a refused value is not stored: the value kept is shown
    if (message) {
        refuse(*message);
        if (refocus_) {
            Reclaiming() = this;
            QTimer::singleShot(0, this, [this] {
                if (Reclaiming() != this) return;
                setFocus(Qt::OtherFocusReason);
                Reclaiming().clear();
            });
        }
        return;
    }
    if (const auto message = rule_.warning(storedValue())) prompt_.message(*message, rule_.messageTitle());
    if (onStored_) onStored_();
}

std::optional<std::string> NumericField::commit(NumericRule::Occasion occasion)
{
    // What the user typed must be a number; a text the screen put there and the user left as it
    // was is read as before (a box a screen shows blank).
    const std::string shown = text().toStdString();
    if (isModified())
        if (auto message = rule_.notNumber(shown, occasion)) return message;
    const double typed = isModified() ? NumericRule::ReadTyped(shown) : NumericRule::Parse(shown);
    if (auto message = rule_.unheld(typed, occasion)) return message;
    const double value = rule_.toStorage(typed);
    const double before = storedValue();
    if (auto message = rule_.refusal(value, occasion)) {
        // A refused number is not stored, unless the text still reads as a stored value the mask
        // rounds: a cell that keeps what a visit left unchanged may keep that value, which is then
        // judged below.
        if (value == before || value != rule_.toStorage(NumericRule::Parse(rule_.display(before)))) return message;
    }
    write(value);
    // The cell may keep a value other than the one written (rounded, or unchanged): that value is
    // the one judged, and a refused one gives way to the value stored before.
    if (auto message = rule_.refusal(storedValue(), occasion)) {
        if (storedValue() != before) write(before);
        return message;
    }
    if (onChange_ && storedValue() != before) onChange_();
    return std::nullopt;
}

void NumericField::write(double value)
{
    if (set_)
        set_(value);
    else
        ownValue_ = value;
}

void NumericField::refuse(const std::string& message)
{
    if (rule_.beepOnRefusal()) prompt_.beep();
    prompt_.message(message, rule_.messageTitle());
}

QWidget* NumericField::enterTarget() const
{
    for (QWidget* w : {next_.data(), fallback_.data()})
        if (w && w->isVisible() && w->isEnabled()) return w;
    return nullptr;
}

int NumericField::typingRoom() const
{
    return rule_.typingRoom(static_cast<int>(text().size()), static_cast<int>(selectedText().size()));
}

void NumericField::insertLimited(const QString& text)
{
    insert(text.left(typingRoom()));
}

}  // namespace kelvo::gui
