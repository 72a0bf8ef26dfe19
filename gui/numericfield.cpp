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

constexpr double kIntegerMin = std::numeric_limits<int16_t>::min();
constexpr double kIntegerMax = std::numeric_limits<int16_t>::max();

// Number of characters of a UTF-8 text.
int CharCount(std::string_view text)
{
    int n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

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

// --- NumericRule ----------------------------------------------------------------------------

NumericRule::NumericRule(std::string mask, NumericStorage storage)
    : mask_(std::move(mask)), storage_(storage), typingLimit_(CharCount(mask_))
{
}

NumericRule& NumericRule::setTypingLimit(int chars)
{
    typingLimit_ = std::max(chars, 0);
    return *this;
}

NumericRule& NumericRule::setBeepOnRefusal(bool beep)
{
    beep_ = beep;
    return *this;
}

NumericRule& NumericRule::setMessageTitle(std::string title)
{
    title_ = std::move(title);
    return *this;
}

NumericRule& NumericRule::setStorage(NumericStorage storage)
{
    storage_ = storage;
    return *this;
}

NumericRule& NumericRule::refuseOutside(NumericRange accepted, std::string message, std::string enterMessage)
{
    return refuseUnless([accepted](double v) { return accepted.contains(v); }, std::move(message),
                        std::move(enterMessage));
}

NumericRule& NumericRule::refuseUnless(Test accepts, std::string message, std::string enterMessage)
{
    Composer enter;
    if (!enterMessage.empty()) enter = [text = std::move(enterMessage)](double) { return text; };
    return refuseUnless(std::move(accepts), [text = std::move(message)](double) { return text; }, std::move(enter));
}

NumericRule& NumericRule::refuseOutside(NumericRange accepted, Composer message, Composer enterMessage)
{
    return refuseUnless([accepted](double v) { return accepted.contains(v); }, std::move(message),
                        std::move(enterMessage));
}

NumericRule& NumericRule::refuseUnless(Test accepts, Composer message, Composer enterMessage)
{
    refusals_.push_back({std::move(accepts), std::move(message), std::move(enterMessage)});
    return *this;
}

NumericRule& NumericRule::warnOutside(NumericRange recommended, std::string message)
{
    return warnUnless([recommended](double v) { return recommended.contains(v); }, std::move(message));
}

NumericRule& NumericRule::warnUnless(Test recommended, std::string message)
{
    warnings_.push_back({std::move(recommended), [text = std::move(message)](double) { return text; }, {}});
    return *this;
}

double NumericRule::Parse(std::string_view text)
{
    return Val(text);
}

double NumericRule::toStorage(double typed) const
{
    switch (storage_) {
    case NumericStorage::Single:
        return static_cast<double>(static_cast<float>(typed));
    case NumericStorage::Integer:
        if (std::isnan(typed)) return 0;
        return std::clamp(RoundHalfEven(typed), kIntegerMin, kIntegerMax);
    case NumericStorage::Double:
        break;
    }
    return typed;
}

std::string NumericRule::display(double stored) const
{
    const std::string text = storage_ == NumericStorage::Single ? FormatR(static_cast<float>(stored), mask_)
                                                                : FormatR(stored, mask_);
    return RightAlignText(text, typingLimit_);
}

std::optional<std::string> NumericRule::refusal(double stored, Occasion occasion) const
{
    for (const Check& c : refusals_) {
        if (c.passes(stored)) continue;
        if (occasion == Occasion::Enter && c.enterMessage) return c.enterMessage(stored);
        return c.message(stored);
    }
    return std::nullopt;
}

std::optional<std::string> NumericRule::warning(double stored) const
{
    for (const Check& c : warnings_)
        if (!c.passes(stored)) return c.message(stored);
    return std::nullopt;
}

int NumericRule::typingRoom(int textChars, int selectedChars) const
{
    if (typingLimit_ == 0) return std::numeric_limits<int>::max();
    return std::max(typingLimit_ - (textChars - selectedChars), 0);
}

// --- NumericField ---------------------------------------------------------------------------

NumericField::NumericField(Prompt& prompt, QWidget* parent) : NumericField(prompt, NumericRule(), parent) {}

NumericField::NumericField(Prompt& prompt, NumericRule rule, QWidget* parent)
    : QLineEdit(parent), prompt_(prompt), rule_(std::move(rule))
{
    // No setMaxLength: QLineEdit would cut the values the field shows itself; typing is limited
    // in keyPressEvent and inputMethodEvent instead.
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
    showStored();
    selectAll();
}

void NumericField::pressEnter()
{
    {
        FlagGuard guard(busy_);
        storeText();
        if (const auto message = rule_.refusal(storedValue(), NumericRule::Occasion::Enter)) {
            refuse(*message);
            return;  // the focus stays, with the typed text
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
    storeText();
    showStored();
    if (const auto message = rule_.refusal(storedValue(), NumericRule::Occasion::Leave)) {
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

void NumericField::storeText()
{
    const double value = rule_.toStorage(NumericRule::Parse(text().toStdString()));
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
