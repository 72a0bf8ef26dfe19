// OptionGroup: the option buttons of one choice, each standing for a value (a code of the model,
// usually 1..n). The screen shows the model's value with show(), which fires nothing, and makes a
// choice from code with select(), which fires the click of the chosen button once, as setting an
// option's value from code did in the old program. The user's click and mouse release come out as
// clicked(v) and mouseUp(v).
#pragma once

#include <QObject>
#include <QPointer>
#include <map>

class QRadioButton;

namespace kelvo::gui {

class OptionGroup : public QObject {
    Q_OBJECT

public:
    explicit OptionGroup(QObject* parent = nullptr);

    // Adds `button` for `value` (not 0: 0 is "none"). A MouseUpRadio also reports its mouse
    // release. The buttons stay owned by their parent widget.
    void add(QRadioButton& button, int value);

    // Checks the button of `v` and unchecks the others, firing nothing; 0 (or a value without a
    // button) checks none.
    void show(int v);
    // Checks the button of `v` as show() does, then fires clicked(v) once, within a CodeChoice so
    // that the form runs its handler even when called from inside another handler. A value without
    // a button checks none and fires nothing.
    void select(int v);

    // The value of the checked button; 0 when none is checked.
    int value() const;
    // The button of `v`; nullptr when there is none.
    QRadioButton* button(int v) const;

signals:
    void clicked(int value);
    void mouseUp(int value);

private:
    std::map<int, QPointer<QRadioButton>> buttons_;
};

}  // namespace kelvo::gui
