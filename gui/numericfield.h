// NumericField: the numeric input box of every screen. Each field declares only its mask, its
// typing limit, its checks with their messages, where its value is stored and what to recompute;
// the behaviour is the program's one pattern:
//   - getting the focus: the stored value is shown through the mask, right-aligned to the typing
//     limit, and the whole text is selected;
//   - Enter: the typed number is checked and, when accepted, stored (the text is not re-formatted);
//     a refused value beeps and shows the Enter message, and the focus stays, the box showing the
//     value kept through the mask, selected (the declined text is gone); an accepted one
//     right-aligns the box and moves the focus on. The key is swallowed either way, so
//     it never presses a dialog's default button;
//   - leaving: the number is checked and, when accepted, stored, and the box shows the stored value
//     again through the mask; a refused value beeps and shows its message, and the focus is taken
//     back into the field (unless the screen turns that off); an accepted value shows the guideline
//     warning where one applies (no beep, the value is kept) and then runs the field's on-stored
//     action. A visit in which the user edited nothing (passing through with Tab or a click) reads
//     nothing back, judges nothing and tells nothing, unless the field's rule says otherwise (see
//     NumericRule::setJudgesUntouchedOnLeave); an edit counts from entering the field to leaving
//     it, also when an Enter stored it and the screen showed the stored text again since.
// A text the user typed that is not a number (letters, an empty box unless the rule shows 0 blank)
// is refused as an out-of-range value is, with the field's own message ("数値を入力してください" for
// a field without checks; NumericRule::notNumber); a
// text the screen put into the box and the user left as it was is read as the number it starts with.
// A refused value is never stored: the model keeps the value it had, the box shows that value once
// left, and neither the on-change, the Enter nor the on-stored action runs. A refused typed number
// is not written at all, unless its text still reads as the stored value (a cell may keep a value
// a visit did not change); what the cell keeps after a write (it may round it) is judged again,
// and a refused one is given back the value before.
// Focus that moves to another window (a message box, another program, a popup menu) and back is
// neither leaving nor entering the field, and while a handler of the field runs (its message box
// open) a focus change does not run the field's handlers again: each refusal is reported once.
// The rules themselves live in NumericRule (gui/headless/numericrule.h), which needs no widgets.
#pragma once

#include <QLineEdit>
#include <QPointer>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/seams/prompt.h"
#include "gui/headless/numericrule.h"

class QFocusEvent;
class QHideEvent;
class QInputMethodEvent;
class QKeyEvent;

namespace kelvo::gui {

class NumericField : public QLineEdit {
    Q_OBJECT

public:
    using Getter = std::function<double()>;
    using Setter = std::function<void(double)>;

    // `prompt`: where the beeps and messages go (it must outlive the field).
    explicit NumericField(Prompt& prompt, QWidget* parent = nullptr);
    NumericField(Prompt& prompt, NumericRule rule, QWidget* parent = nullptr);
    ~NumericField() override;

    void setRule(NumericRule rule) { rule_ = std::move(rule); }
    const NumericRule& rule() const { return rule_; }
    NumericRule& rule() { return rule_; }

    // The model value the field shows and stores. Until bound the field keeps a value of its own.
    // The setter receives the number already converted to the rule's storage.
    void bind(Getter get, Setter set);
    // What to do after an accepted value has been stored on leaving (recompute, redisplay).
    void setOnStored(std::function<void()> onStored) { onStored_ = std::move(onStored); }
    // What to do whenever an accepted store (Enter or leaving) changed the stored value: the form
    // marks its data changed. A value stored again unchanged, or a refused one, does not call it.
    void setOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }
    // Where Enter sends the focus after an accepted value: `next` when it is shown and enabled,
    // else `fallback` when that is; when neither is, the focus stays. Without a target set, Enter
    // sends the focus to the next widget in the tab order.
    void setEnterTarget(QWidget* next, QWidget* fallback = nullptr);
    // What an accepted Enter does besides moving on (runs just before the focus moves).
    void setOnEnter(std::function<void()> onEnter) { onEnter_ = std::move(onEnter); }
    // Whether a value refused on leaving takes the focus back into the field (default on). Off, the
    // focus goes where the user sent it, as on the screens that say so.
    void setRefocusOnRefusal(bool on) { refocus_ = on; }

    // The stored value, read through the getter.
    double storedValue() const;
    // Shows the stored value through the mask, right-aligned (what a screen does when it fills
    // its boxes); the selection is not touched.
    void showStored();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void enter();
    void pressEnter();
    void leave();
    // Stores the typed number when the rule accepts the value the store leaves; a refused number
    // leaves the stored value as it was. Returns the refusal's message.
    std::optional<std::string> commit(NumericRule::Occasion occasion);
    void write(double value);
    void refuse(const std::string& message);
    QWidget* enterTarget() const;
    int typingRoom() const;
    void insertLimited(const QString& text);

    Prompt& prompt_;
    NumericRule rule_;
    Getter get_;
    Setter set_;
    double ownValue_ = 0;
    std::function<void()> onStored_;
    std::function<void()> onChange_;
    std::function<void()> onEnter_;
    bool hasEnterTarget_ = false;
    QPointer<QWidget> next_;
    QPointer<QWidget> fallback_;
    bool refocus_ = true;
    bool busy_ = false;     // a handler of this field is running (a message box may be open)
    bool entered_ = false;  // the field has been entered and not yet left
    bool edited_ = false;   // the user edited the text since the field was entered
};

}  // namespace kelvo::gui
